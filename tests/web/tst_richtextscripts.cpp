// The rich-text and properties page scripts in a real offscreen page, bound to the real
// bridges, the real rich-text tool bar and the real properties dock: the tests act with the
// native controls and real WebKit selections, and read the page and its editing style sheet.

#include "tests/support/ScriptPage.h"

#include "web/bridges/PropertiesBridge.h"
#include "web/bridges/RichtextBridge.h"
#include "web/docks/PropertiesDock.h"
#include "web/docks/PropertiesTree.h"
#include "web/toolbars/FontSizeController.h"
#include "web/toolbars/RichTextToolbar.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QUrl>
#include <QSignalSpy>
#include <QTreeWidgetItem>
#include <QWebElement>
#include <QWebFrame>
#include <QtTest>

#include <memory>

using PxTest::ScriptPage;

namespace {

const QString kRichText = QStringLiteral(":/js/js/richtext.js");
const QString kProperties = QStringLiteral(":/js/js/properties.js");
// Used as a class name, although it is spelled like an attribute. The properties script adds it to
// the element at the caret, so it turns up in class lists read from the page.
const QString kMark = QStringLiteral("data-app-orvn-lx-current-property");

// The tests rely on this exact layout. The first style block is styleSheets[0] and the empty one
// is styleSheets[1], which open() hands to the script as the editing sheet. Elements are reached
// through firstChild and childNodes indexes, so white space added inside them would shift those
// indexes. The body size of 16px is the base of the em values expected below, and the two Arial
// faces differ only in case.
const char *const kPage =
    "<!DOCTYPE html><html><head>"
    "<style>@font-face { font-family: ARIAL; src: url(a.ttf); }"
    " @font-face { font-family: arial; src: url(b.ttf); }"
    " @font-face { font-family: 'Comic Sans'; src: url(c.ttf); }"
    " body { font-size: 16px; margin: 0 }"
    " #heavy { font-weight: bold; line-height: 24px }</style>"
    "<style class=\"data-app-orvn-lx-editing-style\"></style>"
    "</head><body>"
    "<div id=\"box\" class=\"txt\" contenteditable=\"true\">Hello world</div>"
    "<div id=\"heavy\"><div id=\"inner\" class=\"txt\" contenteditable=\"true\">Heavy</div></div>"
    "<p id=\"para\" class=\"a b\" contenteditable=\"true\">Some <b>bold</b> text</p>"
    "</body></html>";

} // namespace

// Each test calls open(), or builds its own page, and then works in one of two directions. A
// native control sends its change through a bridge to the page script, and the test reads the
// markup or the editing sheet; or the test moves the selection or the current element, and reads
// what the bridge brought to the tool bar or dock.
class TestRichTextScripts : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptPage> page;
    std::unique_ptr<RichTextToolbar> toolBar;
    std::unique_ptr<PropertiesDock> dock;
    // Plain pointers to bridges created with the page as their argument. They are set again
    // whenever a test builds a page, and must not be used once that page is gone.
    RichtextBridge *richBridge = nullptr;
    PropertiesBridge *propertyBridge = nullptr;

    QVariant js(const QString &script) { return page->eval(script); }

    // The text of the editing sheet's rule for a selector, empty without one.
    QString rule(const QString &selector)
    {
        // Searches from the end, so the last rule with this selector is the one returned. The text
        // is WebKit's own serialisation, which is why expected values have normalised colours and
        // a closing semicolon. A rule with no declarations left also gives an empty string.
        return js(QStringLiteral("(function(){var r=rtbar.getStylesheet().cssRules;"
                                 "for(var i=r.length-1;i>=0;--i) if(r[i].selectorText==='%1') return r[i].style.cssText;"
                                 "return '';})()").arg(selector)).toString();
    }

    // Selects within one child node of the element. The index counts text nodes as well as
    // elements: in "para", 0 is "Some ", 1 is the b element and 2 is " text". Both offsets are in
    // that one node.
    void selectText(const QString &elementId, int childIndex, int from, int to)
    {
        js(QStringLiteral("(function(){var t=document.getElementById('%1').childNodes[%2];"
                          "var r=document.createRange(); r.setStart(t,%3); r.setEnd(t,%4);"
                          "var s=window.getSelection(); s.removeAllRanges(); s.addRange(r);})()")
               .arg(elementId).arg(childIndex).arg(from).arg(to));
    }

    // One selection change, as a click would make it.
    void placeCaret(const QString &elementId, int childIndex, int offset)
    {
        // A single collapse() call replaces the selection in one step, whereas removing and adding
        // a range takes two. Tests that count reports depend on this.
        js(QStringLiteral("window.getSelection().collapse(document.getElementById('%1').childNodes[%2], %3)")
               .arg(elementId).arg(childIndex).arg(offset));
    }

    // The page with both scripts, initialised the way the comic editor does it.
    void open(const QString &className = QString())
    {
        // Everything is built anew, and the order matters: the bridges are connected to the native
        // widgets and registered with the page before the scripts are initialised, so that what
        // the scripts report during initialisation, such as the font list, already has a receiver.
        page.reset(new ScriptPage);
        toolBar.reset(new RichTextToolbar);
        dock.reset(new PropertiesDock);
        richBridge = new RichtextBridge(page.get());
        propertyBridge = new PropertiesBridge(page.get());
        toolBar->setBridge(richBridge);
        // Starts disabled, so that a test can tell when the page script enables it.
        toolBar->setEnabled(false);
        dock->setBridge(propertyBridge);
        page->addBridge("richtextBridge", richBridge);
        page->addBridge("propertyBridge", propertyBridge);
        QVERIFY(page->load(kPage, {kRichText, kProperties}));
        // Both script objects must exist before the initialising call below can use them.
        QVERIFY(page->waitFor("typeof rtbar === 'object' && typeof properties === 'object'"));
        // The second style sheet of the page is the one that receives the rules. The class name
        // chooses which elements get handlers, and most tests leave it empty and set the current
        // element themselves.
        js(QStringLiteral("rtbar.initialize('%1', richtextBridge, document.styleSheets[1]);"
                          " properties.init(propertyBridge);").arg(className));
    }

