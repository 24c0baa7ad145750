/*
 * Steps through a list of images and lets the user mark page rectangles on each. The scene holds
 * only the current image and its rectangles; rectsByImage keeps the rectangles of the images
 * visited, by path. Moving either way therefore saves the scene first, changes the index and then
 * rebuilds the scene from the stored list. Accepting keeps the stored rectangles, and rejecting
 * discards them.
 */
#include "ComicImporterDialog.h"
#include "ui_ComicImporterDialog.h"

#include "ComicImportPageRectItem.h"

#include "book/Constants.h"
#include "book/ImageUtils.h"
#include "book/PanelOrder.h"

#include <QCursor>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMenu>
#include <QPixmap>

namespace {
// A new page rectangle's side, in image pixels.
const qreal kNewPageSide = 100;
} // namespace

ComicImporterDialog::ComicImporterDialog(QStringList files, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(new Ui::ComicImporterDialog)
    , imageFiles(files)
{
    ui->setupUi(this);
    setWindowTitle(kProductName);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    connect(ui->pbBack, &QPushButton::clicked, this, &ComicImporterDialog::previous);
    connect(ui->pbNextOK, &QPushButton::clicked, this, &ComicImporterDialog::next);
    connect(ui->pbCancel, &QPushButton::clicked, this, &ComicImporterDialog::reject);
    QGraphicsView *view = ui->gvImage;
    view->setScene(new QGraphicsScene(view));
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, &ComicImporterDialog::showContextMenu);
    newPageMenu = new QMenu(view);
    newPageMenu->addAction(tr("New Page"));
    deletePageMenu = new QMenu(view);
    deletePageMenu->addAction(tr("Delete Page"));
    view->setMouseTracking(true);

    showCurrentImage();
}

ComicImporterDialog::~ComicImporterDialog() = default;

// Call saveRects() first when leaving an image: clearing the scene deletes its rectangle items,
// and only stored rectangles are built again.
void ComicImporterDialog::showCurrentImage()
{
    QGraphicsScene *scene = ui->gvImage->scene();
    scene->clear();
    const QString path = imageFiles.value(currentIndex);
    const QPixmap image = QPixmap::fromImage(ImageUtils::loadImage(path));
    // Added before the rectangles, so at equal z values it lies beneath them and itemAt() finds a
    // page before the image.
    scene->addPixmap(image)->setPos(0, 0);
    // New, moved and resized rectangles stay inside exactly this image.
    scene->setSceneRect(QRectF(QPointF(0, 0), image.size()));
    // An image not visited before has no stored list, and value() then gives an empty one.
    for (const QRectF &r : rectsByImage.value(path)) {
        auto *item = new Vellor::ComicImportPageRectItem(0, 0, r.width(), r.height());
        item->setPos(r.x(), r.y());
        scene->addItem(item);
    }
    ui->pbBack->setEnabled(currentIndex > 0);
    ui->pbBack->setVisible(currentIndex > 0);
    ui->pbNextOK->setText(currentIndex < imageFiles.size() - 1 ? tr("Next") : tr("Ok"));
}

// Replaces the stored list of the current image, so deleted pages disappear from it too. As the
// key is the path, an image listed twice shares one list.
void ComicImporterDialog::saveRects()
{
    QList<QRectF> rects;
    for (QGraphicsItem *item : ui->gvImage->items()) {
        if (item->type() != Vellor::ComicImportPageRectItem::Type)
            continue;
        const QRectF r = static_cast<QGraphicsRectItem *>(item)->rect();
        // The item's rectangle starts at its own origin, so the place on the image has to come
        // from the scene position.
        rects << QRectF(item->scenePos().x(), item->scenePos().y(), r.width(), r.height());
    }
    // items() returns stacking order, which says nothing about where the pages lie.
    readingOrderSort(rects, panelLessThan);
    rectsByImage.insert(imageFiles.value(currentIndex), rects);
}

void ComicImporterDialog::next()
{
    // With no images, the index is out of range and the button does nothing.
    if (currentIndex < 0 || currentIndex >= imageFiles.size())
        return;
    saveRects();
    // The last image is saved as well before the dialog closes.
    if (currentIndex == imageFiles.size() - 1) {
        accept();
        return;
    }
    ++currentIndex;
    showCurrentImage();
}

void ComicImporterDialog::previous()
{
    if (currentIndex <= 0 || currentIndex >= imageFiles.size())
        return;
    saveRects();
    --currentIndex;
    showCurrentImage();
}

// QDialog calls this for the Escape key too, so that way out discards the rectangles just as the
// Cancel button does.
void ComicImporterDialog::reject()
{
    rectsByImage.clear();
    cancelled = true;
    QDialog::reject();
}

void ComicImporterDialog::showContextMenu(QPoint pos)
{
    // pos is in viewport coordinates, as itemAt() and later mapToScene() expect; the menus open at
    // the global cursor position instead.
    QGraphicsItem *item = ui->gvImage->itemAt(pos);
    if (!item)
        return;
    if (item->type() == QGraphicsPixmapItem::Type) {
        // exec() returns null when the menu is dismissed, and no page is then made.
        if (newPageMenu->exec(QCursor::pos()))
            createNewPage(pos);
        return;
    }
    if (item->type() != Vellor::ComicImportPageRectItem::Type)
        return;
    auto *page = static_cast<Vellor::ComicImportPageRectItem *>(item);
    // Shows which page the menu would delete; dismissing the menu takes the highlight away again.
    page->setHighlighted(true);
    if (deletePageMenu->exec(QCursor::pos())) {
        // removeItem() passes ownership back to the caller, so the page has to be deleted here.
        ui->gvImage->scene()->removeItem(page);
        delete page;
    } else {
        page->setHighlighted(false);
    }
}

void ComicImporterDialog::createNewPage(QPoint pos)
{
    QPointF p = ui->gvImage->mapToScene(pos);
    const QRectF bounds = ui->gvImage->scene()->sceneRect();
    const qreal sceneWidth = bounds.width();
    const qreal sceneHeight = bounds.height();
    qreal w = kNewPageSide;
    qreal h = kNewPageSide;
    // Near the right side the page is shifted left before it is made narrower: in an image 640
    // wide, a click at 600 gives x 540 and width 100. An image only 80 wide gives x 0 and width
    // 80.
    if (p.x() + kNewPageSide > sceneWidth) {
        w = qMin(kNewPageSide, sceneWidth);
        p.setX(qMax(qreal(0), sceneWidth - w));
    }
    if (p.y() + kNewPageSide > sceneHeight) {
        h = qMin(kNewPageSide, sceneHeight);
        p.setY(qMax(qreal(0), sceneHeight - h));
    }
    // The rectangle is made at the origin and placed by setPos(), as the item's hover and resize
    // arithmetic requires.
    auto *item = new Vellor::ComicImportPageRectItem(0, 0, w, h);
    item->setPos(p);
    ui->gvImage->scene()->addItem(item);
}
