/*
 * Tests how a project is edited through ProjectManager: creating and resizing it, adding, naming,
 * stacking and picking objects, and moving them through the edit copy, the stash and the trash.
 * The helper functions build a project as JSON. Most tests load it into a manager of their own,
 * act on it by uid, and compare the names, uids or layers read back from the object lists. A
 * function ending in _data fills a table, and the test of the same name runs once for each row. No
 * state passes from one test to the next.
 */
#include "project/projectmanager.h"
#include "project/projectmanagerfactory.h"

#include <QJsonArray>
#include <QSet>
#include <QTest>

using Kind = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;

namespace {

// Gives the JSON of a filled rectangle whose stacking place is stored under "Z". Shapes made
// without a layer share layer 1, so tests that check stacking pass distinct layers.
QJsonObject shape(int uid, const QString& name, const QRect& frame, int layer = 1)
{
    return QJsonObject{
        {"UID", uid}, {"X", frame.x()}, {"Y", frame.y()}, {"Z", layer}, {"Width", frame.width()},
        {"Height", frame.height()}, {"Transparency", true}, {"AutoSize", "FitContentToFrame"}, {"Name", name},
        {"Type", "Shape"}, {"RotationAngle", 0}, {"IsLocked", false}, {"IsEditableByAll", false},
        {"EditBeforeStartPrinting", false},
        {"Shape", QJsonObject{{"Type", "Rectangle"}, {"LineWidth", 1}, {"IsFilled", true}, {"IsInvert", false}}},
    };
}

// Takes the common fields from shape() and swaps the type's own section. "Type" and the section of
// that name have to change together, so the "Shape" section is removed.
QJsonObject special(int uid, const QString& name, const QRect& frame, int layer = 1)
{
    QJsonObject json = shape(uid, name, frame, layer);
    json.remove(QStringLiteral("Shape"));
    json[QStringLiteral("Type")] = QStringLiteral("Special");
    json[QStringLiteral("Special")] = QJsonObject{{"Type", 1}, {"Content", 7}};
    return json;
}

// Used both as input for project() and as the expected result for a newly created project, so a
// change to a value here also changes what createProject is held to.
QJsonObject defaultParameters()
{
    return QJsonObject{{"ParametersFilePath", ""}, {"PrintDistance", 0},      {"TextRepetitions", 1},
                       {"RepetitionDistance", 0}, {"RowMultiply", 1},         {"UpsideDownPrint", false},
                       {"ReversePrint", false},   {"DotSize", 2}};
}

// The uid is fixed at 1, which the tests of a refused creation and of a new uid compare with. The
// printer type is passed as text so that a table can also name an unknown one.
QJsonObject project(const QJsonArray& objects, int width = 200, int height = 32, int rowMultiply = 1,
                    const QString& printerType = QStringLiteral("Halvar"))
{
    QJsonObject parameters = defaultParameters();
    parameters[QStringLiteral("RowMultiply")] = rowMultiply;
    return QJsonObject{{"Version", "1.0"},          {"UID", 1},           {"Width", width},
                       {"Height", height},          {"PrinterType", printerType}, {"DropsCount", 0},
                       {"ProjectParameters", parameters}, {"Objects", objects}};
}

// Uid and layer are both the place in the list counted from 1, so tests can address objects by
// number: {"A", "B"} gives uid 1 at columns 0 to 7 on layer 1 and uid 2 at columns 10 to 17 on
// layer 2.
QJsonArray shapesNamed(const QStringList& names)
{
    QJsonArray objects;
    for (int i = 0; i < names.size(); ++i)
        objects.append(shape(i + 1, names[i], QRect(10 * i, 2, 8, 8), i + 1));
    return objects;
}

// Keeps the order of the list, which for a project's objects is the stacking order from the bottom
// up. Comparing names therefore checks the order too.
QStringList namesOf(const std::list<ObjectInterface*>& objects)
{
    QStringList names;
    for (ObjectInterface* object : objects)
        names.append(object->name());
    return names;
}

// Used on the trash, where the order of the uids is the order of deletion.
QList<int> uidsOf(const std::list<ObjectInterface*>& objects)
{
    QList<int> uids;
    for (ObjectInterface* object : objects)
        uids.append(object->uid());
    return uids;
}

// Read beside namesOf(): the names show who stands where, the layers show that the numbering runs
// from 1 without gaps.
QList<int> layersOf(const std::list<ObjectInterface*>& objects)
{
    QList<int> layers;
    for (ObjectInterface* object : objects)
        layers.append(object->layer());
    return layers;
}

}

