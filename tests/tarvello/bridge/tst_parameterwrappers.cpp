/*
 * Checks that the wrapper around a project's print parameters shows, limits, writes and announces
 * the library's values. Tests set values directly in the library, wrap the project, write through
 * the wrapper's properties by their meta-object names, and read the result back from the library.
 * Two sources of change are kept apart: an edit through a property is announced and reloads
 * everything, while a change made in the library shows only after reloadProperties and is not
 * announced.
 */
#include "electromagneticprinterprojectparametersinterfacewrapper.h"

#include "interfaces/electromagneticprinterprojectparametersinterface.h"
#include "project/projectmanager.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A fresh project of the first printer model with its parameters seen through both interfaces.
struct Project
{
    // Only the width matters to these tests, because the limit for row multiply depends on it; the
    // height stays at 100.
    explicit Project(int width = 1000)
    {
        QVERIFY(manager.createProject(PrinterTypes::Halvar, width, 100));
        parameters = manager.parameters();
        // Both pointers mean the same object seen through two interfaces. The dot size is reached
        // through this one, the other parameters through the general one.
        electromagnetic = dynamic_cast<ElectromagneticPrinterProjectParametersInterface*>(parameters);
        QVERIFY(electromagnetic);
    }

    // Each call builds a new wrapper that reads the library as it is at that moment. Values set
    // before the call therefore need no reload, and a second wrapper can be made to compare with
    // the first.
    std::unique_ptr<ElectromagneticPrinterProjectParametersInterfaceWrapper> wrap()
    {
        return std::make_unique<ElectromagneticPrinterProjectParametersInterfaceWrapper>(parameters, electromagnetic);
    }

    ProjectManager manager;
    // Both pointers refer to what the manager holds, and the tests neither delete nor replace
    // them.
    ProjectParametersInterface* parameters = nullptr;
    ElectromagneticPrinterProjectParametersInterface* electromagnetic = nullptr;
};

} // namespace

class TestParameterWrappers : public QObject
{
    Q_OBJECT

private slots:
    void bindsLibraryValues();
    void limitsComeFromValidators();
    // Qt Test finds a table by the test's name with _data added, so the two must be renamed
    // together.
    void writesIntoLibrary_data();
    void writesIntoLibrary();
    void writesFlagsIntoLibrary_data();
    void writesFlagsIntoLibrary();
    void announcesBeforeLibraryChanges();
    void rowMultiplyMaximumFollowsWidth_data();
    void rowMultiplyMaximumFollowsWidth();
    void repetitionDistanceEnabledFollowsRepetitions();
    void otherParametersAlwaysEnabled();
    void editReloadsAllProperties();
};

void TestParameterWrappers::bindsLibraryValues()
{
    Project project;
    project.parameters->setPrintDistance(120);
    project.parameters->setTextRepetitions(3);
    project.parameters->setRepetitionDistance(450);
    project.parameters->setRowMultiply(2);
    project.parameters->setUpsideDownPrint(true);
    project.parameters->setReversePrint(false);
    project.electromagnetic->setDotSize(5);

    // Wrapped only after all values are set, so the first comparisons show what the constructor
    // alone has read.
    auto wrapper = project.wrap();
    QCOMPARE(wrapper->printDistance()->value(), 120);
    QCOMPARE(wrapper->textRepetitions()->value(), 3);
    QCOMPARE(wrapper->repetitionDistance()->value(), 450);
    QCOMPARE(wrapper->rowMultiply()->value(), 2);
    QCOMPARE(wrapper->upsideDownPrint()->value(), true);
    QCOMPARE(wrapper->reversePrint()->value(), false);
    QCOMPARE(wrapper->dotSize()->value(), 5);

    // QML reads the same objects through the meta-object.
    QCOMPARE(wrapper->property("dotSize").value<IntObjectProperty*>(), wrapper->dotSize());
    QCOMPARE(wrapper->property("reversePrint").value<BoolObjectProperty*>(), wrapper->reversePrint());

    // Library changes made elsewhere show after a reload.
    project.parameters->setReversePrint(true);
    project.electromagnetic->setDotSize(2);
    wrapper->reloadProperties();
    QCOMPARE(wrapper->reversePrint()->value(), true);
    QCOMPARE(wrapper->dotSize()->value(), 2);
}

// The expected limits are written out as numbers, so a changed range in the library shows up here.
// The maximum of 10 for row multiply holds at width 1000, since it can shrink for wider projects.
void TestParameterWrappers::limitsComeFromValidators()
{
    Project project(1000);
    auto wrapper = project.wrap();
    QCOMPARE(wrapper->printDistance()->min(), 0);
    QCOMPARE(wrapper->printDistance()->max(), 5000);
    QCOMPARE(wrapper->textRepetitions()->min(), 1);
    QCOMPARE(wrapper->textRepetitions()->max(), 10000);
    QCOMPARE(wrapper->repetitionDistance()->min(), 0);
    QCOMPARE(wrapper->repetitionDistance()->max(), 20000);
    QCOMPARE(wrapper->rowMultiply()->min(), 1);
    QCOMPARE(wrapper->rowMultiply()->max(), 10);
    QCOMPARE(wrapper->dotSize()->min(), 1);
    QCOMPARE(wrapper->dotSize()->max(), 7);
}

