// Another tool's book that names no author or publisher, saved by the editor: the package it
// writes still holds no metadata element without a value (an empty dc:creator or dc:publisher
// is no valid package), and what the book did name stays.

#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "tests/support/BookOpening.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QDomDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Vellor;

namespace {

// An unpacked comic of two pages whose package names only a title and a language, and
// optionally a creator.
QString writeBook(const QString &root, const QString &extraMetadata)
{
    writeBytes(QDir(root).filePath("mimetype"), "application/epub+zip");
    writeBytes(QDir(root).filePath("META-INF/container.xml"),
               "<?xml version=\"1.0\"?>\n<container version=\"1.0\" "
               "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles>"
               "<rootfile full-path=\"OPS/package.opf\" media-type=\"application/oebps-package+xml\"/>"
               "</rootfiles></container>\n");
    for (const char *name : {"p1", "p2"}) {
        writeBytes(QDir(root).filePath(QStringLiteral("OPS/xhtml/%1.xhtml").arg(QLatin1String(name))),
                   QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>%1</title>"
                                  "<meta name=\"viewport\" content=\"width=600, height=800\"/></head>"
                                  "<body><div><img src=\"../images/p.jpg\" alt=\"%1\"/></div></body></html>\n")
                       .arg(QLatin1String(name))
                       .toUtf8());
    }
    const QString opf = QDir(root).filePath("OPS/package.opf");
    writeBytes(opf, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                   "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" "
                                   "unique-identifier=\"uid\">\n<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
                                   "<dc:identifier id=\"uid\">urn:uuid:1</dc:identifier>"
                                   "<dc:title>Other Tool</dc:title><dc:language>ja</dc:language>%1"
                                   "<meta property=\"rendition:layout\">pre-paginated</meta>"
                                   "<meta name=\"book-type\" content=\"comic\"/>"
                                   "<meta name=\"original-resolution\" content=\"600x800\"/></metadata>\n"
                                   "<manifest>\n<item id=\"p1\" href=\"xhtml/p1.xhtml\" media-type=\"application/xhtml+xml\"/>\n"
                                   "<item id=\"p2\" href=\"xhtml/p2.xhtml\" media-type=\"application/xhtml+xml\"/>\n"
                                   "</manifest>\n<spine>\n<itemref idref=\"p1\"/>\n<itemref idref=\"p2\"/>\n</spine>\n"
                                   "</package>\n")
                            .arg(extraMetadata)
                            .toUtf8());
    return opf;
}

// The texts of the package's elements of that name, as the file on disk has them.
QStringList textsOnDisk(const QString &opfPath, const QString &tag)
{
    QDomDocument doc;
    doc.setContent(bytesOf(opfPath), false);
    QStringList texts;
    const QDomNodeList nodes = doc.elementsByTagName(tag);
    for (int i = 0; i < nodes.count(); ++i)
        texts << nodes.item(i).toElement().text();
    return texts;
}

} // namespace

class TestSavedMetadata : public QObject
{
    Q_OBJECT

private slots:
    void aSaveWritesNoEmptyMetadataElement_data()
    {
        QTest::addColumn<QString>("extraMetadata");
        QTest::addColumn<QStringList>("creators");
        QTest::newRow("no creator, no publisher") << QString() << QStringList();
        QTest::newRow("a creator, no publisher")
            << QStringLiteral("<dc:creator>Someone</dc:creator>") << QStringList{QStringLiteral("Someone")};
    }

    void aSaveWritesNoEmptyMetadataElement()
    {
        QFETCH(QString, extraMetadata);
        QFETCH(QStringList, creators);
        QTemporaryDir dir;
        const QString opf = writeBook(dir.path(), extraMetadata);
        std::unique_ptr<FixedLayoutBook> book = BookOpening::asTheShellDoes(opf);
        QVERIFY(book);
        QCOMPARE(book->pageCount(), 2);
        // An edit of one page, as a moved panel is, then the editor's Save: the package's
        // metadata and the book are written.
        book->page(0)->setDirty();
        book->generateOPF();
        QVERIFY(!book->isModified());

        QCOMPARE(textsOnDisk(opf, QStringLiteral("dc:creator")), creators);
        QCOMPARE(textsOnDisk(opf, QStringLiteral("dc:publisher")), QStringList());
        QCOMPARE(textsOnDisk(opf, QStringLiteral("dc:title")), QStringList{QStringLiteral("Other Tool")});
    }
};

QTEST_MAIN(TestSavedMetadata)
#include "tst_savedmetadata.moc"
