/*
 * Tests the Logger from the call to the stored line: level filtering and line format through a
 * CaptureAppender in memory, then rolling, refused roll-overs, shared logs and held lines through
 * a RollingFileAppender on real files. A test adds its appender, logs through a named logger and
 * reads back the records or the files. Root level, appenders and the hook on checked file names
 * are shared by the whole process, so tests put them back. The file tests use small sizes to force
 * roll-overs and sizes of 1 MiB to rule them out.
 */
#include "tests/support/CaptureAppender.h"

#include "platform/FileWrite.h"
#include "platform/Logger.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrent>
#include <QtTest>

#include <thread>

using namespace Vellor::Log;

PX_LOGGER("FixedLayoutBook.TestLogger")

namespace {

// A missing file gives no bytes, so the tests can join all possible backup names without asking
// which exist.
QByteArray bytesOf(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// QtTest runs the private slots as tests; a slot ending in _data only fills the table for its
// namesake, which then runs once per row.
class TestLogger : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after each test, a failed one included, so the Info level set in
    // rootLevelFilters does not hide debug lines from later tests.
    void cleanup() { Logger::setRootLevel(Level::Debug); }

    void theFileLoggerIsTheNamedLogger()
    {
        QCOMPARE(logger(), Logger::logger("FixedLayoutBook.TestLogger"));
        auto capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
        logger()->warn("from the file's logger");
        Logger::removeAppender(capture);
        QVERIFY(capture->contains("FixedLayoutBook.TestLogger", Level::Warn, "from the file's logger"));
    }

    // The four calls go out in rising order of level, so record i must carry names[i]. The error
    // logged after removal would make a fifth record.
    void ttccLineAndLevels()
    {
        auto capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
        Logger *log = Logger::logger("FixedLayoutBook.OPFDocument");
        QCOMPARE(log, Logger::logger("FixedLayoutBook.OPFDocument"));
        log->debug("d");
        log->info("i");
        log->warn("w");
        log->error("e");
        Logger::removeAppender(capture);
        log->error("after removal");

        const auto records = capture->records();
        QCOMPARE(records.size(), 4);
        const QStringList names{"DEBUG", "INFO", "WARN", "ERROR"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(levelName(records[i].level), names[i]);
            // The shape is date and time with milliseconds, a number in brackets, level, logger
            // name, then the message, here a single letter out of d, i, w and e.
            QRegularExpression ttcc(
                "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\[\\d+\\] " + names[i] +
                " FixedLayoutBook\\.OPFDocument - [diwe]$");
            QVERIFY2(ttcc.match(records[i].line).hasMatch(), qPrintable(records[i].line));
        }
        QVERIFY(capture->contains("FixedLayoutBook.OPFDocument", Level::Warn, "w"));
        QVERIFY(!capture->containsText("after removal"));
    }

    void rootLevelFilters()
    {
        auto capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
        Logger::setRootLevel(Level::Info);
        Logger::logger("LXSettings")->debug("hidden");
        Logger::logger("LXSettings")->info("shown");
        Logger::removeAppender(capture);
        QVERIFY(!capture->containsText("hidden"));
        QVERIFY(capture->contains("LXSettings", Level::Info, "shown"));
    }

    // Eight workers log 40 lines each. A message is 60 characters but 120 bytes in UTF-8, so the
    // 320 messages come to 38400 bytes and the log rolls over many times; the limit has to be
    // counted in bytes, not characters.
    void rollingFileRollsAndKeepsBackups()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/misc/lx_book.log"; // folder does not exist yet
        auto appender = std::make_shared<RollingFileAppender>(path, 2048, 1);
        Logger::addAppender(appender);
        // Several threads write at once; the appender serialises them.
        QVector<int> workers(8);
        QtConcurrent::blockingMap(workers, [](int) {
            for (int i = 0; i < 40; ++i)
                Logger::logger("FixedLayoutBook")->info(QString(60, QChar(0x00e9)));
        });
        // blockingMap returns once all workers are done, so no line is still being logged when the
        // appender goes.
        Logger::removeAppender(appender);
        appender.reset();
        QVERIFY(QFile::exists(path));
        QVERIFY(QFile::exists(path + ".1"));
        QVERIFY(!QFile::exists(path + ".2")); // one backup only
        QVERIFY(QFileInfo(path).size() <= 2048);
        QFile f(path + ".1");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        QVERIFY(text.contains(QString(60, QChar(0x00e9))));
        // A roll-over must fall between lines: a backup ending without a newline would mean one
        // was cut.
        QVERIFY(text.endsWith('\n'));
    }

    void aRefusedRollOverKeepsTheLogWithinItsSize_data()
    {
        QTest::addColumn<int>("backups");
        QTest::addColumn<int>("blocked");
        // Neither removed nor moved: a name the log may not take over.
        QTest::newRow("a folder where the backup goes") << 1 << 1;
        QTest::newRow("a folder where the last of five backups goes") << 5 << 5;
    }

