/*
 * Checks that a list model over a project's objects shows them top layer first and tells its views
 * exactly what changed. Most tests build a project through the fixture, hand its objects to the
 * model, change objects in the project or through the model, and compare the rows and the recorded
 * signals with the objects themselves. The model does not see an edit by itself: a test renders
 * the project, which updates the objects' statuses, and then has the rows read again, in full, for
 * the alerts alone or for one edited object. After undo and redo the history changes go to the
 * model before that reading. The longest tests also keep a follower, which holds what a view would
 * know from the announcements alone, so a change that was not announced shows up as a difference.
 */
#include "objectinterfacewrapper.h"
#include "objectslistmodel.h"
#include "shapeobjectinterfacewrapper.h"

#include "interfaces/imageobjectinterface.h"
#include "interfaces/shapeobjectinterface.h"
#include "interfaces/textobjectinterface.h"
#include "project/projectmanager.h"
#include "support/modelfollower.h"

#include <QAbstractItemModelTester>
#include <QSortFilterProxyModel>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using Kind = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;
using Status = ObjectInterface::ObjectStatus;
using Parameter = ObjectInterface::ObjectParameters;
using Model = ObjectsListModel;

namespace {

// A project whose objects were added in the given order, so the first is on layer 1.
struct Fixture
{
    // The member initializers, the two testers among them, run before this body, so the testers
    // already watch the model when its first rows come in through reset().
    explicit Fixture(const QList<Kind>& kinds, Variable variable = Variable::None)
    {
        // The project has to exist before the first object is added. The 200 is the extent the
        // tests measure x against: a shape at x 195 reaches past it and gets a warning.
        manager.createProject(PrinterTypes::Halvar, 200, 32);
        for (Kind kind : kinds)
            objects.append(manager.addObject(kind, variable));
        reset();
    }

    void reset()
    {
        std::list<ObjectInterface*> scratch = manager.objects();
        model.resetObjects(scratch);
    }

    // As the editor takes the project back after undo or redo: with the objects the step restored.
    void restore() { model.applyHistoryChanges(manager.historyChanges(), manager); }

    // The rows after a rendered step, as the editor reads them: after undo or redo from the objects
    // the step restored, with the alerts alone read again; after any other step all anew.
    void readAfter(const QString& step)
    {
        // Order matters on the undo and redo road: restore() first brings the rows in line with
        // the objects the step put back, and only then are the alerts read for them. Any other
        // step resets the rows and reads everything.
        if (step == u"undo" || step == u"redo") {
            restore();
            model.refreshRows(Model::Reading::AlertsOnly);
        } else {
            reset();
            model.refreshRows();
        }
    }

    QVariant data(int row, int role) const { return model.data(model.index(row), role); }

    // Row order from top to bottom, so the name of the object on the highest layer comes first.
    QStringList rowNames() const
    {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names.append(data(row, Model::nameRole).toString());
        return names;
    }

    // Gives row numbers, not uids, in ascending order whatever the order of selection was.
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (int row = 0; row < model.rowCount(); ++row)
            if (data(row, Model::isSelectedRole).toBool())
                rows.append(row);
        return rows;
    }

    // The rows name the project's objects as it holds them now, in its order reversed, which is
    // top layer first, and read them.
    void verifyRowsMatchTheProject()
    {
        // The list is fetched from the project afresh instead of taken from the objects member,
        // because that member keeps the pointers of the start and does not follow additions,
        // deletions or undo.
        std::list<ObjectInterface*> current = manager.objects();
        QList<ObjectInterface*> expected(current.rbegin(), current.rend());
        QCOMPARE(model.rowCount(), expected.size());
        int alerted = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            // Layers count from 1 at the bottom without gaps. With 3 objects, row 0 must be on
            // layer 3 and row 2 on layer 1. A QCOMPARE that fails here leaves only this helper;
            // the calling test is marked as failed but runs on.
            QCOMPARE(expected[row]->layer(), int(expected.size()) - row);
            QCOMPARE(data(row, Model::idRole).toInt(), expected[row]->uid());
            QCOMPARE(data(row, Model::nameRole).toString(), expected[row]->name());
            // The comparison adds 1 for each object with a status other than Ok, so the expected
            // count comes from the objects and not from the model's own alert roles.
            alerted += expected[row]->status() != Status::Ok;
        }
        QCOMPARE(model.alertedCount(), alerted);
        QCOMPARE(model.alertedObjects()->rowCount(), alerted);
    }

    // The order of these members is needed: they are destroyed in reverse, so the testers go
    // before the models they watch, and the model goes before the project whose objects it was
    // given.
    ProjectManager manager;
    // Index 0 is the bottom layer, so with n objects at the start, objects[i] is on row n - 1 - i.
    // Many tests below rely on this mapping.
    QList<ObjectInterface*> objects;
    Model model;
    // Each tester checks the rules for item models at every signal and reports a breach as a
    // failure of the running test, so every test with a fixture checks them too, for the alerted
    // rows as well.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    QAbstractItemModelTester alertedTester{model.alertedObjects(), QAbstractItemModelTester::FailureReportingMode::QtTest};
};

