// The book metadata dialog on records of real book folders (a real cover image on disk), and
// the book manager's MetaData command on real books opened, edited, saved and read back.

#include "app/dialogs/BookMetadataDialog.h"
#include "app/docks/BookManagerDock.h"
#include "app/shell/BookController.h"
#include "app/wizard/MetaDataPage.h"
#include "app/wizard/PanelSelectionPage.h"

#include "book/BookMetadata.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "helpers/DockHost.h"
#include "helpers/PagedBooks.h"
#include "tests/support/CaptureAppender.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestFiles.h"

#include <QAbstractButton>
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// The wording asked before an orientation change. orientationQuestion compares it exactly and the
// manga test looks for it among the texts the answerer collected, so a rewording in the dialog has
// to be repeated here.
const QString kQuestion = QStringLiteral("Changing the mode may degrade the images. Do you want to continue?");

// Saves a plain picture in one colour. The folders are made first because QImage::save does not
// create them. The colour tells pictures apart later: a magenta pixel in the book's cover file
// proves that the outside picture was the one copied.
bool writePng(const QString &path, const QColor &colour = Qt::darkYellow)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(120, 160, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

// Looks a widget up by object name and type anywhere below the parent. A miss ends the whole test
// program through qFatal, so callers use the result without a null check. Asking for QWidget
// matches a widget of any class under that name. Renaming a widget in the dialog's pages breaks
// the tests here at run time, not at compile time.
template <class T>
T *child(QObject *parent, const char *name)
{
    T *widget = parent->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

QPushButton *okButton(QWidget *dialog)
{
    return child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok);
}

// Puts a cover into a package written by the fixtures: the meta, the manifest item and the file.
bool addCover(const QString &opfPath, const QString &id, const QString &href)
{
    // The href is resolved against the folder of the package file, as a manifest href is. The
    // picture is written before the package is touched, so a failed write leaves the package as it
    // was.
    if (!writePng(QFileInfo(opfPath).absoluteDir().absoluteFilePath(href), Qt::darkGreen))
        return false;
    QByteArray text = PackageFixture::readFile(opfPath);
    // The closing tags are matched as literal bytes, so the package has to spell them exactly like
    // this. Each replacement puts the closing tag back behind the new element. The meta names the
    // manifest item by its id, which is why both insertions use the same id.
    text.replace("</metadata>", QStringLiteral("<meta name=\"cover\" content=\"%1\"/>\n</metadata>").arg(id).toUtf8());
    text.replace("</manifest>", QStringLiteral("<item id=\"%1\" href=\"%2\" media-type=\"image/png\"/>\n</manifest>")
                                    .arg(id, href)
                                    .toUtf8());
    PackageFixture::writeFile(opfPath, text);
    return true;
}

// Puts an HTML table-of-contents page into a package written by the fixtures.
void addToc(const QString &opfPath, const QString &href, const QByteArray &page)
{
    // Writes the page, then names it twice in the package: as a manifest item and as the guide's
    // reference of type "toc". The guide entry is the one savedTocHref reads back.
    writeBytes(QFileInfo(opfPath).absoluteDir().absoluteFilePath(href), page);
    QByteArray text = PackageFixture::readFile(opfPath);
    text.replace("</manifest>", QStringLiteral("<item id=\"toc\" href=\"%1\" media-type=\"application/xhtml+xml\"/>\n"
                                               "</manifest>").arg(href).toUtf8());
    text.replace("</package>", QStringLiteral("<guide><reference type=\"toc\" title=\"Contents\" href=\"%1\"/>"
                                              "</guide>\n</package>").arg(href).toUtf8());
    PackageFixture::writeFile(opfPath, text);
}

// Returns the href of the first guide reference of type "toc" in the package on disk, or a null
// string when there is none.
QString savedTocHref(const QString &opfPath)
{
    const QDomNodeList references = PackageFixture::parse(opfPath).elementsByTagName(QStringLiteral("reference"));
    for (int i = 0; i < references.size(); ++i) {
        if (references.at(i).toElement().attribute(QStringLiteral("type")) == QLatin1String("toc"))
            return references.at(i).toElement().attribute(QStringLiteral("href"));
    }
    return QString();
}

// The saved package's cover: the meta's id and its manifest item's href.
QPair<QString, QString> savedCover(const QString &opfPath)
{
    // For a package without a cover meta the content reads "<absent>", as cancelStillSavesTheBook
    // shows. No item carries that id, so the pair then has an empty href.
    const QString id = PackageFixture::metaContent(opfPath, QStringLiteral("cover"));
    const QDomNodeList items = PackageFixture::parse(opfPath).elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).toElement().attribute(QStringLiteral("id")) == id)
            return {id, items.at(i).toElement().attribute(QStringLiteral("href"))};
    }
    return {id, QString()};
}

// Lists the properties of the spine in reading order, one entry for each itemref. A missing
// attribute and one of blanks both become "-", so a page without properties still holds its place
// and the list can be compared position by position.
QStringList spineProperties(const QString &opfPath)
{
    QStringList result;
    const QDomNodeList refs = PackageFixture::parse(opfPath).elementsByTagName(QStringLiteral("itemref"));
    for (int i = 0; i < refs.size(); ++i) {
        const QString properties = refs.at(i).toElement().attribute(QStringLiteral("properties")).simplified();
        result << (properties.isEmpty() ? QStringLiteral("-") : properties);
    }
    return result;
}

} // namespace

// Tests in two groups. Those up to bothTabsFitTheDialog build the dialog alone, load a record made
// by record() and look at metadata() after accept or cancel. The rest write a package, open it
// with openBook, run the dock's editMetadata and check the package on disk. In that second group
// the dialog is modal, so its answers are queued in a ModalAnswerer before the command runs. Each
// test and each data row gets a new temporary folder from init.
class TestBookMetadataDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void dialogShowsThePanelsTabFirstAndHasNoHelpButton();
    void loadFillsBothPagesInEditMode();
    void acceptingUntouchedKeepsTheRecord();
    void unknownLanguageShowsEnglishAndAcceptWritesEn_data();
    void unknownLanguageShowsEnglishAndAcceptWritesEn();
    void thePromptItemDisablesOkAndAcceptRefuses();
    void aMetadataProblemShowsTheMetadataTab();
    void mangaShowsNoOnTheLockedPanelType();
    void unlockedIsOnlyForManga_data();
    void unlockedIsOnlyForManga();
    void canvasSizeIsClampedAlsoWhileLocked_data();
    void canvasSizeIsClampedAlsoWhileLocked();
    void coverComparison_data();
    void coverComparison();
    void tocPageIsAlwaysTheShownPath_data();
    void tocPageIsAlwaysTheShownPath();
    void orientationQuestion_data();
    void orientationQuestion();
    void theRememberedOrientationAsksNothing();
    void aSecondDialogStartsFromItsOwnRecord();
    void pagesConsoleMessagesPassThrough();
    void cancelLeavesTheRecordAsLoaded();
    void bothTabsFitTheDialog();

    void metaDataCommandIsOfferedAndLocksTheCanvasOfABookWithPages();
    void editedMetadataIsSavedWithTheCoverCopiedIntoTheBook();
    void unchangedCoverKeepsItsFileAndSaysNothing();
    void mangaLeavingOrientationNoneLosesItsPairs_data();
    void mangaLeavingOrientationNoneLosesItsPairs();
    void cancelStillSavesTheBook();
    void aCoverThatCannotBeCopiedIsReportedAndTheRecordStillStored();
    void tableOfContentsPage_data();
    void tableOfContentsPage();

