// Another tool's EPUB, opened and saved with an outline of its own: the contents page the
// editor adds and the pages it writes suit the package, so the saved book gains no validator
// finding.

#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "book/QFileUtils.h"
#include "tests/support/BookOpening.h"
#include "tests/support/EpubFixture.h"
#include "tests/support/TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Vellor;

namespace {

const QString kEpubcheckJar = QStringLiteral("/usr/share/java/epubcheck.jar");
const QString kXhtmlNs = QStringLiteral("http://www.w3.org/1999/xhtml");

QByteArray jpegBytes(const QColor &color)
{
    QImage image(300, 400, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// A comic as another tool packs one: a page per image, a navigation document (EPUB 3) and an
// NCX whose entries are the tool's own; EPUB 3 books are laid out at a fixed size.
QByteArray toolDoctype(bool epub3)
{
    return epub3 ? "<!DOCTYPE html>\n"
                 : "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">\n";
}

// firstPage, when given, is the first page's file.
// A comic whose panels are magnified opens as a comic, else as a manga.
bool writeToolEpub(const QString &path, bool epub3, const QByteArray &firstPage = QByteArray(), bool magnified = false)
{
    const QByteArray doctype = toolDoctype(epub3);
    const QByteArray viewport = epub3 ? "<meta name=\"viewport\" content=\"width=300, height=400\"/>" : "";
    const auto page = [&](const QByteArray &n) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + doctype
               + "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p" + n + "</title>" + viewport
               + "</head><body><div><img src=\"../images/p" + n + ".jpg\" alt=\"\"/></div></body></html>\n";
    };
    QByteArray opf = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<package xmlns=\"http://www.idpf.org/2007/opf\" version=\""
                     + QByteArray(epub3 ? "3.0" : "2.0")
                     + "\" unique-identifier=\"uid\">\n<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
                       "xmlns:opf=\"http://www.idpf.org/2007/opf\">"
                       "<dc:identifier id=\"uid\">urn:uuid:0a1b2c3d-0000-4000-8000-000000000002</dc:identifier>"
                       "<dc:title>Harbour</dc:title><dc:language>ja</dc:language>";
    if (epub3)
        opf += "<meta property=\"dcterms:modified\">2020-01-01T00:00:00Z</meta>"
               "<meta property=\"rendition:layout\">pre-paginated</meta>";
    if (magnified)
        opf += "<meta name=\"region-mag\" content=\"true\"/>";
    opf += "<meta name=\"book-type\" content=\"comic\"/><meta name=\"original-resolution\" content=\"300x400\"/>"
           "</metadata>\n<manifest>\n";
    if (epub3)
        opf += "<item id=\"nav\" href=\"xhtml/nav.xhtml\" media-type=\"application/xhtml+xml\" properties=\"nav\"/>\n";
    opf += "<item id=\"ncx\" href=\"xhtml/toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>\n"
           "<item id=\"p1\" href=\"xhtml/p1.xhtml\" media-type=\"application/xhtml+xml\"/>\n"
           "<item id=\"p2\" href=\"xhtml/p2.xhtml\" media-type=\"application/xhtml+xml\"/>\n"
           "<item id=\"i1\" href=\"images/p1.jpg\" media-type=\"image/jpeg\"/>\n"
           "<item id=\"i2\" href=\"images/p2.jpg\" media-type=\"image/jpeg\"/>\n"
           "</manifest>\n<spine toc=\"ncx\"><itemref idref=\"p1\"/><itemref idref=\"p2\"/></spine>\n</package>\n";
    const QByteArray ncx =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\">\n"
        "<head><meta name=\"dtb:uid\" content=\"urn:uuid:0a1b2c3d-0000-4000-8000-000000000002\"/>"
        "<meta name=\"dtb:depth\" content=\"1\"/><meta name=\"dtb:totalPageCount\" content=\"0\"/>"
        "<meta name=\"dtb:maxPageNumber\" content=\"0\"/></head>"
        "<docTitle><text>Harbour</text></docTitle><navMap>\n"
        "<navPoint id=\"n1\" playOrder=\"1\"><navLabel><text>Uno</text></navLabel><content src=\"p1.xhtml\"/></navPoint>\n"
        "<navPoint id=\"n2\" playOrder=\"2\"><navLabel><text>Dos</text></navLabel><content src=\"p2.xhtml\"/></navPoint>\n"
        "</navMap></ncx>\n";
    QList<QPair<QByteArray, QByteArray>> files{{"OPS/package.opf", opf},
                                               {"OPS/xhtml/toc.ncx", ncx},
                                               {"OPS/xhtml/p1.xhtml", firstPage.isNull() ? page("1") : firstPage},
                                               {"OPS/xhtml/p2.xhtml", page("2")},
                                               {"OPS/images/p1.jpg", jpegBytes(Qt::red)},
                                               {"OPS/images/p2.jpg", jpegBytes(Qt::blue)}};
    if (epub3)
        files.append(qMakePair(QByteArray("OPS/xhtml/nav.xhtml"),
                      QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" "
                      "xmlns:epub=\"http://www.idpf.org/2007/ops\"><head><title>Contents</title></head><body>"
                      "<nav epub:type=\"toc\"><ol><li><a href=\"p1.xhtml\">Uno</a></li><li><a href=\"p2.xhtml\">Dos</a>"
                      "</li></ol></nav></body></html>\n")));
    return writeEpub(path, "OPS/package.opf", files);
}

// Saves as the shell's Save does, outline rebuilt.
bool saveAsTheShellDoes(FixedLayoutBook *book)
{
    book->generateNCX(true);
    book->generateOPF();
    return !book->isModified();
}

// The packed book as a reader gets it: the mimetype first and stored, then the rest.
bool zipFolder(const QString &folder, const QString &epub)
{
    for (const QStringList &arguments :
         {QStringList{"-X", "-0", "-q", epub, "mimetype"}, QStringList{"-X", "-r", "-q", epub, ".", "-x", "mimetype"}}) {
        QProcess zip;
        zip.setWorkingDirectory(folder);
        zip.start("zip", arguments);
        if (!zip.waitForFinished(60000) || zip.exitStatus() != QProcess::NormalExit || zip.exitCode() != 0)
            return false;
    }
    return true;
}

// The validator's findings about an EPUB, each without the file's path.
QStringList epubcheckFindings(const QString &epub, QString *output)
{
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    // Compiled only so far: a check takes a third of the time.
    check.start("java", {"-XX:TieredStopAtLevel=1", "-XX:+UseSerialGC", "-jar", kEpubcheckJar, epub});
    check.waitForFinished(300000);
    *output = QString::fromUtf8(check.readAll());
    QStringList findings;
    static const QRegularExpression finding(QStringLiteral("^(FATAL|ERROR|WARNING)\\b"));
    for (QString line : output->split(QLatin1Char('\n'))) {
        if (!finding.match(line).hasMatch())
            continue;
        line.replace(epub, QStringLiteral("<book>"));
        findings << line.trimmed();
    }
    findings.sort();
    return findings;
}

// Opens the book, retitles its first page as an edit of the author's would, and saves: every
// other file in and beside the book stays as it was. page gets the page's bytes after the save,
// without a byte-order mark.
void retitleFirstPage(const QString &folder, const QString &opfPath, QByteArray *page)
{
    QMap<QString, QByteArray> files = treeBytes(folder);
    std::unique_ptr<FixedLayoutBook> book = BookOpening::asTheShellDoes(opfPath);
    QVERIFY(book);
    Page *first = book->page(0);
    const QString pagePath = QDir(folder).relativeFilePath(first->getFilePath());
    QString edited = QFileUtils::readDocumentText(first->getFilePath());
    QVERIFY(edited.contains("<title>p1</title>"));
    edited.replace("<title>p1</title>", "<title>Uno, editado</title>");
    first->setEditedHTML(edited);
    first->setDirty();
    QVERIFY(saveAsTheShellDoes(book.get()));
    book.reset();

    QMap<QString, QByteArray> saved = treeBytes(folder);
    *page = saved.take(pagePath);
    if (page->startsWith("\xEF\xBB\xBF"))
        page->remove(0, 3);
    files.remove(pagePath);
    // The book's own log tells of every open.
    const QString bookLog = "px2-Harbour/OPS/misc/lx_book.log";
    QVERIFY(saved.take(bookLog).startsWith(files.take(bookLog)));
    QCOMPARE(saved.keys(), files.keys());
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY2(saved.value(it.key()) == it.value(), qPrintable(it.key()));
}

// The contents page the package's guide names, as a path inside the book.
QString contentsPageOf(const QString &opfPath)
{
    QDomDocument opf;
    opf.setContent(bytesOf(opfPath), false);
    const QString href = opf.elementsByTagName("reference").item(0).toElement().attribute("href");
    return href.isEmpty() ? QString() : QFileInfo(opfPath).absoluteDir().absoluteFilePath(href);
}

} // namespace

