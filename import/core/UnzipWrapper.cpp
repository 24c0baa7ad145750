#include "UnzipWrapper.h"

#include "platform/FileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

#include <minizip/unzip.h>

namespace {

constexpr int kReadChunk = 16384;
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
    int status = unzGoToFirstFile(handle);
    while (status == UNZ_OK) {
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
                positions.insert(name, {position.pos_in_zip_directory, position.num_of_file});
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
    // entry is read whole first: a failed or damaged one never leaves a partly written file.
    const QString root = QDir::cleanPath(QDir(destinationDir).absolutePath());
    const QString folder = QFileInfo(target).absolutePath();
    QString why;
    // The destination itself is the bound: made by its path, as extractAll makes it.
    if ((!QFileInfo(root).isDir() && !QDir().mkpath(root))
        || (folder != root && !Vellor::Files::makeFoldersInside(root, folder, &why))) {
        unzCloseCurrentFile(handle);
        emit emitConsoleMessage(tr("Unable to write File: ") + entryName);
        emit emitConsoleDebugMessage(why);
        return fail(tr("its folder could not be made"));
    }
    const QString notWritten = tr("it could not be written; is the disk full?");
    if (QFileInfo(target).isDir()) {
        unzCloseCurrentFile(handle);
        emit emitConsoleMessage(tr("Unable to write File: ") + entryName);
        return fail(tr("a folder of that name is in the way"));
    }
    QByteArray bytes;
    QByteArray buffer(kReadChunk, '\0');
    for (;;) {
        const int read = unzReadCurrentFile(handle, buffer.data(), unsigned(buffer.size()));
        if (read < 0) {
            unzCloseCurrentFile(handle);
            return fail(damaged);
        }
        if (read == 0)
            break;
        bytes.append(buffer.constData(), read);
    }
    if (unzCloseCurrentFile(handle) != UNZ_OK) {
        emit emitConsoleMessage(tr("Error closing file: ") + entryName);
        return fail(damaged);
    }
    if (!Vellor::Files::writeWholeInside(root, target, bytes, &why)) {
        emit emitConsoleMessage(tr("Unable to write File: ") + entryName);
        emit emitConsoleDebugMessage(why);
        return fail(Vellor::Files::nameTooLong(target) ? tr("its name is too long for the file system") : notWritten);
    }
    return 0;
}

QDir UnzipWrapper::extractAll(const QString &destinationDir)
{
    failed.clear();
    reasons.clear();
    const QStringList names = fileList();
    QDir destination(destinationDir);
    if (!destination.mkpath(".")) {
        failed << destinationDir;
        reasons.insert(destinationDir, tr("the folder could not be made"));
    }
    for (const QString &name : names) {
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
            if (!QFileInfo(folder).isDir() && !makeFolder(destinationDir, folder))
                emit emitConsoleMessage(tr("Unable to create directory: ") + folder);
        }
        if (extractFile(name, destinationDir) == 1) {
            emit emitConsoleMessage(tr("Extracting File %1 failed!").arg(name));
            if (!target.isEmpty()) {
                failed << name;
                reasons.insert(name, lastFailure);
            }
        }
    }
    return destination;
}
