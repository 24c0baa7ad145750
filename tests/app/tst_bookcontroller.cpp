// The book controller on real packages: open in the background, the save question, saving
// and closing, and the refusals of the open.

#include "tests/support/CaptureAppender.h"

#include "app/dialogs/BookMetadataDialog.h"
#include "app/shell/BookController.h"
#include "app/wizard/PanelSelectionPage.h"

#include "book/BookFactory.h"
#include "book/BookMetadata.h"
#include "book/FixedLayoutBook.h"
#include "book/LXSettings.h"
#include "book/OPFDocument.h"
#include "book/UnpackedCopies.h"
#include "tests/support/ComicFixture.h"
#include "tests/support/EpubFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/ZenoFixture.h"
#include "helpers/ShellBooks.h"
#include "helpers/SlowSrcpeel.h"
#include "platform/FileWrite.h"
#include "platform/Logger.h"
#include "tests/support/ModalAnswerer.h"

#include <QDir>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QMap>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Vellor::FixedLayoutBook;
using Vellor::Log::CaptureAppender;
using Vellor::Log::Level;
using Vellor::Log::Logger;
using Kind = ShellBooks::Kind;

// The action column of the closing test keeps this enum in a QVariant, which needs the type
// declared to Qt's meta-type system.
Q_DECLARE_METATYPE(BookController::UserSaveAction)

namespace {

const QString kLogger = QStringLiteral("BookController");
// Differs from Harbour, the title the fixture writes, so the title read back from the disk tells
// whether a save took place.
const QString kNewTitle = QStringLiteral("Harbour Revised");
// An open that is stopped returns within this, however long its tool or unpacking would run (a
// minute or more, or never for a worker held in a step): far above a return that takes a moment.
constexpr qint64 kPromptMs = 10000;
// What a stopped open unpacked is gone within this, removed in the background.
constexpr int kEndMs = 60000;

// Takes the first argument of each recorded signal, in the order sent. It is used for
// consoleMessage, whose first argument is the text.
QStringList texts(const QSignalSpy &spy)
{
    QStringList result;
    for (const QList<QVariant> &args : spy)
        result << args.at(0).toString();
    return result;
}

// Loads the package anew from the file, so it sees what was saved and not what the open book holds
// in memory. A package that cannot be loaded gives an empty title, which matches neither title the
// tests expect.
QString titleOnDisk(const QString &opfPath)
{
    OPFDocument opf(opfPath);
    return opf.initOrLoad() ? opf.metaValue(QStringLiteral("dc:title"), false) : QString();
}

QByteArray jpegBytes(const QColor &colour)
{
    // The fill colour tells the pages apart; the size has no bearing on the checks.
    QImage image(60, 80, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// An EPUB 3 manga of another tool: no book type, a spine of images read right to left.
bool writeRightToLeftEpub(const QString &path)
{
    // The package has no book-type entry, so opening it brings up the comic question. The reading
    // direction stands only in the spine's page-progression-direction, with no
    // primary-writing-mode beside it: the book's right-to-left mode can come from nowhere else.
    const QByteArray opf =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" xml:lang=\"ja\" unique-identifier=\"uid\" "
        "prefix=\"rendition: http://www.idpf.org/vocab/rendition/#\">\n"
        "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\">\n"
        "<dc:identifier id=\"uid\">urn:uuid:0c2a6f1e-rtl</dc:identifier><dc:title>Haruko</dc:title>"
        "<dc:language>ja-jp</dc:language>\n"
        "<meta property=\"rendition:layout\">pre-paginated</meta><meta property=\"rendition:spread\">landscape</meta>\n"
        "</metadata>\n<manifest>\n"
        "<item id=\"j01\" href=\"images/01.jpg\" fallback=\"fallback\" media-type=\"image/jpeg\"/>\n"
        "<item id=\"j02\" href=\"images/02.jpg\" fallback=\"fallback\" media-type=\"image/jpeg\"/>\n"
        "<item id=\"fallback\" href=\"xhtml/fallback.xhtml\" media-type=\"application/xhtml+xml\"/>\n"
        "</manifest>\n<spine page-progression-direction=\"rtl\">\n"
        "<itemref idref=\"j01\" properties=\"page-spread-left\"/>\n"
        "<itemref idref=\"j02\" properties=\"page-spread-right\"/>\n"
        "</spine>\n</package>\n";
    // The image and fallback paths in the package are relative to its own folder, so the entries
    // sit under OPS/ beside package.opf.
    return writeEpub(path, "OPS/package.opf",
                     {{"OPS/package.opf", opf},
                      {"OPS/images/01.jpg", jpegBytes(Qt::darkCyan)},
                      {"OPS/images/02.jpg", jpegBytes(Qt::darkMagenta)},
                      {"OPS/xhtml/fallback.xhtml", "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body/></html>"}});
}

// Every file under folder with its bytes, by path relative to it.
QMap<QString, QByteArray> filesUnder(const QString &folder)
{
    // A QMap is sorted by path, so two snapshots of the same files compare equal whatever order
    // the folder is walked in. Hidden files are included. Empty folders leave no trace here, so a
    // test that cares about them has to list the folders as well.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), PackageFixture::readFile(path));
    }
    return files;
}

QString spineDirection(const QString &opfPath)
{
    // The default tells a missing attribute from an empty one in the message of a failed
    // comparison.
    return PackageFixture::parse(opfPath).elementsByTagName("spine").item(0).toElement().attribute(
        "page-progression-direction", "<absent>");
}

} // namespace

// Each test works on a package written into a fresh temporary folder and opens it through a fresh
// controller. The open shows modal dialogs and returns only when it has loaded, failed or been
// stopped, so answers must be queued on a ModalAnswerer and spies connected before open() is
// called. The outcome is then read from the signals, from the captured log and from the files on
// the disk.
class TestBookController : public QObject
{
    Q_OBJECT

public:
    // The step under the file-size limit: true when the EPUB was not opened and the author was
    // told why.
    Q_INVOKABLE bool openEpubOnAFullDisk(const QStringList &arguments);

private slots:
    void init();
    void cleanup();

    void closingWithoutBookReturnsTrueAndSignalsNothing();
    void closeActsOnTheAnswerOnlyForAModifiedBook_data();
    void closeActsOnTheAnswerOnlyForAModifiedBook();
    void closingOnProgramExitSendsBookClosedButNotBookClosing();
    void failedSaveKeepsTheBookOpenAndModified();
    void savingWithoutBookDoesNothing();

    void openChecksTheFileNameAndSuffix_data();
    void openChecksTheFileNameAndSuffix();
    void openUnpacksAnEpubBesideIt();
    void anEpubThatCannotBeUnpackedWhollyIsNotOpened();
    void rightToLeftEpubOfAnotherToolKeepsItsDirection();
    void openingAnEpubAgainNamesTheNewFolderAndTheEarlierCopy();
    void anUnknownTypeEpubLeavesOnlyWhatAnOpenKeeps_data();
    void anUnknownTypeEpubLeavesOnlyWhatAnOpenKeeps();
    void anUnknownTypeEpubDeclinedReturnsAtOnceHoweverLargeItsCopy();
    void cancellingTheBusyDialogOfAnEpubLeavesNoFolder();
    void stoppingAnOpenEndsItsToolOrUnpackingAtOnceAndLeavesNothing_data();
    void stoppingAnOpenEndsItsToolOrUnpackingAtOnceAndLeavesNothing();
    void anEpubThatWouldUnpackFarLargerIsRefusedAndLeavesNothing();
    void untypedBookIsOfferedAsComic_data();
    void untypedBookIsOfferedAsComic();
    void theComicQuestionComesOnceTheOpenHasLetGoOfTheBookFolder();
    void cancellingTheBusyDialogLoadsNothing();
    void cancelReturnsAtOnceWhileTheWorkerCannotStop();
    void pathIsRememberedBeforeTheOpenIsTried();
    void cancelledFileDialogLeavesNoBookOpen();
    void cancelInTheSaveQuestionShowsNoFileDialog();
    void builtBookStaysInsideTheBookFolder_data();
    void builtBookStaysInsideTheBookFolder();
    void aBookSetAsideByAKilledBuildIsPutBackOrRemovedAtOpen_data();
    void aBookSetAsideByAKilledBuildIsPutBackOrRemovedAtOpen();

private:
    // Opens path through the controller and waits for the outcome.
    void open(const QString &path);

