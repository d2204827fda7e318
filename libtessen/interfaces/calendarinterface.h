/*
 * Describes a calendar variable by a format and separator, offsets in days, months and years, a
 * change frequency and a rounding rule. A caller sets these, can ask dataPreview for strings for a
 * given month and year, and calls validate for the ids of unacceptable properties. The class does
 * not derive from ObjectInterface and only borrows its parameter ids.
 */
#pragma once
// A calendar variable: a date that changes by day, week, month or year.

#include "objectinterface.h"
#include "tessenexport.h"

#include <QChar>
#include <QIntValidator>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class TESSEN_EXPORT CalendarInterface
{
public:
    enum class DateChangeFrequency : int { Day = 0, Week = 1, Month = 2, Year = 3 };
    enum class DateRound : int { None = 0, ToPrevious = 1, ToClosest = 2, ToNext = 3 };
    // Numbered as QDate::dayOfWeek() numbers the days, from 1 for Monday to 7 for Sunday, so the
    // two convert by a plain cast.
    enum class DayOfWeek : int { Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6, Sunday = 7 };

    virtual QString globalObjectName() = 0;
    virtual void setGlobalObjectName(QString name) = 0;
    virtual bool globalObjectNameValidation(QString name) = 0;
    virtual QString dateFormat() = 0;
    virtual void setDateFormat(QString format) = 0;
    virtual QChar dateSeparator() = 0;
    virtual void setDateSeparator(QChar separator) = 0;
    virtual int daysOffset() = 0;
    virtual void setDaysOffset(int days) = 0;
    virtual std::unique_ptr<QIntValidator> daysOffsetValidator() = 0;
    virtual int monthsOffset() = 0;
    virtual void setMonthsOffset(int months) = 0;
    virtual std::unique_ptr<QIntValidator> monthsOffsetValidator() = 0;
    virtual int yearsOffset() = 0;
    virtual void setYearsOffset(int years) = 0;
    virtual std::unique_ptr<QIntValidator> yearsOffsetValidator() = 0;
    virtual DateChangeFrequency dateChangeFrequency() = 0;
    virtual void setDateChangeFrequency(DateChangeFrequency frequency) = 0;
    virtual DayOfWeek roundDateWeekDay() = 0;
    virtual void setRoundDateWeekDay(DayOfWeek day) = 0;
    virtual int changeDateOffset() = 0;
    virtual void setChangeDateOffset(int offset) = 0;
    // changeDateOffsetRanges gives a range per frequency: 15 fits Month (1 to 31) but not Week (1
    // to 7). A validator fetched before a change of frequency may therefore be out of date.
    virtual std::unique_ptr<QIntValidator> changeDateOffsetValidator() = 0;
    virtual DateRound dateRound() = 0;
    virtual void setDateRound(DateRound round) = 0;
    virtual QStringList dataPreview(int month, int year) = 0;
    virtual QList<ObjectInterface::ObjectParameters> validate() = 0;

protected:
    ~CalendarInterface() = default;
};
