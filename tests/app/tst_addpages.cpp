// Adding pages in the book manager: real PNG files, a PDF converted by the real pdftoppm and
// a multi-page TIFF split by the real tiffsplit become pages where the user asked, the book
// saves and opens again with them; an empty book asks for pages by itself and congratulates
// once per book type.

#include "app/docks/BookManagerDock.h"
#include "app/docks/FileBrowserTree.h"
#include "app/shell/BookController.h"

#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "platform/image/ImageBound.h"
#include "helpers/PageSources.h"
#include "helpers/PagedBooks.h"
#include "tests/support/ComicFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ImageHeaders.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestFiles.h"

#include <QAction>
#include <QFileDialog>
#include <QCheckBox>
#include <QImage>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMainWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <climits>

namespace {

using PageSources::chooseFiles;
using PageSources::writePdf;
using PageSources::writePng;
using PageSources::writeTiff;

// Lists the page images in book order, without folder and last suffix. The tests compare these
// with the names of the files they chose, so the list also tells where new pages landed.
QStringList pageImages(const Vellor::FixedLayoutBook *book)
{
    QStringList images;
    for (int i = 0; i < book->pageCount(); ++i)
        images << QFileInfo(book->page(i)->getImagePath()).completeBaseName();
    return images;
}

// Also true for a book without pages, so the tests check the number or the names of the pages
// separately. Callers that must wait poll it with QTRY_VERIFY_WITH_TIMEOUT, which keeps the event
// loop running between two looks.
bool allPagesScaled(const Vellor::FixedLayoutBook *book)
{
    for (int i = 0; i < book->pageCount(); ++i) {
        if (book->page(i)->isScaling())
            return false;
    }
    return true;
}

// Source files whose every page has a colour of its own, so each added page tells where it came
// from: "name" for an image, "name#2" for the second page of a PDF (two pages) or TIFF (three).
class LabelledSources
{
public:
    // Writes the files and records one label and one colour for each of their pages. It stops at
    // the first file that fails, after that file's labels were recorded, so a false result has to
    // end the test. QImage::save makes no folder, so the folder must exist before.
    bool write(const QString &folder, const QStringList &names)
    {
        for (const QString &name : names) {
            const QString path = folder + QLatin1Char('/') + name;
            const QString suffix = QFileInfo(name).suffix().toLower();
            const int pages = suffix == QLatin1String("pdf") ? 2 : suffix.startsWith(QLatin1String("tif")) ? 3 : 1;
            QList<QColor> colours;
            for (int page = 1; page <= pages; ++page) {
                // The number of pages recorded so far picks the colour, so it must be read before
                // the label is appended below. The first page gets hue 0 and value 255, the second
                // hue 37 and value 247, the eleventh hue 370 % 360 = 10 and value 175. The value
                // reaches 7 at the 32nd page and would be negative after it, so one object serves
                // at most 32 pages.
                colours << QColor::fromHsv(m_labels.size() * 37 % 360, 255, 255 - m_labels.size() * 8);
                m_labels << (pages == 1 ? name : name + QLatin1Char('#') + QString::number(page));
                m_colours << colours.last();
            }
            bool written = false;
            // The suffix was lowered above, so "PDF" takes this way too. The next branch knows a
            // TIFF by its three pages, so a new kind of source with three pages would be taken for
            // one.
            if (suffix == QLatin1String("pdf"))
                written = writePdf(path, colours);
            else if (pages == 3)
                written = writeTiff(path, colours);
            else {
                // An even colour over the whole image lets one pixel stand for the page.
                // QImage::save picks the format from the suffix of the path.
                QImage image(120, 160, QImage::Format_RGB32);
                image.fill(colours.first());
                written = image.save(path);
            }
            if (!written)
                return false;
        }
        return true;
    }

    // The source of each page, told by the colour nearest to the middle of its image.
    QStringList labels(const Vellor::FixedLayoutBook *book) const
    {
        // Reads the image files of the book again from disk, so a page is told by what its file
        // holds and not by its name.
        QStringList labels;
        for (int i = 0; i < book->pageCount(); ++i) {
            const QImage image(book->page(i)->getImagePath());
            const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
            // The nearest colour is taken and not an equal one, because JPEG does not keep colours
            // exactly. A page that came from no source gets the nearest label as well, which is
            // why the tests skip the book's own first page with mid(1). Without recorded colours
            // nearest stays -1 and the label is empty.
            int nearest = -1;
            int best = INT_MAX;
            for (int c = 0; c < m_colours.size(); ++c) {
                const int dr = middle.red() - m_colours[c].red();
                const int dg = middle.green() - m_colours[c].green();
                const int db = middle.blue() - m_colours[c].blue();
                // Squared distance in red, green and blue: (254, 0, 0) against pure red gives 1.
                // The largest possible sum, 3 * 255 * 255 = 195075, fits an int. On a tie the
                // colour recorded first wins.
                if (dr * dr + dg * dg + db * db < best) {
                    best = dr * dr + dg * dg + db * db;
                    nearest = c;
                }
            }
            labels << (nearest < 0 ? QString() : m_labels[nearest]);
        }
        return labels;
    }

private:
    // Runs in step with m_colours: the index found among the colours is used to read the label, so
    // write() appends to both in the same turn.
    QStringList m_labels;
    QList<QColor> m_colours;
};

} // namespace

