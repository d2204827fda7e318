/*
 * Checks an undo and redo history for project snapshots by driving it as a caller would: save()
 * stores a state, and undo() and redo() take the state that is current now and give back the one
 * to return to. The handed-in state is what the opposite direction returns later, so the tests
 * move it along in step with the results. Results are compared as text, which lets a refused step
 * and a real snapshot go through the same comparison. Nothing is shared between tests, as they
 * build their own history.
 */
#include "project/snapshothistory.h"

#include <QTest>

namespace {

// Project and trash carry the same step number, so a mixed-up pair shows in the text.
ProjectSnapshot state(int step)
{
    return {QJsonObject{{"Step", step}}, QJsonObject{{"TrashStep", step}}};
}

// A missing or non-numeric key shows as -1, because 0 is a real step number in these tests.
QString describe(const std::optional<ProjectSnapshot>& snapshot)
{
    if (!snapshot)
        return QStringLiteral("none");
    return QStringLiteral("project %1, trash %2")
        .arg(snapshot->project.value(QStringLiteral("Step")).toInt(-1))
        .arg(snapshot->trash.value(QStringLiteral("TrashStep")).toInt(-1));
}

QString describe(int step)
{
    return describe(std::optional<ProjectSnapshot>(state(step)));
}

}

class TestSnapshotHistory : public QObject
{
    Q_OBJECT

private slots:
    void emptyHistoryGivesNothing()
    {
        SnapshotHistory history;
        QCOMPARE(describe(history.undo(state(1))), QStringLiteral("none"));
        QCOMPARE(describe(history.redo(state(1))), QStringLiteral("none"));
        QCOMPARE(describe(history.cancel()), QStringLiteral("none"));
        // A refused step must not keep the current state anywhere.
        QCOMPARE(history.undoSteps(), std::size_t(0));
        QCOMPARE(history.redoSteps(), std::size_t(0));
        QVERIFY(!history.canUndo());
        QVERIFY(!history.canRedo());
    }

    void elevenSavesKeepTheNewestTen()
    {
        SnapshotHistory history;
        for (int step = 0; step <= 10; ++step)
            history.save(state(step));
        QCOMPARE(history.undoSteps(), SnapshotHistory::depth);

        // State 11 stands for the current project, which was not saved; undo() gets it so that
        // redo could return it later.
        int current = 11;
        for (int expected = 10; expected >= 1; --expected) {
            QCOMPARE(describe(history.undo(state(current))), describe(expected));
            current = expected;
        }
        // Step 0 was the oldest and fell off.
        QCOMPARE(describe(history.undo(state(current))), QStringLiteral("none"));
        QVERIFY(!history.canUndo());
        // The ten undos that succeeded left their handed-in states for redo; the refused call,
        // made with step 1, added none.
        QCOMPARE(history.redoSteps(), std::size_t(10));
    }

    void redoMirrorsUndo()
    {
        SnapshotHistory history;
        for (int step = 1; step <= 3; ++step)
            history.save(state(step));

        QCOMPARE(describe(history.undo(state(4))), describe(3));
        QCOMPARE(describe(history.undo(state(3))), describe(2));
        // Of the saved 1, 2 and 3 only 1 is left to undo, while redo holds 4 and 3, the two states
        // handed in.
        QCOMPARE(history.undoSteps(), std::size_t(1));
        QCOMPARE(history.redoSteps(), std::size_t(2));

        QCOMPARE(describe(history.redo(state(2))), describe(3));
        QCOMPARE(describe(history.redo(state(3))), describe(4));
        QCOMPARE(describe(history.redo(state(4))), QStringLiteral("none"));
        // Redo passed 2 and 3 back to the undo side, which holds 1, 2 and 3 again; the refused
        // call with 4 added nothing.
        QCOMPARE(history.undoSteps(), std::size_t(3));
        QVERIFY(!history.canRedo());

        // The redone states are undoable again, newest first.
        QCOMPARE(describe(history.undo(state(4))), describe(3));
        QCOMPARE(describe(history.undo(state(3))), describe(2));
        QCOMPARE(describe(history.undo(state(2))), describe(1));
    }

