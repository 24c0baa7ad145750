/*
 * Turns plain structs into the bytes of a record database, so tests can state a book field by
 * field. The usual path runs from a list of EXTH records through exthBlock into RecordZero, then
 * through recordZero into the first Record of a Database, which build lays out as a file. Numbers
 * are written high byte first by the small put helpers. Nothing checks that the values agree or
 * fit, so a test can describe a damaged book, but buffers must be large enough for what is put
 * into them.
 */
#pragma once

// Builds record databases and Zeno record 0 byte by byte from the format tables, without
// using any code of the tool, so that a fault shared by its reader and writer still shows.

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

using Bytes = std::vector<unsigned char>;

// Writes the low 16 bits and drops the rest. The bytes must already exist, as the vector is not
// grown.
inline void put16(Bytes &b, size_t at, uint32_t v)
{
    b[at] = (unsigned char)(v >> 8);
    b[at + 1] = (unsigned char)v;
}

// Keeps the low 24 bits: 0x01020304 is stored as 02 03 04.
inline void put24(Bytes &b, size_t at, uint32_t v)
{
    b[at] = (unsigned char)(v >> 16);
    b[at + 1] = (unsigned char)(v >> 8);
    b[at + 2] = (unsigned char)v;
}

// High byte first: 248 is stored as 00 00 00 F8.
inline void put32(Bytes &b, size_t at, uint32_t v)
{
    b[at] = (unsigned char)(v >> 24);
    b[at + 1] = (unsigned char)(v >> 16);
    b[at + 2] = (unsigned char)(v >> 8);
    b[at + 3] = (unsigned char)v;
}

// The casts come before the shifts because an unsigned char would become a signed int, and a high
// byte of 0x80 or more would reach its sign bit.
inline uint32_t get32(const Bytes &b, size_t at)
{
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | b[at + 3];
}

// Copies exactly n bytes with no ending zero, so the text must hold at least n.
inline void putText(Bytes &b, size_t at, const char *text, size_t n)
{
    std::memcpy(b.data() + at, text, n);
}

inline Bytes text(const std::string &s)
{
    return Bytes(s.begin(), s.end());
}

struct Record {
    Bytes data;
    uint8_t attributes = 0;
    // Only the low 24 bits reach the file.
    uint32_t uniqueId = 0;
};

struct Database {
    std::string name;
    uint16_t attributes = 0;
    uint16_t version = 0;
    uint32_t created = 0;
    uint32_t modified = 0;
    uint32_t backup = 0;
    uint32_t modificationNumber = 0;
    unsigned char appInfo[4] = {0, 0, 0, 0};
    uint32_t sortInfo = 0;
    // The type and creator are copied as four bytes whatever their length, so neither may be
    // shorter.
    std::string type = "BOOK";
    std::string creator = "ZENO";
    uint32_t seed = 0;
    uint32_t nextList = 0;
    std::vector<Record> records;
};

// The file: 78-byte header, 8 bytes per record, two zero bytes, the records.
inline Bytes build(const Database &db)
{
    const size_t n = db.records.size();
    size_t total = 78 + 8 * n + 2;
    for (const Record &r : db.records)
        total += r.data.size();
    Bytes b(total, 0);
    // At most 31 bytes are taken, which leaves the last byte of the 32-byte field zero.
    putText(b, 0, db.name.data(), std::min<size_t>(db.name.size(), 31));
    put16(b, 32, db.attributes);
    put16(b, 34, db.version);
    put32(b, 36, db.created);
    put32(b, 40, db.modified);
    put32(b, 44, db.backup);
    put32(b, 48, db.modificationNumber);
    std::memcpy(b.data() + 52, db.appInfo, 4);
    put32(b, 56, db.sortInfo);
    putText(b, 60, db.type.data(), 4);
    putText(b, 64, db.creator.data(), 4);
    put32(b, 68, db.seed);
    put32(b, 72, db.nextList);
    put16(b, 76, uint32_t(n));
    // Records follow the list without gaps: with three, the first starts at 78 + 24 + 2 = 104. An
    // empty record gets the same offset as the one after it.
    size_t offset = 78 + 8 * n + 2;
    for (size_t i = 0; i < n; ++i) {
        put32(b, 78 + 8 * i, uint32_t(offset));
        b[78 + 8 * i + 4] = db.records[i].attributes;
        put24(b, 78 + 8 * i + 5, db.records[i].uniqueId);
        // An empty vector may return a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (!db.records[i].data.empty())
            std::memcpy(b.data() + offset, db.records[i].data.data(), db.records[i].data.size());
        offset += db.records[i].data.size();
    }
    return b;
}

