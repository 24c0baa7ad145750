// The converter runner with the real converter stand-in and with fake converters that fail
// the ways a real one can: what reaches the console, the outcome, the output and the copy.

#include "helpers/BuildFixture.h"
#include "helpers/BuildNames.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/SettingsSandbox.h"

#include "app/docks/ConsoleDock.h"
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
#include <QSet>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Vellor::Voravaziz::VoravazizBuilder;

// From tests/support/TestFiles.h, whose writeBytes and bytesOf the fixture's own would clash with.
QMap<QString, QByteArray> treeBytes(const QString &folder);
// Takes the tree by value, so the caller's snapshot stays whole and can be compared again later.
QMap<QString, QByteArray> treeWithout(QMap<QString, QByteArray> tree, const QStringList &names);
// Compared before and after a build next to the bytes: equal bytes alone would also be found in a
// file that was replaced by a copy.
QByteArray fileIdentity(const QString &path);
using namespace BuildFixture;
using namespace BuildNames;

class TestVoravazizBuilder : public QObject
{
    Q_OBJECT

public:
    // The step under the file-size limit: true when the build finished and said where the
    // book was saved instead of the target.
    Q_INVOKABLE bool buildAndReportTheFailedCopy(const QStringList &arguments)
    {
        // The arguments are, in order, the package, the export target and the path the book is
        // expected at. This method runs by name through FileSizeLimit::run() and main(), so
        // renaming it means changing the string in aCopyCutShortByAFullDiskKeepsTheOldTarget()
        // too.
        VoravazizBuilder builder;
        ConsoleRecorder console;
        // A copy that fails does not fail the build, so the return value needs all three: the end
        // signal, success, and the line that tells where the book is.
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
    void aKilledEditorsConverterEndsWithItAndTheBookFileStaysWhole_data();
    void aKilledEditorsConverterEndsWithItAndTheBookFileStaysWhole();
    void aBookPlaceLinkedOutOfTheFolderTakesNothingOutside_data();
    void aBookPlaceLinkedOutOfTheFolderTakesNothingOutside();
    void aBuildEndedWithItsEditorLeavesTheBookFileAndNoBuildFiles();
    void aFolderAtTheBookNameFailsTheBuildAndIsLeftAsItIs_data();
    void aFolderAtTheBookNameFailsTheBuildAndIsLeftAsItIs();
    void aCancelledBuildLeavesTheBookFileAndNoBuildFiles();
    void leftoversOfEndedBuildsAreRemovedAndHeldOnesKept();
    void setAsideBooksComeBackOrGoWithoutWaiting_data();
    void setAsideBooksComeBackOrGoWithoutWaiting();
    void aSetAsideBookStaysWhenALinkIsAtTheBookName_data();
    void aSetAsideBookStaysWhenALinkIsAtTheBookName();
    void theConsoleShowsTheBookPathAsItIs();
    void leftoversOfAnEndedBuildGoAfterTheTitleChanged_data();
    void leftoversOfAnEndedBuildGoAfterTheTitleChanged();
    void aBookNamedAtTheNameLimitIsExported();
    void buildNamesFitTheNameLimitAndNameOneBookOnly_data();
    void buildNamesFitTheNameLimitAndNameOneBookOnly();

private:
    // Runs one build and waits for its end; false when buildFinished() never came.
    bool build(VoravazizBuilder &builder, ConsoleRecorder &console, const QString &opf, const QString &name,
               const QString &target);

    SettingsSandbox m_sandbox;
    // Holds the shared book, the fake converters and the export targets. It lives as long as the
    // test object, so files left by one test are seen by the next unless removed.
    QTemporaryDir m_dir;
    // The shared book's package, set once in initTestCase(). Its folder is also where the built
    // books are expected.
    QString m_opf;
    // Folder for scripts named voravaziz. It takes part in the lookup just for tests that pass it
    // to useStandIns() or set PATH to it.
    QString m_fakeBin;
};

void TestVoravazizBuilder::initTestCase()
{
    QVERIFY(QFileInfo(standIn(QStringLiteral("voravaziz"))).isExecutable());
    // The builder passes the locale on to the converter, so the "de" in the expected argument
    // lists comes from this line.
    LocalizationUtils::setLocale(QStringLiteral("de"));
    // Three pages, two of them with names beyond ASCII; the console test relies on the count with
    // "Page 1 of 3".
    auto book = makeBook(0, m_dir.filePath(QStringLiteral("Harbour Lights")), QStringLiteral("Harbour Lights"),
                         {QStringLiteral("Cover"), QStringLiteral("Départ"), QStringLiteral("海")});
    QVERIFY(book);
    m_opf = book->opfPath();
    m_fakeBin = m_dir.filePath(QStringLiteral("fakebin"));
    QDir().mkpath(m_fakeBin);
}

// Runs before each test row. A test may have changed PATH or left a script behind, and either
// would make the next build use the wrong converter.
void TestVoravazizBuilder::init()
{
    useStandIns();
    QFile::remove(QDir(m_fakeBin).filePath(QStringLiteral("voravaziz")));
}

// Starts the build with compression c1 and verbose on, the argument order the scripts' $6 and $7
// depend on. The return value says merely that the build ended; whether it succeeded is for the
// caller to ask the builder. Calling it again with the same builder adds a connection, so earlier
// recorders go on receiving lines.
bool TestVoravazizBuilder::build(VoravazizBuilder &builder, ConsoleRecorder &console, const QString &opf,
                                 const QString &name, const QString &target)
{
    connect(&builder, &VoravazizBuilder::buildOutputReady, &console, &ConsoleRecorder::append);
    // The spy has to exist before buildFile(), or a signal sent early would go unnoticed.
    QSignalSpy finished(&builder, &VoravazizBuilder::buildFinished);
    builder.buildFile(opf, name, target, QStringLiteral("c1"), true);
    // The count is looked at first because wait() waits for a further signal: had the one signal
    // already come, waiting would run into the timeout.
    return finished.count() == 1 || finished.wait(kBuildTimeoutMs);
}

void TestVoravazizBuilder::argumentsFollowTheConverterCommandLine_data()
{
    QTest::addColumn<bool>("verbose");
    QTest::addColumn<QString>("compression");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");
    // The order matters as much as the content: options first, then -o with the name, and the
    // package last. The compression is given without its dash and gets it here, "c1" becoming
    // "-c1".
    QTest::newRow("everything") << true << "c1" << "Book.zeno"
                                << QStringList{"-verbose", "-locale", "de", "-c1", "-o", "Book.zeno", "/b/content.opf"};
    // An empty compression must leave no argument at all, neither an empty string nor a lone dash.
    QTest::newRow("no compression") << true << "" << "Book.zeno"
                                    << QStringList{"-verbose", "-locale", "de", "-o", "Book.zeno", "/b/content.opf"};
    // Without a name the -o goes as well; left behind, it would take the package path as its
    // value.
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
    // Shows the order of replacement: were the ampersand replaced after the angle brackets, "<"
    // would become "&lt;" and then "&amp;lt;".
    QTest::newRow("markup") << "a<b & c>d" << "a&lt;b &amp; c&gt;d";
    // Text that already looks like an entity is still plain converter output, so its ampersand is
    // escaped too and the console shows the four characters the converter wrote.
    QTest::newRow("entity escaped again") << "&lt;" << "&amp;lt;";
    QTest::newRow("quotes untouched") << "say \"hi\" it's" << "say \"hi\" it's";
}

void TestVoravazizBuilder::outputIsEscapedForTheConsole()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    // The function changes its argument in place, which is why the fetched text itself is compared
    // afterwards.
    VoravazizBuilder::escapeBuildOutput(text);
    QCOMPARE(text, escaped);
}

