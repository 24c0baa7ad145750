// The window layout per book kind: defaults for a first book, a moved dock coming back for
// the next book of the same kind only, damaged records giving the defaults, and the layout
// saved at close even when the user then cancels.

#include "app/shell/BookController.h"
#include "app/shell/LXApplication.h"
#include "app/shell/MainWindow.h"
#include "app/shell/WindowLayout.h"
#include "app/docks/ConsoleDock.h"

#include "book/BookType.h"
#include "book/Constants.h"
#include "book/FixedLayoutBook.h"
#include "helpers/ShellBooks.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SettingsSandbox.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QAction>
#include <QTemporaryDir>
#include <QMenu>
#include <QToolBar>
#include <QtTest>

namespace {

MainWindow *window()
{
    return MainWindow::instance();
}

// Null while no panel dock exists, as with a manga book open.
QDockWidget *panelDock()
{
    return window()->findChild<QDockWidget *>(QStringLiteral("PanelManagerDock"));
}

QAction *action(const char *name)
{
    return window()->findChild<QAction *>(QLatin1String(name));
}

// Looked up anew on each call, because every book brings its own tool bar; a pointer kept from the
// book before may be dangling.
QToolBar *comicToolBar()
{
    return window()->findChild<QToolBar *>(QStringLiteral("ComicToolBar"));
}

// Switches tabs with a real mouse click in the middle of the tab. The tab is found by its text,
// since its position depends on which optional tabs are open. An unknown text fails the running
// test, but only this helper returns.
void clickTab(const QString &text)
{
    QTabBar *bar = window()->findChild<QTabWidget *>(QStringLiteral("pageTabWidget"))->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        if (bar->tabText(i) == text) {
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
            return;
        }
    }
    QFAIL(qPrintable("no tab " + text));
}

// The entry of View > Toolbars titled title, as the author finds it.
QAction *toolBarEntry(const QString &title)
{
    // The tool bar entries sit in a submenu of the View menu, so the search goes through two
    // levels and passes over entries without a submenu.
    auto *view = window()->findChild<QMenu *>(QStringLiteral("menuView"));
    for (QAction *entry : view->actions()) {
        if (!entry->menu() || entry->text() != QLatin1String("Toolbars"))
            continue;
        for (QAction *bar : entry->menu()->actions()) {
            if (bar->text() == title)
                return bar;
        }
    }
    // Null tells the caller that the menu has no such entry.
    return nullptr;
}

// The window's tool bars and docks of that object name, the ones on their way out included.
QList<QWidget *> partsNamed(const QString &name)
{
    QList<QWidget *> parts;
    // Tool bars and dock widgets share only QWidget as a base, so widgets of that name are
    // searched and then sorted by type. Several hits mean that an older part is still a child of
    // the window.
    for (QWidget *part : window()->findChildren<QWidget *>(name)) {
        if (qobject_cast<QToolBar *>(part) || qobject_cast<QDockWidget *>(part))
            parts << part;
    }
    return parts;
}

// Reads one value of the Layout group. The result is invalid when the key does not exist, which
// the tests take to mean that nothing was saved.
QVariant layoutValue(const QString &key)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Layout"));
    return settings.value(key);
}

// An invalid value removes the key. Objects of QSettings for the same store share their data
// within the process, so the application sees the change at its next read.
void setLayoutValue(const QString &key, const QVariant &value)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Layout"));
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
}

} // namespace

// The tests share one main window and look at two things: where its docks and tool bars are, and
// what the Layout group of the settings holds. Closing a book or the window writes a record for
// the book's kind, made of geometry, state and a hash over both; opening a book of that kind reads
// it back. init() clears the settings, so each test begins without a record.
class TestWindowLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstComicBookGetsTheDefaultLayout();
    void movedDockComesBackForTheNextBookOfTheSameKindOnly();
    void damagedRecordGivesTheDefaultLayout_data();
    void damagedRecordGivesTheDefaultLayout();
    void closingTheWindowSavesTheLayoutEvenWhenCancelled();
    void closingWithAnotherTabInFrontKeepsTheDesignToolsForTheNextBook_data();
    void closingWithAnotherTabInFrontKeepsTheDesignToolsForTheNextBook();
    void aCancelledCloseWithThePreviewInFrontKeepsTheDesignToolsHiddenUntilDesignComesBack();
    void theToolsOfTheBookKindAreShownAfterAnOpenFromTheMenu_data();
    void theToolsOfTheBookKindAreShownAfterAnOpenFromTheMenu();
    void childrensBookLayoutIsKeptUnderItsOwnKeys();
    void noLayoutIsWrittenForAnUnknownKind();

