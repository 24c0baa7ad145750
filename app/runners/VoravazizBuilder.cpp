#include "VoravazizBuilder.h"

#include "book/Constants.h"
#include "book/LocalizationUtils.h"
#include "platform/FileWrite.h"
#include "platform/Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextCodec>
#include <QTextDecoder>
#include <QTimer>

#include <csignal>
#include <ctime>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Vellor {
namespace Voravaziz {

namespace {

const QString kConverterName = QStringLiteral("voravaziz");
const QString kAsideSuffix = QStringLiteral(".previous");
const int kKillWaitMs = 30000;
const qint64 kCopyChunk = 1 << 20;

PX_LOGGER("VoravazizBuilder")

// The outcome constants live in the book layer, which knows no translation contexts.
const char *const kOutcomeTexts[] = {
    QT_TRANSLATE_NOOP("Vellor::Voravaziz::VoravazizBuilder", "TZ7 Built Successfully."),
    QT_TRANSLATE_NOOP("Vellor::Voravaziz::VoravazizBuilder", "Building TZ7 Failed."),
};

// Once the converter has ended and the editor is gone without ending the build its way, puts
// the previous book back (no new one at output) or drops it (a new one is there: the converter
// renames a whole book into place). Runs in a process of its own, forked from the converter's
// before it starts, so only calls safe after a fork in a threaded program are used.
[[noreturn]] void runKeeper(pid_t editor, pid_t converter, const char *output, const char *aside)
{
    ::setsid();
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    for (int signalNumber : {SIGHUP, SIGINT, SIGTERM, SIGQUIT, SIGPIPE})
        ::sigaction(signalNumber, &ignore, nullptr);
    // No pipe of the editor's stays open here: its reads would never end.
    if (::close_range(0, ~0U, 0) != 0) {
        for (int fd = 0; fd < 65536; ++fd)
            ::close(fd);
    }
    const struct timespec pause = {0, 50 * 1000 * 1000};
    while (::kill(converter, 0) == 0)
        ::nanosleep(&pause, nullptr);
    struct stat st;
    while (::lstat(aside, &st) == 0 && ::kill(editor, 0) == 0)
        ::nanosleep(&pause, nullptr);
    if (::lstat(aside, &st) == 0) {
        if (::lstat(output, &st) == 0)
            ::unlink(aside);
        else
            ::rename(aside, output);
    }
    ::_exit(0);
}

// The converter's process, with a keeper of the previous book beside it when one was set
// aside: a build killed part way, with the editor, never leaves that book hidden.
class ConverterProcess : public QProcess
{
public:
    void keepPreviousBook(const QString &output, const QString &aside)
    {
        m_output = QFile::encodeName(output);
        m_aside = QFile::encodeName(aside);
    }

protected:
    void setupChildProcess() override
    {
        if (m_aside.isEmpty())
            return;
        const pid_t editor = ::getppid();
        const pid_t converter = ::getpid();
        // Forked twice, so that the keeper is no child the converter could wait for.
        const pid_t middle = ::fork();
        if (middle == 0) {
            if (::fork() == 0)
                runKeeper(editor, converter, m_output.constData(), m_aside.constData());
            ::_exit(0);
        }
        if (middle > 0)
            ::waitpid(middle, nullptr, 0);
    }

private:
    QByteArray m_output;
    QByteArray m_aside;
};

} // namespace

VoravazizBuilder::VoravazizBuilder() = default;

VoravazizBuilder::~VoravazizBuilder()
{
    // An editor ending during a build leaves the book it had, not the converter's fragment.
    if (m_process && m_process->state() != QProcess::NotRunning)
        cancelBuild();
    releaseProcess();
}

void VoravazizBuilder::escapeBuildOutput(QString &text)
{
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    text.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
}

QString VoravazizBuilder::outcomeText(const QString &message)
{
    Q_UNUSED(kOutcomeTexts);
    return tr(message.toUtf8().constData());
}

QString VoravazizBuilder::converterProgram()
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(kConverterName);
    if (QFileInfo(beside).isExecutable() && QFileInfo(beside).isFile())
        return beside;
    const QString onPath = QStandardPaths::findExecutable(kConverterName);
    return onPath.isEmpty() ? kConverterName : onPath;
}

QStringList VoravazizBuilder::arguments(const QString &filePath, const QString &outputFileName,
                                        const QString &compressionType, bool verbose)
{
    QStringList args;
    if (verbose)
        args << QStringLiteral("-verbose");
    args << QStringLiteral("-locale") << LocalizationUtils::locale();
    if (!compressionType.isEmpty())
        args << QLatin1Char('-') + compressionType;
    if (!outputFileName.isEmpty())
        args << QStringLiteral("-o") << outputFileName;
    args << QDir::toNativeSeparators(filePath);
    return args;
}

void VoravazizBuilder::buildFile(QString filePath, QString outputFileName, QString tPath)
{
    buildFile(filePath, outputFileName, tPath, QStringLiteral("c1"), true);
}