void TestVoravazizBuilder::realConverterBuildsTheBookAndCopiesIt()
{
    const QString target = m_dir.filePath(QStringLiteral("export/Harbour Lights copy.zeno"));
    QDir().mkpath(QFileInfo(target).absolutePath());
    // An existing file at the target shows that the export replaces it and does not just fill an
    // empty place.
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
    // The export is a byte-for-byte copy of the book in the book folder, which stays there as
    // well.
    QCOMPARE(bytesOf(target), bytesOf(output));

    const QString text = console.text();
    QVERIFY2(text.contains(QStringLiteral("Page 1 of 3: html/")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Output: ")));
    QCOMPARE(buildFilesIn(QFileInfo(output).absolutePath(), QFileInfo(output).fileName()), QStringList());
    QVERIFY(console.lines.size() >= 3);
    // The closing message comes last, with one empty line before it to set it off from the
    // converter's output.
    QCOMPARE(console.lines.mid(console.lines.size() - 2), QStringList({QString(), kBuildSucceededMessage}));

    // A rebuild packs the book folder again: the book of the build before is no part of it.
    const qint64 first = QFileInfo(output).size();
    VoravazizBuilder again;
    ConsoleRecorder console2;
    QVERIFY(build(again, console2, m_opf, QStringLiteral("Harbour Lights.zeno"), target));
    QVERIFY(again.succeeded());
    // Had the old book been packed, its file name would stand among the archive's entries and so
    // in the bytes of the new one.
    QVERIFY2(!bytesOf(output).contains("Harbour Lights.zeno"), qPrintable(console2.text()));
    // The second guard needs no name: with a first size of 4000 bytes the limit is 6000, and a
    // book carrying the former one inside would come out at about twice the size.
    QVERIFY(QFileInfo(output).size() < first + first / 2);
}

void TestVoravazizBuilder::fakeConverterOutcomes_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("built");
    QTest::addColumn<QString>("reason");
    // $6 is the output name, $7 the package: the runner passes -verbose -locale de -c1 -o name opf.
    const QByteArray write = "printf 'new book' > \"$(dirname \"$7\")/$6\"\n";
    // Exit codes 0 and 1 both count as built when a book is there; 1 stands for warnings.
    QTest::newRow("exit 0 with a book") << (write + "exit 0\n") << true << "";
    QTest::newRow("exit 1 with a book") << (write + "echo 'WARNING: w'\nexit 1\n") << true << "";
    QTest::newRow("exit 2") << QByteArray("echo 'ERROR: e'\nexit 2\n") << false << "The converter ended with exit code 2.";
    // A book was written, yet the exit code decides: anything above 1 is a failure and the fresh
    // file must not be used.
    QTest::newRow("exit 3 with a book") << (write + "exit 3\n") << false << "The converter ended with exit code 3.";
    // The script sends the signal to its own shell, so the process ends by a crash and has no exit
    // code to report.
    QTest::newRow("crash after writing") << (write + "kill -SEGV $$\n") << false << "The converter stopped abnormally";
    // A good exit code is not enough, because the builder also looks for the file it asked for.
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
    // A book from an earlier build lies at the output name. It must give way to a good build and
    // survive a failed one, which the two branches below check.
    writeBytes(output, "stale book");
    const QString target = m_dir.filePath(QStringLiteral("fake-target.zeno"));
    // Removed because the rows share this path: a copy exported by an earlier row would look like
    // one handed on by a failed build.
    QFile::remove(target);

    VoravazizBuilder builder;
    ConsoleRecorder console;
    QVERIFY(build(builder, console, m_opf, QStringLiteral("Fake.zeno"), target));
    QCOMPARE(builder.succeeded(), built);
    QCOMPARE(console.lines.last(), built ? kBuildSucceededMessage : kBuildFailedMessage);
    if (built) {
        QCOMPARE(bytesOf(output), QByteArray("new book"));
        QCOMPARE(bytesOf(target), QByteArray("new book"));
        // The earlier book must not stay behind under a set-aside name after success. The folder
        // is also listed directly, hidden files included, so the check does not rest on the
        // builder's own search alone.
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

// The pauses in the script make the bytes of one character arrive in separate reads. A decoder
// that started afresh on each read would turn the halves into replacement characters; the script's
// exit code 2 does not matter, as only the output is checked.
void TestVoravazizBuilder::utf8SplitAcrossReadsAndStandardErrorReachTheConsole()
{
    // "é" is C3 A9, "漫" E6 BC AB: each is cut between two writes.
    writeFakeConverter(m_fakeBin, "printf 'caf\\303'\nsleep 0.3\nprintf '\\251 \\346\\274'\nsleep 0.3\n"
                                  "printf '\\253\\n'\necho 'problem on stderr' >&2\nexit 2\n");
    useStandIns(m_fakeBin);
    VoravazizBuilder builder;
    ConsoleRecorder console;
    QVERIFY(build(builder, console, m_opf, QStringLiteral("Split.zeno"), QString()));
    // One line of output arrives in several pieces, so the pieces are joined before the search.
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
    // The two carriage returns and the final line feed are gone, while the line feed between the
    // lines stays. Without this the console would show an empty line after the output, since the
    // recorder's entries are lines of their own.
    QCOMPARE(console.lines.first(), QStringLiteral("first &lt;line&gt;\nsecond &amp; last"));
}

void TestVoravazizBuilder::aConverterThatCannotStartIsAFailedBuild()
{
    // PATH is replaced as a whole, not extended, and init() has already removed any script from
    // this folder.
    qputenv("PATH", QFile::encodeName(m_fakeBin)); // holds no converter
    VoravazizBuilder builder;
    ConsoleRecorder console;
    connect(&builder, &VoravazizBuilder::buildOutputReady, &console, &ConsoleRecorder::append);
    QSignalSpy finished(&builder, &VoravazizBuilder::buildFinished);
    builder.buildFile(m_opf, QStringLiteral("None.zeno"), m_dir.filePath(QStringLiteral("none-target.zeno")));
    // Not inside the call: the caller's progress dialog is not shown yet.
    QCOMPARE(finished.count(), 0);
    // The failure is reported from the event loop, so a caller can finish setting up after
    // buildFile() and still receive the signal.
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
    // The exec matters: sleep takes over the shell's process, so the number written to the file is
    // that of the process cancelBuild() has to end. Without it the sleep would be a child with
    // another number.
    writeFakeConverter(m_fakeBin, "echo $$ > '" + QFile::encodeName(pidFile) + "'\necho started\nexec sleep 30\n");
    useStandIns(m_fakeBin);
    VoravazizBuilder builder;
    ConsoleRecorder console;
    connect(&builder, &VoravazizBuilder::buildOutputReady, &console, &ConsoleRecorder::append);
    QSignalSpy finished(&builder, &VoravazizBuilder::buildFinished);
    builder.buildFile(m_opf, QStringLiteral("Cancel.zeno"), QString());
    // The script writes its number before this line, so the number is complete once "started" is
    // on the console.
    QTRY_VERIFY(console.text().contains(QStringLiteral("started")));
    const QByteArray pid = bytesOf(pidFile).trimmed();
    QVERIFY(QFileInfo::exists(QStringLiteral("/proc/") + pid));
    QElapsedTimer timer;
    timer.start();
    builder.cancelBuild();
    // Well below the 30 seconds of the sleep, so a cancel that waited for the converter to end by
    // itself would be noticed.
    QVERIFY(timer.elapsed() < 10000);
    // Leaves time for a late buildFinished(). After a cancel none may come, and the status stays
    // -1 as for a build without a result.
    QTest::qWait(200);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(builder.status(), -1);
    // An ended process can keep its /proc entry until its parent collects it; the state Z in its
    // stat file is that case and counts as ended.
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"))
            || bytesOf(QStringLiteral("/proc/") + pid + QStringLiteral("/stat")).contains(" Z "));
}

void TestVoravazizBuilder::aFailedCopyKeepsTheOldTargetAndSaysWhere()
{
    // A target below a regular file cannot be written, even by root.
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    writeBytes(blocker, "a file, not a folder");
    // The parent of this path is a file, so creating anything there fails whatever the
    // permissions, while a read-only folder would not stop root.
    const QString target = blocker + QStringLiteral("/Book.zeno");
    VoravazizBuilder builder;
    ConsoleRecorder console;
    QVERIFY(build(builder, console, m_opf, QStringLiteral("Copy.zeno"), target));
    // The book itself was built, so the build succeeds; what went wrong with the copy is told in a
    // console line that names the built book.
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
    // Runs buildAndReportTheFailedCopy() under a limit of 1024 bytes a file. The book has 6000, so
    // the copy breaks off partway. The result 0 means the step returned true.
    QCOMPARE(FileSizeLimit::run(1024, "buildAndReportTheFailedCopy", {m_opf, target, output}), 0);
    QCOMPARE(bytesOf(output).size(), 6000);
    QCOMPARE(bytesOf(target), QByteArray("an older export"));
    // Looks for remains of the broken copy as well: the target's folder may hold the old export
    // and nothing beside it, not even a hidden file.
    QCOMPARE(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{"Book.zeno"});
    QFile::remove(output);
}

void TestVoravazizBuilder::aKilledEditorsConverterEndsWithItAndTheBookFileStaysWhole_data()
{
    QTest::addColumn<QByteArray>("script"); // a fake converter; empty: the stand-in, slowed down
    QTest::newRow("the converter stand-in") << QByteArray();
    // Stays on through the signals a polite stop sends; a scratch file like the stand-in's.
    QTest::newRow("a converter that ignores TERM, HUP and INT")
        << QByteArray("trap '' TERM HUP INT\n: > \"$(dirname \"$7\")/$6.epub.$$.voravaziz-tmp\"\nexec sleep 600\n");
}

// The editor is killed while its converter works: the system ends the converter with it, so
// nothing renames a book into place later; the book built before stays the same file, and the
// next build, which fails, leaves the folder exactly as it was before the killed one.
void TestVoravazizBuilder::aKilledEditorsConverterEndsWithItAndTheBookFileStaysWhole()
{
    QFETCH(QByteArray, script);
    const QString name = QStringLiteral("Killed.zeno");
    const QString folder = QFileInfo(m_opf).absolutePath();
    const QString output = QDir(folder).filePath(name);
    {
        // The earlier book is a real one, and the block ends its builder before the snapshot, so
        // nothing of it is still at work in the folder.
        VoravazizBuilder first;
        ConsoleRecorder console;
        QVERIFY(build(first, console, m_opf, name, QString()));
        QVERIFY2(first.succeeded(), qPrintable(console.text()));
    }
    // The identity is kept along with the tree because a killed build could put back an equal book
    // and still have replaced the file.
    const QByteArray identity = fileIdentity(output);
    const QMap<QString, QByteArray> before = treeBytes(folder);
    QVERIFY(before.value(name).size() > 1000);
    QCOMPARE(buildFilesIn(folder, name), QStringList());
    // A process that has nothing to do with the build. If ending the converter reached too far,
    // this one would be hit as well.
    const std::unique_ptr<QProcess> unrelated = startSleeper();
    QVERIFY(unrelated);

    if (!script.isEmpty()) {
        writeFakeConverter(m_fakeBin, script);
        useStandIns(m_fakeBin);
    }
    // The editor is a second process, as this one could not be killed and go on checking. main()
    // takes the editor's part in it when asked to.
    QProcess editor;
    const bool started = startEditorBuilding(editor, m_opf, name, script.isEmpty());
    useStandIns();
    QVERIFY(started);
    QTRY_VERIFY_WITH_TIMEOUT(runningConverter(folder, name) > 0, kBuildTimeoutMs);
    // The number is fetched while the editor lives, since the converter must be found again by
    // number after its parent is gone.
    const qint64 converter = runningConverter(folder, name);
    QVERIFY(!processEnded(converter));
    // kill() cannot be caught, so no destructor or handler of the editor runs. What ends the
    // converter must work without the editor's help.
    editor.kill();
    QVERIFY(editor.waitForFinished(kBuildTimeoutMs));
    QCOMPARE(editor.exitStatus(), QProcess::CrashExit);
    QTRY_VERIFY_WITH_TIMEOUT(processEnded(converter), kBuildTimeoutMs);
    QCOMPARE(fileIdentity(output), identity);
    QCOMPARE(bytesOf(output), before.value(name));
    // Its names stay until the next build finds its lock free.
    QVERIFY(!buildFilesIn(folder, name).isEmpty());

    // The next build fails on purpose: a successful one would put a new book in place, and it
    // could no longer be seen that cleaning up alone brings back the old state.
    writeFakeConverter(m_fakeBin, "echo 'ERROR: the pages are broken'\nexit 2\n");
    useStandIns(m_fakeBin);
    VoravazizBuilder next;
    ConsoleRecorder console;
    QVERIFY(build(next, console, m_opf, name, QString()));
    QVERIFY(!next.succeeded());
    QCOMPARE(fileIdentity(output), identity);
    // Names and contents of the whole folder are back to the first snapshot, so the killed build's
    // lock, part-built book and scratch files are gone and the failed build added nothing.
    QCOMPARE(treeBytes(folder), before);
    // No signal went anywhere but to the editor's own converter.
    QCOMPARE(unrelated->state(), QProcess::Running);
    unrelated->kill();
    unrelated->waitForFinished();
    QFile::remove(output);
}

void TestVoravazizBuilder::aBookPlaceLinkedOutOfTheFolderTakesNothingOutside_data()
{
    // A name is "@name" for a link to that name in the folder outside, else the bytes it holds.
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("aside"); // at a set-aside name of the book
    QTest::addColumn<bool>("refused");
    // In the refused rows the book's own place is the link. Writing there would go through it to a
    // file the book does not own.
    QTest::newRow("the book's place a link to a book outside") << QByteArray("@Linked.zeno") << QByteArray() << true;
    QTest::newRow("the book's place a dangling link, a book set aside")
        << QByteArray("@Missing.zeno") << QByteArray("last good book") << true;
    // A link at a set-aside name is neither put back over a book nor removed.
    QTest::newRow("the set-aside name a link to a file outside")
        << QByteArray("last good book") << QByteArray("@Linked.zeno") << false;
    QTest::newRow("the set-aside name a dangling link") << QByteArray("last good book") << QByteArray("@Missing.zeno") << false;
}

// Putting the built book in place and recovering set-aside books act only inside the folder the
// book is built into: whatever the converter does, the files outside stay as they were.
void TestVoravazizBuilder::aBookPlaceLinkedOutOfTheFolderTakesNothingOutside()
{
    // The rows place links or plain files at the output name and at the set-aside name, then
    // build. The outside folder must be unchanged in both outcomes; the folder inside tells
    // whether the build was refused or went through.
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, aside);
    QFETCH(bool, refused);
    const QString outside = m_dir.filePath(QStringLiteral("outside"));
    // Starts from an empty place in each row; removing a folder that does not exist counts as
    // success.
    QVERIFY(QDir(outside).removeRecursively());
    writeBytes(outside + QStringLiteral("/Linked.zeno"), "someone else's book");
    writeBytes(outside + QStringLiteral("/other.txt"), "someone else's file");
    const QMap<QString, QByteArray> outsideBefore = treeBytes(outside);
    const QString outputPath = QDir(QFileInfo(m_opf).absolutePath()).filePath(QStringLiteral("Linked.zeno"));
    const QString asidePath = QDir(QFileInfo(m_opf).absolutePath()).filePath(QStringLiteral(".Linked.zeno.previous"));
    // Removing a path that is a symbolic link removes the link, not what it leads to, so the rows
    // cannot damage each other's outside files.
    QFile::remove(outputPath);
    QFile::remove(asidePath);
    // "@Missing.zeno" becomes a link to a file that does not exist outside, "last good book" a
    // plain file with these bytes, and an empty value places nothing. A failed QVERIFY in here
    // leaves just the lambda, not the test.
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
        QVERIFY2(console.text().contains(QStringLiteral("where the built book goes, leads outside the book folder")),
                 qPrintable(console.text()));
        // The check is on the entry that is no link. With "@Missing.zeno" as output that is the
        // set-aside book, which must not have been moved; with "@Linked.zeno" nothing was set
        // aside and there is nothing to compare.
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

void TestVoravazizBuilder::aBuildEndedWithItsEditorLeavesTheBookFileAndNoBuildFiles()
{
    const QString name = QStringLiteral("Ended.zeno");
    const QString folder = QFileInfo(m_opf).absolutePath();
    const QString output = QDir(folder).filePath(name);
    writeBytes(output, "last good book");
    const QByteArray identity = fileIdentity(output);
    // Taken with the old book in place and before the build starts, so lock, fragment and scratch
    // file all count as differences later.
    const QMap<QString, QByteArray> before = treeBytes(folder);
    const QString pidFile = m_dir.filePath(QStringLiteral("ended.pid"));
    QFile::remove(pidFile);
    // Writes a fragment where it is told and a scratch file, and works on until it is stopped.
    writeFakeConverter(m_fakeBin, "out=\"$(dirname \"$7\")/$6\"\nprintf fragment > \"$out\"\n: > \"$out.epub.$$.voravaziz-tmp\"\n"
                                  "echo $$ > '" + QFile::encodeName(pidFile) + "'\nexec sleep 600\n");
    useStandIns(m_fakeBin);
    {
        // The editor ends (a quit, a termination signal) while the converter runs.
        VoravazizBuilder builder;
        builder.buildFile(m_opf, name, QString());
        // The script writes its number after the fragment and the scratch file, so once the number
        // is there, both files exist and the cleanup has something to remove.
        QTRY_VERIFY_WITH_TIMEOUT(!bytesOf(pidFile).trimmed().isEmpty(), kBuildTimeoutMs);
        QVERIFY(!buildFilesIn(folder, name).isEmpty());
    }
    // Checked directly after the block without retrying: the builder's destructor must not return
    // before the converter has ended, or the converter could still write into the folder.
    QVERIFY(processEnded(bytesOf(pidFile).trimmed().toLongLong()));
    QCOMPARE(fileIdentity(output), identity);
    QCOMPARE(treeBytes(folder), before);
    QFile::remove(output);
}

void TestVoravazizBuilder::aFolderAtTheBookNameFailsTheBuildAndIsLeftAsItIs_data()
{
    QTest::addColumn<QString>("inside"); // the name of the file the folder holds
    QTest::newRow("the author's folder of notes") << "notes.txt";
    // A file of the same name inside the folder would be hit if the built book were moved into the
    // folder instead of to its name.
    QTest::newRow("a folder holding a book of the same name") << "Noted.zeno";
}

void TestVoravazizBuilder::aFolderAtTheBookNameFailsTheBuildAndIsLeftAsItIs()
{
    QFETCH(QString, inside);
    const QString name = QStringLiteral("Noted.zeno");
    const QString folder = QFileInfo(m_opf).absolutePath();
    const QString output = QDir(folder).filePath(name);
    writeBytes(output + QLatin1Char('/') + inside, "the author's own");
    const QByteArray identity = fileIdentity(output);
    const QMap<QString, QByteArray> before = treeBytes(folder);
    // The fake converter creates this file when it runs. Its absence afterwards shows that the
    // refusal comes before the converter is started.
    const QString ran = m_dir.filePath(QStringLiteral("converter-ran"));
    QFile::remove(ran);
    writeFakeConverter(m_fakeBin, "echo ran > '" + QFile::encodeName(ran) + "'\nprintf 'new book' > \"$(dirname \"$7\")/$6\"\n"
                                                                             "exit 0\n");
    useStandIns(m_fakeBin);

    VoravazizBuilder builder;
    ConsoleRecorder console;
    QVERIFY(build(builder, console, m_opf, name, QString()));
    QVERIFY(!builder.succeeded());
    const QString refusal = QStringLiteral("The book was not built: %1, where the built book goes, is a folder. It was left "
                                           "as it is; move or rename it and build again.")
                                .arg(output);
    // Console lines are HTML, so the whole message is escaped before the search; the path in it
    // could hold characters that escaping changes.
    QVERIFY2(console.lines.contains(refusal.toHtmlEscaped()), qPrintable(console.text()));
    QCOMPARE(console.lines.last(), kBuildFailedMessage);
    QVERIFY(!QFileInfo::exists(ran));
    QCOMPARE(fileIdentity(output), identity);
    QCOMPARE(treeBytes(folder), before);
    QVERIFY(QDir(output).removeRecursively());
}

void TestVoravazizBuilder::aCancelledBuildLeavesTheBookFileAndNoBuildFiles()
{
    const QString name = QStringLiteral("Cancelled.zeno");
    const QString folder = QFileInfo(m_opf).absolutePath();
    const QString output = QDir(folder).filePath(name);
    writeBytes(output, "last good book");
    const QByteArray identity = fileIdentity(output);
    const QMap<QString, QByteArray> before = treeBytes(folder);

    VoravazizBuilder builder;
    ConsoleRecorder console;
    connect(&builder, &VoravazizBuilder::buildOutputReady, &console, &ConsoleRecorder::append);
    QSignalSpy finished(&builder, &VoravazizBuilder::buildFinished);
    // The converter takes its environment when it starts, so the variable is needed just around
    // buildFile(). Removing it at once keeps the second build below at full speed.
    qputenv(kPauseVariable, kLongPauseMs);
    builder.buildFile(m_opf, name, QString());
    qunsetenv(kPauseVariable);
    QTRY_VERIFY_WITH_TIMEOUT(runningConverter(folder, name) > 0, kBuildTimeoutMs);
    const qint64 converter = runningConverter(folder, name);
    builder.cancelBuild();
    // No retry here either: cancelBuild() returns after the converter has ended, which makes the
    // comparison of the folder that follows reliable.
    QVERIFY(processEnded(converter));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(fileIdentity(output), identity);
    QCOMPARE(treeBytes(folder), before);

    // The next build puts its book in place and leaves nothing else.
    ConsoleRecorder console2;
    // The same builder is used again, so a cancelled build must leave it ready for the next one.
    // This time the book is really replaced.
    QVERIFY(build(builder, console2, m_opf, name, QString()));
    QVERIFY2(builder.succeeded(), qPrintable(console2.text()));
    QVERIFY(bytesOf(output).size() > 1000);
    QCOMPARE(buildFilesIn(folder, name), QStringList());
    // The book itself is taken out on both sides, as its bytes have changed; all other names must
    // match the state before the cancelled build.
    QCOMPARE(treeWithout(treeBytes(folder), {name}), treeWithout(before, {name}));
    QFile::remove(output);
}

// Builds that ended with their editor left their names; those whose lock is free go at the next
// build, those a running process holds stay, and so does every name of another kind.
void TestVoravazizBuilder::leftoversOfEndedBuildsAreRemovedAndHeldOnesKept()
{
    const QString name = QStringLiteral("Left.zeno");
    const QString folder = QFileInfo(m_opf).absolutePath();
    const QString output = QDir(folder).filePath(name);
    writeBytes(output, "last good book");
    // Names of one build share a dot, the book's name without suffix and sixteen hexadecimal
    // digits, which tie the part-built book and the scratch files to the lock with the same
    // digits.
    const QString ended = QStringLiteral(".Left.0123456789abcdef");
    const QString running = QStringLiteral(".Left.fedcba9876543210");
    const QStringList free{ended + ".lock",
                           ended + ".zeno",
                           ended + ".zeno.epub.99.voravaziz-tmp",
                           ended + ".zeno.99.voravaziz-tmp",
                           "Left.zeno.epub.123.voravaziz-tmp",
                           "Left.zeno.123.voravaziz-tmp",
                           ".Left.zeno.4242-1.previous"};
    // The second name is not locked itself: the lock file of its build protects it. The third
    // belongs to no build lock and is kept because it is locked directly.
    const QStringList held{running + ".lock", running + ".zeno.epub.98.voravaziz-tmp", "Left.zeno.epub.124.voravaziz-tmp"};
    // Near misses that must stay: a longer suffix, another book, a process number with a letter,
    // too few digits, and a folder where a scratch file's name would fit.
    const QStringList others{"Left.zenoX.125.voravaziz-tmp", "Other.zeno.epub.126.voravaziz-tmp",
                             "Left.zeno.epub.12a.voravaziz-tmp", ".Left.0123.lock", "Left.zeno.epub.127.voravaziz-tmp/notes.txt"};
    for (const QString &entry : free + held + others)
        writeBytes(QDir(folder).filePath(entry), "left by someone");
    // Other processes hold the locks, as a second editor and its converter would.
    const std::unique_ptr<QProcess> runningBuild = holdLock(QDir(folder).filePath(held.at(0)));
    const std::unique_ptr<QProcess> runningConverter = holdLock(QDir(folder).filePath(held.at(2)));
    QVERIFY(runningBuild && runningConverter);
    const QMap<QString, QByteArray> before = treeBytes(folder);
    writeFakeConverter(m_fakeBin, "printf 'new book' > \"$(dirname \"$7\")/$6\"\nexit 0\n");
    useStandIns(m_fakeBin);

    VoravazizBuilder builder;
    ConsoleRecorder console;
    QVERIFY(build(builder, console, m_opf, name, QString()));
    QVERIFY2(builder.succeeded(), qPrintable(console.text()));
    // What must be gone is named entry by entry, so both a leftover that stays and a foreign file
    // that goes break the comparison. The insert replaces the old book's bytes.
    QMap<QString, QByteArray> expected = treeWithout(before, free);
    expected.insert(name, "new book");
    QCOMPARE(treeBytes(folder), expected);

    // Once they end, their names go at the next build.
    runningBuild->kill();
    runningConverter->kill();
    QVERIFY(runningBuild->waitForFinished() && runningConverter->waitForFinished());
    QVERIFY(build(builder, console, m_opf, name, QString()));
    QVERIFY(builder.succeeded());
    // The same names that were kept a moment ago go now, so it was the lock that protected them
    // and not their form.
    QCOMPARE(treeBytes(folder), treeWithout(expected, held));
    for (const QString &entry : others)
        QFile::remove(QDir(folder).filePath(entry));
    QVERIFY(QDir(QDir(folder).filePath(QStringLiteral("Left.zeno.epub.127.voravaziz-tmp"))).removeRecursively());
    QFile::remove(output);
}

void TestVoravazizBuilder::setAsideBooksComeBackOrGoWithoutWaiting_data()
{
    using Tree = QMap<QString, QByteArray>;
    QTest::addColumn<Tree>("before"); // "<folder>" for a folder
    QTest::addColumn<QStringList>("newestFirst"); // the set-aside entries by age
    QTest::addColumn<Tree>("after");
    const QString aside = QStringLiteral(".Aside.zeno.4242-1.previous");
    const Tree otherBook{{"Other.zeno", "another book"}, {".Other.zeno.4242-1.previous", "another book's"}};
    // Adds another book and its set-aside copy to both the start and the expected end, so each row
    // also shows that recovery keeps to the book it was called for.
    auto with = [&](Tree tree) {
        for (auto it = otherBook.begin(); it != otherBook.end(); ++it)
            tree.insert(it.key(), it.value());
        return tree;
    };
    QTest::newRow("a book set aside, none at the book file")
        << with({{aside, "last good book"}}) << QStringList{aside} << with({{"Aside.zeno", "last good book"}});
    // With a plain newer book in place the older one has served its purpose and is removed.
    QTest::newRow("a book set aside, a book at the book file")
        << with({{aside, "last good book"}, {"Aside.zeno", "newer book"}}) << QStringList{aside}
        << with({{"Aside.zeno", "newer book"}});
    QTest::newRow("the author's folder set aside, none at the book file")
        << with({{aside, "<folder>"}, {aside + "/notes.txt", "notes"}}) << QStringList{aside}
        << with({{"Aside.zeno", "<folder>"}, {"Aside.zeno/notes.txt", "notes"}});
    // The same tree is used as start and end. A folder holds the author's own files, so it is not
    // deleted the way a set-aside book is, even though a newer book is in place.
    const Tree both = with({{aside, "<folder>"}, {aside + "/notes.txt", "notes"}, {"Aside.zeno", "newer book"}});
    QTest::newRow("the author's folder set aside, a book at the book file") << both << QStringList{aside} << both;
    // A folder at the name is no book that could replace the one set aside, so both stay as they
    // are.
    const Tree taken = with({{aside, "last good book"}, {"Aside.zeno", "<folder>"}, {"Aside.zeno/notes.txt", "notes"}});
    QTest::newRow("a book set aside, a folder at the book file") << taken << QStringList{aside} << taken;
    // The age decides, not the name: the newer one goes back to the book's name and the older one
    // is removed.
    QTest::newRow("two books set aside, none at the book file")
        << with({{".Aside.zeno.4242-2.previous", "newer"}, {".Aside.zeno.previous", "older"}})
        << QStringList{".Aside.zeno.4242-2.previous", ".Aside.zeno.previous"} << with({{"Aside.zeno", "newer"}});
}

void TestVoravazizBuilder::setAsideBooksComeBackOrGoWithoutWaiting()
{
    using Tree = QMap<QString, QByteArray>;
    QFETCH(Tree, before);
    QFETCH(QStringList, newestFirst);
    QFETCH(Tree, after);
    QTemporaryDir dir;
    // The map is walked in key order, so a folder's own entry comes before the files in it.
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (it.value() == "<folder>")
            QVERIFY(QDir().mkpath(dir.filePath(it.key())));
        else
            writeBytes(dir.filePath(it.key()), it.value());
    }
    // Ages are set after the contents are written, as adding a file changes its folder's time. The
    // first entry becomes one hour old, the second two hours, which gives files made within the
    // same moment a clear order.
    for (int i = 0; i < newestFirst.size(); ++i) {
        const QByteArray path = QFile::encodeName(dir.filePath(newestFirst.at(i)));
        // The first element is the access time, which is left alone; the second is the
        // modification time.
        const struct timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600 * (i + 1), 0}};
        QVERIFY(::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW) == 0);
    }
    QTRY_COMPARE(treeBytes(dir.path()), before);
    QElapsedTimer timer;
    timer.start();
    VoravazizBuilder::recoverSetAsideBook(dir.filePath(QStringLiteral("Aside.zeno")));
    // Nothing to wait for: a quick look at each name.
    QVERIFY(timer.elapsed() < 10000);
    QCOMPARE(treeBytes(dir.path()), after);
}

