// Page image scaling: the scaling job and the Page operations that start, run and wait for it,
// and the thumbnail made from the scaled image.

#include "Page.h"

#include "FixedLayoutBook.h"
#include "ImageUtils.h"
#include "PageImageScaler.h"
#include "QFileUtils.h"
#include "platform/FileWrite.h"
#include "platform/Logger.h"

#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrent>

#include <sys/stat.h>

namespace Vellor {

namespace {

PX_LOGGER("FixedLayoutBook.Page")

bool entryExists(const QString &path)
{
    // lstat looks at the name itself, so a symbolic link whose target is gone still counts as
    // taken.
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Creates the copy's file at once, inside bookFolder, so that a second page added before this
// job writes cannot be given the same name. Returns the path taken.
QString reserveCopyPath(const QString &bookFolder, const QString &folder, const QString &baseName,
                        const QString &format)
{
    // The folder comes with its first copy: a book without one keeps no empty folder.
    QString madeError;
    // A failed folder is only logged. The creation below then fails too, no entry is found at the
    // candidate, and the loop returns that name unreserved.
    if (!QFileInfo(folder).isDir() && !Files::makeFoldersInside(bookFolder, folder, &madeError))
        logger()->warn(QStringLiteral("Folder %1 not made: %2").arg(folder, madeError));
    QString candidate = QFileUtils::uniqueFilePath(folder, baseName, format);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        QString error;
        // A failure with an entry at the name means the name was taken in the meantime, so another
        // is asked for. After 1000 such losses the last candidate is returned without being
        // reserved.
        if (Files::createInside(bookFolder, candidate, QByteArray(), &error))
            return candidate;
        if (!entryExists(candidate))
            return candidate; // the folder cannot take it; the job reports the failed write
        candidate = QFileUtils::uniqueFilePath(folder, baseName, format);
    }
    return candidate;
}

} // namespace

// Starts scaleImageTask on the global thread pool before the constructor returns. The task holds a
// plain pointer to the page, so the page must stay alive until the future has finished.
ScalingJob::ScalingJob(const QString &imagePath, const QRect &rect, Page *page)
    : m_imagePath(imagePath), m_rect(rect)
{
    m_future = QtConcurrent::run(QThreadPool::globalInstance(), page, &Page::scaleImageTask,
                                 m_imagePath, m_rect);
}

void Page::scaleImage(const QString &sourcePath, const QString &nameSuffix, const QRect &rect)
{
    // Two runs on one page would write the same fields at once: drop a job still queued,
    // wait for one already running.
    QFuture<void> earlier = scalingJob.future();
    earlier.cancel();
    earlier.waitForFinished();

    // Reset only after the wait, because the earlier job may set copyFailed until it ends.
    copyFailed = false;
    const QFileInfo source(sourcePath);
    QString format = ImageUtils::saveFormatForFile(source.suffix());
    // Qt cannot write GIF: such a copy would always fail, and the detector cannot read it.
    if (!QImageWriter::supportedImageFormats().contains(format.toLatin1()))
        format = QStringLiteral("png");
    const QString baseName = source.completeBaseName() + nameSuffix;
    // Names a copy even when the source proves to be missing below, but reserves no file for it.
    // With a source present, the reserved path replaces this one.
    imagePath = QFileInfo(QFileUtils::uniqueFilePath(imageFolder, baseName, format)).absoluteFilePath();

    if (!source.exists()) {
        logger()->error(QStringLiteral("Image file given for scaling does not exist"));
        emit emitConsoleMessage(tr("Image file does not exist %1").arg(sourcePath));
        copyFailed = true;
        return;
    }
    // The job reads imagePath on its own thread, so the path has to be final before the job
    // starts. Clearing the size flag beforehand also keeps knownImageSize from measuring the
    // reserved file while it is still empty.
    imagePath = QFileInfo(reserveCopyPath(writeBound(imageFolder), imageFolder, baseName, format)).absoluteFilePath();
    markChanged();
    imageSizeKnown();
    scalingJob = ScalingJob(sourcePath, rect, this);
}

// Fills the page from a copy that was scaled beforehand, doing on the calling thread what
// scaleImage leaves to a job. The earlier job is stopped first for the same reason as there: both
// write the page's path, sizes and failure flag.
void Page::takeScaledCopy(const QString &sourcePath, const QString &nameSuffix, const QString &copy,
                          const QSize &copySize, const QImage &thumbnailImage)
{
    QFuture<void> earlier = scalingJob.future();
    earlier.cancel();
    earlier.waitForFinished();

    copyFailed = false;
    const QFileInfo source(sourcePath);
    QString format = ImageUtils::saveFormatForFile(source.suffix());
    if (!QImageWriter::supportedImageFormats().contains(format.toLatin1()))
        format = QStringLiteral("png");
    QFile file(copy);
    // The copy is used only if its suffix equals the format scaleImage would choose; when that
    // falls back to png, a copy ending in jpg is turned down. Otherwise the page takes the
    // ordinary route, which also reports a missing source.
    if (!source.exists() || QFileInfo(copy).suffix() != format || !file.open(QIODevice::ReadOnly)) {
        scaleImage(sourcePath, nameSuffix, QRect());
        // The thumbnail is made from the source, since the job just started may not have written
        // the copy yet.
        updateThumbnail(sourcePath, QRect());
        return;
    }
    const QByteArray bytes = file.readAll();
    const QString baseName = source.completeBaseName() + nameSuffix;
    imagePath = QFileInfo(reserveCopyPath(writeBound(imageFolder), imageFolder, baseName, format)).absoluteFilePath();
    markChanged();
    imageSizeKnown();
    // Made without a page, unlike the job in scaleImage: the bytes are written right below, on
    // this thread.
    scalingJob = ScalingJob(sourcePath, QRect());
    QString error;
    // An empty copy counts as a failed write. The return leaves the sizes and the thumbnail as
    // they were.
    if (bytes.isEmpty() || !Files::replaceWholeInside(writeBound(imagePath), imagePath, bytes, &error)) {
        logger()->error(QStringLiteral("Image %1 not written: %2").arg(imagePath, error));
        emit emitConsoleMessage(tr("Failed to save scaled image %1").arg(imagePath));
        copyFailed = true;
        return;
    }
    const BookMetadata metadata = book->bookMetadata();
    imageSize = copySize;
    displaySize = fitSize(imageSize, QSize(metadata.originalWidth(), metadata.originalHeight()));
    delete thumbnail;
    // A null image leaves no thumbnail, and with the stale flag cleared getThumbnail will not
    // decode one either. Raising the counter makes takeThumbnail refuse images decoded for an
    // earlier state.
    thumbnail = thumbnailImage.isNull() ? nullptr : new QPixmap(QPixmap::fromImage(thumbnailImage));
    thumbnailStale = false;
    ++thumbnailChanges;
}

bool Page::isScaling() const
{
    const QFuture<void> future = scalingJob.future();
    // A job still queued counts as scaling. An empty path means that the page has no job.
    return !scalingJob.imagePath().isEmpty() && (!future.isStarted() || !future.isFinished());
}

// Runs on a pool thread. The return for an unreadable image comes before saving and building are
// disabled, so only the path below has to enable them again; a new early return after that point
// must do so too.
void Page::scaleImageTask(const QString &sourcePath, const QRect &rect)
{
    logger()->info(QStringLiteral("Scaling the image"));
    QString refusal;
    QImage image = ImageUtils::loadImage(sourcePath, &refusal);
    if (image.isNull()) {
        logger()->error(QStringLiteral("Image failed to load for pane detection"));
        emit emitConsoleMessage(refusal.isEmpty() ? tr("Failed loading %1").arg(sourcePath) : refusal);
        copyFailed = true;
        return;
    }
    book->setSaveEnabled(false);
    book->setBuildEnabled(false);

    if (!rect.isNull())
        image = image.copy(rect);
    const BookMetadata metadata = book->bookMetadata();
    const qint64 limit = PageImageScaler::sizeLimit(metadata.bookType());

    QImage result;
    const bool withinLimit = saveScaledImage(image, limit, &result);
    // Over the limit is still an image; no file, or a file that did not get written, is none.
    const QFileInfo copy(imagePath);
    // The reserved file exists before anything is written, so its presence proves nothing; a size
    // of zero shows that no image reached it. If only the second save failed, the first write is
    // still there and the copy is not marked as failed.
    if (!withinLimit && (result.isNull() || !copy.isFile() || copy.size() == 0))
        copyFailed = true;
    if (result.isNull()) {
        logger()->error(QStringLiteral("Image scaling failed!"));
        emit emitConsoleMessage(tr("Image scaling failed"));
    } else {
        imageSize = result.size();
        displaySize = fitSize(imageSize, QSize(metadata.originalWidth(), metadata.originalHeight()));
    }

    book->setSaveEnabled(true);
    book->setBuildEnabled(true);
}

bool Page::saveScaledImage(const QImage &image, qint64 sizeLimit, QImage *result)
{
    // Only WithinLimit gives true. OverLimit gives false without a message, because the caller
    // still accepts that copy after looking at result and the file.
    switch (PageImageScaler::writeWithinLimits(image, imagePath, sizeLimit, result, logger(), writeBound(imagePath))) {
    case PageImageScaler::Outcome::WithinLimit:
        return true;
    case PageImageScaler::Outcome::OverLimit:
        return false;
    case PageImageScaler::Outcome::NullImage:
        emit emitConsoleMessage(tr("Image cannot be read %1").arg(imagePath));
        return false;
    case PageImageScaler::Outcome::FirstSaveFailed:
    case PageImageScaler::Outcome::SecondSaveFailed:
        emit emitConsoleMessage(tr("Failed to save scaled image %1").arg(imagePath));
        return false;
    }
    return false;
}

QSize Page::knownImageSize() const
{
    // The lock is held while the file is read, so a second caller waits and then finds the size
    // stored instead of reading it again.
    QMutexLocker lock(&imageSizeLock);
    if (!imageSizeToRead)
        return imageSize;
    const QSize size = ImageUtils::imageSize(imagePath);
    if (size.isEmpty()) {
        // Left to be read: an image missing now may be readable when the size is next wanted.
        logger()->error(QStringLiteral("Error loading the image %1 for size detection").arg(imagePath));
        return imageSize;
    }
    auto *self = const_cast<Page *>(this);
    self->imageSizeToRead = false;
    self->imageSize = size;
    return imageSize;
}

// Clears the flag without setting a size: until the job stores the new one, knownImageSize returns
// the previous imageSize.
void Page::imageSizeKnown()
{
    QMutexLocker lock(&imageSizeLock);
    imageSizeToRead = false;
}

void Page::imageSizeMeasured(const QSize &size)
{
    // Flag and size change under one lock, so knownImageSize cannot see the flag cleared with the
    // old size still in place.
    QMutexLocker lock(&imageSizeLock);
    imageSizeToRead = false;
    imageSize = size;
}

void Page::updateThumbnail(const QString &path, const QRect &rect)
{
    if (!parsed) {
        parsePage();
        return;
    }
    if (path.isEmpty() && rect.isNull()) {
        // The page's own image: decoded only when the thumbnail is shown.
        delete thumbnail;
        thumbnail = nullptr;
        thumbnailStale = true;
        ++thumbnailChanges;
        return;
    }
    QString source = path;
    // An empty path with a rectangle means a part of the page's own image.
    if (source.isEmpty() && QFileInfo::exists(imagePath))
        source = imagePath;
    if (source.isEmpty() || !QFileInfo::exists(source))
        return;
    const QImage image = ImageUtils::loadImage(source);
    if (image.isNull())
        return;
    // The old thumbnail is deleted only once the new one exists; a missing or unreadable source
    // returned above and left it in place.
    auto *pixmap = new QPixmap(QPixmap::fromImage(PageImageScaler::thumbnail(image, rect)));
    delete thumbnail;
    thumbnail = pixmap;
    thumbnailStale = false;
    ++thumbnailChanges;
}

QPixmap *Page::getThumbnail() const
{
    parseBeforeUse();
    // Off the user interface thread no pixmap is made, and the caller gets the present pointer,
    // which may be null. The page keeps ownership, and updateThumbnail deletes the pixmap.
    if (!thumbnailStale || !onUserInterfaceThread())
        return thumbnail;
    auto *self = const_cast<Page *>(this);
    // Cleared before loading, so an unreadable image is tried once and not at every call.
    self->thumbnailStale = false;
    const QImage image = ImageUtils::loadThumbnail(imagePath, PageImageScaler::kThumbnailBound);
    if (!image.isNull())
        self->thumbnail = new QPixmap(QPixmap::fromImage(image));
    return thumbnail;
}

// Accepts a thumbnail decoded elsewhere if the page has not changed since. An image decoded for
// generation 4 is refused once updateThumbnail has raised the counter to 5. A null image is
// accepted too and ends the stale state without a thumbnail.
bool Page::takeThumbnail(int generation, const QImage &image)
{
    if (!thumbnailStale || generation != thumbnailChanges || !onUserInterfaceThread())
        return false;
    thumbnailStale = false;
    if (!image.isNull())
        thumbnail = new QPixmap(QPixmap::fromImage(image));
    return true;
}

QSize Page::fitSize(const QSize &image, const QSize &box)
{
    return PageImageScaler::fitSize(image, box);
}

} // namespace Vellor
