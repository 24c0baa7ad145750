// Custom pages in the book manager: the comic page importer opens on each chosen image, or once
// on all pages of a PDF (real pdftoppm) or TIFF (real tiffsplit), and every rectangle placed on
// an image becomes a page cut to that rectangle, named after its image and its place in the run.

#include "app/docks/BookManagerDock.h"
#include "app/docks/FileBrowserTree.h"
#include "app/shell/BookController.h"

#include "book/BookLock.h"
#include "book/Constants.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "helpers/DockHost.h"
#include "helpers/PageSources.h"
#include "helpers/PagedBooks.h"
#include "import/dialogs/ComicImporterDialog.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SettingsSandbox.h"

#include <QAction>
#include <QDirIterator>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using Rects = QList<QRectF>;

namespace {

// The type() by which placePage tells page rectangles from other items in the importer's scene.
const int kPageRectType = QGraphicsItem::UserType + 1;

// What one run of the importer showed.
struct ImporterRun
{
    // Images left with Next or Ok; -1 marks a cancelled run.
    int images = 0;
    // Whether Back was visible before a button was pressed.
    bool backShownFirst = false;
    QString title;
    Qt::WindowFlags flags;
    bool modal = false;
};

// Places a page where the user asks for one, then gives it exactly the rectangle r (fractions
// included, which a user gets from a view that centres the image).
void placePage(ComicImporterDialog *importer, const QRectF &r)
{
    auto *view = importer->findChild<QGraphicsView *>(QStringLiteral("gvImage"));
    // Remembered so that the new rectangle can be told from those placed earlier on the same
    // image.
    const QList<QGraphicsItem *> before = view->items();
    // Scrolls the corner into sight first, since the point handed to createNewPage is in view
    // coordinates.
    view->ensureVisible(QRectF(r.topLeft(), QSizeF(1, 1)), 2, 2);
    QVERIFY(QMetaObject::invokeMethod(importer, "createNewPage", Q_ARG(QPoint, view->mapFromScene(r.topLeft()))));
    for (QGraphicsItem *item : view->items()) {
        if (item->type() == kPageRectType && !before.contains(item)) {
            // Position goes into pos and size into a rectangle starting at 0, 0. In the scene the
            // two add up, so a rectangle with an offset of its own would land in the wrong place.
            item->setPos(r.topLeft());
            static_cast<QGraphicsRectItem *>(item)->setRect(0, 0, r.width(), r.height());
            return;
        }
    }
    QFAIL("no page was placed");
}

// Answers one importer: places the rectangles of each image in turn, pressing Next and Ok with
// the mouse; with cancel, presses Cancel instead.
PxTest::ModalAnswerer::Answer useImporter(const QList<Rects> &perImage, QList<ImporterRun> *runs, bool cancel = false)
{
    // The answer runs later, when the dialog opens, so the rectangles are captured by value; runs
    // is a pointer and must outlive the answerer. Another kind of dialog gets false and is left
    // untouched. Without cancel, perImage needs an entry for each image, an empty one where
    // nothing is placed, or the loop ends before Ok is pressed.
    return [perImage, runs, cancel](QWidget *dialog) {
        auto *importer = qobject_cast<ComicImporterDialog *>(dialog);
        if (!importer)
            return false;
        auto *next = importer->findChild<QPushButton *>(QStringLiteral("pbNextOK"));
        ImporterRun run;
        // Read before a button is pressed, while the importer is still as it opened.
        run.backShownFirst = importer->findChild<QPushButton *>(QStringLiteral("pbBack"))->isVisible();
        run.title = importer->windowTitle();
        run.flags = importer->windowFlags();
        run.modal = importer->isModal();
        if (cancel) {
            run.images = -1;
            runs->append(run);
            QTest::mouseClick(importer->findChild<QPushButton *>(QStringLiteral("pbCancel")), Qt::LeftButton);
            return true;
        }
        for (const Rects &rects : perImage) {
            for (const QRectF &r : rects)
                placePage(importer, r);
            ++run.images;
            // Read before the click, which can change the button's text or close the dialog.
            const bool last = next->text() == QLatin1String("Ok");
            QTest::mouseClick(next, Qt::LeftButton);
            if (last)
                break;
        }
        runs->append(run);
        return true;
    };
}

// Every file under folder with its bytes, the book's mark and the logs aside.
QMap<QString, QByteArray> folderBytes(const QString &folder)
{
    // Keyed by full path and sorted, so two results can be compared for the same folder. Hidden
    // files count, empty folders do not show, and a file that cannot be opened is left out.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (it.fileName() != Vellor::BookLock::kFileName && !it.fileName().endsWith(QLatin1String(".log"))
            && file.open(QIODevice::ReadOnly))
            files.insert(path, file.readAll());
    }
    return files;
}

} // namespace

