#include "ImageProbe.h"

#include <opencv2/imgcodecs.hpp>

namespace RegionDetection {

bool isReadableImage(const std::string &imagePath)
{
    // Same loader and mode as the detector, so the answer matches what it saw.
    return !cv::imread(imagePath, cv::IMREAD_COLOR | cv::IMREAD_IGNORE_ORIENTATION).empty();
}

} // namespace RegionDetection