    void fullWalkBackAndForth()
    {
        SnapshotHistory history;
        for (int step = 0; step <= 10; ++step)
            history.save(state(step));
        int current = 11;
        while (auto previous = history.undo(state(current)))
            current = previous->project.value(QStringLiteral("Step")).toInt();
        // The walk ends at 1, since the eleventh save pushed out step 0.
        QCOMPARE(current, 1);

        // Redo climbs past the saved steps up to 11, which the history knows only from the first
        // undo() call.
        for (int expected = 2; expected <= 11; ++expected) {
            QCOMPARE(describe(history.redo(state(current))), describe(expected));
            current = expected;
        }
        QCOMPARE(history.undoSteps(), SnapshotHistory::depth);
        QCOMPARE(history.redoSteps(), std::size_t(0));
    }

    void saveAfterUndoDropsRedo()
    {
        SnapshotHistory history;
        history.save(state(1));
        history.save(state(2));
        QCOMPARE(describe(history.undo(state(3))), describe(2));
        QVERIFY(history.canRedo());

        // At this point 1 is left to undo and 3 to redo; saving 5 drops 3 and leaves 1 and 5 to
        // undo.
        history.save(state(5));
        QVERIFY(!history.canRedo());
        QCOMPARE(history.redoSteps(), std::size_t(0));
        QCOMPARE(describe(history.redo(state(6))), QStringLiteral("none"));
        QCOMPARE(history.undoSteps(), std::size_t(2));
        QCOMPARE(describe(history.undo(state(6))), describe(5));
        QCOMPARE(describe(history.undo(state(5))), describe(1));
    }

    void saveBeyondTheDepthAfterRedoKeepsTen()
    {
        SnapshotHistory history;
        for (int step = 0; step < 10; ++step)
            history.save(state(step));
        QCOMPARE(describe(history.undo(state(10))), describe(9));
        QCOMPARE(describe(history.redo(state(9))), describe(10));
        // Undo followed by redo has put 0 to 9 back on the undo side, so it is full again and
        // saving 10 has to push out 0.
        history.save(state(10));
        QCOMPARE(history.undoSteps(), SnapshotHistory::depth);

        int current = 11;
        std::optional<ProjectSnapshot> last;
        while (auto previous = history.undo(state(current))) {
            last = previous;
            current = previous->project.value(QStringLiteral("Step")).toInt();
        }
        QCOMPARE(describe(last), describe(1));
    }

    void cancelTakesBackTheLastSaveOnly()
    {
        SnapshotHistory history;
        history.save(state(1));
        history.save(state(2));
        // cancel() hands back the newest saved state without being given the current one, so it
        // has nothing to offer for redo.
        QCOMPARE(describe(history.cancel()), describe(2));
        QCOMPARE(history.undoSteps(), std::size_t(1));
        QVERIFY(!history.canRedo());
        QCOMPARE(describe(history.undo(state(3))), describe(1));
    }

    void cancelLeavesTheRedoSteps()
    {
        SnapshotHistory history;
        history.save(state(1));
        history.save(state(2));
        QCOMPARE(describe(history.undo(state(3))), describe(2));

        // After the undo, 1 is left to undo and 3 to redo; cancel() takes the 1 and must not touch
        // the 3.
        QCOMPARE(describe(history.cancel()), describe(1));
        QVERIFY(!history.canUndo());
        QCOMPARE(history.redoSteps(), std::size_t(1));
        QCOMPARE(describe(history.cancel()), QStringLiteral("none"));
        QCOMPARE(describe(history.redo(state(1))), describe(3));
    }

    void clearEmptiesBoth()
    {
        SnapshotHistory history;
        history.save(state(1));
        history.save(state(2));
        // One undo leaves a step on both sides, so clear() has something to remove from each.
        history.undo(state(3));
        history.clear();
        QVERIFY(!history.canUndo());
        QVERIFY(!history.canRedo());
        QCOMPARE(describe(history.undo(state(4))), QStringLiteral("none"));
        QCOMPARE(describe(history.redo(state(4))), QStringLiteral("none"));
    }
};

QTEST_MAIN(TestSnapshotHistory)
#include "tst_snapshothistory.moc"
