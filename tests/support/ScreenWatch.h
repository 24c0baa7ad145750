#pragma once
// What a widget shows on the screen through a stretch of a test: its picture as it reached the
// screen after every screen update of its window that touched it.

#include <QImage>
#include <QList>
#include <QObject>

class QWidget;

class ScreenWatch : public QObject
{
public:
    // Watches from now on, until destroyed.
    explicit ScreenWatch(QWidget *widget);
    ~ScreenWatch() override;

    QList<QImage> pictures;

    // The widget's picture as the screen shows it now, which a fresh render need not match
    // until the window's pending update has been drawn.
    static QImage now(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRect onWindow(QWidget *widget) const;

    QWidget *m_widget;
    bool m_pending = false;
};
