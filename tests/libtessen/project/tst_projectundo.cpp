/*
 * Loads small projects built as JSON, edits them through a ProjectManager and checks what undo,
 * redo and the cancelling of a snapshot bring back. A test takes its snapshot before the edit,
 * because the snapshot holds the state that undo returns to; the state left by the edit is what
 * redo must reach. After a step the tests compare the objects in layer order, the trash, and in
 * places the drawn picture and the list of changes the manager reports. Object identity and status
 * serve as further evidence, since an object that is rebuilt or given its JSON again would lose
 * one or the other.
 */
#include "interfaces/imageobjectinterface.h"
#include "interfaces/shapeobjectinterface.h"
#include "interfaces/textobjectinterface.h"
#include "objects/object.h"
#include "project/projectmanager.h"
#include "support/scripttimelimit.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>

using Kind = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;
using Status = ObjectInterface::ObjectStatus;
using Placed = EditorInterface::HistoryChanges::Placed;

namespace {

// A filled rectangle 8 wide and 6 high at y 2, which passes validation as it stands. The uid also
// makes the name, so "Shape 2" tells which object came back.
QJsonObject shape(int uid, int x, int layer)
{
    return QJsonObject{
        {"UID", uid}, {"X", x}, {"Y", 2}, {"Z", layer}, {"Width", 8}, {"Height", 6}, {"Transparency", true},
        {"AutoSize", "FitContentToFrame"}, {"Name", QStringLiteral("Shape %1").arg(uid)}, {"Type", "Shape"},
        {"RotationAngle", 0}, {"IsLocked", false}, {"IsEditableByAll", false}, {"EditBeforeStartPrinting", false},
        {"Shape", QJsonObject{{"Type", "Rectangle"}, {"LineWidth", 1}, {"IsFilled", true}, {"IsInvert", false}}},
    };
}

// Three shapes at x 10, 40 and 70 on layers 1, 2 and 3, in a project 200 by 32. The tests below
// compare against these numbers, so a change here must be carried through to them. The printer
// type is left open for the test that loads a name the program does not know.
QJsonObject project(const QString& printerType = QStringLiteral("Halvar"))
{
    const QJsonObject parameters{{"ParametersFilePath", ""}, {"PrintDistance", 10},  {"TextRepetitions", 1},
                                 {"RepetitionDistance", 0},  {"RowMultiply", 1},     {"UpsideDownPrint", false},
                                 {"ReversePrint", false},    {"DotSize", 2}};
    return QJsonObject{{"Version", "1.0"},  {"UID", 1},     {"Width", 200},
                       {"Height", 32},      {"PrinterType", printerType},
                       {"DropsCount", 0},   {"ProjectParameters", parameters},
                       {"Objects", QJsonArray{shape(1, 10, 1), shape(2, 40, 2), shape(3, 70, 3)}}};
}

// Keeps the order of the list it is given, so a comparison with {1, 2, 3} checks the layer order
// as well as which objects are there.
QList<int> uidsOf(const std::list<ObjectInterface*>& objects)
{
    QList<int> uids;
    for (ObjectInterface* object : objects)
        uids.append(object->uid());
    return uids;
}

// Sets a status directly, without validation, so that a test can mark an object. The cast is not
// checked: the object passed in must be an Object.
void setStatus(ObjectInterface* object, Status status)
{
    dynamic_cast<Object*>(object)->setStatus(status);
}

// Shapes 1 to the count, each on the layer of its uid.
QJsonObject manyShapes(int count)
{
    // Size, printer type and parameters stay those of project(); only its three shapes are
    // replaced.
    QJsonObject json = project();
    QJsonArray objects;
    // The remainder spreads the shapes over x 0 to 189, so with a width of 8 they end at 197 at
    // the furthest and fit the project's 200. Shape 30 lands at 210 % 190 = 20.
    for (int uid = 1; uid <= count; ++uid)
        objects.append(shape(uid, (uid * 7) % 190, uid));
    json[QStringLiteral("Objects")] = objects;
    return json;
}

// Puts the reported changes into one line, in the fixed order changed, removed, added, moved.
// Empty lists leave no part, so comparing the whole line also proves that nothing further was
// reported. An edit redone together with an addition reads "changed 30; added 513 under -1".
QString describe(const EditorInterface::HistoryChanges& changes)
{
    QStringList parts;
    const auto uids = [](const std::vector<int>& list) {
        QStringList texts;
        for (int uid : list)
            texts.append(QString::number(uid));
        return texts.join(u' ');
    };
    // An entry names the object directly above it in the layers, and -1 stands for none: "30 under
    // 31" lies just below 31, "61 under -1" is on top.
    const auto placed = [](const std::vector<Placed>& list) {
        QStringList texts;
        for (const Placed& entry : list)
            texts.append(QStringLiteral("%1 under %2").arg(entry.uid).arg(entry.above));
        return texts.join(u' ');
    };
    if (!changes.changed.empty())
        parts.append(QStringLiteral("changed ") + uids(changes.changed));
    if (!changes.removed.empty())
        parts.append(QStringLiteral("removed ") + uids(changes.removed));
    if (!changes.added.empty())
        parts.append(QStringLiteral("added ") + placed(changes.added));
    if (!changes.moved.empty())
        parts.append(QStringLiteral("moved ") + placed(changes.moved));
    return parts.join(QStringLiteral("; "));
}

}