    // Declared first, so the settings sandbox is still in place when the controller, declared
    // after it, is destroyed.
    SettingsSandbox m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BookController> m_controller;
    std::shared_ptr<CaptureAppender> m_log;
};

void TestBookController::init()
{
    // Settings such as the recent files would otherwise carry over from the test before.
    m_sandbox.clear();
    // Replacing the pointer deletes the folder of the previous test; cleanup() has closed its book
    // by then.
    m_dir = std::make_unique<QTemporaryDir>();
    m_controller = std::make_unique<BookController>();
    m_log = std::make_shared<CaptureAppender>();
    // The logger is shared by the process, so the appender added here has to be taken off again in
    // cleanup().
    Logger::addAppender(m_log);
}

void TestBookController::cleanup()
{
    // This runs after a failed test too, when a modified book may still be open. Discarding avoids
    // the save question, which nobody would be there to answer.
    if (m_controller->book())
        m_controller->closeBook(BookController::DiscardChanges);
    // The controller goes before the appender is taken off, so what it logs while being destroyed
    // still lands in this test's capture.
    m_controller.reset();
    Logger::removeAppender(m_log);
}

void TestBookController::open(const QString &path)
{
    // The call comes back when the open is over, so callers can check the spies and book() on the
    // next line without waiting.
    m_controller->openBookAction(path);
}

// Run by name through FileSizeLimit::run() with the EPUB's path as its one argument. QtTest runs
// private slots only, so nothing calls init() and cleanup() around this step and it does so
// itself.
bool TestBookController::openEpubOnAFullDisk(const QStringList &arguments)
{
    const QString epub = arguments.value(0);
    init();
    QSignalSpy loaded(m_controller.get(), &BookController::bookLoaded);
    QSignalSpy messages(m_controller.get(), &BookController::consoleMessage);
    QSignalSpy shown(m_controller.get(), &BookController::forceShowConsole);
    open(epub);
    const QString said = texts(messages).join('\n');
    // Being told means three things together: the message names the EPUB, it asks about a full
    // disk, and the console was brought up exactly once.
    const bool told = said.contains(QStringLiteral("Error: %1 could not be unpacked completely").arg(epub))
        && said.contains("is the disk full?") && shown.count() == 1;
    if (!told)
        qWarning("%s", qPrintable(said));
    // Has to be read before cleanup(), which closes the book and destroys the controller. Either
    // sign, a bookLoaded signal or a book held, counts as opened.
    const bool opened = !loaded.isEmpty() || m_controller->book();
    cleanup();
    return told && !opened;
}

void TestBookController::closingWithoutBookReturnsTrueAndSignalsNothing()
{
    QSignalSpy closing(m_controller.get(), &BookController::bookClosing);
    QSignalSpy closed(m_controller.get(), &BookController::bookClosed);
    PxTest::ModalAnswerer answerer;
    // True tells the caller that nothing stands in the way of going on; with no book there is
    // nothing to ask about or to announce.
    QVERIFY(m_controller->closeBook());
    QCOMPARE(closing.count(), 0);
    QCOMPARE(closed.count(), 0);
    QCOMPARE(answerer.answered(), 0);
}

void TestBookController::closeActsOnTheAnswerOnlyForAModifiedBook_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<BookController::UserSaveAction>("action");
    QTest::addColumn<QString>("answer"); // button of the save question, empty: no question
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");

    // A cancel only protects unsaved changes, so on a clean book even CancelClose lets the close
    // go through.
    QTest::newRow("clean book closes even on cancel") << false << BookController::CancelClose << "" << true << false;
    QTest::newRow("clean book is not asked about") << false << BookController::AskUser << "" << true << false;
    QTest::newRow("modified, cancel keeps it") << true << BookController::CancelClose << "" << false << false;
    QTest::newRow("modified, save writes it") << true << BookController::SaveChanges << "" << true << true;
    QTest::newRow("modified, discard drops it") << true << BookController::DiscardChanges << "" << true << false;
    // The three buttons of the question lead to the same outcomes as the three fixed actions
    // above.
    QTest::newRow("asked, Save") << true << BookController::AskUser << "Save" << true << true;
    QTest::newRow("asked, Discard") << true << BookController::AskUser << "Discard" << true << false;
    QTest::newRow("asked, Cancel") << true << BookController::AskUser << "Cancel" << false << false;
}

void TestBookController::closeActsOnTheAnswerOnlyForAModifiedBook()
{
    QFETCH(bool, modified);
    QFETCH(BookController::UserSaveAction, action);
    QFETCH(QString, answer);
    QFETCH(bool, closes);
    QFETCH(bool, written);

    const QString opf = ShellBooks::write(m_dir->filePath("book"));
    open(opf);
    QVERIFY(m_controller->book());
    // New metadata alone marks the book as modified, which the check at the end of this block
    // confirms; without that mark the rows below would test a clean book.
    if (modified) {
        BookMetadata metadata = m_controller->book()->bookMetadata();
        metadata.setTitle(kNewTitle);
        m_controller->book()->setBookMetadata(metadata);
        QVERIFY(m_controller->book()->isModified());
    }

    // Connected after the open, so only signals of the close are counted.
    QSignalSpy closing(m_controller.get(), &BookController::bookClosing);
    QSignalSpy closed(m_controller.get(), &BookController::bookClosed);
    PxTest::ModalAnswerer answerer;
    if (!answer.isEmpty())
        answerer.queueButton(answer);
    QCOMPARE(m_controller->closeBook(action), closes);

    QCOMPARE(answerer.answered(), answer.isEmpty() ? 0 : 1);
    if (!answer.isEmpty())
        QCOMPARE(answerer.texts(), QStringList{"The book has been modified."});
    // A refused close sends neither signal: bookClosing already means that the close will happen.
    QCOMPARE(closing.count(), closes ? 1 : 0);
    QCOMPARE(closed.count(), closes ? 1 : 0);
    QCOMPARE(m_controller->book() == nullptr, closes);
    // After a discard or a cancel the file must still have the fixture's title, even when the book
    // in memory had the new one.
    QCOMPARE(titleOnDisk(opf), written ? kNewTitle : QStringLiteral("Harbour"));
}

void TestBookController::closingOnProgramExitSendsBookClosedButNotBookClosing()
{
    open(ShellBooks::write(m_dir->filePath("book")));
    QVERIFY(m_controller->book());
    QSignalSpy closing(m_controller.get(), &BookController::bookClosing);
    QSignalSpy closed(m_controller.get(), &BookController::bookClosed);
    // The second argument says that the program is ending. The book is unmodified, so AskUser
    // brings up no question, and only bookClosed is sent.
    QVERIFY(m_controller->closeBook(BookController::AskUser, true));
    QCOMPARE(closing.count(), 0);
    QCOMPARE(closed.count(), 1);
}

