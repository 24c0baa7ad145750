#include "ImageProbe.h"

#include "ImageBound.h"

#include <opencv2/imgcodecs.hpp>

namespace RegionDetection {

bool isReadableImage(const std::string &imagePath)
{
    // Same bound, loader and mode as the detector, so the answer matches what it saw.
    if (!Vellor::ImageBound::allowsFile(QString::fromStdString(imagePath)))
        return false;
    return !cv::imread(imagePath, cv::IMREAD_COLOR | cv::IMREAD_IGNORE_ORIENTATION).empty();
}

} // namespace RegionDetection
