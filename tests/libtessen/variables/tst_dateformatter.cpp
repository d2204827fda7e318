/*
 * Checks how DateFormatter turns strftime-like formats into text and Qt date and time forms into
 * such formats. Qt Test runs a slot once per row of the slot of the same name ending in _data, and
 * the two share columns by name, so names and types must match on both sides. The tables go from
 * single conversions through Qt forms to Hijri dates, and one test chains a Qt form, its
 * conversion and the printed text. Comparisons are exact, so names and short forms rest on Qt's
 * locale data. The instants are in UTC, which keeps results apart from the machine's zone.
 */
#include "variables/dateformatter.h"

#include <QTest>

namespace {

// The default time has a one-digit hour, minute and second, so a conversion that pads (07) and one
// that does not (7) give different texts.
QDateTime at(int year, int month, int day, int hour = 7, int minute = 5, int second = 3)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

// Sunday, 9 March 2025, 07:05:03 UTC: day 68 of the year, ISO week 10.
QDateTime sunday()
{
    return at(2025, 3, 9);
}

}

class TestDateFormatter : public QObject
{
    Q_OBJECT

private slots:
    void conversions_data()
    {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");

        const QString en = QStringLiteral("en_US");
        const QString pl = QStringLiteral("pl_PL");
        const QString de = QStringLiteral("de_DE");
        const QString c = QStringLiteral("C");
        // The format goes through fromUtf8 because some rows hold letters outside ASCII, such as
        // %é and %ł.
        const auto row = [](const char* name, const QDateTime& dateTime, const QString& locale, const char* format,
                            const QString& expected) {
            QTest::newRow(name) << dateTime << locale << QString::fromUtf8(format) << expected;
        };

        row("%a short day, first three", sunday(), en, "%a", QStringLiteral("Sun"));
        // Cut to three characters like the English name. The full Polish name, niedziela, would
        // fail here.
        row("%a in Polish", sunday(), pl, "%a", QStringLiteral("nie"));
        row("%A long day", sunday(), en, "%A", QStringLiteral("Sunday"));
        row("%A in Polish on a Monday", at(2025, 3, 10), pl, "%A", QStringLiteral("poniedziałek"));
        row("%b short month", sunday(), en, "%b", QStringLiteral("Mar"));
        row("%b in German, first three of März", sunday(), de, "%b", QStringLiteral("Mär"));
        row("%h as %b", sunday(), en, "%h", QStringLiteral("Mar"));
        row("%B long month", sunday(), en, "%B", QStringLiteral("March"));
        row("%B in Polish", sunday(), pl, "%B", QStringLiteral("marca"));
        row("%c", sunday(), en, "%c", QStringLiteral("Sun Mar 09 07:05:03 2025"));
        // The cut counts characters, not letters: "So." is already three long and keeps its dot,
        // while "März" loses its last letter.
        row("%c in German", sunday(), de, "%c", QStringLiteral("So. Mär 09 07:05:03 2025"));
        row("%C century", sunday(), en, "%C", QStringLiteral("20"));
        row("%d two digits", sunday(), en, "%d", QStringLiteral("09"));
        row("%D", sunday(), en, "%D", QStringLiteral("03/09/25"));
        row("%e no leading zero", sunday(), en, "%e", QStringLiteral("9"));
        row("%F", sunday(), en, "%F", QStringLiteral("2025-03-09"));
        row("%g", sunday(), en, "%g", QStringLiteral("25"));
        row("%G", sunday(), en, "%G", QStringLiteral("2025"));
        row("%H", sunday(), en, "%H", QStringLiteral("07"));
        row("%I", sunday(), en, "%I", QStringLiteral("07"));
        // 31 days of January, 28 of February and 9 of March make 68, padded to three digits.
        row("%j", sunday(), en, "%j", QStringLiteral("068"));
        row("%k", sunday(), en, "%k", QStringLiteral("7"));
        row("%l", sunday(), en, "%l", QStringLiteral("7"));
        row("%m", sunday(), en, "%m", QStringLiteral("03"));
        row("%M", sunday(), en, "%M", QStringLiteral("05"));
        // Both %p and %P give lower case, unlike %X in en_US below, which takes its AM from the
        // locale's own time form.
        row("%p", sunday(), en, "%p", QStringLiteral("am"));
        row("%P", sunday(), en, "%P", QStringLiteral("am"));
        row("%r", at(2025, 3, 9, 15, 5, 9), en, "%r", QStringLiteral("03:05:09 pm"));
        row("%R", sunday(), en, "%R", QStringLiteral("07:05"));
        // 20156 days since 1 January 1970 times 86400 is 1741478400; 07:05:03 adds 25503 seconds.
        row("%s epoch seconds", sunday(), en, "%s", QStringLiteral("1741503903"));
        row("%S", sunday(), en, "%S", QStringLiteral("03"));
        row("%T", sunday(), en, "%T", QStringLiteral("07:05:03"));
        // Sunday is where the two weekday numbers part: %u counts Monday to Sunday as 1 to 7, %w
        // counts Sunday as 0. From Monday to Saturday they agree, as the Monday and Saturday rows
        // further down show.
        row("%u on a Sunday", sunday(), en, "%u", QStringLiteral("7"));
        row("%V", sunday(), en, "%V", QStringLiteral("10"));
        row("%w on a Sunday", sunday(), en, "%w", QStringLiteral("0"));
        // %x and %X follow the short form of the locale, so the same instant gives different
        // orders, separators and year lengths in these rows.
        row("%x en_US", sunday(), en, "%x", QStringLiteral("3/9/25"));
        row("%x pl_PL", sunday(), pl, "%x", QStringLiteral("9.03.2025"));
        row("%x de_DE", sunday(), de, "%x", QStringLiteral("09.03.25"));
        row("%x C, names in English", sunday(), c, "%x", QStringLiteral("9 Mar 2025"));
        row("%X en_US", sunday(), en, "%X", QStringLiteral("7:05 AM"));
        row("%X de_DE", sunday(), de, "%X", QStringLiteral("07:05"));
        row("%X C", sunday(), c, "%X", QStringLiteral("07:05:03"));
        row("%y", sunday(), en, "%y", QStringLiteral("25"));
        row("%Y", sunday(), en, "%Y", QStringLiteral("2025"));
        row("%Z", sunday(), en, "%Z", QStringLiteral("UTC"));

        row("ISO date and time", sunday(), en, "%Y-%m-%d %H:%M:%S", QStringLiteral("2025-03-09 07:05:03"));
        row("day and hour without zeros", sunday(), en, "%e.%k", QStringLiteral("9.7"));
        row("00:30 on the 12-hour clock", at(2025, 3, 9, 0, 30), en, "%I %l %p", QStringLiteral("12 12 am"));
        row("12:30 on the 12-hour clock", at(2025, 3, 9, 12, 30), en, "%I %l %p", QStringLiteral("12 12 pm"));
        row("13:05 on the 12-hour clock", at(2025, 3, 9, 13, 5), en, "%I %l %P %H", QStringLiteral("01 1 pm 13"));
        row("%j on 1 February", at(2025, 2, 1), en, "%j", QStringLiteral("032"));
        row("%j on 31 December of a leap year", at(2024, 12, 31), en, "%j", QStringLiteral("366"));
        // 1 January 2021 is a Friday, so its ISO week is still the last one of 2020. The week
        // number cannot be worked out from the calendar year alone.
        row("%V on 1 January 2021 is week 53", at(2021, 1, 1), en, "%V", QStringLiteral("53"));
        row("%V one digit padded", at(2025, 1, 1), en, "%V", QStringLiteral("01"));
        row("%u and %w on a Monday", at(2025, 3, 10), en, "%u %w", QStringLiteral("1 1"));
        row("%u and %w on a Saturday", at(2025, 3, 15), en, "%u %w", QStringLiteral("6 6"));
        // 2005 leaves 5 after division by 100: %g prints it bare, %y pads it to 05. The 2025 rows
        // cannot show this difference.
        row("%g and %y in 2005", at(2005, 6, 1), en, "%g %y %C", QStringLiteral("5 05 20"));

        row("text around conversions", sunday(), en, "Week %V, day %j.", QStringLiteral("Week 10, day 068."));
        // A percent sign with nothing after it prints nothing, whereas an unknown pair such as %q
        // is kept whole.
        row("trailing percent dropped", sunday(), en, "100%", QStringLiteral("100"));
        row("%% gives one percent sign", sunday(), en, "%%", QStringLiteral("%"));
        // The two percent signs are used up as a pair, so the d after them is plain text and not
        // the day.
        row("%% before a conversion letter", sunday(), en, "100%%d", QStringLiteral("100%d"));
        row("unknown %q kept", sunday(), en, "%q", QStringLiteral("%q"));
        // é has a code below 256 and ł one above it, so these two rows cover a letter on either
        // side of that limit. Both must come through unchanged together with their percent sign.
        row("Latin-1 letter outside the table kept", sunday(), en, "%é", QStringLiteral("%é"));
        row("letter outside Latin-1 kept", sunday(), en, "%ł", QStringLiteral("%ł"));
        row("empty format", sunday(), en, "", QString());

        const QString ar = QStringLiteral("ar_EG");
        const QString yo = QStringLiteral("yo_NG");
        row("%O numbers in the locale's digits", sunday(), ar, "%Od/%Om/%OY %Oy", QStringLiteral("٠٩/٠٣/٢٠٢٥ ٢٥"));
        row("plain numbers in 0 to 9 whatever the locale", sunday(), ar, "%d/%m/%Y", QStringLiteral("09/03/2025"));
        row("%O with digits 0 to 9 changes nothing", sunday(), pl, "%Od.%Om.%OY", QStringLiteral("09.03.2025"));
        // %Ob prints the whole short name, while %b keeps three characters. The acute accent is a
        // character of its own here, so Ṣ, ẹ and the accent make three and the r falls away.
        row("%Ob whole short month name", at(2025, 1, 9), yo, "%Ob|%b", QStringLiteral("Ṣẹ́r|Ṣẹ́"));
        row("%Oa whole short day name", sunday(), QStringLiteral("pt_BR"), "%Oa|%a", QStringLiteral("dom.|dom"));
        row("%O before a letter of no conversion kept", sunday(), en, "%Oq", QStringLiteral("%Oq"));
        // A format ending in %O keeps both characters, unlike one ending in a single percent sign,
        // which loses it.
        row("%O at the end kept", sunday(), en, "%O", QStringLiteral("%O"));
    }

