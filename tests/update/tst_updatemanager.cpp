/*
 * Runs the update manager against a local HTTP server, with sandboxed settings and an answerer
 * that presses the buttons of its message boxes. A test prepares the served document and installer
 * or a stored record, then calls init(), which offers a finished download or starts the repeated
 * checks, and later programClosed(), which ends the work and can offer a download made in this
 * run. What happened is read from the recorded offers, the opened URLs, the server's request list,
 * the captured log and the settings. Server, folder and settings are set up anew for each test or
 * row.
 */
#include "tests/support/CaptureAppender.h"

#include "update/UpdateInfo.h"
#include "update/UpdateManager.h"
#include "update/UpdateUtils.h"

#include "tests/support/SettingsSandbox.h"
#include "platform/Logger.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace Vellor::Log;
using PxTest::LoopbackHttpServer;
using PxTest::ModalAnswerer;
using Vellor::Update::UpdateInfo;
using Vellor::Update::UpdateManager;
using Vellor::Update::UpdateTimings;
namespace UpdateUtils = Vellor::Update::UpdateUtils;

namespace {

// Both paths keep their leading slash, since responses and requests are looked up by it. Where a
// URL is built, mid(1) takes the slash off.
const QString kDocumentPath = QStringLiteral("/update.xml");
const QString kInstallerPath = QStringLiteral("/files/Setup.exe");
// An upper limit for polled conditions. The QTRY macros go on as soon as the condition holds, so a
// large value costs time only when a test fails.
const int kWaitMs = 15000;
// Three times the check interval set in fastTimings(), so an unwanted further check has time to
// show.
const int kQuietMs = 300;
// Far below the reply and inactivity timeouts a worker would otherwise wait out.
const int kPromptMs = 10000;
// 200003 bytes, so that a stall after 1000 or 50000 bytes falls well inside the file.
const QByteArray kInstaller = QByteArray(200000, 'i') + "end";

// The digits are lower case, which the test of a running download relies on when it switches to
// upper case.
QString md5(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    // A short write counts as a failure, so a test does not go on with part of its data.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// What the program would hand to the desktop.
class DesktopRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // The URL handler finds this slot by its name, given as the string "open", so renaming it
    // would compile and fail only at run time.
    void open(const QUrl &url) { opened << url; }
};

// What one offer box showed, and the button pressed.
struct Offer
{
    // press() fills the members by position, so their order must match the list there.
    QString title;
    QString text;
    QString informative;
    QString details;
};

} // namespace

// Each test creates its own manager as a local variable. It is therefore destroyed, even after a
// failed check, before cleanup() takes away the server and the folder.
class TestUpdateManager : public QObject
{
    Q_OBJECT

    SettingsSandbox *m_sandbox = nullptr;
    std::shared_ptr<CaptureAppender> m_capture;
    std::unique_ptr<LoopbackHttpServer> m_server;
    // Registered as the receiver for "file" URLs over the whole run, so it has to live until
    // cleanupTestCase() unregisters it.
    DesktopRecorder m_desktop;
    QString m_folder;
    QList<Offer> m_offers;

    // Offers version 1.minor to any running version. An empty hash still gives a hash element, and
    // notes is raw XML placed after it. The URL comes from the running server, so m_server must be
    // started first.
    QByteArray document(int minor, const QString &hash, const QString &notes = QString()) const
    {
        return QStringLiteral("<updates><update major=\"any\" minor=\"any\"><windows major=\"1\" minor=\"%1\">"
                              "<url>%2</url><hash>%3</hash>%4</windows></update></updates>")
            .arg(minor)
            .arg(m_server->url(kInstallerPath.mid(1)).toString(), hash, notes)
            .toUtf8();
    }

    // Can be called again within a test: init() serves version 1.160, and a test then puts its own
    // document in place.
    void serveDocument(const QByteArray &xml)
    {
        LoopbackHttpServer::Response response;
        response.body = xml;
        m_server->setResponse(kDocumentPath, response);
    }

