// Rich text and properties in the real comic design view: a text panel of a real comic page
// is styled with the real tool bar and edited with the real properties dock, the page is
// saved into the book and opened again.

#include "tests/support/ComicFixture.h"
#include "tests/support/SettingsSandbox.h"

#include "book/BookType.h"
#include "book/ComicPage.h"
#include "book/Constants.h"
#include "book/LXSettings.h"
#include "book/QFileUtils.h"
#include "web/PluginWidget.h"
#include "web/bridges/PropertiesBridge.h"
#include "web/bridges/RichtextBridge.h"
#include "web/designviews/ComicDesignView.h"
#include "web/docks/PropertiesDock.h"
#include "web/docks/PropertiesTree.h"
#include "web/toolbars/FontSizeController.h"
#include "web/toolbars/RichTextToolbar.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

#include <memory>

using Vellor::ComicPage;

namespace {

// An upper bound rather than a delay: qWaitFor returns as soon as its condition holds.
const int kReadyTimeoutMs = 15000;
const QSize kPageSize(600, 800);
// Pasted between single quotes in the scripts below, so the selector itself must not contain a
// single quote.
const QString kText = QStringLiteral("#reg-1-magTarget .target-mag-text");

} // namespace

// Each test gets a fresh book, page and design view from init(). It changes the live page through
// scripts, tool bar controls or bridge signals, then goes through saveAndReopen() and checks the
// page's CSS, the file on disk and the reloaded editor.
class TestRichTextDesignView : public QObject
{
    Q_OBJECT

    SettingsSandbox sandbox;
    // These three are declared in the order they depend on each other, so that destruction runs
    // view, book, directory, the same order cleanup() uses.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ComicFixtureBook> book;
    std::unique_ptr<ComicDesignView> view;
    // Not deleted here. init() sets it anew for each test, so use it only between init() and
    // cleanup().
    ComicPage *page = nullptr;

    QVariant js(const QString &script) { return view->frame()->evaluateJavaScript(script); }

    // Finds the view's plug-in of type T by dynamic_cast and returns the first match, or null if
    // there is none, so callers check the result before using it.
    template <typename T>
    T *plugin() const
    {
        for (PluginWidget *p : view->plugins()) {
            if (auto *found = dynamic_cast<T *>(p))
                return found;
        }
        return nullptr;
    }

    // Loads the page afresh and runs the event loop until both the view and the page script report
    // that they are ready. Returns false on a timeout.
    bool showAndWait()
    {
        view->clearView();
        view->showPage(page);
        // The editor takes its first snapshot a moment after loading; it saves nothing before.
        return QTest::qWaitFor([this] { return view->isReady() && js("pageLoaded").toBool(); }, kReadyTimeoutMs);
    }

    // A page with one text panel holding text, its pop-up open as the user opens it.
    void openTextPanel()
    {
        QVERIFY(showAndWait());
        // The page is new and has no panels, so this one gets the id reg-1, which kText and the
        // selectors below depend on.
        js("GView.handleAdd(GView, ops.ADD_TEXT_PANE, {x: 100, y: 120})");
        QCOMPARE(js("$('#reg-1-magTarget .target-mag-text').length").toInt(), 1);
        // Leaves a single text node of 14 characters: "Harbour" is 0 to 7 and "lights" is 8 to 14.
        js(QStringLiteral("$('%1').text('Harbour lights')").arg(kText));
        js(QStringLiteral("$('%1').focus()").arg(kText));
        js("GView.showPanelView($('#reg-1 a.app-orvn-magnify')[0])");
    }

    // Selects by offsets into the first child of the text element, which must be a text node at
    // least "to" characters long. Equal offsets give a caret, as in selectInText(7, 7).
    void selectInText(int from, int to)
    {
        js(QStringLiteral("(function(){var t=$('%1')[0].firstChild; var r=document.createRange();"
                          "r.setStart(t,%2); r.setEnd(t,%3); var s=window.getSelection();"
                          "s.removeAllRanges(); s.addRange(r);})()").arg(kText).arg(from).arg(to));
    }

