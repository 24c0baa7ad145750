// The editor's main window as a new author has it (default layout and docks) on books of
// real-size scans (RealScanBook), each action against a baseline measured in the same run:
//   turn: a page turned with Down in the page list until the new page is complete (its picture
//         painted, its panels listed, the Panel Manager's thumbnails drawn), against a bare web
//         view showing the same page of a second copy of the book, the two taking turns, also
//         after each was left alone a while as when the author reads a page; and
//         whether the list's highlight moved before any page work, and whether the view ever
//         showed a frame without a page between two pages;
//   and ten Down keys 100 ms apart until the last page is complete, against one turn, and
//         how many of the pages passed were loaded whole;
//   then the same screen checks on a manga book of the same scans, whose view loads its device
//         template anew for every page: whether it ever showed a frame without a page.
// The book-wide modes (open, tiff, delete) are in bench_mainwindow_books.cpp when present, Export
// and Build & Preview (export) in bench_mainwindow_export.cpp.
// Usage: bench_mainwindow [turn|open|tiff|delete|export] [arguments of the mode]
//        bench_mainwindow make PAGES... makes the cached books ahead of a run.

#include "MainWindowBench.h"
#include "RealScanBook.h"

#include "app/docks/BookManagerDock.h"
#include "app/docks/FileBrowserTree.h"
#include "app/shell/AppInfo.h"
#include "app/shell/BookController.h"
#include "app/shell/LXApplication.h"
#include "app/shell/MainWindow.h"
#include "app/tabs/DesignViewTab.h"
#include "app/tabs/TabManager.h"

#include "book/BookType.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "book/QFileUtils.h"
#include "platform/Logger.h"
#include "tests/support/PageHue.h"
#include "web/core/ScriptEngineOptions.h"
#include "web/core/XmlEntityPolicy.h"
#include "web/PluginWidget.h"
#include "web/designviews/ComicDesignView.h"
#include "web/designviews/DesignView.h"
#include "web/designviews/MangaDesignView.h"
#include "web/docks/PanelManagerDock.h"
#include "web/docks/PanelManagerTree.h"

#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QPointer>
#include <QScreen>
#include <QWebFrame>
#include <QWebView>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace MainWindowBench {

namespace {

QTemporaryDir *g_work = nullptr;

} // namespace

bool spin(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer limit;
    limit.start();
    while (!done()) {
        if (limit.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void settle(int quietMs)
{
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < quietMs) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (turn.elapsed() > 5)
            quiet.restart();
    }
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

MainWindow *showMainWindow()
{
    MainWindow *window = MainWindow::instance();
    window->resize(1600, 1000);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        std::fprintf(stderr, "the main window was not exposed\n");
    return window;
}

DesignView *designViewOf(MainWindow *window)
{
    TabManager *tabs = window->tabManager();
    auto *tab = tabs ? dynamic_cast<DesignViewTab *>(tabs->tab(TabManager::DesignTabIndex)) : nullptr;
    return tab ? tab->designView() : nullptr;
}

QWebView *webViewOf(DesignView *view)
{
    if (auto *comic = qobject_cast<ComicDesignView *>(view))
        return comic->webView();
    if (auto *manga = qobject_cast<MangaDesignView *>(view))
        return manga->webView();
    return nullptr;
}

bool pageDrawn(DesignView *view)
{
    // The manga view's template never reports ready: its page is drawn once its frames have
    // loaded and the view shows it.
    if (auto *manga = qobject_cast<MangaDesignView *>(view))
        return !manga->isPictureHeld()
               && manga->webView()->page()->mainFrame()->evaluateJavaScript(QStringLiteral("hasAllFramesLoaded()")).toInt()
                      == 1;
    return view && view->isReady();
}

bool openBook(MainWindow *window, const QString &opf, int timeoutMs)
{
    window->bookController()->openBookAction(opf);
    return spin([window] {
        DesignView *view = designViewOf(window);
        return window->book() && view && view->currentPage() && pageDrawn(view);
    }, timeoutMs);
}

QString workFolder()
{
    return g_work ? g_work->path() : QDir::tempPath();
}

} // namespace MainWindowBench

#ifndef PX_BENCH_BOOK_MODES
int MainWindowBench::runBookMode(const QString &, const QStringList &, QTextStream &)
{
    return -1;
}

QStringList MainWindowBench::bookModes()
{
    return {};
}
#endif

#ifndef PX_BENCH_EXPORT_MODE
int MainWindowBench::runExportMode(const QString &, const QStringList &, QTextStream &)
{
    return -1;
}

QStringList MainWindowBench::exportModes()
{
    return {};
}
#endif

namespace {

using namespace MainWindowBench;

const int kTurnPages = 64;
const int kWarmTurns = 2;
const int kTurns = 9;
// Turns after the author looked at the page a while: long enough for memory left idle to go
// back to the system.
const int kReadTurns = 5;
const int kReadMs = 1500;
const int kKeyRounds = 3;
const int kKeys = 10;
const int kKeyGapMs = 100;
// A frame shows a page when this share of its pixels has the panels' ink.
const double kPageInkShare = 0.08;

QString loadLine()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QStringLiteral("load average: %1").arg(QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2));
}

