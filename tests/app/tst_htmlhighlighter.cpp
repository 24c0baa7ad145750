// The HTML tab's highlighter: its tokens and the colours of tags, attributes, values and
// comments, with comments and values carried across lines.

#include "app/tabs/HTMLHighlighter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

namespace {

enum Colour { None, Tag, Attribute, Value, CommentColour };

// One letter per character of the block: n none, t tag, a attribute, v value, c comment.
QString coloursOf(const QTextBlock &block)
{
    // A block's length counts its paragraph separator, so one is taken off: an empty line has
    // length 1 and gives an empty string. Characters that no format range covers keep the initial
    // n.
    QString result(block.length() - 1, QLatin1Char('n'));
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        QChar letter = QLatin1Char('n');
        // The colour is matched exactly. A range in some other colour, or with no foreground set,
        // falls through the chain and stays n.
        const QColor colour = range.format.foreground().color();
        if (colour == QColor(Qt::blue))
            letter = QLatin1Char('t');
        else if (colour == QColor(Qt::red))
            letter = QLatin1Char('a');
        else if (colour == QColor(Qt::darkMagenta))
            letter = QLatin1Char('v');
        else if (colour == QColor(Qt::green))
            letter = QLatin1Char('c');
        // Range positions count from the start of the block, so they index the string directly.
        for (int i = range.start; i < range.start + range.length; ++i)
            result[i] = letter;
    }
    return result;
}

QStringList coloursOf(const QString &text)
{
    QTextDocument document;
    // Declared after the document, so it is destroyed first, while the document it is attached to
    // still exists.
    HTMLHighlighter highlighter(&document);
    document.setPlainText(text);
    // A new highlighter colours on the next turn of the event loop; do it now.
    highlighter.rehighlight();
    QStringList lines;
    // Plain text gives one block per line, so the list has one entry for each line, empty lines
    // included.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines << coloursOf(block);
    return lines;
}

} // namespace

// Lets Token be a test data column and be read back with QFETCH. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(HTMLHighlighter::Token)

class TestHtmlHighlighter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its rows by the _data suffix, so the two names must change
    // together.
    void tokensFollowTheTable_data();
    void tokensFollowTheTable();
    void linesAreColouredByTheirTokens_data();
    void linesAreColouredByTheirTokens();
    void formatsCarryWeightAndStyle();
};

void TestHtmlHighlighter::tokensFollowTheTable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<HTMLHighlighter::Token>("token");
    QTest::addColumn<int>("length");
    QTest::newRow("past the end") << "ab" << 2 << HTMLHighlighter::End << 0;
    QTest::newRow("tab") << "\tx" << 0 << HTMLHighlighter::Space << 1;
    QTest::newRow("quote") << "\"x" << 0 << HTMLHighlighter::Quote << 1;
    // Starts with a hyphen, as the lone hyphen row does, yet must be matched as a whole before a
    // word is tried.
    QTest::newRow("comment end") << "-->" << 0 << HTMLHighlighter::CommentEnd << 3;
    QTest::newRow("empty element end") << "/>" << 0 << HTMLHighlighter::TagEnd << 2;
    QTest::newRow("comment start wins over tag start") << "<!--x" << 0 << HTMLHighlighter::CommentStart << 4;
    QTest::newRow("end tag start") << "</p>" << 0 << HTMLHighlighter::TagStart << 2;
    QTest::newRow("tag start") << "<p>" << 0 << HTMLHighlighter::TagStart << 1;
    QTest::newRow("equals") << "=x" << 0 << HTMLHighlighter::Equals << 1;
    QTest::newRow("tag end") << ">" << 0 << HTMLHighlighter::TagEnd << 1;
    QTest::newRow("word up to a stop character") << "class=\"a\"" << 0 << HTMLHighlighter::Word << 5;
    // "<!" followed by anything but "--" opens neither a comment nor a tag; the nine characters of
    // "<!DOCTYPE" run up to the space.
    QTest::newRow("declaration is a word") << "<!DOCTYPE html>" << 0 << HTMLHighlighter::Word << 9;
    // A hyphen is accepted as the first character but stops the word later: "-x" is taken and the
    // second hyphen ends it, giving 2.
    QTest::newRow("lone hyphen starts a word") << "-x-y" << 0 << HTMLHighlighter::Word << 2;
    // Lengths count QString characters, not UTF-8 bytes, so the two ideographs give 2.
    QTest::newRow("non-ASCII is a word character") << QString::fromUtf8("日本 x") << 0 << HTMLHighlighter::Word << 2;
}

