// The new-book wizard driven by hand: its frame and steps, when Continue and Finish may be
// pressed, the question at cancel, and the record it fills from what was entered.

#include "helpers/WizardDriver.h"

#include "tests/support/ModalAnswerer.h"
#include "tests/support/SettingsSandbox.h"

#include "app/wizard/MetaDataPage.h"
#include "app/wizard/NewBookWizard.h"
#include "app/wizard/PanelSelectionPage.h"
#include "book/BookMetadata.h"
#include "book/BookType.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

#include <memory>

namespace {

// Operates a new NewBookWizard in each test through WizardDriver and compares buttons, status text
// and the resulting record with what was entered. Before each test init() makes a temporary folder
// with a cover picture and an empty "book" folder, clears the settings and shows the wizard;
// cleanup() takes the wizard down again. validChoice() gives the entries of an acceptable book, so
// a test changes only the part it is about. Icons are turned into images here because QIcon has no
// comparison of its own.
QImage iconImage(const QIcon &icon)
{
    // Both sides of a comparison need the same size and pixel format, or equal pictures could
    // count as different.
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The wizard, its driver and the working folder are made anew for each test and each data row;
// only the sandbox and the home folder last for the whole run. m_driver is declared after m_wizard
// and so is destroyed before the wizard it points to.
class TestNewBookWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnTheFirstStepWithItsOwnButtonTexts();
    void continueWaitsForALanguage();
    void theArrowFollowsTheCurrentStep();
    void finishWaitsForEveryRequiredEntry();
    void theFolderIsCheckedAfreshAtEachFinish_data();
    void theFolderIsCheckedAfreshAtEachFinish();
    void cancelAsksFirst_data();
    void cancelAsksFirst();
    void finishFillsTheRecord_data();
    void finishFillsTheRecord();
    void bookFolderLosesTrailingSeparators_data();
    void bookFolderLosesTrailingSeparators();
    void theFirstPageSetsTheMovementOnTheSecond();
    void bothStepsShowWholeBesideTheStepList();
    void typingALocationMakesAndRemovesNothing();

private:
    // Both pages filled for a valid book; stops before Finish.
    NewBookChoice validChoice(const QString &language) const;
    // The label belongs to the second page and can be read whichever step is showing.
    QLabel *metaDataStatus() const { return m_wizard->page(1)->findChild<QLabel *>("lblStatus"); }
    QStringList sideBarMarks() const;

    SettingsSandbox m_sandbox;
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_cover;
    std::unique_ptr<NewBookWizard> m_wizard;
    std::unique_ptr<WizardDriver> m_driver;
};

// Points HOME at a temporary folder, so that a default location in the user's documents does not
// lead to the real ones.
void TestNewBookWizard::initTestCase()
{
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QVERIFY(QDir(m_home.path()).mkpath("Documents"));
    // Proves that the redirection took effect; if it did not, no test runs.
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), m_home.filePath("Documents"));
}

// Runs before each test and each data row. The settings are cleared before the wizard is built, as
// a finished test leaves "comics.new.directory" behind and the next wizard must not start from it.
void TestNewBookWizard::init()
{
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_cover = m_dir->filePath("cover.png");
    QImage cover(600, 800, QImage::Format_RGB32);
    cover.fill(QColor("#3366aa"));
    QVERIFY(cover.save(m_cover));
    // This is the folder of a valid choice: it exists and is empty. Tests that need a refused
    // folder put something into it.
    QVERIFY(QDir(m_dir->path()).mkdir("book"));
    m_wizard = std::make_unique<NewBookWizard>(nullptr);
    m_driver = std::make_unique<WizardDriver>(m_wizard.get());
    m_wizard->show();
    // Focus and visibility can be relied on only once the window is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard.get()));
}

// The driver holds a plain pointer to the wizard, so it goes first. The folder stays until the
// next init() replaces it.
void TestNewBookWizard::cleanup()
{
    m_driver.reset();
    m_wizard.reset();
}

