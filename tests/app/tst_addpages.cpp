// Adding pages in the book manager: real PNG files, a PDF converted by the real pdftoppm and
// a multi-page TIFF split by the real tiffsplit become pages where the user asked, the book
// saves and opens again with them; an empty book asks for pages by itself and congratulates
// once per book type.

#include "app/docks/BookManagerDock.h"
#include "app/docks/FileBrowserTree.h"
#include "app/shell/BookController.h"

#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "helpers/PageSources.h"
#include "helpers/PagedBooks.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SettingsSandbox.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMainWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

using PageSources::chooseFiles;
using PageSources::writePdf;
using PageSources::writePng;
using PageSources::writeTiff;

QStringList pageImages(const Vellor::FixedLayoutBook *book)
{
    QStringList images;
    for (int i = 0; i < book->pageCount(); ++i)
        images << QFileInfo(book->page(i)->getImagePath()).completeBaseName();
    return images;
}

} // namespace

class TestAddPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void imagesPdfAndTiffBecomePagesAfterTheSelectionAndSurviveASave();
    void withoutSelectionPagesGoToTheEnd();
    void emptyBookAsksForPagesAndCongratulatesOncePerBookType();
    void aFileThatCannotBeConvertedIsReportedAndAddsNothing();

private:
    void open(const QString &opfPath);
    Vellor::FixedLayoutBook *book() const { return m_controller->book(); }
    QAction *addPages() const { return m_dock->findChild<QAction *>(QStringLiteral("actionNewPage")); }

    SettingsSandbox m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BookController> m_controller;
    std::unique_ptr<QMainWindow> m_host;
    BookManagerDock *m_dock = nullptr;
};

void TestAddPages::init()
{
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_controller = std::make_unique<BookController>();
    m_host = std::make_unique<QMainWindow>();
    m_dock = new BookManagerDock(m_controller.get(), m_host.get());
    m_host->addDockWidget(Qt::LeftDockWidgetArea, m_dock);
    connect(m_controller.get(), &BookController::bookLoaded, m_dock, &BookManagerDock::loadBook);
    connect(m_controller.get(), &BookController::bookClosed, m_dock, &BookManagerDock::closeBook);
    connect(m_dock, &BookManagerDock::pagesAdded, m_dock, &BookManagerDock::displayAddNewPageForBookLoad);
    m_host->show();
}

void TestAddPages::cleanup()
{
    if (m_controller->book())
        m_controller->closeBook(BookController::DiscardChanges);
    m_host.reset();
    m_controller.reset();
}

void TestAddPages::open(const QString &opfPath)
{
    QSignalSpy loaded(m_controller.get(), &BookController::bookLoaded);
    m_controller->openBookAction(opfPath);
    QVERIFY(loaded.count() == 1 || loaded.wait(20000));
    QVERIFY(book());
}

void TestAddPages::imagesPdfAndTiffBecomePagesAfterTheSelectionAndSurviveASave()
{
    const QString files = m_dir->filePath("files");
    QDir().mkpath(files);
    QVERIFY(writePng(files + "/cover.png", Qt::red));
    QVERIFY(writePdf(files + "/chapter.pdf", {Qt::green, Qt::blue, Qt::yellow}));
    QVERIFY(writeTiff(files + "/scan.tif", {Qt::cyan, Qt::magenta}));
    open(PagedBooks::writeComic(m_dir->filePath("book"), 2));
    m_dock->tree()->setCurrentItem(m_dock->tree()->topLevelItem(0)->child(0), 0, QItemSelectionModel::ClearAndSelect);

    PxTest::ModalAnswerer answerer;
    answerer.queue(chooseFiles({files + "/cover.png", files + "/chapter.pdf", files + "/scan.tif"}));
    addPages()->trigger();

    QCOMPARE(book()->pageCount(), 8);
    QCOMPARE(QFileInfo(book()->page(0)->getFilePath()).completeBaseName(), QStringLiteral("p1"));
    QCOMPARE(QFileInfo(book()->page(7)->getFilePath()).completeBaseName(), QStringLiteral("p2"));
    const QStringList images = pageImages(book()).mid(1, 6);
    QCOMPARE(images.first(), QStringLiteral("cover"));
    for (int i = 1; i <= 3; ++i)
        QVERIFY2(images[i].endsWith(QLatin1String("chapter")), qPrintable(images[i]));
    for (int i = 4; i <= 5; ++i)
        QVERIFY2(images[i].endsWith(QLatin1String("scan")), qPrintable(images[i]));
    for (int i = 1; i <= 6; ++i) {
        QVERIFY(!book()->page(i)->isScaling());
        QVERIFY(book()->page(i)->getThumbnail());
        QVERIFY(QFileInfo::exists(book()->page(i)->getImagePath()));
    }
    // The page list shows the new pages, the selection stays on the page it was on.
    QCOMPARE(m_dock->tree()->topLevelItem(0)->childCount(), 8);
    QCOMPARE(m_dock->selectedPage(), book()->page(0));
    QCOMPARE(QSettings().value("images.directory").toString(), QFileInfo(files).absoluteFilePath());

    const QString opf = book()->opfPath();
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
    m_dock->tree()->clearSelection();
    PxTest::ModalAnswerer answerer;
    answerer.queue(chooseFiles({files + "/a.png", files + "/b.png"}));
    QTest::mouseClick(m_dock->findChild<QToolButton *>(QStringLiteral("tbAddPageButton")), Qt::LeftButton,
                      Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(book()->pageCount(), 4);
    QCOMPARE(pageImages(book()).mid(2), QStringList({"a", "b"}));
}

void TestAddPages::emptyBookAsksForPagesAndCongratulatesOncePerBookType()
{
    const QString files = m_dir->filePath("files");
    QDir().mkpath(files);
    QVERIFY(writePng(files + "/first.png", Qt::red));
    PxTest::ModalAnswerer answerer;
    answerer.queue(chooseFiles({files + "/first.png"}));
    QString congratulation;
    answerer.queue([&congratulation](QWidget *dialog) {
        auto *tick = dialog->findChild<QCheckBox *>(QStringLiteral("isDontShow"));
        if (!tick)
            return false;
        congratulation = dialog->findChild<QLabel *>(QStringLiteral("text"))->text();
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
    open(PagedBooks::writeComic(m_dir->filePath("three"), 2));
    QVERIFY(!congratulatedAgain);
    QCOMPARE(m_dock->selectedPage(), book()->page(0));
}

void TestAddPages::aFileThatCannotBeConvertedIsReportedAndAddsNothing()
{
    const QString files = m_dir->filePath("files");
    QDir().mkpath(files);
    QFile broken(files + "/broken.PDF");
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("this is not a PDF");
    broken.close();
    QVERIFY(writePng(files + "/after.png", Qt::red));
    open(PagedBooks::writeComic(m_dir->filePath("book"), 1));
    QSignalSpy console(m_dock, &BookManagerDock::consoleMessage);
    QSignalSpy shown(m_dock, &BookManagerDock::forceShowConsole);
    PxTest::ModalAnswerer answerer;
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

QTEST_MAIN(TestAddPages)
#include "tst_addpages.moc"
