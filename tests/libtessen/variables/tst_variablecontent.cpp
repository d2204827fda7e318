/*
 * Exercises what the VariableContent base class does by itself: its default answers, the global
 * name, the owner's status and the JSON without the global link. ProbeEngine stands in for a
 * concrete variable and re-exports base members, so that the tests can call them directly.
 * FakeProject and FakeOwner supply the other side, and several tests pass a null owner to show
 * that the base class copes without one. The registry of global variables is shared by the whole
 * process, so init empties it before a test runs. Functions ending in _data fill the rows that the
 * test of the same name fetches by column name.
 */
#include "interfaces/variablecontenttoobjectinterface.h"
#include "project/globalvariablesmanager.h"
#include "support/fakeowner.h"
#include "support/fakeproject.h"
#include "variables/variablecontent.h"

#include <QJsonArray>
#include <QTest>

using Status = ObjectInterface::ObjectStatus;
using Type = ObjectInterface::PrintoutsObjectVariableType;

namespace {

// The smallest engine: it keeps the JSON it is given.
class ProbeEngine : public VariableContent
{
public:
    explicit ProbeEngine(VariableContentToObjectInterface* owner)
        : VariableContent(owner)
    {
    }

    // Accepts any JSON and keeps keys it does not know, so a test gets back from toJson exactly
    // what it put in.
    bool setProperties(QJsonObject json) override
    {
        m_json = json;
        return true;
    }
    QJsonObject toJson() override { return m_json; }
    QString refreshContent() override { return {}; }

    using VariableContent::clearOwnerStatus;
    using VariableContent::globalVariableJson;
    using VariableContent::jsonWithoutGlobalName;
    using VariableContent::owner;
    using VariableContent::ownerIsInEditorMode;
    using VariableContent::setGlobalName;
    using VariableContent::setOwnerStatus;
    using VariableContent::setVariableType;

private:
    QJsonObject m_json;
};

}