private:
    BookMetadata record(int bookType, int orientation = BookMetadata::Portrait) const;
    void openBook(const QString &opfPath);

    // Lives as long as the test object and is cleared before each test, so that settings stored by
    // one test do not reach the next.
    SettingsSandbox m_sandbox;
    // The same pointer is handed to the logger at the start and used to take the appender out at
    // the end, so it has to be kept for the whole run.
    std::shared_ptr<Vellor::Log::CaptureAppender> m_capture;
    // Root of everything a test writes. Resetting it deletes the folder from disk.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Absolute path of the book folder that record() points to. It holds a cover picture but no
    // package; tests that open a book write their own folder beside it.
    QString m_book;
    // Absolute path of a magenta picture outside any book folder. It stands for a cover the user
    // has just chosen and which still has to be copied in.
    QString m_outsideCover;
    // Null until openBook is called; the tests of the dialog alone leave it so. It has to go
    // before m_dir, since its open book lives in that folder.
    std::unique_ptr<DockHost> m_host;
};

void TestBookMetadataDialog::initTestCase()
{
    m_capture = std::make_shared<Vellor::Log::CaptureAppender>();
    Vellor::Log::Logger::addAppender(m_capture);
}

void TestBookMetadataDialog::cleanupTestCase()
{
    Vellor::Log::Logger::removeAppender(m_capture);
}

// Runs before each test and before each data row. The log is emptied here, so a message found
// later was written by the current row. A failed check here makes Qt skip the test itself.
void TestBookMetadataDialog::init()
{
    m_capture->clear();
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_book = m_dir->filePath(QStringLiteral("book"));
    QVERIFY(writePng(m_book + QStringLiteral("/images/cover.png")));
    m_outsideCover = m_dir->filePath(QStringLiteral("pictures/front.png"));
    QVERIFY(writePng(m_outsideCover, Qt::magenta));
}

void TestBookMetadataDialog::cleanup()
{
    // The host goes first, because the book it has open has its files in the folder that the next
    // line deletes.
    m_host.reset();
    m_dir.reset();
}

// Builds a complete record that the dialog accepts without any edit. Its values are picked to be
// noticed when they change: German is not the English that unknown languages fall back to, and 600
// by 800 lies within the 400 to 1280 the canvas fields allow, with unequal sides so that a swap
// shows. The cover path is relative to the book directory, as in a stored book.
BookMetadata TestBookMetadataDialog::record(int bookType, int orientation) const
{
    BookMetadata m;
    m.bookType = bookType;
    m.setLanguage(QStringLiteral("de"));
    m.setTitle(QStringLiteral("Harbour Lights"));
    m.setAuthor(QStringLiteral("Ana Roth"));
    m.setPublisher(QStringLiteral("Quay Press"));
    m.setBookDirectory(m_book);
    m.setCoverImage(CoverImage(QStringLiteral("cover"), QStringLiteral("images/cover.png")));
    m.setOrientation(orientation);
    m.setOriginalWidth(600);
    m.setOriginalHeight(800);
    m.borderWidth = 5;
    m.borderColor = QColor(0x33, 0x66, 0x99);
    m.setWritingMode(BookMetadata::HorizontalLr);
    return m;
}

void TestBookMetadataDialog::openBook(const QString &opfPath)
{
    // The new host is built before the assignment destroys an old one. Tests that open a second
    // book therefore call m_host.reset() first, so that two hosts do not exist side by side.
    m_host = std::make_unique<DockHost>();
    QVERIFY(QTest::qWaitForWindowExposed(m_host->window()));
    // As the main window does: the dock's bookSaved saves through the controller.
    BookController *controller = m_host->controller();
    // Without this connection editMetadata would announce the save but nothing would be written,
    // and the tests that read the package back would see the old file. The controller is the
    // connection's context, so the connection ends with it.
    connect(m_host->dock(), &BookManagerDock::bookSaved, controller, [controller] { controller->saveBook(); });
    QVERIFY(m_host->open(opfPath));
}

void TestBookMetadataDialog::dialogShowsThePanelsTabFirstAndHasNoHelpButton()
{
    BookMetadataDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Metadata & Settings"));
    QCOMPARE(dialog.size(), QSize(480, 510));
    // Qt may give a dialog a "?" button in its title bar unless this flag is taken away.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    auto *tabs = child<QTabWidget>(&dialog, "tabWidget");
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Panels"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Metadata"));
    // Other tests rely on this order: they read index 0 as the page with the panel settings and
    // index 1 as the page with title, author and cover.
    QCOMPARE(tabs->widget(0), static_cast<QWidget *>(dialog.panelPage()));
    QCOMPARE(tabs->widget(1), static_cast<QWidget *>(dialog.metadataPage()));
    QCOMPARE(tabs->currentIndex(), 0);
    auto *box = child<QDialogButtonBox>(&dialog, "buttonBox");
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

void TestBookMetadataDialog::loadFillsBothPagesInEditMode()
{
    BookMetadata m = record(Vellor::MangaBookType, BookMetadata::None);
    // One writing mode is shown on two pages: its right-to-left half on the panels page and its
    // vertical half on the metadata page. This value sets both, so neither check below can pass by
    // default.
    m.setWritingMode(BookMetadata::VerticalRl);
    m.setTocPage(QStringLiteral("toc.html"));
    BookMetadataDialog dialog;
    dialog.load(m);
    PanelSelectionPage *panels = dialog.panelPage();
    MetaDataPage *page = dialog.metadataPage();
    QCOMPARE(panels->language(), QStringLiteral("de"));
    QVERIFY(panels->isVirtualPanels());
    QCOMPARE(panels->orientation(), int(BookMetadata::None));
    QVERIFY(panels->isRightToLeft());
    QCOMPARE(panels->originalWidth(), 600);
    QCOMPARE(panels->originalHeight(), 800);
    QCOMPARE(page->title(), QStringLiteral("Harbour Lights"));
    QCOMPARE(page->author(), QStringLiteral("Ana Roth"));
    QCOMPARE(page->publisher(), QStringLiteral("Quay Press"));
    QCOMPARE(page->bookDirectory(), m_book);
    // The record holds "images/cover.png" and "toc.html"; the page shows both as full paths inside
    // the book folder. On accept the cover goes back to its relative form, the contents page does
    // not.
    QCOMPARE(page->coverImage(), m_book + QStringLiteral("/images/cover.png"));
    QCOMPARE(page->tocPage(), m_book + QStringLiteral("/toc.html"));
    QCOMPARE(page->borderWidth(), 5);
    QCOMPARE(page->borderColor(), QColor(0x33, 0x66, 0x99));
    QVERIFY(page->isVerticalPanelMovement());
    // Edit mode: the folder and the panel type of an existing book cannot be changed, so their
    // containers are disabled.
    QVERIFY(!child<QWidget>(page, "folderContainer")->isEnabled());
    QVERIFY(!child<QWidget>(panels, "panelTypeContainer")->isEnabled());
    // Of the two groups of panel settings the one that fits the book's panel type is usable. A
    // manga counts as virtual panels, so its user panel group is disabled.
    QVERIFY(child<QWidget>(page, "virtualPage")->isEnabled());
    QVERIFY(!child<QWidget>(page, "userPage")->isEnabled());
    QVERIFY(okButton(&dialog)->isEnabled());
}

