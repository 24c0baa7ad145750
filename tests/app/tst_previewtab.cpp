// The preview tab on real books: a comic page with its detected panels, where a real double
// click on a panel shows its magnified region, and a right-to-left manga book in the device
// frame, where a double click zooms into a quarter and the panel commands walk the quarters
// (swapped for right to left). The scripts' state is read through the page.

#include "helpers/BuildFixture.h"
#include "tests/support/SettingsSandbox.h"

#include "app/tabs/PreviewTab.h"
#include "book/BookMetadata.h"
#include "book/BookUtils.h"
#include "book/ComicPage.h"
#include "book/FixedLayoutBook.h"
#include "book/RegionDetectionThread.h"
#include "web/core/LXQWebView.h"
#include "web/designviews/ComicDesignView.h"
#include "web/designviews/MangaViewUtils.h"
#include "web/PluginWidget.h"

#include <QDir>
#include <QDirIterator>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QtTest>

using namespace BuildFixture;

namespace {

// Drives a PreviewTab in a shown window with books built on disk for each test. A test makes its
// book, shows a page, waits until the page's scripts have set themselves up, then sends mouse
// events to the web view or calls the tab's panel commands. The outcome is read by evaluating
// script in the page's main frame. Waiting comes before measuring throughout, since element boxes
// and script variables mean nothing until the page is laid out.
const int kWaitMs = 20000;

QPoint centreOf(QWebView *view, const QString &element)
{
    // The element is given as a script expression, not an id, so a test can pass a lookup of the
    // page's own. A box with left 100 and width 50 gives x = 125; fractions are cut off.
    const QVariantMap r = view->page()->mainFrame()
                              ->evaluateJavaScript(QStringLiteral("(function(){var r=%1.getBoundingClientRect();"
                                                                  "return {x:r.left+r.width/2,y:r.top+r.height/2};})()")
                                                       .arg(element))
                              .toMap();
    return QPoint(int(r.value(QStringLiteral("x")).toDouble()), int(r.value(QStringLiteral("y")).toDouble()));
}

// A panel's box relative to the page frame (div.fs) of a frame's document.
QRectF boxInPage(QWebFrame *frame, const QString &id)
{
    // Taking off the origin of div.fs makes boxes from the design view and the preview comparable,
    // though the page lies elsewhere in each: a panel at left 340 in a page at left 40 gives x =
    // 300.
    const QVariantMap r = frame->evaluateJavaScript(
        QStringLiteral("(function(){var fs=document.querySelector('div.fs').getBoundingClientRect();"
                       "var r=document.getElementById('%1').getBoundingClientRect();"
                       "return {x:r.left-fs.left,y:r.top-fs.top,w:r.width,h:r.height};})()").arg(id)).toMap();
    return QRectF(r.value("x").toDouble(), r.value("y").toDouble(), r.value("w").toDouble(), r.value("h").toDouble());
}

// Every file of a book folder with its bytes, but the book's log, which takes every log line.
QMap<QString, QByteArray> filesOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (root.relativeFilePath(path) == QLatin1String("misc/lx_book.log"))
            continue;
        QFile file(path);
        // A file that cannot be opened keeps its entry, so it still counts as present when two
        // maps are compared.
        files.insert(root.relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
    return files;
}

void send(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
    // sendEvent delivers at once, so the widget has handled the event when this returns.
    QApplication::sendEvent(w, &event);
}

// A double click as the window system delivers one to the web view.
void doubleClick(QWidget *w, QPoint at)
{
    send(w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    send(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    // The last argument is the buttons held after the event: the left one is let go, so none
    // remain.
    send(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    // Qt reports the second press of a double click as this event, in place of another
    // MouseButtonPress.
    send(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    send(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

} // namespace

// Each test gets a new folder, window and tab from init(), and makes its own book, so no page or
// zoom state carries over from one test to the next.
class TestPreviewTab : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aComicPanelIsMagnifiedByADoubleClick();
    void aMovedPanelIsPreviewedWhereItIsNowWritingNothing();
    void aDoubleClickZoomsIntoTheQuarterOfAMangaPage();
    void panelCommandsWalkTheQuartersSwappedForRightToLeft();
    void twoPagesAreWalkedOnBothPages();
    void aClearedTabForgetsThePage();

private:
    void showManga(int index);
    QVariant js(const QString &script) { return m_tab->webView()->page()->mainFrame()->evaluateJavaScript(script); }

    SettingsSandbox m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QWidget> m_tabPage;
    std::unique_ptr<PreviewTab> m_tab;
    std::unique_ptr<Vellor::FixedLayoutBook> m_book;
    // What the view mode source answers. With 1, a paired page is shown together with its partner;
    // a test sets it before showManga.
    int m_viewMode = 0;
};

void TestPreviewTab::init()
{
    m_sandbox.clear();
    m_viewMode = 0;
    // The source reads the member at each call, so a test can still change the mode after init().
    MangaViewUtils::setViewModeSource([this] { return m_viewMode; });
    m_dir = std::make_unique<QTemporaryDir>();
    m_tabPage = std::make_unique<QWidget>();
    // Given the widget as parent, the layout installs itself there and is owned by it.
    new QHBoxLayout(m_tabPage.get());
    m_tabPage->resize(1300, 1250);
    m_tab = std::make_unique<PreviewTab>(m_tabPage.get());
    m_tabPage->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tabPage.get()));
}

void TestPreviewTab::cleanup()
{
    // The tab goes first: it was made on m_tabPage and may still refer to a page of m_book.
    m_tab.reset();
    m_tabPage.reset();
    m_book.reset();
    // The source set in init() captures this object, so it must not outlive the test.
    MangaViewUtils::setViewModeSource(nullptr);
}

// Makes a three-page right-to-left book and shows the page at index. The second and third pages
// are paired and the first stands alone, so index 0 gives a single page in either mode, while
// index 2 gives two pages when m_viewMode is 1.
void TestPreviewTab::showManga(int index)
{
    m_book = makeBook(2, m_dir->filePath(QStringLiteral("Tsuki")), QStringLiteral("Tsuki"),
                      {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")});
    QVERIFY(m_book);
    BookMetadata metadata = m_book->bookMetadata();
    metadata.setWritingMode(BookMetadata::HorizontalRl);
    metadata.setOrientation(BookMetadata::None);
    m_book->setBookMetadata(metadata);
    BookUtils::pairPages(m_book->page(1), m_book->page(2), BookMetadata::HorizontalRl, true);
    m_tab->showPage(m_book->page(index));
    QTRY_COMPARE_WITH_TIMEOUT(js(QStringLiteral("hasAllFramesLoaded()")).toInt(), 1, kWaitMs);
    // Loaded frames are not yet sized ones. The height appears once the script has fitted the
    // page, and only then can a click be aimed at a quarter.
    QTRY_VERIFY_WITH_TIMEOUT(!js(QStringLiteral("document.getElementById('frameTavorn-1').style.height")).toString().isEmpty(),
                             kWaitMs);
}

void TestPreviewTab::aComicPanelIsMagnifiedByADoubleClick()
{
    m_book = makeBook(0, m_dir->filePath(QStringLiteral("Harbour")), QStringLiteral("Harbour"),
                      {QStringLiteral("Cover")});
    QVERIFY(m_book);
    auto *page = qobject_cast<Vellor::ComicPage *>(m_book->page(0));
    Vellor::RegionDetectionThread detection(page);
    detection.start();
    // The regions are read only after the thread has ended.
    QVERIFY(detection.wait(60000));
    QCOMPARE(int(page->getRegions().size()), 2);
    // The spy is in place before showPage so that a load finishing within that call is counted;
    // wait() alone sees only later signals, hence the count check first.
    QSignalSpy loaded(m_tab->webView(), &QWebView::loadFinished);
    m_tab->showPage(page);
    QVERIFY(loaded.count() > 0 || loaded.wait(kWaitMs));
    // The load can finish before the preview script has run in the page, so its function is waited
    // for separately.
    QTRY_COMPARE_WITH_TIMEOUT(js(QStringLiteral("typeof initComicBook")).toString(), QStringLiteral("function"), kWaitMs);
    QCOMPARE(m_tab->page(), m_book->page(0));
    // The stepping function of the manga preview is not defined in a comic page.
    QCOMPARE(js(QStringLiteral("typeof nextPane")).toString(), QStringLiteral("undefined"));

    // The region's id comes from the page's own data, so the test does not rely on how ids are
    // given out.
    const QString target = js(QStringLiteral("getActiveAreaData($('.fs a.app-orvn-magnify').first()).targetId")).toString();
    QVERIFY(!target.isEmpty());
    QCOMPARE(js(QStringLiteral("$('#%1').hasClass('displayblock')").arg(target)).toBool(), false);
    const QPoint panel = centreOf(m_tab->webView(), QStringLiteral("getActiveAreaContainer($('.fs a.app-orvn-magnify')"
                                                                   ".first())[0]"));
    doubleClick(m_tab->webView(), panel);
    QTRY_COMPARE_WITH_TIMEOUT(js(QStringLiteral("$('#%1').hasClass('displayblock')").arg(target)).toBool(), true,
                              kWaitMs);
    // Stepping panels means nothing on a comic page.
    m_tab->nextPaneView();
    QCOMPARE(js(QStringLiteral("$('#%1').hasClass('displayblock')").arg(target)).toBool(), true);
}

void TestPreviewTab::aMovedPanelIsPreviewedWhereItIsNowWritingNothing()
{
    const QString folder = m_dir->filePath(QStringLiteral("Lighthouse"));
    m_book = makeBook(0, folder, QStringLiteral("Lighthouse"), {QStringLiteral("Cover")});
    QVERIFY(m_book);
    auto *page = qobject_cast<Vellor::ComicPage *>(m_book->page(0));
    Vellor::RegionDetectionThread detection(page);
    detection.start();
    QVERIFY(detection.wait(60000));
    QCOMPARE(int(page->getRegions().size()), 2);
    // The book is written out before the files are recorded, so any difference found at the end
    // comes from the edit or the preview.
    m_book->generateOPF();
    QVERIFY(!m_book->isModified());
    const QMap<QString, QByteArray> files = filesOf(folder);

    // The author moves the first panel in the design view; leaving the tab takes the edit into
    // the page, as the tab manager does.
    std::unique_ptr<ComicDesignView> view(static_cast<ComicDesignView *>(DesignView::create(Vellor::ComicBookType)));
    view->clearView();
    view->showPage(page);
    QTRY_VERIFY_WITH_TIMEOUT(view->isReady(), kWaitMs);
    // The view being ready is not enough: the page's script must also have finished its own
    // loading before panels are measured or moved.
    QTRY_VERIFY_WITH_TIMEOUT(view->frame()->evaluateJavaScript(QStringLiteral("pageLoaded === true")).toBool(), kWaitMs);
    const QRectF before = boxInPage(view->frame(), QStringLiteral("reg-1"));
    const QRectF other = boxInPage(view->frame(), QStringLiteral("reg-2"));
    view->frame()->evaluateJavaScript(QStringLiteral("$('#reg-1').css({left: '300px', top: '600px'});"));
    // Measured rather than taken as 300 and 600, because CSS offsets count from the panel's
    // containing block, which need not be div.fs.
    const QRectF moved = boxInPage(view->frame(), QStringLiteral("reg-1"));
    // The move must be well over the 2 pixels allowed below, or a preview still showing the old
    // place could pass.
    QVERIFY2(qAbs(moved.y() - before.y()) > 100, qPrintable(QStringLiteral("%1 -> %2").arg(before.y()).arg(moved.y())));
    view->save();
    // Plugin widgets without a parent are deleted by no other widget, so they are deleted here,
    // while the view can still list them. The cast is needed because PluginWidget is not used as a
    // QWidget directly.
    for (PluginWidget *plugin : view->plugins()) {
        if (auto *widget = dynamic_cast<QWidget *>(plugin); widget && !widget->parent())
            delete widget;
    }
    // With the design view gone, the moved place can reach the preview only through the page.
    view.reset();

    QSignalSpy loaded(m_tab->webView(), &QWebView::loadFinished);
    m_tab->showPage(page);
    QVERIFY(loaded.count() > 0 || loaded.wait(kWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(js(QStringLiteral("typeof initComicBook")).toString(), QStringLiteral("function"), kWaitMs);
    const QRectF shown = boxInPage(m_tab->webView()->page()->mainFrame(), QStringLiteral("reg-1"));
    QVERIFY2(qAbs(shown.x() - moved.x()) <= 2 && qAbs(shown.y() - moved.y()) <= 2,
             qPrintable(QStringLiteral("shown at %1,%2, moved to %3,%4").arg(shown.x()).arg(shown.y()).arg(moved.x())
                            .arg(moved.y())));
    // The other panel stays where it was; nothing reached the disk.
    const QRectF otherShown = boxInPage(m_tab->webView()->page()->mainFrame(), QStringLiteral("reg-2"));
    QVERIFY(qAbs(otherShown.x() - other.x()) <= 2 && qAbs(otherShown.y() - other.y()) <= 2);
    // Comparing whole maps catches files added, removed or changed.
    QCOMPARE(filesOf(folder), files);
}

void TestPreviewTab::aDoubleClickZoomsIntoTheQuarterOfAMangaPage()
{
    showManga(0);
    QCOMPARE(js(QStringLiteral("deviceW")).toInt(), 758);
    QCOMPARE(js(QStringLiteral("isZoomed")).toBool(), false);
    const QVariantMap r = js(QStringLiteral("(function(){var r=document.getElementById('frameTavorn-1')"
                                            ".getBoundingClientRect();return {x:r.left,y:r.top,w:r.width,h:r.height};})()"))
                              .toMap();
    // Into the top right quarter.
    const QPoint click(int(r.value("x").toDouble() + r.value("w").toDouble() * 0.75),
                       int(r.value("y").toDouble() + r.value("h").toDouble() * 0.25));
    doubleClick(m_tab->webView(), click);
    QTRY_COMPARE_WITH_TIMEOUT(js(QStringLiteral("isZoomed")).toBool(), true, kWaitMs);
    QCOMPARE(js(QStringLiteral("currentPanelString")).toString(), QStringLiteral("tr"));
    QCOMPARE(js(QStringLiteral("document.getElementById('frameTavorn-1').getAttribute('data-panelType')")).toString(),
             QStringLiteral("manga"));
    // The script keeps the zoom that fits the whole page as an attribute of the frame, so the
    // expected magnification is worked out from it.
    const double fit = js(QStringLiteral("document.getElementById('frameTavorn-1').getAttribute('data-fitZoom')"))
                           .toString()
                           .toDouble();
    const double zoom = js(QStringLiteral("parseFloat(document.getElementById('frameTavorn-1').contentDocument.body"
                                          ".style.zoom)"))
                            .toDouble();
    // With a fit of 0.6 the zoomed body should have 0.6 * 1.666 = 0.9996, give or take 0.001.
    QVERIFY2(qAbs(zoom - fit * 1.666) < 1e-3, qPrintable(QStringLiteral("%1 %2").arg(zoom).arg(fit)));
    // The same spot again, now zoomed in, leads back to the whole page.
    doubleClick(m_tab->webView(), click);
    QTRY_COMPARE_WITH_TIMEOUT(js(QStringLiteral("isZoomed")).toBool(), false, kWaitMs);
    QCOMPARE(js(QStringLiteral("isPageZoomed()")).toInt(), 0);
}

void TestPreviewTab::panelCommandsWalkTheQuartersSwappedForRightToLeft()
{
    showManga(0);
    QStringList walked;
    // Right to left: the next panel command asks the script for the previous quarter.
    for (int i = 0; i < 5; ++i) {
        m_tab->previousPaneView();
        walked << js(QStringLiteral("currentPanelString")).toString();
    }
    // The quarters come right before left and top before bottom. The fifth step leaves the last
    // quarter for the whole page, which has an empty name.
    QCOMPARE(walked, (QStringList{"tr", "tl", "br", "bl", ""}));
    QCOMPARE(js(QStringLiteral("isZoomed")).toBool(), false);
    // The opposite command from the whole page enters the walk at its other end, so it lands on
    // bl.
    m_tab->nextPaneView();
    QCOMPARE(js(QStringLiteral("currentPanelString")).toString(), QStringLiteral("bl"));
    QCOMPARE(js(QStringLiteral("isZoomed")).toBool(), true);
}

void TestPreviewTab::twoPagesAreWalkedOnBothPages()
{
    // Set before showManga, since the mode has to be known when the page is shown.
    m_viewMode = 1;
    showManga(2);
    QCOMPARE(js(QStringLiteral("totalPageCount")).toInt(), 2);
    QStringList walked;
    for (int i = 0; i < 5; ++i) {
        m_tab->previousPaneView();
        walked << QStringLiteral("%1:%2").arg(js(QStringLiteral("currentPage")).toInt()).arg(
            js(QStringLiteral("currentPanelString")).toString());
    }
    // With two pages, each has two stops instead of four, and the walk crosses from the first page
    // to the second before the fifth step returns to the unzoomed view on page 1.
    QCOMPARE(walked, (QStringList{"1:tl", "1:bl", "2:tl", "2:bl", "1:"}));
}

void TestPreviewTab::aClearedTabForgetsThePage()
{
    showManga(0);
    m_tab->clearPage();
    QVERIFY(!m_tab->page());
    QCOMPARE(m_tab->webView()->page()->mainFrame()->toHtml().contains(QStringLiteral("frameTavorn")), false);
    // Both commands must be harmless without a page; the check below shows that the manga script's
    // variables are gone from the document too.
    m_tab->nextPaneView();
    m_tab->previousPaneView();
    QCOMPARE(js(QStringLiteral("typeof currentPanelString")).toString(), QStringLiteral("undefined"));
    QVERIFY(!m_tab->isPageModified());
    QVERIFY(m_tab->plugins().isEmpty());
}

QTEST_MAIN(TestPreviewTab)
#include "tst_previewtab.moc"
