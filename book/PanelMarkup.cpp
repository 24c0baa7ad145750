/*
 * Turns a panel's rectangle, given in percent of the page, into the markup that shows and
 * magnifies it. regionContainer builds the panel with its link and enlarged image, and
 * regionTextHolder builds the separate element the link's data points to. Both derive their ids
 * from the panel number, so they must be called with the same number to match. The styles come
 * from regionStyle and targetStyles, which put percentages on the page's pixel grid through
 * snapToPixel. The elements are returned without a parent, and the caller has to insert them.
 */
#include "PanelMarkup.h"

#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <limits>

const QString PanelMarkup::kMagnifyAttribute = QStringLiteral("data-app-orvn-magnify");
// PageReadAhead counts links by this class, so the class written and the class looked for must
// stay the same.
const QString PanelMarkup::kMagnifyClass = QStringLiteral("app-orvn-magnify");

namespace {

// Halves go up, also below zero: -2.5 gives -2, where std::round would give -3.
double nearest(double v)
{
    return std::floor(v + 0.5);
}

// Display pixels kept between a panel and the page's edge, as stored books have them: the
// border the editor draws (inside the box) and one for the rounding of the panel's size.
constexpr int kPanelBorder = 2;
constexpr int kEdgeRoom = kPanelBorder + 1;

// Position and size are snapped first, then the size is cut at the limits; the position never
// moves. On a page 1000 pixels wide, left 60 and width 40 become 60.05 and 40.05, and a right
// limit of 99.5 cuts the width to 39.45. A panel starting beyond the limit gets size 0.
QString styleWithin(const PanelRegion &region, const QSize &pageSize, double right, double bottom)
{
    const double x = PanelMarkup::snapToPixel(region.x(), pageSize.width());
    const double y = PanelMarkup::snapToPixel(region.y(), pageSize.height());
    double w = PanelMarkup::snapToPixel(region.width(), pageSize.width());
    double h = PanelMarkup::snapToPixel(region.height(), pageSize.height());
    if (x + w > right)
        w = std::max(0.0, right - x);
    if (y + h > bottom)
        h = std::max(0.0, bottom - y);
    QString style;
    QTextStream out(&style);
    out << "width: " << w << "%; "
        << "height: " << h << "%; "
        << "left: " << x << "%; "
        << "top: " << y << "%; ";
    out.flush();
    return style;
}

} // namespace

// QTextStream writes six significant digits by default, with a point whatever the locale:
// 33.333333 becomes 33.3333.
QString PanelMarkup::formatNumber(double value)
{
    QString text;
    QTextStream stream(&text);
    stream << value;
    stream.flush();
    return text;
}

QString PanelMarkup::containerId(int n)
{
    return QStringLiteral("reg-%1").arg(n);
}

QString PanelMarkup::anchorId(int n)
{
    return containerId(n) + QStringLiteral("-txt");
}

QString PanelMarkup::viewPanelId(int n)
{
    return containerId(n) + QStringLiteral("-magTarget");
}

QString PanelMarkup::holderId(int n)
{
    return QStringLiteral("mag-") + anchorId(n);
}

// The target is the holder, not the view panel inside the link. For panel 2 the target is
// mag-reg-2-txt and the source reg-2-txt.
QString PanelMarkup::magnifyData(int n)
{
    return QStringLiteral("{\"targetId\":\"%1\",\"sourceId\":\"%2\",\"ordinal\":%3}")
        .arg(holderId(n), anchorId(n))
        .arg(n);
}

double PanelMarkup::snapToPixel(double percent, int pixels)
{
    // A book without a resolution has no pixel grid: keep the percentage as it is.
    if (pixels <= 0)
        return percent;
    const double px = pixels * percent / 100.0;
    const double r = std::floor(px + 0.5);
    // The result lies in the middle of a pixel: with 1000 pixels, 33.33 percent is 333.3, rounds
    // to 333 and returns 33.35. Snap a value only once, since a second pass can move it on by a
    // pixel.
    return (r + 0.5) * 100.0 / pixels;
}

