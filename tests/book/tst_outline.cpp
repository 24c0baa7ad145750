// The book's table of contents across builds and page commands: an outline the editor
// generated follows the pages; one the author made is kept, less the entries of pages that
// left the book. The NCX on disk is checked after each save.

#include "book/ComicBook.h"
#include "book/NcxDocument.h"
#include "book/Page.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace PackageFixture;
using Vellor::ComicBook;
using Vellor::Page;

namespace {

// A row of pageCommandsKeepTheEntriesOfThePagesThatRemain picks one of these, and the switch there
// turns it into a call on the book. A new value needs a case in that switch, or the row would
// check a book nothing was done to.
enum class Command { Insert, Delete, Move };

// The expected outlines and names in the rows are written out for html/P1.html to html/P4.html, so
// a change here means rewriting them as well.
constexpr int kPages = 4;

// The outline as text: "label=src" per entry, sub-entries in brackets.
QString outlineOf(const QDomElement &parent)
{
    // A null parent has no child elements, so it gives an empty string, the same as a parent
    // without entries.
    QStringList parts;
    // Direct children are walked rather than searched for by tag name at any depth. A nested entry
    // therefore shows up inside its parent's brackets and is not repeated at the top level.
    for (QDomElement point = parent.firstChildElement(QStringLiteral("navPoint")); !point.isNull();
         point = point.nextSiblingElement(QStringLiteral("navPoint"))) {
        QString part = point.firstChildElement(QStringLiteral("navLabel")).firstChildElement(QStringLiteral("text")).text()
            + QLatin1Char('=') + point.firstChildElement(QStringLiteral("content")).attribute(QStringLiteral("src"));
        // The recursion gives each level its own brackets: an "Opening" entry holding "The storm"
        // becomes Opening=html/P1.html[The storm=html/P3.html#top]. A moved or flattened sub-entry
        // thus changes the text even when labels and targets stay the same.
        const QString children = outlineOf(point);
        if (!children.isEmpty())
            part += QLatin1Char('[') + children + QLatin1Char(']');
        parts.append(part);
    }
    return parts.join(QLatin1Char(' '));
}

// Reads the NCX from disk, so it sees what a save wrote and not what an open book holds in memory.
// Without a navMap, item(0) is a null node and the result is empty, just as for an empty navMap.
QString savedOutline(const QString &ncxPath)
{
    return outlineOf(parse(ncxPath).elementsByTagName(QStringLiteral("navMap")).item(0).toElement());
}

QString generatedMark(const QString &ncxPath)
{
    const QDomNodeList metas = parse(ncxPath).elementsByTagName(QStringLiteral("meta"));
    for (int i = 0; i < metas.count(); ++i) {
        if (metas.item(i).toElement().attribute(QStringLiteral("name")) == QLatin1String("generated"))
            return metas.item(i).toElement().attribute(QStringLiteral("content"));
    }
    // A text of its own for a missing mark keeps it apart from a mark whose content is empty, so a
    // row can demand that saving adds no mark to another tool's outline.
    return QStringLiteral("<none>");
}

// The id is the label without its spaces, so "The storm" gets id "Thestorm", and equal labels in
// one map would share an id. Label and src go in unescaped and must already be valid XML. Each
// playOrder is 1, which lets a test see whether entries were numbered again.
QString navPoint(const QString &label, const QString &src, const QString &children = QString())
{
    return QStringLiteral("<navPoint id=\"%1\" playOrder=\"1\"><navLabel><text>%2</text></navLabel>"
                          "<content src=\"%3\"/>%4</navPoint>")
        .arg(QString(label).remove(QLatin1Char(' ')), label, src, children);
}

// A book of kPages pages (html/P1.html ..) whose NCX holds navMap, marked as given; without
// ncx, the package names an NCX that is not there yet.
QString writeBook(const QString &folder, const QString &navMap, const QString &generated, bool ncx = true)
{
    // The ids p1 to p4 matter too: with no NCX on disk they become the page names, as the "no NCX
    // before" row expects.
    QList<SpineItem> spine;
    for (int i = 1; i <= kPages; ++i)
        spine.append({QStringLiteral("p%1").arg(i), QStringLiteral("html/P%1.html").arg(i), QString()});
    const QString opf = writePackage(folder,
                                     QStringLiteral("<dc:title>Outline</dc:title><meta name=\"book-type\" content=\"comic\"/>"
                                                    "<meta name=\"original-resolution\" content=\"600x800\"/>"),
                                     spine, QStringLiteral("toc.ncx"));
    if (!ncx)
        return opf;
    // An empty or null mark leaves the meta out altogether, which is how the rows for another
    // tool's outline are made; "false" and "true" are written as given.
    const QString meta = generated.isEmpty()
        ? QString() : QStringLiteral("<meta name=\"generated\" content=\"%1\"/>").arg(generated);
    // Passing both texts in one arg() call fills the places in a single pass, so a percent sign
    // and digit inside navMap would not be taken for a placeholder.
    writeBytes(QDir(folder).filePath(QStringLiteral("toc.ncx")),
               QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\">"
                              "<head><meta name=\"dtb:uid\" content=\"\"/>%1</head><docTitle><text>Outline</text></docTitle>"
                              "<navMap>%2</navMap></ncx>\n")
                   .arg(meta, navMap)
                   .toUtf8());
    return opf;
}

