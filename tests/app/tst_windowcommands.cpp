// The main window's own commands on real books: device mode, view mode, panel detection over
// the whole book with Cancel, embedded fonts, the user guide, the feedback mail and About.

#include "app/shell/ApplicationLog.h"
#include "app/shell/BookController.h"
#include "app/shell/LXApplication.h"
#include "app/shell/MainWindow.h"
#include "app/tabs/DesignViewTab.h"
#include "app/tabs/TabManager.h"

#include "book/BookMetadata.h"
#include "book/ComicPage.h"
#include "book/Constants.h"
#include "book/FixedLayoutBook.h"
#include "book/LXSettings.h"
#include "book/LocalizationUtils.h"
#include "helpers/ShellBooks.h"
#include "tests/support/CaptureAppender.h"
#include "tests/support/ComicFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SettingsSandbox.h"
#include "web/designviews/ComicDesignView.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

namespace {

// The longest wait for the design view to report itself ready, in milliseconds. The waits poll and
// end as soon as it does.
const int kReadyTimeoutMs = 15000;
// The source file for the embedded font test, which skips itself where the file is absent.
const QString kFont = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

MainWindow *window()
{
    return MainWindow::instance();
}

// Looks the action up by its object name. An unknown name gives null, and the callers use the
// result unchecked, so a renamed action has to be renamed in these tests too.
QAction *action(const char *name)
{
    return window()->findChild<QAction *>(QLatin1String(name));
}

// Both casts are unchecked: call this only while a comic book is open, when the design tab holds a
// ComicDesignView. The view is fetched anew on each call, so no pointer is kept across a change of
// book or page.
ComicDesignView *designView()
{
    auto *tab = static_cast<DesignViewTab *>(window()->tabManager()->tab(TabManager::DesignTabIndex));
    return static_cast<ComicDesignView *>(tab->designView());
}

} // namespace

// Stands in for the desktop: QDesktopServices hands it the URLs that would otherwise start a
// program. The handler is called by slot name, so open must remain a slot taking a QUrl.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

// The tests share one main window. init() gives each of them cleared settings, a new folder and an
// empty URL list, and cleanup() closes whatever book is left open. Commands are mostly run by
// triggering the window's actions; a ModalAnswerer has its answers queued beforehand, because a
// modal dialog blocks the call that opens it.
class TestWindowCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void deviceModeIsStoredAndRedrawsThePage();
    void viewModeChangesOnlyForAFreeMangaBook_data();
    void viewModeChangesOnlyForAFreeMangaBook();
    void detectionAskedOnlyForComicsAndCancelChangesNothing();
    void detectionOverAllPagesStopsAfterThePageRunningAtCancel();
    void embeddedFontIsCopiedIntoTheBookAndAnnounced();
    void userGuideOpensTheGuideOfTheLanguageOrTellsTheAuthorWhy_data();
    void userGuideOpensTheGuideOfTheLanguageOrTellsTheAuthorWhy();
    void feedbackMailCarriesSubjectAndBodyIntact();
    void aboutShowsVersionAndRevision();
    void preferencesRunFromTheirShortcut();

private:
    void openBook(ShellBooks::Kind kind, const QString &orientation = QStringLiteral("portrait"), int pages = 2);
    bool showFirstPage();

    SettingsSandbox m_sandbox;
    // The blank, "&" and "#" in the name are deliberate: the log path lies below this folder, and
    // the feedback test checks that such characters survive in a mail URL. The X's are replaced by
    // random characters.
    QTemporaryDir m_home{QDir::tempPath() + QStringLiteral("/home & #1-XXXXXX")};
    // Holds the book of the running test; init() replaces it, which deletes the folder of the test
    // before.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Registered as URL handler for the whole run, so it has to live as long as commands can be
    // triggered.
    UrlCatcher m_catcher;
};

