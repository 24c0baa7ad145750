// Commands given while pages are turned in the main window's page list (Save, Delete Page before
// the last move is followed or while the page loads), several pages deleted at once, and pages
// that cannot be shown: the edit made before is stored once, nothing else changes, and the
// author can turn on.

#include "helpers/PageTurnWindow.h"
#include "helpers/PagedBooks.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/TintedComic.h"

#include "app/docks/BookManagerDock.h"
#include "app/docks/FileBrowserTree.h"
#include "app/shell/BookController.h"
#include "app/shell/MainWindow.h"
#include "app/tabs/DesignViewTab.h"
#include "app/tabs/TabManager.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "web/designviews/ComicDesignView.h"
#include "web/docks/PanelManagerTree.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QTreeWidgetItemIterator>
#include <QWebFrame>
#include <QWebSettings>
#include <QWebView>
#include <QtTest>

using namespace TintedComic;

// Drives the main window through its page list and delete command, then compares snapshots of the
// book folder, maps from relative path to bytes, to see which files changed. Edits are made by a
// script run in the web view, and moves are sent to the list as key presses. The helpers
// selectRows and deleteSelected pick the rows and answer the modal question. Page counts and the
// list are mostly checked at once, while the page views are waited for, since they follow the list
// later. Most tests close the book with DiscardChanges before the final snapshot, so it shows what
// the commands themselves stored.
class TestTurnCommands : public PageTurnWindow
{
    Q_OBJECT

private slots:
    void initTestCase() { showWindow(); }
    // Qt Test calls init() and cleanup() around each data row as well as around each plain test,
    // so a book is opened and closed for every row, not once for a whole table.
    void init() { openBook(); }
    void cleanup() { closeBook(); }

    void anEditThenFastTurnsThenSaveAtOnceStoresTheEdit();
    void anEditThenFastTurnsThenDeletingThePageReachedKeepsTheEdit();
    // Qt Test pairs a test with its table by name: the slot ending in _data runs first and adds
    // the rows. Rename both together, or the test loses its rows.
    void pagesDeletedAtOnceLeaveWhatDeletingThemOneByOneLeaves_data();
    void pagesDeletedAtOnceLeaveWhatDeletingThemOneByOneLeaves();
    void aPageWhoseFileIsGoneLetsTheAuthorTurnOn();
    void aPageWithABrokenImageLetsTheAuthorTurnOn();
    void deletingThePageBeingLoadedKeepsTheEditOfThePageBefore();
    void aCommandRightAfterDeletingLeavesTheSelectedPageShownAndTheBookAsDeleted_data();
    void aCommandRightAfterDeletingLeavesTheSelectedPageShownAndTheBookAsDeleted();
    void deletingOnPairRowsShowsTheSelectedPageAndLeavesWhatOneByOneLeaves_data();
    void deletingOnPairRowsShowsTheSelectedPageAndLeavesWhatOneByOneLeaves();
};

namespace {

const QString kPanelLeft = QStringLiteral("(function(){var p=$('div.fs > div').has('a.app-orvn-magnify').eq(1)[0];"
                                          "return $(p).position().left;})()");

} // namespace

// The list is already three rows ahead when Save is triggered, so the edit has to reach the file
// of the page it was made on, not that of a page passed or reached.
void TestTurnCommands::anEditThenFastTurnsThenSaveAtOnceStoresTheEdit()
{
    Vellor::Page *edited = list()->selectedPage();
    // Stored relative to the book folder, because the maps from filesOf() are looked up by such
    // paths.
    const QString editedFile = QDir(m_bookFolder).relativeFilePath(edited->getFilePath());
    const QMap<QString, QByteArray> before = filesOf(m_bookFolder);
    // jQuery's position().left is a plain number, so the script adds 12 and appends the unit: a
    // panel at 100 gets the style 100 + 12 = 112px.
    view()->frame()->evaluateJavaScript(QStringLiteral(
        "(function(){var p=$('div.fs > div').has('a.app-orvn-magnify').eq(1)[0];"
        "p.style.left = ($(p).position().left + 12) + 'px';})()"));
    // Guards the rest of the test: if the scripted move were not noticed as an edit, the later
    // file checks would say nothing about keeping it.
    QVERIFY(window()->tabManager()->isDirty());
    pressFast(3);
    // Ctrl+S before the list's last move is followed.
    QAction *save = window()->findChild<QAction *>(QStringLiteral("actionSave"));
    QVERIFY(save && save->isEnabled());
    save->trigger();
    // Events are handled again from here, and the page reached must still load fully although a
    // save came between the key presses and the turn.
    QTRY_VERIFY_WITH_TIMEOUT(complete(page(3)), kTimeoutMs);
    QVERIFY(!window()->book()->isModified());
    const QMap<QString, QByteArray> after = filesOf(m_bookFolder);
    // Equal key lists mean that saving neither added a file to the folder nor removed one.
    QCOMPARE(after.keys(), before.keys());
    QVERIFY2(after[editedFile] != before[editedFile], qPrintable(editedFile));
    // Starts at 1 because page 0 is the edited one. Pages 1 and 2 were passed and page 3 was
    // reached, so a stray write caused by the fast turns would show up here.
    for (int passed = 1; passed < kPages; ++passed) {
        const QString file = QDir(m_bookFolder).relativeFilePath(page(passed)->getFilePath());
        QVERIFY2(after[file] == before[file], qPrintable(file));
    }
}