void TestBookMetadataDialog::acceptingUntouchedKeepsTheRecord()
{
    BookMetadata m = record(Vellor::ComicBookType);
    // Right to left differs from what record() sets, so the check below shows that the direction
    // survives being taken apart for the page and put together again on accept.
    m.setWritingMode(BookMetadata::HorizontalRl);
    BookMetadataDialog dialog;
    dialog.load(m);
    dialog.show();
    QTest::mouseClick(okButton(&dialog), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const BookMetadata out = dialog.metadata();
    QCOMPARE(out.language(), QStringLiteral("de"));
    QCOMPARE(out.title(), m.title());
    QCOMPARE(out.author(), m.author());
    QCOMPARE(out.publisher(), m.publisher());
    QCOMPARE(out.orientation(), int(BookMetadata::Portrait));
    QCOMPARE(out.writingMode(), int(BookMetadata::HorizontalRl));
    QCOMPARE(out.originalWidth(), 600);
    QCOMPARE(out.originalHeight(), 800);
    QCOMPARE(out.borderWidth, 5);
    QCOMPARE(out.borderColor, QColor(0x33, 0x66, 0x99));
    QCOMPARE(int(out.bookType), int(Vellor::ComicBookType));
    QCOMPARE(out.bookDirectory(), m_book);
}

// Rows give the recorded language and the name the list should show. Capitals and a region are
// ignored in finding the name: "JA" and "ja-jp" both show Japanese. An unknown code and an empty
// one both show English.
void TestBookMetadataDialog::unknownLanguageShowsEnglishAndAcceptWritesEn_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("not a book language") << "tlh" << "English";
    QTest::newRow("no language") << "" << "English";
    QTest::newRow("Japanese in capitals") << "JA" << "Japanese";
    // Another tool's book names the region; its language survives an edit.
    QTest::newRow("Japanese with a region") << "ja-jp" << "Japanese";
}

void TestBookMetadataDialog::unknownLanguageShowsEnglishAndAcceptWritesEn()
{
    QFETCH(QString, language);
    QFETCH(QString, shown);
    BookMetadata m = record(Vellor::ComicBookType);
    m.setLanguage(language);
    BookMetadataDialog dialog;
    dialog.load(m);
    QCOMPARE(child<QComboBox>(dialog.panelPage(), "cbLang")->currentText(), shown);
    dialog.accept();
    // The expected code is worked out from the shown name, for these two names alone; a row with a
    // third language needs another case here. Both "JA" and "ja-jp" are expected back as "ja", so
    // the region is not kept.
    QCOMPARE(dialog.metadata().language(), shown == "English" ? QStringLiteral("en") : QStringLiteral("ja"));
    // Edit mode: the language set no defaults.
    QCOMPARE(dialog.metadata().orientation(), int(BookMetadata::Portrait));
    // The record reads left to right. Showing Japanese must not turn it round, as a default taken
    // from the language might.
    QVERIFY(!dialog.metadata().isRightToLeft());
}

void TestBookMetadataDialog::thePromptItemDisablesOkAndAcceptRefuses()
{
    BookMetadataDialog dialog;
    dialog.load(record(Vellor::ComicBookType));
    dialog.show();
    auto *tabs = child<QTabWidget>(&dialog, "tabWidget");
    auto *languages = child<QComboBox>(dialog.panelPage(), "cbLang");
    QVERIFY(okButton(&dialog)->isEnabled());
    // Entry 0 is the prompt to choose a language and not a language itself, so choosing it makes
    // the panels page incomplete.
    languages->setCurrentIndex(0);
    QVERIFY(!okButton(&dialog)->isEnabled());
    // Moves away from the faulty page first, so that the jump back to tab 0 can be seen.
    tabs->setCurrentIndex(1);
    // Called directly because the disabled button would swallow a click. accept() has to check the
    // pages itself and leave the dialog open.
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(tabs->currentIndex(), 0);
    // A refused accept writes nothing into the record: it still has the loaded language, not the
    // prompt.
    QCOMPARE(dialog.metadata().language(), QStringLiteral("de"));
    // Entry 3 is French, as the code "fr" expected below shows. The index depends on the order of
    // the language list.
    languages->setCurrentIndex(3);
    QVERIFY(okButton(&dialog)->isEnabled());
    QTest::mouseClick(okButton(&dialog), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.metadata().language(), QStringLiteral("fr"));
}

void TestBookMetadataDialog::aMetadataProblemShowsTheMetadataTab()
{
    BookMetadataDialog dialog;
    dialog.load(record(Vellor::ComicBookType));
    dialog.show();
    auto *author = child<QLineEdit>(dialog.metadataPage(), "txtAuthor");
    // The field is emptied with the keyboard, the way a user would do it, and the OK button has to
    // follow at once without an accept.
    author->selectAll();
    QTest::keyClick(author, Qt::Key_Delete);
    QVERIFY(!okButton(&dialog)->isEnabled());
    QCOMPARE(dialog.metadataPage()->errors(), QStringList{QStringLiteral("Author is mandatory!")});
    dialog.accept();
    QVERIFY(dialog.isVisible());
    // The dialog opened on tab 0, so index 1 shows that the refused accept moved to the page with
    // the problem.
    QCOMPARE(child<QTabWidget>(&dialog, "tabWidget")->currentIndex(), 1);
    QCOMPARE(dialog.metadata().author(), QStringLiteral("Ana Roth"));
    QTest::keyClicks(author, QStringLiteral("Bo Lind"));
    QVERIFY(okButton(&dialog)->isEnabled());
}

void TestBookMetadataDialog::mangaShowsNoOnTheLockedPanelType()
{
    BookMetadataDialog dialog;
    dialog.load(record(Vellor::MangaBookType, BookMetadata::None));
    // The "No" answer to the question about user panels. A manga has no choice of its own there,
    // so it shows as "No" while the container is locked.
    auto *no = child<QRadioButton>(dialog.panelPage(), "rb_virtualPanel");
    QVERIFY(no->isChecked());
    QVERIFY(!child<QRadioButton>(dialog.panelPage(), "rb_userPanel")->isChecked());
    QVERIFY(!child<QWidget>(dialog.panelPage(), "panelTypeContainer")->isEnabled());
    dialog.accept();
    // The panel type "No" is shared with other books, so accept must not work the book type out
    // from the button; the record stays a manga.
    QCOMPARE(int(dialog.metadata().bookType), int(Vellor::MangaBookType));
}

// Orientations are written as numbers throughout the tables: 0 is portrait, 1 landscape and 2
// unlocked, which the code calls None.
void TestBookMetadataDialog::unlockedIsOnlyForManga_data()
{
    QTest::addColumn<int>("bookType");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("unlockedEnabled");
    QTest::newRow("comic, portrait") << int(Vellor::ComicBookType) << 0 << false;
    QTest::newRow("comic recorded unlocked") << int(Vellor::ComicBookType) << 2 << false;
    QTest::newRow("manga, portrait") << int(Vellor::MangaBookType) << 0 << true;
    QTest::newRow("manga, unlocked") << int(Vellor::MangaBookType) << 2 << true;
}

