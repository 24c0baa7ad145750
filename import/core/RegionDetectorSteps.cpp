#include "RegionDetectorSteps.h"

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <vector>

namespace RegionDetection {
namespace Steps {

size_t workingImageBytes(const cv::Size &crop, int padding)
{
    return size_t(crop.height + 2 * padding) * size_t(padding + crop.width + kStripeWidth);
}

cv::Mat greyWorkingImage(const cv::Mat &crop, int red, int green, int blue, int padding, const cv::Mat &storage)
{
    const int width = padding + crop.cols + kStripeWidth;
    const int height = crop.rows + 2 * padding;
    const bool fits = storage.isContinuous() && storage.type() == CV_8UC1 &&
                      storage.total() >= workingImageBytes(crop.size(), padding);
    cv::Mat grey = fits ? cv::Mat(height, width, CV_8UC1, storage.data) : cv::Mat(height, width, CV_8UC1);
    // The conversion is per pixel, so the stripe's grey is that of one pixel of its colour.
    cv::Mat colour(1, 1, CV_8UC3, cv::Scalar(blue, green, red));
    cv::Mat stripeGrey;
    cv::cvtColor(colour, stripeGrey, cv::COLOR_BGR2GRAY);
    const cv::Scalar background(stripeGrey.at<uchar>(0, 0));
    if (padding > 0) {
        grey.rowRange(0, padding).setTo(background);
        grey.rowRange(height - padding, height).setTo(background);
        grey(cv::Rect(0, padding, padding, crop.rows)).setTo(background);
    }
    // Converting the crop straight into its place saves a colour copy of the page.
    cv::Mat inside = grey(cv::Rect(padding, padding, crop.cols, crop.rows));
    cv::cvtColor(crop, inside, cv::COLOR_BGR2GRAY);
    grey.colRange(padding + crop.cols, width).setTo(background);
    return grey;
}

double backgroundLevel(const cv::Mat &grey)
{
    double sum = 0;
    for (int y = 0; y < grey.rows; ++y) {
        const uchar *row = grey.ptr<uchar>(y);
        for (int x = grey.cols - 5; x < grey.cols; ++x)
            sum += row[x];
    }
    return sum / (5.0 * grey.rows);
}

cv::Mat floodFillBackground(cv::Mat grey, double level)
{
    CV_Assert(grey.type() == CV_8UC1 && !grey.empty());
    const int width = grey.cols;
    const int height = grey.rows;
    uchar passTable[256];
    for (int v = 0; v < 256; ++v)
        passTable[v] = std::fabs(v - level) < kBackgroundTolerance ? 1 : 0;

    // The fill never moves right, so it can be swept column by column from the right: a
    // column's marks depend only on its own pixels and the marks of the column to its right.
    // Strips of columns are transposed into a small buffer so that a column is contiguous,
    // and the marks go back over the grey values, which are no longer needed.
    constexpr int kStrip = 64;
    cv::Mat strip(kStrip, height, CV_8UC1);
    std::vector<uchar> rightColumn(size_t(height), 0);
    for (int stripEnd = width; stripEnd > 0; stripEnd -= kStrip) {
        const int stripStart = std::max(0, stripEnd - kStrip);
        const int count = stripEnd - stripStart;
        cv::Mat columns = strip.rowRange(0, count);
        cv::transpose(grey.colRange(stripStart, stripEnd), columns);

        for (int row = count - 1; row >= 0; --row) {
            uchar *m = columns.ptr<uchar>(row);
            if (stripStart + row == width - 1) {
                // The seed is marked without a test; from it only downward moves stay in
                // the rightmost column.
                int y = 1;
                while (y < height && passTable[m[y]])
                    m[y++] = 255;
                std::memset(m + y, 0, size_t(height - y));
                m[0] = 255;
                continue;
            }
            const uchar *right = row + 1 < count ? columns.ptr<uchar>(row + 1) : rightColumn.data();
            int y = 0;
            while (y < height) {
                if (!passTable[m[y]]) {
                    m[y++] = 0;
                    continue;
                }
                // A run of passing pixels is filled as a whole once any of them is reached
                // from the right (left, left-down or left-up move); up and down spread it.
                const int start = y;
                bool reached = false;
                for (; y < height && passTable[m[y]]; ++y) {
                    if (!reached)
                        reached = right[y] || (y > 0 && right[y - 1]) || (y + 1 < height && right[y + 1]);
                }
                std::memset(m + start, reached ? 255 : 0, size_t(y - start));
            }
        }
        std::memcpy(rightColumn.data(), columns.ptr<uchar>(0), size_t(height));
        cv::Mat target = grey.colRange(stripStart, stripEnd);
        cv::transpose(columns, target);
        // A column without marks stops the fill: nothing left of it can be reached.
        if (std::none_of(rightColumn.begin(), rightColumn.end(), [](uchar m) { return m != 0; })) {
            grey.colRange(0, stripStart).setTo(cv::Scalar(0));
            break;
        }
    }
    return grey;
}

std::vector<DetectedRegion> regionsFromMask(cv::Mat &mask, int leftMargin, int topMargin)
{
    const int width = mask.cols;
    const int height = mask.rows;

    // The closing changes nothing farther than its 5 pixels from a mark, so it runs on the
    // marks' box widened by twice that: a fill that stopped near the right edge costs little.
    const cv::Rect marked = cv::boundingRect(mask);
    if (!marked.empty()) {
        const cv::Rect reach(marked.x - 10, marked.y - 10, marked.width + 20, marked.height + 20);
        cv::Mat part = mask(reach & cv::Rect(0, 0, width, height));
        const cv::Mat element = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3), cv::Point(1, 1));
        cv::morphologyEx(part, part, cv::MORPH_DILATE, element, cv::Point(1, 1), 5);
        cv::morphologyEx(part, part, cv::MORPH_ERODE, element, cv::Point(1, 1), 5);
    }