// Each test starts in a new folder with a book of one page, so added pages are looked for from
// index 1 on. A test queues its answers in the order the dialogs will appear, file dialog first
// and then the importers, triggers the action, and checks both what the importers showed and what
// the book now holds.
class TestAddCustomPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachRectangleOfAnImageBecomesAPageCutToIt_data();
    void eachRectangleOfAnImageBecomesAPageCutToIt();
    void twoImagesOpenTheImporterOnceEachAndCountFromZeroEach();
    void aCancelledImporterAddsNothingAndTheRunGoesOn();
    void aPdfOpensTheImporterOnceAndItsPagesCountOnAcrossItsImages();
    void aTiffOpensTheImporterOnceAndItsPagesCountOnAcrossItsImages();
    void theCutsReachTheDiskOnlyWithSave_data();
    void theCutsReachTheDiskOnlyWithSave();

private:
    // Asked of the controller each time and not kept, since the save test closes the book and
    // opens it again.
    Vellor::FixedLayoutBook *book() const { return m_host->controller()->book(); }
    // The dialogs run inside trigger(), so their answers have to be queued before this call.
    void addCustomPages() { m_host->dock()->findChild<QAction *>(QStringLiteral("actionAddCustomPage"))->trigger(); }
    // The new pages from index on, once their images are written.
    QList<Vellor::Page *> pagesFrom(int index);
    // The source images lie in files, beside the book folder and not in it.
    QString file(const QString &name) const { return m_dir->filePath(QStringLiteral("files/") + name); }

    SettingsSandbox m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir and so destroyed before it, while the book's folder still exists.
    std::unique_ptr<DockHost> m_host;
};

void TestAddCustomPages::init()
{
    // Settings are cleared before the host is made, so that it does not start with those of the
    // test before.
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QDir().mkpath(m_dir->filePath("files"));
    m_host = std::make_unique<DockHost>();
    QVERIFY(m_host->open(PagedBooks::writeComic(m_dir->filePath("book"), 1)));
    m_host->dock()->tree()->clearSelection();
}

void TestAddCustomPages::cleanup()
{
    // The host goes while the folder of its book is still there; the next init replaces that
    // folder.
    m_host.reset();
}

QList<Vellor::Page *> TestAddCustomPages::pagesFrom(int index)
{
    QList<Vellor::Page *> pages;
    for (int i = index; i < book()->pageCount(); ++i) {
        Vellor::Page *page = book()->page(i);
        // Pages of directly chosen images are scaled after the run returns.
        if (!QTest::qWaitFor([page] { return !page->isScaling(); }, 20000))
            qWarning("page %d is still scaling", i);
        pages << page;
    }
    return pages;
}

// Each number of a rectangle is truncated by itself: 10.9, 20.5, 500.7, 300.2 becomes 10, 20, 500,
// 300, where rounding would make the left edge 11 and the width 501.
void TestAddCustomPages::eachRectangleOfAnImageBecomesAPageCutToIt_data()
{
    QTest::addColumn<Rects>("rects");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QRect>>("crops");
    // Wider than 400 pixels, so the book keeps the cut at its size.
    QTest::newRow("two rectangles, fractions truncated")
        << Rects{QRectF(10.9, 20.5, 500.7, 300.2), QRectF(560, 400, 600, 450)} << QStringList{"cover0", "cover1"}
        << QList<QRect>{QRect(10, 20, 500, 300), QRect(560, 400, 600, 450)};
    // The same two cuts placed in reverse: the rectangle at the top left still becomes cover0 and
    // the one at 560, 400 cover1.
    QTest::newRow("reading order, not the order they were placed")
        << Rects{QRectF(560, 400, 600, 450), QRectF(10, 20, 500, 300)} << QStringList{"cover0", "cover1"}
        << QList<QRect>{QRect(10, 20, 500, 300), QRect(560, 400, 600, 450)};
    QTest::newRow("no rectangle is one whole page") << Rects{} << QStringList{"cover0"} << QList<QRect>{QRect(0, 0, 1200, 900)};
}