// Here the page reached is deleted instead of saved. The edit belongs to page 0, which stays in
// the book, so its pointer can be used again at the end to show the page and measure the panel.
void TestTurnCommands::anEditThenFastTurnsThenDeletingThePageReachedKeepsTheEdit()
{
    Vellor::Page *edited = list()->selectedPage();
    const QString editedFile = QDir(m_bookFolder).relativeFilePath(edited->getFilePath());
    const QMap<QString, QByteArray> before = filesOf(m_bookFolder);
    // Measured before the script runs, as the base for the shift computed after the page is shown
    // again.
    const double leftBefore = view()->frame()->evaluateJavaScript(kPanelLeft).toDouble();
    view()->frame()->evaluateJavaScript(QStringLiteral(
        "(function(){var p=$('div.fs > div').has('a.app-orvn-magnify').eq(1)[0];"
        "p.style.left = ($(p).position().left + 12) + 'px';})()"));
    QVERIFY(window()->tabManager()->isDirty());
    pressFast(3);
    Vellor::Page *reached = list()->selectedPage();
    // The list's selection moves with the keys at once, even though the page views have not
    // followed yet; the deletion below acts on this selection.
    QCOMPARE(reached, page(3));
    const QString reachedFile = QDir(m_bookFolder).relativeFilePath(reached->getFilePath());
    PxTest::ModalAnswerer answers;
    // Delete Page before the list's last move is followed; its files stay on disk.
    answers.queueAccept();
    // The answer has to be queued before this call, because the question is modal and the call
    // does not return until it is closed.
    window()->bookManager()->deleteComicPage();
    QCOMPARE(window()->book()->pageCount(), kPages - 1);
    // The list shows the book without the page at once; the page views follow its selection.
    FileBrowserTree *list = window()->bookManager()->tree();
    // The single top item stands for the book and its children are the page rows, one for each
    // page in this book.
    QCOMPARE(list->topLevelItem(0)->childCount(), kPages - 1);
    Vellor::Page *selected = list->selectedPage();
    QVERIFY(selected);
    // Both conditions are needed: the tab manager can already name the new page while its view is
    // still loading.
    QTRY_VERIFY_WITH_TIMEOUT(window()->tabManager()->currentPage() == selected && view()->isReady(), kTimeoutMs);
    // Deleting a page saves the book.
    const QMap<QString, QByteArray> after = filesOf(m_bookFolder);
    QVERIFY2(after[editedFile] != before[editedFile], qPrintable(editedFile));
    // Indices have shifted after the deletion, so page(3) is now the former page 4. The check
    // still holds because files are matched by path, not by index.
    for (int i = 1; i < window()->book()->pageCount(); ++i) {
        const QString file = QDir(m_bookFolder).relativeFilePath(page(i)->getFilePath());
        QVERIFY2(after[file] == before[file], qPrintable(file));
    }
    // The page deleted keeps its files (not asked to delete them).
    QVERIFY2(after[reachedFile] == before[reachedFile], qPrintable(reachedFile));
    // Shown again from its file, the edited page's panel stands 12 pixels right.
    QWebSettings::clearMemoryCaches();
    // Goes through the tab manager rather than the list, since only the stored content of the
    // edited page matters here.
    window()->tabManager()->changePage(edited);
    QTRY_VERIFY_WITH_TIMEOUT(complete(edited), kTimeoutMs);
    // The difference from the first measurement should be 12: with a panel first at 100, a stored
    // position of 112 gives 112 - 100. Less than one pixel of rounding is allowed.
    const double stored = view()->frame()->evaluateJavaScript(kPanelLeft).toDouble() - leftBefore;
    QVERIFY2(qAbs(stored - 12) < 1, qPrintable(QString::number(stored)));
}

