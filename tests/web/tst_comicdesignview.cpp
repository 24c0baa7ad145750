/*
 * Runs the comic page view against real books that each test writes to a temporary folder. A page
 * is built by the book model, shown in the view inside a device frame, and the test waits until
 * the page's script reports ready. Then the tests drive it from either side, by script in the page
 * or by the view's actions, and compare the model, the docks and the files on disk. Much of it
 * guards timing: loads, bridges and deletions finish in later turns of the event loop, so a page
 * turned quickly must not be mixed with the one before.
 */
#include "tests/support/CaptureAppender.h"
#include "tests/support/ComicFixture.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/ScriptPage.h"

#include "book/BookType.h"
#include "book/ComicPage.h"
#include "book/Constants.h"
#include "book/LXSettings.h"
#include "book/LocalizationUtils.h"
#include "import/dialogs/PaneDetectionSettingsDialog.h"
#include "platform/Logger.h"
#include "web/PluginWidget.h"
#include "web/bridges/ComicPageJSB.h"
#include "web/bridges/PanelManagerBridge.h"
#include "web/designviews/ComicDesignView.h"
#include "web/dialogs/MagFactorDialog.h"
#include "web/dialogs/ZoomLevelComboBox.h"
#include "web/docks/ImageManagerDock.h"
#include "web/docks/PanelManagerDock.h"
#include "web/docks/PanelManagerTree.h"
#include "web/toolbars/PanelToolBar.h"
#include "web/toolbars/ToolBarPlugin.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

#include <memory>

using PxTest::ModalAnswerer;
using Vellor::ComicPage;
using Vellor::Log::CaptureAppender;
using Vellor::Log::Level;
using Vellor::Log::Logger;

namespace {

// An upper bound for a page load; the waits end as soon as the view is ready.
const int kReadyTimeoutMs = 15000;
const QSize kPageSize(600, 800);

// A test-only stand-in for the comic editor's view object: generates what the test sets.
const QString kFakeGView = QStringLiteral(
    "window.GView = { css: '', html: '',"
    " generateCSS: function () { return this.css; },"
    " generateHTML: function () { return this.html; } };");

// Makes a script string literal of the text. The backslash has to be doubled first, or the ones
// added for quotes and line breaks would be doubled as well. A raw line break would end the
// literal with a syntax error, so it becomes \n.
QString quoted(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

} // namespace

class TestComicDesignView : public QObject
{
    Q_OBJECT

    SettingsSandbox sandbox;
    // The view works on pages of the book, and the book's files live in the folder, so they are
    // torn down in the order view, book, folder. cleanup does this by hand, and the reverse order
    // of the members gives the same.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ComicFixtureBook> book;
    std::unique_ptr<ComicDesignView> view;
    std::shared_ptr<CaptureAppender> capture;

    // A page written to disk by the book model, with its image and the given panels.
    // A picture of one colour all over where a colour is given.
    ComicPage *savedPage(const QString &name, const std::vector<PanelRegion> &regions = {},
                         const QColor &plain = QColor())
    {
        ComicPage *page = book->insertComicPage(name);
        const QString image = dir->filePath(name + ".png");
        if (plain.isValid())
            ComicImages::page(kPageSize, {}, plain).save(image);
        else
            ComicImages::page(kPageSize, ComicImages::grid(kPageSize)).save(image);
        // Scaling is started and then completed before the save, so the page is written together
        // with its finished image.
        page->scaleImage(image, QString(), QRect());
        page->completeScaling();
        page->setRegions(regions);
        if (!page->save())
            return nullptr;
        // Reading the saved file back gives the page object the content that is on disk, which is
        // what later comparisons start from. A page that can't be saved is given back as null.
        page->parsePage();
        return page;
    }

    void makeBook(const QString &folder, const QSize &resolution, int orientation = BookMetadata::Portrait)
    {
        // Replaces the book of init, so pages made from the earlier one must not be used after
        // this.
        book = std::make_unique<ComicFixtureBook>(folder, resolution);
        BookMetadata metadata = book->bookMetadata();
        metadata.setOrientation(orientation);
        // The metadata is worked on as a copy, so it has to be handed back before the style sheets
        // are written from it.
        book->setBookMetadata(metadata);
        book->writeBookStyleSheets();
    }

    bool showAndWait(ComicPage *page)
    {
        // Clears and shows without returning to the event loop, as turning a page does. The result
        // is false when the page hasn't reported ready within the time limit.
        view->clearView();
        view->showPage(page);
        return QTest::qWaitFor([this] { return view->isReady(); }, kReadyTimeoutMs);
    }

    // Runs in the page's own frame, where the bridges and the editor's scripts are, and not in the
    // device frame around it. A script that throws yields an invalid variant, which converts to an
    // empty string, 0 or false.
    QVariant evalInPage(const QString &script) { return view->frame()->evaluateJavaScript(script); }

    // Every file of the book folder with its bytes.
    QMap<QString, QByteArray> bookFiles() const
    {
        // The paths are relative to the book folder and the map is sorted by them, so two
        // snapshots can be compared by their key lists first and by content after. Hidden files
        // are included, so a stray one shows up as well.
        QMap<QString, QByteArray> files;
        const QDir root(dir->filePath("book"));
        QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                files.insert(root.relativeFilePath(file.fileName()), file.readAll());
        }
        return files;
    }

    // A tool bar without a parent isn't deleted along with the view, so it is deleted here. This
    // has to run while the view still exists, since the view gives the list. The plugins are
    // reached through an interface that isn't a widget type, hence the cast across.
    void deletePlugins()
    {
        if (!view)
            return;
        for (PluginWidget *plugin : view->plugins()) {
            if (auto *toolBar = dynamic_cast<QWidget *>(plugin); toolBar && !toolBar->parent())
                delete toolBar;
        }
    }

private slots:
    void initTestCase()
    {
        capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
        // One test looks for a message at debug level, which a higher root level could hold back.
        Logger::setRootLevel(Level::Debug);
    }
    void cleanupTestCase() { Logger::removeAppender(capture); }

    void init()
    {
        sandbox.clear();
        // The device mode is a stored setting and some tests change it, so each test starts from
        // the tablet.
        LXSettings::instance()->setDeviceMode(kTabletDeviceName);
        dir = std::make_unique<QTemporaryDir>();
        makeBook(dir->filePath("book"), kPageSize);
        view.reset(static_cast<ComicDesignView *>(DesignView::create(Vellor::ComicBookType)));
        // Drops what setting up the book and view has logged, so tests find only messages of their
        // own steps.
        capture->clear();
    }
    void cleanup()
    {
        deletePlugins();
        view.reset();
        book.reset();
        dir.reset();
    }

