/*
 * Checks that a counter wrapper and its section wrappers stay in step with the counter engine they
 * show. Edits written to the properties must reach the engine, and changes made in the engine must
 * show after reloadProperties(). When the engine's set of sections changes, the section wrappers
 * are replaced rather than updated, so the tests guard the old ones and compare the new ones with
 * the engine's live sections. Fixture builds engine and wrapper for each test except the last,
 * which wraps a counter taken from the global registry. That registry is shared by the tests, so
 * cleanup() has to empty it between them.
 */
#include "counterinterfacewrapper.h"
#include "countersectioninterfacewrapper.h"

#include "interfaces/counterinterface.h"
#include "interfaces/countersectioninterface.h"
#include "project/globalvariablemanager.h"
#include "support/fakeowner.h"
#include "support/fakeproject.h"
#include "variables/variablecontent.h"
#include "variables/variableenginefactory.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using Parameter = ObjectInterface::ObjectParameters;
using Status = ObjectInterface::ObjectStatus;
using StartOption = CounterSectionInterface::CounterStartOption;

namespace {

// The start value equals the minimum, so it lies inside the range whichever limits are passed:
// sectionJson(0, 5) counts up from 0 to 5 and starts at 0.
QJsonObject sectionJson(int min, int max, const QString& suffix = {})
{
    return QJsonObject{
        {u"Min"_s, min},
        {u"Max"_s, max},
        {u"StartValue"_s, min},
        {u"Step"_s, 1},
        {u"Direction"_s, u"Up"_s},
        {u"StartMode"_s, u"LastValue"_s},
        {u"FillIn"_s, u"Without"_s},
        {u"Visible"_s, true},
        {u"Suffix"_s, suffix},
    };
}

// Registers a global counter with one section per entry of `maxima` (each 0..max).
void putGlobalCounter(const QString& name, const QList<int>& maxima)
{
    // For {5, 7} this gives two sections, 0..5 and 0..7. The suffix "g" lets a test tell a section
    // of the global from an object's own.
    QJsonArray sections;
    for (int max : maxima)
        sections.append(sectionJson(0, max, u"g"_s));
    const QJsonObject counter{
        {u"GlobalObjectName"_s, u""_s},
        {u"Sections"_s, sections},
        {u"ReversedSectionSequence"_s, false},
    };
    // QCOMPARE returns only from this helper when it fails: the test is marked as failed, but its
    // body goes on. Calling the helper again with a registered name gives that counter new
    // settings, which two tests below depend on.
    QCOMPARE(GlobalVariableManager::instance().setVariable(
                 name, {{u"VariableType"_s, u"Counter"_s}, {u"Counter"_s, counter}}),
             0);
}

// A counter engine of an object in editor mode and its wrapper.
struct Fixture
{
    // Members are initialised in the order of their declaration, not of this list, so engine has
    // to be declared after owner and before counter, which is taken from it.
    Fixture()
        : engine(makeVariableEngine(ObjectInterface::PrintoutsObjectVariableType::Counter, &owner))
        , counter(dynamic_cast<CounterInterface*>(engine.get()))
    {
        wrapper = std::make_unique<CounterInterfaceWrapper>(engine.get());
    }

    // Old wrappers are checked through guards: a new one may take a freed one's address.
    QList<QPointer<CounterSectionInterfaceWrapper>> guardSections() const
    {
        // A QPointer turns null when its object is deleted, so a null guard proves that the
        // wrapper is gone and a set one that it survived. Only pointers are copied here; no
        // section is read.
        QList<QPointer<CounterSectionInterfaceWrapper>> guards;
        for (CounterSectionInterfaceWrapper* section : wrapper->sections())
            guards.append(section);
        return guards;
    }

    // Each section wrapper wraps the library's live section at its position.
    bool wrapsLibrarySections() const
    {
        const QList<CounterSectionInterfaceWrapper*> sections = wrapper->sections();
        // The sizes are compared first, so the loop asks the engine only for positions that it
        // has.
        if (sections.size() != counter->numberOfSections())
            return false;
        for (int i = 0; i < sections.size(); ++i) {
            // The addresses are compared, not the values: a wrapper still holding a replaced
            // section must fail even if both sections have equal settings.
            if (sections.at(i)->section() != counter->section(i))
                return false;
        }
        return true;
    }

