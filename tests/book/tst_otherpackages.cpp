// Books as other tools lay them out: an unpacked EPUB whose package document sits in a
// subfolder, hrefs percent-encoded as IRIs, spine properties the editor does not manage, and
// spine items the editor cannot open. Each is opened, saved and opened again from disk.

#include "book/FixedLayoutBook.h"
#include "book/NcxDocument.h"
#include "book/OPFDocument.h"
#include "book/Page.h"
#include "book/QDomUtils.h"
#include "book/QFileUtils.h"
#include "tests/support/BookOpening.h"
#include "tests/support/CaptureAppender.h"
#include "tests/support/EpubFixture.h"
#include "tests/support/TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QImage>
#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Vellor;
using Vellor::Log::CaptureAppender;
using Vellor::Log::Logger;

namespace {

// One manifest item together with its itemref. href and file are separate so that a test can
// encode the one and name the real file with the other: href p%25.xhtml goes with file p%.xhtml.
struct Item
{
    // Also the idref of the itemref, and the title and alt text of the page written for the item.
    QString id;
    QString href;       // as written in the manifest
    QString file;       // relative to the package document's folder; empty: no file
    QString properties; // of the itemref
};

// Shared by all packages that writeUnpackedEpub makes. It goes into the XML as it is, so it has to
// stay well-formed.
const QString kMetadata = QStringLiteral(
    "<dc:title>Other Tool</dc:title><dc:language>es</dc:language>"
    "<meta property=\"rendition:layout\">pre-paginated</meta>"
    "<meta name=\"book-type\" content=\"comic\"/><meta name=\"region-mag\" content=\"true\"/>"
    "<meta name=\"original-resolution\" content=\"600x800\"/>");

// The title also becomes the alt text. writeUnpackedEpub does not write the image named here;
// isPageOnDisk only counts the img element. The result is encoded as UTF-8 to agree with the XML
// declaration.
QByteArray pageBytes(const QString &title)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>%1</title></head>"
                          "<body><div><img src=\"../Images/p.jpg\" alt=\"%1\"/></div></body></html>\n")
        .arg(title)
        .toUtf8();
}

// An unpacked EPUB in root: mimetype, META-INF/container.xml naming opfEntry, the package
// document with the items and a spine of all of them, and a page file for each item with a file.
QString writeUnpackedEpub(const QString &root, const QString &opfEntry, const QList<Item> &items,
                          const QString &ncx = QString())
{
    writeBytes(QDir(root).filePath("mimetype"), "application/epub+zip");
    writeBytes(QDir(root).filePath("META-INF/container.xml"),
               QStringLiteral("<?xml version=\"1.0\"?>\n<container version=\"1.0\" "
                              "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles>"
                              "<rootfile full-path=\"%1\" media-type=\"application/oebps-package+xml\"/>"
                              "</rootfiles></container>\n")
                   .arg(opfEntry)
                   .toUtf8());
    // The package's folder is the base for the item files and toc.ncx, as it is for the hrefs. For
    // OEBPS/opf/content.opf that base is OEBPS/opf.
    const QString opfPath = QDir::cleanPath(QDir(root).filePath(opfEntry));
    const QDir opfDir = QFileInfo(opfPath).absoluteDir();
    QString manifest;
    QString spine;
    // An empty ncx means no outline at all. The manifest item, the toc attribute of the spine and
    // the file itself each depend on this same test and have to agree.
    if (!ncx.isEmpty())
        manifest += "<item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>\n";
    for (const Item &item : items) {
        manifest += QStringLiteral("<item id=\"%1\" href=\"%2\" media-type=\"application/xhtml+xml\"/>\n")
                        .arg(item.id, item.href);
        // Without properties the attribute is left out altogether, rather than written empty.
        spine += QStringLiteral("<itemref idref=\"%1\"%2/>\n")
                     .arg(item.id, item.properties.isEmpty() ? QString()
                                                             : QStringLiteral(" properties=\"%1\"").arg(item.properties));
        // cleanPath resolves the steps upwards: ../Text/a.xhtml seen from OEBPS/opf becomes
        // OEBPS/Text/a.xhtml. An item without a file keeps its manifest and spine entries, which
        // is how a missing page is made.
        if (!item.file.isEmpty())
            writeBytes(QDir::cleanPath(opfDir.filePath(item.file)), pageBytes(item.id));
    }
    // All four values go in with one arg call, which substitutes in a single pass. Percent
    // sequences in the hrefs, such as %20, are therefore not taken for place markers.
    writeBytes(opfPath, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" "
                                       "unique-identifier=\"uid\">\n<metadata "
                                       "xmlns:dc=\"http://purl.org/dc/elements/1.1/\">%1</metadata>\n"
                                       "<manifest>\n%2</manifest>\n<spine%3>\n%4</spine>\n</package>\n")
                            .arg(kMetadata, manifest, ncx.isEmpty() ? QString() : QStringLiteral(" toc=\"ncx\""), spine)
                            .toUtf8());
    if (!ncx.isEmpty())
        writeBytes(opfDir.filePath("toc.ncx"), ncx.toUtf8());
    return opfPath;
}

