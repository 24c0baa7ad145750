// The new book's metadata page: its checks and their messages in order, the folder that
// follows the title inside the documents folder, the choosers answered like a user would, and
// edit mode as the metadata dialog runs it. Documents is a folder of the test's own home.

#include "app/wizard/MetaDataPage.h"
#include "web/core/LXQWebView.h"
#include "web/dialogs/HelpDialog.h"

#include "platform/image/ImageBound.h"
#include "tests/support/ImageHeaders.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestFiles.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWizard>
#include <QInputMethodEvent>
#include <QTextDocument>
#include <QtTest>

namespace {

// The tests compare these texts whole with the page's errors(), so a change of wording in the page
// has to be made here as well.
const QString kNotEmpty = QStringLiteral("The folder specified is not empty!");
const QString kNoCover = QStringLiteral("Please specify a cover image");
const QString kNoAuthor = QStringLiteral("Author is mandatory!");
const QString kNoTitle = QStringLiteral("Title is mandatory!");
const QString kBadColor = QStringLiteral("Invalid color!");
const QString kBadCharacters = QStringLiteral("Unsupported characters in path. Book may not get generated");
// The tests write this setting before they open a chooser, to decide where it may start, and read
// it afterwards to see which folder the cover chooser has left behind.
const QString kCoverFolderKey = QStringLiteral("comics.directory");

// Saving an image makes no missing folders, so the parent is made first. A failure of the save
// comes back as false, for the caller to check.
bool writePng(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(60, 80, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image.save(path, "PNG");
}

// Both the object name and the type have to match, at any depth below the page. A widget that was
// renamed, or that became another class, ends the whole run through qFatal, so callers use the
// result without a null check.
template <class T>
T *child(QWidget *page, const char *name)
{
    T *widget = page->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

// What a path looks like in a message once shortened to 45 characters with dots.
QString shortenedForMessage(const QString &path)
{
    // A path of up to 48 characters stays whole. One of 49 becomes its first 22 characters, three
    // dots and its last 22, which is 47 in all.
    return path.size() > 48 ? path.left(22) + QStringLiteral("...") + path.right(22) : path;
}

// Stands in for the first page: it owns the field the metadata page reads.
class PanelTypePage : public QWizardPage
{
public:
    // The field is registered before the page belongs to a wizard. QWizardPage keeps it until
    // addPage, and from then on the other pages of that wizard can read it by this name.
    PanelTypePage()
        : virtualPanels(new QCheckBox(this))
    {
        registerField(QStringLiteral("paneltype.virtual"), virtualPanels);
    }
    // Owned by the page as its child widget. The pointer is public so that a test can tick the box
    // as the user would, and it is valid as long as the page is.
    QCheckBox *virtualPanels;
};

// Notes the folder a file dialog starts in, then chooses path (a cancel when empty).
PxTest::ModalAnswerer::Answer recordingStart(QString *start, const QString &path)
{
    // The returned answer keeps the pointer start, so the caller's string has to outlive the modal
    // dialog. Returning false means that the dialog is not answered yet and is to be looked at
    // again.
    return [start, path](QWidget *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files)
            return false;
        *start = files->directory().absolutePath();
        if (path.isEmpty())
            return PxTest::ModalAnswerer::reject(dialog);
        // The start folder has been noted by now, so the dialog may be moved. The path goes into
        // the name field of Qt's own file dialog, found by its object name, which means that a
        // native dialog could not be answered this way.
        files->setDirectory(QFileInfo(path).absolutePath());
        files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        // QFileDialog::accept is protected, so it is called by name through the meta object.
        QMetaObject::invokeMethod(files, "accept");
        // The dialog stays open when it refuses the name. It counts as answered once it has
        // closed.
        return !files->isVisible();
    };
}

} // namespace

// Each test builds a page of its own, so no field carries over. What the tests share is on disk:
// the home folder and m_files last for the whole run, while the settings and the documents folder
// are emptied before each test.
class TestMetaDataPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init and cleanup around each data row, not just around each function, so every
    // row starts with an empty documents folder and empty settings.
    void init();
    void cleanup();

    void freshPageStartsWithTheDocumentsFolderBlackBordersAndHiddenAdvancedSettings();
    void freshPageInANonEmptyDocumentsFolderListsFourMessagesInOrder();
    void completePageLeavesTheStatusEmpty();
    void typingTheTitleMovesAFolderInsideDocuments_data();
    void typingTheTitleMovesAFolderInsideDocuments();
    void aFolderBrowsedToOutsideDocumentsNoLongerFollowsTheTitle();
    void refusedTitleCharactersNeverEnterTheField_data();
    void refusedTitleCharactersNeverEnterTheField();
    void borderColourText_data();
    void borderColourText();
    void aTitleTooLongToNameTheBookFolderAndFileIsRefused_data();
    void aTitleTooLongToNameTheBookFolderAndFileIsRefused();
    void folderChecks_data();
    void folderChecks();
    void relativeFolderIsRefusedWithTheWorkingFolderShortened();
    void folderTextLosesTrailingSeparatorsButTheRootSurvives_data();
    void folderTextLosesTrailingSeparatorsButTheRootSurvives();
    void coverMustBeAReadableImage_data();
    void coverMustBeAReadableImage();
    void chosenCoverIsTakenAndItsFolderRemembered();
    void cancelledCoverChooserChangesNothing();
    void choosersWithoutAFolderOfTheirOwnStartAtHome_data();
    void choosersWithoutAFolderOfTheirOwnStartAtHome();
    void tocChooserTakesThePageAndCancelClearsIt();
    void folderChooserTakesTheFolderAndCancelKeepsIt();
    void movementDirection_data();
    void movementDirection();
    void pickedColourWarnsOnceOnTheConsoleAndCancelSaysNothing();
    void advancedButtonShowsAndHidesTheSection();
    void editModeLetsAnyFolderPassAndKeepsItStill_data();
    void editModeLetsAnyFolderPassAndKeepsItStill();
    void panelTabsFollowThePanelType_data();
    void panelTabsFollowThePanelType();
    void wizardFieldChoosesThePanelTab();
    void editingAFieldAsksTheOwnerToValidateAgain();
    void everyFieldFitsTheSmallestPage();
    void coverHelpExplainsThatTheCoverIsMandatory();
    void fieldsOnlyBrowseFillsLookReadOnlyAndIgnoreTyping_data();
    void fieldsOnlyBrowseFillsLookReadOnlyAndIgnoreTyping();

private:
    // A page with every field but the folder valid.
    void fillValid(MetaDataPage &page);

