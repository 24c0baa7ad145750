#include "ImageProbe.h"

#include "platform/image/ImageBound.h"

#include <opencv2/imgcodecs.hpp>

namespace RegionDetection {

bool isReadableImage(const std::string &imagePath)
{
    // Same bound, loader and mode as the detector, so the answer matches what it saw.
    if (!Vellor::ImageBound::allowsFile(QString::fromStdString(imagePath)))
        return false;
    try {
        return !cv::imread(imagePath, cv::IMREAD_COLOR | cv::IMREAD_IGNORE_ORIENTATION).empty();
    } catch (const cv::Exception &) {
        return false;
    } catch (const std::bad_alloc &) {
        return false;
    }
}

} // namespace RegionDetection
