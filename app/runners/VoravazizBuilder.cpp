#include "VoravazizBuilder.h"

#include "book/Constants.h"
#include "book/LocalizationUtils.h"
#include "platform/FileWrite.h"
#include "platform/Logger.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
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
#include <sys/file.h>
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

const long kKeeperPollNs = 50L * 1000 * 1000;
// How long a converter whose editor is gone has to end on SIGTERM before it gets SIGKILL.
const int kStopGraceMs = 1000;
const int kKeeperWaitPollMs = 20;

// The state letter and the parent of pid, read from /proc with calls safe after a fork.
bool readStat(pid_t pid, char *state, pid_t *parent)
{
    char path[32] = "/proc/";
    char digits[16];
    int count = 0;
    for (unsigned long value = static_cast<unsigned long>(pid); value > 0 || count == 0; value /= 10)
        digits[count++] = char('0' + value % 10);
    int at = 6;
    while (count > 0)
        path[at++] = digits[--count];
    for (const char *tail = "/stat"; *tail; ++tail)
        path[at++] = *tail;
    path[at] = '\0';
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char text[512];
    const ssize_t length = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (length <= 0)
        return false;
    // "pid (name) S ppid ...": the name may hold spaces and parentheses, so the last ")" counts.
    const char *closing = nullptr;
    for (ssize_t i = 0; i < length; ++i) {
        if (text[i] == ')')
            closing = text + i;
    }
    if (!closing || closing + 4 > text + length)
        return false;
    *state = closing[2];
    pid_t value = 0;
    for (const char *c = closing + 4; c < text + length && *c >= '0' && *c <= '9'; ++c)
        value = value * 10 + (*c - '0');
    *parent = value;
    return true;
}

// Gone, or ended and waiting to be reaped: a zombie that nobody reaps counts as ended.
bool hasEnded(pid_t pid)
{
    if (::kill(pid, 0) != 0 && errno == ESRCH)
        return true;
    char state = 0;
    pid_t parent = 0;
    return readStat(pid, &state, &parent) && (state == 'Z' || state == 'X');
}

// The editor is gone once it has ended, or once the converter it started is no longer its child
// (the editor's number may be another process's by then).
bool editorGone(pid_t editor, pid_t converter)
{
    char state = 0;
    pid_t parent = 0;
    return hasEnded(editor) || (readStat(converter, &state, &parent) && parent != editor);
}

void sleepMs(int ms)
{
    const struct timespec pause = {ms / 1000, (ms % 1000) * 1000L * 1000};
    ::nanosleep(&pause, nullptr);
}

// SIGTERM, then SIGKILL after a grace, to the converter and what it started; returns once the
// converter has ended, so that nothing of it renames a book into place afterwards.
void stopConverter(pid_t converter, bool group)
{
    const auto send = [converter, group](int signalNumber) {
        if (group)
            ::kill(-converter, signalNumber);
        ::kill(converter, signalNumber);
    };
    send(SIGTERM);
    for (int waited = 0; waited < kStopGraceMs && !hasEnded(converter); waited += kKeeperWaitPollMs)
        sleepMs(kKeeperWaitPollMs);
    // The group outlives its first process while any other of it runs: those end too.
    send(SIGKILL);
    while (!hasEnded(converter))
        sleepMs(kKeeperWaitPollMs);
}

