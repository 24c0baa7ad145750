// The book manager dock on real books opened by the book controller: the page list, its
// views and selection, renames and moves through the list and the page tool bar, what the
// following save writes, the context menus and the enabled state of the commands.

#include "app/docks/BookManagerDock.h"
#include "app/docks/FileBrowserTree.h"
#include "app/docks/PageToolbar.h"
#include "app/shell/BookController.h"
#include "app/shell/MainWindow.h"

#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "helpers/DockHost.h"
#include "helpers/PagedBooks.h"
#include "tests/support/SettingsSandbox.h"
#include "platform/Logger.h"
#include "tests/support/ModalAnswerer.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using Vellor::Page;

namespace {

// Separators are left out and a submenu counts by its menu's title, so the result can be compared
// with a plain list of entries in menu order.
QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << (action->menu() ? action->menu()->title() : action->text());
    }
    return texts;
}

// The files' base names in page order: "html/p3.html" gives "p3". Renaming a page leaves its file
// name alone, so this list shows moves and nothing else.
QStringList pageFiles(const Vellor::FixedLayoutBook *book)
{
    QStringList files;
    for (int i = 0; i < book->pageCount(); ++i)
        files << QFileInfo(book->page(i)->getFilePath()).completeBaseName();
    return files;
}

// One run of text as a widget draws it: the characters and where they stand.
struct DrawnRun
{
    // May be only part of a label: a widget can draw one label in several runs, and a shortened
    // label arrives as shortened.
    QString text;
    QRectF rect;
};

// Records the text a widget draws, in the widget's coordinates, and draws nothing.
class TextRecorder : public QPaintEngine
{
public:
    // Claiming every feature makes QPainter hand over transforms and text as they are instead of
    // emulating them with other drawing calls.
    TextRecorder()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    // Must be true: QPainter gives up on a device whose engine fails to begin, and nothing would
    // be recorded.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState &state) override
    {
        // A state value may be read only when its dirty flag is set, so the transform is kept here
        // for the text items that follow.
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }
    // Pure virtual in QPaintEngine, so an empty body is needed for the class to be usable at all.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    // The other shapes all end here or in drawPath.
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    // Painter paths are among the claimed features, and an engine that claims them has to override
    // this.
    void drawPath(const QPainterPath &) override {}
    void drawTextItem(const QPointF &at, const QTextItem &item) override
    {
        // The point is the left end of the baseline, not the top corner. With a baseline at y 20,
        // ascent 12 and descent 4, the box runs from 8 to 24. It is then mapped out of the
        // painter's local coordinates.
        const QRectF box(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        runs << DrawnRun{item.text(), m_transform.mapRect(box)};
    }

    QVector<DrawnRun> runs;

private:
    // Starts as the identity, so text drawn before any transform change is recorded where the
    // painter puts it.
    QTransform m_transform;
};

// A paint device that measures like a given widget but passes all painting to a TextRecorder.
// Equal size and resolution matter: the widget then lays out and shortens its text as it does on
// screen.
class RecordingDevice : public QPaintDevice
{
public:
    // The widget is borrowed, not owned, and has to outlive the device because metric() asks it
    // again on each call.
    explicit RecordingDevice(const QWidget *like)
        : m_like(like)
    {
    }
    // QPaintDevice declares this const yet wants a modifiable engine, which is why m_engine is
    // mutable.
    QPaintEngine *paintEngine() const override { return &m_engine; }
    // Returned by value, so the caller's list does not change with later painting.
    QVector<DrawnRun> runs() const { return m_engine.runs; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_like->width();
        case PdmHeight:
            return m_like->height();
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return m_like->logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return m_like->logicalDpiY();
        case PdmDepth:
            return 32;
        // A ratio of 1 keeps one recorded unit equal to one widget coordinate, so the runs can be
        // compared directly with rectangles from the view.
        case PdmDevicePixelRatio:
            return 1;
        // The same ratio of 1 in the fixed-point form Qt uses for fractional ratios; the two
        // answers have to agree.
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    const QWidget *m_like;
    mutable TextRecorder m_engine;
};

// What the list draws inside rect, read left to right, with each run's place.
QVector<DrawnRun> drawnIn(QWidget *viewport, const QRect &rect)
{
    RecordingDevice device(viewport);
    // Painting is synchronous: when render() returns, the recorder holds all the text drawn.
    viewport->render(&device);
    QVector<DrawnRun> inside;
    for (const DrawnRun &run : device.runs()) {
        // A run belongs to rect when its centre does. One that sticks out over an edge is
        // therefore still returned, and the caller can test its ends. Runs of blanks are dropped.
        if (rect.contains(run.rect.center().toPoint()) && !run.text.trimmed().isEmpty())
            inside << run;
    }
    // The order of drawing says nothing about the place on screen, least of all in a right-to-left
    // list, so the runs are put in order by their left edges.
    std::sort(inside.begin(), inside.end(),
              [](const DrawnRun &a, const DrawnRun &b) { return a.rect.left() < b.rect.left(); });
    return inside;
}

} // namespace

// Qt Test calls init() before and cleanup() after every test function and every data row, so each
// starts with cleared settings, an empty directory and a new host. The helpers reach the book and
// the list through that host.
class TestBookManagerDock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openingAComicFillsTheListWithThumbnailsAndClosingEmptiesAndHidesIt();
    void openingALongBookMakesThumbnailsOnlyForTheRowsInView();
    void rowsScrolledIntoViewGetTheirThumbnails();
    void theRowsOutOfViewAreParsedOnceTheShownPageHasLoaded();
    void theHeaderNamesTheKindOfBook_data();
    void theHeaderNamesTheKindOfBook();
    void mangaThumbnailViewPairsPagesRightToLeftAndTitleViewDoesNot();
    void aLongPageNameKeepsItsBeginningInEitherDirection_data();
    void aLongPageNameKeepsItsBeginningInEitherDirection();
    void bookWithoutPagesShowsOnlyTheBookRowAndNoCurrentRow();
    void selectedPageSurvivesARebuild_data();
    void selectedPageSurvivesARebuild();
    void clickingARowAnnouncesTheSelectionEvenWhenAlreadySelected();
    void inlineRenameRenamesThePageAndItsNcxLabelAndSaveKeepsIt();
    void emptyInlineRenameFallsBackToThePagesOwnName();
    void toolbarRenamesAndMovesAndSaveWritesOrderAndNames();
    void toolbarShowsALongNameWholeAndKeepsIt();
    void typedNumberIsAPagePosition_data();
    void typedNumberIsAPagePosition();
    void showingAPageNeverChangesItsPairing();
    void choosingAPropertyPairsTheSelectedPage();
    void contextMenusFollowRowBookTypeAndOrientation_data();
    void contextMenusFollowRowBookTypeAndOrientation();
    void rightClickBelowTheLastRowOpensNothing();
    void commandsFollowBookTypePagesAndSelection();
    void mainWindowKeepsItsBookManagerActionInStepWithTheDock();

private:
    void open(const QString &opfPath);
    // Asked from the controller each time, because closing and reopening replaces the book and a
    // kept pointer would go stale.
    Vellor::FixedLayoutBook *book() const { return m_host->controller()->book(); }
    FileBrowserTree *list() const { return m_dock->tree(); }
    // Pages are children of the single book row. The index is a row, not a page: in the manga's
    // thumbnail view row 2 holds pages 3 and 4, while in a comic row and page index agree.
    QTreeWidgetItem *row(int index) const { return list()->topLevelItem(0)->child(index); }
    // The model index of the same row, with the book row as parent; the column picks the page
    // within a pair.
    QModelIndex cell(int rowIndex, int column) const
    {
        return list()->model()->index(rowIndex, column, list()->model()->index(0, 0));
    }
    // Searches all descendants by object name and gives null when there is none, so a renamed
    // widget shows up as a crash or a failed check in the tests.
    QToolButton *button(const char *name) const { return m_dock->findChild<QToolButton *>(QLatin1String(name)); }
    QAction *action(const char *name) const { return m_dock->findChild<QAction *>(QLatin1String(name)); }
    void select(int rowIndex, int column = 0);
    void clickRow(int rowIndex, int column = 0);
    void saveAndReopen();