void TestBookController::failedSaveKeepsTheBookOpenAndModified()
{
    const QString folder = m_dir->filePath("book");
    const QString opf = ShellBooks::write(folder);
    open(opf);
    FixedLayoutBook *book = m_controller->book();
    QVERIFY(book);
    BookMetadata metadata = book->bookMetadata();
    metadata.setTitle(kNewTitle);
    book->setBookMetadata(metadata);
    // A folder where a page file must be written: the page cannot be saved.
    const QString page = QDir(folder).filePath("html/p1.html");
    // A directory under the page's name makes the write fail whatever the permissions are, so the
    // test also holds when it is run as root.
    QVERIFY(QFile::remove(page));
    QVERIFY(QDir().mkpath(page));

    QSignalSpy errors(m_controller.get(), &BookController::showErrorDialog);
    QSignalSpy closed(m_controller.get(), &BookController::bookClosed);
    QVERIFY(!m_controller->saveBook());
    QCOMPARE(errors.count(), 1);
    // The modified mark has to survive a failed save. If it were cleared, the next close would
    // take the book for clean and drop the edits without a question.
    QVERIFY(book->isModified());

    // Choosing to save gives no leave to lose the changes: when the save fails, the close is
    // refused as well. The error count runs on from the first attempt, hence 2.
    QVERIFY(!m_controller->closeBook(BookController::SaveChanges));
    QCOMPARE(errors.count(), 2);
    QCOMPARE(closed.count(), 0);
    // The same object is still there, so the edits made through it are kept and the book was not
    // loaded afresh.
    QCOMPARE(m_controller->book(), book);
    QVERIFY(book->isModified());
    QVERIFY(!m_log->contains(kLogger, Level::Debug, "Book saved"));

    // Once the folder can be written again, the same edits are saved.
    QVERIFY(QDir(page).removeRecursively());
    QVERIFY(m_controller->closeBook(BookController::SaveChanges));
    QCOMPARE(titleOnDisk(opf), kNewTitle);
}

void TestBookController::savingWithoutBookDoesNothing()
{
    QSignalSpy errors(m_controller.get(), &BookController::showErrorDialog);
    QVERIFY(!m_controller->saveBook());
    // The false result is the only sign; there is no error dialog for a save with nothing to
    // write.
    QCOMPARE(errors.count(), 0);
    QVERIFY(!m_log->containsText("Saving book..."));
}

void TestBookController::openChecksTheFileNameAndSuffix_data()
{
    QTest::addColumn<QString>("subfolder");
    QTest::addColumn<QString>("opfName");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("console"); // %1: the full path

    // This is a warning and no refusal: the rows that expect it still load the book, and the
    // console is not forced into view.
    const QString unsupported = QStringLiteral("Unsupported characters in path. Book may not get generated");
    QTest::newRow("upper-case suffix") << "book" << "Book.OPF" << true << "";
    // The fixture writes a full package under this name, so the refusal comes from the suffix and
    // not from the content.
    QTest::newRow("other suffix") << "book" << "Book.txt" << false << "Could not open Book %1. Valid OPF not found.";
    QTest::newRow("number sign in the name") << "book" << "a#b.opf" << true << unsupported;
    QTest::newRow("colon in the name") << "book" << "a:b.opf" << true << unsupported;
    QTest::newRow("number sign in a folder") << "x#y" << "book.opf" << true << "";
    // The name is checked up to its first dot only. For my.bo#ok.opf that is "my", so the number
    // sign after it brings no warning, just as the one in a folder name brings none.
    QTest::newRow("only the part before the first dot") << "book" << "my.bo#ok.opf" << true << "";
}

void TestBookController::openChecksTheFileNameAndSuffix()
{
    QFETCH(QString, subfolder);
    QFETCH(QString, opfName);
    QFETCH(bool, loads);
    QFETCH(QString, console);

    const QString path = ShellBooks::write(m_dir->filePath(subfolder), Kind::Comic, 2, opfName);
    QSignalSpy loaded(m_controller.get(), &BookController::bookLoaded);
    QSignalSpy messages(m_controller.get(), &BookController::consoleMessage);
    QSignalSpy shown(m_controller.get(), &BookController::forceShowConsole);
    open(path);

    QCOMPARE(loaded.count(), loads ? 1 : 0);
    QCOMPARE(m_controller->book() != nullptr, loads);
    QCOMPARE(shown.count(), loads ? 0 : 1);
    // The full message list is compared, so an extra message fails too. arg() is applied only to a
    // text with a %1, as Qt warns about a string that has no placeholder.
    if (console.isEmpty())
        QCOMPARE(texts(messages), QStringList());
    else
        QCOMPARE(texts(messages), QStringList{console.contains("%1") ? console.arg(path) : console});
    if (loads) {
        QCOMPARE(m_controller->book()->pageCount(), 2);
        QVERIFY(m_log->contains(kLogger, Level::Info, QStringLiteral("Opened the book %1").arg(path)));
    }
}

void TestBookController::openUnpacksAnEpubBesideIt()
{
    const QString folder = m_dir->filePath("source");
    ShellBooks::write(folder, Kind::Comic, 3);
    const QString epub = m_dir->filePath("Harbour.epub");
    QVERIFY(ShellBooks::writeEpubOf(folder, epub));

    QSignalSpy loaded(m_controller.get(), &BookController::bookLoaded);
    open(epub);
    QCOMPARE(loaded.count(), 1);
    FixedLayoutBook *book = m_controller->book();
    QVERIFY(book);
    QCOMPARE(book->pageCount(), 3);
    // The folder stands beside the EPUB and is named px2- plus the file's base name: Harbour.epub
    // gives px2-Harbour.
    QCOMPARE(QFileInfo(book->opfPath()).absoluteDir().absolutePath(), QDir(m_dir->filePath("px2-Harbour")).absolutePath());
}

void TestBookController::anEpubThatCannotBeUnpackedWhollyIsNotOpened()
{
    // Thirteen pages, each with its scanned image; two scans are larger than the disk has room.
    const QString folder = m_dir->filePath("source");
    ShellBooks::write(folder, Kind::Comic, 13);
    QVERIFY(QDir().mkpath(folder + "/images"));
    for (int i = 1; i <= 13; ++i) {
        // Scans 7 and 12 are the large ones. The entries between and after them would fit on the
        // disk again, so an unpacking that ran on past a failure would leave a nearly complete
        // book behind.
        const QSize size = (i == 7 || i == 12) ? QSize(900, 1300) : QSize(90, 130);
        QVERIFY(ComicImages::photographic(size, quint32(i)).save(QStringLiteral("%1/images/scan%2.png").arg(folder).arg(i)));
    }
    const qint64 limit = 96 * 1024;
    // The limit is 96 * 1024 = 98304 bytes. These two checks make sure that the images fall on
    // either side of it; otherwise the step would fail for another reason, or not at all.
    QVERIFY(QFileInfo(folder + "/images/scan7.png").size() > limit);
    QVERIFY(QFileInfo(folder + "/images/scan1.png").size() < limit);
    const QString epub = m_dir->filePath("Harbour.epub");
    QVERIFY(ShellBooks::writeEpubOf(folder, epub));
    const QByteArray epubBytes = PackageFixture::readFile(epub);

    // The step runs with every file it writes capped at the limit. A result of 0 means that it
    // returned true: the author was told and nothing was opened.
    const int code = FileSizeLimit::run(limit, "openEpubOnAFullDisk", {epub});
    QCOMPARE(code, 0);
    // Nothing of the partial unpacking is left to be opened later; the EPUB is as it was.
    QCOMPARE(QDir(m_dir->path()).entryList({"px2-*"}, QDir::AllEntries | QDir::Hidden), QStringList());
    QCOMPARE(PackageFixture::readFile(epub), epubBytes);

    // With room on the disk the same EPUB opens with all its pages and images.
    open(epub);
    QVERIFY(m_controller->book());
    QCOMPARE(m_controller->book()->pageCount(), 13);
    // Scan 12 is the second of the two that did not fit before, so equal bytes show that it was
    // written to its end.
    QCOMPARE(PackageFixture::readFile(m_dir->filePath("px2-Harbour/images/scan12.png")),
             PackageFixture::readFile(folder + "/images/scan12.png"));
}

