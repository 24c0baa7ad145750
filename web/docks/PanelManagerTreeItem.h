#pragma once

#include <QTreeWidgetItem>

// One panel's row in the panel list; rows sort by their ordinal as a number ("10" after "9").
class PanelManagerTreeItem : public QTreeWidgetItem
{
public:
    PanelManagerTreeItem() : QTreeWidgetItem(0) {}

    bool operator<(const QTreeWidgetItem &other) const override;
};
