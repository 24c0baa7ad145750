/*
 * Turns the nav points of an NCX document into tree items, lets the user restructure them, and
 * rebuilds the document's nav map from the tree on request. Column 0 holds the label, and
 * Qt::UserRole on the same column holds the content path that ties an entry to its page. The
 * document must be set before load(), which also records a flat outline that isChanged() later
 * compares with. Additions, removals and label changes are announced by signals carrying the
 * content path, so that a listener can follow without reading the tree.
 */
#include "NCXTreeWidget.h"

#include "book/NcxDocument.h"

namespace {

constexpr Qt::ItemFlags kEntryFlags = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;

QTreeWidgetItem *parentOrRoot(QTreeWidgetItem *item, QTreeWidget *tree)
{
    // parent() is null for a top-level entry, whose siblings hang under the invisible root.
    return item->parent() ? item->parent() : tree->invisibleRootItem();
}

} // namespace

NCXTreeWidget::NCXTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
    setSortingEnabled(false);
    connect(this, &QTreeWidget::itemChanged, this, &NCXTreeWidget::emitTitleChanged);
}

void NCXTreeWidget::load()
{
    clear();
    if (m_document)
        addNavPoints(m_document->getNavPoints(), invisibleRootItem());
    setCurrentItem(nullptr);
    // Taken after the tree is filled, so a freshly loaded outline counts as unchanged.
    m_loaded = outline();
}

QStringList NCXTreeWidget::outline() const
{
    QStringList entries;
    // An explicit stack of items with their depth. The invisible root starts at -1, so it is not
    // listed itself and top-level entries get depth 0.
    QList<QPair<QTreeWidgetItem *, int>> open{{invisibleRootItem(), -1}};
    while (!open.isEmpty()) {
        const auto next = open.takeLast();
        if (next.second >= 0)
            entries << QStringLiteral("%1|%2|%3").arg(next.second).arg(next.first->data(0, Qt::UserRole).toString(),
                                                                     next.first->text(0));
        // Children are pushed last to first, because takeLast() then yields them in reading order.
        // A child of a top-level entry appears as, say, "1|ch1.html|Intro", so a change of nesting
        // alone also alters the list.
        for (int i = next.first->childCount() - 1; i >= 0; --i)
            open.append({next.first->child(i), next.second + 1});
    }
    return entries;
}

bool NCXTreeWidget::isChanged() const
{
    return outline() != m_loaded;
}

void NCXTreeWidget::addNavPoints(const QList<QDomNode> &navPoints, QTreeWidgetItem *parent)
{
    if (!m_document)
        return;
    for (const QDomNode &navPoint : navPoints) {
        // The item joins the tree before it is filled, so each setter below fires itemChanged and
        // with it titleChanged. A listener that must not react to loading has to hold itself back.
        auto *item = new QTreeWidgetItem(parent);
        const QString contentPath = m_document->getContentPath(navPoint);
        item->setText(0, NcxDocument::getNavLabel(navPoint));
        item->setData(0, Qt::UserRole, contentPath);
        item->setFlags(kEntryFlags);
        emit navPointAdded(contentPath);
        addNavPoints(NcxDocument::getChildNavPoints(navPoint), item);
    }
}

void NCXTreeWidget::save()
{
    if (!m_document)
        return;
    // The old nav map is emptied first; otherwise the entries written next would join those
    // already there.
    m_document->clearNavMap();
    writeNavPoints(m_document->getNavMap(), invisibleRootItem());
    m_document->setGenerated(false);
}

void NCXTreeWidget::writeNavPoints(QDomNode parentNode, QTreeWidgetItem *parent)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem *item = parent->child(i);
        const QDomNode navPoint =
            m_document->createNavPoint(item->text(0), item->data(0, Qt::UserRole).toString(), parentNode);
        // Each new nav point becomes the parent for the entry's children, so the nesting in the
        // tree is repeated in the document.
        writeNavPoints(navPoint, item);
    }
}

QTreeWidgetItem *NCXTreeWidget::findItem(const QString &contentSrc, QTreeWidgetItem *from) const
{
    if (!from)
        return nullptr;
    // The invisible root is not an entry and must not match. The search goes depth first, so with
    // duplicate paths the first in reading order wins.
    if (from != invisibleRootItem() && from->data(0, Qt::UserRole).toString() == contentSrc)
        return from;
    for (int i = 0; i < from->childCount(); ++i) {
        if (QTreeWidgetItem *found = findItem(contentSrc, from->child(i)))
            return found;
    }
    return nullptr;
}