class TestForeignContentsPage : public QObject
{
    Q_OBJECT

private slots:
    void theContentsPageSuitsThePackageAndAddsNoFinding_data()
    {
        QTest::addColumn<bool>("epub3");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("viewport");
        QTest::newRow("EPUB 3, fixed layout") << true << "xhtml" << "width=300, height=400";
        QTest::newRow("EPUB 2") << false << "html" << "";
    }

    void theContentsPageSuitsThePackageAndAddsNoFinding()
    {
        QFETCH(bool, epub3);
        QFETCH(QString, suffix);
        QFETCH(QString, viewport);
        QTemporaryDir dir;
        const QString original = dir.filePath("Harbour.epub");
        QVERIFY(writeToolEpub(original, epub3));
        QString why;
        const QString opfPath = QFileUtils::opfPathFor(original, &why);
        QVERIFY2(!opfPath.isEmpty(), qPrintable(why));
        const QString root = QDir::cleanPath(QFileInfo(opfPath).absoluteDir().absoluteFilePath(".."));

        std::unique_ptr<FixedLayoutBook> book = BookOpening::asTheShellDoes(opfPath);
        QVERIFY(book);
        QVERIFY(saveAsTheShellDoes(book.get()));
        book.reset();

        const QString tocPath = contentsPageOf(opfPath);
        QCOMPARE(QFileInfo(tocPath).fileName(), "toc." + suffix);
        const QByteArray tocBytes = bytesOf(tocPath);
        QDomDocument page;
        QString error;
        int line = 0;
        QVERIFY2(page.setContent(tocBytes, true, &error, &line), qPrintable(QStringLiteral("%1 at line %2: %3")
                                                                                .arg(error).arg(line)
                                                                                .arg(QString::fromUtf8(tocBytes))));
        QCOMPARE(page.documentElement().namespaceURI(), kXhtmlNs);
        QCOMPARE(page.documentElement().localName(), QStringLiteral("html"));
        // An EPUB 3 reader takes the HTML document type only; an EPUB 2 book keeps the XHTML one.
        QCOMPARE(page.doctype().name(), QStringLiteral("html"));
        QCOMPARE(page.doctype().systemId().isEmpty(), epub3);
        QCOMPARE(tocBytes.contains("DTD"), !epub3);
        QString viewportFound;
        const QDomNodeList metas = page.elementsByTagNameNS(kXhtmlNs, "meta");
        for (int i = 0; i < metas.count(); ++i) {
            if (metas.item(i).toElement().attribute("name") == "viewport")
                viewportFound = metas.item(i).toElement().attribute("content");
        }
        QCOMPARE(viewportFound, viewport);
        QCOMPARE(page.elementsByTagNameNS(kXhtmlNs, "a").count(), 2);

        // Opened and saved again, the editor knows the page for its own and writes the same.
        book = BookOpening::asTheShellDoes(opfPath);
        QVERIFY(book);
        QVERIFY(saveAsTheShellDoes(book.get()));
        book.reset();
        QCOMPARE(contentsPageOf(opfPath), tocPath);
        QCOMPARE(bytesOf(tocPath), tocBytes);

        // An edited page keeps its own document type; nothing else in or beside the book changes.
        QByteArray editedPage;
        retitleFirstPage(dir.path(), opfPath, &editedPage);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(editedPage.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + toolDoctype(epub3) + "<html"),
                 editedPage.constData());
        QVERIFY2(editedPage.contains("<title>Uno, editado</title>"), editedPage.constData());