void TestBookController::rightToLeftEpubOfAnotherToolKeepsItsDirection()
{
    const QString epub = m_dir->filePath("Haruko.epub");
    QVERIFY(writeRightToLeftEpub(epub));
    PxTest::ModalAnswerer answerer;
    // Queued before the open, because the question about the book type comes up while open() is
    // still running.
    answerer.queueButton("OK");
    open(epub);
    QVERIFY(answerer.texts().contains("Unknown book type. Do you want to open this book as a COMIC?"));
    FixedLayoutBook *book = m_controller->book();
    QVERIFY(book);
    QCOMPARE(book->pageCount(), 2);
    // Derived from the spine's rtl direction, the one place where this package states it.
    QCOMPARE(book->bookMetadata().writingMode(), int(BookMetadata::HorizontalRl));

    // What the book's metadata dialog shows.
    BookMetadataDialog dialog;
    // The dialog is filled from the book but not shown, so no answer has to be queued for it.
    dialog.load(book->bookMetadata());
    QVERIFY(dialog.panelPage()->isRightToLeft());

    const QString opf = book->opfPath();
    // The save has to write the direction in two places, as the primary-writing-mode entry and as
    // the spine attribute; both are checked below.
    QVERIFY(m_controller->saveBook());
    QCOMPARE(PackageFixture::metaContent(opf, "primary-writing-mode"), QStringLiteral("horizontal-rl"));
    QCOMPARE(spineDirection(opf), QStringLiteral("rtl"));

    QVERIFY(m_controller->closeBook(BookController::DiscardChanges));
    // The saved package is opened directly this time, so the mode checked next is the one read
    // back from the disk.
    open(opf);
    QVERIFY(m_controller->book());
    QCOMPARE(m_controller->book()->bookMetadata().writingMode(), int(BookMetadata::HorizontalRl));
}

void TestBookController::openingAnEpubAgainNamesTheNewFolderAndTheEarlierCopy()
{
    const QString source = m_dir->filePath("source");
    ShellBooks::write(source, Kind::Comic, 2);
    const QString epub = m_dir->filePath("Harbour.epub");
    QVERIFY(ShellBooks::writeEpubOf(source, epub));
    const QString first = QDir(m_dir->path()).absoluteFilePath("px2-Harbour");

    QSignalSpy messages(m_controller.get(), &BookController::consoleMessage);
    QSignalSpy shown(m_controller.get(), &BookController::forceShowConsole);
    open(epub);
    QVERIFY(m_controller->book());
    QVERIFY(texts(messages).contains(
        QStringLiteral("%1 was unpacked into %2; changes are saved there, not in the book file.").arg(epub, first)));
    QVERIFY(!texts(messages).join('\n').contains("An earlier unpacked copy"));
    // At least once and not exactly once: the number of times the console is asked for is left
    // open, as long as it comes into view.
    QVERIFY(shown.count() >= 1);

    // The author edits the book, saves and closes it.
    const QString firstOpf = m_controller->book()->opfPath();
    QCOMPARE(QFileInfo(firstOpf).absolutePath(), first);
    BookMetadata metadata = m_controller->book()->bookMetadata();
    metadata.setTitle(kNewTitle);
    m_controller->book()->setBookMetadata(metadata);
    m_controller->book()->setModified();
    QVERIFY(m_controller->saveBook());
    QCOMPARE(titleOnDisk(firstOpf), kNewTitle);
    QVERIFY(m_controller->closeBook(BookController::DiscardChanges));
    // Taken after the save and the close, so it holds the finished edits. It is compared again
    // once the EPUB has been opened a second time, to show that the new unpacking did not touch
    // the first copy.
    const QMap<QString, QByteArray> edited = filesUnder(first);

    // Opened again, the EPUB is unpacked anew and the console says where the edits are.
    messages.clear();
    // Both spies start over; otherwise the messages of the first open could satisfy the checks on
    // the second.
    shown.clear();
    open(epub);
    QVERIFY(m_controller->book());
    const QString second = QFileInfo(m_controller->book()->opfPath()).absolutePath();
    QVERIFY(second != first);
    // The plain name is taken by the first copy, so the new folder gets an ending after a further
    // dash.
    QVERIFY2(QFileInfo(second).fileName().startsWith("px2-Harbour-"), qPrintable(second));
    // The title comes from the unchanged EPUB, so the book now open lacks the edits. That is why
    // the console has to name the earlier copy.
    QCOMPARE(titleOnDisk(m_controller->book()->opfPath()), QStringLiteral("Harbour"));
    const QStringList said = texts(messages);
    QVERIFY2(said.contains(QStringLiteral("%1 was unpacked into %2; changes are saved there, not in the book file.")
                               .arg(epub, second)),
             qPrintable(said.join('\n')));
    // The message gives the folder and also the package file inside it, which the author can open
    // directly to go on working.
    QVERIFY2(said.contains(QStringLiteral("An earlier unpacked copy of this book is in %1; to go on with the changes "
                                          "made there, open %2.")
                               .arg(first, firstOpf)),
             qPrintable(said.join('\n')));
    QVERIFY(shown.count() >= 1);
    QCOMPARE(filesUnder(first), edited);

    // The package it names opens the edited book as it is.
    QVERIFY(m_controller->closeBook(BookController::DiscardChanges));
    messages.clear();
    open(firstOpf);
    QVERIFY(m_controller->book());
    QCOMPARE(m_controller->book()->bookMetadata().title(), kNewTitle);
    // Opening a package file unpacks nothing, so neither the folder message nor the one about an
    // earlier copy may appear.
    QVERIFY(!texts(messages).join('\n').contains("unpacked"));
}

void TestBookController::anUnknownTypeEpubLeavesOnlyWhatAnOpenKeeps_data()
{
    QTest::addColumn<bool>("earlierCopy");
    QTest::addColumn<bool>("accept");
    QTest::newRow("Cancel leaves no folder") << false << false;
    // The earlier copy must outlive a Cancel: only the folder made by the declined open is to go.
    QTest::newRow("Cancel keeps the earlier copy") << true << false;
    QTest::newRow("OK opens from the new folder") << false << true;
}