// Chapters the author made: renamed, nested, and two pages left out.
const QString kHandMade = navPoint(QStringLiteral("Opening"), QStringLiteral("html/P1.html"),
                                   navPoint(QStringLiteral("The storm"), QStringLiteral("html/P3.html#top")))
    + navPoint(QStringLiteral("Harbour"), QStringLiteral("html/P4.html"));
// What outlineOf gives for kHandMade, so the two must change together. html/P2.html has no entry,
// and html/P3.html is reached by a nested entry with a fragment; several rows depend on both
// facts.
const QString kHandMadeOutline =
    QStringLiteral("Opening=html/P1.html[The storm=html/P3.html#top] Harbour=html/P4.html");
// What the editor generated for the same pages.
const QString kGenerated = navPoint(QStringLiteral("Opening"), QStringLiteral("html/P1.html"))
    + navPoint(QStringLiteral("Two"), QStringLiteral("html/P2.html"))
    + navPoint(QStringLiteral("The storm"), QStringLiteral("html/P3.html"))
    + navPoint(QStringLiteral("Harbour"), QStringLiteral("html/P4.html"));

// The head's metas of an NCX file, "name=content" each, in document order.
QStringList headMetas(const QString &ncxPath)
{
    // Document order is kept, so comparing two of these lists also catches a meta that moved, not
    // just one added, dropped or changed.
    QStringList metas;
    const QDomElement head = parse(ncxPath).elementsByTagName(QStringLiteral("head")).item(0).toElement();
    for (QDomElement meta = head.firstChildElement(QStringLiteral("meta")); !meta.isNull();
         meta = meta.nextSiblingElement(QStringLiteral("meta")))
        metas.append(meta.attribute(QStringLiteral("name")) + QLatin1Char('=') + meta.attribute(QStringLiteral("content")));
    return metas;
}

// Every file under folder by relative path; the book's log is the editor's own, no part of it.
QMap<QString, QByteArray> filesOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Without the Hidden flag the iterator would skip hidden files, and a change to one would go
    // unnoticed in the comparison.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String(".log")))
            files.insert(QDir(folder).relativeFilePath(path), bytesOf(path));
    }
    return files;
}

// Names come in page order, so one comparison checks both the naming and the place of each page
// after a move.
QStringList pageNames(const Vellor::FixedLayoutBook &book)
{
    QStringList names;
    for (int i = 0; i < book.pageCount(); ++i)
        names.append(book.page(i)->getPageName());
    return names;
}

// Takes the first argument of each recorded signal, in the order they were emitted. The spy must
// carry a signal with at least one argument.
QStringList said(const QSignalSpy &console)
{
    QStringList lines;
    for (const QList<QVariant> &args : console)
        lines.append(args.at(0).toString());
    return lines;
}

QString writeImage(const QString &path, const QSize &size, const QColor &colour)
{
    // QImage::save does not create folders, so the path is made first. A failed save gives back a
    // null string instead of a path to a file that does not exist.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path) ? path : QString();
}

} // namespace

