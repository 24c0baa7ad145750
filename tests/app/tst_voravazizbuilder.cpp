// The converter runner with the real converter stand-in and with fake converters that fail
// the ways a real one can: what reaches the console, the outcome, the output and the copy.

#include "helpers/BuildFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/SettingsSandbox.h"

#include "app/runners/VoravazizBuilder.h"

#include "book/Constants.h"
#include "book/FixedLayoutBook.h"
#include "book/LocalizationUtils.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

#include <unistd.h>

using Vellor::Voravaziz::VoravazizBuilder;

// From tests/support/TestFiles.h, whose writeBytes and bytesOf the fixture's own would clash with.
QMap<QString, QByteArray> treeBytes(const QString &folder);
using namespace BuildFixture;

namespace {

const int kBuildTimeoutMs = 60000;
// The child process that builds until it is killed: the test program itself.
const char kBuildUntilKilled[] = "--build-until-killed";

} // namespace

class TestVoravazizBuilder : public QObject
{
    Q_OBJECT

public:
    // The step under the file-size limit: true when the build finished and said where the
    // book was saved instead of the target.
    Q_INVOKABLE bool buildAndReportTheFailedCopy(const QStringList &arguments)
    {
        VoravazizBuilder builder;
        ConsoleRecorder console;
        const bool finished = build(builder, console, arguments.value(0), QStringLiteral("Full.zeno"), arguments.value(1));
        const QString report = QStringLiteral("Couldn't save file at the specified location. Saved to ") + arguments.value(2);
        return finished && builder.succeeded() && console.lines.contains(report);
    }

private slots:
    void initTestCase();
    void init();
    void argumentsFollowTheConverterCommandLine_data();
    void argumentsFollowTheConverterCommandLine();
    void outputIsEscapedForTheConsole_data();
    void outputIsEscapedForTheConsole();
    void realConverterBuildsTheBookAndCopiesIt();
    void fakeConverterOutcomes_data();
    void fakeConverterOutcomes();
    void utf8SplitAcrossReadsAndStandardErrorReachTheConsole();
    void carriageReturnsAndTheLastLineFeedAreRemoved();
    void aConverterThatCannotStartIsAFailedBuild();
    void cancelKillsTheConverterWithoutFinishing();
    void aFailedCopyKeepsTheOldTargetAndSaysWhere();
    void aCopyCutShortByAFullDiskKeepsTheOldTarget();
    void aKilledBuildsPreviousBookIsPutBackOrRemovedOnceTheConverterEnds_data();
    void aKilledBuildsPreviousBookIsPutBackOrRemovedOnceTheConverterEnds();
    void aBookPlaceLinkedOutOfTheFolderTakesNothingOutside_data();
    void aBookPlaceLinkedOutOfTheFolderTakesNothingOutside();
    void aBuildEndedWithTheEditorPutsThePreviousBookBack();
    void eachBuildSetsAsideUnderAHiddenNameOfItsOwnWithinTheNameLimit_data();
    void eachBuildSetsAsideUnderAHiddenNameOfItsOwnWithinTheNameLimit();

private:
    // Runs one build and waits for its end; false when buildFinished() never came.
    bool build(VoravazizBuilder &builder, ConsoleRecorder &console, const QString &opf, const QString &name,
               const QString &target);

    SettingsSandbox m_sandbox;
    QTemporaryDir m_dir;
    QString m_opf;
    QString m_fakeBin;
};

void TestVoravazizBuilder::initTestCase()
{
    QVERIFY(QFileInfo(standIn(QStringLiteral("voravaziz"))).isExecutable());
    LocalizationUtils::setLocale(QStringLiteral("de"));
    auto book = makeBook(0, m_dir.filePath(QStringLiteral("Harbour Lights")), QStringLiteral("Harbour Lights"),
                         {QStringLiteral("Cover"), QStringLiteral("Départ"), QStringLiteral("海")});
    QVERIFY(book);
    m_opf = book->opfPath();
    m_fakeBin = m_dir.filePath(QStringLiteral("fakebin"));
    QDir().mkpath(m_fakeBin);
}

void TestVoravazizBuilder::init()
{
    useStandIns();
    QFile::remove(QDir(m_fakeBin).filePath(QStringLiteral("voravaziz")));
}

