#include "ScriptTimeLimit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <atomic>
#include <cstring>

namespace Vellor {
namespace Utils {

namespace {

std::atomic<int> installedMs{0};
std::atomic<int> holdMs{0};

// The engine's deadline timer is an object of this class on a thread of the engine's own; the
// class is the engine's, it has no interface of Qt's to reach it by.
const char *const kEngineTimerClass = "WTF::WorkQueue::WorkItemQt";

bool holdEarlyRing(void **data)
{
    auto *receiver = static_cast<QObject *>(data[0]);
    auto *event = static_cast<QEvent *>(data[1]);
    if (!receiver || !event || event->type() != QEvent::Timer)
        return false;
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return false;
    if (std::strcmp(receiver->metaObject()->className(), kEngineTimerClass) != 0)
        return false;
    // Qt rings a coarse timer up to a twentieth of its interval early, and rounds to the
    // millisecond. This thread only keeps the engine's time: waiting here holds up no one.
    QThread::msleep(static_cast<unsigned long>(holdMs.load()));
    return false;
}

} // namespace

void ScriptTimeLimit::install(int milliseconds)
{
    if (milliseconds <= 0 || installedMs.load() > 0)
        return;
    holdMs = milliseconds / 20 + 2;
    installedMs = milliseconds;
    QInternal::registerCallback(QInternal::EventNotifyCallback, holdEarlyRing);
}

int ScriptTimeLimit::milliseconds()
{
    return installedMs.load();
}

} // namespace Utils
} // namespace Vellor
