// The main window with a real book set up: only the current tab's plug-ins are shown, the
// optional tabs follow the View menu, HTML edits reach the saved XHTML and the save question,
// and closing the book takes the tabs, plug-ins and console back.

#include "app/shell/BookController.h"
#include "app/shell/LXApplication.h"
#include "app/shell/MainWindow.h"
#include "app/shell/SearchableTextEdit.h"
#include "app/docks/ConsoleDock.h"
#include "app/tabs/GenericTab.h"
#include "app/tabs/HTMLViewTab.h"
#include "app/tabs/TabManager.h"

#include "book/BookMetadata.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/SettingsSandbox.h"
#include "helpers/ShellBooks.h"
#include "tests/support/ModalAnswerer.h"
#include "web/PluginWidget.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

namespace {

MainWindow *window()
{
    return MainWindow::instance();
}

// The lookup goes by object name through all of the window's children and gives null for a name
// nothing carries. Callers use the result directly, so the names passed here must match those set
// on the actions.
QAction *action(const char *name)
{
    return window()->findChild<QAction *>(QLatin1String(name));
}

QTabWidget *tabs()
{
    return window()->findChild<QTabWidget *>(QStringLiteral("pageTabWidget"));
}

// The texts come in tab order, so comparing the list checks the position of the tabs as well as
// which ones are there.
QStringList tabTexts()
{
    QStringList result;
    for (int i = 0; i < tabs()->count(); ++i)
        result << tabs()->tabText(i);
    return result;
}

// A real mouse click on the tab bar changes the tab the way a user does. When no tab has the text,
// QFAIL marks the test as failed but returns from this helper alone, so the caller still runs its
// next statement.
void clickTab(const QString &text)
{
    QTabBar *bar = tabs()->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        if (bar->tabText(i) == text) {
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
            return;
        }
    }
    QFAIL(qPrintable("no tab " + text));
}

// Gives null when no widget has both the name and the plug-in type, which the callers check or
// rely on not happening while a book is open.
QWidget *pluginWidget(const char *objectName)
{
    for (QWidget *widget : window()->findChildren<QWidget *>(QLatin1String(objectName))) {
        // The widget is asked at run time whether it is a plug-in too, so another child that
        // merely shares the object name is passed over.
        if (dynamic_cast<PluginWidget *>(widget))
            return widget;
    }
    return nullptr;
}

// Reads the entries the menu holds at the moment of the call, without opening it, so a list taken
// before a tab change or a close stays as it was.
QStringList viewMenuTexts()
{
    QStringList texts;
    for (QAction *entry : window()->findChild<QMenu *>("menuView")->actions())
        texts << entry->text();
    return texts;
}

// Needs an open book, since the tab manager is null once a book is closed. The static cast relies
// on the tab at HtmlTabIndex being the HTML tab.
HTMLViewTab *htmlTab()
{
    return static_cast<HTMLViewTab *>(window()->tabManager()->tab(TabManager::HtmlTabIndex));
}

// Objects given up with deleteLater are destroyed when their deferred deletion is delivered.
// Delivering it here lets a test check at once that they are gone, without waiting for an event
// loop to do it.
void deleteScheduled()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// All tests share the one main window, so what a test changes there has to be undone. init() gives
// each test empty settings and a new folder, openBook() writes and opens a book in it, and
// cleanup() closes the book and unticks the optional tabs.
class TestMainWindowTabs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aComicBookShowsOnlyTheDesignTabWithItsPlugins();
    void viewMenuShowsAndHidesTheHtmlTab();
    void leavingTheDesignTabHidesItsPluginsAndComingBackShowsThoseThatWereShown();
    void htmlEditIsSavedIntoThePageFile();
    void closingWithTheHtmlTabInFrontAsksWhenTheTextWasEdited_data();
    void closingWithTheHtmlTabInFrontAsksWhenTheTextWasEdited();
    void closingTheBookTakesTabsPluginsAndConsoleBack();
    void mangaPreviewShowsPanelStepsSwappedForRightToLeft_data();
    void mangaPreviewShowsPanelStepsSwappedForRightToLeft();

