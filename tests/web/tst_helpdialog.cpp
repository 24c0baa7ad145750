// The help dialog on real help texts and pages: the wrapper and its style sheet, links that
// open outside through the desktop services while the dialog stays on its page.

#include "tests/support/SettingsSandbox.h"

#include "book/QFileUtils.h"
#include "web/core/LXQWebView.h"
#include "web/dialogs/HelpDialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWebElement>
#include <QWebFrame>

#include <memory>

namespace {

const int kLoadTimeoutMs = 15000;

// Stands in for the user's browser and file viewer.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    OpenedUrls()
    {
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~OpenedUrls() override
    {
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

QString inProgramFolder(const QString &relative)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + relative);
}

} // namespace

class TestHelpDialog : public QObject
{
    Q_OBJECT

    SettingsSandbox sandbox;
    std::unique_ptr<HelpDialog> dialog;
    std::unique_ptr<OpenedUrls> opened;

    QWebFrame *frame() const { return dialog->webView()->page()->mainFrame(); }
    QVariant eval(const QString &script) const { return frame()->evaluateJavaScript(script); }

    // True once the help script has bound the page's links.
    bool scriptReady() const
    {
        return QTest::qWaitFor([this] { return eval("typeof initLinks === 'function' && jQuery.isReady").toBool(); },
                               kLoadTimeoutMs);
    }

    QPoint centreOf(const QString &selector) const
    {
        const QWebElement element = frame()->findFirstElement(selector);
        return element.geometry().center() - frame()->scrollPosition();
    }

    // The dialog as the user sees it; saved for a look when PX_SCREENSHOT_DIR is set.
    QImage shot(const QString &name) const
    {
        const QImage image = dialog->grab().toImage();
        const QString folder = qEnvironmentVariable("PX_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
        return image;
    }

    static int darkPixels(const QImage &image, const QRect &area)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        return count;
    }

    static QString linkPage(const QString &links)
    {
        return QStringLiteral("<html><head><meta charset=\"utf-8\"/></head><body>"
                              "<div id=\"container\"><p id=\"before\">Help</p>%1</div></body></html>")
            .arg(links);
    }

private slots:
    void init()
    {
        sandbox.clear();
        opened = std::make_unique<OpenedUrls>();
        dialog = std::make_unique<HelpDialog>();
        dialog->resize(640, 480);
    }

    void cleanup()
    {
        dialog.reset();
        opened.reset();
    }

    void theDialogHasTheFormOfTheHelpWindow()
    {
        QCOMPARE(dialog->size(), QSize(640, 480));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(qobject_cast<Vellor::Utils::LXQWebView *>(dialog->webView()));
        QCOMPARE(dialog->webView()->objectName(), QStringLiteral("webView"));
        const QMetaObject *meta = dialog->metaObject();
        QVERIFY(meta->indexOfSlot("initBridge()") >= 0);
        QVERIFY(meta->indexOfSlot("openLink(QString)") >= 0);
        QVERIFY(meta->indexOfSlot("initBridge()") < meta->indexOfSlot("openLink(QString)"));
    }

    void aTextWithALineBreakShowsAsTwoLinesInTheStyledContainer()
    {
        dialog->show();
        dialog->setText(QStringLiteral("First line of help<br/>Second line, über 50 px"));
        QVERIFY(scriptReady());

        QCOMPARE(eval("document.querySelectorAll('#container').length").toInt(), 1);
        QCOMPARE(eval("document.querySelectorAll('#container br').length").toInt(), 1);
        QCOMPARE(eval("document.getElementById('container').childNodes.length").toInt(), 3);
        QCOMPARE(eval("document.getElementById('container').firstChild.nodeValue").toString(),
                 QStringLiteral("First line of help"));
        QCOMPARE(eval("document.getElementById('container').lastChild.nodeValue").toString(),
                 QStringLiteral("Second line, über 50 px"));
        // The two text nodes lie on different lines.
        const QVariantList tops = eval("(function(){var c=document.getElementById('container');"
                                       "function top(n){var r=document.createRange();r.selectNodeContents(n);"
                                       "return r.getBoundingClientRect().top;}"
                                       "return [top(c.firstChild), top(c.lastChild)];})()")
                                      .toList();
        QCOMPARE(tops.size(), 2);
        QVERIFY2(tops.at(1).toDouble() > tops.at(0).toDouble(), qPrintable(QString::number(tops.at(1).toDouble())));

        // The help style sheet is loaded and applied: 13px text, black on white, reset margins.
        QCOMPARE(eval("document.styleSheets.length").toInt(), 1);
        QCOMPARE(eval("document.styleSheets[0].href").toString(), QStringLiteral("qrc:/help/help/help-style.css"));
        QCOMPARE(eval("getComputedStyle(document.getElementById('container')).fontSize").toString(),
                 QStringLiteral("13px"));
        QCOMPARE(eval("getComputedStyle(document.body).marginTop").toString(), QStringLiteral("0px"));
        QCOMPARE(eval("getComputedStyle(document.body).color").toString(), QStringLiteral("rgb(0, 0, 0)"));
        QCOMPARE(eval("getComputedStyle(document.body).backgroundColor").toString(),
                 QStringLiteral("rgb(255, 255, 255)"));
    }

