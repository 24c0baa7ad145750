/*
 * Runs the update check worker against an HTTP server in the test process and looks at what it
 * requests, logs and reports. init() starts a new server and points PX2_UPDATE_URL at it; a test
 * then sets the answer, builds a worker, connects Records and starts it, in that order, so that no
 * request meets an unset answer and no record goes unseen. Server and receiver live on the test's
 * thread, so waiting has to run the event loop, as the QTRY macros do. stop() ends the worker
 * before the final checks.
 */
#include "tests/support/CaptureAppender.h"

#include "update/UpdateCheckThread.h"
#include "update/UpdateInfo.h"

#include "tests/support/SettingsSandbox.h"
#include "platform/Logger.h"
#include "tests/support/LoopbackHttpServer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace Vellor::Log;
using PxTest::LoopbackHttpServer;
using Vellor::Update::UpdateCheckThread;
using Vellor::Update::UpdateInfo;
using Vellor::Update::UpdateTimings;

namespace {

const QString kPath = QStringLiteral("/update.xml");
const int kWaitMs = 10000;
// Far below the reply and inactivity timeouts a worker would otherwise wait out.
const int kPromptMs = 10000;

// The minor number goes into the windows element. The tests send 161 and up, above the 160 of the
// running version seen in the User-Agent.
QByteArray updateDocument(int minor)
{
    return QStringLiteral("<updates><update major=\"1\" minor=\"any\"><windows major=\"1\" minor=\"%1\">"
                          "<url>http://127.0.0.1/Setup.exe</url><hash>abc</hash></windows></update></updates>")
        .arg(minor)
        .toUtf8();
}

LoopbackHttpServer::Response answer(const QByteArray &body, int status = 200)
{
    LoopbackHttpServer::Response response;
    response.body = body;
    response.status = status;
    response.contentType = "application/xml";
    return response;
}

// Takes the reported records over on the test's thread, as the manager does.
struct Records
{
    explicit Records(UpdateCheckThread *worker)
    {
        // The worker emits from its own thread; with receiver as context the lambda runs on the
        // test's thread, so found needs no lock. The signal hands over a bare pointer that found
        // now owns.
        QObject::connect(worker, &UpdateCheckThread::updateFound, &receiver,
                         [this](UpdateInfo *info) { found.emplace_back(info); });
    }
    QObject receiver;
    std::vector<std::unique_ptr<UpdateInfo>> found;
};

} // namespace

class TestUpdateCheck : public QObject
{
    Q_OBJECT

    SettingsSandbox *m_sandbox = nullptr;
    // Shared with the Logger from initTestCase() until cleanupTestCase() removes it.
    std::shared_ptr<CaptureAppender> m_capture;
    // New for each test, so request lists start out empty.
    std::unique_ptr<LoopbackHttpServer> m_server;

    // A worker with the given timings, asking the loopback server.
    std::unique_ptr<UpdateCheckThread> startWorker(const UpdateTimings &timings)
    {
        // The worker isn't started here: the caller first connects Records, then calls start().
        auto worker = std::make_unique<UpdateCheckThread>();
        worker->setTimings(timings);
        return worker;
    }

    void stop(UpdateCheckThread *worker)
    {
        // Queued to the thread the worker object belongs to. wait() runs no events on this thread,
        // so the worker must handle the call and end without help from the test or the server.
        QMetaObject::invokeMethod(worker, "stopThread", Qt::QueuedConnection);
        // On failure QVERIFY leaves just this helper; the calling test goes on.
        QVERIFY(worker->wait(kWaitMs));
    }

private slots:
    void initTestCase()
    {
        m_sandbox = new SettingsSandbox;
        m_capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(m_capture);
    }
    void cleanupTestCase()
    {
        Logger::removeAppender(m_capture);
        delete m_sandbox;
    }
    void init()
    {
        m_capture->clear();
        m_server = std::make_unique<LoopbackHttpServer>();
        QVERIFY(m_server->start());
        qputenv("PX2_UPDATE_URL", m_server->url("update.xml").toEncoded());
    }
    void cleanup()
    {
        m_server.reset();
        qunsetenv("PX2_UPDATE_URL");
    }

    void firstCheckGoesOutAtOnceWithTheUserAgent()
    {
        m_server->setResponse(kPath, answer(updateDocument(161)));
        auto worker = startWorker(UpdateTimings());
        Records records(worker.get());
        worker->start();
        QTRY_COMPARE_WITH_TIMEOUT(int(records.found.size()), 1, kWaitMs);
        stop(worker.get());

        const auto requests = m_server->requestsFor(kPath);
        // A single request: with the default timings no second check falls due during the test.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().method, QByteArray("GET"));
        QCOMPARE(requests.first().header("User-Agent"), QByteArray("PX3 v1.160"));
        QCOMPARE(records.found.front()->minor, 161);
        QCOMPARE(records.found.front()->hash, QStringLiteral("abc"));
        QVERIFY(m_capture->contains("UpdateCheckThread", Level::Info, "Checking for updates..."));
        QVERIFY(m_capture->contains("UpdateCheckThread", Level::Info, "Processing response"));
    }

