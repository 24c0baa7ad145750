#include "tests/support/CaptureAppender.h"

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
