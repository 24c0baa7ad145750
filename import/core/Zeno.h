#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class EPub;

// One Zeno book being opened for editing: srcpeel takes out its source package,
// which is then unpacked like an EPUB.
class Zeno : public QObject
{
    Q_OBJECT

public:
    Zeno(const QString &zenoPath, const QString &outDir);
    ~Zeno() override;

    // What extractSource() did: ExtractionStopped when the calling thread was asked to stop
    // (QThread::requestInterruption); the tool was then ended and waited for, and nothing is said.
    enum Extraction { SourceExtracted = 0, ToolReportedFailure = 1, ToolNotRun = 2, ExtractionStopped = 3 };

    // One of Extraction.
    int extractSource();
    void importSource();
    // The package document relative to the output folder; empty without a package.
    QString opfPath();
    // The container entry of the source package too large to be read; empty when none.
    QString containerTooLarge() const;
    // The entries of the source package that importSource could not write.
    QStringList failedEntries() const { return failed; }
    QHash<QString, QString> failureReasons() const { return reasons; }

signals:
    void emitConsoleMessage(QString message);
    void emitConsoleDebugMessage(QString message);

private:
    EPub *epub;
    QString zenoPath;
    QString outDir;
    QStringList failed;
    QHash<QString, QString> reasons;
};
