/*
 * Tests the DOM helpers by looking up children by attribute, comparing pairs of pages, and writing
 * documents to bytes. Data functions supply rows to the test of the same name, and a shared page
 * template keeps each pair alike except where a row differs. Comparisons are judged by their
 * result and by the debug messages caught in an appender that is renewed for each row. The writer
 * is held to Qt's own output byte for byte, except for the declaration and attribute order, which
 * the tests set themselves.
 */
#include "tests/support/CaptureAppender.h"

#include "book/QDomUtils.h"
#include "platform/Logger.h"

#include <QDomDocument>
#include <QTextStream>
#include <QtTest>

using namespace Vellor::Log;

namespace {

// The body must bring its own body tags, since only html and head are supplied here. Passing both
// strings to one arg call fills both places in a single pass, so a %1 inside the head text would
// not be replaced by the body.
QString page(const QString &head, const QString &body)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n<title>p</title>\n%1\n</head>\n"
                          "%2\n</html>\n").arg(head, body);
}

QByteArray qtSave(const QDomDocument &doc, int indent)
{
    QByteArray bytes;
    {
        // The inner scope destroys the stream before the return, which flushes its buffer into
        // bytes. Without it the array could be returned incomplete.
        QTextStream out(&bytes, QIODevice::WriteOnly);
        doc.save(out, indent);
    }
    return bytes;
}

} // namespace