// Lets a Command travel through a test data column as a QVariant. The macro has to stand at global
// scope, outside the unnamed namespace that holds the enum.
Q_DECLARE_METATYPE(Command)

class TestOutline : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each slot ending in _data with the slot of the same name without it and runs
    // that test once per row. Renaming one of a pair without the other leaves the test without its
    // rows.
    void aBuildRebuildsOnlyAGeneratedOrEmptyOutline_data();
    void aBuildRebuildsOnlyAGeneratedOrEmptyOutline();
    void entriesOfPagesNoLongerInTheBookAreRemovedAndNamed();
    void pageCommandsKeepTheEntriesOfThePagesThatRemain_data();
    void pageCommandsKeepTheEntriesOfThePagesThatRemain();
    void aNameTheAuthorGaveSurvivesSaveAndReopen_data();
    void aNameTheAuthorGaveSurvivesSaveAndReopen();
    void newPagesOfANewBookKeepTheirNames();
    void onlyNamesTheAuthorGaveAreKeptBesideAnOutlineOfSomePages_data();
    void onlyNamesTheAuthorGaveAreKeptBesideAnOutlineOfSomePages();
    void aBuildNamesThePagesAHandMadeOutlineLeavesOut_data();
    void aBuildNamesThePagesAHandMadeOutlineLeavesOut();
};

void TestOutline::aBuildRebuildsOnlyAGeneratedOrEmptyOutline_data()
{
    QTest::addColumn<QString>("navMap");
    QTest::addColumn<QString>("generated");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("expectedMark");
    // A rebuild flattens the outline to one entry per page. "Opening" and "Harbour" survive as
    // page names, but the nested entry to html/P3.html#top does not name its page, so the third
    // label is Page-3 and not "The storm".
    const QString rebuilt = QStringLiteral("Opening=html/P1.html Page-2=html/P2.html Page-3=html/P3.html "
                                           "Harbour=html/P4.html");
    QTest::newRow("made in the dialog") << kHandMade << "false" << kHandMadeOutline << "false";
    QTest::newRow("made by another tool") << kHandMade << "" << kHandMadeOutline << "<none>";
    // The same entries as in the two rows above, with a different mark: it is the mark and not the
    // shape of the outline that lets a build replace it.
    QTest::newRow("generated by the editor") << kHandMade << "true" << rebuilt << "true";
    // An empty outline is rebuilt in spite of its "false" mark, and the mark then turns to "true",
    // so later builds treat it as generated.
    QTest::newRow("emptied in the dialog") << QString() << "false"
                                           << "Page-1=html/P1.html Page-2=html/P2.html Page-3=html/P3.html "
                                              "Page-4=html/P4.html"
                                           << "true";
}

void TestOutline::aBuildRebuildsOnlyAGeneratedOrEmptyOutline()
{
    QFETCH(QString, navMap);
    QFETCH(QString, generated);
    QFETCH(QString, expected);
    QFETCH(QString, expectedMark);
    QTemporaryDir dir;
    const QString opf = writeBook(dir.path(), navMap, generated);
    const QString ncx = dir.filePath(QStringLiteral("toc.ncx"));
    {
        ComicBook book(opf);
        QCOMPARE(book.pageCount(), kPages);
        // What a build does before it runs the converter.
        book.generateNCX(true);
        book.generateOPF();
    }
    // Both checks read the disk after the inner block has destroyed the book, so nothing held in
    // memory can stand in for what was saved.
    QCOMPARE(savedOutline(ncx), expected);
    QCOMPARE(generatedMark(ncx), expectedMark);

    // Built once more after reopening: the same outline.
    ComicBook reopened(opf);
    // For the emptied outline this second build takes another route: the first one left the mark
    // at "true", so the outline is now rebuilt as a generated one and must still give the same
    // text.
    reopened.generateNCX(true);
    reopened.generateOPF();
    QCOMPARE(savedOutline(ncx), expected);
}