// Joins a real controller and a real dock in a bare main window and drives Add Pages through the
// widgets or by calling the dock's slot. Answers to the dialogs are queued before the work is
// started, because the tests read its results as soon as the click or trigger returns.
class TestAddPages : public QObject
{
    Q_OBJECT

public:
    // The step under the file-size limit: true when, of a small image and a large scan, only
    // the small one became a page, the author was told of the other, and the book was saved.
    Q_INVOKABLE bool addPagesOnAFullDisk(const QStringList &arguments);

private slots:
    void init();
    void cleanup();

    void imagesPdfAndTiffBecomePagesAfterTheSelectionAndSurviveASave();
    void withoutSelectionPagesGoToTheEnd();
    void withoutARememberedFolderTheChooserStartsAtHome_data();
    void withoutARememberedFolderTheChooserStartsAtHome();
    void emptyBookAsksForPagesAndCongratulatesOncePerBookType();
    void aFileThatCannotBeConvertedIsReportedAndAddsNothing();
    void aPageWhoseImageCannotBeWrittenIsNotAdded();
    void aFilePastTheImageBoundIsRefusedBeforeAnythingIsWritten_data();
    void aFilePastTheImageBoundIsRefusedBeforeAnythingIsWritten();
    void imagesOfNamesAsLongAsAFolderTakesArePagesAndALongerCopyNameIsToldAsSuch();
    void chosenFilesAreAddedInNumberAwareNameOrder_data();
    void chosenFilesAreAddedInNumberAwareNameOrder();
    void filesHandedOverKeepTheCallersOrder();
    void aFileTypedThroughALinkIsRememberedByTheFolderItLiesIn();

private:
    void open(const QString &opfPath);
    Vellor::FixedLayoutBook *book() const { return m_controller->book(); }
    // Found by its object name, so a renamed action gives a null pointer here and not an error
    // when compiling.
    QAction *addPages() const { return m_dock->findChild<QAction *>(QStringLiteral("actionNewPage")); }

    SettingsSandbox m_sandbox;
    // Replaced by init(), which removes the folder of the test before it together with the books
    // and sources written there.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BookController> m_controller;
    std::unique_ptr<QMainWindow> m_host;
    // Owned by m_host as its child, so it is valid only from init() until cleanup() resets the
    // host.
    BookManagerDock *m_dock = nullptr;
};

void TestAddPages::init()
{
    // Settings come first, so that the dock built below and the tests find none left by an earlier
    // test, such as a remembered image folder or a box that was ticked away.
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_controller = std::make_unique<BookController>();
    m_host = std::make_unique<QMainWindow>();
    m_dock = new BookManagerDock(m_controller.get(), m_host.get());
    m_host->addDockWidget(Qt::LeftDockWidgetArea, m_dock);
    // Joins the two sides: an opened book reaches the dock through loadBook and a closed one
    // through closeBook, while pagesAdded leads from the dock back into its own
    // displayAddNewPageForBookLoad. The tests of books that are opened empty depend on these
    // connections.
    connect(m_controller.get(), &BookController::bookLoaded, m_dock, &BookManagerDock::loadBook);
    connect(m_controller.get(), &BookController::bookClosed, m_dock, &BookManagerDock::closeBook);
    connect(m_dock, &BookManagerDock::pagesAdded, m_dock, &BookManagerDock::displayAddNewPageForBookLoad);
    m_host->show();
}

void TestAddPages::cleanup()
{
    // Changes are discarded explicitly, since many tests end with pages added and not saved.
    if (m_controller->book())
        m_controller->closeBook(BookController::DiscardChanges);
    // The dock goes with the host and was given a plain pointer to the controller, so the
    // controller has to outlive it.
    m_host.reset();
    m_controller.reset();
}