    SettingsSandbox m_sandbox;
    // Removes its directory and the books in it when it is destroyed or replaced.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DockHost> m_host;
    // Taken from m_host in each init(); use it only while that host exists.
    BookManagerDock *m_dock = nullptr;
};

// The settings are cleared before the host is built, so a view mode or layout stored by an earlier
// test cannot shape the new dock. Waiting for the window matters too: visibility, row geometry and
// clicks mean little before it is exposed.
void TestBookManagerDock::init()
{
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_host = std::make_unique<DockHost>(true);
    m_dock = m_host->dock();
    QVERIFY(QTest::qWaitForWindowExposed(m_host->window()));
}

void TestBookManagerDock::cleanup()
{
    // The host goes here, before the next init() replaces the directory that its book was opened
    // from. This runs after a failed test as well.
    m_host.reset();
}

void TestBookManagerDock::open(const QString &opfPath)
{
    // QVERIFY returns from the function it stands in: a failure is recorded for the test, but
    // control goes back to the caller.
    QVERIFY(m_host->open(opfPath));
}

// Makes the cell current and the sole selection without any mouse event; clickRow() is the way to
// test what a real click sets off.
void TestBookManagerDock::select(int rowIndex, int column)
{
    list()->setCurrentItem(row(rowIndex), column, QItemSelectionModel::ClearAndSelect);
}

// Scrolls first, since the rectangle of a row out of view lies outside the viewport and the click
// would miss. The event goes to the viewport, which is where item views take mouse input.
void TestBookManagerDock::clickRow(int rowIndex, int column)
{
    list()->scrollToItem(row(rowIndex));
    const QRect rect = list()->visualRect(cell(rowIndex, column));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

// Brings back only what reached the disk. The path is copied before closing because it belongs to
// the open book, and changes are discarded explicitly so that closing does not depend on them.
// Pages and rows fetched earlier must be fetched again afterwards.
void TestBookManagerDock::saveAndReopen()
{
    const QString opf = book()->opfPath();
    QVERIFY(m_host->controller()->saveBook());
    QVERIFY(m_host->controller()->closeBook(BookController::DiscardChanges));
    open(opf);
}

void TestBookManagerDock::openingAComicFillsTheListWithThumbnailsAndClosingEmptiesAndHidesIt()
{
    // Connected before opening, so the signal is counted even when it is sent during the open.
    QSignalSpy added(m_dock, &BookManagerDock::pagesAdded);
    open(PagedBooks::writeComic(m_dir->path(), 3));
    QCOMPARE(added.count(), 1);
    QVERIFY(m_dock->isVisible());
    QVERIFY(m_dock->pageToolbar()->isVisible());
    QCOMPARE(m_dock->objectName(), QStringLiteral("BookManager"));
    QCOMPARE(list()->topLevelItemCount(), 1);
    QCOMPARE(list()->topLevelItem(0)->text(0), QStringLiteral("Harbour Lights"));
    QCOMPARE(list()->headerItem()->text(0), QStringLiteral("Comic Book"));
    QCOMPARE(list()->topLevelItem(0)->childCount(), 3);
    QCOMPARE(list()->viewMode(), int(FileBrowserTree::ThumbnailView));
    // A comic has one page per row, so row i must carry page i. An icon's pixmap is never larger
    // than the icon itself, so asking for 200 by 200 gives a small thumbnail in its own size.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(FileBrowserTree::pageOf(row(i), 0), book()->page(i));
        QVERIFY(book()->page(i)->getThumbnail());
        // The row shows the page's own thumbnail, not the stand-in picture.
        QCOMPARE(row(i)->icon(0).pixmap(200, 200).size(), book()->page(i)->getThumbnail()->size());
        QCOMPARE(row(i)->text(0), book()->page(i)->getPageName());
    }

    QVERIFY(m_host->controller()->closeBook(BookController::DiscardChanges));
    QCOMPARE(list()->topLevelItemCount(), 0);
    QCOMPARE(list()->headerItem()->text(0), QStringLiteral("Book"));
    QVERIFY(!m_dock->isVisible());
    QVERIFY(!m_dock->pageToolbar()->isVisible());
    QVERIFY(!m_dock->pageToolbar()->nameField()->isEnabled());
    QVERIFY(m_dock->pageToolbar()->nameField()->text().isEmpty());
}

