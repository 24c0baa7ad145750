/*
 * Finds and reads the EXTH block inside record 0 of a book, measures how much room that block has,
 * and enlarges record 0 on disk when the room is too small. isZenoRecordZero is the gate that the
 * finding and measuring functions pass before they read other header fields. findExth then gives
 * the bounds of the block, ExthCursor walks its records and findExthRecord searches them. Data
 * pointers handed out point into the caller's record 0, so they are good only while that memory
 * lives.
 */
#include "BookHeader.h"

#include "BigEndian.h"
#include "PdbDatabase.h"
#include "PdbReader.h"

#include <cstring>
#include <vector>

using namespace BookHeader;

namespace {

// The block must not start over the header words the tool reads or rewrites (up to the flags word).
const uint64_t kMinimumExthStart = FlagsOffset + 4;

// Positions in record 0 of the two header words that hold an item's offset and its length.
struct Item {
    uint32_t offsetField;
    uint32_t lengthField;
};
// The items that may lie behind the EXTH block. measureRecordZeroRoom relies on this list to know
// which bytes the block must not overrun.
const Item kItems[] = {{FullNameOffset, FullNameLengthOffset}, {ItemAOffset, ItemALengthOffset},
                       {ItemBOffset, ItemBLengthOffset}};

// Next multiple of 4: 13 gives 16, 16 stays 16. The 64-bit type keeps a 32-bit value near its
// maximum from wrapping to 0.
uint64_t roundUp4(uint64_t v)
{
    return (v + 3) & ~uint64_t(3);
}

} // namespace

// A null block gives a cursor with no records left, so the first next() returns false.
ExthCursor::ExthCursor(const unsigned char *block, uint32_t length, uint32_t count)
    : m_pos(block)
    , m_remaining(block ? length : 0)
    , m_left(block ? count : 0)
{
}

// Moves first and reads second: m_skip is 12 for the block head on the first call and the previous
// record's length afterwards. The position is stored only on success, and a failed step leaves
// record as it was.
bool ExthCursor::next(ExthRecordView &record)
{
    if (m_left == 0)
        return false;
    const uint32_t left = m_left - 1;
    m_left = 0; // a failed step ends the walk
    // Tested before the subtraction below, which would otherwise wrap to a huge remainder.
    if (m_skip > m_remaining)
        return false;
    const unsigned char *pos = m_pos + m_skip;
    const uint64_t remaining = m_remaining - m_skip;
    if (remaining < 8)
        return false;
    const uint32_t length = readBe32(pos + 4);
    // A length below 8 would never move on; one past the block lies.
    if (length < 8 || length > remaining)
        return false;
    record.type = readBe32(pos);
    record.data = pos + 8;
    record.length = length - 8;
    m_pos = pos;
    m_remaining = remaining;
    // The stored length includes the 8-byte head: a record with 5 data bytes stores 13, is
    // reported as 5, and the next one starts 13 bytes on, without padding.
    m_skip = length;
    m_left = left;
    return true;
}

// The size test stands first because the later ones read fixed offsets. The version is compared as
// a signed number, so 0xFFFFFFFF counts as -1 and fails.
bool isZenoRecordZero(const unsigned char *record0, uint32_t size)
{
    return record0 && size >= MinimumSize && std::memcmp(record0 + MagicOffset, "ZENO", 4) == 0
        && int32_t(readBe32(record0 + VersionOffset)) > 3;
}

bool isZenoCreatorType(const unsigned char *creator, const unsigned char *type)
{
    static const unsigned char zero[4] = {0, 0, 0, 0};
    if (std::memcmp(creator, "ZENO", 4) == 0 && std::memcmp(type, "BOOK", 4) == 0)
        return true;
    return std::memcmp(creator, zero, 4) == 0 && std::memcmp(type, zero, 4) == 0;
}

bool findExth(const unsigned char *record0, uint32_t size, const unsigned char **block, uint32_t *length,
              uint32_t *count)
{
    if (!isZenoRecordZero(record0, size) || !(readBe32(record0 + FlagsOffset) & FlagHasExth))
        return false;
    // A header length of 232 puts the block at 248, and its 12-byte head then needs a record of at
    // least 260 bytes. The sum is 64-bit so that a huge header length cannot wrap back into the
    // record.
    const uint64_t start = uint64_t(MagicOffset) + readBe32(record0 + HeaderLengthOffset);
    if (start + 12 > size || std::memcmp(record0 + start, "EXTH", 4) != 0)
        return false;
    // A block at 248 that claims 1000 bytes in a 600-byte record is cut to 352, which keeps the
    // cursor inside the record.
    uint64_t blockLength = readBe32(record0 + start + 4);
    if (blockLength > size - start)
        blockLength = size - start;
    if (block)
        *block = record0 + start;
    if (length)
        *length = uint32_t(blockLength);
    if (count)
        *count = readBe32(record0 + start + 8);
    return true;
}

// The outputs are written only on a match; either pointer may be null.
bool findExthRecord(const unsigned char *record0, uint32_t size, uint32_t type, const unsigned char **data,
                    uint32_t *dataLength)
{
    const unsigned char *block = nullptr;
    uint32_t length = 0, count = 0;
    if (!findExth(record0, size, &block, &length, &count))
        return false;
    ExthCursor cursor(block, length, count);
    ExthRecordView record;
    while (cursor.next(record)) {
        if (record.type == type) {
            if (data)
                *data = record.data;
            if (dataLength)
                *dataLength = record.length;
            return true;
        }
    }
    return false;
}

