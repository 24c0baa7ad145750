// The comic page importer driven as a user drives it: real mouse events on the view's window
// (hover, press, drag, right click), real context menus, the buttons and Escape.

#include "book/Constants.h"
#include "import/dialogs/ComicImportPageRectItem.h"
#include "import/dialogs/ComicImporterDialog.h"

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using Rects = QList<QRectF>;
using RectMap = QMap<QString, QList<QRectF>>;

namespace {

const int kPageRectType = QGraphicsItem::UserType + 1;

// Every pixel tells where it is, so a crop shows which part of the image it took.
QString writeImage(const QTemporaryDir &dir, const QString &name, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 128));
    }
    const QString path = dir.filePath(name);
    return image.save(path, "PNG") ? path : QString();
}

// Answers the next context menu: picks the entry with that text, or dismisses the menu with
// Escape when the text is empty. whileOpen looks at the dialog while the menu stands.
class MenuAnswer : public QObject
{
public:
    explicit MenuAnswer(const QString &choice, std::function<void()> whileOpen = {})
        : m_choice(choice)
        , m_whileOpen(std::move(whileOpen))
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

    bool opened() const { return !m_entries.isEmpty(); }
    QStringList entries() const { return m_entries; }

private:
    void poll()
    {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        m_timer.stop();
        for (QAction *action : menu->actions())
            m_entries << action->text();
        if (m_whileOpen)
            m_whileOpen();
        if (m_choice.isEmpty()) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        for (QAction *action : menu->actions()) {
            if (action->text() == m_choice) {
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
                return;
            }
        }
        QTest::keyClick(menu, Qt::Key_Escape);
    }

    QString m_choice;
    std::function<void()> m_whileOpen;
    QTimer m_timer;
    QStringList m_entries;
};

// The dialog on screen, with the mouse on its window as the platform would deliver it.
class Importer
{
public:
    explicit Importer(const QStringList &images)
        : dialog(images)
    {
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            qWarning("importer not exposed");
    }

    QGraphicsView *view() { return dialog.findChild<QGraphicsView *>(QStringLiteral("gvImage")); }
    QPushButton *button(const char *name) { return dialog.findChild<QPushButton *>(QLatin1String(name)); }
    QWindow *window() { return dialog.windowHandle(); }

    // Where a scene point is in the dialog's window, scrolled into view first.
    QPoint at(const QPointF &scenePoint)
    {
        view()->ensureVisible(QRectF(scenePoint, QSizeF(1, 1)), 2, 2);
        return view()->viewport()->mapTo(&dialog, view()->mapFromScene(scenePoint));
    }

    void click(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // Right click on the image or a page and answer the menu; true when a menu opened.
    bool rightClick(const QPointF &scenePoint, const QString &choice, std::function<void()> whileOpen = {})
    {
        MenuAnswer answer(choice, std::move(whileOpen));
        QTest::mouseClick(window(), Qt::RightButton, Qt::NoModifier, at(scenePoint));
        menuEntries = answer.entries();
        return answer.opened();
    }

    void newPage(const QPointF &scenePoint) { QVERIFY(rightClick(scenePoint, QStringLiteral("New Page"))); }

    void hover(const QPointF &scenePoint) { QTest::mouseMove(window(), at(scenePoint)); }

    // Moves onto from (so the page learns the zone under the mouse), presses, moves to to and
    // releases there.
    void drag(const QPointF &from, const QPointF &to)
    {
        hover(from);
        const QPoint start = at(from);
        QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(window(), at(to));
        QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, at(to));
    }

    QList<Vellor::ComicImportPageRectItem *> pages()
    {
        QList<Vellor::ComicImportPageRectItem *> result;
        for (QGraphicsItem *item : view()->items()) {
            if (item->type() == kPageRectType)
                result << static_cast<Vellor::ComicImportPageRectItem *>(item);
        }
        return result;
    }

    // The page rectangles as the dialog stores them: position and size.
    Rects shownRects()
    {
        Rects rects;
        for (Vellor::ComicImportPageRectItem *page : pages())
            rects << QRectF(page->pos(), page->rect().size());
        return rects;
    }

    ComicImporterDialog dialog;
    QStringList menuEntries;
};

} // namespace