// Opening decodes no page image: the rows in view get their thumbnails off the user-interface
// thread, the rows out of sight none.
void TestBookManagerDock::openingALongBookMakesThumbnailsOnlyForTheRowsInView()
{
    // Enough pages that most rows lie outside the view; the check on inView below confirms this
    // for the actual window size.
    constexpr int pages = 60;
    open(PagedBooks::writeComic(m_dir->path(), pages));
    QCOMPARE(list()->topLevelItem(0)->childCount(), pages);
    // Thumbnails arrive through the event loop, so the test polls. The page has its thumbnail
    // first and the row's icon may follow later, hence a second poll for the icon.
    QTRY_VERIFY(book()->page(0)->isThumbnailMade());
    QVERIFY(book()->page(0)->getThumbnail());
    // The row shows the page's own thumbnail, not the stand-in picture.
    QTRY_COMPARE(row(0)->icon(0).pixmap(200, 200).size(), book()->page(0)->getThumbnail()->size());
    // Rules out a false match: 96 by 96 is the size of the icon on rows without a thumbnail, as
    // the last check of this test shows.
    QVERIFY(book()->page(0)->getThumbnail()->size() != QSize(96, 96));
    int inView = 0;
    for (int i = 0; i < pages; ++i) {
        // Rows partly in view count too, since they need a picture as much as the others.
        if (list()->visualItemRect(row(i)).intersects(list()->viewport()->rect()))
            ++inView;
    }
    // The lower bound keeps inView - 1 a valid page index; the upper one makes sure that the last
    // page is far out of sight.
    QVERIFY(inView > 0 && inView < pages / 2);
    // What is in view is all that is made, however long the list waits.
    QTRY_VERIFY(book()->page(inView - 1)->isThumbnailMade());
    QCoreApplication::processEvents();
    int made = 0;
    for (int i = 0; i < pages; ++i)
        made += book()->page(i)->isThumbnailMade() ? 1 : 0;
    // Two rows of tolerance at the edge of the view: with 7 rows in view, up to 9 thumbnails pass,
    // 10 fail.
    QVERIFY2(made <= inView + 2, qPrintable(QString::number(made)));
    QVERIFY(!book()->page(pages - 1)->isThumbnailMade());
    QCOMPARE(row(pages - 1)->icon(0).pixmap(200, 200).size(), QSize(96, 96));
}

void TestBookManagerDock::theRowsOutOfViewAreParsedOnceTheShownPageHasLoaded()
{
    constexpr int pages = 60;
    bool loading = true;
    int asked = 0;
    // Set before the book is opened, so the list has the answer from the start. The lambda reads
    // loading by reference, which lets the test end the loading later by changing the variable.
    list()->setViewLoading([&] {
        ++asked;
        return loading;
    });
    open(PagedBooks::writeComic(m_dir->path(), pages));
    // The rows in view are named and get their thumbnails while the page loads.
    QTRY_VERIFY(book()->page(0)->isThumbnailMade());
    // Several questions prove that the list came back while the page was loading. The unparsed
    // pages below were thus held back, not merely not reached yet.
    QTRY_VERIFY(asked >= 5);
    QVERIFY(!book()->page(pages - 1)->isParsed());
    QVERIFY(!book()->page(pages / 2)->isParsed());
    // Nothing is signalled here: the list has to find out by asking again.
    loading = false;
    // Waits for the last page alone; the middle one must be done by then without any further wait.
    QTRY_VERIFY(book()->page(pages - 1)->isParsed());
    QVERIFY(book()->page(pages / 2)->isParsed());
}

void TestBookManagerDock::rowsScrolledIntoViewGetTheirThumbnails()
{
    constexpr int pages = 60;
    open(PagedBooks::writeComic(m_dir->path(), pages));
    QTRY_VERIFY(book()->page(0)->isThumbnailMade());
    // Jumps from the first rows to the last without stopping between, so page 30 gives a check on
    // rows that were passed over.
    list()->scrollToItem(row(pages - 1));
    QTRY_VERIFY(book()->page(pages - 1)->isThumbnailMade());
    QTRY_COMPARE(row(pages - 1)->icon(0).pixmap(200, 200).size(), book()->page(pages - 1)->getThumbnail()->size());
    QVERIFY(book()->page(pages - 1)->getThumbnail()->size() != QSize(96, 96));
    // The rows jumped over were never in view.
    QVERIFY(!book()->page(pages / 2)->isThumbnailMade());
    // A rebuild of the list keeps the thumbnails made and decodes nothing again.
    const qint64 key = book()->page(pages - 1)->getThumbnail()->cacheKey();
    // A pixmap's cache key identifies its contents in memory. Decoding the same image again would
    // give an equal picture with another key, so an equal key proves that the old thumbnail was
    // kept.
    m_dock->updateBookManager(false);
    QCOMPARE(book()->page(pages - 1)->getThumbnail()->cacheKey(), key);
    // No polling here: right after the rebuild the row must already show the finished thumbnail.
    QCOMPARE(row(pages - 1)->icon(0).pixmap(200, 200).size(), book()->page(pages - 1)->getThumbnail()->size());
}

