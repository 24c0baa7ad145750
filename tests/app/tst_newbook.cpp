// New Book from start to end in the editor: the welcome page's button and the menu command run
// the wizard, which is filled in by hand; the comic or manga book appears in the chosen empty
// folder with its cover, opens, and after a save opens again with what was entered.

#include "helpers/PageSources.h"
#include "helpers/ShellBooks.h"
#include "helpers/WizardDriver.h"

#include "tests/support/ModalAnswerer.h"
#include "tests/support/SettingsSandbox.h"

#include "app/docks/ConsoleDock.h"
#include "app/shell/BookController.h"
#include "app/shell/LXApplication.h"
#include "app/shell/MainWindow.h"
#include "app/shell/QtMessageLog.h"
#include "app/wizard/NewBookWizard.h"
#include "web/dialogs/ZoomLevelComboBox.h"
#include "book/BookFactory.h"
#include "book/BookLock.h"
#include "book/BookMetadata.h"
#include "book/BookType.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QWebView>
#include <QtTest>

#include <functional>
#include <memory>

#include <unistd.h>

namespace {

// The name has to match the object name of an action in the main window. findChild returns null
// otherwise, and callers use the result without a check.
QAction *action(const char *name)
{
    return MainWindow::instance()->findChild<QAction *>(QLatin1String(name));
}

BookController *controller()
{
    return MainWindow::instance()->bookController();
}

// The texts come in tab order, so comparing with a one-entry list also proves that no other tab is
// open.
QStringList tabTexts()
{
    auto *tabs = MainWindow::instance()->findChild<QTabWidget *>(QStringLiteral("pageTabWidget"));
    QStringList result;
    for (int i = 0; i < tabs->count(); ++i)
        result << tabs->tabText(i);
    return result;
}

QString consoleText()
{
    return MainWindow::instance()->console()->textView()->toPlainText();
}

// Answers the wizard with what run does to it; false when another dialog came first.
PxTest::ModalAnswerer::Answer runWizard(const std::function<void(WizardDriver &)> &run)
{
    // The lambda holds its own copy of run, but the locals that run refers to must outlive the
    // dialog.
    return [run](QWidget *dialog) {
        auto *wizard = qobject_cast<NewBookWizard *>(dialog);
        if (!wizard)
            return false;
        WizardDriver driver(wizard);
        run(driver);
        return true;
    };
}

// The new empty book asks for pages: none this time.
bool addNoPages(QWidget *dialog)
{
    auto *chooser = qobject_cast<QFileDialog *>(dialog);
    if (!chooser)
        return false;
    // Rejecting the chooser leaves the book with zero pages, which the tests that queue this
    // answer go on to check.
    chooser->reject();
    return true;
}

// The file names of the book's page images, in book order.
QStringList pageImages(Vellor::FixedLayoutBook *book)
{
    QStringList names;
    // Only the last suffix is dropped, so "opening.png" gives "opening". Callers compare names
    // without depending on the format of the stored image.
    for (int i = 0; i < book->pageCount(); ++i)
        names << QFileInfo(book->page(i)->getImagePath()).completeBaseName();
    return names;
}

QToolBar *comicToolBar()
{
    return MainWindow::instance()->findChild<QToolBar *>(QStringLiteral("ComicToolBar"));
}

QWebView *designWebView()
{
    return MainWindow::instance()->findChild<QWebView *>(QStringLiteral("wvDesignView"));
}

// The percent the zoom box shows, as the web view would be zoomed by it.
int shownZoom(ZoomLevelComboBox *box)
{
    // "40%" gives 40. Text that is no number gives 0 from toInt, which matches no usable zoom.
    QString text = box->currentText();
    if (text.endsWith('%'))
        text.chop(1);
    return text.toInt();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows of the slot it is named after. The tests share one main window and one
// controller. Most of them queue their answers first, then start the command, and look at the open
// book and the folder once the dialogs are done.
class TestNewBook : public QObject
{
    Q_OBJECT

private slots:
    // This runs once ahead of the tests, while init and cleanup run around each test function and
    // again for each data row.
    void initTestCase();
    void init();
    void cleanup();

    void newBookIsOfferedWithoutABook();
    void newBookCreatesTheBookInTheEmptyFolderAndOpensIt_data();
    void newBookCreatesTheBookInTheEmptyFolderAndOpensIt();
    void aBookFollowingItsTitleLandsInTheDocumentsFolder();
    void aHomeWithoutDocumentsGetsItWithTheBook();
    void cancelledWizardCreatesNoBook();
    void aCoverThatVanishesIsReportedAndTheBookIsMadeAllTheSame();
    void newBookFirstClosesTheOpenBookWithTheSaveQuestion();
    void aNewBookOpensAgainBeforeItsFirstSave_data();
    void aNewBookOpensAgainBeforeItsFirstSave();
    void aNewComicShowsTheComicToolBarWithTheZoomOfItsPage();
    void aFolderTypedWithAClimbAfterALinkHoldsTheBookItsMarkAndItsReopen_data();
    void aFolderTypedWithAClimbAfterALinkHoldsTheBookItsMarkAndItsReopen();

private:
    QString writeCover(const QString &name, const QSize &size) const;

    // Settings, home and files are kept apart from the user's own. m_home lasts for the whole run,
    // so a book made in its Documents folder is still there for later tests and a title used there
    // should not be used twice. m_dir is new for each test.
    SettingsSandbox m_sandbox;
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestNewBook::initTestCase()
{
    // HOME is redirected before a test can ask for the Documents folder. The comparison below
    // proves that Qt follows it; otherwise a book named after its title would land in the real
    // Documents folder. A failure here keeps the test functions from running.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QVERIFY(QDir(m_home.path()).mkpath("Documents"));
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), m_home.filePath("Documents"));
    QtMessageLog::install();
    MainWindow::instance()->showMaximized();
    // Later tests click on the window and ask whether its widgets are visible, so it has to be on
    // screen first.
    QVERIFY(QTest::qWaitForWindowExposed(MainWindow::instance()));
}

void TestNewBook::init()
{
    // The tests leave settings behind, such as comics.new.directory, so the sandbox is cleared
    // ahead of each one.
    m_sandbox.clear();
    // Assigning the new directory destroys the previous one and removes its files, so paths from
    // writeCover are good for one test only.
    m_dir = std::make_unique<QTemporaryDir>();
}

// A failed check returns from its test at once and can leave a book open. Closing it here gives
// the next test a window without a book, and DiscardChanges is passed because no answerer is there
// for a question.
void TestNewBook::cleanup()
{
    if (controller()->book())
        controller()->closeBook(BookController::DiscardChanges);
}

// The size is the caller's to choose because one test compares it with the copy in the book. The
// format follows from the suffix of name.
QString TestNewBook::writeCover(const QString &name, const QSize &size) const
{
    QImage cover(size, QImage::Format_RGB32);
    cover.fill(QColor("#204060"));
    // One row in 40 gets a light line: a cover 1200 high has 30 of them, from y = 0 to y = 1160.
    for (int y = 0; y < size.height(); y += 40)
        for (int x = 0; x < size.width(); ++x)
            cover.setPixel(x, y, qRgb(240, 200, 40));
    const QString path = m_dir->filePath(name);
    // QVERIFY returns without a value, so it cannot be used in a function that returns a string.
    // qFatal ends the run instead.
    if (!cover.save(path))
        qFatal("cannot write the cover");
    return path;
}

// Both ways into the wizard must be open while there is no book. The later tests rely on it, since
// triggering a disabled action does nothing.
void TestNewBook::newBookIsOfferedWithoutABook()
{
    QVERIFY(!controller()->book());
    QVERIFY(action("actionNewComic")->isEnabled());
    QCOMPARE(action("actionNewComic")->shortcut(), QKeySequence("Ctrl+N"));
    auto *button = MainWindow::instance()->findChild<QToolButton *>("tbNew");
    QVERIFY(button->isVisible());
    QVERIFY(button->isEnabled());
}

// Each row pairs what is entered in the wizard with the book expected from it. The enum values
// travel as int, so that QFETCH needs no extra type registration.
void TestNewBook::newBookCreatesTheBookInTheEmptyFolderAndOpensIt_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<int>("bookType");
    QTest::addColumn<int>("writingMode");
    QTest::addColumn<int>("orientation");
    // English without vertical movement is expected to give a comic with horizontal writing and
    // portrait orientation.
    QTest::newRow("comic from the welcome page") << "English" << false << false << int(Vellor::ComicBookType)
                                                 << int(BookMetadata::HorizontalLr) << int(BookMetadata::Portrait);
    // Japanese with vertical movement is expected to give a manga book with vertical writing and
    // no orientation. This row also takes the menu command instead of the button.
    QTest::newRow("manga from the menu") << "Japanese" << true << true << int(Vellor::MangaBookType)
                                         << int(BookMetadata::VerticalRl) << int(BookMetadata::None);
}

