// Every text of the main window reads whole at 1280 x 800 with a book of each kind open: the
// book manager's buttons, the tool bars, the tabs and the menu bar.

#include "app/docks/BookManagerDock.h"
#include "app/docks/FileBrowserTree.h"
#include "app/shell/AppInfo.h"
#include "app/shell/BookController.h"
#include "app/shell/LXApplication.h"
#include "app/shell/MainWindow.h"
#include "app/tabs/TabManager.h"

#include "book/FixedLayoutBook.h"
#include "book/QFileUtils.h"
#include "helpers/ShellBooks.h"
#include "tests/support/ShownTexts.h"
#include "tests/support/SettingsSandbox.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

MainWindow *window()
{
    return MainWindow::instance();
}

} // namespace

Q_DECLARE_METATYPE(ShellBooks::Kind)

class TestMainWindowTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void noTextIsCutWithABookOpen_data();
    void noTextIsCutWithABookOpen();

private:
    SettingsSandbox m_sandbox;
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestMainWindowTexts::initTestCase()
{
    qputenv("HOME", QFile::encodeName(m_home.path()));
    window()->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void TestMainWindowTexts::cleanup()
{
    if (window()->book())
        window()->bookController()->closeBook(BookController::DiscardChanges);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMainWindowTexts::noTextIsCutWithABookOpen_data()
{
    QTest::addColumn<ShellBooks::Kind>("kind");
    QTest::addColumn<QString>("orientationLock");
    QTest::newRow("comic") << ShellBooks::Kind::Comic << "portrait";
    // As the wizard makes a Japanese book: no orientation lock, so pages pair and the book
    // manager offers its page settings too.
    QTest::newRow("manga") << ShellBooks::Kind::Manga << "none";
}

void TestMainWindowTexts::noTextIsCutWithABookOpen()
{
    QFETCH(ShellBooks::Kind, kind);
    QFETCH(QString, orientationLock);
    // Each kind starts from its own default layout.
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    window()->bookController()->openBookAction(ShellBooks::write(m_dir->filePath("book"), kind, 3,
                                                                          QStringLiteral("content.opf"),
                                                                          QStringLiteral("Harbour"), orientationLock));
    QTRY_VERIFY_WITH_TIMEOUT(window()->book() && window()->tabManager(), 20000);
    // The book's layout brings its own geometry; the size looked at is the small laptop's.
    window()->resize(1280, 800);
    QTRY_COMPARE(window()->size(), QSize(1280, 800));

    // A page shown, as after a click on it in the book manager.
    auto *dock = window()->findChild<BookManagerDock *>();
    QVERIFY(dock);
    QVERIFY(dock->isVisible());
    FileBrowserTree *tree = dock->tree();
    QTRY_VERIFY(tree->topLevelItem(0) && tree->topLevelItem(0)->childCount() == 3);
    QTreeWidgetItem *first = tree->topLevelItem(0)->child(0);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(first).center());
    QTRY_COMPARE(window()->tabManager()->currentPage(), window()->book()->page(0));

    if (!qEnvironmentVariableIsEmpty("PX_SHOT"))
        window()->grab().save(qEnvironmentVariable("PX_SHOT") + QTest::currentDataTag() + ".png");
    QTRY_VERIFY2_WITH_TIMEOUT(ShownTexts::cut(window()).isEmpty(),
                              qPrintable(ShownTexts::cut(window()).join(", ")), 5000);
}

int main(int argc, char **argv)
{
    LXApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    // The program's own style sheet sizes the buttons' icons.
    app.setStyleSheet(QString::fromUtf8(QFileUtils::readFile(AppInfo::kStyleSheetResource)));
    TestMainWindowTexts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindowtexts.moc"