    // Makes the round trip through the file: the view saves first, then the page is written,
    // parsed again and shown. Without the parse the checks afterwards could be reading state left
    // over in memory.
    void saveAndReopen()
    {
        view->save();
        QVERIFY(page->save());
        page->parsePage();
        QVERIFY(showAndWait());
    }

private slots:
    void init()
    {
        sandbox.clear();
        // Set after the sandbox is cleared, so that clearing cannot remove it again.
        LXSettings::instance()->setDeviceMode(kTabletDeviceName);
        dir = std::make_unique<QTemporaryDir>();
        book = std::make_unique<ComicFixtureBook>(dir->filePath("book"), kPageSize);
        book->writeBookStyleSheets();
        page = book->insertComicPage("Page-1");
        // The source image lies in the temporary directory but outside the book's own folder.
        const QString image = dir->filePath("page.png");
        ComicImages::page(kPageSize, ComicImages::grid(kPageSize)).save(image);
        page->scaleImage(image, QString(), QRect());
        page->completeScaling();
        QVERIFY(page->save());
        page->parsePage();
        // The cast is not checked at run time, so the book type passed here must be one for which
        // create() builds a ComicDesignView.
        view.reset(static_cast<ComicDesignView *>(DesignView::create(Vellor::ComicBookType)));
    }
    void cleanup()
    {
        if (view) {
            // Plug-in widgets without a parent have nobody else to delete them, while the others
            // go with their parent. This has to happen before the view is reset, because the list
            // comes from the view.
            for (PluginWidget *p : view->plugins()) {
                if (auto *w = dynamic_cast<QWidget *>(p); w && !w->parent())
                    delete w;
            }
        }
        // The view shows a page of the book, so it goes first. The directory goes last because its
        // destructor removes the files the book was using.
        view.reset();
        book.reset();
        dir.reset();
    }

    void anOpenTextPanelDrivesTheToolBarAndItsStylesSurviveSaving()
    {
        openTextPanel();
        RichTextToolbar *toolBar = plugin<RichTextToolbar>();
        QVERIFY(toolBar);
        QVERIFY(toolBar->isEnabled());
        QCOMPARE(toolBar->fontSizeController()->fontSize(), js("$('#reg-1-magTarget').css('font-size')").toString());

        // The whole panel: a rule of the view panel.
        toolBar->lineHeightBox()->setValue(1.5);
        toolBar->italicAction()->setChecked(true);
        // Part of the text: spans with inline styles.
        selectInText(0, 7);
        // Written as an em value of the surrounding size: 24px over 16px gives the 1.5em that the
        // saved CSS is checked for below.
        toolBar->fontSizeController()->setFontSize("24px");
        QCOMPARE(js(QStringLiteral("$('%1 span').text()").arg(kText)).toString(), QStringLiteral("Harbour"));
        selectInText(8, 14);
        toolBar->boldAction()->setChecked(true);
        const QString live = js(QStringLiteral("$('%1').html()").arg(kText)).toString();
        QVERIFY2(live.contains("font-weight: bold"), qPrintable(live));

        saveAndReopen();
        const QString css = *page->getPageLevelCSS();
        QVERIFY2(css.contains("line-height: 1.5em"), qPrintable(css));
        QVERIFY2(css.contains("font-style: italic"), qPrintable(css));
        QVERIFY2(css.contains("font-size: 1.5em"), qPrintable(css));
        QVERIFY2(css.contains("font-weight: bold"), qPrintable(css));
        // Reads the file itself, to show that the inline font styles have left the markup and that
        // ids now tie the spans to rules in the CSS.
        const QString saved = QString::fromUtf8(QFileUtils::readFile(page->getFilePath()));
        QVERIFY2(!saved.contains("style=\"font"), qPrintable(saved));
        QVERIFY2(saved.contains("orvn-lx-id-rtbar-reg-1-magTarget-"), qPrintable(saved));

        // Back in the editor the styles are inline again and the text looks as before.
        const QString reopened = js(QStringLiteral("$('%1').html()").arg(kText)).toString();
        QVERIFY2(reopened.contains("font-size: 1.5em") && reopened.contains("font-weight: bold"),
                 qPrintable(reopened));
        // The reverse calculation: 1.5em of 16px is 24px again, so the round trip keeps the
        // visible size.
        QCOMPARE(js(QStringLiteral("$('%1 span').first().css('font-size')").arg(kText)).toString(),
                 QStringLiteral("24px"));
        QCOMPARE(js("$('#reg-1-magTarget').css('font-style')").toString(), QStringLiteral("italic"));
    }

