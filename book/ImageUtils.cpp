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
    QImageReader reader(QFileInfo(path).absoluteFilePath());
    reader.setDecideFormatFromContent(true);
    return reader.read();
}