class TestProjectEditing : public QObject
{
    Q_OBJECT

private slots:
    // Each row spoils one argument and leaves the other two valid, so a refusal can only come from
    // that one.
    void createProjectRefusesBadArguments_data()
    {
        QTest::addColumn<PrinterTypes>("type");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");

        QTest::newRow("printer type Unknown") << PrinterTypes::Unknown << 200 << 16;
        QTest::newRow("printer type out of range") << static_cast<PrinterTypes>(3) << 200 << 16;
        QTest::newRow("width 0") << PrinterTypes::Halvar << 0 << 16;
        QTest::newRow("negative width") << PrinterTypes::Merrin << -200 << 16;
        QTest::newRow("height 0") << PrinterTypes::Merrin << 200 << 0;
        QTest::newRow("negative height") << PrinterTypes::Halvar << 200 << -1;
    }

    void createProjectRefusesBadArguments()
    {
        QFETCH(PrinterTypes, type);
        QFETCH(int, width);
        QFETCH(int, height);

        ProjectManager manager;
        // The open project is 150 by 24, sizes that appear in no row, so a creation that wrote
        // part of its arguments before refusing would show in the checks below.
        manager.loadProject(project(shapesNamed({"A", "B"}), 150, 24), {});
        QVERIFY(!manager.createProject(type, width, height));
        QCOMPARE(manager.uid(), 1u);
        QCOMPARE(manager.width(), 150);
        QCOMPARE(manager.height(), 24);
        QCOMPARE(namesOf(manager.objects()), QStringList({"A", "B"}));
    }

    void createProjectMakesAnEmptyProjectWithDefaults()
    {
        ProjectManager manager;
        QVERIFY(manager.createProject(PrinterTypes::Merrin, 200, 32));
        QCOMPARE(manager.printerType(), PrinterTypes::Merrin);
        QCOMPARE(manager.width(), 200);
        QCOMPARE(manager.height(), 32);
        QVERIFY(manager.objects().empty());
        QVERIFY(manager.parameters());
        // Compares the whole object, so a missing or an extra parameter fails as well as a wrong
        // value.
        QCOMPARE(manager.toJson()[QStringLiteral("ProjectParameters")].toObject(), defaultParameters());
        QVERIFY(manager.parametersErrors().isEmpty());
        QVERIFY(manager.objectsErrors().isEmpty());
        QCOMPARE(manager.render().size(), QSize(200, 32));
    }

    void createProjectReplacesTheOpenProjectButKeepsTheStash()
    {
        ProjectManager manager;
        manager.loadProject(project(shapesNamed({"A", "B"})), {});
        manager.stashObject(1);
        // Taken before the new project is made, so that the isUndoEnabled() check below follows a
        // snapshot of the old one.
        manager.snapshot();

        QVERIFY(manager.createProject(PrinterTypes::Halvar, 300, 16));
        QVERIFY(manager.objects().empty());
        QCOMPARE(manager.width(), 300);
        QCOMPARE(manager.height(), 16);
        QVERIFY(!manager.isUndoEnabled());
        QCOMPARE(manager.stashSize(), 1);
        // The stash outlives the project it was filled from. The new project is empty, so the name
        // is free and the pasted object keeps it without a number.
        ObjectInterface* pasted = manager.pasteLastStashObject();
        QVERIFY(pasted);
        QCOMPARE(pasted->name(), QStringLiteral("A"));
    }

    void newProjectUid()
    {
        ProjectManager manager;
        manager.loadProject(project(shapesNamed({"A"})), {});
        manager.generateNewProjectUID();
        // A random 32-bit draw equals the old uid 1 with negligible probability.
        QVERIFY(manager.uid() != 1u);
        // Read as a double because the uid is unsigned 32-bit: above 2147483647 it no longer fits
        // the int that toInt() returns, while a double holds each such value exactly.
        QCOMPARE(manager.toJson()[QStringLiteral("UID")].toDouble(), double(manager.uid()));
        QCOMPARE(namesOf(manager.objects()), QStringList({"A"}));
    }

    void setWidthInEditorModeMovesObjectsBack()
    {
        ProjectManager manager;
        manager.loadProject(project({shape(1, "far", QRect(180, 2, 10, 6)), shape(2, "near", QRect(20, 2, 10, 6))}),
                            {});
        manager.setWidth(100);
        QCOMPARE(manager.width(), 100);
        // 32 high: at least ceil(20% of 32) = 7 columns of a 10-wide object stay inside, so x may reach 93.
        QCOMPARE(manager.object(1)->x(), 93);
        // Columns 20 to 29 already lie inside the new width, so this object is left alone. Only x
        // is corrected for the other one, and its y stays 2.
        QCOMPARE(manager.object(2)->x(), 20);
        QCOMPARE(manager.object(1)->y(), 2);
        QCOMPARE(manager.render().size(), QSize(100, 32));
    }

