/*
 * Passes both size hints of the box through widened, so layouts can neither prefer nor force a
 * width that cuts an entry.
 */
#include "WholeEntriesComboBox.h"

#include <QStyle>
#include <QStyleOptionComboBox>

QSize WholeEntriesComboBox::sizeHint() const
{
    return widened(QComboBox::sizeHint());
}

QSize WholeEntriesComboBox::minimumSizeHint() const
{
    return widened(QComboBox::minimumSizeHint());
}

QSize WholeEntriesComboBox::widened(QSize size) const
{
    // A typed value is the user's, and may be any length.
    if (isEditable() || size.isEmpty())
        return size;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.rect = QRect(QPoint(), size);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        int width = fontMetrics().horizontalAdvance(itemText(i));
        if (!itemIcon(i).isNull())
            width += iconSize().width() + 4;
        widest = qMax(widest, width);
    }
    // The hint less the field is the frame and arrow. Hint 100, field 76 and widest entry 90 give
    // max(100, 90 + 2 + 24) = 116.
    size.setWidth(qMax(size.width(), widest + 2 + size.width() - field.width()));
    return size;
}