    // Holds the settings the choosers read. init clears it, or a folder remembered in one test
    // would decide where a chooser starts in the next.
    SettingsSandbox m_sandbox;
    QTemporaryDir m_home;
    QString m_docs;
    // Covers and working folders live here, apart from the home folder. Nothing empties it between
    // tests, so a file written by one row is still there for the next.
    QTemporaryDir m_files;
    // The one valid cover, written once in initTestCase. The tests that share it have to leave it
    // as it is.
    QString m_png;
};

// HOME has to be set before the documents folder is asked for, because QStandardPaths derives that
// folder from it.
void TestMetaDataPage::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    m_docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // init deletes this folder with all it holds before each test. If it did not lie under the
    // temporary home, the run would wipe the real documents of whoever starts it, so a failure
    // here stops everything.
    QVERIFY2(m_docs.startsWith(m_home.path()), qPrintable(m_docs));
    m_png = m_files.path() + QStringLiteral("/cover.png");
    QVERIFY(writePng(m_png));
}

void TestMetaDataPage::init()
{
    m_sandbox.clear();
    // The folder is removed and made anew, so that a letter or a book folder left by an earlier
    // test cannot bring up the message about a folder that is not empty.
    QDir(m_docs).removeRecursively();
    QVERIFY(QDir().mkpath(m_docs));
}

void TestMetaDataPage::cleanup()
{
    // The working folder belongs to the whole process. Two tests move it into a temporary folder
    // that is gone once they return, so each test ends by going back to the home folder, which
    // lasts for the run.
    QDir::setCurrent(m_home.path());
}

// The title is typed, not set, so the folder follows it: a page still in the documents folder ends
// up at "Night Train" inside it. A test that wants another folder has to set it after this call.
// The edit mode test sets it before on purpose, to show that it stays. The border colour keeps its
// default, which is valid.
void TestMetaDataPage::fillValid(MetaDataPage &page)
{
    page.setAuthor(QStringLiteral("Ana Roth"));
    page.setCoverImage(m_png);
    QTest::keyClicks(child<QLineEdit>(&page, "txtTitle"), QStringLiteral("Night Train"));
}

void TestMetaDataPage::freshPageStartsWithTheDocumentsFolderBlackBordersAndHiddenAdvancedSettings()
{
    MetaDataPage page;
    QCOMPARE(page.bookDirectory(), m_docs);
    QCOMPARE(page.borderColor(), QColor(Qt::black));
    QCOMPARE(child<QLineEdit>(&page, "txtBorderColor")->text(), QStringLiteral("#000000"));
    QCOMPARE(page.borderWidth(), 3);
    QVERIFY(child<QTabWidget>(&page, "advancedContainer")->isHidden());
    // Neither direction is chosen at first, and the page then answers as horizontal. Code that
    // reads the direction cannot tell "not chosen" from "horizontal".
    QVERIFY(!child<QRadioButton>(&page, "rb_horizontal")->isChecked());
    QVERIFY(!child<QRadioButton>(&page, "rb_vertical")->isChecked());
    QVERIFY(!page.isVerticalPanelMovement());
    // The class name is needed here: title() of the metadata page is the title of the book and
    // hides the heading that QWizardPage keeps under the same name.
    QCOMPARE(page.QWizardPage::title(), QStringLiteral("Create a New Book"));
    QCOMPARE(page.subTitle(), QStringLiteral("Metadata & Settings"));
    // Empty but not null: QString tells the two apart, and the page promises a real, empty string
    // before anything is typed.
    QVERIFY(page.title().isEmpty() && !page.title().isNull());
    QVERIFY(!page.author().isNull());
    QVERIFY(!page.publisher().isNull());
    QVERIFY(child<QLabel>(&page, "lblStatus")->text().isEmpty());
    QVERIFY(!(page.windowFlags() & Qt::WindowContextHelpButtonHint));
}

void TestMetaDataPage::freshPageInANonEmptyDocumentsFolderListsFourMessagesInOrder()
{
    // A fresh page points at the documents folder itself, so one visible file in it is enough for
    // the folder message. The other three come from fields left untouched.
    writeBytes(m_docs + QStringLiteral("/letter.txt"), "Dear");
    MetaDataPage page;
    QVERIFY(!page.validatePage());
    const QStringList expected{kNotEmpty, kNoCover, kNoAuthor, kNoTitle};
    QCOMPARE(page.errors(), expected);
    // The label shows the same messages in the same order, as one HTML list.
    QCOMPARE(child<QLabel>(&page, "lblStatus")->text(),
             QStringLiteral("<ul><li>") + expected.join(QStringLiteral("</li><li>")) + QStringLiteral("</li></ul>"));
}

void TestMetaDataPage::completePageLeavesTheStatusEmpty()
{
    MetaDataPage page;
    // The first check fails on purpose and fills the label. Without it the last two lines would
    // pass even if a successful check left old messages standing.
    QVERIFY(!page.validatePage());
    fillValid(page);
    QVERIFY(page.validatePage());
    QVERIFY(page.errors().isEmpty());
    QVERIFY(child<QLabel>(&page, "lblStatus")->text().isEmpty());
}

// An empty start leaves the page at its default, the documents folder. None of the other start
// folders exists on disk, as following the title goes by the path alone.
void TestMetaDataPage::typingTheTitleMovesAFolderInsideDocuments_data()
{
    QTest::addColumn<QString>("start");
    QTest::newRow("the documents folder") << QString();
    QTest::newRow("a book folder in it") << QStringLiteral("Old Title");
    QTest::newRow("deep inside it") << QStringLiteral("a/b/c");
}

void TestMetaDataPage::typingTheTitleMovesAFolderInsideDocuments()
{
    QFETCH(QString, start);
    MetaDataPage page;
    if (!start.isEmpty())
        page.setBookDirectory(m_docs + QLatin1Char('/') + start);
    QTest::keyClicks(child<QLineEdit>(&page, "txtTitle"), QStringLiteral("My Book"));
    QCOMPARE(page.title(), QStringLiteral("My Book"));
    // The title replaces the whole part below the documents folder, not just the last name:
    // "a/b/c" becomes "My Book", not "a/b/My Book".
    QCOMPARE(page.bookDirectory(), m_docs + QStringLiteral("/My Book"));
}

