// The editor's main window as a new author has it (default layout and docks) on books of
// real-size scans (RealScanBook), each action against a baseline measured in the same run:
//   turn: a page turned with Down in the page list until the new page is complete (its picture
//         painted, its panels listed, the Panel Manager's thumbnails drawn), against a bare web
//         view showing the same page of a second copy of the book, the two taking turns; and
//         whether the list's highlight moved before any page work, and whether the view ever
//         showed a frame without a page between two pages;
//   and ten Down keys 100 ms apart until the last page is complete, against one turn, and
//         how many of the pages passed were loaded whole.
// The book-wide modes (open, tiff, delete) are in bench_mainwindow_books.cpp when present.
// Usage: bench_mainwindow [turn|open|tiff|delete] [arguments of the mode]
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

#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "book/QFileUtils.h"
#include "platform/Logger.h"
#include "web/core/ScriptEngineOptions.h"
#include "web/core/XmlEntityPolicy.h"
#include "web/PluginWidget.h"
#include "web/designviews/ComicDesignView.h"
#include "web/designviews/DesignView.h"
#include "web/docks/PanelManagerDock.h"
#include "web/docks/PanelManagerTree.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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

bool openBook(MainWindow *window, const QString &opf, int timeoutMs)
{
    window->bookController()->openBookAction(opf);
    return spin([window] {
        DesignView *view = designViewOf(window);
        return window->book() && view && view->currentPage() && view->isReady();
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

namespace {

using namespace MainWindowBench;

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
    return -1;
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
    Vellor::Utils::ScriptEngineOptions::apply();
    QCoreApplication::setOrganizationName(AppInfo::kOrganizationName);
    QCoreApplication::setApplicationName(AppInfo::kApplicationName);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home + QStringLiteral("/.config"));
    LXApplication app(argc, argv);
    Vellor::Utils::XmlEntityPolicy::refuseExternalEntities();
    app.setStyleSheet(QString::fromUtf8(QFileUtils::readFile(AppInfo::kStyleSheetResource)));

    QStringList arguments = app.arguments().mid(1);
    const QString mode = arguments.isEmpty() ? QString() : arguments.takeFirst();
    QTextStream out(stdout);
    int result = 0;
    const QStringList modes = mode.isEmpty() ? bookModes() : QStringList{mode};
    for (const QString &each : modes) {
        int code = runTurnModes(each, arguments, out);
        if (code < 0)
            code = runBookMode(each, arguments, out);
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