    // Destruction runs from the last member to the first: the wrapper goes before the engine it
    // wraps, and the engine before the owner and project behind it. The counter pointer is
    // borrowed from engine and must not be deleted.
    FakeProject project{1000, 32};
    FakeOwner owner{&project};
    std::unique_ptr<VariableContent> engine;
    CounterInterface* counter;
    std::unique_ptr<CounterInterfaceWrapper> wrapper;
};

} // namespace

// QTest calls each private slot as a test. A slot ending in _data fills the rows for its namesake,
// which then runs once per row with a Fixture of its own.
class TestCounterWrapper : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this after every test function and every data row, also after a failed one. The
    // test's local Fixture is already destroyed by then, so no engine of a fixture is still linked
    // when the globals go.
    void cleanup() { GlobalVariableManager::instance().removeAll(); }

    void newCounterShowsOneSection();
    void numberOfSectionsRebuilds_data();
    void numberOfSectionsRebuilds();
    void reversedSequenceKeepsSections();
    void sectionLimitsFollowLibrary_data();
    void sectionLimitsFollowLibrary();
    void startValueEnabledByStartOption_data();
    void startValueEnabledByStartOption();
    void sectionEditAnnouncedBeforeLibrary_data();
    void sectionEditAnnouncedBeforeLibrary();
    void linkAndUnlinkRebuild();
    void missingGlobalMakesLinkInvalid();
    void changedGlobalRebuildsOnNotice();
    void reloadFollowsLibrary();
    void reloadRebuildsReplacedSections();
};

void TestCounterWrapper::newCounterShowsOneSection()
{
    Fixture f;
    QCOMPARE(f.wrapper->numberOfSections()->value(), 1);
    QCOMPARE(f.wrapper->numberOfSections()->min(), 1);
    // This limit belongs to the property shown. The engine itself takes more, as the row that
    // writes 4 in numberOfSectionsRebuilds_data() expects.
    QCOMPARE(f.wrapper->numberOfSections()->max(), 3);
    QCOMPARE(f.wrapper->reversedSectionSequence()->value(), false);
    QVERIFY(f.wrapsLibrarySections());

    // QML reads the list and the section's properties through the meta-object.
    const auto sections = f.wrapper->property("sections").value<QList<CounterSectionInterfaceWrapper*>>();
    QCOMPARE(sections, f.wrapper->sections());
    CounterSectionInterfaceWrapper* section = sections.first();
    // The meta-object has to hand out the same property object as the accessor, not a second one
    // with equal values; otherwise signals of the one would not be seen by users of the other.
    QCOMPARE(section->property("max").value<IntObjectProperty*>(), section->max());

    // The library's defaults of a new section.
    QCOMPARE(section->min()->value(), 0);
    QCOMPARE(section->max()->value(), 9);
    QCOMPARE(section->startValue()->value(), 0);
    QCOMPARE(section->step()->value(), 1);
    QCOMPARE(section->visible()->value(), true);
    QCOMPARE(section->suffix()->value(), QString());
    // The property carries a plain int, so the wrapper's enum value is cast for the comparison.
    QCOMPARE(section->countingDirection()->value(), int(CounterSectionInterfaceWrapper::CountingDirection::Up));
    QCOMPARE(section->counterStartOption()->value(), int(CounterSectionInterfaceWrapper::CounterStartOption::LastValue));
    QCOMPARE(section->counterFillIn()->value(), int(CounterSectionInterfaceWrapper::CounterFillIn::Without));
    // Enabled because the start option is LastValue; startValueEnabledByStartOption() goes through
    // the other options.
    QVERIFY(section->startValue()->isEnabled());
}

void TestCounterWrapper::numberOfSectionsRebuilds_data()
{
    // "from" is the engine's count at the start, "written" goes to the property, and "expected" is
    // what both must hold afterwards. Where "expected" equals "from", the test demands that no
    // wrapper was touched.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("expected");

    QTest::newRow("1 -> 3 appends") << 1 << 3 << 3;
    QTest::newRow("3 -> 2 drops the last") << 3 << 2 << 2;
    QTest::newRow("2 -> 1 drops the last") << 2 << 1 << 1;
    QTest::newRow("0 is ignored by the library") << 2 << 0 << 2;
    QTest::newRow("-1 is ignored by the library") << 1 << -1 << 1;
    QTest::newRow("4 beyond the shown top reaches the library") << 1 << 4 << 4;
}

