// The main window's font manager: one per loaded book, placed hidden in the right dock area,
// fed with added fonts, talking to the console, gone when the book closes.

#include "app/docks/ConsoleDock.h"
#include "app/shell/BookController.h"
#include "app/shell/MainWindow.h"

#include "book/FixedLayoutBook.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/SettingsSandbox.h"
#include "helpers/ShellBooks.h"
#include "web/docks/FontManagerDockWidget.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Drives the one MainWindow through opening and closing books and checks the lifetime and wiring
// of the font manager dock that goes with each book. The window outlives the single tests, so
// cleanup() closes any book still open before the next test replaces the book folder. closeBook()
// also flushes deferred deletions; without that, a removed dock could still exist when a test
// looks for it. Searching the window's children here finds leftover docks that the window's own
// fontManager() accessor would not reveal.
QList<FontManagerDockWidget *> fontManagers()
{
    return MainWindow::instance()->findChildren<FontManagerDockWidget *>();
}

} // namespace

class TestFontManagerDock : public QObject
{
    Q_OBJECT

    SettingsSandbox m_sandbox;
    // Kept for the whole run because HOME points to it, unlike m_dir, which is replaced for each
    // test.
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_dir;

    void openBook(const QString &name)
    {
        MainWindow::instance()->bookController()->openBookAction(ShellBooks::write(m_dir->filePath(name)));
        QVERIFY(MainWindow::instance()->book());
    }
    void closeBook()
    {
        MainWindow::instance()->bookController()->closeBook(BookController::DiscardChanges);
        // Docks taken out of the window are deleted by the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase()
    {
        // Set ahead of the first MainWindow::instance() call in these tests, so the window already
        // sees the temporary home.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        MainWindow::instance()->show();
    }
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void cleanup()
    {
        if (MainWindow::instance()->book())
            closeBook();
    }

    // Declared first, and Qt Test runs slots in that order, so the window has not yet held a book.
    void noFontManagerBeforeABookIsLoaded()
    {
        QVERIFY(!MainWindow::instance()->fontManager());
        QVERIFY(fontManagers().isEmpty());
    }

    void loadingABookPlacesAHiddenFontManagerWithThatBook()
    {
        openBook(QStringLiteral("book"));
        MainWindow *window = MainWindow::instance();
        FontManagerDockWidget *dock = window->fontManager();
        QVERIFY(dock);
        // Comparing whole lists proves both that there is exactly one dock and that it is the one
        // the window reports.
        QCOMPARE(fontManagers(), QList<FontManagerDockWidget *>{dock});
        QCOMPARE(dock->contextBook(), window->book());
        QCOMPARE(window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
        // isHidden() is about the dock's own state; a dock that was merely invisible because of
        // its parent would not pass.
        QVERIFY(dock->isHidden());
        QVERIFY(window->findChild<QMenu *>(QStringLiteral("menuView"))->actions().contains(dock->toggleViewAction()));
        // Nothing was scanned by itself.
        QVERIFY(dock->trackedCssFiles().isEmpty());
    }

    void closingTheBookRemovesItAndTheNextBookGetsANewOne()
    {
        openBook(QStringLiteral("first"));
        // QPointer turns null when its object is destroyed, so the check below proves the dock was
        // deleted and not just taken out of the window.
        QPointer<FontManagerDockWidget> first = MainWindow::instance()->fontManager();
        closeBook();
        QVERIFY(!first);
        QVERIFY(!MainWindow::instance()->fontManager());
        QVERIFY(fontManagers().isEmpty());

        openBook(QStringLiteral("second"));
        QCOMPARE(fontManagers().size(), 1);
        QCOMPARE(MainWindow::instance()->fontManager()->contextBook(), MainWindow::instance()->book());
    }

    void anAddedFontReachesTheListAndAnInvalidOneTheConsole()
    {
        openBook(QStringLiteral("book"));
        MainWindow *window = MainWindow::instance();
        const QString font = m_dir->filePath(QStringLiteral("DejaVuSansMono.ttf"));
        QVERIFY(QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"), font));
        // Emitting the window's signal directly tests its connection to the dock without going
        // through whatever normally adds a font.
        emit window->newEmbededFontAdded(font);
        auto *tree = window->fontManager()->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
        // Read straight after the emit, so the dock has to handle the signal synchronously. The
        // count also guards the topLevelItem(0) access that follows.
        QCOMPARE(tree->topLevelItemCount(), 1);
        // The entry is the file name without its extension, not the family name, which is written
        // with blanks.
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("DejaVuSansMono"));

        const QString broken = m_dir->filePath(QStringLiteral("Broken.otf"));
        // The file exists and is named like a font, but its bytes are plain text.
        PackageFixture::writeFile(broken, "no font here");
        emit window->newEmbededFontAdded(broken);
        QVERIFY(window->console()->textView()->toPlainText().contains(
            QStringLiteral("Trying to add invalid font file %1").arg(broken)));
    }
};

QTEST_MAIN(TestFontManagerDock)
#include "tst_fontmanagerdock.moc"
