#pragma once
// A fixed-choice box never narrower than its longest entry as the style draws it: QComboBox
// measures entries by their ink, while the style draws them by their advance one pixel in from
// each side of the field, so the longest entry of a box sized by its own hint loses its end.

#include <QComboBox>

class WholeEntriesComboBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QSize widened(QSize size) const;
};
