// The real PX2 program as a child process, with its home and settings folders in a temporary
// folder: start-up, the application log, the command-line open and the crash report.

#include "tests/support/PackageFixture.h"
#include "helpers/ShellBooks.h"
#include "helpers/SlowSrcpeel.h"
#include "tests/support/ZenoFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>

namespace {

// PX_BINARY_DIR has to be defined by the build as a quoted string, because the preprocessor joins
// it to the literal that follows.
const QString kProgram = QStringLiteral(PX_BINARY_DIR "/bin/PX2");
// start() counts this text in the log to tell that the window is up. It has to match the program's
// message letter for letter, or each start runs into its timeout.
const QString kReady = QStringLiteral("Completed setting up UI");
const QString kVersionLine = QStringLiteral("Version: 1.160 and Revision:cf63ffb");
constexpr int kStartTimeoutMs = 30000;
constexpr int kCrashTimeoutMs = 90000;

} // namespace

// Each test gets an empty temporary folder from init() and holds at most one editor in m_process.
// Since start-up is seen through the log, most checks read files the running program has written
// rather than talking to it.
class TestPx2Process : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithTheVersionLineInTheLogFolder();
    void secondStartAppendsToTheSameLog();
    void plainFileNamedLikeTheLogFolderPutsTheLogInHome();
    void oneArgumentOpensThatBookAndRemembersIt();
    void oneArgumentOpensAnEpubOrAZenoBook_data();
    void oneArgumentOpensAnEpubOrAZenoBook();
    void twoArgumentsOpenNothing();
    void crashLeavesAReportInTheLogFolder();
    void filesThatMayNotGrowEndNothing();
    void programsTheEditorStartsGetTheSignalHandlingItStartedWith_data();
    void programsTheEditorStartsGetTheSignalHandlingItStartedWith();

private:
    QString home() const { return m_dir->filePath("home"); }
    // init() makes home() but not .vellor, so a log found here also shows that the program created
    // the folder.
    QString logPath() const { return QDir(home()).filePath(".vellor/PX2.log"); }
    QString log(const QString &path = QString()) const;
    // Starts PX2 and waits until its window is set up.
    void start(const QStringList &arguments, const QString &logFile = QString());
    // Starts PX2 with no file allowed to grow past limit bytes.
    void startLimited(const QStringList &arguments, qint64 limit);
    QProcessEnvironment environment() const;
    void stop();

    // Declared before m_process so that it is destroyed after it: the process is gone before its
    // folder is removed.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_process;
};

void TestPx2Process::init()
{
    QVERIFY2(QFileInfo::exists(kProgram), qPrintable(kProgram));
    // Assigning a new folder deletes the one from the previous test, with its log and settings.
    // cleanup() has ended the process using it by then.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(home()));
}

void TestPx2Process::cleanup()
{
    // QtTest also calls cleanup() after a failed check, so an early return from a test leaves no
    // editor running.
    stop();
}