namespace {

// Selects the rows whose first column shows one of the given pages. A page in the second column of
// a pair row is not found this way, which is why the test on pair rows selects by item and column
// instead.
void selectRows(FileBrowserTree *list, const QList<Vellor::Page *> &pages)
{
    // Without this, rows left selected by an earlier step would be deleted along with the new
    // ones.
    list->clearSelection();
    for (QTreeWidgetItemIterator it(list); *it; ++it) {
        if (pages.contains(FileBrowserTree::pageOf(*it, 0)))
            (*it)->setSelected(true);
    }
}

// Deletes the rows selected, answering the question; with files, the box is ticked.
void deleteSelected(bool files)
{
    PxTest::ModalAnswerer answers;
    // The function queued here runs when the dialog appears, inside deleteComicPage(). It
    // therefore gets the real dialog and can tick its box before accepting it.
    answers.queue([files](QWidget *dialog) {
        if (files) {
            // Each check box found in the dialog is ticked, so a second one added to it later
            // would be ticked as well.
            for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
                box->setChecked(true);
        }
        return PxTest::ModalAnswerer::accept(dialog);
    });
    // This is a free function without access to the fixture, so it takes the window from
    // MainWindow::instance(). The answerer above must stay alive until this call returns.
    MainWindow::instance()->bookManager()->deleteComicPage();
}

} // namespace

// The edit is combined with removing files, so that storing the first page and deleting other
// pages' files happen in one command.
void TestTurnCommands::pagesDeletedAtOnceLeaveWhatDeletingThemOneByOneLeaves_data()
{
    QTest::addColumn<bool>("files");
    QTest::addColumn<bool>("edit");
    QTest::newRow("rows only") << false << false;
    QTest::newRow("with files") << true << false;
    QTest::newRow("with files, an edit on the first page") << true << true;
}

// Runs the same deletion twice, on two books made alike: once with three rows selected together,
// once with a row at a time. The folders must then hold the same files with the same bytes, apart
// from the few kinds left out at the end.
void TestTurnCommands::pagesDeletedAtOnceLeaveWhatDeletingThemOneByOneLeaves()
{
    QFETCH(bool, files);
    QFETCH(bool, edit);
    // Two neighbours and one page apart, in ascending order. The one by one part relies on that
    // order when it corrects the indices.
    const QList<int> doomed = {2, 4, 5};
    // Shared by both halves, so that each book gets exactly the same edit before its first
    // deletion. Rows without an edit leave here at once.
    auto editFirst = [this, edit] {
        if (!edit)
            return;
        view()->frame()->evaluateJavaScript(QStringLiteral(
            "(function(){var p=$('div.fs > div').has('a.app-orvn-magnify').eq(1)[0];"
            "p.style.left = ($(p).position().left + 12) + 'px';})()"));
        QVERIFY(window()->tabManager()->isDirty());
    };
    // At once.
    editFirst();
    QList<Vellor::Page *> pages;
    for (int i : doomed)
        pages << page(i);
    selectRows(list(), pages);
    deleteSelected(files);
    QCOMPARE(window()->book()->pageCount(), kPages - doomed.size());
    // The rows name the pages left, in the book's order.
    QList<Vellor::Page *> rows;
    // The iterator also visits the book's own item; items for which pageOf() gives null are
    // skipped, so only rows with a page are compared.
    for (QTreeWidgetItemIterator it(list()); *it; ++it) {
        if (Vellor::Page *shown = FileBrowserTree::pageOf(*it, 0))
            rows << shown;
    }
    QList<Vellor::Page *> left;
    for (int i = 0; i < window()->book()->pageCount(); ++i)
        left << page(i);
    QCOMPARE(rows, left);
    QVERIFY(window()->bookController()->closeBook(BookController::DiscardChanges));
    // Read before the second book is made, from the folder that init() opened.
    const QMap<QString, QByteArray> atOnce = filesOf(m_bookFolder);

    // One by one, in a second book made the same way.
    window()->bookController()->closeBook(BookController::DiscardChanges);
    // The folder is removed when this object goes out of scope, so the second book has to be
    // closed and read before the test function ends.
    auto second = std::make_unique<QTemporaryDir>();
    const QString folder = second->filePath(QStringLiteral("book"));
    const QString opf = writeBook(folder);
    QVERIFY(!opf.isEmpty());
    window()->bookController()->openBookAction(opf);
    QVERIFY(window()->book());
    showPanelManager();
    // The second book must be shown fully before the script edits it, since the script works on
    // the page loaded in the view.
    QTRY_VERIFY_WITH_TIMEOUT(complete(list()->selectedPage()), kTimeoutMs);
    editFirst();
    for (int k = 0; k < doomed.size(); ++k) {
        // Each deletion moves the later pages down by one, so k is subtracted. For 2, 4, 5 the
        // indices used are 2, then 4 - 1 = 3, then 5 - 2 = 3, which are the former pages 2, 4 and
        // 5.
        selectRows(list(), {page(doomed[k] - k)});
        deleteSelected(files);
    }
    QCOMPARE(window()->book()->pageCount(), kPages - doomed.size());
    QVERIFY(window()->bookController()->closeBook(BookController::DiscardChanges));
    QMap<QString, QByteArray> oneByOne = filesOf(folder);

    // Names are compared for the whole folder, including the kinds of file whose content is
    // skipped below. A file removed in one way but kept in the other fails here.
    QCOMPARE(atOnce.keys(), oneByOne.keys());
    for (const QString &file : atOnce.keys()) {
        // The book's identifier and dates are its own.
        if (file.endsWith(QLatin1String(".opf")) || file.endsWith(QLatin1String(".ncx"))
            || file.endsWith(QLatin1String(".log")))
            continue;
        QVERIFY2(atOnce[file] == oneByOne[file], qPrintable(file));
    }
}

