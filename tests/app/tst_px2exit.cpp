// The real PX2 program ended by each way a program ends: its window closed through File >
// Exit, and the termination signals. On each, the window is destroyed, the update check still
// waiting for its answer is stopped and waited for, and the process ends normally.

#include "helpers/PagedBooks.h"
#include "helpers/SlowSrcpeel.h"
#include "tests/support/EpubFixture.h"
#include "tests/support/TestFiles.h"
#include "tests/support/ZenoFixture.h"

#include "book/BookLock.h"
#include "book/UnpackedCopies.h"
#include "helpers/PageSources.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kProgram = QStringLiteral(PX_BINARY_DIR "/bin/PX2");
const QString kReady = QStringLiteral("Completed setting up UI");
const QString kChecking = QStringLiteral("Checking for updates...");
const QString kTerminated = QStringLiteral("Application terminated");
const QString kOpening = QStringLiteral("Attempting to open file");
constexpr int kStartTimeoutMs = 30000;
constexpr int kEndTimeoutMs = 30000;
constexpr int kUnpackTimeoutMs = 120000;
constexpr int kFileExit = 0;
// A signal ends the editor within this, whatever its open or Add Pages was doing: far above the
// editor's own end (under a second), on a loaded machine too, and far below the end of work that
// does not hear the stop (a minute or more). How long the end takes is bench_termination's to watch.
constexpr qint64 kPromptMs = 10000;

bool xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    return tool.waitForFinished(kStartTimeoutMs) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

int visibleWindows()
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QString()});
    search.waitForFinished();
    return search.readAllStandardOutput().count('\n');
}

// Whether a window titled as the Add Pages dialog is shown.
bool dialogShown()
{
    return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                    QStringLiteral("^Add Pages$")});
}

} // namespace

class TestPx2Exit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyWayOfEndingStopsTheWorkersAndEndsCleanly_data();
    void everyWayOfEndingStopsTheWorkersAndEndsCleanly();
    void aTermWhileTheBookOfTheCommandLineOpensEndsTheEditor();
    void aTermDuringAnOpenStopsItsToolOrUnpackingAndEndsTheEditorAtOnce_data();
    void aTermDuringAnOpenStopsItsToolOrUnpackingAndEndsTheEditorAtOnce();
    void aTermDuringAddPagesEndsTheEditorAtOnceAndAddsNothing_data();
    void aTermDuringAddPagesEndsTheEditorAtOnceAndAddsNothing();
    void anUnpackingCutShortByAKillIsNoEarlierCopyAndGoesAtTheNextOpen();

private:
    QString home() const { return m_dir->filePath(QStringLiteral("home")); }
    // Starts program in the test's home with arguments; false when it did not start.
    bool start(const QString &program, const QStringList &arguments);
    // Sends the running editor SIGTERM and checks it ends cleanly within kPromptMs.
    void termAndAwaitPromptEnd();
    QString log() const;
    QProcessEnvironment environment() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_process;
    // Takes the update request and never answers it, so the check is still waiting at exit.
    QTcpServer m_silentServer;
    QList<QTcpSocket *> m_held;
};

void TestPx2Exit::init()
{
    QVERIFY2(QFileInfo::exists(kProgram), qPrintable(kProgram));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(home()));
    QVERIFY(m_silentServer.listen(QHostAddress::LocalHost));
    connect(&m_silentServer, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_silentServer.nextPendingConnection())
            m_held.append(socket);
    });
}

void TestPx2Exit::cleanup()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished();
    }
    m_process.reset();
    qDeleteAll(m_held);
    m_held.clear();
    m_silentServer.close();
}