QString TestPx2Process::log(const QString &path) const
{
    QFile file(path.isEmpty() ? logPath() : path);
    // A file that cannot be opened reads as empty text. That lets start() poll before the log
    // exists and simply count zero matches.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QProcessEnvironment TestPx2Process::environment() const
{
    // The test's own environment is the base, so PATH and library paths stay usable. The entries
    // below replace those that would lead to the user's real files or need a display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home());
    env.insert("XDG_CONFIG_HOME", m_dir->filePath("config"));
    env.insert("XDG_DATA_HOME", m_dir->filePath("data"));
    env.insert("XDG_CACHE_HOME", m_dir->filePath("cache"));
    env.insert("XDG_RUNTIME_DIR", m_dir->path());
    env.insert("TMPDIR", m_dir->path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

void TestPx2Process::start(const QStringList &arguments, const QString &logFile)
{
    // The old process has to end before the count below, or a line it still writes could be taken
    // for the new one's.
    stop();
    // The log is appended to, so finding the text is not enough. On a second start the log already
    // holds one ready line, readyBefore is 1, and the wait ends when the count reaches 2.
    const int readyBefore = log(logFile).count(kReady);
    m_process = std::make_unique<QProcess>();
    m_process->setProcessEnvironment(environment());
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start(kProgram, arguments);
    QVERIFY(m_process->waitForStarted());
    // The state check ends the wait at once when the program exits early. The comparison after it
    // then tells that case from a successful start.
    QTRY_VERIFY_WITH_TIMEOUT(log(logFile).count(kReady) > readyBefore || m_process->state() != QProcess::Running,
                             kStartTimeoutMs);
    QCOMPARE(m_process->state(), QProcess::Running);
}

void TestPx2Process::stop()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        // kill() sends SIGKILL, so the editor runs no shutdown code. What a test reads after
        // stop() must have reached the disk while the program was running.
        m_process->kill();
        m_process->waitForFinished();
    }
    m_process.reset();
}

void TestPx2Process::startsWithTheVersionLineInTheLogFolder()
{
    QVERIFY(!QFileInfo::exists(QDir(home()).filePath(".vellor")));
    start({});
    const QString text = log();
    QVERIFY(text.contains(kVersionLine));
    QVERIFY(text.contains(" INFO MainWindow - " + kVersionLine));
    // The search is case-sensitive, so the lower-case "setting up UI" in kReady does not match. If
    // the text were missing, indexOf() would give -1 and the check would fail.
    QVERIFY(text.indexOf(kVersionLine) < text.indexOf("Setting up UI"));
    QVERIFY(!text.contains("Attempting to open file"));
    // The default level leaves DEBUG records out.
    QVERIFY(!text.contains(" DEBUG "));
}

void TestPx2Process::secondStartAppendsToTheSameLog()
{
    start({});
    stop();
    start({});
    // One line per start: a log overwritten by the second start would hold only 1.
    QCOMPARE(log().count(kVersionLine), 2);
}

void TestPx2Process::plainFileNamedLikeTheLogFolderPutsTheLogInHome()
{
    // A regular file holding the name keeps a folder of that name from being created.
    QFile blocker(QDir(home()).filePath(".vellor"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString inHome = QDir(home()).filePath("PX2.log");
    // The fallback path is passed so that start() polls the file being written. The default path
    // leads through a plain file and would read as empty until the timeout.
    start({}, inHome);
    QVERIFY(log(inHome).contains(kVersionLine));
}

void TestPx2Process::oneArgumentOpensThatBookAndRemembersIt()
{
    const QString opf = ShellBooks::write(m_dir->filePath("books/Harbour"));
    start({opf});
    // start() returns once the window is ready, and the book may be opened after that, so this
    // line needs its own wait.
    QTRY_VERIFY_WITH_TIMEOUT(log().contains("Opened the book " + opf), kStartTimeoutMs);
    // This path follows from the XDG_CONFIG_HOME set in environment(). The file is read while the
    // editor still runs, so both values must already be saved.
    QSettings settings(QDir(m_dir->filePath("config")).filePath("Orvane/PX2.ini"), QSettings::IniFormat);
    QCOMPARE(settings.value("comics.lastopencomics").toString(), opf);
    QCOMPARE(settings.value("ui/recent").toStringList().value(0), opf);
}

void TestPx2Process::oneArgumentOpensAnEpubOrAZenoBook_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("EPUB") << "epub";
    QTest::newRow("Zeno") << "zeno";
}

void TestPx2Process::oneArgumentOpensAnEpubOrAZenoBook()
{
    QFETCH(QString, suffix);
    const QString source = m_dir->filePath("source");
    ShellBooks::write(source, ShellBooks::Kind::Comic, 3);
    const QString epub = m_dir->filePath("books/Harbour.epub");
    QVERIFY(QDir().mkpath(m_dir->filePath("books")));
    QVERIFY(ShellBooks::writeEpubOf(source, epub));
    QString book = epub;
    if (suffix == "zeno") {
        // The editor hands a Zeno book to srcpeel, which takes the EPUB out of it.
        book = m_dir->filePath("books/Harbour.zeno");
        QVERIFY(ZenoFixture::writePackageBook(book, {PackageFixture::readFile(epub)}));
        // With the EPUB gone, the Zeno file is the only source the book can come from.
        QVERIFY(QFile::remove(epub));
    }
    start({book});
    // An ERROR record ends the wait early, and the next check then prints the whole log instead of
    // timing out without a reason.
    QTRY_VERIFY_WITH_TIMEOUT(log().contains("Opened the book " + book) || log().contains(" ERROR "), kStartTimeoutMs);
    QVERIFY2(log().contains("Opened the book " + book), qPrintable(log()));
    // The package was unpacked into a new folder beside the book.
    QVERIFY(!QDir(m_dir->filePath("books")).entryList({"px2-Harbour*"}, QDir::Dirs).isEmpty());
}

void TestPx2Process::twoArgumentsOpenNothing()
{
    const QString opf = ShellBooks::write(m_dir->filePath("books/Harbour"));
    start({opf, opf});
    // The check is for something absent, so the editor gets some time after start-up in which a
    // wrong open would show in the log.
    QTest::qWait(300);
    QVERIFY(!log().contains("Attempting to open file"));
}

void TestPx2Process::crashLeavesAReportInTheLogFolder()
{
    start({});
    // Let start-up settle, so the signal finds the program waiting for events.
    QTest::qWait(500);
    ::kill(pid_t(m_process->processId()), SIGSEGV);
    QVERIFY(m_process->waitForFinished(kCrashTimeoutMs));
    // CrashExit means a signal ended the process: writing the report must not turn the crash into
    // a normal exit.
    QCOMPARE(m_process->exitStatus(), QProcess::CrashExit);

    const QDir folder(QDir(home()).filePath(".vellor"));
    const QStringList reports = folder.entryList({"PX2-crash-*.txt"}, QDir::Files);
    QCOMPARE(reports.size(), 1);
    const QString report = log(folder.filePath(reports.first()));
    QVERIFY2(report.contains("signal 11 (Segmentation fault)"), qPrintable(report.left(400)));
    QVERIFY(report.contains(kVersionLine));
    QVERIFY2(report.contains("main.cpp"), qPrintable(report));
}

namespace {

// A process whose files may not grow past a limit, as under a quota or "ulimit -f".
class LimitedProcess : public QProcess
{
public:
    explicit LimitedProcess(qint64 limit) : m_limit(limit) {}

protected:
    // Runs in the child between fork and exec, so the limit binds the editor but not the test,
    // which still has to write its own files. Setting the hard limit too keeps an unprivileged
    // child from raising it again.
    void setupChildProcess() override
    {
        const rlimit size{rlim_t(m_limit), rlim_t(m_limit)};
        setrlimit(RLIMIT_FSIZE, &size);
    }

private:
    qint64 m_limit;
};

} // namespace

// Unlike start(), this does not wait for kReady: with a full log that line can never appear. The
// caller has to pick another sign of progress.
void TestPx2Process::startLimited(const QStringList &arguments, qint64 limit)
{
    stop();
    m_process = std::make_unique<LimitedProcess>(limit);
    m_process->setProcessEnvironment(environment());
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start(kProgram, arguments);
    QVERIFY(m_process->waitForStarted());
}

void TestPx2Process::filesThatMayNotGrowEndNothing()
{
    // The log is as long as files may grow: every line the editor writes fails, as on a full
    // disk, and it goes on to open the book named on its command line.
    const qint64 limit = 64 * 1024;
    const QString opf = ShellBooks::write(m_dir->filePath("books/Harbour"));
    // The editor has not run yet, so the log's folder has to be made here.
    QVERIFY(QDir().mkpath(QFileInfo(logPath()).absolutePath()));
    QFile full(logPath());
    QVERIFY(full.open(QIODevice::WriteOnly));
    QCOMPARE(full.write(QByteArray(int(limit), '-')), limit);
    full.close();
    startLimited({opf}, limit);
    // The log cannot show that the book was opened, so the lock file in the book's folder is the
    // sign. Being a new file, it is still free to grow up to the limit.
    const QString lock = QDir(m_dir->filePath("books/Harbour")).filePath(".px2-book.lock");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lock) || m_process->state() != QProcess::Running, kStartTimeoutMs);
    // Writing past the limit raises SIGXFSZ, whose default action ends the process. Still running
    // means the editor survived the failed writes.
    QCOMPARE(m_process->state(), QProcess::Running);
    QVERIFY(QFileInfo::exists(lock));
    // The same size shows that nothing was appended and that the log was not cut short to make
    // room.
    QCOMPARE(QFileInfo(logPath()).size(), limit);
}

