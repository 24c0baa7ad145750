// The web and script engines' options reach the engines and no other program: the programs
// the editor starts (previewer, converter, what a link opens) get the environment it was
// started with.

#include "web/core/ScriptEngineOptions.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

#include <cstdio>
#include <malloc.h>
#include <unistd.h>

using Vellor::Utils::ScriptEngineOptions;

namespace {

// The environment of a child as it printed it with env -0, one NAME=value a line.
QStringList environmentOf(const QByteArray &printed)
{
    QStringList entries;
    for (const QByteArray &entry : printed.split('\0')) {
        if (!entry.isEmpty())
            entries << QString::fromLocal8Bit(entry);
    }
    entries.sort();
    return entries;
}

QStringList sorted(QStringList entries)
{
    entries.sort();
    return entries;
}

} // namespace

class TestScriptEngineOptions : public QObject
{
    Q_OBJECT

private slots:
    // One test: the engine reads its options once in a process.
    void theEngineRunsWithTheOptionsAndChildrenGetTheEnvironmentAsStarted();
};

void TestScriptEngineOptions::theEngineRunsWithTheOptionsAndChildrenGetTheEnvironmentAsStarted()
{
    // Started as the editor is outside the tests: none of the options set, but one the user
    // chose for this run; the engine lists the options it runs with on its error output.
    const auto options = ScriptEngineOptions::values();
    for (const auto &option : options)
        qunsetenv(option.first.constData());
    qputenv("JSC_collectionTimerMaxPercentCPU", "0.5");
    qputenv("JSC_dumpOptions", "1");
    const QStringList started = sorted(QProcessEnvironment::systemEnvironment().toStringList());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString dumpPath = dir.filePath("engine-options.txt");
    std::fflush(stderr);
    const int savedError = ::dup(STDERR_FILENO);
    QVERIFY(savedError >= 0);
    FILE *dump = std::fopen(QFile::encodeName(dumpPath).constData(), "w");
    QVERIFY(dump);
    ::dup2(::fileno(dump), STDERR_FILENO);
    ScriptEngineOptions::apply();
    std::fflush(stderr);
    ::dup2(savedError, STDERR_FILENO);
    ::close(savedError);
    std::fclose(dump);
    QFile dumped(dumpPath);
    QVERIFY(dumped.open(QIODevice::ReadOnly));
    const QByteArray engine = dumped.readAll();

    // The engine took the editor's options, and the user's own value in place of one.
    QVERIFY2(engine.contains("useJIT=false"), engine.constData());
    QVERIFY2(engine.contains("percentCPUPerMBForFullTimer=0.1 "), engine.constData());
    QVERIFY2(engine.contains("collectionTimerMaxPercentCPU=0.5 "), engine.constData());
    // Pages run on that engine.
    QWebPage page;
    QCOMPARE(page.mainFrame()->evaluateJavaScript("6 * 7").toInt(), 42);

    // The engine keeps a shown picture in the system's allocator: both the decoded picture and
    // the engine's copy that it draws from (its own allocator would hold the copy, and give it
    // back to the system soon after).
    const QSize pictureSize(2000, 2000);
    QImage picture(pictureSize, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(dir.filePath("picture.jpg")));
    page.setViewportSize(QSize(100, 100));
    QSignalSpy loaded(&page, &QWebPage::loadFinished);
    page.mainFrame()->setHtml("<html><body style='margin:0'><img src='picture.jpg' width='50' height='50'/></body></html>",
                              QUrl::fromLocalFile(dir.filePath("index.html")));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 60000);
    const auto systemHeap = [] {
        const struct mallinfo2 heap = mallinfo2();
        return qint64(heap.uordblks + heap.hblkhd);
    };
    const qint64 before = systemHeap();
    QImage drawn(page.viewportSize(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&drawn);
        page.mainFrame()->render(&painter);
    }
    const qint64 pictureBytes = qint64(pictureSize.width()) * pictureSize.height() * 4;
    QVERIFY2(systemHeap() - before >= pictureBytes * 3 / 2,
             qPrintable(QStringLiteral("the system heap grew by %1 bytes for a picture of %2")
                            .arg(systemHeap() - before)
                            .arg(pictureBytes)));

    // This process's environment is as it started, so is every child's.
    QCOMPARE(sorted(QProcessEnvironment::systemEnvironment().toStringList()), started);
    QProcess child;
    child.start("env", {"-0"});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList childEnvironment = environmentOf(child.readAllStandardOutput());
    QCOMPARE(childEnvironment, started);
    for (const auto &option : options) {
        const QString name = QString::fromLatin1(option.first) + QLatin1Char('=');
        const bool usersOwn = option.first == "JSC_collectionTimerMaxPercentCPU";
        QCOMPARE(childEnvironment.filter(QRegularExpression('^' + QRegularExpression::escape(name))).size(),
                 usersOwn ? 1 : 0);
    }
    QVERIFY(childEnvironment.contains("JSC_collectionTimerMaxPercentCPU=0.5"));

    // A detached child, as the desktop's opener of a link is started.
    const QString printed = dir.filePath("detached.env");
    QProcess detached;
    detached.setProgram("env");
    detached.setArguments({"-0"});
    detached.setStandardOutputFile(printed);
    QVERIFY(detached.startDetached());
    const auto printedEnvironment = [&printed] {
        QFile file(printed);
        return file.open(QIODevice::ReadOnly) ? environmentOf(file.readAll()) : QStringList();
    };
    QTRY_COMPARE_WITH_TIMEOUT(printedEnvironment(), started, 60000);
}

QTEST_MAIN(TestScriptEngineOptions)
#include "tst_scriptengineoptions.moc"
