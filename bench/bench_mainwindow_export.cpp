// Times Export and Build & Preview of comic books of real-size scans (RealScanBook: 1600 x 2400
// JPEG scans, six panels a page) in the real main window as an author runs them: the book opened,
// the menu action clicked, Export's file dialog answered with a file outside the book, the
// validation results accepted when they show. Each action is timed against its floor, measured in
// the same run and taking turns with it: the converter alone on the same package with the
// arguments the editor gives it, then a copy of the book it built to an export target. Build &
// Preview copies nothing; its floor is taken the same way as Export's, so both ratios share one
// measure (the converter alone is printed too).
// The stages come from outside the product: its log lines (through an appender of the bench's
// own), the controller's console messages, and the validation dialogs showing and hiding. The time
// the validation results stay up waits for the author, not the editor, and is left out.
// The previewer is a script of the run's own (the Preferences' previewer setting) that notes the
// book it was given and ends, so no previewer outlives the bench.
// Mode of bench_mainwindow: bench_mainwindow export [PAGES ...] [rounds=N] (100 400, 3 rounds)

#include "bench/BookFileTimes.h"
#include "bench/MainWindowBench.h"
#include "bench/RealScanBook.h"

#include "app/runners/VoravazizBuilder.h"
#include "app/shell/BookController.h"
#include "app/shell/MainWindow.h"
#include "app/validation/ValidationResultDialog.h"
#include "book/FixedLayoutBook.h"
#include "platform/Logger.h"
#include "tests/support/ModalAnswerer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QTextStream>

#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using namespace MainWindowBench;

const int kDefaultRounds = 3;
const double kRatioGoal = 2.0;
const double kPageMsGoal = 10.0;
// "The same ratio" at both sizes, with the margin the other benches allow for growth.
const double kGrowthGoal = 1.3;
const int kActionTimeoutMs = 30 * 60 * 1000;
const QString kPreviewerSetting = QStringLiteral("settings/divivarudodavav");
const QString kFloorFileName = QStringLiteral("floor.zeno");

// What the bench's clock saw, in the order it saw it.
enum class Mark {
    SaveStarted,
    ValidationShown,
    PageValidated,
    ValidationEnded,
    ConverterStarted,
    ConverterEnded,
    Exported,
    BuildSucceeded,
    PreviewerOpened,
    ResultsShown,
    ResultsHidden,
};

struct Stamp
{
    Mark mark;
    qint64 ns;
    int findings;
};

// The stamps of one action, written from any thread the product logs on.
class Stamps
{
public:
    explicit Stamps(const QElapsedTimer &clock) : m_clock(clock) {}

    void add(Mark mark, int findings = 0)
    {
        const qint64 ns = m_clock.nsecsElapsed();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stamps.push_back({mark, ns, findings});
    }
    std::vector<Stamp> taken() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_stamps;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stamps.clear();
    }
    qint64 now() const { return m_clock.nsecsElapsed(); }

private:
    const QElapsedTimer &m_clock;
    mutable std::mutex m_mutex;
    std::vector<Stamp> m_stamps;
};

// Stamps the log lines that mark the stages of a build.
class StageSink : public spdlog::sinks::base_sink<std::mutex>
{
public:
    explicit StageSink(Stamps *stamps) : m_stamps(stamps) {}

protected:
    void sink_it_(const spdlog::details::log_msg &msg) override
    {
        const QString message = QString::fromUtf8(msg.payload.data(), int(msg.payload.size()));
        const QString logger = QString::fromUtf8(msg.logger_name.data(), int(msg.logger_name.size()));
        if (logger == QLatin1String("VoravazizBuilder")) {
            if (message.startsWith(QLatin1String("Starting ")))
                m_stamps->add(Mark::ConverterStarted);
            else if (message.startsWith(QLatin1String("Exported the book to ")))
                m_stamps->add(Mark::Exported);
            else if (message == QLatin1String("TZ7 Built Successfully."))
                m_stamps->add(Mark::BuildSucceeded);
        } else if (logger == QLatin1String("BookController")) {
            static const QRegularExpression found(QStringLiteral("^Validation found (\\d+) finding"));
            const QRegularExpressionMatch match = found.match(message);
            if (message == QLatin1String("Saving book..."))
                m_stamps->add(Mark::SaveStarted);
            else if (message == QLatin1String("Validation passed without errors"))
                m_stamps->add(Mark::ValidationEnded, 0);
            else if (match.hasMatch())
                m_stamps->add(Mark::ValidationEnded, match.captured(1).toInt());
        } else if (message.startsWith(QLatin1String("Validating page "))) {
            m_stamps->add(Mark::PageValidated);
        } else if (message == QLatin1String("Opening previewer")) {
            m_stamps->add(Mark::PreviewerOpened);
        }
    }
    void flush_() override {}

private:
    Stamps *m_stamps;
};

