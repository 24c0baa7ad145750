/*
 * Generates a book's table-of-contents page from its NCX and reads the result back, both as raw
 * bytes and as parsed XML. Each test builds a temporary book folder, gives TocDocument an
 * NcxDocument and metadata naming the page, and then checks generate() or isGeneratedByApp(). The
 * NCX has to be on disk before its document is constructed, and the page's path comes from the
 * book folder and the contents page in the metadata. The later tests cover refusals: no NCX, a
 * broken one, a page outside the book and a folder that cannot be made.
 */
#include "book/BookMetadata.h"
#include "book/NcxDocument.h"
#include "book/TocDocument.h"
#include "tests/support/PackageFixture.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace PackageFixture;

namespace {

BookMetadata metadataFor(const QString &bookDir, const QString &title, const QString &tocPage)
{
    BookMetadata metadata;
    metadata.setBookDirectory(bookDir);
    metadata.setTitle(title);
    metadata.setTocPage(tocPage);
    return metadata;
}

// Parses the whole file as XML; fails the test with the reader's message if it is not well-formed.
QDomDocument parseWellFormed(const QString &path)
{
    // The stream reader runs to the end first because it can give the position of an error. Any
    // failure comes back as a null document, so callers must check isNull() before they look for
    // elements.
    const QByteArray bytes = readFile(path);
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        qWarning() << reader.errorString() << reader.lineNumber() << reader.columnNumber() << bytes;
    QDomDocument doc;
    if (reader.hasError() || !doc.setContent(bytes, false))
        return QDomDocument();
    return doc;
}

QString textOf(const QDomDocument &doc, const QString &tag, int index = 0)
{
    // An index past the last match gives a null node, whose text is empty, so a missing tag reads
    // like an empty one.
    return doc.elementsByTagName(tag).item(index).toElement().text();
}

} // namespace

