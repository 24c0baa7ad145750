#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace Vellor {
namespace Utils {

// A finished, read-only reply that serves bytes held in memory; readyRead and finished
// arrive from the event loop, after the consumer had a chance to connect.
class LXQByteArrayNetworkReply : public QNetworkReply
{
    Q_OBJECT
public:
    // contentType, when given, is the reply's Content-Type header (a charset the page must not guess).
    LXQByteArrayNetworkReply(QNetworkAccessManager::Operation operation, const QNetworkRequest &request,
                             const QByteArray &data, QObject *parent, const QByteArray &contentType = QByteArray());
    ~LXQByteArrayNetworkReply() override;

    bool isSequential() const override;
    qint64 bytesAvailable() const override;
    void abort() override;

protected:
    qint64 readData(char *buffer, qint64 maxSize) override;

private:
    QByteArray *data;
    qint64 offset;
};

} // namespace Utils
} // namespace Vellor
