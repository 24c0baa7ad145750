// Book kinds, reading direction, page pairing and language lookup.

#include "book/BookUtils.h"
#include "book/Constants.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"

#include <QtTest>

namespace {

class KindBook : public Vellor::FixedLayoutBook
{
public:
    explicit KindBook(int type) : type(type) {}
    void generateOPF() override {}
    int bookType() const override { return type; }
    Vellor::Page *addPage(QString, QString) override { return nullptr; }

private:
    int type;
};

// A page reduced to its flags, which are set straight from the constructor. The tests can thus
// start from any bit pattern, including ones that pairPages would not produce by itself.
class FlagPage : public Vellor::Page
{
public:
    explicit FlagPage(int flags) : Vellor::Page(QStringLiteral("/tmp/p.html"), nullptr) { setPageFlags(flags); }
    QString *getHTML() override { return new QString; }
    QString *getDesignViewHTML() override { return new QString; }
    QString *getEditedHTML() override { return new QString; }
    void setEditedHTML(QString) override {}
    QString *getPageLevelCSS() const override { return nullptr; }
    QString getPageName() const override { return QString(); }
};

} // namespace

// The slots ending in _data fill the table of rows for the slot of the same name, which then runs
// once per row. Flags and modes are written as plain numbers, so a changed constant fails here.
class TestBookUtils : public QObject
{
    Q_OBJECT

private slots:
    void bookKinds();
    void readingDirection_data();
    void readingDirection();
    void pairing_data();
    void pairing();
    void pairingKeepsBlankLayoutAndLeavesFormerPartner();
    void missingPages();
    void isPaired_data();
    void isPaired();
    void languageIndex_data();
    void languageIndex();
};

void TestBookUtils::bookKinds()
{
    // A null book is neither comic nor manga, and asking about it must not crash.
    QVERIFY(!BookUtils::isComicOrMangaBook(nullptr));
    KindBook comic(0), children(1), manga(2), unknown(3);
    QVERIFY(BookUtils::isComicOrMangaBook(&comic));
    QVERIFY(!BookUtils::isComicOrMangaBook(&children));
    QVERIFY(BookUtils::isComicOrMangaBook(&manga));
    // Kind 3 guards the upper end: only 0 and 2 count, so a check such as "anything but 1" would
    // fail on this line.
    QVERIFY(!BookUtils::isComicOrMangaBook(&unknown));
}

void TestBookUtils::readingDirection_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("leftToRight");
    QTest::newRow("horizontal-lr") << 0 << true;
    QTest::newRow("horizontal-rl") << 1 << false;
    QTest::newRow("vertical-lr") << 2 << true;
    QTest::newRow("vertical-rl") << 3 << false;
    // Modes outside 0 to 3 read left to right. A plain odd-or-even test would get -1 wrong.
    QTest::newRow("below range") << -1 << true;
    QTest::newRow("above range") << 4 << true;
}

void TestBookUtils::readingDirection()
{
    QFETCH(int, mode);
    QFETCH(bool, leftToRight);
    QCOMPARE(BookUtils::isLeftToRight(mode), leftToRight);
}

// Facing pages carry 1 and 2, spreads 4 and 8. The first page in reading order takes the lower
// value when reading left to right and the higher one when reading right to left, so mode 1 swaps
// both pairs.
void TestBookUtils::pairing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("spread");
    QTest::addColumn<int>("firstFlags");
    QTest::addColumn<int>("secondFlags");
    QTest::newRow("facing, left to right") << 0 << false << 1 << 2;
    QTest::newRow("spread, left to right") << 0 << true << 4 << 8;
    QTest::newRow("facing, right to left") << 1 << false << 2 << 1;
    QTest::newRow("spread, right to left") << 1 << true << 8 << 4;
    QTest::newRow("spread, vertical right to left") << 3 << true << 8 << 4;
    QTest::newRow("spread, vertical left to right") << 2 << true << 4 << 8;
}

