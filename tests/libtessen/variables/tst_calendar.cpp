/*
 * Tests a calendar variable that turns the clock's date into text: it finds the start of the
 * current day, week, month or year, adds day, month and year offsets and prints the result. The
 * tables feed single settings through setters and JSON, while later tests cover validation,
 * refused JSON keys and links to a named global calendar. Two process-wide singletons carry state,
 * the time engine and the global variable registry, so the clock is set before and the registry
 * emptied after a test. An owner with a project is passed where its status or project mode
 * matters.
 */
#include "interfaces/calendarinterface.h"
#include "project/globalvariablemanager.h"
#include "project/projectmanagertimeengine.h"
#include "support/fakeowner.h"
#include "support/fakeproject.h"
#include "variables/calendar.h"

#include <QDateTime>
#include <QJsonObject>
#include <QLocale>
#include <QTest>

#include <chrono>

using Frequency = CalendarInterface::DateChangeFrequency;
using Round = CalendarInterface::DateRound;
using Day = CalendarInterface::DayOfWeek;
using Parameter = ObjectInterface::ObjectParameters;
using Parameters = QList<ObjectInterface::ObjectParameters>;
using Status = ObjectInterface::ObjectStatus;
using Type = ObjectInterface::PrintoutsObjectVariableType;

namespace {

// The defaults equal those of a fresh calendar, so a table row names only the fields it changes.
// Designated initializers must follow the declaration order, so moving a field here breaks rows
// that name it together with others.
struct Settings
{
    Frequency frequency = Frequency::Day;
    // The meaning depends on the frequency: a weekday from 1 for Monday to 7 for Sunday, a day of
    // the month, or a month of the year. With Frequency::Day it has no effect.
    int changeDateOffset = 1;
    Round round = Round::None;
    Day roundDay = Day::Monday;
    int days = 0;
    int months = 0;
    int years = 0;
    QChar separator = QLatin1Char('.');
};

// A local time, so the calendar's date does not depend on the machine's time zone.
void setClock(QDate date, QTime time = QTime(12, 0))
{
    // A QDateTime built without a time zone is local time, and toMSecsSinceEpoch() converts it to
    // the UTC count that the time point holds.
    const QDateTime local(date, time);
    ProjectManagerTimeEngine::instance().setTime(
        ProjectManagerTimeEngine::TimePoint(std::chrono::milliseconds(local.toMSecsSinceEpoch())));
}

// The date format is not part of the settings, so a calendar filled this way keeps its default
// dd.MM.yyyy unless the test sets another one.
void apply(Calendar& calendar, const Settings& settings)
{
    calendar.setDateChangeFrequency(settings.frequency);
    calendar.setChangeDateOffset(settings.changeDateOffset);
    calendar.setDateRound(settings.round);
    calendar.setRoundDateWeekDay(settings.roundDay);
    calendar.setDaysOffset(settings.days);
    calendar.setMonthsOffset(settings.months);
    calendar.setYearsOffset(settings.years);
    calendar.setDateSeparator(settings.separator);
}

// Builds the full set of keys that toJson() writes for an unlinked calendar, so the tests can
// compare whole objects. The empty GlobalObjectName means that no global is linked.
QJsonObject calendarJson(const QString& format, const QString& separator, int days, int months, int years,
                         const QString& frequency, const QString& roundDay, int changeDateOffset,
                         const QString& round)
{
    return QJsonObject{
        {QStringLiteral("GlobalObjectName"), QString()},
        {QStringLiteral("DataFormatting"), format},
        {QStringLiteral("DateSeparator"), separator},
        {QStringLiteral("DaysOffset"), days},
        {QStringLiteral("MonthsOffset"), months},
        {QStringLiteral("YearsOffset"), years},
        {QStringLiteral("DateChangeFrequency"), frequency},
        {QStringLiteral("RoundDateWeekDay"), roundDay},
        {QStringLiteral("ChangeDateOffset"), changeDateOffset},
        {QStringLiteral("DateRound"), round},
    };
}

QJsonObject defaultJson()
{
    return calendarJson("dd.MM.yyyy", ".", 0, 0, 0, "Day", "Monday", 1, "None");
}

// Own settings of the linking tests: on 12 March 2025 they print 2024-04-14.
QJsonObject ownJson()
{
    // The trace: 12 March 2025 is a Wednesday, day 3, so the week starts on that very date. Two
    // days make it 14 March, one month 14 April, and one year back gives 2024-04-14. The rounding
    // to Friday does not affect a weekly start, but its values differ from the defaults and so
    // show whether they were loaded.
    return calendarJson("yyyy-MM-dd", "-", 2, 1, -1, "Week", "Friday", 3, "ToNext");
}
const QString ownText = QStringLiteral("2024-04-14");

// The global calendar "Weekly": on 12 March 2025 it prints 10/03.
QJsonObject weeklyJson()
{
    // The format has a dot and the separator is a slash, so the text 10/03 also proves that the
    // separator was replaced. The 10th is the Monday of that week.
    return calendarJson("dd.MM", "/", 0, 0, 0, "Week", "Monday", 1, "None");
}
const QString weeklyText = QStringLiteral("10/03");

// The same global after an edit: on 12 March 2025 it prints 01.03.25.
QJsonObject monthlyJson()
{
    // This differs from the weekly version in format, separator and frequency, so neither the text
    // nor the JSON of the two can be confused.
    return calendarJson("dd/MM/yy", ".", 0, 0, 0, "Month", "Monday", 1, "None");
}
const QString monthlyText = QStringLiteral("01.03.25");

// Returns the registry's result code: the tests expect 0 when the calendar was accepted and 1 when
// it was refused. The settings sit under a key spelled like the variable type.
int putGlobalCalendar(const QString& name, const QJsonObject& json)
{
    return GlobalVariableManager::instance().setVariable(
        name, QJsonObject{{QStringLiteral("VariableType"), QStringLiteral("Calendar")}, {QStringLiteral("Calendar"), json}});
}

// The object is taken by value, so the caller's JSON stays as it was. Given an empty object, the
// result holds the name alone, which is what a linked calendar saves in printer mode.
QJsonObject withName(QJsonObject json, const QString& name)
{
    json.insert(QStringLiteral("GlobalObjectName"), name);
    return json;
}

}

// Qt Test keeps table cells as metatypes, which is how addColumn() and QFETCH can carry this
// struct. The macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Settings)