private:
    QString openBook(ShellBooks::Kind kind = ShellBooks::Kind::Comic);
    // Shows the first page and types text before the page's closing body tag in the HTML tab.
    void typeIntoHtmlTab(const QString &text);

    SettingsSandbox m_sandbox;
    QTemporaryDir m_home;
    // Replaced before each test, which removes the previous folder with its book. By then
    // cleanup() has closed that book.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestMainWindowTabs::initTestCase()
{
    // Set before the window is shown and a book is opened, so that what looks up the home
    // directory from then on finds the temporary one.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    window()->resize(1400, 900);
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void TestMainWindowTabs::init()
{
    // Every book starts from the default layout of its kind.
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    // Children count as visible only while their window is shown, so the isVisible() checks need
    // the window up whatever the test before did.
    window()->show();
}

void TestMainWindowTabs::cleanup()
{
    // A test may have closed its book already. DiscardChanges drops edits, so no question waits
    // for an answer that nobody gives.
    if (window()->book())
        window()->bookController()->closeBook(BookController::DiscardChanges);
    deleteScheduled();
    // The ticks outlive the book. Left on, they would give the next test extra tabs, and its
    // trigger() would take the tab away instead of adding it.
    action("actionHtml_View")->setChecked(false);
    action("actionPreview")->setChecked(false);
}

// The book goes to the same "book" folder each time, so a second call within a test writes there
// again. The returned package path is what tests use to find the page files beside it.
QString TestMainWindowTabs::openBook(ShellBooks::Kind kind)
{
    const QString opf = ShellBooks::write(m_dir->filePath("book"), kind);
    window()->bookController()->openBookAction(opf);
    // The busy dialog of the open took the activation with it.
    window()->activateWindow();
    // A window that stays inactive is a warning and no failure, as many of the checks do not
    // depend on activation.
    if (!QTest::qWaitForWindowActive(window()))
        qWarning("main window not active");
    return opf;
}

void TestMainWindowTabs::typeIntoHtmlTab(const QString &text)
{
    // The page is chosen before the tab is changed, so that the HTML tab comes up with the first
    // page's text.
    window()->tabManager()->changePage(window()->book()->page(0));
    clickTab("HTML");
    SearchableTextEdit *edit = htmlTab()->textEdit();
    QTextCursor cursor = edit->document()->find("</body>");
    QVERIFY(!cursor.isNull());
    // find() leaves the tag selected. Moving to the start of the selection also drops it, so the
    // typing goes in front of the tag instead of replacing it.
    cursor.setPosition(cursor.selectionStart());
    edit->setTextCursor(cursor);
    edit->setFocus();
    // An empty text types nothing, so the unedited case takes the same steps as the edited ones.
    QTest::keyClicks(edit, text);
}

void TestMainWindowTabs::aComicBookShowsOnlyTheDesignTabWithItsPlugins()
{
    openBook();
    QVERIFY(window()->tabManager());
    QCOMPARE(tabTexts(), QStringList{"Design"});
    QWidget *toolBar = pluginWidget("ComicToolBar");
    QVERIFY(toolBar);
    QCOMPARE(toolBar->parentWidget(), window());
    // Being a child of the window does not prove that the tool bar was placed. The area does, as
    // the window reports none for a tool bar it has not laid out.
    QCOMPARE(window()->toolBarArea(qobject_cast<QToolBar *>(toolBar)), Qt::TopToolBarArea);
    auto *panels = qobject_cast<QDockWidget *>(pluginWidget("PanelManagerDock"));
    QVERIFY(panels);
    QCOMPARE(panels->parentWidget(), window());
    // A closed dock keeps its area, so this holds although the panel list is hidden.
    QVERIFY(window()->dockWidgetArea(panels) != Qt::NoDockWidgetArea);
    // The default comic layout shows the comic tool bar and keeps the panel list closed.
    QVERIFY(toolBar->isVisible());
    QVERIFY(!panels->isVisible());
    QVERIFY(!window()->console()->isVisible());
    // The View menu offers the design tab's docks and tool bars.
    const QStringList entries = viewMenuTexts();
    QVERIFY(entries.contains(panels->toggleViewAction()->text()));
    QVERIFY(entries.contains("Html View"));
    QVERIFY(entries.contains("Toolbars"));
    QMenu *toolBars = nullptr;
    // The tool bars sit one level down, in the submenu of the "Toolbars" entry, so their texts are
    // read from there and not from the View menu itself.
    for (QAction *entry : window()->findChild<QMenu *>("menuView")->actions()) {
        if (entry->text() == QLatin1String("Toolbars"))
            toolBars = entry->menu();
    }
    QVERIFY(toolBars);
    QStringList toolBarEntries;
    for (QAction *entry : toolBars->actions())
        toolBarEntries << entry->text();
    QVERIFY(toolBarEntries.contains("Comic Toolbar"));
    QVERIFY(toolBarEntries.contains("File Toolbar"));
}

void TestMainWindowTabs::viewMenuShowsAndHidesTheHtmlTab()
{
    openBook();
    QAction *htmlView = nullptr;
    for (QAction *entry : window()->findChild<QMenu *>("menuView")->actions()) {
        if (entry->text() == QLatin1String("Html View"))
            htmlView = entry;
    }
    QVERIFY(htmlView);
    QVERIFY(htmlView->isEnabled());
    // Each trigger() flips the tick: the first adds HTML after Design, the second, further down,
    // removes it and leaves the preview that was opened in between.
    htmlView->trigger();
    QCOMPARE(tabTexts(), (QStringList{"Design", "HTML"}));
    action("actionPreview")->trigger();
    QCOMPARE(tabTexts(), (QStringList{"Design", "HTML", "HTML Preview"}));
    htmlView->trigger();
    QCOMPARE(tabTexts(), (QStringList{"Design", "HTML Preview"}));

    // The choice outlives the book.
    window()->bookController()->closeBook(BookController::DiscardChanges);
    // The preview was ticked and HTML unticked at the close, so the new book must come up with
    // Design and HTML Preview.
    openBook();
    QCOMPARE(tabTexts(), (QStringList{"Design", "HTML Preview"}));
}

void TestMainWindowTabs::leavingTheDesignTabHidesItsPluginsAndComingBackShowsThoseThatWereShown()
{
    openBook();
    action("actionHtml_View")->trigger();
    // Taken once while the design tab is in front and used for all three looks below, so the lists
    // of names have the same order and can be compared directly.
    QList<PluginWidget *> plugins = window()->tabManager()->plugins();
    QWidget *comicToolBar = pluginWidget("ComicToolBar");
    QWidget *panels = pluginWidget("PanelManagerDock");
    QVERIFY(comicToolBar->isVisible() && !panels->isVisible());
    // The user closes the comic tool bar and opens the panel list while the design tab is in front.
    qobject_cast<QToolBar *>(comicToolBar)->close();
    qobject_cast<QDockWidget *>(panels)->toggleViewAction()->trigger();
    QVERIFY(!comicToolBar->isVisible() && panels->isVisible());
    QStringList shown;
    for (PluginWidget *plugin : plugins) {
        if (plugin->isVisible())
            shown << dynamic_cast<QWidget *>(plugin)->objectName();
    }

    clickTab("HTML");
    QCOMPARE(window()->tabManager()->currentTabIndex(), int(TabManager::HtmlTabIndex));
    for (PluginWidget *plugin : plugins)
        QVERIFY2(!plugin->isVisible(), qPrintable(dynamic_cast<QWidget *>(plugin)->objectName()));
    // Hiding the dock is not enough: its entry has to leave the View menu too, or the user could
    // open it over the HTML tab.
    QVERIFY(!viewMenuTexts().contains(qobject_cast<QDockWidget *>(panels)->toggleViewAction()->text()));

    clickTab("Design");
    QStringList shownAgain;
    for (PluginWidget *plugin : plugins) {
        if (plugin->isVisible())
            shownAgain << dynamic_cast<QWidget *>(plugin)->objectName();
    }
    QCOMPARE(shownAgain, shown);
    // The default layout is the reverse, tool bar shown and panel list closed. Coming back with
    // that layout instead of the user's choice would fail here.
    QVERIFY(!comicToolBar->isVisible());
    QVERIFY(panels->isVisible());
}

void TestMainWindowTabs::htmlEditIsSavedIntoThePageFile()
{
    const QString opf = openBook();
    action("actionHtml_View")->trigger();
    typeIntoHtmlTab("<p>Harbour lights</p>");
    // Typed text is still pending in the tab here and the file is untouched. Saving has to carry
    // it through the book to the page file, which the checks below follow.
    QVERIFY(window()->tabManager()->isDirty());

    action("actionSave")->trigger();
    QVERIFY(!window()->book()->isModified());
    const QString xhtml = QString::fromUtf8(PackageFixture::readFile(QFileInfo(opf).dir().filePath("html/p1.html")));
    QVERIFY2(xhtml.contains("<p>Harbour lights</p>"), qPrintable(xhtml));
    // The tab shows the page as saved, with nothing left to save.
    QVERIFY(htmlTab()->textEdit()->toPlainText().contains("<p>Harbour lights</p>"));
    QVERIFY(!window()->tabManager()->isDirty());
}

void TestMainWindowTabs::closingWithTheHtmlTabInFrontAsksWhenTheTextWasEdited_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closes");
    // True when the page file's bytes differ after the close action. Cancel and Discard both leave
    // the file alone and are told apart by closes.
    QTest::addColumn<bool>("written");
    QTest::newRow("unedited closes without a question") << "" << "" << false << true << false;
    QTest::newRow("Cancel keeps the book and the text") << "<p>Quay</p>" << "Cancel" << true << false << false;
    QTest::newRow("Discard closes and leaves the file") << "<p>Quay</p>" << "Discard" << true << true << false;
    QTest::newRow("Save writes the text") << "<p>Quay</p>" << "Save" << true << true << true;
}

