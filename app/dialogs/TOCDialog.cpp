/*
 * Pairs a list of the book's pages with an editable tree of its table of contents. Each list row
 * carries its page's path and a mark telling whether the contents hold it. The tree's signals keep
 * the marks and row names in step, and the marks decide whether and where a page can be added. The
 * connections must exist before the page list is filled, since loading the tree sets the first
 * marks through them. Tree edits and new page names reach the book only in accept().
 */
#include "TOCDialog.h"

#include "ui_TOCDialog.h"

#include "NCXTreeWidget.h"
#include "TOCListDelegate.h"

#include "book/FixedLayoutBook.h"
#include "book/NcxDocument.h"
#include "book/Page.h"
#include "platform/Logger.h"
#include "platform/image/IconCache.h"

#include <QCursor>
#include <QDir>
#include <QMenu>

namespace {

// Data roles of a list row: the page path with native separators, and whether the contents have an
// entry for it.
constexpr int kPathRole = Qt::UserRole;
constexpr int kInNcxRole = Qt::UserRole + 1;

PX_LOGGER("TOCDialog")

} // namespace

TOCDialog::TOCDialog(Vellor::FixedLayoutBook *book, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::TOCDialog)
    , m_book(book)
{
    ui->setupUi(this);
    setupPageList();
    setupConnections();
    fillPageList();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

TOCDialog::~TOCDialog() = default;

void TOCDialog::setupPageList()
{
    connect(ui->listWidget, &QListWidget::itemSelectionChanged, this, &TOCDialog::updateListBasedButtons);
    ui->listWidget->setIconSize(QSize(100, 100));
    // setItemDelegate() takes no ownership, so the list is made the delegate's parent.
    ui->listWidget->setItemDelegate(new TOCListDelegate(ui->listWidget));
    // Entries are as wide as the list's sight, also once a scroll bar takes its part of it.
    ui->listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->listWidget->setResizeMode(QListView::Adjust);
}

void TOCDialog::setupConnections()
{
    NCXTreeWidget *tree = ui->treeWidget;
    // Without a book the tree has no document; the page list stays empty and accept() just closes
    // the dialog.
    if (m_book)
        tree->setNcxDocument(m_book->ncxDocument());
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->btnAddPage, &QPushButton::clicked, this, &TOCDialog::addPageToNCX);
    connect(ui->btnLeft, &QPushButton::clicked, tree, &NCXTreeWidget::moveCurrentItemLeft);
    connect(ui->btnRight, &QPushButton::clicked, tree, &NCXTreeWidget::moveCurrentItemRight);
    connect(ui->btnDeletePage, &QPushButton::clicked, tree, &NCXTreeWidget::removeItem);
    connect(ui->btnRemoveAll, &QPushButton::clicked, tree, &NCXTreeWidget::removeAllItems);
    connect(ui->actionPromote, &QAction::triggered, tree, &NCXTreeWidget::moveCurrentItemLeft);
    connect(ui->actionDemote, &QAction::triggered, tree, &NCXTreeWidget::moveCurrentItemRight);
    connect(ui->actionRemove, &QAction::triggered, tree, &NCXTreeWidget::removeItem);
    connect(ui->actionRename, &QAction::triggered, tree, &NCXTreeWidget::editItem);
    connect(tree, &QTreeWidget::itemSelectionChanged, this, &TOCDialog::updateTreeBasedButtons);
    // After the initial false set by fillPageList(), the marks change only through these two
    // signals, so code that adds or removes an entry need not touch the list.
    connect(tree, &NCXTreeWidget::navPointAdded, this, &TOCDialog::addedInNcx);
    connect(tree, &NCXTreeWidget::navPointRemoved, this, &TOCDialog::removedInNcx);
    connect(tree, &QWidget::customContextMenuRequested, this, &TOCDialog::showContextMenu);
    connect(tree, &NCXTreeWidget::titleChanged, this, &TOCDialog::changePageName);
}

void TOCDialog::fillPageList()
{
    if (!m_book)
        return;
    ui->listWidget->clear();
    for (int i = 0; i < m_book->pageCount(); ++i) {
        Vellor::Page *page = m_book->page(i);
        // Constructing the item with the list appends it, so row i stands for page i. m_renames
        // relies on this, as accept() uses its keys as page indexes; sorting or reordering the
        // rows would rename the wrong pages.
        auto *item = new QListWidgetItem(page->getPageName(), ui->listWidget);
        item->setData(kPathRole, QDir::toNativeSeparators(page->getFilePath()));
        item->setData(kInNcxRole, false);
        const QPixmap *thumbnail = page->getThumbnail();
        // A missing or empty thumbnail falls back to a generic page icon.
        item->setIcon(thumbnail && !thumbnail->isNull()
                          ? QIcon(*thumbnail)
                          : Vellor::IconCache::icon(QStringLiteral(":/icon/icons/page.svg")));
        item->setToolTip(page->getFilePath());
    }
    // Loading announces every entry: the marks follow, but nothing is renamed by merely opening.
    m_loading = true;
    // The rows have to be in place by now, because each navPointAdded looks up its row to mark it.
    ui->treeWidget->load();
    m_loading = false;
}