// The names are those of the wrapper's meta-object properties. Each value lies within the limits
// checked above, and none is 0.
void TestParameterWrappers::writesIntoLibrary_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");

    QTest::newRow("print distance") << "printDistance" << 321;
    QTest::newRow("text repetitions") << "textRepetitions" << 4;
    QTest::newRow("repetition distance") << "repetitionDistance" << 900;
    QTest::newRow("row multiply") << "rowMultiply" << 3;
    QTest::newRow("dot size") << "dotSize" << 6;
}

void TestParameterWrappers::writesIntoLibrary()
{
    QFETCH(QString, name);
    QFETCH(int, value);

    Project project;
    // Enables the repetition distance, so every row can be written.
    project.parameters->setTextRepetitions(2);
    auto wrapper = project.wrap();
    // Looks the property up by its name, as QML does. An unknown name gives null, which the next
    // check catches.
    auto* property = wrapper->property(name.toUtf8()).value<IntObjectProperty*>();
    QVERIFY(property);

    // setProperty returns true only for a declared property that accepted the write. A misspelt
    // name would merely create a dynamic property and return false.
    QVERIFY(property->setProperty("value", value));
    QCOMPARE(property->value(), value);

    // Copies the library's values, so it must be filled after the write. A name missing here would
    // yield 0, which no row expects.
    const QHash<QString, int> stored{
        {"printDistance", project.parameters->printDistance()},
        {"textRepetitions", project.parameters->textRepetitions()},
        {"repetitionDistance", project.parameters->repetitionDistance()},
        {"rowMultiply", project.parameters->rowMultiply()},
        {"dotSize", project.electromagnetic->dotSize()},
    };
    QCOMPARE(stored.value(name), value);
}

// Each flag is written in both directions, so neither default can make a row pass by itself.
void TestParameterWrappers::writesFlagsIntoLibrary_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("value");

    QTest::newRow("upside down on") << "upsideDownPrint" << true;
    QTest::newRow("upside down off") << "upsideDownPrint" << false;
    QTest::newRow("reverse on") << "reversePrint" << true;
    QTest::newRow("reverse off") << "reversePrint" << false;
}

void TestParameterWrappers::writesFlagsIntoLibrary()
{
    QFETCH(QString, name);
    QFETCH(bool, value);

    Project project;
    // Both flags start at the opposite value, which makes the write a real change and gives the
    // other flag a known state. In the row "reverse on" both start false; afterwards reverse print
    // is true and upside down print must still be false.
    project.parameters->setUpsideDownPrint(!value);
    project.parameters->setReversePrint(!value);
    auto wrapper = project.wrap();
    auto* property = wrapper->property(name.toUtf8()).value<BoolObjectProperty*>();
    QVERIFY(property);

    QVERIFY(property->setProperty("value", value));
    QCOMPARE(property->value(), value);
    const bool upsideDown = name == "upsideDownPrint";
    QCOMPARE(project.parameters->upsideDownPrint(), upsideDown ? value : !value);
    QCOMPARE(project.parameters->reversePrint(), upsideDown ? !value : value);
}

void TestParameterWrappers::announcesBeforeLibraryChanges()
{
    Project project;
    project.parameters->setUpsideDownPrint(false);
    project.parameters->setPrintDistance(10);
    auto wrapper = project.wrap();

    // Collects the library's flag at every announcement. The single false expected below proves
    // two things at once: there was exactly one announcement, and it came before the write.
    QList<bool> libraryAtAnnouncement;
    connect(wrapper.get(), &ProjectParametersInterfaceWrapper::propertyAboutToBeModified,
            [&] { libraryAtAnnouncement << project.parameters->upsideDownPrint(); });
    QVERIFY(wrapper->upsideDownPrint()->setProperty("value", true));
    QCOMPARE(libraryAtAnnouncement, QList<bool>{false});
    QCOMPARE(project.parameters->upsideDownPrint(), true);

    // Writing the value already shown changes nothing and announces nothing.
    QSignalSpy about(wrapper.get(), &ProjectParametersInterfaceWrapper::propertyAboutToBeModified);
    QVERIFY(wrapper->printDistance()->setProperty("value", 10));
    QCOMPARE(about.count(), 0);

    // A reload from the library is no user edit.
    project.parameters->setPrintDistance(55);
    wrapper->reloadProperties();
    QCOMPARE(about.count(), 0);
    QCOMPARE(wrapper->printDistance()->value(), 55);

    // Picks a value that surely differs from the present one, because writing an equal value would
    // announce nothing.
    QVERIFY(wrapper->dotSize()->setProperty("value", wrapper->dotSize()->value() == 3 ? 4 : 3));
    QCOMPARE(about.count(), 1);
}