    void createMakesTheViewOfTheBookKind()
    {
        QVERIFY(qobject_cast<ComicDesignView *>(view.get()));
        QVERIFY(!view->parent());
        QCOMPARE(view->widget(), view.get());
        // A book kind without a view gives null, so callers have to check the result.
        std::unique_ptr<DesignView> unknown(DesignView::create(Vellor::UnknownBookType));
        QVERIFY(!unknown);
    }

    // The frame starts at the device size, 600 by 1024 for the tablet and 758 by 1024 for e-ink
    // upright, and grows with a larger page: a page 1200 wide doubles it to 1200 by 2048. The page
    // is then centred: (2048 - 1600) / 2 = 224 from the top, and for the narrow page (758 - 500) /
    // 2 = 129 from the left.
    void deviceFrameFitsThePageIntoTheDevice_data()
    {
        QTest::addColumn<QSize>("resolution");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("skin");
        const QString emberPortrait = "url('qrc:/html/html/ember_skin_portrait.png') 57 55 80 56";
        QTest::newRow("larger page scales the frame up")
            << QSize(1200, 1600) << 0 << kTabletDeviceName << "1200" << "2048" << 224 << 0 << emberPortrait;
        QTest::newRow("smaller page keeps the device size")
            << QSize(600, 800) << 0 << kTabletDeviceName << "600" << "1024" << 112 << 0 << emberPortrait;
        QTest::newRow("orientation none is portrait")
            << QSize(600, 800) << 2 << kTabletDeviceName << "600" << "1024" << 112 << 0 << emberPortrait;
        QTest::newRow("e-ink landscape")
            << QSize(1024, 758) << 1 << kEinkDeviceName << "1024" << "758" << 0 << 0
            << "url('qrc:/html/html/moonslate-l.png') 51 95 51 95";
        QTest::newRow("e-ink portrait, narrow page")
            << QSize(500, 1024) << 0 << kEinkDeviceName << "758" << "1024" << 0 << 129
            << "url('qrc:/html/html/moonslate-p.png') 95 48 97 49";
        QTest::newRow("tablet landscape")
            << QSize(1024, 600) << 1 << kTabletDeviceName << "1024" << "600" << 0 << 0
            << "url('qrc:/html/html/ember_skin_landscape.png') 56 57 55 80";
    }
    void deviceFrameFitsThePageIntoTheDevice()
    {
        QFETCH(QSize, resolution);
        QFETCH(int, orientation);
        QFETCH(QString, mode);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(int, top);
        QFETCH(int, left);
        QFETCH(QString, skin);
        LXSettings::instance()->setDeviceMode(mode);
        makeBook(dir->filePath("sized"), resolution, orientation);
        ComicPage *page = book->insertComicPage("Page-1");
        view->setPage(page);
        const QString html = view->deviceFrameHtml(QUrl::fromLocalFile(page->getFilePath()));
        QVERIFY2(html.contains(QStringLiteral("width: %1px;").arg(width)), qPrintable(html));
        QVERIFY(html.contains(QStringLiteral("height: %1px;").arg(height)));
        QVERIFY(html.contains(QStringLiteral("-webkit-border-image: %1;").arg(skin)));
        QVERIFY(html.contains(QStringLiteral("margin-top:%1; margin-left:%2\"").arg(top).arg(left)));
        QVERIFY(html.contains(QStringLiteral("width=\"%1\" height=\"%2\"").arg(resolution.width()).arg(resolution.height())));
        // The frame is filled in from a template, and this mark would remain if a placeholder had
        // been missed.
        QVERIFY(!html.contains("%%px3-"));
    }

    // A page's own declared size, as its viewport meta gives it.
    void declaredPageSizeIsReadFromTheViewport_data()
    {
        // Both numbers are needed. A word such as device-width or a missing height gives the
        // invalid QSize(), which the frame code treats as no declared size.
        QTest::addColumn<QString>("head");
        QTest::addColumn<QSize>("size");
        QTest::newRow("width and height") << "<meta name=\"viewport\" content=\"width=1474, height=2324\"/>"
                                          << QSize(1474, 2324);
        QTest::newRow("content first, single quotes, no blanks")
            << "<meta content='height=800,width=600' name='viewport'>" << QSize(600, 800);
        QTest::newRow("upper case, semicolons") << "<META NAME=\"Viewport\" CONTENT=\"WIDTH=1200; HEIGHT=1600\">"
                                                << QSize(1200, 1600);
        QTest::newRow("among other metas")
            << "<meta charset=\"utf-8\"/><meta name=\"author\" content=\"width=1\"/>"
               "<meta name=\"viewport\" content=\"width=700, height=900, initial-scale=1\"/>"
            << QSize(700, 900);
        QTest::newRow("device width") << "<meta name=\"viewport\" content=\"width=device-width, height=device-height\"/>"
                                      << QSize();
        QTest::newRow("width only") << "<meta name=\"viewport\" content=\"width=800\"/>" << QSize();
        QTest::newRow("no viewport") << "<meta charset=\"utf-8\"/><title>width=5, height=5</title>" << QSize();
    }
    void declaredPageSizeIsReadFromTheViewport()
    {
        QFETCH(QString, head);
        QFETCH(QSize, size);
        // The sizes in the body text, like those in the title and in the author meta, are decoys:
        // a search over the whole text would find them.
        const QString html = "<html><head>" + head + "</head><body><p>width=9, height=9</p></body></html>";
        QCOMPARE(DesignView::declaredPageSize(html), size);
    }

