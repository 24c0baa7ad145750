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
    // The package document's entry name, relative to the extraction folder; empty when none.
    QString opfPath();

signals:
    void emitConsoleMessage(QString message);
    void emitConsoleDebugMessage(QString message);

private:
    QString containerRootFile(const QString &containerEntry);
    bool isExtractable(const QString &entryName) const;

    QString epubPath;
    QString extractDir;
    QString opfPath_;
    UnzipWrapper *zip;
    // Every entry was unpacked: the container is read where extractAll put it.
    bool unpackedWhole = false;
};
