#include "TIFFImporter.h"

#include "book/ImageUtils.h"
#include "TIFFSplitter.h"

namespace Vellor {
namespace TIFF {

TIFFImporter::TIFFImporter()
    : ImageFileImporter("tiffimport", new TIFFSplitter)
{
}

QStringList TIFFImporter::pageNameFilters() const
{
    // The colour pre-pass's "out.tiff" matches neither.
    return {"*." + kTifSuffix, "xa*." + kTiffSuffix};
}

QString TIFFImporter::failureMessage() const
{
    return tr("TIFF Image Extraction failed");
}

} // namespace TIFF
} // namespace Vellor
