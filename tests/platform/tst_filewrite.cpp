// The file writer on what an author's folder may hold: links, read-only files, files with
// their own mode bits, and new files under the user's umask.

#include "platform/FileWrite.h"
#include "platform/WholeFile.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <grp.h>
#include <climits>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The user "nobody": a writer who owns none of the test's files.
const uid_t kNobody = 65534;

// Truncates in place, so a file already there keeps its mode, and a link at path is followed. True
// means that the whole array was taken; what is still buffered goes out when f is destroyed, after
// the comparison.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Follows links, so reading a link gives the bytes of its target. A file that cannot be opened
// gives a marker text instead of an empty array, which keeps a missing file apart from an empty
// one in the comparisons.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Uses lstat, so a link reports itself and S_ISLNK can tell it from its target. The file type is
// part of the value, hence the & 07777 where permissions are compared. A name that cannot be
// looked up gives 0, which is neither a link nor a regular file.
mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

// A relative target is stored as given and counts from the folder the link stands in, not from the
// process's folder. QVERIFY2 returns from this helper alone: a failed symlink marks the test as
// failed, but the caller runs on.
void link(const QString &target, const QString &path)
{
    QVERIFY2(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0,
             qPrintable(path));
}

// A file made and read by its bytes: a name that is no text would, as text, be another's.
bool writeRaw(const QByteArray &path, const QByteArray &bytes)
{
    // O_EXCL refuses a name that is already there. Tests make two files whose names differ only in
    // undecodable bytes, and this shows at once if both names met in one file.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    const bool written = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    if (fd >= 0)
        ::close(fd);
    return written;
}

QByteArray readRaw(const QByteArray &path)
{
    // One read of at most 64 bytes is enough for the short words the raw tests write. A file that
    // cannot be opened or read gives "(none)", so its absence can be compared like any content.
    QByteArray bytes(64, '\0');
    const int fd = ::open(path.constData(), O_RDONLY);
    const ssize_t n = fd >= 0 ? ::read(fd, bytes.data(), size_t(bytes.size())) : -1;
    if (fd >= 0)
        ::close(fd);
    return n < 0 ? QByteArray("(none)") : bytes.left(int(n));
}

// Hidden is needed because the writer's temporary names begin with a dot, and System because QDir
// lists dangling links only with it. Without them a leftover would go unseen. The sorting by name
// lets callers compare whole lists.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Runs writeWhole in a child process as a user who owns nothing here (as ourselves when we
// are not root, who may then write only what the mode bits allow us). Its exit code: 0
// written, 1 refused, anything else a failure of the set-up.
int writeAsAnotherUser(const QString &path, const QByteArray &bytes)
{
    // The change of user happens in a child because it cannot be taken back: setuid called by root
    // replaces the real, effective and saved ids together, and the tests that follow would go on
    // as nobody.
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        // The order matters: supplementary groups, then group, then user. After setuid the process
        // is no longer root and the other two calls would be refused. Exit code 3 keeps a failed
        // set-up apart from 0 for written and 1 for refused.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(3);
        // The child must end here. If it returned, it would run the rest of the test a second time
        // and remove the temporary folder the parent still uses; _exit also skips the exit
        // handlers and buffered output inherited from the parent.
        _exit(Vellor::Files::writeWhole(path, bytes) ? 0 : 1);
    }
    int status = 0;
    // A child ended by a signal has no exit code. It is reported as -1, which matches neither
    // expected answer, so a crash is not taken for a refusal.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace

