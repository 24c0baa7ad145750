#include "LXFileNetworkReply.h"

#include <QTimer>

#include <cerrno>
#include <unistd.h>

namespace Vellor {
namespace Utils {

LXFileNetworkReply::LXFileNetworkReply(QNetworkAccessManager::Operation operation, const QNetworkRequest &request,
                                       const WholeFile &file, QObject *parent)
    : QNetworkReply(parent), m_file(file), m_end(file.descriptor() >= 0 ? qMax<qint64>(file.size(), 0) : 0)
{
    setOperation(operation);
    setRequest(request);
    setUrl(request.url());
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    setHeader(QNetworkRequest::ContentLengthHeader, QVariant(m_end));
    QTimer::singleShot(0, this, &QNetworkReply::readyRead);
    QTimer::singleShot(0, this, [this]() {
        setFinished(true);
        emit finished();
    });
}

bool LXFileNetworkReply::isSequential() const
{
    return true;
}

qint64 LXFileNetworkReply::bytesAvailable() const
{
    return m_end - m_offset + QNetworkReply::bytesAvailable();
}

void LXFileNetworkReply::abort()
{
    m_end = m_offset;
}

qint64 LXFileNetworkReply::readData(char *buffer, qint64 maxSize)
{
    for (;;) {
        const qint64 wanted = qMin(m_end - m_offset, maxSize);
        if (wanted <= 0)
            return -1;
        // At its own offset: the descriptor's position is shared with every copy of the file.
        const ssize_t got = ::pread(m_file.descriptor(), buffer, size_t(wanted), off_t(m_offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // Shrunk since it was judged, or no longer readable: what was read is all there is.
            m_end = m_offset;
            return -1;
        }
        m_offset += got;
        return got;
    }
}

} // namespace Utils
} // namespace Vellor
