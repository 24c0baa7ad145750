// Finding the previewer (setting, installation record, beside the program) and starting the
// real previewer stand-in, detached, on a book the real converter built.

#include "helpers/BuildFixture.h"
#include "tests/support/SettingsSandbox.h"

#include "app/runners/DivivaRudodavavHelper.h"
#include "app/runners/VoravazizBuilder.h"

#include "platform/NativeRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Vellor::DivivaRudodavav::DivivaRudodavavHelper;
using Vellor::Platform::NativeRegistry;
using namespace BuildFixture;

namespace {

// Tests how the helper finds and launches the previewer from the two inputs the tests control: the
// stored setting and the InstallLocation value written through NativeRegistry. The sandbox is
// cleared before each test and each data row, so every case starts with neither and adds only what
// it needs. Failed lookups are observed through showErrorDialog and through what is left in the
// setting. A successful start is observed through the log the launched program writes, since a
// detached process leaves no handle to ask.
const QString kRegistryKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\DivivaRudodavav");
const QString kSetting = QStringLiteral("settings/divivarudodavav");

} // namespace

class TestDivivaRudodavavHelper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void theInstallationRecordNamesTheProgramInItsFolder_data();
    void theInstallationRecordNamesTheProgramInItsFolder();
    void noSettingAndNoRecordShowTheNotFoundMessage();
    void aMissingPreviewerIsReplacedByTheRecordsAnswer();
    void theNotFoundMessageKeepsItsWording();
    void thePreviewerStartsOnTheBookWithBlanksInItsPath();

private:
    SettingsSandbox m_sandbox;
    // One folder serves the whole run and init() does not empty it, so tests that create files
    // here need names of their own.
    QTemporaryDir m_dir;
};

void TestDivivaRudodavavHelper::init()
{
    m_sandbox.clear();
}

void TestDivivaRudodavavHelper::theInstallationRecordNamesTheProgramInItsFolder_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("program");
    QTest::newRow("trailing separator") << "/opt/Tools/Prev/" << "/opt/Tools/Prev/divivarudodavav";
    QTest::newRow("no trailing separator") << "/opt/Tools/Prev" << "/opt/Tools/Prev/divivarudodavav";
    QTest::newRow("blank") << "   " << "   ";
    QTest::newRow("none") << "" << "";
}

void TestDivivaRudodavavHelper::theInstallationRecordNamesTheProgramInItsFolder()
{
    QFETCH(QString, location);
    QFETCH(QString, program);
    // The empty row writes nothing, so it covers a missing record rather than a record holding an
    // empty string.
    if (!location.isEmpty())
        NativeRegistry::setValue(kRegistryKey, QStringLiteral("InstallLocation"), location);
    // With or without the trailing separator, "/opt/Tools/Prev" must give one separator before the
    // program name. A location of blanks comes back unchanged, with no program name added.
    QCOMPARE(DivivaRudodavavHelper::findPreviewer(), program);
}

void TestDivivaRudodavavHelper::noSettingAndNoRecordShowTheNotFoundMessage()
{
    DivivaRudodavavHelper helper;
    QSignalSpy errors(&helper, &DivivaRudodavavHelper::showErrorDialog);
    // Book.zeno is never created; the message expected here concerns the previewer, not the book.
    helper.openPreviewer(m_dir.filePath(QStringLiteral("Book.zeno")));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), DivivaRudodavavHelper::notFoundMessage());
    // Checks for the key itself, which is stricter than an empty value: a failed lookup must not
    // store anything when there was no setting before.
    QVERIFY(!QSettings().contains(kSetting));
}

