// The converter stand-in run as a process: what it checks, what it prints, and a book that
// the real srcpeel takes apart into the same package.

#include "helpers/StandInFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace StandIn;

namespace {

// Given wherever the language is not what a test is about, since the converter refuses to run
// without one.
const QString kLocale = QStringLiteral("de");

// Lists finished books together with the converter's scratch files. One comparison thus shows both
// which books exist and that nothing half-written was left behind.
QStringList builtBooks(const QString &folder)
{
    QStringList books;
    for (const QString &file : filesBelow(folder))
        if (file.endsWith(QLatin1String(".zeno")) || file.contains(QLatin1String("voravaziz-tmp")))
            books << file;
    return books;
}

// The tests read the exit code in three steps: 0 for a clean build, 1 for a book built with
// warnings and 2 for no book at all.
Run convert(const QStringList &arguments)
{
    return run(program(QStringLiteral("voravaziz")), arguments);
}

// The package srcpeel saves from the book, unpacked.
QList<ZipEntry> peeledPackage(const QTemporaryDir &dir, const QString &book, const QString &packageName)
{
    const QString out = dir.filePath(QStringLiteral("peeled"));
    const Run peel = run(srcpeelProgram(), {book, QStringLiteral("-outdir=") + out});
    // The program's output is printed as a warning and an empty list returned. Callers expect
    // certain entries, so their own checks then fail, with the cause already in the test log.
    if (!peel.finished || peel.exitCode != 0) {
        qWarning() << "srcpeel:" << peel.exitCode << peel.output;
        return {};
    }
    return zipEntries(QDir(out).filePath(packageName));
}

} // namespace

// Each test builds its package in a temporary folder of its own, so no test sees another's books.
// What they share is the pair of built programs.
class TestVoravaziz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aBuiltBookCarriesTheWholePackageForSrcpeel();
    void accentedAndCjkNamesSurviveTheRoundTrip();
    void verboseReportsEveryPage_data();
    void verboseReportsEveryPage();
    void compressionOptionChoosesHowEntriesAreStored_data();
    void compressionOptionChoosesHowEntriesAreStored();
    void warningsStillBuildWithExitOne();
    void refusedCommandLinesBuildNothing_data();
    void refusedCommandLinesBuildNothing();
    void brokenPackagesFailWithoutOutput_data();
    void brokenPackagesFailWithoutOutput();
    void aFailedBuildLeavesNoBookAtTheOutputPath();
    void scratchFilesAreLockedWhileTheConverterWrites();
    void pagesTheEditorWritesAsHtmlAreChecked_data();
    void pagesTheEditorWritesAsHtmlAreChecked();
};

// When this fails, Qt Test runs none of the test functions, so a missing target is reported once
// by name and not as a row of puzzling failures.
void TestVoravaziz::initTestCase()
{
    QVERIFY2(QFileInfo(program(QStringLiteral("voravaziz"))).isExecutable(), "build the voravaziz target first");
    QVERIFY2(QFileInfo(srcpeelProgram()).isExecutable(), "build the srcpeel target first");
}