    const cv::Scalar white(255);
    cv::line(mask, cv::Point(0, 0), cv::Point(width - 1, 0), white, 3, cv::LINE_8, 0);
    cv::line(mask, cv::Point(width - 1, 0), cv::Point(width - 1, height - 1), white, 3, cv::LINE_8, 0);
    cv::line(mask, cv::Point(width - 1, height - 1), cv::Point(0, height - 1), white, 3, cv::LINE_8, 0);
    cv::line(mask, cv::Point(0, 0), cv::Point(0, height - 1), white, 3, cv::LINE_8, 0);

    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(mask, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE, cv::Point(0, 0));

    // 64-bit so that huge pages cannot overflow; same value as the int product otherwise.
    const long long maxArea = (long long)(width - 3) * (long long)(height - 3);
    const double minArea = double(maxArea) * 0.015625;

    std::vector<DetectedRegion> regions;
    std::vector<cv::Point> approx;
    for (const auto &contour : contours) {
        const double precision = 0.02 * cv::arcLength(contour, true);
        cv::approxPolyDP(contour, approx, precision, true);
        const double area = std::fabs(cv::contourArea(approx, false));
        if (!(minArea < area && area < double(maxArea)))
            continue;
        const cv::Rect box = cv::boundingRect(approx);
        DetectedRegion region;
        region.x = box.x + 5 + leftMargin;
        region.y = box.y + 5 + topMargin;
        region.width = box.width - 5;
        region.height = box.height - 5;
        region.index = int(regions.size());
        regions.push_back(region);
    }
    return regions;
}

std::vector<size_t> pageFrames(const std::vector<DetectedRegion> &regions, const cv::Rect &page)
{
    const double nearX = 0.05 * page.width;
    const double nearY = 0.05 * page.height;
    std::vector<size_t> frames;
    for (size_t i = 0; i < regions.size(); ++i) {
        const DetectedRegion &f = regions[i];
        const bool nearEveryEdge = f.x - page.x <= nearX && f.y - page.y <= nearY &&
                                   page.x + page.width - (f.x + f.width) <= nearX &&
                                   page.y + page.height - (f.y + f.height) <= nearY;
        if (!nearEveryEdge)
            continue;
        const bool holdsOthers = std::all_of(regions.begin(), regions.end(), [&](const DetectedRegion &r) {
            return r.x >= f.x - kFrameOverhang && r.y >= f.y - kFrameOverhang &&
                   r.x + r.width <= f.x + f.width + kFrameOverhang &&
                   r.y + r.height <= f.y + f.height + kFrameOverhang;
        });
        if (holdsOthers)
            frames.push_back(i);
    }
    return frames;
}

