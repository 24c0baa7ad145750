// A page's script that never ends holds no view for good: the engine, set up as the editor sets
// it up, stops it. The page validator names such a page and checks the next pages as ever; a
// save builds the page through its hidden view; a view the author sees goes on.
#include "tests/support/CaptureAppender.h"
#include "tests/support/ComicFixture.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestFiles.h"

#include "app/validation/FixedLayoutPageValidator.h"
#include "book/ComicBook.h"
#include "book/ComicPage.h"
#include "book/Constants.h"
#include "book/LXSettings.h"
#include "book/LocalizationUtils.h"
#include "platform/Logger.h"
#include "web/PluginWidget.h"
#include "web/designviews/ComicDesignView.h"
#include "web/core/LXQWebView.h"
#include "web/core/ScriptEngineOptions.h"
#include "web/core/ScriptTimeLimit.h"

#include <QDir>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

using Vellor::Utils::ScriptTimeLimit;
using Vellor::Validator::FixedLayoutPageValidator;

namespace {

const QString kTimedOut = QStringLiteral("Validation timed out");
const QString kNoFont = QStringLiteral("No font family specified for text: ");

// A test that never ends would say nothing: past this the process ends with the test's name.
// Far above the engine's limit, taken once for each loop of a test.
const std::chrono::seconds kHangGuard(300);

class HangGuard
{
public:
    explicit HangGuard(const char *test)
        : m_thread([this, test] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_done.wait_for(lock, kHangGuard, [this] { return m_finished; })) {
                std::fprintf(stderr, "FAIL: %s still holds the program: a page's script was not stopped\n", test);
                std::_Exit(EXIT_FAILURE);
            }
        })
    {
    }
    ~HangGuard()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

QByteArray pageFile(const QString &head, const QString &bodyAttributes, const QString &body)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title>%1</head>"
                          "<body%2>%3</body></html>\n")
        .arg(head, bodyAttributes, body)
        .toUtf8();
}

QString script(const QString &text)
{
    return QStringLiteral("<script type=\"text/javascript\">%1</script>").arg(text);
}

QStringList messagesOf(const QList<ValidationMessage> &findings)
{
    QStringList messages;
    for (const ValidationMessage &m : findings)
        messages << m.file + QLatin1Char('|') + m.message;
    return messages;
}

} // namespace

class TestRunawayScripts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void aPageWhoseScriptNeverEndsIsFoundAndTheNextPagesAreCheckedAsEver_data();
    void aPageWhoseScriptNeverEndsIsFoundAndTheNextPagesAreCheckedAsEver();
    void aSaveOfAPageWhoseScriptNeverEndsIsWritten();
    void aShownViewGoesOnAfterItsPagesScriptIsStopped_data();
    void aShownViewGoesOnAfterItsPagesScriptIsStopped();
    void theDesignViewShowsAPageWhoseScriptNeverEnds();

private:
    Vellor::Page *writePage(const QString &name, const QByteArray &bytes);

    SettingsSandbox m_sandbox;
    QTemporaryDir m_dir;
    std::unique_ptr<Vellor::ComicBook> m_book;
    std::shared_ptr<Vellor::Log::CaptureAppender> m_capture;
    int m_pages = 0;
};

void TestRunawayScripts::initTestCase()
{
    // As the editor starts: before any page exists.
    Vellor::Utils::ScriptEngineOptions::apply();
    QCOMPARE(ScriptTimeLimit::milliseconds(), ScriptTimeLimit::kDefaultMs);
    m_book = std::make_unique<Vellor::ComicBook>(QStringLiteral("Pages"), m_dir.filePath(QStringLiteral("Pages")));
    m_capture = std::make_shared<Vellor::Log::CaptureAppender>();
    Vellor::Log::Logger::addAppender(m_capture);
    Vellor::Log::Logger::setRootLevel(Vellor::Log::Level::Debug);
}

void TestRunawayScripts::init()
{
    LocalizationUtils::setLocale(QStringLiteral("en"));
    m_capture->clear();
}

