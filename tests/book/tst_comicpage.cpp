/*
 * Drives comic pages through generation, saving, rereading, editing, design view output and
 * thumbnails, and checks the results against literal text, a second parse or a second view. The
 * checks read HTML in two ways: as XML through Qt's DOM, or loaded into a web view whose document
 * is then queried. Before a test function or data row runs, a temporary folder, a fixture book
 * inside it and a log capture are made anew, so page names can repeat between tests. Several
 * checks rely on captured log messages, which makes their wording and level part of what is
 * tested. The reuse tests pair a shared hidden view with fresh views and expect equal output.
 */
#include "tests/support/CaptureAppender.h"
#include "tests/support/ComicFixture.h"

#include "book/BookMetadata.h"
#include "book/ComicPage.h"
#include "book/Constants.h"
#include "book/HtmlUtils.h"
#include "book/PanelMarkup.h"
#include "book/QFileUtils.h"
#include "platform/Logger.h"
#include "web/core/JSUtils.h"
#include "web/core/LXNetworkAccessManager.h"
#include "web/core/LXQWebView.h"

#include <QDomDocument>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QWebElement>
#include <QWebElementCollection>
#include <QWebFrame>
#include <QWebHistory>
#include <QWebPage>
#include <QWebSettings>
#include <QtTest>

#include <memory>

using Vellor::ComicPage;
using namespace Vellor::Log;

namespace {

// Category under which the page's messages are looked up; the capture checks match on it together
// with level and text.
const QString kLogger = QStringLiteral("FixedLayoutBook.ComicBook.ComicPage");

// Reads generated HTML as strict XML, so an unclosed tag or a bare ampersand that a browser would
// forgive shows up here. A failure is printed with its line and the whole text but does not stop
// the test by itself.
QDomDocument parseXml(const QString &text)
{
    QDomDocument doc;
    QString error;
    int line = 0;
    if (!doc.setContent(text, &error, &line))
        qWarning() << "not well-formed:" << error << line << text;
    return doc;
}

// Copies the matches into a list in document order, so tests can index it, and value(0) on an
// empty list gives a null element instead of going out of range.
QList<QDomElement> elements(const QDomDocument &doc, const QString &tag)
{
    QList<QDomElement> list;
    const QDomNodeList nodes = doc.elementsByTagName(tag);
    for (int i = 0; i < nodes.count(); ++i)
        list << nodes.at(i).toElement();
    return list;
}

// Qt's DOM does not know which attributes are ids, so its own lookup by id finds nothing and the
// tags have to be searched by hand. Divs are tried first, then anchors, then images; an element of
// another tag is not found. A miss gives a null element, whose attributes read as empty strings,
// so a comparison fails without crashing.
QDomElement byId(const QDomDocument &doc, const QString &id)
{
    for (const char *tag : {"div", "a", "img"})
        for (const QDomElement &e : elements(doc, tag))
            if (e.attribute("id") == id)
                return e;
    return {};
}

// Creates the folder if needed and returns the absolute path. The image format follows from the
// suffix of the name, so "p7.jpg" is written as JPEG. The path comes back even when saving failed,
// with a warning as the only sign.
QString writeImage(const QString &dir, const QString &name, const QImage &image)
{
    QDir().mkpath(dir);
    const QString path = QDir(dir).absoluteFilePath(name);
    if (!image.save(path))
        qWarning() << "cannot write" << path;
    return path;
}

// A page file in the form that the design view's scripts write after an edit.
QString editedFormPage(const QString &imageSrc)
{
    // The single arg call fills both %1 markers, so the page image and the magnified image of
    // panel 1 share one source. Panel 2 magnifies text instead of an image, yet both anchors count
    // as panels.
    return QStringLiteral(
        "<!DOCTYPE html><html><head><meta name=\"generator\" content=\"PX2/1.160/cf63ffb/win\"/>"
        "<title>p</title></head><body><div class=\"fs\"><div><img src=\"%1\" class=\"singlePage\"/></div>"
        "<div id=\"panel-1\"><a class=\"app-orvn-magnify\" data-app-orvn-magnify='{\"targetId\": \"panel-1-magTargetParent\", \"ordinal\": 1}'></a></div>"
        "<div id=\"panel-2\"><a class=\"app-orvn-magnify\" data-app-orvn-magnify='{\"targetId\": \"panel-2-magTargetParent\", \"ordinal\": 2}'></a></div>"
        "<div id=\"panel-1-magTargetParent\" class=\"target-mag-parent\"><div class=\"target-mag-lb\"></div>"
        "<div id=\"panel-1-magTarget\" class=\"target-mag\"><img class=\"target-mag\" src=\"%1\"/></div></div>"
        "<div id=\"panel-2-magTargetParent\" class=\"target-mag-parent\"><div class=\"target-mag-lb\"></div>"
        "<div id=\"panel-2-magTarget\" class=\"target-mag\"><div class=\"target-mag-text\">x</div></div></div>"
        "</div></body></html>")
        .arg(imageSrc);
}

// Stands in for the design view's page bridge: the scripts report when they are ready.
class LoadingBridge : public QObject
{
    Q_OBJECT
public:
    // Counts the reports, so a test can wait for it to rise above zero.
    int done = 0;
public slots:
    // Has to be a public slot (or otherwise invokable) for page scripts to be able to call it on
    // the object added to their window.
    void emitLoadingDone() { ++done; }
};

// Opens the pages' hidden views to the tests.
class HiddenViews : public ComicPage
{
public:
    using Vellor::Page::hiddenView;
};

// Returns the frame of the view's present page. It has to be asked for again after the view's page
// is replaced, since the old frame goes with the old page.
QWebFrame *mainFrame(Vellor::Utils::LXQWebView *view)
{
    return view->page()->mainFrame();
}

// What a view shows and keeps of its page, as far as a caller can tell.
QString viewState(Vellor::Utils::LXQWebView *view)
{
    // Joins markup, title, both addresses, history length, number of child frames and a script
    // probe into one string, so two views can be compared in a single check. The probe gives
    // "undefined" when no earlier script left its variable behind.
    QWebFrame *frame = mainFrame(view);
    // A hidden view runs no script: the probe for what an earlier one left needs it for a moment.
    const bool scripts = view->settings()->testAttribute(QWebSettings::JavascriptEnabled);
    view->settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
    const QString leaked = frame->evaluateJavaScript("typeof window.leaked").toString();
    // Puts the setting back as it was found, so that taking the state does not itself change the
    // view that is being compared.
    view->settings()->setAttribute(QWebSettings::JavascriptEnabled, scripts);
    return QStringList{frame->toHtml(), frame->title(), frame->url().toString(), frame->baseUrl().toString(),
                       QString::number(view->history()->count()), QString::number(frame->childFrames().size()),
                       leaked}
        .join('\n');
}

// One earlier use of a hidden view, of the kinds a page operation can leave behind.
void useEarlier(Vellor::Utils::LXQWebView *view, const QString &earlier, const QString &missingFile)
{
    // An empty or unknown value of earlier matches no branch and leaves the view untouched, which
    // is what the "after nothing" row relies on.
    QWebFrame *frame = mainFrame(view);
    // The failed load starts from this page too, so there is content, a title and a child frame
    // that could survive the failure.
    if (earlier == "other page" || earlier == "failed load") {
        frame->setContent("<html><head><title>Other</title><link rel=\"stylesheet\" href=\"other.css\"/></head>"
                          "<body class=\"other\"><div id=\"panel-9\">other</div><iframe srcdoc=\"x\"></iframe></body></html>",
                          QString(), QUrl());
    }
    if (earlier == "failed load") {
        // The spy is set up before the load starts, so the finishing signal cannot slip past it.
        QSignalSpy finished(view->page(), &QWebPage::loadFinished);
        frame->load(QUrl::fromLocalFile(missingFile));
        // On failure these check macros mark the test as failed and return from this helper, not
        // from the test function that called it.
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 10000);
        QCOMPARE(finished.last().first().toBool(), false);
    }
    // The open paragraph and body are not well-formed XML, so the strict XHTML parser stops with
    // an error that the HTML parser would have repaired.
    if (earlier == "broken XHTML")
        frame->setContent("<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>open", "application/xhtml+xml", QUrl());
    // Leaves three traces to look for: a window variable, a changed title and a timer. The timer
    // has no delay but still needs the event loop, so it could fire after the view has been handed
    // back; the calling test processes events for that reason.
    if (earlier == "page with script") {
        frame->setHtml("<html><body><script>window.leaked = 1; document.title = 'scripted';"
                       "setTimeout(function () { document.body.innerHTML = 'late'; }, 0);</script></body></html>",
                       QUrl::fromLocalFile(missingFile));
    }
    // Changes the document through the element interface without a load, so no load signal or new
    // address tells that the content differs.
    if (earlier == "edited page")
        mainFrame(view)->documentElement().findFirst("body").setInnerXml("<p>edited</p>");
}

} // namespace

