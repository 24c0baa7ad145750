#pragma once

#include <QSpinBox>

// A canvas width or height in pixels. A number typed past the range is not cut or dropped
// unseen: one above the maximum becomes the maximum as it is typed, one below the minimum
// becomes the minimum when the typing ends, and adjusted() tells what was typed and taken.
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
};
