/*
 * Colours markup with a tokenizer and a small state machine. Each line is cut into tokens, and the
 * state together with the token decides the format and the next state. In <p id="x"> the p takes
 * the tag format, id and = the attribute format, and "x" with its quotes the value format. The
 * state left at the end of a line is where the next line starts.
 */
#include "HTMLHighlighter.h"

namespace {

bool isSpace(QChar c)
{
    return c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char(' ');
}

// The hyphen ends a word so that abc--> yields abc and then the comment end; otherwise the word
// would swallow the first hyphens and the comment would run on. A name such as data-id therefore
// comes as data and -id, both coloured as attribute.
bool endsWord(QChar c)
{
    return isSpace(c) || c == QLatin1Char('"') || c == QLatin1Char('-') || c == QLatin1Char('/')
        || c == QLatin1Char('<') || c == QLatin1Char('=') || c == QLatin1Char('>');
}

} // namespace

HTMLHighlighter::HTMLHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
{
    m_commentFormat.setForeground(Qt::green);
    m_commentFormat.setFontItalic(true);
    m_tagFormat.setForeground(Qt::blue);
    m_tagFormat.setFontWeight(QFont::Bold);
    m_attributeFormat.setForeground(Qt::red);
    m_attributeFormat.setFontWeight(QFont::Bold);
    m_valueFormat.setForeground(Qt::darkMagenta);
}

// The length is 0 only at the end of the text, so a caller adding it to position always moves on.
HTMLHighlighter::Token HTMLHighlighter::nextToken(const QString &text, int position, int &length)
{
    if (position >= text.size()) {
        length = 0;
        return End;
    }
    const QStringRef rest = text.midRef(position);
    const QChar c = text.at(position);
    if (isSpace(c)) {
        length = 1;
        return Space;
    }
    if (c == QLatin1Char('"')) {
        length = 1;
        return Quote;
    }
    if (rest.startsWith(QLatin1String("-->"))) {
        length = 3;
        return CommentEnd;
    }
    if (rest.startsWith(QLatin1String("/>"))) {
        length = 2;
        return TagEnd;
    }
    if (rest.startsWith(QLatin1String("<!--"))) {
        length = 4;
        return CommentStart;
    }
    if (rest.startsWith(QLatin1String("</"))) {
        length = 2;
        return TagStart;
    }
    // A declaration such as <!DOCTYPE is no tag start: it falls through to the word below and
    // stays uncoloured in plain text.
    if (c == QLatin1Char('<') && !rest.startsWith(QLatin1String("<!"))) {
        length = 1;
        return TagStart;
    }
    if (c == QLatin1Char('=')) {
        length = 1;
        return Equals;
    }
    if (c == QLatin1Char('>')) {
        length = 1;
        return TagEnd;
    }
    // The first character is taken unchecked, so a lone hyphen or slash still makes a word of
    // length 1.
    int end = position + 1;
    while (end < text.size() && !endsWord(text.at(end)))
        ++end;
    length = end - position;
    return Word;
}

void HTMLHighlighter::highlightBlock(const QString &text)
{
    // Qt gives -1 when there is no line before or it has no state yet.
    int state = previousBlockState();
    if (state < 0)
        state = Text;
    int position = 0;
    int length = 0;
    for (Token token = nextToken(text, position, length); token != End;
         position += length, token = nextToken(text, position, length)) {
        const QTextCharFormat *format = nullptr;
        switch (state) {
        case Text:
            if (token == TagStart) {
                format = &m_tagFormat;
                state = TagName;
            } else if (token == CommentStart) {
                format = &m_commentFormat;
                state = Comment;
            }
            break;
        case Comment:
            // The format is set before the state changes, so the closing --> is coloured as well.
            format = &m_commentFormat;
            if (token == CommentEnd)
                state = Text;
            break;
        case TagName:
            if (token == Word) {
                format = &m_tagFormat;
                state = InTag;
            } else if (token == TagEnd) {
                format = &m_tagFormat;
                state = Text;
            } else if (token != Space) {
                state = Text;
            }
            break;
        case InTag:
            if (token == Word) {
                format = &m_attributeFormat;
            } else if (token == Equals) {
                format = &m_attributeFormat;
                state = AfterEquals;
            } else if (token == TagEnd) {
                format = &m_tagFormat;
                state = Text;
            } else if (token != Space) {
                state = Text;
            }
            break;
        case AfterEquals:
            if (token == Word) {
                format = &m_valueFormat;
                state = InTag;
            } else if (token == Quote) {
                format = &m_valueFormat;
                state = InValue;
            } else if (token != Space) {
                state = Text;
            }
            break;
        case InValue:
            // Up to the next quote everything belongs to the value, even < and >, across line ends
            // too.
            format = &m_valueFormat;
            if (token == Quote)
                state = InTag;
            break;
        }
        if (format)
            setFormat(position, length, *format);
    }
    // An empty line passes its state on unchanged. When the stored state changes, Qt highlights
    // the following line again.
    setCurrentBlockState(state);
}
