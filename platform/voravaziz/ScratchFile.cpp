/*
 * Makes a scratch file and holds it locked through one open descriptor. create opens the path,
 * takes the lock, and then checks that the path still leads to the file it locked; if not, it
 * starts over. A descriptor that passes is kept in m_fd until the destructor or a later successful
 * create closes it, which also gives up the lock.
 */
#include "ScratchFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const int kMaxAttempts = 8;

} // namespace

ScratchFile::~ScratchFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ScratchFile::create(const std::filesystem::path &path, std::string &error)
{
    // A cleaner may remove the name between the open and the lock: the lock counts only on the
    // file that still has the name.
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        // O_TRUNC is left out on purpose of order: emptying must wait for the lock, or this open
        // would wipe a file another process is writing. O_NOFOLLOW refuses a symbolic link as the
        // last part of the path, and O_CLOEXEC keeps a started program from inheriting the
        // descriptor and with it the lock.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
        if (fd < 0) {
            error = "the scratch file " + path.string() + " could not be made: " + std::strerror(errno);
            return false;
        }
        struct stat held{};
        struct stat named{};
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            error = "the scratch file " + path.string() + " is in use by another process";
            return false;
        }
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            error = "the scratch file " + path.string() + " is not a regular file";
            return false;
        }
        if (::lstat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
            if (held.st_size != 0 && ::ftruncate(fd, 0) != 0) {
                ::close(fd);
                error = "the scratch file " + path.string() + " could not be emptied: " + std::strerror(errno);
                return false;
            }
            // The old descriptor goes last, so a failed create leaves the earlier file held.
            if (m_fd >= 0)
                ::close(m_fd);
            m_fd = fd;
            return true;
        }
        ::close(fd);
    }
    error = "the scratch file " + path.string() + " kept being removed";
    return false;
}
