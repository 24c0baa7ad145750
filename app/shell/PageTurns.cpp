#include "PageTurns.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>

#include <utility>

namespace {

// While moves come faster than pages load, or close one after another, a page is loaded only
// after a pause this much longer than the last gap between moves (a held key repeats every few
// tens of milliseconds, keys pressed one by one come a tenth of a second or more apart), within
// bounds.
const int kPauseFactorPercent = 115;
const int kCloseMovesMs = 250;
const int kShortestPauseMs = 40;
const int kLongestPauseMs = 250;

} // namespace

PageTurns::PageTurns(QAbstractItemView *list, Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_hooks(std::move(hooks))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &PageTurns::followNow);
    if (m_list) {
        m_list->installEventFilter(this);
        m_list->viewport()->installEventFilter(this);
    }
}

bool PageTurns::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The selection the event makes is the author's; the flag drops once it is handled.
        if (!m_byInput) {
            m_byInput = true;
            QMetaObject::invokeMethod(this, [this] { m_byInput = false; }, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool PageTurns::take()
{
    if (!m_byInput || !m_list) {
        // Followed at once by the caller: nothing older may follow after it.
        if (m_timer.isActive())
            followNow();
        m_timer.stop();
        return false;
    }
    const qint64 gap = m_sinceLastMove.isValid() ? m_sinceLastMove.restart() : -1;
    if (!m_sinceLastMove.isValid())
        m_sinceLastMove.start();
    const bool busy = m_timer.isActive() || (m_hooks.loading && m_hooks.loading())
                      || (gap >= 0 && gap < kCloseMovesMs);
    if (!busy) {
        m_timer.start(0);
        return true;
    }
    // The author is moving on: a page still loading is given up, and the next one waits until
    // the moves pause.
    if (m_hooks.abandon)
        m_hooks.abandon();
    m_abandoned = true;
    const qint64 pause = gap < 0 ? kLongestPauseMs : gap * kPauseFactorPercent / 100;
    m_timer.start(int(qBound<qint64>(kShortestPauseMs, pause, kLongestPauseMs)));
    return true;
}

void PageTurns::followNow()
{
    // The list's new row reaches the screen before the page work begins.
    if (m_list)
        QCoreApplication::sendPostedEvents(m_list->window(), QEvent::UpdateRequest);
    const bool abandoned = std::exchange(m_abandoned, false);
    if (m_hooks.follow)
        m_hooks.follow(abandoned);
}
