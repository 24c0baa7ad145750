#pragma once

#include <QString>

namespace Vellor {
class FixedLayoutBook;
class Page;
}

// Questions about a book and its pages: kind, reading direction and page pairing.
class BookUtils
{
public:
    static bool isComicOrMangaBook(const Vellor::FixedLayoutBook *book);
    static bool isLeftToRight(int writingMode);

    // False for no page.
    static bool isPaired(const Vellor::Page *page);

    // first and second are neighbours in book order; in a right-to-left book the second one
    // is the left page.
    static void pairPages(Vellor::Page *first, Vellor::Page *second, int writingMode, bool spread);
    static bool arePaired(const Vellor::Page *first, const Vellor::Page *second, int writingMode, bool spread);
    static bool isSpreadPair(const Vellor::Page *first, const Vellor::Page *second, int writingMode);
    static bool isFacingPair(const Vellor::Page *first, const Vellor::Page *second, int writingMode);

    static int languageIndex(const QString &code);

private:
    static bool hasPair(const Vellor::Page *first, const Vellor::Page *second, int writingMode,
                        int leftFlag, int rightFlag);
};