void TestMetaDataPage::aFolderBrowsedToOutsideDocumentsNoLongerFollowsTheTitle()
{
    const QString outside = m_home.path() + QStringLiteral("/Books");
    // Shares the documents folder's name as its beginning, but lies beside it.
    const QString sibling = m_docs + QStringLiteral("-old");
    QVERIFY(QDir().mkpath(outside));
    MetaDataPage page;
    PxTest::ModalAnswerer answerer;
    // The answer is queued before the click, because the click does not return until the modal
    // dialog has been closed.
    answerer.queueFileName(outside);
    QTest::mouseClick(child<QPushButton>(&page, "btnFolder"), Qt::LeftButton);
    QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Select Folder for Comic")});
    // Both sides are resolved to canonical paths, so a symbolic link on the way to the temporary
    // folder makes no difference. The folder exists, or both sides would be empty and equal.
    QCOMPARE(QFileInfo(page.bookDirectory()).canonicalFilePath(), QFileInfo(outside).canonicalFilePath());
    const QString chosen = page.bookDirectory();
    QTest::keyClicks(child<QLineEdit>(&page, "txtTitle"), QStringLiteral("My Book"));
    QCOMPARE(page.bookDirectory(), chosen);

    // A check that just looked for the documents path at the beginning of the folder would take
    // "Documents-old" for a folder inside "Documents" and move it. One more key changes the title
    // to "My Books", so a folder that still followed would show it.
    page.setBookDirectory(sibling);
    QTest::keyClicks(child<QLineEdit>(&page, "txtTitle"), QStringLiteral("s"));
    QCOMPARE(page.bookDirectory(), sibling);
}

void TestMetaDataPage::refusedTitleCharactersNeverEnterTheField_data()
{
    QTest::addColumn<QString>("character");
    for (const char *c : {"*", "\"", "/", "\\", ":", "<", ">", "?", "|", "#"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

void TestMetaDataPage::refusedTitleCharactersNeverEnterTheField()
{
    QFETCH(QString, character);
    MetaDataPage page;
    auto *edit = child<QLineEdit>(&page, "txtTitle");
    // The refused character is typed once in the middle and once at the end. The letters after the
    // first one have to come through, so a refusal drops that one key and not the rest of the
    // typing.
    QTest::keyClicks(edit, QStringLiteral("ab") + character + QStringLiteral("cd") + character);
    QCOMPARE(page.title(), QStringLiteral("abcd"));
    QCOMPARE(page.bookDirectory(), m_docs + QStringLiteral("/abcd"));
}

// The last column is what borderColor() reports. A valid text is read as QColor reads it, so
// "#abc" doubles each digit to "#aabbcc" and capitals come back small. A refused text gives black,
// even "red", which QColor itself would know.
void TestMetaDataPage::borderColourText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("swatch");
    QTest::newRow("short form") << "#abc" << true << "#aabbcc";
    QTest::newRow("long form, capitals") << "#A0B1C2" << true << "#a0b1c2";
    QTest::newRow("four digits") << "#abcd" << false << "#000000";
    QTest::newRow("no number sign") << "abc" << false << "#000000";
    QTest::newRow("not hexadecimal") << "#ggg" << false << "#000000";
    QTest::newRow("seven digits") << "#abcdef0" << false << "#000000";
    QTest::newRow("a colour name") << "red" << false << "#000000";
}

void TestMetaDataPage::borderColourText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, swatch);
    MetaDataPage page;
    fillValid(page);
    auto *edit = child<QLineEdit>(&page, "txtBorderColor");
    // The field starts with "#000000", so it is emptied first. Otherwise the typed text would be
    // added to the old colour.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QCOMPARE(page.validatePage(), valid);
    QCOMPARE(page.errors(), valid ? QStringList() : QStringList{kBadColor});
    QCOMPARE(page.borderColor().name(), swatch);
}

// The title names both the folder and the book file, and the file adds the five bytes of ".zeno"
// to it. With 255 bytes as the longest name, 250 are left for the title. 251 bytes still make a
// folder but no file, and 300 make neither, which is why the last two columns differ.
void TestMetaDataPage::aTitleTooLongToNameTheBookFolderAndFileIsRefused_data()
{
    QTest::addColumn<QString>("title");
    // The bytes the title takes in a file name; 0 when the page takes the title.
    QTest::addColumn<int>("refusedBytes");
    // Whether the folder that follows the title can exist at all.
    QTest::addColumn<bool>("folderTooLong");
    // One character of three bytes in UTF-8, to show that bytes are counted and not characters: 83
    // of them are 249 bytes and fit, 84 are 252 and do not.
    const QString kana = QStringLiteral("\u6d77");
    QTest::newRow("250 bytes, the most") << QString(250, QLatin1Char('a')) << 0 << false;
    QTest::newRow("251 bytes") << QString(251, QLatin1Char('b')) << 251 << false;
    QTest::newRow("300 characters") << QString(300, QLatin1Char('c')) << 300 << true;
    QTest::newRow("83 CJK characters, 249 bytes") << kana.repeated(83) << 0 << false;
    QTest::newRow("84 CJK characters, 252 bytes") << kana.repeated(84) << 252 << false;
    QTest::newRow("100 CJK characters, 300 bytes") << kana.repeated(100) << 300 << true;
}

