#pragma once
// A tiny HTTP server on 127.0.0.1 for tests. By default it answers every request with a fixed
// body and counts connections, so a test can prove that a page never reached the network.
// Per path it can also answer with a status, honour "Range" requests, cut the body after some
// bytes (closing or stalling), or never answer; it records every request with its headers.

#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <QUrl>
#include <QVector>

#include <functional>

namespace PxTest {

class LoopbackHttpServer : public QTcpServer
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QString path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
    };

    struct Response
    {
        enum class Cut { Close, Stall };

        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/plain";
        // Answers "bytes=a-b" and "bytes=a-" with 206 and the slice, or 416 past the end.
        bool honourRange = false;
        // Body bytes sent before the answer is cut; -1 sends them all.
        qint64 cutAfter = -1;
        Cut cut = Cut::Close;
        // Reads the request and never answers.
        bool silent = false;
    };

    // Decides the answer to the index-th request (counted from 0 over all paths).
    using Responder = std::function<Response(const Request &request, int index)>;

    explicit LoopbackHttpServer(const QByteArray &body = QByteArray("loopback"), QObject *parent = nullptr);

    bool start();
    QUrl url(const QString &path) const;
    int connections() const { return m_connections; }

    // The answer for one path ("/update.xml"); other paths keep the default answer.
    void setResponse(const QString &path, const Response &response);
    // Takes precedence over the answers per path.
    void setResponder(const Responder &responder) { m_responder = responder; }

    QVector<Request> requests() const { return m_requests; }
    QVector<Request> requestsFor(const QString &path) const;

signals:
    void requestReceived(int index);

private:
    void serve();
    Response responseFor(const Request &request, int index) const;

    QByteArray m_body;
    int m_connections = 0;
    QHash<QString, Response> m_responses;
    Responder m_responder;
    QVector<Request> m_requests;
};

} // namespace PxTest
