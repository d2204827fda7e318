#pragma once
// Writes a date-time through strftime-like % conversions, turns locale forms into them and converts to the Hijri calendar.

#include "interfaces/tessenexport.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

class TESSEN_EXPORT DateFormatter
{
public:
    // A day of the tabular Islamic calendar; dayOfWeek runs from 1 (Monday) to 7 (Sunday).
    struct HijriDate
    {
        int year = 0;
        int month = 0;
        int day = 0;
        int dayOfWeek = 0;
    };

    // Day and month names and the %x and %X forms come from this locale.
    explicit DateFormatter(QLocale locale);

    // The date-time as it is: Gregorian, or already shifted for the Julian calendar.
    QString formatDateTime(const QDateTime& dateTime, const QString& format) const;
    // The same instant with the Hijri date of its day in place of the Gregorian one.
    QString formatHijriDateTime(const QDateTime& dateTime, const QString& format) const;

    // Quoted text of the form stays as it is. Short names, and numbers in digits of the locale's own,
    // are written with the O modifier, as the locale writes them.
    static QString QtDate2Strftime(QString form, const QLocale& locale = QLocale::c());
    static QString QtTime2Strftime(QString form);
    // Dates up to 14 October 1582 are read as Julian-calendar dates.
    static HijriDate solarToLunar(QDate date);

private:
    QLocale m_locale;
};
