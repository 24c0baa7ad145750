#include "VoravazizBuilder.h"

#include "book/Constants.h"
#include "book/LocalizationUtils.h"
#include "platform/FileNames.h"
#include "platform/FileWrite.h"
#include "platform/Logger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextCodec>
#include <QTextDecoder>
#include <QThread>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vellor {
namespace Voravaziz {

namespace {

const QString kConverterName = QStringLiteral("voravaziz");
const QString kBookSuffix = QStringLiteral(".zeno");
const QString kLockSuffix = QStringLiteral(".lock");
const QString kScratchSuffix = QStringLiteral(".voravaziz-tmp");
const QString kSetAsideSuffix = QStringLiteral(".previous");
// A build's stem leaves room in kMaxNameBytes for "." + stem + "." + id + ".zeno" and the
// converter's ".epub.<pid>.voravaziz-tmp" after it.
const int kMaxStemBytes = 160;
const int kIdChars = 16;
// The process numbers of the converter's scratch names: at most 4194304 on Linux.
const int kMaxPidDigits = 10;
// Room for the book file's name in a set-aside name ".<name>.<n>-<m>.previous", whose two dots
// and numbers take up to 2 + 21 bytes.
const int kSetAsideNameRoom = VoravazizBuilder::kMaxNameBytes - 2 - 21 - int(sizeof(".previous") - 1);
const int kMaxNameAttempts = 100;
const int kKillWaitMs = 30000;
const qint64 kCopyChunk = 1 << 20;

PX_LOGGER("VoravazizBuilder")

// The outcome constants live in the book layer, which knows no translation contexts.
const char *const kOutcomeTexts[] = {
    QT_TRANSLATE_NOOP("Vellor::Voravaziz::VoravazizBuilder", "TZ7 Built Successfully."),
    QT_TRANSLATE_NOOP("Vellor::Voravaziz::VoravazizBuilder", "Building TZ7 Failed."),
};

// "<digits>-<digits>", the numbers of a set-aside name.
bool isNumberPair(const QStringRef &text)
{
    static const QRegularExpression pair(QStringLiteral("^[0-9]+-[0-9]+$"));
    return pair.match(text).hasMatch();
}

QString setAsideStem(const QString &fileName)
{
    return FileNames::shortened(fileName, kSetAsideNameRoom);
}

// The converter's scratch name for an output name, as the converter makes it: as much of the
// output name as keeps the whole within kMaxNameBytes, cut between UTF-8 characters.
QByteArray converterScratchName(const QByteArray &outputName, const QByteArray &tail)
{
    int keep = std::min(outputName.size(), VoravazizBuilder::kMaxNameBytes - tail.size());
    while (keep > 0 && keep < outputName.size() && (static_cast<unsigned char>(outputName.at(keep)) & 0xC0) == 0x80)
        --keep;
    return outputName.left(keep) + tail;
}

// Whether name is a scratch file the converter makes for the output name outputName.
bool isConverterScratchName(const QString &outputName, const QString &name)
{
    static const QRegularExpression pid(QStringLiteral("\\.([0-9]{1,%1})\\.voravaziz-tmp$").arg(kMaxPidDigits));
    const QRegularExpressionMatch match = pid.match(name);
    if (!match.hasMatch())
        return false;
    const QByteArray encoded = QFile::encodeName(name);
    const QByteArray output = QFile::encodeName(outputName);
    const QByteArray numbered = '.' + match.captured(1).toLatin1() + QFile::encodeName(kScratchSuffix);
    for (const QByteArray &kind : {QByteArray(".epub"), QByteArray()}) {
        if (encoded == converterScratchName(output, kind + numbered))
            return true;
    }
    return false;
}

QByteArray encoded(const QString &name)
{
    return QFile::encodeName(name);
}

int openFolder(const QString &folder)
{
    return ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Locks the regular file name of folder, unless another process holds it, and checks that the
// name still leads to the file locked: a descriptor holding the lock, else -1.
int lockNamedFile(int folder, const QByteArray &name)
{
    const int fd = ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat held;
    struct stat named;
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0
        || ::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(held, named)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Removes the regular file name of folder when no process holds a lock on it.
void removeUnlockedFile(int folder, const QString &name)
{
    const int fd = lockNamedFile(folder, encoded(name));
    if (fd < 0)
        return;
    logger()->info(QStringLiteral("Removing %1, left by a build that ended with its editor").arg(name));
    ::unlinkat(folder, encoded(name).constData(), 0);
    ::close(fd);
}

bool isRegularFileAt(int folder, const QString &name)
{
    struct stat st;
    return ::fstatat(folder, encoded(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The converter's process, in a process group of its own so that Cancel ends whatever it started.
// It is killed by the system when the thread that started it ends (PR_SET_PDEATHSIG follows the
// forking thread, not the process): the runner starts it on the window's thread, which lasts as
// long as the editor. It holds the build's lock for as long as it or anything it started lives.
class ConverterProcess : public QProcess
{
public:
    void startConverter(const QString &program, const QStringList &arguments, int lockFd)
    {
        if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread())
            logger()->warn(QStringLiteral("The converter is started off the main thread: it ends with that thread"));
        m_lockFd = lockFd;
        m_editor = ::getpid();
        start(program, arguments, QIODevice::ReadWrite);
    }

    // Kills the converter and whatever it started. Only while this object has not reaped it: Qt
    // reaps it when it reports the end, and until then the number cannot name another process.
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
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // An editor that died before the call above never sends the signal.
        if (::getppid() != m_editor)
            ::_exit(127);
        if (m_lockFd >= 0)
            ::fcntl(m_lockFd, F_SETFD, 0);
    }

private:
    int m_lockFd = -1;
    pid_t m_editor = 0;
};

void killConverter(QProcess *process)
{
    static_cast<ConverterProcess *>(process)->killAll();
}

// Whether name is a build's lock by its shape alone, ".<stem>.<id>.lock", whatever book's stem.
bool isAnyBuildLockName(const QString &name)
{
    // A stem may hold any character a file name can, a line break too; "$" would also match
    // before a last line break.
    static const QRegularExpression lock(
        QRegularExpression::anchoredPattern(QStringLiteral("\\..+\\.[0-9a-f]{%1}\\.lock").arg(kIdChars)),
        QRegularExpression::DotMatchesEverythingOption);
    return lock.match(name).hasMatch();
}

// The time a name itself was last written, a link's own and not its target's.
qint64 modifiedAt(int folder, const QString &name)
{
    struct stat st;
    if (::fstatat(folder, encoded(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return 0;
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// Renames from to to in folder unless something, a link too, is at to.
bool renameIfFree(int folder, const QString &from, const QString &to)
{
    if (::renameat2(folder, encoded(from).constData(), folder, encoded(to).constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL)
        return false;
    // A file system without RENAME_NOREPLACE: the name was free a moment ago.
    struct stat st;
    if (::fstatat(folder, encoded(to).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT) {
        errno = EEXIST;
        return false;
    }
    return ::renameat(folder, encoded(from).constData(), folder, encoded(to).constData()) == 0;
}

} // namespace

VoravazizBuilder::VoravazizBuilder() = default;

VoravazizBuilder::~VoravazizBuilder()
{
    // An editor ending during a build leaves the book file as it was and none of the build's names.
    if (m_process && m_process->state() != QProcess::NotRunning)
        cancelBuild();
    releaseProcess();
    removeBuildFiles();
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

QString VoravazizBuilder::buildFileStem(const QString &bookFileName)
{
    QString base = bookFileName;
    if (base.endsWith(kBookSuffix, Qt::CaseInsensitive) && base.size() > kBookSuffix.size())
        base.chop(kBookSuffix.size());
    return FileNames::shortened(base, kMaxStemBytes);
}

bool VoravazizBuilder::isBuildFileName(const QString &bookFileName, const QString &name)
{
    const QString prefix = QLatin1Char('.') + buildFileStem(bookFileName) + QLatin1Char('.');
    if (!name.startsWith(prefix))
        return false;
    static const QRegularExpression own(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9a-f]{%1}(\\.lock|\\.zeno|\\.zeno(\\.epub)?\\.[0-9]{1,%2}\\.voravaziz-tmp)")
            .arg(kIdChars)
            .arg(kMaxPidDigits)));
    return own.match(name.midRef(prefix.size())).hasMatch();
}

QString VoravazizBuilder::outputFolder(const QString &outputPath)
{
    // The folder of the book's package, which the build writes into: the bound of its changes.
    return QFileInfo(outputPath).absolutePath();
}

void VoravazizBuilder::removeAbandonedBuildFiles(const QString &outputPath)
{
    const QString folder = outputFolder(outputPath);
    const QString fileName = QFileInfo(outputPath).fileName();
    const int dir = openFolder(folder);
    if (dir < 0)
        return;
    const QStringList entries = entriesOf(folder);
    for (const QString &name : entries) {
        // Builds under an earlier title of the book left names of another stem: the shape tells.
        if (!isAnyBuildLockName(name))
            continue;
        // Held by a build that runs, or by its converter or what that started: left alone.
        const int lock = lockNamedFile(dir, encoded(name));
        if (lock < 0)
            continue;
        const QString output = name.left(name.size() - kLockSuffix.size()) + kBookSuffix;
        for (const QString &entry : entries) {
            if (entry == output || isConverterScratchName(output, entry))
                removeUnlockedFile(dir, entry);
        }
        ::unlinkat(dir, encoded(name).constData(), 0);
        ::close(lock);
    }
    // Scratch files of converters that were given the book file's own name.
    for (const QString &name : entries) {
        if (isConverterScratchName(fileName, name))
            removeUnlockedFile(dir, name);
    }
    ::close(dir);
}

QString VoravazizBuilder::outputRefusal() const
{
    struct stat st;
    if (::lstat(encoded(m_outputPath).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return QString();
    if (!S_ISLNK(st.st_mode)) {
        // Someone's folder or other entry at the book's name is theirs: the build leaves it be.
        if (S_ISDIR(st.st_mode))
            return tr("The book was not built: %1, where the built book goes, is a folder. It was left as it is; "
                      "move or rename it and build again.")
                .arg(m_outputPath);
        return tr("The book was not built: %1, where the built book goes, is not a file. It was left as it is; "
                  "move or rename it and build again.")
            .arg(m_outputPath);
    }
    QString why;
    if (!Vellor::Files::liesInside(outputFolder(m_outputPath), m_outputPath, &why))
        return tr("The book was not built: %1, where the built book goes, leads outside the book folder (%2).")
            .arg(m_outputPath, why);
    return QString();
}

bool VoravazizBuilder::takeBuildNames(QString *why)
{
    const QString folder = outputFolder(m_outputPath);
    const int dir = openFolder(folder);
    if (dir < 0) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const QString stem = QLatin1Char('.') + buildFileStem(QFileInfo(m_outputPath).fileName()) + QLatin1Char('.');
    *why = tr("no free name");
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
        const QString name = stem + QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), kIdChars, 16,
                                                            QLatin1Char('0'));
        struct stat st;
        if (::fstatat(dir, encoded(name + kBookSuffix).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        const QByteArray lockName = encoded(name + kLockSuffix);
        const int fd = ::openat(dir, lockName.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            *why = QString::fromLocal8Bit(std::strerror(errno));
            break;
        }
        // Another editor's cleanup may take a lock just made before this one does.
        struct stat held;
        struct stat named;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0
            && ::fstatat(dir, lockName.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(held, named)) {
            m_lockFd = fd;
            m_buildName = name;
            ::close(dir);
            return true;
        }
        ::close(fd);
    }
    ::close(dir);
    return false;
}

QString VoravazizBuilder::converterOutputPath() const
{
    return QDir(outputFolder(m_outputPath)).filePath(m_buildName + kBookSuffix);
}

void VoravazizBuilder::removeBuildFiles()
{
    if (m_buildName.isEmpty())
        return;
    const QString folder = outputFolder(m_outputPath);
    const int dir = openFolder(folder);
    if (dir >= 0) {
        const QString output = m_buildName + kBookSuffix;
        for (const QString &name : entriesOf(folder)) {
            if ((name == output || isConverterScratchName(output, name)) && isRegularFileAt(dir, name))
                ::unlinkat(dir, encoded(name).constData(), 0);
        }
        ::unlinkat(dir, encoded(m_buildName + kLockSuffix).constData(), 0);
        ::close(dir);
    }
    ::close(m_lockFd);
    m_lockFd = -1;
    m_buildName.clear();
}

void VoravazizBuilder::buildFile(QString filePath, QString outputFileName, QString tPath, QString compressionType,
                                 bool verbose)
{
    if (m_process && m_process->state() != QProcess::NotRunning)
        cancelBuild();
    releaseProcess();
    removeBuildFiles();
    auto *process = new ConverterProcess();
    m_process = process;
    m_status = -1;
    m_targetPath = tPath;
    const QFileInfo opf(filePath);
    m_outputPath = QDir::toNativeSeparators(opf.absoluteDir().absoluteFilePath(
        outputFileName.isEmpty() ? opf.completeBaseName() + kBookSuffix : outputFileName));
    m_decoder.reset(QTextCodec::codecForName("UTF-8")->makeDecoder());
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
    removeAbandonedBuildFiles(m_outputPath);
    const QString refusal = outputRefusal();
    if (!refusal.isEmpty()) {
        failBeforeStart(refusal);
        return;
    }
    QString why;
    if (!takeBuildNames(&why)) {
        failBeforeStart(tr("The book was not built: no scratch file could be made in %1 (%2).")
                            .arg(QDir::toNativeSeparators(outputFolder(m_outputPath)), why));
        return;
    }

    const QString program = converterProgram();
    const QStringList args = arguments(filePath, m_buildName + kBookSuffix, compressionType, verbose);
    logger()->info(QStringLiteral("Starting %1 %2").arg(program, args.join(QLatin1Char(' '))));
    // The converter's warnings may come on either channel; the console shows both.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    process->startConverter(program, args, m_lockFd);
    if (!m_process->waitForStarted(-1)) {
        const QString error = m_process->errorString();
        removeBuildFiles();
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
    const QString built = converterOutputPath();
    struct stat st;
    const bool wrote = ::lstat(encoded(built).constData(), &st) == 0 && S_ISREG(st.st_mode);
    QString reason;
    if (crashed)
        reason = tr("The converter stopped abnormally (%1).").arg(m_process->errorString());
    else if (code != 0 && code != 1)
        reason = tr("The converter ended with exit code %1.").arg(code);
    else if (!wrote)
        reason = tr("The converter wrote no book at %1.").arg(m_outputPath);
    QString why;
    // One rename in the book folder: the book file is the previous book or the new one, whole.
    if (reason.isEmpty() && !Vellor::Files::renameInside(outputFolder(m_outputPath), built, m_outputPath, &why))
        reason = tr("The built book could not be put in place at %1 (%2).").arg(m_outputPath, why);
    removeBuildFiles();
    m_status = reason.isEmpty() ? code : kFailedStatus;
    // The converter named the hidden file it wrote; the author looks for the book file.
    if (reason.isEmpty())
        emit buildOutputReady(tr("Output: %1").arg(QDir::toNativeSeparators(QDir::cleanPath(m_outputPath))).toHtmlEscaped());
    endBuild(reason.isEmpty(), reason);
}

void VoravazizBuilder::endBuild(bool built, const QString &reason)
{
    if (built) {
        copyToTarget();
        logger()->info(kBuildSucceededMessage);
    } else {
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

QStringList VoravazizBuilder::setAsideBooks(const QString &outputPath)
{
    const QFileInfo output(outputPath);
    const QString fileName = output.fileName();
    const QString prefix = QLatin1Char('.') + setAsideStem(fileName) + QLatin1Char('.');
    const QString shared = QLatin1Char('.') + fileName + kSetAsideSuffix;
    const int dir = openFolder(outputFolder(outputPath));
    if (dir < 0)
        return {};
    QVector<QPair<qint64, QString>> found;
    const QStringList entries = output.dir().entryList({QStringLiteral(".*") + kSetAsideSuffix},
                                                       QDir::AllEntries | QDir::Hidden | QDir::System
                                                           | QDir::NoDotAndDotDot);
    for (const QString &name : entries) {
        const bool numbered = name.size() > prefix.size() + kSetAsideSuffix.size() && name.startsWith(prefix)
            && isNumberPair(name.midRef(prefix.size(), name.size() - prefix.size() - kSetAsideSuffix.size()));
        if (numbered || name == shared)
            found.append({modifiedAt(dir, name), name});
    }
    ::close(dir);
    std::stable_sort(found.begin(), found.end(),
                     [](const QPair<qint64, QString> &a, const QPair<qint64, QString> &b) { return a.first > b.first; });
    QStringList paths;
    for (const auto &entry : found)
        paths << output.dir().filePath(entry.second);
    return paths;
}

void VoravazizBuilder::recoverSetAsideBook(const QString &outputPath)
{
    if (outputPath.isEmpty())
        return;
    const QString folder = outputFolder(outputPath);
    const QString bookName = QFileInfo(outputPath).fileName();
    const int dir = openFolder(folder);
    if (dir < 0)
        return;
    for (const QString &aside : setAsideBooks(outputPath)) {
        const QString asideName = QFileInfo(aside).fileName();
        struct stat kept;
        if (::fstatat(dir, encoded(asideName).constData(), &kept, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        // The names themselves, never what a link at either leads to.
        struct stat atBook;
        const bool nothingAtBook = ::fstatat(dir, encoded(bookName).constData(), &atBook, AT_SYMLINK_NOFOLLOW) != 0
            && errno == ENOENT;
        QString why;
        if (nothingAtBook) {
            if (S_ISLNK(kept.st_mode) && !Vellor::Files::liesInside(folder, aside, &why)) {
                logger()->warn(QStringLiteral("Leaving %1 as it is: %2").arg(aside, why));
                continue;
            }
            logger()->info(QStringLiteral("Putting back %1 as %2, set aside by a build that did not end").arg(aside, outputPath));
            if (!renameIfFree(dir, asideName, bookName))
                logger()->warn(QStringLiteral("Could not put back %1 as %2: %3")
                                   .arg(aside, outputPath, QString::fromLocal8Bit(std::strerror(errno))));
        } else if (S_ISREG(kept.st_mode) && S_ISREG(atBook.st_mode) && !sameFile(kept, atBook)) {
            // A book at the book file is newer than one set aside before it was built.
            logger()->info(QStringLiteral("Removing the book %1 set aside by a build that did not end").arg(aside));
            if (::unlinkat(dir, encoded(asideName).constData(), 0) != 0)
                logger()->warn(QStringLiteral("Could not remove %1: %2").arg(aside, QString::fromLocal8Bit(std::strerror(errno))));
        } else {
            // A link, a folder or the set-aside book itself at the book file: the set-aside book may
            // be the only copy of the last good book.
            logger()->warn(QStringLiteral("Leaving %1 as it is: %2 is taken").arg(aside, outputPath));
        }
    }
    ::close(dir);
}

void VoravazizBuilder::copyToTarget()
{
    struct stat st;
    if (m_targetPath.isEmpty() || ::lstat(encoded(m_outputPath).constData(), &st) != 0 || !S_ISREG(st.st_mode))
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
    // The book file itself: a link put at its name since the build is not followed.
    const int fd = ::open(encoded(m_outputPath).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    QFile source;
    if (fd >= 0 && !source.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        ::close(fd);
    QSaveFile target(m_targetPath);
    bool ok = source.isOpen() && target.open(QIODevice::WriteOnly);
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
        emit buildOutputReady(
            tr("Couldn't save file at the specified location. Saved to %1").arg(m_outputPath).toHtmlEscaped());
    }
    return ok;
}

void VoravazizBuilder::cancelBuild()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->blockSignals(true);
        killConverter(m_process);
        // SIGKILL ends it at once; only a process stuck in the kernel outlasts the wait, and then
        // its lock keeps its files until a later build finds it gone.
        if (!m_process->waitForFinished(kKillWaitMs)) {
            ::close(m_lockFd);
            m_lockFd = -1;
            m_buildName.clear();
            return;
        }
        logger()->info(kBuildCancelledMessage);
        logger()->debug(m_outputPath);
        m_process->deleteLater();
        m_process = nullptr;
        // The book file was never touched: only this build's own names go.
        removeBuildFiles();
        return;
    }
    delete m_process;
    m_process = nullptr;
}

} // namespace Voravaziz
} // namespace Vellor
