#pragma once

#include "ImageFileImporter.h"

namespace Vellor {
namespace TIFF {

// Splits a multi-page TIFF file into one file per page in a "tiffimport" temporary folder.
class TIFFImporter : public ImageFileImporter
{
    Q_OBJECT

public:
    TIFFImporter();

protected:
    QStringList pageNameFilters() const override;
    QString failureMessage() const override;
};

} // namespace TIFF
} // namespace Vellor
