#pragma once

#include "LXNetworkAccessManager.h"

// The font manager's scan view manager: reports each local font file and each style sheet within
// its bound that a page requests, serves fonts renamed like every view does (refused past a
// font's bound), and leaves the rest to the policy of access mode 0.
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
