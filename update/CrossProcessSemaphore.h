#pragma once

#include <QMutex>
#include <QString>

namespace Vellor {
namespace Update {

// A named lock shared by every process of this user and every thread of this process.
//
// It is an flock() on a file in the user's private download folder rather than a System V
// semaphore (QSystemSemaphore): the kernel drops an flock when its holder dies, so a copy of the
// program that crashes while holding it never blocks the others, whereas a semaphore count
// taken by a killed process stays taken, and QSystemSemaphore also removes the semaphore
// when the process that made it exits, under the feet of the others.
class CrossProcessSemaphore
{
public:
    explicit CrossProcessSemaphore(const QString &key);
    ~CrossProcessSemaphore();

    // Blocks until the lock is held; false when it cannot be had at all.
    bool acquire();
    void release();

    QString key() const { return m_key; }

private:
    QString m_key;
    // flock() excludes other open files, not other threads sharing one descriptor.
    QMutex m_threads;
    int m_fd = -1;
};

} // namespace Update
} // namespace Vellor
