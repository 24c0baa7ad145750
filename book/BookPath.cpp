#include "BookPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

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

// Whether the container in root lists opfPath as a rootfile.
bool containerNames(const QString &root, const QString &opfPath)
{
    QFile file(root + QStringLiteral("/META-INF/container.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A stream reader loads no DTD and expands no external entity.
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("rootfile"))
            continue;
        const QString fullPath = xml.attributes().value(QStringLiteral("full-path")).toString();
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

QString BookPath::packageRoot(const QString &opfPath)
{
    const QFileInfo opf(opfPath);
    const QString opfFolder = QDir::cleanPath(opf.absolutePath());
    const QString cleanOpf = QDir::cleanPath(opf.absoluteFilePath());
    QDir folder(opfFolder);
    do {
        if (QFileInfo(folder.absoluteFilePath(QStringLiteral("META-INF"))).isDir())
            return containerNames(folder.absolutePath(), cleanOpf) ? QDir::cleanPath(folder.absolutePath()) : opfFolder;
    } while (folder.cdUp());
    return opfFolder;
}
