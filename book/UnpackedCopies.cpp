#include "UnpackedCopies.h"

#include "BookLock.h"
#include "BookPath.h"
#include "Constants.h"
#include "QFileUtils.h"

#include "import/core/EPubImporter.h"
#include "import/core/EpubContainer.h"
#include "platform/Logger.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <ftw.h>
#include <unistd.h>

namespace {

PX_LOGGER("UnpackedCopies")

// A discarded folder's name: hidden, so that no open takes it for a copy.
const QString kDiscardedPrefix = QStringLiteral(".px2-discarded-");

std::mutex discardsMutex;
std::condition_variable discardsEnded;
int discardsRunning = 0;

int removeEntry(const char *path, const struct stat *, int type, struct FTW *)
{
    // Links are removed as links: nftw does not follow them with FTW_PHYS.
    (type == FTW_DP) ? ::rmdir(path) : ::unlink(path);
    return 0;
}

// Plain system calls only: the removal may still run while the program ends.
void removeInBackground(const QString &folder)
{
    const std::string path = QFile::encodeName(folder).toStdString();
    {
        std::lock_guard<std::mutex> lock(discardsMutex);
        ++discardsRunning;
    }
    std::thread([path] {
        ::nftw(path.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
        std::lock_guard<std::mutex> lock(discardsMutex);
        --discardsRunning;
        discardsEnded.notify_all();
    }).detach();
}

// The names a new unpacking takes: the plain one, or, when that is taken, one with the time
// in milliseconds (so "px2-Book-2" of "Book-2.epub" is not taken for a copy of "Book.epub").
bool isCopyName(const QString &name, const QString &bookFile)
{
    const QString base = kExtractFolderPrefix + QFileInfo(bookFile).completeBaseName();
    if (name == base)
        return true;
    static const QRegularExpression stamp(QStringLiteral("^-\\d{13,}$"));
    return name.startsWith(base) && stamp.match(name.mid(base.size())).hasMatch();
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
        if (QFileInfo::exists(folder.absoluteFilePath() + QLatin1Char('/') + EPubImporter::kUnpackingMarker))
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

void UnpackedCopies::discard(const QString &folder)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || info.isSymLink() || !info.isDir())
        return;
    const QString hidden = info.absoluteDir().absoluteFilePath(
        kDiscardedPrefix + info.fileName() + QLatin1Char('-') + QString::number(QDateTime::currentMSecsSinceEpoch()));
    if (!QDir().rename(info.absoluteFilePath(), hidden)) {
        logger()->warn(QStringLiteral("%1 could not be set aside; removed in place").arg(folder));
        QFileUtils::removeDirectory(folder);
        return;
    }
    removeInBackground(hidden);
}

void UnpackedCopies::sweepDiscarded(const QString &bookFile)
{
    const QDir beside = QFileInfo(bookFile).absoluteDir();
    const QString prefix = kDiscardedPrefix + kExtractFolderPrefix + QFileInfo(bookFile).completeBaseName();
    const QFileInfoList folders = beside.entryInfoList({prefix + QLatin1Char('*')},
                                                       QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &folder : folders) {
        if (!folder.isSymLink())
            removeInBackground(folder.absoluteFilePath());
    }
}

bool UnpackedCopies::waitForDiscards(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(discardsMutex);
    return discardsEnded.wait_for(lock, std::chrono::milliseconds(timeoutMs), [] { return discardsRunning == 0; });
}
