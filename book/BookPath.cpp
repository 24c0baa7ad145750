#include "BookPath.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool startsWithFolder(const QString &folder, const QString &path)
{
    if (folder.isEmpty() || path.isEmpty())
        return false;
    QString prefix = folder;
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    return path.startsWith(prefix) && path.length() > prefix.length();
}

} // namespace

bool BookPath::isInside(const QString &folder, const QString &path)
{
    if (folder.trimmed().isEmpty() || path.trimmed().isEmpty())
        return false;
    const QString cleanFolder = QDir::cleanPath(QDir(folder).absolutePath());
    const QString cleanPath = QDir::cleanPath(QDir(cleanFolder).absoluteFilePath(path));
    if (!startsWithFolder(cleanFolder, cleanPath))
        return false;

    // A link inside the book must not lead the write elsewhere.
    const QString canonicalFolder = QFileInfo(cleanFolder).canonicalFilePath();
    if (canonicalFolder.isEmpty())
        return true;
    QFileInfo info(cleanPath);
    if (info.isSymLink())
        return false;
    QString parent = info.absolutePath();
    while (!QFileInfo::exists(parent) && parent.length() > cleanFolder.length())
        parent = QFileInfo(parent).absolutePath();
    const QString canonicalParent = QFileInfo(parent).canonicalFilePath();
    if (canonicalParent.isEmpty())
        return false;
    return canonicalParent == canonicalFolder || startsWithFolder(canonicalFolder, canonicalParent);
}
