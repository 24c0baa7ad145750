// The text of a comic page's text panel as the real design view draws it: every line's glyphs
// whole inside the view panel, also those that reach past their advance (an italic "f", a
// "J"), and nothing of how the editor keeps them whole written into the page.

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

#include <memory>

namespace {

const int kTimeoutMs = 20000;
const QSize kPageSize(600, 800);
const QString kViewPanel = QStringLiteral("#reg-1-magTarget");
const QString kText = QStringLiteral("#reg-1-magTarget .target-mag-text");
// Darker than this is ink: the text is dark grey on white, its edges smoothed.
const int kInkLightness = 170;

bool isInk(QRgb pixel)
{
    return qGray(pixel) < kInkLightness;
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

QRect rectOf(const QVariantMap &map)
{
    return QRect(qRound(map.value(QStringLiteral("left")).toDouble()), qRound(map.value(QStringLiteral("top")).toDouble()),
                 qRound(map.value(QStringLiteral("width")).toDouble()),
                 qRound(map.value(QStringLiteral("height")).toDouble()));
}

} // namespace

class TestTextPanelGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyLineOfATextPanelIsShownWhole_data();
    void everyLineOfATextPanelIsShownWhole();
    void howTheEditorShowsTheTextIsNotStored();

private:
    QVariant js(const QString &script) const { return m_view->frame()->evaluateJavaScript(script); }
    // The page shown with one text panel holding lines, its panel view open, no caret drawn.
    void openTextPanel(const QStringList &lines);
    // Where the page's top-left corner lies in the web view's picture.
    QPoint pageOrigin() const;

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

void TestTextPanelGlyphs::openTextPanel(const QStringList &lines)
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
    js(QStringLiteral("GView.showPanelView($('#reg-1 a.app-orvn-magnify')[0])"));
    // The caret is ink too.
    js(QStringLiteral("document.activeElement.blur(); window.getSelection().removeAllRanges();"));
}

QPoint TestTextPanelGlyphs::pageOrigin() const
{
    // The page's frame inside the device frame, as the web view draws it (zoom 100%).
    const QVariantMap frame = m_view->webView()->page()->mainFrame()
                                  ->evaluateJavaScript(QStringLiteral(
                                      "(function(){var r=document.getElementsByTagName('iframe')[0]"
                                      ".getBoundingClientRect(); return {left: r.left, top: r.top};})()"))
                                  .toMap();
    return QPoint(qRound(frame.value(QStringLiteral("left")).toDouble()), qRound(frame.value(QStringLiteral("top")).toDouble()));
}

void TestTextPanelGlyphs::everyLineOfATextPanelIsShownWhole_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("italic serif") << "serif" << true << QStringList{"Jolly", "fjord", "Ângela", "Wall"};
    QTest::newRow("upright serif") << "serif" << false << QStringList{"Jiló", "jabuti", "Wolf"};
    QTest::newRow("italic sans") << "DejaVu Sans" << true << QStringList{"Jade", "fado", "Árvore"};
}

