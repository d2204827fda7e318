/*
 * Checks how the int, list, string, bool, file and time property objects stand between a caller
 * and a library's getter and setter. A typical test binds lambdas over a fake value held in a
 * local variable, then writes through the property or changes the fake and calls reload(). It then
 * compares the signals, the shown value and the calls that reached the library. The two directions
 * differ: a write goes through the setter and reads the result back, while a reload takes in what
 * the library holds and writes nothing. Recorders are attached after the bindings wherever the
 * signals of binding are not under test, so the logs hold just the step being checked.
 */
#include "boolobjectproperty.h"
#include "fileobjectproperty.h"
#include "intobjectproperty.h"
#include "listobjectproperty.h"
#include "stringobjectproperty.h"
#include "timeobjectproperty.h"

#include <QJSEngine>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QTest>

#include <climits>
#include <memory>

namespace {

// How the fake setter of intWrite answers: Accept stores the value, Ignore records the call but
// stores nothing, Clamp100 stores at most 100, and with Unbound no setter is given to the property
// at all.
enum class SetterMode { Accept, Ignore, Clamp100, Unbound };

// A library value with counted calls, standing in for one getter/setter pair.
template<typename T>
struct FakeValue
{
    explicit FakeValue(T initial) : value(std::move(initial)) {}

    T value;
    int getterCalls = 0;
    // Filled by the setter lambdas of the tests, not by this struct. A test whose lambda leaves it
    // alone learns nothing from its being empty.
    QList<T> setterArgs;

    // Counting here lets a test tell a value the property remembered from one it read again. Test
    // code that wants to look without counting reads the value member directly.
    T get()
    {
        ++getterCalls;
        return value;
    }
};

// Records the announcements of a property object in the order they arrive.
void logBase(ObjectProperty &property, QStringList &log)
{
    // The lambdas hold the log by reference, so it has to be alive whenever the property emits.
    // All four signals append to the one list, which is what makes their relative order
    // comparable.
    QObject::connect(&property, &ObjectProperty::valueAboutToBeModified, [&log] { log << "aboutToBeModified"; });
    QObject::connect(&property, &ObjectProperty::valueChanged, [&log] { log << "valueChanged"; });
    QObject::connect(&property, &ObjectProperty::edited, [&log] { log << "edited"; });
    QObject::connect(&property, &ObjectProperty::isEnabledChanged, [&log] { log << "isEnabledChanged"; });

}

// A validator factory that counts the validators it made and those deleted again.
struct ValidatorCount
{
    int made = 0;
    int deleted = 0;
};

// Both limits are taken and captured by reference, so a test that changes its own variables
// changes the range of the next validator made. For the same reason the arguments must be
// variables that outlive the factory; a literal would leave a dangling reference.
std::function<std::unique_ptr<QIntValidator>()> intValidator(const int &bottom, const int &top,
                                                             ValidatorCount &count)
{
    return [&bottom, &top, &count] {
        auto validator = std::make_unique<QIntValidator>(bottom, top);
        ++count.made;
        // QObject emits destroyed from its destructor, so the deletion is counted whoever owns the
        // validator by then.
        QObject::connect(validator.get(), &QObject::destroyed, [&count] { ++count.deleted; });
        return validator;
    };
}

} // namespace

// Qt Test runs the slot with the _data suffix first and then calls the slot of the same name once
// per row. The names must therefore stay in pairs when a test is renamed.
class TestObjectProperties : public QObject
{
    Q_OBJECT

private slots:
    void intWrite_data();
    void intWrite();
    void snapshotSeesValueBeforeEdit_data();
    void snapshotSeesValueBeforeEdit();
    void intLimitsOnBinding_data();
    void intLimitsOnBinding();
    void intWithoutValidatorKeepsFullRange();
    void intReloadOrder();
    void reloadShowsTheLibraryValueAsNoEdit();
    void reloadWithNothingChangedEmitsNothing();
    void stringPatternIsReadNotEnforced();
    void stringRegexComparesOptions();
    void stringValidatorStaysTheProperty_data();
    void stringValidatorStaysTheProperty();
    void boolWrite();
    void fileWriteAndValidity();
    void timeWrite_data();
    void timeWrite();
    void timeReload();
    void listIndex_data();
    void listIndex();
    void listData();
    void enabledRule();
};

