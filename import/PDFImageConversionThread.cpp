/*
 * Gives the shared conversion thread a new PDFImporter, which makes it convert PDF files.
 */
#include "PDFImageConversionThread.h"

#include "PDFImporter.h"

namespace Vellor {
namespace PDF {

PDFImageConversionThread::PDFImageConversionThread(const QString &pdfPath)
    : ImageConversionThread(pdfPath, new PDFImporter)
{
}

} // namespace PDF
} // namespace Vellor
