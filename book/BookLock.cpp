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

BookLock::BookLock(const QString &bookDirectory)
    : m_path(QDir(bookDirectory).absoluteFilePath(kFileName))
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
        return Result::Taken;
    const QByteArray path = QFile::encodeName(m_path);
    // A holder that removes the file between our open and our flock leaves us locking a file
    // nobody else can find: the lock counts only when the path still names the locked file.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) {
            logger()->warn(QStringLiteral("The book folder cannot take the open-book mark %1: %2")
                               .arg(m_path, QString::fromLocal8Bit(strerror(errno))));
            return Result::Unavailable;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            readHolder(fd);
            ::close(fd);
            if (error == EWOULDBLOCK)
                return Result::HeldElsewhere;
            logger()->warn(QStringLiteral("The open-book mark %1 cannot be locked: %2")
                               .arg(m_path, QString::fromLocal8Bit(strerror(error))));
            return Result::Unavailable;
        }
        struct stat opened;
        struct stat named;
        if (::fstat(fd, &opened) != 0 || ::stat(path.constData(), &named) != 0 || opened.st_ino != named.st_ino
            || opened.st_dev != named.st_dev) {
            ::close(fd);
            continue;
        }
        // A mark with a holder in it whose lock we got: that editor ended without removing it.
        m_stale = readHolder(fd);
        if (m_stale)
            logger()->warn(QStringLiteral("Took over the open-book mark of process %1 on %2, which has ended")
                               .arg(m_holderPid)
                               .arg(m_holderHost));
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
    // Removed while still locked, so that no other editor finds a mark without a holder.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
}

} // namespace Vellor
