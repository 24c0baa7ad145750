/*
 * Splits an href at its first '#' and converts between its percent-encoded form and paths on disk.
 * The fragment is cut off first and only then is the rest decoded, so an encoded '#' (%23) stays
 * part of the file name. Resolving asks the disk only when the raw text holds a '%'.
 */
#include "Href.h"

#include <QFileInfo>
#include <QUrl>

namespace {

QString withoutFragment(const QString &href)
{
    const int hash = href.indexOf(QLatin1Char('#'));
    return hash < 0 ? href : href.left(hash);
}

} // namespace

QString Href::path(const QString &href)
{
    return QUrl::fromPercentEncoding(withoutFragment(href).toUtf8());
}

QString Href::fragment(const QString &href)
{
    const int hash = href.indexOf(QLatin1Char('#'));
    return hash < 0 ? QString() : href.mid(hash);
}

QString Href::resolve(const QDir &folder, const QString &href)
{
    const QString raw = withoutFragment(href);
    if (raw.isEmpty())
        return QString();
    const QString decoded = QDir::cleanPath(folder.absoluteFilePath(path(href)));
    if (!raw.contains(QLatin1Char('%')) || QFileInfo::exists(decoded))
        return decoded;
    // With neither file on disk the decoded path is returned, so a caller can still name the file
    // that is absent.
    const QString undecoded = QDir::cleanPath(folder.absoluteFilePath(raw));
    return QFileInfo::exists(undecoded) ? undecoded : decoded;
}

QString Href::fromPath(const QString &relativePath)
{
    QString href;
    href.reserve(relativePath.size());
    for (const QChar c : relativePath) {
        const ushort u = c.unicode();
        // Controls, space and the characters RFC 3987 leaves out of a path; "%" so that a
        // name holding one reads back as itself.
        const bool encode = u < 0x21 || u == 0x7f || (u >= 0x80 && u < 0xa0)
            || QStringLiteral("\"#%<>?[\\]^`{|}").contains(c);
        if (!encode) {
            href.append(c);
            continue;
        }
        // Encoded as UTF-8, byte by byte: a space gives %20, U+0085 gives %C2%85.
        for (const char byte : QString(c).toUtf8())
            href.append(QStringLiteral("%%1").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper());
    }
    return href;
}