class TestComicImporterDialog : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void formHasItsNamedWidgetsAndTheProductTitle();
    void aPageRectangleIsACyanFrameThatMovesAndResizesByItself();
    void theSceneCoversExactlyTheShownImage();
    void aSingleImageHidesBackAndOkAcceptsAtOnce();
    void finishingWithoutRectanglesGivesEveryImageAnEmptyList();
    void enterMovesOnLikeNextNeverBack();
    void aNewPageIsPushedInsideTheImage_data();
    void aNewPageIsPushedInsideTheImage();
    void goingBackShowsTheSavedRectanglesAgain();
    void cancelEmptiesEvenImagesAlreadyHandled_data();
    void cancelEmptiesEvenImagesAlreadyHandled();
    void rectanglesComeBackInReadingOrder();
    void deletePageRemovesTheRectangleItWasOpenedOn();
    void dismissingTheDeleteMenuLeavesTheRectangleWithItsNormalFill();
    void aRightClickBesideTheImageOpensNoMenu();
    void hoveringTheEdgesShowsTheResizeCursors_data();
    void hoveringTheEdgesShowsTheResizeCursors();
    void draggingInsideMovesThePageWithinTheImage_data();
    void draggingInsideMovesThePageWithinTheImage();
    void draggingAnEdgeResizesOrDoesNothing_data();
    void draggingAnEdgeResizesOrDoesNothing();
    void aPressRightAfterEnteringOnAnEdgeResizes();
    void aPressHighlightsThePageUntilRelease();
    void twoPagesAreDrawnOnTheImage();

private:
    QString image(const QString &name, const QSize &size)
    {
        const QString path = writeImage(*m_dir, name, size);
        if (path.isEmpty())
            qFatal("cannot write %s", qPrintable(name));
        return path;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestComicImporterDialog::formHasItsNamedWidgetsAndTheProductTitle()
{
    ComicImporterDialog dialog({image("a.png", QSize(200, 300))}, nullptr,
                               Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint);
    QCOMPARE(dialog.objectName(), QStringLiteral("ComicImporterDialog"));
    QCOMPARE(dialog.size(), QSize(965, 721));
    QVERIFY(dialog.isModal());
    QVERIFY(dialog.isSizeGripEnabled());
    QCOMPARE(dialog.windowTitle(), kProductName);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!dialog.isCancelled());
    QVERIFY(dialog.pageRects().isEmpty());

    auto *grid = dialog.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    QVERIFY(grid);
    auto *view = dialog.findChild<QGraphicsView *>(QStringLiteral("gvImage"));
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(grid->indexOf(view), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({0, 0, 1, 4}));
    const QStringList buttons{"pbBack", "pbNextOK", "pbCancel"};
    for (int i = 0; i < buttons.size(); ++i) {
        auto *button = dialog.findChild<QPushButton *>(buttons[i]);
        QVERIFY2(button, qPrintable(buttons[i]));
        grid->getItemPosition(grid->indexOf(button), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(row, 1);
        QCOMPARE(column, i + 1);
    }
    QCOMPARE(dialog.findChild<QPushButton *>("pbCancel")->text(), QStringLiteral("Cancel"));
    QCOMPARE(view->contextMenuPolicy(), Qt::CustomContextMenu);
    QVERIFY(view->hasMouseTracking());
}

void TestComicImporterDialog::aPageRectangleIsACyanFrameThatMovesAndResizesByItself()
{
    Vellor::ComicImportPageRectItem page(5, 6, 70, 80);
    QCOMPARE(page.type(), 65537);
    QCOMPARE(page.rect(), QRectF(5, 6, 70, 80));
    QCOMPARE(page.pen().color(), QColor(Qt::cyan));
    QCOMPARE(page.acceptedMouseButtons(), Qt::MouseButtons(Qt::LeftButton));
    QVERIFY(page.acceptHoverEvents());
    QVERIFY(!(page.flags() & (QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable)));
    QCOMPARE(page.brush().style(), Qt::NoBrush);
    page.setHighlighted(true);
    QCOMPARE(page.brush().style(), Qt::Dense6Pattern);
    QCOMPARE(page.brush().color(), QColor(Qt::gray));
    page.setHighlighted(false);
    QCOMPARE(page.brush().style(), Qt::NoBrush);
}

void TestComicImporterDialog::theSceneCoversExactlyTheShownImage()
{
    Importer importer({image("wide.png", QSize(420, 180)), image("tall.png", QSize(150, 500))});
    QCOMPARE(importer.view()->scene()->sceneRect(), QRectF(0, 0, 420, 180));
    importer.click("pbNextOK");
    QCOMPARE(importer.view()->scene()->sceneRect(), QRectF(0, 0, 150, 500));
    QList<QGraphicsItem *> items = importer.view()->items();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->type(), int(QGraphicsPixmapItem::Type));
    QCOMPARE(static_cast<QGraphicsPixmapItem *>(items.first())->pixmap().size(), QSize(150, 500));
}

