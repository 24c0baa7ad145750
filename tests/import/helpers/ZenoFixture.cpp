/*
 * Writes a small record database file with a Zeno book header, so that tests have a book with or
 * without an embedded package. Record 0 is assembled first, then a page of text, the source record
 * when there is one, and an end record. The file header and offset table are built last, because
 * they depend on the number of records and their sizes. Numbers are stored big-endian.
 */
#include "ZenoFixture.h"

#include <QFile>
#include <QList>

namespace {

void put32(QByteArray &b, int at, quint32 v)
{
    b[at] = char(v >> 24);
    b[at + 1] = char(v >> 16);
    b[at + 2] = char(v >> 8);
    b[at + 3] = char(v);
}

QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    put32(b, 0, v);
    return b;
}

QByteArray exthRecord(quint32 type, quint32 value)
{
    return be32(type) + be32(12) + be32(value);
}

} // namespace

bool writeZenoFixture(const QString &path, const ZenoFixture &book)
{
    const bool hasSource = !book.source.isEmpty();

    // Record 0: book header of 248 bytes from offset 16, the EXTH block, then free room.
    const quint32 headerLength = 248;
    const QByteArray exthRecords = exthRecord(204, 3) + exthRecord(205, 2) + exthRecord(206, 0) + exthRecord(207, 1);
    const QByteArray exth = "EXTH" + be32(12 + quint32(exthRecords.size())) + be32(4) + exthRecords;
    QByteArray record0(int(16 + headerLength), '\0');
    record0.replace(16, 4, "ZENO");
    put32(record0, 20, headerLength);
    put32(record0, 32, 4242);       // unique id
    put32(record0, 36, 6);          // file version
    put32(record0, 84, 0xFFFFFFFF); // no full name
    put32(record0, 108, 2);         // first resource record
    put32(record0, 128, 0x40);      // EXTH present
    put32(record0, 168, 0xFFFFFFFF);
    put32(record0, 184, 0xFFFFFFFF);
    // The source lands at index 2, behind record 0 and the page text. With declareSource false the
    // record is still written, but these two fields name none.
    put32(record0, 224, hasSource && book.declareSource ? 2 : 0xFFFFFFFF);
    put32(record0, 228, hasSource && book.declareSource ? 1 : 0);
    put32(record0, 256, 0xFFFFFFFF);
    record0 += exth;
    record0 += QByteArray(128, '\0');

    QList<QByteArray> records{record0, QByteArray("<html><body>page text</body></html>")};
    if (hasSource)
        records << ("SRCS" + be32(12) + be32(book.epubKind ? 48 : 0) + book.source);
    records << QByteArray("\xe9\x8e\x01\x02 end of book", 16);

    const int n = records.size();
    QByteArray file(78, '\0');
    file.replace(0, 4, "Test");
    file.replace(60, 4, "BOOK");
    file.replace(64, 4, "ZENO");
    file[76] = char(n >> 8);
    file[77] = char(n);
    // Records start behind the 78-byte header, 8 bytes per table entry and 2 bytes of padding:
    // with a source n is 4, so the first offset is 78 + 32 + 2 = 112.
    quint32 offset = quint32(78 + 8 * n + 2);
    for (int i = 0; i < n; ++i) {
        QByteArray entry = be32(offset) + be32(quint32(i * 2));
        entry[4] = 0;
        file += entry;
        offset += quint32(records[i].size());
    }
    file += QByteArray(2, '\0');
    for (const QByteArray &r : records)
        file += r;

    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}
