/*
 * Holds a record database in memory: a header, a table of record entries and the bytes of each
 * record. openOrCreate picks the form, a read-only mapping when write access is not asked for,
 * else a full load through loadFromFile. Changes touch only m_header and m_records until save()
 * builds the whole file image and writes it. The destructor saves too unless m_discarded is set.
 * With FlagCloseAfterSave the file is closed between saves, and a remembered size and time let
 * reloadIfChanged notice that it changed meanwhile.
 */
#include "PdbDatabase.h"

#include "BigEndian.h"
#include "MappedPdbDatabase.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <new>
#include <sys/stat.h>

namespace {

// Compares four raw bytes without looking for a terminator, so given must have at least four.
bool sameFour(const unsigned char *stored, const char *given)
{
    return std::memcmp(stored, given, 4) == 0;
}

} // namespace

uint32_t PdbDatabase::now()
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch()).count();
    // Rounds to the nearest second: 1499 ms gives 1 and 1500 ms gives 2.
    return uint32_t((ms + 500) / 1000);
}

std::unique_ptr<PdbDatabase> PdbDatabase::openOrCreate(const String &path, const char *creator, const char *type,
                                                       int *result, uint32_t flags)
{
    int ignored = 0;
    // Lets the code below set a result even when the caller passed null.
    int &code = result ? *result : ignored;
    code = ResultOk;
    try {
        if (!(flags & OpenWrite)) {
            std::unique_ptr<MappedPdbDatabase> mapped(new MappedPdbDatabase);
            const int r = mapped->open(path, flags);
            if (r == ResultOk) {
                // The check needs both creator and type; when either is null, any database is
                // accepted.
                if (creator && type && (!sameFour(mapped->m_header.creator, creator) || !sameFour(mapped->m_header.type, type))) {
                    code = ResultInvalid;
                    return nullptr;
                }
                return mapped;
            }
            // A file that could not be opened or mapped falls through to the ordinary load below.
            // One that was mapped but is invalid ends here, unless the OpenCreateNew bit is set,
            // which OpenAlways and OpenCreateAlways also contain.
            if (r == ResultInvalid && !(flags & OpenCreateNew)) {
                code = ResultInvalid;
                return nullptr;
            }
        }

        std::unique_ptr<PdbDatabase> db(new PdbDatabase);
        db->m_flags = flags;
        db->m_path = path;
        db->m_writable = (flags & OpenWrite) != 0;
        // No file is opened in this mode, and save() always fails.
        if (flags & FlagMemoryOnly) {
            db->m_memoryOnly = true;
            db->makeEmpty(creator, type);
            return db;
        }
        // The delete bit is removed because save() may close m_file, and that must not delete the
        // database.
        if (!openFile(AttributeNormal, flags & ~uint32_t(OpenDeleteOnClose), db->m_file, path)) {
            code = ResultCannotOpen;
            return nullptr;
        }
        // Tests a bit, not the whole disposition: OpenExisting and OpenAlways have it and go on to
        // load. The others have just created or emptied the file, so there is nothing to read.
        if (!(flags & OpenExisting)) {
            db->makeEmpty(creator, type);
            return db;
        }
        const int loaded = db->loadFromFile();
        if (loaded == ResultOutOfMemory) {
            // Otherwise the destructor of a writable database would save its empty state over the
            // file that failed to load.
            db->m_discarded = true;
            code = ResultOutOfMemory;
            return nullptr;
        }
        if (loaded != ResultOk) {
            // Of the dispositions that load, OpenAlways is the one with such a bit. A file it has
            // just created is empty and fails to parse, and becomes an empty database here.
            if (flags & (OpenCreateNew | OpenTruncateExisting)) {
                db->makeEmpty(creator, type);
                return db;
            }
            db->m_discarded = true;
            code = ResultInvalid;
            return nullptr;
        }
        if (creator && type && (!sameFour(db->m_header.creator, creator) || !sameFour(db->m_header.type, type))) {
            db->m_discarded = true;
            code = ResultInvalid;
            return nullptr;
        }
        return db;
    } catch (const std::bad_alloc &) {
        code = ResultOutOfMemory;
        return nullptr;
    }
}