void TestAddCustomPages::eachRectangleOfAnImageBecomesAPageCutToIt()
{
    QFETCH(Rects, rects);
    QFETCH(QStringList, names);
    QFETCH(QList<QRect>, crops);
    QVERIFY(PageSources::writeGradientPng(file("cover.png"), QSize(1200, 900)));
    QList<ImporterRun> runs;
    PxTest::ModalAnswerer answerer;
    answerer.queue(PageSources::chooseFiles({file("cover.png")}));
    answerer.queue(useImporter({rects}, &runs));
    addCustomPages();

    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.first().images, 1);
    QCOMPARE(runs.first().title, kProductName);
    QVERIFY(runs.first().modal);
    for (Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                Qt::WindowMaximizeButtonHint})
        QVERIFY(runs.first().flags.testFlag(hint));
    QVERIFY(!runs.first().flags.testFlag(Qt::WindowContextHelpButtonHint));
    // The book's own first page plus one for each expected name.
    QCOMPARE(book()->pageCount(), 1 + names.size());
    const QList<Vellor::Page *> pages = pagesFrom(1);
    for (int i = 0; i < pages.size(); ++i) {
        const QString imagePath = pages[i]->getImagePath();
        QCOMPARE(QFileInfo(imagePath).fileName(), names[i] + QStringLiteral(".png"));
        const QImage image(imagePath);
        QCOMPARE(image.size(), crops[i].size());
        QCOMPARE(image.pixelColor(0, 0), PageSources::gradientAt(crops[i].left(), crops[i].top()));
        // QRect::right() is left + width - 1, so the first cut ends at 10 + 500 - 1 = 509 and 20 +
        // 300 - 1 = 319, the source pixel that must appear at 499, 299 of the cut. With the first
        // corner this shows that the cut is neither shifted nor scaled.
        QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1),
                 PageSources::gradientAt(crops[i].right(), crops[i].bottom()));
        // The thumbnail shows the same cut.
        const QPixmap *thumbnail = pages[i]->getThumbnail();
        QVERIFY(thumbnail);
        // Fitted into 200 x 200 with its proportions kept: a cut of 500 x 300 gives 200 x 120, and
        // the whole 1200 x 900 image gives 200 x 150.
        QCOMPARE(thumbnail->size(), crops[i].size().scaled(200, 200, Qt::KeepAspectRatio));
    }
    // The dock's tree has to list the new pages too, one child for each page of the book.
    QCOMPARE(m_host->dock()->tree()->topLevelItem(0)->childCount(), book()->pageCount());
}

void TestAddCustomPages::twoImagesOpenTheImporterOnceEachAndCountFromZeroEach()
{
    QVERIFY(PageSources::writeGradientPng(file("left.png"), QSize(200, 300)));
    QVERIFY(PageSources::writeGradientPng(file("right.png"), QSize(200, 300)));
    QList<ImporterRun> runs;
    PxTest::ModalAnswerer answerer;
    answerer.queue(PageSources::chooseFiles({file("left.png"), file("right.png")}));
    // One importer for each image, so each answer holds the rectangles of a single image: two for
    // left.png, then one for right.png.
    answerer.queue(useImporter({{QRectF(0, 0, 100, 150), QRectF(100, 0, 100, 150)}}, &runs));
    answerer.queue(useImporter({{QRectF(20, 20, 50, 60)}}, &runs));
    addCustomPages();

    QCOMPARE(runs.size(), 2);
    for (const ImporterRun &run : runs) {
        QCOMPARE(run.images, 1);
        // With a single image there is nothing to go back to.
        QVERIFY(!run.backShownFirst);
    }
    QStringList names;
    for (Vellor::Page *page : pagesFrom(1))
        names << QFileInfo(page->getImagePath()).fileName();
    // The number starts again with each image: right.png gives right0 and not right2.
    QCOMPARE(names, (QStringList{"left0.png", "left1.png", "right0.png"}));
}

