// The children's-book page and its design view on a real page file of a real book folder:
// the page's own markup with its created style sheet opens in the view, the page scripts
// edit it in the design frame with real selections and dispatched mouse drags, confirmations
// are answered by the modal-dialog helper, and the saved page is read back from disk.

#include "tests/support/ComicFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SettingsSandbox.h"

#include "book/BookType.h"
#include "book/KidsBookPage.h"
#include "book/QFileUtils.h"
#include "web/PluginWidget.h"
#include "web/bridges/KidsBookJSB.h"
#include "web/designviews/KidsBookDesignView.h"
#include "web/designviews/KidsBookDesignViewSettings.h"
#include "web/dialogs/CSSEditingDialog.h"
#include "web/docks/ImageManagerDock.h"
#include "web/docks/PropertiesDock.h"
#include "web/toolbars/FontSizeController.h"
#include "web/toolbars/RichTextToolbar.h"
#include "web/toolbars/ToolBarPlugin.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

#include <memory>

using PxTest::ModalAnswerer;
using Vellor::KidsBookPage;

namespace {

// An upper limit, not a delay: the waits end as soon as the view reports ready.
const int kReadyTimeoutMs = 15000;

// Every file under folder by relative path.
QMap<QString, QByteArray> filesIn(const QString &folder)
{
    // Keys are relative and sorted, so two snapshots can be compared with one QCOMPARE that
    // notices changed bytes as well as added or removed files. Hidden files are included; empty
    // folders leave no trace.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), QFileUtils::readFile(path));
    }
    return files;
}

// The 600 by 800 pixel page is what the percentages in the tests are worked out from: #box1 starts
// at 60/600 = 10% from the left and 80/800 = 10% from the top. #m1 starts hidden, which the
// double-click tests rely on.
const char *const kPageCss =
    "div.fs { position: relative; width: 600px; height: 800px; margin: 0; }\n"
    "#box1 { position: absolute; left: 60px; top: 80px; width: 200px; height: 50px; }\n"
    "#m1 { position: absolute; left: 10%; top: 50%; width: 50%; height: 20%; display: none; }\n";

// The attribute on a1 ties the pop-up together: t1 holds its text, m1 is the region it opens, and
// 1 is its number. The tests address these ids directly. The text of #base is one text node, so
// character offsets into it can be used to make a selection.
const char *const kPageXhtml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
    "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>Page 4</title>"
    "<link rel=\"stylesheet\" type=\"text/css\" href=\"Page-4.css\" "
    "data-app-orvn-lx-created-style=\"data-app-orvn-lx-created-style\"/></head>"
    "<body><div class=\"fs\">"
    "<div id=\"box1\"><a class=\"app-orvn-magnify\" id=\"a1\" "
    "data-app-orvn-magnify='{\"sourceId\":\"t1\",\"targetId\":\"m1\",\"ordinal\":1}'>"
    "<div id=\"t1\">Once upon a time</div></a></div>"
    "<div id=\"m1\"></div>"
    "<p id=\"base\" style=\"position: absolute; left: 20px; top: 400px; width: 300px\">The fox ran home</p>"
    "</div></body></html>";

// How many receivers a signal of object has, the page scripts' connections among them.
class ReceiverCount : public QObject
{
public:
    static int of(const QObject *object, const char *name)
    {
        // methodCount() takes in inherited methods, so signals of base classes are found too.
        // Where a name is overloaded, the first match decides.
        const QMetaObject *meta = object->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // The "2" is the prefix that the SIGNAL() macro puts before a signature, and
            // receivers() expects it. A name that matches no signal ends in -1, so a misspelt one
            // fails the test's check for at least one receiver instead of passing as zero.
            if (method.methodType() == QMetaMethod::Signal && method.name() == name)
                return static_cast<const ReceiverCount *>(object)->receivers(
                    ("2" + method.methodSignature()).constData());
        }
        return -1;
    }
};

} // namespace

// init() builds the folder, the book and the page in that order, and cleanup() takes them down in
// reverse. Tests make their own view, and setPage() hands it a raw pointer, so a test that
// replaces page has to call setPage() again before showing it. view->save() passes the edited
// state to the page object; page->save() then writes the files.
class TestKidsBookDesignView : public QObject
{
    Q_OBJECT

    SettingsSandbox sandbox;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ComicFixtureBook> book;
    std::unique_ptr<KidsBookPage> page;
    std::unique_ptr<KidsBookDesignView> view;
    QString pagePath;

    // Runs in the design frame and returns the value of the last expression. A script error is not
    // reported here; it shows as an invalid QVariant, which turns into an empty string, 0 or
    // false.
    QVariant js(const QString &script) { return view->frame()->evaluateJavaScript(script); }

    bool showAndWait()
    {
        // Clears the page shown before, asks for the current one and runs the event loop until the
        // view is ready. It returns false on a timeout, so callers wrap it in QVERIFY. Because the
        // wait ends at ready, jQuery UI may still be waiting to be loaded when this returns.
        view->clearView();
        view->showPage(page.get());
        return QTest::qWaitFor([this] { return view->isReady(); }, kReadyTimeoutMs);
    }

    // Presses on the element's drag strip and moves it by (dx, dy) as jQuery UI expects.
    void drag(const QString &selector, int dx, int dy)
    {
        // The press goes to the strip and the moves and the release go to the document, where
        // jQuery UI listens once a drag has begun. Five steps cover the distance: for (90, 40)
        // these are 18 and 8 pixels each, so the last move is already at the end point and the
        // release adds no further movement. Distances are in the page's CSS pixels.
        js(QStringLiteral(
               "(function(){var h=$('%1').children('div.data-app-orvn-lx-drag-style').first()[0];"
               "var r=h.getBoundingClientRect(); var x=r.left+r.width/2, y=r.top+r.height/2;"
               "function send(type,px,py){var e=document.createEvent('MouseEvents');"
               "e.initMouseEvent(type,true,true,window,0,px,py,px,py,false,false,false,false,0,null);"
               "(type==='mousedown'?h:document).dispatchEvent(e);}"
               "send('mousedown',x,y); for(var i=1;i<=5;++i) send('mousemove',x+%2*i/5,y+%3*i/5);"
               "send('mouseup',x+%2,y+%3);})()")
               .arg(selector).arg(dx).arg(dy));
    }