bool TestVoravazizBuilder::build(VoravazizBuilder &builder, ConsoleRecorder &console, const QString &opf,
                                 const QString &name, const QString &target)
{
    connect(&builder, &VoravazizBuilder::buildOutputReady, &console, &ConsoleRecorder::append);
    QSignalSpy finished(&builder, &VoravazizBuilder::buildFinished);
    builder.buildFile(opf, name, target, QStringLiteral("c1"), true);
    return finished.count() == 1 || finished.wait(kBuildTimeoutMs);
}

void TestVoravazizBuilder::argumentsFollowTheConverterCommandLine_data()
{
    QTest::addColumn<bool>("verbose");
    QTest::addColumn<QString>("compression");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("everything") << true << "c1" << "Book.zeno"
                                << QStringList{"-verbose", "-locale", "de", "-c1", "-o", "Book.zeno", "/b/content.opf"};
    QTest::newRow("no compression") << true << "" << "Book.zeno"
                                    << QStringList{"-verbose", "-locale", "de", "-o", "Book.zeno", "/b/content.opf"};
    QTest::newRow("no output name") << false << "c2" << ""
                                    << QStringList{"-locale", "de", "-c2", "/b/content.opf"};
}

void TestVoravazizBuilder::argumentsFollowTheConverterCommandLine()
{
    QFETCH(bool, verbose);
    QFETCH(QString, compression);
    QFETCH(QString, name);
    QFETCH(QStringList, expected);
    QCOMPARE(VoravazizBuilder::arguments(QStringLiteral("/b/content.opf"), name, compression, verbose), expected);
}

void TestVoravazizBuilder::outputIsEscapedForTheConsole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("markup") << "a<b & c>d" << "a&lt;b &amp; c&gt;d";
    QTest::newRow("entity escaped again") << "&lt;" << "&amp;lt;";
    QTest::newRow("quotes untouched") << "say \"hi\" it's" << "say \"hi\" it's";
}

void TestVoravazizBuilder::outputIsEscapedForTheConsole()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    VoravazizBuilder::escapeBuildOutput(text);
    QCOMPARE(text, escaped);
}