// A link at the book's name is no book a build put there, and the set-aside book's own second
// name is no newer book: the book set aside may be the only copy of the last good book and stays.
void TestVoravazizBuilder::aSetAsideBookStaysWhenALinkIsAtTheBookName_data()
{
    QTest::addColumn<QString>("target"); // where the link at the book's name leads, from the folder
    QTest::addColumn<bool>("hard"); // a second name of the same file, not a symbolic link
    const QString aside = QStringLiteral(".Aside.zeno.4242-1.previous");
    // The target is given relative to the folder of the link, so this link leads to the set-aside
    // file beside it. Removing that file because something is at the book's name would leave a
    // link to nothing.
    QTest::newRow("to the set-aside book") << aside << false;
    QTest::newRow("to a file of the folder") << "notes.txt" << false;
    QTest::newRow("to a folder of the folder") << "drafts" << false;
    QTest::newRow("to nothing") << "Missing.zeno" << false;
    // A hard link looks like a regular file, so it can be told from a newer book just by being the
    // same file as the one set aside.
    QTest::newRow("a second name of the set-aside book") << aside << true;
}

void TestVoravazizBuilder::aSetAsideBookStaysWhenALinkIsAtTheBookName()
{
    QFETCH(QString, target);
    QFETCH(bool, hard);
    QTemporaryDir dir;
    const QString aside = QStringLiteral(".Aside.zeno.4242-1.previous");
    writeBytes(dir.filePath(aside), "last good book");
    writeBytes(dir.filePath(QStringLiteral("notes.txt")), "notes");
    writeBytes(dir.filePath(QStringLiteral("drafts/page.txt")), "draft");
    const QString book = dir.filePath(QStringLiteral("Aside.zeno"));
    if (hard)
        QVERIFY(::link(QFile::encodeName(dir.filePath(target)).constData(), QFile::encodeName(book).constData()) == 0);
    else
        QVERIFY(QFile::link(target, book));
    // The snapshot is taken after the link is made, so it shows the link's name as part of the
    // state that must last.
    const QMap<QString, QByteArray> before = treeBytes(dir.path());

    VoravazizBuilder::recoverSetAsideBook(book);

    // Something is at the book's name: nothing is put back, nothing removed.
    QCOMPARE(treeBytes(dir.path()), before);
    QCOMPARE(bytesOf(dir.filePath(aside)), QByteArray("last good book"));
}