cv::Rect frameArea(const DetectedRegion &frame, const cv::Rect &page)
{
    // A region's box starts 5 pixels inside the contour's box (see regionsFromMask); the contour
    // lies on the background next to the line, and the lines drawn along the mask's edges
    // take up to 3 more pixels of a line that runs along the page's edge.
    const int grow = 3;
    const cv::Rect contour(frame.x - 5 - grow, frame.y - 5 - grow, frame.width + 5 + 2 * grow,
                           frame.height + 5 + 2 * grow);
    return contour & page;
}

namespace {

// How far in from one side of the frame its line ends, or -1 where that side has no closed line.
// pass(i, d) tells whether the pixel d in from the side on scan line i is background.
template <typename Pass>
int insetPastSide(int lines, int depth, Pass pass)
{
    // A slanted scan or a line set off the edge by the contour's margin starts a little inside.
    const int skipLimit = std::min(depth, 4 + lines / 100);
    const int runLimit = std::max(4, depth / 20);
    // A gutter reaching the side opens the frame; a line may have specks of noise, not gaps.
    constexpr int kLargestGap = 2;
    // Scan lines this close to a corner may pass outside a line set off the edge.
    const int cornerLines = 4 + depth / 100;
    std::vector<int> ends;
    ends.reserve(size_t(lines));
    int gap = 0;
    for (int i = cornerLines; i < lines - cornerLines; ++i) {
        int d = 0;
        while (d < skipLimit && pass(i, d))
            ++d;
        const int start = d;
        while (d < depth && d < start + runLimit && !pass(i, d))
            ++d;
        if (d == start) {
            if (++gap > kLargestGap)
                return -1;
            continue;
        }
        gap = 0;
        ends.push_back(d);
    }
    if (ends.empty())
        return -1;
    // The median ignores the lines where a panel touches the frame.
    std::nth_element(ends.begin(), ends.begin() + ends.size() / 2, ends.end());
    return ends[ends.size() / 2] + 2;
}

} // namespace

bool clearFrameLine(cv::Mat &grey, int padding, double level)
{
    const cv::Rect area(padding, padding, grey.cols - padding - kStripeWidth,
                        grey.rows - 2 * padding);
    if (area.width <= 0 || area.height <= 0)
        return false;
    cv::Mat inside = grey(area);
    uchar passes[256];
    for (int v = 0; v < 256; ++v)
        passes[v] = std::fabs(v - level) < kBackgroundTolerance ? 1 : 0;
    const int w = inside.cols;
    const int h = inside.rows;
    auto at = [&](int x, int y) { return passes[inside.at<uchar>(y, x)] != 0; };
    const int top = insetPastSide(w, h, [&](int i, int d) { return at(i, d); });
    if (top < 0)
        return false;
    const int bottom = insetPastSide(w, h, [&](int i, int d) { return at(i, h - 1 - d); });
    if (bottom < 0)
        return false;
    const int left = insetPastSide(h, w, [&](int i, int d) { return at(d, i); });
    if (left < 0)
        return false;
    const int right = insetPastSide(h, w, [&](int i, int d) { return at(w - 1 - d, i); });
    if (right < 0)
        return false;
    const cv::Scalar background(cvRound(level));
    inside.rowRange(0, std::min(h, top)).setTo(background);
    inside.rowRange(std::max(0, h - bottom), h).setTo(background);
    inside.colRange(0, std::min(w, left)).setTo(background);
    inside.colRange(std::max(0, w - right), w).setTo(background);
    return true;
}

} // namespace Steps
} // namespace RegionDetection
