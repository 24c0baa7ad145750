/*
 * Cuts names to a limit counted in encoded bytes, not characters; shortened takes its beginning
 * from prefixWithinBytes and adds a hash of the whole encoded name.
 */
#include "FileNames.h"

#include <QCryptographicHash>
#include <QFile>

namespace Vellor {
namespace FileNames {

namespace {

const int kHashChars = 8;

} // namespace

QString prefixWithinBytes(const QString &name, int bytes)
{
    int used = 0;
    int length = 0;
    while (length < name.size()) {
        // A surrogate pair is measured and kept as one step.
        const int step = name.at(length).isHighSurrogate() && length + 1 < name.size() ? 2 : 1;
        const int size = QFile::encodeName(name.mid(length, step)).size();
        if (used + size > bytes)
            break;
        used += size;
        length += step;
    }
    return name.left(length);
}

QString shortened(const QString &name, int bytes)
{
    const QByteArray encoded = QFile::encodeName(name);
    if (encoded.size() <= bytes)
        return name;
    const QByteArray hash = QCryptographicHash::hash(encoded, QCryptographicHash::Sha1).toHex().left(kHashChars);
    // With a limit of 255, the beginning gets 246 bytes, "~" 1 and the hash 8.
    return prefixWithinBytes(name, bytes - 1 - kHashChars) + QLatin1Char('~') + QString::fromLatin1(hash);
}

} // namespace FileNames
} // namespace Vellor
