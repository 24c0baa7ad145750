/*
 * Drives the download worker against an HTTP server in the test process, through drops, stalls,
 * odd answers, stops and restarts. init() gives each test a server with the whole payload and a
 * download folder; launch() hands a record to a new worker, and waitForEnd() runs the event loop
 * until it ends. The Range headers tell the worker's path: a start from 0, or a probe of the last
 * saved bytes, up to 11, then a continuation at the saved count. Server, receiver and checks share
 * the test's thread, so a wait that blocks it would starve the server.
 */
#include "tests/support/CaptureAppender.h"

#include "update/UpdateDownloadThread.h"
#include "update/UpdateInfo.h"
#include "update/UpdateUtils.h"

#include "tests/support/SettingsSandbox.h"
#include "platform/Logger.h"
#include "tests/support/LoopbackHttpServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSettings>
#include <QtTest>

#include <memory>

using namespace Vellor::Log;
using PxTest::LoopbackHttpServer;
using Vellor::Update::UpdateDownloadThread;
using Vellor::Update::UpdateInfo;
using Vellor::Update::UpdateTimings;
namespace UpdateUtils = Vellor::Update::UpdateUtils;

namespace {

const QString kPath = QStringLiteral("/files/Setup.exe");
// The resume tests count on this size and on kCut: a cut at 100000 leaves 200000 bytes to fetch
// and puts the probe at 99989 to 99999. The expected Range values are written out, so they change
// with the numbers.
const int kPayloadSize = 300000;
const qint64 kCut = 100000;
const int kWaitMs = 15000;
const int kShortPause = 50;

QByteArray makePayload()
{
    QByteArray data(kPayloadSize, Qt::Uninitialized);
    // The fixed seed gives the same bytes on each run. Random content makes a part written at a
    // wrong offset change the MD5, which a uniform filler would hide.
    QRandomGenerator generator(7);
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(generator.bounded(256));
    return data;
}

QString md5(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// An answer that obeys the Range header. With cutAfter at -1 it is sent whole; otherwise it breaks
// off after that many bytes, the connection being closed or, with Cut::Stall, left hanging.
LoopbackHttpServer::Response ranged(const QByteArray &body, qint64 cutAfter = -1,
                                    LoopbackHttpServer::Response::Cut cut = LoopbackHttpServer::Response::Cut::Close)
{
    LoopbackHttpServer::Response response;
    response.body = body;
    response.contentType = "application/octet-stream";
    response.honourRange = true;
    response.cutAfter = cutAfter;
    response.cut = cut;
    return response;
}

LoopbackHttpServer::Response status(int code)
{
    // The error has a body of 17 bytes, which would show up in the saved count or the file if the
    // worker took it for data.
    LoopbackHttpServer::Response response;
    response.status = code;
    response.body = "no such installer";
    return response;
}

} // namespace

Q_DECLARE_METATYPE(LoopbackHttpServer::Response)

class TestUpdateDownload : public QObject
{
    Q_OBJECT

    SettingsSandbox *m_sandbox = nullptr;
    std::shared_ptr<CaptureAppender> m_capture;
    std::unique_ptr<LoopbackHttpServer> m_server;
    QByteArray m_payload;
    QString m_folder;

    std::unique_ptr<UpdateDownloadThread> m_worker;
    // Context of the completed connection: it keeps the lambda on the test's thread, and
    // destroying it ends the connection.
    std::unique_ptr<QObject> m_receiver;
    // Owns the record that completed hands back. Still null after the worker has ended means that
    // the download wasn't finished.
    std::unique_ptr<UpdateInfo> m_completed;

    // The caller owns the result until launch() passes it to a worker. Version 1.161 is one above
    // the running 1.160, and mid(1) drops the leading slash, which url() is called without.
    UpdateInfo *record(const QString &hash) const
    {
        return new UpdateInfo(1, 161, m_server->url(kPath.mid(1)).toString(), hash, {{"en", "Notes"}});
    }

    UpdateInfo *record() const { return record(md5(m_payload)); }