PdbDatabase::~PdbDatabase()
{
    // A virtual call in a destructor runs this class's own save(), and its result is lost. Callers
    // who need to know must call save() themselves first.
    if (m_writable && !m_discarded)
        save();
}

void PdbDatabase::makeEmpty(const char *creator, const char *type)
{
    m_header = PdbHeader();
    // Exactly four bytes are copied, here and for type; null leaves the default.
    if (creator)
        std::memcpy(m_header.creator, creator, 4);
    if (type)
        std::memcpy(m_header.type, type, 4);
    m_header.creationDate = m_header.modificationDate = now();
    m_records.clear();
}

// Reads big-endian fields at fixed places. b needs to hold only the header, but size is that of
// the whole file, since the last test asks whether the record table fits in it. On false, h may
// already be partly or fully filled.
bool PdbDatabase::parseHeader(const unsigned char *b, uint64_t size, PdbHeader &h)
{
    if (size < uint64_t(HeaderSize))
        return false;
    std::memcpy(h.name, b, 32);
    h.attributes = readBe16(b + 32);
    h.version = readBe16(b + 34);
    h.creationDate = readBe32(b + 36);
    h.modificationDate = readBe32(b + 40);
    h.backupDate = readBe32(b + 44);
    h.modificationNumber = readBe32(b + 48);
    std::memcpy(h.appInfoId, b + 52, 4);
    h.sortInfoId = readBe32(b + 56);
    std::memcpy(h.type, b + 60, 4);
    std::memcpy(h.creator, b + 64, 4);
    h.uniqueIdSeed = readBe32(b + 68);
    h.nextRecordListId = readBe32(b + 72);
    h.recordCount = readBe16(b + 76);
    const uint64_t tableEnd = uint64_t(HeaderSize) + uint64_t(h.recordCount) * EntrySize;
    return tableEnd <= size;
}

// Every record offset must lie between the end of the record table and the end of the file,
// and no offset may come before the one of the record before it.
static bool offsetsValid(const unsigned char *table, unsigned count, uint64_t fileSize)
{
    const uint64_t tableEnd = uint64_t(PdbDatabase::HeaderSize) + uint64_t(count) * PdbDatabase::EntrySize;
    uint64_t previous = tableEnd;
    for (unsigned i = 0; i < count; ++i) {
        const uint64_t offset = readBe32(table + size_t(i) * PdbDatabase::EntrySize);
        // An offset equal to the previous one passes and gives an empty record.
        if (offset < previous || offset > fileSize)
            return false;
        previous = offset;
    }
    return true;
}

