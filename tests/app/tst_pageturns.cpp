// Pages turned in the main window's page list, as an author does it with the keys: the list
// draws its new row before any page work, the screen never shows the view without a page or
// the Panel Manager without thumbnails between two pages, pages passed faster than they load
// are not loaded, and an edit made before fast turns is stored once.

#include "helpers/PageTurnWindow.h"
#include "tests/support/TintedComic.h"

#include "app/docks/FileBrowserTree.h"
#include "app/shell/BookController.h"
#include "app/shell/MainWindow.h"
#include "app/tabs/TabManager.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "web/designviews/ComicDesignView.h"
#include "web/docks/PanelManagerTree.h"

#include <QDir>
#include <QScreen>
#include <QWebFrame>
#include <QWebSettings>
#include <QWebView>
#include <QtTest>

using namespace TintedComic;

namespace {

MainWindow *window()
{
    return MainWindow::instance();
}

// The pictures of the view and of the Panel Manager's list after every screen update of the
// window that touched them, and the pages the view reported ready.
class ScreenWatch : public QObject
{
public:
    ScreenWatch(QWidget *view, QWidget *list)
        : m_view(view), m_list(list)
    {
        qApp->installEventFilter(this);
    }
    ~ScreenWatch() override { qApp->removeEventFilter(this); }

    QList<QImage> views;
    QList<QImage> lists;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() != QEvent::Paint || m_pending || !widget || widget->window() != window())
            return false;
        if (!overlaps(widget, m_view) && !overlaps(widget, m_list))
            return false;
        // Taken once the update has reached the screen.
        m_pending = true;
        QMetaObject::invokeMethod(this, [this] {
            m_pending = false;
            views << shot(m_view);
            lists << shot(m_list);
        }, Qt::QueuedConnection);
        return false;
    }

private:
    static QRect onWindow(QWidget *widget)
    {
        return QRect(widget->mapTo(window(), QPoint(0, 0)), widget->size());
    }
    static bool overlaps(QWidget *painted, QWidget *watched)
    {
        return watched->isVisible() && onWindow(painted).intersects(onWindow(watched));
    }
    static QImage shot(QWidget *widget)
    {
        const QRect r = onWindow(widget);
        return window()->screen()->grabWindow(window()->winId(), r.x(), r.y(), r.width(), r.height()).toImage();
    }

    QWidget *m_view;
    QWidget *m_list;
    bool m_pending = false;
};

// The first time the page list's new row is drawn: whether the view still held the page
// turned from then.
class HighlightWatch : public QObject
{
public:
    HighlightWatch(FileBrowserTree *list, DesignView *view, Vellor::Page *from)
        : m_list(list), m_view(view), m_from(from)
    {
        m_list->viewport()->installEventFilter(this);
    }

    bool drawn = false;
    bool beforePageWork = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !drawn && m_list->selectedPage() != m_from) {
            drawn = true;
            beforePageWork = m_view->currentPage() == m_from && window()->tabManager()->currentPage() == m_from;
        }
        return false;
    }

private:
    FileBrowserTree *m_list;
    DesignView *m_view;
    Vellor::Page *m_from;
};

} // namespace

class TestPageTurns : public PageTurnWindow
{
    Q_OBJECT

private slots:
    void initTestCase() { showWindow(); }
    void init() { openBook(); }
    void cleanup() { closeBook(); }

    void theListDrawsItsNewRowBeforeAnyPageWork();
    void theScreenShowsTheOldPageUntilTheNewOneIsReady_data();
    void theScreenShowsTheOldPageUntilTheNewOneIsReady();
    void pagesPassedFasterThanTheyLoadAreNotLoaded();
    void aPagePassedWhileLoadingAndComeBackToIsLoaded();
    void anEditThenFastTurnsIsStoredOnce();
};

void TestPageTurns::theListDrawsItsNewRowBeforeAnyPageWork()
{
    for (int turn = 0; turn < 3; ++turn) {
        Vellor::Page *from = list()->selectedPage();
        HighlightWatch highlight(list(), view(), from);
        pressDown();
        Vellor::Page *to = list()->selectedPage();
        QCOMPARE(indexOf(to), indexOf(from) + 1);
        QTRY_VERIFY_WITH_TIMEOUT(complete(to), kTimeoutMs);
        QVERIFY(highlight.drawn);
        QVERIFY(highlight.beforePageWork);
    }
}

void TestPageTurns::theScreenShowsTheOldPageUntilTheNewOneIsReady_data()
{
    QTest::addColumn<int>("keys");
    QTest::newRow("one key") << 1;
    QTest::newRow("keys faster than pages load") << 4;
}

void TestPageTurns::theScreenShowsTheOldPageUntilTheNewOneIsReady()
{
    QFETCH(int, keys);
    ScreenWatch screen(view()->webView(), panels());
    const int from = indexOf(list()->selectedPage());
    pressFast(keys);
    const int to = indexOf(list()->selectedPage());
    QCOMPARE(to, from + keys);
    QTRY_VERIFY_WITH_TIMEOUT(complete(page(to)) && !screen.views.isEmpty()
                                 && pageShown(screen.views.last(), {from, to}) == to
                                 && pageShown(screen.lists.last(), {from, to}) == to,
                             kTimeoutMs);
    QVERIFY(!screen.views.isEmpty());
    for (int i = 0; i < screen.views.size(); ++i) {
        // Each picture shows the page turned from or the page turned to, never another or none.
        const int shownInView = pageShown(screen.views[i], {from, to});
        const int shownInList = pageShown(screen.lists[i], {from, to});
        QVERIFY2(shownInView == from || shownInView == to, qPrintable(QStringLiteral("view, update %1").arg(i)));
        QVERIFY2(shownInList == from || shownInList == to, qPrintable(QStringLiteral("list, update %1").arg(i)));
    }
}