// The missing page must not hold up the list or the views, and walking over it must not mark the
// book as changed.
void TestTurnCommands::aPageWhoseFileIsGoneLetsTheAuthorTurnOn()
{
    const QMap<QString, QByteArray> before = filesOf(m_bookFolder);
    // Page 2's file goes away behind the editor's back.
    const QString gone = page(2)->getFilePath();
    // Renamed rather than deleted, so that the same bytes can be put back before the folder is
    // compared with the first snapshot.
    QVERIFY(QFile::rename(gone, gone + QStringLiteral(".away")));
    pressDown();
    QTRY_VERIFY_WITH_TIMEOUT(complete(page(1)), kTimeoutMs);
    pressDown();
    QCOMPARE(list()->selectedPage(), page(2));
    // The view does not stay on the old page's picture: it shows what it has.
    QTRY_VERIFY_WITH_TIMEOUT(view()->webView()->updatesEnabled() && panels()->updatesEnabled(), kTimeoutMs);
    pressDown();
    QCOMPARE(list()->selectedPage(), page(3));
    QTRY_VERIFY_WITH_TIMEOUT(complete(page(3)), kTimeoutMs);
    QVERIFY(!window()->book()->isModified());
    // Put back under its old name before the snapshot; otherwise the key lists would differ
    // because of the test itself.
    QVERIFY(QFile::rename(gone + QStringLiteral(".away"), gone));
    QVERIFY(window()->bookController()->closeBook(BookController::DiscardChanges));
    const QMap<QString, QByteArray> after = filesOf(m_bookFolder);
    QCOMPARE(after.keys(), before.keys());
    for (const QString &file : before.keys()) {
        // The book's own log records the walk.
        if (!file.endsWith(QLatin1String(".log")))
            QVERIFY2(after[file] == before[file], qPrintable(file));
    }
}

// Unlike a missing file, the page's own file is intact here and only its picture cannot be
// decoded, so the view does arrive at the page.
void TestTurnCommands::aPageWithABrokenImageLetsTheAuthorTurnOn()
{
    const QString image = page(2)->getImagePath();
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a picture");
    file.close();
    // Taken after the image is overwritten, so the broken picture belongs to the expected state
    // and must be left as it is.
    const QMap<QString, QByteArray> before = filesOf(m_bookFolder);
    pressFast(2);
    QCOMPARE(list()->selectedPage(), page(2));
    // The view's own page is checked too, since painting may already be enabled before the turn to
    // page 2 begins.
    QTRY_VERIFY_WITH_TIMEOUT(view()->webView()->updatesEnabled() && panels()->updatesEnabled()
                                 && view()->currentPage() == page(2),
                             kTimeoutMs);
    pressDown();
    QTRY_VERIFY_WITH_TIMEOUT(complete(page(3)), kTimeoutMs);
    QVERIFY(!window()->book()->isModified());
    QVERIFY(window()->bookController()->closeBook(BookController::DiscardChanges));
    const QMap<QString, QByteArray> after = filesOf(m_bookFolder);
    QCOMPARE(after.keys(), before.keys());
    for (const QString &name : before.keys()) {
        if (!name.endsWith(QLatin1String(".log")))
            QVERIFY2(after[name] == before[name], qPrintable(name));
    }
}

