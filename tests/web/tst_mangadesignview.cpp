// The manga design view on real manga books (right to left, with a spread and a facing pair)
// and page images of known sizes: the page or pair laid out in the device frame by the real
// scripts, whose state is read through the page; zoom; no write into the book for a display;
// and the thumbnails after an image replacement.

#include "tests/support/CaptureAppender.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestFiles.h"

#include "book/BookMetadata.h"
#include "book/BookUtils.h"
#include "book/MangaBook.h"
#include "book/Page.h"
#include "web/designviews/DesignView.h"
#include "web/designviews/MangaDesignView.h"
#include "web/designviews/MangaViewUtils.h"
#include "web/dialogs/ZoomLevelComboBox.h"
#include "web/docks/ImageManagerDock.h"
#include "web/toolbars/ToolBarPlugin.h"

#include <QDirIterator>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

using Vellor::Log::CaptureAppender;
using Vellor::Log::Level;
using Vellor::Log::Logger;

namespace {

// An upper limit of 20 seconds, not a fixed delay: each wait ends as soon as its condition holds.
const int kWaitMs = 20000;
const QSize kScan(900, 1412);
// One colour per page, indexed by page number, so makeBook can't create more pages than there are
// entries. Cyan is left out because the replacement images use it.
const QColor kColours[] = {Qt::red, Qt::darkGreen, Qt::blue, Qt::darkYellow, Qt::magenta};

// A right-to-left manga book of five pages: 0 single, 1 and 2 a spread, 3 and 4 facing.
std::unique_ptr<Vellor::MangaBook> makeBook(const QString &folder, int orientation)
{
    auto book = std::make_unique<Vellor::MangaBook>(QStringLiteral("Tsuki"), folder);
    BookMetadata metadata = book->bookMetadata();
    metadata.setWritingMode(BookMetadata::HorizontalRl);
    metadata.setOrientation(orientation);
    book->setBookMetadata(metadata);
    // The scans lie beside the book folder, not in it, so they stay apart from the book's own
    // files.
    QDir().mkpath(folder + QStringLiteral("-scans"));
    for (int i = 0; i < 5; ++i) {
        QImage scan(kScan, QImage::Format_RGB32);
        scan.fill(kColours[i]);
        const QString path = QStringLiteral("%1-scans/%2.png").arg(folder).arg(i);
        scan.save(path);
        Vellor::Page *page = book->insertPage(2, i);
        page->setPageName(QStringLiteral("Page %1").arg(i));
        // Scaling goes on after this call returns, which is why the next loop waits on isScaling()
        // for each page.
        page->scaleImage(path, QString(), QRect());
    }
    for (int i = 0; i < book->pageCount(); ++i) {
        // A page still scaling at the time limit gives a null book, which init() turns into a
        // failed test.
        if (!QTest::qWaitFor([&] { return !book->page(i)->isScaling(); }, kWaitMs))
            return nullptr;
    }
    // The last argument separates the two kinds of pair: true makes 1 and 2 a spread, false makes
    // 3 and 4 facing pages. Page 0 is left without a partner for the single-page cases.
    BookUtils::pairPages(book->page(1), book->page(2), BookMetadata::HorizontalRl, true);
    BookUtils::pairPages(book->page(3), book->page(4), BookMetadata::HorizontalRl, false);
    // Generated last, when the pages, their images and their pairs are all in place.
    book->generateNCX(true);
    book->generateOPF();
    return book;
}

// Runs in the main frame, where the view's scripts keep their state. A script that throws gives an
// invalid QVariant, which toInt() turns into 0 and toString() into an empty string.
QVariant js(QWebView *view, const QString &script)
{
    return view->page()->mainFrame()->evaluateJavaScript(script);
}

QString frameAttr(QWebView *view, int frame, const QString &name)
{
    return js(view, QStringLiteral("document.getElementById('frameTavorn-%1').getAttribute('%2')").arg(frame).arg(name))
        .toString();
}

// The shown copies of pages left in the book's html folder.
QStringList shownCopies(const QString &htmlFolder)
{
    // The copies' names begin with a dot, so without QDir::Hidden the list would be empty on Unix
    // even while copies were there.
    return QDir(htmlFolder).entryList({QStringLiteral(".*-shown-*")}, QDir::Files | QDir::Hidden);
}

} // namespace

