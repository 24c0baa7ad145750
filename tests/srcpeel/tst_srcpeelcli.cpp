// The srcpeel program as the editor and a user run it: arguments, console lines, exit codes,
// the folder walk and what stays in the output folder.
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ZenoFixture.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

using namespace ZenoFixture;

namespace {

struct Result {
    // Stays -2 when the program could not be started, crashed or ran too long. A real exit code
    // lies between 0 and 255, so the two cannot be confused.
    int exitCode = -2;
    QStringList lines;
};

const QString kStars(68, '*');

} // namespace

class TestSrcpeelCli : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // The TMPDIR given to the program, kept apart from the case folders so that cleanup() can
    // check that it is empty again.
    QString m_temp;
    int m_case = 0;

    QString path(const QString &name) const { return m_dir.path() + "/" + name; }
    // Each call makes a new numbered folder, so tests and data rows do not see each other's files.
    QString caseFolder()
    {
        const QString folder = path(QString("case%1").arg(++m_case));
        QDir().mkpath(folder);
        return folder;
    }

    Result run(const QStringList &args, const QString &workingFolder = QString())
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The program's temporary files go where cleanup() looks for them.
        env.insert("TMPDIR", m_temp);
        p.setProcessEnvironment(env);
        if (!workingFolder.isEmpty())
            p.setWorkingDirectory(workingFolder);
        p.start(QStringLiteral(PX_BINARY_DIR "/srcpeel/srcpeel"), args);
        Result r;
        // After a timeout or a crash the untouched Result goes back, with exit code -2 and no
        // lines.
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
            return r;
        r.exitCode = p.exitCode();
        r.lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
        // Output that ends in a newline splits into one empty string too many. The list is never
        // empty here, since splitting empty text still gives one element, so last() is valid.
        if (r.lines.last().isEmpty())
            r.lines.removeLast();
        return r;
    }

    QByteArray sourceBook()
    {
        StandardBook model;
        // The scratch zip lies beside the case folders, not in one, so the listings the tests
        // compare do not include it.
        model.package = epubPackage(path("scratch.zip"));
        return model.bytes();
    }

    // Every file (its bytes) and folder (a trailing "/") under root, by path relative to it.
    static QMap<QString, QByteArray> snapshot(const QString &root)
    {
        QMap<QString, QByteArray> tree;
        // Hidden and System bring in dot files and broken links, so a stray file of that kind
        // shows up in a comparison. Links to folders are not followed.
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(root).relativeFilePath(path);
            if (it.fileInfo().isDir())
                tree.insert(relative + "/", QByteArray());
            else
                tree.insert(relative, readFile(path));
        }
        return tree;
    }

    // The banner, then the given lines.
    static void checkOutput(const Result &r, const QStringList &lines)
    {
        // Guards the indexing below: a run that did not finish has no lines at all.
        QVERIFY(r.lines.size() >= 3);
        QCOMPARE(r.lines[0], kStars);
        QVERIFY(r.lines[1].startsWith("* ") && r.lines[1].endsWith(" *"));
        QVERIFY(r.lines[1].contains("Orvane") && r.lines[1].contains("srcpeel"));
        QVERIFY(r.lines[1].endsWith("Version: 1.0 Build: 101 *"));
        QCOMPARE(r.lines[2], kStars);
        // The rest must match exactly, so an unexpected extra line fails as well.
        QCOMPARE(r.lines.mid(3), lines);
    }

