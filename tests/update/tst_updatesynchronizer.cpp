/*
 * Checks that only one copy of the program at a time can take the update mark, a flag with a start
 * time kept in QSettings. The tests plant and read the mark directly, drive it through tryStart
 * and finish of the one shared UpdateSynchronizer, and start a helper program where a second
 * process is needed. The last two tests hold the lock around the mark instead, to show that
 * tryStart waits for it.
 */
#include "update/CrossProcessSemaphore.h"
#include "update/UpdateSynchronizer.h"

#include "tests/support/SettingsSandbox.h"

#include <QProcess>
#include <QSettings>
#include <QtConcurrent/QtConcurrent>
#include <QtTest>

using Vellor::Update::CrossProcessSemaphore;
using Vellor::Update::UpdateSynchronizer;

namespace {

const QString kProgressKey = QStringLiteral("update/progress");
const QString kStartedKey = QStringLiteral("update/started");
const int kProcessWaitMs = 20000;
const int kRacers = 6;
// A fixed instant in UTC, so that planted ages and expected start times come out exact to the
// second.
const QDateTime kNow(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);

// Runs the helper to the end and gives what it printed.
QByteArray runHelper(const QStringList &arguments)
{
    // A helper that cannot start makes waitForFinished return false too, so it also gives
    // "timeout", which matches no expected answer and fails the test's comparison.
    QProcess helper;
    helper.start(QStringLiteral(LOCK_HELPER), arguments);
    if (!helper.waitForFinished(kProcessWaitMs))
        return "timeout";
    return helper.readAllStandardOutput().trimmed();
}

} // namespace

class TestUpdateSynchronizer : public QObject
{
    Q_OBJECT

    SettingsSandbox *m_sandbox = nullptr;
    UpdateSynchronizer *m_lock = nullptr;

private slots:
    void initTestCase()
    {
        m_sandbox = new SettingsSandbox;
        m_lock = UpdateSynchronizer::instance();
    }
    void cleanupTestCase() { delete m_sandbox; }
    void init()
    {
        // The synchronizer outlives each test and some tests replace its clock, so both the stored
        // mark and the clock are set back here.
        m_sandbox->clear();
        m_lock->setClock([] { return kNow; });
    }

    void aFreeMarkIsTakenAndGivenBack()
    {
        QVERIFY(m_lock->tryStart());
        QSettings settings;
        QVERIFY(settings.value(kProgressKey).toBool());
        QCOMPARE(settings.value(kStartedKey).toDateTime(), kNow);

        QVERIFY(!m_lock->tryStart());
        m_lock->finish();
        QVERIFY(!QSettings().value(kProgressKey).toBool());
        QVERIFY(m_lock->tryStart());
        m_lock->finish();
    }

    // The limit must be exceeded: 86400 seconds is refused, 86401 is taken. It counts in both
    // directions, so a start 86401 seconds ahead of the clock is abandoned too, while one 3600
    // seconds ahead still holds.
    void aMarkOlderThanADayIsAbandoned_data()
    {
        QTest::addColumn<qint64>("age");
        QTest::addColumn<bool>("taken");
        QTest::newRow("an hour") << qint64(3600) << false;
        QTest::newRow("exactly a day") << qint64(86400) << false;
        QTest::newRow("a day and a second") << qint64(86401) << true;
        QTest::newRow("a week") << qint64(7 * 86400) << true;
        QTest::newRow("a day and a second in the future") << qint64(-86401) << true;
        QTest::newRow("an hour in the future") << qint64(-3600) << false;
    }
    void aMarkOlderThanADayIsAbandoned()
    {
        QFETCH(qint64, age);
        QFETCH(bool, taken);
        {
            QSettings settings;
            settings.setValue(kProgressKey, true);
            settings.setValue(kStartedKey, kNow.addSecs(-age));
        }
        QCOMPARE(m_lock->tryStart(), taken);
        // A taken mark carries the new start time; a refused one keeps the old.
        QCOMPARE(QSettings().value(kStartedKey).toDateTime(), taken ? kNow : kNow.addSecs(-age));
        m_lock->finish();
    }