    void setWidthInPrinterModeIsIgnored()
    {
        // The factory returns a raw pointer, and the unique_ptr takes over its deletion.
        std::unique_ptr<PrinterInterface> printer(ProjectManagerFactory::createProjectManager<PrinterInterface*>(1));
        // Compared with an optional holding true, so an empty result fails just as a false one
        // does.
        QCOMPARE(printer->loadProject(project({shape(1, "far", QRect(180, 2, 10, 6))}), {}), std::optional<bool>(true));
        // A second view of the same object, needed because setWidth() is called through the editor
        // interface. It owns nothing and is valid only as long as `printer`.
        auto* editor = dynamic_cast<EditorInterface*>(printer.get());
        QVERIFY(editor);

        editor->setWidth(100);
        QCOMPARE(editor->width(), 200);
        // A manager in editor mode would have moved this object to 93, as in the test above.
        QCOMPARE(editor->object(1)->x(), 180);
        QCOMPARE(editor->render().size(), QSize(200, 32));
    }

    // The expected top is the smaller of 30000 / row multiply and 2^24 / height. For height 16 and
    // row multiply 10 these are 3000 and 1048576, so 3000 holds; for height 1024 and row multiply
    // 1 they are 30000 and 16384, so 16384 holds.
    void widthValidator_data()
    {
        QTest::addColumn<QString>("printerType");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("rowMultiply");
        QTest::addColumn<bool>("modelSetAfterLoad");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<int>("top");

        QTest::newRow("height 16, row multiply 10") << "Halvar" << 16 << 10 << false << 30 << 3000;
        QTest::newRow("height 32, row multiply 3") << "Merrin" << 32 << 3 << false << 30 << 10000;
        QTest::newRow("height 7, row multiply 1") << "Halvar" << 7 << 1 << false << 30 << 30000;
        QTest::newRow("height 1024 limits to 2^24 pixels") << "Halvar" << 1024 << 1 << false << 30 << 16384;
        // The height is a divisor in the pixel limit, so for 0 that limit is left out and only the
        // 30000 remains.
        QTest::newRow("height 0 leaves the maximum") << "Halvar" << 0 << 1 << false << 30 << 30000;
        // Neither limit applies to an unknown printer type: with them, row multiply 10 would give
        // 3000.
        QTest::newRow("printer type Unknown") << "Unknown" << 1024 << 10 << false << 30 << 30000;
        // The row multiply of 10 in the JSON is not used, as the project was loaded without
        // parameters. It counts as 1, and the pixel limit of 2^24 / 1024 decides.
        QTest::newRow("model without parameters uses row multiply 1") << "Unknown" << 1024 << 10 << true << 30 << 16384;
    }

    void widthValidator()
    {
        QFETCH(QString, printerType);
        QFETCH(int, height);
        QFETCH(int, rowMultiply);
        QFETCH(bool, modelSetAfterLoad);
        QFETCH(int, bottom);
        QFETCH(int, top);

        ProjectManager manager;
        manager.loadProject(project({}, 200, height, rowMultiply, printerType), {});
        if (modelSetAfterLoad) {
            // Loading with the type Unknown leaves no parameters object. Setting a known type
            // afterwards takes the validator past its unknown-type case while the parameters are
            // still absent.
            QVERIFY(manager.parameters() == nullptr);
            manager.setPrinterType(PrinterTypes::Halvar);
        }
        const std::unique_ptr<QIntValidator> validator = manager.widthValidator();
        QVERIFY(validator);
        QCOMPARE(validator->bottom(), bottom);
        QCOMPARE(validator->top(), top);
    }