void TestAddCustomPages::aCancelledImporterAddsNothingAndTheRunGoesOn()
{
    QVERIFY(PageSources::writeGradientPng(file("first-skipped.png"), QSize(200, 300)));
    QVERIFY(PageSources::writeGradientPng(file("second-kept.png"), QSize(200, 300)));
    QList<ImporterRun> runs;
    PxTest::ModalAnswerer answerer;
    answerer.queue(PageSources::chooseFiles({file("first-skipped.png"), file("second-kept.png")}));
    // Cancel is pressed before a rectangle would be placed, so the list can stay empty.
    answerer.queue(useImporter({}, &runs, true));
    // One image without rectangles, which becomes one whole page; an empty outer list would mean
    // no image at all and press nothing.
    answerer.queue(useImporter({{}}, &runs));
    addCustomPages();

    QCOMPARE(runs.size(), 2);
    // The first page and the one from the second image; the cancelled image adds none.
    QCOMPARE(book()->pageCount(), 2);
    QCOMPARE(QFileInfo(pagesFrom(1).first()->getImagePath()).fileName(), QStringLiteral("second-kept0.png"));
}

void TestAddCustomPages::aPdfOpensTheImporterOnceAndItsPagesCountOnAcrossItsImages()
{
    // 900 x 600 pixels a page.
    QVERIFY(PageSources::writePdf(file("chapter.pdf"), {Qt::red, Qt::green, Qt::blue}, QSizeF(3.0, 2.0)));
    QList<ImporterRun> runs;
    PxTest::ModalAnswerer answerer;
    answerer.queue(PageSources::chooseFiles({file("chapter.pdf")}));
    // Two halves of the first page, nothing on the second and one rectangle on the third: 2 + 1 +
    // 1 = 4 new pages. The second is kept whole at 900 x 600, and 420.9 x 300.5 is cut to 420 x
    // 300.
    answerer.queue(useImporter({{QRectF(0, 0, 450, 600), QRectF(450, 0, 450, 600)}, {}, {QRectF(30.6, 40.2, 420.9, 300.5)}},
                               &runs));
    addCustomPages();

    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.first().images, 3);
    const QList<Vellor::Page *> pages = pagesFrom(1);
    QCOMPARE(pages.size(), 4);
    const QList<QSize> sizes{QSize(450, 600), QSize(450, 600), QSize(900, 600), QSize(420, 300)};
    const QList<QColor> colours{Qt::red, Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < pages.size(); ++i) {
        const QFileInfo image(pages[i]->getImagePath());
        // The count runs on over all images of the PDF, chapter0 to chapter3, and does not restart
        // at each. Just the end of the name is compared, which leaves room for something before
        // it.
        QVERIFY2(image.completeBaseName().endsWith(QStringLiteral("chapter%1").arg(i)), qPrintable(image.fileName()));
        QVERIFY(image.isFile());
        const QImage written(image.filePath());
        QCOMPARE(written.size(), sizes[i]);
        // Written as JPEG, so near the colour.
        const QColor middle = written.pixelColor(written.width() / 2, written.height() / 2);
        // The differences of the three channels are added up, and the sum has to stay below 24.
        QVERIFY2(qAbs(middle.red() - colours[i].red()) + qAbs(middle.green() - colours[i].green())
                         + qAbs(middle.blue() - colours[i].blue()) < 24,
                 qPrintable(middle.name()));
    }
}

