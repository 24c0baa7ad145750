/*
 * Draws the rows of the page list so that the two halves of a spread meet, names read left to
 * right in either layout, and the selected thumbnail stands out. A cell finds its page through the
 * pointer kept in the row's user data, and paint adjusts a copy of the style option before
 * QStyledItemDelegate draws it. Spread alignment is set in the list's own direction first and only
 * then turned into a visual one.
 */
#include "FileBrowserDelegate.h"

#include "FileBrowserTree.h"

#include "book/Page.h"
#include "platform/Logger.h"

#include <QPainter>
#include <QStyle>

namespace {

PX_LOGGER("FileBrowserDelegate")

bool isBookRow(const QModelIndex &index)
{
    // The book row holds the int 0, page cells a pointer stored as another number type; the type
    // is tested so that the two are not confused.
    const QVariant data = index.data(Qt::UserRole);
    return data.type() == QVariant::Int && data.toInt() == 0;
}

// Null means the column holds no page. The stored number is used as a pointer, so a row must not
// outlive its page.
Vellor::Page *pageIn(const QModelIndex &index, int column)
{
    const QVariant data = index.sibling(index.row(), column).data(Qt::UserRole);
    if (!data.isValid() || data.type() == QVariant::Int)
        return nullptr;
    return reinterpret_cast<Vellor::Page *>(static_cast<quintptr>(data.toULongLong()));
}

} // namespace

FileBrowserDelegate::FileBrowserDelegate(FileBrowserTree *tree)
    : QStyledItemDelegate(tree)
    , m_tree(tree)
{
}

void FileBrowserDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    QStyleOptionViewItem cell(option);
    if (isBookRow(index)) {
        cell.direction = Qt::LeftToRight;
        QStyledItemDelegate::paint(painter, cell, index);
        return;
    }
    // The halves of a spread meet in the middle of the row.
    if (m_tree->columnCount() > 1 && pageIn(index, 0) && pageIn(index, 1)) {
        if (Vellor::Page *page = pageIn(index, index.column())) {
            const bool ltr = m_tree->layoutDirection() == Qt::LeftToRight;
            Qt::Alignment alignment;
            if (page->pageFlags() & Vellor::PageSpreadLeft)
                alignment = ltr ? Qt::AlignRight : Qt::AlignLeft;
            else if (page->pageFlags() & Vellor::PageSpreadRight)
                alignment = ltr ? Qt::AlignLeft : Qt::AlignRight;
            if (alignment) {
                cell.displayAlignment = alignment;
                cell.decorationAlignment = alignment;
            }
        }
    }
    // A right-to-left list lays its rows out from the right, but a page's name is drawn as in a
    // left-to-right one: in a right-to-left paragraph the ellipsis of a long name stands before
    // its beginning. The alignments keep what they show.
    if (m_tree->layoutDirection() == Qt::RightToLeft) {
        // A left half in a right-to-left list got AlignLeft above; this turns it into AlignRight,
        // which keeps it at the middle once the cell is drawn left to right.
        cell.displayAlignment = QStyle::visualAlignment(Qt::RightToLeft, cell.displayAlignment);
        cell.decorationAlignment = QStyle::visualAlignment(Qt::RightToLeft, cell.decorationAlignment);
        cell.direction = Qt::LeftToRight;
    }
    if (m_tree->viewMode() == FileBrowserTree::ThumbnailView && index.column() == m_tree->currentColumn()
        && (cell.state & QStyle::State_Selected) && m_tree->selectedPage()) {
        painter->save();
        // Grows the icon by at least 15 pixels each way while keeping its shape: 100 by 150
        // becomes 115 by 172.
        cell.decorationSize = cell.decorationSize.scaled(cell.decorationSize + QSize(15, 15),
                                                         Qt::KeepAspectRatioByExpanding);
        QStyledItemDelegate::paint(painter, cell, index);
        painter->setPen(QPen(QColor(217, 217, 217, 255), 2));
        const QRect r = option.rect;
        painter->drawRect(QRect(QPoint(r.left() + 1, r.top() + 1), QPoint(r.right() - 2, r.bottom() - 2)));
        painter->restore();
        return;
    }
    QStyledItemDelegate::paint(painter, cell, index);
}

QWidget *FileBrowserDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    logger()->info(QStringLiteral("Creating editor"));
    // The editor lays out its text in the same direction as the painted name.
    QStyleOptionViewItem editorOption(option);
    editorOption.direction = Qt::LeftToRight;
    return QStyledItemDelegate::createEditor(parent, editorOption, index);
}