// Each test gets a new book and a new view from init(), and cleanup() takes them down again. A
// test picks portrait or landscape by setting m_viewMode, then calls show(), which returns once
// the frames have loaded; after that it reads the state of the scripts through js() and
// frameAttr().
class TestMangaDesignView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theFactoryMakesTheMangaViewWithItsPlugins();
    void aPortraitPageIsFittedIntoTheDevice();
    void aPageOpensAtItsTopLeft();
    void landscapeShowsAPageBesideItsPartner_data();
    void landscapeShowsAPageBesideItsPartner();
    void aLockedBookNeverShowsTwoPages();
    void aDisplayWritesNothingIntoTheBook();
    void zoomFollowsTheBoxAndIgnoresNonPositiveValues();
    void thumbnailsFollowAnImageReplacement();
    void showingAPageLeavesTheSeriesSharedImageAlone();

private:
    // Set m_viewMode before calling this, as the layout being tested is made while the page is
    // shown.
    void show(int index);

    SettingsSandbox m_sandbox;
    // Declared ahead of the book and the view, so the folder outlives both when the object is
    // destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Owns the pages the view is handed as plain pointers, so it must outlive m_view. The
    // declaration order gives this, and cleanup() does the same by hand.
    std::unique_ptr<Vellor::MangaBook> m_book;
    std::unique_ptr<MangaDesignView> m_view;
    // Shared with the logger while registered; cleanup() removes it there.
    std::shared_ptr<CaptureAppender> m_log;
    // With 0 the device measures 758 by 1024, with 1 it measures 1024 by 758.
    int m_viewMode = 0;
};

void TestMangaDesignView::init()
{
    m_sandbox.clear();
    m_viewMode = 0;
    // The lambda reads the member each time it's called, so a test can change the mode after
    // init() has run. It captures this, so cleanup() has to unset it.
    MangaViewUtils::setViewModeSource([this] { return m_viewMode; });
    m_dir = std::make_unique<QTemporaryDir>();
    m_book = makeBook(m_dir->filePath(QStringLiteral("Tsuki")), BookMetadata::None);
    QVERIFY(m_book);
    m_view = std::make_unique<MangaDesignView>();
    // The height of 1000 is less than the device's 1024, which the top-left test needs for the
    // content to overflow the view.
    m_view->resize(1200, 1000);
    m_log = std::make_shared<CaptureAppender>();
    Logger::addAppender(m_log);
}

void TestMangaDesignView::cleanup()
{
    // The view goes first because it was given pages that the book owns.
    m_view.reset();
    m_book.reset();
    Logger::removeAppender(m_log);
    MangaViewUtils::setViewModeSource(nullptr);
}

// Clears the view before showing the page, so that the wait below is for this page and not for
// frames left from an earlier one.
void TestMangaDesignView::show(int index)
{
    m_view->clearView();
    m_view->showPage(m_book->page(index));
    // Until the page's scripts are in place the call yields 0, so polling just goes on. On timeout
    // the macro returns from this helper only: the test is marked as failed, but its remaining
    // lines still run.
    QTRY_COMPARE_WITH_TIMEOUT(js(m_view->webView(), QStringLiteral("hasAllFramesLoaded()")).toInt(), 1, kWaitMs);
}

