#pragma once
// File and name helpers that the web views need below the book model; the book model's
// file helpers forward to these so that both sides judge paths alike.

#include <QString>
#include <QStringList>

namespace Vellor {
namespace Utils {

class WebFileUtils
{
public:
    // 24 letters and digits from a fresh random UUID; always ends in "33".
    static QString generateUniqueName();

    // Something (file or folder) exists at the path; resource paths (":/...") count.
    static bool fileExists(const QString &path);

    // Suffix tests ignore letter case.
    static bool isHtmlSuffix(const QString &suffix);
    static bool isCssSuffix(const QString &suffix);
    static bool isFontSuffix(const QString &suffix);

    // The path ends in an image extension; letter case counts.
    static bool isImageFile(const QString &path);

    // Every line of a text file without its line end, empty lines included; a file that
    // cannot be opened gives an empty list.
    static QStringList readLines(const QString &path);
};

} // namespace Utils
} // namespace Vellor