class StageAppender : public Vellor::Log::Appender
{
public:
    explicit StageAppender(Stamps *stamps) : Appender(std::make_shared<StageSink>(stamps)) {}
};

// Stamps the validation dialogs showing and hiding, and the console's line naming the book the
// converter built (the converter's end: the build then copies to the target).
class DialogWatch : public QObject
{
public:
    DialogWatch(Stamps *stamps, BookController *controller) : m_stamps(stamps)
    {
        qApp->installEventFilter(this);
        m_console = connect(controller, &BookController::consoleMessage, this, [this](const QString &message) {
            if (message.startsWith(QLatin1String("Output: ")))
                m_stamps->add(Mark::ConverterEnded);
        });
    }
    ~DialogWatch() override
    {
        qApp->removeEventFilter(this);
        disconnect(m_console);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Hide)
            return false;
        // The first busy dialog of a build is the validation's.
        if (type == QEvent::Show && qobject_cast<QProgressDialog *>(watched))
            m_stamps->add(Mark::ValidationShown);
        else if (qobject_cast<ValidationResultDialog *>(watched))
            m_stamps->add(type == QEvent::Show ? Mark::ResultsShown : Mark::ResultsHidden);
        return false;
    }

private:
    Stamps *m_stamps;
    QMetaObject::Connection m_console;
};

// One timed action, in milliseconds.
struct Action
{
    double total = 0;
    double save = 0;
    double imageCheck = 0;
    double validation = 0;
    double converter = 0;
    double copy = 0;
    double resultsShown = 0;
    int findings = 0;
    int pagesValidated = 0;
};

struct Floor
{
    double converter = 0;
    double copy = 0;
    double total() const { return converter + copy; }
};

double msBetween(qint64 fromNs, qint64 toNs)
{
    return (toNs - fromNs) / 1e6;
}

// A built book: a Zeno record file whose source record carries the book's EPUB (a zip).
bool isBuiltBook(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(1 << 16);
    const int source = head.indexOf("SRCS");
    return head.mid(60, 8) == "BOOKZENO" && source > 0 && head.mid(source + 12, 4) == QByteArray("PK\x03\x04", 4);
}

// The converter alone on the package, as the editor runs it, then the copy of what it built to
// target, written whole and synced as the editor's copy is; false (said) when either failed.
bool measureFloor(const QString &opf, const QString &target, Floor *floor)
{
    const QString built = QFileInfo(opf).absoluteDir().filePath(kFloorFileName);
    QFile::remove(built);
    QFile::remove(target);
    QProcess converter;
    converter.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer t;
    t.start();
    converter.start(Vellor::Voravaziz::VoravazizBuilder::converterProgram(),
                    Vellor::Voravaziz::VoravazizBuilder::arguments(opf, kFloorFileName, QStringLiteral("c1"), true));
    const bool ran = converter.waitForFinished(-1) && converter.exitStatus() == QProcess::NormalExit
                     && (converter.exitCode() == 0 || converter.exitCode() == 1);
    converter.readAll();
    floor->converter = t.nsecsElapsed() / 1e6;
    if (!ran || !isBuiltBook(built)) {
        std::fprintf(stderr, "the converter alone did not build the book (exit %d)\n", converter.exitCode());
        return false;
    }
    t.restart();
    QFile source(built);
    QSaveFile copy(target);
    bool copied = source.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly);
    while (copied && !source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        copied = !chunk.isEmpty() && copy.write(chunk) == chunk.size();
    }
    copied = copied && copy.commit();
    floor->copy = t.nsecsElapsed() / 1e6;
    source.close();
    QFile::remove(built);
    QFile::remove(target);
    if (!copied)
        std::fprintf(stderr, "the floor's copy to %s failed\n", qPrintable(target));
    return copied;
}

