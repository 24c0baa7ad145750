#include "TOCListDelegate.h"

#include <QPainter>
#include <QPixmap>

void TOCListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem entry(option);
    entry.displayAlignment = Qt::AlignCenter;
    entry.decorationAlignment = Qt::AlignCenter;
    entry.decorationPosition = QStyleOptionViewItem::Top;
    // Room for the name under the thumbnail.
    entry.decorationSize = entry.decorationSize.scaled(entry.decorationSize.width(),
                                                       entry.decorationSize.height() - 30, Qt::KeepAspectRatio);
    QStyledItemDelegate::paint(painter, entry, index);
    if (!index.data(Qt::UserRole + 1).toBool())
        return;
    static const QPixmap mark(QStringLiteral(":/icon/icons/accept.png"));
    const QRect rect = option.rect;
    painter->drawPixmap(rect.right() - 30, rect.top() + rect.height() / 2 - 15, mark);
}