    // Without an argument the whole installer is delivered. With a count the reply stalls after
    // that many bytes, which holds a download open in the middle. Ranges are honoured because a
    // resumed download asks for parts of the file.
    void serveInstaller(qint64 stallAfter = -1)
    {
        LoopbackHttpServer::Response response;
        response.body = kInstaller;
        response.honourRange = true;
        response.cutAfter = stallAfter;
        response.cut = LoopbackHttpServer::Response::Cut::Stall;
        m_server->setResponse(kInstallerPath, response);
    }

    // Lets several checks fit into one short test. Timings not set here keep their defaults, among
    // them the long timeouts that kPromptMs is compared with.
    static UpdateTimings fastTimings()
    {
        UpdateTimings timings;
        timings.checkInterval = 100;
        timings.retryPause = 50;
        return timings;
    }

    std::unique_ptr<UpdateManager> makeManager()
    {
        auto manager = std::make_unique<UpdateManager>();
        // Must come before init(), which starts the work that uses these timings.
        manager->setTimings(fastTimings());
        return manager;
    }

    // A finished download as an earlier run stored it.
    QString storeFinished(int major, int minor, const QMap<QString, QString> &notes = {{"en", "English notes"}, {"de", "Deutsche Hinweise"}})
    {
        const QString file = m_folder + "/Setup.exe";
        writeFile(file, kInstaller);
        // The hash is taken from the same bytes as the file, so the record is valid as it stands.
        // A test that wants it refused changes just the version or the file.
        UpdateInfo info(major, minor, m_server->url(kInstallerPath.mid(1)).toString(), md5(kInstaller), notes);
        info.saveLocation = file;
        info.savedBytes = kInstaller.size();
        info.completed = true;
        // The manager sees only what is in the settings, so the fields have to be set before this
        // call.
        info.saveUpdateInfo();
        return file;
    }

    // Records the box and presses the button.
    ModalAnswerer::Answer press(QMessageBox::StandardButton button)
    {
        // The button is captured by value because the answer runs later, when the box appears. A
        // dialog of another type gives false and is neither recorded nor clicked.
        return [this, button](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            if (!box)
                return false;
            // Read before the click, which ends the box. The button must be one the box really
            // has, as button() returns null otherwise.
            m_offers << Offer{box->windowTitle(), box->text(), box->informativeText(), box->detailedText()};
            box->button(button)->click();
            return true;
        };
    }

    int documentRequests() const { return m_server->requestsFor(kDocumentPath).size(); }
    bool logged(const QString &text) const { return m_capture->contains("UpdateManager", Level::Info, text); }
    // Counts by log line rather than by request, because a check can have begun before the server
    // has read anything of it.
    int checksStarted() const
    {
        int count = 0;
        for (const auto &record : m_capture->records())
            count += record.message == QLatin1String("Checking for updates...");
        return count;
    }