    void anInsertedImageIsSavedRelativeToThePageStyleSheet()
    {
        openTextPanel();
        RichTextToolbar *toolBar = plugin<RichTextToolbar>();
        // A caret right after "Harbour", since an image needs a place to go but no selected text.
        selectInText(7, 7);
        const QString image = book->scaledImagesDirectory() + "/Star.png";
        QImage star(12, 10, QImage::Format_RGB32);
        star.fill(Qt::yellow);
        QVERIFY(star.save(image));
        // Emits the bridge's signal directly, so that no file has to be chosen in a dialog. The
        // address is a percent-encoded file URL.
        emit view->richTextBridge()->updateModel(
            RichTextToolbar::InsertImage,
            QVariantMap{{"imagesrc", QFileUtils::percentEncode(QUrl::fromLocalFile(image).toString())},
                        {"width", "12px"}, {"height", "10px"}});
        QCOMPARE(js(QStringLiteral("$('%1 span.orvn-lx-id-rtbar-image').length").arg(kText)).toInt(), 1);
        Q_UNUSED(toolBar)
        saveAndReopen();
        const QString css = *page->getPageLevelCSS();
        // The page's style sheet lies beside the page, the images folder below it.
        QVERIFY2(css.contains("background-image: url(scaled-images/Star.png);"), qPrintable(css));
        // The editor's own handles inside the panel are not the page's styles.
        QVERIFY2(!css.contains("z-index"), qPrintable(css));
        // An absolute file URL would tie the book to this temporary directory.
        QVERIFY2(!css.contains("file:"), qPrintable(css));
        QCOMPARE(js(QStringLiteral("$('%1 span.orvn-lx-id-rtbar-image').attr('contenteditable')").arg(kText))
                     .toString(), QStringLiteral("false"));
        QCOMPARE(js(QStringLiteral("$('%1 span.orvn-lx-id-rtbar-image').css('width')").arg(kText)).toString(),
                 QStringLiteral("12px"));
    }

    void thePropertiesDockEditsTheElementUnderTheCaret()
    {
        openTextPanel();
        PropertiesDock *dock = plugin<PropertiesDock>();
        QVERIFY(dock);
        js(QStringLiteral("$('%1').html('one <em class=\"x\">two</em>')").arg(kText));
        // Puts the caret between "t" and "w" of "two", which makes the em element the current one.
        js(QStringLiteral("window.getSelection().collapse($('%1 em')[0].firstChild, 1)").arg(kText));
        QTRY_VERIFY(dock->contents()->isEnabled());
        PropertiesTree *tree = dock->tree();
        // The heading may not exist yet. The value -1 can never equal 1, so the macro keeps trying
        // until the dock is filled. The count of 1 also shows that the editor's own marker class
        // is not listed.
        QTRY_COMPARE(tree->classesHeading() ? tree->classesHeading()->childCount() : -1, 1);
        QCOMPARE(tree->classesHeading()->child(0)->text(0), QStringLiteral("x"));
        // Item type 2 is a style, and an empty old name means that a property is added rather than
        // replaced.
        emit view->propertiesBridge()->valueChanged(QVariantMap{{"itemType", 2}, {"oldPropertyName", ""},
                                                                {"oldPropertyValue", ""},
                                                                {"newPropertyName", "color"},
                                                                {"newPropertyValue", "red"}});
        QCOMPARE(js(QStringLiteral("$('%1 em').css('color')").arg(kText)).toString(),
                 QStringLiteral("rgb(255, 0, 0)"));
        saveAndReopen();
        const QString saved = QString::fromUtf8(QFileUtils::readFile(page->getFilePath()));
        // The marker class that the script puts on the current element must not reach the file.
        QVERIFY2(!saved.contains("current-property"), qPrintable(saved));
    }
};

// Supplies main() with an application object, which widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestRichTextDesignView)
#include "tst_richtextdesignview.moc"
