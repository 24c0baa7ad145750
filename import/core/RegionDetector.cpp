#include "RegionDetector.h"

#include "RegionDetectorSteps.h"
#include "platform/image/ImageBound.h"

#include <QByteArray>
#include <QString>

#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <limits>
#include <new>

namespace RegionDetection {

RegionDetector::RegionDetector()
    : rightMargin(0)
    , leftMargin(0)
    , topMargin(0)
    , bottomMargin(0)
{
}

RegionDetector::~RegionDetector() = default;

namespace {

std::vector<DetectedRegion> numbered(std::vector<DetectedRegion> regions)
{
    for (size_t i = 0; i < regions.size(); ++i)
        regions[i].index = int(i);
    return regions;
}

// Boxes end at the page's edge: the contour of a panel that touches the edge runs on the
// background beyond it (the stripe, the lines drawn round the mask), one pixel outside.
std::vector<DetectedRegion> onPage(const std::vector<DetectedRegion> &regions, const cv::Rect &page)
{
    std::vector<DetectedRegion> inside;
    inside.reserve(regions.size());
    for (DetectedRegion r : regions) {
        const cv::Rect box = cv::Rect(r.x, r.y, r.width, r.height) & page;
        if (box.empty())
            continue;
        r.x = box.x;
        r.y = box.y;
        r.width = box.width;
        r.height = box.height;
        inside.push_back(r);
    }
    return numbered(std::move(inside));
}

// The same detection on a frame's area, with background round it and in place of a line
// that closes the frame; boxes in image coordinates.
std::vector<DetectedRegion> detectInside(const cv::Mat &loaded, const cv::Rect &area, int red, int green, int blue,
                                         const cv::Mat &storage)
{
    if (area.empty())
        return {};
    cv::Mat grey = Steps::greyWorkingImage(loaded(area), red, green, blue, Steps::kFramePadding, storage);
    const double level = Steps::backgroundLevel(grey);
    Steps::clearFrameLine(grey, Steps::kFramePadding, level);
    cv::Mat mask = Steps::floodFillBackground(grey, level);
    grey.release();
    std::vector<DetectedRegion> regions =
        Steps::regionsFromMask(mask, area.x - Steps::kFramePadding, area.y - Steps::kFramePadding);
    // The band round the area is no part of the page: boxes end at the area's edge.
    for (DetectedRegion &r : regions) {
        const cv::Rect box = cv::Rect(r.x, r.y, r.width, r.height) & area;
        r.x = box.x;
        r.y = box.y;
        r.width = box.width;
        r.height = box.height;
    }
    return regions;
}

} // namespace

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
    // The decoder asks for whatever the header names: a small file can name gigabytes.
    if (!Vellor::ImageBound::allowsFile(QString::fromStdString(imagePath)))
        return {};
    // OpenCV reports what it cannot do by throwing; a detection that throws found nothing, and
    // nothing may leave the thread it runs in.
    try {
        return detectAllowed(imagePath, red, green, blue);
    } catch (const cv::Exception &) {
        return {};
    } catch (const std::bad_alloc &) {
        return {};
    }
}

std::vector<DetectedRegion> RegionDetector::detectData(const QByteArray &bytes, const QString &shownAs, int red,
                                                      int green, int blue, int *width, int *height)
{
    *width = 0;
    *height = 0;
    if (!Vellor::ImageBound::allowsData(bytes, shownAs))
        return {};
    try {
        const cv::Mat encoded(1, bytes.size(), CV_8UC1, const_cast<char *>(bytes.constData()));
        // Orientation tags are ignored, as detect ignores them.
        const cv::Mat loaded = cv::imdecode(encoded, cv::IMREAD_COLOR | cv::IMREAD_IGNORE_ORIENTATION);
        if (loaded.empty())
            return {};
        *width = loaded.cols;
        *height = loaded.rows;
        return detectLoaded(loaded, red, green, blue);
    } catch (const cv::Exception &) {
        return {};
    } catch (const std::bad_alloc &) {
        return {};
    }
}

std::vector<DetectedRegion> RegionDetector::detectAllowed(const std::string &imagePath, int red, int green, int blue)
{
    // Orientation tags are ignored: the page's own image size does not apply them either.
    return detectLoaded(cv::imread(imagePath, cv::IMREAD_COLOR | cv::IMREAD_IGNORE_ORIENTATION), red, green, blue);
}

std::vector<DetectedRegion> RegionDetector::detectLoaded(const cv::Mat &loaded, int red, int green, int blue)
{
    if (loaded.empty() || loaded.depth() != CV_8U || loaded.channels() != 3)
        return {};

    const long long cropWidth = (long long)loaded.cols - leftMargin - rightMargin;
    const long long cropHeight = (long long)loaded.rows - topMargin - bottomMargin;
    if (cropWidth <= 0 || cropHeight <= 0)
        return {};
    const cv::Rect page(leftMargin, topMargin, int(cropWidth), int(cropHeight));

    // Room for a second detection inside a frame, which then finds its memory ready.
    const cv::Mat storage(1, int(std::min<size_t>(Steps::workingImageBytes(page.size(), Steps::kFramePadding),
                                                 size_t(std::numeric_limits<int>::max()))),
                          CV_8UC1);
    cv::Mat grey = Steps::greyWorkingImage(loaded(page), red, green, blue, 0, storage);
    const double level = Steps::backgroundLevel(grey);
    cv::Mat mask = Steps::floodFillBackground(grey, level);
    grey.release();
    std::vector<DetectedRegion> regions = Steps::regionsFromMask(mask, leftMargin, topMargin);
    mask.release();

    // The page's frame is no panel. Where it was all that was found, the panels are inside it.
    const std::vector<size_t> frames = Steps::pageFrames(regions, page);
    if (frames.empty())
        return onPage(regions, page);
    DetectedRegion innermost = regions[frames.front()];
    for (auto i = frames.rbegin(); i != frames.rend(); ++i) {
        const DetectedRegion &frame = regions[*i];
        if ((long long)frame.width * frame.height < (long long)innermost.width * innermost.height)
            innermost = frame;
        regions.erase(regions.begin() + std::ptrdiff_t(*i));
    }
    if (regions.empty())
        regions = detectInside(loaded, Steps::frameArea(innermost, page), red, green, blue, storage);
    return onPage(regions, page);
}

} // namespace RegionDetection