void TestVoravazizBuilder::realConverterBuildsTheBookAndCopiesIt()
{
    const QString target = m_dir.filePath(QStringLiteral("export/Harbour Lights copy.zeno"));
    QDir().mkpath(QFileInfo(target).absolutePath());
    writeBytes(target, "an older export");
    VoravazizBuilder builder;
    ConsoleRecorder console;
    QVERIFY(build(builder, console, m_opf, QStringLiteral("Harbour Lights.zeno"), target));
    // A new book names no language: a warning, and still a built book.
    QVERIFY2(builder.status() == 1, qPrintable(console.text()));
    QVERIFY(builder.succeeded());
    QVERIFY(console.text().contains(QStringLiteral("WARNING: the package names no language")));
    const QString output = QDir(QFileInfo(m_opf).absolutePath()).filePath(QStringLiteral("Harbour Lights.zeno"));
    QCOMPARE(builder.outputPath(), output);
    QVERIFY(QFileInfo(output).size() > 1000);
    QCOMPARE(bytesOf(target), bytesOf(output));

    const QString text = console.text();
    QVERIFY2(text.contains(QStringLiteral("Page 1 of 3: html/")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Output: ") + output));
    QVERIFY(console.lines.size() >= 3);
    QCOMPARE(console.lines.mid(console.lines.size() - 2), QStringList({QString(), kBuildSucceededMessage}));

    // A rebuild packs the book folder again: the book of the build before is no part of it.
    const qint64 first = QFileInfo(output).size();
    VoravazizBuilder again;
    ConsoleRecorder console2;
    QVERIFY(build(again, console2, m_opf, QStringLiteral("Harbour Lights.zeno"), target));
    QVERIFY(again.succeeded());
    QVERIFY2(!bytesOf(output).contains("Harbour Lights.zeno"), qPrintable(console2.text()));
    QVERIFY(QFileInfo(output).size() < first + first / 2);
}

void TestVoravazizBuilder::fakeConverterOutcomes_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("built");
    QTest::addColumn<QString>("reason");
    // $6 is the output name, $7 the package: the runner passes -verbose -locale de -c1 -o name opf.
    const QByteArray write = "printf 'new book' > \"$(dirname \"$7\")/$6\"\n";
    QTest::newRow("exit 0 with a book") << (write + "exit 0\n") << true << "";
    QTest::newRow("exit 1 with a book") << (write + "echo 'WARNING: w'\nexit 1\n") << true << "";
    QTest::newRow("exit 2") << QByteArray("echo 'ERROR: e'\nexit 2\n") << false << "The converter ended with exit code 2.";
    QTest::newRow("exit 3 with a book") << (write + "exit 3\n") << false << "The converter ended with exit code 3.";
    QTest::newRow("crash after writing") << (write + "kill -SEGV $$\n") << false << "The converter stopped abnormally";
    QTest::newRow("exit 0 without a book") << QByteArray("exit 0\n") << false << "The converter wrote no book at ";
}

void TestVoravazizBuilder::fakeConverterOutcomes()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, built);
    QFETCH(QString, reason);
    writeFakeConverter(m_fakeBin, script);
    useStandIns(m_fakeBin);
    const QString output = QDir(QFileInfo(m_opf).absolutePath()).filePath(QStringLiteral("Fake.zeno"));
    writeBytes(output, "stale book");
    const QString target = m_dir.filePath(QStringLiteral("fake-target.zeno"));
    QFile::remove(target);

    VoravazizBuilder builder;
    ConsoleRecorder console;
    QVERIFY(build(builder, console, m_opf, QStringLiteral("Fake.zeno"), target));
    QCOMPARE(builder.succeeded(), built);
    QCOMPARE(console.lines.last(), built ? kBuildSucceededMessage : kBuildFailedMessage);
    if (built) {
        QCOMPARE(bytesOf(output), QByteArray("new book"));
        QCOMPARE(bytesOf(target), QByteArray("new book"));
        QCOMPARE(VoravazizBuilder::setAsideBooks(output), QStringList());
        QCOMPARE(QDir(QFileInfo(output).absolutePath()).entryList({QStringLiteral("*.previous")}, QDir::Files | QDir::Hidden),
                 QStringList());
    } else {
        QCOMPARE(builder.status(), VoravazizBuilder::kFailedStatus);
        QVERIFY2(console.text().contains(reason), qPrintable(console.text()));
        // Neither a stale book nor a fragment of this build is handed on.
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(bytesOf(output), QByteArray("stale book"));
    }
    QFile::remove(output);
}

void TestVoravazizBuilder::utf8SplitAcrossReadsAndStandardErrorReachTheConsole()
{
    // "é" is C3 A9, "漫" E6 BC AB: each is cut between two writes.
    writeFakeConverter(m_fakeBin, "printf 'caf\\303'\nsleep 0.3\nprintf '\\251 \\346\\274'\nsleep 0.3\n"
                                  "printf '\\253\\n'\necho 'problem on stderr' >&2\nexit 2\n");
    useStandIns(m_fakeBin);
    VoravazizBuilder builder;
    ConsoleRecorder console;
    QVERIFY(build(builder, console, m_opf, QStringLiteral("Split.zeno"), QString()));
    const QString text = console.lines.join(QString());
    QVERIFY2(text.contains(QStringLiteral("café 漫")), qPrintable(text));
    QVERIFY(!text.contains(QChar::ReplacementCharacter));
    QVERIFY(text.contains(QStringLiteral("problem on stderr")));
}

void TestVoravazizBuilder::carriageReturnsAndTheLastLineFeedAreRemoved()
{
    writeFakeConverter(m_fakeBin, "printf 'first <line>\\r\\nsecond & last\\r\\n'\nexit 2\n");
    useStandIns(m_fakeBin);
    VoravazizBuilder builder;
    ConsoleRecorder console;
    QVERIFY(build(builder, console, m_opf, QStringLiteral("Crlf.zeno"), QString()));
    QCOMPARE(console.lines.first(), QStringLiteral("first &lt;line&gt;\nsecond &amp; last"));
}

