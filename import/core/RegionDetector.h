#pragma once

#include "DetectedRegion.h"

#include <string>
#include <vector>

class QByteArray;
class QString;

namespace cv {
class Mat;
}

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
    // As detect, for the bytes of an image file, named shownAs in what is logged: no name is
    // read. width and height take the size of the image decoded, 0 when none could be.
    std::vector<DetectedRegion> detectData(const QByteArray &bytes, const QString &shownAs, int red, int green,
                                           int blue, int *width, int *height);

private:
    std::vector<DetectedRegion> detectAllowed(const std::string &imagePath, int red, int green, int blue);
    std::vector<DetectedRegion> detectLoaded(const cv::Mat &loaded, int red, int green, int blue);

    int rightMargin;
    int leftMargin;
    int topMargin;
    int bottomMargin;
};

} // namespace RegionDetection
