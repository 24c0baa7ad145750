#include "BookFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

BookFile::~BookFile()
{
    close();
}

void BookFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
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

bool BookFile::open(const std::string &path, const std::string &name, uint64_t bound, Links links)
{
    close();
    m_name = name;
    m_bound = bound;
    m_read = 0;
    m_status = {};
    m_error.clear();
    // Judged by the name first, so that a device at it is not even opened; the descriptor's
    // status below is what counts.
    struct stat named{};
    const int looked = links == Links::Follow ? ::stat(path.c_str(), &named) : ::lstat(path.c_str(), &named);
    if (looked != 0 && errno == ENOENT)
        return refuse(Outcome::Missing, "is missing");
    if (looked == 0 && !S_ISREG(named.st_mode))
        return refuse(Outcome::NotAFile, "is not a regular file");
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (links == Links::Refuse ? O_NOFOLLOW : 0);
    m_fd = ::open(path.c_str(), flags);
    if (m_fd < 0) {
        const int code = errno;
        if (code == ENOENT)
            return refuse(Outcome::Missing, "is missing");
        if (code == ELOOP && links == Links::Refuse)
            return refuse(Outcome::NotAFile, "is not a regular file");
        return refuse(Outcome::Unreadable, std::string("could not be read: ") + std::strerror(code));
    }
    if (::fstat(m_fd, &m_status) != 0) {
        const int code = errno;
        m_status = {};
        return refuse(Outcome::Unreadable, std::string("could not be read: ") + std::strerror(code));
    }
    if (!S_ISREG(m_status.st_mode))
        return refuse(Outcome::NotAFile, "is not a regular file");
    if (m_status.st_size < 0 || uint64_t(m_status.st_size) > bound)
        return refuse(Outcome::TooLarge, tooLarge(uint64_t(m_status.st_size)));
    m_outcome = Outcome::Open;
    return true;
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
