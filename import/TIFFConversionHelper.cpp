#include "TIFFConversionHelper.h"

#include "import/core/ExternalTool.h"

#include <QDir>
#include <QProcess>

namespace Vellor {
namespace TIFF {

namespace {
constexpr int kStartTimeoutMs = 30000;
}

QString TIFFConversionHelper::prepareInputFile(QString inputFile, QString workingDir)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(ExternalTool::path("tiffinfo"), {inputFile});
    if (!process.waitForStarted(kStartTimeoutMs) || !waitUnlessStopped(process))
        return QString();
    if (!process.readAll().contains("Photometric Interpretation: YCbCr"))
        return inputFile;

    const QString rgba = QDir(workingDir).absoluteFilePath("out.tiff");
    process.start(ExternalTool::path("tiff2rgba"), {"-c", "none", inputFile, rgba});
    if (!process.waitForStarted(kStartTimeoutMs) || !waitUnlessStopped(process))
        return QString();
    return rgba;
}

} // namespace TIFF
} // namespace Vellor
