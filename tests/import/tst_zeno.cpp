/*
 * Tests how a Zeno book becomes an unpacked package: an outside program named srcpeel saves the
 * package into a folder, and the import then unpacks it there. The first two tests run the real
 * program on books made by the fixtures and are skipped when the build has none. The others put a
 * shell script of the same name on PATH and steer it through FAKE_ variables, so that a chosen
 * exit code, crash or delay can be played out. PATH and those variables belong to the whole
 * process, so each test sets what it needs before it imports.
 */
#include "tests/support/CaptureAppender.h"

#include "book/QFileUtils.h"
#include "import/core/Zeno.h"
#include "import/core/ZenoImporter.h"
#include "helpers/TestProbes.h"
#include "tests/support/ZenoFixture.h"
#include "helpers/ZipFixture.h"

#include "platform/Logger.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>

using namespace Vellor::Log;

namespace {

// The fixture writer works on a file, so the package is written to dir and read back as bytes. The
// title is part of the file name, which keeps packages with different titles apart in one folder.
// A failed write gives an empty array.
QByteArray epubBytes(const QString &dir, const QString &title)
{
    const QString path = dir + "/fixture-" + title + ".epub";
    if (!writeEpubFixture(path, "OEBPS/content.opf",
                          {{"OEBPS/content.opf", minimalOpf(title)}, {"OEBPS/html/page-1.xhtml", "<html/>"}}))
        return QByteArray();
    return readAll(path);
}

#ifdef PX_SRCPEEL_PATH
// Set when the build defines the path. In the other branch the string stays empty, and the tests
// that need the real program skip themselves on that.
const QString kSrcpeel = QStringLiteral(PX_SRCPEEL_PATH);
#else
const QString kSrcpeel;
#endif

} // namespace

// One temporary folder serves the whole class, and each test works in a subfolder of its own. The
// fake program is shared between tests and lies in fakebin.
class TestZeno : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    // PATH as it stood before the first test. cleanup() puts it back after each test function and
    // each data row, also when a check has failed.
    QByteArray m_path;

    // Lets the launcher find only the programs in folder.
    void searchOnly(const QString &folder) { qputenv("PATH", QFile::encodeName(folder)); }

    // Returns the folder that holds the fake srcpeel, ready for searchOnly(). The script is
    // written by the first caller and found in place by later ones; its behaviour is chosen per
    // run through FAKE_MODE.
    QString fakeTool()
    {
        const QString dir = m_tmp.filePath("fakebin");
        QDir().mkpath(dir);
        QFile script(dir + "/srcpeel");
        if (!script.exists()) {
            script.open(QIODevice::WriteOnly);
            // The arguments go to FAKE_ARGS one per line, and the output folder is the second
            // argument without its -outdir= prefix. In slow mode the process id is written to a
            // .part file and then renamed, so a test that sees the file can read the whole number.
            // The exec keeps that id valid, because sleep replaces the shell instead of becoming
            // its child.
            script.write("#!/bin/sh\n"
                         "printf '%s\\n' \"$@\" > \"$FAKE_ARGS\"\n"
                         "out=\"${2#-outdir=}\"\n"
                         "case \"$FAKE_MODE\" in\n"
                         "  two) cp \"$FAKE_EPUB\" \"$out/a.epub\"; cp \"$FAKE_EPUB\" \"$out/B.zip\"; exit 0;;\n"
                         "  none) exit 0;;\n"
                         "  fail) exit 36;;\n"
                         "  crash) kill -SEGV $$;;\n"
                         "  slow) echo $$ > \"$FAKE_PID.part\"; mv \"$FAKE_PID.part\" \"$FAKE_PID\"; exec sleep 60;;\n"
                         "esac\n");
            script.close();
            // The launcher can start the script only with the execute bit set, which a newly
            // written file lacks.
            script.setPermissions(script.permissions() | QFile::ExeOwner | QFile::ExeUser);
        }
        return dir;
    }

