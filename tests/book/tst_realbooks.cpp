// Books made by other tools, in the shapes the publishing samples use: a spine that lists
// images or SVG files directly, pages whose image sits straight in the body, pages that an
// earlier editor saved as HTML. Each is opened, saved and opened again, and the files on disk
// are checked afterwards.

#include "book/BookFactory.h"
#include "book/BookMetadata.h"
#include "book/ComicBook.h"
#include "book/ComicPage.h"
#include "book/FixedLayoutBook.h"
#include "book/OPFDocument.h"
#include "book/Page.h"
#include "tests/support/CaptureAppender.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QMutex>
#include <QThread>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

using namespace Vellor;

namespace {

const QString kXhtmlNamespace = QStringLiteral("http://www.w3.org/1999/xhtml");

// Names no primary-writing-mode, so a book made with it has its reading direction from the spine
// alone unless a test adds that entry.
QString metadata(const QString &title)
{
    return QStringLiteral("<dc:title>%1</dc:title><dc:language>ja</dc:language>"
                          "<meta property=\"rendition:layout\">pre-paginated</meta>"
                          "<meta name=\"book-type\" content=\"comic\"/><meta name=\"fixed-layout\" content=\"true\"/>"
                          "<meta name=\"region-mag\" content=\"true\"/><meta name=\"orientation-lock\" content=\"portrait\"/>"
                          "<meta name=\"original-resolution\" content=\"600x800\"/>")
        .arg(title);
}

// One manifest entry of a package under test.
struct Item
{
    QString id;
    QString href;
    QString mediaType;
    // Written on the itemref in the spine and not on the manifest item; left empty, no attribute
    // is written.
    QString properties;
};

// An EPUB 3 style package: items, then the spine of the ids given.
QString writeOpf(const QString &folder, const QList<Item> &items, const QStringList &spine)
{
    // Writes content.opf into folder and gives its path. A file that is already there is replaced.
    QString manifest;
    QString refs;
    // Each item names "fallback" as its fallback, even in books that have no item of that id.
    for (const Item &item : items)
        manifest += QStringLiteral("<item id=\"%1\" href=\"%2\" fallback=\"fallback\" media-type=\"%3\"/>\n")
                        .arg(item.id, item.href, item.mediaType);
    for (const QString &id : spine) {
        QString properties;
        // The spine is a list of ids only, so the properties are looked up in the items. An id
        // that matches no item is still written, without properties.
        for (const Item &item : items) {
            if (item.id == id && !item.properties.isEmpty())
                properties = QStringLiteral(" properties=\"%1\"").arg(item.properties);
        }
        refs += QStringLiteral("<itemref idref=\"%1\"%2/>\n").arg(id, properties);
    }
    // The direction is fixed at rtl here; the test of reading directions edits that very text
    // afterwards. The three values are filled in by one call, so a percent sign inside the
    // manifest or the spine is not taken for a place to fill.
    const QString opf = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" unique-identifier=\"uid\" "
        "prefix=\"rendition: http://www.idpf.org/vocab/rendition/#\">\n"
        "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:opf=\"http://www.idpf.org/2007/opf\">%1</metadata>\n"
        "<manifest>\n%2</manifest>\n<spine page-progression-direction=\"rtl\">\n%3</spine>\n</package>\n")
        .arg(metadata(QStringLiteral("Real")), manifest, refs);
    const QString path = QDir(folder).filePath(QStringLiteral("content.opf"));
    writeBytes(path, opf.toUtf8());
    return path;
}

// The bytes are JPEG, which suits the .jpg names and the image/jpeg type they are used with. The
// outline drawn in the upper half is 580 by 380 for an image of 600 by 800.
QByteArray pngBytes(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 4));
    p.drawRect(10, 10, size.width() - 20, size.height() / 2 - 20);
    // The painter has to let go of the image before it is saved.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// The same drawing for each page that uses it, so pages are told apart by their paths and not by
// their content.
QByteArray svgBytes()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"600\" height=\"800\" viewBox=\"0 0 600 800\">"
           "<rect x=\"20\" y=\"20\" width=\"560\" height=\"360\" fill=\"none\" stroke=\"black\" stroke-width=\"6\"/>"
           "<text x=\"60\" y=\"600\" font-size=\"48\">p2</text></svg>\n";
}

// What a strict, namespace-aware XML reader says: empty when the file is well-formed XHTML.
QString strictXhtmlError(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be read");
    QXmlStreamReader reader(&file);
    bool rootSeen = false;
    while (!reader.atEnd()) {
        reader.readNext();
        // Only the first element is checked for name and namespace; later ones only have to be
        // well-formed.
        if (reader.isStartElement() && !rootSeen) {
            rootSeen = true;
            if (reader.name() != QLatin1String("html") || reader.namespaceUri() != kXhtmlNamespace)
                return QStringLiteral("root is not an XHTML html element");
        }
    }
    // The loop also ends at the first error, so this tells a broken file from one read to its end,
    // and comes before the answer about the root.
    if (reader.hasError())
        return reader.errorString() + QStringLiteral(" at line %1").arg(reader.lineNumber());
    return rootSeen ? QString() : QStringLiteral("no root");
}