// Fills in what both pages require and leaves firstPageClicks and verticalMovement for the test to
// set. The paths lie in the current m_dir, so a choice is good for one test only.
NewBookChoice TestNewBookWizard::validChoice(const QString &language) const
{
    NewBookChoice choice;
    choice.language = language;
    choice.title = "Harbour Lights";
    choice.author = "Mira Olsen";
    choice.publisher = "Northwind";
    choice.cover = m_cover;
    choice.folder = m_dir->filePath("book");
    return choice;
}

// Gives one string for each row of the step list, with " <" added where the row's icon looks like
// the arrow. On the first step this is "Panel Selection <" and "Metadata & Settings", so one
// comparison covers texts, order and arrow.
QStringList TestNewBookWizard::sideBarMarks() const
{
    auto *list = m_wizard->findChild<QListWidget *>("pagesList");
    const QImage arrow = iconImage(QIcon(":/icon/icons/next.svg"));
    QStringList marks;
    for (int row = 0; row < list->count(); ++row)
        marks << list->item(row)->text() + (iconImage(list->item(row)->icon()) == arrow ? " <" : "");
    return marks;
}

// Checks the state before any input. The two page types verified here are what other tests rely on
// when they cast page(0) and page(1) without a check.
void TestNewBookWizard::opensOnTheFirstStepWithItsOwnButtonTexts()
{
    QCOMPARE(m_wizard->windowTitle(), QStringLiteral("Panelora"));
    QCOMPARE(m_wizard->wizardStyle(), QWizard::MacStyle);
    QVERIFY(m_wizard->testOption(QWizard::IgnoreSubTitles));
    QVERIFY(!(m_wizard->windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(m_wizard->currentId(), 0);
    QVERIFY(qobject_cast<PanelSelectionPage *>(m_wizard->page(0)));
    QVERIFY(qobject_cast<MetaDataPage *>(m_wizard->page(1)));
    QVERIFY(m_wizard->page(1)->isCommitPage());
    QCOMPARE(m_wizard->buttonText(QWizard::BackButton), QStringLiteral("Go Back"));
    QCOMPARE(m_wizard->buttonText(QWizard::NextButton), QStringLiteral("Continue"));
    QCOMPARE(m_wizard->buttonText(QWizard::CancelButton), QStringLiteral("Cancel"));
    QCOMPARE(m_wizard->buttonText(QWizard::FinishButton), QStringLiteral("Start Adding Pages"));
    // StrongFocus lets the button take the focus by Tab as well as by click.
    QCOMPARE(m_wizard->button(QWizard::NextButton)->focusPolicy(), Qt::StrongFocus);
    // Typing a language's name picks it at once.
    QCOMPARE(m_wizard->focusWidget(), m_wizard->findChild<QComboBox *>("cbLang"));
    // The type stays unknown until Finish fills the record; the cancel test uses the same value to
    // show that nothing was filled.
    QCOMPARE(m_wizard->bookMetadata().bookType(), int(Vellor::UnknownBookType));
}

// Goes in both directions: a language enables Continue, going back to the prompt disables it, and
// another language enables it again.
void TestNewBookWizard::continueWaitsForALanguage()
{
    QAbstractButton *next = m_driver->button(QWizard::NextButton);
    QVERIFY(next->isVisible());
    QVERIFY(!next->isEnabled());
    m_driver->chooseLanguage("German");
    QVERIFY(next->isEnabled());
    m_driver->choosePrompt();
    QVERIFY(!next->isEnabled());
    // A disabled Continue leaves the wizard where it is.
    m_driver->press(QWizard::NextButton);
    QCOMPARE(m_wizard->currentId(), 0);
    m_driver->chooseLanguage("Dutch");
    QVERIFY(next->isEnabled());
    m_driver->press(QWizard::NextButton);
    QCOMPARE(m_wizard->currentId(), 1);
}

// Walks forward and back once, so the arrow has to leave a row as well as reach one.
void TestNewBookWizard::theArrowFollowsTheCurrentStep()
{
    QCOMPARE(sideBarMarks(), (QStringList{"Panel Selection <", "Metadata & Settings"}));
    m_driver->chooseLanguage("English");
    m_driver->press(QWizard::NextButton);
    QCOMPARE(sideBarMarks(), (QStringList{"Panel Selection", "Metadata & Settings <"}));
    // Entering the page validates it at once.
    QVERIFY(metaDataStatus()->text().contains("Author is mandatory!"));
    QVERIFY(!m_driver->button(QWizard::FinishButton)->isEnabled());
    m_driver->press(QWizard::BackButton);
    QCOMPARE(sideBarMarks(), (QStringList{"Panel Selection <", "Metadata & Settings"}));
    // The language chosen earlier is still there after Go Back, so Continue needs no new choice.
    QVERIFY(m_driver->button(QWizard::NextButton)->isEnabled());
}

// Enters folder, title, author and cover one by one. Finish has to stay disabled until the last of
// them, then follow the author field as it is emptied and filled again.
void TestNewBookWizard::finishWaitsForEveryRequiredEntry()
{
    NewBookChoice choice = validChoice("English");
    QAbstractButton *finish = m_driver->button(QWizard::FinishButton);
    m_driver->chooseLanguage(choice.language);
    m_driver->press(QWizard::NextButton);
    QVERIFY(finish->isVisible());
    QVERIFY(!finish->isEnabled());
    m_driver->type("txtFolder", choice.folder);
    QVERIFY(!finish->isEnabled());
    m_driver->type("txtTitle", choice.title);
    QVERIFY(!finish->isEnabled());
    m_driver->type("txtAuthor", choice.author);
    QVERIFY(!finish->isEnabled());
    // The whole text is compared, not just searched: a single list item shows that folder, title
    // and author no longer raise a message.
    QCOMPARE(metaDataStatus()->text(), QStringLiteral("<ul><li>Please specify a cover image</li></ul>"));
    m_driver->chooseCover(choice.cover);
    QVERIFY(finish->isEnabled());
    QCOMPARE(metaDataStatus()->text(), QString());

    m_driver->type("txtAuthor", "");
    QVERIFY(!finish->isEnabled());
    QCOMPARE(metaDataStatus()->text(), QStringLiteral("<ul><li>Author is mandatory!</li></ul>"));
    // An author made of blanks counts as missing.
    m_driver->type("txtAuthor", "   ");
    QVERIFY(!finish->isEnabled());
    m_driver->type("txtAuthor", choice.author);
    QVERIFY(finish->isEnabled());
    // A folder that already holds something is refused; Finish stays usable, since the folder
    // can be emptied outside the wizard, but a press checks it and stays.
    QVERIFY(QDir(m_dir->path()).mkpath("book/left-over"));
    // Making a folder outside the wizard does not touch the page, so one letter of the title is
    // changed to have the entries checked again.
    m_driver->type("txtTitle", "Harbour Light");
    QVERIFY(metaDataStatus()->text().contains("The folder specified is not empty!"));
    QVERIFY(finish->isEnabled());
    m_driver->press(QWizard::FinishButton);
    QVERIFY(m_wizard->isVisible());
    QVERIFY(metaDataStatus()->text().contains("The folder specified is not empty!"));
}

// Two faults, each cured outside the wizard and each tried with and without a return to it. For
// "later/book" only the parent "later" is missing; the cure makes that alone, as the book folder
// itself need not exist.
void TestNewBookWizard::theFolderIsCheckedAfreshAtEachFinish_data()
{
    // The folder typed, what was wrong with it, what puts it right outside the wizard, and
    // whether the user then comes back to the wizard from another window before Finish.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("cure");
    QTest::addColumn<bool>("comeBack");
    QTest::newRow("parent made, then Finish") << "later/book" << "later should exist" << "make later" << false;
    QTest::newRow("parent made, back to the wizard") << "later/book" << "later should exist" << "make later" << true;
    QTest::newRow("folder emptied, then Finish")
        << "book" << "The folder specified is not empty!" << "empty book" << false;
    QTest::newRow("folder emptied, back to the wizard")
        << "book" << "The folder specified is not empty!" << "empty book" << true;
}

// The wizard has to notice a cure it was not told about, either when it becomes active again or at
// the press of Finish.
void TestNewBookWizard::theFolderIsCheckedAfreshAtEachFinish()
{
    QFETCH(QString, folder);
    QFETCH(QString, problem);
    QFETCH(QString, cure);
    QFETCH(bool, comeBack);
    // Made for all rows, though it matters only where "book" is the chosen folder.
    QVERIFY(QDir(m_dir->path()).mkpath("book/left-over"));
    NewBookChoice choice = validChoice("English");
    choice.folder = m_dir->filePath(folder);
    m_driver->fill(choice);
    QVERIFY2(metaDataStatus()->text().contains(problem), qPrintable(metaDataStatus()->text()));
    // Pressed while the fault still stands: the wizard must stay open and keep its message. This
    // also shows that the later success comes from the cure.
    m_driver->press(QWizard::FinishButton);
    QVERIFY(m_wizard->isVisible());
    QVERIFY(metaDataStatus()->text().contains(problem));

    if (cure == QLatin1String("make later"))
        QVERIFY(QDir(m_dir->path()).mkpath("later"));
    else
        QVERIFY(QDir(m_dir->filePath("book")).rmdir("left-over"));
    // Another window has to become active first, as otherwise the wizard would not be activated
    // anew. Nothing is typed in between, so the message can only vanish through a fresh check; the
    // comparison is retried while events are still arriving.
    if (comeBack) {
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        m_wizard->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_wizard.get()));
        QTRY_COMPARE(metaDataStatus()->text(), QString());
    }
    // Without the return, no check has run since the cure, so the press itself has to look at the
    // folder again.
    QVERIFY(m_driver->button(QWizard::FinishButton)->isEnabled());
    m_driver->press(QWizard::FinishButton);
    QCOMPARE(m_wizard->result(), int(QDialog::Accepted));
    QCOMPARE(m_wizard->bookMetadata().bookDirectory(), m_dir->filePath(folder));
}