// The deletion strikes while page 1 is loading and the edit of page 0 has just been left behind.
// The edit must be found both in the file and on the screen after the book is opened again.
void TestTurnCommands::deletingThePageBeingLoadedKeepsTheEditOfThePageBefore()
{
    Vellor::Page *edited = list()->selectedPage();
    const QString editedFile = QDir(m_bookFolder).relativeFilePath(edited->getFilePath());
    const QMap<QString, QByteArray> before = filesOf(m_bookFolder);
    const double leftBefore = view()->frame()->evaluateJavaScript(kPanelLeft).toDouble();
    view()->frame()->evaluateJavaScript(QStringLiteral(
        "(function(){var p=$('div.fs > div').has('a.app-orvn-magnify').eq(1)[0];"
        "p.style.left = ($(p).position().left + 12) + 'px';})()"));
    // Both lambdas capture by value, so a plain bool would be copied. The shared pointer lets them
    // and the test see one flag.
    auto deleted = std::make_shared<bool>(false);
    // Delete Page pressed while the page turned to is loading.
    const QMetaObject::Connection started = connect(view()->webView(), &QWebView::loadStarted, this, [=] {
        // Queued, so that the deletion runs from the event loop and not inside the web view's own
        // loadStarted signal.
        QMetaObject::invokeMethod(this, [=] {
            // Deleting a page makes the view load another one, which emits loadStarted again. The
            // flag is set before the deletion, so a further call queued meanwhile returns here and
            // deletes nothing.
            if (*deleted)
                return;
            *deleted = true;
            // These two checks prove the moment is the intended one: the list is on page 1 and its
            // view has not finished loading.
            QVERIFY(!view()->isReady());
            QCOMPARE(list()->selectedPage(), page(1));
            deleteSelected(true);
        }, Qt::QueuedConnection);
    });
    pressDown();
    // The flag is set before the deletion starts, but this wait tests it again only after the
    // queued call has returned, so the page count can be checked straight away.
    QTRY_VERIFY_WITH_TIMEOUT(*deleted, kTimeoutMs);
    disconnect(started);
    QCOMPARE(window()->book()->pageCount(), kPages - 1);
    QTRY_VERIFY_WITH_TIMEOUT(list()->selectedPage() && complete(list()->selectedPage()), kTimeoutMs);
    QVERIFY(window()->bookController()->closeBook(BookController::DiscardChanges));
    const QMap<QString, QByteArray> after = filesOf(m_bookFolder);
    QVERIFY2(after[editedFile] != before[editedFile], qPrintable(editedFile));
    // Opening the book again makes new page objects, so the test asks for page(0) from here on and
    // no longer uses the pointer to the edited page.
    window()->bookController()->openBookAction(m_opf);
    QVERIFY(window()->book());
    QCOMPARE(window()->book()->pageCount(), kPages - 1);
    QTRY_VERIFY_WITH_TIMEOUT(complete(page(0)), kTimeoutMs);
    const double stored = view()->frame()->evaluateJavaScript(kPanelLeft).toDouble() - leftBefore;
    QVERIFY2(qAbs(stored - 12) < 1, qPrintable(QString::number(stored)));
}