const Stamp *first(const std::vector<Stamp> &stamps, Mark mark, qint64 afterNs = -1)
{
    for (const Stamp &s : stamps) {
        if (s.mark == mark && s.ns >= afterNs)
            return &s;
    }
    return nullptr;
}

// The stages of one action from its stamps; false (said) when one is missing.
bool stagesOf(const std::vector<Stamp> &stamps, qint64 startNs, qint64 endNs, bool exported, Action *action)
{
    const Stamp *shown = first(stamps, Mark::ValidationShown, startNs);
    const Stamp *page = first(stamps, Mark::PageValidated, startNs);
    const Stamp *validated = first(stamps, Mark::ValidationEnded, startNs);
    const Stamp *started = validated ? first(stamps, Mark::ConverterStarted, validated->ns) : nullptr;
    const Stamp *ended = started ? first(stamps, Mark::ConverterEnded, started->ns) : nullptr;
    const Stamp *copied = ended ? first(stamps, Mark::Exported, ended->ns) : nullptr;
    const Stamp *succeeded = first(stamps, Mark::BuildSucceeded, startNs);
    const char *missing = !first(stamps, Mark::SaveStarted, startNs) ? "the save"
                          : !shown                                   ? "the validation dialog"
                          : !page                                    ? "a page's validation"
                          : !validated                               ? "the validation's end"
                          : !started                                 ? "the converter's start"
                          : !ended                                   ? "the converter's end"
                          : exported && !copied                      ? "the copy to the export target"
                          : !succeeded                               ? "the build's success"
                                                                     : nullptr;
    if (missing) {
        std::fprintf(stderr, "the action showed no sign of %s\n", missing);
        return false;
    }
    const Stamp *resultsShown = first(stamps, Mark::ResultsShown, startNs);
    const Stamp *resultsHidden = resultsShown ? first(stamps, Mark::ResultsHidden, resultsShown->ns) : nullptr;
    if (validated->findings > 0 && !resultsHidden) {
        std::fprintf(stderr, "the validation found %d findings but its results did not show\n", validated->findings);
        return false;
    }
    action->resultsShown = resultsShown && resultsHidden ? msBetween(resultsShown->ns, resultsHidden->ns) : 0;
    action->total = msBetween(startNs, endNs) - action->resultsShown;
    action->save = msBetween(startNs, shown->ns);
    action->imageCheck = msBetween(shown->ns, page->ns);
    action->validation = msBetween(page->ns, validated->ns);
    action->converter = msBetween(started->ns, ended->ns);
    action->copy = copied ? msBetween(ended->ns, copied->ns) : 0;
    action->findings = validated->findings;
    action->pagesValidated = int(std::count_if(stamps.begin(), stamps.end(), [startNs](const Stamp &s) {
        return s.mark == Mark::PageValidated && s.ns >= startNs;
    }));
    return true;
}

class ExportBench
{
public:
    ExportBench(MainWindow *window, Stamps *stamps) : m_window(window), m_stamps(stamps) {}

    // Opens the book as the author does and lets the window settle; false (said) when it did not open.
    bool open(const QString &opf, int pages)
    {
        if (!openBook(m_window, opf) || m_window->book()->pageCount() != pages) {
            std::fprintf(stderr, "the %d-page book did not open\n", pages);
            return false;
        }
        settle(500);
        return true;
    }

