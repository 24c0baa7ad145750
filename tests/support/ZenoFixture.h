#pragma once
// The one Zeno book writer of the tests: record databases, record 0 and its EXTH block built byte
// by byte from the format tables without any of the tool's code, so that a fault shared by the
// tool's reader and writer still shows; readers for what the tool wrote back.


#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <cstdint>
#include <cstring>

namespace ZenoFixture {

inline void putU32(QByteArray &b, int offset, quint32 v)
{
    if (b.size() < offset + 4)
        b.resize(offset + 4);
    b[offset] = char(v >> 24);
    b[offset + 1] = char(v >> 16);
    b[offset + 2] = char(v >> 8);
    b[offset + 3] = char(v);
}

inline void putU16(QByteArray &b, int offset, quint16 v)
{
    if (b.size() < offset + 2)
        b.resize(offset + 2);
    b[offset] = char(v >> 8);
    b[offset + 1] = char(v);
}

inline quint32 u32(const QByteArray &b, int offset)
{
    const auto *p = reinterpret_cast<const unsigned char *>(b.constData()) + offset;
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
}

inline quint16 u16(const QByteArray &b, int offset)
{
    const auto *p = reinterpret_cast<const unsigned char *>(b.constData()) + offset;
    return quint16((p[0] << 8) | p[1]);
}

inline QByteArray be32(quint32 v)
{
    QByteArray b;
    putU32(b, 0, v);
    return b;
}

inline void putText(QByteArray &b, int offset, const char *text, int n)
{
    if (b.size() < offset + n)
        b.resize(offset + n);
    b.replace(offset, n, QByteArray(text, n));
}

struct ExthRecord {
    quint32 type;
    QByteArray data;
};

// "EXTH", padded total length, count, then type / length + 8 / data per record.
inline QByteArray exthBlock(const QList<ExthRecord> &records)
{
    QByteArray body;
    for (const ExthRecord &e : records) {
        QByteArray head;
        putU32(head, 0, e.type);
        putU32(head, 4, quint32(e.data.size() + 8));
        body += head + e.data;
    }
    QByteArray b("EXTH");
    int total = 12 + body.size();
    total = (total + 3) & ~3;
    putU32(b, 4, quint32(total));
    putU32(b, 8, quint32(records.size()));
    b += body;
    b += QByteArray(total - b.size(), '\0');
    return b;
}

// The maker's tool and version, as the converter writes them.
inline QList<ExthRecord> makerRecords(quint32 tool = 202, quint32 major = 2, quint32 minor = 9, quint32 build = 101)
{
    return {{204, be32(tool)}, {205, be32(major)}, {206, be32(minor)}, {207, be32(build)}};
}

// Record 0 of a Zeno book: the 16-byte text header, the "ZENO" header from offset 16 and the
// EXTH block right behind it. A full name, when given, follows the block; then tailPadding zero
// bytes; the record is padded with zeros up to size.
struct RecordZero {
    quint32 size = 512;            // 0: no padding up to a size
    quint32 headerLength = 248;    // counted from offset 16
    bool textHeader = false;       // compression, text length, record count and size
    quint32 bookType = 0;
    quint32 encoding = 0;
    bool fillUnknown = false;      // unnamed header words from 112 on read 0xFFFFFFFF
    quint32 uniqueId = 12345;
    quint32 fileVersion = 6;
    quint32 flags = 0x40;
    quint32 fullNameOffset = 0xFFFFFFFF; // written when fullName is empty
    quint32 fullNameLength = 0;
    quint32 firstResource = 0xFFFFFFFF;
    quint32 itemAOffset = 0xFFFFFFFF;
    quint32 itemALength = 0;
    quint32 itemBOffset = 0xFFFFFFFF;
    quint32 itemBLength = 0;
    quint32 word192 = 0;
    quint32 word196 = 0;
    quint32 firstSource = 0xFFFFFFFF;
    quint32 sourceCount = 0;
    quint32 word256 = 0xFFFFFFFF;
    bool withExth = true;          // false also clears the EXTH flag
    QList<ExthRecord> exth;
    QByteArray fullName;
    int tailPadding = 0;

    // Record 0 as the converter writes it for a book that carries its source.
    static RecordZero sourceBook(quint32 tool = 201, quint32 major = 2, quint32 minor = 9)
    {
        RecordZero r;
        r.size = 0;
        r.headerLength = 264;
        r.textHeader = true;
        r.bookType = 2;
        r.encoding = 65001;
        r.fillUnknown = true;
        r.firstResource = 3;
        r.word192 = 0xFFFFFFFF;
        r.exth = {{204, be32(tool)}, {205, be32(major)}, {206, be32(minor)}, {207, be32(43)},
                  {100, QByteArray("Some Author")}};
        r.fullName = "Test Book";
        r.tailPadding = 64;
        return r;
    }