void TestCounterWrapper::numberOfSectionsRebuilds()
{
    QFETCH(int, from);
    QFETCH(int, written);
    QFETCH(int, expected);

    Fixture f;
    // The start is set up in the engine and then shown by a reload, before the spies exist, so
    // their counts cover the one write below. The suffix marks section 0, which survives in every
    // row because sections are dropped from the end.
    f.counter->setNumberOfSections(from);
    f.counter->section(0)->setSuffix(u"kept"_s);
    f.wrapper->reloadProperties();
    QCOMPARE(f.wrapper->sections().size(), from);

    const auto before = f.guardSections();
    QList<int> counts;
    // The size is recorded inside the signal, since a spy would only count the calls. Going from 1
    // to 3 must give 0 and then 3: the list is announced as empty before the new wrappers appear.
    connect(f.wrapper.get(), &CounterInterfaceWrapper::sectionsChanged, this,
            [&] { counts.append(int(f.wrapper->sections().size())); });
    QSignalSpy changed(f.wrapper.get(), &CounterInterfaceWrapper::propertyChanged);
    QSignalSpy aboutToBeModified(f.wrapper.get(), &CounterInterfaceWrapper::propertyAboutToBeModified);
    // It starts as false and is set only inside propertyChanged, so it also stays false if that
    // signal is not sent at all.
    bool rebuiltBeforeChange = false;
    connect(f.wrapper.get(), &CounterInterfaceWrapper::propertyChanged, this,
            [&] { rebuiltBeforeChange = f.wrapsLibrarySections(); });

    // The write goes by property name through the meta-object, the way QML reaches a property, and
    // must count as an edit just like setValue() with true.
    f.wrapper->numberOfSections()->setProperty("value", written);

    QCOMPARE(f.counter->numberOfSections(), expected);
    QCOMPARE(f.wrapper->numberOfSections()->value(), expected);
    // The announcement comes before the engine has answered, so it is also sent for a value that
    // the engine ignores. Writing 0 over 2 gives one announcement, no propertyChanged, and the
    // property back at 2.
    QCOMPARE(aboutToBeModified.count(), 1);
    if (expected == from) {
        QVERIFY(counts.isEmpty());
        QCOMPARE(changed.count(), 0);
        for (const auto& old : before)
            QVERIFY(old);
    } else {
        // First the empty list, then the new wrappers; none of the earlier ones survives.
        QCOMPARE(counts, (QList<int>{0, expected}));
        QCOMPARE(changed.count(), 1);
        // Whoever handles propertyChanged may read the sections at once, so the new wrappers have
        // to be in place before it is sent.
        QVERIFY(rebuiltBeforeChange);
        for (const auto& old : before)
            QVERIFY(!old);
    }
    QVERIFY(f.wrapsLibrarySections());
    // The library's surviving first section shows through its new wrapper.
    QCOMPARE(f.wrapper->sections().first()->suffix()->value(), u"kept"_s);
    // The lambdas refer to locals declared after f, which are destroyed before it. Disconnecting
    // keeps a signal sent while the wrapper is being destroyed from reaching them.
    disconnect(f.wrapper.get(), nullptr, this, nullptr);
}

void TestCounterWrapper::reversedSequenceKeepsSections()
{
    Fixture f;
    // Two sections are needed for a changed order to show: the list compared at the end holds
    // pointers, so it has to contain the same wrappers in the same order.
    f.wrapper->numberOfSections()->setValue(2, true);
    const auto sections = f.wrapper->sections();
    QSignalSpy sectionsChanged(f.wrapper.get(), &CounterInterfaceWrapper::sectionsChanged);
    QSignalSpy changed(f.wrapper.get(), &CounterInterfaceWrapper::propertyChanged);
    QSignalSpy aboutToBeModified(f.wrapper.get(), &CounterInterfaceWrapper::propertyAboutToBeModified);

    f.wrapper->reversedSectionSequence()->setProperty("value", true);

    QVERIFY(f.counter->reversedSectionSequence());
    QCOMPARE(aboutToBeModified.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(sectionsChanged.count(), 0);
    QCOMPARE(f.wrapper->sections(), sections);
}

void TestCounterWrapper::sectionLimitsFollowLibrary_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");

    QTest::newRow("0..9") << 0 << 9;
    QTest::newRow("-50..50") << -50 << 50;
    QTest::newRow("100..100000") << 100 << 100000;
}

