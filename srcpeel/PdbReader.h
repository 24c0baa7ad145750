#pragma once

#include "String.h"

#include <cstdint>
#include <cstdio>

// Reads a record database one record at a time; only the record read last is held.
class PdbReader
{
public:
    enum : uint32_t { InvalidSize = 0xFFFFFFFF };
    enum : int { HeaderSize = 78, EntrySize = 8 };

    PdbReader() = default;
    ~PdbReader();
    PdbReader(const PdbReader &) = delete;
    PdbReader &operator=(const PdbReader &) = delete;

    // Returns true when it FAILED. readOnly opens "rb", else "r+b". creator and type (may be
    // null) receive the four raw bytes at offsets 64 and 60.
    bool open(const String &path, bool readOnly, unsigned char *creator, unsigned char *type);
    // The record's bytes, owned by the reader and valid until the next read; null when the
    // record cannot be read.
    const unsigned char *record(unsigned index, uint32_t *size);
    // InvalidSize when the index is out of range or the offsets run backwards or past the end.
    uint32_t recordSize(unsigned index) const;
    void close();

    unsigned recordCount() const { return m_count; }
    uint64_t fileSize() const { return m_fileSize; }
    uint32_t recordOffset(unsigned index) const;
    // Writes bytes over a record in place (the reader must be open for writing; the size must
    // be the record's own) and flushes.
    bool writeRecord(unsigned index, const unsigned char *bytes, uint32_t size);

private:
    unsigned char *m_buffer = nullptr;
    FILE *m_file = nullptr;
    unsigned char *m_entries = nullptr;
    unsigned m_count = 0;
    uint64_t m_fileSize = 0;
    uint32_t m_lastSize = 0;
    uint64_t m_lastOffset = 0;
};
