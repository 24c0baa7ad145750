#pragma once

#include <QTreeWidget>
#include <QVariantMap>

class PropertiesItemDelegate;

// The rows of the properties dock: a "Classes" and a "Styles" heading with the caret element's
// classes and inline style properties below. Each column of a row keeps, as its user data, the
// text last sent to or received from the page, so a commit can say what it replaces.
class PropertiesTree : public QTreeWidget
{
    Q_OBJECT

public:
    // A row's type: its heading's user data, and the "itemType" of an edit record.
    enum ItemType { ClassItem = 1, StyleItem = 2 };

    explicit PropertiesTree(QWidget *parent = nullptr);
    ~PropertiesTree() override;

    // The heading rows; null after the tree was emptied completely.
    QTreeWidgetItem *classesHeading() const { return heading(ClassItem); }
    QTreeWidgetItem *stylesHeading() const { return heading(StyleItem); }
    PropertiesItemDelegate *delegate() const { return m_delegate; }

signals:
    void valueChanged(QVariantMap record);

public slots:
    void dataHandler(QVariantMap report);
    void dataModified(QWidget *editor);
    void newClassItem();
    void newStyleItem();
    void deleteCurrentItem();
    void resetItems();

protected:
    // The two headings follow a language switch; the rows are the page's own names.
    void changeEvent(QEvent *event) override;

private:
    void addHeadings();
    QTreeWidgetItem *heading(int type) const;
    QTreeWidgetItem *addRow(QTreeWidgetItem *heading, const QString &name, const QString &value);
    void newItem(QTreeWidgetItem *heading, const QString &name, const QString &value);
    static bool isEditableRow(const QTreeWidgetItem *item);

    PropertiesItemDelegate *m_delegate;
};