// Both kinds share one caption; what differs is the direction and number of columns in which it
// has to be placed.
void TestBookManagerDock::theHeaderNamesTheKindOfBook_data()
{
    QTest::addColumn<bool>("manga");
    QTest::addColumn<QString>("header");
    QTest::newRow("comic") << false << "Comic Book";
    QTest::newRow("manga") << true << "Comic Book";
}

void TestBookManagerDock::theHeaderNamesTheKindOfBook()
{
    QFETCH(bool, manga);
    QFETCH(QString, header);
    // The caption heads the column seen at the left, also where the columns run from the
    // right; the other columns have none.
    const auto caption = [this] {
        QHeaderView *h = list()->header();
        // Two pixels in from the left edge. With two columns running from the right this gives
        // column 1, with columns from the left column 0.
        const int leftmost = h->logicalIndexAt(2);
        for (int column = 0; column < list()->columnCount(); ++column) {
            // Returned in place of the caption, so the failed comparison names the column at
            // fault.
            if (column != leftmost && !list()->headerItem()->text(column).trimmed().isEmpty())
                return QStringLiteral("caption also in column %1").arg(column);
        }
        return list()->headerItem()->text(leftmost);
    };
    // The caption is read again after each step that may rewrite the header: both view switches, a
    // language change and closing the book.
    open(manga ? PagedBooks::writeManga(m_dir->path()) : PagedBooks::writeComic(m_dir->path(), 2));
    QCOMPARE(caption(), header);
    QTest::mouseClick(m_dock->findChild<QPushButton *>(QStringLiteral("pbTitleView")), Qt::LeftButton);
    QCOMPARE(caption(), header);
    QTest::mouseClick(m_dock->findChild<QPushButton *>(QStringLiteral("pbThumbnailView")), Qt::LeftButton);
    QCOMPARE(caption(), header);
    QEvent languageChange(QEvent::LanguageChange);
    // sendEvent delivers at once, so the dock has handled the language change before the next
    // check.
    QApplication::sendEvent(m_dock, &languageChange);
    QCOMPARE(caption(), header);
    QVERIFY(m_host->controller()->closeBook(BookController::DiscardChanges));
    QCOMPARE(caption(), QStringLiteral("Book"));
}

