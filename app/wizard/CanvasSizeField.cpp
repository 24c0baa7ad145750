#include "CanvasSizeField.h"

CanvasSizeField::CanvasSizeField(QWidget *parent)
    : QSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

bool CanvasSizeField::typedNumber(const QString &input, qlonglong *number) const
{
    QString text = input;
    if (!prefix().isEmpty() && text.startsWith(prefix()))
        text.remove(0, prefix().size());
    if (!suffix().isEmpty() && text.endsWith(suffix()))
        text.chop(suffix().size());
    text = text.trimmed();
    text.remove(locale().groupSeparator());
    if (text.isEmpty() || text.size() > 18)
        return false;
    for (const QChar c : qAsConst(text)) {
        if (!c.isDigit())
            return false;
    }
    bool ok = false;
    *number = locale().toLongLong(text, &ok);
    if (!ok)
        *number = text.toLongLong(&ok);
    return ok;
}

QString CanvasSizeField::textOf(int value) const
{
    return prefix() + textFromValue(value) + suffix();
}

QValidator::State CanvasSizeField::validate(QString &input, int &pos) const
{
    const QValidator::State state = QSpinBox::validate(input, pos);
    qlonglong typed = 0;
    if (state != QValidator::Invalid || !typedNumber(input, &typed) || typed <= maximum())
        return state;
    input = textOf(maximum());
    pos = qMin(pos, input.size() - suffix().size());
    emit const_cast<CanvasSizeField *>(this)->adjusted(typed, maximum());
    return QValidator::Acceptable;
}

void CanvasSizeField::fixup(QString &input) const
{
    qlonglong typed = 0;
    if (typedNumber(input, &typed) && typed < minimum()) {
        input = textOf(minimum());
        emit const_cast<CanvasSizeField *>(this)->adjusted(typed, minimum());
        return;
    }
    QSpinBox::fixup(input);
}