    void conversions()
    {
        QFETCH(QDateTime, dateTime);
        QFETCH(QString, locale);
        QFETCH(QString, format);
        QFETCH(QString, expected);

        QCOMPARE(DateFormatter(QLocale(locale)).formatDateTime(dateTime, format), expected);
    }

    // Rows named after a locale still pass "C" when only the pattern matters, since the form is
    // written out in the row. The locale argument decides whether numbers get the O modifier,
    // which the last rows test.
    void dateForms_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");

        const auto row = [](const char* name, const char* form, const char* locale, const char* expected) {
            QTest::newRow(name) << QString::fromUtf8(form) << QString::fromUtf8(locale) << QString::fromUtf8(expected);
        };
        row("dd.MM.yyyy", "dd.MM.yyyy", "C", "%d.%m.%Y");
        // Qt's single d means a day without a leading zero, yet it becomes the padded %d. A date
        // form therefore never yields %e in these rows.
        row("day without zero gets one", "d.MM.yyyy", "C", "%d.%m.%Y");
        row("en_US short", "M/d/yy", "C", "%m/%d/%y");
        row("pl_PL long", "dddd, d MMMM yyyy", "C", "%A, %d %B %Y");
        row("de_DE long", "dddd, d. MMMM yyyy", "C", "%A, %d. %B %Y");
        // ddd and MMM become %Oa and %Ob because plain %a and %b would cut the locale's short
        // names to three characters.
        row("short names whole", "ddd d MMM yy", "C", "%Oa %d %Ob %y");
        row("ISO", "yyyy-MM-dd", "C", "%Y-%m-%d");