void TestNewBook::newBookCreatesTheBookInTheEmptyFolderAndOpensIt()
{
    QFETCH(QString, language);
    QFETCH(bool, vertical);
    QFETCH(bool, fromMenu);
    QFETCH(int, bookType);
    QFETCH(int, writingMode);
    QFETCH(int, orientation);
    QTemporaryDir folder;
    NewBookChoice choice;
    choice.language = language;
    choice.title = "Tide and Lantern";
    choice.author = "Ines Varga";
    choice.publisher = "Quayside Press";
    choice.cover = writeCover("front.png", QSize(900, 1200));
    choice.folder = folder.path();
    choice.verticalMovement = vertical;

    // Pages for the empty book, in name order: an image, a three-page PDF and a two-page TIFF.
    const QString sources = m_dir->filePath("sources");
    QVERIFY(QDir().mkpath(sources));
    QVERIFY(PageSources::writePng(sources + "/opening.png", Qt::red));
    QVERIFY(PageSources::writePdf(sources + "/part.pdf", {Qt::green, Qt::blue, Qt::yellow}));
    QVERIFY(PageSources::writeTiff(sources + "/scan.tif", {Qt::cyan, Qt::magenta}));

    // The spy has to exist before the wizard starts, or the signal sent while the book opens would
    // be missed.
    QSignalSpy loaded(controller(), &BookController::bookLoaded);
    PxTest::ModalAnswerer answerer;
    // The dialogs run inside the click or trigger below, which returns only after they are closed.
    // So the answers are queued beforehand, in the order the dialogs come: wizard, page chooser,
    // congratulation.
    answerer.queue(runWizard([&](WizardDriver &driver) {
        driver.fill(choice);
        // A failed QVERIFY in a lambda leaves only the lambda; the test function itself runs on.
        QVERIFY(driver.button(QWizard::FinishButton)->isEnabled());
        driver.press(QWizard::FinishButton);
    }));
    answerer.queue(PageSources::chooseFiles({sources + "/opening.png", sources + "/part.pdf", sources + "/scan.tif"}));
    QString congratulation;
    // The check box tells this dialog from others. Its text is copied before it is accepted, as
    // the label need not outlive the dialog.
    answerer.queue([&congratulation](QWidget *dialog) {
        if (!dialog->findChild<QCheckBox *>(QStringLiteral("isDontShow")))
            return false;
        congratulation = dialog->findChild<QLabel *>(QStringLiteral("text"))->text();
        return PxTest::ModalAnswerer::accept(dialog);
    });
    if (fromMenu)
        action("actionNewComic")->trigger();
    else
        QTest::mouseClick(MainWindow::instance()->findChild<QToolButton *>("tbNew"), Qt::LeftButton);

    // value(0) gives an empty string when no dialog was answered, so the comparison fails instead
    // of reading past the end of the list.
    QCOMPARE(answerer.titles().value(0), QStringLiteral("Panelora"));
    QVERIFY(answerer.titles().contains("Add Pages"));
    QVERIFY(congratulation.contains("Good job importing pages!"));
    QCOMPARE(loaded.count(), 1);
    Vellor::FixedLayoutBook *book = controller()->book();
    QVERIFY(book);
    QCOMPARE(book->bookType(), bookType);
    QCOMPARE(book->bookDirectory(), folder.path());
    QCOMPARE(book->opfPath(), QDir(folder.path()).filePath("content.opf"));
    // Importing pages leaves the book modified, which is why Save is enabled below before anything
    // is edited by hand.
    QVERIFY(book->isModified());
    QCOMPARE(tabTexts(), QStringList{"Design"});
    QVERIFY(action("actionSave")->isEnabled());
    // The setting remembers the parent of the chosen folder, not the folder itself: for /tmp/abc
    // it is /tmp.
    QCOMPARE(QSettings().value("comics.new.directory").toString(), QFileInfo(folder.path()).path());

    BookMetadata metadata = book->bookMetadata();
    QCOMPARE(metadata.title(), choice.title);
    QCOMPARE(metadata.author(), choice.author);
    QCOMPARE(metadata.publisher(), choice.publisher);
    // The wizard is given the language's name and the metadata holds its code. Anything but
    // Japanese is expected to be "en" here, so a row in a third language needs this line and its
    // twin below extended.
    QCOMPARE(metadata.language(), language == "Japanese" ? QStringLiteral("ja") : QStringLiteral("en"));
    QCOMPARE(metadata.writingMode(), writingMode);
    QCOMPARE(metadata.orientation(), orientation);
    QCOMPARE(metadata.coverImage().id(), QStringLiteral("cover-image"));
    QVERIFY(metadata.isCoverImported());
    // This path is kept for the comparison after the reopen, where the metadata gives the cover's
    // path in another form.
    const QString copiedCover = metadata.coverImage().path();
    QCOMPARE(QFileInfo(copiedCover).absolutePath(), folder.path());
    // The copy gets a fixed base name in place of "front", and its suffix is left open. The size
    // below shows that a cover of 900 by 1200 is not scaled down.
    QVERIFY(QFileInfo(copiedCover).fileName().startsWith("cover-image."));
    QCOMPARE(QImage(copiedCover).size(), QSize(900, 1200));
    QVERIFY(!consoleText().contains("Cover image could not be scaled or copied!"));
    // One page from the image, three from the PDF and two from the TIFF make six.
    QCOMPARE(book->pageCount(), 6);
    const QStringList images = pageImages(book);
    QCOMPARE(images.first(), QStringLiteral("opening"));
    // Pages 1 to 3 come from the PDF and 4 to 5 from the TIFF. Only the end of each name is
    // compared, so the import may put something in front of the source's name to tell its pages
    // apart.
    for (int i = 1; i <= 3; ++i)
        QVERIFY2(images[i].endsWith("part"), qPrintable(images[i]));
    for (int i = 4; i <= 5; ++i)
        QVERIFY2(images[i].endsWith("scan"), qPrintable(images[i]));
    for (int i = 0; i < book->pageCount(); ++i) {
        // The import has to be complete when the command returns, with no page still scaling.
        QVERIFY(!book->page(i)->isScaling());
        // The added slash keeps out a sibling folder whose name merely starts the same, as
        // /tmp/abcd does for /tmp/abc.
        QVERIFY(QFileInfo(book->page(i)->getImagePath()).absoluteFilePath().startsWith(folder.path() + "/"));
    }

    // Saved, closed without a question, and opened again: the book keeps what was entered.
    QVERIFY(controller()->saveBook());
    QVERIFY(!book->isModified());
    // This answerer has nothing queued and serves as a counter: a save question on closing would
    // show up in answered().
    PxTest::ModalAnswerer none;
    action("actionCloseBook")->trigger();
    QCOMPARE(none.answered(), 0);
    QVERIFY(!controller()->book());
    QCOMPARE(tabTexts(), QStringList{"Welcome"});

    controller()->openBookAction(QDir(folder.path()).filePath("content.opf"));
    // The earlier pointer belonged to the book just closed, so it is fetched again.
    book = controller()->book();
    QVERIFY(book);
    QCOMPARE(book->bookType(), bookType);
    QCOMPARE(pageImages(book), images);
    metadata = book->bookMetadata();
    QCOMPARE(metadata.title(), choice.title);
    QCOMPARE(metadata.author(), choice.author);
    QCOMPARE(metadata.publisher(), choice.publisher);
    QCOMPARE(metadata.language(), language == "Japanese" ? QStringLiteral("ja") : QStringLiteral("en"));
    QCOMPARE(metadata.writingMode(), writingMode);
    QCOMPARE(metadata.orientation(), orientation);
    // The package names the cover relative to itself.
    QCOMPARE(metadata.coverImage().id(), QStringLiteral("cover-image"));
    // absoluteFilePath joins a relative path to the book's folder and returns an absolute one
    // unchanged.
    QCOMPARE(QDir(book->bookDirectory()).absoluteFilePath(metadata.coverImage().path()), copiedCover);
    QVERIFY(!book->isModified());
}

