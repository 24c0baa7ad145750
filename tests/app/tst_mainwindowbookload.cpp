// What the editor does right after it loads a book: a book with pages shows its first page, an
// empty comic or manga book asks for pages by itself and, once pages came, congratulates once
// per book type until "Don't show this again" is ticked. The design view is made while the
// book's pages are read, and an open that ends without a book leaves none behind.

#include "app/docks/BookManagerDock.h"
#include "app/shell/BookController.h"
#include "app/shell/LXApplication.h"
#include "app/shell/MainWindow.h"
#include "app/tabs/DesignViewTab.h"
#include "app/tabs/TabManager.h"

#include "book/BookFactory.h"
#include "book/Constants.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "helpers/PageSources.h"
#include "helpers/ShellBooks.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SettingsSandbox.h"
#include "web/designviews/DesignView.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

MainWindow *window()
{
    return MainWindow::instance();
}

// What the congratulation box said, if it came.
struct Congratulation
{
    bool shown = false;
    QString text;
    QString title;
};

// Answers the congratulation box, ticking "Don't show this again" when asked to; any other
// dialog is left for the next answer.
PxTest::ModalAnswerer::Answer congratulation(Congratulation *seen, bool tick)
{
    return [seen, tick](QWidget *dialog) {
        auto *check = dialog->findChild<QCheckBox *>(QStringLiteral("isDontShow"));
        if (!check)
            return false;
        seen->shown = true;
        seen->title = dialog->windowTitle();
        seen->text = dialog->findChild<QLabel *>(QStringLiteral("text"))->text();
        if (!qEnvironmentVariableIsEmpty("PX_SCREENSHOT_DIR"))
            dialog->grab().save(QDir(qEnvironmentVariable("PX_SCREENSHOT_DIR")).filePath("congratulation.png"));
        if (tick)
            QTest::mouseClick(check, Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        return true;
    };
}

} // namespace

class TestMainWindowBookLoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aBookWithPagesShowsItsFirstPage_data();
    void aBookWithPagesShowsItsFirstPage();
    void anEmptyBookAsksForPagesAndCongratulatesOncePerBookType();
    void noPagesChosenMeansNoCongratulation();
    void theDesignViewIsMadeWhileThePagesAreRead_data();
    void theDesignViewIsMadeWhileThePagesAreRead();
    void anOpenCancelledWhileThePagesAreReadLeavesNoViewBehind();
    void cancelledOpensLeaveNoWindowBehind_data();
    void cancelledOpensLeaveNoWindowBehind();
    void openedAndClosedBooksLeaveNoWindowBehind_data();
    void openedAndClosedBooksLeaveNoWindowBehind();

private:
    // Opens opf; once the package is read, and before any page is, the worker waits until
    // duringRead has run on the user-interface thread. False when that never came.
    bool openPausedWhileReading(const QString &opf, const std::function<void()> &duringRead);
    // Opens an empty book of that kind with the answers queued; the number of file choosers seen.
    int openEmpty(ShellBooks::Kind kind, const QList<PxTest::ModalAnswerer::Answer> &answers,
                  Congratulation *seen = nullptr);
    void closeBook() { QVERIFY(window()->bookController()->closeBook(BookController::DiscardChanges)); }

    SettingsSandbox m_sandbox;
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_image;
    int m_books = 0;
};

