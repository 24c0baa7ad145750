/*
 * Checks the values a newly made PaneDetectionParams starts with, and that copy construction and
 * assignment carry them over without tying the copy to its source.
 */
#include "book/PaneDetectionParams.h"

#include <QtTest>

using Vellor::Comic::PaneDetectionParams;

class TestPaneDetectionParams : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const PaneDetectionParams params;
        QCOMPARE(params.leftMargin, 0);
        QCOMPARE(params.rightMargin, 0);
        QCOMPARE(params.bottomMargin, 0);
        QCOMPARE(params.topMargin, 0);
        QCOMPARE(params.backgroundColor, QColor(255, 255, 255));
        QCOMPARE(params.backgroundColor.alpha(), 255);
        QVERIFY(!params.overlappingRects);
        QVERIFY(!params.overrideBookSetting);
    }

    // The four margins get different numbers and the colour its own alpha, so a copy that swaps
    // two sides or drops the alpha fails.
    void copiesAreIndependent()
    {
        PaneDetectionParams a;
        a.leftMargin = 1;
        a.rightMargin = 2;
        a.bottomMargin = 3;
        a.topMargin = 4;
        a.backgroundColor = QColor(10, 20, 30, 40);
        a.overlappingRects = true;
        a.overrideBookSetting = true;

        PaneDetectionParams b(a);
        PaneDetectionParams c;
        c = a;
        for (const PaneDetectionParams *p : {&b, &c}) {
            QCOMPARE(p->leftMargin, 1);
            QCOMPARE(p->rightMargin, 2);
            QCOMPARE(p->bottomMargin, 3);
            QCOMPARE(p->topMargin, 4);
            QCOMPARE(p->backgroundColor, QColor(10, 20, 30, 40));
            QVERIFY(p->overlappingRects);
            QVERIFY(p->overrideBookSetting);
        }
        // Changed only after both copies were checked: a copy that shared data with its source
        // would now show 99 or black.
        a.leftMargin = 99;
        a.backgroundColor = Qt::black;
        QCOMPARE(b.leftMargin, 1);
        QCOMPARE(c.backgroundColor, QColor(10, 20, 30, 40));
    }
};

// QColor needs no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TestPaneDetectionParams)
#include "tst_panedetectionparams.moc"
