#pragma once

#include <QObject>
#include <QPointer>

class PictureHold;
class QTimer;
class QWidget;

// Keeps what a web view showed on the screen while it loads a page anew, so that no blank or
// half-built frame reaches the screen: hold() as the load starts, showAgain() once the page is
// drawn. A page that is never drawn shows as it is after a bound; a view resized or moved
// meanwhile shows as it is at once. Nothing is written anywhere for it.
class PageLoadHold final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(PageLoadHold)

public:
    // The picture is laid over view, in view's parent; the hold lives with parent.
    PageLoadHold(QWidget *view, QObject *parent);
    ~PageLoadHold() override;

    // Takes the view's picture as it is on the screen now (also while already held) and keeps
    // it there; the view draws nothing meanwhile.
    void hold();
    void showAgain();
    // The view was emptied: it shows so once the event loop turns, unless a load holds it first.
    void showAgainUnlessHeldAgain();
    // Whether the screen still shows the picture taken, not the view.
    bool isHeld() const;

private:
    QPointer<QWidget> m_view;
    QPointer<PictureHold> m_picture;
    QTimer *m_limit;
    bool m_emptiedOnly = false;
};