// HOME is set before window() is first called here, so that paths the window derives from it point
// into the temporary folder.
void TestWindowCommands::initTestCase()
{
    qputenv("HOME", QFile::encodeName(m_home.path()));
    // File URLs come from the user guide command and mailto URLs from the feedback command; both
    // end up in the same list.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_catcher, "open");
    window()->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void TestWindowCommands::init()
{
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_catcher.urls.clear();
}

// Changes are discarded so that no save question appears, which nobody would answer at this point.
void TestWindowCommands::cleanup()
{
    if (window()->book())
        window()->bookController()->closeBook(BookController::DiscardChanges);
    // Objects released with deleteLater() are destroyed now; otherwise the next test's findChild()
    // could still come upon parts of the closed book.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Writes a book of the given kind below the test's folder, adds the page image and opens it
// through the controller. A failed check ends this helper, and the calling test carries on without
// a book.
void TestWindowCommands::openBook(ShellBooks::Kind kind, const QString &orientation, int pages)
{
    const QString folder = m_dir->filePath("book");
    const QString opf = ShellBooks::write(folder, kind, pages, QStringLiteral("content.opf"),
                                          QStringLiteral("Harbour"), orientation);
    // Every page shows the same real page image: four panels in a grid.
    const QSize size(900, 1200);
    // QImage and QPixmap do not create folders when saving, so the images folder has to exist
    // first.
    QDir().mkpath(QDir(folder).filePath("images"));
    QVERIFY(ComicImages::page(size, ComicImages::grid(size)).save(QDir(folder).filePath("images/p.png")));
    // The image is in place before the book is opened, so the pages can load it from the start.
    window()->bookController()->openBookAction(opf);
    QVERIFY(window()->book());
}

// Changes to page 0 and polls until the design view is ready. Returns false on timeout, which
// callers wrap in QVERIFY. Needs an open comic book, because designView() casts to the comic view.
bool TestWindowCommands::showFirstPage()
{
    window()->tabManager()->changePage(window()->book()->page(0));
    return QTest::qWaitFor([] { return designView()->isReady(); }, kReadyTimeoutMs);
}

void TestWindowCommands::deviceModeIsStoredAndRedrawsThePage()
{
    // Without a book only the choice is stored.
    action("actionVellor_Pebble")->setEnabled(true);
    action("actionVellor_Pebble")->trigger();
    QCOMPARE(LXSettings::instance()->deviceMode(), kEinkDeviceName);
    // Read back under the raw key as well, so the choice is known to have reached the settings and
    // not just the LXSettings object.
    QCOMPARE(QSettings().value("device-mode").toString(), kEinkDeviceName);

    openBook(ShellBooks::Kind::Comic);
    QVERIFY(showFirstPage());
    // The device frame is recognised by the name of its picture in the page's HTML.
    QVERIFY(designView()->webView()->page()->mainFrame()->toHtml().contains("moonslate-p.png"));

    action("actionVellor_Ember")->trigger();
    QCOMPARE(QSettings().value("device-mode").toString(), kTabletDeviceName);
    // The view must stop being ready as soon as the device changes. Without this check the wait
    // below could succeed at once on the old drawing.
    QVERIFY(!designView()->isReady());
    QVERIFY(QTest::qWaitFor([] { return designView()->isReady(); }, kReadyTimeoutMs));
    QVERIFY(designView()->webView()->page()->mainFrame()->toHtml().contains("ember_skin_portrait.png"));
}

// In the last column 0 stands for portrait and 1 for landscape, the values viewMode() returns. It
// is the mode expected after landscape is asked for.
void TestWindowCommands::viewModeChangesOnlyForAFreeMangaBook_data()
{
    QTest::addColumn<bool>("manga");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<int>("after");
    QTest::newRow("comic keeps portrait") << false << "portrait" << 0;
    QTest::newRow("manga locked to portrait keeps it") << true << "portrait" << 0;
    QTest::newRow("free manga turns to landscape") << true << "none" << 1;
}

// Asks for landscape and then for portrait again. Where the book refuses landscape the mode stays
// 0 throughout; the free manga book goes from 0 to 1 and back to 0.
void TestWindowCommands::viewModeChangesOnlyForAFreeMangaBook()
{
    QFETCH(bool, manga);
    QFETCH(QString, orientation);
    QFETCH(int, after);
    openBook(manga ? ShellBooks::Kind::Manga : ShellBooks::Kind::Comic, orientation);
    QCOMPARE(window()->viewMode(), 0);
    window()->setLandscapeViewMode();
    QCOMPARE(window()->viewMode(), after);
    window()->setPortraitViewMode();
    QCOMPARE(window()->viewMode(), 0);
}

// The manga half expects no dialog at all. The comic half presses Cancel at the question and
// expects the page's own panel and the book's unmodified state to be kept.
void TestWindowCommands::detectionAskedOnlyForComicsAndCancelChangesNothing()
{
    openBook(ShellBooks::Kind::Manga);
    {
        // The block ends this answerer before the comic half creates its own.
        PxTest::ModalAnswerer answerer;
        window()->detectPanesInAllPages();
        QCOMPARE(answerer.answered(), 0);
    }
    window()->bookController()->closeBook(BookController::DiscardChanges);

    openBook(ShellBooks::Kind::Comic);
    PxTest::ModalAnswerer answerer;
    auto *page = qobject_cast<Vellor::ComicPage *>(window()->book()->page(1));
    // One small panel marks the page: detection on the grid image would leave four, so a count of
    // one shows that nothing ran.
    page->setRegions({PanelRegion(1, 1, 10, 10)});
    answerer.queueButton("Cancel");
    action("actionDetectAllPages")->trigger();
    QCOMPARE(answerer.texts(), QStringList{"Detecting panels will remove all existing Vellor Panels across the book. "
                                           "Do you wish to proceed?"});
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(page->getRegions().size(), size_t(1));
    // This also relies on setRegions() not marking the book as modified.
    QVERIFY(!window()->book()->isModified());
}

// Five pages start with one panel each, and detection replaces that by the four of the grid image.
// The number of panels per page therefore tells afterwards which pages were reached before Cancel
// took effect.
void TestWindowCommands::detectionOverAllPagesStopsAfterThePageRunningAtCancel()
{
    openBook(ShellBooks::Kind::Comic, QStringLiteral("portrait"), 5);
    QVERIFY(showFirstPage());
    for (int i = 0; i < 5; ++i)
        qobject_cast<Vellor::ComicPage *>(window()->book()->page(i))->setRegions({PanelRegion(1, 1, 10, 10)});

    PxTest::ModalAnswerer answerer;
    answerer.queueButton("OK");
    // Cancel once a page is done (the value is the index of the last page done): the page
    // running or starting then is the last one detected.
    QString label;
    int maximum = 0;
    int doneAtCancel = -1;
    // Returning false leaves the dialog unanswered, so the answerer can ask again later; this goes
    // on until page index 1 is done. Label, maximum and value are copied out here, while the
    // dialog is open, and compared after the run.
    answerer.queue([&](QWidget *dialog) {
        auto *progress = qobject_cast<QProgressDialog *>(dialog);
        if (!progress || progress->value() < 1)
            return false;
        label = progress->labelText();
        maximum = progress->maximum();
        doneAtCancel = progress->value();
        progress->cancel();
        return true;
    });
    // The checks that follow read the results without waiting, so they count on trigger()
    // returning only when the run has ended.
    action("actionDetectAllPages")->trigger();
    QCOMPARE(label, QStringLiteral("Detecting Panels..."));
    QCOMPARE(maximum, 5);

    QList<int> counts;
    for (int i = 0; i < 5; ++i)
        counts << int(qobject_cast<Vellor::ComicPage *>(window()->book()->page(i))->getRegions().size());
    // Under load the answer may come a page later; what counts is that the run stops there.
    QVERIFY(doneAtCancel >= 1 && doneAtCancel <= 3);
    // Pages up to one past the last one done have four panels, the others keep their one.
    // Cancelled at value 1, pages 0 to 2 are detected and the counts are 4, 4, 4, 1, 1; at value 2
    // they are 4, 4, 4, 4, 1.
    QList<int> expected;
    for (int i = 0; i < 5; ++i)
        expected << (i <= doneAtCancel + 1 ? 4 : 1);
    QCOMPARE(counts, expected);
    QVERIFY(window()->book()->isModified());
    // The shown page is drawn again from the page, whose new panels stay.
    QVERIFY(QTest::qWaitFor([] { return designView()->isReady(); }, kReadyTimeoutMs));
    QCOMPARE(qobject_cast<Vellor::ComicPage *>(window()->book()->page(0))->getRegions().size(), size_t(4));
}

// The file dialog is first rejected, which must announce nothing, and then answered with the font.
// The spy counts over both runs, so a total of one means that only the second announced a font.
void TestWindowCommands::embeddedFontIsCopiedIntoTheBookAndAnnounced()
{
    if (!QFile::exists(kFont))
        QSKIP("DejaVu fonts are not installed");
    openBook(ShellBooks::Kind::Comic);
    QSignalSpy announced(window(), &MainWindow::newEmbededFontAdded);
    PxTest::ModalAnswerer answerer;
    answerer.queueReject();
    action("actionAddEmbeddedFont")->trigger();
    QCOMPARE(answerer.titles(), QStringList{"Add Embedded Font"});
    QCOMPARE(announced.count(), 0);

    answerer.queueFileName(kFont);
    action("actionAddEmbeddedFont")->trigger();
    QCOMPARE(announced.count(), 1);
    // The signal carries the path of the chosen source file, not that of the copy in the book.
    QCOMPARE(announced.at(0).at(0).toString(), kFont);
    QVERIFY(QFile::exists(QDir(m_dir->filePath("book")).filePath("fonts/DejaVuSans.ttf")));
}

void TestWindowCommands::userGuideOpensTheGuideOfTheLanguageOrTellsTheAuthorWhy_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("desktopOpensIt");
    QTest::newRow("installed") << true << true;
    QTest::newRow("not installed") << false << true;
    QTest::newRow("installed, no program opens it") << true << false;
}

void TestWindowCommands::userGuideOpensTheGuideOfTheLanguageOrTellsTheAuthorWhy()
{
    QFETCH(bool, installed);
    QFETCH(bool, desktopOpensIt);
    // The command looks for the guide beside the running program, with the language in the file
    // name; "de" matches the locale set further down.
    const QString guide = QDir(QCoreApplication::applicationDirPath()).filePath("PX2UserGuide_de.pdf");
    // A guide left by an interrupted run would spoil the "not installed" row.
    QFile::remove(guide);
    // The guard also runs when a failed check returns early, so the file does not outlast the
    // test.
    const auto removeGuide = qScopeGuard([&guide] { QFile::remove(guide); });
    if (installed) {
        // The file is closed at the end of this block, so its content is on disk before the
        // command runs. A stub is enough, since the handler only records the URL.
        QFile file(guide);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("%PDF-1.4\n%%EOF\n") > 0);
    }
    // Without a handler the offscreen desktop opens no document.
    if (!desktopOpensIt)
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // initTestCase() registers the handler just once, so the row that takes it away has to put it
    // back for the tests after it.
    const auto restoreHandler = qScopeGuard(
        [this] { QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open"); });
    auto log = std::make_shared<Vellor::Log::CaptureAppender>();
    Vellor::Log::Logger::addAppender(log);
    // The logger would otherwise keep the appender after this test; the guard covers the early
    // return below as well.
    const auto detach = qScopeGuard([&log] { Vellor::Log::Logger::removeAppender(log); });

    LocalizationUtils::setLocale(QStringLiteral("de"));
    PxTest::ModalAnswerer answerer;
    action("actionPX3_Tutorial")->trigger();

    // In each of the three rows the log names the full path of the guide.
    QVERIFY(log->containsText(guide));
    if (installed && desktopOpensIt) {
        QCOMPARE(m_catcher.urls, QList<QUrl>{QUrl::fromLocalFile(guide)});
        QCOMPARE(answerer.answered(), 0);
        return;
    }
    QVERIFY(m_catcher.urls.isEmpty());
    // The author is told which guide and why; the log says it too.
    QCOMPARE(answerer.answered(), 1);
    // value(0) gives an empty string if no text was recorded, so the checks below fail with a
    // message instead of reading past the list.
    const QString said = answerer.texts().value(0);
    QVERIFY2(said.contains(guide), qPrintable(said));
    QVERIFY2(said.contains(installed ? QStringLiteral("could not be opened") : QStringLiteral("is not installed")),
             qPrintable(said));
    // The warning is compared as a whole sentence, with the same reason the dialog gave.
    QVERIFY(log->contains(QStringLiteral("MainWindow"), Vellor::Log::Level::Warn,
                          QStringLiteral("The user guide %1 %2")
                              .arg(guide, installed ? QStringLiteral("could not be opened")
                                                    : QStringLiteral("is not installed"))));
}

// Triggers the command and takes apart the one mailto URL the catcher received. Subject and body
// have to come back from the query exactly as they were composed, whatever characters they hold.
void TestWindowCommands::feedbackMailCarriesSubjectAndBodyIntact()
{
    action("actionSend_Feedback")->trigger();
    QCOMPARE(m_catcher.urls.size(), 1);
    const QUrl mail = m_catcher.urls.at(0);
    QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
    QVERIFY(mail.path().contains('@'));
    const QUrlQuery query(mail);
    // FullyDecoded turns every percent sequence back into its character; the default decoding
    // would leave some of them encoded.
    QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), QStringLiteral("PX2 - 1.160 Feedback"));
    const QString body = query.queryItemValue("body", QUrl::FullyDecoded);
    QVERIFY2(body.startsWith("Creator : " + BookMetadata::buildId() + " \n\n"), qPrintable(body));
    // The log path holds "&" and "#": it arrives whole.
    QVERIFY(ApplicationLog::logFilePath().contains(" & #"));
    // An unescaped "#" would begin the fragment and cut the body off there.
    QVERIFY2(body.contains("[ found @ " + ApplicationLog::logFilePath() + "]"), qPrintable(body));
    // An unescaped "&" in the log path would split the body and raise the count to three.
    QCOMPARE(query.queryItems().size(), 2);
}