    void aRefusedRollOverKeepsTheLogWithinItsSize()
    {
        QFETCH(int, backups);
        QFETCH(int, blocked);
        const qint64 maxSize = 2048;
        QTemporaryDir dir;
        const QString path = dir.path() + "/misc/lx_book.log";
        const QString backup = path + QLatin1Char('.') + QString::number(blocked);
        // The inner folder keeps the blocked name from being an empty directory, and shows later
        // that the roll-over did not delete what it found there.
        QVERIFY(QDir().mkpath(backup + "/kept"));
        auto appender = std::make_shared<RollingFileAppender>(path, maxSize, backups, dir.path());
        Logger::addAppender(appender);
        // Every try of the roll-over checks the blocked name once.
        int tries = 0;
        // The hook refers to locals of this method, so it is cleared right after the loop, before
        // any check can return and leave it pointing at them.
        Vellor::Files::setCheckedHook([&](const QString &checked) {
            if (checked == backup)
                ++tries;
        });
        const QString filler(80, QLatin1Char('x'));
        const int lines = 200;
        qint64 largest = 0;
        for (int i = 0; i < lines; ++i) {
            Logger::logger("FixedLayoutBook")->info(QStringLiteral("line %1 %2 end").arg(i).arg(filler));
            // Measured after each line, since a file that grew too large and was then emptied
            // would look fine at the end.
            largest = qMax(largest, QFileInfo(path).size());
        }
        Vellor::Files::setCheckedHook(nullptr);

        // Within its size at every line, the latest lines kept, and why the earlier went.
        QVERIFY2(largest <= maxSize, qPrintable(QString::number(largest)));
        QVERIFY(bytesOf(path).contains(QStringLiteral("line %1 %2 end\n").arg(lines - 1).arg(filler).toUtf8()));
        QVERIFY(bytesOf(path).contains("WARN Logger - Log not rolled over, the lines before were dropped: "));
        QVERIFY(QFileInfo(backup + "/kept").isDir());
        // Tried again once a file's worth of lines has come, not at every line.
        const QList<QByteArray> written = bytesOf(path).split('\n');
        // The text ends in a newline, so the last piece of the split is empty and the one before
        // it is the last line; + 1 adds its newline back.
        const qint64 lineBytes = written.value(written.size() - 2).size() + 1;
        const qint64 noteBytes = 400;
        // Bounds the tries by how many files the lines would fill, with noteBytes taken off the
        // room in each. At 150 bytes a line, 200 * 150 / 1648 gives 18, and + 1 makes 19, far
        // below one try per line.
        const int fileFuls = int(lines * lineBytes / (maxSize - noteBytes)) + 1;
        QVERIFY2(tries >= 1 && tries <= fileFuls, qPrintable(QStringLiteral("%1 tries").arg(tries)));

        // Once the name is free, the next try rolls the log over.
        QVERIFY(QDir(backup).removeRecursively());
        // Thirty messages of over 90 bytes exceed maxSize, so the log must fill and try the
        // roll-over again at least once.
        for (int i = 0; i < 30; ++i)
            Logger::logger("FixedLayoutBook")->info(QStringLiteral("after %1 %2 end").arg(i).arg(filler));
        Logger::removeAppender(appender);
        QVERIFY(QFileInfo(path + ".1").isFile());
        QVERIFY(bytesOf(path).contains(QStringLiteral("after 29 %1 end\n").arg(filler).toUtf8()));
        QVERIFY(QFileInfo(path).size() <= maxSize);
        QVERIFY(QFileInfo(path + ".1").size() <= maxSize);
    }

    // Two editors share one log: the other moved the file to the backup's name first. The
    // lines after it go to a new file at the log's name, and none is lost.
    void aLogAnotherEditorRolledOverGoesOnInANewFile()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/misc/lx_book.log";
        const QString backup = path + ".1";
        QVERIFY(QDir().mkpath(dir.path() + "/misc"));
        bool movedAway = false;
        // Stands in for the other editor, in the middle of a check by the appender. The size test
        // waits until the log has lines to move, and movedAway stops further moves after the first
        // that succeeds.
        Vellor::Files::setCheckedHook([&](const QString &) {
            if (!movedAway && QFileInfo(path).size() > 0)
                movedAway = QFile::rename(path, backup);
        });
        // Nine backups are more than 60 lines of around 150 bytes need at 2048 bytes a file, so no
        // line is lost merely by ageing out.
        auto appender = std::make_shared<RollingFileAppender>(path, 2048, 9, dir.path());
        Logger::addAppender(appender);
        const QString filler(80, QLatin1Char('x'));
        for (int i = 0; i < 60; ++i)
            Logger::logger("FixedLayoutBook")->info(QStringLiteral("line %1 %2 end").arg(i).arg(filler));
        Vellor::Files::setCheckedHook(nullptr);
        Logger::removeAppender(appender);

