// A termination signal during a book's validation: the signal reaches the validator through the
// editor's own signal handling, the validation stops at once and says nothing of pages it never
// loaded. A program of its own: the program's end cannot be taken back.

#include "tests/support/CaptureAppender.h"

#include "helpers/BuildFixture.h"
#include "tests/support/SettingsSandbox.h"

#include "app/shell/TerminationSignals.h"
#include "app/validation/FixedLayoutBookValidator.h"

#include "book/BookType.h"
#include "book/LocalizationUtils.h"
#include "platform/Logger.h"
#include "platform/Stop.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>

using Vellor::Validator::FixedLayoutBookValidator;
using namespace Vellor;

namespace {

constexpr int kPages = 40;
constexpr qint64 kPromptMs = 10000;
const QString kValidator = QStringLiteral("Validator.FixedLayoutBookValidator");

} // namespace

class TestValidationStop : public QObject
{
    Q_OBJECT

private slots:
    void aTermDuringValidationStopsItWithoutTimedOutPages_data();
    void aTermDuringValidationStopsItWithoutTimedOutPages();

private:
    SettingsSandbox m_sandbox;
};

void TestValidationStop::aTermDuringValidationStopsItWithoutTimedOutPages_data()
{
    QTest::addColumn<int>("signalNumber");
    // One row: after the first signal the program is ending for good.
    QTest::newRow("SIGTERM while the first page loads") << int(SIGTERM);
}

void TestValidationStop::aTermDuringValidationStopsItWithoutTimedOutPages()
{
    QFETCH(int, signalNumber);
    LocalizationUtils::setLocale(QStringLiteral("en"));
    QTemporaryDir dir;
    QStringList names;
    for (int i = 0; i < kPages; ++i)
        names << QStringLiteral("Page %1").arg(i + 1);
    auto book = BuildFixture::makeBook(ComicBookType, dir.filePath(QStringLiteral("comic")), QStringLiteral("Comic"),
                                       names);
    QVERIFY(book);
    auto capture = std::make_shared<Log::CaptureAppender>();
    Log::Logger::addAppender(capture);
    const auto removeCapture = qScopeGuard([&capture] { Log::Logger::removeAppender(capture); });

    // As the editor's main does: the signal quits every event loop.
    TerminationSignals termination;
    connect(&termination, &TerminationSignals::received, qApp, [] { QCoreApplication::quit(); });
    // Sent from the event loop of the first page's load.
    QTimer::singleShot(0, [signalNumber] { ::raise(signalNumber); });
    FixedLayoutBookValidator validator(book.get());
    QElapsedTimer timer;
    timer.start();
    const QList<ValidationMessage> findings = validator.validate();
    const qint64 tookMs = timer.elapsed();
    qInfo("The validation returned %lld ms after it started", tookMs);

    QVERIFY(Stop::programEnding());
    QVERIFY2(tookMs < kPromptMs, qPrintable(QString::number(tookMs)));
    QVERIFY(capture->contains(kValidator, Log::Level::Info, QStringLiteral("Validating page 0")));
    QVERIFY(!capture->containsText(QStringLiteral("Validating page %1").arg(kPages - 1)));
    QVERIFY2(!capture->containsText(QStringLiteral("timed out")), qPrintable(capture->records().last().line));
    QVERIFY(findings.isEmpty());
}

QTEST_MAIN(TestValidationStop)
#include "tst_validationstop.moc"
