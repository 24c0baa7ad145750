#include "FileStamp.h"

#include "platform/FileWrite.h"

#include <QCryptographicHash>
#include <QFile>

#include <climits>
#include <cstdlib>
#include <utility>

#include <sys/stat.h>

namespace {

// Read in pieces: a file of any size costs no more memory than a small one.
QByteArray hashOfFile(QFile *file)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    return hash.addData(file) ? hash.result() : QByteArray();
}

// Size, modification and change time of what path names (a link followed); false when nothing
// is there or it is no regular file.
bool sizeAndTime(const QString &path, qint64 *size, qint64 *modifiedNs, qint64 *changedNs)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    *size = qint64(st.st_size);
    *modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    *changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return true;
}

// The folder path stands in, links followed: its device and inode, or zeros when none. One
// look at it, not a walk of every name above it.
std::pair<quint64, quint64> folderOf(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int slash = name.lastIndexOf('/');
    struct stat st;
    const QByteArray folder = slash > 0 ? name.left(slash) : QByteArray(slash == 0 ? "/" : ".");
    if (::stat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return {0, 0};
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

// Where path really leads, links followed; empty when nowhere.
QString realTarget(const QString &path)
{
    char resolved[PATH_MAX];
    return ::realpath(QFile::encodeName(path).constData(), resolved) ? QFile::decodeName(resolved) : QString();
}

} // namespace

void FileStamp::note(const QString &path, const QByteArray &bytes)
{
    noteAs(path, identityOf(path));
    m_hash = hashOf(bytes);
}

void FileStamp::noteRead(const QString &path, const QByteArray &hash, const struct stat &atName)
{
    noteAs(path, identityFrom(atName));
    m_hash = hash;
}

void FileStamp::noteRead(const QString &path, const QByteArray &hash, const struct stat &atName, const Folder &folder)
{
    noteAs(path, identityFrom(atName), folder.second != 0 ? &folder : nullptr);
    m_hash = hash;
}

void FileStamp::note(const QString &path, const QByteArray &bytes, const Folder &folder)
{
    noteAs(path, identityOf(path), folder.second != 0 ? &folder : nullptr);
    m_hash = hashOf(bytes);
}

FileStamp::Folder FileStamp::folderIdentity(const QString &path)
{
    return folderOf(path);
}

QByteArray FileStamp::hashOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

void FileStamp::noteRead(const QString &path, const struct stat &atName, const QByteArray &bytes)
{
    noteRead(path, hashOf(bytes), atName);
}

void FileStamp::noteAs(const QString &path, const Identity &identity, const Folder *folder)
{
    // Taking the file as it is now (the author's Save over a change) keeps that a link found
    // at a name read as a regular file was put there since.
    const bool regularBefore = m_known && path == m_path && m_regularAtName;
    // The same for a link that leads elsewhere than where it led when first noted; led back
    // there, it is the book's own again.
    const QString firstBefore = m_known && path == m_path ? m_firstLeadsTo : QString();
    m_known = true;
    m_noFile = false;
    m_size = -1;
    m_modifiedNs = 0;
    m_changedNs = 0;
    m_identity = identity;
    // A regular file at the name is what a link followed would reach too.
    if (m_identity.regular) {
        m_size = m_identity.size;
        m_modifiedNs = m_identity.modifiedNs;
        m_changedNs = m_identity.changedNs;
    } else {
        sizeAndTime(path, &m_size, &m_modifiedNs, &m_changedNs);
    }
    m_path = path;
    // A folder looked at before the read: one swapped since reads as another at the save.
    m_folder = folder ? *folder : folderOf(path);
    m_regularAtName = m_identity.regular || regularBefore;
    // Only a name that is no regular file is looked up: a link's end is where it leads.
    m_leadsTo.clear();
    m_firstLeadsTo = firstBefore;
    if (!m_identity.regular) {
        m_leadsTo = realTarget(path);
        if (m_firstLeadsTo.isEmpty())
            m_firstLeadsTo = m_leadsTo;
    }
    m_safe = true;
    m_syncFailures = Vellor::Files::folderSyncFailures();
}

void FileStamp::noteUnsafe(const QString &path, const QByteArray &bytes)
{
    note(path, bytes);
    m_safe = false;
}

void FileStamp::noteFile(const QString &path)
{
    // Only a regular file is hashed: a pipe at the name may never get a writer, a device never end.
    QFile file;
    if (!Vellor::Files::openRegular(path, &file)) {
        struct stat st;
        const QByteArray name = QFile::encodeName(path);
        // A link that leads nowhere is no file too: forgotten, a write would follow it.
        const bool noFile = ::stat(name.constData(), &st) == 0
                                ? !S_ISREG(st.st_mode)
                                : ::lstat(name.constData(), &st) == 0 && S_ISLNK(st.st_mode);
        if (!noFile) {
            forget();
            return;
        }
        note(path, QByteArray());
        m_hash.clear();
        m_noFile = true;
        return;
    }
    const QByteArray hash = hashOfFile(&file);
    if (hash.isEmpty()) {
        forget();
        return;
    }
    note(path, QByteArray());
    m_hash = hash;
}

bool FileStamp::isChanged(const QString &path) const
{
    if (!m_known)
        return false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    // Another folder now at the folder's name: written there, the file goes where it was never
    // read from, whether or not a file of that name is there.
    if (folderLeadsElsewhere(path))
        return true;
    if (!sizeAndTime(path, &size, &modifiedNs, &changedNs))
        return false;
    if (m_noFile || leadsElsewhere(path))
        return true;
    // A write that sets the modification time back still moves the change time (of the file a
    // link leads to too), and a link put in the file's place is another file: such a one is
    // read again.
    if (size == m_size && modifiedNs == m_modifiedNs && changedNs == m_changedNs && identityOf(path) == m_identity)
        return false;
    QFile file;
    if (!Vellor::Files::openRegular(path, &file))
        return true;
    if (hashOfFile(&file) != m_hash)
        return true;
    // Touched, not changed: the next look need not read it again.
    m_size = size;
    m_modifiedNs = modifiedNs;
    m_changedNs = changedNs;
    m_identity = identityOf(path);
    return false;
}

bool FileStamp::linkPutInPlace(const QString &path) const
{
    struct stat st;
    if (!m_known || path != m_path || ::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return false;
    // Taken as it is while it led elsewhere than when first noted, it is still not the book's.
    const bool redirected = !m_firstLeadsTo.isEmpty() && m_leadsTo != m_firstLeadsTo;
    return m_regularAtName || redirected || leadsElsewhere(path);
}

bool FileStamp::leadsElsewhere(const QString &path) const
{
    return m_known && !m_regularAtName && !m_leadsTo.isEmpty() && path == m_path && realTarget(path) != m_leadsTo;
}

bool FileStamp::folderLeadsElsewhere(const QString &path) const
{
    if (!m_known || path != m_path || m_folder.second == 0)
        return false;
    // A folder gone with its files leaves nothing to lose, and none to write into.
    const std::pair<quint64, quint64> now = folderOf(path);
    return now.second != 0 && now != m_folder;
}

bool FileStamp::holds(const QString &path, const QByteArray &bytes) const
{
    if (!m_known || !m_safe || !m_identity.regular || Vellor::Files::folderSyncFailures() != m_syncFailures)
        return false;
    const Identity now = identityOf(path);
    // The change time moves with any write, even one that sets the modification time back.
    return now == m_identity && hashOf(bytes) == m_hash;
}

FileStamp::Identity FileStamp::identityOf(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return Identity();
    return identityFrom(st);
}

FileStamp::Identity FileStamp::identityFrom(const struct stat &st)
{
    Identity identity;
    identity.device = quint64(st.st_dev);
    identity.inode = quint64(st.st_ino);
    identity.size = qint64(st.st_size);
    identity.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    identity.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    identity.regular = S_ISREG(st.st_mode);
    return identity;
}