// A failed QVERIFY returns from this function only: the failure is recorded, but the calling test
// goes on with its next line.
void TestAddPages::open(const QString &opfPath)
{
    // The spy must exist before the book is opened, or a signal sent during the call would be
    // missed. Such a signal is accepted at once; otherwise up to 20 seconds are allowed for it.
    QSignalSpy loaded(m_controller.get(), &BookController::bookLoaded);
    m_controller->openBookAction(opfPath);
    QVERIFY(loaded.count() == 1 || loaded.wait(20000));
    QVERIFY(book());
}

// Takes the path of the book and the folder of the images. It is no test slot, so it calls init()
// and cleanup() itself, and it collects its checks in a bool because QVERIFY cannot be used in a
// function that returns a value.
bool TestAddPages::addPagesOnAFullDisk(const QStringList &arguments)
{
    const QString opf = arguments.value(0);
    const QString files = arguments.value(1);
    init();
    m_controller->openBookAction(opf);
    bool ok = book() != nullptr;
    if (ok) {
        // With no selection new pages go to the end, so the small image must be page 2 of a book
        // that had pages 0 and 1.
        m_dock->tree()->clearSelection();
        PxTest::ModalAnswerer answerer;
        answerer.queue(chooseFiles({files + "/a-small.png", files + "/b-scan.png"}));
        addPages()->trigger();
        const QString told = answerer.texts().join('\n');
        ok = told.contains("could not be written into the book") && told.contains(files + "/b-scan.png");
        // The checks are chained, so the first one that fails keeps its result and the book is
        // saved only when all before it held.
        ok = ok && book()->pageCount() == 3 && pageImages(book()).value(2) == QLatin1String("a-small");
        ok = ok && m_dock->tree()->topLevelItem(0)->childCount() == 3;
        ok = ok && m_controller->saveBook();
        // The caller sees only whether the step succeeded, so the messages and page names are
        // printed here while the dialogs and the book are still at hand.
        if (!ok)
            qWarning("told: %s; pages %s", qPrintable(told), qPrintable(pageImages(book()).join(' ')));
    }
    cleanup();
    return ok;
}

void TestAddPages::imagesPdfAndTiffBecomePagesAfterTheSelectionAndSurviveASave()
{
    const QString files = m_dir->filePath("files");
    QDir().mkpath(files);
    QVERIFY(writePng(files + "/a-cover.png", Qt::red));
    QVERIFY(writePdf(files + "/b-chapter.pdf", {Qt::green, Qt::blue, Qt::yellow}));
    QVERIFY(writeTiff(files + "/c-scan.tif", {Qt::cyan, Qt::magenta}));
    open(PagedBooks::writeComic(m_dir->filePath("book"), 2));
    // Makes the first page the current and only selected one. The new pages belong right behind
    // it, between p1 and p2.
    m_dock->tree()->setCurrentItem(m_dock->tree()->topLevelItem(0)->child(0), 0, QItemSelectionModel::ClearAndSelect);

    PxTest::ModalAnswerer answerer;
    answerer.queue(chooseFiles({files + "/a-cover.png", files + "/b-chapter.pdf", files + "/c-scan.tif"}));
    addPages()->trigger();

    // Two pages of the book, one image, three PDF pages and two TIFF pages make 8. The new ones
    // fill indexes 1 to 6, and the old second page moves to 7.
    QCOMPARE(book()->pageCount(), 8);
    QCOMPARE(QFileInfo(book()->page(0)->getFilePath()).completeBaseName(), QStringLiteral("p1"));
    QCOMPARE(QFileInfo(book()->page(7)->getFilePath()).completeBaseName(), QStringLiteral("p2"));
    const QStringList images = pageImages(book()).mid(1, 6);
    QCOMPARE(images.first(), QStringLiteral("a-cover"));
    // Of converted pages only the end of the image name is checked, which leaves open what the
    // conversion puts in front of it.
    for (int i = 1; i <= 3; ++i)
        QVERIFY2(images[i].endsWith(QLatin1String("chapter")), qPrintable(images[i]));
    for (int i = 4; i <= 5; ++i)
        QVERIFY2(images[i].endsWith(QLatin1String("scan")), qPrintable(images[i]));
    for (int i = 1; i <= 6; ++i) {
        // Looked at without waiting: by the time trigger() has returned, scaling must be over and
        // the thumbnail made.
        QVERIFY(!book()->page(i)->isScaling());
        QVERIFY(book()->page(i)->getThumbnail());
        QVERIFY(QFileInfo::exists(book()->page(i)->getImagePath()));
    }
    // The page list shows the new pages, the selection stays on the page it was on.
    QCOMPARE(m_dock->tree()->topLevelItem(0)->childCount(), 8);
    QCOMPARE(m_dock->selectedPage(), book()->page(0));
    QCOMPARE(QSettings().value("images.directory").toString(), QFileInfo(files).absoluteFilePath());

    // The path is copied while the book is still open, as it is needed after closing to read the
    // saved book again.
    const QString opf = book()->opfPath();
    // Saving comes before the close that discards changes, so what is found after reopening was
    // read from disk and not kept in memory.
    QVERIFY(m_controller->saveBook());
    QVERIFY(m_controller->closeBook(BookController::DiscardChanges));
    open(opf);
    QCOMPARE(book()->pageCount(), 8);
    QCOMPARE(pageImages(book()).mid(1, 6), images);
    QCOMPARE(PagedBooks::spineOrder(opf).size(), 2);
}