// Six pages take four rows: page 0 alone, 1 with 2, 3 with 4, and 5 alone. Column 0 holds the
// earlier page of a pair and, with the layout running right to left, stands at the right.
void TestBookManagerDock::mangaThumbnailViewPairsPagesRightToLeftAndTitleViewDoesNot()
{
    open(PagedBooks::writeManga(m_dir->path()));
    QCOMPARE(list()->topLevelItem(0)->childCount(), 4);
    QCOMPARE(list()->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(FileBrowserTree::pageOf(row(1), 0), book()->page(1));
    QCOMPARE(FileBrowserTree::pageOf(row(1), 1), book()->page(2));
    QCOMPARE(FileBrowserTree::pageOf(row(2), 0), book()->page(3));
    QCOMPARE(FileBrowserTree::pageOf(row(2), 1), book()->page(4));
    // The last page has no partner, and its second column must say so with a null page.
    QVERIFY(!FileBrowserTree::pageOf(row(3), 1));

    QTest::mouseClick(m_dock->findChild<QPushButton *>(QStringLiteral("pbTitleView")), Qt::LeftButton);
    // One column and one row per page, so nothing is left to mirror and the direction returns to
    // left to right. Switching back must restore both pairing and direction.
    QCOMPARE(list()->viewMode(), int(FileBrowserTree::TitleView));
    QCOMPARE(list()->columnCount(), 1);
    QCOMPARE(list()->topLevelItem(0)->childCount(), 6);
    QCOMPARE(list()->layoutDirection(), Qt::LeftToRight);

    QTest::mouseClick(m_dock->findChild<QPushButton *>(QStringLiteral("pbThumbnailView")), Qt::LeftButton);
    QCOMPARE(list()->topLevelItem(0)->childCount(), 4);
    QCOMPARE(list()->layoutDirection(), Qt::RightToLeft);
}

// Each row names a cell and the page expected in it. For the manga, row 1 column 1 is page 2, the
// second page of the first pair and so the left one.
void TestBookManagerDock::aLongPageNameKeepsItsBeginningInEitherDirection_data()
{
    QTest::addColumn<bool>("manga");
    QTest::addColumn<int>("rowIndex");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("pageIndex");
    QTest::newRow("comic page") << false << 1 << 0 << 1;
    QTest::newRow("manga single page") << true << 0 << 0 << 0;
    QTest::newRow("manga right page of a spread") << true << 1 << 0 << 1;
    QTest::newRow("manga left page of a spread") << true << 1 << 1 << 2;
}

void TestBookManagerDock::aLongPageNameKeepsItsBeginningInEitherDirection()
{
    QFETCH(bool, manga);
    QFETCH(int, rowIndex);
    QFETCH(int, column);
    QFETCH(int, pageIndex);
    open(manga ? PagedBooks::writeManga(m_dir->path()) : PagedBooks::writeComic(m_dir->path(), 3));
    QCOMPARE(list()->viewMode(), int(FileBrowserTree::ThumbnailView));
    QCOMPARE(list()->layoutDirection(), manga ? Qt::RightToLeft : Qt::LeftToRight);
    // The dock as wide as in the editor's first layout, beside the page.
    m_host->window()->resize(334, m_host->window()->height());
    // The resize reaches the dock through later layout events. On failure the message gives the
    // dock's minimum width, which tells whether its contents kept it from shrinking.
    QTRY_VERIFY2(m_dock->width() < 400, qPrintable(QString::number(m_dock->minimumSizeHint().width())));
    const QString name = QStringLiteral("Harbour chapter seven where the lighthouse keeper walks home at dawn");
    // The name is set on the page itself, past the list, so the list must be rebuilt before it can
    // show it.
    book()->page(pageIndex)->setPageName(name);
    m_dock->updateBookManager();
    QCOMPARE(FileBrowserTree::pageOf(row(rowIndex), column), book()->page(pageIndex));
    // The item keeps the full name; shortening happens only while painting. That is why the test
    // has to look at the drawn text.
    QCOMPARE(row(rowIndex)->text(column), name);
    list()->scrollToItem(row(rowIndex));

    // The name's own cell: for a page alone in its row, the row.
    QRect rect = list()->visualRect(cell(rowIndex, column));
    if (!FileBrowserTree::pageOf(row(rowIndex), 1))
        rect = list()->visualItemRect(row(rowIndex));
    // The part outside the viewport cannot be seen, so text there must not count as shown.
    rect = rect.intersected(list()->viewport()->rect());
    const QVector<DrawnRun> runs = drawnIn(list()->viewport(), rect);
    QVERIFY(!runs.isEmpty());
    QString shown;
    // The runs come sorted from the left, so joining them gives the label as a reader sees it.
    for (const DrawnRun &run : runs) {
        shown += run.text;
        // Drawn whole inside its cell, not cut by the cell's edge.
        QVERIFY2(run.rect.left() >= rect.left() - 0.5 && run.rect.right() <= rect.right() + 1.5,
                 qPrintable(QStringLiteral("\"%1\" at %2..%3 in %4..%5")
                                .arg(run.text)
                                .arg(run.rect.left())
                                .arg(run.rect.right())
                                .arg(rect.left())
                                .arg(rect.right())));
    }
    // Read from the left: the name's beginning, cut at its end.
    const QString ellipsis(QChar(0x2026));
    QVERIFY2(shown.endsWith(ellipsis), qPrintable(shown));
    // More than eight characters with the ellipsis, so at least eight of the name are readable:
    // "Harbour " is exactly that much.
    QVERIFY2(shown.size() > 8, qPrintable(shown));
    // Without its last character, the ellipsis, the text must be a prefix of the name: "Harbour
    // chap…" passes, while a label cut at its front fails.
    QVERIFY2(name.startsWith(shown.chopped(1)), qPrintable(shown));
}

// The book row alone must not pass for a page: nothing is selected and the selected page is null.
void TestBookManagerDock::bookWithoutPagesShowsOnlyTheBookRowAndNoCurrentRow()
{
    open(PagedBooks::writeComic(m_dir->path(), 0));
    QCOMPARE(list()->topLevelItemCount(), 1);
    QCOMPARE(list()->topLevelItem(0)->childCount(), 0);
    QVERIFY(list()->selectedItems().isEmpty());
    QVERIFY(!m_dock->selectedPage());
}

// Covers a page alone and both places in a pair; page 4 is in row 2, column 1.
void TestBookManagerDock::selectedPageSurvivesARebuild_data()
{
    QTest::addColumn<int>("pageIndex");
    QTest::addColumn<int>("rowIndex");
    QTest::addColumn<int>("column");
    QTest::newRow("single page") << 0 << 0 << 0;
    QTest::newRow("first of a pair") << 1 << 1 << 0;
    QTest::newRow("second of a pair") << 4 << 2 << 1;
}

// The column must survive along with the row, or a rebuild would move the selection to the other
// page of the pair. The row is fetched again after the rebuild, since its item may be a new one.
void TestBookManagerDock::selectedPageSurvivesARebuild()
{
    QFETCH(int, pageIndex);
    QFETCH(int, rowIndex);
    QFETCH(int, column);
    open(PagedBooks::writeManga(m_dir->path()));
    select(rowIndex, column);
    QCOMPARE(m_dock->selectedPage(), book()->page(pageIndex));
    m_dock->updateBookManager(false);
    QCOMPARE(m_dock->selectedPage(), book()->page(pageIndex));
    QCOMPARE(list()->currentColumn(), column);
    QCOMPARE(list()->currentItem(), row(rowIndex));
}

void TestBookManagerDock::clickingARowAnnouncesTheSelectionEvenWhenAlreadySelected()
{
    open(PagedBooks::writeComic(m_dir->path(), 3));
    QSignalSpy selection(m_dock, &BookManagerDock::itemSelectionChanged);
    clickRow(2);
    QCOMPARE(m_dock->selectedPage(), book()->page(2));
    // The first click may announce more than one change, so only the second click below is counted
    // exactly.
    QVERIFY(selection.count() >= 1);
    // Page numbers in the tool bar start at one: page index 2 shows as "3".
    QCOMPARE(m_dock->pageToolbar()->numberField()->text(), QStringLiteral("3"));
    QCOMPARE(m_dock->pageToolbar()->nameField()->text(), book()->page(2)->getPageName());
    const int before = selection.count();
    // The selection does not change this time, so the one extra signal has to come from the click
    // itself.
    clickRow(2);
    QCOMPARE(selection.count(), before + 1);
}

void TestBookManagerDock::inlineRenameRenamesThePageAndItsNcxLabelAndSaveKeepsIt()
{
    open(PagedBooks::writeComic(m_dir->path(), 3));
    select(1);
    QSignalSpy edited(list(), &FileBrowserTree::itemEdited);
    // Opens the editor at once as a line edit inside the viewport, where the next line finds it.
    list()->editItem(row(1), 0);
    auto *editor = list()->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "Storm Front");
    QTest::keyClick(editor, Qt::Key_Return);
    // The edit may be committed through the event loop after Return, hence the polling. The signal
    // then carries index 1 and the new text.
    QTRY_COMPARE(edited.count(), 1);
    QCOMPARE(edited.at(0).at(0).toInt(), 1);
    QCOMPARE(edited.at(0).at(1).toString(), QStringLiteral("Storm Front"));
    QCOMPARE(book()->page(1)->getPageName(), QStringLiteral("Storm Front"));
    QVERIFY(book()->isModified());
    QCOMPARE(m_dock->pageToolbar()->nameField()->text(), QStringLiteral("Storm Front"));

    saveAndReopen();
    // Entries read as label=target. Files are numbered from one, so page index 1 is p2.html.
    QVERIFY(PagedBooks::ncxEntries(m_dir->path()).contains(QStringLiteral("Storm Front=html/p2.html")));
    QCOMPARE(book()->page(1)->getPageName(), QStringLiteral("Storm Front"));
    QCOMPARE(row(1)->text(0), QStringLiteral("Storm Front"));
}