void TestMetaDataPage::aTitleTooLongToNameTheBookFolderAndFileIsRefused()
{
    QFETCH(QString, title);
    QFETCH(int, refusedBytes);
    QFETCH(bool, folderTooLong);
    MetaDataPage page;
    page.setAuthor(QStringLiteral("Ana Roth"));
    page.setCoverImage(m_png);
    auto *edit = child<QLineEdit>(&page, "txtTitle");
    // Each title repeats a single character, so the first one tells for the whole text whether it
    // can be typed as keys.
    if (title.at(0).unicode() < 0x80) {
        QTest::keyClicks(edit, title);
    } else {
        // CJK text arrives as the input method's commit.
        edit->setFocus();
        QInputMethodEvent commit;
        commit.setCommitString(title);
        QCoreApplication::sendEvent(edit, &commit);
    }
    QCOMPARE(page.title(), title);
    QCOMPARE(page.bookDirectory(), m_docs + QLatin1Char('/') + title);

    QCOMPARE(page.validatePage(), refusedBytes == 0);
    QStringList expected;
    // The message about the folder comes before the one about the title, and for 300 bytes both
    // appear. The limit counts bytes, but the shortened name is cut by characters, 22 at each end.
    if (folderTooLong)
        expected << QStringLiteral("The folder name %1 is longer than 255 bytes; no such folder can be made.")
                        .arg(title.left(22) + QStringLiteral("...") + title.right(22));
    if (refusedBytes)
        expected << QStringLiteral("The title is too long to name the book's folder and file: shorten it to at most "
                                   "250 bytes (it has %1).")
                        .arg(refusedBytes);
    QCOMPARE(page.errors(), expected);
    // The check has to find out about the length without trying to make the folder.
    QVERIFY(!QFileInfo::exists(page.bookDirectory()));
    if (refusedBytes == 0) {
        // A title the page takes gives a folder and a book file that can be made.
        QVERIFY(QDir().mkdir(page.bookDirectory()));
        // The limit is tried on the real file system: for 250 letters this file name is exactly
        // 255 bytes long, the most the messages allow.
        QFile built(page.bookDirectory() + QLatin1Char('/') + title + QLatin1String(".zeno"));
        QVERIFY2(built.open(QIODevice::WriteOnly), qPrintable(built.errorString()));
    }
}

// The full paths are known only once the temporary folder exists, so the messages carry
// placeholders in braces that the test fills in. An empty message stands for a folder the page
// takes.
void TestMetaDataPage::folderChecks_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("message");
    // Paths relative to a temporary folder; an entry ending in "/" is a folder.
    QTest::newRow("a new folder") << "new book" << QStringList() << "";
    QTest::newRow("an empty folder") << "empty" << QStringList{"empty/"} << "";
    // Hidden files and folders do not count as contents, so this folder passes as an empty one
    // does.
    QTest::newRow("hidden entries only") << "hidden" << QStringList{"hidden/.cache", "hidden/.git/"} << "";
    QTest::newRow("a folder with a file") << "full" << QStringList{"full/page.png"} << kNotEmpty;
    QTest::newRow("a folder with a folder") << "full" << QStringList{"full/images/"} << kNotEmpty;
    QTest::newRow("refused character before the dot") << "bo:ok.v2" << QStringList() << kBadCharacters;
    QTest::newRow("backslash in the name") << "my\\book" << QStringList() << kBadCharacters;
    // The characters are checked in the part of the name before the first dot: "bo:ok.v2" above is
    // refused, while "book.v:2" passes with the same colon.
    QTest::newRow("refused character after the dot") << "book.v:2" << QStringList() << "";
    QTest::newRow("a file, not a folder") << "notes.txt" << QStringList{"notes.txt"} << "Permissions denied to access {folder}";
    QTest::newRow("missing parent") << "missing/deeper/book" << QStringList() << "{full parent} should exist";
    // A parent that exists but is a file gives the message about permissions, with the parent's
    // path and not the folder's. A parent that is missing altogether gives the one above.
    QTest::newRow("parent is a file") << "notes.txt/book" << QStringList{"notes.txt"} << "Permissions denied to access {parent}";
    QTest::newRow("a name of 256 bytes") << QString(256, QLatin1Char('n')) << QStringList()
                                         << QStringLiteral("The folder name %1 is longer than 255 bytes; no such folder can "
                                                           "be made.")
                                                .arg(QString(22, QLatin1Char('n')) + "..." + QString(22, QLatin1Char('n')));
}

void TestMetaDataPage::folderChecks()
{
    QFETCH(QString, relative);
    QFETCH(QStringList, entries);
    QFETCH(QString, message);
    // The name is long on purpose, so that every path below it exceeds the 48 characters from
    // which messages shorten. Qt replaces the six X with characters of its own, which gives each
    // row a fresh folder.
    QTemporaryDir root(m_files.path() + QStringLiteral("/a-rather-long-folder-name-for-shortening-XXXXXX"));
    for (const QString &entry : entries) {
        if (entry.endsWith(QLatin1Char('/')))
            QVERIFY(QDir().mkpath(root.filePath(entry)));
        else
            writeBytes(root.filePath(entry), "x");
    }
    const QString folder = root.filePath(relative);
    const QString parent = QFileInfo(folder).absolutePath();
    // "should exist" names the parent in full; the other messages shorten their path.
    message.replace(QStringLiteral("{folder}"), shortenedForMessage(folder));
    message.replace(QStringLiteral("{full parent}"), parent);
    message.replace(QStringLiteral("{parent}"), shortenedForMessage(parent));
    // Guards the rows themselves: with a shorter parent the paths would appear whole, and the
    // shortening would go untested.
    QVERIFY(parent.size() > 48);

    MetaDataPage page;
    fillValid(page);
    // Set after fillValid, whose typed title would otherwise have the last word on the folder.
    page.setBookDirectory(folder);
    QCOMPARE(page.validatePage(), message.isEmpty());
    QCOMPARE(page.errors(), message.isEmpty() ? QStringList() : QStringList{message});
    // Checking creates nothing.
    if (entries.isEmpty())
        QVERIFY(!QFileInfo::exists(folder));
}

void TestMetaDataPage::relativeFolderIsRefusedWithTheWorkingFolderShortened()
{
    QTemporaryDir work(m_files.path() + QStringLiteral("/working-folder-with-a-long-enough-name-XXXXXX"));
    QVERIFY(QDir::setCurrent(work.path()));
    MetaDataPage page;
    fillValid(page);
    page.setBookDirectory(QStringLiteral("MyBook"));
    QVERIFY(!page.validatePage());
    // The expected text is built from what Qt reports as the working folder, not from work.path(),
    // since the two can differ in spelling when a link is on the way.
    const QString cwd = QDir::currentPath();
    QVERIFY(cwd.size() > 48);
    // The message names the working folder, the parent of a relative "MyBook", and not the text
    // that was entered.
    QCOMPARE(page.errors(), QStringList{QStringLiteral("Permissions denied to access ") + cwd.left(22)
                                        + QStringLiteral("...") + cwd.right(22)});
}

