#pragma once

#include "FileHandle.h"
#include "String.h"

#include <cstdint>
#include <vector>

class PdbReader;

// Reads records of the book straight from its file, piece by piece, so that large records
// (images, video, the source package) pass through one reused buffer.
class RecordStream
{
public:
    static constexpr size_t kChunk = 1u << 20;
    static constexpr size_t kWindow = 64u << 10;

    bool open(const String &bookPath);
    bool isOpen() const { return m_file.isOpen(); }
    // Where record index lies in the file; false when the record cannot be read.
    static bool span(const PdbReader &reader, unsigned index, uint64_t &offset, uint32_t &size);
    bool readAt(uint64_t offset, void *bytes, size_t count);
    // A buffer of kChunk bytes, the same one on every call.
    unsigned char *buffer();
    // Appends count bytes of the book from offset to the open file outFd, at its position;
    // the system copies them, so they need not pass through this process. Gives the number
    // of bytes written.
    size_t copyTo(int outFd, uint64_t offset, size_t count);

private:
    bool readDirect(uint64_t offset, void *bytes, size_t count);

    FileHandle m_file;
    std::vector<unsigned char> m_buffer;
    // Small reads (the zip reader asks for a few KiB at a time) are served from a window.
    std::vector<unsigned char> m_window;
    uint64_t m_windowStart = 0;
    size_t m_windowLength = 0;
};
