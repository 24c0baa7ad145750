// The main window in-process: start-up state, the welcome page's Open, the console, the save
// question at close, file-open events and exceptions that escape a slot.

#include "tests/support/CaptureAppender.h"

#include "app/shell/BookController.h"
#include "app/shell/LXApplication.h"
#include "app/shell/MainWindow.h"
#include "app/shell/QtMessageLog.h"
#include "app/docks/ConsoleDock.h"

#include "book/BookMetadata.h"
#include "book/FixedLayoutBook.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/SettingsSandbox.h"
#include "helpers/ShellBooks.h"
#include "platform/Logger.h"
#include "tests/support/ModalAnswerer.h"

#include <QAction>
#include <QDockWidget>
#include <QFileOpenEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <stdexcept>

using Vellor::Log::CaptureAppender;
using Vellor::Log::Level;
using Vellor::Log::Logger;

namespace {

// Finds a menu or tool bar command by its object name, at any depth below the window. An unknown
// name gives null, and the callers use the result unchecked, so a renamed action stops the test
// program rather than failing one check.
QAction *action(const char *name)
{
    return MainWindow::instance()->findChild<QAction *>(QLatin1String(name));
}

// Looked up afresh on each call, so no test holds a pointer to the tab widget across the opening
// or closing of a book.
QTabWidget *tabs()
{
    return MainWindow::instance()->findChild<QTabWidget *>(QStringLiteral("pageTabWidget"));
}

// The captions from left to right, so comparing with a list checks the number and the order of the
// tabs along with their names.
QStringList tabTexts()
{
    QStringList result;
    for (int i = 0; i < tabs()->count(); ++i)
        result << tabs()->tabText(i);
    return result;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() and cleanup() around
// each test and each data row. They all share the one MainWindow, so what a test leaves behind
// there (view mode, checked commands, a hidden window) reaches the next. The book folder and the
// log capture are new each time. The start-up test has to stay first, as it expects a window in
// which no book has been open.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsOnTheWelcomePageWithBookCommandsDisabled();
    void instanceIsOneWindow();
    void welcomeOpenButtonOpensTheChosenBook();
    void tabShortcutsBeyondTheLastTabChangeNothing();
    void menusFollowTheKindAndOrientationOfTheBook_data();
    void menusFollowTheKindAndOrientationOfTheBook();
    void consoleShowsTheControllersMessages_data();
    void consoleShowsTheControllersMessages();
    void pagesLeftOutAtOpenAreNamedOnTheConsoleAndInTheLogAndStayInThePackage();
    void closingAModifiedBookAsks_data();
    void closingAModifiedBookAsks();
    void fileOpenEventOpensTheBookAfterTheSaveQuestion();
    void exceptionEscapingASlotIsLoggedAndTheEditorRuns();
    void failedSaveShowsAnErrorBox();

private:
    void openBook(const QString &path);

    SettingsSandbox m_sandbox;
    // HOME points here for the whole run; the folder goes when the test object does.
    QTemporaryDir m_home;
    // The running test's books. Held by pointer so that init() can swap in an empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Shared with the Logger while a test runs; init() registers it and cleanup() takes the same
    // object out again.
    std::shared_ptr<CaptureAppender> m_log;
};

// HOME is changed before this function first asks for the window, so paths derived from it from
// then on lie in the temporary folder. The window must really be on screen, because later checks
// use isVisible(), which is false for any child of a hidden window.
void TestMainWindow::initTestCase()
{
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QtMessageLog::install();
    MainWindow::instance()->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(MainWindow::instance()));
}

// Replacing m_dir deletes the folder of the test before, whose book cleanup() has already closed.
// The window is shown again because the Discard and Save rows of closingAModifiedBookAsks leave it
// hidden.
void TestMainWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_log = std::make_shared<CaptureAppender>();
    Logger::addAppender(m_log);
    MainWindow::instance()->showMaximized();
}