namespace {

// A process that starts with SIGXFSZ ignored or at its default, whatever the test's own is.
class FileSizeSignalProcess : public QProcess
{
public:
    explicit FileSizeSignalProcess(bool ignored) : m_ignored(ignored) {}

protected:
    // An ignored signal stays ignored across exec, whereas a handler would be reset to the
    // default. That is how the setting reaches the program being started.
    void setupChildProcess() override { std::signal(SIGXFSZ, m_ignored ? SIG_IGN : SIG_DFL); }

private:
    bool m_ignored;
};

} // namespace

void TestPx2Process::programsTheEditorStartsGetTheSignalHandlingItStartedWith_data()
{
    QTest::addColumn<bool>("ignoredAtStart");
    // The two rows catch opposite mistakes: an editor that ignores SIGXFSZ and hands that on fails
    // the first, and one that always resets it to the default fails the second.
    QTest::newRow("SIGXFSZ at its default") << false;
    QTest::newRow("SIGXFSZ ignored") << true;
}

void TestPx2Process::programsTheEditorStartsGetTheSignalHandlingItStartedWith()
{
    QFETCH(bool, ignoredAtStart);
    // The editor in a folder of its own runs the srcpeel beside it, which stays for the look.
    const QString bin = m_dir->filePath("bin");
    const QString program = SlowSrcpeel::placeEditor(bin);
    QVERIFY(!program.isEmpty());
    const QString pidFile = m_dir->filePath("srcpeel.pid");
    QVERIFY(SlowSrcpeel::write(bin, pidFile));
    // stop() kills only the editor, not the tool it started. The guard ends the tool on each way
    // out, including a failed check.
    const auto endTool = qScopeGuard([&pidFile] {
        if (SlowSrcpeel::exists(SlowSrcpeel::pid(pidFile)))
            ::kill(pid_t(SlowSrcpeel::pid(pidFile)), SIGKILL);
    });
    QVERIFY(QDir().mkpath(m_dir->filePath("books")));
    const QString book = m_dir->filePath("books/Harbour.zeno");
    QVERIFY(ZenoFixture::writePackageBook(book, {QByteArray("PK\003\004 the source package")}));

    // What the editor started with: a program started the same way shows it.
    FileSizeSignalProcess reference(ignoredAtStart);
    reference.start("sleep", {"60"});
    QVERIFY(reference.waitForStarted());
    const qint64 ignored = SlowSrcpeel::signalMask(reference.processId(), "SigIgn");
    const qint64 blocked = SlowSrcpeel::signalMask(reference.processId(), "SigBlk");
    reference.kill();
    reference.waitForFinished();
    // A negative value means that the mask could not be read.
    QVERIFY(ignored >= 0 && blocked >= 0);
    // Signal n is bit n - 1 of the mask. Where SIGXFSZ is 25, as on x86 Linux, that is bit 24, or
    // 0x1000000. This confirms that the reference really started as the row says.
    QCOMPARE(bool(ignored & (1LL << (SIGXFSZ - 1))), ignoredAtStart);

    stop();
    // start() is not used because it runs kProgram in a plain QProcess, while this test needs the
    // copy in bin and the chosen signal setting.
    m_process = std::make_unique<FileSizeSignalProcess>(ignoredAtStart);
    m_process->setProcessEnvironment(environment());
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start(program, {book});
    QVERIFY(m_process->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(SlowSrcpeel::pid(pidFile) != 0 || m_process->state() != QProcess::Running,
                             kStartTimeoutMs);
    QCOMPARE(m_process->state(), QProcess::Running);
    const qint64 tool = SlowSrcpeel::pid(pidFile);
    // The whole masks are compared, so a change to another signal that the editor passed on would
    // show as well.
    QCOMPARE(SlowSrcpeel::signalMask(tool, "SigIgn"), ignored);
    QCOMPARE(SlowSrcpeel::signalMask(tool, "SigBlk"), blocked);
}

// The test needs no GUI application of its own, as the windows belong to the child process.
QTEST_GUILESS_MAIN(TestPx2Process)
#include "tst_px2process.moc"
