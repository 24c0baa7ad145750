/*
 * Reads byte ranges of a file by absolute position, for callers that get a record's range from
 * span. Small reads are served from a window kept in memory, larger ones go straight to the
 * caller's memory, and copyTo moves a range to another descriptor without passing it through the
 * caller.
 */
#include "RecordStream.h"

#include "PdbReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

bool RecordStream::open(const String &bookPath)
{
    return openFile(AttributeNormal, OpenRead | OpenExisting | OpenShareRead, m_file, bookPath);
}

bool RecordStream::span(const PdbReader &reader, unsigned index, uint64_t &offset, uint32_t &size)
{
    size = reader.recordSize(index);
    if (size == PdbReader::InvalidSize)
        return false;
    offset = reader.recordOffset(index);
    // The reader's size check does not compare every offset with the file's end, so the range is
    // checked again here.
    return offset + size <= reader.fileSize();
}

bool RecordStream::readDirect(uint64_t offset, void *bytes, size_t count)
{
    char *p = static_cast<char *>(bytes);
    size_t done = 0;
    while (done < count) {
        // A read may return fewer bytes than asked, so the loop goes on until count is reached;
        // end of file before that is a failure.
        const ssize_t n = ::pread(m_file.descriptor(), p + done, count - done, off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

bool RecordStream::readAt(uint64_t offset, void *bytes, size_t count)
{
    if (!m_file.isOpen())
        return false;
    // A read this large gains little from the window and leaves its contents in place for later
    // small reads.
    if (count >= kWindow / 4)
        return readDirect(offset, bytes, count);
    // With a window of 500 bytes starting at 1000, 50 bytes at 1400 are copied from position 400;
    // 50 bytes at 1480 would end at 1530, so the window is refilled from 1480.
    if (offset < m_windowStart || offset + count > m_windowStart + m_windowLength) {
        // Small: a record's head read to learn its kind must not fetch a whole chunk.
        if (m_window.empty())
            m_window.resize(kWindow);
        // Fill as much of the window as the file holds from offset on.
        size_t got = 0;
        while (got < m_window.size()) {
            const ssize_t n = ::pread(m_file.descriptor(), m_window.data() + got, m_window.size() - got,
                                      off_t(offset + got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += size_t(n);
        }
        m_windowStart = offset;
        // Near the end of the file the window is shorter than its buffer; only the bytes actually
        // read count as held.
        m_windowLength = got;
        if (count > got)
            return false;
    }
    std::memcpy(bytes, m_window.data() + (offset - m_windowStart), count);
    return true;
}

size_t RecordStream::copyTo(int outFd, uint64_t offset, size_t count)
{
    if (!m_file.isOpen() || outFd < 0)
        return 0;
    size_t done = 0;
    loff_t from = loff_t(offset);
    while (done < count) {
        // The kernel advances the source position in from, while the null argument makes it write
        // at outFd's own position and advance that.
        const ssize_t n = ::copy_file_range(m_file.descriptor(), &from, outFd, nullptr, count - done, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += size_t(n);
    }
    if (done == count)
        return done;
    // A file system or kernel that copies nothing between these files: through the buffer.
    unsigned char *b = buffer();
    // Continues after whatever the kernel already copied, as outFd's position has moved by the
    // same amount.
    while (done < count) {
        const size_t n = std::min(kChunk, count - done);
        if (!readAt(offset + done, b, n))
            break;
        size_t written = 0;
        while (written < n) {
            const ssize_t w = ::write(outFd, b + written, n - written);
            if (w < 0 && errno == EINTR)
                continue;
            // Counts the part of this chunk that did get out, so the result matches what outFd
            // received.
            if (w <= 0)
                return done + written;
            written += size_t(w);
        }
        done += n;
    }
    return done;
}

// Allocated on first use and kept for later copies.
unsigned char *RecordStream::buffer()
{
    if (m_buffer.empty())
        m_buffer.resize(kChunk);
    return m_buffer.data();
}
