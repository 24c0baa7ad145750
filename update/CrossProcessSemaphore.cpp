/*
 * Takes two locks in a fixed order, first the mutex between threads, then the file lock between
 * processes, and gives them back in reverse.
 */
#include "CrossProcessSemaphore.h"

#include "UpdateUtils.h"

#include "platform/Logger.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Vellor {
namespace Update {

namespace {

const mode_t kLockFileMode = 0600;

PX_LOGGER("UpdateSynchronizer")

} // namespace

CrossProcessSemaphore::CrossProcessSemaphore(const QString &key)
    : m_key(key + QLatin1Char('-') + QString::number(getuid()))
{
}

CrossProcessSemaphore::~CrossProcessSemaphore()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CrossProcessSemaphore::acquire()
{
    const QString folder = UpdateUtils::privateDownloadFolder();
    if (folder.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + m_key + QStringLiteral(".lock"));

    m_threads.lock();
    // A symbolic link is refused, and a started program does not inherit the descriptor, which
    // would keep the lock alive.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kLockFileMode);
    if (fd < 0) {
        logger()->error(QStringLiteral("Couldn't open lock %1: %2").arg(m_key, QString::fromLocal8Bit(std::strerror(errno))));
        // Unlocked here because release() does nothing while no descriptor is stored.
        m_threads.unlock();
        return false;
    }
    int result;
    // A signal can interrupt the wait; that is no failure.
    do {
        result = ::flock(fd, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        logger()->error(QStringLiteral("Couldn't take lock %1: %2").arg(m_key, QString::fromLocal8Bit(std::strerror(errno))));
        ::close(fd);
        m_threads.unlock();
        return false;
    }
    m_fd = fd;
    return true;
}

void CrossProcessSemaphore::release()
{
    if (m_fd < 0)
        return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    // Reset before the mutex is unlocked, or it could overwrite the next holder's descriptor.
    m_fd = -1;
    m_threads.unlock();
}

} // namespace Update
} // namespace Vellor