void TestTextPanelGlyphs::everyLineOfATextPanelIsShownWhole()
{
    QFETCH(QString, family);
    QFETCH(bool, italic);
    QFETCH(QStringList, lines);
    openTextPanel(lines);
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
    js(QStringLiteral("$('%1').css({'font-family': '%2', 'font-size': '40px', 'width': '260px', 'height': '300px'})")
           .arg(kViewPanel, family));

    // The same lines drawn where nothing clips them: a white block over the page, in the
    // panel's font, with room on every side.
    js(QStringLiteral("(function(){var text=$('%1')[0], s=getComputedStyle(text), d=document.createElement('div');"
                      "d.id='unclipped'; d.innerHTML=text.innerHTML;"
                      "d.style.cssText='position:absolute; left:20px; top:480px; padding:40px; background:white;"
                      "z-index:20000; overflow:visible; white-space:nowrap; line-height:'+s.lineHeight+';"
                      "font-family:'+s.fontFamily+'; font-size:'+s.fontSize+'; font-style:'+s.fontStyle+';"
                      "font-weight:'+s.fontWeight+'; color:'+s.color+';';"
                      "document.body.appendChild(d);})()")
           .arg(kText));

    // The lines as laid out: each line's box in the page, in the panel and unclipped.
    const QString lineBoxes = QStringLiteral(
        "(function(el){var out=[], r=document.createRange();"
        "for (var n=el.firstChild; n; n=n.nextSibling) { if (n.nodeType!==3) continue;"
        "r.selectNodeContents(n); var b=r.getBoundingClientRect();"
        "out.push({left:b.left, top:b.top, width:b.width, height:b.height}); }"
        "return out;})(%1)");
    const QVariantList inPanel = js(lineBoxes.arg(QStringLiteral("$('%1')[0]").arg(kText))).toList();
    const QVariantList unclipped = js(lineBoxes.arg(QStringLiteral("document.getElementById('unclipped')"))).toList();
    QCOMPARE(inPanel.size(), lines.size());
    QCOMPARE(unclipped.size(), lines.size());
    // The view panel's inside: where its border ends and its clipping begins.
    const QRect inside = rectOf(js(QStringLiteral(
        "(function(){var p=$('%1')[0], b=p.getBoundingClientRect();"
        "return {left: b.left + p.clientLeft, top: b.top + p.clientTop, width: p.clientWidth, height: p.clientHeight};})()")
                                       .arg(kViewPanel))
                                    .toMap());
    QVERIFY(!inside.isEmpty());

    const QImage picture = m_view->webView()->grab().toImage();
    const QPoint origin = pageOrigin();
    const QRect panel = inside.translated(origin);
    QVERIFY(picture.rect().contains(panel));
    for (int i = 0; i < lines.size(); ++i) {
        // A band of the line's height across the panel's inside (its border is dark too).
        const QRect line = rectOf(inPanel.at(i).toMap()).translated(origin);
        const QPair<int, int> shown = inkColumns(picture, QRect(panel.left(), line.top(), panel.width(), line.height()));
        const QRect free = rectOf(unclipped.at(i).toMap()).translated(origin);
        const QPair<int, int> whole = inkColumns(picture, free.adjusted(-30, 0, 30, 0));
        const QString where = QStringLiteral("line %1 \"%2\": ink from %3 to %4 in a panel from %5 to %6; unclipped %7 wide")
                                  .arg(i)
                                  .arg(lines.at(i))
                                  .arg(shown.first)
                                  .arg(shown.second)
                                  .arg(panel.left())
                                  .arg(panel.right())
                                  .arg(whole.second - whole.first + 1);
        QVERIFY2(shown.first >= 0 && whole.first >= 0, qPrintable(where));
        // The first column of ink lies inside the panel, clear of the edge that clips.
        QVERIFY2(shown.first > panel.left(), qPrintable(where));
        QVERIFY2(shown.second < panel.right(), qPrintable(where));
        // And the line is all there: as wide as where nothing clips it.
        QVERIFY2(qAbs((shown.second - shown.first) - (whole.second - whole.first)) <= 1, qPrintable(where));
    }
}

void TestTextPanelGlyphs::howTheEditorShowsTheTextIsNotStored()
{
    openTextPanel({QStringLiteral("Jolly"), QStringLiteral("fjord")});
    // The editor's own inset is there while the text is edited...
    QVERIFY(js(QStringLiteral("parseFloat(getComputedStyle($('%1')[0]).paddingLeft)").arg(kText)).toDouble() > 0);
    m_view->save();
    QVERIFY(m_page->save());
    const QString file = QString::fromUtf8(QFileUtils::readFile(m_page->getFilePath()));
    const QString *css = m_page->getPageLevelCSS();
    QVERIFY(css);
    QVERIFY2(file.contains(QStringLiteral("target-mag-text")) && file.contains(QStringLiteral("Jolly")), qPrintable(file));
    // ...and in none of what the page stores.
    QVERIFY2(!file.contains(QStringLiteral("padding")), qPrintable(file));
    QVERIFY2(!css->contains(QStringLiteral("padding")), qPrintable(*css));
    QVERIFY2(!css->contains(QStringLiteral("box-sizing")), qPrintable(*css));
    // The book's template style sheet stays as the book writes it.
    QVERIFY(!QFileUtils::readTextFile(m_book->templateCssPath()).contains(QStringLiteral("padding: 0 0.25em")));
}

QTEST_MAIN(TestTextPanelGlyphs)
#include "tst_textpanelglyphs.moc"
