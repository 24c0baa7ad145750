#pragma once

#include "UpdateConstants.h"

#include <QByteArray>
#include <QString>
#include <QThread>

class QFile;
class QFileInfo;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QTimer;

namespace Vellor {
namespace Update {

class UpdateInfo;

// Downloads the installer that a record names into the user's private download folder, in a
// thread of its own: retries after failures, resumes a partial file after checking its last
// bytes against the server, verifies the MD5 and gives the file its final name. Only one
// running copy of the program downloads at a time.
class UpdateDownloadThread : public QThread
{
    Q_OBJECT
public:
    // Takes the record over; hands it on with completed().
    explicit UpdateDownloadThread(UpdateInfo *info);
    ~UpdateDownloadThread() override;

    // Set before start().
    void setTimings(const UpdateTimings &timings) { m_timings = timings; }

    // Safe from any thread: the version and hash are copied at construction.
    bool isDownloading(int major, int minor, const QString &hash) const;
    // The download failed its checksum too often in this run and was given up.
    bool gaveUp() const { return m_gaveUp; }
    // The file was fetched whole and handed on with completed(), which may still be queued.
    bool hasCompleted() const { return m_completed; }

signals:
    void completed(Vellor::Update::UpdateInfo *info);

public slots:
    void accessTimeout();
    void resumeDownload();
    void savePartial();
    void finished();
    void verifyResume();
    void finalizeDownload();
    void stopThread();
    void downloadFile(bool append = true);

protected:
    void run() override;

private:
    enum class Answer { Accept, StartOver, Retry };

    // Writes what the reply holds; false when a write failed and the run ended.
    bool storeAvailable();

    bool prepareFile();
    void prepareRequest();
    void downloadFromStart();
    void startRequest();
    void scheduleRestart();
    void retry();
    void applyFinalName();
    void endRun(bool notify);
    Answer judgedAnswer();
    Answer judgeAnswer() const;
    void dropReply();
    void setRange(const QByteArray &range);
    int httpStatus() const;

    QTimer *inactivityTimer = nullptr;
    QTimer *retryTimer = nullptr;
    QNetworkAccessManager *networkManager = nullptr;
    QNetworkRequest *request = nullptr;
    QNetworkReply *reply = nullptr;
    UpdateInfo *update = nullptr;
    QFileInfo *fileInfo = nullptr;
    QFile *file = nullptr;
    bool keepRunning = true;
    bool resuming = false;

    UpdateTimings m_timings;
    const int m_major;
    const int m_minor;
    const QString m_hash;
    bool m_ownsRecord = true;
    bool m_ended = false;
    bool m_gaveUp = false;
    bool m_completed = false;
    bool m_answerJudged = false;
    Answer m_answer = Answer::Accept;
    // Where the body of the pending download request must start in the file.
    qint64 m_expectedStart = 0;
    int m_checksumFailures = 0;
    QByteArray m_chunk;
};

} // namespace Update
} // namespace Vellor
