// The help dialog on real help texts and pages: the wrapper and its style sheet, links that
// open outside through the desktop services while the dialog stays on its page.

#include "tests/support/SettingsSandbox.h"

#include "book/LocalizationUtils.h"
#include "book/QFileUtils.h"
#include "web/core/LXQWebView.h"
#include "web/dialogs/HelpDialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWebElement>
#include <QWebFrame>

#include <memory>

namespace {

// Loads short texts, generated link pages and the built-in help pages into a HelpDialog, then
// examines the result by running JavaScript in its main frame and by reading pixels from a grab.
// init() builds a fresh dialog and URL collector for each test row, and cleanup() removes them. A
// test loads a page, waits for scriptReady(), and also for picturesLoaded() where layout or images
// matter, before it evaluates or clicks. Opened links go through QDesktopServices to OpenedUrls,
// so a test can compare the exact list of addresses and check that the view started no load of its
// own.
const int kLoadTimeoutMs = 15000;
const QString kGuidelines = QStringLiteral("https://panelora.org/publishing-guidelines");
// Each code is passed to setLocale() and is also the name of the folder holding that language's
// pages, as well as the value expected in the page's lang attribute.
const QStringList kLanguages = {"en", "de", "es", "fr", "it", "ja", "nl", "pt", "ru", "zh"};
const QString kPanelPage = QStringLiteral("panel_selection.html");
const QString kUserPanelsPage = QStringLiteral("orientation_userpanels.html");
const QString kVirtualPanelsPage = QStringLiteral("orientation_virtualpanels.html");

// The pictures every help page shows, in page order, and the size each is drawn at.
const QMap<QString, QStringList> kPagePictures = {
    {kPanelPage, {"c1.png", "m4.png"}},
    {kUserPanelsPage, {"c1.png", "c2.png"}},
    {kVirtualPanelsPage, {"m1.png", "m3.png", "m1.png", "m2.png", "m1.png", "m3.png"}},
};
// Width and height in pixels, keyed by file name. Both the decoded resource and the size the web
// view reports are compared with these, so a picture redrawn at another size needs its entry
// changed.
const QMap<QString, QSize> kPictureSizes = {
    {"c1.png", QSize(900, 1412)}, {"c2.png", QSize(1412, 900)}, {"m1.png", QSize(900, 1412)},
    {"m2.png", QSize(1412, 900)}, {"m3.png", QSize(1412, 900)}, {"m4.png", QSize(900, 1412)},
};

// Stands in for the user's browser and file viewer.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    // Handlers are registered per scheme for the whole process. "file" is needed besides the web
    // schemes because relative links are expected to arrive as local file URLs.
    OpenedUrls()
    {
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // The registrations are withdrawn here so that none outlives this object; the next test's
    // collector registers again.
    ~OpenedUrls() override
    {
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // Addresses in the order they were opened, repeats included. Tests compare the full list, so a
    // link opened twice fails as surely as one not opened.
    QList<QUrl> urls;

public slots:
    // QDesktopServices finds this slot by the name given as a string in the constructor, so
    // renaming it or changing its parameter compiles but stops the delivery.
    void open(const QUrl &url) { urls << url; }
};

// Gives the path a relative link is expected to resolve to. cleanPath() removes dot segments, so
// "./docs/../manual.html" becomes "manual.html" directly under the program's folder.
QString inProgramFolder(const QString &relative)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + relative);
}

} // namespace

// Qt Test runs the private slots as tests, apart from init(), cleanup() and the _data functions;
// the plain private methods above them are helpers and are not run by themselves.
class TestHelpDialog : public QObject
{
    Q_OBJECT

    SettingsSandbox sandbox;
    // Valid only between init() and cleanup(); the helpers below dereference it without a check.
    std::unique_ptr<HelpDialog> dialog;
    std::unique_ptr<OpenedUrls> opened;

    QWebFrame *frame() const { return dialog->webView()->page()->mainFrame(); }
    // A JavaScript array comes back as a QVariantList, and an undefined result as an invalid
    // QVariant, which reads as false, zero or an empty string.
    QVariant eval(const QString &script) const { return frame()->evaluateJavaScript(script); }