// No folder is given here, so the wizard derives it from the title: "Nordlicht" becomes
// Documents/Nordlicht.
void TestNewBook::aBookFollowingItsTitleLandsInTheDocumentsFolder()
{
    const QString documents = m_home.filePath("Documents");
    PxTest::ModalAnswerer answerer;
    answerer.queue(runWizard([&](WizardDriver &driver) {
        NewBookChoice choice;
        choice.language = "German";
        choice.title = "Nordlicht";
        choice.author = "K. Brandt";
        choice.cover = writeCover("nordlicht.png", QSize(800, 1280));
        driver.fill(choice);
        driver.press(QWizard::FinishButton);
    }));
    answerer.queue(addNoPages);
    action("actionNewComic")->trigger();

    QVERIFY(controller()->book());
    QCOMPARE(controller()->book()->pageCount(), 0);
    QCOMPARE(controller()->book()->bookDirectory(), QDir(documents).filePath("Nordlicht"));
    // The html folder is there even though the book has no pages yet.
    QVERIFY(QFileInfo(QDir(documents).filePath("Nordlicht/html")).isDir());
    QCOMPARE(QSettings().value("comics.new.directory").toString(), documents);
}

// HOME points to a directory without a Documents folder for the length of the wizard. The wizard
// must accept the missing folder without a status message, and it must exist once the book is
// made.
void TestNewBook::aHomeWithoutDocumentsGetsItWithTheBook()
{
    QTemporaryDir bareHome;
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(bareHome.path()));
    const QString documents = bareHome.filePath("Documents");
    // writableLocation names the folder even though it does not exist yet.
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents);
    QString status;
    bool finishEnabled = false;
    PxTest::ModalAnswerer answerer;
    answerer.queue(runWizard([&](WizardDriver &driver) {
        NewBookChoice choice;
        choice.language = "English";
        choice.title = "Tidewater";
        choice.author = "R. Hale";
        choice.cover = writeCover("tidewater.png", QSize(800, 1280));
        driver.fill(choice);
        // The state is only noted here and checked after the wizard has closed and HOME is back,
        // so that a mismatch cannot leave the wizard open or HOME changed for later tests.
        status = driver.child<QLabel>("lblStatus")->text();
        finishEnabled = driver.button(QWizard::FinishButton)->isEnabled();
        driver.press(QWizard::FinishButton);
        // If Finish was refused the wizard is still open, and its modal loop would hold up the
        // test. Cancelling it lets the checks below report the failure.
        if (driver.button(QWizard::FinishButton)->isVisible())
            driver.cancel("Yes");
    }));
    answerer.queue(addNoPages);
    action("actionNewComic")->trigger();
    qputenv("HOME", home);

    QCOMPARE(status, QString());
    QVERIFY(finishEnabled);
    QVERIFY(controller()->book());
    QCOMPARE(controller()->book()->bookDirectory(), QDir(documents).filePath("Tidewater"));
    QVERIFY(QFileInfo(QDir(documents).filePath("Tidewater/html")).isDir());
    QVERIFY(QFileInfo::exists(controller()->book()->opfPath()));
}