class TestCalendar : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after each test function and each data row. Tests
    // that set no clock of their own therefore see Wednesday, 12 March 2025, and a global left by
    // one row cannot reach the next.
    void init() { setClock(QDate(2025, 3, 12)); }
    void cleanup() { GlobalVariableManager::instance().removeAll(); }

    void newCalendar()
    {
        FakeProject project(1000, 32);
        FakeOwner owner(&project);
        Calendar calendar(&owner);

        VariableContentInterface* engine = &calendar;
        // The cast goes from one interface to another through the real object, as for a caller
        // that holds only the general content interface. It gives null if Calendar stops
        // implementing CalendarInterface.
        CalendarInterface* face = dynamic_cast<CalendarInterface*>(engine);
        QVERIFY(face);
        QCOMPARE(engine->variableType(), Type::Calendar);
        QVERIFY(!engine->isGlobal());
        QVERIFY(!engine->isGlobalObjectDefinition());
        QCOMPARE(face->dateFormat(), QStringLiteral("dd.MM.yyyy"));
        QCOMPARE(face->dateSeparator(), QChar(u'.'));
        QCOMPARE(face->dateChangeFrequency(), Frequency::Day);
        QCOMPARE(face->dateRound(), Round::None);
        QCOMPARE(face->roundDateWeekDay(), Day::Monday);
        QCOMPARE(face->changeDateOffset(), 1);
        QCOMPARE(face->daysOffset(), 0);
        QVERIFY(face->validate().isEmpty());
        QCOMPARE(calendar.toJson(), defaultJson());
        QVERIFY(calendar.getState().isEmpty());
        QCOMPARE(calendar.refreshContent(), QStringLiteral("12.03.2025"));
        QCOMPARE(owner.status(), Status::Ok);
    }

    void valueClassTexts_data()
    {
        // The kind picks the value class under test: 0 for ChangeFrequency, 1 for DateRounding and
        // 2 for Week.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("readBack");

        QTest::newRow("frequency Week") << 0 << "Week" << true << "Week";
        QTest::newRow("frequency Year") << 0 << "Year" << true << "Year";
        QTest::newRow("frequency Day") << 0 << "Day" << true << "Day";
        // Matching is case-sensitive, so "month" is not "Month". An unknown text still builds an
        // object, which then holds the fallback value.
        QTest::newRow("frequency month -> Day") << 0 << "month" << false << "Day";
        QTest::newRow("frequency empty -> Day") << 0 << "" << false << "Day";
        QTest::newRow("rounding ToClosest") << 1 << "ToClosest" << true << "ToClosest";
        QTest::newRow("rounding None") << 1 << "None" << true << "None";
        QTest::newRow("rounding Next -> None") << 1 << "Next" << false << "None";
        QTest::newRow("weekday Saturday") << 2 << "Saturday" << true << "Saturday";
        QTest::newRow("weekday Sunday") << 2 << "Sunday" << true << "Sunday";
        // The fallback for an unreadable weekday is Sunday, although a default-built Week is
        // Monday.
        QTest::newRow("weekday monday -> Sunday") << 2 << "monday" << false << "Sunday";
    }

    void valueClassTexts()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, readBack);

        switch (kind) {
        case 0:
            // The validity check is needed beside the constructor: after reading, a real "Day" and
            // a fallback to Day look the same.
            QCOMPARE(Calendar::ChangeFrequency::isStringValid(text), valid);
            QCOMPARE(Calendar::ChangeFrequency(text).toString(), readBack);
            break;
        case 1:
            QCOMPARE(Calendar::DateRounding::isStringValid(text), valid);
            QCOMPARE(Calendar::DateRounding(text).toString(), readBack);
            break;
        default:
            QCOMPARE(Calendar::Week::isStringValid(text), valid);
            QCOMPARE(Calendar::Week(text).toString(), readBack);
            break;
        }
    }

    void valueClassDefaultsAndStrayValues()
    {
        QCOMPARE(Calendar::ChangeFrequency().frequency(), Frequency::Day);
        QCOMPARE(Calendar::DateRounding().round(), Round::None);
        QCOMPARE(Calendar::Week().day(), Day::Monday);
        // Enum values outside the known ones take the same fallbacks as unreadable texts: Day,
        // None and Sunday. A weekday of 0 thus becomes Sunday, not the default Monday.
        QCOMPARE(Calendar::ChangeFrequency(Frequency(4)).toString(), QStringLiteral("Day"));
        QCOMPARE(Calendar::DateRounding(Round(-1)).toString(), QStringLiteral("None"));
        QCOMPARE(Calendar::Week(Day(0)).toString(), QStringLiteral("Sunday"));
    }

    void text_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("expected");

        // The typed parameter lets a row pass a bare braced list of fields, which cannot be
        // written directly after the stream operator.
        const auto row = [](const char* name, Settings settings, QDate date, const char* expected) {
            QTest::newRow(name) << settings << date << QString::fromLatin1(expected);
        };
        const Settings week{.frequency = Frequency::Week};
        const Settings year{.frequency = Frequency::Year};

        row("Day +30 days with separator /", {.days = 30, .separator = QLatin1Char('/')}, QDate(2025, 3, 12),
            "11/04/2025");
        // A daily calendar has no period start to look for, so the offset of 20 changes nothing
        // and the clock's own date is printed.
        row("Day ignores the change-date offset", {.changeDateOffset = 20}, QDate(2025, 3, 12), "12.03.2025");

        // A week starts on the latest chosen weekday that is not after the date. For Wednesday the
        // 12th that is Monday the 10th; Sunday the 16th still belongs to that week, and Monday the
        // 17th opens a new one.
        row("Week from Monday, on Wednesday", week, QDate(2025, 3, 12), "10.03.2025");
        row("Week from Monday, on Sunday", week, QDate(2025, 3, 16), "10.03.2025");
        row("Week from Monday, on Monday", week, QDate(2025, 3, 17), "17.03.2025");
        // Friday of the same calendar week, the 14th, is still ahead, so the start falls back
        // seven days to the 7th.
        row("Week from Friday, on Wednesday", {.frequency = Frequency::Week, .changeDateOffset = 5},
            QDate(2025, 3, 12), "07.03.2025");
        row("Week from Sunday, on Sunday", {.frequency = Frequency::Week, .changeDateOffset = 7},
            QDate(2025, 3, 16), "16.03.2025");
        row("Week from Sunday, on Saturday", {.frequency = Frequency::Week, .changeDateOffset = 7},
            QDate(2025, 3, 15), "09.03.2025");
        row("Week from Monday across the year end", week, QDate(2026, 1, 1), "29.12.2025");
        // Offset 0 counts as the day before Monday: 10 March less one day is Sunday, 9 March. It
        // is out of range for validate(), yet still gives a text.
        row("Week offset 0 acts as the Sunday before", {.frequency = Frequency::Week, .changeDateOffset = 0},
            QDate(2025, 3, 12), "09.03.2025");

        // On the 10th the March start on the 15th has not come yet, so the period that began on 15
        // February still runs.
        row("Month from 15th, before it", {.frequency = Frequency::Month, .changeDateOffset = 15},
            QDate(2025, 3, 10), "15.02.2025");
        row("Month from 15th, after it", {.frequency = Frequency::Month, .changeDateOffset = 15},
            QDate(2025, 3, 31), "15.03.2025");
        row("Month from 15th across the year end", {.frequency = Frequency::Month, .changeDateOffset = 15},
            QDate(2025, 1, 10), "15.12.2024");
        // A start day beyond the month's length is capped to its last day. In February 2025 the
        // 31st becomes the 28th, so the 27th still belongs to January's period and the 28th opens
        // the new one.
        row("Month from 31st, 27 February", {.frequency = Frequency::Month, .changeDateOffset = 31},
            QDate(2025, 2, 27), "31.01.2025");
        row("Month from 31st, 28 February", {.frequency = Frequency::Month, .changeDateOffset = 31},
            QDate(2025, 2, 28), "28.02.2025");
        // The cap is worked out anew for the month stepped back to: March would start on the 31st,
        // which is still ahead, and February has only 28 days.
        row("Month from 31st, 30 March", {.frequency = Frequency::Month, .changeDateOffset = 31},
            QDate(2025, 3, 30), "28.02.2025");
        row("Month from 31st, leap day", {.frequency = Frequency::Month, .changeDateOffset = 31},
            QDate(2024, 2, 29), "29.02.2024");
        // In a leap year the cap lies at the 29th, so 28 February 2024 is still one day too early.
        row("Month from 31st, 28 February of a leap year", {.frequency = Frequency::Month, .changeDateOffset = 31},
            QDate(2024, 2, 28), "31.01.2024");
        row("Month from 30th, 1 March", {.frequency = Frequency::Month, .changeDateOffset = 30},
            QDate(2025, 3, 1), "28.02.2025");
        row("Month offset 40 acts as the last day, on it", {.frequency = Frequency::Month, .changeDateOffset = 40},
            QDate(2025, 4, 30), "30.04.2025");
        row("Month offset 40 acts as the last day, before it",
            {.frequency = Frequency::Month, .changeDateOffset = 40}, QDate(2025, 4, 29), "31.03.2025");
        // Only the upper end is capped. A day 0 leaves no date to print, and the calendar returns
        // an empty text; a year offset of 0 or 13 does the same.
        row("Month offset 0 gives no text", {.frequency = Frequency::Month, .changeDateOffset = 0},
            QDate(2025, 3, 12), "");
        // Rounding moves the day on which the period changes, not the date that is printed. 1
        // March 2025 is a Saturday, so with ToNext the March period begins on Monday the 3rd; on
        // the 2nd February still counts, and on the 3rd the text is the unrounded 01.03.2025.
        row("Month from 1st to next Monday, Sunday before it",
            {.frequency = Frequency::Month, .round = Round::ToNext}, QDate(2025, 3, 2), "01.02.2025");
        row("Month from 1st to next Monday, on that Monday",
            {.frequency = Frequency::Month, .round = Round::ToNext}, QDate(2025, 3, 3), "01.03.2025");
        // 1 April 2025 is a Tuesday and its previous Monday is 31 March, so the April period
        // begins while the clock is still in March. The search for the start therefore has to look
        // at the following month too.
        row("Month from 1st to previous Monday, start pulled into March",
            {.frequency = Frequency::Month, .round = Round::ToPrevious}, QDate(2025, 3, 31), "01.04.2025");
        row("Month from 1st to previous Monday, day before that start",
            {.frequency = Frequency::Month, .round = Round::ToPrevious}, QDate(2025, 3, 30), "01.03.2025");
        row("Month from 1st to closest Monday", {.frequency = Frequency::Month, .round = Round::ToClosest},
            QDate(2025, 3, 3), "01.03.2025");
        // The February start is capped to Friday the 28th and rounded to Monday, 3 March, which is
        // still ahead on the 2nd. The search must go back once more, to 31 January, whose rounded
        // day was 3 February.
        row("Month from 31st to next Monday goes two months back",
            {.frequency = Frequency::Month, .changeDateOffset = 31, .round = Round::ToNext}, QDate(2025, 3, 2),
            "31.01.2025");
        row("Month from 1st, one month ahead", {.frequency = Frequency::Month, .months = 1}, QDate(2025, 3, 12),
            "01.04.2025");

        // For a yearly calendar the offset is the month whose first day opens the period. March
        // lies before April, so the start is that of the year before.
        row("Year from April, before it", {.frequency = Frequency::Year, .changeDateOffset = 4}, QDate(2025, 3, 12),
            "01.04.2024");
        row("Year from April, on its first day", {.frequency = Frequency::Year, .changeDateOffset = 4},
            QDate(2025, 4, 1), "01.04.2025");
        // 1 January 2026 is a Thursday and its previous Monday is 29 December 2025. The 28th is
        // therefore the last day of the old period, and the 30th already prints the new year.
        row("Year from January to previous Monday, 28 December",
            {.frequency = Frequency::Year, .round = Round::ToPrevious}, QDate(2025, 12, 28), "01.01.2025");
        row("Year from January to previous Monday, 30 December",
            {.frequency = Frequency::Year, .round = Round::ToPrevious}, QDate(2025, 12, 30), "01.01.2026");
        // 1 January 2025 is a Wednesday, so the rounded change comes on Monday the 6th, and on the
        // 3rd the period of 2024 still runs.
        row("Year from January to next Monday, 3 January", {.frequency = Frequency::Year, .round = Round::ToNext},
            QDate(2025, 1, 3), "01.01.2024");
        // From Thursday, 1 January 2026, Monday is three days back and four days ahead, so the
        // closest one is 29 December, the very date of this row.
        row("Year from January to closest Monday, 29 December",
            {.frequency = Frequency::Year, .round = Round::ToClosest}, QDate(2025, 12, 29), "01.01.2026");
        row("Year offset 13 gives no text", {.frequency = Frequency::Year, .changeDateOffset = 13}, QDate(2025, 3, 12),
            "");
        row("Year offset 0 gives no text", {.frequency = Frequency::Year, .changeDateOffset = 0}, QDate(2025, 3, 12),
            "");
        row("Year from January", year, QDate(2025, 12, 31), "01.01.2025");

        // The order of the offsets shows here: 30 January plus a day is the 31st, and a month
        // later is capped to 28 February. Months first would give 28 February and then 1 March.
        row("days before months, 30 January", {.days = 1, .months = 1}, QDate(2025, 1, 30), "28.02.2025");
        row("days back across the year end", {.days = -1}, QDate(2025, 1, 1), "31.12.2024");
        row("days onto leap day", {.days = 1}, QDate(2024, 2, 28), "29.02.2024");
        row("366 days through a leap year", {.days = 366}, QDate(2024, 1, 1), "01.01.2025");
        row("months back into a shorter month", {.months = -1}, QDate(2025, 3, 31), "28.02.2025");
        row("months across the year end", {.months = 2}, QDate(2025, 11, 30), "30.01.2026");
        // A target year without 29 February gives the 28th, while the row below lands in another
        // leap year and keeps the 29th.
        row("a year from leap day", {.years = 1}, QDate(2024, 2, 29), "28.02.2025");
        row("four years back from leap day", {.years = -4}, QDate(2024, 2, 29), "29.02.2020");
        // The offsets apply to the period start after it is found: the start is the capped 28
        // February, and one day later is 1 March.
        row("offsets move the period start", {.frequency = Frequency::Month, .changeDateOffset = 31, .days = 1},
            QDate(2025, 2, 28), "01.03.2025");
        // The trace: the week starts on 10 March, seven days make it the 17th, a month back is 17
        // February, and a year ahead gives 2026.
        row("all three offsets", {.frequency = Frequency::Week, .days = 7, .months = -1, .years = 1},
            QDate(2025, 3, 12), "17.02.2026");
    }

    void text()
    {
        QFETCH(Settings, settings);
        QFETCH(QDate, date);
        QFETCH(QString, expected);

        setClock(date);
        // Every setter recomputes: the refresh on the same date does not.
        Calendar calendar(nullptr);
        apply(calendar, settings);
        QCOMPARE(calendar.refreshContent(), expected);

        // A second calendar gets the same settings as JSON and must print the same text. It also
        // shows that setProperties() accepts numbers outside the valid range, such as a month
        // offset of 40; reporting those is left to validate().
        Calendar fromJson(nullptr);
        QVERIFY(fromJson.setProperties(calendar.toJson()));
        QCOMPARE(fromJson.refreshContent(), expected);
    }

    void roundDate_data()
    {
        QTest::addColumn<Round>("round");
        QTest::addColumn<Day>("target");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDate>("expected");

        // A date that is already on the target weekday stays where it is, whichever rounding is
        // set. Otherwise ToNext moves it 1 to 6 days ahead and ToPrevious 1 to 6 days back.
        QTest::newRow("None keeps Thursday") << Round::None << Day::Monday << QDate(2025, 3, 13) << QDate(2025, 3, 13);
        QTest::newRow("ToNext on the target day") << Round::ToNext << Day::Monday << QDate(2025, 3, 10)
                                                  << QDate(2025, 3, 10);
        QTest::newRow("ToClosest on the target day") << Round::ToClosest << Day::Sunday << QDate(2025, 3, 16)
                                                     << QDate(2025, 3, 16);
        QTest::newRow("ToNext Wednesday -> Monday +5") << Round::ToNext << Day::Monday << QDate(2025, 3, 12)
                                                       << QDate(2025, 3, 17);
        QTest::newRow("ToNext Monday -> Sunday +6") << Round::ToNext << Day::Sunday << QDate(2025, 3, 10)
                                                    << QDate(2025, 3, 16);
        QTest::newRow("ToNext across the month end") << Round::ToNext << Day::Monday << QDate(2025, 2, 28)
                                                     << QDate(2025, 3, 3);
        QTest::newRow("ToPrevious Thursday -> Monday -3") << Round::ToPrevious << Day::Monday << QDate(2025, 3, 13)
                                                          << QDate(2025, 3, 10);
        QTest::newRow("ToPrevious Monday -> Sunday -1") << Round::ToPrevious << Day::Sunday << QDate(2025, 3, 10)
                                                        << QDate(2025, 3, 9);
        QTest::newRow("ToPrevious across the year end") << Round::ToPrevious << Day::Monday << QDate(2025, 1, 1)
                                                        << QDate(2024, 12, 30);
        // The closest weekday is at most three days away. From Thursday the 13th, Monday is 3 back
        // and 4 ahead; from Friday the 14th it is 4 back and 3 ahead. A week has seven days, so
        // the two distances cannot be equal.
        QTest::newRow("ToClosest Thursday -> Monday -3") << Round::ToClosest << Day::Monday << QDate(2025, 3, 13)
                                                         << QDate(2025, 3, 10);
        QTest::newRow("ToClosest Friday -> Monday +3") << Round::ToClosest << Day::Monday << QDate(2025, 3, 14)
                                                       << QDate(2025, 3, 17);
        QTest::newRow("ToClosest Sunday -> Monday +1") << Round::ToClosest << Day::Monday << QDate(2025, 3, 16)
                                                       << QDate(2025, 3, 17);
        QTest::newRow("ToClosest Monday -> Sunday -1") << Round::ToClosest << Day::Sunday << QDate(2025, 3, 10)
                                                       << QDate(2025, 3, 9);
        QTest::newRow("ToClosest Tuesday -> Friday +3") << Round::ToClosest << Day::Friday << QDate(2025, 3, 11)
                                                        << QDate(2025, 3, 14);
        QTest::newRow("ToClosest Monday -> Friday -3") << Round::ToClosest << Day::Friday << QDate(2025, 3, 10)
                                                       << QDate(2025, 3, 7);
    }

    void roundDate()
    {
        QFETCH(Round, round);
        QFETCH(Day, target);
        QFETCH(QDate, date);
        QFETCH(QDate, expected);

        Calendar calendar(nullptr);
        calendar.setDateRound(round);
        calendar.setRoundDateWeekDay(target);
        // roundDate() changes its argument in place, so the fetched date is both the input and the
        // result.
        calendar.roundDate(date);
        QCOMPARE(date, expected);
    }

    void separatorReplacesEverySeparator_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("expected");

        QTest::newRow("dots by slashes") << "dd.MM.yyyy" << QChar(u'/') << "12/03/2025";
        QTest::newRow("dashes by slashes") << "dd-MM-yyyy" << QChar(u'/') << "12/03/2025";
        QTest::newRow("spaces by dashes") << "dd MM yyyy" << QChar(u'-') << "12-03-2025";
        QTest::newRow("mixed separators") << "yyyy-MM.dd" << QChar(u',') << "2025,03,12";
        // Neighbouring separators are replaced one by one and not merged, so two dashes give two
        // dots.
        QTest::newRow("each of two in a row") << "dd--MM" << QChar(u'.') << "12..03";
        // In a Qt date format a quote mark opens literal text. Here it has to be replaced before
        // formatting, or MM would be printed as letters.
        QTest::newRow("a quote mark too") << "dd'MM" << QChar(u'.') << "12.03";
        QTest::newRow("short codes") << "d/M/yy" << QChar(u'.') << "12.3.25";
        QTest::newRow("English names") << "ddd dd MMMM" << QChar(u' ') << "Wed 12 March";
        QTest::newRow("empty format") << "" << QChar(u'.') << "";
    }

    void separatorReplacesEverySeparator()
    {
        QFETCH(QString, format);
        QFETCH(QChar, separator);
        QFETCH(QString, expected);

        // Names stay English whatever the program's locale.
        const QLocale previous;
        // The default locale belongs to the whole process, and the previous one was read just
        // above so that it can be put back.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Calendar calendar(nullptr);
        calendar.setDateFormat(format);
        calendar.setDateSeparator(separator);
        const QString text = calendar.refreshContent();
        // This has to come before the comparisons: a failing QCOMPARE leaves the function at once,
        // and the later tests would run with the German locale.
        QLocale::setDefault(previous);

        QCOMPARE(text, expected);
        // The replacement touches only the printed text. The stored format keeps its own
        // separators, in the getter as well as in the JSON.
        QCOMPARE(calendar.dateFormat(), format);
        QCOMPARE(calendar.toJson().value(QStringLiteral("DataFormatting")).toString(), format);
        QCOMPARE(calendar.toJson().value(QStringLiteral("DateSeparator")).toString(), QString(separator));
    }

    void refreshFollowsTheClock()
    {
        Calendar calendar(nullptr);
        QCOMPARE(calendar.refreshContent(), QStringLiteral("12.03.2025"));
        // The last second of the same day must not change the text, while midnight, the next step,
        // must.
        setClock(QDate(2025, 3, 12), QTime(23, 59, 59));
        QCOMPARE(calendar.refreshContent(), QStringLiteral("12.03.2025"));
        setClock(QDate(2025, 3, 13), QTime(0, 0));
        QCOMPARE(calendar.refreshContent(), QStringLiteral("13.03.2025"));
        // The clock can also be set back, so a refresh has to react to a different date and not
        // only to a later one.
        setClock(QDate(2024, 12, 31));
        QCOMPARE(calendar.refreshContent(), QStringLiteral("31.12.2024"));
    }

    void dataPreviewSizes_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("size");

        // The preview has one text for each day of the month. A month outside 1 to 12 or a year
        // outside 1900 to 2100 gives an empty list.
        QTest::newRow("February 2024 (leap)") << 2 << 2024 << 29;
        QTest::newRow("February 2025") << 2 << 2025 << 28;
        // 2100 is divisible by 100 but not by 400, so its February has 28 days.
        QTest::newRow("February 2100 (no leap)") << 2 << 2100 << 28;
        QTest::newRow("April 2025") << 4 << 2025 << 30;
        QTest::newRow("May 1900, lowest year") << 5 << 1900 << 31;
        QTest::newRow("May 2100, highest year") << 5 << 2100 << 31;
        QTest::newRow("month 13") << 13 << 2024 << 0;
        QTest::newRow("month 0") << 0 << 2024 << 0;
        QTest::newRow("year 1899") << 5 << 1899 << 0;
        QTest::newRow("year 2101") << 5 << 2101 << 0;
    }

    void dataPreviewSizes()
    {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(int, size);

        Calendar calendar(nullptr);
        QCOMPARE(calendar.dataPreview(month, year).size(), size);
    }

    void dataPreviewTexts()
    {
        Calendar calendar(nullptr);
        calendar.setDateChangeFrequency(Frequency::Week);
        calendar.setDateFormat(QStringLiteral("dd.MM"));

        const QStringList preview = calendar.dataPreview(2, 2025);
        QCOMPARE(preview.size(), 28);
        // 1 February 2025 is a Saturday and the 2nd a Sunday, so both belong to the week of
        // Monday, 27 January. The 3rd opens a new week, and the 28th, a Friday, belongs to the
        // 24th.
        QCOMPARE(preview.first(), QStringLiteral("27.01"));
        QCOMPARE(preview.at(1), QStringLiteral("27.01"));
        QCOMPARE(preview.at(2), QStringLiteral("03.02"));
        QCOMPARE(preview.last(), QStringLiteral("24.02"));
        // The cache holds the clock's date again, not the preview's last day.
        QCOMPARE(calendar.refreshContent(), QStringLiteral("10.03"));
    }

    void jsonRoundTrip()
    {
        FakeProject project(1000, 32);
        FakeOwner owner(&project);
        Calendar calendar(&owner);
        // Apart from the empty global name, these settings all differ from the defaults, so a key
        // that was not read would show up in the checks below.
        QVERIFY(calendar.setProperties(ownJson()));
        QCOMPARE(calendar.dateFormat(), QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(calendar.dateSeparator(), QChar(u'-'));
        QCOMPARE(calendar.daysOffset(), 2);
        QCOMPARE(calendar.monthsOffset(), 1);
        QCOMPARE(calendar.yearsOffset(), -1);
        QCOMPARE(calendar.dateChangeFrequency(), Frequency::Week);
        QCOMPARE(calendar.roundDateWeekDay(), Day::Friday);
        QCOMPARE(calendar.changeDateOffset(), 3);
        QCOMPARE(calendar.dateRound(), Round::ToNext);
        QCOMPARE(calendar.refreshContent(), ownText);
        QCOMPARE(calendar.toJson(), ownJson());

        Calendar again(&owner);
        QVERIFY(again.setProperties(calendar.toJson()));
        QCOMPARE(again.toJson(), ownJson());
        QCOMPARE(owner.status(), Status::Ok);
    }

    void refusedKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QJsonValue>("expected");
        QTest::addColumn<bool>("accepted");

        // Inserting an undefined value into a QJsonObject removes the key, which lets the
        // missing-key rows share the code of the others.
        const QJsonValue missing(QJsonValue::Undefined);
        // A missing key or one of the wrong type keeps the earlier value, here the one from
        // ownJson().
        QTest::newRow("DataFormatting missing") << "DataFormatting" << missing << QJsonValue("yyyy-MM-dd") << false;
        QTest::newRow("DataFormatting a number") << "DataFormatting" << QJsonValue(7) << QJsonValue("yyyy-MM-dd")
                                                 << false;
        QTest::newRow("DateSeparator a number") << "DateSeparator" << QJsonValue(1) << QJsonValue("-") << false;
        // An empty separator counts as no change and is not refused, and from a longer text only
        // the first character is taken.
        QTest::newRow("DateSeparator empty keeps it") << "DateSeparator" << QJsonValue("") << QJsonValue("-") << true;
        QTest::newRow("DateSeparator longer -> first character")
            << "DateSeparator" << QJsonValue("#x") << QJsonValue("#") << true;
        QTest::newRow("DaysOffset a text") << "DaysOffset" << QJsonValue("5") << QJsonValue(2) << false;
        // Only whole numbers are taken as offsets: 1.5 is refused and the old 2 stays, while 4.0
        // is read as 4.
        QTest::newRow("DaysOffset a fraction") << "DaysOffset" << QJsonValue(1.5) << QJsonValue(2) << false;
        QTest::newRow("DaysOffset whole double") << "DaysOffset" << QJsonValue(4.0) << QJsonValue(4) << true;
        QTest::newRow("MonthsOffset missing") << "MonthsOffset" << missing << QJsonValue(1) << false;
        QTest::newRow("YearsOffset a boolean") << "YearsOffset" << QJsonValue(true) << QJsonValue(-1) << false;
        QTest::newRow("ChangeDateOffset null") << "ChangeDateOffset" << QJsonValue(QJsonValue::Null) << QJsonValue(3)
                                               << false;
        // An unknown word is refused like a wrong type, but it leaves something else behind: the
        // word sets the fallback Day, whereas the number in the next row keeps the old Week.
        QTest::newRow("DateChangeFrequency month -> Day")
            << "DateChangeFrequency" << QJsonValue("month") << QJsonValue("Day") << false;
        QTest::newRow("DateChangeFrequency a number")
            << "DateChangeFrequency" << QJsonValue(2) << QJsonValue("Week") << false;
        QTest::newRow("RoundDateWeekDay Mon -> Sunday")
            << "RoundDateWeekDay" << QJsonValue("Mon") << QJsonValue("Sunday") << false;
        QTest::newRow("DateRound Next -> None") << "DateRound" << QJsonValue("Next") << QJsonValue("None") << false;
        QTest::newRow("DateRound missing") << "DateRound" << missing << QJsonValue("ToNext") << false;
        // The global name is optional, so a missing or non-text one is read as no link and does
        // not count as corrupt data.
        QTest::newRow("GlobalObjectName a number is no name")
            << "GlobalObjectName" << QJsonValue(5) << QJsonValue("") << true;
        QTest::newRow("GlobalObjectName missing") << "GlobalObjectName" << missing << QJsonValue("") << true;
    }

    void refusedKeys()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QJsonValue, expected);
        QFETCH(bool, accepted);

        FakeProject project(1000, 32);
        FakeOwner owner(&project);
        Calendar calendar(&owner);
        // These first settings differ from the second JSON in all keys but the global name, so a
        // kept value can be told from a newly read one.
        QVERIFY(calendar.setProperties(ownJson()));

        // Every other key still comes from the second JSON.
        const QJsonObject second = calendarJson("dd/MM/yy", "/", 5, -2, 3, "Month", "Tuesday", 15, "ToClosest");
        QJsonObject given = second;
        given.insert(key, value);
        QCOMPARE(calendar.setProperties(given), accepted);

        QJsonObject result = second;
        // Refusal does not roll anything back: the expected result is the second JSON with just
        // the tested key replaced.
        result.insert(key, expected);
        QCOMPARE(calendar.toJson(), result);
        QCOMPARE(owner.status(), accepted ? Status::Ok : Status::DataCorruption);

        // Without an owner there is no status to report to, and the return value alone has to
        // carry the answer.
        Calendar global(nullptr);
        QCOMPARE(global.setProperties(given), accepted);
    }

    void offsetValidators()
    {
        Calendar calendar(nullptr);
        // The lambda takes over the validator and deletes it on return. A failing check leaves
        // only the lambda, so the remaining validators are still tested.
        const auto check = [](std::unique_ptr<QIntValidator> validator, int bottom, int top) {
            QVERIFY(validator);
            QCOMPARE(validator->bottom(), bottom);
            QCOMPARE(validator->top(), top);
        };
        check(calendar.daysOffsetValidator(), -365, 365);
        check(calendar.monthsOffsetValidator(), -12, 12);
        check(calendar.yearsOffsetValidator(), -100, 100);
    }

    void changeDateOffsetValidator_data()
    {
        QTest::addColumn<Frequency>("frequency");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<int>("top");

        // A daily calendar leaves nothing to choose. Its default offset of 1 lies outside this
        // range, which does no harm because validate() skips the offset for Frequency::Day.
        QTest::newRow("Day 0 to 0") << Frequency::Day << 0 << 0;
        QTest::newRow("Week 1 to 7") << Frequency::Week << 1 << 7;
        QTest::newRow("Month 1 to 31") << Frequency::Month << 1 << 31;
        QTest::newRow("Year 1 to 12") << Frequency::Year << 1 << 12;
    }

    void changeDateOffsetValidator()
    {
        QFETCH(Frequency, frequency);
        QFETCH(int, bottom);
        QFETCH(int, top);

        Calendar calendar(nullptr);
        calendar.setDateChangeFrequency(frequency);
        const std::unique_ptr<QIntValidator> validator = calendar.changeDateOffsetValidator();
        QCOMPARE(validator->bottom(), bottom);
        QCOMPARE(validator->top(), top);
    }

    void validate_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<QString>("globalName");
        QTest::addColumn<Parameters>("expected");

        QTest::newRow("defaults") << Settings{} << "" << Parameters{};
        // Both ends of a range are valid; the rows below go one step past them, with 366, -13 and
        // 101.
        QTest::newRow("lowest and highest offsets")
            << Settings{.days = -365, .months = 12, .years = -100} << "" << Parameters{};
        QTest::newRow("days 366") << Settings{.days = 366} << "" << Parameters{Parameter::DaysOffset};
        QTest::newRow("months -13") << Settings{.months = -13} << "" << Parameters{Parameter::MonthsOffset};
        QTest::newRow("years 101") << Settings{.years = 101} << "" << Parameters{Parameter::YearsOffset};
        QTest::newRow("Day does not check the offset") << Settings{.changeDateOffset = 15} << "" << Parameters{};
        QTest::newRow("Week 7") << Settings{.frequency = Frequency::Week, .changeDateOffset = 7} << ""
                                << Parameters{};
        QTest::newRow("Week 0") << Settings{.frequency = Frequency::Week, .changeDateOffset = 0} << ""
                                << Parameters{Parameter::ChangeDateOffset};
        QTest::newRow("Month 31") << Settings{.frequency = Frequency::Month, .changeDateOffset = 31} << ""
                                  << Parameters{};
        // The check looks at the general range for the frequency, not at the current month: 31
        // passes though many months are shorter, and 32 is reported.
        QTest::newRow("Month 32") << Settings{.frequency = Frequency::Month, .changeDateOffset = 32} << ""
                                  << Parameters{Parameter::ChangeDateOffset};
        QTest::newRow("Year 13") << Settings{.frequency = Frequency::Year, .changeDateOffset = 13} << ""
                                 << Parameters{Parameter::ChangeDateOffset};
        QTest::newRow("missing global") << Settings{} << "Missing" << Parameters{Parameter::GlobalObject};
        // The lists are compared with their order, so validate() has to report the offsets first,
        // then the change-date offset and the global last.
        QTest::newRow("all at once, in order")
            << Settings{.frequency = Frequency::Week, .changeDateOffset = 8, .days = 400, .months = 20, .years = -200}
            << "Missing"
            << Parameters{Parameter::DaysOffset, Parameter::MonthsOffset, Parameter::YearsOffset,
                          Parameter::ChangeDateOffset, Parameter::GlobalObject};
    }

    void validate()
    {
        QFETCH(Settings, settings);
        QFETCH(QString, globalName);
        QFETCH(Parameters, expected);

        Calendar calendar(nullptr);
        apply(calendar, settings);
        // The registry is empty here, so the name "Missing" finds nothing and the calendar keeps
        // its own settings. That is why their errors can appear beside GlobalObject.
        calendar.setGlobalObjectName(globalName);
        QCOMPARE(calendar.validate(), expected);
    }

    void frequencyChangeKeepsTheOffset()
    {
        Calendar calendar(nullptr);
        calendar.setDateChangeFrequency(Frequency::Month);
        calendar.setChangeDateOffset(15);
        QVERIFY(calendar.validate().isEmpty());

        // The frequency setter does not clamp the offset. The 15 was a fine day of the month but
        // is no weekday from 1 to 7, so it stays as it is and validate() reports it.
        calendar.setDateChangeFrequency(Frequency::Week);
        QCOMPARE(calendar.changeDateOffset(), 15);
        QCOMPARE(calendar.validate(), Parameters{Parameter::ChangeDateOffset});
    }

    void globalCalendarInRegistry()
    {
        GlobalVariableManager& registry = GlobalVariableManager::instance();
        QCOMPARE(putGlobalCalendar(QStringLiteral("Weekly"), weeklyJson()), 0);
        QCOMPARE(registry.variableProperties(QStringLiteral("Weekly")),
                 (QJsonObject{{QStringLiteral("VariableType"), QStringLiteral("Calendar")},
                              {QStringLiteral("Calendar"), weeklyJson()}}));
        VariableContent* engine = registry.variable(QStringLiteral("Weekly"));
        QVERIFY(dynamic_cast<CalendarInterface*>(engine));
        // The calendar stored in the registry is the definition itself, as opposed to one that
        // links to it by name.
        QVERIFY(engine->isGlobalObjectDefinition());
        QCOMPARE(engine->refreshContent(), weeklyText);

        // Two kinds of bad settings are refused: a text in place of a number, which cannot be
        // read, and 400 days, which can be read but lies beyond the limit of 365. The plain
        // setProperties() would accept the second.
        QJsonObject refused = weeklyJson();
        refused.insert(QStringLiteral("DaysOffset"), QStringLiteral("1"));
        QCOMPARE(putGlobalCalendar(QStringLiteral("Refused"), refused), 1);
        QJsonObject invalid = weeklyJson();
        invalid.insert(QStringLiteral("DaysOffset"), 400);
        QCOMPARE(putGlobalCalendar(QStringLiteral("Invalid"), invalid), 1);

        // A global that names itself must not link round in circles.
        QCOMPARE(putGlobalCalendar(QStringLiteral("Loop"), withName(QJsonObject{}, QStringLiteral("Loop"))), 0);
        // The definition had nothing but the name in its JSON and was still accepted, and the name
        // is kept as given.
        QCOMPARE(registry.variable(QStringLiteral("Loop"))->globalObjectName(), QStringLiteral("Loop"));
    }

    void linkAndUnlink_data()
    {
        QTest::addColumn<ProjectMode>("mode");
        QTest::addColumn<QJsonObject>("linkedJson");
        QTest::addColumn<QString>("unlinkedText");
        QTest::addColumn<QJsonObject>("unlinkedJson");

        // The project mode decides what happens to the calendar's own settings. An editor keeps
        // them beside the link, saves them and returns to them when unlinked. A printer saves only
        // the name and, once unlinked, goes on with the settings last taken from the global.
        QTest::newRow("editor keeps and restores its own settings")
            << ProjectMode::Editor << withName(ownJson(), QStringLiteral("Weekly")) << ownText << ownJson();
        QTest::newRow("printer keeps the global's settings")
            << ProjectMode::Printer << withName(QJsonObject{}, QStringLiteral("Weekly")) << monthlyText << monthlyJson();
    }

    void linkAndUnlink()
    {
        QFETCH(ProjectMode, mode);
        QFETCH(QJsonObject, linkedJson);
        QFETCH(QString, unlinkedText);
        QFETCH(QJsonObject, unlinkedJson);

        QCOMPARE(putGlobalCalendar(QStringLiteral("Weekly"), weeklyJson()), 0);
        FakeProject project(1000, 32);
        project.setMode(mode);
        FakeOwner owner(&project);
        Calendar calendar(&owner);
        QVERIFY(calendar.setProperties(ownJson()));
        QVERIFY(calendar.globalObjectNameValidation(QStringLiteral("Weekly")));

        calendar.setGlobalObjectName(QStringLiteral("Weekly"));
        QVERIFY(calendar.isGlobal());
        QCOMPARE(calendar.globalObjectName(), QStringLiteral("Weekly"));
        QCOMPARE(calendar.refreshContent(), weeklyText);
        // While linked, the getters show the global's settings, but toJson() below writes what
        // belongs to this calendar. The two answers differ on purpose, so one cannot be used in
        // place of the other.
        QCOMPARE(calendar.dateFormat(), QStringLiteral("dd.MM"));
        QCOMPARE(calendar.dateChangeFrequency(), Frequency::Week);
        QCOMPARE(calendar.toJson(), linkedJson);
        QVERIFY(calendar.validate().isEmpty());
        QCOMPARE(owner.status(), Status::Ok);

        // The program sets the name again after the global was edited and saved.
        QCOMPARE(putGlobalCalendar(QStringLiteral("Weekly"), monthlyJson()), 0);
        // Setting an unchanged name must not be skipped as a repeat, since this call is what
        // brings in the edited settings and the text 01.03.25.
        calendar.setGlobalObjectName(QStringLiteral("Weekly"));
        QCOMPARE(calendar.refreshContent(), monthlyText);
        QCOMPARE(calendar.toJson(), linkedJson);

        // An empty name removes the link. The editor is back at 2024-04-14, while the printer
        // still prints 01.03.25, from the edited global and not from the first version.
        calendar.setGlobalObjectName(QString());
        QVERIFY(!calendar.isGlobal());
        QCOMPARE(calendar.refreshContent(), unlinkedText);
        QCOMPARE(calendar.toJson(), unlinkedJson);
        QCOMPARE(owner.status(), Status::Ok);
    }

    void loadLinkedJson_data()
    {
        QTest::addColumn<ProjectMode>("mode");
        QTest::addColumn<bool>("brokenOwnKey");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QJsonObject>("savedJson");

        const QJsonObject linked = withName(ownJson(), QStringLiteral("Weekly"));
        // The refused key keeps the fresh calendar's value, and that is what it keeps as its own.
        QJsonObject broken = linked;
        broken.insert(QStringLiteral("DaysOffset"), 0);
        QTest::newRow("editor reads and keeps its own settings") << ProjectMode::Editor << false << true << linked;
        QTest::newRow("editor refuses a broken own key") << ProjectMode::Editor << true << false << broken;
        QTest::newRow("printer takes the global only")
            << ProjectMode::Printer << false << true << withName(QJsonObject{}, QStringLiteral("Weekly"));
        // With a name present a printer does not look at the other keys, so the unreadable
        // DaysOffset goes unnoticed and the load is accepted.
        QTest::newRow("printer does not read own keys")
            << ProjectMode::Printer << true << true << withName(QJsonObject{}, QStringLiteral("Weekly"));
    }

    void loadLinkedJson()
    {
        QFETCH(ProjectMode, mode);
        QFETCH(bool, brokenOwnKey);
        QFETCH(bool, accepted);
        QFETCH(QJsonObject, savedJson);

        QCOMPARE(putGlobalCalendar(QStringLiteral("Weekly"), weeklyJson()), 0);
        FakeProject project(1000, 32);
        // The mode has to be set before the JSON is loaded, because it decides which keys are
        // read.
        project.setMode(mode);
        FakeOwner owner(&project);
        Calendar calendar(&owner);

        QJsonObject json = withName(ownJson(), QStringLiteral("Weekly"));
        // The offset is given as a text instead of a number, which makes the key unreadable.
        if (brokenOwnKey)
            json.insert(QStringLiteral("DaysOffset"), QStringLiteral("2"));
        QCOMPARE(calendar.setProperties(json), accepted);
        QCOMPARE(owner.status(), accepted ? Status::Ok : Status::DataCorruption);
        // The link is made even when an own key was refused: the return value and the status
        // report the corrupt key, but the text already comes from the global.
        QCOMPARE(calendar.globalObjectName(), QStringLiteral("Weekly"));
        QCOMPARE(calendar.refreshContent(), weeklyText);
        QCOMPARE(calendar.toJson(), savedJson);
    }

    void linkRefused_data()
    {
        QTest::addColumn<ProjectMode>("mode");
        // Type::None leaves the name out of the registry; other types put a global there that
        // exists but is no calendar. Both must be refused in the same way.
        QTest::addColumn<Type>("otherType");
        QTest::addColumn<bool>("keepsOwnJson");

        QTest::newRow("editor, missing name") << ProjectMode::Editor << Type::None << true;
        QTest::newRow("printer, missing name") << ProjectMode::Printer << Type::None << false;
        QTest::newRow("editor, a global counter") << ProjectMode::Editor << Type::Counter << true;
        QTest::newRow("editor, a global shift code") << ProjectMode::Editor << Type::ShiftCode << true;
    }

    void linkRefused()
    {
        QFETCH(ProjectMode, mode);
        QFETCH(Type, otherType);
        QFETCH(bool, keepsOwnJson);

        const QString name = QStringLiteral("Other");
        // For Type::None the first condition is false, so nothing is created. If the registry
        // cannot create the type, the row is skipped and not failed.
        if (otherType != Type::None && !GlobalVariableManager::instance().createVariable(name, otherType))
            QSKIP("the library has no engine of that type");

        FakeProject project(1000, 32);
        project.setMode(mode);
        FakeOwner owner(&project);
        Calendar calendar(&owner);
        QVERIFY(calendar.setProperties(ownJson()));
        QVERIFY(!calendar.globalObjectNameValidation(name));

        calendar.setGlobalObjectName(name);
        // A refused link does not undo the name: it stays set and is reported by the status and by
        // validate(), while the calendar goes on printing its own settings.
        QCOMPARE(owner.status(), Status::NoExternalCalendar);
        QCOMPARE(calendar.globalObjectName(), name);
        QCOMPARE(calendar.refreshContent(), ownText);
        QCOMPARE(calendar.validate(), Parameters{Parameter::GlobalObject});
        // A printer saves only the name even though the link failed and its own settings are still
        // in use.
        QCOMPARE(calendar.toJson(), withName(keepsOwnJson ? ownJson() : QJsonObject{}, name));

        // Clearing the name also clears the status. The printer gets its own JSON back here, since
        // no global ever replaced its settings.
        calendar.setGlobalObjectName(QString());
        QCOMPARE(owner.status(), Status::Ok);
        QVERIFY(!calendar.isGlobal());
        QCOMPARE(calendar.refreshContent(), ownText);
        QCOMPARE(calendar.toJson(), ownJson());

        // Loading the name reports it too; the next JSON clears the status again.
        Calendar loaded(&owner);
        // The load counts as successful even though the name leads nowhere, because the keys
        // themselves were readable. Only the owner's status tells of the failed link, so a caller
        // must look at both.
        QVERIFY(loaded.setProperties(withName(ownJson(), name)));
        QCOMPARE(owner.status(), Status::NoExternalCalendar);
        QVERIFY(loaded.setProperties(ownJson()));
        QCOMPARE(owner.status(), Status::Ok);
    }
};

QTEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
