// Pages read on other threads before the window shows them: what a page shows, says and logs is
// what its own read would show, say and log when it is shown, and what is read before it is
// shown costs no more memory or time than the bound promises.

#include "book/BookFactory.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "book/PageReadAhead.h"
#include "tests/support/CaptureAppender.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/BookOpening.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/PeakMemory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <limits>
#include <memory>

#include <sys/resource.h>
#include <unistd.h>

using Vellor::Log::CaptureAppender;
using Vellor::Log::Logger;

namespace {

const QString kMetadata = QStringLiteral("<dc:title>Tide</dc:title><meta name=\"book-type\" content=\"comic\"/>"
                                         "<meta name=\"fixed-layout\" content=\"true\"/>"
                                         "<meta name=\"original-resolution\" content=\"600x800\"/>"
                                         "<meta name=\"region-mag\" content=\"true\"/>");
const QByteArray kCreatedStyle = "data-app-orvn-lx-created-style";
const qint64 kMiB = 1 << 20;
// What a book's reads ahead may hold, as promised.
const qint64 kHeldBound = 64 * kMiB;
const qint64 kNoFileSizeLimit = std::numeric_limits<qint64>::max();

// Page n, with its own sheet at sheetHref and body after its image.
QByteArray pageText(int n, const QByteArray &sheetHref, const QByteArray &body = QByteArray())
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p"
           + QByteArray::number(n) + "</title><link rel=\"stylesheet\" type=\"text/css\" href=\"" + sheetHref + "\" "
           + kCreatedStyle + "=\"" + kCreatedStyle + "\"/></head><body><div class=\"fs\"><img src=\"../images/a"
           + QByteArray::number(n) + ".png\"/></div>" + body + "</body></html>\n";
}

// A book of count pages html/p<n>.xhtml, page n with body(n) and its sheet css/s<n>.css beside
// it (holding "c<n>"); gives the package.
template<typename Body>
QString writeBook(const QString &folder, int count, Body body)
{
    QList<PackageFixture::SpineItem> spine;
    for (int n = 1; n <= count; ++n)
        spine.append({QStringLiteral("p%1").arg(n), QStringLiteral("html/p%1.xhtml").arg(n), QString(), false});
    const QString opf = PackageFixture::writePackage(folder, kMetadata, spine);
    for (int n = 1; n <= count; ++n) {
        PackageFixture::writeFile(folder + QStringLiteral("/html/p%1.xhtml").arg(n),
                                  pageText(n, "css/s" + QByteArray::number(n) + ".css", body(n)));
        PackageFixture::writeFile(folder + QStringLiteral("/html/css/s%1.css").arg(n),
                                  "p { color: c" + QByteArray::number(n) + "; }");
    }
    return opf;
}

QString writeBook(const QString &folder, int count)
{
    return writeBook(folder, count, [](int) { return QByteArray(); });
}

// count elements of their own: parsed, each costs far more than its four bytes.
QByteArray manyElements(int count)
{
    QByteArray body = "<p>";
    body.reserve(count * 4 + 8);
    for (int i = 0; i < count; ++i)
        body += "<b/>";
    return body + "</p>";
}

// Opened off the window's thread, as the editor opens.
std::unique_ptr<Vellor::FixedLayoutBook> openBook(const QString &opf)
{
    return BookOpening::asTheShellDoes(opf);
}

bool moveFolder(const QString &from, const QString &to)
{
    return QDir().rename(from, to);
}

qint64 resident()
{
    return PeakMemory::statusBytes("VmRSS");
}

bool anySaid(const QSignalSpy &spy, const QString &fragment)
{
    for (const QList<QVariant> &said : spy) {
        if (said.value(0).toString().contains(fragment))
            return true;
    }
    return false;
}

} // namespace

class TestPagesReadBeforeShown : public QObject
{
    Q_OBJECT

public:
    // Opens the book at arguments[0], of arguments[1] pages, and reads each, as a user who may
    // have no more than arguments[2] threads; true when every page shows its image.
    Q_INVOKABLE bool openWithFewThreads(const QStringList &arguments)
    {
        // Only a user other than root meets the limit on threads.
        const rlim_t most = arguments.value(2).toULong();
        const struct rlimit limit = {most, most};
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0 || ::setrlimit(RLIMIT_NPROC, &limit) != 0)
            return false;
        std::unique_ptr<Vellor::FixedLayoutBook> book(Vellor::BookFactory::instance()->openBook(arguments.value(0)));
        if (!book || book->pageCount() != arguments.value(1).toInt())
            return false;
        for (int i = 0; i < book->pageCount(); ++i) {
            book->page(i)->parsePage();
            if (QFileInfo(book->page(i)->getImagePath()).fileName() != QStringLiteral("a%1.png").arg(i + 1))
                return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        m_capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(m_capture);
    }
    void cleanupTestCase() { Logger::removeAppender(m_capture); }
    void init() { m_capture->clear(); }

