/*
 * Serves canned HTTP answers on the loopback address and keeps a record of what was asked. Each
 * connection gathers bytes until a request head is complete; the request is then recorded, a
 * response is chosen, and an Exchange streams it as the socket drains. A request's index is its
 * place in the record, and the responder and the signal get the same number. Everything runs on
 * socket signals, so the server's thread needs a running event loop.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <memory>

namespace PxTest {

namespace {

const qint64 kChunk = 256 * 1024;

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// Trimming removes the carriage return that splitting at newlines leaves. Header names are stored
// in lower case, so "Range" and "range" share a key; missing parts of the first line become empty
// values.
LoopbackHttpServer::Request parseHead(const QByteArray &head)
{
    LoopbackHttpServer::Request request;
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = QString::fromLatin1(first.value(1));
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    return request;
}

// Streams one answer in chunks, so that large bodies are not copied into the socket at once.
class Exchange : public QObject
{
public:
    // The socket is the parent, so the exchange lives until the socket is deleted and needs no
    // other owner.
    Exchange(QTcpSocket *socket, const LoopbackHttpServer::Response &response, const QByteArray &range)
        : QObject(socket), m_socket(socket), m_response(response)
    {
        const qint64 total = response.body.size();
        m_end = total;
        QByteArray status = QByteArray::number(response.status) + ' ' + reason(response.status);
        QByteArray extra;
        if (response.honourRange && range.startsWith("bytes=")) {
            const QByteArray rangeText = range.mid(6);
            const int dash = rangeText.indexOf('-');
            bool okFirst = false;
            bool okLast = true;
            const qint64 first = rangeText.left(dash).toLongLong(&okFirst);
            const QByteArray lastText = rangeText.mid(dash + 1);
            // An open range runs to the last byte: "bytes=100-" of a 1000-byte body gives 100 to
            // 999.
            qint64 last = lastText.isEmpty() ? total - 1 : lastText.toLongLong(&okLast);
            if (dash < 0 || !okFirst || !okLast || first >= total || last < first) {
                status = "416 " + reason(416);
                extra = "Content-Range: bytes */" + QByteArray::number(total) + "\r\n";
                // An unsatisfiable range gets headers only, with a Content-Length of 0.
                m_begin = m_end = 0;
            } else {
                // An end past the body is lowered to its last byte: "bytes=900-2000" of 1000 bytes
                // becomes 900 to 999, with a length of 100.
                last = qMin(last, total - 1);
                status = "206 " + reason(206);
                extra = "Content-Range: bytes " + QByteArray::number(first) + '-' + QByteArray::number(last) + '/'
                        + QByteArray::number(total) + "\r\n";
                m_begin = first;
                m_end = last + 1;
            }
        }
        // cutAfter counts from the start of the range. Content-Length still names the full length,
        // so cutAfter 100 on a 1000-byte body promises 1000 bytes and sends 100.
        m_stop = response.cutAfter >= 0 ? qMin(m_end, m_begin + response.cutAfter) : m_end;
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + response.contentType
                      + "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(m_end - m_begin) + "\r\n"
                      + extra + "\r\n");
        connect(socket, &QTcpSocket::bytesWritten, this, &Exchange::pump);
        pump();
    }

private:
    // Called once from the constructor and then whenever the socket has written something. It adds
    // at most one chunk per call, and only while no more than one chunk is waiting.
    void pump()
    {
        if (m_done || m_socket->bytesToWrite() > kChunk)
            return;
        if (m_begin < m_stop) {
            const qint64 size = qMin(kChunk, m_stop - m_begin);
            m_socket->write(m_response.body.constData() + m_begin, size);
            m_begin += size;
            return;
        }
        // bytesWritten can still arrive while the socket drains, so this keeps the ending from
        // running twice.
        m_done = true;
        // disconnectFromHost first sends what is still waiting. A cut of another kind than Close
        // leaves the connection open, so the client waits for the rest.
        if (m_stop == m_end || m_response.cut == LoopbackHttpServer::Response::Cut::Close)
            m_socket->disconnectFromHost();
    }

    QTcpSocket *m_socket;
    // Held as a member because pump reads from its body long after the constructor has returned.
    LoopbackHttpServer::Response m_response;
    qint64 m_begin = 0;
    qint64 m_end = 0;
    qint64 m_stop = 0;
    bool m_done = false;
};

} // namespace

LoopbackHttpServer::LoopbackHttpServer(const QByteArray &body, QObject *parent)
    : QTcpServer(parent), m_body(body)
{
    connect(this, &QTcpServer::newConnection, this, &LoopbackHttpServer::serve);
}

bool LoopbackHttpServer::start()
{
    // Port 0 lets the system pick a free one, so url is of use only after this has succeeded.
    return listen(QHostAddress::LocalHost, 0);
}

// The slash is added here, but a recorded path includes it: url("book") is matched by setResponse
// and requestsFor under "/book".
QUrl LoopbackHttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(serverPort()).arg(path));
}

void LoopbackHttpServer::setResponse(const QString &path, const Response &response)
{
    m_responses.insert(path, response);
}

QVector<LoopbackHttpServer::Request> LoopbackHttpServer::requestsFor(const QString &path) const
{
    QVector<Request> found;
    for (const Request &request : m_requests) {
        if (request.path == path)
            found << request;
    }
    return found;
}

// A responder takes precedence over all set responses; a path with neither gets the body given to
// the constructor.
LoopbackHttpServer::Response LoopbackHttpServer::responseFor(const Request &request, int index) const
{
    if (m_responder)
        return m_responder(request, index);
    if (m_responses.contains(request.path))
        return m_responses.value(request.path);
    Response fallback;
    fallback.body = m_body;
    return fallback;
}

void LoopbackHttpServer::serve()
{
    // One signal may stand for several waiting connections, so all of them are taken.
    while (QTcpSocket *socket = nextPendingConnection()) {
        ++m_connections;
        // Shared with the handler so that the bytes last between signals: a head may arrive in
        // several parts.
        auto received = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received]() {
            received->append(socket->readAll());
            const int headEnd = received->indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            const Request request = parseHead(received->left(headEnd));
            // One request per connection: later bytes are not read.
            disconnect(socket, &QTcpSocket::readyRead, socket, nullptr);
            const int index = m_requests.size();
            // Recorded before the response is chosen and the signal sent, so both can already find
            // the request under index.
            m_requests << request;
            const Response response = responseFor(request, index);
            emit requestReceived(index);
            // A silent response sends nothing and leaves the connection open until the other side
            // ends it.
            if (response.silent)
                return;
            new Exchange(socket, response, request.header("range"));
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

} // namespace PxTest
