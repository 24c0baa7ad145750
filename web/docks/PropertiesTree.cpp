/*
 * Shows an element's classes and styles as rows under two headings and turns edits into records. A
 * report rebuilds the whole tree through dataHandler. Each row shows its current text and keeps
 * the last reported or sent name and value in the user role, so dataModified can tell what
 * changed. Adding and deleting use that same comparison instead of records of their own kind.
 */
#include "PropertiesTree.h"

#include "PropertiesItemDelegate.h"

#include "book/Constants.h"

#include <QEvent>

namespace {

const QString kItemType = QStringLiteral("itemType");
const QString kOldName = QStringLiteral("oldPropertyName");
const QString kOldValue = QStringLiteral("oldPropertyValue");
const QString kNewName = QStringLiteral("newPropertyName");
const QString kNewValue = QStringLiteral("newPropertyValue");

} // namespace

PropertiesTree::PropertiesTree(QWidget *parent)
    : QTreeWidget(parent)
    , m_delegate(new PropertiesItemDelegate(this))
{
    addHeadings();
    // The view's own commit is connected by setItemDelegate: installed first, the row already
    // holds the editor's text when dataModified runs.
    setItemDelegate(m_delegate);
    connect(m_delegate, &QAbstractItemDelegate::commitData, this, &PropertiesTree::dataModified);
}

// The delegate is detached before it is deleted, so the view never holds a dangling pointer;
// deleting it also takes it off this object's child list, so it is not freed twice.
PropertiesTree::~PropertiesTree()
{
    setItemDelegate(nullptr);
    delete m_delegate;
}

void PropertiesTree::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        if (QTreeWidgetItem *classes = heading(ClassItem))
            classes->setText(0, tr("Classes"));
        if (QTreeWidgetItem *styles = heading(StyleItem))
            styles->setText(0, tr("Styles"));
    }
    QTreeWidget::changeEvent(event);
}

// A heading's type sits in column 0's user role, where heading(), the item delegate and
// dataModified read it. In ordinary rows that same role holds the name.
void PropertiesTree::addHeadings()
{
    auto *classes = new QTreeWidgetItem(this, {tr("Classes")});
    classes->setData(0, Qt::UserRole, ClassItem);
    auto *styles = new QTreeWidgetItem(this, {tr("Styles")});
    styles->setData(0, Qt::UserRole, StyleItem);
    for (QTreeWidgetItem *heading : {classes, styles}) {
        heading->setFlags(heading->flags() & ~Qt::ItemIsEditable);
        heading->setExpanded(true);
    }
}

// Looked up, not kept: the dock empties the tree with clear(), which deletes the headings.
QTreeWidgetItem *PropertiesTree::heading(int type) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = topLevelItem(i);
        if (item->data(0, Qt::UserRole).toInt() == type)
            return item;
    }
    return nullptr;
}

void PropertiesTree::resetItems()
{
    clear();
    addHeadings();
}

QTreeWidgetItem *PropertiesTree::addRow(QTreeWidgetItem *heading, const QString &name, const QString &value)
{
    auto *row = new QTreeWidgetItem(heading, {name, value});
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    row->setData(0, Qt::UserRole, name);
    row->setData(1, Qt::UserRole, value);
    return row;
}

// Key "1" holds a list of class names and key "2" a map of style names to values: "2" with color =
// red gives the row "color", "red" under Styles. A missing key leaves its heading empty. Earlier
// rows are deleted, so no row pointer may be kept across a report.
void PropertiesTree::dataHandler(QVariantMap report)
{
    resetItems();
    const QString one = QStringLiteral("1");
    const QString two = QStringLiteral("2");
    if (report.contains(one)) {
        for (const QVariant &entry : report.value(one).toList()) {
            const QString name = entry.toString();
            // The editor's own marks are not the page's classes.
            if (!name.contains(kIdPrefix, Qt::CaseInsensitive))
                addRow(classesHeading(), name, QString());
        }
    }
    if (report.contains(two)) {
        // A QVariantMap iterates in ascending key order.
        const QVariantMap styles = report.value(two).toMap();
        for (auto it = styles.constBegin(); it != styles.constEnd(); ++it)
            addRow(stylesHeading(), it.key(), it.value().toString());
    }
}

// Headings have no parent item, so they fail this test, as does null.
bool PropertiesTree::isEditableRow(const QTreeWidgetItem *item)
{
    return item && item->parent();
}

// Works on the current row, not on the editor, so callers must make their row current first;
// deleteCurrentItem passes null.
void PropertiesTree::dataModified(QWidget *editor)
{
    Q_UNUSED(editor)
    QTreeWidgetItem *row = currentItem();
    if (!isEditableRow(row))
        return;
    const QString oldName = row->data(0, Qt::UserRole).toString();
    const QString oldValue = row->data(1, Qt::UserRole).toString();
    const QString newName = row->text(0);
    const QString newValue = row->text(1);
    // Changes in outer spaces alone send nothing, and the stored state stays as it was.
    if (oldName.trimmed() == newName.trimmed() && oldValue.trimmed() == newValue.trimmed())
        return;
    QVariantMap record;
    record.insert(kItemType, row->parent()->data(0, Qt::UserRole).toInt());
    record.insert(kOldName, oldName);
    record.insert(kOldValue, oldValue);
    record.insert(kNewName, newName);
    record.insert(kNewValue, newValue);
    emit valueChanged(record);
    // The sent state becomes the old one for the next edit: after a to b, a change to c reports b
    // as the old name.
    row->setData(0, Qt::UserRole, newName);
    row->setData(1, Qt::UserRole, newValue);
}

void PropertiesTree::newItem(QTreeWidgetItem *heading, const QString &name, const QString &value)
{
    if (!heading)
        return;
    // Stored as empty and only then given its visible text, so even an unchanged "New Class"
    // differs when committed and is sent with an empty old name.
    QTreeWidgetItem *row = addRow(heading, QString(), QString());
    row->setText(0, name);
    row->setText(1, value);
    heading->setExpanded(true);
    // dataModified reads the current item, so the row must be current before its editor opens.
    setCurrentItem(row, 0);
    editItem(row, 0);
}

void PropertiesTree::newClassItem()
{
    newItem(classesHeading(), tr("New Class"), QString());
}

void PropertiesTree::newStyleItem()
{
    newItem(stylesHeading(), tr("New Style"), tr("Value"));
}

void PropertiesTree::deleteCurrentItem()
{
    QTreeWidgetItem *row = currentItem();
    if (!isEditableRow(row))
        return;
    // Emptied texts make dataModified send a record with the old name and an empty new one. A new
    // row that was never committed has an empty old state too, so it disappears without a record.
    row->setText(0, QString());
    row->setText(1, QString());
    dataModified(nullptr);
    // The item's destructor takes it out of its heading; this must come last, as dataModified
    // still reads the row.
    delete row;
}