void TestVoravaziz::aBuiltBookCarriesTheWholePackageForSrcpeel()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Harbour Lights"));
    const QString opf = writePackage(folder);
    // Left out: earlier built books and the book's log with its rolled-over copy.
    writeBytes(QDir(folder).filePath(QStringLiteral("Old Build.zeno")), "an older book");
    // The current log is listed in the manifest and still has to stay out of the book, as the
    // expected list below shows.
    writeBytes(QDir(folder).filePath(QStringLiteral("misc/lx_book.log.1")), "older log lines\n");
    // Left out too: hidden files, such as the editor's passing copy of a shown page.
    writeBytes(QDir(folder).filePath(QStringLiteral("html/.page-1-shown-Ab12Cd.xhtml")), "<html/>");
    writeBytes(QDir(folder).filePath(QStringLiteral(".cache/state")), "x");
    // Taken before the build, so the new book is not in it. It starts from all files in the folder
    // and drops the five that must be left out; whatever else writePackage() creates is expected
    // in the book without a change here.
    const QStringList packed = [&] {
        QStringList files = filesBelow(folder);
        files.removeAll(QStringLiteral("html/.page-1-shown-Ab12Cd.xhtml"));
        files.removeAll(QStringLiteral(".cache/state"));
        files.removeAll(QStringLiteral("Old Build.zeno"));
        files.removeAll(QStringLiteral("misc/lx_book.log"));
        files.removeAll(QStringLiteral("misc/lx_book.log.1"));
        return files;
    }();

    const Run r = convert({QStringLiteral("-locale"), kLocale, QStringLiteral("-c1"), QStringLiteral("-o"),
                           QStringLiteral("Harbour Lights.zeno"), opf});
    QVERIFY(r.finished);
    QCOMPARE(r.exitCode, 0);
    const QString book = QDir(folder).filePath(QStringLiteral("Harbour Lights.zeno"));
    // The converter was given a bare file name but reports the full path beside the package
    // document.
    QVERIFY2(r.lines().contains(QStringLiteral("Output: ") + book), qPrintable(r.output));
    QVERIFY(!r.output.contains(QLatin1String("ERROR: ")));
    QVERIFY(!r.output.contains(QLatin1String("WARNING: ")));
    // The older book is left out of the new one but must not be deleted. The exact list also shows
    // that no scratch file remains.
    QCOMPARE(builtBooks(folder), QStringList({QStringLiteral("Harbour Lights.zeno"), QStringLiteral("Old Build.zeno")}));

    const QList<ZipEntry> entries = peeledPackage(dir, book, QStringLiteral("Harbour Lights.epub"));
    // Guards the fixed positions 0 and 1 read below and makes sure that package files follow them.
    QVERIFY(entries.size() > 2);
    QCOMPARE(entries[0].name, QStringLiteral("mimetype"));
    // The EPUB container format wants mimetype as the first entry and uncompressed, so that the
    // type can be read at a fixed place. This holds here although -c1 asks for compression.
    QCOMPARE(entries[0].method, 0);
    QCOMPARE(entries[0].data, QByteArray("application/epub+zip"));
    QCOMPARE(entries[1].name, QStringLiteral("META-INF/container.xml"));
    QVERIFY(entries[1].data.contains("full-path=\"content.opf\""));
    QStringList names;
    // The first two entries are made by the converter and have no source file. Everything after
    // them must match its file in the folder byte for byte.
    for (int i = 2; i < entries.size(); ++i) {
        names << entries[i].name;
        QCOMPARE(entries[i].data, bytesOf(QDir(folder).filePath(entries[i].name)));
    }
    // Compares the order too: the entries must follow the sorted order that filesBelow() gives.
    QCOMPARE(names, packed);
}

void TestVoravaziz::accentedAndCjkNamesSurviveTheRoundTrip()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Café 漫画"));
    PackageContents contents;
    contents.title = QStringLiteral("Café & 漫画 <1>");
    // A space, an accented letter and a CJK character each change under percent-encoding. The
    // manifest holds "p%C3%A1gina%201", so the converter must decode a name before it can find the
    // file.
    contents.pages = QStringList{QStringLiteral("html/página 1.xhtml"), QStringLiteral("html/頁-2.xhtml")};
    const QString opf = writePackage(folder, contents);

    const Run r = convert({QStringLiteral("-verbose"), QStringLiteral("-locale"), QStringLiteral("ja"),
                           QStringLiteral("-o"), QStringLiteral("Café 漫画.zeno"), opf});
    QCOMPARE(r.exitCode, 0);
    // Progress lines show the readable name, not the encoded one from the manifest.
    QVERIFY2(r.output.contains(QStringLiteral("Page 1 of 2: html/página 1.xhtml")), qPrintable(r.output));
    QVERIFY(r.output.contains(QStringLiteral("Page 2 of 2: html/頁-2.xhtml")));

    // The folder, book and package names also hold such characters, so the path must survive being
    // passed to srcpeel and used for the name of the saved package.
    const QList<ZipEntry> entries =
        peeledPackage(dir, QDir(folder).filePath(QStringLiteral("Café 漫画.zeno")), QStringLiteral("Café 漫画.epub"));
    QStringList names;
    for (const ZipEntry &e : entries)
        names << e.name;
    QVERIFY2(names.contains(QStringLiteral("html/página 1.xhtml")), qPrintable(names.join(',')));
    QVERIFY(names.contains(QStringLiteral("html/頁-2.xhtml")));
    const int opfIndex = names.indexOf(QStringLiteral("content.opf"));
    // indexOf() gives -1 for a missing name, and position 0 belongs to mimetype, so a found
    // document is always above 0. The check must precede the use as an index below.
    QVERIFY(opfIndex > 0);
    // The title was escaped when the package was written and must arrive as it was, neither
    // unescaped nor escaped a second time.
    QVERIFY(QString::fromUtf8(entries[opfIndex].data).contains(QStringLiteral("Café &amp; 漫画 &lt;1&gt;")));
}