int PdbDatabase::loadFromFile()
{
    const int64_t size = m_file.size();
    if (size < HeaderSize)
        return ResultInvalid;
    unsigned char head[HeaderSize];
    if (!m_file.seek(0) || m_file.read(head, HeaderSize) != size_t(HeaderSize))
        return ResultInvalid;
    PdbHeader header;
    if (!parseHeader(head, uint64_t(size), header))
        return ResultInvalid;
    const size_t tableBytes = size_t(header.recordCount) * EntrySize;
    std::vector<unsigned char> table(tableBytes);
    // The table follows the header directly, so reading goes on without a seek.
    if (tableBytes && m_file.read(table.data(), tableBytes) != tableBytes)
        return ResultInvalid;
    if (!offsetsValid(table.data(), header.recordCount, uint64_t(size)))
        return ResultInvalid;

    // Everything is collected in locals and moved into the members at the end, so a load that
    // fails leaves the old header and records intact. reloadIfChanged relies on this.
    std::vector<Record> records(header.recordCount);
    uint32_t largestId = 0;
    for (unsigned i = 0; i < header.recordCount; ++i) {
        const unsigned char *e = table.data() + size_t(i) * EntrySize;
        Record &r = records[i];
        r.offset = readBe32(e);
        r.attributes = e[4];
        r.uniqueId = readBe24(e + 5);
        // Keeps the seed above every id in use: with ids 3, 9 and 5 and a stored seed of 4, it
        // becomes 10.
        largestId = std::max(largestId, r.uniqueId + 1);
        const uint64_t end = i + 1 < header.recordCount ? readBe32(e + EntrySize) : uint64_t(size);
        // Cannot go below zero, because offsetsValid has checked the order and the upper bound.
        const uint64_t length = end - r.offset;
        if (length > 0xFFFFFFFEull)
            return ResultInvalid;
        try {
            r.bytes.resize(size_t(length));
        } catch (const std::bad_alloc &) {
            // Kept apart from ResultInvalid: openOrCreate may answer an invalid file with an empty
            // database, which would be wrong for a good file that merely did not fit in memory.
            return ResultOutOfMemory;
        }
        if (length && (!m_file.seek(r.offset) || m_file.read(r.bytes.data(), size_t(length)) != length))
            return ResultInvalid;
    }
    if (header.recordCount > 0)
        header.uniqueIdSeed = std::max(header.uniqueIdSeed, largestId);
    m_header = header;
    m_records = std::move(records);
    rememberFileStamp();
    return ResultOk;
}

bool PdbDatabase::save()
{
    if (m_memoryOnly || !m_writable)
        return false;
    if (!m_file.isOpen()) {
        // A closed file is normal only in the mode that closes it after each save.
        if (!(m_flags & FlagCloseAfterSave))
            return false;
        // The original disposition could fail on the existing file or empty it, so it is replaced.
        // OpenAlways takes the file as it is, or makes it again when it has gone.
        const uint32_t reopen = (m_flags & ~uint32_t(OpenDispositionMask | OpenDeleteOnClose)) | OpenAlways;
        if (!openFile(AttributeNormal, reopen, m_file, m_path))
            return false;
    }
    const uint64_t n = m_records.size();
    // The 2 stands for two zero bytes between the table and the first record.
    uint64_t total = uint64_t(HeaderSize) + n * EntrySize + 2;
    for (const Record &r : m_records)
        total += r.bytes.size();
    if (total > MaxFileSize)
        return false;
    std::vector<unsigned char> out;
    try {
        // The image is allocated before the file is touched, so running out of memory here leaves
        // the file as it was.
        out.assign(size_t(total), 0);
    } catch (const std::bad_alloc &) {
        return false;
    }
    // Fits the file to the new size, so that no old tail stays behind a shorter image.
    if (!m_file.setLength(total))
        return false;

    m_header.modificationDate = now();
    m_header.nextRecordListId = 0;
    m_header.recordCount = uint16_t(n);
    unsigned char *b = out.data();
    // The places from here on must match those in parseHeader; a change to one needs the same
    // change in the other.
    std::memcpy(b, m_header.name, 32);
    writeBe16(b + 32, m_header.attributes);
    writeBe16(b + 34, m_header.version);
    writeBe32(b + 36, m_header.creationDate);
    writeBe32(b + 40, m_header.modificationDate);
    writeBe32(b + 44, m_header.backupDate);
    writeBe32(b + 48, m_header.modificationNumber);
    std::memcpy(b + 52, m_header.appInfoId, 4);
    writeBe32(b + 56, m_header.sortInfoId);
    std::memcpy(b + 60, m_header.type, 4);
    std::memcpy(b + 64, m_header.creator, 4);
    writeBe32(b + 68, m_header.uniqueIdSeed);
    writeBe32(b + 72, 0);
    writeBe16(b + 76, uint16_t(n));
    uint64_t offset = uint64_t(HeaderSize) + n * EntrySize + 2;
    for (size_t i = 0; i < m_records.size(); ++i) {
        Record &r = m_records[i];
        // Record sizes of 10, 0 and 5 starting at S get the offsets S, S+10 and S+10. The empty
        // one shares its offset with its successor, which loading accepts.
        r.offset = uint32_t(offset);
        unsigned char *e = b + HeaderSize + i * EntrySize;
        writeBe32(e, r.offset);
        e[4] = r.attributes;
        writeBe24(e + 5, r.uniqueId);
        if (!r.bytes.empty())
            std::memcpy(b + offset, r.bytes.data(), r.bytes.size());
        offset += r.bytes.size();
    }
    // Reading or an earlier save may have left the position anywhere, so the write starts with a
    // seek to 0. A short write or a failed flush makes the save fail.
    const bool ok = m_file.seek(0) && m_file.write(b, out.size()) == out.size() && m_file.flush();
    // Taken after the write, so that reloadIfChanged does not mistake this save for someone else's
    // change, and before the close, because it needs the descriptor.
    rememberFileStamp();
    if (m_flags & FlagCloseAfterSave)
        m_file.close();
    return ok;
}