        // Quoted text is literal: quotes dropped, its letters not converted, '' one quote, % doubled.
        row("pt_BR long, quoted words", "dddd, d 'de' MMMM 'de' yyyy", "C", "%A, %d de %B de %Y");
        row("ru_RU long, quoted abbreviation", "dddd, d MMMM yyyy 'г'.", "C", "%A, %d %B %Y г.");
        row("lt_LT long, pattern letters quoted", "yyyy 'm'. MMMM d 'd'., dddd", "C", "%Y m. %B %d d., %A");
        row("eu_ES long, quotes next to letters", "yyyy('e')'ko' MMMM'ren' d('a'), dddd", "C", "%Y(e)ko %Bren %d(a), %A");
        row("'' outside quotes is one quote", "d''MM", "C", "%d'%m");
        // The first quote opens the text, the doubled one inside gives a quote, and the last one
        // closes it. Both d and M stay letters, and only yy is converted.
        row("'' inside quotes is one quote", "'d''M' yy", "C", "d'M %y");
        row("quoted dd leaves a single d as one", "d 'dd'", "C", "%d dd");
        row("unclosed quote runs to the end", "yy 'dd", "C", "%y dd");
        row("quoted percent doubled", "d '%d'", "C", "%d %%d");
        // The result reads as %d, then %% for the literal sign, then %m. Without the doubling, the
        // sign would join the following conversion when the format is printed.
        row("unquoted percent doubled", "d%M", "C", "%d%%%m");