QStringList pageFilesIn(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, {"*.xhtml", "*.html"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// The book together with what the factory said on the console while opening it.
struct Opened
{
    // Owned here: resetting it closes the book, which the tests do before they open the same
    // package again.
    std::unique_ptr<FixedLayoutBook> book;
    QStringList console;
};

// Opens as the shell does, on a worker thread; the pages are parsed later on this one.
Opened open(const QString &opf)
{
    // Filled in only after the worker has ended, so the book pointer needs no lock.
    Opened result;
    BookFactory *factory = BookFactory::instance();
    QStringList said;
    QMutex mutex;
    FixedLayoutBook *book = nullptr;
    // No receiver is named in the connection, so the slot runs on whichever thread emits the
    // message; the list is therefore guarded by the mutex.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        auto connection = QObject::connect(factory, &BookFactory::emitConsoleMessage, [&](const QString &text) {
            QMutexLocker lock(&mutex);
            said << text;
        });
        book = factory->openBook(opf);
        // The factory is shared and lives on after this call, while the slot refers to variables
        // of this function.
        QObject::disconnect(connection);
        // An object can only be moved away by the thread it belongs to, so the move is done here,
        // before the worker ends. A book that failed to open is null and is not moved.
        if (book)
            book->moveToThread(QCoreApplication::instance()->thread());
    }));
    worker->start();
    // Blocks the test's thread without handling its events until the book has been opened.
    worker->wait();
    result.book.reset(book);
    result.console = said;
    return result;
}

// Reads the package afresh from disk, so it shows what was saved and not what an open book has in
// memory.
QStringList spineHrefs(const QString &opfPath)
{
    OPFDocument opf(opfPath);
    opf.initOrLoad();
    QStringList hrefs;
    for (int i = 0; i < opf.spineItemCount(); ++i)
        hrefs << opf.spineItemHref(i);
    return hrefs;
}

// Compares the href as written in the manifest. An href that is not listed gives an empty string.
QString manifestMediaType(const QString &opfPath, const QString &href)
{
    OPFDocument opf(opfPath);
    opf.initOrLoad();
    const QDomNodeList items = opf.elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < items.count(); ++i) {
        const QDomElement item = items.item(i).toElement();
        if (item.attribute(QStringLiteral("href")) == href)
            return item.attribute(QStringLiteral("media-type"));
    }
    return QString();
}

} // namespace