void TestHtmlHighlighter::tokensFollowTheTable()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(HTMLHighlighter::Token, token);
    QFETCH(int, length);
    // Starts at -1, which no row expects, so a length left unset fails even in the End row, where
    // 0 is expected.
    int found = -1;
    QCOMPARE(HTMLHighlighter::nextToken(text, position, found), token);
    QCOMPARE(found, length);
}

void TestHtmlHighlighter::linesAreColouredByTheirTokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("colours");
    // The equals sign takes the attribute colour and both quotes the value colour: "class=" gives
    // six a, "\"fs\"" four v.
    QTest::newRow("start tag with a quoted value") << "<div class=\"fs\">x"
                                                   << QStringList{"ttttnaaaaaavvvvtn"};
    // The unquoted value stops before the slash, so "a" is one v and "/>" two t.
    QTest::newRow("empty element ends with the two-character end")
        << "<img src=a/>" << QStringList{"ttttnaaaavtt"};
    QTest::newRow("comment over four lines") << "a<!-- one\ntwo\nthree\n-->b"
                                             << QStringList{"ncccccccc", "ccc", "ccccc", "cccn"};
    // The first line ends inside the quotes, so the second opens in the value colour, and its ">"
    // still closes the tag.
    QTest::newRow("quoted value over two lines") << "<p title=\"a\nb\">"
                                                 << QStringList{"ttnaaaaaavv", "vvt"};
    // "<p" keeps its colour, but from the second "<" to the end of the line everything stays n,
    // the closing ">" too.
    QTest::newRow("second less-than inside a tag stops the colouring")
        << "<p <b x>" << QStringList{"ttnnnnnn"};
    QTest::newRow("declaration is not a tag") << "<!DOCTYPE html>" << QStringList{"nnnnnnnnnnnnnnn"};
    // The middle line has no characters to colour but must still pass the open comment on to
    // "x-->".
    QTest::newRow("empty line keeps the comment state") << "<!--\n\nx-->"
                                                        << QStringList{"cccc", "", "cccc"};
}

void TestHtmlHighlighter::linesAreColouredByTheirTokens()
{
    QFETCH(QString, text);
    QFETCH(QStringList, colours);
    QCOMPARE(coloursOf(text), colours);
}

void TestHtmlHighlighter::formatsCarryWeightAndStyle()
{
    QTextDocument document;
    HTMLHighlighter highlighter(&document);
    // One line holding all four coloured kinds, so the first block's formats are enough to check.
    document.setPlainText("<!--c--><a href=\"x\">");
    highlighter.rehighlight();
    const QVector<QTextLayout::FormatRange> formats = document.begin().layout()->formats();
    QVERIFY(!formats.isEmpty());
    bool sawComment = false;
    bool sawTag = false;
    bool sawAttribute = false;
    bool sawValue = false;
    for (const QTextLayout::FormatRange &range : formats) {
        const QColor colour = range.format.foreground().color();
        if (colour == QColor(Qt::green)) {
            sawComment = true;
            QVERIFY(range.format.fontItalic());
        } else if (colour == QColor(Qt::blue)) {
            sawTag = true;
            QCOMPARE(range.format.fontWeight(), int(QFont::Bold));
        } else if (colour == QColor(Qt::red)) {
            sawAttribute = true;
            QCOMPARE(range.format.fontWeight(), int(QFont::Bold));
        } else if (colour == QColor(Qt::darkMagenta)) {
            sawValue = true;
            // Checks that no weight is set at all; an explicit normal weight would fail too.
            QVERIFY(!range.format.hasProperty(QTextFormat::FontWeight));
        }
    }
    // The checks in the loop run only for colours that turn up, so a missing colour would
    // otherwise pass unnoticed.
    QVERIFY(sawComment && sawTag && sawAttribute && sawValue);
}

// The moc output is included after this because the Q_OBJECT class is defined in a source file,
// not a header.
QTEST_MAIN(TestHtmlHighlighter)
#include "tst_htmlhighlighter.moc"