void TestRunawayScripts::cleanupTestCase()
{
    Vellor::Log::Logger::removeAppender(m_capture);
}

Vellor::Page *TestRunawayScripts::writePage(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(m_book->htmlDirectory()).filePath(QStringLiteral("page-%1.xhtml").arg(++m_pages));
    writeBytes(path, bytes);
    return m_book->addPage(path, name);
}

void TestRunawayScripts::aPageWhoseScriptNeverEndsIsFoundAndTheNextPagesAreCheckedAsEver_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("bodyAttributes");
    QTest::addColumn<QString>("body");
    QTest::newRow("a script of the page") << script("while (true) {}") << QString() << "<p>Loop</p>";
    QTest::newRow("the page's load handler") << QString() << " onload=\"for (;;) {}\"" << "<p>Loop</p>";
    QTest::newRow("one of many scripts") << script("var a = 1;") + script("var b = 2; while (b) {}")
                                         << QString() << "<p>Loop</p>";
    // What the validator puts into the page before its checks calls what the page replaced.
    QTest::newRow("a function the validator's setup calls")
        << script("Object.defineProperty = function () { while (true) {} };") << QString() << "<p>Loop</p>";
    QTest::newRow("a function a check calls")
        << script("window.getMatchedCSSRules = function () { while (true) {} };") << QString() << "<p>Loop</p>";
}

void TestRunawayScripts::aPageWhoseScriptNeverEndsIsFoundAndTheNextPagesAreCheckedAsEver()
{
    QFETCH(QString, head);
    QFETCH(QString, bodyAttributes);
    QFETCH(QString, body);
    HangGuard guard(QTest::currentDataTag());
    const QString sheet = QStringLiteral("<style type=\"text/css\">p { font-family: serif; }</style>");
    Vellor::Page *before = writePage(QStringLiteral("Before"), pageFile(QString(), QString(), "<p>alpha</p>"));
    Vellor::Page *looping = writePage(QStringLiteral("Loop"), pageFile(sheet + head, bodyAttributes, body));
    Vellor::Page *scripted = writePage(QStringLiteral("Scripted"),
                                       pageFile(script("document.title = 'set';"), QString(), "<p>gamma</p>"));
    Vellor::Page *styled = writePage(QStringLiteral("Styled"), pageFile(sheet, QString(), "<p>delta</p>"));
    QVERIFY(before && looping && scripted && styled);

    FixedLayoutPageValidator validator;
    QCOMPARE(messagesOf(validator.validate(before)), QStringList{"Before|" + kNoFont + "alpha"});
    QCOMPARE(messagesOf(validator.validate(looping)), QStringList{"Loop|" + kTimedOut});
    QVERIFY(m_capture->containsText(QStringLiteral("Loading the HTML for validation timed out"))
            || m_capture->containsText(QStringLiteral("A script of the page ran until the script time limit stopped it")));
    // The pages after it are found as they are when no page loops.
    QCOMPARE(messagesOf(validator.validate(scripted)), QStringList{"Scripted|" + kNoFont + "gamma"});
    QCOMPARE(messagesOf(validator.validate(styled)), QStringList());
    QCOMPARE(messagesOf(validator.validate(before)), QStringList{"Before|" + kNoFont + "alpha"});
}

void TestRunawayScripts::aSaveOfAPageWhoseScriptNeverEndsIsWritten()
{
    HangGuard guard("aSaveOfAPageWhoseScriptNeverEndsIsWritten");
    const QString loop = QStringLiteral("while (true) {}");
    auto *page = qobject_cast<Vellor::ComicPage *>(
        writePage(QStringLiteral("Saved"), pageFile(script(loop), " onload=\"for (;;) {}\"", "<p>text</p>")));
    QVERIFY(page);
    // Changed, the page is built anew through its hidden view, as the book's save writes it.
    page->setRegions(page->getRegions());
    QVERIFY(page->save());
    QVERIFY(m_capture->containsText(QStringLiteral("Get edited HTML for comic page")));
    const QString text = QString::fromUtf8(bytesOf(page->getFilePath()));
    QVERIFY2(text.contains(loop), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("<p>text</p>")), qPrintable(text));
}