    // Only a page declared larger than the book's pages is drawn scaled; the frame stays the
    // device's, the page keeps its declared size inside.
    void deviceFrameScalesAPageDeclaredLargerThanTheBook_data()
    {
        // The scale is the smaller of the two ratios. For 1474 by 2324 that is 800 / 1474 =
        // 0.542741, since 1280 / 2324 is 0.550775, so the box is 800 wide and 1261.33 high,
        // written as 1262. For 800 by 2560 the height decides with 0.5; the box is 400 by 1280 and
        // stands (800 - 400) / 2 = 200 from the left.
        QTest::addColumn<QSize>("declared");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("box");
        QTest::newRow("larger both ways") << QSize(1474, 2324) << "width=\"1474\" height=\"2324\"" << "scale(0.542741)"
                                          << "width:800px; height:1262px; margin-top:52px; margin-left:0px";
        QTest::newRow("taller only") << QSize(800, 2560) << "width=\"800\" height=\"2560\"" << "scale(0.5)"
                                     << "width:400px; height:1280px; margin-top:42px; margin-left:200px";
        QTest::newRow("the book's size") << QSize(800, 1280) << "width=\"800\" height=\"1280\"" << QString() << QString();
        QTest::newRow("smaller") << QSize(600, 900) << "width=\"800\" height=\"1280\"" << QString() << QString();
        QTest::newRow("none declared") << QSize() << "width=\"800\" height=\"1280\"" << QString() << QString();
    }
    void deviceFrameScalesAPageDeclaredLargerThanTheBook()
    {
        QFETCH(QSize, declared);
        QFETCH(QString, frame);
        QFETCH(QString, scale);
        QFETCH(QString, box);
        makeBook(dir->filePath("canvas"), QSize(800, 1280));
        ComicPage *page = book->insertComicPage("Page-1");
        view->setPage(page);
        const QUrl url = QUrl::fromLocalFile(page->getFilePath());
        const QString html = view->deviceFrameHtml(url, declared);
        QVERIFY2(html.contains(frame), qPrintable(html));
        // The device frame itself is the one of the book's pages.
        QVERIFY(html.contains("width: 800px;"));
        // The tablet's height grown in step with the width: 1024 * 800 / 600 = 1365.33.
        QVERIFY(html.contains("height: 1365.33px;"));
        QVERIFY(!html.contains("%%px3-"));
        // Without a scale the frame must be the very one made with no declared size, so ordinary
        // pages aren't affected by the scaling at all.
        if (scale.isEmpty()) {
            QCOMPARE(html, view->deviceFrameHtml(url));
            QVERIFY(!html.contains("scale("));
            return;
        }
        QVERIFY2(html.contains("-webkit-transform-origin: 0 0; -webkit-transform: " + scale + "\""), qPrintable(html));
        QVERIFY2(html.contains("<div style=\"overflow:hidden; " + box + "\"><iframe"), qPrintable(html));
        // The box around the page carries the centring margins. If the page inside kept its own as
        // well, it would be shifted twice.
        QVERIFY(html.contains("margin-top:0; margin-left:0;"));
    }

    void deviceFrameWithoutAPageIsNull()
    {
        // The result is the four-letter text, not a null string, so isEmpty can't be used to
        // detect it.
        QCOMPARE(view->deviceFrameHtml(QUrl::fromLocalFile("/x.html")), QStringLiteral("NULL"));
    }

    void aShownPageSitsInTheDeviceFrameWithFourBridgesAndBecomesReady()
    {
        ComicPage *page = savedPage("Page-1");
        QVERIFY(page);
        QVERIFY(!view->isReady());
        QVERIFY(showAndWait(page));
        QWebFrame *main = view->webView()->page()->mainFrame();
        QCOMPARE(main->childFrames().size(), 1);
        // The page is the only child of the main frame, and that child is what the view gives out
        // as its frame.
        QCOMPARE(view->frame(), main->childFrames().first());
        // The computed width, not the attribute, shows that the device frame's style was really
        // applied.
        QCOMPARE(main->findFirstElement("body").styleProperty("width", QWebElement::ComputedStyle),
                 QStringLiteral("600px"));
        QCOMPARE(main->findFirstElement("iframe").attribute("style"),
                 QStringLiteral("overflow:hidden; margin-top:112; margin-left:0"));
        // All four bridges have to be objects in the page's own frame. A name that was never
        // exposed would read "undefined" here.
        QCOMPARE(evalInPage("[typeof bridge, typeof richtextBridge, typeof propertyBridge, "
                            "typeof panelManagerBridge].join(',')").toString(),
                 QStringLiteral("object,object,object,object"));
        QVERIFY(!view->frame()->findFirstElement("div.fs").isNull());
        QCOMPARE(evalInPage("locale").toString(), QStringLiteral("en"));
    }

    // The page scripts' texts (messages.js) follow a language switch without a restart.
    void aLanguageChangeReloadsThePageInTheNewLanguage()
    {
        LocalizationUtils::setLocale("en");
        ComicPage *page = savedPage("Page-1");
        QVERIFY(showAndWait(page));
        const QString english = evalInPage("Messages.newTargetMessage").toString();
        QCOMPARE(english, evalInPage("Messages_L['en'].newTargetMessage").toString());
        for (const QString code : {"ja", "de"}) {
            LocalizationUtils::setLocale(code);
            // The event goes straight to the view, so the page is being reloaded by the time
            // sendEvent returns. Otherwise the wait below would succeed at once on the old page
            // and the language check would read its scripts.
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(view.get(), &change);
            QVERIFY(QTest::qWaitFor([this] { return view->isReady(); }, kReadyTimeoutMs));
            QCOMPARE(evalInPage("locale").toString(), code);
            const QString table = QStringLiteral("Messages_L['%1']").arg(code);
            // The comparison is by identity: the active tables have to be the ones of the new
            // language themselves, not texts that happen to be equal.
            QCOMPARE(evalInPage(QStringLiteral("Messages === %1 && MenuLabels === MenuLabels_L['%2']").arg(table, code)).toBool(), true);
            QVERIFY(evalInPage("Messages.newTargetMessage").toString() != english);
        }
        // The locale belongs to the whole process, so it is set back for the tests that follow.
        LocalizationUtils::setLocale("en");
    }