QString TestPx2Exit::log() const
{
    QFile file(QDir(home()).filePath(QStringLiteral(".vellor/PX2.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QProcessEnvironment TestPx2Exit::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home());
    env.insert("XDG_CONFIG_HOME", m_dir->filePath("config"));
    env.insert("XDG_DATA_HOME", m_dir->filePath("data"));
    env.insert("XDG_CACHE_HOME", m_dir->filePath("cache"));
    env.insert("TMPDIR", m_dir->path());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("PX2_UPDATE_URL", QStringLiteral("http://127.0.0.1:%1/update.xml").arg(m_silentServer.serverPort()));
    return env;
}

bool TestPx2Exit::start(const QString &program, const QStringList &arguments)
{
    m_process = std::make_unique<QProcess>();
    m_process->setProcessEnvironment(environment());
    m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    m_process->start(program, arguments);
    return m_process->waitForStarted();
}

void TestPx2Exit::termAndAwaitPromptEnd()
{
    QCOMPARE(m_process->state(), QProcess::Running);
    QElapsedTimer sinceSignal;
    sinceSignal.start();
    ::kill(pid_t(m_process->processId()), SIGTERM);
    QVERIFY2(m_process->waitForFinished(kEndTimeoutMs), qPrintable(log().right(800)));
    const qint64 endedMs = sinceSignal.elapsed();
    qInfo("The editor ended %lld ms after the signal", endedMs);
    QVERIFY2(endedMs < kPromptMs, qPrintable(QString::number(endedMs)));
    QCOMPARE(m_process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_process->exitCode(), 0);
}

void TestPx2Exit::everyWayOfEndingStopsTheWorkersAndEndsCleanly_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("File > Exit") << kFileExit;
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestPx2Exit::everyWayOfEndingStopsTheWorkersAndEndsCleanly()
{
    QFETCH(int, signalNumber);
    QVERIFY(start(kProgram, {}));
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(kChecking) || m_process->state() != QProcess::Running, kStartTimeoutMs);
    QCOMPARE(m_process->state(), QProcess::Running);
    QTRY_VERIFY_WITH_TIMEOUT(!m_held.isEmpty(), kStartTimeoutMs);

    if (signalNumber == kFileExit) {
        // As a user does it: the window gets the focus, then Alt+F opens the File menu and x
        // chooses Exit.
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--name"), QStringLiteral("Panelora"), QStringLiteral("windowfocus"),
                                    QStringLiteral("--sync")}),
                 0);
        const int shown = visibleWindows();
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+f")}), 0);
        // The menu is a window of its own: x goes to it once it is there.
        QTRY_VERIFY_WITH_TIMEOUT(visibleWindows() > shown, kStartTimeoutMs);
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("x")}), 0);
    } else {
        ::kill(pid_t(m_process->processId()), signalNumber);
    }
    QVERIFY(m_process->waitForFinished(kEndTimeoutMs));
    QCOMPARE(m_process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_process->exitCode(), 0);

    const QString text = log();
    QVERIFY2(text.indexOf(kTerminated) > text.indexOf(kReady), qPrintable(text.right(800)));
    if (signalNumber != kFileExit)
        QVERIFY(text.contains(QStringLiteral("Ending on signal %1").arg(signalNumber)));
    else
        QVERIFY(text.contains(QStringLiteral("Shutting down")));
    QVERIFY(QDir(QDir(home()).filePath(".vellor")).entryList({"PX2-crash-*.txt"}, QDir::Files).isEmpty());
}

