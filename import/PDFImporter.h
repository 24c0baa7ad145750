#pragma once

#include "ImageFileImporter.h"

namespace Vellor {
namespace PDF {

// Turns the pages of a PDF file into PPM images in a "pdfimport" temporary folder.
class PDFImporter : public ImageFileImporter
{
    Q_OBJECT

public:
    PDFImporter();

protected:
    QStringList pageNameFilters() const override;
    QString failureMessage() const override;
};

} // namespace PDF
} // namespace Vellor