    // True once the help script has bound the page's links.
    bool scriptReady() const
    {
        // typeof gives "undefined" for a missing name instead of raising an error, so polling may
        // begin before the script has loaded. jQuery is read only once initLinks exists, which is
        // late enough because jquery.min.js comes before help.js.
        return QTest::qWaitFor([this] { return eval("typeof initLinks === 'function' && jQuery.isReady").toBool(); },
                               kLoadTimeoutMs);
    }

    // True once every picture of the page has arrived.
    bool picturesLoaded() const
    {
        return QTest::qWaitFor([this] {
            // The width test is needed because "complete" is also true for an image that failed to
            // load. A page without images passes at once, since every() is true for an empty
            // collection. The call goes through Array.prototype because document.images is not a
            // real array.
            return eval("Array.prototype.every.call(document.images, function(i){return i.complete && i.naturalWidth > 0;})")
                .toBool();
        }, kLoadTimeoutMs);
    }

    // helpPath() depends on the current language, so setLocale() must be called before this, not
    // after.
    void showHelpPage(const QString &page)
    {
        dialog->setHtml(QFileUtils::readTextFile(QFileUtils::helpPath() + page));
    }

    // Element geometry is in page coordinates while a mouse click needs view coordinates, so the
    // scroll offset is taken off: a centre at y 700 on a page scrolled by 300 is clicked at 400.
    // Only the first match of the selector is used.
    QPoint centreOf(const QString &selector) const
    {
        const QWebElement element = frame()->findFirstElement(selector);
        return element.geometry().center() - frame()->scrollPosition();
    }

