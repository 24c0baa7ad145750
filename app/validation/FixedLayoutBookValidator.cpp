#include "FixedLayoutBookValidator.h"

#include "app/validation/FixedLayoutPageValidator.h"

#include "book/BookType.h"
#include "book/BookUtils.h"
#include "book/FixedLayoutBook.h"
#include "book/ImageUtils.h"
#include "book/Page.h"
#include "platform/Logger.h"
#include "platform/Stop.h"
#include "platform/image/ImageBound.h"

#include <QFileInfo>
#include <QSemaphore>
#include <QThread>
#include <QtConcurrent/QtConcurrent>

namespace Vellor {
namespace Validator {

namespace {

PX_LOGGER("Validator.FixedLayoutBookValidator")

const int kPairingFlags = FacingPageLeft | FacingPageRight | PageSpreadLeft | PageSpreadRight;
// Decoded small: enough to know the whole file decodes, at a fraction of the cost.
const int kDecodeCheckBound = 64;

// The pixels of the images decoded at once: as many as one image may hold, so that images at
// the bound are decoded one at a time, while the pages of a usual book decode side by side.
QSemaphore &decodedPixels()
{
    static QSemaphore budget(int(ImageBound::kLargestImagePixels));
    return budget;
}

bool imageDecodes(const QPair<int, QString> &pageImage)
{
    // Once the program is ending nothing found is shown: no decode is worth waiting for.
    if (Stop::programEnding())
        return true;
    const QFileInfo image(pageImage.second);
    if (!image.isFile() || image.size() <= 0)
        return false;
    // Most formats decode whole before they are scaled down: the header's size is held.
    const QSize size = ImageUtils::imageSize(pageImage.second);
    const int pixels = int(qBound<qint64>(1, qint64(size.width()) * size.height(), ImageBound::kLargestImagePixels));
    decodedPixels().acquire(pixels);
    const QSemaphoreReleaser held(decodedPixels(), pixels);
    // The program may have begun to end while this decode waited its turn.
    if (Stop::programEnding())
        return true;
    return !ImageUtils::loadThumbnail(pageImage.second, kDecodeCheckBound).isNull();
}

} // namespace

FixedLayoutBookValidator::FixedLayoutBookValidator(FixedLayoutBook *book)
    : m_book(book)
    , m_pageLoadTimeoutMs(FixedLayoutPageValidator::kDefaultLoadTimeoutMs)
{
}

QList<ValidationMessage> FixedLayoutBookValidator::validate()
{
    m_messages.clear();
    if (!m_book)
        return m_messages;
    const bool fixedLayout = m_book->bookType() == MangaBookType || m_book->bookType() == ComicBookType;
    // The images decode off this thread while the pages are checked on it; their findings come
    // first, as if the image check had run alone before.
    QList<QFuture<bool>> images;
    QList<QPair<int, QString>> imagePaths;
    if (fixedLayout)
        images = startImageCheck(&imagePaths);
    if (m_book->bookType() == MangaBookType)
        checkPairing();
    if (m_book->bookType() == ComicBookType)
        validatePages();
    if (fixedLayout) {
        const QList<ValidationMessage> pageFindings = m_messages;
        m_messages = finishImageCheck(images, imagePaths);
        m_messages << pageFindings;
    }
    // A validation the program's end stopped found nothing worth showing.
    if (Stop::programEnding())
        m_messages.clear();
    return m_messages;
}

void FixedLayoutBookValidator::checkPairing()
{
    const int writingMode = m_book->bookMetadata().writingMode();
    const int count = m_book->pageCount();
    bool reverted = false;
    for (int i = 0; i < count;) {
        Page *page = m_book->page(i);
        if (!(page->pageFlags() & kPairingFlags)) {
            ++i;
            continue;
        }
        Page *next = i + 1 < count ? m_book->page(i + 1) : nullptr;
        if (next && (BookUtils::isSpreadPair(page, next, writingMode) || BookUtils::isFacingPair(page, next, writingMode))) {
            i += 2;
            continue;
        }
        m_messages << ValidationMessage{
            page->getPageName(),
            tr("Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.")
                .arg(pairingName(page->pageFlags()))};
        page->setPairingFlag(0);
        reverted = true;
        ++i;
    }
    if (reverted)
        m_book->generateOPF();
}

QString FixedLayoutBookValidator::pairingName(int pageFlags)
{
    // The same precedence as the spine words the book writes.
    QString name;
    if (pageFlags & PageSpreadLeft)
        name = tr("Double Page Spread - Left");
    else if (pageFlags & PageSpreadRight)
        name = tr("Double Page Spread - Right");
    else if (pageFlags & FacingPageLeft)
        name = tr("Facing Page Left");
    else if (pageFlags & FacingPageRight)
        name = tr("Facing Page Right");
    if (pageFlags & LayoutBlank)
        name = tr("%1, Blank Page").arg(name);
    return name;
}

QList<QFuture<bool>> FixedLayoutBookValidator::startImageCheck(QList<QPair<int, QString>> *imagePaths)
{
    // The pages are parsed on this thread, which owns them.
    for (int i = 0; i < m_book->pageCount() && !Stop::programEnding(); ++i) {
        Page *page = m_book->page(i);
        page->parsePage();
        const QString path = page->getImagePath();
        if (!path.isEmpty())
            imagePaths->append(qMakePair(i, path));
    }
    // A core is left to this thread: the page validation beside the decodes runs on it.
    m_imagePool.setMaxThreadCount(qMax(1, QThread::idealThreadCount() - 1));
    QList<QFuture<bool>> decoded;
    for (const auto &pageImage : qAsConst(*imagePaths))
        decoded << QtConcurrent::run(&m_imagePool, imageDecodes, pageImage);
    return decoded;
}

QList<ValidationMessage> FixedLayoutBookValidator::finishImageCheck(const QList<QFuture<bool>> &images,
                                                                    const QList<QPair<int, QString>> &imagePaths)
{
    QList<ValidationMessage> findings;
    if (Stop::programEnding())
        m_imagePool.clear();
    m_imagePool.waitForDone();
    if (Stop::programEnding())
        return findings;
    for (int n = 0; n < imagePaths.size(); ++n) {
        if (images[n].result())
            continue;
        const int i = imagePaths[n].first;
        const QString &path = imagePaths[n].second;
        logger()->warn(QStringLiteral("Page %1: the image %2 is empty or does not decode").arg(i).arg(path));
        findings << ValidationMessage{m_book->page(i)->getPageName(),
                                      tr("The page image %1 is empty or cannot be read").arg(QFileInfo(path).fileName())};
    }
    return findings;
}

void FixedLayoutBookValidator::validatePages()
{
    FixedLayoutPageValidator pageValidator;
    pageValidator.setLoadTimeout(m_pageLoadTimeoutMs);
    for (int i = 0; i < m_book->pageCount() && !Stop::programEnding(); ++i) {
        logger()->info(QStringLiteral("Validating page %1").arg(i));
        m_messages << pageValidator.validate(m_book->page(i));
    }
}

} // namespace Validator
} // namespace Vellor