// Both answers on both steps by button, and both by Escape on the second step, where there is an
// entry to lose.
void TestNewBookWizard::cancelAsksFirst_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("first step, No") << 0 << "No" << false;
    QTest::newRow("first step, Yes") << 0 << "Yes" << false;
    QTest::newRow("second step, No") << 1 << "No" << false;
    QTest::newRow("second step, Yes") << 1 << "Yes" << false;
    QTest::newRow("Escape, No") << 1 << "No" << true;
    QTest::newRow("Escape, Yes") << 1 << "Yes" << true;
}

// Yes has to close the wizard as rejected with an unfilled record; No has to leave step, language
// and title as they were.
void TestNewBookWizard::cancelAsksFirst()
{
    QFETCH(int, step);
    QFETCH(QString, answer);
    QFETCH(bool, byEscape);
    m_driver->chooseLanguage("Japanese");
    if (step == 1) {
        m_driver->press(QWizard::NextButton);
        m_driver->type("txtTitle", "Moon Gate");
    }
    QSignalSpy finished(m_wizard.get(), &QDialog::finished);
    // The answer is queued before the question is raised, because a modal box holds up the call
    // that opens it until it is answered.
    PxTest::ModalAnswerer question;
    question.queueButton(answer);
    // Escape must raise the same question as the button; a plain dialog would close at once.
    if (byEscape)
        QTest::keyClick(m_wizard.get(), Qt::Key_Escape);
    else
        m_driver->press(QWizard::CancelButton);

    QCOMPARE(question.texts(), QStringList{"Are you sure you want to cancel ?"});
    QCOMPARE(question.titles(), QStringList{"Panelora"});
    if (answer == "Yes") {
        QVERIFY(!m_wizard->isVisible());
        // The signal comes exactly once after Yes and, as checked further down, not at all after
        // No.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(m_wizard->result(), int(QDialog::Rejected));
        QCOMPARE(m_wizard->bookMetadata().bookType(), int(Vellor::UnknownBookType));
        return;
    }
    QVERIFY(m_wizard->isVisible());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(m_wizard->currentId(), step);
    QCOMPARE(m_wizard->findChild<QComboBox *>("cbLang")->currentText(), QStringLiteral("Japanese"));
    if (step == 1)
        QCOMPARE(m_wizard->findChild<QLineEdit *>("txtTitle")->text(), QStringLiteral("Moon Gate"));
}