    // Nothing of the kind happens for a while.
    void staysQuiet()
    {
        // The event loop runs during the wait, so queued signals and network events still arrive.
        // Nothing is verified here: the caller compares the state afterwards.
        QTest::qWait(kQuietMs);
    }

private slots:
    void initTestCase()
    {
        m_sandbox = new SettingsSandbox;
        m_capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(m_capture);
        // Catches the opening of local files, so that no test really starts an installer.
        QDesktopServices::setUrlHandler("file", &m_desktop, "open");
    }
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler("file");
        Logger::removeAppender(m_capture);
        delete m_sandbox;
    }
    void init()
    {
        // The order matters: the settings are emptied before the locale is written, and the server
        // is started before its address goes into the environment and the served document.
        m_sandbox->clear();
        m_capture->clear();
        m_offers.clear();
        m_desktop.opened.clear();
        m_server = std::make_unique<LoopbackHttpServer>();
        QVERIFY(m_server->start());
        qputenv("PX2_UPDATE_URL", m_server->url(kDocumentPath.mid(1)).toEncoded());
        // By default the running version itself is on offer, so a test that changes nothing sees
        // checks but no download.
        serveDocument(document(160, "0"));
        serveInstaller();
        m_folder = UpdateUtils::privateDownloadFolder();
        QVERIFY(!m_folder.isEmpty());
        // Selects which of the release notes an offer shows as its details.
        QSettings().setValue("ui/locale", "de");
    }
    void cleanup()
    {
        m_server.reset();
        qunsetenv("PX2_UPDATE_URL");
        QDir(m_folder).removeRecursively();
    }

    void acceptingAtStartOpensTheInstallerAndAsksToClose()
    {
        const QString file = storeFinished(1, 161);
        auto manager = makeManager();
        // Attached before init(), because the signal can be sent during that call.
        QSignalSpy install(manager.get(), &UpdateManager::installRequested);
        ModalAnswerer answerer;
        // init() shows the box and returns only after it is answered, so the answer has to be
        // queued first. The checks below need no waiting for the same reason.
        answerer.queue(press(QMessageBox::Yes));
        manager->init();

        QCOMPARE(m_offers.size(), 1);
        QCOMPARE(m_offers.first().title, QStringLiteral("Panelora"));
        QCOMPARE(m_offers.first().text, QStringLiteral("An update for Panelora is available."));
        QCOMPARE(m_offers.first().informative,
                 QStringLiteral("Do you want to install this update? You may be prompted to save any open books."));
        QCOMPARE(m_offers.first().details, QStringLiteral("Deutsche Hinweise"));
        QCOMPARE(m_desktop.opened, QList<QUrl>{QUrl::fromLocalFile(file)});
        QCOMPARE(install.count(), 1);
        // No check runs after an accepted offer.
        staysQuiet();
        QCOMPARE(documentRequests(), 0);
    }

    void decliningAtStartSkipsAndStartsTheCheck()
    {
        // The notes exist only in English while the locale is "de". The details must stay empty
        // instead of falling back to the other language.
        storeFinished(1, 161, {{"en", "English only"}});
        auto manager = makeManager();
        QSignalSpy install(manager.get(), &UpdateManager::installRequested);
        ModalAnswerer answerer;
        answerer.queue(press(QMessageBox::No));
        manager->init();

        QCOMPARE(m_offers.size(), 1);
        // No notes in the user's language: no details.
        QVERIFY(m_offers.first().details.isEmpty());
        QVERIFY(logged("Update skipped"));
        QVERIFY(m_desktop.opened.isEmpty());
        QCOMPARE(install.count(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(documentRequests() > 0, kWaitMs);
        // The declined record is still stored, newer and complete, so closing could offer it a
        // second time. Only one answer was queued.
        manager->programClosed();
        // The kept record was offered once in this run.
        QCOMPARE(m_offers.size(), 1);
    }

    void aStoredDownloadThatIsNotNewerIsDropped_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::newRow("running version") << 1 << 160;
        QTest::newRow("older") << 1 << 100;
        QTest::newRow("major 0") << 0 << 999;
    }
    // The file and its hash are valid, so the version alone decides. 0.999 is refused because the
    // major is compared before the minor.
    void aStoredDownloadThatIsNotNewerIsDropped()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        storeFinished(major, minor);
        auto manager = makeManager();
        ModalAnswerer answerer;
        manager->init();
        // A check having reached the server shows that init() went past the point where a stored
        // download is offered.
        QTRY_VERIFY_WITH_TIMEOUT(documentRequests() > 0, kWaitMs);
        manager->programClosed();
        QVERIFY(m_offers.isEmpty());
        QCOMPARE(answerer.answered(), 0);
    }

    void aStoredDownloadWhoseFileChangedIsNotOffered()
    {
        const QString file = storeFinished(1, 161);
        // Eight bytes now stand where 200003 were recorded, so neither size nor hash fits. The
        // version is newer, which leaves the file as the only reason for not offering it.
        QVERIFY(writeFile(file, "tampered"));
        auto manager = makeManager();
        ModalAnswerer answerer;
        manager->init();
        QTRY_VERIFY_WITH_TIMEOUT(documentRequests() > 0, kWaitMs);
        manager->programClosed();
        QCOMPARE(answerer.answered(), 0);
        // Tried again at the next start.
        QVERIFY(QSettings().value("update/completed").toBool());
    }

    void aNewerUpdateDownloadsQuietlyAndIsOfferedAtClose()
    {
        serveDocument(document(161, md5(kInstaller), "<notes locale=\"de\">Neu</notes>"));
        auto manager = makeManager();
        QSignalSpy install(manager.get(), &UpdateManager::installRequested);
        ModalAnswerer answerer;
        answerer.queue(press(QMessageBox::Yes));
        manager->init();
        QTRY_VERIFY_WITH_TIMEOUT(logged("Update ready v1.161"), kWaitMs);
        // The download is complete here, but no box may appear while the program runs; the queued
        // answer is used at close.
        QCOMPARE(answerer.answered(), 0);
        // Later checks report what is already here.
        QTRY_VERIFY_WITH_TIMEOUT(logged("Already downloaded this update"), kWaitMs);
        // A slow machine may have needed a retry for the one download; none follows it.
        const int fetched = m_server->requestsFor(kInstallerPath).size();
        // 500 ms, or five check intervals, in which the installer must not be fetched again.
        QTest::qWait(5 * fastTimings().checkInterval);
        QCOMPARE(m_server->requestsFor(kInstallerPath).size(), fetched);

        manager->programClosed();
        QCOMPARE(m_offers.size(), 1);
        QCOMPARE(m_offers.first().details, QStringLiteral("Neu"));
        // The finished file bears the last part of its URL as its name and lies in the private
        // download folder.
        QCOMPARE(m_desktop.opened, QList<QUrl>{QUrl::fromLocalFile(m_folder + "/Setup.exe")});
        QCOMPARE(install.count(), 1);
    }

    void decliningAtCloseStartsNothing()
    {
        serveDocument(document(161, md5(kInstaller)));
        auto manager = makeManager();
        ModalAnswerer answerer;
        answerer.queue(press(QMessageBox::No));
        manager->init();
        QTRY_VERIFY_WITH_TIMEOUT(logged("Update ready v1.161"), kWaitMs);
        manager->programClosed();
        QTRY_VERIFY_WITH_TIMEOUT(logged("Update skipped"), kWaitMs);
        QCOMPARE(m_offers.size(), 1);
        // No check starts after the close; the server may still read one begun before it.
        const int checks = checksStarted();
        staysQuiet();
        QCOMPARE(checksStarted(), checks);
        QVERIFY(documentRequests() <= checks);
    }

    void theRunningVersionIsIgnoredSilently()
    {
        // The hash is valid and the installer is served, so only the equal version can prevent the
        // download. Waiting for two requests shows that the checks go on after an ignored one.
        serveDocument(document(160, md5(kInstaller)));
        auto manager = makeManager();
        manager->init();
        QTRY_VERIFY_WITH_TIMEOUT(documentRequests() >= 2, kWaitMs);
        manager->programClosed();
        QVERIFY(!logged("Launching download thread"));
        QVERIFY(m_server->requestsFor(kInstallerPath).isEmpty());
    }

    void anUpdateWithoutHashIsNeverFetched()
    {
        serveDocument(document(161, QString()));
        auto manager = makeManager();
        manager->init();
        // Searches by text alone, whereas logged() also demands the Info level and the
        // UpdateManager source.
        QTRY_VERIFY_WITH_TIMEOUT(m_capture->containsText("Ignoring update v1.161 without hash"), kWaitMs);
        manager->programClosed();
        QVERIFY(m_server->requestsFor(kInstallerPath).isEmpty());
    }

    void aRunningDownloadIsKeptOrReplacedByItsHash()
    {
        QString hash = md5(kInstaller);
        // hash is captured by reference, so assigning to it below changes the next document served
        // while the manager keeps running. The installer stalls after 1000 bytes, so the download
        // can only end by being stopped.
        m_server->setResponder([this, &hash](const LoopbackHttpServer::Request &request, int) {
            LoopbackHttpServer::Response response;
            if (request.path == kDocumentPath) {
                response.body = document(161, hash);
                return response;
            }
            response.body = kInstaller;
            response.honourRange = true;
            response.cutAfter = 1000;
            response.cut = LoopbackHttpServer::Response::Cut::Stall;
            return response;
        });
        auto manager = makeManager();
        manager->init();
        QTRY_VERIFY_WITH_TIMEOUT(logged("Already downloading this update"), kWaitMs);
        // The download thread may log before the server has read its request.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestsFor(kInstallerPath).size(), 1, kWaitMs);

        // The same hash in capitals must count as the same update, so there is still one installer
        // request.
        hash = hash.toUpper();
        staysQuiet();
        QCOMPARE(m_server->requestsFor(kInstallerPath).size(), 1);

        // Another hash under the same version means another file: the running download is stopped
        // and a second request follows. The served bytes do not match this hash, but the stall
        // keeps the download from getting that far.
        hash = md5("a rebuilt installer");
        QTRY_VERIFY_WITH_TIMEOUT(logged("Stopping out of date download"), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestsFor(kInstallerPath).size(), 2, kWaitMs);
        QElapsedTimer clock;
        clock.start();
        manager->programClosed();
        // The stalled download would otherwise hold up the close until a network timeout, which
        // lies far above this limit.
        QVERIFY(clock.elapsed() < kPromptMs);
        QVERIFY(!QSettings().value("update/progress").toBool());
    }

    void closingInTheMiddleOfADownloadEndsItAtOnce()
    {
        serveDocument(document(161, md5(kInstaller)));
        serveInstaller(50000);
        auto manager = makeManager();
        manager->init();
        QTRY_VERIFY_WITH_TIMEOUT(m_capture->containsText("Downloading update from"), kWaitMs);
        // Gives the transfer time to begin, as the log line may come before any byte has arrived.
        QTest::qWait(100);
        QElapsedTimer clock;
        clock.start();
        manager->programClosed();
        QVERIFY(clock.elapsed() < kPromptMs);
        QVERIFY(m_capture->containsText("Aborting pending download at"));
        QSettings settings;
        // Neither flag may stay set: the file is not complete, and no download is running any
        // more. A missing key also reads as false here.
        QVERIFY(!settings.value("update/completed").toBool());
        QVERIFY(!settings.value("update/progress").toBool());
    }

    void anUnfinishedDownloadResumesAtStart()
    {
        const QString partial = m_folder + "/Setup.exe.tmp99";
        QVERIFY(writeFile(partial, kInstaller.left(5000)));
        UpdateInfo stored(1, 161, m_server->url(kInstallerPath.mid(1)).toString(), md5(kInstaller), {});
        stored.saveLocation = partial;
        // Equals the size of the partial file. The hash is that of the whole installer, and
        // completed keeps its default of false, which marks the record as unfinished.
        stored.savedBytes = 5000;
        stored.saveUpdateInfo();

        auto manager = makeManager();
        manager->init();
        QTRY_VERIFY_WITH_TIMEOUT(logged("Update ready v1.161"), kWaitMs);
        const auto requests = m_server->requestsFor(kInstallerPath);
        QCOMPARE(requests.size(), 2);
        // The first request fetches the last 11 stored bytes again, 4989 to 4999. The second asks
        // for the remaining 195003, from byte 5000 to the end.
        QCOMPARE(requests.at(0).header("Range"), QByteArray("bytes=4989-4999"));
        QCOMPARE(requests.at(1).header("Range"), QByteArray("bytes=5000-"));
        // Created only now, since the resumed download must become ready without any box; the
        // offer comes at close.
        ModalAnswerer answerer;
        answerer.queue(press(QMessageBox::No));
        manager->programClosed();
        QCOMPARE(m_offers.size(), 1);
    }

    void destroyingTheManagerStopsItsWorkers()
    {
        serveDocument(document(161, md5(kInstaller)));
        serveInstaller(50000);
        auto manager = makeManager();
        manager->init();
        QTRY_VERIFY_WITH_TIMEOUT(m_capture->containsText("Downloading update from"), kWaitMs);
        QElapsedTimer clock;
        clock.start();
        // programClosed() is left out on purpose here, so the destructor alone has to end the
        // stalled download promptly and clear the progress flag.
        manager.reset();
        QVERIFY(clock.elapsed() < kPromptMs);
        QVERIFY(!QSettings().value("update/progress").toBool());
    }
};

// The offers are message boxes, so a full widget application is needed here. The moc include below
// covers both Q_OBJECT classes of this file.
QTEST_MAIN(TestUpdateManager)
#include "tst_updatemanager.moc"
