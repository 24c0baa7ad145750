/*
 * Drives page views over real files on disk and a local server, checking which requests each
 * access mode lets through, who owns pages and network managers, and where a script's alerts and
 * console output end up. initTestCase writes one set of files whose index page names a sheet,
 * scripts, images and a font. The mode test loads that page once for each data row and compares
 * both the refused addresses and the visible effects. The log appender is shared by the tests and
 * emptied before each one, so a log check sees only what its own test caused.
 */
#include "tests/support/CaptureAppender.h"

#include "platform/Logger.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/ScriptPage.h"
#include "tests/support/WebFixture.h"
#include "web/core/LXNetworkAccessManager.h"
#include "web/core/LXQWebPage.h"
#include "web/core/LXQWebView.h"
#include "web/core/ScriptEngineOptions.h"

#include <QFile>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QWebElement>
#include <QWebFrame>
#include <QtTest>

#include <memory>

using namespace Vellor::Utils;
using Vellor::Log::CaptureAppender;
using Vellor::Log::Level;
using Vellor::Log::Logger;

namespace {

// Makes the console handler callable from outside, so a test can pass it known arguments without
// running a script.
class ConsoleProbe : public LXQWebPage
{
public:
    using LXQWebPage::javaScriptConsoleMessage;
};

} // namespace

