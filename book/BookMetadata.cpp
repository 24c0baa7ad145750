/*
 * Keeps a book's descriptive values and brings its cover and contents page into the book's folder.
 * Setting either path clears an imported flag, and the matching import step sets it again once the
 * file lies in the book, so a failed import can be repeated. Covers pass through the same size
 * limits as page images, which depend on the book type, so the type should be set before the cover
 * is imported. The source stamp is rebuilt from its earlier text, keeping the entries of other
 * programs.
 */
#include "BookMetadata.h"

#include "BookPath.h"
#include "BookType.h"
#include "Constants.h"
#include "ImageUtils.h"
#include "PageImageScaler.h"
#include "QFileUtils.h"

#include "platform/FileWrite.h"
#include "platform/Logger.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QtMath>

namespace {

const QString kProductCode = QStringLiteral("PX2");
const QString kVersion = QStringLiteral("1.160");
const QString kRevision = QStringLiteral("cf63ffb");
const QString kPlatform = QStringLiteral("win");

// 256 KiB for children's books; the limit below is 800 KiB for every other type.
const qint64 kChildrensBookMaxFileSize = 262144;
const qint64 kMaxFileSize = 819200;
// An image must be wider than this to be copied unscaled; exactly 400 pixels is not enough.
const int kMinimumWidth = 400;

PX_LOGGER("FixedLayoutBook.BookMetadata")

bool canWrite(const QString &path)
{
    // Judges by the suffix alone, so the file need not exist yet. A name without a suffix counts
    // as not writable.
    return QImageWriter::supportedImageFormats().contains(QFileInfo(path).suffix().toLower().toLatin1());
}

} // namespace

BookMetadata::BookMetadata()
    : borderColor(Qt::black)
    , borderWidth(kDefaultBorderWidth.toInt())
    , bookType(Vellor::UnknownBookType)
{
}

// Clearing the flag is what makes the next importCoverImage do its work; without it the call would
// return at once.
void BookMetadata::setCoverImage(CoverImage cover)
{
    m_coverImage = std::move(cover);
    m_coverImported = false;
}

void BookMetadata::setTocPage(QString path)
{
    m_tocPage = std::move(path);
    m_tocImported = false;
}

int BookMetadata::isRightToLeft() const
{
    // The mode packs two choices into one number: the remainder is the direction and the half is
    // the orientation of the lines. VerticalRl is 3, which gives 1 here and 1 in isVertical().
    return m_writingMode % 2;
}

int BookMetadata::isVertical() const
{
    return m_writingMode / 2;
}

// Expects 0 or 1, since a larger value would spill into the vertical part. Mode 2 with rtl 1
// becomes 1 + 1 * 2 = 3.
void BookMetadata::setRightToLeft(int rtl)
{
    m_writingMode = rtl + (m_writingMode / 2) * 2;
}

// Keeps the direction and replaces the rest: mode 3 with vertical 0 becomes 1, HorizontalRl.
void BookMetadata::setVertical(int vertical)
{
    m_writingMode = (m_writingMode % 2) + vertical * 2;
}

QString BookMetadata::orientationName(int orientation)
{
    switch (orientation) {
    case Portrait: return QStringLiteral("portrait");
    case Landscape: return QStringLiteral("landscape");
    default: return QStringLiteral("none");
    }
}

int BookMetadata::orientationFromName(const QString &name)
{
    if (name.compare(QLatin1String("portrait"), Qt::CaseInsensitive) == 0)
        return Portrait;
    if (name.compare(QLatin1String("landscape"), Qt::CaseInsensitive) == 0)
        return Landscape;
    // Unknown or empty text becomes None, the value that orientationName writes as "none".
    return None;
}

QString BookMetadata::writingModeName(int mode)
{
    switch (mode) {
    case HorizontalRl: return QStringLiteral("horizontal-rl");
    case VerticalLr: return QStringLiteral("vertical-lr");
    case VerticalRl: return QStringLiteral("vertical-rl");
    default: return QStringLiteral("horizontal-lr");
    }
}