void TestCounterWrapper::sectionLimitsFollowLibrary()
{
    QFETCH(int, min);
    QFETCH(int, max);

    Fixture f;
    CounterSectionInterfaceWrapper* section = f.wrapper->sections().first();

    // The user's new limits show at once; the limits derived from them wait for the next reload.
    section->max()->setValue(max, true);
    // The maximum is written before the minimum. In the row 100..100000 a minimum of 100 written
    // first would stand above the default maximum of 9.
    section->min()->setValue(min, true);
    QCOMPARE(f.counter->section(0)->min(), min);
    QCOMPARE(f.counter->section(0)->max(), max);
    // Still the default maximum of 9 less 1, although the engine already holds the new limits.
    QCOMPARE(section->min()->max(), 8);

    f.wrapper->reloadProperties();
    QCOMPARE(section->min()->min(), -999999999);
    // Minimum and maximum stay at least 1 apart. For -50..50 the minimum may go up to 49 and the
    // maximum down to -49, while the outer ends are the same in every row.
    QCOMPARE(section->min()->max(), max - 1);
    QCOMPARE(section->max()->min(), min + 1);
    QCOMPARE(section->max()->max(), 999999999);
    QCOMPARE(section->startValue()->min(), min);
    QCOMPARE(section->startValue()->max(), max);
    QCOMPARE(section->step()->min(), 1);
    // A step can be as wide as the whole range: 9 for 0..9, 100 for -50..50 and 99900 for
    // 100..100000.
    QCOMPARE(section->step()->max(), max - min);
}

void TestCounterWrapper::startValueEnabledByStartOption_data()
{
    // The option is passed as an int, so that a row can also hold 7, which names no option. The
    // start value is then disabled, as it is for the two options that start at a limit.
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("LastValue") << int(StartOption::LastValue) << true;
    QTest::newRow("StartValue") << int(StartOption::StartValue) << true;
    QTest::newRow("MinimumValue") << int(StartOption::MinimumValue) << false;
    QTest::newRow("MaximumValue") << int(StartOption::MaximumValue) << false;
    QTest::newRow("unknown 7") << 7 << false;
}

void TestCounterWrapper::startValueEnabledByStartOption()
{
    QFETCH(int, option);
    QFETCH(bool, enabled);

    Fixture f;
    // Start from the opposite state, so the reload has to change it.
    f.counter->section(0)->setCounterStartOption(enabled ? StartOption::MaximumValue : StartOption::StartValue);
    f.wrapper->reloadProperties();
    CounterSectionInterfaceWrapper* section = f.wrapper->sections().first();
    QCOMPARE(section->startValue()->isEnabled(), !enabled);

    section->counterStartOption()->setProperty("value", option);
    // The engine stores the number as written, 7 included, so an unknown option is kept and not
    // replaced by a known one.
    QCOMPARE(int(f.counter->section(0)->counterStartOption()), option);
    // The spy is set up between the edit and the reload. If the edit had already switched the
    // state, the count below would be 0 instead of 1.
    QSignalSpy enabledChanged(section->startValue(), &ObjectProperty::isEnabledChanged);
    f.wrapper->reloadProperties();
    QCOMPARE(section->startValue()->isEnabled(), enabled);
    QCOMPARE(enabledChanged.count(), 1);
    // The other fields have no rule.
    QVERIFY(section->min()->isEnabled());
    QVERIFY(section->counterStartOption()->isEnabled());
}

