/*
 * Decides which running copy may download, by keeping a progress mark and its start time in the
 * shared settings. tryStart() tests and sets the mark within one hold of the named lock, so two
 * copies cannot both find it free. The copy that got true calls finish() when its download ends;
 * if it dies first, the mark expires by age.
 */
#include "UpdateSynchronizer.h"

#include <QSettings>

namespace Vellor {
namespace Update {

namespace {

const QString kSemaphoreKey = QStringLiteral("EXEPWB_OMPJJG_QB6_GDMNJACE");
const QString kProgressKey = QStringLiteral("update/progress");
const QString kStartedKey = QStringLiteral("update/started");
// One second more than a day: a mark exactly a day old is still held.
const qint64 kAbandonedAfterSeconds = 86401;

} // namespace

UpdateSynchronizer *UpdateSynchronizer::instance()
{
    // Created on first use and never deleted, so it stays usable while the program shuts down.
    static UpdateSynchronizer *synchronizer = new UpdateSynchronizer;
    return synchronizer;
}

UpdateSynchronizer::UpdateSynchronizer()
    : semaphore(kSemaphoreKey)
{
}

QString UpdateSynchronizer::lockKey()
{
    return kSemaphoreKey;
}

void UpdateSynchronizer::setClock(const Clock &clock)
{
    m_clock = clock;
}

QDateTime UpdateSynchronizer::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
}

bool UpdateSynchronizer::tryStart()
{
    // Without the lock the mark is neither read nor changed, and the caller is told not to start.
    if (!semaphore.acquire())
        return false;
    bool result = false;
    const QDateTime current = now();
    if (!inProgress()) {
        result = true;
    } else {
        // A mark without a readable start time could never expire: count it as abandoned.
        const QDateTime started = startedAt();
        // The absolute value also frees a mark from the future: if the clock was set back two
        // days, the difference is -172800 seconds, and 172800 exceeds the limit.
        result = !started.isValid() || qAbs(started.secsTo(current)) >= kAbandonedAfterSeconds;
    }
    if (result) {
        setInProgress(true);
        setStartedAt(current);
    }
    semaphore.release();
    return result;
}

void UpdateSynchronizer::finish()
{
    const bool acquired = semaphore.acquire();
    // The mark is cleared even when the lock could not be had, since a mark left behind would keep
    // other copies waiting until it expires.
    setInProgress(false);
    if (acquired)
        semaphore.release();
}

bool UpdateSynchronizer::inProgress()
{
    QSettings settings;
    return settings.value(kProgressKey, false).toBool();
}

void UpdateSynchronizer::setInProgress(bool progress)
{
    QSettings settings;
    settings.setValue(kProgressKey, progress);
    settings.sync();
}

QDateTime UpdateSynchronizer::startedAt()
{
    QSettings settings;
    return settings.value(kStartedKey).toDateTime();
}

void UpdateSynchronizer::setStartedAt(const QDateTime &time)
{
    QSettings settings;
    // Stored in UTC, so that a change of time zone or daylight saving does not alter the age of
    // the mark.
    settings.setValue(kStartedKey, time.toUTC());
    settings.sync();
}

} // namespace Update
} // namespace Vellor