void TestBookMetadataDialog::unlockedIsOnlyForManga()
{
    QFETCH(int, bookType);
    QFETCH(int, orientation);
    QFETCH(bool, unlockedEnabled);
    BookMetadataDialog dialog;
    dialog.load(record(bookType, orientation));
    auto *unlocked = child<QRadioButton>(dialog.panelPage(), "rb_unlocked");
    QCOMPARE(unlocked->isEnabled(), unlockedEnabled);
    // A comic recorded as unlocked shows the button checked although it is disabled, and accepting
    // keeps the 2. Disabling stops a new choice but does not correct an old one.
    QCOMPARE(unlocked->isChecked(), orientation == 2);
    dialog.accept();
    QCOMPARE(dialog.metadata().orientation(), orientation);
}

// Each side is held between 400 and 1280 on its own, so the proportions may change: 2480 by 3508
// becomes 1280 by 1280, and 120 by 399 becomes 400 by 400. A missing size of 0 by 0 comes out as
// 400 by 400.
void TestBookMetadataDialog::canvasSizeIsClampedAlsoWhileLocked_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("shownWidth");
    QTest::addColumn<int>("shownHeight");
    QTest::newRow("too small") << 120 << 399 << false << 400 << 400;
    QTest::newRow("too large, locked") << 2480 << 3508 << true << 1280 << 1280;
    QTest::newRow("within range") << 758 << 1024 << true << 758 << 1024;
    QTest::newRow("none recorded") << 0 << 0 << true << 400 << 400;
}

void TestBookMetadataDialog::canvasSizeIsClampedAlsoWhileLocked()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, locked);
    QFETCH(int, shownWidth);
    QFETCH(int, shownHeight);
    BookMetadata m = record(Vellor::ComicBookType);
    m.setOriginalWidth(width);
    m.setOriginalHeight(height);
    BookMetadataDialog dialog;
    dialog.load(m);
    // Locking comes after load and disables the fields, but their clamped values still count:
    // accept writes them into the record even though the user could not touch them.
    dialog.setResolutionDisabled(locked);
    QCOMPARE(child<QWidget>(dialog.panelPage(), "origResWidget")->isEnabled(), !locked);
    QCOMPARE(child<QSpinBox>(dialog.panelPage(), "spnWidth")->value(), shownWidth);
    QCOMPARE(child<QSpinBox>(dialog.panelPage(), "spnHeight")->value(), shownHeight);
    dialog.accept();
    QCOMPARE(dialog.metadata().originalWidth(), shownWidth);
    QCOMPARE(dialog.metadata().originalHeight(), shownHeight);
}

void TestBookMetadataDialog::coverComparison_data()
{
    QTest::addColumn<QString>("recordedId");
    QTest::addColumn<QString>("recordedPath");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expectedId");
    QTest::addColumn<QString>("expectedPath");
    // {book}: the book folder; {outside}: a picture outside the book; {same}: the file that an
    // outside folder holds under the record's relative path.
    QTest::newRow("untouched stays relative") << "cover" << "images/cover.png" << "" << "cover" << "images/cover.png";
    // The two paths differ as text but name one file once "images/.." is folded away, so the
    // record keeps its relative path.
    QTest::newRow("the same file, written differently")
        << "cover" << "images/cover.png" << "{book}/images/../images/cover.png" << "cover" << "images/cover.png";
    QTest::newRow("a new cover") << "cover" << "images/cover.png" << "{outside}" << "cover" << "{outside}";
    // A new cover needs an id. The record's own id is reused when it has one; otherwise it becomes
    // "cover-image".
    QTest::newRow("a record without an id") << "" << "images/cover.png" << "{outside}" << "cover-image" << "{outside}";
    QTest::newRow("a record without a cover") << "" << "" << "{outside}" << "cover-image" << "{outside}";
    // Guards against comparing by the end of the path: ".../elsewhere/images/cover.png" ends in
    // "images/cover.png" too, yet it is another file and has to be taken as a new cover.
    QTest::newRow("another file ending in the record's path")
        << "cover" << "images/cover.png" << "{same}" << "cover" << "{same}";
}

void TestBookMetadataDialog::coverComparison()
{
    QFETCH(QString, recordedId);
    QFETCH(QString, recordedPath);
    QFETCH(QString, shown);
    QFETCH(QString, expectedId);
    QFETCH(QString, expectedPath);
    const QString same = m_dir->filePath(QStringLiteral("elsewhere/images/cover.png"));
    // A real file in another colour has to lie there, since the row that uses it expects the
    // dialog to accept this path as a cover.
    QVERIFY(writePng(same, Qt::red));
    // The table is built without knowing the temporary folder, so its placeholders are filled in
    // here, in both the path to set and the path to expect.
    for (QString *text : {&shown, &expectedPath}) {
        text->replace(QStringLiteral("{book}"), m_book);
        text->replace(QStringLiteral("{outside}"), m_outsideCover);
        text->replace(QStringLiteral("{same}"), same);
    }
    BookMetadata m = record(Vellor::ComicBookType);
    m.setCoverImage(CoverImage(recordedId.isEmpty() ? QString() : recordedId, recordedPath));
    BookMetadataDialog dialog;
    dialog.load(m);
    if (!shown.isEmpty())
        dialog.metadataPage()->setCoverImage(shown);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.metadata().coverImage().id(), expectedId);
    QCOMPARE(dialog.metadata().coverImage().path(), expectedPath);
    // Only a new cover still has to be copied into the book.
    QCOMPARE(dialog.metadata().isCoverImported(), expectedPath == recordedPath && m.isCoverImported());
}

// Unlike the cover, a recorded contents page comes back as the full path shown: "toc.html" is
// expected as the book folder plus "/toc.html". An empty one stays empty and does not turn into
// the folder's own path. No such file is written here, so accept does not depend on it.
void TestBookMetadataDialog::tocPageIsAlwaysTheShownPath_data()
{
    QTest::addColumn<QString>("recorded");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a page in the book") << "toc.html" << "{book}/toc.html";
    QTest::newRow("none") << "" << "";
}

void TestBookMetadataDialog::tocPageIsAlwaysTheShownPath()
{
    QFETCH(QString, recorded);
    QFETCH(QString, expected);
    expected.replace(QStringLiteral("{book}"), m_book);
    BookMetadata m = record(Vellor::ComicBookType);
    m.setTocPage(recorded);
    BookMetadataDialog dialog;
    dialog.load(m);
    dialog.accept();
    QCOMPARE(dialog.metadata().tocPage(), expected);
}

