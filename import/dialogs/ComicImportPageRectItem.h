#pragma once

#include <QBrush>
#include <QCursor>
#include <QGraphicsRectItem>

namespace Vellor {

// One page to cut out of a source image. The rectangle stays at the item's origin and the
// item's position is the page's place, so the page in image pixels is (pos, rect size).
// Moving and resizing are its own and stay inside the scene rectangle, which is the image.
class ComicImportPageRectItem : public QGraphicsRectItem
{
public:
    enum { Type = QGraphicsItem::UserType + 1 };

    ComicImportPageRectItem(qreal x, qreal y, qreal w, qreal h);

    void setHighlighted(bool highlighted);
    int type() const override { return Type; }

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    enum Edge { Inside = 0, LeftEdge = 1, RightEdge = 2, TopEdge = 3, BottomEdge = 4 };

    bool moving = false;
    bool resizing = false;
    int edge = Inside;
    QPointF pressPos;
    QBrush highlightBrush;
    QBrush normalBrush;
    QCursor horizontalCursor;
    QCursor verticalCursor;
    QCursor defaultCursor;
};

} // namespace Vellor
