#pragma once

#include <QObject>
#include <QString>

class EPub;

// Unpacks an EPUB file into a folder and hands back the package.
class EPubImporter : public QObject
{
    Q_OBJECT

public:
    explicit EPubImporter(QObject *parent = nullptr);

    // A new EPub owned by the caller, or null when the file cannot be opened as an archive.
    EPub *import(const QString &epubPath, const QString &extractDir);

signals:
    void emitConsoleMessage(QString message);
    void emitConsoleDebugMessage(QString message);
};
