#include "SearchableTextEdit.h"

SearchableTextEdit::SearchableTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
}

bool SearchableTextEdit::search(const QString &exp)
{
    const bool wasReadOnly = isReadOnly();
    // Read-only while searching, so the moves below can never edit the text.
    if (!wasReadOnly)
        setReadOnly(true);
    moveCursor(m_lastFound ? QTextCursor::EndOfWord : QTextCursor::Start);
    m_lastFound = find(exp);
    if (!m_lastFound) {
        moveCursor(QTextCursor::Start);
        m_lastFound = find(exp);
    }
    if (!wasReadOnly)
        setReadOnly(false);
    return m_lastFound;
}
