/*
 * Gives the panel detection settings their starting values: no margins, an opaque white background
 * and both flags off.
 */
#include "PaneDetectionParams.h"

namespace Vellor {
namespace Comic {

PaneDetectionParams::PaneDetectionParams()
    : leftMargin(0)
    , rightMargin(0)
    , bottomMargin(0)
    , topMargin(0)
    , backgroundColor(255, 255, 255, 255)
    , overlappingRects(false)
    , overrideBookSetting(false)
{
}

PaneDetectionParams::~PaneDetectionParams() = default;

} // namespace Comic
} // namespace Vellor
