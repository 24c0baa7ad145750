#include "book/PanelOrder.h"
#include "book/PanelRegion.h"

#include <QtTest>

#include <vector>

Q_DECLARE_METATYPE(std::vector<PanelRegion>)

namespace {

bool regionLess(const PanelRegion &a, const PanelRegion &b)
{
    return panelLessThan(a.toRectF(), b.toRectF());
}

QString describe(const std::vector<PanelRegion> &list)
{
    QStringList parts;
    for (const auto &r : list)
        parts << QStringLiteral("(%1,%2,%3,%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    return parts.join(' ');
}

} // namespace

class TestPanelOrder : public QObject
{
    Q_OBJECT
private slots:
    void comparison_data()
    {
        QTest::addColumn<QRectF>("a");
        QTest::addColumn<QRectF>("b");
        QTest::addColumn<bool>("aFirst");
        QTest::addColumn<bool>("bFirst");
        // |10 - 12| < 0.25 * 30: one row, ordered by x.
        QTest::newRow("same row") << QRectF(50, 10, 40, 30) << QRectF(5, 12, 40, 30) << false << true;
        QTest::newRow("equal x both ways") << QRectF(5, 10, 40, 30) << QRectF(5, 11, 40, 30) << true << true;
        QTest::newRow("rows by y") << QRectF(50, 10, 40, 30) << QRectF(5, 50, 90, 40) << true << false;
        // Bottoms aligned: one row even with tops far apart.
        QTest::newRow("bottoms aligned") << QRectF(60, 0, 10, 40) << QRectF(10, 30, 10, 10) << false << true;
        // Strict comparison: a difference of exactly the tolerance is not one row.
        QTest::newRow("tolerance strict") << QRectF(50, 10, 40, 40) << QRectF(5, 20, 40, 10) << true << false;
        // Zero height: tolerance 0 never holds, so y alone decides.
        // From the other side the row test uses the other height.
        QTest::newRow("zero height") << QRectF(50, 10, 40, 0) << QRectF(5, 10, 40, 30) << false << true;
        QTest::newRow("zero height above") << QRectF(50, 9, 40, 0) << QRectF(5, 10, 40, 30) << true << true;
    }
    void comparison()
    {
        QFETCH(QRectF, a);
        QFETCH(QRectF, b);
        QFETCH(bool, aFirst);
        QFETCH(bool, bFirst);
        QCOMPARE(panelLessThan(a, b), aFirst);
        QCOMPARE(panelLessThan(b, a), bFirst);
    }

    void sort_data()
    {
        QTest::addColumn<std::vector<PanelRegion>>("input");
        QTest::addColumn<std::vector<PanelRegion>>("expected");
        const PanelRegion a(50, 10, 40, 30), b(5, 12, 40, 30), c(5, 50, 90, 40);
        QTest::newRow("row then next row") << std::vector<PanelRegion>{c, a, b}
                                           << std::vector<PanelRegion>{b, a, c};
        QTest::newRow("already ordered") << std::vector<PanelRegion>{b, a, c}
                                         << std::vector<PanelRegion>{b, a, c};
        QTest::newRow("empty") << std::vector<PanelRegion>{} << std::vector<PanelRegion>{};
        QTest::newRow("single") << std::vector<PanelRegion>{a} << std::vector<PanelRegion>{a};
        // Equal x on one row compares "before" both ways: the later one goes first.
        const PanelRegion p(5, 10, 40, 30), q(5, 11, 40, 30);
        QTest::newRow("equal x later first") << std::vector<PanelRegion>{p, q}
                                             << std::vector<PanelRegion>{q, p};
        // q before p at the front, then r (equal x to both) moves to the front too.
        const PanelRegion r(5, 12, 40, 30);
        QTest::newRow("three equal x") << std::vector<PanelRegion>{p, q, r}
                                       << std::vector<PanelRegion>{r, q, p};
        // A 3x2 grid given bottom-right first ends in rows, left to right.
        std::vector<PanelRegion> grid;
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col)
                grid.emplace_back(5 + col * 31, 5 + row * 48, 28, 44);
        std::vector<PanelRegion> reversed(grid.rbegin(), grid.rend());
        QTest::newRow("grid reversed") << reversed << grid;
    }
    void sort()
    {
        QFETCH(std::vector<PanelRegion>, input);
        QFETCH(std::vector<PanelRegion>, expected);
        readingOrderSort(input, regionLess);
        QVERIFY2(input == expected, qPrintable(describe(input)));
    }

    void sortStaysInsideWithInconsistentComparison()
    {
        // A comparison that says "before" for every pair must not walk out of the list.
        std::vector<int> items{5, 4, 3, 2, 1, 0, 9, 8};
        readingOrderSort(items, [](int, int) { return true; });
        QCOMPARE(items.size(), size_t(8));
        std::vector<int> sorted = items;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 8, 9}));
        // Every element moved to the front in turn: the list ends reversed.
        QCOMPARE(items, (std::vector<int>{8, 9, 0, 1, 2, 3, 4, 5}));
    }

    void sortsQRectFLists()
    {
        QList<QRectF> rects{QRectF(5, 50, 90, 40), QRectF(50, 10, 40, 30), QRectF(5, 12, 40, 30)};
        readingOrderSort(rects, panelLessThan);
        QCOMPARE(rects, (QList<QRectF>{QRectF(5, 12, 40, 30), QRectF(50, 10, 40, 30), QRectF(5, 50, 90, 40)}));
    }
};

QTEST_APPLESS_MAIN(TestPanelOrder)
#include "tst_panelorder.moc"
