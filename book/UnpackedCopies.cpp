#include "UnpackedCopies.h"

#include "BookLock.h"
#include "BookPath.h"
#include "Constants.h"
#include "QFileUtils.h"

#include "import/core/EpubContainer.h"
#include "platform/FileNames.h"
#include "platform/Logger.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

PX_LOGGER("UnpackedCopies")

// A discarded folder's name: hidden, so that no open takes it for a copy.
const QString kDiscardedPrefix = QStringLiteral(".px2-discarded-");
// A folder being unpacked into: hidden until whole, so that no mark inside it can clash with an
// entry of the book.
const QString kUnpackingPrefix = QStringLiteral(".px2-unpacking-");
// The longest a name in a folder may be.
const int kMaxNameBytes = 255;
// Room for the longest name made from a copy's: a discard of a stamped copy adds a prefix and
// two "-" with a time in milliseconds.
const int kMaxCopyBaseBytes = kMaxNameBytes - 15 - 2 * 20;

std::mutex discardsMutex;
std::condition_variable discardsEnded;
int discardsRunning = 0;
std::set<std::string> removalsRunning;

// Through descriptors opened from the folder, and from the kind readdir gives: no stat per
// entry, and a folder swapped for a link is never followed.
void removeInside(int folder)
{
    DIR *entries = ::fdopendir(folder);
    if (!entries) {
        ::close(folder);
        return;
    }
    while (const dirent *entry = ::readdir(entries)) {
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        if (entry->d_type != DT_DIR && (::unlinkat(folder, name, 0) == 0 || errno != EISDIR))
            continue;
        const int inner = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner >= 0)
            removeInside(inner);
        ::unlinkat(folder, name, AT_REMOVEDIR);
    }
    ::closedir(entries);
}

// Plain system calls only: the removal may still run while the program ends.
void removeInBackground(const QString &folder)
{
    const std::string path = QFile::encodeName(folder).toStdString();
    {
        std::lock_guard<std::mutex> lock(discardsMutex);
        // A sweep while the discard's own removal runs leaves it to that one.
        if (!removalsRunning.insert(path).second)
            return;
        ++discardsRunning;
    }
    std::thread([path] {
        const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder >= 0)
            removeInside(folder);
        ::rmdir(path.c_str());
        std::lock_guard<std::mutex> lock(discardsMutex);
        removalsRunning.erase(path);
        --discardsRunning;
        discardsEnded.notify_all();
    }).detach();
}

// The plain name of bookFile's copies: its beginning, "~" and a hash of the whole when the book's
// name leaves too little room, so that two long names that begin alike never share it.
QString copyBase(const QString &bookFile)
{
    return Vellor::FileNames::shortened(kExtractFolderPrefix + QFileInfo(bookFile).completeBaseName(), kMaxCopyBaseBytes);
}

QString stamp()
{
    return QLatin1Char('-') + QString::number(QDateTime::currentMSecsSinceEpoch());
}

// Whether text is "-" and a time in milliseconds, as stamp() makes it.
bool isStamp(const QStringRef &text)
{
    if (text.size() < 14 || text.at(0) != QLatin1Char('-'))
        return false;
    return std::all_of(text.begin() + 1, text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// The names a new unpacking takes: the plain one, or, when that is taken, one with the time
// in milliseconds (so "px2-Book-2" of "Book-2.epub" is not taken for a copy of "Book.epub").
// Compared as they are written, letter case too.
bool isCopyName(const QString &name, const QString &bookFile)
{
    const QString base = copyBase(bookFile);
    return name == base || (name.startsWith(base) && isStamp(name.midRef(base.size())));
}

// Whether name is prefix, one of bookFile's copy names and a stamp: what a discard makes.
bool isDiscardName(const QString &name, const QString &bookFile)
{
    const int dash = name.lastIndexOf(QLatin1Char('-'));
    return name.startsWith(kDiscardedPrefix) && dash > kDiscardedPrefix.size() && isStamp(name.midRef(dash))
           && isCopyName(name.mid(kDiscardedPrefix.size(), dash - kDiscardedPrefix.size()), bookFile);
}

// Renames from to to unless something already has that name.
bool renameUnlessTaken(const QString &from, const QString &to)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD, QFile::encodeName(to).constData(),
                       RENAME_NOREPLACE)
           == 0;
}

// The folder locked for an unpacking; -1 when another unpacking holds it, or it is no folder.
int lockFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The package document the folder's container names, when it is a file inside the folder.
QString packageIn(const QString &folder)
{
    const QStringList rootFiles = EpubContainer(folder + QStringLiteral("/META-INF/container.xml")).rootFiles();
    for (const QString &fullPath : rootFiles) {
        const QString opf = QDir::cleanPath(QDir(folder).absoluteFilePath(fullPath));
        if (!fullPath.isEmpty() && BookPath::isInside(folder, opf) && QFileInfo(opf).isFile())
            return opf;
    }
    return QString();
}

