#pragma once

#include "ImageConversionHelper.h"

namespace Vellor {
namespace PDF {

// A tool that turns every page of a PDF file into an image file.
class PDFConversionHelper : public ImageConversionHelper
{
    Q_OBJECT

protected:
    PDFConversionHelper() = default;
};

} // namespace PDF
} // namespace Vellor