void TestComicImporterDialog::aSingleImageHidesBackAndOkAcceptsAtOnce()
{
    const QString only = image("only.png", QSize(300, 200));
    Importer importer({only});
    QVERIFY(!importer.button("pbBack")->isVisible());
    QVERIFY(!importer.button("pbBack")->isEnabled());
    QCOMPARE(importer.button("pbNextOK")->text(), QStringLiteral("Ok"));
    importer.click("pbNextOK");
    QCOMPARE(importer.dialog.result(), int(QDialog::Accepted));
    QVERIFY(!importer.dialog.isVisible());
    QVERIFY(!importer.dialog.isCancelled());
    QCOMPARE(importer.dialog.pageRects(), (RectMap{{only, {}}}));
}

void TestComicImporterDialog::finishingWithoutRectanglesGivesEveryImageAnEmptyList()
{
    const QStringList images{image("1.png", QSize(100, 100)), image("2.png", QSize(100, 100)),
                             image("3.png", QSize(100, 100))};
    Importer importer(images);
    QStringList texts;
    QList<bool> back;
    for (int i = 0; i < images.size(); ++i) {
        texts << importer.button("pbNextOK")->text();
        back << importer.button("pbBack")->isVisible();
        importer.click("pbNextOK");
    }
    QCOMPARE(texts, (QStringList{"Next", "Next", "Ok"}));
    QCOMPARE(back, (QList<bool>{false, true, true}));
    QCOMPARE(importer.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(importer.dialog.pageRects(), (RectMap{{images[0], {}}, {images[1], {}}, {images[2], {}}}));
}

void TestComicImporterDialog::enterMovesOnLikeNextNeverBack()
{
    const QStringList images{image("1.png", QSize(100, 100)), image("2.png", QSize(100, 100))};
    Importer importer(images);
    importer.view()->setFocus();
    QTest::keyClick(importer.view(), Qt::Key_Return);
    QVERIFY(importer.button("pbBack")->isVisible());
    QCOMPARE(importer.button("pbNextOK")->text(), QStringLiteral("Ok"));
    QTest::keyClick(importer.view(), Qt::Key_Return);
    QCOMPARE(importer.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(importer.dialog.pageRects().size(), 2);
}

void TestComicImporterDialog::aNewPageIsPushedInsideTheImage_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QPointF>("requested");
    QTest::addColumn<QRectF>("created");
    QTest::newRow("inside stays under the mouse") << QSize(800, 1200) << QPointF(40, 70) << QRectF(40, 70, 100, 100);
    QTest::newRow("far right and bottom are pushed in")
        << QSize(800, 1200) << QPointF(750, 1150) << QRectF(700, 1100, 100, 100);
    QTest::newRow("only the right is pushed in") << QSize(800, 1200) << QPointF(760, 30) << QRectF(700, 30, 100, 100);
    QTest::newRow("narrow image gives a narrow page") << QSize(60, 400) << QPointF(45, 80) << QRectF(0, 80, 60, 100);
    QTest::newRow("small image gives a page of its size") << QSize(60, 50) << QPointF(10, 10) << QRectF(0, 0, 60, 50);
}

void TestComicImporterDialog::aNewPageIsPushedInsideTheImage()
{
    QFETCH(QSize, imageSize);
    QFETCH(QPointF, requested);
    QFETCH(QRectF, created);
    const QString path = image("page.png", imageSize);
    Importer importer({path});
    QVERIFY(importer.rightClick(requested, QStringLiteral("New Page")));
    QCOMPARE(importer.menuEntries, QStringList{"New Page"});
    QCOMPARE(importer.shownRects(), Rects{created});
    // The frame's own rectangle stays at its origin.
    QCOMPARE(importer.pages().first()->rect().topLeft(), QPointF(0, 0));
    importer.click("pbNextOK");
    QCOMPARE(importer.dialog.pageRects().value(path), Rects{created});
}

void TestComicImporterDialog::goingBackShowsTheSavedRectanglesAgain()
{
    const QString first = image("first.png", QSize(400, 300));
    const QString second = image("second.png", QSize(400, 300));
    Importer importer({first, second});
    importer.newPage(QPointF(20, 30));
    importer.click("pbNextOK");
    QVERIFY(importer.pages().isEmpty());
    importer.newPage(QPointF(200, 100));
    importer.newPage(QPointF(20, 100));
    importer.click("pbBack");
    QCOMPARE(importer.shownRects(), Rects{QRectF(20, 30, 100, 100)});
    QVERIFY(!importer.button("pbBack")->isVisible());
    QCOMPARE(importer.button("pbNextOK")->text(), QStringLiteral("Next"));
    importer.click("pbNextOK");
    QCOMPARE(importer.shownRects().size(), 2);
    importer.click("pbNextOK");
    QCOMPARE(importer.dialog.pageRects(),
             (RectMap{{first, {QRectF(20, 30, 100, 100)}},
                      {second, {QRectF(20, 100, 100, 100), QRectF(200, 100, 100, 100)}}}));
}

void TestComicImporterDialog::cancelEmptiesEvenImagesAlreadyHandled_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "cancel";
    QTest::newRow("Escape key") << "escape";
    QTest::newRow("window closed") << "close";
}

