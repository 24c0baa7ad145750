/*
 * Names tiffsplit and passes it the input file alone, leaving the output prefix at its default.
 */
#include "TIFFSplitter.h"

#include "import/core/ExternalTool.h"

namespace Vellor {
namespace TIFF {

QString TIFFSplitter::program()
{
    return ExternalTool::path("tiffsplit");
}

QStringList TIFFSplitter::arguments(const QString &inputFile)
{
    return {inputFile};
}

} // namespace TIFF
} // namespace Vellor
