#include "ShownTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QFontComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>

namespace ShownTexts {

namespace {

QString path(QWidget *widget, QWidget *window)
{
    QStringList names;
    for (QWidget *w = widget; w && w != window; w = w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return names.join(QLatin1Char('/'));
}

void add(QVector<Text> &texts, const QString &where, const QString &text)
{
    const QString shown = plain(text);
    if (!shown.isEmpty())
        texts.append(Text{where, shown});
}

void addMenu(QVector<Text> &texts, QMenu *menu, const QString &where)
{
    add(texts, where, menu->title());
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        add(texts, where + QLatin1String(" > ") + action->objectName(), action->text());
    }
}

QString where(QWidget *widget, QWidget *window, const QString &text)
{
    return QStringLiteral("%1 \"%2\"").arg(path(widget, window), plain(text));
}

// Behind another dock's tab a widget counts as visible but shows nothing.
bool behindADockTab(QWidget *widget, QWidget *window)
{
    for (QWidget *w = widget; w && w != window; w = w->parentWidget()) {
        if (qobject_cast<QDockWidget *>(w) && w->visibleRegion().isEmpty())
            return true;
    }
    return false;
}

// A tab narrower than its title or lying outside its bar.
void cutTabs(QTabBar *bar, QWidget *window, QStringList &found)
{
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const QRect tab = bar->tabRect(i);
        if (tab.width() < bar->fontMetrics().horizontalAdvance(plain(bar->tabText(i))) || !bar->rect().contains(tab))
            found << where(bar, window, bar->tabText(i));
    }
}

// A title pushed out of the menu bar.
void cutMenuTitles(QMenuBar *bar, QWidget *window, QStringList &found)
{
    for (QAction *entry : bar->actions()) {
        if (!entry->isVisible() || entry->isSeparator())
            continue;
        const QRect title = bar->actionGeometry(entry);
        if (title.isEmpty() || !bar->rect().contains(title))
            found << where(bar, window, entry->text());
    }
}

// A table cell too small for its text (too narrow for one line, or too low for its wrapped
// lines) or, when inside is set, reaching sideways out of the table's sight. Rows below the
// fold are read by scrolling, as in any list.
void cutCells(QTableView *table, QWidget *window, bool inside, QStringList &found)
{
    const QAbstractItemModel *model = table->model();
    if (!model)
        return;
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const QRect inSight = table->viewport()->rect();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (table->isRowHidden(row))
            continue;
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (table->isColumnHidden(column) || text.trimmed().isEmpty())
                continue;
            const QVariant font = index.data(Qt::FontRole);
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : table->font());
            const QRect cell = table->visualRect(index);
            const int width = cell.width() - 2 * margin;
            bool tooSmall = false;
            if (table->wordWrap()) {
                const QRect needed = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text);
                tooSmall = needed.width() > width || needed.height() > cell.height();
            } else {
                tooSmall = metrics.horizontalAdvance(text) > width;
            }
            const bool sideways = cell.left() < inSight.left() || cell.right() > inSight.right();
            if (tooSmall || (inside && sideways))
                found << QStringLiteral("%1 cell %2,%3 \"%4\"").arg(path(table, window)).arg(row).arg(column).arg(text);
        }
    }
}

// A closed fixed-choice box narrower than one of its entries: the style clips the entry
// when it is chosen. Each entry counts, as the user may choose any.
void cutComboBox(QComboBox *combo, QWidget *window, QStringList &found)
{
    // Font names, typed values and the file dialog's folders are the user's, not the program's.
    if (combo->isEditable() || qobject_cast<QFontComboBox *>(combo) || qobject_cast<QFileDialog *>(combo->window()))
        return;
    for (int i = 0; i < combo->count(); ++i) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        option.frame = combo->hasFrame();
        option.currentText = combo->itemText(i);
        option.currentIcon = combo->itemIcon(i);
        option.iconSize = combo->iconSize();
        if (option.currentText.isEmpty())
            continue;
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        // The style draws the entry one pixel in from each side, after its icon.
        int needed = combo->fontMetrics().horizontalAdvance(option.currentText) + 2;
        if (!option.currentIcon.isNull())
            needed += option.iconSize.width() + 4;
        if (needed > field.width())
            found << where(combo, window, option.currentText);
    }
}

// Gone at once: hideText() leaves the tip up a moment, for the next entry to seem to show it.
void dismissToolTip()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel"))
            top->hide();
    }
}

// The tool tip the list shows on the entry, as a user resting the mouse on it reads it.
QString toolTipOf(QListWidget *list, QListWidgetItem *item)
{
    dismissToolTip();
    const QPoint at = list->visualItemRect(item).center();
    QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(list->viewport(), &event);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    dismissToolTip();
    return shown;
}

