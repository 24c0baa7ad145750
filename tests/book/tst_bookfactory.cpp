// Opening packages through the book factory: which kind of book, or which refusal.

#include "book/BookFactory.h"
#include "book/ComicBook.h"
#include "book/MangaBook.h"
#include "book/Page.h"
#include "tests/support/BookOpening.h"
#include "tests/support/PackageFixture.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Vellor::BookFactory;
using Vellor::FixedLayoutBook;

namespace {

// The rows below cut or swap these pieces by their exact text, so a change of quoting or spacing
// here must still match what QString::replace looks for, or a row would quietly test the unchanged
// base.
const QString kTitle = QStringLiteral("<dc:title>Harbour</dc:title>");
const QString kFixed = QStringLiteral("<meta name=\"fixed-layout\" content=\"true\"/>");
const QString kComic = QStringLiteral("<meta name=\"book-type\" content=\"comic\"/>");
const QString kOrientation = QStringLiteral("<meta name=\"orientation-lock\" content=\"portrait\"/>");
const QString kResolution = QStringLiteral("<meta name=\"original-resolution\" content=\"758x1024\"/>");

// Both places are filled in one pass by the two-argument arg(), so a percent sign within a name or
// content is not taken for another place.
QString meta(const QString &name, const QString &content)
{
    return QStringLiteral("<meta name=\"%1\" content=\"%2\"/>").arg(name, content);
}

} // namespace

// The factory is one shared object, so each test puts fresh spies on it and sees only the signals
// of its own open.
class TestBookFactory : public QObject
{
    Q_OBJECT

private slots:
    void opensTheRightKind_data();
    void opensTheRightKind();
    void missingPackageWritesNothing();
    void brokenPackageReportsTheParseError();
    void singleton();
};

// Each row joins metadata, and the two empty-kind cases differ: an invalid type also raises
// invalidBookType, while a missing title or a book that is not fixed-layout gives only the console
// line.
void TestBookFactory::opensTheRightKind_data()
{
    QTest::addColumn<QString>("metadata");
    QTest::addColumn<QString>("kind");          // "comic", "manga" or empty for no book
    QTest::addColumn<bool>("invalidType");
    QTest::addColumn<QStringList>("console");

    // Complete except for a magnification flag, so base alone opens as manga and without a console
    // line.
    const QString base = kTitle + kFixed + kComic + kOrientation + kResolution;
    const QString regionMag = QStringLiteral("region-mag");
    const QString regionMagnification = QStringLiteral("RegionMagnification");

    QTest::newRow("region-mag true") << base + meta(regionMag, "true") << "comic" << false << QStringList();
    QTest::newRow("RegionMagnification true") << base + meta(regionMagnification, "true") << "comic" << false << QStringList();
    QTest::newRow("both true") << base + meta(regionMag, "true") + meta(regionMagnification, "true") << "comic" << false
                               << QStringList();
    QTest::newRow("neither") << base << "manga" << false << QStringList();
    QTest::newRow("region-mag false") << base + meta(regionMag, "false") << "manga" << false << QStringList();
    // The value is compared by exact case: TRUE does not count as true.
    QTest::newRow("region-mag TRUE") << base + meta(regionMag, "TRUE") << "manga" << false << QStringList();
    QTest::newRow("region-mag empty, RegionMagnification other")
        << base + meta(regionMag, "") + meta(regionMagnification, "yes") << "manga" << false << QStringList();
    // When both names are present, region-mag being true is not enough: the other name's value of
    // no turns the book into manga.
    QTest::newRow("region-mag true, RegionMagnification other")
        << base + meta(regionMag, "true") + meta(regionMagnification, "no") << "manga" << false << QStringList();
    // replace() edits in place, so each row changes a copy and leaves base whole for the next.
    QTest::newRow("children's book")
        << QString(base).replace("\"comic\"", "\"children\"") + meta(regionMag, "true") << QString() << true << QStringList();
    QTest::newRow("unknown type")
        << QString(base).replace("\"comic\"", "\"novel\"") + meta(regionMag, "true") << QString() << true << QStringList();
    // Orientation and resolution are missing too, yet only the type is reported: the type is
    // judged before those two are looked at.
    QTest::newRow("no type, warnings skipped")
        << kTitle + kFixed + meta(regionMag, "true") << QString() << true << QStringList{"Error: book-type not found!\n"};
    QTest::newRow("no title") << QString(base).remove(kTitle) << QString() << false
                              << QStringList{"Error: dc:title not found!\n"};
    QTest::newRow("fixed-layout True")
        << QString(base).replace(kFixed, meta("fixed-layout", "True")) << QString() << false
        << QStringList{"Error: Not a Fixed Layout Book\n"};
    // The two literals join into one string, so both warnings are expected as a single console
    // message.
    QTest::newRow("orientation and resolution missing")
        << kTitle + kFixed + kComic + meta(regionMag, "true") << "comic" << false
        << QStringList{"Warning: orientation-lock not found!\norientation-lock is set to portrait\n"
                       "Warning: original-resolution not found!\noriginal-resolution is set to 600x1024\n"};
    QTest::newRow("fixed-layout missing")
        << QString(base).remove(kFixed) << "manga" << false
        << QStringList{"Warning: fixed-layout not found!\nfixed-layout is set to true\n"};
}

