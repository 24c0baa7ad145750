// The page HTML comparison on what a web view really gives back for a page.
#include "web/core/LXQWebView.h"
#include "book/QDomUtils.h"

#include <QDir>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

#include <memory>

namespace {

// The scripts in viewEdits_data() find their targets by div.fs, the ids caption and reg-1, and the
// class orvn-lx-page-style, so these must survive any edit of the page. Only the second style
// sheet link carries that class.
const char *kPage =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">\n"
    "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
    "    <head>\n"
    "        <meta name=\"generator\" content=\"PX2-1.0\"/>\n"
    "        <title>Page 1</title>\n"
    "        <link rel=\"stylesheet\" type=\"text/css\" href=\"orvn-lx-style-template.css\"/>\n"
    "        <link rel=\"stylesheet\" type=\"text/css\" href=\"orvn-lx-style-page-1.css\" class=\"orvn-lx-page-style\"/>\n"
    "    </head>\n"
    "    <body>\n"
    "        <div class=\"fs\">\n"
    "            <img src=\"scaled-images/page-1.jpg\" class=\"singlePage\" alt=\"\"/>\n"
    "            <div id=\"reg-1\"><a class=\"app-orvn-magnify\" "
    "data-app-orvn-magnify='{\"targetId\":\"reg-1-magTargetParent\", \"ordinal\":1}'></a></div>\n"
    "            <div class=\"target-mag-parent\" id=\"reg-1-magTargetParent\"><div class=\"target-mag\">"
    "<img src=\"scaled-images/page-1.jpg\" alt=\"\"/></div></div>\n"
    "            <p id=\"caption\">Night train</p>\n"
    "        </div>\n"
    "    </body>\n"
    "</html>\n";

// Parses the bytes in a fresh view, which the caller owns. Both the model and the edited page come
// through here, so they are loaded with the same settings and base address.
std::unique_ptr<Vellor::Utils::LXQWebView> viewOf(const QByteArray &xhtml)
{
    // HtmlOnly: the page's images and style sheets are not fetched.
    auto view = std::make_unique<Vellor::Utils::LXQWebView>(nullptr, 2);
    // The MIME type selects the XML parser, and relative links in the page resolve against the
    // file address given here.
    view->setContent(xhtml, "application/xhtml+xml", QUrl::fromLocalFile(QDir::tempPath() + "/page-1.html"));
    return view;
}

} // namespace

class TestCompareHtmlView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The model holds the page as the view serialises it.
        m_model = viewOf(kPage)->page()->mainFrame()->toHtml();
        // Guards against an empty or failed load, which would leave the later comparisons with
        // nothing meaningful to compare.
        QVERIFY(m_model.contains("<body>"));
        QVERIFY(m_model.contains("orvn-lx-page-style"));
    }

    // Each row gives a script that alters the loaded page and whether the comparison must still
    // call it equal to the model.
    void viewEdits_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("same");
        QTest::newRow("untouched") << "" << true;
        // Node type 3 is text. The loop visits only the direct children of div.fs, so the
        // caption's words are untouched; the white space nodes stay but get other contents.
        QTest::newRow("white space re-flowed")
            << "var fs = document.querySelector('div.fs');"
               "for (var n = fs.firstChild; n; n = n.nextSibling) if (n.nodeType == 3) n.nodeValue = '\\n\\n   \\t';"
            << true;
        QTest::newRow("style sheet link points elsewhere")
            << "document.querySelector('link.orvn-lx-page-style').setAttribute('href', 'other.css');" << true;
        QTest::newRow("word changed")
            << "document.getElementById('caption').textContent = 'Day train';" << false;
        QTest::newRow("panel moved")
            << "document.getElementById('reg-1').setAttribute('style', 'left: 10%; top: 20%');" << false;
        // The first child is the white space before the img. Taking the node away counts as a
        // change, while rewriting it in the row above does not.
        QTest::newRow("white space removed between tags")
            << "var fs = document.querySelector('div.fs'); fs.removeChild(fs.firstChild);" << false;
        QTest::newRow("generated style sheet marker lost")
            << "document.querySelector('link.orvn-lx-page-style').removeAttribute('class');" << false;
        QTest::newRow("style sheet link dropped")
            << "var l = document.querySelector('link.orvn-lx-page-style'); l.parentNode.removeChild(l);" << false;
    }

    void viewEdits()
    {
        QFETCH(QString, script);
        QFETCH(bool, same);
        // The model is parsed a second time, so the untouched row also checks that another round
        // of parsing and serialising makes no difference.
        auto view = viewOf(m_model.toUtf8());
        if (!script.isEmpty())
            view->page()->mainFrame()->evaluateJavaScript(script);
        const QString viewHtml = view->page()->mainFrame()->toHtml();
        QCOMPARE(QDomUtils::compareHTML(m_model, viewHtml), same);
    }

private:
    // Filled once by initTestCase() and then only read, so rows cannot affect each other.
    QString m_model;
};

QTEST_MAIN(TestCompareHtmlView)
#include "tst_comparehtmlview.moc"