PanelManagerTree *panelListOf(DesignView *view)
{
    if (!view)
        return nullptr;
    for (PluginWidget *plugin : view->plugins()) {
        if (auto *dock = dynamic_cast<PanelManagerDock *>(plugin))
            return dock->panelTree();
    }
    return nullptr;
}

// Which page (of the two) a frame of the view shows, by the tint of its panels: -1 for a
// frame with no page in it (blank, or the device frame alone).
int pageInFrame(const QImage &frame, int first, int second)
{
    PageHue::Ink ink;
    ink.minSaturation = 70;
    ink.minValue = 60;
    ink.share = kPageInkShare;
    // The nearer of the two, however far.
    ink.maxDistance = 181;
    ink.step = 4;
    return PageHue::pageShown(frame, {first, second}, RealScanBook::tint, ink);
}

// Watches one page turn of the main window: when the list drew its new row and whether the
// page work had started then, when the view first painted the new page once it was ready,
// and (when checking frames) which page each screen update showed in the view and in the
// Panel Manager's list (its thumbnails).
class TurnWatch : public QObject
{
public:
    TurnWatch(MainWindow *window, bool checkFrames)
        : m_window(window), m_checkFrames(checkFrames)
    {
        m_list = window->bookManager()->tree();
        m_view = designViewOf(window);
        m_web = webViewOf(m_view);
        m_panels = panelListOf(m_view);
        m_list->viewport()->installEventFilter(this);
        m_web->installEventFilter(this);
        if (m_checkFrames)
            qApp->installEventFilter(this);
        connect(m_view, &DesignView::pageReady, this, [this] { m_ready << m_view->currentPage(); });
    }

    void start(Vellor::Page *from)
    {
        m_from = from;
        m_to = nullptr;
        m_highlightMs = -1;
        m_highlightFirst = false;
        m_paintedMs = -1;
        m_viewFrames.clear();
        m_listFrames.clear();
        m_ready.clear();
        m_clock.start();
    }
    // The page the list selected.
    void aim(Vellor::Page *to) { m_to = to; }
    double elapsedMs() const { return m_clock.nsecsElapsed() / 1e6; }

