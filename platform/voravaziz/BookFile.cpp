/*
 * Opens one file at a time for reading and refuses what is not a regular file within the caller's
 * byte bound. Both ways of opening reset the state, look at the name first, then pass the
 * descriptor to judge(), whose fstat decides. The descriptor is held only while the file is
 * accepted: each refusal goes through refuse(), which closes it and records outcome and message.
 * Reading needs a successful open first and shares one running byte count, so readAll() continues
 * where read() stopped.
 */
#include "BookFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Never waits for a writer (a pipe) or a line (a device), never becomes a terminal's.
const int kFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

} // namespace

BookFile::~BookFile()
{
    close();
}

void BookFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // Reset so that a later close(), from a refusal, a new open or the destructor, does not close
    // a number the system has since given to another file.
    m_fd = -1;
}

bool BookFile::refuse(Outcome outcome, const std::string &why)
{
    close();
    m_outcome = outcome;
    m_error = m_name + " " + why;
    return false;
}

std::string BookFile::tooLarge(uint64_t size) const
{
    return "holds " + std::to_string(size) + " bytes, more than the " + std::to_string(m_bound)
        + " bytes it may hold";
}

void BookFile::start(const std::string &name, uint64_t bound)
{
    close();
    m_name = name;
    m_bound = bound;
    m_read = 0;
    m_status = {};
    m_error.clear();
}

bool BookFile::judge(int fd)
{
    if (fd < 0) {
        const int code = errno;
        if (code == ENOENT)
            return refuse(Outcome::Missing, "is missing");
        if (code == ELOOP || code == EXDEV)
            return refuse(Outcome::NotAFile, "is reached through a symbolic link");
        return refuse(Outcome::Unreadable, std::string("could not be read: ") + std::strerror(code));
    }
    // Stored before the checks, so that refuse() closes it when one of them fails.
    m_fd = fd;
    if (::fstat(m_fd, &m_status) != 0) {
        const int code = errno;
        m_status = {};
        return refuse(Outcome::Unreadable, std::string("could not be read: ") + std::strerror(code));
    }
    if (!S_ISREG(m_status.st_mode))
        return refuse(Outcome::NotAFile, "is not a regular file");
    if (m_status.st_size < 0 || uint64_t(m_status.st_size) > m_bound)
        return refuse(Outcome::TooLarge, tooLarge(uint64_t(m_status.st_size)));
    m_outcome = Outcome::Open;
    return true;
}

bool BookFile::open(const std::string &path, const std::string &name, uint64_t bound)
{
    start(name, bound);
    // Judged by the name first, so that a device there is not even opened; what counts is the
    // status of the descriptor.
    struct stat named{};
    const int looked = ::stat(path.c_str(), &named);
    // Other failures, such as a folder without search permission, go on to the open, whose errno
    // supplies the message.
    if (looked != 0 && errno == ENOENT)
        return refuse(Outcome::Missing, "is missing");
    if (looked == 0 && !S_ISREG(named.st_mode))
        return refuse(Outcome::NotAFile, "is not a regular file");
    return judge(::open(path.c_str(), kFlags));
}

bool BookFile::openInside(const std::string &folder, const std::string &relative, uint64_t bound)
{
    start(relative, bound);
    const std::string path = folder + "/" + relative;
    struct stat named{};
    // lstat, not stat: a link at the name shows as a link and is refused even when it leads to a
    // regular file.
    const int looked = ::lstat(path.c_str(), &named);
    if (looked != 0 && errno == ENOENT)
        return refuse(Outcome::Missing, "is missing");
    if (looked == 0 && !S_ISREG(named.st_mode))
        return refuse(Outcome::NotAFile, "is not a regular file");
#ifdef SYS_openat2
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return judge(-1);
    open_how how{};
    how.flags = kFlags | O_NOFOLLOW;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    const int fd = int(::syscall(SYS_openat2, dir, relative.c_str(), &how, sizeof how));
    // Kept because closing dir may overwrite errno, which judge() reads.
    const int code = errno;
    ::close(dir);
    // Only ENOSYS, a kernel without openat2, goes on to the plain open below.
    if (fd >= 0 || code != ENOSYS) {
        errno = code;
        return judge(fd);
    }
#endif
    return judge(::open(path.c_str(), kFlags | O_NOFOLLOW));
}

long long BookFile::read(char *buffer, size_t count)
{
    if (m_fd < 0)
        return -1;
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer, count);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int code = errno;
            refuse(Outcome::Unreadable, std::string("could not be read: ") + std::strerror(code));
            return -1;
        }
        m_read += uint64_t(got);
        // Counted over all calls, for a file that grew after fstat: with a bound of 100, reads of
        // 64 and 40 bytes make 104, and the second returns -1.
        if (m_read > m_bound) {
            refuse(Outcome::TooLarge, tooLarge(m_read));
            return -1;
        }
        return got;
    }
}

bool BookFile::readAll(std::string &bytes)
{
    bytes.clear();
    // Only a reservation: the loop runs until read() gives 0, whatever size fstat named.
    bytes.reserve(size_t(std::min<uint64_t>(uint64_t(m_status.st_size), m_bound)));
    char buffer[1 << 16];
    for (;;) {
        const long long got = read(buffer, sizeof buffer);
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        bytes.append(buffer, size_t(got));
    }
}
