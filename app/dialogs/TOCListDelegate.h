#pragma once
// Draws a page of the table-of-contents dialog's list: thumbnail over its name, and a check
// mark on pages that have an entry in the table of contents.

#include <QStyledItemDelegate>

class TOCListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