class TestVariableContent : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each data row. The rows that
    // expect "Week" to be unknown rely on the registry being empty.
    void init() { GlobalVariablesManager::removeAll(); }

    void freshEngine_data()
    {
        QTest::addColumn<bool>("withOwner");

        QTest::newRow("owned by an object") << true;
        QTest::newRow("without owner") << false;
    }

    void freshEngine()
    {
        QFETCH(bool, withOwner);

        FakeProject project(1000, 32);
        FakeOwner owner(&project);
        VariableContentToObjectInterface* const expectedOwner = withOwner ? &owner : nullptr;
        ProbeEngine engine(expectedOwner);
        // The state and the print events go to the base class's own handlers. The checks below
        // then show that they left nothing behind: getState is still empty although a state was
        // set.
        engine.setState(QJsonObject{{QStringLiteral("Value"), 5}});
        engine.onPrintStart();
        engine.onNextPrintout();
        engine.onPrintoutFinish();
        engine.onPrintStop();

        VariableContentInterface& face = engine;
        QCOMPARE(face.variableType(), Type::None);
        QVERIFY(!face.isGlobal());
        QVERIFY(face.globalObjectName().isEmpty());
        QVERIFY(!face.isGlobalObjectDefinition());
        QVERIFY(face.validate().isEmpty());
        QVERIFY(engine.getState().isEmpty());
        QCOMPARE(engine.owner(), expectedOwner);
        QCOMPARE(owner.status(), Status::Ok);
    }

    void typeGlobalNameAndDefinitionFlag()
    {
        ProbeEngine engine(nullptr);
        engine.setVariableType(Type::Calendar);
        engine.setIsGlobalObjectDefinition(true);
        engine.setGlobalName(QStringLiteral("Week"));

        QCOMPARE(engine.variableType(), Type::Calendar);
        QVERIFY(engine.isGlobalObjectDefinition());
        QVERIFY(engine.isGlobal());
        QCOMPARE(engine.globalObjectName(), QStringLiteral("Week"));

        // The definition flag is still true here, so this shows that isGlobal follows the name and
        // not the flag.
        engine.setGlobalName(QString());
        QVERIFY(!engine.isGlobal());
    }

    void globalObjectNameValidation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");

        // An empty name means no link and is valid, though the registry has no JSON for it either.
        // A single blank counts as a name and has to be looked up.
        QTest::newRow("empty name") << "" << true;
        QTest::newRow("name the registry does not hold") << "Week" << false;
        QTest::newRow("blank is a name") << " " << false;
    }

    void globalObjectNameValidation()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);

        ProbeEngine engine(nullptr);
        QCOMPARE(engine.globalObjectNameValidation(name), valid);
        QVERIFY(!ProbeEngine::globalVariableJson(name).has_value());
    }

    void ownerIsInEditorMode_data()
    {
        QTest::addColumn<bool>("withOwner");
        QTest::addColumn<bool>("withProject");
        QTest::addColumn<ProjectMode>("mode");
        QTest::addColumn<bool>("editor");

        QTest::newRow("editor project") << true << true << ProjectMode::Editor << true;
        QTest::newRow("printer project") << true << true << ProjectMode::Printer << false;
        // Without a project the owner has no mode to report, so the Editor value in this row
        // reaches nobody and the answer is false.
        QTest::newRow("owner without project") << true << false << ProjectMode::Editor << false;
        QTest::newRow("without owner") << false << false << ProjectMode::Editor << false;
    }

    void ownerIsInEditorMode()
    {
        QFETCH(bool, withOwner);
        QFETCH(bool, withProject);
        QFETCH(ProjectMode, mode);
        QFETCH(bool, editor);

        FakeProject project(1000, 32);
        project.setMode(mode);
        FakeOwner owner(withProject ? &project : nullptr);
        ProbeEngine engine(withOwner ? &owner : nullptr);
        QCOMPARE(engine.ownerIsInEditorMode(), editor);
    }

    void ownerStatus_data()
    {
        QTest::addColumn<Status>("before");
        QTest::addColumn<Status>("after");

        // The test clears NoExternalCounter in each row, so a status goes back to Ok here when it
        // is that very one.
        QTest::newRow("its own status is cleared") << Status::NoExternalCounter << Status::Ok;
        QTest::newRow("another error stays") << Status::DataCorruption << Status::DataCorruption;
        QTest::newRow("a warning stays") << Status::OutsidePrintingArea << Status::OutsidePrintingArea;
    }

    void ownerStatus()
    {
        QFETCH(Status, before);
        QFETCH(Status, after);

        FakeOwner owner(nullptr);
        ProbeEngine engine(&owner);
        engine.setOwnerStatus(before);
        QCOMPARE(owner.status(), before);
        engine.clearOwnerStatus(Status::NoExternalCounter);
        QCOMPARE(owner.status(), after);

        // There is nothing to compare without an owner: the test passes if both calls return.
        ProbeEngine orphan(nullptr);
        orphan.setOwnerStatus(before);
        orphan.clearOwnerStatus(Status::NoExternalCounter);
    }

    void jsonWithoutGlobalName()
    {
        ProbeEngine engine(nullptr);
        const QJsonObject own{{QStringLiteral("Sections"), QJsonArray{1, 2}},
                              {QStringLiteral("ReversedSectionSequence"), true}};
        QJsonObject linked = own;
        linked.insert(QStringLiteral("GlobalObjectName"), QStringLiteral("Week"));
        engine.setProperties(linked);

        QCOMPARE(engine.jsonWithoutGlobalName(), own);
        // The link must still be in the engine's own JSON, so the name is taken out of a copy.
        QCOMPARE(engine.toJson(), linked);
    }
};

// The class is declared in a source file, so the moc output has to be included after it.
QTEST_MAIN(TestVariableContent)
#include "tst_variablecontent.moc"
