// Pages turned in the design views that load every page anew (the manga view's template, the
// children's-book view's device frame), as the design tab turns them: every screen update
// while turning shows the page turned from or the page turned to, never a blank view or a
// device without its page, and the view shows the new page once it is drawn.

#include "tests/support/ColouredPageTurns.h"
#include "tests/support/ColouredPages.h"
#include "tests/support/ComicFixture.h"
#include "tests/support/SettingsSandbox.h"

#include "book/BookMetadata.h"
#include "book/BookType.h"
#include "book/KidsBookPage.h"
#include "book/MangaBook.h"
#include "book/Page.h"
#include "book/QFileUtils.h"
#include "web/PluginWidget.h"
#include "web/designviews/DesignView.h"
#include "web/designviews/KidsBookDesignView.h"
#include "web/designviews/MangaDesignView.h"
#include "web/designviews/MangaViewUtils.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

#include <memory>

namespace {

const int kTimeoutMs = 30000;

// A children's-book page whose frame is filled with one colour.
QString kidsPageXhtml(const QColor &colour)
{
    // The frame is 600 by 800, the size the fixture book is given in makeView(), and %1 takes the
    // colour as #rrggbb.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>Page</title></head>"
               "<body><div class=\"fs\" style=\"position: relative; width: 600px; height: 800px; background-color: %1\">"
               "<p id=\"base\" style=\"position: absolute; left: 20px; top: 400px; width: 300px\">The fox ran home</p>"
               "</div></body></html>")
        .arg(colour.name());
}

} // namespace

using ColouredPages::kColours;
using ColouredPages::kPages;

// Each data row gets its own window, view and pages. makeView() fills either the manga members or
// the children's-book ones, and both kinds end up in m_pages, so the tests turn pages by index
// without asking which book it is.
class TestDesignViewTurns : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theScreenShowsTheOldPageUntilTheNewOneIsDrawn_data();
    void theScreenShowsTheOldPageUntilTheNewOneIsDrawn();
    void anEmptiedViewShowsEmpty_data();
    void anEmptiedViewShowsEmpty();

private:
    void makeView(int bookType);
    // As the design tab shows a page.
    void turnTo(int index)
    {
        m_view->clearView();
        m_view->showPage(m_pages.at(index));
    }
    // The page has loaded, whether or not the screen shows it yet.
    bool loaded(int index) const;
    bool drawn(int index) { return ColouredPageTurns::drawn(turning(), index); }
    ColouredPageTurns::View turning();
    QWebView *webView() const;

    SettingsSandbox m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Vellor::MangaBook> m_manga;
    std::unique_ptr<ComicFixtureBook> m_kidsBook;
    std::vector<std::unique_ptr<Vellor::KidsBookPage>> m_kidsPages;
    // Pointers only: the children's-book pages belong to m_kidsPages, and the manga pages come
    // from addPages().
    QList<Vellor::Page *> m_pages;
    std::unique_ptr<QWidget> m_window;
    // Never deleted directly. Its widget sits in the layout of m_window and goes with the window,
    // after which cleanup() sets this to null.
    DesignView *m_view = nullptr;
};

