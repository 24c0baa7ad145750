#pragma once
// Draws a page of the table-of-contents dialog's list: thumbnail over its name, and a check
// mark on pages that have an entry in the table of contents. Every entry is as wide as the
// list's sight, so no name pushes the thumbnails and marks sideways out of view; a name too
// long for it is elided and shown whole in the entry's tool tip.

#include <QStyledItemDelegate>

class TOCListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
};
