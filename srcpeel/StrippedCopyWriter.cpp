#include "StrippedCopyWriter.h"

#include "PdbDatabase.h"
#include "RecordWords.h"

#include <cstring>

StrippedCopyWriter::~StrippedCopyWriter()
{
    m_file.close();
}

bool StrippedCopyWriter::create(const String &path)
{
    // Emptied only when it holds something: a file truncated, even an empty one, is written
    // out whole by the file system when it is closed.
    return openFile(AttributeNormal, OpenReadWrite | OpenAlways, m_file, path)
        && (m_file.size() == 0 || m_file.setLength(0));
}

bool StrippedCopyWriter::begin(const std::vector<uint32_t> &recordSizes)
{
    const uint32_t n = uint32_t(recordSizes.size());
    uint64_t total = uint64_t(PdbDatabase::HeaderSize) + uint64_t(n) * PdbDatabase::EntrySize + 2;
    for (uint32_t size : recordSizes)
        total += size;
    if (n > PdbDatabase::MaxRecords || total > PdbDatabase::MaxFileSize || !m_file.isOpen()) {
        m_failed = true;
        return false;
    }
    std::vector<unsigned char> head(size_t(PdbDatabase::HeaderSize) + size_t(n) * PdbDatabase::EntrySize + 2, 0);
    unsigned char *b = head.data();
    const uint32_t now = PdbDatabase::now();
    RecordWords::write32(b + 36, now);
    RecordWords::write32(b + 40, now);
    std::memcpy(b + 60, "BOOK", 4);
    std::memcpy(b + 64, "ZENO", 4);
    // The seed a new database ends with after numbering its records 0, 2, 4, ...
    RecordWords::write32(b + 68, n ? 2 * n - 1 : 0);
    b[76] = (unsigned char)(n >> 8);
    b[77] = (unsigned char)n;
    uint64_t offset = head.size();
    for (uint32_t i = 0; i < n; ++i) {
        unsigned char *e = b + PdbDatabase::HeaderSize + size_t(i) * PdbDatabase::EntrySize;
        RecordWords::write32(e, uint32_t(offset));
        RecordWords::write32(e + 4, (2 * i) & 0xFFFFFF); // attributes 0, unique id
        offset += recordSizes[i];
    }
    m_expected = total;
    m_written = 0;
    return write(head.data(), head.size());
}

bool StrippedCopyWriter::write(const void *bytes, size_t count)
{
    if (m_failed)
        return false;
    if (count && m_file.write(bytes, count) != count)
        m_failed = true;
    m_written += count;
    return !m_failed;
}

bool StrippedCopyWriter::copyFrom(RecordStream &book, uint64_t offset, size_t count)
{
    if (m_failed)
        return false;
    const size_t copied = count ? book.copyTo(m_file.descriptor(), offset, count) : 0;
    if (copied != count)
        m_failed = true;
    m_written += copied;
    return !m_failed;
}

bool StrippedCopyWriter::finish()
{
    // Short writes are caught as they happen; the copy is a working file, not worth a sync.
    const bool ok = !m_failed && m_written == m_expected;
    m_file.close();
    return ok;
}

void StrippedCopyWriter::discard()
{
    if (m_file.isOpen())
        m_file.setLength(0);
    m_file.close();
}
