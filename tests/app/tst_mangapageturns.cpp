// Pages of a manga book turned in the main window's page list, as an author does it with the
// keys: the manga view loads its device template anew for every page, and still every screen
// update while turning shows a page, never a white view or a device without its page.

#include "app/docks/BookManagerDock.h"
#include "app/docks/FileBrowserTree.h"
#include "app/shell/BookController.h"
#include "app/shell/MainWindow.h"
#include "app/tabs/DesignViewTab.h"
#include "app/tabs/TabManager.h"

#include "tests/support/PageHue.h"
#include "tests/support/ScreenWatch.h"
#include "tests/support/SettingsSandbox.h"

#include "book/BookMetadata.h"
#include "book/BookType.h"
#include "book/FixedLayoutBook.h"
#include "book/MangaBook.h"
#include "book/Page.h"
#include "web/designviews/MangaDesignView.h"

#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

#include <memory>

namespace {

const QSize kScanSize(600, 900);
const int kPages = 90;
const int kTimeoutMs = 30000;
// A held key repeats about this often.
const int kRepeatMs = 33;
// Down held about 2 s; counted in repeats, so that a slow machine turns as many pages.
const int kRepeats = 60;

MainWindow *window()
{
    return MainWindow::instance();
}

// A right-to-left manga book made and saved by the editor's own book, each page a scan of a
// colour of its own.
QString writeBook(const QString &folder)
{
    Vellor::MangaBook book(QStringLiteral("Kaze"), folder);
    BookMetadata metadata = book.bookMetadata();
    metadata.setWritingMode(BookMetadata::HorizontalRl);
    metadata.setOrientation(BookMetadata::Portrait);
    book.setBookMetadata(metadata);
    QDir().mkpath(folder + QStringLiteral("-scans"));
    for (int i = 0; i < kPages; ++i) {
        QImage scan(kScanSize, QImage::Format_RGB32);
        scan.fill(PageHue::tint(i));
        const QString path = QStringLiteral("%1-scans/%2.png").arg(folder).arg(i);
        if (!scan.save(path))
            return QString();
        book.insertPage(Vellor::MangaBookType, i)->scaleImage(path, QString(), QRect());
    }
    for (int i = 0; i < kPages; ++i) {
        if (!QTest::qWaitFor([&book, i] { return !book.page(i)->isScaling(); }, kTimeoutMs))
            return QString();
    }
    book.generateNCX(true);
    book.generateOPF();
    return book.isModified() ? QString() : book.opfPath();
}

// Which of the candidates a picture shows by its colour (-1: no page). Each page is one colour
// all over: the device template's own colours, paler and darker, are not counted.
int pageShown(const QImage &picture, const QList<int> &candidates)
{
    PageHue::Ink ink;
    ink.minSaturation = 150;
    ink.minValue = 150;
    ink.maxDistance = 20;
    return PageHue::pageShown(picture, candidates, PageHue::tint, ink);
}

} // namespace

class TestMangaPageTurns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oneDownShowsTheOldPageUntilTheNewOneIsDrawn();
    void holdingDownShowsAPageInEveryScreenUpdate();

private:
    FileBrowserTree *list() const { return window()->bookManager()->tree(); }
    MangaDesignView *view() const
    {
        auto *tab = static_cast<DesignViewTab *>(window()->tabManager()->tab(TabManager::DesignTabIndex));
        return qobject_cast<MangaDesignView *>(tab->designView());
    }
    int indexOf(Vellor::Page *page) const { return window()->book()->indexOfPage(page); }
    // The page in the view, laid out in its frame and on the screen.
    bool drawn(Vellor::Page *page) const
    {
        return view() && view()->currentPage() == page && !view()->isPictureHeld() && view()->webView()->updatesEnabled()
               && view()->webView()->page()->mainFrame()->evaluateJavaScript(QStringLiteral("hasAllFramesLoaded()")).toInt()
                      == 1;
    }

    SettingsSandbox m_sandbox;
    QTemporaryDir m_home;
    // Showing pages writes nothing into the book: one book serves every test.
    QTemporaryDir m_dir;
    QString m_opf;
};

void TestMangaPageTurns::initTestCase()
{
    qputenv("HOME", QFile::encodeName(m_home.path()));
    window()->resize(1400, 900);
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    m_opf = writeBook(m_dir.filePath(QStringLiteral("book")));
    QVERIFY(!m_opf.isEmpty());
}

void TestMangaPageTurns::init()
{
    m_sandbox.clear();
    window()->bookController()->openBookAction(m_opf);
    QVERIFY(window()->book());
    window()->setWindowState(Qt::WindowNoState);
    window()->resize(1400, 900);
    QVERIFY(view());
    QTRY_VERIFY_WITH_TIMEOUT(drawn(list()->selectedPage()), kTimeoutMs);
    QCOMPARE(indexOf(list()->selectedPage()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(pageShown(ScreenWatch::now(view()->webView()), {0}), 0, kTimeoutMs);
    list()->setFocus();
}

void TestMangaPageTurns::cleanup()
{
    if (window()->book())
        window()->bookController()->closeBook(BookController::DiscardChanges);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMangaPageTurns::oneDownShowsTheOldPageUntilTheNewOneIsDrawn()
{
    for (int turn = 0; turn < 3; ++turn) {
        ScreenWatch screen(view()->webView());
        const int from = indexOf(list()->selectedPage());
        QTest::keyClick(list(), Qt::Key_Down);
        const int to = indexOf(list()->selectedPage());
        QCOMPARE(to, from + 1);
        QTRY_VERIFY_WITH_TIMEOUT(drawn(list()->selectedPage()) && !screen.pictures.isEmpty()
                                     && pageShown(screen.pictures.last(), {from, to}) == to,
                                 kTimeoutMs);
        for (int i = 0; i < screen.pictures.size(); ++i) {
            // Each picture shows the page turned from or the page turned to, never none.
            const int shown = pageShown(screen.pictures.at(i), {from, to});
            QVERIFY2(shown == from || shown == to,
                     qPrintable(QStringLiteral("turn %1, update %2 of %3 shows %4")
                                    .arg(turn)
                                    .arg(i)
                                    .arg(screen.pictures.size())
                                    .arg(shown)));
        }
    }
}

void TestMangaPageTurns::holdingDownShowsAPageInEveryScreenUpdate()
{
    ScreenWatch screen(view()->webView());
    const int from = indexOf(list()->selectedPage());
    // A key held down: presses repeated by the keyboard, one release at the end.
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(list(), &press);
        QTest::qWait(kRepeatMs);
    }
    QTest::keyRelease(list(), Qt::Key_Down);
    const int to = indexOf(list()->selectedPage());
    QCOMPARE(to, from + kRepeats);
    QVERIFY(to < kPages - 1);
    QTRY_VERIFY_WITH_TIMEOUT(drawn(list()->selectedPage()) && !screen.pictures.isEmpty()
                                 && pageShown(screen.pictures.last(), {to}) == to,
                             kTimeoutMs);
    QList<int> pages;
    for (int i = from; i <= to; ++i)
        pages << i;
    for (int i = 0; i < screen.pictures.size(); ++i) {
        // Pages passed may show on the way, but every picture shows one of them.
        const int shown = pageShown(screen.pictures.at(i), pages);
        QVERIFY2(shown >= from && shown <= to, qPrintable(QStringLiteral("update %1 of %2 shows no page")
                                                               .arg(i)
                                                               .arg(screen.pictures.size())));
    }
}

QTEST_MAIN(TestMangaPageTurns)
#include "tst_mangapageturns.moc"