void TestBookUtils::pairing()
{
    QFETCH(int, mode);
    QFETCH(bool, spread);
    QFETCH(int, firstFlags);
    QFETCH(int, secondFlags);

    FlagPage a(0), b(0);
    BookUtils::pairPages(&a, &b, mode, spread);
    QCOMPARE(a.pageFlags(), firstFlags);
    QCOMPARE(b.pageFlags(), secondFlags);

    QVERIFY(BookUtils::arePaired(&a, &b, mode, spread));
    // The flags tell the two kinds of pair apart: pages marked 1 and 2 are no spread, and pages
    // marked 4 and 8 are not facing.
    QVERIFY(!BookUtils::arePaired(&a, &b, mode, !spread));
    QCOMPARE(BookUtils::isSpreadPair(&a, &b, mode), spread);
    QCOMPARE(BookUtils::isFacingPair(&a, &b, mode), !spread);
    // Read in the other direction the same two pages are no pair.
    const int otherMode = BookUtils::isLeftToRight(mode) ? 1 : 0;
    QVERIFY(!BookUtils::arePaired(&a, &b, otherMode, spread));
    QVERIFY(BookUtils::isPaired(&a));
    QVERIFY(BookUtils::isPaired(&b));
}

void TestBookUtils::pairingKeepsBlankLayoutAndLeavesFormerPartner()
{
    // Page b starts as 18, the bit 16 plus a pairing bit. Pairing with a as facing leaves it at
    // 18; pairing with c as a spread swaps 2 for 4 and gives 20. Bit 16 survives both calls.
    FlagPage a(0), b(16 | 2), c(0);
    BookUtils::pairPages(&a, &b, 0, false);
    BookUtils::pairPages(&b, &c, 0, true);
    QCOMPARE(b.pageFlags(), 16 | 4);
    QCOMPARE(c.pageFlags(), 8);
    // Pairing b anew does not reach back to a, which keeps its 1.
    QCOMPARE(a.pageFlags(), 1);
    // A pair needs matching flags on both pages. Page a still says 1, but b no longer holds 2.
    QVERIFY(!BookUtils::isFacingPair(&a, &b, 0));
    QVERIFY(BookUtils::isSpreadPair(&b, &c, 0));
}

void TestBookUtils::missingPages()
{
    FlagPage a(4);
    // With either page missing, pairPages changes nothing: the page that is there keeps its 4
    // rather than ending up as half a pair.
    BookUtils::pairPages(&a, nullptr, 0, false);
    BookUtils::pairPages(nullptr, &a, 1, false);
    QCOMPARE(a.pageFlags(), 4);
    QVERIFY(!BookUtils::arePaired(&a, nullptr, 0, true));
    QVERIFY(!BookUtils::arePaired(nullptr, &a, 1, true));
    QVERIFY(!BookUtils::isSpreadPair(nullptr, nullptr, 0));
    QVERIFY(!BookUtils::isFacingPair(&a, nullptr, 0));
    QVERIFY(!BookUtils::isPaired(nullptr));
}

// Being paired depends on the bits 1, 2, 4 and 8 alone. So 17, which is 16 plus 1, is paired,
// while 16 and 32 are not, although neither is zero.
void TestBookUtils::isPaired_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("paired");
    QTest::newRow("none") << 0 << false;
    QTest::newRow("blank only") << 16 << false;
    QTest::newRow("blank and facing left") << 17 << true;
    QTest::newRow("spread right") << 8 << true;
    QTest::newRow("bit above the blank flag") << 32 << false;
}

void TestBookUtils::isPaired()
{
    QFETCH(int, flags);
    QFETCH(bool, paired);
    FlagPage page(flags);
    QCOMPARE(BookUtils::isPaired(&page), paired);
}

// Expected places are looked up in the code table itself, so reordering it breaks nothing as long
// as "en" stays first. Unknown and empty codes fall back to 0, the same place as "en".
void TestBookUtils::languageIndex_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("index");
    QTest::newRow("en") << "en" << 0;
    QTest::newRow("EN") << "EN" << 0;
    QTest::newRow("ja") << "ja" << int(kBookLanguageCodes.indexOf("ja"));
    QTest::newRow("cy-gb in lower case") << "cy-gb" << int(kBookLanguageCodes.indexOf("cy-GB"));
    QTest::newRow("not offered") << "xx" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestBookUtils::languageIndex()
{
    QFETCH(QString, code);
    QFETCH(int, index);
    // indexOf gives -1 for a code that has left the table, which would make the row's expectation
    // meaningless.
    QVERIFY(index >= 0);
    QCOMPARE(BookUtils::languageIndex(code), index);
}

QTEST_MAIN(TestBookUtils)
#include "tst_bookutils.moc"