void TestWindowCommands::aboutShowsVersionAndRevision()
{
    PxTest::ModalAnswerer answerer;
    QStringList labels;
    QSize minimum;
    QSize maximum;
    // The labels and size limits are read while the dialog is open, and reject() then closes it,
    // letting trigger() return.
    answerer.queue([&](QWidget *dialog) {
        minimum = dialog->minimumSize();
        maximum = dialog->maximumSize();
        for (const char *name : {"lblVersion", "lblRevision"}) {
            auto *label = dialog->findChild<QLabel *>(name);
            labels << label->text();
            // The extra entry makes the comparison of the labels below fail, with the reason
            // visible in the list.
            if (!(label->textInteractionFlags() & Qt::TextSelectableByMouse))
                labels << "not selectable";
        }
        return PxTest::ModalAnswerer::reject(dialog);
    });
    action("actionAboutPanelora")->trigger();
    QCOMPARE(answerer.titles(), QStringList{"About Panelora"});
    // The parentheses keep the commas inside the braces from being taken as separators of the
    // macro's arguments.
    QCOMPARE(labels, (QStringList{"Version: 1.160", "From revision: cf63ffb"}));
    // Equal minimum and maximum sizes mean that the dialog cannot be resized.
    QCOMPARE(minimum, QSize(300, 150));
    QCOMPARE(maximum, QSize(300, 150));
}

// The key binding and the enabled state are checked on the action, which is then triggered
// directly; no key press is simulated.
void TestWindowCommands::preferencesRunFromTheirShortcut()
{
    QCOMPARE(action("actionPreferences")->shortcut(), QKeySequence("Ctrl+R"));
    QVERIFY(action("actionPreferences")->isEnabled());
    PxTest::ModalAnswerer answerer;
    answerer.queueAccept();
    action("actionPreferences")->trigger();
    QCOMPARE(answerer.titles(), QStringList{"Preferences"});
    // Accepting the dialog must write its settings. Only the presence of the key is checked, not
    // its value.
    QVERIFY(QSettings().contains("settings/divivarudodavav"));
}

// QTEST_MAIN would create a plain application object, while the window is tested here under
// LXApplication.
int main(int argc, char **argv)
{
    LXApplication app(argc, argv);
    // Hiding or closing the last window must not end the application while tests are still to run.
    app.setQuitOnLastWindowClosed(false);
    TestWindowCommands test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowcommands.moc"