void TestRunawayScripts::aShownViewGoesOnAfterItsPagesScriptIsStopped_data()
{
    QTest::addColumn<bool>("editors");
    QTest::newRow("the editor's view") << true;
    // As a page copied in from another book is loaded to find what it uses.
    QTest::newRow("a plain view") << false;
}

void TestRunawayScripts::aShownViewGoesOnAfterItsPagesScriptIsStopped()
{
    QFETCH(bool, editors);
    HangGuard guard(QTest::currentDataTag());
    std::unique_ptr<QWebView> shown(editors ? new Vellor::Utils::LXQWebView : new QWebView);
    QWebView &view = *shown;
    view.resize(400, 300);
    view.show();
    // A loop at load, then one that a timer of the page starts; a later timer of the page runs.
    view.setHtml(QStringLiteral("<html><head><title>loaded</title></head>"
                                "<body onload=\"for (;;) {}\"><p>shown</p>"
                                "<script>setTimeout(function () { while (true) {} }, 0);"
                                "setTimeout(function () { document.title = 'after'; }, 10);</script>"
                                "</body></html>"));
    QTRY_COMPARE_WITH_TIMEOUT(view.title(), QStringLiteral("after"), 60000);
    QCOMPARE(view.page()->mainFrame()->evaluateJavaScript(QStringLiteral("6 * 7")).toInt(), 42);
    QCOMPARE(view.page()->mainFrame()->documentElement().findFirst(QStringLiteral("p")).toPlainText(),
             QStringLiteral("shown"));
}

void TestRunawayScripts::theDesignViewShowsAPageWhoseScriptNeverEnds()
{
    HangGuard guard("theDesignViewShowsAPageWhoseScriptNeverEnds");
    LXSettings::instance()->setDeviceMode(kTabletDeviceName);
    QTemporaryDir dir;
    const QSize size(600, 800);
    ComicFixtureBook book(dir.filePath(QStringLiteral("book")), size);
    book.writeBookStyleSheets();
    Vellor::ComicPage *written = book.insertComicPage(QStringLiteral("Page-1"));
    const QString image = dir.filePath(QStringLiteral("page.png"));
    QVERIFY(ComicImages::page(size, ComicImages::grid(size)).save(image));
    written->scaleImage(image, QString(), QRect());
    written->completeScaling();
    QVERIFY(written->save());
    // The page as another tool may leave it: a script of its own that never ends, and a
    // handler of its load that never ends.
    const QString path = written->getFilePath();
    QString text = QString::fromUtf8(bytesOf(path));
    QVERIFY(text.contains(QStringLiteral("</head>")));
    text.replace(QStringLiteral("</head>"),
                 script("window.addEventListener('load', function () { for (;;) {} }, false); while (true) {}")
                     + QStringLiteral("</head>"));
    writeBytes(path, text.toUtf8());
    auto *page = qobject_cast<Vellor::ComicPage *>(book.addPage(path, QStringLiteral("Loop")));
    QVERIFY(page);

    std::unique_ptr<ComicDesignView> view(static_cast<ComicDesignView *>(DesignView::create(Vellor::ComicBookType)));
    view->showPage(page);
    QTRY_VERIFY_WITH_TIMEOUT(view->isReady(), 60000);
    // The editor's own scripts run in it as in any page.
    QCOMPARE(view->frame()->evaluateJavaScript(QStringLiteral("typeof bridge")).toString(), QStringLiteral("object"));
    QVERIFY(!view->frame()->findFirstElement(QStringLiteral("div.fs")).isNull());
    // Its tool bars are the window's once placed; here no window takes them.
    for (PluginWidget *plugin : view->plugins()) {
        if (auto *toolBar = dynamic_cast<QWidget *>(plugin); toolBar && !toolBar->parent())
            delete toolBar;
    }
}

QTEST_MAIN(TestRunawayScripts)
#include "tst_runawayscripts.moc"