        if (!QFileInfo::exists(kEpubcheckJar))
            QSKIP("epubcheck is missing: run scripts/install-deps.sh");
        const QString packed = dir.filePath("Saved.epub");
        QVERIFY(zipFolder(root, packed));
        QString output;
        const QStringList before = epubcheckFindings(original, &output);
        QVERIFY2(output.contains(QLatin1String("EPUBCheck completed")), qPrintable(output));
        QStringList after = epubcheckFindings(packed, &output);
        QVERIFY2(output.contains(QLatin1String("EPUBCheck completed")), qPrintable(output));
        for (const QString &found : before)
            after.removeOne(found);
        QVERIFY2(after.isEmpty(), qPrintable(after.join('\n')));
    }

    // The document type is looked for in the file as written: past the first part read, with the
    // characters of the file's encoding, and only as XML allows it.
    void anEditedPageKeepsItsDocumentTypeWhereverItsPrologEndsAndStaysXml_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<bool>("comic");
        QTest::addColumn<QString>("paragraph");
        const QString ola = QString::fromUtf8("Ola \xC3\xA9");
        const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        const QByteArray xhtml11 = toolDoctype(false);
        const QByteArray body = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p1</title></head>"
                                "<body><div><img src=\"../images/p1.jpg\" alt=\"\"/></div><p>Ola \xC3\xA9</p></body></html>\n";
        const QByteArray longComment = "<!-- " + QByteArray(70 * 1024, 'c') + " -->\n";
        QTest::newRow("after a comment longer than the first part read")
            << declaration + longComment + xhtml11 + body << xhtml11 << false << ola;

        // A two-byte character stands where the first part read ends.
        const QByteArray ownSystem =
            "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"http://example.org/dtd/xhtml11-\xC3\xBC.dtd\">\n";
        QByteArray straddling = declaration + ownSystem + body;
        const int fillerText = 64 * 1024 - 1 - straddling.indexOf("\xC3\xA9") - 9;
        straddling.replace("<p>", "<!-- " + QByteArray(fillerText, 'c') + " --><p>");
        QVERIFY(straddling.indexOf("\xC3\xA9") == 64 * 1024 - 1);
        QTest::newRow("with a character cut where the first part read ends") << straddling << ownSystem << false << ola;

        // Read as HTML: a public identifier with characters XML refuses there is not written.
        const QByteArray refused = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\t<\xC3\xA9\" "
                                   "\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">\n"
                                   "<html><head><title>p1</title></head><body><div><img src=\"../images/p1.jpg\" alt=\"\">"
                                   "</div><p>Ola \xC3\xA9<br></p></body></html>\n";
        QTest::newRow("a page read as HTML whose doctype XML refuses")
            << refused << QByteArray("<!DOCTYPE html>\n") << false << ola;

        // The XHTML DTDs name characters the page need not declare; each save keeps them.
        const QByteArray transitional = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                                        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n";
        QByteArray named = declaration + transitional + body;
        named.replace("<p>Ola \xC3\xA9</p>", "<p title=\"a&nbsp;b\">Fin&nbsp;&mdash; caf&eacute;&hellip;</p>");
        const QString meant = QString::fromUtf8("Fin\u00a0\u2014 caf\u00e9\u2026");
        QTest::newRow("named characters, a manga") << named << transitional << false << meant;
        QTest::newRow("named characters, a comic") << named << transitional << true << meant;
        // More names than entities may grow a page by: still a page, and its edit is saved.
        QByteArray many = declaration + transitional + body;
        many.replace("<p>Ola \xC3\xA9</p>", "<p>" + QByteArray("&nbsp;a").repeated(600000) + "</p>");
        QTest::newRow("many named characters, a manga")
            << many << transitional << false << (QString(QChar(0xa0)) + 'a').repeated(600000);
    }

    void anEditedPageKeepsItsDocumentTypeWhereverItsPrologEndsAndStaysXml()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, written);
        QFETCH(bool, comic);
        QFETCH(QString, paragraph);
        QTemporaryDir dir;
        const QString original = dir.filePath("Harbour.epub");
        QVERIFY(writeToolEpub(original, false, file, comic));
        QString why;
        const QString opfPath = QFileUtils::opfPathFor(original, &why);
        QVERIFY2(!opfPath.isEmpty(), qPrintable(why));
        // Saved twice: the package the editor writes settles on the second save.
        std::unique_ptr<FixedLayoutBook> book;
        for (int save = 0; save < 2; ++save) {
            book = BookOpening::asTheShellDoes(opfPath);
            QVERIFY(book);
            QVERIFY(saveAsTheShellDoes(book.get()));
            book.reset();
        }

        QByteArray page;
        retitleFirstPage(dir.path(), opfPath, &page);
        if (QTest::currentTestFailed())
            return;
        const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        QVERIFY2(page.startsWith(declaration), page.left(300).constData());
        QVERIFY2(page.indexOf(written) > 0, page.left(300).constData());
        QCOMPARE(page.count("<!DOCTYPE"), 1);
        QDomDocument read;
        QString error;
        QVERIFY2(read.setContent(page, true, &error), qPrintable(error));
        QCOMPARE(read.elementsByTagNameNS(kXhtmlNs, "title").item(0).toElement().text(), QStringLiteral("Uno, editado"));
        const QDomElement p = read.elementsByTagNameNS(kXhtmlNs, "p").item(0).toElement();
        QVERIFY2(p.text().endsWith(paragraph), qPrintable(p.text()));
        if (p.hasAttribute("title"))
            QCOMPARE(p.attribute("title"), QString::fromUtf8("a\u00a0b"));
    }
};

QTEST_MAIN(TestForeignContentsPage)
#include "tst_foreigncontentspage.moc"
