#pragma once

#include "UpdateConstants.h"

#include <QObject>

namespace Vellor {
namespace Update {

class UpdateCheckThread;
class UpdateDownloadThread;
class UpdateInfo;

// The user-interface side of the update service: runs the check worker, starts a download
// worker for every newer update it reports, keeps the finished download and offers it at
// program start and at program close.
class UpdateManager : public QObject
{
    Q_OBJECT
public:
    UpdateManager();
    // Stops and waits for the workers that still run.
    ~UpdateManager() override;

    // Set before init().
    void setTimings(const UpdateTimings &timings) { m_timings = timings; }

signals:
    void installRequested();
    void stopCheck();
    void stopDownload();

public slots:
    void init();
    void programClosed();
    void downloadUpdate(Vellor::Update::UpdateInfo *update);
    void processUpdate(Vellor::Update::UpdateInfo *info);
    void closeThreads();

private:
    void launchCheckThread();
    void launchDownloadThread(UpdateInfo *info);
    bool offerUpdate(bool restartCheckOnSkip);
    void installUpdate();
    void deleteDownloadThread();

    UpdateCheckThread *checkThread = nullptr;
    UpdateDownloadThread *downloadThread = nullptr;
    UpdateInfo *completedUpdate = nullptr;
    bool offered = false;

    UpdateTimings m_timings;
    bool m_closing = false;
};

} // namespace Update
} // namespace Vellor