    // A record as the previous run stored it: partial file and saved count.
    UpdateInfo *storedRecord(const QString &partial, qint64 saved) const
    {
        UpdateInfo *info = record();
        info->saveLocation = partial;
        info->savedBytes = saved;
        return info;
    }

    // The name that a new download gets in this process. Stored records use names such as tmp4711
    // instead, as if left by another process.
    QString partialPath() const
    {
        return m_folder + QStringLiteral("/Setup.exe.tmp%1").arg(QCoreApplication::applicationPid());
    }

    static UpdateTimings fastTimings()
    {
        UpdateTimings timings;
        timings.retryPause = kShortPause;
        return timings;
    }

    void launch(UpdateInfo *info, const UpdateTimings &timings = fastTimings())
    {
        // Replacing m_worker destroys the previous worker, which must have ended by then. Timings
        // and connection come before start(), so the worker can't run with other timings or
        // complete unheard.
        m_worker = std::make_unique<UpdateDownloadThread>(info);
        m_worker->setTimings(timings);
        m_receiver = std::make_unique<QObject>();
        connect(m_worker.get(), &UpdateDownloadThread::completed, m_receiver.get(),
                [this](UpdateInfo *done) { m_completed.reset(done); });
        m_worker->start();
    }

    // Polls instead of calling QThread::wait(), because the server answers through this thread's
    // event loop.
    bool waitForEnd()
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_worker->isFinished() && clock.elapsed() < kWaitMs)
            QTest::qWait(5);
        // A completed signal posted just before the thread ended may still be queued; without this
        // pass m_completed could look empty.
        QCoreApplication::processEvents();
        return m_worker->isFinished();
    }

    void stopWorker()
    {
        QMetaObject::invokeMethod(m_worker.get(), "stopThread", Qt::QueuedConnection);
        QVERIFY(waitForEnd());
    }

    // One entry per request. Tests compare the whole list, so an extra request fails as surely as
    // a wrong one.
    QList<QByteArray> ranges() const
    {
        QList<QByteArray> found;
        for (const auto &request : m_server->requestsFor(kPath))
            found << request.header("Range");
        return found;
    }

    void verifyCompleted()
    {
        // A failing check leaves this function alone, not the test that called it. The order
        // guards the pointer: m_completed is read only after the check that it is set.
        QVERIFY(waitForEnd());
        QVERIFY2(m_completed, "no completed record");
        QVERIFY(m_completed->completed);
        QCOMPARE(m_completed->saveLocation, m_folder + "/Setup.exe");
        QCOMPARE(md5(readFile(m_completed->saveLocation)), md5(m_payload));
        QSettings settings;
        QVERIFY(settings.value("update/completed").toBool());
        QCOMPARE(settings.value("update/savelocation").toString(), m_folder + "/Setup.exe");
        // The mark has to be free again, or the next worker would end itself as a duplicate.
        QVERIFY(!settings.value("update/progress").toBool());
    }

    bool logged(const QString &text) const { return m_capture->containsText(text); }

    int timedOutCount() const
    {
        int count = 0;
        for (const auto &record : m_capture->records())
            count += record.message == QLatin1String("Download timed out") ? 1 : 0;
        return count;
    }

