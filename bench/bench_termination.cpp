// Times how long the real PX2 takes to end after SIGTERM: idle (the baseline, measured in the
// same run), and while its open unpacks an EPUB of many entries, which the signal stops, early
// and later in the unpacking: what was unpacked is removed before the editor ends, one file at
// a time. Each end is split by the editor's log: signal to "Ending on signal" (the event loop
// hears it), to "Application terminated" (the open given up, the window, the book and the
// workers gone), to the process's exit.
// Usage: bench_termination [runs]

#include "tests/support/EpubFixture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>

namespace {

const QString kProgram = QStringLiteral(PX_BINARY_DIR "/bin/PX2");
const int kDefaultRuns = 5;
const int kStartTimeoutMs = 60000;
const int kEndTimeoutMs = 120000;
const int kEntries = 100000;

struct End
{
    qint64 heardMs = -1;
    qint64 cleanedMs = -1;
    qint64 exitedMs = -1;
};

// When the editor's log says message (its own clock, ms since the epoch); -1 when it does not.
qint64 loggedAt(const QString &log, const QString &message)
{
    for (const QString &line : log.split(QLatin1Char('\n'))) {
        if (line.contains(message))
            return QDateTime::fromString(line.left(23), QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toMSecsSinceEpoch();
    }
    return -1;
}

double median(QList<qint64> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Starts PX2 in a home of its own with book (none: the welcome screen), waits until ready()
// holds, sends SIGTERM and times the end. False when it did not start or end.
bool timeOneEnd(const QString &book, const std::function<bool(const QString &home)> &ready, End *end)
{
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    // Takes the update request and never answers it, so the check is still waiting at the end.
    QTcpServer silent;
    QList<QTcpSocket *> held;
    if (!silent.listen(QHostAddress::LocalHost))
        return false;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *socket = silent.nextPendingConnection())
            held << socket;
    });
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("TMPDIR"), dir.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PX2_UPDATE_URL"),
               QStringLiteral("http://127.0.0.1:%1/update.xml").arg(silent.serverPort()));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(kProgram, book.isEmpty() ? QStringList() : QStringList{book});
    const QString logPath = QDir(home).filePath(QStringLiteral(".vellor/PX2.log"));
    auto log = [&logPath] {
        QFile file(logPath);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const bool started = process.waitForStarted()
                         && QTest::qWaitFor([&] { return ready(home) || process.state() != QProcess::Running; },
                                            kStartTimeoutMs)
                         && process.state() == QProcess::Running;
    if (!started) {
        process.kill();
        process.waitForFinished();
        qDeleteAll(held);
        return false;
    }
    const qint64 sentAt = QDateTime::currentMSecsSinceEpoch();
    QElapsedTimer sinceSignal;
    sinceSignal.start();
    ::kill(pid_t(process.processId()), SIGTERM);
    const bool ended = process.waitForFinished(kEndTimeoutMs);
    end->exitedMs = sinceSignal.elapsed();
    qDeleteAll(held);
    if (!ended) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    const QString text = log();
    const qint64 heard = loggedAt(text, QStringLiteral("Ending on signal"));
    const qint64 cleaned = loggedAt(text, QStringLiteral("Application terminated"));
    end->heardMs = heard < 0 ? -1 : heard - sentAt;
    end->cleanedMs = cleaned < 0 ? -1 : cleaned - sentAt;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void print(const char *what, const QList<End> &ends, double baseline)
{
    QList<qint64> heard;
    QList<qint64> cleaned;
    QList<qint64> exited;
    for (const End &end : ends) {
        heard << end.heardMs;
        cleaned << end.cleanedMs;
        exited << end.exitedMs;
    }
    const double total = median(exited);
    std::printf("%-35s median %6.0f ms to exit (heard %5.0f, cleaned up %5.0f)", what, total, median(heard),
                median(cleaned));
    if (baseline >= 0)
        std::printf("; %+6.0f ms over the idle editor", total - baseline);
    std::printf("  [runs:");
    for (qint64 ms : exited)
        std::printf(" %lld", ms);
    std::printf("]\n");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : kDefaultRuns;
    if (!QFileInfo::exists(kProgram)) {
        std::fprintf(stderr, "no %s\n", qPrintable(kProgram));
        return 1;
    }
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    if (loadavg.open(QIODevice::ReadOnly))
        std::printf("load average: %s", loadavg.readAll().constData());

    QTemporaryDir books;
    const QString epub = books.filePath(QStringLiteral("Many.epub"));
    if (!writeEpubWithManyEntries(epub, "OEBPS/content.opf", {{"OEBPS/content.opf", "<package/>"}}, kEntries)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(epub));
        return 1;
    }
    // The signal comes once the first folder of entries is there, or the twenty-first (20,000
    // entries in).
    const QString early = books.filePath(QStringLiteral("px2-Many/OEBPS/many/000"));
    const QString later = books.filePath(QStringLiteral("px2-Many/OEBPS/many/020"));
    const auto logSays = [](const QString &home) {
        QFile file(QDir(home).filePath(QStringLiteral(".vellor/PX2.log")));
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("Checking for updates...");
    };

    QList<End> idle;
    QList<End> unpackingEarly;
    QList<End> unpackingLater;
    for (int run = 0; run < runs; ++run) {
        // Taken in turns, so that a change of the machine's load touches each alike.
        End end;
        if (!timeOneEnd(QString(), logSays, &end)) {
            std::fprintf(stderr, "the idle editor did not start or end cleanly\n");
            return 1;
        }
        idle << end;
        for (const QString &folder : {early, later}) {
            end = End();
            if (!timeOneEnd(epub, [&folder](const QString &) { return QFileInfo::exists(folder); }, &end)) {
                std::fprintf(stderr, "the editor opening %s did not start or end cleanly\n", qPrintable(epub));
                return 1;
            }
            (folder == early ? unpackingEarly : unpackingLater) << end;
        }
    }
    QList<qint64> baseline;
    for (const End &end : idle)
        baseline << end.exitedMs;
    print("SIGTERM, idle editor (baseline):", idle, -1);
    print("SIGTERM, as the unpacking begins:", unpackingEarly, median(baseline));
    print("SIGTERM, 20,000 entries unpacked:", unpackingLater, median(baseline));
    return 0;
}
