/*
 * Answers a network request with bytes already held in memory. The constructor fills in the
 * request data and headers, opens the device, and queues readyRead and finished for the event
 * loop. Reads then move one offset through the reply's own byte array until nothing is left.
 */
#include "LXQByteArrayNetworkReply.h"

#include <QTimer>

#include <cstring>

namespace Vellor {
namespace Utils {

LXQByteArrayNetworkReply::LXQByteArrayNetworkReply(QNetworkAccessManager::Operation operation,
                                                   const QNetworkRequest &request, const QByteArray &bytes,
                                                   QObject *parent, const QByteArray &contentType)
    : QNetworkReply(parent)
{
    setOperation(operation);
    setRequest(request);
    setUrl(request.url());
    data = new QByteArray(bytes);
    offset = 0;
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    setHeader(QNetworkRequest::ContentLengthHeader, QVariant(data->size()));
    if (!contentType.isEmpty())
        setHeader(QNetworkRequest::ContentTypeHeader, QVariant(contentType));
    // Both calls use the reply as context, so neither signal is sent from inside the constructor,
    // and a reply deleted first sends neither.
    QTimer::singleShot(0, this, &QNetworkReply::readyRead);
    QTimer::singleShot(0, this, [this]() {
        setFinished(true);
        emit finished();
    });
}

LXQByteArrayNetworkReply::~LXQByteArrayNetworkReply()
{
    delete data;
}

bool LXQByteArrayNetworkReply::isSequential() const
{
    return true;
}

qint64 LXQByteArrayNetworkReply::bytesAvailable() const
{
    return data->size() - offset;
}

void LXQByteArrayNetworkReply::abort()
{
}

qint64 LXQByteArrayNetworkReply::readData(char *buffer, qint64 maxSize)
{
    const qint64 available = bytesAvailable();
    // With 10 bytes and offset 4, a request for 8 copies 6 and the next call returns -1; an empty
    // array gives -1 at once.
    if (available <= 0)
        return -1;
    const qint64 n = qMin(available, maxSize);
    std::memcpy(buffer, data->constData() + offset, size_t(n));
    offset += n;
    return n;
}

} // namespace Utils
} // namespace Vellor