void TestCounterWrapper::sectionEditAnnouncedBeforeLibrary_data()
{
    // Each row writes a value that differs from the default of a new section, because writing the
    // value already shown sends no signal. The numbers also fit the default limits, such as a
    // start value of 4 within 0..9.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("written");

    QTest::newRow("visible") << "visible"_ba << QVariant(false);
    QTest::newRow("suffix") << "suffix"_ba << QVariant(u"-A"_s);
    QTest::newRow("min") << "min"_ba << QVariant(-5);
    QTest::newRow("max") << "max"_ba << QVariant(99);
    QTest::newRow("startValue") << "startValue"_ba << QVariant(4);
    QTest::newRow("step") << "step"_ba << QVariant(3);
    QTest::newRow("countingDirection") << "countingDirection"_ba << QVariant(1);
    QTest::newRow("counterStartOption") << "counterStartOption"_ba << QVariant(2);
    QTest::newRow("counterFillIn") << "counterFillIn"_ba << QVariant(1);
}

void TestCounterWrapper::sectionEditAnnouncedBeforeLibrary()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, written);

    Fixture f;
    // The edit goes to the second section, and the first serves as a check that an edit stays with
    // its own section.
    f.wrapper->numberOfSections()->setValue(2, true);
    CounterSectionInterfaceWrapper* section = f.wrapper->sections().at(1);
    auto* value = section->property(property.constData()).value<ObjectProperty*>();
    QVERIFY(value);
    // Both sections are new and share the same defaults, so this one value also serves as the
    // expected value of the untouched section.
    const QVariant before = value->property("value");

    // The library still holds the old value when the counter wrapper announces the edit.
    QVariant seenAtAnnouncement;
    QList<QByteArray> order;
    connect(f.wrapper.get(), &CounterInterfaceWrapper::propertyAboutToBeModified, this, [&] {
        order.append("about");
        // The edited property may already hold the new value at this moment, so the engine is read
        // through a temporary wrapper over the same section. It is destroyed when the lambda
        // returns, while the section lives on.
        CounterSectionInterfaceWrapper probe(f.counter->section(1));
        seenAtAnnouncement = probe.property(property.constData()).value<ObjectProperty*>()->property("value");
    });
    connect(f.wrapper.get(), &CounterInterfaceWrapper::propertyChanged, this, [&] { order.append("changed"); });
    QSignalSpy sectionChanged(section, &CounterSectionInterfaceWrapper::propertyChanged);

    value->setProperty("value", written);

    QCOMPARE(order, (QList<QByteArray>{"about", "changed"}));
    QCOMPARE(seenAtAnnouncement, before);
    QCOMPARE(sectionChanged.count(), 1);
    QCOMPARE(value->property("value"), written);
    // The library took it: a fresh wrapper over the same section reads it.
    CounterSectionInterfaceWrapper reread(f.counter->section(1));
    QCOMPARE(reread.property(property.constData()).value<ObjectProperty*>()->property("value"), written);
    // The other section is untouched.
    CounterSectionInterfaceWrapper other(f.counter->section(0));
    QCOMPARE(other.property(property.constData()).value<ObjectProperty*>()->property("value"), before);

    // Writing the shown value again says nothing.
    order.clear();
    value->setProperty("value", written);
    QVERIFY(order.isEmpty());
    disconnect(f.wrapper.get(), nullptr, this, nullptr);
}

