#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: answers every request with a fixed body and
// counts connections, so a test can prove that a page never reached the network.

#include <QByteArray>
#include <QTcpServer>
#include <QUrl>

namespace PxTest {

class LoopbackHttpServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit LoopbackHttpServer(const QByteArray &body = QByteArray("loopback"), QObject *parent = nullptr);

    bool start();
    QUrl url(const QString &path) const;
    int connections() const { return m_connections; }

private:
    void serve();

    QByteArray m_body;
    int m_connections = 0;
};

} // namespace PxTest