// Each pair is the src first and the label second, while the template needs them the other way
// round. The src is written as given, so the caller decides whether it is encoded. The pair
// {"Text/p1.xhtml", "Uno"} at index 0 becomes the navPoint n1 with playOrder 1.
QString ncxOf(const QList<QPair<QString, QString>> &entries)
{
    QString points;
    for (int i = 0; i < entries.size(); ++i)
        points += QStringLiteral("<navPoint id=\"n%1\" playOrder=\"%1\"><navLabel><text>%2</text></navLabel>"
                                 "<content src=\"%3\"/></navPoint>\n")
                      .arg(QString::number(i + 1), entries[i].second, entries[i].first);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\">\n"
                          "<head/><docTitle><text>t</text></docTitle><navMap>\n%1</navMap></ncx>\n")
        .arg(points);
}

// Owns the opened book; resetting book closes it before the same package is opened again.
// openMessages stays empty when no book came back, so tests check book first.
struct Opened
{
    std::unique_ptr<FixedLayoutBook> book;
    QStringList openMessages;
};

// Opens as the shell does: made on a worker thread, then taken on this one.
Opened open(const QString &opfPath)
{
    Opened result;
    result.book = BookOpening::asTheShellDoes(opfPath);
    // The messages of the open are collected here once, so the tests can compare them as a plain
    // list.
    if (result.book)
        result.openMessages = result.book->takeOpenMessages();
    return result;
}

// Marks every page changed and saves, so that every page file and the package are written.
bool saveAll(FixedLayoutBook *book)
{
    // Marking the book alone is not enough to have the pages written: a page that is not marked
    // keeps its file as it is.
    for (int i = 0; i < book->pageCount(); ++i)
        book->page(i)->setDirty();
    return book->save();
}

// The package's spine as "id href properties" lines, as the file on disk has it.
QStringList spineOnDisk(const QString &opfPath)
{
    // Namespace processing is off, so the elements are found by their names as written. A package
    // that does not parse gives an empty list, which then fails the comparison in the test.
    QDomDocument doc;
    doc.setContent(bytesOf(opfPath), false);
    // The manifest is read first so that each itemref can be joined to the href of its item.
    // Should an id occur twice, the later item wins.
    QMap<QString, QString> hrefs;
    const QDomNodeList items = doc.elementsByTagName("item");
    for (int i = 0; i < items.count(); ++i)
        hrefs.insert(items.item(i).toElement().attribute("id"), items.item(i).toElement().attribute("href"));
    QStringList lines;
    const QDomNodeList refs = doc.elementsByTagName("itemref");
    for (int i = 0; i < refs.count(); ++i) {
        const QDomElement ref = refs.item(i).toElement();
        const QString id = ref.attribute("idref");
        // An idref without a manifest item shows as <no item>, so a lost item cannot go unnoticed.
        // Trimming drops the space left by absent properties: item b without any gives "b
        // ../Text/b.xhtml".
        lines << QStringLiteral("%1 %2 %3").arg(id, hrefs.value(id, "<no item>"), ref.attribute("properties")).trimmed();
    }
    return lines;
}

// The paths come in page order, so comparing the list checks the order of the pages as well as
// their files.
QStringList pageFiles(FixedLayoutBook *book)
{
    QStringList files;
    for (int i = 0; i < book->pageCount(); ++i)
        files << book->page(i)->getFilePath();
    return files;
}

// Whether the file parses as XML and its body still shows the page's image.
bool isPageOnDisk(const QString &path)
{
    QDomDocument doc;
    // The image count is only looked at when the parse succeeds. Exactly one img is asked for, so
    // a page that lost its image and one that had it doubled both fail.
    return doc.setContent(bytesOf(path), true) && doc.elementsByTagName("img").count() == 1;
}

QByteArray jpegBytes(const QColor &color)
{
    // The size is the same as the original-resolution in writeAnotherToolsEpub. A new QImage holds
    // undefined pixels, so it is filled before it is encoded.
    QImage image(300, 400, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// An EPUB as another tool lays one out: the package in OEBPS, pages in Text, images in Images,
// a style sheet in Styles; no html or fonts folder. Panels magnified: a comic, else a manga.
bool writeAnotherToolsEpub(const QString &path, bool regionMagnification)
{
    // The book type in the metadata is comic in both cases; only region-mag changes. The hrefs are
    // relative to OEBPS, so each has its entry below under that folder.
    const QByteArray opf =
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"uid\">\n"
                   "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:opf=\"http://www.idpf.org/2007/opf\">"
                   "<dc:title>Other Tool</dc:title><dc:language>es</dc:language>"
                   "<dc:identifier id=\"uid\">urn:uuid:0a1b2c3d-0000-4000-8000-000000000001</dc:identifier>"
                   "<meta name=\"book-type\" content=\"comic\"/>"
                   "<meta name=\"region-mag\" content=\"")
        + (regionMagnification ? "true" : "false")
        + "\"/><meta name=\"original-resolution\" content=\"300x400\"/></metadata>\n<manifest>\n"
          "<item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>\n"
          "<item id=\"css\" href=\"Styles/style.css\" media-type=\"text/css\"/>\n"
          "<item id=\"p1\" href=\"Text/p1.xhtml\" media-type=\"application/xhtml+xml\"/>\n"
          "<item id=\"p2\" href=\"Text/p2.xhtml\" media-type=\"application/xhtml+xml\"/>\n"
          "<item id=\"i1\" href=\"Images/p1.jpg\" media-type=\"image/jpeg\"/>\n"
          "<item id=\"i2\" href=\"Images/p2.jpg\" media-type=\"image/jpeg\"/>\n"
          "</manifest>\n<spine toc=\"ncx\"><itemref idref=\"p1\"/><itemref idref=\"p2\"/></spine>\n</package>\n";
    // The number picks the title and the image: for "1" the page is titled p1 and shows
    // ../Images/p1.jpg, which leads from Text to the entry OEBPS/Images/p1.jpg.
    const auto page = [](const QByteArray &n) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
                          "<head><title>p")
            + n + "</title><link rel=\"stylesheet\" type=\"text/css\" href=\"../Styles/style.css\"/></head>"
                  "<body><div><img src=\"../Images/p" + n + ".jpg\" alt=\"\"/></div></body></html>\n";
    };
    // The package is named as the entry the container should point to, and its bytes are passed
    // among the entries like the other files. No directory entries are listed, only files.
    return writeEpub(path, "OEBPS/content.opf",
                     {{"OEBPS/content.opf", opf},
                      {"OEBPS/toc.ncx", ncxOf({{"Text/p1.xhtml", "Uno"}, {"Text/p2.xhtml", "Dos"}}).toUtf8()},
                      {"OEBPS/Styles/style.css", "img { width: 100%; }\n"},
                      {"OEBPS/Text/p1.xhtml", page("1")},
                      {"OEBPS/Text/p2.xhtml", page("2")},
                      {"OEBPS/Images/p1.jpg", jpegBytes(Qt::red)},
                      {"OEBPS/Images/p2.jpg", jpegBytes(Qt::blue)}});
}

