#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

// Keeps what a widget shows on the screen in place while the widget changes underneath: an
// opaque sibling laid over it, drawing the widget's pixels as they were last put on the screen
// (taken from the window's backing store, no repaint). Whatever the widget paints meanwhile
// stays hidden; release() shows the widget as it is now, in the same screen update.
class PictureHold final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(PictureHold)

public:
    // The hold lives beside target, in its parent.
    explicit PictureHold(QWidget *target);

    // Takes the target's picture and lays it over the target; taken again when already held.
    void hold();
    void release();
    bool isHeld() const { return isVisible(); }

signals:
    // The hold was given up on its own: the target moved or changed its size.
    void released();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The target's pixels in the window's backing store; false when there are none to copy.
    bool takePicture();

    QPointer<QWidget> m_target;
    // Reused from one hold to the next: filling fresh memory is slow.
    QImage m_picture;
};