private:
    void openBook(ShellBooks::Kind kind = ShellBooks::Kind::Comic);

    SettingsSandbox m_sandbox;
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Numbers the book folders. It is raised for each book written, so a second book in the same
    // test does not overwrite the first.
    int m_books = 0;
};

void TestWindowLayout::initTestCase()
{
    // Set before the window is first asked for, so that paths derived from HOME fall into the
    // temporary folder.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    window()->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void TestWindowLayout::init()
{
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestWindowLayout::cleanup()
{
    // Closing the book here may write a layout record, which the next init() clears again.
    if (window()->book())
        window()->bookController()->closeBook(BookController::DiscardChanges);
    // Carries out pending deleteLater() calls, so that the next test does not find tool bars or
    // docks of this book.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The HTML and preview tabs are switched off again. Tests open them with trigger(), which
    // toggles, and so depend on both being unchecked at the start.
    action("actionHtml_View")->setChecked(false);
    action("actionPreview")->setChecked(false);
}

void TestWindowLayout::openBook(ShellBooks::Kind kind)
{
    const QString opf = ShellBooks::write(m_dir->filePath(QStringLiteral("book%1").arg(++m_books)), kind);
    window()->bookController()->openBookAction(opf);
    QVERIFY(window()->book());
}

void TestWindowLayout::firstComicBookGetsTheDefaultLayout()
{
    openBook();
    QVERIFY(panelDock());
    QCOMPARE(window()->dockWidgetArea(panelDock()), Qt::RightDockWidgetArea);
    auto *comicToolBar = window()->findChild<QToolBar *>(QStringLiteral("ComicToolBar"));
    QVERIFY(comicToolBar->isVisible());
    // The default comic layout keeps the File tool bar hidden.
    QVERIFY(!window()->findChild<QToolBar *>(QStringLiteral("FileToolbar"))->isVisible());
    QVERIFY(window()->isMaximized());
    // Opening a book writes no record; one appears only at closing.
    QVERIFY(!layoutValue(kComicLayoutHashKey).isValid());
}

// Comic and manga books are opened in turn, each kind with a different dock moved. Each must find
// its own arrangement again, and neither may take over the other's.
void TestWindowLayout::movedDockComesBackForTheNextBookOfTheSameKindOnly()
{
    openBook();
    window()->addDockWidget(Qt::LeftDockWidgetArea, panelDock());
    window()->bookController()->closeBook(BookController::DiscardChanges);
    QVERIFY(layoutValue(kComicStateKey).isValid());
    // The stored hash has to match one computed afresh from the stored geometry and state, in that
    // order; this is what lets a later open recognise a damaged record.
    QCOMPARE(layoutValue(kComicLayoutHashKey).toInt(),
             WindowLayout::hash(layoutValue(kComicGeometryKey).toByteArray(), layoutValue(kComicStateKey).toByteArray()));
    QVERIFY(!layoutValue(kMangaStateKey).isValid());

    // A manga book keeps a layout of its own: its console moved to the top stays there.
    openBook(ShellBooks::Kind::Manga);
    window()->addDockWidget(Qt::TopDockWidgetArea, window()->console());
    window()->bookController()->closeBook(BookController::DiscardChanges);
    QVERIFY(layoutValue(kMangaStateKey).isValid());

    openBook();
    QCOMPARE(window()->dockWidgetArea(panelDock()), Qt::LeftDockWidgetArea);
    // The console was last at the top, for the manga book; at the bottom here, it shows that the
    // comic layout was applied to the whole window.
    QCOMPARE(window()->dockWidgetArea(window()->console()), Qt::BottomDockWidgetArea);
    window()->bookController()->closeBook(BookController::DiscardChanges);

    openBook(ShellBooks::Kind::Manga);
    QCOMPARE(window()->dockWidgetArea(window()->console()), Qt::TopDockWidgetArea);
    // The console is moved back because the same window serves the tests that follow.
    window()->addDockWidget(Qt::BottomDockWidgetArea, window()->console());
}

// Each row spoils the record in a different way: the hash is missing, the hash does not fit the
// state, or the hash is text that cannot be read as a number.
void TestWindowLayout::damagedRecordGivesTheDefaultLayout_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("hash removed") << "hash";
    QTest::newRow("one byte of the state changed") << "state";
    QTest::newRow("hash not a number") << "text";
}

// A valid record with the panel dock on the left is saved first and then damaged. On the next open
// the dock must be on the right, its default place, which shows that the record was refused.
void TestWindowLayout::damagedRecordGivesTheDefaultLayout()
{
    QFETCH(QString, damage);
    openBook();
    window()->addDockWidget(Qt::LeftDockWidgetArea, panelDock());
    window()->bookController()->closeBook(BookController::DiscardChanges);
    if (damage == QLatin1String("hash")) {
        // The invalid value removes the key and leaves geometry and state as they were.
        setLayoutValue(kComicLayoutHashKey, QVariant());
    } else if (damage == QLatin1String("text")) {
        setLayoutValue(kComicLayoutHashKey, QStringLiteral("wide"));
    } else {
        QByteArray state = layoutValue(kComicStateKey).toByteArray();
        // Flips the lowest bit of the middle byte, so 0x40 would become 0x41. The length stays the
        // same and only the hash can give the change away. The cast is needed because the
        // operation yields an int.
        state[state.size() / 2] = char(state[state.size() / 2] ^ 0x01);
        setLayoutValue(kComicStateKey, state);
    }
    openBook();
    QCOMPARE(window()->dockWidgetArea(panelDock()), Qt::RightDockWidgetArea);
}

void TestWindowLayout::closingTheWindowSavesTheLayoutEvenWhenCancelled()
{
    openBook();
    // Only a modified book brings up the question at which Cancel can be pressed.
    window()->book()->setModified();
    PxTest::ModalAnswerer answerer;
    // Queued before close(), which does not return until the question is answered.
    answerer.queueButton(QStringLiteral("Cancel"));
    window()->close();
    QCOMPARE(answerer.texts(), QStringList{"The book has been modified."});
    QVERIFY(window()->book());
    // The record exists although the book stayed open, so it is written whatever the answer to the
    // question.
    QVERIFY(layoutValue(kComicStateKey).isValid());
    QVERIFY(layoutValue(kComicLayoutHashKey).isValid());
    // Leaves the shared window shown and maximized for the tests that follow.
    window()->showMaximized();
}

void TestWindowLayout::closingWithAnotherTabInFrontKeepsTheDesignToolsForTheNextBook_data()
{
    QTest::addColumn<QString>("tab");
    QTest::newRow("HTML") << QStringLiteral("HTML");
    QTest::newRow("HTML Preview") << QStringLiteral("HTML Preview");
}

// The design tools are hidden while another tab is in front. A layout saved at that moment must
// still record them as the author left them on the design tab, or the next book would open without
// them.
void TestWindowLayout::closingWithAnotherTabInFrontKeepsTheDesignToolsForTheNextBook()
{
    QFETCH(QString, tab);
    // Both optional tabs are opened before the book, so each data row finds the tab it clicks.
    action("actionHtml_View")->trigger();
    action("actionPreview")->trigger();
    openBook();
    // The author opens the panel list beside the comic tool bar of the default layout.
    panelDock()->toggleViewAction()->trigger();
    QVERIFY(comicToolBar()->isVisible() && panelDock()->isVisible());
    clickTab(tab);
    QVERIFY(!comicToolBar()->isVisible() && !panelDock()->isVisible());
    action("actionCloseBook")->trigger();
    QVERIFY(!window()->book());
    // The closed book's tool bar and dock are destroyed here, so the lookups after the next open
    // can only find the new ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The second book is of the same kind and reads the record saved with the other tab in front.
    openBook();
    QVERIFY(comicToolBar()->isVisible());
    QVERIFY(panelDock()->isVisible());
    // Leaving the design tab and coming back keeps them.
    clickTab(tab);
    QVERIFY(!comicToolBar()->isVisible() && !panelDock()->isVisible());
    clickTab(QStringLiteral("Design"));
    QVERIFY(comicToolBar()->isVisible());
    QVERIFY(panelDock()->isVisible());
}

// The layout is saved during a close that is then cancelled, with the preview in front. Afterwards
// the window must look as it did before: design tools hidden, and shown again once the design tab
// returns.
void TestWindowLayout::aCancelledCloseWithThePreviewInFrontKeepsTheDesignToolsHiddenUntilDesignComesBack()
{
    action("actionPreview")->trigger();
    openBook();
    panelDock()->toggleViewAction()->trigger();
    clickTab(QStringLiteral("HTML Preview"));
    window()->book()->setModified();
    PxTest::ModalAnswerer answerer;
    answerer.queueButton(QStringLiteral("Cancel"));
    window()->close();
    QCOMPARE(answerer.texts(), QStringList{"The book has been modified."});
    QVERIFY(window()->book());
    window()->showMaximized();
    // Saving must not leave the tools visible beside the preview.
    QVERIFY(!comicToolBar()->isVisible() && !panelDock()->isVisible());
    clickTab(QStringLiteral("Design"));
    QVERIFY(comicToolBar()->isVisible());
    QVERIFY(panelDock()->isVisible());
}

// Book kinds are passed as int, a type that test data columns accept without any registration.
void TestWindowLayout::theToolsOfTheBookKindAreShownAfterAnOpenFromTheMenu_data()
{
    QTest::addColumn<int>("before");
    // The button pressed at the save question; empty: the book was not changed, nothing is asked.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("next");
    QTest::newRow("comic after an unchanged comic") << int(ShellBooks::Kind::Comic) << QString()
                                                    << int(ShellBooks::Kind::Comic);
    QTest::newRow("comic after a comic saved at the question")
        << int(ShellBooks::Kind::Comic) << QStringLiteral("Save") << int(ShellBooks::Kind::Comic);
    QTest::newRow("comic after a comic discarded at the question")
        << int(ShellBooks::Kind::Comic) << QStringLiteral("Discard") << int(ShellBooks::Kind::Comic);
    QTest::newRow("manga after a manga saved at the question")
        << int(ShellBooks::Kind::Manga) << QStringLiteral("Save") << int(ShellBooks::Kind::Manga);
    QTest::newRow("comic after a manga") << int(ShellBooks::Kind::Manga) << QString() << int(ShellBooks::Kind::Comic);
}

// Opens a first book, then a second through the menu command's key, and checks that the window
// holds exactly the tools of the second. The rows vary the two kinds and the answer to the save
// question.
void TestWindowLayout::theToolsOfTheBookKindAreShownAfterAnOpenFromTheMenu()
{
    QFETCH(int, before);
    QFETCH(QString, answer);
    QFETCH(int, next);
    openBook(ShellBooks::Kind(before));
    if (!answer.isEmpty())
        window()->book()->setModified();
    const QString nextBook =
        ShellBooks::write(m_dir->filePath(QStringLiteral("book%1").arg(++m_books)), ShellBooks::Kind(next));
    PxTest::ModalAnswerer answerer;
    // The answers are queued in the order the dialogs come: first the save question, if there is
    // one, then the file dialog.
    if (!answer.isEmpty())
        answerer.queueButton(answer);
    answerer.queueFileName(nextBook);
    // Shortcuts work only in the active window, so the key press waits until this one is.
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    // File > Open by its key: the close, the file question and the open all run inside the
    // key's handling, as they do for the author.
    QTest::keyClick(window()->windowHandle(), Qt::Key_O, Qt::ControlModifier);
    // Waits until the open book is the new one. Comparing QFileInfo objects matches the files
    // themselves, even if the two paths are spelled differently.
    QTRY_VERIFY(window()->book() && QFileInfo(window()->book()->opfPath()) == QFileInfo(nextBook));
    // The question must appear exactly in the rows that modified the book.
    QCOMPARE(answerer.texts().contains(QStringLiteral("The book has been modified.")), !answer.isEmpty());

    const bool comic = next == int(ShellBooks::Kind::Comic);
    const QString name = comic ? QStringLiteral("ComicToolBar") : QStringLiteral("MangaToolbar");
    const QString title = comic ? QStringLiteral("Comic Toolbar") : QStringLiteral("Manga Toolbar");
    // The previous book's parts may still wait for their deletion, but never in the window.
    QCOMPARE(partsNamed(name).size(), 1);
    auto *toolBar = qobject_cast<QToolBar *>(partsNamed(name).first());
    QVERIFY(toolBar->isVisible());
    // isVisible() alone would also hold for a tool bar with no area or one fully covered; a
    // non-empty visible region rules that out.
    QVERIFY(!toolBar->visibleRegion().isEmpty());
    QCOMPARE(window()->toolBarArea(toolBar), Qt::TopToolBarArea);
    QAction *entry = toolBarEntry(title);
    QVERIFY2(entry, qPrintable(title));
    QVERIFY(entry->isChecked());
    QCOMPARE(partsNamed(QStringLiteral("FontManagerDockWidget")).size(), 1);
    // The panel dock belongs to comic books, so a manga book must have none, not even one left
    // from before.
    QCOMPARE(partsNamed(QStringLiteral("PanelManagerDock")).size(), comic ? 1 : 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After the pending deletions the same tool bar object must still be there, which shows that
    // only old parts were waiting to be deleted.
    QCOMPARE(partsNamed(name), QList<QWidget *>{toolBar});
    QVERIFY(toolBar->isVisible());
}

// Works on two plain main windows and calls save() and restore() directly. The first saves its
// dock at the top; the second starts with its dock on the left and must have it moved to the top.
void TestWindowLayout::childrensBookLayoutIsKeptUnderItsOwnKeys()
{
    QMainWindow first;
    first.setCentralWidget(new QWidget);
    auto *dock = new QDockWidget(QStringLiteral("Pages"));
    // Qt matches docks to a saved state by object name, so the dock in the second window has to
    // carry the same one.
    dock->setObjectName(QStringLiteral("BookManager"));
    first.addDockWidget(Qt::TopDockWidgetArea, dock);
    first.show();
    WindowLayout::save(&first, Vellor::ChildrensBookType);
    QVERIFY(layoutValue(kKidsGeometryKey).isValid());
    QVERIFY(layoutValue(kKidsStateKey).isValid());
    QVERIFY(layoutValue(kKidsLayoutHashKey).isValid());
    // The record must not spill over into the keys of another kind.
    QVERIFY(!layoutValue(kComicStateKey).isValid());

    QMainWindow second;
    second.setCentralWidget(new QWidget);
    auto *other = new QDockWidget(QStringLiteral("Pages"));
    other->setObjectName(QStringLiteral("BookManager"));
    second.addDockWidget(Qt::LeftDockWidgetArea, other);
    second.show();
    WindowLayout::restore(&second, Vellor::ChildrensBookType);
    QCOMPARE(second.dockWidgetArea(other), Qt::TopDockWidgetArea);
}

// Covers two cases in which no record may be written: a save for the unknown book type, and
// closing the main window while no book is open.
void TestWindowLayout::noLayoutIsWrittenForAnUnknownKind()
{
    QMainWindow plain;
    WindowLayout::save(&plain, Vellor::UnknownBookType);
    QSettings settings;
    settings.beginGroup(QStringLiteral("Layout"));
    QVERIFY(settings.childKeys().isEmpty());
    // Without a book the main window neither writes nor restores.
    QVERIFY(!window()->book());
    // With no book there is nothing to ask about, so no answer is queued. The same settings object
    // then reads the group again.
    window()->close();
    QVERIFY(settings.childKeys().isEmpty());
}

// Runs under LXApplication, the application class the window is used with, so QTEST_MAIN does not
// fit here.
int main(int argc, char **argv)
{
    LXApplication app(argc, argv);
    // Several tests close the main window, which must not end the application.
    app.setQuitOnLastWindowClosed(false);
    TestWindowLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowlayout.moc"
