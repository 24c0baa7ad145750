// The file writer on what an author's folder may hold: links, read-only files, files with
// their own mode bits, and new files under the user's umask.

#include "platform/FileWrite.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The user "nobody": a writer who owns none of the test's files.
const uid_t kNobody = 65534;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

void link(const QString &target, const QString &path)
{
    QVERIFY2(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0,
             qPrintable(path));
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Runs writeWhole in a child process as a user who owns nothing here (as ourselves when we
// are not root, who may then write only what the mode bits allow us). Its exit code: 0
// written, 1 refused, anything else a failure of the set-up.
int writeAsAnotherUser(const QString &path, const QByteArray &bytes)
{
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(3);
        _exit(Vellor::Files::writeWhole(path, bytes) ? 0 : 1);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace

class TestFileWrite : public QObject
{
    Q_OBJECT

private slots:
    void writesThroughALinkToItsTarget_data()
    {
        QTest::addColumn<QStringList>("links"); // each a link to the next; the last to "target"
        QTest::addColumn<bool>("absolute");
        QTest::newRow("relative link") << QStringList{"page.html"} << false;
        QTest::newRow("absolute link") << QStringList{"page.html"} << true;
        QTest::newRow("chain of links") << QStringList{"page.html", "sub/middle.html"} << false;
    }
    void writesThroughALinkToItsTarget()
    {
        QFETCH(QStringList, links);
        QFETCH(bool, absolute);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("sub") && QDir(dir.path()).mkpath("shared"));
        const QString target = dir.filePath("shared/target.html");
        QVERIFY(writeFile(target, "old text"));
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
        for (int i = 0; i < links.size(); ++i) {
            const QString link = dir.filePath(links[i]);
            const QString next = i + 1 < links.size() ? dir.filePath(links[i + 1]) : target;
            const QString pointsTo = absolute ? next : QFileInfo(link).absoluteDir().relativeFilePath(next);
            QVERIFY(::symlink(QFile::encodeName(pointsTo).constData(), QFile::encodeName(link).constData()) == 0);
        }
        const QStringList sharedBefore = entries(dir.filePath("shared"));

        QString error;
        QVERIFY2(Vellor::Files::writeWholeInside(dir.path(), dir.filePath(links.first()), "new text", &error),
                 qPrintable(error));
        QCOMPARE(readFile(target), QByteArray("new text"));
        for (const QString &link : links)
            QVERIFY2(S_ISLNK(modeOf(dir.filePath(link))), qPrintable(link));
        QCOMPARE(modeOf(target) & 07777, mode_t(0640));
        QCOMPARE(entries(dir.filePath("shared")), sharedBefore);
        QCOMPARE(entries(dir.path()), QStringList({"page.html", "shared", "sub"}));
    }

    // A link whose target is not there yet: the target is made, as writing through it makes it.
    void aDanglingLinkGetsItsTargetMade()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("shared"));
        QVERIFY(::symlink("shared/new.css", QFile::encodeName(dir.filePath("style.css")).constData()) == 0);
        QVERIFY(Vellor::Files::writeWholeInside(dir.path(), dir.filePath("style.css"), "p {}"));
        QCOMPARE(readFile(dir.filePath("shared/new.css")), QByteArray("p {}"));
        QVERIFY(S_ISLNK(modeOf(dir.filePath("style.css"))));
    }

    // A series of books sharing "common": links from a book into it are not written through.
    void aLinkLeadingOutsideTheFolderIsNotWritten_data()
    {
        QTest::addColumn<QString>("path"); // in "vol1"
        QTest::newRow("link to a shared file") << "html/fonts.css";
        QTest::newRow("absolute link to a shared file") << "html/absolute.css";
        QTest::newRow("dangling link outside") << "html/missing.css";
        QTest::newRow("chain that leaves the book") << "html/chain.css";
        QTest::newRow("through a linked folder") << "html/common/fonts.css";
        QTest::newRow("new file in a linked folder") << "html/common/new.css";
        QTest::newRow("up and out") << "html/../../common/fonts.css";
        QTest::newRow("the book folder itself") << "";
    }
    void aLinkLeadingOutsideTheFolderIsNotWritten()
    {
        QFETCH(QString, path);
        QTemporaryDir series;
        QVERIFY(QDir(series.path()).mkpath("vol1/html") && QDir(series.path()).mkpath("common"));
        QVERIFY(writeFile(series.filePath("common/fonts.css"), "@font-face { font-family: SeriesFont; }"));
        QVERIFY(writeFile(series.filePath("vol1/html/page.css"), "p {}"));
        link("../../common/fonts.css", series.filePath("vol1/html/fonts.css"));
        link(series.filePath("common/fonts.css"), series.filePath("vol1/html/absolute.css"));
        link("../../common/missing.css", series.filePath("vol1/html/missing.css"));
        link("page-link.css", series.filePath("vol1/html/chain.css"));
        link("../../common/fonts.css", series.filePath("vol1/html/page-link.css"));
        link("../../common", series.filePath("vol1/html/common"));
        const QMap<QString, QByteArray> before = treeBytes(series.path());

        const QString book = series.filePath("vol1");
        const QString target = QDir(book).filePath(path);
        QString why;
        QVERIFY(!Vellor::Files::liesInside(book, target, &why));
        QVERIFY2(why.contains(target), qPrintable(why));
        QString error;
        bool opened = true;
        QVERIFY(!Vellor::Files::writeWholeInside(book, target, "rewritten", &error, &opened));
        QVERIFY(!opened);
        QVERIFY2(error.contains(target), qPrintable(error));
        QVERIFY(!Vellor::Files::removeInside(book, target));
        QVERIFY(!Vellor::Files::renameInside(book, series.filePath("vol1/html/page.css"), target));
        QCOMPARE(treeBytes(series.path()), before);
    }

    void aLinkInsideTheFolderIsWrittenThroughAndRemovedAsALink()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("book/html") && QDir(dir.path()).mkpath("book/common"));
        const QString book = dir.filePath("book");
        QVERIFY(writeFile(dir.filePath("book/common/fonts.css"), "old"));
        link("../common/fonts.css", dir.filePath("book/html/fonts.css"));
        link("../common/new.css", dir.filePath("book/html/new.css"));

        QVERIFY(Vellor::Files::liesInside(book, dir.filePath("book/html/fonts.css")));
        QVERIFY(Vellor::Files::writeWholeInside(book, dir.filePath("book/html/fonts.css"), "new"));
        QVERIFY(Vellor::Files::writeWholeInside(book, dir.filePath("book/html/new.css"), "made"));
        QMap<QString, QByteArray> expected = treeBytes(dir.path());
        QCOMPARE(expected.value("book/common/fonts.css"), QByteArray("new"));
        QCOMPARE(expected.value("book/common/new.css"), QByteArray("made"));
        QVERIFY(expected.value("book/html/fonts.css").startsWith("-> "));

        QVERIFY(Vellor::Files::removeInside(book, dir.filePath("book/html/fonts.css")));
        QVERIFY(Vellor::Files::renameInside(book, dir.filePath("book/common/new.css"), dir.filePath("book/html/moved.css")));
        expected.remove("book/html/fonts.css");
        expected.insert("book/html/moved.css", expected.take("book/common/new.css"));
        QCOMPARE(treeBytes(dir.path()), expected);
    }

    // Without a book, a file's own folder bounds it: a link never leads the write elsewhere.
    void aPlainWriteStaysInTheFileOwnFolder()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("html") && QDir(dir.path()).mkpath("shared"));
        QVERIFY(writeFile(dir.filePath("shared/target.css"), "shared"));
        link("../shared/target.css", dir.filePath("html/page.css"));
        link("sibling.css", dir.filePath("html/near.css"));
        const QMap<QString, QByteArray> before = treeBytes(dir.path());
        QVERIFY(!Vellor::Files::writeWhole(dir.filePath("html/page.css"), "x"));
        QCOMPARE(treeBytes(dir.path()), before);
        QVERIFY(Vellor::Files::writeWhole(dir.filePath("html/near.css"), "y"));
        QCOMPARE(readFile(dir.filePath("html/sibling.css")), QByteArray("y"));
    }

    void aLoopOfLinksIsRefused()
    {
        QTemporaryDir dir;
        QVERIFY(::symlink("b", QFile::encodeName(dir.filePath("a")).constData()) == 0);
        QVERIFY(::symlink("a", QFile::encodeName(dir.filePath("b")).constData()) == 0);
        QString error;
        QVERIFY(!Vellor::Files::writeWhole(dir.filePath("a"), "x", &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(entries(dir.path()), QStringList({"a", "b"}));
    }

    void keepsTheModeBitsExactly_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("owner only") << 0600;
        QTest::newRow("group readable") << 0640;
        QTest::newRow("everyone reads and writes") << 0666;
        QTest::newRow("executable") << 0755;
        QTest::newRow("group shares the folder's group") << 02664;
        QTest::newRow("sticky") << 01644;
    }
    void keepsTheModeBitsExactly()
    {
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString path = dir.filePath("content.opf");
        QVERIFY(writeFile(path, "old"));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
        QCOMPARE(int(modeOf(path) & 07777), mode);
        QString error;
        QVERIFY2(Vellor::Files::writeWhole(path, "new", &error), qPrintable(error));
        QCOMPARE(readFile(path), QByteArray("new"));
        QCOMPARE(int(modeOf(path) & 07777), mode);
        QCOMPARE(entries(dir.path()), QStringList({"content.opf"}));
    }

    void honoursTheUmaskForNewFiles_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("mode");
        QTest::newRow("022") << 022 << 0644;
        QTest::newRow("002, a shared group") << 002 << 0664;
        QTest::newRow("077, private") << 077 << 0600;
        QTest::newRow("027") << 027 << 0640;
    }
    void honoursTheUmaskForNewFiles()
    {
        QFETCH(int, mask);
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString path = dir.filePath("toc.ncx");
        const mode_t before = ::umask(mode_t(mask));
        const bool written = Vellor::Files::writeWhole(path, "<ncx/>");
        ::umask(before);
        QVERIFY(written);
        QCOMPARE(readFile(path), QByteArray("<ncx/>"));
        QCOMPARE(int(modeOf(path) & 07777), mode);
    }

    // Renaming over a file needs only the folder to be writable: the writer asks the file.
    void refusesAFileTheUserMayNotWrite_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("written");
        QTest::newRow("read-only for everyone") << 0444 << false;
        QTest::newRow("read-only for its owner") << 0400 << false;
        QTest::newRow("writable for everyone") << 0666 << true;
    }
    void refusesAFileTheUserMayNotWrite()
    {
        QFETCH(int, mode);
        QFETCH(bool, written);
        QTemporaryDir dir;
        // The folder is open to the other user: only the file's own bits may stop the write.
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
        const QString path = dir.filePath("Page-1.html");
        QVERIFY(writeFile(path, "the author's page"));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);

        QCOMPARE(writeAsAnotherUser(path, "another text"), written ? 0 : 1);
        QCOMPARE(readFile(path), written ? QByteArray("another text") : QByteArray("the author's page"));
        QCOMPARE(int(modeOf(path) & 07777), mode);
        QCOMPARE(entries(dir.path()), QStringList({"Page-1.html"}));
    }

    void aFolderThatIsNoFolderLeavesNothing()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("file"), "x"));
        bool opened = true;
        QString error;
        QVERIFY(!Vellor::Files::writeWhole(dir.filePath("file/page.html"), "y", &error, &opened));
        QVERIFY(!opened);
        QVERIFY(!error.isEmpty());
        QCOMPARE(entries(dir.path()), QStringList({"file"}));
    }

    // A batch takes the folders of the files written while it lives, its inner batches' too.
    void aBatchSyncsTheFoldersItWasGiven()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("html"));
        QCOMPARE(Vellor::Files::SyncBatch::current(), nullptr);
        {
            Vellor::Files::SyncBatch outer;
            QCOMPARE(Vellor::Files::SyncBatch::current(), &outer);
            {
                Vellor::Files::SyncBatch inner;
                QCOMPARE(Vellor::Files::SyncBatch::current(), &inner);
                QVERIFY(Vellor::Files::writeWhole(dir.filePath("html/a.html"), "a"));
                QVERIFY(inner.finish());
            }
            QCOMPARE(Vellor::Files::SyncBatch::current(), &outer);
            QVERIFY(Vellor::Files::writeWhole(dir.filePath("content.opf"), "b"));
            QString error;
            QVERIFY2(outer.finish(&error), qPrintable(error));
        }
        QCOMPARE(Vellor::Files::SyncBatch::current(), nullptr);
        // A folder that is gone by the end is reported.
        Vellor::Files::SyncBatch batch;
        QVERIFY(Vellor::Files::writeWhole(dir.filePath("html/b.html"), "b"));
        QVERIFY(QDir(dir.filePath("html")).removeRecursively());
        QString error;
        QVERIFY(!batch.finish(&error));
        QVERIFY2(error.contains(dir.filePath("html")), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestFileWrite)
#include "tst_filewrite.moc"
