// A page of another tool with scripts of its own in its head, in the comic and the children's-book
// design pages: whatever those scripts declare, the editor loads on it as on any page and edits it.

#include "tests/support/ComicFixture.h"
#include "tests/support/ScriptPage.h"

#include "tests/support/SettingsSandbox.h"

#include "book/BookType.h"
#include "book/ComicPage.h"
#include "book/KidsBookPage.h"
#include "book/PanelRegion.h"
#include "book/QFileUtils.h"
#include "web/PluginWidget.h"
#include "web/designviews/KidsBookDesignView.h"
#include "web/designviews/KidsBookDesignViewSettings.h"

#include <QDir>

#include <QFile>
#include <QTemporaryDir>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

#include <memory>

using PxTest::ScriptPage;

namespace {

// Loads comic and children's-book pages whose heads carry scripts of their own into the design
// editor and checks that it still starts, edits and writes. The comic test saves a page through
// the book classes, inserts the scripts into the file's bytes and loads the result in a bare web
// page, where recording bridge objects stand in for the application. It then restores the saved
// bytes, repeats the same steps and compares the generated CSS and HTML. The children's-book test
// writes its page by hand and drives the real design view instead.
const QSize kPageSize(600, 800);

// Page scripts reach a bridge object's slots, signals and properties by name, so the spelling and
// parameters here are the interface the scripts see. Slots record their calls, and the test reads
// them back with count().
class PageBridge : public PxTest::RecordingBridge
{
    Q_OBJECT
signals:
    void JSHandler(int eventID, bool state);
    void stylesheetModified(const QString &css);
    void zoomRectChanged(const QVariant &x, const QVariant &y, const QVariant &w, const QVariant &h);

public slots:
    void log(const QString &message, const QString &type) { record("log", {message, type}); }
    void emitLoadingDone() { record("emitLoadingDone"); }
    // The signals are emitted inside the call, so handlers the scripts have already connected run
    // before initJSStates() returns to them.
    void initJSStates()
    {
        record("initJSStates");
        emit JSHandler(0, true);
        emit JSHandler(3, true);
    }
    void setPaneActionsEnabled(bool enabled) { record("setPaneActionsEnabled", {enabled}); }
    void disableEl(int eventID, bool disable) { record("disableEl", {eventID, disable}); }
    void itemSelectionChanged(const QVariant &id, const QVariant &isTarget, const QVariantMap &box)
    {
        record("itemSelectionChanged", {id, isTarget, box});
    }
    // Answers -1 for every percentage; the argument is only recorded.
    double getMagnificationFactor(int percent)
    {
        record("getMagnificationFactor", {percent});
        return -1;
    }
};

// The four members are exposed as properties that scripts can read and write directly. Such a
// write changes the member without leaving a record, unlike a call to a slot.
class PanelListBridge : public PxTest::RecordingBridge
{
    Q_OBJECT
    Q_PROPERTY(int x MEMBER m_x)
    Q_PROPERTY(int y MEMBER m_y)
    Q_PROPERTY(int width MEMBER m_width)
    Q_PROPERTY(int height MEMBER m_height)
public:
    int m_x = 0, m_y = 0, m_width = 0, m_height = 0;

signals:
    void ordinalModified(const QVariantMap &ordinalMap);
    void setCurrentItem(const QString &sourceId);
    void removePanel(const QString &sourceId, bool removeContent);
    void panelRectChanged(int x, int y, int width, int height);
    void actionTriggered(const QString &actionName);

public slots:
    // Called once for each panel: the test expects two calls after loading, for the two saved
    // regions, and a third after the text panel is added.
    void addPanel(const QString &id, bool withContent, int x, int y, int w, int h, int ordinal)
    {
        record("addPanel", {id, withContent, x, y, w, h, ordinal});
    }
    void updatePanel(const QString &id, int x, int y, int w, int h) { record("updatePanel", {id, x, y, w, h}); }
    void clear() { record("clear"); }
    void updateImage() { record("updateImage"); }
    void updateOrdinals(const QVariantMap &map) { record("updateOrdinals", {map}); }
    void itemSelectionChanged(const QString &id) { record("itemSelectionChanged", {id}); }
    void removeOnUndo(const QString &id) { record("removeOnUndo", {id}); }
    void removePanelRequest(const QString &id) { record("removePanelRequest", {id}); }
};

} // namespace

