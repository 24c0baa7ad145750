/*
 * Gives the shared conversion thread a new TIFFImporter, which makes it convert TIFF files.
 */
#include "TIFFImageConversionThread.h"

#include "TIFFImporter.h"

namespace Vellor {
namespace TIFF {

TIFFImageConversionThread::TIFFImageConversionThread(const QString &tiffPath)
    : ImageConversionThread(tiffPath, new TIFFImporter)
{
}

} // namespace TIFF
} // namespace Vellor
