// A page's own sheet reached in every way a book can reach it (links at its name, chains, a
// linked folder, the book folder itself a link), then changed by another program between the
// page's read and a save: what the save asks about, writes and leaves is told from the sheet as
// the page read it, and nothing outside the book is ever written.

#include "book/BookFactory.h"
#include "book/ComicPage.h"
#include "book/FixedLayoutBook.h"
#include "book/OPFDocument.h"
#include "book/Page.h"
#include "book/PageReadAhead.h"
#include "tests/support/BookOpening.h"
#include "tests/support/PackageFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Builds a two-page comic for each pair of a layout (how the first page's sheet is reached) and a
// change (what happens to that sheet), then compares the questions asked, the save's result and
// the files on disk with what the pair calls for. Each row keeps one order: lay out, open and
// parse, change the sheet, edit it through the page, save, check. The change has to follow the
// parse, since the page must already hold the old text. The helpers before the class make the
// changes, each leaving different traces in the file system.
const QString kMetadata = QStringLiteral("<dc:title>Tide</dc:title><meta name=\"book-type\" content=\"comic\"/>"
                                         "<meta name=\"fixed-layout\" content=\"true\"/>"
                                         "<meta name=\"original-resolution\" content=\"600x800\"/>"
                                         "<meta name=\"region-mag\" content=\"true\"/>");

QByteArray pageText(int n, const QString &sheetName)
{
    // The first arg fills both %1 marks and the second fills %2. The sheet's name goes into href
    // as it stands, unescaped, and is resolved from the page's own folder.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p%1</title>"
                          "<link rel=\"stylesheet\" type=\"text/css\" href=\"%2\" "
                          "data-app-orvn-lx-created-style=\"data-app-orvn-lx-created-style\"/></head>"
                          "<body><div class=\"fs\"><img src=\"../images/a%1.png\"/></div></body></html>\n")
        .arg(n)
        .arg(sheetName)
        .toUtf8();
}

QByteArray sheetText(const char *colour)
{
    // The marks passed in are two characters long, so each sheet is 16 bytes: a change from c1 to
    // d1 does not show in the size, and rewriteThroughMapping can rely on equal sizes.
    return QByteArray("p { color: ") + colour + "; }";
}

// Every file and link under folder: a file by its bytes, a link by where it leads.
QMap<QString, QByteArray> treeOf(const QString &folder)
{
    QMap<QString, QByteArray> tree;
    // System makes the iterator list broken links too. Linked folders are listed but not entered,
    // as FollowSymlinks is not given.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString key = path.mid(folder.size());
        // Links are tested first because isFile and isDir answer for what a link leads to.
        if (info.isSymLink())
            tree.insert(key, "link -> " + QFile::encodeName(info.symLinkTarget()));
        else if (info.isFile() && !path.endsWith(QLatin1String(".log")))
            tree.insert(key, PackageFixture::readFile(path));
        else if (info.isDir())
            tree.insert(key, "folder");
    }
    return tree;
}

// Writes into the same file, following links, and then puts its access and modification times
// back. With bytes of equal length, neither size nor modification time tells of the change.
bool rewriteInPlace(const QString &path, const QByteArray &bytes)
{
    struct stat before;
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &before) != 0)
        return false;
    const int fd = ::open(name.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    const bool timed = ::futimens(fd, times) == 0;
    ::close(fd);
    return written && timed;
}

// Puts a new file at the name. If the name was a link, the link itself is replaced and the file it
// led to keeps its bytes; another hard link to the old file keeps them too.
bool replaceByRename(const QString &path, const QByteArray &bytes)
{
    const QString fresh = path + QStringLiteral(".new");
    PackageFixture::writeFile(fresh, bytes);
    return ::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) == 0;
}

