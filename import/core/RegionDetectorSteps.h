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

// Grey working image: the crop converted to grey, followed by the stripe of the
// background colour (components 0..255, saturated). crop is 8-bit BGR.
cv::Mat greyWorkingImage(const cv::Mat &crop, int red, int green, int blue);

// Mean grey value of the five rightmost columns.
double backgroundLevel(const cv::Mat &grey);

// 255 where the fill from the top-right pixel reaches, moving only down, up, left,
// left-down and left-up through pixels within the tolerance of level; 0 elsewhere.
// Works in place: the grey image's pixels become the mask, which is returned.
cv::Mat floodFillBackground(cv::Mat grey, double level);

// Closing, frame, contours and the area filter on a background mask; boxes are
// shifted by the left and top margins into the loaded image.
std::vector<DetectedRegion> regionsFromMask(cv::Mat &mask, int leftMargin, int topMargin);

} // namespace Steps
} // namespace RegionDetection
