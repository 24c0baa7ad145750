/*
 * Pulls numbers outside the spin box's range to the nearest limit while the author is typing.
 * QSpinBox calls validate() on typed text: a number past the maximum is swapped for the maximum,
 * and the swapped text and the author's digits are remembered so that the next digit extends the
 * author's number. fixup() handles numbers below the minimum once typing ends. The remembered pair
 * is cleared when editing finishes or when an edit does not simply add at the number's end.
 */
#include "CanvasSizeField.h"

CanvasSizeField::CanvasSizeField(QWidget *parent)
    : QSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // Typing later at the end of the shown maximum starts a new number.
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        m_shownAtMaximum.clear();
        m_typedDigits.clear();
    });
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
    // Eighteen digits always fit a qlonglong, so a longer text is refused before it could
    // overflow.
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

bool CanvasSizeField::typedOnPastMaximum(QString &input, int &pos, QValidator::State *state) const
{
    // Validating the replaced text again must keep the pair: further down, an input with nothing
    // added clears it.
    if (m_shownAtMaximum.isEmpty() || input == m_shownAtMaximum)
        return false;
    // With a maximum of 5000 and the suffix " px", the input "50002 px" with the cursor at 5 gives
    // added 1, at 4 and numberEnd 4: one digit typed on.
    const int added = input.size() - m_shownAtMaximum.size();
    const int at = pos - added;
    const int numberEnd = m_shownAtMaximum.size() - suffix().size();
    if (added <= 0 || at != numberEnd || input.left(at) != m_shownAtMaximum.left(at)
        || input.mid(pos) != m_shownAtMaximum.mid(at)) {
        m_shownAtMaximum.clear();
        m_typedDigits.clear();
        return false;
    }
    const QString digits = m_typedDigits + input.mid(at, added);
    qlonglong typed = 0;
    // What could not be typed into an empty box is refused here too.
    if (!typedNumber(digits, &typed)) {
        *state = QValidator::Invalid;
        return true;
    }
    m_typedDigits = digits;
    input = m_shownAtMaximum;
    pos = numberEnd;
    emit const_cast<CanvasSizeField *>(this)->adjusted(typed, maximum());
    *state = QValidator::Acceptable;
    return true;
}

QValidator::State CanvasSizeField::validate(QString &input, int &pos) const
{
    QValidator::State state = QValidator::Invalid;
    if (typedOnPastMaximum(input, pos, &state))
        return state;
    state = QSpinBox::validate(input, pos);
    qlonglong typed = 0;
    // An input refused for another reason than its size, such as a letter, stays refused.
    if (state != QValidator::Invalid || !typedNumber(input, &typed) || typed <= maximum())
        return state;
    input = textOf(maximum());
    pos = qMin(pos, input.size() - suffix().size());
    m_shownAtMaximum = input;
    m_typedDigits = QString::number(typed);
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