void TestBookManagerDock::emptyInlineRenameFallsBackToThePagesOwnName()
{
    open(PagedBooks::writeComic(m_dir->path(), 2));
    select(0);
    list()->editItem(row(0), 0);
    auto *editor = list()->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->clear();
    QSignalSpy edited(list(), &FileBrowserTree::itemEdited);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(edited.count(), 1);
    // Read after the edit, because the page decides what an empty name becomes. The test requires
    // that the result is not empty and that the row and the saved label both use it.
    const QString fallback = book()->page(0)->getPageName();
    QVERIFY(!fallback.isEmpty());
    QCOMPARE(row(0)->text(0), fallback);
    saveAndReopen();
    QCOMPARE(PagedBooks::ncxEntries(m_dir->path()).value(0), fallback + QStringLiteral("=html/p1.html"));
}

void TestBookManagerDock::toolbarRenamesAndMovesAndSaveWritesOrderAndNames()
{
    open(PagedBooks::writeComic(m_dir->path(), 4));
    // The click fills the tool bar with page index 2; both fields then act on that page.
    clickRow(2);
    QLineEdit *name = m_dock->pageToolbar()->nameField();
    QLineEdit *number = m_dock->pageToolbar()->numberField();
    name->selectAll();
    QTest::keyClicks(name, "Splash");
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(book()->page(2)->getPageName(), QStringLiteral("Splash"));
    QCOMPARE(row(2)->text(0), QStringLiteral("Splash"));

    // A typed 1 means position 0: p3 is taken out of p1 p2 p3 p4 and put in front, giving p3 p1 p2
    // p4.
    number->selectAll();
    QTest::keyClicks(number, "1");
    QTest::keyClick(number, Qt::Key_Return);
    QCOMPARE(pageFiles(book()), QStringList({"p3", "p1", "p2", "p4"}));
    QCOMPARE(number->text(), QStringLiteral("1"));
    QCOMPARE(name->text(), QStringLiteral("Splash"));
    // The selection and both fields follow the moved page, not the row it left.
    QCOMPARE(m_dock->selectedPage(), book()->page(0));
    QCOMPARE(row(0)->text(0), QStringLiteral("Splash"));

    saveAndReopen();
    // Order and names are stored apart: the spine carries the page order, the NCX the labels. The
    // files keep their names, so p3.html now simply comes first.
    QCOMPARE(PagedBooks::spineOrder(book()->opfPath()),
             QStringList({"html/p3.html", "html/p1.html", "html/p2.html", "html/p4.html"}));
    const QStringList ncx = PagedBooks::ncxEntries(m_dir->path());
    QCOMPARE(ncx.size(), 4);
    QCOMPARE(ncx.first(), QStringLiteral("Splash=html/p3.html"));
    QCOMPARE(pageFiles(book()), QStringList({"p3", "p1", "p2", "p4"}));
    QCOMPARE(book()->page(0)->getPageName(), QStringLiteral("Splash"));
}

void TestBookManagerDock::toolbarShowsALongNameWholeAndKeepsIt()
{
    open(PagedBooks::writeComic(m_dir->path(), 3));
    const QString title = QStringLiteral("Chapitre 1 : L'arrivée du grand navire");
    clickRow(1);
    QLineEdit *name = m_dock->pageToolbar()->nameField();
    name->setText(title);
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(book()->page(1)->getPageName(), title);

    // Going to another page and back fills the field from the book again; otherwise it might just
    // still hold the typed text.
    clickRow(0);
    clickRow(1);
    QCOMPARE(name->text(), title);
    // The field opens on the name's beginning and has room for a French chapter title.
    QCOMPARE(name->cursorPosition(), 0);
    // Eight pixels are kept back for the field's frame and margins.
    QVERIFY2(name->fontMetrics().horizontalAdvance(QStringLiteral("Chapitre 1 : L'arrivée")) < name->width() - 8,
             qPrintable(QString::number(name->width())));
    // Enter on the shown name changes nothing.
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(book()->page(1)->getPageName(), title);
    saveAndReopen();
    QCOMPARE(PagedBooks::ncxEntries(m_dir->path()).value(1), title + QStringLiteral("=html/p2.html"));
}

// The page moved is the last one, p6. A typed "5" puts it at index 4, before p5. Leading zeros do
// not count, so "00001" is 1. Numbers outside 1 to 6 and the page's own number leave the order
// alone.
void TestBookManagerDock::typedNumberIsAPagePosition_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("order");
    const QStringList unchanged{"p1", "p2", "p3", "p4", "p5", "p6"};
    // The list shows four rows for six pages: "5" is a page, not a row.
    QTest::newRow("a page past the rows") << "5" << QStringList({"p1", "p2", "p3", "p4", "p6", "p5"});
    QTest::newRow("the front") << "00001" << QStringList({"p6", "p1", "p2", "p3", "p4", "p5"});
    QTest::newRow("second") << "2" << QStringList({"p1", "p6", "p2", "p3", "p4", "p5"});
    QTest::newRow("zero") << "0" << unchanged;
    QTest::newRow("past the last page") << "7" << unchanged;
    QTest::newRow("its own place") << "6" << unchanged;
}