// Runs after a failed test too. DiscardChanges closes a modified book without the save question,
// which nobody would answer here. Removing the appender keeps one test's messages out of the next
// one's checks.
void TestMainWindow::cleanup()
{
    BookController *controller = MainWindow::instance()->bookController();
    if (controller->book())
        controller->closeBook(BookController::DiscardChanges);
    Logger::removeAppender(m_log);
}

// A failed QVERIFY returns only from this helper: the test is marked as failed, but its next line
// still runs.
void TestMainWindow::openBook(const QString &path)
{
    MainWindow::instance()->bookController()->openBookAction(path);
    QVERIFY(MainWindow::instance()->book());
}

void TestMainWindow::startsOnTheWelcomePageWithBookCommandsDisabled()
{
    MainWindow *window = MainWindow::instance();
    QCOMPARE(tabTexts(), QStringList{"Welcome"});
    // The action's name is the failure message, since the line number is the same for the whole
    // loop.
    for (const char *name : {"actionSave", "actionCloseBook", "actionBuildAndPreviewTZ7", "actionAsTZ7",
                             "actionBookManager", "actionConsole", "actionAddEmbeddedFont", "actionPaneDetectionSetting"})
        QVERIFY2(!action(name)->isEnabled(), name);
    QVERIFY(!window->findChild<QMenu *>("menuComics")->isEnabled());
    for (const char *name : {"actionViewPortrait", "actionViewLandscape", "actionPreviousPane", "actionNextPane"})
        QVERIFY2(!action(name)->isVisible(), name);
    QVERIFY(action("actionOpen")->isEnabled());
    QVERIFY(action("actionExit")->isEnabled());
    QVERIFY(!window->findChild<QToolBar *>("FileToolbar")->isVisible());
    QVERIFY(!window->findChild<QToolBar *>("ViewToolbar")->isVisible());
    // Searched for with findChild because QMainWindow::statusBar() would create a bar when there
    // is none.
    QVERIFY(!window->findChild<QStatusBar *>());
    QVERIFY(!window->console()->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Panelora"));
    QCOMPARE(action("actionAboutPanelora")->text(), QStringLiteral("About Panelora"));
    QCOMPARE(action("actionOpen")->shortcut(), QKeySequence("Ctrl+O"));
    QVERIFY(!action("actionOpen")->icon().isNull());
    QVERIFY(!window->windowIcon().isNull());
}

void TestMainWindow::instanceIsOneWindow()
{
    QCOMPARE(MainWindow::instance(), MainWindow::instance());
}

void TestMainWindow::welcomeOpenButtonOpensTheChosenBook()
{
    const QString opf = ShellBooks::write(m_dir->filePath("book"));
    auto *open = MainWindow::instance()->findChild<QToolButton *>("tbOpen");
    QVERIFY(open);
    PxTest::ModalAnswerer answerer;
    // Queued before the click: the file dialog is modal, so mouseClick returns only after it has
    // been answered.
    answerer.queueFileName(opf);
    QTest::mouseClick(open, Qt::LeftButton);

    QVERIFY(MainWindow::instance()->book());
    // value(0) gives an empty string when no dialog came up, so the comparison fails instead of
    // reading past the end of the list.
    QCOMPARE(answerer.titles().value(0), QStringLiteral("Open Book"));
    QCOMPARE(MainWindow::instance()->book()->opfPath(), opf);
    // Html View and Preview start unchecked: only the Design tab.
    QCOMPARE(tabTexts(), QStringList{"Design"});
    QVERIFY(action("actionCloseBook")->isEnabled());
    QVERIFY(action("actionSave")->isEnabled());
    QVERIFY(action("actionConsole")->isEnabled());

    // The book is unchanged since it was opened, so no answer is queued for a save question.
    action("actionCloseBook")->trigger();
    QVERIFY(!MainWindow::instance()->book());
    QCOMPARE(tabTexts(), QStringList{"Welcome"});
    QVERIFY(!action("actionCloseBook")->isEnabled());
}

void TestMainWindow::tabShortcutsBeyondTheLastTabChangeNothing()
{
    // On the welcome page there is one tab, so Ctrl+2 has nothing to select and index 0 stays.
    QTest::keyClick(MainWindow::instance(), Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(tabs()->currentIndex(), 0);
    openBook(ShellBooks::write(m_dir->filePath("book")));
    // The busy dialog of the open took the activation with it.
    MainWindow::instance()->activateWindow();
    // Qt delivers shortcuts only in the active window; without this wait the key press could be
    // lost, and the check for an unchanged tab would pass for the wrong reason.
    QVERIFY(QTest::qWaitForWindowActive(MainWindow::instance()));
    QTest::keyClick(MainWindow::instance(), Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(tabs()->currentIndex(), 0);
    // With the HTML tab hidden, Ctrl+2 selects whatever tab is second.
    action("actionPreview")->trigger();
    QTest::keyClick(MainWindow::instance(), Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(tabs()->currentIndex(), 1);
    QCOMPARE(tabs()->tabText(1), QStringLiteral("HTML Preview"));
    QTest::keyClick(MainWindow::instance(), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(tabs()->currentIndex(), 0);
    // Unchecks Preview again, as the command belongs to the window the later tests go on using.
    action("actionPreview")->trigger();
}

// The rows show view mode 0 for portrait and 1 for landscape. The choice between the two is
// offered only for a manga book without a fixed orientation.
void TestMainWindow::menusFollowTheKindAndOrientationOfTheBook_data()
{
    QTest::addColumn<bool>("manga");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<bool>("viewChoice");
    QTest::addColumn<int>("viewMode");
    QTest::newRow("comic, portrait") << false << "portrait" << false << 0;
    QTest::newRow("comic, landscape") << false << "landscape" << false << 1;
    // Follows a landscape row on purpose: a free comic goes back to 0 and does not keep the 1 of
    // the book before.
    QTest::newRow("comic, free") << false << "none" << false << 0;
    QTest::newRow("manga, landscape") << true << "landscape" << false << 1;
    // Depends on the row above, which leaves view mode 1 in the shared window. Moved or run alone,
    // it has no landscape manga before it.
    QTest::newRow("manga, free, keeps the landscape of the book before") << true << "none" << true << 1;
}

void TestMainWindow::menusFollowTheKindAndOrientationOfTheBook()
{
    QFETCH(bool, manga);
    QFETCH(QString, orientation);
    QFETCH(bool, viewChoice);
    QFETCH(int, viewMode);
    using Kind = ShellBooks::Kind;
    // The page count, file name and title are spelled out only to reach the orientation, the last
    // argument.
    openBook(ShellBooks::write(m_dir->filePath("book"), manga ? Kind::Manga : Kind::Comic, 2, "content.opf", "Harbour",
                               orientation));
    QCOMPARE(action("actionVellor_Pebble")->isChecked(), manga);
    if (manga)
        QVERIFY(!action("actionVellor_Ember")->isChecked());
    QCOMPARE(action("actionViewPortrait")->isVisible(), viewChoice);
    QCOMPARE(action("actionViewLandscape")->isVisible(), viewChoice);
    QCOMPARE(MainWindow::instance()->viewMode(), viewMode);
}

void TestMainWindow::consoleShowsTheControllersMessages_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a plain name") << "Book.txt";
    // The path is text: an escape or a tag in it shows as it is written.
    QTest::newRow("an ampersand and brackets") << "R&D <b>&amp;</b>.txt";
}

// Calls the controller directly, because openBook() would fail the test when no book results.
void TestMainWindow::consoleShowsTheControllersMessages()
{
    QFETCH(QString, name);
    // The file is never created. In the second row the slash of "</b>" even makes part of the name
    // a folder, which does not exist either.
    const QString wrong = m_dir->filePath(name);
    MainWindow::instance()->bookController()->openBookAction(wrong);
    ConsoleDock *console = MainWindow::instance()->console();
    QVERIFY(console->isVisible());
    const QString said = QStringLiteral("Could not open Book %1. Valid OPF not found.").arg(wrong);
    // toPlainText() gives the text after HTML is interpreted. Had the path gone in unescaped,
    // "&amp;" would read "&" and the <b> tags would be gone, so equality proves the escaping.
    QCOMPARE(console->textView()->toPlainText(), said);
    // The log holds the escaped form, "R&amp;D &lt;b&gt;..." for the second row. A Debug message
    // is recorded only at root level Debug; at another level this check passes without looking.
    QVERIFY(m_log->contains("Console", Level::Debug, said.toHtmlEscaped()) || Logger::rootLevel() != Level::Debug);

    // A loaded book starts with an empty console.
    openBook(ShellBooks::write(m_dir->filePath("book")));
    QCOMPARE(console->textView()->toPlainText(), QString());
}

void TestMainWindow::pagesLeftOutAtOpenAreNamedOnTheConsoleAndInTheLogAndStayInThePackage()
{
    const QString opf = ShellBooks::write(m_dir->filePath("book"), ShellBooks::Kind::Comic, 3);
    const QString missing = m_dir->filePath("book/html/p2.html");
    QVERIFY(QFile::remove(missing));
    openBook(opf);
    // Checked again although openBook() did so, since a failure there does not end this test and
    // the next line uses the book.
    QVERIFY(MainWindow::instance()->book());
    QCOMPARE(MainWindow::instance()->book()->pageCount(), 2);
    const QString said = QStringLiteral("File Not Found : %1").arg(missing);
    ConsoleDock *console = MainWindow::instance()->console();
    QVERIFY(console->isVisible());
    QCOMPARE(console->textView()->toPlainText(), said);
    QVERIFY(m_log->contains("FixedLayoutBook", Level::Warn, said));

    // Saving with only two of three pages loaded must not drop the third from the package: p2
    // keeps its place in the spine and its href.
    QVERIFY(MainWindow::instance()->bookController()->saveBook());
    const QDomDocument saved = PackageFixture::parse(opf);
    QStringList spine;
    // elementsByTagName lists the elements in document order, so the comparison below covers the
    // reading order too.
    const QDomNodeList refs = saved.elementsByTagName("itemref");
    for (int i = 0; i < refs.count(); ++i)
        spine << refs.item(i).toElement().attribute("idref");
    QCOMPARE(spine, QStringList({"p1", "p2", "p3"}));
    QVERIFY(PackageFixture::readFile(opf).contains("href=\"html/p2.html\""));
}

void TestMainWindow::closingAModifiedBookAsks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");
    QTest::newRow("Cancel keeps the book and the program") << "Cancel" << false << false;
    QTest::newRow("Discard closes without writing") << "Discard" << true << false;
    QTest::newRow("Save writes and closes") << "Save" << true << true;
}

void TestMainWindow::closingAModifiedBookAsks()
{
    QFETCH(QString, answer);
    QFETCH(bool, closes);
    QFETCH(bool, written);

    const QString opf = ShellBooks::write(m_dir->filePath("book"));
    openBook(opf);
    Vellor::FixedLayoutBook *book = MainWindow::instance()->book();
    // This is a copy; the new title reaches the book, and makes it modified, only through
    // setBookMetadata.
    BookMetadata metadata = book->bookMetadata();
    metadata.setTitle("Renamed");
    book->setBookMetadata(metadata);
    // Read after the edit and before the close, so any difference found later was written by the
    // close itself.
    const QByteArray before = PackageFixture::readFile(opf);

    // Expected to stay at zero in all three rows: closing the window ends the book without
    // bookClosing, even where the book is gone afterwards.
    QSignalSpy closing(MainWindow::instance()->bookController(), &BookController::bookClosing);
    PxTest::ModalAnswerer answerer;
    answerer.queueButton(answer);
    MainWindow::instance()->close();

    QCOMPARE(answerer.texts(), QStringList{"The book has been modified."});
    QCOMPARE(MainWindow::instance()->isVisible(), !closes);
    QCOMPARE(MainWindow::instance()->book() == nullptr, closes);
    QCOMPARE(closing.count(), 0);
    QCOMPARE(PackageFixture::readFile(opf) != before, written);
    // Holds for the Cancel row as well, so the message says that closing was requested, not that
    // the program ended.
    QVERIFY(m_log->contains("MainWindow", Level::Info, "Shutting down"));
}

void TestMainWindow::fileOpenEventOpensTheBookAfterTheSaveQuestion()
{
    const QString first = ShellBooks::write(m_dir->filePath("first"));
    const QString second = ShellBooks::write(m_dir->filePath("second"));
    openBook(first);
    // Without a modification there would be no save question, and the queued Cancel would have
    // nothing to answer.
    MainWindow::instance()->book()->setModified();

    PxTest::ModalAnswerer answerer;
    answerer.queueButton("Cancel");
    QFileOpenEvent cancelled(second);
    // sendEvent returns only after the event is handled, including the question, so the result can
    // be checked on the next line.
    QCoreApplication::sendEvent(qApp, &cancelled);
    QCOMPARE(MainWindow::instance()->book()->opfPath(), first);

    // The cancelled attempt left the first book open and still modified, so the second event asks
    // again.
    answerer.queueButton("Discard");
    QFileOpenEvent opened(second);
    QCoreApplication::sendEvent(qApp, &opened);
    QVERIFY(MainWindow::instance()->book());
    QCOMPARE(MainWindow::instance()->book()->opfPath(), second);
    QVERIFY(MainWindow::instance()->isMaximized() || MainWindow::instance()->isVisible());
}

void TestMainWindow::exceptionEscapingASlotIsLoggedAndTheEditorRuns()
{
    // Has to come before the message. Qt Test also fails the test if the announced message never
    // arrives.
    QTest::ignoreMessage(QtCriticalMsg, "Exception thrown: x");
    // The timer runs the lambda from the event loop, which QTRY_VERIFY spins below, so the
    // exception leaves a slot and not the test function.
    QTimer::singleShot(0, MainWindow::instance(), [] { throw std::runtime_error("x"); });
    QTRY_VERIFY(m_log->contains("Qt", Level::Error, "Exception thrown: x"));

    // Still responsive: a command runs after the exception.
    openBook(ShellBooks::write(m_dir->filePath("book")));
}

void TestMainWindow::failedSaveShowsAnErrorBox()
{
    const QString folder = m_dir->filePath("book");
    openBook(ShellBooks::write(folder));
    MainWindow::instance()->book()->setModified();
    const QString page = QDir(folder).filePath("html/p1.html");
    QVERIFY(QFile::remove(page));
    // A folder now has the page's name, so the page cannot be written as a file and the save has
    // to fail.
    QVERIFY(QDir().mkpath(page));

    PxTest::ModalAnswerer answerer;
    action("actionSave")->trigger();
    QCOMPARE(answerer.titles(), QStringList{"Panelora"});
    QVERIFY(answerer.texts().value(0).startsWith("The book could not be saved."));
    // The failed save must leave the book marked as modified, or a later close would drop the
    // changes without asking.
    QVERIFY(MainWindow::instance()->book()->isModified());
    QVERIFY(QDir(page).removeRecursively());
}

// The application object comes first because widgets need one, and the test is declared after it
// so that its folders and settings go before the application does. The arguments are passed on, so
// single tests can be named on the command line; the result is the number of failures.
int main(int argc, char **argv)
{
    LXApplication app(argc, argv);
    // Closing the window in a test must not end the test's own event loops.
    app.setQuitOnLastWindowClosed(false);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
