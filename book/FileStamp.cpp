#include "FileStamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

QByteArray hashOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

} // namespace

void FileStamp::note(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    m_known = true;
    m_size = info.size();
    m_modified = info.lastModified();
    m_hash = hashOf(bytes);
}

void FileStamp::noteFile(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        note(path, file.readAll());
    else
        forget();
}

bool FileStamp::isChanged(const QString &path) const
{
    if (!m_known)
        return false;
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    if (info.size() == m_size && info.lastModified() == m_modified)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    if (hashOf(file.readAll()) != m_hash)
        return true;
    // Touched, not changed: the next look need not read it again.
    m_size = info.size();
    m_modified = info.lastModified();
    return false;
}
