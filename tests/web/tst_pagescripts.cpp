/*
 * Loads the editor's scripts into a real web page and checks them from C++ by evaluating
 * expressions in it. init gives each test a new page with the shared layer, cleanup drops it, and
 * a test that needs other markup or scripts loads its own in between. Values come back as
 * QVariant, mouse moves go in as Qt events, and console output is compared as an exact list, so an
 * unexpected message fails too. Variables a script sets stay in the page, which lets later calls
 * of the same test build on earlier ones.
 */
#include "tests/support/ScriptPage.h"

#include <QFile>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWebElement>
#include <QWebFrame>
#include <QtTest>

#include <memory>

using PxTest::ScriptPage;

// Loads further scripts by itself, so a page is ready some time after this one has been run;
// loadBody waits for that.
static const QString kCommon = QStringLiteral(":/js/js/common.js");

// The numbers are chosen for easy sums: the box starts at 25% of 800 and 10% of 600, which is
// 200,60 in pixels. The body has no margin, so these are also its places in the window.
static const char *const kPage =
    "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"qrc:/css/css/common.css\"/>"
    "<link rel=\"stylesheet\" type=\"text/css\" href=\"qrc:/css/css/lxdraggable.css\"/>"
    "<style>body { margin: 0 }</style></head>"
    "<body><div class=\"fs\" style=\"position: relative; width: 800px; height: 600px\">"
    "<div id=\"box\" style=\"position: absolute; left: 25%; top: 10%; width: 100px; height: 80px\"></div>"
    "</div></body></html>";

// Stands in for the object the editor offers to its pages. A public slot can be called from script
// by its name, and each call is recorded for the test to count.
class PageBridge : public PxTest::RecordingBridge
{
    Q_OBJECT
public slots:
    void emitLoadingDone() { record(QStringLiteral("emitLoadingDone")); }
};