    void everyGoodAnswerYieldsARecord()
    {
        int served = 0;
        // Answers run 161, junk, 163: the junk uses up the number 162, so the third record shows
        // that checking went on after it.
        m_server->setResponder([&served](const LoopbackHttpServer::Request &, int) {
            ++served;
            return served == 2 ? answer("not an update document") : answer(updateDocument(160 + served));
        });
        UpdateTimings timings;
        timings.checkInterval = 50;
        auto worker = startWorker(timings);
        Records records(worker.get());
        worker->start();
        // With an interval of 50 a fourth record may come in before the stop, so the test asks for
        // at least three.
        QTRY_VERIFY_WITH_TIMEOUT(records.found.size() >= 3, kWaitMs);
        stop(worker.get());

        QCOMPARE(records.found.at(0)->minor, 161);
        // Something else than an update document names the running version.
        QCOMPARE(records.found.at(1)->minor, 160);
        QVERIFY(records.found.at(1)->url.isEmpty());
        QCOMPARE(records.found.at(2)->minor, 163);
    }

    void serverErrorsAreLoggedWithoutRecord_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("not found") << 404;
        QTest::newRow("server error") << 500;
    }
    void serverErrorsAreLoggedWithoutRecord()
    {
        QFETCH(int, status);
        // The body is a valid document for 161, so only the status can be the reason that no
        // record comes.
        m_server->setResponse(kPath, answer(updateDocument(161), status));
        auto worker = startWorker(UpdateTimings());
        Records records(worker.get());
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(m_capture->containsText("Processing response"), kWaitMs);
        stop(worker.get());
        QVERIFY(records.found.empty());
        bool warned = false;
        for (const auto &record : m_capture->records())
            warned |= record.logger == "UpdateCheckThread" && record.level == Level::Warn;
        QVERIFY(warned);
    }

    void aServerThatNeverAnswersTimesOut()
    {
        LoopbackHttpServer::Response silent;
        silent.silent = true;
        m_server->setResponse(kPath, silent);
        UpdateTimings timings;
        // Long enough for the request to reach the server on a loaded machine before it is given up.
        timings.replyTimeout = 2000;
        auto worker = startWorker(timings);
        Records records(worker.get());
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(m_capture->containsText("Update request timed out"), kWaitMs);
        // The server reads on this thread: what reached it is taken in before it is counted.
        QTRY_VERIFY_WITH_TIMEOUT(!m_server->requestsFor(kPath).isEmpty(), kWaitMs);
        stop(worker.get());
        QVERIFY(records.found.empty());
        // The cancellation's warning comes before the time-out line; no earlier retry is sent.
        QStringList lines;
        for (const auto &record : m_capture->records())
            lines << record.message;
        QVERIFY(lines.indexOf("Processing response") < lines.indexOf("Update request timed out"));
        QCOMPARE(m_server->requestsFor(kPath).size(), 1);
    }

    void anOversizedDocumentIsRefused()
    {
        // Within the limit, this text would yield a record for the running version, like the junk
        // in everyGoodAnswerYieldsARecord(); an empty list therefore shows that it was refused.
        m_server->setResponse(kPath, answer(QByteArray(2 * 1024 * 1024, 'x')));
        auto worker = startWorker(UpdateTimings());
        Records records(worker.get());
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(m_capture->containsText("Update document larger than"), kWaitMs);
        stop(worker.get());
        QVERIFY(records.found.empty());
    }

    void stoppingDropsAPendingRequestAtOnce()
    {
        LoopbackHttpServer::Response silent;
        silent.silent = true;
        m_server->setResponse(kPath, silent);
        auto worker = startWorker(UpdateTimings());
        Records records(worker.get());
        worker->start();
        // The stop must hit a request under way, so the test first waits until the server has it.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestsFor(kPath).size(), 1, kWaitMs);
        QElapsedTimer clock;
        clock.start();
        stop(worker.get());
        QVERIFY(clock.elapsed() < kPromptMs);
        QVERIFY(records.found.empty());
    }

    void theAddressComesFromTheEnvironment()
    {
        // init() has set the variable, so the built-in address shows only once it is removed.
        // cleanup() removes the value set below.
        qunsetenv("PX2_UPDATE_URL");
        const QUrl builtIn = Vellor::Update::updateDocumentUrl();
        QCOMPARE(builtIn.scheme(), QStringLiteral("https"));
        QCOMPARE(builtIn.path(), kPath);
        qputenv("PX2_UPDATE_URL", "http://127.0.0.1:1/update.xml");
        QCOMPARE(Vellor::Update::updateDocumentUrl(), QUrl("http://127.0.0.1:1/update.xml"));
    }
};

// No window is needed, but the application's event loop drives the server and the queued signals.
QTEST_GUILESS_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
