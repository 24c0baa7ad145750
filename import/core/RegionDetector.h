#pragma once

#include "DetectedRegion.h"

#include <string>
#include <vector>

namespace RegionDetection {

// Finds the panels of a comic page: the regions that the page background encloses.
// Holds only its margins, so detections may run in any thread, one detector per thread.
class RegionDetector
{
public:
    RegionDetector();
    virtual ~RegionDetector();

    // Negative margins count as 0.
    void setMargins(int right, int left, int top, int bottom);

    // Empty when the image cannot be loaded, is refused by ImageBound, or the margins leave no
    // pixel. Every box lies within the image less its margins. Never throws.
    std::vector<DetectedRegion> detect(std::string imagePath, int red, int green, int blue);

private:
    std::vector<DetectedRegion> detectAllowed(const std::string &imagePath, int red, int green, int blue);

    int rightMargin;
    int leftMargin;
    int topMargin;
    int bottomMargin;
};

} // namespace RegionDetection