void TestVoravazizBuilder::aConverterThatCannotStartIsAFailedBuild()
{
    qputenv("PATH", QFile::encodeName(m_fakeBin)); // holds no converter
    VoravazizBuilder builder;
    ConsoleRecorder console;
    connect(&builder, &VoravazizBuilder::buildOutputReady, &console, &ConsoleRecorder::append);
    QSignalSpy finished(&builder, &VoravazizBuilder::buildFinished);
    builder.buildFile(m_opf, QStringLiteral("None.zeno"), m_dir.filePath(QStringLiteral("none-target.zeno")));
    // Not inside the call: the caller's progress dialog is not shown yet.
    QCOMPARE(finished.count(), 0);
    QVERIFY(finished.wait(5000));
    QCOMPARE(builder.status(), VoravazizBuilder::kFailedStatus);
    QVERIFY2(console.text().contains(QStringLiteral("The converter voravaziz could not be started")),
             qPrintable(console.text()));
    QVERIFY(console.text().contains(QStringLiteral("search path (PATH)")));
    QCOMPARE(console.lines.last(), kBuildFailedMessage);
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("none-target.zeno"))));
}

void TestVoravazizBuilder::cancelKillsTheConverterWithoutFinishing()
{
    const QString pidFile = m_dir.filePath(QStringLiteral("fake.pid"));
    writeFakeConverter(m_fakeBin, "echo $$ > '" + QFile::encodeName(pidFile) + "'\necho started\nexec sleep 30\n");
    useStandIns(m_fakeBin);
    VoravazizBuilder builder;
    ConsoleRecorder console;
    connect(&builder, &VoravazizBuilder::buildOutputReady, &console, &ConsoleRecorder::append);
    QSignalSpy finished(&builder, &VoravazizBuilder::buildFinished);
    builder.buildFile(m_opf, QStringLiteral("Cancel.zeno"), QString());
    QTRY_VERIFY(console.text().contains(QStringLiteral("started")));
    const QByteArray pid = bytesOf(pidFile).trimmed();
    QVERIFY(QFileInfo::exists(QStringLiteral("/proc/") + pid));
    QElapsedTimer timer;
    timer.start();
    builder.cancelBuild();
    QVERIFY(timer.elapsed() < 10000);
    QTest::qWait(200);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(builder.status(), -1);
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"))
            || bytesOf(QStringLiteral("/proc/") + pid + QStringLiteral("/stat")).contains(" Z "));
}

void TestVoravazizBuilder::aFailedCopyKeepsTheOldTargetAndSaysWhere()
{
    // A target below a regular file cannot be written, even by root.
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    writeBytes(blocker, "a file, not a folder");
    const QString target = blocker + QStringLiteral("/Book.zeno");
    VoravazizBuilder builder;
    ConsoleRecorder console;
    QVERIFY(build(builder, console, m_opf, QStringLiteral("Copy.zeno"), target));
    QVERIFY2(builder.succeeded(), qPrintable(console.text()));
    const QString output = builder.outputPath();
    QVERIFY(console.lines.contains(QStringLiteral("Couldn't save file at the specified location. Saved to ") + output));
    QVERIFY(QFileInfo(output).isFile());
    QCOMPARE(bytesOf(blocker), QByteArray("a file, not a folder"));
    QFile::remove(output);
}

void TestVoravazizBuilder::aCopyCutShortByAFullDiskKeepsTheOldTarget()
{
    // The converter lifts the limit for itself: only the runner's own copy meets the full disk.
    writeFakeConverter(m_fakeBin, "ulimit -S -f unlimited\n"
                                  "head -c 6000 /dev/zero | tr '\\0' b > \"$(dirname \"$7\")/$6\"\nexit 0\n");
    useStandIns(m_fakeBin);
    const QString target = m_dir.filePath(QStringLiteral("full/Book.zeno"));
    QDir().mkpath(QFileInfo(target).absolutePath());
    writeBytes(target, "an older export");
    const QString output = QDir(QFileInfo(m_opf).absolutePath()).filePath(QStringLiteral("Full.zeno"));
    QCOMPARE(FileSizeLimit::run(1024, "buildAndReportTheFailedCopy", {m_opf, target, output}), 0);
    QCOMPARE(bytesOf(output).size(), 6000);
    QCOMPARE(bytesOf(target), QByteArray("an older export"));
    QCOMPARE(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{"Book.zeno"});
    QFile::remove(output);
}