// Each row starts from a property showing 5. The column libraryMeanwhile is what the library holds
// just before the write, so a value other than 5 there means it changed without the property being
// told.
void TestObjectProperties::intWrite_data()
{
    QTest::addColumn<int>("written");
    QTest::addColumn<bool>("fromUser");
    QTest::addColumn<SetterMode>("mode");
    QTest::addColumn<int>("libraryMeanwhile");
    QTest::addColumn<QStringList>("signals");
    QTest::addColumn<int>("expectedValue");
    QTest::addColumn<int>("setterCalls");
    QTest::addColumn<int>("getterCalls");

    // A write that changes the shown value is an edit, the user's or not.
    const QStringList both{"aboutToBeModified", "valueChanged", "edited"};
    // The announcement comes before the setter runs, when the outcome is still unknown. A write
    // that the library then refuses has therefore already announced itself, but is followed by
    // neither valueChanged nor edited.
    const QStringList about{"aboutToBeModified"};
    // A write that is not the user's skips aboutToBeModified, yet it still counts as an edit.
    const QStringList changed{"valueChanged", "edited"};

    QTest::newRow("user 5 -> 7 accepted") << 7 << true << SetterMode::Accept << 5 << both << 7 << 1 << 1;
    // Writing the value already shown stops before the library is touched: no setter call, no
    // getter call, no signal.
    QTest::newRow("user 5 -> 5 same value") << 5 << true << SetterMode::Accept << 5 << QStringList() << 5 << 0 << 0;
    QTest::newRow("user 5 -> 7 setter ignores") << 7 << true << SetterMode::Ignore << 5 << about << 5 << 1 << 1;
    // The shown value comes from reading the library back, not from the argument: 300 is passed
    // on, the setter stores qMin(300, 100), and the property ends at 100.
    QTest::newRow("user 5 -> 300 clamped to 100") << 300 << true << SetterMode::Clamp100 << 5 << both << 100 << 1 << 1;
    QTest::newRow("owner 5 -> 7 move") << 7 << false << SetterMode::Accept << 5 << changed << 7 << 1 << 1;
    QTest::newRow("user 5 -> 7 without setter") << 7 << true << SetterMode::Unbound << 5 << about << 5 << 0 << 1;
    // Even with no setter the value is read back once. The 7 goes nowhere, but the getter now
    // returns 9 instead of the remembered 5, so the property shows 9 and reports a change.
    QTest::newRow("user 5 -> 7 without setter, library now 9")
        << 7 << true << SetterMode::Unbound << 9 << both << 9 << 0 << 1;
}

void TestObjectProperties::intWrite()
{
    QFETCH(int, written);
    QFETCH(bool, fromUser);
    QFETCH(SetterMode, mode);
    QFETCH(int, libraryMeanwhile);

    FakeValue<int> library{5};
    IntObjectProperty property;
    property.setGetter([&library] { return library.get(); });
    if (mode != SetterMode::Unbound) {
        property.setSetter([&library, mode](int v) {
            library.setterArgs << v;
            if (mode == SetterMode::Accept)
                library.value = v;
            else if (mode == SetterMode::Clamp100)
                library.value = qMin(v, 100);
        });
    }
    // Clears the reads made while binding, so that the expected count covers the write alone. The
    // new library value is set after the binding, which leaves the property still remembering 5.
    library.getterCalls = 0;
    library.value = libraryMeanwhile;
    QStringList log;
    logBase(property, log);

    property.setValue(written, fromUser);

    QTEST(log, "signals");
    QTEST(property.value(), "expectedValue");
    QTEST(int(library.setterArgs.size()), "setterCalls");
    // Taken after value() was called above, so the count also shows that value() answers from
    // memory: a getter call there would turn the expected 0 or 1 into one more.
    QTEST(library.getterCalls, "getterCalls");
    // The setter has to receive the number as written. In the clamping row that is 300, so any
    // limiting is left to the library.
    if (!library.setterArgs.isEmpty())
        QCOMPARE(library.setterArgs.first(), written);
}