// Each row gives the entries that shape the book and the five values the record must then hold.
// The canvas is 800 by 1280 except in landscape, where the sides are swapped.
void TestNewBookWizard::finishFillsTheRecord_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("bookType");
    QTest::addColumn<int>("writingMode");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("canvas");
    // Right to left comes with the language here, without a click. Vertical movement turns it into
    // VerticalRl and leaves no orientation, as in the German row.
    QTest::newRow("Japanese, vertical movement")
        << "Japanese" << QStringList() << true << int(Vellor::MangaBookType) << int(BookMetadata::VerticalRl)
        << int(BookMetadata::None) << QSize(800, 1280);
    QTest::newRow("English") << "English" << QStringList() << false << int(Vellor::ComicBookType)
                             << int(BookMetadata::HorizontalLr) << int(BookMetadata::Portrait) << QSize(800, 1280);
    // Chinese also reads right to left without a click, but the movement stays horizontal, so the
    // orientation remains. The user's own panels keep the comic type.
    QTest::newRow("Chinese with panel view")
        << "Chinese" << QStringList{"rb_userPanel"} << false << int(Vellor::ComicBookType)
        << int(BookMetadata::HorizontalRl) << int(BookMetadata::Portrait) << QSize(800, 1280);
    // Virtual panels alone change the type: a French book becomes the manga type though it still
    // reads from left to right.
    QTest::newRow("French, virtual panels, landscape")
        << "French" << QStringList{"rb_virtualPanel", "rb_landscape"} << false << int(Vellor::MangaBookType)
        << int(BookMetadata::HorizontalLr) << int(BookMetadata::Landscape) << QSize(1280, 800);
    // German does not start from right to left, so rb_rl has to be clicked before the vertical
    // mode can be VerticalRl.
    QTest::newRow("German, right to left, virtual, vertical")
        << "German" << QStringList{"rb_virtualPanel", "rb_rl"} << true << int(Vellor::MangaBookType)
        << int(BookMetadata::VerticalRl) << int(BookMetadata::None) << QSize(800, 1280);
}