// Reads the uids out of one recorded selection signal, whose first argument is the list. Calls
// count from 0, and the given one must have been recorded.
QList<int> uidsFrom(const QSignalSpy& spy, int call)
{
    return spy.at(call).at(0).value<QList<int>>();
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the test of the same name, which then runs once for each row and fetches its columns with
// QFETCH.
class TestObjectsListModel : public QObject
{
    Q_OBJECT

private slots:
    void emptyModelHasNoRowsAndNoData()
    {
        Model model;
        QCOMPARE(model.rowCount(), 0);
        // An index asked for in an empty model is invalid already; the next check passes an
        // invalid index outright. Both must give an invalid QVariant and not touch a row.
        QVERIFY(!model.data(model.index(0), Model::nameRole).isValid());
        QVERIFY(!model.data(QModelIndex(), Model::idRole).isValid());
        QCOMPARE(model.roleNames().value(Model::shapeTypeRole), QByteArray("shapeTypeRole"));
        // Pins the number itself: 256 is Qt::UserRole, the first role Qt leaves to applications.
        QCOMPARE(int(Model::nameRole), 256);
    }

    void topLayerIsTheFirstRow()
    {
        Fixture fixture({Kind::Shape, Kind::Shape, Kind::Shape});
        QCOMPARE(fixture.model.rowCount(), 3);
        for (int row = 0; row < 3; ++row) {
            // Row 0 pairs with objects[2] on layer 3, row 2 with objects[0] on layer 1.
            QCOMPARE(fixture.data(row, Model::idRole).toInt(), fixture.objects[2 - row]->uid());
            QCOMPARE(fixture.objects[2 - row]->layer(), 3 - row);
        }
        // The model answers its own roles only; even a name is not given under the display role.
        QVERIFY(!fixture.data(0, Qt::DisplayRole).isValid());

        // A new object goes on the top layer, so putting its row in front keeps the order right
        // without a reset. The row count goes from 3 to 4.
        ObjectInterface* added = fixture.manager.addObject(Kind::Text, Variable::None);
        fixture.model.prependObject(added);
        QCOMPARE(fixture.data(0, Model::idRole).toInt(), added->uid());
        QCOMPARE(fixture.model.rowCount(), 4);
    }

    // Built by hand and not with the fixture, because here each object needs a variable type of
    // its own, while the fixture gives one to all.
    void typesOfEachRow()
    {
        ProjectManager manager;
        manager.createProject(PrinterTypes::Halvar, 200, 32);
        ObjectInterface* barcode = manager.addObject(Kind::Barcode, Variable::Counter);
        ObjectInterface* special = manager.addObject(Kind::Special, Variable::None);
        ObjectInterface* line = manager.addObject(Kind::Shape, Variable::None);
        // Set before the model gets the objects, so the row is read with the line type from the
        // start.
        dynamic_cast<ShapeObjectInterface*>(line)->setShapeType(ShapeObjectInterface::ShapeType::Line);
        ObjectInterface* text = manager.addObject(Kind::Text, Variable::DateTime);
        Model model;
        std::list<ObjectInterface*> scratch = manager.objects();
        model.resetObjects(scratch);

        // One line for each row, top layer first, which is the reverse of the order in which the
        // objects were added above: the text came last and is on row 0. Objects that are no shapes
        // must report the shape type None.
        struct Expected
        {
            ObjectInterface* object;
            ObjectInterfaceWrapper::ObjectType type;
            ObjectInterfaceWrapper::VariableType variable;
            ShapeObjectInterfaceWrapper::Type shape;
        };
        const QList<Expected> rows{
            {text, ObjectInterfaceWrapper::ObjectType::Text, ObjectInterfaceWrapper::VariableType::DateTime,
             ShapeObjectInterfaceWrapper::Type::None},
            {line, ObjectInterfaceWrapper::ObjectType::Shape, ObjectInterfaceWrapper::VariableType::None,
             ShapeObjectInterfaceWrapper::Type::Line},
            {special, ObjectInterfaceWrapper::ObjectType::Special, ObjectInterfaceWrapper::VariableType::None,
             ShapeObjectInterfaceWrapper::Type::None},
            {barcode, ObjectInterfaceWrapper::ObjectType::Barcode, ObjectInterfaceWrapper::VariableType::Counter,
             ShapeObjectInterfaceWrapper::Type::None},
        };
        for (int row = 0; row < rows.size(); ++row) {
            const QModelIndex index = model.index(row);
            QCOMPARE(model.data(index, Model::nameRole).toString(), rows[row].object->name());
            QCOMPARE(model.data(index, Model::objectTypeRole).value<ObjectInterfaceWrapper::ObjectType>(), rows[row].type);
            QCOMPARE(model.data(index, Model::variableTypeRole).value<ObjectInterfaceWrapper::VariableType>(),
                     rows[row].variable);
            QCOMPARE(model.data(index, Model::shapeTypeRole).value<ShapeObjectInterfaceWrapper::Type>(), rows[row].shape);
        }
    }

    // Read in full after an edit, the alerts alone after a change of the selection, or with the row of
    // the one object edited: the same alerts on every row.
    void alertsFollowTheObjectStatus_data()
    {
        QTest::addColumn<Model::Reading>("reading");
        QTest::newRow("everything") << Model::Reading::Everything;
        QTest::newRow("alerts only") << Model::Reading::AlertsOnly;
        QTest::newRow("one object edited") << Model::Reading::EditedObject;
    }

    void alertsFollowTheObjectStatus()
    {
        QFETCH(Model::Reading, reading);
        Fixture fixture({Kind::Shape, Kind::Shape, Kind::Shape, Kind::Image});
        // Row 3: a clean shape. Row 2: a line width out of range. Row 1: outside the print area.
        ObjectInterface* clean = fixture.objects[0];
        auto* invalid = dynamic_cast<ShapeObjectInterface*>(fixture.objects[1]);
        ObjectInterface* outside = fixture.objects[2];
        auto* image = dynamic_cast<ImageObjectInterface*>(fixture.objects[3]);
        invalid->setLineWidth(99);
        invalid->setX(150);
        // With the left edge at 195 of 200 the shape crosses the border of the print area, which
        // is a warning and not an invalid value.
        outside->setX(195);
        image->setImageFile(QStringLiteral("missing.png"));
        fixture.manager.render();
        invalid->validate();
        // The statuses are checked on the objects before the model reads them, so a failure here
        // points at the project and one further down at the model.
        QCOMPARE(clean->status(), Status::Ok);
        QCOMPARE(invalid->status(), Status::ValidationError);
        QCOMPARE(outside->status(), Status::OutsidePrintingArea);
        QCOMPARE(fixture.objects[3]->status(), Status::NoImage);
        // Attached after the edits and the render, so the one signal counted below can come only
        // from refreshRows.
        QSignalSpy changed(&fixture.model, &Model::dataChanged);

        // No uid is passed, not even for the reading of one edited object. The alerts of all rows
        // must come out the same in that case too.
        fixture.model.refreshRows(reading);

        // Three rows change their alerts, yet a single signal covers them. Its third argument
        // names just the alert roles, so views need not read names or types again.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(),
                 QList<int>({Model::alertTypeRole, Model::alertMessagesRole, Model::alertDetailsRole}));
        // Objects and rows run in opposite directions: row 0 is the image, objects[3], and row 3
        // the clean shape, objects[0].
        const auto alert = [&](int row) { return fixture.data(row, Model::alertTypeRole).value<Model::AllertType>(); };
        const auto messages = [&](int row) { return fixture.data(row, Model::alertMessagesRole).toList(); };
        QCOMPARE(alert(0), Model::AllertType::Error);
        QCOMPARE(messages(0), QVariantList({QVariant::fromValue(Status::NoImage)}));
        QCOMPARE(alert(1), Model::AllertType::Warning);
        QCOMPARE(messages(1), QVariantList({QVariant::fromValue(Status::OutsidePrintingArea)}));
        QCOMPARE(alert(2), Model::AllertType::ValidationError);
        // For a validation error the messages name the invalid parameters; for the other alerts,
        // as on rows 0 and 1, they hold the status itself.
        QCOMPARE(messages(2), QVariantList({QVariant::fromValue(Parameter::LineWidth)}));
        QCOMPARE(alert(3), Model::AllertType::None);
        QVERIFY(messages(3).isEmpty());
    }

    // A row whose object stays invalid shows every invalid value as it comes and goes.
    // Read after an edit, or after a change of the selection, whose picture may differ as much when a
    // file changed behind the program's back (a script's, an image's).
    void validationMessagesFollowUnderOneStatus_data()
    {
        QTest::addColumn<Model::Reading>("reading");
        QTest::newRow("after an edit") << Model::Reading::Everything;
        QTest::newRow("after a selection") << Model::Reading::AlertsOnly;
        QTest::newRow("after an edit of the object") << Model::Reading::EditedObject;
    }

    // The status stays ValidationError throughout while the list goes from line width, to name and
    // line width, to name alone. A model that compared only the status would miss the last two
    // changes.
    void validationMessagesFollowUnderOneStatus()
    {
        QFETCH(Model::Reading, reading);
        Fixture fixture({Kind::Shape});
        auto* shape = dynamic_cast<ShapeObjectInterface*>(fixture.objects[0]);
        // Validation, render and reading run in this order for every step. The uid is passed with
        // each kind of reading, though it is the reading of one edited object that is about a
        // single row.
        const auto refresh = [&] {
            shape->validate();
            fixture.manager.render();
            fixture.model.refreshRows(reading, shape->uid());
            QCOMPARE(shape->status(), Status::ValidationError);
            QCOMPARE(fixture.data(0, Model::alertTypeRole).value<Model::AllertType>(), Model::AllertType::ValidationError);
        };
        const auto messages = [&] { return fixture.data(0, Model::alertMessagesRole).toList(); };
        shape->setLineWidth(99);
        refresh();
        QCOMPARE(messages(), QVariantList({QVariant::fromValue(Parameter::LineWidth)}));
        // An empty name is accepted by the setter, which returns true; it becomes an error only
        // when validate() runs in refresh().
        QVERIFY(shape->setName(QString()));
        refresh();
        // The name comes before the line width although the line width broke first, so the list
        // does not follow the order in which the values went wrong.
        QCOMPARE(messages(), QVariantList({QVariant::fromValue(Parameter::Name), QVariant::fromValue(Parameter::LineWidth)}));
        shape->setLineWidth(2);
        refresh();
        QCOMPARE(messages(), QVariantList({QVariant::fromValue(Parameter::Name)}));
    }

    // The two columns run in parallel: the text at step i must give the missing characters at step
    // i. A step with no characters expects no warning at all.
    void missingGlyphsNameTheCharactersAndTheFont_data()
    {
        QTest::addColumn<QStringList>("contents");
        QTest::addColumn<QStringList>("characters");

        QTest::newRow("Ukrainian Friday with U+02BC") << QStringList{QStringLiteral("пʼятниця")}
                                                      << QStringList{QStringLiteral("\u02BC")};
        // The status is the same after both steps and only the details differ, so this row catches
        // a model that rereads an alert only when the status changes. Of the second text the space
        // and the digits are not reported, since the font has them.
        QTest::newRow("other characters under the same warning")
            << QStringList{QStringLiteral("пʼятниця"), QStringLiteral("Ανάλωση 13")}
            << QStringList{QStringLiteral("\u02BC"), QStringLiteral("Ανάλωση")};
        QTest::newRow("Latin text has no warning") << QStringList{QStringLiteral("пʼятниця"), QStringLiteral("LOT 13")}
                                                   << QStringList{QStringLiteral("\u02BC"), QString()};
    }

    // After each edit, as the editor reads it: the warning with the characters and the font file.
    void missingGlyphsNameTheCharactersAndTheFont()
    {
        QFETCH(QStringList, contents);
        QFETCH(QStringList, characters);

        Fixture fixture({Kind::Text});
        auto* text = dynamic_cast<TextObjectInterface*>(fixture.objects[0]);
        // The steps edit one and the same object, so each reading starts from the alert the step
        // before left on the row.
        for (qsizetype step = 0; step < contents.size(); ++step) {
            text->setContent(contents.at(step));
            fixture.manager.render();
            fixture.model.refreshRows(Model::Reading::EditedObject, fixture.objects[0]->uid());
            const QVariantList messages = fixture.data(0, Model::alertMessagesRole).toList();
            const QVariantList details = fixture.data(0, Model::alertDetailsRole).toList();
            // When the warning goes, its type, messages and details must all go together; none may
            // keep the value of the step before.
            if (characters.at(step).isEmpty()) {
                QCOMPARE(fixture.data(0, Model::alertTypeRole).value<Model::AllertType>(), Model::AllertType::None);
                QVERIFY(messages.isEmpty());
                QVERIFY(details.isEmpty());
                continue;
            }
            QCOMPARE(fixture.data(0, Model::alertTypeRole).value<Model::AllertType>(), Model::AllertType::Warning);
            QCOMPARE(messages, QVariantList({QVariant::fromValue(Status::MissingGlyphs)}));
            // Messages and details go side by side: the one message has one detail, itself a list
            // with the missing characters first and the font file second.
            QCOMPARE(details, QVariantList({QStringList{characters.at(step), QStringLiteral("Font_32x24.pcf")}}));
        }
    }

    // Row 3 and row 1 break and are fixed again; the panel's rows and the count follow each refresh.
    void alertedRowsFollowTheAlerts()
    {
        Fixture fixture({Kind::Shape, Kind::Shape, Kind::Shape, Kind::Shape});
        AlertedObjectsModel* alerted = fixture.model.alertedObjects();
        // With dynamic sorting and filtering on, the proxy filters a row again when the source
        // announces a change of its data, so nobody has to refresh the panel by hand.
        QVERIFY(alerted->dynamicSortFilter());
        QCOMPARE(alerted->sourceModel(), &fixture.model);
        QCOMPARE(alerted->roleNames(), fixture.model.roleNames());
        QSignalSpy count(&fixture.model, &Model::alertedCountChanged);
        QCOMPARE(fixture.model.alertedCount(), 0);
        QCOMPARE(alerted->rowCount(), 0);
        // A proxy row that does not exist maps to -1, here already for row 0 because no object has
        // an alert yet.
        QCOMPARE(alerted->sourceRow(0), -1);

        const auto refresh = [&] {
            fixture.manager.render();
            fixture.model.refreshRows();
        };
        // objects[0] is on row 3 and passes the right edge; objects[2] is on row 1 and passes the
        // left one.
        fixture.objects[0]->setX(195);
        fixture.objects[2]->setX(-5);
        refresh();
        QCOMPARE(fixture.model.alertedCount(), 2);
        // Two objects get an alert in one refresh, but the count is announced once, going straight
        // from 0 to 2.
        QCOMPARE(count.count(), 1);
        QCOMPARE(alerted->rowCount(), 2);
        // The panel keeps the order of the full list: its row 0 is row 1 there, and its row 1 is
        // row 3.
        QCOMPARE(alerted->sourceRow(0), 1);
        QCOMPARE(alerted->sourceRow(1), 3);
        QCOMPARE(alerted->sourceRow(2), -1);
        QCOMPARE(alerted->sourceRow(-1), -1);
        QCOMPARE(alerted->index(1, 0).data(Model::nameRole).toString(), fixture.objects[0]->name());

        // A refresh that changes no alert leaves the count alone.
        refresh();
        QCOMPARE(count.count(), 1);

        fixture.objects[2]->setX(20);
        refresh();
        QCOMPARE(fixture.model.alertedCount(), 1);
        QCOMPARE(count.count(), 2);
        QCOMPARE(alerted->rowCount(), 1);
        QCOMPARE(alerted->sourceRow(0), 3);

        // An object that comes with an alert counts as its row comes in.
        ObjectInterface* added = fixture.manager.addObject(Kind::Shape, Variable::None);
        // The object is moved and rendered before its row goes in, so it has its warning by then.
        // No refresh follows: the insertion itself must raise the count.
        added->setX(199);
        fixture.manager.render();
        fixture.model.prependObject(added);
        QCOMPARE(fixture.model.alertedCount(), 2);
        QCOMPARE(count.count(), 3);
        QCOMPARE(alerted->sourceRow(0), 0);
        // objects[0] was on row 3 and is pushed to row 4 by the new row in front.
        QCOMPARE(alerted->sourceRow(1), 4);

        // A reset with other rows recounts; none left counts none.
        fixture.objects[0]->setX(10);
        // The uid is read before the object goes, and the pointer is not used after this call. The
        // rows are then given the project's remaining objects before they are checked.
        fixture.manager.deleteObject(added->uid());
        fixture.manager.render();
        fixture.reset();
        QCOMPARE(fixture.model.alertedCount(), 0);
        QCOMPARE(alerted->rowCount(), 0);
        fixture.model.resetObjects({});
        QCOMPARE(fixture.model.alertedCount(), 0);
        // The count went 0, 2, 1, 2, 0, which makes four changes. Emptying the model at the end
        // finds it at 0 already and must not announce it again.
        QCOMPARE(count.count(), 4);
    }

    // Undo and redo change the rows of what the step changed, each on its own, among many rows:
    // no reset, and no other row is told of anything.
    void historyChangesOnlyTheRowsOfTheStep_data()
    {
        // The road is a list of steps split at spaces, of which the last is the undo or redo under
        // test. The other columns count the signals for inserted, removed and moved rows and,
        // under announced, the rows told of changed data.
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("moved");
        QTest::addColumn<int>("announced");

        QTest::newRow("undo of a move") << "move undo" << 0 << 0 << 0 << 0;
        QTest::newRow("redo of a move") << "move undo redo" << 0 << 0 << 0 << 0;
        // Announces nothing although the warning goes away, because the position is not shown in a
        // row and alerts are not part of this count: they are read by refreshRows after the counts
        // are checked.
        QTest::newRow("undo of a move out of the print area") << "out undo" << 0 << 0 << 0 << 0;
        QTest::newRow("undo of a rename") << "rename undo" << 0 << 0 << 0 << 1;
        QTest::newRow("redo of a rename") << "rename undo redo" << 0 << 0 << 0 << 1;
        QTest::newRow("undo of a change of shape") << "reshape undo" << 0 << 0 << 0 << 1;
        QTest::newRow("the same objects again") << "" << 0 << 0 << 0 << 0;
        QTest::newRow("undo of a delete") << "delete undo" << 1 << 0 << 0 << 0;
        QTest::newRow("redo of a delete") << "delete undo redo" << 0 << 1 << 0 << 0;
        QTest::newRow("undo of a new object") << "add undo" << 0 << 1 << 0 << 0;
        QTest::newRow("redo of a new object") << "add undo redo" << 1 << 0 << 0 << 0;
        // One object changes its place and the rows between shift by one, but this must be told as
        // a single move and not as a new layout.
        QTest::newRow("undo of a move to the top layer") << "top undo" << 0 << 0 << 1 << 0;
        QTest::newRow("redo of a move to the top layer") << "top undo redo" << 0 << 0 << 1 << 0;
        QTest::newRow("undo of a move to the bottom layer") << "bottom undo" << 0 << 0 << 1 << 0;
        QTest::newRow("undo of a reorder in the list") << "reorder undo" << 0 << 0 << 1 << 0;
    }

    void historyChangesOnlyTheRowsOfTheStep()
    {
        QFETCH(QString, road);
        QFETCH(int, inserted);
        QFETCH(int, removed);
        QFETCH(int, moved);
        QFETCH(int, announced);
        Fixture fixture(QList<Kind>(40, Kind::Shape));
        // The uid is kept and not the pointer, since a step may delete the object and undo may
        // bring it back; each edit looks it up again. objects[20] is on layer 21 of 40, which is
        // row 19.
        const int middle = fixture.objects[20]->uid();
        const QStringList steps = road.split(u' ', Qt::SkipEmptyParts);
        for (qsizetype at = 0; at < steps.size(); ++at) {
            const QString& step = steps[at];
            // Each step ends as the editor ends it: a render, then the rows from the project.
            if (step == u"undo") {
                QVERIFY(fixture.manager.undo());
            } else if (step == u"redo") {
                QVERIFY(fixture.manager.redo());
            } else {
                // The snapshot is taken before the edit, so undo has the state from before it to
                // return to.
                fixture.manager.snapshot();
                ObjectInterface* object = fixture.manager.object(middle);
                if (step == u"move") {
                    object->setX(object->x() + 7);
                } else if (step == u"out") {
                    object->setX(195);
                } else if (step == u"rename") {
                    object->setName(QStringLiteral("Renamed"));
                } else if (step == u"reshape") {
                    auto* shape = dynamic_cast<ShapeObjectInterface*>(object);
                    using Type = ShapeObjectInterface::ShapeType;
                    shape->setShapeType(shape->shapeType() == Type::Ellipse ? Type::Rectangle : Type::Ellipse);
                } else if (step == u"delete") {
                    fixture.manager.deleteObject(middle);
                } else if (step == u"add") {
                    fixture.manager.addObject(Kind::Shape, Variable::None);
                } else if (step == u"top") {
                    object->setLayer(40);
                } else if (step == u"bottom") {
                    object->setLayer(1);
                } else if (step == u"reorder") {
                    // Row 19 is the middle object. This reorder goes through the model, as a drag
                    // in the list would, and takes the object to row 3.
                    fixture.model.onItemMoved(19, 3);
                }
            }
            fixture.manager.render();
            // Only the last step is watched.
            if (at + 1 < steps.size())
                fixture.readAfter(step);
        }
        // The spies and the follower are made after the loop. They start with the rows as they
        // stood before the last step, so what earlier steps announced is not counted.
        QSignalSpy resets(&fixture.model, &Model::modelReset);
        QSignalSpy layouts(&fixture.model, &Model::layoutChanged);
        QSignalSpy insertions(&fixture.model, &Model::rowsInserted);
        QSignalSpy removals(&fixture.model, &Model::rowsRemoved);
        QSignalSpy moves(&fixture.model, &Model::rowsMoved);
        const ModelFollower follower(&fixture.model);

        // An empty road has taken no step, so nothing is restored and every count below must stay
        // 0.
        if (!steps.isEmpty())
            fixture.restore();

        QCOMPARE(resets.count(), 0);
        QCOMPARE(layouts.count(), 0);
        QCOMPARE(insertions.count(), inserted);
        QCOMPARE(removals.count(), removed);
        QCOMPARE(moves.count(), moved);
        // In the signals for inserted, removed and moved rows, arguments 1 and 2 are the first and
        // last row. Equal values mean that each signal is about one row.
        for (const QSignalSpy* spy : {&insertions, &removals, &moves}) {
            for (const QList<QVariant>& call : *spy)
                QCOMPARE(call.at(1).toInt(), call.at(2).toInt());
        }
        // Checked before the alerts are read, since that reading may announce rows of its own.
        QCOMPARE(follower.announcedRows(), announced);
        // Views hear of exactly what changed: what they keep is what they would read afresh.
        fixture.model.refreshRows(Model::Reading::AlertsOnly);
        QCOMPARE(follower.rows(), ModelFollower::read(fixture.model));
        fixture.verifyRowsMatchTheProject();
    }

    // Rows leaving for none (a project closed) and coming into none (the next one opened) are
    // announced as removed and inserted, never as a reset: a view that keeps its rows for reuse
    // keeps the leaving ones and shows the coming ones in them.
    void emptyingAndFillingAnnounceRowsNotAReset()
    {
        Fixture fixture({Kind::Shape, Kind::Text, Kind::Barcode});
        QSignalSpy resets(&fixture.model, &Model::modelReset);
        QSignalSpy removed(&fixture.model, &Model::rowsRemoved);
        QSignalSpy inserted(&fixture.model, &Model::rowsInserted);
        const ModelFollower follower(&fixture.model);

        fixture.model.resetObjects({});
        QCOMPARE(fixture.model.rowCount(), 0);
        QCOMPARE(follower.rows(), ModelFollower::read(fixture.model));
        fixture.reset();
        QCOMPARE(fixture.model.rowCount(), 3);
        QCOMPARE(follower.rows(), ModelFollower::read(fixture.model));

        QCOMPARE(resets.count(), 0);
        // All three rows leave in one signal and come back in one, not in one for each row.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(inserted.count(), 1);
        fixture.verifyRowsMatchTheProject();
    }

    // The rows keep what they show between announcements; over a seeded series of selections,
    // renames, shape changes, moves, invalid values coming and going (alone or together, so that
    // a validation error changes its list under the same status), additions, undo and redo, a
    // view that follows the announcements
    // holds what a model made afresh over the same objects and selection shows.
    void announcedRowsEqualAFreshModel()
    {
        // The image, whose file is missing, has an error from the start.
        Fixture fixture({Kind::Shape, Kind::Text, Kind::Shape, Kind::Barcode, Kind::Shape, Kind::Image});
        const ModelFollower follower(&fixture.model);
        // The seed is fixed, so the series is the same in every run and the round named in a
        // failure can be reached again.
        QRandomGenerator random(48);
        // The list is a local copy, but the pointer taken from it belongs to the project and stays
        // usable after the list is gone. The project must hold at least one object, as bounded()
        // needs a range that is not empty.
        const auto someObject = [&] {
            std::list<ObjectInterface*> objects = fixture.manager.objects();
            return *std::next(objects.begin(), random.bounded(int(objects.size())));
        };
        for (int round = 0; round < 120; ++round) {
            // Taken before the step, as the range for the random rows below.
            const int rows = fixture.model.rowCount();
            // As the editor reads after each: a change of the selection, a move, undo and redo (which
            // reread the rows of the objects they restored as they reload the list) read the alerts
            // alone; an edit of one object's own properties the alerts and its row; a change of layers everything.
            const int step = random.bounded(13);
            // Steps 2, 3, 9 and 10 change this choice through editing() below, so reading
            // everything is left for step 5, an addition, and step 8, a move in the list.
            Model::Reading reading = step < 2 || step == 4 || step == 6 || step == 7 || step == 11 || step == 12 ? Model::Reading::AlertsOnly
                                                                                      : Model::Reading::Everything;
            int edited = -1;
            // Notes which object is edited and passes it through, so it can wrap the choice of an
            // object. In steps 3 and 9 it runs before the cast: if the object is no shape, nothing
            // is edited but the row is still read as an edited one.
            const auto editing = [&](ObjectInterface* object) {
                reading = Model::Reading::EditedObject;
                edited = object->uid();
                return object;
            };
            switch (step) {
            case 0:
                // The range runs from -1 to the number of rows, both included. With 6 rows, -1 and
                // 6 name no row and must change nothing.
                fixture.model.updateSelection(random.bounded(-1, rows + 1), random.bounded(2) == 1);
                break;
            case 1: {
                QList<int> uids;
                for (ObjectInterface* object : fixture.manager.objects()) {
                    // Each object is taken with a chance of one in three, so the list may be empty
                    // and then clears the selection.
                    if (random.bounded(3) == 0)
                        uids.append(object->uid());
                }
                fixture.model.setSelectedUids(uids);
                break;
            }
            case 2: {
                ObjectInterface* object = editing(someObject());
                fixture.manager.snapshot();
                object->setName(QStringLiteral("Name %1").arg(round));
                // The name is announced here, ahead of the reading at the end of the round, so the
                // row must stay right when it is read twice.
                fixture.model.refreshName(object->uid());
                break;
            }
            case 3:
                if (auto* shape = dynamic_cast<ShapeObjectInterface*>(editing(someObject()))) {
                    fixture.manager.snapshot();
                    shape->setShapeType(ShapeObjectInterface::ShapeType(random.bounded(3)));
                }
                break;
            case 4:
                fixture.manager.snapshot();
                someObject()->setX(random.bounded(-20, 220));
                break;
            case 5: {
                fixture.manager.snapshot();
                ObjectInterface* added = fixture.manager.addObject(Kind::Shape, Variable::None);
                fixture.model.prependObject(added);
                break;
            }
            case 6:
                // The result is not looked at: the changes are applied in any case, also when
                // there was no step to go back to.
                fixture.manager.undo();
                fixture.restore();
                break;
            case 7:
                fixture.manager.redo();
                fixture.restore();
                break;
            case 9:
                if (auto* shape = dynamic_cast<ShapeObjectInterface*>(editing(someObject()))) {
                    fixture.manager.snapshot();
                    // A width of 2 is valid and 99 is not, so the error comes and goes at random,
                    // at times next to the invalid name of step 10.
                    shape->setLineWidth(random.bounded(2) == 0 ? 2 : 99);
                    // As the bridge does after an edit.
                    shape->validate();
                }
                break;
            case 12: {
                // A small move over the edge of the print area and back, which a picture drawn around
                // the object alone shows and which changes its warning.
                fixture.manager.snapshot();
                ObjectInterface* object = someObject();
                // An object 20 wide goes to x 190 and covers 190 to 210, half of it past the edge
                // at 200. When it is picked again, 190 is above 150 and it goes back to 100.
                object->setX(object->x() > 150 ? 100 : 200 - object->width() / 2);
                break;
            }
            case 11:
                // A picture another caller asked for, as the image provider does, whose rows are not
                // read: the next reading must not take its statuses for unchanged.
                fixture.manager.snapshot();
                someObject()->setX(random.bounded(-20, 220));
                fixture.manager.render();
                someObject()->setY(random.bounded(-10, 40));
                break;
            case 10: {
                ObjectInterface* object = editing(someObject());
                fixture.manager.snapshot();
                object->setName(random.bounded(2) == 0 ? QString() : QStringLiteral("Named %1").arg(round));
                object->validate();
                fixture.model.refreshName(object->uid());
                break;
            }
            default:
                // Reached by step 8, the one number without a case. Both rows exist; when they are
                // equal the call changes nothing.
                fixture.model.onItemMoved(random.bounded(rows), random.bounded(rows));
                break;
            }
            // As the editor ends every step: a render, then the rows hear of what it drew.
            fixture.manager.render();
            // The damage of the last render goes along with the reading, so it has to be asked for
            // after the render above and before another one.
            fixture.model.refreshRows(reading, edited, fixture.manager.lastRenderDamage());

            // Gathered from the rows in row order, not in the order of selection. That is enough
            // here, as the rows are compared by what they show.
            QList<int> selected;
            for (int row = 0; row < fixture.model.rowCount(); ++row) {
                if (fixture.data(row, Model::isSelectedRole).toBool())
                    selected.append(fixture.data(row, Model::idRole).toInt());
            }
            Model fresh;
            fresh.resetObjects(fixture.manager.objects());
            fresh.setSelectedUids(selected);
            const QString at = QStringLiteral("round %1").arg(round);
            // Two different faults are told apart. The first check fails when the model changed a
            // row without announcing it; the second when what was announced is not what the
            // objects now hold.
            QVERIFY2(follower.rows() == ModelFollower::read(fixture.model), qPrintable(at));
            QVERIFY2(follower.rows() == ModelFollower::read(fresh), qPrintable(at));
        }
    }

    void selectingARowMakesItTheOnlyOne()
    {
        Fixture fixture({Kind::Shape, Kind::Shape, Kind::Shape});
        QSignalSpy selected(&fixture.model, &Model::selectedObjectsChanged);
        // Rows 1 and 2 are chosen without appending, so each choice replaces the one before.
        // Choosing row 2 again leaves it selected but is still signalled, which makes three
        // signals.
        fixture.model.updateSelection(1, false);
        fixture.model.updateSelection(2, false);
        fixture.model.updateSelection(2, false);

        QCOMPARE(selected.count(), 3);
        QCOMPARE(uidsFrom(selected, 2), QList<int>({fixture.objects[0]->uid()}));
        QCOMPARE(fixture.selectedRows(), QList<int>({2}));
        // The alert selection flag is set when the row is the only one selected; the next test
        // shows it off for all rows while two are selected.
        QVERIFY(fixture.data(2, Model::isAlertSelectedRole).toBool());
    }

    void appendingTogglesARow()
    {
        Fixture fixture({Kind::Shape, Kind::Shape, Kind::Shape});
        const int top = fixture.objects[2]->uid();
        const int middle = fixture.objects[1]->uid();
        QSignalSpy selected(&fixture.model, &Model::selectedObjectsChanged);

        fixture.model.updateSelection(0, false);
        // The signalled uids go from top alone to top and middle, in the order of selection.
        fixture.model.updateSelection(1, true);
        QCOMPARE(uidsFrom(selected, 1), QList<int>({top, middle}));
        for (int row = 0; row < 3; ++row)
            QVERIFY(!fixture.data(row, Model::isAlertSelectedRole).toBool());

        // A selected uid taken out and put back goes to the end.
        fixture.model.updateSelection(0, true);
        fixture.model.updateSelection(0, true);
        QCOMPARE(uidsFrom(selected, 3), QList<int>({middle, top}));
        // One that was not selected comes and goes.
        fixture.model.updateSelection(2, true);
        fixture.model.updateSelection(2, true);
        // Every toggle is signalled, six in all. The lists were: top; top, middle; middle; middle,
        // top; middle, top, bottom; middle, top.
        QCOMPARE(selected.count(), 6);
        QCOMPARE(uidsFrom(selected, 5), QList<int>({middle, top}));
        QCOMPARE(fixture.selectedRows(), QList<int>({0, 1}));
    }

    // A selection set from outside updates the rows with one change of data but does not raise the
    // selection signal, which would send the caller its own change back.
    void selectionFromTheFacadeIsNotEchoed()
    {
        Fixture fixture({Kind::Shape, Kind::Shape});
        QSignalSpy selected(&fixture.model, &Model::selectedObjectsChanged);
        QSignalSpy changed(&fixture.model, &Model::dataChanged);
        // 12345 stands for a uid that no object has; it must select no row and not disturb the one
        // that is found.
        fixture.model.setSelectedUids({fixture.objects[0]->uid(), 12345});
        QCOMPARE(selected.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(fixture.selectedRows(), QList<int>({1}));

        // The selection outlives a reset of the rows.
        fixture.reset();
        QCOMPARE(fixture.selectedRows(), QList<int>({1}));
    }

    void rowsThatNameNothingChangeNothing()
    {
        Fixture fixture({Kind::Shape, Kind::Shape});
        QSignalSpy selected(&fixture.model, &Model::selectedObjectsChanged);
        QSignalSpy moved(&fixture.model, &Model::itemMoved);
        QSignalSpy changed(&fixture.model, &Model::dataChanged);
        // With two rows, 2 is just past the end and -1 just before the start. The moves below try
        // the same two borders as target and as source, and a move onto the row itself.
        fixture.model.updateSelection(2, false);
        fixture.model.updateSelection(-1, true);
        fixture.model.onItemMoved(0, 0);
        fixture.model.onItemMoved(0, 2);
        fixture.model.onItemMoved(-1, 0);
        fixture.model.refreshName(12345);
        // Nothing has been selected up to here, so there is no object whose layer could change.
        fixture.model.changeSelectedItemLayer(Model::LayerChangeDirection::Up);
        // Counts cannot be negative, so a sum of 0 means that none of the three signals came.
        QCOMPARE(selected.count() + moved.count() + changed.count(), 0);
    }

    void movingARowChangesItsLayer_data()
    {
        // The target is the row the object ends on, not the gap it is dropped into, so its new
        // layer is 4 - to: from row 3 to row 1 gives layer 3.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("layer");
        QTest::addColumn<QList<int>>("order");

        // Rows start as D(4) C(3) B(2) A(1); the list names object indexes 3 = D ... 0 = A.
        QTest::newRow("bottom up two") << 3 << 1 << 3 << QList<int>({3, 0, 2, 1});
        QTest::newRow("top to bottom") << 0 << 3 << 1 << QList<int>({2, 1, 0, 3});
        // The smallest move down shows the meaning of the target best: C goes from row 1 to row 2
        // and swaps with B, where a target read as a gap would leave it in place.
        QTest::newRow("one down") << 1 << 2 << 2 << QList<int>({3, 1, 2, 0});
    }

    void movingARowChangesItsLayer()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, layer);
        QFETCH(QList<int>, order);
        Fixture fixture({Kind::Shape, Kind::Shape, Kind::Shape, Kind::Shape});
        // Row 0 is D, the last object added, hence 3 - from.
        ObjectInterface* moving = fixture.objects[3 - from];
        QSignalSpy moved(&fixture.model, &Model::itemMoved);

        fixture.model.onItemMoved(from, to);

        QCOMPARE(moving->layer(), layer);
        QCOMPARE(moved.count(), 1);
        QStringList expected;
        for (int object : order)
            expected.append(fixture.objects[object]->name());
        QCOMPARE(fixture.rowNames(), expected);
        // The objects between the two rows must be renumbered as well, so that the layers still
        // run from 4 to 1 without a gap or a double.
        for (int row = 0; row < 4; ++row)
            QCOMPARE(fixture.objects[order[row]]->layer(), 4 - row);
    }

    void theSelectedObjectMovesOneRow()
    {
        Fixture fixture({Kind::Shape, Kind::Shape, Kind::Shape});
        const int top = fixture.objects[2]->uid();
        QSignalSpy moved(&fixture.model, &Model::itemMoved);

        // The object is on the top row already, so a step up has nowhere to go and must not signal
        // a move.
        fixture.model.setSelectedUids({top});
        fixture.model.changeSelectedItemLayer(Model::LayerChangeDirection::Up);
        QCOMPARE(moved.count(), 0);

        fixture.model.changeSelectedItemLayer(Model::LayerChangeDirection::Down);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(fixture.data(1, Model::idRole).toInt(), top);

        // With two objects selected the step does nothing: the count of moves stays at 1 from the
        // step before.
        fixture.model.setSelectedUids({top, fixture.objects[0]->uid()});
        fixture.model.changeSelectedItemLayer(Model::LayerChangeDirection::Down);
        QCOMPARE(moved.count(), 1);
    }

    void renamedObjectRefreshesItsRow()
    {
        Fixture fixture({Kind::Shape, Kind::Shape});
        QSignalSpy changed(&fixture.model, &Model::dataChanged);
        fixture.objects[0]->setName(QStringLiteral("Renamed"));
        fixture.model.refreshName(fixture.objects[0]->uid());
        // The spy watches both the renaming and refreshName(), so the two together may announce
        // the row once only.
        QCOMPARE(changed.count(), 1);
        // objects[0] is the lower of two, row 1. Only the name role is listed, so views leave the
        // other roles alone.
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>({Model::nameRole}));
        QCOMPARE(fixture.data(1, Model::nameRole).toString(), QStringLiteral("Renamed"));
    }
};

// Supplies main(), which creates the application object and runs the tests. The moc file is
// included below because a class with Q_OBJECT declared in a source file needs its generated code
// in the same translation unit.
QTEST_MAIN(TestObjectsListModel)
#include "tst_objectslistmodel.moc"
