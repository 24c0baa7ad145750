#pragma once

#include <QDir>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class UnzipWrapper;

// One EPUB file, the folder it is unpacked into and the package document inside it.
class EPub : public QObject
{
    Q_OBJECT

public:
    EPub(const QString &epubPath, const QString &extractDir);
    ~EPub() override;

    // True when the archive could NOT be opened.
    bool open();
    QDir extractAll();
    // The entries the last extractAll could not write; empty when the package is whole.
    QStringList failedEntries() const;
    // Why each of them is missing.
    QHash<QString, QString> failureReasons() const;
    // Whether the last extractAll stopped on a requested interruption of its thread.
    bool cancelled() const;
    // The package document's entry name, relative to the extraction folder; empty when none,
    // or when the container is too large to be read (containerTooLarge() names it then).
    QString opfPath();
    // The container entry that opfPath found larger than a container may be; empty when none.
    QString containerTooLarge() const { return tooLarge; }

signals:
    void emitConsoleMessage(QString message);
    void emitConsoleDebugMessage(QString message);

private:
    bool isExtractable(const QString &entryName) const;

    QString epubPath;
    QString extractDir;
    QString opfPath_;
    QString tooLarge;
    UnzipWrapper *zip;
    // Every entry was unpacked: the container is read where extractAll put it.
    bool unpackedWhole = false;
};