    void aMarkWithoutReadableStartIsAbandoned_data()
    {
        QTest::addColumn<QVariant>("started");
        QTest::newRow("missing") << QVariant();
        QTest::newRow("not a time") << QVariant(QStringLiteral("yesterday"));
    }
    void aMarkWithoutReadableStartIsAbandoned()
    {
        QFETCH(QVariant, started);
        {
            QSettings settings;
            settings.setValue(kProgressKey, true);
            if (started.isValid())
                settings.setValue(kStartedKey, started);
        }
        QVERIFY(m_lock->tryStart());
        QCOMPARE(QSettings().value(kStartedKey).toDateTime(), kNow);
        m_lock->finish();
    }

    // The first start is stored as kNow. With the clock 86401 seconds on, that mark is one second
    // past the limit and is taken again. A single finish then clears it, whichever of the two
    // starts it is meant for.
    void aLongDownloadLosesItsMarkAndTheFirstEndFreesItForBoth()
    {
        QVERIFY(m_lock->tryStart());
        m_lock->setClock([] { return kNow.addSecs(86401); });
        QVERIFY(m_lock->tryStart());
        m_lock->finish();
        QVERIFY(!QSettings().value(kProgressKey).toBool());
    }

    void anotherProcessSeesTheMarkOfThisOne()
    {
        // The helper measures the age with its own clock, so this process has to stamp the mark
        // with real time. A mark dated kNow would be over a day old to the helper, which would
        // then take it.
        m_lock->setClock(nullptr);
        QVERIFY(m_lock->tryStart());
        QCOMPARE(runHelper({"take"}), QByteArray("0"));
        m_lock->finish();
        QCOMPARE(runHelper({"take"}), QByteArray("1"));
        // The helper ended without giving the mark back, as a crashed copy would.
        QVERIFY(!m_lock->tryStart());
        m_lock->setClock([] { return QDateTime::currentDateTimeUtc().addSecs(86401); });
        QVERIFY(m_lock->tryStart());
        m_lock->finish();
    }

    void processesStartingTogetherGetTheMarkOnce()
    {
        // No file of this name exists yet. The racers get the path and the file is made only when
        // all of them run, so they try for the mark at nearly the same moment.
        const QString go = m_sandbox->tempPath() + "/go";
        QList<QProcess *> racers;
        for (int i = 0; i < kRacers; ++i) {
            auto *racer = new QProcess(this);
            racer->start(QStringLiteral(LOCK_HELPER), {"race", go});
            QVERIFY(racer->waitForStarted(kProcessWaitMs));
            racers << racer;
        }
        QFile flag(go);
        QVERIFY(flag.open(QIODevice::WriteOnly));
        flag.close();

        int winners = 0;
        for (QProcess *racer : racers) {
            QVERIFY(racer->waitForFinished(kProcessWaitMs));
            winners += racer->readAllStandardOutput().trimmed() == "1" ? 1 : 0;
            delete racer;
        }
        QCOMPARE(winners, 1);
        QCOMPARE(runHelper({"finish"}), QByteArray());
        QVERIFY(!QSettings().value(kProgressKey).toBool());
    }

    void aKilledHolderOfTheLockBlocksNobody()
    {
        QProcess holder;
        holder.start(QStringLiteral(LOCK_HELPER), {"hold"});
        QVERIFY(holder.waitForReadyRead(kProcessWaitMs));
        QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("held"));

        // While the other process holds it, taking the mark waits.
        QFuture<bool> attempt = QtConcurrent::run([this] { return m_lock->tryStart(); });
        QTest::qWait(200);
        QVERIFY(!attempt.isFinished());

        // A killed process runs no clean-up code of its own, so the waiting attempt can get
        // through only if the lock is freed without the holder's help.
        holder.kill();
        QVERIFY(holder.waitForFinished(kProcessWaitMs));
        attempt.waitForFinished();
        QVERIFY(attempt.result());
        m_lock->finish();
    }

    void threadsOfOneProcessTakeTheLockInTurn()
    {
        CrossProcessSemaphore semaphore(UpdateSynchronizer::lockKey());
        QVERIFY(semaphore.acquire());
        QFuture<bool> attempt = QtConcurrent::run([this] {
            const bool taken = m_lock->tryStart();
            m_lock->finish();
            return taken;
        });
        QTest::qWait(100);
        QVERIFY(!attempt.isFinished());
        // The release has to come before the wait: the worker cannot end while this thread holds
        // the semaphore, so the other order would hang.
        semaphore.release();
        attempt.waitForFinished();
        QVERIFY(attempt.result());
    }
};

QTEST_GUILESS_MAIN(TestUpdateSynchronizer)
#include "tst_updatesynchronizer.moc"
