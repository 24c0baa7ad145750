// Style sheets compared by their rules: what the page model keeps and what the design view's
// scripts write differ in layout only.

#include "web/core/CssRuleList.h"

#include <QtTest>

// Two texts count as the same when they parse to the same rules in the same order. One test
// compares pairs of sheets, the other feeds extreme input and looks at the shape of the parsed
// list.
class TestCssRuleList : public QObject
{
    Q_OBJECT

private slots:
    void sheetsCompareByTheirRules_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        // The model's default sheet for a page, and the same as the page script writes it.
        QTest::newRow("default page sheet, one declaration a line")
            << "div.fs {margin-top: 0px;margin-bottom: 0px;margin-left: 79px;margin-right: 79px;width: 600px;"
               "height: 1024px; }img.singlePage {width: 600px;height: 1024px; }"
            << "div.fs {\nmargin-top: 0px;\nmargin-bottom: 0px;\nmargin-left: 79px;\nmargin-right: 79px;\n"
               "width: 600px;\nheight: 1024px;\n}\nimg.singlePage {\nwidth: 600px;\nheight: 1024px;\n}\n"
            << true;
        // Several differences at once: the comment goes, TOP becomes top, blanks around > and the
        // comma drop out, and the last declaration needs no semicolon. Both sides come down to top
        // 10% and left 5% for the same two selectors.
        QTest::newRow("comments, case of names, blanks in selectors")
            << "/* page */ #reg-1 > img , p{TOP: 10% ;left:5%}"
            << "#reg-1>img,p {\n  top: 10%;\n  left: 5%;\n}\n" << true;
        QTest::newRow("a value differs") << "div.fs {height: 1024px;}" << "div.fs {height: 0px;}" << false;
        QTest::newRow("a rule more") << "div.fs {height: 10px;}" << "div.fs {height: 10px;}\n#reg-1 {top: 0%;}"
                                     << false;
        // Order is part of the comparison because in CSS a later rule can override an earlier one.
        QTest::newRow("rules in another order") << "a {top: 1%;} b {top: 2%;}" << "b {top: 2%;} a {top: 1%;}" << false;
        QTest::newRow("nested media rules")
            << "@media screen { div.fs { width: 10px } }" << "@media screen {\n div.fs {\n width: 10px;\n }\n}\n"
            << true;
        QTest::newRow("nested media rules differ")
            << "@media screen { div.fs { width: 10px } }" << "@media print { div.fs { width: 10px } }" << false;
        QTest::newRow("both empty") << "" << "  \n" << true;
        // A hundred levels go past the 64 that are read as nested rules, as the depth test below
        // shows. What lies deeper must still count, so 1% against 2% at the bottom has to be
        // noticed.
        const QString deep = QString("@media screen {").repeated(100);
        QTest::newRow("nesting deeper than is read rule by rule")
            << deep + "div{top:1%}" + QString("}").repeated(100) << deep + "div{top:1%}" + QString("}").repeated(100)
            << true;
        QTest::newRow("nesting deeper than is read rule by rule, a value differs")
            << deep + "div{top:1%}" + QString("}").repeated(100) << deep + "div{top:2%}" + QString("}").repeated(100)
            << false;
        // Neither sheet closes its blocks, and one has a line break and a blank after each opening
        // brace. Layout must be ignored below the depth bound too.
        QTest::newRow("nesting deeper than is read rule by rule, layout differs")
            << deep + "div{top:1%}" << QString(deep).replace("{", "{\n ") + "div {top:1%}" << true;
        QTest::newRow("unclosed comments") << QString("/*").repeated(20000) + "a{top:1%}"
                                           << QString("/*").repeated(20000) + "a{top:1%}" << true;
    }

    // Sheets an author's file can hold: read in one pass, to a bounded depth.
    void hostileSheetsAreRead_data()
    {
        // The column rules counts top-level rules only, while depth counts the levels below the
        // first of them. Fifty thousand nested at-rules thus give 1 and 64.
        QTest::addColumn<QString>("css");
        QTest::addColumn<int>("rules");
        QTest::addColumn<int>("depth");
        QTest::newRow("fifty thousand at-rules, each in the last") << QString("@a{").repeated(50000) << 1 << 64;
        QTest::newRow("two hundred thousand closing braces") << QString("}").repeated(200000) << 0 << 0;
        QTest::newRow("closing braces around a rule") << QString("}").repeated(100000) + "a{top:1%}" << 1 << 0;
        QTest::newRow("two hundred thousand opening braces") << QString("{").repeated(200000) << 1 << 0;
        QTest::newRow("a hundred thousand unclosed comments") << QString("/*").repeated(100000) << 0 << 0;
    }
    void hostileSheetsAreRead()
    {
        QFETCH(QString, css);
        QFETCH(int, rules);
        QFETCH(int, depth);
        const CssRuleList list(css);
        QCOMPARE(list.rules().size(), rules);
        int nesting = 0;
        // Follows the first nested rule at each level. It starts from null for an empty list, so
        // sheets without rules end at depth 0.
        for (const CssRuleList::Rule *rule = list.rules().isEmpty() ? nullptr : &list.rules().first();
             rule && !rule->nested.isEmpty(); rule = &rule->nested.first())
            ++nesting;
        QCOMPARE(nesting, depth);
        QVERIFY(list == CssRuleList(css));
    }
    void sheetsCompareByTheirRules()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(CssRuleList::sameRules(a, b), same);
        // Asked both ways round, so that the answer cannot depend on which sheet comes first.
        QCOMPARE(CssRuleList::sameRules(b, a), same);
    }
};

QTEST_MAIN(TestCssRuleList)
#include "tst_cssrulelist.moc"
