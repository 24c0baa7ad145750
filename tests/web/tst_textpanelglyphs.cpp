// The text of a comic page's text panel as the real design view draws it: every line's glyphs
// whole, also those that reach past their advance (an italic "f", a "J"), each line broken and
// each glyph placed as the book's own sheets lay them out (as a reading device shows them),
// above and below the text cut where the device cuts it, and nothing of how the editor keeps
// the glyphs whole written into the page.

#include "tests/support/SettingsSandbox.h"

#include "book/BookMetadata.h"
#include "book/BookType.h"
#include "book/ComicBook.h"
#include "book/Constants.h"
#include "book/LXSettings.h"
#include "book/Page.h"
#include "book/QFileUtils.h"
#include "web/PluginWidget.h"
#include "web/designviews/ComicDesignView.h"
#include "web/toolbars/RichTextToolbar.h"

#include <QAction>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

const int kTimeoutMs = 20000;
const QSize kPageSize(600, 800);
const QString kViewPanel = QStringLiteral("#reg-1-magTarget");
const QString kText = QStringLiteral("#reg-1-magTarget .target-mag-text");
// The text is red: its ink is told from the dark border and the dark veil around the panel.
const QString kInkColour = QStringLiteral("rgb(200, 0, 0)");
// How far around the panel ink is looked for.
const int kAround = 60;

bool isInk(QRgb pixel)
{
    return qRed(pixel) - std::max(qGreen(pixel), qBlue(pixel)) > 50;
}

// The ink's left and right columns in a band of the picture; -1, -1 without ink.
QPair<int, int> inkColumns(const QImage &picture, const QRect &band)
{
    int left = -1;
    int right = -1;
    const QRect area = band.intersected(picture.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!isInk(picture.pixel(x, y)))
                continue;
            left = left < 0 ? x : std::min(left, x);
            right = std::max(right, x);
        }
    }
    return {left, right};
}

// The first pixel of area where the ink of two pictures differs; a null point when none does.
QPoint firstInkDifference(const QImage &one, const QImage &other, const QRect &area)
{
    const QRect inBoth = area.intersected(one.rect()).intersected(other.rect());
    for (int y = inBoth.top(); y <= inBoth.bottom(); ++y) {
        for (int x = inBoth.left(); x <= inBoth.right(); ++x) {
            if (isInk(one.pixel(x, y)) != isInk(other.pixel(x, y)))
                return QPoint(x, y);
        }
    }
    return QPoint();
}

