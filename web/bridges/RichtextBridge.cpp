/*
 * Works out relative image paths for the page script.
 */
#include "RichtextBridge.h"

#include "book/QFileUtils.h"

#include <QUrl>

RichtextBridge::RichtextBridge(QObject *parent)
    : QObject(parent)
{
}

QString RichtextBridge::getRelativizedPath(const QString &basePath, const QString &sourcePath)
{
    const QString base = QUrl(basePath).toLocalFile();
    // Decoded before parsing, so that a "%20" does not end up encoded twice as "%2520".
    const QString source = QUrl(QUrl::fromPercentEncoding(sourcePath.toUtf8())).toLocalFile();
    return QFileUtils::percentEncode(QFileUtils::relativePath(base, source));
}