void TestVoravazizBuilder::aKilledBuildsPreviousBookIsPutBackOrRemovedOnceTheConverterEnds_data()
{
    QTest::addColumn<QByteArray>("orphan"); // what the converter does once its editor is gone
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("the conversion fails") << QByteArray("exit 2\n") << QByteArray("last good book");
    // As when the editor's end takes the converter with it (its output pipe closed).
    QTest::newRow("the converter is killed too") << QByteArray("kill -KILL $$\n") << QByteArray("last good book");
    // As the real converter: written beside, renamed into place; stopped before it gets there.
    QTest::newRow("the conversion would finish")
        << QByteArray("out=\"$(dirname \"$7\")/$6\"\nprintf 'newer book' > \"$out.part\"\nmv \"$out.part\" \"$out\"\nexit 0\n")
        << QByteArray("last good book");
}

void TestVoravazizBuilder::aKilledBuildsPreviousBookIsPutBackOrRemovedOnceTheConverterEnds()
{
    QFETCH(QByteArray, orphan);
    QFETCH(QByteArray, kept);
    const QString output = QDir(QFileInfo(m_opf).absolutePath()).filePath(QStringLiteral("Killed.zeno"));
    writeBytes(output, "last good book");
    const QString pidFile = m_dir.filePath(QStringLiteral("orphan.pid"));
    const QString goFile = m_dir.filePath(QStringLiteral("orphan.go"));
    QFile::remove(pidFile);
    QFile::remove(goFile);
    writeFakeConverter(m_fakeBin, "echo $$ > '" + QFile::encodeName(pidFile) + "'\nwhile [ ! -e '" + QFile::encodeName(goFile)
                                      + "' ]; do sleep 0.05; done\n" + orphan);
    useStandIns(m_fakeBin);

    // The editor builds and is killed while the converter runs.
    QProcess editor;
    editor.setProcessChannelMode(QProcess::ForwardedChannels);
    editor.start(QCoreApplication::applicationFilePath(),
                 {QString::fromLatin1(kBuildUntilKilled), m_opf, QStringLiteral("Killed.zeno")});
    QVERIFY(editor.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!bytesOf(pidFile).trimmed().isEmpty(), kBuildTimeoutMs);
    const QByteArray pid = bytesOf(pidFile).trimmed();
    QVERIFY(!QFileInfo::exists(output));
    const QStringList asides = VoravazizBuilder::setAsideBooks(output);
    QCOMPARE(asides.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\.Killed\\.zeno\\.%1-\\d+\\.previous$").arg(editor.processId()))
                 .match(QFileInfo(asides.first()).fileName())
                 .hasMatch(),
             qPrintable(asides.first()));
    QCOMPARE(bytesOf(asides.first()), QByteArray("last good book"));
    editor.kill();
    QVERIFY(editor.waitForFinished(kBuildTimeoutMs));
    QCOMPARE(editor.exitStatus(), QProcess::CrashExit);

    // The converter is stopped before it goes on; then the book the author had is in its place
    // again, with nothing hidden beside it. It is let go only once stopped: the keeper looks for
    // its editor now and then, and a whole book that reaches the output before is kept as newer.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"))
                                 || bytesOf(QStringLiteral("/proc/") + pid + QStringLiteral("/stat")).contains(" Z "),
                             kBuildTimeoutMs);
    writeBytes(goFile, "go");
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(asides.first()), kBuildTimeoutMs);
    QCOMPARE(bytesOf(output), kept);

    // The next build fails and hands on what was there.
    writeFakeConverter(m_fakeBin, "exit 2\n");
    VoravazizBuilder builder;
    ConsoleRecorder console;
    QVERIFY(build(builder, console, m_opf, QStringLiteral("Killed.zeno"), QString()));
    QVERIFY(!builder.succeeded());
    QCOMPARE(bytesOf(output), kept);
    QCOMPARE(QDir(QFileInfo(output).absolutePath()).entryList({QStringLiteral("*.previous")}, QDir::Files | QDir::Hidden),
             QStringList());
    QFile::remove(output);
}