void TestNewBook::cancelledWizardCreatesNoBook()
{
    QTemporaryDir folder;
    QString question;
    PxTest::ModalAnswerer answerer;
    answerer.queue(runWizard([&](WizardDriver &driver) {
        NewBookChoice choice;
        choice.language = "French";
        choice.title = "Sans suite";
        choice.author = "A. Martin";
        choice.cover = writeCover("cover.png", QSize(600, 800));
        choice.folder = folder.path();
        driver.fill(choice);
        // cancel returns the text of the question that it answers with the given button.
        question = driver.cancel("Yes");
    }));
    QSignalSpy loaded(controller(), &BookController::bookLoaded);
    action("actionNewComic")->trigger();

    QCOMPARE(question, QStringLiteral("Are you sure you want to cancel ?"));
    QVERIFY(!controller()->book());
    QCOMPARE(loaded.count(), 0);
    // QDir::isEmpty passes over hidden entries by default. With Hidden added, a dot file left
    // behind fails the test too.
    QVERIFY(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    QCOMPARE(tabTexts(), QStringList{"Welcome"});
}

void TestNewBook::aCoverThatVanishesIsReportedAndTheBookIsMadeAllTheSame()
{
    QTemporaryDir folder;
    // The cover is written outside the lambda because its path is needed twice: to fill in the
    // wizard, and to remove the file after Finish.
    const QString cover = writeCover("vanishing.png", QSize(600, 800));
    PxTest::ModalAnswerer answerer;
    answerer.queue(runWizard([&](WizardDriver &driver) {
        NewBookChoice choice;
        choice.language = "Chinese";
        choice.title = "Lost Cover";
        choice.author = "W. Chen";
        choice.cover = cover;
        choice.folder = folder.path();
        driver.fill(choice);
        driver.press(QWizard::FinishButton);
        // Gone between the wizard and the copy into the book.
        QVERIFY(QFile::remove(cover));
    }));
    answerer.queue(addNoPages);
    action("actionNewComic")->trigger();

    QVERIFY(controller()->book());
    // Chinese gives a manga book with verticalMovement left at its default.
    QCOMPARE(controller()->book()->bookType(), int(Vellor::MangaBookType));
    QVERIFY(!controller()->book()->bookMetadata().isCoverImported());
    // The whole console text is compared, so this holds only while no other message stands there,
    // including one from an earlier test.
    QCOMPARE(consoleText(), QStringLiteral("Cover image could not be scaled or copied!"));
    QVERIFY(MainWindow::instance()->console()->isVisible());
}

void TestNewBook::newBookFirstClosesTheOpenBookWithTheSaveQuestion()
{
    const QString opf = ShellBooks::write(m_dir->filePath("open"));
    controller()->openBookAction(opf);
    QVERIFY(controller()->book());
    // The flag alone is enough to bring up the save question; nothing in the book has to change.
    controller()->book()->setModified();

    {
        // The block ends this answerer's life before the next one is made. Cancel must stop the
        // command ahead of the wizard, for which no answer is queued, and leave the same book
        // open.
        PxTest::ModalAnswerer keep;
        keep.queueButton("Cancel");
        action("actionNewComic")->trigger();
        QCOMPARE(keep.texts(), QStringList{"The book has been modified."});
    }
    QVERIFY(controller()->book());
    QCOMPARE(controller()->book()->opfPath(), opf);

    QString question;
    // Discard closes the book before the wizard comes up. Cancelling the wizard afterwards does
    // not bring it back, so the Welcome tab is what remains.
    PxTest::ModalAnswerer discard;
    discard.queueButton("Discard");
    discard.queue(runWizard([&](WizardDriver &driver) { question = driver.cancel("Yes"); }));
    action("actionNewComic")->trigger();
    QCOMPARE(discard.texts().value(0), QStringLiteral("The book has been modified."));
    QCOMPARE(question, QStringLiteral("Are you sure you want to cancel ?"));
    QVERIFY(!controller()->book());
    QCOMPARE(tabTexts(), QStringList{"Welcome"});
}

void TestNewBook::aNewBookOpensAgainBeforeItsFirstSave_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("bookType");
    QTest::newRow("comic") << "English" << false << int(Vellor::ComicBookType);
    QTest::newRow("manga") << "Japanese" << true << int(Vellor::MangaBookType);
}