// The folders under root that hold nothing at all.
QStringList emptyFolders(const QString &root)
{
    QStringList empty;
    // Subfolders are visited at every depth, hidden ones included. The root itself is not among
    // the results.
    QDirIterator it(root, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString folder = it.next();
        // Hidden and system entries count as content, so a folder holding just a dot file is not
        // reported. Without NoDotAndDotDot the entries for the folder and its parent would make
        // every folder look filled. A folder whose only content is an empty folder is not listed,
        // but the inner one is.
        if (QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            empty << QDir(root).relativeFilePath(folder);
    }
    // The iterator promises no order; sorting keeps the failure text the same from run to run.
    empty.sort();
    return empty;
}

// Saves as the shell's Save does.
bool saveAsTheShellDoes(FixedLayoutBook *book)
{
    // The outline is written before the package. Success is read from the modified flag: a book
    // still modified after both steps counts as not saved.
    book->generateNCX(true);
    book->generateOPF();
    return !book->isModified();
}

} // namespace

// Most tests follow one path: write a package into a temporary folder, note its spine, open it,
// save it, compare the spine and the files on disk, then drop the book and open the package again.
// The comparisons read the files rather than the book in memory, so they show what a save really
// wrote. Log output goes to an appender made anew for each run.
class TestOtherPackages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every test function and, for data-driven ones, around
    // every row. The fresh appender means that a row cannot pass on log text from the row before
    // it.
    void init()
    {
        m_capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(m_capture);
    }
    // Runs after a failed row too, so appenders do not pile up in the logger.
    void cleanup() { Logger::removeAppender(m_capture); }

    // href is the manifest's spelling, file the name on disk and ncxSrc the outline's spelling.
    // They may differ for the same page.
    void hrefsEncodedAsIrisFindTheirPagesAndAreWrittenAsTheyWere_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("ncxSrc");
        // %20 is a space and %C3%A1 the two UTF-8 bytes of á, so both hrefs have to be decoded to
        // reach the file.
        QTest::newRow("space and accented letters encoded")
            << "text%20pages/P%C3%A1gina%201.xhtml" << QString::fromUtf8("text pages/Página 1.xhtml")
            << "text%20pages/P%C3%A1gina%201.xhtml";
        // The manifest and the outline spell the page differently here, and the outline's label
        // must still reach it.
        QTest::newRow("accented letters as they are, space encoded")
            << QString::fromUtf8("text%20pages/Página%201.xhtml") << QString::fromUtf8("text pages/Página 1.xhtml")
            << QString::fromUtf8("text pages/Página 1.xhtml");
        // Decoding must happen once only: p%25.xhtml is the file p%.xhtml.
        QTest::newRow("an encoded percent sign") << "p%25.xhtml" << "p%.xhtml" << "p%25.xhtml";
        // Here the percent sequence is part of the file's real name. Decoded, the href would name
        // "a b.xhtml", which does not exist, so the name has to be tried as written.
        QTest::newRow("a percent sign a book of the editor kept as it was")
            << "a%20b.xhtml" << "a%20b.xhtml" << "a%20b.xhtml";
    }

    void hrefsEncodedAsIrisFindTheirPagesAndAreWrittenAsTheyWere()
    {
        QFETCH(QString, href);
        QFETCH(QString, file);
        QFETCH(QString, ncxSrc);
        QTemporaryDir dir;
        // The page under test comes second, and the outline names only that page. Its name at
        // index 1 therefore shows that the src was matched to the right page and not just to the
        // first.
        const QString opfPath = writeUnpackedEpub(dir.path(), "OEBPS/content.opf",
                                                  {{"first", "Text/first.xhtml", "Text/first.xhtml", ""},
                                                   {"named", href, file, "page-spread-right"}},
                                                  ncxOf({{ncxSrc, "La primera"}}));
        // Taken before the open, so that the comparison after the save is with the package as the
        // other tool wrote it.
        const QStringList spineBefore = spineOnDisk(opfPath);
        const QString pageFile = QDir(dir.filePath("OEBPS")).filePath(file);
        Opened opened = open(opfPath);
        QVERIFY(opened.book);
        QCOMPARE(opened.openMessages, QStringList());
        QCOMPARE(pageFiles(opened.book.get()), QStringList({dir.filePath("OEBPS/Text/first.xhtml"), pageFile}));
        QCOMPARE(opened.book->page(1)->getPageName(), QStringLiteral("La primera"));

        QVERIFY(saveAll(opened.book.get()));
        QVERIFY(isPageOnDisk(pageFile));
        // Each line holds the href as written, so an href that was decoded or encoded anew on
        // saving would differ here, even if it still led to the same file.
        QCOMPARE(spineOnDisk(opfPath), spineBefore);
        // The first book is gone before the second open, so what comes back can only stem from the
        // files.
        opened.book.reset();

        Opened again = open(opfPath);
        QVERIFY(again.book);
        QCOMPARE(pageFiles(again.book.get()), QStringList({dir.filePath("OEBPS/Text/first.xhtml"), pageFile}));
        QCOMPARE(again.book->page(1)->getPageName(), QStringLiteral("La primera"));
    }

    void pagesInsideThePackageButOutsideTheOpfFolderOpen()
    {
        QTemporaryDir dir;
        // The package sits one folder deeper than usual, and its pages lie in a folder beside it,
        // reached through "..".
        const QString opfPath = writeUnpackedEpub(dir.path(), "OEBPS/opf/content.opf",
                                                  {{"a", "../Text/a.xhtml", "../Text/a.xhtml", ""},
                                                   {"b", "../Text/b.xhtml", "../Text/b.xhtml", ""}},
                                                  ncxOf({{"../Text/a.xhtml", "Uno"}, {"../Text/b.xhtml", "Dos"}}));
        const QStringList spineBefore = spineOnDisk(opfPath);
        const QStringList files = {dir.filePath("OEBPS/Text/a.xhtml"), dir.filePath("OEBPS/Text/b.xhtml")};
        Opened opened = open(opfPath);
        QVERIFY(opened.book);
        // The container names this package, so the book's root is the folder that holds META-INF
        // and not OEBPS/opf. That is why ../Text/a.xhtml counts as inside the book.
        QCOMPARE(opened.book->packageRoot(), QDir(dir.path()).absolutePath());
        QCOMPARE(opened.openMessages, QStringList());
        QCOMPARE(pageFiles(opened.book.get()), files);
        QCOMPARE(opened.book->page(1)->getPageName(), QStringLiteral("Dos"));

        QVERIFY(saveAll(opened.book.get()));
        for (const QString &file : files)
            QVERIFY2(isPageOnDisk(file), qPrintable(file));
        // The hrefs must keep their "../" form: a path rewritten relative to the root would show
        // up here.
        QCOMPARE(spineOnDisk(opfPath), spineBefore);
        opened.book.reset();

        Opened again = open(opfPath);
        QVERIFY(again.book);
        QCOMPARE(pageFiles(again.book.get()), files);
    }

    void theOpfFolderIsTheBookWhenNoContainerNamesThePackage_data()
    {
        QTest::addColumn<QString>("containerEntry");
        QTest::addColumn<bool>("large");   // the container is larger than a book's files may be
        // A container file is present, but it says nothing about the package being opened.
        QTest::newRow("container names another package") << "OEBPS/other.opf" << false;
        // An empty entry tells the test to remove META-INF.
        QTest::newRow("no container") << QString() << false;
        // The container names the right package, so only its size can be the reason for not using
        // it.
        QTest::newRow("a container too large to be read") << "OEBPS/opf/content.opf" << true;
    }

    void theOpfFolderIsTheBookWhenNoContainerNamesThePackage()
    {
        QFETCH(QString, containerEntry);
        QFETCH(bool, large);
        QTemporaryDir dir;
        const QString opfPath = writeUnpackedEpub(dir.path(), "OEBPS/opf/content.opf",
                                                  {{"a", "../Text/a.xhtml", "../Text/a.xhtml", ""}});
        if (containerEntry.isEmpty())
            QVERIFY(QDir(dir.filePath("META-INF")).removeRecursively());
        else
            writeBytes(dir.filePath("META-INF/container.xml"),
                       QStringLiteral("<container><rootfiles><rootfile full-path=\"%1\"/></rootfiles>%2</container>")
                           .arg(containerEntry, large ? QString(QDomUtils::kLargestDocument, QLatin1Char(' ')) : QString())
                           .toUtf8());
        Opened opened = open(opfPath);
        QVERIFY(opened.book);
        // Without a usable container the root falls back to the package document's own folder.
        QCOMPARE(opened.book->packageRoot(), dir.filePath("OEBPS/opf"));
        // Seen from that root, ../Text/a.xhtml lies outside the book and gives no page. The book
        // itself still opens, with no pages at all.
        QCOMPARE(opened.book->pageCount(), 0);
    }

    void aPageTheEditorCannotOpenStaysInThePackage_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("file");
        // The expected message, in which %1 stands for a folder the test fills in: the parent
        // folder for the outside row, the book's root for the others.
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("large");   // the file is larger than a page may be
        QTest::newRow("missing file") << "Text/gone.xhtml" << QString() << "File Not Found : %1/OEBPS/Text/gone.xhtml"
                                      << false;
        // From OEBPS two steps up lead out of the book folder, to a file beside it. That file is
        // really written, so the page is left out for its place and not because it is missing.
        QTest::newRow("outside the package") << "../../outside.xhtml" << "../../outside.xhtml"
                                             << "Page %1/outside.xhtml lies outside the book folder and is left out"
                                             << false;
        // The folder does exist, because the other two pages are written into it. It is still
        // reported as not found, without the trailing slash of the href.
        QTest::newRow("a folder") << "Text/" << QString() << "File Not Found : %1/OEBPS/Text" << false;
        QTest::newRow("larger than a page may be")
            << "Text/large.xhtml" << "Text/large.xhtml"
            << "The page %1/OEBPS/Text/large.xhtml is larger than 16 MB, more than a page of a book may be: it is left "
               "out, and kept as it is"
            << true;
    }

    void aPageTheEditorCannotOpenStaysInThePackage()
    {
        QFETCH(QString, href);
        QFETCH(QString, file);
        QFETCH(QString, said);
        QFETCH(bool, large);
        // The book gets a subfolder of its own, so that the file outside the book still lies in
        // the temporary folder and is removed with it.
        QTemporaryDir parent;
        const QString root = parent.filePath("book");
        // The item that cannot be opened stands between two good pages, so its place in the spine
        // can be followed when they move.
        const QString opfPath = writeUnpackedEpub(root, "OEBPS/content.opf",
                                                  {{"a", "Text/a.xhtml", "Text/a.xhtml", "page-spread-left"},
                                                   {"left-out", href, file, "page-spread-right"},
                                                   {"c", "Text/c.xhtml", "Text/c.xhtml", ""}});
        // The same bytes that writeUnpackedEpub wrote for this item, kept to show at the end that
        // the file was not touched.
        QByteArray fileBytes = pageBytes("left-out");
        if (large) {
            // The filler goes into a paragraph inside the body, so the page stays well-formed and
            // its size is the only thing wrong with it. The filler alone reaches the bound, and
            // the markup takes the file past it.
            fileBytes.replace("</body>", "<p>" + QByteArray(QDomUtils::kLargestDocument, 'a') + "</p></body>");
            writeBytes(QDir(root).filePath("OEBPS/" + file), fileBytes);
        }
        const QString message = said.arg(said.contains("outside") ? parent.path() : root);
        const QStringList spineBefore = spineOnDisk(opfPath);
        Opened opened = open(opfPath);
        QVERIFY(opened.book);
        QCOMPARE(opened.book->pageCount(), 2);
        QCOMPARE(opened.openMessages, QStringList{message});
        // The log has wording of its own for the size case, so the text looked for differs from
        // the message shown to the user.
        QVERIFY(m_capture->containsText(said.contains("outside") ? QString("outside.xhtml lies outside")
                                        : large                  ? QString("is larger than a page may be; left out")
                                                                 : QStringLiteral("File Not Found")));

        QVERIFY(saveAll(opened.book.get()));
        // Every page is marked and written in this save, and the entry left out must keep its id,
        // href, properties and place.
        QCOMPARE(spineOnDisk(opfPath), spineBefore);
        // The pages around it may move; it stays after the page it followed.
        opened.book->movePages({opened.book->page(1)}, 0);
        QVERIFY(opened.book->save());
        QCOMPARE(spineOnDisk(opfPath), QStringList({"c Text/c.xhtml", "a Text/a.xhtml page-spread-left",
                                                    QStringLiteral("left-out %1 page-spread-right").arg(href)}));
        opened.book.reset();

        Opened again = open(opfPath);
        QVERIFY(again.book);
        QCOMPARE(again.book->pageCount(), 2);
        // The item is still in the package, so the same message is due at each open.
        QCOMPARE(again.openMessages, QStringList{message});
        // The file has to survive two opens and two saves byte for byte. Rows without a file have
        // nothing to compare.
        if (!file.isEmpty())
            QCOMPARE(bytesOf(QDir(root).filePath("OEBPS/" + file)), fileBytes);
    }

    // A page that another program made larger than a page may be after the open is not read
    // when it is first shown; a save leaves it as it is, and an edit of it is not written.
    void aPageGrownPastTheBoundAfterTheOpenIsNeitherReadNorWritten()
    {
        QTemporaryDir dir;
        const QString opfPath = writeUnpackedEpub(dir.path(), "OEBPS/content.opf",
                                                  {{"a", "Text/a.xhtml", "Text/a.xhtml", ""},
                                                   {"c", "Text/c.xhtml", "Text/c.xhtml", ""}});
        Opened opened = open(opfPath);
        QVERIFY(opened.book);
        QCOMPARE(opened.book->pageCount(), 2);
        const QString pagePath = dir.filePath("OEBPS/Text/a.xhtml");
        // The same page grown past the bound with filler in its body; it is still well-formed, so
        // only its size stands against it. It replaces the file after the open, when the page
        // already belongs to the book.
        QByteArray grown = pageBytes("a");
        grown.replace("</body>", "<p>" + QByteArray(QDomUtils::kLargestDocument, 'a') + "</p></body>");
        writeBytes(pagePath, grown);
        const QString refusal = QStringLiteral("The page %1 is larger than 16 MB, more than a page of a book may be: it "
                                               "is not read, and an edit of it is not saved, so that nothing of it is "
                                               "lost")
                                    .arg(pagePath);

        // The spy is attached after the open, so it records only what the book says from here on.
        QSignalSpy said(opened.book.get(), &FixedLayoutBook::emitConsoleMessage);
        Page *page = opened.book->page(0);
        // Asks for the page's content for the first time. One message and an empty image path show
        // that nothing was taken from the file.
        page->parsePage();
        QCOMPARE(said.count(), 1);
        QCOMPARE(said.at(0).at(0).toString(), refusal);
        QCOMPARE(page->getImagePath(), QString());

        // This marks the book but not the page, so the save has the package to write and succeeds,
        // leaving the grown file alone.
        opened.book->setModified();
        QVERIFY(opened.book->save());
        QCOMPARE(bytesOf(pagePath), grown);

        // Cleared so that the refusal found below must come from the save and not from the earlier
        // parse.
        said.clear();
        // With an edit pending and the page marked, the save would have to replace the large file.
        // It must fail, say why and leave the file's bytes as they were.
        page->setEditedHTML(QString::fromUtf8(pageBytes("edited")));
        page->setDirty();
        QVERIFY(!opened.book->save());
        QVERIFY2(BookOpening::texts(said).contains(refusal), qPrintable(BookOpening::texts(said).join('\n')));
        QCOMPARE(bytesOf(pagePath), grown);
    }

    void aDeletedPageLeavesThePackage()
    {
        QTemporaryDir dir;
        // The page to be deleted has an encoded href that also climbs out of the package's folder,
        // so both its item and its file must be found through decoding and "..".
        const QString opfPath = writeUnpackedEpub(dir.path(), "OEBPS/opf/content.opf",
                                                  {{"a", "../Text/P%C3%A1gina%201.xhtml",
                                                    QString::fromUtf8("../Text/Página 1.xhtml"), ""},
                                                   {"b", "../Text/b.xhtml", "../Text/b.xhtml", ""}});
        Opened opened = open(opfPath);
        QVERIFY(opened.book);
        QCOMPARE(opened.book->pageCount(), 2);
        opened.book->deletePage(opened.book->page(0), true);
        // Read straight after deletePage, with no save in between: the deletion itself has updated
        // the package on disk.
        QCOMPARE(spineOnDisk(opfPath), QStringList{"b ../Text/b.xhtml"});
        // spineOnDisk lists only items that an itemref names, so a manifest item left behind would
        // escape it. The search through the raw bytes covers that.
        QVERIFY2(!bytesOf(opfPath).contains("P%C3%A1gina"), bytesOf(opfPath).constData());
        QVERIFY(!QFileInfo::exists(dir.filePath(QString::fromUtf8("OEBPS/Text/Página 1.xhtml"))));
    }

    void spinePropertiesTheEditorDoesNotManageAreKept_data()
    {
        QTest::addColumn<QString>("properties");
        // Zero is a real value that removes the pairing, so -1 stands for not calling setPageFlags
        // at all.
        QTest::addColumn<int>("flags"); // -1: as opened
        QTest::addColumn<QString>("saved");
        QTest::newRow("unchanged") << "page-spread-left rendition:layout-reflowable" << -1
                                   << "page-spread-left rendition:layout-reflowable";
        // The order of the words must survive as well: the pairing word stays second.
        QTest::newRow("unmanaged word first, unchanged")
            << "rendition:spread-none page-spread-left" << -1 << "rendition:spread-none page-spread-left";
        // Only the pairing word is exchanged; the other word keeps its value and its place.
        QTest::newRow("pairing changed") << "page-spread-left rendition:layout-reflowable" << static_cast<int>(Vellor::PageSpreadRight)
                                         << "page-spread-right rendition:layout-reflowable";
        QTest::newRow("pairing removed") << "page-spread-left rendition:layout-reflowable" << 0
                                         << "rendition:layout-reflowable";
        // With its last word removed, the itemref has no properties left to show.
        QTest::newRow("only pairing, removed") << "page-spread-left" << 0 << "";
        QTest::newRow("pairing added") << "" << static_cast<int>(Vellor::PageSpreadLeft) << "page-spread-left";
    }

    void spinePropertiesTheEditorDoesNotManageAreKept()
    {
        QFETCH(QString, properties);
        QFETCH(int, flags);
        QFETCH(QString, saved);
        QTemporaryDir dir;
        const QString opfPath = writeUnpackedEpub(dir.path(), "OEBPS/content.opf",
                                                  {{"a", "Text/a.xhtml", "Text/a.xhtml", properties}});
        Opened opened = open(opfPath);
        QVERIFY(opened.book);
        QCOMPARE(opened.book->pageCount(), 1);
        if (flags >= 0)
            opened.book->page(0)->setPageFlags(flags);
        QVERIFY(saveAll(opened.book.get()));
        // Trimming matches what spineOnDisk does: an empty saved value gives "a Text/a.xhtml"
        // without a trailing space.
        QCOMPARE(spineOnDisk(opfPath), QStringList{QStringLiteral("a Text/a.xhtml %1").arg(saved).trimmed()});
        opened.book.reset();
        QCOMPARE(open(opfPath).book->pageCount(), 1);
    }

    void anotherToolsOutlineIsRenamedInItsOwnPrefixBesideItsOwnContentsPage_data()
    {
        // The prefix includes its colon, so it can be put straight before a tag name; the empty
        // prefix is the default namespace.
        QTest::addColumn<QString>("prefix");
        QTest::newRow("unprefixed") << "";
        QTest::newRow("prefixed ncx:") << "ncx:";
        QTest::newRow("prefixed n:") << "n:";
    }

    void anotherToolsOutlineIsRenamedInItsOwnPrefixBesideItsOwnContentsPage()
    {
        QFETCH(QString, prefix);
        const QString ncxNs = QStringLiteral("http://www.daisy.org/z3986/2005/ncx/");
        // chopped(1) drops the colon: "ncx:" gives xmlns:ncx, while the empty prefix gives plain
        // xmlns.
        const QString declaration = prefix.isEmpty() ? QStringLiteral("xmlns") : "xmlns:" + prefix.chopped(1);
        const QString ncx =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<%1ncx %2=\"%3\" version=\"2005-1\">\n"
                           "<%1head/><%1docTitle><%1text>t</%1text></%1docTitle><%1navMap>\n"
                           "<%1navPoint id=\"n1\" playOrder=\"1\"><%1navLabel><%1text>Uno</%1text></%1navLabel>"
                           "<%1content src=\"Text/a.xhtml\"/></%1navPoint>\n</%1navMap></%1ncx>\n")
                .arg(prefix, declaration, ncxNs);
        QTemporaryDir dir;
        const QString opfPath =
            writeUnpackedEpub(dir.path(), "OEBPS/content.opf", {{"a", "Text/a.xhtml", "Text/a.xhtml", ""}}, ncx);
        // Another tool's contents page, under the id the editor would give its own.
        const QByteArray navPage = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" "
                                   "xmlns:epub=\"http://www.idpf.org/2007/ops\"><head><title>Nav</title></head><body>"
                                   "<nav epub:type=\"toc\"><ol><li><a href=\"a.xhtml\">Uno</a></li></ol></nav></body></html>\n";
        const QString navFile = dir.filePath("OEBPS/Text/nav.xhtml");
        writeBytes(navFile, navPage);
        QByteArray opf = bytesOf(opfPath);
        // Relies on the manifest tag and line break exactly as writeUnpackedEpub writes them. The
        // page is added to the manifest but not to the spine, so the book still has one page.
        opf.replace("<manifest>\n", "<manifest>\n<item id=\"toc\" href=\"Text/nav.xhtml\" "
                                    "media-type=\"application/xhtml+xml\" properties=\"nav\"/>\n");
        writeBytes(opfPath, opf);

        Opened opened = open(opfPath);
        QVERIFY(opened.book);
        FixedLayoutBook *book = opened.book.get();
        // Name, outline size and label are checked before the change, so the new label found later
        // cannot have been there from the start.
        QCOMPARE(book->page(0)->getPageName(), QStringLiteral("Uno"));
        NcxDocument *outline = book->ncxDocument();
        QVERIFY(outline);
        QCOMPARE(outline->getNavPoints().size(), 1);
        QCOMPARE(NcxDocument::getNavLabel(outline->getNavPoints().first()), QStringLiteral("Uno"));

        // As OK in the Table of Contents dialog, and the command after it, do with a renamed entry.
        outline->clearNavMap();
        outline->createNavPoint("Chapter Zed", book->page(0)->getFilePath(), outline->getNavMap());
        outline->setGenerated(false);
        book->page(0)->setPageName("Chapter Zed");
        book->setModified();
        // The contents page takes its link text from the renamed entry, so it is made after the
        // rename and before the save.
        book->generateTocPage();
        // Saved as the shell's Save does.
        book->generateNCX(true);
        book->generateOPF();
        QVERIFY(!book->isModified());
        opened.book.reset();

        // Checked as raw bytes, because the prefix is part of what must be kept and a
        // namespace-aware lookup would accept any.
        const QByteArray ncxBytes = bytesOf(dir.filePath("OEBPS/toc.ncx"));
        QVERIFY2(ncxBytes.contains(QStringLiteral("<%1text>Chapter Zed</%1text>").arg(prefix).toUtf8()), ncxBytes);
        QVERIFY2(ncxBytes.contains(QStringLiteral("<%1content src=\"Text/a.xhtml\"/>").arg(prefix).toUtf8()), ncxBytes);
        QVERIFY2(!ncxBytes.contains("Uno"), ncxBytes);
        QDomDocument ncxDoc;
        QVERIFY(ncxDoc.setContent(ncxBytes, true));
        // The parsed count adds what the byte search cannot show: the new entry is in the NCX
        // namespace and is the only one.
        QCOMPARE(ncxDoc.elementsByTagNameNS(ncxNs, "navPoint").count(), 1);
        // prefix() returns the name without the colon. Nothing is cut from the empty prefix, since
        // chopped may not take more than the string holds.
        QCOMPARE(ncxDoc.elementsByTagNameNS(ncxNs, "navPoint").item(0).prefix(), prefix.chopped(prefix.isEmpty() ? 0 : 1));

        // The other tool's page keeps its item and its bytes; the editor's page has an id of its own.
        QCOMPARE(bytesOf(navFile), navPage);
        QDomDocument opfDoc;
        QVERIFY(opfDoc.setContent(bytesOf(opfPath), false));
        // Items by id, to show that "toc" still belongs to the other tool's page.
        QMap<QString, QDomElement> items;
        const QDomNodeList itemList = opfDoc.elementsByTagName("item");
        for (int i = 0; i < itemList.count(); ++i)
            items.insert(itemList.item(i).toElement().attribute("id"), itemList.item(i).toElement());
        QCOMPARE(items.value("toc").attribute("href"), QStringLiteral("Text/nav.xhtml"));
        QCOMPARE(items.value("toc").attribute("properties"), QStringLiteral("nav"));
        // The guide's reference leads to the contents page the editor made. Without such an
        // element the attributes read as empty and the next check fails.
        const QDomElement reference = opfDoc.elementsByTagName("reference").item(0).toElement();
        QCOMPARE(reference.attribute("type"), QStringLiteral("toc"));
        const QString tocHref = reference.attribute("href");
        QVERIFY(!tocHref.isEmpty() && tocHref != "Text/nav.xhtml");
        QString tocId;
        // Finds the id from the href, since the test knows only that it must differ from "toc".
        for (auto it = items.cbegin(); it != items.cend(); ++it) {
            if (it.value().attribute("href") == tocHref)
                tocId = it.key();
        }
        QVERIFY(!tocId.isEmpty() && tocId != "toc");
        // The whole line must match, so the editor's contents page is in the spine under its own
        // id and without properties.
        QVERIFY(spineOnDisk(opfPath).contains(QStringLiteral("%1 %2").arg(tocId, tocHref)));
        const QByteArray tocPage = bytesOf(QDir(dir.filePath("OEBPS")).filePath(tocHref));
        QVERIFY2(tocPage.contains(">Chapter Zed</a>"), tocPage);

        Opened again = open(opfPath);
        QVERIFY(again.book);
        QCOMPARE(again.book->page(0)->getPageName(), QStringLiteral("Chapter Zed"));
        // value(0) gives an empty node for an empty list, so a lost outline shows as a wrong label
        // instead of stopping the run.
        QCOMPARE(NcxDocument::getNavLabel(again.book->ncxDocument()->getNavPoints().value(0)),
                 QStringLiteral("Chapter Zed"));
    }

    void anotherToolsEpubOpenedAndSavedGainsNoEmptyFolder_data()
    {
        QTest::addColumn<bool>("regionMagnification");
        QTest::addColumn<int>("bookType");
        // Both rows have the book type comic in the metadata. With region-mag true the book is
        // expected to open as type 0, with false as type 2.
        QTest::newRow("comic") << true << 0;
        QTest::newRow("manga") << false << 2;
    }

    void anotherToolsEpubOpenedAndSavedGainsNoEmptyFolder()
    {
        QFETCH(bool, regionMagnification);
        QFETCH(int, bookType);
        QTemporaryDir dir;
        const QString epub = dir.filePath("other.epub");
        QVERIFY(writeAnotherToolsEpub(epub, regionMagnification));
        QString why;
        // Yields the path of the package document to open for the .epub; an empty path means
        // failure, and why then holds the reason.
        const QString opfPath = QFileUtils::opfPathFor(epub, &why);
        QVERIFY2(!opfPath.isEmpty(), qPrintable(why));
        // The package lies in OEBPS, so one step up is the root of the unpacked book, where the
        // search for empty folders starts.
        const QString root = QDir::cleanPath(QFileInfo(opfPath).absoluteDir().absoluteFilePath(".."));
        Opened opened = open(opfPath);
        QVERIFY(opened.book);
        QCOMPARE(opened.book->bookType(), bookType);
        QCOMPARE(opened.book->pageCount(), 2);
        // Both ways of saving are run before the folders are looked at, so neither may leave an
        // empty one.
        QVERIFY(saveAll(opened.book.get()));
        QVERIFY(saveAsTheShellDoes(opened.book.get()));
        QVERIFY2(emptyFolders(root).isEmpty(), qPrintable(emptyFolders(root).join(", ")));
        // The folders for fonts and scaled images must not exist at all yet, as nothing has been
        // put into them.
        QVERIFY(!QFileInfo::exists(opened.book->fontsDirectory()));
        QVERIFY(!QFileInfo::exists(opened.book->scaledImagesDirectory()));

        // A font and a page added later make their folders and go in.
        QVERIFY(opened.book->addFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")));
        QVERIFY(QFileInfo(opened.book->fontsDirectory() + "/DejaVuSans.ttf").isFile());
        const QString scan = dir.filePath("scan.png");
        QImage image(300, 400, QImage::Format_RGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(scan));
        // Index 2 puts the new page after the two existing ones; the reopened book is asked for it
        // at the same index.
        Page *added = opened.book->insertPage(bookType, 2);
        QVERIFY(added);
        added->scaleImage(scan, QString(), QRect());
        // Scaling goes on after scaleImage returns. This runs the event loop until it is done, for
        // at most 20 seconds, and the image path is only read after that.
        QTRY_VERIFY_WITH_TIMEOUT(!added->isScaling(), 20000);
        QCOMPARE(QFileInfo(added->getImagePath()).absolutePath(), opened.book->scaledImagesDirectory());
        // The scan already has the book's resolution of 300x400, so the scaled image must have the
        // same size.
        QVERIFY(QImage(added->getImagePath()).size() == QSize(300, 400));
        const QString addedImage = added->getImagePath();
        // No page is marked here by the test, so inserting the page and giving it an image must be
        // enough to have it saved.
        QVERIFY(saveAsTheShellDoes(opened.book.get()));
        QVERIFY2(emptyFolders(root).isEmpty(), qPrintable(emptyFolders(root).join(", ")));
        opened.book.reset();

        Opened again = open(opfPath);
        QVERIFY(again.book);
        QCOMPARE(again.book->pageCount(), 3);
        // A reopened page reads its file only when parsed, so the image path is asked for after
        // that.
        again.book->page(2)->parsePage();
        QCOMPARE(again.book->page(2)->getImagePath(), addedImage);
    }

private:
    // Shared with the logger; the test keeps its own pointer to search the captured text and to
    // remove the same appender in cleanup.
    std::shared_ptr<CaptureAppender> m_capture;
};

QTEST_MAIN(TestOtherPackages)
#include "tst_otherpackages.moc"
