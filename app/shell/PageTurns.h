#pragma once
// How the tabs follow the page list when the author moves through it (keys, clicks): the list
// draws its new row before any page work starts, and while rows pass faster than pages load,
// the page being loaded is given up and only the row where the author stops is loaded. A
// selection made by the program (a command, a refill) is followed at once, as callers expect.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QAbstractItemView;

class PageTurns final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(PageTurns)

public:
    struct Hooks
    {
        // Shows the page the list has selected; abandoned: the page shown was given up while
        // loading, and is loaded again when it is the one selected.
        std::function<void(bool abandoned)> follow;
        // Whether the page shown is still loading.
        std::function<bool()> loading;
        // Stops loading the page shown (the author has passed it).
        std::function<void()> abandon;
    };

    PageTurns(QAbstractItemView *list, Hooks hooks, QObject *parent = nullptr);

    // The list's selection changed. True when the author's move is taken here and followed
    // soon; false when the caller follows it at once.
    bool take();
    // Whether a page waits to be followed.
    bool isPending() const { return m_timer.isActive(); }
    // Nothing waits any more (the book closes).
    void cancel() { m_timer.stop(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followNow();

    QPointer<QAbstractItemView> m_list;
    Hooks m_hooks;
    QTimer m_timer;
    QElapsedTimer m_sinceLastMove;
    // An input event of the list is being handled.
    bool m_byInput = false;
    // The page shown was given up since the last follow.
    bool m_abandoned = false;
};
