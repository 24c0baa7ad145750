// The comic editor's start-up on pages of several shapes: once the page settled, the document,
// the model, the panel list's rows, what is noted as shown and what would be saved are
// written out in full and compared with the record of the same page kept in tests/web/data.
// Start-up work can be reordered or trimmed; none of this may change by a single character.
// With PX_WRITE_STARTUP_RECORDS set to a folder the records are written there instead.

#include "tests/support/ComicFixture.h"
#include "tests/support/ScriptPage.h"

#include "book/ComicPage.h"
#include "book/PanelRegion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

#include <memory>

using PxTest::ScriptPage;

namespace {

// The fixture book, the scan and the percentages in makePage() all take this one size. The other
// tools' markup below spells it out as 600px by 800px, so a change here has to be made there too,
// and the records taken again.
const QSize kPageSize(600, 800);

// Records every call the page script makes of the page bridge.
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
    // The call is noted before the signals go out, so whatever the script calls back while
    // handling them stands after this entry in the list.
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
    // The script needs an answer here, not only a record. It gets -1 whatever percentage it asks
    // for, so the result never depends on the screen or on a zoom setting.
    double getMagnificationFactor(int percent)
    {
        record("getMagnificationFactor", {percent});
        return -1;
    }
};

// Records the rows the page script lists and the frame it reports.
class PanelListBridge : public PxTest::RecordingBridge
{
    Q_OBJECT
    Q_PROPERTY(int x MEMBER m_x)
    Q_PROPERTY(int y MEMBER m_y)
    Q_PROPERTY(int width MEMBER m_width)
    Q_PROPERTY(int height MEMBER m_height)
public:
    // The script sets these through the properties above, which is no call and so leaves no entry
    // in the list of calls. state() writes them out separately as the "frame" line; they stay 0
    // when the script reports no frame.
    int m_x = 0, m_y = 0, m_width = 0, m_height = 0;

signals:
    void ordinalModified(const QVariantMap &ordinalMap);
    void setCurrentItem(const QString &sourceId);
    void removePanel(const QString &sourceId, bool removeContent);
    void panelRectChanged(int x, int y, int width, int height);
    void actionTriggered(const QString &actionName);

public slots:
    // The name recorded here is also what theSettledPageIsWhatItWas() searches for to see that
    // rows were listed at all, so the two have to stay the same.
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

// Gives one line per call in the order of the calls, so a reordered call shows up as a difference
// just as a missing one does. A call updatePanel with a, 1, 2, 3, 4 becomes "updatePanel(a, 1, 2,
// 3, 4)".
QString describeCalls(const PxTest::RecordingBridge &bridge)
{
    QString text;
    for (const PxTest::RecordingBridge::Call &call : bridge.calls) {
        QStringList arguments;
        for (const QVariant &a : call.arguments) {
            // A map turned straight into a string would come out empty, so its entries are spelled
            // out. QVariantMap keeps its keys sorted, which makes the text the same in every run:
            // b=2 and a=1 are written as {a=1,b=2}.
            if (a.type() == QVariant::Map) {
                const QVariantMap map = a.toMap();
                QStringList entries;
                for (auto it = map.begin(); it != map.end(); ++it)
                    entries << it.key() + "=" + it.value().toString();
                arguments << "{" + entries.join(",") + "}";
            } else {
                // Booleans come out as true or false, and a value the script left undefined as an
                // empty text between the commas.
                arguments << a.toString();
            }
        }
        text += call.name + "(" + arguments.join(", ") + ")\n";
    }
    return text;
}

// Everything the start-up leaves behind, read without changing anything: the document as
// markup and as a list of its nodes, the model, what was kept and noted, and the page as the
// editor would write it.
const char *kStateScript = R"JS((function () {
    var nodes = [];
    var walk = function (node, depth) {
        var line = depth + " " + node.nodeType + " " + node.nodeName;
        if (node.nodeType === Node.TEXT_NODE || node.nodeType === Node.COMMENT_NODE)
            line += " " + JSON.stringify(node.nodeValue);
        if (node.nodeType === Node.ELEMENT_NODE) {
            for (var a = 0; a < node.attributes.length; ++a)
                line += " " + node.attributes[a].name + "=" + JSON.stringify(node.attributes[a].value);
            line += " style{" + node.style.cssText + "}";
        }
        nodes.push(line);
        for (var c = node.firstChild; c; c = c.nextSibling)
            walk(c, depth + 1);
    };
    walk(document.documentElement, 0);
    var model = GView._model;
    var out = [];
    out.push("document:\n" + document.documentElement.outerHTML);
    out.push("nodes:\n" + nodes.join("\n"));
    out.push("model:\n" + JSON.stringify({
        imgFileName: model._imgFileName, cssFileName: model._cssFileName, htmlFileName: model._htmlFileName,
        arrayOfEls: model._arrayOfEls, numTargets: model._numTargets, nextTargetOrdinal: model._nextTargetOrdinal,
        targetNamePrefix: model._targetNamePrefix, lastTargetPopped: model._lastTargetPopped,
        isTargetPopped: model._isTargetPopped, isParentDraggable: model._isParentDraggable,
        isTargetResizable: model._isTargetResizable, errorStates: model._errorStates,
        overlappingElements: model._overlappingElements, eventStack: model._eventStack,
        eventStackSize: model._eventStackSize }));
    out.push("kept:\n" + JSON.stringify(lxKeptContent));
    out.push("stored boxes:\n" + JSON.stringify(lxStoredBoxes));
    out.push("baseline:\n" + JSON.stringify(GView._baseline));
    out.push("css:\n" + GView.generateCSS());
    out.push("html:\n" + GView.generateHTML());
    return out.join("\n\n");
})())JS";

} // namespace

