#pragma once

#include "FileHandle.h"
#include "RecordHandle.h"
#include "String.h"

#include <cstdint>
#include <memory>
#include <vector>

// Header fields of a record database, held in native byte order.
struct PdbHeader {
    unsigned char name[32] = {};
    uint16_t attributes = 0;
    uint16_t version = 0;
    uint32_t creationDate = 0;
    uint32_t modificationDate = 0;
    uint32_t backupDate = 0;
    uint32_t modificationNumber = 0;
    unsigned char appInfoId[4] = {}; // kept as the raw bytes
    uint32_t sortInfoId = 0;
    unsigned char type[4] = {};
    unsigned char creator[4] = {};
    uint32_t uniqueIdSeed = 0;
    uint32_t nextRecordListId = 0;
    uint16_t recordCount = 0;
};

// Orders two records (negative, 0, positive); context is the caller's.
using PdbRecordCompare = int (*)(const unsigned char *a, uint32_t sizeA, const unsigned char *b, uint32_t sizeB,
                                 void *context);
// Orders a key against a record.
using PdbKeyCompare = int (*)(const void *key, const unsigned char *record, uint32_t size, void *context);

// A record database held whole in memory; nothing reaches the file until it is saved.
// Destroying a writable database that was not discarded saves it.
class PdbDatabase
{
public:
    enum Result : int { ResultOk = 0, ResultInvalid = 10, ResultOutOfMemory = 12, ResultCannotOpen = 14 };
    enum : uint32_t {
        FlagMemoryOnly = 0x80,       // openOrCreate only: no file
        FlagCloseAfterSave = 0x400
    };
    enum : uint64_t { MaxFileSize = 681574400 }; // 650 MiB
    enum : unsigned { MaxRecords = 0xFFFF, AppendIndex = 0xFFFF };
    enum : int { HeaderSize = 78, EntrySize = 8 };

    // creator and type: four bytes each, or null to accept any. result may be null.
    static std::unique_ptr<PdbDatabase> openOrCreate(const String &path, const char *creator, const char *type,
                                                     int *result, uint32_t flags);
    // Seconds since 1970, rounded to the nearest second.
    static uint32_t now();

    virtual ~PdbDatabase();

    virtual bool save();
    virtual void discard();
    virtual uint64_t volumeId() const;
    virtual const String &path() const { return m_path; }
    virtual std::unique_ptr<RecordHandle> recordForWrite(unsigned index, bool write);
    virtual bool readRecord(unsigned index, uint32_t offset, uint32_t count, void *buffer) const;
    virtual std::unique_ptr<RecordHandle> newRecord(unsigned index, uint32_t size);
    virtual void releaseRecord(std::unique_ptr<RecordHandle> handle, bool dirty);
    virtual bool deleteRecord(unsigned index);
    virtual bool resizeRecord(unsigned index, uint32_t size);
    virtual bool recordSize(unsigned index, uint32_t &size) const;
    virtual uint64_t totalSize(unsigned first, unsigned count) const;
    virtual bool recordInfo(unsigned index, uint8_t *attributes, uint32_t *uniqueId) const;
    virtual bool setRecordInfo(unsigned index, uint8_t attributes, uint32_t uniqueId);
    virtual bool insertionSort(PdbRecordCompare compare, void *context);
    virtual bool quickSort(PdbRecordCompare compare, void *context);
    // Index of a record that equals the key in records sorted by compare, else -1; position
    // (may be null) receives where the key would be inserted.
    virtual int binarySearch(const void *key, PdbKeyCompare compare, void *context, unsigned *position) const;
    virtual int findUniqueId(uint32_t uniqueId) const;
    virtual bool setName(const char *name);
    virtual const PdbHeader &header() const { return m_header; }
    virtual bool setHeaderFields(uint16_t attributes, uint16_t version, uint32_t modificationNumber,
                                 const char *type, const char *creator);
    virtual bool setDates(uint32_t creation, uint32_t modification, uint32_t backup);
    virtual unsigned recordCount() const { return m_header.recordCount; }
    virtual bool isReadOnly() const { return !m_writable; }
    // Only for databases opened with FlagCloseAfterSave: when the file changed on disk since it
    // was loaded or saved, load it again (unsaved changes are dropped). True when the database
    // matches the file afterwards.
    virtual bool reloadIfChanged();

    // Bytes of a record as they are now (null when the index is out of range).
    virtual const unsigned char *recordBytes(unsigned index) const;
    virtual unsigned char *writableRecordBytes(unsigned index);

    bool isDiscarded() const { return m_discarded; }
    bool isMemoryOnly() const { return m_memoryOnly; }
    uint32_t openFlags() const { return m_flags; }

protected:
    PdbDatabase() = default;

    struct Record {
        uint32_t offset = 0;
        uint8_t attributes = 0;
        uint32_t uniqueId = 0;
        std::vector<unsigned char> bytes;
    };

    void makeEmpty(const char *creator, const char *type);
    void rememberFileStamp();
    int loadFromFile();
    static bool parseHeader(const unsigned char *bytes, uint64_t size, PdbHeader &header);
    bool modifiable() const { return m_writable; }

    FileHandle m_file;
    PdbHeader m_header;
    std::vector<Record> m_records;
    bool m_writable = false;
    bool m_discarded = false;
    bool m_memoryOnly = false;
    uint32_t m_flags = 0;
    String m_path;
    int64_t m_stampSize = -1;
    int64_t m_stampTime = 0;
};
