#pragma once

#include "String.h"

#include <cstdint>

// Record 0 of a Zeno book: the fields the tool reads and the EXTH block inside it.
// Every reader here checks lengths against the record before touching a byte.
namespace BookHeader {
enum : uint32_t {
    MinimumSize = 224,
    MagicOffset = 16,
    HeaderLengthOffset = 20,
    UniqueIdOffset = 32,
    VersionOffset = 36,
    FullNameOffset = 84,
    FullNameLengthOffset = 88,
    FirstResourceOffset = 108,
    FlagsOffset = 128,
    ItemAOffset = 168,
    ItemALengthOffset = 176,
    ItemBOffset = 184,
    ItemBLengthOffset = 188,
    RepairTestOffset = 192,
    RepairWordOffset = 196,
    FirstSourceOffset = 224,
    SourceCountOffset = 228,
    ShiftingIndexOffset = 256,
    FlagHasExth = 0x40,
    FlagHasSecondPart = 0x800,
    None = 0xFFFFFFFF,
    MaxRecordZeroSize = 64511
};
} // namespace BookHeader

// One record of an EXTH block as found in a record.
struct ExthRecordView {
    uint32_t type = 0;
    const unsigned char *data = nullptr;
    uint32_t length = 0; // data bytes, without the 8-byte record head
};

// Walks the records of an EXTH block. Stops at the first record whose length is below 8 or
// runs past the block, and after count records.
class ExthCursor
{
public:
    ExthCursor(const unsigned char *block, uint32_t length, uint32_t count);
    bool next(ExthRecordView &record);

private:
    const unsigned char *m_pos;
    uint64_t m_remaining;
    uint32_t m_left;
    uint32_t m_skip = 12;
};

// The EXTH block of record 0. length is the block's length, cut to what record 0 holds.
bool findExth(const unsigned char *record0, uint32_t size, const unsigned char **block, uint32_t *length,
              uint32_t *count);
// The first EXTH record of the type; one that is cut short counts as missing.
bool findExthRecord(const unsigned char *record0, uint32_t size, uint32_t type, const unsigned char **data,
                    uint32_t *dataLength);
// values: EXTH 204, 205, 206 and 207 (maker id, major, minor, build).
bool checkBookHeader(const unsigned char *record0, uint32_t size, uint32_t values[4]);
// Makes record 0 of the book at path larger so that an EXTH block of needed bytes fits.
// 0 done; 1 cannot open; 11 not a Zeno header; 22 no growth needed; 13 cannot grow.
int growRecordZero(const String &path, uint32_t needed);

// Where the EXTH block of record 0 may go: it starts at exthStart (16 + header length) and may
// use the bytes up to the first item that follows it (full name or one of two further items).
struct RecordZeroRoom {
    uint64_t exthStart = 0;
    uint64_t nextStart = 0;  // first item's start, or the record's end when there is none
    uint64_t nextLength = 0;
    uint64_t itemsEnd = 0;   // end of the last item that moves along with the first one
    uint64_t room = 0;       // nextStart - exthStart
    bool hasNext = false;
};

// Record 0 is at least 224 bytes, has "ZENO" at 16 and a file version above 3.
bool isZenoRecordZero(const unsigned char *record0, uint32_t size);
// Creator "ZENO" with type "BOOK", or both four zero bytes.
bool isZenoCreatorType(const unsigned char *creator, const unsigned char *type);
// False when the header length or an item points outside record 0 or into the fields before
// the block.
bool measureRecordZeroRoom(const unsigned char *record0, uint32_t size, RecordZeroRoom &room);