void TestAddCustomPages::aTiffOpensTheImporterOnceAndItsPagesCountOnAcrossItsImages()
{
    QVERIFY(PageSources::writeTiff(file("scan.tif"), {Qt::cyan, Qt::magenta}, QSize(900, 700)));
    QList<ImporterRun> runs;
    PxTest::ModalAnswerer answerer;
    answerer.queue(PageSources::chooseFiles({file("scan.tif")}));
    // The second rectangle reaches the very edge of the 900 x 700 image, 450 + 450 and 300 + 400,
    // and must keep its full size. On the next image 410.8 x 390.8 is cut to 410 x 390, and that
    // page is scan2, as the count goes on.
    answerer.queue(useImporter({{QRectF(0, 0, 420, 300), QRectF(450, 300, 450, 400)}, {QRectF(10.5, 10.5, 410.8, 390.8)}}, &runs));
    addCustomPages();

    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.first().images, 2);
    const QList<Vellor::Page *> pages = pagesFrom(1);
    QCOMPARE(pages.size(), 3);
    const QList<QSize> sizes{QSize(420, 300), QSize(450, 400), QSize(410, 390)};
    for (int i = 0; i < pages.size(); ++i) {
        const QFileInfo image(pages[i]->getImagePath());
        QVERIFY2(image.completeBaseName().endsWith(QStringLiteral("scan%1").arg(i)), qPrintable(image.fileName()));
        QCOMPARE(QImage(image.filePath()).size(), sizes[i]);
    }
}

void TestAddCustomPages::theCutsReachTheDiskOnlyWithSave_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("Discard") << false;
    QTest::newRow("Save") << true;
}

void TestAddCustomPages::theCutsReachTheDiskOnlyWithSave()
{
    QFETCH(bool, save);
    QVERIFY(PageSources::writeGradientPng(file("cover.png"), QSize(200, 300)));
    // A file of the book under the name the first cut would take.
    const QString opf = book()->opfPath();
    const QString taken = QFileInfo(opf).absoluteDir().filePath(QStringLiteral("html/scaled-images/cover0.png"));
    QVERIFY(QDir().mkpath(QFileInfo(taken).absolutePath()));
    QVERIFY(PageSources::writeGradientPng(taken, QSize(20, 30)));
    // Taken after the file above is in place and before the import, so it holds the state that
    // Discard has to bring back, source image included.
    const QMap<QString, QByteArray> before = folderBytes(m_dir->path());

    QList<ImporterRun> runs;
    {
        // The answerer lives just for the import, so that it does not also answer the question
        // asked on closing.
        PxTest::ModalAnswerer answerer;
        answerer.queue(PageSources::chooseFiles({file("cover.png")}));
        answerer.queue(useImporter({{QRectF(0, 0, 100, 150), QRectF(100, 0, 100, 150)}}, &runs));
        addCustomPages();
    }
    QCOMPARE(runs.size(), 1);
    QStringList images;
    for (Vellor::Page *page : pagesFrom(1)) {
        images << page->getImagePath();
        // The cuts are readable files even before the book is saved.
        QVERIFY(QFileInfo(images.last()).isFile());
    }
    QCOMPARE(images.size(), 2);
    // The name cover0.png is already used there, so the first cut has to get another path.
    QVERIFY(!images.contains(taken));

    if (!save) {
        PxTest::ModalAnswerer answerer;
        answerer.queueButton(QStringLiteral("Discard"));
        QVERIFY(m_host->controller()->closeBook(BookController::AskUser));
        // Exactly one question: the added pages count as unsaved changes.
        QCOMPARE(answerer.answered(), 1);
        const QMap<QString, QByteArray> after = folderBytes(m_dir->path());
        // Paths are compared first, because a failure here names the entry that differs, while the
        // comparison of the whole maps just says false.
        QCOMPARE(after.keys(), before.keys());
        QVERIFY(after == before);
        // The Discard row ends here; what follows is for the Save row.
        return;
    }
    QVERIFY(m_host->controller()->saveBook());
    // All is saved by now, so nothing is lost, and what the reopened book shows comes from the
    // disk.
    QVERIFY(m_host->controller()->closeBook(BookController::DiscardChanges));
    // Saving must not overwrite the file that already had the name.
    QCOMPARE(folderBytes(m_dir->path()).value(taken), before.value(taken));
    QVERIFY(m_host->open(opf));
    QCOMPARE(book()->pageCount(), 3);
    for (int i = 1; i <= 2; ++i) {
        // The pages keep the image paths they had before the save, in the same order; page 1
        // belongs to images[0], as page 0 is the book's own.
        QCOMPARE(book()->page(i)->getImagePath(), images.at(i - 1));
        QVERIFY(!QImage(images.at(i - 1)).isNull());
    }
}

QTEST_MAIN(TestAddCustomPages)
#include "tst_addcustompages.moc"