void TestMainWindowTabs::closingWithTheHtmlTabInFrontAsksWhenTheTextWasEdited()
{
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closes);
    QFETCH(bool, written);

    const QString opf = openBook();
    const QString pageFile = QFileInfo(opf).dir().filePath("html/p1.html");
    const QByteArray before = PackageFixture::readFile(pageFile);
    action("actionHtml_View")->trigger();
    typeIntoHtmlTab(typed);
    // Typing leaves the book itself unmodified, so a question on closing shows that the tab's
    // pending text was taken into account.
    QVERIFY(!window()->book()->isModified());

    PxTest::ModalAnswerer answerer;
    // The unedited row has no answer, so nothing is queued and the count of answered dialogs must
    // stay at 0.
    if (!answer.isEmpty())
        answerer.queueButton(answer);
    action("actionCloseBook")->trigger();

    QCOMPARE(answerer.answered() > 0, asked);
    if (asked)
        QCOMPARE(answerer.texts(), QStringList{"The book has been modified."});
    QCOMPARE(window()->book() == nullptr, closes);
    // Read after the close action, so that a write made while closing is seen.
    const QByteArray after = PackageFixture::readFile(pageFile);
    QCOMPARE(after != before, written);
    if (written)
        QVERIFY(after.contains(typed.toUtf8()));
    // The HTML tab can be asked for its text only while the book is open, which is the Cancel row.
    // cleanup() then closes that book without a question.
    if (!closes)
        QVERIFY(htmlTab()->textEdit()->toPlainText().contains(typed));
}

