// The application log in a temporary home folder: folder, file, level and rolling.

#include "app/docks/ConsoleDock.h"
#include "app/runners/VoravazizBuilder.h"
#include "app/shell/ApplicationLog.h"
#include "app/shell/QtMessageLog.h"

#include "tests/support/CaptureAppender.h"
#include "tests/support/SettingsSandbox.h"
#include "platform/Logger.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using Vellor::Log::Level;
using Vellor::Log::Logger;

// The level column of the Qt message test keeps a Level inside a QVariant, so the type has to be
// known to Qt's meta-type system before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(Vellor::Log::Level)

namespace {

// 1024 * 1024 bytes. The rolling test takes it both as the unit of what it writes and as the upper
// bound of a backup, so it has to agree with the limit that ApplicationLog gives its file.
constexpr qint64 kMaxSize = 1048576;
constexpr int kBackups = 5;
constexpr int kRecordSize = 1000;

} // namespace

// Each test starts from an empty home folder made by init(), attaches an appender, logs, takes the
// appender off again and then reads the file back. The logger is shared by the whole process, so
// an appender or a root level left behind would reach into the next test.
class TestApplicationLog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void logFolderIsCreatedInHome();
    void plainFileInTheWayPutsTheLogInHome();
    void infoLevelLeavesDebugRecordsOut();
    void growingLogRollsOverKeepingFiveBackups();
    void qtMessagesKeepTheirLevelButAStaleWindowReport_data();
    void qtMessagesKeepTheirLevelButAStaleWindowReport();
    void theLogFileHoldsTheTextOfMarkedUpMessages_data();
    void theLogFileHoldsTheTextOfMarkedUpMessages();
    void theConsoleKeepsItsColoursAndTheLogTakesTheText();
    void aConverterLineReadsAsItsTextInTheConsoleAndTheLog_data();
    void aConverterLineReadsAsItsTextInTheConsoleAndTheLog();

private:
    QString logText() const;

    SettingsSandbox m_sandbox;
    // Holds the home folder of the running test; init() replaces it, which deletes the folder of
    // the test before with its log.
    std::unique_ptr<QTemporaryDir> m_home;
};

void TestApplicationLog::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    // The home folder is looked up through HOME, so setting it here moves the log of the coming
    // test into the temporary folder.
    qputenv("HOME", QFile::encodeName(m_home->path()));
}

void TestApplicationLog::logFolderIsCreatedInHome()
{
    // Shows that the folder comes from the call to logDirectory() below and was not there before.
    QVERIFY(!QFileInfo::exists(m_home->filePath(".vellor")));
    QCOMPARE(ApplicationLog::logDirectory().absolutePath(), QDir(m_home->filePath(".vellor")).absolutePath());
    QVERIFY(QFileInfo(m_home->filePath(".vellor")).isDir());
    QCOMPARE(ApplicationLog::logFilePath(), QDir(m_home->filePath(".vellor")).absoluteFilePath("PX2.log"));
}

void TestApplicationLog::plainFileInTheWayPutsTheLogInHome()
{
    QFile blocker(m_home->filePath(".vellor"));
    // An empty file under the folder's name is enough: no directory can be made there, and the log
    // then has to go to the home folder itself.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QCOMPARE(ApplicationLog::logDirectory().absolutePath(), QDir(m_home->path()).absolutePath());
}