void TestDesignViewTurns::init()
{
    m_sandbox.clear();
    // The source is kept outside this object and would carry over into later tests, so cleanup()
    // sets it back to nullptr.
    MangaViewUtils::setViewModeSource([] { return 0; });
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestDesignViewTurns::cleanup()
{
    // Null when makeView() stopped before it made the view.
    if (m_view) {
        for (PluginWidget *plugin : m_view->plugins()) {
            if (auto *widget = dynamic_cast<QWidget *>(plugin); widget && !widget->parent())
                delete widget;
        }
    }
    // The window goes first, since its view still points to a page. The pages follow, then the
    // books they were made for, and last the folder with their files.
    m_window.reset();
    m_view = nullptr;
    m_pages.clear();
    m_kidsPages.clear();
    m_kidsBook.reset();
    m_manga.reset();
    m_dir.reset();
    MangaViewUtils::setViewModeSource(nullptr);
}

void TestDesignViewTurns::makeView(int bookType)
{
    if (bookType == Vellor::MangaBookType) {
        m_manga = std::make_unique<Vellor::MangaBook>(QStringLiteral("Tsuki"), m_dir->filePath(QStringLiteral("manga")));
        m_pages = ColouredPageTurns::addPages(m_manga.get(), Vellor::MangaBookType,
                                              m_dir->filePath(QStringLiteral("scans")), QSize(900, 1400));
        QCOMPARE(m_pages.size(), kPages);
    } else {
        m_kidsBook = std::make_unique<ComicFixtureBook>(m_dir->filePath(QStringLiteral("kids")), QSize(600, 800),
                                                        Vellor::ChildrensBookType);
        QDir().mkpath(m_kidsBook->htmlDirectory());
        for (int i = 0; i < kPages; ++i) {
            const QString path = m_kidsBook->htmlDirectory() + QStringLiteral("/Page-%1.xhtml").arg(i);
            // Page i is filled with colour i, so the colour on the screen tells which page is
            // shown.
            QVERIFY(QFileUtils::writePlainTextFile(path, kidsPageXhtml(kColours[i])));
            m_kidsPages.push_back(std::make_unique<Vellor::KidsBookPage>(path, m_kidsBook.get()));
            // The raw pointer stays good while m_kidsPages grows, as only the unique_ptr is moved
            // and not the page.
            m_pages << m_kidsPages.back().get();
        }
    }
    m_window = std::make_unique<QWidget>();
    m_window->resize(1000, 900);
    auto *layout = new QVBoxLayout(m_window.get());
    m_view = DesignView::create(bookType);
    QVERIFY(m_view);
    layout->addWidget(m_view->widget());
    m_window->show();
    // The tests judge what is painted, so the window has to be on the screen before the first
    // turn.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

QWebView *TestDesignViewTurns::webView() const
{
    if (auto *manga = qobject_cast<MangaDesignView *>(m_view))
        return manga->webView();
    // Any view that is not a manga view is taken for a children's-book view, which holds because
    // the data rows name only these two types.
    return static_cast<KidsBookDesignView *>(m_view)->webView();
}

bool TestDesignViewTurns::loaded(int index) const
{
    // Asked first, so that a finished load of the page before is not taken for this one.
    if (m_view->currentPage() != m_pages.at(index))
        return false;
    // The manga view is asked through a script function of its template, where 1 means loaded; the
    // other view answers through isReady().
    if (qobject_cast<MangaDesignView *>(m_view))
        return webView()->page()->mainFrame()->evaluateJavaScript(QStringLiteral("hasAllFramesLoaded()")).toInt() == 1;
    return m_view->isReady();
}

ColouredPageTurns::View TestDesignViewTurns::turning()
{
    // Needs the view from makeView(): the web view is fetched right here, while the callbacks look
    // at m_view when they are called.
    ColouredPageTurns::View view;
    view.webView = webView();
    view.turnTo = [this](int index) { turnTo(index); };
    view.loaded = [this](int index) { return loaded(index); };
    view.held = [this] { return m_view->isPictureHeld(); };
    return view;
}

void TestDesignViewTurns::theScreenShowsTheOldPageUntilTheNewOneIsDrawn_data()
{
    QTest::addColumn<int>("bookType");
    QTest::addColumn<bool>("turnedAgainWhileLoading");
    QTest::newRow("manga, one turn") << int(Vellor::MangaBookType) << false;
    QTest::newRow("manga, turned on before the page was drawn") << int(Vellor::MangaBookType) << true;
    QTest::newRow("children's book, one turn") << int(Vellor::ChildrensBookType) << false;
    QTest::newRow("children's book, turned on before the page was drawn") << int(Vellor::ChildrensBookType) << true;
}

void TestDesignViewTurns::theScreenShowsTheOldPageUntilTheNewOneIsDrawn()
{
    QFETCH(int, bookType);
    QFETCH(bool, turnedAgainWhileLoading);
    makeView(bookType);
    ColouredPageTurns::turnAndCheck(this, turning(), turnedAgainWhileLoading);
}

void TestDesignViewTurns::anEmptiedViewShowsEmpty_data()
{
    QTest::addColumn<int>("bookType");
    QTest::addColumn<bool>("noPage");
    QTest::newRow("manga, no page shown") << int(Vellor::MangaBookType) << true;
    QTest::newRow("manga, emptied only") << int(Vellor::MangaBookType) << false;
    QTest::newRow("children's book, no page shown") << int(Vellor::ChildrensBookType) << true;
    QTest::newRow("children's book, emptied only") << int(Vellor::ChildrensBookType) << false;
}

void TestDesignViewTurns::anEmptiedViewShowsEmpty()
{
    QFETCH(int, bookType);
    QFETCH(bool, noPage);
    makeView(bookType);
    turnTo(0);
    // Page 0 has to be on the screen first, or there would be no picture to hold when the next
    // turn starts.
    QTRY_VERIFY_WITH_TIMEOUT(drawn(0), kTimeoutMs);
    const ColouredPageTurns::HoldWatch hold;
    // A page starts loading, and the view is emptied before it is drawn (the book closes).
    turnTo(1);
    // No events have run since the turn, so page 1 cannot have been drawn and the view still holds
    // the picture of page 0.
    QVERIFY(m_view->isPictureHeld());
    m_view->clearView();
    if (noPage)
        m_view->showPage(nullptr);
    // Shown as it is at once, not by the hold giving up on a page that is never drawn.
    QTRY_VERIFY_WITH_TIMEOUT(!m_view->isPictureHeld() && webView()->updatesEnabled(), kTimeoutMs);
    // The wait above would also end if the hold ran out by itself, so the watch set up before the
    // turn rules that out.
    QVERIFY(!hold.gaveUp());
    // Page indexes start at 0, so -1 stands for neither the page turned from nor the one that was
    // loading.
    QCOMPARE(ColouredPages::pageShown(webView()->grab().toImage()), -1);
}

QTEST_MAIN(TestDesignViewTurns)
#include "tst_designviewturns.moc"
