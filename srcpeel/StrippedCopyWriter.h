#pragma once

#include "FileHandle.h"
#include "RecordStream.h"
#include "String.h"

#include <cstdint>
#include <vector>

// Writes the stripped copy as a new record database, record after record, as the database's
// own save would lay it out: a fresh header (creator "ZENO", type "BOOK", both dates now),
// record unique ids 0, 2, 4, ..., the records' bytes one after the other. Nothing of the book
// is held in memory beyond the piece being written.
class StrippedCopyWriter
{
public:
    ~StrippedCopyWriter();

    // Creates the file, or empties an existing one; false when it cannot be opened.
    bool create(const String &path);
    // Writes the header and the record table; false when the file would pass 650 MiB or the
    // write fails.
    bool begin(const std::vector<uint32_t> &recordSizes);
    bool write(const void *bytes, size_t count);
    // Writes count bytes of the book from offset, copied by the system; false when fewer
    // were written.
    bool copyFrom(RecordStream &book, uint64_t offset, size_t count);
    // True when every announced byte was written.
    bool finish();
    // Leaves the file empty, as a database that was never saved.
    void discard();

private:
    FileHandle m_file;
    uint64_t m_expected = 0;
    uint64_t m_written = 0;
    bool m_failed = false;
};
