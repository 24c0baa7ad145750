#pragma once

#include "PDFConversionHelper.h"

namespace Vellor {
namespace PDF {

// pdftoppm: one PPM image per page at the default resolution.
class PDFToPPMHelper : public PDFConversionHelper
{
    Q_OBJECT

public:
    PDFToPPMHelper() = default;
    QString program() override;
    QStringList arguments(const QString &inputFile) override;
};

} // namespace PDF
} // namespace Vellor