    void addedObjectsAreNamedAndStacked()
    {
        ProjectManager manager;
        QVERIFY(manager.createProject(PrinterTypes::Halvar, 200, 32));
        for (int i = 0; i < 3; ++i)
            QVERIFY(manager.addObject(Kind::Shape, Variable::None));
        QCOMPARE(namesOf(manager.objects()), QStringList({"Shape 1", "Shape 2", "Shape 3"}));
        QCOMPARE(layersOf(manager.objects()), QList<int>({1, 2, 3}));

        // The manager hands out the uids itself, so the second one is read from the list and not
        // assumed to be 2.
        const int second = *std::next(manager.objectsUID().begin());
        QCOMPARE(manager.object(second)->name(), QStringLiteral("Shape 2"));
        manager.deleteObject(second);
        // The layers close up over the deleted object's.
        QCOMPARE(layersOf(manager.objects()), QList<int>({1, 2}));
        ObjectInterface* again = manager.addObject(Kind::Shape, Variable::None);
        QVERIFY(again);
        // The lowest free number is used, not the count plus one: "Shape 1" and "Shape 3" remain,
        // so 2 is free. The layer does not follow the name, as the new object goes on top of the
        // two left, on layer 3.
        QCOMPARE(again->name(), QStringLiteral("Shape 2"));
        QCOMPARE(again->layer(), 3);
        QCOMPARE(manager.object(again->uid()), again);
        QCOMPARE(manager.objectsUID().back(), again->uid());

        ObjectInterface* placeholder = manager.addObject(Kind::Special, Variable::None);
        QVERIFY(placeholder);
        QCOMPARE(placeholder->type(), Kind::Special);
        // Numbers are counted for each type apart: three shapes exist, yet the first special
        // object gets 1.
        QCOMPARE(placeholder->name(), QStringLiteral("Special 1"));
    }

    // The first two rows give a valid type a variable it does not take, the last two give a type
    // that cannot be created.
    void addObjectRefusals_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Variable>("variable");