    // The dialog as the user sees it; saved for a look when PX_SCREENSHOT_DIR is set.
    QImage shot(const QString &name) const
    {
        const QImage image = dialog->grab().toImage();
        // Without the variable nothing is written. The folder must already exist, as saving an
        // image does not create it.
        const QString folder = qEnvironmentVariable("PX_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
        return image;
    }

    // Counts pixels with a grey value below 100, which takes in black strokes but not the pale
    // edges of smoothed letters. The area must lie within the image.
    static int darkPixels(const QImage &image, const QRect &area)
    {
        int count = 0;
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence
        // "<=": a height of 20 from y 2 covers rows 2 to 21.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        return count;
    }

    // The links go in as raw HTML, so callers must escape attribute values themselves. The
    // "before" paragraph is a marker: finding it after a click shows that this page is still in
    // the view.
    static QString linkPage(const QString &links)
    {
        return QStringLiteral("<html><head><meta charset=\"utf-8\"/></head><body>"
                              "<div id=\"container\"><p id=\"before\">Help</p>%1</div></body></html>")
            .arg(links);
    }

private slots:
    // Runs before each data row as well as before each plain test. The sandbox is cleared and the
    // URL handlers are in place before the dialog is constructed.
    void init()
    {
        sandbox.clear();
        opened = std::make_unique<OpenedUrls>();
        dialog = std::make_unique<HelpDialog>();
        dialog->resize(640, 480);
    }

    // Runs after a failed test too. The dialog goes first, so the handlers are still registered
    // while it is being destroyed.
    void cleanup()
    {
        dialog.reset();
        opened.reset();
    }

    void theDialogHasTheFormOfTheHelpWindow()
    {
        // init() asked for this size; it stands only if the dialog has no larger minimum or fixed
        // size of its own.
        QCOMPARE(dialog->size(), QSize(640, 480));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(qobject_cast<Vellor::Utils::LXQWebView *>(dialog->webView()));
        QCOMPARE(dialog->webView()->objectName(), QStringLiteral("webView"));
        const QMetaObject *meta = dialog->metaObject();
        // indexOfSlot() takes the normalized signature and gives -1 if there is no such slot.
        QVERIFY(meta->indexOfSlot("initBridge()") >= 0);
        QVERIFY(meta->indexOfSlot("openLink(QString)") >= 0);
        // Slot indexes follow the order of declaration, so swapping the two in the dialog's header
        // fails here.
        QVERIFY(meta->indexOfSlot("initBridge()") < meta->indexOfSlot("openLink(QString)"));
    }

    void aTextWithALineBreakShowsAsTwoLinesInTheStyledContainer()
    {
        dialog->show();
        dialog->setText(QStringLiteral("First line of help<br/>Second line, über 50 px"));
        QVERIFY(scriptReady());

        QCOMPARE(eval("document.querySelectorAll('#container').length").toInt(), 1);
        QCOMPARE(eval("document.querySelectorAll('#container br').length").toInt(), 1);
        // Text, line break, text: the wrapper may add no white space or other node inside the
        // container.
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
        // Guards the two at() calls below, as a script error would leave the list empty. The
        // script measures through a Range because text nodes have no bounding box of their own.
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
        // A fixed size keeps each sentence on one line and puts the text at known heights for the
        // bands measured below.
        dialog->setFixedSize(500, 140);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->setText(QStringLiteral("Original resolution size reflects the full dimensions of the image."
                                       "<br/>The maximum value permitted for either setting is 1280 px."));
        QVERIFY(scriptReady());
        const QImage image = shot(QStringLiteral("help-text"));
        const QRect view = dialog->webView()->geometry();
        // The bands below count from this edge. With the view at y 2, the first covers rows 2 to
        // 21, the second rows 20 to 39, and the area that must stay free of dark pixels starts at
        // row 47.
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
        // Reads the attribute as written, not as the browser resolves it. The text brings no
        // scripts of its own, so the dialog's injected ones make up the whole list.
        const QStringList sources =
            eval("Array.prototype.map.call(document.querySelectorAll('head script'), function(s){"
                 "return s.getAttribute('src');})")
                .toStringList();
        // The full list is compared, so a missing, extra or moved script fails. Order matters when
        // they run: jquery-ui, for example, needs jQuery to be defined already.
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
        // The space and the "ü" must reach the file path as they are, not as percent escapes that
        // would name a different file.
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
        // Confirms that the address survived the HTML escaping, so a wrong URL later points to the
        // link handling and not to the test page.
        QCOMPARE(frame()->findFirstElement("#link").attribute("href"), href);
        const QUrl before = frame()->url();
        // Created after the page has loaded, so it counts only loads started by the click.
        QSignalSpy loads(dialog->webView()->page(), &QWebPage::loadStarted);

        QTest::mouseClick(dialog->webView(), Qt::LeftButton, Qt::NoModifier, centreOf("#link"));

        // There is no wait before this comparison: the link has to be opened before mouseClick()
        // returns.
        QCOMPARE(opened->urls, QList<QUrl>({expected}));
        // Gives a navigation queued by the click the chance to start; without it, a count of zero
        // would prove little.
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
        // Scripted clicks need no visible window. The middle anchor has no href, so three clicks
        // must yield two addresses.
        eval("document.getElementById('one').click(); document.getElementById('name').click();"
             "document.getElementById('two').click();");
        QCOMPARE(opened->urls, QList<QUrl>({QUrl::fromLocalFile(inProgramFolder("one.html")),
                                            QUrl("https://panelora.org/two")}));
        QVERIFY(!frame()->findFirstElement("#before").isNull());
    }

    // The first page has no link and the second has one, so a bridge set up only for the first
    // document would leave the list of opened URLs empty.
    void eachNewPageGetsTheBridgeAgain()
    {
        dialog->setText(QStringLiteral("first"));
        QVERIFY(scriptReady());
        dialog->setHtml(linkPage(QStringLiteral("<a id=\"link\" href=\"second.pdf\">second</a>")));
        QVERIFY(scriptReady());
        // "Help" comes from the marker paragraph and "second" from the link, so the first text is
        // completely gone.
        QCOMPARE(eval("document.getElementById('container').textContent").toString(),
                 QStringLiteral("Helpsecond"));
        eval("document.getElementById('link').click();");
        QCOMPARE(opened->urls, QList<QUrl>({QUrl::fromLocalFile(inProgramFolder("second.pdf"))}));
    }

    // Ten languages and three pages give thirty rows, with names such as
    // "de/panel_selection.html", so a failure names the page at fault.
    void everyLanguageHasEveryHelpPageWithItsPictures_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        for (const QString &language : kLanguages)
            for (const QString &page : kPagePictures.keys())
                QTest::newRow(qPrintable(language + "/" + page)) << language << page;
    }

