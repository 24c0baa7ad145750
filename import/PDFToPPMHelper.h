#pragma once

#include "PDFConversionHelper.h"

#include <QVector>

namespace Vellor {
namespace PDF {

// pdftoppm: one PPM image per page at the default resolution. A page whose image at that
// resolution would be past ImageBound is refused before the tool renders anything, with a
// message that names it; the other pages are rendered.
class PDFToPPMHelper : public PDFConversionHelper
{
    Q_OBJECT

public:
    PDFToPPMHelper() = default;
    QString program() override;
    QStringList arguments(const QString &inputFile) override;
    // One run for each run of pages within the bound; none when no page is.
    QList<QStringList> argumentLists(const QString &inputFile) override;

    // The pixels pdftoppm makes of a page of widthPt x heightPt points at dpi; a side past
    // ImageBound's is given as one pixel past it.
    static QSize renderedSize(double widthPt, double heightPt, double dpi);

protected:
    // Reads every page's size with pdfinfo; empty when pdfinfo fails.
    QString prepareInputFile(QString inputFile, QString workingDir) override;

private:
    // Whether each page, in order, is rendered.
    QVector<bool> rendered;
};

} // namespace PDF
} // namespace Vellor
