#include "ImageUtils.h"

#include "platform/image/ImageBound.h"
#include "web/core/WebFileUtils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

const QString kGifSuffix = QStringLiteral("gif");
const QString kJpgSuffix = QStringLiteral("jpg");
const QString kJpegSuffix = QStringLiteral("jpeg");
const QString kPngSuffix = QStringLiteral("png");
const QString kTifSuffix = QStringLiteral("tif");
const QString kTiffSuffix = QStringLiteral("tiff");
const QString kBmpSuffix = QStringLiteral("bmp");
const QString kPpmSuffix = QStringLiteral("ppm");
const QString kSvgSuffix = QStringLiteral("svg");

QString ImageUtils::importImageFilter()
{
    return QCoreApplication::translate("ImageUtils", "Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)");
}

QString ImageUtils::coverImageFilter()
{
    return QCoreApplication::translate("ImageUtils", "Images (*.png *.jpg *.jpeg *.bmp)");
}

bool ImageUtils::isImageFile(const QString &path)
{
    return Vellor::Utils::WebFileUtils::isImageFile(path);
}

QString ImageUtils::saveFormatForFile(const QString &pathOrSuffix)
{
    if (pathOrSuffix.endsWith(kGifSuffix, Qt::CaseInsensitive))
        return kGifSuffix;
    for (const QString &suffix : {kJpgSuffix, kJpegSuffix, kPpmSuffix, kTiffSuffix, kTifSuffix}) {
        if (pathOrSuffix.endsWith(suffix, Qt::CaseInsensitive))
            return kJpgSuffix;
    }
    return kPngSuffix;
}

QImage ImageUtils::loadImage(const QString &path, QString *refusal)
{
    // A device or a pipe named as a page image would be read without end.
    if (!QFileInfo(path).isFile())
        return QImage();
    QImageReader reader(QFileInfo(path).absoluteFilePath());
    reader.setDecideFormatFromContent(true);
    if (!Vellor::ImageBound::allows(reader, path, refusal))
        return QImage();
    return reader.read();
}

QSize ImageUtils::imageSize(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return QSize();
    // The plug-in of the name's format is asked first whether it knows the content, then the
    // others: asking every plug-in first costs more than reading the header.
    QImageReader reader(QFileInfo(path).absoluteFilePath());
    const QSize size = reader.size();
    if (!size.isEmpty())
        return size;
    // A name whose format is not the content's: the content's plug-in reads the header. An
    // image whose header names no size is one the editor does not decode either.
    QImageReader byContent(QFileInfo(path).absoluteFilePath());
    byContent.setDecideFormatFromContent(true);
    const QSize named = byContent.size();
    return named.isEmpty() ? QSize() : named;
}

QImage ImageUtils::loadThumbnail(const QString &path, int bound, QString *refusal)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QImage();
    QImageReader reader(QFileInfo(path).absoluteFilePath());
    reader.setDecideFormatFromContent(true);
    if (!Vellor::ImageBound::allows(reader, path, refusal))
        return QImage();
    const QSize size = reader.size();
    reader.setScaledSize(size.scaled(bound, bound, Qt::KeepAspectRatio));
    reader.setQuality(100);
    return reader.read();
}
