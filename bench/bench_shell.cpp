// Times the editor's start-up to the welcome screen and the open of a 500-page book to
// bookLoaded, each against a baseline measured in the same run:
//   start-up: a process that shows one bare window, against one that starts the editor's
//             main window the way PX2 does (both child processes of this one);
//   open:     reading every file of the book, against the book controller's background open.
// Usage: bench_shell [pages]

#include "app/shell/AppInfo.h"
#include "app/shell/BookController.h"
#include "app/shell/LXApplication.h"
#include "app/shell/MainWindow.h"

#include "book/ComicBook.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "book/QFileUtils.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

// Odd, so the median is one measured run: the third of five.
constexpr int kStartRuns = 5;

// Child mode. The parent sees only the exit code: 0 once the window is exposed, 1 when the wait
// runs out.
int showBareWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.showMaximized();
    return QTest::qWaitForWindowExposed(&window) ? 0 : 1;
}

// Child mode for the editor. The names and the settings format are set before the application and
// the main window exist, so that settings opened by either already use them.
int showEditor(int argc, char **argv)
{
    QCoreApplication::setOrganizationName(AppInfo::kOrganizationName);
    QCoreApplication::setApplicationName(AppInfo::kApplicationName);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    LXApplication app(argc, argv);
    app.setStyleSheet(QString::fromUtf8(QFileUtils::readFile(AppInfo::kStyleSheetResource)));
    MainWindow *window = MainWindow::instance();
    window->showMaximized();
    const int result = QTest::qWaitForWindowExposed(window) ? 0 : 1;
    // The window has to go while the application object still lives, as widgets can't outlive it;
    // leaving this to the end of the process would reverse that order.
    MainWindow::destroyInstance();
    return result;
}

// Median wall time of a child process in that mode.
double medianStartMs(const QString &program, const QString &mode, const QString &home)
{
    std::vector<double> times;
    for (int i = 0; i < kStartRuns; ++i) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Both children get the benchmark's own home, so the user's settings neither affect the
        // times nor get changed.
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", home + "/config");
        child.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        child.start(program, {mode});
        // The time runs from the start of the process to its exit, so it includes the shutdown as
        // well as showing the window. A child that takes over a minute or reports failure makes
        // the whole result -1, which main tests for.
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            std::fprintf(stderr, "%s did not show its window\n", qPrintable(mode));
            return -1;
        }
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Baseline for the open: walks the folder with its subfolders and reads each file whole, with no
// parsing. Listing the folder is part of the time.
double readEveryFile(const QString &folder)
{
    QElapsedTimer t;
    t.start();
    qint64 bytes = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            bytes += f.readAll().size();
    }
    return t.nsecsElapsed() / 1e6;
}

// Builds the book on disk from one scan with two framed panels, used for each page. Only the path
// of the package file is returned; the book object is gone by then, so the controller has to load
// everything from the files.
QString makeBook(const QString &dir, int pageCount)
{
    const QString scan = dir + "/scan.png";
    QImage image(600, 900, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 6));
    p.drawRect(20, 20, 560, 420);
    p.drawRect(20, 460, 560, 420);
    // The painter has to let go of the image before it is saved.
    p.end();
    image.save(scan, "PNG");
    Vellor::ComicBook book(QStringLiteral("Bench"), dir + "/book");
    for (int i = 0; i < pageCount; ++i)
        book.insertPage(0, i)->scaleImage(scan, QString(), QRect());
    // Scaling goes on after scaleImage() returns, so each page is polled until it is done;
    // otherwise the book could be finished, and later timed, with page images still being
    // produced.
    for (int i = 0; i < pageCount; ++i) {
        while (book.page(i)->isScaling())
            QThread::msleep(1);
    }
    book.generateNCX(true);
    book.generateOPF();
    return book.opfPath();
}

} // namespace

int main(int argc, char **argv)
{
    // Set before any application object is created, since Qt picks its platform then. The children
    // inherit it through the environment, so both modes run on the same platform; a value set by
    // the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The editor's update check stays on loopback (port 9 refuses at once).
    if (qEnvironmentVariableIsEmpty("PX2_UPDATE_URL"))
        qputenv("PX2_UPDATE_URL", "http://127.0.0.1:9/update.xml");
    // The program starts itself again for the start-up times, and these two modes must branch off
    // before the parent's setup, or a child would go on to run the benchmark itself.
    if (argc == 2 && QByteArray(argv[1]) == "--bare-window")
        return showBareWindow(argc, argv);
    if (argc == 2 && QByteArray(argv[1]) == "--editor")
        return showEditor(argc, argv);

    QTemporaryDir dir;
    const QString home = dir.filePath("home");
    QDir().mkpath(home);
    // The parent opens a book in this process too, so its home and settings path are moved into
    // the temporary folder before the application object is made.
    qputenv("HOME", QFile::encodeName(home));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home + "/config");
    QCoreApplication::setOrganizationName(AppInfo::kOrganizationName);
    QCoreApplication::setApplicationName(AppInfo::kApplicationName);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    LXApplication app(argc, argv);
    const int pageCount = argc > 1 ? std::max(1, atoi(argv[1])) : 500;

    const QString self = QCoreApplication::applicationFilePath();
    const double bareMs = medianStartMs(self, "--bare-window", home);
    const double editorMs = medianStartMs(self, "--editor", home);
    if (bareMs < 0 || editorMs < 0)
        return 1;
    std::printf("start-up (median of %d processes)\n", kStartRuns);
    std::printf("  bare window     %8.1f ms\n", bareMs);
    std::printf("  welcome screen  %8.1f ms  ratio %.2f\n", editorMs, editorMs / bareMs);

    const QString opf = makeBook(dir.path(), pageCount);
    const QString folder = QFileInfo(opf).absolutePath();
    // Warm the file cache for both sides alike.
    readEveryFile(folder);
    // Only this second pass counts; the first has brought the files into memory.
    const double readMs = readEveryFile(folder);

    BookController controller;
    QElapsedTimer t;
    bool loaded = false;
    // Connected before the open so that the signal can't be missed. The lambda runs directly in
    // the emitting call, and main runs no event loop of its own, so the flag must be set by the
    // time openBookAction() returns.
    QObject::connect(&controller, &BookController::bookLoaded, [&] { loaded = true; });
    t.start();
    controller.openBookAction(opf);
    const double openMs = t.nsecsElapsed() / 1e6;
    // Checking the page count as well keeps a partly loaded book from passing as a fast open.
    if (!loaded || !controller.book() || controller.book()->pageCount() != pageCount) {
        std::fprintf(stderr, "the book did not open with %d pages\n", pageCount);
        return 1;
    }
    std::printf("open of a %d-page book (file cache warm)\n", pageCount);
    std::printf("  read every file %8.1f ms\n", readMs);
    std::printf("  to bookLoaded   %8.1f ms  ratio %.1f\n", openMs, openMs / readMs);
    controller.closeBook(BookController::DiscardChanges);
    return 0;
}
