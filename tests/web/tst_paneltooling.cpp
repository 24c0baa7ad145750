// The panel tooling around a real comic design view: the page of a real book runs the real
// editor scripts in the view's device frame; the panel list, the panel tool bar, the target
// dialog and detection are driven as a user would, then the view saves the page, the book is
// saved and opened again, and the panels are read back from the saved page.

#include "tests/support/PagePointer.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/CaptureAppender.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/TestFiles.h"

#include "book/BookFactory.h"
#include "book/ComicBook.h"
#include "book/ComicPage.h"
#include "book/Constants.h"
#include "book/LXSettings.h"
#include "book/QFileUtils.h"
#include "import/dialogs/PaneDetectionSettingsDialog.h"
#include "platform/Logger.h"
#include "web/PluginWidget.h"
#include "web/bridges/PanelManagerBridge.h"
#include "web/core/LXQWebView.h"
#include "web/designviews/ComicDesignView.h"
#include "web/dialogs/DeleteConfirmationBox.h"
#include "web/dialogs/MagFactorDialog.h"
#include "web/dialogs/TargetDefinitionDialog.h"
#include "web/dialogs/ZoomLevelComboBox.h"
#include "web/docks/PanelManagerDock.h"
#include "web/docks/PanelManagerTree.h"
#include "web/toolbars/PanelToolBar.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QtMath>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

#include <memory>

using PxTest::ModalAnswerer;
using Vellor::ComicBook;
using Vellor::ComicPage;
using Vellor::Log::CaptureAppender;
using Vellor::Log::Level;
using Vellor::Log::Logger;

namespace {

// Scan and book share this size, so a pixel of the scan is a pixel of the page. One percent of the
// page is 6 pixels across and 8 down.
const QSize kPageSize(600, 800);
// An upper limit and no delay: the waits that use it end as soon as their condition holds.
const int kReadyTimeoutMs = 20000;
// Given to both insertPage() and DesignView::create(); the casts to ComicPage and ComicDesignView
// rest on the two being the same.
const int kComicBookType = 0;
// Panels in pixels of the page, in reading order, each filled with its own colour.
const QList<QRect> kPanels = {QRect(30, 30, 260, 340), QRect(310, 30, 260, 340), QRect(30, 420, 540, 340)};
// Indexed together with kPanels, so both lists need the same length and order.
const QList<QColor> kColours = {QColor(200, 40, 40), QColor(40, 160, 60), QColor(40, 60, 200)};

QImage drawPage()
{
    QImage image(kPageSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int i = 0; i < kPanels.size(); ++i) {
        // The pen is 6 wide and runs along a rectangle set in by 3, so the black frame covers the
        // outermost 6 pixels inside the panel and nothing outside it. Checks of the fill colour
        // therefore keep clear of the edge.
        p.fillRect(kPanels[i], kColours[i]);
        p.setPen(QPen(Qt::black, 6));
        p.drawRect(kPanels[i].adjusted(3, 3, -3, -3));
    }
    return image;
}

// The page model takes percentages of the page. The first panel, 30, 30, 260 x 340 on 600 x 800,
// becomes 5, 3.75, 43.33 x 42.5.
PanelRegion toRegion(const QRect &r)
{
    return PanelRegion(r.x() * 100.0 / kPageSize.width(), r.y() * 100.0 / kPageSize.height(),
                       r.width() * 100.0 / kPageSize.width(), r.height() * 100.0 / kPageSize.height());
}

// The tolerance is applied to position and size one by one, not to their sum. One pixel takes in
// what is lost between percentages and whole pixels; detection, which measures the picture, is
// given more by its test.
bool near(const QRectF &a, const QRectF &b, double tolerance = 1.0)
{
    return qAbs(a.x() - b.x()) <= tolerance && qAbs(a.y() - b.y()) <= tolerance
           && qAbs(a.width() - b.width()) <= tolerance && qAbs(a.height() - b.height()) <= tolerance;
}

QString describe(const QRectF &r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString quoted(const QString &text)
{
    QString t = text;
    // Backslashes are doubled first; the other way round, the ones put before the quotes would be
    // doubled too. The text it's comes out as 'it\'s'.
    t.replace("\\", "\\\\").replace("'", "\\'");
    return "'" + t + "'";
}

// The sum over the three channels runs from 0 for the same colour to 765 between black and white.
// The tests take less than 60 as the same colour.
int colourDistance(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// A row's thumbnail as drawn: the size the list shows it at (at most 192 x 192, the panel's
// shape), never smaller, so that it is sharp.
QImage thumbnailOf(QTreeWidgetItem *row)
{
    // QIcon does not enlarge a pixmap, so a thumbnail stored smaller than 192 x 192 comes back at
    // its own size, which shownSize() has to match.
    return row->icon(0).pixmap(QSize(192, 192)).toImage();
}

QSize shownSize(const QRect &panel)
{
    QSize size = panel.size();
    // Scaled down in whole numbers with the shape kept: 260 x 340 gives 146 x 192, and 540 x 340
    // gives 192 x 120. A panel that already fits keeps its size.
    if (size.width() > 192 || size.height() > 192)
        size.scale(192, 192, Qt::KeepAspectRatio);
    return size;
}

// The thumbnail's pixel over a point of the panel, in the panel's own pixels.
QColor thumbnailAt(const QImage &thumb, const QRect &panel, QPoint inPanel)
{
    // Both steps divide whole numbers, so a point is rounded towards the top left. The qMin keeps
    // a point on the panel's far edge, which would map to one pixel past the picture, on its last
    // column or row.
    return thumb.pixelColor(qMin(thumb.width() - 1, inPanel.x() * thumb.width() / panel.width()),
                            qMin(thumb.height() - 1, inPanel.y() * thumb.height() / panel.height()));
}

} // namespace

// init() creates a ComicDesignView, makeBook() a book of one page in a temporary folder, and
// showPage() loads that page and waits until its scripts have settled. The tests then act through
// real mouse events, the list, the dock or js(), and compare three places: the page's DOM, the
// rows of the list, and the page file after saveAndReopen(). Most positions are compared relative
// to div.fs, the page's own box, because the view and the list count from the document's corner.
// The helpers record a failure without ending the test, so some callers ask currentTestFailed().
class TestPanelTooling : public QObject
{
    Q_OBJECT

    SettingsSandbox sandbox;
    std::shared_ptr<CaptureAppender> capture;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ComicBook> book;
    QString opfPath;
    // Points into a book and does not own the page. Tests that set it to a page of their own local
    // book clear the view and this pointer before that book goes.
    ComicPage *page = nullptr;
    std::unique_ptr<ComicDesignView> view;

    // The plugins are found by position and cast unchecked: the panel tool bar is at 0 and the
    // dock at 3. A change in the order of ComicDesignView's plugins has to be followed here.
    PanelManagerDock *dock() const { return static_cast<PanelManagerDock *>(view->plugins().at(3)); }
    PanelManagerTree *list() const { return dock()->panelTree(); }
    PanelToolBar *panelToolBar() const { return static_cast<PanelToolBar *>(view->plugins().at(0)); }
    // Runs in the frame that holds the book's page. The device frame around it is another
    // document, which the helpers reach through mainFrame().
    QVariant js(const QString &script) { return view->frame()->evaluateJavaScript(script); }

    // A book of one page, its panels stored as the page model keeps them.
    void makeBook(const QList<QRect> &regions)
    {
        dir = std::make_unique<QTemporaryDir>();
        book = std::make_unique<ComicBook>(QStringLiteral("Harbour Lights"), dir->filePath("Harbour Lights"));
        opfPath = book->opfPath();
        BookMetadata metadata = book->bookMetadata();
        // The book takes the size of the scan, so that one pixel of the picture is one of the page
        // and the boxes read from the page can be compared with kPanels directly.
        metadata.setOriginalWidth(kPageSize.width());
        metadata.setOriginalHeight(kPageSize.height());
        book->setBookMetadata(metadata);
        book->updateStyleSheet();
        Vellor::Page *p = book->insertPage(kComicBookType, 0);
        // A failing QVERIFY leaves just this function, with page perhaps still null; that is why
        // callers such as openBookInView() look at currentTestFailed() afterwards.
        QVERIFY(p);
        const QString scan = dir->filePath("scan.png");
        QVERIFY(drawPage().save(scan));
        p->scaleImage(scan, QString(), QRect());
        // The scan is scaled in the background, and the page is not used further until that has
        // ended.
        QTRY_VERIFY_WITH_TIMEOUT(!p->isScaling(), 30000);
        page = qobject_cast<ComicPage *>(p);
        QVERIFY(page);
        std::vector<PanelRegion> list;
        for (const QRect &r : regions)
            list.push_back(toRegion(r));
        // Set after the scaling is over; the book then has to report that it can be saved before
        // saveBook() writes it.
        page->setRegions(list);
        QTRY_VERIFY_WITH_TIMEOUT(book->isSaveEnabled(), 30000);
        saveBook();
    }

    // Writes the pages first, then the table of contents and the package file. openBook() is later
    // given that package file, so a test that reopens the book needs the three calls together.
    void saveBook()
    {
        QVERIFY(book->save());
        book->generateNCX(true);
        book->generateOPF();
    }

    bool showPage()
    {
        // Cleared first, so that the same page is loaded again from its model even if the view is
        // showing it already.
        view->clearView();
        view->showPage(page);
        if (!QTest::qWaitFor([this] { return view->isReady(); }, kReadyTimeoutMs))
            return false;
        // The device frame around the page finishes loading after the page.
        QWebFrame *main = view->webView()->page()->mainFrame();
        // The second of three waits: the view reports ready, then the document around the page is
        // complete, and last the page's own script sets pageLoaded. False is returned as soon as
        // one of them runs out of time.
        if (!QTest::qWaitFor([main] { return main->evaluateJavaScript("document.readyState").toString() == "complete"; },
                             kReadyTimeoutMs))
            return false;
        // The list is filled once the page has settled.
        return QTest::qWaitFor([this] { return js("pageLoaded === true").toBool(); }, kReadyTimeoutMs);
    }

    void openBookInView(const QList<QRect> &regions = kPanels)
    {
        makeBook(regions);
        // Without this the test would go on with a page that was not made, since a failure in
        // makeBook() ends only makeBook().
        if (QTest::currentTestFailed())
            return;
        QVERIFY(showPage());
        QTRY_COMPARE(list()->topLevelItemCount(), regions.size());
    }

    // The view saves the page into the model, the book is saved and opened again: the panels
    // of the saved page in pixels of the page, in reading order.
    QList<QRectF> saveAndReopen()
    {
        view->save();
        saveBook();
        std::unique_ptr<Vellor::FixedLayoutBook> reopened(Vellor::BookFactory::instance()->openBook(opfPath));
        // QVERIFY expands to a return without a value, which a function with a result cannot hold;
        // inside a lambda it records the failure, and the line below does the leaving. The same
        // form is used in the other helpers that return something.
        [&] { QVERIFY(reopened); }();
        if (!reopened)
            return {};
        // The page belongs to the reopened book, which goes at the end of this function. What is
        // handed back are plain rectangles, so nothing points into it afterwards.
        auto *again = qobject_cast<ComicPage *>(reopened->page(0));
        again->parsePage();
        const QList<QRectF> rects = readSavedPage(again->getFilePath());
        // The panels counted by the model and the boxes laid out by the browser come from the same
        // file and have to agree in number.
        [&] { QCOMPARE(again->getPaneCount(), rects.size()); }();
        return rects;
    }

    // The panel boxes of a saved page file as a browser lays them out, in ordinal order.
    static QList<QRectF> readSavedPage(const QString &file)
    {
        // A bare QWebPage without the design view, so no editor script touches the layout. The
        // boxes are measured against div.fs, which makes the page's place in the window drop out.
        QWebPage reader;
        reader.setViewportSize(QSize(900, 1000));
        bool done = false;
        connect(&reader, &QWebPage::loadFinished, [&done] { done = true; });
        reader.mainFrame()->load(QUrl::fromLocalFile(file));
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, 10000); }();
        // A panel is found by its magnify anchor; the ordinal is read from the JSON in the
        // anchor's attribute and the box from its parent. The list is sorted by that ordinal, so a
        // reorder shows even where the markup kept its order.
        const QVariantList boxes = reader.mainFrame()->evaluateJavaScript(QStringLiteral(
            "(function(){var fs=document.querySelector('div.fs').getBoundingClientRect(); var out=[];"
            "var anchors=document.querySelectorAll('div.fs a.app-orvn-magnify');"
            "for(var i=0;i<anchors.length;++i){var a=anchors[i];"
            " var data=JSON.parse(a.getAttribute('data-app-orvn-magnify'));"
            " var r=a.parentNode.getBoundingClientRect();"
            " out.push({o:data.ordinal,x:r.left-fs.left,y:r.top-fs.top,w:r.width,h:r.height});}"
            "out.sort(function(a,b){return a.o-b.o;}); return out;})()")).toList();
        QList<QRectF> rects;
        for (const QVariant &v : boxes) {
            const QVariantMap m = v.toMap();
            rects << QRectF(m["x"].toDouble(), m["y"].toDouble(), m["w"].toDouble(), m["h"].toDouble());
        }
        return rects;
    }