void TestBookController::anUnknownTypeEpubDeclinedReturnsAtOnceHoweverLargeItsCopy()
{
    // The author's No to the comic question ends the open: the copy made for it goes, but the
    // window answers again at once, as after a Cancel of the unpacking, not once every file of
    // a large copy is removed on its thread.
    const QString source = m_dir->filePath("source");
    ShellBooks::write(source, Kind::Untyped, 2);
    // writeEpub() takes the entries as names with bytes, so the fixture's own files are read in
    // first. Then 20,000 small ones follow, spread by i / 1000 over the folders 0 to 19; at 800
    // bytes each that is 16 MB, small in size but slow to remove.
    QList<QPair<QByteArray, QByteArray>> files;
    QByteArray opfEntry;
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray entry = QDir(source).relativeFilePath(path).toUtf8();
        // The package's entry name is kept, because the EPUB has to point to it for the book to be
        // found.
        if (entry.endsWith(".opf"))
            opfEntry = entry;
        files.append({entry, PackageFixture::readFile(path)});
    }
    // Small files of text, as a book's pages and sheets are: each takes a block of its own.
    for (int i = 0; i < 20000; ++i)
        files.append({"OEBPS/extra/" + QByteArray::number(i / 1000) + "/f" + QByteArray::number(i) + ".txt",
                      QByteArray(800, char('a' + i % 26))});
    const QString epub = m_dir->filePath("Drift.epub");
    QVERIFY(writeEpub(epub, opfEntry, files));
    const QString folder = m_dir->filePath("px2-Drift");

    QElapsedTimer sinceDeclined;
    PxTest::ModalAnswerer answerer;
    // Returning false passes the busy dialog by and leaves this handler queued for the next one.
    // The first other dialog is the comic question, and the clock starts right before it is
    // declined.
    answerer.queue([&sinceDeclined](QWidget *dialog) {
        if (qobject_cast<QProgressDialog *>(dialog))
            return false;
        sinceDeclined.start();
        return PxTest::ModalAnswerer::reject(dialog);
    });
    open(epub);
    // If the question never came the timer was not started. The -1 then fails the check below and
    // shows up in its message.
    const qint64 returnedAfter = sinceDeclined.isValid() ? sinceDeclined.elapsed() : -1;
    QCOMPARE(answerer.texts().count("Unknown book type. Do you want to open this book as a COMIC?"), 1);
    QVERIFY(!m_controller->book());
    // Renaming the copy aside takes milliseconds; removing 20,000 files in place, seconds to a minute.
    QVERIFY2(returnedAfter >= 0 && returnedAfter < 2000, qPrintable(QString::number(returnedAfter)));
    // Checked before any waiting: the name must be free as soon as the open returns, while the
    // files may still be on their way out.
    QVERIFY(!QFileInfo::exists(folder));
    QElapsedTimer removal;
    removal.start();
    QVERIFY(UnpackedCopies::waitForDiscards(120000));
    qInfo("The background removal ended %lld ms after the open returned", removal.elapsed() + returnedAfter);
    // Hidden entries are listed as well, so a copy renamed aside and left there would be noticed.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({"Drift.epub", "source"}));
}