public:
    // The step under the file-size limit: the tool itself, in place of this process, on a
    // book; its exit code is the step's.
    Q_INVOKABLE bool runSrcpeel(const QStringList &arguments)
    {
        // The arguments come in the order TMPDIR, book, output option. Resource limits survive an
        // exec, so the limit set on this process holds for the tool too.
        const QByteArray program = QFile::encodeName(QStringLiteral(PX_BINARY_DIR "/srcpeel/srcpeel"));
        const QByteArray book = QFile::encodeName(arguments.value(1));
        const QByteArray outdir = QFile::encodeName(arguments.value(2));
        // Only the exit code of this step is looked at, so the console lines are dropped. The
        // redirection has to come before the exec, which hands the open descriptors on.
        const int devNull = ::open("/dev/null", O_WRONLY);
        if (devNull < 0 || ::dup2(devNull, STDOUT_FILENO) < 0)
            return false;
        ::setenv("TMPDIR", QFile::encodeName(arguments.value(0)).constData(), 1);
        ::execl(program.constData(), program.constData(), book.constData(), outdir.constData(),
                static_cast<char *>(nullptr));
        // Reached only if the exec failed; on success this code no longer exists in the process.
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_temp = path("tmp");
        QVERIFY(QDir().mkpath(m_temp));
        // Stops at once if the program is not built, instead of letting every case fail with -2.
        QVERIFY(QFileInfo::exists(QStringLiteral(PX_BINARY_DIR "/srcpeel/srcpeel")));
    }

    // Runs after each test and each data row, the failing runs included: whatever the exit code,
    // the program must have removed its temporary files.
    void cleanup() { QCOMPARE(filesIn(m_temp), QStringList()); }

    // What the editor does: the book and an output folder; only the package stays there.
    void editorRun()
    {
        const QString folder = caseFolder();
        const QString book = folder + "/Comic Book.zeno";
        const QByteArray bytes = sourceBook();
        QVERIFY(writeFile(book, bytes));
        const QString out = folder + "/px2-out";
        const Result r = run({book, "-outdir=" + out});
        QCOMPARE(r.exitCode, 0);
        // The PATH line joins the output folder with the book's own file name, extension included,
        // although the file left there is the .epub.
        checkOutput(r, {"OK: Source stripped. " + book, "PATH : " + out + "/Comic Book.zeno"});
        QCOMPARE(filesIn(out), QStringList({"Comic Book.epub"}));
        QList<ZipEntry> entries;
        QVERIFY(readZip(out + "/Comic Book.epub", entries));
        QCOMPARE(entries.size(), 6);
        // An EPUB needs its mimetype entry first and stored uncompressed, which is method 0;
        // readers identify the format by it.
        QCOMPARE(entries[0].name, QString("mimetype"));
        QCOMPARE(entries[0].method, 0);
        // The media files stand after the entries of the package itself.
        QCOMPARE(entries[4].name, QString("media/2.mp4"));
        QCOMPARE(entries[5].name, QString("media/3.mp3"));
        for (const ZipEntry &e : entries)
            QVERIFY(e.crcOk);
        QCOMPARE(readFile(book), bytes);
        // The output folder did not exist before the run, so the program made it; nothing else
        // appears beside the book.
        QCOMPARE(filesIn(folder), QStringList({"Comic Book.zeno", "px2-out"}));
    }

    // Without an output folder the copy and the package stay in the book folder and the id.
    void noOutputFolder()
    {
        const QString folder = caseFolder();
        const QString book = folder + "/b.zeno";
        QVERIFY(writeFile(book, sourceBook()));
        const Result r = run({book});
        QCOMPARE(r.exitCode, 0);
        // The printed path is the book's full path with its file name added again, while the files
        // really lie in the folder 12345 beside the book.
        checkOutput(r, {"OK: Source stripped. " + book, "PATH : " + book + "/b.zeno"});
        QCOMPARE(filesIn(folder + "/12345"), QStringList({"b.epub", "b.zeno"}));
        // Reading the copy back shows that it is still a well-formed database after the source was
        // taken out.
        const ParsedDatabase copy = parseDatabase(readFile(folder + "/12345/b.zeno"));
        QCOMPARE(copy.records.size(), 8);
        QCOMPARE(exthValues(copy.records[0], 121), QList<QByteArray>({be32(0xFFFFFFFF)}));
    }

    // A relative output folder is joined to the book's folder, not the working folder.
    void relativeOutputFolder()
    {
        const QString folder = caseFolder();
        QDir().mkpath(folder + "/books");
        QVERIFY(writeFile(folder + "/books/x.zeno", sourceBook()));
        // Option names are matched without regard to case, and -Recurse does no harm with a single
        // book. The book's folder "books" joined with "../out" gives "out", seen from the working
        // folder.
        const Result r = run({"books/x.zeno", "-OUTDIR=../out", "-Recurse"}, folder);
        QCOMPARE(r.exitCode, 0);
        checkOutput(r, {"OK: Source stripped. books/x.zeno", "PATH : out/x.zeno"});
        QCOMPARE(filesIn(folder + "/out"), QStringList({"x.epub"}));
    }

    // Relative paths as typed from a working folder beside the book's: a leading ".." of the
    // book or the output folder is kept, and the package is the only file the run leaves.
    void relativePathsKeepTheirParentSteps_data()
    {
        // book and outdir are as typed from workingFolder; outFolder is where the package must
        // land, relative to the case folder. In the first row "../bk" and "../sp-out" join to
        // "../sp-out", which from top/cwd is top/sp-out.
        QTest::addColumn<QString>("workingFolder");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("outdir");
        QTest::addColumn<QString>("outFolder");
        QTest::addColumn<QString>("pathLine");
        QTest::newRow("beside the book's folder") << "top/cwd" << "../bk/Book.zeno" << "../sp-out" << "top/sp-out"
                                                 << "PATH : ../sp-out/Book.zeno";
        QTest::newRow("inside the book's folder") << "top/cwd" << "../bk/Book.zeno" << "out" << "top/bk/out"
                                                 << "PATH : ../bk/out/Book.zeno";
        QTest::newRow("the parent of the book's folder") << "top/cwd" << "../bk/Book.zeno" << ".." << "top"
                                                        << "PATH : ../Book.zeno";
        // "../../top/bk/../../top/sp-out": the inner ".." steps cancel bk and top, the leading two
        // stay, and "../../top/sp-out" remains.
        QTest::newRow("two steps up") << "top/cwd" << "../../top/bk/Book.zeno" << "../../top/sp-out" << "top/sp-out"
                                     << "PATH : ../../top/sp-out/Book.zeno";
        QTest::newRow("the book in the working folder") << "top/bk" << "Book.zeno" << "../sp-out" << "top/sp-out"
                                                       << "PATH : ../sp-out/Book.zeno";
        // Unlike the rows with a new output folder, this one writes into the working folder, which
        // already holds the user's note.
        QTest::newRow("back to the working folder") << "top/cwd" << "../cwd/../bk/Book.zeno" << "../cwd"
                                                   << "top/cwd" << "PATH : ../cwd/Book.zeno";
    }

    void relativePathsKeepTheirParentSteps()
    {
        QFETCH(QString, workingFolder);
        QFETCH(QString, book);
        QFETCH(QString, outdir);
        QFETCH(QString, outFolder);
        QFETCH(QString, pathLine);
        const QString root = caseFolder();
        QVERIFY(QDir().mkpath(root + "/top/cwd"));
        QVERIFY(QDir().mkpath(root + "/top/bk"));
        const QByteArray bytes = sourceBook();
        QVERIFY(writeFile(root + "/top/bk/Book.zeno", bytes));
        QVERIFY(writeFile(root + "/top/cwd/note.txt", "the user's file"));
        // Stands exactly where the row with ".." as output folder would put its copy, so writing
        // there under the book's name would be noticed.
        QVERIFY(writeFile(root + "/top/Book.zeno", "a book of the same name, not this one's copy"));
        const QMap<QString, QByteArray> before = snapshot(root);
        // A lost leading ".." could turn "../sp-out" into "/sp-out". That would land outside the
        // case folder, where the snapshot cannot see it, so the root is listed as well.
        const QStringList rootBefore = QDir("/").entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

        const Result r = run({book, "-outdir=" + outdir}, root + "/" + workingFolder);
        QCOMPARE(r.exitCode, 0);
        checkOutput(r, {"OK: Source stripped. " + book, pathLine});
        QList<ZipEntry> entries;
        QVERIFY(readZip(root + "/" + outFolder + "/Book.epub", entries));
        QCOMPARE(entries.size(), 6);
        // Everything else, in the whole tree, is as it was.
        QMap<QString, QByteArray> after = snapshot(root);
        // Take the expected package out, and the output folder too if the run had to create it;
        // what is left must equal the state before.
        QVERIFY(after.remove(outFolder + "/Book.epub") == 1);
        if (!before.contains(outFolder + "/"))
            QVERIFY(after.remove(outFolder + "/") == 1);
        // Comparing the names first catches added and missing files; the loop then compares the
        // contents.
        QCOMPARE(after.keys(), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
        QCOMPARE(QDir("/").entryList(QDir::AllEntries | QDir::Hidden | QDir::System), rootBefore);
    }

    void arguments_data()
    {
        // <book> and <folder> stand for paths that are known only once the test has made its case
        // folder; fill() puts them in.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("line");
        QTest::newRow("none") << QStringList() << "Error: Insufficient Arguments";
        QTest::newRow("only an option") << QStringList({"-recurse"}) << "Error: Invalid Arguments";
        QTest::newRow("unknown option") << QStringList({"<book>", "-x"}) << "Error: Invalid Arguments";
        // An option must match in full: a longer word that begins like a known one is refused.
        QTest::newRow("longer option") << QStringList({"<book>", "-recursive"}) << "Error: Invalid Arguments";
        QTest::newRow("two inputs") << QStringList({"<book>", "<book>"}) << "Error: Invalid Arguments";
        // Both the file and the option are wrong here, and the missing file is the one reported.
        QTest::newRow("missing file") << QStringList({"<folder>/none.zeno", "-x"})
                                      << "Error: file not found: <folder>/none.zeno";
        // An empty file is treated as one that is not there.
        QTest::newRow("empty file") << QStringList({"<folder>/empty.zeno"})
                                    << "Error: file not found: <folder>/empty.zeno";
    }

    void arguments()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, line);
        const QString folder = caseFolder();
        const QString book = folder + "/x.zeno";
        const QByteArray bytes = sourceBook();
        QVERIFY(writeFile(book, bytes));
        QVERIFY(writeFile(folder + "/empty.zeno", QByteArray()));
        // Takes its string by value, so the fetched text is not changed by the replacement.
        auto fill = [&](QString s) { return s.replace("<book>", book).replace("<folder>", folder); };
        for (QString &a : args)
            a = fill(a);
        const Result r = run(args);
        QCOMPARE(r.exitCode, 255); // -1
        checkOutput(r, {fill(line)});
        // A refused call creates nothing, neither a folder nor a copy.
        QCOMPARE(filesIn(folder), QStringList({"empty.zeno", "x.zeno"}));
        QCOMPARE(readFile(book), bytes);
    }

    // The output folder equal to the book's folder is refused; the book stays as it was.
    void outputFolderIsTheBooksFolder_data()
    {
        QTest::addColumn<QString>("outFolder");
        QTest::newRow("empty") << "";
        QTest::newRow("dot") << ".";
        QTest::newRow("absolute") << "<folder>";
        // The link leads back to the book's folder under another path, so comparing path texts is
        // not enough to notice that both are the same folder.
        QTest::newRow("through a link") << "link";
    }

    void outputFolderIsTheBooksFolder()
    {
        QFETCH(QString, outFolder);
        const QString folder = caseFolder();
        QVERIFY(QFile::link(folder, folder + "/link"));
        const QString book = folder + "/x.zeno";
        const QByteArray bytes = sourceBook();
        QVERIFY(writeFile(book, bytes));
        const Result r = run({book, "-outdir=" + QString(outFolder).replace("<folder>", folder)});
        QCOMPARE(r.exitCode, 34);
        // value() gives an empty string when there are too few lines, so a run without output
        // fails the comparison instead of reading past the list.
        QCOMPARE(r.lines.value(3), "Error(" + book + "): Error while writing source file.");
        QCOMPARE(readFile(book), bytes);
        QCOMPARE(filesIn(folder), QStringList({"link", "x.zeno"}));
    }

    // A folder tree: every book found is stripped, the codes are ORed.
    void recurseOverAFolderTree()
    {
        const QString folder = caseFolder();
        const QString tree = folder + "/tree";
        QDir().mkpath(tree + "/sub/deeper");
        QDir().mkpath(tree + "/.hidden");
        const QByteArray good = sourceBook();
        StandardBook noSource;
        noSource.package = "x";
        QByteArray noSourceBytes = noSource.bytes();
        // Record 0 starts after 78 bytes of header, 9 record entries of 8 bytes and 2 more bytes:
        // 78 + 72 + 2 = 152, so the field is at byte 380. The sum holds only while StandardBook
        // writes nine records.
        putU32(noSourceBytes, 78 + 8 * 9 + 2 + 228, 0); // source count 0 in record 0
        StandardBook broken;
        broken.package = "not a zip"; // with media: the zip cannot be built
        QVERIFY(writeFile(tree + "/a.zeno", good));
        QVERIFY(writeFile(tree + "/sub/b.ZENO", noSourceBytes));
        // A hidden file is still a book, unlike one in a hidden folder, and the extension counts
        // in any mix of cases.
        QVERIFY(writeFile(tree + "/sub/deeper/.c.Vbk3", broken.bytes()));
        QVERIFY(writeFile(tree + "/sub/d.prc", good));
        QVERIFY(writeFile(tree + "/sub/big.zeno", good));
        // 650 * 1024 * 1024 is 681574400, so this is one byte over the limit. Growing a file with
        // truncate leaves a hole, so it takes hardly any disk space.
        QVERIFY(::truncate(QFile::encodeName(tree + "/sub/big.zeno").constData(), 681574401) == 0);
        // Not books: a hidden folder's book, a further extension, a name without extension.
        const QByteArray huge = buildDatabase({RecordZero::sourceBook().build()});
        // The files that are not books are oversized or lack a source, so picking one up would add
        // an error or warning line to the output compared below.
        QVERIFY(writeFile(tree + "/.hidden/e.zeno", huge));
        QVERIFY(::truncate(QFile::encodeName(tree + "/.hidden/e.zeno").constData(), 700000000) == 0);
        QVERIFY(writeFile(tree + "/f.zeno.bak", huge));
        QVERIFY(::truncate(QFile::encodeName(tree + "/f.zeno.bak").constData(), 700000000) == 0);
        QVERIFY(writeFile(tree + "/zeno", noSourceBytes));

        const QString out = folder + "/out";
        const Result r = run({tree, "-recurse", "-outdir=" + out});
        // 36 is no source, 35 the zip error and 37 the size limit. ORed they give 39, which equals
        // none of the three.
        QCOMPARE(r.exitCode, 36 | 35 | 37);
        QStringList lines = r.lines.mid(3);
        // Folder entries come in no fixed order, so the lines are sorted before they are compared.
        lines.sort();
        // Each of the five books gets a PATH line, even the three that leave no package.
        QCOMPARE(lines, QStringList({"Error(" + tree + "/sub/big.zeno): Maximum file size limit of 650 MB exceeded. ",
                                     "Error(" + tree + "/sub/deeper/.c.Vbk3): Error in zip handling while writing "
                                     "source file.",
                                     "OK: Source stripped. " + tree + "/a.zeno",
                                     "OK: Source stripped. " + tree + "/sub/d.prc",
                                     "PATH : " + out + "/.c.Vbk3",
                                     "PATH : " + out + "/a.zeno",
                                     "PATH : " + out + "/b.ZENO",
                                     "PATH : " + out + "/big.zeno",
                                     "PATH : " + out + "/d.prc",
                                     "Warning(" + tree + "/sub/b.ZENO): No source found in this book."}));
        // Only the two good books leave a package, and no stripped copy is left behind for any of
        // the five.
        QCOMPARE(filesIn(out), QStringList({"a.epub", "d.epub"}));
        QCOMPARE(readFile(tree + "/a.zeno"), good);
    }

    // A book of another kind than a Zeno "BOOK" ends with 0 but leaves no package.
    void bookOfAnotherKind()
    {
        const QString folder = caseFolder();
        const QString book = folder + "/old.prc";
        QVERIFY(writeFile(book, buildDatabase({RecordZero::sourceBook().build()}, "TEXt", "REAd")));
        const Result r = run({book, "-outdir=out"});
        QCOMPARE(r.exitCode, 0);
        checkOutput(r, {"OK: Source stripped. " + book, "PATH : " + folder + "/out/old.prc"});
        // The PATH line names a file in out, yet not even that folder is left after the run.
        QCOMPARE(filesIn(folder), QStringList({"old.prc"}));
    }

    void folderWithoutBooks()
    {
        const QString folder = caseFolder();
        QVERIFY(writeFile(folder + "/notes.txt", "nothing here"));
        const Result r = run({folder, "-recurse"});
        QCOMPARE(r.exitCode, 0);
        // Finding no book is not an error: the banner is the whole output.
        checkOutput(r, {});
    }

    void bookOverTheSizeLimit()
    {
        const QString folder = caseFolder();
        const QString book = folder + "/big.zeno";
        QVERIFY(writeFile(book, sourceBook()));
        // One byte over 650 MB. The book in front is valid, so its size alone is what gets it
        // refused.
        QVERIFY(::truncate(QFile::encodeName(book).constData(), 681574401) == 0);
        const Result r = run({book, "-outdir=out"});
        QCOMPARE(r.exitCode, 37);
        checkOutput(r, {"Error(" + book + "): Maximum file size limit of 650 MB exceeded. ",
                        "PATH : " + folder + "/out/big.zeno"});
        QCOMPARE(QFileInfo(book).size(), 681574401);
    }

    // Two books in one folder and an absolute output folder: a book with the name of the
    // other's copy is never written over.
    void outputFolderHoldingAnotherBook()
    {
        const QString folder = caseFolder();
        QDir().mkpath(folder + "/a");
        QDir().mkpath(folder + "/b");
        const QByteArray bytes = sourceBook();
        QVERIFY(writeFile(folder + "/a/x.zeno", bytes));
        QVERIFY(writeFile(folder + "/b/x.zeno", bytes));
        // For b/x.zeno the output folder is its own folder, the refused case that gives 34. The
        // books lie one level down and are reached although -recurse is not given.
        const Result r = run({folder, "-outdir=" + folder + "/b"});
        QCOMPARE(r.exitCode, 34);
        QCOMPARE(readFile(folder + "/a/x.zeno"), bytes);
        QCOMPARE(readFile(folder + "/b/x.zeno"), bytes);
    }

    // The output folder above the book's holds another book of the same name: the stripped
    // copy is made under a name of its own, so that book is neither emptied nor removed.
    void aBookOfTheSameNameInTheOutputFolderStays()
    {
        const QString folder = caseFolder();
        const QString tree = folder + "/tree";
        QDir().mkpath(tree + "/sub");
        const QByteArray named = sourceBook();
        StandardBook other;
        other.package = epubPackage(path("other.zip"));
        // A different video makes the two books differ, which the check below confirms; with equal
        // bytes, one written over the other would go unnoticed.
        other.video = QByteArray("another video ") + QByteArray(5000, 'w');
        const QByteArray otherBytes = other.bytes();
        QVERIFY(otherBytes != named);
        QVERIFY(writeFile(tree + "/sub/x.zeno", named));
        QVERIFY(writeFile(tree + "/x.zeno", otherBytes));

        const Result r = run({"tree/sub/x.zeno", "-outdir=.."}, folder);
        QCOMPARE(r.exitCode, 0);
        // The book's folder tree/sub joined with ".." is tree, and the PATH line shows the name
        // x.zeno there although the copy was made under another one.
        checkOutput(r, {"OK: Source stripped. tree/sub/x.zeno", "PATH : tree/x.zeno"});
        QCOMPARE(readFile(tree + "/x.zeno"), otherBytes);
        QCOMPARE(readFile(tree + "/sub/x.zeno"), named);
        // The package is the only addition: the copy with its own name is gone again.
        QCOMPARE(filesIn(tree), QStringList({"sub", "x.epub", "x.zeno"}));
        QList<ZipEntry> entries;
        QVERIFY(readZip(tree + "/x.epub", entries));
        QCOMPARE(entries.size(), 6);
    }

    // A full disk, made small with a file-size limit on the child: the package of an earlier
    // run stays whole and nothing of this run is left beside it.
    void aFullDiskKeepsTheEarlierOutputWhole_data()
    {
        // The limit is 64 KiB. Without media a package that is cut short counts as a failed write,
        // 34; with media it fails while the zip is being built, 35. A video of 200000 bytes
        // already stops the stripped copy, which is 34 again.
        QTest::addColumn<bool>("media");
        QTest::addColumn<int>("videoBytes");
        QTest::addColumn<int>("exitCode");
        // The package is the large file: it meets the limit.
        QTest::newRow("package without media") << false << 0 << 34;
        QTest::newRow("package with media") << true << 100 << 35;
        // The stripped copy holds the video: it meets the limit first.
        QTest::newRow("stripped copy") << true << 200000 << 34;
    }

    void aFullDiskKeepsTheEarlierOutputWhole()
    {
        QFETCH(bool, media);
        QFETCH(int, videoBytes);
        QFETCH(int, exitCode);
        const QString folder = caseFolder();
        StandardBook model;
        model.media = media;
        model.video = QByteArray(videoBytes, 'v');
        // Noise does not compress: the package is as large as its page.
        QByteArray page(300000, '\0');
        // The fixed start value gives the same page on each run. It must not be zero: shifts and
        // XORs of zero stay zero, and the page would compress to almost nothing.
        quint32 noise = 2463534242u;
        for (int i = 0; i < page.size(); ++i) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // Keeps the top byte of each 32-bit state.
            page[i] = char(noise >> 24);
        }
        model.package = makeZip(path("scratch-big.zip"), {{"mimetype", "application/epub+zip"}, {"OEBPS/page.jpg", page}});
        const QString book = folder + "/fd.zeno";
        QVERIFY(writeFile(book, model.bytes()));
        const QString out = folder + "/out";
        QDir().mkpath(out);
        // Well under the limit and unlike any zip, so a shortened, replaced or missing package is
        // told apart.
        const QByteArray earlier = QByteArray("the package of an earlier run ") + QByteArray(5000, 'e');
        QVERIFY(writeFile(out + "/fd.epub", earlier));

        // The step is found by its name, so the text must match the invokable method, and the list
        // must keep the order that method reads.
        const int code = FileSizeLimit::run(64 * 1024, "runSrcpeel", {m_temp, book, "-outdir=" + out});
        QCOMPARE(code, exitCode);
        // The earlier package may not be opened for writing or removed until the new one is
        // complete.
        QCOMPARE(readFile(out + "/fd.epub"), earlier);
        QCOMPARE(filesIn(out), QStringList({"fd.epub"}));
        QCOMPARE(readFile(book), model.bytes());

        // With room enough the same run replaces the earlier package.
        const Result r = run({book, "-outdir=" + out});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(filesIn(out), QStringList({"fd.epub"}));
        // The page alone is 300000 bytes and does not shrink, so a larger file can only be the new
        // package, not the earlier one of some 5000 bytes.
        QVERIFY(readFile(out + "/fd.epub").size() > page.size());
    }
};

PX_TEST_GUILESS_MAIN_WITH_STEPS(TestSrcpeelCli)
#include "tst_srcpeelcli.moc"