// The word in the last column picks the branch that runs right after the deletion. The cases cover
// both ends of the list, a gap in the selection, and a single page being left, where Down has no
// row to move to.
void TestTurnCommands::aCommandRightAfterDeletingLeavesTheSelectedPageShownAndTheBookAsDeleted_data()
{
    QTest::addColumn<QList<int>>("doomed");
    QTest::addColumn<bool>("files");
    // What the author does before the events of the deletion are handled.
    QTest::addColumn<QString>("then");
    QTest::newRow("the first page, Down") << QList<int>{0} << false << "down";
    QTest::newRow("the first page with files, a click on the first row") << QList<int>{0} << true << "click";
    QTest::newRow("the last page, Up") << QList<int>{kPages - 1} << true << "up";
    QTest::newRow("the last page, Down") << QList<int>{kPages - 1} << false << "down";
    QTest::newRow("a middle page, delete again") << QList<int>{3} << true << "delete";
    QTest::newRow("the last two pages, delete again") << QList<int>{kPages - 2, kPages - 1} << false << "delete";
    QTest::newRow("a middle page, Save") << QList<int>{3} << true << "save";
    QTest::newRow("pages apart, Save") << QList<int>{1, 4, 6} << false << "save";
    // This row and the next write out their indices, which fit a book of eight pages. They have to
    // be changed if kPages changes.
    QTest::newRow("all but the first, Down") << QList<int>{1, 2, 3, 4, 5, 6, 7} << true << "down";
    QTest::newRow("all but the last, Down") << QList<int>{0, 1, 2, 3, 4, 5, 6} << false << "down";
    QTest::newRow("a middle page, a click on the first row") << QList<int>{3} << false << "click";
    QTest::newRow("a middle page, Close and Save") << QList<int>{3} << true << "close save";
    QTest::newRow("a middle page, Close and Discard") << QList<int>{3} << false << "close discard";
}

// Acts on the list between the deletion and the first event handled after it, then checks three
// things: the view against the list, the files against the first snapshot, and the reopened book
// against the expected order.
void TestTurnCommands::aCommandRightAfterDeletingLeavesTheSelectedPageShownAndTheBookAsDeleted()
{
    QFETCH(QList<int>, doomed);
    QFETCH(bool, files);
    QFETCH(QString, then);
    // Each page by the colour of its panels, as it was made.
    QHash<Vellor::Page *, int> made;
    QHash<Vellor::Page *, QString> fileOf;
    for (int i = 0; i < kPages; ++i) {
        made.insert(page(i), i);
        fileOf.insert(page(i), QDir(m_bookFolder).relativeFilePath(page(i)->getFilePath()));
    }
    const QMap<QString, QByteArray> before = filesOf(m_bookFolder);
    QList<Vellor::Page *> gone;
    for (int i : doomed)
        gone << page(i);
    selectRows(list(), gone);
    deleteSelected(files);
    QCOMPARE(window()->book()->pageCount(), kPages - doomed.size());

    // At once, before any event is handled.
    if (then == QLatin1String("down")) {
        QTest::keyClick(list(), Qt::Key_Down);
    } else if (then == QLatin1String("up")) {
        QTest::keyClick(list(), Qt::Key_Up);
    } else if (then == QLatin1String("delete")) {
        // The list must already select another page at this point. It joins the pages gone, so
        // deleting page 3 and then this one leaves kPages - 2.
        Vellor::Page *next = list()->selectedPage();
        QVERIFY(next);
        gone << next;
        deleteSelected(files);
        QCOMPARE(window()->book()->pageCount(), kPages - gone.size());
    } else if (then == QLatin1String("save")) {
        QAction *save = window()->findChild<QAction *>(QStringLiteral("actionSave"));
        QVERIFY(save);
        save->trigger();
    } else if (then == QLatin1String("click")) {
        QTreeWidgetItem *row = list()->topLevelItem(0)->child(0);
        QVERIFY(row);
        const QRect rect = list()->visualItemRect(row);
        // The click goes to the viewport, because visualItemRect() gives the row's place in the
        // viewport's coordinates.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    } else if (then.startsWith(QLatin1String("close"))) {
        PxTest::ModalAnswerer answers;
        answers.queueButton(then == QLatin1String("close save") ? QStringLiteral("Save") : QStringLiteral("Discard"));
        window()->bookController()->closeBook();
        QVERIFY(!window()->book());
    }

    // The close cases have no book left to look at, so they go straight to the checks on disk.
    if (window()->book()) {
        // The page views follow the list: the page selected there is the page shown.
        QTRY_VERIFY_WITH_TIMEOUT(list()->selectedPage() && complete(list()->selectedPage())
                                     && window()->tabManager()->currentPage() == list()->selectedPage(),
                                 kTimeoutMs);
        // A late event could still move the selection or the view after the wait has succeeded. A
        // few more rounds let it act before the state is checked again.
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        Vellor::Page *selected = list()->selectedPage();
        QVERIFY(!gone.contains(selected));
        QCOMPARE(window()->tabManager()->currentPage(), selected);
        QCOMPARE(view()->currentPage(), selected);
        // Looks at the pixels, not just at what the objects report: the view's image must show the
        // colour of the page selected, known by the number it was made with.
        QTRY_COMPARE_WITH_TIMEOUT(pageShown(view()->webView()->grab().toImage(), made.values()), made.value(selected),
                                  kTimeoutMs);
        QVERIFY(window()->bookController()->closeBook(BookController::DiscardChanges));
    }

    // On disk: the pages left, untouched, in their order; the deleted ones gone from the
    // package, their files kept or removed as asked.
    const QMap<QString, QByteArray> after = filesOf(m_bookFolder);
    QStringList spine;
    // Walks the pages in the order they were made. A QHash keeps no order, so the inner loop finds
    // the page by its number.
    for (int i = 0; i < kPages; ++i) {
        Vellor::Page *p = nullptr;
        for (auto it = made.cbegin(); it != made.cend(); ++it) {
            if (it.value() == i)
                p = it.key();
        }
        const QString file = fileOf.value(p);
        if (gone.contains(p)) {
            // With files the path must be gone, without files it must still be there: the expected
            // value is simply the opposite of the flag.
            QCOMPARE(after.contains(file), !files);
            if (!files)
                QVERIFY2(after[file] == before[file], qPrintable(file));
            continue;
        }
        QVERIFY2(after[file] == before[file], qPrintable(file));
        // Collects the expected order by file name. Deleting pages 1, 4 and 6, for instance,
        // leaves the names of pages 0, 2, 3, 5 and 7.
        spine << QFileInfo(file).fileName();
    }
    // Reopened, the book has the pages left.
    window()->bookController()->openBookAction(m_opf);
    QVERIFY(window()->book());
    QStringList reopened;
    for (int i = 0; i < window()->book()->pageCount(); ++i)
        reopened << QFileInfo(page(i)->getFilePath()).fileName();
    // Names are compared because the reopened book has new page objects that cannot match the old
    // pointers.
    QCOMPARE(reopened, spine);
}

