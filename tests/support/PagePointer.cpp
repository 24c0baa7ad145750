/*
 * Converts between window pixels and points of a page nested in an iframe inside a zoomed web
 * view, and drives the page's context menu with mouse events. Script results are in unzoomed page
 * units relative to the inner frame, so the iframe's corner is added and the zoom applied to reach
 * view pixels. pointOf() supplies the pointer positions that chooseEntry() moves to and clicks.
 */
#include "PagePointer.h"

#include <QComboBox>
#include <QRect>
#include <QTest>
#include <QWebFrame>
#include <QWebView>
#include <QWidget>
#include <QtMath>

namespace {

// Limits each single wait in chooseEntry(), not the whole walk through the menu.
const int kTimeoutMs = 15000;

// A missing or non-list result reads as (0, 0).
QPointF pointFrom(const QVariant &value)
{
    const QVariantList point = value.toList();
    return {point.value(0).toDouble(), point.value(1).toDouble()};
}

} // namespace

PagePointer::PagePointer(QWidget *window, QWebView *web, std::function<QWebFrame *()> frame)
    : m_window(window)
    , m_web(web)
    , m_frame(std::move(frame))
{
}

bool PagePointer::showActive(QWidget *window)
{
    window->resize(1000, 800);
    window->show();
    // The window must be exposed before activation is requested, and activation is waited for in
    // turn because it arrives asynchronously.
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

QString PagePointer::quoted(const QString &text)
{
    QString t = text;
    // Backslashes are doubled first; the other order would also double those added before quotes.
    // The text it's becomes 'it\'s'.
    t.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("'"), QLatin1String("\\'"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QPoint PagePointer::inView(QWebView *web, QWebFrame *frame, const QString &selector, QPointF fraction)
{
    const QVariantMap corner = web->page()->mainFrame()->evaluateJavaScript(QStringLiteral(
        "(function(){var r=document.querySelector('iframe').getBoundingClientRect(); return {x:r.left,y:r.top};})()"))
                                   .toMap();
    const QVariantMap r = frame->evaluateJavaScript(QStringLiteral("(function(){var e=$(%1)[0]; if(!e) return null;"
                                                                   "var r=e.getBoundingClientRect();"
                                                                   "return {x:r.left+r.width*%2,y:r.top+r.height*%3};})()")
                                                        .arg(quoted(selector))
                                                        .arg(fraction.x())
                                                        .arg(fraction.y()))
                              .toMap();
    // An iframe at x 100 with the wanted point at 50 inside it and zoom 0.5 gives (100 + 50) * 0.5
    // = 75.
    const double zoom = web->zoomFactor();
    return QPoint(qRound((corner.value("x").toDouble() + r.value("x").toDouble()) * zoom),
                  qRound((corner.value("y").toDouble() + r.value("y").toDouble()) * zoom));
}

QString PagePointer::entry(const QString &text)
{
    // contains() matches substrings, so a short text may select several entries, which
    // chooseEntry() does not accept.
    return kVisibleMenu + QStringLiteral(" > li.context-menu-item:visible > span:contains(%1)").arg(quoted(text));
}

QVariant PagePointer::js(const QString &script) const
{
    // The frame is asked for at each call and not kept, so a frame replaced by a reload is picked
    // up.
    return m_frame()->evaluateJavaScript(script);
}

QWindow *PagePointer::handle() const
{
    return m_window->windowHandle();
}

int PagePointer::count(const QString &selector) const
{
    return js(QStringLiteral("$(%1).length").arg(quoted(selector))).toInt();
}

bool PagePointer::menuShown() const
{
    return js(QStringLiteral("$('%1').length === 1 && $(':animated').length === 0").arg(kVisibleMenu)).toBool();
}

QPointF PagePointer::frameCorner() const
{
    return pointFrom(m_web->page()->mainFrame()->evaluateJavaScript(
        QStringLiteral("(function(){var r=document.querySelector('iframe').getBoundingClientRect();"
                       "return [r.left, r.top];})()")));
}

QPointF PagePointer::pagePoint(QPoint inWindow) const
{
    // Half a pixel is added to reach the pixel's middle before the zoom is divided out. View x 200
    // at zoom 2 gives 100.25; with the iframe at 60 and "div.fs" at 10, the page point is 30.25.
    const QPointF at = (QPointF(m_web->mapFrom(m_window, inWindow)) + QPointF(0.5, 0.5)) / m_web->zoomFactor();
    const QPointF fs = pointFrom(js(QStringLiteral("(function(){var r=$('div.fs')[0].getBoundingClientRect();"
                                                   "return [r.left, r.top];})()")));
    return at - frameCorner() - fs;
}

QPoint PagePointer::pointOf(const QString &selector, QPointF fraction, QPointF inView) const
{
    QWebFrame *main = m_web->page()->mainFrame();
    const QString box = QStringLiteral("(function(){var e=$(%1)[0]; if(!e) return [];"
                                       "var r=e.getBoundingClientRect();"
                                       "return [r.left+%2*r.width, r.top+%3*r.height];})()")
                            .arg(quoted(selector))
                            .arg(fraction.x())
                            .arg(fraction.y());
    // Points within 10 pixels of the view's edge count as out of sight.
    const QRect seen = m_web->rect().adjusted(10, 10, -10, -10);
    // Scrolling can stop at the document's limits, so the position is measured afresh after each
    // scroll. After three tries without success the result is a null point.
    for (int tries = 0; tries < 3; ++tries) {
        const QVariantList inner = js(box).toList();
        if (inner.size() != 2)
            return {};
        const QPointF frame = frameCorner();
        const double z = m_web->zoomFactor();
        // Rounding down names the pixel that contains the point.
        const QPoint at(qFloor((frame.x() + inner[0].toDouble()) * z), qFloor((frame.y() + inner[1].toDouble()) * z));
        const QPoint wanted(qRound(m_web->width() * inView.x()), qRound(m_web->height() * inView.y()));
        // The default centre means any visible place will do; another inView asks for that place
        // to within 4 pixels, counted as x plus y distance.
        if (seen.contains(at) && (inView == QPointF(0.5, 0.5) || (at - wanted).manhattanLength() < 4))
            return m_web->mapTo(m_window, at);
        // A point at y 900 that is wanted at 400 scrolls the document down by 500.
        main->setScrollPosition(main->scrollPosition() + at - wanted);
    }
    return {};
}

bool PagePointer::chooseEntry(const QStringList &path) const
{
    for (const QString &text : path) {
        // A sub-menu's entries appear only after the pointer has rested on their parent, so each
        // entry is waited for. Exactly one match is required, which rules out an ambiguous text.
        if (!QTest::qWaitFor([&] { return count(entry(text)) == 1; }, kTimeoutMs)) {
            // qFail() records the failure but does not leave the function, hence the explicit
            // return.
            QTest::qFail(qPrintable(QStringLiteral("no menu entry ") + text), __FILE__, __LINE__);
            return false;
        }
        const QPoint p = pointOf(entry(text));
        QTest::mouseMove(handle(), p);
        if (text == path.last())
            QTest::mouseClick(handle(), Qt::LeftButton, {}, p);
    }
    if (!QTest::qWaitFor([this] { return count(kVisibleMenu) == 0; }, kTimeoutMs)) {
        QTest::qFail("the menu stays open after its entry was clicked", __FILE__, __LINE__);
        return false;
    }
    return true;
}

bool PagePointer::pickZoom(QComboBox *box, int percent) const
{
    // The zoom is read straight afterwards, so the box's change must take effect before
    // setCurrentIndex() returns. A percentage the box lacks gives index -1, and the comparison
    // decides the result.
    box->setCurrentIndex(box->findText(QString::number(percent) + QLatin1Char('%')));
    return m_web->zoomFactor() == percent / 100.0;
}