    // At 100% the device frame is taller than the view: the page still opens at its top-left,
    // the top of the page in sight.
    void aShownPageOpensAtItsTopLeft()
    {
        ComicPage *page = savedPage("Page-1");
        QVERIFY(page);
        // The page area is 600 by 800 in a frame 1024 high, so a view of 600 is sure to be too low
        // and the content can scroll.
        view->resize(900, 600);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QVERIFY(showAndWait(page));
        QCOMPARE(view->webView()->zoomFactor(), 1.0);
        QWebFrame *main = view->webView()->page()->mainFrame();
        // The device frame's own load ends after the page's; whatever it does on load is done.
        QTRY_COMPARE(main->evaluateJavaScript("document.readyState").toString(), QStringLiteral("complete"));
        QTRY_VERIFY(evalInPage("pageLoaded === true").toBool());
        QVERIFY(main->contentsSize().height() > view->webView()->height());
        QCOMPARE(main->scrollPosition(), QPoint(0, 0));
        // The position within the child frame is added to the frame's own position in the main
        // one, which gives where the page's top lies in the view. It has to be in the upper half.
        const int pageTop = main->evaluateJavaScript("document.querySelector('iframe').getBoundingClientRect().top")
                                .toInt()
                            + evalInPage("Math.round(document.querySelector('div.fs').getBoundingClientRect().top)").toInt();
        QVERIFY2(pageTop >= 0 && pageTop < view->webView()->height() / 2, qPrintable(QString::number(pageTop)));
    }

    // The page loads without jQuery UI; the view puts it in once the page is ready, once, and
    // removal runs the "remove" handlers as on a page that loaded it before the menu script.
    void jQueryUIGoesInOnceAfterThePageIsReady()
    {
        ComicPage *page = savedPage(QStringLiteral("Page-1"), {PanelRegion(10, 10, 40, 30)});
        QVERIFY(showAndWait(page));
        QTRY_VERIFY(evalInPage(QStringLiteral("lxUI.loaded()")).toBool());
        QCOMPARE(evalInPage(QStringLiteral("jQuery.ui.version")).toString(), QStringLiteral("1.12.1"));
        // The library isn't put in as a script element with its file name, so markup generated
        // from the page can't carry such a reference into the saved file.
        QCOMPARE(evalInPage(QStringLiteral("$('script[src*=\\'jquery-ui\\']').length")).toInt(), 0);
        // Loading again must keep the same widget and function objects. A second run of the
        // library would replace them, and widgets made before would belong to the old set.
        QVERIFY(evalInPage(QStringLiteral("(function(){var w=$.ui.draggable, f=$.fn.draggable; lxUI.load();"
                                          "return w === $.ui.draggable && f === $.fn.draggable;})()"))
                    .toBool());
        // Counts how often a "remove" handler runs for one removal. The number depends on which
        // scripts have hooked into jQuery's clean-up and in what order, so the expected value is
        // measured on a page that loads the library the usual way, before the menu script, and
        // isn't written down as a constant.
        const QString removals = QStringLiteral(
            "(function(){var n=0; var d=$('<div></div>').appendTo('body').on('remove', function(){++n;});"
            "d.remove(); return n;})()");
        PxTest::ScriptPage before;
        QVERIFY(before.load(QStringLiteral("<html><head></head><body></body></html>"),
                            {QStringLiteral(":/js/js/jquery.min.js"), QStringLiteral(":/js/js/jquery-ui.min.js"),
                             QStringLiteral(":/js/js/common.js"),
                             QStringLiteral(":/contextmenu/contextmenu/jquery.contextMenu.js")}));
        QVERIFY(before.waitFor(QStringLiteral("typeof $.contextMenu === 'function'")));
        const int expected = before.eval(removals).toInt();
        // If the handler never ran on the reference page, both counts could be 0 and the
        // comparison below would prove nothing.
        QVERIFY(expected > 0);
        QCOMPARE(evalInPage(removals).toInt(), expected);
        // A widget made now works as on any page.
        QVERIFY(evalInPage(QStringLiteral("!!$('<div></div>').appendTo('body').draggable().draggable('instance')"))
                    .toBool());
    }

    void lookingAtPagesAndSavingRightAfterEachAppearsChangesNoFile_data()
    {
        // The numbers are shares of the page in percent, so a panel at 80 with a width of 40
        // reaches 120 and lies partly outside.
        QTest::addColumn<QList<QRect>>("panels");
        QTest::newRow("no panels") << QList<QRect>();
        QTest::newRow("one panel") << QList<QRect>{QRect(10, 10, 40, 30)};
        QTest::newRow("overlapping panels") << QList<QRect>{QRect(10, 10, 40, 30), QRect(30, 20, 40, 30)};
        QTest::newRow("a panel partly outside the page") << QList<QRect>{QRect(80, 80, 40, 40)};
    }

