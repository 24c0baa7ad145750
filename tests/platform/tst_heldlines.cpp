/*
 * Checks what a RollingFileAppender leaves on disk when lines are logged inside a LinesTogether
 * scope: the file sizes after it, the lines that survive a kill amid it, and the files after
 * writeHeldLinesAtCrash(). The tests add appenders to the Logger, log through a named logger and
 * read the files back from a temporary folder. The Logger's appenders outlive a test method, so
 * they are taken off before a check that could return early.
 */
#include "platform/Logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using namespace Vellor::Log;

namespace {

QByteArray bytesOf(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A line counts once however often it holds the marker, as contains() adds 0 or 1.
int linesIn(const QByteArray &bytes, const QByteArray &marker)
{
    int count = 0;
    for (const QByteArray &line : bytes.split('\n'))
        count += line.contains(marker);
    return count;
}

} // namespace

class TestHeldLines : public QObject
{
    Q_OBJECT
private slots:
    // A fresh file takes the lines of a scope within its size too.
    void aFreshFileStaysWithinItsSize()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/book.log";
        const qint64 maxSize = 2048;
        auto appender = std::make_shared<RollingFileAppender>(path, maxSize, 3, dir.path());
        Logger::addAppender(appender);
        const QString filler(60, QLatin1Char('y'));
        {
            const LinesTogether together;
            // The messages alone come to 2710 bytes, more than maxSize, so the lines cannot fit in
            // one file.
            for (int i = 0; i < 40; ++i)
                Logger::logger("FixedLayoutBook")->info(QStringLiteral("line %1 %2").arg(i).arg(filler));
        }
        Logger::removeAppender(appender);
        for (const QString &name : {path, path + ".1", path + ".2", path + ".3"})
            QVERIFY2(QFileInfo(name).size() <= maxSize,
                     qPrintable(QStringLiteral("%1: %2 bytes").arg(name).arg(QFileInfo(name).size())));
    }

    // A kill amid a scope keeps every line logged before the scope, and takes no more than the
    // hold's bound of the lines logged within it.
    void aKillTakesNoMoreThanTheHold()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/PX2.log";
        const int before = 50;
        const int lines = 500;
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(ready[0]);
            auto appender = std::make_shared<RollingFileAppender>(path, 1 << 20, 1, dir.path());
            Logger::addAppender(appender);
            for (int i = 0; i < before; ++i)
                Logger::logger("FixedLayoutBook")->info(QStringLiteral("before the scope %1").arg(i));
            // The child never leaves this scope: it pauses below until the kill, so the scope's
            // end never runs.
            const LinesTogether together;
            for (int i = 0; i < lines; ++i)
                Logger::logger("FixedLayoutBook")->info(QStringLiteral("opening page %1 of the book").arg(i));
            const char done = 1;
            (void)::write(ready[1], &done, 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char done = 0;
        // Blocks until the child has logged its last line. As the parent has closed its own write
        // end, a child that died early gives 0 here instead of a hang.
        QCOMPARE(::read(ready[0], &done, 1), ssize_t(1));
        ::close(ready[0]);
        ::kill(child, SIGKILL);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        const QByteArray written = bytesOf(path);
        QCOMPARE(linesIn(written, "before the scope "), before);
        const int kept = linesIn(written, "opening page ");
        // Index 50 is the first line of the scope and its shortest, so dividing by its size gives
        // the largest count of held lines.
        const QByteArray oneLine = written.split('\n').value(before);
        // The + 1 in the divisor is the newline. With a line of 79 bytes, 4096 / 80 + 1 = 52 lines
        // may be lost, so at least 448 of the 500 must be there.
        const int heldAtMost = int((4 << 10) / (oneLine.size() + 1)) + 1;
        QVERIFY2(kept >= lines - heldAtMost,
                 qPrintable(QStringLiteral("%1 of %2 lines lost to the kill").arg(lines - kept).arg(lines)));
    }

    // At a crash, every file's held lines are written, however many logs are open.
    void aCrashWritesTheHeldLinesOfEveryLog()
    {
        QTemporaryDir dir;
        std::vector<std::shared_ptr<RollingFileAppender>> appenders;
        for (int i = 0; i < 10; ++i) {
            appenders.push_back(std::make_shared<RollingFileAppender>(dir.path() + QStringLiteral("/book%1.log").arg(i),
                                                                      1 << 20, 1, dir.path()));
            Logger::addAppender(appenders.back());
        }
        {
            const LinesTogether together;
            Logger::logger("FixedLayoutBook")->info(QStringLiteral("the line before the crash"));
            // The scope is still open here, so what the files hold below cannot come from its end.
            writeHeldLinesAtCrash();
            QStringList without;
            for (int i = 0; i < 10; ++i) {
                if (!bytesOf(dir.path() + QStringLiteral("/book%1.log").arg(i)).contains("the line before the crash"))
                    without << QStringLiteral("book%1.log").arg(i);
            }
            // A failed QVERIFY2 returns from the method, so the misses are gathered first and the
            // appenders taken off before the verdict.
            for (const auto &appender : appenders)
                Logger::removeAppender(appender);
            QVERIFY2(without.isEmpty(), qPrintable(without.join(QLatin1Char(' '))));
        }
    }
};

QTEST_GUILESS_MAIN(TestHeldLines)
#include "tst_heldlines.moc"
