// A row's cost in redraws of the minimal window: each iteration against the redraws measured beside it.
#include "rowfigures.h"

#include <QTest>

Q_DECLARE_METATYPE(std::vector<RowIteration>)

class TestRowFigures : public QObject
{
    Q_OBJECT

private slots:
    void slowMomentHitsIterationAndRedrawsAlike()
    {
        // Own costs 2, 8 and 2 against redraws 1, 4 and 2: the machine was four times slower during
        // the second iteration. Medians taken apart (own 2, redraw 2) would say 1.
        const std::optional<RowFigures> figures = rowFigures({
            {3, 1, {1, 1, 1}},
            {9, 1, {4, 4, 4}},
            {3, 1, {2, 2, 2}},
        });
        QVERIFY(figures);
        QCOMPARE(figures->library, 1.0);
        QCOMPARE(figures->own, 2.0);
        QCOMPARE(figures->redraw, 2.0);
        QCOMPARE(figures->redraws, 2.0);
    }

    void oneSlowRedrawLeavesItsIteration()
    {
        const std::optional<RowFigures> figures = rowFigures({{4, 0, {1, 9, 1}}, {4, 0, {2, 2, 2}}});
        QVERIFY(figures);
        // Ratios 4 and 2; an even number of values takes the middle two's mean.
        QCOMPARE(figures->redraws, 3.0);
        QCOMPARE(figures->redraw, 2.0);
    }

    void ownCostSplitsAtTheCallsReturn()
    {
        // The call's part less the library's, and the rest of the program's time: handled 5, 1 and
        // 3, after the call 1, 5 and 5. Each part is the median of its own values, so the two need
        // not add up to the median own cost.
        const std::optional<RowFigures> figures = rowFigures({
            {10, 4, {1}, 9},
            {10, 4, {1}, 5},
            {12, 4, {1}, 7},
        });
        QVERIFY(figures);
        QCOMPARE(figures->handlingOwn, 3.0);
        QCOMPARE(figures->frames, 5.0);
        QCOMPARE(figures->own, 6.0);
    }

    void nothingToDivideBy_data()
    {
        QTest::addColumn<std::vector<RowIteration>>("iterations");
        QTest::newRow("no iteration") << std::vector<RowIteration>{};
        QTest::newRow("an iteration without redraws") << std::vector<RowIteration>{{2, 1, {1}}, {2, 1, {}}};
        QTest::newRow("redraws of no time") << std::vector<RowIteration>{{2, 1, {0, 0, 0}}};
    }

    void nothingToDivideBy()
    {
        QFETCH(std::vector<RowIteration>, iterations);
        QVERIFY(!rowFigures(iterations));
    }
};

QTEST_APPLESS_MAIN(TestRowFigures)
#include "tst_rowfigures.moc"
