#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace Vellor {
namespace Log { class Logger; }

// The publishing limits of page images and the steps that bring a copy within them.
class PageImageScaler
{
public:
    static constexpr qint64 kChildrensBookSizeLimit = 262144;
    static constexpr qint64 kSizeLimit = 819200;
    static constexpr int kMinimumWidth = 400;
    static constexpr double kReductionDivisor = 1.3;
    static constexpr int kFallbackBoxWidth = 800;
    static constexpr int kFallbackBoxHeight = 1280;
    static constexpr int kThumbnailBound = 200;

    enum class Outcome {
        WithinLimit,      // copy written, at most the size limit
        OverLimit,        // copy written, still larger than the limit
        NullImage,        // nothing written
        FirstSaveFailed,  // nothing written
        SecondSaveFailed  // the file holds the first write; result holds the scaled image
    };

    // 256 KiB for a children's book (type 1), 800 KiB for every other kind.
    static qint64 sizeLimit(int bookType);

    // The size at which image is shown in box with its aspect ratio kept.
    static QSize fitSize(const QSize &image, const QSize &box);

    // The box an image over the limit is scaled into, given the size of its first write.
    static QSize reducedBox(qint64 bytes, qint64 limit, const QSize &image);

    // Writes image to path within the limit; result gets the image the copy shows. The file
    // must really lie inside folder, the book's (refused when empty).
    static Outcome writeWithinLimits(const QImage &image, const QString &path, qint64 limit,
                                     QImage *result, Log::Logger *log, const QString &folder);

    static QImage thumbnail(const QImage &image, const QRect &rect);

private:
    PageImageScaler() = delete;
};

} // namespace Vellor