void TestAddPages::withoutSelectionPagesGoToTheEnd()
{
    const QString files = m_dir->filePath("files");
    QDir().mkpath(files);
    QVERIFY(writePng(files + "/a.png", Qt::red));
    QVERIFY(writePng(files + "/b.png", Qt::blue));
    open(PagedBooks::writeComic(m_dir->filePath("book"), 2));
    // A book that has pages is opened with its first page selected, so without this line the new
    // pages would follow page 0.
    m_dock->tree()->clearSelection();
    PxTest::ModalAnswerer answerer;
    answerer.queue(chooseFiles({files + "/a.png", files + "/b.png"}));
    // Goes through the button of the dock where the test above triggers the action, so both ways
    // into Add Pages are used.
    QTest::mouseClick(m_dock->findChild<QToolButton *>(QStringLiteral("tbAddPageButton")), Qt::LeftButton,
                      Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(book()->pageCount(), 4);
    QCOMPARE(pageImages(book()).mid(2), QStringList({"a", "b"}));
}

void TestAddPages::withoutARememberedFolderTheChooserStartsAtHome_data()
{
    // Covers a setting that was never written and one that names a folder which does not exist.
    // Both must lead to the home folder.
    QTest::addColumn<bool>("rememberAFolderSinceGone");
    QTest::newRow("nothing remembered") << false;
    QTest::newRow("remembered folder gone") << true;
}

void TestAddPages::withoutARememberedFolderTheChooserStartsAtHome()
{
    QFETCH(bool, rememberAFolderSinceGone);
    open(PagedBooks::writeComic(m_dir->filePath("book"), 1));
    // Home and the working folder are two different places, so a chooser that falls back to the
    // working folder does not pass by chance.
    const QString home = m_dir->filePath("home");
    const QString work = m_dir->filePath("work");
    QVERIFY(QDir().mkpath(home));
    QVERIFY(QDir().mkpath(work));
    if (rememberAFolderSinceGone)
        QSettings().setValue("images.directory", m_dir->filePath("gone"));
    // Kept to put the process back as it was, since the environment and the working folder are
    // shared by the tests that follow.
    const QByteArray oldHome = qgetenv("HOME");
    const QString oldWork = QDir::currentPath();
    qputenv("HOME", QFile::encodeName(home));
    QVERIFY(QDir::setCurrent(work));
    PxTest::ModalAnswerer answerer;
    QString started;
    // Reads the folder while the chooser is open, then rejects it, so the book keeps its one page.
    // Dialogs of another kind get false, which leaves them unanswered by this function.
    answerer.queue([&started](QWidget *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files)
            return false;
        started = files->directory().absolutePath();
        return PxTest::ModalAnswerer::reject(dialog);
    });
    QTest::mouseClick(m_dock->findChild<QToolButton *>(QStringLiteral("tbAddPageButton")), Qt::LeftButton,
                      Qt::NoModifier, QPoint(10, 10));
    // Restored before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the later tests with a home inside a temporary folder.
    qputenv("HOME", oldHome);
    QDir::setCurrent(oldWork);
    QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Add Pages")});
    QCOMPARE(started, QDir(home).absolutePath());
    QCOMPARE(book()->pageCount(), 1);
}

