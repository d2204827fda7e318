#include "printerlocaletable.h"

#include "project/projectmanagertimeengine.h"
#include "support/fakeowner.h"
#include "support/fakeproject.h"
#include "variables/datetime.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <chrono>

using Data = DateTimeInterface::DataFormatting;
using Part = DateTimeInterface::DateTimeFormatting;
Q_DECLARE_METATYPE(QLocale::FormatType)

namespace {

constexpr int Halvar = 1;

// A day in every month, days of one and two digits among them, and a week of single-digit days
// in a year whose two digits start with a zero: every month and day name, every padding.
QList<QDate> dates()
{
    QList<QDate> result;
    for (int month = 1; month <= 12; ++month)
        result.append(QDate(2026, month, 1 + (month * 5) % 28));
    for (int day = 3; day <= 9; ++day)
        result.append(QDate(2005, 1, day));
    return result;
}

// Qt's own writing of the locale's form, where a single d or M is written as dd or MM, as the
// conversions print them. Splitting at the quotes leaves the quoted texts at the odd places.
QString writtenByQt(const QLocale& locale, QLocale::FormatType type, QDate date)
{
    static const QRegularExpression singleDay(QStringLiteral("(?<!d)d(?!d)"));
    static const QRegularExpression singleMonth(QStringLiteral("(?<!M)M(?!M)"));
    QStringList parts = locale.dateFormat(type).split(QLatin1Char('\''));
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        parts[i].replace(singleDay, QStringLiteral("dd"));
        parts[i].replace(singleMonth, QStringLiteral("MM"));
    }
    return locale.toString(date, parts.join(QLatin1Char('\'')));
}

void pinClock(QDate date)
{
    // Noon is the same day in every zone's local time and far from a change of the clocks.
    const QDateTime noon(date, QTime(12, 0));
    ProjectManagerTimeEngine::instance().setTime(
        ProjectManagerTimeEngine::TimePoint(std::chrono::seconds(noon.toSecsSinceEpoch())));
}

} // namespace

class TestLocaleDates : public QObject
{
    Q_OBJECT

private slots:
    // Every language and territory that the date-time page offers writes its short and long date
    // as Qt writes the locale's form; the user-defined string that choosing "User" keeps prints the same.
    void datesAsTheLocaleWritesThem_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QLocale::FormatType>("type");

        PrinterLocaleTable::instance().buildLocaleTable(Halvar);
        const QList<QString> codes = PrinterLocaleTable::instance().currentLists().codes.values();
        QVERIFY(codes.size() > 200);
        QStringList seen;
        for (const QString& code : codes) {
            // A few codes stand under two language names; one row each is enough.
            if (seen.contains(code))
                continue;
            seen.append(code);
            QTest::addRow("%s short", qPrintable(code)) << code << QLocale::ShortFormat;
            QTest::addRow("%s long", qPrintable(code)) << code << QLocale::LongFormat;
        }
    }

    void datesAsTheLocaleWritesThem()
    {
        QFETCH(QString, code);
        QFETCH(QLocale::FormatType, type);

        FakeProject project(1000, 32);
        FakeOwner owner(&project);
        DateTime engine(&owner);
        engine.setLocale(code);
        QVERIFY(engine.localeValidation());
        engine.setDataFormatting(Data::Date);
        engine.setDateFormatting(type == QLocale::ShortFormat ? Part::ByLanguageShort : Part::ByLanguageLong);
        const QString built = engine.formattingString();

        const QLocale locale(code);
        const QString form = locale.dateFormat(type);
        for (const QDate date : dates()) {
            pinClock(date);
            const QString expected = writtenByQt(locale, type, date);
            const QString where = QStringLiteral("%1 as %2 through %3").arg(date.toString(Qt::ISODate), form, built);
            QVERIFY2(engine.refreshContent() == expected,
                     qPrintable(where + QStringLiteral(": ") + engine.refreshContent() + QStringLiteral(" instead of ") + expected));
        }

        engine.setDataFormatting(Data::User);
        QCOMPARE(engine.formattingString(), built);
        pinClock(dates().constFirst());
        QCOMPARE(engine.refreshContent(), writtenByQt(locale, type, dates().constFirst()));
    }
};

QTEST_MAIN(TestLocaleDates)
#include "tst_localedates.moc"
