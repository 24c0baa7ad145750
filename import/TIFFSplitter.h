#pragma once

#include "TIFFConversionHelper.h"

namespace Vellor {
namespace TIFF {

// tiffsplit: one TIFF file per page, under the tool's default name prefix.
class TIFFSplitter : public TIFFConversionHelper
{
    Q_OBJECT

public:
    TIFFSplitter() = default;
    QString program() override;
    QStringList arguments(const QString &inputFile) override;
};

} // namespace TIFF
} // namespace Vellor