// All four records must be present with at least 4 data bytes each. When a later one is missing
// the result is false, yet values may already hold the earlier numbers.
bool checkBookHeader(const unsigned char *record0, uint32_t size, uint32_t values[4])
{
    if (!isZenoRecordZero(record0, size) || !findExth(record0, size, nullptr, nullptr, nullptr))
        return false;
    for (uint32_t i = 0; i < 4; ++i) {
        const unsigned char *data = nullptr;
        uint32_t length = 0;
        if (!findExthRecord(record0, size, 204 + i, &data, &length) || length < 4)
            return false;
        if (values)
            values[i] = readBe32(data);
    }
    return true;
}

// Works in two passes over the items: the first checks them and finds the lowest offset, the
// second finds the highest end. On false, room may be partly filled and must not be used.
bool measureRecordZeroRoom(const unsigned char *record0, uint32_t size, RecordZeroRoom &room)
{
    if (!isZenoRecordZero(record0, size))
        return false;
    room = RecordZeroRoom();
    room.exthStart = uint64_t(MagicOffset) + readBe32(record0 + HeaderLengthOffset);
    if (room.exthStart < kMinimumExthStart || room.exthStart > size)
        return false;
    // With no item present this stays the record's end, so room covers everything behind exthStart
    // and itemsEnd equals size.
    room.nextStart = size;
    for (const Item &item : kItems) {
        const uint32_t offset = readBe32(record0 + item.offsetField);
        const uint32_t length = readBe32(record0 + item.lengthField);
        if (offset == None || length == 0)
            continue;
        if (offset < room.exthStart || uint64_t(offset) + length > size)
            return false;
        if (!room.hasNext || offset < room.nextStart) {
            room.hasNext = true;
            room.nextStart = offset;
            room.nextLength = length;
        }
    }
    room.itemsEnd = room.nextStart + room.nextLength;
    // Items at 500 with length 20 and at 540 with length 30 give nextStart 500 and itemsEnd 570.
    // Bytes behind itemsEnd belong to no listed item and can be given up when the items shift.
    for (const Item &item : kItems) {
        const uint32_t offset = readBe32(record0 + item.offsetField);
        const uint32_t length = readBe32(record0 + item.lengthField);
        if (offset != None && length != 0 && offset >= room.nextStart && uint64_t(offset) + length > room.itemsEnd)
            room.itemsEnd = uint64_t(offset) + length;
    }
    room.room = room.nextStart - room.exthStart;
    return true;
}

// Adds zero bytes at the end of record 0 only; the items keep their offsets here, and
// ExthBlock::writeBack shifts them when it stores the block.
int growRecordZero(const String &path, uint32_t needed)
{
    RecordZeroRoom room;
    uint32_t size = 0;
    {
        // The scope ends the reader, and with it record0, before the database opens the same path.
        // Only size and room are carried on.
        PdbReader reader;
        unsigned char creator[4], type[4];
        if (reader.open(path, true, creator, type))
            return 1;
        const unsigned char *record0 = reader.record(0, &size);
        if (!record0 || !isZenoCreatorType(creator, type) || !measureRecordZeroRoom(record0, size, room))
            return 11;
    }
    // With size 1000, itemsEnd 950, room 100 and needed 201, the free tail is 50 cut to 48 and
    // wanted is 204, so growth is 204 - 48 - 100 = 56 and the new size is 1056.
    const uint64_t freeTail = (uint64_t(size) - room.itemsEnd) & ~uint64_t(3);
    const uint64_t wanted = roundUp4(needed);
    // Without a following item the present room counts as nothing, and the record grows by the
    // full rounded need.
    const uint64_t usable = (room.hasNext && room.nextLength > 0) ? room.room : 0;
    const uint64_t growth = wanted > freeTail + usable ? wanted - freeTail - usable : 0;
    if (growth == 0)
        return 22;

    int result = 0;
    std::unique_ptr<PdbDatabase> db = PdbDatabase::openOrCreate(path, nullptr, nullptr, &result,
                                                                OpenReadWrite | OpenExisting);
    if (!db)
        return 1;
    const uint64_t newSize = roundUp4(uint64_t(size) + growth);
    uint32_t current = 0;
    // The size must still be the one measured above, or the computed growth would not apply to
    // this record.
    if (newSize > MaxRecordZeroSize || !db->recordSize(0, current) || current != size) {
        db->discard();
        return 13;
    }
    // The old content is read before the resize; the rest of the buffer stays zero and becomes the
    // added tail.
    std::vector<unsigned char> grown(size_t(newSize), 0);
    if (!db->readRecord(0, 0, size, grown.data()) || !db->resizeRecord(0, uint32_t(newSize))) {
        db->discard();
        return 13;
    }
    std::unique_ptr<RecordHandle> handle = db->recordForWrite(0, true);
    if (!handle || !handle->write(0, grown.data(), uint32_t(newSize))) {
        db->discard();
        return 13;
    }
    db->releaseRecord(std::move(handle), true);
    const bool saved = db->save();
    db->discard();
    return saved ? 0 : 13;
}
