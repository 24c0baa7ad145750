/*
 * Drives PX_CHECK with a null pointer, with a valid one and inside a loop, and reads the log
 * through an appender added before the call and removed after it. checkLine carries the macro's
 * line from pageCountOf to the test that expects it in the message.
 */
#include "tests/support/CaptureAppender.h"

#include "platform/Check.h"
#include "platform/Logger.h"

#include <QtTest>

using namespace Vellor::Log;

namespace {

int checkLine = 0;

// A "no book" path: says where and gives up with the caller's value.
int pageCountOf(const QStringList *book)
{
    // The macro stands one line below, hence the + 1; a line put between them breaks the expected
    // message.
    checkLine = __LINE__ + 1;
    PX_CHECK(book, return -1);
    return book->size();
}

} // namespace

class TestCheck : public QObject
{
    Q_OBJECT
private slots:
    void aFailedCheckLogsFileAndLineAndRunsItsAction()
    {
        auto capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
        QCOMPARE(pageCountOf(nullptr), -1);
        Logger::removeAppender(capture);
        QVERIFY(capture->contains(QStringLiteral("Check"), Level::Error,
                                  QStringLiteral("Check failed: book at tst_check.cpp:%1").arg(checkLine)));
    }

    void aPassedCheckSaysNothingAndGoesOn()
    {
        auto capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
        const QStringList book{QStringLiteral("Page-1"), QStringLiteral("Page-2")};
        QCOMPARE(pageCountOf(&book), 2);
        Logger::removeAppender(capture);
        QVERIFY(capture->records().isEmpty());
    }

    void aFailedCheckInALoopCanSkipOnePage()
    {
        const QList<const QStringList *> pages{nullptr, nullptr, nullptr};
        int skipped = 0;
        for (const QStringList *page : pages) {
            // The action's continue must reach this loop: three nulls give 3, and QFAIL is not
            // run.
            PX_CHECK(page, ++skipped; continue);
            QFAIL("a missing page was used");
        }
        QCOMPARE(skipped, 3);
    }
};

QTEST_MAIN(TestCheck)
#include "tst_check.moc"