// The console dock the editor shows the build in: a book folder named with an ampersand reads
// there as the author named it, not as its markup.
void TestVoravazizBuilder::theConsoleShowsTheBookPathAsItIs()
{
    auto book = makeBook(0, m_dir.filePath(QStringLiteral("R&D notes")), QStringLiteral("R&D notes"),
                         {QStringLiteral("Cover")});
    QVERIFY(book);
    VoravazizBuilder builder;
    ConsoleDock dock(nullptr);
    // The dock gets the same signal as the recorder that build() connects, so the test sees the
    // lines as the editor displays them.
    connect(&builder, &VoravazizBuilder::buildOutputReady, &dock, &ConsoleDock::appendConsoleMessage);
    ConsoleRecorder console;
    QVERIFY(build(builder, console, book->opfPath(), QStringLiteral("R&D notes.zeno"), QString()));
    QVERIFY2(builder.succeeded(), qPrintable(console.text()));
    // The plain text is what remains after the dock has read the markup: "R&amp;D" in the line
    // becomes "R&D" here. Escaping twice would leave "&amp;" visible, which the last check looks
    // for.
    const QString shown = dock.textView()->toPlainText();
    const QString output = QDir::toNativeSeparators(QDir(QFileInfo(book->opfPath()).absolutePath()).filePath(QStringLiteral("R&D notes.zeno")));
    QVERIFY2(shown.contains(QStringLiteral("Output: ") + output), qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("&amp;")), qPrintable(shown));
}

