#include "FileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Vellor {
namespace Files {

namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool writeWhole(const QString &path, const QByteArray &bytes, QString *error, bool *opened)
{
    const QFileInfo target(path);
    QTemporaryFile file(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    const bool made = file.open();
    if (opened)
        *opened = made;
    if (!made)
        return fail(error, file.errorString());
    const QFileDevice::Permissions permissions = target.exists()
        ? QFile::permissions(path)
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail(error, file.errorString());
    file.setPermissions(permissions);
    file.close();
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(error, QString::fromLocal8Bit(strerror(errno)));
    file.setAutoRemove(false);
    return true;
}

bool commitWhole(QSaveFile &file, QString *error)
{
    if (!file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(error, reason);
    }
    if (!file.commit())
        return fail(error, file.errorString());
    return true;
}

} // namespace Files
} // namespace Vellor
