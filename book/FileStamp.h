#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <utility>

struct stat;

// What a file of the book held when the editor last read or wrote it, so that a save can tell
// whether another program changed it meanwhile. The size and time spare reading it again while
// nobody touched it.
class FileStamp
{
public:
    // Notes bytes as what the file at path holds now (just read from it or written to it).
    void note(const QString &path, const QByteArray &bytes);
    // As note, for bytes whose SHA-1 is hash, read from the regular file whose status atName
    // the name has now.
    void noteRead(const QString &path, const QByteArray &hash, const struct stat &atName);
    // The folder a name stands in, links followed (device, inode), or zeros when none.
    using Folder = std::pair<quint64, quint64>;
    static Folder folderIdentity(const QString &path);
    // As note, with the folder the name stood in, looked at before the bytes were read.
    void note(const QString &path, const QByteArray &bytes, const Folder &folder);
    // As noteRead, with the folder the name stood in, looked at before the file was read.
    void noteRead(const QString &path, const QByteArray &hash, const struct stat &atName, const Folder &folder);
    // The hash noteRead takes: what a reader elsewhere computes of the bytes it read.
    static QByteArray hashOf(const QByteArray &bytes);
    // As note, for bytes read from the regular file whose status atName the name has.
    void noteRead(const QString &path, const struct stat &atName, const QByteArray &bytes);
    // As note, for bytes whose write ended in a failure after they were put in place: they may
    // not be safe on the disk, so holds() does not vouch for them.
    void noteUnsafe(const QString &path, const QByteArray &bytes);
    // Notes what the file holds now. Something there that is no regular file (a folder, a link
    // to one, a link that leads nowhere) is noted as no file; nothing there, or a file that
    // cannot be read, is forgotten.
    void noteFile(const QString &path);
    void forget() { m_known = false; }
    bool isKnown() const { return m_known; }

    // Whether the file at path holds other bytes than noted, or is another file than the one
    // noted: a link that leads elsewhere now, a file where no file was, a name in another folder
    // than the one noted. False when nothing was noted and when no file is there any more in the
    // same folder (nothing of another program's is lost then).
    bool isChanged(const QString &path) const;
    // Whether the name path is a symbolic link that another program put there since it was
    // noted: in the place of the regular file read, or in the place of the link read, leading
    // elsewhere now. Writing where it leads would change another file than the one read, so a
    // write replaces such a link (Files::replaceWholeInside); a link that still leads where it
    // did is the book's own and is followed.
    bool linkPutInPlace(const QString &path) const;
    // Whether the file at path is still the regular file noted, untouched since, and bytes are
    // what it holds: writing them again would change nothing. False after any folder sync
    // failed since (the rename that put the file there may not be on the disk). Reads nothing
    // but the file's status.
    bool holds(const QString &path, const QByteArray &bytes) const;

private:
    // What only a write, a rename or a link over the name changes (not followed when a link).
    struct Identity
    {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        bool regular = false;
        bool operator==(const Identity &o) const
        {
            return device == o.device && inode == o.inode && size == o.size && modifiedNs == o.modifiedNs
                   && changedNs == o.changedNs && regular == o.regular;
        }
    };
    static Identity identityOf(const QString &path);
    // Whether the name, a link when noted, leads to another place now.
    bool leadsElsewhere(const QString &path) const;
    // Whether the name's folder is another now (a linked folder on the way pointed elsewhere).
    bool folderLeadsElsewhere(const QString &path) const;
    static Identity identityFrom(const struct stat &st);
    void noteAs(const QString &path, const Identity &identity, const Folder *folder = nullptr);

    bool m_known = false;
    QString m_path;
    bool m_regularAtName = false;
    // Where the name led when it was a link: a link that leads elsewhere now is another file.
    QString m_leadsTo;
    // The folder the name stood in (device, inode): the same name in another folder is another
    // file.
    std::pair<quint64, quint64> m_folder{0, 0};
    // Where the name led when first noted: a link taken as it is while it leads elsewhere is
    // still another file.
    QString m_firstLeadsTo;
    // Something other than a regular file was at the name: a file there now is another's.
    bool m_noFile = false;
    mutable qint64 m_size = 0;
    mutable qint64 m_modifiedNs = 0;
    mutable qint64 m_changedNs = 0;
    mutable Identity m_identity;
    bool m_safe = false;
    quint64 m_syncFailures = 0;
    QByteArray m_hash;
};