void TestOutline::entriesOfPagesNoLongerInTheBookAreRemovedAndNamed()
{
    QTemporaryDir dir;
    // Three cases in one map: a page that exists, a page that does not but whose sub-entry leads
    // to one that does, and a target with a fragment and no file name.
    const QString navMap = navPoint(QStringLiteral("Opening"), QStringLiteral("html/P1.html"))
        + navPoint(QStringLiteral("Lost chapter"), QStringLiteral("html/Gone.html"),
                   navPoint(QStringLiteral("Harbour"), QStringLiteral("html/P4.html")))
        + navPoint(QStringLiteral("Nowhere"), QStringLiteral("#only-a-fragment"));
    const QString opf = writeBook(dir.path(), navMap, QStringLiteral("false"));
    ComicBook book(opf);
    // The spy is attached after the book is opened and before the build, so it records the
    // messages of the build and the save, not those of opening.
    QSignalSpy console(&book, &Vellor::FixedLayoutBook::emitConsoleMessage);
    book.generateNCX(true);
    book.generateOPF();
    // The sub-entry of a removed entry takes its place.
    const QString ncx = dir.filePath(QStringLiteral("toc.ncx"));
    QCOMPARE(savedOutline(ncx), QStringLiteral("Opening=html/P1.html Harbour=html/P4.html"));
    QCOMPARE(generatedMark(ncx), QStringLiteral("false"));
    QStringList said;
    for (const QList<QVariant> &args : console)
        said.append(args.at(0).toString());
    // Both removed labels must stand in one message, in outline order. A message for each entry,
    // or the same message sent twice, fails the test.
    QVERIFY2(said.filter(QStringLiteral("Lost chapter, Nowhere")).size() == 1, qPrintable(said.join('\n')));
    // Numbered again in reading order.
    const QDomNodeList points = parse(ncx).elementsByTagName(QStringLiteral("navPoint"));
    QCOMPARE(points.count(), 2);
    // The fixture gives every entry playOrder 1, so a 2 on the second entry can only come from
    // renumbering.
    QCOMPARE(points.item(1).toElement().attribute(QStringLiteral("playOrder")), QStringLiteral("2"));
}

void TestOutline::pageCommandsKeepTheEntriesOfThePagesThatRemain_data()
{
    QTest::addColumn<bool>("handMade");
    QTest::addColumn<Command>("command");
    // "expected" is the outline in memory straight after the command, "saved" the one on disk
    // after save(). They differ in one row, the insert into a generated outline.
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("saved");
    QTest::newRow("hand-made, insert") << true << Command::Insert << kHandMadeOutline << kHandMadeOutline;
    // The deleted page is html/P3.html, so its nested entry goes and "Opening" loses its brackets
    // altogether.
    QTest::newRow("hand-made, delete") << true << Command::Delete
                                       << "Opening=html/P1.html Harbour=html/P4.html"
                                       << "Opening=html/P1.html Harbour=html/P4.html";
    QTest::newRow("hand-made, move") << true << Command::Move << kHandMadeOutline << kHandMadeOutline;
    // A generated outline follows the pages and keeps their names; a new page joins it at the save.
    QTest::newRow("generated, insert") << false << Command::Insert
                                       << "Opening=html/P1.html Two=html/P2.html The storm=html/P3.html "
                                          "Harbour=html/P4.html"
                                       << "Opening=html/P1.html Page-5=html/Page-4.html Two=html/P2.html "
                                          "The storm=html/P3.html Harbour=html/P4.html";
    QTest::newRow("generated, delete") << false << Command::Delete
                                       << "Opening=html/P1.html Two=html/P2.html Harbour=html/P4.html"
                                       << "Opening=html/P1.html Two=html/P2.html Harbour=html/P4.html";
    QTest::newRow("generated, move") << false << Command::Move
                                     << "Harbour=html/P4.html Opening=html/P1.html Two=html/P2.html "
                                        "The storm=html/P3.html"
                                     << "Harbour=html/P4.html Opening=html/P1.html Two=html/P2.html "
                                        "The storm=html/P3.html";
}