// The canvas turns when landscape is entered or left: 600 by 800 becomes 800 by 600. Between
// portrait and unlocked it stays, as both use the upright canvas. When the question is cancelled,
// the orientation and the canvas both stay as they were.
void TestBookMetadataDialog::orientationQuestion_data()
{
    QTest::addColumn<int>("remembered");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("swapped");
    QTest::newRow("portrait to landscape") << 0 << "rb_landscape" << true << 1 << true;
    QTest::newRow("landscape to portrait") << 1 << "rb_portrait" << true << 0 << true;
    QTest::newRow("landscape to unlocked") << 1 << "rb_unlocked" << true << 2 << true;
    QTest::newRow("unlocked to landscape") << 2 << "rb_landscape" << true << 1 << true;
    QTest::newRow("portrait to unlocked") << 0 << "rb_unlocked" << true << 2 << false;
    QTest::newRow("unlocked to portrait") << 2 << "rb_portrait" << true << 0 << false;
    QTest::newRow("cancelled landscape") << 0 << "rb_landscape" << false << 0 << false;
    QTest::newRow("cancelled portrait") << 2 << "rb_portrait" << false << 2 << false;
}

void TestBookMetadataDialog::orientationQuestion()
{
    QFETCH(int, remembered);
    QFETCH(QString, clicked);
    QFETCH(bool, ok);
    QFETCH(int, orientation);
    QFETCH(bool, swapped);
    BookMetadataDialog dialog;
    dialog.load(record(Vellor::MangaBookType, remembered));
    dialog.show();
    // Set up before the click, because click() does not return until the question has been
    // answered.
    PxTest::ModalAnswerer answerer;
    int defaultButton = QMessageBox::NoButton;
    answerer.queue([&defaultButton, ok](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box)
            return false;
        // Notes the default button while the box is still open. It has to be Cancel, so that
        // pressing Enter without reading does not change the book.
        defaultButton = box->standardButton(box->defaultButton());
        if (ok) {
            box->button(QMessageBox::Ok)->click();
            return true;
        }
        // Escape, which answers as Cancel does.
        return PxTest::ModalAnswerer::reject(box);
    });
    child<QRadioButton>(dialog.panelPage(), qPrintable(clicked))->click();
    QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Panelora")});
    QCOMPARE(answerer.texts(), QStringList{kQuestion});
    QCOMPARE(defaultButton, int(QMessageBox::Cancel));
    // The clicked button was already checked when the question appeared. After a cancel the page
    // has to be put back to the remembered orientation.
    QCOMPARE(dialog.panelPage()->orientation(), orientation);
    // The log entry is written for a confirmed change and must be missing after a cancel, hence
    // the comparison with ok instead of a plain check.
    QCOMPARE(m_capture->contains(QStringLiteral("BookMetadataDialog"), Vellor::Log::Level::Info,
                                 QStringLiteral("Changing orientation of the book")),
             ok);
    QCOMPARE(dialog.panelPage()->originalWidth(), swapped ? 800 : 600);
    QCOMPARE(dialog.panelPage()->originalHeight(), swapped ? 600 : 800);
    dialog.accept();
    QCOMPARE(dialog.metadata().orientation(), orientation);
    QCOMPARE(dialog.metadata().originalWidth(), swapped ? 800 : 600);
    QCOMPARE(dialog.metadata().originalHeight(), swapped ? 600 : 800);
}

void TestBookMetadataDialog::theRememberedOrientationAsksNothing()
{
    BookMetadataDialog dialog;
    dialog.load(record(Vellor::MangaBookType, BookMetadata::Landscape));
    dialog.show();
    PxTest::ModalAnswerer answerer;
    // The landscape book is asked for landscape twice, once by a direct call and once by a click
    // on the button already checked. With nothing to change, no question may appear.
    dialog.confirmOrientationChange(BookMetadata::Landscape);
    child<QRadioButton>(dialog.panelPage(), "rb_landscape")->click();
    QCOMPARE(answerer.answered(), 0);
    // Once confirmed, the new orientation is the remembered one.
    answerer.queueButton(QStringLiteral("OK"));
    child<QRadioButton>(dialog.panelPage(), "rb_portrait")->click();
    QCOMPARE(answerer.answered(), 1);
    child<QRadioButton>(dialog.panelPage(), "rb_portrait")->click();
    QCOMPARE(answerer.answered(), 1);
    // The one confirmed change went from landscape to portrait, so 600 by 800 was turned once. A
    // second turn by the repeated click would have brought the width back to 600.
    QCOMPARE(dialog.panelPage()->originalWidth(), 800);
}

// The remembered orientation has to belong to one dialog. If it were shared, the landscape asked
// for in the first dialog could still be remembered in the second, which would then ask about its
// own unlocked state.
void TestBookMetadataDialog::aSecondDialogStartsFromItsOwnRecord()
{
    {
        BookMetadataDialog first;
        first.load(record(Vellor::MangaBookType, BookMetadata::Portrait));
        PxTest::ModalAnswerer answerer;
        first.confirmOrientationChange(BookMetadata::Landscape);
        QCOMPARE(answerer.answered(), 1);
    }
    BookMetadataDialog second;
    second.load(record(Vellor::MangaBookType, BookMetadata::None));
    PxTest::ModalAnswerer answerer;
    second.confirmOrientationChange(BookMetadata::None);
    QCOMPARE(answerer.answered(), 0);
    second.confirmOrientationChange(BookMetadata::Portrait);
    QCOMPARE(answerer.answered(), 1);
    // Unlocked to portrait swaps nothing.
    QCOMPARE(second.panelPage()->originalWidth(), 600);
}

void TestBookMetadataDialog::pagesConsoleMessagesPassThrough()
{
    BookMetadataDialog dialog;
    dialog.load(record(Vellor::ComicBookType));
    dialog.show();
    // The spy listens to the dialog, not to the page that produces the message, so the count below
    // shows that the dialog passes it on.
    QSignalSpy console(&dialog, &BookMetadataDialog::emitConsoleMessage);
    PxTest::ModalAnswerer answerer;
    // The colour dialog is modal, so its answer is queued before the button is clicked. It picks a
    // colour unlike the record's, which also lets the last line show that the choice reaches the
    // record.
    answerer.queue([](QWidget *widget) {
        auto *colours = qobject_cast<QColorDialog *>(widget);
        if (!colours)
            return false;
        colours->setCurrentColor(QColor(0xaa, 0x22, 0x11));
        colours->accept();
        return true;
    });
    child<QPushButton>(dialog.metadataPage(), "btnChooseColor")->click();
    QCOMPARE(console.count(), 1);
    QCOMPARE(console.at(0).at(0).toString(),
             QStringLiteral("WARNING : Border Styles will work only with pages created with Panelora"));
    dialog.accept();
    QCOMPARE(dialog.metadata().borderColor, QColor(0xaa, 0x22, 0x11));
}

void TestBookMetadataDialog::cancelLeavesTheRecordAsLoaded()
{
    BookMetadataDialog dialog;
    dialog.load(record(Vellor::ComicBookType));
    dialog.show();
    // A typed title and a new cover are both pending when Cancel is clicked. metadata() has to
    // give the loaded values, so edits may not be written to the record before accept.
    QTest::keyClicks(child<QLineEdit>(dialog.metadataPage(), "txtTitle"), QStringLiteral(" II"));
    dialog.metadataPage()->setCoverImage(m_outsideCover);
    QTest::mouseClick(child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Cancel),
                      Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.metadata().title(), QStringLiteral("Harbour Lights"));
    QCOMPARE(dialog.metadata().coverImage().path(), QStringLiteral("images/cover.png"));
}