// White space at the ends goes first and separators after it, so "/books/night/ " loses both. A
// text made of separators alone keeps one, because an empty text would no longer mean the root.
void TestMetaDataPage::folderTextLosesTrailingSeparatorsButTheRootSurvives_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folder");
    QTest::newRow("one separator") << "/books/night/" << "/books/night";
    QTest::newRow("several separators") << "/books/night///" << "/books/night";
    QTest::newRow("white space around") << "  /books/night  " << "/books/night";
    QTest::newRow("separator before white space") << "/books/night/ " << "/books/night";
    QTest::newRow("the root") << "/" << "/";
    QTest::newRow("the root twice") << "//" << "/";
    QTest::newRow("white space only") << "   " << "";
}

void TestMetaDataPage::folderTextLosesTrailingSeparatorsButTheRootSurvives()
{
    QFETCH(QString, text);
    QFETCH(QString, folder);
    MetaDataPage page;
    page.setBookDirectory(text);
    QCOMPARE(page.bookDirectory(), folder);
    if (folder.isEmpty()) {
        fillValid(page);
        // Set again because fillValid types a title, which may move the folder. The check has to
        // see the empty one, so the message ends after its colon with no path.
        page.setBookDirectory(text);
        QVERIFY(!page.validatePage());
        QCOMPARE(page.errors(), QStringList{QStringLiteral("Unknown error while setting folder path : ")});
    }
}

// The name column also chooses the file: an empty name means a file that does not exist, "real"
// means the shared valid cover, and any other name is written with the bytes of the row.
void TestMetaDataPage::coverMustBeAReadableImage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::newRow("text named like a PNG") << "fake.png" << QByteArray("not an image") << false;
    QTest::newRow("empty file") << "empty.jpg" << QByteArray() << false;
    QTest::newRow("missing file") << "" << QByteArray() << false;
    QTest::newRow("real PNG") << "real" << QByteArray() << true;
    // Past the image bound: named with its size, never decoded.
    QTest::newRow("png of 13400 x 20100") << "huge.png" << ImageHeaders::png(QSize(13400, 20100)) << false;
    QTest::newRow("bmp of 1 x 2^20 + 1")
        << "tall.bmp" << ImageHeaders::bmp(QSize(1, Vellor::ImageBound::kLargestImageSide + 1)) << false;
    // A name that reads as markup is shown as the name it is.
    // Of a kind whose header does not bound the images it holds: refused whatever they are.
    QTest::newRow("svg carrying a png past the bound") << "cover.svg" << ImageHeaders::svg("data:image/png;base64," + ImageHeaders::png(QSize(13400, 20100)).toBase64()) << false;
    QTest::newRow("icon holding a png past the bound") << "cover.ico" << ImageHeaders::ico(ImageHeaders::png(QSize(16384, 16385))) << false;
    // The name holds bold tags and an escaped ampersand, which a label would swallow if the
    // message were not escaped. The slash of the closing tag also splits it into a folder and a
    // file inside it, so the full path that the message shows has one more part.
    QTest::newRow("png of 13400 x 20100 named with markup")
        << "<b>huge</b> &amp;.png" << ImageHeaders::png(QSize(13400, 20100)) << false;
}

void TestMetaDataPage::coverMustBeAReadableImage()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QString path = m_files.path() + QStringLiteral("/missing.png");
    if (name == "real")
        path = m_png;
    else if (!name.isEmpty()) {
        path = m_files.path() + QLatin1Char('/') + name;
        writeBytes(path, bytes);
    }
    MetaDataPage page;
    fillValid(page);
    page.setCoverImage(path);
    QCOMPARE(page.validatePage(), valid);
    QSize named;
    QByteArray format;
    // The expected message follows from the file itself. A missing or empty file and one of no
    // known format end at the plain request for a cover. A known format that its header does not
    // bound is refused by format, and one that it does bound is refused by its size.
    if (!valid && !bytes.isEmpty()) {
        QImageReader reader(path);
        format = reader.format();
        // Reading the size of an image of another format could decode what it holds.
        if (Vellor::ImageBound::boundsByHeader(format))
            named = reader.size();
    }
    const bool held = !format.isEmpty() && !Vellor::ImageBound::boundsByHeader(format);
    const QString expected = held ? Vellor::ImageBound::heldRefusal(path, format)
                                  : named.isEmpty() ? kNoCover : Vellor::ImageBound::refusal(path, named);
    QCOMPARE(page.errors(), valid ? QStringList() : QStringList{expected});
    // Holds the refusal to its contents and not just to the helper that builds it: the path and
    // the size, such as "13400 x 20100 pixels", have to be in it.
    if (!named.isEmpty())
        QVERIFY2(expected.contains(path) && expected.contains(QString("%1 x %2 pixels").arg(named.width()).arg(named.height())),
                 qPrintable(expected));
    if (!valid) {
        // The label's HTML is read back as a reader would see it. A message put in without
        // escaping would lose its tags here and no longer match.
        QTextDocument shown;
        shown.setHtml(child<QLabel>(&page, "lblStatus")->text());
        QVERIFY2(shown.toPlainText().contains(expected), qPrintable(shown.toPlainText()));
    }
}

void TestMetaDataPage::fieldsOnlyBrowseFillsLookReadOnlyAndIgnoreTyping_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("cover image") << "txtCoverImage";
    QTest::newRow("HTML contents page") << "txtHtmlToc";
}

// Drawn as the page's background, not as a box to type in, as the title's box is.
void TestMetaDataPage::fieldsOnlyBrowseFillsLookReadOnlyAndIgnoreTyping()
{
    QFETCH(QString, field);
    MetaDataPage page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The section with the contents page field is hidden at first, so it is opened before that
    // field is looked at.
    QTest::mouseClick(child<QPushButton>(&page, "btnAdvanced"), Qt::LeftButton);
    auto *readOnly = child<QLineEdit>(&page, qPrintable(field));
    auto *title = child<QLineEdit>(&page, "txtTitle");
    title->clear();
    QTRY_VERIFY(readOnly->isVisible());
    QVERIFY(readOnly->isReadOnly());
    const QImage readOnlyShown = readOnly->grab().toImage();
    const QImage titleShown = title->grab().toImage();
    // Both fields are empty, so the middle pixel shows the fill of the field and neither its frame
    // nor any text.
    const QPoint inside(readOnlyShown.width() / 2, readOnlyShown.height() / 2);
    const QColor background = page.palette().color(QPalette::Window);
    QCOMPARE(readOnlyShown.pixelColor(inside).name(), background.name());
    QVERIFY2(titleShown.pixelColor(titleShown.width() / 2, titleShown.height() / 2) != background,
             "an editable field looks like the background here: the row tests nothing");

    readOnly->setFocus();
    QTest::keyClicks(readOnly, QStringLiteral("/tmp/typed.png"));
    QCOMPARE(readOnly->text(), QString());
}