void TestVoravazizBuilder::aBookPlaceLinkedOutOfTheFolderTakesNothingOutside_data()
{
    // A name is "@name" for a link to that name in the folder outside, else the bytes it holds.
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("aside"); // under the name every build of earlier versions used
    QTest::addColumn<bool>("refused");
    QTest::newRow("the book's place a link to a book outside") << QByteArray("@Linked.zeno") << QByteArray() << true;
    QTest::newRow("the book's place a dangling link, a book set aside")
        << QByteArray("@Missing.zeno") << QByteArray("last good book") << true;
    // Each build sets aside under a name of its own: one left at another name is no obstacle.
    QTest::newRow("the set-aside name a link to a file outside")
        << QByteArray("last good book") << QByteArray("@Linked.zeno") << false;
    QTest::newRow("the set-aside name a dangling link") << QByteArray("last good book") << QByteArray("@Missing.zeno") << false;
}

// Setting the previous book aside, putting it back and removing it act only inside the folder the
// book is built into: whatever the converter does, the files outside stay as they were.
void TestVoravazizBuilder::aBookPlaceLinkedOutOfTheFolderTakesNothingOutside()
{
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, aside);
    QFETCH(bool, refused);
    const QString outside = m_dir.filePath(QStringLiteral("outside"));
    QVERIFY(QDir(outside).removeRecursively());
    writeBytes(outside + QStringLiteral("/Linked.zeno"), "someone else's book");
    writeBytes(outside + QStringLiteral("/other.txt"), "someone else's file");
    const QMap<QString, QByteArray> outsideBefore = treeBytes(outside);
    const QString outputPath = QDir(QFileInfo(m_opf).absolutePath()).filePath(QStringLiteral("Linked.zeno"));
    const QString asidePath = QDir(QFileInfo(m_opf).absolutePath()).filePath(QStringLiteral(".Linked.zeno.previous"));
    QFile::remove(outputPath);
    QFile::remove(asidePath);
    auto place = [&](const QString &path, const QByteArray &what) {
        if (what.startsWith('@'))
            QVERIFY(::symlink(QFile::encodeName(outside + QLatin1Char('/') + QString::fromUtf8(what.mid(1))).constData(),
                              QFile::encodeName(path).constData()) == 0);
        else if (!what.isEmpty())
            writeBytes(path, what);
    };
    place(outputPath, output);
    place(asidePath, aside);
    // The converter writes where it is told, as the real one does.
    writeFakeConverter(m_fakeBin, "printf 'new book' > \"$(dirname \"$7\")/$6\"\nexit 0\n");
    useStandIns(m_fakeBin);

    VoravazizBuilder builder;
    ConsoleRecorder console;
    QVERIFY(build(builder, console, m_opf, QStringLiteral("Linked.zeno"), QString()));
    QCOMPARE(treeBytes(outside), outsideBefore);
    if (refused) {
        // Refused before the converter ran: the book that was there is where it was.
        QVERIFY2(!builder.succeeded(), qPrintable(console.text()));
        QVERIFY(console.text().contains(QStringLiteral("could not be moved aside")));
        const QString kept = output.startsWith('@') ? asidePath : outputPath;
        const QByteArray keptBytes = output.startsWith('@') ? aside : output;
        if (!keptBytes.isEmpty())
            QCOMPARE(bytesOf(kept), keptBytes);
    } else {
        QVERIFY2(builder.succeeded(), qPrintable(console.text()));
        QCOMPARE(bytesOf(outputPath), QByteArray("new book"));
        // The link leads outside: it is neither followed nor taken for this book's.
        QVERIFY(QFileInfo(asidePath).isSymLink());
    }
    QFile::remove(outputPath);
    QFile::remove(asidePath);
}

void TestVoravazizBuilder::aBuildEndedWithTheEditorPutsThePreviousBookBack()
{
    const QString output = QDir(QFileInfo(m_opf).absolutePath()).filePath(QStringLiteral("Ended.zeno"));
    writeBytes(output, "last good book");
    const QString pidFile = m_dir.filePath(QStringLiteral("ended.pid"));
    QFile::remove(pidFile);
    // Removes the book at once, as the converter does, and works on until it is stopped.
    writeFakeConverter(m_fakeBin, "out=\"$(dirname \"$7\")/$6\"\nrm -f \"$out\"\necho $$ > '" + QFile::encodeName(pidFile)
                                      + "'\nwhile :; do sleep 0.05; done\n");
    useStandIns(m_fakeBin);
    {
        // The editor ends (a quit, a termination signal) while the converter runs.
        VoravazizBuilder builder;
        builder.buildFile(m_opf, QStringLiteral("Ended.zeno"), QString());
        QTRY_VERIFY_WITH_TIMEOUT(!bytesOf(pidFile).trimmed().isEmpty(), kBuildTimeoutMs);
        QVERIFY(!QFileInfo::exists(output));
    }
    QCOMPARE(bytesOf(output), QByteArray("last good book"));
    QCOMPARE(VoravazizBuilder::setAsideBooks(output), QStringList());
    QFile::remove(output);
}

