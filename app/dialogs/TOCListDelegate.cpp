/*
 * Lays out, measures and explains entries whose thumbnail stands above the name. sizeHint ties the
 * width to the viewport, and paint has the base class draw a rearranged copy of the option before
 * adding the mark. helpEvent replaces the usual tool tip just for names that do not fit.
 */
#include "TOCListDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QToolTip>

namespace {

// The style's room beside a view item's text, on each side.
int textMargin(const QWidget *widget)
{
    const QStyle *style = widget ? widget->style() : QApplication::style();
    // Matches the margin Qt's common style leaves beside item text, so helpEvent's measure agrees
    // with where the text is cut.
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

} // namespace

void TOCListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The changes go to a copy, as the option is const. A decoration of 100 by 130 is fitted into
    // 100 by 100, which the kept ratio turns into 76 by 100.
    QStyleOptionViewItem entry(option);
    entry.displayAlignment = Qt::AlignCenter;
    entry.decorationAlignment = Qt::AlignCenter;
    entry.decorationPosition = QStyleOptionViewItem::Top;
    // Room for the name under the thumbnail.
    entry.decorationSize = entry.decorationSize.scaled(entry.decorationSize.width(),
                                                       entry.decorationSize.height() - 30, Qt::KeepAspectRatio);
    QStyledItemDelegate::paint(painter, entry, index);
    if (!index.data(Qt::UserRole + 1).toBool())
        return;
    static const QPixmap mark(QStringLiteral(":/icon/icons/accept.png"));
    const QRect rect = option.rect;
    // Drawn last, so the thumbnail cannot cover it. In a 200 by 150 entry at the origin right() is
    // 199, and the mark starts at 169, 60.
    painter->drawPixmap(rect.right() - 30, rect.top() + rect.height() / 2 - 15, mark);
}

QSize TOCListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The name sits under the thumbnail: the entry is the list's width, whatever the name's.
    if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget))
        size.setWidth(view->viewport()->width());
    return size;
}

bool TOCListDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip || !view || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString name = index.data(Qt::DisplayRole).toString();
    const int room = option.rect.width() - 2 * textMargin(view);
    if (option.fontMetrics.horizontalAdvance(name) <= room)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // An elided name is read whole here, above the page's file.
    const QString file = index.data(Qt::ToolTipRole).toString();
    QToolTip::showText(event->globalPos(), file.isEmpty() ? name : name + QLatin1Char('\n') + file, view,
                       view->visualRect(index));
    return true;
}