// Every test makes its own manager, so no history, trash or stash passes from one to the next. A
// slot ending in _data supplies the rows for the slot of the same name without that ending.
class TestProjectUndo : public QObject
{
    Q_OBJECT

private slots:
    // A load by itself is no step to undo. With an empty history the three calls report failure
    // and leave the objects as they were.
    void nothingToUndoOrRedo()
    {
        ProjectManager manager;
        manager.loadProject(project(), {});
        QVERIFY(!manager.isUndoEnabled());
        QVERIFY(!manager.isRedoEnabled());
        QVERIFY(!manager.undo());
        QVERIFY(!manager.redo());
        QVERIFY(!manager.snapshotCancel());
        QVERIFY(!manager.isRedoEnabled());
        QCOMPARE(uidsOf(manager.objects()), QList<int>({1, 2, 3}));
    }

    // The history keeps ten steps. An eleventh snapshot pushes out the oldest, and the ten that
    // remain can be walked back and forward again without loss.
    void elevenSnapshotsGiveTenUndos()
    {
        ProjectManager manager;
        manager.loadProject(project(), {});
        // Each snapshot holds the x just set, so the eleven of them hold x 0 to 10.
        for (int x = 0; x <= 10; ++x) {
            manager.object(1)->setX(x);
            manager.snapshot();
        }
        // This state is in no snapshot. It makes the first undo visible, from 11 to 10, and must
        // be kept by that undo for the last redo.
        manager.object(1)->setX(11);

        // Ten undos, to x 10, 9 and so on down to 1. The snapshot with x 0 was the oldest and is
        // gone.
        for (int x = 10; x >= 1; --x) {
            QVERIFY2(manager.undo(), qPrintable(QStringLiteral("undo back to x %1").arg(x)));
            QCOMPARE(manager.object(1)->x(), x);
        }
        // An undo refused at the end of the history must not move the project either: x stays 1.
        QVERIFY(!manager.isUndoEnabled());
        QVERIFY(!manager.undo());
        QCOMPARE(manager.object(1)->x(), 1);

        // Redo passes the same states upwards, from 2 to 11. The 11 comes back only because undo
        // saved the state it was leaving.
        for (int x = 2; x <= 11; ++x) {
            QVERIFY(manager.redo());
            QCOMPARE(manager.object(1)->x(), x);
        }
        QVERIFY(!manager.redo());
        QVERIFY(manager.isUndoEnabled());
    }