void TestOutline::pageCommandsKeepTheEntriesOfThePagesThatRemain()
{
    QFETCH(bool, handMade);
    QFETCH(Command, command);
    QFETCH(QString, expected);
    QFETCH(QString, saved);
    QTemporaryDir dir;
    const QString generatedMap = navPoint(QStringLiteral("Opening"), QStringLiteral("html/P1.html"))
        + navPoint(QStringLiteral("Two"), QStringLiteral("html/P2.html"))
        + navPoint(QStringLiteral("The storm"), QStringLiteral("html/P3.html"))
        + navPoint(QStringLiteral("Harbour"), QStringLiteral("html/P4.html"));
    const QString opf = writeBook(dir.path(), handMade ? kHandMade : generatedMap,
                                  handMade ? QStringLiteral("false") : QStringLiteral("true"));
    ComicBook book(opf);
    switch (command) {
    case Command::Insert:
        // The new page lands at index 1, between "Opening" and "Two". In a generated outline the
        // save lists it there as Page-5=html/Page-4.html; a hand-made outline does not take it in.
        QVERIFY(book.insertPage(0, 1));
        break;
    // Page indexes start at 0, so page(2) is html/P3.html, the one "The storm" leads to.
    case Command::Delete:
        // Deleting saves the book.
        book.deletePage(book.page(2), false);
        break;
    case Command::Move:
        // Moves the last page, html/P4.html, to the front. A generated outline then starts with
        // "Harbour", while a hand-made one keeps the author's order.
        book.movePages({book.page(3)}, 0);
        break;
    }
    // This must come before save(), because saving adds an inserted page to a generated outline
    // and would hide the state the command itself left.
    QCOMPARE(outlineOf(book.ncxDocument()->getNavMap().toElement()), expected);
    QVERIFY(book.save());
    const QString ncx = dir.filePath(QStringLiteral("toc.ncx"));
    QCOMPARE(savedOutline(ncx), saved);
    QCOMPARE(generatedMark(ncx), handMade ? QStringLiteral("false") : QStringLiteral("true"));
}

void TestOutline::aNameTheAuthorGaveSurvivesSaveAndReopen_data()
{
    QTest::addColumn<QString>("navMap");
    QTest::addColumn<QString>("generated");
    QTest::addColumn<bool>("ncx");
    // "page" is the index of the page to rename, counted from 0. "names" are the page names
    // expected after reopening, which may differ from the labels in "outline".
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("outline");
    QTest::addColumn<QString>("mark");

    QTest::newRow("generated outline")
        << kGenerated << "true" << true << 1 << "Night crossing"
        << QStringList{"Opening", "Night crossing", "The storm", "Harbour"}
        << "Opening=html/P1.html Night crossing=html/P2.html The storm=html/P3.html Harbour=html/P4.html" << "true";
    // Opening makes the NCX from the spine, labelled with the item ids.
    QTest::newRow("no NCX before")
        << QString() << QString() << false << 2 << "Night crossing"
        << QStringList{"p1", "p2", "Night crossing", "p4"}
        << "p1=html/P1.html p2=html/P2.html Night crossing=html/P3.html p4=html/P4.html" << "true";
    // A hand-made outline keeps its entries as the author made them.
    QTest::newRow("hand-made, the page is listed")
        << kHandMade << "false" << true << 0 << "Departure"
        << QStringList{"Departure", "Page-2", "Page-3", "Harbour"} << kHandMadeOutline << "false";
    // The quotes and the slash must come back unchanged, although the name is kept outside the
    // outline, in text that is itself stored in an XML attribute.
    QTest::newRow("hand-made, the page is left out")
        << kHandMade << "false" << true << 1 << "Harbour/lights \"at\" night"
        << QStringList{"Opening", "Harbour/lights \"at\" night", "Page-3", "Harbour"} << kHandMadeOutline << "false";
    // Emptied in the dialog: left empty until a Build, the names kept beside it.
    QTest::newRow("hand-made, emptied")
        << QString() << "false" << true << 1 << "Night crossing"
        << QStringList{"Page-1", "Night crossing", "Page-3", "Page-4"} << QString() << "false";
    // Keeping a name for the author does not claim the outline: the mark is still missing after
    // the save.
    QTest::newRow("another tool's outline")
        << kHandMade << QString() << true << 1 << "Night crossing"
        << QStringList{"Opening", "Night crossing", "Page-3", "Harbour"} << kHandMadeOutline << "<none>";
}

