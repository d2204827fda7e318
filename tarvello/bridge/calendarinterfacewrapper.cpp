/*
 * Connects nine calendar settings to the property objects QML edits: getters and setters carry
 * values to and from the library, while validators and enabled rules answer from the library's
 * current state. The constructor casts the variable, binds the lambdas and then forwards each
 * property's notices. Binding must come after the cast, because a getter may be called the moment
 * it is installed. After a change made elsewhere, reloadProperties refreshes what is shown.
 */
#include "calendarinterfacewrapper.h"

#include "interfaces/calendarinterface.h"
#include "interfaces/variablecontentinterface.h"

#include <initializer_list>

using Frequency = CalendarInterface::DateChangeFrequency;
using Round = CalendarInterface::DateRound;
using Day = CalendarInterface::DayOfWeek;

namespace {

// Numbers outside the named frequencies count as none of them.
bool isMonthOrYear(CalendarInterface* calendar)
{
    const Frequency frequency = calendar->dateChangeFrequency();
    return frequency == Frequency::Month || frequency == Frequency::Year;
}

// Week, Month and Year qualify; Day and numbers without a name do not.
bool usesChangeDay(CalendarInterface* calendar)
{
    return calendar->dateChangeFrequency() == Frequency::Week || isMonthOrYear(calendar);
}

} // namespace

CalendarInterfaceWrapper::CalendarInterfaceWrapper(VariableContentInterface* variable)
    : VariableContentInterfaceWrapper(variable)
    , m_calendar(dynamic_cast<CalendarInterface*>(variable))
{
    bindProperties();

    for (ObjectProperty* property : std::initializer_list<ObjectProperty*>{
             &m_daysOffset, &m_monthsOffset, &m_yearsOffset, &m_dateFormat, &m_dateSeparator, &m_dateChangeFrequency,
             &m_roundDateWeekDay, &m_dateRound, &m_changeDateOffset})
        forwardNotices(*property);
}

void CalendarInterfaceWrapper::bindProperties()
{
    // By reference: the wrapper may follow the object to a new engine.
    CalendarInterface* const& c = m_calendar;

    // c is itself a reference, so [&c] reaches the member m_calendar and stays valid after this
    // method returns.
    m_daysOffset.setGetter([&c] { return c->daysOffset(); });
    m_daysOffset.setSetter([&c](int value) { c->setDaysOffset(value); });
    m_daysOffset.setValidator([&c] { return c->daysOffsetValidator(); });

    m_monthsOffset.setGetter([&c] { return c->monthsOffset(); });
    m_monthsOffset.setSetter([&c](int value) { c->setMonthsOffset(value); });
    m_monthsOffset.setValidator([&c] { return c->monthsOffsetValidator(); });

    m_yearsOffset.setGetter([&c] { return c->yearsOffset(); });
    m_yearsOffset.setSetter([&c](int value) { c->setYearsOffset(value); });
    m_yearsOffset.setValidator([&c] { return c->yearsOffsetValidator(); });

    m_dateFormat.setSetter([&c](const QString& format) { c->setDateFormat(format); });
    m_dateFormat.setGetter([&c] { return c->dateFormat(); });

    // The library keeps one character; the field may hold more, the last one typed counts.
    m_dateSeparator.setSetter([&c](const QString& text) { c->setDateSeparator(text.isEmpty() ? QChar() : text.back()); });
    // The getter wraps the single kept character: after "./" is typed the library is given '/',
    // and a reread yields "/".
    m_dateSeparator.setGetter([&c] { return QString(c->dateSeparator()); });

    m_dateChangeFrequency.setGetter([&c] { return int(c->dateChangeFrequency()); });
    m_dateChangeFrequency.setSetter([&c](int value) { c->setDateChangeFrequency(Frequency(value)); });

    m_roundDateWeekDay.setGetter([&c] { return int(c->roundDateWeekDay()); });
    m_roundDateWeekDay.setSetter([&c](int value) { c->setRoundDateWeekDay(Day(value)); });
    // Needs both conditions: Month with ToNext enables it, Month with None does not, and Week does
    // not whatever the rounding.
    m_roundDateWeekDay.setEnabledRule([&c] { return isMonthOrYear(c) && c->dateRound() != Round::None; });

    m_dateRound.setGetter([&c] { return int(c->dateRound()); });
    m_dateRound.setSetter([&c](int value) { c->setDateRound(Round(value)); });
    m_dateRound.setEnabledRule([&c] { return isMonthOrYear(c); });

    // The library's own range for this value depends on the frequency; the page offers the choices.
    m_changeDateOffset.setGetter([&c] { return c->changeDateOffset(); });
    m_changeDateOffset.setSetter([&c](int value) { c->setChangeDateOffset(value); });
    m_changeDateOffset.setEnabledRule([&c] { return usesChangeDay(c); });
}

QStringList CalendarInterfaceWrapper::dataPreview(int month, int year) const
{
    // Asked from the library at each call and not cached, so the preview reflects the settings as
    // they stand.
    return m_calendar->dataPreview(month, year);
}

// The bound lambdas read m_calendar at each call, so repointing it redirects all of them without
// binding again.
bool CalendarInterfaceWrapper::follow(VariableContentInterface* variable)
{
    return followAs(variable, m_calendar);
}

void CalendarInterfaceWrapper::reloadProperties()
{
    VariableContentInterfaceWrapper::reloadProperties();
    // Enabled rules ask the library rather than the shown values, so the order of these reloads
    // does not affect what they answer.
    m_daysOffset.reload();
    m_monthsOffset.reload();
    m_yearsOffset.reload();
    m_changeDateOffset.reload();
    m_dateChangeFrequency.reload();
    m_roundDateWeekDay.reload();
    m_dateRound.reload();
    m_dateFormat.reload();
    m_dateSeparator.reload();
}