    // A new snapshot starts another line of edits, and the steps undone before it no longer fit
    // the project, so redo is dropped as soon as the snapshot is taken, even before an edit
    // follows.
    void snapshotAfterUndoEmptiesRedo()
    {
        ProjectManager manager;
        manager.loadProject(project(), {});
        manager.snapshot();
        manager.object(1)->setX(20);
        QVERIFY(manager.undo());
        QVERIFY(manager.isRedoEnabled());

        manager.snapshot();
        QVERIFY(!manager.isRedoEnabled());
        QVERIFY(!manager.redo());
        // The refused redo must leave x at the 10 of the undo and not bring back the 20.
        QCOMPARE(manager.object(1)->x(), 10);
    }

    // Two snapshots and one undo leave one step on either side, so both the undo and the redo side
    // have something to lose when the history is cleared, and again when a project is loaded.
    void loadAndClearEmptyTheHistory()
    {
        ProjectManager manager;
        manager.loadProject(project(), {});
        manager.snapshot();
        manager.snapshot();
        QVERIFY(manager.undo());
        manager.clearUndoRedoHistory();
        QVERIFY(!manager.isUndoEnabled());
        QVERIFY(!manager.isRedoEnabled());

        manager.snapshot();
        manager.snapshot();
        QVERIFY(manager.undo());
        manager.loadProject(project(), {});
        QVERIFY(!manager.isUndoEnabled());
        QVERIFY(!manager.isRedoEnabled());
    }

    // A deletion moves the object to the trash and renumbers the layers above it. Undo has to
    // reverse both, and redo has to repeat both, with the trash following the project each time.
    void undoOfADeletion()
    {
        ProjectManager manager;
        manager.loadProject(project(), {});
        manager.snapshot();
        manager.deleteObject(1);
        QCOMPARE(uidsOf(manager.objectsInTrash()), QList<int>({1}));

        QVERIFY(manager.undo());
        // The others take back the layers the deletion renumbered, which changes nothing else of them.
        QCOMPARE(manager.historyChanges().added, std::vector<Placed>({{1, 2}}));
        QVERIFY(manager.historyChanges().changed.empty());
        QVERIFY(manager.historyChanges().removed.empty());
        QVERIFY(manager.historyChanges().moved.empty());
        // Back in its layer, not after the others.
        QCOMPARE(uidsOf(manager.objects()), QList<int>({1, 2, 3}));
        // The object is back in the project, so it may not remain in the trash as well; the same
        // uid would then be held twice.
        QVERIFY(manager.objectsInTrash().empty());
        QCOMPARE(manager.object(1)->x(), 10);
        QCOMPARE(manager.object(1)->name(), QStringLiteral("Shape 1"));

        QVERIFY(manager.redo());
        // The deleted object is taken away, not restored; the others are renumbered again.
        QCOMPARE(manager.historyChanges().removed, std::vector<int>({1}));
        QVERIFY(manager.historyChanges().changed.empty());
        QVERIFY(manager.historyChanges().added.empty());
        QCOMPARE(uidsOf(manager.objects()), QList<int>({2, 3}));
        QVERIFY(manager.object(1) == nullptr);
        // Redo leaves the object in the trash, just as the deletion did, so it can still be
        // restored from there under its old name.
        QCOMPARE(uidsOf(manager.objectsInTrash()), QList<int>({1}));
        QCOMPARE(manager.objectsInTrash().front()->name(), QStringLiteral("Shape 1"));
    }

    // One change among many objects: the step names exactly what differs and touches nothing else:
    // every other object keeps its identity and is neither given its JSON again nor settled.
    void oneChangeAmongManyTouchesOnlyItsObject_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("redo");
        QTest::addColumn<QString>("expected");
        // The objects kept that are given their JSON again and settled.
        QTest::addColumn<QList<int>>("restored");