void TestAddPages::emptyBookAsksForPagesAndCongratulatesOncePerBookType()
{
    const QString files = m_dir->filePath("files");
    QDir().mkpath(files);
    QVERIFY(writePng(files + "/first.png", Qt::red));
    PxTest::ModalAnswerer answerer;
    // Queued before the book is opened, because the chooser comes up by itself during open(). The
    // congratulation follows it, so its answer is queued second.
    answerer.queue(chooseFiles({files + "/first.png"}));
    QString congratulation;
    answerer.queue([&congratulation](QWidget *dialog) {
        auto *tick = dialog->findChild<QCheckBox *>(QStringLiteral("isDontShow"));
        if (!tick)
            return false;
        congratulation = dialog->findChild<QLabel *>(QStringLiteral("text"))->text();
        // The box is ticked before Ok is pressed, which is what the setting checked below and the
        // silence for the second book depend on.
        tick->setChecked(true);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        return true;
    });
    open(PagedBooks::writeComic(m_dir->filePath("one"), 0));
    QCOMPARE(book()->pageCount(), 1);
    QVERIFY(congratulation.contains(QLatin1String("Good job importing pages!")));
    QVERIFY(congratulation.contains(QLatin1String("Vellor Panel View")));
    QVERIFY(QSettings().value("dontshow.congrat0").toBool());
    QVERIFY(m_controller->closeBook(BookController::DiscardChanges));

    // A second comic book: pages are asked for, the box stays away.
    bool congratulatedAgain = false;
    answerer.queue(chooseFiles({files + "/first.png"}));
    // Lets the progress dialog pass and accepts whatever else comes up, noting whether it was the
    // congratulation by its check box. A box that wrongly appears is thus closed and reported, and
    // does not block the test.
    answerer.queue([&congratulatedAgain](QWidget *dialog) {
        if (qobject_cast<QProgressDialog *>(dialog))
            return false;
        congratulatedAgain = congratulatedAgain || dialog->findChild<QCheckBox *>(QStringLiteral("isDontShow"));
        return PxTest::ModalAnswerer::accept(dialog);
    });
    open(PagedBooks::writeComic(m_dir->filePath("two"), 0));
    QCOMPARE(book()->pageCount(), 1);
    QVERIFY(!congratulatedAgain);

    // A book with pages gets its first page selected instead.
    QVERIFY(m_controller->closeBook(BookController::DiscardChanges));
    // This book has two pages, so no file choice is queued for it.
    open(PagedBooks::writeComic(m_dir->filePath("three"), 2));
    QVERIFY(!congratulatedAgain);
    QCOMPARE(m_dock->selectedPage(), book()->page(0));
}

void TestAddPages::aFileThatCannotBeConvertedIsReportedAndAddsNothing()
{
    const QString files = m_dir->filePath("files");
    QDir().mkpath(files);
    // The suffix is in capitals and the content is no PDF: the file must be recognised by its
    // suffix in either case, and then fail in the conversion.
    QFile broken(files + "/broken.PDF");
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("this is not a PDF");
    broken.close();
    QVERIFY(writePng(files + "/after.png", Qt::red));
    open(PagedBooks::writeComic(m_dir->filePath("book"), 1));
    // The spies start after the book is open, so they hold only what adding the pages reports.
    QSignalSpy console(m_dock, &BookManagerDock::consoleMessage);
    QSignalSpy shown(m_dock, &BookManagerDock::forceShowConsole);
    PxTest::ModalAnswerer answerer;
    // The broken file stands first, so the page from the second one proves that a failure does not
    // end the run.
    answerer.queue(chooseFiles({files + "/broken.PDF", files + "/after.png"}));
    m_dock->tree()->clearSelection();
    addPages()->trigger();
    QCOMPARE(book()->pageCount(), 2);
    QCOMPARE(pageImages(book()).last(), QStringLiteral("after"));
    QStringList messages;
    for (const QList<QVariant> &args : console)
        messages << args.at(0).toString();
    QVERIFY2(messages.contains(QStringLiteral("Error importing PDF %1").arg(files + "/broken.PDF")),
             qPrintable(messages.join('\n')));
    QVERIFY(shown.count() >= 1);
}

void TestAddPages::aPageWhoseImageCannotBeWrittenIsNotAdded()
{
    const QString files = m_dir->filePath("files");
    QDir().mkpath(files);
    QVERIFY(writePng(files + "/a-small.png", Qt::red));
    // A scan whose copy is larger than the disk has room for.
    QVERIFY(ComicImages::photographic(QSize(1200, 1700)).save(files + "/b-scan.png"));
    // 128 * 1024 = 131072 bytes for a single file. The sources and the book are written before the
    // limit applies, as the large scan could not be made under it.
    const qint64 limit = 128 * 1024;
    const QString opf = PagedBooks::writeComic(m_dir->filePath("book"), 2);
    // The step is named by a string, so renaming the method is not noticed by the compiler. It
    // works on the same book folder, which is then read here from disk.
    QCOMPARE(FileSizeLimit::run(limit, "addPagesOnAFullDisk", {opf, files}), 0);

    // On disk: the page that could be written and no empty image of the one that could not.
    QCOMPARE(PackageFixture::parse(opf).elementsByTagName("itemref").size(), 3);
    open(opf);
    // Catches both kinds of leftover: an empty file of any name, and a part of the scan that was
    // written before the limit was met.
    for (const QFileInfo &image : QDir(book()->scaledImagesDirectory()).entryInfoList(QDir::Files))
        QVERIFY2(image.size() > 0 && !image.fileName().startsWith("b-scan"), qPrintable(image.fileName()));
    QCOMPARE(book()->pageCount(), 3);
    QCOMPARE(pageImages(book()).value(2), QStringLiteral("a-small"));
    // An image that cannot be decoded is null, so this also rules out a page whose file is there
    // but cut short.
    QVERIFY(!QImage(book()->page(2)->getImagePath()).isNull());
}