void TestOutline::aNameTheAuthorGaveSurvivesSaveAndReopen()
{
    QFETCH(QString, navMap);
    QFETCH(QString, generated);
    QFETCH(bool, ncx);
    QFETCH(int, page);
    QFETCH(QString, name);
    QFETCH(QStringList, names);
    QFETCH(QString, outline);
    QFETCH(QString, mark);
    QTemporaryDir dir;
    const QString opf = writeBook(dir.path(), navMap, generated, ncx);
    const QString ncxPath = dir.filePath(QStringLiteral("toc.ncx"));
    {
        ComicBook book(opf);
        book.page(page)->setPageName(name);
        // A plain Save, which does not rebuild the table of contents.
        book.generateOPF();
        // The rename changed the book, and generateOPF alone has to clear that state; generateNCX
        // is not called in this test.
        QVERIFY(!book.isModified());
    }
    QCOMPARE(savedOutline(ncxPath), outline);
    QCOMPARE(generatedMark(ncxPath), mark);
    // Taken before the book is opened again, as the reference for the second save. A kept name
    // written twice or an entry reordered would change these bytes.
    const QByteArray saved = readFile(ncxPath);
    {
        ComicBook reopened(opf);
        QCOMPARE(pageNames(reopened), names);
        // Saved again unchanged: the same file, the same names.
        reopened.generateOPF();
    }
    QCOMPARE(readFile(ncxPath), saved);
    // A third opening shows that the names also survive the save of a reopened book, not just the
    // save that followed the rename.
    ComicBook again(opf);
    QCOMPARE(pageNames(again), names);
}

void TestOutline::newPagesOfANewBookKeepTheirNames()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Harbour"));
    QString opf;
    {
        ComicBook book(QStringLiteral("Harbour"), folder);
        opf = book.opfPath();
        for (int i = 0; i < 3; ++i) {
            // The index equals the number of pages so far, so each page is added at the end. The
            // check on the next line ends the test before a null page is used.
            Page *page = book.insertPage(0, i);
            QVERIFY(page);
            // The scans lie outside the book's folder. Hues 0, 100 and 200 make three different
            // pictures.
            page->scaleImage(writeImage(dir.filePath(QStringLiteral("scans/%1.png").arg(i)), QSize(300, 400),
                                        QColor::fromHsv(i * 100, 200, 200)),
                             QString(), QRect());
        }
        // Scaling may still be running when scaleImage returns. The macro keeps the event loop
        // going and checks again for up to 30 seconds per page, so the book is not saved with a
        // page half done.
        for (int i = 0; i < book.pageCount(); ++i)
            QTRY_VERIFY_WITH_TIMEOUT(!book.page(i)->isScaling(), 30000);
        QTRY_VERIFY(book.isSaveEnabled());
        // Pages made in a new book are numbered from 0, while unnamed pages of the opened fixtures
        // start at Page-1.
        QCOMPARE(pageNames(book), (QStringList{"Page-0", "Page-1", "Page-2"}));
        book.page(2)->setPageName(QStringLiteral("Landfall"));
        // Saved, never built.
        book.generateOPF();
        QVERIFY(!book.isModified());
    }
    // The rename changes the label and leaves the file name alone, hence
    // Landfall=html/Page-2.html. The outline is complete although generateNCX was not called.
    QCOMPARE(savedOutline(QDir(folder).filePath(QStringLiteral("toc.ncx"))),
             QStringLiteral("Page-0=html/Page-0.html Page-1=html/Page-1.html Landfall=html/Page-2.html"));
    ComicBook reopened(opf);
    QCOMPARE(pageNames(reopened), (QStringList{"Page-0", "Page-1", "Landfall"}));
}