void TestBookMetadataDialog::bothTabsFitTheDialog()
{
    BookMetadataDialog dialog;
    dialog.load(record(Vellor::ComicBookType));
    dialog.setResolutionDisabled(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *tabs = child<QTabWidget>(&dialog, "tabWidget");
    // When this variable names a folder, a picture of each tab is saved there for looking at.
    // Without it the pictures are skipped and the checks run just the same.
    const QString shots = qEnvironmentVariable("PX_SHOT_DIR");
    for (int tab = 0; tab < 2; ++tab) {
        tabs->setCurrentIndex(tab);
        // Lets the layout of the newly shown tab settle, so that the positions measured below are
        // the final ones.
        QCoreApplication::processEvents();
        QWidget *page = tabs->widget(tab);
        // Every field of the page lies inside the dialog, none squeezed to nothing.
        for (QWidget *field : page->findChildren<QWidget *>()) {
            // Containers and labels are passed over, as are fields hidden within the page. The
            // search goes through all levels, so it also reaches the line edit inside a spin box.
            if (!field->isVisibleTo(page) || !(qobject_cast<QLineEdit *>(field) || qobject_cast<QAbstractButton *>(field)
                                               || qobject_cast<QComboBox *>(field) || qobject_cast<QSpinBox *>(field)))
                continue;
            // The field's place is converted to the dialog's coordinates, since fields sit at
            // different depths and their own positions are relative to their parents.
            const QRect area(field->mapTo(&dialog, QPoint()), field->size());
            QVERIFY2(dialog.rect().contains(area), qPrintable(field->objectName()));
            QVERIFY2(field->height() >= 10, qPrintable(field->objectName()));
        }
        if (!shots.isEmpty())
            dialog.grab().save(shots + QStringLiteral("/bookmetadatadialog-%1.png").arg(tab));
    }
}

void TestBookMetadataDialog::metaDataCommandIsOfferedAndLocksTheCanvasOfABookWithPages()
{
    openBook(PagedBooks::writeComic(m_dir->filePath(QStringLiteral("comic")), 2));
    QAction *command = m_host->dock()->findChild<QAction *>(QStringLiteral("actionMetaDataSetting"));
    QVERIFY(command);
    QVERIFY(command->isVisible());
    // Starts with the opposite of the expected answer, so the check also fails when the dialog was
    // never looked at. The second half relies on the same: the value is false by then and has to
    // become true.
    bool canvasEditable = true;
    // Held by pointer so that it can be released before the second answerer is made further down.
    auto answerer = std::make_unique<PxTest::ModalAnswerer>();
    answerer->queue([&canvasEditable](QWidget *widget) {
        auto *dialog = qobject_cast<BookMetadataDialog *>(widget);
        if (!dialog)
            return false;
        canvasEditable = child<QWidget>(dialog->panelPage(), "origResWidget")->isEnabled();
        // What the pages say reaches the editor's console.
        emit dialog->metadataPage()->emitConsoleMessage(QStringLiteral("from the page"));
        dialog->reject();
        return true;
    });
    QSignalSpy console(m_host->dock(), &BookManagerDock::consoleMessage);
    // Goes through the menu action, whereas the other tests call editMetadata directly, so this is
    // the place where the wiring of the command is checked. It returns once the queued answer has
    // closed the dialog.
    command->trigger();
    // Opened by the dock the dialog carries the program's name, while one built on its own is
    // called "Metadata & Settings".
    QCOMPARE(answerer->titles(), QStringList{QStringLiteral("Panelora")});
    answerer.reset();
    QVERIFY(!canvasEditable);
    QCOMPARE(console.count(), 1);
    QCOMPARE(console.at(0).at(0).toString(), QStringLiteral("from the page"));

    // A book without pages may still change its canvas.
    m_host.reset();
    openBook(PagedBooks::writeComic(m_dir->filePath(QStringLiteral("empty")), 0));
    PxTest::ModalAnswerer empty;
    empty.queue([&canvasEditable](QWidget *widget) {
        auto *dialog = qobject_cast<BookMetadataDialog *>(widget);
        if (!dialog)
            return false;
        canvasEditable = child<QWidget>(dialog->panelPage(), "origResWidget")->isEnabled();
        dialog->reject();
        return true;
    });
    m_host->dock()->editMetadata();
    QCOMPARE(empty.answered(), 1);
    QVERIFY(canvasEditable);
}

void TestBookMetadataDialog::editedMetadataIsSavedWithTheCoverCopiedIntoTheBook()
{
    // The written comic has neither author nor cover, so both have to be supplied in the dialog
    // before OK becomes available.
    const QString opf = PagedBooks::writeComic(m_dir->filePath(QStringLiteral("comic")), 2);
    openBook(opf);
    QSignalSpy console(m_host->dock(), &BookManagerDock::consoleMessage);
    auto answerer = std::make_unique<PxTest::ModalAnswerer>();
    answerer->queue([this](QWidget *widget) {
        auto *dialog = qobject_cast<BookMetadataDialog *>(widget);
        if (!dialog)
            return false;
        // A book without author or cover cannot be accepted as it is.
        if (okButton(dialog)->isEnabled())
            return false;
        QTest::keyClicks(child<QLineEdit>(dialog->metadataPage(), "txtAuthor"), QStringLiteral("Ana Roth"));
        dialog->metadataPage()->setCoverImage(m_outsideCover);
        // Entry 17 is Dutch, as the saved "nl" below shows. Like the other indexes it depends on
        // the order of the language list.
        child<QComboBox>(dialog->panelPage(), "cbLang")->setCurrentIndex(17);
        QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        return true;
    });
    QSignalSpy saved(m_host->dock(), &BookManagerDock::bookSaved);
    m_host->dock()->editMetadata();
    QCOMPARE(answerer->answered(), 1);
    // Released here because a second answerer is made for the second edit.
    answerer.reset();
    QCOMPARE(saved.count(), 1);
    QVERIFY(console.isEmpty());

    // The copy lands beside the package and not in the folder the picture came from. Its name
    // matches the id given to a cover without one, with the picture's ending: "cover-image" and
    // ".png".
    const QString copied = m_dir->filePath(QStringLiteral("comic/cover-image.png"));
    QVERIFY(QFileInfo::exists(copied));
    // One pixel is enough, as the source is all magenta. It shows that the content was copied and
    // not just a file of the right name made.
    QCOMPARE(QImage(copied).pixelColor(5, 5), QColor(Qt::magenta));
    QCOMPARE(savedCover(opf), qMakePair(QStringLiteral("cover-image"), QStringLiteral("cover-image.png")));
    QCOMPARE(PackageFixture::parse(opf).elementsByTagName(QStringLiteral("dc:creator")).at(0).toElement().text(),
             QStringLiteral("Ana Roth"));
    QCOMPARE(PackageFixture::parse(opf).elementsByTagName(QStringLiteral("dc:language")).at(0).toElement().text(),
             QStringLiteral("nl"));
    QVERIFY(!m_host->controller()->book()->isModified());

    // Read back: the cover is the book's own, and a second edit copies nothing more.
    m_host.reset();
    openBook(opf);
    // absoluteFilePath resolves a relative path against the book folder and leaves a full one
    // alone, so the check holds for either form of the stored path.
    QCOMPARE(QDir(m_dir->filePath(QStringLiteral("comic"))).absoluteFilePath(
                 m_host->controller()->book()->bookMetadata().coverImage().path()),
             copied);
    PxTest::ModalAnswerer again;
    again.queue([](QWidget *widget) {
        auto *dialog = qobject_cast<BookMetadataDialog *>(widget);
        if (!dialog)
            return false;
        // Nothing is filled in this time. The click works because author and cover now come from
        // the saved book.
        QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        return true;
    });
    m_host->dock()->editMetadata();
    QCOMPARE(again.answered(), 1);
    // The wildcard would also find a second copy under a varied name, which a check for the one
    // file would miss.
    QCOMPARE(QDir(m_dir->filePath(QStringLiteral("comic"))).entryList({QStringLiteral("cover-image*")}),
             QStringList{QStringLiteral("cover-image.png")});
}

void TestBookMetadataDialog::unchangedCoverKeepsItsFileAndSaysNothing()
{
    const QString opf = PagedBooks::writeComic(m_dir->filePath(QStringLiteral("comic")), 1);
    // The cover has to be in the package before the book is opened. Its id and folder differ from
    // the default "cover-image", so a needless copy or a renamed id would show.
    QVERIFY(addCover(opf, QStringLiteral("front"), QStringLiteral("images/front.png")));
    openBook(opf);
    QSignalSpy console(m_host->dock(), &BookManagerDock::consoleMessage);
    PxTest::ModalAnswerer answerer;
    answerer.queue([](QWidget *widget) {
        auto *dialog = qobject_cast<BookMetadataDialog *>(widget);
        if (!dialog)
            return false;
        QTest::keyClicks(child<QLineEdit>(dialog->metadataPage(), "txtAuthor"), QStringLiteral("Ana Roth"));
        QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        return true;
    });
    m_host->dock()->editMetadata();
    QCOMPARE(answerer.answered(), 1);
    // value() is used in place of at() because the failure text may be built even when there is no
    // message, and at(0) on an empty list would stop the program.
    QVERIFY2(console.isEmpty(), qPrintable(console.value(0).value(0).toString()));
    QCOMPARE(m_host->controller()->book()->bookMetadata().coverImage().path(), QStringLiteral("images/front.png"));
    QCOMPARE(savedCover(opf), qMakePair(QStringLiteral("front"), QStringLiteral("images/front.png")));
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("comic/cover-image.png"))));
}

