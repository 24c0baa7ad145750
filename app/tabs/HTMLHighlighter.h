#pragma once
// Colours the page source in the HTML tab: tags, attributes, attribute values and comments.
// Comments, tags and quoted values carry their state from one line to the next.

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class HTMLHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    enum Token { TagStart, TagEnd, CommentStart, CommentEnd, Word, Equals, Space, Quote, End };
    enum State { Text, Comment, TagName, InTag, AfterEquals, InValue };

    explicit HTMLHighlighter(QTextDocument *document);

    // The token at position of text and its length.
    static Token nextToken(const QString &text, int position, int &length);

protected:
    void highlightBlock(const QString &text) override;

private:
    QTextCharFormat m_commentFormat;
    QTextCharFormat m_tagFormat;
    QTextCharFormat m_attributeFormat;
    QTextCharFormat m_valueFormat;
};
