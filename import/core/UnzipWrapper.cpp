#include "UnzipWrapper.h"

#include "platform/FileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>
#include <QTextCodec>
#include <QThread>

#include <minizip/unzip.h>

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
    return QThread::currentThread()->isInterruptionRequested();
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

    entryCount = global.number_entry;
    QStringList directories;
    QStringList files;
    int status = unzGoToFirstFile(handle);
    // One past the bound is enough to name the entry that passes it.
    for (unsigned long long listed = 0; status == UNZ_OK && listed <= kMaxEntries; ++listed) {
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(handle, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            break;
        // Sized from the entry itself, so that long names are read whole.
        QByteArray raw(int(info.size_filename), '\0');
        if (unzGetCurrentFileInfo64(handle, &info, raw.data(), uLong(raw.size()), nullptr, 0, nullptr, 0) != UNZ_OK)
            break;
        const QString name = decodeEntryName(raw, info.flag);
        unz64_file_pos position;
        if (!name.isEmpty() && unzGetFilePos64(handle, &position) == UNZ_OK) {
            if (!positions.contains(name))
                positions.insert(name, {position.pos_in_zip_directory, position.num_of_file, info.uncompressed_size});
            (name.endsWith('/') ? directories : files) << name;
        }
        status = unzGoToNextFile(handle);
    }
    entries = directories + files;
    return entries;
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
    if (unzGetCurrentFileInfo64(handle, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        emit emitConsoleMessage(tr("Unable to retrieve File Information: ") + entryName);
        return fail(damaged);
    }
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
        // minizip stops at the size the directory gives; more would be a damaged archive.
        if (read < 0 || written > info.uncompressed_size) {
            unzCloseCurrentFile(handle);
            return fail(damaged);
        }
        if (read == 0)
            break;
        if (!file.write(buffer.constData(), read, &why)) {
            unzCloseCurrentFile(handle);
            emit emitConsoleMessage(tr("Unable to write File: ") + entryName);
            emit emitConsoleDebugMessage(why);
            return fail(notWritten);
        }
    }
    if (unzCloseCurrentFile(handle) != UNZ_OK) {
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

QString UnzipWrapper::refusedEntry(const QStringList &names, const QString &destinationDir, QString *reason)
{
    const QLocale locale;
    if (entryCount > kMaxEntries && names.size() > int(kMaxEntries)) {
        *reason = tr("it is entry number %1; an archive of more than %2 entries is refused")
                      .arg(locale.toString(kMaxEntries + 1), locale.toString(kMaxEntries));
        return names.at(int(kMaxEntries));
    }
    const qint64 archiveBytes = QFileInfo(zipPath).size();
    const unsigned long long bound = qMax(kFreeUnpackedBytes, kMaxGrowth * (unsigned long long)qMax<qint64>(archiveBytes, 0));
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
            *reason = tr("with it the archive would unpack to %1, more than %2 times its own size of %3")
                          .arg(locale.formattedDataSize(qint64(unpacked)), locale.toString(kMaxGrowth),
                               locale.formattedDataSize(archiveBytes));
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
