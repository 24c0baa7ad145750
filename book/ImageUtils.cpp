#include "ImageUtils.h"

#include "platform/FileWrite.h"
#include "platform/image/ImageBound.h"
#include "web/core/WebFileUtils.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QXmlStreamReader>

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

namespace {

// The size an SVG names on its outermost element, in pixels: its width and height, else its
// view box. Read without rendering it, as rendering decodes every image it holds.
QSize svgSize(const QString &path)
{
    QFile file;
    if (!Vellor::Files::openRegular(path, &file))
        return QSize();
    QXmlStreamReader xml(&file);
    while (!xml.atEnd() && !xml.isStartElement())
        xml.readNext();
    if (!xml.isStartElement() || xml.name() != QLatin1String("svg"))
        return QSize();
    const auto length = [&xml](const char *name) {
        QString text = xml.attributes().value(QLatin1String(name)).toString().trimmed();
        if (text.endsWith(QLatin1String("px")))
            text.chop(2);
        bool number = false;
        const double value = text.toDouble(&number);
        return number && value >= 1 && value <= Vellor::ImageBound::kLargestImageSide ? qRound(value) : 0;
    };
    const QSize named(length("width"), length("height"));
    if (!named.isEmpty())
        return named;
    const QStringList box = xml.attributes().value(QLatin1String("viewBox")).toString().split(
        QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    if (box.size() != 4)
        return QSize();
    const double width = box.at(2).toDouble();
    const double height = box.at(3).toDouble();
    if (!(width >= 1 && height >= 1 && width <= Vellor::ImageBound::kLargestImageSide
          && height <= Vellor::ImageBound::kLargestImageSide))
        return QSize();
    return QSize(qRound(width), qRound(height));
}

} // namespace

QImage ImageUtils::loadImage(const QString &path, QString *refusal)
{
    // Read from the file the check took: a device or a pipe named as a page image would be read
    // without end, and a name cleaned as text may lead elsewhere than the system's.
    QFile file;
    if (!Vellor::Files::openRegular(path, &file))
        return QImage();
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    if (!Vellor::ImageBound::allows(reader, path, refusal))
        return QImage();
    return reader.read();
}

QSize ImageUtils::imageSize(const QString &path)
{
    QFile file;
    if (!Vellor::Files::openRegular(path, &file))
        return QSize();
    // Judged by the content: a reader of an open file has no name to take a format from.
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    QSize size = Vellor::ImageBound::namedSize(reader);
    if (size.isEmpty() && reader.format() == "svg")
        return svgSize(path);
    // A format no content names (TGA): the name's suffix, as a reader given the name takes it.
    QFile again;
    if (size.isEmpty() && Vellor::Files::openRegular(path, &again)) {
        QImageReader bySuffix(&again, QFileInfo(path).suffix().toLower().toLatin1());
        if (bySuffix.canRead())
            size = Vellor::ImageBound::namedSize(bySuffix);
    }
    return size.isEmpty() ? QSize() : size;
}

QImage ImageUtils::loadThumbnail(const QString &path, int bound, QString *refusal)
{
    QFile file;
    if (path.isEmpty() || !Vellor::Files::openRegular(path, &file))
        return QImage();
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    if (!Vellor::ImageBound::allows(reader, path, refusal))
        return QImage();
    const QSize size = reader.size();
    reader.setScaledSize(size.scaled(bound, bound, Qt::KeepAspectRatio));
    reader.setQuality(100);
    return reader.read();
}