private slots:
    void initTestCase() { m_path = qgetenv("PATH"); }
    void cleanup() { qputenv("PATH", m_path); }

    void realToolOpensTheSourcePackage()
    {
        if (kSrcpeel.isEmpty())
            QSKIP("this tree has no srcpeel");
        QVERIFY2(QFileInfo(kSrcpeel).isExecutable(), qPrintable(kSrcpeel));
        // The real program's folder comes first, so its srcpeel wins over one that may be
        // installed in the system folders.
        searchOnly(QFileInfo(kSrcpeel).absolutePath() + ":/usr/bin:/bin");
        auto capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);

        const QString books = m_tmp.filePath("real");
        QDir().mkpath(books);
        const QString zenoPath = books + "/Comic.zeno";
        QVERIFY(ZenoFixture::writePackageBook(zenoPath, {epubBytes(m_tmp.path(), "Comic")}));
        const QString outDir = books + "/px2-Comic";
        QVERIFY(QDir().mkpath(outDir));

        ZenoImporter importer;
        QSignalSpy spy(&importer, &ZenoImporter::emitConsoleMessage);
        Zeno *zeno = importer.import(zenoPath, outDir);
        QVERIFY2(zeno, qPrintable(messages(spy).join('\n')));
        // The path is relative to the output folder, as the next check shows by joining the two.
        QCOMPARE(zeno->opfPath(), QString("OEBPS/content.opf"));
        QCOMPARE(readAll(outDir + "/OEBPS/content.opf"), minimalOpf("Comic"));
        QCOMPARE(messages(spy), QStringList({"Opening Zeno: " + zenoPath, "Zeno Opened: " + zenoPath}));
        // Only the unpacked sources stay: no package, no stripped copy.
        QCOMPARE(QDir(outDir).entryList(QDir::Files), QStringList{"mimetype"});
        QVERIFY(capture->contains("ZenoImporter", Level::Info, "Opened zeno file"));
        QVERIFY(capture->contains("ZenoImporter", Level::Debug, zenoPath));
        // import() hands the object over, and the caller deletes it.
        delete zeno;

        // A book without a source package.
        const QString bare = books + "/Bare.zeno";
        QVERIFY(ZenoFixture::writePackageBook(bare, {}));
        QDir().mkpath(books + "/px2-Bare");
        spy.clear();
        // With no package inside, the import returns null and the second message changes from the
        // opened line to the error. The book itself must survive the failure.
        QCOMPARE(importer.import(bare, books + "/px2-Bare"), nullptr);
        QCOMPARE(messages(spy), QStringList({"Opening Zeno: " + bare, "Error: Source Not Found in " + bare}));
        QVERIFY(capture->contains("ZenoImporter", Level::Error, "Unable to open zeno file."));
        QVERIFY(QFileInfo::exists(bare));
        Logger::removeAppender(capture);
    }

    void dispatchOpensAZenoBook()
    {
        if (kSrcpeel.isEmpty())
            QSKIP("this tree has no srcpeel");
        searchOnly(QFileInfo(kSrcpeel).absolutePath() + ":/usr/bin:/bin");
        const QString books = m_tmp.filePath("dispatch");
        QDir().mkpath(books);
        const QString zenoPath = books + "/Manga Vol 1.zeno";
        QVERIFY(ZenoFixture::writePackageBook(zenoPath, {epubBytes(m_tmp.path(), "Manga")}));
        // The test makes no output folder here: for "Manga Vol 1.zeno" the call itself has to
        // create "px2-Manga Vol 1" beside the book and return an absolute path into it.
        const QString opf = QFileUtils::opfPathFor(zenoPath);
        QCOMPARE(opf, QDir(books).absoluteFilePath("px2-Manga Vol 1/OEBPS/content.opf"));
        QCOMPARE(readAll(opf), minimalOpf("Manga"));
        QVERIFY(QFileInfo(zenoPath).isFile());
    }

    void toolArgumentsAndPackageChoice()
    {
        // The system folders stay on PATH because the script calls cp, mv and sleep.
        searchOnly(fakeTool() + ":/usr/bin:/bin");
        const QString dir = m_tmp.filePath("fake");
        QDir().mkpath(dir + "/out");
        const QString epub = dir + "/src.epub";
        QVERIFY(writeEpubFixture(epub, "content.opf", {{"content.opf", minimalOpf("x")}}));
        qputenv("FAKE_MODE", "two");
        qputenv("FAKE_EPUB", QFile::encodeName(epub));
        qputenv("FAKE_ARGS", QFile::encodeName(dir + "/args.txt"));

        const QString book = dir + "/My Book.zeno";
        ZenoImporter importer;
        // No file exists under the book's name. The fake never opens it, so the test sees just the
        // arguments and what is done with the results.
        Zeno *zeno = importer.import(book, dir + "/out");
        QVERIFY(zeno);
        // With one argument per line, the space in "My Book.zeno" shows that the path arrives as a
        // single argument and is not split in two.
        QCOMPARE(readAll(dir + "/args.txt"), (book + "\n-outdir=" + dir + "/out\n").toUtf8());
        // a.epub sorts before B.zip when letter case is ignored; only the unpacked one goes.
        QCOMPARE(zeno->opfPath(), QString("content.opf"));
        QVERIFY(!QFileInfo::exists(dir + "/out/a.epub"));
        QVERIFY(QFileInfo::exists(dir + "/out/B.zip"));
        QVERIFY(QFileInfo::exists(dir + "/out/content.opf"));
        delete zeno;
    }

    void relativeOutputFolder()
    {
        searchOnly(fakeTool() + ":/usr/bin:/bin");
        const QString dir = m_tmp.filePath("relative");
        QDir().mkpath(dir + "/px2-Rel");
        const QString epub = dir + "/src.epub";
        QVERIFY(writeEpubFixture(epub, "content.opf", {{"content.opf", minimalOpf("r")}}));
        qputenv("FAKE_MODE", "two");
        qputenv("FAKE_EPUB", QFile::encodeName(epub));
        qputenv("FAKE_ARGS", QFile::encodeName(dir + "/args.txt"));
        // The tool resolves the folder against the book's folder; so does the import.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir);
        // Zeno is used directly here because the test must change the current folder between the
        // two steps that import() runs in one go.
        Zeno zeno(dir + "/Rel.zeno", "px2-Rel");
        const int code = zeno.extractSource();
        // Restored before the package is imported, so "px2-Rel" can then be found only through the
        // book's folder. It also precedes the first check, since a failing check returns at once
        // and would leave the process in the wrong folder.
        QDir::setCurrent(previous);
        QCOMPARE(code, 0);
        zeno.importSource();
        QCOMPARE(zeno.opfPath(), QString("content.opf"));
        QVERIFY(QFileInfo::exists(dir + "/px2-Rel/content.opf"));
    }

    void toolFailures_data()
    {
        // Code 1 stands for a program that ran and reported no source, here with exit code 36.
        // Code 2 covers a crash and a program that could not be started. The %1 in the message
        // takes the book's path.
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("tool reports no source") << QByteArray("fail") << 1 << "Error: Source Not Found in %1";
        QTest::newRow("tool crashes") << QByteArray("crash") << 2 << "Internal Error: %1";
        QTest::newRow("tool missing") << QByteArray("missing") << 2 << "Internal Error: %1";
    }

    void toolFailures()
    {
        QFETCH(QByteArray, mode);
        QFETCH(int, code);
        QFETCH(QString, message);
        const QString dir = m_tmp.filePath("failures");
        QDir().mkpath(dir + "/out");
        // For the missing row PATH names a folder without any srcpeel. The other rows get by
        // without the system folders, because their branches of the script call no outside
        // program.
        searchOnly(mode == "missing" ? dir : fakeTool());
        qputenv("FAKE_MODE", mode);
        qputenv("FAKE_ARGS", QFile::encodeName(dir + "/args.txt"));
        const QString book = dir + "/Book.zeno";

        Zeno zeno(book, dir + "/out");
        QSignalSpy zenoSpy(&zeno, &Zeno::emitConsoleMessage);
        QCOMPARE(zeno.extractSource(), code);
        QCOMPARE(messages(zenoSpy), QStringList{message.arg(book)});

        // The same failure seen one level up: the importer passes the message on after its opening
        // line and returns null instead of a code.
        ZenoImporter importer;
        QSignalSpy spy(&importer, &ZenoImporter::emitConsoleMessage);
        QCOMPARE(importer.import(book, dir + "/out"), nullptr);
        QCOMPARE(messages(spy), QStringList({"Opening Zeno: " + book, message.arg(book)}));
    }

    void aStopRequestEndsTheRunningToolAndSaysNothing()
    {
        searchOnly(fakeTool() + ":/usr/bin:/bin");
        const QString dir = m_tmp.filePath("stopped");
        QDir().mkpath(dir + "/out");
        const QString pidFile = dir + "/tool.pid";
        qputenv("FAKE_MODE", "slow");
        qputenv("FAKE_PID", QFile::encodeName(pidFile));
        qputenv("FAKE_ARGS", QFile::encodeName(dir + "/args.txt"));
        const QString book = dir + "/Book.zeno";

        ZenoImporter importer;
        QSignalSpy spy(&importer, &ZenoImporter::emitConsoleMessage);
        Zeno *zeno = nullptr;
        // An interruption request is a flag on one QThread, so the import has to run on a thread
        // of its own to receive it.
        std::unique_ptr<QThread> worker(QThread::create([&] { zeno = importer.import(book, dir + "/out"); }));
        worker->start();
        // The file appears once the script has reached its slow branch, so the request below meets
        // a program that is really running.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pidFile), 30000);
        const pid_t tool = pid_t(readAll(pidFile).trimmed().toLongLong());
        // Signal 0 sends nothing and just tells whether the process exists.
        QVERIFY(::kill(tool, 0) == 0);
        worker->requestInterruption();
        // The 30 seconds are shorter than the program's sleep of 60, so an import that merely sat
        // out the program would fail here. The wait also has to come before zeno is read, as the
        // worker writes it.
        QVERIFY(worker->wait(30000));
        QCOMPARE(zeno, nullptr);
        // Ended and waited for: no such process is left, not even one waiting to be reaped.
        QVERIFY(::kill(tool, 0) != 0 && errno == ESRCH);
        QCOMPARE(messages(spy), QStringList{"Opening Zeno: " + book});
    }

    void noPackageLeft()
    {
        searchOnly(fakeTool() + ":/usr/bin:/bin");
        const QString dir = m_tmp.filePath("nopackage");
        QDir().mkpath(dir + "/out");
        qputenv("FAKE_MODE", "none");
        qputenv("FAKE_ARGS", QFile::encodeName(dir + "/args.txt"));
        const QString book = dir + "/Book.zeno";
        ZenoImporter importer;
        QSignalSpy spy(&importer, &ZenoImporter::emitConsoleMessage);
        // Exit code 0 without a package does not fail the import. The caller gets an object with
        // an empty package path, and the error line stands between the opening and the opened
        // line.
        Zeno *zeno = importer.import(book, dir + "/out");
        QVERIFY(zeno);
        QCOMPARE(zeno->opfPath(), QString());
        QCOMPARE(messages(spy), QStringList({"Opening Zeno: " + book, "Error: Source not found!",
                                             "Zeno Opened: " + book}));
        delete zeno;
    }
};

QTEST_GUILESS_MAIN(TestZeno)
#include "tst_zeno.moc"
