/*
 * Gives the PdbDatabase interface over a mapped file that is not to be changed. The overrides that
 * would change something are answered here at once with false or null, while the reading ones look
 * into the mapping. PdbDatabase::openOrCreate tries this class first when write access is not
 * asked for, so callers must be ready for changes to be refused.
 */
#pragma once

#include "MappedFile.h"
#include "PdbDatabase.h"

// The read-only database: the file mapped whole, records read where they lie.
// Every operation that would change the database fails.
class MappedPdbDatabase : public PdbDatabase
{
public:
    MappedPdbDatabase() = default;
    ~MappedPdbDatabase() override;

    // A PdbDatabase result code: 0, 10 (not a valid database) or 14 (cannot open or map).
    int open(const String &path, uint32_t flags);

    bool save() override { return false; }
    uint64_t volumeId() const override { return m_map.volumeId(); }
    // The write argument is ignored; the handle is made without write access.
    std::unique_ptr<RecordHandle> recordForWrite(unsigned index, bool write) override;
    bool readRecord(unsigned index, uint32_t offset, uint32_t count, void *buffer) const override;
    std::unique_ptr<RecordHandle> newRecord(unsigned, uint32_t) override { return nullptr; }
    bool deleteRecord(unsigned) override { return false; }
    bool resizeRecord(unsigned, uint32_t) override { return false; }
    bool recordSize(unsigned index, uint32_t &size) const override;
    bool recordInfo(unsigned index, uint8_t *attributes, uint32_t *uniqueId) const override;
    bool setRecordInfo(unsigned, uint8_t, uint32_t) override { return false; }
    bool insertionSort(PdbRecordCompare, void *) override { return false; }
    bool quickSort(PdbRecordCompare, void *) override { return false; }
    int findUniqueId(uint32_t uniqueId) const override;
    bool setName(const char *) override { return false; }
    bool setHeaderFields(uint16_t, uint16_t, uint32_t, const char *, const char *) override { return false; }
    bool setDates(uint32_t, uint32_t, uint32_t) override { return false; }
    bool isReadOnly() const override { return true; }
    // Unlike the base class, which returns true for an unchanged file, this is false in every
    // case.
    bool reloadIfChanged() override { return false; }
    const unsigned char *recordBytes(unsigned index) const override;
    unsigned char *writableRecordBytes(unsigned) override { return nullptr; }

private:
    // Does not check index; callers compare it with the record count first.
    uint64_t offsetOf(unsigned index) const;

    // Owns the view that the pointers from recordBytes refer to.
    MappedFile m_map;
};
