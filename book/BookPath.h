#pragma once

#include <QString>

// Where a book may write: hrefs read from a package or a page are untrusted, so every write
// or removal they lead to is checked against the book folder first.
class BookPath
{
public:
    // True when path, once made absolute and cleaned, lies inside folder (not folder itself).
    // An existing parent folder is also checked with symbolic links resolved.
    static bool isInside(const QString &folder, const QString &path);

private:
    BookPath() = delete;
};
