#include "PDFToPPMHelper.h"

#include "Constants.h"
#include "ExternalTool.h"

namespace Vellor {
namespace PDF {

QString PDFToPPMHelper::program()
{
    return ExternalTool::path("pdftoppm");
}

QStringList PDFToPPMHelper::arguments(const QString &inputFile)
{
    return {"-r", kDefaultPdfResolution, inputFile, "./"};
}

} // namespace PDF
} // namespace Vellor
