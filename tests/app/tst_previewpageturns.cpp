// Pages turned in the preview tab, as the tab manager turns them: the tab loads every page
// anew (a comic page as its own document, a manga page in the device frame), and still every
// screen update while turning shows the page turned from or the page turned to, never a blank
// view or a device without its page; the tab shows the new page once it is drawn.

#include "tests/support/ColouredPageTurns.h"
#include "tests/support/ColouredPages.h"
#include "tests/support/ScreenWatch.h"
#include "tests/support/SettingsSandbox.h"

#include "app/tabs/PreviewTab.h"
#include "book/BookMetadata.h"
#include "book/BookType.h"
#include "book/ComicBook.h"
#include "book/MangaBook.h"
#include "book/Page.h"
#include "web/core/LXQWebView.h"
#include "web/designviews/MangaViewUtils.h"

#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QtTest>

#include <memory>

namespace {

const int kTimeoutMs = 30000;

} // namespace

using ColouredPages::kPages;
using ColouredPages::pageShown;

class TestPreviewPageTurns : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theScreenShowsTheOldPageUntilTheNewOneIsDrawn_data();
    void theScreenShowsTheOldPageUntilTheNewOneIsDrawn();
    void anEmptiedTabShowsEmpty_data();
    void anEmptiedTabShowsEmpty();

private:
    // A book of kPages pages, each a scan of one colour, made and saved by the editor's book.
    void makeBook(int bookType);
    // As the tab manager turns a page.
    void turnTo(int index) { m_tab->showPage(m_pages.at(index)); }
    // The page has loaded, whether or not the screen shows it yet.
    bool loaded(int index) const;
    bool drawn(int index) { return ColouredPageTurns::drawn(turning(), index); }
    ColouredPageTurns::View turning();
    QWebView *webView() const { return m_tab->webView(); }
    bool showsManga() const { return bool(m_manga); }

    SettingsSandbox m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Vellor::ComicBook> m_comic;
    std::unique_ptr<Vellor::MangaBook> m_manga;
    QList<Vellor::Page *> m_pages;
    std::unique_ptr<QWidget> m_tabPage;
    std::unique_ptr<PreviewTab> m_tab;
};

void TestPreviewPageTurns::init()
{
    m_sandbox.clear();
    MangaViewUtils::setViewModeSource([] { return 0; });
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestPreviewPageTurns::cleanup()
{
    m_tab.reset();
    m_tabPage.reset();
    m_pages.clear();
    m_comic.reset();
    m_manga.reset();
    m_dir.reset();
    MangaViewUtils::setViewModeSource(nullptr);
}

void TestPreviewPageTurns::makeBook(int bookType)
{
    const QString folder = m_dir->filePath(QStringLiteral("book"));
    Vellor::FixedLayoutBook *book = nullptr;
    if (bookType == Vellor::MangaBookType) {
        m_manga = std::make_unique<Vellor::MangaBook>(QStringLiteral("Tsuki"), folder);
        book = m_manga.get();
    } else {
        m_comic = std::make_unique<Vellor::ComicBook>(QStringLiteral("Porto"), folder);
        BookMetadata metadata = m_comic->bookMetadata();
        metadata.bookType = Vellor::ComicBookType;
        metadata.setOriginalWidth(600);
        metadata.setOriginalHeight(800);
        metadata.setOrientation(BookMetadata::Portrait);
        m_comic->setBookMetadata(metadata);
        book = m_comic.get();
    }
    m_pages = ColouredPageTurns::addPages(book, bookType, m_dir->filePath(QStringLiteral("scans")), QSize(900, 1200));
    QCOMPARE(m_pages.size(), kPages);

    m_tabPage = std::make_unique<QWidget>();
    new QHBoxLayout(m_tabPage.get());
    m_tabPage->resize(1000, 1100);
    m_tab = std::make_unique<PreviewTab>(m_tabPage.get());
    m_tabPage->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tabPage.get()));
}

bool TestPreviewPageTurns::loaded(int index) const
{
    if (m_tab->page() != m_pages.at(index))
        return false;
    QWebFrame *frame = webView()->page()->mainFrame();
    if (showsManga())
        return frame->evaluateJavaScript(QStringLiteral("hasAllFramesLoaded()")).toInt() == 1;
    // The previewer scripts run once the page has loaded.
    return frame->evaluateJavaScript(QStringLiteral("typeof initComicBook")).toString() == QLatin1String("function");
}

ColouredPageTurns::View TestPreviewPageTurns::turning()
{
    ColouredPageTurns::View view;
    view.webView = webView();
    view.turnTo = [this](int index) { turnTo(index); };
    view.loaded = [this](int index) { return loaded(index); };
    view.held = [this] { return m_tab->isPictureHeld(); };
    return view;
}

void TestPreviewPageTurns::theScreenShowsTheOldPageUntilTheNewOneIsDrawn_data()
{
    QTest::addColumn<int>("bookType");
    QTest::addColumn<bool>("turnedAgainWhileLoading");
    QTest::newRow("comic, one turn") << int(Vellor::ComicBookType) << false;
    QTest::newRow("comic, turned on before the page was drawn") << int(Vellor::ComicBookType) << true;
    QTest::newRow("manga, one turn") << int(Vellor::MangaBookType) << false;
    QTest::newRow("manga, turned on before the page was drawn") << int(Vellor::MangaBookType) << true;
}

void TestPreviewPageTurns::theScreenShowsTheOldPageUntilTheNewOneIsDrawn()
{
    QFETCH(int, bookType);
    QFETCH(bool, turnedAgainWhileLoading);
    makeBook(bookType);
    ColouredPageTurns::turnAndCheck(this, turning(), turnedAgainWhileLoading);
}

void TestPreviewPageTurns::anEmptiedTabShowsEmpty_data()
{
    QTest::addColumn<int>("bookType");
    QTest::newRow("comic") << int(Vellor::ComicBookType);
    QTest::newRow("manga") << int(Vellor::MangaBookType);
}

void TestPreviewPageTurns::anEmptiedTabShowsEmpty()
{
    QFETCH(int, bookType);
    makeBook(bookType);
    turnTo(0);
    QTRY_VERIFY_WITH_TIMEOUT(drawn(0), kTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(pageShown(ScreenWatch::now(webView())), 0, kTimeoutMs);
    const ColouredPageTurns::HoldWatch hold;
    // A page starts loading, and the tab is emptied before it is drawn (it is left, or the
    // book closes).
    turnTo(1);
    QVERIFY(m_tab->isPictureHeld());
    m_tab->clearPage();
    // Shown as it is at once, not by the hold giving up on a page that is never drawn.
    QTRY_VERIFY_WITH_TIMEOUT(!m_tab->isPictureHeld() && webView()->updatesEnabled(), kTimeoutMs);
    QVERIFY(!hold.gaveUp());
    QTRY_COMPARE_WITH_TIMEOUT(pageShown(ScreenWatch::now(webView())), -1, kTimeoutMs);
    // The emptied tab keeps nothing for the page shown next (as the tab is entered again).
    turnTo(2);
    QVERIFY(!m_tab->isPictureHeld());
    QTRY_VERIFY_WITH_TIMEOUT(drawn(2), kTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(pageShown(ScreenWatch::now(webView())), 2, kTimeoutMs);
}

QTEST_MAIN(TestPreviewPageTurns)
#include "tst_previewpageturns.moc"
