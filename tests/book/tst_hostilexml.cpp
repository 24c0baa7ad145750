// Package documents and NCX files that load but that a naive writer would save in a form that
// no longer loads: characters XML does not allow, and a declaration with odd contents.

#include "book/BookFactory.h"
#include "book/FixedLayoutBook.h"
#include "book/NcxDocument.h"
#include "book/Page.h"
#include "book/OPFDocument.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QDomDocument>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

QByteArray opfWithTitle(const QByteArray &declaration, const QByteArray &title)
{
    return declaration
           + "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"id\">"
             "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>"
           + title
           + "</dc:title><meta name=\"book-type\" content=\"comic\"/></metadata>"
             "<manifest><item id=\"p1\" href=\"p1.xhtml\" media-type=\"application/xhtml+xml\"/></manifest>"
             "<spine><itemref idref=\"p1\"/></spine></package>";
}

QByteArray ncxWithLabel(const QByteArray &declaration, const QByteArray &label)
{
    return declaration
           + "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\"><head/><docTitle><text>t</text>"
             "</docTitle><navMap><navPoint id=\"n1\" playOrder=\"1\"><navLabel><text>"
           + label + "</text></navLabel><content src=\"p1.xhtml\"/></navPoint></navMap></ncx>";
}

// What a strict XML 1.0 reader says of the file: empty when it is well-formed.
QString strictXmlError(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

} // namespace

class TestHostileXml : public QObject
{
    Q_OBJECT

private slots:
    void savedDocumentsLoadAgain_data()
    {
        QTest::addColumn<QByteArray>("declaration");
        QTest::addColumn<QByteArray>("text");
        const QByteArray plain = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        QTest::newRow("reference to U+FFFE") << plain << QByteArray("a&#xFFFE;b");
        QTest::newRow("reference to U+FFFF") << plain << QByteArray("a&#xFFFF;b");
        QTest::newRow("reference to a lone surrogate") << plain << QByteArray("a&#xD800;b");
        QTest::newRow("reference to a C0 control") << plain << QByteArray("a&#x1;b&#x1F;c");
        QTest::newRow("apostrophe as version") << QByteArray("<?xml version=\"'\"?>\n") << QByteArray("plain");
        QTest::newRow("apostrophe in encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF'8\"?>\n")
                                                << QByteArray("plain");
        QTest::newRow("tab, line feed and a pair survive") << plain << QByteArray("a&#x9;b&#xA;c\xF0\x9F\x98\x80");
    }

    void savedDocumentsLoadAgain()
    {
        QFETCH(QByteArray, declaration);
        QFETCH(QByteArray, text);
        QTemporaryDir dir;

        const QString opfPath = dir.filePath("content.opf");
        writeBytes(opfPath, opfWithTitle(declaration, text));
        {
            OPFDocument opf(opfPath);
            if (!opf.initOrLoad())
                QSKIP("Qt's parser refuses this one at load, which is sound");
            QVERIFY(opf.save());
        }
        const QByteArray savedOpf = bytesOf(opfPath);
        QVERIFY2(strictXmlError(savedOpf).isEmpty(), qPrintable(strictXmlError(savedOpf) + "\n" + savedOpf));
        QVERIFY2(savedOpf.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), savedOpf.constData());
        OPFDocument again(opfPath);
        QVERIFY2(again.initOrLoad(), qPrintable(again.errorString()));
        QCOMPARE(again.metaValue("dc:title", false).isEmpty(), text.isEmpty());