    // Shows the page; unless loadedFirst, the view's load of jQuery UI after ready is held back
    // (taken out before it runs, queued after ready) so that the edit comes first. Then makes
    // the edit and saves: the editing sheet, the saved page and its sheet.
    QStringList editAndStore(const QString &edit, bool loadedFirst)
    {
        // showAndWait() is not used here because it would run the event loop until ready, and by
        // then it could be too late to hold jQuery UI back. The script below has to go in before
        // control returns to the event loop.
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        view->clearView();
        view->showPage(page.get());
        // Held back inside the page's load handler, right after it reported ready, before what
        // the view queued after that report.
        const QString holdBack = QStringLiteral(
            "lxUI.loadedAtReady = lxUI.loaded(); lxUI.load = function () { return lxUI.loaded(); };");
        // If the page is ready already, the script can run at once. Otherwise it is appended to
        // the page's own onload handler, so it runs after the handler has finished. It notes
        // whether jQuery UI was there at that moment and replaces lxUI.load with a function that
        // loads nothing.
        if (!loadedFirst) {
            if (view->isReady())
                js(holdBack);
            else
                js("(function(){var ready=window.onload; window.onload=function(){"
                   "ready.apply(this, arguments);" + holdBack + "};})()");
        }
        // QVERIFY and its relatives leave the function with a plain return, which does not compile
        // in a function that returns a list. Inside a lambda they do, but a failure then leaves
        // just the lambda and the code below goes on. Callers must therefore look at
        // QTest::currentTestFailed().
        [&] { QVERIFY(QTest::qWaitFor([this] { return view->isReady(); }, kReadyTimeoutMs)); }();
        if (loadedFirst) {
            [&] { QTRY_VERIFY(js("lxUI.loaded()").toBool()); }();
        } else {
            // Confirms that the hold-back worked. Without it both runs could have jQuery UI loaded
            // from the start, and comparing them would show nothing.
            [&] {
                QCOMPARE(js("lxUI.loadedAtReady").toBool(), false);
                QVERIFY(!js("lxUI.loaded()").toBool());
            }();
        }
        if (edit == "box dragged") {
            drag("#box1", 90, 40);
        } else {
            // Resizing needs the mouseover first, because the box gets its resizing when the
            // pointer reaches the grip. After that the pointer moves by 60 and 40 pixels in five
            // steps, as in drag(). Press and mouseover go to the grip itself, the rest to the
            // document.
            js("(function(){var h=$('#box1 > .ui-resizable-se')[0];"
               "var r=h.getBoundingClientRect(); var x=r.left+r.width/2, y=r.top+r.height/2;"
               "function send(type,px,py){var e=document.createEvent('MouseEvents');"
               "e.initMouseEvent(type,true,true,window,0,px,py,px,py,false,false,false,false,0,null);"
               "(type==='mousedown'||type==='mouseover'?h:document).dispatchEvent(e);}"
               "send('mouseover',x,y); send('mousedown',x,y);"
               "for(var i=1;i<=5;++i) send('mousemove',x+60*i/5,y+40*i/5); send('mouseup',x+60,y+40);})()");
        }
        // By now the edit itself must have brought jQuery UI in, even where the queued load was
        // held back.
        [&] { QVERIFY(js("lxUI.loaded()").toBool()); }();
        const QString css = editingCss();
        view->save();
        [&] { QVERIFY(page->save()); }();
        // The order is what callers index by: 0 is the sheet as it stood in the editor before
        // saving, 1 the saved page, 2 the saved sheet.
        return {css, QFileUtils::readTextFile(pagePath), QFileUtils::readTextFile(book->htmlDirectory() + "/Page-4.css")};
    }

    QString editingCss()
    {
        // Rules are read back through cssText, so they come in the engine's own spelling, such as
        // "left: 25%" with one space after the colon. Checks on this text have to use that
        // spelling, not the one in kPageCss. If the page has several editing sheets, the last one
        // is taken.
        return js("(function(){var s=$('style.data-app-orvn-lx-editing-style').last()[0].sheet;"
                  "var t=''; for(var i=0;i<s.cssRules.length;++i) t+=s.cssRules[i].cssText+'\\n'; return t;})()")
            .toString();
    }

private slots:
    void init()
    {
        // Both are needed: the sandbox clears the stored settings, and reset() drops the values
        // already read from them. Otherwise a toggle in one test would still hold in the next.
        sandbox.clear();
        KidsBookDesignViewSettings::reset();
        dir = std::make_unique<QTemporaryDir>();
        book = std::make_unique<ComicFixtureBook>(dir->filePath("book"), QSize(600, 800), Vellor::ChildrensBookType);
        QDir().mkpath(book->htmlDirectory());
        pagePath = book->htmlDirectory() + "/Page-4.xhtml";
        // Page and sheet are written afresh each time, so a test starts from the hand-written
        // form, which differs from the form the editor writes. Tests that look for unwanted
        // changes first save once to get past that difference.
        QVERIFY(QFileUtils::writePlainTextFile(pagePath, QString::fromLatin1(kPageXhtml)));
        QVERIFY(QFileUtils::writePlainTextFile(book->htmlDirectory() + "/Page-4.css", QString::fromLatin1(kPageCss)));
        page = std::make_unique<KidsBookPage>(pagePath, book.get());
    }
    void cleanup()
    {
        if (view) {
            // Plugin widgets without a parent belong to no other widget, so they are deleted here.
            // This has to come before the view goes, since the list comes from the view. Tests
            // that make no view skip it.
            for (PluginWidget *p : view->plugins()) {
                if (auto *w = dynamic_cast<QWidget *>(p); w && !w->parent())
                    delete w;
            }
        }
        // The page points into the book and the book's files lie in the temporary folder, so the
        // order runs from user to used. One test calls this in its middle to start over, which
        // works because the pointers are left empty for init() to fill.
        view.reset();
        page.reset();
        book.reset();
        dir.reset();
    }

    void aPageIsNamedAfterItsFileWithoutAName()
    {
        QCOMPARE(page->getPageName(), QStringLiteral("Page-4"));
        // A name given to the constructor wins over the one taken from the file, here "Page-4"
        // from Page-4.xhtml.
        KidsBookPage named(pagePath, book.get(), "Cover");
        QCOMPARE(named.getPageName(), QStringLiteral("Cover"));
    }

    void theDesignViewHtmlTakesThePageSheetAndInjectsTheEditor()
    {
        // The returned string is on the heap and the caller takes it over, hence the unique_ptr.
        // The link to the sheet is taken out for the design view, and its text is handed over
        // through getPageLevelCSS() instead.
        std::unique_ptr<QString> html(page->getDesignViewHTML());
        QVERIFY(!html->contains("Page-4.css"));
        // The editor's scripts as one, marked as the editor's.
        QVERIFY(html->contains(QStringLiteral("<script type=\"text/javascript\" src=\"qrc:/js/js/kids-book-edit-loader.js?requires\" class=\"%1\">").arg(kInjectedScriptMarker)));
        // One script element is enough: the address ends in ?requires, so the loader's whole chain
        // of scripts comes with it.
        QCOMPARE(html->count("<script"), 1);
        QVERIFY(page->getPageLevelCSS());
        QCOMPARE(*page->getPageLevelCSS(), QString::fromLatin1(kPageCss));

        // The edited page links the sheet again; the sheet is written from the page's CSS at save.
        page->setPageLevelCSS("div.fs { width: 600px; }");
        // A null string leaves the CSS set just before in place. The save below shows it, writing
        // "div.fs { width: 600px; }" and not an empty sheet.
        page->setPageLevelCSS(QString());
        std::unique_ptr<QString> edited(page->getEditedHTML());
        QVERIFY(edited->contains("Page-4.css"));
        QVERIFY(!edited->contains("kids-book-edit"));
        // Asking for the edited HTML touches no file; until page->save() the old sheet is still on
        // disk.
        QCOMPARE(QFileUtils::readTextFile(book->htmlDirectory() + "/Page-4.css"), QString::fromLatin1(kPageCss));
        QVERIFY(page->save());
        QCOMPARE(QFileUtils::readTextFile(book->htmlDirectory() + "/Page-4.css"),
                 QStringLiteral("div.fs { width: 600px; }"));
    }