int BookMetadata::writingModeFromName(const QString &name)
{
    if (name.compare(QLatin1String("horizontal-rl"), Qt::CaseInsensitive) == 0)
        return HorizontalRl;
    if (name.compare(QLatin1String("vertical-lr"), Qt::CaseInsensitive) == 0)
        return VerticalLr;
    if (name.compare(QLatin1String("vertical-rl"), Qt::CaseInsensitive) == 0)
        return VerticalRl;
    // Unknown text falls back to the same mode that writingModeName uses for numbers it does not
    // know.
    return HorizontalLr;
}

QString BookMetadata::bookTypeName(int bookType)
{
    switch (bookType) {
    case Vellor::ComicBookType:
    case Vellor::MangaBookType: return QCoreApplication::translate("BookMetadata", "Comic Book");
    case Vellor::ChildrensBookType: return QCoreApplication::translate("BookMetadata", "Childrens Book");
    default: return QCoreApplication::translate("BookMetadata", "Book");
    }
}

QString BookMetadata::productCode()
{
    return kProductCode;
}

QString BookMetadata::buildId()
{
    // Gives "PX2/1.160/cf63ffb/win". It must contain the product code, by which updateSourceStamp
    // finds its own earlier entries.
    return kProductCode + QLatin1Char('/') + kVersion + QLatin1Char('/') + kRevision + QLatin1Char('/') + kPlatform;
}

qint64 BookMetadata::maxFileSize() const
{
    return bookType == Vellor::ChildrensBookType ? kChildrensBookMaxFileSize : kMaxFileSize;
}

void BookMetadata::importCoverImage(const QString &opfPath)
{
    if (m_coverImported || m_coverImage.path().isEmpty())
        return;

    const QDir bookFolder = QFileInfo(opfPath).absoluteDir();
    const QString folder = bookFolder.absolutePath();
    const QString bound = BookPath::packageRoot(opfPath);
    // A relative path, as read from the package, names a file of the book.
    const QFileInfo source(bookFolder.absoluteFilePath(m_coverImage.path()));
    // The flag stays false, so a later call tries again once the file exists.
    if (!source.isFile()) {
        logger()->error(QStringLiteral("Image file given for scaling does not exist"));
        return;
    }
    // A cover already inside the book keeps its path and is neither copied nor scaled.
    if (BookPath::isInside(bound, source.absoluteFilePath())) {
        m_coverImported = true;
        return;
    }

    const QString suffix = ImageUtils::saveFormatForFile(source.suffix());
    const QString target = QFileUtils::uniqueFilePath(folder, kCoverImageId, suffix);
    QString written;
    if (scaleImageFile(bound, source.absoluteFilePath(), target, &written)) {
        m_coverImported = true;
        // Uses the path reported back, not target, because a GIF that had to be scaled ends up
        // under a PNG name.
        m_coverImage.setPath(QFileInfo(written).absoluteFilePath());
    } else {
        m_coverImported = false;
    }
}

// Writes a scaled image when Qt can write the target's format. Otherwise it either copies the file
// byte for byte or switches to a PNG target. writtenPath may be null and is set only on success.
bool BookMetadata::scaleImageFile(const QString &bookFolder, const QString &sourcePath, const QString &targetPath,
                                  QString *writtenPath)
{
    logger()->info(QStringLiteral("Scaling the image"));
    const QImage image = ImageUtils::loadImage(sourcePath);
    if (image.isNull()) {
        logger()->error(QStringLiteral("Image failed to load for pane detection"));
        return false;
    }
    const qint64 limit = maxFileSize();

    QString target = targetPath;
    if (!canWrite(target)) {
        // Qt writes no GIF: a file that meets the guidelines is copied as it is; one that
        // must be scaled is written as PNG under a name that says so.
        const qint64 size = QFileInfo(sourcePath).size();
        // For a limit of 819200, a GIF of 200000 bytes and 600 pixels width is copied, while one
        // of 400 pixels width goes on to be written as PNG.
        if (size < limit && image.width() > kMinimumWidth) {
            QString error;
            if (!Vellor::Files::copyInside(bookFolder, sourcePath, target, &error)) {
                logger()->error(QStringLiteral("Failed to save scaled image: %1").arg(error));
                return false;
            }
            logger()->info(QStringLiteral("Scaling not done for %1, since the image meets the guidelines.").arg(target));
            if (writtenPath)
                *writtenPath = target;
            return true;
        }
        const QFileInfo info(target);
        // Keeps the base name and changes the suffix; the new name must be unique as well, since
        // target was checked only with its old suffix.
        target = QFileUtils::uniqueFilePath(info.absolutePath(), info.completeBaseName(), kPngSuffix);
    }

    QImage result;
    // The returned limit check is not used here: an image that stays above the limit still counts
    // as done, and only a null result fails.
    scaleImageForGuidelines(image, limit, &result, target, bookFolder);
    if (result.isNull()) {
        logger()->error(QStringLiteral("Image scaling failed!"));
        return false;
    }
    if (writtenPath)
        *writtenPath = target;
    return true;
}

