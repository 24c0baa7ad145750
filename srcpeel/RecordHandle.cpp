/*
 * Carries a database pointer and a record index, and forwards each access to the database, so size
 * and bytes are always the current ones. Without a database, reads give null or zero.
 */
#include "RecordHandle.h"

#include "PdbDatabase.h"

#include <cstring>

RecordHandle::RecordHandle(PdbDatabase *database, unsigned index, bool writable, bool owned)
    : m_index(index)
    , m_database(database)
    , m_writable(writable)
    , m_owned(owned)
{
}

RecordHandle::~RecordHandle() = default;

const unsigned char *RecordHandle::data() const
{
    return m_database ? m_database->recordBytes(m_index) : nullptr;
}

unsigned char *RecordHandle::writableData()
{
    if (!m_writable || !m_database)
        return nullptr;
    return m_database->writableRecordBytes(m_index);
}

uint32_t RecordHandle::size() const
{
    uint32_t size = 0;
    if (!m_database || !m_database->recordSize(m_index, size))
        return 0;
    return size;
}

bool RecordHandle::write(uint32_t offset, const void *bytes, uint32_t count)
{
    unsigned char *target = writableData();
    if (!target && count > 0)
        return false;
    // Added in 64 bits, since offset 0xFFFFFFFF plus 2 would wrap to 1 and pass.
    if (uint64_t(offset) + count > size())
        return false;
    // The source may overlap the record itself, hence memmove.
    if (count > 0)
        std::memmove(target + offset, bytes, count);
    return true;
}