void TestBookManagerDock::typedNumberIsAPagePosition()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, order);
    open(PagedBooks::writeManga(m_dir->path()));
    // Row 3 is the manga's last row and holds page index 5 alone.
    clickRow(3);
    // The pointer identifies the page across the move, while its index changes.
    Page *moved = book()->page(5);
    QCOMPARE(m_dock->selectedPage(), moved);
    QLineEdit *number = m_dock->pageToolbar()->numberField();
    number->selectAll();
    QTest::keyClicks(number, typed);
    QTest::keyClick(number, Qt::Key_Return);
    QCOMPARE(pageFiles(book()), order);
    QCOMPARE(m_dock->selectedPage(), moved);
    // The field shows the true position again even after a refused number: typing "7" leaves it at
    // "6".
    QCOMPARE(number->text(), QString::number(moved->getPageIndex() + 1));
}

void TestBookManagerDock::showingAPageNeverChangesItsPairing()
{
    // The box shows "Double Page Spread - Left" for the manga's page, then a locked book.
    open(PagedBooks::writeManga(m_dir->filePath("manga")));
    // Puts the box on an entry other than the first, so that the next book has to bring it back to
    // 0.
    clickRow(1, 1);
    QCOMPARE(m_dock->pageToolbar()->propertyBox()->currentIndex(), 3);
    QVERIFY(m_host->controller()->closeBook(BookController::DiscardChanges));

    open(PagedBooks::writeComic(m_dir->filePath("locked"), 3, "portrait",
                                {"facing-page-left", "page-spread-right", "page-spread-left"}));
    QSignalSpy chosen(m_dock->pageToolbar(), &PageToolbar::pagePropertyChanged);
    // Each page carries a different flag, so a single choice written back by mistake would alter
    // at least two of them.
    for (int i = 0; i < 3; ++i)
        clickRow(i);
    QComboBox *box = m_dock->pageToolbar()->propertyBox();
    QVERIFY(!box->isEnabled());
    QCOMPARE(box->currentIndex(), 0);
    // Filling the box for a shown page must not count as a choice by the user, or merely looking
    // at pages would overwrite their flags and mark the book as changed.
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(book()->page(0)->pageFlags(), int(Vellor::FacingPageLeft));
    QCOMPARE(book()->page(1)->pageFlags(), int(Vellor::PageSpreadRight));
    QCOMPARE(book()->page(2)->pageFlags(), int(Vellor::PageSpreadLeft));
    QVERIFY(!book()->isModified());
}

void TestBookManagerDock::choosingAPropertyPairsTheSelectedPage()
{
    open(PagedBooks::writeManga(m_dir->path()));
    clickRow(0);
    QComboBox *box = m_dock->pageToolbar()->propertyBox();
    QVERIFY(box->isEnabled());
    QCOMPARE(box->currentIndex(), 0);
    QSignalSpy chosen(m_dock->pageToolbar(), &PageToolbar::pagePropertyChanged);
    // Key presses change the box as a user would: three steps from entry 0 to 3, with one signal
    // for each.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(chosen.count(), 3);
    // The signal carries the page flag that belongs to the entry, and the page must end with that
    // same flag.
    QCOMPARE(chosen.last().at(0).toInt(), int(Vellor::PageSpreadLeft));
    QCOMPARE(book()->page(0)->pageFlags(), int(Vellor::PageSpreadLeft));
    QVERIFY(book()->isModified());
}

// Row index -1 stands for the book row. The manga page has the common page entries first and two
// more after them.
void TestBookManagerDock::contextMenusFollowRowBookTypeAndOrientation_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("rowIndex");
    QTest::addColumn<QStringList>("entries");
    const QStringList book{"MetaData", "Panel Detection Settings"};
    const QStringList page{"Add Pages", "Add Custom Pages", "Delete Page"};
    QTest::newRow("book row") << "comic" << -1 << book;
    QTest::newRow("page of a portrait comic") << "comic" << 0 << page;
    QTest::newRow("page of an unlocked manga") << "manga" << 0
                                               << page + QStringList({"Add Blank Page", "Page Settings"});
}

void TestBookManagerDock::contextMenusFollowRowBookTypeAndOrientation()
{
    QFETCH(QString, kind);
    QFETCH(int, rowIndex);
    QFETCH(QStringList, entries);
    open(kind == "manga" ? PagedBooks::writeManga(m_dir->path()) : PagedBooks::writeComic(m_dir->path(), 2));
    QTreeWidgetItem *item = rowIndex < 0 ? list()->topLevelItem(0) : row(rowIndex);
    list()->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
    // The menu is returned without being opened, so its entries can be read without an event loop.
    // The caller owns it, and the smart pointer deletes it.
    std::unique_ptr<QMenu> menu(m_dock->contextMenuAt(list()->visualItemRect(item).center()));
    QVERIFY(menu);
    QCOMPARE(actionTexts(menu.get()), entries);
}

void TestBookManagerDock::rightClickBelowTheLastRowOpensNothing()
{
    open(PagedBooks::writeComic(m_dir->path(), 1));
    // Five pixels above the viewport's lower edge, well below the single page row.
    const QPoint below(10, list()->viewport()->height() - 5);
    QVERIFY(!m_dock->contextMenuAt(below));
    int popups = 0;
    QTimer watcher;
    // An open menu can run its own event loop and hold up sendEvent. The timer keeps firing inside
    // that loop, counts the popup and closes it, so the test can go on.
    connect(&watcher, &QTimer::timeout, this, [&popups] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            ++popups;
            popup->close();
        }
    });
    watcher.start(20);
    QSignalSpy requested(list(), &QWidget::customContextMenuRequested);
    QContextMenuEvent event(QContextMenuEvent::Mouse, below, list()->viewport()->mapToGlobal(below));
    QApplication::sendEvent(list()->viewport(), &event);
    // Shows that the request did arrive; zero popups then means that the dock declined it.
    QCOMPARE(requested.count(), 1);
    // Room for about three ticks of the 20 ms timer, enough to notice a menu opened late.
    QTest::qWait(60);
    QCOMPARE(popups, 0);

    // The same click on a row does open the page menu.
    const QPoint onRow = list()->visualItemRect(row(0)).center();
    QContextMenuEvent onRowEvent(QContextMenuEvent::Mouse, onRow, list()->viewport()->mapToGlobal(onRow));
    QApplication::sendEvent(list()->viewport(), &onRowEvent);
    // No wait is needed: the menu was counted and closed by the timer before sendEvent returned.
    QCOMPARE(popups, 1);
}