    void everyLanguageHasEveryHelpPageWithItsPictures()
    {
        QFETCH(QString, language);
        QFETCH(QString, page);
        LocalizationUtils::setLocale(language);
        const QString path = QFileUtils::helpPath() + page;
        // For German and the panel page this is ":/help/help/de/panel_selection.html"; a fallback
        // to another language's folder would fail here.
        QCOMPARE(path, QStringLiteral(":/help/help/%1/%2").arg(language, page));
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        QByteArray bytes = file.readAll();
        // A UTF-8 byte order mark is permitted at the start and is cut off before the bytes are
        // checked.
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        QTextCodec::ConverterState state;
        // The decoded text is thrown away; only the count of invalid sequences in the state is
        // wanted. A page saved as Latin-1, with "ü" as the single byte FC, is caught here.
        QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
        QCOMPARE(state.invalidChars, 0);

        dialog->show();
        showHelpPage(page);
        QVERIFY(scriptReady());
        QVERIFY(picturesLoaded());
        QCOMPARE(frame()->documentElement().attribute("lang"), language);
        QVERIFY(eval("document.querySelector('meta[http-equiv=\"Content-Type\"]').content").toString()
                    .contains("charset=utf-8", Qt::CaseInsensitive));
        QCOMPARE(eval("document.characterSet").toString().toUpper(), QStringLiteral("UTF-8"));
        QCOMPARE(eval("getComputedStyle(document.body).fontSize").toString(), QStringLiteral("13px"));

        const QStringList sources = eval("Array.prototype.map.call(document.images, function(i){"
                                         "return i.getAttribute('src');})").toStringList();
        QStringList expected;
        for (const QString &picture : kPagePictures.value(page))
            expected << QStringLiteral("qrc:/help/help/") + picture;
        // Order and repeats count, as the virtual panels page shows m1.png three times. Pages must
        // write the full qrc address, because the attribute is read unresolved.
        QCOMPARE(sources, expected);
        const QVariantList natural = eval("Array.prototype.map.call(document.images, function(i){"
                                          "return [i.naturalWidth, i.naturalHeight];})").toList();
        // Indexing the expected pictures by position is valid because a failed QCOMPARE above
        // would already have left the function.
        for (int i = 0; i < sources.size(); ++i) {
            // Dropping "qrc" turns the URL into a resource path: "qrc:/help/help/c1.png" becomes
            // ":/help/help/c1.png", which QImage can open.
            const QString resource = sources.at(i).mid(3);
            const QImage picture(resource);
            // A picture without an entry in the table fails even if it cannot be loaded: the
            // default QSize is -1 by -1, while a null image measures 0 by 0.
            QCOMPARE(picture.size(), kPictureSizes.value(kPagePictures.value(page).at(i)));
            const QVariantList shown = natural.at(i).toList();
            QCOMPARE(QSize(shown.value(0).toInt(), shown.value(1).toInt()), picture.size());
        }

        // Translated text, same links as the English page.
        const QString text = eval("document.body.innerText").toString().simplified();
        QVERIFY(!text.isEmpty());
        const QMap<QString, QString> englishPhrase = {{kPanelPage, "is a guided navigation experience"},
                                                      {kUserPanelsPage, "Landscape"},
                                                      {kVirtualPanelsPage, "Unlocked with page separation"}};
        // One comparison checks both directions: the English page must contain the phrase, and a
        // page in another language must not, which exposes an untranslated copy.
        QCOMPARE(text.contains(englishPhrase.value(page)), language == QLatin1String("en"));
        const QStringList links = eval("Array.prototype.map.call(document.links, function(a){"
                                       "return a.getAttribute('href');})").toStringList();
        // document.links holds only anchors with an href. The panel page must have exactly the
        // guidelines link, the other two pages none.
        QCOMPARE(links, page == kPanelPage ? QStringList{kGuidelines} : QStringList());
    }

    void helpPicturesHaveTheirSizes_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("size");
        for (auto it = kPictureSizes.constBegin(); it != kPictureSizes.constEnd(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
    }

    // Reads the pictures straight from the resources, without loading a page.
    void helpPicturesHaveTheirSizes()
    {
        QFETCH(QString, picture);
        QFETCH(QSize, size);
        const QImage image(QStringLiteral(":/help/help/") + picture);
        QCOMPARE(image.size(), size);
        // Artwork, not an empty canvas: both dark lines and light areas.
        int dark = 0, light = 0;
        // Every seventh pixel in both directions is enough: 900 by 1412 gives 129 by 202, or 26058
        // samples, of which 500 is about two percent. Mid-greys count for neither side.
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7) {
                const int gray = qGray(image.pixel(x, y));
                dark += gray < 60 ? 1 : 0;
                light += gray > 200 ? 1 : 0;
            }
        QVERIFY(dark > 500);
        QVERIFY(light > 500);
    }

