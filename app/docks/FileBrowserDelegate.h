#pragma once
// Draws the page list's cells (spread halves meet in the middle, the selected thumbnail is
// framed) and makes the inline rename editor.

#include <QStyledItemDelegate>

class FileBrowserTree;

class FileBrowserDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit FileBrowserDelegate(FileBrowserTree *tree);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

signals:
    void editingFinished();

private:
    FileBrowserTree *m_tree;
};