        QTest::newRow("shape with a counter") << Kind::Shape << Variable::Counter;
        QTest::newRow("special with a date") << Kind::Special << Variable::DateTime;
        QTest::newRow("type None") << Kind::None << Variable::None;
        QTest::newRow("type out of range") << static_cast<Kind>(9) << Variable::None;
    }

    void addObjectRefusals()
    {
        QFETCH(Kind, kind);
        QFETCH(Variable, variable);

        ProjectManager manager;
        manager.loadProject(project(shapesNamed({"A"})), {});
        QVERIFY(manager.addObject(kind, variable) == nullptr);
        // A refusal must leave nothing behind: the list still holds just the loaded object.
        QCOMPARE(namesOf(manager.objects()), QStringList({"A"}));
    }

    void generateUniqueName_data()
    {
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unique");

        QTest::newRow("free name stays") << QStringList{"Shape 1"} << "Logo" << "Logo";
        QTest::newRow("taken name gets (1)") << QStringList{"Text 1"} << "Text 1" << "Text 1(1)";
        QTest::newRow("(1) taken as well gives (2)") << QStringList{"Text 1", "Text 1(1)"} << "Text 1" << "Text 1(2)";
        // The number at the end is cut off before counting, and counting starts at 1. "Logo(3)"
        // becomes "Logo", and "Logo(1)" is free, so the result is neither "Logo(4)" nor
        // "Logo(3)(1)".
        QTest::newRow("numbered name restarts at the first free") << QStringList{"Logo(3)"} << "Logo(3)" << "Logo(1)";
        QTest::newRow("only the last parenthesis is cut") << QStringList{"A(b)(2)"} << "A(b)(2)" << "A(b)(1)";
        // Without an opening parenthesis there is no number to cut, so the whole name is the base.
        QTest::newRow("closing parenthesis without opening") << QStringList{"Logo)"} << "Logo)" << "Logo)(1)";
        QTest::newRow("free empty name stays") << QStringList{"A"} << "" << "";
        QTest::newRow("taken empty name") << QStringList{""} << "" << "Unknown object(1)";
        QTest::newRow("comparison is case-sensitive") << QStringList{"text 1"} << "Text 1" << "Text 1";
    }

    void generateUniqueName()
    {
        QFETCH(QStringList, taken);
        QFETCH(QString, name);
        QFETCH(QString, unique);

        ProjectManager manager;
        manager.loadProject(project(shapesNamed(taken)), {});
        QCOMPARE(manager.generateUniqueName(name), unique);
        // Ties the two methods together: a name counts as unique exactly when generateUniqueName()
        // gives it back unchanged.
        QCOMPARE(manager.checkIfObjectNameIsUnique(name), name == unique);
    }

    void onlyProjectObjectsHoldNames()
    {
        ProjectManager manager;
        manager.loadProject(project(shapesNamed({"Stashed", "Trashed", "Edited"})), {});
        manager.stashObject(1);
        manager.createObjectCopyForEditing(3);
        // The deletions come last because stashing and copying look the object up by uid among the
        // project's objects. After them the names live on only in the stash, the edit copy and the
        // trash.
        manager.deleteObject(1);
        manager.deleteObject(2);
        manager.deleteObject(3);
        QVERIFY(manager.checkIfObjectNameIsUnique("Stashed"));
        QVERIFY(manager.checkIfObjectNameIsUnique("Trashed"));
        QVERIFY(manager.checkIfObjectNameIsUnique("Edited"));
        QCOMPARE(manager.generateUniqueName("Trashed"), QStringLiteral("Trashed"));
    }

    // The target is a place in the stack counted from 1, not a stored layer value. Objects between
    // the old and the new place shift by one: B from 2 to 4 moves C and D down.
    void changeObjectLayer_data()
    {
        QTest::addColumn<QList<int>>("layers");
        QTest::addColumn<int>("uid");
        QTest::addColumn<int>("layer");
        QTest::addColumn<QStringList>("order");

        const QList<int> plain{1, 2, 3, 4, 5};
        QTest::newRow("B up to 4") << plain << 2 << 4 << QStringList{"A", "C", "D", "B", "E"};
        QTest::newRow("D down to 1") << plain << 4 << 1 << QStringList{"D", "A", "B", "C", "E"};
        // Places outside 1 to 5 are clamped to the nearest end, here 9 to 5 and in the next row 0
        // to 1.
        QTest::newRow("C to 9 goes on top") << plain << 3 << 9 << QStringList{"A", "B", "D", "E", "C"};
        QTest::newRow("C to 0 goes to the bottom") << plain << 3 << 0 << QStringList{"C", "A", "B", "D", "E"};
        QTest::newRow("A to the top") << plain << 1 << 5 << QStringList{"B", "C", "D", "E", "A"};
        QTest::newRow("E to the bottom") << plain << 5 << 1 << QStringList{"E", "A", "B", "C", "D"};
        QTest::newRow("C to its own layer") << plain << 3 << 3 << QStringList{"A", "B", "C", "D", "E"};
        QTest::newRow("uid of no object") << plain << 99 << 1 << QStringList{"A", "B", "C", "D", "E"};
        // Shows that 4 means the fourth place: taken as a layer value it would lie below 10 and
        // send B to the bottom.
        QTest::newRow("gapped layers, B up to 4")
            << QList<int>{10, 20, 30, 40, 50} << 2 << 4 << QStringList{"A", "C", "D", "B", "E"};
        // By layer the loaded order is B, D, A, E, C. Moving A from place 3 to place 4 swaps it
        // with E.
        QTest::newRow("unsorted layers, A up to 4")
            << QList<int>{3, 1, 5, 2, 4} << 1 << 4 << QStringList{"B", "D", "E", "A", "C"};
    }

    void changeObjectLayer()
    {
        QFETCH(QList<int>, layers);
        QFETCH(int, uid);
        QFETCH(int, layer);
        QFETCH(QStringList, order);

        const QStringList names{"A", "B", "C", "D", "E"};
        QJsonArray objects;
        for (int i = 0; i < names.size(); ++i)
            objects.append(shape(i + 1, names[i], QRect(2 * i, 2, 8, 8), layers[i]));
        ProjectManager manager;
        manager.loadProject(project(objects), {});

        manager.changeObjectLayer(uid, layer);
        QCOMPARE(namesOf(manager.objects()), order);
        // Whatever gaps the loaded layers had, the stack is numbered 1 to 5 afterwards.
        QCOMPARE(layersOf(manager.objects()), QList<int>({1, 2, 3, 4, 5}));
    }

    void setLayerGoesThroughTheProject()
    {
        ProjectManager manager;
        manager.loadProject(project(shapesNamed({"A", "B", "C"})), {});
        // Called on the object and not on the manager, yet the neighbours must move too: B and C
        // drop to layers 1 and 2 and the project's list is reordered.
        manager.object(1)->setLayer(3);
        QCOMPARE(namesOf(manager.objects()), QStringList({"B", "C", "A"}));
        QCOMPARE(manager.object(1)->layer(), 3);
    }

    // A current uid of -1 means that nothing is selected, and a hit of -1 that nothing lies there.
    // Repeated clicks on one point walk up through the objects under it and start again from the
    // lowest.
    void objectInGivenPoint_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("hit");

        // Uid 1 covers (0..9, 0..9) on layer 1, uid 2 (2..11, 2..11) on layer 2, uid 3 (4..13, 4..13) on layer 3.
        QTest::newRow("first click gives the lowest") << QPoint(5, 5) << -1 << 1;
        QTest::newRow("lowest then middle") << QPoint(5, 5) << 1 << 2;
        QTest::newRow("middle then top") << QPoint(5, 5) << 2 << 3;
        QTest::newRow("top wraps to the lowest") << QPoint(5, 5) << 3 << 1;
        // An object that is not under the point gives no place to go on from, so the walk starts
        // at the lowest.
        QTest::newRow("current not among the hits") << QPoint(5, 5) << 99 << 1;
        // Uid 3 begins at 4, so only uids 1 and 2 cover this point, and after 2 the walk wraps to
        // 1.
        QTest::newRow("two hits, current the upper") << QPoint(3, 3) << 2 << 1;
        QTest::newRow("single hit ignores current") << QPoint(13, 13) << 3 << 3;
        QTest::newRow("top-left corner") << QPoint(0, 0) << -1 << 1;
        QTest::newRow("right edge column") << QPoint(9, 0) << -1 << 1;
        QTest::newRow("just right of the edge") << QPoint(10, 0) << -1 << -1;
        QTest::newRow("bottom edge row") << QPoint(0, 9) << -1 << 1;
        QTest::newRow("just below the edge") << QPoint(0, 10) << -1 << -1;
        QTest::newRow("empty place") << QPoint(50, 20) << 1 << -1;
    }

    void objectInGivenPoint()
    {
        QFETCH(QPoint, point);
        QFETCH(int, current);
        QFETCH(int, hit);

        ProjectManager manager;
        // Listed out of layer order; the load sorts them.
        manager.loadProject(project({shape(3, "top", QRect(4, 4, 10, 10), 3), shape(1, "low", QRect(0, 0, 10, 10), 1),
                                     shape(2, "middle", QRect(2, 2, 10, 10), 2)}),
                            {});
        QCOMPARE(manager.objectInGivenPoint(point.x(), point.y(), current), hit);
    }

    void hiddenObjectsAreHit()
    {
        ProjectManager manager;
        manager.loadProject(project({special(4, "hidden", QRect(20, 4, 10, 10))}), {});
        manager.object(4)->setVisibility(false);
        // The point lies inside columns 20 to 29 and rows 4 to 13. Visibility plays no part in the
        // search, so a hidden object can still be picked.
        QCOMPARE(manager.objectInGivenPoint(25, 8, -1), 4);
    }

    void editCopy()
    {
        ProjectManager manager;
        manager.loadProject(project({shape(1, "A", QRect(10, 2, 8, 8)), shape(2, "B", QRect(30, 2, 8, 8))}), {});
        ObjectInterface* original = manager.object(1);

        ObjectInterface* copy = manager.createObjectCopyForEditing(1);
        QVERIFY(copy);
        QVERIFY(copy != original);
        QCOMPARE(copy->uid(), 1);
        QCOMPARE(copy->name(), QStringLiteral("A"));
        // The copy has the uid of its original but is not one of the project's objects, so the
        // count stays 2 and a lookup by uid still finds the original.
        QCOMPARE(manager.objects().size(), std::size_t(2));

        copy->setPosition(40, 5);
        copy->setWidth(12);
        // Edits stay in the copy until it is applied.
        QCOMPARE(original->x(), 10);
        manager.applyObjectCopy();
        // Applying writes into the existing object and does not put the copy in its place, so
        // pointers to the original stay valid.
        QCOMPARE(manager.object(1), original);
        QCOMPARE(original->x(), 40);
        QCOMPARE(original->y(), 5);
        QCOMPARE(original->width(), 12);
        QCOMPARE(manager.object(2)->x(), 30);
        // The copy stays and can be applied again.
        QCOMPARE(copy->x(), 40);
        copy->setX(44);
        manager.applyObjectCopy();
        QCOMPARE(original->x(), 44);
    }

    void editCopyOfNoObjectDropsTheCopy()
    {
        ProjectManager manager;
        manager.loadProject(project({shape(1, "A", QRect(10, 2, 8, 8))}), {});
        manager.createObjectCopyForEditing(1)->setX(40);
        // A failed request also discards the earlier copy. Were it kept, the next line would apply
        // its x of 40 to object 1.
        QVERIFY(manager.createObjectCopyForEditing(99) == nullptr);
        manager.applyObjectCopy();
        QCOMPARE(manager.object(1)->x(), 10);
    }

    void editCopyOfADeletedObjectChangesNothing()
    {
        ProjectManager manager;
        manager.loadProject(project({shape(1, "A", QRect(10, 2, 8, 8))}), {});
        manager.createObjectCopyForEditing(1)->setX(40);
        manager.deleteObject(1);
        // The copy's target is looked up among the project's objects only, so the one in the trash
        // keeps its x of 10.
        manager.applyObjectCopy();
        QVERIFY(manager.objects().empty());
        QCOMPARE(manager.objectsInTrash().front()->x(), 10);
    }

    void stashAndPaste()
    {
        ProjectManager manager;
        manager.loadProject(
            project({shape(1, "Shape 1", QRect(30, 4, 8, 6), 1), shape(2, "Shape 2", QRect(0, 0, 5, 5), 2)}), {});
        manager.stashObject(1);
        QCOMPARE(manager.stashSize(), 1);
        // An entry carries -1 in place of the uid it was copied from; a real uid is given out when
        // it is pasted.
        QCOMPARE(manager.objectOnStash(0)->uid(), -1);
        QCOMPARE(manager.objectOnStash(0)->name(), QStringLiteral("Shape 1"));
        // The stash holds a copy: later edits of the original do not reach it.
        manager.object(1)->setPosition(90, 9);

        ObjectInterface* first = manager.pasteLastStashObject();
        // With a single entry, index 0 and the last one are the same. Pasting does not use it up,
        // so it can be pasted twice and the stash size stays 1.
        ObjectInterface* second = manager.pasteStashObject(0);
        QVERIFY(first && second);
        QCOMPARE(first->name(), QStringLiteral("Shape 1(1)"));
        QCOMPARE(second->name(), QStringLiteral("Shape 1(2)"));
        const std::list<int> uidList = manager.objectsUID();
        const QList<int> uids(uidList.begin(), uidList.end());
        QCOMPARE(uids.size(), 4);
        // A set drops duplicates, so a size of 4 proves that the four uids differ.
        QCOMPARE(QSet<int>(uids.begin(), uids.end()).size(), 4);
        QVERIFY(!uids.contains(-1));
        for (ObjectInterface* pasted : {first, second}) {
            QCOMPARE(manager.object(pasted->uid()), pasted);
            QCOMPARE(QPoint(pasted->x(), pasted->y()), QPoint(30, 4));
            QCOMPARE(QSize(pasted->width(), pasted->height()), QSize(8, 6));
            QCOMPARE(pasted->type(), Kind::Shape);
        }
        // Each paste goes just over the object copied, at once: the newest nearest to it.
        QCOMPARE(namesOf(manager.objects()), QStringList({"Shape 1", "Shape 1(2)", "Shape 1(1)", "Shape 2"}));
        // Both pastes took layer 2, each lifting what stood there or above by one. The first paste
        // therefore ends on 3, and "Shape 2" goes from 2 to 4.
        QCOMPARE(layersOf(manager.objects()), QList<int>({1, 2, 3, 4}));
        QCOMPARE(manager.stashSize(), 1);
    }

    void stashKeepsEntriesApart()
    {
        ProjectManager manager;
        manager.loadProject(project({shape(1, "Box", QRect(30, 4, 8, 6)), special(2, "Mark", QRect(50, 4, 8, 6))}), {});
        manager.stashObject(1);
        manager.stashObject(2);
        QCOMPARE(manager.pasteStashObject(1)->type(), Kind::Special);
        QCOMPARE(manager.pasteStashObject(0)->type(), Kind::Shape);
        // Index 0 is the oldest entry, so the last one is "Mark". The original and the earlier
        // paste hold "Mark" and "Mark(1)", which leaves "Mark(2)".
        QCOMPARE(manager.pasteLastStashObject()->name(), QStringLiteral("Mark(2)"));

        manager.deleteStashObject(0);
        QCOMPARE(manager.stashSize(), 1);
        // The entries behind a deleted one move up, so "Mark" goes from index 1 to index 0.
        QCOMPARE(manager.objectOnStash(0)->name(), QStringLiteral("Mark"));
        manager.emptyStash();
        QCOMPARE(manager.stashSize(), 0);
        QVERIFY(manager.pasteLastStashObject() == nullptr);
    }

    void stashOutOfRange()
    {
        ProjectManager manager;
        manager.loadProject(project(shapesNamed({"A"})), {});
        QVERIFY(manager.pasteLastStashObject() == nullptr);
        // A uid that no object has adds nothing to the stash and raises no error.
        manager.stashObject(99);
        QCOMPARE(manager.stashSize(), 0);
        manager.stashObject(1);

        QVERIFY(manager.objectOnStash(-1) == nullptr);
        QVERIFY(manager.objectOnStash(1) == nullptr);
        QVERIFY(manager.pasteStashObject(-1) == nullptr);
        // The size is the index just past the last entry, the nearest one that must be refused.
        QVERIFY(manager.pasteStashObject(manager.stashSize()) == nullptr);
        manager.deleteStashObject(-1);
        manager.deleteStashObject(1);
        QCOMPARE(manager.stashSize(), 1);
        QCOMPARE(namesOf(manager.objects()), QStringList({"A"}));
    }

    void deleteMovesToTheTrash()
    {
        ProjectManager manager;
        manager.loadProject(project(shapesNamed({"A", "B", "C"})), {});
        ObjectInterface* b = manager.object(2);
        manager.deleteObject(2);
        manager.deleteObject(1);
        manager.deleteObject(99);

        QCOMPARE(namesOf(manager.objects()), QStringList({"C"}));
        QVERIFY(manager.object(2) == nullptr);
        // New arrivals go to the back, so the list is in order of deletion and not of uid.
        QCOMPARE(uidsOf(manager.objectsInTrash()), QList<int>({2, 1}));
        // A move to the trash keeps the object itself.
        QCOMPARE(manager.objectsInTrash().front(), b);
    }

    void restoreRenamesAndPutsOnTop()
    {
        ProjectManager manager;
        manager.loadProject(
            project({shape(1, "Shape 1", QRect(0, 2, 8, 8), 1), shape(2, "Shape 2", QRect(20, 2, 8, 8), 2)}), {});
        manager.deleteObject(1);
        ObjectInterface* added = manager.addObject(Kind::Shape, Variable::None);
        // The trash holds no names, so "Shape 1" is free for the new object. "Shape 2" has dropped
        // to layer 1, which puts the new one on 2.
        QCOMPARE(added->name(), QStringLiteral("Shape 1"));
        QCOMPARE(added->layer(), 2);

        ObjectInterface* restored = manager.restoreFromTrash(1);
        QVERIFY(restored);
        QCOMPARE(restored->uid(), 1);
        // The uid survives the trash, but the name was taken in the meantime and gets a number.
        // The object goes on top, on layer 3, not back to its old layer 1.
        QCOMPARE(restored->name(), QStringLiteral("Shape 1(1)"));
        QCOMPARE(restored->layer(), 3);
        QCOMPARE(manager.object(1), restored);
        QCOMPARE(manager.objectsUID().back(), 1);
        QVERIFY(manager.objectsInTrash().empty());
        // The object has left the trash, so a second restore finds nothing.
        QVERIFY(manager.restoreFromTrash(1) == nullptr);
    }

    void restoreKeepsAFreeName()
    {
        ProjectManager manager;
        // Loaded on layer 5 so that a restore which kept the old layer would show.
        manager.loadProject(project({shape(1, "Lonely", QRect(0, 2, 8, 8), 5)}), {});
        manager.deleteObject(1);
        ObjectInterface* restored = manager.restoreLastObjectFromTrash();
        QVERIFY(restored);
        QCOMPARE(restored->name(), QStringLiteral("Lonely"));
        // In an empty project the restored object starts at layer 1.
        QCOMPARE(restored->layer(), 1);
        QVERIFY(manager.restoreLastObjectFromTrash() == nullptr);
    }

    void restoreLastTakesTheNewest()
    {
        ProjectManager manager;
        manager.loadProject(project(shapesNamed({"A", "B", "C"})), {});
        manager.deleteObject(3);
        manager.deleteObject(1);
        // The newest is the one deleted last, uid 1, although uid 3 is higher. It returns above B,
        // so the order ends as B, A.
        QCOMPARE(manager.restoreLastObjectFromTrash()->uid(), 1);
        QCOMPARE(uidsOf(manager.objectsInTrash()), QList<int>({3}));
        QCOMPARE(namesOf(manager.objects()), QStringList({"B", "A"}));
    }

    void deleteFromTrashAndEmptyTrash()
    {
        ProjectManager manager;
        manager.loadProject(project(shapesNamed({"A", "B", "C", "D"})), {});
        for (int uid : {1, 2, 3})
            manager.deleteObject(uid);

        // Takes one object out of the middle for good: the others keep their order, and its uid
        // can no longer be restored.
        manager.deleteFromTrash(2);
        manager.deleteFromTrash(99);
        QCOMPARE(uidsOf(manager.objectsInTrash()), QList<int>({1, 3}));
        QVERIFY(manager.restoreFromTrash(2) == nullptr);

        manager.emptyTrash();
        QVERIFY(manager.objectsInTrash().empty());
        QVERIFY(manager.restoreLastObjectFromTrash() == nullptr);
        QCOMPARE(namesOf(manager.objects()), QStringList({"D"}));
    }
};

// The class uses Q_OBJECT inside a source file, so the code moc generates for it has to be
// included after this line; without it the meta-object would be undefined at link time.
QTEST_MAIN(TestProjectEditing)
#include "tst_projectediting.moc"