        // Numbers in digits other than 0 to 9 keep the locale's digits.
        row("ar_EG short", "d‏/M‏/yyyy", "ar_EG", "%Od‏/%Om‏/%OY");
        // Only the numbers take the O modifier; the day and month names stay %A and %B.
        row("fa_IR long", "dddd d MMMM yyyy", "fa_IR", "%A %Od %B %OY");
        row("de_DE digits are 0 to 9", "dd.MM.yy", "de_DE", "%d.%m.%y");
    }

    void dateForms()
    {
        QFETCH(QString, form);
        QFETCH(QString, locale);
        QFETCH(QString, expected);

        QCOMPARE(DateFormatter::QtDate2Strftime(form, QLocale(locale)), expected);
    }

    void timeForms_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("expected");

        QTest::newRow("HH:mm:ss") << QStringLiteral("HH:mm:ss") << QStringLiteral("%H:%M:%S");
        QTest::newRow("h:mm AP") << QStringLiteral("h:mm AP") << QStringLiteral("%l:%M %p");
        QTest::newRow("hh:mm ap") << QStringLiteral("hh:mm ap") << QStringLiteral("%I:%M %P");
        QTest::newRow("hh:mm A") << QStringLiteral("hh:mm A") << QStringLiteral("%I:%M %p");
        QTest::newRow("h:mm:ss a") << QStringLiteral("h:mm:ss a") << QStringLiteral("%l:%M:%S %P");
        QTest::newRow("hh without AP is 24-hour") << QStringLiteral("hh:mm") << QStringLiteral("%H:%M");
        QTest::newRow("H:m:s") << QStringLiteral("H:m:s") << QStringLiteral("%k:%M:%S");
        QTest::newRow("zone letter") << QStringLiteral("HH:mm:ss t") << QStringLiteral("%H:%M:%S %Z");
        QTest::newRow("en_US long") << QStringLiteral("h:mm:ss AP t") << QStringLiteral("%l:%M:%S %p %Z");
        QTest::newRow("bg_BG short, quoted abbreviation") << QStringLiteral("H:mm 'ч'.") << QStringLiteral("%k:%M ч.");
        QTest::newRow("fr_BE long, quoted units") << QStringLiteral("H 'h' mm 'min' ss 's' t")
                                                   << QStringLiteral("%k h %M min %S s %Z");
        QTest::newRow("nn_NO long, quoted word first") << QStringLiteral("'kl'. HH:mm:ss t") << QStringLiteral("kl. %H:%M:%S %Z");
        // A quoted a makes no 12-hour form.
        QTest::newRow("quoted a") << QStringLiteral("H:mm 'a'") << QStringLiteral("%k:%M a");
    }

    void timeForms()
    {
        QFETCH(QString, form);
        QFETCH(QString, expected);

        QCOMPARE(DateFormatter::QtTime2Strftime(form), expected);
    }

    // Follows the whole path for one locale: Qt's long form ends in the zone letter, that letter
    // must turn into %Z, and formatting a UTC instant with the result must print the zone.
    void longTimeFormPrintsZone()
    {
        const QString format = DateFormatter::QtTime2Strftime(QLocale(QStringLiteral("de_DE")).timeFormat(QLocale::LongFormat));
        QVERIFY(format.endsWith(QLatin1String("%Z")));
        QCOMPARE(DateFormatter(QLocale(QStringLiteral("de_DE"))).formatDateTime(sunday(), format), QStringLiteral("07:05:03 UTC"));
    }

    // Months alternate between 30 and 29 days, and month 12 gains a 30th day in leap years such as
    // 1445. Rows come in pairs on both sides of a boundary, so an error of one day shows up. The
    // weekday runs from 1 for Monday to 7 for Sunday.
    void hijriDates_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("dayOfWeek");

        QTest::newRow("2025-01-01 -> 1446-07-01") << QDate(2025, 1, 1) << 1446 << 7 << 1 << 3;
        QTest::newRow("30th of month 7") << QDate(2025, 1, 30) << 1446 << 7 << 30 << 4;
        QTest::newRow("into month 8") << QDate(2025, 1, 31) << 1446 << 8 << 1 << 5;
        QTest::newRow("29th of month 2") << QDate(2024, 9, 4) << 1446 << 2 << 29 << 3;
        QTest::newRow("into month 3") << QDate(2024, 9, 5) << 1446 << 3 << 1 << 4;
        QTest::newRow("last day of common year 1446") << QDate(2025, 6, 26) << 1446 << 12 << 29 << 4;
        QTest::newRow("first day of 1447") << QDate(2025, 6, 27) << 1447 << 1 << 1 << 5;
        QTest::newRow("leap day 30 of month 12 in 1445") << QDate(2024, 7, 7) << 1445 << 12 << 30 << 7;
        QTest::newRow("first day of 1446") << QDate(2024, 7, 8) << 1446 << 1 << 1 << 1;
        QTest::newRow("leap day of the Gregorian year") << QDate(2000, 2, 29) << 1420 << 11 << 24 << 2;
        // Up to 14 October 1582 the numbers are read as a Julian-calendar date.
        QTest::newRow("4 October 1582, last Julian day") << QDate(1582, 10, 4) << 990 << 9 << 16 << 4;
        // The day after 4 October, so the Hijri day moves from 16 to 17 and the weekday from
        // Thursday to Friday. QDate itself counts Gregorian days back past 1582 and would call 4
        // October a Monday, so the expected 4 cannot come from its dayOfWeek().
        QTest::newRow("15 October 1582, first Gregorian day") << QDate(1582, 10, 15) << 990 << 9 << 17 << 5;
    }

    void hijriDates()
    {
        QFETCH(QDate, date);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, dayOfWeek);

        const DateFormatter::HijriDate hijri = DateFormatter::solarToLunar(date);
        QCOMPARE(hijri.year, year);
        QCOMPARE(hijri.month, month);
        QCOMPARE(hijri.day, day);
        QCOMPARE(hijri.dayOfWeek, dayOfWeek);
    }

    void hijriConversions_data()
    {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");

        // Wednesday, 1 January 2025, 12:00:00 UTC is 1 Rajab 1446.
        const QDateTime newYear = at(2025, 1, 1, 12, 0, 0);
        const QString en = QStringLiteral("en_US");
        QTest::newRow("numbers") << newYear << en << QStringLiteral("%Y-%m-%d %F %D") << QStringLiteral("1446-07-01 1446-07-01 07/01/46");
        QTest::newRow("plain numbers") << newYear << en << QStringLiteral("%e %C %g %G %y") << QStringLiteral("1 14 46 1446 46");
        // Six months of 30, 29, 30, 29, 30 and 29 days make 177, and 1 Rajab is the day after.
        QTest::newRow("day of the Hijri year") << newYear << en << QStringLiteral("%j") << QStringLiteral("178");
        QTest::newRow("month names") << newYear << en << QStringLiteral("%b %h %B") << QStringLiteral("Raj Raj Rajab");
        QTest::newRow("month name in Polish") << newYear << QStringLiteral("pl_PL") << QStringLiteral("%B") << QStringLiteral("Radżab");
        QTest::newRow("month name in German") << newYear << QStringLiteral("de_DE") << QStringLiteral("%B") << QStringLiteral("Radschab");
        QTest::newRow("weekday of the day") << newYear << en << QStringLiteral("%a %A %u %w") << QStringLiteral("Wed Wednesday 3 3");
        QTest::newRow("%c") << newYear << en << QStringLiteral("%c") << QStringLiteral("Wed Raj 01 12:00:00 1446");
        QTest::newRow("%x en_US") << newYear << en << QStringLiteral("%x") << QStringLiteral("7/1/46");
        // The C locale's date form takes the whole short name with its dot, whereas %b gives only
        // "Raj".
        QTest::newRow("%x C with month name") << newYear << QStringLiteral("C") << QStringLiteral("%x") << QStringLiteral("1 Raj. 1446");
        QTest::newRow("time of day kept") << newYear << en << QStringLiteral("%H:%M:%S %I %p") << QStringLiteral("12:00:00 12 pm");
        // These three ignore the Hijri date: the week is the ISO week of 1 January 2025, not one
        // counted in the Hijri year.
        QTest::newRow("instant, zone and ISO week of the real day") << newYear << en << QStringLiteral("%s %Z %V")
                                                                    << QStringLiteral("1735732800 UTC 01");
        // The Gregorian year 1446 has no 29 February, so a QDate made from these numbers would be
        // invalid. The Hijri numbers have to reach the text without passing through one.
        QTest::newRow("29th of month 2 in a year no Gregorian leap year") << at(2024, 9, 4) << en << QStringLiteral("%d.%m.%Y %B %A")
                                                              << QStringLiteral("29.02.1446 Safar Wednesday");
        // Eleven months take 6 times 30 plus 5 times 29, or 325 days, and the 30th day of month 12
        // makes 355, one more than a common year has.
        QTest::newRow("leap day 30 of month 12") << at(2024, 7, 7) << en << QStringLiteral("%F %j %A")
                                                 << QStringLiteral("1445-12-30 355 Sunday");
        QTest::newRow("Hijri new year") << at(2025, 6, 27) << en << QStringLiteral("%F %B") << QStringLiteral("1447-01-01 Muharram");
    }

    void hijriConversions()
    {
        QFETCH(QDateTime, dateTime);
        QFETCH(QString, locale);
        QFETCH(QString, format);
        QFETCH(QString, expected);

        QCOMPARE(DateFormatter(QLocale(locale)).formatHijriDateTime(dateTime, format), expected);
    }
};

QTEST_MAIN(TestDateFormatter)
#include "tst_dateformatter.moc"
