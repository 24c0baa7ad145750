/*
 * Checks the helpers that prepare a page's markup for the web engine and for storage. Some rewrite
 * plain text, turning carriage returns into references and requoting one attribute, and are tested
 * from tables of input and expected output. Others change a parsed document by adding or replacing
 * links and scripts under its head, and are tested on elements of a live QWebPage. That page is
 * shared through a member and replaced by each test that needs one; a last test loads the result
 * in a real view.
 */
#include "book/HtmlUtils.h"
#include "web/core/LXQWebView.h"

#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

namespace {
// The head already holds a title, so the tests can tell that a new link is appended after existing
// content.
const char *kPage = "<html><head><title>t</title></head><body><div class=\"fs\"><p>x</p></div></body></html>";
}

class TestHtmlUtils : public QObject
{
    Q_OBJECT

    QWebPage *m_page = nullptr;
    // Parses the text into a fresh page and returns its root element. The element belongs to the
    // page, so a second call ends the use of elements from the first; a test takes its root once
    // and works from that.
    QWebElement root(const QString &html = QString::fromLatin1(kPage))
    {
        delete m_page;
        m_page = new QWebPage;
        m_page->mainFrame()->setHtml(html);
        return m_page->mainFrame()->documentElement();
    }

private slots:
    void carriageReturnsOfTextAreWrittenAsReferences_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << "<p>a\nb</p>" << "<p>a\nb</p>";
        // Only the carriage return is replaced, so \r\n becomes &#13; followed by the same \n. An
        // HTML parser would turn a raw carriage return into a newline, but the reference survives
        // parsing.
        QTest::newRow("text") << "<p>one\rtwo</p><p>three\r\nfour</p>" << "<p>one&#13;two</p><p>three&#13;\nfour</p>";
        QTest::newRow("attribute") << "<p title=\"a\rb\">x</p>" << "<p title=\"a&#13;b\">x</p>";
        // References are not decoded inside scripts, styles and comments, so writing one there
        // would change their content. The upper-case STYLE shows that tag names match in any case,
        // and the last \r, after the comment has closed, counts as text again.
        QTest::newRow("script, style and comment keep theirs")
            << "<script>a\rb</script><STYLE type=\"text/css\">p{}\r</STYLE><!-- c\r -->\r"
            << "<script>a\rb</script><STYLE type=\"text/css\">p{}\r</STYLE><!-- c\r -->&#13;";
    }
    void carriageReturnsOfTextAreWrittenAsReferences()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        QCOMPARE(HtmlUtils::escapeCarriageReturns(html), expected);
    }

    // Qt Test calls this once after the last test. The pointer is still null if no test made a
    // page, and deleting null does nothing.
    void cleanupTestCase() { delete m_page; }

    void normalizeMagnify_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        // The stored form puts the value in single quotes, so the JSON inside can keep its double
        // quotes bare instead of as &quot;.
        QTest::newRow("web engine form")
            << "<div data-app-orvn-magnify=\"{&quot;targetId&quot;:&quot;t1&quot;,&quot;ordinal&quot;:1}\"></div>"
            << "<div data-app-orvn-magnify='{\"targetId\":\"t1\",\"ordinal\":1}'></div>";
        // An apostrophe would end the single-quoted value early, so it has to become &apos;.
        QTest::newRow("apostrophe")
            << "<a data-app-orvn-magnify=\"{&quot;text&quot;:&quot;it's&quot;}\"></a>"
            << "<a data-app-orvn-magnify='{\"text\":\"it&apos;s\"}'></a>";
        QTest::newRow("two identical")
            << "<a data-app-orvn-magnify=\"{&quot;a&quot;:1}\"></a><b data-app-orvn-magnify=\"{&quot;a&quot;:1}\"></b>"
            << "<a data-app-orvn-magnify='{\"a\":1}'></a><b data-app-orvn-magnify='{\"a\":1}'></b>";
        QTest::newRow("two different")
            << "<a data-app-orvn-magnify=\"{&quot;a&quot;:1}\"></a><b data-app-orvn-magnify=\"{&quot;b&quot;:2}\"></b>"
            << "<a data-app-orvn-magnify='{\"a\":1}'></a><b data-app-orvn-magnify='{\"b\":2}'></b>";
        // Running the rewrite on its own output changes nothing, so it may be applied repeatedly.
        QTest::newRow("already stored form")
            << "<a data-app-orvn-magnify='{\"a\":1}'></a>" << "<a data-app-orvn-magnify='{\"a\":1}'></a>";
        // An empty value is requoted too, while the &quot; in title stays, since that attribute
        // keeps its double quotes.
        QTest::newRow("other attributes untouched")
            << "<a title=\"&quot;q&quot;\" data-app-orvn-magnify=\"\">x</a>"
            << "<a title=\"&quot;q&quot;\" data-app-orvn-magnify=''>x</a>";
        QTest::newRow("space around the equals sign")
            << "<a data-app-orvn-magnify = \"{&quot;a&quot;:1}\"></a>" << "<a data-app-orvn-magnify = '{\"a\":1}'></a>";
        QTest::newRow("after a self-closed element")
            << "<br/><img src=\"a.png\"/><a class=\"x\" data-app-orvn-magnify=\"{&quot;a&quot;:1}\">t</a>"
            << "<br/><img src=\"a.png\"/><a class=\"x\" data-app-orvn-magnify='{\"a\":1}'>t</a>";
        // Only the attribute is rewritten: the page's text, its comments and scripts, and the
        // values of other attributes stay as they are.
        const QStringList untouched{
            "<p>Set data-app-orvn-magnify=\"on\" here.</p><p>The \"next\" paragraph.</p>",
            "<p>a=\"on\" and b='off'</p>",
            "<!-- <a data-app-orvn-magnify=\"{&quot;a&quot;:1}\"> --><p>x</p>",
            "<script>var s = '<a data-app-orvn-magnify=\"x\">';</script><p>\"y\"</p>",
            "<style>a[data-app-orvn-magnify=\"x\"] { color: red; }</style>",
            "<title>data-app-orvn-magnify=\"t\"</title>",
            "<a title='data-app-orvn-magnify=\"x\"' data-app-orvn-magnify-other=\"&quot;\">x</a>",
            "<p>1 < 2 and data-app-orvn-magnify=\"x\"</p>",
            "<p>unclosed <a data-app-orvn-magnify=\"{&quot;a"};
        // Each text serves as input and as expected output. Among them, "1 < 2" has a < that opens
        // no tag, and the last one ends inside a value, which must come back whole. Row names
        // count from 1.
        for (int i = 0; i < untouched.size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("not an attribute %1").arg(i + 1))) << untouched[i] << untouched[i];
        QTest::newRow("text beside a rewritten attribute")
            << "<a data-app-orvn-magnify=\"{&quot;a&quot;:1}\">data-app-orvn-magnify=\"on\"</a>"
            << "<a data-app-orvn-magnify='{\"a\":1}'>data-app-orvn-magnify=\"on\"</a>";
        // A large page guards against a rewrite whose cost grows with the square of the number of
        // attributes. arg() fills both %1 marks, so i = 7 gives the ordinal 7 and the text 7.
        QString many;
        QString manyStored;
        for (int i = 0; i < 20000; ++i) {
            many += QString("<a data-app-orvn-magnify=\"{&quot;ordinal&quot;:%1}\">%1</a>").arg(i);
            manyStored += QString("<a data-app-orvn-magnify='{\"ordinal\":%1}'>%1</a>").arg(i);
        }
        QTest::newRow("twenty thousand panels") << many << manyStored;
    }
    void normalizeMagnify()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        QCOMPARE(HtmlUtils::normalizeMagnifyAttributes(html), expected);
    }

    void normalizeSerialisedPage()
    {
        // What the web engine itself writes for the attribute comes back in stored form.
        QWebElement doc = root("<html><head></head><body><div id=\"p\" data-app-orvn-magnify='{\"targetId\":\"t\",\"text\":\"it&apos;s\"}'></div></body></html>");
        const QString serialised = doc.toOuterXml();
        // Guards the premise: if the engine did not write &quot; here, the check below would pass
        // without the rewrite having done anything.
        QVERIFY2(serialised.contains("&quot;"), qPrintable(serialised));
        const QString stored = HtmlUtils::normalizeMagnifyAttributes(serialised);
        QVERIFY2(stored.contains("data-app-orvn-magnify='{\"targetId\":\"t\",\"text\":\"it&apos;s\"}'"), qPrintable(stored));
    }

    void addStyleSheetLink()
    {
        QWebElement doc = root();
        HtmlUtils::addStyleSheetLink(doc, ":/css/css/lx.css");
        // Taking the last child of the head also proves the position: the link comes after the
        // title.
        const QWebElement link = doc.findFirst("head").lastChild();
        QCOMPARE(link.tagName().toLower(), QStringLiteral("link"));
        QCOMPARE(link.attribute("rel"), QStringLiteral("stylesheet"));
        // The resource path ":/css" becomes the URL "qrc:/css", the form in which the web engine
        // can load it.
        QCOMPARE(link.attribute("href"), QStringLiteral("qrc:/css/css/lx.css"));
        QCOMPARE(link.attribute("type"), QStringLiteral("text/css"));
        // List comparison is sensitive to order, so this fixes the order of the attributes as well
        // as their names.
        QCOMPARE(link.attributeNames(), QStringList({"rel", "href", "type"}));
    }

    void createdStyleSheetLinkIsUnique()
    {
        QWebElement doc = root();
        // With no matching link the result is an empty text.
        QCOMPARE(HtmlUtils::findCreatedStyleSheetHref(doc, "data-app-orvn-css", "page"), QString());
        HtmlUtils::setCreatedStyleSheetLink(doc, "data-app-orvn-css", "page", "orvn-lx-style-a.css");
        HtmlUtils::setCreatedStyleSheetLink(doc, "data-app-orvn-css", "book", "orvn-lx-style-template.css");
        HtmlUtils::setCreatedStyleSheetLink(doc, "data-app-orvn-css", "page", "orvn-lx-style-b.css");
        // Setting "page" a second time replaces its first link and leaves "book" alone, so three
        // calls end with two links.
        QCOMPARE(doc.findAll("link[data-app-orvn-css=page]").count(), 1);
        QCOMPARE(doc.findAll("link").count(), 2);
        QCOMPARE(HtmlUtils::findCreatedStyleSheetHref(doc, "data-app-orvn-css", "page"),
                 QStringLiteral("orvn-lx-style-b.css"));
        QCOMPARE(HtmlUtils::findCreatedStyleSheetHref(doc, "data-app-orvn-css", "book"),
                 QStringLiteral("orvn-lx-style-template.css"));
        const QWebElement last = doc.findFirst("head").lastChild();
        // Here the marker attribute comes first and rel follows href, unlike the order
        // addStyleSheetLink writes.
        QCOMPARE(last.attributeNames(), QStringList({"data-app-orvn-css", "href", "rel", "type"}));
    }

    void findHrefTakesTheLastLink()
    {
        // The links marked x are spread over head and body, and the last of them lacks an href.
        // The search must not fall back to two.css.
        QWebElement doc = root("<html><head><link data-m=\"x\" href=\"one.css\"/></head><body>"
                               "<link data-m=\"x\" href=\"two.css\"/><link data-m=\"x\"/><link data-m=\"y\" href=\"three.css\"/></body></html>");
        QCOMPARE(HtmlUtils::findCreatedStyleSheetHref(doc, "data-m", "y"), QStringLiteral("three.css"));
        // The last match has no href: a null text.
        QVERIFY(HtmlUtils::findCreatedStyleSheetHref(doc, "data-m", "x").isNull());
        // All three links marked x go, including those in the body, before one new link takes
        // their place.
        HtmlUtils::setCreatedStyleSheetLink(doc, "data-m", "x", "four.css");
        QCOMPARE(doc.findAll("link[data-m=x]").count(), 1);
        QCOMPARE(HtmlUtils::findCreatedStyleSheetHref(doc, "data-m", "x"), QStringLiteral("four.css"));
    }

    void injectScripts()
    {
        QWebElement doc = root();
        const QString before = doc.toOuterXml();
        // An empty list must leave the serialised document exactly as it was.
        HtmlUtils::injectScripts(doc, {}, "data-app-orvn-lx-injected-script");
        QCOMPARE(doc.toOuterXml(), before);

        HtmlUtils::injectScripts(doc, {":/js/js/jquery.js", ":/js/js/comic-edit.js"}, "data-app-orvn-lx-injected-script");
        // The marker is set as a class, and the scripts are direct children of the head in list
        // order. That order matters when a later script uses an earlier one.
        const QWebElementCollection scripts = doc.findAll("head > script.data-app-orvn-lx-injected-script");
        QCOMPARE(scripts.count(), 2);
        QCOMPARE(scripts.at(0).attribute("src"), QStringLiteral("qrc:/js/js/jquery.js"));
        QCOMPARE(scripts.at(1).attribute("src"), QStringLiteral("qrc:/js/js/comic-edit.js"));
        QCOMPARE(scripts.at(1).attribute("type"), QStringLiteral("text/javascript"));
        // An HTML parser ignores the slash of a self-closed script and would read the markup after
        // it as script text, so the closing tag must be written out.
        QVERIFY2(doc.toOuterXml().contains("</script>"), qPrintable(doc.toOuterXml()));

        // The marker lets the caller take them out again before saving.
        for (QWebElement s : doc.findAll(".data-app-orvn-lx-injected-script"))
            s.removeFromDocument();
        // Equality with the first text also shows that injection leaves no stray whitespace
        // behind.
        QCOMPARE(doc.toOuterXml(), before);
    }

    void xhtmlDocument()
    {
        // Pages are XHTML; a document parsed as XML takes the same links and scripts.
        delete m_page;
        // root() would parse the text as HTML, so this page is built by hand: the MIME type given
        // to setContent selects the XML parser.
        m_page = new QWebPage;
        m_page->mainFrame()->setContent(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><html xmlns=\"http://www.w3.org/1999/xhtml\">"
            "<head><title>t</title></head><body><p>x</p></body></html>", "application/xhtml+xml");
        QWebElement doc = m_page->mainFrame()->documentElement();
        HtmlUtils::addStyleSheetLink(doc, ":/css/css/a.css");
        HtmlUtils::setCreatedStyleSheetLink(doc, "data-m", "x", "b.css");
        HtmlUtils::injectScripts(doc, {":/js/js/a.js"}, "marker");
        const QWebElement head = doc.findFirst("head");
        // Both kinds of link land in the head: the plain one and the marked one.
        QCOMPARE(head.findAll("link").count(), 2);
        QCOMPARE(head.findFirst("script.marker").attribute("src"), QStringLiteral("qrc:/js/js/a.js"));
        QCOMPARE(HtmlUtils::findCreatedStyleSheetHref(doc, "data-m", "x"), QStringLiteral("b.css"));
        QCOMPARE(doc.findFirst("body").toPlainText(), QStringLiteral("x"));
        QCOMPARE(doc.findAll("body").count(), 1);
    }

    void injectedResourcesLoad()
    {
        // What the helpers write loads the embedded files in the editor's own web view.

        QWebElement doc = root("<html><head><title>t</title></head><body><div id=\"d\" class=\"ui-resizable-handle\">x</div></body></html>");
        HtmlUtils::addStyleSheetLink(doc, ":/css/css/jquery-ui.css");
        HtmlUtils::injectScripts(doc, {":/js/js/jquery.min.js", ":/js/js/jquery.json-2.3.js"}, "data-app-orvn-lx-injected-script");

        Vellor::Utils::LXQWebView view(nullptr, 0);
        // The spy must exist before setHtml, because the load may finish during that call. For the
        // same reason the count is checked first: wait() sees only signals that arrive after it
        // starts, and would time out on one already recorded.
        QSignalSpy loaded(&view, &QWebView::loadFinished);
        view.setHtml(doc.toOuterXml(), QUrl("qrc:/html/html/"));
        if (loaded.isEmpty())
            QVERIFY(loaded.wait(10000));
        QWebFrame *frame = view.page()->mainFrame();
        QCOMPARE(frame->evaluateJavaScript("typeof jQuery").toString(), QStringLiteral("function"));
        // toJSON is added to jQuery by the second script, so this passes only if both scripts ran,
        // in list order.
        QCOMPARE(frame->evaluateJavaScript("$.toJSON({a: 1})").toString(), QStringLiteral("{\"a\":1}"));
        // A div is static by default; "absolute" can come only from the linked style sheet's rule
        // for the handle class.
        QCOMPARE(frame->evaluateJavaScript("$('#d').css('position')").toString(), QStringLiteral("absolute"));
    }

    void documentWithoutHead()
    {
        // A fragment root has no head: nothing is added, matching links still go.
        QWebElement doc = root("<html><body><div id=\"frag\"><link data-m=\"x\" href=\"a.css\"/></div></body></html>");
        // The HTML parser gives the document a head even when the markup has none, so the test
        // passes the div, which has no head below it.
        QWebElement frag = doc.findFirst("#frag");
        HtmlUtils::addStyleSheetLink(frag, ":/css/a.css");
        HtmlUtils::injectScripts(frag, {":/js/a.js"}, "m");
        HtmlUtils::setCreatedStyleSheetLink(frag, "data-m", "x", "b.css");
        // Empty content shows that the old link was removed although its replacement had nowhere
        // to go: on such a root, setting a link amounts to deleting it.
        QCOMPARE(frag.toInnerXml(), QString());
    }
};

QTEST_MAIN(TestHtmlUtils)
#include "tst_htmlutils.moc"