    void close()
    {
        m_window->bookController()->closeBook(BookController::DiscardChanges);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Export As TZ7 to target, timed from the file dialog's answer.
    bool exportBook(const QString &target, Action *action)
    {
        QFile::remove(target);
        qint64 startNs = -1;
        PxTest::ModalAnswerer answerer;
        answerer.queue([this, &target, &startNs](QWidget *dialog) {
            auto *chooser = qobject_cast<QFileDialog *>(dialog);
            if (!chooser)
                return false;
            chooser->setDirectory(QFileInfo(target).absolutePath());
            chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(target);
            startNs = m_stamps->now();
            QMetaObject::invokeMethod(chooser, "accept");
            return !chooser->isVisible();
        });
        if (!run(QStringLiteral("actionAsTZ7"), &startNs, true, action))
            return false;
        const QString built = m_window->bookController()->builtBookPath();
        if (!isBuiltBook(target) || QFileInfo(target).size() != QFileInfo(built).size()) {
            std::fprintf(stderr, "the export target %s is not the built book\n", qPrintable(target));
            return false;
        }
        QFile::remove(target);
        return true;
    }

    // Build & Preview, timed from the click; the previewer (the run's script) must get the book.
    bool buildAndPreview(const QString &previewed, Action *action)
    {
        QFile::remove(previewed);
        PxTest::ModalAnswerer answerer;
        qint64 startNs = m_stamps->now();
        if (!run(QStringLiteral("actionBuildAndPreviewTZ7"), &startNs, false, action))
            return false;
        const QString built = m_window->bookController()->builtBookPath();
        const bool opened = spin([&] {
            QFile file(previewed);
            return file.open(QIODevice::ReadOnly) && file.readAll().trimmed() == QFile::encodeName(built);
        }, 30000);
        if (!opened || !first(m_stamps->taken(), Mark::PreviewerOpened, startNs)) {
            std::fprintf(stderr, "the previewer was not started on %s\n", qPrintable(built));
            return false;
        }
        return true;
    }

private:
    bool run(const QString &actionName, qint64 *startNs, bool exported, Action *action)
    {
        auto *menuAction = m_window->findChild<QAction *>(actionName);
        if (!menuAction || !menuAction->isEnabled()) {
            std::fprintf(stderr, "%s is not there or not enabled\n", qPrintable(actionName));
            return false;
        }
        const QString built = m_window->bookController()->builtBookPath();
        QFile::remove(built);
        m_stamps->clear();
        DialogWatch watch(m_stamps, m_window->bookController());
        // The action runs its dialogs in loops of their own and returns when the build has ended.
        menuAction->trigger();
        const qint64 endNs = m_stamps->now();
        const bool ended = spin([this] { return first(m_stamps->taken(), Mark::BuildSucceeded) != nullptr; },
                                kActionTimeoutMs);
        if (!ended || *startNs < 0 || !stagesOf(m_stamps->taken(), *startNs, endNs, exported, action))
            return false;
        if (!isBuiltBook(built)) {
            std::fprintf(stderr, "the built book %s is not a book\n", qPrintable(built));
            return false;
        }
        const int pages = m_window->book()->pageCount();
        if (action->pagesValidated != pages) {
            std::fprintf(stderr, "%d pages of %d validated\n", action->pagesValidated, pages);
            return false;
        }
        return true;
    }

    MainWindow *m_window;
    Stamps *m_stamps;
};

struct Result
{
    Action exported;
    Action previewed;
    double exportFloor = 0;
    double previewFloor = 0;
    double converterAlone = 0;
    double copyAlone = 0;
};

QList<double> column(const QList<Action> &actions, double Action::*member)
{
    QList<double> values;
    for (const Action &a : actions)
        values << a.*member;
    return values;
}

Action medianOf(const QList<Action> &actions)
{
    Action m;
    for (double Action::*member : {&Action::total, &Action::save, &Action::imageCheck, &Action::validation,
                                   &Action::converter, &Action::copy, &Action::resultsShown})
        m.*member = median(column(actions, member));
    QList<double> findings;
    for (const Action &a : actions)
        findings << a.findings;
    m.findings = int(median(findings));
    m.pagesValidated = actions.isEmpty() ? 0 : actions.first().pagesValidated;
    return m;
}

void printRound(int pages, int round, const char *name, const Action &a, const Floor &f)
{
    std::printf("  %d pages, round %d: %s %.2f s (save %.2f, image check %.2f, page validation %.2f, converter "
                "%.2f, copy %.2f, rest %.2f; results up %.0f ms, left out; %d pages validated, %d findings); floor %.2f s "
                "(converter %.2f, copy %.2f)\n",
                pages, round, name, a.total / 1000, a.save / 1000, a.imageCheck / 1000, a.validation / 1000,
                a.converter / 1000, a.copy / 1000,
                (a.total - a.save - a.imageCheck - a.validation - a.converter - a.copy) / 1000, a.resultsShown,
                a.pagesValidated, a.findings,
                f.total() / 1000, f.converter / 1000, f.copy / 1000);
    std::fflush(stdout);
}

// Prints the summary line of an action; whether its goals were met.
bool printAction(const char *name, int pages, const Action &a, double floorMs, bool copies)
{
    const double ratio = a.total / floorMs;
    const double pageMs = a.validation / pages;
    std::printf("%s %d pages: %.2f s, floor (converter alone + copy) %.2f s: ratio %.2f (goal <= %.0f); stages: save "
                "%.2f s, image check %.2f s, page validation %.2f s (%.1f ms a page, goal <= %.0f), converter %.2f s",
                name, pages, a.total / 1000, floorMs / 1000, ratio, kRatioGoal, a.save / 1000, a.imageCheck / 1000,
                a.validation / 1000, pageMs, kPageMsGoal, a.converter / 1000);
    if (copies)
        std::printf(", copy %.2f s", a.copy / 1000);
    std::printf("; findings %d\n", a.findings);
    std::fflush(stdout);
    return ratio <= kRatioGoal && pageMs <= kPageMsGoal;
}

// A previewer that notes the book it was given and ends at once.
QString writePreviewer(const QString &folder, const QString &noted)
{
    const QString path = QDir(folder).filePath(QStringLiteral("previewer.sh"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" > '" + QFile::encodeName(noted) + "'\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

bool runPages(MainWindow *window, Stamps *stamps, int pages, int rounds, const QString &previewed, Result *result)
{
    const QString work = QDir(workFolder()).filePath(QStringLiteral("export-%1").arg(pages));
    QDir().mkpath(work);
    const QString opf = RealScanBook::copyBook(pages, QDir(work).filePath(QStringLiteral("book")));
    if (opf.isEmpty()) {
        std::fprintf(stderr, "could not make the %d-page book\n", pages);
        return false;
    }
    const QString targets = QDir(work).filePath(QStringLiteral("exports"));
    QDir().mkpath(targets);
    ExportBench bench(window, stamps);
    QList<Action> exports;
    QList<Action> previews;
    QList<double> exportFloors;
    QList<double> previewFloors;
    QList<double> converters;
    QList<double> copies;
    for (int round = 1; round <= rounds; ++round) {
        Floor floor;
        if (!measureFloor(opf, QDir(targets).filePath(QStringLiteral("floor.zeno")), &floor))
            return false;
        exportFloors << floor.total();
        converters << floor.converter;
        copies << floor.copy;
        Action action;
        if (!bench.open(opf, pages))
            return false;
        const bool exported = bench.exportBook(QDir(targets).filePath(QStringLiteral("Exported %1.zeno").arg(round)),
                                               &action);
        bench.close();
        if (!exported)
            return false;
        exports << action;
        printRound(pages, round, "export", action, floor);

        if (!measureFloor(opf, QDir(targets).filePath(QStringLiteral("floor.zeno")), &floor))
            return false;
        previewFloors << floor.total();
        converters << floor.converter;
        copies << floor.copy;
        action = Action();
        if (!bench.open(opf, pages))
            return false;
        const bool previewedBook = bench.buildAndPreview(previewed, &action);
        bench.close();
        if (!previewedBook)
            return false;
        previews << action;
        printRound(pages, round, "build & preview", action, floor);
    }
    result->exported = medianOf(exports);
    result->previewed = medianOf(previews);
    result->exportFloor = median(exportFloors);
    result->previewFloor = median(previewFloors);
    result->converterAlone = median(converters);
    result->copyAlone = median(copies);
    return true;
}

} // namespace

int MainWindowBench::runExportMode(const QString &mode, const QStringList &arguments, QTextStream &out)
{
    if (mode != QLatin1String("export"))
        return -1;
    out.flush();
    std::vector<int> sizes;
    int rounds = kDefaultRounds;
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1String("rounds=")))
            rounds = std::max(1, argument.mid(7).toInt());
        else if (argument.toInt() > 0)
            sizes.push_back(argument.toInt());
    }
    if (sizes.empty())
        sizes = {100, 400};
    // The converter stand-in is built beside the other stand-ins, not beside this program.
    qputenv("PATH", QByteArray(PX_STANDINS_DIR) + ':' + qgetenv("PATH"));
    const QString converter = Vellor::Voravaziz::VoravazizBuilder::converterProgram();
    if (!QFileInfo(converter).isExecutable()) {
        std::fprintf(stderr, "the converter %s is not there\n", qPrintable(converter));
        return 1;
    }
    const QString previewed = QDir(workFolder()).filePath(QStringLiteral("previewed.txt"));
    const QString previewer = writePreviewer(workFolder(), previewed);
    if (previewer.isEmpty()) {
        std::fprintf(stderr, "could not write the previewer\n");
        return 1;
    }
    QSettings().setValue(kPreviewerSetting, previewer);
    // Made ahead, outside the window's event loop and the timings.
    for (int pages : sizes) {
        if (RealScanBook::cachedBook(pages).isEmpty()) {
            std::fprintf(stderr, "could not make the %d-page book\n", pages);
            return 1;
        }
    }