void TestApplicationLog::infoLevelLeavesDebugRecordsOut()
{
    auto appender = ApplicationLog::setUp();
    // This level is what keeps the debug record below out of the file while the info record gets
    // in.
    QCOMPARE(Logger::rootLevel(), Level::Info);
    Logger::logger("MainWindow")->debug("Setting up tab manager");
    Logger::logger("MainWindow")->info(ApplicationLog::versionLine());
    Logger::removeAppender(appender);

    QFile file(ApplicationLog::logFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Pins the layout of a line as well: level, logger name, a dash, then the message.
    QVERIFY(text.contains("INFO MainWindow - Version: 1.160 and Revision:cf63ffb"));
    QVERIFY(!text.contains("Setting up tab manager"));
}

void TestApplicationLog::growingLogRollsOverKeepingFiveBackups()
{
    auto appender = ApplicationLog::setUp();
    const QString record(kRecordSize, QLatin1Char('x'));
    // (5 + 2) * 1048576 is 7340032 bytes, written as 7341 records of 1000 characters. The current
    // file and five backups hold six times the limit at most, so the oldest text must have been
    // dropped by the end.
    const qint64 total = (kBackups + 2) * kMaxSize;
    for (qint64 written = 0; written < total; written += kRecordSize)
        Logger::logger("MainWindow")->info(record);
    Logger::removeAppender(appender);
    appender.reset();

    const QString path = ApplicationLog::logFilePath();
    QVERIFY(QFileInfo::exists(path));
    for (int i = 1; i <= kBackups; ++i) {
        const QFileInfo backup(path + "." + QString::number(i));
        QVERIFY2(backup.exists(), qPrintable(backup.filePath()));
        QVERIFY(backup.size() <= kMaxSize);
    }
    // Text for seven files was written, yet the numbering has to stop at .5.
    QVERIFY(!QFileInfo::exists(path + "." + QString::number(kBackups + 1)));
}

void TestApplicationLog::qtMessagesKeepTheirLevelButAStaleWindowReport_data()
{
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<bool>("critical");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Level>("level");

    // Both the category and the words decide. This text under qt.qpa.xcb drops to Debug, while the
    // same text under another category, or another X error under the same category, stays a
    // warning.
    const QString staleWindow = QStringLiteral("QXcbConnection: XCB error: 3 (BadWindow), sequence: 9429, "
                                               "resource id: 2100916, major code: 40 (TranslateCoords), minor code: 0");
    QTest::newRow("a window gone a moment ago") << QByteArray("qt.qpa.xcb") << false << staleWindow << Level::Debug;
    QTest::newRow("another X error")
        << QByteArray("qt.qpa.xcb") << false
        << QStringLiteral("QXcbConnection: XCB error: 11 (BadAlloc), sequence: 12, resource id: 7, major code: 53")
        << Level::Warn;
    QTest::newRow("the same words elsewhere") << QByteArray("default") << false << staleWindow << Level::Warn;
    QTest::newRow("critical") << QByteArray("default") << true << QStringLiteral("out of luck") << Level::Error;
}

void TestApplicationLog::qtMessagesKeepTheirLevelButAStaleWindowReport()
{
    QFETCH(QByteArray, category);
    QFETCH(bool, critical);
    QFETCH(QString, message);
    QFETCH(Level, level);
    auto capture = std::make_shared<Vellor::Log::CaptureAppender>();
    Logger::addAppender(capture);
    // At Info the stale window record, expected at Debug, would be filtered out before the
    // appender saw it.
    Logger::setRootLevel(Level::Debug);
    QtMessageLog::install();
    // Built by hand because the plain qWarning() and qCritical() macros would log under the
    // default category. It keeps only the pointer to the category's characters, so the byte array
    // has to outlive it.
    const QMessageLogger from(__FILE__, __LINE__, Q_FUNC_INFO, category.constData());
    // The message goes in as an argument of "%s", so a percent sign in it is not read as a format.
    if (critical)
        from.critical("%s", qPrintable(message));
    else
        from.warning("%s", qPrintable(message));
    Logger::removeAppender(capture);
    QVERIFY(capture->contains("Qt", level, message));
}

QString TestApplicationLog::logText() const
{
    // An unreadable file gives an empty string, so the caller's check on the text fails and prints
    // it. QVERIFY cannot be used here, as it returns without a value.
    QFile file(ApplicationLog::logFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestApplicationLog::theLogFileHoldsTheTextOfMarkedUpMessages_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("written");
    QTest::newRow("a coloured line")
        << "<font style=\"color:orange\">Beginning Region Detection /b/images/p1.png </font>"
        << "Beginning Region Detection /b/images/p1.png ";
    QTest::newRow("bold inside colour")
        << "<font style=\"color:green\"> Found Regions in /b/p.png <b> (3) </b></font>"
        << " Found Regions in /b/p.png  (3) ";
    // The line break becomes one space, which makes three with the spaces around it. References
    // are decoded in their named, decimal and hexadecimal forms: 8230 is U+2026.
    QTest::newRow("a line break and references")
        << "Importing Images from R&amp;D &lt;1&gt;.pdf <br/> Please wait &#8230; &#x263A;&nbsp;ok"
        << QString::fromUtf8("Importing Images from R&D <1>.pdf   Please wait \u2026 \u263A\u00a0ok");
    // <page> is no markup tag, so the message counts as plain text and even its &amp; stays as
    // written.
    QTest::newRow("plain text with a bracket and an ampersand")
        << "Element <page> not allowed here &amp; kept" << "Element <page> not allowed here &amp; kept";
    QTest::newRow("an unknown reference stays") << "<b>a &bogus; b</b>" << "a &bogus; b";
}

void TestApplicationLog::theLogFileHoldsTheTextOfMarkedUpMessages()
{
    QFETCH(QString, message);
    QFETCH(QString, written);
    auto appender = ApplicationLog::setUp();
    Logger::logger("FixedLayoutBook.Page")->info(message);
    Logger::removeAppender(appender);
    const QString text = logText();
    // The logger name before the text and the newline after it pin both ends, so a tag left at the
    // start or the end would fail the check.
    QVERIFY2(text.contains("INFO FixedLayoutBook.Page - " + written + "\n"), qPrintable(text));
}

void TestApplicationLog::theConsoleKeepsItsColoursAndTheLogTakesTheText()
{
    // setUp() leaves the root level at Info, so the level can be raised only after it.
    auto appender = ApplicationLog::setUp();
    // The console writes its messages at DEBUG, which the debug switch lets into the file.
    Logger::setRootLevel(Level::Debug);
    ConsoleDock console(nullptr);
    console.appendConsoleMessage("<font style=\"color:red\">Error importing PDF R&amp;D.pdf</font>");
    Logger::removeAppender(appender);
    // The root level belongs to the whole process and has to be put back for the tests that
    // follow.
    Logger::setRootLevel(Level::Info);

    QCOMPARE(console.textView()->toPlainText(), QStringLiteral("Error importing PDF R&D.pdf"));
    // toHtml() writes the colour red as #ff0000, which shows that the view still has the font's
    // colour.
    QVERIFY2(console.textView()->toHtml().contains("#ff0000"), qPrintable(console.textView()->toHtml()));
    const QString text = logText();
    QVERIFY2(text.contains(" - Error importing PDF R&D.pdf\n"), qPrintable(text));
    QVERIFY2(!text.contains("<font"), qPrintable(text));
}

// A line of the converter goes to the console as the runner makes it fit for markup, with no tag
// in it: the console and the log both read the converter's own words.
void TestApplicationLog::aConverterLineReadsAsItsTextInTheConsoleAndTheLog_data()
{
    QTest::addColumn<QString>("written");
    QTest::newRow("brackets and ampersands") << "Output: /b/R&D <draft>/R&D.zeno";
    QTest::newRow("an ampersand alone") << "Output: /b/R&D/R&D.zeno";
    // The tags and the &amp; are the converter's own characters here and must come out as typed,
    // neither applied nor decoded.
    QTest::newRow("a tag the converter wrote") << "Output: <b>/b/R&D</b> <br/> &amp;";
    // Markup folds runs of spaces and line ends into one space, so the double space, the newline
    // and the indent show whether the escaping protects them.
    QTest::newRow("lines and spacing") << "first  line\n    second &lt;line&gt;";
}

void TestApplicationLog::aConverterLineReadsAsItsTextInTheConsoleAndTheLog()
{
    QFETCH(QString, written);
    QString line = written;
    // The call changes its argument in place, so it gets a copy and the untouched text remains as
    // the expected result.
    Vellor::Voravaziz::VoravazizBuilder::escapeBuildOutput(line);
    auto appender = ApplicationLog::setUp();
    Logger::setRootLevel(Level::Debug);
    ConsoleDock console(nullptr);
    console.appendConsoleMessage(line);
    Logger::removeAppender(appender);
    Logger::setRootLevel(Level::Info);

    QCOMPARE(console.textView()->toPlainText(), written);
    const QString text = logText();
    QVERIFY2(text.contains(" - " + written + "\n"), qPrintable(text));
}

QTEST_MAIN(TestApplicationLog)
#include "tst_applicationlog.moc"