// Four situations in turn: no book, a comic, a comic without pages, and a manga. Each book has its
// own subdirectory and is closed before the next is opened.
void TestBookManagerDock::commandsFollowBookTypePagesAndSelection()
{
    // No book: nothing can be done.
    m_dock->updateContextMenus();
    QVERIFY(!button("tbAddPageButton")->isEnabled());
    QVERIFY(!button("tbDeletePageButton")->isEnabled());
    QVERIFY(!action("actionNewPage")->isEnabled());
    QVERIFY(!action("actionPaneDetectionSetting")->isEnabled());

    const QString comic = m_dir->filePath("comic");
    open(PagedBooks::writeComic(comic, 2));
    QVERIFY(button("tbAddPageButton")->isEnabled());
    QVERIFY(action("actionNewPage")->isEnabled());
    QVERIFY(action("actionAddCustomPage")->isVisible() && action("actionAddCustomPage")->isEnabled());
    QVERIFY(action("actionMetaDataSetting")->isVisible() && action("actionMetaDataSetting")->isEnabled());
    QVERIFY(action("actionPaneDetectionSetting")->isEnabled());
    // With no page selected there is nothing to delete, though the book stays open and adding
    // remains possible.
    list()->clearSelection();
    QVERIFY(!button("tbDeletePageButton")->isEnabled());
    clickRow(1);
    QVERIFY(button("tbDeletePageButton")->isEnabled());
    QVERIFY(!action("actionInsertBlank")->isEnabled());
    // isHidden() asks for the button's own state, while isVisible() would also be false when a
    // parent is not shown.
    QVERIFY(button("tbPageSettingButton")->isHidden());
    QVERIFY(m_host->controller()->closeBook(BookController::DiscardChanges));

    const QString empty = m_dir->filePath("empty");
    open(PagedBooks::writeComic(empty, 0));
    QVERIFY(!action("actionPaneDetectionSetting")->isEnabled());
    QVERIFY(m_host->controller()->closeBook(BookController::DiscardChanges));

    const QString manga = m_dir->filePath("manga");
    open(PagedBooks::writeManga(manga));
    // Panel detection needs a comic with pages: the empty comic above lacks the pages, and the
    // manga is refused although it has them.
    QVERIFY(!action("actionPaneDetectionSetting")->isEnabled());
    QVERIFY(button("tbAddPageButton")->isEnabled());
    // Page 2 belongs to a double page spread, row 2 to facing pages and row 0 to neither, so the
    // two check marks must change with each click.
    clickRow(1, 1);
    QVERIFY(action("actionInsertBlank")->isEnabled());
    QVERIFY(!button("tbPageSettingButton")->isHidden());
    QVERIFY(action("actionSetDPS")->isChecked());
    QVERIFY(!action("actionSetFacingPages")->isChecked());
    clickRow(2);
    QVERIFY(!action("actionSetDPS")->isChecked());
    QVERIFY(action("actionSetFacingPages")->isChecked());
    clickRow(0);
    QVERIFY(!action("actionSetDPS")->isChecked());
    QVERIFY(!action("actionSetFacingPages")->isChecked());
}

void TestBookManagerDock::mainWindowKeepsItsBookManagerActionInStepWithTheDock()
{
    // This test uses the application's own main window instead of the host, to check how the
    // action, the dock and the tool bar are tied together.
    MainWindow *window = MainWindow::instance();
    window->show();
    auto *dock = window->findChild<BookManagerDock *>(QStringLiteral("BookManager"));
    QVERIFY(dock);
    QCOMPARE(dock, window->bookManager());
    QCOMPARE(window->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    QCOMPARE(dock->features(), QDockWidget::DockWidgetClosable);
    QVERIFY(dock->isHidden());
    QAction *toggle = window->findChild<QAction *>(QStringLiteral("actionBookManager"));
    QVERIFY(!toggle->isEnabled());
    QVERIFY(window->findChild<PageToolbar *>(QStringLiteral("PageToolbar")));

    QSignalSpy loaded(window->bookController(), &BookController::bookLoaded);
    window->bookController()->openBookAction(PagedBooks::writeComic(m_dir->path(), 2));
    // The book may load during the call or later. The count is looked at first because wait()
    // notices only signals sent after it starts; it then allows 20 seconds.
    QVERIFY(loaded.count() == 1 || loaded.wait(20000));
    QVERIFY(dock->isVisible());
    QVERIFY(dock->pageToolbar()->isVisible());
    QVERIFY(toggle->isEnabled());
    QVERIFY(toggle->isChecked());
    // The action works both ways: triggering it hides or shows the dock, and its check mark
    // follows.
    toggle->trigger();
    QVERIFY(dock->isHidden());
    QVERIFY(!toggle->isChecked());
    toggle->trigger();
    QVERIFY(dock->isVisible());

    // The dock was just shown by hand, yet closing the book must still hide it and disable the
    // action.
    QVERIFY(window->bookController()->closeBook(BookController::DiscardChanges));
    QVERIFY(dock->isHidden());
    QVERIFY(!toggle->isEnabled());
    QVERIFY(dock->pageToolbar()->isHidden());
}

// Creates the QApplication that widgets need and runs the slots. The generated moc code is
// included after it because the class with Q_OBJECT is defined in this source file, not in a
// header.
QTEST_MAIN(TestBookManagerDock)
#include "tst_bookmanagerdock.moc"
