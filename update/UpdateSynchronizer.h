#pragma once

#include "CrossProcessSemaphore.h"

#include <QDateTime>
#include <QObject>

#include <functional>

namespace Vellor {
namespace Update {

// Lets one running copy of the program download at a time: a mark in the shared settings
// ("update/progress" with its start time), read and changed only under a named lock. A mark
// older than a day counts as abandoned.
class UpdateSynchronizer : public QObject
{
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    static UpdateSynchronizer *instance();

    bool tryStart();
    void finish();

    // The current time in UTC; tests move it.
    void setClock(const Clock &clock);

    // The name of the lock that guards the mark.
    static QString lockKey();

private:
    UpdateSynchronizer();

    bool inProgress();
    void setInProgress(bool progress);
    QDateTime startedAt();
    void setStartedAt(const QDateTime &time);
    QDateTime now() const;

    CrossProcessSemaphore semaphore;
    Clock m_clock;
};

} // namespace Update
} // namespace Vellor