bool BookMetadata::scaleImageForGuidelines(const QImage &image, qint64 maxFileSize, QImage *result,
                                           const QString &path, const QString &bookFolder)
{
    // The cover follows the same limits and steps as a page image.
    QImage scaled;
    const auto outcome = Vellor::PageImageScaler::writeWithinLimits(image, path, maxFileSize, &scaled, logger(),
                                                                     bookFolder);
    // result may be null, and it keeps its old content when no image was produced.
    if (result && !scaled.isNull())
        *result = scaled;
    return outcome == Vellor::PageImageScaler::Outcome::WithinLimit;
}

bool BookMetadata::importTocPage(const QString &opfPath, const QString &builtPage)
{
    // With no page set this reports the flag as it stands, so clearing the path through setTocPage
    // makes the call return false.
    if (m_tocImported || m_tocPage.isEmpty())
        return m_tocImported;

    const QDir folder = QFileInfo(opfPath).absoluteDir();
    // A relative path, as read from the package, names a file of the book.
    const QFileInfo page(folder.absoluteFilePath(m_tocPage));
    const QString fileName = page.fileName();

    // A page anywhere in the book needs no copy: a copy beside the package would lose the
    // page's relative links.
    const QString bound = BookPath::packageRoot(opfPath);
    // Both paths are cleaned before the comparison, so "text/../toc.xhtml" matches "toc.xhtml".
    // The page need not exist on disk for this test.
    const bool built = !builtPage.isEmpty()
        && QDir::cleanPath(page.absoluteFilePath()) == QDir::cleanPath(QFileInfo(builtPage).absoluteFilePath());
    if ((page.isFile() || built) && BookPath::isInside(bound, page.absoluteFilePath())) {
        // Stored relative to the package's folder, so the path stays right when the whole book is
        // moved.
        m_tocPage = folder.relativeFilePath(page.absoluteFilePath());
        m_tocImported = true;
        return true;
    }
    // On failure neither the path nor the flag changes, so the import can be tried again.
    if (!QFileUtils::copyPageWithDependencies(m_tocPage, folder, fileName, bound)) {
        logger()->warn(QStringLiteral("Table of contents page %1 could not be imported").arg(m_tocPage));
        return false;
    }
    // The copy lies beside the package, so the bare file name is its relative path.
    m_tocPage = fileName;
    m_tocImported = true;
    return true;
}

QString BookMetadata::updateSourceStamp()
{
    logger()->info(QStringLiteral("Previous source was ") + m_source);
    QString stamp = buildId();
    logger()->info(QStringLiteral("Current stamp is ") + stamp);

    if (!m_source.isEmpty()) {
        if (!m_source.contains(kProductCode)) {
            // No earlier stamp of this product: the old text is kept whole and the new stamp goes
            // at its end.
            stamp = m_source + QLatin1Char('#') + stamp;
        } else {
            const QStringList parts = m_source.split(QLatin1Char('#'), Qt::SkipEmptyParts);
            // Walks backwards because each kept part is put in front, which preserves the order.
            // "Foo#PX2/1.0#Bar" first gives "Bar#" plus the stamp, then skips the old stamp, and
            // ends as "Foo#Bar#" plus the stamp.
            for (int i = parts.size() - 1; i >= 0; --i) {
                if (!parts.at(i).contains(kProductCode))
                    stamp = parts.at(i) + QLatin1Char('#') + stamp;
            }
        }
    }
    // Stored as well as returned, so the next call finds this stamp and replaces it instead of
    // adding another.
    m_source = stamp;
    return stamp;
}
