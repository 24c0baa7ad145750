/*
 * Checks two text helpers: shortening a string by cutting out its middle, and filling placeholders
 * from a map. The shortening cases run from a data table of text, limit, dot mode and expected
 * result, while the placeholder cases are chained in one method because they turn on the order in
 * which keys are applied.
 */
#include "book/StringUtils.h"

#include <QtTest>

class TestStringUtils : public QObject
{
    Q_OBJECT
private slots:
    void elideMiddle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<bool>("addDots");
        QTest::addColumn<QString>("expected");
        const QString twenty = QStringLiteral("abcdefghijklmnopqrst");
        // 10 less 3 dots leaves 7, so 3 characters stay on each side and the result has 9.
        QTest::newRow("dots within limit") << twenty << 10 << false << QStringLiteral("abc...rst");
        // With the dots not counted in the limit, 5 characters stay on each side and the result
        // has 13.
        QTest::newRow("dots on top") << twenty << 10 << true << QStringLiteral("abcde...pqrst");
        // 13 characters equal the limit plus the dots, so shortening would gain nothing and the
        // text stays whole.
        QTest::newRow("exactly limit") << twenty.left(13) << 10 << true << twenty.left(13);
        QTest::newRow("exactly maxLength") << twenty.left(10) << 10 << false << twenty.left(10);
        QTest::newRow("one over") << twenty.left(11) << 10 << false << QStringLiteral("abc...ijk");
        // The dots use up the whole limit, leaving no characters for either side; a negative limit
        // ends the same way.
        QTest::newRow("tiny limit") << twenty << 3 << false << QStringLiteral("...");
        QTest::newRow("negative limit") << twenty << -5 << false << QStringLiteral("...");
    }
    void elideMiddle()
    {
        QFETCH(QString, text);
        QFETCH(int, maxLength);
        QFETCH(bool, addDots);
        QFETCH(QString, expected);
        QCOMPARE(StringUtils::elideMiddle(text, maxLength, addDots), expected);
    }

    void replacePlaceholders()
    {
        QMap<QString, QString> map;
        QCOMPARE(StringUtils::replacePlaceholders("%%a%% x", map), QStringLiteral("%%a%% x"));

        // "%%a%%" sorts first; its value brings in "%%b%%", which the second pair then fills.
        map.insert(QStringLiteral("%%b%%"), QStringLiteral("B"));
        map.insert(QStringLiteral("%%a%%"), QStringLiteral("[%%b%%]"));
        QCOMPARE(StringUtils::replacePlaceholders("%%a%% %%b%% %%a%%", map), QStringLiteral("[B] B [B]"));

        // A value for the later key is not revisited by the earlier one; keys are case-sensitive.
        QMap<QString, QString> reverse;
        reverse.insert(QStringLiteral("%%a%%"), QStringLiteral("A"));
        reverse.insert(QStringLiteral("%%b%%"), QStringLiteral("%%a%%"));
        QCOMPARE(StringUtils::replacePlaceholders("%%b%% %%A%%", reverse), QStringLiteral("%%a%% %%A%%"));
    }
};

QTEST_GUILESS_MAIN(TestStringUtils)
#include "tst_stringutils.moc"
