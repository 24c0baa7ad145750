#pragma once

#include <QSpinBox>

// A canvas width or height in pixels. A number typed past the range is not cut or dropped
// unseen: one above the maximum becomes the maximum as it is typed, one below the minimum
// becomes the minimum when the typing ends, and adjusted() tells what was typed and taken.
// Digits typed on after the box took its maximum add to the author's number, not to the
// maximum shown.
class CanvasSizeField final : public QSpinBox
{
    Q_OBJECT
    Q_DISABLE_COPY(CanvasSizeField)

public:
    explicit CanvasSizeField(QWidget *parent = nullptr);

signals:
    void adjusted(qlonglong typed, int taken);

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

private:
    // The number the text holds without prefix and suffix; false when it holds other characters.
    bool typedNumber(const QString &input, qlonglong *number) const;
    QString textOf(int value) const;
    // Whether the input is the text shown at the maximum with digits typed on at its number's
    // end; if so, takes them into the author's number.
    bool typedOnPastMaximum(QString &input, int &pos, QValidator::State *state) const;

    // The text put in place of a number past the maximum while the author types, and the
    // author's digits it stands for; empty when typing goes on from no such text.
    mutable QString m_shownAtMaximum;
    mutable QString m_typedDigits;
};