void TestMangaDesignView::theFactoryMakesTheMangaViewWithItsPlugins()
{
    // The caller owns the view that create() returns, hence the unique_ptr. The argument 2 selects
    // the manga view, as the cast below confirms.
    std::unique_ptr<DesignView> view(DesignView::create(2));
    auto *manga = qobject_cast<MangaDesignView *>(view.get());
    QVERIFY(manga);
    QCOMPARE(manga->plugins().size(), 2);
    QCOMPARE(manga->toolBar()->objectName(), QStringLiteral("MangaToolbar"));
    // The toolbar's own visible member and the widget's hidden state are two separate things, so
    // both are checked.
    QVERIFY(!manga->toolBar()->visible);
    QVERIFY(manga->toolBar()->isHidden());
    // Cast to the common base so that both sides of the comparison have the same pointer type.
    QCOMPARE(manga->plugins().at(1), static_cast<PluginWidget *>(manga->imageManager()));
    QCOMPARE(manga->webView()->contextMenuPolicy(), Qt::CustomContextMenu);
    QVERIFY(!manga->isModified());
    QCOMPARE(manga->zoomBox()->currentText(), QStringLiteral("100%"));
}

// Keeps the view mode 0 that init() set, so the device stands upright and page 0, which has no
// partner, fills a single frame.
void TestMangaDesignView::aPortraitPageIsFittedIntoTheDevice()
{
    show(0);
    QWebView *web = m_view->webView();
    QCOMPARE(js(web, QStringLiteral("deviceW")).toInt(), 758);
    QCOMPARE(js(web, QStringLiteral("deviceH")).toInt(), 1024);
    QCOMPARE(js(web, QStringLiteral("totalPageCount")).toInt(), 1);
    QCOMPARE(js(web, QStringLiteral("writingMode")).toString(), QStringLiteral("horizontal-rl"));
    // Zero agrees with the horizontal-rl writing mode: the book reads from right to left.
    QCOMPARE(js(web, QStringLiteral("ltr")).toInt(), 0);
    QCOMPARE(js(web, QStringLiteral("isSinglePage()")).toBool(), true);
    QCOMPARE(frameAttr(web, 1, QStringLiteral("data-frameStatus")), QStringLiteral("shown"));
    QCOMPARE(frameAttr(web, 1, QStringLiteral("page")), QStringLiteral("1"));
    // The fit zoom should be the smaller of the two ratios. A page of 900 by 1412 would give 758 /
    // 900 = 0.842 and 1024 / 1412 = 0.725; the second wins, so the height fills the screen and the
    // width comes to about 653.
    const double zoom = frameAttr(web, 1, QStringLiteral("data-fitZoom")).toDouble();
    const double width = frameAttr(web, 1, QStringLiteral("data-originalWidth")).toDouble();
    const double height = frameAttr(web, 1, QStringLiteral("data-originalHeight")).toDouble();
    // Rules out missing attributes, which read as 0, before the sizes are used as divisors.
    QVERIFY(width > 0 && height > 0);
    // The page fills the screen in one direction and stays inside it in the other.
    QCOMPARE(zoom, std::min(758 / width, 1024 / height));
    // The extra half pixel allows for rounding.
    QVERIFY(width * zoom <= 758.5 && height * zoom <= 1024.5);
    QCOMPARE(js(web, QStringLiteral("document.getElementById('frameTavorn-1').style.width")).toString(),
             QStringLiteral("758px"));
    // The frame shows the page's image.
    const QString image = js(web, QStringLiteral("document.getElementById('frameTavorn-1').contentDocument"
                                                 ".getElementsByTagName('img')[0].src"))
                              .toString();
    // Only the file name is compared, since src holds a full URL.
    QVERIFY2(image.endsWith(QFileInfo(m_book->page(0)->getImagePath()).fileName()), qPrintable(image));
    QCOMPARE(js(web, QStringLiteral("document.getElementById('frameTavorn-1').contentDocument"
                                    ".getElementsByTagName('img')[0].draggable"))
                 .toBool(),
             false);
}

// At 100% the device is taller than the view: the page still opens at its top-left.
void TestMangaDesignView::aPageOpensAtItsTopLeft()
{
    // The view is put on a real window here so that it has its final height, which the overflow
    // check relies on.
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    show(0);
    QWebFrame *main = m_view->webView()->page()->mainFrame();
    // Waits for the whole document, as the scroll position could still move while it loads.
    QTRY_COMPARE(main->evaluateJavaScript(QStringLiteral("document.readyState")).toString(), QStringLiteral("complete"));
    // A precondition: if everything fitted, the position would be (0, 0) whatever the view did.
    QVERIFY(main->contentsSize().height() > m_view->webView()->height());
    QCOMPARE(main->scrollPosition(), QPoint(0, 0));
}

