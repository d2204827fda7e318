#include "dateformatter.h"

#include <QCalendar>

#include <algorithm>
#include <optional>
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

// The text of a conversion, or nothing for a letter that names none. In the locale's own form (the O
// modifier) short names are whole rather than cut to three characters.
std::optional<QString> conversion(const Moment& moment, char letter, const QLocale& locale, bool localeForm)
{
    const qsizetype shortName = localeForm ? -1 : 3;
    const auto pattern = [&moment](const QString& qtPattern) { return moment.shown.toString(qtPattern, moment.calendar); };
    const auto dayName = [&](QLocale::FormatType type) { return locale.dayName(moment.dayOfWeek, type); };
    const auto monthName = [&](QLocale::FormatType type) {
        return moment.calendar.monthName(locale, moment.month, moment.year, type);
    };
    const int hour = moment.instant.time().hour();

    switch (letter) {
    case 'a':
        return dayName(QLocale::ShortFormat).left(shortName);
    case 'A':
        return dayName(QLocale::LongFormat);
    case 'b':
    case 'h':
        return monthName(QLocale::ShortFormat).left(shortName);
    case 'B':
        return monthName(QLocale::LongFormat);
    case 'c':
        return dayName(QLocale::ShortFormat).left(shortName) + QLatin1Char(' ') + monthName(QLocale::ShortFormat).left(shortName)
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
    case '%':
        return QStringLiteral("%");
    default:
        return std::nullopt;
    }
}

// The numbers of a conversion's text in the locale's own digits.
QString inLocaleDigits(const QString& text, const QLocale& locale)
{
    if (locale.zeroDigit() == QLatin1String("0"))
        return text;
    QString result;
    for (const QChar character : text) {
        const bool digit = character >= QLatin1Char('0') && character <= QLatin1Char('9');
        result += digit ? locale.toString(character.digitValue()) : QString(character);
    }
    return result;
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
        QChar selector = format.at(++i);
        // %O followed by a conversion writes it as the locale does: its digits, its whole short names.
        const bool localeForm = selector == QLatin1Char('O') && i + 1 < format.size();
        if (localeForm)
            selector = format.at(++i);
        std::optional<QString> text;
        if (selector.unicode() <= 0xff)
            text = conversion(moment, selector.toLatin1(), locale, localeForm);
        if (!text)
            result += (localeForm ? QStringLiteral("%O") : QStringLiteral("%")) + selector;
        else
            result += localeForm ? inLocaleDigits(*text, locale) : *text;
    }
    return result;
}

// A locale's date or time form: pattern text, whose letters stand for parts of the date-time, and the
// literal text that the form quotes ('' is one quote, inside or outside quotes).
class LocaleForm
{
public:
    explicit LocaleForm(const QString& form)
    {
        bool quoted = false;
        for (qsizetype i = 0; i < form.size(); ++i) {
            const QChar current = form.at(i);
            if (current != QLatin1Char('\'')) {
                // A '%' outside quotes is literal text as well.
                append(current, quoted || current == QLatin1Char('%'));
            } else if (i + 1 < form.size() && form.at(i + 1) == QLatin1Char('\'')) {
                append(current, true);
                ++i;
            } else {
                quoted = !quoted;
            }
        }
    }

    bool contains(QLatin1String text, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) const
    {
        return std::any_of(m_pieces.cbegin(), m_pieces.cend(), [&](const Piece& piece) {
            return !piece.literal && piece.text.contains(text, sensitivity);
        });
    }

    // Every occurrence in the pattern text, case-sensitive; the chained calls below depend on this order.
    void replaceAll(const char* from, const char* to)
    {
        for (Piece& piece : m_pieces) {
            if (!piece.literal)
                piece.text.replace(QLatin1String(from), QLatin1String(to));
        }
    }

    // The replaced pattern text with the literal text between, whose '%' the formatter would read as a
    // conversion, so it is written as "%%".
    QString conversions() const
    {
        QString result;
        for (const Piece& piece : m_pieces)
            result += piece.literal ? QString(piece.text).replace(QLatin1Char('%'), QLatin1String("%%")) : piece.text;
        return result;
    }

private:
    struct Piece
    {
        QString text;
        bool literal = false;
    };

    void append(QChar character, bool literal)
    {
        if (m_pieces.isEmpty() || m_pieces.back().literal != literal)
            m_pieces.append(Piece{QString(), literal});
        m_pieces.back().text += character;
    }

    QList<Piece> m_pieces;
};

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

QString DateFormatter::QtDate2Strftime(QString form, const QLocale& locale)
{
    // Numbers in digits other than 0 to 9 are written as the locale writes them; the plain conversions
    // stay wherever they print the same.
    const bool ownDigits = locale.zeroDigit() != QLatin1String("0");
    LocaleForm pattern(form);
    pattern.replaceAll("dddd", "%A");
    pattern.replaceAll("ddd", "%Oa");
    // A day the locale writes without a leading zero is printed with one.
    if (pattern.contains(QLatin1String("dd")))
        pattern.replaceAll("dd", ownDigits ? "%Od" : "%d");
    else
        pattern.replaceAll("d", ownDigits ? "%Od" : "%d");
    pattern.replaceAll("MMMM", "%B");
    pattern.replaceAll("MMM", "%Ob");
    pattern.replaceAll("MM", ownDigits ? "%Om" : "%m");
    pattern.replaceAll("M", ownDigits ? "%Om" : "%m");
    pattern.replaceAll("yyyy", ownDigits ? "%OY" : "%Y");
    pattern.replaceAll("yy", ownDigits ? "%Oy" : "%y");
    return pattern.conversions();
}

QString DateFormatter::QtTime2Strftime(QString form)
{
    LocaleForm pattern(form);
    const bool twelveHourForm = pattern.contains(QLatin1String("a"), Qt::CaseInsensitive);
    if (pattern.contains(QLatin1String("hh"), Qt::CaseInsensitive)) {
        pattern.replaceAll("hh", twelveHourForm ? "%I" : "%H");
        pattern.replaceAll("HH", "%H");
    } else {
        pattern.replaceAll("h", twelveHourForm ? "%l" : "%k");
        pattern.replaceAll("H", "%k");
    }
    pattern.replaceAll("mm", "%M");
    pattern.replaceAll("m", "%M");
    pattern.replaceAll("ss", "%S");
    pattern.replaceAll("s", "%S");
    pattern.replaceAll("AP", "%p");
    pattern.replaceAll("ap", "%P");
    pattern.replaceAll("A", "%p");
    pattern.replaceAll("a", "%P");
    pattern.replaceAll("t", "%Z");
    return pattern.conversions();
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
