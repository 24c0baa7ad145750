// Panels found by detection are the author's until Save or Discard, whichever way the command
// reaches the page: on the real main window each command that changes a page's panels, then
// Close Book (Ctrl+W): the save question comes, Save stores the panels in the page file, and
// Discard leaves every file inside and outside the book as the last Save wrote it.

#include "app/shell/BookController.h"
#include "app/shell/LXApplication.h"
#include "app/shell/MainWindow.h"
#include "app/tabs/TabManager.h"

#include "book/BookLock.h"
#include "book/BookType.h"
#include "book/ComicBook.h"
#include "book/ComicPage.h"
#include "book/FixedLayoutBook.h"
#include "book/LXSettings.h"
#include "book/Constants.h"
#include "helpers/ShellBooks.h"
#include "helpers/ShownPage.h"
#include "import/dialogs/PaneDetectionSettingsDialog.h"
#include "tests/support/ComicFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/PagePointer.h"
#include "tests/support/SettingsSandbox.h"
#include "web/designviews/ComicDesignView.h"
#include "web/toolbars/ToolBarPlugin.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QDirIterator>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWebView>
#include <QtTest>

#include <memory>

using Vellor::ComicPage;

namespace {

// Upper limit in milliseconds for waits on image scaling, page loading and detection. A wait ends
// as soon as its condition holds, so the full time is spent only when something has failed.
const int kSettleTimeoutMs = 20000;
const QSize kPageSize(600, 800);
const QString kSaveQuestion = QStringLiteral("The book has been modified.");
// The closing quote belongs to the mark: it matches only where the name ends an attribute value,
// so a longer name that starts the same way is not counted as a panel.
const QString kPanelMark = QStringLiteral("app-orvn-magnify\"");

using Files = QMap<QString, QByteArray>;
using ShownPage::designView;
using ShownPage::js;
using ShownPage::pointOf;

MainWindow *window()
{
    return MainWindow::instance();
}

// Every file under folder by relative path; the open-book mark and the logs are the editor's.
Files filesUnder(const QString &folder)
{
    Files files;
    // Hidden files are listed too, so a leftover dot file shows up as a difference. Folders
    // themselves are not listed, so an empty one goes unseen.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() == Vellor::BookLock::kFileName || it.fileName().endsWith(QLatin1String(".log")))
            continue;
        // Whole contents are kept, so two snapshots compare by bytes and not by time: a file
        // rewritten with the same bytes counts as unchanged.
        files.insert(QDir(folder).relativeFilePath(path), PackageFixture::readFile(path));
    }
    return files;
}

// Names of the files removed, changed or added between two snapshots. The first loop finds the
// removed and changed ones, the second only keys that before lacks, so no name comes twice. With
// before {a:1, b:2} and after {b:3, c:4} the result is a, b, c.
QStringList differences(const Files &before, const Files &after)
{
    QStringList names;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        // contains() is needed beside the comparison: value() gives an empty array for a missing
        // key, so a deleted empty file would otherwise pass as unchanged.
        if (!after.contains(it.key()) || after.value(it.key()) != it.value())
            names << it.key();
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            names << it.key();
    }
    names.sort();
    return names;
}

