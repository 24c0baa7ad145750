// A book file whose name is a link that another program left dangling while the book was open,
// and another file of the book changed on disk, so that the save asks and the author answers
// Save: the write puts a file at the name and never creates the file the link now names.

#include "book/BookFactory.h"
#include "book/ComicPage.h"
#include "book/FixedLayoutBook.h"
#include "book/OPFDocument.h"
#include "book/Page.h"
#include "book/PageReadAhead.h"
#include "tests/support/BookOpening.h"
#include "tests/support/PackageFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Raw metadata handed to writePackage() by every test here, describing a fixed-layout comic of
// 600x800.
const QString kMetadata = QStringLiteral("<dc:title>Tide</dc:title><meta name=\"book-type\" content=\"comic\"/>"
                                         "<meta name=\"fixed-layout\" content=\"true\"/>"
                                         "<meta name=\"original-resolution\" content=\"600x800\"/>"
                                         "<meta name=\"region-mag\" content=\"true\"/>");

QByteArray pageText(int n, const QString &sheetName, const char *title = "p")
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>%3%1</title>"
                          "<link rel=\"stylesheet\" type=\"text/css\" href=\"%2\" "
                          "data-app-orvn-lx-created-style=\"data-app-orvn-lx-created-style\"/></head>"
                          "<body><div class=\"fs\"><img src=\"../images/a%1.png\"/></div></body></html>\n")
        .arg(n)
        .arg(sheetName)
        .arg(QLatin1String(title))
        .toUtf8();
}

// The colour is a two-character marker, not a real colour: "e1" gives "p { color: e1; }". Equal
// lengths keep sheets the same size, and the marker can be searched for after a save.
QByteArray sheetText(const char *colour)
{
    return QByteArray("p { color: ") + colour + "; }";
}

// Takes a snapshot of a folder for comparison before and after a save. Keys are paths below the
// folder with a leading slash, such as "/store/s1.css"; values are the file's bytes, a link's
// target or the word "folder".
QMap<QString, QByteArray> treeOf(const QString &folder)
{
    QMap<QString, QByteArray> tree;
    // Hidden brings in dot files, and System brings in links whose target is missing, which would
    // otherwise go unseen. Linked folders are listed but not entered.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString key = path.mid(folder.size());
        // Must be asked first: isFile() and isDir() follow links, so a link to a file would be
        // recorded as the file itself.
        if (info.isSymLink())
            tree.insert(key, "link -> " + QFile::encodeName(info.symLinkTarget()));
        else if (info.isFile())
            tree.insert(key, PackageFixture::readFile(path));
        else if (info.isDir())
            tree.insert(key, "folder");
    }
    return tree;
}

// Points an existing name at another target. A link cannot be created over a name that exists, so
// it is made beside it and renamed into place; rename() replaces the old link itself, not the file
// it leads to.
bool relink(const QString &name, const QString &target)
{
    const QString fresh = name + QStringLiteral(".lnk");
    return QFile::link(target, fresh)
           && ::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(name).constData()) == 0;
}

// Other bytes, same size and times: only the change time and the bytes tell.
bool rewriteInPlace(const QString &path, const QByteArray &bytes)
{
    struct stat before;
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &before) != 0)
        return false;
    // Without O_CREAT this only writes into a file that already exists, and it keeps the same
    // inode, unlike a replacement by rename.
    const int fd = ::open(name.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A short write counts as a failure, as does the -1 of an error.
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    ::close(fd);
    return written;
}

} // namespace

// Each test writes a small book to a temporary folder, opens it, changes what a link leads to
// (except in the test where nobody changes anything), edits a page's style sheet and saves.
// Snapshots and direct reads then show which files the save touched.
class TestDanglingLinksAtSave : public QObject
{
    Q_OBJECT

private slots:
    // The asker is shared by the whole program, and the tests install lambdas that capture a local
    // list by reference. Clearing it after each test or row keeps a later save from calling into a
    // finished function.
    void cleanup() { OPFDocument::setOverwriteAsker(nullptr); }

