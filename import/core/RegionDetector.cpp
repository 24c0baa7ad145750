#include "RegionDetector.h"

#include "RegionDetectorSteps.h"

#include <opencv2/imgcodecs.hpp>

#include <algorithm>

namespace RegionDetection {

RegionDetector::RegionDetector()
    : rightMargin(0)
    , leftMargin(0)
    , topMargin(0)
    , bottomMargin(0)
{
}

RegionDetector::~RegionDetector() = default;

void RegionDetector::setMargins(int right, int left, int top, int bottom)
{
    // A negative margin would move the crop outside the image.
    rightMargin = std::max(0, right);
    leftMargin = std::max(0, left);
    topMargin = std::max(0, top);
    bottomMargin = std::max(0, bottom);
}

std::vector<DetectedRegion> RegionDetector::detect(std::string imagePath, int red, int green, int blue)
{
    // Orientation tags are ignored: the page's own image size does not apply them either.
    const cv::Mat loaded = cv::imread(imagePath, cv::IMREAD_COLOR | cv::IMREAD_IGNORE_ORIENTATION);
    if (loaded.empty() || loaded.depth() != CV_8U || loaded.channels() != 3)
        return {};

    const long long cropWidth = (long long)loaded.cols - leftMargin - rightMargin;
    const long long cropHeight = (long long)loaded.rows - topMargin - bottomMargin;
    if (cropWidth <= 0 || cropHeight <= 0)
        return {};
    const cv::Mat crop = loaded(cv::Rect(leftMargin, topMargin, int(cropWidth), int(cropHeight)));

    cv::Mat grey = Steps::greyWorkingImage(crop, red, green, blue);
    const double level = Steps::backgroundLevel(grey);
    cv::Mat mask = Steps::floodFillBackground(grey, level);
    grey.release();
    return Steps::regionsFromMask(mask, leftMargin, topMargin);
}

} // namespace RegionDetection