private slots:
    void cleanup()
    {
        // The tool bar and dock refer to bridges that were made for the page, so they go before
        // it. Resetting an empty pointer does nothing, which matters for the test that creates
        // neither widget.
        toolBar.reset();
        dock.reset();
        page.reset();
    }

    void thePagesFontsFillTheFamilyBoxCapitalisedAndOnce()
    {
        open();
        QComboBox *box = toolBar->fontFamilyBox();
        // Three font faces give two entries: ARIAL and arial both become "Arial", and 'Comic Sans'
        // becomes "Comic sans", with only the first letter in upper case.
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->itemText(0), QStringLiteral("Arial"));
        QCOMPARE(box->itemText(1), QStringLiteral("Comic sans"));
        QVERIFY(!toolBar->isEnabled());
    }

    void aCurrentElementEnablesTheToolBarAndShowsItsStyle()
    {
        open();
        // Records every change the tool bar would send to the page, so that the count of zero
        // below proves that updating the controls does not cause an edit.
        QSignalSpy model(toolBar.get(), &RichTextToolbar::updateModel);
        // The first child of "heavy" is "inner", which has no bold or line height of its own, so
        // the values shown are inherited.
        js("rtbar.setCurrentElement(document.getElementById('heavy').firstChild)");
        QVERIFY(toolBar->isEnabled());
        QCOMPARE(toolBar->fontSizeController()->fontSize(), QStringLiteral("16px"));
        QVERIFY(toolBar->boldAction()->isChecked());
        QVERIFY(!toolBar->italicAction()->isChecked());
        // The inherited 24px over the font size of 16px is 1.5, shown with two decimals.
        QCOMPARE(toolBar->lineHeightBox()->text(), QStringLiteral("1.50em"));
        QCOMPARE(toolBar->letterSpacingBox()->text(), QStringLiteral("0.00em"));
        QCOMPARE(toolBar->currentColor().name(), QStringLiteral("#000000"));
        // Showing the page's state never writes back to the page.
        QCOMPARE(model.count(), 0);
        QCOMPARE(rule("#inner"), QString());
        // The script marks the current element with this attribute even though no style has been
        // written.
        QVERIFY(js("document.getElementById('inner').hasAttribute('orvn-lx-id-rtbar')").toBool());

        js("rtbar.resetCurrentElement()");
        QVERIFY(!toolBar->isEnabled());
    }

    // The rows hold the action, the value to set and the full text of the resulting rule. Toggles
    // leave the value empty because triggering them is enough.
    void styleChangesWithoutSelectionBecomeRulesOfTheElement_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        // The action is converted to int because the type of the data must match the column
        // exactly. The expected size is 14px over the parent's 16px, which is 0.875em.
        QTest::newRow("size in em of the parent") << int(RichTextToolbar::FontSize) << "14px" << "font-size: 0.875em;";
        QTest::newRow("italic") << int(RichTextToolbar::FormatItalic) << "" << "font-style: italic;";
        QTest::newRow("underline") << int(RichTextToolbar::FormatUnderline) << "" << "text-decoration: underline;";
        QTest::newRow("colour") << int(RichTextToolbar::FormatFontColor) << "#ff0000" << "color: rgb(255, 0, 0);";
        QTest::newRow("line height") << int(RichTextToolbar::FormatLineHeight) << "1.5" << "line-height: 1.5em;";
        QTest::newRow("letter spacing") << int(RichTextToolbar::FormatLetterSpacing) << "0.05"
                                        << "letter-spacing: 0.05em;";
        // The name must be spelled as the family box lists it, with the capitalisation the script
        // applies, not as the page's font face has it.
        QTest::newRow("family") << int(RichTextToolbar::FontFamily) << "Comic sans"
                                << "font-family: 'Comic sans';";
    }
    void styleChangesWithoutSelectionBecomeRulesOfTheElement()
    {
        QFETCH(int, action);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        open();
        js("rtbar.setCurrentElement(document.getElementById('box'))");
        // Each action is driven through its own control, so that the way from the control to the
        // rule is tested. An action without a case here would leave the rule empty and fail the
        // comparison.
        switch (action) {
        case RichTextToolbar::FontSize:
            toolBar->fontSizeController()->setFontSize(value);
            break;
        case RichTextToolbar::FormatItalic:
            toolBar->italicAction()->trigger();
            break;
        case RichTextToolbar::FormatUnderline:
            toolBar->underlineAction()->trigger();
            break;
        case RichTextToolbar::FormatFontColor:
            // The colour is first put into the tool bar as if the page had reported it, and then
            // the handler applies it. This way no colour dialog is needed.
            toolBar->updateView(action, value);
            toolBar->actionHandler(action);
            break;
        case RichTextToolbar::FormatLineHeight:
            toolBar->lineHeightBox()->setValue(value.toDouble());
            break;
        case RichTextToolbar::FormatLetterSpacing:
            toolBar->letterSpacingBox()->setValue(value.toDouble());
            break;
        case RichTextToolbar::FontFamily:
            toolBar->fontFamilyBox()->setCurrentText(value);
            break;
        }
        QCOMPARE(rule("#box"), expected);
    }

    // Switching bold off has to override the parent, so "normal" is written. Switching it on again
    // asks for what the parent already gives, so the declaration is removed instead of writing
    // "bold", and the element is still bold through inheritance.
    void boldThatTheElementInheritsWritesNothing()
    {
        open();
        js("rtbar.setCurrentElement(document.getElementById('inner'))");
        QVERIFY(toolBar->boldAction()->isChecked());
        toolBar->boldAction()->setChecked(false);
        QCOMPARE(rule("#inner"), QStringLiteral("font-weight: normal;"));
        toolBar->boldAction()->setChecked(true);
        QCOMPARE(rule("#inner"), QString());
        QCOMPARE(js("getComputedStyle(document.getElementById('inner')).fontWeight").toString(),
                 QStringLiteral("bold"));
    }

    void numbersReachThePageWithADecimalPointUnderAGermanLocale()
    {
        const QLocale before;
        // Widgets take the default locale when they are constructed, so it has to be German while
        // open() builds the tool bar.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        open();
        // Restored before the first check in this function, because a failed check returns at once
        // and would otherwise leave German set for the tests that follow.
        QLocale::setDefault(before);
        js("rtbar.setCurrentElement(document.getElementById('box'))");
        toolBar->lineHeightBox()->setValue(1.5);
        toolBar->letterSpacingBox()->setValue(-0.25);
        // A German number would be written "1,5", which is not valid CSS. Both changes end up in
        // one rule, in the order in which they were made.
        QCOMPARE(rule("#box"), QStringLiteral("line-height: 1.5em; letter-spacing: -0.25em;"));
    }

    void aSizeForSelectedTextWrapsExactlyTheSelectedCharacters()
    {
        open();
        js("rtbar.setCurrentElement(document.getElementById('box'))");
        // Offsets 6 to 9 of "Hello world" are "wor", and 20px over 16px gives 1.25em.
        selectText("box", 0, 6, 9);
        toolBar->fontSizeController()->setFontSize("20px");
        QCOMPARE(js("document.getElementById('box').innerHTML").toString(),
                 QStringLiteral("Hello <span style=\"font-size: 1.25em;\">wor</span>ld"));
        // The selection survives the wrapping, so that further styles can be applied to the same
        // text. The element's own rule stays empty because only a part was styled.
        QCOMPARE(js("window.getSelection().toString()").toString(), QStringLiteral("wor"));
        QCOMPARE(rule("#box"), QString());
    }

    // The range starts at offset 2 of "Some " and ends at offset 3 of " text", so it covers "me ",
    // "bold" and " te". One span cannot enclose a range that cuts across element borders cleanly,
    // so each text piece gets its own, and the one for "bold" lies inside the b element.
    void aSizeForASelectionAcrossElementsStylesEachPiece()
    {
        open();
        js("rtbar.setCurrentElement(document.getElementById('para'))");
        js("(function(){var p=document.getElementById('para'); var r=document.createRange();"
           "r.setStart(p.firstChild,2); r.setEnd(p.lastChild,3);"
           "var s=window.getSelection(); s.removeAllRanges(); s.addRange(r);})()");
        toolBar->fontSizeController()->setFontSize("24px");
        QCOMPARE(js("document.getElementById('para').innerHTML").toString(),
                 QStringLiteral("So<span style=\"font-size: 1.5em;\">me </span><b><span style=\"font-size: 1.5em;\">bold"
                                "</span></b><span style=\"font-size: 1.5em;\"> te</span>xt"));
        QCOMPARE(js("window.getSelection().toString()").toString(), QStringLiteral("me bold te"));
    }

    void boldForSelectedTextRunsTheEditingCommandWithStyles()
    {
        open();
        js("rtbar.setCurrentElement(document.getElementById('box'))");
        // Focus comes before the selection, because focusing an editable element can move the
        // caret and undo the selection.
        js("document.getElementById('box').focus()");
        selectText("box", 0, 0, 5);
        toolBar->boldAction()->setChecked(true);
        // The command must produce a span with an inline style and not a b element, since inline
        // styles are what cleanRTStyles() later turns into rules.
        QCOMPARE(js("document.getElementById('box').innerHTML").toString(),
                 QStringLiteral("<span style=\"font-weight: bold;\">Hello</span> world"));
        QCOMPARE(rule("#box"), QString());
    }

    // The current element stays "para" throughout. What changes is the selection: the whole of
    // "bold" checks the button, and a caret after the "S" of "Some" clears it, so the state is not
    // read from the paragraph alone.
    void theStateOfASelectionComesFromTheSelection()
    {
        open();
        js("rtbar.setCurrentElement(document.getElementById('para'))");
        js("(function(){var b=document.querySelector('#para b').firstChild; var r=document.createRange();"
           "r.setStart(b,0); r.setEnd(b,4); var s=window.getSelection(); s.removeAllRanges(); s.addRange(r);})()");
        js("rtbar.updateView(0)");
        QVERIFY(toolBar->boldAction()->isChecked());
        placeCaret("para", 0, 1);
        js("rtbar.updateView(0)");
        QVERIFY(!toolBar->boldAction()->isChecked());
    }

    void withoutACurrentElementActionsChangeNothing()
    {
        open();
        const QString before = js("document.body.innerHTML").toString();
        // There is a valid selection here, so the missing current element is the only reason for
        // nothing to happen.
        selectText("box", 0, 0, 5);
        toolBar->fontSizeController()->setFontSize("20px");
        toolBar->italicAction()->trigger();
        QCOMPARE(js("document.body.innerHTML").toString(), before);
        QCOMPARE(js("rtbar.getStylesheet().cssRules.length").toInt(), 0);
    }

    void anImageGoesInAtTheCaretAndNeedsARange()
    {
        open();
        js("rtbar.setCurrentElement(document.getElementById('box'))");
        // Without a range there is no insertion point. The script reports this on the console and
        // leaves the text untouched.
        js("window.getSelection().removeAllRanges()");
        const QVariantMap image{{"imagesrc", "file:///tmp/a%20b.png"}, {"width", "120px"}, {"height", "80px"}};
        emit richBridge->updateModel(RichTextToolbar::InsertImage, image);
        QVERIFY(page->consoleMessages().contains("Error: Invalid cursor location to insert the image"));
        QCOMPARE(js("document.getElementById('box').innerHTML").toString(), QStringLiteral("Hello world"));

        // The same request now works. The caret after "Hello" splits the text node there, so the
        // first node is cut down to "Hello" and the image span follows it.
        placeCaret("box", 0, 5);
        emit richBridge->updateModel(RichTextToolbar::InsertImage, image);
        QCOMPARE(js("$('#box span.orvn-lx-id-rtbar-image').length").toInt(), 1);
        QCOMPARE(js("$('#box span.orvn-lx-id-rtbar-image').css('width')").toString(), QStringLiteral("120px"));
        QCOMPARE(js("$('#box span.orvn-lx-id-rtbar-image').attr('contenteditable')").toString(),
                 QStringLiteral("false"));
        // The encoded space must stay encoded in the style, as in the address that was passed in.
        QVERIFY(js("$('#box span.orvn-lx-id-rtbar-image').css('background-image')").toString()
                    .contains("a%20b.png"));
        QCOMPARE(js("document.getElementById('box').firstChild.nodeValue").toString(), QStringLiteral("Hello"));
    }

    // Tests a pair of calls. cleanRTStyles() moves each inline style into a rule for a generated
    // id, and addRTStyles() puts the styles back inline and removes both the ids and the rules, so
    // that the markup ends exactly as it began.
    void stylesBecomeRulesBeforeSavingAndComeBackAfterLoading()
    {
        open();
        js("rtbar.setCurrentElement(document.getElementById('para'))");
        js("(function(){var p=document.getElementById('para'); var r=document.createRange();"
           "r.setStart(p.firstChild,2); r.setEnd(p.lastChild,3);"
           "var s=window.getSelection(); s.removeAllRanges(); s.addRange(r);})()");
        toolBar->fontSizeController()->setFontSize("24px");
        // A span without a style, added to show that it is given neither an id nor a rule.
        js("$('#para').append('<span>plain</span>')");
        const QString styled = js("document.getElementById('para').innerHTML").toString();

        js("rtbar.cleanRTStyles()");
        QCOMPARE(js("$('#para').find('[style]').length").toInt(), 0);
        // Ids are numbered in document order after the id of the element. The trailing comma comes
        // from the empty id of the plain span.
        QCOMPARE(js("$('#para span').map(function(){return this.id;}).get().join(',')").toString(),
                 QStringLiteral("orvn-lx-id-rtbar-para-1,orvn-lx-id-rtbar-para-2,orvn-lx-id-rtbar-para-3,"));
        QCOMPARE(rule("#orvn-lx-id-rtbar-para-2"), QStringLiteral("font-size: 1.5em;"));
        const QString content = js("rtbar.getStyleContent('#para', true)").toString();
        QVERIFY2(content.contains("#orvn-lx-id-rtbar-para-3 { font-size: 1.5em; }"), qPrintable(content));

        js("rtbar.addRTStyles()");
        QCOMPARE(js("document.getElementById('para').innerHTML").toString(), styled);
        QCOMPARE(js("rtbar.getStylesheet().cssRules.length").toInt(), 0);
    }

    // Builds its own page instead of calling open(), because it needs a linked style sheet with a
    // real location. The image path is worked out from the folder of that sheet: from css/ to
    // images/ is "../images/".
    void anImageRuleNamesItsFileRelativeToTheStyleSheet()
    {
        QTemporaryDir book;
        QVERIFY(QDir(book.path()).mkpath("css"));
        QFile sheet(book.filePath("css/page.css"));
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        // One rule is enough for the wait below to tell a loaded sheet from one that is still
        // empty.
        sheet.write("p { margin: 0 }\n");
        sheet.close();
        page.reset(new ScriptPage);
        richBridge = new RichtextBridge(page.get());
        page->addBridge("richtextBridge", richBridge);
        const QString sheetUrl = QUrl::fromLocalFile(book.filePath("css/page.css")).toString();
        // The link takes the place of the empty style block, so the editing sheet remains
        // styleSheets[1].
        const QString html = QString::fromLatin1(kPage).replace(
            "<style class=\"data-app-orvn-lx-editing-style\"></style>",
            "<link rel=\"stylesheet\" href=\"" + sheetUrl + "\"/>");
        QVERIFY(page->load(html, {kRichText}, QUrl::fromLocalFile(book.filePath("html/page.xhtml"))));
        QVERIFY(page->waitFor("document.styleSheets.length === 2 && document.styleSheets[1].cssRules.length === 1"));
        js("rtbar.initialize('', richtextBridge, document.styleSheets[1])");
        js("rtbar.setCurrentElement(document.getElementById('box'))");
        placeCaret("box", 0, 5);
        // The file name contains a space. Full encoding turns it into %20, which must still be
        // there in the relative address.
        emit richBridge->updateModel(RichTextToolbar::InsertImage,
                                     QVariantMap{{"imagesrc", QUrl::fromLocalFile(book.filePath("images/My Photo.png")).toString(QUrl::FullyEncoded)},
                                                 {"width", "12px"}, {"height", "8px"}});
        // Until this call the image is an inline style of its span. Afterwards it is a rule for
        // the generated id, which is what getStyleContent() is asked for.
        js("rtbar.cleanRTStyles()");
        const QString content = js("rtbar.getStyleContent('#orvn-lx-id-rtbar-box-1')").toString();
        QVERIFY2(content.contains("url(../images/My%20Photo.png)"), qPrintable(content));
        QVERIFY2(!content.contains("file:"), qPrintable(content));
    }

    void handlersMakeElementsCurrentWithoutLeavingAttributes()
    {
        // The class "txt" is carried by both "box" and "inner", so these elements get the
        // handlers.
        open("txt");
        // Called twice on purpose: a repeated refresh must not attach a second set of handlers.
        // The single enabled signal after focusout shows that it does not.
        js("rtbar.refresh(); rtbar.refresh();");
        QWebElement box = page->frame()->findFirstElement("#box");
        box.evaluateJavaScript("$(this).trigger('click')");
        QVERIFY(toolBar->isEnabled());
        QCOMPARE(js("rtbar.getCurrentPropertyValue('font-size')").toString(), QStringLiteral("16px"));
        const QString saved = js("document.getElementById('box').outerHTML").toString();
        // Handlers kept as attributes would be saved along with the page's markup.
        QVERIFY2(!saved.contains("onclick") && !saved.contains("onfocus") && !saved.contains("onkeyup"),
                 qPrintable(saved));
        // Created after the click, so that it counts only what focusout causes.
        QSignalSpy enabled(richBridge, &RichtextBridge::setEnabled);
        box.evaluateJavaScript("$(this).trigger('focusout')");
        QCOMPARE(enabled.count(), 1);
        QVERIFY(!toolBar->isEnabled());
        // After this the click no longer reaches the script, so the tool bar stays disabled.
        js("rtbar.destroy()");
        box.evaluateJavaScript("$(this).trigger('click')");
        QVERIFY(!toolBar->isEnabled());
    }

    void theCaretElementsClassesAndStylesFillTheDock()
    {
        open();
        QSignalSpy reports(propertyBridge, &PropertiesBridge::elementChanged);
        js("document.getElementById('para').style.color = 'red'");
        placeCaret("para", 0, 2);
        // The report comes some time after the selection changes, hence the retry. One caret
        // placement must cause exactly one report.
        QTRY_COMPARE(reports.count(), 1);
        const QVariantMap report = reports.first().first().toMap();
        // The report's key "1" holds the classes and "2" the inline styles, the same numbers as
        // the item types of edit records. The marker class is part of the report, but the dock
        // leaves it out and lists two classes.
        QCOMPARE(report.value("1").toStringList(), (QStringList{"a", "b", kMark}));
        QCOMPARE(report.value("2").toMap().value("color").toString(), QStringLiteral("red"));
        QVERIFY(dock->contents()->isEnabled());
        PropertiesTree *tree = dock->tree();
        QCOMPARE(tree->classesHeading()->childCount(), 2);
        QCOMPARE(tree->classesHeading()->child(1)->text(0), QStringLiteral("b"));
        QCOMPARE(tree->stylesHeading()->child(0)->text(1), QStringLiteral("red"));

        // Moving within the same paragraph only enables again.
        QSignalSpy enabled(propertyBridge, &PropertiesBridge::setEnabled);
        // Still in the first text node of the same paragraph, so the element has not changed and
        // no second report is sent.
        placeCaret("para", 0, 4);
        QTRY_COMPARE(enabled.count(), 1);
        QCOMPARE(reports.count(), 1);

        // A range resets: the mark goes and the dock is emptied and disabled.
        selectText("para", 0, 0, 3);
        QTRY_VERIFY(!dock->contents()->isEnabled());
        // The headings are gone too, not just the entries below them.
        QCOMPARE(tree->topLevelItemCount(), 0);
        QVERIFY(!js("$('#para').hasClass('data-app-orvn-lx-current-property')").toBool());
    }

    // Type 1 edits a class and type 2 a style. An empty old name adds an entry, an empty new style
    // value removes the old one, and a new class name with a space is refused while the old class
    // stays. The expected classes leave out the marker, which the test adds itself.
    void editRecordsFromTheDockChangeTheCaretElement_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("oldValue");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("newValue");
        QTest::addColumn<QString>("classes");
        QTest::addColumn<QString>("style");
        QTest::newRow("rename a class") << 1 << "a" << "" << "c" << "" << "b c" << "color: red;";
        QTest::newRow("add a class") << 1 << "" << "" << "d" << "" << "a b d" << "color: red;";
        QTest::newRow("a name with a space keeps the old class") << 1 << "a" << "" << "New Class" << ""
                                                                 << "a b" << "color: red;";
        QTest::newRow("change a style") << 2 << "color" << "red" << "color" << "blue" << "a b"
                                        << "color: blue;";
        QTest::newRow("an empty value only removes") << 2 << "color" << "red" << "color" << "" << "a b" << "";
        QTest::newRow("add a style") << 2 << "" << "" << "margin-left" << "3px" << "a b"
                                     << "color: red; margin-left: 3px;";
        // The old name matches an existing class, so the row would notice if an unknown type were
        // handled as a class.
        QTest::newRow("an unknown type changes nothing") << 7 << "a" << "" << "" << "" << "a b" << "color: red;";
    }
    void editRecordsFromTheDockChangeTheCaretElement()
    {
        QFETCH(int, type);
        QFETCH(QString, oldName);
        QFETCH(QString, oldValue);
        QFETCH(QString, newName);
        QFETCH(QString, newValue);
        QFETCH(QString, classes);
        QFETCH(QString, style);
        open();
        js("document.getElementById('para').style.color = 'red'");
        placeCaret("para", 0, 2);
        // The edit must wait until the caret has made "para" current, since a record without a
        // current element is dropped.
        QTRY_VERIFY(dock->contents()->isEnabled());
        emit propertyBridge->valueChanged(QVariantMap{{"itemType", type},
                                                      {"oldPropertyName", oldName},
                                                      {"oldPropertyValue", oldValue},
                                                      {"newPropertyName", newName},
                                                      {"newPropertyValue", newValue}});
        QStringList actual = js("document.getElementById('para').className").toString().split(' ');
        // Both lists are sorted because the order of classes has no meaning, and an edit may move
        // the marker among them.
        actual.sort();
        QStringList wanted = (classes + " " + kMark).split(' ');
        wanted.sort();
        QCOMPARE(actual, wanted);
        // A missing attribute and an empty one both count as no style, so the row that removes the
        // last property accepts either.
        QCOMPARE(js("document.getElementById('para').getAttribute('style') || ''").toString(), style);
    }

    void aRecordWithoutACurrentElementChangesNothing()
    {
        open();
        const QString before = js("document.body.innerHTML").toString();
        // No caret has been placed since the page was opened, so there is no element for the
        // record. The script must log that and leave "para" with its class "a".
        emit propertyBridge->valueChanged(QVariantMap{{"itemType", 1}, {"oldPropertyName", "a"},
                                                      {"newPropertyName", "z"}});
        QCOMPARE(js("document.body.innerHTML").toString(), before);
        QVERIFY(page->consoleMessages().contains("Properties: No element selected!"));
    }
};

// Provides main() with the application object that the tool bar and dock need. The moc output is
// included below because the test class is declared in this source file and not in a header.
QTEST_MAIN(TestRichTextScripts)
#include "tst_richtextscripts.moc"
