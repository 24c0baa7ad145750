/*
 * Turns a file-open event from the desktop into an open in the main window, and wraps event
 * delivery so that a standard exception is logged instead of leaving the event loop.
 */
#include "LXApplication.h"

#include "BookController.h"
#include "MainWindow.h"

#include <QDebug>
#include <QFileOpenEvent>

#include <exception>

LXApplication::LXApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

LXApplication::~LXApplication() = default;

bool LXApplication::event(QEvent *e)
{
    if (e->type() == QEvent::FileOpen) {
        MainWindow *window = MainWindow::instance();
        // Null only once the window was destroyed at shutdown: until then instance() creates it.
        if (!window)
            return QApplication::event(e);
        window->showMaximized();
        window->bookController()->openBookAction(static_cast<QFileOpenEvent *>(e)->file());
    }
    return QApplication::event(e);
}

bool LXApplication::notify(QObject *receiver, QEvent *e)
{
    try {
        return QApplication::notify(receiver, e);
    } catch (const std::exception &error) {
        qCritical() << "Exception thrown:" << error.what();
        return false;
    }
}