// Beside the converter while the editor lives; once the editor is gone without ending the build
// its way, ends the converter, then puts the previous book back (no new one at output) or drops
// it (a new one is there: the converter renames a whole book into place). Holds lock, a lock on
// the set-aside book, until done, so that an editor started again waits for it. Runs in a
// process of its own, forked from the converter's before it starts, so only calls safe after a
// fork in a threaded program are used.
[[noreturn]] void runKeeper(pid_t editor, pid_t converter, bool group, const char *output, const char *aside, int lock)
{
    ::setsid();
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    for (int signalNumber : {SIGHUP, SIGINT, SIGTERM, SIGQUIT, SIGPIPE})
        ::sigaction(signalNumber, &ignore, nullptr);
    // No pipe of the editor's stays open here: its reads would never end.
    unsigned first = 0;
    if (lock >= 0 && ::dup2(lock, 0) == 0)
        first = 1;
    if (::close_range(first, ~0U, 0) != 0) {
        for (int fd = int(first); fd < 65536; ++fd)
            ::close(fd);
    }
    const struct timespec pause = {0, kKeeperPollNs};
    while (!hasEnded(converter)) {
        if (editorGone(editor, converter)) {
            stopConverter(converter, group);
            break;
        }
        ::nanosleep(&pause, nullptr);
    }
    if (!aside)
        ::_exit(0);
    struct stat st;
    while (::lstat(aside, &st) == 0 && !hasEnded(editor))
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

// The converter's process, in a process group of its own, with a keeper beside it: a build
// whose editor is killed never goes on to write a book later, nor leaves the previous one hidden.
class ConverterProcess : public QProcess
{
public:
    void keepPreviousBook(const QString &output, const QString &aside)
    {
        m_output = QFile::encodeName(output);
        m_aside = QFile::encodeName(aside);
    }

    // Kills the converter and whatever it started.
    void killAll()
    {
        const qint64 pid = processId();
        if (pid > 0 && state() != NotRunning)
            ::kill(-pid_t(pid), SIGKILL);
        kill();
    }

protected:
    void setupChildProcess() override
    {
        const pid_t editor = ::getppid();
        const pid_t converter = ::getpid();
        const bool group = ::setpgid(0, 0) == 0;
        const char *aside = m_aside.isEmpty() ? nullptr : m_aside.constData();
        const int lock = aside ? ::open(aside, O_RDONLY | O_CLOEXEC | O_NOFOLLOW) : -1;
        if (lock >= 0)
            ::flock(lock, LOCK_EX | LOCK_NB);
        // Forked twice, so that the keeper is no child the converter could wait for.
        const pid_t middle = ::fork();
        if (middle == 0) {
            if (::fork() == 0)
                runKeeper(editor, converter, group, m_output.constData(), aside, lock);
            ::_exit(0);
        }
        if (middle > 0)
            ::waitpid(middle, nullptr, 0);
        if (lock >= 0)
            ::close(lock);
    }

private:
    QByteArray m_output;
    QByteArray m_aside;
};

// Every converter process of the builder is one of these.
void killConverter(QProcess *process)
{
    static_cast<ConverterProcess *>(process)->killAll();
}

// The process number in a set-aside name's tag "<process id>-<number>", else 0.
qint64 tagProcess(const QString &asidePath)
{
    const QString name = QFileInfo(asidePath).fileName();
    if (!name.endsWith(kAsideSuffix))
        return 0;
    const QString inner = name.left(name.size() - kAsideSuffix.size());
    const QString tag = inner.mid(inner.lastIndexOf(QLatin1Char('.')) + 1);
    if (!isTag(QStringRef(&tag)))
        return 0;
    return tag.left(tag.indexOf(QLatin1Char('-'))).toLongLong();
}

// Whether the keeper of a killed build still works on aside (ending its converter, then
// putting the book back): waits for it, up to a bound. False when aside belongs to a build of
// an editor still running, which this one leaves alone.
bool waitForKeeper(const QString &aside)
{
    const int fd = ::open(QFile::encodeName(aside).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return true;
    bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    const qint64 owner = tagProcess(aside);
    if (!free && owner > 0 && !hasEnded(pid_t(owner))) {
        ::close(fd);
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    while (!free && timer.elapsed() < kKillWaitMs) {
        sleepMs(kKeeperWaitPollMs);
        free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    }
    if (!free)
        logger()->warn(QStringLiteral("The keeper of %1 did not finish in time").arg(aside));
    ::close(fd);
    return true;
}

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
        killConverter(m_process);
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
        if (!waitForKeeper(aside) || !existsOrIsLink(aside))
            continue;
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
        killConverter(m_process);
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