class TestComicOwnScripts : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. A fixed seed makes QHash iteration order repeatable from
    // one run of the program to the next, so text built from a hash does not vary with it.
    void initTestCase() { qSetGlobalQHashSeed(0); }

    // The kinds of declaration differ in effect. A global var may be declared again by a later
    // script, but after a global let, const or class a later script that declares the same name at
    // its top level fails as a whole with a SyntaxError. Names are case-sensitive, so Properties
    // and properties are two different names.
    void theEditorLoadsOnAPageWhoseScriptsDeclareItsNames_data()
    {
        QTest::addColumn<QString>("ownScript");
        QTest::newRow("var") << QStringLiteral("var properties = {own: true};");
        QTest::newRow("let") << QStringLiteral("let properties = {own: true};");
        QTest::newRow("const") << QStringLiteral("const styler = {own: true};");
        QTest::newRow("class") << QStringLiteral("class Properties {}");
        QTest::newRow("let rich text") << QStringLiteral("let rtbar = null;");
    }

    void theEditorLoadsOnAPageWhoseScriptsDeclareItsNames()
    {
        QFETCH(QString, ownScript);

        // Declared before the book, so the directory is removed only after the book object is
        // gone.
        QTemporaryDir dir;
        ComicFixtureBook book(dir.filePath("book"), kPageSize);
        book.writeBookStyleSheets();
        Vellor::ComicPage *written = book.insertComicPage(QStringLiteral("Page-1"));
        const QString scan = dir.filePath("scan.png");
        QVERIFY(ComicImages::page(kPageSize, ComicImages::grid(kPageSize)).save(scan));
        written->scaleImage(scan, QString(), QRect());
        written->completeScaling();
        written->setRegions({PanelRegion(5, 5, 40, 30), PanelRegion(50, 50, 30, 30)});
        QVERIFY(written->save());

        // The other tool's head: its own script inline and by address, before everything else.
        QFile file(written->getFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Kept unchanged for the second half of the test, which writes these bytes back to the
        // same path.
        const QByteArray plain = file.readAll();
        QByteArray bytes = plain;
        file.close();
        // replace() leaves the bytes alone when it finds no match, so a head tag written
        // differently has to stop the test here.
        QVERIFY(bytes.contains("<head>"));
        // The marker shares a script element with the tested declaration: if that declaration did
        // not parse, the marker would not be set either, and the later check for "number" would
        // fail.
        bytes.replace("<head>", "<head><script type=\"text/javascript\">window.ownRan = 1; " + ownScript.toUtf8()
                                    + "</script><script type=\"text/javascript\" src=\"../js/reader.js\"></script>");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        file.close();
        // The page is added again from the edited file, so the test works on a page object made
        // after the scripts went in. The cast gives null if the book made another kind of page.
        auto *comicPage = qobject_cast<Vellor::ComicPage *>(book.addPage(written->getFilePath(), "Page-1"));
        QVERIFY(comicPage);

        // The page as its design view shows it, a text panel added, and what would be saved.
        const auto shownAndEdited = [](Vellor::ComicPage *comicPage, QStringList *written) {
            ScriptPage page;
            PageBridge bridge;
            PanelListBridge panels;
            // Both bridges are in place before the content is set, because the page calls them
            // while it loads.
            page.addBridge("bridge", &bridge);
            page.addBridge("panelManagerBridge", &panels);
            // The caller owns the returned string; the unique_ptr deletes it.
            std::unique_ptr<QString> html(comicPage->getDesignViewHTML());
            page.frame()->setContent(html->toUtf8(), QString(), QUrl());
            QTRY_COMPARE_WITH_TIMEOUT(bridge.count("emitLoadingDone"), 1, 10000);
            QVERIFY(page.waitFor("pageLoaded === true"));
            QCOMPARE(panels.count("addPanel"), 2);
            // The sheets come before the entry script, which finds them and links none again.
            QCOMPARE(page.eval("document.querySelectorAll('head link.data-app-orvn-lx-injected-style').length").toInt(), 5);
            QCOMPARE(page.eval("document.querySelectorAll('link#cx-css').length").toInt(), 1);
            // The new panel is the last in the page, so last() picks its text. The markup in that
            // text lets the comparison cover rich text as well as plain characters.
            page.eval("GView.handleAdd(GView, ops.ADD_TEXT_PANE, {x: 300, y: 400});"
                      "$('div.fs .target-mag-text').last().html('Land <b>ho</b>');");
            QCOMPARE(panels.count("addPanel"), 3);
            *written << page.eval("typeof window.ownRan").toString() << page.eval("GView.generateCSS()").toString()
                     << page.eval("GView.generateHTML()").toString();
            if (QTest::currentTestFailed())
                qWarning().noquote() << "Page console:\n" + page.consoleMessages().join("\n");
        };
        // Filled in the order type of window.ownRan, CSS, HTML. It stays empty if a check in the
        // lambda fails early, and value() then gives an empty string where an index would assert.
        QStringList withOwnScripts;
        shownAndEdited(comicPage, &withOwnScripts);
        // A failed check inside the lambda returns from the lambda only, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed())
            return;
        // The marker was set to 1, so typeof gives "number"; on the plain page below it gives
        // "undefined". Together they show that the two runs really differ in their scripts.
        QCOMPARE(withOwnScripts.value(0), QStringLiteral("number"));

        // The same page without them: the editor does and writes the same.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(plain), qint64(plain.size()));
        file.close();
        auto *plainPage = qobject_cast<Vellor::ComicPage *>(book.addPage(written->getFilePath(), "Page-1"));
        QVERIFY(plainPage);
        QStringList withoutScripts;
        shownAndEdited(plainPage, &withoutScripts);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(withoutScripts.value(0), QStringLiteral("undefined"));
        // Equality alone would also hold if both outputs had lost the edit, so the added text is
        // looked for first.
        QVERIFY(withOwnScripts.value(2).contains("Land <b>ho</b>"));
        QCOMPARE(withOwnScripts.value(1), withoutScripts.value(1));
        QCOMPARE(withOwnScripts.value(2), withoutScripts.value(2));
    }

    void theChildrensBookEditorLoadsOnAPageWhoseScriptsDeclareItsNames_data()
    {
        QTest::addColumn<QString>("ownScript");
        // The baseline row: no script element is written, and the marker is expected to read as 0.
        QTest::newRow("none") << QString();
        QTest::newRow("var") << QStringLiteral("var properties = {own: true};");
        QTest::newRow("let") << QStringLiteral("let properties = {own: true};");
        QTest::newRow("const") << QStringLiteral("const styler = {own: true};");
        QTest::newRow("class") << QStringLiteral("class Properties {}");
    }

    void theChildrensBookEditorLoadsOnAPageWhoseScriptsDeclareItsNames()
    {
        QFETCH(QString, ownScript);

        SettingsSandbox sandbox;
        KidsBookDesignViewSettings::reset();
        QTemporaryDir dir;
        ComicFixtureBook book(dir.filePath("book"), kPageSize, Vellor::ChildrensBookType);
        // The page file is written directly below, and opening a file for writing does not create
        // its directory.
        QVERIFY(QDir().mkpath(book.htmlDirectory()));
        const QString pagePath = book.htmlDirectory() + "/Page-4.xhtml";
        const QString own = ownScript.isEmpty()
            ? QString()
            : QStringLiteral("<script type=\"text/javascript\">window.ownRan = 1; %1</script>").arg(ownScript);
        QVERIFY(QFileUtils::writePlainTextFile(
            pagePath,
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>Page 4</title>%1"
                           "<link rel=\"stylesheet\" type=\"text/css\" href=\"Page-4.css\" "
                           "data-app-orvn-lx-created-style=\"data-app-orvn-lx-created-style\"/></head>"
                           "<body><div class=\"fs\"><div id=\"box1\"><a class=\"app-orvn-magnify\" id=\"a1\" "
                           "data-app-orvn-magnify='{\"sourceId\":\"t1\",\"targetId\":\"m1\",\"ordinal\":1}'>"
                           "<div id=\"t1\">Once upon a time</div></a></div><div id=\"m1\"></div></div></body></html>")
                .arg(own)));
        // The box1 rule gives the generated CSS something known to contain, which is checked once
        // the view is ready.
        QVERIFY(QFileUtils::writePlainTextFile(book.htmlDirectory() + "/Page-4.css",
                                               "div.fs { position: relative; width: 600px; height: 800px; }\n"
                                               "#box1 { position: absolute; left: 60px; top: 80px; width: 200px; height: 50px; }\n"));
        // Declared before the view, so the view is destroyed first and its page outlives it.
        Vellor::KidsBookPage page(pagePath, &book);
        auto view = std::make_unique<KidsBookDesignView>();
        view->setPage(&page);
        view->showPage(&page);
        QVERIFY(QTest::qWaitFor([&view] { return view->isReady(); }, 15000));
        // An undefined marker converts to 0, so one comparison serves both the baseline row and
        // the rows with a script.
        QCOMPARE(view->frame()->evaluateJavaScript("window.ownRan").toInt(), ownScript.isEmpty() ? 0 : 1);
        // Either sign on the box will do: the draggable class on the element itself, or a
        // drag-style element inside it.
        QVERIFY(view->frame()->evaluateJavaScript("$('#box1').hasClass('ui-draggable') || $('#box1').find('.data-app-orvn-lx-drag-style').length > 0").toBool());
        QVERIFY(view->generateCSS().contains("#box1"));
        // A widget with a parent is deleted by that parent. One without has no such owner and is
        // deleted here, while the view still exists. The cast is dynamic because a PluginWidget
        // pointer is not itself a QWidget pointer.
        for (PluginWidget *p : view->plugins()) {
            if (auto *w = dynamic_cast<QWidget *>(p); w && !w->parent())
                delete w;
        }
    }
};

// Supplies main() and the application object that the widget-based view needs. The moc file is
// included after it because the Q_OBJECT classes are declared in this source file, not in a
// header.
QTEST_MAIN(TestComicOwnScripts)
#include "tst_comicownscripts.moc"
