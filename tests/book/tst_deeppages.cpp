// Pages that nest elements deeper than the web view keeps (it makes deeper ones siblings of
// their parents): their edits are refused with a message, never stored flattened, and such a
// page left alone keeps its file byte for byte.

#include "book/BookFactory.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "book/PageDocument.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QByteArray kDeepestWords = "words at the bottom";

// A comic page showing p1.png, its body holding divs nested so that the deepest element lies
// depth levels down from the html element.
QByteArray deepPage(int depth, bool xml)
{
    const int divs = depth - 2;
    QByteArray page = xml ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
                          : "<html>";
    page += "<head><title>p</title></head><body><div class=\"fs\"><img src=\"p1.png\"";
    page += xml ? "/>" : ">";
    page += "</div>" + QByteArray("<div>").repeated(divs) + kDeepestWords + QByteArray("</div>").repeated(divs);
    // An end tag left out: only an HTML reader takes the page.
    page += xml ? "</body></html>" : "<p>open</body></html>";
    return page;
}

// An XHTML page whose entity holds elements nested count deep, referred to in a paragraph.
QByteArray entityPage(int count)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html [<!ENTITY deep \""
           + QByteArray("<b>").repeated(count) + kDeepestWords + QByteArray("</b>").repeated(count)
           + "\">]>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title></head><body>"
             "<div class=\"fs\"><img src=\"p1.png\"/></div><p>&deep;</p></body></html>";
}

QString writeBook(const QString &folder, const QByteArray &page)
{
    QImage image(60, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!QDir().mkpath(folder + "/html") || !image.save(folder + "/html/p1.png"))
        return QString();
    writeBytes(folder + "/html/p1.xhtml", page);
    writeBytes(folder + "/content.opf",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"id\">"
               "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>T</dc:title>"
               "<meta name=\"book-type\" content=\"comic\"/><meta name=\"fixed-layout\" content=\"true\"/>"
               "<meta name=\"region-mag\" content=\"true\"/><meta name=\"original-resolution\" content=\"600x800\"/>"
               "</metadata><manifest><item id=\"p1\" href=\"html/p1.xhtml\" media-type=\"application/xhtml+xml\"/>"
               "</manifest><spine><itemref idref=\"p1\"/></spine></package>");
    return folder + "/content.opf";
}

QStringList said(const QSignalSpy &spy)
{
    QStringList lines;
    for (const QList<QVariant> &args : spy)
        lines << args.at(0).toString();
    return lines;
}

} // namespace

class TestDeepPages : public QObject
{
    Q_OBJECT

private slots:
    void depthCountsEntityElementsWhereTheyAreReferred()
    {
        QCOMPARE(PageDocument(QString::fromUtf8(deepPage(600, true))).depth(), 600);
        QCOMPARE(PageDocument(QString::fromUtf8(deepPage(600, false))).depth(), 600);
        // html, body, p and the entity's elements.
        QCOMPARE(PageDocument(QString::fromUtf8(entityPage(1000))).depth(), 1003);
        QCOMPARE(PageDocument(QString()).depth(), 0);
    }

    void aPageDeeperThanTheViewKeepsIsNeverStoredFlattened_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("told");
        QTest::newRow("XHTML 600 deep, edited") << deepPage(600, true) << true << true;
        QTest::newRow("entity of 1000 nested elements, edited") << entityPage(1000) << true << true;
        QTest::newRow("HTML 600 deep, left alone") << deepPage(600, false) << false << true;
        QTest::newRow("XHTML 600 deep, left alone") << deepPage(600, true) << false << true;
        QTest::newRow("XHTML 500 deep, edited") << deepPage(500, true) << true << false;
    }

    void aPageDeeperThanTheViewKeepsIsNeverStoredFlattened()
    {
        QFETCH(QByteArray, page);
        QFETCH(bool, edited);
        QFETCH(bool, told);
        QTemporaryDir dir;
        const QString folder = dir.filePath("book");
        const QString opfPath = writeBook(folder, page);
        QVERIFY(!opfPath.isEmpty());
        const QString pagePath = folder + "/html/p1.xhtml";
        const int depth = PageDocument(QString::fromUtf8(page)).depth();
        const bool tooDeep = depth > 512;

        std::unique_ptr<Vellor::FixedLayoutBook> book(Vellor::BookFactory::instance()->openBook(opfPath));
        QVERIFY(book);
        QCOMPARE(book->pageCount(), 1);
        Vellor::Page *p1 = book->page(0);
        QSignalSpy bookSaid(book.get(), &Vellor::FixedLayoutBook::emitConsoleMessage);
        QSignalSpy pageSaid(p1, &Vellor::Page::emitConsoleMessage);
        p1->parsePage();
        // Told when the page is read, before any edit: as the book opens, or later.
        const QString nested = QStringLiteral("nests its elements deeper than 512 levels");
        QCOMPARE((book->takeOpenMessages() + said(bookSaid)).filter(nested).size(), told ? 1 : 0);

        if (edited)
            p1->setDirty();
        // Saved as the editor saves: the book's style sheet is written and linked too.
        book->setModified();
        book->generateOPF();
        if (edited && tooDeep) {
            // Refused, said, and the page on disk as it was; the edit is still the author's.
            QVERIFY(book->isModified());
            QVERIFY2(said(pageSaid).filter(nested).filter(QStringLiteral("not saved")).size() == 1,
                     qPrintable(said(pageSaid).join('\n')));
            QCOMPARE(bytesOf(pagePath), page);
            return;
        }
        QVERIFY(!book->isModified());
        // Stored whole: as deep as it was, its deepest text there, and read as XML from now on.
        const QByteArray written = bytesOf(pagePath);
        const PageDocument stored(QString::fromUtf8(written));
        QVERIFY(stored.isXml());
        QCOMPARE(stored.depth(), depth);
        QVERIFY(written.contains(kDeepestWords));
        QCOMPARE(said(pageSaid).filter(nested).size(), 0);
    }
};

QTEST_MAIN(TestDeepPages)
#include "tst_deeppages.moc"
