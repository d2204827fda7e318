/*
 * Checks how ObjectFactory numbers objects, which class it builds for a type and what a copy
 * carries over. A factory keeps the highest uid; createObject and takeObjectUID use the next one,
 * while recordObjectUID and setHighestObjectUID move the same counter, so the order of calls in a
 * test decides the numbers expected. Copying is called without a factory and takes its uid from
 * the original or resets it. createObject hands over a raw pointer, which the tests put into a
 * unique_ptr at once.
 */
#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/imageobjectinterface.h"
#include "interfaces/shapeobjectinterface.h"
#include "interfaces/textobjectinterface.h"
#include "objects/objectfactory.h"
#include "objects/specialobject.h"
#include "objects/variableobject.h"
#include "support/fakeproject.h"

#include <QTest>

using Type = ObjectInterface::PrintoutsObject;
using VariableType = ObjectInterface::PrintoutsObjectVariableType;

class TestObjectFactory : public QObject
{
    Q_OBJECT

private slots:
    void uidsCountFromOne()
    {
        FakeProject project(1000, 32);
        ObjectFactory factory;
        QCOMPARE(factory.highestObjectUID(), 0);

        std::unique_ptr<Object> first(factory.createObject(Type::Special, VariableType::None, &project));
        std::unique_ptr<Object> second(factory.createObject(Type::Special, VariableType::Counter, &project));
        // A refused type gives null and uses up no uid: after 1 and 2, the object made below still
        // gets 3.
        QVERIFY(!factory.createObject(Type::None, VariableType::None, &project));
        QVERIFY(!factory.createObject(Type(9), VariableType::None, &project));
        std::unique_ptr<Object> third(factory.createObject(Type::Special, VariableType::None, &project));

        QCOMPARE(first->uid(), 1);
        QCOMPARE(second->uid(), 2);
        QCOMPARE(third->uid(), 3);
        QCOMPARE(factory.highestObjectUID(), 3);
    }

    void everyTypeGetsItsClass_data()
    {
        QTest::addColumn<Type>("type");
        QTest::addColumn<VariableType>("variable");
        // The variable type the finished object must report. It differs from the one asked for
        // where the class has no variable: a shape asked for with Counter reports None.
        QTest::addColumn<VariableType>("engine");

        QTest::newRow("text") << Type::Text << VariableType::None << VariableType::None;
        QTest::newRow("text with a counter") << Type::Text << VariableType::Counter << VariableType::Counter;
        QTest::newRow("barcode with a calendar") << Type::Barcode << VariableType::Calendar << VariableType::Calendar;
        QTest::newRow("shape ignores the variable") << Type::Shape << VariableType::Counter << VariableType::None;
        QTest::newRow("image") << Type::Image << VariableType::None << VariableType::None;
        QTest::newRow("special") << Type::Special << VariableType::DateTime << VariableType::None;
    }

    void everyTypeGetsItsClass()
    {
        QFETCH(Type, type);
        QFETCH(VariableType, variable);
        QFETCH(VariableType, engine);

        FakeProject project(1000, 32);
        ObjectFactory factory;
        std::unique_ptr<Object> object(factory.createObject(type, variable, &project));
        QVERIFY(object);
        QCOMPARE(object->type(), type);
        ObjectInterface* face = object.get();
        // Each comparison works both ways: in a Barcode row the barcode cast must succeed and the
        // other three must give null.
        QCOMPARE(dynamic_cast<TextObjectInterface*>(face) != nullptr, type == Type::Text);
        QCOMPARE(dynamic_cast<BarcodeObjectInterface*>(face) != nullptr, type == Type::Barcode);
        QCOMPARE(dynamic_cast<ShapeObjectInterface*>(face) != nullptr, type == Type::Shape);
        QCOMPARE(dynamic_cast<ImageObjectInterface*>(face) != nullptr, type == Type::Image);
        // An object that is no VariableObject counts as None, so one comparison serves objects
        // with and without a variable.
        auto* variableObject = dynamic_cast<VariableObject*>(object.get());
        QCOMPARE(variableObject ? variableObject->variableType() : VariableType::None, engine);
    }