void TestAddPages::imagesOfNamesAsLongAsAFolderTakesArePagesAndALongerCopyNameIsToldAsSuch()
{
    const QString files = m_dir->filePath("files");
    QDir().mkpath(files);
    // 240 and 255 bytes (NAME_MAX), names the file system holds.
    const QString long240 = files + "/" + QString(236, QLatin1Char('a')) + ".png";
    const QString long255 = files + "/" + QString(251, QLatin1Char('b')) + ".png";
    QVERIFY(writePng(long240, Qt::red));
    QVERIFY(writePng(long255, Qt::blue));
    const QString opf = PagedBooks::writeComic(m_dir->filePath("book"), 1);
    open(opf);
    m_dock->tree()->clearSelection();
    {
        // The answerer lives in a block of its own, so the messages of this round do not mix with
        // those of the next. It stays until scaling is over, so that a late message is still
        // caught.
        PxTest::ModalAnswerer answerer;
        answerer.queue(chooseFiles({long240, long255}));
        addPages()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(allPagesScaled(book()), 20000);
        QVERIFY2(!answerer.texts().join('\n').contains("could not be written"), qPrintable(answerer.texts().join('\n')));
    }
    QCOMPARE(pageImages(book()).mid(1), QStringList({QFileInfo(long240).completeBaseName(),
                                                     QFileInfo(long255).completeBaseName()}));
    QVERIFY(m_controller->saveBook());

    // A second copy of the longest would need "-1" more: no name a folder takes. Said so.
    const QString folder = book()->scaledImagesDirectory();
    // Hidden files are listed too, so a temporary file left behind by the refused copy would show
    // in the comparison below.
    const QStringList imagesBefore = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    {
        PxTest::ModalAnswerer answerer;
        // The book already holds an image of this name, so a copy needs another one: 251 + 2 + 4 =
        // 257 bytes, two more than fit.
        answerer.queue(chooseFiles({long255}));
        addPages()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(allPagesScaled(book()), 20000);
        const QString told = answerer.texts().join('\n');
        // The message must name the cause and the file, and must not be the one about a full disk,
        // which would send the author looking in the wrong place.
        QVERIFY2(told.contains("The names of these images are too long for the file system of the book folder")
                     && told.contains(long255) && !told.contains("is the disk full?"),
                 qPrintable(told));
    }
    QCOMPARE(book()->pageCount(), 3);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), imagesBefore);
    // The refusal must leave a book that can still be saved.
    QVERIFY(m_controller->saveBook());
    m_controller->closeBook(BookController::DiscardChanges);

    // On disk, read again: both pages with their images whole.
    open(opf);
    QCOMPARE(book()->pageCount(), 3);
    // An exact comparison is possible because PNG keeps colours without loss.
    QCOMPARE(QImage(book()->page(1)->getImagePath()).pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(QImage(book()->page(2)->getImagePath()).pixelColor(5, 5), QColor(Qt::blue));
}

void TestAddPages::chosenFilesAreAddedInNumberAwareNameOrder_data()
{
    // What the file dialog hands over (plain text order), and the pages that must come of it.
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("pages");
    // As plain text "page10" comes before "page2", since '1' is less than '2'. By number the order
    // is 1, 2, 3, 10, 21.
    QTest::newRow("numbered scans")
        << QStringList{"page1.png", "page10.png", "page2.png", "page21.png", "page3.png"}
        << QStringList{"page1.png", "page2.png", "page3.png", "page10.png", "page21.png"};
    QTest::newRow("names without numbers, every kind")
        << QStringList{"a.jpg", "b.pdf", "c.png"}
        << QStringList{"a.jpg", "b.pdf#1", "b.pdf#2", "c.png"};
    // The sort moves whole files: scan9 goes before scan10, and the three pages of the TIFF stay
    // together in their own order.
    QTest::newRow("the pages of a TIFF keep theirs")
        << QStringList{"scan10.tif", "scan9.png"}
        << QStringList{"scan9.png", "scan10.tif#1", "scan10.tif#2", "scan10.tif#3"};
    // Compared by character code, "B2" would stand before "a". With case ignored "a" is first, and
    // then 2 comes before 10.
    QTest::newRow("capitals count as small letters")
        << QStringList{"B2.png", "a.png", "b10.png"}
        << QStringList{"a.png", "B2.png", "b10.png"};
}