void TestNewBook::aNewBookOpensAgainBeforeItsFirstSave()
{
    QFETCH(QString, language);
    QFETCH(bool, vertical);
    QFETCH(int, bookType);
    QTemporaryDir folder;
    NewBookChoice choice;
    choice.language = language;
    choice.title = "Harbour Lights";
    choice.author = "Mira Okafor";
    choice.publisher = "Breakwater";
    choice.cover = writeCover("lights.png", QSize(700, 1000));
    choice.folder = folder.path();
    choice.verticalMovement = vertical;
    PxTest::ModalAnswerer answerer;
    answerer.queue(runWizard([&](WizardDriver &driver) {
        driver.fill(choice);
        driver.press(QWizard::FinishButton);
    }));
    answerer.queue(addNoPages);
    action("actionNewComic")->trigger();
    QVERIFY(controller()->book());
    const QString opf = QDir(folder.path()).filePath("content.opf");
    // The path is taken from the book in memory and serves as the reference for both later
    // readings of the package.
    const QString cover = controller()->book()->bookMetadata().coverImage().path();
    QVERIFY(QFileInfo(cover).isFile());

    // What is on disk now is what a crash (kill -9) before the first Save leaves: read afresh
    // by a book object of its own, it is the book the wizard described.
    const auto check = [&](Vellor::FixedLayoutBook *book) {
        QVERIFY(book);
        QCOMPARE(book->bookType(), bookType);
        QCOMPARE(book->pageCount(), 0);
        const BookMetadata metadata = book->bookMetadata();
        QCOMPARE(metadata.title(), choice.title);
        QCOMPARE(metadata.author(), choice.author);
        QCOMPARE(metadata.publisher(), choice.publisher);
        QCOMPARE(metadata.coverImage().id(), QStringLiteral("cover-image"));
        QCOMPARE(QDir(book->bookDirectory()).absoluteFilePath(metadata.coverImage().path()), cover);
    };
    // The controller still has its book open here, unsaved. Opening through the factory gives a
    // separate object owned by the test, so only what is on disk can pass the checks; it is
    // released before the controller closes and reopens the book.
    std::unique_ptr<Vellor::FixedLayoutBook> fresh(Vellor::BookFactory::instance()->openBook(opf));
    check(fresh.get());
    fresh.reset();

    // Close Book and Discard: the folder still opens as that book.
    QVERIFY(controller()->closeBook(BookController::DiscardChanges));
    PxTest::ModalAnswerer reopen;
    // An empty book asks for pages when it is opened as well, so the reopen needs its own answer.
    reopen.queue(addNoPages);
    controller()->openBookAction(opf);
    check(controller()->book());
    QVERIFY(!consoleText().contains("not found!"));
}