void TestDivivaRudodavavHelper::aMissingPreviewerIsReplacedByTheRecordsAnswer()
{
    // No test creates the "moved" folder, so the stored path names a program that does not exist.
    QSettings().setValue(kSetting, m_dir.filePath(QStringLiteral("moved/divivarudodavav")));
    DivivaRudodavavHelper helper;
    QSignalSpy errors(&helper, &DivivaRudodavavHelper::showErrorDialog);
    helper.openPreviewer(m_dir.filePath(QStringLiteral("Book.zeno")));
    QCOMPARE(errors.count(), 1);
    // The stale path gives way to the lookup's answer, which is empty because no record was
    // written. The second call then starts from that empty setting and must report the error
    // again.
    QCOMPARE(QSettings().value(kSetting).toString(), QString());
    helper.openPreviewer(m_dir.filePath(QStringLiteral("Book.zeno")));
    QCOMPARE(errors.count(), 2);
    QCOMPARE(QSettings().value(kSetting).toString(), QString());
}

void TestDivivaRudodavavHelper::theNotFoundMessageKeepsItsWording()
{
    const QString message = DivivaRudodavavHelper::notFoundMessage();
    // Only the beginning and the end are compared, so the link between them can change without
    // failing this test.
    QVERIFY(message.startsWith(QStringLiteral("Vellor Previewer is not found on your machine. Please visit <a href=\"")));
    QVERIFY(message.endsWith(QStringLiteral(
        " </a>.<br /> If it is installed in another location, please specify it in the Preferences")));
}

void TestDivivaRudodavavHelper::thePreviewerStartsOnTheBookWithBlanksInItsPath()
{
    useStandIns();
    const QString folder = m_dir.filePath(QStringLiteral("my books/Moon Ferry"));
    auto book = makeBook(0, folder, QStringLiteral("Moon Ferry"), {QStringLiteral("One"), QStringLiteral("Two")});
    QVERIFY(book);
    Vellor::Voravaziz::VoravazizBuilder builder;
    // The spy and the console recorder are attached before buildFile(), so nothing emitted early
    // is lost.
    QSignalSpy built(&builder, &Vellor::Voravaziz::VoravazizBuilder::buildFinished);
    ConsoleRecorder console;
    connect(&builder, &Vellor::Voravaziz::VoravazizBuilder::buildOutputReady, &console, &ConsoleRecorder::append);
    builder.buildFile(book->opfPath(), QFileInfo(book->outputPath()).fileName(), QString());
    // wait() counts only signals that arrive while it runs, so buildFinished has to come from the
    // event loop after buildFile() has returned.
    QVERIFY(built.wait(60000));
    QVERIFY2(builder.succeeded(), qPrintable(console.text()));

    // The previewer inherits this environment: its log goes into the test folder, and it
    // closes itself.
    const QString data = m_dir.filePath(QStringLiteral("data"));
    // Both variables must be set before openPreviewer(), because a child process takes its
    // environment when it starts. They stay set afterwards, and no later test follows.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    qputenv("DIVIVARUDODAVAV_CLOSE_AFTER_MS", "300");
    QSettings().setValue(kSetting, standIn(QStringLiteral("divivarudodavav")));
    DivivaRudodavavHelper helper;
    QSignalSpy errors(&helper, &DivivaRudodavavHelper::showErrorDialog);
    helper.openPreviewer(book->outputPath());
    QCOMPARE(errors.count(), 0);
    const QString log = data + QStringLiteral("/divivarudodavav/divivarudodavav.log");
    // Waiting for the newline rather than for the file keeps a half-written line from being
    // parsed.
    QTRY_VERIFY_WITH_TIMEOUT(bytesOf(log).contains('\n'), 20000);
    const QStringList fields = QString::fromUtf8(bytesOf(log)).trimmed().split(QLatin1Char('\t'));
    // value() gives an empty string past the end of the list, so a short log line fails the
    // comparison instead of stopping the program.
    QCOMPARE(fields.value(2), QStringLiteral("shown"));
    // A path broken up at its blanks would not match here.
    QCOMPARE(fields.value(3), book->outputPath());
    QVERIFY(fields.value(4).startsWith(QStringLiteral("Moon Ferry | html/")));
}

QTEST_MAIN(TestDivivaRudodavavHelper)
#include "tst_divivarudodavavhelper.moc"