// Holds what the tests share. QtTest calls init and cleanup around each test function and each
// data row, so nothing in these fields passes from one to the next.
class TestComicPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Keeps its files below the temporary folder and so must be released before it.
    std::unique_ptr<ComicFixtureBook> book;
    // Shared ownership, because the same object is handed to the logger as an appender while the
    // tests go on reading it.
    std::shared_ptr<CaptureAppender> capture;

    // A new page showing a 600 x 800 image under scaled-images, as after scaling.
    ComicPage *pageWithImage(const QString &name, const QString &imageName = "p 1.png")
    {
        // Scaling takes two calls, and the image is in place after the second. The source image
        // lies outside the book's folder, so the page's later link to scaled-images shows that a
        // copy was made there. The default name contains a space on purpose of the address checks:
        // in the HTML it has to appear as %20.
        ComicPage *page = book->insertComicPage(name);
        const QString image = writeImage(dir->filePath("src"), imageName,
                                         ComicImages::page(QSize(600, 800), ComicImages::grid(QSize(600, 800))));
        page->scaleImage(image, QString(), QRect());
        page->completeScaling();
        return page;
    }

private slots:
    void initTestCase() {}

    // The folder comes first because the book is created inside it, and the appender comes last,
    // so messages from setting up the book are not in the capture.
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        book = std::make_unique<ComicFixtureBook>(dir->filePath("book"), QSize(600, 800));
        book->writeBookStyleSheets();
        capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
    }
    // Takes the appender away first, then releases the book while its folder still exists; the
    // temporary folder deletes its contents when it is destroyed.
    void cleanup()
    {
        Logger::removeAppender(capture);
        book.reset();
        dir.reset();
    }

    // Pins down a page before it has an image or HTML. A pane count of -1 means that nothing has
    // been counted yet, as distinct from a parsed page with no panels.
    void construction()
    {
        ComicPage *page = book->insertComicPage("Page-1");
        QVERIFY(page->isDirty());
        QCOMPARE(page->getPageSize(), QSize(600, 800));
        QCOMPARE(page->getDisplaySize(), QSize(600, 800));
        QCOMPARE(page->getMagnificationFactor(), 1.5);
        QCOMPARE(page->getPaneCount(), -1);
        QVERIFY(page->getRegions().empty());
        QVERIFY(!page->isGeneratedByApp());
        const auto params = page->getPaneDetectionParams();
        QCOMPARE(params.leftMargin, 0);
        QCOMPARE(params.backgroundColor, QColor(255, 255, 255));
        // A class without its own Q_OBJECT macro would report the name of its base class here.
        QCOMPARE(page->metaObject()->className(), "Vellor::ComicPage");
    }

    // Checks a generated page in full. The caller owns the string that getHTML returns, hence the
    // unique_ptr.
    void generatedDocument()
    {
        ComicPage *page = pageWithImage("Page-1");
        page->setRegions({PanelRegion(10, 20, 30, 40), PanelRegion(50, 60, 40, 30)});
        std::unique_ptr<QString> html(page->getHTML());
        QVERIFY(html->startsWith("<!DOCTYPE html>"));
        const QDomDocument doc = parseXml(*html);
        QVERIFY(!doc.isNull());

        // Head: template link, fonts link, generator, title; no page-level link yet.
        const auto links = elements(doc, "link");
        QCOMPARE(links.size(), 2);
        QCOMPARE(links[0].attribute("href"), kTemplateCssFileName);
        QCOMPARE(links[0].attribute(kCreatedStyleAttribute), kTemplateStyleMarker);
        QCOMPARE(links[0].attribute("rel"), QStringLiteral("stylesheet"));
        QCOMPARE(links[0].attribute("type"), QStringLiteral("text/css"));
        QCOMPARE(links[1].attribute("href"), kFontsCssFileName);
        QCOMPARE(links[1].attribute(kCreatedStyleAttribute), kFontStyleMarker);
        QCOMPARE(elements(doc, "meta").value(0).attribute("content"), BookMetadata::buildId());
        // The title is the image's file name without its suffix, not the name of the page, which
        // is "Page-1".
        QCOMPARE(elements(doc, "title").value(0).text(), QStringLiteral("p 1"));
        QVERIFY(html->contains("<title>p 1</title>"));

        // Body: frame, image div, two containers, two holders.
        const QDomElement frame = elements(doc, "body").value(0).firstChildElement();
        QCOMPARE(frame.attribute("class"), QStringLiteral("fs"));
        QStringList children;
        for (QDomElement e = frame.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            children << e.attribute("id");
        // The empty entry is the image's div, which has no id. The containers of the panels come
        // next, and the holders follow after the last container, not in pairs with them.
        QCOMPARE(children, (QStringList{"", "reg-1", "reg-2", "mag-reg-1-txt", "mag-reg-2-txt"}));
        const QDomElement img = frame.firstChildElement().firstChildElement();
        QCOMPARE(img.attribute("src"), QStringLiteral("scaled-images/p%201.png"));
        QCOMPARE(img.attribute("class"), QStringLiteral("singlePage"));

        // The region's percentages are kept and half a pixel is added to each value: 0.5 of 600 is
        // 0.0833% across and 0.5 of 800 is 0.0625% down, so width 30 becomes 30.0833 and height 40
        // becomes 40.0625.
        QCOMPARE(byId(doc, "reg-1").attribute("style"),
                 QStringLiteral("width: 30.0833%; height: 40.0625%; left: 10.0833%; top: 20.0625%; "));
        // The target is the region enlarged 1.5 times about its own centre. Across, 30 becomes 45
        // and the centre is 10 + 15 = 25, so left is 25 - 22.5 = 2.5; down, 40 becomes 60 around
        // 40, so top is 10. The same half pixels are then added, giving 2.58333 and 10.0625.
        QCOMPARE(byId(doc, "reg-1-magTarget").attribute("style"),
                 QStringLiteral("left: 2.58333%; top: 10.0625%; width: 45.0833%; height: 60.0625%; "));
        // The image is 1.5 times the page, 900 x 1200, and is shifted by percentages of the
        // target, which is 270 x 480 pixels before the half pixel. Left: 10% of 900 is 90, and
        // 90.5 / 270 is 33.5185%. Top: 20% of 1200 is 240, and 240.5 / 480 is 50.1042%. Both are
        // negative, to bring the region's corner to the target's corner.
        QCOMPARE(byId(doc, "reg-1-magTarget").firstChildElement().attribute("style"),
                 QStringLiteral("position: absolute; left: -33.5185%; top: -50.1042%; width: 900px; height: 1200px; "));
        QCOMPARE(byId(doc, "reg-2-txt").attribute("data-app-orvn-magnify"),
                 QStringLiteral("{\"targetId\":\"mag-reg-2-txt\",\"sourceId\":\"reg-2-txt\",\"ordinal\":2}"));
        // Looked for in the raw text, since Qt's DOM drops text that is nothing but white space
        // when it reads a document.
        QVERIFY(html->contains("<div class=\"target-mag-lb\"> </div>"));

        // No page-level sheet yet: the default one is made from the sizes.
        QVERIFY(page->getPageLevelCSS());
        QCOMPARE(*page->getPageLevelCSS(),
                 QStringLiteral("div.fs {margin-top: 0px;margin-bottom: 0px;margin-left: 0px;margin-right: 0px;"
                                "width: 600px;height: 800px; }img.singlePage {width: 600px;height: 800px; }"));
    }

    // In the template below, the %20 of "p%201.png" also looks like a place marker to
    // QString::arg. One arg call replaces just the lowest number, here %1, so the encoded space
    // survives; a second chained arg call would replace it.
    void pageWithItsOwnSheetKeepsIt()
    {
        ComicPage *page = pageWithImage("Page-1");
        QFile sheet(QFileInfo(page->getFilePath()).absolutePath() + "/css/own.css");
        QVERIFY(QDir().mkpath(QFileInfo(sheet).absolutePath()));
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write("div.fs { width: 10px; }");
        sheet.close();
        // The page learns its sheet from a link in its own HTML.
        page->setEditedHTML(QStringLiteral(
            "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"css/own.css\" %1=\"%1\"/></head>"
            "<body><div class=\"fs\"><div><img src=\"scaled-images/p%201.png\"/></div></div></body></html>")
                                .arg(kCreatedStyleAttribute));
        // The link is recognised by the marker attribute, whose value for a page-level sheet is
        // the attribute's own name. Template and font links carry other values in it.
        QCOMPARE(page->pageCssHref(), QStringLiteral("css/own.css"));

        // Cleared here so that the message checks below see what getHTML logs and nothing from the
        // steps before it.
        capture->clear();
        std::unique_ptr<QString> html(page->getHTML());
        const auto links = elements(parseXml(*html), "link");
        // Two book-level links and the page's own, which comes last and so wins over them where
        // rules are equally specific.
        QCOMPARE(links.size(), 3);
        QCOMPARE(links[2].attribute("href"), QStringLiteral("css/own.css"));
        QCOMPARE(links[2].attribute(kCreatedStyleAttribute), kCreatedStyleAttribute);
        QCOMPARE(*page->getPageLevelCSS(), QStringLiteral("div.fs { width: 10px; }"));
        QVERIFY(capture->contains(kLogger, Level::Info, "Creating page level CSS link"));
        QVERIFY(!capture->contains(kLogger, Level::Info, "Creating page level CSS as there is none"));
    }

    // With no regions set, the body holds the frame, and the frame holds the image's div with no
    // empty containers or holders beside it.
    void pageWithoutRegionsHasOnlyTheImage()
    {
        ComicPage *page = pageWithImage("Page-1");
        std::unique_ptr<QString> html(page->getHTML());
        const QDomDocument doc = parseXml(*html);
        const QDomElement body = elements(doc, "body").value(0);
        QCOMPARE(body.childNodes().count(), 1);
        const QDomElement frame = body.firstChildElement();
        QCOMPARE(frame.childNodes().count(), 1);
        QCOMPARE(elements(doc, "a").size(), 0);
    }

    // Takes a page through saving and back by two routes: as a new page object in the same book,
    // and as plain HTML in a web view, where the styles are compared with what PanelMarkup
    // computes from the original regions.
    void savedFileParsesBackToTheSamePanels()
    {
        ComicPage *page = pageWithImage("Page-1");
        // Three cells of a two by two grid with 5% margins and gaps: 5 + 42.5 = 47.5, the next
        // cell starts at 52.5 and ends at 95. The lower right cell stays empty.
        const std::vector<PanelRegion> regions{PanelRegion(5, 5, 42.5, 42.5), PanelRegion(52.5, 5, 42.5, 42.5),
                                               PanelRegion(5, 52.5, 42.5, 42.5)};
        page->setRegions(regions);
        QVERIFY(page->save());
        const QString file = page->getFilePath();
        QVERIFY(QFile::exists(file));

        // Stored form: single-quoted magnify data with plain JSON quotes inside.
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString stored = QString::fromUtf8(f.readAll());
        for (int n = 1; n <= 3; ++n)
            QVERIFY2(stored.contains("data-app-orvn-magnify='" + PanelMarkup::magnifyData(n) + "'"),
                     qPrintable(stored));
        // The page-level sheet was written beside the page and linked.
        QVERIFY(QFile::exists(QFileInfo(file).dir().filePath("orvn-lx-style-Page-1.css")));

        // A page read from that file finds the same image, panels and generator.
        auto *reread = static_cast<ComicPage *>(book->addPage(file, "Page-1"));
        // These values come from parsing the file, since no regions were set on this second page
        // object.
        QCOMPARE(reread->getPaneCount(), 3);
        QVERIFY(reread->isGeneratedByApp());
        QVERIFY(reread->hasPanes());
        QCOMPARE(reread->getImagePath(), page->getImagePath());
        QCOMPARE(reread->getImageSize(), QSize(600, 800));
        QVERIFY(reread->getPageLevelCSS());
        QCOMPARE(*reread->getPageLevelCSS(), *page->getPageLevelCSS());

        // And the geometry of every panel reads back as the model wrote it.
        Vellor::Utils::LXQWebView view(nullptr, Vellor::Utils::LXNetworkAccessManager::HtmlOnly);
        view.page()->mainFrame()->setContent(f.fileName().isEmpty() ? QByteArray() : stored.toUtf8(),
                                             "text/html", QUrl());
        const QWebElement root = view.page()->mainFrame()->documentElement();
        // The selector compares the whole class attribute, so an anchor with a further class name
        // would not be found.
        const QWebElementCollection anchors = root.findAll("a[class=app-orvn-magnify]");
        QCOMPARE(anchors.count(), 3);
        for (int i = 0; i < 3; ++i) {
            // Panel numbers in ids and magnify data start at 1, while the regions are indexed from
            // 0.
            const int n = i + 1;
            const QWebElement anchor = anchors.at(i);
            QCOMPARE(anchor.attribute("data-app-orvn-magnify"), PanelMarkup::magnifyData(n));
            QCOMPARE(anchor.parent().attribute("style"), PanelMarkup::regionStyle(regions[i], QSize(600, 800)));
            QString target, image;
            // Called with the sizes and the factor of 1.5 that a new fixture page reports, so the
            // expected styles are computed from the same inputs as the saved ones.
            PanelMarkup::targetStyles(regions[i], {QSize(600, 800), QSize(600, 800), 1.5}, &target, &image);
            const QWebElement viewPanel = root.findFirst("#" + PanelMarkup::viewPanelId(n));
            QCOMPARE(viewPanel.attribute("style"), target);
            QCOMPARE(viewPanel.findFirst("img").attribute("style"), image);
            QVERIFY(!root.findFirst("#" + PanelMarkup::holderId(n)).isNull());
        }
    }

    // Looks at the design view's HTML as a document at rest. It is taken from a page reread from
    // its file, so the page-level sheet has been through saving as well.
    void designViewHtml()
    {
        ComicPage *page = pageWithImage("Page-1");
        page->setRegions({PanelRegion(10, 20, 30, 40)});
        QVERIFY(page->save());
        auto *reread = static_cast<ComicPage *>(book->addPage(page->getFilePath(), "Page-1"));
        std::unique_ptr<QString> html(reread->getDesignViewHTML());

        Vellor::Utils::LXQWebView view(nullptr, Vellor::Utils::LXNetworkAccessManager::HtmlOnly);
        // The document carries editing scripts; were they to run, they could change the tree
        // before it is counted.
        view.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
        view.page()->mainFrame()->setHtml(*html, QUrl());
        const QWebElement root = view.page()->mainFrame()->documentElement();

        // The editing scripts, fetched as one, in the head.
        QStringList injected;
        for (const QWebElement &script : root.findAll("head script"))
            injected << script.attribute("src");
        QCOMPARE(injected, QStringList({"qrc:/js/js/comic-edit.js?requires"}));

        // The page-level link is taken out; book-level links stay; the editing style holds the sheet.
        QCOMPARE(root.findAll("link[data-app-orvn-lx-created-style=data-app-orvn-lx-created-style]").count(), 0);
        QCOMPARE(root.findAll("link[data-app-orvn-lx-created-style=data-app-orvn-lx-template-style]").count(), 1);
        QCOMPARE(root.findAll("link[data-app-orvn-lx-created-style=data-app-orvn-lx-font-style]").count(), 1);
        const QWebElement style = root.findFirst("style.data-app-orvn-lx-editing-style");
        QVERIFY(!style.isNull());
        // The style element carries the full file address of the sheet whose text it replaces, so
        // the link between the two is kept although the link element is gone.
        QCOMPARE(style.attribute("href"),
                 QUrl::fromLocalFile(QFileInfo(page->getFilePath()).dir().absoluteFilePath("orvn-lx-style-Page-1.css"))
                     .toString());
        QCOMPARE(style.toPlainText(), *reread->getPageLevelCSS());
        QCOMPARE(root.findAll("a[class=app-orvn-magnify]").count(), 1);
    }

    // The counterpart of the test above: the same kind of document, now loaded with scripts
    // enabled.
    void designViewRunsTheEditingScripts()
    {
        ComicPage *page = pageWithImage("Page-1");
        page->setRegions({PanelRegion(10, 20, 30, 40)});
        std::unique_ptr<QString> html(page->getDesignViewHTML());

        // Loaded the way the design view loads it, the injected scripts run and report ready.
        Vellor::Utils::LXQWebView view(nullptr, Vellor::Utils::LXNetworkAccessManager::AnyLocalResource);
        LoadingBridge bridge;
        QWebFrame *frame = view.page()->mainFrame();
        // Loading a document clears the script window object, and whatever was added to it
        // beforehand is lost. The bridge is therefore added in answer to this signal, and the
        // connection has to be made before setHtml. Passing the bridge as context ends the
        // connection when it is destroyed.
        connect(frame, &QWebFrame::javaScriptWindowObjectCleared, &bridge,
                [frame, &bridge] { frame->addToJavaScriptWindowObject("bridge", &bridge); });
        frame->setHtml(*html, QUrl::fromLocalFile(page->getFilePath()));
        // The page reports back through the event loop, so the test has to keep processing events;
        // evaluating right after setHtml could come before the scripts are ready.
        QTRY_VERIFY_WITH_TIMEOUT(bridge.done > 0, 10000);
        QCOMPARE(frame->evaluateJavaScript("document.querySelectorAll('a.app-orvn-magnify').length").toInt(), 1);
        QCOMPARE(frame->evaluateJavaScript("typeof jQuery").toString(), QStringLiteral("function"));
    }

    // The row values are the strings that useEarlier compares against; a misspelt one would match
    // nothing there and test the same as the first row.
    void hiddenViewReusedGivesWhatAFreshOneGave_data()
    {
        QTest::addColumn<QString>("earlier");
        QTest::newRow("after nothing") << "";
        QTest::newRow("after a page with other content") << "other page";
        QTest::newRow("after a failed load") << "failed load";
        QTest::newRow("after a document that did not parse") << "broken XHTML";
        QTest::newRow("after a page whose script ran") << "page with script";
        QTest::newRow("after a page edited in place") << "edited page";
    }
    // Dirties the shared hidden view, hands it back by leaving the scope, takes it again and
    // expects the state of a fresh view, both before and after a load. The round is repeated so
    // that the second loading method is tried on a reused view too.
    void hiddenViewReusedGivesWhatAFreshOneGave()
    {
        QFETCH(QString, earlier);
        using Vellor::Utils::LXQWebView;
        using Vellor::Utils::LXNetworkAccessManager;
        // Bytes in a declared single-byte encoding, and text: the two ways pages are loaded.
        const QByteArray bytes = "<html><head><meta charset=\"windows-1252\"/><title>Page \xe9</title></head>"
                                 "<body><div id=\"panel-1\">caf\xe9</div></body></html>";
        const QString text = QStringLiteral("<html><head><title>T</title></head><body><p>\u00e9t\u00e9</p></body></html>");

        LXQWebView fresh(nullptr, LXNetworkAccessManager::HtmlOnly);
        // Taken before the first load, as the state that a reused view has to return to.
        const QString freshEmpty = viewState(&fresh);
        mainFrame(&fresh)->setContent(bytes, QString(), QUrl());
        const QString freshBytes = viewState(&fresh);
        // The text gets a fresh view of its own, since loading it after the bytes would compare
        // against a view that had already been used.
        LXQWebView freshForText(nullptr, LXNetworkAccessManager::HtmlOnly);
        mainFrame(&freshForText)->setHtml(text, QUrl());
        const QString freshText = viewState(&freshForText);

        // Kept to compare addresses later, without owning the view; the QPointer beside it turns
        // null by itself when the page object is destroyed.
        LXQWebView *used = nullptr;
        QPointer<QWebPage> usedPage;
        {
            auto view = HiddenViews::hiddenView();
            used = view.get();
            usedPage = view->page();
            useEarlier(view.get(), earlier, dir->filePath("missing.html"));
        }
        // The page that held the document, its scripts and loads is gone with them.
        QVERIFY(usedPage.isNull());
        // Gives leftover timers and other queued work a chance to run before the view is taken
        // again, so late effects would show in the comparison.
        QCoreApplication::processEvents();
        {
            auto view = HiddenViews::hiddenView();
            QCOMPARE(view.get(), used);
            QCOMPARE(viewState(view.get()), freshEmpty);
            mainFrame(view.get())->setContent(bytes, QString(), QUrl());
            QCOMPARE(viewState(view.get()), freshBytes);
            // Dirties the view a second time, now on top of a document that was loaded into it
            // normally.
            useEarlier(view.get(), earlier, dir->filePath("missing.html"));
        }
        QCoreApplication::processEvents();
        auto view = HiddenViews::hiddenView();
        QCOMPARE(view.get(), used);
        mainFrame(view.get())->setHtml(text, QUrl());
        QCOMPARE(viewState(view.get()), freshText);
        // The comparisons above would also pass if both views decoded wrongly in the same way, so
        // these two lines check the letters themselves.
        QVERIFY(freshText.contains(QStringLiteral("\u00e9t\u00e9")));
        QVERIFY(freshBytes.contains(QStringLiteral("caf\u00e9")));
        // An operation that starts while the view is out gets a fresh one of its own.
        auto inner = HiddenViews::hiddenView();
        QVERIFY(inner.get() != used);
        QCOMPARE(viewState(inner.get()), freshEmpty);
    }

    // Alternates between two pages with different panels and sheets, so anything carried over from
    // one call to the next would change the text.
    void designViewHtmlFromAReusedViewIsAFreshViewsByteForByte()
    {
        ComicPage *first = pageWithImage("Page-1");
        first->setRegions({PanelRegion(10, 20, 30, 40), PanelRegion(50, 50, 20, 20)});
        first->setPageLevelCSS("#panel-1 { color: red; }");
        ComicPage *second = pageWithImage("Page-2", "p 2.png");
        second->setRegions({PanelRegion(5, 5, 60, 30)});
        QVERIFY(second->save());
        // Run once before the expected text is taken, so that whatever a first call changes in the
        // page is already there for both sides. The caller owns the returned string and has to
        // delete it.
        delete second->getDesignViewHTML();
        // Performs the same two steps, loading and preparing, on a view of its own. The root
        // element is fetched after loading, because a load replaces the document that an earlier
        // element would belong to.
        auto freshDesign = [](ComicPage *page) {
            Vellor::Utils::LXQWebView view(nullptr, Vellor::Utils::LXNetworkAccessManager::HtmlOnly);
            page->loadIntoView(&view);
            QWebElement root = view.page()->mainFrame()->documentElement();
            page->prepareDesignView(root);
            return view.page()->mainFrame()->toHtml();
        };
        const QString expected = freshDesign(second);
        // Makes sure that the equal texts below hold a panel and are not two empty documents.
        QVERIFY(expected.contains("reg-1-txt"));

        QCOMPARE(*std::unique_ptr<QString>(second->getDesignViewHTML()), expected);
        // The string is copied out here; the temporary pointer deletes the original at the end of
        // the statement.
        const QString firstDesign = *std::unique_ptr<QString>(first->getDesignViewHTML());
        QVERIFY(firstDesign != expected);
        QCOMPARE(*std::unique_ptr<QString>(second->getDesignViewHTML()), expected);
        {
            auto view = HiddenViews::hiddenView();
            useEarlier(view.get(), "failed load", dir->filePath("missing.html"));
        }
        QCOMPARE(*std::unique_ptr<QString>(second->getDesignViewHTML()), expected);
        QCOMPARE(*std::unique_ptr<QString>(first->getDesignViewHTML()), firstDesign);
    }

    // Compares two documents that should end up alike: one that names the editor's style sheets in
    // its head, and one where they are taken out so the script adds them. Both are run, and their
    // trees, links, generated output, sheets and pixels are compared.
    void designViewNamesTheEditorSheetsAsTheScriptWould()
    {
        ComicPage *page = pageWithImage("Page-1");
        page->setRegions({PanelRegion(10, 20, 30, 40), PanelRegion(50, 50, 20, 20)});
        page->setPageLevelCSS("#reg-1 { outline: 3px solid red; }");
        const QString html = *std::unique_ptr<QString>(page->getDesignViewHTML());

        // The same page without the named sheets: the script links them itself.
        Vellor::Utils::LXQWebView plain(nullptr, Vellor::Utils::LXNetworkAccessManager::HtmlOnly);
        // With scripts on, the sheets could be linked by the script as well, and the list would no
        // longer show what the HTML itself names.
        plain.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
        mainFrame(&plain)->setHtml(html, QUrl());
        const QWebElementCollection named = mainFrame(&plain)->findAllElements("head > link.data-app-orvn-lx-injected-style");
        QStringList ids;
        for (const QWebElement &link : named)
            ids << link.attribute("id");
        QCOMPARE(ids, QStringList({"common-css", "cx-css", "jquery-css", "contextmenu-css", "lxdraggable-css"}));
        // The sheet links stand directly before the script, so the script finds them in the
        // document when it runs.
        QCOMPARE(named.at(4).nextSibling().attribute("src"), QStringLiteral("qrc:/js/js/comic-edit.js?requires"));
        // Both variants are serialised by the same view, so the sheet links are the one intended
        // difference between them.
        const QString withSheets = mainFrame(&plain)->toHtml();
        // The loop variable is a copy of a handle, not of the element, so removing it changes the
        // document.
        for (QWebElement link : named)
            link.removeFromDocument();
        const QString withoutSheets = mainFrame(&plain)->toHtml();

        // What one run produced. A run that timed out returns it with empty strings and a null
        // image.
        struct Shown
        {
            QString dom, links, html, css, sheets;
            QImage image;
        };
        // Loads one variant in a new view, waits for the scripts and collects the results in a
        // fixed order: the script queries first, the rendering last.
        auto show = [this, page](const QString &designHtml) {
            Vellor::Utils::LXQWebView view(nullptr, Vellor::Utils::LXNetworkAccessManager::AnyLocalResource);
            LoadingBridge bridge;
            QWebFrame *frame = view.page()->mainFrame();
            connect(frame, &QWebFrame::javaScriptWindowObjectCleared, &bridge,
                    [frame, &bridge] { frame->addToJavaScriptWindowObject("bridge", &bridge); });
            // Fixed before loading, so both variants are laid out and drawn at the same size.
            view.page()->setViewportSize(QSize(700, 900));
            frame->setHtml(designHtml, QUrl::fromLocalFile(page->getFilePath()));
            Shown shown;
            // The QTRY macros leave with a plain return, which does not compile in a lambda that
            // returns a value, so the wait is written out.
            if (!QTest::qWaitFor([&bridge] { return bridge.done > 0; }, 10000))
                return shown;
            // Works on a clone, because the live document still needs its sheets for the queries
            // and the rendering below. The links are left out here and compared separately, which
            // allows them to stand at different places in the two documents.
            shown.dom = frame->evaluateJavaScript(
                "(function () { var copy = document.documentElement.cloneNode(true);"
                " var links = copy.querySelectorAll('link.data-app-orvn-lx-injected-style');"
                " for (var i = 0; i < links.length; ++i) links[i].parentNode.removeChild(links[i]);"
                " return copy.outerHTML; })()").toString();
            shown.links = frame->evaluateJavaScript(
                "Array.prototype.map.call(document.querySelectorAll('link.data-app-orvn-lx-injected-style'),"
                " function (l) { return l.outerHTML; }).join('')").toString();
            shown.html = frame->evaluateJavaScript("GView.generateHTML()").toString();
            shown.css = frame->evaluateJavaScript("GView.generateCSS()").toString();
            // Lists the sheets in order with their rule counts, so a missing, repeated or
            // reordered sheet differs. A sheet without readable rules counts as -1, which keeps it
            // apart from an empty one.
            shown.sheets = frame->evaluateJavaScript(
                "Array.prototype.map.call(document.styleSheets, function (s) {"
                " return (s.href || 'inline') + ':' + (s.cssRules ? s.cssRules.length : -1); }).join(' ')").toString();
            shown.image = QImage(view.page()->viewportSize(), QImage::Format_ARGB32);
            // A new QImage of this kind has undefined pixels, so without the fill, equal
            // renderings could still compare as different.
            shown.image.fill(Qt::white);
            QPainter painter(&shown.image);
            frame->render(&painter);
            return shown;
        };
        const Shown before = show(withoutSheets);
        const Shown now = show(withSheets);
        // Two runs that both timed out would be equal in everything below; this check rules that
        // out.
        QVERIFY(!before.dom.isEmpty());
        QCOMPARE(now.dom, before.dom);
        QCOMPARE(now.links, before.links);
        QCOMPARE(now.html, before.html);
        QCOMPARE(now.css, before.css);
        QCOMPARE(now.sheets, before.sheets);
        QVERIFY(now.image == before.image);
        // Guards the pixel comparison in the same way: two white images would match without
        // anything having been drawn.
        QImage blank(now.image.size(), now.image.format());
        blank.fill(Qt::white);
        QVERIFY(now.image != blank);
        QVERIFY(now.sheets.contains("qrc:/css/css/comic-edit.css"));
        // The editor's own sheets belong to the design view and must not reach the HTML that is
        // handed back for the page.
        QVERIFY(!now.html.contains("injected-style"));
        QVERIFY(!now.html.contains("comic-edit.css"));
    }

    // Hands a page with two panels back to the model and expects pane count, generator and image
    // path to be read from it at once.
    void editedHtmlTakenBack()
    {
        ComicPage *page = pageWithImage("Page-1");
        const QString image = page->getImagePath();
        // The image source relative to the page's file, which is why the expected path is the
        // page's folder with this appended.
        const QString src = QFileUtils::relativePath(page->getFilePath(), image);
        page->setEditedHTML(editedFormPage(src));
        QCOMPARE(page->getPaneCount(), 2);
        QVERIFY(page->isGeneratedByApp());
        QCOMPARE(page->getImagePath(), QFileInfo(page->getFilePath()).absolutePath() + "/" + src);
        QCOMPARE(QFileInfo(page->getImagePath()).canonicalFilePath(), QFileInfo(image).canonicalFilePath());

        // The next load uses the kept HTML; since a fresh view is empty, the book counts as modified.
        std::unique_ptr<QString> edited(page->getEditedHTML());
        // Asking for the edited HTML is what compares the page with its file and marks the book;
        // the check has to come after that call.
        QVERIFY(book->isModified());
        QVERIFY(edited->contains("panel-2-magTargetParent"));
        QVERIFY(capture->contains(kLogger, Level::Info, "Book is dirty, file and model are different"));

        // Empty HTML changes nothing.
        page->setEditedHTML(QString());
        QVERIFY(capture->contains(kLogger, Level::Warn, "New Edited HTML is empty!!!"));
        QCOMPARE(page->getPaneCount(), 2);
    }

    // Showing a page again compares it with its file again only when one of the two changed;
    // a change on either side is still found.
    void showingAgainFindsAChangedFileOrEditedHtml()
    {
        const QString dirty = QStringLiteral("Book is dirty, file and model are different");
        ComicPage *page = pageWithImage("Page-1");
        page->setRegions({PanelRegion(10, 20, 30, 40)});
        QVERIFY(page->save());
        auto *reread = static_cast<ComicPage *>(book->addPage(page->getFilePath(), "Page-1"));
        // Three calls with nothing changed on either side, so neither the first comparison nor a
        // repeated one may report a difference.
        for (int i = 0; i < 3; ++i)
            delete reread->getDesignViewHTML();
        QVERIFY(!capture->contains(kLogger, Level::Info, dirty));

        const QString path = reread->getFilePath();
        const QString saved = QFileUtils::readTextFile(path);
        QVERIFY(saved.contains("</body>"));
        // A copy, because replace changes the string in place and the saved text is needed again
        // to restore the file.
        QString changed = saved;
        QVERIFY(QFileUtils::writePlainTextFile(path, changed.replace("</body>", "<p>changed</p></body>")));
        delete reread->getDesignViewHTML();
        QVERIFY(capture->contains(kLogger, Level::Info, dirty));

        capture->clear();
        // The old text is back but the file has been written again, so the comparison has to go by
        // content and not by the fact of a new write.
        QVERIFY(QFileUtils::writePlainTextFile(path, saved));
        delete reread->getDesignViewHTML();
        delete reread->getDesignViewHTML();
        QVERIFY(!capture->contains(kLogger, Level::Info, dirty));

        std::unique_ptr<QString> edited(reread->getEditedHTML());
        // Now the file stays as it is and the model changes, which covers the other side of the
        // comparison.
        reread->setEditedHTML(edited->replace("</body>", "<p>edited</p></body>"));
        delete reread->getDesignViewHTML();
        QVERIFY(capture->contains(kLogger, Level::Info, dirty));
    }

    void parsingEdgeCases()
    {
        ComicPage *page = pageWithImage("Page-1", "p 1.png");
        // Relative, percent-encoded src resolves against the page's folder.
        const QString html = QStringLiteral(
            "<html><head><meta name=\"generator\" content=\"px2/1.0\"/></head><body><div class=\"fs\">"
            "<div><img src=\"scaled-images/p%201.png\"/></div>"
            "<div id=\"r\"><a class=\"app-orvn-magnify\"></a></div>"
            "<div id=\"s\"><a class=\"app-orvn-magnify other\"></a></div></div></body></html>");
        page->setEditedHTML(html);
        QCOMPARE(page->getImagePath(), QFileInfo(page->getFilePath()).absolutePath() + "/scaled-images/p 1.png");
        // The second anchor has the class "app-orvn-magnify other". Panels are counted by the
        // whole attribute value, so it is left out and the count is 1, not 2.
        QCOMPARE(page->getPaneCount(), 1);
        // Lower-case product code is not the editor's.
        QVERIFY(!page->isGeneratedByApp());
        QVERIFY(capture->contains(kLogger, Level::Info, "Non Panelora generated page"));
    }

    // A null sheet is refused with a warning and leaves the old one in place, whereas a sheet of
    // white space is accepted and then treated as having nothing to apply.
    void pageLevelCss()
    {
        ComicPage *page = pageWithImage("Page-1");
        page->setPageLevelCSS("div.fs { }");
        QCOMPARE(*page->getPageLevelCSS(), QStringLiteral("div.fs { }"));
        page->setPageLevelCSS(QString());
        QCOMPARE(*page->getPageLevelCSS(), QStringLiteral("div.fs { }"));
        QVERIFY(capture->contains(kLogger, Level::Warn, "New page level CSS is empty !!!"));

        // White space only: neither applied on saving nor put into the editing style. The first
        // load generates the page, which brings the default sheet; the blank one comes after.
        delete page->getEditedHTML();
        page->setPageLevelCSS("  \n ");
        // Drops the messages of the first load, which may have applied the default sheet, so that
        // the absence checked below concerns the blank one.
        capture->clear();
        std::unique_ptr<QString> edited(page->getEditedHTML());
        QVERIFY(!edited->contains("data-app-orvn-lx-created-style=\"data-app-orvn-lx-created-style\""));
        QVERIFY(!capture->contains(kLogger, Level::Info, "Added the page level created stylesheet to the HTML"));
        std::unique_ptr<QString> design(page->getDesignViewHTML());
        Vellor::Utils::LXQWebView view(nullptr, Vellor::Utils::LXNetworkAccessManager::HtmlOnly);
        view.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
        view.page()->mainFrame()->setHtml(*design, QUrl());
        // A single space stands in the style element instead of the blank sheet's own "  \n ", so
        // the element is there but has no rules.
        QCOMPARE(view.page()->mainFrame()->findFirstElement("style.data-app-orvn-lx-editing-style").toInnerXml(),
                 QStringLiteral(" "));
    }

    // Walks down the fallbacks: the given name, then the file name with its suffix, then the
    // image's file name.
    void pageName()
    {
        ComicPage *page = pageWithImage("Page-1", "p7.jpg");
        QCOMPARE(page->getPageName(), QStringLiteral("Page-1"));
        page->setPageName(QString());
        QCOMPARE(page->getPageName(), QStringLiteral("Page-1.html"));

        // No name and no file: the image's file name.
        ComicPage nameless(QString(), QString(), book.get());
        nameless.setEditedHTML(QStringLiteral("<html><body><div class=\"fs\"><div><img src=\"%1\"/></div></div></body></html>")
                                   .arg(page->getImagePath()));
        QCOMPARE(nameless.getPageName(), QStringLiteral("p7.jpg"));
    }

    // A book opened on a worker thread makes its pages there; they parse once the book has
    // moved to the user-interface thread, and the first thumbnail request does it.
    void pageMadeOnAWorkerThreadParsesLater()
    {
        const QString folder = dir->filePath("opened");
        QDir().mkpath(folder + "/html/images");
        writeImage(folder + "/html/images", "p.png", ComicImages::page(QSize(300, 400), {}));
        // Its size of 400 x 100 differs from the page image's 300 x 400, so the size checks below
        // would show if the thumbnail request had used it.
        const QString other = writeImage(dir->filePath("src"), "other.png", ComicImages::page(QSize(400, 100), {}));
        const QString file = folder + "/html/Page-1.html";
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("<html><head><meta name=\"generator\" content=\"PX2/1.0\"/></head><body><div class=\"fs\">"
                  "<div><img src=\"images/p.png\" class=\"singlePage\"/></div>"
                  "<div id=\"reg-1\"><a class=\"app-orvn-magnify\"></a></div></div></body></html>");
        out.close();

        // Declared outside the worker, since the book and page made there are used here after the
        // thread has ended.
        std::unique_ptr<ComicFixtureBook> opened;
        ComicPage *page = nullptr;
        QSize sizeOnWorker;
        int panesOnWorker = 0;
        QThread *ui = QThread::currentThread();
        // The function captures local variables by reference, so they must outlive the thread;
        // waiting for it below also makes its writes visible here before they are read.
        std::unique_ptr<QThread> worker(QThread::create([&] {
            opened = std::make_unique<ComicFixtureBook>(folder, QSize(600, 800));
            page = static_cast<ComicPage *>(opened->addPage(file, QStringLiteral("Page-1")));
            sizeOnWorker = page->getImageSize();
            panesOnWorker = page->getPaneCount();
            // A QObject can be pushed to another thread only from the thread it lives in, so this
            // runs on the worker, as its last step after the values have been taken.
            opened->moveToThread(ui);
        }));
        worker->start();
        QVERIFY(worker->wait(30000));
        // Opening a book does this for every page: a deferral, not a warning.
        QVERIFY(!capture->contains(kLogger, Level::Warn, "Parsing page: Non UI Thread"));
        QVERIFY(capture->contains(kLogger, Level::Debug, "Page made off the user-interface thread: parsed on first use"));
        // The size of a default QSize, which is invalid, so it cannot be mistaken for a real image
        // size. Together with the pane count of -1 it shows that asking on the worker did not
        // parse the page.
        QCOMPARE(sizeOnWorker, QSize(-1, -1));
        QCOMPARE(panesOnWorker, -1);
        // Asking for the thumbnail would read the page: nothing of the model is there yet.
        QVERIFY(!page->isParsed());
        QVERIFY(!page->isThumbnailMade());

        // The arguments are ignored: the thumbnail shows the page's own image.
        page->updateThumbnail(other, QRect(0, 0, 100, 100));
        QCOMPARE(page->getImagePath(), folder + "/html/images/p.png");
        QCOMPARE(page->getImageSize(), QSize(300, 400));
        QCOMPARE(page->getPaneCount(), 1);
        QVERIFY(page->isGeneratedByApp());
        QVERIFY(page->getThumbnail());
        // Half of 300 x 400 on both sides, so the proportions of the page's own image are kept.
        QCOMPARE(page->getThumbnail()->size(), QSize(150, 200));
        opened.reset();
    }
};

// Supplies main, with the application object that web views and widgets need, and runs the test
// class's private slots. The moc file has to be included after it because classes with Q_OBJECT
// are defined in this source file and not in a header.
QTEST_MAIN(TestComicPage)
#include "tst_comicpage.moc"
