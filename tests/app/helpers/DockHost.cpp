#include "DockHost.h"

#include "app/docks/BookManagerDock.h"
#include "app/docks/PageToolbar.h"
#include "app/shell/BookController.h"
#include "book/FixedLayoutBook.h"

#include <QSignalSpy>

DockHost::DockHost(bool pageToolbar)
    : m_controller(std::make_unique<BookController>())
    , m_window(std::make_unique<QMainWindow>())
{
    m_window->resize(900, 900);
    m_dock = new BookManagerDock(m_controller.get(), m_window.get());
    m_window->addDockWidget(Qt::LeftDockWidgetArea, m_dock);
    if (pageToolbar) {
        m_window->addToolBar(m_dock->pageToolbar());
        m_dock->hide();
    }
    QObject::connect(m_controller.get(), &BookController::bookLoaded, m_dock, &BookManagerDock::loadBook);
    QObject::connect(m_controller.get(), &BookController::bookClosed, m_dock, &BookManagerDock::closeBook);
    m_window->show();
}

DockHost::~DockHost()
{
    if (m_controller->book())
        m_controller->closeBook(BookController::DiscardChanges);
    m_window.reset();
    m_controller.reset();
}

bool DockHost::open(const QString &opfPath)
{
    QSignalSpy loaded(m_controller.get(), &BookController::bookLoaded);
    m_controller->openBookAction(opfPath);
    return (loaded.count() == 1 || loaded.wait(20000)) && m_controller->book();
}