// The validator's range is 0 to 100, and three of the rows start outside it. A property that
// forced its value into the range would change 150 to 100 before the edit, and the snapshot would
// record the wrong old value.
void TestObjectProperties::snapshotSeesValueBeforeEdit_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("written");

    QTest::newRow("inside 0..100: 50 -> 60") << 50 << 60;
    QTest::newRow("above max: 150 -> 50") << 150 << 50;
    QTest::newRow("below min: -5 -> 50") << -5 << 50;
    QTest::newRow("above max, stays above: 150 -> 200") << 150 << 200;
}

void TestObjectProperties::snapshotSeesValueBeforeEdit()
{
    QFETCH(int, current);
    QFETCH(int, written);

    FakeValue<int> library{current};
    int bottom = 0;
    int top = 100;
    // The limits and the counter are declared before the property. Locals are destroyed in reverse
    // order, so the property and the factory it was given go first and the references in that
    // factory stay valid.
    ValidatorCount count;
    IntObjectProperty property;
    property.setGetter([&library] { return library.get(); });
    property.setSetter([&library](int v) { library.value = v; });
    property.setValidator(intValidator(bottom, top, count));

    QList<int> libraryAtSnapshot;
    // Reads the fake directly at the moment of the signal. If the setter ran before the
    // announcement, the list would hold the written value instead of the current one.
    connect(&property, &ObjectProperty::valueAboutToBeModified,
            [&] { libraryAtSnapshot << library.value; });
    QSignalSpy changed(&property, &ObjectProperty::valueChanged);

    property.setValue(written, true);

    // Comparing with a list of one element checks two things: the value was still the old one, and
    // the announcement came exactly once.
    QCOMPARE(libraryAtSnapshot, QList<int>{current});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(property.value(), written);
}

// Before a validator is bound the limits are INT_MIN and INT_MAX, and a signal is due just for a
// limit that differs from that. Lowering the top to 9 gives "max 9" alone, and the full range
// gives nothing.
void TestObjectProperties::intLimitsOnBinding_data()
{
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<QStringList>("signals");

    // On binding the maximum is announced before the minimum. A reload announces them the other
    // way round, as intReloadOrder expects, so the two orders must not be merged without changing
    // both tests.
    QTest::newRow("0..100 -> max then min") << 0 << 100 << QStringList{"max 100", "min 0"};
    QTest::newRow("full range -> nothing") << INT_MIN << INT_MAX << QStringList();
    QTest::newRow("only top lowered -> max") << INT_MIN << 9 << QStringList{"max 9"};
    QTest::newRow("only bottom raised -> min") << 1 << INT_MAX << QStringList{"min 1"};
}

void TestObjectProperties::intLimitsOnBinding()
{
    QFETCH(int, bottom);
    QFETCH(int, top);

    ValidatorCount count;
    IntObjectProperty property;
    property.setGetter([] { return 0; });
    QStringList log;
    connect(&property, &IntObjectProperty::minChanged, [&log](int v) { log << QStringLiteral("min %1").arg(v); });
    connect(&property, &IntObjectProperty::maxChanged, [&log](int v) { log << QStringLiteral("max %1").arg(v); });

    property.setValidator(intValidator(bottom, top, count));

    QTEST(log, "signals");
    QCOMPARE(property.min(), bottom);
    QCOMPARE(property.max(), top);
    // Binding and the two reads above make two validators between them, and both are gone again by
    // now. The property takes the numbers out of a validator and does not hold on to it.
    QCOMPARE(count.made, 2);
    QCOMPARE(count.deleted, 2);
}

void TestObjectProperties::intWithoutValidatorKeepsFullRange()
{
    IntObjectProperty property;
    property.setGetter([] { return 3; });
    QSignalSpy minSpy(&property, &IntObjectProperty::minChanged);
    QSignalSpy maxSpy(&property, &IntObjectProperty::maxChanged);

    // With no factory there is nothing to ask for limits, so the reload must leave the full range
    // alone and stay silent about it.
    property.reload();

    QCOMPARE(property.min(), INT_MIN);
    QCOMPARE(property.max(), INT_MAX);
    QCOMPARE(minSpy.count(), 0);
    QCOMPARE(maxSpy.count(), 0);
}