    void aLinkLeftDanglingIsReplacedWhenTheAuthorSavesOverAChange_data()
    {
        QTest::addColumn<QString>("dangles");
        QTest::addColumn<QString>("target");
        // Gives six rows, such as "page, inside": which of the book's files is the link, and
        // whether its missing target would lie in the book's folder or beside it.
        for (const char *dangles : {"page", "sheet", "package"})
            for (const char *target : {"inside", "outside"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(dangles), QLatin1String(target))))
                    << QString::fromLatin1(dangles) << QString::fromLatin1(target);
    }

    void aLinkLeftDanglingIsReplacedWhenTheAuthorSavesOverAChange()
    {
        QFETCH(QString, dangles);
        QFETCH(QString, target);
        QTemporaryDir dir;
        // The temporary folder may itself be reached through a link; resolving it first leaves
        // only the links the test makes.
        const QString base = QDir(dir.path()).canonicalPath();
        const QString real = base + "/Tide";
        const QString outside = base + "/outside";
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(QDir().mkpath(real + "/html"));
        QVERIFY(QDir().mkpath(real + "/store"));

        QList<PackageFixture::SpineItem> spine;
        for (int n = 1; n <= 2; ++n)
            spine.append({QStringLiteral("p%1").arg(n), QStringLiteral("html/p%1.xhtml").arg(n), QString(), false});
        PackageFixture::writePackage(real, kMetadata, spine);
        for (int n = 1; n <= 2; ++n) {
            PackageFixture::writeFile(real + QStringLiteral("/html/p%1.xhtml").arg(n),
                                      pageText(n, QStringLiteral("s%1.css").arg(n)));
            PackageFixture::writeFile(real + QStringLiteral("/html/s%1.css").arg(n), sheetText(n == 1 ? "c1" : "c2"));
        }
        // The book's own links, as some authors keep their files.
        const QString named = dangles == "page"    ? real + "/html/p1.xhtml"
                              : dangles == "sheet" ? real + "/html/s1.css"
                                                   : real + "/content.opf";
        const QString stored = real + "/store/" + QFileInfo(named).fileName();
        QVERIFY(QFile::rename(named, stored));
        // The link is relative to its own folder: html/p1.xhtml leads to ../store/p1.xhtml, while
        // content.opf leads to store/content.opf.
        QVERIFY(QFile::link(QDir(QFileInfo(named).absolutePath()).relativeFilePath(stored), named));

        QStringList asked;
        // Returning true answers Save. The names asked about are kept, so the test can tell that
        // the question was really put.
        OPFDocument::setOverwriteAsker([&](const QString &, const QStringList &changed, OPFDocument::ReadBy) {
            asked << changed;
            return true;
        });
        std::unique_ptr<Vellor::FixedLayoutBook> book = BookOpening::asTheShellDoes(named == real + "/content.opf"
                                                                                        ? named
                                                                                        : real + "/content.opf");
        QVERIFY(book);
        // There may be no read-ahead. If there is one, it must finish before the test moves files,
        // or it could read them halfway through the changes.
        if (book->readAhead())
            QTRY_VERIFY_WITH_TIMEOUT(book->readAhead()->isDone(), 60000);
        auto *page = qobject_cast<Vellor::ComicPage *>(book->page(0));
        QVERIFY(page);
        // The page has to be parsed before its style sheet is asked for, and the edit below needs
        // that sheet to be present.
        page->parsePage();
        QVERIFY(page->getPageLevelCSS());
        // Nothing counts as changed straight after opening, although one file is reached through a
        // link, so the question asked later must come from the changes below.
        QCOMPARE(book->changedFilesToWrite(), QStringList());

        // Another program moves the file away, leaving the link dangling, and changes another
        // file of the book, so the save asks.
        const QString gone = target == "inside" ? real + "/store/gone-" + QFileInfo(named).fileName()
                                                : outside + "/gone-" + QFileInfo(named).fileName();
        QVERIFY(relink(named, gone));
        // exists() follows links, so false here confirms that the link now dangles.
        QVERIFY(!QFileInfo::exists(named));
        // The changed file must be one that still exists, so it is the sheet when the page dangles
        // and the page otherwise. "d1" for "c1", or "q" for "p", alters the bytes without altering
        // the size.
        if (dangles == "page")
            QVERIFY(rewriteInPlace(real + "/html/s1.css", sheetText("d1")));
        else
            QVERIFY(rewriteInPlace(real + "/html/p1.xhtml", pageText(1, "s1.css", "q")));
        // The folder is still empty here, so the later comparison fails if the save puts anything
        // at all into it.
        const QMap<QString, QByteArray> outsideBefore = treeOf(outside);

        // Gives the save something of the author's to write.
        page->setPageLevelCSS(QString::fromUtf8(sheetText("e1")));
        // Created before the save, so that messages sent during it are caught.
        QSignalSpy console(book.get(), &Vellor::FixedLayoutBook::emitConsoleMessage);
        const bool saved = book->save();
        QVERIFY2(!asked.isEmpty(), "the change on disk was asked about");

        // The name the link left dangling is no way into another file.
        QVERIFY2(!QFileInfo::exists(gone) && !QFileInfo(gone).isSymLink(),
                 qPrintable(gone + " was created by the save: " + QString::fromUtf8(PackageFixture::readFile(gone))));
        QCOMPARE(treeOf(outside), outsideBefore);
        // Either outcome is accepted. A successful save must have put a regular file at the name;
        // a failed one must leave the book modified and have told the author through the console.
        if (saved) {
            // Checked apart from isFile(), which would also be true for a link to a file.
            QVERIFY(!QFileInfo(named).isSymLink());
            QVERIFY(QFileInfo(named).isFile());
        } else {
            QVERIFY(book->isModified());
            QVERIFY(!console.isEmpty());
        }
    }

    // The book opened through a link to its folder; another program points the link at a copy
    // of the book (another editor may have the copy open) before the save.
    void aBookFolderLinkRedirectedToACopyLeavesTheCopyAlone()
    {
        QTemporaryDir dir;
        const QString base = QDir(dir.path()).canonicalPath();
        const QString real = base + "/Tide";
        const QString copy = base + "/TideCopy";
        QVERIFY(QDir().mkpath(real + "/html"));
        QList<PackageFixture::SpineItem> spine;
        for (int n = 1; n <= 2; ++n)
            spine.append({QStringLiteral("p%1").arg(n), QStringLiteral("html/p%1.xhtml").arg(n), QString(), false});
        PackageFixture::writePackage(real, kMetadata, spine);
        for (int n = 1; n <= 2; ++n) {
            PackageFixture::writeFile(real + QStringLiteral("/html/p%1.xhtml").arg(n),
                                      pageText(n, QStringLiteral("s%1.css").arg(n)));
            PackageFixture::writeFile(real + QStringLiteral("/html/s%1.css").arg(n), sheetText(n == 1 ? "c1" : "c2"));
        }
        const QString linked = base + "/TideLink";
        // The book is opened through this link, so a path below TideLink leads wherever the link
        // points at the time of use.
        QVERIFY(QFile::link(real, linked));

        QStringList asked;
        OPFDocument::setOverwriteAsker([&](const QString &, const QStringList &changed, OPFDocument::ReadBy) {
            asked << changed;
            // Answers no, so a save that asks must not go ahead.
            return false;
        });
        std::unique_ptr<Vellor::FixedLayoutBook> book = BookOpening::asTheShellDoes(linked + "/content.opf");
        QVERIFY(book);
        if (book->readAhead())
            QTRY_VERIFY_WITH_TIMEOUT(book->readAhead()->isDone(), 60000);
        auto *page = qobject_cast<Vellor::ComicPage *>(book->page(0));
        QVERIFY(page);
        page->parsePage();
        QVERIFY(page->getPageLevelCSS());

        // A copy as it is on disk now, the open's own files with it.
        QVERIFY(QProcess::execute("cp", {"-a", real, copy}) == 0);
        // cp -a kept the bytes and modification times, so the files now found through TideLink
        // look the same as the ones that were opened, yet they are different files.
        QVERIFY(relink(linked, copy));
        const QMap<QString, QByteArray> copyBefore = treeOf(copy);

        page->setPageLevelCSS(QString::fromUtf8(sheetText("e1")));
        const bool saved = book->save();
        QMap<QString, QByteArray> copyAfter = treeOf(copy);
        // The lock file is left out on both sides, so a difference in it alone does not count as a
        // change to the copy.
        copyAfter.remove(QStringLiteral("/.px2-book.lock"));
        QMap<QString, QByteArray> before = copyBefore;
        before.remove(QStringLiteral("/.px2-book.lock"));
        // Names each added or altered file in the log before the check fails. A file missing from
        // the copy is not listed here, but still makes the comparison below fail.
        for (auto it = copyAfter.begin(); it != copyAfter.end(); ++it)
            if (before.value(it.key()) != it.value())
                qWarning("changed in the copy: %s", qPrintable(it.key()));
        QVERIFY2(copyAfter == before, qPrintable(QStringLiteral("saved %1, asked %2").arg(saved).arg(asked.join(", "))));
        // Asked about, and refused by the author: the book is not saved and stays so.
        QVERIFY(!asked.isEmpty());
        // The asker's false must reach the caller as a failed save, with the edit still pending.
        QVERIFY(!saved);
        QVERIFY(book->isModified());
    }

    // A sheet the page read, pointed out of the book before the save: every save fails and says
    // so, the book stays unsaved, and once the name leads into the book again the save is whole.
    void aSheetLedOutFailsEverySaveUntilItLeadsBackIn()
    {
        QTemporaryDir dir;
        const QString base = QDir(dir.path()).canonicalPath();
        const QString real = base + "/Tide";
        const QString outside = base + "/outside";
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(QDir().mkpath(real + "/html"));
        QVERIFY(QDir().mkpath(real + "/store"));
        // Unlike the dangling cases, this target exists, so following the link would overwrite a
        // real file with known contents.
        PackageFixture::writeFile(outside + "/o.css", sheetText("o9"));
        QList<PackageFixture::SpineItem> spine;
        for (int n = 1; n <= 2; ++n)
            spine.append({QStringLiteral("p%1").arg(n), QStringLiteral("html/p%1.xhtml").arg(n), QString(), false});
        PackageFixture::writePackage(real, kMetadata, spine);
        for (int n = 1; n <= 2; ++n) {
            PackageFixture::writeFile(real + QStringLiteral("/html/p%1.xhtml").arg(n),
                                      pageText(n, QStringLiteral("s%1.css").arg(n)));
            PackageFixture::writeFile(real + QStringLiteral("/html/s%1.css").arg(n), sheetText(n == 1 ? "c1" : "c2"));
        }
        const QString sheet = real + "/html/s1.css";
        QVERIFY(QFile::rename(sheet, real + "/store/s1.css"));
        // The text is stored in the link as given and resolves against html, so the sheet's bytes
        // live in store/s1.css.
        QVERIFY(QFile::link("../store/s1.css", sheet));

        QStringList asked;
        OPFDocument::setOverwriteAsker([&](const QString &, const QStringList &changed, OPFDocument::ReadBy) {
            asked << changed;
            // Even with Save as the answer, the saves below must fail while the link leads out of
            // the book.
            return true;
        });
        std::unique_ptr<Vellor::FixedLayoutBook> book = BookOpening::asTheShellDoes(real + "/content.opf");
        QVERIFY(book);
        if (book->readAhead())
            QTRY_VERIFY_WITH_TIMEOUT(book->readAhead()->isDone(), 60000);
        auto *page = qobject_cast<Vellor::ComicPage *>(book->page(0));
        QVERIFY(page);
        page->parsePage();
        QVERIFY(page->getPageLevelCSS());

        QVERIFY(relink(sheet, outside + "/o.css"));
        const QMap<QString, QByteArray> outsideBefore = treeOf(outside);
        // The page lies inside the book and could be written, so its bytes show whether a failing
        // save still wrote part of the book.
        const QByteArray pageBefore = PackageFixture::readFile(real + "/html/p1.xhtml");
        page->setPageLevelCSS(QString::fromUtf8(sheetText("e1")));
        QSignalSpy console(book.get(), &Vellor::FixedLayoutBook::emitConsoleMessage);
        // The second attempt shows that the first failure neither cleared the modified state nor
        // made the new target acceptable.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Emptied each time, so every failure has to give its own message naming s1.css.
            console.clear();
            QVERIFY(!book->save());
            QVERIFY(book->isModified());
            QVERIFY2(BookOpening::texts(console).join('\n').contains(QLatin1String("s1.css")),
                     qPrintable(BookOpening::texts(console).join('\n')));
            QCOMPARE(treeOf(outside), outsideBefore);
            QCOMPARE(PackageFixture::readFile(real + "/html/p1.xhtml"), pageBefore);
            // The sheet's former target must not receive the edit either: it still holds "c1", not
            // "e1".
            QCOMPARE(PackageFixture::readFile(real + "/store/s1.css"), sheetText("c1"));
        }

        // Pointed back where the page read it, the link is the book's own again: the next save
        // writes the page, and the sheet where the link leads.
        QVERIFY(relink(sheet, "../store/s1.css"));
        QVERIFY(book->save());
        QVERIFY(!book->isModified());
        QCOMPARE(treeOf(outside), outsideBefore);
        // Read through the link; the check on store/s1.css below reads the same bytes directly,
        // which shows that the save wrote to the link's target.
        QVERIFY(PackageFixture::readFile(sheet).contains("e1"));
        QVERIFY(PackageFixture::readFile(real + "/html/p1.xhtml").contains("s1.css"));
        QVERIFY2(QFileInfo(sheet).isSymLink(), "the book's own link was replaced by a file");
        QVERIFY(PackageFixture::readFile(real + "/store/s1.css").contains("e1"));
    }

    // A book whose files are the author's links, none changed by anyone: saved without a
    // question, through its links, twice.
    void aBookOfLinksNobodyChangesSavesWithoutAQuestion()
    {
        QTemporaryDir dir;
        const QString base = QDir(dir.path()).canonicalPath();
        const QString real = base + "/Tide";
        QVERIFY(QDir().mkpath(real + "/html"));
        QVERIFY(QDir().mkpath(real + "/store"));
        QList<PackageFixture::SpineItem> spine;
        for (int n = 1; n <= 3; ++n)
            spine.append({QStringLiteral("p%1").arg(n), QStringLiteral("html/p%1.xhtml").arg(n), QString(), false});
        PackageFixture::writePackage(real, kMetadata, spine);
        for (int n = 1; n <= 3; ++n) {
            // The real files go into store, and html will hold nothing but links to them, while
            // the spine keeps naming html/p1.xhtml and so on.
            PackageFixture::writeFile(real + QStringLiteral("/store/p%1.xhtml").arg(n),
                                      pageText(n, QStringLiteral("s%1.css").arg(n)));
            PackageFixture::writeFile(real + QStringLiteral("/store/s%1.css").arg(n), sheetText("c1"));
        }
        // The links come in several forms: p1 is relative, p2 is absolute, and p3 goes through a
        // second link, from p3.xhtml to p3b.xhtml to ../store/p3.xhtml. The sheets below repeat
        // the same three forms.
        QVERIFY(QFile::link("../store/p1.xhtml", real + "/html/p1.xhtml"));
        QVERIFY(QFile::link(real + "/store/p2.xhtml", real + "/html/p2.xhtml"));
        QVERIFY(QFile::link("p3b.xhtml", real + "/html/p3.xhtml"));
        QVERIFY(QFile::link("../store/p3.xhtml", real + "/html/p3b.xhtml"));
        QVERIFY(QFile::link("../store/s1.css", real + "/html/s1.css"));
        QVERIFY(QFile::link(real + "/store/s2.css", real + "/html/s2.css"));
        QVERIFY(QFile::link("s3b.css", real + "/html/s3.css"));
        QVERIFY(QFile::link("../store/s3.css", real + "/html/s3b.css"));
        // writePackage() has put the package in its usual place, so it is moved afterwards and a
        // link left at its name.
        QVERIFY(QFile::rename(real + "/content.opf", real + "/store/content.opf"));
        QVERIFY(QFile::link("store/content.opf", real + "/content.opf"));

        QStringList asked;
        OPFDocument::setOverwriteAsker([&](const QString &, const QStringList &changed, OPFDocument::ReadBy) {
            asked << changed;
            // Answering no makes an unexpected question fail the save as well as show up in the
            // list.
            return false;
        });
        std::unique_ptr<Vellor::FixedLayoutBook> book = BookOpening::asTheShellDoes(real + "/content.opf");
        QVERIFY(book);
        if (book->readAhead())
            QTRY_VERIFY_WITH_TIMEOUT(book->readAhead()->isDone(), 60000);
        // The second round saves over files the first one wrote, so the book must not take its own
        // writes for changes made by someone else.
        for (int round = 0; round < 2; ++round) {
            for (int n = 0; n < 3; ++n) {
                auto *page = qobject_cast<Vellor::ComicPage *>(book->page(n));
                QVERIFY(page);
                page->parsePage();
                // Each round and page has its own marker: round 1 with index 1 gives "r1p2", which
                // is looked for in store/s2.css. Page indexes start at 0 and file numbers at 1.
                page->setPageLevelCSS(QStringLiteral("p { color: r%1p%2; }").arg(round).arg(n + 1));
            }
            QVERIFY(book->save());
            QVERIFY2(asked.isEmpty(), qPrintable(asked.join(", ")));
            for (int n = 1; n <= 3; ++n)
                QVERIFY(PackageFixture::readFile(real + QStringLiteral("/store/s%1.css").arg(n))
                            .contains(QStringLiteral("r%1p%2").arg(round).arg(n).toUtf8()));
        }
        // The book is closed first, so the listing shows what remains on disk once it is gone.
        book.reset();
        // Listed, to compare with another build's.
        const QMap<QString, QByteArray> tree = treeOf(real);
        // Links are printed with their target and files as a SHA-1 of their bytes; a folder's line
        // is the hash of the word "folder".
        for (auto it = tree.begin(); it != tree.end(); ++it) {
            qInfo("tree %s %s", qPrintable(it.key()),
                  it.value().startsWith("link") ? it.value().constData()
                                                : QCryptographicHash::hash(it.value(), QCryptographicHash::Sha1).toHex().constData());
        }
        // Writing through a link must leave it in place; a save that renamed a new file over the
        // name would fail here.
        for (const QString name : {"content.opf", "html/p1.xhtml", "html/p2.xhtml", "html/p3.xhtml", "html/s1.css",
                                    "html/s2.css", "html/s3.css"})
            QVERIFY2(QFileInfo(real + "/" + name).isSymLink(), qPrintable(name));
    }

    // The same for the book's page folder, a link to a folder inside the book, pointed at a
    // copy of that folder beside it.
    void aPageFolderLinkRedirectedToACopyLeavesTheCopyAlone()
    {
        QTemporaryDir dir;
        const QString base = QDir(dir.path()).canonicalPath();
        const QString real = base + "/Tide";
        QVERIFY(QDir().mkpath(real + "/pages"));
        // The package names its pages under html, which leads to pages, so every page and sheet
        // path passes through this one link.
        QVERIFY(QFile::link("pages", real + "/html"));
        QList<PackageFixture::SpineItem> spine;
        for (int n = 1; n <= 2; ++n)
            spine.append({QStringLiteral("p%1").arg(n), QStringLiteral("html/p%1.xhtml").arg(n), QString(), false});
        PackageFixture::writePackage(real, kMetadata, spine);
        for (int n = 1; n <= 2; ++n) {
            PackageFixture::writeFile(real + QStringLiteral("/pages/p%1.xhtml").arg(n),
                                      pageText(n, QStringLiteral("s%1.css").arg(n)));
            PackageFixture::writeFile(real + QStringLiteral("/pages/s%1.css").arg(n), sheetText(n == 1 ? "c1" : "c2"));
        }

        QStringList asked;
        OPFDocument::setOverwriteAsker([&](const QString &, const QStringList &changed, OPFDocument::ReadBy) {
            asked << changed;
            return false;
        });
        std::unique_ptr<Vellor::FixedLayoutBook> book = BookOpening::asTheShellDoes(real + "/content.opf");
        QVERIFY(book);
        if (book->readAhead())
            QTRY_VERIFY_WITH_TIMEOUT(book->readAhead()->isDone(), 60000);
        auto *page = qobject_cast<Vellor::ComicPage *>(book->page(0));
        QVERIFY(page);
        page->parsePage();
        QVERIFY(page->getPageLevelCSS());

        QVERIFY(QProcess::execute("cp", {"-a", real + "/pages", real + "/pages-copy"}) == 0);
        // The target is relative to the book's folder. The files' own names are unchanged; only
        // the folder above them now leads elsewhere.
        QVERIFY(relink(real + "/html", "pages-copy"));
        const QMap<QString, QByteArray> copyBefore = treeOf(real + "/pages-copy");

        page->setPageLevelCSS(QString::fromUtf8(sheetText("e1")));
        const bool saved = book->save();
        // Nothing is left out of this comparison: the copy is of the page folder alone, and the
        // save must not add, alter or remove anything in it.
        QVERIFY2(treeOf(real + "/pages-copy") == copyBefore,
                 qPrintable(QStringLiteral("saved %1, asked %2").arg(saved).arg(asked.join(", "))));
        QVERIFY(!asked.isEmpty());
        QVERIFY(!saved);
        QVERIFY(book->isModified());
    }
};

QTEST_MAIN(TestDanglingLinksAtSave)
#include "tst_danglinglinksatsave.moc"
