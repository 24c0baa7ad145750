/*
 * Decides whether a path counts as part of a book, and which folder is the book's. The membership
 * tests leave the real check to Vellor::Files and add the rules for blank input and for relative
 * paths, which are joined to the resolved folder. packageRoot walks up from the package document
 * to a folder whose container lists it.
 */
#include "BookPath.h"

#include "import/core/EpubContainer.h"
#include "platform/FileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Whether the container in root lists opfPath as a rootfile.
bool containerNames(const QString &root, const QString &opfPath)
{
    const QStringList rootFiles = EpubContainer(root + QStringLiteral("/META-INF/container.xml")).rootFiles();
    for (const QString &fullPath : rootFiles) {
        // The container's paths start at root, not at META-INF: OEBPS/a.opf under /b gives
        // /b/OEBPS/a.opf. opfPath must already be absolute and cleaned, since the two are compared
        // as text, case included.
        if (!fullPath.isEmpty() && QDir::cleanPath(QDir(root).absoluteFilePath(fullPath)) == opfPath)
            return true;
    }
    return false;
}

} // namespace

bool BookPath::isInside(const QString &folder, const QString &path)
{
    if (folder.trimmed().isEmpty() || path.trimmed().isEmpty())
        return false;
    // The check resolves the folder itself: only a relative path needs it first.
    if (QFileInfo(path).isAbsolute())
        return Vellor::Files::liesInside(folder, path);
    // Joined, not cleaned: a ".." after a link is the system's to take (Files::systemPath).
    const QString realFolder = Vellor::Files::systemPath(folder);
    return Vellor::Files::liesInside(realFolder, realFolder + QLatin1Char('/') + path);
}

QVector<bool> BookPath::eachInside(const QString &folder, const QStringList &paths, QVector<qint64> *regularSizes)
{
    // Filled before the early return, so that a blank folder also leaves one -1 for each path.
    if (regularSizes)
        regularSizes->fill(-1, paths.size());
    if (folder.trimmed().isEmpty())
        return QVector<bool>(paths.size(), false);
    const QString realFolder = Vellor::Files::systemPath(folder);
    QStringList joined;
    joined.reserve(paths.size());
    for (const QString &path : paths)
        joined << (QFileInfo(path).isAbsolute() ? path : realFolder + QLatin1Char('/') + path);
    QVector<bool> inside = Vellor::Files::eachLiesInside(realFolder, joined, regularSizes);
    // A blank path was joined to the folder too, so that results and paths keep the same index;
    // here it becomes false, as in isInside.
    for (int i = 0; i < paths.size(); ++i)
        inside[i] = inside[i] && !paths[i].trimmed().isEmpty();
    return inside;
}

QString BookPath::chosenFolder(const QString &folder)
{
    // The folder's own "." is its last name: the folder, a link too, is then resolved whole.
    return Vellor::Files::systemPath(folder + QStringLiteral("/."));
}

QString BookPath::refusal(const QString &path, const QString &folder)
{
    return QCoreApplication::translate("BookPath", "Refused to change %1: it lies outside the book folder %2, "
                                                   "or a link leads there")
        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(folder));
}

QString BookPath::packageRoot(const QString &opfPath)
{
    const QFileInfo opf(opfPath);
    const QString opfFolder = QDir::cleanPath(opf.absolutePath());
    const QString cleanOpf = QDir::cleanPath(opf.absoluteFilePath());
    QDir folder(opfFolder);
    // The nearest META-INF folder ends the walk even when its container does not list the package:
    // the answer is then the package's own folder, and nothing higher is tried.
    do {
        if (QFileInfo(folder.absoluteFilePath(QStringLiteral("META-INF"))).isDir())
            return containerNames(folder.absolutePath(), cleanOpf) ? QDir::cleanPath(folder.absolutePath()) : opfFolder;
    } while (folder.cdUp());
    return opfFolder;
}
