/*
 * Tests the file helpers on real files and folders: resolving chosen paths, path arithmetic,
 * temporary and unique folders, reading and writing text, and deleting trees. Where Qt already
 * defines an answer, the expected value is asked of Qt at run time instead of being written down.
 * One sandbox provides the temporary folder for the whole run, while most tests that touch the
 * disk build their own scratch folder, which is removed when it goes out of scope. Failures are
 * provoked mainly by putting a regular file where a folder should be, which works under any user.
 */
#include "tests/support/CaptureAppender.h"

#include "book/QFileUtils.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestFiles.h"
#include "platform/Logger.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace Vellor::Log;

class TestFileUtils : public QObject
{
    Q_OBJECT

    SettingsSandbox *m_sandbox = nullptr;

private slots:
    // Made once before the first test and not per row, so a test that empties or redirects the
    // temporary folder must put it back for those that follow.
    void initTestCase() { m_sandbox = new SettingsSandbox; }
    void cleanupTestCase() { delete m_sandbox; }

    // A chosen path is where the system finds it: a ".." after a link climbs from where the
    // link leads, not from beside the link.
    void aChosenPathIsTakenAsTheSystemResolvesIt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        // The link leads to elsewhere/sub, so the ".." after it means elsewhere. Tidying the text
        // alone would give books/out instead.
        QTest::newRow("through a link") << "books/link/../out/b.zeno" << "elsewhere/out/b.zeno" << "elsewhere/out";
        QTest::newRow("a link as the folder") << "books/link/b.zeno" << "elsewhere/sub/b.zeno" << "elsewhere/sub";
        QTest::newRow("no link") << "books/./out/../out/b.zeno" << "books/out/b.zeno" << "books/out";
        // The folder new does not exist, yet the link before it must still be followed.
        QTest::newRow("not there yet") << "books/link/../new/b.zeno" << "elsewhere/new/b.zeno" << "elsewhere/new";
        // An empty choice stays empty and does not turn into the current folder.
        QTest::newRow("nothing chosen") << "" << "" << "";
    }
    void aChosenPathIsTakenAsTheSystemResolvesIt()
    {
        QFETCH(QString, typed);
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QTemporaryDir scratch;
        // The temporary folder may itself be reached through a link, so the expected paths are
        // built on its canonical form.
        const QString root = QFileInfo(scratch.path()).canonicalFilePath() + QLatin1Char('/');
        // An out folder exists beside the link as well as beside its target, so a wrong answer
        // would also name a real folder; only comparing the paths tells them apart.
        QVERIFY(QDir().mkpath(root + "books/out"));
        QVERIFY(QDir().mkpath(root + "elsewhere/sub"));
        QVERIFY(QDir().mkpath(root + "elsewhere/out"));
        QVERIFY(QFile::link(root + "elsewhere/sub", root + "books/link"));
        const QString chosen = typed.isEmpty() ? QString() : root + typed;
        QCOMPARE(QFileUtils::chosenPath(chosen), path.isEmpty() ? QString() : root + path);
        QCOMPARE(QFileUtils::chosenFolderOf(chosen), folder.isEmpty() ? QString() : root + folder);
        // The list version must agree with the single one item by item, also for the empty choice.
        QCOMPARE(QFileUtils::chosenPaths({chosen}), QStringList{QFileUtils::chosenPath(chosen)});
    }

    // The answers from the text are Qt's for every spelling of a path.
    void aPathsFolderIsQtsAnswer_data()
    {
        QTest::addColumn<QString>("path");
        // Besides plain paths the list has names that only look special, such as "..b", "b.." and
        // "...", then relative paths, resource paths starting with a colon, and drive and host
        // spellings.
        for (const char *path : {"/a/b/p.xhtml", "/p.xhtml", "/", "/a/b/", "/a/b/..", "/a/b/.", "/a/../b/p.xhtml",
                                 "/a//b/p.xhtml", "/a/./b/p.xhtml", "//a/p.xhtml", "/a b/\xc3\xa9/p.xhtml",
                                 "/a/.hidden", "/a/..b", "/a/b../c", "/.", "/..", "/.../p", "/a/.../p", "/a/b/...", "rel/p.xhtml", "p.xhtml", "./p", "../x/p.html",
                                 "", ":/r/p.html", ":r", "~/p", "C:/p", "\\\\host\\p"})
            QTest::newRow(path) << QString::fromUtf8(path);
    }

    void aPathsFolderIsQtsAnswer()
    {
        QFETCH(QString, path);
        // For relative rows Qt's answer depends on the current folder, so the expected value
        // cannot be a fixed string.
        QCOMPARE(QFileUtils::folderOf(path), QFileInfo(path).absolutePath());
        QCOMPARE(QFileUtils::isAbsolutePath(path), QDir::isAbsolutePath(path));
    }

    void aPathRelativeToAFolderIsQtsAnswer_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        // Each of the 8 folders is paired with each of the 13 paths, giving 104 rows. The pair
        // "/b" and "/bc/p.html" matters most: the text begins alike, but the file is not inside
        // the folder.
        for (const char *folder : {"/b", "/b/", "/b/c", "/b/./c", "/", "/B", "rel", ""}) {
            for (const char *path : {"/b/c/p.html", "/b/p.html", "/bc/p.html", "/b", "/b/", "/b/c/../p.html",
                                     "/b//p.html", "/b/./p.html", "/B/p.html", "/x/p.html", "p.html", "", "/b/c/.."})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(folder, path))) << folder << path;
        }
    }

    void aPathRelativeToAFolderIsQtsAnswer()
    {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        const QDir dir(folder);
        // The helper takes the absolute path of the folder beside the QDir itself, and the two
        // must describe the same folder, as they do here.
        QCOMPARE(QFileUtils::relativeFilePath(dir, dir.absolutePath(), path), dir.relativeFilePath(path));
    }

    void tempDirectoryIsNewEveryTime()
    {
        // Makes sure the sandbox is in force before any folder is created, so the test cannot
        // litter the real temporary folder.
        QCOMPARE(QDir::tempPath(), m_sandbox->tempPath());
        QSet<QString> seen;
        for (int i = 0; i < 20; ++i) {
            const QDir dir = QFileUtils::createTempDirectory("pdfimport");
            QVERIFY(dir.exists());
            // The name is the given prefix, a hyphen and one to four digits, so a prefix has at
            // most a few thousand names and collisions have to be expected.
            QVERIFY2(QRegularExpression("^pdfimport-\\d{1,4}$").match(dir.dirName()).hasMatch(),
                     qPrintable(dir.dirName()));
            QCOMPARE(QFileInfo(dir.absolutePath()).absolutePath(), m_sandbox->tempPath());
            QVERIFY(!seen.contains(dir.absolutePath()));
            seen.insert(dir.absolutePath());
            // Users outside the owner and group may neither read nor write the folder; the empty
            // flag set means that neither bit remains.
            QCOMPARE(QFileInfo(dir.absolutePath()).permissions() & (QFile::ReadOther | QFile::WriteOther),
                     QFile::Permissions());
        }
        // A QDir does not delete its folder when it goes away, so whoever asks for a temporary
        // folder has to remove it.
        for (const QString &path : seen)
            QVERIFY(QFileUtils::removeDirectory(path));
    }

    void tempDirectoryNeverTakesAnExistingFolder()
    {
        // Half of the names exist already, each holding someone else's file.
        const QDir tmp(m_sandbox->tempPath());
        // Every even number from 0 to 9998 is taken, so a folder that is really new must end in an
        // odd one.
        for (int n = 0; n < 10000; n += 2) {
            QVERIFY(tmp.mkdir(QStringLiteral("tiffimport-%1").arg(n)));
            // The file inside gives away a folder that was taken over, because the new one must
            // list as empty.
            writeBytes(tmp.filePath(QStringLiteral("tiffimport-%1/theirs").arg(n)), "x");
        }
        for (int i = 0; i < 10; ++i) {
            const QDir dir = QFileUtils::createTempDirectory("tiffimport");
            QVERIFY(dir.exists());
            // For "tiffimport-137" the section after the hyphen is 137, which is odd and therefore
            // was free.
            QVERIFY(dir.dirName().section('-', 1).toInt() % 2 == 1);
            QVERIFY(dir.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
        }
        // Drops the 5000 prepared folders together with the new ones, then makes the temporary
        // folder again, because later tests need it.
        QVERIFY(QFileUtils::removeDirectory(m_sandbox->tempPath()));
        QVERIFY(QDir().mkpath(m_sandbox->tempPath()));
    }

    void tempDirectoryFailureEnds()
    {
        // A regular file where the temporary folder should be: creation fails, and fast.
        QTemporaryDir scratch;
        const QString notAFolder = scratch.filePath("file");
        writeBytes(notAFolder, "x");
        // On Unix QDir::tempPath reads TMPDIR at each call, so the change takes effect at once. No
        // folder can be made below a regular file, so every attempt has to fail.
        qputenv("TMPDIR", QFile::encodeName(notAFolder));
        auto capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
        const QDir dir = QFileUtils::createTempDirectory("blankTmp");
        // The appender and TMPDIR are put back before the first check, because a failing check
        // returns at once and would leave later tests with a temporary folder that cannot be used.
        Logger::removeAppender(capture);
        qputenv("TMPDIR", QFile::encodeName(m_sandbox->tempPath()));
        QVERIFY(!dir.exists());
        // Even after a failure the result names a path below TMPDIR, so a caller has to ask
        // whether the folder exists and cannot go by an empty name.
        QVERIFY(dir.absolutePath().startsWith(notAFolder + "/blankTmp-"));
        QVERIFY(capture->containsText("Could not create a temporary folder"));
    }

    void uniqueDirectory()
    {
        QTemporaryDir scratch;
        const QDir parent(scratch.path());
        // A free name is used unchanged; a suffix is added only when the name is taken, as the
        // second call shows with its hyphen and 13 digits.
        const QString first = QFileUtils::createUniqueDirectory(parent, "px2-book");
        QCOMPARE(first, parent.absoluteFilePath("px2-book"));
        QVERIFY(QFileInfo(first).isDir());
        const QString second = QFileUtils::createUniqueDirectory(parent, "px2-book");
        QVERIFY2(QRegularExpression("/px2-book-\\d{13}$").match(second).hasMatch(), qPrintable(second));
        QVERIFY(QFileInfo(second).isDir());

        // A parent that cannot take a folder ends the retries.
        const QString missing = QFileUtils::createUniqueDirectory(QDir(scratch.filePath("absent")), "px2-book");
        // Whatever path comes back, nothing is on disk there, so callers have to check for the
        // folder before using it.
        QVERIFY(!QFileInfo::exists(missing));
    }

    void uniqueFilePath()
    {
        QTemporaryDir scratch;
        const QString dir = scratch.path();
        QCOMPARE(QFileUtils::uniqueFilePath(dir, "Page-1", "html"), dir + "/Page-1.html");
        writeBytes(dir + "/Page-1.html", "");
        // The counter is added after the whole base name: "Page-1" becomes "Page-1-1" and is not
        // counted up to "Page-2".
        QCOMPARE(QFileUtils::uniqueFilePath(dir, "Page-1", "html"), dir + "/Page-1-1.html");
        writeBytes(dir + "/Page-1-1.html", "");
        QCOMPARE(QFileUtils::uniqueFilePath(dir, "Page-1", "html"), dir + "/Page-1-2.html");
        // The helper only proposes a path and creates nothing, so a caller must create the file
        // before asking again, or it gets the same name twice.
        QVERIFY(!QFileInfo::exists(dir + "/Page-1-2.html"));
        QVERIFY(QDir(dir).mkdir("toc.html")); // a folder takes the name too
        QCOMPARE(QFileUtils::uniqueFilePath(dir, "toc", "html"), dir + "/toc-1.html");
    }

    void uniqueName()
    {
        const QString a = QFileUtils::generateUniqueName();
        const QString b = QFileUtils::generateUniqueName();
        QVERIFY(a != b);
        for (const QString &name : {a, b}) {
            // A name has a fixed shape of 24 ASCII letters and digits ending in 33, so it can go
            // into a path or a link without encoding.
            QCOMPARE(name.size(), 24);
            QVERIFY(name.endsWith("33"));
            QVERIFY2(QRegularExpression("^[A-Za-z0-9]{24}$").match(name).hasMatch(), qPrintable(name));
        }
    }

    void relativeAndEncoded()
    {
        // The path is taken from the folder of the first file, not from the file as if it were a
        // folder. The blank stays as it is, because encoding is a separate step.
        QCOMPARE(QFileUtils::relativePath("/book/html/page.xhtml", "/book/images/a b.png"),
                 QStringLiteral("../images/a b.png"));
        QCOMPARE(QFileUtils::relativePath("/book/html/page.xhtml", "/book/html/scaled-images/p.jpg"),
                 QStringLiteral("scaled-images/p.jpg"));
        // Separators and the drive colon are kept, so a whole path can be passed in and only the
        // characters within its parts are encoded.
        QCOMPARE(QFileUtils::percentEncode("C:\\My Books\\cover image.png"),
                 QStringLiteral("C:\\My%20Books\\cover%20image.png"));
        // Encoding works on UTF-8 bytes, so one accented letter gives two escapes, %C3%A9. The
        // hash sign becomes %23, as it would otherwise start a fragment in a link, while tilde,
        // underscore, hyphen and dot stay.
        QCOMPARE(QFileUtils::percentEncode(QString::fromUtf8("../images/\xc3\xa9t\xc3\xa9#1~_-.png")),
                 QStringLiteral("../images/%C3%A9t%C3%A9%231~_-.png"));
    }

    void suffixes_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("html");
        QTest::addColumn<bool>("css");
        QTest::addColumn<bool>("font");
        QTest::newRow("html") << "html" << true << false << false;
        QTest::newRow("HTM") << "HTM" << true << false << false;
        QTest::newRow("XHTML") << "XHTML" << true << false << false;
        QTest::newRow("xhtm") << "xhtm" << true << false << false;
        // The suffix xml counts as HTML here while shtml does not, and letter case is ignored.
        QTest::newRow("xml") << "xml" << true << false << false;
        QTest::newRow("shtml") << "shtml" << false << false << false;
        QTest::newRow("Css") << "Css" << false << true << false;
        QTest::newRow("ttf") << "ttf" << false << false << true;
        QTest::newRow("OTF") << "OTF" << false << false << true;
        // Only ttf and otf are shown to count as fonts; woff is refused.
        QTest::newRow("woff") << "woff" << false << false << false;
        QTest::newRow("empty") << "" << false << false << false;
    }
    void suffixes()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, html);
        QFETCH(bool, css);
        QFETCH(bool, font);
        // Each suffix is put to all three questions, so none may be claimed by two kinds at once.
        QCOMPARE(QFileUtils::isHtmlSuffix(suffix), html);
        QCOMPARE(QFileUtils::isCssSuffix(suffix), css);
        QCOMPARE(QFileUtils::isFontSuffix(suffix), font);
    }

    void writableFolder()
    {
        QTemporaryDir scratch;
        // A path that does not exist yet counts as writable if it could be created, so a true
        // answer does not mean that the folder is there.
        QVERIFY(QFileUtils::isDirectoryWritable(scratch.filePath("not/there")));
        QVERIFY(QFileUtils::isDirectoryWritable(scratch.path()));
        QVERIFY(!QFileInfo::exists(scratch.filePath("temp_px3_dir_check")));
        writeBytes(scratch.filePath("file"), "x");
        QVERIFY(!QFileUtils::isDirectoryWritable(scratch.filePath("file")));
    }

    // The answer is the system's, and asking changes nothing in the tree: no folder is made or
    // removed, whatever the folders are called (root passes every permission check, so a
    // file where a folder should be stands for a folder that cannot be written).
    void askingWhetherAFolderIsWritableChangesNothing_data()
    {
        QTest::addColumn<QString>("folder"); // relative to a scratch folder
        QTest::addColumn<bool>("writable");
        QTest::newRow("a folder") << "" << true;
        // An empty folder of this name would be lost if the check created and removed one of its
        // own, so it is tried both as a child and as the folder asked about.
        QTest::newRow("a folder holding an empty folder of the probe's name") << "user" << true;
        QTest::newRow("that empty folder itself") << "user/temp_px3_dir_check" << true;
        // Neither new nor book exists; the scratch folder above them can take both, so the answer
        // is yes.
        QTest::newRow("a folder not there yet") << "new/book" << true;
        QTest::newRow("a file") << "notes.txt" << false;
        // Here the nearest existing part is a regular file, which can hold nothing, so the answer
        // is no.
        QTest::newRow("a path under a file") << "notes.txt/book" << false;
        QTest::newRow("a link to a file") << "file-link" << false;
        QTest::newRow("a link to a folder") << "folder-link" << true;
    }
    void askingWhetherAFolderIsWritableChangesNothing()
    {
        QFETCH(QString, folder);
        QFETCH(bool, writable);
        QTemporaryDir scratch;
        QVERIFY(QDir().mkpath(scratch.filePath("user/temp_px3_dir_check")));
        writeBytes(scratch.filePath("notes.txt"), "x");
        QVERIFY(QFile::link(scratch.filePath("notes.txt"), scratch.filePath("file-link")));
        QVERIFY(QFile::link(scratch.filePath("user"), scratch.filePath("folder-link")));
        // Lists the whole tree, with hidden and system entries, for comparison before and after.
        // The iterator promises no order, hence the sort, and it does not enter folder-link, so
        // what lies behind the link is not listed twice.
        const auto tree = [&scratch] {
            QStringList entries;
            QDirIterator it(scratch.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                entries << it.next();
            entries.sort();
            return entries;
        };
        const QStringList before = tree();
        // An empty row value stands for the scratch folder itself.
        QCOMPARE(QFileUtils::isDirectoryWritable(folder.isEmpty() ? scratch.path() : scratch.filePath(folder)), writable);
        QCOMPARE(tree(), before);
    }

    void fileExists()
    {
        QTemporaryDir scratch;
        // A folder counts as existing too, not just a regular file.
        QVERIFY(QFileUtils::fileExists(scratch.path()));
        QVERIFY(!QFileUtils::fileExists(scratch.filePath("x")));
    }

    void textFilesRoundTrip()
    {
        QTemporaryDir scratch;
        const QString text = QString::fromUtf8("<p>%%name%% \xc3\xa9t\xc3\xa9 \xe6\xbc\xab\xe7\x94\xbb</p>\n");
        // Each key is replaced by its value wherever it occurs while writing, so the file on disk
        // already holds the final text.
        QMap<QString, QString> map;
        map.insert("%%name%%", QString::fromUtf8("Caf\xc3\xa9"));
        const QString expected = QString::fromUtf8("<p>Caf\xc3\xa9 \xc3\xa9t\xc3\xa9 \xe6\xbc\xab\xe7\x94\xbb</p>\n");

        const QString bom = scratch.filePath("page.xhtml");
        QVERIFY(QFileUtils::writeTextFile(bom, text, map));
        // This writer puts a UTF-8 byte order mark in front of the text, and reading takes it off
        // again. The plain writer below adds none, as its exact byte comparison shows.
        QVERIFY(bytesOf(bom).startsWith("\xef\xbb\xbf<p>Caf\xc3\xa9"));
        QCOMPARE(QFileUtils::readTextFile(bom), expected);

        const QString plain = scratch.filePath("style.css");
        QVERIFY(QFileUtils::writePlainTextFile(plain, text, map));
        QCOMPARE(bytesOf(plain), expected.toUtf8());
        QCOMPARE(QFileUtils::readTextFile(plain), expected);

        // Rewriting truncates.
        QVERIFY(QFileUtils::writePlainTextFile(plain, "a"));
        // A shorter text must leave nothing of the longer one behind.
        QCOMPARE(bytesOf(plain), QByteArray("a"));
    }

    void readingOtherEncodings()
    {
        QTemporaryDir scratch;
        const QString latin1 = scratch.filePath("latin1.txt");
        // A lone E9 byte is not valid UTF-8, and the file declares nothing, so the reader has to
        // fall back to another encoding to get the accented letter.
        writeBytes(latin1, "caf\xe9");
        QCOMPARE(QFileUtils::readTextFile(latin1), QString::fromUtf8("caf\xc3\xa9"));

        const QString declared = scratch.filePath("declared.html");
        // The bytes C3 A9 would be one letter in UTF-8, but the declared charset wins and they are
        // read as two characters.
        writeBytes(declared, "<html><head><meta charset=\"ISO-8859-1\"></head><body>\xc3\xa9</body></html>");
        QVERIFY(QFileUtils::readTextFile(declared).contains(QString::fromUtf8("\xc3\x83\xc2\xa9")));

        // A missing file reads as empty in all three functions, so a caller who needs to tell it
        // from an empty file must check for existence first.
        QCOMPARE(QFileUtils::readFile(scratch.filePath("missing")), QByteArray());
        QCOMPARE(QFileUtils::readTextFile(scratch.filePath("missing")), QString());

        const QString lines = scratch.filePath("list.requires");
        // Both CR LF and a bare LF end a line, the empty line in the middle is kept, and the last
        // line counts without a line break.
        writeBytes(lines, ":/js/js/a.js\r\n\n:/js/js/\xc3\xa9.js");
        QCOMPARE(QFileUtils::readLines(lines),
                 QStringList({":/js/js/a.js", "", QString::fromUtf8(":/js/js/\xc3\xa9.js")}));
        QCOMPARE(QFileUtils::readLines(scratch.filePath("missing")), QStringList());
    }

    void failedWriteIsReported()
    {
        QTemporaryDir scratch;
        writeBytes(scratch.filePath("file"), "keep");
        // Opening a path below a regular file fails for root as well, which a folder without write
        // permission would not.
        QVERIFY(!QFileUtils::writeTextFile(scratch.filePath("file/page.xhtml"), "x"));
        QVERIFY(!QFileUtils::writePlainTextFile(scratch.filePath("file/page.css"), "x"));
        QCOMPARE(bytesOf(scratch.filePath("file")), QByteArray("keep"));
    }

    void removeTree()
    {
        QTemporaryDir scratch;
        // A folder that is already gone counts as removed, so a clean-up can be repeated without
        // an error.
        QVERIFY(QFileUtils::removeDirectory(scratch.filePath("missing")));

        const QString tree = scratch.filePath("tree");
        QVERIFY(QDir().mkpath(tree + "/a/.hidden/b"));
        writeBytes(tree + "/a/.hidden/b/f.txt", "x");
        writeBytes(tree + "/.dot", "x");
        writeBytes(tree + "/a/g.txt", "x");
        // For a broken link QFileInfo::exists answers no, since it looks at the target. A removal
        // relying on that would leave the link, and its folder could then not be removed.
        QVERIFY(QFile::link("nowhere", tree + "/a/broken"));
        QVERIFY(QFileUtils::removeDirectory(tree));
        QVERIFY(!QFileInfo::exists(tree));
    }

    void removeTreeDoesNotFollowLinks()
    {
        QTemporaryDir scratch;
        const QString outside = scratch.filePath("outside");
        QVERIFY(QDir().mkpath(outside + "/deep"));
        writeBytes(outside + "/deep/precious.txt", "precious");
        writeBytes(outside + "/single.txt", "single");

        const QString tree = scratch.filePath("tree");
        QVERIFY(QDir().mkpath(tree + "/sub"));
        // One link leads to a folder and one to a file, both outside the tree. Going through the
        // first would delete precious.txt, so the links must be removed as entries of their own.
        QVERIFY(QFile::link(outside, tree + "/sub/linked-folder"));
        QVERIFY(QFile::link(outside + "/single.txt", tree + "/linked-file"));
        QVERIFY(QFileUtils::removeDirectory(tree));
        QVERIFY(!QFileInfo::exists(tree));
        QCOMPARE(bytesOf(outside + "/deep/precious.txt"), QByteArray("precious"));
        QCOMPARE(bytesOf(outside + "/single.txt"), QByteArray("single"));

        // Handed a link itself, only the link goes.
        QVERIFY(QFile::link(outside, scratch.filePath("link")));
        QVERIFY(QFileUtils::removeDirectory(scratch.filePath("link")));
        // isSymLink asks about the entry itself, whereas exists would answer for the target.
        QVERIFY(!QFileInfo(scratch.filePath("link")).isSymLink());
        QCOMPARE(bytesOf(outside + "/deep/precious.txt"), QByteArray("precious"));
    }

    void removeTreeStopsAtUndeletableFile()
    {
        QTemporaryDir scratch;
        const QString tree = scratch.filePath("tree");
        QVERIFY(QDir().mkpath(tree + "/locked"));
        writeBytes(tree + "/locked/stuck.txt", "x");
        bool locked = false;
        if (geteuid() == 0) {
            // Root deletes regardless of permissions; the immutable flag stops it where supported.
            locked = QProcess::execute("chattr", {"+i", tree + "/locked/stuck.txt"}) == 0;
        } else {
            // On Unix, deleting a file needs write permission on its folder, not on the file, so
            // the folder is the one to lose it.
            locked = QFile::setPermissions(tree + "/locked", QFile::ReadOwner | QFile::ExeOwner);
        }
        // The flag needs the chattr program and a file system that supports it; without them
        // nothing would block the removal and the test would prove nothing.
        if (!locked)
            QSKIP("cannot make a file undeletable here");
        // The result is only stored here and checked after the lock is undone. A failing check
        // would return at once, and the scratch folder could then not be deleted.
        const bool removed = QFileUtils::removeDirectory(tree);
        if (geteuid() == 0)
            QProcess::execute("chattr", {"-i", tree + "/locked/stuck.txt"});
        else
            QFile::setPermissions(tree + "/locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!removed);
        QVERIFY(QFileInfo::exists(tree + "/locked/stuck.txt"));
    }
};

// These tests need no windows, so this main creates only a core application and runs without a
// display.
QTEST_GUILESS_MAIN(TestFileUtils)
#include "tst_fileutils.moc"
