#include "PDFToPPMHelper.h"

#include "book/Constants.h"
#include "import/core/ExternalTool.h"
#include "platform/Logger.h"
#include "platform/image/ImageBound.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>

#include <algorithm>
#include <climits>
#include <cmath>

namespace Vellor {
namespace PDF {

namespace {

PX_LOGGER("PDFToPPMHelper")

constexpr int kStartTimeoutMs = 30000;
constexpr double kPointsPerInch = 72.0;

double resolution()
{
    return kDefaultPdfResolution.toDouble();
}

} // namespace

QString PDFToPPMHelper::program()
{
    return ExternalTool::path("pdftoppm");
}

QStringList PDFToPPMHelper::arguments(const QString &inputFile)
{
    return {"-r", kDefaultPdfResolution, inputFile, "./"};
}

QSize PDFToPPMHelper::renderedSize(double widthPt, double heightPt, double dpi)
{
    const double width = std::ceil(widthPt * dpi / kPointsPerInch);
    const double height = std::ceil(heightPt * dpi / kPointsPerInch);
    // Past what an int holds is past the bound too: the size is held at one past it.
    const double largest = double(ImageBound::kLargestImageSide) + 1;
    return QSize(int(std::min(width, largest)), int(std::min(height, largest)));
}

QString PDFToPPMHelper::prepareInputFile(QString inputFile, QString)
{
    rendered.clear();
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // The page sizes, before anything is rendered: a page of a few bytes can name any size.
    const QString tool = ExternalTool::path("pdfinfo");
    process.start(tool, {"-f", "1", "-l", QString::number(INT_MAX), "-box", inputFile});
    if (!process.waitForStarted(kStartTimeoutMs)) {
        emit conversionMessageReady((tool + ": " + process.errorString()).toHtmlEscaped());
        return QString();
    }
    // A Cancel or a termination signal ends the tool at once, as it ends the renderer.
    const bool ended = waitUnlessStopped(process);
    if (stopped())
        return QString();
    if (!ended || process.exitCode() != 0) {
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        logger()->error(QStringLiteral("pdfinfo could not read %1: %2").arg(inputFile, errors));
        setErrorOutput(errors);
        return QString();
    }
    // "Page    2 size: 6000 x 6000 pts", "Page    2 rot:  90", "Page    2 MediaBox: x1 y1 x2 y2"
    static const QRegularExpression line(QStringLiteral("^Page\\s+(\\d+)\\s+(size|rot|MediaBox):\\s+(.*)$"),
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression number(QStringLiteral("-?[0-9.]+(?:e[-+]?[0-9]+)?"));
    QMap<int, QSizeF> sizes;
    QMap<int, int> rotations;
    const QString info = QString::fromLocal8Bit(process.readAllStandardOutput());
    for (auto it = line.globalMatch(info); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const int page = match.captured(1).toInt();
        QList<double> values;
        for (auto n = number.globalMatch(match.captured(3)); n.hasNext();)
            values << n.next().captured().toDouble();
        if (match.captured(2) == QLatin1String("rot")) {
            rotations[page] = int(values.value(0));
            continue;
        }
        // The crop box's size and the media box, which pdftoppm renders: the larger of them.
        QSizeF size = match.captured(2) == QLatin1String("size")
                          ? QSizeF(values.value(0), values.value(1))
                          : QSizeF(std::fabs(values.value(2) - values.value(0)), std::fabs(values.value(3) - values.value(1)));
        sizes[page] = sizes.value(page).expandedTo(size);
    }
    if (sizes.isEmpty()) {
        emit conversionMessageReady(tr("pdfinfo named no page of %1").arg(inputFile).toHtmlEscaped());
        return QString();
    }
    const int pages = sizes.lastKey();
    rendered = QVector<bool>(pages, false);
    for (auto it = sizes.constBegin(); it != sizes.constEnd(); ++it) {
        QSizeF points = it.value();
        if (qAbs(rotations.value(it.key())) % 180 == 90)
            points.transpose();
        const QSize pixels = renderedSize(points.width(), points.height(), resolution());
        const qint64 width = qint64(std::ceil(points.width() * resolution() / kPointsPerInch));
        const qint64 height = qint64(std::ceil(points.height() * resolution() / kPointsPerInch));
        // A page of no size comes out as a speck, which the import's check of each page refuses.
        if (pixels.isEmpty() || ImageBound::allowsSize(pixels, QStringLiteral("%1 page %2").arg(inputFile).arg(it.key()))) {
            rendered[it.key() - 1] = true;
            continue;
        }
        const QString message = tr("Page %1 of %2 is %3 x %4 points, %5 x %6 pixels at %7 dpi: more than an image of "
                                   "a book may have (%8 million pixels, %9 pixels a side). The page is not imported.")
                                    .arg(it.key())
                                    .arg(inputFile)
                                    .arg(points.width())
                                    .arg(points.height())
                                    .arg(width)
                                    .arg(height)
                                    .arg(kDefaultPdfResolution)
                                    .arg(ImageBound::kLargestImagePixels / 1000000)
                                    .arg(ImageBound::kLargestImageSide);
        logger()->warn(message);
        emit conversionMessageReady(message.toHtmlEscaped());
    }
    return inputFile;
}

QList<QStringList> PDFToPPMHelper::argumentLists(const QString &inputFile)
{
    if (!rendered.contains(false))
        return {arguments(inputFile)};
    // One run per run of rendered pages; pdftoppm names each page by its number either way.
    QList<QStringList> runs;
    for (int first = 0; first < rendered.size(); ++first) {
        if (!rendered[first])
            continue;
        int last = first;
        while (last + 1 < rendered.size() && rendered[last + 1])
            ++last;
        runs << QStringList{"-r", kDefaultPdfResolution, "-f", QString::number(first + 1), "-l",
                            QString::number(last + 1), inputFile, "./"};
        first = last;
    }
    return runs;
}

} // namespace PDF
} // namespace Vellor
