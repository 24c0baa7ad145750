#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace Vellor {
namespace Utils {

// The answer to a request the page may not make: no data, a protocol error, reported once.
// The error and finished arrive from the event loop; an abort before that reports the
// cancellation instead, and nothing follows it.
class LXRefusedNetworkReply final : public QNetworkReply
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LXRefusedNetworkReply)
public:
    LXRefusedNetworkReply(QNetworkAccessManager::Operation operation, const QNetworkRequest &request,
                          QObject *parent);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return 0; }
    void abort() override;

protected:
    qint64 readData(char *, qint64) override { return -1; }

private:
    void fail(NetworkError code, const QString &text);

    bool m_reported = false;
};

} // namespace Utils
} // namespace Vellor