// An editor killed during a build of the book under its old title left a hidden part-built book
// and its free lock; the author then renamed the book. Nothing holds them, and nothing but the
// next build of this folder's book would ever take them away. Names of another shape, and those
// of a build still running, whatever its book, stay.
void TestVoravazizBuilder::leftoversOfAnEndedBuildGoAfterTheTitleChanged_data()
{
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QStringList>("stays"); // a name ending in "/" is a folder
    QTest::addColumn<QStringList>("held"); // locked by a running process during the build
    const QString old = QStringLiteral(".Old Title.0123456789abcdef");
    const QStringList killed{old + ".lock", old + ".zeno", old + ".zeno.epub.99.voravaziz-tmp", old + ".zeno.99.voravaziz-tmp"};
    QTest::newRow("a killed build under the old title") << killed << QStringList() << QStringList();
    // The shapes differ in one respect at a time: something after the known ending, capital
    // digits, fifteen digits, a line feed at the end, no title, no leading dot, a part-built book
    // without its lock, and one whose lock is a folder.
    QTest::newRow("an author's hidden files of other shapes beside it")
        << killed
        << QStringList{old + ".zeno.txt",
                       old + ".lock.txt",
                       old + ".zeno.epub.99.voravaziz-tmp.bak",
                       ".notes.0123456789ABCDEF.lock",
                       ".notes.0123456789abcde.lock",
                       ".notes.0123456789abcdef.lock\n",
                       "..0123456789abcdef.lock",
                       "notes.0123456789abcdef.lock",
                       ".notes.1111111111111111.zeno",
                       ".Drafts.2222222222222222.lock/",
                       ".Drafts.2222222222222222.zeno"}
        << QStringList();
    const QString running = QStringLiteral(".Other Book.fedcba9876543210");
    // Just the lock file is held. The part-built book and the scratch file must stay because of
    // it, although the book being built has another name.
    QTest::newRow("a build of another book running in the folder")
        << killed << QStringList{running + ".lock", running + ".zeno", running + ".zeno.epub.98.voravaziz-tmp"}
        << QStringList{running + ".lock"};
}