void TestBookController::anUnknownTypeEpubLeavesOnlyWhatAnOpenKeeps()
{
    QFETCH(bool, earlierCopy);
    QFETCH(bool, accept);
    const QString source = m_dir->filePath("source");
    ShellBooks::write(source, Kind::Untyped, 2);
    const QString epub = m_dir->filePath("Drift.epub");
    QVERIFY(ShellBooks::writeEpubOf(source, epub));
    QString earlierOpf;
    if (earlierCopy) {
        // An answerer of its own in an inner scope: it is gone before the one for the open under
        // test is made, so the two cannot answer each other's dialogs.
        PxTest::ModalAnswerer answerer;
        answerer.queueButton("OK");
        open(epub);
        QVERIFY(m_controller->book());
        earlierOpf = m_controller->book()->opfPath();
        QVERIFY(m_controller->closeBook(BookController::DiscardChanges));
    }
    // Taken after the earlier copy was made and closed, so that copy belongs to the state which
    // must not change.
    const QMap<QString, QByteArray> before = filesUnder(m_dir->path());

    PxTest::ModalAnswerer answerer;
    answerer.queueButton(accept ? "OK" : "Cancel");
    QSignalSpy messages(m_controller.get(), &BookController::consoleMessage);
    open(epub);
    QCOMPARE(answerer.texts().count("Unknown book type. Do you want to open this book as a COMIC?"), 1);

    if (!accept) {
        QVERIFY(!m_controller->book());
        // Every file as it was: the EPUB, its source and the earlier copy; nothing new.
        QVERIFY(UnpackedCopies::waitForDiscards(kEndMs));
        QCOMPARE(filesUnder(m_dir->path()), before);
        // filesUnder() does not see empty folders, so the folders are compared by name too; a
        // leftover that holds no files is caught here.
        QStringList folders = QDir(m_dir->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        QStringList expected{"source"};
        if (earlierCopy)
            expected << "px2-Drift";
        folders.sort();
        expected.sort();
        QCOMPARE(folders, expected);
        // The message would send the author to a folder that is being removed, so a declined open
        // must not print it.
        QVERIFY(!texts(messages).join('\n').contains("was unpacked into"));
        return;
    }
    QVERIFY(m_controller->book());
    const QString folder = QFileInfo(m_controller->book()->opfPath()).absolutePath();
    // The row that accepts has no earlier copy, so the plain name px2-Drift is free and no ending
    // is added.
    QCOMPARE(folder, QDir(m_dir->path()).absoluteFilePath("px2-Drift"));
    // The accepted type is written into the unpacked package, so a later open of that package
    // finds it declared.
    QCOMPARE(PackageFixture::metaContent(m_controller->book()->opfPath(), "book-type"), QStringLiteral("comic"));
    QVERIFY2(texts(messages).contains(
                 QStringLiteral("%1 was unpacked into %2; changes are saved there, not in the book file.").arg(epub, folder)),
             qPrintable(texts(messages).join('\n')));
}

void TestBookController::cancellingTheBusyDialogOfAnEpubLeavesNoFolder()
{
    // Large enough that the open is still running when Cancel is pressed.
    const QString source = m_dir->filePath("big");
    ShellBooks::write(source, Kind::Comic, 1000);
    const QString epub = m_dir->filePath("Big.epub");
    QVERIFY(ShellBooks::writeEpubOf(source, epub));
    // The source is removed so that the EPUB is the only entry left in the folder, which the
    // listing at the end relies on.
    QVERIFY(QDir(source).removeRecursively());
    const QByteArray bytes = PackageFixture::readFile(epub);
    PxTest::ModalAnswerer answerer;
    answerer.queueCancelProgress();
    QSignalSpy loaded(m_controller.get(), &BookController::bookLoaded);
    open(epub);

    QCOMPARE(answerer.texts().value(0), QStringLiteral("Opening Big.epub ..."));
    QCOMPARE(loaded.count(), 0);
    QVERIFY(m_log->contains(kLogger, Level::Info, "User cancelled opening the book"));
    // What was unpacked is never taken for a copy, and goes in the background.
    QCOMPARE(UnpackedCopies::earlier(epub, QString()), QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                              QStringList{"Big.epub"}, kEndMs);
    QCOMPARE(PackageFixture::readFile(epub), bytes);
}

void TestBookController::stoppingAnOpenEndsItsToolOrUnpackingAtOnceAndLeavesNothing_data()
{
    // The two columns cross the kind of book with the way of stopping, so each way is tried both
    // on an outside tool and on the unpacking done within the program.
    QTest::addColumn<bool>("zeno");
    QTest::addColumn<bool>("byCancel");
    QTest::newRow("Cancel while srcpeel takes out a Zeno book's source") << true << true;
    QTest::newRow("Cancel while an EPUB unpacks") << false << true;
    QTest::newRow("the program ending while srcpeel takes out a Zeno book's source") << true << false;
    QTest::newRow("the program ending while an EPUB unpacks") << false << false;
}

void TestBookController::stoppingAnOpenEndsItsToolOrUnpackingAtOnceAndLeavesNothing()
{
    QFETCH(bool, zeno);
    QFETCH(bool, byCancel);
    // The book gets a folder to itself, so the tool's folder and the pid file do not show up when
    // that folder is listed at the end.
    const QString books = m_dir->filePath("books");
    QVERIFY(QDir().mkpath(books));
    const QString pidFile = m_dir->filePath("srcpeel.pid");
    const QByteArray searchPath = qgetenv("PATH");
    // Puts PATH back on each way out, including the early return of a failed check, as it holds
    // for the whole process.
    const auto restorePath = qScopeGuard([&searchPath] { qputenv("PATH", searchPath); });
    QString book;
    if (zeno) {
        book = QDir(books).filePath("Harbour.zeno");
        QVERIFY(ZenoFixture::writePackageBook(book, {QByteArray("PK\003\004 the source package")}));
        QVERIFY(SlowSrcpeel::write(m_dir->filePath("bin"), pidFile));
        // The folder with the slow srcpeel comes first, so it is found before any other of that
        // name; the system folders stay for what the tool itself calls.
        qputenv("PATH", QFile::encodeName(m_dir->filePath("bin")) + ":/usr/bin:/bin");
    } else {
        // So many entries that the unpacking is still running when the open is stopped.
        book = QDir(books).filePath("Many.epub");
        QVERIFY(writeEpubWithManyEntries(book, "OEBPS/content.opf", {{"OEBPS/content.opf", "<package/>"}}, 100000));
    }
    const QByteArray bytes = PackageFixture::readFile(book);
    // Tells whether the work to be stopped has really begun: the tool has written its pid, or the
    // first folder of the many entries exists. A stop before that would pass without having ended
    // anything.
    const auto underWay = [&] {
        return zeno ? SlowSrcpeel::pid(pidFile) != 0 : QFileInfo::exists(unpackingFolderIn(books) + "/OEBPS/many/000");
    };
    QElapsedTimer sinceStopped;
    PxTest::ModalAnswerer answerer;
    // Returning false leaves the handler queued, so it is tried again until the busy dialog with
    // its button is there and the work is under way. The clock starts before the stop, so the time
    // measured covers the whole return.
    answerer.queue([&](QWidget *dialog) {
        auto *cancel = qobject_cast<QProgressDialog *>(dialog) ? dialog->findChild<QPushButton *>() : nullptr;
        if (!cancel || !underWay())
            return false;
        sinceStopped.start();
        // Its Cancel button pressed, as the author does; or given up as at a termination signal.
        if (byCancel)
            cancel->click();
        else
            m_controller->stopOpen();
        return true;
    });
    QSignalSpy loaded(m_controller.get(), &BookController::bookLoaded);
    QSignalSpy messages(m_controller.get(), &BookController::consoleMessage);
    open(book);

    QVERIFY(sinceStopped.isValid());
    // Read right after the validity check, since elapsed() means nothing for a timer that was
    // never started.
    const qint64 returnedMs = sinceStopped.elapsed();
    qInfo("The open returned %lld ms after it was stopped", returnedMs);
    QVERIFY2(returnedMs < kPromptMs, qPrintable(QString::number(returnedMs)));
    QCOMPARE(loaded.count(), 0);
    QVERIFY(!m_controller->book());
    // The open returns first; its worker, told to stop, ends the tool or the unpacking at once.
    if (zeno)
        QTRY_VERIFY_WITH_TIMEOUT(!SlowSrcpeel::exists(SlowSrcpeel::pid(pidFile)), kPromptMs);
    else
        QTRY_VERIFY_WITH_TIMEOUT(
            m_log->contains("EPubImporter", Level::Info, QStringLiteral("Unpacking %1 was cancelled").arg(book)),
            kPromptMs);
    // The same unwinding serves both ways of stopping; the log line is where they can be told
    // apart.
    QVERIFY(m_log->contains(kLogger, Level::Info,
                            byCancel ? "User cancelled opening the book"
                                     : "Opening the book stopped: the program is ending"));
    // A stop is no failure: nothing is said of the book.
    QVERIFY2(texts(messages).isEmpty(), qPrintable(texts(messages).join('\n')));
    // What was half unpacked must not be offered as an earlier copy at the next open, even while
    // it is still being deleted.
    QCOMPARE(UnpackedCopies::earlier(book, QString()), QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(QDir(books).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                              QStringList{QFileInfo(book).fileName()}, kEndMs);
    QCOMPARE(PackageFixture::readFile(book), bytes);
}

void TestBookController::anEpubThatWouldUnpackFarLargerIsRefusedAndLeavesNothing()
{
    // 2 MB on the disk, 2 GiB unpacked.
    const QString epub = m_dir->filePath("Zeros.epub");
    // 2LL << 30 is 2 * 1073741824 = 2147483648 bytes. The LL is needed, as the value is one more
    // than a 32-bit int can hold.
    QVERIFY(writeEpubWithZeros(epub, "OEBPS/content.opf", {{"OEBPS/content.opf", "<package/>"}}, "OEBPS/zeros.bin",
                               2LL << 30));
    const QByteArray bytes = PackageFixture::readFile(epub);
    QSignalSpy loaded(m_controller.get(), &BookController::bookLoaded);
    QSignalSpy messages(m_controller.get(), &BookController::consoleMessage);
    open(epub);

    QCOMPARE(loaded.count(), 0);
    const QString said = texts(messages).join('\n');
    // The message names the entry that would break the limit. The expected text ends before the
    // size, so the way the size is written stays open.
    QVERIFY2(said.contains(QStringLiteral("Error: %1 could not be unpacked completely (OEBPS/zeros.bin: with it the "
                                          "archive would unpack to ")
                               .arg(epub)),
             qPrintable(said));
    QVERIFY(UnpackedCopies::waitForDiscards(kEndMs));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"Zeros.epub"});
    QCOMPARE(PackageFixture::readFile(epub), bytes);
    // The open after it works as usual.
    open(ShellBooks::write(m_dir->filePath("small"), Kind::Comic, 1));
    // Still 1 in total: the refused EPUB added none.
    QCOMPARE(loaded.count(), 1);
}

void TestBookController::untypedBookIsOfferedAsComic_data()
{
    QTest::addColumn<bool>("accept");
    // The book type the package declares; empty for none.
    QTest::addColumn<QString>("declared");
    // The expected warning in the log, with %1 for the package's path; empty for the rows that
    // accept, where it is not looked at.
    QTest::addColumn<QString>("logged");
    QTest::newRow("OK opens it as a comic") << true << QString() << QString();
    QTest::newRow("Cancel loads nothing") << false << QString() << QStringLiteral("Book Type not specified %1");
    QTest::newRow("children, OK opens it as a comic") << true << QStringLiteral("children") << QString();
    QTest::newRow("children, Cancel names the type")
        << false << QStringLiteral("children") << QStringLiteral("Book Type \"children\" not supported %1");
    QTest::newRow("unknown word, Cancel names it")
        << false << QStringLiteral("picture-book") << QStringLiteral("Book Type \"picture-book\" not supported %1");
}

