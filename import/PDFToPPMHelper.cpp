#include "PDFToPPMHelper.h"

#include "book/Constants.h"
#include "import/core/ExternalTool.h"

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
