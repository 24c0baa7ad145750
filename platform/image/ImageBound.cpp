#include "ImageBound.h"

#include "platform/Logger.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

namespace Vellor {
namespace ImageBound {

PX_LOGGER("ImageBound")

namespace {

bool tooManyPixels(const QSize &size)
{
    return qint64(size.width()) * size.height() > kLargestImagePixels;
}

} // namespace

bool allowsSize(const QSize &size, const QString &path, QString *message)
{
    if (size.isEmpty())
        return false;
    if (!tooManyPixels(size) && size.width() <= kLargestImageSide && size.height() <= kLargestImageSide)
        return true;
    logger()->error(QStringLiteral("The image %1 is %2 x %3 pixels, past the bound: not read")
                        .arg(path)
                        .arg(size.width())
                        .arg(size.height()));
    if (message)
        *message = refusal(path, size);
    return false;
}

bool allows(QImageReader &reader, const QString &path, QString *message)
{
    return allowsSize(reader.size(), path, message);
}

bool allowsFile(const QString &path, QString *message)
{
    // A device or a pipe named as an image would be read without end.
    if (!QFileInfo(path).isFile())
        return false;
    QImageReader reader(QFileInfo(path).absoluteFilePath());
    reader.setDecideFormatFromContent(true);
    return allows(reader, path, message);
}

bool allowsData(const QByteArray &bytes, const QString &path, QString *message)
{
    if (bytes.size() > kLargestImageFile) {
        logger()->error(QStringLiteral("The image %1 has %2 bytes, past the bound: not read").arg(path).arg(bytes.size()));
        if (message)
            *message = fileRefusal(path, bytes.size());
        return false;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return allows(reader, path, message);
}

QString fileRefusal(const QString &path, qint64 bytes)
{
    return QCoreApplication::translate("Vellor::ImageBound",
                                       "The image %1 has %2 bytes, more than the %3 MB an image file of a book may "
                                       "have: it is not read, and it is kept as it is")
        .arg(path)
        .arg(bytes)
        .arg(kLargestImageFile >> 20);
}

QString refusal(const QString &path, const QSize &size)
{
    if (tooManyPixels(size)) {
        return QCoreApplication::translate("Vellor::ImageBound",
                                           "The image %1 is %2 x %3 pixels, more than the %4 million pixels an image "
                                           "of a book may have: it is not read, and it is kept as it is")
            .arg(path)
            .arg(size.width())
            .arg(size.height())
            .arg(kLargestImagePixels / 1000000);
    }
    return QCoreApplication::translate("Vellor::ImageBound",
                                       "The image %1 is %2 x %3 pixels, longer than the %4 pixels a side of an image "
                                       "of a book may have: it is not read, and it is kept as it is")
        .arg(path)
        .arg(size.width())
        .arg(size.height())
        .arg(kLargestImageSide);
}

QString unreadable(const QString &path)
{
    return QCoreApplication::translate("Vellor::ImageBound",
                                       "The file %1 is not an image the editor can read: it is not read, and it is "
                                       "kept as it is")
        .arg(path);
}

} // namespace ImageBound
} // namespace Vellor
