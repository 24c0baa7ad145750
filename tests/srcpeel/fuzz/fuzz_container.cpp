// libFuzzer target: the bytes are a book file, read by every reader of the container and then
// changed in place the way the tool changes its stripped copy.

#include "srcpeel/BookHeader.h"
#include "srcpeel/ExthBlock.h"
#include "srcpeel/PdbDatabase.h"
#include "srcpeel/PdbReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Volatile, so the compiler must carry out the stores and cannot drop the loops that feed them.
volatile unsigned g_sink;

// Reads every byte of a range a reader handed out, so a length that reaches past its buffer
// becomes a real access a memory checker can catch. Size 0 reads nothing.
void touch(const unsigned char *bytes, uint32_t size)
{
    unsigned sum = 0;
    for (uint32_t i = 0; i < size; ++i)
        sum += bytes[i];
    g_sink = g_sink + sum;
}

// Made at the first call and reused for the life of the process. The random folder name keeps
// parallel fuzzer processes apart, and /dev/shm is preferred because it is held in memory.
const std::string &scratchFile()
{
    static std::string path;
    if (path.empty()) {
        struct stat st;
        std::string base = (stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode)) ? "/dev/shm" : "/tmp";
        std::string templ = base + "/srcpeel_fuzz_XXXXXX";
        // mkdtemp replaces the X characters in place, so it needs a writable buffer.
        char *dir = mkdtemp(&templ[0]);
        if (!dir)
            std::abort();
        path = std::string(dir) + "/book.zeno";
    }
    return path;
}

// Puts record 0 through the lookups one by one; pointers and lengths are used only after the call
// that fills them has reported success.
void readRecordZero(const unsigned char *r0, uint32_t size)
{
    const unsigned char *block = nullptr;
    uint32_t length = 0, count = 0;
    if (findExth(r0, size, &block, &length, &count))
        touch(block, length);
    uint32_t values[4];
    checkBookHeader(r0, size, values);
    for (uint32_t type : {121u, 204u, 207u, 300u}) {
        const unsigned char *data = nullptr;
        uint32_t dataLength = 0;
        if (findExthRecord(r0, size, type, &data, &dataLength))
            touch(data, dataLength);
    }
    RecordZeroRoom room;
    measureRecordZeroRoom(r0, size, room);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string &file = scratchFile();
    // Truncates the file, so changes made to the previous input do not leak into this one.
    FILE *f = std::fopen(file.c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    // Closing flushes the bytes to the file before the readers below open it by path.
    std::fclose(f);
    const String path = String::fromSystem(file.c_str());

    {
        PdbReader reader;
        unsigned char creator[4], type[4];
        if (!reader.open(path, true, creator, type)) {
            // The cap of 64 records bounds the time one input can take.
            for (unsigned i = 0; i < reader.recordCount() && i < 64; ++i) {
                uint32_t recordSize = 0;
                const unsigned char *r = reader.record(i, &recordSize);
                if (!r)
                    continue;
                touch(r, recordSize);
                if (i == 0)
                    readRecordZero(r, recordSize);
            }
        }
    }
    int result = 0;
    if (auto mapped = PdbDatabase::openOrCreate(path, nullptr, nullptr, &result, 0x09)) {
        for (unsigned i = 0; i < mapped->recordCount(); ++i) {
            uint32_t recordSize = 0;
            if (mapped->recordSize(i, recordSize) && mapped->recordBytes(i))
                touch(mapped->recordBytes(i), recordSize);
        }
    }
    if (auto loaded = PdbDatabase::openOrCreate(path, nullptr, nullptr, &result, 0x0B)) {
        uint32_t recordSize = 0;
        if (loaded->recordSize(0, recordSize) && recordSize > 0)
            readRecordZero(loaded->recordBytes(0), recordSize);
        loaded->discard();
    }

    ExthBlock block;
    // The block is loaded before record 0 can be grown, and the same object is written again
    // afterwards.
    block.load(path);
    block.setNumber(121, 0xFFFFFFFF);
    const int needed = block.writeBack(path);
    // A positive result is taken as the room needed. Growth is at least 8192: 300 asks for 8192,
    // 9000 for 9000.
    if (needed > 0 && growRecordZero(path, uint32_t(needed > 8192 ? needed : 8192)) == 0) {
        if (block.writeBack(path) != 0)
            std::abort(); // after growing, the block must fit
    }

    // The same bytes as text in the code pages whose characters the tool walks itself.
    if (size > 1 && size < 1024) {
        static const int pages[] = {932, 936, 949, 950, 51932, 65001, 20105, 1252, 65002};
        // The first byte picks the page and is not part of the text: 10 % 9 is 1, which gives 936.
        const int page = pages[data[0] % (sizeof(pages) / sizeof(pages[0]))];
        String text;
        text.setBytes(data + 1, int(size - 1), String::typeOfCodePage(page), page);
        g_sink = g_sink + unsigned(text.charCount());
        // A zero character alone does not end the walk, since the text may contain zeros; the
        // state must also be past the end. A walk that stopped advancing would show as a hang.
        while (text.nextChar() != 0 || text.state() != String::StatePastEnd) {
        }
        text.selectAll();
        text.selectFileName();
        text.convert(String::TypeUtf16, String::CodePageUtf16);
        text.convert(String::TypeMultiByte, String::CodePageUtf8);
        g_sink = g_sink + unsigned(text.length());
    }
    return 0;
}
