/*
 * Takes an update from its discovery to the user's answer. At start the saved record is either
 * offered, if its download was completed, or handed to a download worker to continue; the check
 * worker then reports further updates to downloadUpdate(), which drops them or starts a download.
 * A finished download comes back through processUpdate() and waits in completedUpdate until
 * offerUpdate() shows it. Records travel as raw pointers with their ownership: each receiving step
 * deletes the record, keeps it or passes it on.
 */
#include "UpdateManager.h"

#include "UpdateCheckThread.h"
#include "UpdateDownloadThread.h"
#include "UpdateInfo.h"
#include "UpdateUtils.h"

#include "book/Constants.h"
#include "book/LocalizationUtils.h"
#include "platform/Logger.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace Vellor {
namespace Update {

namespace {

// The macro only marks the text for the translation tools; tr() in offerUpdate() looks it up
// later. The context given here has to stay the qualified class name, or the lookup finds no
// translation.
const char kAvailableText[] = QT_TRANSLATE_NOOP("Vellor::Update::UpdateManager", "An update for %1 is available.");
const char kQuestionText[] = QT_TRANSLATE_NOOP(
    "Vellor::Update::UpdateManager",
    "Do you want to install this update? You may be prompted to save any open books.");

PX_LOGGER("UpdateManager")

bool isRunningVersion(const UpdateInfo *info)
{
    return info->major == kRunningMajor && info->minor == kRunningMinor;
}

} // namespace

UpdateManager::UpdateManager() = default;

UpdateManager::~UpdateManager()
{
    // Workers still running would outlive the objects they report to.
    closeThreads();
    delete checkThread;
    delete downloadThread;
    delete completedUpdate;
}

void UpdateManager::init()
{
    auto *record = new UpdateInfo;
    record->restoreUpdateInfo();

    if (record->completed) {
        if (record->isNewer()) {
            completedUpdate = record;
            // True means that the question was shown. The check worker is then not started below:
            // after No, offerUpdate() has already started it, and after Yes the installer is being
            // launched.
            if (offerUpdate(true))
                return;
            // The pointer is cleared before the record is deleted, so that neither offerUpdate()
            // nor the destructor meets a dangling record.
            completedUpdate = nullptr;
        }
        delete record;
    } else if (!record->url.isEmpty() && !record->hash.trimmed().isEmpty()) {
        launchDownloadThread(record);
    } else {
        delete record;
    }
    // Started after the saved download, so that a report of the same version finds that worker in
    // downloadThread and does not fetch the file twice.
    launchCheckThread();
}

void UpdateManager::launchCheckThread()
{
    // A worker that still runs is kept. One that has ended is deleted and replaced by a new
    // object, which also drops its signal connections.
    if (checkThread && checkThread->isRunning())
        return;
    delete checkThread;
    logger()->info(QStringLiteral("Launching check thread"));
    checkThread = new UpdateCheckThread;
    checkThread->setTimings(m_timings);
    connect(checkThread, &UpdateCheckThread::updateFound, this, &UpdateManager::downloadUpdate);
    connect(this, &UpdateManager::stopCheck, checkThread, &UpdateCheckThread::stopThread);
    checkThread->start();
}

void UpdateManager::launchDownloadThread(UpdateInfo *info)
{
    logger()->info(QStringLiteral("Launching download thread"));
    // Overwrites the pointer without deleting, so the caller must have removed an earlier worker
    // with deleteDownloadThread(). The new worker takes over the record.
    downloadThread = new UpdateDownloadThread(info);
    downloadThread->setTimings(m_timings);
    connect(downloadThread, &UpdateDownloadThread::completed, this, &UpdateManager::processUpdate);
    connect(this, &UpdateManager::stopDownload, downloadThread, &UpdateDownloadThread::stopThread);
    downloadThread->start();
}

void UpdateManager::deleteDownloadThread()
{
    // Destroying a QThread that still runs aborts the program, so the wait has to come first. It
    // blocks the calling thread until the worker has ended, and downloadThread must not be null.
    downloadThread->wait();
    delete downloadThread;
    downloadThread = nullptr;
}

void UpdateManager::downloadUpdate(UpdateInfo *update)
{
    // Once m_closing is set the workers have been stopped, so a report delivered late must not
    // start a new one.
    if (m_closing || isRunningVersion(update)) {
        delete update;
        return;
    }
    if (update->hash.trimmed().isEmpty()) {
        logger()->warn(QStringLiteral("Ignoring update v%1.%2 without hash").arg(update->major).arg(update->minor));
        delete update;
        return;
    }
    // The cheap version comparison comes before the file is read. The stored file is checked
    // against the newly reported hash, so an installer reissued under the same version with
    // another hash is downloaded again.
    if (completedUpdate && completedUpdate->major == update->major && completedUpdate->minor == update->minor
        && UpdateUtils::verifyChecksum(completedUpdate->saveLocation, update->hash)) {
        logger()->info(QStringLiteral("Already downloaded this update"));
        delete update;
        return;
    }
    if (downloadThread) {
        // The same version and hash count as a duplicate while the worker runs, after it gave up,
        // or after it completed. A run that ended in another way falls through and is started
        // afresh, as is a different update.
        const bool same = downloadThread->isDownloading(update->major, update->minor, update->hash);
        if (downloadThread->isRunning()) {
            if (same) {
                logger()->info(QStringLiteral("Already downloading this update"));
                delete update;
                return;
            }
            logger()->info(QStringLiteral("Stopping out of date download"));
            emit stopDownload();
        } else if (same && downloadThread->gaveUp()) {
            // Its file kept failing the checksum; the next run of the program tries again.
            logger()->info(QStringLiteral("Not downloading again an update that failed its checksum"));
            delete update;
            return;
        } else if (same && downloadThread->hasCompleted()) {
            // Its report is still queued behind this one: a new download would first delete
            // the finished file.
            logger()->info(QStringLiteral("Already downloaded this update"));
            delete update;
            return;
        }
        deleteDownloadThread();
    }
    launchDownloadThread(update);
}

void UpdateManager::processUpdate(UpdateInfo *info)
{
    logger()->info(QStringLiteral("Update ready v%1.%2").arg(info->major).arg(info->minor));
    offered = false;
    // Guards against deleting the record that is about to be kept, should the same one be reported
    // twice.
    if (completedUpdate != info)
        delete completedUpdate;
    completedUpdate = info;
}

bool UpdateManager::offerUpdate(bool restartCheckOnSkip)
{
    if (!completedUpdate || offered)
        return false;
    // Checked before the offered flag is set, so a file that fails now can still be offered by a
    // later call.
    if (!UpdateUtils::verifyChecksum(completedUpdate->saveLocation, completedUpdate->hash))
        return false;
    // Set before the box opens: exec() runs an event loop of its own, and a second call for this
    // record in the meantime must not open another box.
    offered = true;
    if (!completedUpdate->isNewer()) {
        logger()->info(QStringLiteral("Ignoring older update"));
        return false;
    }

    QMessageBox box;
    box.setWindowTitle(kProductName);
    box.setText(tr(kAvailableText).arg(kProductName));
    box.setInformativeText(tr(kQuestionText));
    // A locale without notes yields an empty string, and the box then has no details section.
    box.setDetailedText(completedUpdate->notes.value(LocalizationUtils::locale()));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    const int answer = box.exec();

    if (answer == QMessageBox::No) {
        logger()->info(QStringLiteral("Update skipped"));
        if (restartCheckOnSkip)
            launchCheckThread();
    } else if (answer == QMessageBox::Yes) {
        installUpdate();
        emit installRequested();
    }
    return true;
}

void UpdateManager::installUpdate()
{
    // Success means only that the desktop accepted the file for opening, not that the installation
    // went through.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(completedUpdate->saveLocation)))
        logger()->error(QStringLiteral("Couldn't launch downloaded update"));
}

void UpdateManager::programClosed()
{
    // The workers must have ended before the queued reports are delivered below; otherwise one
    // could still post a report after that delivery.
    closeThreads();
    // A download that finished just before the stop has its report still queued: take it in,
    // so that it is offered now and not only at the next start.
    m_closing = true;
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    offerUpdate(false);
}

void UpdateManager::closeThreads()
{
    if (checkThread) {
        emit stopCheck();
        // Returns at once for a worker that has already ended, so this method can run at program
        // close and again from the destructor.
        checkThread->wait();
    }
    if (downloadThread) {
        emit stopDownload();
        downloadThread->wait();
    }
}

} // namespace Update
} // namespace Vellor