int inkCount(const QImage &picture, const QRect &area)
{
    int count = 0;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += isInk(picture.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

// How many pixels of the ring of a panel's border, its corners left out, differ between two
// pictures, but where the first has a tint of ink: glyphs may reach over the border.
int borderDifferences(const QImage &picture, const QImage &reference, const QRect &inside, int border)
{
    const int corner = 12;
    const QRect outer = inside.adjusted(-border, -border, border, border);
    int count = 0;
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            const bool inRing = !inside.contains(x, y);
            const bool nearCorner = (x < outer.left() + corner || x > outer.right() - corner)
                && (y < outer.top() + corner || y > outer.bottom() - corner);
            const QRgb pixel = picture.pixel(x, y);
            if (!inRing || nearCorner || qRed(pixel) > std::max(qGreen(pixel), qBlue(pixel)))
                continue;
            count += pixel != reference.pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

QRect rectOf(const QVariantMap &map)
{
    return QRect(qRound(map.value(QStringLiteral("left")).toDouble()), qRound(map.value(QStringLiteral("top")).toDouble()),
                 qRound(map.value(QStringLiteral("width")).toDouble()),
                 qRound(map.value(QStringLiteral("height")).toDouble()));
}

// One line of text as laid out: its characters, and the box of their advances in the page.
struct Line
{
    QString text;
    QRectF box;
};

QList<Line> linesOf(const QVariant &measured)
{
    QList<Line> lines;
    for (const QVariant &entry : measured.toList()) {
        const QVariantMap map = entry.toMap();
        lines << Line{map.value(QStringLiteral("text")).toString(),
                      QRectF(map.value(QStringLiteral("left")).toDouble(), map.value(QStringLiteral("top")).toDouble(),
                             map.value(QStringLiteral("width")).toDouble(),
                             map.value(QStringLiteral("height")).toDouble())};
    }
    return lines;
}

QString describe(const QList<Line> &lines)
{
    QStringList out;
    for (const Line &line : lines)
        out << QStringLiteral("\"%1\" at %2,%3, %4 wide")
                   .arg(line.text)
                   .arg(line.box.left())
                   .arg(line.box.top())
                   .arg(line.box.width());
    return out.join(QStringLiteral("; "));
}

// The lines of an element's text in the page's coordinates: a character whose box lies below
// the last one's starts a line; blanks where a line breaks belong to none.
const QString kLinesScript = QStringLiteral(
    "(function(el){var fs=document.querySelector('div.fs').getBoundingClientRect();"
    "var lines=[], line=null, r=document.createRange();"
    "var walker=document.createTreeWalker(el, NodeFilter.SHOW_TEXT, null, false);"
    "for (var n=walker.nextNode(); n; n=walker.nextNode()) {"
    " for (var i=0; i<n.data.length; ++i) {"
    "  if (/\\s/.test(n.data[i])) continue;"
    "  r.setStart(n, i); r.setEnd(n, i+1); var b=r.getClientRects()[0]; if (!b) continue;"
    "  if (!line || b.top >= line.bottom - 1) {"
    "   line={text:'', left:b.left, top:b.top, right:b.right, bottom:b.bottom}; lines.push(line); }"
    "  line.text+=n.data[i]; line.left=Math.min(line.left,b.left); line.right=Math.max(line.right,b.right);"
    "  line.bottom=Math.max(line.bottom,b.bottom); } }"
    "return lines.map(function(l){return {text:l.text, left:l.left-fs.left, top:l.top-fs.top,"
    " width:l.right-l.left, height:l.bottom-l.top};});})(%1)");

// Shows the page with the book's sheets only, as a reading device lays it out, its panel view
// open as the device opens it; false shows it as the editor does again.
const QString kBookSheetsOnlyScript = QStringLiteral(
    "(function(on){for (var i=0; i<document.styleSheets.length; ++i) {"
    " var sheet=document.styleSheets[i], owner=sheet.ownerNode;"
    " var book=owner && (owner.hasAttribute('data-app-orvn-lx-created-style')"
    "  || owner.classList.contains('data-app-orvn-lx-editing-style'));"
    " if (!book) sheet.disabled=on; }"
    "document.getElementById('reg-1-magTargetParent').style.display = on ? 'block' : '';"
    "document.body.offsetHeight;})(%1)");

} // namespace

class TestTextPanelGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyLineIsShownWholeWhereTheBookLaysItOut_data();
    void everyLineIsShownWholeWhereTheBookLaysItOut();
    void aboveAndBelowTheTextIsCutWhereTheDeviceCutsIt_data();
    void aboveAndBelowTheTextIsCutWhereTheDeviceCutsIt();
    void howTheEditorShowsTheTextIsNotStored();

private:
    QVariant js(const QString &script) const { return m_view->frame()->evaluateJavaScript(script); }
    // The page shown with one text panel holding lines, its panel view open, no caret drawn;
    // pageRule goes into the page's own sheet first.
    void openTextPanel(const QStringList &lines, const QString &pageRule = QString());
    // The panel's text in the given style (CSS properties), in red.
    void styleText(bool italic, const QString &css);
    // Where the page's top-left corner lies in the web view's picture.
    QPoint pageOrigin() const;
    // The view panel's inside, where its border ends, in the page.
    QRect panelInside() const;
    QImage picture() const { return m_view->webView()->grab().toImage(); }
    QList<Line> lines(const QString &element) const { return linesOf(js(kLinesScript.arg(element))); }
    void showBookSheetsOnly(bool on)
    {
        js(kBookSheetsOnlyScript.arg(on ? QStringLiteral("true") : QStringLiteral("false")));
    }

    SettingsSandbox m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Vellor::ComicBook> m_book;
    std::unique_ptr<ComicDesignView> m_view;
    Vellor::Page *m_page = nullptr;
};

void TestTextPanelGlyphs::init()
{
    m_sandbox.clear();
    LXSettings::instance()->setDeviceMode(kTabletDeviceName);
    m_dir = std::make_unique<QTemporaryDir>();
    QImage scan(kPageSize, QImage::Format_RGB32);
    scan.fill(QColor(200, 220, 240));
    const QString scanPath = m_dir->filePath(QStringLiteral("scan.png"));
    QVERIFY(scan.save(scanPath));
    // A book made and saved by the editor's own book: its template style sheet clips the view
    // panels as every book's does.
    m_book = std::make_unique<Vellor::ComicBook>(QStringLiteral("Glyphs"), m_dir->filePath(QStringLiteral("book")));
    BookMetadata metadata = m_book->bookMetadata();
    metadata.bookType = Vellor::ComicBookType;
    metadata.setOriginalWidth(kPageSize.width());
    metadata.setOriginalHeight(kPageSize.height());
    metadata.setOrientation(BookMetadata::Portrait);
    m_book->setBookMetadata(metadata);
    m_page = m_book->insertPage(Vellor::ComicBookType, 0);
    m_page->scaleImage(scanPath, QString(), QRect());
    QVERIFY(QTest::qWaitFor([this] { return !m_page->isScaling(); }, kTimeoutMs));
    m_book->generateNCX(true);
    m_book->generateOPF();
    QVERIFY(!m_book->isModified());
    QVERIFY(QFileUtils::readTextFile(m_book->templateCssPath()).contains(QStringLiteral("overflow: hidden")));

    m_view.reset(static_cast<ComicDesignView *>(DesignView::create(Vellor::ComicBookType)));
    m_view->resize(1000, 1200);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestTextPanelGlyphs::cleanup()
{
    if (m_view) {
        for (PluginWidget *plugin : m_view->plugins()) {
            if (auto *widget = dynamic_cast<QWidget *>(plugin); widget && !widget->parent())
                delete widget;
        }
    }
    m_view.reset();
    m_page = nullptr;
    m_book.reset();
    m_dir.reset();
}

void TestTextPanelGlyphs::openTextPanel(const QStringList &lines, const QString &pageRule)
{
    m_view->clearView();
    m_view->showPage(m_page);
    QVERIFY(QTest::qWaitFor([this] { return m_view->isReady() && js(QStringLiteral("pageLoaded")).toBool(); },
                            kTimeoutMs));
    js(QStringLiteral("GView.handleAdd(GView, ops.ADD_TEXT_PANE, {x: 300, y: 250})"));
    QCOMPARE(js(QStringLiteral("$('%1').length").arg(kText)).toInt(), 1);
    QStringList escaped;
    for (const QString &line : lines)
        escaped << line.toHtmlEscaped();
    js(QStringLiteral("$('%1').html('%2')").arg(kText, escaped.join(QStringLiteral("<br>"))));
    if (!pageRule.isEmpty()) {
        QVERIFY(js(QStringLiteral("(function(){var s=document.querySelector('style.data-app-orvn-lx-editing-style').sheet;"
                                  "s.insertRule('%1', s.cssRules.length); return true;})()")
                       .arg(pageRule))
                    .toBool());
    }
    js(QStringLiteral("GView.showPanelView($('#reg-1 a.app-orvn-magnify')[0])"));
    // The caret is ink too.
    js(QStringLiteral("document.activeElement.blur(); window.getSelection().removeAllRanges();"));
}

void TestTextPanelGlyphs::styleText(bool italic, const QString &css)
{
    RichTextToolbar *toolBar = nullptr;
    for (PluginWidget *plugin : m_view->plugins()) {
        if (auto *found = dynamic_cast<RichTextToolbar *>(plugin))
            toolBar = found;
    }
    QVERIFY(toolBar && toolBar->isEnabled());
    // The whole panel's style, as the tool bar sets it.
    toolBar->italicAction()->setChecked(italic);
    QCOMPARE(js(QStringLiteral("$('%1').css('font-style')").arg(kViewPanel)).toString(),
             italic ? QStringLiteral("italic") : QStringLiteral("normal"));
    js(QStringLiteral("$('%1').css({'color': '%2', 'width': '260px', 'height': '300px'}); $('%1')[0].style.cssText += '%3';")
           .arg(kViewPanel, kInkColour, css));
}

QPoint TestTextPanelGlyphs::pageOrigin() const
{
    // The page's frame inside the device frame, as the web view draws it (zoom 100%), and the
    // page's own frame inside that.
    const QVariantMap frame = m_view->webView()->page()->mainFrame()
                                  ->evaluateJavaScript(QStringLiteral(
                                      "(function(){var r=document.getElementsByTagName('iframe')[0]"
                                      ".getBoundingClientRect(); return {left: r.left, top: r.top};})()"))
                                  .toMap();
    const QVariantMap fs =
        js(QStringLiteral("(function(){var r=document.querySelector('div.fs').getBoundingClientRect();"
                          "return {left: r.left, top: r.top};})()"))
            .toMap();
    return QPoint(qRound(frame.value(QStringLiteral("left")).toDouble() + fs.value(QStringLiteral("left")).toDouble()),
                  qRound(frame.value(QStringLiteral("top")).toDouble() + fs.value(QStringLiteral("top")).toDouble()));
}

QRect TestTextPanelGlyphs::panelInside() const
{
    return rectOf(js(QStringLiteral(
                         "(function(){var p=$('%1')[0], b=p.getBoundingClientRect(),"
                         "fs=document.querySelector('div.fs').getBoundingClientRect();"
                         "return {left: b.left + p.clientLeft - fs.left, top: b.top + p.clientTop - fs.top,"
                         "width: p.clientWidth, height: p.clientHeight};})()")
                         .arg(kViewPanel))
                      .toMap());
}

void TestTextPanelGlyphs::everyLineIsShownWholeWhereTheBookLaysItOut_data()
{
    QTest::addColumn<QString>("css");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QStringList>("lines");
    const QString serif = QStringLiteral("font-family: serif; font-size: 40px;");
    QTest::newRow("italic serif") << serif << true << QStringList{"Jolly", "fjord", "Ângela", "Wall"};
    QTest::newRow("upright serif") << serif << false << QStringList{"Jiló", "jabuti", "Wolf"};
    QTest::newRow("italic sans") << "font-family: \"DejaVu Sans\"; font-size: 40px;" << true
                                 << QStringList{"Jade", "fado", "Árvore"};
    QTest::newRow("italic serif, lines broken by the panel") << serif << true << QStringList{"Já fiz jantar fofo"};
    QTest::newRow("italic serif, centred, lines broken by the panel")
        << serif + QStringLiteral(" text-align: center;") << true << QStringList{"fofa jaqueta azul"};
}

void TestTextPanelGlyphs::everyLineIsShownWholeWhereTheBookLaysItOut()
{
    QFETCH(QString, css);
    QFETCH(bool, italic);
    QFETCH(QStringList, lines);
    openTextPanel(lines);
    styleText(italic, css);
    const QPoint origin = pageOrigin();
    const QRect inside = panelInside();
    QVERIFY(!inside.isEmpty());
    const QRect panel = inside.translated(origin);

    // The lines as the editor lays them out and shows them, and as the book's sheets alone do.
    const QList<Line> shown = this->lines(QStringLiteral("$('%1')[0]").arg(kText));
    const QImage editor = picture();
    showBookSheetsOnly(true);
    const QList<Line> book = this->lines(QStringLiteral("$('%1')[0]").arg(kText));
    const QImage device = picture();
    showBookSheetsOnly(false);
    QVERIFY2(shown.size() >= lines.size(), qPrintable(describe(shown)));

    // Each line breaks where the book breaks it and starts where the book starts it.
    QVERIFY2(shown.size() == book.size(), qPrintable(describe(shown) + QStringLiteral(" | ") + describe(book)));
    for (int i = 0; i < shown.size(); ++i) {
        const QString where =
            QStringLiteral("line %1: %2 | book: %3").arg(i).arg(describe({shown.at(i)}), describe({book.at(i)}));
        QVERIFY2(shown.at(i).text == book.at(i).text, qPrintable(where));
        QVERIFY2(qAbs(shown.at(i).box.left() - book.at(i).box.left()) < 0.5, qPrintable(where));
        QVERIFY2(qAbs(shown.at(i).box.top() - book.at(i).box.top()) < 0.5, qPrintable(where));
        QVERIFY2(qAbs(shown.at(i).box.width() - book.at(i).box.width()) < 0.5, qPrintable(where));
        // Inside the panel, as the book lays it out.
        QVERIFY2(book.at(i).box.left() >= inside.left() - 0.5 && book.at(i).box.right() <= inside.right() + 1.5,
                 qPrintable(where));
    }
    // The panel's border is whole, as on the device.
    const int border = js(QStringLiteral("$('%1')[0].clientTop").arg(kViewPanel)).toInt();
    QVERIFY(border > 0);
    QCOMPARE(borderDifferences(editor, device, panel, border), 0);
    // Within the panel every glyph is drawn as the device draws it.
    const QRect column(panel.left(), panel.top() - kAround, panel.width(), panel.height() + 2 * kAround);
    const QPoint differs = firstInkDifference(editor, device, column);
    QVERIFY2(differs.isNull(), qPrintable(QStringLiteral("the ink differs from the device's at %1,%2 in a panel at %3,%4")
                                              .arg(differs.x())
                                              .arg(differs.y())
                                              .arg(panel.left())
                                              .arg(panel.top())));

    // The same lines drawn where nothing clips them: a white block below the panel, as wide
    // as the panel's inside, in the panel's font.
    js(QStringLiteral("(function(){var text=$('%1')[0], s=getComputedStyle(text), d=document.createElement('div');"
                      "d.id='unclipped'; d.innerHTML=text.innerHTML;"
                      "d.style.cssText='position:absolute; left:%2px; top:480px; width:%3px; padding:0 %4px;"
                      "background:white;"
                      "z-index:20000; overflow:visible; line-height:'+s.lineHeight+'; text-align:'+s.textAlign+';"
                      "font-family:'+s.fontFamily+'; font-size:'+s.fontSize+'; font-style:'+s.fontStyle+';"
                      "font-weight:'+s.fontWeight+'; color:'+s.color+';';"
                      "document.querySelector('div.fs').appendChild(d);})()")
           .arg(kText)
           .arg(inside.left() - kAround)
           .arg(inside.width())
           .arg(kAround));
    const QList<Line> free = this->lines(QStringLiteral("document.getElementById('unclipped')"));
    const QImage whole = picture();
    QVERIFY2(free.size() == book.size(), qPrintable(describe(free) + QStringLiteral(" | ") + describe(book)));

    for (int i = 0; i < shown.size(); ++i) {
        // A band of the line's height across the panel and beyond its sides.
        const QRect line = shown.at(i).box.toAlignedRect().translated(origin);
        const QPair<int, int> ink = inkColumns(
            editor, QRect(panel.left() - kAround, line.top(), panel.width() + 2 * kAround, line.height()));
        const QRect freeLine = free.at(i).box.toAlignedRect().translated(origin);
        const QPair<int, int> all = inkColumns(whole, freeLine.adjusted(-kAround, 0, kAround, 0));
        const QString where = QStringLiteral("line %1 \"%2\": ink from %3 to %4 for a line from %5, in a panel from %6 "
                                             "to %7; unclipped from %8 to %9 for a line from %10")
                                  .arg(i)
                                  .arg(shown.at(i).text)
                                  .arg(ink.first)
                                  .arg(ink.second)
                                  .arg(shown.at(i).box.left() + origin.x())
                                  .arg(panel.left())
                                  .arg(panel.right())
                                  .arg(all.first)
                                  .arg(all.second)
                                  .arg(free.at(i).box.left() + origin.x());
        QVERIFY2(ink.first >= 0 && all.first >= 0, qPrintable(where));
        // All of the line's ink is there...
        QVERIFY2(qAbs((ink.second - ink.first) - (all.second - all.first)) <= 1, qPrintable(where));
        // ...where its glyphs are laid out, the edge of the panel clipping none of it.
        const double fromLine = ink.first - (shown.at(i).box.left() + origin.x());
        const double fromFreeLine = all.first - (free.at(i).box.left() + origin.x());
        QVERIFY2(qAbs(fromLine - fromFreeLine) <= 1, qPrintable(where));
    }
}

void TestTextPanelGlyphs::aboveAndBelowTheTextIsCutWhereTheDeviceCutsIt_data()
{
    QTest::addColumn<QString>("pageRule");
    QTest::addColumn<bool>("cut");
    QTest::newRow("the book's sheet clips the panel") << QString() << true;
    QTest::newRow("the page's own sheet lets the text overflow")
        << "#reg-1-magTarget, #reg-1-magTarget .target-mag-text { overflow: visible; }" << false;
}

void TestTextPanelGlyphs::aboveAndBelowTheTextIsCutWhereTheDeviceCutsIt()
{
    QFETCH(QString, pageRule);
    QFETCH(bool, cut);
    // More lines than the panel holds, set tighter than their glyphs: the accents of the first
    // line reach above the panel, the last lines below it.
    openTextPanel({QStringLiteral("ÂÉÍÔ"), QStringLiteral("Jolly"), QStringLiteral("fjord"), QStringLiteral("jabuti"),
                   QStringLiteral("Ângela"), QStringLiteral("Wolf"), QStringLiteral("Jiló"), QStringLiteral("fado"),
                   QStringLiteral("Jade"), QStringLiteral("Árvore"), QStringLiteral("fjorde"), QStringLiteral("gaja")},
                  pageRule);
    styleText(true, QStringLiteral("font-family: serif; font-size: 40px; line-height: 30px;"));
    const QPoint origin = pageOrigin();
    const QRect panel = panelInside().translated(origin);
    QVERIFY(js(QStringLiteral("$('%1')[0].scrollHeight > $('%2')[0].clientHeight").arg(kText, kViewPanel)).toBool());

    const QImage editor = picture();
    showBookSheetsOnly(true);
    const QImage device = picture();
    showBookSheetsOnly(false);

    // Above, across and below the panel the ink is the device's: cut at the panel's inside
    // where the book clips it, and there beyond it where the page lets the text overflow.
    const QRect around(panel.left() - kAround, panel.top() - kAround, panel.width() + 2 * kAround,
                       panel.height() + 2 * kAround);
    const QRect above(around.left(), around.top(), around.width(), panel.top() - around.top());
    const QRect below(around.left(), panel.bottom() + 1, around.width(), around.bottom() - panel.bottom());
    const QRect column(panel.left(), around.top(), panel.width(), around.height());
    const QPoint differs = firstInkDifference(editor, device, cut ? column : around);
    QVERIFY2(differs.isNull(), qPrintable(QStringLiteral("the ink differs from the device's at %1,%2 in a panel at %3,%4 "
                                                         "to %5,%6")
                                              .arg(differs.x())
                                              .arg(differs.y())
                                              .arg(panel.left())
                                              .arg(panel.top())
                                              .arg(panel.right())
                                              .arg(panel.bottom())));
    if (cut) {
        QCOMPARE(inkCount(editor, above), 0);
        QCOMPARE(inkCount(editor, below), 0);
        // The lines were cut there: their ink reaches the panel's first and last rows.
        QVERIFY(inkCount(editor, QRect(panel.left(), panel.top(), panel.width(), 2)) > 0);
        QVERIFY(inkCount(editor, QRect(panel.left(), panel.bottom() - 1, panel.width(), 2)) > 0);
    } else {
        QVERIFY(inkCount(editor, above) > 0);
        QVERIFY(inkCount(editor, below) > 0);
    }
}

void TestTextPanelGlyphs::howTheEditorShowsTheTextIsNotStored()
{
    const QByteArray templateSheet = QFileUtils::readFile(m_book->templateCssPath());
    openTextPanel({QStringLiteral("Jolly"), QStringLiteral("fjord")});
    // The editor's own mark is there while the text is edited...
    QCOMPARE(js(QStringLiteral("$('.data-app-orvn-lx-whole-glyphs').length")).toInt(), 2);
    QCOMPARE(js(QStringLiteral("getComputedStyle($('%1')[0]).overflowX").arg(kText)).toString(), QStringLiteral("visible"));
    m_view->save();
    QVERIFY(m_page->save());
    const QString file = QString::fromUtf8(QFileUtils::readFile(m_page->getFilePath()));
    const QString *css = m_page->getPageLevelCSS();
    QVERIFY(css);
    QVERIFY2(file.contains(QStringLiteral("target-mag-text")) && file.contains(QStringLiteral("Jolly")), qPrintable(file));
    // ...and in none of what the page stores.
    QVERIFY2(!file.contains(QStringLiteral("whole-glyphs")), qPrintable(file));
    QVERIFY2(!file.contains(QStringLiteral("clip")), qPrintable(file));
    QVERIFY2(!css->contains(QStringLiteral("clip")), qPrintable(*css));
    QVERIFY2(!css->contains(QStringLiteral("overflow")), qPrintable(*css));
    // The book's template style sheet stays as the book wrote it.
    QCOMPARE(QFileUtils::readFile(m_book->templateCssPath()), templateSheet);
}

QTEST_MAIN(TestTextPanelGlyphs)
#include "tst_textpanelglyphs.moc"
