#pragma once

#include <QList>
#include <QPair>
#include <QString>

// A style sheet read as its rules: selectors and declarations with their spacing and
// comments taken out, so that two texts that differ only in layout compare equal.
class CssRuleList
{
public:
    struct Rule
    {
        QString selector;
        // name, value; names lower-cased, values with white space collapsed.
        QList<QPair<QString, QString>> declarations;
        // The inside of an at-rule block (@media, @supports), read the same way.
        QList<Rule> nested;

        bool operator==(const Rule &other) const;
    };

    explicit CssRuleList(const QString &css);

    const QList<Rule> &rules() const { return m_rules; }
    bool operator==(const CssRuleList &other) const { return m_rules == other.m_rules; }
    bool operator!=(const CssRuleList &other) const { return !(*this == other); }

    static bool sameRules(const QString &a, const QString &b) { return CssRuleList(a) == CssRuleList(b); }

private:
    QList<Rule> m_rules;
};