void TestMetaDataPage::chosenCoverIsTakenAndItsFolderRemembered()
{
    const QString start = m_home.path() + QStringLiteral("/pictures");
    QVERIFY(QDir().mkpath(start));
    // The start folder differs from the folder of the cover that is chosen, so the last line can
    // see the setting move from one to the other.
    QSettings().setValue(kCoverFolderKey, start);
    MetaDataPage page;
    PxTest::ModalAnswerer answerer;
    QString startFolder;
    answerer.queue(recordingStart(&startFolder, m_png));
    QTest::mouseClick(child<QPushButton>(&page, "btnCoverImage"), Qt::LeftButton);
    QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Choose Cover image")});
    QCOMPARE(startFolder, start);
    QCOMPARE(page.coverImage(), m_png);
    QCOMPARE(QSettings().value(kCoverFolderKey).toString(), QFileInfo(m_png).path());
}

// The folder named "gone" is never made. It stands for a remembered folder that has been deleted
// since.
void TestMetaDataPage::choosersWithoutAFolderOfTheirOwnStartAtHome_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("remembered");
    QTest::newRow("cover, nothing remembered") << "btnCoverImage" << QString();
    QTest::newRow("cover, remembered folder gone") << "btnCoverImage" << "gone";
    QTest::newRow("contents page, nothing remembered") << "btnHtmlTocBrowse" << QString();
    QTest::newRow("book folder, remembered folder gone") << "btnFolder" << "gone";
}

void TestMetaDataPage::choosersWithoutAFolderOfTheirOwnStartAtHome()
{
    QFETCH(QString, button);
    QFETCH(QString, remembered);
    QTemporaryDir work;
    // Qt opens a file dialog in the working folder when it is given none. Moving that folder away
    // from home makes the two cases look different, and the last line checks that they are.
    QVERIFY(QDir::setCurrent(work.path()));
    if (!remembered.isEmpty()) {
        const QString gone = m_home.path() + QStringLiteral("/") + remembered;
        // Both settings get the missing folder, since the cover chooser and the book folder
        // chooser each remember their own.
        QSettings().setValue(kCoverFolderKey, gone);
        QSettings().setValue(QStringLiteral("comics.new.directory"), gone);
    }
    MetaDataPage page;
    PxTest::ModalAnswerer answerer;
    QString startFolder;
    // An empty path cancels the dialog once its start folder has been noted.
    answerer.queue(recordingStart(&startFolder, QString()));
    QTest::mouseClick(child<QPushButton>(&page, qPrintable(button)), Qt::LeftButton);
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(startFolder, QDir(m_home.path()).absolutePath());
    QVERIFY(startFolder != QDir(work.path()).absolutePath());
}

void TestMetaDataPage::cancelledCoverChooserChangesNothing()
{
    const QString start = m_home.path() + QStringLiteral("/pictures");
    QSettings().setValue(kCoverFolderKey, start);
    MetaDataPage page;
    fillValid(page);
    QVERIFY(page.validatePage());
    PxTest::ModalAnswerer answerer;
    // A cancelled cover chooser keeps the earlier cover and the remembered folder, unlike the
    // chooser for the contents page, where a cancel clears the field.
    answerer.queueReject();
    QTest::mouseClick(child<QPushButton>(&page, "btnCoverImage"), Qt::LeftButton);
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(page.coverImage(), m_png);
    QCOMPARE(QSettings().value(kCoverFolderKey).toString(), start);
    QVERIFY(page.validatePage());
}

void TestMetaDataPage::tocChooserTakesThePageAndCancelClearsIt()
{
    const QString toc = m_files.path() + QStringLiteral("/contents.html");
    writeBytes(toc, "<html><body>Contents</body></html>");
    QSettings().setValue(kCoverFolderKey, m_files.path());
    MetaDataPage page;
    fillValid(page);
    PxTest::ModalAnswerer answerer;
    // The two answers are used up in this order, one for each click: the first takes the file and
    // the second cancels. click() returns when its dialog has closed, so the results can be read
    // straight after it.
    answerer.queueFileName(toc);
    answerer.queueReject();
    auto *browse = child<QPushButton>(&page, "btnHtmlTocBrowse");
    browse->click();
    QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Choose HTML TOC")});
    QCOMPARE(page.tocPage(), toc);
    QCOMPARE(QSettings().value(kCoverFolderKey).toString(), m_files.path());
    browse->click();
    QCOMPARE(answerer.answered(), 2);
    QVERIFY(page.tocPage().isEmpty());
    // The table-of-contents page is optional.
    QVERIFY(page.validatePage());
}

void TestMetaDataPage::folderChooserTakesTheFolderAndCancelKeepsIt()
{
    const QString start = m_home.path() + QStringLiteral("/earlier");
    const QString target = m_home.path() + QStringLiteral("/target");
    QVERIFY(QDir().mkpath(start));
    QVERIFY(QDir().mkpath(target));
    QSettings().setValue(QStringLiteral("comics.new.directory"), start);
    MetaDataPage page;
    PxTest::ModalAnswerer answerer;
    QString startFolder;
    // The first answer cancels and notes where the dialog began; the page has to stay at the
    // documents folder. The second one chooses the target.
    answerer.queue(recordingStart(&startFolder, QString()));
    answerer.queueFileName(target);
    auto *browse = child<QPushButton>(&page, "btnFolder");
    browse->click();
    QCOMPARE(startFolder, start);
    QCOMPARE(page.bookDirectory(), m_docs);
    browse->click();
    QCOMPARE(answerer.answered(), 2);
    QCOMPARE(QFileInfo(page.bookDirectory()).canonicalFilePath(), QFileInfo(target).canonicalFilePath());
}

