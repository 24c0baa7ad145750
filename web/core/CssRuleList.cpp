#include "CssRuleList.h"

#include <QRegularExpression>

namespace {

// An unclosed comment is left as it stands, and with it every later one.
QString withoutComments(const QString &css)
{
    QString result;
    int pos = 0;
    while (true) {
        const int open = css.indexOf(QLatin1String("/*"), pos);
        const int close = open < 0 ? -1 : css.indexOf(QLatin1String("*/"), open + 2);
        if (close < 0)
            break;
        result += css.midRef(pos, open - pos);
        pos = close + 2;
    }
    return pos == 0 ? css : result + css.midRef(pos);
}

// Blanks around combinators and commas carry no meaning in a selector.
QString normalizedSelector(const QString &selector)
{
    static const QRegularExpression around(QStringLiteral("\\s*([,>+~])\\s*"));
    return selector.simplified().replace(around, QStringLiteral("\\1"));
}

QList<QPair<QString, QString>> declarationsOf(const QString &block)
{
    QList<QPair<QString, QString>> result;
    for (const QString &part : block.split(QLatin1Char(';'))) {
        const int colon = part.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            if (!part.trimmed().isEmpty())
                result.append({part.simplified(), QString()});
            continue;
        }
        result.append({part.left(colon).trimmed().toLower(), part.mid(colon + 1).simplified()});
    }
    return result;
}

// At-rule blocks nested deeper than this are compared by their text: a sheet is read without
// recursion, and its rules are compared and freed by recursion no deeper than this.
const int kNestingLimit = 64;

bool holdsRules(const QString &selector)
{
    return selector.startsWith(QLatin1Char('@')) && !selector.startsWith(QStringLiteral("@font-face"))
           && !selector.startsWith(QStringLiteral("@page"));
}

// A block past the nesting limit, kept as its text with the blanks that carry no meaning out.
QString blockText(const QString &block)
{
    static const QRegularExpression around(QStringLiteral("\\s*([{};:,>+~])\\s*"));
    return block.simplified().replace(around, QStringLiteral("\\1"));
}

// The first '{' or '}' from pos; -1 when there is none.
int nextBrace(const QString &text, int pos)
{
    for (; pos < text.size(); ++pos) {
        const QChar c = text.at(pos);
        if (c == QLatin1Char('{') || c == QLatin1Char('}'))
            return pos;
    }
    return -1;
}

// The '}' that closes the block opened just before pos, or the end of the text.
int blockEnd(const QString &text, int pos)
{
    int depth = 1;
    for (; pos < text.size(); ++pos) {
        if (text.at(pos) == QLatin1Char('{'))
            ++depth;
        else if (text.at(pos) == QLatin1Char('}') && --depth == 0)
            return pos;
    }
    return text.size();
}

// One pass over the text: each '{' and '}' is looked at once. A '}' closes the innermost
// open at-rule block; one with no open block is passed over.
QList<CssRuleList::Rule> readRules(const QString &text)
{
    QList<QList<CssRuleList::Rule>> open{{}};
    QStringList openSelectors;
    const auto close = [&] {
        CssRuleList::Rule rule;
        rule.selector = openSelectors.takeLast();
        rule.nested = open.takeLast();
        open.last().append(rule);
    };
    int pos = 0;
    while (pos < text.size()) {
        const int brace = nextBrace(text, pos);
        if (brace < 0)
            break;
        if (text.at(brace) == QLatin1Char('}')) {
            if (!openSelectors.isEmpty())
                close();
            pos = brace + 1;
            continue;
        }
        CssRuleList::Rule rule;
        rule.selector = normalizedSelector(text.mid(pos, brace - pos));
        pos = brace + 1;
        if (holdsRules(rule.selector) && openSelectors.size() < kNestingLimit) {
            openSelectors.append(rule.selector);
            open.append(QList<CssRuleList::Rule>());
            continue;
        }
        const int end = holdsRules(rule.selector) ? blockEnd(text, pos) : text.indexOf(QLatin1Char('}'), pos);
        const int stop = end < 0 ? text.size() : end;
        if (holdsRules(rule.selector))
            rule.declarations.append({blockText(text.mid(pos, stop - pos)), QString()});
        else
            rule.declarations = declarationsOf(text.mid(pos, stop - pos));
        pos = stop + 1;
        open.last().append(rule);
    }
    while (!openSelectors.isEmpty())
        close();
    return open.first();
}

} // namespace

bool CssRuleList::Rule::operator==(const Rule &other) const
{
    return selector == other.selector && declarations == other.declarations && nested == other.nested;
}

CssRuleList::CssRuleList(const QString &css)
{
    m_rules = readRules(withoutComments(css));
}