void TestBookFactory::opensTheRightKind()
{
    QFETCH(QString, metadata);
    QFETCH(QString, kind);
    QFETCH(bool, invalidType);
    QFETCH(QStringList, console);

    QTemporaryDir dir;
    const QString opf = PackageFixture::writePackage(dir.filePath("book"), metadata,
                                                     {{"p1", "html/p1.html", QString()}, {"p2", "html/p2.html", "page-spread-left"}});
    BookFactory *factory = BookFactory::instance();
    // Both spies must exist before openBook, since the signals come during that call.
    QSignalSpy consoleSpy(factory, &BookFactory::emitConsoleMessage);
    QSignalSpy typeSpy(factory, &BookFactory::invalidBookType);

    // The factory gives the book no parent, as checked below, so the test has to delete it.
    std::unique_ptr<FixedLayoutBook> book(factory->openBook(opf));
    QCOMPARE(BookOpening::texts(consoleSpy), console);
    QCOMPARE(typeSpy.count(), invalidType ? 1 : 0);
    if (invalidType)
        QCOMPARE(typeSpy.at(0).at(0).toString(), opf);

    if (kind.isEmpty()) {
        QVERIFY(!book);
        return;
    }
    QVERIFY(book);
    QVERIFY(!book->parent());
    QCOMPARE(book->opfPath(), opf);
    QCOMPARE(book->pageCount(), 2);
    // The second page carries page-spread-left in the spine, which is read as flag value 4.
    QCOMPARE(book->page(1)->pageFlags(), 4);
    if (kind == QLatin1String("comic")) {
        QVERIFY(qobject_cast<Vellor::ComicBook *>(book.get()));
        QCOMPARE(book->bookType(), 0);
    } else {
        QVERIFY(qobject_cast<Vellor::MangaBook *>(book.get()));
        QCOMPARE(book->bookType(), 2);
    }
}

void TestBookFactory::missingPackageWritesNothing()
{
    QTemporaryDir dir;
    const QString opf = dir.filePath("nowhere/content.opf");
    QSignalSpy consoleSpy(BookFactory::instance(), &BookFactory::emitConsoleMessage);
    std::unique_ptr<FixedLayoutBook> book(BookFactory::instance()->openBook(opf));
    QVERIFY(!book);
    // A file that is not there shows up as a missing title, not as a parse error.
    QCOMPARE(BookOpening::texts(consoleSpy), QStringList{"Error: dc:title not found!\n"});
    QVERIFY(!QFileInfo::exists(dir.filePath("nowhere")));
}

void TestBookFactory::brokenPackageReportsTheParseError()
{
    QTemporaryDir dir;
    const QString opf = dir.filePath("content.opf");
    // The title element is never closed, so the parse stops at the metadata end tag.
    PackageFixture::writeFile(opf, "<package><metadata><dc:title>Broken</metadata></package>");
    QSignalSpy consoleSpy(BookFactory::instance(), &BookFactory::emitConsoleMessage);
    QSignalSpy typeSpy(BookFactory::instance(), &BookFactory::invalidBookType);
    std::unique_ptr<FixedLayoutBook> book(BookFactory::instance()->openBook(opf));
    QVERIFY(!book);
    // Exactly one message: the parse error is not followed by complaints about the title or type
    // that could not be read.
    QCOMPARE(consoleSpy.count(), 1);
    QVERIFY(consoleSpy.at(0).at(0).toString().startsWith("OPF parse error"));
    QCOMPARE(typeSpy.count(), 0);
    // Nothing was made in the folder of the refused package.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"content.opf"});
}

void TestBookFactory::singleton()
{
    BookFactory *first = BookFactory::instance();
    QVERIFY(first);
    QCOMPARE(BookFactory::instance(), first);
    // A parent would delete the shared factory along with itself.
    QVERIFY(!first->parent());
}

QTEST_MAIN(TestBookFactory)
#include "tst_bookfactory.moc"
