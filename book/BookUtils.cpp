/*
 * Answers questions about a book and its pages from the book's type, the writing mode and the
 * flags on a page. pairPages marks two pages as left and right, and the pair tests read those
 * marks through hasPair. Both sides choose left and right in the same way, so a pair is found
 * again only with the same page order, direction and kind.
 */
#include "BookUtils.h"

#include "BookMetadata.h"
#include "Constants.h"
#include "FixedLayoutBook.h"
#include "Page.h"

namespace {
// The low four bits of the page flags: one of them set is enough for isPaired.
const int kPairingMask = 15;
}

bool BookUtils::isComicOrMangaBook(const Vellor::FixedLayoutBook *book)
{
    if (!book)
        return false;
    const int type = book->bookType();
    // These are ComicBookType and MangaBookType, and must follow the numbers in BookType.h.
    return type == 0 || type == 2;
}

bool BookUtils::isLeftToRight(int writingMode)
{
    // A value other than the two right-to-left modes counts as left to right, an unknown one too.
    return writingMode != BookMetadata::HorizontalRl && writingMode != BookMetadata::VerticalRl;
}

bool BookUtils::isPaired(const Vellor::Page *page)
{
    return page && (page->pageFlags() & kPairingMask) != 0;
}

void BookUtils::pairPages(Vellor::Page *first, Vellor::Page *second, int writingMode, bool spread)
{
    if (!first || !second)
        return;
    Vellor::Page *left = isLeftToRight(writingMode) ? first : second;
    Vellor::Page *right = isLeftToRight(writingMode) ? second : first;
    left->setPairingFlag(spread ? Vellor::PageSpreadLeft : Vellor::FacingPageLeft);
    right->setPairingFlag(spread ? Vellor::PageSpreadRight : Vellor::FacingPageRight);
}

bool BookUtils::arePaired(const Vellor::Page *first, const Vellor::Page *second, int writingMode, bool spread)
{
    return spread ? isSpreadPair(first, second, writingMode) : isFacingPair(first, second, writingMode);
}

bool BookUtils::isSpreadPair(const Vellor::Page *first, const Vellor::Page *second, int writingMode)
{
    return hasPair(first, second, writingMode, Vellor::PageSpreadLeft, Vellor::PageSpreadRight);
}

bool BookUtils::isFacingPair(const Vellor::Page *first, const Vellor::Page *second, int writingMode)
{
    return hasPair(first, second, writingMode, Vellor::FacingPageLeft, Vellor::FacingPageRight);
}

bool BookUtils::hasPair(const Vellor::Page *first, const Vellor::Page *second, int writingMode,
                        int leftFlag, int rightFlag)
{
    if (!first || !second)
        return false;
    const Vellor::Page *left = isLeftToRight(writingMode) ? first : second;
    const Vellor::Page *right = isLeftToRight(writingMode) ? second : first;
    // Each page is tested for its own side only: in a right-to-left book, first needs the right
    // flag, and a left flag on it does not count.
    return (left->pageFlags() & leftFlag) && (right->pageFlags() & rightFlag);
}

int BookUtils::languageIndex(const QString &code)
{
    // An unknown code gives 0, which is also the index of the first language. Case is ignored, and
    // of equal codes the last one wins.
    int index = 0;
    for (int i = 0; i < kBookLanguageCodes.size(); ++i) {
        if (kBookLanguageCodes.at(i).compare(code, Qt::CaseInsensitive) == 0)
            index = i;
    }
    return index;
}
