/*
 * Runs srcpeel on a book to put its source package into the output folder, then unpacks that
 * package through EPubImporter and keeps the resulting EPub. extractSource() has to succeed before
 * importSource(), which just takes what it finds in the folder. The failure lists are copied from
 * the importer, while the path queries are passed on to the EPub held here.
 */
#include "Zeno.h"

#include "EPub.h"
#include "EPubImporter.h"
#include "ExternalTool.h"

#include "platform/Stop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace {

// How often a running tool looks whether its open was cancelled.
constexpr int kStopCheckMs = 50;

bool stopRequested()
{
    // The interruption flag belongs to the calling thread, so a request made to another thread
    // does not end the tool.
    return QThread::currentThread()->isInterruptionRequested() || Vellor::Stop::programEnding();
}

} // namespace

Zeno::Zeno(const QString &zenoPath, const QString &outDir)
    : epub(nullptr)
    , zenoPath(zenoPath)
    , outDir(outDir)
{
}

Zeno::~Zeno()
{
    delete epub;
}

int Zeno::extractSource()
{
    if (stopRequested())
        return ExtractionStopped;
    QProcess process;
    // The tool's console output is never read; discarding it keeps it from piling up.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(ExternalTool::path("srcpeel"), {zenoPath, "-outdir=" + outDir}, QIODevice::ReadWrite);
    // A large book keeps the tool busy for long: a cancelled open ends it instead of waiting.
    bool finished = false;
    // A tool that cannot be started leaves this loop with finished still false, which becomes
    // ToolNotRun below.
    while (!finished && process.state() != QProcess::NotRunning) {
        if (stopRequested()) {
            process.kill();
            // Waits without a time limit, so the killed process is gone before the QProcess is
            // destroyed.
            process.waitForFinished(-1);
            return ExtractionStopped;
        }
        finished = process.waitForFinished(kStopCheckMs);
    }
    if (!finished || process.exitStatus() != QProcess::NormalExit) {
        emit emitConsoleMessage(tr("Internal Error: %1").arg(zenoPath));
        return ToolNotRun;
    }
    if (process.exitCode() != 0) {
        emit emitConsoleMessage(tr("Error: Source Not Found in %1").arg(zenoPath));
        return ToolReportedFailure;
    }
    return SourceExtracted;
}

void Zeno::importSource()
{
    // A relative outDir is resolved against the book's folder; an absolute one is used as it is.
    const QDir folder(QFileInfo(zenoPath).absoluteDir().absoluteFilePath(outDir));
    const QStringList packages =
        folder.entryList({"*.zip", "*.epub"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (packages.isEmpty()) {
        emit emitConsoleMessage(tr("Error: Source not found!"));
        return;
    }
    // The first name counts, ignoring case: of b.zip and A.epub it is A.epub.
    const QString package = folder.absoluteFilePath(packages.first());
    EPubImporter importer;
    delete epub;
    epub = importer.import(package, folder.absolutePath() + "/");
    failed = importer.failedEntries();
    reasons = importer.failureReasons();
    QFile::remove(package);
}

QString Zeno::opfPath()
{
    return epub ? epub->opfPath() : QString();
}

QString Zeno::containerTooLarge() const
{
    return epub ? epub->containerTooLarge() : QString();
}