void TestComicImporterDialog::cancelEmptiesEvenImagesAlreadyHandled()
{
    QFETCH(QString, how);
    Importer importer({image("a.png", QSize(300, 300)), image("b.png", QSize(300, 300))});
    importer.newPage(QPointF(10, 10));
    importer.click("pbNextOK");
    importer.newPage(QPointF(10, 10));
    if (how == QLatin1String("cancel"))
        importer.click("pbCancel");
    else if (how == QLatin1String("escape"))
        QTest::keyClick(&importer.dialog, Qt::Key_Escape);
    else
        importer.dialog.close();
    QVERIFY(!importer.dialog.isVisible());
    QCOMPARE(importer.dialog.result(), int(QDialog::Rejected));
    QVERIFY(importer.dialog.isCancelled());
    QVERIFY(importer.dialog.pageRects().isEmpty());
}

void TestComicImporterDialog::rectanglesComeBackInReadingOrder()
{
    const QString path = image("page.png", QSize(800, 900));
    Importer importer({path});
    // Made bottom first, then the right one of the top row, then its left one.
    importer.newPage(QPointF(300, 600));
    importer.newPage(QPointF(500, 50));
    importer.newPage(QPointF(30, 70));
    importer.click("pbNextOK");
    QCOMPARE(importer.dialog.pageRects().value(path),
             (Rects{QRectF(30, 70, 100, 100), QRectF(500, 50, 100, 100), QRectF(300, 600, 100, 100)}));
}

void TestComicImporterDialog::deletePageRemovesTheRectangleItWasOpenedOn()
{
    const QString path = image("page.png", QSize(500, 400));
    Importer importer({path});
    importer.newPage(QPointF(20, 20));
    importer.newPage(QPointF(250, 200));
    QVERIFY(importer.rightClick(QPointF(60, 60), QStringLiteral("Delete Page")));
    QCOMPARE(importer.menuEntries, QStringList{"Delete Page"});
    QCOMPARE(importer.shownRects(), Rects{QRectF(250, 200, 100, 100)});
    importer.click("pbNextOK");
    QCOMPARE(importer.dialog.pageRects().value(path), Rects{QRectF(250, 200, 100, 100)});
}

void TestComicImporterDialog::dismissingTheDeleteMenuLeavesTheRectangleWithItsNormalFill()
{
    Importer importer({image("page.png", QSize(500, 400))});
    importer.newPage(QPointF(20, 20));
    Vellor::ComicImportPageRectItem *page = importer.pages().first();
    Qt::BrushStyle whileOpen = Qt::NoBrush;
    QVERIFY(importer.rightClick(QPointF(50, 50), QString(), [&] { whileOpen = page->brush().style(); }));
    QCOMPARE(whileOpen, Qt::Dense6Pattern);
    QCOMPARE(importer.pages().size(), 1);
    QCOMPARE(importer.pages().first()->brush().style(), Qt::NoBrush);
    QCOMPARE(importer.shownRects(), Rects{QRectF(20, 20, 100, 100)});
}

