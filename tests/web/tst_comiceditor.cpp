// The comic editor's page scripts on a real comic page: the design-view HTML of a page of a
// real book runs in an offscreen page with bridges that answer like the native side; the
// tests act with mouse events and the bridges' signals, then save the page into the book,
// open the book again and read the panels back from the saved page.

#include "tests/support/ModalAnswerer.h"
#include "tests/support/ScriptPage.h"

#include "book/BookFactory.h"
#include "book/ComicBook.h"
#include "book/ComicPage.h"
#include "book/QFileUtils.h"
#include "web/bridges/ComicPageJSB.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

#include <functional>
#include <memory>

using PxTest::ScriptPage;
using namespace Vellor;

namespace {

// One pixel size serves the drawn scan, the book's metadata and the expected boxes, so a rectangle
// from kPanels can be compared with a box measured in div.fs without any scaling.
const QSize kPageSize(600, 800);
// Ids the page script takes through JSHandler. The 4 also comes back as the first argument of
// disableEl, which is how the tests see whether undo is available. The ids 0 and 3 appear as bare
// numbers further down: 0 switches dragging by the edges, 3 switches auto adjust.
const int kUndoEvent = 4;
const int kNextEvent = 1;
const int kPreviousEvent = 2;
const int kSortEvent = 6;

// Answers the page script like the comic design view does through its page bridge.
class PageBridge : public PxTest::RecordingBridge
{
    Q_OBJECT
public:
    // What getMagnificationFactor hands back as the dialog's result. It is a factor, while the
    // question arrives in percent: the page asks with 150, and an answer of 2.5 makes the zoom
    // level 250. Set it before triggering setMagFactor, because the slot answers at once.
    double magnificationAnswer = -1.0;
    // These two are sent only from initJSStates, while the page starts up. Changing them on an
    // open page has no effect; the tests then emit JSHandler with 0 or 3 themselves.
    bool dragState = true;
    bool autoAdjustState = true;

signals:
    // Besides initJSStates, the tests emit this directly to play the tool bar, which works because
    // Qt 5 makes signals public. Commands such as undo, next or sort are sent with false.
    void JSHandler(int eventID, bool state);
    void stylesheetModified(const QString &css);
    void zoomRectChanged(const QVariant &x, const QVariant &y, const QVariant &w, const QVariant &h);

public slots:
    void log(const QString &message, const QString &type) { record("log", {message, type}); }
    void emitLoadingDone() { record("emitLoadingDone"); }
    // The states go out from inside the page's own call, so the script must already be connected
    // to JSHandler when it calls this; a signal emitted without a listener is lost.
    void initJSStates()
    {
        record("initJSStates");
        emit JSHandler(0, dragState);
        emit JSHandler(3, autoAdjustState);
    }
    void setPaneActionsEnabled(bool enabled) { record("setPaneActionsEnabled", {enabled}); }
    void disableEl(int eventID, bool disable) { record("disableEl", {eventID, disable}); }
    // Opens nothing and answers nothing. The test plays the dialog's second half by emitting
    // zoomRectChanged once it has seen this call recorded.
    void defineZoom(const QVariant &x, const QVariant &y, const QVariant &w, const QVariant &h)
    {
        record("defineZoom", {x, y, w, h});
    }
    // Clearing the selection arrives here too, as an empty id with an empty box, so the last
    // recorded arguments always tell the present state of the selection.
    void itemSelectionChanged(const QVariant &id, const QVariant &isTarget, const QVariantMap &box)
    {
        record("itemSelectionChanged", {id, isTarget, box});
    }
    void detectPanesInThisPage() { record("detectPanesInThisPage"); }
    void detectPanesInAllPages() { record("detectPanesInAllPages"); }
    // The script waits for the return value, unlike with defineZoom, so the whole change of
    // magnification is over when the triggering signal returns.
    double getMagnificationFactor(int percent)
    {
        record("getMagnificationFactor", {percent});
        return magnificationAnswer;
    }
    // The view's own answer: the page takes jQuery UI at its first use.
    QString jqueryUIScript()
    {
        // Recording before handing over the script lets the tests count its uses: 0 while the page
        // is merely open, 1 after the first widget, and still 1 after a second panel wakes.
        record("jqueryUIScript");
        return ComicPageJSB().jqueryUIScript();
    }

public:
    // Picks the messages whose second log argument equals the type, in the order they were logged.
    // Repeats are kept on purpose: overlappingPanelsAreMarkedOnce counts equal lines to prove that
    // a message came once.
    QStringList logged(const QString &type) const
    {
        QStringList lines;
        for (const Call &c : calls) {
            if (c.name == "log" && c.arguments.value(1).toString() == type)
                lines << c.arguments.value(0).toString();
        }
        return lines;
    }
};

// The native panel list as the page sees it: keeps the listed panels, makes a pressed panel
// current and answers a delete request with the removal, as the dock does after its question.
class PanelListBridge : public PxTest::RecordingBridge
{
    Q_OBJECT
    Q_PROPERTY(int x MEMBER m_x)
    Q_PROPERTY(int y MEMBER m_y)
    Q_PROPERTY(int width MEMBER m_width)
    Q_PROPERTY(int height MEMBER m_height)
public:
    // One row of the list as the script reported it. withContent is true for a text panel and
    // false for an image panel.
    struct Panel
    {
        QString id;
        bool withContent;
        // In the coordinates the page reports, not those of div.fs. Subtract the x and y
        // properties first: a panel drawn at 30, 30 is listed at the frame's corner plus 30, 30.
        QRect rect;
        int ordinal;
    };
    // Kept in order of arrival. updateOrdinals changes the numbers inside the entries but never
    // moves them, so an index here is not an ordinal once panels have been sorted or reordered.
    QList<Panel> panels;
    // The last listed panel the page reported as selected. It stands in for an empty id in
    // removePanelRequest and is emptied once that request has removed a panel.
    QString current;
    // Nothing in this class writes these. The page script sets them through the properties to tell
    // where div.fs lies and how large it is, and the tests read them back with property().
    int m_x = 0, m_y = 0, m_width = 0, m_height = 0;

    // Returns -1 for an id that is not listed. The slots rely on that to leave the list alone when
    // the page names an unknown panel.
    int indexOf(const QString &id) const
    {
        for (int i = 0; i < panels.size(); ++i) {
            if (panels[i].id == id)
                return i;
        }
        return -1;
    }

signals:
    void ordinalModified(const QVariantMap &ordinalMap);
    void setCurrentItem(const QString &sourceId);
    void removePanel(const QString &sourceId, bool removeContent);
    void panelRectChanged(int x, int y, int width, int height);
    void actionTriggered(const QString &actionName);

public slots:
    void addPanel(const QString &id, bool withContent, int x, int y, int w, int h, int ordinal)
    {
        record("addPanel", {id, withContent, x, y, w, h, ordinal});
        panels.append(Panel{id, withContent, QRect(x, y, w, h), ordinal});
    }
    // The call is recorded even for an unlisted id, but only a listed panel takes the new
    // rectangle.
    void updatePanel(const QString &id, int x, int y, int w, int h)
    {
        record("updatePanel", {id, x, y, w, h});
        const int i = indexOf(id);
        if (i >= 0)
            panels[i].rect = QRect(x, y, w, h);
    }
    // An empty id means the current panel. When neither names a listed panel, the request ends
    // without a signal, so the page keeps its element.
    void removePanelRequest(const QString &id)
    {
        record("removePanelRequest", {id});
        // A copy, not a reference: current is emptied below, before the id is used in the signal.
        const QString which = id.isEmpty() ? current : id;
        const int i = indexOf(which);
        if (i < 0)
            return;
        // The entry goes before removePanel is emitted. The page reacts inside that emit, and
        // whatever it calls back must already find the panel gone from the list.
        panels.removeAt(i);
        current.clear();
        emit removePanel(which, false);
    }
    void clear()
    {
        record("clear");
        panels.clear();
    }
    void updateImage() { record("updateImage"); }
    // The map goes from panel id to ordinal. A panel missing from it keeps its number, because its
    // present ordinal is passed as the default value.
    void updateOrdinals(const QVariantMap &map)
    {
        record("updateOrdinals", {map});
        for (Panel &p : panels)
            p.ordinal = map.value(p.id, p.ordinal).toInt();
    }
    // Only a listed id becomes current and is echoed with setCurrentItem, as a list does when a
    // row is chosen. An empty id, sent when the selection is cleared, is recorded and gets no
    // answer.
    void itemSelectionChanged(const QString &id)
    {
        record("itemSelectionChanged", {id});
        if (id.isEmpty() || indexOf(id) < 0)
            return;
        current = id;
        emit setCurrentItem(id);
    }
    // Sends no signal back, unlike removePanelRequest: here the page has started the removal
    // itself, and an answer would ask it to remove the panel a second time.
    void removeOnUndo(const QString &id)
    {
        record("removeOnUndo", {id});
        const int i = indexOf(id);
        if (i >= 0)
            panels.removeAt(i);
    }
};

// A scanned page: white paper with framed panels.
QImage drawPage(const QList<QRect> &panels)
{
    // RGB32 has no transparency, and a new QImage holds undefined pixels until it is filled, so
    // the white fill has to come before the painter starts.
    QImage image(kPageSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    int shade = 0;
    for (const QRect &r : panels) {
        p.fillRect(r, QColor(90 + shade, 130, 170 - shade));
        p.setPen(QPen(Qt::black, 6));
        // The pen is 6 pixels wide and centred on its path. Moving the path in by 3 puts the
        // frame's outer edge exactly on the edge of r, so the drawn panel is as large as its
        // rectangle.
        p.drawRect(r.adjusted(3, 3, -3, -3));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("Panel"));
        // Gives neighbouring panels different colours: shade runs 0, 40, 80, 30 and so on. It
        // stays below 90, which keeps 90 + shade and 170 - shade inside the range of a colour
        // channel.
        shade = (shade + 40) % 90;
    }
    return image;
}

// Panels in pixels of the 600 x 800 page, in their reading order.
const QList<QRect> kPanels = {QRect(30, 30, 260, 340), QRect(310, 30, 260, 340), QRect(30, 420, 540, 340)};

// Regions are percentages of the page, not pixels. The panel at 30, 30 with 260 x 340 becomes x 5,
// y 3.75, width about 43.33 and height 42.5. The 100.0 keeps the division in floating point.
PanelRegion toRegion(const QRect &r)
{
    return PanelRegion(r.x() * 100.0 / kPageSize.width(), r.y() * 100.0 / kPageSize.height(),
                       r.width() * 100.0 / kPageSize.width(), r.height() * 100.0 / kPageSize.height());
}

// Both readSavedPage and livePanels return this type in ordinal order, so the live and the stored
// page can be compared index by index.
struct SavedPanel
{
    QRectF box;       // container, pixels of div.fs
    QRectF viewPanel; // view panel, pixels of div.fs
    bool text;
    // The text panel's inner HTML, filled in from a saved page only; livePanels leaves it empty,
    // and so compareWithSaved does not look at it.
    QString content;
};

} // namespace

