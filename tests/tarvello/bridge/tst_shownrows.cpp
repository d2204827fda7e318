/*
 * Checks that a ShownRows model repeats the rows of the source model it is given, through changes
 * in the source, a swap of sources and the source's destruction. A ModelFollower attached after
 * the first setRows builds its rows from the signals it hears, and the tests compare these with a
 * direct read of the source. QAbstractItemModelTester listens alongside and fails the running test
 * when the model breaks Qt's rules for announcing changes.
 */
#include "shownrows.h"

#include "support/modelfollower.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

#include <functional>
#include <memory>

using Step = std::function<void(QStringListModel&)>;
// Lets a Step travel through a QTest table column, which stores its values as QVariant.
Q_DECLARE_METATYPE(Step)

class TestShownRows : public QObject
{
    Q_OBJECT

private slots:
    void followsItsRowsThroughEveryChange_data()
    {
        QTest::addColumn<Step>("step");
        QTest::newRow("rows inserted") << Step([](QStringListModel& rows) { rows.insertRows(1, 2); });
        QTest::newRow("rows removed") << Step([](QStringListModel& rows) { rows.removeRows(0, 2); });
        // Qt counts the target row before the move is made: going in front of row 3 turns a, b, c,
        // d into b, c, a, d.
        QTest::newRow("row moved down") << Step([](QStringListModel& rows) { rows.moveRows({}, 0, 1, {}, 3); });
        QTest::newRow("rows moved up") << Step([](QStringListModel& rows) { rows.moveRows({}, 2, 2, {}, 0); });
        QTest::newRow("value changed") << Step([](QStringListModel& rows) { rows.setData(rows.index(2), "changed"); });
        QTest::newRow("reset") << Step([](QStringListModel& rows) { rows.setStringList({"x", "y"}); });
        QTest::newRow("emptied") << Step([](QStringListModel& rows) { rows.setStringList({}); });
        QTest::newRow("sorted") << Step([](QStringListModel& rows) { rows.sort(0, Qt::DescendingOrder); });
    }

    // What a view keeps from the announcements is what the source holds, after each kind of change.
    void followsItsRowsThroughEveryChange()
    {
        QFETCH(Step, step);
        QStringListModel source({"a", "b", "c", "d"});
        ShownRows shown;
        QAbstractItemModelTester tester(&shown, QAbstractItemModelTester::FailureReportingMode::QtTest);
        shown.setRows(&source);
        // Attached before the step runs, so a change that ShownRows makes without a signal leaves
        // the follower behind.
        const ModelFollower view(&shown);

        step(source);

        QCOMPARE(view.rows(), ModelFollower::read(source));
        QCOMPARE(ModelFollower::read(shown), ModelFollower::read(source));
    }

    void newRowsComeAsRowsGoneAndRowsComing_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // Tells a null source from an empty one; both leave no rows to show.
        QTest::addColumn<bool>("afterIsNone");
        QTest::newRow("rows to rows") << QStringList{"a", "b"} << QStringList{"x", "y", "z"} << false;
        QTest::newRow("none to rows") << QStringList{} << QStringList{"x"} << false;
        QTest::newRow("rows to none") << QStringList{"a", "b"} << QStringList{} << false;
        QTest::newRow("rows to no model") << QStringList{"a", "b"} << QStringList{} << true;
    }

    // A change of source is never a reset: a view keeps its rows for the ones to come.
    void newRowsComeAsRowsGoneAndRowsComing()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(bool, afterIsNone);
        QStringListModel first(before);
        QStringListModel second(after);
        ShownRows shown;
        QAbstractItemModelTester tester(&shown, QAbstractItemModelTester::FailureReportingMode::QtTest);
        shown.setRows(&first);
        const ModelFollower view(&shown);
        QSignalSpy resets(&shown, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&shown, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&shown, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&shown, &ShownRows::rowsChanged);

        shown.setRows(afterIsNone ? nullptr : &second);

        QCOMPARE(resets.count(), 0);
        QCOMPARE(removed.count(), before.isEmpty() ? 0 : 1);
        // Argument 2 of rowsRemoved is the last row removed: for "a", "b" it is 1, so one removal
        // covers the whole source. The guard is needed because first() must not be called on an
        // empty spy.
        if (!before.isEmpty())
            QCOMPARE(removed.first().at(2).toInt(), before.size() - 1);
        QCOMPARE(inserted.count(), after.isEmpty() ? 0 : 1);
        QCOMPARE(changed.count(), 1);
        // In the row without a model, second is empty as well, so the same comparison holds there.
        QCOMPARE(view.rows(), ModelFollower::read(second));
        // The old source speaks no more for the rows shown.
        first.setStringList({"late"});
        QCOMPARE(view.rows(), ModelFollower::read(second));
        // A new row in second must come through only if second was really given; after a null
        // source the follower stays empty.
        second.insertRows(0, 1);
        QCOMPARE(view.rows(), afterIsNone ? ModelFollower::Rows() : ModelFollower::read(second));
    }

    void sourceThatGoesTakesItsRows()
    {
        auto source = std::make_unique<QStringListModel>(QStringList{"a", "b"});
        ShownRows shown;
        QAbstractItemModelTester tester(&shown, QAbstractItemModelTester::FailureReportingMode::QtTest);
        shown.setRows(source.get());
        const ModelFollower view(&shown);

        source.reset();

        QCOMPARE(shown.rowCount(), 0);
        // The pointer must be null by now, since the model it pointed to is gone.
        QCOMPARE(shown.rows(), nullptr);
        QVERIFY(view.rows().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestShownRows)
#include "tst_shownrows.moc"