// The maximum is 30000 divided by the width, truncated and capped at 10. Width 3001 gives 9.99 and
// so 9; width 100 would give 300 and is capped. Width 0 must not be divided by and leaves the cap
// alone.
void TestParameterWrappers::rowMultiplyMaximumFollowsWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("maximum");

    QTest::newRow("3000 wide allows the full 10") << 3000 << 10;
    QTest::newRow("3001 wide") << 3001 << 9;
    QTest::newRow("4000 wide, 7.5 truncated") << 4000 << 7;
    QTest::newRow("narrow") << 100 << 10;
    QTest::newRow("width 0 sets no bound") << 0 << 10;
}

void TestParameterWrappers::rowMultiplyMaximumFollowsWidth()
{
    QFETCH(int, width);
    QFETCH(int, maximum);

    // Starts at a width whose maximum is already 10, so rows that expect 10 also show that an
    // unchanged limit sends no signal.
    Project project(1000);
    auto wrapper = project.wrap();
    QCOMPARE(wrapper->rowMultiply()->max(), 10);

    QSignalSpy maxChanged(wrapper->rowMultiply(), &IntObjectProperty::maxChanged);
    // The width is changed in the manager, not through the wrapper, so the limit follows only with
    // the reload.
    project.manager.setWidth(width);
    wrapper->reloadProperties();
    QCOMPARE(wrapper->rowMultiply()->max(), maximum);
    QCOMPARE(maxChanged.count(), maximum == 10 ? 0 : 1);
    QCOMPARE(wrapper->rowMultiply()->min(), 1);

    // A wrapper made for the project as it now is agrees.
    QCOMPARE(project.wrap()->rowMultiply()->max(), maximum);
}

// A distance between repetitions can be edited only when there is more than one: 1 disables it, 2
// and 5 enable it.
void TestParameterWrappers::repetitionDistanceEnabledFollowsRepetitions()
{
    Project project;
    project.parameters->setTextRepetitions(1);
    auto wrapper = project.wrap();
    QVERIFY(!wrapper->repetitionDistance()->isEnabled());

    QSignalSpy enabledChanged(wrapper->repetitionDistance(), &ObjectProperty::isEnabledChanged);
    // No reload is called here, because an edit through the wrapper already brings the dependent
    // properties up to date.
    QVERIFY(wrapper->textRepetitions()->setProperty("value", 2));
    QVERIFY(wrapper->repetitionDistance()->isEnabled());
    QCOMPARE(enabledChanged.count(), 1);

    QVERIFY(wrapper->textRepetitions()->setProperty("value", 1));
    QVERIFY(!wrapper->repetitionDistance()->isEnabled());
    // The spy counts from its creation, so this is one signal for enabling and one for disabling.
    QCOMPARE(enabledChanged.count(), 2);

    // The rule asks the library, so a library change shows at the next reload.
    project.parameters->setTextRepetitions(5);
    wrapper->reloadProperties();
    QVERIFY(wrapper->repetitionDistance()->isEnabled());
}

void TestParameterWrappers::otherParametersAlwaysEnabled()
{
    Project project;
    // The setting that disables the repetition distance, used here to show that no other parameter
    // is tied to it.
    project.parameters->setTextRepetitions(1);
    auto wrapper = project.wrap();
    const QList<ObjectProperty*> properties{wrapper->printDistance(), wrapper->textRepetitions(),
                                            wrapper->rowMultiply(),   wrapper->upsideDownPrint(),
                                            wrapper->reversePrint(),  wrapper->dotSize()};
    for (ObjectProperty* property : properties)
        QVERIFY2(property->isEnabled(), property->metaObject()->className());
}

// One edit refreshes every property, not just the one written. Changes that the library made in
// the meantime therefore appear together with it.
void TestParameterWrappers::editReloadsAllProperties()
{
    Project project;
    project.parameters->setPrintDistance(10);
    project.parameters->setReversePrint(false);
    project.electromagnetic->setDotSize(2);
    auto wrapper = project.wrap();

    // Library changes the wrapper does not know of yet, picked up by the reload an edit triggers.
    project.parameters->setReversePrint(true);
    project.electromagnetic->setDotSize(6);
    QSignalSpy about(wrapper.get(), &ProjectParametersInterfaceWrapper::propertyAboutToBeModified);
    QVERIFY(wrapper->printDistance()->setProperty("value", 20));

    // Three values shown by the wrapper change, but only the user's own edit is announced.
    QCOMPARE(about.count(), 1);
    QCOMPARE(project.parameters->printDistance(), 20);
    QCOMPARE(wrapper->reversePrint()->value(), true);
    QCOMPARE(wrapper->dotSize()->value(), 6);
}

// Runs with a core application only, so these tests need no display.
QTEST_GUILESS_MAIN(TestParameterWrappers)
#include "tst_parameterwrappers.moc"
