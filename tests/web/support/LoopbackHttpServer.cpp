/*
 * Serves one fixed body over HTTP on the loopback address, on a port the system picks. Each
 * connection is counted as it is accepted, gets one answer and is closed, and its socket deletes
 * itself afterwards.
 */
#include "support/LoopbackHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <memory>

namespace PxTest {

LoopbackHttpServer::LoopbackHttpServer(const QByteArray &body, QObject *parent)
    : QTcpServer(parent), m_body(body)
{
    connect(this, &QTcpServer::newConnection, this, &LoopbackHttpServer::serve);
}

bool LoopbackHttpServer::start()
{
    return listen(QHostAddress::LocalHost, 0);
}

QUrl LoopbackHttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(serverPort()).arg(path));
}

void LoopbackHttpServer::serve()
{
    while (QTcpSocket *socket = nextPendingConnection()) {
        ++m_connections;
        // A request may arrive in several pieces, so they are gathered until the blank line that
        // ends the headers; shared ownership keeps the buffer alive between calls.
        auto received = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received]() {
            received->append(socket->readAll());
            if (!received->contains("\r\n\r\n"))
                return;
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: "
                          + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

} // namespace PxTest