void TestCounterWrapper::linkAndUnlinkRebuild()
{
    // The two maxima differ, so a swapped position would show. Two sections against the object's
    // own three, and the suffix "g" against "own", tell which set is being shown.
    putGlobalCounter(u"Lot"_s, {5, 7});
    Fixture f;
    f.wrapper->numberOfSections()->setValue(3, true);
    f.wrapper->sections().first()->suffix()->setValue(u"own"_s, true);

    QList<int> counts;
    connect(f.wrapper.get(), &CounterInterfaceWrapper::sectionsChanged, this,
            [&] { counts.append(int(f.wrapper->sections().size())); });
    QSignalSpy changed(f.wrapper.get(), &CounterInterfaceWrapper::propertyChanged);
    QSignalSpy aboutToBeModified(f.wrapper.get(), &CounterInterfaceWrapper::propertyAboutToBeModified);
    QSignalSpy isGlobalChanged(f.wrapper.get(), &CounterInterfaceWrapper::isGlobalChanged);

    // Linking: the engine takes the global's two sections; propertyChanged follows the rebuild.
    auto own = f.guardSections();
    bool rebuiltBeforeChange = false;
    connect(f.wrapper.get(), &CounterInterfaceWrapper::propertyChanged, this,
            [&] { rebuiltBeforeChange = f.wrapsLibrarySections(); });
    f.wrapper->globalObjectName()->setProperty("value", u"Lot"_s);

    QCOMPARE(aboutToBeModified.count(), 1);
    QCOMPARE(counts, (QList<int>{0, 2}));
    QCOMPARE(changed.count(), 1);
    QVERIFY(rebuiltBeforeChange);
    for (const auto& old : own)
        QVERIFY(!old);
    QVERIFY(f.wrapsLibrarySections());
    QCOMPARE(f.wrapper->sections().at(0)->max()->value(), 5);
    QCOMPARE(f.wrapper->sections().at(1)->max()->value(), 7);
    QCOMPARE(f.wrapper->sections().at(0)->suffix()->value(), u"g"_s);

    // isGlobal follows at the next reload, once; the count shown follows too.
    QVERIFY(!f.wrapper->isGlobal());
    f.wrapper->reloadProperties();
    QVERIFY(f.wrapper->isGlobal());
    QCOMPARE(isGlobalChanged.count(), 1);
    QCOMPARE(f.wrapper->numberOfSections()->value(), 2);
    QVERIFY(f.wrapsLibrarySections());

    // Unlinking: the engine takes back its own three sections.
    counts.clear();
    // The spies are emptied so that their counts cover the unlinking alone.
    changed.clear();
    aboutToBeModified.clear();
    rebuiltBeforeChange = false;
    const auto linked = f.guardSections();
    f.wrapper->globalObjectName()->setProperty("value", QString());

    QCOMPARE(aboutToBeModified.count(), 1);
    QCOMPARE(counts, (QList<int>{0, 3}));
    QCOMPARE(changed.count(), 1);
    QVERIFY(rebuiltBeforeChange);
    for (const auto& old : linked)
        QVERIFY(!old);
    QVERIFY(f.wrapsLibrarySections());
    // The marker set before linking and the default maximum of 9 show that these are the object's
    // own sections, not copies of the global's, which have "g" and 5.
    QCOMPARE(f.wrapper->sections().at(0)->suffix()->value(), u"own"_s);
    QCOMPARE(f.wrapper->sections().at(0)->max()->value(), 9);

    f.wrapper->reloadProperties();
    QVERIFY(!f.wrapper->isGlobal());
    QCOMPARE(f.wrapper->numberOfSections()->value(), 3);
    disconnect(f.wrapper.get(), nullptr, this, nullptr);
}

void TestCounterWrapper::missingGlobalMakesLinkInvalid()
{
    Fixture f;
    // An edit does not set the validity by itself: the engine's validate() works out the result
    // and the wrapper shows what it is handed. The same pair of calls is therefore repeated after
    // each change of the name.
    f.wrapper->applyValidation(f.engine->validate());
    QVERIFY(f.wrapper->globalObjectName()->isValid());

    const auto own = f.guardSections();
    QSignalSpy changed(f.wrapper.get(), &CounterInterfaceWrapper::propertyChanged);
    f.wrapper->globalObjectName()->setProperty("value", u"Missing"_s);

    // The name is stored; the engine keeps its own section, the wrappers are fresh anyway.
    QCOMPARE(f.wrapper->globalObjectName()->value(), u"Missing"_s);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.owner.status(), Status::NoExternalCounter);
    QVERIFY(!own.first());
    QVERIFY(f.wrapsLibrarySections());

    QSignalSpy validChanged(f.wrapper->globalObjectName(), &FileObjectProperty::isValidChanged);
    f.wrapper->applyValidation(f.engine->validate());
    QVERIFY(!f.wrapper->globalObjectName()->isValid());
    f.wrapper->applyValidation(f.engine->validate());
    // Two validations with the same result give one signal, since only the first changes the
    // state.
    QCOMPARE(validChanged.count(), 1);

    f.wrapper->globalObjectName()->setProperty("value", QString());
    f.wrapper->applyValidation(f.engine->validate());
    QVERIFY(f.wrapper->globalObjectName()->isValid());
    QVERIFY(f.wrapsLibrarySections());
}

