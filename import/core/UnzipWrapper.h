#pragma once

#include <QDir>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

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
    // it are skipped. What could not be written is listed in failedEntries().
    QDir extractAll(const QString &destinationDir);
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
    };

    bool goToEntry(const QString &entryName);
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
};
