// The children's-book design view under the author's pointer: the real view in a window with
// its tool bar, a page file of a real book folder, and mouse events sent through the window as
// the platform delivers them (a press of the right button brings its context menu event), at
// zoom levels other than 100 %.

#include "tests/support/ComicFixture.h"
#include "tests/support/PagePointer.h"
#include "tests/support/SettingsSandbox.h"

#include "book/BookType.h"
#include "book/Constants.h"
#include "book/KidsBookPage.h"
#include "book/LXSettings.h"
#include "book/QFileUtils.h"
#include "web/PluginWidget.h"
#include "web/designviews/KidsBookDesignView.h"
#include "web/designviews/KidsBookDesignViewSettings.h"
#include "web/dialogs/ZoomLevelComboBox.h"
#include "web/toolbars/ToolBarPlugin.h"

#include <QDir>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QWebFrame>
#include <QWebView>

#include <memory>

using Vellor::KidsBookPage;

namespace {

// Limit in milliseconds for two separate waits in openPage(), one for the view and one for the
// page script. Both end as soon as their condition holds, so the figure costs time only when a
// page fails to open.
const int kReadyTimeoutMs = 15000;

// One pop-up and a text at the top of the page; the lower part is empty.
const char *const kPageCss =
    "div.fs { position: relative; width: 600px; height: 800px; margin: 0; }\n"
    "#box1 { position: absolute; left: 60px; top: 80px; width: 200px; height: 50px; }\n"
    "#m1 { position: absolute; left: 10%; top: 50%; width: 50%; height: 20%; display: none; }\n";

// The single app-orvn-magnify link gives popupCount() its starting value of 1. The stylesheet is
// referenced by bare name, so init() has to write Page-4.css into the same folder as the page.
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
    "<p id=\"base\" style=\"position: absolute; left: 20px; top: 200px; width: 300px\">The fox ran home</p>"
    "</div></body></html>";

// Turns the [left, top, width, height] array from a script into a rectangle. Entries that are
// absent read as 0, so the empty array returned for an unmatched selector becomes a 0 x 0
// rectangle, which contains no point and makes a containment check fail.
QRectF rectFrom(const QVariant &value)
{
    const QVariantList box = value.toList();
    return QRectF(box.value(0).toDouble(), box.value(1).toDouble(), box.value(2).toDouble(), box.value(3).toDouble());
}

QString described(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// Each data row runs init(), the test and cleanup() with a fresh book, page and window. The test
// opens the page, right-clicks a spot, picks a menu entry, then compares the new pop-up's box with
// the clicked point, both in page pixels so that zoom drops out.
class TestKidsBookPointer : public QObject
{
    Q_OBJECT

    SettingsSandbox sandbox;
    // The page is built with a raw pointer to the book, and the book lives inside this folder, so
    // the folder is declared first and outlives both.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ComicFixtureBook> book;
    std::unique_ptr<KidsBookPage> page;
    std::unique_ptr<QMainWindow> window;
    // Belongs to the window once set as its central widget. Null means openPage() has not created
    // a view, which cleanup() relies on.
    KidsBookDesignView *view = nullptr;
    std::unique_ptr<PagePointer> pointer;

    // Usable only after openPage() has created the pointer helper.
    QVariant js(const QString &script) { return pointer->js(script); }
    QWindow *handle() { return window->windowHandle(); }
    int popupCount() { return js("document.querySelectorAll('div.fs a.app-orvn-magnify').length").toInt(); }

    // An element's box in pixels of the page's "div.fs" block.
    QRectF boxOnPage(const QString &selector)
    {
        // Subtracting the page block's own rectangle cancels scrolling. These rectangles include
        // borders, so the origin is the outer edge of "div.fs", unlike in storedBox().
        return rectFrom(js(QStringLiteral("(function(){var e=$(%1)[0]; if(!e) return [];"
                                          "var r=e.getBoundingClientRect(), f=$('div.fs')[0].getBoundingClientRect();"
                                          "return [r.left-f.left, r.top-f.top, r.width, r.height];})()")
                               .arg(PagePointer::quoted(selector))));
    }

    // The box the page keeps for an element, without the border the editor draws around it, in
    // pixels of "div.fs".
    QRectF storedBox(const QString &selector)
    {
        // clientLeft and clientTop are the page block's border widths; taking them off moves the
        // origin to the inside of that border. jQuery's width() and height() give the content
        // size, leaving out padding and border.
        return rectFrom(js(QStringLiteral("(function(){var e=$(%1); if(!e.length) return [];"
                                          "var o=e.offset(), f=$('div.fs'), p=f.offset();"
                                          "return [o.left-p.left-f[0].clientLeft, o.top-p.top-f[0].clientTop,"
                                          "e.width(), e.height()];})()")
                               .arg(PagePointer::quoted(selector))));
    }

    void openPage()
    {
        window = std::make_unique<QMainWindow>();
        view = new KidsBookDesignView;
        window->setCentralWidget(view);
        window->addToolBar(view->toolBar());
        view->toolBar()->show();
        QVERIFY(PagePointer::showActive(window.get()));
        // The frame is looked up when the lambda is called, not captured here, because the page is
        // only handed to the view afterwards.
        pointer = std::make_unique<PagePointer>(window.get(), view->webView(), [this] { return view->frame(); });
        view->setPage(page.get());
        view->showPage(page.get());
        QVERIFY(QTest::qWaitFor([this] { return view->isReady(); }, kReadyTimeoutMs));
        // A ready view is not enough: the page's own script must also have set pageLoaded before
        // elements are counted or clicked.
        QTRY_VERIFY_WITH_TIMEOUT(js("pageLoaded === true").toBool(), kReadyTimeoutMs);
        QCOMPARE(popupCount(), 1);
    }

private slots:
    void init()
    {
        sandbox.clear();
        KidsBookDesignViewSettings::reset();
        LXSettings::instance()->setDeviceMode(kTabletDeviceName);
        dir = std::make_unique<QTemporaryDir>();
        // The 600 x 800 size matches the "div.fs" block in kPageCss.
        book = std::make_unique<ComicFixtureBook>(dir->filePath("book"), QSize(600, 800), Vellor::ChildrensBookType);
        QDir().mkpath(book->htmlDirectory());
        const QString pagePath = book->htmlDirectory() + "/Page-4.xhtml";
        QVERIFY(QFileUtils::writePlainTextFile(pagePath, QString::fromLatin1(kPageXhtml)));
        QVERIFY(QFileUtils::writePlainTextFile(book->htmlDirectory() + "/Page-4.css", QString::fromLatin1(kPageCss)));
        page = std::make_unique<KidsBookPage>(pagePath, book.get());
    }

    void cleanup()
    {
        if (view) {
            // Widgets with a parent are deleted by that parent, so only parentless ones are
            // deleted here. This must come before the window is reset, since that destroys the
            // view that supplies the list.
            for (PluginWidget *plugin : view->plugins()) {
                if (auto *w = dynamic_cast<QWidget *>(plugin); w && !w->parent())
                    delete w;
            }
        }
        // Users go before what they use: the helper holds pointers into the window and view, the
        // view was given the page, and the page refers to the book.
        pointer.reset();
        window.reset();
        view = nullptr;
        page.reset();
        book.reset();
        dir.reset();
    }

    // onPage is a fraction of the "div.fs" block: 0.97 of its 800 pixel height is 776, just 24
    // pixels above the bottom edge.
    void aNewPopupCoversThePlaceRightClicked_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QPointF>("onPage");
        QTest::addColumn<QPointF>("inView");
        const QPointF centre(0.5, 0.5);
        QTest::newRow("75%") << 75 << QPointF(0.3, 0.6) << centre;
        QTest::newRow("150%") << 150 << QPointF(0.4, 0.7) << centre;
        // The menu is moved up, and left, into sight; the pop-up stays at the right-click,
        // inside the page.
        QTest::newRow("50%, near the bottom edge") << 50 << QPointF(0.3, 0.97) << centre;
        QTest::newRow("150%, near the bottom edge") << 150 << QPointF(0.4, 0.97) << QPointF(0.5, 0.95);
        QTest::newRow("150%, near the bottom right corner") << 150 << QPointF(0.97, 0.97) << QPointF(0.95, 0.95);
    }

    void aNewPopupCoversThePlaceRightClicked()
    {
        QFETCH(int, zoom);
        QFETCH(QPointF, onPage);
        QFETCH(QPointF, inView);
        openPage();
        QVERIFY(pointer->pickZoom(view->zoomBox(), zoom));
        const QPoint at = pointer->pointOf("div.fs", onPage, inView);
        QVERIFY(!at.isNull());
        // The expected point is worked back from the whole window pixel actually clicked, not from
        // onPage, so rounding does not count as an error. At 150% one window pixel is about 0.67
        // page pixels.
        const QPointF clicked = pointer->pagePoint(at);
        QTest::mouseMove(handle(), at);
        QTest::mousePress(handle(), Qt::RightButton, {}, at);
        QTest::mouseRelease(handle(), Qt::RightButton, {}, at);
        QTRY_VERIFY(pointer->menuShown());
        const QRectF menu = boxOnPage(PagePointer::kVisibleMenu);
        // Applies to the rows at 0.97 only. There the menu must have been shifted up, so that its
        // corner and the click differ and a pop-up placed at the menu's corner could be told from
        // one placed at the click.
        if (onPage.y() > 0.9)
            QVERIFY2(menu.top() < clicked.y() - 1, "the menu opened at the pointer: the row tests nothing of its own");
        QVERIFY(pointer->chooseEntry({"Add Default Popup"}));
        // The insertion is awaited before measuring; otherwise the selector below could match
        // nothing or an older element.
        QTRY_COMPARE(popupCount(), 2);
        // Takes the last match among direct children of the page block, in document order. The
        // :last filter is a jQuery extension, so this selector works through $() but not through
        // querySelectorAll().
        const QRectF popup = storedBox("div.fs > [data-app-orvn-lx-text-idx]:not(.orvn-lx-txt-mag):last");
        QVERIFY2(popup.contains(clicked), qPrintable(QStringLiteral("pop-up %1, right-click %2,%3")
                                                          .arg(described(popup)).arg(clicked.x()).arg(clicked.y())));
        // The page keeps its boxes in hundredths of a per cent of the page, and the view draws
        // them to its own pixels: inside to within one of those.
        const double pixel = 1 / view->webView()->zoomFactor();
        const QRectF pageBox = QRectF(QPointF(0, 0), boxOnPage("div.fs").size()).adjusted(-pixel, -pixel, pixel, pixel);
        QVERIFY2(pageBox.contains(popup), qPrintable("pop-up " + described(popup) + " out of the page"));
    }
};

// Supplies main() with an application object. The .moc include is needed because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestKidsBookPointer)
#include "tst_kidsbookpointer.moc"
