/*
 * Checks a calendar's wrapper against the library engine beneath it, in both directions. A test
 * makes a Fixture, may set up the engine, calls wrap to build the wrapper and then record to log
 * its notices. Writes through the wrapper's properties reach the engine at once; values changed in
 * the engine, enabled flags and the link to a global variable show at the next reloadProperties.
 * The clock and the global variables are shared by the whole process, so init sets the one before
 * each test and cleanup empties the other after it.
 */
#include "calendarinterfacewrapper.h"

#include "interfaces/calendarinterface.h"
#include "project/globalvariablemanager.h"
#include "project/projectmanagertimeengine.h"
#include "support/fakeowner.h"
#include "support/fakeproject.h"
#include "variables/variablecontent.h"
#include "variables/variableenginefactory.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <climits>
#include <initializer_list>
#include <memory>

using Frequency = CalendarInterface::DateChangeFrequency;
using Round = CalendarInterface::DateRound;
using Day = CalendarInterface::DayOfWeek;
using Type = ObjectInterface::PrintoutsObjectVariableType;

namespace {

// A local time, so the calendar's dates do not depend on the machine's time zone.
void setClock(QDate date)
{
    // Noon stays clear of the clock changes around midnight that some time zones have, where a
    // local time may not exist.
    const QDateTime local(date, QTime(12, 0));
    ProjectManagerTimeEngine::instance().setTime(
        ProjectManagerTimeEngine::TimePoint(std::chrono::milliseconds(local.toMSecsSinceEpoch())));
}

// Goes up to the common interface and from there across to the calendar's. The result is null when
// the engine is null or of another type.
CalendarInterface* asCalendar(VariableContent* engine)
{
    VariableContentInterface* face = engine;
    return dynamic_cast<CalendarInterface*>(face);
}

// A calendar of an object in the editor, and its wrapper once made.
struct Fixture
{
    Fixture()
    {
        QVERIFY(calendar);
    }

    // A step of its own, so that a test can set up the engine first: the wrapper reads it when
    // made. The engine stays with the fixture. A second call replaces the wrapper, and with the
    // old one go the connections that record made.
    CalendarInterfaceWrapper& wrap()
    {
        wrapper = std::make_unique<CalendarInterfaceWrapper>(engine.get());
        return *wrapper;
    }

    // The order of the wrapper's notices, for checks that the library is asked only after the announcement.
    void record()
    {
        // Needs the wrapper, so wrap must have been called before. The lambdas run directly within
        // the signal, which keeps the log in the order of the notices.
        QObject::connect(wrapper.get(), &VariableContentInterfaceWrapper::propertyAboutToBeModified,
                         [this] { log << QStringLiteral("aboutToBeModified"); });
        QObject::connect(wrapper.get(), &VariableContentInterfaceWrapper::propertyChanged,
                         [this] { log << QStringLiteral("changed"); });
    }

    // The order of these members matters: the owner points to the project, the engine is made for
    // the owner, and calendar is found in the engine. Destruction runs backwards, so the wrapper
    // goes before the engine it was built on.
    FakeProject project{1000, 32};
    FakeOwner owner{&project};
    std::unique_ptr<VariableContent> engine = makeVariableEngine(Type::Calendar, &owner);
    // The same object as engine, seen as a calendar; engine owns it.
    CalendarInterface* calendar = asCalendar(engine.get());
    std::unique_ptr<CalendarInterfaceWrapper> wrapper;
    QStringList log;
};

// Reads a setting straight from the engine under the name of the wrapper's property, so that one
// test body can serve all the number properties.
int libraryValue(CalendarInterface* calendar, const QByteArray& name)
{
    if (name == "daysOffset")
        return calendar->daysOffset();
    if (name == "monthsOffset")
        return calendar->monthsOffset();
    if (name == "yearsOffset")
        return calendar->yearsOffset();
    if (name == "dateChangeFrequency")
        return int(calendar->dateChangeFrequency());
    if (name == "roundDateWeekDay")
        return int(calendar->roundDateWeekDay());
    if (name == "dateRound")
        return int(calendar->dateRound());
    // Names not matched above end here, so a further number property needs a branch of its own.
    return calendar->changeDateOffset();
}

QString libraryText(CalendarInterface* calendar, const QByteArray& name)
{
    // The engine keeps the separator as a single character; turned into a string it has length 1,
    // even for the null character.
    return name == "dateFormat" ? calendar->dateFormat() : QString(calendar->dateSeparator());
}

} // namespace