// Changes the value, both limits and the enabled state at once, so that a single reload has to
// report all of them and their order can be compared.
void TestObjectProperties::intReloadOrder()
{
    FakeValue<int> library{1};
    int bottom = 0;
    int top = 10;
    bool enabled = true;
    ValidatorCount count;
    IntObjectProperty property;
    property.setGetter([&library] { return library.get(); });
    property.setSetter([&library](int v) { library.value = v; });
    property.setValidator(intValidator(bottom, top, count));
    property.setEnabledRule([&enabled] { return enabled; });

    QStringList log;
    logBase(property, log);
    connect(&property, &IntObjectProperty::minChanged, [&log](int v) { log << QStringLiteral("min %1").arg(v); });
    connect(&property, &IntObjectProperty::maxChanged, [&log](int v) { log << QStringLiteral("max %1").arg(v); });

    library.value = 2;
    // The factory refers to these variables, so the reload sees the range -1 to 20 without a new
    // call of setValidator.
    bottom = -1;
    top = 20;
    enabled = false;
    property.reload();

    // Value first, then the limits, then the enabled state. A listener to minChanged or maxChanged
    // can thus already see the new value. Neither aboutToBeModified nor edited may appear, because
    // nothing was written.
    QCOMPARE(log, (QStringList{"valueChanged", "min -1", "max 20", "isEnabledChanged"}));
    QCOMPARE(count.made, count.deleted);
}

// A reload shows what the library holds: it writes nothing back and is no edit.
void TestObjectProperties::reloadShowsTheLibraryValueAsNoEdit()
{
    FakeValue<QString> library{"old"};
    StringObjectProperty property;
    property.setGetter([&library] { return library.get(); });
    // Records without storing, so even a write-back of an unchanged text would leave a trace in
    // setterArgs.
    property.setSetter([&library](const QString &v) { library.setterArgs << v; });
    QSignalSpy about(&property, &ObjectProperty::valueAboutToBeModified);
    QSignalSpy changed(&property, &ObjectProperty::valueChanged);
    QSignalSpy edited(&property, &ObjectProperty::edited);

    library.value = "new";
    property.reload();

    QVERIFY(library.setterArgs.isEmpty());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(edited.count(), 0);
    QCOMPARE(about.count(), 0);
    QCOMPARE(property.value(), QStringLiteral("new"));
}

void TestObjectProperties::reloadWithNothingChangedEmitsNothing()
{
    FakeValue<int> library{4};
    ListObjectProperty property;
    property.setGetter([&library] { return library.get(); });
    property.setSetter([&library](int v) { library.setterArgs << v; });
    // The rule answers false from the beginning and is set before the log is attached. The reload
    // finds the same answer again, so being disabled is not reported as a change.
    property.setEnabledRule([] { return false; });
    QStringList log;
    logBase(property, log);

    property.reload();

    QCOMPARE(log, QStringList());
    QVERIFY(library.setterArgs.isEmpty());
}

void TestObjectProperties::stringPatternIsReadNotEnforced()
{
    FakeValue<QString> library{"12"};
    StringObjectProperty property;
    property.setGetter([&library] { return library.get(); });
    property.setSetter([&library](const QString &v) { library.value = v; });
    QSignalSpy regexSpy(&property, &StringObjectProperty::regexChanged);
    // Counts how often the factory runs, which shows when the property asks for the pattern.
    int asked = 0;
    QString pattern = QStringLiteral("[0-9]+");

    // The pattern is asked of the library once read, and from then on told when it changes.
    property.setValidator([&] {
        ++asked;
        return std::make_unique<QRegularExpressionValidator>(QRegularExpression(pattern));
    });
    // Nobody has read regex() yet, so this reload has no earlier pattern to compare with and must
    // not call the factory.
    property.reload();
    QCOMPARE(asked, 0);
    QCOMPARE(property.regex().pattern(), QStringLiteral("[0-9]+"));
    QCOMPARE(regexSpy.count(), 0);
    // The first read above gave the property a pattern to remember. From here on a reload fetches
    // the current one, and the difference between "+" and "{2}" yields one signal.
    pattern = QStringLiteral("[0-9]{2}");
    property.reload();
    QCOMPARE(regexSpy.count(), 1);
    QCOMPARE(property.regex().pattern(), QStringLiteral("[0-9]{2}"));

    // The library decides; the property object passes a non-matching text on.
    property.setValue("abc", true);
    QCOMPARE(library.value, QStringLiteral("abc"));
    QCOMPARE(property.value(), QStringLiteral("abc"));
}