void TestVoravazizBuilder::leftoversOfAnEndedBuildGoAfterTheTitleChanged()
{
    QFETCH(QStringList, gone);
    QFETCH(QStringList, stays);
    QFETCH(QStringList, held);
    QTemporaryDir dir;
    auto book = makeBook(0, dir.filePath(QStringLiteral("Book")), QStringLiteral("Renamed"), {QStringLiteral("Cover")});
    QVERIFY(book);
    const QString folder = QFileInfo(book->opfPath()).absolutePath();
    for (const QString &name : gone + stays) {
        if (name.endsWith(QLatin1Char('/')))
            writeBytes(QDir(folder).filePath(name + QStringLiteral("notes.txt")), "the author's");
        else
            writeBytes(QDir(folder).filePath(name), QByteArray(4096, 'x'));
    }
    // The holders must live through the build, because a lock goes with its process. The vector
    // owns them, so a check that fails and returns early destroys them too.
    std::vector<std::unique_ptr<QProcess>> holders;
    for (const QString &name : held) {
        holders.push_back(holdLock(QDir(folder).filePath(name)));
        QVERIFY(holders.back());
    }
    const QMap<QString, QByteArray> before = treeBytes(folder);
    VoravazizBuilder builder;
    ConsoleRecorder console;
    QVERIFY(build(builder, console, book->opfPath(), QStringLiteral("Renamed.zeno"), QString()));
    QVERIFY2(builder.succeeded(), qPrintable(console.text()));
    // exists() follows links and reports false for a dangling one, so the test for a link is
    // needed to be sure that nothing is left at the name.
    for (const QString &name : gone)
        QVERIFY2(!QFileInfo(QDir(folder).filePath(name)).isSymLink() && !QFileInfo::exists(QDir(folder).filePath(name)),
                 qPrintable(name));
    QVERIFY(QFileInfo(QDir(folder).filePath(QStringLiteral("Renamed.zeno"))).size() > 1000);
    // The entries the test made, by their top name; the book's own files and log are not its concern.
    QSet<QString> made;
    // A folder is known by its top name: ".Drafts.2222222222222222.lock/" and the notes.txt in it
    // both give ".Drafts.2222222222222222.lock".
    for (const QString &name : gone + stays)
        made << name.section(QLatin1Char('/'), 0, 0);
    // Works on a copy and keeps the entries whose top name the test made. erase() returns the next
    // position, so the loop must not step on by itself after removing one.
    auto ofMade = [&](QMap<QString, QByteArray> tree) {
        for (auto it = tree.begin(); it != tree.end();)
            it = made.contains(it.key().section(QLatin1Char('/'), 0, 0)) ? std::next(it) : tree.erase(it);
        return tree;
    };
    QCOMPARE(ofMade(treeBytes(folder)), treeWithout(ofMade(before), gone));
    for (const auto &holder : holders) {
        holder->kill();
        holder->waitForFinished();
    }
}