    // A point of an element of the page (given in fractions of its box) in web view coordinates.
    QPoint pointOf(const QString &selector, double fx = 0.5, double fy = 0.5)
    {
        return PagePointer::inView(view->webView(), view->frame(), selector, {fx, fy});
    }

    // Whether a press at a point of the web view lands on the element: nothing covers it there.
    bool lands(QPoint at, const QString &selector)
    {
        // Takes the point back into the frame: divided by the zoom, then less the iframe's own
        // corner. At a zoom of 1.5 with the frame 80 from the left, 300 in the view is 200 in the
        // outer document and 120 in the page.
        const QVariantMap inFrame = view->webView()->page()->mainFrame()->evaluateJavaScript(
            QString("(function(){var r=document.querySelector('iframe').getBoundingClientRect();"
                    "return {x:%1/%3-r.left,y:%2/%3-r.top};})()")
                .arg(at.x()).arg(at.y()).arg(view->webView()->zoomFactor())).toMap();
        // The element itself or anything inside it counts as hit. Whatever else elementFromPoint()
        // names, such as a menu lying over it, means that a press would go elsewhere.
        return js(QString("(function(){var e=$(%1)[0]; var h=document.elementFromPoint(%2,%3);"
                          "return !!e && !!h && (h===e || $.contains(e,h));})()")
                      .arg(quoted(selector))
                      .arg(inFrame.value("x").toDouble())
                      .arg(inFrame.value("y").toDouble()))
            .toBool();
    }

    // The point of an element where a press reaches it, once the page holds still: the same
    // point twice in a row, and the element on top there.
    QPoint reachablePointOf(const QString &selector, double fx = 0.5, double fy = 0.5)
    {
        // Starts off the page, so the first reading has nothing to match and at least two are
        // needed. The page may still be scrolling or laying out, and a point taken once could be
        // stale by the time of the press.
        QPoint at(-1, -1);
        const bool reached = QTest::qWaitFor([&] {
            const QPoint before = at;
            at = pointOf(selector, fx, fy);
            return at == before && lands(at, selector);
        }, kReadyTimeoutMs);
        // On a timeout the test is marked as failed with the selector as its message, and the last
        // point read is still returned.
        [&] { QVERIFY2(reached, qPrintable(selector)); }();
        return at;
    }

    // A panel's box in the page, in pixels of the page.
    QRectF boxInPage(const QString &id)
    {
        // Both boxes are taken from the window and subtracted, so the result does not depend on
        // scrolling and can be compared with kPanels.
        const QVariantMap r = js(QString("(function(){var fs=$('div.fs')[0].getBoundingClientRect();"
                                         "var r=document.getElementById('%1').getBoundingClientRect();"
                                         "return {x:r.left-fs.left,y:r.top-fs.top,w:r.width,h:r.height};})()")
                                     .arg(id)).toMap();
        return QRectF(r["x"].toDouble(), r["y"].toDouble(), r["w"].toDouble(), r["h"].toDouble());
    }

    // The event is delivered at once, without the event queue. The first button is the one that
    // changed, the second the ones held down: a move while dragging has none and the left one, a
    // release has the left one and none.
    void send(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }

    void click(QPoint at)
    {
        QWidget *w = view->webView();
        // The pointer is brought there before the press, as a real one would be, so the page has
        // seen it over the element.
        send(w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        send(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }

    // Press, move in steps, release: how jQuery UI sees a drag.
    void drag(QWidget *w, QPoint from, QPoint to)
    {
        send(w, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        send(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // Eight steps, the last exactly on the target. With several moves the page's drag code can
        // pass its starting distance and still follow the rest of the way.
        for (int i = 1; i <= 8; ++i)
            send(w, QEvent::MouseMove, from + (to - from) * i / 8, Qt::NoButton, Qt::LeftButton);
        send(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    QPoint westEdgeOf(const QString &id)
    {
        // The strip on the panel's left side, gripped 70 percent of the way down. Dragging it
        // moves the whole panel, as the tests that use it expect, and a click on it selects the
        // panel.
        return reachablePointOf("#" + id + " > div.data-app-orvn-lx-drag-w", 0.5, 0.7);
    }

    QStringList listedIds() const
    {
        QStringList ids;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            ids << PanelManagerTree::panelData(list()->topLevelItem(i)).sourceId();
        return ids;
    }

    // In the order of the markup, each with its # in front. A test that compares them after a
    // deletion so sees both the numbers and which element has them.
    QStringList pageLabels()
    {
        return js("$('p.ordinalLabel').map(function(){return $(this).text();}).get()").toStringList();
    }

    // Where an element of the page lies, in pixels of the page's document.
    QList<QRect> boxesOf(const QString &selector)
    {
        // Hidden elements are left out. The offsets count from the document's corner, as the
        // rectangles in PanelData do, so the two can be intersected without conversion.
        const QVariantList boxes = js(QString("$(%1).filter(':visible').map(function(){var o=$(this).offset();"
                                              "return {x:o.left,y:o.top,w:$(this).outerWidth(),h:$(this).outerHeight()};}).get()")
                                          .arg(quoted(selector))).toList();
        QList<QRect> rects;
        for (const QVariant &v : boxes) {
            const QVariantMap m = v.toMap();
            rects << QRect(qRound(m["x"].toDouble()), qRound(m["y"].toDouble()), qRound(m["w"].toDouble()),
                           qRound(m["h"].toDouble()));
        }
        return rects;
    }

    // The share of a thumbnail's pixels inside an area of the document that differ from the
    // scanned page there; the panel's frame lines are left out.
    double differingShare(QTreeWidgetItem *row, const QRect &area, const QPoint &fs)
    {
        // One pixel is looked up in two places: in the thumbnail by its offset from the panel, and
        // in the scan by its offset from fs, the corner of the page box in the document.
        const QRect rect = PanelManagerTree::panelData(row).rect();
        const QImage thumb = thumbnailOf(row);
        const QImage scan = drawPage();
        // If the overlay does not touch this panel, the intersection is empty, the loops run over
        // nothing and the share is 0.
        const QRect inside = area.intersected(rect);
        QList<QRect> frames;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            frames << PanelManagerTree::panelData(list()->topLevelItem(i)).rect();
        const auto onAFrameLine = [&frames](int x, int y) {
            for (const QRect &f : frames) {
                // A band of 10 pixels to either side of a panel's outline is skipped. The frames
                // of all listed panels are asked, because a neighbour's outline may run through
                // this panel when two overlap.
                if (f.adjusted(-10, -10, 10, 10).contains(x, y) && !f.adjusted(10, 10, -10, -10).contains(x, y))
                    return true;
            }
            return false;
        };
        int differing = 0;
        int all = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                if (onAFrameLine(x, y))
                    continue;
                ++all;
                if (colourDistance(thumbnailAt(thumb, rect, QPoint(x - rect.x(), y - rect.y())),
                                   scan.pixelColor(x - fs.x(), y - fs.y())) > 60)
                    ++differing;
            }
        }
        // The guard covers an area that is empty or lies wholly within the frame bands, where
        // there would be a division by zero. Otherwise 60 differing pixels among 2000 give 0.03.
        return all ? double(differing) / all : 0.0;
    }

    void rightClick(QPoint at)
    {
        QWidget *w = view->webView();
        send(w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        send(w, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        // Qt makes a context menu event from a press that comes through the window system; a press
        // handed straight to the widget brings none, so it is sent by hand between press and
        // release.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &event);
        send(w, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    }

    // An element's box in web view coordinates.
    QRect boxInView(const QString &selector)
    {
        QWebFrame *main = view->webView()->page()->mainFrame();
        // s is the width the iframe is drawn at over its width in layout, so a frame 1474 wide
        // that is shown 737 wide gives 0.5. It is 1 unless the frame is drawn scaled.
        const QVariantMap frame = main->evaluateJavaScript(
            "(function(){var f=document.querySelector('iframe'); var r=f.getBoundingClientRect();"
            "return {x:r.left,y:r.top,s:r.width/f.offsetWidth};})()").toMap();
        const QVariantMap r = js(QString("(function(){var r=$(%1)[0].getBoundingClientRect();"
                                         "return {x:r.left,y:r.top,w:r.width,h:r.height};})()")
                                     .arg(quoted(selector))).toMap();
        const double zoom = view->webView()->zoomFactor();
        const double scale = frame["s"].toDouble();
        // The box is scaled with the frame, moved by the frame's corner, then multiplied by the
        // zoom. toAlignedRect() rounds outwards, so the result can reach up to a pixel further
        // than the element; the callers allow for that.
        return QRectF((frame["x"].toDouble() + r["x"].toDouble() * scale) * zoom,
                      (frame["y"].toDouble() + r["y"].toDouble() * scale) * zoom, r["w"].toDouble() * scale * zoom,
                      r["h"].toDouble() * scale * zoom).toAlignedRect();
    }

    // The part of the web view that shows the page: without its scroll bars.
    QRect visibleViewArea()
    {
        QWebFrame *main = view->webView()->page()->mainFrame();
        QRect area = view->webView()->rect();
        // A bar that is not shown has an empty geometry and takes nothing off. Each bar present
        // ends the area one pixel before it.
        if (!main->scrollBarGeometry(Qt::Vertical).isEmpty())
            area.setRight(main->scrollBarGeometry(Qt::Vertical).left() - 1);
        if (!main->scrollBarGeometry(Qt::Horizontal).isEmpty())
            area.setBottom(main->scrollBarGeometry(Qt::Horizontal).top() - 1);
        return area;
    }

    void typeInto(QLineEdit *edit, const QString &text)
    {
        edit->setText(text);
        // setText() does not count as typing and leaves editingFinished unsent, so the signal that
        // commits the value is raised here.
        emit edit->editingFinished();
    }

    // The edits are taken in the order in which the bar holds them; the tests use 0 as x, 1 as y
    // and 2 as the width.
    QLineEdit *toolBarEdit(int index) const { return panelToolBar()->findChildren<QLineEdit *>().at(index); }

    // Every file of the book folder with its bytes, but the book's log, which takes every log
    // line as it comes.
    QMap<QString, QByteArray> bookFiles() const
    {
        // Keyed by the path within the book folder, hidden files and sub-folders included, so two
        // snapshots can be compared name by name.
        QMap<QString, QByteArray> files;
        const QDir root(QFileInfo(opfPath).absolutePath());
        QDirIterator it(root.absolutePath(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (root.relativeFilePath(path) == QLatin1String("misc/lx_book.log"))
                continue;
            QFile file(path);
            // A file that cannot be opened goes in with a question mark, which keeps its name in
            // the snapshot instead of losing it.
            files.insert(root.relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
        }
        return files;
    }

    // Chooses an entry of the page's context menu opened at a point.
    void chooseFromMenu(QPoint at, const QString &entry)
    {
        rightClick(at);
        // :contains matches a part of the text, so the entry has to be distinct among the visible
        // ones. The selector has single quotes in it, which is why the script below puts it in
        // double ones.
        const QString item =
            QString("ul.context-menu-list:visible > li.context-menu-item:visible > span:contains('%1')").arg(entry);
        QTRY_VERIFY(js(QString("$(\"%1\").length").arg(item)).toInt() > 0);
        // Waits until the menu has stopped moving and nothing lies over the entry; a point taken
        // while it opens could belong to the entry next to it.
        const QPoint point = reachablePointOf(item);
        QWidget *w = view->webView();
        send(w, QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
        send(w, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
        send(w, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
    }

    // Deletes a panel from its own context menu, the list's question answered yes.
    void deleteFromItsMenu(const QString &id)
    {
        ModalAnswerer answerer;
        answerer.queue([](QWidget *dialog) {
            auto *box = qobject_cast<DeleteConfirmationBox *>(dialog);
            return box && ModalAnswerer::accept(box);
        });
        // Opened 70 percent of the way down the panel's magnify anchor. The question follows from
        // the click through the event loop, hence the waiting checks below, first for the answer
        // and then for the panel to be gone from the page.
        chooseFromMenu(reachablePointOf("#" + id + " a.app-orvn-magnify", 0.5, 0.7), QStringLiteral("Delete Panel"));
        QTRY_COMPARE(answerer.answered(), 1);
        QTRY_VERIFY(js(QString("document.getElementById('%1') === null").arg(id)).toBool());
    }

    QStringList listedNumbers() const
    {
        QStringList numbers;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            numbers << list()->topLevelItem(i)->text(0);
        return numbers;
    }

    // Each panel's number as the page labels it, by where the panel lies: comparable across a
    // showing of the page again, which gives the panels new ids.
    QMap<QString, QString> labelsByPlace()
    {
        QMap<QString, QString> labels;
        const QStringList ids = js("$('p.ordinalLabel').map(function(){return this.parentNode.id;}).get()").toStringList();
        for (const QString &id : ids) {
            // The key is the panel's box in whole pixels. Two panels with the same box would share
            // a key and one would be lost, so the caller also checks the number of entries.
            const QRect box = boxInPage(id).toRect();
            labels.insert(QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()),
                          js(QString("$('#%1 > p.ordinalLabel').text()").arg(id)).toString());
        }
        return labels;
    }

    // Where the panels lie in the page the target definition dialog shows, by id.
    static QMap<QString, QRect> panelsInDialog(TargetDefinitionDialog *dialog)
    {
        // The dialog shows the page in its main frame, with no device frame around it, so there is
        // no iframe to look through. The ids let a test ask for one panel wherever it lies.
        const QVariantMap boxes = dialog->webView()->page()->mainFrame()->evaluateJavaScript(
            "(function(){var fs=document.querySelector('div.fs').getBoundingClientRect(); var out={};"
            "var anchors=document.querySelectorAll('div.fs a.app-orvn-magnify');"
            "for(var i=0;i<anchors.length;++i){var r=anchors[i].parentNode.getBoundingClientRect();"
            " out[anchors[i].parentNode.id]={x:r.left-fs.left,y:r.top-fs.top,w:r.width,h:r.height};}"
            "return out;})()").toMap();
        QMap<QString, QRect> result;
        for (auto it = boxes.constBegin(); it != boxes.constEnd(); ++it) {
            const QVariantMap m = it.value().toMap();
            result.insert(it.key(), QRectF(m["x"].toDouble(), m["y"].toDouble(), m["w"].toDouble(),
                                           m["h"].toDouble()).toRect());
        }
        return result;
    }

private slots:
    void initTestCase()
    {
        capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
        QVERIFY(Vellor::BookFactory::instance());
    }
    void cleanupTestCase() { Logger::removeAppender(capture); }

    void init()
    {
        sandbox.clear();
        // Set after the sandbox has been cleared and before the view is created, so that the view
        // is made with the tablet device in the settings.
        LXSettings::instance()->setDeviceMode(kTabletDeviceName);
        view.reset(static_cast<ComicDesignView *>(DesignView::create(kComicBookType)));
        view->resize(1000, 1300);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // Drops what was logged while the view was built and shown, so that a test sees the
        // warnings of its own steps.
        capture->clear();
    }

    void cleanup()
    {
        if (view) {
            // A plugin widget without a parent has nothing to delete it, so that is done here
            // while the view can still name its plugins. The ones with a parent go with it.
            for (PluginWidget *plugin : view->plugins()) {
                if (auto *widget = dynamic_cast<QWidget *>(plugin); widget && !widget->parent())
                    delete widget;
            }
        }
        // The order counts: first the view, which shows the page, then the book that owns the
        // page, and last the folder that holds the book's files.
        view.reset();
        page = nullptr;
        book.reset();
        dir.reset();
    }

    void theEditorInTheViewSavesADraggedPanel()
    {
        openBookInView();
        // The offsets 37 and 21 differ from each other and are far beyond the tolerance of one
        // pixel, so a swapped or lost direction cannot pass.
        const QPoint from = westEdgeOf("reg-1");
        drag(view->webView(), from, from + QPoint(37, 21));
        // Moved in the page before anything is saved.
        QTRY_VERIFY2(near(boxInPage("reg-1"), QRectF(kPanels[0]).translated(37, 21)),
                     qPrintable(describe(boxInPage("reg-1"))));
        // The drag alone has to mark the view as modified, before save() is called.
        QVERIFY(view->isModified());
        const QList<QRectF> saved = saveAndReopen();
        QCOMPARE(saved.size(), 3);
        QVERIFY2(near(saved[0], QRectF(kPanels[0]).translated(37, 21)), qPrintable(describe(saved[0])));
        // The neighbour must come back where it was: a panel's move is not to touch another's box.
        QVERIFY2(near(saved[1], kPanels[1]), qPrintable(describe(saved[1])));
        // Shown again from the saved page: the list has the panel where the user left it.
        QVERIFY(showPage());
        QTRY_COMPARE(list()->topLevelItemCount(), 3);
        // The rows hold document coordinates, the panels here are in pixels of the page. The
        // rounded offset of div.fs takes one to the other.
        const QPoint fs(js("Math.round($('div.fs').offset().left)").toInt(), js("Math.round($('div.fs').offset().top)").toInt());
        const QRect listed = PanelManagerTree::panelData(list()->topLevelItem(0)).rect().translated(-fs);
        QVERIFY2(near(listed, QRectF(kPanels[0]).translated(37, 21)), qPrintable(describe(listed)));
    }

    // Undo from the tool bar takes back each drag of a page, not only its first one.
    void undoTakesBackEveryDrag_data()
    {
        QTest::addColumn<bool>("panelView");
        QTest::addColumn<QString>("handle");
        QTest::addColumn<QPointF>("grip");
        QTest::addColumn<QString>("moved");
        // handle is what the pointer grips, grip where within its box, and moved the element whose
        // place is then measured. They differ for the picture, where the press lands on the panel
        // view and the image inside it moves.
        QTest::newRow("active area") << false << "#reg-1 > div.data-app-orvn-lx-drag-w" << QPointF(0.5, 0.7) << "#reg-1";
        // Its 3 pixel border: the picture covers the rest of the panel view.
        QTest::newRow("panel view") << true << "#reg-1-magTarget" << QPointF(0.5, 0.002) << "#reg-1-magTarget";
        QTest::newRow("picture in the panel view") << true << "#reg-1-magTarget" << QPointF(0.5, 0.5)
                                                   << "#reg-1-magTarget > img";
    }
    void undoTakesBackEveryDrag()
    {
        QFETCH(bool, panelView);
        QFETCH(QString, handle);
        QFETCH(QPointF, grip);
        QFETCH(QString, moved);
        openBookInView();
        if (panelView) {
            // A panel view can be dragged only while it is shown: the panel is selected first,
            // which enables the tool bar, and the bar's last action, Show Panel, then opens the
            // view.
            click(westEdgeOf("reg-1"));
            QTRY_VERIFY(panelToolBar()->isEnabled());
            panelToolBar()->actions().last()->trigger();
            QVERIFY(js("$('#reg-1-magTarget').parent().hasClass('displayblock')").toBool());
        }
        // Measured in the page's window and not against div.fs, as the moved element may be a
        // panel, its view or the picture inside. Before and after are compared with each other, so
        // the origin does not matter.
        const auto box = [this, moved] {
            const QVariantMap r = js(QString("(function(){var r=$(%1)[0].getBoundingClientRect();"
                                             "return {x:r.left,y:r.top,w:r.width,h:r.height};})()")
                                         .arg(quoted(moved))).toMap();
            return QRectF(r["x"].toDouble(), r["y"].toDouble(), r["w"].toDouble(), r["h"].toDouble());
        };
        const QRectF before = box();
        QAction *undo = view->action("actionUndo");
        // Three rounds from the same starting place. A single one would pass even if an undo left
        // the next drag unrecorded.
        for (int round = 1; round <= 3; ++round) {
            // Looked up anew each round, once the undo has settled the element where a press can
            // reach it again.
            const QPoint from = reachablePointOf(handle, grip.x(), grip.y());
            drag(view->webView(), from, from + QPoint(37, 21));
            QTRY_VERIFY2(near(box(), before.translated(37, 21)), qPrintable(describe(box())));
            QTRY_VERIFY2(undo->isEnabled(), qPrintable(QString::number(round)));
            undo->trigger();
            QTRY_VERIFY2(near(box(), before), qPrintable(QStringLiteral("drag %1: %2").arg(round).arg(describe(box()))));
        }
    }

    // A click beside the panels ends the selection in the page and in the list, quietly.
    void aClickBesideThePanelsSelectsNoPanelWithoutAWarning()
    {
        openBookInView();
        click(westEdgeOf("reg-2"));
        QTRY_COMPARE(list()->currentItem(), list()->topLevelItem(1));
        capture->clear();
        // The point is 300, 392 on the page: below the upper panels, which end at 370, and above
        // the third, which starts at 420.
        click(reachablePointOf("div.fs", 0.5, 0.49));
        QTRY_VERIFY(!list()->currentItem());
        QCOMPARE(js("$('.data-app-orvn-lx-current-source').length").toInt(), 0);
        // The page reports the empty selection to the list as an empty id, which is not the same
        // as an unknown one and must leave no warning.
        QVERIFY(!capture->contains("DesignView.PanelManager", Level::Warn, "Cannot set current item.Invalid source id."));
    }

    void theListShowsThePanelsInReadingOrderWithThumbnailsAtAnyZoom_data()
    {
        QTest::addColumn<int>("zoomIndex");
        // The number is an index into the zoom box, not a percentage; the row's name tells which
        // zoom the entry stands for.
        QTest::newRow("100%") << 3;
        QTest::newRow("150%") << 5;
        QTest::newRow("75%") << 1;
    }
    void theListShowsThePanelsInReadingOrderWithThumbnailsAtAnyZoom()
    {
        QFETCH(int, zoomIndex);
        openBookInView({kPanels[0], kPanels[1], kPanels[2]});
        view->zoomBox()->setCurrentIndex(zoomIndex);
        const qreal zoom = view->webView()->zoomFactor();
        // Set up before the redraw is asked for, so that its signal cannot slip by.
        QSignalSpy drawn(list(), &PanelManagerTree::thumbnailsDrawn);
        list()->updateImage();
        QTRY_VERIFY(drawn.count() > 0);
        QVERIFY(list()->thumbnailsCurrent());
        // Drawing the thumbnails must leave the zoom the author chose as it was.
        QCOMPARE(view->webView()->zoomFactor(), zoom);
        QCOMPARE(listedIds(), QStringList({"reg-1", "reg-2", "reg-3"}));
        const QPoint fs(js("Math.round($('div.fs').offset().left)").toInt(), js("Math.round($('div.fs').offset().top)").toInt());
        for (int i = 0; i < kPanels.size(); ++i) {
            QTreeWidgetItem *row = list()->topLevelItem(i);
            QCOMPARE(row->text(0), QString::number(i + 1));
            const QRect rect = PanelManagerTree::panelData(row).rect();
            QVERIFY2(near(rect.translated(-fs), kPanels[i], 1), qPrintable(describe(rect.translated(-fs))));
            const QImage thumb = thumbnailOf(row);
            // Independent of the zoom: the size follows from the panel's rectangle in the
            // document, at most 192 either way.
            QCOMPARE(thumb.size(), shownSize(rect));
            // Inside the panel, away from its frame and label: the panel's own colour.
            const QColor seen = thumbnailAt(thumb, rect, QPoint(rect.width() * 3 / 4, rect.height() * 3 / 4));
            QVERIFY2(colourDistance(seen, kColours[i]) < 60,
                     qPrintable(QString("panel %1 shows %2").arg(i + 1).arg(seen.name())));
        }
    }

    // The page comes first: the list draws no thumbnail while held, and once the page takes
    // input every panel gets one, at the size the list shows it, of the panel's part of the page.
    void everyPanelGetsItsThumbnailOnceThePageIsReady()
    {
        openBookInView();
        // The drawing that belongs to opening the page has to be over first, or its signal would
        // be counted among the ones below.
        QTRY_VERIFY(list()->thumbnailsCurrent());
        QSignalSpy drawn(list(), &PanelManagerTree::thumbnailsDrawn);
        list()->holdThumbnails(true);
        list()->updateImage();
        // A few rounds of the event loop give a redraw that was put off the chance to run. As long
        // as the list is held, none may come, and the thumbnails count as out of date.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(drawn.count(), 0);
        QVERIFY(!list()->thumbnailsCurrent());
        list()->holdThumbnails(false);
        // The request made while held is kept and carried out once after the release, not once for
        // each time it was asked for.
        QTRY_COMPARE(drawn.count(), 1);

        // Shown anew: the rows are listed as the page loads, their thumbnails follow its ready.
        view->clearView();
        QCOMPARE(list()->topLevelItemCount(), 0);
        view->showPage(page);
        QVERIFY(QTest::qWaitFor([this] { return view->isReady(); }, kReadyTimeoutMs));
        // Compared without waiting: the rows have to be there at the moment the view reports
        // ready. The thumbnails on the next line may follow later.
        QCOMPARE(list()->topLevelItemCount(), kPanels.size());
        QTRY_VERIFY(list()->thumbnailsCurrent());
        const QPoint fs(js("Math.round($('div.fs').offset().left)").toInt(), js("Math.round($('div.fs').offset().top)").toInt());
        for (int i = 0; i < kPanels.size(); ++i) {
            QTreeWidgetItem *row = list()->topLevelItem(i);
            const QRect rect = PanelManagerTree::panelData(row).rect();
            QVERIFY2(near(rect.translated(-fs), kPanels[i], 1), qPrintable(describe(rect.translated(-fs))));
            const QImage thumb = thumbnailOf(row);
            QCOMPARE(thumb.size(), shownSize(rect));
            const QColor seen = thumbnailAt(thumb, rect, QPoint(rect.width() * 3 / 4, rect.height() * 3 / 4));
            QVERIFY2(colourDistance(seen, kColours[i]) < 60, qPrintable(QString("panel %1 shows %2").arg(i + 1).arg(seen.name())));
        }
    }

    // A panel that shows the page image alone has its thumbnail cut from the image; one with
    // anything else of the page over it is drawn from the view, showing what is over it.
    void thumbnailsComeFromThePageImageUnlessThePageShowsMoreOverAPanel_data()
    {
        QTest::addColumn<QString>("over");
        QTest::addColumn<int>("zoomIndex");
        QTest::addColumn<QColor>("seenOnSecond");
        // With nothing in over, no box is added and the second panel has to show its own colour;
        // the other rows expect the yellow of the box instead.
        QTest::newRow("the image alone") << QString() << 3 << kColours[1];
        QTest::newRow("the image alone at 150%") << QString() << 5 << kColours[1];
        QTest::newRow("a box over the second panel") << "background: rgb(250, 220, 0)" << 3 << QColor(250, 220, 0);
        // The box over the second panel is 260 - 40 = 220 wide, so two borders of 110 meet in the
        // middle and cover the point that is looked at, although the box has no background.
        QTest::newRow("a framed box over the second panel at 75%")
            << "border: 110px solid rgb(250, 220, 0)" << 1 << QColor(250, 220, 0);
        // The colour comes from a background image and not from a background colour, so a check
        // for the colour alone would overlook this box.
        QTest::newRow("an image over the second panel")
            << "background-image: linear-gradient(rgb(250, 220, 0), rgb(250, 220, 0))" << 3 << QColor(250, 220, 0);
    }
    void thumbnailsComeFromThePageImageUnlessThePageShowsMoreOverAPanel()
    {
        QFETCH(QString, over);
        QFETCH(int, zoomIndex);
        QFETCH(QColor, seenOnSecond);
        openBookInView();
        view->zoomBox()->setCurrentIndex(zoomIndex);
        QTRY_VERIFY(list()->thumbnailsCurrent());
        const QRect second = PanelManagerTree::panelData(list()->topLevelItem(1)).rect();
        if (!over.isEmpty()) {
            // Twenty pixels are left free on each side, so the box stays within the second panel
            // and cannot make another panel count as covered.
            js(QString("(function(){var d=document.createElement('div');d.id='over';"
                       "d.style.cssText='position:absolute;box-sizing:border-box;left:%1px;top:%2px;width:%3px;height:%4px;%5';"
                       "document.body.appendChild(d);})()")
                   .arg(second.x() + 20)
                   .arg(second.y() + 20)
                   .arg(second.width() - 40)
                   .arg(second.height() - 40)
                   .arg(over));
        }
        QSignalSpy drawn(list(), &PanelManagerTree::thumbnailsDrawn);
        list()->updateImage();
        QTRY_VERIFY(drawn.count() > 0);
        // With a box, two thumbnails are cut from the page image and one is rendered; without one,
        // three are cut and none is rendered. A panel with nothing over it must not be rendered
        // because its neighbour is.
        QCOMPARE(list()->thumbnailsCut(), over.isEmpty() ? kPanels.size() : kPanels.size() - 1);
        QCOMPARE(list()->thumbnailsRendered(), over.isEmpty() ? 0 : 1);
        const QPoint fs(js("Math.round($('div.fs').offset().left)").toInt(), js("Math.round($('div.fs').offset().top)").toInt());
        const QImage scan = drawPage();
        for (int i = 0; i < kPanels.size(); ++i) {
            QTreeWidgetItem *row = list()->topLevelItem(i);
            const QRect rect = PanelManagerTree::panelData(row).rect();
            const QImage thumb = thumbnailOf(row);
            QCOMPARE(thumb.size(), shownSize(rect));
            const QColor seen = thumbnailAt(thumb, rect, QPoint(rect.width() / 2, rect.height() / 2));
            const QColor wanted = i == 1 ? seenOnSecond : kColours[i];
            QVERIFY2(colourDistance(seen, wanted) < 60, qPrintable(QString("panel %1 shows %2").arg(i + 1).arg(seen.name())));
            // Sharp: away from the panel's edge, every thumbnail pixel is the page's own colour
            // there, not a blend.
            if (i == 1 && !over.isEmpty())
                continue;
            int blended = 0;
            for (int y = 0; y < thumb.height(); ++y) {
                for (int x = 0; x < thumb.width(); ++x) {
                    // The way back from a thumbnail pixel to the panel pixel it stands for, in
                    // whole numbers.
                    const QPoint inPanel(x * rect.width() / thumb.width(), y * rect.height() / thumb.height());
                    // Leaves out 12 pixels along the edge: the drawn frame is 6 wide, and scaling
                    // mixes its inner side with the fill.
                    if (inPanel.x() < 12 || inPanel.y() < 12 || inPanel.x() > rect.width() - 12 || inPanel.y() > rect.height() - 12)
                        continue;
                    // Stricter than the 60 used for a panel's colour: a blend of neighbouring
                    // pixels would already show here.
                    if (colourDistance(thumb.pixelColor(x, y), scan.pixelColor(rect.topLeft() + inPanel - fs)) >= 30)
                        ++blended;
                }
            }
            QVERIFY2(blended == 0, qPrintable(QString("panel %1: %2 pixels differ from the page").arg(i + 1).arg(blended)));
        }
        // Takes the added box out of the page again; in the rows without one there is nothing to
        // find and nothing happens.
        js("var o = document.getElementById('over'); if (o) o.parentNode.removeChild(o);");
    }

    // A fresh book's page shown and its second panel dragged, at once when the page takes
    // input or once its thumbnails are drawn and all is quiet; then saved: the page's files.
    QMap<QString, QByteArray> movedAndSaved(bool atOnce)
    {
        makeBook(kPanels);
        view->clearView();
        view->showPage(page);
        [&] { QVERIFY(QTest::qWaitFor([this] { return view->isReady(); }, kReadyTimeoutMs)); }();
        // At leisure the thumbnails are waited for; at once the drag follows directly on ready,
        // while they may still be outstanding.
        if (!atOnce)
            [&] { QTRY_VERIFY(list()->thumbnailsCurrent()); }();
        // pointOf() and not reachablePointOf(), because waiting for the page to hold still would
        // take away the haste this run is about.
        const QPoint from = pointOf("#reg-2 > div.data-app-orvn-lx-drag-w", 0.5, 0.7);
        drag(view->webView(), from, from + QPoint(-23, 41));
        [&] {
            QTRY_VERIFY2(near(boxInPage("reg-2"), QRectF(kPanels[1]).translated(-23, 41)),
                         qPrintable(describe(boxInPage("reg-2"))));
        }();
        const QList<QRectF> saved = saveAndReopen();
        [&] {
            QCOMPARE(saved.size(), kPanels.size());
            QVERIFY2(near(saved[1], QRectF(kPanels[1]).translated(-23, 41)), qPrintable(describe(saved[1])));
            // The two panels that were not dragged must be read back where they were drawn.
            QVERIFY2(near(saved[0], kPanels[0]) && near(saved[2], kPanels[2]),
                     qPrintable(describe(saved[0]) + describe(saved[2])));
        }();
        return pageFiles(page);
    }

    // A panel dragged as soon as the page takes input, its thumbnails still to come, is stored
    // exactly as the same drag made at leisure: the same bytes in every file of the page.
    void aPanelMovedAsSoonAsThePageIsReadyIsStoredExactly()
    {
        // Each call makes its own book in a new folder, so both runs start from the same page and
        // differ just in when the drag comes.
        const QMap<QString, QByteArray> atLeisure = movedAndSaved(false);
        // The helper records a failure and still returns a map, so the test has to ask before it
        // goes on to compare.
        QVERIFY(!QTest::currentTestFailed());
        const QMap<QString, QByteArray> atOnce = movedAndSaved(true);
        QVERIFY(!QTest::currentTestFailed());
        // At least markup and a style sheet; two empty maps would be equal and prove nothing.
        QVERIFY(atOnce.size() >= 2);
        QCOMPARE(atOnce, atLeisure);
    }

    void reorderingInTheListIsSentToThePageAndSaved()
    {
        openBookInView();
        list()->setCurrentItem(list()->topLevelItem(0));
        // Checked without waiting: choosing a row marks the panel in the page within the same
        // call.
        QVERIFY(js("$('#reg-1').hasClass('data-app-orvn-lx-current-source')").toBool());
        list()->moveCurrentPanel(2);
        QCOMPARE(js("$('#reg-1 p.ordinalLabel').text()").toString(), QStringLiteral("#3"));
        QCOMPARE(js("$('#reg-2 p.ordinalLabel').text()").toString(), QStringLiteral("#1"));
        QCOMPARE(listedIds(), QStringList({"reg-2", "reg-3", "reg-1"}));
        const QList<QRectF> saved = saveAndReopen();
        QCOMPARE(saved.size(), 3);
        // The saved panels come back sorted by ordinal. With the first moved to the end, the order
        // is second, third, first, while the boxes themselves have not changed.
        QVERIFY2(near(saved[0], kPanels[1]), qPrintable(describe(saved[0])));
        QVERIFY2(near(saved[1], kPanels[2]), qPrintable(describe(saved[1])));
        QVERIFY2(near(saved[2], kPanels[0]), qPrintable(describe(saved[2])));
    }

    void deletingOnePanelFromTheDockAsksAndIsSaved()
    {
        openBookInView();
        list()->setCurrentItem(list()->topLevelItem(1));
        ModalAnswerer answerer;
        // Starts as true, the opposite of what is expected, so the check below can pass only if
        // the dialog was really looked at.
        bool checkBoxShown = true;
        QString detail;
        answerer.queue([&](QWidget *dialog) {
            auto *box = qobject_cast<DeleteConfirmationBox *>(dialog);
            if (!box)
                return false;
            // A panel made from a region holds no text, so the question offers no box for deleting
            // it along.
            checkBoxShown = box->findChild<QCheckBox *>("additionalCheckBox")->isVisible();
            detail = box->findChild<QLabel *>("deleteObjects")->text();
            return ModalAnswerer::accept(box);
        });
        dock()->findChild<QAction *>("actionDeletePane")->trigger();
        QCOMPARE(answerer.answered(), 1);
        QVERIFY(!checkBoxShown);
        QCOMPARE(detail, QStringLiteral("Panel Number :2"));
        // The page has dropped the panel by the time the action returns, and the list and the
        // saved page follow with two.
        QVERIFY(js("document.getElementById('reg-2') === null").toBool());
        QCOMPARE(list()->topLevelItemCount(), 2);
        const QList<QRectF> saved = saveAndReopen();
        QCOMPARE(saved.size(), 2);
        QVERIFY2(near(saved[0], kPanels[0]), qPrintable(describe(saved[0])));
        QVERIFY2(near(saved[1], kPanels[2]), qPrintable(describe(saved[1])));
    }

    void deletingAllPanelsAsksOnceAndIsSaved_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }
    void deletingAllPanelsAsksOnceAndIsSaved()
    {
        QFETCH(bool, accept);
        openBookInView();
        ModalAnswerer answerer;
        if (accept)
            answerer.queueAccept();
        else
            answerer.queueReject();
        dock()->findChild<QAction *>("actionDelete_All_Pane")->trigger();
        QCOMPARE(answerer.answered(), 1);
        QCOMPARE(answerer.titles().value(0), QStringLiteral("Delete All Panes"));
        // The same number is expected in the list, the page and the saved file: none after a yes,
        // three after a no.
        const int left = accept ? 0 : 3;
        QCOMPARE(list()->topLevelItemCount(), left);
        QCOMPARE(js("$('div.fs a.app-orvn-magnify').length").toInt(), left);
        // Disabled after the action in both cases, also when the question was cancelled and the
        // panels are still there.
        QVERIFY(!panelToolBar()->isEnabled());
        QCOMPARE(saveAndReopen().size(), left);
    }

    void deletingInThePageAsksThroughTheList()
    {
        openBookInView();
        click(westEdgeOf("reg-3"));
        // The request below names no panel, so the list must have taken over the selection from
        // the page before it is sent.
        QTRY_COMPARE(list()->currentItem(), list()->topLevelItem(2));
        ModalAnswerer answerer;
        answerer.queueAccept();
        // Calls the bridge object from the page's side. The question comes from the list, and the
        // removal goes back to the page when it is accepted.
        js("panelManager.removePanelRequest()");
        QCOMPARE(answerer.answered(), 1);
        QVERIFY(js("document.getElementById('reg-3') === null").toBool());
        QCOMPARE(listedIds(), QStringList({"reg-1", "reg-2"}));
        QCOMPARE(saveAndReopen().size(), 2);
    }

    void deletePanelInAPanelsMenuDeletesThatPanel_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("no panel current before") << QString() << "reg-2" << true << QStringList{"reg-1", "reg-3"};
        // One panel is current while the menu is opened over another: the one under the pointer
        // has to go, not the current one.
        QTest::newRow("another panel current in the list")
            << "reg-1" << "reg-3" << true << QStringList{"reg-1", "reg-2"};
        QTest::newRow("cancelled") << QString() << "reg-2" << false << QStringList{"reg-1", "reg-2", "reg-3"};
    }
    void deletePanelInAPanelsMenuDeletesThatPanel()
    {
        QFETCH(QString, current);
        QFETCH(QString, opened);
        QFETCH(bool, accept);
        QFETCH(QStringList, left);
        openBookInView();
        if (!current.isEmpty()) {
            click(westEdgeOf(current));
            // Waits until the click has made its way from the page to the list, so that the menu
            // really opens with the other panel current.
            QTRY_COMPARE(PanelManagerTree::panelData(list()->currentItem()).sourceId(), current);
        }
        rightClick(reachablePointOf("#" + opened + " a.app-orvn-magnify", 0.5, 0.7));
        const QString item =
            "ul.context-menu-list:visible > li.context-menu-item:visible > span:contains('Delete Panel')";
        QTRY_VERIFY(js(QString("$(\"%1\").length").arg(item)).toInt() > 0);
        ModalAnswerer answerer;
        QString detail;
        answerer.queue([&](QWidget *dialog) {
            auto *box = qobject_cast<DeleteConfirmationBox *>(dialog);
            if (!box)
                return false;
            detail = box->findChild<QLabel *>("deleteObjects")->text();
            return accept ? ModalAnswerer::accept(box) : ModalAnswerer::reject(box);
        });
        const QPoint entry = reachablePointOf(item);
        QWidget *w = view->webView();
        send(w, QEvent::MouseMove, entry, Qt::NoButton, Qt::NoButton);
        send(w, QEvent::MouseButtonPress, entry, Qt::LeftButton, Qt::LeftButton);
        send(w, QEvent::MouseButtonRelease, entry, Qt::LeftButton, Qt::NoButton);
        QTRY_COMPARE(answerer.answered(), 1);
        // mid(4) cuts off reg- and leaves the number, so reg-2 must be asked about as panel 2.
        QCOMPARE(detail, QStringLiteral("Panel Number :") + opened.mid(4));
        QCOMPARE(js(QString("document.getElementById('%1') === null").arg(opened)).toBool(), accept);
        QCOMPARE(listedIds(), left);
        // The page is asked for its panels apart from the list, as one of them could be right and
        // the other not.
        QCOMPARE(js("$('div.fs a.app-orvn-magnify').map(function(){return this.parentNode.id;}).get()").toStringList(),
                 left);
        QCOMPARE(saveAndReopen().size(), left.size());
    }

    void deletingAPanelNumbersTheRestAsTheyAreShownAgain_data()
    {
        QTest::addColumn<QString>("deleted");
        QTest::newRow("the first") << "reg-1";
        QTest::newRow("one in the middle") << "reg-2";
        QTest::newRow("the last") << "reg-3";
    }
    void deletingAPanelNumbersTheRestAsTheyAreShownAgain()
    {
        QFETCH(QString, deleted);
        openBookInView();
        QStringList console;
        connect(page, &ComicPage::emitConsoleMessage, this, [&console](const QString &line) { console << line; });
        deleteFromItsMenu(deleted);
        // Whichever panel was deleted, the two left are numbered 1 and 2 without a gap, in the
        // page and in the list.
        QCOMPARE(pageLabels(), (QStringList{"#1", "#2"}));
        QCOMPARE(listedNumbers(), (QStringList{"1", "2"}));
        // Nothing is left to report of the deleted panel's number.
        QVERIFY(js("GView._model.validateContents(GView._model)").toBool());

        // A new panel takes the next number, in the page and in the list.
        chooseFromMenu(reachablePointOf("div.fs", 0.5, 395.0 / kPageSize.height()), QStringLiteral("New Vellor Panel"));
        QTRY_COMPARE(list()->topLevelItemCount(), 3);
        QCOMPARE(pageLabels(), (QStringList{"#1", "#2", "#3"}));
        QCOMPARE(listedNumbers(), (QStringList{"1", "2", "3"}));
        QVERIFY2(console.filter(QStringLiteral("naming conflict")).isEmpty(), qPrintable(console.join('\n')));

        // Shown again, every panel keeps the number it showed.
        const QMap<QString, QString> before = labelsByPlace();
        // Three entries show that no two panels lie on the same box, which the comparison by place
        // depends on.
        QCOMPARE(before.size(), 3);
        view->save();
        // Loads the saved page into the view again. The ids are given out anew by that, so the
        // labels are compared by where the panels lie.
        QVERIFY(showPage());
        QCOMPARE(labelsByPlace(), before);
        QCOMPARE(listedNumbers(), (QStringList{"1", "2", "3"}));
    }

    void aFindingAboutADeletedPanelGoesWithIt()
    {
        // The second and third panels overlap.
        QList<QRect> regions = kPanels;
        // Runs from 300 to 570 across and from 300 to 600 down. It so covers a part of the second
        // panel, which ends at 370 down, and misses the first, which ends at 290 across.
        regions[2] = QRect(300, 300, 270, 300);
        makeBook(regions);
        QStringList console;
        // Connected before the page is shown, because the finding is reported while the page
        // loads.
        connect(page, &ComicPage::emitConsoleMessage, this, [&console](const QString &line) { console << line; });
        QVERIFY(showPage());
        const QString finding = QStringLiteral("Source/Target Elements are overlapping at places: ");
        QTRY_VERIFY(!console.filter(finding).isEmpty());
        // The two panels are named by their shown numbers, at the end of the message.
        QVERIFY2(console.filter(finding).last().endsWith(finding + "#2, #3"), qPrintable(console.join('\n')));
        // Marks where the messages of the deletion begin, so that what came before is left out
        // below.
        const int before = console.size();

        deleteFromItsMenu("reg-1");
        // The overlap is told again under the numbers the panels show now.
        const QStringList after = console.mid(before);
        // Told exactly once after the deletion, and as #1, #2, since both panels moved up by one.
        QCOMPARE(after.filter(finding).size(), 1);
        QVERIFY2(after.filter(finding).first().endsWith(finding + "#1, #2"), qPrintable(after.join('\n')));
        QCOMPARE(pageLabels(), (QStringList{"#1", "#2"}));
        // Each panel's warning names the other by its shown number.
        QCOMPARE(js("GView._model._overlappingElements.join('|')").toString(), QStringLiteral("2|1"));

        // Shown again, the page reports the same.
        console.clear();
        view->save();
        QVERIFY(showPage());
        QTRY_VERIFY(!console.filter(finding).isEmpty());
        QVERIFY2(console.filter(finding).last().endsWith(finding + "#1, #2"), qPrintable(console.join('\n')));
    }

    void thePanelViewDialogShowsAMovedPanelWhereItIsNowWritingNothing()
    {
        openBookInView();
        const QMap<QString, QByteArray> files = bookFiles();
        // Makes sure that the snapshot found the book's files; two empty ones would compare as
        // equal.
        QVERIFY(files.size() > 3);
        // Moved by the page script as the panel tool bar moves it.
        list()->setCurrentItem(list()->topLevelItem(1));
        QTRY_VERIFY(js("$('#reg-2').hasClass('data-app-orvn-lx-current-source')").toBool());
        const QRect moved(200, 420, kPanels[1].width(), kPanels[1].height());
        // modifyPanelHandler() takes document coordinates, so the offset of the page box is added
        // to the place wanted on the page.
        js(QString("(function(){var fs=$('div.fs').offset();modifyPanelHandler(fs.left+%1,fs.top+%2,%3,%4);})()")
               .arg(moved.x()).arg(moved.y()).arg(moved.width()).arg(moved.height()));
        QVERIFY2(near(boxInPage("reg-2"), moved, 2), qPrintable(describe(boxInPage("reg-2"))));

        ModalAnswerer answerer;
        QMap<QString, QRect> shown;
        answerer.queue([&shown](QWidget *dialog) {
            auto *target = qobject_cast<TargetDefinitionDialog *>(dialog);
            if (!target)
                return false;
            // Read while the dialog is open, as its page goes with it. It is then rejected, so
            // nothing it shows can be written back.
            shown = panelsInDialog(target);
            return ModalAnswerer::reject(target);
        });
        // Edit Panel is the last but one action of the bar, Show Panel the last.
        QAction *edit = panelToolBar()->actions().at(panelToolBar()->actions().size() - 2);
        edit->trigger();
        QCOMPARE(answerer.answered(), 1);
        // The panel has been moved but not saved, so the dialog must take its place from the live
        // page and not from the file.
        QVERIFY2(near(shown.value("reg-2"), moved, 2), qPrintable(describe(shown.value("reg-2"))));
        QVERIFY2(near(shown.value("reg-1"), kPanels[0], 2), qPrintable(describe(shown.value("reg-1"))));
        const QMap<QString, QByteArray> now = bookFiles();
        QStringList changed;
        // The names of both snapshots are gone through, so a file that was added or removed is
        // found as well: it has no value on one side.
        for (const QString &name : now.keys() + files.keys()) {
            if (now.value(name) != files.value(name) && !changed.contains(name))
                changed << name;
        }
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(", ")));
    }

    void setMagnificationFromTheDockReachesThePage()
    {
        openBookInView();
        // The list has no current row here, so the action itself has to choose the first one,
        // which is checked after the answer.
        QVERIFY(!list()->currentItem());
        ModalAnswerer answerer;
        answerer.queue([](QWidget *dialog) {
            auto *mag = qobject_cast<MagFactorDialog *>(dialog);
            if (!mag)
                return false;
            mag->findChild<QPushButton *>("btn250")->click();
            return ModalAnswerer::accept(mag);
        });
        QAction *magnify = nullptr;
        for (QAction *action : dock()->controlsToolBar()->actions()) {
            // Found by its text among the dock's controls, so its place there may change.
            if (action->text() == QLatin1String("Set Magnification Factor"))
                magnify = action;
        }
        QVERIFY(magnify);
        magnify->trigger();
        QCOMPARE(answerer.answered(), 1);
        QCOMPARE(list()->currentItem(), list()->topLevelItem(0));
        // The model counts from 0, so this is the panel made current. The same value has to come
        // back after the page has been saved and shown again.
        QCOMPARE(js("GView._model.getZoomLevel(0)").toDouble(), 250.0);
        view->save();
        QVERIFY(showPage());
        QCOMPARE(js("GView._model.getZoomLevel(0)").toDouble(), 250.0);
    }

    void showPanelFromThePanelToolBarShowsTheViewAndItsBox()
    {
        openBookInView();
        click(westEdgeOf("reg-2"));
        QTRY_VERIFY(panelToolBar()->isEnabled());
        QAction *show = panelToolBar()->actions().last();
        // Checkable, so one trigger shows the panel view and the next hides it; the label on the
        // tool bar follows with Panel View or Active Area.
        QVERIFY(show->isCheckable());
        show->trigger();
        QVERIFY(js("$('#reg-2-magTarget').parent().hasClass('displayblock')").toBool());
        QVERIFY(show->isChecked());
        QCOMPARE(panelToolBar()->findChildren<QLabel *>().first()->text(), QStringLiteral("Panel View:"));
        show->trigger();
        QVERIFY(!js("$('#reg-2-magTarget').parent().hasClass('displayblock')").toBool());
        QCOMPARE(panelToolBar()->findChildren<QLabel *>().first()->text(), QStringLiteral("Active Area:"));
    }

    void editPanelOpensTheTargetDialogAndTheRectangleGoesBack()
    {
        openBookInView();
        list()->setCurrentItem(list()->topLevelItem(1));
        // The place of the panel view before the edit, to be compared with what the dialog starts
        // from.
        const QVariantMap before = js("(function(){var t=GView.getTargetPosition(GView, $('#reg-2 a'));"
                                      "return {x:t.left,y:t.top,w:t.width,h:t.height};})()").toMap();
        ModalAnswerer answerer;
        QVariantMap shown;
        answerer.queue([&shown](QWidget *dialog) {
            auto *target = qobject_cast<TargetDefinitionDialog *>(dialog);
            if (!target)
                return false;
            QWebFrame *frame = target->webView()->page()->mainFrame();
            // Read before the rectangle is changed: the dialog has to open with the rectangle the
            // page had.
            shown = frame->evaluateJavaScript("targetDefinition.getRect()").toMap();
            // Sets the box by script to values unlike the ones before. Accepting the dialog is
            // what carries them back to the page.
            frame->evaluateJavaScript("$('.data-app-orvn-lx-target-definition').css({left:'250px',top:'60px',"
                                      "width:'300px',height:'360px'})");
            return ModalAnswerer::accept(target);
        });
        QAction *edit = panelToolBar()->actions().at(panelToolBar()->actions().size() - 2);
        QCOMPARE(edit->text(), QStringLiteral("Edit Panel"));
        edit->trigger();
        QCOMPARE(answerer.answered(), 1);
        QCOMPARE(qRound(shown.value("x").toDouble()), qRound(before.value("x").toDouble()));
        QCOMPARE(qRound(shown.value("width").toDouble()), qRound(before.value("w").toDouble()));
        const QVariantMap after = js("(function(){var t=GView.getTargetPosition(GView, $('#reg-2 a'));"
                                     "return {x:t.left,y:t.top,w:t.width,h:t.height};})()").toMap();
        // Rounded, because positions in the page need not be whole numbers.
        QCOMPARE(qRound(after.value("x").toDouble()), 250);
        QCOMPARE(qRound(after.value("y").toDouble()), 60);
        QCOMPARE(qRound(after.value("w").toDouble()), 300);
        QCOMPARE(qRound(after.value("h").toDouble()), 360);
        // Saved and shown again, the panel view keeps the rectangle.
        view->save();
        QVERIFY(showPage());
        const QVariantMap reloaded = js("(function(){var t=GView.getTargetPosition(GView, $('#reg-2 a'));"
                                        "return {x:t.left,y:t.top,w:t.width,h:t.height};})()").toMap();
        QCOMPARE(qRound(reloaded.value("x").toDouble()), 250);
        QCOMPARE(qRound(reloaded.value("w").toDouble()), 300);
    }

    void thePanelToolBarEditsTheSelectedPanelWithinThePage()
    {
        openBookInView();
        const int fx = js("Math.round($('div.fs').offset().left)").toInt();
        const int fy = js("Math.round($('div.fs').offset().top)").toInt();
        // The bar may place a panel within the page box and nowhere else; the bounds are in
        // document coordinates, as are its fields.
        QCOMPARE(panelToolBar()->boundaries(), QRect(fx, fy, kPageSize.width(), kPageSize.height()));
        click(westEdgeOf("reg-1"));
        QTRY_VERIFY(panelToolBar()->isEnabled());
        QCOMPARE(panelToolBar()->findChildren<QLabel *>().first()->text(), QStringLiteral("Active Area:"));
        QCOMPARE(toolBarEdit(0)->text().toInt(), fx + kPanels[0].x());
        QVERIFY(qAbs(toolBarEdit(2)->text().toInt() - kPanels[0].width()) <= 1);

        // Beyond the right edge: x and width spring back, the new y still goes.
        toolBarEdit(0)->setText(QString::number(fx + 500));
        // The x set above has not been committed; finishing the y sends all the fields. From 500,
        // a width of 260 would reach 760 on a page 600 wide, so x is refused, while a y of 50 fits
        // and is kept.
        typeInto(toolBarEdit(1), QString::number(fy + 50));
        QCOMPARE(toolBarEdit(0)->text().toInt(), fx + kPanels[0].x());
        QTRY_COMPARE(js("Math.round($('#reg-1').offset().top)").toInt(), fy + 50);
        // Here the panel ends at 100 + 260 = 360, inside the page, so the value reaches the page
        // as typed.
        typeInto(toolBarEdit(0), QString::number(fx + 100));
        QCOMPARE(js("Math.round($('#reg-1').offset().left)").toInt(), fx + 100);
        const QList<QRectF> saved = saveAndReopen();
        QVERIFY2(near(saved[0], QRectF(100, 50, kPanels[0].width(), kPanels[0].height())), qPrintable(describe(saved[0])));
    }

    void detectionOnAFreshPageRunsWithoutQuestionAndIsSaved()
    {
        openBookInView({});
        QVERIFY(page->isGeneratedByApp());
        // A page made here without panels is the case that needs no question; the two tests after
        // this one take the others.
        QVERIFY(!page->hasPanes());
        ModalAnswerer answerer;
        QStringList seen;
        answerer.queue([&seen](QWidget *dialog) {
            seen << dialog->metaObject()->className();
            // Returning false leaves the dialog alone. The handler just notes what came up, and a
            // progress dialog is the one kind allowed.
            return false;
        });
        QCOMPARE(view->action("actionDetectPane")->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
        view->action("actionDetectPane")->trigger();
        QVERIFY(seen.isEmpty() || seen.first() == QLatin1String("QProgressDialog"));
        // Detection loads the page anew, so the view has to become ready again before the list and
        // the page can be read.
        QTRY_VERIFY_WITH_TIMEOUT(view->isReady(), kReadyTimeoutMs);
        QVERIFY(QTest::qWaitFor([this] { return js("pageLoaded === true").toBool(); }, kReadyTimeoutMs));
        QTRY_COMPARE(list()->topLevelItemCount(), 3);
        const QList<QRectF> saved = saveAndReopen();
        QCOMPARE(saved.size(), 3);
        // Eight pixels of tolerance in place of one, since detection finds the panels in the
        // picture and is not told where they were drawn.
        for (int i = 0; i < 3; ++i)
            QVERIFY2(near(saved[i], kPanels[i], 8), qPrintable(describe(saved[i])));
    }

    void aPageNotMadeHereIsAskedOnlyTheFirstQuestion_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("continued") << true;
        QTest::newRow("cancelled") << false;
    }
    void aPageNotMadeHereIsAskedOnlyTheFirstQuestion()
    {
        QFETCH(bool, accept);
        makeBook({kPanels[0]});
        // Another tool's page: no generator of ours.
        QString html = QFileUtils::readTextFile(page->getFilePath());
        // The mark has to be in the file to begin with; otherwise the replacement would change
        // nothing and the page would still count as made here.
        const int at = html.indexOf(QStringLiteral("name=\"generator\""));
        QVERIFY2(at > 0, qPrintable(html.left(600)));
        html.replace(QRegularExpression(QStringLiteral("<meta[^>]*name=\"generator\"[^>]*>")), QString());
        QVERIFY(QFileUtils::writeTextFile(page->getFilePath(), html));
        // Opened a second time from disk, because the page object in book was made before the file
        // was changed.
        std::unique_ptr<Vellor::FixedLayoutBook> other(Vellor::BookFactory::instance()->openBook(opfPath));
        QVERIFY(other);
        auto *foreign = qobject_cast<ComicPage *>(other->page(0));
        foreign->parsePage();
        QVERIFY(!foreign->isGeneratedByApp());
        QVERIFY(foreign->hasPanes());
        view->setPage(foreign);
        ModalAnswerer answerer;
        if (accept)
            answerer.queueAccept();
        else
            answerer.queueReject();
        view->detectCurrentPageRegion();
        // value(0) is an empty text if no question came, so this fails without reading past the
        // end.
        QVERIFY(answerer.texts().value(0).contains("was not created using Panelora"));
        QVERIFY(!answerer.texts().join(' ').contains("already been done"));
        // Detection writes the page's regions; a refusal leaves the page as it was.
        QCOMPARE(foreign->getRegions().size(), size_t(accept ? 3 : 0));
        // The count of panes includes the one the page was read with, whereas the regions come
        // from detection. After a refusal there are therefore one pane and no region.
        QCOMPARE(foreign->getPaneCount(), accept ? 3 : 1);
        QTRY_VERIFY_WITH_TIMEOUT(!accept || view->isReady(), kReadyTimeoutMs);
        // The page belongs to a book that ends with this function, so the view has to let go of it
        // first.
        view->clearView();
        view->setPage(nullptr);
    }

    void detectionSettingsOfThePageWithTheShortcut()
    {
        makeBook({});
        view->setPage(page);
        QCOMPARE(view->action("actionPaneDetectionSettings")->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
        ModalAnswerer answerer;
        answerer.queue([](QWidget *dialog) {
            auto *settings = qobject_cast<PaneDetectionSettingsDialog *>(dialog);
            if (!settings)
                return false;
            // Set in the dialog and read back from the page below, which covers the way from the
            // spin box to the page's own parameters.
            settings->findChild<QSpinBox *>("spnTopMargin")->setValue(40);
            return ModalAnswerer::accept(settings);
        });
        view->action("actionPaneDetectionSettings")->trigger();
        QCOMPARE(answerer.answered(), 1);
        QCOMPARE(page->getPaneDetectionParams().topMargin, 40);
    }

    void aNewPanelFromThePagesMenuInTheViewIsListedAndSaved()
    {
        openBookInView();
        const QPoint at = reachablePointOf("div.fs", 0.5, 0.49);
        QWidget *w = view->webView();
        send(w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        send(w, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &event);
        send(w, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        const QString item = "ul.context-menu-list:visible > li.context-menu-item:visible > span:contains('New Vellor Panel')";
        QTRY_VERIFY(js(QString("$(\"%1\").length").arg(item)).toInt() > 0);
        const QPoint entry = reachablePointOf(item);
        send(w, QEvent::MouseMove, entry, Qt::NoButton, Qt::NoButton);
        send(w, QEvent::MouseButtonPress, entry, Qt::LeftButton, Qt::LeftButton);
        send(w, QEvent::MouseButtonRelease, entry, Qt::LeftButton, Qt::NoButton);
        QTRY_COMPARE(list()->topLevelItemCount(), 4);
        QCOMPARE(list()->topLevelItem(3)->text(0), QStringLiteral("4"));
        const QList<QRectF> saved = saveAndReopen();
        QCOMPARE(saved.size(), 4);
        // The new panel is 150 x 200 and centred on the click at 300, 392: 300 - 75 = 225 and 392
        // - 100 = 292.
        QVERIFY2(near(saved[3], QRectF(225, 292, 150, 200), 3), qPrintable(describe(saved[3])));
    }

    // The page's own files (markup and style sheets, not the book's) as bytes, by name.
    QMap<QString, QByteArray> pageFiles(ComicPage *of) const
    {
        QMap<QString, QByteArray> files;
        // The sheets shared by the whole book can lie in the same folder; they are left out by
        // their full path, not by their name.
        const QStringList bookSheets = {QFileInfo(of->getBook()->templateCssPath()).absoluteFilePath(),
                                        QFileInfo(of->getBook()->fontsCssPath()).absoluteFilePath()};
        const QDir folder = QFileInfo(of->getFilePath()).absoluteDir();
        for (const QFileInfo &file : folder.entryInfoList({"*.html", "*.xhtml", "*.css"}, QDir::Files)) {
            if (!bookSheets.contains(file.absoluteFilePath()))
                files.insert(file.fileName(), QFileUtils::readFile(file.filePath()));
        }
        return files;
    }

    // A fresh book's page shown, a panel dragged, every panel view opened and closed when asked
    // (which sets their editing up), then the view's state written into the page and the
    // page's files written anew from it.
    QMap<QString, QByteArray> editedAndSaved(bool openPanelViews, bool templateSheet)
    {
        makeBook(kPanels);
        // Without the book's template sheet nothing positions the view panels but the editor.
        if (!templateSheet)
            [&] { QVERIFY(QFileUtils::writePlainTextFile(book->templateCssPath(), "/* emptied */\n")); }();
        [&] { QVERIFY(showPage()); }();
        [&] { QTRY_COMPARE(list()->topLevelItemCount(), kPanels.size()); }();
        // Unpositioned, the panels follow the page image in the flow, below the frame's window.
        if (!templateSheet)
            js("document.getElementById('reg-1').scrollIntoView()");
        const QPoint from = westEdgeOf("reg-1");
        drag(view->webView(), from, from + QPoint(37, 21));
        // Does nothing unless the views are to be opened. Showing a view makes it resizable, which
        // is checked as proof that its editing was set up.
        for (int i = 1; openPanelViews && i <= kPanels.size(); ++i) {
            js(QString("GView.showPanelView($('#reg-%1 a.app-orvn-magnify')[0])").arg(i));
            [&] { QVERIFY(js(QString("!!$('#reg-%1-magTarget').resizable('instance')").arg(i)).toBool()); }();
            js("GView.hidePanelView()");
        }
        // The counterpart for the other run: if the views were set up anyway, the two runs would
        // not differ and the comparison would say nothing.
        if (!openPanelViews)
            [&] { QVERIFY(!js("!!$('#reg-2-magTarget').resizable('instance')").toBool()); }();
        view->save();
        // The files are deleted so that what is compared was written by the save below. The names
        // are collected before the first one goes.
        for (const QString &name : pageFiles(page).keys())
            QFile::remove(QFileInfo(page->getFilePath()).absoluteDir().filePath(name));
        [&] { QVERIFY(page->save()); }();
        return pageFiles(page);
    }

    void aSavedPageIsTheSameWhetherItsPanelViewsWereOpenedOrNot_data()
    {
        QTest::addColumn<bool>("templateSheet");
        QTest::newRow("with the book's template sheet") << true;
        QTest::newRow("without it") << false;
    }
    void aSavedPageIsTheSameWhetherItsPanelViewsWereOpenedOrNot()
    {
        QFETCH(bool, templateSheet);
        const QMap<QString, QByteArray> untouched = editedAndSaved(false, templateSheet);
        QVERIFY(!QTest::currentTestFailed());
        // The map is sorted by file name: the first entry is the markup and the last the style
        // sheet, as the two checks below read them.
        QCOMPARE(untouched.size(), 2);
        QVERIFY(untouched.first().contains("reg-3-magTarget"));
        QVERIFY(untouched.last().contains("#reg-3-magTarget img"));
        // Byte for byte: what the editor adds to a panel view when it is opened must not be left
        // in the markup or the sheet.
        QCOMPARE(editedAndSaved(true, templateSheet), untouched);
    }

    void aSecondLoadFinishedKeepsTheListAsItWas()
    {
        openBookInView();
        const QStringList before = listedIds();
        // A picture drawn anew gets another cache key, even if it looks the same, which tells a
        // redraw from an untouched icon.
        const qint64 thumbnail = list()->topLevelItem(0)->icon(0).cacheKey();
        dock()->initDock(true);
        dock()->initDock(true);
        // The page is drawn again for the thumbnails; the rows stay.
        QTRY_VERIFY(list()->topLevelItem(0)->icon(0).cacheKey() != thumbnail);
        QCOMPARE(listedIds(), before);
        const QRect bounds = panelToolBar()->boundaries();
        // With false the dock must not disturb what the tool bar already knows about the page's
        // bounds.
        dock()->initDock(false);
        QCOMPARE(panelToolBar()->boundaries(), bounds);
    }

    // What the editor draws over the page (the page's menu, ordinal labels, "Warning" buttons)
    // never reaches a thumbnail, and a reorder draws the thumbnails again under their new
    // ordinals.
    void thumbnailsShowThePanelsPartOfThePageAloneAfterAMenuAndAReorder()
    {
        // The fourth panel overlaps the first two: the page marks them with warnings.
        const QList<QRect> panels = {kPanels[0], kPanels[1], kPanels[2], QRect(200, 200, 200, 300)};
        openBookInView(panels);
        // The overlap marks come from the page's own checks after loading, so they have to be
        // waited for before they can serve as overlays.
        QTRY_VERIFY(js("$('.warning-tool-button:visible').length").toInt() > 0);
        const QPoint fs(js("Math.round($('div.fs').offset().left)").toInt(), js("Math.round($('div.fs').offset().top)").toInt());
        const auto checkClean = [&](const QString &when) {
            // Collected at each call, since the menu is open the first time and closed the second.
            QList<QRect> overlays = boxesOf("ul.context-menu-list") + boxesOf("p.ordinalLabel")
                                    + boxesOf(".warning-tool-button");
            // Without an overlay the loops below would find nothing to complain about and the test
            // would pass idly.
            QVERIFY2(!overlays.isEmpty(), qPrintable(when));
            const QImage scan = drawPage();
            for (int i = 0; i < list()->topLevelItemCount(); ++i) {
                QTreeWidgetItem *row = list()->topLevelItem(i);
                // The editor's frame around each panel (lime, red where panels overlap) neither.
                const QRect rect = PanelManagerTree::panelData(row).rect();
                const QImage thumb = thumbnailOf(row);
                // The middle of the left and of the top edge, where the editor's frame would run
                // if it got into the picture.
                for (const QPoint &edge : {QPoint(0, rect.height() / 2), QPoint(rect.width() / 2, 0)}) {
                    const QColor seen = thumbnailAt(thumb, rect, edge);
                    const QColor page = scan.pixelColor(rect.topLeft() + edge - fs);
                    // A thumbnail drawn smaller than its panel blends its edge pixel with what
                    // lies just outside the panel: black frame and white page give a grey there,
                    // the editor's lime or red frame would give a colour.
                    const bool grey = qAbs(seen.red() - seen.green()) < 30 && qAbs(seen.green() - seen.blue()) < 30;
                    QVERIFY2(colourDistance(seen, page) < 120 || (grey && thumb.width() < rect.width()),
                             qPrintable(QString("%1: row %2 shows %3 on its edge, the page %4")
                                            .arg(when, row->text(0), seen.name(), page.name())));
                }
                for (const QRect &overlay : overlays) {
                    // Up to three percent of the pixels may differ, which leaves room for scaling
                    // at colour borders; a label or a menu in the picture would cover far more of
                    // its own area.
                    const double share = differingShare(row, overlay, fs);
                    QVERIFY2(share < 0.03, qPrintable(QString("%1: row %2 differs from the page in %3% under an overlay")
                                                          .arg(when).arg(row->text(0)).arg(share * 100)));
                }
            }
        };

        // The page's menu opened between the panel rows, reaching over the third one.
        rightClick(reachablePointOf("div.fs", 0.3, 395.0 / kPageSize.height()));
        QTRY_VERIFY(js("$('ul.context-menu-list:visible').length").toInt() > 0);
        const QRect menu = boxesOf("ul.context-menu-list").value(0);
        // The menu must really lie over the third panel, or its absence from that thumbnail would
        // be no result.
        QVERIFY2(menu.intersects(PanelManagerTree::panelData(list()->topLevelItem(2)).rect()), qPrintable(describe(menu)));
        // Remembered so that the wait below ends with the redraw asked for here and not with an
        // earlier picture.
        qint64 before = list()->topLevelItem(2)->icon(0).cacheKey();
        list()->updateImage();
        QTRY_VERIFY(list()->topLevelItem(2)->icon(0).cacheKey() != before);
        checkClean("menu open");
        // The page looks as it did: its marks are back.
        QVERIFY(js("$('ul.context-menu-list:visible').length").toInt() > 0);
        QVERIFY(js("$('p.ordinalLabel:visible').length").toInt() == panels.size());
        // An element with this id must not be left in the page once the thumbnails are drawn.
        QCOMPARE(js("$('#px-thumbnail-page-only').length").toInt(), 0);
        // A press on the layer beneath the menu closes it, as a click beside the menu would.
        js("$('#context-menu-layer').trigger('mousedown')");
        QTRY_VERIFY(js("$('ul.context-menu-list:visible').length").toInt() == 0);

        // The first panel moved to the end: every row is renumbered and drawn again.
        list()->setCurrentItem(list()->topLevelItem(0));
        QTRY_VERIFY(js("$('#reg-1').hasClass('data-app-orvn-lx-current-source')").toBool());
        // The key is taken from the second row, since that panel, reg-2, becomes the first after
        // the move. Comparing with row 0 below so compares two pictures of the same panel.
        before = list()->topLevelItem(1)->icon(0).cacheKey();
        list()->moveCurrentPanel(3);
        QCOMPARE(listedIds(), QStringList({"reg-2", "reg-3", "reg-4", "reg-1"}));
        QTRY_VERIFY(list()->topLevelItem(0)->icon(0).cacheKey() != before);
        for (int i = 0; i < list()->topLevelItemCount(); ++i) {
            QTreeWidgetItem *row = list()->topLevelItem(i);
            QCOMPARE(row->text(0), QString::number(i + 1));
            const QString id = PanelManagerTree::panelData(row).sourceId();
            // The page's label and the row's number are compared through the panel's id, so both
            // sides agree on which panel has which number.
            QCOMPARE(js(QString("$('#%1 p.ordinalLabel').text()").arg(id)).toString(), QString("#%1").arg(i + 1));
        }
        checkClean("after the reorder");
        // The selected panel's mark is the editor's too, and stays on the page.
        QVERIFY(js("$('#reg-1').hasClass('data-app-orvn-lx-current-source')").toBool());
    }

    // Save and refresh load the page anew: it stays scrolled and zoomed as the author left it.
    void theViewKeepsItsScrollAndZoomWhenThePageIsLoadedAgain_data()
    {
        QTest::addColumn<int>("zoomIndex");
        QTest::addColumn<bool>("save");
        QTest::newRow("save at 100%") << 3 << true;
        QTest::newRow("save at 150%") << 5 << true;
        QTest::newRow("refresh at 150%") << 5 << false;
    }
    void theViewKeepsItsScrollAndZoomWhenThePageIsLoadedAgain()
    {
        QFETCH(int, zoomIndex);
        QFETCH(bool, save);
        // Smaller than the page in its device frame, so that there is something to scroll.
        view->resize(700, 700);
        openBookInView();
        if (zoomIndex >= 0)
            view->zoomBox()->setCurrentIndex(zoomIndex);
        const qreal zoom = view->webView()->zoomFactor();
        QWebFrame *main = view->webView()->page()->mainFrame();
        // Limited to what the bars allow; a position past the end would be cut back, and the
        // comparison below would then wait in vain.
        const QPoint scrolled(qMin(40, main->scrollBarMaximum(Qt::Horizontal)), qMin(300, main->scrollBarMaximum(Qt::Vertical)));
        // Makes sure of a real distance from the top, as a page that cannot scroll would keep its
        // position without any effort.
        QVERIFY(scrolled.y() > 100);
        main->setScrollPosition(scrolled);
        QTRY_COMPARE(main->scrollPosition(), scrolled);
        // The page edited, as the author does before saving.
        const QPoint from = westEdgeOf("reg-1");
        drag(view->webView(), from, from + QPoint(12, 9));
        QTRY_VERIFY(view->isModified());
        // A drag near the edge may scroll the view along.
        const QPoint kept = main->scrollPosition();
        if (save)
            view->saveAndRefresh();
        else
            view->refresh();
        // Loading again replaces the page, so the same three signs of a settled page are waited
        // for as in showPage().
        QVERIFY(QTest::qWaitFor([this] { return view->isReady(); }, kReadyTimeoutMs));
        QTRY_COMPARE(main->evaluateJavaScript("document.readyState").toString(), QStringLiteral("complete"));
        QTRY_VERIFY(js("pageLoaded === true").toBool());
        QCOMPARE(view->webView()->zoomFactor(), zoom);
        QCOMPARE(main->scrollPosition(), kept);
        // Another page, or the same one shown afresh, opens at its top-left.
        QVERIFY(showPage());
        // The position is kept for a reload only: showPage() clears the view first, and after that
        // it must start at the top left.
        QCOMPARE(main->scrollPosition(), QPoint(0, 0));
    }

    // The page's menu opens where every entry of it and of its sub-menu can be seen.
    void thePagesMenuOpensInsideTheView_data()
    {
        QTest::addColumn<int>("zoomIndex");
        // spot is a place on the page in its own pixels. fromCorner is the distance from the
        // view's right and bottom edge, with a negative value meaning the middle in that
        // direction. A zoomIndex of -1 leaves the zoom as it is.
        QTest::addColumn<QPointF>("spot");
        QTest::addColumn<QPoint>("fromCorner");
        // Spots of the page beside the panels, brought near an edge of the view; away from
        // the page's own edges the page cannot know where the view ends.
        QTest::newRow("page corner at the bottom right") << -1 << QPointF(585, 780) << QPoint(12, 12);
        QTest::newRow("mid-page at the bottom right") << 5 << QPointF(585, 395) << QPoint(12, 12);
        QTest::newRow("mid-page at the bottom") << 5 << QPointF(300, 395) << QPoint(-1, 12);
        QTest::newRow("mid-page at the right") << 5 << QPointF(585, 395) << QPoint(12, -1);
    }
    void thePagesMenuOpensInsideTheView()
    {
        QFETCH(int, zoomIndex);
        QFETCH(QPointF, spot);
        QFETCH(QPoint, fromCorner);
        view->resize(700, 700);
        openBookInView();
        if (zoomIndex >= 0)
            view->zoomBox()->setCurrentIndex(zoomIndex);
        QWebFrame *main = view->webView()->page()->mainFrame();
        const QPoint page = pointOf("div.fs", spot.x() / kPageSize.width(), spot.y() / kPageSize.height());
        const QRect visible = visibleViewArea();
        // Near the right or bottom edge as the row asks, else in the middle.
        const QPoint target(fromCorner.x() < 0 ? visible.center().x() : visible.right() - fromCorner.x(),
                            fromCorner.y() < 0 ? visible.center().y() : visible.bottom() - fromCorner.y());
        // Scrolling on by the difference brings the spot to the target: if it lies at 900 and
        // should be at 650, the page moves by 250.
        main->setScrollPosition(main->scrollPosition() + page - target);
        const QPoint at = reachablePointOf("div.fs", spot.x() / kPageSize.width(), spot.y() / kPageSize.height());
        // The scroll position is cut off at the ends of the document, so this makes sure that the
        // spot really arrived near the edge before the menu is judged.
        QVERIFY2((at - target).manhattanLength() <= 2, qPrintable(QString("%1,%2").arg(at.x()).arg(at.y())));
        rightClick(at);
        const QString root = "ul.context-menu-list.context-menu-root:visible";
        QTRY_COMPARE(js(QString("$(%1).length").arg(quoted(root))).toInt(), 1);
        // Counts direct children, so the entries of the sub-menu inside the last one are not
        // included.
        QCOMPARE(js(QString("$(%1).children('li.context-menu-item').length").arg(quoted(root))).toInt(), 3);
        // Within a pixel: boxes in the page are fractional once zoomed.
        const QRect inView = visible.adjusted(-1, -1, 1, 1);
        const QRect menu = boxInView(root);
        QVERIFY2(inView.contains(menu), qPrintable(describe(menu) + " not in " + describe(visible)));
        // The sub-menu of the last entry, once the pointer rests on it.
        const QString last = QString("%1 > li.context-menu-item:last").arg(root);
        const QPoint entry = reachablePointOf(last);
        // Resting the pointer is enough to open the sub-menu; a press would choose the entry
        // instead.
        send(view->webView(), QEvent::MouseMove, entry, Qt::NoButton, Qt::NoButton);
        const QString sub = QString("%1 > li.context-menu-item:last > ul.context-menu-list").arg(root);
        QTRY_VERIFY(js(QString("$(%1).is(':visible')").arg(quoted(sub))).toBool());
        const QRect subMenu = boxInView(sub);
        // The sub-menu is judged by the same visible area as the menu itself, scroll bars
        // excluded.
        QVERIFY2(inView.contains(subMenu), qPrintable(describe(subMenu) + " not in " + describe(visible)));
    }

    // Non-breaking spaces and accented letters typed into a text panel are saved and read back
    // as the view shows them: the design view writes them by their names, which a page of ours
    // takes as it is and another tool's page takes into its own text.
    void aTextPanelKeepsTheCharactersTypedIntoIt_data()
    {
        QTest::addColumn<bool>("foreign");
        QTest::addColumn<QString>("doctype");
        QTest::newRow("a page of ours") << false << QString();
        QTest::newRow("another tool's XHTML 1.1 page")
            << true
            << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">";
        QTest::newRow("another tool's page without a document type") << true << QString();
    }
    void aTextPanelKeepsTheCharactersTypedIntoIt()
    {
        QFETCH(bool, foreign);
        QFETCH(QString, doctype);
        // One panel leaves the lower part of the page free for the text panel that is added by the
        // menu.
        makeBook({kPanels[0]});
        if (QTest::currentTestFailed())
            return;
        std::unique_ptr<Vellor::FixedLayoutBook> other;
        if (foreign) {
            QString html = QFileUtils::readTextFile(page->getFilePath());
            // Its head holds its title only, as many tools write it; an XHTML page names its characters.
            html.replace(QRegularExpression(QStringLiteral("<head>.*</head>"), QRegularExpression::DotMatchesEverythingOption),
                         doctype.isEmpty() ? QStringLiteral("<head><title>Caf\u00e9\u00a0p1</title></head>")
                                           : QStringLiteral("<head><title>Caf&eacute;&nbsp;p1</title></head>"));
            html.replace(QRegularExpression(QStringLiteral("<!DOCTYPE[^>]*>\\s*")),
                         doctype.isEmpty() ? QString() : doctype + '\n');
            // Confirms that the replacement took place; for the row without a document type this
            // holds trivially.
            QVERIFY(html.contains(doctype));
            QVERIFY(QFileUtils::writeTextFile(page->getFilePath(), html));
            other.reset(Vellor::BookFactory::instance()->openBook(opfPath));
            QVERIFY(other);
            // From here on the helpers work on the other book's page. The first book still owns
            // the one it made.
            page = qobject_cast<ComicPage *>(other->page(0));
            QVERIFY(page);
            page->parsePage();
            QVERIFY(!page->isGeneratedByApp());
        }
        QVERIFY(showPage());
        QTRY_COMPARE(list()->topLevelItemCount(), 1);
        // The click is at 300, 560 on the page, well below the single panel, which ends at 370.
        chooseFromMenu(reachablePointOf("div.fs", 0.5, 560.0 / kPageSize.height()), QStringLiteral("New Text Panel"));
        QTRY_COMPARE(list()->topLevelItemCount(), 2);
        const QString text = "#reg-2-magTarget .target-mag-text";
        QVERIFY(js(QString("$(%1).length").arg(quoted(text))).toInt() == 1);
        // Its view opened, the caret in its text, the text typed over.
        const QPoint panel = reachablePointOf("#reg-2 a.app-orvn-magnify", 0.5, 0.7);
        QWidget *w = view->webView();
        send(w, QEvent::MouseMove, panel, Qt::NoButton, Qt::NoButton);
        send(w, QEvent::MouseButtonPress, panel, Qt::LeftButton, Qt::LeftButton);
        send(w, QEvent::MouseButtonRelease, panel, Qt::LeftButton, Qt::NoButton);
        // The order in which Qt reports a double click: press, release, double click, release. The
        // page has to see the first press as well.
        send(w, QEvent::MouseButtonDblClick, panel, Qt::LeftButton, Qt::LeftButton);
        send(w, QEvent::MouseButtonRelease, panel, Qt::LeftButton, Qt::NoButton);
        QTRY_VERIFY(js("$('#reg-2-magTargetParent').hasClass('displayblock')").toBool());
        // Gives the text the focus and selects its contents, so that the first key replaces the
        // placeholder instead of adding to it.
        js(QString("(function(){var t=$(%1)[0]; t.focus(); var r=document.createRange(); r.selectNodeContents(t);"
                   "var s=window.getSelection(); s.removeAllRanges(); s.addRange(r);})()")
               .arg(quoted(text)));
        const QString typed = QString::fromUtf8("Ol\u00e1\u00a0caf\u00e9\u00a0\u00a0\u00fcber\u00a0a\u00f1o");
        // Each key with its character, as a keyboard of another layout gives it.
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, w, c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown,
                                QString(c), Qt::NoModifier);
        // The editing engine keeps a non-breaking space only where a plain one would collapse.
        const QString shown = js(QString("$(%1)[0].textContent").arg(quoted(text))).toString();
        // Non-breaking spaces are folded into plain ones on both sides, because the engine decides
        // which of the two it keeps. The next line requires that at least one was kept.
        QCOMPARE(QString(shown).replace(QChar(0xa0), ' '), QString(typed).replace(QChar(0xa0), ' '));
        QVERIFY2(shown.contains(QChar(0xa0)), qPrintable(shown));

        view->save();
        // Each page is saved through the book that owns it: the foreign one by the local book,
        // ours by the usual helper.
        if (foreign) {
            QVERIFY(other->save());
            other->generateNCX(true);
            other->generateOPF();
        } else {
            saveBook();
        }
        std::unique_ptr<Vellor::FixedLayoutBook> reopened(Vellor::BookFactory::instance()->openBook(opfPath));
        QVERIFY(reopened);
        const QString file = reopened->page(0)->getFilePath();
        const QByteArray bytes = bytesOf(file);
        QDomDocument saved;
        QString error;
        // The saved file must be well-formed XML. A character written by a name that the file does
        // not declare would already fail here.
        QVERIFY2(saved.setContent(bytes, true, &error), qPrintable(error + "\n" + QString::fromUtf8(bytes)));
        QString stored;
        const QDomNodeList divs = saved.elementsByTagName("div");
        for (int i = 0; i < divs.count(); ++i) {
            // The text is found by its class in the parsed file and compared with what the view
            // showed, not with what was typed.
            if (divs.item(i).toElement().attribute("class") == "target-mag-text")
                stored = divs.item(i).toElement().text();
        }
        QVERIFY2(stored == shown, qPrintable(QString::fromUtf8(bytes)));
        if (foreign)
            QCOMPARE(saved.elementsByTagName("title").item(0).toElement().text(),
                     QString::fromUtf8("Caf\u00e9\u00a0p1"));
        QVERIFY2(bytes.contains(doctype.toUtf8()), bytes.left(300).constData());
        // Read as a reading device reads the file.
        QWebPage reader;
        bool done = false;
        // The third reading, after the view and the XML parser: a plain browser page loads the
        // file, and it has to show the same characters.
        connect(&reader, &QWebPage::loadFinished, [&done] { done = true; });
        reader.mainFrame()->load(QUrl::fromLocalFile(file));
        QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
        QCOMPARE(reader.mainFrame()->evaluateJavaScript("document.querySelector('.target-mag-text').textContent").toString(),
                 shown);
        // The page may belong to the local book that ends here, so the view and the pointer let go
        // of it first.
        view->clearView();
        page = nullptr;
    }

    // A page of another tool declares a page larger than the book's: the view shows it whole,
    // scaled into the device frame; showing and saving it leaves its file as it was, and the
    // book writes it as it writes the same page never shown.
    void aForeignPageLargerThanTheBookIsShownWholeAndKeptAsItWas()
    {
        dir = std::make_unique<QTemporaryDir>();
        // Larger in both directions than the 800 x 1280 the package below gives the book, so it
        // does not fit without being scaled.
        const QSize declared(1474, 2324);
        QImage scan(declared, QImage::Format_RGB32);
        scan.fill(Qt::white);
        // A blue square in the far corner of the picture. If it can be seen in the view, the page
        // was not cut off at the book's size.
        QPainter(&scan).fillRect(QRect(declared.width() - 60, declared.height() - 60, 60, 60), QColor(20, 30, 220));
        // The title runs from 1200 to 1460 across, wholly beyond the book's 800, which makes it a
        // second sign that the page is shown whole.
        const QByteArray xhtml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\">\n"
            "<head><title>p1</title><meta charset=\"utf-8\"/>\n"
            "<meta name=\"viewport\" content=\"width=1474, height=2324\"/>\n"
            "<style type=\"text/css\">body { position: absolute; top: 0; left: 0; margin: 0; width: 1474px; height: 2324px; }"
            " img { position: absolute; top: 0; left: 0; width: 1474px; height: 2324px; }"
            " #title { position: absolute; top: 40px; left: 1200px; width: 260px; height: 80px; background: #D01010; }</style>\n"
            "</head>\n<body>\n<img src=\"../Image/p1.png\" alt=\"\"/>\n<div id=\"title\">SOUS LE VENT</div>\n</body>\n</html>\n";
        const QByteArray opf =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" unique-identifier=\"uid\">\n"
            "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:identifier id=\"uid\">x</dc:identifier>"
            "<dc:title>Vent</dc:title><dc:language>fr</dc:language>"
            "<meta property=\"rendition:layout\">pre-paginated</meta>"
            "<meta name=\"book-type\" content=\"comic\"/><meta name=\"region-mag\" content=\"true\"/>"
            "<meta name=\"orientation-lock\" content=\"portrait\"/><meta name=\"original-resolution\" content=\"800x1280\"/>"
            "</metadata>\n<manifest>\n"
            "<item id=\"p1\" href=\"Content/p1.xhtml\" media-type=\"application/xhtml+xml\"/>\n"
            "<item id=\"i1\" href=\"Image/p1.png\" media-type=\"image/png\"/>\n"
            "</manifest>\n<spine>\n<itemref idref=\"p1\"/>\n</spine>\n</package>\n";
        // The same book twice: one is shown, the other never is.
        std::unique_ptr<Vellor::FixedLayoutBook> books[2];
        for (int i = 0; i < 2; ++i) {
            const QString folder = dir->filePath(QStringLiteral("EPUB%1").arg(i));
            QVERIFY(QDir().mkpath(QDir(folder).filePath("Image")));
            QVERIFY(scan.save(QDir(folder).filePath("Image/p1.png")));
            writeBytes(QDir(folder).filePath("Content/p1.xhtml"), xhtml);
            writeBytes(QDir(folder).filePath("content.opf"), opf);
            books[i].reset(Vellor::BookFactory::instance()->openBook(QDir(folder).filePath("content.opf")));
            QVERIFY(books[i]);
            // The book's size comes from its package file and stays apart from the size the page
            // declares.
            QCOMPARE(books[i]->bookMetadata().originalWidth(), 800);
            QCOMPARE(books[i]->pageCount(), 1);
            books[i]->page(0)->parsePage();
        }
        page = qobject_cast<ComicPage *>(books[0]->page(0));
        QVERIFY2(page, books[0]->page(0)->metaObject()->className());
        const QString pageFile = page->getFilePath();
        QVERIFY(showPage());
        // The page keeps its own size inside; it is drawn scaled into the frame.
        QCOMPARE(js("document.documentElement.clientWidth").toInt(), declared.width());
        // The entry for 75 percent, so the scaling of the frame and the zoom of the view have to
        // work together.
        view->zoomBox()->setCurrentIndex(1);
        QVERIFY(view->webView()->zoomFactor() < 1.0);

        QWebFrame *main = view->webView()->page()->mainFrame();
        // Takes 80 pixels off each side of the outer document's body, which leaves the screen
        // within the device frame.
        const QVariantMap device = main->evaluateJavaScript(
            "(function(){var b=document.body.getBoundingClientRect();"
            "return {x:b.left+80,y:b.top+80,w:b.width-160,h:b.height-160};})()").toMap();
        const double zoom = view->webView()->zoomFactor();
        const QRect screen = QRectF(device["x"].toDouble() * zoom, device["y"].toDouble() * zoom,
                                    device["w"].toDouble() * zoom, device["h"].toDouble() * zoom).toAlignedRect();
        const QRect whole = boxInView("body");
        QVERIFY2(screen.adjusted(-1, -1, 1, 1).contains(whole), qPrintable(describe(whole) + " not in " + describe(screen)));
        // The page must also fill the screen in width; contained alone, it could have been drawn
        // much too small.
        QVERIFY2(whole.width() >= screen.width() - 2, qPrintable(describe(whole)));
        // Nothing but the device frame to scroll to.
        const QSize port = view->webView()->page()->viewportSize();
        const QSize contents = main->contentsSize();
        // The contents may be as large as the frame with its 160 pixels of border and 20 more, or
        // as the window if that is larger. The page's own 1474 pixels must not widen the scroll
        // area.
        QVERIFY2(contents.width() <= qMax(port.width(), qCeil((device["w"].toDouble() + 160 + 20) * zoom)),
                 qPrintable(QString::number(contents.width())));
        QVERIFY2(contents.height() <= qMax(port.height(), qCeil((device["h"].toDouble() + 160 + 20) * zoom)),
                 qPrintable(QString::number(contents.height())));
        const QRect title = boxInView("#title");
        QVERIFY2(screen.contains(title), qPrintable(describe(title)));
        // Drawn there: the title and the corner of the picture.
        const QImage shot = view->webView()->grab().toImage();
        QVERIFY(colourDistance(shot.pixelColor(title.center()), QColor(0xD0, 0x10, 0x10)) < 60);
        // Twenty pixels of the page, brought to the size it is shown at, lie well inside the blue
        // square of 60. If the page is shown 600 wide, that makes 8; at least 2 are kept.
        const int inset = qMax(2, 20 * whole.width() / declared.width());
        const QPoint corner = QPoint(whole.right(), whole.bottom()) - QPoint(inset, inset);
        QVERIFY2(colourDistance(shot.pixelColor(corner), QColor(20, 30, 220)) < 60,
                 qPrintable(shot.pixelColor(corner).name()));

        // Shown and saved: the page's file is as it was, byte for byte; the book writes it as
        // it writes the page never shown.
        view->save();
        // Showing the page and saving the view must not mark it as changed, since the author
        // touched nothing.
        QVERIFY(!page->isDirty());
        QCOMPARE(bytesOf(pageFile), xhtml);
        for (auto &book : books) {
            QVERIFY(book->save());
            book->generateOPF();
        }
        // Both books have been saved by the same steps, so a difference could come only from one
        // of them having been shown.
        QCOMPARE(bytesOf(pageFile), bytesOf(books[1]->page(0)->getFilePath()));
        // The scaling belongs to the view; neither it nor a changed viewport may get into the
        // file.
        QVERIFY(!bytesOf(pageFile).contains("scale("));
        QVERIFY(bytesOf(pageFile).contains("<meta name=\"viewport\" content=\"width=1474, height=2324\"/>"));
        // The page belongs to a local book that ends with this function, so the view is cleared
        // and the pointer dropped before that.
        view->clearView();
        page = nullptr;
    }
};

QTEST_MAIN(TestPanelTooling)
#include "tst_paneltooling.moc"