void TestObjectProperties::stringRegexComparesOptions()
{
    QRegularExpression current("[a-z]+");
    StringObjectProperty property;
    property.setGetter([] { return QString(); });
    property.setValidator([&current] { return std::make_unique<QRegularExpressionValidator>(current); });
    QSignalSpy regexSpy(&property, &StringObjectProperty::regexChanged);
    // More than a check of the start value: a reload does not ask for the pattern until regex()
    // has been read once, so without this read the reloads below would have nothing to report.
    QCOMPARE(property.regex(), current);

    // The factory returns a new validator object each time. Equal expressions in different objects
    // must not count as a change.
    property.reload();
    QCOMPARE(regexSpy.count(), 0);

    // The pattern text stays "[a-z]+" and just the options differ. Comparing pattern strings would
    // miss this, whereas comparing whole QRegularExpression objects finds it.
    current.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
    property.reload();
    QCOMPARE(regexSpy.count(), 1);
    QCOMPARE(property.regex(), current);
}

void TestObjectProperties::boolWrite()
{
    FakeValue<bool> library{false};
    BoolObjectProperty property;
    property.setGetter([&library] { return library.get(); });
    property.setSetter([&library](bool v) { library.value = v; });
    QStringList log;
    logBase(property, log);

    // Goes through the meta-object by name, as a binding from outside C++ would. It returns true
    // just when value is a declared writable property, and the log below shows that such a write
    // is announced like one made by the user.
    QVERIFY(property.setProperty("value", true));

    QCOMPARE(log, (QStringList{"aboutToBeModified", "valueChanged", "edited"}));
    QVERIFY(library.value);
    QVERIFY(property.value());
}

void TestObjectProperties::fileWriteAndValidity()
{
    FakeValue<QString> library{"a.png"};
    FileObjectProperty property;
    property.setGetter([&library] { return library.get(); });
    property.setSetter([&library](const QString &v) { library.value = v; });
    QSignalSpy validSpy(&property, &FileObjectProperty::isValidChanged);
    QSignalSpy changed(&property, &ObjectProperty::valueChanged);

    // A write that is not the user's still reaches the library and changes the shown value.
    property.setValue("b.png", false);
    QCOMPARE(library.value, QStringLiteral("b.png"));
    QCOMPARE(changed.count(), 1);

    // Validity is a flag of its own, set through setIsValid(). It starts as false, and the
    // successful write above has not raised it.
    QVERIFY(!property.isValid());
    // Setting the state it already has must not signal; the next call, which really flips it, must
    // do so once.
    property.setIsValid(false);
    QCOMPARE(validSpy.count(), 0);
    property.setIsValid(true);
    QCOMPARE(validSpy.count(), 1);
    QVERIFY(property.isValid());
}

void TestObjectProperties::timeWrite_data()
{
    QTest::addColumn<QTime>("before");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QTime>("expectedSetterArg");
    QTest::addColumn<int>("expectedMinutes");

    // The minutes are hours times 60 plus minutes: 7 * 60 + 30 = 450. The last minute of the day
    // gives 23 * 60 + 59 = 1439, and midnight gives 0.
    QTest::newRow("12:00 -> 07:30 is 450") << QTime(12, 0) << "07:30" << QTime(7, 30) << 450;
    QTest::newRow("12:00 -> 23:59 is 1439") << QTime(12, 0) << "23:59" << QTime(23, 59) << 1439;
    QTest::newRow("12:00 -> 00:00 is 0") << QTime(12, 0) << "00:00" << QTime(0, 0) << 0;
}

