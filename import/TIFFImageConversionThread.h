/*
 * Declares the conversion thread for TIFF files, which adds just a constructor to its base.
 */
#pragma once

#include "ImageConversionThread.h"

namespace Vellor {
namespace TIFF {

class TIFFImageConversionThread : public ImageConversionThread
{
    Q_OBJECT

public:
    explicit TIFFImageConversionThread(const QString &tiffPath);
};

} // namespace TIFF
} // namespace Vellor
