/*
 * Declares the conversion thread for PDF files, which adds just a constructor to its base.
 */
#pragma once

#include "ImageConversionThread.h"

namespace Vellor {
namespace PDF {

class PDFImageConversionThread : public ImageConversionThread
{
    Q_OBJECT

public:
    explicit PDFImageConversionThread(const QString &pdfPath);
};

} // namespace PDF
} // namespace Vellor
