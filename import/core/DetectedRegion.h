#pragma once

namespace RegionDetection {

// One detected panel, in pixels of the loaded image (origin top left).
struct DetectedRegion
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int index = 0; // position in the result, from 0
};

} // namespace RegionDetection
