/*
 * Loads the whole file, checks its signature and record table, then takes the title from record 0
 * and the embedded EPUB from the source records that record 0 points to. Each step relies on the
 * bounds checked before it, so their order matters. A failed check stores its message and ends the
 * reading.
 */
#include "ZenoBookFile.h"

#include <QFile>
#include <QVector>

namespace {

const int kDatabaseHeader = 78;
const int kEntrySize = 8;
const quint32 kNone = 0xFFFFFFFF;
const quint32 kSourceKindEpub = 48;
const qint64 kMaxBookSize = 681574400; // 650 MiB

// Reads a big-endian number; a position outside b gives kNone, which open() treats as absent for
// the name offset and the first source.
quint32 be32(const QByteArray &b, qint64 at)
{
    if (at < 0 || at + 4 > b.size())
        return kNone;
    const auto *p = reinterpret_cast<const unsigned char *>(b.constData()) + at;
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
}

} // namespace

bool ZenoBookFile::fail(const QString &error)
{
    m_error = error;
    return false;
}

bool ZenoBookFile::open(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("The book cannot be read: %1").arg(file.errorString()));
    // Checked before reading; the limit also keeps offsets within an int.
    if (file.size() > kMaxBookSize)
        return fail(QStringLiteral("The file is too large for a Zeno book."));
    const QByteArray bytes = file.readAll();
    if (bytes.size() < kDatabaseHeader + 2 || bytes.mid(60, 4) != "BOOK" || bytes.mid(64, 4) != "ZENO")
        return fail(QStringLiteral("The file is not a Zeno book."));
    const int count = (quint8(bytes[76]) << 8) | quint8(bytes[77]);
    // Three records need 78 + 3 * 8 + 2 = 104 bytes.
    if (count < 1 || bytes.size() < kDatabaseHeader + count * kEntrySize + 2)
        return fail(QStringLiteral("The Zeno book has no records."));
    QVector<quint32> offsets;
    for (int i = 0; i < count; ++i)
        offsets << be32(bytes, kDatabaseHeader + i * kEntrySize);
    // The file size closes the table, so record i runs from offsets[i] to offsets[i + 1], the last
    // one included.
    offsets << quint32(bytes.size());
    for (int i = 0; i < count; ++i)
        if (offsets[i] > offsets[i + 1] || offsets[i] > quint32(bytes.size()))
            return fail(QStringLiteral("The Zeno book's record table is damaged."));
    const QByteArray zero = bytes.mid(int(offsets[0]), int(offsets[1] - offsets[0]));
    if (zero.size() < 232 || zero.mid(16, 4) != "ZENO")
        return fail(QStringLiteral("The Zeno book has no book header."));

    const quint32 nameOffset = be32(zero, 84);
    const quint32 nameLength = be32(zero, 88);
    // The sum is taken in 64 bits so that it cannot wrap.
    if (nameOffset != kNone && qint64(nameOffset) + nameLength <= zero.size())
        m_title = QString::fromUtf8(zero.mid(int(nameOffset), int(nameLength)));

    const quint32 first = be32(zero, 224);
    const quint32 sources = be32(zero, 228);
    // With first 5 and sources 2, records 5 and 6 are tried, if the table has them.
    for (quint32 i = first; first != kNone && i < first + sources && i < quint32(count); ++i) {
        const QByteArray head = bytes.mid(int(offsets[i]), 12);
        if (i == 0 || head.left(4) != "SRCS" || be32(head, 8) != kSourceKindEpub)
            continue;
        const quint32 headerLength = be32(head, 4);
        const qint64 size = qint64(offsets[i + 1]) - offsets[i];
        if (headerLength < 12 || headerLength > size)
            return fail(QStringLiteral("The Zeno book's source record is damaged."));
        // A 1000-byte record with a 16-byte header yields 984 bytes.
        m_source = bytes.mid(int(offsets[i] + headerLength), int(size - headerLength));
        break;
    }
    // A book without an EPUB source still opens, with m_source left as it was.
    return true;
}