void TestMainWindowTabs::closingTheBookTakesTabsPluginsAndConsoleBack()
{
    openBook();
    // Gives the console something to lose, as an empty text view at the end would otherwise prove
    // nothing.
    window()->appendConsoleMessage("a line");
    const QStringList before = viewMenuTexts();
    // A QPointer turns null when its widget is destroyed, so the checks after the close can tell a
    // deleted plug-in from a hidden one.
    QPointer<QWidget> comicToolBar = pluginWidget("ComicToolBar");
    QPointer<QWidget> panels = pluginWidget("PanelManagerDock");
    QVERIFY(comicToolBar && panels);
    // Kept as text now, because the dock and its action are gone when the menu is checked again.
    const QString panelEntry = qobject_cast<QDockWidget *>(panels.data())->toggleViewAction()->text();
    QVERIFY(before.contains(panelEntry));

    // The design view shows the first page and may count it as edited: not kept.
    PxTest::ModalAnswerer answerer;
    answerer.queueButton("Discard");
    action("actionCloseBook")->trigger();
    QVERIFY(!window()->book());
    deleteScheduled();
    QVERIFY(!window()->tabManager());
    QCOMPARE(tabTexts(), QStringList{"Welcome"});
    QVERIFY(!comicToolBar);
    QVERIFY(!panels);
    // Docks that are not plug-ins, such as the console, may stay with the window.
    for (QDockWidget *dock : window()->findChildren<QDockWidget *>())
        QVERIFY2(!dynamic_cast<PluginWidget *>(dock), qPrintable(dock->objectName()));
    QVERIFY(window()->console()->textView()->toPlainText().isEmpty());
    QVERIFY(!viewMenuTexts().contains(panelEntry));

    // A second book gets a set-up of its own.
    openBook();
    QVERIFY(window()->tabManager());
    // Exactly one: none left from the first book, and none made twice for the second.
    QCOMPARE(window()->findChildren<QToolBar *>("ComicToolBar").size(), 1);
}