// When the author last worked in the copy: its newest file, the package or any page, sheet or
// image, as a save writes only what changed. The lock and the book log are written by every
// open, edited or not.
QDateTime lastWorkedIn(const QString &folder, const QString &opf)
{
    QDateTime newest = QFileInfo(opf).lastModified();
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        const QFileInfo info = files.fileInfo();
        if (info.fileName() == Vellor::BookLock::kFileName || info.fileName() == QLatin1String("lx_book.log"))
            continue;
        newest = std::max(newest, info.lastModified());
    }
    return newest;
}

} // namespace

QString UnpackedCopies::folderOf(const QString &bookFile, const QString &opfPath)
{
    const QDir beside = QFileInfo(bookFile).absoluteDir();
    const QString relative = beside.relativeFilePath(QFileInfo(opfPath).absoluteFilePath());
    const QString first = relative.section(QLatin1Char('/'), 0, 0);
    if (relative.startsWith(QLatin1String("../")) || first == relative || !isCopyName(first, bookFile))
        return QString();
    return beside.absoluteFilePath(first);
}

QStringList UnpackedCopies::earlier(const QString &bookFile, const QString &except)
{
    const QDir beside = QFileInfo(bookFile).absoluteDir();
    const QString skipped = QFileInfo(except).canonicalFilePath();
    QList<QPair<QDateTime, QString>> found;
    const QFileInfoList folders = beside.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &folder : folders) {
        if (!isCopyName(folder.fileName(), bookFile) || folder.isSymLink()
            || (!skipped.isEmpty() && folder.canonicalFilePath() == skipped))
            continue;
        const QString opf = packageIn(folder.absoluteFilePath());
        if (!opf.isEmpty())
            found.append({lastWorkedIn(folder.absoluteFilePath(), opf), opf});
    }
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList result;
    for (const auto &entry : found)
        result << entry.second;
    return result;
}

QString UnpackedCopies::startUnpacking(const QString &bookFile, int *lock)
{
    *lock = -1;
    const QDir beside = QFileInfo(bookFile).absoluteDir();
    const QString base = kUnpackingPrefix + copyBase(bookFile);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString folder = beside.absoluteFilePath(base + stamp());
        if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0) {
            if (errno != EEXIST)
                break;
            QThread::msleep(1);
            continue;
        }
        *lock = lockFolder(folder);
        if (*lock >= 0)
            return folder;
        break;
    }
    logger()->error(QStringLiteral("No folder could be made beside %1 to unpack it into").arg(bookFile));
    return QString();
}

QString UnpackedCopies::keep(const QString &bookFile, const QString &folder)
{
    const QDir beside = QFileInfo(bookFile).absoluteDir();
    const QString base = copyBase(bookFile);
    QString name = base;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString kept = beside.absoluteFilePath(name);
        if (renameUnlessTaken(folder, kept))
            return kept;
        if (errno != EEXIST)
            break;
        if (attempt > 0)
            QThread::msleep(1);
        name = base + stamp();
    }
    logger()->error(QStringLiteral("%1 could not be given a name beside %2").arg(folder, bookFile));
    return QString();
}

QString UnpackedCopies::discard(const QString &folder)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || info.isSymLink() || !info.isDir())
        return QString();
    // An unfinished unpacking is named after the copy it would have become.
    QString copy = info.fileName();
    if (copy.startsWith(kUnpackingPrefix))
        copy = copy.mid(kUnpackingPrefix.size());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString hidden = info.absoluteDir().absoluteFilePath(kDiscardedPrefix + copy + stamp());
        if (renameUnlessTaken(info.absoluteFilePath(), hidden)) {
            removeInBackground(hidden);
            return hidden;
        }
        if (errno != EEXIST)
            break;
        QThread::msleep(1);
    }
    logger()->warn(QStringLiteral("%1 could not be set aside; removed in place").arg(folder));
    QFileUtils::removeDirectory(folder);
    return QString();
}

void UnpackedCopies::sweepDiscarded(const QString &bookFile)
{
    const QDir beside = QFileInfo(bookFile).absoluteDir();
    const QFileInfoList folders = beside.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &folder : folders) {
        const QString name = folder.fileName();
        if (folder.isSymLink())
            continue;
        if (isDiscardName(name, bookFile)) {
            removeInBackground(folder.absoluteFilePath());
        } else if (name.startsWith(kUnpackingPrefix) && isCopyName(name.mid(kUnpackingPrefix.size()), bookFile)) {
            // No unpacking holds it: a kill cut it short.
            const int lock = lockFolder(folder.absoluteFilePath());
            if (lock < 0)
                continue;
            logger()->info(QStringLiteral("Removing %1, an unpacking that was cut short").arg(folder.absoluteFilePath()));
            discard(folder.absoluteFilePath());
            ::close(lock);
        }
    }
}

bool UnpackedCopies::waitForDiscards(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(discardsMutex);
    return discardsEnded.wait_for(lock, std::chrono::milliseconds(timeoutMs), [] { return discardsRunning == 0; });
}