// Each row goes through makePage(), then open(), then state(); a row with an edit opens the page
// twice. What these steps build is kept in members, so that cleanup() can take it down in a fixed
// order even when a failed check left the test early.
class TestComicStartUp : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ComicFixtureBook> book;
    // Set anew by makePage() for each row from what the book hands out, and never deleted here.
    Vellor::ComicPage *comicPage = nullptr;

    // The page is given bare pointers to both bridges, so it has to go before them. Plain member
    // destruction runs in reverse order and would take the bridges first, which is why cleanup()
    // resets the page explicitly.
    std::unique_ptr<ScriptPage> page;
    std::unique_ptr<PageBridge> bridge;
    std::unique_ptr<PanelListBridge> panels;

    // Builds a book with one comic page from a drawn scan, with the regions given in pixels of
    // that scan. Rows that bring their own markup pass no regions but still need this step: it
    // makes the page file and the image that imageSrc() points to.
    void makePage(const QList<QRect> &regions)
    {
        dir = std::make_unique<QTemporaryDir>();
        book = std::make_unique<ComicFixtureBook>(dir->filePath("book"), kPageSize);
        book->writeBookStyleSheets();
        comicPage = book->insertComicPage(QStringLiteral("Page-1"));
        const QString scan = dir->filePath("scan.png");
        QVERIFY(ComicImages::page(kPageSize, ComicImages::grid(kPageSize)).save(scan));
        comicPage->scaleImage(scan, QString(), QRect());
        comicPage->completeScaling();
        std::vector<PanelRegion> list;
        // PanelRegion takes percentages of the page, not pixels. QRect(30, 30, 260, 340) on 600 by
        // 800 becomes x 5, y 3.75, width about 43.33 and height 42.5. The factor 100.0 makes the
        // division a floating-point one; with whole numbers the fractions would be lost.
        for (const QRect &r : regions)
            list.push_back(PanelRegion(r.x() * 100.0 / kPageSize.width(), r.y() * 100.0 / kPageSize.height(),
                                       r.width() * 100.0 / kPageSize.width(), r.height() * 100.0 / kPageSize.height()));
        comicPage->setRegions(list);
        QVERIFY(comicPage->save());
    }

    // The page's design-view HTML in an offscreen page, until it settled.
    void open()
    {
        // Replacing the page first also ends an earlier one while the bridges it points to still
        // exist; they are replaced only further down.
        page = std::make_unique<ScriptPage>();
        page->view()->resize(900, 1000);
        // What the script measures can depend on the viewport, so view and page get the same fixed
        // size, larger than the 600 by 800 page.
        page->page()->setViewportSize(QSize(900, 1000));
        // New bridges for every opening: the calls written out are those of the last opening
        // alone, and the wait below can count on starting from zero.
        bridge = std::make_unique<PageBridge>();
        panels = std::make_unique<PanelListBridge>();
        // Both bridges have to be in place before load(), because the page script already calls
        // them while it starts up.
        page->addBridge("bridge", bridge.get());
        page->addBridge("panelManagerBridge", panels.get());
        // The HTML arrives as a string on the heap that the caller owns; the unique_ptr frees it
        // at the end of the function.
        std::unique_ptr<QString> html(comicPage->getDesignViewHTML());
        // The page file serves as the base address, so relative links in the HTML, such as the one
        // imageSrc() gives, are resolved from the page's own folder.
        QVERIFY(page->load(*html, {}, QUrl::fromLocalFile(comicPage->getFilePath())));
        // This keeps the event loop running until the count is exactly 1, for at most ten seconds.
        // The page's own flag is waited for afterwards, so state() is not read from a page that is
        // still starting.
        QTRY_COMPARE_WITH_TIMEOUT(bridge->count("emitLoadingDone"), 1, 10000);
        QVERIFY(page->waitFor("pageLoaded === true"));
    }

    // Edits the open page by script and takes what the editor writes into the page.
    void editAndKeep(const QString &script)
    {
        // The edit runs in the live page, and the editor's own generators then turn the result
        // into CSS and HTML. A script that fails gives an empty text, which the two checks below
        // stop before it could replace the page's content.
        page->eval(script);
        const QString css = page->eval("GView.generateCSS()").toString();
        const QString html = page->eval("GView.generateHTML()").toString();
        QVERIFY(!css.isEmpty());
        QVERIFY(!html.isEmpty());
        // Both parts are set before the one save(). The next open() asks the same ComicPage for
        // its design view and so starts from the edited content.
        comicPage->setPageLevelCSS(css);
        comicPage->setEditedHTML(html);
        QVERIFY(comicPage->save());
    }

    // The path of the page image as a page file would write it, relative to the folder the page
    // lies in. It fills the image places in the markup rows.
    QString imageSrc() const
    {
        return QDir(QFileInfo(comicPage->getFilePath()).absolutePath()).relativeFilePath(comicPage->getImagePath());
    }

    QString state()
    {
        // The script runs before the bridges are written out, so bridge calls made by
        // generateCSS() or generateHTML() are part of the lists as well.
        QString text = page->eval(QString::fromUtf8(kStateScript)).toString();
        text += "\n\npage bridge:\n" + describeCalls(*bridge);
        text += "\npanel list:\n" + describeCalls(*panels);
        text += QStringLiteral("frame %1 %2 %3 %4\n")
                    .arg(panels->m_x)
                    .arg(panels->m_y)
                    .arg(panels->m_width)
                    .arg(panels->m_height);
        // The model names the page by its path without the leading slash.
        return text.replace(dir->path(), QStringLiteral("@DIR@")).replace(dir->path().mid(1), QStringLiteral("@DIR@"));
    }