void TestVoravaziz::verboseReportsEveryPage_data()
{
    QTest::addColumn<bool>("verbose");
    QTest::addColumn<int>("pageLines");
    // The count is that of the default package's three pages: one line each with the option, none
    // without it.
    QTest::newRow("verbose") << true << 3;
    QTest::newRow("quiet") << false << 0;
}

void TestVoravaziz::verboseReportsEveryPage()
{
    QFETCH(bool, verbose);
    QFETCH(int, pageLines);
    QTemporaryDir dir;
    const QString opf = writePackage(dir.path());
    QStringList args{QStringLiteral("-locale"), kLocale, opf};
    if (verbose)
        args.prepend(QStringLiteral("-verbose"));
    const Run r = convert(args);
    QCOMPARE(r.exitCode, 0);
    // The pattern is anchored at both ends, so a page named inside some other message does not
    // count.
    QCOMPARE(r.lines().filter(QRegularExpression(QStringLiteral("^Page \\d of 3: html/page-\\d.xhtml$"))).size(),
             pageLines);
    // Without -o the book is named after the package document.
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("content.zeno"))));
    // The summary closes the output with or without the verbose option.
    QCOMPARE(r.lines().last(), QStringLiteral("Build succeeded: 0 warning(s)."));
}

void TestVoravaziz::compressionOptionChoosesHowEntriesAreStored_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("pageMethod");
    // The numbers are the zip format's methods: 0 is stored, 8 is deflated. Both higher levels
    // give 8, so this test cannot tell them apart.
    QTest::newRow("c0 stores") << "-c0" << 0;
    QTest::newRow("c1 deflates") << "-c1" << 8;
    QTest::newRow("c2 deflates") << "-c2" << 8;
}

void TestVoravaziz::compressionOptionChoosesHowEntriesAreStored()
{
    QFETCH(QString, option);
    QFETCH(int, pageMethod);
    QTemporaryDir dir;
    const QString opf = writePackage(dir.filePath(QStringLiteral("b")));
    QCOMPARE(convert({QStringLiteral("-locale"), kLocale, option, QStringLiteral("-o"), QStringLiteral("B.zeno"), opf}).exitCode, 0);
    const QList<ZipEntry> entries = peeledPackage(dir, dir.filePath(QStringLiteral("b/B.zeno")), QStringLiteral("B.epub"));
    QVERIFY(!entries.isEmpty());
    // Just the pages are compared. mimetype is stored whatever the option, and nothing is claimed
    // here about entries such as the PNG images.
    for (const ZipEntry &e : entries)
        if (e.name.endsWith(QLatin1String(".xhtml")))
            QCOMPARE(e.method, pageMethod);
}

void TestVoravaziz::warningsStillBuildWithExitOne()
{
    QTemporaryDir dir;
    PackageContents contents;
    // An empty language makes writePackage() leave the element out altogether. Together with the
    // missing NCX that makes the two warnings counted below.
    contents.language.clear();
    contents.withNcx = false;
    const QString opf = writePackage(dir.path(), contents);
    const Run r = convert({QStringLiteral("-locale"), kLocale, QStringLiteral("-o"), QStringLiteral("W.zeno"), opf});
    // Warnings do not stop the build: the book exists and the last line still says that it
    // succeeded. Callers that take every exit code but 0 for a failure would be wrong about this
    // one.
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.lines().filter(QRegularExpression(QStringLiteral("^WARNING: "))).size(), 2);
    QVERIFY(r.output.contains(QLatin1String("WARNING: the package names no language")));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("W.zeno"))));
    QCOMPARE(r.lines().last(), QStringLiteral("Build succeeded: 2 warning(s)."));
}

