#pragma once

#include "platform/Stop.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;

#include <atomic>

namespace Vellor {

// Runs one image tool that writes page images into a working folder, relays its standard
// output and can be cancelled. One helper serves one run.
//
// run() is called in a worker thread and owns the process there; cancelConversion() and the
// stop may come from any thread and only raise a flag that the worker acts on at once (the
// tool is killed, never waited for), so the process is never touched from two threads.
class ImageConversionHelper : public QObject
{
    Q_OBJECT

public:
    // run() results besides the tool's own exit code.
    static constexpr int kCancelled = -1;
    static constexpr int kNotStarted = -2;
    static constexpr int kCrashed = -3;
    static constexpr int kNoInput = -4;

    ~ImageConversionHelper() override;

    virtual QString program() = 0;
    virtual QStringList arguments(const QString &inputFile) = 0;
    // One run of the tool for each list, in turn, until one fails; by default arguments() alone.
    // None runs the tool not at all, which reports kNoInput.
    virtual QList<QStringList> argumentLists(const QString &inputFile);

    // The tool's exit code, or one of the codes above.
    int run(const QString &inputFile, const QString &workingDir);
    // What the tool wrote to its error output in the last run (its start when long).
    QString errorOutput() const { return toolErrors; }

    // A chunk of tool output as the console shows it: carriage returns removed, escaped for
    // HTML, and a chunk that ends a line is wrapped in <pre> without that last line feed.
    static QString formatOutput(const QByteArray &chunk);

signals:
    // HTML for the console.
    void conversionMessageReady(QString output);

public slots:
    // Kills the tool while it runs, and keeps the run from starting one.
    void cancelConversion();

public:
    // The stop of the import this run serves; before run.
    void setStop(const Stop &stop) { m_stop = stop; }

protected:
    ImageConversionHelper();
    // Waits for a started process to end; kills it at once when the run is stopped. False when
    // it was stopped or did not end normally.
    bool waitUnlessStopped(QProcess &process);
    bool stopped() const { return cancelled.load() || m_stop.requested(); }
    // The file the tool is run on; empty when it cannot be prepared.
    virtual QString prepareInputFile(QString inputFile, QString workingDir);
    // What a tool run while preparing wrote to its error output, told as the tool's own.
    void setErrorOutput(const QString &errors) { toolErrors = errors; }

private:
    int runOnce(const QStringList &arguments, const QString &workingDir);

    QString toolErrors;
    std::atomic<bool> toolRunning;
    std::atomic<bool> cancelled;
    Stop m_stop;
};

} // namespace Vellor
