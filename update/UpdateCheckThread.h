#pragma once

#include "UpdateConstants.h"

#include <QByteArray>
#include <QThread>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QTimer;

namespace Vellor {
namespace Update {

class UpdateInfo;

// Fetches the update document at once and then at every check interval, in a thread of its
// own, and reports each good answer as an update record.
class UpdateCheckThread : public QThread
{
    Q_OBJECT
public:
    UpdateCheckThread();
    ~UpdateCheckThread() override;

    // Set before start().
    void setTimings(const UpdateTimings &timings) { m_timings = timings; }

signals:
    // The receiver takes the record over.
    void updateFound(Vellor::Update::UpdateInfo *update);

public slots:
    void stopThread();
    void checkUpdate();
    void processReply();
    void accessTimeout();

protected:
    void run() override;

private:
    void readBody();
    void releaseReply();

    QTimer *checkTimer = nullptr;
    QTimer *replyTimer = nullptr;
    QNetworkAccessManager *networkManager = nullptr;
    QNetworkRequest *request = nullptr;
    QNetworkReply *reply = nullptr;

    UpdateTimings m_timings;
    QByteArray m_body;
    bool m_tooLarge = false;
};

} // namespace Update
} // namespace Vellor
