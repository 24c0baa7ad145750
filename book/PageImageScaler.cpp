/*
 * Writes a page image to disk and, when the encoded file is too heavy or the picture too narrow,
 * scales it and writes it once more to the same path. The byte count of the first write drives the
 * choice, so encoding has to come before scaling. Separate size helpers pick the byte limit by
 * book type, fit one size into another and cut thumbnails; they keep no state between calls.
 */
#include "PageImageScaler.h"

#include "BookType.h"
#include "platform/FileWrite.h"
#include "platform/Logger.h"

#include <QBuffer>
#include <QFileInfo>

#include <cmath>

namespace Vellor {

qint64 PageImageScaler::sizeLimit(int bookType)
{
    return bookType == ChildrensBookType ? kChildrensBookSizeLimit : kSizeLimit;
}

QSize PageImageScaler::fitSize(const QSize &image, const QSize &box)
{
    // Comparing width-to-height ratios tells which side touches the box first. A 2000x1000 image
    // (2.0) in a 500x500 box (1.0) is bound by width and gives 500x250; the casts drop fractions,
    // so the result never exceeds the box through rounding.
    const double rImage = double(image.width()) / double(image.height());
    const double rBox = double(box.width()) / double(box.height());
    if (rBox < rImage)
        return QSize(box.width(), static_cast<int>(box.width() / rImage));
    return QSize(static_cast<int>(box.height() * rImage), box.height());
}

QSize PageImageScaler::reducedBox(qint64 bytes, qint64 limit, const QSize &image)
{
    // Both sides are divided by the same factor, so the box keeps the image's proportions: a
    // factor of 2 turns 3000x2000 into 1500x1000. Only the width is tested against the fallback.
    const double factor = double(bytes) / (double(limit) * kReductionDivisor);
    QSize box(qRound(image.width() / factor), qRound(image.height() / factor));
    if (box.width() < kFallbackBoxWidth)
        box = QSize(kFallbackBoxWidth, kFallbackBoxHeight);
    return box;
}

namespace {

// Encoded in memory and put in place whole: a full disk leaves no empty or cut image behind
// that a page would show and a build would pack. The size is that of the bytes written.
bool writeImage(const QImage &image, const QString &path, const QString &folder, qint64 *bytesWritten,
                Log::Logger *log)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A memory buffer has no file name from which Qt could tell the format, so the suffix of path
    // supplies it.
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (!image.save(&buffer, format.isEmpty() ? nullptr : format.constData()) || bytes.isEmpty())
        return false;
    QString error;
    if (!Files::writeWholeInside(folder, path, bytes, &error)) {
        log->error(QStringLiteral("Image %1 not written: %2").arg(path, error));
        return false;
    }
    *bytesWritten = bytes.size();
    return true;
}

} // namespace

PageImageScaler::Outcome PageImageScaler::writeWithinLimits(const QImage &image,
                                                            const QString &path, qint64 limit,
                                                            QImage *result, Log::Logger *log,
                                                            const QString &folder)
{
    if (image.isNull()) {
        log->error(QStringLiteral("Image is corrupted"));
        return Outcome::NullImage;
    }
    qint64 bytes = 0;
    if (!writeImage(image, path, folder, &bytes, log)) {
        log->error(QStringLiteral("Failed to save scaled image"));
        return Outcome::FirstSaveFailed;
    }

    // From here a file already stands at path, and the second write replaces it.
    QImage scaled;
    if (bytes < limit) {
        if (image.width() > kMinimumWidth) {
            log->info(QStringLiteral("Scaling not done for %1, since the image meets the guidelines.")
                          .arg(path));
            *result = image;
            return Outcome::WithinLimit;
        }
        log->info(QStringLiteral("Minimum width not satisfied. Scaling the image %1").arg(path));
        scaled = image.scaled(kMinimumWidth, kMinimumWidth, Qt::KeepAspectRatio,
                              Qt::SmoothTransformation);
    } else {
        scaled = image.scaled(reducedBox(bytes, limit, image.size()), Qt::KeepAspectRatio,
                              Qt::SmoothTransformation);
    }
    *result = scaled;
    // The result is handed over before this write, so the caller holds the scaled image even when
    // saving it fails. There is no third attempt: an image still over the limit stays on disk and
    // is reported as such.
    qint64 scaledBytes = 0;
    if (!writeImage(scaled, path, folder, &scaledBytes, log)) {
        log->error(QStringLiteral("Failed to save scaled image"));
        return Outcome::SecondSaveFailed;
    }
    return scaledBytes <= limit ? Outcome::WithinLimit : Outcome::OverLimit;
}

QImage PageImageScaler::thumbnail(const QImage &image, const QRect &rect)
{
    // A null rect means the whole image. Scaling also enlarges a part smaller than the bound.
    const QImage part = rect.isNull() ? image : image.copy(rect);
    return part.scaled(kThumbnailBound, kThumbnailBound, Qt::KeepAspectRatio,
                       Qt::SmoothTransformation);
}

} // namespace Vellor
