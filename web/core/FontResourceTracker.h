#pragma once

#include "LXNetworkAccessManager.h"

// The font manager's scan view manager: reports each local font file and style sheet that a
// page requests, serves fonts renamed like every view does, and leaves the rest to the policy
// of access mode 0.
class FontResourceTracker : public Vellor::Utils::LXNetworkAccessManager
{
    Q_OBJECT
public:
    FontResourceTracker();

signals:
    void fontRequested(QString localFile);
    void cssFileRequested(QString localFile);

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *outgoingData = nullptr) override;
};
