/*
 * Loads a database's record count and its whole entry table on opening, then reads or overwrites
 * single records by seeking to the offsets in that table. A record's length is not stored: it is
 * the distance to the next record's offset, or to the end of the file for the last record. Until
 * an open succeeds the count is zero, so every index is out of range.
 */
#include "PdbReader.h"

#include "BigEndian.h"

#include <cstring>
#include <new>
#include <string>

PdbReader::~PdbReader()
{
    close();
}

bool PdbReader::open(const String &path, bool readOnly, unsigned char *creator, unsigned char *type)
{
    // Drops the earlier file first, so even a failed open leaves the reader empty.
    close();
    const std::string p = path.toSystem();
    if (p.empty())
        return true;
    m_file = std::fopen(p.c_str(), readOnly ? "rb" : "r+b");
    if (!m_file)
        return true;
    unsigned char header[HeaderSize];
    bool failed = fseeko(m_file, 0, SEEK_END) != 0;
    const off_t end = failed ? -1 : ftello(m_file);
    // Each step runs only if the ones before it succeeded; a file shorter than the header is
    // refused here.
    failed = failed || end < off_t(HeaderSize) || fseeko(m_file, 0, SEEK_SET) != 0
        || std::fread(header, 1, HeaderSize, m_file) != size_t(HeaderSize);
    if (!failed) {
        m_fileSize = uint64_t(end);
        m_count = readBe16(header + 76);
        const uint64_t tableSize = uint64_t(m_count) * EntrySize;
        // The table must fit in the file before memory is taken for it: 3 records need 78 + 3 * 8
        // = 102 bytes.
        failed = uint64_t(HeaderSize) + tableSize > m_fileSize;
        if (!failed && m_count > 0) {
            m_entries = new (std::nothrow) unsigned char[size_t(tableSize)];
            failed = !m_entries || std::fread(m_entries, 1, size_t(tableSize), m_file) != size_t(tableSize);
        }
    }
    if (failed) {
        close();
        return true;
    }
    if (creator)
        std::memcpy(creator, header + 64, 4);
    if (type)
        std::memcpy(type, header + 60, 4);
    return false;
}

uint32_t PdbReader::recordOffset(unsigned index) const
{
    if (index >= m_count)
        return InvalidSize;
    return readBe32(m_entries + size_t(index) * EntrySize);
}

uint32_t PdbReader::recordSize(unsigned index) const
{
    if (!m_file || index >= m_count)
        return InvalidSize;
    const uint64_t offset = recordOffset(index);
    // With offsets 102 and 150 in a 200-byte file, the sizes are 48 and 50.
    const uint64_t next = index + 1 < m_count ? uint64_t(recordOffset(index + 1)) : m_fileSize;
    if (next < offset || next - offset >= uint64_t(InvalidSize))
        return InvalidSize;
    return uint32_t(next - offset);
}

const unsigned char *PdbReader::record(unsigned index, uint32_t *size)
{
    const uint32_t length = recordSize(index);
    if (length == InvalidSize)
        return nullptr;
    const uint64_t offset = recordOffset(index);
    // The size comes from neighbouring offsets alone, so two offsets that both lie past the end
    // are caught here.
    if (offset + length > m_fileSize)
        return nullptr;
    // One spare byte so that an empty record still gives a non-null pointer.
    unsigned char *buffer = new (std::nothrow) unsigned char[size_t(length) + 1];
    if (!buffer)
        return nullptr;
    if (fseeko(m_file, off_t(offset), SEEK_SET) != 0 || std::fread(buffer, 1, length, m_file) != length) {
        delete[] buffer;
        return nullptr;
    }
    // The previous record is freed only after the new one was read in full, so a failed read
    // leaves the earlier pointer valid.
    delete[] m_buffer;
    m_buffer = buffer;
    m_lastSize = length;
    m_lastOffset = offset;
    if (size)
        *size = length;
    return m_buffer;
}

bool PdbReader::writeRecord(unsigned index, const unsigned char *bytes, uint32_t size)
{
    // Another size would not fit between this record's offset and the next one.
    if (!m_file || recordSize(index) != size)
        return false;
    const uint64_t offset = recordOffset(index);
    if (offset + size > m_fileSize)
        return false;
    // A C stream open for update also needs a seek when it turns from reading to writing.
    if (fseeko(m_file, off_t(offset), SEEK_SET) != 0)
        return false;
    if (std::fwrite(bytes, 1, size, m_file) != size)
        return false;
    return std::fflush(m_file) == 0;
}

void PdbReader::close()
{
    delete[] m_buffer;
    m_buffer = nullptr;
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
    delete[] m_entries;
    m_entries = nullptr;
    m_count = 0;
    m_fileSize = 0;
    m_lastSize = 0;
    m_lastOffset = 0;
}
