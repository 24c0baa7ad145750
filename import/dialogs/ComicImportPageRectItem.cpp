/*
 * Lets the user drag a page rectangle around an image or pull one of its sides. Hovering decides
 * which zone the pointer is in, a press turns that zone into either a move or a resize, and mouse
 * moves then apply it until the release ends it. Sizes are kept in the rectangle and places in the
 * item's position, so pulling the left or top side has to change both.
 */
#include "ComicImportPageRectItem.h"

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPen>

namespace {
// Width of the band inside each side that grabs that edge.
const qreal kEdgeBand = 3;
} // namespace

namespace Vellor {

ComicImportPageRectItem::ComicImportPageRectItem(qreal x, qreal y, qreal w, qreal h)
    : QGraphicsRectItem(x, y, w, h)
    , highlightBrush(Qt::gray, Qt::Dense6Pattern)
    , normalBrush(Qt::NoBrush)
    , horizontalCursor(Qt::SizeHorCursor)
    , verticalCursor(Qt::SizeVerCursor)
    , defaultCursor(Qt::ArrowCursor)
{
    setPen(QPen(Qt::cyan));
    // Other buttons start no drag, which leaves the right button to the view's context menu.
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

void ComicImportPageRectItem::setHighlighted(bool highlighted)
{
    setBrush(highlighted ? highlightBrush : normalBrush);
}

// Sets the edge that the next press acts on. Sides are tested before top and bottom, so a corner
// such as (1, 1) counts as the left edge.
void ComicImportPageRectItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    // The scene follows each enter with a move, so the zone is never that of an earlier visit.
    const QPointF p = event->pos();
    // The rectangle starts at (0, 0), so its width and height are also the coordinates of its
    // right and bottom sides: at width 100, x from 97 up to 100 grabs the right one.
    const QRectF r = rect();
    if (p.x() >= r.x() && p.x() < r.x() + kEdgeBand) {
        edge = LeftEdge;
        setCursor(horizontalCursor);
    } else if (p.x() >= r.width() - kEdgeBand && p.x() < r.width()) {
        edge = RightEdge;
        setCursor(horizontalCursor);
    } else if (p.y() >= r.y() && p.y() < r.y() + kEdgeBand) {
        edge = TopEdge;
        setCursor(verticalCursor);
    } else if (p.y() >= r.height() - kEdgeBand && p.y() < r.height()) {
        edge = BottomEdge;
        setCursor(verticalCursor);
    } else {
        edge = Inside;
        setCursor(defaultCursor);
    }
}

void ComicImportPageRectItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The base class ignores presses on items that are neither movable nor selectable.
    event->accept();
    // In item coordinates: the distance from the page's corner to the pointer, which a move keeps
    // constant.
    pressPos = event->pos();
    if (edge == Inside)
        moving = true;
    else
        resizing = true;
    setHighlighted(true);
}

void ComicImportPageRectItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!scene())
        return;
    const QRectF bounds = scene()->sceneRect();
    const qreal sceneWidth = bounds.width();
    const qreal sceneHeight = bounds.height();
    const QPointF mouse = event->scenePos();
    const QRectF r = rect();
    if (moving) {
        // In a scene 800 wide, a page 100 wide grabbed at 20 and dragged to 790 would land at 770
        // and is held at 700.
        const qreal x = qMin(qMax(mouse.x() - pressPos.x(), qreal(0)), sceneWidth - r.width());
        const qreal y = qMin(qMax(mouse.y() - pressPos.y(), qreal(0)), sceneHeight - r.height());
        setPos(x, y);
        return;
    }
    if (!resizing)
        return;
    const qreal ix = x();
    const qreal iy = y();
    switch (edge) {
    case LeftEdge:
        // The right edge stays where it is.
        if (mouse.x() >= 0 && mouse.x() < ix + r.width()) {
            // A page at 50 with width 100, pulled to 30, becomes 120 wide and moves to 30, so its
            // right side remains at 150. The size is computed from ix, read before the position
            // changes.
            setRect(0, 0, ix + r.width() - mouse.x(), r.height());
            setX(mouse.x());
        }
        break;
    case RightEdge:
        if (mouse.x() < sceneWidth && mouse.x() > ix)
            setRect(0, 0, mouse.x() - ix + 1, r.height());
        break;
    case TopEdge:
        if (mouse.y() >= 0 && mouse.y() < iy + r.height()) {
            // As with the left edge, height and position change together to hold the bottom side
            // still.
            setRect(0, 0, r.width(), iy + r.height() - mouse.y());
            setY(mouse.y());
        }
        break;
    case BottomEdge:
        if (mouse.y() < sceneHeight && mouse.y() > iy)
            setRect(0, 0, r.width(), mouse.y() - iy + 1);
        break;
    default:
        break;
    }
}

// edge is kept, so a new press without a hover move in between acts on the same zone.
void ComicImportPageRectItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    moving = false;
    resizing = false;
    pressPos = QPointF(0, 0);
    setHighlighted(false);
}

} // namespace Vellor
