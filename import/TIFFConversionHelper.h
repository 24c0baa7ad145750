#pragma once

#include "ImageConversionHelper.h"

namespace Vellor {
namespace TIFF {

// A tool that splits a multi-page TIFF file into one file per page. YCbCr files are first
// turned into plain RGBA, which the splitter handles.
class TIFFConversionHelper : public ImageConversionHelper
{
    Q_OBJECT

protected:
    TIFFConversionHelper() = default;
    // inputFile, or "out.tiff" in workingDir for a YCbCr file; empty when a tool fails to run.
    QString prepareInputFile(QString inputFile, QString workingDir) override;
};

} // namespace TIFF
} // namespace Vellor