void TestAddPages::chosenFilesAreAddedInNumberAwareNameOrder()
{
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, pages);
    const QString files = m_dir->filePath("files");
    QDir().mkpath(files);
    LabelledSources sources;
    QVERIFY(sources.write(files, chosen));
    // A book with a page already: an empty one would ask for pages by itself.
    open(PagedBooks::writeComic(m_dir->filePath("book"), 1));
    m_dock->tree()->clearSelection();
    QStringList chosenPaths;
    for (const QString &name : chosen)
        chosenPaths << files + QLatin1Char('/') + name;

    PxTest::ModalAnswerer answerer;
    answerer.queue(chooseFiles(chosenPaths));
    QTest::mouseClick(m_dock->findChild<QToolButton *>(QStringLiteral("tbAddPageButton")), Qt::LeftButton,
                      Qt::NoModifier, QPoint(10, 10));
    QTRY_VERIFY_WITH_TIMEOUT(allPagesScaled(book()), 20000);
    // The first page belongs to the book and is skipped. Both lists are joined into one string, so
    // a failure prints the complete order and not just the first difference.
    QCOMPARE(sources.labels(book()).mid(1).join(QLatin1Char(' ')), pages.join(QLatin1Char(' ')));
}

namespace {
// Relative to the book folder, in the form treeBytes() uses for its keys, so that the entry can be
// taken out of both snapshots.
const QString kBookLog = QStringLiteral("misc/lx_book.log");
}

void TestAddPages::aFilePastTheImageBoundIsRefusedBeforeAnythingIsWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("told"); // after the file's path
    QTest::addColumn<int>("added");
    // Taken from the code under test, so the row for a single long side stays one pixel past the
    // bound if the bound is changed.
    const int side = Vellor::ImageBound::kLargestImageSide;
    // Neither side is near the bound for a side, but together they give 269,340,000 pixels, so
    // this row needs the number of pixels to be checked as well.
    QTest::newRow("png of 13400 x 20100") << "huge.png" << ImageHeaders::png(QSize(13400, 20100))
                                          << " is 13400 x 20100 pixels" << 0;
    // The bytes are a BMP under the name of a PNG, so the size must be read by what the file holds
    // and not by its suffix.
    QTest::newRow("bmp of 1 x 2^20 + 1 named png")
        << "tall.png" << ImageHeaders::bmp(QSize(1, side + 1)) << QString(" is 1 x %1 pixels").arg(side + 1) << 0;
    QTest::newRow("tiff of 13400 x 20100") << "huge.tif" << ImageHeaders::tiff(QSize(13400, 20100))
                                           << " is 13400 x 20100 pixels" << 0;
    // The message gives 6000 / 72 * 300 = 25000 pixels a side. Only the page that is too large is
    // refused: the normal one is added, hence 1.
    QTest::newRow("pdf of a 6000 pt page beside a normal one")
        << "huge.pdf" << ImageHeaders::pdf({QSizeF(6000, 6000), QSizeF(200, 300)})
        << " is 6000 x 6000 points, 25000 x 25000 pixels" << 1;
    // This row and the next are refused for their kind, so the expected text names the kind and
    // not a size. The image past the bound lies inside another format.
    QTest::newRow("svg carrying a png past the bound named png")
        << "drawing.png" << ImageHeaders::svg("data:image/png;base64," + ImageHeaders::png(QSize(13400, 20100)).toBase64()) << " is of a kind (SVG)" << 0;
    QTest::newRow("icon holding a png past the bound named png")
        << "icon.png" << ImageHeaders::ico(ImageHeaders::png(QSize(16384, 16385))) << " is of a kind (ICO)" << 0;
}

void TestAddPages::aFilePastTheImageBoundIsRefusedBeforeAnythingIsWritten()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);
    QFETCH(int, added);
    const QString file = m_dir->filePath("files/" + name);
    writeBytes(file, bytes);
    open(PagedBooks::writeComic(m_dir->filePath("book"), 1));
    // Taken after opening, so that files written by opening the book do not count as changes.
    QMap<QString, QByteArray> before = treeBytes(m_dir->filePath("book"));
    QSignalSpy console(m_dock, &BookManagerDock::consoleMessage);
    QElapsedTimer timer;
    timer.start();
    m_dock->tree()->clearSelection();
    QStringList chosen{file};
    // Calls the slot by name with a ready list of files, so no chooser appears. The direct
    // connection runs it before the call returns, which keeps the pointer to the local list valid.
    QVERIFY(QMetaObject::invokeMethod(m_dock, "addFixedLayoutBookPages", Qt::DirectConnection, Q_ARG(bool, false),
                                      Q_ARG(QStringList *, &chosen)));
    QTRY_VERIFY_WITH_TIMEOUT(allPagesScaled(book()), 20000);
    // Rendering the page of 6000 points took more than a minute.
    QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(book()->pageCount(), 1 + added);
    QStringList messages;
    for (const QList<QVariant> &args : console)
        messages << args.at(0).toString();
    // The path and the text must follow each other directly, which ties the reason to this file.
    QVERIFY2(messages.join('\n').contains(file + told), qPrintable(messages.join('\n')));
    // With a page added the folder has to differ, so the comparison is made only where the whole
    // file was refused.
    if (added == 0) {
        // The book's own log tells of the refusal; nothing else of the book changed.
        QMap<QString, QByteArray> after = treeBytes(m_dir->filePath("book"));
        after.remove(kBookLog);
        before.remove(kBookLog);
        QCOMPARE(after, before);
    }
    // The author's own file must come out unchanged, byte for byte.
    QCOMPARE(bytesOf(file), bytes);
}

