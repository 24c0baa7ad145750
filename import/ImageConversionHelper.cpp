/*
 * Drives an external image tool as a child process. run() prepares the input, gets the argument
 * lists and hands them one by one to runOnce(), which polls the process, relays its output and
 * keeps its errors. A stop can come from the cancelled flag or from the import's Stop; stopped()
 * joins both and is tested between steps and while polling.
 */
#include "ImageConversionHelper.h"

#include <QProcess>

namespace Vellor {

namespace {
// The longest a stop goes unnoticed while a tool runs: waitForFinished() returns sooner only when
// the process ends.
constexpr int kPollMs = 50;
// Damaged files make the tools repeat themselves; the start and the end say enough.
constexpr int kErrorOutputLimit = 4096;
}

ImageConversionHelper::ImageConversionHelper()
    : toolRunning(false)
    , cancelled(false)
{
}

ImageConversionHelper::~ImageConversionHelper() = default;

QString ImageConversionHelper::prepareInputFile(QString inputFile, QString)
{
    return inputFile;
}

QList<QStringList> ImageConversionHelper::argumentLists(const QString &inputFile)
{
    return {arguments(inputFile)};
}

QString ImageConversionHelper::formatOutput(const QByteArray &chunk)
{
    // Escaping comes before the wrapping, which would otherwise have its own tags escaped.
    QString text = QString::fromLatin1(chunk).toHtmlEscaped();
    text.remove('\r');
    if (text.endsWith('\n')) {
        text.chop(1);
        text = "<pre>" + text + "</pre>";
    }
    return text;
}

void ImageConversionHelper::cancelConversion()
{
    // Nothing sets the flag back, so a cancel that arrives before run() still counts.
    cancelled.store(true);
}

bool ImageConversionHelper::waitUnlessStopped(QProcess &process)
{
    while (process.state() != QProcess::NotRunning) {
        if (stopped()) {
            process.kill();
            process.waitForFinished(-1);
            return false;
        }
        process.waitForFinished(kPollMs);
    }
    return process.exitStatus() == QProcess::NormalExit;
}

int ImageConversionHelper::run(const QString &inputFile, const QString &workingDir)
{
    // Cleared before prepareInputFile(), which may store errors of its own through
    // setErrorOutput().
    toolErrors.clear();
    if (stopped())
        return kCancelled;
    const QString file = prepareInputFile(inputFile, workingDir);
    if (stopped())
        return kCancelled;
    if (file.isEmpty())
        return kNoInput;
    const QList<QStringList> runs = argumentLists(file);
    if (runs.isEmpty())
        return kNoInput;
    int code = 0;
    for (const QStringList &arguments : runs) {
        if (stopped())
            return kCancelled;
        code = runOnce(arguments, workingDir);
        // With results 0 and then 2, a third list is not run and 2 is returned.
        if (code != 0)
            break;
    }
    return code;
}

int ImageConversionHelper::runOnce(const QStringList &arguments, const QString &workingDir)
{
    QProcess process;
    process.setWorkingDirectory(workingDir);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // Only standard output is relayed; error output is kept for the failure message.
    QByteArray errors = toolErrors.toLocal8Bit();

    const QString tool = program();
    process.start(tool, arguments, QIODevice::ReadWrite);
    if (!process.waitForStarted(-1)) {
        // The launcher's text alone does not say which program is missing.
        emit conversionMessageReady((tool + ": " + process.errorString()).toHtmlEscaped());
        return kNotStarted;
    }
    // The tool sees end of file on its standard input instead of waiting for data.
    process.closeWriteChannel();
    toolRunning.store(true);

    auto relay = [&] {
        const QByteArray chunk = process.readAllStandardOutput();
        if (!chunk.isEmpty() && !stopped())
            emit conversionMessageReady(formatOutput(chunk));
        const QByteArray error = process.readAllStandardError();
        // The limit spans preparation and all lists: with 4000 bytes held, a 200-byte chunk adds
        // 96.
        if (errors.size() < kErrorOutputLimit)
            errors += error.left(kErrorOutputLimit - errors.size());
    };
    while (process.state() != QProcess::NotRunning) {
        if (stopped()) {
            process.kill();
            process.waitForFinished(-1);
            break;
        }
        process.waitForFinished(kPollMs);
        relay();
    }
    // Picks up what is still buffered when the process had ended before the loop's first check.
    relay();
    toolRunning.store(false);
    toolErrors = QString::fromLocal8Bit(errors).trimmed();

    // Tested before the exit status, as a killed tool would otherwise count as crashed.
    if (stopped())
        return kCancelled;
    if (process.exitStatus() != QProcess::NormalExit)
        return kCrashed;
    return process.exitCode();
}

} // namespace Vellor
