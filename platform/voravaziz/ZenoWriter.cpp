/*
 * Builds the book's header record in memory and writes the four records in order: header, text,
 * embedded source package, end mark. The sizes are handed to the output before any record's bytes,
 * so the source is opened first and its size taken from the open file. That file is then copied in
 * pieces, and exactly the announced number of bytes must arrive.
 */
#include "ZenoWriter.h"

#include "BookFile.h"

#include "srcpeel/RecordWords.h"
#include "srcpeel/String.h"
#include "srcpeel/StrippedCopyWriter.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

const unsigned kHeaderLength = 264; // counted from offset 16
const unsigned kNone = 0xFFFFFFFF;
// Room left between the EXTH block and the full name, so a reader can grow the block in place.
const unsigned kExthRoom = 64;
const unsigned kSourceHeader = 12;
const unsigned kTextRecordSize = 4096;

// Grows the string with zero bytes when it is too short, which lets be32 start from an empty one.
void put32(std::string &b, size_t at, unsigned v)
{
    if (b.size() < at + 4)
        b.resize(at + 4, '\0');
    RecordWords::write32(reinterpret_cast<unsigned char *>(&b[at]), v);
}

// Stores the high byte first. Unlike put32 it does not grow the string, so both bytes must exist.
void put16(std::string &b, size_t at, unsigned v)
{
    b[at] = char((v >> 8) & 0xFF);
    b[at + 1] = char(v & 0xFF);
}

std::string be32(unsigned v)
{
    std::string b;
    put32(b, 0, v);
    return b;
}

// The stored length counts the 8 bytes of type and length too: a record with a 4-byte number says
// 12.
std::string exthRecord(unsigned type, const std::string &data)
{
    return be32(type) + be32(unsigned(data.size()) + 8) + data;
}

} // namespace

std::string ZenoWriter::recordZero(const ZenoBook &book, unsigned textLength, unsigned uniqueId)
{
    // 16 + 264 gives 280 bytes, and the EXTH block begins right after them.
    std::string r(16 + kHeaderLength, '\0');
    put16(r, 0, 1);                // no compression
    put32(r, 4, textLength);
    put16(r, 8, 1);                // one text record
    put16(r, 10, kTextRecordSize);
    r.replace(16, 4, "ZENO");
    put32(r, 20, kHeaderLength);
    put32(r, 24, 2);               // book type
    put32(r, 28, 65001);           // UTF-8
    put32(r, 32, uniqueId);
    put32(r, 36, 6);               // file version
    // Fills the fields from offset 112 on with the "none" value. The writes from 128 up must
    // follow this loop, or it would overwrite them.
    for (unsigned off = 112; off < 16 + kHeaderLength; off += 4)
        put32(r, off, kNone);
    put32(r, 108, 2);              // first resource record: the source
    put32(r, 128, 0x40);           // EXTH present
    put32(r, 176, 0);
    put32(r, 188, 0);
    put32(r, 196, 0);
    put32(r, 224, 2);              // first source record
    put32(r, 228, 1);              // source record count

    std::string records = exthRecord(204, be32(ToolId)) + exthRecord(205, be32(ToolMajor))
        + exthRecord(206, be32(ToolMinor)) + exthRecord(207, be32(ToolBuild));
    // The four tool records above are already counted; this number must match the records
    // appended.
    unsigned count = 4;
    if (!book.author.empty()) {
        records += exthRecord(100, book.author);
        ++count;
    }
    records += exthRecord(503, book.title);
    ++count;
    if (!book.language.empty()) {
        records += exthRecord(524, book.language);
        ++count;
    }
    unsigned total = 12 + unsigned(records.size());
    // Rounds up to a multiple of 4: 12 + 89 = 101 becomes 104, and resize below adds the 3 zero
    // bytes.
    total = (total + 3) & ~3u;
    std::string exth = "EXTH" + be32(total) + be32(count) + records;
    exth.resize(total, '\0');
    r += exth;
    r += std::string(kExthRoom, '\0');
    // The title's offset is known once the EXTH block and its spare room are in place, so it is
    // filled in just before the title is appended.
    put32(r, 84, unsigned(r.size()));
    put32(r, 88, unsigned(book.title.size()));
    r += book.title;
    // Adds one to four zero bytes, so the title is followed by a zero even when the length was
    // already a multiple of 4.
    r += std::string(4 - r.size() % 4, '\0');
    return r;
}

bool ZenoWriter::write(const std::string &path, const ZenoBook &book, std::string &error)
{
    // Its size goes into the record table before its bytes are copied: both come from one open file.
    BookFile source;
    const std::filesystem::path epub(book.epubPath);
    if (!source.openInside(epub.parent_path().string(), epub.filename().string(), BookFile::kLargestBook)) {
        error = source.outcome() == BookFile::Outcome::TooLarge ? "the book is too large for a Zeno file"
                                                                 : "the source package " + source.error();
        return false;
    }
    const struct stat &st = source.status();
    // The same title and modification time give the same id within one build of the program. The
    // mask clears the top bit.
    const unsigned uniqueId = unsigned(std::hash<std::string>()(book.title + std::to_string(st.st_mtime))) & 0x7FFFFFFF;
    const std::string zero = recordZero(book, unsigned(book.text.size()), uniqueId);
    const std::string sourceHead = "SRCS" + be32(kSourceHeader) + be32(SourceKindEpub);
    const std::string endRecord("\xe9\x8e\x0d\x0a", 4);
    const std::vector<uint32_t> sizes{uint32_t(zero.size()), uint32_t(book.text.size()),
                                      uint32_t(sourceHead.size() + uint64_t(st.st_size)), uint32_t(endRecord.size())};

    StrippedCopyWriter out;
    if (!out.create(String::fromUtf8(path))) {
        error = "the output file could not be created";
        return false;
    }
    if (!out.begin(sizes)) {
        error = "the book is too large for a Zeno file";
        return false;
    }
    bool ok = out.write(zero.data(), zero.size()) && out.write(book.text.data(), book.text.size())
        && out.write(sourceHead.data(), sourceHead.size());
    std::vector<char> buffer(1 << 16);
    // Reads no further than the size already announced. A file that ends early is an error,
    // because its record would be shorter than the table says.
    for (uint64_t left = uint64_t(st.st_size); ok && left > 0;) {
        const long long n = source.read(buffer.data(), size_t(std::min<uint64_t>(left, buffer.size())));
        if (n <= 0) {
            error = n < 0 ? "the source package " + source.error()
                          : "the source package " + book.epubPath + " changed while it was read";
            return false;
        }
        ok = out.write(buffer.data(), size_t(n));
        left -= uint64_t(n);
    }
    ok = ok && out.write(endRecord.data(), endRecord.size());
    // finish comes first in the test so that it runs even after a failed write.
    if (!out.finish() || !ok) {
        error = "the output file could not be written";
        return false;
    }
    return true;
}
