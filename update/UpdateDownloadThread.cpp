#include "UpdateDownloadThread.h"

#include "UpdateInfo.h"
#include "UpdateSynchronizer.h"
#include "UpdateUtils.h"

#include "platform/Logger.h"
#include "platform/Stop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace Vellor {
namespace Update {

namespace {

const QString kPartialSuffix = QStringLiteral(".tmp%1");
const QString kFallbackPattern = QStringLiteral("%1-%2.%3");
const QString kFallbackFileName = QStringLiteral("update");
const QByteArray kRangeHeader = "Range";
const QByteArray kFromStart = "bytes=0-";
// Bytes asked again before the saved count to check that the server still has the same file.
const qint64 kProbeBytes = 11;
const int kChunkSize = 1024 * 1024;
const int kHttpOk = 200;
const int kHttpPartialContent = 206;
const int kHttpFirstRedirect = 300;
const int kHttpFirstError = 400;
const int kHttpRangeNotSatisfiable = 416;

PX_LOGGER("UpdateDownloadThread")

bool networkNotAccessible(QNetworkAccessManager *manager)
{
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
    return manager->networkAccessible() == QNetworkAccessManager::NotAccessible;
QT_WARNING_POP
}

// The first byte position of a "Content-Range: bytes a-b/n" header; -1 when there is none.
qint64 contentRangeStart(const QByteArray &header)
{
    const QByteArray value = header.trimmed();
    if (!value.startsWith("bytes "))
        return -1;
    const int dash = value.indexOf('-');
    if (dash < 0)
        return -1;
    bool ok = false;
    const qint64 start = value.mid(6, dash - 6).trimmed().toLongLong(&ok);
    return ok ? start : -1;
}

} // namespace

UpdateDownloadThread::UpdateDownloadThread(UpdateInfo *info)
    : update(info), m_major(info->major), m_minor(info->minor), m_hash(info->hash)
{
    // Slots run in the worker's own event loop.
    moveToThread(this);
}

UpdateDownloadThread::~UpdateDownloadThread()
{
    delete inactivityTimer;
    delete retryTimer;
    delete request;
    delete networkManager;
    delete fileInfo;
    delete file;
    if (m_ownsRecord)
        delete update;
}

bool UpdateDownloadThread::isDownloading(int major, int minor, const QString &hash) const
{
    return m_major == major && m_minor == minor && UpdateUtils::sameHash(m_hash, hash);
}

void UpdateDownloadThread::run()
{
    // An unverifiable file is never fetched, let alone offered.
    if (update->hash.trimmed().isEmpty()) {
        logger()->warn(QStringLiteral("Not downloading an update without hash"));
        return;
    }
    if (!UpdateSynchronizer::instance()->tryStart()) {
        logger()->info(QStringLiteral("Killed duplicate download thread"));
        return;
    }
    if (!prepareFile()) {
        UpdateSynchronizer::instance()->finish();
        return;
    }
    update->saveUpdateInfo();
    prepareRequest();

    inactivityTimer = new QTimer;
    inactivityTimer->setSingleShot(true);
    connect(inactivityTimer, &QTimer::timeout, this, &UpdateDownloadThread::accessTimeout);
    retryTimer = new QTimer;
    retryTimer->setSingleShot(true);
    connect(retryTimer, &QTimer::timeout, this, &UpdateDownloadThread::retry);

    if (update->savedBytes != 0)
        resumeDownload();
    else
        downloadFromStart();

    if (!m_ended)
        exec();

    // What lives in this thread is released in this thread.
    if (reply)
        dropReply();
    delete inactivityTimer;
    inactivityTimer = nullptr;
    delete retryTimer;
    retryTimer = nullptr;
    delete networkManager;
    networkManager = nullptr;
}

bool UpdateDownloadThread::prepareFile()
{
    if (update->saveLocation.isEmpty()) {
        const QString folder = UpdateUtils::privateDownloadFolder();
        if (folder.isEmpty())
            return false;
        QDir dir(folder);

        QString name = update->url.mid(update->url.lastIndexOf(QLatin1Char('/')) + 1);
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            name = kFallbackFileName;
        QFile::remove(dir.filePath(name));
        name += kPartialSuffix.arg(QCoreApplication::applicationPid());

        QFileInfo candidate(dir.filePath(name));
        for (int counter = 0; candidate.exists() && !candidate.isWritable(); ++counter) {
            const int dot = name.indexOf(QLatin1Char('.'));
            name = kFallbackPattern.arg(name.left(dot)).arg(counter).arg(name.mid(dot + 1));
            candidate = QFileInfo(dir.filePath(name));
        }
        update->savedBytes = 0;
        update->saveLocation = candidate.absoluteFilePath();
    }
    fileInfo = new QFileInfo(update->saveLocation);
    file = new QFile(fileInfo->absoluteFilePath());
    return true;
}

void UpdateDownloadThread::prepareRequest()
{
    networkManager = new QNetworkAccessManager;
    request = new QNetworkRequest(QUrl(update->url));
    request->setRawHeader("User-Agent", userAgent());
    request->setRawHeader(kRangeHeader, kFromStart);
    request->setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    UpdateUtils::configureSsl(*request);
}

void UpdateDownloadThread::setRange(const QByteArray &range)
{
    request->setRawHeader(kRangeHeader, range);
}

void UpdateDownloadThread::downloadFromStart()
{
    logger()->info(QStringLiteral("Starting download from beginning"));
    if (file->isOpen())
        file->close();
    QFile::remove(fileInfo->absoluteFilePath());
    update->savedBytes = 0;
    setRange(kFromStart);
    downloadFile(false);
}

void UpdateDownloadThread::downloadFile(bool append)
{
    // A retry reopens the file; the toolkit refuses to open one file object twice.
    if (file->isOpen())
        file->close();
    QString error;
    if (!UpdateUtils::openForWriting(*file, fileInfo->absoluteFilePath(), append, &error)) {
        logger()->info(QStringLiteral("Couldn't open file for writing: ") + error);
        endRun(false);
        return;
    }
    m_expectedStart = append ? update->savedBytes : 0;
    logger()->info(QStringLiteral("Downloading update from ") + update->url);
    startRequest();
}

void UpdateDownloadThread::startRequest()
{
    if (networkNotAccessible(networkManager)) {
        scheduleRestart();
        return;
    }
    m_answerJudged = false;
    reply = networkManager->get(*request);
    connect(reply, &QNetworkReply::finished, this, &UpdateDownloadThread::finished);
    // A resume probe is read whole at its end.
    if (!resuming)
        connect(reply, &QNetworkReply::readyRead, this, &UpdateDownloadThread::savePartial);
    inactivityTimer->start(m_timings.inactivityTimeout);
}

int UpdateDownloadThread::httpStatus() const
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Whether the body of the pending download may go into the file at the saved count, decided
// once per reply from its status line and headers.
UpdateDownloadThread::Answer UpdateDownloadThread::judgedAnswer()
{
    if (!m_answerJudged) {
        m_answer = judgeAnswer();
        m_answerJudged = true;
    }
    return m_answer;
}

UpdateDownloadThread::Answer UpdateDownloadThread::judgeAnswer() const
{
    const int status = httpStatus();
    // A transport error after a good status line leaves the body received so far valid.
    if (status == 0 || status >= kHttpFirstRedirect)
        return Answer::Retry;
    if (m_expectedStart == 0)
        return (status == kHttpOk || status == kHttpPartialContent) ? Answer::Accept : Answer::Retry;
    // A continuation must start exactly where the file ends; anything else would be appended
    // after bytes it does not follow.
    if (status == kHttpPartialContent && contentRangeStart(reply->rawHeader("Content-Range")) == m_expectedStart)
        return Answer::Accept;
    return Answer::StartOver;
}

void UpdateDownloadThread::savePartial()
{
    inactivityTimer->stop();
    const Answer answer = judgedAnswer();
    if (answer == Answer::StartOver) {
        logger()->warn(QStringLiteral("Server did not continue at %1 bytes").arg(m_expectedStart));
        dropReply();
        downloadFromStart();
        return;
    }
    // An error page is not part of the installer; finished() deals with the error.
    if (answer == Answer::Retry) {
        reply->readAll();
        inactivityTimer->start(m_timings.inactivityTimeout);
        return;
    }
    if (!storeAvailable())
        return;
    inactivityTimer->start(m_timings.inactivityTimeout);
}

bool UpdateDownloadThread::storeAvailable()
{
    // One buffer for the whole run: fresh memory per chunk costs more than the copy.
    if (m_chunk.isEmpty())
        m_chunk.resize(kChunkSize);
    for (;;) {
        // The program's end stops the download between chunks; what was saved stays for the next run.
        if (Stop::programEnding()) {
            dropReply();
            endRun(false);
            return false;
        }
        const qint64 count = reply->read(m_chunk.data(), m_chunk.size());
        if (count <= 0)
            return true;
        const qint64 written = file->write(m_chunk.constData(), count);
        if (written > 0)
            update->savedBytes += written;
        if (written != count) {
            logger()->error(QStringLiteral("Couldn't write downloaded bytes: ") + file->errorString());
            dropReply();
            endRun(false);
            return false;
        }
    }
}

void UpdateDownloadThread::finished()
{
    inactivityTimer->stop();
    // A dropped connection can end the reply with its last bytes not yet announced; they
    // were received whole and count as saved.
    if (!resuming && file->isOpen() && reply->bytesAvailable() > 0 && judgedAnswer() == Answer::Accept
        && !storeAvailable())
        return;
    if (file->isOpen())
        file->close();

    const int status = httpStatus();
    if (reply->error() != QNetworkReply::NoError) {
        logger()->warn(reply->errorString());
        if (!resuming && m_expectedStart > 0 && status == kHttpRangeNotSatisfiable) {
            // Nothing after the saved count: the file may already be whole.
            dropReply();
            finalizeDownload();
        } else if (resuming && status >= kHttpFirstError) {
            // The server answered and cannot give the bytes to compare: a mismatch.
            resuming = false;
            dropReply();
            downloadFromStart();
        } else {
            dropReply();
            scheduleRestart();
        }
        return;
    }

    if (resuming) {
        verifyResume();
        return;
    }
    const Answer answer = judgedAnswer();
    dropReply();
    if (answer == Answer::Accept) {
        finalizeDownload();
    } else if (answer == Answer::StartOver) {
        logger()->warn(QStringLiteral("Server did not continue at %1 bytes").arg(m_expectedStart));
        downloadFromStart();
    } else {
        logger()->warn(QStringLiteral("Server answered with status %1").arg(status));
        scheduleRestart();
    }
}

void UpdateDownloadThread::dropReply()
{
    reply->disconnect(this);
    if (reply->isRunning())
        reply->abort();
    reply->deleteLater();
    reply = nullptr;
}

void UpdateDownloadThread::accessTimeout()
{
    if (!reply)
        return;
    reply->abort();
    inactivityTimer->stop();
    logger()->info(QStringLiteral("Download timed out"));
}

void UpdateDownloadThread::scheduleRestart()
{
    if (!keepRunning || Stop::programEnding())
        return;
    logger()->info(QStringLiteral("Scheduling restart"));
    retryTimer->start(m_timings.retryPause);
}

void UpdateDownloadThread::retry()
{
    // Saved bytes are continued only after the server proved it still has the same file.
    if (resuming || update->savedBytes > 0)
        resumeDownload();
    else
        downloadFromStart();
}

void UpdateDownloadThread::resumeDownload()
{
    logger()->info(QStringLiteral("Attempting to resume download"));
    resuming = true;
    const qint64 saved = update->savedBytes;

    // After an abrupt end the file holds more than the stored count; compare what it counts.
    const QString path = fileInfo->absoluteFilePath();
    if (QFileInfo(path).size() > saved) {
        QFile truncated;
        if (UpdateUtils::openForWriting(truncated, path, true, nullptr))
            truncated.resize(saved);
    }

    const qint64 first = qMax<qint64>(0, saved - kProbeBytes);
    setRange(QStringLiteral("bytes=%1-%2").arg(first).arg(saved - 1).toLatin1());
    startRequest();
}

void UpdateDownloadThread::verifyResume()
{
    resuming = false;
    const QByteArray data = reply->readAll();
    const qint64 count = data.size();
    dropReply();

    const qint64 saved = update->savedBytes;
    if (UpdateUtils::compareBytes(update->saveLocation, data, count)) {
        logger()->info(QStringLiteral("Partial match verified. Resuming..."));
        setRange(QStringLiteral("bytes=%1-").arg(saved).toLatin1());
        downloadFile(true);
    } else {
        downloadFromStart();
    }
}

void UpdateDownloadThread::finalizeDownload()
{
    if (UpdateUtils::verifyChecksum(update->saveLocation, update->hash)) {
        update->completed = true;
        applyFinalName();
        endRun(true);
        return;
    }
    // A file that keeps failing is not fetched forever.
    QFile::remove(fileInfo->absoluteFilePath());
    update->savedBytes = 0;
    if (++m_checksumFailures >= kMaxChecksumFailures) {
        logger()->error(QStringLiteral("Giving up the download after %1 checksum failures").arg(m_checksumFailures));
        m_gaveUp = true;
        endRun(false);
        return;
    }
    scheduleRestart();
}

void UpdateDownloadThread::applyFinalName()
{
    const QString suffix = fileInfo->suffix();
    const QDir dir = fileInfo->absoluteDir();
    const QString finalName = fileInfo->completeBaseName();
    const QString partialPath = fileInfo->absoluteFilePath();

    QString target = dir.filePath(finalName);
    if (QFile::rename(partialPath, target)) {
        update->saveLocation = target;
        *fileInfo = QFileInfo(target);
        return;
    }
    const QFileInfo finalInfo(finalName);
    QString fallback = finalInfo.completeBaseName() + QLatin1Char('-') + suffix;
    if (!finalInfo.suffix().isEmpty())
        fallback += QLatin1Char('.') + finalInfo.suffix();
    target = dir.filePath(fallback);
    if (QFile::rename(partialPath, target)) {
        update->saveLocation = target;
        *fileInfo = QFileInfo(target);
    }
}

void UpdateDownloadThread::endRun(bool notify)
{
    file->close();
    inactivityTimer->stop();
    retryTimer->stop();
    update->saveUpdateInfo();
    // The mark is given back first, so that a worker started for the next record can take it.
    UpdateSynchronizer::instance()->finish();
    m_ended = true;
    if (notify) {
        m_ownsRecord = false;
        m_completed = true;
        emit completed(update);
    }
    exit(0);
}

void UpdateDownloadThread::stopThread()
{
    if (m_ended)
        return;
    keepRunning = false;
    if (reply) {
        logger()->info(QStringLiteral("Aborting pending download at %1 bytes").arg(update->savedBytes));
        dropReply();
    }
    inactivityTimer->stop();
    retryTimer->stop();
    file->close();
    update->saveUpdateInfo();
    delete update;
    update = nullptr;
    m_ownsRecord = false;
    UpdateSynchronizer::instance()->finish();
    m_ended = true;
    exit(0);
}

} // namespace Update
} // namespace Vellor
