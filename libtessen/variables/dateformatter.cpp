#include "dateformatter.h"

#include <QCalendar>

#include <utility>

namespace {

// What the conversions read. The instant gives the time of day, the epoch seconds, the zone and the
// ISO week; the calendar date gives the numbers and month names, and the patterns read `shown`
// (the instant with that date) through `calendar`.
struct Moment
{
    QDateTime instant;
    QDateTime shown;
    QCalendar calendar;
    int year = 0;
    int month = 0;
    int day = 0;
    int dayOfWeek = 0;
    int dayOfYear = 0;
};

QString padded(int number, int width)
{
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

int twelveHour(int hour)
{
    const int hour12 = hour % 12;
    return hour12 == 0 ? 12 : hour12;
}

QString conversion(const Moment& moment, char letter, const QLocale& locale)
{
    const auto pattern = [&moment](const QString& qtPattern) { return moment.shown.toString(qtPattern, moment.calendar); };
    const auto dayName = [&](QLocale::FormatType type) { return locale.dayName(moment.dayOfWeek, type); };
    const auto monthName = [&](QLocale::FormatType type) {
        return moment.calendar.monthName(locale, moment.month, moment.year, type);
    };
    const int hour = moment.instant.time().hour();

    switch (letter) {
    case 'a':
        return dayName(QLocale::ShortFormat).left(3);
    case 'A':
        return dayName(QLocale::LongFormat);
    case 'b':
    case 'h':
        return monthName(QLocale::ShortFormat).left(3);
    case 'B':
        return monthName(QLocale::LongFormat);
    case 'c':
        return dayName(QLocale::ShortFormat).left(3) + QLatin1Char(' ') + monthName(QLocale::ShortFormat).left(3)
               + QLatin1Char(' ') + pattern(QStringLiteral("dd HH:mm:ss yyyy"));
    case 'C':
        return QString::number(moment.year / 100);
    case 'd':
        return pattern(QStringLiteral("dd"));
    case 'D':
        return pattern(QStringLiteral("MM/dd/yy"));
    case 'e':
        return QString::number(moment.day);
    case 'F':
        return pattern(QStringLiteral("yyyy-MM-dd"));
    case 'g':
        return QString::number(moment.year % 100);
    case 'G':
        return QString::number(moment.year);
    case 'H':
        return pattern(QStringLiteral("HH"));
    case 'I':
        return padded(twelveHour(hour), 2);
    case 'j':
        return padded(moment.dayOfYear, 3);
    case 'k':
        return QString::number(hour);
    case 'l':
        return QString::number(twelveHour(hour));
    case 'm':
        return pattern(QStringLiteral("MM"));
    case 'M':
        return pattern(QStringLiteral("mm"));
    case 'p':
        return pattern(QStringLiteral("AP")).toLower();
    case 'P':
        return pattern(QStringLiteral("ap")).toLower();
    case 'r':
        return pattern(QStringLiteral("hh:mm:ss AP")).toLower();
    case 'R':
        return pattern(QStringLiteral("HH:mm"));
    case 's':
        return QString::number(moment.instant.toSecsSinceEpoch());
    case 'S':
        return pattern(QStringLiteral("ss"));
    case 'T':
        return pattern(QStringLiteral("HH:mm:ss"));
    case 'u':
        return QString::number(moment.dayOfWeek);
    case 'V':
        return padded(moment.instant.date().weekNumber(), 2);
    case 'w':
        return QString::number(moment.dayOfWeek % 7);
    case 'x':
        return pattern(locale.dateFormat(QLocale::ShortFormat));
    case 'X':
        return pattern(locale.timeFormat(QLocale::ShortFormat));
    case 'y':
        return pattern(QStringLiteral("yy"));
    case 'Y':
        return pattern(QStringLiteral("yyyy"));
    case 'Z':
        return moment.instant.toString(QStringLiteral("t"));
    default:
        return QStringLiteral("%") + QLatin1Char(letter);
    }
}

QString write(const Moment& moment, const QString& format, const QLocale& locale)
{
    QString result;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar current = format.at(i);
        if (current != QLatin1Char('%')) {
            result += current;
            continue;
        }
        if (i + 1 == format.size())
            break;
        const QChar selector = format.at(++i);
        if (selector.unicode() > 0xff)
            result += QLatin1Char('%') + selector;
        else
            result += conversion(moment, selector.toLatin1(), locale);
    }
    return result;
}

// Every occurrence, case-sensitive; the chained calls below depend on this order.
void replaceAll(QString& text, const char* from, const char* to)
{
    text.replace(QLatin1String(from), QLatin1String(to));
}

qint64 julianDayNumber(qint64 y, qint64 m, qint64 d)
{
    const bool gregorian = y > 1582 || (y == 1582 && m > 10) || (y == 1582 && m == 10 && d > 14);
    if (gregorian) {
        return (1461 * (y + 4800 + (m - 14) / 12)) / 4 + (367 * (m - 2 - 12 * ((m - 14) / 12))) / 12
               - (3 * ((y + 4900 + (m - 14) / 12) / 100)) / 4 + d - 32075;
    }
    return 367 * y - (7 * (y + 5001 + (m - 9) / 7)) / 4 + (275 * m) / 9 + d + 1729777;
}

}