void TestAddPages::filesHandedOverKeepTheCallersOrder()
{
    const QString files = m_dir->filePath("files");
    QDir().mkpath(files);
    // Neither in text order nor in number order, so a sort of either kind on this way would show.
    const QStringList names{"page10.png", "page2.png", "b.pdf", "page1.png"};
    LabelledSources sources;
    QVERIFY(sources.write(files, names));
    open(PagedBooks::writeComic(m_dir->filePath("book"), 1));
    m_dock->tree()->clearSelection();
    QStringList handedOver;
    for (const QString &name : names)
        handedOver << files + QLatin1Char('/') + name;
    // The list goes in past the chooser. Sorting belongs to files picked there, while a caller's
    // order is taken as it is given.
    QVERIFY(QMetaObject::invokeMethod(m_dock, "addFixedLayoutBookPages", Qt::DirectConnection, Q_ARG(bool, false),
                                      Q_ARG(QStringList *, &handedOver)));
    QTRY_VERIFY_WITH_TIMEOUT(allPagesScaled(book()), 20000);
    QCOMPARE(sources.labels(book()).mid(1), QStringList({"page10.png", "page2.png", "b.pdf#1", "b.pdf#2", "page1.png"}));
}

// "link/../files" is where the system finds it, above the folder the link leads to: the
// page is that file, and the next Add Pages starts in its folder.
void TestAddPages::aFileTypedThroughALinkIsRememberedByTheFolderItLiesIn()
{
    const QString elsewhere = m_dir->filePath("elsewhere");
    QVERIFY(QDir().mkpath(elsewhere + "/deep/sub"));
    // A folder without the image, in the place where "link/../files" would end if ".." were struck
    // out of the text. Code that shortens the path that way finds no page1.png.
    QVERIFY(QDir().mkpath(m_dir->filePath("files")));
    LabelledSources sources;
    QVERIFY(QDir().mkpath(elsewhere + "/deep/files"));
    QVERIFY(sources.write(elsewhere + "/deep/files", {"page1.png"}));
    QVERIFY(QFile::link(elsewhere + "/deep/sub", m_dir->filePath("link")));
    open(PagedBooks::writeComic(m_dir->filePath("book"), 1));
    m_dock->tree()->clearSelection();
    // The link leads to elsewhere/deep/sub, so ".." from there is elsewhere/deep, and the file
    // meant is elsewhere/deep/files/page1.png.
    const QString typed = m_dir->filePath("link/../files/page1.png");
    PxTest::ModalAnswerer answerer;
    answerer.queue([typed](QWidget *dialog) {
        auto *chooser = qobject_cast<QFileDialog *>(dialog);
        if (!chooser)
            return false;
        // The path is typed into the name field and not set through selectFile(), so that it
        // reaches the dock through the dialog's own handling of typed text.
        chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(typed);
        QMetaObject::invokeMethod(chooser, "accept");
        return true;
    });
    QTest::mouseClick(m_dock->findChild<QToolButton *>(QStringLiteral("tbAddPageButton")), Qt::LeftButton,
                      Qt::NoModifier, QPoint(10, 10));
    QTRY_VERIFY_WITH_TIMEOUT(allPagesScaled(book()), 20000);
    QCOMPARE(sources.labels(book()).mid(1), QStringList{"page1.png"});
    // Canonical, because the temporary folder may itself lie behind a link, and then a path built
    // from its name would differ from the resolved one.
    const QString folder = QFileInfo(elsewhere + "/deep/files").canonicalFilePath();
    QCOMPARE(QSettings().value("images.directory").toString(), folder);
}

PX_TEST_MAIN_WITH_STEPS(TestAddPages)
#include "tst_addpages.moc"
