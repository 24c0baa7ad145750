#include "PanelManagerTreeItem.h"

#include <QTreeWidget>

bool PanelManagerTreeItem::operator<(const QTreeWidgetItem &other) const
{
    const int sortColumn = treeWidget() ? treeWidget()->sortColumn() : 0;
    const int column = sortColumn < 0 ? 0 : sortColumn;
    // A text that is no number reads 0.
    return text(column).toInt(nullptr, 10) < other.text(column).toInt(nullptr, 10);
}