private slots:
    void initTestCase()
    {
        m_sandbox = new SettingsSandbox;
        m_capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(m_capture);
        m_payload = makePayload();
    }
    void cleanupTestCase()
    {
        Logger::removeAppender(m_capture);
        delete m_sandbox;
    }
    void init()
    {
        m_sandbox->clear();
        m_capture->clear();
        m_completed.reset();
        m_server = std::make_unique<LoopbackHttpServer>();
        QVERIFY(m_server->start());
        m_server->setResponse(kPath, ranged(m_payload));
        m_folder = UpdateUtils::privateDownloadFolder();
        QVERIFY(!m_folder.isEmpty());
    }
    void cleanup()
    {
        // A test that failed early can leave its worker running, and destroying a running QThread
        // ends the program. So it is stopped while the server still exists, then taken down before
        // the server and the folder.
        if (m_worker && m_worker->isRunning())
            stopWorker();
        m_worker.reset();
        m_receiver.reset();
        m_server.reset();
        QDir(m_folder).removeRecursively();
    }

    void aFreshDownloadIsVerifiedAndTakesItsFinalName()
    {
        // An earlier finished download of the same name makes room.
        QVERIFY(writeFile(m_folder + "/Setup.exe", "old installer"));
        // Upper case, a leading blank and a line break: the hash has to match all the same.
        launch(record(" " + md5(m_payload).toUpper() + "\n"));
        verifyCompleted();
        QCOMPARE(ranges(), QList<QByteArray>{"bytes=0-"});
        QCOMPARE(m_server->requestsFor(kPath).first().header("User-Agent"), QByteArray("PX3 v1.160"));
        QVERIFY(!QFile::exists(partialPath()));
        QVERIFY(logged("Starting download from beginning"));
        QVERIFY(logged("Downloading update from " + m_server->url(kPath.mid(1)).toString()));
        QVERIFY(logged("Checksum is valid"));
    }

    void aServerIgnoringRangeStillServesAFreshDownload()
    {
        // A 200 with the whole file is fine for bytes=0-, because its first byte belongs at offset
        // 0. For a later offset it isn't; see aContinuationThatIsNotPartialContentStartsOver().
        LoopbackHttpServer::Response whole = ranged(m_payload);
        whole.honourRange = false;
        m_server->setResponse(kPath, whole);
        launch(record());
        verifyCompleted();
    }

    void aDroppedConnectionResumesAfterTheProbe()
    {
        m_server->setResponder([this](const LoopbackHttpServer::Request &, int index) {
            return index == 0 ? ranged(m_payload, kCut) : ranged(m_payload);
        });
        launch(record());
        verifyCompleted();
        // 100000 bytes were saved, so the probe asks for 100000 - 11 = 99989 up to 99999, and
        // after the match the download goes on at 100000.
        const QList<QByteArray> expected{"bytes=0-", "bytes=99989-99999", "bytes=100000-"};
        if (ranges() != expected) {
            for (const auto &line : m_capture->records())
                qWarning("worker: %s", qPrintable(line.message));
        }
        QCOMPARE(ranges(), expected);
        QVERIFY(logged("Scheduling restart"));
        QVERIFY(logged("Attempting to resume download"));
        QVERIFY(logged("Partial match verified. Resuming..."));
    }

    void aStalledAnswerTimesOutAndResumes()
    {
        m_server->setResponder([this](const LoopbackHttpServer::Request &, int index) {
            return index == 0 ? ranged(m_payload, kCut, LoopbackHttpServer::Response::Cut::Stall) : ranged(m_payload);
        });
        UpdateTimings timings = fastTimings();
        // Short enough to wait out the stall soon, long enough that a live answer on a loaded
        // machine hardly ever times out.
        timings.inactivityTimeout = 1500;
        launch(record(), timings);
        verifyCompleted();
        // Every answer has the time-out, and a probe must come back whole within it. With no
        // time-out but the stall's, the requests are exactly the stalled answer, the probe of
        // the 11 bytes before the saved count and the continuation at that count. A live answer
        // that a loaded machine holds up past the time-out is cut as the stall is, and so
        // followed by what follows the stall: a probe of the bytes before the count saved by
        // then (a start from 0 when none was saved), and the continuation at the count it
        // proved. Each time-out logged is thus followed by exactly one probe or start.
        const QList<QByteArray> asked = ranges();
        const int timeOuts = timedOutCount();
        QVERIFY(timeOuts >= 1);
        if (timeOuts == 1)
            QCOMPARE(asked, (QList<QByteArray>{"bytes=0-", "bytes=99989-99999", "bytes=100000-"}));
        QCOMPARE(asked.value(0), QByteArray("bytes=0-"));
        // followers counts the probes and starts after the first request; proved is the count that
        // the latest probe vouched for, -1 before any probe.
        int followers = 0;
        qint64 proved = -1;
        for (int i = 1; i < asked.size(); ++i) {
            const QByteArray previous = asked.at(i - 1);
            // mid(6) drops bytes=, so bytes=99989-99999 splits into 99989 and 99999, while
            // bytes=100000- has an empty second part and counts as a continuation.
            const QList<QByteArray> ends = asked.at(i).mid(6).split('-');
            const qint64 first = ends.value(0).toLongLong();
            if (asked.at(i) == "bytes=0-") {
                // Only after a start cut before its first byte.
                QCOMPARE(previous, QByteArray("bytes=0-"));
                ++followers;
            } else if (ends.value(1).isEmpty()) {
                // A continuation follows the probe that proved the count it starts at.
                QVERIFY2(!previous.endsWith('-'), previous.constData());
                QCOMPARE(first, proved);
            } else {
                const qint64 last = ends.value(1).toLongLong();
                // With last = 99999 the saved count is 100000 and the probe spans 11 bytes; with 5
                // saved it can span only 5.
                QCOMPARE(last - first + 1, qMin<qint64>(11, last + 1));
                // Never before a count already proved.
                QVERIFY(last + 1 >= proved);
                proved = last + 1;
                ++followers;
            }
        }
        QCOMPARE(followers, timeOuts);
        // A probe can't finish the download, so the last request is open-ended.
        QVERIFY(asked.last().endsWith('-'));
    }

    void aContinuationThatIsNotPartialContentStartsOver()
    {
        m_server->setResponder([this](const LoopbackHttpServer::Request &, int index) {
            if (index == 0)
                return ranged(m_payload, kCut);
            LoopbackHttpServer::Response response = ranged(m_payload);
            // Request 2 is the continuation. Its answer is the whole file from byte 0, which would
            // corrupt the partial file if written at 100000.
            response.honourRange = index != 2;
            return response;
        });
        launch(record());
        verifyCompleted();
        QCOMPARE(ranges(), (QList<QByteArray>{"bytes=0-", "bytes=99989-99999", "bytes=100000-", "bytes=0-"}));
        QVERIFY(logged("Server did not continue at 100000 bytes"));
    }

    void dropsAndOddAnswersEndInTheServersFileOnly_data()
    {
        // The answers to the requests in turn; those past the list get the whole ranged file.
        QTest::addColumn<QList<LoopbackHttpServer::Response>>("answers");
        using Response = LoopbackHttpServer::Response;
        auto cutStatus = [](int code, qint64 cutAfter) {
            Response response = status(code);
            response.body = QByteArray(5000, 'E');
            response.cutAfter = cutAfter;
            return response;
        };
        auto whole = [this](qint64 cutAfter) {
            Response response = ranged(m_payload, cutAfter);
            response.honourRange = false;
            return response;
        };
        // The cuts lie around the probe's 11 bytes, at nothing and at one byte saved, at the usual
        // cut, and one byte short of the end.
        for (qint64 cut : {qint64(0), qint64(1), qint64(10), qint64(11), qint64(12), kCut, qint64(kPayloadSize - 1)}) {
            QTest::newRow(qPrintable(QStringLiteral("dropped after %1 bytes").arg(cut)))
                << QList<Response>{ranged(m_payload, cut)};
            // The answers go in turn to the start, the probe and the continuation. With a cut at 0
            // nothing is saved, so the second request is a new start that gets the whole file and
            // the third answer stays unused.
            QTest::newRow(qPrintable(QStringLiteral("dropped after %1, then after 1 more").arg(cut)))
                << QList<Response>{ranged(m_payload, cut), ranged(m_payload), ranged(m_payload, 1)};
        }
        QTest::newRow("an error page dropped mid body") << QList<Response>{cutStatus(503, 100)};
        QTest::newRow("an error page dropped before its body") << QList<Response>{cutStatus(500, 0)};
        QTest::newRow("a drop, then an error page for the probe, dropped")
            << QList<Response>{ranged(m_payload, kCut), cutStatus(503, 3)};
        QTest::newRow("a drop, then an error page for the continuation, dropped")
            << QList<Response>{ranged(m_payload, kCut), ranged(m_payload), cutStatus(502, 40)};
        QTest::newRow("a drop, then 200 with the whole file for the continuation")
            << QList<Response>{ranged(m_payload, kCut), ranged(m_payload), whole(-1)};
        QTest::newRow("a drop, then 200 for the continuation, dropped")
            << QList<Response>{ranged(m_payload, kCut), ranged(m_payload), whole(kCut + 5)};
        QTest::newRow("a drop, then 200 for the probe, dropped")
            << QList<Response>{ranged(m_payload, kCut), whole(kCut)};
        QTest::newRow("a drop, then 200 for the probe and the continuation, dropped")
            << QList<Response>{ranged(m_payload, kCut), whole(kCut), whole(kCut - 7), ranged(m_payload, 20)};
    }
    void dropsAndOddAnswersEndInTheServersFileOnly()
    {
        QFETCH(QList<LoopbackHttpServer::Response>, answers);
        m_server->setResponder([this, answers](const LoopbackHttpServer::Request &, int index) {
            return index < answers.size() ? answers.at(index) : ranged(m_payload);
        });
        launch(record());
        verifyCompleted();
        // No partial file is left beside the installer.
        const QStringList left = QDir(m_folder).entryList(QDir::Files | QDir::Hidden);
        // filter() matches part of a name, so a leftover Setup.exe.tmp file would show up here
        // too.
        QVERIFY2(left.filter(QStringLiteral("Setup.exe")) == QStringList{"Setup.exe"}, qPrintable(left.join(' ')));
    }

    void anErrorPageNeverLandsInTheFile()
    {
        m_server->setResponder([this](const LoopbackHttpServer::Request &, int index) {
            return index == 0 ? status(404) : ranged(m_payload);
        });
        launch(record());
        verifyCompleted();
        // Had the 17 bytes of the error text been counted as saved, the second request would be a
        // probe, bytes=6-16.
        QCOMPARE(ranges(), (QList<QByteArray>{"bytes=0-", "bytes=0-"}));
    }

    void theProbeAsksForTheLastSavedBytes_data()
    {
        QTest::addColumn<qint64>("saved");
        QTest::addColumn<QByteArray>("probe");
        // With fewer than 11 bytes saved the probe starts at 0; with 1000 it starts at 1000 - 11 =
        // 989.
        QTest::newRow("5 saved") << qint64(5) << QByteArray("bytes=0-4");
        QTest::newRow("11 saved") << qint64(11) << QByteArray("bytes=0-10");
        QTest::newRow("1000 saved") << qint64(1000) << QByteArray("bytes=989-999");
    }
    void theProbeAsksForTheLastSavedBytes()
    {
        QFETCH(qint64, saved);
        QFETCH(QByteArray, probe);
        const QString partial = m_folder + "/Setup.exe.tmp4711";
        QVERIFY(writeFile(partial, m_payload.left(int(saved))));
        launch(storedRecord(partial, saved));
        verifyCompleted();
        QCOMPARE(ranges(), (QList<QByteArray>{probe, "bytes=" + QByteArray::number(saved) + "-"}));
    }

    void bytesWrittenAfterTheLastStoreAreCutBeforeTheProbe()
    {
        // The program ended abruptly: the file holds more than the stored count.
        const QString partial = m_folder + "/Setup.exe.tmp4711";
        // 1700 bytes on disk, 1000 in the record. The 700 extra ones must go, or data continued
        // from 1000 but appended at the end would land at 1700.
        QVERIFY(writeFile(partial, m_payload.left(1000) + QByteArray(700, 'x')));
        launch(storedRecord(partial, 1000));
        verifyCompleted();
        QCOMPARE(ranges(), (QList<QByteArray>{"bytes=989-999", "bytes=1000-"}));
    }

    void aChangedFileOnTheServerStartsOver()
    {
        const QString partial = m_folder + "/Setup.exe.tmp4711";
        QByteArray other = m_payload.left(1000);
        // Byte 995 lies within the probed 989 to 999, and XOR with a non-zero value changes any
        // byte. A difference before 989 would escape the probe and show only in the checksum.
        other[995] = char(other[995] ^ 0x55);
        QVERIFY(writeFile(partial, other));
        launch(storedRecord(partial, 1000));
        verifyCompleted();
        QVERIFY(logged("Mismatch found in file bytes"));
        QCOMPARE(ranges(), (QList<QByteArray>{"bytes=989-999", "bytes=0-"}));
    }

    void aDeletedPartialFileStartsOverUnderItsName()
    {
        // The record names 1000 saved bytes but no file exists. The worker still sends the probe
        // and finds out when it opens the file to compare.
        launch(storedRecord(m_folder + "/Setup.exe.tmp4711", 1000));
        verifyCompleted();
        QVERIFY(logged("Couldn't open file to compare bytes: "));
        QVERIFY(logged("Starting download from beginning"));
        QCOMPARE(ranges(), (QList<QByteArray>{"bytes=989-999", "bytes=0-"}));
    }

    void aProbeAnsweredWithTheWholeFileStartsOver()
    {
        LoopbackHttpServer::Response whole = ranged(m_payload);
        // The probe gets the file from byte 0, which proves nothing about bytes 989 to 999. The
        // same answer then serves the new start.
        whole.honourRange = false;
        m_server->setResponse(kPath, whole);
        const QString partial = m_folder + "/Setup.exe.tmp4711";
        QVERIFY(writeFile(partial, m_payload.left(1000)));
        launch(storedRecord(partial, 1000));
        verifyCompleted();
        QVERIFY(logged("Couldn't seek to required location in file"));
        QCOMPARE(ranges(), (QList<QByteArray>{"bytes=989-999", "bytes=0-"}));
    }

    void aProbeAnsweredWithAnHttpErrorStartsOver()
    {
        m_server->setResponder([this](const LoopbackHttpServer::Request &, int index) {
            return index == 0 ? status(500) : ranged(m_payload);
        });
        const QString partial = m_folder + "/Setup.exe.tmp4711";
        QVERIFY(writeFile(partial, m_payload.left(1000)));
        launch(storedRecord(partial, 1000));
        verifyCompleted();
        QCOMPARE(ranges(), (QList<QByteArray>{"bytes=989-999", "bytes=0-"}));
    }

    void aWholeSavedFileIsFinishedWhenNothingFollows()
    {
        const QString partial = m_folder + "/Setup.exe.tmp4711";
        QVERIFY(writeFile(partial, m_payload));
        launch(storedRecord(partial, m_payload.size()));
        verifyCompleted();
        // 300000 is one past the last byte, so the server has nothing more to give; the worker has
        // to finish with the file it has.
        QCOMPARE(ranges(), (QList<QByteArray>{"bytes=299989-299999", "bytes=300000-"}));
    }

    void aFileThatKeepsFailingItsChecksumIsGivenUp()
    {
        launch(record(md5("another installer")));
        QVERIFY(waitForEnd());
        QVERIFY(!m_completed);
        QVERIFY(m_worker->gaveUp());
        // Three whole downloads, each from 0: after a checksum failure nothing of the file is
        // reused.
        QCOMPARE(ranges(), (QList<QByteArray>{"bytes=0-", "bytes=0-", "bytes=0-"}));
        QVERIFY(logged("Checksum doesn't match!"));
        QVERIFY(logged("Giving up the download after 3 checksum failures"));
        QVERIFY(!QFile::exists(partialPath()));
        QVERIFY(!QSettings().value("update/progress").toBool());
    }

    void stoppingKeepsThePartialFileForTheNextRun()
    {
        m_server->setResponder([this](const LoopbackHttpServer::Request &, int index) {
            return index == 0 ? ranged(m_payload, kCut, LoopbackHttpServer::Response::Cut::Stall) : ranged(m_payload);
        });
        launch(record());
        // Waits on the file's real size, so the stop comes after all 100000 bytes are on disk and
        // the saved count is exact.
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(partialPath()).size(), kCut, kWaitMs);
        stopWorker();
        // Ended by the stop, not by waiting out the stalled answer.
        QVERIFY(!logged("Download timed out"));
        QVERIFY(!m_completed);
        QVERIFY(logged("Aborting pending download at 100000 bytes"));
        QSettings settings;
        QCOMPARE(settings.value("update/savedbytes").toLongLong(), kCut);
        QCOMPARE(settings.value("update/savelocation").toString(), partialPath());
        QVERIFY(!settings.value("update/progress").toBool());

        // The next run knows just what the settings hold. The server counts on, so this worker
        // gets the answers for index 1 and 2, both uncut.
        auto *next = new UpdateInfo;
        next->restoreUpdateInfo();
        launch(next);
        verifyCompleted();
        QCOMPARE(ranges(), (QList<QByteArray>{"bytes=0-", "bytes=99989-99999", "bytes=100000-"}));
    }

    void stoppingDuringThePauseEndsAtOnce()
    {
        m_server->setResponse(kPath, status(500));
        // The default pause is longer than the test: only the stop ends it.
        launch(record(), UpdateTimings());
        QTRY_VERIFY_WITH_TIMEOUT(logged("Scheduling restart"), kWaitMs);
        stopWorker();
        QVERIFY(!m_completed);
    }

    void aFinalNameInUseGivesTheFallbackName()
    {
        const QString partial = m_folder + "/Setup.exe.tmp4711";
        // A folder under the final name can't be replaced, unlike the old file in
        // aFreshDownloadIsVerifiedAndTakesItsFinalName(). The fallback moves the tmp4711 ending in
        // front of .exe, so the extension stays last.
        QVERIFY(QDir().mkpath(m_folder + "/Setup.exe"));
        launch(storedRecord(partial, 0));
        QVERIFY(waitForEnd());
        QVERIFY(m_completed);
        QCOMPARE(m_completed->saveLocation, m_folder + "/Setup-tmp4711.exe");
        QCOMPARE(md5(readFile(m_completed->saveLocation)), md5(m_payload));
    }

    void anUnwritableFileEndsTheWorkerAndFreesTheMark()
    {
        // A plain file in the place of a folder: nothing can be opened below it.
        const QString blocker = m_sandbox->tempPath() + "/plain-file";
        QVERIFY(writeFile(blocker, "x"));
        launch(storedRecord(blocker + "/Setup.exe.tmp1", 0));
        QVERIFY(waitForEnd());
        QVERIFY(!m_completed);
        QVERIFY(logged("Couldn't open file for writing: "));
        QVERIFY(m_server->requests().isEmpty());
        QVERIFY(!QSettings().value("update/progress").toBool());
    }

    void anotherCopyDownloadingKillsThisWorker()
    {
        {
            // The block ends the QSettings object, which writes the values out before the worker
            // looks at them.
            QSettings settings;
            settings.setValue("update/progress", true);
            settings.setValue("update/started", QDateTime::currentDateTimeUtc());
        }
        launch(record());
        QVERIFY(waitForEnd());
        QVERIFY(logged("Killed duplicate download thread"));
        QVERIFY(m_server->requests().isEmpty());
        // The mark belongs to the other copy, so this worker must leave it set when it ends.
        QVERIFY(QSettings().value("update/progress").toBool());
    }

    void aRecordWithoutHashIsNeverDownloaded()
    {
        // Without a hash the file couldn't be verified, so not even a request goes out.
        launch(record(QString()));
        QVERIFY(waitForEnd());
        QVERIFY(!m_completed);
        QVERIFY(m_server->requests().isEmpty());
    }

    void theWorkerTellsWhatItDownloads()
    {
        // Never started; isDownloading() answers from the record alone. A different minor number
        // or hash gives false, while the letter case of the hash doesn't count.
        UpdateDownloadThread worker(new UpdateInfo(1, 161, "u", "ABCDEF", {}));
        QVERIFY(worker.isDownloading(1, 161, "abcdef"));
        QVERIFY(!worker.isDownloading(1, 162, "abcdef"));
        QVERIFY(!worker.isDownloading(1, 161, "abcdee"));
    }
};

QTEST_GUILESS_MAIN(TestUpdateDownload)
#include "tst_updatedownload.moc"