private slots:
    // The page files are written with their attributes in the order of a hash: the same
    // order in every run.
    void initTestCase() { qSetGlobalQHashSeed(0); }

    // Runs after every row, whether it passed or failed. The page goes before the bridges it
    // points to, and the book before the folder its files lie in, which QTemporaryDir deletes.
    void cleanup()
    {
        // The console text is lost with the page, so it is printed before the reset. There may be
        // no page yet when a row failed in makePage().
        if (QTest::currentTestFailed() && page)
            qWarning().noquote() << "Page console:\n" + page->consoleMessages().join("\n");
        page.reset();
        bridge.reset();
        panels.reset();
        book.reset();
        dir.reset();
    }

    void theSettledPageIsWhatItWas_data()
    {
        // The name of the record file without its ending. It is kept apart from the row's title,
        // which may hold spaces and apostrophes.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<QRect>>("regions");
        // Script run in a first opening of the page, whose result is saved before the page is
        // opened again for the record. Empty means that the page is opened once, just as it was
        // built.
        QTest::addColumn<QString>("edit");
        // HTML that takes the place of the page's own, with %1 wherever the page image belongs.
        // Empty keeps what makePage() produced.
        QTest::addColumn<QString>("markup");

        // Two panels side by side above a wide one, none touching another: the first ends at x 290
        // and the second starts at 310, and the lower one starts at y 420 where the upper ones end
        // at 370.
        const QList<QRect> three = {QRect(30, 30, 260, 340), QRect(310, 30, 260, 340), QRect(30, 420, 540, 340)};
        QTest::newRow("image panels") << "image-panels" << three << QString() << QString();
        // The editor itself adds the two text panes. Each text is set through last(), the newest
        // pane, so it has to be filled in before the next pane is added. The first holds inline
        // markup and an entity, the second plain text.
        QTest::newRow("text panels")
            << "text-panels" << three
            << "GView.handleAdd(GView, ops.ADD_TEXT_PANE, {x: 300, y: 400});"
               "$('div.fs .target-mag-text').last().html('Land <b>ho</b> &amp; away');"
               "GView.handleAdd(GView, ops.ADD_TEXT_PANE, {x: 100, y: 600});"
               "$('div.fs .target-mag-text').last().text('Second');"
            << QString();
        // The first two share 80 by 170 pixels, from x 250 to 330 and y 200 to 370. The third, x
        // 200 to 400 and y 100 to 600, crosses both.
        QTest::newRow("overlapping panels")
            << "overlapping-panels"
            << QList<QRect>{QRect(30, 30, 300, 340), QRect(250, 200, 300, 340), QRect(200, 100, 200, 500)}
            << QString() << QString();
        // The second region ends at x 680 and y 840 on a page of 600 by 800, beyond the right and
        // lower edges. The edit then moves the first panel past the left and upper edges, so all
        // four sides are covered.
        QTest::newRow("panels outside the page")
            << "panels-outside"
            << QList<QRect>{QRect(30, 30, 260, 340), QRect(420, 500, 260, 340)}
            << "$('#reg-1').css({left: '-40px', top: '-20px'}); $('#reg-2-magTarget').css({left: '500px'});"
            << QString();
        // Markup of another tool: views held by the anchors or by their targets, text and
        // comments beside them, nested inline markup, a table, a character a new parse would
        // change, a target that is no plain block.
        QTest::newRow("another tool's page")
            << "other-tool" << QList<QRect>() << QString()
            << QStringLiteral(
                   "<html><head><title>Other</title><style>#p1 { position: absolute; top: 5%; left: 5%; "
                   "width: 40%; height: 30%; } #v1 { position: absolute; top: 10%; left: 10%; width: 60%; "
                   "height: 40%; } #v1 img { position: absolute; top: -10%; left: -10%; width: 900px; "
                   "height: 1200px; }</style></head>"
                   "<body class=\"reader\" data-x=\"1\"><p class=\"note\">Before &amp; after</p>"
                   "<div class=\"fs\" style=\"position: relative; width: 600px; height: 800px;\">"
                   "<div><img class=\"singlePage\" src=\"%1\" style=\"width: 600px; height: 800px;\"/></div>\n"
                   "<!-- panels -->\n"
                   "<div id=\"p1\"><a id=\"p1-a\" class=\"app-orvn-magnify\" "
                   "data-app-orvn-magnify='{\"targetId\":\"t1\",\"sourceId\":\"p1-a\",\"ordinal\":1}'>"
                   "<div class=\"target-mag-lb\"> </div>"
                   "<div id=\"v1\" class=\"target-mag\"><img src=\"%1\"/><span>cap<b>tion</b></span>"
                   "<!-- note --></div></a></div>"
                   "<div id=\"t1\" class=\"target-mag-parent\"> </div>"
                   "<div id=\"p2\" style=\"position: absolute; top: 50%; left: 50%; width: 30%; height: 30%;\">"
                   "<a id=\"p2-a\" class=\"app-orvn-magnify\" "
                   "data-app-orvn-magnify='{\"targetId\":\"t2\",\"sourceId\":\"p2-a\",\"ordinal\":2}'>"
                   "<div id=\"v2\" class=\"target-mag\" style=\"position: absolute; top: 20%; left: 20%; "
                   "width: 50%; height: 30%;\"><img src=\"%1\" style=\"position: absolute; top: -50%; "
                   "left: -40%; width: 900px; height: 1200px;\"/><table><tr><td>cell</td></tr></table>"
                   "<p>line&#13;break</p></div></a></div>"
                   "<div id=\"t2\" class=\"target-mag-parent\"></div>"
                   "<div id=\"p3\" style=\"position: absolute; top: 70%; left: 5%; width: 30%; height: 20%;\">"
                   "<a id=\"p3-a\" class=\"app-orvn-magnify\" "
                   "data-app-orvn-magnify='{\"targetId\":\"t3\",\"ordinal\":3}'></a></div>"
                   "<span id=\"t3\"><div id=\"v3\" class=\"target-mag\" style=\"position: absolute; top: 5%; "
                   "left: 5%; width: 40%; height: 20%;\"><div class=\"target-mag-text\"><p>Words "
                   "<i>here</i></p></div></div></span>"
                   "</div><p>After</p></body></html>");
        // Another tool's views of plain markup only: blocks, spans, comments, spaces.
        QTest::newRow("another tool's plain views")
            << "other-tool-plain" << QList<QRect>() << QString()
            << QStringLiteral(
                   "<html><head><title>Plain</title></head><body>"
                   "<div class=\"fs\" style=\"position: relative; width: 600px; height: 800px;\">"
                   "<div><img class=\"singlePage\" src=\"%1\" style=\"width: 600px; height: 800px;\"/></div>\n"
                   "<div id=\"p1\" style=\"position: absolute; top: 5%; left: 5%; width: 40%; height: 30%;\">"
                   "<a id=\"p1-a\" class=\"app-orvn-magnify\" "
                   "data-app-orvn-magnify='{\"targetId\":\"t1\",\"sourceId\":\"p1-a\",\"ordinal\":1}'>\n  "
                   "<div class=\"target-mag-lb\"> </div><!-- view -->"
                   "<div id=\"v1\" class=\"target-mag\" title=\"a &amp; b &quot;c&quot;\" style=\"position: absolute; "
                   "top: 10%; left: 10%; width: 60%; height: 40%;\"><img src=\"%1\" style=\"position: absolute; "
                   "top: -10%; left: -10%; width: 900px; height: 1200px;\"/><span class=\"cap\">x &lt; y&nbsp;z"
                   "<br/></span></div>\n</a></div>"
                   "<div id=\"t1\" class=\"target-mag-parent\">old</div>"
                   "<div id=\"p2\" style=\"position: absolute; top: 50%; left: 50%; width: 30%; height: 30%;\">"
                   "<a id=\"p2-a\" class=\"app-orvn-magnify\" "
                   "data-app-orvn-magnify='{\"targetId\":\"t2\",\"sourceId\":\"p2-a\",\"ordinal\":2}'>"
                   "<div id=\"v2\" class=\"target-mag\" style=\"position: absolute; top: 20%; left: 20%; "
                   "width: 50%; height: 30%;\"><img src=\"%1\" style=\"position: absolute; top: -50%; "
                   "left: -40%; width: 900px; height: 1200px;\"/></div></a></div>"
                   "<div id=\"t2\" class=\"target-mag-parent\"></div>"
                   "</div></body></html>");
    }

    // Prepares the page as the row asks, opens it a last time and takes its state. That text is
    // then either written out as a new record or compared with the kept one, never both.
    void theSettledPageIsWhatItWas()
    {
        QFETCH(QString, name);
        QFETCH(QList<QRect>, regions);
        QFETCH(QString, edit);
        QFETCH(QString, markup);

        makePage(regions);
        if (!markup.isEmpty()) {
            // A single arg() fills every %1 in the markup. The percent signs of the styles are
            // left alone, since "5%;" has no digit after the sign.
            comicPage->setEditedHTML(markup.arg(imageSrc()));
            QVERIFY(comicPage->save());
        }
        if (!edit.isEmpty()) {
            open();
            editAndKeep(edit);
            // The edited page is gone before the second opening builds a new one, so the record
            // shows what was saved and nothing that lived on in the script.
            page.reset();
        }
        open();
        const QString shown = state();
        // Guards against a page that settled without listing its panels, which could otherwise be
        // written out as a valid record. Rows without regions are exempt.
        QVERIFY(shown.contains("addPanel(") || regions.isEmpty());

        const QString fileName = name + QStringLiteral(".txt");
        // In this mode nothing is compared, so the row passes once its file is written. The folder
        // has to exist already: QFile creates the file but no folders, and the check on open()
        // then fails.
        const QByteArray writeTo = qgetenv("PX_WRITE_STARTUP_RECORDS");
        if (!writeTo.isEmpty()) {
            QFile out(QDir(QString::fromLocal8Bit(writeTo)).filePath(fileName));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(shown.toUtf8());
            return;
        }
        // PX_SOURCE_DIR has to be a string literal, as it is joined with the rest of the path at
        // compile time.
        QFile record(QStringLiteral(PX_SOURCE_DIR "/tests/web/data/comicstartup/") + fileName);
        QVERIFY2(record.open(QIODevice::ReadOnly), qPrintable(record.fileName()));
        const QString expected = QString::fromUtf8(record.readAll());
        if (shown != expected) {
            const QStringList a = shown.split('\n'), b = expected.split('\n');
            int line = 0;
            while (line < a.size() && line < b.size() && a[line] == b[line])
                ++line;
            // The two texts go in through one arg() call, so a %3 that happens to stand in the
            // page's own text is not taken for a place to fill. They are cut to 2000 characters
            // because a whole document can stand on one line.
            QFAIL(qPrintable(QStringLiteral("differs at line %1:\nnow:  %2\nwas:  %3")
                                 .arg(line + 1)
                                 .arg(a.value(line).left(2000), b.value(line).left(2000))));
        }
    }
};

QTEST_MAIN(TestComicStartUp)
#include "tst_comicstartup.moc"