QString PanelMarkup::regionStyle(const PanelRegion &region, const QSize &pageSize)
{
    // No sum exceeds infinity, so this overload leaves the snapped size uncut.
    const double unbounded = std::numeric_limits<double>::infinity();
    return styleWithin(region, pageSize, unbounded, unbounded);
}

QString PanelMarkup::regionStyle(const PanelRegion &region, const Geometry &geometry)
{
    // With a display width of 600, the 3 pixels kept clear are 0.5 percent, so the right limit is
    // 99.5. A side of 3 pixels or less gets the full 100.
    const int dw = geometry.displaySize.width();
    const int dh = geometry.displaySize.height();
    // A page without a display size has no pixels to keep clear.
    const double right = dw > kEdgeRoom ? 100 - kEdgeRoom * 100.0 / dw : 100;
    const double bottom = dh > kEdgeRoom ? 100 - kEdgeRoom * 100.0 / dh : 100;
    return styleWithin(region, geometry.pageSize, right, bottom);
}

void PanelMarkup::targetStyles(const PanelRegion &region, const Geometry &geometry,
                               QString *targetStyle, QString *imageStyle)
{
    const double x = region.x();
    const double y = region.y();
    const double w = region.width();
    const double h = region.height();
    const int dw = geometry.displaySize.width();
    const int dh = geometry.displaySize.height();
    const int pw = geometry.pageSize.width();
    const int ph = geometry.pageSize.height();

    double f = geometry.magnificationFactor;
    double tw = w * f;
    double th = h * f;
    // Shrink the factor so that the target fits the page both ways, keeping proportions.
    if (tw > 100) {
        tw = 100;
        // Reached only when w * f is over 100, so w is not zero. A panel 60 wide and 30 high with
        // factor 2 would be 120 wide; the factor drops to about 1.67 and the height to 50. The
        // height check can only lower the factor further, so the width still fits.
        f = 100 / w;
        th = h * f;
    }
    if (th > 100) {
        th = 100;
        f = 100 / h;
        tw = w * f;
    }
    const double iw = nearest(f * dw);
    const double ih = nearest(f * dh);

    // The growth is shared between both sides to keep the panel's centre: left 40, width 20 and
    // factor 2 give left 30 and width 40. The target is then pushed back inside the page, which
    // works because neither side exceeds 100 by now.
    const double k = (f - 1) / 2;
    double tx = x - w * k;
    double ty = y - h * k;
    tx = std::max(tx, 0.0);
    ty = std::max(ty, 0.0);
    if (tx + tw > 100)
        tx = 100 - tw;
    if (ty + th > 100)
        ty = 100 - th;
    tx = snapToPixel(tx, pw);
    tw = snapToPixel(tw, pw);
    ty = snapToPixel(ty, ph);
    th = snapToPixel(th, ph);

    // Where the panel starts inside the enlarged image, in pixels: left 40 in an image 1200 wide
    // is 480.
    const double lx = nearest(x * iw / 100);
    const double ly = nearest(y * ih / 100);
    // A panel thinner than a pixel would otherwise divide by zero and write "inf" into the page.
    const int bw = std::max(1, static_cast<int>(dw * tw / 100));
    const int bh = std::max(1, static_cast<int>(dh * th / 100));
    // The offsets are never positive; half a pixel keeps the panel edge off the border.
    auto offset = [](double m, int box) {
        return m < 0 ? (m - 0.5) * 100 / box : (m + 0.5) * 100 / box;
    };
    // The image lies inside the view panel, so its offset is a percentage of that box and not of
    // the page. A start of 480 in a box 240 wide gives -480.5 * 100 / 240, about -200.2.
    const double il = offset(-lx, bw);
    const double it = offset(-ly, bh);

    if (targetStyle) {
        QTextStream out(targetStyle);
        out << "left: " << tx << "%; "
            << "top: " << ty << "%; "
            << "width: " << tw << "%; "
            << "height: " << th << "%; ";
    }
    if (imageStyle) {
        QTextStream out(imageStyle);
        // The sizes are written as integers because the stream would turn a double such as 1234567
        // into 1.23457e+06.
        out << "position: absolute; "
            << "left: " << il << "%; "
            << "top: " << it << "%; "
            << "width: " << static_cast<qint64>(iw) << "px; "
            << "height: " << static_cast<qint64>(ih) << "px; ";
    }
}