// The check macros of Qt Test return from the function they stand in, not from the test. Void
// helpers therefore may stop half way, and callers ask currentTestFailed() before going on.
// Helpers with a return value wrap each check in a small lambda, because the macro's plain return
// would not compile there; a failure then only marks the test and the helper runs on.
class TestComicEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // The book's files lie in dir, so the folder must outlive the book. The page holds the two
    // bridges while it runs, so it must go before them. cleanup() keeps that order.
    std::unique_ptr<ComicBook> book;
    QString opfPath;
    std::unique_ptr<ScriptPage> page;
    std::unique_ptr<PageBridge> bridge;
    std::unique_ptr<PanelListBridge> panels;
    // Owned by the book. makeBook sets it, and it must not be used after cleanup() has dropped the
    // book.
    ComicPage *comicPage = nullptr;

    // Runs in the live page and waits for the result. Needs an open editor, since page is null
    // before openEditor and after cleanup.
    QVariant js(const QString &script) { return page->eval(script); }

    // A book of one page showing the drawn panels; regions as the page model stores them.
    void makeBook(const QList<QRect> &regions)
    {
        // Each book gets a folder of its own, which QTemporaryDir deletes together with its files
        // when dir is reset or replaced.
        dir = std::make_unique<QTemporaryDir>();
        const QString folder = dir->filePath("Tide Pool");
        book = std::make_unique<ComicBook>(QStringLiteral("Tide Pool"), folder);
        opfPath = book->opfPath();
        BookMetadata metadata = book->bookMetadata();
        // The book takes the scan's size, so that a panel drawn at x 30 is expected at x 30 of
        // div.fs. With another size the pixel comparisons against kPanels would no longer fit.
        metadata.setOriginalWidth(kPageSize.width());
        metadata.setOriginalHeight(kPageSize.height());
        book->setBookMetadata(metadata);
        book->updateStyleSheet();
        Page *p = book->insertPage(0, 0);
        QVERIFY(p);
        const QString scan = dir->filePath("scan.png");
        // The scan shows kPanels whatever regions the caller passes. The regions alone decide
        // which panels the page gets and in which order they are numbered.
        QVERIFY(drawPage(kPanels).save(scan));
        p->scaleImage(scan, QString(), QRect());
        // scaleImage goes on working after it returns. The macro keeps the event loop running
        // while it polls, and the regions are set only when the picture is finished.
        QTRY_VERIFY_WITH_TIMEOUT(!p->isScaling(), 30000);
        comicPage = qobject_cast<ComicPage *>(p);
        QVERIFY(comicPage);
        // The order of the list becomes the order of the ids and ordinals: with kPanels reversed,
        // reg-1 is the wide panel at the bottom and reg-3 the one at the top left.
        std::vector<PanelRegion> list;
        for (const QRect &r : regions)
            list.push_back(toRegion(r));
        comicPage->setRegions(list);
        // The book reports the change some time after setRegions returned. Saving waits for it, so
        // that the first saved file already holds the panels.
        QTRY_VERIFY_WITH_TIMEOUT(book->isSaveEnabled(), 30000);
        saveBook();
    }

    // What saving the book writes: pages, table of contents and package document.
    void saveBook()
    {
        // All three steps are needed before a book is opened again: openBook starts from the
        // package document at opfPath. If save() fails, the macro returns and the other two files
        // are not written.
        QVERIFY(book->save());
        book->generateNCX(true);
        book->generateOPF();
    }

    // The page's design-view HTML in an offscreen page with the two bridges.
    void openEditor()
    {
        // Assigned before the bridges on purpose: if an editor was open before, its page is
        // destroyed here while the bridges it was talking to still exist.
        page = std::make_unique<ScriptPage>();
        page->view()->resize(900, 1000);
        // The viewport is as large as the widget, so a point measured in the page by pointOf is
        // also the point in the widget to which send() delivers the mouse event.
        page->page()->setViewportSize(QSize(900, 1000));
        bridge = std::make_unique<PageBridge>();
        panels = std::make_unique<PanelListBridge>();
        // Both bridges must be in place before load(), because the page's scripts call them while
        // they start up.
        page->addBridge("bridge", bridge.get());
        page->addBridge("panelManagerBridge", panels.get());
        // The caller owns the returned string, so the unique_ptr takes it over.
        std::unique_ptr<QString> html(comicPage->getDesignViewHTML());
        // The page file's own address is the base, so that relative links in the HTML, such as the
        // one to the scan, lead into the book's folder.
        QVERIFY(page->load(*html, {}, QUrl::fromLocalFile(comicPage->getFilePath())));
        // Two waits, since being loaded and being ready are separate: emitLoadingDone may come
        // while pageLoaded is still false, and in that state the script's generators return empty
        // strings. Edits must not start before the second wait is over.
        QTRY_COMPARE_WITH_TIMEOUT(bridge->count("emitLoadingDone"), 1, 10000);
        QVERIFY(page->waitFor("pageLoaded === true"));
    }

    void openBookInEditor(const QList<QRect> &regions = kPanels)
    {
        makeBook(regions);
        // A failed check in makeBook only left makeBook; comicPage may then be null, and
        // openEditor would use it.
        if (QTest::currentTestFailed())
            return;
        openEditor();
    }

    // Takes the scripts' HTML and CSS into the page as the design view saves it, saves the
    // book, and opens it again.
    QList<SavedPanel> saveAndReopen(int *paneCount = nullptr)
    {
        // Both texts come from the live page before either is handed to the model, so they
        // describe the same state.
        const QString css = js("GView.generateCSS()").toString();
        const QString html = js("GView.generateHTML()").toString();
        // The surrounding function returns a list, so the macros stand in a lambda. An empty
        // result here means that the script was not ready or failed.
        [&] {
            QVERIFY(!css.isEmpty());
            QVERIFY(!html.isEmpty());
        }();
        comicPage->setPageLevelCSS(css);
        comicPage->setEditedHTML(html);
        saveBook();

        QStringList console;
        // Collects what the factory reports while it opens the book, to explain a failure. The
        // lambda refers to the local list and the factory lives on after this function, which is
        // why the connection is cut right after the call.
        auto connection = connect(BookFactory::instance(), &BookFactory::emitConsoleMessage,
                                  [&console](const QString &line) { console << line; });
        // A second book object read from disk beside the one still open, so its panels can only
        // come from the saved files.
        std::unique_ptr<FixedLayoutBook> reopened(BookFactory::instance()->openBook(opfPath));
        disconnect(connection);
        [&] { QVERIFY2(reopened, qPrintable(console.join("\n"))); }();
        if (!reopened)
            return {};
        auto *again = qobject_cast<ComicPage *>(reopened->page(0));
        // The page is parsed before its panes are counted, so the count comes from the stored HTML
        // and not from regions set in memory.
        again->parsePage();
        if (paneCount)
            *paneCount = again->getPaneCount();
        // Evaluated while the reopened book still exists; it is destroyed only when this function
        // returns.
        return readSavedPage(again->getFilePath());
    }

    // The panels of a saved page file as a browser lays them out, in ordinal order.
    static QList<SavedPanel> readSavedPage(const QString &file)
    {
        // A plain page without bridges or editor scripts, so the boxes are what the saved HTML and
        // CSS give on their own. The viewport has the editor's size.
        QWebPage reader;
        reader.setViewportSize(QSize(900, 1000));
        bool done = false;
        connect(&reader, &QWebPage::loadFinished, [&done] { done = true; });
        reader.mainFrame()->load(QUrl::fromLocalFile(file));
        // A timeout marks the test as failed, but the function goes on, as the macro only leaves
        // the lambda.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, 10000); }();
        // View panels are normally hidden, and a hidden box measures as zero, so a style rule
        // shows them all first. Positions are taken relative to div.fs. The container is measured
        // with its border, the view panel without it: clientLeft and clientTop step over the
        // border, and clientWidth and clientHeight leave it out. The sort brings the panels into
        // ordinal order, whatever their order in the file.
        const QString script = QStringLiteral(
            "(function(){"
            "var s=document.createElement('style');"
            "s.textContent='div.target-mag-parent{display:block !important}';"
            "document.head.appendChild(s);"
            "var fs=document.querySelector('div.fs').getBoundingClientRect();"
            "var out=[];"
            "var anchors=document.querySelectorAll('div.fs a.app-orvn-magnify');"
            "for(var i=0;i<anchors.length;++i){"
            " var a=anchors[i]; var data=JSON.parse(a.getAttribute('data-app-orvn-magnify'));"
            " var r=a.parentNode.getBoundingClientRect();"
            " var t=document.getElementById(data.targetId);"
            " var v=t.querySelector('div.target-mag');"
            " var vr=v.getBoundingClientRect();"
            " var text=t.querySelector('.target-mag-text');"
            " out.push({ordinal:data.ordinal,x:r.left-fs.left,y:r.top-fs.top,w:r.width,h:r.height,"
            "  vx:vr.left-fs.left+v.clientLeft,vy:vr.top-fs.top+v.clientTop,vw:v.clientWidth,vh:v.clientHeight,"
            "  text:!!text,content:text?text.innerHTML:''});"
            "}"
            "out.sort(function(a,b){return a.ordinal-b.ordinal;});"
            "return out;})()");
        QList<SavedPanel> result;
        // The script's array arrives as a list of maps. If the script failed, the list is empty,
        // and the callers' size checks report it.
        for (const QVariant &v : reader.mainFrame()->evaluateJavaScript(script).toList()) {
            const QVariantMap m = v.toMap();
            result.append(SavedPanel{QRectF(m["x"].toDouble(), m["y"].toDouble(), m["w"].toDouble(), m["h"].toDouble()),
                                     QRectF(m["vx"].toDouble(), m["vy"].toDouble(), m["vw"].toDouble(),
                                            m["vh"].toDouble()),
                                     m["text"].toBool(), m["content"].toString()});
        }
        return result;
    }

    // The panels of the live page, outer boxes relative to div.fs, in ordinal order.
    QList<SavedPanel> livePanels()
    {
        // Must measure the same things as readSavedPage: the container with its border, the view
        // panel inside its border, both relative to div.fs. slice() sorts a copy, so the model's
        // own array keeps its order. Each view panel is shown just long enough to be measured and
        // then gets its former display value back, so the page is left as it was.
        const QVariantList list = js(
            "(function(){var fs=$('div.fs').offset();var out=[];"
            "var recs=GView._model._arrayOfEls.slice().sort(GView._model.compareElements);"
            "for(var i=0;i<recs.length;++i){var s=$(document.getElementById(recs[i].sourceId));"
            " var o=s.offset(); var t=document.getElementById(recs[i].targetId);"
            " var before=t.style.display; t.style.display='block';"
            " var v=$(t).children('div.target-mag'); var vo=v.offset();"
            " var vr={x:vo.left-fs.left+parseFloat(v.css('border-left-width')),"
            "         y:vo.top-fs.top+parseFloat(v.css('border-top-width')),w:v.width(),h:v.height()};"
            " t.style.display=before;"
            " out.push({x:o.left-fs.left,y:o.top-fs.top,w:s.outerWidth(),h:s.outerHeight(),"
            "  vx:vr.x,vy:vr.y,vw:vr.w,vh:vr.h,text:recs[i].popupType===0});}"
            "return out;})()").toList();
        // The content stays empty here. A test that cares about the text compares it with the
        // saved panel directly.
        QList<SavedPanel> result;
        for (const QVariant &v : list) {
            const QVariantMap m = v.toMap();
            result.append(SavedPanel{QRectF(m["x"].toDouble(), m["y"].toDouble(), m["w"].toDouble(), m["h"].toDouble()),
                                     QRectF(m["vx"].toDouble(), m["vy"].toDouble(), m["vw"].toDouble(),
                                            m["vh"].toDouble()),
                                     m["text"].toBool(), QString()});
        }
        return result;
    }

    // The tolerance holds for x, y, width and height one by one, limits included. The right edge
    // can therefore be off by twice as much: 30 + 260 and 31 + 261 are near at 1.0, although the
    // edges lie at 290 and 292.
    static bool near(const QRectF &a, const QRectF &b, double tolerance = 1.0)
    {
        return qAbs(a.x() - b.x()) <= tolerance && qAbs(a.y() - b.y()) <= tolerance
               && qAbs(a.width() - b.width()) <= tolerance && qAbs(a.height() - b.height()) <= tolerance;
    }

    // Turns a box into text for failure messages, since QVERIFY2 would otherwise only report that
    // a condition was false.
    static QString describe(const QRectF &r)
    {
        return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    // The saved page holds what the live page showed: count, order and boxes within a pixel.
    void compareWithSaved(const QList<SavedPanel> &live, bool viewPanels = false)
    {
        // Starts at -1, so a book that could not be opened again fails on the count and cannot
        // pass as a page without panels. Calling this saves the book, so take anything needed from
        // the earlier file first.
        int paneCount = -1;
        const QList<SavedPanel> saved = saveAndReopen(&paneCount);
        // Two independent counts: the first comes from the page model's parser, the second from
        // the anchors a browser finds in the file.
        QCOMPARE(paneCount, live.size());
        QCOMPARE(saved.size(), live.size());
        for (int i = 0; i < live.size(); ++i) {
            QVERIFY2(near(saved[i].box, live[i].box),
                     qPrintable(QString("panel %1: saved %2 live %3").arg(i + 1).arg(describe(saved[i].box),
                                                                                      describe(live[i].box))));
            // Whether a panel is a text panel must survive as well, since two panels of different
            // kinds can have the same box.
            QCOMPARE(saved[i].text, live[i].text);
            if (viewPanels) {
                QVERIFY2(near(saved[i].viewPanel, live[i].viewPanel),
                         qPrintable(QString("view panel %1: saved %2 live %3")
                                        .arg(i + 1)
                                        .arg(describe(saved[i].viewPanel), describe(live[i].viewPanel))));
            }
        }
    }

    // A point of the page in view coordinates: the centre of the first element matching the
    // selector, or a point of it given in fractions of its box.
    QPoint pointOf(const QString &selector, double fx = 0.5, double fy = 0.5)
    {
        // The selector runs through jQuery, so :visible and :contains work as well. The fractions
        // may lie outside 0 to 1: fx 6 on a narrow edge strip gives a point six strip widths right
        // of its left side, and 0, 0 gives the top left corner.
        const QVariantMap r = js(QString("(function(){var e=$(%1)[0]; if(!e) return null;"
                                         "var r=e.getBoundingClientRect();"
                                         "return {x:r.left+r.width*%2,y:r.top+r.height*%3};})()")
                                     .arg(quoted(selector))
                                     .arg(fx)
                                     .arg(fy))
                                  .toMap();
        // Rounded to whole pixels for the mouse events. When nothing matched, the map is empty and
        // the result is 0, 0. The coordinates fit the widget at zoom 1 only; the zoom test does
        // its own conversion.
        return QPoint(qRound(r.value("x").toDouble()), qRound(r.value("y").toDouble()));
    }

    // Makes a JavaScript string literal in single quotes. Calls can be nested: contextMenu quotes
    // the entry for the selector, and pointOf then quotes the whole selector for the script.
    static QString quoted(const QString &text)
    {
        QString t = text;
        // Backslashes first, then quotes. The other way round, the backslash put before a quote
        // would itself be doubled, and the quote would end the literal.
        t.replace("\\", "\\\\").replace("'", "\\'");
        return "'" + t + "'";
    }

    // button is the one that caused the event, buttons are those held after it. So a press names
    // the button twice, a move during a drag has only buttons, and a release has only button.
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget *w = page->view();
        QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
        // sendEvent delivers before it returns, so the event may live on the stack, and the tests
        // depend neither on the real pointer nor on the window having focus.
        QApplication::sendEvent(w, &event);
    }

    // The move comes first so that the page sees the pointer arrive, as it would from a real
    // mouse; some of its widgets are made only then. The short wait lets the script's timers run.
    void click(QPoint at)
    {
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        QTest::qWait(5);
    }

    // Follows Qt's own order for a double click: press, release, double click, release. The second
    // press arrives as MouseButtonDblClick and not as another press.
    void doubleClick(QPoint at)
    {
        click(at);
        send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        QTest::qWait(5);
    }

    // Press, move in steps, release: how jQuery UI sees a drag.
    void drag(QPoint from, QPoint to)
    {
        // The target is reached in eighths, multiplied before dividing, so rounding errors do not
        // add up. For a way of 37, 21 the first step is 5, 3 and the last is exactly 37, 21.
        send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 8; ++i)
            send(QEvent::MouseMove, from + (to - from) * i / 8, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        QTest::qWait(20);
    }

    // Right-click at a point, move through the entries of a sub-menu and choose the last.
    void contextMenu(QPoint at, const QString &entry, const QStringList &through = QStringList())
    {
        QWidget *w = page->view();
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        // A mouse event sent by hand does not bring a context menu event with it, since that
        // normally comes from the platform. It is sent separately, between press and release.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &event);
        send(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        QTest::qWait(5);
        // The way through the sub-menus and the entry itself share one loop: each step moves the
        // pointer onto its text, which opens a sub-menu, and only the final entry is pressed.
        for (const QString &step : through + QStringList{entry}) {
            const QString item = QString("ul.context-menu-list:visible > li.context-menu-item:visible > span:contains(%1)")
                                     .arg(quoted(step));
            // :contains finds any entry that has the text in it, and pointOf then takes the first
            // match, so the text must be distinctive. A missing entry fails here by name and not
            // later as a click on nothing.
            QVERIFY2(js(QString("$(%1).length").arg(quoted(item))).toInt() > 0, qPrintable("no menu entry " + step));
            const QPoint p = pointOf(item);
            send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
            QTest::qWait(5);
            // Tells the way from the goal by text, so a sub-menu on the way must not have the same
            // label as the entry to choose.
            if (step != entry)
                continue;
            send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
            // The menu slides away before it can open again.
            QTRY_VERIFY(js("$('ul.context-menu-list:visible').length").toInt() == 0);
        }
    }

    // Where the west edge strip of a panel can be grabbed.
    QPoint westEdgeOf(const QString &id)
    {
        // A point 70 percent down the strip lies away from the resize grips in the corners, so
        // pressing there starts a move and not a resize. The id goes into the selector as it is;
        // special characters have to be escaped by the caller.
        return pointOf("#" + id + " > div.data-app-orvn-lx-drag-w", 0.5, 0.7);
    }

    // A settled page already has one entry, the state it was opened in. Tests of edits therefore
    // compare with an earlier count or look for more than 1.
    int undoEntries() { return js("GView._model._eventStackSize").toInt(); }

    // Opens the editor, with jQuery UI put in first when loadedFirst, makes one edit right after
    // ready and stores the page: the generated CSS and HTML and the saved page file.
    QStringList editAndStore(const QString &edit, bool loadedFirst)
    {
        // Runs a complete session of its own, from a new book to the closed editor, so that two
        // calls with the same edit can be compared text by text.
        openBookInEditor();
        if (QTest::currentTestFailed())
            return {};
        if (loadedFirst)
            js("lxUI.load()");
        // Confirms the starting point. Without it, both runs could have jQuery UI loaded early and
        // the comparison would prove nothing.
        [&] { QCOMPARE(js("lxUI.loaded()").toBool(), loadedFirst); }();
        // Each edit starts with a mouse press or a list signal right away, with no pause that
        // would let the page load jQuery UI beforehand. Any name other than the first two takes
        // the last branch.
        if (edit == "panel dragged") {
            const QPoint from = westEdgeOf("reg-1");
            drag(from, from + QPoint(37, 21));
        } else if (edit == "panel resized") {
            const QPoint corner = pointOf("#reg-3 > .ui-resizable-se");
            // Pulling the lower right corner inwards makes the panel smaller: reg-3 goes from 540
            // x 340 to 400 x 280 and stays within the page.
            drag(corner, corner - QPoint(140, 60));
        } else {
            // The panel list's action shows the current panel's view.
            emit panels->setCurrentItem("reg-2");
            // The action works on the current panel, so the selection has to be sent first.
            emit panels->actionTriggered("showPanelView");
            [&] { QTRY_VERIFY(js("$('#reg-2-magTarget').parent().hasClass('displayblock')").toBool()); }();
            const QPoint corner = pointOf("#reg-2-magTargetParent > .ui-resizable-se");
            drag(corner, corner - QPoint(30, 40));
        }
        // In the run that began without jQuery UI, the edit itself must have brought it in.
        [&] { QVERIFY(js("lxUI.loaded()").toBool()); }();
        const QString css = js("GView.generateCSS()").toString();
        const QString html = js("GView.generateHTML()").toString();
        comicPage->setPageLevelCSS(css);
        comicPage->setEditedHTML(html);
        saveBook();
        QFile file(comicPage->getFilePath());
        [&] { QVERIFY(file.open(QIODevice::ReadOnly)); }();
        const QStringList stored{css, html, QString::fromUtf8(file.readAll())};
        // Drops the editor, the book and the folder, so that the next call starts afresh. The
        // strings to return are copies and no longer need the file.
        cleanup();
        return stored;
    }

    // The page as settling noted it: the undo stack's first entry, the boxes as shown, and
    // the baseline's css and html.
    QStringList notedOnSettling()
    {
        // The baseline is what the script kept when the page settled. Read this before
        // notedOneByOne, which measures the page again.
        return js("(function(){var m=GView._model; var b=GView.baseline();"
                  "return [JSON.stringify(m._eventStack[0]), JSON.stringify(m._shownBoxes), b.css, b.html];})()")
            .toStringList();
    }

    // The same, each measured again on its own as edits and saves measure the page.
    QStringList notedOneByOne()
    {
        // registerEvent is used for its fresh measurement only, so its entry is taken off again
        // and the undo stack is as long as before. The flag is reset in a finally block, so a
        // generator that throws cannot leave it on for later saves.
        return js("(function(){var m=GView._model;"
                  "var entry=JSON.stringify(m.registerEvent('Misc'));"
                  "m._eventStackSize--; m._eventStack.length=m._eventStackSize;"
                  "m.takeShownBoxes(); var shown=JSON.stringify(m._shownBoxes);"
                  "m._shownJustNoted=true;"
                  "try { var css=GView.generateCSS(); var html=GView.generateHTML(); }"
                  "finally { m._shownJustNoted=false; }"
                  "return [entry, shown, css, html];})()")
            .toStringList();
    }

    // The page of a book saved with a text panel holding styled text.
    void makeBookWithStyledText()
    {
        // Builds the page through a first editor session, then closes only that editor. The book
        // and comicPage stay, so the caller can go straight on to openEditor.
        openBookInEditor();
        if (QTest::currentTestFailed())
            return;
        // The point 300, 395 lies in the gap between the panels: the upper ones end at y 370 and
        // the lower one begins at 420. So the page's own menu opens there and not that of a panel.
        contextMenu(pointOf("div.fs", 0, 0) + QPoint(300, 395), "New Text Panel");
        QCOMPARE(panels->panels.size(), 4);
        // The styled span is put into the element directly, since typing could not produce it. It
        // gives the generators inline styles to carry over into the stored page.
        js("(function(){var t=$('#reg-4-magTarget .target-mag-text')[0];"
           "t.innerHTML='Harbour <span style=\"color: rgb(200, 0, 0); font-weight: bold;\">lights</span>';"
           "t.setAttribute(RTBarAttribute, RTBarAttribute);})()");
        comicPage->setPageLevelCSS(js("GView.generateCSS()").toString());
        comicPage->setEditedHTML(js("GView.generateHTML()").toString());
        saveBook();
        // The second session must read the stored page, so the edited one is closed here.
        page.reset();
    }

    // The book's page rewritten by edit(html).
    void rewritePage(const std::function<void(QString &)> &edit)
    {
        QString html = QFileUtils::readTextFile(comicPage->getFilePath());
        const QString before = html;
        edit(html);
        // An edit whose pattern found nothing would leave a plain page behind and let the test
        // pass without its special case. The comparison catches that and prints the HTML.
        QVERIFY2(html != before, qPrintable(html));
        // The new HTML is handed to the page model without saving the book; openEditor then takes
        // the design view from that model.
        comicPage->setEditedHTML(html);
    }

private slots:
    void initTestCase()
    {
        // The factory must exist before saveAndReopen connects to it. A failure here skips all the
        // tests.
        QVERIFY(BookFactory::instance());
    }

    // Qt Test calls this after each test and each data row, also after a failure, and editAndStore
    // calls it between its two runs. Resetting an empty pointer does nothing, so it may run at any
    // stage.
    void cleanup()
    {
        // Has to come before the resets, since the console messages go with the page.
        if (QTest::currentTestFailed() && page)
            qWarning().noquote() << "Page console:\n" + page->consoleMessages().join("\n");
        // The order matters: the page goes before the bridges its script uses, and the book before
        // the folder that holds its files.
        page.reset();
        bridge.reset();
        panels.reset();
        book.reset();
        dir.reset();
    }

    void startUpListsThePanelsAndReportsReady()
    {
        // Opens the editor step by step and not through openEditor, because the test has to look
        // at the page between the report of loading and the moment it is ready.
        makeBook(kPanels);
        // The panel list comes from the scripts only after the page settled.
        page = std::make_unique<ScriptPage>();
        page->view()->resize(900, 1000);
        bridge = std::make_unique<PageBridge>();
        panels = std::make_unique<PanelListBridge>();
        page->addBridge("bridge", bridge.get());
        page->addBridge("panelManagerBridge", panels.get());
        std::unique_ptr<QString> html(comicPage->getDesignViewHTML());
        QVERIFY(page->load(*html, {}, QUrl::fromLocalFile(comicPage->getFilePath())));
        QTRY_COMPARE_WITH_TIMEOUT(bridge->count("emitLoadingDone"), 1, 10000);
        // The script may already be ready at this point, so the check is conditional. If it is
        // not, both generators must return nothing, so that an unfinished page is never stored.
        if (!js("pageLoaded").toBool()) {
            QCOMPARE(js("GView.generateHTML()").toString(), QString());
            QCOMPARE(js("GView.generateCSS()").toString(), QString());
        }
        QVERIFY(page->waitFor("pageLoaded === true"));

        QCOMPARE(bridge->count("initJSStates"), 1);
        QCOMPARE(bridge->lastArguments("setPaneActionsEnabled"), QVariantList{true});
        // Undo starts disabled although the stack holds its first entry, since that entry is the
        // page as opened and there is nothing before it.
        QCOMPARE(bridge->lastArguments("disableEl"), (QVariantList{kUndoEvent, true}));
        QCOMPARE(panels->count("clear"), 1);
        QCOMPARE(panels->panels.size(), kPanels.size());
        // The frame's corner as the script reported it. The list's rectangles are shifted back by
        // it below, which makes them comparable with kPanels.
        const QPoint fs(panels->property("x").toInt(), panels->property("y").toInt());
        QCOMPARE(panels->property("width").toInt(), kPageSize.width());
        QCOMPARE(panels->property("height").toInt(), kPageSize.height());
        for (int i = 0; i < kPanels.size(); ++i) {
            QCOMPARE(panels->panels[i].id, QString("reg-%1").arg(i + 1));
            QCOMPARE(panels->panels[i].ordinal, i + 1);
            QVERIFY(!panels->panels[i].withContent);
            const QRect listed = panels->panels[i].rect.translated(-fs);
            QVERIFY2(near(listed, kPanels[i]), qPrintable(describe(listed)));
        }
        // Ordinal labels, the page's panels unchanged by the start-up.
        QCOMPARE(js("$('p.ordinalLabel').map(function(){return $(this).text();}).get().join(',')").toString(),
                 QString("#1,#2,#3"));
        // Start-up on a sound page must log no error; the comparison after it shows that merely
        // opening the page does not move or renumber panels.
        QVERIFY(bridge->logged("error").isEmpty());
        compareWithSaved(livePanels());
    }

    void newPanelFromTheContextMenuIsSaved()
    {
        openBookInEditor();
        const QPoint fs = pointOf("div.fs", 0, 0);
        // Clicked in the gap between the panels, where the page's own menu opens.
        contextMenu(fs + QPoint(300, 395), "New Vellor Panel");
        QCOMPARE(js("GView._model._arrayOfEls.length").toInt(), 4);
        QCOMPARE(panels->panels.size(), 4);
        QCOMPARE(panels->panels.last().id, QString("reg-4"));
        QCOMPARE(panels->panels.last().ordinal, 4);
        // A quarter of the page, centred on the click.
        const QList<SavedPanel> live = livePanels();
        // Half the page each way is not meant: the quarter is taken per side, 600 / 4 = 150 and
        // 800 / 4 = 200. Centred on 300, 395 the box begins at 300 - 75 = 225 and 395 - 100 = 295.
        QVERIFY2(near(live[3].box, QRectF(225, 295, 150, 200), 2), qPrintable(describe(live[3].box)));
        // The view panel is 1.5 times the panel, 225 x 300, around the same centre: 300 - 112.5 =
        // 187.5 and 395 - 150 = 245.
        QCOMPARE(js("$('#reg-4-magTarget').css('left')").toString(), QString("187.5px"));
        QCOMPARE(js("$('#reg-4-magTarget').css('top')").toString(), QString("245px"));
        QCOMPARE(live[3].viewPanel.size(), QSizeF(225, 300));
        QCOMPARE(js("$('#reg-4 p.ordinalLabel').text()").toString(), QString("#4"));
        QCOMPARE(bridge->lastArguments("disableEl"), (QVariantList{kUndoEvent, false}));
        // The view panels are compared too, because the new one was placed by the script alone and
        // has no counterpart in the regions the book was made from.
        compareWithSaved(live, true);
    }

    void undoTakesBackANewPanel()
    {
        openBookInEditor();
        // At 100, 395 the click is below reg-1, which ends at y 370, and above reg-3, which begins
        // at 420.
        contextMenu(pointOf("div.fs", 0, 0) + QPoint(100, 395), "New Text Panel");
        QCOMPARE(panels->panels.size(), 4);
        QVERIFY(panels->panels.last().withContent);
        emit bridge->JSHandler(kUndoEvent, false);
        QCOMPARE(js("document.querySelectorAll('div.fs a.app-orvn-magnify').length").toInt(), 3);
        // The page takes the panel out itself and only tells the list, so removeOnUndo is called
        // here and not removePanelRequest.
        QCOMPARE(panels->lastArguments("removeOnUndo"), QVariantList{"reg-4"});
        QCOMPARE(panels->panels.size(), 3);
        QCOMPARE(bridge->lastArguments("disableEl"), (QVariantList{kUndoEvent, true}));
        // Undo right after loading does nothing.
        emit bridge->JSHandler(kUndoEvent, false);
        // The stack is down to its first entry, so the second undo must leave the three panels of
        // the book alone.
        QCOMPARE(js("document.querySelectorAll('div.fs a.app-orvn-magnify').length").toInt(), 3);
        compareWithSaved(livePanels());
    }

    void dragByAnEdgeMovesThePanel()
    {
        openBookInEditor();
        const QRectF before = livePanels()[0].box;
        const QPoint from = westEdgeOf("reg-1");
        // The strip on the panel's side is the handle for moving it; the size has to stay as it
        // was, which the comparison with the translated box covers.
        drag(from, from + QPoint(37, 21));
        const QRectF after = livePanels()[0].box;
        QVERIFY2(near(after, before.translated(37, 21)), qPrintable(describe(after)));
        // The script may report more than one step of the drag, so only the fact and the panel's
        // id are checked, not a number of calls.
        QVERIFY(panels->count("updatePanel") > 0);
        QCOMPARE(panels->lastArguments("updatePanel").value(0).toString(), QString("reg-1"));
        compareWithSaved(livePanels(), true);
    }

    // The page opens without jQuery UI: questions about widgets are answered without it, and
    // the first widget made takes it through the bridge, once.
    void thePageOpensWithoutJQueryUIAndTakesItAtTheFirstWake()
    {
        openBookInEditor();
        QCOMPARE(js("typeof jQuery.ui + ' ' + lxUI.loaded()").toString(), QString("undefined false"));
        QCOMPARE(js("$('script[src*=\\'jquery-ui\\']').length").toInt(), 0);
        // Asking for an instance is a question and must not load the library: the answer is
        // undefined, as jQuery UI gives for an element without the widget.
        QVERIFY(js("$('#reg-2').resizable('instance') === undefined"
                   " && $('#reg-2').draggable('instance') === undefined").toBool());
        QCOMPARE(js("typeof jQuery.ui + ' ' + lxUI.loaded()").toString(), QString("undefined false"));
        QCOMPARE(bridge->count("jqueryUIScript"), 0);
        // Moving the pointer onto a panel's link is enough to have its widgets made; no button is
        // pressed.
        send(QEvent::MouseMove, pointOf("#reg-2 a", 0.5, 0.5), Qt::NoButton, Qt::NoButton);
        // The widget is made some time after the mouse event, so it is polled for.
        QTRY_VERIFY(js("!!$('#reg-2').resizable('instance')").toBool());
        QCOMPARE(js("jQuery.ui.version").toString(), QString("1.12.1"));
        QCOMPARE(bridge->count("jqueryUIScript"), 1);
        send(QEvent::MouseMove, pointOf("#reg-1 a", 0.5, 0.5), Qt::NoButton, Qt::NoButton);
        QTRY_VERIFY(js("!!$('#reg-1').resizable('instance')").toBool());
        // The second panel gets its widget from the library already in the page, so the bridge is
        // not asked again.
        QCOMPARE(bridge->count("jqueryUIScript"), 1);
    }

    // The names are passed on to editAndStore, which picks the edit by comparing them, so they
    // must stay the same in both places.
    void editsRightAfterReadyAreStoredAsWithJQueryUILoaded_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("panel dragged") << "panel dragged";
        QTest::newRow("panel resized") << "panel resized";
        QTest::newRow("view panel shown and resized") << "view panel shown and resized";
    }
    void editsRightAfterReadyAreStoredAsWithJQueryUILoaded()
    {
        QFETCH(QString, edit);
        // The two runs differ only in when jQuery UI goes in: during the edit, or before it.
        const QStringList atFirstUse = editAndStore(edit, false);
        QVERIFY(!QTest::currentTestFailed());
        const QStringList loadedFirst = editAndStore(edit, true);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(atFirstUse.size(), 3);
        // Compared one by one, so a failure tells whether the CSS, the HTML or the saved file
        // differs.
        QCOMPARE(atFirstUse.value(0), loadedFirst.value(0));
        QCOMPARE(atFirstUse.value(1), loadedFirst.value(1));
        QCOMPARE(atFirstUse.value(2), loadedFirst.value(2));
        // The edit reached what is stored.
        QVERIFY(!atFirstUse.value(1).isEmpty());
    }

    // A menu asked for right after ready is placed with jQuery UI, as on a page that had it.
    void aContextMenuRightAfterReadyOpensWhereItOpensWithJQueryUI()
    {
        openBookInEditor();
        QVERIFY(!js("lxUI.loaded()").toBool());
        // Returns an empty string while no menu is visible. The same script thus gives the place
        // and tells whether the menu is open or closed.
        const QString place = "(function(){var m=$('ul.context-menu-list:visible').first();"
                              "if(!m.length) return ''; var o=m.offset();"
                              "return Math.round(o.left)+','+Math.round(o.top);})()";
        const QPoint at = pointOf("#reg-2 a.app-orvn-magnify", 0.5, 0.7);
        // The helper contextMenu would choose an entry and close the menu again, but here the menu
        // must stay open to be measured.
        auto rightClick = [&] {
            QWidget *w = page->view();
            send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
            send(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
            QApplication::sendEvent(w, &event);
            send(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        };
        rightClick();
        QTRY_VERIFY(!js(place).toString().isEmpty());
        const QString first = js(place).toString();
        QVERIFY(js("lxUI.loaded()").toBool());
        // The first menu must be gone before the second right-click; otherwise the place read
        // afterwards could still be that of the first.
        js("$('#reg-2 a.app-orvn-magnify').contextMenu('hide')");
        QTRY_VERIFY(js(place).toString().isEmpty());
        rightClick();
        QTRY_VERIFY(!js(place).toString().isEmpty());
        QCOMPARE(js(place).toString(), first);
        QCOMPARE(bridge->count("jqueryUIScript"), 1);
    }

    // Grips shown before the pointer reaches a panel are the ones its resizing works with.
    void aPanelShowsTheGripsItsResizingUses()
    {
        openBookInEditor();
        // Takes the grips' complete markup, so a difference in classes, order or inline style
        // shows up, not just a wrong number of grips.
        const QString grips = "$('#reg-2').children('.ui-resizable-handle').map(function(){"
                              "return this.outerHTML;}).get().join('')";
        const QString before = js(grips).toString();
        QVERIFY(!js("!!$('#reg-2').resizable('instance')").toBool());
        send(QEvent::MouseMove, pointOf("#reg-2 a", 0.5, 0.5), Qt::NoButton, Qt::NoButton);
        QTRY_VERIFY(js("!!$('#reg-2').resizable('instance')").toBool());
        QCOMPARE(js(grips).toString(), before);
        // A throwaway element gets a real resizable with the same four corners, which shows the
        // markup jQuery UI makes by itself. This has to wait until the panel has woken, since the
        // widget does not exist in the page before.
        const QString made = js("(function(){var d=$('<div></div>').appendTo('body');"
                                "d.resizable({handles:'ne, nw, se, sw'});"
                                "var t=d.children('.ui-resizable-handle').map(function(){"
                                "return this.outerHTML;}).get().join(''); d.remove(); return t;})()")
                                 .toString();
        QCOMPARE(before, made);
    }

    void resizeByACornerResizesThePanelAndItsView()
    {
        openBookInEditor();
        const QList<SavedPanel> before = livePanels();
        // The page made this wide panel's view fit the page: its factor is below 1.5.
        const double factor = js("GView._model.getZoomLevel(2)").toDouble() / 100;
        // At 1.5 the panel's 540 pixels would give a view of 810 on a page 600 wide; the largest
        // factor that fits is 600 / 540, about 1.11.
        QVERIFY(factor > 1 && factor < 1.5);
        const QPoint corner = pointOf("#reg-3 > .ui-resizable-se");
        // Takes 140 off the width and 60 off the height, so 540 x 340 becomes 400 x 280.
        drag(corner, corner - QPoint(140, 60));
        const QList<SavedPanel> after = livePanels();
        QVERIFY2(qAbs(after[2].box.width() - (before[2].box.width() - 140)) <= 1, qPrintable(describe(after[2].box)));
        QVERIFY2(qAbs(after[2].box.height() - (before[2].box.height() - 60)) <= 1, qPrintable(describe(after[2].box)));
        // Compared exactly: pulling the lower right corner must not move the opposite one at all.
        QCOMPARE(after[2].box.topLeft(), before[2].box.topLeft());
        // Auto adjust is on: the view panel follows at the panel's factor.
        QVERIFY2(qAbs(after[2].viewPanel.width() - after[2].box.width() * factor) <= 2,
                 qPrintable(describe(after[2].viewPanel)));
        compareWithSaved(after, true);
    }

    void editsRightAfterReadyUndoneStoreThePageAsItWas_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("panel dragged") << "panel dragged";
        QTest::newRow("panel resized") << "panel resized";
        QTest::newRow("panels sorted") << "panels sorted";
        QTest::newRow("dragged, resized and sorted") << "all";
    }

    // Edits made before jQuery UI went in, each undone: the page generated and stored is the
    // page as shown, byte for byte.
    void editsRightAfterReadyUndoneStoreThePageAsItWas()
    {
        QFETCH(QString, edit);
        // Stored from the bottom up, so that sorting really changes the ordinals and leaves an
        // entry on the undo stack.
        openBookInEditor({kPanels[2], kPanels[1], kPanels[0]});
        QVERIFY(!js("lxUI.loaded()").toBool());
        // What storing the page as shown writes.
        comicPage->setPageLevelCSS(js("GView.baseline().css").toString());
        comicPage->setEditedHTML(js("GView.baseline().html").toString());
        saveBook();
        QFile file(comicPage->getFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        // Closed before the book is saved again, and opened anew afterwards, so that the second
        // reading sees the new contents.
        file.close();
        if (edit == "panel dragged" || edit == "all") {
            const QPoint from = westEdgeOf("reg-1");
            // With the reversed regions reg-1 is the wide panel at the bottom, and reg-3, resized
            // below, is the one at the top left, which goes from 260 x 340 to 120 x 280.
            drag(from, from + QPoint(37, 21));
        }
        if (edit == "panel resized" || edit == "all") {
            const QPoint corner = pointOf("#reg-3 > .ui-resizable-se");
            drag(corner, corner - QPoint(140, 60));
        }
        if (edit == "panels sorted" || edit == "all")
            emit bridge->JSHandler(kSortEvent, false);
        // At least one edit must have been registered; otherwise there would be nothing to undo
        // and the comparison below would hold for nothing.
        QVERIFY(js("GView._model._eventStackSize").toInt() > 1);
        // Undoes until only the entry of the opened page is left. The limit of 10 ends the loop if
        // an undo does not shorten the stack; the check after it then fails.
        for (int i = 0; i < 10 && js("GView._model._eventStackSize").toInt() > 1; ++i)
            emit bridge->JSHandler(kUndoEvent, false);
        QCOMPARE(js("GView._model._eventStackSize").toInt(), 1);
        const QString css = js("GView.generateCSS()").toString();
        const QString html = js("GView.generateHTML()").toString();
        // Exact text, without a pixel's tolerance: an undo that restored a box with a slightly
        // different number would be stored as a change.
        QCOMPARE(css, js("GView.baseline().css").toString());
        QCOMPARE(html, js("GView.baseline().html").toString());
        comicPage->setPageLevelCSS(css);
        comicPage->setEditedHTML(html);
        saveBook();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), stored);
    }

    void sortingRenumbersByPlaceAndUndoRestores()
    {
        // Stored in the wrong order: the bottom panel first.
        openBookInEditor({kPanels[2], kPanels[1], kPanels[0]});
        // The labels are read in the page's order. reg-1 lies at the bottom and becomes 3, reg-2
        // at the top right stays 2, and reg-3 at the top left becomes 1.
        emit bridge->JSHandler(kSortEvent, false);
        QCOMPARE(js("$('p.ordinalLabel').map(function(){return $(this).text();}).get().join(',')").toString(),
                 QString("#3,#2,#1"));
        const QVariantMap map = panels->lastArguments("updateOrdinals").value(0).toMap();
        QCOMPARE(map.value("reg-1").toInt(), 3);
        QCOMPARE(map.value("reg-3").toInt(), 1);
        const QList<SavedPanel> sorted = livePanels();
        QVERIFY(near(sorted[0].box, kPanels[0]));

        emit bridge->JSHandler(kUndoEvent, false);
        QCOMPARE(js("$('p.ordinalLabel').map(function(){return $(this).text();}).get().join(',')").toString(),
                 QString("#1,#2,#3"));
        // Sorted a second time after the undo, so the save must hold the same boxes in the same
        // order as after the first sort.
        emit bridge->JSHandler(kSortEvent, false);
        compareWithSaved(sorted);
    }

    void reorderFromThePanelListIsSaved()
    {
        openBookInEditor();
        // The numbers come as text, and the extra entry length says how many panels the map speaks
        // of. The script compares that with its own count before it renumbers.
        emit panels->ordinalModified(QVariantMap{{"reg-1", "2"}, {"reg-2", "1"}, {"reg-3", "3"}, {"length", "3"}});
        QCOMPARE(js("$('#reg-1 p.ordinalLabel').text()").toString(), QString("#2"));
        const QList<SavedPanel> live = livePanels();
        QVERIFY(near(live[0].box, kPanels[1]));
        // A map for another number of panels changes nothing.
        emit panels->ordinalModified(QVariantMap{{"reg-1", "1"}, {"length", "1"}});
        // Length 1 against three panels is refused with a message, and reg-1 keeps its ordinal 2.
        QVERIFY(page->consoleMessages().contains("Event Stack: Ordinal Info length mismatch"));
        compareWithSaved(live);
    }

    void deletingATextPanelAndUndoingKeepsItsText()
    {
        openBookInEditor();
        contextMenu(pointOf("div.fs", 0, 0) + QPoint(300, 395), "New Text Panel");
        QCOMPARE(panels->panels.size(), 4);
        // Type into the pop-up's text.
        doubleClick(pointOf("#reg-4 > div.data-app-orvn-lx-drag-w", 6, 0.5));
        // The double click lands six strip widths inside the panel, off its edge, and opens the
        // view.
        QVERIFY(js("$('#reg-4-magTargetParent').hasClass('displayblock')").toBool());
        // Selects the panel's whole text, so the keys typed next replace it and do not join it.
        js("(function(){var t=$('#reg-4-magTarget .target-mag-text')[0]; t.focus();"
           "var r=document.createRange(); r.selectNodeContents(t); var s=window.getSelection();"
           "s.removeAllRanges(); s.addRange(r);})()");
        QTest::keyClicks(page->view(), "Harbour");
        QCOMPARE(js("$.trim($('#reg-4-magTarget .target-mag-text').text())").toString(), QString("Harbour"));
        // Panel 4 is the last, so next wraps to panel 1 and previous comes back. The typed text
        // has to outlive its view being closed and opened again.
        emit bridge->JSHandler(kNextEvent, false);
        emit bridge->JSHandler(kPreviousEvent, false);
        QVERIFY(js("$('#reg-4-magTargetParent').hasClass('displayblock')").toBool());
        // The view panel's hover bar hides it.
        send(QEvent::MouseMove, pointOf("#reg-4-magTarget"), Qt::NoButton, Qt::NoButton);
        // The bar with the hide button appears when the pointer is over the view panel, so the
        // script gets a moment before the button is looked up.
        QTest::qWait(5);
        click(pointOf("#reg-4-magTargetParent .hide-pane-button"));
        QVERIFY(!js("$('#reg-4-magTargetParent').hasClass('displayblock')").toBool());

        // Delete from the page's menu: the list asks, then the page removes it.
        contextMenu(pointOf("#reg-4 a.app-orvn-magnify", 0.5, 0.7), "Delete Panel");
        // The page asks the list first and removes the element only when the list answers with
        // removePanel, which PanelListBridge sends at once.
        QCOMPARE(panels->count("removePanelRequest"), 1);
        QCOMPARE(js("document.getElementById('reg-4') === null").toBool(), true);
        QCOMPARE(panels->panels.size(), 3);

        emit bridge->JSHandler(kUndoEvent, false);
        // The undo entry must hold the text along with the box, since the element was removed from
        // the page altogether.
        QCOMPARE(js("$.trim($('#reg-4-magTarget .target-mag-text').text())").toString(), QString("Harbour"));
        QCOMPARE(panels->panels.size(), 4);
        const QList<SavedPanel> live = livePanels();
        QVERIFY2(near(live[3].box, QRectF(225, 295, 150, 200), 2), qPrintable(describe(live[3].box)));
        int count = 0;
        const QList<SavedPanel> saved = saveAndReopen(&count);
        QCOMPARE(count, 4);
        QVERIFY(saved[3].text);
        QCOMPARE(saved[3].content.trimmed(), QString("Harbour"));
        QVERIFY(near(saved[3].box, live[3].box));
    }

    // The rows vary how the caret gets into the text, with the opening of the view or with a
    // click, and whether a Return is typed in between.
    void aTextPanelStoresWhatWasTyped_data()
    {
        QTest::addColumn<bool>("clickIntoText");
        QTest::addColumn<QString>("typed");
        QTest::newRow("typed as the view opens") << false << "Harbour lights";
        QTest::newRow("typed after a click into the text") << true << "Harbour lights";
        QTest::newRow("three letters") << false << "Abc";
        QTest::newRow("a line break") << true << "Harbour\nlights";
    }
    void aTextPanelStoresWhatWasTyped()
    {
        QFETCH(bool, clickIntoText);
        QFETCH(QString, typed);
        openBookInEditor();
        contextMenu(pointOf("div.fs", 0, 0) + QPoint(300, 395), "New Text Panel");
        QCOMPARE(panels->panels.size(), 4);
        doubleClick(pointOf("#reg-4 > div.data-app-orvn-lx-drag-w", 6, 0.5));
        QVERIFY(js("$('#reg-4-magTargetParent').hasClass('displayblock')").toBool());
        if (clickIntoText)
            click(pointOf("#reg-4-magTarget .target-mag-text", 0.5, 0.3));
        // Return is pressed before each line except the first. The first line is recognised by its
        // text, so the lines of a row must differ from one another.
        for (const QString &line : typed.split('\n')) {
            if (line != typed.section('\n', 0, 0))
                QTest::keyClick(page->view(), Qt::Key_Return);
            QTest::keyClicks(page->view(), line);
        }
        // innerText gives a line break back as a newline, so the shown text can be compared with
        // the typed one directly.
        const QString shown = js("$('#reg-4-magTarget .target-mag-text')[0].innerText").toString();
        QCOMPARE(shown, typed);

        const QList<SavedPanel> saved = saveAndReopen();
        QCOMPARE(saved.size(), 4);
        QVERIFY(saved[3].text);
        // In the stored page the typed newline is a br element: the last row is kept as
        // Harbour<br>lights.
        const QString stored = QString(typed).replace('\n', "<br>");
        QCOMPARE(saved[3].content, stored);
        // The file holds the typed text as it is, and nothing else in its text panel.
        const QString file = QString::fromUtf8(QFileUtils::readFile(comicPage->getFilePath()));
        // The shortest match up to the next closing div, with the dot also taking newlines. It
        // gives the whole text only as long as the text panel has no div inside it.
        const QRegularExpression textPanel("<div class=\"target-mag-text\"[^>]*>(.*?)</div>",
                                           QRegularExpression::DotMatchesEverythingOption);
        const QString inFile = textPanel.match(file).captured(1);
        // The file writes the line break as a closed tag, while a browser's innerHTML gives it
        // without the slash.
        QCOMPARE(QString(inFile).replace("<br/>", "<br>"), stored);
        // Editing in a browser tends to turn typed spaces into no-break spaces. The check covers
        // the character itself as well as its named, decimal and hexadecimal spellings.
        QVERIFY2(!file.contains(QChar(0x00A0)) && !file.contains("&nbsp;") && !file.contains("&#160;")
                     && !file.contains("&#xa0;", Qt::CaseInsensitive),
                 qPrintable(inFile));
    }

    void nextAndPreviousWrapAround()
    {
        openBookInEditor();
        // With no view open, next begins at the first panel. Previous from there wraps to the
        // third, and next from the third to the first again.
        emit bridge->JSHandler(kNextEvent, false);
        QVERIFY(js("$('#reg-1-magTarget').parent().hasClass('displayblock')").toBool());
        // While a view is open, its panel's link is hidden; closing the view must bring it back,
        // which the end of the test checks.
        QVERIFY(js("$('#reg-1 a').hasClass('hide')").toBool());
        emit bridge->JSHandler(kPreviousEvent, false);
        QVERIFY(js("$('#reg-3-magTarget').parent().hasClass('displayblock')").toBool());
        // Moving on must close the view before it, so just one is open.
        QCOMPARE(js("$('div.fs .displayblock').length").toInt(), 1);
        emit bridge->JSHandler(kNextEvent, false);
        QVERIFY(js("$('#reg-1-magTarget').parent().hasClass('displayblock')").toBool());
        const QVariantList selection = bridge->lastArguments("itemSelectionChanged");
        QCOMPARE(selection.value(0).toString(), QString("reg-1"));
        QCOMPARE(selection.value(1).toBool(), true);
        // The view panel's context menu hides it again.
        contextMenu(pointOf("#reg-1-magTarget"), "Hide Panel");
        QCOMPARE(js("$('div.fs .displayblock').length").toInt(), 0);
        QVERIFY(!js("$('#reg-1 a').hasClass('hide')").toBool());
    }

    void magnificationFromTheDialogScalesTheView()
    {
        openBookInEditor();
        // The action works on the current panel, so reg-2 is selected by a click first.
        click(westEdgeOf("reg-2"));
        QCOMPARE(panels->current, QString("reg-2"));
        QVERIFY(js("$('#reg-2').hasClass('data-app-orvn-lx-current-source')").toBool());
        const SavedPanel before = livePanels()[1];
        const int entries = undoEntries();

        // The same factor changes nothing.
        bridge->magnificationAnswer = 1.5;
        emit panels->actionTriggered("setMagFactor");
        // The page asks with its present factor in percent, and the answer is a factor: 1.5
        // against 150. An equal answer must not add an undo entry.
        QCOMPARE(bridge->lastArguments("getMagnificationFactor"), QVariantList{150});
        QCOMPARE(undoEntries(), entries);

        bridge->magnificationAnswer = 2.5;
        emit panels->actionTriggered("setMagFactor");
        const SavedPanel after = livePanels()[1];
        // Recomputed from the view before: a panel 260 wide has a view of 390 at 1.5 and of 650 at
        // 2.5.
        QVERIFY2(qAbs(after.viewPanel.width() - before.viewPanel.width() / 1.5 * 2.5) <= 1, qPrintable(describe(after.viewPanel)));
        QVERIFY2(qAbs(after.viewPanel.height() - before.viewPanel.height() / 1.5 * 2.5) <= 1, qPrintable(describe(after.viewPanel)));
        // Levels are counted from 0, so 1 is the second panel, reg-2.
        QCOMPARE(js("GView._model.getZoomLevel(1)").toDouble(), 250.0);
        QCOMPARE(undoEntries(), entries + 1);

        // The target definition dialog's answer sets the area shown.
        emit panels->actionTriggered("editPanelView");
        QCOMPARE(bridge->count("defineZoom"), 1);
        // Given as CSS lengths for the part of the page to show. At the factor 2.5 set before, 100
        // x 120 makes a view of 250 x 300.
        emit bridge->zoomRectChanged("320px", "40px", "100px", "120px");
        const SavedPanel defined = livePanels()[1];
        // The expected box uses the view's own position, so only the size is checked here; the
        // line below checks where the shown area begins.
        QVERIFY2(near(defined.viewPanel.adjusted(0, 0, 0, 0), QRectF(defined.viewPanel.x(), defined.viewPanel.y(), 250, 300)),
                 qPrintable(describe(defined.viewPanel)));
        QCOMPARE(js("Math.round(GView.getTargetPosition(GView, $('#reg-2 a')).left)").toInt(), 320);

        compareWithSaved(livePanels(), true);
    }

    void overlappingPanelsAreMarkedOnce()
    {
        openBookInEditor();
        const QPoint from = westEdgeOf("reg-2");
        // reg-2 moves from x 310 to 190, while reg-1 reaches to 290, so they overlap by 100
        // pixels. reg-3 begins at y 420, below both, and must stay unmarked.
        drag(from, from - QPoint(120, 0));
        QCOMPARE(js("document.getElementById('reg-1').style.borderTopColor").toString(), QString("rgb(255, 0, 0)"));
        QCOMPARE(js("document.getElementById('reg-2').style.borderTopColor").toString(), QString("rgb(255, 0, 0)"));
        QCOMPARE(js("document.getElementById('reg-3').style.borderTopColor").toString(), QString("lime"));
        QVERIFY(js("$('#reg-1 .warning-tool-button').is(':visible')").toBool());
        QCOMPARE(bridge->logged("error").count("Source/Target Elements are overlapping at places: #1, #2"), 1);
        QTest::qWait(20);
        // Validating again with nothing changed must not repeat the message, which is why the same
        // count is expected as before.
        js("GView._controller.validateContents(GView._controller, true)");
        QCOMPARE(bridge->logged("error").count("Source/Target Elements are overlapping at places: #1, #2"), 1);

        emit bridge->JSHandler(kUndoEvent, false);
        // Undo has to take away the warning too, and not only move the panel back.
        QCOMPARE(js("document.getElementById('reg-2').style.borderTopColor").toString(), QString("lime"));
        QVERIFY(!js("$('#reg-1 .warning-tool-button').is(':visible')").toBool());
    }

    void takingTheSnapshotLeavesTheLivePageAlone()
    {
        openBookInEditor();
        const QPoint from = westEdgeOf("reg-3");
        // Moves reg-3 up from 420 to 395, still below the upper panels' end at 370. The page is
        // changed but has no overlap, so no warning colours get into the styles compared below.
        drag(from, from + QPoint(0, -25));
        const QList<SavedPanel> live = livePanels();
        // All inline styles joined into one text. Any style the generator left behind, even on a
        // single div, makes it differ.
        const QString styles = js("$('div.fs div').map(function(){return this.getAttribute('style');}).get().join('|')").toString();
        const QString head = js("document.head.outerHTML").toString();
        // What isModified does before a save without reload.
        const QString html = js("GView.generateHTML()").toString();
        // Generating twice must give the same text; a first run that altered the page would show
        // in the second.
        QCOMPARE(js("GView.generateHTML()").toString(), html);
        QCOMPARE(js("$('div.fs div').map(function(){return this.getAttribute('style');}).get().join('|')").toString(), styles);
        QCOMPARE(js("document.head.outerHTML").toString(), head);
        QCOMPARE(js("$('#common-css').length === 1 && $('script[src]').length > 0").toBool(), true);
        compareWithSaved(live);
    }

    // Qt Test pairs this with settlingNotesThePageAsMeasuringItAgainDoes by name, so it need not
    // stand right before it. The kinds are the words that test branches on.
    void settlingNotesThePageAsMeasuringItAgainDoes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("image panels") << "image";
        QTest::newRow("a text panel with styled text") << "text";
        QTest::newRow("a panel reaching out of the page") << "outside";
        QTest::newRow("a view the page itself shows") << "shown";
        QTest::newRow("another tool's page with markup of its own") << "foreign";
        QTest::newRow("views placed in the flow") << "flow";
    }
    void marginsReadDirectlyAreWhatJQueryReads()
    {
        openBookInEditor();
        // Read as used by this engine: jQuery leaves pixel margins as they are.
        QVERIFY(js("jQuery.support.reliableMarginLeft() && jQuery.support.reliableMarginRight()").toBool());
        // Covers pixels with fractions and exponents, percentages, ems, auto, and boxes that are
        // absolute, hidden or inline. The texts go into single quotes in the script, so they must
        // not contain any.
        const QStringList styles = {
            "margin: 12px 3px 0 7px",           "margin: 12.5px -3px 0.25px 1e1px",
            "margin: 5% 10% 2% 1%",             "width: 200px; margin: 0 auto",
            "margin: 1em 2em",                  "position: absolute; margin: 4px auto 5%",
            "display: none; margin: 5% 3px",    "display: inline; margin: 6px 2%",
        };
        for (const QString &style : styles) {
            // A detached element has no layout, so its margins are read under other conditions
            // than those of one in the page; both ways must agree with jQuery.
            for (const bool attached : {true, false}) {
                const QString result =
                    js(QString("(function () { var el = document.createElement('div'); el.setAttribute('style', %1);"
                               " if (%2) document.querySelector('div.fs').appendChild(el);"
                               " var out = ['top', 'right', 'bottom', 'left'].map(function (side) {"
                               "   var mine = lxMargin(el, side), theirs = $(el).css('margin-' + side);"
                               "   return mine === theirs ? '' : side + ': ' + mine + ' against ' + theirs; }).join('');"
                               " if (el.parentNode) el.parentNode.removeChild(el); return out; })()")
                           .arg(QString("'%1'").arg(style), attached ? "true" : "false"))
                        .toString();
                // The script returns only the sides that differ, each with both values, so an
                // empty text means that all four agree.
                QVERIFY2(result.isEmpty(), qPrintable(style + (attached ? "" : " (detached): ") + result));
            }
        }
        // lxMargin takes a jQuery object as well as a plain element.
        QCOMPARE(js("lxMargin($('div.fs'), 'left')").toString(), js("$('div.fs').css('margin-left')").toString());
    }

    // The frame's margins as saved are what jQuery reads, whatever the page's sheet makes of the
    // engine tests jQuery runs on its first margin reading.
    void savedFrameMarginsAreWhatJQueryReads_data()
    {
        // css becomes the page's own sheet before the editor opens. dragged says whether a panel
        // is moved before the CSS is generated, so that an edited page is covered too.
        QTest::addColumn<QString>("css");
        QTest::addColumn<bool>("dragged");
        QTest::newRow("no margins of its own") << "" << true;
        QTest::newRow("percentages") << "div.fs { margin: 5% 10% 2% 1%; }" << false;
        QTest::newRow("ems") << "div.fs { margin: 1em 2.5em; }" << false;
        QTest::newRow("centred") << "div.fs { width: 500px; margin: 0 auto; }" << true;
        QTest::newRow("negative and fractions") << "div.fs { margin: -12px 3.5px 0.25px -0.5px; }" << false;
        QTest::newRow("tiny and huge") << "div.fs { margin: 0.00001px 1234567px 0 0.00001px; }" << false;
        QTest::newRow("vertical writing")
            << "html { -webkit-writing-mode: vertical-rl; } div.fs { width: 500px; margin: 0.00001px auto; }" << false;
        QTest::newRow("every box's right margin auto, important")
            << "div { margin-right: auto !important; } div.fs { width: 500px; margin-left: auto; }" << true;
        QTest::newRow("every box's margins auto, important in a media rule")
            << "@media screen { div { margin: 0 auto !important; } } div.fs { width: 500px; }" << false;
        QTest::newRow("every box's right margin set, important")
            << "div { margin-right: 7px !important; } div.fs { width: 500px; margin: 0 auto; }" << false;
        QTest::newRow("hidden frame") << "div.fs { display: none; margin: 5% 3px; }" << false;
        QTest::newRow("placed frame, centred")
            << "div.fs { margin: auto; position: absolute; left: 0; right: 0; width: 400px; }" << true;
        QTest::newRow("content boxes everywhere")
            << "div { box-sizing: content-box !important; } div.fs { margin: 0.00001px 1e7px; }" << false;
        QTest::newRow("zoomed") << "body { zoom: 1.5; } div.fs { margin: 10px 10.3px; }" << false;
        QTest::newRow("inline frame") << "div.fs { display: inline; margin: 6px 2%; }" << false;
    }
    void savedFrameMarginsAreWhatJQueryReads()
    {
        QFETCH(QString, css);
        QFETCH(bool, dragged);
        makeBook(kPanels);
        if (QTest::currentTestFailed())
            return;
        // Saved before the editor is opened, so the rules are already part of the page when the
        // scripts start and measure.
        comicPage->setPageLevelCSS(css);
        saveBook();
        openEditor();
        if (QTest::currentTestFailed())
            return;
        if (dragged) {
            const QPoint from = westEdgeOf("reg-1");
            drag(from, from + QPoint(37, 21));
            QTRY_VERIFY(undoEntries() > 0);
        }
        // Taken before jQuery is asked below. The other way round, jQuery's first margin reading
        // and its engine tests would already be done when the page is measured for saving.
        const QString saved = js("GView.generateCSS()").toString();
        const QString jquery = js("(function () { var fs = $('div.fs'), out = 'div.fs {\\n';"
                                  " ['top', 'bottom', 'left', 'right'].forEach(function (side) {"
                                  "   out += 'margin-' + side + ': ' + fs.css('margin-' + side) + ';\\n'; });"
                                  " return out; })()")
                                   .toString();
        // The text is built in the generator's own form and order, top, bottom, left, right.
        // Changing either in the script means changing it here.
        QVERIFY2(saved.contains(jquery), qPrintable(saved + "\nwithout\n" + jquery));
    }

    // The editor's own sheets, which the page cannot read, set no margin as important: a plain
    // page reads its frame's margins without jQuery's engine tests.
    void theEditorsOwnSheetsSetNoMarginAsImportant()
    {
        openBookInEditor();
        // Picks the sheets loaded from the application's resources; the page's own sheets have
        // other addresses.
        const QStringList own = js("Array.prototype.filter.call(document.styleSheets, function (s) {"
                                   " return s.href && s.href.indexOf('qrc:') === 0; }).map(function (s) {"
                                   " return s.href; })")
                                    .toStringList();
        QVERIFY(!own.isEmpty());
        // The part after margin may not cross a semicolon or a brace, so the word important has to
        // belong to the same declaration.
        const QRegularExpression important("margin[^;{}]*!\\s*important", QRegularExpression::CaseInsensitiveOption);
        for (const QString &href : own) {
            // A resource is opened as a file with a leading colon: the path /a.css of a qrc
            // address becomes :/a.css.
            QFile sheet(":" + QUrl(href).path());
            QVERIFY2(sheet.open(QIODevice::ReadOnly), qPrintable(href));
            QVERIFY2(!important.match(QString::fromUtf8(sheet.readAll())).hasMatch(), qPrintable(href));
        }
        // Shows both answers of the test the script relies on: no such rule on a plain page, and
        // one found after it is added, even inside a media rule.
        QCOMPARE(js("lxImportantMarginRule(document)").toBool(), false);
        js("document.head.appendChild(document.createElement('style')).textContent ="
           " '@media screen { p { margin-left: 1px !important; } }'");
        QCOMPARE(js("lxImportantMarginRule(document)").toBool(), true);
    }

    void settlingNotesThePageAsMeasuringItAgainDoes()
    {
        QFETCH(QString, kind);
        if (kind == "text") {
            makeBookWithStyledText();
        } else if (kind == "outside") {
            // The second region runs from 420 to 680 on a page 600 wide and from 600 to 880 on one
            // 800 high, and the third begins at -20. So the page is left on three sides.
            makeBook({kPanels[0], QRect(420, 600, 260, 280), QRect(-20, 420, 200, 200)});
        } else {
            makeBook(kPanels);
            if (kind == "shown") {
                // Adds the class that shows a view to the stored page itself, so reg-2's view is
                // already open when the scripts first measure.
                rewritePage([](QString &html) {
                    const QRegularExpression holder("<div[^>]*id=\"mag-reg-2-txt\"[^>]*>");
                    const QString tag = holder.match(html).captured();
                    html.replace(tag, QString(tag).replace("class=\"target-mag-parent\"",
                                                           "class=\"target-mag-parent displayblock\""));
                });
            } else if (kind == "flow") {
                // Targets that take room in the flow are measured one at a time.
                rewritePage([](QString &html) {
                    html.replace("</head>", "<style>div.target-mag { position: static !important; }</style></head>");
                });
            } else if (kind == "foreign") {
                // Takes out the generator mark and puts in text of the page's own: before the
                // panels, after them, and inside each view holder that has the matched div. All of
                // it has to be kept when the page is stored.
                rewritePage([](QString &html) {
                    html.replace(QRegularExpression("<meta[^>]*name=\"generator\"[^>]*>"), QString());
                    html.replace(QRegularExpression("<body([^>]*)>"),
                                 "<body\\1 class=\"spread\"><p class=\"running\">Chapter <b>one</b></p>");
                    html.replace("</body>", "<p class=\"folio\">12</p></body>");
                    html.replace("<div class=\"target-mag-lb\"> </div>",
                                 "<div class=\"target-mag-lb\"> </div><p class=\"note\">An aside</p>");
                });
            }
        }
        // Covers makeBook, makeBookWithStyledText and rewritePage alike, each of which can leave
        // early on a failed check.
        if (QTest::currentTestFailed())
            return;
        openEditor();
        if (kind == "text")
            QVERIFY(js("GView.baseline().css.indexOf('rgb(200, 0, 0)') >= 0").toBool());
        if (kind == "shown")
            QVERIFY(js("$('#mag-reg-2-txt').is(':visible')").toBool());
        // Makes sure that the rewritten page really is the case meant here; otherwise the row
        // would only repeat the plain one.
        if (kind == "flow")
            QVERIFY(!js("lxTargetsMeasureAlike(GView._model._arrayOfEls.map(function (r) {"
                        " return GView._model.targetOf(r); }))").toBool());
        // Read first, because notedOneByOne measures anew and takes the shown boxes again.
        const QStringList noted = notedOnSettling();
        QCOMPARE(noted.size(), 4);
        QVERIFY(!noted[3].isEmpty());
        const QStringList again = notedOneByOne();
        // In the order in which both helpers return their four texts.
        const char *names[] = {"undo entry", "boxes as shown", "css", "html"};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(again.value(i) == noted[i], qPrintable(QString("%1 noted:\n%2\nagain:\n%3")
                                                                .arg(names[i], noted[i], again.value(i))));
        // The head as stored: the page's own, without what the editor put into it.
        const QString head = js("(function(){var copy=lxCleanCopy(document.head);"
                                "$(copy).find('link').filter(function(){return /-css$/.test(this.id)"
                                " || $(this).hasClass(CustomTagClasses.injectedStyle);}).remove();"
                                "$(copy).find('script, style').remove(); return lxHeadText(copy);})()")
                                 .toString();
        QVERIFY(head.contains("<title>"));
        // With the closing tag attached, the head must match up to its very end, so nothing the
        // editor added may follow it.
        QVERIFY2(noted[3].contains(head + "</head>"), qPrintable(noted[3]));
        // A save of the page as it was shown writes the baseline.
        QCOMPARE(js("GView.generateCSS()").toString(), noted[2]);
        QCOMPARE(js("GView.generateHTML()").toString(), noted[3]);
    }

    void panelToolBarBoxMovesTheCurrentPanel()
    {
        openBookInEditor();
        click(westEdgeOf("reg-1"));
        const QPoint fs(panels->property("x").toInt(), panels->property("y").toInt());
        // The tool bar speaks in the list's coordinates, so the frame's corner is added. 50, 60
        // inside div.fs is what the live box must show.
        emit panels->panelRectChanged(fs.x() + 50, fs.y() + 60, 200, 150);
        const QList<SavedPanel> live = livePanels();
        QVERIFY2(near(live[0].box, QRectF(50, 60, 200, 150)), qPrintable(describe(live[0].box)));
        const QVariantList update = panels->lastArguments("updatePanel");
        // The arguments are id, x, y, width and height, so 3 and 4 are the size.
        QCOMPARE(update.value(3).toInt(), 200);
        QCOMPARE(update.value(4).toInt(), 150);
        compareWithSaved(live);
    }

    void pressingOutsideThePanelsClearsTheSelection()
    {
        openBookInEditor();
        click(westEdgeOf("reg-1"));
        QCOMPARE(bridge->lastArguments("itemSelectionChanged").value(0).toString(), QString("reg-1"));
        // The gap between the panels, so the press hits the page and no panel.
        click(pointOf("div.fs", 0, 0) + QPoint(300, 395));
        const QVariantList cleared = bridge->lastArguments("itemSelectionChanged");
        QCOMPARE(cleared.value(0).toString(), QString());
        QVERIFY(cleared.value(2).toMap().isEmpty());
        // The native list hears of the cleared selection as well, with an empty id.
        QCOMPARE(panels->lastArguments("itemSelectionChanged"), QVariantList{QString()});
        QCOMPARE(js("$('.data-app-orvn-lx-current-source').length").toInt(), 0);
    }

    void anAnchorWithoutTargetIsReportedAndThePageStillSaves()
    {
        makeBook(kPanels);
        QString html = QFileUtils::readTextFile(comicPage->getFilePath());
        // Matches the view holder only while it is empty apart from white space; the check after
        // it confirms that there is something to remove.
        const QRegularExpression holder(R"(<div[^>]*id="mag-reg-2-txt"[^>]*>\s*</div>)");
        QVERIFY(html.contains(holder));
        html.remove(holder);
        comicPage->setEditedHTML(html);
        openEditor();
        // Compared as a whole line, so the two spaces after the id belong to it.
        QVERIFY(bridge->logged("error").contains("Element #reg-2  has no corresponding Target element"));
        // The panel without a target is left out of the model, and so out of the list too.
        QCOMPARE(js("GView._model._arrayOfEls.length").toInt(), 2);
        QCOMPARE(panels->panels.size(), 2);
        // The two whole panels are saved; the broken one cannot be.
        compareWithSaved(livePanels());
    }

    void idsFromThePageStayInertText()
    {
        makeBook(kPanels);
        QString html = QFileUtils::readTextFile(comicPage->getFilePath());
        // An apostrophe would end a string in a script or selector put together without escaping.
        // Only the container's id changes; its target keeps the name reg-1-magTarget.
        html.replace("id=\"reg-1\"", "id=\"reg'x-1\"");
        comicPage->setEditedHTML(html);
        openEditor();
        // The prefix is the part before the number, apostrophe included, and is what the saved
        // names are built from.
        QCOMPARE(js("GView._model._targetNamePrefix").toString(), QString("reg'x"));
        // Counts calls and shows nothing, so a piece of an id run as script could be noticed
        // without a dialog stopping the test.
        js("window.alerted = 0; window.alert = function(){ ++window.alerted; };");
        // The backslash escapes the apostrophe for the selector, since westEdgeOf takes the id as
        // it is.
        doubleClick(westEdgeOf("reg\\'x-1"));
        QVERIFY(js("$(document.getElementById('reg-1-magTarget')).parent().hasClass('displayblock')").toBool());
        QCOMPARE(js("window.alerted").toInt(), 0);
        // Handlers written as attributes would carry the id inside script text, so there must be
        // none.
        QCOMPARE(js("$('[ondblclick], [onclick]').length").toInt(), 0);
        // The view opened by the double click is closed first, so the page is saved with its views
        // hidden.
        js("GView.hidePanelView()");
        // Saved under the page's own prefix, as a selector that matches it.
        const QString css = js("GView.generateCSS()").toString();
        QVERIFY2(css.contains("#reg\\'x-1 {"), qPrintable(css));
        compareWithSaved(livePanels());
    }

    void panelManagerScriptKeepsTheListInStep()
    {
        openBookInEditor();
        // An element the model knows nothing of, so that only the work of the panel manager shows.
        js("$('div.fs').append('<div id=\"probe\" style=\"position:absolute;left:10px;top:20px;width:100px;height:50px\"></div>')");
        js("panelManager.addPanel('probe', false)");
        const QVariantList added = panels->lastArguments("addPanel");
        QCOMPARE(added.value(4).toInt(), 100);
        QCOMPARE(added.value(5).toInt(), 50);
        // The probe has no record in the model and so no ordinal.
        QCOMPARE(added.value(6).toInt(), -1);
        // Adding a panel gives it a border and takes that off its inner size: 96 + 4 = 100 and 46
        // + 4 = 50. The outer size stays the same, which the update below reports again.
        QCOMPARE(js("$('#probe').width() + 'x' + $('#probe').height()").toString(), QString("96x46"));
        js("panelManager.updatePanel('probe')");
        QCOMPARE(panels->lastArguments("updatePanel").value(3).toInt(), 100);
        QCOMPARE(panels->lastArguments("updatePanel").value(4).toInt(), 50);

        emit panels->setCurrentItem("reg-2");
        QVERIFY(js("$('#reg-2').hasClass('data-app-orvn-lx-current-source')").toBool());
        // The id of a view panel is no source. The call is refused with a message and the
        // selection stays on reg-2.
        emit panels->setCurrentItem("reg-2-magTarget");
        QVERIFY(page->consoleMessages().contains("Panel Manager: Not a valid source"));
        QVERIFY(js("$('#reg-2').hasClass('data-app-orvn-lx-current-source')").toBool());

        // The name is taken already, and the handler registered first must stay in place.
        js("panelManager.addActionHandler('editPanelView', function(){})");
        QVERIFY(page->consoleMessages().contains("Adding Action Handler Failed! Action already exists!"));
        emit panels->actionTriggered("noSuchAction");
        QVERIFY(page->consoleMessages().contains("Panel Manager: Invalid handler for Operation : noSuchAction"));
    }

    void aTextPanelRefusesAMagnification()
    {
        openBookInEditor();
        contextMenu(pointOf("div.fs", 0, 0) + QPoint(300, 395), "New Text Panel");
        click(westEdgeOf("reg-4"));
        QCOMPARE(panels->current, QString("reg-4"));
        const int entries = undoEntries();
        // Made before the action, because the message box blocks the script until it is answered.
        PxTest::ModalAnswerer answerer;
        emit panels->actionTriggered("setMagFactor");
        QTRY_COMPARE(answerer.answered(), 1);
        QCOMPARE(answerer.texts(), QStringList{"Magnification Level cannot be set to Text Source Element"});
        // The refusal comes before the question, so the dialog is never asked for a factor.
        QCOMPARE(bridge->count("getMagnificationFactor"), 0);
        QCOMPARE(js("document.getElementById('reg-4').firstElementChild.nextElementSibling.style.backgroundColor").toString(),
                 QString("transparent"));
        QCOMPARE(undoEntries(), entries);
        // Its edit entry is off in the page's menu.
        send(QEvent::MouseMove, pointOf("#reg-4 a", 0.5, 0.7), Qt::NoButton, Qt::NoButton);
        // Sent by hand, since the entry is disabled and must be looked at, not chosen.
        QContextMenuEvent event(QContextMenuEvent::Mouse, pointOf("#reg-4 a", 0.5, 0.7),
                                page->view()->mapToGlobal(pointOf("#reg-4 a", 0.5, 0.7)));
        QApplication::sendEvent(page->view(), &event);
        QVERIFY(js("$('ul.context-menu-list:visible li.disabled:contains(\"Edit Panel\")').length === 1").toBool());
    }

    void dragTapTargetTogglesEdgeDragging()
    {
        openBookInEditor();
        // One strip for each side of the panel. Switching the state off removes them from the
        // page, and switching it on makes them again.
        QCOMPARE(js("$('#reg-1 > div.data-app-orvn-lx-drag-style').length").toInt(), 4);
        emit bridge->JSHandler(0, false);
        QCOMPARE(js("$('#reg-1 > div.data-app-orvn-lx-drag-style').length").toInt(), 0);
        QVERIFY(!js("GView._model._isParentDraggable").toBool());
        emit bridge->JSHandler(0, true);
        QCOMPARE(js("$('#reg-1 > div.data-app-orvn-lx-drag-style').length").toInt(), 4);
        // Auto adjust off: resizing leaves the view panel as it was.
        emit bridge->JSHandler(3, false);
        const QRectF view = livePanels()[0].viewPanel;
        const QPoint corner = pointOf("#reg-1 > .ui-resizable-se");
        drag(corner, corner - QPoint(60, 60));
        // Compared exactly, as the view must not be touched at all when auto adjust is off.
        QCOMPARE(livePanels()[0].viewPanel, view);
    }

    // The page makes its menus when it is first asked for one: that first right-click on a
    // panel already shows the panel's menu.
    void theFirstRightClickOnAPanelShowsItsMenu()
    {
        openBookInEditor();
        // No menu exists yet, so the right-click below must both make the menus and open the right
        // one.
        QCOMPARE(js("$('ul.context-menu-list').length").toInt(), 0);
        contextMenu(pointOf("#reg-2 a.app-orvn-magnify", 0.5, 0.7), "Show Panel");
        QVERIFY(js("$('#reg-2-magTarget').parent().hasClass('displayblock')").toBool());
        // Three top menus are made at that one request; sub-menus lack the root class and are not
        // counted.
        QCOMPARE(js("$('ul.context-menu-list.context-menu-root').length").toInt(), 3);
    }

    void pageMenuEntriesKeepToOneLineAtEveryZoom_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::newRow("75%") << 0.75;
        QTest::newRow("100%") << 1.0;
        QTest::newRow("150%") << 1.5;
        QTest::newRow("200%") << 2.0;
    }

    // Long entries of some languages, a menu opened near the page's right side, between panels.
    void pageMenuEntriesKeepToOneLineAtEveryZoom()
    {
        QFETCH(double, zoom);
        openBookInEditor();
        // Set before the first right-click, because the menus take their labels when they are
        // made.
        js("MenuLabels = MenuLabels_L['pt']");
        page->view()->setZoomFactor(zoom);
        const QVariantMap fs = js("(function(){var r=$('div.fs')[0].getBoundingClientRect();"
                                  "return {right:r.right, top:r.top};})()")
                                   .toMap();
        QWidget *w = page->view();
        // The page measures in CSS pixels and the widget in its own, hence the factor. The limit
        // keeps the point inside the view when the zoomed page is wider: with a width of 900 it
        // lies at 860 - 20 = 840 at most.
        const QPoint at(qMin(qRound(fs.value("right").toDouble() * zoom), w->width() - 40) - 20,
                        qRound((fs.value("top").toDouble() + 395) * zoom));
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &event);
        send(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        QTRY_COMPARE(js("$('ul.context-menu-list:visible').length").toInt(), 1);
        // Per entry: the lines its text takes and the room between the text's end and the menu's.
        const QVariantList entries = js("(function(){var m=$('ul.context-menu-list:visible')[0];"
                                        "var right=m.getBoundingClientRect().right;"
                                        "return $(m).children('li').map(function(){var s=$(this).children('span')[0];"
                                        "var lines={}; $.each(s.getClientRects(),function(i,r){lines[Math.round(r.top)]=1;});"
                                        "return [[s.textContent, Object.keys(lines).length,"
                                        "right - s.getBoundingClientRect().right]];}).get();})()")
                                         .toList();
        // Each row holds the text, its number of lines and the room to its right. Lines are
        // counted by the different tops of the text's boxes. The script wraps each row in a second
        // array, since jQuery's map takes one level away.
        QCOMPARE(entries.size(), 3);
        for (const QVariant &e : entries) {
            const QVariantList entry = e.toList();
            QVERIFY2(entry.value(1).toInt() == 1, qPrintable(entry.value(0).toString() + " wraps"));
            QVERIFY2(entry.value(2).toDouble() >= 12, qPrintable(entry.value(0).toString() + " touches the right side"));
        }
        QVERIFY(js("$('ul.context-menu-list:visible span:contains(\"Novo quadro de texto\")').length === 1").toBool());
    }

    void detectionIsAskedFromThePageMenu()
    {
        openBookInEditor();
        // The same point serves twice, because contextMenu returns only after the menu has closed.
        const QPoint at = pointOf("div.fs", 0, 0) + QPoint(300, 395);
        contextMenu(at, "In This Page", {"Detect Panels"});
        QCOMPARE(bridge->count("detectPanesInThisPage"), 1);
        contextMenu(at, "In All Pages", {"Detect Panels"});
        QCOMPARE(bridge->count("detectPanesInAllPages"), 1);
    }
};

// Makes a QApplication, which the offscreen view needs as a widget. The moc file is included after
// it because the classes with Q_OBJECT are defined in this source and not in a header.
QTEST_MAIN(TestComicEditor)
#include "tst_comiceditor.moc"