    bool complete() const
    {
        if (!m_to || m_paintedMs < 0 || !pageDrawn(m_view) || m_view->currentPage() != m_to)
            return false;
        // A view without a panel list (manga) is complete once its page is drawn.
        if (!m_panels)
            return !qobject_cast<ComicDesignView *>(m_view);
        return m_panels->topLevelItemCount() == RealScanBook::kPanelsPerPage && m_panels->thumbnailsCurrent()
               && m_panels->updatesEnabled();
    }
    double highlightMs() const { return m_highlightMs; }
    bool highlightFirst() const { return m_highlightFirst; }
    // What each screen update showed while turning: the index of the page shown in the view,
    // and of the page whose thumbnails the list showed (-1: none).
    QList<int> viewFrames() const { return m_viewFrames; }
    QList<int> listFrames() const { return m_listFrames; }
    QList<Vellor::Page *> readyPages() const { return m_ready; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !m_from)
            return false;
        if (watched == m_list->viewport() && m_highlightMs < 0 && m_list->selectedPage() != m_from) {
            m_highlightMs = elapsedMs();
            // No page work yet: the view still holds the page turned from.
            m_highlightFirst = m_view->currentPage() == m_from;
        }
        if (watched == m_web && m_paintedMs < 0 && m_to && m_view->currentPage() == m_to && pageDrawn(m_view))
            m_paintedMs = elapsedMs();
        auto *widget = qobject_cast<QWidget *>(watched);
        if (m_checkFrames && !m_samplePending && widget && widget->window() == m_window
            && (overlaps(widget, m_web) || overlaps(widget, m_panels))) {
            // What reached the screen once this update is flushed.
            m_samplePending = true;
            QMetaObject::invokeMethod(this, [this] { sampleFrame(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QRect onWindow(QWidget *widget) const
    {
        return QRect(widget->mapTo(m_window, QPoint(0, 0)), widget->size());
    }
    bool overlaps(QWidget *painted, QWidget *watched) const
    {
        return watched && watched->isVisible() && onWindow(painted).intersects(onWindow(watched));
    }
    QImage shot(QWidget *widget) const
    {
        const QRect r = onWindow(widget);
        return m_window->screen()->grabWindow(m_window->winId(), r.x(), r.y(), r.width(), r.height()).toImage();
    }
    void sampleFrame()
    {
        m_samplePending = false;
        Vellor::FixedLayoutBook *book = m_window->book();
        const int from = book->indexOfPage(m_from);
        const int to = m_to ? book->indexOfPage(m_to) : from + 1;
        const QImage view = shot(m_web);
        m_viewFrames << pageInFrame(view, from, to);
        if (m_panels && m_panels->isVisible())
            m_listFrames << pageInFrame(shot(m_panels), from, to);
        if (qEnvironmentVariableIsSet("PX_BENCH_FRAMES")) {
            const QString folder = qEnvironmentVariable("PX_BENCH_FRAMES");
            view.save(QStringLiteral("%1/view-%2-%3.png").arg(folder).arg(from).arg(m_viewFrames.size()));
            if (m_panels && m_panels->isVisible())
                shot(m_panels).save(QStringLiteral("%1/list-%2-%3.png").arg(folder).arg(from).arg(m_viewFrames.size()));
        }
    }

    MainWindow *m_window;
    bool m_checkFrames;
    FileBrowserTree *m_list = nullptr;
    DesignView *m_view = nullptr;
    QWebView *m_web = nullptr;
    PanelManagerTree *m_panels = nullptr;
    Vellor::Page *m_from = nullptr;
    Vellor::Page *m_to = nullptr;
    QElapsedTimer m_clock;
    double m_highlightMs = -1;
    bool m_highlightFirst = false;
    double m_paintedMs = -1;
    bool m_samplePending = false;
    QList<int> m_viewFrames;
    QList<int> m_listFrames;
    QList<Vellor::Page *> m_ready;
};

// A bare web view in a window of its own, as large as the design view, loading page files.
class BareView
{
public:
    explicit BareView(const QSize &size)
    {
        m_view.resize(size);
        m_view.show();
        if (!QTest::qWaitForWindowExposed(&m_view))
            std::fprintf(stderr, "the bare view was not exposed\n");
        QObject::connect(&m_view, &QWebView::loadFinished, [this] { m_loaded = true; });
        m_filter.paint = [this] {
            if (m_loaded)
                m_painted = true;
        };
        m_view.installEventFilter(&m_filter);
    }
    // Shows the page file until the page has loaded and been painted.
    bool show(const QString &file)
    {
        m_loaded = false;
        m_painted = false;
        m_view.load(QUrl::fromLocalFile(file));
        return spin([this] { return m_loaded && m_painted; });
    }

private:
    struct PaintFilter : QObject
    {
        std::function<void()> paint;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                paint();
            return false;
        }
    };
    QWebView m_view;
    PaintFilter m_filter;
    bool m_loaded = false;
    bool m_painted = false;
};

void showPanelManager(MainWindow *window)
{
    PanelManagerTree *panels = panelListOf(designViewOf(window));
    for (QWidget *up = panels; up; up = up->parentWidget()) {
        if (auto *dock = qobject_cast<QDockWidget *>(up)) {
            dock->show();
            dock->raise();
            break;
        }
    }
    settle(300);
}

// Presses Down in the page list and waits until the next page is complete.
bool turnOnce(MainWindow *window, TurnWatch &watch)
{
    FileBrowserTree *list = window->bookManager()->tree();
    Vellor::Page *from = list->selectedPage();
    watch.start(from);
    QTest::keyClick(list, Qt::Key_Down);
    watch.aim(list->selectedPage());
    return spin([&watch] { return watch.complete(); });
}

int runTurn(MainWindow *window, const QString &bareCopy, QTextStream &out, double *turnMedian)
{
    Vellor::FixedLayoutBook *book = window->book();
    FileBrowserTree *list = window->bookManager()->tree();
    list->setFocus();
    auto *view = qobject_cast<ComicDesignView *>(designViewOf(window));
    if (!view) {
        out << "the design view is not a comic view\n";
        return 1;
    }
    BareView bare(view->webView()->size());
    const QDir bareBook = QFileInfo(bareCopy).absoluteDir();
    const QDir bookDir(book->bookDirectory());
    TurnWatch watch(window, false);
    QList<double> bareTimes;
    QList<double> turnTimes;
    QList<double> highlightTimes;
    int highlightFirst = 0;
    for (int i = 0; i < kWarmTurns + kTurns; ++i) {
        Vellor::Page *next = book->page(book->indexOfPage(list->selectedPage()) + 1);
        if (!next) {
            out << "the book ran out of pages\n";
            return 1;
        }
        const QString nextInBare = bareBook.filePath(bookDir.relativeFilePath(next->getFilePath()));
        settle(100);
        QElapsedTimer timer;
        timer.start();
        if (!bare.show(nextInBare)) {
            out << "the bare view did not show " << nextInBare << '\n';
            return 1;
        }
        const double bareMs = timer.nsecsElapsed() / 1e6;
        settle(100);
        if (!turnOnce(window, watch)) {
            out << "the page was not complete after a turn\n";
            return 1;
        }
        const double turnMs = watch.elapsedMs();
        if (i < kWarmTurns)
            continue;
        bareTimes << bareMs;
        turnTimes << turnMs;
        highlightTimes << watch.highlightMs();
        highlightFirst += watch.highlightFirst() ? 1 : 0;
    }
    // Turns after the author read the page a while, both views left alone as long.
    QList<double> readBareTimes;
    QList<double> readTurnTimes;
    for (int i = 0; i < kReadTurns; ++i) {
        Vellor::Page *next = book->page(book->indexOfPage(list->selectedPage()) + 1);
        if (!next) {
            out << "the book ran out of pages\n";
            return 1;
        }
        settle(kReadMs);
        QElapsedTimer timer;
        timer.start();
        if (!bare.show(bareBook.filePath(bookDir.relativeFilePath(next->getFilePath())))) {
            out << "the bare view did not show the page\n";
            return 1;
        }
        readBareTimes << timer.nsecsElapsed() / 1e6;
        settle(kReadMs);
        if (!turnOnce(window, watch)) {
            out << "the page was not complete after a turn\n";
            return 1;
        }
        readTurnTimes << watch.elapsedMs();
    }
    // Frames checked in turns of their own: taking screenshots costs time. The Panel Manager is
    // shown for them, as an author who works on panels has it.
    showPanelManager(window);
    TurnWatch frames(window, true);
    int framesSeen = 0;
    int withoutPage = 0;
    int listFrames = 0;
    int listWithout = 0;
    for (int i = 0; i < 3; ++i) {
        settle(100);
        if (!turnOnce(window, frames))
            return 1;
        settle(200);
        for (int shown : frames.viewFrames()) {
            ++framesSeen;
            withoutPage += shown < 0 ? 1 : 0;
        }
        for (int shown : frames.listFrames()) {
            ++listFrames;
            listWithout += shown < 0 ? 1 : 0;
        }
    }
    const double bareMs = median(bareTimes);
    const double turnMs = median(turnTimes);
    *turnMedian = turnMs;
    out << QStringLiteral("page turned (Down in the page list, %1 x %2 JPEG scans, %3 panels; medians of %4 turns "
                          "taking turns with a bare web view)\n")
               .arg(RealScanBook::kScanSize.width())
               .arg(RealScanBook::kScanSize.height())
               .arg(RealScanBook::kPanelsPerPage)
               .arg(kTurns);
    out << QStringLiteral("  bare web view showing the page %1 ms, main window page complete %2 ms: ratio %3 "
                          "(goal at most 3)\n")
               .arg(bareMs, 0, 'f', 1)
               .arg(turnMs, 0, 'f', 1)
               .arg(turnMs / bareMs, 0, 'f', 2);
    out << QStringLiteral("  after the page was read for %1 s: bare web view %2 ms, main window page complete %3 ms: "
                          "ratio %4 (goal at most 3; medians of %5 turns)\n")
               .arg(kReadMs / 1000.0, 0, 'f', 1)
               .arg(median(readBareTimes), 0, 'f', 1)
               .arg(median(readTurnTimes), 0, 'f', 1)
               .arg(median(readTurnTimes) / median(readBareTimes), 0, 'f', 2)
               .arg(kReadTurns);
    out << QStringLiteral("  page list highlight moved after %1 ms, before any page work in %2 of %3 turns "
                          "(goal: all)\n")
               .arg(median(highlightTimes), 0, 'f', 1)
               .arg(highlightFirst)
               .arg(kTurns);
    out << QStringLiteral("  screen updates while turning: %1, the view without a page in %2 (goal 0), the Panel "
                          "Manager without thumbnails in %3 of %4 (goal 0)\n")
               .arg(framesSeen)
               .arg(withoutPage)
               .arg(listWithout)
               .arg(listFrames);
    return 0;
}

// Ten Down keys kKeyGapMs apart, until the page the last one led to is complete.
bool pressKeys(MainWindow *window, TurnWatch &watch, QList<double> *lateness)
{
    FileBrowserTree *list = window->bookManager()->tree();
    watch.start(list->selectedPage());
    for (int k = 0; k < kKeys; ++k) {
        spin([&watch, k] { return watch.elapsedMs() >= k * kKeyGapMs; });
        *lateness << watch.elapsedMs() - k * kKeyGapMs;
        QTest::keyClick(list, Qt::Key_Down);
    }
    watch.aim(list->selectedPage());
    return spin([&watch] { return watch.complete(); });
}

int runKeys(MainWindow *window, double turnMs, QTextStream &out)
{
    Vellor::FixedLayoutBook *book = window->book();
    FileBrowserTree *list = window->bookManager()->tree();
    list->setFocus();
    TurnWatch watch(window, false);
    QList<double> afterLast;
    QList<double> lateness;
    int passedLoaded = 0;
    QStringList passedOffsets;
    int passed = 0;
    bool lastRight = true;
    for (int round = 0; round < kKeyRounds; ++round) {
        settle(200);
        const int start = book->indexOfPage(list->selectedPage());
        if (start + kKeys >= book->pageCount()) {
            out << "the book ran out of pages\n";
            return 1;
        }
        if (!pressKeys(window, watch, &lateness)) {
            out << "the last page was not complete after ten keys\n";
            return 1;
        }
        afterLast << watch.elapsedMs() - (kKeys - 1) * kKeyGapMs;
        Vellor::Page *last = list->selectedPage();
        lastRight = lastRight && last == book->page(start + kKeys);
        for (Vellor::Page *page : watch.readyPages()) {
            passedLoaded += page != last ? 1 : 0;
            if (page != last)
                passedOffsets << QString::number(book->indexOfPage(page) - start);
        }
        passed += kKeys - 1;
    }
    // The screen checked in a round of its own: taking screenshots costs time.
    TurnWatch frames(window, true);
    settle(200);
    QList<double> ignored;
    if (!pressKeys(window, frames, &ignored)) {
        out << "the last page was not complete after ten keys\n";
        return 1;
    }
    settle(200);
    const QList<int> viewFrames = frames.viewFrames();
    const QList<int> listFrames = frames.listFrames();
    const int withoutPage = int(std::count(viewFrames.begin(), viewFrames.end(), -1));
    const int listWithout = int(std::count(listFrames.begin(), listFrames.end(), -1));
    const double after = median(afterLast);
    out << QStringLiteral("ten Down keys %1 ms apart (medians of %2 rounds)\n").arg(kKeyGapMs).arg(kKeyRounds);
    out << QStringLiteral("  last page complete %1 ms after the last key, one turn %2 ms: ratio %3 (goal at most 2)%4\n")
               .arg(after, 0, 'f', 1)
               .arg(turnMs, 0, 'f', 1)
               .arg(after / turnMs, 0, 'f', 2)
               .arg(lastRight ? QString() : QStringLiteral("; NOT the page the keys led to"));
    out << QStringLiteral("  pages passed loaded whole: %1 of %2 (goal 0)%3; keys sent late by %4 ms (median)\n")
               .arg(passedLoaded)
               .arg(passed)
               .arg(passedOffsets.isEmpty() ? QString()
                                            : QStringLiteral(", the pages of keys %1").arg(passedOffsets.join(QLatin1Char(','))))
               .arg(median(lateness), 0, 'f', 1);
    out << QStringLiteral("  screen updates in a checked round: %1, the view without a page in %2 (goal 0), the Panel "
                          "Manager without thumbnails in %3 of %4 (goal 0)\n")
               .arg(viewFrames.size())
               .arg(withoutPage)
               .arg(listWithout)
               .arg(listFrames.size());
    return 0;
}

// The manga view on a book of the same scans: turns and a round of ten keys, every screen
// update of the view checked for a page.
int runMangaTurns(MainWindow *window, QTextStream &out)
{
    FileBrowserTree *list = window->bookManager()->tree();
    list->setFocus();
    if (!qobject_cast<MangaDesignView *>(designViewOf(window))) {
        out << "the design view is not a manga view\n";
        return 1;
    }
    TurnWatch frames(window, true);
    QList<double> turnTimes;
    int framesSeen = 0;
    int withoutPage = 0;
    for (int i = 0; i < kWarmTurns + kTurns; ++i) {
        settle(100);
        if (!turnOnce(window, frames)) {
            out << "the manga page was not complete after a turn\n";
            return 1;
        }
        const double turnMs = frames.elapsedMs();
        settle(200);
        if (i < kWarmTurns)
            continue;
        turnTimes << turnMs;
        for (int shown : frames.viewFrames()) {
            ++framesSeen;
            withoutPage += shown < 0 ? 1 : 0;
        }
    }
    settle(200);
    QList<double> ignored;
    if (!pressKeys(window, frames, &ignored)) {
        out << "the last manga page was not complete after ten keys\n";
        return 1;
    }
    settle(200);
    const QList<int> keyFrames = frames.viewFrames();
    out << QStringLiteral("manga view (the same scans, one a page; its device template loaded anew for every page)\n");
    out << QStringLiteral("  page turned (Down in the page list): %1 ms (median of %2 turns, screen checked)\n")
               .arg(median(turnTimes), 0, 'f', 1)
               .arg(kTurns);
    out << QStringLiteral("  screen updates while turning: %1, the view without a page in %2 (goal 0)\n")
               .arg(framesSeen)
               .arg(withoutPage);
    out << QStringLiteral("  screen updates in a round of ten Down keys %1 ms apart: %2, the view without a page in %3 "
                          "(goal 0)\n")
               .arg(kKeyGapMs)
               .arg(keyFrames.size())
               .arg(int(std::count(keyFrames.begin(), keyFrames.end(), -1)));
    return 0;
}

int runTurnModes(const QString &mode, const QStringList &arguments, QTextStream &out)
{
    if (mode == QLatin1String("make")) {
        // Makes the cached books ahead of a run: bench_mainwindow make 48 400 1200
        for (const QString &count : arguments) {
            const QString opf = RealScanBook::cachedBook(count.toInt());
            out << count << QStringLiteral(" pages: ") << (opf.isEmpty() ? QStringLiteral("failed") : opf) << '\n';
        }
        return 0;
    }
    if (mode != QLatin1String("turn"))
        return -1;
    const QString opf = RealScanBook::copyBook(kTurnPages, QDir(workFolder()).filePath(QStringLiteral("book")));
    const QString bareCopy = RealScanBook::copyBook(kTurnPages, QDir(workFolder()).filePath(QStringLiteral("bare")));
    if (opf.isEmpty() || bareCopy.isEmpty()) {
        out << "could not make the book\n";
        return 1;
    }
    MainWindow *window = showMainWindow();
    if (!openBook(window, opf)) {
        out << "the book did not open\n";
        return 1;
    }
    // The open shows the window maximised: on the offscreen screen (800 x 600) that is smaller
    // than an author's.
    window->setWindowState(Qt::WindowNoState);
    window->resize(1600, 1000);
    settle(300);
    PanelManagerTree *panels = panelListOf(designViewOf(window));
    out << QStringLiteral("main window %1 x %2 (%3), book of %4 pages, Panel Manager %5; %6\n")
               .arg(window->width())
               .arg(window->height())
               .arg(QGuiApplication::platformName())
               .arg(kTurnPages)
               .arg(panels && panels->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"))
               .arg(loadLine());
    out.flush();
    double turnMs = 0;
    int result = runTurn(window, bareCopy, out, &turnMs);
    out.flush();
    if (result == 0)
        result = runKeys(window, turnMs, out);
    window->bookController()->closeBook(BookController::DiscardChanges);
    out.flush();
    if (result != 0)
        return result;

    const QString manga = RealScanBook::copyBook(kTurnPages, QDir(workFolder()).filePath(QStringLiteral("manga")),
                                                 Vellor::MangaBookType);
    if (manga.isEmpty()) {
        out << "could not make the manga book\n";
        return 1;
    }
    if (!openBook(window, manga)) {
        out << "the manga book did not open\n";
        return 1;
    }
    window->setWindowState(Qt::WindowNoState);
    window->resize(1600, 1000);
    settle(300);
    result = runMangaTurns(window, out);
    window->bookController()->closeBook(BookController::DiscardChanges);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The editor's update check stays on loopback (port 9 refuses at once).
    if (qEnvironmentVariableIsEmpty("PX2_UPDATE_URL"))
        qputenv("PX2_UPDATE_URL", "http://127.0.0.1:9/update.xml");
    // As PX2 starts: a HOME of the run's own holds its settings, log and documents.
    QTemporaryDir work;
    g_work = &work;
    const QString home = work.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    QCoreApplication::setOrganizationName(AppInfo::kOrganizationName);
    QCoreApplication::setApplicationName(AppInfo::kApplicationName);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home + QStringLiteral("/.config"));
    LXApplication app(argc, argv);
    // As PX2 starts: the engine's settings need the application.
    Vellor::Utils::ScriptEngineOptions::apply();
    Vellor::Utils::XmlEntityPolicy::refuseExternalEntities();
    app.setStyleSheet(QString::fromUtf8(QFileUtils::readFile(AppInfo::kStyleSheetResource)));

    QStringList arguments = app.arguments().mid(1);
    const QString mode = arguments.isEmpty() ? QString() : arguments.takeFirst();
    QTextStream out(stdout);
    int result = 0;
    const QStringList modes = mode.isEmpty() ? QStringList{QStringLiteral("turn")} + bookModes() + exportModes()
                                             : QStringList{mode};
    for (const QString &each : modes) {
        int code = runTurnModes(each, arguments, out);
        if (code < 0)
            code = runBookMode(each, arguments, out);
        if (code < 0)
            code = runExportMode(each, arguments, out);
        if (code < 0) {
            out << QStringLiteral("unknown mode %1\n").arg(each);
            code = 2;
        }
        out.flush();
        result = std::max(result, code);
    }
    MainWindow::destroyInstance();
    g_work = nullptr;
    return result;
}