// The first two pair rows show that a spread looks the same whichever of its pages is asked for:
// pages 1 and 2 both put page 1 in frame 1 and page 2 in frame 2. The single-page row leaves
// firstSide empty, and the test returns before reading it.
void TestMangaDesignView::landscapeShowsAPageBesideItsPartner_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("first");  // the book index of page 1 in the frame
    QTest::addColumn<int>("second"); // of page 2, -1 for one page
    QTest::addColumn<QString>("firstSide");
    // Right to left: the earlier page of a pair is the right-hand one.
    QTest::newRow("first of a spread") << 1 << 1 << 2 << "right";
    QTest::newRow("second of a spread") << 2 << 1 << 2 << "right";
    QTest::newRow("second of a facing pair") << 4 << 3 << 4 << "right";
    QTest::newRow("a single page stays alone") << 0 << 0 << -1 << "";
}

void TestMangaDesignView::landscapeShowsAPageBesideItsPartner()
{
    QFETCH(int, shown);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, firstSide);
    // Has to come before show(), which lays the page out for the current mode.
    m_viewMode = 1;
    show(shown);
    QWebView *web = m_view->webView();
    QCOMPARE(js(web, QStringLiteral("deviceW")).toInt(), 1024);
    QCOMPARE(js(web, QStringLiteral("deviceH")).toInt(), 758);
    const QString firstName = QFileInfo(m_book->page(first)->getFilePath()).completeBaseName();
    // The frame loads a copy named after the page, with a leading dot and "-shown-" after the base
    // name, so the name is matched in part.
    QVERIFY(js(web, QStringLiteral("firstPagePath")).toString().contains(QStringLiteral(".%1-shown-").arg(firstName)));
    // A single page has no second frame, so the checks on sides and positions below don't apply to
    // it.
    if (second < 0) {
        QCOMPARE(js(web, QStringLiteral("totalPageCount")).toInt(), 1);
        QCOMPARE(js(web, QStringLiteral("curPairedPage")).toInt(), -1);
        return;
    }
    const QString secondName = QFileInfo(m_book->page(second)->getFilePath()).completeBaseName();
    QVERIFY(js(web, QStringLiteral("secondPagePath")).toString().contains(QStringLiteral(".%1-shown-").arg(secondName)));
    QCOMPARE(js(web, QStringLiteral("totalPageCount")).toInt(), 2);
    QCOMPARE(js(web, QStringLiteral("isSinglePage()")).toBool(), false);
    // Polled, because the side may be set a little after the frames report that they have loaded.
    QTRY_COMPARE_WITH_TIMEOUT(frameAttr(web, 1, QStringLiteral("side")), firstSide, kWaitMs);
    QCOMPARE(frameAttr(web, 2, QStringLiteral("side")), QStringLiteral("left"));
    // Each page fits half the screen; the right-hand one sits beside the left-hand one.
    const double zoom = frameAttr(web, 2, QStringLiteral("data-fitZoom")).toDouble();
    // Half of the 1024 wide screen is 512, with half a pixel for rounding.
    QVERIFY(frameAttr(web, 2, QStringLiteral("data-originalWidth")).toDouble() * zoom <= 512.5);
    const int leftOfRight = js(web, QStringLiteral("document.getElementById('frameTavorn-1')"
                                                   ".getBoundingClientRect().left"))
                                .toInt();
    const int leftOfLeft = js(web, QStringLiteral("document.getElementById('frameTavorn-2')"
                                                  ".getBoundingClientRect().left"))
                               .toInt();
    // The left edges lie half a screen apart. The positive sign shows that frame 1, the earlier
    // page, is on the right.
    QCOMPARE(leftOfRight - leftOfLeft, 512);
}

