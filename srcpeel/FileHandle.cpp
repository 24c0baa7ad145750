/*
 * Opens files through POSIX descriptors and moves whole buffers through them. openFile turns a
 * flags word into open(2) flags and fills the handle last, after the checks have passed, so a
 * failed open leaves the handle closed. Reads and writes then share one loop that hides short
 * transfers and interruptions. On a closed handle the operations return 0, -1 or false without a
 * system call, and close() does nothing.
 */
#include "FileHandle.h"

#include "PathUtils.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileHandle::~FileHandle()
{
    close();
}

bool openFile(uint32_t attributes, uint32_t flags, FileHandle &handle, const String &path)
{
    // The handle's old file is closed first, so it is gone even when the new open is refused.
    handle.close();
    if (isReservedDeviceName(path))
        return false;
    int oflags = O_CLOEXEC;
    switch (flags & OpenAccessMask) {
    case OpenReadWrite: oflags |= O_RDWR; break;
    case OpenWrite: oflags |= O_WRONLY; break;
    default: oflags |= O_RDONLY; break;
    }
    switch (flags & OpenDispositionMask) {
    case OpenCreateNew: oflags |= O_CREAT | O_EXCL; break;
    case OpenExisting: break;
    case OpenAlways: oflags |= O_CREAT; break;
    case OpenTruncateExisting: oflags |= O_TRUNC; break;
    case OpenCreateAlways: oflags |= O_CREAT | O_TRUNC; break;
    // Dispositions 0, 0x18 and 0x1C end here. OpenCreateAlways (0x14) has the bits of
    // OpenCreateNew and OpenTruncateExisting, which is why the masked value is compared whole.
    default: return false;
    }
    // POSIX leaves O_TRUNC without write access undefined, so it is refused.
    if ((oflags & O_TRUNC) && !(flags & OpenWrite))
        return false;
    const std::string systemPath = path.toSystem();
    if (systemPath.empty())
        return false;
    const mode_t mode = (attributes & AttributeReadOnly) ? 0444 : 0666;
    int fd;
    do {
        fd = ::open(systemPath.c_str(), oflags, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    // open(2) accepts a folder for reading, so folders have to be sorted out here.
    struct stat st;
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return false;
    }
    handle.m_fd = fd;
    handle.m_deleteOnClose = (flags & OpenDeleteOnClose) != 0;
    handle.m_path = path;
    handle.m_systemPath = systemPath;
    return true;
}

namespace {

// Calls step(done) until count bytes have moved, the end is reached or an error other
// than an interruption comes back; the kernel may move fewer bytes than asked.
template <typename Step>
size_t transferAll(size_t count, Step step)
{
    size_t done = 0;
    while (done < count) {
        const ssize_t n = step(done);
        // An interrupted call moved nothing: the same step is tried again with done unchanged.
        if (n < 0 && errno == EINTR)
            continue;
        // 0 means the end of the file; the caller sees it as a count shorter than asked.
        if (n <= 0)
            break;
        done += size_t(n);
    }
    return done;
}

} // namespace

size_t FileHandle::write(const void *bytes, size_t count)
{
    if (m_fd < 0)
        return 0;
    const char *p = static_cast<const char *>(bytes);
    return transferAll(count, [&](size_t done) { return ::write(m_fd, p + done, count - done); });
}

size_t FileHandle::read(void *bytes, size_t count)
{
    if (m_fd < 0)
        return 0;
    char *p = static_cast<char *>(bytes);
    return transferAll(count, [&](size_t done) { return ::read(m_fd, p + done, count - done); });
}

int64_t FileHandle::size() const
{
    struct stat st;
    if (m_fd < 0 || fstat(m_fd, &st) != 0)
        return -1;
    return int64_t(st.st_size);
}

uint64_t FileHandle::volumeId() const
{
    struct stat st;
    if (m_fd < 0 || fstat(m_fd, &st) != 0)
        return 0;
    return uint64_t(st.st_dev);
}

bool FileHandle::seek(uint64_t offset)
{
    // A larger offset would turn negative as off_t.
    if (m_fd < 0 || offset > uint64_t(INT64_MAX))
        return false;
    return lseek(m_fd, off_t(offset), SEEK_SET) == off_t(offset);
}

bool FileHandle::setLength(uint64_t length)
{
    if (m_fd < 0 || length > uint64_t(INT64_MAX))
        return false;
    const off_t here = lseek(m_fd, 0, SEEK_CUR);
    if (here < 0)
        return false;
    int r;
    do {
        r = ftruncate(m_fd, off_t(length));
    } while (r != 0 && errno == EINTR);
    lseek(m_fd, here, SEEK_SET);
    return r == 0;
}

bool FileHandle::flush()
{
    if (m_fd < 0)
        return false;
    return fsync(m_fd) == 0;
}

void FileHandle::close()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    // Marks the handle closed, so a second close(), such as the destructor's, does nothing.
    m_fd = -1;
    if (m_deleteOnClose)
        ::unlink(m_systemPath.c_str());
    m_deleteOnClose = false;
    m_path = String();
    m_systemPath.clear();
}
