// A calendar variable as the QML calendar page edits it, with a month preview of its dates.
#pragma once

#include "intobjectproperty.h"
#include "stringobjectproperty.h"
#include "variablecontentinterfacewrapper.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

class CalendarInterface;

class CalendarInterfaceWrapper : public VariableContentInterfaceWrapper
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(IntObjectProperty* daysOffset READ daysOffset CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* monthsOffset READ monthsOffset CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* yearsOffset READ yearsOffset CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* dateChangeFrequency READ dateChangeFrequency CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* roundDateWeekDay READ roundDateWeekDay CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* dateRound READ dateRound CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* changeDateOffset READ changeDateOffset CONSTANT FINAL)
    Q_PROPERTY(StringObjectProperty* dateFormat READ dateFormat CONSTANT FINAL)
    Q_PROPERTY(StringObjectProperty* dateSeparator READ dateSeparator CONSTANT FINAL)

public:
    // The numbers are the library's; they pass as plain integers through the property objects.
    enum class DateChangeFrequency { Day = 0, Week = 1, Month = 2, Year = 3 };
    Q_ENUM(DateChangeFrequency)
    enum class DayOfWeek { Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6, Sunday = 7 };
    Q_ENUM(DayOfWeek)
    enum class DateRound { None = 0, ToPrevious = 1, ToClosest = 2, ToNext = 3 };
    Q_ENUM(DateRound)

    // The engine must be a calendar; it is not owned and must outlive the wrapper.
    explicit CalendarInterfaceWrapper(VariableContentInterface* variable);
    ~CalendarInterfaceWrapper() override = default;

    IntObjectProperty* daysOffset() { return &m_daysOffset; }
    IntObjectProperty* monthsOffset() { return &m_monthsOffset; }
    IntObjectProperty* yearsOffset() { return &m_yearsOffset; }
    IntObjectProperty* dateChangeFrequency() { return &m_dateChangeFrequency; }
    IntObjectProperty* roundDateWeekDay() { return &m_roundDateWeekDay; }
    IntObjectProperty* dateRound() { return &m_dateRound; }
    IntObjectProperty* changeDateOffset() { return &m_changeDateOffset; }
    StringObjectProperty* dateFormat() { return &m_dateFormat; }
    StringObjectProperty* dateSeparator() { return &m_dateSeparator; }

    // One text per day of the month as the calendar would print it; empty outside the library's range.
    Q_INVOKABLE QStringList dataPreview(int month, int year) const;

    void reloadProperties() override;
    bool follow(VariableContentInterface* variable) override;

private:
    void bindProperties();

    StringObjectProperty m_dateFormat;
    StringObjectProperty m_dateSeparator;
    IntObjectProperty m_daysOffset;
    IntObjectProperty m_monthsOffset;
    IntObjectProperty m_yearsOffset;
    IntObjectProperty m_dateChangeFrequency;
    IntObjectProperty m_roundDateWeekDay;
    IntObjectProperty m_dateRound;
    IntObjectProperty m_changeDateOffset;
    CalendarInterface* m_calendar;
};
