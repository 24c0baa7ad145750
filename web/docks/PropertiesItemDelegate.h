#pragma once

#include <QItemDelegate>

// A class has a name only: its value column opens no editor.
class PropertiesItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit PropertiesItemDelegate(QObject *parent = nullptr) : QItemDelegate(parent) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
};
