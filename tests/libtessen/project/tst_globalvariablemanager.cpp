/*
 * Tests the registry that maps names to global variables: creating them by type or from JSON,
 * looking them up, renaming and removing them. Most calls go through the static functions of
 * GlobalVariablesManager; one test also asks the GlobalVariableManager instance directly. The
 * registry outlives a single test, so it is emptied before and after each one. Refused calls are
 * checked twice over, by their result and by what the registry holds afterwards.
 */
#include "project/globalvariablemanager.h"
#include "project/globalvariablesmanager.h"
#include "interfaces/variablecontentinterface.h"

#include <QJsonArray>
#include <QTest>

using Type = ObjectInterface::PrintoutsObjectVariableType;

class TestGlobalVariableManager : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row too. Without it, a "Shift" left by one row would make
    // the next row's createVariable fail as a duplicate.
    void init() { GlobalVariablesManager::removeAll(); }

    void setVariableWithoutUsableTypeStoresNothing_data()
    {
        // A usable body, so that in the rows carrying it only the type can be the cause of the
        // refusal.
        const QJsonObject counter{{QStringLiteral("Sections"), QJsonArray{}}};
        QTest::addColumn<QJsonObject>("json");

        QTest::newRow("no VariableType") << QJsonObject{{QStringLiteral("Counter"), counter}};
        QTest::newRow("empty JSON") << QJsonObject{};
        QTest::newRow("unknown type text") << QJsonObject{{QStringLiteral("VariableType"), QStringLiteral("Clock")}};
        // The body's key is lowercased along with the type, so the two agree with each other and
        // the row fails on letter case alone.
        QTest::newRow("type text in other letter case")
            << QJsonObject{{QStringLiteral("VariableType"), QStringLiteral("counter")},
                           {QStringLiteral("counter"), counter}};
        // None is a value of the enumeration, but no variable can be made from it.
        QTest::newRow("None") << QJsonObject{{QStringLiteral("VariableType"), QStringLiteral("None")}};
        QTest::newRow("type is a number") << QJsonObject{{QStringLiteral("VariableType"), 1}};
        QTest::newRow("type is null") << QJsonObject{{QStringLiteral("VariableType"), QJsonValue::Null}};
    }

    void setVariableWithoutUsableTypeStoresNothing()
    {
        QFETCH(QJsonObject, json);

        // 2 reports that no variable could be made from the JSON; existingNameKeepsItsType shows 0
        // for a name that is already taken.
        QCOMPARE(GlobalVariablesManager::setVariable(QStringLiteral("Shift"), json), 2);
        QVERIFY(GlobalVariablesManager::globalVariables().empty());
        QVERIFY(!GlobalVariablesManager::variable(QStringLiteral("Shift")));
        QVERIFY(GlobalVariablesManager::variableProperties(QStringLiteral("Shift")).isEmpty());
    }

    // Runs after a failed test as well, so variables do not stay behind when a check returns
    // early.
    void cleanup() { GlobalVariablesManager::removeAll(); }

    void createVariable_data()
    {
        // Held as int so that the table can also carry 7, which has to be refused after the cast
        // to Type.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("made");

        QTest::newRow("None") << int(Type::None) << false;
        QTest::newRow("out of range") << 7 << false;
        QTest::newRow("Counter") << int(Type::Counter) << true;
        QTest::newRow("DateTime") << int(Type::DateTime) << true;
        QTest::newRow("TextFile") << int(Type::TextFile) << true;
        QTest::newRow("ShiftCode") << int(Type::ShiftCode) << true;
        QTest::newRow("Calendar") << int(Type::Calendar) << true;
    }

    void createVariable()
    {
        QFETCH(int, type);
        QFETCH(bool, made);

        VariableContentInterface* engine = GlobalVariablesManager::createVariable(QStringLiteral("Shift"), Type(type));
        QCOMPARE(engine != nullptr, made);
        if (!made) {
            QVERIFY(GlobalVariablesManager::globalVariables().empty());
            // engine is null in these rows and is dereferenced below.
            return;
        }
        QCOMPARE(int(engine->variableType()), type);
        QVERIFY(engine->isGlobalObjectDefinition());
        // A second variable of the same name is refused and the first one stays.
        QVERIFY(!GlobalVariablesManager::createVariable(QStringLiteral("Shift"), Type::Counter));
        // Comparing pointers shows that the registry holds the very object createVariable
        // returned, and that the refused call did not replace it.
        QCOMPARE(GlobalVariablesManager::variable(QStringLiteral("Shift")), engine);
    }

    void existingNameKeepsItsType()
    {
        GlobalVariablesManager::createVariable(QStringLiteral("Week"), Type::Calendar);
        // Taken before the call, so that any change to the calendar's properties would show.
        const QJsonObject before = GlobalVariablesManager::variableProperties(QStringLiteral("Week"));
        const QJsonObject counter{{QStringLiteral("VariableType"), QStringLiteral("Counter")},
                                  {QStringLiteral("Counter"), QJsonObject{}}};
        // The JSON asks for a Counter, yet the call returns 0 and the Calendar stays: for an
        // existing name, the type in the JSON does not convert the variable.
        QCOMPARE(GlobalVariablesManager::setVariable(QStringLiteral("Week"), counter), 0);
        QCOMPARE(GlobalVariablesManager::variableProperties(QStringLiteral("Week")), before);
        QCOMPARE(GlobalVariablesManager::variable(QStringLiteral("Week"))->variableType(), Type::Calendar);
    }

    void namesInCodeUnitOrderAndRenaming()
    {
        // Created out of order on purpose. By code unit A is 65, B 66, a 97 and b 98, so capitals
        // come first, unlike in an alphabetical order that ignores case.
        for (const char* name : {"b", "B", "a", "A"})
            GlobalVariablesManager::createVariable(QString::fromLatin1(name), Type::Counter);
        QStringList names;
        for (const auto& [name, engine] : GlobalVariablesManager::globalVariables())
            names << name;
        QCOMPARE(names, (QStringList{"A", "B", "a", "b"}));

        VariableContentInterface* engine = GlobalVariablesManager::variable(QStringLiteral("A"));
        // B is taken, so the rename fails and must leave A registered, or the next rename would
        // have nothing to work on.
        QVERIFY(!GlobalVariablesManager::renameVariable(QStringLiteral("A"), QStringLiteral("B")));
        QVERIFY(GlobalVariablesManager::renameVariable(QStringLiteral("A"), QStringLiteral("C")));
        QVERIFY(!GlobalVariablesManager::variable(QStringLiteral("A")));
        // Renaming keeps the same object, so a pointer fetched under the old name stays valid.
        QCOMPARE(GlobalVariablesManager::variable(QStringLiteral("C")), engine);

        GlobalVariablesManager::removeAll();
        QVERIFY(GlobalVariablesManager::variableProperties(QStringLiteral("C")).isEmpty());
    }

    void namesTheRegistryDoesNotHold()
    {
        GlobalVariableManager& registry = GlobalVariableManager::instance();
        QVERIFY(!registry.variable(QStringLiteral("A")));
        QVERIFY(registry.variableProperties(QStringLiteral("A")).isEmpty());
        QVERIFY(!registry.removeVariable(QStringLiteral("A")));
        QVERIFY(!registry.renameVariable(QStringLiteral("A"), QStringLiteral("B")));
        QVERIFY(!GlobalVariablesManager::removeVariable(QStringLiteral("A")));
        // Old and new name are equal, but a name that is not registered must still be reported as
        // a failure.
        QVERIFY(!GlobalVariablesManager::renameVariable(QStringLiteral("A"), QStringLiteral("A")));
        // None of the failed calls may leave an entry behind, not even the plain look-ups.
        QVERIFY(registry.globalVariables().empty());
    }

    void removeAllOfAnEmptyRegistry()
    {
        GlobalVariablesManager::removeAll();
        // The registry is empty already after init, and clearing it repeatedly must do nothing.
        GlobalVariablesManager::removeAll();
        QVERIFY(GlobalVariablesManager::globalVariables().empty());
        QVERIFY(GlobalVariablesManager::variableProperties(QString()).isEmpty());
    }
};

// Creates the application object before the tests run; the moc file below supplies the meta-object
// code for the class defined here.
QTEST_MAIN(TestGlobalVariableManager)
#include "tst_globalvariablemanager.moc"
