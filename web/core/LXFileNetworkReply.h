#pragma once

#include "platform/WholeFile.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace Vellor {
namespace Utils {

// A finished, read-only reply that serves a file opened and judged once (WholeFile::openJudged),
// read in pieces as the consumer asks, never held whole: at most the bytes it held when judged,
// fewer if it has shrunk since. readyRead and finished arrive from the event loop.
class LXFileNetworkReply : public QNetworkReply
{
    Q_OBJECT
public:
    LXFileNetworkReply(QNetworkAccessManager::Operation operation, const QNetworkRequest &request,
                       const WholeFile &file, QObject *parent);

    bool isSequential() const override;
    qint64 bytesAvailable() const override;
    void abort() override;

protected:
    qint64 readData(char *buffer, qint64 maxSize) override;

private:
    WholeFile m_file;
    qint64 m_offset = 0;
    qint64 m_end = 0;
};

} // namespace Utils
} // namespace Vellor