int TOCDialog::indexOfPage(const QString &contentSrc) const
{
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        // The comparison is an exact string match, so a content path in the tree must be spelt
        // like the row's, separators included. Without a match the result is -1, and callers
        // ignore the entry.
        if (ui->listWidget->item(row)->data(kPathRole).toString() == contentSrc)
            return row;
    }
    return -1;
}

void TOCDialog::addedInNcx(QString contentSrc)
{
    const int row = indexOfPage(contentSrc);
    if (row >= 0)
        ui->listWidget->item(row)->setData(kInNcxRole, true);
}

void TOCDialog::removedInNcx(QString contentSrc)
{
    const int row = indexOfPage(contentSrc);
    if (row >= 0)
        ui->listWidget->item(row)->setData(kInNcxRole, false);
}

void TOCDialog::changePageName(QString contentSrc, QString newTitle)
{
    // Filling the tree also fires titleChanged, which m_loading screens out here. An empty title
    // is not taken over as a page name.
    if (m_loading || contentSrc.isEmpty() || newTitle.isEmpty())
        return;
    const int row = indexOfPage(contentSrc);
    if (row < 0)
        return;
    // A later title for the same page replaces the earlier one, so only the last is applied.
    m_renames.insert(row, newTitle);
    ui->listWidget->item(row)->setText(newTitle);
}

void TOCDialog::addPageToNCX()
{
    QListWidgetItem *current = ui->listWidget->currentItem();
    if (ui->listWidget->selectedItems().isEmpty() || !current)
        return;
    const int row = ui->listWidget->row(current);
    // The Add button is updated when the selection changes, not when a mark does, so a second
    // click on the same row can still arrive here.
    if (current->data(kInNcxRole).toBool()) {
        logger()->debug(QStringLiteral("Already added"));
        return;
    }
    QString previousPath;
    // The nearest page above that is in the contents becomes the predecessor. With rows 0 and 2
    // marked, adding row 4 passes over row 3 and inserts after row 2; if none is marked, the path
    // stays empty and the entry goes first.
    for (int above = row - 1; above >= 0; --above) {
        QListWidgetItem *item = ui->listWidget->item(above);
        if (item->data(kInNcxRole).toBool()) {
            previousPath = item->data(kPathRole).toString();
            break;
        }
    }
    ui->treeWidget->insertItem(current->text(), current->data(kPathRole).toString(), previousPath);
}

void TOCDialog::updateListBasedButtons()
{
    QListWidgetItem *current = ui->listWidget->currentItem();
    ui->btnAddPage->setEnabled(!ui->listWidget->selectedItems().isEmpty() && current &&
                               !current->data(kInNcxRole).toBool());
}

void TOCDialog::updateTreeBasedButtons()
{
    // Removing needs only a selection, while the two moves also depend on the entry's nesting,
    // which the tree is asked about below.
    const bool selected = !ui->treeWidget->selectedItems().isEmpty();
    ui->btnDeletePage->setEnabled(selected);
    ui->actionRemove->setEnabled(selected);
    if (!selected)
        return;
    const bool left = ui->treeWidget->canMoveLeft();
    const bool right = ui->treeWidget->canMoveRight();
    ui->btnLeft->setEnabled(left);
    ui->actionPromote->setEnabled(left);
    ui->btnRight->setEnabled(right);
    ui->actionDemote->setEnabled(right);
}

void TOCDialog::showContextMenu(QPoint point)
{
    if (!ui->treeWidget->itemAt(point))
        return;
    auto *menu = new QMenu(ui->treeWidget);
    // popup() returns at once, so the menu cannot be a local object; it deletes itself on closing.
    // The actions belong to the form and outlive it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(ui->actionPromote);
    menu->addAction(ui->actionDemote);
    menu->addAction(ui->actionRename);
    menu->addAction(ui->actionRemove);
    menu->popup(QCursor::pos());
}

void TOCDialog::accept()
{
    // An outline left as it was keeps its kind: one the editor generated still follows the pages.
    if (m_book && ui->treeWidget->isChanged()) {
        ui->treeWidget->save();
        // Renaming an entry alters its label in the outline, so isChanged() covers renames as
        // well. A null page is skipped.
        for (auto it = m_renames.cbegin(); it != m_renames.cend(); ++it) {
            if (Vellor::Page *page = m_book->page(it.key()))
                page->setPageName(it.value());
        }
        m_book->setModified();
    }
    QDialog::accept();
}
