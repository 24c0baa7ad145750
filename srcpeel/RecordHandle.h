#pragma once

#include <cstdint>

class PdbDatabase;

// Access to one record of a database, valid until it is released. It looks the bytes up in
// the database on every call, so a resize never leaves it pointing at freed memory.
class RecordHandle
{
public:
    RecordHandle(PdbDatabase *database, unsigned index, bool writable, bool owned);
    virtual ~RecordHandle();
    RecordHandle(const RecordHandle &) = delete;
    RecordHandle &operator=(const RecordHandle &) = delete;

    const unsigned char *data() const;
    void unlock() {}
    // Null when the handle may not write.
    unsigned char *writableData();
    // Refused when it would pass the record's end or the handle may not write.
    bool write(uint32_t offset, const void *bytes, uint32_t count);
    unsigned index() const { return m_index; }
    uint32_t size() const;
    PdbDatabase *database() const { return m_database; }
    bool ownedByDatabase() const { return m_owned; }

private:
    unsigned m_index;
    PdbDatabase *m_database;
    bool m_writable;
    bool m_owned;
};
