/*
 * Holds a panel's position and size as four doubles that start at zero and are stored exactly as
 * given: nothing here clamps them to 0..100 or rejects a negative size.
 */
#pragma once

#include <QRectF>

// One panel of a comic page, in percent of the page image.
class PanelRegion
{
public:
    PanelRegion() = default;
    PanelRegion(double x, double y, double width, double height)
        : m_x(x), m_y(y), m_width(width), m_height(height) {}

    double x() const { return m_x; }
    double y() const { return m_y; }
    double width() const { return m_width; }
    double height() const { return m_height; }

    void setX(double x) { m_x = x; }
    void setY(double y) { m_y = y; }
    void setWidth(double width) { m_width = width; }
    void setHeight(double height) { m_height = height; }

    QRectF toRectF() const { return QRectF(m_x, m_y, m_width, m_height); }

    bool operator==(const PanelRegion &other) const
    {
        // Exact comparison without tolerance: 33.3 and a recomputed 33.3000001 differ, and a NaN
        // makes a region unequal even to itself.
        return m_x == other.m_x && m_y == other.m_y && m_width == other.m_width
            && m_height == other.m_height;
    }
    bool operator!=(const PanelRegion &other) const { return !(*this == other); }

private:
    double m_x = 0.0;
    double m_y = 0.0;
    double m_width = 0.0;
    double m_height = 0.0;
};
