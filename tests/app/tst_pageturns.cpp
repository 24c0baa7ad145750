// Pages turned in the main window's page list, as an author does it with the keys: the list
// draws its new row before any page work, the screen never shows the view without a page or
// the Panel Manager without thumbnails between two pages, pages passed faster than they load
// are not loaded, and an edit made before fast turns is stored once.

#include "app/docks/BookManagerDock.h"
#include "app/docks/FileBrowserTree.h"
#include "app/shell/BookController.h"
#include "app/shell/MainWindow.h"
#include "app/tabs/DesignViewTab.h"
#include "app/tabs/TabManager.h"

#include "tests/support/SettingsSandbox.h"

#include "book/BookMetadata.h"
#include "book/BookType.h"
#include "book/ComicBook.h"
#include "book/ComicPage.h"
#include "book/FixedLayoutBook.h"
#include "book/PanelRegion.h"
#include "book/QFileUtils.h"
#include "web/PluginWidget.h"
#include "web/designviews/ComicDesignView.h"
#include "web/docks/PanelManagerDock.h"
#include "web/docks/PanelManagerTree.h"

#include <QDirIterator>
#include <QDockWidget>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebSettings>
#include <QWebView>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

const QSize kPageSize(400, 600);
const int kPages = 8;
const int kPanels = 3;
const int kTimeoutMs = 30000;
// A frame shows a page when this share of its pixels has the panels' colour.
const double kInkShare = 0.05;

MainWindow *window()
{
    return MainWindow::instance();
}

// Hues far apart, so that neighbouring pages never look alike.
QColor tint(int index)
{
    return QColor::fromHsv((index * 137) % 360, 200, 210);
}

QList<QRect> panelRects()
{
    return {QRect(20, 20, 360, 170), QRect(20, 215, 360, 170), QRect(20, 410, 360, 170)};
}

QImage pageImage(int index)
{
    QImage image(kPageSize, QImage::Format_RGB32);
    image.fill(QColor(245, 242, 235));
    QPainter painter(&image);
    for (const QRect &r : panelRects()) {
        painter.fillRect(r, tint(index));
        painter.setPen(QPen(Qt::black, 4));
        painter.drawRect(r.adjusted(2, 2, -2, -2));
    }
    return image;
}

// A comic book made and saved by the editor's own book: pages p0.. with three panels each,
// each page's panels in a colour of its own.
QString writeBook(const QString &folder)
{
    QDir().mkpath(folder + QStringLiteral("-scans"));
    Vellor::ComicBook book(QStringLiteral("Turns"), folder);
    BookMetadata metadata = book.bookMetadata();
    metadata.bookType = Vellor::ComicBookType;
    metadata.setOriginalWidth(kPageSize.width());
    metadata.setOriginalHeight(kPageSize.height());
    metadata.setOrientation(BookMetadata::Portrait);
    book.setBookMetadata(metadata);
    for (int i = 0; i < kPages; ++i) {
        const QString scan = QStringLiteral("%1-scans/p%2.png").arg(folder).arg(i);
        pageImage(i).save(scan);
        book.insertPage(Vellor::ComicBookType, i)->scaleImage(scan, QString(), QRect());
    }
    std::vector<PanelRegion> regions;
    for (const QRect &r : panelRects())
        regions.push_back(PanelRegion(r.x() * 100.0 / kPageSize.width(), r.y() * 100.0 / kPageSize.height(),
                                      r.width() * 100.0 / kPageSize.width(), r.height() * 100.0 / kPageSize.height()));
    for (int i = 0; i < kPages; ++i) {
        if (!QTest::qWaitFor([&book, i] { return !book.page(i)->isScaling(); }, kTimeoutMs))
            return QString();
        static_cast<Vellor::ComicPage *>(book.page(i))->setRegions(regions);
    }
    book.generateNCX(true);
    book.generateOPF();
    return book.isModified() ? QString() : book.opfPath();
}

// Every file of the folder, by path, with its bytes.
QMap<QString, QByteArray> filesOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return files;
}