void TestMainWindowBookLoad::initTestCase()
{
    qputenv("HOME", QFile::encodeName(m_home.path()));
    window()->resize(1200, 800);
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void TestMainWindowBookLoad::init()
{
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_image = m_dir->filePath("files/first.png");
    QDir().mkpath(QFileInfo(m_image).absolutePath());
    QVERIFY(PageSources::writePng(m_image, Qt::darkCyan));
}

void TestMainWindowBookLoad::cleanup()
{
    if (window()->book())
        window()->bookController()->closeBook(BookController::DiscardChanges);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int TestMainWindowBookLoad::openEmpty(ShellBooks::Kind kind, const QList<PxTest::ModalAnswerer::Answer> &answers,
                                      Congratulation *seen)
{
    int choosers = 0;
    PxTest::ModalAnswerer answerer;
    for (const PxTest::ModalAnswerer::Answer &answer : answers) {
        answerer.queue([answer, &choosers](QWidget *dialog) {
            const bool chooser = qobject_cast<QFileDialog *>(dialog);
            const bool answered = answer(dialog);
            if (answered && chooser)
                ++choosers;
            return answered;
        });
    }
    Congratulation none;
    answerer.queue(congratulation(seen ? seen : &none, false));
    const QString opf = ShellBooks::write(m_dir->filePath(QStringLiteral("book%1").arg(++m_books)), kind, 0);
    window()->bookController()->openBookAction(opf);
    return choosers;
}

void TestMainWindowBookLoad::aBookWithPagesShowsItsFirstPage_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("comic") << int(ShellBooks::Kind::Comic);
    QTest::newRow("manga") << int(ShellBooks::Kind::Manga);
}

void TestMainWindowBookLoad::aBookWithPagesShowsItsFirstPage()
{
    QFETCH(int, kind);
    QStringList asked;
    PxTest::ModalAnswerer answerer;
    answerer.queue([&asked](QWidget *dialog) {
        // The open's own busy dialog is no question.
        if (qobject_cast<QProgressDialog *>(dialog))
            return false;
        asked << QString::fromLatin1(dialog->metaObject()->className());
        return PxTest::ModalAnswerer::reject(dialog);
    });
    const QString opf = ShellBooks::write(m_dir->filePath("paged"), ShellBooks::Kind(kind), 3);
    window()->bookController()->openBookAction(opf);
    QVERIFY(window()->book());
    QCOMPARE(window()->book()->pageCount(), 3);
    // Nothing was asked: no chooser, no congratulation.
    QCOMPARE(asked, QStringList());
    QCOMPARE(window()->bookManager()->selectedPage(), window()->book()->page(0));
    QCOMPARE(window()->tabManager()->currentPage(), window()->book()->page(0));
    auto *design = static_cast<DesignViewTab *>(window()->tabManager()->tab(TabManager::DesignTabIndex));
    QCOMPARE(design->designView()->currentPage(), window()->book()->page(0));
}

void TestMainWindowBookLoad::anEmptyBookAsksForPagesAndCongratulatesOncePerBookType()
{
    // A comic: the chooser opens by itself, the page comes, the box follows and is ticked off.
    Congratulation comic;
    QCOMPARE(openEmpty(ShellBooks::Kind::Comic, {PageSources::chooseFiles({m_image}), congratulation(&comic, true)}), 1);
    QCOMPARE(window()->book()->pageCount(), 1);
    QVERIFY(comic.shown);
    QCOMPARE(comic.title, kProductName);
    QVERIFY(comic.text.contains(QLatin1String("Good job importing pages!")));
    QVERIFY(comic.text.contains(QLatin1String("Now start creating Vellor Panel View.")));
    QCOMPARE(QSettings().value("dontshow.congrat0").toBool(), true);
    closeBook();

    // A manga still congratulates: the tick was for comic books.
    Congratulation manga;
    QCOMPARE(openEmpty(ShellBooks::Kind::Manga, {PageSources::chooseFiles({m_image}), congratulation(&manga, false)}), 1);
    QCOMPARE(window()->book()->pageCount(), 1);
    QVERIFY(manga.shown);
    QVERIFY(manga.text.contains(QLatin1String("Double Page Spread or Facing Pages")));
    QVERIFY(!QSettings().contains("dontshow.congrat2"));
    closeBook();

    // Another comic asks for pages again but keeps the box away.
    Congratulation again;
    QCOMPARE(openEmpty(ShellBooks::Kind::Comic, {PageSources::chooseFiles({m_image})}, &again), 1);
    QCOMPARE(window()->book()->pageCount(), 1);
    QVERIFY(!again.shown);
    closeBook();

    // Another manga shows it again, as it was left unticked.
    Congratulation mangaAgain;
    QCOMPARE(openEmpty(ShellBooks::Kind::Manga, {PageSources::chooseFiles({m_image})}, &mangaAgain), 1);
    QVERIFY(mangaAgain.shown);
}

void TestMainWindowBookLoad::noPagesChosenMeansNoCongratulation()
{
    Congratulation seen;
    const PxTest::ModalAnswerer::Answer cancelChooser = [](QWidget *dialog) {
        auto *chooser = qobject_cast<QFileDialog *>(dialog);
        if (chooser)
            chooser->reject();
        return chooser != nullptr;
    };
    QCOMPARE(openEmpty(ShellBooks::Kind::Comic, {cancelChooser}, &seen), 1);
    QVERIFY(window()->book());
    QCOMPARE(window()->book()->pageCount(), 0);
    QVERIFY(!seen.shown);
    QVERIFY(!QSettings().contains("dontshow.congrat0"));
}

bool TestMainWindowBookLoad::openPausedWhileReading(const QString &opf, const std::function<void()> &duringRead)
{
    QSemaphore ran;
    bool timedOut = false;
    // Runs on the open's worker: the pages are read only after the window had its turn.
    const auto pause = connect(Vellor::BookFactory::instance(), &Vellor::BookFactory::readingBook, this,
                               [&ran, &timedOut](int) { timedOut = !ran.tryAcquire(1, 60000); },
                               Qt::DirectConnection);
    // Connected after the window's own handler: the window has done its part when this runs.
    const auto turn = connect(window()->bookController(), &BookController::bookTypeRead, this, [&] {
        duringRead();
        ran.release();
    });
    window()->bookController()->openBookAction(opf);
    disconnect(pause);
    disconnect(turn);
    return !timedOut;
}

namespace {

// Cancel on the open's busy dialog.
void cancelOpen()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *progress = qobject_cast<QProgressDialog *>(widget))
            progress->cancel();
    }
}

QList<DesignView *> viewsOutsideTheWindow()
{
    QList<DesignView *> views;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *view = qobject_cast<DesignView *>(widget))
            views << view;
    }
    return views;
}

} // namespace

