#pragma once
// The image steps of the panel detector, separate so that each can be checked on its own.

#include "DetectedRegion.h"

#include <opencv2/core.hpp>

#include <vector>

namespace RegionDetection {
namespace Steps {

// Tolerance of the background fill: a pixel joins when |grey - level| is below it.
constexpr int kBackgroundTolerance = 30;
// Width of the background-coloured stripe added right of the crop; the fill starts in it.
constexpr int kStripeWidth = 10;
// Background band put around the inside of a page frame, so that gutters opening at the
// page's edge are reached by the fill.
constexpr int kFramePadding = 10;
// How far a region may stick out of a page frame and still count as inside it.
constexpr int kFrameOverhang = 6;

// Grey working image: the crop converted to grey, followed by the stripe of the
// background colour (components 0..255, saturated). crop is 8-bit BGR. A padding puts a
// band of that colour as wide as padding above, below and left of the crop. The image is
// laid into storage's memory when that is large enough (fresh memory is slow to fill).
cv::Mat greyWorkingImage(const cv::Mat &crop, int red, int green, int blue, int padding = 0,
                         const cv::Mat &storage = cv::Mat());

// Bytes of a working image of a crop of that size with that padding.
size_t workingImageBytes(const cv::Size &crop, int padding);

// Mean grey value of the five rightmost columns.
double backgroundLevel(const cv::Mat &grey);

// 255 where the fill from the top-right pixel reaches, moving only down, up, left,
// left-down and left-up through pixels within the tolerance of level; 0 elsewhere.
// Works in place: the grey image's pixels become the mask, which is returned.
cv::Mat floodFillBackground(cv::Mat grey, double level);

// Closing, frame, contours and the area filter on a background mask; boxes are
// shifted by the left and top margins into the loaded image.
std::vector<DetectedRegion> regionsFromMask(cv::Mat &mask, int leftMargin, int topMargin);

// Positions of the regions that are the page's frame rather than panels: every side lies
// within 5% of the page's edge, and the region is the only one or holds all the others.
// page is the detected area in image coordinates.
std::vector<size_t> pageFrames(const std::vector<DetectedRegion> &regions, const cv::Rect &page);

// The area a frame encloses with its line, in image coordinates, within page. A frame that
// the page's edge closes reaches to that edge.
cv::Rect frameArea(const DetectedRegion &frame, const cv::Rect &page);

// On a working image made with padding of a frame's area: when a line closes the frame on
// all four sides, paints it and what lies outside it in the background level, so that the
// inside of the frame is detected like a page. Returns whether it did.
bool clearFrameLine(cv::Mat &grey, int padding, double level);

} // namespace Steps
} // namespace RegionDetection
