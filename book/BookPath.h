#pragma once

#include <QString>

// Where a book may write: hrefs read from a package or a page are untrusted, so every write
// or removal they lead to is checked against the book folder first.
class BookPath
{
public:
    // True when path, once made absolute and cleaned, lies inside folder (not folder itself),
    // and so does its real location (Vellor::Files::liesInside): a link may lead only inside.
    static bool isInside(const QString &folder, const QString &path);
    // What the author is told when a file of the book is not changed because it lies outside.
    static QString refusal(const QString &path, const QString &folder);
    // The folder of the whole package the package document belongs to: the nearest folder
    // above it whose META-INF/container.xml names it (an unpacked EPUB), else its own folder.
    static QString packageRoot(const QString &opfPath);

private:
    BookPath() = delete;
};