// Just the value 1 means vertical. Any other number, even one out of range, falls back to
// horizontal and is not refused.
void TestMetaDataPage::movementDirection_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("1 is vertical") << 1 << true;
    QTest::newRow("0 is horizontal") << 0 << false;
    QTest::newRow("2 is horizontal") << 2 << false;
    QTest::newRow("-1 is horizontal") << -1 << false;
}

void TestMetaDataPage::movementDirection()
{
    QFETCH(int, direction);
    QFETCH(bool, vertical);
    MetaDataPage page;
    // From the other direction first, so each value has to move the choice.
    page.setPanelMovementDirection(vertical ? 0 : 1);
    // For the row with -1, the line above has made the page vertical, so this call has to switch
    // it back and cannot pass by doing nothing.
    page.setPanelMovementDirection(direction);
    QCOMPARE(page.isVerticalPanelMovement(), vertical);
    QCOMPARE(child<QRadioButton>(&page, "rb_vertical")->isChecked(), vertical);
    QCOMPARE(child<QRadioButton>(&page, "rb_horizontal")->isChecked(), !vertical);
}

void TestMetaDataPage::pickedColourWarnsOnceOnTheConsoleAndCancelSaysNothing()
{
    MetaDataPage page;
    fillValid(page);
    QSignalSpy console(&page, &MetaDataPage::emitConsoleMessage);
    PxTest::ModalAnswerer answerer;
    QColor startColour;
    // Sets the colour in the dialog and accepts it, after noting the colour it opened with, which
    // has to be the page's own. The three parts 0x12, 0x80 and 0xef come back in the field as
    // "#1280ef".
    answerer.queue([&startColour](QWidget *dialog) {
        auto *colours = qobject_cast<QColorDialog *>(dialog);
        if (!colours)
            return false;
        startColour = colours->currentColor();
        colours->setCurrentColor(QColor(0x12, 0x80, 0xef));
        colours->accept();
        return true;
    });
    answerer.queueReject();
    auto *choose = child<QPushButton>(&page, "btnChooseColor");
    choose->click();
    QCOMPARE(startColour, QColor(Qt::black));
    QCOMPARE(console.count(), 1);
    QCOMPARE(console.at(0).at(0).toString(),
             QStringLiteral("WARNING : Border Styles will work only with pages created with Panelora"));
    QCOMPARE(child<QLineEdit>(&page, "txtBorderColor")->text(), QStringLiteral("#1280ef"));
    QCOMPARE(page.borderColor(), QColor(0x12, 0x80, 0xef));

    choose->click();
    QCOMPARE(answerer.answered(), 2);
    // The count stays at one after the cancel, so the warning belongs to a colour that was picked
    // and not to the opening of the chooser.
    QCOMPARE(console.count(), 1);
    QCOMPARE(child<QLineEdit>(&page, "txtBorderColor")->text(), QStringLiteral("#1280ef"));
    QCOMPARE(page.borderColor(), QColor(0x12, 0x80, 0xef));
    QVERIFY(page.validatePage());
}

void TestMetaDataPage::advancedButtonShowsAndHidesTheSection()
{
    MetaDataPage page;
    // isVisible() is false for anything inside a window that is not shown, so the page has to be
    // on the screen for this test to mean something.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *advanced = child<QTabWidget>(&page, "advancedContainer");
    QVERIFY(!advanced->isVisible());
    QTest::mouseClick(child<QPushButton>(&page, "btnAdvanced"), Qt::LeftButton);
    QVERIFY(advanced->isVisible());
    QCOMPARE(advanced->tabText(0), QStringLiteral("General"));
    QCOMPARE(advanced->tabText(1), QStringLiteral("Vellor Panels"));
    QCOMPARE(advanced->tabText(2), QStringLiteral("Virtual Panels"));
    QTest::mouseClick(child<QPushButton>(&page, "btnAdvanced"), Qt::LeftButton);
    QVERIFY(!advanced->isVisible());
}

void TestMetaDataPage::editModeLetsAnyFolderPassAndKeepsItStill_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("full");
    QTest::newRow("a non-empty folder") << "book" << true;
    QTest::newRow("a folder whose parent is missing") << "gone/book" << false;
    QTest::newRow("no folder at all") << "" << false;
}

void TestMetaDataPage::editModeLetsAnyFolderPassAndKeepsItStill()
{
    QFETCH(QString, relative);
    QFETCH(bool, full);
    const QString folder = relative.isEmpty() ? QString() : m_docs + QLatin1Char('/') + relative;
    if (full)
        writeBytes(folder + QStringLiteral("/content.opf"), "<package/>");
    MetaDataPage page;
    // This page belongs to no wizard and has no field to read the panel type from, so the type is
    // set directly before edit mode uses it.
    page.setVirtualPanels(false);
    page.setEditMode(true);
    // The order matters: edit mode is on before the folder is set, and the title is typed after
    // it. Outside edit mode that title would move "book" inside the documents folder to "Night
    // Train".
    page.setBookDirectory(folder);
    fillValid(page);
    QCOMPARE(page.bookDirectory(), folder);
    QVERIFY(!child<QWidget>(&page, "folderContainer")->isEnabled());
    // Each row would fail the folder check of a new book: the folder has a file in it, its parent
    // is missing, or it is empty text.
    QVERIFY(page.validatePage());
    // The other checks still apply.
    page.setAuthor(QString());
    QVERIFY(!page.validatePage());
    QCOMPARE(page.errors(), QStringList{kNoAuthor});
}

void TestMetaDataPage::panelTabsFollowThePanelType_data()
{
    QTest::addColumn<bool>("virtualPanels");
    QTest::newRow("user panels") << false;
    QTest::newRow("virtual panels") << true;
}

void TestMetaDataPage::panelTabsFollowThePanelType()
{
    QFETCH(bool, virtualPanels);
    MetaDataPage page;
    auto *tabs = child<QTabWidget>(&page, "advancedContainer");
    // The tab is chosen before edit mode is turned on and checked again after it. In both rows the
    // open tab stays the same, although one of the two panel pages is disabled.
    tabs->setCurrentIndex(1);
    page.setVirtualPanels(virtualPanels);
    page.setEditMode(true);
    QCOMPARE(child<QWidget>(&page, "userPage")->isEnabled(), !virtualPanels);
    QCOMPARE(child<QWidget>(&page, "virtualPage")->isEnabled(), virtualPanels);
    QCOMPARE(tabs->currentIndex(), 1);
    page.setEditMode(false);
    QVERIFY(child<QWidget>(&page, "folderContainer")->isEnabled());
}