// Export of a book whose title takes the 250 bytes the wizard allows: the exported file has the
// book file's name, 255 bytes, and is written beside its place before it is put there.
void TestVoravazizBuilder::aBookNamedAtTheNameLimitIsExported()
{
    // 250 letters and the five of ".zeno" make 255 bytes, so anything added to this name for a
    // temporary file would be too long.
    const QString name = QString(250, QLatin1Char('t')) + QStringLiteral(".zeno");
    QVERIFY(QFile::encodeName(name).size() == VoravazizBuilder::kMaxNameBytes);
    const QString target = m_dir.filePath(QStringLiteral("long export/") + name);
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    VoravazizBuilder builder;
    ConsoleRecorder console;
    QVERIFY(build(builder, console, m_opf, name, target));
    QVERIFY2(builder.succeeded(), qPrintable(console.text()));
    const QString output = QDir(QFileInfo(m_opf).absolutePath()).filePath(name);
    QVERIFY(QFileInfo(output).size() > 1000);
    QVERIFY2(QFileInfo::exists(target), qPrintable(console.text()));
    // The comparison shows that the export was written in full and moved to its place, even though
    // the name leaves no room for an extra suffix.
    QCOMPARE(bytesOf(target), bytesOf(output));
    QFile::remove(output);
}