void TestOutline::onlyNamesTheAuthorGaveAreKeptBesideAnOutlineOfSomePages_data()
{
    QTest::addColumn<QString>("generated");
    // A renamed index of -1 means no page is renamed. "kept" is the number of name metas the saved
    // head must hold.
    QTest::addColumn<int>("renamed");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("kept");
    // html/P1.html and html/P4.html take their names from the outline; the other three are named
    // after their place, counted from 1.
    const QStringList untouched{"Opening", "Page-2", "Page-3", "Harbour", "Page-5"};
    QTest::newRow("another tool's, no edit") << QString() << -1 << false << untouched << 0;
    QTest::newRow("hand-made, no edit") << "false" << -1 << false << untouched << 0;
    // A made-up name follows the page's place.
    QTest::newRow("the last page moved to the second place")
        << QString() << -1 << true << QStringList{"Opening", "Page-2", "Page-3", "Page-4", "Harbour"} << 0;
    QTest::newRow("a page renamed")
        << QString() << 2 << false << QStringList{"Opening", "Page-2", "Night crossing", "Harbour", "Page-5"} << 1;
    // html/P5.html gets a name and goes to the second place, which pushes html/P2.html to Page-3
    // and html/P3.html to Page-4. The given name travels with its page, the made-up ones do not.
    QTest::newRow("the last page renamed and moved")
        << "false" << 4 << true << QStringList{"Opening", "Night crossing", "Page-3", "Page-4", "Harbour"} << 1;
}

void TestOutline::onlyNamesTheAuthorGaveAreKeptBesideAnOutlineOfSomePages()
{
    QFETCH(QString, generated);
    QFETCH(int, renamed);
    QFETCH(bool, moved);
    QFETCH(QStringList, names);
    QFETCH(int, kept);
    QTemporaryDir dir;
    // Five pages, the outline lists two of them.
    QList<SpineItem> spine;
    // writeBook is fixed at kPages pages, so this five-page book is put together here.
    for (int i = 1; i <= 5; ++i)
        spine.append({QStringLiteral("p%1").arg(i), QStringLiteral("html/P%1.html").arg(i), QString()});
    const QString opf = writePackage(dir.path(),
                                     QStringLiteral("<dc:title>Outline</dc:title><meta name=\"book-type\" content=\"comic\"/>"
                                                    "<meta name=\"original-resolution\" content=\"600x800\"/>"),
                                     spine, QStringLiteral("toc.ncx"));
    const QString ncx = dir.filePath(QStringLiteral("toc.ncx"));
    // The test is for null, not empty: rows without a mark must pass QString(), since an empty but
    // non-null string would write a mark with empty content.
    const QString mark = generated.isNull()
        ? QString() : QStringLiteral("<meta name=\"generated\" content=\"%1\"/>").arg(generated);
    writeBytes(ncx, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                   "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\">"
                                   "<head><meta name=\"dtb:uid\" content=\"\"/>%1</head>"
                                   "<docTitle><text>Outline</text></docTitle><navMap>%2</navMap></ncx>\n")
                        .arg(mark, navPoint(QStringLiteral("Opening"), QStringLiteral("html/P1.html"))
                                       + navPoint(QStringLiteral("Harbour"), QStringLiteral("html/P4.html")))
                        .toUtf8());
    // The reference for rows where the author named nothing: saving must then leave the head
    // exactly as another program or the author had it.
    const QStringList metasBefore = headMetas(ncx);
    {
        ComicBook book(opf);
        QCOMPARE(pageNames(book), (QStringList{"Opening", "Page-2", "Page-3", "Harbour", "Page-5"}));
        // Renaming comes before moving because the index refers to the opening order. In the last
        // row both steps mean index 4, the same page.
        if (renamed >= 0)
            book.page(renamed)->setPageName(QStringLiteral("Night crossing"));
        if (moved)
            book.movePages({book.page(4)}, 1);
        // A plain Save, which does not rebuild the table of contents.
        book.generateOPF();
        QVERIFY(!book.isModified());
    }
    const QStringList metas = headMetas(ncx);
    // headMetas joins name and content with an equals sign, so the one in the filter marks the end
    // of the meta's name and a longer name does not match.
    QCOMPARE(metas.filter(QStringLiteral("orvn-lx-page-name=")).size(), kept);
    // With nothing to keep, the whole head must be unchanged; otherwise the kept name is expected
    // in the last meta, after those that were there before.
    if (kept == 0)
        QCOMPARE(metas, metasBefore);
    else
        QVERIFY2(metas.last().contains(QStringLiteral("\"name\":\"Night crossing\"")), qPrintable(metas.last()));
    // Moving html/P5.html leaves both entries alone, since it has none and the outline is not a
    // generated one.
    QCOMPARE(savedOutline(ncx), QStringLiteral("Opening=html/P1.html Harbour=html/P4.html"));
    // Reopened and saved without an edit, twice: the names stay, and the second save (the
    // package's source stamp settles after the first) writes every file as it was.
    QMap<QString, QByteArray> saved;
    for (int round = 0; round < 2; ++round) {
        {
            ComicBook reopened(opf);
            QCOMPARE(pageNames(reopened), names);
            reopened.generateOPF();
        }
        QCOMPARE(headMetas(ncx), metas);
        const QMap<QString, QByteArray> files = filesOf(dir.path());
        // The first round sets the reference, and the second is compared with it. Names and metas
        // are checked in both.
        if (round == 0) {
            saved = files;
            continue;
        }
        // The file lists are compared first, so a file that appeared or vanished fails here; the
        // loop then names the first file whose bytes differ.
        QCOMPARE(files.keys(), saved.keys());
        for (auto it = saved.cbegin(); it != saved.cend(); ++it)
            QVERIFY2(files.value(it.key()) == it.value(), qPrintable(it.key()));
    }
    ComicBook last(opf);
    QCOMPARE(pageNames(last), names);
}

