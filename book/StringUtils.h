#pragma once

#include <QMap>
#include <QString>

class StringUtils
{
public:
    // Keeps the start and the end of text; with addDots the "..." come on top of maxLength.
    static QString elideMiddle(const QString &text, int maxLength, bool addDots);
    // Replaces each key by its value in ascending key order, each on the previous result.
    static QString replacePlaceholders(const QString &text, const QMap<QString, QString> &replacements);

private:
    StringUtils() = delete;
};