    QByteArray build() const
    {
        const int end = 16 + int(headerLength);
        QByteArray r(end, '\0');
        if (textHeader) {
            putU16(r, 0, 1);         // compression: none
            putU32(r, 4, 1000);      // text length
            putU16(r, 8, 1);         // text record count
            putU16(r, 10, 4096);     // text record size
        }
        r.replace(16, 4, "ZENO");
        putU32(r, 20, headerLength);
        putU32(r, 24, bookType);
        putU32(r, 28, encoding);
        putU32(r, 32, uniqueId);
        putU32(r, 36, fileVersion);
        if (fillUnknown)
            for (int off = 112; off + 4 <= end; off += 4)
                if (off != 128 && off != 168 && off != 176 && off != 184 && off != 188 && off != 192 && off != 196
                    && off != 224 && off != 228 && off != 256)
                    putU32(r, off, 0xFFFFFFFF);
        putU32(r, 84, fullNameOffset);
        putU32(r, 88, fullNameLength);
        putU32(r, 108, firstResource);
        putU32(r, 128, withExth ? flags : (flags & ~0x40u));
        putU32(r, 168, itemAOffset);
        putU32(r, 176, itemALength);
        putU32(r, 184, itemBOffset);
        putU32(r, 188, itemBLength);
        putU32(r, 192, word192);
        putU32(r, 196, word196);
        if (end >= 232) {
            putU32(r, 224, firstSource);
            putU32(r, 228, sourceCount);
        }
        if (end >= 260)
            putU32(r, 256, word256);
        if (withExth)
            r += exthBlock(exth);
        if (!fullName.isEmpty()) {
            putU32(r, 84, quint32(r.size()));
            putU32(r, 88, quint32(fullName.size()));
            r += fullName;
        }
        r += QByteArray(tailPadding, '\0');
        if (r.size() < int(size))
            r += QByteArray(int(size) - r.size(), '\0');
        return r;
    }
};

// A record with a four-character tag, a header length and a type word, then its payload.
inline QByteArray taggedRecord(const char *tag, quint32 typeWord, const QByteArray &payload, quint32 headerLength = 16)
{
    QByteArray r(int(headerLength), '\0');
    r.replace(0, 4, tag);
    putU32(r, 4, headerLength);
    putU32(r, 8, typeWord);
    return r + payload;
}

inline QByteArray sourceRecord(quint32 kind, const QByteArray &package) { return taggedRecord("SRCS", kind, package); }
inline QByteArray videoRecord(quint32 type, const QByteArray &file) { return taggedRecord("VIDE", type, file, 12); }
inline QByteArray audioRecord(quint32 type, const QByteArray &file) { return taggedRecord("AUDI", type, file, 12); }

struct Record {
    QByteArray data;
    quint8 attributes = 0;
    quint32 uniqueId = 0;
};

struct Database {
    QByteArray name;
    quint16 attributes = 0;
    quint16 version = 0;
    quint32 created = 0;
    quint32 modified = 0;
    quint32 backup = 0;
    quint32 modificationNumber = 0;
    QByteArray appInfo = QByteArray(4, '\0');
    quint32 sortInfo = 0;
    QByteArray type = "BOOK";
    QByteArray creator = "ZENO";
    quint32 seed = 0;
    quint32 nextList = 0;
    QList<Record> records;
};

// The file: 78-byte header, 8 bytes per record, two zero bytes, the records.
inline QByteArray build(const Database &db)
{
    const int n = db.records.size();
    QByteArray f(78, '\0');
    f.replace(0, qMin(db.name.size(), 31), db.name.left(31));
    putU16(f, 32, db.attributes);
    putU16(f, 34, db.version);
    putU32(f, 36, db.created);
    putU32(f, 40, db.modified);
    putU32(f, 44, db.backup);
    putU32(f, 48, db.modificationNumber);
    f.replace(52, 4, db.appInfo.left(4));
    putU32(f, 56, db.sortInfo);
    f.replace(60, 4, db.type.left(4));
    f.replace(64, 4, db.creator.left(4));
    putU32(f, 68, db.seed);
    putU32(f, 72, db.nextList);
    putU16(f, 76, quint16(n));
    quint32 offset = quint32(78 + 8 * n + 2);
    for (const Record &r : db.records) {
        QByteArray e(8, '\0');
        putU32(e, 0, offset);
        e[4] = char(r.attributes);
        e[5] = char(r.uniqueId >> 16);
        e[6] = char(r.uniqueId >> 8);
        e[7] = char(r.uniqueId);
        f += e;
        offset += quint32(r.data.size());
    }
    f += QByteArray(2, '\0');
    for (const Record &r : db.records)
        f += r.data;
    return f;
}

// A book file the way the converter names and dates it, unique ids counting in twos.
inline QByteArray buildDatabase(const QList<QByteArray> &records, const QByteArray &type = "BOOK",
                                const QByteArray &creator = "ZENO")
{
    Database db;
    db.name = "Test_Book";
    db.created = 1700000000;
    db.modified = 1700000000;
    db.type = type;
    db.creator = creator;
    db.seed = quint32(2 * records.size() - 1);
    for (int i = 0; i < records.size(); ++i)
        db.records << Record{records[i], 0, quint32(2 * i)};
    return build(db);
}

// What parseDatabase reads back from a file.
struct ParsedDatabase {
    bool ok = false;
    QByteArray type, creator;
    quint32 seed = 0, nextList = 0;
    QList<QByteArray> records;
    QList<quint32> uniqueIds;
    QList<quint32> offsets;
};

inline ParsedDatabase parseDatabase(const QByteArray &f)
{
    ParsedDatabase db;
    if (f.size() < 78)
        return db;
    db.type = f.mid(60, 4);
    db.creator = f.mid(64, 4);
    db.seed = u32(f, 68);
    db.nextList = u32(f, 72);
    const int n = u16(f, 76);
    if (f.size() < 78 + 8 * n + 2)
        return db;
    for (int i = 0; i < n; ++i) {
        db.offsets << u32(f, 78 + 8 * i);
        db.uniqueIds << (u32(f, 78 + 8 * i + 4) & 0xFFFFFF);
    }
    for (int i = 0; i < n; ++i) {
        const quint32 end = i + 1 < n ? db.offsets[i + 1] : quint32(f.size());
        if (end < db.offsets[i] || end > quint32(f.size()))
            return db;
        db.records << f.mid(int(db.offsets[i]), int(end - db.offsets[i]));
    }
    db.ok = true;
    return db;
}

inline QList<ExthRecord> parseExth(const QByteArray &r0)
{
    QList<ExthRecord> out;
    if (r0.size() < 232 || !(u32(r0, 128) & 0x40))
        return out;
    const int start = 16 + int(u32(r0, 20));
    if (r0.size() < start + 12 || r0.mid(start, 4) != "EXTH")
        return out;
    const int count = int(u32(r0, start + 8));
    int pos = start + 12;
    for (int i = 0; i < count && pos + 8 <= r0.size(); ++i) {
        const int len = int(u32(r0, pos + 4));
        if (len < 8 || pos + len > r0.size())
            break;
        out << ExthRecord{u32(r0, pos), r0.mid(pos + 8, len - 8)};
        pos += len;
    }
    return out;
}

inline QList<QByteArray> exthValues(const QByteArray &r0, quint32 type)
{
    QList<QByteArray> values;
    for (const ExthRecord &e : parseExth(r0))
        if (e.type == type)
            values << e.data;
    return values;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct ZipEntry {
    QString name;
    int method = -1;
    quint64 compressedSize = 0;
    quint32 crc = 0;
    QByteArray data;
    bool crcOk = false;
};

// Writes a zip at path; entries named "mimetype" are stored, pages (".xhtml") deflated at
// level 1, the others at the default level.
inline bool writeZip(const QString &path, const QList<QPair<QString, QByteArray>> &entries)
{
    zipFile z = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!z)
        return false;
    bool ok = true;
    for (const auto &e : entries) {
        zip_fileinfo info{};
        const bool stored = e.first == "mimetype";
        ok = ok && zipOpenNewFileInZip(z, e.first.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                       stored ? 0 : Z_DEFLATED,
                                       stored ? 0 : e.first.endsWith(".xhtml") ? 1 : Z_DEFAULT_COMPRESSION)
            == ZIP_OK;
        ok = ok && zipWriteInFileInZip(z, e.second.constData(), unsigned(e.second.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(z) == ZIP_OK;
    }
    return zipClose(z, nullptr) == ZIP_OK && ok;
}

inline QByteArray makeZip(const QString &scratchPath, const QList<QPair<QString, QByteArray>> &entries)
{
    if (!writeZip(scratchPath, entries))
        return QByteArray();
    const QByteArray bytes = readFile(scratchPath);
    QFile::remove(scratchPath);
    return bytes;
}

inline QByteArray numberedLines(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += "line " + QByteArray::number(i * 7919 % 10007) + " of the page text, number " + QByteArray::number(i) + "\n";
    return text;
}

inline QByteArray epubPackage(const QString &scratchPath)
{
    return makeZip(scratchPath,
                   {{"mimetype", "application/epub+zip"},
                    {"META-INF/container.xml",
                     "<?xml version=\"1.0\"?><container version=\"1.0\" "
                     "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles><rootfile "
                     "full-path=\"OEBPS/content.opf\" media-type=\"application/oebps-package+xml\"/>"
                     "</rootfiles></container>"},
                    {"OEBPS/content.opf", QByteArray("<package version=\"2.0\">") + QByteArray(400, 'x') + "</package>"},
                    {"OEBPS/page1.xhtml", numberedLines(2000)}});
}

// Every entry of a zip, read through its central directory, with the CRC checked; false when
// the file is not a readable zip.
inline bool readZip(const QString &path, QList<ZipEntry> &entries)
{
    entries.clear();
    unzFile u = unzOpen64(QFile::encodeName(path).constData());
    if (!u)
        return false;
    bool ok = true;
    for (int r = unzGoToFirstFile(u); r == UNZ_OK; r = unzGoToNextFile(u)) {
        char name[512];
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(u, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK
            || unzOpenCurrentFile(u) != UNZ_OK) {
            ok = false;
            break;
        }
        ZipEntry e;
        e.name = QString::fromUtf8(name);
        e.method = int(info.compression_method);
        e.compressedSize = info.compressed_size;
        e.crc = quint32(info.crc);
        e.data.resize(int(info.uncompressed_size));
        const int got = e.data.isEmpty() ? 0 : unzReadCurrentFile(u, e.data.data(), unsigned(e.data.size()));
        char extra;
        const bool atEnd = unzReadCurrentFile(u, &extra, 1) == 0;
        e.crcOk = unzCloseCurrentFile(u) == UNZ_OK && got == e.data.size() && atEnd;
        entries << e;
    }
    unzClose(u);
    return ok;
}

inline QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace ZenoFixture

namespace ZenoFixture {

// The book most tests start from: record 0, two text records, an image (the first resource),
// a video, an audio record, the source package, and two trailing records. The source is
// record 6; the word at 256 names record 7; with a second part, EXTH 121 names record 7 too.
struct StandardBook {
    QByteArray package;
    quint32 kind = 48;
    bool media = true;
    bool secondPart = false;
    quint32 boundary = 7;
    QByteArray video = QByteArray("video-frames-") + QByteArray(3000, 'v');
    QByteArray audio = QByteArray("audio-samples-") + QByteArray(2000, 'a');
    RecordZero zero = RecordZero::sourceBook();

    QList<QByteArray> records() const
    {
        RecordZero r0 = zero;
        r0.firstResource = 3;
        r0.firstSource = 6;
        r0.sourceCount = 1;
        r0.word256 = 7;
        if (secondPart) {
            r0.flags |= 0x800;
            r0.exth << ExthRecord{121, be32(boundary)};
        }
        return {r0.build(),
                QByteArray("text record one ") + QByteArray(100, 't'),
                QByteArray("text record two ") + QByteArray(50, 'u'),
                QByteArray("\xFF\xD8\xFF\xE0 image") + QByteArray(500, 'i'),
                media ? videoRecord(41, video) : QByteArray("\xFF\xD8 second image"),
                media ? audioRecord(40, audio) : QByteArray("\xFF\xD8 third image"),
                sourceRecord(kind, package),
                QByteArray("FLIS\0\0\0\x08", 8) + QByteArray(28, '\0'),
                QByteArray("\xE9\x8E\r\n", 4)};
    }
    QByteArray bytes() const { return buildDatabase(records()); }
};

} // namespace ZenoFixture

namespace ZenoFixture {

// A small book that carries a package, as the import reads it: record 0, one text record, the
// source record (when there is a source) and an end record.
struct PackageBook {
    QByteArray source;         // the embedded package; none when empty
    bool epubKind = true;      // source kind word 48 (EPUB) or 0 (zip)
    bool declareSource = true; // record 0 names the source record
};

inline bool writePackageBook(const QString &path, const PackageBook &book)
{
    const bool hasSource = !book.source.isEmpty();
    RecordZero zero;
    zero.size = 0;
    zero.uniqueId = 4242;
    zero.firstResource = 2;
    zero.firstSource = hasSource && book.declareSource ? 2 : 0xFFFFFFFF;
    zero.sourceCount = hasSource && book.declareSource ? 1 : 0;
    zero.exth = makerRecords(3, 2, 0, 1);
    zero.tailPadding = 128;

    Database db;
    db.name = "Test";
    db.records << Record{zero.build(), 0, 0} << Record{"<html><body>page text</body></html>", 0, 2};
    if (hasSource)
        db.records << Record{taggedRecord("SRCS", book.epubKind ? 48 : 0, book.source, 12), 0, 4};
    db.records << Record{QByteArray("\xe9\x8e\x01\x02 end of book", 16), 0, quint32(2 * db.records.size())};
    return writeFile(path, build(db));
}

} // namespace ZenoFixture
