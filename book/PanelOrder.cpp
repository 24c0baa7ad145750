#include "PanelOrder.h"

#include <cmath>

bool panelLessThan(const QRectF &a, const QRectF &b)
{
    // Only the first rectangle's height sets the row tolerance.
    const double tolerance = 0.25 * a.height();
    const bool sameRow = std::fabs(a.y() - b.y()) < tolerance
        || std::fabs((a.y() + a.height()) - (b.y() + b.height())) < tolerance;
    if (sameRow)
        return a.x() <= b.x();
    return a.y() < b.y();
}
