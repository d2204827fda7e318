#include "objects/objectfactory.h"
#include "objects/specialobject.h"
#include "support/fakeproject.h"

#include <QTest>

using Type = ObjectInterface::PrintoutsObject;
using VariableType = ObjectInterface::PrintoutsObjectVariableType;

class TestObjectFactory : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: the first object made in a process gets uid 1.
    void uidsCountFromOne()
    {
        FakeProject project(1000, 32);
        ObjectFactory& factory = ObjectFactory::instance();
        QCOMPARE(factory.highestObjectUID(), 0);

        std::unique_ptr<Object> first(factory.createObject(Type::Special, VariableType::None, &project));
        std::unique_ptr<Object> second(factory.createObject(Type::Special, VariableType::Counter, &project));
        QVERIFY(!factory.createObject(Type::None, VariableType::None, &project));
        QVERIFY(!factory.createObject(Type(9), VariableType::None, &project));
        std::unique_ptr<Object> third(factory.createObject(Type::Special, VariableType::None, &project));

        QCOMPARE(first->uid(), 1);
        QCOMPARE(second->uid(), 2);
        QCOMPARE(third->uid(), 3);
        QCOMPARE(factory.highestObjectUID(), 3);
    }

    void setHighestObjectUidIsStoredAsGiven()
    {
        FakeProject project(1000, 32);
        ObjectFactory& factory = ObjectFactory::instance();
        factory.setHighestObjectUID(0);
        std::unique_ptr<Object> object(factory.createObject(Type::Special, VariableType::None, &project));
        QCOMPARE(object->uid(), 1);
    }

    void copy_data()
    {
        QTest::addColumn<bool>("resetUid");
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
        const int highest = ObjectFactory::instance().highestObjectUID();

        std::unique_ptr<Object> copy = ObjectFactory::instance().copyObject(&original, &target, resetUid);

        QVERIFY(copy);
        QCOMPARE(copy->uid(), uid);
        QCOMPARE(copy->project(), &target);
        QJsonObject expected = original.toJson();
        expected[QStringLiteral("UID")] = uid;
        QCOMPARE(copy->toJson(), expected);
        QCOMPARE(ObjectFactory::instance().highestObjectUID(), highest);
    }

    void copyOfNothing()
    {
        FakeProject project(1000, 32);
        QVERIFY(!ObjectFactory::instance().copyObject(nullptr, &project, false));
    }
};

QTEST_GUILESS_MAIN(TestObjectFactory)
#include "tst_objectfactory.moc"
