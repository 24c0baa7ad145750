/*
 * Serves records straight from a read-only mapping of the file. open() checks the header and the
 * whole offset table once; the readers then work out each record's place from the table on every
 * call, without copying it. Their index checks rest on m_header, so open() must have succeeded
 * before they are used.
 */
#include "MappedPdbDatabase.h"

#include "BigEndian.h"

#include <cstring>

MappedPdbDatabase::~MappedPdbDatabase()
{
    // The base destructor saves a writable database that is not discarded; this rules that out,
    // even when open() was not reached.
    m_discarded = true;
}

int MappedPdbDatabase::open(const String &path, uint32_t flags)
{
    // Without the write and delete bits the view is read-only and closing leaves the file in
    // place. m_flags still keeps the full word.
    if (!m_map.open(path, flags & ~uint32_t(OpenWrite | OpenDeleteOnClose)))
        return ResultCannotOpen;
    m_flags = flags;
    m_path = path;
    m_writable = false;
    const unsigned char *b = m_map.data();
    const uint64_t size = m_map.length();
    // An empty file maps without a view, so it counts as invalid, not as impossible to open.
    if (!b || !parseHeader(b, size, m_header))
        return ResultInvalid;
    const uint64_t tableEnd = uint64_t(HeaderSize) + uint64_t(m_header.recordCount) * EntrySize;
    uint64_t previous = tableEnd;
    for (unsigned i = 0; i < m_header.recordCount; ++i) {
        const uint64_t offset = readBe32(b + HeaderSize + size_t(i) * EntrySize);
        // Equal offsets are allowed and mean a record of length 0.
        if (offset < previous || offset > size)
            return ResultInvalid;
        previous = offset;
    }
    return ResultOk;
}

uint64_t MappedPdbDatabase::offsetOf(unsigned index) const
{
    return readBe32(m_map.data() + HeaderSize + size_t(index) * EntrySize);
}

bool MappedPdbDatabase::recordSize(unsigned index, uint32_t &size) const
{
    if (index >= m_header.recordCount)
        return false;
    const uint64_t start = offsetOf(index);
    // A record ends where the next begins, the last at the end of the file. With offsets 100 and
    // 150 in a file of 180 bytes the sizes are 50 and 30.
    const uint64_t end = index + 1 < m_header.recordCount ? offsetOf(index + 1) : m_map.length();
    if (end < start || end > m_map.length() || end - start > 0xFFFFFFFEull)
        return false;
    size = uint32_t(end - start);
    return true;
}

const unsigned char *MappedPdbDatabase::recordBytes(unsigned index) const
{
    uint32_t size = 0;
    if (!recordSize(index, size))
        return nullptr;
    // Points into the mapping. For an empty record the pointer is not null but has no bytes of its
    // own, so the size must be checked first.
    return m_map.data() + offsetOf(index);
}

std::unique_ptr<RecordHandle> MappedPdbDatabase::recordForWrite(unsigned index, bool)
{
    uint32_t size = 0;
    if (!recordSize(index, size))
        return nullptr;
    return std::unique_ptr<RecordHandle>(new RecordHandle(this, index, false, false));
}

bool MappedPdbDatabase::readRecord(unsigned index, uint32_t offset, uint32_t count, void *buffer) const
{
    uint32_t size = 0;
    // Added in 64 bits, so a large offset plus count cannot wrap round and pass.
    if (!recordSize(index, size) || uint64_t(offset) + count > size)
        return false;
    if (count)
        std::memcpy(buffer, m_map.data() + offsetOf(index) + offset, count);
    return true;
}

bool MappedPdbDatabase::recordInfo(unsigned index, uint8_t *attributes, uint32_t *uniqueId) const
{
    if (index >= m_header.recordCount)
        return false;
    // A table entry holds the offset in bytes 0 to 3, the attributes in byte 4 and the unique id
    // in bytes 5 to 7.
    const unsigned char *e = m_map.data() + HeaderSize + size_t(index) * EntrySize;
    if (attributes)
        *attributes = e[4];
    if (uniqueId)
        *uniqueId = readBe24(e + 5);
    return true;
}

int MappedPdbDatabase::findUniqueId(uint32_t uniqueId) const
{
    for (unsigned i = 0; i < m_header.recordCount; ++i) {
        uint32_t id = 0;
        recordInfo(i, nullptr, &id);
        // The lowest index wins when ids repeat.
        if (id == uniqueId)
            return int(i);
    }
    return -1;
}