void VoravazizBuilder::buildFile(QString filePath, QString outputFileName, QString tPath, QString compressionType)
{
    buildFile(filePath, outputFileName, tPath, compressionType, true);
}

void VoravazizBuilder::releaseProcess()
{
    if (!m_process)
        return;
    m_process->blockSignals(true);
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(kKillWaitMs);
    }
    delete m_process;
    m_process = nullptr;
}

void VoravazizBuilder::buildFile(QString filePath, QString outputFileName, QString tPath, QString compressionType,
                                 bool verbose)
{
    releaseProcess();
    auto *process = new ConverterProcess();
    m_process = process;
    m_status = -1;
    m_targetPath = tPath;
    const QFileInfo opf(filePath);
    m_outputPath = QDir::toNativeSeparators(opf.absoluteDir().absoluteFilePath(
        outputFileName.isEmpty() ? opf.completeBaseName() + QStringLiteral(".zeno") : outputFileName));
    m_decoder.reset(QTextCodec::codecForName("UTF-8")->makeDecoder());
    m_asidePath.clear();
    recoverSetAsideBook(m_outputPath);

    // Only a book this build writes may count as its result.
    if (!moveOldOutputAside()) {
        failBeforeStart(tr("The previous book %1 could not be moved aside; nothing was built.").arg(m_outputPath));
        return;
    }

    if (!m_asidePath.isEmpty())
        process->keepPreviousBook(m_outputPath, m_asidePath);

    const QString program = converterProgram();
    const QStringList args = arguments(filePath, outputFileName, compressionType, verbose);
    logger()->info(QStringLiteral("Starting %1 %2").arg(program, args.join(QLatin1Char(' '))));
    // The converter's warnings may come on either channel; the console shows both.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->start(program, args, QIODevice::ReadWrite);
    if (!m_process->waitForStarted(-1)) {
        const QString error = m_process->errorString();
        restoreOldOutput();
        failBeforeStart(tr("The converter %1 could not be started (%2). Install it beside %3 or in a folder "
                           "on the search path (PATH).")
                            .arg(kConverterName, error, QCoreApplication::applicationFilePath()));
        return;
    }
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &VoravazizBuilder::buildFinishedHandler);
    connect(m_process, &QProcess::readyRead, this, &VoravazizBuilder::buildOutputHandler);
}

void VoravazizBuilder::buildOutputHandler()
{
    if (!m_process || !m_decoder)
        return;
    QString text = m_decoder->toUnicode(m_process->readAll());
    if (text.isEmpty())
        return;
    text.remove(QLatin1Char('\r'));
    escapeBuildOutput(text);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    emit buildOutputReady(text);
}

void VoravazizBuilder::buildFinishedHandler()
{
    if (!m_process)
        return;
    // Output still buffered belongs before the outcome.
    buildOutputHandler();
    const bool crashed = m_process->exitStatus() != QProcess::NormalExit;
    const int code = m_process->exitCode();
    const bool wrote = QFileInfo(m_outputPath).isFile();
    QString reason;
    if (crashed)
        reason = tr("The converter stopped abnormally (%1).").arg(m_process->errorString());
    else if (code != 0 && code != 1)
        reason = tr("The converter ended with exit code %1.").arg(code);
    else if (!wrote)
        reason = tr("The converter wrote no book at %1.").arg(m_outputPath);
    m_status = reason.isEmpty() ? code : kFailedStatus;
    endBuild(reason.isEmpty(), reason);
}

void VoravazizBuilder::endBuild(bool built, const QString &reason)
{
    if (built) {
        if (!m_asidePath.isEmpty())
            Vellor::Files::removeInside(outputFolder(m_outputPath), m_asidePath);
        m_asidePath.clear();
        copyToTarget();
        logger()->info(kBuildSucceededMessage);
    } else {
        restoreOldOutput();
        if (!reason.isEmpty())
            emit buildOutputReady(reason.toHtmlEscaped());
        logger()->info(kBuildFailedMessage);
    }
    logger()->debug(m_outputPath);
    emit buildOutputReady(QString());
    emit buildOutputReady(outcomeText(built ? kBuildSucceededMessage : kBuildFailedMessage));
    emit buildFinished();
}

void VoravazizBuilder::failBeforeStart(const QString &reason)
{
    m_status = kFailedStatus;
    emit buildOutputReady(reason.toHtmlEscaped());
    logger()->info(kBuildFailedMessage);
    QTimer::singleShot(0, this, [this] {
        emit buildOutputReady(QString());
        emit buildOutputReady(outcomeText(kBuildFailedMessage));
        emit buildFinished();
    });
}

QString VoravazizBuilder::outputFolder(const QString &outputPath)
{
    // The folder of the book's package, which the build writes into: the bound of its changes.
    return QFileInfo(outputPath).absolutePath();
}

