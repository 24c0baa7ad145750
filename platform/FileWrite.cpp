#include "FileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vellor {
namespace Files {

namespace {

// As many links as the kernel follows in one path.
const int kMaxLinks = 40;
const int kMaxNameAttempts = 100;

thread_local SyncBatch *t_batch = nullptr;

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(strerror(code));
}

// The file a write to path lands in: path itself, or the end of its chain of links.
bool followLinks(const QString &path, QString *target, QString *error)
{
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        const QByteArray name = QFile::encodeName(current);
        struct stat st;
        if (::lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            *target = current;
            return true;
        }
        QByteArray link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(name.constData(), link.data(), size_t(link.size()));
        if (length < 0 || length >= link.size())
            return fail(error, systemError(length < 0 ? errno : ENAMETOOLONG));
        link.truncate(int(length));
        // A relative link is relative to the folder that holds it.
        current = QDir::cleanPath(QFileInfo(current).absoluteDir().absoluteFilePath(QFile::decodeName(link)));
    }
    return fail(error, systemError(ELOOP));
}

bool entryExists(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Where path really is: with followLast the chain of links at its end followed, then every
// folder above it resolved. A name not there yet keeps its place under its nearest existing
// folder; a dangling link on the way has no real location.
bool realLocation(const QString &path, bool followLast, QString *real, QString *error)
{
    QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (followLast && !followLinks(target, &target, error))
        return false;
    QString parent = QFileInfo(target).absolutePath();
    QString rest = QFileInfo(target).fileName();
    while (!entryExists(parent)) {
        const QString up = QFileInfo(parent).absolutePath();
        if (up == parent)
            break;
        rest = QFileInfo(parent).fileName() + QLatin1Char('/') + rest;
        parent = up;
    }
    const QString canonical = QFileInfo(parent).canonicalFilePath();
    if (canonical.isEmpty())
        return fail(error, QStringLiteral("%1 leads through %2, which leads nowhere").arg(path, parent));
    *real = QDir::cleanPath(canonical + QLatin1Char('/') + rest);
    return true;
}

bool within(const QString &folder, const QString &path, bool followLast, QString *real, QString *why)
{
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    if (folder.trimmed().isEmpty() || realFolder.isEmpty())
        return fail(why, QStringLiteral("%1 is not changed: the book folder %2 is not there").arg(path, folder));
    if (!realLocation(path, followLast, real, why))
        return false;
    if (real->startsWith(realFolder + QLatin1Char('/')) && real->length() > realFolder.length() + 1)
        return true;
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (*real == clean)
        return fail(why, QStringLiteral("%1 lies outside the book folder %2").arg(path, folder));
    return fail(why, QStringLiteral("%1 leads to %2, outside the book folder %3").arg(path, *real, folder));
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// A name beside target that no file has yet, created; -1 when none could be made.
int createBeside(const QString &target, QByteArray *name)
{
    const QFileInfo info(target);
    const QString stem = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.');
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
        *name = QFile::encodeName(stem + QString::number(QRandomGenerator::global()->generate(), 36));
        // 0666: the process's umask decides what a new file may be.
        const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Network and FUSE file systems answer so for fsync on a folder: they keep no folder data to
// sync, and the rename already happened. Not a failed write (git and syncthing agree).
bool cannotSyncFolders(int code)
{
    return code == EINVAL || code == ENOTSUP || code == EROFS;
}

} // namespace

bool liesInside(const QString &folder, const QString &path, QString *why)
{
    QString real;
    return within(folder, path, true, &real, why);
}

bool writeWhole(const QString &path, const QByteArray &bytes, QString *error, bool *opened)
{
    return writeWholeInside(QFileInfo(path).absolutePath(), path, bytes, error, opened);
}

bool writeWholeInside(const QString &bound, const QString &path, const QByteArray &bytes, QString *error,
                      bool *opened)
{
    if (opened)
        *opened = false;
    QString target;
    if (!within(bound, path, true, &target, error))
        return false;
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old;
    const bool exists = ::stat(targetName.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return fail(error, systemError(errno));
    if (exists) {
        if (!S_ISREG(old.st_mode))
            return fail(error, QStringLiteral("%1 is not a regular file").arg(target));
        // Renaming over a read-only file would succeed wherever the folder may be written.
        if (::faccessat(AT_FDCWD, targetName.constData(), W_OK, AT_EACCESS) != 0)
            return fail(error, systemError(errno));
    }

    QByteArray tempName;
    int fd = createBeside(target, &tempName);
    if (opened)
        *opened = fd >= 0;
    if (fd < 0)
        return fail(error, systemError(errno));
    bool ok = writeAll(fd, bytes);
    if (ok && exists) {
        // Owner first: a change of owner clears the set-id bits that the mode then puts back.
        if (old.st_uid != geteuid() || old.st_gid != getegid())
            (void)::fchown(fd, old.st_uid, old.st_gid);
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    ok = ok && ::fdatasync(fd) == 0;
    int code = ok ? 0 : errno;
    // close() may report a write the file system had deferred.
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok && ::rename(tempName.constData(), targetName.constData()) != 0) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        ::unlink(tempName.constData());
        return fail(error, systemError(code));
    }
    const QString folder = QFileInfo(target).absolutePath();
    if (SyncBatch *batch = SyncBatch::current()) {
        batch->addFolder(folder);
        return true;
    }
    return syncFolder(folder, error);
}

bool removeInside(const QString &folder, const QString &path, QString *error)
{
    QString real;
    if (!within(folder, path, true, &real, error))
        return false;
    // The name goes, a link as a link.
    if (::unlink(QFile::encodeName(QFileInfo(path).absoluteFilePath()).constData()) != 0)
        return fail(error, QStringLiteral("%1: %2").arg(path, systemError(errno)));
    return true;
}

bool renameInside(const QString &folder, const QString &from, const QString &to, QString *error)
{
    QString real;
    if (!within(folder, from, true, &real, error) || !within(folder, to, true, &real, error))
        return false;
    if (::rename(QFile::encodeName(QFileInfo(from).absoluteFilePath()).constData(),
                 QFile::encodeName(QFileInfo(to).absoluteFilePath()).constData()) != 0)
        return fail(error, QStringLiteral("%1 -> %2: %3").arg(from, to, systemError(errno)));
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

bool syncFolder(const QString &folder, QString *error)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return fail(error, QStringLiteral("%1: %2").arg(folder, systemError(errno)));
    const bool synced = ::fsync(fd) == 0;
    const int code = errno;
    ::close(fd);
    if (!synced && !cannotSyncFolders(code))
        return fail(error, QStringLiteral("%1: %2").arg(folder, systemError(code)));
    return true;
}

SyncBatch::SyncBatch()
    : m_outer(t_batch)
{
    t_batch = this;
}

SyncBatch::~SyncBatch()
{
    finish();
}

SyncBatch *SyncBatch::current()
{
    return t_batch;
}

bool SyncBatch::finish(QString *error)
{
    if (m_finished)
        return true;
    m_finished = true;
    if (t_batch == this)
        t_batch = m_outer;
    if (m_outer && !m_outer->m_finished) {
        m_outer->m_folders.unite(m_folders);
        return true;
    }
    bool ok = true;
    for (const QString &folder : qAsConst(m_folders)) {
        QString reason;
        if (!syncFolder(folder, &reason)) {
            ok = false;
            if (error)
                *error = reason;
        }
    }
    m_folders.clear();
    return ok;
}

} // namespace Files
} // namespace Vellor
