#include "ImageUtils.h"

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

QImage ImageUtils::loadImage(const QString &path)
{
    // A device or a pipe named as a page image would be read without end.
    if (!QFileInfo(path).isFile())
        return QImage();
    QImageReader reader(QFileInfo(path).absoluteFilePath());
    reader.setDecideFormatFromContent(true);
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
    // Some formats say their size only once decoded.
    const QImage image = loadImage(path);
    return image.isNull() ? QSize() : image.size();
}

QImage ImageUtils::loadThumbnail(const QString &path, int bound)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QImage();
    QImageReader reader(QFileInfo(path).absoluteFilePath());
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isEmpty()) {
        reader.setScaledSize(size.scaled(bound, bound, Qt::KeepAspectRatio));
        reader.setQuality(100);
        return reader.read();
    }
    const QImage image = loadImage(path);
    return image.isNull() ? image : image.scaled(bound, bound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