void NCXTreeWidget::insertItem(QString title, QString contentSrc, QString prevContentSrc)
{
    // Filled before it enters the tree, so no titleChanged is emitted. The unique_ptr frees the
    // item if the preceding entry is not found.
    auto item = std::make_unique<QTreeWidgetItem>();
    item->setText(0, title);
    item->setData(0, Qt::UserRole, contentSrc);
    item->setFlags(kEntryFlags);
    if (prevContentSrc.isEmpty()) {
        insertTopLevelItem(0, item.release());
    } else {
        QTreeWidgetItem *previous = findItem(prevContentSrc, invisibleRootItem());
        if (!previous)
            return;
        // Either way the new entry directly follows the previous one in reading order: as its
        // first child if it has children, otherwise as its next sibling. A childless entry at
        // index 2 gets the new one at index 3.
        if (previous->childCount() > 0) {
            previous->insertChild(0, item.release());
        } else {
            QTreeWidgetItem *parent = parentOrRoot(previous, this);
            parent->insertChild(parent->indexOfChild(previous) + 1, item.release());
        }
        expandAll();
    }
    emit navPointAdded(contentSrc);
}

bool NCXTreeWidget::canMoveRight()
{
    QTreeWidgetItem *item = currentItem();
    return item && !item->parent();
}

bool NCXTreeWidget::canMoveLeft()
{
    QTreeWidgetItem *item = currentItem();
    return item && !selectedItems().isEmpty() && item->parent();
}

void NCXTreeWidget::moveCurrentItemRight()
{
    QTreeWidgetItem *item = currentItem();
    if (!item || item->parent())
        return;
    const int index = indexOfTopLevelItem(item);
    if (index <= 0)
        return;
    // The entry goes under its predecessor, so the first one, at index 0, cannot move. Appended as
    // the last child, it keeps its place in reading order and brings its own children along.
    QTreeWidgetItem *newParent = topLevelItem(index - 1);
    takeTopLevelItem(index);
    newParent->addChild(item);
    expandAll();
    setCurrentItem(item);
}

void NCXTreeWidget::moveCurrentItemLeft()
{
    if (!canMoveLeft())
        return;
    QTreeWidgetItem *item = currentItem();
    QTreeWidgetItem *parent = item->parent();
    const int index = parent->indexOfChild(item);
    // The siblings after it become its children, so reading order stays as it was.
    while (parent->childCount() > index + 1)
        item->addChild(parent->takeChild(index + 1));
    // With A, B, C under P, moving B left has by now put C under B. B is taken out and inserted
    // right after P, giving P(A), B(C).
    parent->takeChild(index);
    QTreeWidgetItem *grandParent = parentOrRoot(parent, this);
    grandParent->insertChild(grandParent->indexOfChild(parent) + 1, item);
    expandAll();
    setCurrentItem(item);
}

void NCXTreeWidget::editItem()
{
    if (selectedItems().isEmpty() || !currentItem())
        return;
    QTreeWidget::editItem(currentItem(), 0);
}

void NCXTreeWidget::emitTitleChanged(QTreeWidgetItem *item, int)
{
    emit titleChanged(item->data(0, Qt::UserRole).toString(), item->text(0));
}

void NCXTreeWidget::removeItem()
{
    if (selectedItems().isEmpty() || !currentItem())
        return;
    QTreeWidgetItem *item = currentItem();
    // Its children take its place, one level up, in their order.
    while (item->childCount() > 0) {
        // Starting with the last child means no later siblings are adopted. Each child lands
        // directly after the item, ahead of the one moved before it, so X, Y stay in that order.
        // setCurrentItem() is needed because the move works on the current item.
        setCurrentItem(item->child(item->childCount() - 1));
        moveCurrentItemLeft();
    }
    const QString contentPath = item->data(0, Qt::UserRole).toString();
    QTreeWidgetItem *parent = parentOrRoot(item, this);
    // takeChild() hands over ownership, so the item is deleted here; its path was read beforehand
    // for the signal.
    delete parent->takeChild(parent->indexOfChild(item));
    expandAll();
    emit navPointRemoved(contentPath);
}

void NCXTreeWidget::removeAllItems()
{
    // Removing an entry lifts its children to the top level, so the loop reaches nested entries
    // too. Unlike clear(), this announces each removal.
    while (topLevelItemCount() > 0) {
        setCurrentItem(topLevelItem(0));
        removeItem();
    }
}
