#pragma once
// The book's NCX table of contents as an editable outline: one entry per nav point, nested as
// in the document. Edits stay in the tree until save() writes them into the document.

#include <QDomNode>
#include <QList>
#include <QTreeWidget>

class NcxDocument;

class NCXTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit NCXTreeWidget(QWidget *parent = nullptr);

    // Not owned: the document belongs to the book.
    void setNcxDocument(NcxDocument *document) { m_document = document; }
    void load();
    // Whether the outline differs from what load() read: entries, labels, pages or nesting.
    bool isChanged() const;

public slots:
    void save();
    void insertItem(QString title, QString contentSrc, QString prevContentSrc);
    void moveCurrentItemLeft();
    void moveCurrentItemRight();
    bool canMoveLeft();
    bool canMoveRight();
    void removeItem();
    void removeAllItems();
    void editItem();
    void emitTitleChanged(QTreeWidgetItem *item, int column);

signals:
    void navPointAdded(QString contentSrc);
    void navPointRemoved(QString contentSrc);
    void titleChanged(QString contentSrc, QString newTitle);

private:
    void addNavPoints(const QList<QDomNode> &navPoints, QTreeWidgetItem *parent);
    void writeNavPoints(QDomNode parentNode, QTreeWidgetItem *parent);
    QTreeWidgetItem *findItem(const QString &contentSrc, QTreeWidgetItem *from) const;
    // Label, page and depth of every entry, in reading order.
    QStringList outline() const;

    NcxDocument *m_document = nullptr;
    QStringList m_loaded;
};