// Which page a picture shows, by the colour of its panels: -1 when it shows none.
int pageShown(const QImage &picture, const QList<int> &candidates)
{
    int inked = 0;
    int samples = 0;
    double x = 0;
    double y = 0;
    for (int py = 0; py < picture.height(); py += 3) {
        for (int px = 0; px < picture.width(); px += 3) {
            ++samples;
            const QColor c = QColor(picture.pixel(px, py)).toHsv();
            if (c.hsvSaturation() < 90 || c.value() < 80)
                continue;
            ++inked;
            x += std::cos(c.hsvHueF() * 2 * M_PI);
            y += std::sin(c.hsvHueF() * 2 * M_PI);
        }
    }
    if (samples == 0 || double(inked) / samples < kInkShare)
        return -1;
    const double hue = std::atan2(y, x) * 180 / M_PI;
    int best = -1;
    double bestDistance = 360;
    for (int index : candidates) {
        const double d = std::fabs(std::fmod(hue - tint(index).hsvHue() + 720.0, 360.0));
        const double distance = std::min(d, 360.0 - d);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = index;
        }
    }
    return bestDistance < 25 ? best : -1;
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

class TestPageTurns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theListDrawsItsNewRowBeforeAnyPageWork();
    void theScreenShowsTheOldPageUntilTheNewOneIsReady_data();
    void theScreenShowsTheOldPageUntilTheNewOneIsReady();
    void pagesPassedFasterThanTheyLoadAreNotLoaded();
    void aPagePassedWhileLoadingAndComeBackToIsLoaded();
    void anEditThenFastTurnsIsStoredOnce();

private:
    FileBrowserTree *list() const { return window()->bookManager()->tree(); }
    ComicDesignView *view() const
    {
        auto *tab = static_cast<DesignViewTab *>(window()->tabManager()->tab(TabManager::DesignTabIndex));
        return qobject_cast<ComicDesignView *>(tab->designView());
    }
    PanelManagerTree *panels() const;
    Vellor::Page *page(int index) const { return window()->book()->page(index); }
    int indexOf(Vellor::Page *page) const { return window()->book()->indexOfPage(page); }
    // The page in the view, ready, its panels listed with their thumbnails, the screen updated.
    bool complete(Vellor::Page *page) const;
    void showPanelManager();
    void pressDown() { QTest::keyClick(list(), Qt::Key_Down); }
    // Presses the key that many times, faster than pages load: the second while the first's
    // page is loading, the rest at once after it.
    void pressFast(int keys, Qt::Key key = Qt::Key_Down);

    SettingsSandbox m_sandbox;
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_bookFolder;
};

PanelManagerTree *TestPageTurns::panels() const
{
    for (PluginWidget *plugin : view()->plugins()) {
        if (auto *dock = dynamic_cast<PanelManagerDock *>(plugin))
            return dock->panelTree();
    }
    return nullptr;
}

bool TestPageTurns::complete(Vellor::Page *page) const
{
    PanelManagerTree *tree = panels();
    return view()->currentPage() == page && view()->isReady() && view()->webView()->updatesEnabled() && tree
           && tree->topLevelItemCount() == kPanels && tree->thumbnailsCurrent() && tree->updatesEnabled();
}

void TestPageTurns::showPanelManager()
{
    for (QWidget *up = panels(); up; up = up->parentWidget()) {
        if (auto *dock = qobject_cast<QDockWidget *>(up)) {
            dock->show();
            dock->raise();
            return;
        }
    }
}

void TestPageTurns::pressFast(int keys, Qt::Key key)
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
    QTRY_VERIFY_WITH_TIMEOUT(*second, kTimeoutMs);
    disconnect(started);
    for (int k = 2; k < keys; ++k)
        QTest::keyClick(list(), key);
}

void TestPageTurns::initTestCase()
{
    qputenv("HOME", QFile::encodeName(m_home.path()));
    window()->resize(1400, 900);
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void TestPageTurns::init()
{
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_bookFolder = m_dir->filePath(QStringLiteral("book"));
    const QString opf = writeBook(m_bookFolder);
    QVERIFY(!opf.isEmpty());
    window()->bookController()->openBookAction(opf);
    QVERIFY(window()->book());
    window()->setWindowState(Qt::WindowNoState);
    window()->resize(1400, 900);
    showPanelManager();
    QTRY_VERIFY_WITH_TIMEOUT(complete(list()->selectedPage()), kTimeoutMs);
    QCOMPARE(list()->selectedPage(), page(0));
    list()->setFocus();
}

void TestPageTurns::cleanup()
{
    if (window()->book())
        window()->bookController()->closeBook(BookController::DiscardChanges);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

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