class TestPageScripts : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptPage> page;

    // Works on the current page, so a result has to be taken before loadBody or a reset replaces
    // it.
    QVariant js(const QString &script) { return page->eval(script); }

    // A fresh page with the shared layer and the given body.
    void loadBody(const QString &body, const QString &locale = QString())
    {
        page.reset(new ScriptPage);
        page->setLocale(locale);
        // The dot does not match a line break, which is fine as kPage has none. The new body is
        // used as a replacement text, so a backslash followed by a digit in it would be taken for
        // a captured group.
        const QString html = QString::fromLatin1(kPage).replace(
            QRegularExpression("<body>.*</body>"), "<body>" + body + "</body>");
        QVERIFY(page->load(html, {kCommon}));
        // load() can be back before the scripts that common.js fetches have run. The message
        // tables serve as the sign that they have.
        QVERIFY(page->waitFor("typeof Messages === 'object'"));
    }

    // Presses the left button at a page point, moves in steps and releases.
    void drag(QPoint from, QPoint to)
    {
        QWidget *w = page->view();
        auto send = [w](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
            QApplication::sendEvent(w, &event);
        };
        // A move without a button comes first, so the page knows what lies under the pointer
        // before the press.
        send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // Five equal steps: for a way of 60,40 they are 12,8 apart, and the fifth lands exactly on
        // the target. The button is passed as held and not as changed, which is how Qt describes a
        // move during a drag.
        for (int i = 1; i <= 5; ++i)
            send(QEvent::MouseMove, from + (to - from) * i / 5, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        QTest::qWait(10);
    }

    // Uses the first match, measured against the window: the box at 200,60 with 100 by 80 pixels
    // gives 250,100. The selector is placed between single quotes and so must not contain one.
    QPoint centreOf(const QString &selector)
    {
        const QVariantMap r = js(QString("(function(){var r=$('%1')[0].getBoundingClientRect();"
                                         "return {x: r.left + r.width / 2, y: r.top + r.height / 2};})()")
                                     .arg(selector)).toMap();
        return QPoint(qRound(r.value("x").toDouble()), qRound(r.value("y").toDouble()));
    }

private slots:
    // Cuts the body out of kPage so that the default page is loaded in the same way as a test's
    // own markup.
    void init() { loadBody(QString::fromLatin1(kPage).section("<body>", 1).section("</body>", 0, 0)); }
    void cleanup() { page.reset(); }

    // The editor links only the rules of jQuery UI's sheet that name the classes its pages use
    // of jQuery UI: every element those give a class to is styled as by the whole sheet.
    void keptJQueryUiRulesStyleAsTheWholeSheet()
    {
        // Taken from the installed node modules, so the test needs them in the source folder.
        QFile whole(QStringLiteral(PX_SOURCE_DIR "/node_modules/jquery-ui-dist/jquery-ui.min.css"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        // As a style element of this page its images are named from the editor's resources.
        const QString wholeText = QString::fromUtf8(whole.readAll()).replace("url(\"images/", "url(\"qrc:/css/css/images/");
        // Shows that the replacement above found something. If the sheet wrote its image paths in
        // another way, they would resolve against this page and the computed styles would differ
        // for no good reason.
        QVERIFY(wholeText.contains("qrc:/css/css/images/ui-icons"));

        // The first three boxes get their classes from the widgets. The rest carry by hand the
        // states that exist only while something is being dragged, hidden or disabled.
        loadBody("<div class='fs' style='position: relative; width: 800px; height: 600px'>"
                 "<div id='r' style='position: absolute; left: 10px; top: 10px; width: 100px; height: 80px'></div>"
                 "<div id='k' style='position: absolute; left: 200px; top: 10px; width: 100px; height: 80px'></div>"
                 "<div id='d' style='position: absolute; left: 400px; top: 10px; width: 50px; height: 50px'></div>"
                 "<div id='states'>"
                 "<div class='ui-resizable ui-resizable-resizing'><div class='ui-resizable-handle ui-resizable-e'></div></div>"
                 "<div class='ui-resizable ui-resizable-autohide'><div class='ui-resizable-handle ui-resizable-s'></div></div>"
                 "<div class='ui-resizable ui-resizable-disabled'><div class='ui-resizable-handle ui-resizable-w'></div></div>"
                 "<div class='ui-resizable-helper'></div><div class='ui-resizable-ghost'></div>"
                 "<div class='ui-draggable ui-draggable-dragging ui-draggable-disabled'></div>"
                 "</div></div><p id='control' class='ui-widget'>x</p>");
        // What jQuery UI and the editor's own grips make of panels and boxes.
        js("$('#r').resizable({handles: 'all'}); $('#r').draggable();"
           "$('#k').resizable({handles: 'ne , nw, se, sw'});"
           "$('#d').lxdraggable({});");
        QVERIFY(js("$('#r > .ui-icon-gripsmall-diagonal-se').length").toInt() == 1);
        // Eight handles for "all", four for the corners of the second box and three written by
        // hand make 15. Fewer would mean that a widget did not start.
        QVERIFY(js("$('.ui-resizable-handle').length").toInt() >= 15);

        // Gives two strings for an element, its own style and that of its :after part. The control
        // is left out because the two sheets are meant to differ on it.
        const QString styles = QStringLiteral(
            "(function(){var out=[];var all=document.querySelectorAll('[class*=\"ui-\"]');"
            "for(var i=0;i<all.length;++i){if(all[i].id==='control')continue;"
            "out.push(all[i].className+' '+getComputedStyle(all[i],null).cssText);"
            "out.push(':after '+getComputedStyle(all[i],':after').cssText);}return out;})()");
        js("var l=document.createElement('link');l.id='ui';l.rel='stylesheet';l.type='text/css';"
           "l.href='qrc:/css/css/jquery-ui.css';document.head.appendChild(l);");
        // The sheet loads in the background; styles read before it is there would be those of the
        // bare page.
        QVERIFY(page->waitFor("document.getElementById('ui').sheet !== null"));
        const QString controlFont = js("getComputedStyle(document.getElementById('control'),null).fontFamily").toString();
        // Has to be read while the reduced sheet is linked and the whole one is not yet in the
        // page.
        const QStringList kept = js(styles).toStringList();

        // The reduced sheet goes first. With both in force the second reading would be a mixture
        // and prove nothing about the whole one.
        page->frame()->evaluateJavaScript("document.head.removeChild(document.getElementById('ui'));");
        page->frame()->evaluateJavaScript("var w=document.createElement('style');w.id='whole';document.head.appendChild(w);");
        // Set through the element and not by script, so the text needs no quoting as a string
        // literal.
        page->frame()->findFirstElement("#whole").setPlainText(wholeText);
        // The whole sheet is in force: it styles the control, which the kept rules leave alone.
        QVERIFY(js("getComputedStyle(document.getElementById('control'),null).fontFamily").toString() != controlFont);
        const QStringList byWhole = js(styles).toStringList();
        QCOMPARE(kept.size(), byWhole.size());
        // Two empty lists would be equal as well. With two strings for an element, 40 means that
        // at least twenty elements were compared.
        QVERIFY(kept.size() >= 40);
        for (int i = 0; i < kept.size(); ++i)
            QCOMPARE(kept.at(i), byWhole.at(i));
    }

    // Fixes the library versions and the state just after loading. The order counts: the checks
    // that jQuery UI is absent have to run before lxUI.load() brings it in.
    void librariesLoadWithoutErrors()
    {
        QCOMPARE(js("jQuery.fn.jquery").toString(), QString("1.12.4"));
        // Both are functions already, while jQuery.ui is still undefined a few lines below: the
        // shared layer offers the calls ahead of the library.
        QCOMPARE(js("typeof jQuery.fn.draggable + typeof jQuery.fn.resizable").toString(), QString("functionfunction"));
        QCOMPARE(js("typeof $.fn.lxdraggable + typeof $.fn.lxtoolbar").toString(), QString("functionfunction"));
        QCOMPARE(js("pageLoaded").toBool(), false);
        QCOMPARE(js("$('script.data-app-orvn-lx-injected-script').length").toInt(), 6);
        // The shared layer takes jQuery UI when first asked for it.
        QCOMPARE(js("typeof jQuery.ui").toString(), QString("undefined"));
        // Asking for an instance must answer undefined without loading the library, so a mere
        // question costs the page nothing.
        QCOMPARE(js("$('#box').draggable('instance') === undefined && !lxUI.loaded()").toBool(), true);
        QCOMPARE(js("lxUI.load()").toBool(), true);
        QCOMPARE(js("jQuery.ui.version").toString(), QString("1.12.1"));
        // Read last, so that messages from loading jQuery UI count as well.
        QCOMPARE(page->consoleMessages(), QStringList());
    }

    // Gives the page a file URL, as a book page has, and checks that scripts from the resources
    // still load into it. The page is handed over as text, so no such file is written.
    void scriptsLoadIntoPagesOfLocalFolders()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        page.reset(new ScriptPage);
        QVERIFY(page->load(kPage, {kCommon}, QUrl::fromLocalFile(dir.filePath("page.xhtml"))));
        QVERIFY(page->waitFor("typeof Messages === 'object' && typeof $.fn.lxdraggable === 'function'"));
        QCOMPARE(page->consoleMessages(), QStringList());
    }

    // Loads the comic editor in place of the shared layer from init. It brings 16 injected scripts
    // against 6 there, and tells the bridge once that it is ready.
    void comicEditorScriptsLoadAndReportReady()
    {
        page.reset(new ScriptPage);
        PageBridge bridge;
        // The bridge must be in place before the load, since the scripts call it when they are
        // done.
        page->addBridge("bridge", &bridge);
        QVERIFY(page->load(kPage, {":/js/js/comic-edit.js"}));
        QVERIFY(page->waitFor("typeof $.contextMenu === 'function'"));
        // The call comes from the page in its own time, hence the waiting form. A second call seen
        // here would fail the comparison as well.
        QTRY_COMPARE(bridge.count("emitLoadingDone"), 1);
        QCOMPARE(js("$.toJSON({a: [1, 'x']})").toString(), QString("{\"a\":[1,\"x\"]}"));
        QCOMPARE(js("$('script.data-app-orvn-lx-injected-script').length").toInt(), 16);
        // A context menu opens on a real element.
        QVERIFY(js("$.contextMenu({selector: '#box', items: {one: {name: 'One'}}});"
                   "$('#box').contextMenu(); $('.context-menu-list .context-menu-item:contains(\"One\")').length === 1").toBool());
    }

    // Uses the editor library by itself on a small text. The textarea is reached by its id as a
    // global name, which browsers provide.
    void cssEditorLibraryLoads()
    {
        page.reset(new ScriptPage);
        QVERIFY(page->load("<html><head><link rel=\"stylesheet\" href=\"qrc:/codemirror/codemirror/lib/codemirror.css\"/>"
                           "</head><body><textarea id=\"t\">p { color: red; }</textarea></body></html>",
                           {":/js/js/css-edit.js"}));
        QVERIFY(js("window.cm = CodeMirror.fromTextArea(t, {mode: 'css'}); window.changes = 0;"
                   "cm.on('change', function () { ++changes; }); cm.getMode().name === 'css'").toBool());
        // The text "p { color: red; }" is 17 characters long, so position 17 is the end of the
        // line and the new rule goes behind it. One edit must raise one change event.
        js("cm.replaceRange('\\nh1 { margin: 0 }', {line: 0, ch: 17})");
        QCOMPARE(js("changes").toInt(), 1);
        // Position 5 lies inside "color", which begins at 4, so the answer shows that the CSS mode
        // has really parsed the line.
        QCOMPARE(js("cm.getTokenTypeAt({line: 0, ch: 5})").toString(), QString("property"));
        QCOMPARE(js("jQuery.fn.jquery").toString(), QString("1.12.4"));
    }

    // Pins the names the scripts write into pages. They end up as attributes and classes in
    // documents, so a changed value would no longer match what a page already carries.
    void customValues()
    {
        // Each key is evaluated as an expression, so a dotted path reaches into an object. Both
        // sides are compared as text, which lets numbers such as 300 stand beside strings.
        const QVariantMap expected{
            {"orvnPrefix", "data-app-orvn-lx-"},
            {"orvnIdPrefix", "orvn-lx-id-"},
            {"CustomAttributes.selectorJson", "data-app-orvn-lx-selector-json"},
            {"CustomAttributes.lxTextPopUpIdx", "data-app-orvn-lx-text-idx"},
            {"CustomAttributes.addedAttributesJson", "data-app-orvn-lx-added-attributes-json"},
            {"CustomClasses.positionable", "data-app-orvn-lx-positionable"},
            {"CustomClasses.togglable", "data-app-orvn-lx-togglable"},
            {"CustomClasses.source", "data-app-orvn-lx-source"},
            {"CustomClasses.selectedSource", "data-app-orvn-lx-source-selected"},
            {"CustomClasses.editable", "data-app-orvn-lx-editable"},
            {"CustomClasses.displayBlock", "data-app-orvn-lx-display-block"},
            {"CustomClasses.displayNone", "data-app-orvn-lx-display-none"},
            {"CustomClasses.currentProperty", "data-app-orvn-lx-current-property"},
            {"CustomClasses.currentPanel", "data-app-orvn-lx-current-source"},
            {"CustomTagClasses.ordinalEditable", "data-app-orvn-lx-ordinal-editable"},
            {"CustomTagClasses.injectedStyle", "data-app-orvn-lx-injected-style"},
            {"CustomTagClasses.editingStyle", "data-app-orvn-lx-editing-style"},
            {"CustomTagClasses.dragStyle", "data-app-orvn-lx-drag-style"},
            {"CustomTagClasses.injectedScript", "data-app-orvn-lx-injected-script"},
            {"CustomTagClasses.linkState", "data-app-orvn-lx-links-btn"},
            {"CustomTagClasses.toolBarBar", "data-app-orvn-lx-toolbar-bar"},
            {"CustomTagClasses.toolBarItem", "data-app-orvn-lx-toolbar-item"},
            {"CustomTagClasses.toolBarButton", "data-app-orvn-lx-toolbar-button"},
            {"CustomTagContentAppended", "data-app-orvn-lx-content-appended"},
            {"CustomTagClassFullSpread", "data-app-orvn-lx-fs"},
            {"LXAddedFullSpreadDivClass", "lx-orvn-fs"},
            {"RTBarAttribute", "orvn-lx-id-rtbar"},
            {"RTBarPrefix", "orvn-lx-id-rtbar-"},
            {"RTBarImage", "orvn-lx-id-rtbar-image"},
            {"LX_TIMEOUT", 300},
            {"paneParentElement", ".fs"},
            {"PANEL_BORDER_SIZE", 2},
            {"LxToolBarConstants.toolBarSize", 24},
            {"LxToolBarConstants.activeAreaBorderSize", 2},
        };
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(js(it.key()).toString(), it.value().toString());
        // Nine class names and nine tag class names are listed above. The count makes the test
        // fail when a script gains a name that the table does not have.
        QCOMPARE(js("Object.keys(CustomClasses).length + Object.keys(CustomTagClasses).length").toInt(), 18);
    }

    // Compares English word for word and then measures the other languages against it: the same
    // keys, no empty text, the same placeholders.
    void messageTables()
    {
        const QStringList locales{"en", "de", "es", "fr", "it", "ja", "zh", "ru", "pt", "nl"};
        // Compared as lists, so the order of the languages counts too. The keys inside a table are
        // sorted by QVariantMap and may stand in any order in the script.
        QCOMPARE(js("Object.keys(Messages_L)").toStringList(), locales);
        QCOMPARE(js("Object.keys(MenuLabels_L)").toStringList(), locales);
        const QVariantMap english{
            {"deleteConfirmMessage", "Are you sure you wish to delete the highlighted Pop Up?"},
            {"deletePopupMessage", "Please note that removing a Pop up without removing the base text, will cause the "
                                   "base text to be locked, and cannot be undone.\n Are you sure you want to continue?"},
            {"relinkPopupMessage", "This will undo any changes you made to the Magnification Area.\n Are you sure you "
                                   "want to continue?"},
            {"selectInsideParentMessage", "Please select inside a Source element"},
            {"invalidPopupForMagMessage", "Magnification Level cannot be set to Text Source Element"},
            {"newTargetMessage", "New Source Element with Panel #1# has been created"},
            {"parentDragEnabledMessage", "Source Element Dragging Enabled"},
            {"parentDragDisabledMessage", "Source Element Dragging Disabled"},
            {"targetOverlappingMessage", "Source/Target Elements are overlapping at places"},
            {"targetOverlappingListMessage", "Source/Target Elements are overlapping at places: #1#"},
            {"targetDeletedMessage", "Element #1# has been deleted"},
            {"ordinalMissingMessage", "Missing Panel #1#"},
            {"ordinalChangedMessage", "Panel #1# changed to #2#"},
            {"missingTargetMessage", "Element #1#  has no corresponding Target element"},
            {"invalidOrdinalMessage", "Element #1#  has no valid Ordinal specified"},
            {"overlappingOrdinalMessage", "Overlapping with Panel #1#"},
            {"namingConflictMessage", "#1# already exists. Possible naming conflict"},
            {"completeOperationMessage", "Please finish editing the Panel numbers before going for another operation"},
            {"linkToolTip", "Click here to link active area and magnification area"},
            {"unlinkToolTip", "Click here to unlink active area and magnification area"},
            {"enterTextHere", "ENTER TEXT HERE"},
            {"noFontFamilySpecified", "No font family specified for text: #1#"},
            {"editPopUp", "Edit this Pop Up"},
            {"acceptChanges", "Accept Changes"},
            {"cancelChanges", "Cancel Changes"},
            {"linkedElement", "Linked Element"},
            {"panelsOverlapFinding", "Panel #1# overlaps panel #2#"},
            {"panelOutsidePageFinding", "Panel #1# reaches outside the page"},
            {"panelViewTooLargeFinding", "The view of panel #1# does not fit the screen"},
            {"droppedContentMessage", "Content dropped when the page was saved: #1#"},
        };
        const QVariantMap labels{
            {"newTextPane", "New Text Panel"}, {"newZoomPane", "New Vellor Panel"},
            {"deletePane", "Delete Panel"}, {"setMagnificationLevel", "Set Zoom Level"},
            {"addPopup", "Add Default Popup"}, {"addPopupFromSelected", "Add Popup With Selected Text"},
            {"removePopup", "Remove Popup"}, {"removePopupText", "Remove Popup and Text"},
            {"editPanelView", "Edit Panel"}, {"showPanelView", "Show Panel"}, {"hidePanelView", "Hide Panel"},
            {"detectPanes", "Detect Panels"}, {"detectThisPage", "In This Page"},
            {"detectAllPages", "In All Pages"}, {"warning", "Warning"},
        };
        QCOMPARE(js("Messages_L.en").toMap(), english);
        QCOMPARE(js("MenuLabels_L.en").toMap(), labels);
        for (const QString &locale : locales) {
            const QVariantMap messages = js("Messages_L." + locale).toMap();
            const QVariantMap menu = js("MenuLabels_L." + locale).toMap();
            // Equal key lists catch both a text that was not translated and one left over after
            // its English original was taken out.
            QCOMPARE(messages.keys(), english.keys());
            QCOMPARE(menu.keys(), labels.keys());
            const QRegularExpression placeholder("#\\d#");
            // Collects the marks of one text, sorted. "Panel #1# changed to #2#" gives #1# and
            // #2#, and a translation may swap the two but not drop, repeat or invent one.
            auto placeholders = [&placeholder](const QString &text) {
                QStringList found;
                for (auto it = placeholder.globalMatch(text); it.hasNext();)
                    found << it.next().captured();
                found.sort();
                return found;
            };
            for (const QString &key : english.keys()) {
                QVERIFY2(!messages[key].toString().isEmpty(), qPrintable(locale + "." + key));
                QCOMPARE(placeholders(messages[key].toString()), placeholders(english[key].toString()));
            }
            for (const QString &key : labels.keys())
                QVERIFY2(!menu[key].toString().isEmpty(), qPrintable(locale + "." + key));
            QVERIFY(menu["newZoomPane"].toString().contains("Vellor"));
        }
        QCOMPARE(js("sprintf(Messages.ordinalChangedMessage, 3, 5)").toString(), QString("Panel 3 changed to 5"));
        // French sets a space before the two-part marks, also where a panel list follows.
        const QRegularExpression unspaced(QStringLiteral("[^\\s][:;?!]"));
        const QVariantMap french = js("Messages_L.fr").toMap();
        for (auto it = french.begin(); it != french.end(); ++it)
            QVERIFY2(!unspaced.match(it.value().toString()).hasMatch(), qPrintable(it.key() + ": " + it.value().toString()));
    }

    // The first column is what the page is told, the second what it keeps as its locale, the third
    // whose tables it uses. With nothing set, the locale itself becomes "en".
    void localeChoice_data()
    {
        QTest::addColumn<QString>("defined");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("tables");
        QTest::newRow("none") << QString() << "en" << "en";
        QTest::newRow("German") << "de" << "de" << "de";
        QTest::newRow("Japanese") << "ja" << "ja" << "ja";
        // The unknown name is kept in the locale variable while both tables fall back, so the two
        // must not be taken as equal.
        QTest::newRow("unknown falls back to English") << "xx" << "xx" << "en";
    }
    void localeChoice()
    {
        QFETCH(QString, defined);
        QFETCH(QString, locale);
        QFETCH(QString, tables);
        loadBody("<p>x</p>", defined);
        QCOMPARE(js("locale").toString(), locale);
        // Compares identity and not content: the chosen table is the very object in Messages_L,
        // not a copy of it.
        QVERIFY(js(QString("Messages === Messages_L['%1'] && MenuLabels === MenuLabels_L['%1']").arg(tables)).toBool());
        if (tables == "de")
            QCOMPARE(js("MenuLabels.warning").toString(), QString("Warnung"));
    }

    // Each row is an expression that yields text. Where a helper returns a number or undefined,
    // the row wraps it in String() or join(), so that the comparison does not depend on how such
    // values convert.
    void textHelpers_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sprintf one") << "sprintf('Missing Panel #1#', 7)" << "Missing Panel 7";
        QTest::newRow("sprintf two") << "sprintf('#2# after #1#', 'a', 'b')" << "b after a";
        // A placeholder is replaced at its first place only; the second #1# stays in the text.
        QTest::newRow("sprintf first only") << "sprintf('#1# #1#', 'x')" << "x #1#";
        // 91, 187 and 255 are 5B, BB and FF. The result is in capitals, while a value that is
        // already hexadecimal comes back in the case it had.
        QTest::newRow("rgb to hex") << "convertRgbToHex('rgb(91, 187, 255)')" << "#5BBBFF";
        // Small parts keep two digits: 0 becomes 00 and 10 becomes 0A. Without the padding the
        // colour would be too short to be valid.
        QTest::newRow("rgb small values") << "convertRgbToHex('rgb(0, 10, 255)')" << "#000AFF";
        QTest::newRow("hex unchanged") << "convertRgbToHex('#5bbbff')" << "#5bbbff";
        QTest::newRow("rgba unchanged") << "convertRgbToHex('rgba(1, 2, 3, 0.5)')" << "rgba(1, 2, 3, 0.5)";
        QTest::newRow("rgb undefined") << "String(convertRgbToHex(undefined))" << "undefined";
        QTest::newRow("em") << "String(convertToEm('24px', '12px'))" << "2";
        // The fractions are cut off before dividing: 18 by 12 is 1.5, where 18.9 by 12.5 would be
        // about 1.51.
        QTest::newRow("em integer parts") << "String(convertToEm('18.9px', '12.5px'))" << "1.5";
        QTest::newRow("em undefined") << "String(convertToEm(undefined, '12px'))" << "0";
        // Null counts as undefined but zero does not, so a zero measure is not mistaken for a
        // missing one.
        QTest::newRow("isUndefined") << "[isUndefined(undefined), isUndefined(null), isUndefined(0)].join()"
                                     << "true,true,false";
        QTest::newRow("isEmpty") << "[isEmpty(''), isEmpty(null), isEmpty(undefined), isEmpty('a')].join()"
                                 << "true,true,true,false";
        QTest::newRow("restoreMenuZoom") << "String(restoreMenuZoom(2))" << "undefined";
    }
    void textHelpers()
    {
        QFETCH(QString, expression);
        QFETCH(QString, expected);
        QCOMPARE(js(expression).toString(), expected);
    }

    // The three calls share one script, so an exception in the first would keep the others from
    // logging. The list shows that each one reported and carried on, one message apiece and in
    // order.
    void nullArgumentsAreLogged()
    {
        js("convertToEm(undefined, undefined); convertRgbToHex(null); getValuesInPixels(null, 'left', true);");
        QCOMPARE(page->consoleMessages(), (QStringList{"richtext: convertToEm is taking null arguments",
                                                       "convertrgbtohex is taking null argument",
                                                       "getValuesInPixels: invalid arguments"}));
    }

    // An id not in use comes back as it is, and an empty one stays empty. One that is taken, like
    // that of the box, gets a hyphen and thirteen digits, the length of a time in milliseconds.
    void idsAreUnique()
    {
        QCOMPARE(js("getNonExistingId('free-id')").toString(), QString("free-id"));
        QCOMPARE(js("getNonExistingId('')").toString(), QString());
        const QString timed = js("getNonExistingId('box')").toString();
        QVERIFY2(QRegularExpression("^box-\\d{13}$").match(timed).hasMatch(), qPrintable(timed));
        // The number given is the last part of the id as long as that id is free.
        QCOMPARE(js("getNewAnchorId(3)").toString(), QString("orvn-lx-id-anchor-3"));
        // Many calls within the same millisecond, none of them put into the page yet.
        QVERIFY(js("var seen = {}, ok = true; for (var i = 0; i < 200; ++i) {"
                   " var id = getNonExistingId('box'); if (seen[id] || document.getElementById(id)) ok = false;"
                   " seen[id] = true; } ok && Object.keys(seen).length === 200").toBool());
        // Neither id is put into the page, so looking at the document alone would give the same
        // answer twice.
        QVERIFY(js("var a = getNewAnchorId(9), b = getNewAnchorId(9); a !== b").toBool());
    }

    // Attributes the editor adds are listed in one more attribute on the same element, so it can
    // be told later which were not the author's. An element that was not touched answers with an
    // empty object.
    void injectedAttributesAreRecorded()
    {
        QCOMPARE(page->json("getInjectedAttributesList(box)"), QString("{}"));
        js("injectAttribute(box, 'title', 't'); injectAttributes($('#box'), {'data-x': '1', 'lang': 'en'});");
        QCOMPARE(js("box.getAttribute('title') + box.getAttribute('data-x') + box.getAttribute('lang')").toString(),
                 QString("t1en"));
        const QVariantMap record = js("getInjectedAttributesList(box)").toMap();
        // The record names itself as well, since the attribute that holds it was also added by the
        // editor. The keys appear sorted because QVariantMap sorts them.
        QCOMPARE(record.keys(), (QStringList{"data-app-orvn-lx-added-attributes-json", "data-x", "lang", "title"}));
        QCOMPARE(js("JSON.parse(box.getAttribute(CustomAttributes.addedAttributesJson)).title").toBool(), true);
    }

    // Target and ordinal are both required, the source is optional. Text that is not JSON counts
    // as no data.
    void magnifyMarkup_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("valid");
        QTest::newRow("complete") << R"({"targetId":"t1","ordinal":1,"sourceId":"s1"})" << true;
        QTest::newRow("no source") << R"({"targetId":"t1","ordinal":2})" << true;
        QTest::newRow("no ordinal") << R"({"targetId":"t1"})" << false;
        QTest::newRow("no target") << R"({"ordinal":1})" << false;
        QTest::newRow("not JSON") << "{targetId: t1" << false;
        QTest::newRow("empty") << "" << false;
    }
    // Puts the row's text on a new link and asks whether it parses. Null and an element without
    // the attribute must give undefined too, so callers can test the result alone.
    void magnifyMarkup()
    {
        QFETCH(QString, json);
        QFETCH(bool, valid);
        js("window.a = document.createElement('a'); a.className = 'app-orvn-magnify';");
        // The JSON goes between single quotes, since it is full of double ones. A row with a
        // single quote would break the script.
        page->frame()->evaluateJavaScript("a.setAttribute('data-app-orvn-magnify', " +
                                          QString("'%1')").arg(json));
        QCOMPARE(js("getParsedMagnificationJson(a) !== undefined").toBool(), valid);
        QCOMPARE(js("getParsedMagnificationJson(null) === undefined").toBool(), true);
        QCOMPARE(js("getParsedMagnificationJson(document.body) === undefined").toBool(), true);
    }

    // Follows two links through their whole life: handlers put on, region shown, refreshed and
    // hidden. The first target holds nothing but blanks and is filled from its source; the second
    // has content of its own, which must survive.
    void magnifyAndShrinkRegions()
    {
        loadBody("<div class=\"fs\" style=\"position: relative\">"
                 "<div id=\"s1\"><p>panel text</p></div>"
                 "<a class=\"app-orvn-magnify\" data-app-orvn-magnify='{\"targetId\":\"t1\",\"ordinal\":1,"
                 "\"sourceId\":\"s1\"}'><span id=\"inner\">x</span></a>"
                 "<div id=\"t1\" class=\"target-mag\" style=\"position: absolute\">  </div>"
                 "<a id=\"own\" class=\"app-orvn-magnify\" data-app-orvn-magnify='{\"targetId\":\"t2\","
                 "\"ordinal\":2,\"sourceId\":\"s1\"}'></a><div id=\"t2\">own content</div></div>");
        // The handlers are given by name and written into attributes as text, so the functions
        // have to be global. These two only note their calls.
        js("window.calls = []; window.zoom = function (a, t) { calls.push('zoom ' + a + ' ' + t); };"
           "window.unzoom = function (a, t) { calls.push('unzoom ' + a + ' ' + t); };"
           "injectRegionMagnifier($('a.app-orvn-magnify')[0], 'zoom', 'unzoom');"
           "injectRegionMagnifier(own, 'zoom', 'unzoom');");
        // This link had no id and is given one from its ordinal; the second keeps "own". The
        // handler refers to the link by id and so cannot do without one.
        QCOMPARE(js("$('a.app-orvn-magnify')[0].id").toString(), QString("orvn-lx-id-anchor-1"));
        QCOMPARE(js("$('a.app-orvn-magnify')[0].getAttribute('ondblclick')").toString(),
                 QString("zoom('orvn-lx-id-anchor-1','t1');"));
        QCOMPARE(js("t1.getAttribute('ondblclick')").toString(), QString("unzoom('orvn-lx-id-anchor-1','t1');"));
        QCOMPARE(js("own.getAttribute('ondblclick')").toString(), QString("zoom('own','t2');"));
        // The handler is entered in the element's record of added attributes, like anything else
        // the editor puts there.
        QVERIFY(js("getInjectedAttributesList(t1).ondblclick === true").toBool());
        // A real event is sent, which proves that the text in the attribute runs. It notes a
        // single call, since the target with the opposite handler is not around the link.
        js("var e = document.createEvent('MouseEvents'); e.initEvent('dblclick', true, true);"
           "$('a.app-orvn-magnify')[0].dispatchEvent(e);");
        QCOMPARE(js("calls").toStringList(), QStringList{"zoom orvn-lx-id-anchor-1 t1"});

        QCOMPARE(js("getSourceElementfromAnchor($('a.app-orvn-magnify')[0]) === s1").toBool(), true);
        QCOMPARE(js("isChildOfAnchorNode(inner) && geParentAnchorNode(inner) === $('a.app-orvn-magnify')[0]").toBool(),
                 true);
        QCOMPARE(js("isChildOfAnchorNode(s1) || geParentAnchorNode(s1) !== null").toBool(), false);

        js("magnifyRegion('orvn-lx-id-anchor-1', 't1')");
        QCOMPARE(js("$('#orvn-lx-id-anchor-1').hasClass(CustomClasses.displayNone)").toBool(), true);
        QCOMPARE(js("$(t1).hasClass(CustomClasses.displayBlock) && $(t1).hasClass(CustomTagContentAppended)").toBool(),
                 true);
        QCOMPARE(js("t1.innerHTML").toString(), QString("<p>panel text</p>"));
        // The classes alone would not show that a style sheet acts on them, so the computed values
        // are read too.
        QCOMPARE(js("getComputedStyle(t1).display + ' ' + getComputedStyle(t1).zIndex").toString(),
                 QString("block 10000"));
        // Content appended before follows the source again.
        js("s1.innerHTML = '<p>changed</p>'; magnifyRegion('orvn-lx-id-anchor-1', 't1', true)");
        QCOMPARE(js("t1.innerHTML").toString(), QString("<p>changed</p>"));
        // The third argument leaves the link's display as it is. This link was hidden by the call
        // before and stays so, while "own" below is opened with the argument set and does not get
        // the hiding class.
        QCOMPARE(js("$('#orvn-lx-id-anchor-1').hasClass(CustomClasses.displayNone)").toBool(), true);

        // Takes back what magnifyRegion did. The old class has to go as the new one comes, or the
        // link would carry both.
        js("shrinkRegion('orvn-lx-id-anchor-1', 't1')");
        QCOMPARE(js("$('#orvn-lx-id-anchor-1').hasClass(CustomClasses.displayBlock) && "
                    "!$('#orvn-lx-id-anchor-1').hasClass(CustomClasses.displayNone)").toBool(), true);
        QCOMPARE(js("$(t1).hasClass(CustomClasses.displayNone) && getComputedStyle(t1).display").toString(),
                 QString("none"));

        js("magnifyRegion('own', 't2', true)");
        QCOMPARE(js("t2.innerHTML").toString(), QString("own content"));
        QCOMPARE(js("$(own).hasClass(CustomClasses.displayNone)").toBool(), false);
        js("setDisplayBlock(null); setDisplayNone(document.getElementById('nothing'));");
    }

    // The rows stand in order of preference: a positioned .fs, then the added div, then a relative
    // div in the body. From the second row on, .fs has no position of its own and is passed over.
    void fullSpreadDiv_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("log");
        QTest::newRow(".fs positioned") << "<div id='a' class='fs' style='position: absolute'></div>" << "a"
                                        << "getFullSpreadDiv: Found non statically positioned .fs div";
        QTest::newRow("added div") << "<div class='fs'></div><div id='b' class='lx-orvn-fs' style='position: relative'></div>"
                                   << "b" << "getFullSpreadDiv: Found a .lx-orvn-fs div";
        QTest::newRow("relative div") << "<div class='fs'></div><p><div id='c' style='position: relative'></div></p>"
                                      << "c" << "getFullSpreadDiv: Found a relatively positioned div in body";
        // Having the class is not enough: an added div without a position is passed over too, and
        // the answer is null.
        QTest::newRow("none") << "<div class='fs'></div><div class='lx-orvn-fs'></div>" << "null"
                              << "getFullSpreadDiv: Couldn't find any .fs or .lx-orvn-fs div";
    }
    // The log is compared as well because it names the branch that was taken; the id alone would
    // not tell a div found by its class from one found by its position.
    void fullSpreadDiv()
    {
        QFETCH(QString, body);
        QFETCH(QString, found);
        QFETCH(QString, log);
        loadBody(body);
        QCOMPARE(js("var d = getFullSpreadDiv(); d ? d.id : 'null'").toString(), found);
        QCOMPARE(page->consoleMessages(), QStringList{log});
    }

    // Percentages refer to the surrounding 800 by 600 div: 25% across is 200, 10% down is 60. 130%
    // would be 1040 but is held at the full 800.
    void valuesInPixels_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("property");
        QTest::addColumn<bool>("xAxis");
        QTest::addColumn<double>("pixels");
        QTest::newRow("left 25%") << "left: 25%" << "left" << true << 200.0;
        QTest::newRow("left 130% capped") << "left: 130%" << "left" << true << 800.0;
        QTest::newRow("top 10% of height") << "top: 10%" << "top" << false << 60.0;
        QTest::newRow("pixels") << "left: 37px" << "left" << true << 37.0;
        QTest::newRow("width in pixels") << "width: 120px" << "width" << true << 120.0;
    }
    void valuesInPixels()
    {
        QFETCH(QString, style);
        QFETCH(QString, property);
        QFETCH(bool, xAxis);
        QFETCH(double, pixels);
        // Replaces the whole style attribute, so the box loses its first left and top and has no
        // more than the row gives it.
        js(QString("box.setAttribute('style', 'position: absolute; %1')").arg(style));
        QCOMPARE(js(QString("getValuesInPixels(box, '%1', %2)").arg(property).arg(xAxis ? "true" : "false")).toDouble(),
                 pixels);
        // Without a property name the answer is zero.
        QCOMPARE(js("getValuesInPixels(box)").toInt(), 0);
    }

    // Three sheets are linked and one is marked as the editor's own. The list of paths leaves that
    // one out, and also the page's style element, which has no address.
    void styleHelpers()
    {
        js("var l = injectCSS('one.css'); var m = createLinkTag('two.css'); $(m).addClass(CustomTagClasses.injectedStyle);"
           "createLinkTag('three.css');");
        // The variable l is still there from the script before, as var at the top level makes it
        // global.
        QCOMPARE(js("l.parentNode === document.head && l.rel + ' ' + l.type + ' ' + l.getAttribute('href')").toString(),
                 QString("stylesheet text/css one.css"));
        QCOMPARE(js("getStyleSheetPaths()").toStringList(),
                 (QStringList{"qrc:/css/css/common.css", "qrc:/css/css/lxdraggable.css", "one.css", "three.css"}));
        QCOMPARE(js("getCSSPath(document.styleSheets[0])").toString(), QString("qrc:/css/css/common.css"));
        QCOMPARE(js("getCSSPath(null)").toString(), QString());
        QCOMPARE(js("getPropertyStyle(box, 'width')").toString(), QString("100px"));
        QCOMPARE(js("getStyleValue(box, 'height')").toString(), QString("80px"));
        // A missing element gives the word "unknown" here but an empty text from getCSSPath, so
        // callers have to test for different things.
        QCOMPARE(js("getStyleValue(null, 'height')").toString(), QString("unknown"));
    }

    // Covers the Return key, the selection and image dragging. The steps build on one another: s,
    // set up with the caret, is used again for the selection in the paragraph.
    void editingHelpers()
    {
        loadBody("<div id='ed' contenteditable='true'>ab</div><p id='para'>hello world</p>"
                 "<img id='i1' src='qrc:/css/css/images/ui-icons_444444_256x240.png'/><img id='i2'/>");
        QCOMPARE(js("keypressEditHelper({keyCode: 65})").toBool(), true);
        // Puts a bare caret between "a" and "b". Nothing is selected by it, which getSelected
        // reports as undefined.
        js("ed.focus(); var r = document.createRange(); r.setStart(ed.firstChild, 1); r.collapse(true);"
           "var s = window.getSelection(); s.removeAllRanges(); s.addRange(r);");
        QCOMPARE(js("getSelected() === undefined").toBool(), true);
        // False tells the browser not to act on the key itself. The helper has put in a line
        // break, where the browser would have split the text into div elements.
        QCOMPARE(js("keypressEditHelper({keyCode: 13})").toBool(), false);
        QVERIFY(js("ed.innerHTML").toString().contains("<br>"));
        QCOMPARE(js("ed.getElementsByTagName('div').length").toInt(), 0);

        js("var r2 = document.createRange(); r2.setStart(para.firstChild, 0); r2.setEnd(para.firstChild, 5);"
           "s.removeAllRanges(); s.addRange(r2);");
        QCOMPARE(js("getSelected() === window.getSelection()").toBool(), true);
        // The selection is cut and not copied: "hello" moves into the fragment and the paragraph
        // keeps the blank and "world".
        QCOMPARE(js("extractSelectedDocumentFragment().textContent").toString(), QString("hello"));
        QCOMPARE(js("para.textContent").toString(), QString(" world"));

        // Images are not dragged out of the page, and the page gets no attribute for it.
        const QString dragStart = QStringLiteral(
            "(function(){var e=document.createEvent('Event'); e.initEvent('dragstart',true,true);"
            "return i1.dispatchEvent(e);})()");
        // dispatchEvent returns false once a handler has prevented the default, so true here shows
        // that dragging was possible before.
        QCOMPARE(js(dragStart).toBool(), true);
        // Called twice on purpose: a second call must do no harm.
        js("disableImageDragging(); disableImageDragging();");
        QCOMPARE(js(dragStart).toBool(), false);
        QCOMPARE(js("i1.hasAttribute('draggable') || i2.hasAttribute('draggable')").toBool(), false);
    }

    // Drags the box about with mouse events and reads its place after each step. The positions add
    // up, each drag starting where the last one ended: 200,60, then 260,100, then 250,80.
    void draggableBoxes()
    {
        js("$('#box').lxdraggable()");
        QCOMPARE(js("$('#box').children().map(function () { return this.className; }).get()").toStringList(),
                 (QStringList{"data-app-orvn-lx-drag-style data-app-orvn-lx-drag-n",
                              "data-app-orvn-lx-drag-style data-app-orvn-lx-drag-s",
                              "data-app-orvn-lx-drag-style data-app-orvn-lx-drag-e",
                              "data-app-orvn-lx-drag-style data-app-orvn-lx-drag-w"}));
        QCOMPARE(js("$('#box').draggable('option', 'cursor') + ' ' + $('#box').draggable('option', 'handle')").toString(),
                 QString("crosshair div.data-app-orvn-lx-drag-style"));
        // The strip is 7 pixels high and starts 4 above the box, so it covers 4 pixels outside the
        // edge and 3 inside. The high z-index keeps the box's content from covering it.
        QCOMPARE(js("var n = $('.data-app-orvn-lx-drag-n').css(['position', 'top', 'height', 'z-index']);"
                    "[n.position, n.top, n.height, n['z-index']].join()").toString(),
                 QString("absolute,-4px,7px,999"));

        // The inside of the box does not drag; its edge strips do.
        const QPoint inside = centreOf("#box");
        drag(inside, inside + QPoint(60, 40));
        QCOMPARE(js("box.offsetLeft + ',' + box.offsetTop").toString(), QString("200,60"));
        const QPoint edge = centreOf(".data-app-orvn-lx-drag-w");
        drag(edge, edge + QPoint(60, 40));
        QCOMPARE(js("box.offsetLeft + ',' + box.offsetTop").toString(), QString("260,100"));

        // The strips stay in place while disabled, so they can still be found and pulled; the box
        // just does not follow.
        js("$('#box').lxdraggable('disable')");
        drag(centreOf(".data-app-orvn-lx-drag-n"), centreOf(".data-app-orvn-lx-drag-n") + QPoint(30, 30));
        QCOMPARE(js("box.offsetLeft + ',' + box.offsetTop").toString(), QString("260,100"));
        js("$('#box').lxdraggable('enable')");
        drag(centreOf(".data-app-orvn-lx-drag-s"), centreOf(".data-app-orvn-lx-drag-s") + QPoint(-10, -20));
        QCOMPARE(js("box.offsetLeft + ',' + box.offsetTop").toString(), QString("250,80"));

        // Takes away the four strips and the jQuery UI instance, which leaves the box without
        // children as it was at the start.
        js("$('#box').lxdraggable('destroy')");
        QCOMPARE(js("$('#box').children().length").toInt(), 0);
        QCOMPARE(js("$('#box').draggable('instance') === undefined").toBool(), true);
        QCOMPARE(js("try { $('#box').lxdraggable('spin'); 'none' } catch (e) { e.message }").toString(),
                 QString("Method spin does not exist on jQuery.lxdraggable"));
    }

    // Checks bars that show on hover, one that is always shown, and one tied to another element.
    // The time-out is set to 50 ms to keep the waits short.
    void hoverToolBars()
    {
        loadBody("<div id='host' style='position: absolute; left: 10px; top: 10px; width: 200px; height: 100px'></div>"
                 "<div id='fixed' style='position: absolute; left: 300px; width: 50px; height: 50px'></div>"
                 "<div id='hover' style='position: absolute; left: 400px; width: 50px; height: 50px'></div>"
                 "<div id='other' style='position: absolute; left: 500px; width: 50px; height: 50px'></div>");
        // The first bar is kept in a global variable, because later steps need it after it has
        // been hidden.
        js("$('#host').lxtoolbar({mouseTimeout: 50, topPosition: '5px', rightPosition: '7px'});"
           "$('#fixed').lxtoolbar({type: 'always'});"
           "$('#other').lxtoolbar({hoverElement: '#hover', mouseTimeout: 50});"
           "window.bar = $('#host').children('div.' + CustomTagClasses.toolBarBar);");
        QCOMPARE(js("bar.length").toInt(), 1);
        QCOMPARE(js("[bar.css('display'), bar[0].style.fontSize, bar.css('top'), bar.css('right'), bar.css('position')].join()")
                     .toString(),
                 QString("none,0%,5px,7px,absolute"));
        QCOMPARE(js("$('#fixed').children()[0].style.display").toString(), QString("inline-block"));

        // Real mouse moves over the host show the bar, leaving hides it after the time-out.
        QWidget *w = page->view();
        // Unlike a triggered event, this takes the page's own way from the pointer to the element,
        // including the leave of the one before.
        auto moveTo = [w](QPoint at) {
            QMouseEvent event(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &event);
        };
        // A start outside all boxes makes the next move a real entry into the host.
        moveTo(QPoint(700, 500));
        moveTo(centreOf("#host"));
        QCOMPARE(js("bar.css('display')").toString(), QString("block"));
        moveTo(QPoint(700, 500));
        // Still shown at once after leaving: hiding is delayed, so a short slip of the pointer
        // does not close the bar.
        QCOMPARE(js("bar.css('display')").toString(), QString("block"));
        QVERIFY(page->waitFor("bar.css('display') === 'none'", 2000));
        // Coming back before the time-out keeps it.
        moveTo(centreOf("#host"));
        moveTo(QPoint(700, 500));
        moveTo(centreOf("#host"));
        // More than twice the time-out. Had the return not stopped the pending hide, the bar would
        // be gone by now.
        QTest::qWait(120);
        QCOMPARE(js("bar.css('display')").toString(), QString("block"));

        // A separate hover element: the bar itself keeps itself open too.
        js("window.otherBar = $('#other').children(); $('#hover').trigger('mouseenter');");
        QCOMPARE(js("otherBar.css('display')").toString(), QString("block"));
        // Leaving the hover element starts the delay and entering the bar has to stop it, or the
        // bar would vanish on the way to its buttons.
        js("$('#hover').trigger('mouseleave'); otherBar.trigger('mouseenter');");
        QTest::qWait(120);
        QCOMPARE(js("otherBar.css('display')").toString(), QString("block"));
        js("otherBar.trigger('mouseleave')");
        QVERIFY(page->waitFor("otherBar.css('display') === 'none'", 2000));

        // Null items are logged and skipped. The setters can be chained, and one called without a
        // value leaves the position alone, so the top is still 11px below.
        js("window.item = $('<span id=\"it\"></span>'); $('#host').lxtoolbar('addItem', item);"
           "$('#host').lxtoolbar('addItem', null); $('#host').lxtoolbar('removeItem', undefined);"
           "$('#host').lxtoolbar('setTopPosition', '11px').lxtoolbar('setRightPosition', '12px');"
           "$('#host').lxtoolbar('setTopPosition');");
        QCOMPARE(js("item.parent()[0] === bar[0] && item.hasClass(CustomTagClasses.toolBarItem)").toBool(), true);
        QCOMPARE(js("bar.css('top') + bar.css('right')").toString(), QString("11px12px"));
        QCOMPARE(page->consoleMessages(),
                 (QStringList{"lxtoolbar-additem: Null element!", "lxtoolbar-removeitem: Null element!"}));
        QCOMPARE(js("$('#host').lxtoolbar('removeItem', item); $('#it').length").toInt(), 0);
        QCOMPARE(js("try { $('#host').lxtoolbar('fly'); 'none' } catch (e) { e.message }").toString(),
                 QString("Method fly does not exist on jQuery.toolbar"));
        js("$('#host').lxtoolbar('destroy')");
        QCOMPARE(js("$('#host').children().length").toInt(), 0);
        // After destroy the host must no longer react: the count stays at the two messages logged
        // for the null items.
        moveTo(centreOf("#host"));
        QCOMPARE(page->consoleMessages().size(), 2);
    }
};

QTEST_MAIN(TestPageScripts)
#include "tst_pagescripts.moc"
