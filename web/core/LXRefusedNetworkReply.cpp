/*
 * Ends a request with an error and no data. The constructor queues the refusal for the event loop,
 * while abort reports a cancellation at once; both go through fail, where the first call wins.
 */
#include "LXRefusedNetworkReply.h"

#include <QTimer>

namespace Vellor {
namespace Utils {

LXRefusedNetworkReply::LXRefusedNetworkReply(QNetworkAccessManager::Operation operation,
                                             const QNetworkRequest &request, QObject *parent)
    : QNetworkReply(parent)
{
    setOperation(operation);
    setRequest(request);
    setUrl(request.url());
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QTimer::singleShot(0, this, [this]() {
        fail(ProtocolUnknownError, QStringLiteral("Refused: %1").arg(url().toString()));
    });
}

void LXRefusedNetworkReply::abort()
{
    fail(OperationCanceledError, QStringLiteral("Operation canceled"));
}

void LXRefusedNetworkReply::fail(NetworkError code, const QString &text)
{
    if (m_reported)
        return;
    // Set before any signal goes out, so that a slot calling abort in response returns early
    // instead of reporting a second error.
    m_reported = true;
    setError(code, text);
    setFinished(true);
    emit errorOccurred(code);
    // Consumers written for older Qt still listen to the former name.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    emit error(code);
    QT_WARNING_POP
    emit finished();
}

} // namespace Utils
} // namespace Vellor
