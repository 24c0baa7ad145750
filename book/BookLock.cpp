#include "BookLock.h"

#include "platform/Logger.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vellor {

PX_LOGGER("FixedLayoutBook.BookLock")

// Hidden: no build packs hidden files, and the file browser does not list them.
const QString BookLock::kFileName = QStringLiteral(".px2-book.lock");

namespace {

// Readable by all: another user who shares the folder must find the mark to be kept out.
constexpr mode_t kMarkMode = 0644;

// A file of its own: truncating one with a second name would empty that other file too.
bool isPlainFile(const struct stat &st)
{
    return S_ISREG(st.st_mode) && st.st_nlink == 1;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(strerror(error));
}

} // namespace

BookLock::BookLock(const QString &bookDirectory)
    : m_bookDirectory(QDir(bookDirectory).absolutePath())
    , m_path(QDir(bookDirectory).absoluteFilePath(kFileName))
{
}

BookLock::~BookLock()
{
    unlock();
}

bool BookLock::readHolder(int fd)
{
    QByteArray text(256, '\0');
    const ssize_t n = ::pread(fd, text.data(), size_t(text.size()), 0);
    if (n <= 0)
        return false;
    text.truncate(int(n));
    const QList<QByteArray> lines = text.split('\n');
    m_holderPid = lines.value(0).trimmed().toLongLong();
    m_holderHost = QString::fromUtf8(lines.value(1).trimmed());
    return m_holderPid > 0;
}

BookLock::Result BookLock::tryLock()
{
    if (m_fd >= 0)
        return m_result = Result::Taken;
    m_stale = false;
    m_holderPid = 0;
    m_holderHost.clear();
    return m_result = take();
}

BookLock::Result BookLock::take()
{
    const QByteArray path = QFile::encodeName(m_path);
    // A holder that removes the file between our open and our flock leaves us locking a file
    // nobody else can find: the lock counts only when the path still names the locked file.
    for (int attempt = 0; attempt < 5; ++attempt) {
        struct stat named;
        const bool existed = ::lstat(path.constData(), &named) == 0;
        if (existed && !isPlainFile(named)) {
            logger()->warn(QStringLiteral("%1 is not an open-book mark (a link, a folder or a special file); it is "
                                          "left alone and the book is not marked")
                               .arg(m_path));
            return Result::NotAMark;
        }
        // O_NOFOLLOW and O_NONBLOCK: a link or a fifo put there since is neither followed nor waited on.
        const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        int fd = ::open(path.constData(), O_RDWR | O_CREAT | flags, kMarkMode);
        bool writable = fd >= 0;
        // Another user's mark: a read-only descriptor takes the flock all the same.
        if (fd < 0 && errno == EACCES && existed)
            fd = ::open(path.constData(), O_RDONLY | flags);
        if (fd < 0) {
            const int error = errno;
            if (error == ENOENT && existed)
                continue;
            if (error == ELOOP) {
                logger()->warn(QStringLiteral("%1 became a link; it is left alone and the book is not marked").arg(m_path));
                return Result::NotAMark;
            }
            if (error == EACCES && existed) {
                logger()->warn(QStringLiteral("The open-book mark %1 cannot be read by this user; the book is not "
                                              "opened")
                                   .arg(m_path));
                return Result::NotAMark;
            }
            logger()->warn(QStringLiteral("The book folder cannot take the open-book mark %1: %2").arg(m_path, errorText(error)));
            return Result::Unavailable;
        }
        struct stat opened;
        if (::fstat(fd, &opened) != 0 || !isPlainFile(opened)) {
            ::close(fd);
            logger()->warn(QStringLiteral("%1 is not an open-book mark; it is left alone and the book is not marked")
                               .arg(m_path));
            return Result::NotAMark;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            readHolder(fd);
            ::close(fd);
            if (error == EWOULDBLOCK)
                return Result::HeldElsewhere;
            logger()->warn(QStringLiteral("The open-book mark %1 cannot be locked: %2").arg(m_path, errorText(error)));
            return Result::Unavailable;
        }
        if (::lstat(path.constData(), &named) != 0 || !sameFile(opened, named)) {
            ::close(fd);
            continue;
        }
        // A mark with a holder in it whose lock we got: that editor ended without removing it.
        if (readHolder(fd)) {
            m_stale = true;
            logger()->warn(QStringLiteral("Took over the open-book mark of process %1 on %2, which has ended")
                               .arg(m_holderPid)
                               .arg(m_holderHost));
        }
        if (!writable) {
            // Removed while locked and made anew, so that the mark names this editor.
            if (::unlink(path.constData()) == 0) {
                ::close(fd);
                continue;
            }
            // A folder that keeps other users' files (the sticky bit): the flock alone keeps others out.
            logger()->warn(QStringLiteral("The open-book mark %1 of another user cannot be replaced: %2; it is held "
                                          "without naming this editor")
                               .arg(m_path, errorText(errno)));
            m_fd = fd;
            return Result::Taken;
        }
        if (opened.st_uid == ::geteuid() && (opened.st_mode & 07777) != kMarkMode)
            ::fchmod(fd, kMarkMode);
        const QByteArray holder = QByteArray::number(qint64(::getpid())) + '\n'
            + QSysInfo::machineHostName().toUtf8() + '\n';
        if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, holder.constData(), size_t(holder.size()), 0) != holder.size())
            logger()->warn(QStringLiteral("The open-book mark %1 could not name this editor").arg(m_path));
        m_fd = fd;
        return Result::Taken;
    }
    logger()->warn(QStringLiteral("The open-book mark %1 kept changing; the book is not marked").arg(m_path));
    return Result::Unavailable;
}

void BookLock::unlock()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, so that no other editor finds a mark without a holder; and
    // only while the name is still our file, never a link or file put in its place.
    const QByteArray path = QFile::encodeName(m_path);
    struct stat opened;
    struct stat named;
    if (::fstat(m_fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && sameFile(opened, named))
        ::unlink(path.constData());
    ::close(m_fd);
    m_fd = -1;
}

} // namespace Vellor
