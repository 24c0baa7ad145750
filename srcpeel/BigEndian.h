/*
 * Converts 16-, 24- and 32-bit numbers to and from big-endian bytes by shifting, so the result
 * does not depend on the host's byte order and the pointer needs no alignment.
 */
#pragma once

#include <cstdint>

// The book format stores every number big-endian; fields are read and written byte by byte.
inline uint16_t readBe16(const unsigned char *p)
{
    return uint16_t((uint16_t(p[0]) << 8) | p[1]);
}

inline uint32_t readBe24(const unsigned char *p)
{
    return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}

inline uint32_t readBe32(const unsigned char *p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

inline void writeBe16(unsigned char *p, uint16_t v)
{
    p[0] = (unsigned char)(v >> 8);
    p[1] = (unsigned char)v;
}

// The top byte of v is dropped: 0x01020304 is stored as 02 03 04.
inline void writeBe24(unsigned char *p, uint32_t v)
{
    p[0] = (unsigned char)(v >> 16);
    p[1] = (unsigned char)(v >> 8);
    p[2] = (unsigned char)v;
}

inline void writeBe32(unsigned char *p, uint32_t v)
{
    p[0] = (unsigned char)(v >> 24);
    p[1] = (unsigned char)(v >> 16);
    p[2] = (unsigned char)(v >> 8);
    p[3] = (unsigned char)v;
}
