// The script engine's options reach the engine and no other program: the programs the editor
// starts (previewer, converter, what a link opens) get the environment it was started with.

#include "web/core/ScriptEngineOptions.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

#include <cstdio>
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
