// Deleting many pages at once leaves the book on disk as deleting them one by one does: two
// copies of one book, one deleted page by page, the other in one call, compared file by file.

#include "book/BookFactory.h"
#include "book/BookType.h"
#include "book/ComicPage.h"
#include "book/FixedLayoutBook.h"
#include "book/MangaPage.h"
#include "book/Page.h"
#include "tests/support/ComicFixture.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace PackageFixture;
using Vellor::FixedLayoutBook;
using Vellor::Page;

namespace {

// Builds a twelve-page comic or manga package in a temporary folder, copies the tree, opens both
// copies and puts the same edits into each. The same pages then go from one book through repeated
// deletePage calls and from the other through a single deletePages call, and both folders are read
// back into maps of path to bytes and compared. The order matters: the tree is copied before
// either book is opened, and pages are looked up before the first deletion. A second, smaller test
// covers duplicates and an empty list.
constexpr int kPages = 12;
const QString kComic = QStringLiteral("comic");
const QString kManga = QStringLiteral("manga");

// Both values go in through one arg call, so a percent sign in content is not taken for a
// placeholder. Nothing is escaped: callers pass text that is already valid inside an XML
// attribute.
QString meta(const QString &name, const QString &content)
{
    return QStringLiteral("<meta name=\"%1\" content=\"%2\"/>").arg(name, content);
}

// A book of kPages pages p1..p12 with an NCX; a manga's pages 2-3 are a spread and 4-5 and
// 8-9 facing pairs. outline: "generated" (the editor's), "hand-made" (entries for some pages
// only, among them pages deleted later), "contents page" (hand-made, with the contents page
// the editor makes for it, saved). savedByTheEditor: saved once by the editor, as an author's
// book is, its pages linking the book's sheets; otherwise as another tool made it.
QString writeBook(const QString &folder, const QString &kind, const QString &outline, bool savedByTheEditor)
{
    const bool manga = kind == kManga;
    QString metadata = QStringLiteral("<dc:title>Long Shore</dc:title>") + meta("fixed-layout", "true")
                       + meta("orientation-lock", "none") + meta("original-resolution", "600x800")
                       + meta("book-type", QStringLiteral("comic"));
    // A manga is a comic book package without panel magnification.
    if (manga)
        metadata += meta("primary-writing-mode", "horizontal-rl");
    else
        metadata += meta("region-mag", "true");
    // Entry i - 1 belongs to page i. value() gives an empty string past the end, so manga pages 10
    // to 12, and every comic page, get no spread property.
    const QStringList properties = manga
        ? QStringList{QString(), "page-spread-right", "page-spread-left", "facing-page-right", "facing-page-left",
                      QString(), QString(), "facing-page-right", "facing-page-left"}
        : QStringList();
    QList<SpineItem> spine;
    // File names count from 1 while book indexes count from 0: p4.html is the page at index 3,
    // which matters when reading the index lists in the test rows.
    for (int i = 1; i <= kPages; ++i)
        spine.append({QStringLiteral("p%1").arg(i), QStringLiteral("html/p%1.html").arg(i), properties.value(i - 1)});
    const QString opf = writePackage(folder, metadata, spine, QStringLiteral("toc.ncx"));
    QDir().mkpath(folder + QStringLiteral("/images"));
    ComicImages::page(QSize(60, 80), ComicImages::grid(QSize(60, 80))).save(folder + QStringLiteral("/images/p.png"));

    QList<QPair<QString, QString>> entries;
    if (outline == QLatin1String("generated")) {
        for (int i = 1; i <= kPages; ++i)
            entries.append({QStringLiteral("html/p%1.html").arg(i), QStringLiteral("p%1").arg(i)});
    } else {
        // Serves both "hand-made" and "contents page". The entries skip pages, so a deletion may
        // hit a page the outline names (p3) or one it does not (p6).
        entries = {{QStringLiteral("html/p1.html"), QStringLiteral("Opening")},
                   {QStringLiteral("html/p3.html"), QStringLiteral("Storm")},
                   {QStringLiteral("html/p4.html"), QStringLiteral("Harbour")},
                   {QStringLiteral("html/p9.html"), QStringLiteral("Night")},
                   {QStringLiteral("html/p11.html"), QStringLiteral("Dawn")}};
    }
    writeFile(folder + QStringLiteral("/toc.ncx"),
              ncxText(entries, outline == QLatin1String("generated") ? QStringLiteral("true") : QStringLiteral("false"))
                  .toUtf8());
    if (!savedByTheEditor)
        return opf;
    // Opening and saving once puts the files into the form the editor itself writes. A book that
    // won't open, or still counts as modified after the save, yields an empty path, which the
    // tests check for.
    std::unique_ptr<FixedLayoutBook> book(Vellor::BookFactory::instance()->openBook(opf));
    if (!book)
        return QString();
    if (outline == QLatin1String("contents page"))
        book->generateTocPage();
    book->generateOPF();
    if (book->isModified())
        return QString();
    return opf;
}

// Copies files by their path relative to from, so one/Shore/html/p1.html lands at
// all/Shore/html/p1.html. Folders without files are not recreated. Copy results are not reported
// here; the test compares both trees before it deletes anything.
void copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        // QFile::copy does not create missing folders, so the target's folder has to exist first.
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(path, target);
    }
}

