// Times the update download of a 200 MiB installer from a loopback server (resumable download,
// file writes and MD5 check included) against reading the same bytes straight from a socket.
// Usage: bench_updatedownload [MiB]

#include "tests/support/LoopbackHttpServer.h"
#include "update/UpdateDownloadThread.h"
#include "update/UpdateInfo.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSettings>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <memory>

using PxTest::LoopbackHttpServer;
using Vellor::Update::UpdateDownloadThread;
using Vellor::Update::UpdateInfo;

namespace {

const int kDefaultMiB = 200;
const int kRuns = 3;
// The leading slash belongs to the request line and the server's key; download() cuts it off with
// mid(1) before it asks the server for a URL.
const QString kPath = QStringLiteral("/files/Setup.bin");

// Reads the whole answer on a thread of its own, as the download worker does.
class RawReader : public QThread
{
public:
    RawReader(quint16 port) : m_port(port) {}
    // Written on the reader's thread and read by rawRead only after finished() has arrived, so it
    // needs no lock.
    qint64 received = 0;

protected:
    void run() override
    {
        // Created inside run() so that the socket belongs to this thread, where the blocking wait
        // calls are made.
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), m_port);
        // received stays 0 here, which main reports as a failed run for any payload that is not
        // empty.
        if (!socket.waitForConnected())
            return;
        socket.write("GET " + kPath.toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        // Ends when the connection closes or when no data comes for 10 seconds. A connection left
        // open would add that whole wait to the measured time.
        while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(10000))
            received += socket.readAll().size();
        // Takes what arrived together with the close, when the loop condition is already false.
        // The total includes the response headers.
        received += socket.readAll().size();
    }

private:
    quint16 m_port;
};

double rawRead(LoopbackHttpServer &server, qint64 *bytes)
{
    QElapsedTimer clock;
    clock.start();
    RawReader reader(server.serverPort());
    QEventLoop loop;
    // Connected before start(), so a quick finish is not missed. The loop object lives on the
    // calling thread, so quit is queued and takes effect once exec() runs.
    QObject::connect(&reader, &QThread::finished, &loop, &QEventLoop::quit);
    reader.start();
    loop.exec();
    *bytes = reader.received;
    return clock.nsecsElapsed() / 1e6;
}

double download(LoopbackHttpServer &server, const QString &hash, bool *ok)
{
    QElapsedTimer clock;
    clock.start();
    auto *info = new UpdateInfo(1, 161, server.url(kPath.mid(1)).toString(), hash, {});
    UpdateDownloadThread worker(info);
    std::unique_ptr<UpdateInfo> done;
    QEventLoop loop;
    // With loop as context the lambda runs on this thread, not on the worker, so done needs no
    // lock. The record is owned by done from here on.
    QObject::connect(&worker, &UpdateDownloadThread::completed, &loop, [&](UpdateInfo *record) { done.reset(record); });
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker.start();
    loop.exec();
    // Delivers events still queued when the loop quit, so that a late record is in done before it
    // is tested.
    QCoreApplication::processEvents();
    const double ms = clock.nsecsElapsed() / 1e6;
    *ok = done && done->completed;
    // The clock has been read by now, so removing the file costs the result nothing, and the next
    // run has to fetch it again.
    if (done)
        QFile::remove(done->saveLocation);
    // Removes the key and everything below it, so the next run does not find update settings left
    // by this one.
    QSettings().remove(QStringLiteral("update"));
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    // Declared before the application, so the folder outlives it, and both variables are set
    // before Qt looks up temporary or configuration paths.
    QTemporaryDir sandbox;
    qputenv("TMPDIR", QFile::encodeName(sandbox.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(sandbox.path()));
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("PX2"));
    // download() uses a QSettings without arguments, which takes this default format. The path has
    // to be set before the first such object is made, or the user's real settings would be
    // touched.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, sandbox.path());

    const int mib = argc > 1 ? QByteArray(argv[1]).toInt() : kDefaultMiB;
    QByteArray payload(mib * 1024 * 1024, Qt::Uninitialized);
    // The unsigned product wraps at 32 bits and its top byte is kept: index 1 gives 158, index 2
    // gives 60. The content is varied but the same on every run.
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char((i * 2654435761u) >> 24);
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(payload, QCryptographicHash::Md5).toHex());

    LoopbackHttpServer server;
    if (!server.start())
        return 1;
    LoopbackHttpServer::Response response;
    response.body = payload;
    response.honourRange = true;
    server.setResponse(kPath, response);

    double best = 0, bestRaw = 0;
    for (int run = 0; run < kRuns; ++run) {
        qint64 bytes = 0;
        const double raw = rawRead(server, &bytes);
        bool ok = false;
        const double ms = download(server, hash, &ok);
        // The raw count includes headers, so it may exceed the payload; only a smaller count means
        // a cut-off answer.
        if (!ok || bytes < payload.size()) {
            std::printf("run %d failed (download %s, raw %lld bytes)\n", run, ok ? "ok" : "failed", bytes);
            return 1;
        }
        // The first run sets the value, because a minimum taken against the initial 0 would stay
        // 0.
        best = run == 0 ? ms : qMin(best, ms);
        bestRaw = run == 0 ? raw : qMin(bestRaw, raw);
        std::printf("run %d: download %.0f ms, socket read %.0f ms\n", run, ms, raw);
    }
    // The two best times may come from different runs, so the ratio need not match any single line
    // above it.
    std::printf("update download of %d MiB (warm heap, best of %d): %.0f ms; socket read %.0f ms; ratio %.2f\n",
                mib, kRuns, best, bestRaw, best / bestRaw);
    return 0;
}