void TestMetaDataPage::wizardFieldChoosesThePanelTab()
{
    QWizard wizard;
    // The wizard takes ownership of its pages and deletes them, so both are made with new and not
    // on the stack.
    auto *first = new PanelTypePage;
    QCheckBox *virtualPanels = first->virtualPanels;
    auto *page = new MetaDataPage;
    wizard.addPage(first);
    wizard.addPage(page);
    virtualPanels->setChecked(true);
    // Called directly, as the wizard does when the page comes up. The second call stands for a
    // user who went back and changed the box: the page has to read the field again and not keep
    // its first answer.
    page->initializePage();
    QVERIFY(!child<QWidget>(page, "userPage")->isEnabled());
    QVERIFY(child<QWidget>(page, "virtualPage")->isEnabled());
    virtualPanels->setChecked(false);
    page->initializePage();
    QVERIFY(child<QWidget>(page, "userPage")->isEnabled());
    QVERIFY(!child<QWidget>(page, "virtualPage")->isEnabled());
}

void TestMetaDataPage::editingAFieldAsksTheOwnerToValidateAgain()
{
    MetaDataPage page;
    QSignalSpy complete(&page, &QWizardPage::completeChanged);
    QTest::keyClicks(child<QLineEdit>(&page, "txtAuthor"), QStringLiteral("A"));
    QCOMPARE(complete.count(), 1);
    // The title changes the folder too, which asks once more.
    QTest::keyClicks(child<QLineEdit>(&page, "txtTitle"), QStringLiteral("T"));
    QCOMPARE(complete.count(), 3);
    page.setCoverImage(m_png);
    QCOMPARE(complete.count(), 4);
    // The added digit makes "#0000000", seven digits and no valid colour. The signal comes with
    // any change of the text, whether or not the result is valid.
    QTest::keyClicks(child<QLineEdit>(&page, "txtBorderColor"), QStringLiteral("0"));
    QCOMPARE(complete.count(), 5);
    // No check depends on the publisher, so the count stays at five.
    QTest::keyClicks(child<QLineEdit>(&page, "txtPublisher"), QStringLiteral("P"));
    QCOMPARE(complete.count(), 5);
}

void TestMetaDataPage::everyFieldFitsTheSmallestPage()
{
    // Gives the page its folder message as well, so the label holds all four messages and needs
    // the most room.
    writeBytes(m_docs + QStringLiteral("/letter.txt"), "Dear");
    MetaDataPage page;
    page.resize(page.minimumSize());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTest::mouseClick(child<QPushButton>(&page, "btnAdvanced"), Qt::LeftButton);
    page.validatePage();
    // Opening the section and filling the label change the layout, which takes effect in the event
    // loop. Positions read before this would be the old ones.
    QCoreApplication::processEvents();
    for (const char *name : {"txtTitle", "txtAuthor", "txtPublisher", "txtCoverImage", "btnCoverImage", "btnCoverHelp",
                             "txtFolder", "btnFolder", "btnAdvanced", "advancedContainer", "lblStatus"}) {
        auto *widget = child<QWidget>(&page, name);
        // Moved into the page's own coordinates, because several of these widgets sit inside
        // containers.
        const QRect area(widget->mapTo(&page, QPoint()), widget->size());
        QVERIFY2(page.rect().contains(area), name);
        QVERIFY2(widget->width() > 0 && widget->height() > 0, name);
    }
    QCOMPARE(child<QPushButton>(&page, "btnColorBox")->width(), 40);
    // PX_SHOT_DIR keeps a picture of the page for a look by eye.
    const QString shots = qEnvironmentVariable("PX_SHOT_DIR");
    if (!shots.isEmpty())
        page.grab().save(shots + QStringLiteral("/metadatapage.png"));
    // The swatch shows a colour typed as text once the page is validated.
    auto *colour = child<QLineEdit>(&page, "txtBorderColor");
    colour->selectAll();
    QTest::keyClicks(colour, QStringLiteral("#c33"));
    // The other fields are still empty, so the page as a whole does not pass. What counts is that
    // the colour is not among the complaints.
    QVERIFY(page.validatePage() || !page.errors().contains(kBadColor));
    child<QTabWidget>(&page, "advancedContainer")->setCurrentIndex(1);
    QCoreApplication::processEvents();
    auto *swatch = child<QPushButton>(&page, "btnColorBox");
    const QImage swatchImage = swatch->grab().toImage();
    // The short form "#c33" doubles each digit, which gives 0xcc, 0x33 and 0x33.
    QCOMPARE(swatchImage.pixelColor(swatchImage.rect().center()), QColor(0xcc, 0x33, 0x33));
    if (!shots.isEmpty())
        page.grab().save(shots + QStringLiteral("/metadatapage-panels.png"));
}

void TestMetaDataPage::coverHelpExplainsThatTheCoverIsMandatory()
{
    MetaDataPage page;
    PxTest::ModalAnswerer answerer;
    QString text;
    QSize size;
    answerer.queue([&text, &size](QWidget *dialog) {
        auto *help = qobject_cast<HelpDialog *>(dialog);
        if (!help)
            return false;
        text = help->webView()->page()->mainFrame()->toPlainText().simplified();
        // The page's scripts load first: look again at the next poll until the text is there.
        if (text.isEmpty())
            return false;
        // The size is read before accept(), as the dialog is gone when the click returns. The last
        // check of this test makes sure that it does not stay behind as a child of the page.
        size = help->size();
        help->accept();
        return true;
    });
    QTest::mouseClick(child<QPushButton>(&page, "btnCoverHelp"), Qt::LeftButton);
    QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Panelora")});
    QCOMPARE(text, QStringLiteral("Cover Image is mandatory. You can change the cover image later if you prefer."));
    QCOMPARE(size, QSize(350, 110));
    QVERIFY(page.findChildren<HelpDialog *>().isEmpty());
}

QTEST_MAIN(TestMetaDataPage)
#include "tst_metadatapage.moc"
