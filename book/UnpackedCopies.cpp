#include "UnpackedCopies.h"

#include "BookLock.h"
#include "BookPath.h"
#include "Constants.h"

#include "import/core/EpubContainer.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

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