void TestMangaDesignView::aLockedBookNeverShowsTwoPages()
{
    // The view is dropped before the assignment below destroys the book whose pages it may still
    // refer to.
    m_view.reset();
    m_book = makeBook(m_dir->filePath(QStringLiteral("Locked")), BookMetadata::Portrait);
    m_view = std::make_unique<MangaDesignView>();
    // Landscape with page 1, the same request that gives two pages in an unlocked book, so the
    // single page here comes from the portrait lock.
    m_viewMode = 1;
    show(1);
    QCOMPARE(js(m_view->webView(), QStringLiteral("totalPageCount")).toInt(), 1);
    QCOMPARE(js(m_view->webView(), QStringLiteral("orientationLock")).toString(), QStringLiteral("portrait"));
}

// Shows a spread, so two pages are displayed at once. Bytes and modification times are both
// compared, because rewriting a file with the same content would change only its time.
void TestMangaDesignView::aDisplayWritesNothingIntoTheBook()
{
    m_viewMode = 1;
    QList<QByteArray> before;
    QList<QDateTime> times;
    for (int i = 0; i < m_book->pageCount(); ++i) {
        QFile file(m_book->page(i)->getFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        before << file.readAll();
        times << QFileInfo(file).lastModified();
    }
    show(2);
    for (int i = 0; i < m_book->pageCount(); ++i) {
        QFile file(m_book->page(i)->getFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before[i]);
        QCOMPARE(QFileInfo(file).lastModified(), times[i]);
    }
    QVERIFY(!m_book->isModified());
    // The copies the frames loaded are gone once they have loaded.
    QTRY_COMPARE_WITH_TIMEOUT(shownCopies(m_book->htmlDirectory()), QStringList(), kWaitMs);
}

void TestMangaDesignView::zoomFollowsTheBoxAndIgnoresNonPositiveValues()
{
    m_view->zoomPage(150);
    QCOMPARE(m_view->webView()->zoomFactor(), 1.5);
    QVERIFY(m_log->contains(QStringLiteral("FixedLayoutBook.MangaBook.MangaDesignView"), Level::Info,
                            QStringLiteral("Changed zoom to 150")));
    // Drops the message from the first zoom, so the check below sees only what the two refused
    // values log.
    m_log->clear();
    m_view->zoomPage(0);
    m_view->zoomPage(-20);
    // Still the 1.5 set by zoomPage(150): zero and negative percentages leave the factor as it
    // was.
    QCOMPARE(m_view->webView()->zoomFactor(), 1.5);
    QVERIFY(!m_log->containsText(QStringLiteral("Changed zoom")));
    m_view->zoomBox()->setEditText(QStringLiteral("75%"));
    // Hands the box the text a user would type; "75%" must reach the web view as the factor 0.75.
    m_view->zoomBox()->validate(QStringLiteral("75%"));
    QCOMPARE(m_view->webView()->zoomFactor(), 0.75);
}

void TestMangaDesignView::thumbnailsFollowAnImageReplacement()
{
    m_viewMode = 1;
    show(2);
    ImageManagerDock *dock = m_view->imageManager();
    const QString image = m_book->page(2)->getImagePath();
    // The dock's list is filled some time after the page is shown, and the row to select is looked
    // up in it below.
    QTRY_VERIFY_WITH_TIMEOUT(dock->imagePaths().contains(image), kWaitMs);
    QList<qint64> keys;
    for (int i = 0; i < m_book->pageCount(); ++i)
        keys << m_book->page(i)->getThumbnail()->cacheKey();

    const QSize size = QImage(image).size();
    // Same size and file suffix as the image it replaces, so only the colour differs.
    QImage replacement(size, QImage::Format_RGB32);
    replacement.fill(Qt::cyan);
    const QString chosen = m_dir->filePath(QStringLiteral("replacement.") + QFileInfo(image).suffix());
    QVERIFY(replacement.save(chosen));
    dock->imageList()->setCurrentRow(dock->imagePaths().indexOf(image));
    PxTest::ModalAnswerer answerer;
    answerer.queue([chosen](QWidget *dialog) {
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // Returning false declines a dialog that isn't the file chooser or has no name field.
        if (!qobject_cast<QFileDialog *>(dialog) || !name)
            return false;
        name->setText(chosen);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        return true;
    });
    dock->replaceAction()->trigger();

    QCOMPARE(QImage(image).pixelColor(3, 3), QColor(Qt::cyan));
    QCOMPARE(m_book->page(2)->getThumbnail()->toImage().pixelColor(3, 3), QColor(Qt::cyan));
    // The page and both neighbours got fresh thumbnails; the others kept theirs.
    QVERIFY(m_book->page(1)->getThumbnail()->cacheKey() != keys[1]);
    // Page 3 isn't the spread partner of page 2, only the next page, yet its thumbnail is renewed
    // as well.
    QVERIFY(m_book->page(3)->getThumbnail()->cacheKey() != keys[3]);
    QCOMPARE(m_book->page(0)->getThumbnail()->cacheKey(), keys[0]);
    QCOMPARE(m_book->page(4)->getThumbnail()->cacheKey(), keys[4]);
    // The view shows the page again.
    QTRY_COMPARE_WITH_TIMEOUT(js(m_view->webView(), QStringLiteral("hasAllFramesLoaded()")).toInt(), 1, kWaitMs);
}

// The book "Tsuki" sits in a series folder beside common/, whose image its first page shows;
// beside that image lies the user's own shared.png.temp, no backup of the editor's.
void TestMangaDesignView::showingAPageLeavesTheSeriesSharedImageAlone()
{
    const QString common = m_dir->filePath(QStringLiteral("common"));
    QVERIFY(QDir().mkpath(common));
    Vellor::Page *page = m_book->page(0);
    const QString image = page->getImagePath();
    // Keeps the suffix of the page's own image, because the file is a plain copy of it.
    const QString shared = common + QStringLiteral("/shared.") + QFileInfo(image).suffix();
    QVERIFY(QFile::copy(image, shared));
    QImage own(kScan, QImage::Format_RGB32);
    own.fill(Qt::cyan);
    // The format is named because QImage can't tell one from the ending ".temp".
    QVERIFY(own.save(shared + QStringLiteral(".temp"), "PNG"));
    // Wrapped in a unique_ptr because the caller owns the returned string.
    std::unique_ptr<QString> html(page->getEditedHTML());
    const QDir pageFolder = QFileInfo(page->getFilePath()).absoluteDir();
    const QString ownHref = pageFolder.relativeFilePath(image);
    // If the page didn't contain this link, the replacement below would change nothing and the
    // test would be showing the book's own image.
    QVERIFY2(html->contains(ownHref), qPrintable(*html));
    page->setEditedHTML(QString(*html).replace(ownHref, pageFolder.relativeFilePath(shared)));
    // Taken after both files are in the folder, so any later difference comes from showing the
    // page or from the replace action.
    const QMap<QString, QByteArray> before = treeBytes(common);

    show(0);
    ImageManagerDock *dock = m_view->imageManager();
    QTRY_VERIFY_WITH_TIMEOUT(dock->imagePaths().contains(shared), kWaitMs);
    QCOMPARE(treeBytes(common), before);

    dock->imageList()->setCurrentRow(dock->imagePaths().indexOf(shared));
    PxTest::ModalAnswerer answerer;
    // Accepts a single dialog, the message that the replace action shows for this image.
    answerer.queueAccept();
    dock->replaceAction()->trigger();
    // The message is the only dialog that appeared, so no file chooser was offered for the shared
    // image.
    QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Panelora")});
    QVERIFY2(answerer.texts().value(0).contains(shared), qPrintable(answerer.texts().value(0)));
    // Compares the whole folder again, so it covers the user's .temp file as well as the shared
    // image.
    QCOMPARE(treeBytes(common), before);
}

// The views and dialogs need the application object this macro creates.
QTEST_MAIN(TestMangaDesignView)
#include "tst_mangadesignview.moc"
