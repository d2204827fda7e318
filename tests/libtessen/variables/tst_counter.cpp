/*
 * Checks a print counter against expected texts, values, JSON and status codes, using Qt Test with
 * a fake project and a fake owner. A counter is built from sections that tick like an odometer:
 * section 0 moves first, and a section that wraps passes a carry to the next index. The later
 * tests link counters by name to definitions in the process-wide variable registry, so what a test
 * registers there must be removed before the next row runs. Most tests load JSON, drive the
 * counter through its print events or setters, and then read back text, state and JSON. The
 * owner's status is the second channel for results, because a load can return true and still leave
 * a failed link in the status.
 */
#include "project/globalvariablemanager.h"
#include "support/fakeowner.h"
#include "support/fakeproject.h"
#include "variables/counter.h"

#include <QJsonArray>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

using Direction = CounterSectionInterface::CountingDirection;
using Option = CounterSectionInterface::CounterStartOption;
using Fill = CounterSectionInterface::CounterFillIn;
using Parameter = ObjectInterface::ObjectParameters;
using Status = ObjectInterface::ObjectStatus;
using Section = Counter::Section;

namespace {

constexpr int intMin = std::numeric_limits<int>::min();
constexpr int intMax = std::numeric_limits<int>::max();
constexpr ProjectMode editorMode = ProjectMode::Editor;
constexpr ProjectMode printerMode = ProjectMode::Printer;

// A section with the defaults of a new section over min..max; `changes` replaces keys.
QJsonObject sectionJson(int min, int max, const QJsonObject& changes = {})
{
    // StartValue follows min, so a section built without changes derives a value inside its range.
    // With sectionJson(-3, -1) the start is -3, not 0. The key set has to match what a section
    // writes, because the tests compare whole objects with toJson().
    QJsonObject json{
        {u"Min"_s, min},
        {u"Max"_s, max},
        {u"StartValue"_s, min},
        {u"Step"_s, 1},
        {u"Direction"_s, u"Up"_s},
        {u"StartMode"_s, u"LastValue"_s},
        {u"FillIn"_s, u"Without"_s},
        {u"Visible"_s, true},
        {u"Suffix"_s, u""_s},
    };
    // Inserting an existing key overwrites it, so a change wins over the default set above,
    // including the StartValue taken from min.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        json.insert(it.key(), it.value());
    return json;
}

// The name is written even when it is empty, because an unlinked counter also writes that key and
// the comparisons are on whole objects. The section array is in index order, whichever way the
// text is put together.
QJsonObject counterJson(const QJsonArray& sections, bool reversed = false, const QString& name = {})
{
    return QJsonObject{
        {u"GlobalObjectName"_s, name},
        {u"Sections"_s, sections},
        {u"ReversedSectionSequence"_s, reversed},
    };
}

// The state format of a counter: one number per section, with section 0 first. The text shows the
// last section first by default, so values({4, 7}) belongs to the text "74".
QJsonObject values(const QJsonArray& counterValues)
{
    return QJsonObject{{u"CounterValues"_s, counterValues}};
}

// The cast has no run-time check and passes a null pointer through. Counter::section() gives null
// for an index outside the list, so callers check or know the number of sections before they
// dereference the result.
Section* sectionOf(Counter& counter, int index)
{
    return static_cast<Section*>(counter.section(index));
}

// Lists the raw values by index, including those of invisible sections, which the text would not
// show.
QList<int> sectionValues(Counter& counter)
{
    QList<int> result;
    for (int i = 0; i < counter.numberOfSections(); ++i)
        result.append(counter.section(i)->value());
    return result;
}

// Two LastValue sections 0..9 holding 4 (section 0) and 7 (section 1): the text is "74".
void putGlobalLot()
{
    QJsonObject counter = counterJson({sectionJson(0, 9), sectionJson(0, 9)});
    counter.insert(u"CounterValues"_s, QJsonArray{4, 7});
    // On failure QCOMPARE returns from this helper alone, and the calling test goes on. A failed
    // registration is still recorded as a test failure, but later checks of the caller may then
    // fail as well. Result 0 stands for a valid definition; registryRoundTrip shows 1 for an
    // invalid one.
    QCOMPARE(GlobalVariableManager::instance().setVariable(
                 u"Lot"_s, {{u"VariableType"_s, u"Counter"_s}, {u"Counter"_s, counter}}),
             0);
}

// The counter's own settings in the tests of linking: one section 0..99, zero-filled.
QJsonObject ownJson()
{
    // Differs from the global "Lot" in number of sections, range and fill, so a mix-up of own and
    // global settings shows in the text: "00" or "42" from here, "74" from the global.
    return counterJson({sectionJson(0, 99, {{u"FillIn"_s, u"CharacterZero"_s}})});
}

}