void TestNewBook::aNewComicShowsTheComicToolBarWithTheZoomOfItsPage()
{
    QTemporaryDir folder;
    NewBookChoice choice;
    choice.language = "English";
    choice.title = "Lantern Row";
    choice.author = "Ines Varga";
    choice.publisher = "Quayside Press";
    choice.cover = writeCover("row.png", QSize(600, 800));
    choice.folder = folder.path();
    const QString sources = m_dir->filePath("sources");
    QVERIFY(QDir().mkpath(sources));
    QVERIFY(PageSources::writePng(sources + "/first.png", Qt::red));
    PxTest::ModalAnswerer answerer;
    answerer.queue(runWizard([&](WizardDriver &driver) {
        driver.fill(choice);
        driver.press(QWizard::FinishButton);
    }));
    answerer.queue(PageSources::chooseFiles({sources + "/first.png"}));
    answerer.queue([](QWidget *dialog) {
        if (!dialog->findChild<QCheckBox *>(QStringLiteral("isDontShow")))
            return false;
        return PxTest::ModalAnswerer::accept(dialog);
    });
    QTest::mouseClick(MainWindow::instance()->findChild<QToolButton *>("tbNew"), Qt::LeftButton);
    QVERIFY(controller()->book());
    QCOMPARE(controller()->book()->pageCount(), 1);

    // As after opening a book: the comic tool bar is there, its zoom box telling the page's zoom.
    QTRY_VERIFY(comicToolBar() && comicToolBar()->isVisible());
    auto *box = comicToolBar()->findChild<ZoomLevelComboBox *>();
    QVERIFY(box && box->isVisible());
    QWebView *view = designWebView();
    QVERIFY(view);
    // Rounding matters because the factor is a floating-point number: 0.29 * 100 comes out just
    // below 29 and would be cut to 28.
    QTRY_COMPARE(shownZoom(box), qRound(view->zoomFactor() * 100));
    QCOMPARE(box->currentText(), QStringLiteral("100%"));

    // A typed zoom is applied as typed.
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    // Selecting the text makes the keys replace "100%" instead of being added to it. The box then
    // puts the percent sign back by itself.
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), "40");
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    QTRY_COMPARE(qRound(view->zoomFactor() * 100), 40);
    QCOMPARE(box->currentText(), QStringLiteral("40%"));

    // Saved, closed and opened again, the tool bar shows the same way.
    QVERIFY(controller()->saveBook());
    QVERIFY(controller()->closeBook(BookController::DiscardChanges));
    controller()->openBookAction(QDir(folder.path()).filePath("content.opf"));
    QVERIFY(controller()->book());
    QTRY_VERIFY(comicToolBar() && comicToolBar()->isVisible());
    // Tool bar, box and view are looked up again after the reopen. The box has to agree with the
    // view, whatever zoom that is; the 40 percent from before is not demanded.
    box = comicToolBar()->findChild<ZoomLevelComboBox *>();
    QTRY_COMPARE(shownZoom(box), qRound(designWebView()->zoomFactor() * 100));
}

