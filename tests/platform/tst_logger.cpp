#include "tests/support/CaptureAppender.h"

#include "platform/FileWrite.h"
#include "platform/Logger.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrent>
#include <QtTest>

using namespace Vellor::Log;

PX_LOGGER("FixedLayoutBook.TestLogger")

class TestLogger : public QObject
{
    Q_OBJECT
private slots:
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
        QVERIFY(text.endsWith('\n'));
    }

    void aRefusedRollOverLeavesLoggingOn_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("backups");
        // Neither removed nor moved: a name the log may not take over.
        QTest::newRow("a folder where the backup goes") << "folder" << 1;
        // Two editors share one log: the other moved the file to the backup's name first.
        QTest::newRow("another editor rolled the log over first") << "other editor" << 9;
    }

    void aRefusedRollOverLeavesLoggingOn()
    {
        QFETCH(QString, refusal);
        QFETCH(int, backups);
        QTemporaryDir dir;
        const QString path = dir.path() + "/misc/lx_book.log";
        const QString backup = path + ".1";
        QVERIFY(QDir().mkpath(dir.path() + "/misc"));
        if (refusal == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(backup + "/kept"));
        bool movedAway = false;
        if (refusal == QLatin1String("other editor")) {
            Vellor::Files::setCheckedHook([&](const QString &) {
                if (!movedAway && QFileInfo(path).size() > 0)
                    movedAway = QFile::rename(path, backup);
            });
        }
        auto appender = std::make_shared<RollingFileAppender>(path, 2048, backups, dir.path());
        Logger::addAppender(appender);
        const QString filler(80, QLatin1Char('x'));
        for (int i = 0; i < 60; ++i)
            Logger::logger("FixedLayoutBook")->info(QStringLiteral("line %1 %2 end").arg(i).arg(filler));
        Vellor::Files::setCheckedHook(nullptr);

        // Every line reached a file: none was dropped by the refused roll-over.
        const auto bytesOf = [](const QString &name) {
            QFile file(name);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QByteArray written = bytesOf(path);
        for (int i = 1; i <= backups; ++i)
            written += bytesOf(path + QLatin1Char('.') + QString::number(i));
        for (int i = 0; i < 60; ++i)
            QVERIFY2(written.contains(QStringLiteral("line %1 %2 end\n").arg(i).arg(filler).toUtf8()), qPrintable(QString::number(i)));

        if (refusal == QLatin1String("folder")) {
            // The lines went on in the file, past its size; the folder is as it was.
            QVERIFY(QFileInfo(path).size() > 60 * 80);
            QVERIFY(QFileInfo(backup + "/kept").isDir());
            // Once the name is free the next line rolls the log over.
            QVERIFY(QDir(backup).removeRecursively());
            Logger::logger("FixedLayoutBook")->info("after the folder went");
            QVERIFY(QFileInfo(backup).isFile());
            QVERIFY(bytesOf(backup).contains("line 59 "));
            QVERIFY(bytesOf(path).contains("INFO FixedLayoutBook - after the folder went\n"));
            QVERIFY(QFileInfo(path).size() <= 2048);
        } else {
            QVERIFY(movedAway);
            // The lines after the other editor's move went to a new file at the log's name.
            QVERIFY(bytesOf(path).contains("line 59 "));
            QVERIFY(QFileInfo(path).size() <= 2048);
        }
        Logger::removeAppender(appender);
    }

    void appendsToExistingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/PX2.log";
        {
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
        QVERIFY(all.startsWith("earlier line\n"));
        QVERIFY(all.contains("INFO MainWindow - Shutting down"));
    }
};

QTEST_GUILESS_MAIN(TestLogger)
#include "tst_logger.moc"
