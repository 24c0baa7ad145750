#include "FixedLayoutBookValidator.h"

#include "app/validation/FixedLayoutPageValidator.h"

#include "book/BookType.h"
#include "book/BookUtils.h"
#include "book/FixedLayoutBook.h"
#include "book/ImageUtils.h"
#include "book/Page.h"
#include "platform/Logger.h"
#include "platform/Stop.h"

#include <QFileInfo>

namespace Vellor {
namespace Validator {

namespace {

PX_LOGGER("Validator.FixedLayoutBookValidator")

const int kPairingFlags = FacingPageLeft | FacingPageRight | PageSpreadLeft | PageSpreadRight;
// Decoded small: enough to know the whole file decodes, at a fraction of the cost.
const int kDecodeCheckBound = 64;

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
    if (m_book->bookType() == MangaBookType || m_book->bookType() == ComicBookType)
        checkPageImages();
    if (m_book->bookType() == MangaBookType)
        checkPairing();
    if (m_book->bookType() == ComicBookType)
        validatePages();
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

void FixedLayoutBookValidator::checkPageImages()
{
    for (int i = 0; i < m_book->pageCount() && !Stop::programEnding(); ++i) {
        Page *page = m_book->page(i);
        page->parsePage();
        const QString path = page->getImagePath();
        if (path.isEmpty())
            continue;
        const QFileInfo image(path);
        if (image.isFile() && image.size() > 0 && !ImageUtils::loadThumbnail(path, kDecodeCheckBound).isNull())
            continue;
        logger()->warn(QStringLiteral("Page %1: the image %2 is empty or does not decode").arg(i).arg(path));
        m_messages << ValidationMessage{page->getPageName(),
                                        tr("The page image %1 is empty or cannot be read").arg(image.fileName())};
    }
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