        QVERIFY(movedAway);
        QByteArray written = bytesOf(path);
        // The order of the files does not matter here, as the lines are only searched for.
        for (int i = 1; i <= 9; ++i)
            written += bytesOf(path + QLatin1Char('.') + QString::number(i));
        for (int i = 0; i < 60; ++i)
            QVERIFY2(written.contains(QStringLiteral("line %1 %2 end\n").arg(i).arg(filler).toUtf8()), qPrintable(QString::number(i)));
        QVERIFY(bytesOf(path).contains("line 59 "));
        QVERIFY(QFileInfo(path).size() <= 2048);
    }

    // Lines held together reach the file in the order they were logged, a line of another
    // thread in between included, over roll-overs, and within the file's size at every line.
    void linesTogetherKeepTheirOrder_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<qint64>("maxSize");
        QTest::addColumn<int>("otherAt");
        QTest::newRow("a page's lines") << 6 << qint64(1 << 20) << 3;
        QTest::newRow("rolled over twice") << 60 << qint64(2048) << 25;
        // The messages alone exceed 80000 bytes, yet all lines stay well below 1 MiB, so this row
        // tests long holding without a roll-over.
        QTest::newRow("more than is held at once") << 1200 << qint64(1 << 20) << 700;
    }

    void linesTogetherKeepTheirOrder()
    {
        QFETCH(int, lines);
        QFETCH(qint64, maxSize);
        QFETCH(int, otherAt);
        QTemporaryDir dir;
        const QString path = dir.path() + "/misc/lx_book.log";
        auto appender = std::make_shared<RollingFileAppender>(path, maxSize, 9, dir.path());
        Logger::addAppender(appender);
        const QString filler(60, QLatin1Char('y'));
        qint64 largest = 0;
        {
            const LinesTogether together;
            for (int i = 0; i < lines; ++i) {
                if (i == otherAt) {
                    std::thread other([&] { Logger::logger("Other")->info(QStringLiteral("other line %1").arg(filler)); });
                    // Joining before the next line is logged fixes the place of the other thread's
                    // line; without it the expected order would be a matter of chance.
                    other.join();
                }
                // This inner scope ends on every pass while the outer one stays open, so the order
                // must also survive the end of nested scopes.
                const LinesTogether nested;
                Logger::logger("FixedLayoutBook")->info(QStringLiteral("line %1 %2 end").arg(i).arg(filler));
                largest = qMax(largest, QFileInfo(path).size());
            }
        }
        // Every line is in the file once the scope ends, the appender still on.
        QByteArray written;
        // The highest number is the oldest backup, so going from 9 down to 1 and then to the log
        // itself joins the lines oldest first.
        for (int i = 9; i >= 1; --i)
            written += bytesOf(path + QLatin1Char('.') + QString::number(i));
        written += bytesOf(path);
        Logger::removeAppender(appender);
        QVERIFY2(largest <= maxSize, qPrintable(QString::number(largest)));
        QStringList seen;
        for (const QByteArray &line : written.split('\n')) {
            // The first " - " ends the prefix, as the hyphens in the date have no spaces around
            // them. The empty piece after the last newline has none and is skipped, while a
            // warning about dropped lines would be kept and fail the comparison.
            const int dash = line.indexOf(" - ");
            if (dash >= 0)
                seen << QString::fromUtf8(line.mid(dash + 3));
        }
        QStringList expected;
        for (int i = 0; i < lines; ++i) {
            if (i == otherAt)
                expected << QStringLiteral("other line %1").arg(filler);
            expected << QStringLiteral("line %1 %2 end").arg(i).arg(filler);
        }
        // Comparing whole lists catches a lost, doubled or misplaced line alike.
        QCOMPARE(seen, expected);
    }

    // An appender taken off while its lines are held (a book closed amid an open) still gets them.
    void anAppenderTakenOffGetsTheLinesHeldForIt()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/book.log";
        auto appender = std::make_shared<RollingFileAppender>(path, 1 << 20, 1, dir.path());
        Logger::addAppender(appender);
        const LinesTogether together;
        Logger::logger("FixedLayoutBook")->info(QStringLiteral("held for the book"));
        Logger::removeAppender(appender);
        // The scope is still open at this point, so the line must be in the file by the time
        // removeAppender() returns, not when the scope ends.
        QVERIFY(bytesOf(path).contains("INFO FixedLayoutBook - held for the book\n"));
    }

    void appendsToExistingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/PX2.log";
        {
            // The inner block closes the file, and so flushes the line, before the appender opens
            // the same path.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("earlier line\n");
        }
        auto appender = std::make_shared<RollingFileAppender>(path, 1 << 20, 5);
        Logger::addAppender(appender);
        Logger::logger("MainWindow")->info("Shutting down");
        Logger::removeAppender(appender);
        appender.reset();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray all = f.readAll();
        // Fails if the appender truncates on opening; at 1 MiB no roll-over can move the earlier
        // line away.
        QVERIFY(all.startsWith("earlier line\n"));
        QVERIFY(all.contains("INFO MainWindow - Shutting down"));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestLogger)
#include "tst_logger.moc"
