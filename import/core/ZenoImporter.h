#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class Zeno;

// Opens a Zeno book that carries its source package for editing.
class ZenoImporter : public QObject
{
    Q_OBJECT

public:
    explicit ZenoImporter(QObject *parent = nullptr);

    // A new Zeno owned by the caller, or null when srcpeel found no source. A Zeno is
    // returned even when its package could not be unpacked; its OPF path is then empty. Null
    // too when an entry of the package could not be written (failedEntries() names them), and
    // when the calling thread was asked to stop (QThread::requestInterruption): srcpeel is ended
    // then and the unpacking stops at its next piece.
    Zeno *import(const QString &zenoPath, const QString &outDir);
    QStringList failedEntries() const { return m_failedEntries; }
    // Why each of them could not be written.
    QHash<QString, QString> failureReasons() const { return m_failureReasons; }

signals:
    void emitConsoleMessage(QString message);
    void emitConsoleDebugMessage(QString message);

private:
    QStringList m_failedEntries;
    QHash<QString, QString> m_failureReasons;
};