// Fills both pages from the row, presses Finish and compares the record field by field, including
// values that no row enters, such as the border and the empty contents page.
void TestNewBookWizard::finishFillsTheRecord()
{
    QFETCH(QString, language);
    QFETCH(QStringList, clicks);
    QFETCH(bool, vertical);
    QFETCH(int, bookType);
    QFETCH(int, writingMode);
    QFETCH(int, orientation);
    QFETCH(QSize, canvas);
    NewBookChoice choice = validChoice(language);
    choice.firstPageClicks = clicks;
    choice.verticalMovement = vertical;
    m_driver->fill(choice);
    QVERIFY(m_driver->button(QWizard::FinishButton)->isEnabled());
    m_driver->press(QWizard::FinishButton);

    QVERIFY(!m_wizard->isVisible());
    QCOMPARE(m_wizard->result(), int(QDialog::Accepted));
    const BookMetadata record = m_wizard->bookMetadata();
    QCOMPARE(record.bookType(), bookType);
    QCOMPARE(record.writingMode(), writingMode);
    QCOMPARE(record.orientation(), orientation);
    QCOMPARE(QSize(record.originalWidth(), record.originalHeight()), canvas);
    // Compared with what the first page reports, so the table needs no language codes. The next
    // check rules out that both are merely empty.
    QCOMPARE(record.language(), static_cast<PanelSelectionPage *>(m_wizard->page(0))->language());
    QVERIFY(!record.language().isEmpty());
    QCOMPARE(record.title(), choice.title);
    QCOMPARE(record.author(), choice.author);
    QCOMPARE(record.publisher(), choice.publisher);
    QCOMPARE(record.bookDirectory(), choice.folder);
    QCOMPARE(m_wizard->bookDirectory(), choice.folder);
    // The record names the picture at the place it was chosen from, and it is not yet marked as
    // imported.
    QCOMPARE(record.coverImage(), CoverImage("cover-image", m_cover));
    QVERIFY(!record.isCoverImported());
    QCOMPARE(record.borderWidth, 3);
    QCOMPARE(record.borderColor, QColor(Qt::black));
    QCOMPARE(record.tocPage(), QString());
    // The parent of the book folder is remembered, not the folder itself: for m_dir/book this is
    // m_dir.
    QCOMPARE(QSettings().value("comics.new.directory").toString(), m_dir->path());
}