void TestPx2Exit::aTermWhileTheBookOfTheCommandLineOpensEndsTheEditor()
{
    // The package is a pipe until the test feeds it: the open named on the command line never
    // waits on it (a pipe is no regular file), and the signal comes as it is refused.
    const QString book = m_dir->filePath(QStringLiteral("Harbour"));
    const QString opf = PagedBooks::writeComic(book, 2);
    QFile package(opf);
    QVERIFY(package.open(QIODevice::ReadOnly));
    const QByteArray bytes = package.readAll();
    package.close();
    const QString real = opf + QStringLiteral(".real");
    QVERIFY(QFile::rename(opf, real));
    QCOMPARE(::mkfifo(QFile::encodeName(opf).constData(), 0600), 0);

    QVERIFY(start(kProgram, {opf}));
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(kOpening) || m_process->state() != QProcess::Running, kStartTimeoutMs);
    QCOMPARE(m_process->state(), QProcess::Running);
    ::kill(pid_t(m_process->processId()), SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("Ending on signal %1").arg(SIGTERM)), kEndTimeoutMs);

    // The open goes on to its end (a worker is never stopped by force), and so does the editor;
    // what the pipe is fed afterwards is never read.
    const int pipe = ::open(QFile::encodeName(opf).constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(pipe >= 0);
    QVERIFY(QFile::remove(opf));
    QVERIFY(QFile::rename(real, opf));
    QCOMPARE(::write(pipe, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(pipe);
    // A pipe at the package's name is refused at once rather than read: the editor may have
    // ended already.
    QVERIFY2(m_process->state() == QProcess::NotRunning || m_process->waitForFinished(kEndTimeoutMs),
             qPrintable(log().right(800)));
    QCOMPARE(m_process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_process->exitCode(), 0);
    const QString text = log();
    QVERIFY2(text.indexOf(kTerminated) > text.indexOf(QStringLiteral("Ending on signal")), qPrintable(text.right(800)));
    QVERIFY(QDir(QDir(home()).filePath(".vellor")).entryList({"PX2-crash-*.txt"}, QDir::Files).isEmpty());
}

void TestPx2Exit::aTermDuringAnOpenStopsItsToolOrUnpackingAndEndsTheEditorAtOnce_data()
{
    QTest::addColumn<bool>("zeno");
    // The EPUB's entry folder that is written when the signal comes.
    QTest::addColumn<QString>("writing");
    QTest::newRow("srcpeel taking out a Zeno book's source") << true << QString();
    QTest::newRow("an EPUB unpacking") << false << QStringLiteral("000");
    QTest::newRow("an EPUB unpacking, late") << false << QStringLiteral("060");
}

void TestPx2Exit::aTermDuringAnOpenStopsItsToolOrUnpackingAndEndsTheEditorAtOnce()
{
    QFETCH(bool, zeno);
    QFETCH(QString, writing);
    const QString books = m_dir->filePath(QStringLiteral("books"));
    QVERIFY(QDir().mkpath(books));
    const QString pidFile = m_dir->filePath(QStringLiteral("srcpeel.pid"));
    QString program = kProgram;
    QString book;
    if (zeno) {
        // The editor in a folder of its own runs the slow srcpeel beside it.
        const QString bin = m_dir->filePath(QStringLiteral("bin"));
        program = SlowSrcpeel::placeEditor(bin);
        QVERIFY(!program.isEmpty());
        QVERIFY(SlowSrcpeel::write(bin, pidFile));
        book = QDir(books).filePath(QStringLiteral("Harbour.zeno"));
        QVERIFY(ZenoFixture::writePackageBook(book, {QByteArray("PK\003\004 the source package")}));
    } else {
        // So many entries that the unpacking is still running when the signal comes.
        book = QDir(books).filePath(QStringLiteral("Many.epub"));
        QVERIFY(writeEpubWithManyEntries(book, "OEBPS/content.opf", {{"OEBPS/content.opf", "<package/>"}}, 100000));
    }
    const QByteArray bytes = ZenoFixture::readFile(book);
    const auto cleanUp = qScopeGuard([&pidFile] {
        if (SlowSrcpeel::exists(SlowSrcpeel::pid(pidFile)))
            ::kill(pid_t(SlowSrcpeel::pid(pidFile)), SIGKILL);
    });

    QVERIFY(start(program, {book}));
    QTRY_VERIFY_WITH_TIMEOUT((zeno ? SlowSrcpeel::pid(pidFile) != 0
                                   : QFileInfo::exists(unpackingFolderIn(books) + QStringLiteral("/OEBPS/many/") + writing))
                                 || m_process->state() != QProcess::Running,
                             kUnpackTimeoutMs);
    termAndAwaitPromptEnd();
    if (QTest::currentTestFailed())
        return;

    const QString text = log();
    QVERIFY(text.contains(QStringLiteral("Opening the book stopped: the program is ending")));
    if (zeno)
        QVERIFY(!SlowSrcpeel::exists(SlowSrcpeel::pid(pidFile)));
    else
        QVERIFY2(text.contains(QStringLiteral("Unpacking %1 was cancelled").arg(book)), qPrintable(text.right(800)));
    QVERIFY2(text.indexOf(kTerminated) > text.indexOf(QStringLiteral("Ending on signal")), qPrintable(text.right(800)));
    // No copy is offered; what the end left of the unpacking is hidden, and the next open removes it.
    QCOMPARE(UnpackedCopies::earlier(book, QString()), QStringList());
    const QStringList left = QDir(books).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QVERIFY2(left.filter(QRegularExpression(QStringLiteral("^(?!\\.px2-discarded-px2-)"))).size() == 1,
             qPrintable(left.join(' ')));
    QCOMPARE(ZenoFixture::readFile(book), bytes);
    if (left.size() > 1) {
        UnpackedCopies::sweepDiscarded(book);
        QVERIFY(UnpackedCopies::waitForDiscards(kStartTimeoutMs * 4));
    }
    QCOMPARE(QDir(books).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QFileInfo(book).fileName()});
}

void TestPx2Exit::aTermDuringAddPagesEndsTheEditorAtOnceAndAddsNothing_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::newRow("pdftoppm rendering a PDF of 30 pages") << true;
    QTest::newRow("60 scans becoming pages") << false;
}

