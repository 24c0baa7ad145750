/*
 * Collects screen grabs of a widget whenever something painted in its window overlaps it. An
 * application-wide event filter notices the paint and queues one grab, and m_pending merges the
 * paints that arrive before it runs.
 */
#include "ScreenWatch.h"

#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

ScreenWatch::ScreenWatch(QWidget *widget)
    : m_widget(widget)
{
    qApp->installEventFilter(this);
}

ScreenWatch::~ScreenWatch()
{
    qApp->removeEventFilter(this);
}

bool ScreenWatch::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    // The window is compared before onWindow() is called, because mapTo() needs an ancestor of the
    // widget.
    if (event->type() != QEvent::Paint || m_pending || !widget || widget->window() != m_widget->window()
        || !onWindow(widget).intersects(onWindow(m_widget)))
        return false;
    // Taken once the update has reached the screen.
    m_pending = true;
    QMetaObject::invokeMethod(this, [this] {
        m_pending = false;
        pictures << now(m_widget);
    }, Qt::QueuedConnection);
    return false;
}

QImage ScreenWatch::now(QWidget *widget)
{
    QWidget *window = widget->window();
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    // Grabs from the screen rather than rendering the widget, so whatever covers it is in the
    // picture too.
    return window->screen()->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height()).toImage();
}

QRect ScreenWatch::onWindow(QWidget *widget) const
{
    return QRect(widget->mapTo(m_widget->window(), QPoint(0, 0)), widget->size());
}