class TestWebView : public PxTest::WebFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(server.start());
        capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
        // At a higher root level the Info messages that the tests look for could be dropped before
        // they reach the appender.
        Logger::setRootLevel(Level::Debug);

        // The width matters: the mode test takes a naturalWidth of 8 as proof that this image was
        // loaded, and 0 as proof that it was not.
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(path("pic.png")));
        // A fixed-width face gives eight narrow letters a width unlike that of the fallback font,
        // which is how the mode test sees that it was applied. The test needs this font installed
        // on the machine.
        QVERIFY(QFile::copy("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", path("face.ttf")));
        write("style.css", "#styled { color: rgb(255, 0, 0); }\n");
        write("script.js", "window.localScript = true;\n");
        // Each resource leaves a trace that a script can read: a colour, a display value, a
        // variable, an image width or a text width. The two spans differ only in their font
        // family, so they have equal widths until LocalFace is loaded.
        const QByteArray html =
            "<html><head>\n"
            "<style>@font-face { font-family: 'LocalFace'; src: url('face.ttf'); }\n"
            "span.m { font-size: 40px; white-space: nowrap; }</style>\n"
            "<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\"/>\n"
            "<link rel=\"stylesheet\" type=\"text/css\" href=\"qrc:/css/css/common.css\"/>\n"
            "<script type=\"text/javascript\" src=\"script.js\"></script>\n"
            "<script type=\"text/javascript\" src=\"qrc:/js/js/custom-values.js\"></script>\n"
            "</head><body>\n"
            "<p id=\"styled\">styled</p><p id=\"hidden\" class=\"data-app-orvn-lx-display-none\">h</p>\n"
            "<img id=\"local\" src=\"pic.png\"/><img id=\"web\" src=\"" + server.url("web.png").toEncoded() + "\"/>\n"
            "<span class=\"m\" id=\"probe\" style=\"font-family: LocalFace, NoSuchFace\">iiiiiiii</span><br/>\n"
            "<span class=\"m\" id=\"ref\" style=\"font-family: NoSuchFace\">iiiiiiii</span>\n"
            "</body></html>\n";
        write("index.html", html);
    }
    void cleanupTestCase() { Logger::removeAppender(capture); }

    // The tests' pages run on the script engine as the editor's do.
    void theScriptEngineRunsAsInTheEditor()
    {
        const auto options = Vellor::Utils::ScriptEngineOptions::values();
        // With an empty list the loop below would pass without comparing anything.
        QVERIFY(!options.isEmpty());
        for (const auto &option : options)
            QCOMPARE(qgetenv(option.first.constData()), option.second);
    }
    // QtTest calls this before each test function and again before each data row, so a message
    // logged by one row cannot satisfy the next.
    void init() { capture->clear(); }

    void constructionAndManagers()
    {
        // Two views without a given manager, in different modes, show that each makes its own and
        // passes its mode on to it.
        LXQWebView first(nullptr, 2);
        LXQWebView second(nullptr, 1);
        QVERIFY(qobject_cast<LXQWebPage *>(first.page()));
        QCOMPARE(first.page()->parent(), &first);
        QCOMPARE(first.viewAccessMode(), 2);
        QVERIFY(first.networkManager());
        QVERIFY(first.networkManager() != second.networkManager());
        // With no QObject parent, the manager is not deleted as a child of the view. Its release
        // has to come from the view itself, which hiddenHtmlOnlyViewParsesAtOnce checks.
        QCOMPARE(first.networkManager()->parent(), nullptr);
        QCOMPARE(first.networkManager()->mode(), 2);
        QCOMPARE(second.networkManager()->mode(), 1);
        QCOMPARE(first.page()->networkAccessManager(), first.networkManager());
        QVERIFY(!first.acceptDrops());

        // Declared outside the inner block so that it outlives the view. Its mode 0 differs from
        // the view's 2, which shows that neither overwrites the other.
        LXNetworkAccessManager given(0);
        {
            LXQWebView view(nullptr, 2, &given);
            QCOMPARE(view.networkManager(), &given);
            QCOMPARE(view.viewAccessMode(), 2);
            QCOMPARE(view.page()->networkAccessManager(), &given);

            // A QPointer turns null when its object is deleted, so the old page's release can be
            // seen without touching freed memory.
            QPointer<QWebPage> original = view.page();
            auto *replacement = new LXQWebPage(&view);
            // The new page starts without the view's manager. setPage has to pass it on, or the
            // page's requests would bypass the access mode.
            view.setPage(replacement);
            QCOMPARE(view.page(), replacement);
            QCOMPARE(replacement->networkAccessManager(), &given);
            // QWebView releases a replaced page that it owns.
            QVERIFY(original.isNull());
        }
        // The creator's manager outlives the view and still works.
        QCOMPARE(given.mode(), 0);
    }

    void hiddenHtmlOnlyViewParsesAtOnce()
    {
        QPointer<LXNetworkAccessManager> manager;
        {
            LXQWebView view(nullptr, LXNetworkAccessManager::HtmlOnly);
            manager = view.networkManager();
            // Connected before any markup is set, so that no refusal is missed.
            QSignalSpy rejected(manager.data(), &LXNetworkAccessManager::requestRejected);
            view.page()->mainFrame()->setHtml("<html><head><link rel='stylesheet' href='style.css'/></head>"
                                              "<body><p id='p'>first</p><img src='pic.png'/>"
                                              "<script src='script.js'></script></body></html>",
                                              fileUrl("page.html"));
            // No event loop runs between setHtml and this read, so the text is there only if
            // parsing ended inside the call.
            QCOMPARE(view.page()->mainFrame()->documentElement().findFirst("p#p").toPlainText(), QString("first"));
            view.page()->mainFrame()->setContent("<html><body><div id='d'>second</div></body></html>");
            QCOMPARE(view.page()->mainFrame()->documentElement().findFirst("div#d").toPlainText(), QString("second"));
            QVERIFY(view.page()->mainFrame()->toHtml().contains("second"));
            // The three are style.css, pic.png and script.js of the first page; the second page
            // names no resource. The refusals may be signalled later from the event loop, hence
            // the retrying compare.
            QTRY_COMPARE(rejected.count(), 3);
            QVERIFY(!view.isVisible());
        }
        // The view releases the manager it made for itself.
        QVERIFY(manager.isNull());
    }

    // Each row lists the exact addresses that must be refused, so a request wrongly let through
    // fails the test just as one wrongly refused does.
    void pageLoadsWhatTheModeAllows_data()
    {
        QTest::addColumn<int>("viewMode");
        QTest::addColumn<int>("managerMode"); // -1: the view makes its own manager
        QTest::addColumn<QStringList>("refused");
        const QString web = server.url("web.png").toString();
        const QString qrcJs = "qrc:/js/js/custom-values.js";
        const QString qrcCss = "qrc:/css/css/common.css";
        const QString css = fileUrl("style.css").toString();
        const QString js = fileUrl("script.js").toString();
        const QString png = fileUrl("pic.png").toString();
        const QString font = fileUrl("face.ttf").toString();
        QTest::newRow("any local resource") << 0 << -1 << QStringList{web};
        // Mode 1 lets style.css through from disk but refuses the sheet under qrc, although both
        // are CSS.
        QTest::newRow("html and css only") << 1 << -1 << QStringList{qrcCss, qrcJs, js, png, web, font};
        // The font is asked for even here, because its @font-face rule stands in the page itself
        // and not in a refused sheet.
        QTest::newRow("html only") << 2 << -1 << QStringList{css, qrcCss, qrcJs, js, png, web, font};
        QTest::newRow("given manager's mode wins") << 2 << 0 << QStringList{web};
    }
    void pageLoadsWhatTheModeAllows()
    {
        QFETCH(int, viewMode);
        QFETCH(int, managerMode);
        QFETCH(QStringList, refused);
        // Declared before the page so that it is destroyed after it: the view uses this manager
        // without owning it.
        std::unique_ptr<LXNetworkAccessManager> given(managerMode >= 0 ? new LXNetworkAccessManager(managerMode)
                                                                        : nullptr);
        PxTest::ScriptPage page(viewMode, given.get());
        QSignalSpy rejected(page.view()->networkManager(), &LXNetworkAccessManager::requestRejected);
        QSignalSpy images(page.view()->networkManager(), &LXNetworkAccessManager::addImage);
        QVERIFY(page.loadUrl(fileUrl("index.html")));
        // A given manager's mode replaces the view's. The row 2 and 0 makes both flags true, 1 and
        // -1 makes only css true, and 2 and -1 leaves both false.
        const bool all = (managerMode >= 0 ? managerMode : viewMode) == 0;
        const bool css = all || (managerMode < 0 && viewMode == 1);

        // The load can finish before the font is applied, so the page is polled until the widths
        // differ. In the other modes no such change will come, and a short fixed wait leaves time
        // for late requests.
        if (all)
            QVERIFY(page.waitFor("probe.offsetWidth != ref.offsetWidth", 5000));
        else
            QTest::qWait(100);
        QStringList got;
        for (const auto &args : rejected)
            got << args.first().toUrl().toString();
        got.removeDuplicates(); // a refused script may be asked for twice
        // The order of requests is not fixed, so both lists are sorted before they are compared.
        got.sort();
        refused.sort();
        QCOMPARE(got.join('\n'), refused.join('\n'));
        // The web image must be refused before a connection is opened, not merely fail to load.
        QCOMPARE(server.connections(), 0);

        QCOMPARE(page.eval("window.localScript === true").toBool(), all);
        QCOMPARE(page.eval("typeof orvnPrefix").toString(), QString(all ? "string" : "undefined"));
        // The sheet's red shows that style.css was applied; black is the default text colour.
        QCOMPARE(page.eval("getComputedStyle(styled).color").toString(),
                 QString(css ? "rgb(255, 0, 0)" : "rgb(0, 0, 0)"));
        QCOMPARE(page.eval("getComputedStyle(hidden).display").toString(), QString(all ? "none" : "block"));
        QCOMPARE(page.eval("local.naturalWidth").toInt(), all ? 8 : 0);
        QCOMPARE(page.eval("web.naturalWidth").toInt(), 0);
        QCOMPARE(page.eval("probe.offsetWidth != ref.offsetWidth").toBool(), all);
        QCOMPARE(capture->containsText("Successfully renamed font to "), all);
        // Images are reported before the mode is looked at.
        QCOMPARE(images.count(), 1);
        // The signal carries the local path, not the address. The web image adds no report, which
        // is why the count is one.
        QCOMPARE(images.first().first().toString(), path("pic.png"));
    }

    void alertsBecomeMessageBoxes()
    {
        PxTest::ScriptPage page;
        QVERIFY(page.load("<html><head></head><body></body></html>"));
        PxTest::ModalAnswerer answerer;
        // An alert blocks its script until the box is closed, so the last assignment runs only if
        // both boxes were answered. The empty message must still open a box.
        page.eval("alert('Hello from the page'); alert(''); window.afterAlerts = true;");
        QCOMPARE(answerer.titles(), (QStringList{"Panelora", "Panelora"}));
        QCOMPARE(answerer.texts(), (QStringList{"Hello from the page", QString()}));
        QVERIFY(page.eval("window.afterAlerts").toBool());

        // Confirmations keep the base behaviour: the answer reaches the script.
        answerer.queueReject();
        // The answer has to be queued before the script runs, since confirm does not return until
        // its box is closed.
        QCOMPARE(page.eval("confirm('Sure?')").toBool(), false);
        answerer.queueAccept();
        QCOMPARE(page.eval("confirm('Sure?')").toBool(), true);
        answerer.queueText("typed");
        QCOMPARE(page.eval("prompt('Name?', '')").toString(), QString("typed"));
    }

    void consoleMessagesAreLogged()
    {
        ConsoleProbe probe;
        probe.javaScriptConsoleMessage("x", 12, "s");
        QVERIFY(capture->contains("LXQWebPage", Level::Info, "JS Console:x: line:12 srcId:s"));

        LXQWebView view(nullptr, 0);
        view.page()->mainFrame()->setHtml("<html><body><script>console.log('from the page');</script></body></html>",
                                          QUrl("qrc:/html/html/console.html"));
        // With a real script only the text up to the line number is compared, so the test does not
        // depend on the line or source that the engine reports.
        QTRY_VERIFY(capture->containsText("JS Console:from the page: line:"));
    }
};

QTEST_MAIN(TestWebView)
#include "tst_webview.moc"
