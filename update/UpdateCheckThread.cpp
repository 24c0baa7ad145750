#include "UpdateCheckThread.h"

#include "UpdateInfo.h"
#include "UpdateUtils.h"

#include "platform/Logger.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace Vellor {
namespace Update {

PX_LOGGER("UpdateCheckThread")

UpdateCheckThread::UpdateCheckThread()
{
    // Slots run in the worker's own event loop.
    moveToThread(this);
}

UpdateCheckThread::~UpdateCheckThread()
{
    // run() releases what it made on its own thread; this covers a worker never started.
    delete request;
    delete networkManager;
    delete replyTimer;
    delete checkTimer;
}

void UpdateCheckThread::run()
{
    replyTimer = new QTimer;
    replyTimer->setSingleShot(true);
    connect(replyTimer, &QTimer::timeout, this, &UpdateCheckThread::accessTimeout);

    networkManager = new QNetworkAccessManager;
    request = new QNetworkRequest(updateDocumentUrl());
    request->setRawHeader("User-Agent", userAgent());
    UpdateUtils::configureSsl(*request);

    checkUpdate();

    checkTimer = new QTimer;
    connect(checkTimer, &QTimer::timeout, this, &UpdateCheckThread::checkUpdate);
    checkTimer->start(m_timings.checkInterval);

    exec();

    // What lives in this thread is released in this thread.
    if (reply) {
        reply->disconnect(this);
        reply->abort();
        delete reply;
        reply = nullptr;
    }
    delete checkTimer;
    checkTimer = nullptr;
    delete replyTimer;
    replyTimer = nullptr;
    delete request;
    request = nullptr;
    delete networkManager;
    networkManager = nullptr;
}

void UpdateCheckThread::checkUpdate()
{
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
    if (networkManager->networkAccessible() == QNetworkAccessManager::NotAccessible)
        return;
QT_WARNING_POP
    // One request at a time: a check still waiting for its answer is not sent twice.
    if (reply)
        return;
    logger()->info(QStringLiteral("Checking for updates..."));
    m_body.clear();
    m_tooLarge = false;
    reply = networkManager->get(*request);
    connect(reply, &QNetworkReply::readyRead, this, &UpdateCheckThread::readBody);
    connect(reply, &QNetworkReply::finished, this, &UpdateCheckThread::processReply);
    replyTimer->start(m_timings.replyTimeout);
}

void UpdateCheckThread::readBody()
{
    m_body += reply->readAll();
    if (m_body.size() > kMaxDocumentSize) {
        m_tooLarge = true;
        m_body.clear();
        reply->abort();
    }
}

void UpdateCheckThread::processReply()
{
    replyTimer->stop();
    logger()->info(QStringLiteral("Processing response"));
    if (m_tooLarge) {
        logger()->warn(QStringLiteral("Update document larger than %1 bytes").arg(kMaxDocumentSize));
    } else if (reply->error() == QNetworkReply::NoError) {
        m_body += reply->readAll();
        // The parser reads the document's own encoding from its bytes.
        emit updateFound(new UpdateInfo(m_body));
    } else {
        logger()->warn(reply->errorString());
    }
    m_body.clear();
    releaseReply();
}

void UpdateCheckThread::releaseReply()
{
    reply->disconnect(this);
    reply->deleteLater();
    reply = nullptr;
}

void UpdateCheckThread::accessTimeout()
{
    if (!reply)
        return;
    QNetworkReply *pending = reply;
    pending->abort();
    replyTimer->stop();
    logger()->info(QStringLiteral("Update request timed out"));
}

void UpdateCheckThread::stopThread()
{
    if (checkTimer)
        checkTimer->stop();
    if (replyTimer)
        replyTimer->stop();
    // A pending answer is dropped at once, so that closing the program never waits for it.
    if (reply) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        reply = nullptr;
    }
    exit(0);
}

} // namespace Update
} // namespace Vellor
