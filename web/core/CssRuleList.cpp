#include "CssRuleList.h"

#include <QRegularExpression>

namespace {

QString withoutComments(const QString &css)
{
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return QString(css).remove(comment);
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

// Reads rules from text[pos] up to the closing brace of the enclosing block (or the end).
QList<CssRuleList::Rule> readRules(const QString &text, int &pos)
{
    QList<CssRuleList::Rule> rules;
    while (pos < text.size()) {
        const int open = text.indexOf(QLatin1Char('{'), pos);
        const int close = text.indexOf(QLatin1Char('}'), pos);
        if (close >= 0 && (open < 0 || close < open)) {
            pos = close + 1;
            return rules;
        }
        if (open < 0) {
            pos = text.size();
            break;
        }
        CssRuleList::Rule rule;
        rule.selector = normalizedSelector(text.mid(pos, open - pos));
        pos = open + 1;
        if (rule.selector.startsWith(QLatin1Char('@')) && !rule.selector.startsWith(QStringLiteral("@font-face"))
            && !rule.selector.startsWith(QStringLiteral("@page"))) {
            rule.nested = readRules(text, pos);
        } else {
            const int end = text.indexOf(QLatin1Char('}'), pos);
            const int stop = end < 0 ? text.size() : end;
            rule.declarations = declarationsOf(text.mid(pos, stop - pos));
            pos = stop + 1;
        }
        rules.append(rule);
    }
    return rules;
}

} // namespace

bool CssRuleList::Rule::operator==(const Rule &other) const
{
    return selector == other.selector && declarations == other.declarations && nested == other.nested;
}

CssRuleList::CssRuleList(const QString &css)
{
    const QString text = withoutComments(css);
    int pos = 0;
    while (pos < text.size())
        m_rules += readRules(text, pos);
}
