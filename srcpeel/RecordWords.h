#pragma once

#include <cstdint>

// Big-endian words of a record, read and written byte by byte.
class RecordWords
{
public:
    static uint32_t read32(const unsigned char *p)
    {
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
    }
    // The word at offset, or fallback when the record ends before it.
    static uint32_t read32At(const unsigned char *record, uint32_t size, uint32_t offset, uint32_t fallback)
    {
        return uint64_t(offset) + 4 <= size ? read32(record + offset) : fallback;
    }
    static void write32(unsigned char *p, uint32_t v)
    {
        p[0] = (unsigned char)(v >> 24);
        p[1] = (unsigned char)(v >> 16);
        p[2] = (unsigned char)(v >> 8);
        p[3] = (unsigned char)v;
    }
};
