// The main window starts the update service on the first turn of its event loop and ends its
// workers when it closes, even while the update server never answers.

#include "app/shell/MainWindow.h"

#include "tests/support/SettingsSandbox.h"
#include "tests/support/LoopbackHttpServer.h"
#include "update/UpdateConstants.h"

#include <QTemporaryDir>
#include <QtTest>

class TestMainWindowUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theFirstEventLoopTurnAsksForTheUpdateDocument();
    void closingEndsAnUnansweredCheck();

private:
    SettingsSandbox m_sandbox;
    QTemporaryDir m_home;
    PxTest::LoopbackHttpServer m_server;
};

void TestMainWindowUpdate::initTestCase()
{
    qputenv("HOME", QFile::encodeName(m_home.path()));
    PxTest::LoopbackHttpServer::Response silent;
    silent.silent = true;
    m_server.setResponse(QStringLiteral("/update.xml"), silent);
    QVERIFY(m_server.start());
    qputenv("PX2_UPDATE_URL", m_server.url(QStringLiteral("/update.xml")).toEncoded());
}

void TestMainWindowUpdate::theFirstEventLoopTurnAsksForTheUpdateDocument()
{
    MainWindow *window = MainWindow::instance();
    // Nothing is asked before the event loop runs.
    QVERIFY(m_server.requestsFor(QStringLiteral("/update.xml")).isEmpty());
    window->show();
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requestsFor(QStringLiteral("/update.xml")).size(), 1, 10000);
    const auto request = m_server.requestsFor(QStringLiteral("/update.xml")).first();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.header("User-Agent"), Vellor::Update::userAgent());
}

void TestMainWindowUpdate::closingEndsAnUnansweredCheck()
{
    MainWindow *window = MainWindow::instance();
    QVERIFY(window->isVisible());
    // The check worker still waits for its answer; closing must abort it, not wait forever.
    QVERIFY(window->close());
    QVERIFY(!window->isVisible());
    // No second request: the worker ended instead of retrying.
    QTest::qWait(200);
    QCOMPARE(m_server.requestsFor(QStringLiteral("/update.xml")).size(), 1);
}

QTEST_MAIN(TestMainWindowUpdate)
#include "tst_mainwindowupdate.moc"
