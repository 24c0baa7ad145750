#pragma once

#include "String.h"

#include <cstdint>
#include <vector>

// The EXTH metadata records of a book, as an ordered list that can be changed and written
// back into record 0 of the file.
class ExthBlock
{
public:
    struct Entry {
        uint32_t type = 0;
        std::vector<unsigned char> data;
    };

    // Appends every record of the book's block; returns the number of records in the block.
    int load(const String &path);
    void set(uint32_t type, const void *data, uint32_t length);
    void setNumber(uint32_t type, uint32_t value);
    std::vector<unsigned char> serialize() const;
    // 0 when written, the block's size when record 0 has no room for it, -1 on failure.
    int writeBack(const String &path) const;

    const std::vector<Entry> &entries() const { return m_entries; }
    void clear() { m_entries.clear(); }

private:
    std::vector<Entry> m_entries;
};