// A list entry whose name is wider than its room (or, in a list that wraps, whose lines are
// wider or taller than it), unless its tool tip reads it whole, or, when inside is set, one
// reaching sideways out of the list's sight. The name's room is the entry's width, less the
// icon's when the icon stands beside the name: always with the view's own delegate in list
// mode, with another delegate when the entry is less tall than its icon and a line.
void cutListEntries(QListWidget *list, QWidget *window, bool inside, QStringList &found)
{
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const QRect inSight = list->viewport()->rect();
    const QMetaObject *delegate = list->itemDelegate() ? list->itemDelegate()->metaObject() : nullptr;
    const bool ownDelegate = delegate == &QStyledItemDelegate::staticMetaObject;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        if (item->isHidden() || item->text().trimmed().isEmpty())
            continue;
        const QRect rect = list->visualItemRect(item);
        const QVariant font = item->data(Qt::FontRole);
        const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : list->font());
        int room = rect.width() - 2 * margin;
        const bool iconBeside = !item->icon().isNull() && list->viewMode() == QListView::ListMode
            && (ownDelegate || rect.height() < list->iconSize().height() + metrics.height());
        if (iconBeside)
            room -= list->iconSize().width() + margin;
        bool tooSmall = false;
        if (list->wordWrap()) {
            const QRect needed = metrics.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, item->text());
            tooSmall = needed.width() > room || needed.height() > rect.height();
        } else {
            tooSmall = metrics.horizontalAdvance(item->text()) > room;
        }
        const bool sideways = rect.left() < inSight.left() || rect.right() > inSight.right();
        const bool narrow =
            tooSmall && !ShownTexts::plain(toolTipOf(list, item)).contains(ShownTexts::plain(item->text()));
        if (narrow || (inside && sideways))
            found << QStringLiteral("%1 entry %2 \"%3\"").arg(path(list, window)).arg(row).arg(item->text());
    }
}

} // namespace

QString plain(const QString &text)
{
    QString shown = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    QString result;
    for (int i = 0; i < shown.size(); ++i) {
        if (shown.at(i) == QLatin1Char('&') && i + 1 < shown.size()) {
            ++i;
        }
        result += shown.at(i);
    }
    return result.simplified();
}

QVector<Text> of(QWidget *window)
{
    QVector<Text> texts;
    add(texts, QStringLiteral("window title"), window->windowTitle());
    for (QMenu *menu : window->findChildren<QMenu *>())
        addMenu(texts, menu, path(menu, window));
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->window() != window->window())
            continue;
        const QString where = path(widget, window);
        if (auto *dock = qobject_cast<QDockWidget *>(widget)) {
            add(texts, where, dock->windowTitle());
        } else if (auto *bar = qobject_cast<QToolBar *>(widget)) {
            add(texts, where, bar->windowTitle());
            for (QAction *action : bar->actions()) {
                if (!action->isSeparator() && action->isVisible())
                    add(texts, where + QLatin1String(" > ") + action->objectName(), action->toolTip());
            }
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            add(texts, where, label->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            auto *tool = qobject_cast<QToolButton *>(button);
            // An icon-only tool button shows its action's tool tip, listed with its tool bar.
            if (!tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly || button->icon().isNull())
                add(texts, where, button->text());
            if (!tool || !tool->defaultAction())
                add(texts, where + QLatin1String(" (tip)"), button->toolTip());
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            add(texts, where, group->title());
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(texts, where + QLatin1String(" tab"), tabs->tabText(i));
        } else if (auto *tree = qobject_cast<QTreeWidget *>(widget)) {
            if (!tree->isHeaderHidden()) {
                for (int i = 0; i < tree->columnCount(); ++i)
                    add(texts, where + QLatin1String(" header"), tree->headerItem()->text(i));
            }
        } else if (auto *table = qobject_cast<QTableWidget *>(widget)) {
            for (int i = 0; i < table->columnCount(); ++i) {
                if (QTableWidgetItem *item = table->horizontalHeaderItem(i))
                    add(texts, where + QLatin1String(" header"), item->text());
            }
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // Font names and typed values are the user's, not the program's.
            if (combo->isEditable() || qobject_cast<QFontComboBox *>(combo))
                continue;
            for (int i = 0; i < combo->count(); ++i)
                add(texts, where + QLatin1String(" item"), combo->itemText(i));
        }
        if (!qobject_cast<QAbstractButton *>(widget))
            add(texts, where + QLatin1String(" (tip)"), widget->toolTip());
    }
    return texts;
}

QStringList cut(QWidget *window, bool inside)
{
    QStringList found;
    // Reading a list's tool tips makes and replaces tip widgets among the children.
    QList<QPointer<QWidget>> widgets;
    for (QWidget *widget : window->findChildren<QWidget *>())
        widgets << widget;
    for (const QPointer<QWidget> &widget : widgets) {
        if (!widget || !widget->isVisible() || widget->window() != window->window()
            || behindADockTab(widget, window))
            continue;
        if (auto *bar = qobject_cast<QTabBar *>(widget)) {
            // The main window keeps the tab bar of a former dock group, empty of room, out of sight.
            if (!bar->visibleRegion().isEmpty())
                cutTabs(bar, window, found);
            continue;
        }
        if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            cutMenuTitles(bar, window, found);
            continue;
        }
        if (auto *table = qobject_cast<QTableView *>(widget)) {
            cutCells(table, window, inside, found);
            continue;
        }
        if (auto *list = qobject_cast<QListWidget *>(widget)) {
            cutListEntries(list, window, inside, found);
            continue;
        }
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            cutComboBox(combo, window, found);
            continue;
        }
        QString text;
        bool wraps = false;
        int needed = 0;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            text = label->text();
            wraps = label->wordWrap();
            needed = label->minimumSizeHint().width();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            auto *tool = qobject_cast<QToolButton *>(button);
            if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !button->icon().isNull())
                continue;
            text = button->text();
            // Push buttons may be drawn smaller than their frame wants ("?"), not than their text.
            needed = qobject_cast<QPushButton *>(widget)
                ? widget->fontMetrics().horizontalAdvance(plain(text))
                : widget->minimumSizeHint().width();
        } else {
            continue;
        }
        if (plain(text).isEmpty())
            continue;
        const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if ((!wraps && widget->width() < needed) || (inside && !window->rect().contains(area)))
            found << where(widget, window, text);
    }
    return found;
}

} // namespace ShownTexts
