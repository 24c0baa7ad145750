// Reordering pages by drag and drop in the book manager's page list: a real drag of the list's
// own rows, dropped on a row while it runs, and what the following save writes. A drag needs
// a windowing system, so the program runs itself again under a virtual X server.

#include "app/docks/BookManagerDock.h"
#include "app/docks/FileBrowserTree.h"
#include "app/shell/BookController.h"

#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "helpers/DockHost.h"
#include "helpers/PagedBooks.h"
#include "tests/support/SettingsSandbox.h"

#include <QApplication>
#include <QDrag>
#include <QMainWindow>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The names come in the book's page order, cut to the part before the last suffix, so a page file
// html/p2.html is listed as p2 and can be compared with the short names in the data rows.
QStringList pageFiles(const Vellor::FixedLayoutBook *book)
{
    QStringList files;
    for (int i = 0; i < book->pageCount(); ++i)
        files << QFileInfo(book->page(i)->getFilePath()).completeBaseName();
    return files;
}

} // namespace

// Each test starts with a new folder and a new host from init. A test opens a generated book,
// starts a drag whose drop is delivered by a timer from inside the drag's own event loop, then
// compares the page order in memory; the data-driven test also compares what a save leaves on
// disk.
class TestPageDrop : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void droppingViewMimeDataMovesPages_data();
    void droppingViewMimeDataMovesPages();
    void dropBelowTheLastRowMovesNothing();

private:
    void open(const QString &opfPath);
    void saveAndReopen();
    Vellor::FixedLayoutBook *book() const { return m_host->controller()->book(); }
    FileBrowserTree *list() const { return m_dock->tree(); }
    QTreeWidgetItem *row(int index) const { return list()->topLevelItem(0)->child(index); }
    // The parent is the model's first top-level index, the same item row() takes its children
    // from, so one row number means the same list row in both.
    QModelIndex cell(int rowIndex, int column) const
    {
        return list()->model()->index(rowIndex, column, list()->model()->index(0, 0));
    }

    SettingsSandbox m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DockHost> m_host;
    // Obtained from the host, so init has to set it again for each new host.
    BookManagerDock *m_dock = nullptr;
};

void TestPageDrop::init()
{
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_host = std::make_unique<DockHost>();
    m_dock = m_host->dock();
    QVERIFY(QTest::qWaitForWindowExposed(m_host->window()));
}

void TestPageDrop::cleanup()
{
    // The host goes while the temporary folder still exists; the folder is replaced only by the
    // next init.
    m_host.reset();
}

void TestPageDrop::open(const QString &opfPath)
{
    QVERIFY(m_host->open(opfPath));
}

void TestPageDrop::saveAndReopen()
{
    // Read while the book is still open, because it is needed after closeBook. Closing with
    // DiscardChanges means the reopened order can come only from the files.
    const QString opf = book()->opfPath();
    QVERIFY(m_host->controller()->saveBook());
    QVERIFY(m_host->controller()->closeBook(BookController::DiscardChanges));
    open(opf);
}

void TestPageDrop::droppingViewMimeDataMovesPages_data()
{
    QTest::addColumn<bool>("manga");
    QTest::addColumn<QList<int>>("draggedRows");
    QTest::addColumn<int>("targetRow");
    QTest::addColumn<QStringList>("order");
    // Rows count from 0. Moving down, the page lands behind its target: p1 dropped on row 2 (p3)
    // gives p2, p3, p1, p4. Moving up, the pages land in front of it.
    QTest::newRow("one page onto a later page") << false << QList<int>{0} << 2 << QStringList({"p2", "p3", "p1", "p4"});
    QTest::newRow("two pages to the front") << false << QList<int>{2, 3} << 0 << QStringList({"p3", "p4", "p1", "p2"});
    // A pair takes one list row, so row 1 is p2 with p3, and p1 has to land behind both. In the
    // next case row 2 is p4 with p5.
    QTest::newRow("a page onto a pair keeps the pair together")
        << true << QList<int>{0} << 1 << QStringList({"p2", "p3", "p1", "p4", "p5", "p6"});
    QTest::newRow("a pair onto the first page")
        << true << QList<int>{2} << 0 << QStringList({"p4", "p5", "p1", "p2", "p3", "p6"});
}