void TestBookMetadataDialog::mangaLeavingOrientationNoneLosesItsPairs_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QStringList>("properties");
    // The properties of the six spine entries of the manga the fixture writes, in order: two pairs
    // with a single page on either side. The list must keep the same length as that fixture's
    // spine.
    const QStringList pairs{"-", "page-spread-right", "page-spread-left", "facing-page-right", "facing-page-left", "-"};
    QTest::newRow("to landscape") << 1 << QStringList(QVector<QString>(6, QStringLiteral("-")).toList());
    QTest::newRow("to portrait") << 0 << QStringList(QVector<QString>(6, QStringLiteral("-")).toList());
    QTest::newRow("staying unlocked") << 2 << pairs;
}

void TestBookMetadataDialog::mangaLeavingOrientationNoneLosesItsPairs()
{
    QFETCH(int, orientation);
    QFETCH(QStringList, properties);
    const QString opf = PagedBooks::writeManga(m_dir->filePath(QStringLiteral("manga")));
    openBook(opf);
    QCOMPARE(m_host->controller()->book()->bookType(), int(Vellor::MangaBookType));
    QCOMPARE(m_host->controller()->book()->bookMetadata().orientation(), int(BookMetadata::None));
    // Matters for the two rows that change the orientation; in the unlocked row the button is not
    // clicked.
    const char *button = orientation == 0 ? "rb_portrait" : "rb_landscape";
    const QString cover = m_outsideCover;
    PxTest::ModalAnswerer answerer;
    // The dialog's fields, then (when the orientation changes) a click on its button, which
    // asks the question; Ok, and the dialog is accepted.
    answerer.queue([cover, orientation, button](QWidget *widget) {
        auto *dialog = qobject_cast<BookMetadataDialog *>(widget);
        if (!dialog)
            return false;
        QTest::keyClicks(child<QLineEdit>(dialog->metadataPage(), "txtAuthor"), QStringLiteral("Ana Roth"));
        dialog->metadataPage()->setCoverImage(cover);
        // Staying unlocked asks no question, so this one answer fills the fields and accepts. The
        // other rows need the two further answers queued below.
        if (orientation == BookMetadata::None) {
            QTest::mouseClick(okButton(dialog), Qt::LeftButton);
            return true;
        }
        // The click opens the question and waits in it. Putting it off until this answer has
        // returned lets the answerer move on to the message box; clicking here directly would
        // block inside the first answer. The dialog is the timer's context, so the click is
        // dropped if the dialog is gone.
        QTimer::singleShot(0, dialog, [dialog, button] { child<QRadioButton>(dialog->panelPage(), button)->click(); });
        return true;
    });
    // Answers are queued in the order the windows need them: the dialog's fields first, then the
    // question, then the dialog once more to accept it.
    if (orientation != BookMetadata::None) {
        answerer.queue([](QWidget *widget) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box)
                return false;
            box->button(QMessageBox::Ok)->click();
            return true;
        });
        answerer.queue([orientation](QWidget *widget) {
            auto *dialog = qobject_cast<BookMetadataDialog *>(widget);
            // Holds the OK click back until the page shows the new orientation, that is, until the
            // question has been answered and the change applied.
            if (!dialog || dialog->panelPage()->orientation() != orientation)
                return false;
            QTest::mouseClick(okButton(dialog), Qt::LeftButton);
            return true;
        });
    }
    m_host->dock()->editMetadata();
    // The question must appear for the rows that change the orientation and must not appear for
    // the row that stays unlocked.
    QCOMPARE(answerer.texts().contains(kQuestion), orientation != BookMetadata::None);
    QCOMPARE(m_host->controller()->book()->bookMetadata().orientation(), orientation);
    // Read from the package on disk. Spread and facing pairs belong to an unlocked manga, so
    // locking it to either orientation removes them from all six entries.
    QCOMPARE(spineProperties(opf), properties);
    QCOMPARE(PackageFixture::metaContent(opf, QStringLiteral("orientation-lock")),
             BookMetadata::orientationName(orientation));
    // Landscape is entered from unlocked: the canvas turns.
    const QString resolution = PackageFixture::metaContent(opf, QStringLiteral("original-resolution"));
    QCOMPARE(resolution, orientation == BookMetadata::Landscape ? QStringLiteral("1024x758") : QStringLiteral("758x1024"));
}