    // Showing a page, again and again, is no edit: the book stays unmodified and no file
    // changes; a real edit marks the book modified and reaches the file at save.
    void showingAPageAgainUneditedLeavesTheBookUnmodified_data()
    {
        QTest::addColumn<int>("shows");
        QTest::newRow("shown once") << 1;
        QTest::newRow("shown again") << 2;
        QTest::newRow("shown three times") << 3;
    }
    void showingAPageAgainUneditedLeavesTheBookUnmodified()
    {
        QFETCH(int, shows);
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        // The shows before the snapshot bring both files into the editor's own form: first the
        // sheet, written straight from generateCSS(), then the page through an ordinary save. If
        // the fixture's hand-written form were still there, the first save would change bytes
        // without any edit.
        QVERIFY(showAndWait());
        // The page's sheet in the form the editor writes it: a hand-written one differs until saved.
        const QString sheetPath = book->htmlDirectory() + "/Page-4.css";
        QVERIFY(QFileUtils::writePlainTextFile(sheetPath, view->generateCSS()));
        // And the page itself as the editor writes it, as a session before this one left it.
        page = std::make_unique<KidsBookPage>(pagePath, book.get());
        view->setPage(page.get());
        QVERIFY(showAndWait());
        view->save();
        QVERIFY(page->save());
        QVERIFY(!book->isModified());
        page = std::make_unique<KidsBookPage>(pagePath, book.get());
        view->setPage(page.get());
        // Taken after the page object has been made anew, so the loop starts as a new session
        // would, from files the editor has written itself.
        const QMap<QString, QByteArray> before = filesIn(dir->path());

        for (int i = 0; i < shows; ++i) {
            QVERIFY(showAndWait());
            QVERIFY(!view->isModified());
            // Leaving the page stores what it shows.
            view->save();
            // The result is dropped on purpose: the point is that asking for the edited HTML does
            // not mark the book as modified.
            std::unique_ptr<QString> edited(page->getEditedHTML());
            QVERIFY(!book->isModified());
        }
        QVERIFY(page->save());
        QCOMPARE(filesIn(dir->path()), before);

        QVERIFY(showAndWait());
        // The control for the checks above: the same show, save and page->save() steps must notice
        // a change once there is one.
        js("$('#t1').text('Once upon a later time')");
        view->save();
        QVERIFY(book->isModified());
        QVERIFY(page->save());
        QVERIFY(QFileUtils::readTextFile(pagePath).contains("Once upon a later time"));
    }

    void theShowBothSettingToggledRightAfterThePageAppearsChangesNoFile_data()
    {
        QTest::addColumn<int>("toggles");
        QTest::newRow("not toggled") << 0;
        QTest::newRow("toggled on and off") << 2;
        QTest::newRow("toggled on, off and on") << 3;
    }

    // Toggled before jQuery UI went in, the setting remakes the boxes' widgets: the page stays
    // as stored, and a box dragged after that is still one edit.
    void theShowBothSettingToggledRightAfterThePageAppearsChangesNoFile()
    {
        QFETCH(int, toggles);
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        QVERIFY(showAndWait());
        const QString sheetPath = book->htmlDirectory() + "/Page-4.css";
        QVERIFY(QFileUtils::writePlainTextFile(sheetPath, view->generateCSS()));
        page = std::make_unique<KidsBookPage>(pagePath, book.get());
        view->setPage(page.get());
        QVERIFY(showAndWait());
        view->save();
        QVERIFY(page->save());
        page = std::make_unique<KidsBookPage>(pagePath, book.get());
        view->setPage(page.get());
        const QMap<QString, QByteArray> before = filesIn(dir->path());

        QVERIFY(showAndWait());
        // The toggles have to come before jQuery UI is in. If it were loaded at this point, the
        // test would cover a different case, so the state is checked first.
        QVERIFY(!js("lxUI.loaded()").toBool());
        QAction *toggle = view->action("actionToggleTapRegionVisibility");
        for (int i = 0; i < toggles; ++i)
            toggle->trigger();
        // Brings an odd number of toggles back to an even one, so that the setting ends where it
        // began: the row with 3 makes 4 triggers in all.
        if (toggles % 2)
            toggle->trigger();
        // jQuery UI comes in through the event loop, so this has to wait. The checks after it then
        // cover the boxes as they are once their widgets have been remade.
        QTRY_VERIFY(js("lxUI.loaded()").toBool());
        QVERIFY(!view->isModified());
        view->save();
        QVERIFY(page->save());
        QCOMPARE(filesIn(dir->path()), before);

        drag("#box1", 90, 40);
        QVERIFY(view->isModified());
        view->save();
        QVERIFY(book->isModified());
    }

    // A script function connected to a bridge keeps its whole page alive while it stays
    // connected: the bridges outlive the pages, so each page shown must leave its own only.
    void aPageShownAgainLeavesOnlyItsOwnConnections()
    {
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        QVERIFY(showAndWait());
        // Signals that page scripts connect to. The first three belong to the view's own bridge,
        // the last to the bridge of the properties panel.
        const QList<QPair<QObject *, const char *>> signalsOfPage = {
            {view->bridge(), "stylesheetModified"},
            {view->bridge(), "createPopupFromBaseText"},
            {view->bridge(), "settingsModified"},
            {view->propertiesBridge(), "valueChanged"},
        };
        // The counts after one show are the yardstick. They may include receivers on the C++ side,
        // which is why they are recorded and not assumed to be 1.
        QMap<QString, int> once;
        for (const auto &s : signalsOfPage) {
            const int n = ReceiverCount::of(s.first, s.second);
            QVERIFY2(n >= 1, s.second);
            once.insert(QString::fromLatin1(s.second), n);
        }
        for (int i = 0; i < 3; ++i)
            QVERIFY(showAndWait());
        // If old pages kept their connections, three more shows would raise a count from n to n +
        // 3.
        for (const auto &s : signalsOfPage)
            QCOMPARE(ReceiverCount::of(s.first, s.second), once.value(QString::fromLatin1(s.second)));
        // The page shown still answers them.
        const int boxesBefore = js("document.querySelectorAll('a.app-orvn-magnify').length").toInt();
        emit view->bridge()->settingsModified();
        QCOMPARE(js("document.querySelectorAll('a.app-orvn-magnify').length").toInt(), boxesBefore);
        view->clearView();
        // Clearing the view must take away exactly the one connection of the page that was shown.
        // Other receivers stay.
        for (const auto &s : signalsOfPage)
            QCOMPARE(ReceiverCount::of(s.first, s.second), once.value(QString::fromLatin1(s.second)) - 1);
    }

    void theViewIsMadeForBookTypeOneWithItsPlugins()
    {
        view.reset(static_cast<KidsBookDesignView *>(DesignView::create(Vellor::ChildrensBookType)));
        QVERIFY(view);
        const QList<PluginWidget *> plugins = view->plugins();
        // The order is part of what is checked: properties, images, tool bar, rich text tool bar.
        // Code that takes plugins by position depends on it.
        QCOMPARE(plugins.size(), 4);
        QVERIFY(dynamic_cast<PropertiesDock *>(plugins[0]));
        QVERIFY(dynamic_cast<ImageManagerDock *>(plugins[1]));
        QCOMPARE(dynamic_cast<ToolBarPlugin *>(plugins[2]), view->toolBar());
        QCOMPARE(view->toolBar()->objectName(), QStringLiteral("KidsBookToolBar"));
        QCOMPARE(dynamic_cast<RichTextToolbar *>(plugins[3]), view->richTextToolbar());
        // The rich text tool bar starts disabled and becomes available once a pop-up's text is
        // being edited.
        QVERIFY(!view->richTextToolbar()->isEnabled());
        view->disableBaseTextToPopup(true);
        QVERIFY(!view->action("actionBaseTextToPopup")->isEnabled());
        view->disableBaseTextToPopup(false);
        QVERIFY(view->action("actionBaseTextToPopup")->isEnabled());
    }