    // Shown, saved before anything else runs, left for another page and back, saved again:
    // a page only looked at keeps every byte, and so does every other file of the book.
    void lookingAtPagesAndSavingRightAfterEachAppearsChangesNoFile()
    {
        QFETCH(QList<QRect>, panels);
        std::vector<PanelRegion> regions;
        for (const QRect &r : panels)
            regions.push_back(PanelRegion(r.x(), r.y(), r.width(), r.height()));
        ComicPage *first = savedPage(QStringLiteral("Page-1"), regions);
        ComicPage *second = savedPage(QStringLiteral("Page-2"), {PanelRegion(20, 20, 30, 30)});
        QVERIFY(first && second);
        // Taken once both pages are written and before either is shown, so any later difference
        // comes from viewing or saving.
        const QMap<QString, QByteArray> before = bookFiles();
        // The first page is shown twice, so that the way back to a page already seen is covered
        // too. The save comes directly after ready, before the late jQuery UI is waited for; the
        // save after the loop covers the time after it.
        for (ComicPage *page : {first, second, first}) {
            view->showPage(page);
            QVERIFY(QTest::qWaitFor([this] { return view->isReady(); }, kReadyTimeoutMs));
            QVERIFY(!view->isModified());
            view->save();
            QVERIFY(page->save());
        }
        QTRY_VERIFY(evalInPage(QStringLiteral("lxUI.loaded()")).toBool());
        QVERIFY(!view->isModified());
        view->save();
        QVERIFY(first->save());
        const QMap<QString, QByteArray> after = bookFiles();
        // Comparing the names first catches files that were added or removed, which the loop over
        // the old names alone would miss in part.
        QCOMPARE(after.keys(), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }

    void loadingTheSamePageTwiceGivesFreshBridges()
    {
        ComicPage *page = savedPage("Page-1");
        QVERIFY(showAndWait(page));
        // A QPointer becomes null when its object is deleted. The new bridges must be other
        // objects at once, while the old ones may go in a later turn of the loop, which is why the
        // first check of their deletion waits.
        QPointer<ComicPageJSB> first = view->pageBridge();
        QPointer<PanelManagerBridge> firstPanels = view->panelManagerBridge();
        QVERIFY(showAndWait(page));
        QVERIFY(view->pageBridge() != first.data());
        QVERIFY(view->panelManagerBridge() != firstPanels.data());
        QTRY_VERIFY(!first);
        QVERIFY(!firstPanels);
        QCOMPARE(evalInPage("typeof bridge.emitLoadingDone").toString(), QStringLiteral("function"));
        QCOMPARE(evalInPage("typeof panelManagerBridge.addPanel").toString(), QStringLiteral("function"));
    }

    void aBookFolderWithBlanksAndHashStillLoads()
    {
        makeBook(dir->filePath("my book #2"), kPageSize);
        ComicPage *page = savedPage("Page 1");
        QVERIFY(page);
        QVERIFY(showAndWait(page));
        QCOMPARE(evalInPage("typeof bridge").toString(), QStringLiteral("object"));
        // Left as it is, the "#" would begin the fragment of the address, and the path would end
        // at "my book ". It has to be written %23, and the blanks %20.
        const QString src = view->webView()->page()->mainFrame()->findFirstElement("iframe").attribute("src");
        QVERIFY2(src.contains("my%20book%20%232"), qPrintable(src));
    }

    void saveBeforeTheScriptReportedReadyChangesNothing()
    {
        ComicPage *page = savedPage("Page-1");
        const QString before = *page->getPageLevelCSS();
        view->showPage(page);
        // Not ready yet unless the scripts already ran inside the load: force the state.
        if (view->isReady())
            view->refresh();
        capture->clear();
        view->save();
        // The style sheet is compared with a copy of its text taken before the page was shown, so
        // a change made in place would be noticed.
        QCOMPARE(*page->getPageLevelCSS(), before);
        QVERIFY(capture->contains("DesignView", Level::Debug, "Not saving as view is still not ready for use"));
    }

    void saveStoresTheGeneratedCssAndHtml()
    {
        ComicPage *page = savedPage("Page-1", {PanelRegion(10, 10, 40, 40)});
        QVERIFY(showAndWait(page));
        // With this object in place of the page's own, save receives exactly the text the test
        // sets, and no editor code has a part in the result.
        evalInPage(kFakeGView);
        const QString css = ".fs { background: #eee; }";
        // Each call of getEditedHTML hands over a new string that the caller must delete, hence
        // the unique_ptr; the string behind getPageLevelCSS is only read.
        std::unique_ptr<QString> edited(page->getEditedHTML());
        QString html = *edited;
        html.replace("</body>", "<p class=\"note\">saved</p></body>");
        evalInPage(QStringLiteral("GView.css = %1; GView.html = %2;").arg(quoted(css), quoted(html)));
        view->save();
        QCOMPARE(*page->getPageLevelCSS(), css);
        std::unique_ptr<QString> after(page->getEditedHTML());
        QVERIFY(after->contains("saved"));
    }

    void saveWithEmptyResultsKeepsThePage()
    {
        ComicPage *page = savedPage("Page-1");
        QVERIFY(showAndWait(page));
        const QString css = *page->getPageLevelCSS();
        std::unique_ptr<QString> html(page->getEditedHTML());
        // GView missing: the script call throws and yields nothing.
        view->save();
        QCOMPARE(*page->getPageLevelCSS(), css);
        std::unique_ptr<QString> after(page->getEditedHTML());
        QCOMPARE(*after, *html);
    }

    void isModifiedComparesTheGeneratedPageWithTheModel()
    {
        ComicPage *page = savedPage("Page-1", {PanelRegion(10, 10, 40, 40)});
        QVERIFY(showAndWait(page));
        evalInPage(kFakeGView);
        const QString css = *page->getPageLevelCSS();
        std::unique_ptr<QString> edited(page->getEditedHTML());
        QString spaced = *edited;
        // Line breaks and blanks between tags, and those at the end of the style sheet, don't make
        // a page modified. Otherwise the script's own way of laying out the text would mark every
        // page that is only looked at.
        spaced.replace("><", ">\n   <");
        evalInPage(QStringLiteral("GView.css = %1; GView.html = %2;").arg(quoted(css + "\n  "), quoted(spaced)));
        QVERIFY(!view->isModified());

        QString changed = *edited;
        changed.replace("</body>", "<p>new</p></body>");
        // Only the HTML is changed here, and the style sheet still matches, so either of the two
        // is enough to make the page dirty.
        evalInPage(QStringLiteral("GView.html = %1;").arg(quoted(changed)));
        QVERIFY(view->isModified());
        QVERIFY(capture->contains("FixedLayoutBook.ComicBook.ComicDesignView", Level::Info, "Page is dirty"));

        // The HTML is put back to the model's own, which leaves the style sheet as the only
        // difference.
        evalInPage(QStringLiteral("GView.css = %1; GView.html = %2;").arg(quoted(".other {}"), quoted(*edited)));
        QVERIFY(view->isModified());

        // The model's sheet without line breaks, as the script writes it: one declaration a line.
        QString lines = css;
        // Spreads the sheet over lines: ".a{b:c;}" becomes ".a {", "b:c;" and "}", each on its own
        // line. The comparison has to look past both the added line breaks and the blank before
        // the brace.
        lines.replace("{", " {\n").replace(";", ";\n").replace("}", "}\n");
        evalInPage(QStringLiteral("GView.css = %1; GView.html = %2;").arg(quoted(lines), quoted(*edited)));
        QVERIFY2(!view->isModified(), qPrintable(css + " / " + lines));
    }

    void zoomScalesTheViewAndTellsThePage()
    {
        ComicPage *page = savedPage("Page-1");
        QVERIFY(showAndWait(page));
        evalInPage("window.zooms = []; window.restoreMenuZoom = function (z) { zooms.push(z); };");
        // This entry of the box stands for 150%. The view grows by 1.5, and the page is told the
        // reciprocal, 1 / 1.5 = 0.666667, with which it can undo the zoom for its menus.
        view->zoomBox()->setCurrentIndex(5);
        QCOMPARE(view->webView()->zoomFactor(), 1.5);
        QCOMPARE(evalInPage("zooms.join(',')").toString(), QStringLiteral("0.666667"));
        // Zero and negative levels are ignored completely: the factor stays and the page isn't
        // told anything, so the list still has one entry.
        view->zoomPage(0);
        view->zoomPage(-5);
        QCOMPARE(view->webView()->zoomFactor(), 1.5);
        QCOMPARE(evalInPage("zooms.length").toInt(), 1);
    }

    void paneActionsFollowThePanels_data()
    {
        QTest::addColumn<bool>("panels");
        QTest::newRow("without panels") << false;
        QTest::newRow("with panels") << true;
    }
    void paneActionsFollowThePanels()
    {
        QFETCH(bool, panels);
        std::vector<PanelRegion> regions;
        if (panels)
            regions.push_back(PanelRegion(5, 5, 40, 40));
        ComicPage *page = savedPage("Page-1", regions);
        QVERIFY(showAndWait(page));
        // These actions work on panels, so they follow whether the page has one when it becomes
        // ready.
        for (const char *name : {"actionDragTapRegion", "actionNextPane", "actionPreviousPane", "actionSortPane",
                                 "actionViewPaneAutoAdjust"})
            QCOMPARE(view->action(name)->isEnabled(), panels);
        QVERIFY(!view->action("actionUndo")->isEnabled());
        // The script can switch the actions later, for instance after the first panel is drawn.
        // The second argument of disableEl says whether to disable, so false enables, here undo as
        // number 4.
        evalInPage("bridge.setPaneActionsEnabled(true); bridge.disableEl(4, false);");
        QVERIFY(view->action("actionSortPane")->isEnabled());
        QVERIFY(view->action("actionUndo")->isEnabled());
    }

    void toolBarActionsReachThePageScriptAsEvents()
    {
        ComicPage *page = savedPage("Page-1", {PanelRegion(5, 5, 40, 40)});
        QVERIFY(showAndWait(page));
        evalInPage("window.events = []; bridge.JSHandler.connect(function (id, state) { events.push(id + ':' + state); });");
        // Makes the view send the state of its two switches, 0 and 3, which are both on; these are
        // the first two events expected below.
        evalInPage("bridge.initJSStates();");
        view->action("actionNextPane")->trigger();
        view->action("actionPreviousPane")->trigger();
        view->action("actionSortPane")->trigger();
        view->action("actionDragTapRegion")->trigger();
        view->action("actionViewPaneAutoAdjust")->trigger();
        // After the two initial states come next, previous and sort as 1, 2 and 6, plain buttons
        // whose state is false. The last two are switches: triggering them turns them off, so 0
        // and 3 arrive again, now with false.
        QCOMPARE(evalInPage("events.join(' ')").toString(), QStringLiteral("0:true 3:true 1:false 2:false 6:false 0:false 3:false"));
    }

    void consoleMessagesOfThePageReachThePageNamingIt()
    {
        ComicPage *page = savedPage("Page-1");
        QVERIFY(showAndWait(page));
        QSignalSpy console(page, &Vellor::Page::emitConsoleMessage);
        evalInPage("bridge.log('quiet', 'info'); bridge.log('Panel outside the page', 'warn');");
        // The "info" message is dropped by the bridge. The other reaches the page object, which
        // puts its name in front so that messages of several pages can be told apart.
        QCOMPARE(console.count(), 1);
        QCOMPARE(console.first().first().toString(), QStringLiteral("Page-1: Panel outside the page"));
    }

    void magnificationFactorIsAskedFromInsideThePageScript()
    {
        ComicPage *page = savedPage("Page-1");
        QVERIFY(showAndWait(page));
        ModalAnswerer answerer;
        answerer.queue([](QWidget *dialog) {
            auto *mag = qobject_cast<MagFactorDialog *>(dialog);
            if (!mag)
                return false;
            // A level between the presets, typed and not picked: 137 gives 1.37.
            mag->findChild<QSpinBox *>("spinBoxMagnificationLevel")->setValue(137);
            return ModalAnswerer::accept(mag);
        });
        QCOMPARE(evalInPage("bridge.getMagnificationFactor(150);").toDouble(), 1.37);
        answerer.queueReject();
        // Rejecting gives the script -1, which it can tell from a real factor.
        QCOMPARE(evalInPage("bridge.getMagnificationFactor(150);").toDouble(), -1.0);
    }

    void detectionAskedByThePageRunsAfterTheScriptReturned()
    {
        ComicPage *page = savedPage("Page-1", {PanelRegion(5, 5, 40, 40)});
        QVERIFY(page->isGeneratedByApp());
        QVERIFY(showAndWait(page));
        ModalAnswerer answerer;
        answerer.queueAccept();
        // The busy dialog closes itself when the detection ends, maybe before any poll sees it:
        // watch for it being shown.
        struct BusyWatch : QObject
        {
            bool shown = false;
            bool eventFilter(QObject *object, QEvent *event) override
            {
                if (event->type() == QEvent::Show && qobject_cast<QProgressDialog *>(object))
                    shown = true;
                return false;
            }
        } busy;
        // A filter on the application sees the events of all objects in this thread, so the dialog
        // can be noticed without knowing when it is made or which object owns it. Returning false
        // lets the events go on as usual.
        qApp->installEventFilter(&busy);
        QPointer<ComicPageJSB> asked = view->pageBridge();
        evalInPage("bridge.detectPanesInThisPage();");
        // Nothing has happened yet: the reload must not run while the page script is on the stack.
        QCOMPARE(answerer.answered(), 0);
        QVERIFY(view->isReady());
        // The view still counts as ready from the first load, so waiting for ready alone would end
        // at once. The old bridge's deletion shows that the reload has begun, and after that ready
        // means the new page.
        QTRY_VERIFY_WITH_TIMEOUT(!asked, kReadyTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(view->isReady(), kReadyTimeoutMs);
        QVERIFY(answerer.texts().value(0).contains("Panel detection has already been done on this page."));
        // The page had one panel, set by hand. Four show that the detection replaced it by what it
        // found in the picture.
        QCOMPARE(page->getRegions().size(), size_t(4));
        QCOMPARE(evalInPage("typeof bridge").toString(), QStringLiteral("object"));
        qApp->removeEventFilter(&busy);
        QVERIFY(busy.shown);
        QCOMPARE(evalInPage("typeof bridge").toString(), QStringLiteral("object"));
    }

    void detectionOfAllPagesIsPassedOnAfterTheScriptReturned()
    {
        ComicPage *page = savedPage("Page-1");
        QVERIFY(showAndWait(page));
        QSignalSpy all(view.get(), &DesignView::detectPanesInAllPagesRequested);
        evalInPage("bridge.detectPanesInAllPages();");
        // Nothing may be emitted while the script is still running, because a receiver could
        // reload the page beneath it. The signal follows in a later turn of the loop.
        QCOMPARE(all.count(), 0);
        QTRY_COMPARE(all.count(), 1);
    }

    void refusingTheDetectionQuestionKeepsThePanels()
    {
        ComicPage *page = savedPage("Page-1", {PanelRegion(5, 5, 40, 40)});
        QVERIFY(showAndWait(page));
        ModalAnswerer answerer;
        // The question is asked because the page already has a panel. A refusal leaves that one
        // panel and is logged.
        answerer.queueReject();
        view->action("actionDetectPane")->trigger();
        QCOMPARE(answerer.answered(), 1);
        QCOMPARE(page->getRegions().size(), size_t(1));
        QVERIFY(capture->containsText("User cancelled pane detection on LX Created Page"));
    }

    void detectionSettingsEditThePageParameters_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }
    void detectionSettingsEditThePageParameters()
    {
        QFETCH(bool, accept);
        ComicPage *page = savedPage("Page-1");
        // The page is set without being shown: the settings belong to the page object, so no load
        // is needed.
        view->setPage(page);
        ModalAnswerer answerer;
        answerer.queue([accept](QWidget *dialog) {
            auto *settings = qobject_cast<PaneDetectionSettingsDialog *>(dialog);
            if (!settings)
                return false;
            settings->findChild<QSpinBox *>("spnLeftMargin")->setValue(100);
            return accept ? ModalAnswerer::accept(settings) : ModalAnswerer::reject(settings);
        });
        view->action("actionPaneDetectionSettings")->trigger();
        QCOMPARE(answerer.answered(), 1);
        QCOMPARE(answerer.titles().value(0), kProductName);
        // The margin starts at 0, so a cancelled dialog must leave 0 although 100 had been entered
        // in its field.
        QCOMPARE(page->getPaneDetectionParams().leftMargin, accept ? 100 : 0);
    }

    void pluginsInTheirOrderAndKinds()
    {
        const QList<PluginWidget *> plugins = view->plugins();
        QList<int> types;
        QList<int> kinds;
        for (PluginWidget *plugin : plugins) {
            types << plugin->pluginType();
            kinds << plugin->kind;
        }
        // The docks and tool bars are told apart by these numbers, and other tests rely on the
        // order, such as the panel tool bar being first.
        QCOMPARE(types, QList<int>({16, 32, 2, 8, 1, 4}));
        QCOMPARE(kinds, QList<int>({0, 0, 0, 1, 1, 1}));
        QCOMPARE(view->comicToolBar()->objectName(), QStringLiteral("ComicToolBar"));
        QCOMPARE(view->comicToolBar()->windowTitle(), QStringLiteral("Comic Toolbar"));
        QVERIFY(!view->comicToolBar()->visible);
        // The plugin interface and QObject are separate bases of one object and can have different
        // addresses. qt_metacast has to return the address that belongs to the name asked for, so
        // both results are compared with pointers obtained in another way.
        auto *asWidget = dynamic_cast<QObject *>(plugins.at(1));
        QCOMPARE(static_cast<PluginWidget *>(asWidget->qt_metacast("PluginWidget")), plugins.at(1));
        QCOMPARE(asWidget->qt_metacast("ToolBarPlugin"), static_cast<void *>(view->comicToolBar()));
    }

    void clearViewEmptiesTheViewAndResetsThePanelToolBar()
    {
        ComicPage *page = savedPage("Page-1", {PanelRegion(5, 5, 40, 40)});
        QVERIFY(showAndWait(page));
        // The cast isn't checked at run time and relies on the panel tool bar being the first
        // plugin.
        auto *panelToolBar = static_cast<PanelToolBar *>(view->plugins().first());
        panelToolBar->activateToolBar("p1", false, {{"left", 1}, {"top", 2}, {"width", 3}, {"height", 4}});
        QVERIFY(panelToolBar->isEnabled());
        view->clearView();
        // The tool bar is disabled at once, while the page itself leaves the view in a later turn
        // of the loop, so only the second check waits.
        QVERIFY(!panelToolBar->isEnabled());
        QTRY_VERIFY(view->webView()->page()->mainFrame()->childFrames().isEmpty());

        // Nothing shown next: the page goes all the same.
        QVERIFY(showAndWait(page));
        // showPage with null must not cancel the pending removal of the page just cleared.
        view->clearView();
        view->showPage(nullptr);
        QTRY_VERIFY(view->webView()->page()->mainFrame()->childFrames().isEmpty());
    }

    // Turning pages clears the view and shows the next page at once: the next page is what
    // stays, whatever the clearing left to the event loop.
    void thePageShownRightAfterClearingStays()
    {
        ComicPage *first = savedPage("Page-1", {PanelRegion(5, 5, 40, 40)});
        ComicPage *second = savedPage("Page-2", {PanelRegion(5, 5, 20, 20), PanelRegion(50, 50, 30, 30)});
        QVERIFY(showAndWait(first));
        QVERIFY(showAndWait(second));
        // The clearing's turn of the loop came long before the page was ready (the page loads
        // over many turns).
        QCoreApplication::processEvents();
        // One child frame means that the page wasn't emptied by the clearing that came before it.
        // The two panels and reg-2 show that it is the second page, since the first has only one
        // panel.
        QCOMPARE(view->webView()->page()->mainFrame()->childFrames().size(), 1);
        QCOMPARE(evalInPage("GView._model._arrayOfEls.length").toInt(), 2);
        QVERIFY(!evalInPage("document.getElementById('reg-2')").isNull());
        QVERIFY(view->isReady());
    }

    // Pages turned faster than they load, as a held arrow key turns them: the last page shown
    // is what the view, its script and the panel list hold, and no file changes.
    void pagesTurnedFasterThanTheyLoadLeaveTheLastOneShown_data()
    {
        // A negative number means that the same page is shown that many times, here 10. With the
        // loop not turning between, no load gets a chance to finish; with it turning, loads are
        // broken off at various stages.
        QTest::addColumn<int>("turns");
        QTest::addColumn<bool>("loopTurnsBetween");
        QTest::newRow("two turns at once") << 2 << false;
        QTest::newRow("thirty turns at once") << 30 << false;
        QTest::newRow("thirty turns, the loop turning between") << 30 << true;
        QTest::newRow("the same page again and again") << -10 << true;
    }
    void pagesTurnedFasterThanTheyLoadLeaveTheLastOneShown()
    {
        QFETCH(int, turns);
        QFETCH(bool, loopTurnsBetween);
        const QList<ComicPage *> pages = {
            savedPage("Page-1", {PanelRegion(5, 5, 40, 40)}),
            savedPage("Page-2", {PanelRegion(5, 5, 20, 20), PanelRegion(50, 50, 30, 30)}),
            savedPage("Page-3", {PanelRegion(5, 5, 10, 10), PanelRegion(30, 30, 10, 10), PanelRegion(60, 60, 10, 10)})};
        QVERIFY(showAndWait(pages[0]));
        const QMap<QString, QByteArray> before = bookFiles();
        const bool samePage = turns < 0;
        ComicPage *last = nullptr;
        for (int i = 1; i <= qAbs(turns); ++i) {
            // The page follows from the remainder: after 2 turns it is the third page with 3
            // panels, after 30 turns the first with 1, and the repeated page is the second with 2.
            // The panel counts differ, so a leftover of another page is noticed.
            last = samePage ? pages[1] : pages[i % pages.size()];
            // Saving comes first, as when a user turns the page. The view has often not finished
            // loading by then, and such a save must leave the file as it is.
            view->save();
            view->clearView();
            view->showPage(last);
            if (loopTurnsBetween)
                QCoreApplication::processEvents();
        }
        QVERIFY(QTest::qWaitFor([this] { return view->isReady(); }, kReadyTimeoutMs));
        const int panels = int(last->getRegions().size());
        QCOMPARE(view->webView()->page()->mainFrame()->childFrames().size(), 1);
        // The main frame holds the device frame's markup but carries the address of the page's
        // file, so the address tells which page the view was last given.
        QCOMPARE(view->webView()->page()->mainFrame()->url(), QUrl::fromLocalFile(last->getFilePath()));
        QCOMPARE(evalInPage("GView._model._arrayOfEls.length").toInt(), panels);
        PanelManagerDock *dock = nullptr;
        for (PluginWidget *plugin : view->plugins()) {
            if (auto *found = dynamic_cast<PanelManagerDock *>(plugin))
                dock = found;
        }
        QVERIFY(dock);
        // The list of panels may be filled after the view is ready, so it is waited for.
        QTRY_COMPARE(dock->panelTree()->topLevelItemCount(), panels);
        QVERIFY(!view->isModified());
        view->save();
        for (ComicPage *page : pages)
            QVERIFY(page->save());
        const QMap<QString, QByteArray> after = bookFiles();
        QCOMPARE(after.keys(), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }


    // The image manager lists the shown page's image after each turn, a page shown again too.
    void theImageManagerListsTheShownPagesImageAfterEachTurn()
    {
        ComicPage *first = savedPage("Page-1", {PanelRegion(5, 5, 40, 40)});
        ComicPage *second = savedPage("Page-2", {PanelRegion(5, 5, 20, 20)});
        ImageManagerDock *images = nullptr;
        for (PluginWidget *plugin : view->plugins()) {
            if (auto *found = dynamic_cast<ImageManagerDock *>(plugin))
                images = found;
        }
        QVERIFY(images);
        // The order covers going on, coming back and showing the same page twice in a row, where a
        // list updated only on a change of page would stay empty or double its entry.
        for (ComicPage *page : {first, second, first, first, second}) {
            QVERIFY(showAndWait(page));
            QTRY_VERIFY(evalInPage(QStringLiteral("lxUI.loaded()")).toBool());
            QTRY_COMPARE(images->imagePaths(), QStringList{QFileInfo(page->getImagePath()).absoluteFilePath()});
            // The widget has one row too, so the entry of the page before was removed and not just
            // hidden from the path list.
            QCOMPARE(images->imageList()->count(), 1);
        }
    }

    // Turned faster than they load, the pages' panel thumbnails are cut from the last page's
    // picture, not from one left behind.
    void thumbnailsAfterFastTurnsShowTheLastPage()
    {
        const QList<QColor> colours = {QColor(200, 30, 30), QColor(30, 160, 40), QColor(40, 40, 200)};
        QList<ComicPage *> pages;
        for (int i = 0; i < colours.size(); ++i) {
            ComicPage *page = savedPage(QStringLiteral("Page-%1").arg(i + 1), {PanelRegion(10, 10, 40, 40)}, colours[i]);
            QVERIFY(page);
            pages << page;
        }
        PanelManagerDock *dock = nullptr;
        for (PluginWidget *plugin : view->plugins()) {
            if (auto *found = dynamic_cast<PanelManagerDock *>(plugin))
                dock = found;
        }
        QVERIFY(dock);
        QVERIFY(showAndWait(pages[0]));
        int last = 0;
        for (int i = 1; i <= 20; ++i) {
            // The last turn has i = 20, and 20 % 3 = 2, so the third, blue page has to stay.
            last = i % pages.size();
            view->clearView();
            view->showPage(pages[last]);
            // The loop turns after every other page only, so some pages are dropped before they
            // begin to load and others in the middle of it.
            if (i % 2)
                QCoreApplication::processEvents();
        }
        QVERIFY(QTest::qWaitFor([this] { return view->isReady(); }, kReadyTimeoutMs));
        PanelManagerTree *tree = dock->panelTree();
        QTRY_COMPARE(tree->topLevelItemCount(), 1);
        // The row exists before its picture is cut, so reading the icon earlier could give an old
        // or empty thumbnail.
        QTRY_VERIFY(tree->thumbnailsCurrent());
        const QImage thumb = tree->topLevelItem(0)->icon(0).pixmap(QSize(192, 192)).toImage();
        QVERIFY(!thumb.isNull());
        // The middle of the thumbnail is away from borders and smoothed edges. The difference is
        // the sum over red, green and blue; the nearest two of the three colours are 290 apart, so
        // a limit of 40 leaves room for scaling and compression without confusing the pages.
        const QColor seen = thumb.pixelColor(thumb.width() / 2, thumb.height() / 2);
        const QColor wanted = colours[last];
        QVERIFY2(qAbs(seen.red() - wanted.red()) + qAbs(seen.green() - wanted.green()) + qAbs(seen.blue() - wanted.blue()) < 40,
                 qPrintable(seen.name() + " for " + wanted.name()));
    }
};

QTEST_MAIN(TestComicDesignView)
#include "tst_comicdesignview.moc"
