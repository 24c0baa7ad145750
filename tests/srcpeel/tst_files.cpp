/*
 * Checks the srcpeel file helpers against the real file system: opening, mapping, sizes, path
 * arithmetic, making and deleting folders, temporary folders and listing. Paths are built as
 * QString, go through text() into the library's String, and come back through qs() for comparison.
 * The tests that touch the disk share one temporary folder for the whole run, so each keeps to
 * file names of its own. Within a test the steps often build on the file the step before left, so
 * their order matters. The path tables for resolve and normalize work on text alone and need no
 * files.
 */
#include "srcpeel/DirectorySearch.h"
#include "srcpeel/FileHandle.h"
#include "srcpeel/FolderUtils.h"
#include "srcpeel/MappedFile.h"
#include "srcpeel/PathUtils.h"

#include <QtTest>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

String text(const QString &s)
{
    return String::fromUtf8(s.toStdString());
}

QString qs(const String &s)
{
    return QString::fromStdString(s.toUtf8());
}

// Closing happens in QFile's destructor, so the bytes are in the file when this returns. A failing
// QVERIFY leaves only this helper: the test is marked as failed, but the caller runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

QByteArray readFile(const QString &path)
{
    // The marker text keeps a file that cannot be opened apart from an empty one, which gives an
    // empty array.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

} // namespace

class TestFiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.path() + "/" + name; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
    }

    void reservedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("reserved");
        QTest::newRow("con.txt") << "con.txt" << true;
        QTest::newRow("Aux") << "Aux" << true;
        QTest::newRow("lpt9.zeno") << "lpt9.zeno" << true;
        // Only the last part of the path counts: NUL.x inside a folder is reserved, while a folder
        // called con is not.
        QTest::newRow("NUL in folder") << "sub/NUL.x" << true;
        QTest::newRow("COM10") << "COM10" << false;
        QTest::newRow("console") << "console" << false;
        QTest::newRow("con as folder") << "con/x.zeno" << false;
    }
    void reservedNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, reserved);
        const String p = text(path(name));
        QCOMPARE(isReservedDeviceName(p), reserved);
        // The check leaves its verdict on the string itself, although p is const: after it,
        // error() is ErrorReservedName or 0.
        QCOMPARE(p.error(), reserved ? int(String::ErrorReservedName) : 0);
        // The rows with a slash name folders that do not exist, so an open would fail whatever the
        // name. Only plain names can show that the reserved name is the cause.
        if (!name.contains('/')) {
            FileHandle f;
            QCOMPARE(openFile(AttributeNormal, OpenReadWrite | OpenCreateAlways, f, p), !reserved);
            // A refused name must not leave a file behind either.
            QCOMPARE(QFile::exists(path(name)), !reserved);
        }
    }

    void openDispositions()
    {
        // One file goes through all the steps: absent, then created with 5 bytes, then cut to 0.
        // Each expectation depends on the state left by the step before.
        const QString p = path("disp.bin");
        FileHandle f;
        QVERIFY(!openFile(0, OpenRead | OpenExisting, f, text(p)));
        QVERIFY(openFile(0, OpenReadWrite | OpenCreateNew, f, text(p)));
        QCOMPARE(f.write("hello", 5), size_t(5));
        f.close();
        QVERIFY(!openFile(0, OpenReadWrite | OpenCreateNew, f, text(p)));
        QVERIFY(openFile(0, OpenRead | OpenAlways, f, text(p)));
        // Size 5 shows that OpenAlways took the existing file with its content and did not start a
        // new one.
        QCOMPARE(f.size(), int64_t(5));
        f.close();
        QVERIFY(!openFile(0, OpenRead | OpenTruncateExisting, f, text(p))); // truncation needs write access
        QVERIFY(openFile(0, OpenWrite | OpenTruncateExisting, f, text(p)));
        QCOMPARE(f.size(), int64_t(0));
        f.close();
        QVERIFY(!openFile(0, OpenRead | 0x18, f, text(p)));
        QVERIFY(!openFile(0, OpenRead, f, text(p))); // disposition 0 is invalid
        QVERIFY(!openFile(0, OpenRead | OpenExisting, f, text(m_dir.path()))); // a folder is no file
        // OpenCreateAlways makes the file but not the folder above it.
        QVERIFY(!openFile(0, OpenReadWrite | OpenCreateAlways, f, text(path("missing/x.bin"))));
    }

    void readWriteSeekLength()
    {
        const QString p = path("rw.bin");
        FileHandle f;
        QVERIFY(openFile(0, OpenReadWrite | OpenCreateAlways, f, text(p)));
        QCOMPARE(f.write("0123456789", 10), size_t(10));
        // Reading 3 bytes from offset 2 leaves the position at 5, which the write after setLength
        // relies on.
        QVERIFY(f.seek(2));
        char buf[4] = {};
        QCOMPARE(f.read(buf, 3), size_t(3));
        QCOMPARE(QByteArray(buf, 3), QByteArray("234"));
        QVERIFY(f.setLength(4)); // ends the file there and moves back to offset 5
        QCOMPARE(f.size(), int64_t(4));
        QCOMPARE(f.write("X", 1), size_t(1));
        QVERIFY(f.flush());
        f.close();
        // The file was cut to 4 bytes but the write went to offset 5, so byte 4 is a gap that
        // reads as zero. The length 6 is given because the literal would otherwise end at that
        // zero.
        QCOMPARE(readFile(p), QByteArray("0123\0X", 6));
        // Flushing a closed handle reports failure, while closing it again is harmless.
        QVERIFY(!f.flush());
        f.close(); // closing twice does nothing
    }

    void largeFileSizes()
    {
        // A sparse file past 4 GiB: sizes must not be cut to 32 bits.
        const QString p = path("big.bin");
        // The size is 5368709123. Cut to 32 bits it would read as 1073741827, so a narrow type
        // anywhere on the way shows up.
        const uint64_t size = 5ull * 1024 * 1024 * 1024 + 3;
        FileHandle f;
        QVERIFY(openFile(0, OpenReadWrite | OpenCreateAlways, f, text(p)));
        if (!f.setLength(size))
            QSKIP("the file system holds no sparse 5 GiB file");
        QCOMPARE(f.size(), int64_t(size));
        f.close();
        uint64_t got = 0;
        QVERIFY(fileSizeOf(text(p), got));
        QCOMPARE(got, size);
        QFile::remove(p);
    }

    void deleteOnClose()
    {
        const QString p = path("doomed.bin");
        FileHandle f;
        QVERIFY(openFile(0, OpenReadWrite | OpenCreateAlways | OpenDeleteOnClose, f, text(p)));
        // The name stays visible while the handle is open; the file goes at close, not at open.
        QVERIFY(QFile::exists(p));
        f.close();
        QVERIFY(!QFile::exists(p));
    }

    void fileSizes()
    {
        writeFile(path("empty.bin"), QByteArray());
        writeFile(path("three.bin"), "abc");
        // 99 is a mark: the three failing calls must leave the output variable untouched. An empty
        // file counts as a failure here, just like a folder or a missing path.
        uint64_t size = 99;
        QVERIFY(!fileSizeOf(text(path("empty.bin")), size));
        QVERIFY(!fileSizeOf(text(m_dir.path()), size));
        QVERIFY(!fileSizeOf(text(path("nothing")), size));
        QCOMPARE(size, uint64_t(99));
        QVERIFY(fileSizeOf(text(path("three.bin")), size));
        QCOMPARE(size, uint64_t(3));
        QVERIFY(isDirectory(text(m_dir.path())));
        QVERIFY(!isDirectory(text(path("three.bin"))));
        QVERIFY(!isDirectory(text(path("nothing"))));
        // A trailing slash does not hide a folder, and the root, which is nothing but a slash, is
        // a folder too.
        QVERIFY(folderExists(text(m_dir.path() + "/")));
        QVERIFY(!folderExists(text(path("three.bin"))));
        QVERIFY(folderExists(text("/")));
    }

    void mappedFiles()
    {
        const QString p = path("map.bin");
        writeFile(p, "abcdef");
        MappedFile m;
        QVERIFY(m.open(text(p), OpenRead | OpenExisting));
        QCOMPARE(m.length(), uint64_t(6));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(m.data()), 6), QByteArray("abcdef"));
        // A mapping opened for reading hands out no writable pointer, so callers have to check for
        // null.
        QVERIFY(m.writableData() == nullptr);
        // The file grows from 6 to 8 bytes through another handle while m is open; remap() picks
        // up the new length without a second open().
        writeFile(p, "abcdefgh");
        QVERIFY(m.remap());
        QCOMPARE(m.length(), uint64_t(8));
        m.close();
        m.close();

        // The same object can be opened again after close(), here with write access.
        QVERIFY(m.open(text(p), OpenReadWrite | OpenExisting));
        QVERIFY(m.writableData() != nullptr);
        m.writableData()[0] = 'Z';
        m.close();
        // A byte changed through the mapping has reached the file once close() returns.
        QCOMPARE(readFile(p), QByteArray("Zbcdefgh"));

        writeFile(path("mapempty.bin"), QByteArray());
        // Mapping an empty file succeeds with length 0 and null data, so null data does not mean
        // that open() failed.
        QVERIFY(m.open(text(path("mapempty.bin")), OpenRead | OpenExisting));
        QCOMPARE(m.length(), uint64_t(0));
        QVERIFY(m.data() == nullptr);
        m.close();

        QVERIFY(!m.open(text(path("absent.bin")), OpenRead | OpenExisting));
        // OpenAlways would create a missing file; the reserved name is what makes this fail.
        QVERIFY(!m.open(text(path("nul.bin")), OpenRead | OpenAlways));

        // Must stay the last use of map.bin: closing this mapping deletes it.
        QVERIFY(m.open(text(p), OpenRead | OpenExisting | OpenDeleteOnClose));
        QVERIFY(QFile::exists(p));
        m.close();
        QVERIFY(!QFile::exists(p));
    }

    // With baseIsFile the last part of the base is dropped before rel is joined: "/books/x.zeno"
    // with "../out" becomes "/books/../out" and then "/out".
    void resolve_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("baseIsFile");
        QTest::addColumn<QString>("rel");
        QTest::addColumn<QString>("expected");
        QTest::newRow("beside the book") << "/books/x.zeno" << true << "out" << "/books/out";
        QTest::newRow("parent") << "/books/x.zeno" << true << "../out" << "/out";
        QTest::newRow("absolute stays") << "/books/x.zeno" << true << "/d/y" << "/d/y";
        // An empty rel gives the base back whole, file name included, even though the base is a
        // file.
        QTest::newRow("empty is the base") << "/books/x.zeno" << true << "" << "/books/x.zeno";
        QTest::newRow("dots dropped") << "/books/x.zeno" << true << "./a/./b" << "/books/a/b";
        // A URL is passed through untouched, ".." included, and its scheme is recognised in
        // capitals too.
        QTest::newRow("url stays") << "/books/x.zeno" << true << "HTTP://host/a/../b" << "HTTP://host/a/../b";
        QTest::newRow("root is kept") << "/books/x.zeno" << true << "../../../x" << "/x";
        QTest::newRow("book at root") << "/x.zeno" << true << "out" << "/out";
        QTest::newRow("folder base") << "/books/" << false << "out" << "/books/out";
        QTest::newRow("root folder") << "/" << false << "a//b/" << "/a/b";
        QTest::newRow("relative base") << "books/x.zeno" << true << "../out" << "out";
        // "../bk" joined with "../out" is "../bk/../out": the second ".." cancels bk, while the
        // leading one has nothing before it to cancel and must stay.
        QTest::newRow("relative base above the start") << "../bk/x.zeno" << true << "../out" << "../out";
        QTest::newRow("inside a relative base above the start") << "../bk/x.zeno" << true << "out" << "../bk/out";
        QTest::newRow("base without a folder") << "x.zeno" << true << "../out" << "../out";
        // When everything cancels, the result is "." and not an empty string.
        QTest::newRow("back to the start") << "bk/x.zeno" << true << ".." << ".";
        QTest::newRow("relative folder base") << "../bk/" << false << "../../out" << "../../out";
        // Only a part that is exactly ".." is a parent step; a name that merely begins with dots
        // is kept.
        QTest::newRow("dotted name") << "/books/x.zeno" << true << "..out" << "/books/..out";
        QTest::newRow("dot folder") << "/books/x.zeno" << true << "." << "/books";
        QTest::newRow("inner parent") << "/books/x.zeno" << true << "a/../../c" << "/c";
    }
    void resolve()
    {
        QFETCH(QString, base);
        QFETCH(bool, baseIsFile);
        QFETCH(QString, rel);
        QFETCH(QString, expected);
        String r = text(rel);
        // r is both input and output: it holds rel before the call and the joined path after it.
        resolvePath(text(base), r, baseIsFile);
        QCOMPARE(qs(r), expected);
    }

    void normalize_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mixed") << "/a//b/./c/../d" << "/a/b/d";
        // The a cancels the first ".."; the second is left over and kept, because a relative path
        // may lead above its start. For an absolute path such a step is dropped, as in "/../x".
        QTest::newRow("relative above start") << "a/../../b" << "../b";
        QTest::newRow("relative parents kept") << "../../a/../b" << "../../b";
        QTest::newRow("relative back to start") << "a/.." << ".";
        QTest::newRow("above root") << "/../x" << "/x";
        QTest::newRow("root") << "/" << "/";
        QTest::newRow("backslash is a name") << "/a\\b/c" << "/a\\b/c";
    }
    void normalize()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        String p = text(input);
        normalizePath(p);
        QCOMPARE(qs(p), expected);
        QVERIFY(isAbsolutePath(p) == expected.startsWith('/'));
    }

    void makePaths()
    {
        QVERIFY(QDir().mkpath(path("mk/a")));
        QVERIFY(makePath(text(path("mk/a/b/c"))));
        QVERIFY(QFileInfo(path("mk/a/b/c")).isDir());
        QVERIFY(makePath(text(path("mk/a/b/c/"))));
        QVERIFY(makePath(text(path("mk/x/y"))));
        writeFile(path("mk/file"), "x");
        QVERIFY(!makePath(text(path("mk/file/sub"))));
        QVERIFY(createDirectory(text(path("mk/one"))));
        // createDirectory() fails on a folder that exists and makes one level only, where
        // makePath() accepts the first and fills in the rest.
        QVERIFY(!createDirectory(text(path("mk/one"))));
        QVERIFY(!createDirectory(text(path("mk/none/two"))));
    }

    void deleteTrees()
    {
        QVERIFY(QDir().mkpath(path("tree/a/b")));
        QVERIFY(QDir().mkpath(path("outside")));
        // This file is the witness: it is reached only through links, so it vanishes or changes if
        // deletion follows one.
        writeFile(path("outside/keep.txt"), "keep");
        writeFile(path("tree/top.txt"), "1");
        writeFile(path("tree/a/b/deep.txt"), "2");
        writeFile(path("tree/.hidden"), "3");
        QVERIFY(QFile::link(path("outside"), path("tree/a/linkdir")));
        QVERIFY(QFile::link(path("outside/keep.txt"), path("tree/linkfile")));
        QVERIFY(deleteSilently(text(path("tree"))));
        QVERIFY(!QFileInfo::exists(path("tree")));
        QCOMPARE(readFile(path("outside/keep.txt")), QByteArray("keep"));

        QVERIFY(QFile::link(path("outside"), path("toplink")));
        // With a trailing slash the system resolves the link to its target folder, so the slash
        // has to be dealt with for the link itself to be removed.
        QVERIFY(deleteSilently(text(path("toplink/"))));
        QVERIFY(!QFileInfo(path("toplink")).isSymLink());
        QCOMPARE(readFile(path("outside/keep.txt")), QByteArray("keep"));

        writeFile(path("single.txt"), "x");
        QVERIFY(deleteSilently(text(path("single.txt"))));
        QVERIFY(!QFile::exists(path("single.txt")));
        QVERIFY(!deleteSilently(text(path("single.txt"))));
        // These calls name the real root, so the refusal has to come before anything is removed.
        QVERIFY(!deleteSilently(text("/")));
        QVERIFY(!deleteSilently(text("//")));
    }

    void tempFolders()
    {
        const QByteArray saved = qgetenv("TMPDIR");
        QVERIFY(QDir().mkpath(path("tmp")));
        qputenv("TMPDIR", path("tmp").toUtf8());
        String first, second;
        QVERIFY(makeTempFolder(first));
        QVERIFY(makeTempFolder(second));
        const QString a = qs(first), b = qs(second);
        QVERIFY(a != b);
        QCOMPARE(QFileInfo(a).absolutePath(), path("tmp"));
        // Nine hexadecimal fields. Field 1 is the year (2024 would be 7E8), field 2 the month,
        // field 7 the process id and field 9 a counter.
        const QRegularExpression pattern("^qtv_([0-9A-F]+)_([0-9A-F]+)_([0-9A-F]+)_([0-9A-F]+)_([0-9A-F]+)_([0-9A-F]+)_([0-9A-F]+)_([0-9A-F]+)_([0-9A-F]+)$");
        const auto ma = pattern.match(QFileInfo(a).fileName());
        const auto mb = pattern.match(QFileInfo(b).fileName());
        QVERIFY2(ma.hasMatch(), qPrintable(a));
        QVERIFY(mb.hasMatch());
        const QDateTime now = QDateTime::currentDateTime();
        QCOMPARE(ma.captured(1).toInt(nullptr, 16), now.date().year());
        QCOMPARE(ma.captured(2).toInt(nullptr, 16), now.date().month());
        QCOMPARE(ma.captured(7).toLongLong(nullptr, 16), qint64(getpid()));
        // The counter rises by one per folder, which keeps two names apart when one process makes
        // them at the same moment.
        QCOMPARE(mb.captured(9).toUInt(nullptr, 16), ma.captured(9).toUInt(nullptr, 16) + 1);
        for (const QString &folder : {a, b}) {
            QVERIFY(QFileInfo(folder).isDir());
            QVERIFY(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
            struct stat st;
            QCOMPARE(::stat(folder.toUtf8().constData(), &st), 0);
            // Only the owner may enter the folder, list it or write to it.
            QCOMPARE(int(st.st_mode & 0777), 0700);
        }
        // A TMPDIR that does not exist is a failure: the folder is neither created nor replaced by
        // another place.
        qputenv("TMPDIR", path("no/such/folder").toUtf8());
        String none;
        QVERIFY(!makeTempFolder(none));
        // qgetenv gives a null array for an unset variable and an empty one for a variable set to
        // nothing, so the earlier state is restored exactly.
        if (saved.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", saved);
    }

    void directorySearch()
    {
        QVERIFY(QDir().mkpath(path("walk/sub")));
        QVERIFY(QDir().mkpath(path("walk/.hid")));
        writeFile(path("walk/book.zeno"), "x");
        QVERIFY(QFile::link(path("walk/sub"), path("walk/link")));
        DirectorySearch search;
        QVERIFY(search.open(text(path("walk"))));
        // The system lists entries in no fixed order, so they are collected by name before
        // anything is compared.
        QMap<QString, QString> seen;
        DirectorySearch::Entry e;
        while (search.next(e)) {
            seen[qs(e.name)] = QString("%1%2%3").arg(e.isDirectory ? "d" : "-", e.isSymlink ? "l" : "-", e.isHidden ? "h" : "-");
        }
        search.close();
        QCOMPARE(seen.value("sub"), QString("d--"));
        QCOMPARE(seen.value(".hid"), QString("d-h"));
        QCOMPARE(seen.value("book.zeno"), QString("---"));
        // A link to a folder is reported as a link and not as a directory, so a walk that descends
        // on isDirectory does not go through it.
        QCOMPARE(seen.value("link"), QString("-l-"));
        // The folder's own entry is listed as well; a caller that recurses has to skip it.
        QVERIFY(seen.contains("."));
        QVERIFY(!search.open(text(path("walk/book.zeno"))));
    }
};

QTEST_APPLESS_MAIN(TestFiles)
#include "tst_files.moc"
