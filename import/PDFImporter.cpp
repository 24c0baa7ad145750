/*
 * Ties the shared image import to pdftoppm: it picks the folder, the tool, the output files taken
 * as pages and the failure text.
 */
#include "PDFImporter.h"

#include "book/ImageUtils.h"
#include "PDFToPPMHelper.h"

namespace Vellor {
namespace PDF {

PDFImporter::PDFImporter()
    : ImageFileImporter("pdfimport", new PDFToPPMHelper)
{
}

QStringList PDFImporter::pageNameFilters() const
{
    return {"*." + kPpmSuffix};
}

QString PDFImporter::failureMessage() const
{
    return tr("PDF Image Extraction failed");
}

} // namespace PDF
} // namespace Vellor