void TestObjectProperties::timeWrite()
{
    QFETCH(QTime, before);
    QFETCH(QString, written);

    FakeValue<QTime> library{before};
    TimeObjectProperty property;
    property.setGetter([&library] { return library.get(); });
    // The property takes text while the library takes a QTime, so the argument recorded here is
    // the result of the conversion.
    property.setSetter([&library](QTime v) {
        library.setterArgs << v;
        library.value = v;
    });
    QStringList log;
    logBase(property, log);
    connect(&property, &TimeObjectProperty::minutesSinceStartOfDayChanged, [&log] { log << "minutesChanged"; });

    property.setValue(written, true);

    // The minutes are announced before the text, so a listener to valueChanged that also uses the
    // minutes comes after their own signal.
    QCOMPARE(log, (QStringList{"aboutToBeModified", "minutesChanged", "valueChanged", "edited"}));
    // QList::value() returns a null QTime if the setter never ran. That differs from QTime(0, 0),
    // so the midnight row fails properly in that case instead of passing by accident.
    QTEST(library.setterArgs.value(0), "expectedSetterArg");
    QCOMPARE(property.value(), written);
    QTEST(property.minutesSinceStartOfDay(), "expectedMinutes");
}

void TestObjectProperties::timeReload()
{
    FakeValue<QTime> library{QTime(8, 15)};
    TimeObjectProperty property;
    property.setGetter([&library] { return library.get(); });
    // The text is available straight after binding the getter, without a reload, and is padded to
    // two digits. The minutes follow as 8 * 60 + 15 = 495.
    QCOMPARE(property.value(), QStringLiteral("08:15"));
    QCOMPARE(property.minutesSinceStartOfDay(), 495);
    QSignalSpy minutes(&property, &TimeObjectProperty::minutesSinceStartOfDayChanged);

    // The library still holds 08:15, so the minutes must not be announced again.
    property.reload();
    QCOMPARE(minutes.count(), 0);

    QSignalSpy edited(&property, &ObjectProperty::edited);
    library.value = QTime(9, 0);
    property.reload();
    QCOMPARE(minutes.count(), 1);
    QCOMPARE(edited.count(), 0);
    QCOMPARE(property.value(), QStringLiteral("09:00"));
}

// The list has three entries, so a user's choice has to lie between 0 and 2; -1 and 3 are dropped
// without even an announcement. The owner's index is not checked against the list, so 5 goes
// through to the library.
void TestObjectProperties::listIndex_data()
{
    QTest::addColumn<int>("written");
    QTest::addColumn<bool>("fromUser");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<int>("snapshots");

    QTest::newRow("user picks 2 of 3") << 2 << true << 2 << 1;
    QTest::newRow("user picks -1, ignored") << -1 << true << 0 << 0;
    QTest::newRow("user picks 3 of 3, ignored") << 3 << true << 0 << 0;
    QTest::newRow("owner sets 5, library keeps it") << 5 << false << 5 << 0;
}

void TestObjectProperties::listIndex()
{
    QFETCH(int, written);
    QFETCH(bool, fromUser);

    FakeValue<int> library{0};
    ListObjectProperty property;
    property.setGetter([&library] { return library.get(); });
    property.setSetter([&library](int v) {
        library.setterArgs << v;
        library.value = v;
    });
    property.setData({"a", "b", "c"});
    QSignalSpy about(&property, &ObjectProperty::valueAboutToBeModified);
    QSignalSpy changed(&property, &ObjectProperty::valueChanged);

    property.setIndex(written, fromUser);

    QTEST(property.index(), "expectedIndex");
    QTEST(int(about.count()), "snapshots");
    // A dropped choice leaves the index at its start value 0, so equality with the written number
    // tells whether the write went through. This holds as long as no row writes 0, which would
    // look accepted while causing neither a signal nor a setter call.
    const bool reached = property.index() == written;
    QCOMPARE(changed.count(), reached ? 1 : 0);
    QCOMPARE(library.setterArgs.size(), reached ? 1 : 0);
}