    void settingsAreReadOnceAndWrittenOnEveryToggle()
    {
        // Both are off by default. This holds because init() has cleared the stored settings and
        // the values read from them.
        QCOMPARE(KidsBookDesignViewSettings::getSettings(),
                 (QVariantMap{{"show-both", false}, {"override-popup", false}}));
        view.reset(new KidsBookDesignView);
        QSignalSpy spy(view->bridge(), &Vellor::KidsBookJSB::settingsModified);
        QAction *toggle = view->action("actionToggleTapRegionVisibility");
        toggle->trigger();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(QSettings().value("kidsbook.showboth").toBool(), true);
        // Taking the stored value away behind the view's back shows that settingsModified() writes
        // the current state again, even though the switch has not changed since. The two calls
        // below must add exactly one signal, from 1 to 2.
        QSettings().remove("kidsbook.showboth");
        toggle->setChecked(true);
        view->settingsModified();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(QSettings().value("kidsbook.showboth").toBool(), true);
    }

    void zoomTellsThePageTheInverseFactor()
    {
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        QVERIFY(showAndWait());
        // Replaces the page's own function with one that records what it is given, so the test
        // sees the calls the view makes into the page.
        js("window.zooms = []; window.restoreMenuZoom = function (z) { zooms.push(z); };");
        view->zoomPage(150);
        QCOMPARE(view->webView()->zoomFactor(), 1.5);
        // 150 percent is a factor of 1.5, and 1 / 1.5 reaches the page rounded to six digits. The
        // inverse lets menus keep their size while the page around them grows.
        QCOMPARE(js("zooms.join(',')").toString(), QStringLiteral("0.666667"));
        view->zoomPage(0);
        // A zoom of 0 has no inverse; the page is not told about it and the record still holds the
        // one entry.
        QCOMPARE(js("zooms.length").toInt(), 1);
    }

    void thePageOpensWithItsBridgesAndEditingSheet()
    {
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        QVERIFY(showAndWait());
        // A bridge that is not there would read "undefined" in its place, so this shows at once
        // which one is missing.
        QCOMPARE(js("[typeof bridge, typeof richtextBridge, typeof propertyBridge].join(',')").toString(),
                 QStringLiteral("object,object,object"));
        // The editing sheet carries the address of the page file, as a file URL, in its href
        // attribute.
        QCOMPARE(js("$('style.data-app-orvn-lx-editing-style').attr('href')").toString(),
                 QUrl::fromLocalFile(pagePath).toString());
        QVERIFY(editingCss().contains("#box1"));
        QVERIFY(js("$('#box1').hasClass('data-app-orvn-lx-positionable')").toBool());
        // The label shows the number from the JSON on a1.
        QCOMPARE(js("$('#a1 div.data-app-orvn-lx-ordinal-editable').text()").toString(), QStringLiteral("1"));
        QCOMPARE(js("$('#a1 .data-app-orvn-lx-links-btn').length").toInt(), 1);
    }

    void editCssOpensTheEditorWithThePagesSheet()
    {
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        QVERIFY(showAndWait());
        QSignalSpy relayed(view->bridge(), &Vellor::KidsBookJSB::stylesheetModified);
        QAction *editCss = view->action("actionEditCSS");
        QVERIFY(editCss->isEnabled());
        editCss->trigger();
        // The dialog can be looked up here because trigger() returns while it is still open. If it
        // ran its own event loop, this line would not be reached until somebody closed it.
        auto *dialog = view->findChild<CSSEditingDialog *>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        // What the editor saves for the page reaches the page script through the bridge.
        emit dialog->pageSpecificCSSModified(QStringLiteral("#box1 { left: 10%; }"));
        // One save in the editor gives one signal on the bridge, the one the page scripts connect
        // to.
        QCOMPARE(relayed.count(), 1);
        dialog->close();
    }

    void draggingABoxWritesPercentagesIntoTheEditingSheet()
    {
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        QVERIFY(showAndWait());
        drag("#box1", 90, 40);
        const QString css = editingCss();
        // The box starts at (60, 80), so after (90, 40) it stands at (150, 120). On the 600 by 800
        // page that is 150/600 = 25% and 120/800 = 15%.
        QVERIFY2(css.contains("left: 25%") && css.contains("top: 15%"), qPrintable(css));
        // jQuery UI moves a box through its inline style. That has to be gone afterwards, since an
        // inline position would override the rule written to the sheet.
        QCOMPARE(js("document.getElementById('box1').style.left").toString(), QString());
        QVERIFY2(css.contains("width: 100%; height: 100%; display: block;"), qPrintable(css));
    }