    MainWindow *window = showMainWindow();
    Vellor::Log::Logger::setRootLevel(Vellor::Log::Level::Info);
    QElapsedTimer clock;
    clock.start();
    Stamps stamps(clock);
    const auto appender = std::make_shared<StageAppender>(&stamps);
    Vellor::Log::Logger::addAppender(appender);
    std::printf("load %s at start; converter %s; %d round(s), medians; floor = the converter alone on the same "
                "package with the same arguments + a copy of its book to the export target (the same measure for "
                "Export and Build & Preview)\n",
                BookFileTimes::loadAverage().constData(), qPrintable(converter), rounds);
    std::fflush(stdout);
    std::vector<Result> results;
    bool met = true;
    int code = 0;
    for (int pages : sizes) {
        Result result;
        if (!runPages(window, &stamps, pages, rounds, previewed, &result)) {
            code = 1;
            break;
        }
        met = printAction("export", pages, result.exported, result.exportFloor, true) && met;
        met = printAction("build & preview", pages, result.previewed, result.previewFloor, false) && met;
        std::printf("  converter alone %.2f s, copy alone %.2f s\n", result.converterAlone / 1000,
                    result.copyAlone / 1000);
        results.push_back(result);
    }
    Vellor::Log::Logger::removeAppender(appender);
    if (code == 0 && results.size() > 1) {
        const Result &small = results.front();
        const Result &large = results.back();
        const double exportGrowth = (large.exported.total / large.exportFloor) / (small.exported.total / small.exportFloor);
        const double previewGrowth =
            (large.previewed.total / large.previewFloor) / (small.previewed.total / small.previewFloor);
        std::printf("ratio at %d / at %d pages: export %.2fx, build & preview %.2fx (goal: the same, <= %.1fx)\n",
                    sizes.back(), sizes.front(), exportGrowth, previewGrowth, kGrowthGoal);
        met = met && exportGrowth <= kGrowthGoal && previewGrowth <= kGrowthGoal;
    }
    std::printf("load %s at end\n", BookFileTimes::loadAverage().constData());
    std::fflush(stdout);
    if (code != 0)
        return code;
    return met ? 0 : 2;
}

QStringList MainWindowBench::exportModes()
{
    return {QStringLiteral("export")};
}
