#include "PageTurnWindow.h"

#include "tests/support/TintedComic.h"

#include "app/docks/BookManagerDock.h"
#include "app/docks/FileBrowserTree.h"
#include "app/shell/BookController.h"
#include "app/shell/MainWindow.h"
#include "app/tabs/DesignViewTab.h"
#include "app/tabs/TabManager.h"
#include "book/FixedLayoutBook.h"
#include "web/PluginWidget.h"
#include "web/designviews/ComicDesignView.h"
#include "web/docks/PanelManagerDock.h"
#include "web/docks/PanelManagerTree.h"

#include <QDockWidget>
#include <QWebView>
#include <QtTest>

MainWindow *PageTurnWindow::window()
{
    return MainWindow::instance();
}

FileBrowserTree *PageTurnWindow::list() const
{
    return window()->bookManager()->tree();
}

ComicDesignView *PageTurnWindow::view() const
{
    auto *tab = static_cast<DesignViewTab *>(window()->tabManager()->tab(TabManager::DesignTabIndex));
    return qobject_cast<ComicDesignView *>(tab->designView());
}

Vellor::Page *PageTurnWindow::page(int index) const
{
    return window()->book()->page(index);
}

int PageTurnWindow::indexOf(Vellor::Page *page) const
{
    return window()->book()->indexOfPage(page);
}

void PageTurnWindow::pressDown()
{
    QTest::keyClick(list(), Qt::Key_Down);
}

PanelManagerTree *PageTurnWindow::panels() const
{
    for (PluginWidget *plugin : view()->plugins()) {
        if (auto *dock = dynamic_cast<PanelManagerDock *>(plugin))
            return dock->panelTree();
    }
    return nullptr;
}

bool PageTurnWindow::complete(Vellor::Page *page) const
{
    PanelManagerTree *tree = panels();
    return view()->currentPage() == page && view()->isReady() && view()->webView()->updatesEnabled() && tree
           && tree->topLevelItemCount() == TintedComic::kPanels && tree->thumbnailsCurrent() && tree->updatesEnabled();
}

void PageTurnWindow::showPanelManager()
{
    for (QWidget *up = panels(); up; up = up->parentWidget()) {
        if (auto *dock = qobject_cast<QDockWidget *>(up)) {
            dock->show();
            dock->raise();
            return;
        }
    }
}

void PageTurnWindow::pressFast(int keys, Qt::Key key)
{
    QTest::keyClick(list(), key);
    if (keys == 1)
        return;
    auto second = std::make_shared<bool>(false);
    // Queued from the load's start: it comes before the page has loaded.
    const QMetaObject::Connection started = connect(view()->webView(), &QWebView::loadStarted, this, [=] {
        QMetaObject::invokeMethod(this, [=] {
            if (*second)
                return;
            *second = true;
            QVERIFY(!view()->isReady());
            QTest::keyClick(list(), key);
        }, Qt::QueuedConnection);
    });
    QTRY_VERIFY_WITH_TIMEOUT(*second, TintedComic::kTimeoutMs);
    disconnect(started);
    for (int k = 2; k < keys; ++k)
        QTest::keyClick(list(), key);
}

void PageTurnWindow::showWindow()
{
    qputenv("HOME", QFile::encodeName(m_home.path()));
    window()->resize(1400, 900);
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void PageTurnWindow::openBook()
{
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_bookFolder = m_dir->filePath(QStringLiteral("book"));
    m_opf = TintedComic::writeBook(m_bookFolder);
    QVERIFY(!m_opf.isEmpty());
    window()->bookController()->openBookAction(m_opf);
    QVERIFY(window()->book());
    window()->setWindowState(Qt::WindowNoState);
    window()->resize(1400, 900);
    showPanelManager();
    QTRY_VERIFY_WITH_TIMEOUT(complete(list()->selectedPage()), TintedComic::kTimeoutMs);
    QCOMPARE(list()->selectedPage(), page(0));
    list()->setFocus();
}

void PageTurnWindow::closeBook()
{
    if (window()->book())
        window()->bookController()->closeBook(BookController::DiscardChanges);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