void TestComicImporterDialog::aRightClickBesideTheImageOpensNoMenu()
{
    const QString path = image("small.png", QSize(200, 150));
    Importer importer({path});
    // The small image sits in the middle of the view: its left margin is empty.
    QVERIFY(!importer.rightClick(QPointF(-40, 20), QStringLiteral("New Page")));
    QVERIFY(importer.pages().isEmpty());
    QVERIFY(!QApplication::activePopupWidget());
}

void TestComicImporterDialog::hoveringTheEdgesShowsTheResizeCursors_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("cursor");
    // The page is (100, 100) to (200, 200); each edge's band is 3 pixels inside it.
    QTest::newRow("left edge") << QPointF(101, 150) << int(Qt::SizeHorCursor);
    QTest::newRow("right edge") << QPointF(198, 150) << int(Qt::SizeHorCursor);
    QTest::newRow("top edge") << QPointF(150, 101) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom edge") << QPointF(150, 198) << int(Qt::SizeVerCursor);
    QTest::newRow("inside") << QPointF(150, 150) << int(Qt::ArrowCursor);
    QTest::newRow("just inside the left band") << QPointF(104, 150) << int(Qt::ArrowCursor);
}

void TestComicImporterDialog::hoveringTheEdgesShowsTheResizeCursors()
{
    QFETCH(QPointF, at);
    QFETCH(int, cursor);
    Importer importer({image("page.png", QSize(400, 300))});
    importer.newPage(QPointF(100, 100));
    importer.hover(QPointF(150, 150));
    importer.hover(at);
    QCOMPARE(int(importer.pages().first()->cursor().shape()), cursor);
}

void TestComicImporterDialog::draggingInsideMovesThePageWithinTheImage_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRectF>("result");
    // Image 400 x 300, page (100, 100, 100, 100) grabbed at (150, 150).
    QTest::newRow("within the image") << QPointF(180, 120) << QRectF(130, 70, 100, 100);
    QTest::newRow("past the right and bottom stops at the image") << QPointF(380, 290) << QRectF(300, 200, 100, 100);
    QTest::newRow("past the left and top stops at 0") << QPointF(20, -10) << QRectF(0, 0, 100, 100);
}

void TestComicImporterDialog::draggingInsideMovesThePageWithinTheImage()
{
    QFETCH(QPointF, to);
    QFETCH(QRectF, result);
    Importer importer({image("page.png", QSize(400, 300))});
    importer.newPage(QPointF(100, 100));
    importer.drag(QPointF(150, 150), to);
    QCOMPARE(importer.shownRects(), Rects{result});
    importer.click("pbNextOK");
    QCOMPARE(importer.dialog.pageRects().first(), Rects{result});
}

void TestComicImporterDialog::draggingAnEdgeResizesOrDoesNothing_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRectF>("result");
    // Image 400 x 300, page (100, 100, 100, 100).
    const QRectF unchanged(100, 100, 100, 100);
    QTest::newRow("left edge out keeps the right edge") << QPointF(101, 150) << QPointF(60, 150) << QRectF(60, 100, 140, 100);
    QTest::newRow("left edge in") << QPointF(101, 150) << QPointF(170, 150) << QRectF(170, 100, 30, 100);
    QTest::newRow("left edge onto the right edge does nothing") << QPointF(101, 150) << QPointF(200, 150) << unchanged;
    QTest::newRow("left edge past the right edge does nothing") << QPointF(101, 150) << QPointF(260, 150) << unchanged;
    QTest::newRow("left edge beside the image does nothing") << QPointF(101, 150) << QPointF(-5, 150) << unchanged;
    QTest::newRow("right edge adds one") << QPointF(198, 150) << QPointF(249, 150) << QRectF(100, 100, 150, 100);
    QTest::newRow("right edge onto the left edge does nothing") << QPointF(198, 150) << QPointF(100, 150) << unchanged;
    QTest::newRow("right edge past the left edge does nothing") << QPointF(198, 150) << QPointF(40, 150) << unchanged;
    QTest::newRow("right edge beside the image does nothing") << QPointF(198, 150) << QPointF(400, 150) << unchanged;
    QTest::newRow("top edge up keeps the bottom") << QPointF(150, 101) << QPointF(150, 30) << QRectF(100, 30, 100, 170);
    QTest::newRow("top edge past the bottom does nothing") << QPointF(150, 101) << QPointF(150, 250) << unchanged;
    QTest::newRow("bottom edge adds one") << QPointF(150, 198) << QPointF(150, 259) << QRectF(100, 100, 100, 160);
    QTest::newRow("bottom edge beside the image does nothing") << QPointF(150, 198) << QPointF(150, 300) << unchanged;
    QTest::newRow("bottom edge past the top does nothing") << QPointF(150, 198) << QPointF(150, 60) << unchanged;
}