void TestBookController::untypedBookIsOfferedAsComic()
{
    QFETCH(bool, accept);
    QFETCH(QString, declared);
    QFETCH(QString, logged);
    const QString opf = ShellBooks::write(m_dir->filePath("book"), Kind::Untyped);
    if (!declared.isEmpty()) {
        QByteArray package = PackageFixture::readFile(opf);
        // The declared type goes in as the last entry of the metadata. A missing end tag would
        // give -1 and stop the test here.
        const int end = package.indexOf("</metadata>");
        QVERIFY(end > 0);
        package.insert(end, QStringLiteral("<meta name=\"book-type\" content=\"%1\"/>").arg(declared).toUtf8());
        PackageFixture::writeFile(opf, package);
        // Confirms that the inserted entry can be read back; otherwise the row would pass as a
        // second test of a package with no type.
        QCOMPARE(PackageFixture::metaContent(opf, "book-type"), declared);
    }
    const QByteArray before = PackageFixture::readFile(opf);

    PxTest::ModalAnswerer answerer;
    answerer.queueButton(accept ? "OK" : "Cancel");
    QSignalSpy loaded(m_controller.get(), &BookController::bookLoaded);
    QSignalSpy messages(m_controller.get(), &BookController::consoleMessage);
    open(opf);

    QVERIFY(answerer.texts().contains("Unknown book type. Do you want to open this book as a COMIC?"));
    QCOMPARE(loaded.count(), accept ? 1 : 0);
    QCOMPARE(m_controller->book() != nullptr, accept);
    // A new document read from the file, so the checks are on what the open wrote and not on the
    // controller's copy.
    OPFDocument onDisk(opf);
    QVERIFY(onDisk.initOrLoad());
    if (accept) {
        // Accepting replaces a declared type such as children as well: the package then says
        // comic, and the book in memory has type 0 for the same.
        QCOMPARE(onDisk.metaValue("book-type", true), QStringLiteral("comic"));
        QCOMPARE(m_controller->book()->bookType(), 0);
    } else {
        // Byte for byte: declining must not even write the same content out in another form.
        QCOMPARE(PackageFixture::readFile(opf), before);
        QVERIFY(texts(messages).contains(QStringLiteral("Could not open Book %1.").arg(opf)));
        QVERIFY(m_log->contains(kLogger, Level::Warn, logged.arg(opf)));
        // A declared type is named, never reported missing.
        QCOMPARE(m_log->contains(kLogger, Level::Warn, QStringLiteral("Book Type not specified %1").arg(opf)),
                 declared.isEmpty());
    }
}

void TestBookController::theComicQuestionComesOnceTheOpenHasLetGoOfTheBookFolder()
{
    // The open's worker holds the book folder's mark from before it reads the package until it
    // ends; here it is held there, right after it found no book type, for as long as the
    // question may come.
    const QString opf = ShellBooks::write(m_dir->filePath("book"), Kind::Untyped);
    Vellor::BookFactory *factory = Vellor::BookFactory::instance();
    // Released by the queued handler below once the controller's own slot has returned, and
    // awaited by the direct one inside the worker. A controller that asked the question within its
    // slot would keep the worker, and with it the folder's mark, waiting. Opening the book as a
    // comic would then meet that mark and report it as open in another copy.
    QSemaphore letGo;
    // Queued behind the controller's own handling of the signal, on this thread.
    const QMetaObject::Connection afterTheController =
        connect(factory, &Vellor::BookFactory::invalidBookType, this, [&letGo] { letGo.release(); });
    const QMetaObject::Connection inTheWorker = connect(
        factory, &Vellor::BookFactory::invalidBookType, factory,
        // Bounded only so that a controller that never lets it go fails the checks below.
        [&letGo] { letGo.tryAcquire(1, 120000); }, Qt::DirectConnection);
    // The factory is a shared instance that outlives this test, and both handlers refer to the
    // local semaphore, so they must be disconnected on every way out.
    const auto disconnectBoth = qScopeGuard([&] {
        disconnect(afterTheController);
        disconnect(inTheWorker);
    });

    bool busyDialogShown = false;
    PxTest::ModalAnswerer answerer;
    answerer.queue([&busyDialogShown](QWidget *dialog) {
        if (qobject_cast<QProgressDialog *>(dialog))
            return false;
        // Looked up at the moment the question is on the screen: a progress dialog still visible
        // then means that the first open has not been put away yet.
        for (QWidget *top : QApplication::topLevelWidgets())
            busyDialogShown = busyDialogShown || (qobject_cast<QProgressDialog *>(top) && top->isVisible());
        return PxTest::ModalAnswerer::accept(dialog);
    });
    QSignalSpy loaded(m_controller.get(), &BookController::bookLoaded);
    QSignalSpy messages(m_controller.get(), &BookController::consoleMessage);
    open(opf);

    QCOMPARE(answerer.texts().count("Unknown book type. Do you want to open this book as a COMIC?"), 1);
    const QString said = texts(messages).join('\n');
    // This is the message that opening the book as a comic would bring if the first open still
    // held the folder.
    QVERIFY2(!said.contains("is open in another copy of PX2"), qPrintable(said));
    QCOMPARE(loaded.count(), 1);
    // Asked once the open's busy dialog has gone.
    QVERIFY(!busyDialogShown);
    QVERIFY(m_controller->book());
    QCOMPARE(m_controller->book()->bookType(), 0);
    QCOMPARE(PackageFixture::metaContent(opf, "book-type"), QStringLiteral("comic"));
}

void TestBookController::cancellingTheBusyDialogLoadsNothing()
{
    // Large enough that the open is still running when Cancel is pressed.
    const QString opf = ShellBooks::write(m_dir->filePath("big"), Kind::Comic, 1000);
    PxTest::ModalAnswerer answerer;
    answerer.queueCancelProgress();
    QSignalSpy loaded(m_controller.get(), &BookController::bookLoaded);
    QSignalSpy shown(m_controller.get(), &BookController::forceShowConsole);
    open(opf);

    QCOMPARE(answerer.titles().value(0), QStringLiteral("Panelora"));
    // The label has the file's name without its folder.
    QCOMPARE(answerer.texts().value(0), QStringLiteral("Opening content.opf ..."));
    QCOMPARE(loaded.count(), 0);
    // A cancel is the author's own choice and no failure, so the console is not brought up.
    QCOMPARE(shown.count(), 0);
    QVERIFY(!m_controller->book());
    QVERIFY(m_log->contains(kLogger, Level::Info, "User cancelled opening the book"));

    // The worker was let finish: the next open works as usual.
    open(ShellBooks::write(m_dir->filePath("small"), Kind::Comic, 1));
    // The count of 1 belongs to this second book, as the cancelled open was seen to add none.
    QCOMPARE(loaded.count(), 1);
}