void PdbDatabase::rememberFileStamp()
{
    struct stat st;
    // When the file is closed or fstat fails, the old stamp stays.
    if (m_file.isOpen() && fstat(m_file.descriptor(), &st) == 0) {
        m_stampSize = int64_t(st.st_size);
        m_stampTime = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
}

// True means that memory matches the file as far as size and time can tell, either because nothing
// changed or because the reload worked. A reload replaces all records, including changes not yet
// saved, and ends the life of pointers to their bytes.
bool PdbDatabase::reloadIfChanged()
{
    if (!(m_flags & FlagCloseAfterSave) || m_memoryOnly)
        return false;
    struct stat st;
    const std::string p = m_path.toSystem();
    if (::stat(p.c_str(), &st) != 0)
        return false;
    const int64_t time = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    // A change that keeps both size and modification time goes unnoticed.
    if (int64_t(st.st_size) == m_stampSize && time == m_stampTime)
        return true;
    const bool wasOpen = m_file.isOpen();
    if (!wasOpen) {
        // OpenExisting, so that a file that has just vanished is not created again empty.
        const uint32_t reopen = (m_flags & ~uint32_t(OpenDispositionMask | OpenDeleteOnClose)) | OpenExisting;
        if (!openFile(AttributeNormal, reopen, m_file, m_path))
            return false;
    }
    bool ok = false;
    try {
        ok = loadFromFile() == ResultOk;
    } catch (const std::bad_alloc &) {
        ok = false;
    }
    // Puts the file back into the state it was found in, open or closed.
    if (!wasOpen)
        m_file.close();
    return ok;
}

void PdbDatabase::discard()
{
    m_discarded = true;
}

uint64_t PdbDatabase::volumeId() const
{
    return m_file.volumeId();
}

const unsigned char *PdbDatabase::recordBytes(unsigned index) const
{
    if (index >= m_records.size())
        return nullptr;
    // Null means that there is no such record, so an empty one gets the address of this byte
    // instead. Its size is still 0.
    static const unsigned char empty = 0;
    return m_records[index].bytes.empty() ? &empty : m_records[index].bytes.data();
}

unsigned char *PdbDatabase::writableRecordBytes(unsigned index)
{
    // Here an empty record gives null too, as it has no bytes to change.
    if (!modifiable() || index >= m_records.size() || m_records[index].bytes.empty())
        return nullptr;
    return m_records[index].bytes.data();
}

std::unique_ptr<RecordHandle> PdbDatabase::recordForWrite(unsigned index, bool write)
{
    if (index >= m_records.size())
        return nullptr;
    // Write access needs both the caller's wish and a modifiable database; otherwise the handle is
    // still returned, without it.
    return std::unique_ptr<RecordHandle>(new RecordHandle(this, index, write && modifiable(), true));
}

bool PdbDatabase::readRecord(unsigned index, uint32_t offset, uint32_t count, void *buffer) const
{
    if (index >= m_records.size())
        return false;
    const std::vector<unsigned char> &bytes = m_records[index].bytes;
    // Added in 64 bits: offset 0xFFFFFFFF with count 2 would wrap to 1 in 32 bits and pass.
    if (uint64_t(offset) + count > bytes.size())
        return false;
    if (count)
        std::memcpy(buffer, bytes.data() + offset, count);
    return true;
}

std::unique_ptr<RecordHandle> PdbDatabase::newRecord(unsigned index, uint32_t size)
{
    if (!modifiable() || m_records.size() >= MaxRecords)
        return nullptr;
    // An index past the end means append.
    if (index > m_records.size())
        index = unsigned(m_records.size());
    try {
        Record r;
        r.bytes.assign(size, 0);
        // An empty list starts again at 0. Otherwise the seed moves on both before and after its
        // use: three new records in an empty database get the ids 0, 2 and 4 and leave the seed at
        // 5.
        m_header.uniqueIdSeed = m_records.empty() ? 0 : m_header.uniqueIdSeed + 1;
        // A table entry has three bytes for the id, so only the low 24 bits are kept.
        r.uniqueId = m_header.uniqueIdSeed & 0xFFFFFF;
        m_header.uniqueIdSeed += 1;
        // Grows by half plus 2, from 10 records to room for 17, so that repeated inserts do not
        // reallocate each time.
        if (m_records.size() + 1 > m_records.capacity())
            m_records.reserve(m_records.size() + m_records.size() / 2 + 2);
        // Records from index onward move up by one, so indices that callers noted earlier may now
        // mean another record.
        m_records.insert(m_records.begin() + index, std::move(r));
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
    m_header.recordCount = uint16_t(m_records.size());
    return std::unique_ptr<RecordHandle>(new RecordHandle(this, index, true, true));
}

void PdbDatabase::releaseRecord(std::unique_ptr<RecordHandle> handle, bool dirty)
{
    (void)dirty;
    // The handle was passed by value and is gone when this returns; dirty makes no difference.
    handle.reset();
}

bool PdbDatabase::deleteRecord(unsigned index)
{
    if (!modifiable() || index >= m_records.size())
        return false;
    // Later records move down by one. The seed is not turned back, so the next id still goes past
    // the deleted one, unless the list is now empty.
    m_records.erase(m_records.begin() + index);
    m_header.recordCount = uint16_t(m_records.size());
    return true;
}

bool PdbDatabase::resizeRecord(unsigned index, uint32_t size)
{
    if (!modifiable() || index >= m_records.size())
        return false;
    try {
        // Growing adds zero bytes and shrinking cuts the tail. The bytes may move, so earlier
        // pointers to them must be fetched again.
        m_records[index].bytes.resize(size, 0);
    } catch (const std::bad_alloc &) {
        return false;
    }
    return true;
}

bool PdbDatabase::recordSize(unsigned index, uint32_t &size) const
{
    if (index >= m_records.size())
        return false;
    size = uint32_t(m_records[index].bytes.size());
    return true;
}

uint64_t PdbDatabase::totalSize(unsigned first, unsigned count) const
{
    uint64_t total = 0;
    // The 64-bit sum keeps first + count from wrapping, and a range that runs past the last record
    // is cut short. recordSize is virtual, so this also serves the mapped database.
    for (uint64_t i = first; i < uint64_t(first) + count && i < recordCount(); ++i) {
        uint32_t size = 0;
        if (recordSize(unsigned(i), size))
            total += size;
    }
    return total;
}

bool PdbDatabase::recordInfo(unsigned index, uint8_t *attributes, uint32_t *uniqueId) const
{
    if (index >= m_records.size())
        return false;
    if (attributes)
        *attributes = m_records[index].attributes;
    if (uniqueId)
        *uniqueId = m_records[index].uniqueId;
    return true;
}

bool PdbDatabase::setRecordInfo(unsigned index, uint8_t attributes, uint32_t uniqueId)
{
    if (!modifiable() || index >= m_records.size())
        return false;
    m_records[index].attributes = attributes;
    // Cut to the 24 bits a table entry can hold. Duplicates are not checked; findUniqueId then
    // returns the first.
    m_records[index].uniqueId = uniqueId & 0xFFFFFF;
    return true;
}

bool PdbDatabase::insertionSort(PdbRecordCompare compare, void *context)
{
    if (!modifiable() || !compare)
        return false;
    for (size_t i = 1; i < m_records.size(); ++i) {
        Record moving = std::move(m_records[i]);
        size_t j = i;
        // Only a strictly greater neighbour moves, so equal records keep their order. With 3, 1, 2
        // the first round gives 1, 3, 2; in the second, 3 moves up and 2 lands behind 1. For an
        // empty record compare may get a null pointer with size 0.
        while (j > 0 && compare(m_records[j - 1].bytes.data(), uint32_t(m_records[j - 1].bytes.size()),
                                moving.bytes.data(), uint32_t(moving.bytes.size()), context) > 0) {
            m_records[j] = std::move(m_records[j - 1]);
            --j;
        }
        m_records[j] = std::move(moving);
    }
    return true;
}

bool PdbDatabase::quickSort(PdbRecordCompare compare, void *context)
{
    if (!modifiable() || !compare)
        return false;
    // std::sort does not keep equal records in order; insertionSort does. compare must be a
    // consistent ordering, or the behaviour of std::sort is undefined.
    std::sort(m_records.begin(), m_records.end(), [&](const Record &a, const Record &b) {
        return compare(a.bytes.data(), uint32_t(a.bytes.size()), b.bytes.data(), uint32_t(b.bytes.size()), context) < 0;
    });
    return true;
}

// The records must already be sorted in the order that compare uses. Among equal records any one
// may be found, not necessarily the first.
int PdbDatabase::binarySearch(const void *key, PdbKeyCompare compare, void *context, unsigned *position) const
{
    unsigned low = 0, high = recordCount();
    while (low < high) {
        const unsigned mid = low + (high - low) / 2;
        uint32_t size = 0;
        recordSize(mid, size);
        const int c = compare(key, recordBytes(mid), size, context);
        if (c == 0) {
            if (position)
                *position = mid;
            return int(mid);
        }
        if (c < 0)
            high = mid;
        else
            low = mid + 1;
    }
    // On a miss, low is where the key would be inserted. Searching 25 in 10, 20, 30 tries 20, then
    // 30, and ends with position 2 and result -1.
    if (position)
        *position = low;
    return -1;
}

int PdbDatabase::findUniqueId(uint32_t uniqueId) const
{
    for (size_t i = 0; i < m_records.size(); ++i) {
        // Stored ids have 24 bits, so a larger argument finds nothing.
        if (m_records[i].uniqueId == uniqueId)
            return int(i);
    }
    return -1;
}

bool PdbDatabase::setName(const char *name)
{
    if (!modifiable() || !name)
        return false;
    std::memset(m_header.name, 0, sizeof(m_header.name));
    // At most 31 bytes are copied, so the last byte of the cleared field stays zero; a longer name
    // is cut.
    std::strncpy(reinterpret_cast<char *>(m_header.name), name, 31);
    return true;
}

bool PdbDatabase::setHeaderFields(uint16_t attributes, uint16_t version, uint32_t modificationNumber,
                                  const char *type, const char *creator)
{
    if (!modifiable())
        return false;
    m_header.attributes = attributes;
    m_header.version = version;
    m_header.modificationNumber = modificationNumber;
    // A null type or creator keeps the present value; otherwise exactly four bytes are read.
    if (type)
        std::memcpy(m_header.type, type, 4);
    if (creator)
        std::memcpy(m_header.creator, creator, 4);
    return true;
}

bool PdbDatabase::setDates(uint32_t creation, uint32_t modification, uint32_t backup)
{
    if (!modifiable())
        return false;
    m_header.creationDate = creation;
    // Lasts only until the next successful save, which puts the current time here.
    m_header.modificationDate = modification;
    m_header.backupDate = backup;
    return true;
}