    void clickingTheGuidelinesLinkOpensTheBrowserAndTheHelpStays()
    {
        LocalizationUtils::setLocale("en");
        // Larger than the size set in init(), so the dialog grows and the link lies in view
        // without scrolling.
        dialog->setMinimumSize(940, 650);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        showHelpPage(kPanelPage);
        QVERIFY(scriptReady());
        // Pictures that arrive later can move the text, so the link's position is taken only after
        // this.
        QVERIFY(picturesLoaded());
        const QWebElement link = frame()->findFirstElement("a");
        QCOMPARE(link.toPlainText(), QStringLiteral("Vellor Publishing Guidelines"));
        // A click outside the view would not reach the link, and this says so more plainly than an
        // empty URL list would.
        QVERIFY(dialog->webView()->rect().contains(centreOf("a")));
        QSignalSpy loads(dialog->webView()->page(), &QWebPage::loadStarted);

        QTest::mouseClick(dialog->webView(), Qt::LeftButton, Qt::NoModifier, centreOf("a"));

        QCOMPARE(opened->urls, QList<QUrl>({QUrl(kGuidelines)}));
        QCoreApplication::processEvents();
        QCOMPARE(loads.count(), 0);
        QCOMPARE(frame()->findFirstElement("a").toPlainText(), QStringLiteral("Vellor Publishing Guidelines"));
        shot(QStringLiteral("help-panel-selection"));
    }

    // Each phrase is text in that row's own language, so a correct lang attribute on the wrong
    // text still fails.
    void theHelpPagesComeFromTheUserInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("Japanese") << "ja" << QStringLiteral("日本語のマンガには");
        QTest::newRow("German") << "de" << QStringLiteral("japanischsprachige Manga");
        QTest::newRow("English") << "en" << QStringLiteral("Japanese language Manga");
    }

    void theHelpPagesComeFromTheUserInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, phrase);
        LocalizationUtils::setLocale(language);
        dialog->setMinimumSize(940, 650);
        dialog->show();
        showHelpPage(kPanelPage);
        QVERIFY(scriptReady());
        QCOMPARE(frame()->documentElement().attribute("lang"), language);
        QVERIFY(eval("document.body.innerText").toString().contains(phrase));
        QVERIFY(picturesLoaded());
        shot(QStringLiteral("panel-selection-") + language);
    }

    void theOrientationPagesFitTheWizardsSizes_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QSize>("size");
        QTest::newRow("user panels") << kUserPanelsPage << QSize(640, 410);
        QTest::newRow("virtual panels") << kVirtualPanelsPage << QSize(900, 660);
        QTest::newRow("panel type") << kPanelPage << QSize(940, 650);
    }

    // At the least size the wizard gives it, a page needs no scrolling and nothing overlaps.
    void theOrientationPagesFitTheWizardsSizes()
    {
        QFETCH(QString, page);
        QFETCH(QSize, size);
        LocalizationUtils::setLocale("en");
        dialog->setMinimumSize(size);
        // The minimum alone can only enlarge the dialog. For the 640 by 410 row, the 480 pixel
        // height from init() would remain without this resize.
        dialog->resize(size);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        showHelpPage(page);
        QVERIFY(scriptReady());
        QVERIFY(picturesLoaded());
        // Measured after the pictures have loaded, since their heights are part of the page's
        // size.
        const QSize contents = frame()->contentsSize();
        const QSize view = dialog->webView()->size();
        // The comparison uses the view, not the dialog, because the layout's margins leave the
        // page less room than the dialog's size suggests.
        QVERIFY2(contents.height() <= view.height() && contents.width() <= view.width(),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(contents.width()).arg(contents.height())
                                .arg(view.width()).arg(view.height())));
        shot(QFileInfo(page).baseName());
    }

    // The dialog still has to build a page around nothing and inject its scripts, or scriptReady()
    // would time out.
    void aMissingHelpPageShowsAnEmptyPage()
    {
        showHelpPage(QStringLiteral("no_such_page.html"));
        QVERIFY(scriptReady());
        QCOMPARE(eval("document.body.innerText").toString(), QString());
    }
};

// The macro creates the application object that the dialog, the web view and applicationDirPath()
// depend on. The moc include serves both Q_OBJECT classes declared above.
QTEST_MAIN(TestHelpDialog)
#include "tst_helpdialog.moc"