// Works without a getter or setter, since the entries belong to the property itself. The second
// call repeats the same list and must be silent, which makes two signals out of three calls.
void TestObjectProperties::listData()
{
    ListObjectProperty property;
    QSignalSpy dataSpy(&property, &ListObjectProperty::dataChanged);

    property.setData({"a", "b"});
    property.setData({"a", "b"});
    property.setData({"a", "c"});

    QCOMPARE(dataSpy.count(), 2);
    // The second signal carries the complete new list as its argument, so a listener need not ask
    // the property for it.
    QCOMPARE(dataSpy.at(1).at(0).toStringList(), (QStringList{"a", "c"}));
    QCOMPARE(property.data(), (QStringList{"a", "c"}));
}

void TestObjectProperties::enabledRule()
{
    BoolObjectProperty property;
    property.setGetter([] { return false; });
    QSignalSpy enabledSpy(&property, &ObjectProperty::isEnabledChanged);

    // Without a rule the property counts as enabled, and reloading does not alter that.
    property.reload();
    QVERIFY(property.isEnabled());

    bool enabled = false;
    // A new rule takes effect at once but is not announced. Whoever sets one after connecting has
    // to read isEnabled() for the starting state.
    property.setEnabledRule([&enabled] { return enabled; });
    QVERIFY(!property.isEnabled());
    QCOMPARE(enabledSpy.count(), 0);

    // The rule still answers false, which the property already showed when the rule was set, so
    // there is no late signal for that first switch either.
    property.reload();
    QCOMPARE(enabledSpy.count(), 0);

    enabled = true;
    property.reload();
    QCOMPARE(enabledSpy.count(), 1);
    QVERIFY(property.isEnabled());
}

// Runs the ownership check for both sources of a validator: the one made from the pattern factory
// alone, and one handed over explicitly on top of it.
void TestObjectProperties::stringValidatorStaysTheProperty_data()
{
    QTest::addColumn<bool>("fieldValidator");
    QTest::newRow("pattern") << false;
    QTest::newRow("field validator") << true;
}

// A field uses the property's validator and never takes it over: a garbage collection of the script
// engine that held it leaves it, and it goes once, with its property.
void TestObjectProperties::stringValidatorStaysTheProperty()
{
    QFETCH(bool, fieldValidator);
    auto property = std::make_unique<StringObjectProperty>();
    property->setValidator([] { return std::make_unique<QRegularExpressionValidator>(QRegularExpression(QStringLiteral("b+"))); });
    if (fieldValidator)
        property->setFieldValidator(std::make_unique<QRegularExpressionValidator>(QRegularExpression(QStringLiteral("a+"))));
    // A QPointer turns null when its object is destroyed, so it can be tested afterwards without
    // touching freed memory.
    QPointer<QValidator> validator = property->validator();
    QVERIFY(validator);
    int deleted = 0;
    // Counts deletions next to the QPointer, which alone could not tell when the object went.
    QObject::connect(validator, &QObject::destroyed, [&deleted] { ++deleted; });
    {
        // Wrapping a parentless QObject with newQObject() lets the script engine delete it, unless
        // C++ ownership was set for it explicitly. Removing the last script reference and
        // collecting gives the engine its chance, and leaving the block destroys the engine as
        // well.
        QJSEngine engine;
        engine.globalObject().setProperty(QStringLiteral("held"), engine.newQObject(validator));
        engine.globalObject().deleteProperty(QStringLiteral("held"));
        engine.collectGarbage();
    }
    QVERIFY(validator);
    QCOMPARE(deleted, 0);

    // Destroying the property is what must delete the validator, and the count of 1 shows that it
    // happened here and not earlier.
    property.reset();
    QVERIFY(!validator);
    QCOMPARE(deleted, 1);
}

// Runs with a QCoreApplication, so the test needs no display; the validators used here work
// without a GUI application.
QTEST_GUILESS_MAIN(TestObjectProperties)
#include "tst_objectproperties.moc"
