#pragma once

#include <string>

namespace RegionDetection {

// Whether the detector's image loader can decode the file: an empty detection result
// means "no panels" only when it can.
bool isReadableImage(const std::string &imagePath);

} // namespace RegionDetection
