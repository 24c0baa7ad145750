// Ctrl+G typed into the main window with a comic page shown opens that page's panel detection
// settings, once, with the page's number in the preview.

#include "app/docks/BookManagerDock.h"
#include "app/docks/FileBrowserTree.h"
#include "app/shell/BookController.h"
#include "app/shell/LXApplication.h"
#include "app/shell/MainWindow.h"
#include "app/tabs/TabManager.h"

#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "helpers/ShellBooks.h"
#include "import/dialogs/PaneDetectionSettingsDialog.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SettingsSandbox.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

MainWindow *window()
{
    return MainWindow::instance();
}

// Global because a Qt message handler is a plain function and cannot carry state of its own.
QStringList g_qtWarnings;
QtMessageHandler g_previousHandler = nullptr;

// Keeps the text of warnings only and hands each message on to the handler before it, so the test
// log stays complete.
void keepWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        g_qtWarnings << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

// Each row opens a new book of three pages, clicks through pages in the book manager, types Ctrl+G
// and reads the dialog from inside the answerer while it is open.
class TestDetectionSettingsShortcut : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void ctrlGOpensTheSettingsOfThePageShown_data();
    void ctrlGOpensTheSettingsOfThePageShown();

private:
    SettingsSandbox m_sandbox;
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDetectionSettingsShortcut::initTestCase()
{
    qputenv("HOME", QFile::encodeName(m_home.path()));
    g_previousHandler = qInstallMessageHandler(keepWarnings);
    window()->resize(1280, 800);
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void TestDetectionSettingsShortcut::cleanup()
{
    if (window()->book())
        window()->bookController()->closeBook(BookController::DiscardChanges);
    // Delivers pending deleteLater() requests now, so objects of the closed book do not live on
    // into the next row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestDetectionSettingsShortcut::ctrlGOpensTheSettingsOfThePageShown_data()
{
    // The pages clicked in the book manager, in order, and the number the dialog shows.
    QTest::addColumn<QList<int>>("clicked");
    QTest::addColumn<int>("shownNumber");
    QTest::newRow("first page") << QList<int>{0} << 1;
    QTest::newRow("third page") << QList<int>{2} << 3;
    // The last click decides, and the number counts from 1: after indexes 2 and 1 the page shown
    // has index 1, so the dialog must say 2.
    QTest::newRow("third, then second page") << QList<int>{2, 1} << 2;
}

void TestDetectionSettingsShortcut::ctrlGOpensTheSettingsOfThePageShown()
{
    QFETCH(QList<int>, clicked);
    QFETCH(int, shownNumber);
    m_sandbox.clear();
    // Removes the folder of the row before, whose book cleanup() has already closed.
    m_dir = std::make_unique<QTemporaryDir>();
    window()->bookController()->openBookAction(ShellBooks::write(m_dir->filePath("book"), ShellBooks::Kind::Comic, 3));
    QTRY_VERIFY_WITH_TIMEOUT(window()->book() && window()->tabManager(), 20000);
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));

    auto *dock = window()->findChild<BookManagerDock *>();
    QVERIFY(dock);
    dock->show();
    FileBrowserTree *tree = dock->tree();
    QTRY_VERIFY(tree->topLevelItem(0) && tree->topLevelItem(0)->childCount() == 3);
    for (int index : clicked) {
        QTreeWidgetItem *item = tree->topLevelItem(0)->child(index);
        // The item must be scrolled into view first: visualItemRect() gives an invalid rectangle
        // for one that is not visible, and the click would miss.
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
        // The next click or the shortcut may come only when this page is current, or the dialog
        // could belong to the page before.
        QTRY_COMPARE(window()->tabManager()->currentPage(), window()->book()->page(index));
    }

    QString dialogKind;
    QString pageLabel;
    QString pageNumber;
    bool pageNumberShown = false;
    PxTest::ModalAnswerer answerer;
    // The values are copied out while the dialog is open, because visibility can only be read
    // then. The locals are declared before the answerer and so outlive the references it holds.
    answerer.queue([&](QWidget *dialog) {
        auto *settings = qobject_cast<PaneDetectionSettingsDialog *>(dialog);
        dialogKind = QString::fromLatin1(dialog->metaObject()->className());
        if (settings) {
            pageLabel = settings->findChild<QLabel *>(QStringLiteral("lblPageNum"))->text();
            auto *number = settings->findChild<QSpinBox *>(QStringLiteral("spnPageNum"));
            pageNumber = number->text();
            pageNumberShown = number->isVisible();
        }
        // A dialog of another kind is closed as well, so the test goes on and the comparison of
        // dialogKind names it.
        return PxTest::ModalAnswerer::reject(dialog);
    });
    // Emptied just before the key, so warnings from opening the book do not count.
    g_qtWarnings.clear();
    QTest::keyClick(window()->windowHandle(), Qt::Key_G, Qt::ControlModifier);

    QTRY_COMPARE_WITH_TIMEOUT(answerer.answered(), 1, 10000);
    QCOMPARE(dialogKind, QStringLiteral("PaneDetectionSettingsDialog"));
    QCOMPARE(pageLabel, QStringLiteral("Page:"));
    QVERIFY(pageNumberShown);
    QCOMPARE(pageNumber, QString::number(shownNumber));
    // When two enabled actions claim one key, Qt warns of an ambiguous shortcut and triggers
    // neither in the usual way, so such a warning fails the test.
    for (const QString &warning : qAsConst(g_qtWarnings))
        QVERIFY2(!warning.contains(QLatin1String("Ambiguous shortcut")), qPrintable(warning));
}

int main(int argc, char **argv)
{
    LXApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    // Declared after the application and so destroyed before it.
    TestDetectionSettingsShortcut test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_detectionsettingsshortcut.moc"
