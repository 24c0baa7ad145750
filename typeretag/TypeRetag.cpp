/*
 * Copies the font, appends a freshly built naming table and points the existing "name" directory
 * record at it. The other tables keep their offsets, and the old naming table's bytes stay in
 * place without a record. All checks come before the copy, so a failure leaves the output
 * untouched.
 */
#include "TypeRetag.h"

#include <cstring>
#include <limits>

namespace {

quint32 readU32(const uchar *p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

void writeU16(uchar *p, quint16 v)
{
    p[0] = uchar(v >> 8);
    p[1] = uchar(v);
}

void writeU32(uchar *p, quint32 v)
{
    p[0] = uchar(v >> 24);
    p[1] = uchar(v >> 16);
    p[2] = uchar(v >> 8);
    p[3] = uchar(v);
}

const int kDirectoryStart = 12;
const int kRecordSize = 16;
// The strings start after the 6-byte header and five 12-byte records: 6 + 5 * 12 = 66.
const int kStringOffset = 66;
const quint16 kNameIds[5] = {1, 2, 3, 4, 6};

} // namespace

extern "C" unsigned int renameFontData(QByteArray fontData, QString newName, QByteArray *out)
{
    if (!out)
        return 0;
    const qint64 size = fontData.size();
    if (size < kDirectoryStart)
        return 0;
    const auto *font = reinterpret_cast<const uchar *>(fontData.constData());
    const qint64 numTables = (quint16(font[4]) << 8) | font[5];
    // The whole directory must lie inside the data before the loop reads it.
    if (size < kDirectoryStart + kRecordSize * numTables)
        return 0;

    qint64 record = -1;
    for (qint64 i = 0; i < numTables; ++i) {
        const qint64 at = kDirectoryStart + kRecordSize * i;
        if (std::memcmp(font + at, "name", 4) == 0) {
            record = at;
            break;
        }
    }
    if (record < 0)
        return 0;

    // The name's length field is 16 bits wide, so longer names cannot be described.
    const qint64 chars = newName.size();
    if (chars > 32767)
        return 0;
    // A multiple of four, so the checksum loop covers it fully: 4 characters need 74 bytes and get
    // 76, 5 need 76 and get 80.
    const quint32 tableSize = quint32(((2 * chars + kStringOffset) & ~qint64(3)) + 4);
    // Rounded up to a multiple of four: 1001 bytes put the table at 1004.
    const qint64 tableStart = (size + 3) & ~qint64(3);
    if (tableStart + tableSize > qint64(std::numeric_limits<int>::max()))
        return 0;

    // One pass over the font: only the padding and the new table are cleared.
    QByteArray result(int(tableStart + tableSize), Qt::Uninitialized);
    auto *dst = reinterpret_cast<uchar *>(result.data());
    std::memcpy(dst, font, size_t(size));
    std::memset(dst + size, 0, size_t(tableStart + tableSize - size));

    uchar *table = dst + tableStart;
    writeU16(table + 0, 0);
    writeU16(table + 2, 5);
    writeU16(table + 4, kStringOffset);
    for (int k = 0; k < 5; ++k) {
        uchar *r = table + 6 + 12 * k;
        writeU16(r + 0, 3);
        writeU16(r + 2, 1);
        writeU16(r + 4, 0x0409);
        writeU16(r + 6, kNameIds[k]);
        writeU16(r + 8, quint16(2 * chars));
        // All five records share the one string at offset 0.
        writeU16(r + 10, 0);
    }
    const QChar *text = newName.constData();
    for (qint64 i = 0; i < chars; ++i)
        writeU16(table + kStringOffset + 2 * i, text[i].unicode());

    quint32 checkSum = 0;
    for (quint32 w = 0; w < tableSize / 4; ++w)
        checkSum += readU32(table + 4 * w);

    // The tag is left alone, so the directory keeps its order.
    writeU32(dst + record + 4, checkSum);
    writeU32(dst + record + 8, quint32(tableStart));
    writeU32(dst + record + 12, tableSize);

    *out = result;
    return tableSize;
}