    void editsRightAfterReadyAreStoredAsWithJQueryUILoaded_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("box dragged") << "box dragged";
        QTest::newRow("box resized") << "box resized";
    }
    void editsRightAfterReadyAreStoredAsWithJQueryUILoaded()
    {
        QFETCH(QString, edit);
        const QStringList atFirstUse = editAndStore(edit, false);
        // Failed checks inside editAndStore() do not stop it, so they are picked up here.
        // Otherwise the comparison below would run on results that mean nothing.
        QVERIFY(!QTest::currentTestFailed());
        // The first run has saved over the page and its sheet. Both runs must start from the same
        // files, so the fixture is torn down and built again by hand.
        cleanup();
        init();
        const QStringList loadedFirst = editAndStore(edit, true);
        QVERIFY(!QTest::currentTestFailed());
        // value() gives an empty string for a missing entry, so two lists that came back too short
        // would compare equal without this check.
        QCOMPARE(atFirstUse.size(), 3);
        QCOMPARE(atFirstUse.value(0), loadedFirst.value(0));
        QCOMPARE(atFirstUse.value(1), loadedFirst.value(1));
        QCOMPARE(atFirstUse.value(2), loadedFirst.value(2));
        // The edit reached the stored sheet.
        QVERIFY2(atFirstUse.value(2) != QString::fromLatin1(kPageCss), qPrintable(atFirstUse.value(2)));
    }

    // Real pointer events: the box gets its resizing when the pointer first reaches its grip.
    void resizingABoxByItsCornerSizesIt()
    {
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        // These events go through the widget and are matched to elements by position, so the view
        // needs a real size and has to be shown.
        view->resize(900, 1000);
        view->show();
        QVERIFY(showAndWait());
        // The resizing must not be there yet; otherwise the hover below would prove nothing about
        // when it is set up.
        QVERIFY(!js("!!$('#box1').resizable('instance')").toBool());
        QWidget *web = view->webView();
        const double zoom = view->webView()->zoomFactor();
        // Gives positions in the design frame's CSS pixels. The events need widget pixels, so
        // callers add the offset of the frame and then multiply by the zoom.
        auto rectOf = [this](const char *selector) {
            const QVariantMap r = js(QString("(function(){var r=$('%1')[0].getBoundingClientRect();"
                                             "return {x:r.left,y:r.top,w:r.width,h:r.height};})()")
                                         .arg(selector))
                                      .toMap();
            return QRectF(r["x"].toDouble(), r["y"].toDouble(), r["w"].toDouble(), r["h"].toDouble());
        };
        const QRectF before = rectOf("#box1");
        // The page sits in a frame of the view's page.
        const QPointF grip = rectOf("#box1 > .ui-resizable-se").center() + view->frame()->geometry().topLeft();
        // The distance is scaled too: at a zoom of 1.5, 60 CSS pixels are 90 widget pixels.
        // Scaling both keeps the expected growth at 60 by 40 whatever the zoom.
        const QPoint from = (grip * zoom).toPoint();
        const QPoint to = from + (QPointF(60, 40) * zoom).toPoint();
        auto send = [web](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, web->mapToGlobal(at), button, buttons, Qt::NoModifier);
            QApplication::sendEvent(web, &event);
        };
        // The move without a button is the hover that gives the box its resizing. Leaving it out
        // would send the press to a grip that nothing listens to yet.
        send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 8; ++i)
            send(QEvent::MouseMove, from + (to - from) * i / 8, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        const QRectF after = rectOf("#box1");
        // Points are rounded to whole widget pixels on the way, so the size may be off by up to
        // two pixels. The position may not: the lower right grip leaves the upper left corner
        // where it was.
        QVERIFY2(qAbs(after.width() - before.width() - 60) <= 2 && qAbs(after.height() - before.height() - 40) <= 2,
                 qPrintable(QString("%1 x %2").arg(after.width()).arg(after.height())));
        QCOMPARE(after.topLeft(), before.topLeft());
        QVERIFY2(editingCss().contains("#box1"), qPrintable(editingCss()));
    }

    void savingWritesTheCleanBodyAndTheGeneratedSheet()
    {
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        QVERIFY(showAndWait());
        drag("#box1", 90, 40);
        QVERIFY(view->isModified());
        view->save();
        QVERIFY(page->save());
        const QString saved = QFileUtils::readTextFile(pagePath);
        // Classes, attributes and elements that the editor adds while a page is open. None of them
        // may reach the file, so a new marker in the editor scripts belongs in this list as well.
        for (const char *mark : {"data-app-orvn-lx-positionable", "data-app-orvn-lx-source", "selector-json",
                                 "data-app-orvn-lx-toolbar", "ordinal-editable", "added-attributes",
                                 "data-app-orvn-lx-togglable", "data-app-orvn-lx-editing-style", "cursor"})
            QVERIFY2(!saved.contains(mark), qPrintable(mark + QStringLiteral(" in ") + saved));
        QVERIFY2(!saved.contains("ui-resizable") && !saved.contains("ondblclick"), qPrintable(saved));
        QVERIFY2(!saved.contains("kids-book-edit"), qPrintable(saved));
        // The counterpart to the checks above: the reader's text and the link to the sheet must
        // survive the clean-up.
        QVERIFY(saved.contains("Once upon a time"));
        QVERIFY(saved.contains("Page-4.css"));
        const QString css = QFileUtils::readTextFile(book->htmlDirectory() + "/Page-4.css");
        QVERIFY2(css.contains("left: 25%"), qPrintable(css));
    }

    void aPopupFromSelectedTextTakesTheTextAndIsSaved()
    {
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        QVERIFY(showAndWait());
        // Characters 4 to 7 of "The fox ran home" are "fox". The selection is a real one in the
        // page's window, which is where the action looks for it.
        js("(function(){var t=document.getElementById('base').firstChild; var r=document.createRange();"
           "r.setStart(t,4); r.setEnd(t,7); var s=window.getSelection(); s.removeAllRanges(); s.addRange(r);})()");
        view->action("actionBaseTextToPopup")->trigger();
        QCOMPARE(js("$('#orvn-lx-txt-1').text()").toString(), QStringLiteral("fox"));
        // Just the selected letters move into the pop-up, so the spaces on both sides stay and
        // stand next to each other.
        QCOMPARE(js("$('#base').text()").toString(), QStringLiteral("The  ran home"));
        // The page already has a pop-up with the number 1, so the new one gets 2.
        QCOMPARE(js("JSON.parse($('#orvn-lx-txt-cont-1 a').attr('data-app-orvn-magnify')).ordinal").toInt(), 2);
        QCOMPARE(js("$('#orvn-lx-txt-mag-1').length").toInt(), 1);
        QVERIFY(editingCss().contains("#orvn-lx-txt-cont-1"));

        // Without a selection nothing is made.
        js("window.getSelection().removeAllRanges()");
        view->action("actionBaseTextToPopup")->trigger();
        QCOMPARE(js("$('[data-app-orvn-lx-text-idx]').length").toInt(), 2);

        view->save();
        QVERIFY(page->save());
        const QString saved = QFileUtils::readTextFile(pagePath);
        QVERIFY2(saved.contains("orvn-lx-txt-cont-1") && saved.contains(">fox<"), qPrintable(saved));
        const QString css = QFileUtils::readTextFile(book->htmlDirectory() + "/Page-4.css");
        QVERIFY2(css.contains("#orvn-lx-txt-cont-1") && css.contains(".orvn-lx-txt-mag"), qPrintable(css));
    }

    void unlinkingCopiesTheTextAndRelinkingAsksFirst()
    {
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        QVERIFY(showAndWait());
        QVERIFY(!js("hybridTextHelper.isUnlinkedElement('a1')").toBool());
        // While the two are linked, the region has no text of its own. Unlinking copies the text
        // of t1 into m1, so that the two can differ from then on.
        js("$('#a1 .data-app-orvn-lx-links-btn a').trigger('click')");
        QCOMPARE(js("$('#m1').text()").toString(), QStringLiteral("Once upon a time"));
        QVERIFY(js("hybridTextHelper.isUnlinkedElement('a1')").toBool());
        QVERIFY(js("$('#a1 .data-app-orvn-lx-links-btn').hasClass('link-state-unlink-cue')").toBool());
        {
            ModalAnswerer answerer;
            // The answer has to be queued before the click: the question is modal and comes up
            // inside the js() call, which does not return until it has been answered.
            answerer.queueReject();
            js("$('#a1 .data-app-orvn-lx-links-btn a').trigger('click')");
            QCOMPARE(answerer.answered(), 1);
        }
        // Declining leaves the region's own text alone. Accepting, in the next block, empties the
        // region, since it takes its text from the source again.
        QCOMPARE(js("$('#m1').text()").toString(), QStringLiteral("Once upon a time"));
        {
            ModalAnswerer answerer;
            answerer.queueAccept();
            js("$('#a1 .data-app-orvn-lx-links-btn a').trigger('click')");
            QCOMPARE(answerer.answered(), 1);
        }
        QCOMPARE(js("$('#m1').html()").toString(), QString());
    }

    void ordinalsAreEditedAndABadValueIsUndone_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        // "07" is read as the number 7, not kept as text. "x" is no number, so the old 1 comes
        // back.
        QTest::newRow("a number") << "07" << 7;
        QTest::newRow("not a number") << "x" << 1;
    }
    void ordinalsAreEditedAndABadValueIsUndone()
    {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        QVERIFY(showAndWait());
        // The click turns the label into an input field; losing the focus takes the value over.
        // Both places that hold the number, the JSON on a1 and the label, must agree afterwards.
        js("$('#a1 div.data-app-orvn-lx-ordinal-editable').trigger('click')");
        QCOMPARE(js("$('#a1 div.data-app-orvn-lx-ordinal-editable input').length").toInt(), 1);
        js(QStringLiteral("$('#a1 div.data-app-orvn-lx-ordinal-editable input').val('%1').trigger('focusout')").arg(typed));
        QCOMPARE(js("JSON.parse($('#a1').attr('data-app-orvn-magnify')).ordinal").toInt(), stored);
        QCOMPARE(js("$('#a1 div.data-app-orvn-lx-ordinal-editable').text()").toString(), QString::number(stored));
    }

    void editingTextCanBeCancelledOrAccepted()
    {
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        QVERIFY(showAndWait());
        js("$('#a1 .edit-hybrid-text a').trigger('click')");
        QVERIFY(js("$('#a1').hasClass('data-app-orvn-lx-editable')").toBool());
        QVERIFY(view->richTextToolbar()->isEnabled());
        js("$('#t1').text('Changed')");
        // Cancelling brings back the text as it was when editing began and ends the editing state.
        // Accepting, in the second half, keeps the new text.
        js("$('#a1 .cancel-hybrid-text a').trigger('click')");
        QCOMPARE(js("$('#t1').text()").toString(), QStringLiteral("Once upon a time"));
        QVERIFY(!js("$('#a1').hasClass('data-app-orvn-lx-editable')").toBool());

        js("$('#a1 .edit-hybrid-text a').trigger('click')");
        js("$('#t1').text('Kept')");
        js("$('#a1 .accept-hybrid-text a').trigger('click')");
        QCOMPARE(js("$('#t1').text()").toString(), QStringLiteral("Kept"));
        QVERIFY(js("$('#box1').hasClass('data-app-orvn-lx-source')").toBool());
    }

    void doubleClickOpensTheRegionAndAnotherClosesIt()
    {
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        QVERIFY(showAndWait());
        js("$('#a1').trigger('dblclick')");
        QVERIFY(js("$('#m1').css('display') !== 'none'").toBool());
        // "Once upon a time" has 16 characters. The open region also holds the editor's buttons,
        // whose text may follow, so the comparison stops there.
        QCOMPARE(js("$('#m1').text()").toString().left(16), QStringLiteral("Once upon a time"));
        QCOMPARE(js("$('#m1 .link-state-link-cue').length").toInt(), 1);
        js("$('#m1').trigger('dblclick')");
        QCOMPARE(js("$('#m1').css('display')").toString(), QStringLiteral("none"));
        QVERIFY(view->richTextToolbar()->isEnabled());
        // A linked region follows the source's size one and a half times larger.
        view->richTextToolbar()->fontSizeController()->setFontSize("24px");
        // 24px is 1.5 times the usual 16px, and a linked region is one and a half times larger
        // again: 1.5 x 1.5 = 2.25em.
        QVERIFY2(editingCss().contains("#m1 { font-size: 2.25em; }") || editingCss().contains("font-size: 2.25em"),
                 qPrintable(editingCss()));
    }

    // Real pointer events: the page answers a double click on a pop-up's text and on its region.
    void aRealDoubleClickOpensTheRegionAndAnotherClosesIt()
    {
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        view->resize(900, 1000);
        view->show();
        QVERIFY(showAndWait());
        QWidget *web = view->webView();
        // Works like rectOf() in the resizing test: a position in the frame, plus the frame's
        // offset, times the zoom, gives the point in the widget.
        auto centreOf = [this](const char *selector) {
            const QVariantMap r = js(QString("(function(){var r=$('%1')[0].getBoundingClientRect();"
                                             "return {x:r.left+r.width/2,y:r.top+r.height/2};})()")
                                         .arg(selector))
                                      .toMap();
            const QPointF centre = QPointF(r["x"].toDouble(), r["y"].toDouble()) + view->frame()->geometry().topLeft();
            return (centre * view->webView()->zoomFactor()).toPoint();
        };
        // What the window system delivers for a double click.
        auto doubleClick = [web](QPoint at) {
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                      QEvent::MouseButtonRelease}) {
                // On a release the button that caused the event is named, but it no longer counts
                // as held down. On the press and the double click it counts as held.
                const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
                QMouseEvent event(type, at, web->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
                QApplication::sendEvent(web, &event);
            }
        };
        doubleClick(centreOf("#t1"));
        // The page may answer after the events have been delivered, so these checks try again for
        // a while instead of looking once.
        QTRY_VERIFY(js("$('#m1').css('display') !== 'none'").toBool());
        QCOMPARE(js("$('#m1').text()").toString().left(16), QStringLiteral("Once upon a time"));
        doubleClick(centreOf("#m1"));
        QTRY_COMPARE(js("$('#m1').css('display')").toString(), QStringLiteral("none"));
        // With the region closed, the pop-up's source on the page is displayed again.
        QCOMPARE(js("$('#a1').css('display')").toString(), QStringLiteral("block"));
    }

    void removingAPopupFromItsMenuAsksFirst_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("question");
        // Item 0 of the menu removes the pop-up but leaves its text on the page; item 1 deletes
        // the text with it. The two ask different questions, so the wording shows that the right
        // item was hit.
        QTest::newRow("declined") << 0 << false << "Once upon a time" << "Please note that removing a Pop up";
        QTest::newRow("keeps the text") << 0 << true << "Once upon a time" << "Please note that removing a Pop up";
        QTest::newRow("with the text") << 1 << true << "" << "Are you sure you wish to delete";
    }
    void removingAPopupFromItsMenuAsksFirst()
    {
        QFETCH(int, item);
        QFETCH(bool, accept);
        QFETCH(QString, text);
        QFETCH(QString, question);
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        QVERIFY(showAndWait());
        // It must exist and have its answer queued before the menu item is chosen, as the question
        // blocks the script until it is answered.
        ModalAnswerer answerer;
        if (accept)
            answerer.queueAccept();
        else
            answerer.queueReject();
        js("$('#a1').contextMenu()");
        QCOMPARE(js("$('.context-menu-list:visible').length").toInt(), 1);
        // The item is picked by its position in the visible menu, so a change in the menu's order
        // needs a change in the rows above.
        js(QStringLiteral("$('.context-menu-list:visible .context-menu-item').eq(%1).trigger('mouseup')").arg(item));
        QCOMPARE(answerer.answered(), 1);
        QVERIFY2(answerer.texts().value(0).startsWith(question), qPrintable(answerer.texts().join("|")));
        // The class is what makes the link a pop-up. It stays when the question is declined and
        // goes when it is accepted.
        QCOMPARE(js("$('#a1').hasClass('app-orvn-magnify')").toBool(), !accept);
        QCOMPARE(js("$('#t1').text()").toString(), text);
        // The editor's temporary styling must leave no style attribute behind, not even an empty
        // one. After removal the box also loses its classes.
        QCOMPARE(js("document.getElementById('a1').getAttribute('style')").toString(), QString());
        if (accept)
            QCOMPARE(js("$('#box1').attr('class') || ''").toString(), QString());
    }

    void nothingTheEditorAddedReachesTheSavedPage_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::newRow("text edited") << false;
        QTest::newRow("text edited, then the pop-up removed") << true;
    }
    void nothingTheEditorAddedReachesTheSavedPage()
    {
        QFETCH(bool, remove);
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        QVERIFY(showAndWait());
        js("$('#a1 .edit-hybrid-text a').trigger('click')");
        // The styled span stands for formatting made by hand. It has to survive the save, unlike
        // the ids and empty style attributes that the editor adds along the way.
        js("$('#t1').html('Once upon a <span style=\"color: red;\">windy</span> time')");
        js("$('#a1 .accept-hybrid-text a').trigger('click')");
        if (remove) {
            ModalAnswerer answerer;
            answerer.queueAccept();
            js("$('#a1').contextMenu()");
            js("$('.context-menu-list:visible .context-menu-item').eq(0).trigger('mouseup')");
            QCOMPARE(answerer.answered(), 1);
        }
        view->save();
        QVERIFY(page->save());
        const QString saved = QFileUtils::readTextFile(pagePath);
        QVERIFY2(saved.contains("windy</span> time"), qPrintable(saved));
        QVERIFY2(!saved.contains("orvn-lx-id-rtbar="), qPrintable(saved));
        QVERIFY2(!saved.contains("style=\"\""), qPrintable(saved));
        const int anchorAt = saved.indexOf("id=\"a1\"");
        // Must hold before the tag is cut out. The cut runs from the last "<" before the id to the
        // next ">" after it, and with an index of -1 it would take some other part of the page.
        QVERIFY(anchorAt > 0);
        const QString anchorTag = saved.mid(saved.lastIndexOf('<', anchorAt), saved.indexOf('>', anchorAt) - saved.lastIndexOf('<', anchorAt));
        QVERIFY2(!anchorTag.contains("style"), qPrintable(anchorTag));
        // The styled part keeps its style, in the page sheet and again inline once opened.
        QVERIFY(showAndWait());
        QCOMPARE(js("$('#t1').text()").toString(), QStringLiteral("Once upon a windy time"));
        QCOMPARE(js("$('#t1 span').css('color')").toString(), QStringLiteral("rgb(255, 0, 0)"));
        // The inline copy of the style is checked while the pop-up still exists; once it has been
        // removed, the computed colour above is what counts.
        if (!remove) {
            QVERIFY2(js("$('#t1 span').attr('style') || ''").toString().contains("red"),
                     qPrintable(js("$('#t1 span').attr('style') || ''").toString()));
        }
    }

    // Each save writes what the first wrote, from a copy of the page without the editor's marks,
    // also for a page opened again between saves.
    void savingAgainWritesTheSameBytesWithoutEditorMarks()
    {
        QString xhtml = QString::fromLatin1(kPageXhtml);
        // Adds a picture, an element the standard page lacks. Its src must come back as the plain
        // relative name written here, and it must carry no dragging marks.
        xhtml.replace("<div id=\"m1\"></div>", "<div id=\"m1\"></div><img id=\"picture\" src=\"fox.png\" alt=\"\"/>");
        QVERIFY(QFileUtils::writePlainTextFile(pagePath, xhtml));
        // The page made by init() dates from before the picture was added, so a new one is made
        // from the file now on disk.
        page = std::make_unique<KidsBookPage>(pagePath, book.get());
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        QVERIFY(showAndWait());
        drag("#box1", 90, 40);
        const QString sheetPath = book->htmlDirectory() + "/Page-4.css";
        QByteArray first;
        for (int i = 0; i < 10; ++i) {
            // The first round saves the box just dragged. The later ones read the page anew from
            // what the round before wrote, so a mark that slipped into the file would be carried
            // on or grow.
            if (i > 0) {
                page = std::make_unique<KidsBookPage>(pagePath, book.get());
                view->setPage(page.get());
                QVERIFY(showAndWait());
            }
            view->save();
            QVERIFY(page->save());
            // Page and sheet are joined so that one comparison covers both.
            const QByteArray files = QFileUtils::readFile(pagePath) + "\n" + QFileUtils::readFile(sheetPath);
            if (i == 0)
                first = files;
            else
                QCOMPARE(files, first);
        }
        const QString saved = QString::fromUtf8(first);
        for (const char *mark : {"ui-draggable", "ui-resizable", "drag-style", "draggable", "orvn-lx-id-rtbar",
                                 "toolbar", "contenteditable"})
            QVERIFY2(!saved.contains(mark), qPrintable(mark + QStringLiteral(" in ") + saved));
        QVERIFY2(saved.contains("src=\"fox.png\""), qPrintable(saved));
    }

    // The same page object saved again after each kind of edit: the second save writes the
    // edit, as the first did, and a page read anew shows it.
    void theSamePageSavedAgainWritesEachEdit_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("inPage");
        QTest::addColumn<QString>("inSheet");
        QTest::newRow("text edited") << "text" << "Once upon a later time" << "";
        QTest::newRow("pop-up made from the base text") << "convert" << "orvn-lx-txt-cont-1" << "#orvn-lx-txt-cont-1";
        QTest::newRow("pop-up unlinked") << "unlink" << "<div id=\"m1\">Once upon a time</div>" << "";
        QTest::newRow("pop-up renumbered") << "renumber" << "\"ordinal\":7" << "";
        // An empty inPage or inSheet means that there is no text to look for. Removal is checked
        // by what must be missing, and a move shows in the sheet alone.
        QTest::newRow("pop-up removed") << "remove" << "" << "";
        QTest::newRow("box moved") << "move" << "" << "left: 25%";
    }
    void theSamePageSavedAgainWritesEachEdit()
    {
        QFETCH(QString, edit);
        QFETCH(QString, inPage);
        QFETCH(QString, inSheet);
        view.reset(static_cast<KidsBookDesignView *>(DesignView::create(Vellor::ChildrensBookType)));
        view->setPage(page.get());
        QVERIFY(showAndWait());
        // Saving once without an edit brings both files into the editor's form. Differences
        // between the two snapshots then come from the edit and not from reformatting.
        view->save();
        QVERIFY(page->save());
        const QString sheetPath = book->htmlDirectory() + "/Page-4.css";
        const QMap<QString, QByteArray> first = filesIn(dir->path());
        QVERIFY(!page->needsSave());

        if (edit == "text") {
            js("$('#a1 .edit-hybrid-text a').trigger('click')");
            js("$('#t1').text('Once upon a later time')");
            js("$('#a1 .accept-hybrid-text a').trigger('click')");
        } else if (edit == "convert") {
            js("(function(){var t=document.getElementById('base').firstChild; var r=document.createRange();"
               "r.setStart(t,4); r.setEnd(t,7); var s=window.getSelection(); s.removeAllRanges(); s.addRange(r);})()");
            view->action("actionBaseTextToPopup")->trigger();
            QCOMPARE(js("$('#orvn-lx-txt-1').text()").toString(), QStringLiteral("fox"));
        } else if (edit == "unlink") {
            js("$('#a1 .data-app-orvn-lx-links-btn a').trigger('click')");
            QVERIFY(js("hybridTextHelper.isUnlinkedElement('a1')").toBool());
        } else if (edit == "renumber") {
            js("$('#a1 div.data-app-orvn-lx-ordinal-editable').trigger('click')");
            js("$('#a1 div.data-app-orvn-lx-ordinal-editable input').val('7').trigger('focusout')");
        } else if (edit == "remove") {
            ModalAnswerer answerer;
            answerer.queueAccept();
            js("$('#a1').contextMenu()");
            js("$('.context-menu-list:visible .context-menu-item').eq(1).trigger('mouseup')");
            QCOMPARE(answerer.answered(), 1);
        } else if (edit == "move") {
            drag("#box1", 90, 40);
        }
        QVERIFY(view->isModified());
        view->save();
        // Between the two saves the edit is in the page object but not on disk, which is when
        // needsSave() must be true. Straight after page->save(), further up, it is false.
        QVERIFY(page->needsSave());
        QVERIFY(page->save());

        const QMap<QString, QByteArray> second = filesIn(dir->path());
        // An edit changes existing files; it must neither leave extra ones in the book folder nor
        // remove any.
        QCOMPARE(QStringList(second.keys()), QStringList(first.keys()));
        const QString pageName = QDir(dir->path()).relativeFilePath(pagePath);
        const QString sheetName = QDir(dir->path()).relativeFilePath(sheetPath);
        for (const QString &name : first.keys()) {
            if (name != pageName && name != sheetName)
                QVERIFY2(second[name] == first[name], qPrintable(name));
        }
        const QString savedPage = QString::fromUtf8(second[pageName]);
        const QString savedSheet = QString::fromUtf8(second[sheetName]);
        // Removal has its own check because contains() is true for an empty string, so the general
        // one below would pass whatever the page held.
        if (edit == "remove") {
            QVERIFY2(!savedPage.contains("app-orvn-magnify") && !savedPage.contains("Once upon a time"), qPrintable(savedPage));
        } else {
            QVERIFY2(savedPage.contains(inPage), qPrintable(savedPage));
        }
        if (!inSheet.isEmpty())
            QVERIFY2(savedSheet.contains(inSheet), qPrintable(savedSheet));
        // At least one of the two files must differ. This is the check that counts for a row such
        // as "box moved", whose inPage text is empty.
        QVERIFY(second[pageName] != first[pageName] || second[sheetName] != first[sheetName]);

        // A page read anew, as the next session reads it, shows the edit; saving it changes nothing.
        page = std::make_unique<KidsBookPage>(pagePath, book.get());
        view->setPage(page.get());
        QVERIFY(showAndWait());
        if (edit == "text")
            QCOMPARE(js("$('#t1').text()").toString(), QStringLiteral("Once upon a later time"));
        else if (edit == "renumber")
            QCOMPARE(js("JSON.parse($('#a1').attr('data-app-orvn-magnify')).ordinal").toInt(), 7);
        else if (edit == "remove")
            QCOMPARE(js("$('a.app-orvn-magnify').length").toInt(), 0);
        view->save();
        QVERIFY(page->save());
        // Saving twice in a row, with nothing edited in between, must leave the same bytes as the
        // save before.
        QVERIFY(page->save());
        QCOMPARE(filesIn(dir->path()), second);
    }

    void anUntouchedPageIsNotModified()
    {
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        QVERIFY(showAndWait());
        // The sheet as the page wrote it by hand differs from the engine's form until saved once.
        QVERIFY(view->isModified());
        view->save();
        // Once the sheet has been saved in the engine's spelling, showing the page again finds no
        // difference, and from there a change of text counts as an edit.
        QVERIFY(showAndWait());
        QVERIFY(!view->isModified());
        js("$('#t1').text('Once upon a later time')");
        QVERIFY(view->isModified());
    }

    // However small, an edit of the text counts: the page asks to be saved and the file gets it.
    void everySmallTextEditIsAnEdit_data()
    {
        QTest::addColumn<QString>("after");
        // Changes of one or two characters, among them a lost space and quotes that markup may
        // write in another way. A comparison that ignored such characters would miss them.
        QTest::newRow("a space") << "Once upona time";
        QTest::newRow("a slash") << "Once upon a/time";
        QTest::newRow("a quote") << "Once upon a \"time\"";
        QTest::newRow("an apostrophe") << "Once upon a time's";
    }
    void everySmallTextEditIsAnEdit()
    {
        QFETCH(QString, after);
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        QVERIFY(showAndWait());
        // Saved and shown again first, because the hand-written sheet alone makes a new page count
        // as modified.
        view->save();
        QVERIFY(showAndWait());
        QVERIFY(!view->isModified());
        QString quoted = after;
        // Backslashes have to be doubled before the apostrophes get theirs. The other way round,
        // time's would first become time\'s and then time\\'s, and the script's string would end
        // at the apostrophe.
        quoted.replace("\\", "\\\\").replace("'", "\\'");
        js(QStringLiteral("$('#t1').text('%1')").arg(quoted));
        QVERIFY(view->isModified());
        view->save();
        QVERIFY(page->save());
        // The file is parsed rather than searched, so a quote stored as an entity compares equal
        // to the character itself.
        QDomDocument saved;
        QVERIFY(saved.setContent(QFileUtils::readFile(pagePath)));
        QString text;
        const QDomNodeList divs = saved.elementsByTagName("div");
        // QDomDocument::elementById() does not know which attributes are ids and finds nothing, so
        // the divs are searched by hand.
        for (int i = 0; i < divs.count(); ++i) {
            if (divs.item(i).toElement().attribute("id") == "t1")
                text = divs.item(i).toElement().text();
        }
        QCOMPARE(text, after);
    }

    void aNewPopupTakesTheNextNumberAndOrdinal()
    {
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        QVERIFY(showAndWait());
        // Sets up gaps: text numbers 1 and 3, ordinals 5 and 2. The new pop-up must take one more
        // than the highest, which is 4 and 6, and not fill the free 2 or go by how many there are.
        js("$('#a1').attr('data-app-orvn-magnify', JSON.stringify({sourceId: 't1', targetId: 'm1', ordinal: 5}));"
           "$('div.fs').append('<div data-app-orvn-lx-text-idx=\"1\"></div><div data-app-orvn-lx-text-idx=\"3\"></div>"
           "<a class=\"app-orvn-magnify\" data-app-orvn-magnify=\"{&quot;targetId&quot;:&quot;m1&quot;,&quot;ordinal&quot;:2}\"></a>')");
        js("LXKidsEdit.addPopup({left: 300, top: 300})");
        QCOMPARE(js("$('#orvn-lx-txt-cont-4 a.app-orvn-magnify').length").toInt(), 1);
        QCOMPARE(js("JSON.parse($('#orvn-lx-txt-cont-4 a').attr('data-app-orvn-magnify')).ordinal").toInt(), 6);
        QCOMPARE(js("$('#orvn-lx-txt-4').text()").toString(), QStringLiteral("ENTER TEXT HERE"));
        QVERIFY(editingCss().contains("#orvn-lx-txt-cont-4 { position: absolute;"));
    }

    void aToolBarNearThePaneTopGoesBelowTheBox_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("below");
        QTest::newRow("near the top") << 20 << true;
        // The limit itself still counts as near the top, so a change from "at most" to "less than"
        // would fail here.
        QTest::newRow("at the limit") << 28 << true;
        QTest::newRow("further down") << 200 << false;
    }
    void aToolBarNearThePaneTopGoesBelowTheBox()
    {
        QFETCH(int, top);
        QFETCH(bool, below);
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        QVERIFY(showAndWait());
        js(QStringLiteral("document.getElementById('box1').style.top = '%1px';"
                          "hybridTextHelper.addPopUpToolBars('a1', 'm1');").arg(top));
        const double barTop = js("parseFloat($('#a1 > div.data-app-orvn-lx-toolbar-bar').css('top'))").toDouble();
        // The bar's top is measured from the link, so a positive value puts it below the upper
        // edge of the box and a negative one above it.
        QCOMPARE(barTop > 0, below);
    }

    void idsStayDistinctInATightLoop()
    {
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        QVERIFY(showAndWait());
        // Gives 500 if the ids are all different and -1 at the first repeat. None of the ids is
        // put into the page, so a check against existing elements alone would not keep them apart.
        QCOMPARE(js("(function(){var seen={}; for(var i=0;i<500;++i){var id=getNonExistingId(orvnIdPrefix+'random');"
                    " if(seen[id]) return -1; seen[id]=true;} return Object.keys(seen).length;})()").toInt(), 500);
    }

    void beforeLoadingTheEditorGivesNothing()
    {
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        QVERIFY(showAndWait());
        // Sets the page's own flag back to the state before loading. Both calls must then return
        // an empty string, not the half-prepared page or its sheet.
        js("pageLoaded = false");
        QCOMPARE(view->generateHTML(), QString());
        QCOMPARE(view->generateCSS(), QString());
    }

    void looksRightWhenShown()
    {
        view.reset(new KidsBookDesignView);
        view->setPage(page.get());
        view->resize(900, 1000);
        view->show();
        QVERIFY(showAndWait());
        // Without this variable the string is empty and no picture is stored, but the page is
        // still rendered and grabbed.
        const QString out = qEnvironmentVariable("PX_SCREENSHOT_DIR");
        // Background images of the pop-up tool bars load after the page; only the picture waits.
        QTest::qWait(500);
        const QImage shot = view->grab().toImage();
        QVERIFY(!shot.isNull());
        if (!out.isEmpty())
            shot.save(out + "/kidsbookview.png");
    }
};

// The view is made of widgets, so the tests need a full application object and not the one without
// a user interface.
QTEST_MAIN(TestKidsBookDesignView)
#include "tst_kidsbookdesignview.moc"