void TestMainWindowTabs::mangaPreviewShowsPanelStepsSwappedForRightToLeft_data()
{
    QTest::addColumn<int>("writingMode");
    QTest::addColumn<QString>("nextTip");
    QTest::newRow("left to right") << 0 << "Next Panel";
    QTest::newRow("horizontal right to left") << 1 << "Previous Panel";
    QTest::newRow("vertical right to left") << 3 << "Previous Panel";
}

void TestMainWindowTabs::mangaPreviewShowsPanelStepsSwappedForRightToLeft()
{
    QFETCH(int, writingMode);
    QFETCH(QString, nextTip);
    openBook(ShellBooks::Kind::Manga);
    // The metadata is changed in a local copy, which reaches the book only through
    // setBookMetadata(). That happens before the preview is opened, so the preview starts with the
    // new writing mode.
    BookMetadata metadata = window()->book()->bookMetadata();
    metadata.setWritingMode(writingMode);
    window()->book()->setBookMetadata(metadata);
    action("actionPreview")->trigger();
    // Ticking the preview adds its tab but leaves Design in front, so the panel steps are still
    // hidden.
    QVERIFY(!action("actionNextPane")->isVisible());

    clickTab("HTML Preview");
    QCOMPARE(window()->tabManager()->currentTabIndex(), int(TabManager::PreviewTabIndex));
    QVERIFY(action("actionNextPane")->isVisible());
    QVERIFY(action("actionPreviousPane")->isVisible());
    // With writing mode 1 the next action must say "Previous Panel" and the previous action "Next
    // Panel"; with 0 each says its own name.
    QCOMPARE(action("actionNextPane")->toolTip(), nextTip);
    QCOMPARE(action("actionPreviousPane")->toolTip(),
             nextTip == QLatin1String("Next Panel") ? QStringLiteral("Previous Panel") : QStringLiteral("Next Panel"));

    clickTab("Design");
    QVERIFY(!action("actionNextPane")->isVisible());
    QVERIFY(!action("actionPreviousPane")->isVisible());
}

int main(int argc, char **argv)
{
    LXApplication app(argc, argv);
    // Without this, closing the last visible window could make the application quit in the middle
    // of the run.
    app.setQuitOnLastWindowClosed(false);
    // Made after the application, since its slots work with widgets, and so destroyed before it.
    TestMainWindowTabs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindowtabs.moc"