void TestComicImporterDialog::draggingAnEdgeResizesOrDoesNothing()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QRectF, result);
    Importer importer({image("page.png", QSize(400, 300))});
    importer.newPage(QPointF(100, 100));
    importer.hover(QPointF(150, 150));
    importer.drag(from, to);
    QCOMPARE(importer.shownRects(), Rects{result});
    QCOMPARE(importer.pages().first()->rect().topLeft(), QPointF(0, 0));
}

void TestComicImporterDialog::aPressRightAfterEnteringOnAnEdgeResizes()
{
    Importer importer({image("page.png", QSize(400, 300))});
    importer.newPage(QPointF(100, 100));
    // Last seen on the right edge, then the mouse leaves and comes back onto the left edge.
    importer.hover(QPointF(150, 150));
    importer.hover(QPointF(198, 150));
    importer.hover(QPointF(50, 150));
    importer.drag(QPointF(101, 150), QPointF(80, 150));
    QCOMPARE(importer.shownRects(), Rects{QRectF(80, 100, 120, 100)});
}

void TestComicImporterDialog::aPressHighlightsThePageUntilRelease()
{
    Importer importer({image("page.png", QSize(400, 300))});
    importer.newPage(QPointF(100, 100));
    Vellor::ComicImportPageRectItem *page = importer.pages().first();
    importer.hover(QPointF(150, 150));
    QTest::mousePress(importer.window(), Qt::LeftButton, Qt::NoModifier, importer.at(QPointF(150, 150)));
    QCOMPARE(page->brush().style(), Qt::Dense6Pattern);
    QTest::mouseRelease(importer.window(), Qt::LeftButton, Qt::NoModifier, importer.at(QPointF(150, 150)));
    QCOMPARE(page->brush().style(), Qt::NoBrush);
    QCOMPARE(importer.shownRects(), Rects{QRectF(100, 100, 100, 100)});
}

void TestComicImporterDialog::twoPagesAreDrawnOnTheImage()
{
    Importer importer({image("spread.png", QSize(600, 400)), image("next.png", QSize(600, 400))});
    importer.newPage(QPointF(20, 30));
    importer.drag(QPointF(118, 80), QPointF(289, 80));
    importer.drag(QPointF(60, 128), QPointF(60, 369));
    importer.newPage(QPointF(310, 30));
    importer.drag(QPointF(408, 80), QPointF(579, 80));
    importer.drag(QPointF(350, 128), QPointF(350, 369));
    QCOMPARE(importer.shownRects().size(), 2);
    QVERIFY(importer.shownRects().contains(QRectF(20, 30, 270, 340)));
    QVERIFY(importer.shownRects().contains(QRectF(310, 30, 270, 340)));

    const QImage shot = importer.dialog.grab().toImage();
    if (!qEnvironmentVariableIsEmpty("PX_SCREENSHOT_DIR"))
        shot.save(QDir(qEnvironmentVariable("PX_SCREENSHOT_DIR")).filePath("comicimporter.png"));
    // Each frame's corners are cyan on screen, where the image has no cyan.
    QGraphicsView *view = importer.view();
    for (const QPointF &corner : {QPointF(20, 30), QPointF(290, 370), QPointF(310, 30), QPointF(580, 370)}) {
        const QPoint onScreen = view->viewport()->mapTo(&importer.dialog, view->mapFromScene(corner));
        bool cyan = false;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy)
                cyan = cyan || shot.pixelColor(onScreen + QPoint(dx, dy)) == QColor(Qt::cyan);
        }
        QVERIFY2(cyan, qPrintable(QStringLiteral("no frame at %1,%2").arg(corner.x()).arg(corner.y())));
    }
}

QTEST_MAIN(TestComicImporterDialog)
#include "tst_comicimporterdialog.moc"