QDomElement PanelMarkup::regionContainer(QDomDocument &doc, const PanelRegion &region, int n,
                                         const QString &imageSrc, const Geometry &geometry)
{
    QDomElement container = doc.createElement(QStringLiteral("div"));
    container.setAttribute(QStringLiteral("id"), containerId(n));
    container.setAttribute(QStringLiteral("style"), regionStyle(region, geometry));

    QDomElement anchor = doc.createElement(QStringLiteral("a"));
    anchor.setAttribute(QStringLiteral("id"), anchorId(n));
    anchor.setAttribute(QStringLiteral("class"), kMagnifyClass);
    anchor.setAttribute(kMagnifyAttribute, magnifyData(n));
    container.appendChild(anchor);

    // The blank keeps the light box from being written as an empty-element tag.
    QDomElement lightBox = doc.createElement(QStringLiteral("div"));
    lightBox.setAttribute(QStringLiteral("class"), QStringLiteral("target-mag-lb"));
    lightBox.appendChild(doc.createTextNode(QStringLiteral(" ")));
    anchor.appendChild(lightBox);

    QString targetStyle;
    QString imageStyle;
    // Works from the region as given, not from the size regionStyle may have cut at the page's
    // edge.
    targetStyles(region, geometry, &targetStyle, &imageStyle);

    QDomElement viewPanel = doc.createElement(QStringLiteral("div"));
    viewPanel.setAttribute(QStringLiteral("id"), viewPanelId(n));
    viewPanel.setAttribute(QStringLiteral("style"), targetStyle);
    viewPanel.setAttribute(QStringLiteral("class"), QStringLiteral("target-mag"));
    anchor.appendChild(viewPanel);

    QDomElement image = doc.createElement(QStringLiteral("img"));
    image.setAttribute(QStringLiteral("src"), imageSrc);
    image.setAttribute(QStringLiteral("class"), QStringLiteral("target-mag"));
    image.setAttribute(QStringLiteral("style"), imageStyle);
    viewPanel.appendChild(image);
    return container;
}

QDomElement PanelMarkup::regionTextHolder(QDomDocument &doc, int n)
{
    QDomElement holder = doc.createElement(QStringLiteral("div"));
    holder.setAttribute(QStringLiteral("id"), holderId(n));
    holder.setAttribute(QStringLiteral("class"), QStringLiteral("target-mag-parent"));
    holder.appendChild(doc.createTextNode(QString()));
    return holder;
}

QString PanelMarkup::defaultPageLevelCss(const QSize &displaySize, const QSize &pageSize)
{
    const int w = displaySize.width();
    const int h = displaySize.height();
    // Half the spare room goes on each side, rounded towards zero: a page 1001 wide with a display
    // width of 600 gets margins of 200. A display larger than the page gives negative margins.
    const int l = (pageSize.width() - w) / 2;
    const int t = (pageSize.height() - h) / 2;
    return QStringLiteral("div.fs {margin-top: %1px;margin-bottom: %1px;margin-left: %2px;"
                          "margin-right: %2px;width: %3px;height: %4px; }"
                          "img.singlePage {width: %3px;height: %4px; }")
        .arg(t)
        .arg(l)
        .arg(w)
        .arg(h);
}