    // The page's sheet folder is moved out of the book, a link to it left in its place (or the
    // other way round) after the open and before the page is shown: the sheet is judged where it
    // lies when the page reads it, as a page never read ahead judges it.
    void aSheetIsJudgedInsideTheBookWhereItLiesWhenThePageReadsIt_data()
    {
        QTest::addColumn<bool>("outsideAtOpen");
        QTest::addColumn<bool>("outsideWhenShown");
        QTest::addColumn<bool>("changedAfterOpen");
        QTest::newRow("moved out before the open") << true << true << false;
        QTest::newRow("moved out after the open") << false << true << true;
        QTest::newRow("moved back in after the open") << true << false << true;
    }

    void aSheetIsJudgedInsideTheBookWhereItLiesWhenThePageReadsIt()
    {
        QFETCH(bool, outsideAtOpen);
        QFETCH(bool, outsideWhenShown);
        QFETCH(bool, changedAfterOpen);
        QTemporaryDir dir;
        const QString folder = dir.filePath("Tide");
        const int count = 6;
        const QString opf = writeBook(folder, count);
        const QString sheets = folder + "/html/css";
        const QString away = dir.filePath("away");
        // Moved, not copied: the sheets keep their files, so their own status is unchanged.
        auto moveOut = [&] { return moveFolder(sheets, away) && QFile::link(away, sheets); };
        auto moveIn = [&] { return QFile::remove(sheets) && moveFolder(away, sheets); };
        if (outsideAtOpen)
            QVERIFY(moveOut());
        std::unique_ptr<Vellor::FixedLayoutBook> book = openBook(opf);
        QVERIFY(book);
        QCOMPARE(book->pageCount(), count);
        QVERIFY(book->readAhead());
        QTRY_VERIFY_WITH_TIMEOUT(book->readAhead()->isDone(), 60000);
        if (changedAfterOpen)
            QVERIFY(outsideWhenShown ? moveOut() : moveIn());
        QCOMPARE(QFileInfo(sheets).isSymLink(), outsideWhenShown);

        Vellor::Page *page = book->page(2);
        QSignalSpy said(page, &Vellor::Page::emitConsoleMessage);
        page->parsePage();
        const QString *css = page->getPageLevelCSS();
        const bool refused = anySaid(said, QStringLiteral("lies outside the book folder"));
        QVERIFY2(refused == outsideWhenShown, outsideWhenShown ? "a sheet outside the book was not refused"
                                                               : "a sheet inside the book was refused");
        QCOMPARE(css && css->contains(QLatin1String("c3")), !outsideWhenShown);
    }

    // A page refused for what it carries inline is refused by its own read, when it is shown:
    // nothing of it is logged before, and what is logged of it is what a read of it logs.
    void nothingOfAPageIsLoggedBeforeItIsShown()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("Tide");
        const QString opf = writeBook(folder, 4, [](int n) {
            return n == 2 ? QByteArray("<p><img src=\"data:image/svg+xml,%3Csvg%2F%3E\"/></p>") : QByteArray();
        });
        const QString pageName = QStringLiteral("p2.xhtml");
        std::unique_ptr<Vellor::FixedLayoutBook> book = openBook(opf);
        QVERIFY(book);
        QVERIFY(book->readAhead());
        QTRY_VERIFY_WITH_TIMEOUT(book->readAhead()->isDone(), 60000);
        QStringList before;
        for (const CaptureAppender::Record &record : m_capture->records()) {
            if (record.level != Vellor::Log::Level::Debug && record.message.contains(pageName))
                before << record.line;
        }
        QVERIFY2(before.isEmpty(), qPrintable(before.join('\n')));

