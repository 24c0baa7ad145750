#pragma once
// Small real book packages for the shell's tests, written with the book tests' package writer.

#include <QString>

namespace ShellBooks {

enum class Kind { Comic, Manga, Untyped };

// Writes a book of that kind with pageCount pages into folder; the package document is named
// opfName. Returns its path.
QString write(const QString &folder, Kind kind = Kind::Comic, int pageCount = 2,
              const QString &opfName = QStringLiteral("content.opf"), const QString &title = QStringLiteral("Harbour"),
              const QString &orientationLock = QStringLiteral("portrait"));

// Zips the book package of folder (written by write) into an EPUB at epubPath.
bool writeEpubOf(const QString &folder, const QString &epubPath);

} // namespace ShellBooks