void TestBookController::cancelReturnsAtOnceWhileTheWorkerCannotStop()
{
    // The worker is held inside a write of the unpacking, a step no stop reaches, as it is in a
    // parse that takes long.
    const QString source = m_dir->filePath("held-source");
    ShellBooks::write(source, Kind::Comic, 2);
    const QString epub = m_dir->filePath("Held.epub");
    QVERIFY(ShellBooks::writeEpubOf(source, epub));
    const QByteArray bytes = PackageFixture::readFile(epub);
    // The worker releases held to say that it has stopped inside the write, then waits on release
    // until the test lets it go.
    QSemaphore held;
    QSemaphore release;
    // exchange(false) gives true just once, so only the worker's first write is held; the later
    // ones, and those of the next open, pass through.
    std::atomic<bool> holding{true};
    Vellor::Files::setCheckedHook([&](const QString &) {
        // Only the worker is held: the window's thread goes on to show the dialog.
        if (QThread::currentThread() != qApp->thread() && holding.exchange(false)) {
            held.release();
            release.acquire();
        }
    });
    // Declared after the semaphores and the flag, so it runs before they are destroyed. If a check
    // fails early, it lets the worker go and takes away the hook, which refers to these locals.
    const auto unhook = qScopeGuard([&] {
        release.release();
        Vellor::Files::setCheckedHook(nullptr);
    });
    QElapsedTimer sinceCancel;
    PxTest::ModalAnswerer answerer;
    // Cancel is pressed only when held has a permit, that is, when the worker is known to be
    // stuck. Until then the handler returns false and is tried again.
    answerer.queue([&](QWidget *dialog) {
        auto *cancel = qobject_cast<QProgressDialog *>(dialog) ? dialog->findChild<QPushButton *>() : nullptr;
        if (!cancel || held.available() == 0)
            return false;
        sinceCancel.start();
        cancel->click();
        return true;
    });
    QSignalSpy loaded(m_controller.get(), &BookController::bookLoaded);
    QSignalSpy messages(m_controller.get(), &BookController::consoleMessage);
    open(epub);
    QVERIFY(sinceCancel.isValid());
    const qint64 returnedMs = sinceCancel.elapsed();
    qInfo("The open returned %lld ms after Cancel", returnedMs);
    // The worker is still blocked at this point, so a controller that waited for it to end would
    // not have returned at all.
    QVERIFY2(returnedMs < kPromptMs, qPrintable(QString::number(returnedMs)));
    QVERIFY(m_log->contains(kLogger, Level::Info, "User cancelled opening the book"));

    // The worker, let go, ends, and no book comes of it.
    release.release();
    // The worker ends on its own after the open has returned, so its last word has to be waited
    // for. Only then do the checks below show that its late result was dropped.
    QTRY_VERIFY_WITH_TIMEOUT(m_log->contains(kLogger, Level::Info, "A given-up open ended; what it made is dropped"),
                             kEndMs);
    Vellor::Files::setCheckedHook(nullptr);
    QCOMPARE(loaded.count(), 0);
    QVERIFY(!m_controller->book());
    QVERIFY2(texts(messages).isEmpty(), qPrintable(texts(messages).join('\n')));
    QCOMPARE(PackageFixture::readFile(epub), bytes);
    // The next open works as usual, once the given-up one has ended.
    open(epub);
    QCOMPARE(loaded.count(), 1);
}

void TestBookController::pathIsRememberedBeforeTheOpenIsTried()
{
    // Neither the folder exists nor does the suffix fit, so the open is bound to fail; the path
    // must be remembered all the same.
    const QString missing = m_dir->filePath("nowhere/Book.txt");
    open(missing);
    QVERIFY(!m_controller->book());
    QCOMPARE(QSettings().value("comics.lastopencomics").toString(), missing);
    QVERIFY(LXSettings::instance()->recentFiles().contains(missing));

    const QString opf = ShellBooks::write(m_dir->filePath("book"));
    open(opf);
    QCOMPARE(QSettings().value("comics.lastopencomics").toString(), opf);
    // The latest path comes first in the list, ahead of the missing one from before.
    QCOMPARE(LXSettings::instance()->recentFiles().value(0), opf);
}

void TestBookController::cancelledFileDialogLeavesNoBookOpen()
{
    open(ShellBooks::write(m_dir->filePath("book")));
    QVERIFY(m_controller->book());

    PxTest::ModalAnswerer answerer;
    answerer.queueReject();
    QSignalSpy closed(m_controller.get(), &BookController::bookClosed);
    m_controller->openBookAction();
    // Only the file dialog came up: the open book was unmodified, so it was closed without a
    // question.
    QCOMPARE(answerer.titles(), QStringList{"Open Book"});
    QCOMPARE(closed.count(), 1);
    // The current book is closed before a new one is chosen, so backing out of the file dialog
    // leaves none open.
    QVERIFY(!m_controller->book());
}

void TestBookController::cancelInTheSaveQuestionShowsNoFileDialog()
{
    open(ShellBooks::write(m_dir->filePath("book")));
    FixedLayoutBook *book = m_controller->book();
    QVERIFY(book);
    // Marked by hand, with no real change, which is enough to bring up the save question.
    book->setModified();

    PxTest::ModalAnswerer answerer;
    answerer.queueButton("Cancel");
    m_controller->openBookAction();
    // One dialog in all: the file dialog must not follow once the author has chosen to keep the
    // book open.
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(m_controller->book(), book);
}

void TestBookController::builtBookStaysInsideTheBookFolder_data()
{
    // The name of the built file is made from the title, so these titles try to lead out of the
    // folder or to put characters into the name that do not belong there.
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "Harbour";
    QTest::newRow("slashes and dots") << "../../elsewhere/x";
    QTest::newRow("backslashes") << "..\\..\\x";
    QTest::newRow("only dots") << "..";
    QTest::newRow("control characters") << QStringLiteral("a\tb\nc");
}

void TestBookController::builtBookStaysInsideTheBookFolder()
{
    QFETCH(QString, title);
    const QString folder = m_dir->filePath("book");
    open(ShellBooks::write(folder, Kind::Comic, 1, "content.opf", title));
    FixedLayoutBook *book = m_controller->book();
    QVERIFY(book);

    const QString built = m_controller->builtBookPath();
    QCOMPARE(built, book->outputPath());
    // Comparing the parent folder catches a separator left in the name: ../../elsewhere/x taken as
    // it stands would give another folder.
    QCOMPARE(QFileInfo(built).absolutePath(), QDir(folder).absolutePath());
    QVERIFY(built.endsWith(".zeno"));
    // Tab and newline are control characters, so a\tb\nc must not reach the file name unchanged.
    for (const QChar c : QFileInfo(built).fileName())
        QVERIFY2(c.category() != QChar::Other_Control, qPrintable(built));
}

void TestBookController::aBookSetAsideByAKilledBuildIsPutBackOrRemovedAtOpen_data()
{
    QTest::addColumn<QByteArray>("built"); // what the killed build's converter left; empty: nothing
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<QString>("asideName"); // the name the build set the book aside under
    const QString own = QStringLiteral(".Harbour.zeno.4242-7.previous");
    const QString shared = QStringLiteral(".Harbour.zeno.previous"); // one name for every build, no pid in it
    QTest::newRow("the conversion failed") << QByteArray() << QByteArray("last good book") << own;
    // With a finished conversion the new file wins and the older book set aside is dropped; with
    // none, the one set aside becomes the built book again.
    QTest::newRow("the conversion finished") << QByteArray("newer book") << QByteArray("newer book") << own;
    QTest::newRow("the conversion under the shared name failed") << QByteArray() << QByteArray("last good book") << shared;
    QTest::newRow("the conversion under the shared name finished")
        << QByteArray("newer book") << QByteArray("newer book") << shared;
}

void TestBookController::aBookSetAsideByAKilledBuildIsPutBackOrRemovedAtOpen()
{
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, kept);
    QFETCH(QString, asideName);
    const QString folder = m_dir->filePath("book");
    const QString opf = ShellBooks::write(folder, Kind::Comic, 1);
    // What a build leaves when the editor is killed while the converter runs.
    const QString output = QDir(folder).filePath("Harbour.zeno");
    const QString aside = QDir(folder).filePath(asideName);
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        // A short write counts as a failure, so a fixture written only in part cannot pass for a
        // complete one.
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    QVERIFY(write(aside, "last good book"));
    // With no bytes the output file is not created at all, which is the state after a conversion
    // that left nothing.
    if (!built.isEmpty())
        QVERIFY(write(output, built));

    open(opf);
    QVERIFY(m_controller->book());
    QCOMPARE(m_controller->builtBookPath(), output);
    QFile result(output);
    QVERIFY(result.open(QIODevice::ReadOnly));
    QCOMPARE(result.readAll(), kept);
    // Whichever book was kept, the one set aside is gone, either moved back or removed.
    QVERIFY(!QFileInfo::exists(aside));
}

// Besides running the tests, this main lets FileSizeLimit::run() call openEpubOnAFullDisk() by its
// name; a plain QTEST_MAIN would know nothing of such steps.
PX_TEST_MAIN_WITH_STEPS(TestBookController)
#include "tst_bookcontroller.moc"