// All four spellings have to lead to the same folder, with the plain one as the measure.
void TestNewBookWizard::bookFolderLosesTrailingSeparators_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("folder");
    QTest::newRow("one slash") << "book/" << "book";
    QTest::newRow("three slashes") << "book///" << "book";
    QTest::newRow("spaces around") << "  book/  " << "book";
    QTest::newRow("no slash") << "book" << "book";
}

void TestNewBookWizard::bookFolderLosesTrailingSeparators()
{
    QFETCH(QString, typed);
    QFETCH(QString, folder);
    NewBookChoice choice = validChoice("English");
    // Puts the full path in place of the word and leaves the blanks and slashes around it, so "
    // book/  " becomes the path of "book" with a slash and the blanks.
    choice.folder = typed.replace("book", m_dir->filePath("book"));
    m_driver->fill(choice);
    // The folder is already cleaned while the wizard is open, not only in the record made at
    // Finish.
    QCOMPARE(m_wizard->bookDirectory(), m_dir->filePath(folder));
    m_driver->press(QWizard::FinishButton);
    QCOMPARE(m_wizard->result(), int(QDialog::Accepted));
    QCOMPARE(m_wizard->bookMetadata().bookDirectory(), m_dir->filePath(folder));
    // A separator left at the end could make the book folder itself pass for its own parent.
    QCOMPARE(QSettings().value("comics.new.directory").toString(), m_dir->path());
}

// The pages are linked: a choice on the first one resets the panel movement on the second, even
// after the user has set it there.
void TestNewBookWizard::theFirstPageSetsTheMovementOnTheSecond()
{
    m_driver->chooseLanguage("Japanese");
    m_driver->press(QWizard::NextButton);
    m_driver->chooseVerticalMovement();
    auto *meta = static_cast<MetaDataPage *>(m_wizard->page(1));
    QVERIFY(meta->isVerticalPanelMovement());
    // Back on the first page a new language tells the second page: horizontal again.
    m_driver->press(QWizard::BackButton);
    // Chinese reads from right to left as Japanese does, so the reset comes from choosing a
    // language and not from a change of direction.
    m_driver->chooseLanguage("Chinese");
    QVERIFY(!meta->isVerticalPanelMovement());
    // The root folder keeps its separator.
    meta->setBookDirectory("/");
    // Stripping the separator here as for other folders would leave an empty path.
    QCOMPARE(m_wizard->bookDirectory(), QStringLiteral("/"));
}

// Compares the areas of page and step list in wizard coordinates on both steps, then again with
// the longest content open. Pictures are saved only if PX_SCREENSHOT_DIR is set.
void TestNewBookWizard::bothStepsShowWholeBesideTheStepList()
{
    const QString folder = qEnvironmentVariable("PX_SCREENSHOT_DIR");
    auto *sideBar = m_wizard->findChild<QListWidget *>("pagesList");
    if (!folder.isEmpty())
        m_wizard->grab().save(QDir(folder).filePath(QStringLiteral("new-book-start.png")));
    m_driver->chooseLanguage("Japanese");
    for (int step = 0; step < 2; ++step) {
        QWizardPage *page = m_wizard->page(step);
        const QRect pageArea(page->mapTo(m_wizard.get(), QPoint(0, 0)), page->size());
        const QRect listArea(sideBar->mapTo(m_wizard.get(), QPoint(0, 0)), sideBar->size());
        QVERIFY(m_wizard->rect().contains(pageArea));
        // right() is the last column inside the rectangle: a list at x = 0 that is 180 wide ends
        // at 179, so a page may start at 180 but not at 179.
        QVERIFY(listArea.right() < pageArea.left());
        // A window too small for its contents can squeeze a page below its minimum, which the
        // position checks alone would not show.
        QVERIFY(page->width() >= page->minimumWidth());
        QVERIFY(page->height() >= page->minimumHeight());
        const QImage shot = m_wizard->grab().toImage();
        if (!folder.isEmpty())
            shot.save(QDir(folder).filePath(QStringLiteral("new-book-step-%1.png").arg(step + 1)));
        if (step == 0)
            m_driver->press(QWizard::NextButton);
    }
    // Filled in, with the advanced settings open on the virtual-panel tab.
    m_driver->type("txtTitle", "Moon Gate");
    m_driver->type("txtAuthor", "Aki Mori");
    m_driver->chooseCover(m_cover);
    m_driver->chooseVerticalMovement();
    QWizardPage *page = m_wizard->page(1);
    // Measured again, since the opened settings may have made the page larger than it was in the
    // loop.
    QVERIFY(m_wizard->rect().contains(QRect(page->mapTo(m_wizard.get(), QPoint(0, 0)), page->size())));
    for (QWidget *field : page->findChildren<QWidget *>()) {
        // Hidden fields, such as those on the other tabs, may not have been laid out, so their
        // positions say nothing.
        if (field->isVisible())
            QVERIFY2(page->rect().contains(QRect(field->mapTo(page, QPoint(0, 0)), field->size())),
                     qPrintable(field->objectName()));
    }
    if (!folder.isEmpty())
        m_wizard->grab().save(QDir(folder).filePath(QStringLiteral("new-book-advanced.png")));
}

