#include "RegionDetectorSteps.h"

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <vector>

namespace RegionDetection {
namespace Steps {

cv::Mat greyWorkingImage(const cv::Mat &crop, int red, int green, int blue)
{
    const int width = crop.cols + kStripeWidth;
    cv::Mat grey(crop.rows, width, CV_8UC1);
    // Converting the crop straight into the left part saves a colour copy of the page;
    // the conversion is per pixel, so the stripe's grey is that of one pixel of its colour.
    cv::Mat left = grey.colRange(0, crop.cols);
    cv::cvtColor(crop, left, cv::COLOR_BGR2GRAY);
    cv::Mat colour(1, 1, CV_8UC3, cv::Scalar(blue, green, red));
    cv::Mat stripeGrey;
    cv::cvtColor(colour, stripeGrey, cv::COLOR_BGR2GRAY);
    grey.colRange(crop.cols, width).setTo(cv::Scalar(stripeGrey.at<uchar>(0, 0)));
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
    const cv::Mat passLut(1, 256, CV_8UC1, passTable);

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
        cv::LUT(columns, passLut, columns);

        for (int row = count - 1; row >= 0; --row) {
            uchar *m = columns.ptr<uchar>(row);
            if (stripStart + row == width - 1) {
                // The seed is marked without a test; from it only downward moves stay in
                // the rightmost column.
                int y = 1;
                while (y < height && m[y])
                    m[y++] = 255;
                std::memset(m + y, 0, size_t(height - y));
                m[0] = 255;
                continue;
            }
            const uchar *right = row + 1 < count ? columns.ptr<uchar>(row + 1) : rightColumn.data();
            int y = 0;
            while (y < height) {
                if (!m[y]) {
                    ++y;
                    continue;
                }
                // A run of passing pixels is filled as a whole once any of them is reached
                // from the right (left, left-down or left-up move); up and down spread it.
                const int start = y;
                bool reached = false;
                for (; y < height && m[y]; ++y) {
                    if (!reached)
                        reached = right[y] || (y > 0 && right[y - 1]) || (y + 1 < height && right[y + 1]);
                }
                std::memset(m + start, reached ? 255 : 0, size_t(y - start));
            }
        }
        std::memcpy(rightColumn.data(), columns.ptr<uchar>(0), size_t(height));
        cv::Mat target = grey.colRange(stripStart, stripEnd);
        cv::transpose(columns, target);
    }
    return grey;
}

std::vector<DetectedRegion> regionsFromMask(cv::Mat &mask, int leftMargin, int topMargin)
{
    const int width = mask.cols;
    const int height = mask.rows;

    const cv::Mat element = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3), cv::Point(1, 1));
    cv::morphologyEx(mask, mask, cv::MORPH_DILATE, element, cv::Point(1, 1), 5);
    cv::morphologyEx(mask, mask, cv::MORPH_ERODE, element, cv::Point(1, 1), 5);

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

} // namespace Steps
} // namespace RegionDetection