void TestVoravazizBuilder::buildNamesFitTheNameLimitAndNameOneBookOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("other"); // another book's file in the same folder
    // This character takes three bytes in UTF-8, so 83 of them make 249 bytes, 254 with the
    // suffix. A limit counted in characters would let such names grow too long.
    const QString cjk(83, QChar(0x6F2B));
    QTest::newRow("a short name") << "Harbour.zeno" << "Harbour.x.zeno";
    // The two titles differ in their last letter alone. A stem shortened by cutting off the end
    // would be the same for both, and one book's build would claim the other's files.
    QTest::newRow("250 bytes of title") << QString(250, QLatin1Char('t')) + ".zeno" << QString(249, QLatin1Char('t')) + "u.zeno";
    QTest::newRow("249 bytes of CJK title") << cjk + ".zeno" << QString(82, QChar(0x6F2B)) + QChar(0x6D77) + ".zeno";
}

void TestVoravazizBuilder::buildNamesFitTheNameLimitAndNameOneBookOnly()
{
    QFETCH(QString, name);
    QFETCH(QString, other);
    // Built by hand as the builder names its files. The longest name below adds 53 bytes to the
    // stem: the leading dot, 17 for the digits and their dot, and 35 for the rest, which leaves
    // the stem 202 of the 255 bytes.
    const QString build = QLatin1Char('.') + VoravazizBuilder::buildFileStem(name) + QStringLiteral(".0123456789abcdef");
    // The converter's scratch names add its process number, at most ten digits.
    const QStringList names{build + ".lock", build + ".zeno", build + ".zeno.epub.4194304.voravaziz-tmp",
                            build + ".zeno.1234567890.voravaziz-tmp", build + ".zeno.epub.1234567890.voravaziz-tmp"};
    // Three conditions on each name: it fits the limit, it is recognised as this book's, and it is
    // not taken for the other book's.
    for (const QString &made : names) {
        QVERIFY2(QFile::encodeName(made).size() <= VoravazizBuilder::kMaxNameBytes, qPrintable(made));
        QVERIFY2(VoravazizBuilder::isBuildFileName(name, made), qPrintable(made));
        QVERIFY2(!VoravazizBuilder::isBuildFileName(other, made), qPrintable(made));
    }
    QVERIFY(VoravazizBuilder::buildFileStem(name) != VoravazizBuilder::buildFileStem(other));
    // Includes the book's own name: taken for a build file, the finished book would be removed as
    // a leftover.
    for (const QString &foreign : {name, QStringLiteral("notes.txt"), build + ".lock.txt", build + ".lock\n",
                                   build + ".zeno.epub.1a.voravaziz-tmp",
                                   QLatin1Char('.') + VoravazizBuilder::buildFileStem(name) + QStringLiteral(".0123.lock")})
        QVERIFY2(!VoravazizBuilder::isBuildFileName(name, foreign), qPrintable(foreign));
}

// Written out instead of QTEST_MAIN because this program also runs as a child of its own tests, as
// the editor to be killed or as the step under the file-size limit. Those parts must be tried
// before qExec(), which would otherwise run the whole suite in the child.
int main(int argc, char **argv)
{
    // Comes first, since the console dock is a widget and the builder needs an event loop, and
    // app.arguments() is read below.
    QApplication app(argc, argv);
    int stepCode = 0;
    if (runEditorBuildingIfAsked(&stepCode))
        return stepCode;
    TestVoravazizBuilder test;
    // Gets the test object because the step is one of its methods. It runs without initTestCase(),
    // so the step takes its paths from the arguments and not from the members.
    if (FileSizeLimit::runStepIfAsked(&test, app.arguments(), &stepCode))
        return stepCode;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_voravazizbuilder.moc"