void TestNewBook::aFolderTypedWithAClimbAfterALinkHoldsTheBookItsMarkAndItsReopen_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("bookType");
    QTest::newRow("comic") << "English" << int(Vellor::ComicBookType);
    QTest::newRow("manga") << "Japanese" << int(Vellor::MangaBookType);
}

void TestNewBook::aFolderTypedWithAClimbAfterALinkHoldsTheBookItsMarkAndItsReopen()
{
    QFETCH(QString, language);
    QFETCH(int, bookType);
    // link leads to real/deep: link/../Harbour is real/Harbour to the system, though its name
    // reads as Harbour beside link.
    const QString root = QFileInfo(m_dir->path()).canonicalFilePath();
    QVERIFY(QDir(root).mkpath("real/deep"));
    // A relative link target is resolved from the directory that holds the link, so this one means
    // real/deep under root.
    QCOMPARE(::symlink("real/deep", QFile::encodeName(root + "/link").constData()), 0);
    // The path is joined as plain text to keep the climb in it. Cleaning it by name would cancel
    // "link/.." and give byName, the folder that must never appear.
    const QString typed = root + "/link/../Harbour";
    const QString real = root + "/real/Harbour";
    const QString byName = root + "/Harbour";

    NewBookChoice choice;
    choice.language = language;
    choice.title = "Harbour";
    choice.author = "Mira Okafor";
    choice.cover = writeCover("harbour.png", QSize(700, 1000));
    choice.folder = typed;
    PxTest::ModalAnswerer answerer;
    answerer.queue(runWizard([&](WizardDriver &driver) {
        driver.fill(choice);
        driver.press(QWizard::FinishButton);
    }));
    answerer.queue(addNoPages);
    action("actionNewComic")->trigger();

    Vellor::FixedLayoutBook *book = controller()->book();
    QVERIFY(book);
    QCOMPARE(book->bookType(), bookType);
    // The book is expected to report the resolved folder, not the path as typed.
    QCOMPARE(book->bookDirectory(), real);
    QCOMPARE(book->opfPath(), real + "/content.opf");
    QVERIFY(QFileInfo(real + "/content.opf").isFile());
    // The lock file lies in the real folder while the book is open, is gone after closing, and is
    // back after the reopen below.
    QVERIFY(QFileInfo(real + "/" + Vellor::BookLock::kFileName).isFile());
    QVERIFY(QFileInfo(QDir(real).absoluteFilePath(book->bookMetadata().coverImage().path())).isFile());
    QVERIFY2(!QFileInfo::exists(byName), qPrintable(byName));
    // The remembered parent is resolved too: root/real, not root/link/.. as typed.
    QCOMPARE(QSettings().value("comics.new.directory").toString(), root + "/real");

    // Closed without a save and opened again by the path as typed: the same book, nothing
    // made beside the link.
    QVERIFY(controller()->closeBook(BookController::DiscardChanges));
    QVERIFY(!QFileInfo::exists(real + "/" + Vellor::BookLock::kFileName));
    PxTest::ModalAnswerer reopen;
    reopen.queue(addNoPages);
    controller()->openBookAction(typed + "/content.opf");
    book = controller()->book();
    QVERIFY(book);
    QCOMPARE(book->opfPath(), real + "/content.opf");
    QCOMPARE(book->bookType(), bookType);
    QCOMPARE(book->bookMetadata().title(), choice.title);
    QCOMPARE(book->bookMetadata().author(), choice.author);
    QVERIFY(QFileInfo(real + "/" + Vellor::BookLock::kFileName).isFile());
    QVERIFY2(!QFileInfo::exists(byName), qPrintable(byName));
}

int main(int argc, char **argv)
{
    // The application object has to exist before the first test creates the main window. The test
    // object is made after it and so destroyed before it.
    LXApplication app(argc, argv);
    // Without this, closing the last visible window would ask the application to quit in the
    // middle of the run.
    app.setQuitOnLastWindowClosed(false);
    TestNewBook test;
    // qExec returns the number of failed tests, so the exit code is 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_newbook.moc"
