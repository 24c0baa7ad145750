/*
 * Walks the widgets below root and collects one line for each text that their present geometry
 * does not show whole. Tab bars and menu bars go to checks of their own, since one such widget
 * holds many texts; labels and buttons are measured in the loop itself. The checks append to one
 * shared list, and sizes are read as they stand, so the layout must have settled before the call.
 */
#include "CutTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QWidget>

namespace PxTest {

namespace {

QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

QString finding(const QWidget *widget, const QString &text)
{
    return QStringLiteral("%1 \"%2\"").arg(nameOf(widget), text);
}

// The ampersand marks a shortcut letter and takes no width when drawn, so "&File" is measured and
// reported as "File".
QString withoutMnemonics(QString text)
{
    return text.remove(QLatin1Char('&'));
}

void checkTabs(const QTabBar *bar, QStringList &cut)
{
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const QString text = withoutMnemonics(bar->tabText(i));
        const QRect tab = bar->tabRect(i);
        const bool narrow = tab.width() < bar->fontMetrics().horizontalAdvance(text);
        if (narrow || !bar->rect().contains(tab))
            cut << finding(bar, text);
    }
}

void checkMenuBar(const QMenuBar *bar, QStringList &cut)
{
    for (QAction *entry : bar->actions()) {
        if (!entry->isVisible() || entry->isSeparator())
            continue;
        const QRect title = bar->actionGeometry(entry);
        if (title.isEmpty() || !bar->rect().contains(title))
            cut << finding(bar, withoutMnemonics(entry->text()));
    }
}

} // namespace

QStringList cutTexts(QWidget *root)
{
    QStringList cut;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        // isVisibleTo answers as if root were shown, so root itself may still be hidden.
        if (!widget->isVisibleTo(root))
            continue;
        if (auto *bar = qobject_cast<QTabBar *>(widget)) {
            checkTabs(bar, cut);
            continue;
        }
        if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            checkMenuBar(bar, cut);
            continue;
        }
        QString text;
        bool wraps = false;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            text = label->text();
            wraps = label->wordWrap();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            text = button->text();
        } else {
            continue;
        }
        if (text.isEmpty())
            continue;
        // A nested widget's position is relative to its parent; mapTo gives it in root's
        // coordinates, which the contains test below needs.
        const QRect area(widget->mapTo(root, QPoint(0, 0)), widget->size());
        const bool pushed = qobject_cast<QPushButton *>(widget) != nullptr;
        const int needed = pushed ? widget->fontMetrics().horizontalAdvance(withoutMnemonics(text))
                                  : widget->minimumSizeHint().width();
        // Wrapping only excuses the width: a wrapped label that reaches outside root is still
        // found.
        const bool narrow = !wraps && widget->width() < needed;
        if (narrow || !root->rect().contains(area))
            cut << finding(widget, text);
    }
    return cut;
}

} // namespace PxTest