class TestCalendarWrapper : public QObject
{
    Q_OBJECT

private slots:
    void init() { setClock(QDate(2025, 3, 12)); }
    // Runs after a failed test too, so a global calendar cannot reach the next one.
    void cleanup() { GlobalVariableManager::instance().removeAll(); }

    void showsLibrarySettings()
    {
        // Each setting gets a value before wrap, so what the wrapper shows below can only come
        // from its first read of the engine.
        Fixture f;
        f.calendar->setDaysOffset(5);
        f.calendar->setMonthsOffset(-2);
        f.calendar->setYearsOffset(1);
        f.calendar->setDateChangeFrequency(Frequency::Month);
        f.calendar->setRoundDateWeekDay(Day::Friday);
        f.calendar->setDateRound(Round::ToNext);
        f.calendar->setChangeDateOffset(15);
        f.calendar->setDateFormat(QStringLiteral("yyyy/MM/dd"));
        f.calendar->setDateSeparator(QLatin1Char('/'));
        CalendarInterfaceWrapper& w = f.wrap();

        QCOMPARE(w.daysOffset()->value(), 5);
        QCOMPARE(w.monthsOffset()->value(), -2);
        QCOMPARE(w.yearsOffset()->value(), 1);
        // The value was set with the library's enum and is compared with the wrapper's own: the
        // properties carry plain ints, so the numbers of both enums must agree.
        QCOMPARE(w.dateChangeFrequency()->value(), int(CalendarInterfaceWrapper::DateChangeFrequency::Month));
        QCOMPARE(w.roundDateWeekDay()->value(), int(CalendarInterfaceWrapper::DayOfWeek::Friday));
        QCOMPARE(w.dateRound()->value(), int(CalendarInterfaceWrapper::DateRound::ToNext));
        QCOMPARE(w.changeDateOffset()->value(), 15);
        QCOMPARE(w.dateFormat()->value(), QStringLiteral("yyyy/MM/dd"));
        QCOMPARE(w.dateSeparator()->value(), QStringLiteral("/"));
        QCOMPARE(w.variableType(), ObjectInterfaceWrapper::VariableType::Calendar);
        QVERIFY(!w.isGlobal());

        // The offsets take the library's limits; the choices keep those of any int.
        QCOMPARE(w.daysOffset()->min(), -365);
        QCOMPARE(w.daysOffset()->max(), 365);
        QCOMPARE(w.monthsOffset()->min(), -12);
        QCOMPARE(w.monthsOffset()->max(), 12);
        QCOMPARE(w.yearsOffset()->min(), -100);
        QCOMPARE(w.yearsOffset()->max(), 100);
        for (IntObjectProperty* choice : {w.dateChangeFrequency(), w.roundDateWeekDay(), w.dateRound(), w.changeDateOffset()}) {
            QCOMPARE(choice->min(), INT_MIN);
            QCOMPARE(choice->max(), INT_MAX);
        }
    }

    void numberWritesReachLibrary_data()
    {
        // The name of the Qt property on the wrapper, which is also the key for libraryValue.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("written");

        QTest::newRow("daysOffset -> 30") << QByteArray("daysOffset") << 30;
        QTest::newRow("monthsOffset -> -12") << QByteArray("monthsOffset") << -12;
        QTest::newRow("yearsOffset -> 100") << QByteArray("yearsOffset") << 100;
        // The choices are written as plain ints, here and below; the row's title tells which enum
        // value is meant.
        QTest::newRow("dateChangeFrequency -> Year") << QByteArray("dateChangeFrequency") << 3;
        QTest::newRow("roundDateWeekDay -> Sunday") << QByteArray("roundDateWeekDay") << 7;
        QTest::newRow("dateRound -> ToClosest") << QByteArray("dateRound") << 2;
        QTest::newRow("changeDateOffset -> 40, no limit of its own") << QByteArray("changeDateOffset") << 40;
    }