class TestDomUtils : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row as well as each test function, so a message logged by
    // one row cannot satisfy the checks of the next.
    void init()
    {
        m_capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(m_capture);
        // The messages looked for are logged at Debug, so a higher root level could keep them from
        // the appender.
        Logger::setRootLevel(Level::Debug);
    }
    // Qt Test calls this even when a failed check has left the test early, so the appender does
    // not stay registered.
    void cleanup() { Logger::removeAppender(m_capture); }

    void childByAttribute()
    {
        QDomDocument doc;
        // The ids are chosen to collide: "a" is on an i and on a later j, "A" differs only in
        // case, and "deep" sits one level further down. The href values tell which element was
        // returned.
        QVERIFY(doc.setContent(QStringLiteral(
            "<m>text<i id=\"a\" href=\"x\"/><i href=\"y\"/><i id=\"A\"/><j id=\"a\" href=\"z\"/><g><i id=\"deep\"/></g></m>")));
        QDomElement m = doc.documentElement();
        // Both i and j carry the id "a"; x rather than z shows that the first in document order
        // wins.
        QCOMPARE(QDomUtils::getChildElementByAttribute(m, "id", "a").attribute("href"), QString("x"));
        QCOMPARE(QDomUtils::getChildElementByAttribute(m, "id", "A").tagName(), QString("i"));
        // Only direct children are searched, so a grandchild is not found.
        QVERIFY(QDomUtils::getChildElementByAttribute(m, "id", "deep").isNull());
        QVERIFY(QDomUtils::getChildElementByAttribute(m, "id", "none").isNull());
        QVERIFY(QDomUtils::getChildElementByAttribute(QDomNode(), "id", "a").isNull());

        // An empty value matches the first child without the attribute: here the text node,
        // which as an element is null.
        QVERIFY(QDomUtils::getChildElementByAttribute(m, "id", "").isNull());
        // With the text gone, the first i is passed over because it has an id, and the second i,
        // with href y, is the first child without one.
        m.removeChild(m.firstChild());
        QCOMPARE(QDomUtils::getChildElementByAttribute(m, "id", "").attribute("href"), QString("y"));
    }

    void compareBodies_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("same");

        const QString body = "<body>\n<div class=\"fs\" id='p1'>\n  <img src=\"a.jpg\"/>\n  <p>Hello world</p>\n</div>\n</body>";
        QTest::newRow("identical") << body << body << true;
        // A run of blanks or line breaks equals a single blank, as long as both sides have some
        // whitespace at that place.
        QTest::newRow("line breaks and runs of blanks")
            << body << "<body> <div class=\"fs\"   id='p1'> <img src=\"a.jpg\"/>\n\n<p>Hello    world</p> </div> </body>" << true;
        // Double quotes, single quotes, the quot entity and no quotes at all count as equal, so
        // id='p1' matches id=&quot;p1&quot;.
        QTest::newRow("quoting") << body
            << "<body>\n<div class=fs id=&quot;p1&quot;>\n  <img src='a.jpg'/>\n  <p>Hello world</p>\n</div>\n</body>" << true;
        // Slashes are ignored too, so a p start tag equals a p end tag. The view need not be well
        // formed for its body to compare equal.
        QTest::newRow("slashes") << body
            << "<body>\n<div class=\"fs\" id='p1'>\n  <img src=\"a.jpg\">\n  <p>Hello world<p>\n<div>\n</body>" << true;
        // Whitespace is shortened but not dropped: the model has a line break before img where the
        // view has nothing, and that is a difference.
        QTest::newRow("blank between tags against none") << body
            << "<body>\n<div class=\"fs\" id='p1'><img src=\"a.jpg\"/>\n  <p>Hello world</p>\n</div>\n</body>" << false;
        QTest::newRow("changed word") << body
            << "<body>\n<div class=\"fs\" id='p1'>\n  <img src=\"a.jpg\"/>\n  <p>Hello World</p>\n</div>\n</body>" << false;
        QTest::newRow("changed attribute value") << body
            << "<body>\n<div class=\"fs\" id='p2'>\n  <img src=\"a.jpg\"/>\n  <p>Hello world</p>\n</div>\n</body>" << false;
        QTest::newRow("head differs only") << "<head><title>a</title></head>" + body
            << "<head><title>b</title></head>" + body << true;
        // The body is copied first because replace changes the string in place. The end tag is
        // recognised in either case, and the comment after it does not count.
        const QString upper = QString(body).replace("</body>", "</BODY>");
        QTest::newRow("upper-case end tag, text after it") << upper << upper + "<!-- tail -->" << true;
    }

    void compareBodies()
    {
        QFETCH(QString, model);
        QFETCH(QString, view);
        QFETCH(bool, same);
        // Both pages get an empty extra head, so no link can influence the result and the body
        // alone decides.
        QCOMPARE(QDomUtils::compareHTML(page("", model), page("", view)), same);
        QCOMPARE(m_capture->contains("QDomUtils", Level::Debug, "HTML content not same"), !same);
        QCOMPARE(m_capture->contains("QDomUtils", Level::Debug, "HTML content same"), same);
    }

    void compareLinks_data()
    {
        QTest::addColumn<QString>("modelHead");
        QTest::addColumn<QString>("viewHead");
        QTest::addColumn<bool>("same");

        const QString css = "<link rel=\"stylesheet\" type=\"text/css\" href=\"a.css\"/>";
        QTest::newRow("no links") << "" << "" << true;
        QTest::newRow("model without links") << "" << css << true;
        QTest::newRow("view without links") << css << "" << false;
        // Links are matched by the names of their attributes, not by the values, so a.css and
        // other.css count as a match.
        QTest::newRow("other file, same attribute names") << css
            << "<link rel=\"stylesheet\" type=\"text/css\" href=\"other.css\"/>" << true;
        QTest::newRow("first view link of the same size qualifies") << css
            << "<link rel=\"stylesheet\" type=\"text/css\" href=\"b.css\"/><link rel=\"stylesheet\" media=\"all\" href=\"c.css\"/>" << true;
        // The search goes on past candidates that fail: the first link has media instead of type,
        // the second has only href, and the third has all three names.
        QTest::newRow("later view link qualifies") << css
            << "<link rel=\"stylesheet\" media=\"all\" href=\"c.css\"/><link href=\"b.css\"/><link rel=\"stylesheet\" type=\"text/css\" href=\"b.css\"/>" << true;
        // The model link has four attributes and the view link three, so the extra class leaves it
        // without a partner.
        QTest::newRow("marker attribute only in model") << "<link rel=\"stylesheet\" type=\"text/css\" href=\"s.css\" class=\"orvn-lx-generated\"/>"
            << css << false;
        QTest::newRow("two model links, one missing in view") << css + "<link rel=\"icon\" href=\"i.png\"/>" << css << false;
    }

    void compareLinks()
    {
        QFETCH(QString, modelHead);
        QFETCH(QString, viewHead);
        QFETCH(bool, same);
        // One body serves both pages, so a false result can only come from the links.
        const QString body = "<body><p>x</p></body>";
        QCOMPARE(QDomUtils::compareHTML(page(modelHead, body), page(viewHead, body)), same);
        QCOMPARE(m_capture->contains("QDomUtils", Level::Debug, "Failed to find view link tag in model"), !same);
    }

    void compareLinkLog()
    {
        const QString body = "<body><p>x</p></body>";
        // The first view link shares rel with the model but has media where the model has href.
        // That logs one match and one failure before the second link fits, so all three messages
        // appear in one comparison.
        QVERIFY(QDomUtils::compareHTML(page("<link rel=\"a\" href=\"b\"/>", body),
                                       page("<link rel=\"a\" media=\"b\"/><link rel=\"a\" href=\"c\"/>", body)));
        QVERIFY(m_capture->contains("QDomUtils", Level::Debug, "Matched attribute rel"));
        QVERIFY(m_capture->contains("QDomUtils", Level::Debug, "Failed matching attribute media"));
        QVERIFY(m_capture->contains("QDomUtils", Level::Debug, "A link tag matched in model and view"));
    }

    void compareMalformedView()
    {
        // Only the links before the first parse error of the view count.
        const QString body = "<body><p>x</p></body>";
        const QString model = page("<link rel=\"a\" href=\"b\"/>", body);
        // The unclosed br makes the head end tag a mismatch. Here the link comes after that error
        // and is not seen; in the next call it comes before the error and is found.
        QVERIFY(!QDomUtils::compareHTML(model, "<html><head><br></head><link rel=\"a\" href=\"b\"/>" + body + "</html>"));
        QVERIFY(QDomUtils::compareHTML(model, "<html><head><link rel=\"a\" href=\"b\"/><br></head>" + body + "</html>"));
    }

    void writerMatchesQtLayout_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<int>("indent");
        const QString doc1 = "<package version=\"2.0\"><metadata><dc:title>T &amp; &lt;b&gt; ]]&gt; \u00e9 \u6f2b</dc:title>"
                             "<meta name=\"a&quot;b\"/></metadata><!-- c --><x>mixed <b>bold</b> tail<!--c2--></x>"
                             "<y><![CDATA[a<b]]></y><e>--</e><!--ends-->text</package>";
        const QString doc2 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE ncx PUBLIC \"-//NISO//DTD ncx 2005-1//EN\" "
                             "\"http://www.daisy.org/z3986/2005/ncx-2005-1.dtd\">\n<ncx v=\"1\"><head/><t a=\"line\nbreak\ttab\"> spaced </t>"
                             "<?pi data?></ncx>";
        // Indent 4 nests lines by four blanks, 0 breaks lines without indenting them, and -1 adds
        // no whitespace.
        for (int indent : {4, 0, -1}) {
            QTest::addRow("mixed content, indent %d", indent) << doc1 << indent;
            QTest::addRow("declaration and doctype, indent %d", indent) << doc2 << indent;
        }
        // The second character does not exist in Latin-1, so output that followed the declared
        // encoding could not hold it as the expected UTF-8 bytes.
        QTest::newRow("latin-1 declaration") << "<?xml version='1.0' encoding='ISO-8859-1'?><r><a>\u00e9 \u6f2b</a></r>" << 4;
        // This first node sets the declared flag in the test but is not named xml, so it stays in
        // the document and a declaration is expected in front of it.
        QTest::newRow("instruction naming an encoding, no declaration")
            << "<?xml-stylesheet href=\"s.css\" encoding=\"CP949\"?><r><a>\u00e9 \u6f2b</a></r>" << 4;
    }

    void writerMatchesQtLayout()
    {
        // With at most one attribute per element Qt's order cannot differ, so the bytes must agree.
        QFETCH(QString, xml);
        QFETCH(int, indent);
        QDomDocument doc;
        QVERIFY(doc.setContent(xml));
        const QByteArray written = QDomUtils::toByteArray(doc, indent);
        // A declaration read is written as the writer's own, of UTF-8 whatever was read (Qt
        // echoes what it read, quotes, encoding and all); the rest is in UTF-8 as Qt writes a
        // document that declares no other encoding.
        // Another instruction in the declaration's place gets one before it.
        const bool declared = doc.firstChild().isProcessingInstruction();
        // The flag above has to be read before this removal, which changes what the first child
        // is.
        if (doc.firstChild().nodeName() == QLatin1String("xml"))
            doc.removeChild(doc.firstChild());
        QByteArray expected = qtSave(doc, indent);
        if (declared)
            expected.prepend("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
        QCOMPARE(written, expected);
    }

    void writerOrdersAttributes()
    {
        QDomDocument a;
        QDomElement ea = a.createElement("item");
        // The same five names are set in two different orders, and both documents must give the
        // same bytes. The expected text puts id, href and media-type ahead of alpha, so the order
        // is not purely alphabetical.
        for (const char *name : {"zeta", "media-type", "href", "alpha", "id"})
            ea.setAttribute(name, "v");
        a.appendChild(ea);
        QDomDocument b;
        QDomElement eb = b.createElement("item");
        for (const char *name : {"id", "alpha", "href", "zeta", "media-type"})
            eb.setAttribute(name, "v");
        b.appendChild(eb);
        const QByteArray expected = "<item id=\"v\" href=\"v\" media-type=\"v\" alpha=\"v\" zeta=\"v\"/>\n";
        QCOMPARE(QDomUtils::toByteArray(a, 4), expected);
        QCOMPARE(QDomUtils::toByteArray(b, 4), expected);
    }

private:
    // Held here as well as by the logger, so that tests can query it and cleanup can name the
    // appender to remove.
    std::shared_ptr<CaptureAppender> m_capture;
};

// The class is declared in a source file, so the moc output has to be included below it.
QTEST_MAIN(TestDomUtils)
#include "tst_domutils.moc"