class TestTocDocument : public QObject
{
    Q_OBJECT

private slots:
    void generatesNestedListFromNcx()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("html"))));
        const QString ncxPath = dir.filePath(QStringLiteral("toc.ncx"));
        writeFile(ncxPath, ncxText({}).toUtf8());
        NcxDocument ncx(ncxPath, nullptr);
        // The returned node is kept because the next call passes it as the parent, which is what
        // puts "Scene" one level below "Chapter 1".
        const QDomNode first = ncx.createNavPoint(QStringLiteral("Chapter 1"), dir.filePath(QStringLiteral("html/Page-1.html")), ncx.getNavMap());
        ncx.createNavPoint(QStringLiteral("Scene"), dir.filePath(QStringLiteral("html/Page-2.html")), first);
        // This page lies in the book folder itself and not in html, so its link has to climb out
        // of the contents page's folder.
        ncx.createNavPoint(QStringLiteral("Chapter 2"), dir.filePath(QStringLiteral("Page-3.html")), ncx.getNavMap());

        TocDocument toc(&ncx, metadataFor(dir.path(), QStringLiteral("My Book"), QStringLiteral("html/toc.html")));
        QVERIFY(toc.generate());
        const QString tocPath = dir.filePath(QStringLiteral("html/toc.html"));
        QCOMPARE(toc.path(), tocPath);

        const QByteArray bytes = readFile(tocPath);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF")); // UTF-8 with a byte-order mark
        // Links are relative to html/toc.html: html/Page-1.html becomes Page-1.html, and
        // Page-3.html becomes ../Page-3.html. The inner list must close before its parent's item
        // does.
        QVERIFY(bytes.contains("<ul>\n<li>\n<a href='Page-1.html'>Chapter 1</a>\n<ul>\n<li>\n"
                               "<a href='Page-2.html'>Scene</a>\n</li>\n</ul>\n</li>\n<li>\n"
                               "<a href='../Page-3.html'>Chapter 2</a>\n</li>\n</ul>\n"));

        const QDomDocument doc = parseWellFormed(tocPath);
        QVERIFY(!doc.isNull());
        QCOMPARE(textOf(doc, QStringLiteral("title")), QStringLiteral("Table of Contents"));
        QCOMPARE(textOf(doc, QStringLiteral("h1")).trimmed(), QStringLiteral("My Book"));
        QCOMPARE(doc.elementsByTagName(QStringLiteral("a")).count(), 3);
        QVERIFY(toc.isGeneratedByApp());
        QVERIFY(!toc.elementsByTagName(QStringLiteral("ul")).isEmpty());
    }

    // Each row puts awkward text in three places with different needs: the heading, the link text
    // and the href.
    void titlesAndLabelsAreEscaped_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("file");
        QTest::newRow("markup") << QStringLiteral("Tom & Jerry <3") << QStringLiteral("</a><script>x</script>")
                                << QStringLiteral("html/Page-1.html");
        // The href is written in single quotes, so a bare apostrophe in the file name would end
        // the attribute early.
        QTest::newRow("quotes") << QStringLiteral("\"Quoted\" 'title'") << QStringLiteral("It's 'here'")
                                << QStringLiteral("html/it's.html");
        // Values that look like the template's own placeholders must come out as plain text and
        // not be filled in turn. In the file name, a bare # would start a fragment and cut the
        // path short.
        QTest::newRow("placeholders") << QStringLiteral("%%TOC_CONTENT%% %1") << QStringLiteral("%%BOOK_TITLE%% %2")
                                      << QStringLiteral("html/a&b #1.html");
        // Text that already looks escaped must be escaped again to read back unchanged. XML itself
        // does not define &nbsp;, so passing it through raw would also make the page ill-formed.
        QTest::newRow("entity-like") << QStringLiteral("&amp; &nbsp;") << QStringLiteral("]]> <!-- -->")
                                     << QStringLiteral("html/Page 2.html");
    }

    void titlesAndLabelsAreEscaped()
    {
        QFETCH(QString, title);
        QFETCH(QString, label);
        QFETCH(QString, file);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("html"))));
        const QString ncxPath = dir.filePath(QStringLiteral("toc.ncx"));
        writeFile(ncxPath, ncxText({}).toUtf8());
        NcxDocument ncx(ncxPath, nullptr);
        ncx.createNavPoint(label, dir.filePath(file), ncx.getNavMap());

        TocDocument toc(&ncx, metadataFor(dir.path(), title, QStringLiteral("html/toc.html")));
        QVERIFY(toc.generate());
        const QDomDocument doc = parseWellFormed(dir.filePath(QStringLiteral("html/toc.html")));
        QVERIFY(!doc.isNull());
        // The parser has undone the escaping by now, so equality means the reader sees exactly the
        // title that was set.
        QCOMPARE(textOf(doc, QStringLiteral("h1")).trimmed(), title);
        const QDomElement link = doc.elementsByTagName(QStringLiteral("a")).item(0).toElement();
        QCOMPARE(link.text(), label);
        // The link still leads to the page file.
        const QString href = QUrl::fromPercentEncoding(link.attribute(QStringLiteral("href")).toUtf8());
        // The href counts from the html folder, so that is put in front before both paths are
        // normalised and compared.
        QCOMPARE(QDir::cleanPath(dir.filePath(QStringLiteral("html/") + href)), QDir::cleanPath(dir.filePath(file)));
        QVERIFY(toc.isGeneratedByApp());
    }

    void emptyNavMapGivesNoList()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("html"))));
        const QString ncxPath = dir.filePath(QStringLiteral("toc.ncx"));
        writeFile(ncxPath, ncxText({}).toUtf8());
        NcxDocument ncx(ncxPath, nullptr);
        TocDocument toc(&ncx, metadataFor(dir.path(), QStringLiteral("B"), QStringLiteral("html/toc.html")));
        QVERIFY(toc.generate());
        const QByteArray bytes = readFile(dir.filePath(QStringLiteral("html/toc.html")));
        // With no entries the placeholder's line is left empty between two CRLF line ends, and no
        // empty list element is written.
        QVERIFY(bytes.contains("<div id=\"content\">\r\n\r\n</div>"));
        QVERIFY(!bytes.contains("<ul>"));
        QVERIFY(!parseWellFormed(dir.filePath(QStringLiteral("html/toc.html"))).isNull());
    }

    void recognisesItsOwnPages_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("own");
        QTest::newRow("other tool") << QByteArray("<html><head><meta name=\"generator\" content=\"OtherTool 2.0\"/></head><body/></html>") << false;
        // The code in a meta element of another name does not count; only the generator is looked
        // at.
        QTest::newRow("no generator") << QByteArray("<html><head><meta name=\"author\" content=\"PX2\"/></head><body/></html>") << false;
        QTest::newRow("no meta") << QByteArray("<html><head><title>PX2</title></head><body/></html>") << false;
        QTest::newRow("another version of the editor") << QByteArray("<html><head><meta name=\"generator\" content=\"PX2/1.100/abc/win\"/></head><body/></html>") << true;
        // The code may stand anywhere in the content, and the order of the attributes does not
        // matter.
        QTest::newRow("code inside") << QByteArray("<html><head><meta content=\"made by PX2 tools\" name=\"generator\"/></head><body/></html>") << true;
        // The match is case-sensitive.
        QTest::newRow("lower case") << QByteArray("<html><head><meta name=\"generator\" content=\"px2/1.160\"/></head><body/></html>") << false;
        // A later generator element cannot claim a page whose first one names another tool.
        QTest::newRow("first generator wins") << QByteArray("<html><head><meta name=\"generator\" content=\"Other\"/><meta name=\"generator\" content=\"PX2\"/></head><body/></html>") << false;
    }

    void recognisesItsOwnPages()
    {
        QFETCH(QByteArray, page);
        QFETCH(bool, own);
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("html/toc.html")), page);
        // No NCX is needed to judge an existing page; only generate() depends on it.
        TocDocument toc(nullptr, metadataFor(dir.path(), QStringLiteral("B"), QStringLiteral("html/toc.html")));
        QCOMPARE(toc.isGeneratedByApp(), own);
    }

    void noPageReadCountsAsOwn()
    {
        QTemporaryDir dir;
        TocDocument toc(nullptr, metadataFor(dir.path(), QStringLiteral("B"), QString()));
        // An empty contents page name leaves just the book folder as the path, so there is no file
        // to read.
        QCOMPARE(toc.path(), QDir(dir.path()).absolutePath());
        QVERIFY(toc.toString().isEmpty());
        // With nothing read there is no foreign page to protect, so the answer is true.
        QVERIFY(toc.isGeneratedByApp());
        QVERIFY(!toc.generate()); // no NCX
    }

    void reloadsWhenGivenNewMetadata()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("html/other.html")),
                  "<html><head><meta name=\"generator\" content=\"OtherTool\"/></head><body/></html>");
        TocDocument toc(nullptr, metadataFor(dir.path(), QStringLiteral("B"), QString()));
        QVERIFY(toc.isGeneratedByApp());
        // The same object must drop its earlier answer: it goes from true with no page to false
        // once another tool's page is read.
        toc.load(metadataFor(dir.path(), QStringLiteral("B"), QStringLiteral("html/other.html")));
        QVERIFY(!toc.isGeneratedByApp());
    }

    void unloadedNcxWritesNothing()
    {
        QTemporaryDir dir;
        const QString ncxPath = dir.filePath(QStringLiteral("toc.ncx"));
        // The elements are never closed, so the NCX fails to parse. The pointer given to
        // TocDocument is still not null, which shows that generate() has to look at the loaded
        // state as well.
        writeFile(ncxPath, "<ncx><navMap>");
        NcxDocument ncx(ncxPath, nullptr);
        TocDocument toc(&ncx, metadataFor(dir.path(), QStringLiteral("B"), QStringLiteral("html/toc.html")));
        QVERIFY(!toc.generate());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("html/toc.html"))));
    }

    void pageOutsideTheBookIsRefused()
    {
        QTemporaryDir outer;
        const QString book = outer.filePath(QStringLiteral("book"));
        QVERIFY(QDir().mkpath(book));
        const QString ncxPath = book + QStringLiteral("/toc.ncx");
        // A valid NCX with one entry, so that the refusal below can only come from where the page
        // lies.
        writeFile(ncxPath, ncxText({{QStringLiteral("html/a.html"), QStringLiteral("A")}}).toUtf8());
        NcxDocument ncx(ncxPath, nullptr);
        writeFile(outer.filePath(QStringLiteral("victim.html")), "keep me");

        // The relative path climbs from book/ to the file beside it, which must keep its bytes.
        TocDocument toc(&ncx, metadataFor(book, QStringLiteral("B"), QStringLiteral("../victim.html")));
        QVERIFY(!toc.generate());
        QCOMPARE(readFile(outer.filePath(QStringLiteral("victim.html"))), QByteArray("keep me"));

        // The same file again by its absolute path, which contains no ".." for a check to find.
        toc.load(metadataFor(book, QStringLiteral("B"), outer.filePath(QStringLiteral("victim.html"))));
        QVERIFY(!toc.generate());
        QCOMPARE(readFile(outer.filePath(QStringLiteral("victim.html"))), QByteArray("keep me"));
    }

    void failedWriteIsReported()
    {
        QTemporaryDir dir;
        const QString ncxPath = dir.filePath(QStringLiteral("toc.ncx"));
        writeFile(ncxPath, ncxText({}).toUtf8());
        NcxDocument ncx(ncxPath, nullptr);
        // A plain file holds the name "html", so the folder for the page cannot be created and the
        // write has to fail, whatever rights the user running the test has.
        writeFile(dir.filePath(QStringLiteral("html")), "a file where the folder should be");
        TocDocument toc(&ncx, metadataFor(dir.path(), QStringLiteral("B"), QStringLiteral("html/toc.html")));
        QVERIFY(!toc.generate());
    }
};

QTEST_GUILESS_MAIN(TestTocDocument)
#include "tst_tocdocument.moc"
