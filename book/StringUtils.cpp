/*
 * Shortens text and fills in placeholders, working on copies.
 */
#include "StringUtils.h"

QString StringUtils::elideMiddle(const QString &text, int maxLength, bool addDots)
{
    const int limit = addDots ? maxLength + 3 : maxLength;
    if (text.length() <= limit)
        return text;
    // Without addDots and with maxLength 10, half is 3 and the result has 9 characters: the
    // division drops the odd one.
    const int half = (limit - 3) / 2;
    if (half <= 0)
        return QStringLiteral("...");
    return text.left(half) + QStringLiteral("...") + text.right(half);
}

QString StringUtils::replacePlaceholders(const QString &text, const QMap<QString, QString> &replacements)
{
    QString result = text;
    for (auto it = replacements.constBegin(); it != replacements.constEnd(); ++it)
        result.replace(it.key(), it.value());
    return result;
}