DateFormatter::DateFormatter(QLocale locale)
    : m_locale(std::move(locale))
{
}

QString DateFormatter::formatDateTime(const QDateTime& dateTime, const QString& format) const
{
    const QDate date = dateTime.date();
    const Moment moment{dateTime,     dateTime,   QCalendar(),      date.year(),
                        date.month(), date.day(), date.dayOfWeek(), date.dayOfYear()};
    return write(moment, format, m_locale);
}

QString DateFormatter::formatHijriDateTime(const QDateTime& dateTime, const QString& format) const
{
    const HijriDate hijri = solarToLunar(dateTime.date());
    const QCalendar islamic(QCalendar::System::IslamicCivil);
    // The same tabular calendar as the formula, so its date of these numbers carries them exactly
    // into the patterns, while a Gregorian carrier would lose days such as 30/2.
    const QDate carrier = islamic.dateFromParts(hijri.year, hijri.month, hijri.day);
    QDateTime shown = dateTime;
    shown.setDate(carrier);
    const Moment moment{dateTime,    shown,     islamic,         hijri.year,
                        hijri.month, hijri.day, hijri.dayOfWeek, carrier.dayOfYear(islamic)};
    return write(moment, format, m_locale);
}

QString DateFormatter::QtDate2Strftime(QString form)
{
    replaceAll(form, "dddd", "%A");
    replaceAll(form, "ddd", "%a");
    // A day the locale writes without a leading zero is printed with one.
    if (form.contains(QLatin1String("dd")))
        replaceAll(form, "dd", "%d");
    else
        replaceAll(form, "d", "%d");
    replaceAll(form, "MMMM", "%B");
    replaceAll(form, "MMM", "%b");
    replaceAll(form, "MM", "%m");
    replaceAll(form, "M", "%m");
    replaceAll(form, "yyyy", "%Y");
    replaceAll(form, "yy", "%y");
    return form;
}

QString DateFormatter::QtTime2Strftime(QString form)
{
    const bool twelveHourForm = form.contains(QLatin1Char('a'), Qt::CaseInsensitive);
    if (form.contains(QLatin1String("hh"), Qt::CaseInsensitive)) {
        replaceAll(form, "hh", twelveHourForm ? "%I" : "%H");
        replaceAll(form, "HH", "%H");
    } else {
        replaceAll(form, "h", twelveHourForm ? "%l" : "%k");
        replaceAll(form, "H", "%k");
    }
    replaceAll(form, "mm", "%M");
    replaceAll(form, "m", "%M");
    replaceAll(form, "ss", "%S");
    replaceAll(form, "s", "%S");
    replaceAll(form, "AP", "%p");
    replaceAll(form, "ap", "%P");
    replaceAll(form, "A", "%p");
    replaceAll(form, "a", "%P");
    replaceAll(form, "t", "%Z");
    return form;
}

DateFormatter::HijriDate DateFormatter::solarToLunar(QDate date)
{
    const qint64 julianDay = julianDayNumber(date.year(), date.month(), date.day());
    qint64 l = julianDay - 1937808;
    const qint64 n = (l - 1) / 10631;
    l = l - 10631 * n + 354;
    const qint64 j = ((10985 - l) / 5316) * ((50 * l) / 17719) + (l / 5670) * ((43 * l) / 15238);
    l = l - ((30 - j) / 15) * ((17719 * j) / 50) - (j / 16) * ((15238 * j) / 43) + 29;
    const qint64 month = (24 * l) / 709;

    HijriDate hijri;
    hijri.year = int(30 * n + j - 30);
    hijri.month = int(month);
    hijri.day = int(l - (709 * month) / 24);
    // The Julian day number counts from a Monday: 0 is Monday, 6 Sunday.
    hijri.dayOfWeek = int(((julianDay % 7) + 7) % 7) + 1;
    return hijri;
}
