#include "VoravazizBuilder.h"

#include "book/Constants.h"
#include "book/LocalizationUtils.h"
#include "platform/FileWrite.h"
#include "platform/Logger.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextCodec>
#include <QTextDecoder>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Vellor {
namespace Voravaziz {

namespace {

const QString kConverterName = QStringLiteral("voravaziz");
const QString kAsideSuffix = QStringLiteral(".previous");
// Room for a build's own part of a set-aside name: "<process id>-<number>".
const int kAsideTagRoom = 21;
// Room for the book's file name in a set-aside name ".<name>.<tag>.previous".
const int kAsideStemRoom = VoravazizBuilder::kMaxNameBytes - 2 - kAsideTagRoom - int(sizeof(".previous") - 1);
const int kHashChars = 8;
const int kMaxAsideAttempts = 1000;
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
    // The name is this build's alone: a later build's previous book is never touched here. A
    // book that reached the output meanwhile is whole and newer, and is never written over.
    if (::lstat(aside, &st) == 0) {
        if (::renameat2(AT_FDCWD, aside, AT_FDCWD, output, RENAME_NOREPLACE) == 0)
            ::_exit(0);
        if (errno == EINVAL || errno == ENOSYS) {
            if (::lstat(output, &st) != 0 && ::rename(aside, output) == 0)
                ::_exit(0);
        }
        if (::lstat(output, &st) == 0)
            ::unlink(aside);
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

// As much of name as fits in bytes, cut between characters.
QString leading(const QString &name, int bytes)
{
    int used = 0;
    int length = 0;
    while (length < name.size()) {
        const int step = name.at(length).isHighSurrogate() && length + 1 < name.size() ? 2 : 1;
        const int size = QFile::encodeName(name.mid(length, step)).size();
        if (used + size > bytes)
            break;
        used += size;
        length += step;
    }
    return name.left(length);
}

// What names the book's file in its set-aside names: the name itself, or for a long one its
// beginning and a hash of the whole, so that another book's set-aside copies never match.
QString asideStem(const QString &fileName)
{
    const QByteArray bytes = QFile::encodeName(fileName);
    if (bytes.size() <= kAsideStemRoom)
        return fileName;
    const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(kHashChars);
    return leading(fileName, kAsideStemRoom - 1 - kHashChars) + QLatin1Char('~') + QString::fromLatin1(hash);
}

// The set-aside name of earlier versions, one for every build: their leftovers come back too.
QString sharedAsideName(const QString &fileName)
{
    return QLatin1Char('.') + fileName + kAsideSuffix;
}

bool isTag(const QStringRef &tag)
{
    const int dash = tag.indexOf(QLatin1Char('-'));
    if (dash <= 0 || dash == tag.size() - 1)
        return false;
    for (int i = 0; i < tag.size(); ++i) {
        if (i != dash && !tag.at(i).isDigit())
            return false;
    }
    return true;
}

bool existsOrIsLink(const QString &path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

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
    // A build still running gives back what it set aside before this one looks.
    if (m_process && m_process->state() != QProcess::NotRunning)
        cancelBuild();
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
    const QString outputName = QFileInfo(m_outputPath).fileName();
    const int nameBytes = QFile::encodeName(outputName).size();
    if (nameBytes > kMaxNameBytes) {
        failBeforeStart(tr("The book was not built: its file name %1 is %2 bytes long, more than the %3 bytes a "
                           "file name can have.")
                            .arg(outputName)
                            .arg(nameBytes)
                            .arg(kMaxNameBytes));
        return;
    }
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

QString VoravazizBuilder::newSetAsidePath(const QString &outputPath)
{
    // Hidden, so that the converter, which packs the book folder, leaves it out of the new book;
    // a name of its own, so that a keeper of an earlier build that was killed acts on its own
    // set-aside book only, never on this build's.
    static std::atomic<quint32> builds{0};
    const QFileInfo output(outputPath);
    const QString stem = QLatin1Char('.') + asideStem(output.fileName()) + QLatin1Char('.');
    const QString pid = QString::number(QCoreApplication::applicationPid());
    for (int attempt = 0; attempt < kMaxAsideAttempts; ++attempt) {
        const QString path = output.dir().filePath(stem + pid + QLatin1Char('-') + QString::number(++builds) + kAsideSuffix);
        if (!existsOrIsLink(path))
            return path;
    }
    return QString();
}

QStringList VoravazizBuilder::setAsideBooks(const QString &outputPath)
{
    const QFileInfo output(outputPath);
    const QString fileName = output.fileName();
    const QString prefix = QLatin1Char('.') + asideStem(fileName) + QLatin1Char('.');
    const QString shared = sharedAsideName(fileName);
    QFileInfoList found;
    const QFileInfoList entries = output.dir().entryInfoList({QStringLiteral(".*") + kAsideSuffix},
                                                             QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        const bool own = name.size() > prefix.size() + kAsideSuffix.size() && name.startsWith(prefix)
            && isTag(name.midRef(prefix.size(), name.size() - prefix.size() - kAsideSuffix.size()));
        if ((own || name == shared) && entry.isFile())
            found << entry;
    }
    std::sort(found.begin(), found.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified() > b.lastModified();
    });
    QStringList paths;
    for (const QFileInfo &entry : found)
        paths << output.dir().filePath(entry.fileName());
    return paths;
}

void VoravazizBuilder::recoverSetAsideBook(const QString &outputPath)
{
    if (outputPath.isEmpty())
        return;
    const QString folder = outputFolder(outputPath);
    for (const QString &aside : setAsideBooks(outputPath)) {
        QString why;
        // The converter writes its book beside and renames it into place: a book there is whole,
        // and newer than the one set aside before it was built.
        if (QFileInfo::exists(outputPath)) {
            logger()->info(QStringLiteral("Removing the book %1 set aside by an unfinished build").arg(aside));
            if (!Vellor::Files::removeInside(folder, aside, &why))
                logger()->warn(QStringLiteral("Could not remove %1: %2").arg(aside, why));
        } else {
            logger()->info(QStringLiteral("Putting back the book %1 set aside by an unfinished build").arg(outputPath));
            if (!Vellor::Files::renameInside(folder, aside, outputPath, &why))
                logger()->warn(QStringLiteral("Could not put back %1 as %2: %3").arg(aside, outputPath, why));
        }
    }
}

bool VoravazizBuilder::moveOldOutputAside()
{
    if (!existsOrIsLink(m_outputPath))
        return true;
    const QString aside = newSetAsidePath(m_outputPath);
    QString why = QStringLiteral("no free name beside it");
    if (aside.isEmpty() || !Vellor::Files::renameInside(outputFolder(m_outputPath), m_outputPath, aside, &why)) {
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
    // A failed or cancelled build leaves the book it had before: renamed over whatever is at the
    // output now, a fragment of its own or a book of an earlier build that was killed, in one step.
    QString why;
    if (!Vellor::Files::renameInside(outputFolder(m_outputPath), m_asidePath, m_outputPath, &why))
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
        // A killed converter may have left a fragment: the previous book takes its place, and
        // with none the place is left empty, as it was when the build began.
        if (!m_asidePath.isEmpty())
            restoreOldOutput();
        else if (existsOrIsLink(m_outputPath))
            Vellor::Files::removeInside(outputFolder(m_outputPath), m_outputPath);
        return;
    }
    delete m_process;
    m_process = nullptr;
}

} // namespace Voravaziz
} // namespace Vellor
