#pragma once
// Every writer of an author's file goes through these, so that a short write (a full disk, a
// file-size limit) is never committed: the old file stays whole and the caller hears why.
// QSaveFile::commit() alone is not enough: it flushes without looking at the result.

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/WholeFile.h"

#include <functional>
#include <memory>

class QSaveFile;

class QFile;

namespace Vellor {
namespace Files {

// The one rule for every file changed for a book: path's real location (links followed, a
// dangling one to the file it would make) lies inside folder's real location. False, with
// the file and where it leads in why, otherwise.
bool liesInside(const QString &folder, const QString &path, QString *why = nullptr);
// Whether path names its file by text: false for a relative path taken from a working folder
// whose name is no text, which Qt reads back as another folder's name.
bool namedByText(const QString &path);
// Opens path for reading into file, without waiting and only when it is a regular file: a pipe
// put at a book file's name may never get a writer, and a device may never end.
bool openRegular(const QString &path, QFile *file);
// liesInside for each of paths, checked at one time: the folder and each folder the paths
// stand in are resolved by the system once, not once a path.
// With regularSizes, the size of each path that names a regular file (no link) as the check
// saw it, -1 for any other.
QVector<bool> eachLiesInside(const QString &folder, const QStringList &paths, QVector<qint64> *regularSizes = nullptr);

// Writes bytes into a new file beside path and renames it over path once every byte is on
// the disk (fdatasync) and the file closed cleanly, when path lies inside folder (liesInside):
// a symbolic link to a file inside is followed, its target written and the link kept; one
// leading outside is refused. An existing file keeps its mode bits exactly; a new one gets
// them from the umask. A file the user may not write is refused. The folder is synced too,
// at once or, inside a SyncBatch, once when the batch ends. False, with the reason in error,
// when path was left as it was; opened tells whether the file beside could be made at all.
bool writeWholeInside(const QString &folder, const QString &path, const QByteArray &bytes, QString *error = nullptr,
                      bool *opened = nullptr);
// As writeWholeInside, but a symbolic link at path itself is replaced by the new file, not
// followed: the file it leads to is left as it is. The link must lead inside folder too, as for
// removeInside; links in the folders on the way are followed as writeWholeInside follows them.
bool replaceWholeInside(const QString &folder, const QString &path, const QByteArray &bytes, QString *error = nullptr,
                        bool *opened = nullptr);
// Whether the name path itself is a symbolic link now. Noted when a book file is read: a name
// that was no link then and is one at the write was put there by another program, and the write
// replaces it (replaceWholeInside) rather than change the file it leads to.
bool linkAtName(const QString &path);
// As writeWholeInside with the folder that holds path: a link never leads the write elsewhere.
bool writeWhole(const QString &path, const QByteArray &bytes, QString *error = nullptr, bool *opened = nullptr);

// Removes the name path (a link as a link, never its target) when its folder and, for a link,
// the file it leads to lie inside folder; renames from over to when both do. False, with the
// reason in error, otherwise.
bool removeInside(const QString &folder, const QString &path, QString *error = nullptr);
bool renameInside(const QString &folder, const QString &from, const QString &to, QString *error = nullptr);

// Makes the new file path holding bytes, refused when any entry (a link too) has that name or
// its folder does not lie inside folder.
bool createInside(const QString &folder, const QString &path, const QByteArray &bytes, QString *error = nullptr);
// As createInside with the bytes of source, which may lie anywhere: a regular file read whole
// within the bound of its kind.
bool copyInside(const QString &folder, const QString &source, const QString &target, QString *error = nullptr,
                FileKind kind = FileKind::Image);
// Makes path and every missing folder above it, when it lies inside folder (not folder itself).
bool makeFoldersInside(const QString &folder, const QString &path, QString *error = nullptr);
// Opens path for appending, made when missing, when its folder lies inside folder and the name is
// no link: a descriptor the caller closes, or -1 with the reason in error.
int openAppendInside(const QString &folder, const QString &path, QString *error = nullptr);

// When the bytes of a file reach the disk: before it takes its name, or later, with the other
// files of one import, by syncFileSystem.
enum class DataSync { Now, Later };

// A file written in pieces of any size, so that a large one never needs its bytes in memory:
// open() makes a new file beside path as writeWholeInside does (same checks, same temporary
// name), write() appends, commit() renames it over path. Until commit() succeeds path is left as
// it was; cancel(), a failed commit() and the destructor remove the file beside. commit() with
// DataSync::Now syncs the data and the folder as writeWholeInside does; with DataSync::Later it
// syncs nothing, and the caller calls syncFileSystem once the last file is in place.
class PieceWriter
{
public:
    PieceWriter();
    ~PieceWriter();
    PieceWriter(const PieceWriter &) = delete;
    PieceWriter &operator=(const PieceWriter &) = delete;