// Qt Test runs the private slots as tests, and a slot with the suffix _data fills the table for
// the slot of the same name. A failing QVERIFY or QCOMPARE leaves the current function, which ends
// that row but not the others.
class TestCounter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and after each data row, also when the row
    // failed. The registry is a singleton, so without this a "Lot" left by one test would be found
    // by the rows that need the name to be missing.
    void cleanup() { GlobalVariableManager::instance().removeAll(); }

    // Sends the enum values through text and back. The texts are what the JSON stores, so a value
    // that did not survive the trip would change a saved counter on loading.
    void valueClassTexts()
    {
        for (Direction direction : {Direction::Up, Direction::Down}) {
            const QString text = Section::CounterDirection(direction).toString();
            QVERIFY(Section::CounterDirection::isStringValid(text));
            QCOMPARE(Section::CounterDirection(text).direction(), direction);
        }
        for (Option option : {Option::LastValue, Option::StartValue, Option::MinimumValue, Option::MaximumValue}) {
            const QString text = Section::StartOption(option).toString();
            QVERIFY(Section::StartOption::isStringValid(text));
            QCOMPARE(Section::StartOption(text).startOption(), option);
        }
        for (Fill fill : {Fill::Without, Fill::CharacterZero, Fill::Space}) {
            const QString text = Section::FillIn(fill).toString();
            QVERIFY(Section::FillIn::isStringValid(text));
            QCOMPARE(Section::FillIn(text).fillIn(), fill);
        }

        // Texts are case-sensitive; unknown texts and values take the fallbacks.
        QVERIFY(!Section::CounterDirection::isStringValid(u"down"_s));
        // Constructing from an unknown text does not fail; it yields a usable fallback. A caller
        // that must tell "Up" from a bad text therefore has to ask isStringValid() first.
        QCOMPARE(Section::CounterDirection(u"down"_s).direction(), Direction::Up);
        QCOMPARE(Section::CounterDirection(Direction(7)).toString(), u"Up"_s);
        QVERIFY(!Section::StartOption::isStringValid(u"lastValue"_s));
        QCOMPARE(Section::StartOption(u"Minimum"_s).startOption(), Option::LastValue);
        QCOMPARE(Section::StartOption(Option(9)).toString(), u"LastValue"_s);
        QVERIFY(!Section::FillIn::isStringValid(u""_s));
        // The fallback for an unknown fill is Space, while a new section starts with Without. The
        // two cases differ on purpose of the checks in refusedKeys, where an unknown text gives
        // Space but a value of the wrong type leaves Without.
        QCOMPARE(Section::FillIn(u"Zero"_s).fillIn(), Fill::Space);
        QCOMPARE(Section::FillIn(Fill(-1)).toString(), u"Space"_s);
    }

    void newCounter_data()
    {
        QTest::addColumn<bool>("withOwner");
        QTest::addColumn<ProjectMode>("mode");
        QTest::addColumn<int>("sections");
        QTest::addColumn<QString>("text");

        QTest::newRow("editor mode: one default section") << true << editorMode << 1 << u"0"_s;
        // Without an owner the counter has no project to ask for a mode, and the expected result
        // is the same default section as in editor mode.
        QTest::newRow("global counter: one default section") << false << editorMode << 1 << u"0"_s;
        QTest::newRow("printer mode: no section") << true << printerMode << 0 << u""_s;
    }

    void newCounter()
    {
        QFETCH(bool, withOwner);
        QFETCH(ProjectMode, mode);
        QFETCH(int, sections);
        QFETCH(QString, text);

        FakeProject project(1000, 32);
        // The mode is set before the counter is constructed, because the constructor already acts
        // on it: editor mode creates a default section, printer mode leaves the list empty until
        // properties are loaded.
        project.setMode(mode);
        FakeOwner owner(&project);
        Counter counter(withOwner ? &owner : nullptr);

        QCOMPARE(counter.variableType(), ObjectInterface::PrintoutsObjectVariableType::Counter);
        QCOMPARE(counter.numberOfSections(), sections);
        QCOMPARE(counter.refreshContent(), text);
        QVERIFY(!counter.reversedSectionSequence());
        // In printer mode there is no section, so sectionOf() would give null here and the
        // comparison would dereference it.
        if (sections > 0) {
            QCOMPARE(sectionOf(counter, 0)->toJson(), sectionJson(0, 9));
            QCOMPARE(sectionOf(counter, 0)->length(), 1);
        }
        QVERIFY(counter.validate().isEmpty());
        QCOMPARE(owner.status(), Status::Ok);
    }

    // The start values go by section index, while a text reads from the last section to the first.
    // Start {8, 0} is therefore "08". The first text is the one before any printout; each further
    // text follows one more printout.
    void counting_data()
    {
        QTest::addColumn<QJsonArray>("sections");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<QList<int>>("start");
        QTest::addColumn<QStringList>("texts");

        const QJsonObject down{{u"Direction"_s, u"Down"_s}};
        const QJsonObject zeros{{u"FillIn"_s, u"CharacterZero"_s}};

        // Both sections sit at their maximum, so both wrap to 0. The carry out of the last section
        // has nowhere to go and is dropped, which makes the counter start over rather than stop or
        // grow.
        QTest::newRow("carry through both sections: 99 -> 00")
            << QJsonArray{sectionJson(0, 9), sectionJson(0, 9)} << false << QList<int>{9, 9}
            << QStringList{u"99"_s, u"00"_s, u"01"_s};
        QTest::newRow("no carry: 08 -> 09, section 1 stays")
            << QJsonArray{sectionJson(0, 9), sectionJson(0, 9)} << false << QList<int>{8, 0}
            << QStringList{u"08"_s, u"09"_s, u"10"_s};
        // Start {1, 0, 1} reads "101". Section 0 wraps from 1 to 0 and carries, section 1 goes
        // from 0 to 1 without wrapping, and so section 2 keeps its 1: "110".
        QTest::newRow("carry stops at the first section that does not wrap")
            << QJsonArray{sectionJson(0, 1), sectionJson(0, 1), sectionJson(0, 1)} << false << QList<int>{1, 0, 1}
            << QStringList{u"101"_s, u"110"_s, u"111"_s, u"000"_s};
        // From 8 a step of 4 would give 12, which is above 9. The section goes to min 0 and does
        // not keep the remainder, so the text after "08" is "10" and not "12".
        QTest::newRow("step 4 drops the overshoot: 0 4 8 0")
            << QJsonArray{sectionJson(0, 9, {{u"Step"_s, 4}}), sectionJson(0, 9)} << false << QList<int>{0, 0}
            << QStringList{u"00"_s, u"04"_s, u"08"_s, u"10"_s, u"14"_s};
        QTest::newRow("down from min goes to max and carries")
            << QJsonArray{sectionJson(0, 9, down), sectionJson(0, 9, down)} << false << QList<int>{1, 5}
            << QStringList{u"51"_s, u"50"_s, u"49"_s};
        // From -8 a step of 3 would give -11, below -10, so the value becomes max 10. The next
        // tick counts on from there to 7.
        QTest::newRow("down with step 3 within -10..10")
            << QJsonArray{sectionJson(-10, 10, {{u"Direction"_s, u"Down"_s}, {u"Step"_s, 3}})} << false
            << QList<int>{-5} << QStringList{u"-5"_s, u"-8"_s, u"10"_s, u"7"_s};
        QTest::newRow("negative range counts up through -1")
            << QJsonArray{sectionJson(-3, -1)} << false << QList<int>{-3}
            << QStringList{u"-3"_s, u"-2"_s, u"-1"_s, u"-3"_s};
        // Each section's suffix follows its own digits, and the fill width is that of the section,
        // not of the whole text. Section 1 holds 5 in 0..99 and gives "05/"; section 0 holds 9 and
        // gives "9]".
        QTest::newRow("zero fill to the section's width with suffixes")
            << QJsonArray{sectionJson(0, 9, {{u"Suffix"_s, u"]"_s}}),
                          sectionJson(0, 99, {{u"FillIn"_s, u"CharacterZero"_s}, {u"Suffix"_s, u"/"_s}})}
            << false << QList<int>{9, 5} << QStringList{u"05/9]"_s, u"06/0]"_s};
        QTest::newRow("space fill")
            << QJsonArray{sectionJson(0, 999, {{u"FillIn"_s, u"Space"_s}})} << false << QList<int>{98}
            << QStringList{u" 98"_s, u" 99"_s, u"100"_s};
        QTest::newRow("last section first: 053")
            << QJsonArray{sectionJson(0, 9), sectionJson(0, 99, zeros)} << false << QList<int>{3, 5}
            << QStringList{u"053"_s, u"054"_s};
        // The reversed flag changes the order of the text but not the order of counting. Section 0
        // goes from 9 to 0 and carries into section 1, which goes from 5 to 6, so "905" becomes
        // "006".
        QTest::newRow("reversed order: section 0 first, the carry still goes up the list")
            << QJsonArray{sectionJson(0, 9), sectionJson(0, 99, zeros)} << true << QList<int>{9, 5}
            << QStringList{u"905"_s, u"006"_s};
        // Start {1, 9, 3} shows "31", since the 9 is hidden. Section 0 wraps to 0, the hidden
        // section wraps to 0 and still passes the carry on, and section 2 becomes 4: "40".
        QTest::newRow("an invisible section counts but shows nothing")
            << QJsonArray{sectionJson(0, 1), sectionJson(0, 9, {{u"Visible"_s, false}}), sectionJson(0, 9)} << false
            << QList<int>{1, 9, 3} << QStringList{u"31"_s, u"40"_s};
    }

    void counting()
    {
        QFETCH(QJsonArray, sections);
        QFETCH(bool, reversed);
        QFETCH(QList<int>, start);
        QFETCH(QStringList, texts);

        FakeProject project(1000, 32);
        FakeOwner owner(&project);
        Counter counter(&owner);
        QVERIFY(counter.setProperties(counterJson(sections, reversed)));
        QCOMPARE(counter.numberOfSections(), start.size());
        // The values come after setProperties(), which creates the sections and derives their
        // first values. An earlier setValue() would reach the default section at most. The size
        // check before the loop keeps section(i) from being null.
        for (int i = 0; i < start.size(); ++i)
            QVERIFY(counter.section(i)->setValue(start[i]));

        QCOMPARE(counter.refreshContent(), texts.first());
        for (qsizetype i = 1; i < texts.size(); ++i) {
            // The printout event moves the values and refreshContent() builds the text from them,
            // so one event between two refreshes must give exactly one step.
            counter.onNextPrintout();
            QCOMPARE(counter.refreshContent(), texts[i]);
        }
        QCOMPARE(owner.status(), Status::Ok);
    }

    void sectionText_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("fill");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("text");

        const int zeros = int(Fill::CharacterZero);
        const int spaces = int(Fill::Space);
        const int without = int(Fill::Without);

        QTest::newRow("0..999 zeros: 7 -> 007") << 0 << 999 << zeros << 7 << 3 << u"007"_s;
        QTest::newRow("0..999 spaces: 42 -> ' 42'") << 0 << 999 << spaces << 42 << 3 << u" 42"_s;
        QTest::newRow("0..999 without: 42") << 0 << 999 << without << 42 << 3 << u"42"_s;
        // The rows agree with a width that is the longer of min without its sign and max with its
        // sign. For -99..99 both are two characters long, so the width is 2, and 5 is filled up to
        // "05".
        QTest::newRow("-99..99 zeros: 5 -> 05") << -99 << 99 << zeros << 5 << 2 << u"05"_s;
        QTest::newRow("-99..99 zeros: -5 stays -5") << -99 << 99 << zeros << -5 << 2 << u"-5"_s;
        QTest::newRow("-99..99 zeros: -50 is never cut") << -99 << 99 << zeros << -50 << 2 << u"-50"_s;
        // Here min gives the width: 999 has three digits. The sign of the value uses one of the
        // three places, so -5 gets one zero, between sign and digit: "-05". Spaces would instead
        // stand before the sign.
        QTest::newRow("-999..5 zeros go after the sign: -05") << -999 << 5 << zeros << -5 << 3 << u"-05"_s;
        QTest::newRow("-999..5 spaces go before the sign: ' -5'") << -999 << 5 << spaces << -5 << 3 << u" -5"_s;
        // Max -1 is two characters long with its sign, while min 5 without its sign is one, so the
        // width is 2 and "-1" needs no filling.
        QTest::newRow("-5..-1: the width counts the sign of max") << -5 << -1 << zeros << -1 << 2 << u"-1"_s;
        QTest::newRow("lowest int..highest int: width 10") << intMin << intMax << zeros << 0 << 10 << u"0000000000"_s;
        // The width is 10 but the text has 11 characters, sign included. The width is a minimum
        // for filling, so longer values are shown whole.
        QTest::newRow("lowest int keeps its sign and digits")
            << intMin << intMax << spaces << intMin << 10 << u"-2147483648"_s;
    }

    void sectionText()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, fill);
        QFETCH(int, value);
        QFETCH(int, length);
        QFETCH(QString, text);

        Section section;
        section.setMax(max);
        section.setMin(min);
        section.setCounterFillIn(Fill(fill));
        // The value is set after the range, because setValue() refuses values outside it. With the
        // default range 0..9 a value such as 42 would be rejected.
        QVERIFY(section.setValue(value));

        QCOMPARE(section.length(), length);
        QCOMPARE(section.content(), text);
        section.setSuffix(u"-"_s);
        // The suffix is added after filling and does not count towards the width: "007" becomes
        // "007-", still three digits.
        QCOMPARE(section.content(), text + u"-"_s);
        section.setVisible(false);
        // Hiding a section removes its suffix too, so no separator is left behind in the counter's
        // text.
        QCOMPARE(section.content(), QString());
    }

    // The four numbers are the value of one section at successive points of the same run. The
    // value derived on loading and the value set at print stop or reset follow different rules,
    // which is why they have separate columns.
    void startOptions_data()
    {
        QTest::addColumn<QString>("startMode");
        QTest::addColumn<int>("startValue");
        QTest::addColumn<int>("initial");
        QTest::addColumn<int>("afterRun");
        QTest::addColumn<int>("afterPrintStop");
        QTest::addColumn<int>("afterReset");

        // Range 0..9, step 1 up; a run of three printouts, print stop, one more printout, reset.
        QTest::newRow("LastValue continues, reset goes to the start value")
            << u"LastValue"_s << 2 << 2 << 5 << 5 << 2;
        QTest::newRow("StartValue starts again") << u"StartValue"_s << 2 << 2 << 5 << 2 << 2;
        QTest::newRow("MinimumValue starts again from min") << u"MinimumValue"_s << 2 << 0 << 3 << 0 << 0;
        // Starting at 9, the first printout wraps to 0 and the next two lead to 1 and 2. Print
        // stop and reset both go back to 9.
        QTest::newRow("MaximumValue starts from max and wraps") << u"MaximumValue"_s << 2 << 9 << 2 << 9 << 9;
        // On loading, 12 is above 9 and becomes min 0, so the run ends at 3. Print stop and reset
        // then put in the start value as it is, and the section holds 12 although that lies
        // outside 0..9.
        QTest::newRow("StartValue above the range: derived value min, no range check at stop and reset")
            << u"StartValue"_s << 12 << 0 << 3 << 12 << 12;
        // On loading, -1 is below 0 and becomes max 9, and three printouts lead to 0, 1 and 2.
        // Print stop keeps 2 because of LastValue, while reset writes the start value -1
        // unchecked.
        QTest::newRow("LastValue below the range: derived value max") << u"LastValue"_s << -1 << 9 << 2 << 2 << -1;
    }

    void startOptions()
    {
        QFETCH(QString, startMode);
        QFETCH(int, startValue);
        QFETCH(int, initial);
        QFETCH(int, afterRun);
        QFETCH(int, afterPrintStop);
        QFETCH(int, afterReset);

        FakeProject project(1000, 32);
        project.setMode(printerMode);
        FakeOwner owner(&project);
        Counter counter(&owner);
        QVERIFY(counter.setProperties(
            counterJson({sectionJson(0, 9, {{u"StartMode"_s, startMode}, {u"StartValue"_s, startValue}})})));
        CounterSectionInterface* section = counter.section(0);
        QCOMPARE(section->value(), initial);

        // The start event leaves the value alone and the finish event adds no step, so the three
        // printouts below account for the whole difference between initial and afterRun.
        counter.onPrintStart();
        for (int i = 0; i < 3; ++i) {
            counter.onNextPrintout();
            counter.onPrintoutFinish();
        }
        QCOMPARE(section->value(), afterRun);
        counter.onPrintStop();
        QCOMPARE(section->value(), afterPrintStop);
        // Moves the value away from where print stop left it, so that the reset has something to
        // undo. With StartValue it goes from 2 to 3 and back to 2.
        counter.onNextPrintout();
        counter.reset();
        QCOMPARE(section->value(), afterReset);
    }

    // The setters for range, start value and start option work out the current value again from
    // the start option. Code that sets a value by hand must therefore do it after these setters.
    void settersDeriveTheValue()
    {
        Section section;
        // A new section uses LastValue, and without a loaded last value that option falls back to
        // the start value. That is why 4 becomes the current value.
        section.setStartValue(4);
        QCOMPARE(section.value(), 4);
        section.setCounterStartOption(Option::MaximumValue);
        QCOMPARE(section.value(), 9);
        // MaximumValue is in force, so lowering max from 9 to 7 moves the value along with it. Min
        // does the same under MinimumValue a few lines below.
        section.setMax(7);
        QCOMPARE(section.value(), 7);
        section.setCounterStartOption(Option::MinimumValue);
        section.setMin(2);
        QCOMPARE(section.value(), 2);

        // Step, direction and fill leave the value alone.
        section.setStep(3);
        section.setCountingDirection(Direction::Down);
        section.setCounterFillIn(Fill::Space);
        QCOMPARE(section.value(), 2);

        // A loaded last value wins over later start values.
        section.setCounterStartOption(Option::LastValue);
        // Loading marks the last value as known. Before this call a new start value of 3 would
        // have become the current value; afterwards it changes startValue() alone.
        section.loadLastValue(6);
        section.setStartValue(3);
        QCOMPARE(section.value(), 6);
        QCOMPARE(section.startValue(), 3);
    }

    // Both ends of the range are accepted. Values outside are refused and not clamped, unlike
    // values restored through Counter::setState(), which are replaced by min or max.
    void setValue_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("min") << -5 << true;
        QTest::newRow("max") << 5 << true;
        QTest::newRow("inside") << 0 << true;
        QTest::newRow("below min") << -6 << false;
        QTest::newRow("above max") << 6 << false;
        QTest::newRow("lowest int") << intMin << false;
    }

    void setValue()
    {
        QFETCH(int, value);
        QFETCH(bool, accepted);

        Section section;
        section.setMin(-5);
        section.setMax(5);
        section.setStartValue(1);
        QCOMPARE(section.setValue(value), accepted);
        // The start value 1 became the current value through the setters, so finding it again
        // proves that a refused call left the value untouched.
        QCOMPARE(section.value(), accepted ? value : 1);
    }

    // Restoring a state is lenient: it works on as many values as fit and reports nothing. Values
    // of sections that do not use LastValue are skipped, because their start option decides where
    // they begin.
    void state_data()
    {
        QTest::addColumn<QJsonArray>("sections");
        QTest::addColumn<QJsonObject>("state");
        QTest::addColumn<QList<int>>("values");

        const QJsonArray twoLast{sectionJson(0, 9), sectionJson(0, 9)};
        const QJsonObject startValue{{u"StartMode"_s, u"StartValue"_s}, {u"StartValue"_s, 2}};

        QTest::newRow("one value sets only section 0") << twoLast << values({5}) << QList<int>{5, 0};
        QTest::newRow("a StartValue section ignores its value")
            << QJsonArray{sectionJson(0, 9, startValue), sectionJson(0, 9)} << values({5, 6}) << QList<int>{2, 6};
        // An out-of-range value lands on the opposite end, as after a wrap: 12 in 0..9 becomes 0,
        // and -1 becomes 9 in the next row. It is not moved to the nearest end.
        QTest::newRow("above the range goes to min") << twoLast << values({12, 3}) << QList<int>{0, 3};
        QTest::newRow("below the range goes to max") << twoLast << values({-1, 3}) << QList<int>{9, 3};
        QTest::newRow("surplus values are ignored") << twoLast << values({1, 2, 3}) << QList<int>{1, 2};
        // The text "4" is read as the number 0. In the range 1..9 that is below min, so the
        // section gets max 9. The element still uses up its place, and the second value goes to
        // section 1.
        QTest::newRow("an element that is not a number gives 0")
            << QJsonArray{sectionJson(1, 9), sectionJson(0, 9)} << values({u"4"_s, 4}) << QList<int>{9, 4};
        QTest::newRow("missing key: nothing happens") << twoLast << QJsonObject{} << QList<int>{0, 0};
        QTest::newRow("not an array: nothing happens")
            << twoLast << QJsonObject{{u"CounterValues"_s, 5}} << QList<int>{0, 0};
    }

    void state()
    {
        QFETCH(QJsonArray, sections);
        QFETCH(QJsonObject, state);
        QFETCH(QList<int>, values);

        FakeProject project(1000, 32);
        FakeOwner owner(&project);
        Counter counter(&owner);
        QVERIFY(counter.setProperties(counterJson(sections)));
        counter.setState(state);

        QCOMPARE(sectionValues(counter), values);
        QJsonArray expected;
        for (int value : values)
            expected.append(value);
        // The local variable fetched above hides the helper function of the same name, so the
        // helper needs the leading colons.
        QCOMPARE(counter.getState(), ::values(expected));
        QCOMPARE(counter.state(), counter.getState());
    }

    void jsonRoundTrip_data()
    {
        QTest::addColumn<QJsonObject>("json");

        QTest::newRow("one default section") << counterJson({sectionJson(0, 9)});
        // An empty array replaces the default section that the counter got on construction, so it
        // must come back empty and not with one section.
        QTest::newRow("no section") << counterJson({});
        // Gives the sections non-default settings, the last one with the full int range and the
        // largest step. Such limits would fail validate(), but loading checks types and texts and
        // not ranges, so they have to come back unchanged.
        QTest::newRow("every option, reversed")
            << counterJson({sectionJson(-50, 50,
                                        {{u"StartValue"_s, -7},
                                         {u"Step"_s, 5},
                                         {u"Direction"_s, u"Down"_s},
                                         {u"StartMode"_s, u"StartValue"_s},
                                         {u"FillIn"_s, u"Space"_s},
                                         {u"Suffix"_s, u"-"_s}}),
                            sectionJson(0, 999,
                                        {{u"StartMode"_s, u"MinimumValue"_s},
                                         {u"FillIn"_s, u"CharacterZero"_s},
                                         {u"Visible"_s, false}}),
                            sectionJson(intMin, intMax, {{u"StartMode"_s, u"MaximumValue"_s}, {u"Step"_s, intMax}})},
                           true);
    }

    void jsonRoundTrip()
    {
        QFETCH(QJsonObject, json);

        FakeProject project(1000, 32);
        FakeOwner owner(&project);
        Counter counter(&owner);
        QVERIFY(counter.setProperties(json));
        QCOMPARE(counter.toJson(), json);

        // Loading the written JSON into a second counter shows that toJson() leaves out nothing
        // that setProperties() needs, down to the same text.
        Counter copy(&owner);
        QVERIFY(copy.setProperties(counter.toJson()));
        QCOMPARE(copy.toJson(), json);
        QCOMPARE(copy.refreshContent(), counter.refreshContent());
        QCOMPARE(owner.status(), Status::Ok);

        // A global definition also writes its current values.
        Counter global(nullptr);
        // The flag makes toJson() add CounterValues, which an ordinary counter keeps out of its
        // properties and gives through getState() instead.
        global.setIsGlobalObjectDefinition(true);
        QVERIFY(global.setProperties(json));
        QJsonObject withValues = json;
        withValues.insert(u"CounterValues"_s, global.state().value(u"CounterValues"_s));
        QCOMPARE(global.toJson(), withValues);
    }

    void refusedKeys_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QJsonArray>("sections");
        QTest::addColumn<bool>("reversed");

        // Most numbers and the suffix differ from a new section's defaults, so a key that was
        // refused shows as the default while its neighbours show that they were loaded.
        const QJsonObject good = sectionJson(1, 20, {{u"StartValue"_s, 3}, {u"Step"_s, 2}, {u"Suffix"_s, u"x"_s}});
        auto withSection = [&](const QString& key, const QJsonValue& value) {
            QJsonObject section = good;
            // Undefined stands for a missing key in the rows below. It is removed explicitly so
            // that the intent does not depend on how an insert treats Undefined.
            if (value.isUndefined())
                section.remove(key);
            else
                section.insert(key, value);
            return counterJson({section});
        };
        // Builds the expected sections: one bad key costs its own setting, while the other keys of
        // the section are still loaded although setProperties() returns false.
        auto keeping = [&](const QString& key, const QJsonValue& value) {
            QJsonObject section = good;
            section.insert(key, value);
            return QJsonArray{section};
        };
        auto withoutKey = [](QJsonObject json, const QString& key) {
            json.remove(key);
            return json;
        };

        QTest::newRow("Sections missing: no section")
            << withoutKey(counterJson({good}), u"Sections"_s) << false << QJsonArray{} << false;
        QTest::newRow("Sections not an array: no section")
            << QJsonObject{{u"Sections"_s, good}, {u"ReversedSectionSequence"_s, false}} << false << QJsonArray{}
            << false;
        // The test sets the flag to true beforehand, so true here means that a missing key was not
        // read as false. The sections are loaded all the same.
        QTest::newRow("ReversedSectionSequence missing: the flag stays")
            << withoutKey(counterJson({good}), u"ReversedSectionSequence"_s) << false << QJsonArray{good} << true;
        QTest::newRow("ReversedSectionSequence a number: the flag stays")
            << QJsonObject{{u"Sections"_s, QJsonArray{good}}, {u"ReversedSectionSequence"_s, 0}} << false
            << QJsonArray{good} << true;
        QTest::newRow("Min a text: the default stays")
            << withSection(u"Min"_s, u"1"_s) << false << keeping(u"Min"_s, 0) << false;
        QTest::newRow("Max not whole: the default stays")
            << withSection(u"Max"_s, 20.5) << false << keeping(u"Max"_s, 9) << false;
        QTest::newRow("Step missing: the default stays")
            << withSection(u"Step"_s, QJsonValue::Undefined) << false << keeping(u"Step"_s, 1) << false;
        QTest::newRow("StartValue null: the default stays")
            << withSection(u"StartValue"_s, QJsonValue::Null) << false << keeping(u"StartValue"_s, 0) << false;
        QTest::newRow("Direction in lower case: Up")
            << withSection(u"Direction"_s, u"down"_s) << false << keeping(u"Direction"_s, u"Up"_s) << false;
        QTest::newRow("StartMode unknown: LastValue")
            << counterJson({sectionJson(0, 9, {{u"StartMode"_s, u"Minimum"_s}})}) << false
            << QJsonArray{sectionJson(0, 9)} << false;
        QTest::newRow("FillIn unknown: Space")
            << withSection(u"FillIn"_s, u"Zeros"_s) << false << keeping(u"FillIn"_s, u"Space"_s) << false;
        // A value that is not a text is not looked up at all, so the default Without remains.
        // Compare the row before, where an unknown text ends up as Space.
        QTest::newRow("FillIn a number: Without stays")
            << withSection(u"FillIn"_s, 1) << false << keeping(u"FillIn"_s, u"Without"_s) << false;
        QTest::newRow("Visible a text: the default stays")
            << withSection(u"Visible"_s, u"false"_s) << false << keeping(u"Visible"_s, true) << false;
        QTest::newRow("Suffix a number: the default stays")
            << withSection(u"Suffix"_s, 5) << false << keeping(u"Suffix"_s, u""_s) << false;
        // The bad element keeps its place in the list as a default section, so the sections after
        // it would not shift to other indexes and other values.
        QTest::newRow("a section that is not an object: a default section")
            << counterJson({good, 5}) << false << QJsonArray{good, sectionJson(0, 9)} << false;
        // 1e12 is a whole number and passes the type test, but it does not fit into an int. The
        // default 0 is kept and the load still counts as successful, so the return value does not
        // reveal the lost number.
        QTest::newRow("StartValue beyond int passes the test and keeps the default")
            << withSection(u"StartValue"_s, 1e12) << true << keeping(u"StartValue"_s, 0) << false;
        QTest::newRow("GlobalObjectName not a text is the empty name")
            << QJsonObject{{u"GlobalObjectName"_s, 3}, {u"Sections"_s, QJsonArray{good}},
                           {u"ReversedSectionSequence"_s, false}}
            << true << QJsonArray{good} << false;
        QTest::newRow("an empty list of sections is valid") << counterJson({}) << true << QJsonArray{} << false;
    }

    void refusedKeys()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, accepted);
        QFETCH(QJsonArray, sections);
        QFETCH(bool, reversed);

        FakeProject project(1000, 32);
        FakeOwner owner(&project);
        Counter counter(&owner);
        // So that a refused flag shows as kept.
        counter.setReversedSectionSequence(true);

        QCOMPARE(counter.setProperties(json), accepted);
        // A false result goes together with DataCorruption at the owner, even though the readable
        // part of the JSON has been applied.
        QCOMPARE(owner.status(), accepted ? Status::Ok : Status::DataCorruption);
        QCOMPARE(counter.toJson(), counterJson(sections, reversed));
        if (sections.isEmpty())
            QCOMPARE(counter.refreshContent(), QString());
    }

    // Growing appends default sections and shrinking removes them from the end, so section 0 keeps
    // its settings. A request for 0 or less is ignored, although loading an empty list through
    // setProperties() can leave a counter without sections.
    void numberOfSections_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("count");

        QTest::newRow("grow to 4") << 4 << 4;
        QTest::newRow("shrink to 1") << 1 << 1;
        QTest::newRow("0 changes nothing") << 0 << 2;
        QTest::newRow("-3 changes nothing") << -3 << 2;
    }

    void numberOfSections()
    {
        QFETCH(int, requested);
        QFETCH(int, count);

        Counter counter(nullptr);
        // Neither range is the default 0..9, so a section that was kept can be told from one that
        // was newly added.
        QVERIFY(counter.setProperties(counterJson({sectionJson(0, 5), sectionJson(0, 7)})));
        counter.setNumberOfSections(requested);

        QCOMPARE(counter.numberOfSections(), count);
        QCOMPARE(sectionOf(counter, 0)->toJson(), sectionJson(0, 5));
        if (count > 2)
            QCOMPARE(sectionOf(counter, count - 1)->toJson(), sectionJson(0, 9));
        // An index just outside either end gives null, which is what callers have to test for.
        QVERIFY(!counter.section(-1));
        QVERIFY(!counter.section(count));
    }

    void validators_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        // Bottom and top of the min, max, step and start value validators.
        QTest::addColumn<QList<int>>("bounds");

        // Min may go up to max - 1 = 8 and max down to min + 1 = 1, so the two cannot become
        // equal. The step runs from 1 to max - min = 9, and the start value covers the range
        // itself.
        QTest::newRow("0..9") << 0 << 9 << QList<int>{-999999999, 8, 1, 999999999, 1, 9, 0, 9};
        QTest::newRow("-5..-1") << -5 << -1 << QList<int>{-999999999, -2, -4, 999999999, 1, 4, -5, -1};
        // Here max - min is 4294967295, which does not fit into an int, so the step's top is held
        // at the highest int.
        QTest::newRow("whole int range: the step top is clamped")
            << intMin << intMax << QList<int>{-999999999, intMax - 1, intMin + 1, 999999999, 1, intMax, intMin, intMax};
        // With max at the lowest int, max - 1 would fall below int and stays at the lowest int.
        // The step's top is max - min, again the lowest int, which leaves a step validator whose
        // top is below its bottom.
        QTest::newRow("max at the lowest int: max - 1 is clamped")
            << 0 << intMin << QList<int>{-999999999, intMin, 1, 999999999, 1, intMin, 0, intMin};
        QTest::newRow("min at the highest int: min + 1 is clamped")
            << intMax << intMin << QList<int>{-999999999, intMin, intMax, 999999999, 1, intMin, intMax, intMin};
    }

    void validators()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QList<int>, bounds);

        Section section;
        section.setMin(min);
        section.setMax(max);
        // The validators are fetched after both limits are set, because their bounds are worked
        // out from the current min and max.
        const auto minValidator = section.minValidator();
        const auto maxValidator = section.maxValidator();
        const auto stepValidator = section.stepValidator();
        const auto startValueValidator = section.startValueValidator();
        const QList<int> actual{minValidator->bottom(),  minValidator->top(),  maxValidator->bottom(),
                                maxValidator->top(),     stepValidator->bottom(), stepValidator->top(),
                                startValueValidator->bottom(), startValueValidator->top()};
        QCOMPARE(actual, bounds);
    }

    // The expected lists also fix the order: Min, Max, Step, StartValue. The limits are the same
    // ones that the validators in the test above offer.
    void sectionValidation_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("loadValue");
        QTest::addColumn<QList<Parameter>>("invalid");

        const auto last = [](int min, int max, int start, int step = 1) {
            return sectionJson(min, max, {{u"StartValue"_s, start}, {u"Step"_s, step}});
        };
        QJsonObject startValue = last(0, 9, 12);
        startValue.insert(u"StartMode"_s, u"StartValue"_s);
        QJsonObject minimumValue = last(0, 9, 12);
        minimumValue.insert(u"StartMode"_s, u"MinimumValue"_s);

        QTest::newRow("defaults") << sectionJson(0, 9) << false << QList<Parameter>{};
        // Min must be at most max - 1 = 4 and max at least min + 1 = 6, so both fail. The largest
        // step is 5 - 5 = 0, so a step of 1 fails too, while the start value 5 lies within 5..5.
        QTest::newRow("5..5 with start 5: Min, Max and Step")
            << last(5, 5, 5) << false << QList<Parameter>{Parameter::Min, Parameter::Max, Parameter::Step};
        QTest::newRow("min below -999999999") << last(-1000000000, 9, 0) << false << QList<Parameter>{Parameter::Min};
        QTest::newRow("max above 999999999") << last(0, 1000000000, 0) << false << QList<Parameter>{Parameter::Max};
        QTest::newRow("step 0") << last(0, 9, 0, 0) << false << QList<Parameter>{Parameter::Step};
        QTest::newRow("negative step") << last(0, 9, 0, -1) << false << QList<Parameter>{Parameter::Step};
        QTest::newRow("step max - min") << last(0, 9, 0, 9) << false << QList<Parameter>{};
        QTest::newRow("step above max - min") << last(0, 9, 0, 10) << false << QList<Parameter>{Parameter::Step};
        QTest::newRow("StartValue outside the range")
            << startValue << false << QList<Parameter>{Parameter::StartValue};
        // LastValue falls back to the start value as long as nothing was loaded, so the start
        // value has to be valid. Once a last value is loaded, as in the next row, the start value
        // 12 is no longer looked at.
        QTest::newRow("LastValue whose start is outside the range")
            << last(0, 9, 12) << false << QList<Parameter>{Parameter::StartValue};
        QTest::newRow("LastValue with a loaded value: the start is not checked")
            << last(0, 9, 12) << true << QList<Parameter>{};
        QTest::newRow("MinimumValue: the start is not checked") << minimumValue << false << QList<Parameter>{};
        // Both limits lie beyond nine digits. The step equals the highest int, which is also the
        // clamped top for this range, so it is accepted.
        QTest::newRow("whole int range: Min and Max, the step fits")
            << last(intMin, intMax, 0, intMax) << false << QList<Parameter>{Parameter::Min, Parameter::Max};
        QTest::newRow("min at the highest int, max at the lowest")
            << last(intMax, intMin, 0) << false
            << QList<Parameter>{Parameter::Min, Parameter::Max, Parameter::Step, Parameter::StartValue};
    }

    void sectionValidation()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, loadValue);
        QFETCH(QList<Parameter>, invalid);

        Section section;
        // Loading succeeds in these rows too: setProperties() judges types and texts, and the
        // ranges are left to validate().
        QVERIFY(section.setProperties(json));
        if (loadValue)
            section.loadLastValue(4);
        QCOMPARE(section.validate(), invalid);
        // The section remembers the result of its last validation, so a reader can get the list
        // without checking again.
        QCOMPARE(section.getInvalidParameters(), invalid);
    }

    void counterValidation()
    {
        FakeProject project(1000, 32);
        FakeOwner owner(&project);
        Counter counter(&owner);
        const QJsonObject badMin = sectionJson(-1000000000, 9);
        QVERIFY(counter.setProperties(counterJson({badMin, sectionJson(0, 9), badMin})));
        // Min appears twice, once for each bad section, and duplicates are not merged. The outer
        // parentheses are needed because the macro would take the comma inside the braces as the
        // start of another argument.
        QCOMPARE(counter.validate(), (QList<Parameter>{Parameter::Min, Parameter::Min}));

        counter.setGlobalObjectName(u"Missing"_s);
        // The name finds no global, so GlobalObject is put before the section errors. The
        // counter's own sections are still there and are validated as before.
        QCOMPARE(counter.validate(), (QList<Parameter>{Parameter::GlobalObject, Parameter::Min, Parameter::Min}));
        // Validating the counter also fills the list of each section, which is how the bad one can
        // be found: index 1 is empty, index 2 holds Min.
        QCOMPARE(counter.section(1)->getInvalidParameters(), QList<Parameter>{});
        QCOMPARE(counter.section(2)->getInvalidParameters(), QList<Parameter>{Parameter::Min});
    }

    // These steps reach or pass the ends of int. Signed overflow is undefined in C++, so the next
    // value has to be compared with the range without adding in plain int.
    void tickWithoutOverflow_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("next");
        QTest::addColumn<bool>("wrapped");

        const int up = int(Direction::Up);
        const int down = int(Direction::Down);

        QTest::newRow("up to the highest int") << intMin << intMax << intMax << up << 0 << intMax << false;
        // 1 + 2147483647 is one above the highest int. It counts as above max, so the section goes
        // to min and reports a wrap, while the same step from 0 ends exactly on max.
        QTest::newRow("up past the highest int wraps to min") << intMin << intMax << intMax << up << 1 << intMin << true;
        QTest::newRow("up from the highest int by 1 wraps") << 0 << intMax << 1 << up << intMax << 0 << true;
        QTest::newRow("down to the lowest int") << intMin << intMax << intMax << down << -1 << intMin << false;
        QTest::newRow("down past the lowest int wraps to max")
            << intMin << intMax << intMax << down << -2 << intMax << true;
        QTest::newRow("down from the lowest int by 1 wraps") << intMin << 0 << 1 << down << intMin << 0 << true;
        QTest::newRow("max - min beyond int: up by the highest int")
            << intMin << intMax << intMax << up << intMin << -1 << false;
        QTest::newRow("negative step up inside the range moves down") << 0 << 9 << -3 << up << 5 << 2 << false;
        // The direction decides where a wrap ends, not the side that was left. Here -1 plus the
        // lowest int falls below the range, but the section counts up and so goes to min. In the
        // next row 1 minus the lowest int rises above it and goes to max.
        QTest::newRow("negative step up below the lowest int wraps to min")
            << intMin << intMax << intMin << up << -1 << intMin << true;
        QTest::newRow("negative step down above the highest int wraps to max")
            << intMin << intMax << intMin << down << 1 << intMax << true;
    }

    void tickWithoutOverflow()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, step);
        QFETCH(int, direction);
        QFETCH(int, value);
        QFETCH(int, next);
        QFETCH(bool, wrapped);

        Section section;
        section.setMax(max);
        section.setMin(min);
        section.setStep(step);
        section.setCountingDirection(Direction(direction));
        QVERIFY(section.setValue(value));

        // The return value is the carry: true tells the counter to tick the next section as well.
        QCOMPARE(section.tick(), wrapped);
        QCOMPARE(section.value(), next);
    }

    // Both rows put 42 into the counter before linking and do not see it again after unlinking.
    // What comes back is the state applied while linked, or else the value from the start options.
    void linkInEditorMode_data()
    {
        QTest::addColumn<bool>("stateWhileLinked");
        QTest::addColumn<QString>("textAfterUnlink");

        QTest::newRow("own values from the state applied while linked") << true << u"13"_s;
        QTest::newRow("own values from the start options") << false << u"00"_s;
    }

    void linkInEditorMode()
    {
        QFETCH(bool, stateWhileLinked);
        QFETCH(QString, textAfterUnlink);

        putGlobalLot();
        FakeProject project(1000, 32);
        FakeOwner owner(&project);
        Counter counter(&owner);
        QVERIFY(counter.setProperties(ownJson()));
        counter.setState(values({42}));
        QCOMPARE(counter.refreshContent(), u"42"_s);

        counter.setGlobalObjectName(u"Lot"_s);
        QVERIFY(counter.isGlobal());
        QCOMPARE(counter.globalObjectName(), u"Lot"_s);
        QCOMPARE(counter.numberOfSections(), 2);
        QCOMPARE(counter.refreshContent(), u"74"_s);
        QCOMPARE(owner.status(), Status::Ok);
        QVERIFY(counter.validate().isEmpty());
        // The project keeps the name and the counter's own settings, not the global's.
        QCOMPARE(counter.toJson(), counterJson(ownJson().value(u"Sections"_s).toArray(), false, u"Lot"_s));
        // The 42 from before the link is not given out as state. The getter stays empty until a
        // state is applied during the link.
        QCOMPARE(counter.getState(), QJsonObject{});

        if (stateWhileLinked) {
            // The state is held back for the counter's own sections. It can be read again at once,
            // but the text still comes from the global's values 4 and 7.
            counter.setState(values({13}));
            QCOMPARE(counter.getState(), values({13}));
            QCOMPARE(counter.refreshContent(), u"74"_s);
        }

        // An empty name ends the link. The own section returns with its settings and takes either
        // the held state, "13", or its start value, "00".
        counter.setGlobalObjectName(QString());
        QVERIFY(!counter.isGlobal());
        QCOMPARE(counter.toJson(), ownJson());
        QCOMPARE(counter.refreshContent(), textAfterUnlink);
        QCOMPARE(owner.status(), Status::Ok);
    }

    // Here the name arrives together with the own settings in one load, not through a later call.
    // The global must supply the text while the own section is kept for toJson() and for
    // unlinking.
    void loadLinkedCounterInEditorMode()
    {
        putGlobalLot();
        FakeProject project(1000, 32);
        FakeOwner owner(&project);
        Counter counter(&owner);
        QJsonObject json = ownJson();
        json.insert(u"GlobalObjectName"_s, u"Lot"_s);

        QVERIFY(counter.setProperties(json));
        QCOMPARE(counter.refreshContent(), u"74"_s);
        QCOMPARE(counter.toJson(), json);

        counter.setGlobalObjectName(QString());
        QCOMPARE(counter.toJson(), ownJson());
        QCOMPARE(counter.refreshContent(), u"00"_s);
    }

    void printRunInPrinterModeHandsValuesToTheGlobal()
    {
        putGlobalLot();
        FakeProject project(1000, 32);
        project.setMode(printerMode);
        FakeOwner owner(&project);
        Counter counter(&owner);
        QJsonObject json = ownJson();
        json.insert(u"GlobalObjectName"_s, u"Lot"_s);

        QVERIFY(counter.setProperties(json));
        QCOMPARE(counter.numberOfSections(), 2);
        QCOMPARE(counter.refreshContent(), u"74"_s);
        // In printer mode no own settings and no own state are kept.
        QCOMPARE(counter.toJson(), (QJsonObject{{u"GlobalObjectName"_s, u"Lot"_s}}));
        // Printer mode ignores a state for a linked counter, so the count stays with the global
        // and an older state cannot set it back.
        counter.setState(values({1, 1}));
        QCOMPARE(counter.getState(), QJsonObject{});
        QCOMPARE(counter.refreshContent(), u"74"_s);

        counter.onPrintStart();
        // Section 0 starts at 4, and the sixth printout takes it from 9 to 0. The carry raises
        // section 1 from 7 to 8, which gives "80".
        for (int i = 0; i < 6; ++i)
            counter.onNextPrintout();
        QCOMPARE(counter.refreshContent(), u"80"_s);
        counter.onPrintStop();

        GlobalVariableManager& registry = GlobalVariableManager::instance();
        // The registry is asked again after print stop, because the linked counter counted on its
        // own sections. The cast gives null for a missing name or another type, and the check
        // below stops the test before it is dereferenced.
        auto* global = dynamic_cast<Counter*>(registry.variable(u"Lot"_s));
        QVERIFY(global);
        QCOMPARE(global->refreshContent(), u"80"_s);
        // The stored properties must agree with the live object, since a later link or a save
        // reads the definition. The values are in index order, so "80" is {0, 8}.
        QCOMPARE(registry.variableProperties(u"Lot"_s)
                     .value(u"Counter"_s)
                     .toObject()
                     .value(u"CounterValues"_s)
                     .toArray(),
                 (QJsonArray{0, 8}));

        // A later link continues the count.
        Counter next(&owner);
        QVERIFY(next.setProperties(json));
        QCOMPARE(next.refreshContent(), u"80"_s);

        // Printer mode kept no own settings, so unlinking leaves nothing to print.
        next.setGlobalObjectName(QString());
        QVERIFY(!next.isGlobal());
        QCOMPARE(next.numberOfSections(), 0);
        QCOMPARE(next.refreshContent(), QString());
        // A counter left without any section is reported as corrupt data. Unlinking does not touch
        // the global, which still holds "80".
        QCOMPARE(owner.status(), Status::DataCorruption);
        QCOMPARE(global->refreshContent(), u"80"_s);
    }

    void linkToANameThatIsNoGlobalCounter_data()
    {
        QTest::addColumn<bool>("calendar");
        QTest::addColumn<ProjectMode>("mode");
        QTest::addColumn<int>("sections");

        QTest::newRow("missing name, editor mode keeps its sections") << false << editorMode << 1;
        QTest::newRow("missing name, printer mode has no section") << false << printerMode << 0;
        QTest::newRow("global calendar, editor mode keeps its sections") << true << editorMode << 1;
        QTest::newRow("global calendar, printer mode has no section") << true << printerMode << 0;
    }

    // A missing name and a name of another variable type must behave alike. The load itself
    // returns true, and the failed link shows in the owner's status, in the name validation and in
    // validate().
    void linkToANameThatIsNoGlobalCounter()
    {
        QFETCH(bool, calendar);
        QFETCH(ProjectMode, mode);
        QFETCH(int, sections);

        GlobalVariableManager& registry = GlobalVariableManager::instance();
        if (calendar) {
            registry.setVariable(u"Lot"_s, {{u"VariableType"_s, u"Calendar"_s}, {u"Calendar"_s, QJsonObject{}}});
            // Makes sure that the calendar is really registered. Without it the row would pass for
            // the wrong reason, as a missing name.
            QVERIFY(registry.variable(u"Lot"_s));
            QCOMPARE(registry.variable(u"Lot"_s)->variableType(), ObjectInterface::PrintoutsObjectVariableType::Calendar);
        }
        FakeProject project(1000, 32);
        project.setMode(mode);
        FakeOwner owner(&project);
        Counter counter(&owner);
        QJsonObject json = ownJson();
        json.insert(u"GlobalObjectName"_s, u"Lot"_s);

        QVERIFY(counter.setProperties(json));
        QCOMPARE(owner.status(), Status::NoExternalCounter);
        QCOMPARE(counter.globalObjectName(), u"Lot"_s);
        QCOMPARE(counter.numberOfSections(), sections);
        QCOMPARE(counter.refreshContent(), sections ? u"00"_s : QString());
        QVERIFY(!counter.globalObjectNameValidation(u"Lot"_s));
        // QList::value() gives a default for an empty list, so a missing entry shows as a failed
        // comparison and not as an access outside the list.
        QCOMPARE(counter.validate().value(0), Parameter::GlobalObject);

        // The next setProperties clears the status first.
        QVERIFY(counter.setProperties(ownJson()));
        QCOMPARE(owner.status(), Status::Ok);
        // The own settings carry no name, so they are loaded in printer mode too. The mode drops
        // own sections of linked counters, not of plain ones.
        QCOMPARE(counter.numberOfSections(), 1);
    }

    void unlinkClearsTheMissingNameStatus()
    {
        FakeProject project(1000, 32);
        FakeOwner owner(&project);
        Counter counter(&owner);
        QVERIFY(counter.setProperties(ownJson()));

        // No global is registered in this test, so the link fails. The name is kept, and the own
        // section goes on supplying the text "00".
        counter.setGlobalObjectName(u"Lot"_s);
        QCOMPARE(owner.status(), Status::NoExternalCounter);
        QCOMPARE(counter.refreshContent(), u"00"_s);

        counter.setGlobalObjectName(QString());
        QCOMPARE(owner.status(), Status::Ok);
        QCOMPARE(counter.toJson(), ownJson());

        // Only the missing-name status is cleared.
        owner.setStatus(Status::DataCorruption);
        // The name is already empty here. The call must leave a status that came from another
        // cause, or an error in the data would vanish from the display.
        counter.setGlobalObjectName(QString());
        QCOMPARE(owner.status(), Status::DataCorruption);
    }

    // The global's definition refers to its own name. If linking followed the name inside the
    // definition, it would look up the same global again without end, so reaching the last line is
    // the main result.
    void aGlobalThatNamesItselfDoesNotLoop()
    {
        GlobalVariableManager& registry = GlobalVariableManager::instance();
        registry.setVariable(u"Loop"_s,
                             {{u"VariableType"_s, u"Counter"_s},
                              {u"Counter"_s, QJsonObject{{u"GlobalObjectName"_s, u"Loop"_s}}}});
        QVERIFY(registry.variable(u"Loop"_s));

        FakeProject project(1000, 32);
        FakeOwner owner(&project);
        Counter counter(&owner);
        counter.setGlobalObjectName(u"Loop"_s);
        QCOMPARE(counter.globalObjectName(), u"Loop"_s);
    }

    // The registry must give back what was stored, apart from the current values, which depend on
    // the start options. Result 1 tells that validation failed, yet the definition is stored all
    // the same.
    void registryRoundTrip_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QJsonArray>("currentValues");
        QTest::addColumn<int>("result");

        QJsonObject lastValues = counterJson({sectionJson(0, 9), sectionJson(-20, 20, {{u"Suffix"_s, u"."_s}})}, true);
        lastValues.insert(u"CounterValues"_s, QJsonArray{4, -7});
        QJsonObject startValue = counterJson(
            {sectionJson(0, 9, {{u"StartMode"_s, u"StartValue"_s}, {u"StartValue"_s, 2}}), sectionJson(0, 9)});
        // The first section uses StartValue, so the stored 5 is dropped for the start value 2,
        // while the LastValue section keeps its 6.
        startValue.insert(u"CounterValues"_s, QJsonArray{5, 6});
        // Step 0 is invalid, which gives result 1, but the value 3 must still come back from the
        // registry.
        QJsonObject invalid = counterJson({sectionJson(0, 9, {{u"Step"_s, 0}})});
        invalid.insert(u"CounterValues"_s, QJsonArray{3});

        QTest::newRow("LastValue sections give their values back") << lastValues << QJsonArray{4, -7} << 0;
        QTest::newRow("a StartValue section gives its start value") << startValue << QJsonArray{2, 6} << 0;
        QTest::newRow("an invalid counter is applied with result 1") << invalid << QJsonArray{3} << 1;
    }

    void registryRoundTrip()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QJsonArray, currentValues);
        QFETCH(int, result);

        GlobalVariableManager& registry = GlobalVariableManager::instance();
        QCOMPARE(registry.setVariable(u"Lot"_s, {{u"VariableType"_s, u"Counter"_s}, {u"Counter"_s, json}}), result);

        QJsonObject expected = json;
        // Replaces the values in the copied input, so the remaining keys must be equal to what was
        // stored.
        expected.insert(u"CounterValues"_s, currentValues);
        QCOMPARE(registry.variableProperties(u"Lot"_s),
                 (QJsonObject{{u"VariableType"_s, u"Counter"_s}, {u"Counter"_s, expected}}));
    }

    // A counter created by type, without any JSON, must already be marked as a global definition.
    // The mark is what makes its properties contain CounterValues, here {0} for the one default
    // section.
    void createdGlobalCounter()
    {
        GlobalVariableManager& registry = GlobalVariableManager::instance();
        VariableContent* engine = registry.createVariable(u"New"_s, ObjectInterface::PrintoutsObjectVariableType::Counter);
        QVERIFY(dynamic_cast<CounterInterface*>(engine));
        QVERIFY(engine->isGlobalObjectDefinition());

        QJsonObject expected = counterJson({sectionJson(0, 9)});
        expected.insert(u"CounterValues"_s, QJsonArray{0});
        QCOMPARE(registry.variableProperties(u"New"_s),
                 (QJsonObject{{u"VariableType"_s, u"Counter"_s}, {u"Counter"_s, expected}}));
    }
};

// The class with Q_OBJECT is defined in this source file, so the output of moc has to be included
// after it. Without that include the linker would miss the class's meta-object, and Qt Test could
// not find the slots.
QTEST_MAIN(TestCounter)
#include "tst_counter.moc"
