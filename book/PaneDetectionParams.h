#pragma once

#include <QColor>

namespace Vellor {
namespace Comic {

// Settings of automatic panel detection for one comic page or a whole comic book.
// Kept in memory only; passed by value.
class PaneDetectionParams
{
public:
    PaneDetectionParams();
    virtual ~PaneDetectionParams();
    PaneDetectionParams(const PaneDetectionParams &other) = default;
    PaneDetectionParams &operator=(const PaneDetectionParams &other) = default;

    int leftMargin;
    int rightMargin;
    int bottomMargin;
    int topMargin;
    QColor backgroundColor;
    // Carried and edited; no detection step reads it.
    bool overlappingRects;
    // The page keeps its own parameters when the book-wide ones change.
    bool overrideBookSetting;
};

} // namespace Comic
} // namespace Vellor
