#include "project/globalvariablemanager.h"
#include "project/globalvariablesmanager.h"

#include <QJsonArray>
#include <QTest>

using Type = ObjectInterface::PrintoutsObjectVariableType;

class TestGlobalVariableManager : public QObject
{
    Q_OBJECT

private slots:
    void init() { GlobalVariablesManager::removeAll(); }

    void setVariableWithoutUsableTypeStoresNothing_data()
    {
        const QJsonObject counter{{QStringLiteral("Sections"), QJsonArray{}}};
        QTest::addColumn<QJsonObject>("json");

        QTest::newRow("no VariableType") << QJsonObject{{QStringLiteral("Counter"), counter}};
        QTest::newRow("empty JSON") << QJsonObject{};
        QTest::newRow("unknown type text") << QJsonObject{{QStringLiteral("VariableType"), QStringLiteral("Clock")}};
        QTest::newRow("type text in other letter case")
            << QJsonObject{{QStringLiteral("VariableType"), QStringLiteral("counter")},
                           {QStringLiteral("counter"), counter}};
        QTest::newRow("None") << QJsonObject{{QStringLiteral("VariableType"), QStringLiteral("None")}};
        QTest::newRow("type is a number") << QJsonObject{{QStringLiteral("VariableType"), 1}};
        QTest::newRow("type is null") << QJsonObject{{QStringLiteral("VariableType"), QJsonValue::Null}};
    }

    void setVariableWithoutUsableTypeStoresNothing()
    {
        QFETCH(QJsonObject, json);

        QCOMPARE(GlobalVariablesManager::setVariable(QStringLiteral("Shift"), json), 2);
        QVERIFY(GlobalVariablesManager::globalVariables().empty());
        QVERIFY(!GlobalVariablesManager::variable(QStringLiteral("Shift")));
        QVERIFY(GlobalVariablesManager::variableProperties(QStringLiteral("Shift")).isEmpty());
    }

    void createVariableMakesNoEngineYet_data()
    {
        QTest::addColumn<int>("type");

        QTest::newRow("None") << int(Type::None);
        QTest::newRow("out of range") << 7;
        QTest::newRow("Counter") << int(Type::Counter);
        QTest::newRow("DateTime") << int(Type::DateTime);
        QTest::newRow("CommunicationPort") << int(Type::CommunicationPort);
        QTest::newRow("TextFile") << int(Type::TextFile);
        QTest::newRow("ShiftCode") << int(Type::ShiftCode);
        QTest::newRow("Calendar") << int(Type::Calendar);
    }

    void createVariableMakesNoEngineYet()
    {
        QFETCH(int, type);

        QVERIFY(!GlobalVariablesManager::createVariable(QStringLiteral("Shift"), Type(type)));
        QVERIFY(GlobalVariablesManager::globalVariables().empty());
    }

    void namesTheRegistryDoesNotHold()
    {
        GlobalVariableManager& registry = GlobalVariableManager::instance();
        QVERIFY(!registry.variable(QStringLiteral("A")));
        QVERIFY(registry.variableProperties(QStringLiteral("A")).isEmpty());
        QVERIFY(!registry.removeVariable(QStringLiteral("A")));
        QVERIFY(!registry.renameVariable(QStringLiteral("A"), QStringLiteral("B")));
        QVERIFY(!GlobalVariablesManager::removeVariable(QStringLiteral("A")));
        QVERIFY(!GlobalVariablesManager::renameVariable(QStringLiteral("A"), QStringLiteral("A")));
        QVERIFY(registry.globalVariables().empty());
    }

    void removeAllOfAnEmptyRegistry()
    {
        GlobalVariablesManager::removeAll();
        GlobalVariablesManager::removeAll();
        QVERIFY(GlobalVariablesManager::globalVariables().empty());
        QVERIFY(GlobalVariablesManager::variableProperties(QString()).isEmpty());
    }
};

QTEST_MAIN(TestGlobalVariableManager)
#include "tst_globalvariablemanager.moc"