// Keys are paths relative to the folder, so the maps of two books in different places can be
// compared directly.
QMap<QString, QByteArray> filesBesideTheLog(const QString &folder)
{
    QMap<QString, QByteArray> files = treeBytes(folder);
    // The log takes a record of every save: one a page there, one here.
    files.remove(QStringLiteral("misc/lx_book.log"));
    return files;
}

// Bare file names in book order, without folders, so that the lists of both copies can be equal.
QStringList spineOf(const FixedLayoutBook &book)
{
    QStringList names;
    for (int i = 0; i < book.pageCount(); ++i)
        names << QFileInfo(book.page(i)->getFilePath()).fileName();
    return names;
}

} // namespace

class TestDeletePages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test function, so the seed is fixed before any book
    // is opened here.
    void initTestCase()
    {
        // Two books write their documents' attributes in one order.
        qSetGlobalQHashSeed(0);
    }

    // Two kinds, two origins and two ways of treating files give eight combinations, with six rows
    // each for saved books and five for the others; with the two single-page rows at the end that
    // makes 46.
    void deletingManyPagesLeavesTheFilesOfDeletingThemOneByOne_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("outline");
        QTest::addColumn<QString>("before"); // "nothing", "edited", "new page"
        // Indexes refer to the book after the "before" step has run. They need not ascend: {4, 0,
        // 7} hands over p5, p1 and p8 in that order.
        QTest::addColumn<QList<int>>("doomed"); // book indexes, in the order the list hands them on
        QTest::addColumn<bool>("deleteFiles");
        QTest::addColumn<bool>("savedByTheEditor");
        for (const QString &kind : {kComic, kManga}) {
            for (const bool saved : {true, false}) {
                for (const bool deleteFiles : {true, false}) {
                    const QString how = QString(saved ? QStringLiteral(", saved by the editor") : QStringLiteral(", made by another tool"))
                                        + (deleteFiles ? QStringLiteral(", files deleted") : QStringLiteral(", files kept"));
                    QTest::newRow(qPrintable(kind + ", a quarter, generated outline" + how))
                        << kind << "generated" << "nothing" << QList<int>{1, 4, 7, 10} << deleteFiles << saved;
                    // Indexes 2, 3, 8 and 10 are p3, p4, p9 and p11: four of the five outline
                    // entries lose their page, leaving p1's. In a manga, p3, p4 and p9 each leave
                    // their partner behind.
                    QTest::newRow(qPrintable(kind + ", pairs and outline entries, hand-made outline" + how))
                        << kind << "hand-made" << "nothing" << QList<int>{2, 3, 8, 10} << deleteFiles << saved;
                    // The contents page is the editor's own: a book that has one was saved by it.
                    if (saved)
                        QTest::newRow(qPrintable(kind + ", half of a pair each, contents page" + how))
                            << kind << "contents page" << "nothing" << QList<int>{4, 0, 7} << deleteFiles << saved;
                    // Page 6 is deleted second and carries an edit until then; page 2, edited as
                    // well, stays in the book, so its edit has to reach both folders alike.
                    QTest::newRow(qPrintable(kind + ", a later page edited before" + how))
                        << kind << "hand-made" << "edited" << QList<int>{5, 6, 11} << deleteFiles << saved;
                    QTest::newRow(qPrintable(kind + ", a new page among them" + how))
                        << kind << "generated" << "new page" << QList<int>{0, 1, 6} << deleteFiles << saved;
                    // Only index 11, p12, stays. The hand-made outline has no entry for it, so
                    // every page the outline names is deleted.
                    QTest::newRow(qPrintable(kind + ", all but one" + how))
                        << kind << "hand-made" << "nothing" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << deleteFiles
                        << saved;
                }
            }
        }
        // A list of one page: the single call must match a plain deletePage.
        QTest::newRow("one page") << kComic << "hand-made" << "nothing" << QList<int>{3} << true << true;
        QTest::newRow("one page of a book made by another tool")
            << kComic << "hand-made" << "nothing" << QList<int>{3} << true << false;
    }

    void deletingManyPagesLeavesTheFilesOfDeletingThemOneByOne()
    {
        QFETCH(QString, kind);
        QFETCH(QString, outline);
        QFETCH(QString, before);
        QFETCH(QList<int>, doomed);
        QFETCH(bool, deleteFiles);
        QFETCH(bool, savedByTheEditor);
        QTemporaryDir dir;
        // Both folders are named Shore and differ only in their parent, so the book's own folder
        // name can't make the files differ.
        const QString one = dir.filePath(QStringLiteral("one/Shore"));
        const QString all = dir.filePath(QStringLiteral("all/Shore"));
        QVERIFY(!writeBook(one, kind, outline, savedByTheEditor).isEmpty());
        // Copying, rather than writing a second book, makes both start from the same bytes.
        copyTree(one, all);
        const QString source = dir.filePath(QStringLiteral("scans/new.png"));
        QDir().mkpath(QFileInfo(source).absolutePath());
        QVERIFY(ComicImages::page(QSize(90, 120), ComicImages::grid(QSize(90, 120))).save(source));

        std::unique_ptr<FixedLayoutBook> byOne(Vellor::BookFactory::instance()->openBook(one + "/content.opf"));
        std::unique_ptr<FixedLayoutBook> atOnce(Vellor::BookFactory::instance()->openBook(all + "/content.opf"));
        QVERIFY(byOne && atOnce);
        QCOMPARE(byOne->bookType(), kind == kManga ? int(Vellor::MangaBookType) : int(Vellor::ComicBookType));
        QCOMPARE(byOne->pageCount(), kPages);
        // Checked after opening and before any edit: the copy was complete and opening did not
        // make the trees differ, so later differences come from the steps below.
        QCOMPARE(filesBesideTheLog(one), filesBesideTheLog(all));

        // Both books get identical preparation; a change made to one alone would show up as a
        // false difference at the end.
        for (FixedLayoutBook *book : {byOne.get(), atOnce.get()}) {
            if (before == QLatin1String("edited")) {
                // A page deleted after the first: the save of the first deletion writes it.
                book->page(doomed.at(1))->setPageName(QStringLiteral("Renamed"));
                // Needs at least two doomed indexes, which the "edited" rows have: with {5, 6, 11}
                // this is page 6.
                book->page(doomed.at(1))->setDirty();
                book->page(2)->setDirty();
            } else if (before == QLatin1String("new page")) {
                // The doomed pages are looked up after this insertion, so the row's indexes
                // already count the new page.
                Page *page = book->insertPage(book->bookType(), 1);
                QVERIFY(page);
                page->scaleImage(source, QString(), QRect());
                book->noteNewFile(page->getImagePath());
                // Runs the event loop until the scaling ends or the wait times out, so no deletion
                // starts while an image is still being made.
                QTRY_VERIFY(!page->isScaling());
            }
        }

        // Pages are collected as pointers before anything is deleted, because each deletion shifts
        // the indexes behind it: once index 1 is gone, the page from index 4 sits at 3.
        QList<Page *> pagesByOne;
        QList<Page *> pagesAtOnce;
        QList<QPointer<Page>> watched;
        QStringList doomedFiles;
        for (int index : doomed) {
            pagesByOne << byOne->page(index);
            pagesAtOnce << atOnce->page(index);
            // A QPointer turns null when its object is destroyed, whereas the raw pointers in
            // pagesAtOnce must not be followed after the deletion.
            watched << atOnce->page(index);
            doomedFiles << QDir(all).relativeFilePath(atOnce->page(index)->getFilePath());
        }
        // Worked out from the untouched book, as the page objects and their paths are gone later.
        // For {4, 0, 7} it leaves p2, p3, p4, p6, p7 and p9 to p12, in that order.
        const QStringList left = [&] {
            QStringList names = spineOf(*atOnce);
            for (Page *page : pagesAtOnce)
                names.removeOne(QFileInfo(page->getFilePath()).fileName());
            return names;
        }();

        for (Page *page : pagesByOne)
            byOne->deletePage(page, deleteFiles);
        atOnce->deletePages(pagesAtOnce, deleteFiles);

        // The page objects must be gone when deletePages returns; the test does not run the event
        // loop itself to let a postponed deletion happen.
        for (const QPointer<Page> &page : watched)
            QVERIFY(page.isNull());
        QCOMPARE(spineOf(*atOnce), left);
        QCOMPARE(spineOf(*byOne), left);
        // Only equality is asked for here, not that both are saved.
        QCOMPARE(atOnce->isModified(), byOne->isModified());
        const QMap<QString, QByteArray> expected = filesBesideTheLog(one);
        const QMap<QString, QByteArray> got = filesBesideTheLog(all);
        // Comparing the key lists first catches missing or extra files; the loop then names the
        // first file whose bytes differ and prints the single call's version.
        QCOMPARE(got.keys(), expected.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(got.value(it.key()) == it.value(), qPrintable(it.key() + ":\n" + got.value(it.key())));
        // Not two equal failures: the package lists only what is left, and the files went.
        const QString opf = QString::fromUtf8(readFile(all + "/content.opf"));
        // The paths are relative to the folder holding content.opf, and the surrounding quotes
        // make the search match a whole attribute value.
        for (const QString &file : doomedFiles) {
            QVERIFY2(!opf.contains(QLatin1Char('"') + file + QLatin1Char('"')), qPrintable(file));
            QCOMPARE(QFileInfo::exists(all + QLatin1Char('/') + file), !deleteFiles);
        }
    }

    // Pages the book does not hold are skipped, the rest deleted; the same page twice is one.
    void pagesNamedTwiceOrNotInTheBookAreDeletedOnce()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Shore"));
        QVERIFY(!writeBook(folder, kComic, QStringLiteral("generated"), false).isEmpty());
        std::unique_ptr<FixedLayoutBook> book(Vellor::BookFactory::instance()->openBook(folder + "/content.opf"));
        QVERIFY(book);
        Page *first = book->page(0);
        Page *third = book->page(2);
        // The first page comes up again after it was already named, so the call must neither
        // delete it twice nor count it twice: 12 pages become 10.
        book->deletePages({first, third, first}, true);
        QCOMPARE(book->pageCount(), kPages - 2);
        QVERIFY(!QFileInfo::exists(folder + "/html/p1.html"));
        QVERIFY(!QFileInfo::exists(folder + "/html/p3.html"));
        // No generateOPF call precedes this, so deletePages must itself leave the book saved.
        QVERIFY(!book->isModified());
        // An empty list is accepted and leaves the ten remaining pages alone.
        book->deletePages({}, true);
        QCOMPARE(book->pageCount(), kPages - 2);
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file rather than in a header.
QTEST_MAIN(TestDeletePages)
#include "tst_deletepages.moc"