QString VoravazizBuilder::setAsidePath(const QString &outputPath)
{
    // Hidden, so that the converter, which packs the book folder, leaves it out of the new book.
    const QFileInfo output(outputPath);
    return output.dir().filePath(QLatin1Char('.') + output.fileName() + kAsideSuffix);
}

void VoravazizBuilder::recoverSetAsideBook(const QString &outputPath)
{
    if (outputPath.isEmpty())
        return;
    const QString aside = setAsidePath(outputPath);
    if (!QFileInfo(aside).isFile())
        return;
    // The converter writes its book beside and renames it into place: a book there is whole,
    // and newer than the one set aside before it was built.
    if (QFileInfo::exists(outputPath)) {
        logger()->info(QStringLiteral("Removing the book %1 set aside by an unfinished build").arg(aside));
        QString why;
        if (!Vellor::Files::removeInside(outputFolder(outputPath), aside, &why))
            logger()->warn(QStringLiteral("Could not remove %1: %2").arg(aside, why));
    } else {
        logger()->info(QStringLiteral("Putting back the book %1 set aside by an unfinished build").arg(outputPath));
        QString why;
        if (!Vellor::Files::renameInside(outputFolder(outputPath), aside, outputPath, &why))
            logger()->warn(QStringLiteral("Could not put back %1 as %2: %3").arg(aside, outputPath, why));
    }
}

bool VoravazizBuilder::moveOldOutputAside()
{
    if (!QFileInfo::exists(m_outputPath) && !QFileInfo(m_outputPath).isSymLink())
        return true;
    const QString aside = setAsidePath(m_outputPath);
    QString why;
    // Over any book set aside before: one the recovery could not put back stays until this works.
    if (!Vellor::Files::renameInside(outputFolder(m_outputPath), m_outputPath, aside, &why)) {
        logger()->warn(QStringLiteral("Could not move %1 aside: %2").arg(m_outputPath, why));
        return false;
    }
    m_asidePath = aside;
    return true;
}

void VoravazizBuilder::restoreOldOutput()
{
    if (m_asidePath.isEmpty())
        return;
    // A failed build leaves the book it had before, not a fragment of its own.
    const QString folder = outputFolder(m_outputPath);
    QString why;
    if (QFileInfo::exists(m_outputPath) || QFileInfo(m_outputPath).isSymLink())
        Vellor::Files::removeInside(folder, m_outputPath, &why);
    if (!Vellor::Files::renameInside(folder, m_asidePath, m_outputPath, &why))
        logger()->warn(QStringLiteral("Could not put back %1 as %2: %3").arg(m_asidePath, m_outputPath, why));
    m_asidePath.clear();
}

void VoravazizBuilder::copyToTarget()
{
    if (m_targetPath.isEmpty() || !QFileInfo(m_outputPath).isFile())
        return;
    if (QFileInfo(m_targetPath).absoluteFilePath() != QFileInfo(m_outputPath).absoluteFilePath() && !copyFile())
        return;
    // The author learns where the book went, not only where the converter wrote it.
    logger()->info(QStringLiteral("Exported the book to %1").arg(m_targetPath));
    emit buildOutputReady(tr("The book was exported to %1").arg(QDir::toNativeSeparators(m_targetPath)).toHtmlEscaped());
}

bool VoravazizBuilder::copyFile()
{
    // Written beside the target and renamed over it: a failed copy keeps the old target.
    QFile source(m_outputPath);
    QSaveFile target(m_targetPath);
    bool ok = source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly);
    while (ok && !source.atEnd()) {
        const QByteArray chunk = source.read(kCopyChunk);
        ok = !chunk.isEmpty() && target.write(chunk) == chunk.size();
    }
    QString error;
    ok = ok && Vellor::Files::commitWhole(target, &error);
    if (!ok) {
        target.cancelWriting();
        logger()->warn(QStringLiteral("Copy to %1 failed: %2").arg(m_targetPath, error));
        logger()->info(QStringLiteral("Couldn't copy file to requested location"));
        emit buildOutputReady(tr("Couldn't save file at the specified location. Saved to %1").arg(m_outputPath));
    }
    return ok;
}

void VoravazizBuilder::cancelBuild()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->blockSignals(true);
        m_process->kill();
        if (!m_process->waitForFinished(kKillWaitMs))
            return;
        logger()->info(kBuildCancelledMessage);
        logger()->debug(m_outputPath);
        m_process->deleteLater();
        m_process = nullptr;
        // A killed converter may have left a fragment; the previous book, if any, comes back.
        if (QFileInfo::exists(m_outputPath) || QFileInfo(m_outputPath).isSymLink())
            Vellor::Files::removeInside(outputFolder(m_outputPath), m_outputPath);
        restoreOldOutput();
        return;
    }
    delete m_process;
    m_process = nullptr;
}

} // namespace Voravaziz
} // namespace Vellor