// The rows need paths that exist only once the test has made its folder, so @OPF@ and @DIR@ stand
// in for them. Each row has a single fault, so its message cannot come from another check.
void TestVoravaziz::refusedCommandLinesBuildNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    const QString opf = QStringLiteral("@OPF@");
    QTest::newRow("unknown option") << QStringList{"-locale", "de", "-fast", opf} << "ERROR: unknown option -fast";
    QTest::newRow("no locale") << QStringList{opf} << "ERROR: -locale <code> is required";
    // The option comes last here, so that no argument follows which could be taken for the code.
    QTest::newRow("locale without code") << QStringList{opf, "-locale"} << "ERROR: -locale needs a language code";
    QTest::newRow("output with a folder") << QStringList{"-locale", "de", "-o", "sub/B.zeno", opf}
                                          << "ERROR: the output name must be a plain file name";
    // On Linux a backslash is an ordinary character in a file name, but it is refused all the
    // same.
    QTest::newRow("output with a backslash") << QStringList{"-locale", "de", "-o", "..\\B.zeno", opf}
                                             << "ERROR: the output name must be a plain file name";
    QTest::newRow("output is dot dot") << QStringList{"-locale", "de", "-o", "..", opf}
                                       << "ERROR: the output name must be a plain file name";
    // 251 letters and the five characters of ".zeno" make 256 bytes, one more than the limit. The
    // letters are plain ASCII, so characters and bytes are the same count.
    QTest::newRow("output name over 255 bytes")
        << QStringList{"-locale", "de", "-o", QString(251, QLatin1Char('L')) + ".zeno", opf}
        << "ERROR: the output name is 256 bytes long; a file name can have at most 255 bytes";
    QTest::newRow("no package") << QStringList{"-locale", "de"} << "ERROR: no package file (.opf) given";
    QTest::newRow("missing package") << QStringList{"-locale", "de", "@DIR@/nothing/content.opf"}
                                     << "ERROR: package file not found";
    QTest::newRow("two packages") << QStringList{"-locale", "de", opf, opf} << "ERROR: more than one package file";
}

void TestVoravaziz::refusedCommandLinesBuildNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QTemporaryDir dir;
    // The package lies one level down, so even a book written to the folder above it, as an output
    // name with .. might cause, lands where the final search looks.
    const QString opf = writePackage(dir.filePath(QStringLiteral("book")));
    arguments.replaceInStrings(QStringLiteral("@OPF@"), opf);
    arguments.replaceInStrings(QStringLiteral("@DIR@"), dir.path());
    const Run r = convert(arguments);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.output.contains(error), qPrintable(r.output));
    QCOMPARE(builtBooks(dir.path()), QStringList());
}

// Each row breaks a valid package by swapping one piece of text in one file. The error column
// holds the start or a part of the message, enough to name the file and the fault.
void TestVoravaziz::brokenPackagesFailWithoutOutput_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("search");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<QString>("error");
    QTest::newRow("page not well-formed") << "html/page-2.xhtml" << QByteArray("</div>") << QByteArray("</span>")
                                          << "ERROR: page html/page-2.xhtml is not well-formed XHTML: line 2:";
    QTest::newRow("page with a bare ampersand") << "html/page-1.xhtml" << QByteArray("Page 1") << QByteArray("A & B")
                                                << "ERROR: page html/page-1.xhtml is not well-formed XHTML";
    // The page links to ../images/gone.png, while the message names the file as seen from the book
    // folder.
    QTest::newRow("page image missing") << "html/page-3.xhtml" << QByteArray("scan-3.png") << QByteArray("gone.png")
                                        << "ERROR: page html/page-3.xhtml: image not found: images/gone.png";
    // From html inside deep/er/book, three steps up lead to deep, outside the book but still
    // inside the test's temporary folder. The path is refused for where it points, whether or not
    // a file is there.
    QTest::newRow("image outside the book") << "html/page-3.xhtml" << QByteArray("../images/scan-3.png")
                                            << QByteArray("../../../etc/hostname")
                                            << "ERROR: page html/page-3.xhtml: image ../../../etc/hostname lies outside";
    QTest::newRow("manifest file missing") << "content.opf" << QByteArray("href=\"toc.ncx\"")
                                           << QByteArray("href=\"nav/toc.ncx\"")
                                           << "ERROR: file not found: nav/toc.ncx (manifest item ncx)";
    QTest::newRow("manifest item outside") << "content.opf" << QByteArray("href=\"toc.ncx\"")
                                           << QByteArray("href=\"../secret.ncx\"")
                                           << "ERROR: manifest item ncx lies outside the book folder";
    QTest::newRow("no title") << "content.opf" << QByteArray("<dc:title>Harbour Lights</dc:title>") << QByteArray()
                              << "ERROR: the package has no title";
    QTest::newRow("spine item unknown") << "content.opf" << QByteArray("<itemref idref=\"page-2\"/>")
                                        << QByteArray("<itemref idref=\"page-9\"/>")
                                        << "ERROR: spine item page-9 is not in the manifest";
    // The replacement changes every match, so all three spine entries turn into an unknown
    // element. The document stays well-formed, and the spine is merely empty.
    QTest::newRow("empty spine") << "content.opf" << QByteArray("<itemref idref=\"page-") << QByteArray("<other idref=\"page-")
                                 << "ERROR: the package has no spine pages";
    QTest::newRow("package not well-formed") << "content.opf" << QByteArray("</manifest>") << QByteArray()
                                             << "ERROR: the package document content.opf is not well-formed";
}

