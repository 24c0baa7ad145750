/*
 * Writes zip and EPUB archives through minizip, from ordinary small ones to ones with a huge entry
 * or very many entries, and can rewrite an archive's end record. The EPUB writers put the same
 * opening entries before the caller's files and share addEntries for them. Each writer creates its
 * archive, adds entries until one fails, then closes it and returns false if any step went wrong.
 * A false result may therefore leave a partial file at the path.
 */
#include "tests/support/EpubFixture.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <minizip/zip.h>
#include <zlib.h>

namespace {

// Uncompressed bytes in one piece (1 MiB); writeEpubWithZeros accepts only multiples of it.
constexpr int kZeroPiece = 1 << 20;
// A final deflate block with no data: fixed codes, the end-of-block code alone.
const char kEmptyFinalBlock[] = {0x03, 0x00};

QByteArray containerFor(const QByteArray &opfEntry)
{
    return "<?xml version=\"1.0\"?><container version=\"1.0\" "
           "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles><rootfile full-path=\""
        + opfEntry + "\" media-type=\"application/oebps-package+xml\"/></rootfiles></container>";
}

// A piece of zeros deflated by a new stream and ended by a full flush: it refers to nothing
// before it, so copies of it in a row decompress to that many pieces.
QByteArray deflatedZeroPiece()
{
    z_stream stream = {};
    // Negative window bits give raw deflate data without a zlib header, which is the form a zip
    // entry holds.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    QByteArray zeros(kZeroPiece, '\0');
    // deflateBound does not count the flush marker, so 64 spare bytes keep the output from filling
    // up.
    QByteArray out(int(deflateBound(&stream, uLong(zeros.size()))) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(zeros.data());
    stream.avail_in = uInt(zeros.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int status = deflate(&stream, Z_FULL_FLUSH);
    // Space left in the output shows that the flush was completed; with none left, deflate could
    // still hold bytes back and the piece could not be repeated.
    const bool whole = status == Z_OK && stream.avail_in == 0 && stream.avail_out > 0;
    out.truncate(int(stream.total_out));
    deflateEnd(&stream);
    return whole ? out : QByteArray();
}

// Once a call fails, ok stops all later minizip calls, but zf stays open: closing it is left to
// the caller.
bool addEntries(zipFile zf, const QList<QPair<QByteArray, QByteArray>> &entries)
{
    bool ok = true;
    for (const auto &e : entries) {
        zip_fileinfo info = {};
        ok = ok && zipOpenNewFileInZip64(zf, e.first.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                         Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zf, e.second.constData(), unsigned(e.second.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(zf) == ZIP_OK;
    }
    return ok;
}

// The mimetype entry leads the list, so the caller's files come after it. An empty opfEntry leaves
// the container out, for a book that names no package file.
QList<QPair<QByteArray, QByteArray>> epubStart(const QByteArray &opfEntry)
{
    QList<QPair<QByteArray, QByteArray>> entries{{"mimetype", "application/epub+zip"}};
    if (!opfEntry.isEmpty())
        entries.append({"META-INF/container.xml", containerFor(opfEntry)});
    return entries;
}

} // namespace

bool writeEpub(const QString &path, const QByteArray &opfEntry, const QList<QPair<QByteArray, QByteArray>> &files)
{
    return writeZip(path, epubStart(opfEntry) + files);
}

bool writeZip(const QString &path, const QList<QPair<QByteArray, QByteArray>> &entries)
{
    zipFile zf = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zf)
        return false;
    const bool ok = addEntries(zf, entries);
    // zipClose stands before ok so that it runs, and frees the handle, even when an entry failed.
    return zipClose(zf, nullptr) == ZIP_OK && ok;
}

bool writeEpubWithZeros(const QString &path, const QByteArray &opfEntry,
                        const QList<QPair<QByteArray, QByteArray>> &files, const QByteArray &zerosName,
                        qint64 zeroBytes)
{
    const QByteArray piece = deflatedZeroPiece();
    // The loop below adds whole pieces only: 3 MiB makes three, while 3 MiB + 1 is refused here,
    // before any file is created.
    if (piece.isEmpty() || zeroBytes % kZeroPiece != 0)
        return false;
    const QByteArray zeros(kZeroPiece, '\0');
    // The checksum of one piece is computed once and then combined per copy, so the zeros are
    // never run through crc32 in full.
    const uLong pieceCrc = crc32(0L, reinterpret_cast<const Bytef *>(zeros.constData()), uInt(zeros.size()));
    uLong crc = crc32(0L, Z_NULL, 0);
    zipFile zf = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zf)
        return false;
    bool ok = addEntries(zf, epubStart(opfEntry) + files);
    zip_fileinfo info = {};
    // The 32-bit size fields cannot state a size from 0xFFFFFFFF up, so such an entry needs the
    // zip64 form from its opening.
    const int zip64 = zeroBytes >= 0xffffffffLL ? 1 : 0;
    // The 1 after the level opens the entry raw: minizip stores the bytes as given and cannot know
    // their size or checksum, so the closing call must supply both.
    ok = ok && zipOpenNewFileInZip2_64(zf, zerosName.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                       Z_BEST_COMPRESSION, 1, zip64) == ZIP_OK;
    for (qint64 done = 0; ok && done < zeroBytes; done += kZeroPiece) {
        ok = zipWriteInFileInZip(zf, piece.constData(), unsigned(piece.size())) == ZIP_OK;
        crc = crc32_combine(crc, pieceCrc, kZeroPiece);
    }
    // The pieces end in a flush, not in a final block; without this one a decoder would look for
    // more data after the last piece.
    ok = ok && zipWriteInFileInZip(zf, kEmptyFinalBlock, sizeof kEmptyFinalBlock) == ZIP_OK;
    ok = ok && zipCloseFileInZipRaw64(zf, ZPOS64_T(zeroBytes), crc) == ZIP_OK;
    return zipClose(zf, nullptr) == ZIP_OK && ok;
}

// The folder number is padded to three digits: index 12345 gives "OEBPS/many/012/entry-12345.txt".
QByteArray manyEntriesName(int index)
{
    return QStringLiteral("OEBPS/many/%1/entry-%2.txt").arg(index / 1000, 3, 10, QLatin1Char('0')).arg(index).toUtf8();
}

QByteArray manyEntriesContent(int index)
{
    // Most are empty: on a disk that discards freed blocks at once, removing a hundred thousand
    // files with data afterwards would take the test minutes.
    return index % 1000 == 0 ? "entry " + QByteArray::number(index) + "\n" : QByteArray();
}

bool writeEpubWithManyEntries(const QString &path, const QByteArray &opfEntry,
                              const QList<QPair<QByteArray, QByteArray>> &files, int count)
{
    zipFile zf = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zf)
        return false;
    bool ok = addEntries(zf, epubStart(opfEntry) + files);
    for (int i = 0; ok && i < count; ++i) {
        const QByteArray name = manyEntriesName(i);
        const QByteArray data = manyEntriesContent(i);
        zip_fileinfo info = {};
        // Stored: the entries are tiny, and a compressor per entry would be the slow part.
        ok = zipOpenNewFileInZip64(zf, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0) == ZIP_OK
             && zipWriteInFileInZip(zf, data.constData(), unsigned(data.size())) == ZIP_OK
             && zipCloseFileInZip(zf) == ZIP_OK;
    }
    return zipClose(zf, nullptr) == ZIP_OK && ok;
}

// Works in place on the last 1024 bytes. Every check comes before the first change, so a false
// result from one of them leaves the archive as it was.
bool hideEntryCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // The end record, its comment (none here) and the zip64 records before it.
    constexpr qint64 kTail = 1024;
    const qint64 tailStart = qMax<qint64>(0, file.size() - kTail);
    if (!file.seek(tailStart))
        return false;
    const QByteArray tail = file.readAll();
    // The end record is 22 bytes long when it has no comment; the last signature in the tail is
    // taken as its start.
    const int end = tail.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0 || tail.size() - end < 22)
        return false;
    QByteArray record = tail.mid(end, 22);
    auto *fields = reinterpret_cast<uchar *>(record.data());
    // Where the file will be cut: at the end record, or further back at the zip64 end record when
    // there is one, so that both zip64 records go.
    qint64 cut = tailStart + end;
    // The zip64 locator is 20 bytes long and stands directly before the end record.
    const int locator = end - 20;
    if (locator >= 0 && tail.mid(locator, 4) == QByteArray("PK\x06\x07", 4)) {
        // The locator holds the zip64 end record's position in the whole file, so it must be
        // turned into a position in tail, and refused when it lies outside.
        const auto zip64End = qint64(qFromLittleEndian<quint64>(tail.constData() + locator + 8));
        if (zip64End < tailStart || zip64End > tailStart + locator)
            return false;
        const char *zip64 = tail.constData() + (zip64End - tailStart);
        if (QByteArray(zip64, 4) != QByteArray("PK\x06\x06", 4))
            return false;
        const quint64 directorySize = qFromLittleEndian<quint64>(zip64 + 40);
        const quint64 directoryOffset = qFromLittleEndian<quint64>(zip64 + 48);
        // The plain record has only 32 bits each for the directory's size and offset.
        if (directoryOffset + directorySize > 0xFFFFFFFFULL)
            return false;
        // The plain record may hold only placeholders here, so the real values are copied over
        // before the zip64 record is dropped.
        qToLittleEndian<quint32>(quint32(directorySize), fields + 12);
        qToLittleEndian<quint32>(quint32(directoryOffset), fields + 16);
        cut = zip64End;
    }
    // Both counts are replaced: the entries on this disk and the entries in total.
    qToLittleEndian<quint16>(0xFFFF, fields + 8);
    qToLittleEndian<quint16>(0xFFFF, fields + 10);
    // Cutting first makes the record the very end of the file: a cut at 5000 leaves 5022 bytes.
    return file.resize(cut) && file.seek(cut) && file.write(record) == record.size();
}

QString unpackingFolderIn(const QString &folder)
{
    const QDir dir(folder);
    // The name starts with a dot, so without QDir::Hidden the folder would not be listed on Unix.
    const QStringList found =
        dir.entryList({QStringLiteral(".px2-unpacking-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    return found.isEmpty() ? QString() : dir.absoluteFilePath(found.first());
}