void TestPageTurns::pagesPassedFasterThanTheyLoadAreNotLoaded()
{
    QList<Vellor::Page *> ready;
    connect(view(), &DesignView::pageReady, this, [this, &ready] { ready << view()->currentPage(); });
    pressFast(6);
    Vellor::Page *last = page(6);
    QCOMPARE(list()->selectedPage(), last);
    QTRY_VERIFY_WITH_TIMEOUT(complete(last), kTimeoutMs);
    QCOMPARE(ready, QList<Vellor::Page *>{last});
    QCOMPARE(window()->tabManager()->currentPage(), last);
    // The list holds the last page's panels, their thumbnails cut from its picture.
    PanelManagerTree *tree = panels();
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        const QIcon icon = tree->topLevelItem(row)->icon(0);
        QVERIFY(!icon.isNull());
        const QImage thumbnail = icon.pixmap(icon.availableSizes().value(0, QSize(192, 192))).toImage();
        QCOMPARE(pageShown(thumbnail, {0, 1, 2, 3, 4, 5, 6}), 6);
    }
    disconnect(view(), &DesignView::pageReady, this, nullptr);
}

void TestPageTurns::aPagePassedWhileLoadingAndComeBackToIsLoaded()
{
    // Down twice (the first page given up while loading), then Up back to it.
    pressFast(2);
    QTest::keyClick(list(), Qt::Key_Up);
    QCOMPARE(list()->selectedPage(), page(1));
    QTRY_VERIFY_WITH_TIMEOUT(complete(page(1)), kTimeoutMs);
    QCOMPARE(window()->tabManager()->currentPage(), page(1));
}

void TestPageTurns::anEditThenFastTurnsIsStoredOnce()
{
    Vellor::Page *edited = list()->selectedPage();
    const QString editedFile = QDir(m_bookFolder).relativeFilePath(edited->getFilePath());
    const QMap<QString, QByteArray> before = filesOf(m_bookFolder);
    const QString panelLeft = QStringLiteral("(function(){var p=$('div.fs > div').has('a.app-orvn-magnify').eq(1)[0];"
                                             "return $(p).position().left;})()");
    const double leftBefore = view()->frame()->evaluateJavaScript(panelLeft).toDouble();
    view()->frame()->evaluateJavaScript(QStringLiteral(
        "(function(){var p=$('div.fs > div').has('a.app-orvn-magnify').eq(1)[0];"
        "p.style.left = ($(p).position().left + 12) + 'px';})()"));
    QVERIFY(window()->tabManager()->isDirty());
    // Down through pages faster than they load, then back up to the edited page.
    pressFast(3);
    QCOMPARE(list()->selectedPage(), page(3));
    QTRY_VERIFY_WITH_TIMEOUT(complete(page(3)), kTimeoutMs);
    pressFast(3, Qt::Key_Up);
    QCOMPARE(list()->selectedPage(), edited);
    QTRY_VERIFY_WITH_TIMEOUT(complete(edited), kTimeoutMs);
    // The view shows the page with the edit it stored.
    const double moved = view()->frame()->evaluateJavaScript(panelLeft).toDouble() - leftBefore;
    QVERIFY2(qAbs(moved - 12) < 1, qPrintable(QString::number(moved)));
    QVERIFY(!window()->tabManager()->isDirty());
    QVERIFY(window()->book()->isModified());
    QVERIFY(window()->bookController()->saveBook());
    const QMap<QString, QByteArray> after = filesOf(m_bookFolder);
    QCOMPARE(after.keys(), before.keys());
    int compared = 0;
    for (const QString &file : before.keys()) {
        // The pages passed keep every byte of their files and sheets.
        for (int passed = 1; passed <= 3; ++passed) {
            const QString name = QFileInfo(page(passed)->getFilePath()).completeBaseName();
            if (QFileInfo(file).completeBaseName().endsWith(name)) {
                QVERIFY2(after[file] == before[file], qPrintable(file));
                ++compared;
            }
        }
    }
    QVERIFY(compared >= 3);
    QVERIFY(after[editedFile] != before[editedFile]);
    // Stored once: shown again from its file, the panel stands 12 pixels right, not 24.
    window()->tabManager()->changePage(page(1));
    QTRY_VERIFY_WITH_TIMEOUT(complete(page(1)), kTimeoutMs);
    QWebSettings::clearMemoryCaches();
    window()->tabManager()->changePage(edited);
    QTRY_VERIFY_WITH_TIMEOUT(complete(edited), kTimeoutMs);
    const double stored = view()->frame()->evaluateJavaScript(panelLeft).toDouble() - leftBefore;
    QVERIFY2(qAbs(stored - 12) < 1, qPrintable(QString::number(stored)));
}

QTEST_MAIN(TestPageTurns)
#include "tst_pageturns.moc"
