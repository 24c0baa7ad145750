#pragma once
// File and name helpers that the web views need below the book model; the book model's
// file helpers forward to these so that both sides judge paths alike.

#include "platform/WholeFile.h"

#include <QString>
#include <QStringList>

namespace Vellor {
namespace Utils {

class WebFileUtils
{
public:
    // The most bytes a text file of a book (a page, a style sheet, a script) served to a page
    // may hold, as many as the book model reads of one: parsed, a larger one costs many times
    // its size.
    static constexpr qint64 kLargestText = WholeFile::kLargestText;
    // The most bytes a font served to a page may hold: it is read and renamed whole. The
    // largest CJK fonts hold about 20 MB.
    static constexpr qint64 kLargestFont = WholeFile::kLargestFont;

    // 24 letters and digits from a fresh random UUID; always ends in "33".
    static QString generateUniqueName();

    // Something (file or folder) exists at the path; resource paths (":/...") count.
    static bool fileExists(const QString &path);

    // Suffix tests ignore letter case.
    static bool isHtmlSuffix(const QString &suffix);
    static bool isCssSuffix(const QString &suffix);
    static bool isFontSuffix(const QString &suffix);

    // What a file a page loads is, by its suffix (letter case ignored): the bound it is read or
    // served within (Vellor::WholeFile). An image is also judged by its content where it is served.
    static FileKind fileKind(const QString &suffix);
    static bool isMediaSuffix(const QString &suffix);

    // The path ends in an image extension; letter case counts.
    static bool isImageFile(const QString &path);

    // Every line of a text file without its line end, empty lines included; a file that
    // cannot be opened gives an empty list.
    static QStringList readLines(const QString &path);
};

} // namespace Utils
} // namespace Vellor
