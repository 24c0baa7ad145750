#pragma once

#include <QDir>
#include <QFile>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include "platform/FileWrite.h"

#include <memory>

class Zip64SizeView;
struct unz_file_info64_s;

// One zip archive on disk: lists its entries and extracts them.
class UnzipWrapper : public QObject
{
    Q_OBJECT

public:
    explicit UnzipWrapper(const QString &zipPath);
    ~UnzipWrapper() override;

    // True when the archive could NOT be opened.
    bool open();
    // minizip status of closing the archive, 0 on success.
    int close();

    // Directory entries first, then the other entries, each in archive order.
    // Read once; later calls return the same list.
    QStringList fileList();

    // 0 on success, 1 on any failure. The entry is written inside destinationDir only.
    int extractFile(const QString &entryName, const QString &destinationDir);

    // Every entry that can be written inside destinationDir; names that would land outside
    // it are skipped. What could not be written is listed in failedEntries(). Each entry is
    // streamed to its file in pieces, and the files reach the disk together at the end. An
    // archive that would not fit on the disk, that would unpack to more than a bound (any
    // archive may take 1 GiB, a larger one at most 100 times its own size), or that holds more
    // than 200,000 entries (counted in its directory, whatever its end record says) is refused
    // before anything is written: the entry that passes the bound is its one failed entry. The
    // bytes written are held to the same bound, and each entry to the size its directory gives
    // (from the zip64 extra field where it keeps it there, as it may keep the local header
    // offset). On a QThread whose interruption was requested the
    // extraction stops before the next piece; the entry it was writing is left unwritten and
    // failed, and cancelled() tells.
    QDir extractAll(const QString &destinationDir);
    // Whether the last extractAll stopped on a requested interruption.
    bool cancelled() const { return stopped; }
    // The entries (and folders) of the last extractAll that are missing or incomplete on disk.
    QStringList failedEntries() const { return failed; }
    // Why each of failedEntries() is missing, in a few translated words.
    QHash<QString, QString> failureReasons() const { return reasons; }

    // The path of the entry inside destinationDir, or an empty text when the name is
    // absolute or climbs out of it.
    static QString safeTargetPath(const QString &entryName, const QString &destinationDir);

signals:
    void emitConsoleMessage(QString message);
    void emitConsoleDebugMessage(QString message);

private:
    struct EntryPosition
    {
        unsigned long long directoryOffset;
        unsigned long long fileNumber;
        // The uncompressed size, from the zip64 extra field where the directory keeps it there.
        unsigned long long size;
    };

    bool goToEntry(const QString &entryName);
    // 0 on success, 1 on failure; with DataSync::Later the file reaches the disk with the
    // others of extractAll.
    int extractEntry(const QString &entryName, const QString &destinationDir, Vellor::Files::DataSync sync);
    // The entry at which the archive passes a bound, with why in reason; empty when none.
    QString refusedEntry(const QStringList &names, const QString &destinationDir, QString *reason);
    // What the archive may unpack to, in bytes.
    unsigned long long unpackBound() const;
    // Why unpacking to so many bytes is refused.
    QString growthRefusal(unsigned long long unpacked) const;
    // Takes the sizes of the directory entry at directoryOffset from its zip64 extra field into
    // size and packed, and has minizip, once the archive is read again, read those sizes and
    // the local header offset that the field holds in place of the 0xFFFFFFFF in the entry.
    void overlayZip64Fields(unsigned long long directoryOffset, const unz_file_info64_s &info, const QByteArray &extra,
                            unsigned long long *size, unsigned long long *packed);
    // Why no file or folder of that name can exist on this system; empty when one can.
    static QString unusableName(const QString &entryName);
    int fail(const QString &reason);
    // Makes folder, which lies under destinationDir, only inside it.
    static bool makeFolder(const QString &destinationDir, const QString &folder);

    QString zipPath;
    void *handle;
    QStringList entries;
    QStringList failed;
    QHash<QString, QString> reasons;
    // Why the last extractFile failed.
    QString lastFailure;
    // Listed names lead back to their entries whatever encoding the names were stored in.
    QHash<QString, EntryPosition> positions;
    // Whether the directory holds more entries than are unpacked, and the first one past it.
    bool pastEntryBound = false;
    QString entryPastBound;
    // Bytes written by this extraction, bounded as they are written.
    unsigned long long unpackedBytes = 0;
    // Sizes minizip is shown in place of those it cannot read, and whether the archive is read
    // through it; the archive file itself, read to place them.
    std::unique_ptr<Zip64SizeView> sizeView;
    bool sizeViewOpen = false;
    QFile directory;
    bool stopped = false;
    // Reused for every entry: a new buffer per entry would cost more than small entries.
    QByteArray buffer;
    // Folders made during this extractAll, so that each is made once.
    QSet<QString> madeFolders;
};