void TestVoravazizBuilder::eachBuildSetsAsideUnderAHiddenNameOfItsOwnWithinTheNameLimit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("other"); // another book's file in the same folder
    const QString cjk(80, QChar(0x6F2B));
    QTest::newRow("a short name") << "Harbour.zeno" << "Harbour.zeno.zeno";
    QTest::newRow("240 bytes of title") << QString(240, QLatin1Char('t')) + ".zeno" << QString(240, QLatin1Char('t')) + "x.zeno";
    QTest::newRow("240 bytes of CJK title") << cjk + ".zeno" << cjk + QChar(0x6D77) + ".zeno";
    QTest::newRow("250 bytes of title") << QString(250, QLatin1Char('t')) + ".zeno" << QString(249, QLatin1Char('t')) + ".zeno";
}

void TestVoravazizBuilder::eachBuildSetsAsideUnderAHiddenNameOfItsOwnWithinTheNameLimit()
{
    QFETCH(QString, name);
    QFETCH(QString, other);
    QTemporaryDir dir;
    const QString output = dir.filePath(name);
    // Two builds, the first one's copy older; the book file may be made at all.
    writeBytes(output, "book");
    const QString first = VoravazizBuilder::newSetAsidePath(output);
    writeBytes(first, "first");
    QFile older(first);
    QVERIFY(older.open(QIODevice::ReadWrite));
    QVERIFY(older.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    older.close();
    const QString second = VoravazizBuilder::newSetAsidePath(output);
    QVERIFY(second != first);
    writeBytes(second, "second");
    for (const QString &aside : {first, second}) {
        QCOMPARE(QFileInfo(aside).absolutePath(), dir.path());
        QVERIFY(QFileInfo(aside).fileName().startsWith(QLatin1Char('.')));
        QVERIFY(QFile::encodeName(QFileInfo(aside).fileName()).size() <= VoravazizBuilder::kMaxNameBytes);
    }
    QStringList expected{second, first};
    // The one name every build of an earlier version used, where it fits.
    const QString shared = dir.filePath(QLatin1Char('.') + name + QStringLiteral(".previous"));
    if (QFile::encodeName(QFileInfo(shared).fileName()).size() <= VoravazizBuilder::kMaxNameBytes) {
        writeBytes(shared, "an earlier version's");
        QFile oldest(shared);
        QVERIFY(oldest.open(QIODevice::ReadWrite));
        QVERIFY(oldest.setFileTime(QDateTime::currentDateTime().addSecs(-7200), QFileDevice::FileModificationTime));
        expected << shared;
    }
    QCOMPARE(VoravazizBuilder::setAsideBooks(output), expected);

    // Another book's copies are not this book's, nor the other way round.
    const QString others = VoravazizBuilder::newSetAsidePath(dir.filePath(other));
    writeBytes(others, "another book");
    QCOMPARE(VoravazizBuilder::setAsideBooks(output), expected);
    QCOMPARE(VoravazizBuilder::setAsideBooks(dir.filePath(other)), QStringList{others});

    // Each comes back or goes: the newest is put back, the older ones are removed.
    QFile::remove(output);
    VoravazizBuilder::recoverSetAsideBook(output);
    QCOMPARE(bytesOf(output), QByteArray("second"));
    QCOMPARE(VoravazizBuilder::setAsideBooks(output), QStringList());
    QCOMPARE(bytesOf(others), QByteArray("another book"));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], kBuildUntilKilled) == 0) {
        VoravazizBuilder builder;
        builder.buildFile(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString());
        return app.exec();
    }
    TestVoravazizBuilder test;
    int stepCode = 0;
    if (FileSizeLimit::runStepIfAsked(&test, app.arguments(), &stepCode))
        return stepCode;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_voravazizbuilder.moc"