void TestBookMetadataDialog::cancelStillSavesTheBook()
{
    const QString opf = PagedBooks::writeComic(m_dir->filePath(QStringLiteral("comic")), 2);
    openBook(opf);
    Vellor::FixedLayoutBook *book = m_host->controller()->book();
    const QString before = book->bookMetadata().title();
    // Marked as changed by hand, so that isModified() turning false afterwards shows a save took
    // place although the edit was cancelled.
    book->setModified();
    // The fixture writes neither a cover nor a dc:source. The latter is added when the program
    // writes the package, so its appearance at the end proves that the file was rewritten.
    QCOMPARE(PackageFixture::metaContent(opf, QStringLiteral("cover")), QStringLiteral("<absent>"));
    QVERIFY(PackageFixture::parse(opf).elementsByTagName(QStringLiteral("dc:source")).isEmpty());
    QSignalSpy saved(m_host->dock(), &BookManagerDock::bookSaved);
    PxTest::ModalAnswerer answerer;
    answerer.queue([](QWidget *widget) {
        auto *dialog = qobject_cast<BookMetadataDialog *>(widget);
        if (!dialog)
            return false;
        QTest::keyClicks(child<QLineEdit>(dialog->metadataPage(), "txtTitle"), QStringLiteral(" II"));
        dialog->reject();
        return true;
    });
    m_host->dock()->editMetadata();
    QCOMPARE(answerer.answered(), 1);
    QVERIFY(m_capture->contains(QStringLiteral("BookManagerDock"), Vellor::Log::Level::Info,
                                QStringLiteral("Editing metadata...")));
    // The dock announces the save after a cancel as well; cancelling gives up the metadata edits,
    // not the saving of the book.
    QCOMPARE(saved.count(), 1);
    QVERIFY(!book->isModified());
    QCOMPARE(book->bookMetadata().title(), before);
    // Written again: the package now carries this program's stamp.
    QCOMPARE(PackageFixture::parse(opf).elementsByTagName(QStringLiteral("dc:source")).size(), 1);
    QCOMPARE(PackageFixture::parse(opf).elementsByTagName(QStringLiteral("dc:title")).at(0).toElement().text(), before);
}

void TestBookMetadataDialog::aCoverThatCannotBeCopiedIsReportedAndTheRecordStillStored()
{
    const QString opf = PagedBooks::writeComic(m_dir->filePath(QStringLiteral("comic")), 1);
    openBook(opf);
    // A picture of its own, because the test deletes it while the dialog is closing.
    const QString cover = m_dir->filePath(QStringLiteral("pictures/passing.png"));
    QVERIFY(writePng(cover));
    QSignalSpy console(m_host->dock(), &BookManagerDock::consoleMessage);
    PxTest::ModalAnswerer answerer;
    answerer.queue([cover](QWidget *widget) {
        auto *dialog = qobject_cast<BookMetadataDialog *>(widget);
        if (!dialog)
            return false;
        QTest::keyClicks(child<QLineEdit>(dialog->metadataPage(), "txtAuthor"), QStringLiteral("Ana Roth"));
        dialog->metadataPage()->setCoverImage(cover);
        // The picture goes away between the check and the copy.
        connect(dialog, &QDialog::accepted, [cover] { QFile::remove(cover); });
        QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        return true;
    });
    m_host->dock()->editMetadata();
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(console.count(), 1);
    QCOMPARE(console.at(0).at(0).toString(), QStringLiteral("Cover image could not be copied!"));
    const BookMetadata stored = m_host->controller()->book()->bookMetadata();
    // The failed copy does not undo the rest of the edit: the author typed in the same dialog is
    // stored.
    QCOMPARE(stored.author(), QStringLiteral("Ana Roth"));
    // With no copy made, the record keeps the full path of the chosen picture and not a path
    // inside the book.
    QCOMPARE(stored.coverImage().path(), cover);
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("comic/cover-image.png"))));
}

// In each row: the page the book already has, whether another is chosen from outside, the href
// expected in the saved guide, and the console message, empty for none. In the last row both pages
// are called contents.html, so the copy is refused, the book's page stays and the failure is
// reported.
void TestBookMetadataDialog::tableOfContentsPage_data()
{
    QTest::addColumn<QString>("bookToc");
    QTest::addColumn<bool>("chooseOutside");
    QTest::addColumn<QString>("savedHref");
    QTest::addColumn<QString>("console");
    QTest::newRow("a page deep in the book stays where it is") << "html/contents.html" << false << "html/contents.html" << "";
    QTest::newRow("a page from outside is copied in") << "" << true << "contents.html" << "";
    QTest::newRow("a page of the same name as the book's") << "contents.html" << true << "contents.html"
                                                           << "Table of contents page could not be copied!";
}

void TestBookMetadataDialog::tableOfContentsPage()
{
    QFETCH(QString, bookToc);
    QFETCH(bool, chooseOutside);
    QFETCH(QString, savedHref);
    QFETCH(QString, console);
    const QString folder = m_dir->filePath(QStringLiteral("comic"));
    const QString opf = PagedBooks::writeComic(folder, 1);
    const QByteArray bookPage("<html><body><a href=\"p1.html\">One</a></body></html>");
    if (!bookToc.isEmpty())
        addToc(opf, bookToc, bookPage);
    // Has the same file name as the page in the last row, which is what makes the two collide when
    // it is copied into the book folder.
    const QString outside = m_dir->filePath(QStringLiteral("elsewhere/contents.html"));
    const QByteArray outsidePage("<html><body>Chosen contents</body></html>");
    writeBytes(outside, outsidePage);
    openBook(opf);
    QSignalSpy messages(m_host->dock(), &BookManagerDock::consoleMessage);
    const QString cover = m_outsideCover;
    PxTest::ModalAnswerer answerer;
    answerer.queue([cover, outside, chooseOutside](QWidget *widget) {
        auto *dialog = qobject_cast<BookMetadataDialog *>(widget);
        if (!dialog)
            return false;
        QTest::keyClicks(child<QLineEdit>(dialog->metadataPage(), "txtAuthor"), QStringLiteral("Ana Roth"));
        // Author and cover have nothing to do with the contents page, but without them OK stays
        // disabled and the click below would do nothing.
        dialog->metadataPage()->setCoverImage(cover);
        if (chooseOutside)
            dialog->metadataPage()->setTocPage(outside);
        QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        return true;
    });
    m_host->dock()->editMetadata();
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(messages.count(), console.isEmpty() ? 0 : 1);
    if (!console.isEmpty())
        QCOMPARE(messages.at(0).at(0).toString(), console);
    QCOMPARE(savedTocHref(opf), savedHref);
    // A page the book already had keeps its content, even in the row where an outside page of the
    // same name was chosen. The chosen content is expected just where the book had no page.
    const QByteArray expected = bookToc.isEmpty() ? outsidePage : bookPage;
    // Repeats the comparison for a while before failing, so the file may also appear shortly after
    // the command has returned.
    QTRY_COMPARE(bytesOf(QDir(folder).absoluteFilePath(savedHref)), expected);
    // The book's page never leaves its place.
    if (!bookToc.isEmpty() && bookToc != savedHref)
        QVERIFY(QFileInfo::exists(QDir(folder).absoluteFilePath(bookToc)));
    // The dialog hands the page back as a full path, which must still be recognised as lying
    // inside the book. Otherwise a second copy would turn up at the top of the book folder.
    if (bookToc == QLatin1String("html/contents.html"))
        QVERIFY(!QFileInfo::exists(QDir(folder).absoluteFilePath(QStringLiteral("contents.html"))));
}

// Makes a main function with a QApplication, which the widgets need. The test class is defined in
// this source file and not in a header, so the moc output has to be included after it.
QTEST_MAIN(TestBookMetadataDialog)
#include "tst_bookmetadatadialog.moc"