    void setHighestObjectUidIsStoredAsGiven()
    {
        FakeProject project(1000, 32);
        ObjectFactory factory;
        factory.setHighestObjectUID(40);
        // Going back from 40 to 0 is accepted without a check, so the next uid is 1 and not 41.
        factory.setHighestObjectUID(0);
        std::unique_ptr<Object> object(factory.createObject(Type::Special, VariableType::None, &project));
        QCOMPARE(object->uid(), 1);
    }

    // Each factory counts on its own: another one making objects moves nothing of this one.
    void factoriesCountApart()
    {
        FakeProject project(1000, 32);
        ObjectFactory mine;
        ObjectFactory other;
        std::unique_ptr<Object> first(mine.createObject(Type::Special, VariableType::None, &project));
        other.setHighestObjectUID(0);
        std::unique_ptr<Object> elsewhere(other.createObject(Type::Special, VariableType::None, &project));
        // Recording the uid that is already the highest changes nothing: the next object still
        // gets 2.
        mine.recordObjectUID(1);
        std::unique_ptr<Object> second(mine.createObject(Type::Special, VariableType::None, &project));
        QCOMPARE(first->uid(), 1);
        QCOMPARE(elsewhere->uid(), 1);
        QCOMPARE(second->uid(), 2);
        // Recording 9 lifts the highest uid from 2 to 9, so the next one taken is 10.
        mine.recordObjectUID(9);
        QCOMPARE(mine.takeObjectUID(), 10);
    }

    // Ids outside 1 to 2147483646 are never recorded nor given: the counter stops at the top.
    void counterNeverLeavesTheRange()
    {
        ObjectFactory factory;
        factory.recordObjectUID(2147483647);
        factory.recordObjectUID(-5);
        QCOMPARE(factory.highestObjectUID(), 0);
        // One below the top leaves a single uid to give: the first call takes 2147483646, the
        // later ones give -1 and leave the counter where it is, so it cannot overflow.
        factory.recordObjectUID(2147483645);
        QCOMPARE(factory.takeObjectUID(), 2147483646);
        QCOMPARE(factory.takeObjectUID(), -1);
        QCOMPARE(factory.takeObjectUID(), -1);
        QCOMPARE(factory.highestObjectUID(), 2147483646);
    }

    void copy_data()
    {
        QTest::addColumn<bool>("resetUid");
        // The uid the copy must have: the original's 21 when kept, -1 when reset.
        QTest::addColumn<int>("uid");

        QTest::newRow("kept uid") << false << 21;
        QTest::newRow("reset uid") << true << -1;
    }

    void copy()
    {
        QFETCH(bool, resetUid);
        QFETCH(int, uid);

        FakeProject source(1000, 32);
        FakeProject target(500, 16);
        SpecialObject original(&source);
        original.setUID(21);
        original.setPosition(4, 5);
        original.setName(QStringLiteral("Marker"));
        std::unique_ptr<Object> copy = ObjectFactory::copyObject(&original, &target, resetUid);

        QVERIFY(copy);
        QCOMPARE(copy->uid(), uid);
        QCOMPARE(copy->project(), &target);
        // Only the uid may differ, so the original's JSON with that one value replaced is the
        // whole expectation, position and name included.
        QJsonObject expected = original.toJson();
        expected[QStringLiteral("UID")] = uid;
        QCOMPARE(copy->toJson(), expected);
    }

    void copyOfNothing()
    {
        FakeProject project(1000, 32);
        // A null original gives a null copy, so callers can pass on a missing object.
        QVERIFY(!ObjectFactory::copyObject(nullptr, &project, false));
    }
};

QTEST_MAIN(TestObjectFactory)
#include "tst_objectfactory.moc"
