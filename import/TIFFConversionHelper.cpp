/*
 * Measures the pages of a TIFF file with tiffinfo before anything decodes them, and turns YCbCr
 * files into RGBA with tiff2rgba. One QProcess runs the two tools in turn, so the first must have
 * ended before the second starts. The returned path is what gets split; an empty one stops the
 * import.
 */
#include "TIFFConversionHelper.h"

#include "import/core/ExternalTool.h"
#include "platform/Logger.h"
#include "platform/image/ImageBound.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace Vellor {
namespace TIFF {

namespace {
PX_LOGGER("TIFFConversionHelper")
constexpr int kStartTimeoutMs = 30000;
}

QString TIFFConversionHelper::prepareInputFile(QString inputFile, QString workingDir)
{
    QProcess process;
    // With the channels merged, readAll below returns what the tool writes to either stream.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(ExternalTool::path("tiffinfo"), {inputFile});
    if (!process.waitForStarted(kStartTimeoutMs) || !waitUnlessStopped(process))
        return QString();
    const QByteArray info = process.readAll();
    // Neither the splitter nor tiff2rgba (which holds a whole page decoded) runs on a file
    // with a page past the bound.
    static const QRegularExpression dimensions(QStringLiteral("Image Width: (\\d+) Image Length: (\\d+)"));
    int page = 0;
    for (auto it = dimensions.globalMatch(QString::fromLatin1(info)); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        ++page;
        const qint64 width = match.captured(1).toLongLong();
        const qint64 height = match.captured(2).toLongLong();
        // Cut to one past the side bound before narrowing to int, which keeps an oversized side
        // oversized: 5000000000 would otherwise wrap to 705032704. The message below still shows
        // the full numbers.
        const QSize size(int(qMin<qint64>(width, ImageBound::kLargestImageSide + 1)),
                         int(qMin<qint64>(height, ImageBound::kLargestImageSide + 1)));
        if (ImageBound::allowsSize(size, inputFile))
            continue;
        const QString message = tr("Page %1 of %2 is %3 x %4 pixels: more than an image of a book may have "
                                   "(%5 million pixels, %6 pixels a side). The file is not imported.")
                                    .arg(page)
                                    .arg(inputFile)
                                    .arg(width)
                                    .arg(height)
                                    .arg(ImageBound::kLargestImagePixels / 1000000)
                                    .arg(ImageBound::kLargestImageSide);
        logger()->warn(message);
        emit conversionMessageReady(message.toHtmlEscaped());
        return QString();
    }
    // The text covers the whole file, so one YCbCr page is enough to convert it.
    if (!info.contains("Photometric Interpretation: YCbCr"))
        return inputFile;

    // Absolute, because the process is given no working directory of its own.
    const QString rgba = QDir(workingDir).absoluteFilePath("out.tiff");
    process.start(ExternalTool::path("tiff2rgba"), {"-c", "none", inputFile, rgba});
    if (!process.waitForStarted(kStartTimeoutMs) || !waitUnlessStopped(process))
        return QString();
    return rgba;
}

} // namespace TIFF
} // namespace Vellor