// Each book is built in a temporary folder. It is opened, or in the fonts test made directly as a
// ComicBook, then parsed or changed and saved, and the files are looked at by separate means: raw
// bytes, a strict XML reader, a fresh read of the package. Opening the saved package again shows
// whether the result is stable.
class TestRealBooks : public QObject
{
    Q_OBJECT

private slots:
    void spineOfImagesGetsAPagePerImageAndKeepsTheImages_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("JPEG images in the spine") << "jpeg";
        QTest::newRow("SVG files in the spine") << "svg";
    }

    // Checks that each image in the spine gets a page file beside it, that the images stay as they
    // were, and that a second opening finds nothing left to do.
    void spineOfImagesGetsAPagePerImageAndKeepsTheImages()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString folder = dir.filePath("OPS");
        QList<Item> items;
        QMap<QString, QByteArray> images;
        for (int i = 1; i <= 3; ++i) {
            const bool svg = kind == "svg";
            // Padded to two digits: images/01.jpg to images/03.jpg, or the same names with svg.
            const QString href = QStringLiteral("images/%1.%2").arg(i, 2, 10, QLatin1Char('0')).arg(svg ? "svg" : "jpg");
            // Each JPEG has a colour of its own, so a mix-up of the images would show in the
            // comparison of the bytes.
            images[href] = svg ? svgBytes() : pngBytes(QSize(600, 800), QColor(40 * i, 200, 120));
            writeBytes(QDir(folder).filePath(href), images[href]);
            // Pages 1 and 3 are left pages and page 2 is a right one.
            items.append({QStringLiteral("j%1").arg(i), href, svg ? "image/svg+xml" : "image/jpeg",
                          i % 2 ? "page-spread-left" : "page-spread-right"});
        }
        // A page of the same name as an image already beside it: the new page must not take it.
        writeBytes(QDir(folder).filePath(kind == "svg" ? "images/02.xhtml" : "images/02.xhtml"), "<p>someone else's</p>");
        // In the manifest but not in the spine, so it must not be counted as a page; the count
        // stays at 3.
        items.append({"fallback", "xhtml/fallback.xhtml", "application/xhtml+xml", QString()});
        writeBytes(QDir(folder).filePath("xhtml/fallback.xhtml"), "<html/>");
        const QString opf = writeOpf(folder, items, {"j1", "j2", "j3"});

        Opened opened = open(opf);
        QVERIFY(opened.book);
        QCOMPARE(opened.book->pageCount(), 3);
        // Said when the pages are first read, once the book is shown.
        QSignalSpy console(opened.book.get(), &FixedLayoutBook::emitConsoleMessage);
        // The map keeps its keys sorted, and the padded names sort in the order of the spine, so
        // key i is the image of page i.
        for (int i = 0; i < 3; ++i) {
            Page *page = opened.book->page(i);
            page->parsePage();
            QVERIFY2(page->getFilePath().endsWith(".xhtml"), qPrintable(page->getFilePath()));
            QCOMPARE(QFileInfo(page->getImagePath()).canonicalFilePath(),
                     QFileInfo(QDir(folder).filePath(images.keys().at(i))).canonicalFilePath());
        }
        QStringList said;
        for (const auto &args : console)
            said << args.at(0).toString();
        // One message for each new page, told while the pages were parsed.
        QCOMPARE(said.filter("the new page").size(), 3);
        QVERIFY2(said.first().contains("images/01") && said.first().contains("images/01.xhtml"), qPrintable(said.join("\n")));
        // The spread given to the image in the spine has passed to the page that now shows it.
        QCOMPARE(opened.book->page(0)->pageFlags(), int(PageSpreadLeft));
        QCOMPARE(opened.book->page(1)->pageFlags(), int(PageSpreadRight));
        // images/02.xhtml is taken by the foreign file, so the page gets the name with -1 added.
        QCOMPARE(QFileInfo(opened.book->page(1)->getFilePath()).fileName(), QString("02-1.xhtml"));

        opened.book->generateNCX(true);
        opened.book->generateOPF();

        // The images are untouched and still listed; the spine names the new pages in their place.
        for (auto it = images.begin(); it != images.end(); ++it) {
            // Byte for byte the image that was written, under its old name and with its old media
            // type.
            QCOMPARE(bytesOf(QDir(folder).filePath(it.key())), it.value());
            QCOMPARE(manifestMediaType(opf, it.key()), kind == "svg" ? QString("image/svg+xml") : QString("image/jpeg"));
        }
        // The foreign page is not overwritten either, although it has the name the new page would
        // have had.
        QCOMPARE(bytesOf(QDir(folder).filePath("images/02.xhtml")), QByteArray("<p>someone else's</p>"));
        const QStringList spine = spineHrefs(opf);
        // The order of the spine is kept, with 02-1.xhtml in the place of the second image.
        QCOMPARE(spine, QStringList({"images/01.xhtml", "images/02-1.xhtml", "images/03.xhtml"}));
        for (const QString &href : spine) {
            const QString path = QDir(folder).filePath(href);
            QVERIFY2(strictXhtmlError(path).isEmpty(), qPrintable(href + ": " + strictXhtmlError(path)));
            QCOMPARE(manifestMediaType(opf, href), QString("application/xhtml+xml"));
        }
        // Closed before the second opening, so that one depends on the files alone.
        opened.book.reset();

        // Opened again, the book is the same and nothing more is changed.
        Opened again = open(opf);
        QVERIFY(again.book);
        QCOMPARE(again.book->pageCount(), 3);
        QSignalSpy quiet(again.book.get(), &FixedLayoutBook::emitConsoleMessage);
        for (int i = 0; i < 3; ++i) {
            Page *page = again.book->page(i);
            page->parsePage();
            QCOMPARE(QFileInfo(page->getImagePath()).canonicalFilePath(),
                     QFileInfo(QDir(folder).filePath(images.keys().at(i))).canonicalFilePath());
        }
        // The spine now names pages, so there is none to make and nothing to tell.
        QCOMPARE(quiet.count(), 0);
        QCOMPARE(again.book->page(1)->pageFlags(), int(PageSpreadRight));
    }

    // Each row gives what the package says at first, the mode the book opens with, an optional
    // choice of the author, and what both places must say after the save.
    void readingDirectionIsReadAndKeptOnSave_data()
    {
        QTest::addColumn<QString>("spine");       // the spine's direction attribute; empty: none
        QTest::addColumn<QString>("meta");        // primary-writing-mode; empty: none
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("rightToLeft");     // the author's choice before saving; -1: unchanged
        QTest::addColumn<QString>("savedMeta");
        QTest::addColumn<QString>("savedSpine");
        QTest::newRow("right to left in the spine only")
            << "rtl" << "" << int(BookMetadata::HorizontalRl) << -1 << "horizontal-rl" << "rtl";
        QTest::newRow("left to right in the spine only")
            << "ltr" << "" << int(BookMetadata::HorizontalLr) << -1 << "horizontal-lr" << "ltr";
        // "default" opens as left to right, but the attribute itself is saved as it was and not
        // turned into "ltr".
        QTest::newRow("the spine leaves it to the reader")
            << "default" << "" << int(BookMetadata::HorizontalLr) << -1 << "horizontal-lr" << "default";
        // The spine knows only left and right; that the text runs vertically comes from the
        // metadata and must not be lost to horizontal-rl.
        QTest::newRow("spine and metadata agree, vertical")
            << "rtl" << "vertical-rl" << int(BookMetadata::VerticalRl) << -1 << "vertical-rl" << "rtl";
        // "<absent>" stands for no attribute at all: the save must not add a direction to a spine
        // that had none.
        QTest::newRow("the editor's own book: metadata only")
            << "" << "horizontal-rl" << int(BookMetadata::HorizontalRl) << -1 << "horizontal-rl" << "<absent>";
        // The choice of the author changes both places, so the spine and the metadata cannot
        // contradict each other afterwards.
        QTest::newRow("author turns a right-to-left book")
            << "rtl" << "" << int(BookMetadata::HorizontalRl) << 0 << "horizontal-lr" << "ltr";
        QTest::newRow("author turns a left-to-right book")
            << "ltr" << "" << int(BookMetadata::HorizontalLr) << 1 << "horizontal-rl" << "rtl";
    }

    void readingDirectionIsReadAndKeptOnSave()
    {
        QFETCH(QString, spine);
        QFETCH(QString, meta);
        QFETCH(int, opened);
        QFETCH(int, rightToLeft);
        QFETCH(QString, savedMeta);
        QFETCH(QString, savedSpine);
        QTemporaryDir dir;
        const QString folder = dir.filePath("OPS");
        writeBytes(QDir(folder).filePath("images/01.jpg"), pngBytes(QSize(600, 800), Qt::white));
        writeBytes(QDir(folder).filePath("images/02.jpg"), pngBytes(QSize(600, 800), Qt::gray));
        const QString opf = writeOpf(folder,
                                     {{"j1", "images/01.jpg", "image/jpeg", "page-spread-left"},
                                      {"j2", "images/02.jpg", "image/jpeg", "page-spread-right"}},
                                     {"j1", "j2"});
        QString text = bytesOf(opf);
        // The package is always written with rtl, and here that is replaced by the value of the
        // row. An empty value takes the whole attribute out.
        text.replace(" page-progression-direction=\"rtl\"",
                     spine.isEmpty() ? QString() : QStringLiteral(" page-progression-direction=\"%1\"").arg(spine));
        if (!meta.isEmpty())
            text.replace("</metadata>", QStringLiteral("<meta name=\"primary-writing-mode\" content=\"%1\"/></metadata>").arg(meta));
        writeBytes(opf, text.toUtf8());

        Opened first = open(opf);
        QVERIFY(first.book);
        QCOMPARE(first.book->bookMetadata().writingMode(), opened);
        // -1 leaves the metadata as it was opened, so the plain rows test a save without any
        // change by the author.
        if (rightToLeft >= 0) {
            // Works on a copy of the metadata; the book has the change only once the copy is set.
            BookMetadata changed = first.book->bookMetadata();
            changed.setRightToLeft(rightToLeft);
            first.book->setBookMetadata(changed);
        }
        first.book->generateOPF();
        // The save leaves the book unmodified, also after the change of direction.
        QVERIFY(!first.book->isModified());
        first.book.reset();

        QCOMPARE(PackageFixture::metaContent(opf, "primary-writing-mode"), savedMeta);
        const QDomElement spineElement = PackageFixture::parse(opf).elementsByTagName("spine").item(0).toElement();
        // The second argument is returned when the attribute is missing, which tells a missing one
        // from an empty one.
        QCOMPARE(spineElement.attribute("page-progression-direction", "<absent>"), savedSpine);
        Opened again = open(opf);
        QVERIFY(again.book);
        // The direction must survive the round trip: the mode of the saved name is the mode the
        // book opens with next.
        QCOMPARE(again.book->bookMetadata().writingMode(), BookMetadata::writingModeFromName(savedMeta));
    }

    void aSpineImageGivenItsOwnPageKeepsItsTitle_data()
    {
        QTest::addColumn<bool>("withNcx");
        QTest::newRow("contents made from the spine") << false;
        QTest::newRow("contents of another tool") << true;
    }

    // An image in the spine is replaced by a new page, and everything that pointed at the image,
    // the contents and the guide, has to follow without losing a title.
    void aSpineImageGivenItsOwnPageKeepsItsTitle()
    {
        QFETCH(bool, withNcx);
        QTemporaryDir dir;
        const QString folder = dir.filePath("OPS");
        QList<Item> items;
        QString navPoints;
        QStringList titles;
        for (int i = 1; i <= 3; ++i) {
            const QString href = QStringLiteral("Images/p%1.svg").arg(i, 3, 10, QLatin1Char('0'));
            const QString id = QStringLiteral("page%1").arg(i, 3, 10, QLatin1Char('0'));
            writeBytes(QDir(folder).filePath(href), svgBytes());
            items.append({id, href, "image/svg+xml", QString()});
            // Without contents the title is the id from the manifest, such as page001; with them
            // it is the label, such as Crane 1.
            titles << (withNcx ? QStringLiteral("Crane %1").arg(i) : id);
            navPoints += QStringLiteral("<navPoint id=\"n%1\" playOrder=\"%1\"><navLabel><text>Crane %1</text>"
                                        "</navLabel><content src=\"%2\"/></navPoint>")
                             .arg(i)
                             .arg(href);
        }
        // The package is written once and then extended as text, as the writer knows neither a
        // guide nor contents.
        QString opf = bytesOf(writeOpf(folder, items, {"page001", "page002", "page003"}));
        // The second reference carries a fragment, to see that it is kept when the file it points
        // into changes.
        opf.replace("</package>", "<guide><reference type=\"cover\" title=\"Cover\" href=\"Images/p001.svg\"/>"
                                  "<reference type=\"text\" title=\"Start\" href=\"Images/p002.svg#top\"/></guide></package>");
        if (withNcx) {
            opf.replace("<manifest>\n", "<manifest>\n<item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>\n");
            // The toc attribute names the manifest item added just above; together they tie the
            // outline to the book.
            opf.replace("<spine ", "<spine toc=\"ncx\" ");
            writeBytes(QDir(folder).filePath("toc.ncx"),
                       ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" "
                        "version=\"2005-1\"><head/><docTitle><text>Real</text></docTitle><navMap>" + navPoints
                        + "</navMap></ncx>\n").toUtf8());
        }
        const QString opfPath = QDir(folder).filePath("content.opf");
        writeBytes(opfPath, opf.toUtf8());

        Opened opened = open(opfPath);
        QVERIFY(opened.book);
        QCOMPARE(opened.book->pageCount(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(opened.book->page(i)->getPageName(), titles[i]);
        // The save on closing: the contents are not rebuilt.
        opened.book->generateOPF();
        opened.book.reset();

        QStringList srcs;
        // Read in both rows: where the book came without contents, the file must have been made by
        // now.
        const QDomDocument ncx = PackageFixture::parse(QDir(folder).filePath("toc.ncx"));
        const QDomNodeList contents = ncx.elementsByTagName("content");
        for (int i = 0; i < contents.count(); ++i)
            srcs << contents.item(i).toElement().attribute("src");
        // The entries no longer point at the svg files but at the pages made for them, in the same
        // order.
        QCOMPARE(srcs, QStringList({"Images/p001.xhtml", "Images/p002.xhtml", "Images/p003.xhtml"}));
        QStringList guide;
        const QDomNodeList references = PackageFixture::parse(opfPath).elementsByTagName("reference");
        for (int i = 0; i < references.count(); ++i)
            guide << references.item(i).toElement().attribute("href");
        // The first reference is a plain path; the second has the new page and still ends in #top.
        QCOMPARE(guide, QStringList({"Images/p001.xhtml", "Images/p002.xhtml#top"}));

        Opened again = open(opfPath);
        QVERIFY(again.book);
        QCOMPARE(again.book->pageCount(), 3);
        // On the second opening the titles can come only from the saved files, and they are the
        // same in both rows.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(again.book->page(i)->getPageName(), titles[i]);
    }

    // A spine can list things that are no pages. They are left out of the book, and a save must
    // not write a page over them.
    void spineItemsThatAreNoPagesAreNeverWritten()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("OPS");
        writeBytes(QDir(folder).filePath("images/01.jpg"), pngBytes(QSize(600, 800), Qt::white));
        writeBytes(QDir(folder).filePath("xhtml/p01.xhtml"),
                   "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title></head>"
                   "<body><div><img src=\"../images/01.jpg\"/></div></body></html>");
        const QByteArray css = "body { margin: 0 }\n";
        const QByteArray pdf = "%PDF-1.4\n% a page kept as a PDF\n";
        writeBytes(QDir(folder).filePath("css/book.css"), css);
        writeBytes(QDir(folder).filePath("extra/notes.pdf"), pdf);
        const QString opf = writeOpf(folder,
                                     {{"p01", "xhtml/p01.xhtml", "application/xhtml+xml", QString()},
                                      {"style", "css/book.css", "text/css", QString()},
                                      {"notes", "extra/notes.pdf", "application/pdf", QString()}},
                                     {"p01", "style", "notes"});
        Opened opened = open(opf);
        QVERIFY(opened.book);
        // Of the three spine entries only the XHTML file becomes a page.
        QCOMPARE(opened.book->pageCount(), 1);
        // Marks the page as changed, so that the save has something to write.
        opened.book->page(0)->setDirty();
        opened.book->generateOPF();
        QCOMPARE(bytesOf(QDir(folder).filePath("css/book.css")), css);
        QCOMPARE(bytesOf(QDir(folder).filePath("extra/notes.pdf")), pdf);
        // Both files stay in the manifest with their own types; it is only the spine that loses
        // them.
        QCOMPARE(manifestMediaType(opf, "css/book.css"), QString("text/css"));
        QCOMPARE(manifestMediaType(opf, "extra/notes.pdf"), QString("application/pdf"));
        QCOMPARE(spineHrefs(opf), QStringList{"xhtml/p01.xhtml"});
        opened.book.reset();
        // The shortened spine opens to the same single page.
        QCOMPARE(open(opf).book->pageCount(), 1);
    }

    // The image has no div around it, and the book has a second page without any image. The first
    // must be shown with its image, the second must be accepted and reported.
    void imageStraightInTheBodyIsThePageImage()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("OPS");
        writeBytes(QDir(folder).filePath("images/01.jpg"), pngBytes(QSize(600, 837), Qt::white));
        writeBytes(QDir(folder).filePath("xhtml/p01.xhtml"),
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                   "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\" xml:lang=\"ja\">\n"
                   "<head><title>p1</title><meta name=\"viewport\" content=\"width=600, height=837\"/></head>\n"
                   "<body epub:type=\"bodymatter\">\n<img src=\"../images/01.jpg\" alt=\"a page\"/>\n</body>\n</html>\n");
        writeBytes(QDir(folder).filePath("xhtml/notes.xhtml"),
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                   "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>notes</title></head>"
                   "<body><div class=\"about\"><p>Text only.</p></div></body></html>\n");
        const QString opf = writeOpf(folder,
                                     {{"p01", "xhtml/p01.xhtml", "application/xhtml+xml", QString()},
                                      {"notes", "xhtml/notes.xhtml", "application/xhtml+xml", QString()},
                                      {"img", "images/01.jpg", "image/jpeg", QString()}},
                                     {"p01", "notes"});
        Opened opened = open(opf);
        QVERIFY(opened.book);
        // Connected before the pages are parsed, because the message about a missing image comes
        // with the parsing.
        QSignalSpy console(opened.book.get(), &FixedLayoutBook::emitConsoleMessage);
        auto *page = qobject_cast<ComicPage *>(opened.book->page(0));
        QVERIFY(page);
        page->parsePage();
        QCOMPARE(QFileInfo(page->getImagePath()).canonicalFilePath(),
                 QFileInfo(QDir(folder).filePath("images/01.jpg")).canonicalFilePath());
        // 837 and not the 800 of the package's original-resolution: the size belongs to the page's
        // own image.
        QCOMPARE(page->getImageSize(), QSize(600, 837));
        QVERIFY(page->getThumbnail());

        Page *notes = opened.book->page(1);
        notes->parsePage();
        // A page without an image gives an empty path.
        QCOMPARE(notes->getImagePath(), QString());
        QStringList said;
        for (const auto &args : console)
            said << args.at(0).toString();
        // Exactly one message names both the page and the missing image.
        QVERIFY2(said.filter("notes.xhtml").filter("no image").size() == 1, qPrintable(said.join("\n")));
    }

    // The image of one page lies inside nested groups of an inline SVG and is linked through
    // xlink:href; the other page has an SVG with text only. A save must keep the drawing and its
    // link.
    void pagesDrawnAsInlineSvgShowTheirImageAndKeepIt()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("EPUB");
        // 462 by 729 pixels, while the SVG asks for 924 by 1458 and the viewport is 600 by 800, so
        // the size checked below can only be that of the file.
        writeBytes(QDir(folder).filePath("Image/img-3.jpg"), pngBytes(QSize(462, 729), Qt::white));
        // %1 is the title and %2 the drawing.
        const QString svgPage = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\">\n"
            "<head><title>%1</title><meta charset=\"utf-8\"/><meta name=\"viewport\" content=\"width=600, height=800\"/></head>\n"
            "<body><div class=\"page\" epub:type=\"bodymatter\">"
            "<svg xmlns:xlink=\"http://www.w3.org/1999/xlink\" xmlns=\"http://www.w3.org/2000/svg\" width=\"368.5pt\" "
            "height=\"581.1pt\" viewBox=\"0.00 0.00 368.5 581.1\" version=\"1.1\">%2</svg></div></body></html>\n");
        writeBytes(QDir(folder).filePath("Content/pageNum-10.xhtml"),
                   svgPage.arg("ten", "<defs><clipPath id=\"clip1\"><path d=\"M 0 0 L 368.5 0 L 368.5 581.1 Z\"/>"
                                      "</clipPath></defs><g id=\"surface1\"><g clip-path=\"url(#clip1)\">"
                                      "<g transform=\"matrix(0.4,0,0,0.4,-1.1,-1.2)\"><image width=\"924\" height=\"1458\" "
                                      "xlink:href=\"../Image/img-3.jpg\"/></g></g></g>").toUtf8());
        writeBytes(QDir(folder).filePath("Content/pageNum-1.xhtml"),
                   svgPage.arg("one", "<g id=\"surface1\"><text transform=\"matrix(1 0 0 1 121.5 222.8)\">"
                                      "<tspan x=\"0\" y=\"0\">SOUS LE VENT</tspan></text></g>").toUtf8());
        // The spine has the text page first, so page 0 is the one without an image and page 1 the
        // one with it.
        const QString opf = writeOpf(folder,
                                     {{"ch1", "Content/pageNum-1.xhtml", "application/xhtml+xml", "svg"},
                                      {"ch10", "Content/pageNum-10.xhtml", "application/xhtml+xml", "svg"},
                                      {"img3", "Image/img-3.jpg", "image/jpeg", QString()}},
                                     {"ch1", "ch10"});
        const QString imageFile = QFileInfo(QDir(folder).filePath("Image/img-3.jpg")).canonicalFilePath();
        // Outlives the block below, at whose end the first book is closed, to be compared with the
        // names of the second opening.
        QStringList names;
        {
            Opened opened = open(opf);
            QVERIFY(opened.book);
            QSignalSpy console(opened.book.get(), &FixedLayoutBook::emitConsoleMessage);
            Page *text = opened.book->page(0);
            Page *drawn = opened.book->page(1);
            // Takes part in the logging only while the two pages are parsed, so the records
            // checked are theirs.
            auto log = std::make_shared<Log::CaptureAppender>();
            Log::Logger::addAppender(log);
            text->parsePage();
            drawn->parsePage();
            Log::Logger::removeAppender(log);
            // A page without an image is told once, on the console; it is no error.
            for (const Log::CaptureAppender::Record &r : log->records())
                QVERIFY2(r.level < Log::Level::Error, qPrintable(r.line));
            QCOMPARE(QFileInfo(drawn->getImagePath()).canonicalFilePath(), imageFile);
            // The size of the image file, not the size at which the SVG draws it.
            QCOMPARE(qobject_cast<ComicPage *>(drawn)->getImageSize(), QSize(462, 729));
            QVERIFY(drawn->getThumbnail());
            QCOMPARE(text->getImagePath(), QString());
            QStringList said;
            for (const auto &args : console)
                said << args.at(0).toString();
            // The filter ends in .xhtml, so it does not match pageNum-10.xhtml as well.
            QVERIFY2(said.filter("pageNum-1.xhtml").filter("no image").size() == 1, qPrintable(said.join("\n")));
            QVERIFY2(said.filter("pageNum-10.xhtml").isEmpty(), qPrintable(said.join("\n")));
            names << text->getPageName() << drawn->getPageName();
            // Both pages are marked as changed, so that the save writes them and the drawing has
            // to pass through the writer.
            text->setDirty();
            drawn->setDirty();
            opened.book->generateOPF();
        }
        const QString saved = QDir(folder).filePath("Content/pageNum-10.xhtml");
        QVERIFY2(strictXhtmlError(saved).isEmpty(), qPrintable(strictXhtmlError(saved)));
        // The prefix of the link and the relative path have to come out as they went in.
        QVERIFY2(bytesOf(saved).contains("xlink:href=\"../Image/img-3.jpg\""), bytesOf(saved).constData());
        Opened again = open(opf);
        QVERIFY(again.book);
        QCOMPARE(again.book->pageCount(), 2);
        again.book->page(1)->parsePage();
        QCOMPARE(QFileInfo(again.book->page(1)->getImagePath()).canonicalFilePath(), imageFile);
        // The names were noted before the save and must not be changed by it.
        QCOMPARE(QStringList({again.book->page(0)->getPageName(), again.book->page(1)->getPageName()}), names);
    }

    // The page uses the short form for empty title, a and div elements. That is fine in XML, but
    // HTML takes it for an opening tag and puts what follows inside.
    void emptyElementsOfAnotherToolSurviveAChangedPage()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("OPS");
        writeBytes(QDir(folder).filePath("images/01.jpg"), pngBytes(QSize(600, 800), Qt::white));
        writeBytes(QDir(folder).filePath("xhtml/p01.xhtml"),
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                   "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title/></head>"
                   "<body><a id=\"p1\"/><div class=\"page\"/><img src=\"../images/01.jpg\" alt=\"one\"/></body></html>\n");
        const QString opf = writeOpf(folder, {{"p01", "xhtml/p01.xhtml", "application/xhtml+xml", QString()}}, {"p01"});
        Opened opened = open(opf);
        QVERIFY(opened.book);
        Page *page = opened.book->page(0);
        page->parsePage();
        // Without this the page could be left unwritten and the checks would only see the original
        // text.
        page->setDirty();
        opened.book->generateOPF();

        const QString file = QDir(folder).filePath("xhtml/p01.xhtml");
        QVERIFY2(strictXhtmlError(file).isEmpty(), qPrintable(strictXhtmlError(file)));
        const QByteArray saved = bytesOf(file);
        // Read as HTML, "<title/>" would have taken the body into the title.
        QVERIFY2(saved.contains("<title></title>"), saved.constData());
        // An img has no content in HTML either, so it keeps the short form.
        QVERIFY2(saved.contains("<img src=\"../images/01.jpg\" alt=\"one\"/>"), saved.constData());
        // The two elements are closed in full and stay siblings in front of the image; neither has
        // swallowed what came after it.
        QVERIFY2(saved.contains("<a id=\"p1\"></a><div class=\"page\"></div><img"), saved.constData());
        opened.book.reset();
        Opened again = open(opf);
        again.book->page(0)->parsePage();
        // The image is still found when the rewritten page is parsed again.
        QCOMPARE(QFileInfo(again.book->page(0)->getImagePath()).fileName(), QString("01.jpg"));
    }

    // The page declares itself XHTML in the manifest, but its file is HTML: the XML declaration
    // has become a comment, and link, meta, img and br are not closed. It must open with its pane
    // and be put right by the next save.
    void pagesSavedAsHtmlStillOpenAndAreWrittenAsXhtml()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("book");
        writeBytes(QDir(folder).filePath("html/scaled-images/p1.jpg"), pngBytes(QSize(600, 800), Qt::white));
        writeBytes(QDir(folder).filePath("html/orvn-lx-style-Page-1.css"), "div.fs {width: 600px;}");
        // A page in the web view's serialisation, as books of the editor on disk may hold it.
        writeBytes(QDir(folder).filePath("html/Page-1.html"),
                   "<!--?xml version=\"1.0\" encoding=\"UTF-8\"?--><!DOCTYPE html>\n"
                   "<html><head><link type=\"text/css\" rel=\"stylesheet\" href=\"orvn-lx-style-Page-1.css\" "
                   "data-app-orvn-lx-created-style=\"data-app-orvn-lx-created-style\">"
                   "<meta name=\"generator\" content=\"PX2-1.0\"><title>p1</title></head>"
                   "<body><div class=\"fs\"><div><img src=\"scaled-images/p1.jpg\" class=\"singlePage\"></div>"
                   "<div id=\"reg-1\" style=\"width: 50%; height: 50%; left: 0%; top: 0%; \">"
                   "<a id=\"reg-1-txt\" class=\"app-orvn-magnify\" data-app-orvn-magnify='{\"targetId\":\"mag-reg-1-txt\",\"sourceId\":\"reg-1-txt\",\"ordinal\":1}'>"
                   "<div class=\"target-mag-lb\"> </div><div id=\"reg-1-magTarget\" class=\"target-mag\"><img class=\"target-mag\" src=\"scaled-images/p1.jpg\"></div></a></div>"
                   "<div id=\"mag-reg-1-txt\" class=\"target-mag-parent\"></div><br></div></body></html>\n");
        // The path and the .html name stay as they are; the save changes the content and not the
        // file name.
        const QString opf = writeOpf(folder, {{"p1", "html/Page-1.html", "application/xhtml+xml", QString()}}, {"p1"});

        Opened opened = open(opf);
        QVERIFY(opened.book);
        auto *page = qobject_cast<ComicPage *>(opened.book->page(0));
        QVERIFY(page);
        page->parsePage();
        // The region reg-1 with its magnified target counts as one pane.
        QCOMPARE(page->getPaneCount(), 1);
        QVERIFY(page->isGeneratedByApp());
        QCOMPARE(page->pageCssHref(), QString("orvn-lx-style-Page-1.css"));
        // Nothing was changed by hand: parsing such a file is enough to make the page due for
        // saving.
        QVERIFY(page->needsSave());

        opened.book->generateOPF();
        const QString file = QDir(folder).filePath("html/Page-1.html");
        QVERIFY2(strictXhtmlError(file).isEmpty(), qPrintable(strictXhtmlError(file) + "\n" + bytesOf(file)));
        const QByteArray saved = bytesOf(file);
        // The declaration is a real one again, and the comment that had taken its place is gone.
        QVERIFY(saved.contains("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QVERIFY(!saved.contains("<!--?xml"));
        // The value holds double quotes, so it must stay in single quotes to be written without
        // escapes.
        QVERIFY2(saved.contains("data-app-orvn-magnify='{\"targetId\":\"mag-reg-1-txt\""), saved.constData());
        // The book has no fonts style sheet: no page links one.
        QVERIFY(!saved.contains("orvn-lx-style-fonts.css"));
        QVERIFY(!QFileInfo::exists(opened.book->fontsCssPath()));
        opened.book.reset();

        Opened again = open(opf);
        auto *reread = qobject_cast<ComicPage *>(again.book->page(0));
        reread->parsePage();
        QCOMPARE(reread->getPaneCount(), 1);
        // The page now on disk parses without being due for another save, so the repair happens
        // once.
        QVERIFY(!reread->needsSave());
    }

    // Follows one book through three saves: pages without a fonts sheet, a save with nothing
    // changed, and a save after a font was added.
    void aFontMakesEveryPageLinkTheFontsSheetAtTheNextSave()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("book");
        // Built directly and not opened from a package, so the pages get their files from the
        // first save on.
        ComicBook book(QStringLiteral("Fonts"), folder);
        QImage image(300, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QString scan = dir.filePath("scan.png");
        QVERIFY(image.save(scan));
        for (int i = 0; i < 2; ++i) {
            Page *page = book.insertPage(0, i);
            page->scaleImage(scan, QString(), QRect());
            // Scaling goes on in the background, and its end may need events of this thread, so
            // the wait lets them run instead of blocking.
            while (page->isScaling())
                QTest::qWait(5);
        }
        book.generateOPF();
        for (int i = 0; i < 2; ++i) {
            const QString file = book.page(i)->getFilePath();
            QVERIFY2(strictXhtmlError(file).isEmpty(), qPrintable(strictXhtmlError(file)));
            QVERIFY(!bytesOf(file).contains("orvn-lx-style-fonts.css"));
            // After the save no page is due for another one, which the next step relies on.
            QVERIFY(!book.page(i)->needsSave());
        }
        // An unchanged page is not written again: a mark put into its file stays.
        const QString first = book.page(0)->getFilePath();
        // Changes the file behind the book's back, with a comment that the book does not know of.
        // If the next save wrote the page from memory, the comment would be gone.
        writeBytes(first, bytesOf(first).replace("</head>", "<!--kept--></head>"));
        book.generateOPF();
        QVERIFY(bytesOf(first).contains("<!--kept-->"));

        // Needs this font file on the machine that runs the test.
        QVERIFY(book.addFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")));
        // The pages themselves were not touched; adding the font is what makes them due, as each
        // has to link the new sheet.
        QVERIFY(book.page(0)->needsSave());
        book.generateOPF();
        // Both pages are checked, as the sheet belongs to the whole book and not just to a page
        // that uses the font.
        for (int i = 0; i < 2; ++i) {
            const QString file = book.page(i)->getFilePath();
            QVERIFY2(bytesOf(file).contains("orvn-lx-style-fonts.css"), bytesOf(file).constData());
            QVERIFY2(strictXhtmlError(file).isEmpty(), qPrintable(strictXhtmlError(file)));
        }
    }
};

// Makes the application object whose thread open() hands the finished books to.
QTEST_MAIN(TestRealBooks)
#include "tst_realbooks.moc"