// Same size, same status times: written through a shared mapping of the file.
bool rewriteThroughMapping(const QString &path, const QByteArray &bytes)
{
    // A shared mapping that can be written needs the file open for reading as well as writing.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    // A mapping cannot make the file longer, so bytes of another size are turned down before
    // anything is mapped.
    bool done = ::fstat(fd, &st) == 0 && st.st_size == bytes.size();
    void *map = done ? ::mmap(nullptr, size_t(st.st_size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
    done = map != MAP_FAILED;
    if (done) {
        std::memcpy(map, bytes.constData(), size_t(bytes.size()));
        ::munmap(map, size_t(st.st_size));
    }
    ::close(fd);
    return done;
}

// Truncates and writes the same file like rewriteInPlace, but leaves the modification time as the
// write sets it. The buffered bytes reach the disk file when the QFile is destroyed on return.
bool rewriteAtOnce(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// QFile::link does not replace an existing name, so the link is made beside it and renamed over
// it. A relative target is resolved from the folder of path.
bool replaceByLink(const QString &path, const QString &target)
{
    const QString fresh = path + QStringLiteral(".lnk");
    return QFile::link(target, fresh)
           && ::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) == 0;
}

} // namespace

class TestSheetStampsAtSave : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each row, even a failed one, so the asker with its reference to the
    // row's local list is dropped.
    void cleanup() { OPFDocument::setOverwriteAsker(nullptr); }

    void aSheetChangedBeforeASaveIsJudgedAsThePageReadIt_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("change");
        const QStringList layouts = {"plain", "relative link", "chain", "absolute link", "linked folder",
                                     "linked book folder", "hard link", "unicode name", "link to folder"};
        const QStringList changes = {"none", "renamed over", "in place", "link inside", "link outside",
                                     "link to same bytes", "mapped", "at once", "folder"};
        // Nine layouts by nine changes give 81 rows; the link out of the book adds one more, with
        // no change.
        for (const QString &layout : layouts)
            for (const QString &change : changes)
                QTest::newRow(qPrintable(layout + ", " + change)) << layout << change;
        QTest::newRow("link out of the book, none") << QStringLiteral("link out") << QStringLiteral("none");
    }

    void aSheetChangedBeforeASaveIsJudgedAsThePageReadIt()
    {
        QFETCH(QString, layout);
        QFETCH(QString, change);
        QTemporaryDir dir;
        // With the temporary path resolved, the links the test makes are the only ones on the way
        // to the book.
        const QString base = QDir(dir.path()).canonicalPath();
        const QString real = base + "/Tide";
        const QString outside = base + "/outside";
        QVERIFY(QDir().mkpath(outside));
        const QString sheetName = layout == "unicode name" ? QString::fromUtf8("\xc3\xa9 s1.css") : QStringLiteral("s1.css");
        PackageFixture::writeFile(outside + "/o.css", sheetText("o9"));

        QList<PackageFixture::SpineItem> spine;
        for (int n = 1; n <= 2; ++n)
            spine.append({QStringLiteral("p%1").arg(n), QStringLiteral("html/p%1.xhtml").arg(n), QString(), false});
        QString pages = real + "/html";
        // The real folder sits beside html, so "../store" leads to the same place from either. The
        // link is made before the pages are written, and paths through html/ then land in
        // htmlreal.
        if (layout == "linked folder")
            pages = real + "/htmlreal";
        QVERIFY(QDir().mkpath(pages));
        if (layout == "linked folder")
            QVERIFY(QFile::link("htmlreal", real + "/html"));
        const QString opfReal = PackageFixture::writePackage(real, kMetadata, spine);
        for (int n = 1; n <= 2; ++n) {
            PackageFixture::writeFile(real + QStringLiteral("/html/p%1.xhtml").arg(n),
                                      pageText(n, n == 1 ? sheetName : QStringLiteral("s2.css")));
            PackageFixture::writeFile(real + QStringLiteral("/html/s%1.css").arg(n), sheetText(n == 1 ? "c1" : "c2"));
        }
        if (sheetName != "s1.css")
            QVERIFY(QFile::rename(real + "/html/s1.css", real + "/html/" + sheetName));
        const QString sheet = real + "/html/" + sheetName;
        QVERIFY(QDir().mkpath(real + "/store"));
        // The sheet moves to store and a link takes its name. In the chain, s1.css leads to
        // s1b.css, which leads to ../store/s1.css; the first link is made while its target does
        // not exist yet, which a symbolic link allows.
        if (layout == "relative link" || layout == "chain" || layout == "absolute link") {
            QVERIFY(QFile::rename(sheet, real + "/store/s1.css"));
            if (layout == "relative link")
                QVERIFY(QFile::link("../store/s1.css", sheet));
            else if (layout == "absolute link")
                QVERIFY(QFile::link(real + "/store/s1.css", sheet));
            else
                QVERIFY(QFile::link("s1b.css", sheet) && QFile::link("../store/s1.css", real + "/html/s1b.css"));
        }
        // A second name for the same file: a rewrite in place shows under both names, while a
        // rename over one parts them.
        if (layout == "hard link")
            QVERIFY(::link(QFile::encodeName(sheet).constData(), QFile::encodeName(real + "/store/hard.css").constData()) == 0);
        if (layout == "link out")
            QVERIFY(QFile::remove(sheet) && QFile::link(outside + "/o.css", sheet));
        if (layout == "link to folder") {
            QVERIFY(QDir().mkpath(real + "/store/s1.css.d"));
            QVERIFY(QFile::remove(sheet) && QFile::link("../store/s1.css.d", sheet));
        }
        PackageFixture::writeFile(real + "/store/other.css", sheetText("x1"));
        // These are the bytes the first page's sheet starts with, so a link to this file changes
        // where the name leads but not what is read.
        PackageFixture::writeFile(real + "/store/same.css", sheetText("c1"));
        QString opf = opfReal;
        QString folder = real;
        if (layout == "linked book folder") {
            QVERIFY(QFile::link(real, base + "/TideLink"));
            folder = base + "/TideLink";
            // Keeps the part of the path after the real folder and puts it under the link, so the
            // book is opened by its linked name while most checks below use the real one.
            opf = folder + opfReal.mid(real.size());
        }

        QStringList asked;
        // The answer is yes, so a save that fails below does not fail because the question was
        // declined.
        OPFDocument::setOverwriteAsker([&](const QString &, const QStringList &changed, OPFDocument::ReadBy) {
            asked << changed;
            return true;
        });
        std::unique_ptr<Vellor::FixedLayoutBook> book = BookOpening::asTheShellDoes(opf);
        QVERIFY(book);
        // Waiting here keeps a read still under way from picking up the sheet after it is changed
        // below.
        if (book->readAhead())
            QTRY_VERIFY_WITH_TIMEOUT(book->readAhead()->isDone(), 60000);
        auto *page = qobject_cast<Vellor::ComicPage *>(book->page(0));
        QVERIFY(page);
        page->parsePage();
        // The two layouts left out give the page no sheet of the book to read. For the others, c1
        // shows that the page holds the text from before the change.
        if (layout != "link to folder" && layout != "link out") {
            QVERIFY(page->getPageLevelCSS());
            QVERIFY2(page->getPageLevelCSS()->contains("c1"), qPrintable(*page->getPageLevelCSS()));
        }
        // Nothing counts as changed yet, so a question asked later comes from the change made
        // below.
        QCOMPARE(book->changedFilesToWrite(), QStringList());

        const QString named = folder + "/html/" + sheetName;
        // Changes that open the named file for writing are left out when the name leads to a
        // folder, so those three rows run as if nothing had changed. Replacing the name still
        // works there, since rename and remove act on the link itself.
        if (change == "renamed over")
            QVERIFY(replaceByRename(named, sheetText("d1")));
        else if (change == "in place" && layout != "link to folder")
            QVERIFY(rewriteInPlace(named, sheetText("d1")));
        else if (change == "link inside")
            QVERIFY(replaceByLink(named, "../store/other.css"));
        else if (change == "link outside")
            QVERIFY(replaceByLink(named, outside + "/o.css"));
        else if (change == "link to same bytes")
            QVERIFY(replaceByLink(named, "../store/same.css"));
        else if (change == "mapped" && layout != "link to folder")
            QVERIFY(rewriteThroughMapping(named, sheetText("d1")));
        else if (change == "at once" && layout != "link to folder")
            QVERIFY(rewriteAtOnce(named, sheetText("d1")));
        else if (change == "folder")
            QVERIFY(QFile::remove(named) && QDir().mkpath(named));

        // Taken after the change and before the save, so a difference found later is the save's
        // doing.
        const QMap<QString, QByteArray> outsideBefore = treeOf(outside);
        const QByteArray pageBefore = PackageFixture::readFile(real + "/html/p1.xhtml");
        page->setPageLevelCSS(QString::fromUtf8(sheetText("e1")));
        const bool saved = book->save();
        book.reset();

        // Any change another program made to the sheet the page read is asked about before the
        // save writes over it, whether the page's name for the sheet is a link or not.
        // (A link to a folder gave the page no sheet to compare with.)
        // A name that was a link is another file once it leads elsewhere, whatever it holds; a
        // file where no file was is another program's.
        const bool linkRead = layout == "relative link" || layout == "chain" || layout == "absolute link";
        // For a link to the same bytes, "plain" expects no question, as the sheet still reads c1,
        // while "chain" expects one, as the name was a link before. A folder put at the name
        // expects none.
        bool theirs = change != "none" && change != "folder" && (change != "link to same bytes" || linkRead);
        // Here only the four changes that leave a file, or a link to one, at the name call for a
        // question.
        if (layout == "link to folder")
            theirs = change == "renamed over" || change == "link inside" || change == "link outside"
                     || change == "link to same bytes";
        // Passes when exactly one side holds: a question is expected and was asked, or none is
        // expected and the list is empty.
        QVERIFY2(asked.isEmpty() != theirs, qPrintable(asked.join(", ")));
        // Another file of the book a link now leads to is never written in the sheet's place.
        QCOMPARE(PackageFixture::readFile(real + "/store/other.css"), sheetText("x1"));
        QCOMPARE(PackageFixture::readFile(real + "/store/same.css"), sheetText("c1"));
        // A sheet that now leads out of the book is not written, and neither is the page that
        // links it: written alone, it would lose its panels' places. The save says it failed.
        if (layout == "link out") {
            // Refused when read, the sheet was never the page's: the page gets one of its own.
            QVERIFY(saved);
            const QStringList sheets = QDir(real + "/html").entryList({"*.css"}, QDir::Files);
            QString own;
            for (const QString &name : sheets) {
                // The page's new sheet has a name the test does not know beforehand, so it is
                // found by the text just set.
                if (PackageFixture::readFile(real + "/html/" + name) == sheetText("e1"))
                    own = name;
            }
            QVERIFY2(!own.isEmpty() && own != sheetName, qPrintable(sheets.join(", ")));
            // The page must also link the new sheet by name, or the edit would be on disk but not
            // in use.
            QVERIFY(PackageFixture::readFile(real + "/html/p1.xhtml").contains(own.toUtf8()));
        } else if (change == "link outside") {
            QVERIFY(!saved);
            QCOMPARE(PackageFixture::readFile(real + "/html/p1.xhtml"), pageBefore);
        } else if (layout != "link to folder" && change != "folder") {
            // The save's result stays unchecked for a folder put at the name, and for a link to a
            // folder unless the name was led outside.
            QVERIFY(saved);
        }
        QCOMPARE(treeOf(outside), outsideBefore);
        // The outside tree would also stay the same if the save replaced the link with a plain
        // file, so the link itself is checked too.
        if (change == "link outside" || layout == "link out")
            QVERIFY(QFileInfo(real + "/html/" + sheetName).isSymLink());
    }
};

QTEST_MAIN(TestSheetStampsAtSave)
#include "tst_sheetstampsatsave.moc"