// A comic book the editor made and saved: three pages whose images show four panels in a
// grid; the first page has no panels (the author deleted them), the others two each.
QString editorBook(const QString &folder, const QString &scans)
{
    // The book object lives only in this function; the main window later opens what was written to
    // disk. A step that fails returns an empty path, which the callers check before opening.
    Vellor::ComicBook book(QStringLiteral("Harbour"), folder);
    BookMetadata metadata = book.bookMetadata();
    metadata.setOriginalWidth(kPageSize.width());
    metadata.setOriginalHeight(kPageSize.height());
    book.setBookMetadata(metadata);
    QDir().mkpath(scans);
    for (int i = 0; i < 3; ++i) {
        Vellor::Page *page = book.insertPage(Vellor::ComicBookType, i);
        if (!page)
            return QString();
        const QString scan = QDir(scans).filePath(QStringLiteral("scan-%1.png").arg(i));
        if (!ComicImages::page(kPageSize, ComicImages::grid(kPageSize)).save(scan))
            return QString();
        // Scaling may still be running when this returns. It is started for the three pages first
        // and awaited in the next loop, so the pages need not wait for each other.
        page->scaleImage(scan, QString(), QRect());
    }
    for (int i = 0; i < book.pageCount(); ++i) {
        if (!QTest::qWaitFor([&] { return !book.page(i)->isScaling(); }, kSettleTimeoutMs))
            return QString();
    }
    // A second condition beside the scaling of the single pages: no page is saved until the book
    // itself reports that saving is possible.
    if (!QTest::qWaitFor([&] { return book.isSaveEnabled(); }, kSettleTimeoutMs))
        return QString();
    for (int i = 0; i < book.pageCount(); ++i) {
        auto *page = qobject_cast<ComicPage *>(book.page(i));
        // Page 0 stays without panels, so the four that detection finds there are counted from
        // zero. Pages 1 and 2 start with two, which makes a rewrite by detection, or a wrongly
        // kept state, visible in the count.
        if (i > 0)
            page->setRegions({PanelRegion(5, 3.75, 90, 42.5), PanelRegion(5, 52.5, 90, 42.5)});
        if (!page->save())
            return QString();
    }
    book.generateNCX(true);
    book.generateOPF();
    return book.opfPath();
}

// A comic package another tool made: two pages of one image with four panels, none marked.
QString otherToolBook(const QString &folder)
{
    const QString opf = ShellBooks::write(folder, ShellBooks::Kind::Comic, 2);
    // QPixmap and QImage saving does not create folders, and mkpath() also succeeds when the
    // folder is already there, so this holds either way.
    QDir().mkpath(QDir(folder).filePath(QStringLiteral("images")));
    const QSize size(758, 1024);
    if (!ComicImages::page(size, ComicImages::grid(size)).save(QDir(folder).filePath(QStringLiteral("images/p.png"))))
        return QString();
    return opf;
}