void TestTurnCommands::deletingOnPairRowsShowsTheSelectedPageAndLeavesWhatOneByOneLeaves_data()
{
    // The manga's rows: p1, the spread p2-p3, the facing pages p4-p5, p6; a row and its column
    // (2: the whole pair row).
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("then");
    // Two follow-ups times four places give eight rows. Qt Test turns the char pointer into the
    // QString that the column holds.
    for (const char *then : {"nothing", "down"}) {
        QTest::newRow(qPrintable(QStringLiteral("the spread's second page, %1").arg(then))) << 1 << 1 << then;
        QTest::newRow(qPrintable(QStringLiteral("the whole spread, %1").arg(then))) << 1 << 2 << then;
        QTest::newRow(qPrintable(QStringLiteral("the facing pages' second page, %1").arg(then))) << 2 << 1 << then;
        QTest::newRow(qPrintable(QStringLiteral("the last page, %1").arg(then))) << 3 << 0 << then;
    }
}

// Both passes delete the same pages from equal books, first with one command and then page by
// page, waiting for the views in between. Files, bytes and page order must agree.
void TestTurnCommands::deletingOnPairRowsShowsTheSelectedPageAndLeavesWhatOneByOneLeaves()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, then);
    // The design view of whatever kind shows the manga's pages.
    auto anyView = [] {
        auto *tab = static_cast<DesignViewTab *>(window()->tabManager()->tab(TabManager::DesignTabIndex));
        return tab ? tab->designView() : nullptr;
    };
    // init() opened the comic book; this test needs the manga, so that one is closed first.
    window()->bookController()->closeBook(BookController::DiscardChanges);
    // Made twice: deleted at once in one, one by one in the other.
    QStringList folders;
    QMap<QString, QByteArray> results[2];
    for (int pass = 0; pass < 2; ++pass) {
        const QString folder = m_dir->filePath(QStringLiteral("manga%1").arg(pass));
        const QString opf = PagedBooks::writeManga(folder);
        window()->bookController()->openBookAction(opf);
        QVERIFY(window()->book());
        window()->bookManager()->showThumbnailView(false);
        // Confirms the row layout that the table's row numbers depend on before any of them is
        // used.
        QCOMPARE(list()->topLevelItem(0)->childCount(), 4);
        list()->setCurrentItem(list()->topLevelItem(0)->child(0), 0, QItemSelectionModel::ClearAndSelect);
        QTRY_VERIFY_WITH_TIMEOUT(window()->tabManager() && list()->selectedPage()
                                     && window()->tabManager()->currentPage() == list()->selectedPage(),
                                 kTimeoutMs);
        QTreeWidgetItem *item = list()->topLevelItem(0)->child(row);
        QList<Vellor::Page *> doomed;
        if (column == 2) {
            doomed << FileBrowserTree::pageOf(item, 0) << FileBrowserTree::pageOf(item, 1);
        } else {
            doomed << FileBrowserTree::pageOf(item, column);
        }
        // A cell without a page gives null, which would make the later comparisons meaningless, so
        // a wrong row or column stops the test here.
        QVERIFY(!doomed.contains(nullptr));
        QList<Vellor::Page *> gone = doomed;
        const int pages = window()->book()->pageCount();
        // Makes one cell current and selects through it, which reaches the second column as well.
        // The test then checks that the list reports the expected pages.
        auto pick = [this](QTreeWidgetItem *at, int col) {
            list()->clearSelection();
            list()->setCurrentItem(at, col, QItemSelectionModel::ClearAndSelect);
        };
        if (pass == 0) {
            pick(item, column);
            QCOMPARE(list()->selectedPages(false), doomed);
            deleteSelected(true);
            if (then == QLatin1String("down")) {
                QTest::keyClick(list(), Qt::Key_Down);
            } else if (then == QLatin1String("delete") && list()->selectedPage()) {
                gone << list()->selectedPage();
                deleteSelected(true);
            }
        } else {
            // The same pages, one row each time, as the list shows them then.
            QList<Vellor::Page *> order = doomed;
            for (int k = 0; k < gone.size(); ++k) {
                Vellor::Page *p = window()->book()->page(window()->book()->indexOfPage(order[k]));
                bool found = false;
                // Deleting one half of a pair can change how the remaining pages share rows, so
                // the page is looked for in both columns each time instead of reusing its old
                // place.
                for (QTreeWidgetItemIterator it(list()); *it && !found; ++it) {
                    for (int c = 0; c < 2 && !found; ++c) {
                        if (FileBrowserTree::pageOf(*it, c) == p) {
                            pick(*it, c);
                            found = true;
                        }
                    }
                }
                QVERIFY(found);
                QCOMPARE(list()->selectedPages(false), QList<Vellor::Page *>{p});
                deleteSelected(true);
                // This pass lets the views catch up before the next deletion, which makes it the
                // unhurried reference for the first pass.
                QTRY_VERIFY_WITH_TIMEOUT(window()->tabManager()->currentPage() == list()->selectedPage(), kTimeoutMs);
            }
        }
        QCOMPARE(window()->book()->pageCount(), pages - gone.size());
        if (pass == 0) {
            // The page views show the page the list selects, and stay on it.
            QTRY_VERIFY_WITH_TIMEOUT(list()->selectedPage() && window()->tabManager()->currentPage() == list()->selectedPage()
                                         && anyView() && anyView()->currentPage() == list()->selectedPage(),
                                     kTimeoutMs);
            for (int turn = 0; turn < 5; ++turn)
                QCoreApplication::processEvents();
            QCOMPARE(window()->tabManager()->currentPage(), list()->selectedPage());
            QVERIFY(!gone.contains(list()->selectedPage()));
            // The second pass deletes what this one did, in the same order.
            if (gone.size() > doomed.size())
                gone.removeLast();
        }
        QVERIFY(window()->bookController()->closeBook(BookController::DiscardChanges));
        QStringList names;
        for (const QString &spine : PagedBooks::spineOrder(opf))
            names << spine;
        results[pass] = filesOf(folder);
        // The package file is skipped below, so the page order is added as an extra entry and gets
        // compared like a file.
        results[pass].insert(QStringLiteral("spine"), names.join(' ').toUtf8());
        folders << folder;
        if (pass == 0 && then == QLatin1String("delete"))
            return; // the one-by-one book below has no second deletion to match
    }
    // The added entry is in both maps, so it does not disturb this comparison of names.
    QCOMPARE(results[0].keys(), results[1].keys());
    for (const QString &file : results[0].keys()) {
        if (file.endsWith(QLatin1String(".opf")) || file.endsWith(QLatin1String(".ncx"))
            || file.endsWith(QLatin1String(".log")))
            continue;
        QVERIFY2(results[0][file] == results[1][file], qPrintable(file));
    }
}

// The main function made here creates the application before the tests run. The moc file is
// included below because a class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestTurnCommands)
#include "tst_turncommands.moc"
