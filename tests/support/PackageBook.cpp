/*
 * Loads a package during construction by creating folders, parsing the package and initialising
 * folders, in that order, and supplies ComicPage objects as its pages.
 */
#include "tests/support/PackageBook.h"

#include "book/ComicPage.h"

PackageBook::PackageBook(const QString &opfPath)
    : Vellor::FixedLayoutBook(opfPath)
{
    createBookFolders();
    parseOPF();
    initBookFolders();
}

Vellor::Page *PackageBook::addPage(QString pagePath, QString title)
{
    return new Vellor::ComicPage(pagePath, title, this);
}