using ExthRecords = std::vector<std::pair<uint32_t, Bytes>>;

inline Bytes number(uint32_t v)
{
    Bytes b(4);
    put32(b, 0, v);
    return b;
}

// "EXTH", padded total length, count, then type / length + 8 / data per record.
inline Bytes exthBlock(const ExthRecords &records)
{
    size_t total = 12;
    for (const auto &r : records)
        total += 8 + r.second.size();
    // Rounds up to a multiple of 4, and the stored length includes the padding. One record of 5
    // bytes gives 12 + 13 = 25, stored as 28; the four maker records give 60, which stays.
    const size_t padded = (total + 3) / 4 * 4;
    Bytes b(padded, 0);
    putText(b, 0, "EXTH", 4);
    put32(b, 4, uint32_t(padded));
    put32(b, 8, uint32_t(records.size()));
    size_t pos = 12;
    for (const auto &r : records) {
        put32(b, pos, r.first);
        put32(b, pos + 4, uint32_t(r.second.size() + 8));
        if (!r.second.empty())
            std::memcpy(b.data() + pos + 8, r.second.data(), r.second.size());
        pos += 8 + r.second.size();
    }
    return b;
}

inline ExthRecords makerRecords(uint32_t tool = 202, uint32_t major = 2, uint32_t minor = 9, uint32_t build = 101)
{
    return {{204, number(tool)}, {205, number(major)}, {206, number(minor)}, {207, number(build)}};
}

// Fields are written as given. The name's offset and length are stored but not its text, which the
// caller adds with putText.
struct RecordZero {
    // Must be at least 200, since the words up to offset 196 are written without a check, and must
    // also hold the whole EXTH block. The defaults leave 512 - 264 = 248 bytes for it.
    uint32_t size = 512;
    uint32_t headerLength = 248; // block at 16 + 248 = 264
    uint32_t uniqueId = 12345;
    uint32_t version = 6;
    uint32_t flags = 0x40;
    uint32_t fullNameOffset = 0xFFFFFFFF;
    uint32_t fullNameLength = 0;
    uint32_t firstResource = 0xFFFFFFFF;
    uint32_t itemAOffset = 0xFFFFFFFF;
    uint32_t itemALength = 0;
    uint32_t itemBOffset = 0xFFFFFFFF;
    uint32_t itemBLength = 0;
    uint32_t word192 = 0;
    uint32_t word196 = 0;
    uint32_t firstSource = 0xFFFFFFFF;
    uint32_t sourceCount = 0;
    uint32_t shiftingIndex = 0xFFFFFFFF;
    Bytes exth; // placed at 16 + headerLength when not empty
};

inline Bytes recordZero(const RecordZero &z)
{
    Bytes b(z.size, 0);
    putText(b, 16, "ZENO", 4);
    put32(b, 20, z.headerLength);
    put32(b, 32, z.uniqueId);
    put32(b, 36, z.version);
    put32(b, 84, z.fullNameOffset);
    put32(b, 88, z.fullNameLength);
    put32(b, 108, z.firstResource);
    put32(b, 128, z.flags);
    put32(b, 168, z.itemAOffset);
    put32(b, 176, z.itemALength);
    put32(b, 184, z.itemBOffset);
    put32(b, 188, z.itemBLength);
    put32(b, 192, z.word192);
    put32(b, 196, z.word196);
    // The two words occupy bytes 224 to 231, so a shorter record goes without them; the next check
    // does the same for 256 to 259.
    if (z.size >= 232) {
        put32(b, 224, z.firstSource);
        put32(b, 228, z.sourceCount);
    }
    if (z.size >= 260)
        put32(b, 256, z.shiftingIndex);
    // Copied last, so a headerLength below 244 lets the block overwrite fields set above.
    if (!z.exth.empty())
        std::memcpy(b.data() + 16 + z.headerLength, z.exth.data(), z.exth.size());
    return b;
}

} // namespace fixture
