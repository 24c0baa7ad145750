/*
 * Refuses an editor for the value column of rows under the class heading, which it recognises by
 * the type stored in the parent's user role, and leaves other cells to QItemDelegate.
 */
#include "PropertiesItemDelegate.h"

#include "PropertiesTree.h"

QWidget *PropertiesItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                              const QModelIndex &index) const
{
    if (index.column() == 1 && index.parent().data(Qt::UserRole).toInt() == PropertiesTree::ClassItem)
        return nullptr;
    return QItemDelegate::createEditor(parent, option, index);
}
