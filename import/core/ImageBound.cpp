/*
 * Judges an image by the size in its header, before its pixels are decoded. allowsFile opens a
 * reader on a path and hands it to allows, which compares the size with the bound and fetches the
 * text for the caller from refusal.
 */
#include "ImageBound.h"

#include "platform/Logger.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

namespace Vellor {
namespace ImageBound {

PX_LOGGER("ImageBound")

bool allows(QImageReader &reader, const QString &path, QString *message)
{
    const QSize size = reader.size();
    if (size.isEmpty())
        return false;
    // Multiplied in 64 bits: 65536 x 65536 would overflow an int. The bound itself passes, as with
    // 16384 x 16384.
    if (qint64(size.width()) * size.height() <= kLargestImagePixels)
        return true;
    logger()->error(QStringLiteral("The image %1 is %2 x %3 pixels, past the bound: not read")
                        .arg(path)
                        .arg(size.width())
                        .arg(size.height()));
    if (message)
        *message = refusal(path, size);
    return false;
}

bool allowsFile(const QString &path, QString *message)
{
    // A device or a pipe named as an image would be read without end.
    if (!QFileInfo(path).isFile())
        return false;
    QImageReader reader(QFileInfo(path).absoluteFilePath());
    // The content picks the format, so a misleading suffix does not stop the header from being
    // read.
    reader.setDecideFormatFromContent(true);
    return allows(reader, path, message);
}

QString refusal(const QString &path, const QSize &size)
{
    // Integer division rounds the bound down: 268435456 pixels are shown as 268 million.
    return QCoreApplication::translate("Vellor::ImageBound",
                                       "The image %1 is %2 x %3 pixels, more than the %4 million pixels an image of a "
                                       "book may have: it is not read, and it is kept as it is")
        .arg(path)
        .arg(size.width())
        .arg(size.height())
        .arg(kLargestImagePixels / 1000000);
}

} // namespace ImageBound
} // namespace Vellor
