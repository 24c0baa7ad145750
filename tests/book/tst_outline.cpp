// The book's table of contents across builds and page commands: an outline the editor
// generated follows the pages; one the author made is kept, less the entries of pages that
// left the book. The NCX on disk is checked after each save.

#include "book/ComicBook.h"
#include "book/NcxDocument.h"
#include "book/Page.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace PackageFixture;
using Vellor::ComicBook;
using Vellor::Page;

namespace {

enum class Command { Insert, Delete, Move };

constexpr int kPages = 4;

// The outline as text: "label=src" per entry, sub-entries in brackets.
QString outlineOf(const QDomElement &parent)
{
    QStringList parts;
    for (QDomElement point = parent.firstChildElement(QStringLiteral("navPoint")); !point.isNull();
         point = point.nextSiblingElement(QStringLiteral("navPoint"))) {
        QString part = point.firstChildElement(QStringLiteral("navLabel")).firstChildElement(QStringLiteral("text")).text()
            + QLatin1Char('=') + point.firstChildElement(QStringLiteral("content")).attribute(QStringLiteral("src"));
        const QString children = outlineOf(point);
        if (!children.isEmpty())
            part += QLatin1Char('[') + children + QLatin1Char(']');
        parts.append(part);
    }
    return parts.join(QLatin1Char(' '));
}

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
    return QStringLiteral("<none>");
}

QString navPoint(const QString &label, const QString &src, const QString &children = QString())
{
    return QStringLiteral("<navPoint id=\"%1\" playOrder=\"1\"><navLabel><text>%2</text></navLabel>"
                          "<content src=\"%3\"/>%4</navPoint>")
        .arg(QString(label).remove(QLatin1Char(' ')), label, src, children);
}

// A book of kPages pages (html/P1.html ..) whose NCX holds navMap, marked as given.
QString writeBook(const QString &folder, const QString &navMap, const QString &generated)
{
    QList<SpineItem> spine;
    for (int i = 1; i <= kPages; ++i)
        spine.append({QStringLiteral("p%1").arg(i), QStringLiteral("html/P%1.html").arg(i), QString()});
    const QString opf = writePackage(folder,
                                     QStringLiteral("<dc:title>Outline</dc:title><meta name=\"book-type\" content=\"comic\"/>"
                                                    "<meta name=\"original-resolution\" content=\"600x800\"/>"),
                                     spine, QStringLiteral("toc.ncx"));
    const QString meta = generated.isEmpty()
        ? QString() : QStringLiteral("<meta name=\"generated\" content=\"%1\"/>").arg(generated);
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
const QString kHandMadeOutline =
    QStringLiteral("Opening=html/P1.html[The storm=html/P3.html#top] Harbour=html/P4.html");

} // namespace

Q_DECLARE_METATYPE(Command)

class TestOutline : public QObject
{
    Q_OBJECT

private slots:
    void aBuildRebuildsOnlyAGeneratedOrEmptyOutline_data();
    void aBuildRebuildsOnlyAGeneratedOrEmptyOutline();
    void entriesOfPagesNoLongerInTheBookAreRemovedAndNamed();
    void pageCommandsKeepTheEntriesOfThePagesThatRemain_data();
    void pageCommandsKeepTheEntriesOfThePagesThatRemain();
};

void TestOutline::aBuildRebuildsOnlyAGeneratedOrEmptyOutline_data()
{
    QTest::addColumn<QString>("navMap");
    QTest::addColumn<QString>("generated");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("expectedMark");
    const QString rebuilt = QStringLiteral("Opening=html/P1.html Page-2=html/P2.html Page-3=html/P3.html "
                                           "Harbour=html/P4.html");
    QTest::newRow("made in the dialog") << kHandMade << "false" << kHandMadeOutline << "false";
    QTest::newRow("made by another tool") << kHandMade << "" << kHandMadeOutline << "<none>";
    QTest::newRow("generated by the editor") << kHandMade << "true" << rebuilt << "true";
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
    QCOMPARE(savedOutline(ncx), expected);
    QCOMPARE(generatedMark(ncx), expectedMark);

    // Built once more after reopening: the same outline.
    ComicBook reopened(opf);
    reopened.generateNCX(true);
    reopened.generateOPF();
    QCOMPARE(savedOutline(ncx), expected);
}

void TestOutline::entriesOfPagesNoLongerInTheBookAreRemovedAndNamed()
{
    QTemporaryDir dir;
    const QString navMap = navPoint(QStringLiteral("Opening"), QStringLiteral("html/P1.html"))
        + navPoint(QStringLiteral("Lost chapter"), QStringLiteral("html/Gone.html"),
                   navPoint(QStringLiteral("Harbour"), QStringLiteral("html/P4.html")))
        + navPoint(QStringLiteral("Nowhere"), QStringLiteral("#only-a-fragment"));
    const QString opf = writeBook(dir.path(), navMap, QStringLiteral("false"));
    ComicBook book(opf);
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
    QVERIFY2(said.filter(QStringLiteral("Lost chapter, Nowhere")).size() == 1, qPrintable(said.join('\n')));
    // Numbered again in reading order.
    const QDomNodeList points = parse(ncx).elementsByTagName(QStringLiteral("navPoint"));
    QCOMPARE(points.count(), 2);
    QCOMPARE(points.item(1).toElement().attribute(QStringLiteral("playOrder")), QStringLiteral("2"));
}

void TestOutline::pageCommandsKeepTheEntriesOfThePagesThatRemain_data()
{
    QTest::addColumn<bool>("handMade");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("expected");
    QTest::newRow("hand-made, insert") << true << Command::Insert << kHandMadeOutline;
    QTest::newRow("hand-made, delete") << true << Command::Delete
                                       << "Opening=html/P1.html Harbour=html/P4.html";
    QTest::newRow("hand-made, move") << true << Command::Move << kHandMadeOutline;
    // A generated outline follows the pages and keeps their names.
    QTest::newRow("generated, insert") << false << Command::Insert
                                       << "Opening=html/P1.html Two=html/P2.html The storm=html/P3.html "
                                          "Harbour=html/P4.html";
    QTest::newRow("generated, delete") << false << Command::Delete
                                       << "Opening=html/P1.html Two=html/P2.html Harbour=html/P4.html";
    QTest::newRow("generated, move") << false << Command::Move
                                     << "Harbour=html/P4.html Opening=html/P1.html Two=html/P2.html "
                                        "The storm=html/P3.html";
}

void TestOutline::pageCommandsKeepTheEntriesOfThePagesThatRemain()
{
    QFETCH(bool, handMade);
    QFETCH(Command, command);
    QFETCH(QString, expected);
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
        QVERIFY(book.insertPage(0, 1));
        break;
    case Command::Delete:
        // Deleting saves the book.
        book.deletePage(book.page(2), false);
        break;
    case Command::Move:
        book.movePages({book.page(3)}, 0);
        break;
    }
    QCOMPARE(outlineOf(book.ncxDocument()->getNavMap().toElement()), expected);
    QVERIFY(book.save());
    const QString ncx = dir.filePath(QStringLiteral("toc.ncx"));
    QCOMPARE(savedOutline(ncx), expected);
    QCOMPARE(generatedMark(ncx), handMade ? QStringLiteral("false") : QStringLiteral("true"));
}

QTEST_MAIN(TestOutline)
#include "tst_outline.moc"