void TestOutline::aBuildNamesThePagesAHandMadeOutlineLeavesOut_data()
{
    QTest::addColumn<QString>("navMap");
    QTest::addColumn<QString>("generated");
    QTest::addColumn<QString>("missing");
    // The whole message is compared, so a change to its wording in the book has to be repeated
    // here.
    const QString line = QStringLiteral("The table of contents was edited by hand and does not list these pages: %1");
    // An entry that leads to a place inside a page lists that page.
    QTest::newRow("hand-made") << kHandMade << "false" << line.arg(QStringLiteral("Page-2"));
    QTest::newRow("another tool's") << kHandMade << QString() << line.arg(QStringLiteral("Page-2"));
    QTest::newRow("hand-made, two pages left out")
        << navPoint(QStringLiteral("Opening"), QStringLiteral("html/P1.html"))
            + navPoint(QStringLiteral("Harbour"), QStringLiteral("html/P4.html"))
        << "false" << line.arg(QStringLiteral("Page-2, Page-3"));
    // Marked as made by hand but with an entry for each page, so there is nothing to report. An
    // empty "missing" stands for no message.
    QTest::newRow("hand-made, every page listed") << kGenerated << "false" << QString();
    // The outline leaves out html/P2.html at first, but its mark lets the build replace it with
    // one that lists all pages.
    QTest::newRow("generated") << kHandMade << "true" << QString();
}

void TestOutline::aBuildNamesThePagesAHandMadeOutlineLeavesOut()
{
    QFETCH(QString, navMap);
    QFETCH(QString, generated);
    QFETCH(QString, missing);
    QTemporaryDir dir;
    ComicBook book(writeBook(dir.path(), navMap, generated));
    QSignalSpy console(&book, &Vellor::FixedLayoutBook::emitConsoleMessage);
    book.generateNCX(true);
    book.generateOPF();
    const QStringList lines = said(console).filter(QStringLiteral("does not list"));
    // An exact comparison of the filtered lines, so the message must come once: a repeat from the
    // save that follows the build would fail.
    QCOMPARE(lines, missing.isEmpty() ? QStringList() : QStringList{missing});
    // A plain save says nothing of it.
    console.clear();
    // The save above cleared the modified state, so the book is marked as changed again before the
    // plain save.
    book.setModified();
    book.generateOPF();
    QVERIFY(said(console).filter(QStringLiteral("does not list")).isEmpty());
}

// The include below it must stay: the class with Q_OBJECT is declared in a .cpp file, so its
// generated code has to be compiled in here.
QTEST_MAIN(TestOutline)
#include "tst_outline.moc"