// Delivers one mouse event directly to the widget, before returning. The position is in widget
// coordinates. button is the one that changed, buttons those held after the event: a press names
// the button in both, a release passes NoButton as buttons, a move passes NoButton for both.
void send(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

// Each test builds a book in a fresh temporary folder, opens it in the one main window, takes a
// snapshot of the folder, runs a command and compares later snapshots with the first. The window
// outlives the single test, so init() and cleanup() must leave it without a book and the
// environment as it was.
class TestDetectedPanelSaves : public QObject
{
    Q_OBJECT

public:
    // The ways detection reaches the page.
    enum Command { ToolBarButton, ShortcutKey, PageMenu, AllPagesMenu };
    // Makes the names known to the meta-object system; the data table carries the value as int and
    // the test casts it back.
    Q_ENUM(Command)

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void detectedPanelsAreAskedForAtClose_data();
    void detectedPanelsAreAskedForAtClose();
    void changedDetectionSettingsAloneLeaveNothingToSave();
    void aDetectionThatCannotReadTheImageLeavesNothingToSave();

private:
    bool open(const QString &opf);
    bool showSettled(Vellor::Page *page);
    // Counts the panels in the loaded web page, while getRegions() and getPaneCount() ask the page
    // object. A script result that is no number becomes 0, so a zero tells something only after
    // the page has settled.
    int shownPanels() { return js(QStringLiteral("$('div.fs a.app-orvn-magnify').length")).toInt(); }
    void run(Command command);
    void pageMenu(const QStringList &through);

    SettingsSandbox m_sandbox;
    QTemporaryDir m_home;
    // Holds the book, the scans and the scratch folder of one test. A pointer, so that the folder
    // can be removed and replaced while the test object lives on.
    std::unique_ptr<QTemporaryDir> m_dir;
    // TMPDIR as it was before the first test. A null value means it was not set at all, which
    // differs from set but empty.
    QByteArray m_tmpdir;
};

void TestDetectedPanelSaves::initTestCase()
{
    // Set before the window is first asked for here, so that a home folder looked up from then on
    // is the temporary one.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    m_tmpdir = qgetenv("TMPDIR");
    window()->resize(1280, 900);
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void TestDetectedPanelSaves::init()
{
    // The settings are emptied before the device mode is set, so each test starts from the same
    // mode whatever the one before it left.
    m_sandbox.clear();
    LXSettings::instance()->setDeviceMode(kTabletDeviceName);
    // Made while TMPDIR still has its original value, which cleanup() restores: QTemporaryDir
    // builds its path from it, and the value of the previous test would name a folder already
    // removed.
    m_dir = std::make_unique<QTemporaryDir>();
    // The editor's scratch files (a detection's copy of the page image) go here, so that what
    // it leaves outside the book is seen too.
    const QString scratch = m_dir->filePath(QStringLiteral("tmp"));
    // QDir::tempPath() only names the folder and does not create it, so it must exist before
    // TMPDIR points to it. Lying under m_dir, its files appear in the snapshots with the prefix
    // tmp/.
    QVERIFY(QDir().mkpath(scratch));
    qputenv("TMPDIR", QFile::encodeName(scratch));
}

void TestDetectedPanelSaves::cleanup()
{
    // A book is still open after a failed test and after the reopening at the end of a Save row.
    // No answerer is in place here, so the changes are given up explicitly.
    if (window()->book())
        window()->bookController()->closeBook(BookController::DiscardChanges);
    // deleteLater() takes effect only when its event is delivered. Sending these events now lets
    // the closed book's objects go before the folder is removed and the next test begins.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (m_tmpdir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_tmpdir);
    m_dir.reset();
}

bool TestDetectedPanelSaves::open(const QString &opf)
{
    window()->bookController()->openBookAction(opf);
    // Both are awaited because the steps that follow use the tab manager as well as the book.
    return QTest::qWaitFor([] { return window()->book() && window()->tabManager(); }, kSettleTimeoutMs);
}

bool TestDetectedPanelSaves::showSettled(Vellor::Page *page)
{
    window()->tabManager()->changePage(page);
    // The view is asked first, so the script runs only once the view is ready. A missing or
    // different script result turns into false and the wait goes on.
    return QTest::qWaitFor([] { return designView()->isReady() && js(QStringLiteral("pageLoaded === true")).toBool(); },
                           kSettleTimeoutMs);
}

// Right-click on the page, through the entries named, and a click on the last one.
void TestDetectedPanelSaves::pageMenu(const QStringList &through)
{
    QWidget *w = designView()->webView();
    // Near the page's top, which every view size shows.
    const QPoint at = pointOf(QStringLiteral("div.fs"), 0.5, 0.1);
    // A point outside the view would open no menu and fail later with a less telling message, so
    // the position is checked and reported here.
    QVERIFY2(w->rect().contains(at), qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    send(w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    send(w, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    // Qt makes the context menu event from the window system's input, not from a press sent
    // straight to a widget, so it is sent by hand between press and release.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &event);
    send(w, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    for (int i = 0; i < through.size(); ++i) {
        const QString item = PagePointer::entry(through[i]);
        // Entries are awaited in the page's document, and the position is taken only after that,
        // since an entry may appear only once the one before it has been hovered.
        QTRY_VERIFY2(js(QStringLiteral("$(%1).length").arg(PagePointer::quoted(item))).toInt() > 0,
                     qPrintable(QStringLiteral("no menu entry ") + through[i]));
        const QPoint p = pointOf(item);
        send(w, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        // Entries before the last are only hovered. For "Detect Panels", "In This Page" the first
        // stops here (0 + 1 < 2) and the second (1 + 1 = 2) goes on to be clicked.
        if (i + 1 < through.size())
            continue;
        send(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        send(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }
}

void TestDetectedPanelSaves::run(Command command)
{
    QAction *detect = designView()->action(QStringLiteral("actionDetectPane"));
    QVERIFY(detect);
    switch (command) {
    case ToolBarButton: {
        ToolBarPlugin *toolBar = designView()->comicToolBar();
        QTRY_VERIFY(toolBar->isVisible());
        QWidget *button = toolBar->widgetForAction(detect);
        // A disabled button takes a click without triggering its action, so its state is checked
        // first and the failure shows here, not in a later timeout.
        QVERIFY(button && button->isVisible() && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    }
    case ShortcutKey:
        // The key below is typed independently of the action, so this ties the two together.
        QCOMPARE(detect->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
        // A window shortcut works only in the active window. The key then goes to the window
        // handle, so it passes through the shortcut handling as a typed one does.
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        QTest::keyClick(window()->windowHandle(), Qt::Key_D, Qt::ControlModifier);
        break;
    case PageMenu:
        pageMenu({QStringLiteral("Detect Panels"), QStringLiteral("In This Page")});
        break;
    case AllPagesMenu:
        // This action belongs to the main window, not to the design view, and is triggered
        // directly without walking the menu.
        window()->findChild<QAction *>(QStringLiteral("actionDetectAllPages"))->trigger();
        break;
    }
}

void TestDetectedPanelSaves::detectedPanelsAreAskedForAtClose_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("otherTool");
    QTest::addColumn<QString>("answer");
    const QList<QPair<Command, QString>> commands{{ToolBarButton, "tool bar"},
                                                  {ShortcutKey, "Ctrl+D"},
                                                  {PageMenu, "page menu, Detect Panels, In This Page"},
                                                  {AllPagesMenu, "Tools menu, all pages"}};
    // Gives 14 rows: four commands with two answers for the editor's book, three with two for the
    // other tool's. One is named "another tool's page, Ctrl+D, Save".
    for (bool otherTool : {false, true}) {
        for (const auto &command : commands) {
            // Over all pages another tool's book has no question of its own to show.
            if (otherTool && command.first == AllPagesMenu)
                continue;
            for (const QString answer : {"Save", "Discard"}) {
                QTest::newRow(qPrintable(QStringLiteral("%1%2, %3")
                                             .arg(otherTool ? "another tool's page, " : "", command.second, answer)))
                    << int(command.first) << otherTool << answer;
            }
        }
    }
}

void TestDetectedPanelSaves::detectedPanelsAreAskedForAtClose()
{
    QFETCH(int, command);
    QFETCH(bool, otherTool);
    QFETCH(QString, answer);
    const QString bookFolder = m_dir->filePath(QStringLiteral("book"));
    const QString opf = otherTool ? otherToolBook(bookFolder)
                                  : editorBook(bookFolder, m_dir->filePath(QStringLiteral("scans")));
    QVERIFY(!opf.isEmpty());
    QVERIFY(open(opf));
    Vellor::FixedLayoutBook *book = window()->book();
    auto *page = qobject_cast<ComicPage *>(book->page(0));
    QVERIFY(page);
    // Relative to m_dir and not to the book folder, so that it matches the keys filesUnder() gives
    // for the same root.
    const QString pageFile = QDir(m_dir->path()).relativeFilePath(page->getFilePath());
    QStringList otherPages;
    for (int i = 1; i < book->pageCount(); ++i)
        otherPages << QDir(m_dir->path()).relativeFilePath(book->page(i)->getFilePath());
    QVERIFY(showSettled(page));
    QCOMPARE(shownPanels(), 0);
    QVERIFY(!book->isModified());
    // Taken after the page has settled, so files written while opening and showing the book belong
    // to the baseline and are not blamed on the command.
    const Files lastSave = filesUnder(m_dir->path());

    QStringList questions;
    {
        // The answerer must exist before the command runs, because a modal question holds up the
        // code that opened it. The block ends its life before the next one is made for Close.
        PxTest::ModalAnswerer answerer;
        // Another tool's page is asked about first; detection over the book always is.
        if (otherTool || command == AllPagesMenu)
            answerer.queueButton(QStringLiteral("OK"));
        run(Command(command));
        // A failed QVERIFY inside run() or pageMenu() returns from that function only, so the test
        // must stop itself here.
        QVERIFY(!QTest::currentTestFailed());
        // Waits in the order of the work: first the page object has four regions, then the view
        // has loaded, then the document shows four panels.
        QTRY_COMPARE_WITH_TIMEOUT(page->getRegions().size(), size_t(4), kSettleTimeoutMs);
        QVERIFY(QTest::qWaitFor([] { return designView()->isReady() && js("pageLoaded === true").toBool(); },
                                kSettleTimeoutMs));
        QTRY_COMPARE(shownPanels(), 4);
        questions = answerer.texts();
    }
    // The busy dialog is no question.
    questions.removeAll(QStringLiteral("Detecting Panels..."));
    QStringList asked;
    if (otherTool) {
        asked << QStringLiteral("This page was not created using Panelora, so doing Panel Detection will lose all "
                                "information except the image.");
    }
    if (command == AllPagesMenu) {
        asked = QStringList{QStringLiteral("Detecting panels will remove all existing Vellor Panels across the book. "
                                           "Do you wish to proceed?")};
    }
    // The whole list is compared, so an extra question fails as much as a missing one. For a
    // single-page command on the editor's page it must be empty.
    QCOMPARE(questions, asked);
    QVERIFY(book->isModified());
    // Nothing reaches the disk before Save.
    Files now = filesUnder(m_dir->path());
    // The snapshot covers the scratch folder too, so a copy of the image left there by detection
    // also fails here.
    QCOMPARE(differences(lastSave, now), QStringList());

    {
        PxTest::ModalAnswerer answerer;
        answerer.queueButton(answer);
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        QTest::keyClick(window()->windowHandle(), Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!window()->book(), kSettleTimeoutMs);
        QCOMPARE(answerer.texts(), QStringList{kSaveQuestion});
    }
    now = filesUnder(m_dir->path());
    if (answer == QLatin1String("Discard")) {
        QCOMPARE(differences(lastSave, now), QStringList());
        return;
    }

    // Saved: the page file holds the four panels; a detection on one page wrote no other page.
    const QStringList changed = differences(lastSave, now);
    QVERIFY2(changed.contains(pageFile), qPrintable(changed.join(", ")));
    QCOMPARE(QString::fromUtf8(now.value(pageFile)).count(kPanelMark), 4);
    for (const QString &other : otherPages) {
        // The first save of another tool's book writes each page in the editor's form: its
        // panels are what tells.
        if (otherTool)
            QCOMPARE(QString::fromUtf8(now.value(other)).count(kPanelMark), 0);
        else
            QCOMPARE(changed.contains(other), command == AllPagesMenu);
    }
    // After Save the book's own files may differ, so only the scratch folder is held to having no
    // change.
    for (const QString &name : changed)
        QVERIFY2(!name.startsWith(QLatin1String("tmp/")), qPrintable(name));
    // Opened again: the page shows them, and there is nothing left to save.
    QVERIFY(open(opf));
    // The earlier pointer belonged to the book that was closed, so the page is fetched again from
    // the newly opened one.
    page = qobject_cast<ComicPage *>(window()->book()->page(0));
    QVERIFY(showSettled(page));
    QCOMPARE(shownPanels(), 4);
    QCOMPARE(page->getPaneCount(), 4);
    QVERIFY(!window()->book()->isModified());
}

// The detection settings live in memory only: changed alone they leave nothing to save, and
// Close asks nothing and writes nothing.
void TestDetectedPanelSaves::changedDetectionSettingsAloneLeaveNothingToSave()
{
    const QString opf = editorBook(m_dir->filePath(QStringLiteral("book")), m_dir->filePath(QStringLiteral("scans")));
    QVERIFY(!opf.isEmpty());
    QVERIFY(open(opf));
    auto *page = qobject_cast<ComicPage *>(window()->book()->page(1));
    QVERIFY(showSettled(page));
    const Files lastSave = filesUnder(m_dir->path());
    {
        PxTest::ModalAnswerer answerer;
        // The cast gives null for a dialog of another type, which is then left untouched and
        // reported as not handled.
        answerer.queue([](QWidget *dialog) {
            auto *settings = qobject_cast<PaneDetectionSettingsDialog *>(dialog);
            if (!settings)
                return false;
            settings->findChild<QSpinBox *>(QStringLiteral("spnLeftMargin"))->setValue(40);
            return PxTest::ModalAnswerer::accept(settings);
        });
        designView()->action(QStringLiteral("actionPaneDetectionSettings"))->trigger();
        QCOMPARE(answerer.answered(), 1);
    }
    // Shows that the new margin really reached the page; without this the unmodified book below
    // could merely mean that the change was lost.
    QCOMPARE(page->getPaneDetectionParams().leftMargin, 40);
    QVERIFY(!window()->book()->isModified());
    // Nothing is queued: this answerer serves to show, by its count of 0, that closing asked no
    // question.
    PxTest::ModalAnswerer answerer;
    window()->findChild<QAction *>(QStringLiteral("actionCloseBook"))->trigger();
    QVERIFY(!window()->book());
    QCOMPARE(answerer.answered(), 0);
    QCOMPARE(differences(lastSave, filesUnder(m_dir->path())), QStringList());
}

// A failed run keeps the page's panels: nothing to ask at Close, nothing written.
void TestDetectedPanelSaves::aDetectionThatCannotReadTheImageLeavesNothingToSave()
{
    const QString opf = editorBook(m_dir->filePath(QStringLiteral("book")), m_dir->filePath(QStringLiteral("scans")));
    QVERIFY(!opf.isEmpty());
    QVERIFY(open(opf));
    auto *page = qobject_cast<ComicPage *>(window()->book()->page(1));
    QVERIFY(showSettled(page));
    QCOMPARE(shownPanels(), 2);
    // The image is spoiled after the page has been shown and before the snapshot, so the damage
    // itself is part of the baseline.
    PackageFixture::writeFile(page->getImagePath(), "not an image");
    const Files lastSave = filesUnder(m_dir->path());
    // Connected before the command runs, so that a message sent early is not missed.
    QSignalSpy console(page, &Vellor::Page::emitConsoleMessage);
    {
        PxTest::ModalAnswerer answerer;
        // Detected before: asked whether to discard the panels.
        answerer.queueButton(QStringLiteral("OK"));
        run(ToolBarButton);
        QVERIFY(!QTest::currentTestFailed());
        // A failed detection leaves the number of panels as it was, so the console message is the
        // sign to wait for.
        QTRY_VERIFY_WITH_TIMEOUT(!console.isEmpty(), kSettleTimeoutMs);
        // value(0) gives an empty string when nothing was asked, so the comparison fails cleanly
        // instead of reading past the list.
        QCOMPARE(answerer.texts().value(0), QStringLiteral("Panel detection has already been done on this page."));
    }
    QVERIFY2(console.first().value(0).toString().startsWith(QStringLiteral("Panel detection failed")),
             qPrintable(console.first().value(0).toString()));
    QVERIFY(QTest::qWaitFor([] { return designView()->isReady() && js("pageLoaded === true").toBool(); },
                            kSettleTimeoutMs));
    // Checked in the document and in the page object, since one could keep the two panels while
    // the other lost them.
    QCOMPARE(shownPanels(), 2);
    QCOMPARE(page->getPaneCount(), 2);
    QVERIFY(!window()->book()->isModified());
    PxTest::ModalAnswerer answerer;
    window()->findChild<QAction *>(QStringLiteral("actionCloseBook"))->trigger();
    QVERIFY(!window()->book());
    QCOMPARE(answerer.answered(), 0);
    QCOMPARE(differences(lastSave, filesUnder(m_dir->path())), QStringList());
}

int main(int argc, char **argv)
{
    LXApplication app(argc, argv);
    // Closing a window during a test must not end the application while later tests still need it.
    app.setQuitOnLastWindowClosed(false);
    TestDetectedPanelSaves test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_detectedpanelsaves.moc"
