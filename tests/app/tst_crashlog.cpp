// A process that crashes while its lines are held together still leaves them in its log, before
// the crash report it writes.

#include "app/shell/CrashHandler.h"

#include "platform/Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

// The test program starts itself a second time with this variable set to a temporary folder. That
// child logs into the folder and dies of a signal, and the parent then looks there for the log
// lines and the crash report.
const char kChildFolder[] = "PX_CRASHLOG_CHILD_FOLDER";
const int kLines = 5;

// The child: logs a page's worth of lines held together, then dies of a fault within the scope.
int crashWithLinesHeld(const QString &folder)
{
    using namespace Vellor::Log;
    auto appender = std::make_shared<RollingFileAppender>(folder + QStringLiteral("/book.log"), 1 << 20, 1, folder);
    Logger::addAppender(appender);
    CrashHandler handler(folder);
    // Needs a name: an unnamed temporary would be destroyed at the end of this statement, before
    // any line is logged.
    const LinesTogether together;
    for (int i = 0; i < kLines; ++i)
        Logger::logger(QStringLiteral("FixedLayoutBook.Page"))->info(QStringLiteral("held line %1").arg(i));
    // Raised while together is still in scope, so its destructor has not run and cannot be what
    // writes the lines.
    std::raise(SIGSEGV);
    return 0;
}

QByteArray bytesOf(const QString &name)
{
    // A file that can't be opened reads as empty, so a missing log fails at the first line looked
    // for.
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCrashLog : public QObject
{
    Q_OBJECT

private slots:
    void theLinesHeldAtACrashAreWritten()
    {
        QTemporaryDir dir;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChildFolder), dir.path());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForFinished(120000));
        // A child that got past the signal and returned 0 would count as NormalExit and fail here.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const QByteArray log = bytesOf(dir.filePath(QStringLiteral("book.log")));
        for (int i = 0; i < kLines; ++i)
            QVERIFY2(log.contains(QStringLiteral("INFO FixedLayoutBook.Page - held line %1\n").arg(i).toUtf8()),
                     log.constData());
        QCOMPARE(QDir(dir.path()).entryList({CrashHandler::reportPrefix() + QStringLiteral("*.txt")}, QDir::Files).size(),
                 1);
    }
};

int main(int argc, char **argv)
{
    // Checked before the tests run; otherwise the child would run them too and start a child of
    // its own, without end.
    if (qEnvironmentVariableIsSet(kChildFolder)) {
        QCoreApplication app(argc, argv);
        return crashWithLinesHeld(qEnvironmentVariable(kChildFolder));
    }
    QCoreApplication app(argc, argv);
    TestCrashLog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashlog.moc"