void TestVoravaziz::brokenPackagesFailWithoutOutput()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, search);
    QFETCH(QByteArray, replacement);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("deep/er/book"));
    const QString opf = writePackage(folder);
    const QString path = QDir(folder).filePath(file);
    QByteArray bytes = bytesOf(path);
    // If the fixture's text changes and the search no longer matches, the row fails here.
    // Otherwise it would go on to test an unbroken package.
    QVERIFY(bytes.contains(search));
    writeBytes(path, bytes.replace(search, replacement));

    const Run r = convert({QStringLiteral("-verbose"), QStringLiteral("-locale"), kLocale, QStringLiteral("-o"),
                           QStringLiteral("B.zeno"), opf});
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.output.contains(error), qPrintable(r.output));
    // A failed build ends with its own summary line, so the outcome can be read from the last line
    // as well as from the exit code.
    QVERIFY(r.lines().last().startsWith(QLatin1String("Build failed: ")));
    QCOMPARE(builtBooks(dir.path()), QStringList());
}

// Builds the same book twice under one name, with a page deleted in between. The second run must
// fail and also take away the good book of the first, which someone could otherwise mistake for
// its result.
void TestVoravaziz::aFailedBuildLeavesNoBookAtTheOutputPath()
{
    QTemporaryDir dir;
    const QString opf = writePackage(dir.path());
    const QStringList args{QStringLiteral("-locale"), kLocale, QStringLiteral("-o"), QStringLiteral("B.zeno"), opf};
    QCOMPARE(convert(args).exitCode, 0);
    // Shows that a real book stood at the output path; without it the empty list at the end would
    // prove little.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("B.zeno"))).size() > 0);
    // A spine page file goes missing: the book of the earlier build must not pass for this one.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("html/page-2.xhtml"))));
    const Run failed = convert(args);
    QCOMPARE(failed.exitCode, 2);
    QVERIFY2(failed.output.contains(QStringLiteral("html/page-2.xhtml")), qPrintable(failed.output));
    QCOMPARE(builtBooks(dir.path()), QStringList());
}