void TestPx2Exit::aTermDuringAddPagesEndsTheEditorAtOnceAndAddsNothing()
{
    QFETCH(bool, pdf);
    const QString sources = m_dir->filePath(QStringLiteral("sources"));
    const QStringList files = PageSources::writeLongWork(sources, pdf);
    QVERIFY(!files.isEmpty());
    // An empty book asks for its pages as it opens.
    const QString folder = m_dir->filePath(QStringLiteral("book"));
    const QString opf = PagedBooks::writeComic(folder, 0);

    // The dialog opens in the folder the last pages came from, as for a user going on with a book.
    // A folder typed into it brings completion pop-ups that take the keyboard for a while; on a
    // loaded machine the names typed next can then miss the field or be cleared by the folder change.
    {
        QSettings settings(QDir(m_dir->filePath(QStringLiteral("config"))).filePath(QStringLiteral("Orvane/PX2.ini")),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("images.directory"), sources);
    }

    QVERIFY(start(kProgram, {opf}));
    // As a user does it: the files chosen by name in the file dialog.
    QVERIFY(xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--name"), QStringLiteral("^Add Pages$"), QStringLiteral("windowfocus"),
                     QStringLiteral("--sync")}));
    // What the open wrote is there before the pages are asked for; the held book's mark goes at the end.
    const QStringList filesBefore = entriesUnder(folder).filter(QRegularExpression(
        QStringLiteral("^(?!.*%1$)").arg(QRegularExpression::escape(Vellor::BookLock::kFileName))));
    QStringList quoted;
    for (const QString &file : files)
        quoted << QLatin1Char('"') + QFileInfo(file).fileName() + QLatin1Char('"');
    QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("2"), quoted.join(' ')}));
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    // The names landed when the dialog takes them and closes; a name it refuses keeps it open or
    // brings a message of the same title.
    QTRY_VERIFY2_WITH_TIMEOUT(!dialogShown() || m_process->state() != QProcess::Running,
                              "the file dialog did not take the names typed", kStartTimeoutMs);
    const auto underWay = [&] {
        if (pdf) {
            const QFileInfoList imports = QDir(m_dir->path()).entryInfoList({"pdfimport-*"}, QDir::Dirs);
            return !imports.isEmpty() && !QDir(imports.first().absoluteFilePath()).entryList({"*.ppm"}).isEmpty();
        }
        return !QDir(folder + QStringLiteral("/html/scaled-images")).entryList(QDir::Files).isEmpty();
    };
    QTRY_VERIFY_WITH_TIMEOUT(underWay() || m_process->state() != QProcess::Running, kStartTimeoutMs);
    termAndAwaitPromptEnd();
    if (QTest::currentTestFailed())
        return;
    const QString text = log();
    QVERIFY2(text.contains(QStringLiteral("Adding pages stopped: the program is ending")), qPrintable(text.right(800)));
    QVERIFY2(text.indexOf(kTerminated) > text.indexOf(QStringLiteral("Ending on signal")), qPrintable(text.right(800)));
    QVERIFY2(entriesUnder(folder) == filesBefore,
             qPrintable(entriesUnder(folder).join(' ') + QStringLiteral(" / ") + filesBefore.join(' ')));
    QVERIFY(QDir(m_dir->path()).entryList({"pdfimport-*"}, QDir::Dirs).isEmpty());
}

void TestPx2Exit::anUnpackingCutShortByAKillIsNoEarlierCopyAndGoesAtTheNextOpen()
{
    const QString books = m_dir->filePath(QStringLiteral("books"));
    QVERIFY(QDir().mkpath(books));
    const QString book = QDir(books).filePath(QStringLiteral("Many.epub"));
    QVERIFY(writeEpubWithManyEntries(book, "OEBPS/content.opf", {{"OEBPS/content.opf", "<package/>"}}, 100000));
    QVERIFY(start(kProgram, {book}));
    // The package and the container are written first: the folder looks like a book.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(unpackingFolderIn(books) + QStringLiteral("/OEBPS/many/000"))
                                 || m_process->state() != QProcess::Running,
                             kStartTimeoutMs);
    QCOMPARE(m_process->state(), QProcess::Running);
    const QString folder = unpackingFolderIn(books);
    m_process->kill();
    QVERIFY(m_process->waitForFinished(kEndTimeoutMs));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/META-INF/container.xml")));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/OEBPS/content.opf")));

    // The next open offers no copy, and removes what the killed one left: no editor holds it.
    QCOMPARE(UnpackedCopies::earlier(book, QString()), QStringList());
    UnpackedCopies::sweepDiscarded(book);
    QVERIFY(UnpackedCopies::waitForDiscards(kEndTimeoutMs * 4));
    QCOMPARE(QDir(books).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QFileInfo(book).fileName()});
}

int main(int argc, char **argv)
{
    // The window is closed through its menu, as a user closes it: that needs a display.
    if (!qEnvironmentVariableIsSet("PX_TEST_UNDER_X")) {
        setenv("PX_TEST_UNDER_X", "1", 1);
        std::vector<char *> args{const_cast<char *>("xvfb-run"), const_cast<char *>("-a"), argv[0]};
        for (int i = 1; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execvp("xvfb-run", args.data());
        std::perror("xvfb-run");
        return 1;
    }
    QCoreApplication app(argc, argv);
    TestPx2Exit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_px2exit.moc"