void TestCounterWrapper::changedGlobalRebuildsOnNotice()
{
    putGlobalCounter(u"Lot"_s, {5});
    Fixture f;
    f.wrapper->globalObjectName()->setValue(u"Lot"_s, true);
    QCOMPARE(f.wrapper->sections().size(), 1);

    // The global was saved with three sections; setting the name again re-links the engine, which
    // replaces its sections without a change of name, and the bridge tells the wrapper.
    putGlobalCounter(u"Lot"_s, {3, 4, 6});
    f.counter->setGlobalObjectName(u"Lot"_s);
    // The guards are taken after the engine has re-linked and before the wrapper hears of it. The
    // wrappers still exist then, but their sections may already be replaced, so nothing is read
    // through them.
    const auto before = f.guardSections();
    QSignalSpy changed(f.wrapper.get(), &CounterInterfaceWrapper::propertyChanged);
    f.wrapper->onGlobalObjectChanged();

    QCOMPARE(changed.count(), 1);
    QVERIFY(!before.first());
    QVERIFY(f.wrapsLibrarySections());
    QCOMPARE(f.wrapper->sections().at(2)->max()->value(), 6);
}

void TestCounterWrapper::reloadFollowsLibrary()
{
    Fixture f;
    QSignalSpy changed(f.wrapper.get(), &CounterInterfaceWrapper::propertyChanged);
    QSignalSpy sectionsChanged(f.wrapper.get(), &CounterInterfaceWrapper::sectionsChanged);

    // A reload that finds nothing new says nothing.
    f.wrapper->reloadProperties();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(sectionsChanged.count(), 0);

    f.counter->setNumberOfSections(3);
    f.counter->section(0)->setSuffix(u"x"_s);
    f.wrapper->reloadProperties();
    QCOMPARE(f.wrapper->numberOfSections()->value(), 3);
    // One signal for the emptied list and one for the three new wrappers.
    QCOMPARE(sectionsChanged.count(), 2);
    QVERIFY(f.wrapsLibrarySections());
    QCOMPARE(f.wrapper->sections().first()->suffix()->value(), u"x"_s);

    // A changed value of a surviving section reaches its wrapper, which stays; showing it is no edit.
    const auto before = f.guardSections();
    QSignalSpy shown(f.wrapper->sections().at(2)->max(), &ObjectProperty::valueChanged);
    f.counter->section(2)->setMax(40);
    f.wrapper->reloadProperties();
    QCOMPARE(f.wrapper->sections().at(2)->max()->value(), 40);
    QCOMPARE(shown.count(), 1);
    // This spy has been counting from the start of the test, so the rebuild to three sections
    // above sent no propertyChanged either.
    QCOMPARE(changed.count(), 0);
    for (const auto& section : before)
        QVERIFY(section);
}

void TestCounterWrapper::reloadRebuildsReplacedSections()
{
    // The wrapper of a registry counter, whose settings are given back as a whole (a rejected edit):
    // the library replaces its sections with the same count and link.
    putGlobalCounter(u"Lot"_s, {5, 7});
    // The manager owns this engine. The local wrapper is destroyed at the end of the test, before
    // cleanup() removes the counter under it.
    VariableContent* engine = GlobalVariableManager::instance().variable(u"Lot"_s);
    auto* counter = dynamic_cast<CounterInterface*>(engine);
    CounterInterfaceWrapper wrapper(engine);
    QCOMPARE(wrapper.sections().size(), 2);

    putGlobalCounter(u"Lot"_s, {50, 70});
    // With count and name unchanged, a reload that looked only at these would keep wrappers around
    // the replaced sections. The reload has to notice the new sections themselves.
    wrapper.reloadProperties();

    const auto sections = wrapper.sections();
    QCOMPARE(sections.size(), 2);
    for (int i = 0; i < sections.size(); ++i)
        QCOMPARE(sections.at(i)->section(), counter->section(i));
    QCOMPARE(sections.at(0)->max()->value(), 50);
    QCOMPARE(sections.at(1)->max()->value(), 70);
}

// The Q_OBJECT class is declared in a .cpp, so the moc file that belongs to it has to be included
// here, after the class.
QTEST_MAIN(TestCounterWrapper)
#include "tst_counterwrapper.moc"