namespace {

// Whether another process may take the lock on path now.
bool lockIsFree(const QString &path)
{
    // Opening for reading is enough for flock(). A file that cannot be opened counts as not free,
    // so a vanished file never passes for an unlocked one.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // LOCK_NB makes the call return at once instead of waiting for the holder. A lock gained here
    // is given back when the descriptor is closed.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

} // namespace

// A program that cleans up after builds takes a scratch file's lock first: it never takes one
// that a running converter writes.
void TestVoravaziz::scratchFilesAreLockedWhileTheConverterWrites()
{
    QTemporaryDir dir;
    const QString opf = writePackage(dir.path());
    // The Hidden flag is needed because the output name chosen below starts with a dot, so the
    // scratch files may do so too.
    const auto scratch = [&] {
        return QDir(dir.path()).entryList({QStringLiteral("*.voravaziz-tmp")}, QDir::Files | QDir::Hidden);
    };
    // A pause after each file packed, far longer than the test waits.
    qputenv("VORAVAZIZ_TEST_PAUSE_MS", "30000");
    // Started directly and not through run(), which would block until the converter has ended and
    // leave nothing to look at.
    QProcess converter;
    converter.start(program(QStringLiteral("voravaziz")),
                    {QStringLiteral("-locale"), kLocale, QStringLiteral("-o"), QStringLiteral(".Held.zeno"), opf});
    // The child got its copy of the environment when it was started. The variable is removed at
    // once so that converters of later tests do not pause.
    qunsetenv("VORAVAZIZ_TEST_PAUSE_MS");
    QVERIFY(converter.waitForStarted());
    // Two scratch files have to exist before the locks are tried. The names are then kept, because
    // the same files are looked at again after the kill.
    QTRY_COMPARE_WITH_TIMEOUT(scratch().size(), 2, 60000);
    const QStringList names = scratch();
    for (const QString &name : names)
        QVERIFY2(!lockIsFree(dir.filePath(name)), qPrintable(name));
    // A killed process cannot tidy up, so the scratch files stay behind while the system drops
    // their locks. That is the state a cleaning program would meet after a crash.
    converter.kill();
    QVERIFY(converter.waitForFinished());
    // lockIsFree() is false for a missing file, so this also shows that the files are still there.
    for (const QString &name : names)
        QVERIFY2(lockIsFree(dir.filePath(name)), qPrintable(name));
}

void TestVoravaziz::pagesTheEditorWritesAsHtmlAreChecked_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");
    // Much of this would be refused in an XHTML page: an unquoted attribute, img and br without
    // end tags, a bare ampersand in R&D, named entities and a < inside a script. As HTML it has to
    // build without a complaint.
    QTest::newRow("as written") << QByteArray("<div class=fs><div><img src=\"../images/scan-1.png\" class=\"singlePage\"></div>"
                                              "<p>A &amp; B &nbsp; &copy; R&D<br></p><script>if (1 < 2) {}</script></div>")
                                << 0 << "";
    // Tag and attribute are in capitals, so the image check must find them whatever their case.
    QTest::newRow("image missing") << QByteArray("<div><IMG SRC=\"../images/none.png\"></div>") << 2
                                   << "ERROR: page html/Page-0.html: image not found: images/none.png";
    QTest::newRow("tags crossed") << QByteArray("<div><p>text</div></p>") << 2
                                  << "ERROR: page html/Page-0.html is not well-formed HTML: line 3: end tag </div> does not match <p>";
}

void TestVoravaziz::pagesTheEditorWritesAsHtmlAreChecked()
{
    QFETCH(QByteArray, body);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    QTemporaryDir dir;
    PackageContents contents;
    contents.pages = QStringList{QStringLiteral("html/Page-0.html")};
    // Creates the manifest, the spine and images/scan-1.png for this single page. The page it
    // writes itself is then replaced by the HTML below.
    const QString opf = writePackage(dir.path(), contents);
    // The shape of a page saved from the editor's web view: a byte-order mark, the HTML
    // doctype, void elements without end tags.
    writeBytes(dir.filePath(QStringLiteral("html/Page-0.html")),
               "\xEF\xBB\xBF<!DOCTYPE html><html><head>\n<link type=\"text/css\" rel=\"stylesheet\" href=\"x.css\">"
               "<meta name=\"generator\" content=\"PX2\">\n<title>scan-0</title></head><body>" + body + "</body></html>");
    const Run r = convert({QStringLiteral("-locale"), kLocale, opf});
    // Prints the converter's output on a mismatch, which tells more than the two differing exit
    // codes would.
    QVERIFY2(r.exitCode == exitCode, qPrintable(r.output));
    if (!error.isEmpty())
        QVERIFY2(r.output.contains(error), qPrintable(r.output));
}

// No GUI application is needed: the page pictures are painted on QImage, which works without one,
// unlike QPixmap.
QTEST_GUILESS_MAIN(TestVoravaziz)
#include "tst_voravaziz.moc"
