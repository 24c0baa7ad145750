#pragma once

#include "PanelRegion.h"

#include <QDomDocument>
#include <QDomElement>
#include <QSize>
#include <QString>

// The stored markup of comic panels: ids, the magnify data, the geometry style texts and
// the page-level style sheet of a generated page. Numbers are written the way a QTextStream
// writes a double by default, since that is the format the stored pages carry.
class PanelMarkup
{
public:
    struct Geometry
    {
        QSize pageSize;          // book page in pixels
        QSize displaySize;       // page image fitted into the page
        double magnificationFactor = 1.5;
    };

    static const QString kMagnifyAttribute;
    static const QString kMagnifyClass;

    static QString formatNumber(double value);

    static QString containerId(int n);      // reg-N
    static QString anchorId(int n);         // reg-N-txt
    static QString viewPanelId(int n);      // reg-N-magTarget
    static QString holderId(int n);         // mag-reg-N-txt
    static QString magnifyData(int n);

    // The percentage moved to the centre of its pixel.
    static double snapToPixel(double percent, int pixels);

    static QString regionStyle(const PanelRegion &region, const QSize &pageSize);
    // As stored in a page: snapped the same way, but a panel that touches the page's edge ends
    // inside it, short of it by the room its border needs on the displayed page; rounding
    // never takes it past the edge.
    static QString regionStyle(const PanelRegion &region, const Geometry &geometry);
    // Appends to both strings, as the page's own operation does.
    static void targetStyles(const PanelRegion &region, const Geometry &geometry,
                             QString *targetStyle, QString *imageStyle);

    static QDomElement regionContainer(QDomDocument &doc, const PanelRegion &region, int n,
                                       const QString &imageSrc, const Geometry &geometry);
    static QDomElement regionTextHolder(QDomDocument &doc, int n);

    static QString defaultPageLevelCss(const QSize &displaySize, const QSize &pageSize);

private:
    PanelMarkup() = delete;
};