// The tests lay out a small tree in a temporary folder, call Vellor::Files on it and look at the
// tree again. A refusal must leave treeBytes as it was, and a successful write must leave no
// temporary file beside its target. A slot ending in _data fills the table whose rows the slot of
// the same name fetches, so the column names and types of the two must agree.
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
        // Here page.html leads to sub/middle.html and that one to shared/target.html. Both must
        // still be links after the write, which rules out a writer that follows one step and then
        // replaces the second link.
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
        // With a umask of 022 a newly made file would have 0644, so finding 0640 after the write
        // shows that the target's own mode was carried over.
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
        for (int i = 0; i < links.size(); ++i) {
            const QString link = dir.filePath(links[i]);
            const QString next = i + 1 < links.size() ? dir.filePath(links[i + 1]) : target;
            // A relative link counts from its own folder, so each text is worked out from there:
            // in the chain, page.html holds sub/middle.html and sub/middle.html holds
            // ../shared/target.html.
            const QString pointsTo = absolute ? next : QFileInfo(link).absoluteDir().relativeFilePath(next);
            QVERIFY(::symlink(QFile::encodeName(pointsTo).constData(), QFile::encodeName(link).constData()) == 0);
        }
        // Listed before the write, since a temporary file would be made beside the target rather
        // than beside the link. The link's folder is checked separately at the end.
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
        // The link text is relative to the folder of style.css, so the missing file belongs in
        // shared. A writer that replaced the link instead would leave a regular file at style.css,
        // which the last check of this test excludes.
        QVERIFY(::symlink("shared/new.css", QFile::encodeName(dir.filePath("style.css")).constData()) == 0);
        QVERIFY(Vellor::Files::writeWholeInside(dir.path(), dir.filePath("style.css"), "p {}"));
        QCOMPARE(readFile(dir.filePath("shared/new.css")), QByteArray("p {}"));
        QVERIFY(S_ISLNK(modeOf(dir.filePath("style.css"))));
    }

    // A series of books sharing "common": links from a book into it are not written through.
    void aLinkLeadingOutsideTheFolderIsNotWritten_data()
    {
        // The rows cover three ways out: a link as the last name, a linked folder earlier in the
        // path, and plain climbing. Rows whose file does not exist matter as much as the others,
        // because there the check cannot resolve the whole path and must judge by the part that
        // exists.
        QTest::addColumn<QString>("path"); // in "vol1"
        QTest::newRow("link to a shared file") << "html/fonts.css";
        QTest::newRow("absolute link to a shared file") << "html/absolute.css";
        QTest::newRow("dangling link outside") << "html/missing.css";
        QTest::newRow("chain that leaves the book") << "html/chain.css";
        QTest::newRow("through a linked folder") << "html/common/fonts.css";
        QTest::newRow("new file in a linked folder") << "html/common/new.css";
        QTest::newRow("new file in a folder not made yet under a linked folder") << "html/common/sub/new.css";
        // No link is involved: from vol1, html/../.. is the series folder, so the path names
        // common/fonts.css there. It begins with the book's own path as text, so comparing
        // beginnings would let it pass.
        QTest::newRow("up and out") << "html/../../common/fonts.css";
        // An empty path joined to the book gives the book folder. A folder does not lie inside
        // itself, so it can be neither written, replaced, removed nor renamed onto through these
        // calls.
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
        // The first step stays in html, since chain.css leads to page-link.css; only the second
        // step leaves vol1. A check that looked at one link and stopped would accept it.
        link("page-link.css", series.filePath("vol1/html/chain.css"));
        link("../../common/fonts.css", series.filePath("vol1/html/page-link.css"));
        link("../../common", series.filePath("vol1/html/common"));
        const QMap<QString, QByteArray> before = treeBytes(series.path());

        const QString book = series.filePath("vol1");
        const QString target = QDir(book).filePath(path);
        QString why;
        // The question and the changing calls must agree: what liesInside refuses is then handed
        // to write, replace, remove and rename, and all four have to refuse it too. The reason
        // must contain the path as the caller gave it, not the place it resolves to.
        QVERIFY(!Vellor::Files::liesInside(book, target, &why));
        QVERIFY2(why.contains(target), qPrintable(why));
        QString error;
        // Starts as true, so the first !opened below can hold only if the call itself set the
        // flag. It tells the caller that the refusal came before the file was touched.
        bool opened = true;
        QVERIFY(!Vellor::Files::writeWholeInside(book, target, "rewritten", &error, &opened));
        QVERIFY(!opened);
        QVERIFY2(error.contains(target), qPrintable(error));
        QVERIFY(!Vellor::Files::replaceWholeInside(book, target, "rewritten", &error, &opened));
        QVERIFY(!opened);
        // Unlinking a link would touch only the link, yet one that leads out of the book is
        // refused here as well: removal follows the same rule as writing.
        QVERIFY(!Vellor::Files::removeInside(book, target));
        // The source, page.css, is a regular file inside the book, so the target is the sole
        // ground for refusing. The tree comparison after it covers all the calls above at once.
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
        // The tree as it stands after both writes becomes the expectation for the next two steps:
        // the map is edited below the way the removal and the rename should change the disk, and
        // is then compared whole.
        QMap<QString, QByteArray> expected = treeBytes(dir.path());
        QCOMPARE(expected.value("book/common/fonts.css"), QByteArray("new"));
        QCOMPARE(expected.value("book/common/new.css"), QByteArray("made"));
        // treeBytes shows a link as "-> " and where it leads, so this tells a link that was kept
        // from a regular file put in its place, which would show its content.
        QVERIFY(expected.value("book/html/fonts.css").startsWith("-> "));

        // Writing follows the link, removing does not: just the link's entry is taken out of
        // expected, and book/common/fonts.css with its new bytes has to stay.
        QVERIFY(Vellor::Files::removeInside(book, dir.filePath("book/html/fonts.css")));
        QVERIFY(Vellor::Files::renameInside(book, dir.filePath("book/common/new.css"), dir.filePath("book/html/moved.css")));
        expected.remove("book/html/fonts.css");
        expected.insert("book/html/moved.css", expected.take("book/common/new.css"));
        QCOMPARE(treeBytes(dir.path()), expected);
    }

    // A link another program put at a name: the new file takes the name, what the link leads to
    // stays as it is; a regular file at the name is written as writeWholeInside writes it.
    void aReplacedLinkLeavesWhatItLeadsTo()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("book/html"));
        const QString book = dir.filePath("book");
        const auto at = [&dir](const char *name) { return dir.filePath(QLatin1String(name)); };
        QVERIFY(writeFile(at("book/html/p2.html"), "page two"));
        QVERIFY(::chmod(QFile::encodeName(at("book/html/p2.html")).constData(), 0600) == 0);
        // Three cases side by side: p1.html leads to a file that exists, p3.html to one that does
        // not, and p4.html is a regular file. The two links must become regular files, while
        // p4.html is written as usual.
        link("p2.html", at("book/html/p1.html"));
        link("gone.html", at("book/html/p3.html"));
        QVERIFY(writeFile(at("book/html/p4.html"), "page four"));
        QVERIFY(::chmod(QFile::encodeName(at("book/html/p4.html")).constData(), 0640) == 0);
        // The umask can be read only by setting another, so it is set and put straight back. The
        // value is needed below to work out the mode of a file that is newly made.
        const mode_t mask = ::umask(022);
        ::umask(mask);

        for (const char *name : {"book/html/p1.html", "book/html/p3.html", "book/html/p4.html"}) {
            QString error;
            QVERIFY2(Vellor::Files::replaceWholeInside(book, at(name), "replaced", &error), qPrintable(error));
            QVERIFY(S_ISREG(modeOf(at(name))));
            QCOMPARE(readFile(at(name)), QByteArray("replaced"));
        }
        // Had the replacement gone through the link, p2.html would read "replaced". Its mode is
        // checked too, as changing the mode through the link would spoil the file without touching
        // its bytes.
        QCOMPARE(readFile(at("book/html/p2.html")), QByteArray("page two"));
        QCOMPARE(modeOf(at("book/html/p2.html")) & 07777, mode_t(0600));
        // This is where replacing differs from writing: writeWholeInside would make the missing
        // target of a dangling link, replaceWholeInside must not.
        QVERIFY(!QFileInfo::exists(at("book/html/gone.html")));
        // A replaced link's mode comes from the umask, a written file keeps its own.
        QCOMPARE(modeOf(at("book/html/p1.html")) & 07777, mode_t(0666 & ~mask));
        // With a umask of 022, p1.html gets 0644, while p4.html keeps the 0640 it had. The link's
        // former target has 0600, so a mode taken from it would show as well.
        QCOMPARE(modeOf(at("book/html/p4.html")) & 07777, mode_t(0640));
        QCOMPARE(entries(at("book/html")), QStringList({"p1.html", "p2.html", "p3.html", "p4.html"}));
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
        // page.css leads to ../shared, out of html, so it is refused although both folders belong
        // to the same temporary tree. near.css leads to sibling.css in html itself; that file does
        // not exist yet and is made.
        QVERIFY(!Vellor::Files::writeWhole(dir.filePath("html/page.css"), "x"));
        QCOMPARE(treeBytes(dir.path()), before);
        QVERIFY(Vellor::Files::writeWhole(dir.filePath("html/near.css"), "y"));
        QCOMPARE(readFile(dir.filePath("html/sibling.css")), QByteArray("y"));
    }

    // A name whose bytes are no UTF-8 reads back as U+FFFD, the text of another name: the book
    // "b\uFFFD" (bytes EF BF BD) beside "b\xff". A link into "b\xff" leads outside however the
    // name it comes back as reads; here that text names a link of the book leading elsewhere.
    void aNameThatIsNoTextIsJudgedWhereItsBytesLead()
    {
        QTemporaryDir dir;
        const QString book = dir.filePath(QStringLiteral("b") + QChar(0xFFFD));
        QVERIFY(QDir().mkpath(book) && QDir().mkpath(dir.filePath("elsewhere")));
        // No QString encodes to the lone byte FF, so this path is kept as bytes and handled by
        // system calls throughout. Turned into text and back, it would name the book instead.
        const QByteArray outside = QFile::encodeName(dir.path()) + "/b\xff";
        // QTemporaryDir cannot remove names that are no text.
        const auto removeOutside = qScopeGuard([outside] {
            ::unlink(outside + "/sub/page.css");
            ::rmdir(outside + "/sub");
            ::rmdir(outside);
        });
        QVERIFY(::mkdir(outside.constData(), 0755) == 0);
        QVERIFY(::mkdir(outside + "/sub", 0755) == 0);
        // The trap: read back as text, outside/sub is spelt exactly like book/sub. A check that
        // goes by that text would take the folder for one of the book's, or follow this link to
        // elsewhere; neither is where the bytes lead.
        link(dir.filePath("elsewhere"), book + "/sub");
        QVERIFY(::symlink(outside + "/sub", QFile::encodeName(book + "/l").constData()) == 0);
        const QString path = book + "/l/page.css";

        QString why;
        QVERIFY2(!Vellor::Files::liesInside(book, path, &why), "b\\xff/sub/page.css lies outside the book");
        QVERIFY(!Vellor::Files::writeWholeInside(book, path, "x"));
        // Asked by bytes, since a QString could not name this file. Together with the empty
        // listing of elsewhere it shows that the refused write landed in neither folder.
        QVERIFY(::access(outside + "/sub/page.css", F_OK) != 0);
        QCOMPARE(entries(dir.filePath("elsewhere")), QStringList());
    }

    // Checked together (one resolution of each folder for all), paths get each the answer
    // liesInside gives it alone: links in and out, climbs after links, names not there yet.
    void eachPathOfABatchIsJudgedAsAlone()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("book/html/sub") && QDir(dir.path()).mkpath("common")
                && QDir(dir.path()).mkpath("disk2/Other") && QDir(dir.path()).mkpath("book/Other"));
        const QString book = dir.filePath("book");
        QVERIFY(writeFile(dir.filePath("book/html/page.xhtml"), "p"));
        QVERIFY(writeFile(dir.filePath("common/fonts.css"), "f"));
        QVERIFY(writeFile(dir.filePath("disk2/Other/page.xhtml"), "o"));
        link("../../common/fonts.css", dir.filePath("book/html/out.css"));
        link("page.xhtml", dir.filePath("book/html/in.xhtml"));
        link("../../common/missing.css", dir.filePath("book/html/dangling.css"));
        link(dir.filePath("common"), dir.filePath("book/html/common"));
        link(dir.filePath("disk2/Other"), dir.filePath("book/html/away"));
        // loop1 and loop2 lead to each other, so resolving them has no end. A single such name
        // must get its own false answer and not spoil or stop the rest of the batch.
        link("loop2", dir.filePath("book/html/loop1"));
        link("loop1", dir.filePath("book/html/loop2"));
        // html/away/../Other/x.xhtml climbs from where away leads, so it means disk2/Other,
        // outside the book; html/../Other/x.xhtml means book/Other and lies inside. The last two
        // names repeat earlier ones, because duplicates need an answer in each of their places.
        const QStringList names{"html/page.xhtml", "html/in.xhtml",        "html/out.css",        "html/dangling.css",
                                "html/common/fonts.css", "html/away/page.xhtml", "html/away/../Other/x.xhtml",
                                "html/../Other/x.xhtml", "html/../../common/fonts.css", "html/sub/../page.xhtml",
                                "html/new/deeper.xhtml", "html/loop1",          "",                     "html/sub",
                                "html/page.xhtml",       "html/out.css"};
        QStringList paths;
        for (const QString &name : names)
            paths << (name.isEmpty() ? book : book + "/" + name);
        // Two existing files named directly outside the book, with no link on the way: these must
        // be refused by their place alone.
        paths << dir.filePath("common/fonts.css") << dir.filePath("disk2/Other/page.xhtml");

        const QVector<bool> each = Vellor::Files::eachLiesInside(book, paths);
        QCOMPARE(each.size(), paths.size());
        // The single check is the measure for the batch: any difference between the shared
        // resolution of folders and the one made for a single path shows up with the path's name.
        for (int i = 0; i < paths.size(); ++i)
            QVERIFY2(each[i] == Vellor::Files::liesInside(book, paths[i]), qPrintable(paths[i]));
        // Agreement would also hold if both functions were wrong in the same way, so known answers
        // are pinned by index: 0 and 1 are a page and a link to it, 2 to 5 lead out, 7 climbs
        // without a link, 11 is the loop and 12 the book itself.
        QVERIFY(each[0] && each[1] && !each[2] && !each[3] && !each[4] && !each[5] && each[7] && !each[11]
                && !each[12]);
        // The sizes the check saw are those of the names that are regular files themselves.
        QVector<qint64> sizes;
        // Asking for sizes must not change the answers. isFile follows links, hence the extra
        // isSymLink in the expectation: links, folders and missing names give -1, while a regular
        // file gives its size even where it lies outside the book.
        QCOMPARE(Vellor::Files::eachLiesInside(book, paths, &sizes), each);
        QCOMPARE(sizes.size(), paths.size());
        for (int i = 0; i < paths.size(); ++i) {
            const QFileInfo info(paths[i]);
            QVERIFY2(sizes[i] == (info.isFile() && !info.isSymLink() ? info.size() : -1), qPrintable(paths[i]));
        }
        // The page holds the single byte "p", so its size is 1. Index 1 is a link to that same
        // page and gives -1, not the size of what it leads to.
        QCOMPARE(sizes[0], qint64(1));
        QCOMPARE(sizes[1], qint64(-1));
        // A long list is checked in parts side by side, each answer in its own place.
        QStringList many;
        QVector<bool> eachOfMany;
        QVector<qint64> sizesOfMany;
        // Eighteen paths in 40 rounds make 720 entries. Each round starts one path later than the
        // one before, so round 1 runs from paths[1] to paths[17] and ends with paths[0]. As
        // neighbours change from part to part, an answer put in another's place would show.
        for (int round = 0; round < 40; ++round) {
            for (int i = 0; i < paths.size(); ++i) {
                many << paths[(i + round) % paths.size()];
                eachOfMany << each[(i + round) % paths.size()];
                sizesOfMany << sizes[(i + round) % paths.size()];
            }
        }
        QVector<qint64> sizesSeen;
        QCOMPARE(Vellor::Files::eachLiesInside(book, many, &sizesSeen), eachOfMany);
        QCOMPARE(sizesSeen, sizesOfMany);
        // A book folder that does not exist holds nothing, so even files that do exist get false
        // and -1. The list of sizes is the one filled by an earlier call, which shows that old
        // values are overwritten.
        QCOMPARE(Vellor::Files::eachLiesInside(dir.filePath("not-there"), paths, &sizes), QVector<bool>(paths.size(), false));
        QCOMPARE(sizes, QVector<qint64>(paths.size(), -1));
    }

    // A folder whose real name is no text reads back as another folder's name: a write there
    // is refused, not made in the folder of that other name; reading judges it by its bytes.
    void aNameThatIsNoTextIsNeverWrittenThroughItsReadBack_data()
    {
        QTest::addColumn<QByteArray>("linkTarget"); // what html/ leads to, from the book
        QTest::addColumn<bool>("inside");
        QTest::newRow("a folder inside") << QByteArray("\xff") << true;
        QTest::newRow("a folder beside the book") << QByteArray("../\xff") << false;
    }

    void aNameThatIsNoTextIsNeverWrittenThroughItsReadBack()
    {
        QFETCH(QByteArray, linkTarget);
        QFETCH(bool, inside);
        QTemporaryDir dir;
        // All paths of this test are built as bytes first. Only the book folder and the page name,
        // which do decode, are turned into text for the calls under test.
        const QByteArray top = QFile::encodeName(dir.path());
        const QByteArray book = top + "/book";
        // The link stands in the book, so its text counts from there: "../" and the byte mean a
        // folder beside the book, the byte alone a folder in it.
        const QByteArray undecodable = linkTarget.startsWith("../") ? top + "/\xff" : book + "/\xff";
        // The name the undecodable one reads back as, U+FFFD in UTF-8.
        const QByteArray readBack = linkTarget.startsWith("../") ? top + "/\xef\xbf\xbd" : book + "/\xef\xbf\xbd";
        // Set up before the folders are made, so that a check that fails and returns early still
        // cleans up; calls on names not made yet simply fail. Being declared after dir, the guard
        // runs before dir removes its own tree.
        const auto cleanUp = qScopeGuard([&] {
            ::unlink((undecodable + "/p.xhtml").constData());
            ::rmdir(undecodable.constData());
            ::unlink((readBack + "/p.xhtml").constData());
            ::rmdir(readBack.constData());
        });
        QCOMPARE(::mkdir(book.constData(), 0755), 0);
        QCOMPARE(::mkdir(undecodable.constData(), 0755), 0);
        // The folder with the read-back name is the bait. Without it a write through the wrong
        // name would fail for lack of a folder, and the mistake would not be seen.
        QCOMPARE(::mkdir(readBack.constData(), 0755), 0);
        QVERIFY(writeRaw(undecodable + "/p.xhtml", "real"));
        QVERIFY(writeRaw(readBack + "/p.xhtml", "other"));
        QCOMPARE(::symlink(linkTarget.constData(), (book + "/html").constData()), 0);
        const QString folder = QFile::decodeName(book);
        const QString page = folder + "/html/p.xhtml";

        QString why;
        const bool judged = Vellor::Files::liesInside(folder, page, &why);
        // Judging and writing part here. For the folder inside the book liesInside answers true,
        // since it goes by the bytes, and yet both writers below must refuse the same page.
        QVERIFY2(judged == inside, qPrintable(why));
        QCOMPARE(Vellor::Files::eachLiesInside(folder, {page}), QVector<bool>{inside});
        QString error;
        QVERIFY(!Vellor::Files::writeWholeInside(folder, page, "new", &error));
        QVERIFY(!Vellor::Files::replaceWholeInside(folder, page, "new", &error));
        QVERIFY(!error.isEmpty());
        // The pair shows where a write went: "real" changed would mean it was not refused, "other"
        // changed would mean it was made under the read-back name. Both have to stay.
        QCOMPARE(readRaw(undecodable + "/p.xhtml"), QByteArray("real"));
        QCOMPARE(readRaw(readBack + "/p.xhtml"), QByteArray("other"));
    }

    // A link leads through a second link to a folder whose name is no text; the name that
    // folder reads back as stands in the book too. A write lands in the file the system finds
    // through the name given, or nowhere.
    void aChainOfLinksThroughANameThatIsNoTextIsNotWrittenElsewhere_data()
    {
        QTest::addColumn<bool>("otherFile"); // a file of the same name under the read-back folder
        QTest::addColumn<QByteArray>("chain"); // what the written name leads to
        QTest::newRow("the other file there") << true << QByteArray("sub/p.xhtml");
        // With no file under the read-back folder, a writer that went by the text would not
        // overwrite anything but make a new file there. That is why "(none)" is an outcome to
        // check for.
        QTest::newRow("only the other folder there") << false << QByteArray("sub/p.xhtml");
        QTest::newRow("the other file there, absolute") << true << QByteArray("/sub/p.xhtml");
    }

    void aChainOfLinksThroughANameThatIsNoTextIsNotWrittenElsewhere()
    {
        QFETCH(bool, otherFile);
        QFETCH(QByteArray, chain);
        QTemporaryDir dir;
        const QByteArray book = QFile::encodeName(dir.path()) + "/book";
        const QByteArray undecodable = book + "/\xff";
        const QByteArray readBack = book + "/\xef\xbf\xbd";
        // The guard names both possible files, including the one that the second row expects never
        // to exist: if the write went wrong and made it, its folder could not be removed
        // otherwise.
        const auto cleanUp = qScopeGuard([&] {
            for (const QByteArray &name : {undecodable + "/p.xhtml", readBack + "/p.xhtml"})
                ::unlink(name.constData());
            ::rmdir(undecodable.constData());
            ::rmdir(readBack.constData());
        });
        QCOMPARE(::mkdir(book.constData(), 0755), 0);
        QCOMPARE(::mkdir(undecodable.constData(), 0755), 0);
        QCOMPARE(::mkdir(readBack.constData(), 0755), 0);
        QVERIFY(writeRaw(undecodable + "/p.xhtml", "real"));
        if (otherFile)
            QVERIFY(writeRaw(readBack + "/p.xhtml", "other"));
        QCOMPARE(::symlink("\xff", (book + "/sub").constData()), 0);
        // The data row cannot know the temporary folder, so a chain that starts with a slash
        // stands for a path below the book: "/sub/p.xhtml" becomes the book's path followed by it.
        // Other chains stay relative and count from the book, where page.xhtml stands.
        const QByteArray target = chain.startsWith('/') ? book + chain : chain;
        QCOMPARE(::symlink(target.constData(), (book + "/page.xhtml").constData()), 0);
        const QString folder = QFile::decodeName(book);
        const QString page = folder + "/page.xhtml";

        QString error;
        // Success and refusal are both allowed here, so the result is kept instead of checked.
        // What follows depends on it.
        const bool written = Vellor::Files::writeWholeInside(folder, page, "new", &error);
        // Whatever the writer answered, the file under the read-back name must be as it was:
        // "other" where the row made it, absent where it did not.
        QCOMPARE(readRaw(readBack + "/p.xhtml"), otherFile ? QByteArray("other") : QByteArray("(none)"));
        // The answer must be true to the disk: true means that the file the system reaches holds
        // "new", false that it still holds "real".
        QCOMPARE(readRaw(undecodable + "/p.xhtml"), written ? QByteArray("new") : QByteArray("real"));
        // The links end in a folder of the book, so the page counts as inside by its bytes whether
        // or not the write was carried out.
        QVERIFY(Vellor::Files::liesInside(folder, page));
    }

    void aLoopOfLinksIsRefused()
    {
        QTemporaryDir dir;
        QVERIFY(::symlink("b", QFile::encodeName(dir.filePath("a")).constData()) == 0);
        QVERIFY(::symlink("a", QFile::encodeName(dir.filePath("b")).constData()) == 0);
        QString error;
        // Both links lie in the same folder, so leaving that folder cannot be the ground for
        // refusal. The writer has to give up on a path that never ends, say why, and leave both
        // links in place.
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
        // The leading digits are bits beyond read, write and execute: 02000 is set-group-ID and
        // 01000 sticky. They are lost easily, because a change of owner can clear set-group-ID and
        // a plain 0777 mask drops both.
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
        // Checks the set-up, not the writer: chmod can silently drop set-group-ID when the file's
        // group is not one of the process's, and the loss would otherwise be blamed on the write
        // below.
        QCOMPARE(int(modeOf(path) & 07777), mode);
        QString error;
        QVERIFY2(Vellor::Files::writeWhole(path, "new", &error), qPrintable(error));
        QCOMPARE(readFile(path), QByteArray("new"));
        QCOMPARE(int(modeOf(path) & 07777), mode);
        QCOMPARE(entries(dir.path()), QStringList({"content.opf"}));
    }

    void aFileWrittenInPiecesTakesItsNameOnlyWhenCommitted_data()
    {
        QTest::addColumn<QString>("end"); // "commit now", "commit later", "cancel", "drop"
        QTest::addColumn<bool>("existing");
        QTest::newRow("committed over a file") << "commit now" << true;
        QTest::newRow("committed as a new file") << "commit now" << false;
        QTest::newRow("committed, synced later") << "commit later" << true;
        QTest::newRow("cancelled over a file") << "cancel" << true;
        QTest::newRow("cancelled as a new file") << "cancel" << false;
        // This row matches none of the branches below, so the writer goes out of scope with its
        // file still open, and its destructor alone has to clean up.
        QTest::newRow("dropped before the commit") << "drop" << true;
    }
    void aFileWrittenInPiecesTakesItsNameOnlyWhenCommitted()
    {
        QFETCH(QString, end);
        QFETCH(bool, existing);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("book/images"));
        const QString book = dir.filePath("book");
        const QString path = dir.filePath("book/images/page.jpg");
        if (existing) {
            QVERIFY(writeFile(path, "the old page"));
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        }
        // Taken after the old page is made and before the writer opens, so cancelling or dropping
        // must bring back exactly this tree, with no temporary file in it.
        const QMap<QString, QByteArray> before = treeBytes(dir.path());
        QByteArray written;
        {
            // The inner block ends the writer's life before the results are checked. For the
            // dropped row that end is the very thing being tested.
            Vellor::Files::PieceWriter writer;
            QString error;
            QVERIFY2(writer.open(book, path, &error), qPrintable(error));
            // Each piece is the number's digits repeated 997 times: 997 bytes for 0 to 9 and 1994
            // for 10 to 39, together 69790. As the pieces differ, one that is lost, doubled or out
            // of order changes the comparison with written.
            for (int i = 0; i < 40; ++i) {
                const QByteArray piece = QByteArray::number(i).repeated(997);
                QVERIFY2(writer.write(piece.constData(), piece.size(), &error), qPrintable(error));
                written += piece;
            }
            // Nothing reaches the name before the commit.
            QCOMPARE(readFile(path), existing ? QByteArray("the old page") : QByteArray("<unreadable>"));
            // The row with DataSync::Later follows its commit with syncFileSystem on the book, in
            // that order. Both kinds of commit must leave the same bytes under the name and
            // nothing beside it.
            if (end == "commit now")
                QVERIFY2(writer.commit(Vellor::Files::DataSync::Now, &error), qPrintable(error));
            else if (end == "commit later")
                QVERIFY2(writer.commit(Vellor::Files::DataSync::Later, &error)
                             && Vellor::Files::syncFileSystem(book, &error),
                         qPrintable(error));
            else if (end == "cancel")
                writer.cancel();
        }
        if (end.startsWith("commit")) {
            QCOMPARE(readFile(path), written);
            // Only a file that was there has a mode to keep; a new one takes its mode from the
            // umask of whoever runs the test, so nothing fixed could be expected of it.
            if (existing)
                QCOMPARE(int(modeOf(path) & 07777), 0640);
            QCOMPARE(entries(dir.filePath("book/images")), QStringList{"page.jpg"});
        } else {
            QCOMPARE(treeBytes(dir.path()), before);
        }
    }

    void aFileInPiecesIsRefusedWhereAWholeOneIs_data()
    {
        QTest::addColumn<QString>("path"); // in "book"
        QTest::newRow("a link leading outside") << "html/out.css";
        QTest::newRow("a new file in a linked folder") << "common/new.css";
        // The name is taken by a folder of the book. It lies inside, so the refusal must come from
        // what stands there and not from the check of the place.
        QTest::newRow("a folder in the way") << "html";
        QTest::newRow("up and out") << "../outside.css";
    }
    void aFileInPiecesIsRefusedWhereAWholeOneIs()
    {
        QFETCH(QString, path);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("book/html") && QDir(dir.path()).mkpath("common"));
        QVERIFY(writeFile(dir.filePath("common/shared.css"), "shared"));
        link("../../common/shared.css", dir.filePath("book/html/out.css"));
        link("../common", dir.filePath("book/common"));
        const QMap<QString, QByteArray> before = treeBytes(dir.path());
        Vellor::Files::PieceWriter writer;
        QString error;
        QVERIFY(!writer.open(dir.filePath("book"), dir.filePath("book/" + path), &error));
        QVERIFY(!error.isEmpty());
        // After a refused open there is nothing to write to. Both calls must return false instead
        // of acting on a file that was never opened, so a caller that ignored the first answer
        // still changes nothing.
        QVERIFY(!writer.write("x", 1));
        QVERIFY(!writer.commit(Vellor::Files::DataSync::Now));
        QCOMPARE(treeBytes(dir.path()), before);
    }

    // A new file in pieces is only ever made: whatever took its name while it was written (a
    // file, a link, a folder) stays as it is, and nothing is left beside it.
    void aNewFileInPiecesNeverReplacesWhatTookItsName_data()
    {
        QTest::addColumn<QString>("taken"); // "", or what takes the name once the writer is open
        QTest::newRow("nothing") << "";
        QTest::newRow("a file") << "file";
        // The link leads to a file that does not exist. A test for existence that follows links
        // would call the name free, and the new file would take the link's place.
        QTest::newRow("a link") << "link";
        QTest::newRow("a folder") << "folder";
    }
    void aNewFileInPiecesNeverReplacesWhatTookItsName()
    {
        QFETCH(QString, taken);
        QTemporaryDir dir;
        const QString book = dir.filePath("book");
        QVERIFY(QDir().mkpath(book));
        const QString path = book + "/clip.mp4";
        Vellor::Files::PieceWriter writer;
        // The name is free when the writer opens and is taken only afterwards, so a check made at
        // opening is not enough: the commit itself must find out.
        QVERIFY(writer.open(book, path));
        QVERIFY(writer.write("new", 3));
        if (taken == "file")
            QVERIFY(writeFile(path, "taken"));
        else if (taken == "link")
            link("elsewhere.mp4", path);
        else if (taken == "folder")
            QVERIFY(QDir().mkdir(path));
        // Taken while the writer is still open, so this tree holds the temporary file as well as
        // whatever took the name.
        const QMap<QString, QByteArray> before = treeBytes(book);
        // The unfinished bytes stand in the same folder under a name with this mark, and there
        // must be exactly one such file. Its name is kept, as it has to be gone later.
        const QStringList beside = entries(book).filter(".px2tmp-");
        QCOMPARE(beside.size(), 1);
        QString error;
        // commitNew, unlike commit, may not replace anything: it succeeds only in the row where
        // nothing took the name.
        QCOMPARE(writer.commitNew(Vellor::Files::DataSync::Now, &error), taken.isEmpty());
        if (taken.isEmpty()) {
            QCOMPARE(readFile(path), QByteArray("new"));
            QCOMPARE(entries(book), QStringList{"clip.mp4"});
        } else {
            QVERIFY(!error.isEmpty());
            // The expected tree is the earlier one less the temporary file: what took the name
            // keeps its kind and content, and the refused commit cleans up after itself.
            QCOMPARE(treeBytes(book), treeWithout(before, beside));
        }
    }

    void honoursTheUmaskForNewFiles_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("mode");
        // A new file's mode is 0666 without the bits of the mask: 022 takes writing from group and
        // others and leaves 0644, while 027 also takes reading from others and leaves 0640.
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
        // The umask belongs to the whole process. It is put back before the first check, because a
        // failing check returns at once and would leave the mask set for the tests that follow.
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
        // The counterpart to the rows above: in the same open folder, a file with write permission
        // is written, so the refusals come from the file's bits and not from the folder or the
        // change of user.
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

        // A child process does the write because root is not stopped by mode bits and would write
        // a 0444 file. Without root the child stays the owner, and the owner has no write bit in
        // 0444 and 0400 either.
        QCOMPARE(writeAsAnotherUser(path, "another text"), written ? 0 : 1);
        QCOMPARE(readFile(path), written ? QByteArray("another text") : QByteArray("the author's page"));
        // In the 0666 row the file may be replaced by one that another user made; it still has to
        // end with 0666, whatever the umask would give a new file.
        QCOMPARE(int(modeOf(path) & 07777), mode);
        QCOMPARE(entries(dir.path()), QStringList({"Page-1.html"}));
    }

    void aFolderThatIsNoFolderLeavesNothing()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("file"), "x"));
        // Starts as true, so the check below proves that the call cleared it. The path has a
        // regular file where its folder should be, so no file can be opened there.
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
            // Batches nest by scope: the newest is the current one, and when it is destroyed the
            // one around it becomes current again. They must therefore end in the reverse order of
            // their making.
            Vellor::Files::SyncBatch outer;
            QCOMPARE(Vellor::Files::SyncBatch::current(), &outer);
            {
                Vellor::Files::SyncBatch inner;
                QCOMPARE(Vellor::Files::SyncBatch::current(), &inner);
                QVERIFY(Vellor::Files::writeWhole(dir.filePath("html/a.html"), "a"));
                // finish is called while the batch is still in scope, as its result is the way to
                // learn of a failed sync.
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
        // The write succeeds and its folder goes away only afterwards. finish has to return false
        // and name html rather than pass over a folder it can no longer sync.
        QVERIFY(QDir(dir.filePath("html")).removeRecursively());
        QString error;
        QVERIFY(!batch.finish(&error));
        QVERIFY2(error.contains(dir.filePath("html")), qPrintable(error));
    }

    // book/html/shared leads out of the book; outside/alias.html leads back to a page of it.
    // Where a link ends is not enough: the name's own folder must lie inside too.
    void aNameInALinkedFolderIsNeitherRemovedNorRenamedInto_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("remove the alias") << "remove";
        QTest::newRow("rename the image over the alias") << "rename onto";
        QTest::newRow("rename the image to a new name there") << "rename new";
        QTest::newRow("rename the alias into the book") << "rename from";
        QTest::newRow("make a file there") << "create";
        QTest::newRow("copy a file there") << "copy";
        QTest::newRow("make a folder there") << "mkdir";
    }
    void aNameInALinkedFolderIsNeitherRemovedNorRenamedInto()
    {
        QFETCH(QString, operation);
        QTemporaryDir dir;
        writeBytes(dir.filePath("book/html/p1.html"), "<html>page one</html>");
        writeBytes(dir.filePath("book/img.png"), "image bytes");
        writeBytes(dir.filePath("outside/keep.txt"), "someone else's");
        link("../../outside", dir.filePath("book/html/shared"));
        // Followed to its end, book/html/shared/alias.html goes to outside/alias.html and from
        // there to book/html/p1.html, a page of the book. Removing or renaming the alias would
        // nevertheless change the folder outside.
        link("../book/html/p1.html", dir.filePath("outside/alias.html"));
        const QString book = dir.filePath("book");
        const QMap<QString, QByteArray> before = treeBytes(dir.path());

        QString error;
        // Starts as true, so a false below is the answer of the operation that ran. The tree
        // comparison then shows that the refusal also came before any change, in the book as well
        // as outside.
        bool done = true;
        if (operation == "remove")
            done = Vellor::Files::removeInside(book, dir.filePath("book/html/shared/alias.html"), &error);
        else if (operation == "rename onto")
            done = Vellor::Files::renameInside(book, dir.filePath("book/img.png"),
                                               dir.filePath("book/html/shared/alias.html"), &error);
        else if (operation == "rename new")
            done = Vellor::Files::renameInside(book, dir.filePath("book/img.png"),
                                               dir.filePath("book/html/shared/victim.html"), &error);
        else if (operation == "rename from")
            done = Vellor::Files::renameInside(book, dir.filePath("book/html/shared/alias.html"),
                                               dir.filePath("book/html/alias.html"), &error);
        else if (operation == "create")
            done = Vellor::Files::createInside(book, dir.filePath("book/html/shared/scan.png"), QByteArray(), &error);
        else if (operation == "copy")
            done = Vellor::Files::copyInside(book, dir.filePath("book/img.png"),
                                             dir.filePath("book/html/shared/font.ttf"), &error);
        else
            done = Vellor::Files::makeFoldersInside(book, dir.filePath("book/html/shared/fonts/sub"), &error);
        QVERIFY(!done);
        // The message has to name the linked folder as it is reached from the book, which is the
        // place where the path goes astray.
        QVERIFY2(error.contains(dir.filePath("book/html/shared")), qPrintable(error));
        QCOMPARE(treeBytes(dir.path()), before);
    }

    void createAndCopyMakeOnlyNewFilesInside()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath("source/font.ttf"), "font bytes");
        writeBytes(dir.filePath("book/fonts/old.ttf"), "old font");
        writeBytes(dir.filePath("outside/target.ttf"), "outside");
        link("../../outside/target.ttf", dir.filePath("book/fonts/linked.ttf"));
        const QString book = dir.filePath("book");

        QString error;
        QVERIFY2(Vellor::Files::makeFoldersInside(book, dir.filePath("book/html/scaled-images/deep"), &error),
                 qPrintable(error));
        QVERIFY(QFileInfo(dir.filePath("book/html/scaled-images/deep")).isDir());
        // Asking for a folder that is already there counts as success, so callers need not look
        // first. Files differ: create and copy refuse a name that exists.
        QVERIFY(Vellor::Files::makeFoldersInside(book, dir.filePath("book/html/scaled-images")));
        // The source lies outside the book. Only the destination is bound to it, since bringing
        // files in is what the copy is for.
        QVERIFY2(Vellor::Files::copyInside(book, dir.filePath("source/font.ttf"), dir.filePath("book/fonts/new.ttf"),
                                           &error),
                 qPrintable(error));
        QVERIFY(Vellor::Files::createInside(book, dir.filePath("book/html/scaled-images/scan.png"), QByteArray()));
        // Taken after the successful calls, so that the refused ones that follow can be compared
        // with it: none may change, add or remove anything.
        QMap<QString, QByteArray> expected = treeBytes(dir.path());
        QCOMPARE(expected.value("book/fonts/new.ttf"), QByteArray("font bytes"));
        QCOMPARE(expected.value("book/html/scaled-images/scan.png"), QByteArray());

        // An existing name is never taken over, a link to a file outside least of all.
        QVERIFY(!Vellor::Files::copyInside(book, dir.filePath("source/font.ttf"), dir.filePath("book/fonts/old.ttf")));
        QVERIFY(!Vellor::Files::copyInside(book, dir.filePath("source/font.ttf"),
                                           dir.filePath("book/fonts/linked.ttf")));
        QVERIFY(!Vellor::Files::createInside(book, dir.filePath("book/fonts/linked.ttf"), "x"));
        // The book folder exists and is still refused, because it does not lie inside itself. An
        // existing folder counts as success only below it.
        QVERIFY(!Vellor::Files::makeFoldersInside(book, book));
        QVERIFY(!Vellor::Files::makeFoldersInside(book, dir.filePath("elsewhere")));
        QCOMPARE(treeBytes(dir.path()), expected);

        // A source that is no regular file, or past its kind's bound, is refused at once and
        // makes nothing: a pipe without a writer is not waited on.
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("source/pipe.png")).constData(), 0600) == 0);
        // A folder with an image's name: the ending must not decide what the source is.
        QVERIFY(QDir().mkpath(dir.filePath("source/folder.png")));
        {
            QFile large(dir.filePath("source/large.png"));
            // resize sets the length without writing the bytes, so one byte more than the largest
            // image costs little time. The block around it closes the file before it is copied.
            QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(Vellor::WholeFile::largest(Vellor::FileKind::Image) + 1));
        }
        // The three sources fail for different reasons, but the message must name the source each
        // time and the destination must not appear, not even empty or half written.
        for (const char *source : {"source/pipe.png", "source/folder.png", "source/large.png"}) {
            QString why;
            QVERIFY2(!Vellor::Files::copyInside(book, dir.filePath(source), dir.filePath("book/html/copy.png"), &why),
                     source);
            QVERIFY2(why.contains(dir.filePath(source)), qPrintable(why));
            QVERIFY(!QFileInfo::exists(dir.filePath("book/html/copy.png")));
        }
    }

    // The race: html is swapped for a link to a folder outside after the check. Whatever the
    // change, nothing outside changes, and what is done is done inside the book.
    void aFolderSwappedForALinkAfterTheCheckLeadsNowhere_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("write an existing page") << "write";
        QTest::newRow("write a new page") << "write new";
        QTest::newRow("write through a link inside") << "write link";
        QTest::newRow("remove") << "remove";
        QTest::newRow("rename") << "rename";
        QTest::newRow("create") << "create";
        QTest::newRow("copy") << "copy";
        QTest::newRow("make folders") << "mkdir";
    }
    void aFolderSwappedForALinkAfterTheCheckLeadsNowhere()
    {
        QFETCH(QString, operation);
        QTemporaryDir dir;
        writeBytes(dir.filePath("book/html/p1.html"), "page one");
        writeBytes(dir.filePath("book/html/sub/p2.html"), "page two");
        writeBytes(dir.filePath("book/content.opf"), "<package/>");
        // first.html itself stays in place during the swap, but the page it leads to is in html.
        // So the row "write link" has a path whose own folder does not change while the folder of
        // its target does.
        link("html/p1.html", dir.filePath("book/first.html"));
        // The outside folder looks like the book's, so a redirected change would land.
        writeBytes(dir.filePath("outside/p1.html"), "outside one");
        writeBytes(dir.filePath("outside/sub/p2.html"), "outside two");
        const QString book = dir.filePath("book");
        const QString html = dir.filePath("book/html");
        // Only the outside tree is compared whole. The book does change in this test, as the hook
        // itself renames html and puts a link there.
        const QMap<QString, QByteArray> outsideBefore = treeBytes(dir.filePath("outside"));

        int swaps = 0;
        // The hook runs inside the operation, after its path has passed the check and before the
        // change is made. The first call does the swap; later ones return at once, because a
        // second rename to html.away would fail.
        Vellor::Files::setCheckedHook([&](const QString &) {
            if (swaps++ > 0)
                return;
            // The real folder is moved, not deleted, so a change made through a folder opened
            // before the swap would land in html.away, where the last checks look for it.
            QVERIFY(QDir(book).rename("html", "html.away"));
            link("../outside", html);
        });
        QString error;
        bool done = false;
        if (operation == "write")
            done = Vellor::Files::writeWholeInside(book, dir.filePath("book/html/p1.html"), "new", &error);
        else if (operation == "write new")
            done = Vellor::Files::writeWholeInside(book, dir.filePath("book/html/sub/p3.html"), "new", &error);
        else if (operation == "write link")
            done = Vellor::Files::writeWholeInside(book, dir.filePath("book/first.html"), "new", &error);
        else if (operation == "remove")
            done = Vellor::Files::removeInside(book, dir.filePath("book/html/p1.html"), &error);
        else if (operation == "rename")
            done = Vellor::Files::renameInside(book, dir.filePath("book/html/p1.html"),
                                               dir.filePath("book/moved.html"), &error);
        else if (operation == "create")
            done = Vellor::Files::createInside(book, dir.filePath("book/html/new.png"), "png", &error);
        else if (operation == "copy")
            done = Vellor::Files::copyInside(book, dir.filePath("book/content.opf"), dir.filePath("book/html/copy.opf"),
                                             &error);
        else
            done = Vellor::Files::makeFoldersInside(book, dir.filePath("book/html/sub/images"), &error);
        // The hook refers to local variables and would outlive them. It is taken away before the
        // first check, since a failing check returns from the test at once.
        Vellor::Files::setCheckedHook(nullptr);

        // swaps counts the calls of the hook, not just the swap: 1 means that the operation got
        // past its check and was checked a single time. At 0 the race would not have been tested
        // at all.
        QCOMPARE(swaps, 1);
        QCOMPARE(treeBytes(dir.filePath("outside")), outsideBefore);
        // Refusing to follow the link is not enough: the operation must report failure in every
        // row, with a message that says the place changed, so that a caller does not take the
        // change for done.
        QVERIFY2(!done, "the change went on after its folder was swapped");
        QVERIFY2(error.contains("changed while it was being written"), qPrintable(error));
        // Nothing was left in the book either: the folder moved away holds what it held.
        QCOMPARE(entries(dir.filePath("book/html.away")), QStringList({"p1.html", "sub"}));
        // The rows "write new" and "make folders" work in sub, so a temporary file or a half-made
        // folder would be left here and not at the top of html.away.
        QCOMPARE(entries(dir.filePath("book/html.away/sub")), QStringList({"p2.html"}));
    }

    // The temporary name is the file's own with a mark no author's name is likely to carry.
    void temporaryNamesAreKnownExactly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("temporary");
        QTest::newRow("made by the writer") << Vellor::Files::temporaryName("Page-24.html", "0a1b2c3d4e5f") << true;
        // The name's own dot stays behind the one the writer adds. The ending of z's shows that
        // any small letter will do, not just those of hexadecimal numbers.
        QTest::newRow("for a hidden file") << Vellor::Files::temporaryName(".hidden", "zzzzzzzzzzzz") << true;
        QTest::newRow("an author's backup") << ".Page-24.html.bak" << false;
        QTest::newRow("an older random ending") << ".Page-24.html.3pgsgw" << false;
        QTest::newRow("a hidden file") << ".hidden" << false;
        // From here on, each name breaks one part of the form: no name before the mark, no leading
        // dot, six characters instead of twelve, capitals, or text after the ending. A looser
        // match would let an author's own file be taken for a leftover.
        QTest::newRow("mark without a name") << "..px2tmp-0a1b2c3d4e5f" << false;
        QTest::newRow("not hidden") << "Page-24.html.px2tmp-0a1b2c3d4e5f" << false;
        QTest::newRow("short ending") << ".Page-24.html.px2tmp-0a1b2c" << false;
        QTest::newRow("capitals") << ".Page-24.html.px2tmp-0A1B2C3D4E5F" << false;
        QTest::newRow("more after the ending") << ".Page-24.html.px2tmp-0a1b2c3d4e5f.bak" << false;
    }
    void temporaryNamesAreKnownExactly()
    {
        QFETCH(QString, name);
        QFETCH(bool, temporary);
        QCOMPARE(Vellor::Files::isTemporaryName(name), temporary);
    }

    // Every name a folder holds can be written whole: its temporary name keeps within the
    // longest name a folder takes, stays one the clean-up knows, and names what it is for.
    void everyNameAFolderHoldsIsWrittenWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("short") << "Page-24.html";
        // The leading dot, the mark ".px2tmp-" and twelve random characters add 1 + 8 + 12 = 21
        // bytes. 234 + 21 is 255, the last length that fits uncut; from 240 on, the name must be
        // shortened in the temporary one.
        QTest::newRow("234 bytes") << QString(230, QLatin1Char('p')) + ".png";
        QTest::newRow("240 bytes") << QString(236, QLatin1Char('p')) + ".png";
        QTest::newRow("246 bytes") << QString(242, QLatin1Char('p')) + ".png";
        QTest::newRow("255 bytes") << QString(251, QLatin1Char('p')) + ".png";
        // Three bytes a character: a cut between bytes would make a name of no characters.
        QTest::newRow("255 bytes of kanji") << QString(83, QChar(0x6F22)) + "a.png";
        // Four bytes and two UTF-16 units a character.
        QTest::newRow("252 bytes of emoji") << QString::fromUcs4(std::u32string(62, U'\U0001F600').c_str()) + ".png";
    }
    void everyNameAFolderHoldsIsWrittenWhole()
    {
        QFETCH(QString, name);
        QVERIFY(QFile::encodeName(name).size() <= NAME_MAX);
        const QString temporary = Vellor::Files::temporaryName(name, "0a1b2c3d4e5f");
        QVERIFY2(QFile::encodeName(temporary).size() <= NAME_MAX, qPrintable(temporary));
        // A cut through the middle of a surrogate pair leaves half a character, which does not
        // survive being encoded and decoded. Equality shows that the shortening stopped between
        // characters.
        QCOMPARE(QFile::decodeName(QFile::encodeName(temporary)), temporary);
        QVERIFY(Vellor::Files::isTemporaryName(temporary));
        // However much is cut, the first 40 UTF-16 units of the name must stay, so the temporary
        // file can still be matched to its page. For the emoji name that is 20 whole characters.
        QVERIFY(temporary.startsWith("." + name.left(qMin(name.size(), 40))));
        QVERIFY(!Vellor::Files::nameTooLong(name));

        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(writeFile(path, "old"));
        QString error;
        QVERIFY2(Vellor::Files::writeWhole(path, "new bytes", &error), qPrintable(error));
        QCOMPARE(readFile(path), QByteArray("new bytes"));
        QCOMPARE(entries(dir.path()), QStringList{name});
        // mid(4) takes off four UTF-16 units and "new-" puts four back, so the long names in plain
        // letters keep their length, 255 bytes included. Kanji and emoji names get shorter in
        // bytes, and for emoji the cut takes two whole characters.
        const QString made = dir.filePath("new-" + name.mid(4));
        QVERIFY2(Vellor::Files::createInside(dir.path(), made, "made", &error), qPrintable(error));
        QCOMPARE(readFile(made), QByteArray("made"));
    }

    // A name the file system cannot hold is refused with that reason, and nothing is left.
    void aNameTooLongIsRefusedAsSuch_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("256 bytes") << QString(252, QLatin1Char('p')) + ".png";
        QTest::newRow("258 bytes of kanji") << QString(84, QChar(0x6F22)) + "a.png";
    }
    void aNameTooLongIsRefusedAsSuch()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // Here nameTooLong gets a whole path, elsewhere a bare name. One name of 256 bytes must be
        // enough for it to say yes, although the path as a whole is far below the system's limit.
        QVERIFY(Vellor::Files::nameTooLong(path));
        QString error;
        QVERIFY(!Vellor::Files::writeWhole(path, "bytes", &error));
        // The reason must be the system's own text for ENAMETOOLONG, so the author learns that the
        // name is at fault and not the folder or its permissions.
        QVERIFY2(error.contains(QString::fromLocal8Bit(strerror(ENAMETOOLONG))), qPrintable(error));
        QCOMPARE(entries(dir.path()), QStringList());
        QVERIFY(!Vellor::Files::nameTooLong(dir.filePath("short.png")));
        // A path longer than the system takes, of names each short enough.
        QString deep = dir.path();
        // Each step adds a slash and 200 letters, a name well within NAME_MAX, so only the total
        // can be too long. The loop stops at PATH_MAX or above, and PATH_MAX counts the closing
        // zero byte, so a path of exactly that many bytes is already too long.
        while (QFile::encodeName(deep).size() < PATH_MAX)
            deep += "/" + QString(200, QLatin1Char('f'));
        QVERIFY(Vellor::Files::nameTooLong(deep));
    }

    // A ".." after a link climbs from where the link leads, as the system climbs: the gate
    // judges, and the writer writes, the file the system would open, not the one the name
    // suggests.
    void aClimbAfterALinkIsTakenAsTheSystemTakesIt()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("disk2/Documents")));
        QVERIFY(QDir().mkpath(dir.filePath("disk2/Other")));
        QVERIFY(QDir().mkpath(dir.filePath("home/Other")));
        link(dir.filePath("disk2/Documents"), dir.filePath("home/Documents"));
        // Resolved fully, because the temporary folder may itself be reached through a link; a
        // path put together from dir alone might then differ from systemPath's answer.
        const QString real = QFileInfo(dir.filePath("disk2/Other")).canonicalFilePath();
        QVERIFY(writeFile(dir.filePath("disk2/Other/content.opf"), "book X"));
        QVERIFY(writeFile(dir.filePath("home/Other/content.opf"), "book Y"));
        // Read as text, this is home/Other, which holds book Y. The system follows Documents to
        // disk2/Documents, climbs to disk2 and arrives at disk2/Other, which holds book X.
        const QString climbing = dir.filePath("home/Documents/../Other");

        QCOMPARE(Vellor::Files::systemPath(climbing + "/content.opf"), real + "/content.opf");
        // Neither new nor deeper.css exists. The part that exists is resolved and the missing
        // names are added as they stand, so a path can be worked out before its file is made.
        QCOMPARE(Vellor::Files::systemPath(climbing + "/new/deeper.css"), real + "/new/deeper.css");
        // A link as the last name is not followed: the folders above it are resolved and the link
        // keeps its own name. Otherwise the result would be disk2/Documents.
        QCOMPARE(Vellor::Files::systemPath(dir.filePath("home/Documents")),
                 QFileInfo(dir.path()).canonicalFilePath() + "/home/Documents");
        // The folder may be given by the climbing name too. It has to be resolved in the same way
        // as the path, or the book would not contain its own package.
        QVERIFY(Vellor::Files::liesInside(climbing, climbing + "/content.opf"));
        QVERIFY(Vellor::Files::liesInside(real, climbing + "/content.opf"));
        QString why;
        // home/Other is the folder the text seems to name. Accepting it would let a write meant
        // for book Y end in book X.
        QVERIFY(!Vellor::Files::liesInside(dir.filePath("home/Other"), climbing + "/content.opf", &why));
        QVERIFY(!Vellor::Files::writeWholeInside(dir.filePath("home/Other"), climbing + "/content.opf", "written"));

        QVERIFY(Vellor::Files::writeWholeInside(climbing, climbing + "/content.opf", "written", &why));
        QCOMPARE(readFile(dir.filePath("disk2/Other/content.opf")), QByteArray("written"));
        QCOMPARE(readFile(dir.filePath("home/Other/content.opf")), QByteArray("book Y"));
        // A link whose own text climbs after another link.
        link("../../home/Documents/../Other/content.opf", dir.filePath("disk2/Other/alias.opf"));
        // From disk2/Other the link goes up twice to the top, through home/Documents to
        // disk2/Documents, up to disk2 and into Other. It ends at content.opf beside the alias,
        // inside the book, so the write is allowed and must reach book X.
        QVERIFY(Vellor::Files::writeWholeInside(real, dir.filePath("disk2/Other/alias.opf"), "through the alias", &why));
        QCOMPARE(readFile(dir.filePath("disk2/Other/content.opf")), QByteArray("through the alias"));
        QCOMPARE(readFile(dir.filePath("home/Other/content.opf")), QByteArray("book Y"));
    }
};

// Runs with a QCoreApplication, as nothing here needs a window, so the tests also work where there
// is no display.
QTEST_GUILESS_MAIN(TestFileWrite)
#include "tst_filewrite.moc"