void TestMainWindowBookLoad::theDesignViewIsMadeWhileThePagesAreRead_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("viewClass");
    QTest::newRow("comic") << int(ShellBooks::Kind::Comic) << "ComicDesignView";
    QTest::newRow("manga") << int(ShellBooks::Kind::Manga) << "MangaDesignView";
}

void TestMainWindowBookLoad::theDesignViewIsMadeWhileThePagesAreRead()
{
    QFETCH(int, kind);
    QFETCH(QString, viewClass);
    const QString opf = ShellBooks::write(m_dir->filePath("read"), ShellBooks::Kind(kind), 3);
    QList<DesignView *> made;
    bool bookThen = true;
    QVERIFY(openPausedWhileReading(opf, [&] {
        made = viewsOutsideTheWindow();
        bookThen = window()->book() != nullptr;
    }));
    QVERIFY(!bookThen);
    QCOMPARE(made.size(), 1);
    QVERIFY(window()->book());
    auto *design = static_cast<DesignViewTab *>(window()->tabManager()->tab(TabManager::DesignTabIndex));
    // The view made meanwhile is the tab's, of the book's kind, and shows the first page.
    QCOMPARE(design->designView(), made.first());
    QCOMPARE(QString::fromLatin1(made.first()->metaObject()->className()), viewClass);
    QCOMPARE(design->designView()->currentPage(), window()->book()->page(0));
    QVERIFY(viewsOutsideTheWindow().isEmpty());
}

void TestMainWindowBookLoad::anOpenCancelledWhileThePagesAreReadLeavesNoViewBehind()
{
    const QString opf = ShellBooks::write(m_dir->filePath("cancelled"), ShellBooks::Kind::Comic, 3);
    QPointer<DesignView> made;
    QVERIFY(openPausedWhileReading(opf, [&made] {
        made = viewsOutsideTheWindow().value(0);
        cancelOpen();
    }));
    QVERIFY(!window()->book());
    QVERIFY(made.isNull());
    QVERIFY(viewsOutsideTheWindow().isEmpty());

    // The next open makes its own view and shows its page.
    const QString next = ShellBooks::write(m_dir->filePath("next"), ShellBooks::Kind::Manga, 2);
    window()->bookController()->openBookAction(next);
    QVERIFY(window()->book());
    auto *design = static_cast<DesignViewTab *>(window()->tabManager()->tab(TabManager::DesignTabIndex));
    QCOMPARE(QString::fromLatin1(design->designView()->metaObject()->className()), QStringLiteral("MangaDesignView"));
    QCOMPARE(design->designView()->currentPage(), window()->book()->page(0));
}

namespace {

// How many top-level widgets of each class there are now, once deferred deletions ran.
QMap<QString, int> topLevels()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QMap<QString, int> counts;
    for (QWidget *widget : QApplication::topLevelWidgets())
        ++counts[QString::fromLatin1(widget->metaObject()->className())];
    return counts;
}

// The classes of which there are more top-level widgets now than before, and how many more.
QStringList grown(const QMap<QString, int> &before, const QMap<QString, int> &now)
{
    QStringList more;
    for (auto it = now.begin(); it != now.end(); ++it) {
        if (it.value() > before.value(it.key()))
            more << QStringLiteral("%1 +%2").arg(it.key()).arg(it.value() - before.value(it.key()));
    }
    return more;
}

} // namespace

void TestMainWindowBookLoad::cancelledOpensLeaveNoWindowBehind_data()
{
    aBookWithPagesShowsItsFirstPage_data();
}

void TestMainWindowBookLoad::cancelledOpensLeaveNoWindowBehind()
{
    QFETCH(int, kind);
    const QString opf = ShellBooks::write(m_dir->filePath("cancelled"), ShellBooks::Kind(kind), 2);
    // The first open may make what the application keeps for all books.
    QVERIFY(openPausedWhileReading(opf, cancelOpen));
    const QMap<QString, int> before = topLevels();
    for (int i = 0; i < 3; ++i) {
        QVERIFY(openPausedWhileReading(opf, cancelOpen));
        QVERIFY(!window()->book());
    }
    const QStringList left = grown(before, topLevels());
    // The docks and tool bars of a view never placed go with it.
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1String(", "))));
}

void TestMainWindowBookLoad::openedAndClosedBooksLeaveNoWindowBehind_data()
{
    cancelledOpensLeaveNoWindowBehind_data();
}

void TestMainWindowBookLoad::openedAndClosedBooksLeaveNoWindowBehind()
{
    QFETCH(int, kind);
    const QString opf = ShellBooks::write(m_dir->filePath("cycled"), ShellBooks::Kind(kind), 2);
    const auto cycle = [&opf] {
        window()->bookController()->openBookAction(opf);
        if (!window()->book())
            return false;
        window()->bookController()->closeBook(BookController::DiscardChanges);
        return !window()->book();
    };
    // The first one may make what the application keeps for all books.
    QVERIFY(cycle());
    const QMap<QString, int> before = topLevels();
    for (int i = 0; i < 3; ++i)
        QVERIFY(cycle());
    const QStringList left = grown(before, topLevels());
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1String(", "))));
}

int main(int argc, char **argv)
{
    LXApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    TestMainWindowBookLoad test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindowbookload.moc"