    bool open(const QString &folder, const QString &path, QString *error = nullptr);
    bool write(const char *data, qint64 size, QString *error = nullptr);
    bool commit(DataSync sync, QString *error = nullptr);
    // As commit, but path is only ever made, never replaced: refused, with whatever has path's
    // name by then left as it is, when anything has.
    bool commitNew(DataSync sync, QString *error = nullptr);
    void cancel();

private:
    bool finish(DataSync sync, bool replace, QString *error);

    struct State;
    std::unique_ptr<State> d;
};

// Syncs every file and folder written on the file system that holds folder: one call in place of
// a sync per file, for many new files written with DataSync::Later.
bool syncFileSystem(const QString &folder, QString *error = nullptr);

// Every change above checks, then acts on folders opened from the book folder's real location
// one name at a time with no link followed, so a folder swapped for a link after the check makes
// the change fail rather than lead elsewhere. Tests set this to run between the two; nullptr
// (the default) for none.
void setCheckedHook(std::function<void(const QString &path)> hook);

// The temporary file writeWholeInside makes beside fileName while writing it, and whether a
// name is one: a kill during a write may leave one behind. Always ".<name>.px2tmp-<random>",
// with only as much of the name as keeps it within the longest name (NAME_MAX bytes) a folder
// takes, so every name a folder holds can be written.
QString temporaryName(const QString &fileName, const QString &randomPart);
bool isTemporaryName(const QString &name);

// Whether path cannot be a name on this system: one of its names is longer than a folder takes
// (NAME_MAX bytes), or the whole is longer than the system takes (PATH_MAX). A write refused for
// it is not a full disk.
bool nameTooLong(const QString &path);

// path as the system resolves it: absolute, every folder on the way with its links followed and
// each ".." taken after them (where the links lead, not where their names are), the last name
// kept as it is (a link there is not followed). What is not there yet keeps its place under the
// nearest folder that is. Every book file is read, locked and written through this one path.
// Where a real name on the way is no text, path as given (made absolute).
QString systemPath(const QString &path);

// Ends a save file whose every write the caller checked: flushes, and commits only when the
// flush wrote everything; otherwise the writing is cancelled and the target left as it was.
bool commitWhole(QSaveFile &file, QString *error = nullptr);

// One save of many files: while a batch lives on a thread, writeWhole on that thread leaves
// the folder syncs to it, and finish() syncs each folder once (a renamed file is only safe
// from a power cut once its folder is). A batch made inside another hands its folders on to
// the outer one.
class SyncBatch
{
public:
    SyncBatch();
    ~SyncBatch();
    SyncBatch(const SyncBatch &) = delete;
    SyncBatch &operator=(const SyncBatch &) = delete;

    // Syncs the folders written so far; false, with the folder and the reason in error, when
    // one could not be synced. The destructor calls it when the caller did not.
    bool finish(QString *error = nullptr);

    // The batch of this thread, if any.
    static SyncBatch *current();
    void addFolder(const QString &folder) { m_folders.insert(folder); }

private:
    SyncBatch *m_outer;
    QSet<QString> m_folders;
    bool m_finished = false;
};

// How many folder syncs failed in this process so far (those counted as synced aside): a file
// written before a failure is not known to be safe on the disk.
quint64 folderSyncFailures();

// Syncs a folder's entries (names made, renamed or removed in it) to the disk. A folder whose file
// system cannot sync folders (EINVAL, ENOTSUP, EROFS) counts as synced.
bool syncFolder(const QString &folder, QString *error = nullptr);

} // namespace Files
} // namespace Vellor