    void numberWritesReachLibrary()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, written);

        Fixture f;
        CalendarInterfaceWrapper& w = f.wrap();
        // Looked up by name. An unknown name gives an invalid variant and so a null pointer, which
        // the next line catches.
        auto* property = w.property(name.constData()).value<IntObjectProperty*>();
        QVERIFY(property);
        const int before = libraryValue(f.calendar, name);
        // A mark that no setting here holds: if the announcement never came, the comparison with
        // before would fail.
        int seenBeforeWrite = INT_MIN;
        // Reads the engine at the very moment of the announcement. Finding the old value there
        // proves that the wrapper announces first and writes afterwards, so a listener can still
        // save the state before the edit.
        connect(&w, &VariableContentInterfaceWrapper::propertyAboutToBeModified,
                [&] { seenBeforeWrite = libraryValue(f.calendar, name); });
        f.record();

        property->setValue(written, true);
        QCOMPARE(f.log, (QStringList{"aboutToBeModified", "changed"}));
        QCOMPARE(seenBeforeWrite, before);
        QCOMPARE(libraryValue(f.calendar, name), written);
        QCOMPARE(property->value(), written);

        // The value already shown is neither announced nor written.
        f.log.clear();
        property->setValue(written, true);
        QCOMPARE(f.log, QStringList());
    }

    void textWritesReachLibrary_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("log");

        const QStringList changed{"aboutToBeModified", "changed"};
        QTest::newRow("date format") << QByteArray("dateFormat") << "yyyy-MM-dd" << "yyyy-MM-dd" << changed;
        // This is the format a new calendar starts with, so the write changes nothing and no
        // notice is expected.
        QTest::newRow("same date format") << QByteArray("dateFormat") << "dd.MM.yyyy" << "dd.MM.yyyy" << QStringList();
        QTest::newRow("separator /") << QByteArray("dateSeparator") << "/" << "/" << changed;
        // The engine has room for one character: of a dot and a space, the space at the end is
        // kept.
        QTest::newRow("separator '. ': the last character counts") << QByteArray("dateSeparator") << ". " << " " << changed;
        // The text differs from the one shown, so an edit is announced; its last character is the
        // dot already set, so no change follows.
        QTest::newRow("separator 'x.': the same character stays") << QByteArray("dateSeparator") << "x." << "."
                                                                  << QStringList{"aboutToBeModified"};
        // The expected text is a string of one null character, not an empty one.
        QTest::newRow("empty separator -> null character") << QByteArray("dateSeparator") << "" << QString(QChar())
                                                           << changed;
    }

    void textWritesReachLibrary()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, written);
        QFETCH(QString, stored);
        QFETCH(QStringList, log);

        Fixture f;
        CalendarInterfaceWrapper& w = f.wrap();
        auto* property = w.property(name.constData()).value<StringObjectProperty*>();
        QVERIFY(property);
        f.record();

        property->setValue(written, true);
        QCOMPARE(f.log, log);
        QCOMPARE(libraryText(f.calendar, name), stored);
        // The property must show what the engine kept, not what was typed: after writing 'x.' it
        // reads '.'.
        QCOMPARE(property->value(), stored);
        if (name == "dateSeparator")
            QCOMPARE(property->value().size(), 1);
    }

    // The rules are asked again only at a reload, not when the frequency or rounding is written.
    void enabledRulesFollowAtReload_data()
    {
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("round");
        QTest::addColumn<bool>("weekDayEnabled");
        QTest::addColumn<bool>("roundEnabled");
        QTest::addColumn<bool>("changeDayEnabled");

        // In these rows the day of change is open for every known frequency but Day, and rounding
        // for Month and Year. The week day needs both: Month without rounding leaves it closed,
        // Month to closest opens it. A rounding set under Day or Week opens nothing.
        QTest::newRow("Day") << 0 << 0 << false << false << false;
        QTest::newRow("Day, to closest") << 0 << 2 << false << false << false;
        QTest::newRow("Week, to closest") << 1 << 2 << false << false << true;
        QTest::newRow("Month, no rounding") << 2 << 0 << false << true << true;
        QTest::newRow("Month, to closest") << 2 << 2 << true << true << true;
        QTest::newRow("Year, no rounding") << 3 << 0 << false << true << true;
        QTest::newRow("Year, to previous") << 3 << 1 << true << true << true;
        // A number outside the known frequencies closes all three, whatever the rounding says.
        QTest::newRow("unknown frequency 7") << 7 << 3 << false << false << false;
    }

    void enabledRulesFollowAtReload()
    {
        QFETCH(int, frequency);
        QFETCH(int, round);
        QFETCH(bool, weekDayEnabled);
        QFETCH(bool, roundEnabled);
        QFETCH(bool, changeDayEnabled);

        Fixture f;
        CalendarInterfaceWrapper& w = f.wrap();
        // A new calendar starts with all three closed, so a flag found open later was opened by
        // the reload.
        QVERIFY(!w.roundDateWeekDay()->isEnabled());
        QVERIFY(!w.dateRound()->isEnabled());
        QVERIFY(!w.changeDateOffset()->isEnabled());

        w.dateRound()->setValue(round, true);
        w.dateChangeFrequency()->setValue(frequency, true);
        // The number arrives as written, even the 7 that stands for no frequency.
        QCOMPARE(int(f.calendar->dateChangeFrequency()), frequency);
        // The engine has the new frequency by now, yet the flags still follow the old reading.
        QVERIFY(!w.roundDateWeekDay()->isEnabled());
        QVERIFY(!w.dateRound()->isEnabled());
        QVERIFY(!w.changeDateOffset()->isEnabled());

        w.reloadProperties();
        QCOMPARE(w.roundDateWeekDay()->isEnabled(), weekDayEnabled);
        QCOMPARE(w.dateRound()->isEnabled(), roundEnabled);
        QCOMPARE(w.changeDateOffset()->isEnabled(), changeDayEnabled);
        // These six depend on neither frequency nor rounding and stay open in each row, the
        // unknown frequency included.
        for (ObjectProperty* always : std::initializer_list<ObjectProperty*>{
                 w.daysOffset(), w.monthsOffset(), w.yearsOffset(), w.dateChangeFrequency(), w.dateFormat(),
                 w.dateSeparator()})
            QVERIFY(always->isEnabled());
    }

    void reloadReadsLibraryChanges()
    {
        Fixture f;
        CalendarInterfaceWrapper& w = f.wrap();
        f.record();
        QSignalSpy shown(&w, &VariableContentInterfaceWrapper::shownChanged);
        // Two settings are changed behind the wrapper, which is why it still shows an offset of 0
        // below.
        f.calendar->setDaysOffset(-3);
        f.calendar->setDateSeparator(QLatin1Char('-'));
        QCOMPARE(w.daysOffset()->value(), 0);

        // Each changed value is announced as shown, none as an edit.
        w.reloadProperties();
        QCOMPARE(w.daysOffset()->value(), -3);
        QCOMPARE(w.dateSeparator()->value(), QStringLiteral("-"));
        // One signal for each of the two values that differ; properties that read the same as
        // before send none.
        QCOMPARE(shown.count(), 2);
        QCOMPARE(f.log, QStringList());
    }

    void dataPreviewSizes_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("days");

        // The two Februaries tell whether the leap year counts. The other rows take the first and
        // last month served, January 1900 and December 2100, and then step just outside on either
        // side, where the list is empty.
        QTest::newRow("February 2024 -> 29") << 2 << 2024 << 29;
        QTest::newRow("February 2025 -> 28") << 2 << 2025 << 28;
        QTest::newRow("January 1900 -> 31") << 1 << 1900 << 31;
        QTest::newRow("December 2100 -> 31") << 12 << 2100 << 31;
        QTest::newRow("month 0 -> none") << 0 << 2024 << 0;
        QTest::newRow("month 13 -> none") << 13 << 2024 << 0;
        QTest::newRow("year 1899 -> none") << 5 << 1899 << 0;
        QTest::newRow("year 2101 -> none") << 5 << 2101 << 0;
    }

    void dataPreviewSizes()
    {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(int, days);

        Fixture f;
        QCOMPARE(f.wrap().dataPreview(month, year).size(), days);
    }

    // The preview asks the library each time, so it follows settings written through the wrapper.
    void dataPreviewFollowsSettings()
    {
        Fixture f;
        CalendarInterfaceWrapper& w = f.wrap();
        w.dateFormat()->setValue(QStringLiteral("dd.MM"), true);
        // One entry for each day of the month, in order: what the calendar would print on that
        // day. With a daily change and no offset, these are the dates themselves.
        QStringList preview = w.dataPreview(2, 2025);
        QCOMPARE(preview.first(), QStringLiteral("01.02"));
        QCOMPARE(preview.last(), QStringLiteral("28.02"));

        // The offset moves each entry by one day, so the last one, for 28 February, leaves the
        // month and reads 01.03.
        w.daysOffset()->setValue(1, true);
        preview = w.dataPreview(2, 2025);
        QCOMPARE(preview.first(), QStringLiteral("02.02"));
        QCOMPARE(preview.last(), QStringLiteral("01.03"));

        w.dateChangeFrequency()->setValue(int(CalendarInterfaceWrapper::DateChangeFrequency::Week), true);
        // Takes the offset back, so that the weekly change alone shapes the next preview.
        w.daysOffset()->setValue(0, true);
        preview = w.dataPreview(2, 2025);
        // With a weekly change a day shows the Monday of its week. 1 February 2025 is a Saturday,
        // so entry 0 gives 27.01; entry 2 stands for Monday 3 February and gives itself.
        QCOMPARE(preview.at(0), QStringLiteral("27.01"));
        QCOMPARE(preview.at(2), QStringLiteral("03.02"));
        // Nothing the wrapper shows moved.
        QCOMPARE(w.dateFormat()->value(), QStringLiteral("dd.MM"));
    }

    void linkToGlobalCalendar()
    {
        // A plain pointer: the manager keeps the variable until cleanup removes it.
        VariableContent* global =
            GlobalVariableManager::instance().createVariable(QStringLiteral("Cal"), Type::Calendar);
        QVERIFY(global);
        asCalendar(global)->setDaysOffset(7);
        asCalendar(global)->setDateFormat(QStringLiteral("yyyy"));

        Fixture f;
        // An offset of its own that differs from the global 7, so each reading below tells which
        // calendar answered.
        f.calendar->setDaysOffset(2);
        CalendarInterfaceWrapper& w = f.wrap();
        f.record();
        int isGlobalChanges = 0;
        connect(&w, &VariableContentInterfaceWrapper::isGlobalChanged, [&] { ++isGlobalChanges; });

        w.globalObjectName()->setValue(QStringLiteral("Cal"), true);
        QCOMPARE(f.log, (QStringList{"aboutToBeModified", "changed"}));
        // Once linked, the object's calendar answers with the global one's settings, at once and
        // without a reload.
        QCOMPARE(f.calendar->daysOffset(), 7);
        // The shown values and the link flag follow at the next reload.
        QCOMPARE(w.daysOffset()->value(), 2);
        QVERIFY(!w.isGlobal());

        w.reloadProperties();
        QCOMPARE(w.daysOffset()->value(), 7);
        QCOMPARE(w.dateFormat()->value(), QStringLiteral("yyyy"));
        QVERIFY(w.isGlobal());
        // One signal for the link, sent by the reload and not by the write of the name.
        QCOMPARE(isGlobalChanges, 1);

        // Clearing the name ends the link. The calendar's own offset of 2 and its starting format
        // come back, so linking had only covered them and not overwritten them.
        w.globalObjectName()->setValue(QString(), true);
        w.reloadProperties();
        QCOMPARE(w.daysOffset()->value(), 2);
        QCOMPARE(w.dateFormat()->value(), QStringLiteral("dd.MM.yyyy"));
        QVERIFY(!w.isGlobal());
        QCOMPARE(isGlobalChanges, 2);
    }
};

// A main with a core application only, so the test runs without a display. The moc output follows
// because the class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestCalendarWrapper)
#include "tst_calendarwrapper.moc"
