#include "UnzipWrapper.h"

#include "Zip64SizeView.h"
#include "platform/FileWrite.h"
#include "platform/Stop.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>
#include <QTextCodec>
#include <QThread>

#include <minizip/unzip.h>
#include <zlib.h>

namespace {

// The piece an entry is streamed in: its memory, whatever the entry's size.
constexpr int kReadChunk = 256 * 1024;
// Any archive may unpack to this much; a larger one only to kMaxGrowth times its own size, so
// that a small file of repeated bytes cannot fill the disk.
constexpr unsigned long long kFreeUnpackedBytes = 1ULL << 30;
constexpr unsigned long long kMaxGrowth = 100;
// Far more than any book holds; each entry is a file to make.
constexpr unsigned long long kMaxEntries = 200000;
// What a file takes on the disk at least, for the room an archive needs.
constexpr unsigned long long kDiskBlock = 4096;
constexpr unsigned long kUtf8NameFlag = 0x800;
// The longest file name the file systems of this platform take, in bytes.
constexpr int kMaxNameBytes = 255;
// A size the directory gives in its zip64 extra field instead.
constexpr unsigned long long kZip64Size = 0xFFFFFFFFULL;
constexpr unsigned kZip64ExtraId = 0x0001;
// Where a central directory entry keeps its compressed and uncompressed sizes and the offset of
// its local header.
constexpr int kCompressedSizeField = 20;
constexpr int kUncompressedSizeField = 24;
constexpr int kLocalHeaderOffsetField = 42;

unsigned littleEndian16(const uchar *p)
{
    return unsigned(p[0]) | unsigned(p[1]) << 8;
}

quint32 littleEndian32(const uchar *p)
{
    return quint32(littleEndian16(p)) | quint32(littleEndian16(p + 2)) << 16;
}

unsigned long long littleEndian64(const uchar *p)
{
    return (unsigned long long)littleEndian32(p) | (unsigned long long)littleEndian32(p + 4) << 32;
}

// Takes the values of a directory entry from its zip64 extended information extra field where
// its own fields say 0xFFFFFFFF: the uncompressed size, the compressed size, the local header
// offset, in that order, each there only when its field says so (the disk number, last, is not
// read).
void takeZip64Fields(const QByteArray &extra, unsigned long long *uncompressed, unsigned long long *compressed,
                     unsigned long long *localHeader)
{
    if (*uncompressed != kZip64Size && *compressed != kZip64Size && *localHeader != kZip64Size)
        return;
    const auto *p = reinterpret_cast<const uchar *>(extra.constData());
    for (int at = 0; at + 4 <= extra.size();) {
        const unsigned id = littleEndian16(p + at);
        const int length = int(littleEndian16(p + at + 2));
        if (at + 4 + length > extra.size())
            return;
        if (id == kZip64ExtraId) {
            int field = at + 4;
            for (unsigned long long *value : {uncompressed, compressed, localHeader}) {
                if (*value != kZip64Size)
                    continue;
                if (field + 8 > at + 4 + length)
                    return;
                *value = littleEndian64(p + field);
                field += 8;
            }
            return;
        }
        at += 4 + length;
    }
}

QString decodeEntryName(const QByteArray &raw, unsigned long flags)
{
    if (flags & kUtf8NameFlag)
        return QString::fromUtf8(raw);
    // Many packagers write UTF-8 without setting the flag; anything else is taken byte for byte.
    QTextCodec::ConverterState state;
    const QString utf8 = QTextCodec::codecForName("UTF-8")->toUnicode(raw.constData(), raw.size(), &state);
    if (state.invalidChars == 0)
        return utf8;
    return QString::fromLatin1(raw);
}

bool interrupted()
{
    return QThread::currentThread()->isInterruptionRequested() || Vellor::Stop::programEnding();
}

// The free bytes of the file system that path is or would be made on.
qint64 freeBytesFor(const QString &path)
{
    QString existing = QDir::cleanPath(QDir(path).absolutePath());
    while (!QFileInfo::exists(existing) && QFileInfo(existing).absolutePath() != existing)
        existing = QFileInfo(existing).absolutePath();
    const QStorageInfo storage(existing);
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

} // namespace

UnzipWrapper::UnzipWrapper(const QString &zipPath)
    : zipPath(zipPath)
    , handle(nullptr)
{
}

UnzipWrapper::~UnzipWrapper()
{
    if (handle)
        close();
}

bool UnzipWrapper::open()
{
    if (handle)
        return false;
    const QByteArray path = QFile::encodeName(zipPath);
    handle = unzOpen64(path.constData());
    return handle == nullptr;
}

int UnzipWrapper::close()
{
    const int status = unzClose(handle);
    handle = nullptr;
    return status;
}

QStringList UnzipWrapper::fileList()
{
    if (!entries.isEmpty())
        return entries;
    unz_global_info64 global;
    if (!handle || unzGetGlobalInfo64(handle, &global) != UNZ_OK)
        return entries;

    QStringList directories;
    QStringList files;
    entryPastBound.clear();
    pastEntryBound = false;
    int status = unzGoToFirstFile(handle);
    // Counted as walked: the end record's count may be anything (0xFFFF reads as "unknown").
    for (unsigned long long listed = 0; status == UNZ_OK; ++listed) {
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(handle, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            break;
        // Sized from the entry itself, so that long names are read whole.
        QByteArray raw(int(info.size_filename), '\0');
        QByteArray extra(int(info.size_file_extra), '\0');
        if (unzGetCurrentFileInfo64(handle, &info, raw.data(), uLong(raw.size()), extra.data(), uLong(extra.size()),
                                    nullptr, 0)
            != UNZ_OK)
            break;
        const QString name = decodeEntryName(raw, info.flag);
        // One past the bound is enough to name the entry that passes it.
        if (listed == kMaxEntries) {
            pastEntryBound = true;
            entryPastBound = name;
            break;
        }
        unsigned long long size = info.uncompressed_size;
        unsigned long long packed = info.compressed_size;
        unz64_file_pos position;
        const bool placed = unzGetFilePos64(handle, &position) == UNZ_OK;
        if (placed)
            overlayZip64Fields(position.pos_in_zip_directory, info, extra, &size, &packed);
        if (!name.isEmpty() && placed) {
            if (!positions.contains(name))
                positions.insert(name, {position.pos_in_zip_directory, position.num_of_file, size});
            (name.endsWith('/') ? directories : files) << name;
        }
        status = unzGoToNextFile(handle);
    }
    entries = directories + files;
    directory.close();
    // Read again through a view that shows minizip the sizes it could not take: the entries'
    // places in the directory stay as listed.
    if (sizeView && !sizeView->isEmpty() && !sizeViewOpen) {
        unzClose(handle);
        handle = unzOpen2_64(QFile::encodeName(zipPath).constData(), sizeView->fileFunctions());
        sizeViewOpen = true;
    }
    return entries;
}

void UnzipWrapper::overlayZip64Fields(unsigned long long directoryOffset, const unz_file_info64 &info,
                                      const QByteArray &extra, unsigned long long *size, unsigned long long *packed)
{
    // The sizes count whether or not the entry is found below.
    unsigned long long unread = 0;
    takeZip64Fields(extra, size, packed, &unread);
    if (!directory.isOpen()) {
        directory.setFileName(zipPath);
        if (!directory.open(QIODevice::ReadOnly))
            return;
    }
    // An archive behind other data has directory offsets that are not file offsets: its
    // entries are not found here and stay as they are.
    if (!directory.seek(qint64(directoryOffset)))
        return;
    const QByteArray header = directory.read(kLocalHeaderOffsetField + 4);
    const auto *p = reinterpret_cast<const uchar *>(header.constData());
    if (header.size() != kLocalHeaderOffsetField + 4 || littleEndian32(p) != 0x02014b50
        || littleEndian32(p + kCompressedSizeField) != info.compressed_size
        || littleEndian32(p + kUncompressedSizeField) != info.uncompressed_size)
        return;
    const unsigned long long ownLocalHeader = littleEndian32(p + kLocalHeaderOffsetField);
    unsigned long long localHeader = ownLocalHeader;
    // Read again with the entry's own values: where the offset lies in the field depends on them.
    unsigned long long ownSize = info.uncompressed_size;
    unsigned long long ownPacked = info.compressed_size;
    takeZip64Fields(extra, &ownSize, &ownPacked, &localHeader);
    // Values that need 64 bits stay as they are.
    if (*size >= kZip64Size || *packed >= kZip64Size || localHeader >= kZip64Size)
        return;
    if (*size == info.uncompressed_size && *packed == info.compressed_size && localHeader == ownLocalHeader)
        return;
    if (!sizeView)
        sizeView = std::make_unique<Zip64SizeView>();
    sizeView->overlayField(directoryOffset + kCompressedSizeField, quint32(*packed));
    sizeView->overlayField(directoryOffset + kUncompressedSizeField, quint32(*size));
    sizeView->overlayField(directoryOffset + kLocalHeaderOffsetField, quint32(localHeader));
}

bool UnzipWrapper::goToEntry(const QString &entryName)
{
    if (!handle)
        return false;
    if (positions.isEmpty())
        fileList();
    const auto it = positions.constFind(entryName);
    if (it != positions.constEnd()) {
        unz64_file_pos position;
        position.pos_in_zip_directory = it->directoryOffset;
        position.num_of_file = it->fileNumber;
        return unzGoToFilePos64(handle, &position) == UNZ_OK;
    }
    const QByteArray name = QFile::encodeName(entryName);
    return unzLocateFile(handle, name.constData(), 0) == UNZ_OK;
}

QString UnzipWrapper::safeTargetPath(const QString &entryName, const QString &destinationDir)
{
    if (entryName.isEmpty() || entryName.startsWith('/') || QDir::isAbsolutePath(entryName))
        return QString();
    const QString cleaned = QDir::cleanPath(entryName);
    if (cleaned == ".." || cleaned.startsWith("../"))
        return QString();
    const QString root = QDir::cleanPath(QDir(destinationDir).absolutePath());
    const QString target = QDir::cleanPath(root + '/' + cleaned);
    if (target != root && !target.startsWith(root.endsWith('/') ? root : root + '/'))
        return QString();
    return target;
}

QString UnzipWrapper::unusableName(const QString &entryName)
{
    const QStringList parts = entryName.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (QFile::encodeName(part).size() > kMaxNameBytes)
            return tr("a part of its name is longer than %1 bytes").arg(kMaxNameBytes);
    }
    const QString last = entryName.endsWith(QLatin1Char('/')) ? QString() : entryName.section(QLatin1Char('/'), -1);
    if (!entryName.endsWith(QLatin1Char('/')) && (last.isEmpty() || last == QLatin1String(".") || last == QLatin1String("..")))
        return tr("its name \"%1\" names a folder, not a file").arg(last);
    return QString();
}

bool UnzipWrapper::makeFolder(const QString &destinationDir, const QString &folder)
{
    const QString root = QDir::cleanPath(QDir(destinationDir).absolutePath());
    return folder == root || Vellor::Files::makeFoldersInside(root, folder);
}

int UnzipWrapper::fail(const QString &reason)
{
    lastFailure = reason;
    return 1;
}

int UnzipWrapper::extractFile(const QString &entryName, const QString &destinationDir)
{
    madeFolders.clear();
    unpackedBytes = 0;
    return extractEntry(entryName, destinationDir, Vellor::Files::DataSync::Now);
}

int UnzipWrapper::extractEntry(const QString &entryName, const QString &destinationDir, Vellor::Files::DataSync sync)
{
    lastFailure.clear();
    if (!goToEntry(entryName)) {
        emit emitConsoleMessage(tr("Unable to locate File: ") + entryName);
        return fail(tr("it is not in the archive"));
    }
    const QString target = safeTargetPath(entryName, destinationDir);
    if (target.isEmpty()) {
        emit emitConsoleMessage(tr("Refusing to extract %1 outside of %2").arg(entryName, destinationDir));
        return fail(tr("its name leads outside the book"));
    }
    const QString unusable = unusableName(entryName);
    if (!unusable.isEmpty()) {
        emit emitConsoleMessage(tr("Unable to write File: ") + entryName);
        return fail(unusable);
    }
    const QString damaged = tr("its data in the archive is damaged");
    unz_file_info64 info;
    QByteArray extra;
    if (unzGetCurrentFileInfo64(handle, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK) {
        extra = QByteArray(int(info.size_file_extra), '\0');
        if (unzGetCurrentFileInfo64(handle, &info, nullptr, 0, extra.data(), uLong(extra.size()), nullptr, 0) != UNZ_OK)
            extra.clear();
    } else {
        emit emitConsoleMessage(tr("Unable to retrieve File Information: ") + entryName);
        return fail(damaged);
    }
    unsigned long long size = info.uncompressed_size;
    unsigned long long packed = info.compressed_size;
    unsigned long long localHeader = 0;
    takeZip64Fields(extra, &size, &packed, &localHeader);
    // minizip checks the data against its checksum only when it read the size it took (an
    // archive the view could not mend).
    const bool ownCheck = size != info.uncompressed_size;
    uLong crc = crc32(0L, Z_NULL, 0);
    if (unzOpenCurrentFile(handle) != UNZ_OK) {
        emit emitConsoleMessage(tr("Unable to retrieve Open File: ") + entryName);
        return fail(damaged);
    }

    // Made, written and renamed only inside destinationDir, through folders opened from it, so
    // that a folder swapped for a link during the extraction never leads an entry elsewhere. The
    // entry is written beside its file and takes its name once whole: a failed or damaged one
    // never leaves a partly written file.
    const QString root = QDir::cleanPath(QDir(destinationDir).absolutePath());
    const QString folder = QFileInfo(target).absolutePath();
    QString why;
    // The destination itself is the bound: made by its path, as extractAll makes it.
    const bool folderMade = madeFolders.contains(folder)
                            || ((QFileInfo(root).isDir() || QDir().mkpath(root))
                                && (folder == root || Vellor::Files::makeFoldersInside(root, folder, &why)));
    if (!folderMade) {
        unzCloseCurrentFile(handle);
        emit emitConsoleMessage(tr("Unable to write File: ") + entryName);
        emit emitConsoleDebugMessage(why);
        return fail(tr("its folder could not be made"));
    }
    madeFolders.insert(folder);
    const QString notWritten = tr("it could not be written; is the disk full?");
    Vellor::Files::PieceWriter file;
    if (!file.open(root, target, &why)) {
        unzCloseCurrentFile(handle);
        emit emitConsoleMessage(tr("Unable to write File: ") + entryName);
        emit emitConsoleDebugMessage(why);
        return fail(QFileInfo(target).isDir() ? tr("a folder of that name is in the way") : notWritten);
    }
    if (buffer.size() != kReadChunk)
        buffer = QByteArray(kReadChunk, '\0');
    unsigned long long written = 0;
    for (;;) {
        if (interrupted()) {
            unzCloseCurrentFile(handle);
            stopped = true;
            return fail(tr("the unpacking was cancelled"));
        }
        const int read = unzReadCurrentFile(handle, buffer.data(), unsigned(buffer.size()));
        written += read > 0 ? unsigned(read) : 0;
        // The directory's size is the entry's: more, or less, is a damaged archive.
        if (read < 0 || written > size || (read == 0 && written != size)) {
            unzCloseCurrentFile(handle);
            return fail(damaged);
        }
        if (read == 0)
            break;
        // Bounded as written too, whatever the directory said.
        unpackedBytes += unsigned(read);
        if (unpackedBytes > unpackBound()) {
            unzCloseCurrentFile(handle);
            return fail(growthRefusal(unpackedBytes));
        }
        if (ownCheck)
            crc = crc32(crc, reinterpret_cast<const Bytef *>(buffer.constData()), uInt(read));
        if (!file.write(buffer.constData(), read, &why)) {
            unzCloseCurrentFile(handle);
            emit emitConsoleMessage(tr("Unable to write File: ") + entryName);
            emit emitConsoleDebugMessage(why);
            return fail(notWritten);
        }
    }
    if (unzCloseCurrentFile(handle) != UNZ_OK || (ownCheck && crc != info.crc)) {
        emit emitConsoleMessage(tr("Error closing file: ") + entryName);
        return fail(damaged);
    }
    if (!file.commit(sync, &why)) {
        emit emitConsoleMessage(tr("Unable to write File: ") + entryName);
        emit emitConsoleDebugMessage(why);
        return fail(Vellor::Files::nameTooLong(target) ? tr("its name is too long for the file system") : notWritten);
    }
    return 0;
}

unsigned long long UnzipWrapper::unpackBound() const
{
    return qMax(kFreeUnpackedBytes, kMaxGrowth * (unsigned long long)qMax<qint64>(QFileInfo(zipPath).size(), 0));
}

QString UnzipWrapper::growthRefusal(unsigned long long unpacked) const
{
    const QLocale locale;
    return tr("with it the archive would unpack to %1, more than %2 times its own size of %3")
        .arg(locale.formattedDataSize(qint64(unpacked)), locale.toString(kMaxGrowth),
             locale.formattedDataSize(QFileInfo(zipPath).size()));
}

QString UnzipWrapper::refusedEntry(const QStringList &names, const QString &destinationDir, QString *reason)
{
    const QLocale locale;
    if (pastEntryBound) {
        *reason = tr("it is entry number %1; an archive of more than %2 entries is refused")
                      .arg(locale.toString(kMaxEntries + 1), locale.toString(kMaxEntries));
        return entryPastBound.isEmpty() ? tr("entry number %1").arg(locale.toString(kMaxEntries + 1)) : entryPastBound;
    }
    const unsigned long long bound = unpackBound();
    const qint64 freeBytes = freeBytesFor(destinationDir);
    unsigned long long unpacked = 0;
    unsigned long long onDisk = 0;
    for (const QString &name : names) {
        if (name.endsWith('/') || safeTargetPath(name, destinationDir).isEmpty())
            continue;
        const unsigned long long size = positions.value(name).size;
        unpacked += size;
        onDisk += (size + kDiskBlock - 1) / kDiskBlock * kDiskBlock;
        if (unpacked > bound) {
            *reason = growthRefusal(unpacked);
            return name;
        }
        if (freeBytes >= 0 && onDisk > (unsigned long long)freeBytes) {
            *reason = tr("with it the archive would take %1 on the disk, more than the %2 free there")
                          .arg(locale.formattedDataSize(qint64(onDisk)), locale.formattedDataSize(freeBytes));
            return name;
        }
    }
    return QString();
}

QDir UnzipWrapper::extractAll(const QString &destinationDir)
{
    failed.clear();
    reasons.clear();
    madeFolders.clear();
    stopped = false;
    unpackedBytes = 0;
    const QStringList names = fileList();
    QDir destination(destinationDir);
    QString refusal;
    const QString refused = refusedEntry(names, destinationDir, &refusal);
    if (!refused.isEmpty()) {
        emit emitConsoleMessage(tr("Extracting File %1 failed!").arg(refused));
        failed << refused;
        reasons.insert(refused, refusal);
        return destination;
    }
    if (!destination.mkpath(".")) {
        failed << destinationDir;
        reasons.insert(destinationDir, tr("the folder could not be made"));
    }
    bool wrote = false;
    for (const QString &name : names) {
        if (interrupted()) {
            stopped = true;
            failed << name;
            reasons.insert(name, tr("the unpacking was cancelled"));
            break;
        }
        const QString target = safeTargetPath(name, destinationDir);
        if (name.endsWith('/')) {
            const QString unusable = target.isEmpty() ? QString() : unusableName(name);
            if (target.isEmpty() || !unusable.isEmpty() || !makeFolder(destinationDir, target)) {
                emit emitConsoleMessage(tr("Unable to create directory %1 under %2").arg(name, destinationDir));
                // A refused name is no loss: the package never meant a place outside.
                if (!target.isEmpty()) {
                    failed << name;
                    reasons.insert(name, !unusable.isEmpty() ? unusable : tr("the folder could not be made"));
                }
            }
            continue;
        }
        if (!target.isEmpty()) {
            const QString folder = QFileInfo(target).absolutePath();
            if (!madeFolders.contains(folder) && !QFileInfo(folder).isDir() && !makeFolder(destinationDir, folder))
                emit emitConsoleMessage(tr("Unable to create directory: ") + folder);
        }
        if (extractEntry(name, destinationDir, Vellor::Files::DataSync::Later) == 1) {
            if (stopped) {
                failed << name;
                reasons.insert(name, lastFailure);
                break;
            }
            emit emitConsoleMessage(tr("Extracting File %1 failed!").arg(name));
            if (!target.isEmpty()) {
                failed << name;
                reasons.insert(name, lastFailure);
            }
        } else {
            wrote = true;
        }
    }
    // One sync for the whole archive: a sync per file would cost more than the unpacking.
    QString why;
    if (wrote && !stopped && !Vellor::Files::syncFileSystem(destination.absolutePath(), &why)) {
        emit emitConsoleDebugMessage(why);
        failed << destinationDir;
        reasons.insert(destinationDir, tr("it could not be written; is the disk full?"));
    }
    return destination;
}
