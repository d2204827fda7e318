/*
 * Describes a date-and-time variable by its calendar, the arrangement of its parts, the format and
 * separator of each part, the locale and two offsets. Formatting is set on two levels:
 * DataFormatting is for the whole text, while DateTimeFormatting is used separately for the date
 * and for the time. Each level has its own pattern strings.
 */
#pragma once
// A date-and-time variable: calendar, formatting, locale and offsets.

#include "objectinterface.h"
#include "tessenexport.h"

#include <QChar>
#include <QIntValidator>
#include <QList>
#include <QRegularExpressionValidator>
#include <QString>

#include <memory>

class TESSEN_EXPORT DateTimeInterface
{
public:
    enum class CalendarTypes : int { Gregorian = 0, Julian = 1, Hijri = 2 };
    // Both formatting enums have a User value, but with different numbers, 4 here and 3 in
    // DateTimeFormatting, so a stored number must be read back with the right enum.
    enum class DataFormatting : int { DateTime = 0, TimeDate = 1, Time = 2, Date = 3, User = 4 };
    enum class DateTimeFormatting : int { ByLanguageDefault = 0, ByLanguageShort = 1, ByLanguageLong = 2, User = 3 };

    virtual CalendarTypes calendarType() = 0;
    virtual void setCalendarType(CalendarTypes type) = 0;
    virtual DataFormatting dataFormatting() = 0;
    virtual void setDataFormatting(DataFormatting formatting) = 0;
    virtual QString formattingString() = 0;
    virtual void setFormattingString(QString formattingString) = 0;
    virtual std::unique_ptr<QRegularExpressionValidator> formattingStringValidator() = 0;
    virtual DateTimeFormatting dateFormatting() = 0;
    virtual void setDateFormatting(DateTimeFormatting formatting) = 0;
    virtual QList<QString> supportedDateFormats() = 0;
    virtual QString dateFormattingString() = 0;
    virtual void setDateFormattingString(QString pattern) = 0;
    // A QChar holds one UTF-16 unit, so a separator cannot be longer than that.
    virtual QChar dateSeparator() = 0;
    virtual void setDateSeparator(QChar separator) = 0;
    virtual DateTimeFormatting timeFormatting() = 0;
    virtual void setTimeFormatting(DateTimeFormatting formatting) = 0;
    virtual QList<QString> supportedTimeFormats() = 0;
    virtual QString timeFormattingString() = 0;
    virtual void setTimeFormattingString(QString pattern) = 0;
    virtual QChar timeSeparator() = 0;
    virtual void setTimeSeparator(QChar separator) = 0;
    virtual QString locale() = 0;
    virtual void setLocale(QString locale) = 0;
    virtual int timeOffset() = 0;
    // The parameter names alone give the units: hours here, days in setDateOffset.
    virtual void setTimeOffset(int hours) = 0;
    virtual std::unique_ptr<QIntValidator> timeOffsetValidator() = 0;
    virtual int dateOffset() = 0;
    virtual void setDateOffset(int days) = 0;
    virtual std::unique_ptr<QIntValidator> dateOffsetValidator() = 0;
    virtual QList<ObjectInterface::ObjectParameters> validate() = 0;

protected:
    ~DateTimeInterface() = default;
};