        // Shape 30 is the one edited, deleted or moved. Only an edit puts it into the last column,
        // because there the kept object itself must take its old values back.
        QTest::newRow("undo of an edit") << 60 << "edit" << false << "changed 30" << QList<int>{30};
        QTest::newRow("redo of an edit") << 60 << "edit" << true << "changed 30" << QList<int>{30};
        // The added shape gets the uid after the count, here 61, and lies on top, hence "under -1"
        // when redo brings it back.
        QTest::newRow("undo of an addition") << 60 << "add" << false << "removed 61" << QList<int>{};
        QTest::newRow("redo of an addition") << 60 << "add" << true << "added 61 under -1" << QList<int>{};
        QTest::newRow("undo of a deletion") << 60 << "delete" << false << "added 30 under 31" << QList<int>{};
        QTest::newRow("redo of a deletion") << 60 << "delete" << true << "removed 30" << QList<int>{};
        // Only 30 is named, although its move changes the place of the objects it passes: those
        // keep their order among themselves. The last column is empty, so even 30 is only moved
        // and keeps its marked status.
        QTest::newRow("undo of a move to the top layer") << 60 << "top" << false << "moved 30 under 31" << QList<int>{};
        QTest::newRow("redo of a move to the top layer") << 60 << "top" << true << "moved 30 under -1" << QList<int>{};
        QTest::newRow("undo of a move to the bottom layer") << 60 << "bottom" << false << "moved 30 under 31" << QList<int>{};
        QTest::newRow("redo of a move to the bottom layer") << 60 << "bottom" << true << "moved 30 under 1" << QList<int>{};
        // The objects' JSON is kept in pieces of 256: here the unchanged ones end where a piece does.
        QTest::newRow("undo of an addition after two whole pieces") << 512 << "add" << false << "removed 513" << QList<int>{};
        QTest::newRow("redo of an addition after two whole pieces") << 512 << "add" << true << "added 513 under -1" << QList<int>{};
        // An edit in the first piece together with an addition behind the last one: the step must
        // find both, and not stop at the first difference.
        QTest::newRow("undo of an edit with an addition after two whole pieces") << 512 << "editAndAdd" << false << "changed 30; removed 513" << QList<int>{30};
        QTest::newRow("redo of an edit with an addition after two whole pieces") << 512 << "editAndAdd" << true << "changed 30; added 513 under -1" << QList<int>{30};
        // Object 256 is the last of the first piece and 257 the first of the second, so the place
        // of the object brought back is given by one from the next piece.
        QTest::newRow("undo of a deletion ending a piece") << 512 << "delete256" << false << "added 256 under 257" << QList<int>{};
        QTest::newRow("redo of a deletion ending a piece") << 512 << "delete256" << true << "removed 256" << QList<int>{};
    }

    // Runs one row: makes the change, goes to the state from which the step starts, marks the
    // objects there, takes the step and then checks the report, the marks and the JSON.
    void oneChangeAmongManyTouchesOnlyItsObject()
    {
        QFETCH(int, count);
        QFETCH(QString, change);
        QFETCH(bool, redo);
        QFETCH(QString, expected);
        QFETCH(QList<int>, restored);
        ProjectManager manager;
        manager.loadProject(manyShapes(count), {});
        // The two states to compare with at the end: this one is what undo must give, the one
        // taken after the change is what redo must give.
        const QJsonObject before = manager.toJson();
        manager.snapshot();
        // Shape 30 stands at x 20, so an edit takes it to 23.
        ObjectInterface* middle = manager.object(30);
        if (change == u"edit")
            middle->setX(middle->x() + 3);
        else if (change == u"add")
            QCOMPARE(manager.addObject(Kind::Shape, Variable::None)->uid(), count + 1);
        else if (change == u"delete")
            manager.deleteObject(30);
        else if (change == u"editAndAdd") {
            middle->setX(middle->x() + 3);
            QCOMPARE(manager.addObject(Kind::Shape, Variable::None)->uid(), count + 1);
        } else if (change == u"delete256")
            manager.deleteObject(256);
        else if (change == u"top")
            middle->setLayer(60);
        else if (change == u"bottom")
            middle->setLayer(1);
        const QJsonObject after = manager.toJson();
        // A redo needs an undone step first. The marks are set only after this, so they fall on
        // the objects that the redo itself finds.
        if (redo)
            QVERIFY(manager.undo());

        // Applying JSON or settling would clear a status no shape of these files has.
        std::map<int, ObjectInterface*> held;
        // The map remembers which object stood behind a uid. A step may destroy some of them, so
        // the pointers are only compared afterwards and not followed.
        for (ObjectInterface* object : manager.objects()) {
            held[object->uid()] = object;
            setStatus(object, Status::NoFont);
        }
        QVERIFY(redo ? manager.redo() : manager.undo());

        QCOMPARE(describe(manager.historyChanges()), expected);
        for (ObjectInterface* object : manager.objects()) {
            const auto kept = held.find(object->uid());
            // A uid not held before belongs to an object the step has just made; it has no earlier
            // identity or mark to check.
            if (kept == held.end())
                continue;
            QCOMPARE(object, kept->second);
            // The mark must still be there on the objects outside the last column and must be gone
            // from those in it, so a missing restore is caught as well as a needless one.
            QCOMPARE(object->status() == Status::NoFont, !restored.contains(object->uid()));
        }
        // What comes back is the state of the snapshot, layers and order included.
        QJsonObject expectedJson = redo ? after : before;
        QJsonObject json = manager.toJson();
        // These two values are left out of the comparison on both sides; the rest of the project
        // has to match exactly.
        for (QJsonObject* each : {&expectedJson, &json}) {
            each->remove(QStringLiteral("ModificationDate"));
            each->remove(QStringLiteral("DropsCount"));
        }
        QCOMPARE(json, expectedJson);
    }

    // An object that was added and then undone leaves no trace in the trash, unlike a deleted one.
    // Redo has to make it anew, with the uid and the name it had.
    void undoOfAnAdditionDestroysTheObject()
    {
        ProjectManager manager;
        manager.loadProject(project(), {});
        manager.snapshot();
        // The uid is kept and not the pointer, since the undo below destroys the object.
        const int added = manager.addObject(Kind::Shape, Variable::None)->uid();

        QVERIFY(manager.undo());
        QCOMPARE(uidsOf(manager.objects()), QList<int>({1, 2, 3}));
        // Surplus objects are destroyed, not trashed.
        QVERIFY(manager.objectsInTrash().empty());

        QVERIFY(manager.redo());
        QCOMPARE(manager.historyChanges().added, std::vector<Placed>({{added, -1}}));
        QCOMPARE(uidsOf(manager.objects()), QList<int>({1, 2, 3, added}));
        QCOMPARE(manager.object(added)->name(), QStringLiteral("Shape 4"));
    }

    // Moving an object on the canvas keeps its layer, so it counts as changed and not as moved.
    // The same object takes the old position back, and a pointer held by a caller stays usable
    // through undo and redo.
    void undoOfAMoveKeepsTheObject()
    {
        ProjectManager manager;
        manager.loadProject(project(), {});
        ObjectInterface* moved = manager.object(2);
        manager.snapshot();
        moved->setPosition(120, 20);

        QVERIFY(manager.undo());
        QCOMPARE(manager.historyChanges().changed, std::vector<int>({2}));
        QCOMPARE(manager.object(2), moved);
        QCOMPARE(QPoint(moved->x(), moved->y()), QPoint(40, 2));
        QCOMPARE(uidsOf(manager.objects()), QList<int>({1, 2, 3}));

        QVERIFY(manager.redo());
        QCOMPARE(manager.historyChanges().changed, std::vector<int>({2}));
        QCOMPARE(manager.object(2), moved);
        QCOMPARE(QPoint(moved->x(), moved->y()), QPoint(120, 20));
    }

    // Two objects beside the edited one carry different statuses through the undo, and both must
    // keep their own.
    void unchangedObjectsAreLeftAlone()
    {
        ProjectManager manager;
        manager.loadProject(project(), {});
        ObjectInterface* first = manager.object(1);
        ObjectInterface* third = manager.object(3);
        manager.snapshot();
        manager.object(2)->setX(100);
        // The status is not in the JSON: reapplying the JSON would reset it.
        setStatus(first, Status::NoFont);
        setStatus(third, Status::NoImage);

        QVERIFY(manager.undo());
        QCOMPARE(manager.object(2)->x(), 40);
        QCOMPARE(manager.object(1), first);
        QCOMPARE(manager.object(3), third);
        QCOMPARE(first->status(), Status::NoFont);
        QCOMPARE(third->status(), Status::NoImage);
    }

    // Cancelling goes back to the last snapshot as undo does, here from x 20 to 10, but uses the
    // snapshot up and offers no redo of what was dropped.
    void snapshotCancelRestoresWithoutRedo()
    {
        ProjectManager manager;
        manager.loadProject(project(), {});
        manager.snapshot();
        manager.object(1)->setX(20);
        manager.snapshotCancel();
        QCOMPARE(manager.object(1)->x(), 10);
        QVERIFY(!manager.isUndoEnabled());
        QVERIFY(!manager.isRedoEnabled());
    }

    // Cancelling neither adds a redo step nor removes those already there. The snapshots hold x 10
    // and 20 and the project ends at 30; after one undo the redo side holds the 30.
    void snapshotCancelLeavesTheRedoSteps()
    {
        ProjectManager manager;
        manager.loadProject(project(), {});
        manager.snapshot();
        manager.object(1)->setX(20);
        manager.snapshot();
        manager.object(1)->setX(30);
        QVERIFY(manager.undo());
        QCOMPARE(manager.object(1)->x(), 20);

        QVERIFY(manager.snapshotCancel());
        QCOMPARE(manager.object(1)->x(), 10);
        QVERIFY(!manager.isUndoEnabled());
        QVERIFY(manager.isRedoEnabled());
        // The first cancel took the last snapshot, so a second one has nothing to return to.
        QVERIFY(!manager.snapshotCancel());

        // A redo step carries a state of its own and not a difference: it leads from x 10 straight
        // to 30, past the cancelled 20.
        QVERIFY(manager.redo());
        QCOMPARE(manager.object(1)->x(), 30);
    }

    // A text whose script makes its content, brought back by undo, is written at once with the
    // frame it had, before any refresh or picture.
    void scriptedTextBroughtBackKeepsItsSize()
    {
        // Without the interpreter the test fails instead of being skipped, so a machine lacking it
        // cannot pass unnoticed.
        const QString php = QStandardPaths::findExecutable(QStringLiteral("php"));
        QVERIFY2(!php.isEmpty(), "the PHP command-line interpreter (Debian package php-cli) is not installed");
        const ScriptTimeLimit scriptTime;
        QTemporaryDir folder;
        QDir(folder.path()).mkpath(QStringLiteral("scripts"));
        QFile script(folder.filePath(QStringLiteral("scripts/twice.php")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script gets the content as its first argument and the file for its result as the
        // second. "Lot 7" becomes "Lot 7 Lot 7", so the frame depends on what the script wrote and
        // not on the content alone.
        script.write("<?php file_put_contents($argv[2], $argv[1] . ' ' . $argv[1]);");
        script.close();

        ProjectManager manager;
        manager.setPhpInterpreterPath(php);
        manager.setScriptsFilesDirectoryPath(folder.filePath(QStringLiteral("scripts")));
        manager.setTmpPath(folder.path());
        QVERIFY(manager.createProject(PrinterTypes::Halvar, 200, 32));
        manager.addObject(ObjectInterface::PrintoutsObject::Shape, ObjectInterface::PrintoutsObjectVariableType::None);
        auto* text = dynamic_cast<TextObjectInterface*>(
            manager.addObject(ObjectInterface::PrintoutsObject::Text, ObjectInterface::PrintoutsObjectVariableType::None));
        QVERIFY(text);
        text->setContent(QStringLiteral("Lot 7"));
        text->setScript(QStringLiteral("twice.php"));
        manager.refreshObjectsContent();
        manager.render();
        // If the script had failed, the comparison below would say nothing about a scripted text.
        QVERIFY(manager.objects().back()->status() != ObjectInterface::ObjectStatus::ScriptExecutionError);
        const QJsonObject before = manager.toJson().value(QStringLiteral("Objects")).toArray().last().toObject();
        QVERIFY(before.value(QStringLiteral("Width")).toInt() > 8);

        manager.snapshot();
        // The text pointer is not used after this line. The object that undo brings back is
        // reached through the list, where it is the last, above the shape.
        manager.deleteObject(text->uid());
        QVERIFY(manager.undo());
        const QJsonObject after = manager.toJson().value(QStringLiteral("Objects")).toArray().last().toObject();
        QCOMPARE(after, before);
        QVERIFY(manager.objects().back()->status() != ObjectInterface::ObjectStatus::NoContent);
    }

    // Undo has to work even for a project whose printer type is not recognised. The three edits
    // after the one snapshot, to a position, the trash and the width, come back in a single step.
    void unknownPrinterTypeGetsEverythingBack()
    {
        ProjectManager manager;
        manager.loadProject(project(QStringLiteral("Unknown")), {});
        QCOMPARE(manager.printerType(), PrinterTypes::Unknown);
        manager.snapshot();
        manager.object(1)->setX(90);
        manager.deleteObject(2);
        manager.setWidth(300);

        QVERIFY(manager.undo());
        QCOMPARE(manager.width(), 200);
        QCOMPARE(manager.object(1)->x(), 10);
        QCOMPARE(uidsOf(manager.objects()), QList<int>({1, 2, 3}));
        QVERIFY(manager.objectsInTrash().empty());

        QVERIFY(manager.redo());
        QCOMPARE(manager.width(), 300);
        QCOMPARE(manager.object(1)->x(), 90);
        QCOMPARE(uidsOf(manager.objects()), QList<int>({1, 3}));
        QCOMPARE(uidsOf(manager.objectsInTrash()), QList<int>({2}));
    }

    // A print distance of 6000 does not pass validation. Undo must bring it back all the same,
    // because it was the state of the project when the snapshot was taken.
    void parametersComeBack_data()
    {
        QTest::addColumn<int>("savedPrintDistance");

        QTest::newRow("valid parameters") << 100;
        QTest::newRow("parameters failing their validation") << 6000;
    }

    void parametersComeBack()
    {
        QFETCH(int, savedPrintDistance);

        ProjectManager manager;
        manager.loadProject(project(), {});
        manager.parameters()->setPrintDistance(savedPrintDistance);
        manager.snapshot();
        // The parameters change together with objects, so a restore that stopped at parameters it
        // rejects would also leave shape 1 at 90 and shape 3 in the trash.
        manager.parameters()->setPrintDistance(50);
        manager.object(1)->setX(90);
        manager.deleteObject(3);

        QVERIFY(manager.undo());
        QCOMPARE(manager.parameters()->printDistance(), savedPrintDistance);
        QCOMPARE(manager.object(1)->x(), 10);
        QCOMPARE(uidsOf(manager.objects()), QList<int>({1, 2, 3}));
        QVERIFY(manager.objectsInTrash().empty());

        QVERIFY(manager.redo());
        QCOMPARE(manager.parameters()->printDistance(), 50);
        QCOMPARE(manager.object(1)->x(), 90);
    }

    // The picture is checked beside the stored numbers: after each step it must be drawn at the
    // size that came back.
    void sizeComesBack()
    {
        ProjectManager manager;
        manager.loadProject(project(), {});
        manager.snapshot();
        manager.setWidth(300);
        manager.setHeight(40);

        QVERIFY(manager.undo());
        QCOMPARE(manager.width(), 200);
        QCOMPARE(manager.height(), 32);
        QCOMPARE(manager.render().size(), QSize(200, 32));

        QVERIFY(manager.redo());
        QCOMPARE(manager.width(), 300);
        QCOMPARE(manager.height(), 40);
        QCOMPARE(manager.render().size(), QSize(300, 40));
    }

    // At a width of 50 a shape at x 70 no longer fits and is moved inwards. Setting the width back
    // to 200 would not return it, so undo must restore the position too.
    void narrowingIsUndoneWithThePositions()
    {
        ProjectManager manager;
        manager.loadProject(project(), {});
        manager.snapshot();
        manager.setWidth(50);
        QVERIFY(manager.object(3)->x() < 70);

        QVERIFY(manager.undo());
        QCOMPARE(manager.width(), 200);
        QCOMPARE(manager.object(3)->x(), 70);
    }

    // The stash stands outside the history: steps neither empty it nor add to it. After the redo
    // shape 1 is deleted again, and the stash still gives a copy with its position and name.
    void stashSurvivesUndoAndRedo()
    {
        ProjectManager manager;
        manager.loadProject(project(), {});
        manager.stashObject(1);
        manager.snapshot();
        manager.deleteObject(1);

        QVERIFY(manager.undo());
        QCOMPARE(manager.stashSize(), 1);
        QVERIFY(manager.redo());
        QCOMPARE(manager.stashSize(), 1);
        ObjectInterface* pasted = manager.pasteLastStashObject();
        QVERIFY(pasted);
        QCOMPARE(pasted->x(), 10);
        QCOMPARE(pasted->name(), QStringLiteral("Shape 1"));
    }

    // Applying JSON clears an object's status; what undo and redo bring back must end with the
    // status a load of the same JSON gives.
    void restoredObjectsGetTheStatusOfALoad()
    {
        ProjectManager manager;
        manager.loadProject(project(), {});
        ObjectInterface* edited = manager.object(2);
        auto* shape = dynamic_cast<ShapeObjectInterface*>(edited);
        // A line width of 40 fails validation for this shape and 2 passes, so the states on either
        // side of the snapshot differ in status as well as in JSON.
        shape->setLineWidth(40);
        edited->validate();
        QCOMPARE(edited->status(), Status::ValidationError);
        manager.snapshot();
        shape->setLineWidth(2);
        edited->validate();
        QCOMPARE(edited->status(), Status::Ok);

        QVERIFY(manager.undo());
        QCOMPARE(manager.object(2), edited);
        QCOMPARE(shape->lineWidth(), 40);
        // A second manager loads the JSON as undo left it and supplies the status to expect.
        ProjectManager loaded;
        loaded.loadProject(manager.toJson(), {});
        QCOMPARE(loaded.object(2)->status(), Status::ValidationError);
        QCOMPARE(edited->status(), Status::ValidationError);

        QVERIFY(manager.redo());
        QCOMPARE(edited->status(), Status::Ok);
    }

    // Choosing an image file changes both the stored name and the drawn picture, and undo has to
    // take back both.
    void undoTakesAChosenPictureAway()
    {
        QTemporaryDir images;
        QImage logo(6, 4, QImage::Format_ARGB32_Premultiplied);
        logo.fill(Qt::black);
        QVERIFY(logo.save(images.filePath(QStringLiteral("logo.png"))));

        ProjectManager manager;
        manager.setImagesDirectoryPath(images.path());
        manager.loadProject(project(), {});
        ObjectInterface* added = manager.addObject(Kind::Image, Variable::None);
        QVERIFY(added);
        // As the program does with every object it adds.
        added->validate();
        const int uid = added->uid();
        const QJsonObject before = dynamic_cast<Object*>(added)->toJson();
        const QImage pictureBefore = manager.render();
        manager.snapshot();
        dynamic_cast<ImageObjectInterface*>(added)->setImageFile(QStringLiteral("logo.png"));
        // Shows that the logo is really drawn; otherwise equal pictures at the end would prove
        // nothing.
        QVERIFY(manager.render() != pictureBefore);

        QVERIFY(manager.undo());
        // The object is looked up by its uid again, so the test does not depend on whether undo
        // kept it or made a new one.
        auto* restored = dynamic_cast<ImageObjectInterface*>(manager.object(uid));
        QVERIFY(restored);
        QCOMPARE(restored->imageFile(), QString());
        QCOMPARE(dynamic_cast<Object*>(manager.object(uid))->toJson(), before);
        QCOMPARE(manager.render(), pictureBefore);
    }
};

// The class is declared in a .cpp file, so the code that moc generates for its Q_OBJECT has to be
// included below.
QTEST_MAIN(TestProjectUndo)
#include "tst_projectundo.moc"
