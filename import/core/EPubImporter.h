#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class EPub;

// Unpacks an EPUB file into a folder and hands back the package.
class EPubImporter : public QObject
{
    Q_OBJECT

public:
    explicit EPubImporter(QObject *parent = nullptr);

    // A new EPub owned by the caller, or null when the file cannot be opened as an archive or
    // any of its entries could not be written (failedEntries() names them): a book with pages
    // missing must not be opened, since its next save would drop them for good.
    EPub *import(const QString &epubPath, const QString &extractDir);
    QStringList failedEntries() const { return m_failedEntries; }
    // Why each of them could not be written.
    QHash<QString, QString> failureReasons() const { return m_failureReasons; }
    // Whether the last import stopped because its thread's interruption was requested.
    bool cancelled() const { return m_cancelled; }

signals:
    void emitConsoleMessage(QString message);
    void emitConsoleDebugMessage(QString message);

private:
    QStringList m_failedEntries;
    QHash<QString, QString> m_failureReasons;
    bool m_cancelled = false;
};
