/*
 * Holds EXTH records as an editable list and moves them between that list and record 0 of a book
 * file. load fills m_entries, set and setNumber change them, and writeBack serializes them into a
 * copy of record 0, which it then stores. The size of record 0 never changes here; when the block
 * does not fit, writeBack returns the size needed, the figure that growRecordZero takes.
 */
#include "ExthBlock.h"

#include "BigEndian.h"
#include "BookHeader.h"
#include "PdbReader.h"

#include <cstring>

using namespace BookHeader;

// Adds to the entries already held rather than replacing them. 0 may mean that the file did not
// open, that there is no EXTH block, or that the block has no readable record.
int ExthBlock::load(const String &path)
{
    PdbReader reader;
    if (reader.open(path, true, nullptr, nullptr))
        return 0;
    uint32_t size = 0;
    const unsigned char *record0 = reader.record(0, &size);
    const unsigned char *block = nullptr;
    uint32_t length = 0, count = 0;
    if (!record0 || !findExth(record0, size, &block, &length, &count))
        return 0;
    ExthCursor cursor(block, length, count);
    ExthRecordView record;
    int loaded = 0;
    while (cursor.next(record)) {
        Entry entry;
        entry.type = record.type;
        // Copied because record.data points into memory obtained from the local reader.
        entry.data.assign(record.data, record.data + record.length);
        m_entries.push_back(std::move(entry));
        ++loaded;
    }
    return loaded;
}

// Leaves exactly one entry of the type. The first one found keeps its place and takes the new
// data.
void ExthBlock::set(uint32_t type, const void *data, uint32_t length)
{
    const unsigned char *bytes = static_cast<const unsigned char *>(data);
    size_t first = m_entries.size();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].type == type) {
            first = i;
            break;
        }
    }
    if (first == m_entries.size()) {
        Entry entry;
        entry.type = type;
        entry.data.assign(bytes, bytes + length);
        m_entries.push_back(std::move(entry));
        return;
    }
    m_entries[first].data.assign(bytes, bytes + length);
    // Further entries of the type go; the last entry takes each one's place.
    size_t i = first + 1;
    // i stays put after a removal because the entry moved in may be of the same type. Setting A in
    // A B A C gives A B C.
    while (i < m_entries.size()) {
        if (m_entries[i].type == type) {
            if (i + 1 != m_entries.size())
                m_entries[i] = std::move(m_entries.back());
            m_entries.pop_back();
        } else {
            ++i;
        }
    }
}

void ExthBlock::setNumber(uint32_t type, uint32_t value)
{
    unsigned char bytes[4];
    writeBe32(bytes, value);
    set(type, bytes, 4);
}

// An empty result means that the block is too large; without entries it is still the 12-byte head.
// One entry with 5 data bytes makes 12 + 13 = 25, padded to 28 with zeros.
std::vector<unsigned char> ExthBlock::serialize() const
{
    uint64_t total = 12;
    for (const Entry &e : m_entries)
        total += 8 + uint64_t(e.data.size());
    total = (total + 3) & ~uint64_t(3);
    if (total > 0xFFFFFFF0ull)
        return std::vector<unsigned char>();
    std::vector<unsigned char> out(size_t(total), 0);
    unsigned char *p = out.data();
    std::memcpy(p, "EXTH", 4);
    writeBe32(p + 4, uint32_t(total));
    writeBe32(p + 8, uint32_t(m_entries.size()));
    size_t pos = 12;
    for (const Entry &e : m_entries) {
        writeBe32(p + pos, e.type);
        writeBe32(p + pos + 4, uint32_t(e.data.size() + 8));
        if (!e.data.empty())
            std::memcpy(p + pos + 8, e.data.data(), e.data.size());
        pos += 8 + e.data.size();
    }
    return out;
}

// Returns 0 when stored, -1 on failure, or the block size in bytes when record 0 has no space for
// it. The changes are made in a copy, so the early returns leave the file as it was.
int ExthBlock::writeBack(const String &path) const
{
    PdbReader reader;
    unsigned char creator[4], type[4];
    if (reader.open(path, false, creator, type) || !isZenoCreatorType(creator, type))
        return -1;
    uint32_t size = 0;
    const unsigned char *stored = reader.record(0, &size);
    RecordZeroRoom room;
    if (!stored || !measureRecordZeroRoom(stored, size, room))
        return -1;
    std::vector<unsigned char> record(stored, stored + size);
    unsigned char *r = record.data();

    const std::vector<unsigned char> block = serialize();
    if (block.empty())
        return -1;
    const uint64_t blockSize = block.size();
    // With room 100 and a block of 140 the items must move by 40. If itemsEnd is 950 in a record
    // of 1000 this fits; at 970 it would need 1010, so 140 is returned.
    if (blockSize > room.room) {
        const uint64_t shift = blockSize - room.room;
        if (uint64_t(size) < room.itemsEnd + shift)
            return blockSize > uint64_t(INT32_MAX) ? -1 : int(blockSize);
        const uint64_t start = room.nextStart;
        // The ranges overlap, hence memmove. The last shift bytes of the record are overwritten,
        // and the test above has shown that they lie behind all items.
        std::memmove(r + start + shift, r + start, size_t(size - start - shift));
        std::memset(r + start, 0, size_t(shift));
        for (uint32_t field : {uint32_t(FullNameOffset), uint32_t(ItemAOffset), uint32_t(ItemBOffset)}) {
            const uint32_t offset = readBe32(r + field);
            // The offsets must follow the moved bytes, or the header would point at the wrong
            // place.
            if (offset != None && offset >= start && offset <= size)
                writeBe32(r + field, uint32_t(offset + shift));
        }
    }

    static const unsigned char oldWord[4] = {1, 0, 0, 0};
    if (readBe32(r + RepairTestOffset) == None && std::memcmp(r + RepairWordOffset, oldWord, 4) == 0)
        writeBe32(r + RepairWordOffset, 1);

    uint32_t flags = readBe32(r + FlagsOffset);
    flags = m_entries.empty() ? (flags & ~uint32_t(FlagHasExth)) : (flags | FlagHasExth);
    writeBe32(r + FlagsOffset, flags);
    // Clears the whole old area first, so that a shorter block leaves no remains of the former one
    // behind it.
    std::memset(r + room.exthStart, 0, size_t(room.room));
    std::memcpy(r + room.exthStart, block.data(), block.size());

    return reader.writeRecord(0, r, size) ? 0 : -1;
}