    void aShownTextIsDrawnDarkOnWhiteAtTheTopOfTheView()
    {
        dialog->setFixedSize(500, 140);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->setText(QStringLiteral("Original resolution size reflects the full dimensions of the image."
                                       "<br/>The maximum value permitted for either setting is 1280 px."));
        QVERIFY(scriptReady());
        const QImage image = shot(QStringLiteral("help-text"));
        const QRect view = dialog->webView()->geometry();
        QCOMPARE(view.top(), 2);
        QCOMPARE(qGray(image.pixel(view.right() - 2, view.bottom() - 2)), 255);
        // Two lines of text in the first 40 pixels, nothing dark below them.
        QVERIFY(darkPixels(image, QRect(view.left(), view.top(), view.width(), 20)) > 50);
        QVERIFY(darkPixels(image, QRect(view.left(), view.top() + 18, view.width(), 20)) > 50);
        QCOMPARE(darkPixels(image, QRect(view.left(), view.top() + 45, view.width(), view.height() - 45)), 0);
    }

    void theHelpScriptAndItsDependenciesAreInjectedInLoadOrder()
    {
        dialog->setText(QStringLiteral("Text"));
        QVERIFY(scriptReady());
        const QStringList sources =
            eval("Array.prototype.map.call(document.querySelectorAll('head script'), function(s){"
                 "return s.getAttribute('src');})")
                .toStringList();
        const QString j = QStringLiteral("qrc:/js/js/");
        QCOMPARE(sources, QStringList({j + "jquery.min.js", j + "jquery-ui.min.js", j + "custom-values.js",
                                       j + "messages.js", j + "lx-draggable.js", j + "lx-toolbar.js",
                                       j + "common.js", j + "jquery.json-2.3.js", j + "help.js"}));
    }

    void linksOpenOutside_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QUrl>("expected");
        QTest::newRow("web address") << "https://panelora.org/publishing-guidelines"
                                     << QUrl("https://panelora.org/publishing-guidelines");
        QTest::newRow("plain http") << "http://127.0.0.1:9/help?topic=panels"
                                    << QUrl("http://127.0.0.1:9/help?topic=panels");
        QTest::newRow("file in the program folder") << "guide.pdf" << QUrl::fromLocalFile(inProgramFolder("guide.pdf"));
        QTest::newRow("file in a sub-folder") << "docs/Handbuch über Panels.pdf"
                                              << QUrl::fromLocalFile(inProgramFolder("docs/Handbuch über Panels.pdf"));
        QTest::newRow("dotted relative path") << "./docs/../manual.html"
                                              << QUrl::fromLocalFile(inProgramFolder("manual.html"));
    }

    // A real click on the anchor: the link opens outside and the view keeps the help page.
    void linksOpenOutside()
    {
        QFETCH(QString, href);
        QFETCH(QUrl, expected);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->setHtml(linkPage(QStringLiteral("<a id=\"link\" href=\"%1\">Open the guide</a>").arg(href.toHtmlEscaped())));
        QVERIFY(scriptReady());
        QCOMPARE(frame()->findFirstElement("#link").attribute("href"), href);
        const QUrl before = frame()->url();
        QSignalSpy loads(dialog->webView()->page(), &QWebPage::loadStarted);

        QTest::mouseClick(dialog->webView(), Qt::LeftButton, Qt::NoModifier, centreOf("#link"));

        QCOMPARE(opened->urls, QList<QUrl>({expected}));
        QCoreApplication::processEvents();
        QCOMPARE(loads.count(), 0);
        QCOMPARE(frame()->url(), before);
        QVERIFY(!frame()->findFirstElement("#before").isNull());
        QCOMPARE(eval("typeof initLinks").toString(), QStringLiteral("function"));
    }

    void everyLinkOfAPageIsBoundAndAnchorsWithoutATargetOpenNothing()
    {
        dialog->setHtml(linkPage(QStringLiteral("<a id=\"one\" href=\"one.html\">one</a>"
                                                "<a id=\"name\" name=\"section\">section</a>"
                                                "<a id=\"two\" href=\"https://panelora.org/two\">two</a>")));
        QVERIFY(scriptReady());
        eval("document.getElementById('one').click(); document.getElementById('name').click();"
             "document.getElementById('two').click();");
        QCOMPARE(opened->urls, QList<QUrl>({QUrl::fromLocalFile(inProgramFolder("one.html")),
                                            QUrl("https://panelora.org/two")}));
        QVERIFY(!frame()->findFirstElement("#before").isNull());
    }

    void eachNewPageGetsTheBridgeAgain()
    {
        dialog->setText(QStringLiteral("first"));
        QVERIFY(scriptReady());
        dialog->setHtml(linkPage(QStringLiteral("<a id=\"link\" href=\"second.pdf\">second</a>")));
        QVERIFY(scriptReady());
        QCOMPARE(eval("document.getElementById('container').textContent").toString(),
                 QStringLiteral("Helpsecond"));
        eval("document.getElementById('link').click();");
        QCOMPARE(opened->urls, QList<QUrl>({QUrl::fromLocalFile(inProgramFolder("second.pdf"))}));
    }
};

QTEST_MAIN(TestHelpDialog)
#include "tst_helpdialog.moc"