        const QString ncxPath = dir.filePath("toc.ncx");
        writeBytes(ncxPath, ncxWithLabel(declaration, text));
        {
            NcxDocument ncx(ncxPath, nullptr);
            QVERIFY(ncx.isLoaded());
            QVERIFY(ncx.save());
        }
        const QByteArray savedNcx = bytesOf(ncxPath);
        QVERIFY2(strictXmlError(savedNcx).isEmpty(), qPrintable(strictXmlError(savedNcx) + "\n" + savedNcx));
        NcxDocument ncxAgain(ncxPath, nullptr);
        QVERIFY(ncxAgain.isLoaded());
        QVERIFY(!ncxAgain.getPageTitle("p1.xhtml").isEmpty());
    }

    // The whole book: opened, saved and opened again; nothing beside the book folder changes.
    void hostileBookSavesIntoABookThatOpensAgain()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("book");
        const QString beside = dir.filePath("beside.txt");
        writeBytes(beside, "untouched");
        QImage image(60, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        QVERIFY(QDir().mkpath(folder + "/html"));
        QVERIFY(image.save(folder + "/html/p1.png"));
        writeBytes(folder + "/html/p1.xhtml",
                   "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p&#x1;</title></head>"
                   "<body><div><img src=\"p1.png\"/></div></body></html>");
        const QByteArray opf =
            "<?xml version=\"'\" encoding=\"UTF'8\"?>\n"
            "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"id\">"
            "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>T&#xFFFE;&#xD800;</dc:title>"
            "<meta name=\"book-type\" content=\"comic\"/><meta name=\"fixed-layout\" content=\"true\"/>"
            "<meta name=\"region-mag\" content=\"true\"/><meta name=\"orientation-lock\" content=\"portrait\"/>"
            "<meta name=\"original-resolution\" content=\"600x800\"/></metadata>"
            "<manifest><item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>"
            "<item id=\"p1\" href=\"html/p1.xhtml\" media-type=\"application/xhtml+xml\"/></manifest>"
            "<spine toc=\"ncx\"><itemref idref=\"p1\"/></spine></package>";
        writeBytes(folder + "/content.opf", opf);
        writeBytes(folder + "/toc.ncx", ncxWithLabel("<?xml version=\"1.0\"?>\n", "L&#xFFFF;"));

        {
            std::unique_ptr<Vellor::FixedLayoutBook> book(Vellor::BookFactory::instance()->openBook(folder + "/content.opf"));
            if (!book)
                QSKIP("Qt's parser refuses this package at load, which is sound");
            QCOMPARE(book->pageCount(), 1);
            book->page(0)->setDirty();
            book->generateNCX(true);
            book->generateOPF();
        }
        for (const QString &file : {QString("content.opf"), QString("toc.ncx"), QString("html/p1.xhtml")}) {
            const QByteArray saved = bytesOf(folder + "/" + file);
            QVERIFY2(strictXmlError(saved).isEmpty(), qPrintable(file + ": " + strictXmlError(saved)));
        }
        std::unique_ptr<Vellor::FixedLayoutBook> again(Vellor::BookFactory::instance()->openBook(folder + "/content.opf"));
        QVERIFY(again);
        QCOMPARE(again->pageCount(), 1);
        QCOMPARE(again->bookMetadata().title(), QString("T") + QChar(0xFFFD) + QChar(0xFFFD));
        QCOMPARE(bytesOf(beside), QByteArray("untouched"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
                 QStringList({"beside.txt", "book"}));
    }

    void allowedCharactersAreKeptAsTheyWere()
    {
        QTemporaryDir dir;
        const QString opfPath = dir.filePath("content.opf");
        writeBytes(opfPath, opfWithTitle("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", "a&#x9;b\xF0\x9F\x98\x80&#xFFFE;"));
        {
            OPFDocument opf(opfPath);
            QVERIFY(opf.initOrLoad());
            QVERIFY(opf.save());
        }
        OPFDocument again(opfPath);
        QVERIFY(again.initOrLoad());
        QCOMPARE(again.metaValue("dc:title", false),
                 QString("a\tb") + QString::fromUcs4(U"\U0001F600") + QChar(0xFFFD));
    }
};

QTEST_MAIN(TestHostileXml)
#include "tst_hostilexml.moc"
