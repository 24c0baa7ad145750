#include "FileWrite.h"

#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <functional>
#include <climits>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vellor {
namespace Files {

namespace {

// As many links as the kernel follows in one path.
const int kMaxLinks = 40;
const int kMaxNameAttempts = 100;
// Fewer names than this are not worth a thread of their own.
const int kPathsForAPart = 128;
// Marks a temporary file of writeWholeInside: ".<name>.px2tmp-<random>".
const char kTempMark[] = ".px2tmp-";
const int kTempRandomLength = 12;
// The longest name a folder of the usual file systems takes, in bytes.
const int kNameMax = NAME_MAX;

thread_local SyncBatch *t_batch = nullptr;
std::atomic<quint64> g_folderSyncFailures{0};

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
// With regularSize, the size of path when it names a regular file itself, else -1. notText is
// set when a link on the way leads to a name that is no text.
bool followLinks(const QString &path, QString *target, QString *error, qint64 *regularSize = nullptr,
                 bool *notText = nullptr)
{
    QString current = QFileInfo(path).absoluteFilePath();
    if (regularSize)
        *regularSize = -1;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        const QByteArray name = QFile::encodeName(current);
        struct stat st;
        const bool there = ::lstat(name.constData(), &st) == 0;
        if (!there || !S_ISLNK(st.st_mode)) {
            if (regularSize && there && hop == 0 && S_ISREG(st.st_mode))
                *regularSize = qint64(st.st_size);
            *target = current;
            return true;
        }
        QByteArray link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(name.constData(), link.data(), size_t(link.size()));
        if (length < 0 || length >= link.size())
            return fail(error, systemError(length < 0 ? errno : ENAMETOOLONG));
        link.truncate(int(length));
        // A target that is no text would be looked for under another name.
        const QString text = QFile::decodeName(link);
        if (QFile::encodeName(text) != link) {
            if (notText)
                *notText = true;
            return fail(error, QStringLiteral("%1 is a link whose target's name is no text").arg(current));
        }
        // A relative link is relative to the folder that holds it; a ".." in it climbs from
        // where the links before it lead, as the system climbs.
        current = systemPath(text.startsWith(QLatin1Char('/')) ? text
                                                               : QFileInfo(current).path() + QLatin1Char('/') + text);
    }
    return fail(error, systemError(ELOOP));
}

bool entryExists(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// What the system made of one folder's name: its real name, and whether that name leads back
// to the same bytes; a null name when it could not be resolved.
struct ResolvedFolder
{
    QString text;
    bool sameBytes = false;
};
// Folders resolved during one check of many paths made at one time.
using ResolvedFolders = QHash<QString, ResolvedFolder>;

ResolvedFolder resolveFolder(const QString &folder, ResolvedFolders *folders)
{
    if (folders) {
        const auto known = folders->constFind(folder);
        if (known != folders->constEnd())
            return known.value();
    }
    ResolvedFolder result;
    char resolved[PATH_MAX];
    if (::realpath(QFile::encodeName(folder).constData(), resolved)) {
        result.text = QFile::decodeName(resolved);
        result.sameBytes = QFile::encodeName(result.text) == resolved;
    }
    if (folders)
        folders->insert(folder, result);
    return result;
}

// systemPath; folderResolved tells whether the system resolved the folder the path's last
// name stands in (not only one further up, as for a folder not there or not searchable).
QString resolvedPath(const QString &path, bool *folderResolved, ResolvedFolders *folders = nullptr,
                     bool *nameIsText = nullptr)
{
    if (folderResolved)
        *folderResolved = false;
    if (nameIsText)
        *nameIsText = true;
    QString absolute = QFileInfo(path).isAbsolute() ? path : QDir::currentPath() + QLatin1Char('/') + path;
    while (absolute.size() > 1 && absolute.endsWith(QLatin1Char('/')))
        absolute.chop(1);
    int cut = absolute.lastIndexOf(QLatin1Char('/'));
    QString folder = absolute.left(cut);
    QString rest = absolute.mid(cut + 1);
    if (rest == QLatin1String(".") || rest == QLatin1String("..")) {
        folder = absolute;
        rest.clear();
    }
    // The nearest folder on the way that is there, resolved by the system: a ".." after a link
    // climbs from where the link leads, not from the link's own folder.
    for (;;) {
        if (folder.isEmpty())
            folder = QStringLiteral("/");
        const ResolvedFolder resolved = resolveFolder(folder, folders);
        if (!resolved.text.isNull()) {
            // The folder the name stands in, not one further up, and named by text that leads
            // back to the same bytes (a name that is no text reads back as another name).
            if (folderResolved)
                *folderResolved = !rest.contains(QLatin1Char('/')) && resolved.sameBytes;
            if (nameIsText)
                *nameIsText = resolved.sameBytes;
            return QDir::cleanPath(resolved.text + QLatin1Char('/') + rest);
        }
        if (folder == QLatin1String("/"))
            return QDir::cleanPath(absolute);
        cut = folder.lastIndexOf(QLatin1Char('/'));
        rest = folder.mid(cut + 1) + QLatin1Char('/') + rest;
        folder = folder.left(cut);
    }
}

// Where path really is: with followLast the chain of links at its end followed, then every
// folder above it resolved. A name not there yet keeps its place under its nearest existing
// folder; a dangling link on the way has no real location. A real name that is no text would
// read back as another place's: the path has no real location as text then, and notText is set.
bool realLocation(const QString &path, bool followLast, QString *real, QString *error,
                  ResolvedFolders *folders = nullptr, qint64 *regularSize = nullptr, bool *notText = nullptr)
{
    const auto noText = [&]() {
        if (notText)
            *notText = true;
        return fail(error, QStringLiteral("%1 leads through a folder whose name is no text").arg(path));
    };
    bool folderResolved = false;
    bool nameIsText = true;
    QString target = resolvedPath(path, &folderResolved, folders, &nameIsText);
    if (!nameIsText)
        return noText();
    const QString resolved = target;
    if (followLast && !followLinks(target, &target, error, regularSize, notText))
        return false;
    // A folder named by text that reads back as other bytes: what was looked at is another file.
    if (regularSize && !folderResolved)
        *regularSize = -1;
    // No link at its end: the folder it stands in was resolved by the system just now.
    if (folderResolved && target == resolved) {
        *real = target;
        return true;
    }
    QString parent = QFileInfo(target).absolutePath();
    QString rest = QFileInfo(target).fileName();
    while (!entryExists(parent)) {
        const QString up = QFileInfo(parent).absolutePath();
        if (up == parent)
            break;
        rest = QFileInfo(parent).fileName() + QLatin1Char('/') + rest;
        parent = up;
    }
    char resolvedName[PATH_MAX];
    if (!::realpath(QFile::encodeName(parent).constData(), resolvedName))
        return fail(error, QStringLiteral("%1 leads through %2, which leads nowhere").arg(path, parent));
    const QString canonical = QFile::decodeName(resolvedName);
    if (QFile::encodeName(canonical) != QByteArray(resolvedName))
        return noText();
    *real = QDir::cleanPath(canonical + QLatin1Char('/') + rest);
    return true;
}

// The folder's real name; empty when it is not there, or when that name is no text (it would
// read back as another folder's; notText is set then).
QString realFolderOf(const QString &folder, bool *notText = nullptr)
{
    char resolved[PATH_MAX];
    if (folder.isEmpty() || !::realpath(QFile::encodeName(folder).constData(), resolved))
        return QString();
    const QString text = QFile::decodeName(resolved);
    if (QFile::encodeName(text) == QByteArray(resolved))
        return text;
    if (notText)
        *notText = true;
    return QString();
}

// Whether the file path names (links followed) is there and really lies inside folder, judged
// on the system's own bytes: for names that are no text, which the rules on text cannot follow.
bool insideByBytes(const QString &folder, const QString &path)
{
    char realFolder[PATH_MAX];
    char real[PATH_MAX];
    if (folder.trimmed().isEmpty() || path.isEmpty() || !::realpath(QFile::encodeName(folder).constData(), realFolder)
        || !::realpath(QFile::encodeName(path).constData(), real))
        return false;
    QByteArray under(realFolder);
    if (!under.endsWith('/'))
        under += '/';
    const QByteArray location(real);
    return location.startsWith(under) && location.size() > under.size();
}

bool strictlyUnder(const QString &realFolder, const QString &real)
{
    return real.startsWith(realFolder + QLatin1Char('/')) && real.length() > realFolder.length() + 1;
}

// Checks that path (with followLast the end of its chain of links, else the name itself) really
// lies inside folder; realFolder and real get both real locations.
bool within(const QString &folder, const QString &path, bool followLast, QString *realFolder, QString *real,
            QString *why, bool *notText = nullptr)
{
    *realFolder = realFolderOf(folder, notText);
    if (notText && *notText)
        return fail(why, QStringLiteral("%1 is not changed: the book folder %2 has a name that is no text").arg(path, folder));
    if (folder.trimmed().isEmpty() || realFolder->isEmpty())
        return fail(why, QStringLiteral("%1 is not changed: the book folder %2 is not there").arg(path, folder));
    if (!realLocation(path, followLast, real, why, nullptr, nullptr, notText))
        return false;
    if (strictlyUnder(*realFolder, *real))
        return true;
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (*real == clean)
        return fail(why, QStringLiteral("%1 lies outside the book folder %2").arg(path, folder));
    return fail(why, QStringLiteral("%1 leads to %2, outside the book folder %3").arg(path, *real, folder));
}

// Network and FUSE file systems answer so for fsync on a folder: they keep no folder data to
// sync, and the rename already happened. Not a failed write (git and syncthing agree).
bool cannotSyncFolders(int code)
{
    return code == EINVAL || code == ENOTSUP || code == EROFS;
}

std::function<void(const QString &)> &checkedHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

void checked(const QString &path)
{
    if (checkedHook())
        checkedHook()(path);
}

// A descriptor of a folder reached from the real book folder one name at a time, no link
// followed: a folder swapped for a link after the check makes the walk fail, never lead away.
class OpenFolder
{
public:
    OpenFolder() = default;
    ~OpenFolder()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenFolder(const OpenFolder &) = delete;
    OpenFolder &operator=(const OpenFolder &) = delete;

    // realPath is realFolder or lies under it, both free of links; missing names on the way are
    // made when make is set.
    bool open(const QString &realFolder, const QString &realPath, bool make, QString *error)
    {
        m_path = realPath;
        m_fd = ::open(QFile::encodeName(realFolder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (m_fd < 0)
            return fail(error, QStringLiteral("%1: %2").arg(realFolder, systemError(errno)));
        if (realPath == realFolder)
            return true;
        const QStringList names = realPath.mid(realFolder.length() + 1).split(QLatin1Char('/'));
        for (const QString &name : names) {
            const QByteArray encoded = QFile::encodeName(name);
            if (make && ::mkdirat(m_fd, encoded.constData(), 0777) != 0 && errno != EEXIST)
                return fail(error, QStringLiteral("%1: %2").arg(realPath, systemError(errno)));
            const int next = ::openat(m_fd, encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            const int code = errno;
            // The names were free of links when checked: a link now was put there since.
            struct stat st;
            const bool link = next < 0 && ::fstatat(m_fd, encoded.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
                              && S_ISLNK(st.st_mode);
            ::close(m_fd);
            m_fd = next;
            if (m_fd < 0)
                return fail(error, link ? QStringLiteral("%1 changed while it was being written").arg(realPath)
                                        : QStringLiteral("%1: %2").arg(realPath, systemError(code)));
        }
        return true;
    }

    int fd() const { return m_fd; }
    const QString &path() const { return m_path; }

    // Syncs the folder now, or leaves it to the batch of this thread.
    bool sync(QString *error) const
    {
        if (SyncBatch *batch = SyncBatch::current()) {
            batch->addFolder(m_path);
            return true;
        }
        if (::fsync(m_fd) != 0 && !cannotSyncFolders(errno)) {
            const int code = errno;
            ++g_folderSyncFailures;
            return fail(error, QStringLiteral("%1: %2").arg(m_path, systemError(code)));
        }
        return true;
    }

private:
    int m_fd = -1;
    QString m_path;
};

// A checked name: the descriptor of the folder that really holds it, and its name there.
struct Place
{
    OpenFolder folder;
    QByteArray name;
};

// Checks path against bound, then opens the folder that really holds it. With followLast the
// end of its chain of links is the place; otherwise the name itself, whose chain of links, if
// any, must lead inside too.
bool place(const QString &bound, const QString &path, bool followLast, Place *where, QString *error)
{
    QString realFolder;
    QString real;
    if (!within(bound, path, followLast, &realFolder, &real, error))
        return false;
    if (!followLast) {
        QString realFolderAgain;
        QString target;
        if (!within(bound, path, true, &realFolderAgain, &target, error))
            return false;
    }
    checked(path);
    const QString parent = QFileInfo(real).path();
    if (!where->folder.open(realFolder, parent, false, error))
        return false;
    where->name = QFile::encodeName(QFileInfo(real).fileName());
    return true;
}

bool writeAll(int fd, const char *p, qint64 left)
{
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

bool writeAll(int fd, const QByteArray &bytes)
{
    return writeAll(fd, bytes.constData(), bytes.size());
}

QString randomPart()
{
    QString part = QString::number(QRandomGenerator::global()->generate64(), 36);
    return part.rightJustified(kTempRandomLength, QLatin1Char('0')).right(kTempRandomLength);
}

// A name beside target in folder that no entry has yet, created; -1 when none could be made.
int createBeside(int folder, const QByteArray &target, QByteArray *name)
{
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
        *name = QFile::encodeName(temporaryName(QFile::decodeName(target), randomPart()));
        // 0666: the process's umask decides what a new file may be.
        const int fd = ::openat(folder, name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Writes bytes into the open file and ends it: every byte on the disk, closed cleanly.
bool finishFile(int fd, const QByteArray &bytes, const struct stat *old, int *code)
{
    bool ok = writeAll(fd, bytes);
    if (ok && old) {
        // Owner first: a change of owner clears the set-id bits that the mode then puts back.
        if (old->st_uid != geteuid() || old->st_gid != getegid())
            (void)::fchown(fd, old->st_uid, old->st_gid);
        ok = ::fchmod(fd, old->st_mode & 07777) == 0;
    }
    ok = ok && ::fdatasync(fd) == 0;
    *code = ok ? 0 : errno;
    // close() may report a write the file system had deferred.
    if (::close(fd) != 0 && ok) {
        ok = false;
        *code = errno;
    }
    return ok;
}

} // namespace

QString temporaryName(const QString &fileName, const QString &randomPart)
{
    // Only as much of the name as leaves the whole within the longest name a folder takes, cut
    // between characters: any name the folder holds can be written through one.
    const int room = kNameMax - 1 - int(qstrlen(kTempMark)) - QFile::encodeName(randomPart).size();
    QString kept = fileName;
    if (QFile::encodeName(kept).size() > room) {
        int bytes = 0;
        int length = 0;
        while (length < fileName.size()) {
            const int step = fileName.at(length).isHighSurrogate() && length + 1 < fileName.size() ? 2 : 1;
            const int size = QFile::encodeName(fileName.mid(length, step)).size();
            if (bytes + size > room)
                break;
            bytes += size;
            length += step;
        }
        kept = fileName.left(length);
    }
    return QStringLiteral(".") + kept + QLatin1String(kTempMark) + randomPart;
}

bool nameTooLong(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (QFile::encodeName(absolute).size() >= PATH_MAX)
        return true;
    const QStringList names = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &name : names) {
        if (QFile::encodeName(name).size() > kNameMax)
            return true;
    }
    return false;
}

QString systemPath(const QString &path)
{
    bool nameIsText = true;
    const QString resolved = resolvedPath(path, nullptr, nullptr, &nameIsText);
    if (nameIsText)
        return resolved;
    // The real name would read back as another file's: the path as given still leads to its own.
    return QFileInfo(path).isAbsolute() ? path : QDir::currentPath() + QLatin1Char('/') + path;
}

bool isTemporaryName(const QString &name)
{
    const int mark = name.lastIndexOf(QLatin1String(kTempMark));
    if (!name.startsWith(QLatin1Char('.')) || mark <= 1)
        return false;
    const QString random = name.mid(mark + int(qstrlen(kTempMark)));
    if (random.length() != kTempRandomLength)
        return false;
    for (const QChar c : random) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))))
            return false;
    }
    return true;
}

void setCheckedHook(std::function<void(const QString &)> hook)
{
    checkedHook() = std::move(hook);
}

bool namedByText(const QString &path)
{
    if (path.isEmpty() || QFileInfo(path).isAbsolute())
        return true;
    char working[PATH_MAX];
    if (!::getcwd(working, sizeof working))
        return false;
    return QFile::encodeName(QFile::decodeName(working)) == QByteArray(working);
}

bool openRegular(const QString &path, QFile *file)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat info;
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool liesInside(const QString &folder, const QString &path, QString *why)
{
    QString realFolder;
    QString real;
    bool notText = false;
    if (within(folder, path, true, &realFolder, &real, why, &notText))
        return true;
    // Read through the name given, such a file is the one judged; a write refuses it (place).
    return notText && insideByBytes(folder, path);
}

QVector<bool> eachLiesInside(const QString &folder, const QStringList &paths, QVector<qint64> *regularSizes)
{
    QVector<bool> inside(paths.size(), false);
    if (regularSizes)
        regularSizes->fill(-1, paths.size());
    bool folderNotText = false;
    const QString realFolder = realFolderOf(folder, &folderNotText);
    if (folder.trimmed().isEmpty() || (realFolder.isEmpty() && !folderNotText))
        return inside;
    // Sized and written before any thread starts: each thread writes its own entries only.
    bool *insideAt = inside.data();
    qint64 *sizeAt = regularSizes ? regularSizes->data() : nullptr;
    const auto check = [&](int from, int to) {
        ResolvedFolders folders;
        for (int i = from; i < to; ++i) {
            QString real;
            bool notText = folderNotText;
            insideAt[i] = !notText
                          && realLocation(paths[i], true, &real, nullptr, &folders, sizeAt ? &sizeAt[i] : nullptr,
                                          &notText)
                          && strictlyUnder(realFolder, real);
            if (notText) {
                insideAt[i] = insideByBytes(folder, paths[i]);
                if (sizeAt)
                    sizeAt[i] = -1;
            }
        }
    };
    // A long book's pages are looked at in parts side by side: each name is mostly text work.
    const int parts = paths.size() >= kPathsForAPart * 2 ? std::min(3, paths.size() / kPathsForAPart) : 1;
    std::vector<std::thread> helpers;
    int from = paths.size();
    for (int part = parts - 1; part > 0; --part) {
        const int start = int(qint64(paths.size()) * part / parts);
        try {
            helpers.emplace_back(check, start, from);
        } catch (const std::system_error &) {
            // No thread to be had: this thread checks that part too.
            break;
        }
        from = start;
    }
    check(0, from);
    for (std::thread &helper : helpers)
        helper.join();
    return inside;
}

bool writeWhole(const QString &path, const QByteArray &bytes, QString *error, bool *opened)
{
    return writeWholeInside(QFileInfo(path).absolutePath(), path, bytes, error, opened);
}

namespace {

// writeWholeInside, and with followLast false replaceWholeInside.
bool writeWholeAt(const QString &bound, const QString &path, const QByteArray &bytes, bool followLast,
                  QString *error, bool *opened)
{
    if (opened)
        *opened = false;
    Place where;
    if (!place(bound, path, followLast, &where, error))
        return false;
    const int folder = where.folder.fd();
    const QString target = where.folder.path() + QLatin1Char('/') + QFile::decodeName(where.name);
    struct stat old;
    const bool exists = ::fstatat(folder, where.name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT)
        return fail(error, systemError(errno));
    // A link to be replaced is the name only: nothing of the file it leads to is kept.
    const bool replacedLink = exists && !followLast && S_ISLNK(old.st_mode);
    if (exists && !replacedLink) {
        // The end of the chain was no link when checked: one now was put there since.
        if (S_ISLNK(old.st_mode))
            return fail(error, QStringLiteral("%1 changed while it was being written").arg(target));
        if (!S_ISREG(old.st_mode))
            return fail(error, QStringLiteral("%1 is not a regular file").arg(target));
        // Renaming over a read-only file would succeed wherever the folder may be written.
        if (::faccessat(folder, where.name.constData(), W_OK, AT_EACCESS) != 0)
            return fail(error, systemError(errno));
    }

    QByteArray tempName;
    const int fd = createBeside(folder, where.name, &tempName);
    if (opened)
        *opened = fd >= 0;
    if (fd < 0)
        return fail(error, systemError(errno));
    int code = 0;
    bool ok = finishFile(fd, bytes, exists && !replacedLink ? &old : nullptr, &code);
    if (ok && ::renameat(folder, tempName.constData(), folder, where.name.constData()) != 0) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        ::unlinkat(folder, tempName.constData(), 0);
        return fail(error, systemError(code));
    }
    return where.folder.sync(error);
}

} // namespace

bool linkAtName(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool writeWholeInside(const QString &bound, const QString &path, const QByteArray &bytes, QString *error,
                      bool *opened)
{
    return writeWholeAt(bound, path, bytes, true, error, opened);
}

bool replaceWholeInside(const QString &bound, const QString &path, const QByteArray &bytes, QString *error,
                        bool *opened)
{
    return writeWholeAt(bound, path, bytes, false, error, opened);
}

namespace {

// Renames from to a name nothing has: an entry that took to's name meanwhile stays, and the
// rename fails with EEXIST.
bool renameNew(int folder, const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(folder, from.constData(), folder, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a hard link is made only under a free name too.
    if (::linkat(folder, from.constData(), folder, to.constData(), 0) != 0)
        return false;
    ::unlinkat(folder, from.constData(), 0);
    return true;
}

} // namespace

struct PieceWriter::State
{
    Place where;
    QByteArray tempName;
    int fd = -1;
    bool exists = false;
    struct stat old;
};

PieceWriter::PieceWriter() = default;

PieceWriter::~PieceWriter()
{
    cancel();
}

bool PieceWriter::open(const QString &bound, const QString &path, QString *error)
{
    cancel();
    auto state = std::make_unique<State>();
    if (!place(bound, path, true, &state->where, error))
        return false;
    const int folder = state->where.folder.fd();
    const QByteArray &name = state->where.name;
    const QString target = state->where.folder.path() + QLatin1Char('/') + QFile::decodeName(name);
    state->exists = ::fstatat(folder, name.constData(), &state->old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!state->exists && errno != ENOENT)
        return fail(error, systemError(errno));
    if (state->exists) {
        // The end of the chain was no link when checked: one now was put there since.
        if (S_ISLNK(state->old.st_mode))
            return fail(error, QStringLiteral("%1 changed while it was being written").arg(target));
        if (!S_ISREG(state->old.st_mode))
            return fail(error, QStringLiteral("%1 is not a regular file").arg(target));
        if (::faccessat(folder, name.constData(), W_OK, AT_EACCESS) != 0)
            return fail(error, systemError(errno));
    }
    state->fd = createBeside(folder, name, &state->tempName);
    if (state->fd < 0)
        return fail(error, systemError(errno));
    d = std::move(state);
    return true;
}

bool PieceWriter::write(const char *data, qint64 size, QString *error)
{
    if (!d)
        return fail(error, systemError(EBADF));
    if (!writeAll(d->fd, data, size)) {
        const int code = errno;
        cancel();
        return fail(error, systemError(code));
    }
    return true;
}

bool PieceWriter::commit(DataSync sync, QString *error)
{
    return finish(sync, true, error);
}

bool PieceWriter::commitNew(DataSync sync, QString *error)
{
    return finish(sync, false, error);
}

bool PieceWriter::finish(DataSync sync, bool replace, QString *error)
{
    if (!d)
        return fail(error, systemError(EBADF));
    bool ok = true;
    if (d->exists) {
        // Owner first: a change of owner clears the set-id bits that the mode then puts back.
        if (d->old.st_uid != geteuid() || d->old.st_gid != getegid())
            (void)::fchown(d->fd, d->old.st_uid, d->old.st_gid);
        ok = ::fchmod(d->fd, d->old.st_mode & 07777) == 0;
    }
    ok = ok && (sync == DataSync::Later || ::fdatasync(d->fd) == 0);
    int code = ok ? 0 : errno;
    // close() may report a write the file system had deferred.
    if (::close(d->fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    d->fd = -1;
    const int folder = d->where.folder.fd();
    if (ok && !(replace ? ::renameat(folder, d->tempName.constData(), folder, d->where.name.constData()) == 0
                        : renameNew(folder, d->tempName, d->where.name))) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        cancel();
        return fail(error, systemError(code));
    }
    const std::unique_ptr<State> done = std::move(d);
    return sync == DataSync::Later || done->where.folder.sync(error);
}

void PieceWriter::cancel()
{
    if (!d)
        return;
    if (d->fd >= 0)
        ::close(d->fd);
    ::unlinkat(d->where.folder.fd(), d->tempName.constData(), 0);
    d.reset();
}

bool syncFileSystem(const QString &folder, QString *error)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        ++g_folderSyncFailures;
        return fail(error, QStringLiteral("%1: %2").arg(folder, systemError(code)));
    }
    const bool synced = ::syncfs(fd) == 0;
    const int code = errno;
    ::close(fd);
    if (!synced) {
        ++g_folderSyncFailures;
        return fail(error, QStringLiteral("%1: %2").arg(folder, systemError(code)));
    }
    return true;
}

bool createInside(const QString &bound, const QString &path, const QByteArray &bytes, QString *error)
{
    Place where;
    if (!place(bound, path, false, &where, error))
        return false;
    const int folder = where.folder.fd();
    const int fd = ::openat(folder, where.name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            0666);
    if (fd < 0)
        return fail(error, QStringLiteral("%1: %2").arg(path, systemError(errno)));
    int code = 0;
    if (!finishFile(fd, bytes, nullptr, &code)) {
        ::unlinkat(folder, where.name.constData(), 0);
        return fail(error, QStringLiteral("%1: %2").arg(path, systemError(code)));
    }
    return where.folder.sync(error);
}

bool copyInside(const QString &bound, const QString &source, const QString &target, QString *error, FileKind kind)
{
    // Read through one judged opening: a pipe put at the name since it was looked at must not
    // hang the editor, nor a file grown past its kind's bound fill the memory.
    const WholeFile from = WholeFile::read(source, kind);
    if (!from.isRead())
        return fail(error, from.message());
    return createInside(bound, target, from.bytes(), error);
}

bool makeFoldersInside(const QString &bound, const QString &path, QString *error)
{
    QString realFolder;
    QString real;
    if (!within(bound, path, true, &realFolder, &real, error))
        return false;
    checked(path);
    OpenFolder folder;
    return folder.open(realFolder, real, true, error);
}

int openAppendInside(const QString &folder, const QString &path, QString *error)
{
    Place where;
    if (!place(folder, path, false, &where, error))
        return -1;
    // O_NOFOLLOW: a name that became a link since the check is refused, not followed.
    // O_NONBLOCK: a pipe put in its place must not hang the writer.
    const int fd = ::openat(where.folder.fd(), where.name.constData(),
                            O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        fail(error, QStringLiteral("%1: %2").arg(path, systemError(errno)));
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fail(error, QStringLiteral("%1 is not a regular file").arg(path));
        return -1;
    }
    ::fcntl(fd, F_SETFL, O_WRONLY | O_APPEND);
    return fd;
}

bool removeInside(const QString &folder, const QString &path, QString *error)
{
    Place where;
    if (!place(folder, path, false, &where, error))
        return false;
    // The name goes, a link as a link.
    if (::unlinkat(where.folder.fd(), where.name.constData(), 0) != 0)
        return fail(error, QStringLiteral("%1: %2").arg(path, systemError(errno)));
    return true;
}

bool renameInside(const QString &folder, const QString &from, const QString &to, QString *error)
{
    Place source;
    Place target;
    if (!place(folder, from, false, &source, error) || !place(folder, to, false, &target, error))
        return false;
    if (::renameat(source.folder.fd(), source.name.constData(), target.folder.fd(), target.name.constData()) != 0)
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
    if (fd < 0) {
        const int code = errno;
        ++g_folderSyncFailures;
        return fail(error, QStringLiteral("%1: %2").arg(folder, systemError(code)));
    }
    const bool synced = ::fsync(fd) == 0;
    const int code = errno;
    ::close(fd);
    if (!synced && !cannotSyncFolders(code)) {
        ++g_folderSyncFailures;
        return fail(error, QStringLiteral("%1: %2").arg(folder, systemError(code)));
    }
    return true;
}

quint64 folderSyncFailures()
{
    return g_folderSyncFailures.load();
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