void TestPageDrop::droppingViewMimeDataMovesPages()
{
    QFETCH(bool, manga);
    QFETCH(QList<int>, draggedRows);
    QFETCH(int, targetRow);
    QFETCH(QStringList, order);
    open(manga ? PagedBooks::writeManga(m_dir->path()) : PagedBooks::writeComic(m_dir->path(), 4));
    list()->clearSelection();
    QModelIndexList indexes;
    for (int r : draggedRows) {
        row(r)->setSelected(true);
        for (int column = 0; column < list()->columnCount(); ++column)
            indexes << cell(r, column);
    }
    // In viewport coordinates, as the events below are sent to the viewport. The centre is well
    // inside the row, away from the edges where a drop could count as between rows.
    const QPoint target = list()->visualItemRect(row(targetRow)).center();

    // A real drag of the list's own rows, dropped onto the target row while it runs.
    auto *drag = new QDrag(list());
    drag->setMimeData(list()->model()->mimeData(indexes));
    // exec blocks in its own event loop, so the timer must be set first and fires in there. While
    // the drag runs, a drop event's source() can report the list, which it could not for an event
    // sent without a drag.
    QTimer::singleShot(0, list(), [this, drag, target] {
        QDragEnterEvent enter(target, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list()->viewport(), &enter);
        QDragMoveEvent move(target, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list()->viewport(), &move);
        QDropEvent drop(target, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list()->viewport(), &drop);
        // Ends the drag so that exec returns; the drop has already been handled by then.
        QTest::keyClick(list(), Qt::Key_Escape);
    });
    drag->exec(Qt::MoveAction);
    QCOMPARE(pageFiles(book()), order);
    QVERIFY(book()->isModified());

    saveAndReopen();
    QStringList spine;
    for (const QString &file : order)
        spine << QStringLiteral("html/%1.html").arg(file);
    QCOMPARE(PagedBooks::spineOrder(book()->opfPath()), spine);
    // Only the number of entries is compared here, one for each page; their order is not.
    QCOMPARE(PagedBooks::ncxEntries(m_dir->path()).size(), order.size());
}

void TestPageDrop::dropBelowTheLastRowMovesNothing()
{
    open(PagedBooks::writeComic(m_dir->path(), 2));
    row(0)->setSelected(true);
    const QPoint below(10, list()->viewport()->height() - 5);
    // The test needs a point with no row under it: two pages must leave the bottom of the viewport
    // empty.
    QVERIFY(!list()->itemAt(below));
    auto *drag = new QDrag(list());
    drag->setMimeData(list()->model()->mimeData({cell(0, 0)}));
    // Set up before the drag starts, so a move signalled inside exec would be counted.
    QSignalSpy moved(list(), &FileBrowserTree::itemMoved);
    QTimer::singleShot(0, list(), [this, drag, below] {
        QDropEvent drop(below, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list()->viewport(), &drop);
        QTest::keyClick(list(), Qt::Key_Escape);
    });
    drag->exec(Qt::MoveAction);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(pageFiles(book()), QStringList({"p1", "p2"}));
    QVERIFY(!book()->isModified());
}


int main(int argc, char **argv)
{
    // Without a windowing system a drag ends before it starts: run again under X.
    if (!qEnvironmentVariableIsSet("PX_TEST_UNDER_X")) {
        setenv("PX_TEST_UNDER_X", "1", 1);
        unsetenv("QT_QPA_PLATFORM");
        // The program's own arguments follow the platform choice: called with -v1, it becomes
        // xvfb-run -a program -platform xcb -v1. The closing null is the end mark execvp requires.
        std::vector<char *> args{const_cast<char *>("xvfb-run"), const_cast<char *>("-a"), argv[0],
                                 const_cast<char *>("-platform"), const_cast<char *>("xcb")};
        for (int i = 1; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execvp("xvfb-run", args.data());
        // Reached only if execvp fails, for example when xvfb-run is not installed; on success it
        // does not return.
        std::perror("xvfb-run");
        return 1;
    }
    // Created before qExec because it takes -platform xcb out of argc and argv, which the test
    // library would not know as options.
    QApplication app(argc, argv);
    TestPageDrop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagedrop.moc"
