// A page's own sheet in a folder reached through a link, the link led to a copy of the folder
// just after the sheet was read: a save that would write the sheet into the copy asks first.

#include "book/ComicPage.h"
#include "book/FixedLayoutBook.h"
#include "book/OPFDocument.h"
#include "book/Page.h"
#include "book/PageReadAhead.h"
#include "platform/Logger.h"
#include "tests/support/BookOpening.h"
#include "tests/support/PackageFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <spdlog/sinks/base_sink.h>

#include <functional>
#include <memory>
#include <mutex>

namespace {

// Swaps the folder link that leads to a page's sheet while the page is being parsed, then edits
// the sheet, saves, and checks that the book asked before touching the copy. The moment is found
// through the log: StepAppender hands a StepSink to the logger, and the sink runs the test's step
// when a line with the chosen text comes by. The step works on the test's local variables by
// reference, so the appender is added just before the parse and removed right after it.
const QString kMetadata = QStringLiteral("<dc:title>Tide</dc:title><meta name=\"book-type\" content=\"comic\"/>"
                                         "<meta name=\"fixed-layout\" content=\"true\"/>"
                                         "<meta name=\"original-resolution\" content=\"600x800\"/>"
                                         "<meta name=\"region-mag\" content=\"true\"/>");

QByteArray pageText(int n)
{
    // One arg(n) fills every %1, so page 1 links ../styles/s1.css. Seen from html/, that path goes
    // through the styles link the test moves.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p%1</title>"
                          "<link rel=\"stylesheet\" type=\"text/css\" href=\"../styles/s%1.css\" "
                          "data-app-orvn-lx-created-style=\"data-app-orvn-lx-created-style\"/></head>"
                          "<body><div class=\"fs\"><img src=\"../images/a%1.png\"/></div></body></html>\n")
        .arg(n)
        .toUtf8();
}

// Runs a step once, when a line holding a text is logged: another program acting at that moment.
class StepSink : public spdlog::sinks::base_sink<std::mutex>
{
public:
    StepSink(const QByteArray &text, std::function<void()> step) : m_text(text), m_step(std::move(step)) {}

protected:
    void sink_it_(const spdlog::details::log_msg &msg) override
    {
        // The payload is not null-terminated and lives only for this call, hence the view with an
        // explicit size. The step is taken out of the member before it runs, so later matching
        // lines find it empty. The base class holds the sink's mutex here, and a step that logged
        // to this same sink would lock it twice.
        if (m_step && QByteArray::fromRawData(msg.payload.data(), int(msg.payload.size())).contains(m_text))
            std::exchange(m_step, nullptr)();
    }
    void flush_() override {}

private:
    QByteArray m_text;
    std::function<void()> m_step;
};

class StepAppender : public Vellor::Log::Appender
{
public:
    StepAppender(const QByteArray &text, std::function<void()> step)
        : Appender(std::make_shared<StepSink>(text, std::move(step)))
    {
    }
};

} // namespace

class TestSheetFolderFlip : public QObject
{
    Q_OBJECT

private slots:
    // The asker holds a reference to a list local to the test. Qt Test calls this after each data
    // row, failed ones too, so the asker never outlasts that list for long.
    void cleanup() { OPFDocument::setOverwriteAsker(nullptr); }

    void aSheetFolderLedToACopyAfterTheSheetWasReadIsAskedAbout_data()
    {
        QTest::addColumn<bool>("flip");
        QTest::newRow("left alone") << false;
        QTest::newRow("led to a copy after the sheet's read") << true;
    }

    void aSheetFolderLedToACopyAfterTheSheetWasReadIsAskedAbout()
    {
        QFETCH(bool, flip);
        QTemporaryDir dir;
        const QString real = QDir(dir.path()).canonicalPath() + "/Tide";
        QList<PackageFixture::SpineItem> spine;
        for (int n = 1; n <= 2; ++n)
            spine.append({QStringLiteral("p%1").arg(n), QStringLiteral("html/p%1.xhtml").arg(n), QString(), false});
        QVERIFY(QDir().mkpath(real + "/html"));
        QVERIFY(QDir().mkpath(real + "/styles-a"));
        // The target is relative, so it is resolved from the folder that holds the link.
        QVERIFY(QFile::link("styles-a", real + "/styles"));
        const QString opf = PackageFixture::writePackage(real, kMetadata, spine);
        for (int n = 1; n <= 2; ++n) {
            PackageFixture::writeFile(real + QStringLiteral("/html/p%1.xhtml").arg(n), pageText(n));
            PackageFixture::writeFile(real + QStringLiteral("/styles-a/s%1.css").arg(n), "p { color: c1; }");
        }
        // The copy holds the same bytes, so the sheet's contents cannot tell the two folders
        // apart.
        QVERIFY(QDir().mkpath(real + "/styles-b"));
        for (const QString &name : QDir(real + "/styles-a").entryList(QDir::Files))
            QVERIFY(QFile::copy(real + "/styles-a/" + name, real + "/styles-b/" + name));
        const QByteArray copyBefore = PackageFixture::readFile(real + "/styles-b/s1.css");

        QStringList asked;
        OPFDocument::setOverwriteAsker([&](const QString &, const QStringList &changed, OPFDocument::ReadBy) {
            asked << changed;
            return false;
        });
        std::unique_ptr<Vellor::FixedLayoutBook> book = BookOpening::asTheShellDoes(opf);
        QVERIFY(book);
        // The read-ahead must be over before the appender listens, or a line it logs could set off
        // the step early.
        if (book->readAhead())
            QTRY_VERIFY_WITH_TIMEOUT(book->readAhead()->isDone(), 60000);
        bool flipped = false;
        auto step = std::make_shared<StepAppender>("created style sheet", [&] {
            if (!flip)
                return;
            // Removing a link leaves the folder it led to in place.
            flipped = QFile::remove(real + "/styles") && QFile::link("styles-b", real + "/styles");
        });
        Vellor::Log::Logger::addAppender(step);
        auto *page = qobject_cast<Vellor::ComicPage *>(book->page(0));
        QVERIFY(page);
        page->parsePage();
        Vellor::Log::Logger::removeAppender(step);
        // If the awaited line was never logged, the flip row fails here instead of passing without
        // a flip.
        QCOMPARE(flipped, flip);
        QVERIFY(page->getPageLevelCSS());
        page->setPageLevelCSS(QStringLiteral("p { color: e1; }"));
        book->save();
        book.reset();
        const QString sheets = asked.filter(QStringLiteral(".css")).join(QStringLiteral(", "));
        if (!flip) {
            QVERIFY2(asked.isEmpty(), qPrintable(asked.join(", ")));
            return;
        }
        // Read from the first folder, the sheet would go into the copy: asked about, and kept.
        QCOMPARE(PackageFixture::readFile(real + "/styles-b/s1.css"), copyBefore);
        QVERIFY2(sheets.contains(QStringLiteral("s1.css")), qPrintable(asked.join(", ")));
    }
};

QTEST_MAIN(TestSheetFolderFlip)
#include "tst_sheetfolderflip.moc"