        m_capture->clear();
        book->page(1)->parsePage();
        int carried = 0;
        for (const CaptureAppender::Record &record : m_capture->records())
            carried += record.message.contains(pageName) && record.message.contains(QLatin1String("carries inline"));
        // Once by the page's read, once by the refusal it gives.
        QCOMPARE(carried, 2);
    }

    // Pages the window has read are not kept on its behalf: after many large pages were shown,
    // the memory held is what the bound allows, not the pages shown.
    void pagesShownAreNotKept()
    {
        QTemporaryDir dir;
        const int count = 40;
        const int shown = 31;
        // Just inside what is read ahead; parsed, each costs some forty times its bytes.
        const QString opf = writeBook(dir.filePath("Tide"), count, [](int) { return manyElements(240000); });
        const qint64 start = resident();
        std::unique_ptr<Vellor::FixedLayoutBook> book = openBook(opf);
        QVERIFY(book);
        for (int i = 0; i < shown; ++i) {
            book->page(i)->parsePage();
            QCOMPARE(QFileInfo(book->page(i)->getImagePath()).fileName(), QStringLiteral("a%1.png").arg(i + 1));
        }
        const qint64 grown = resident() - start;
        QVERIFY2(grown < 3 * kHeldBound, qPrintable(QStringLiteral("%1 MiB resident after %2 pages shown")
                                                        .arg(grown / kMiB)
                                                        .arg(shown)));
    }

    // Large pages read ahead, none shown yet: what is held stays near the bound, not a few
    // times the largest page's parse.
    void largePagesReadBeforeAnyIsShownHoldNearTheBound_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("elements");
        QTest::newRow("just inside what is read ahead") << 12 << 240000;
        QTest::newRow("just inside what a page may be") << 3 << 3900000;
    }

    void largePagesReadBeforeAnyIsShownHoldNearTheBound()
    {
        QFETCH(int, count);
        QFETCH(int, elements);
        QTemporaryDir dir;
        const QString opf = writeBook(dir.filePath("Tide"), count, [elements](int) { return manyElements(elements); });
        const qint64 start = resident();
        std::unique_ptr<Vellor::FixedLayoutBook> book = openBook(opf);
        QVERIFY(book);
        QVERIFY(book->readAhead());
        QTRY_VERIFY_WITH_TIMEOUT(book->readAhead()->isDone() || resident() - start >= 3 * kHeldBound, 120000);
        const qint64 grown = resident() - start;
        QVERIFY2(grown < 3 * kHeldBound, qPrintable(QStringLiteral("%1 MiB resident, no page shown").arg(grown / kMiB)));
    }

    // A book closed at once after its open, while its large pages are being read: the close
    // does not wait for the reads (a book never read ahead closes in no time).
    void aBookClosedWhileLargePagesAreReadClosesAtOnce()
    {
        QTemporaryDir dir;
        const QString opf = writeBook(dir.filePath("Tide"), 3, [](int) { return manyElements(3900000); });
        std::unique_ptr<Vellor::FixedLayoutBook> book = openBook(opf);
        QVERIFY(book);
        QElapsedTimer closing;
        closing.start();
        book.reset();
        QVERIFY2(closing.elapsed() < 250, qPrintable(QStringLiteral("closed in %1 ms").arg(closing.elapsed())));
    }

    // Fewer threads than asked for can be started for the reads ahead, or none: the book opens,
    // and the pages not read ahead read themselves.
    void aBookOpensWhenFewThreadsCanBeStarted_data()
    {
        QTest::addColumn<int>("threads");
        QTest::newRow("none but the window's") << 1;
        QTest::newRow("one more") << 2;
    }

    void aBookOpensWhenFewThreadsCanBeStarted()
    {
        QFETCH(int, threads);
        if (::geteuid() != 0)
            QSKIP("Only root can become another user whose threads are limited");
        QTemporaryDir dir;
        const int count = 4;
        const QString opf = writeBook(dir.filePath("Tide"), count);
        QCOMPARE(QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("a+rwX"), dir.path()}),
                 0);
        QCOMPARE(FileSizeLimit::run(kNoFileSizeLimit, "openWithFewThreads",
                                     {opf, QString::number(count), QString::number(threads)}), 0);
    }

private:
    static constexpr uid_t kNobody = 65534;
    std::shared_ptr<CaptureAppender> m_capture;
};

PX_TEST_MAIN_WITH_STEPS(TestPagesReadBeforeShown)
#include "tst_pagesreadbeforeshown.moc"