// The folder is checked at every key typed: the check asks the system and changes nothing,
// neither in the folders of the path as it is typed nor a folder of the user's that bears the
// name the check once used for a folder it made and removed.
void TestNewBookWizard::typingALocationMakesAndRemovesNothing()
{
    // The folders down to shelf/a/b exist, but the "New Book" typed later does not, so the
    // accepted path is one whose last part is still missing.
    const QString shelf = m_dir->filePath("shelf");
    const QString users = shelf + "/temp_px3_dir_check";
    QVERIFY(QDir().mkpath(shelf + "/a/b"));
    QVERIFY(QDir().mkpath(users));
    // Without IN_NONBLOCK the read at the end would wait for ever in the good case, where no event
    // has come.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    // Opening and reading a folder are not in the list, because the check is free to look; what
    // counts is entries made, removed, moved or given other attributes.
    const uint32_t changes = IN_CREATE | IN_DELETE | IN_DELETE_SELF | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB;
    // inotify does not descend into subfolders, so each folder is watched by itself. The watches
    // start after the test has made its own folders, which would otherwise be reported as changes.
    for (const QString &folder : {m_dir->path(), m_dir->filePath("book"), shelf, shelf + "/a", shelf + "/a/b", users})
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(folder).constData(), changes) >= 0);

    m_driver->chooseLanguage("English");
    m_driver->press(QWizard::NextButton);
    m_driver->type("txtTitle", "Harbour Lights");
    m_driver->type("txtAuthor", "Mira Olsen");
    m_driver->chooseCover(m_cover);
    // Typed a key at a time: every prefix of the path is checked on the way.
    m_driver->type("txtFolder", shelf + "/a/b/New Book");
    QCOMPARE(m_wizard->bookDirectory(), shelf + "/a/b/New Book");
    // An empty status means the location is accepted: the parent is there, and the missing last
    // folder is no fault.
    QCOMPARE(metaDataStatus()->text(), QString());
    // An existing empty folder is accepted as well, whatever its name, and has to be there
    // unchanged afterwards.
    m_driver->type("txtFolder", users);
    QCOMPARE(metaDataStatus()->text(), QString());
    QVERIFY(m_driver->button(QWizard::FinishButton)->isEnabled());

    char events[4096];
    // The leading :: is needed because the new variable read hides the function of that name. With
    // no event waiting, the call returns -1 at once; a single event would give a positive size.
    const ssize_t read = ::read(watch, events, sizeof events);
    ::close(watch);
    // Compared only after the descriptor is closed, as a failed comparison leaves the function at
    // once.
    QCOMPARE(read, ssize_t(-1));
    // Looks at the disk as well: the user's folder is still there, and the typed one was not made.
    QVERIFY(QFileInfo(users).isDir());
    QVERIFY(!QFileInfo::exists(shelf + "/a/b/New Book"));
}

// Creates the application object the widgets need and runs the tests. The class with Q_OBJECT is
// defined in this .cpp, so moc's output has to be included after it.
QTEST_MAIN(TestNewBookWizard)
#include "tst_newbookwizard.moc"
