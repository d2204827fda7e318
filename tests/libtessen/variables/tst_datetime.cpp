/*
 * Exercises the DateTime variable engine, from its choices of locale, calendar, forms and offsets
 * to the text it prints. Setters or setProperties() fill the engine, an engine in an editor
 * project builds its formatting string from the choices, and refreshContent() reads the project
 * clock, applies the offsets and calendar and formats the result. That clock is one shared
 * instance which keeps the time it was given, so tests that compare printed text pin it first. The
 * tests also cover the JSON written and read, the status reported to the owner, and validation,
 * which is separate from both.
 */
#include "project/projectmanagertimeengine.h"
#include "support/fakeowner.h"
#include "support/fakeproject.h"
#include "variables/datetime.h"
#include "variables/variableenginefactory.h"

#include <QFile>
#include <QJsonObject>
#include <QTest>

#include <chrono>
#include <ctime>

using Status = ObjectInterface::ObjectStatus;
using Parameter = ObjectInterface::ObjectParameters;
using Calendar = DateTimeInterface::CalendarTypes;
using Data = DateTimeInterface::DataFormatting;
using Part = DateTimeInterface::DateTimeFormatting;

namespace {

// The mode decides who owns the formatting string: in the editor it is rebuilt from the choices
// unless the data formatting is User, in the printer it stays as stored.
constexpr ProjectMode editorMode = ProjectMode::Editor;
constexpr ProjectMode printerMode = ProjectMode::Printer;

// The clock keeps an instant and gives it back as local time, so pinning a local wall time
// gives that wall time back whatever the zone.
void pinClock(const QDateTime& localTime)
{
    // Whole seconds are enough, since the printed forms go no finer. The instance outlives a
    // single test, so a pinned time stays in force for later tests until they pin their own.
    ProjectManagerTimeEngine::instance().setTime(
        ProjectManagerTimeEngine::TimePoint(std::chrono::seconds(localTime.toSecsSinceEpoch())));
}

// Without a time spec QDateTime takes the process's current zone, so the instant behind the result
// depends on TZ at the time of the call.
QDateTime local(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// What an untouched engine writes. Tests also use it as a valid base and change single keys, so it
// has to hold the complete set of keys. "%x %X" is what DateTime with both parts at
// ByLanguageDefault builds.
QJsonObject newEngineJson()
{
    return {
        {QStringLiteral("CalendarType"), QStringLiteral("Gregorian")},
        {QStringLiteral("DataFormatting"), QStringLiteral("DateTime")},
        {QStringLiteral("DataFormattingString"), QStringLiteral("%x %X")},
        {QStringLiteral("DateFormatting"), QStringLiteral("ByLanguageDefault")},
        {QStringLiteral("DateFormattingString"), QStringLiteral("DD:MM:YY")},
        {QStringLiteral("DateSeparator"), QStringLiteral(":")},
        {QStringLiteral("TimeFormatting"), QStringLiteral("ByLanguageDefault")},
        {QStringLiteral("TimeFormattingString"), QStringLiteral("HH:MM:SS")},
        {QStringLiteral("TimeSeparator"), QStringLiteral(":")},
        {QStringLiteral("LocaleSet"), QStringLiteral("C")},
        {QStringLiteral("TimeOffset"), 0},
        {QStringLiteral("DateOffset"), 0},
    };
}

// Every key away from its default; the data formatting is User, so no mode rebuilds the string.
QJsonObject customJson()
{
    return {
        {QStringLiteral("CalendarType"), QStringLiteral("Hijri")},
        {QStringLiteral("DataFormatting"), QStringLiteral("User")},
        {QStringLiteral("DataFormattingString"), QStringLiteral("%d/%m/%Y")},
        {QStringLiteral("DateFormatting"), QStringLiteral("ByLanguageLong")},
        {QStringLiteral("DateFormattingString"), QStringLiteral("YYYY:MM:DD")},
        {QStringLiteral("DateSeparator"), QStringLiteral("-")},
        {QStringLiteral("TimeFormatting"), QStringLiteral("User")},
        {QStringLiteral("TimeFormattingString"), QStringLiteral("HH:MM")},
        {QStringLiteral("TimeSeparator"), QStringLiteral(".")},
        {QStringLiteral("LocaleSet"), QStringLiteral("pl_PL")},
        {QStringLiteral("TimeOffset"), -3},
        {QStringLiteral("DateOffset"), 400},
    };
}

// Sets the process's time zone until the end of the scope.
class TimeZoneScope
{
public:
    // The old value is read in the initializer list, before the body overwrites TZ. tzset() makes
    // the C library take up the new value; without it, local time conversions could go on using
    // the old zone.
    explicit TimeZoneScope(const char* zone)
        : m_hadZone(qEnvironmentVariableIsSet("TZ"))
        , m_previous(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZoneScope()
    {
        // An unset TZ and an empty one mean different things to the C library, so a variable that
        // was not there is removed again rather than set to an empty value.
        if (m_hadZone)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_hadZone;
    QByteArray m_previous;
};

// An owned engine in a project of the given mode.
struct Fixture
{
    // Members are built in the order project, owner, engine and destroyed in reverse, so the
    // objects the engine and owner point to outlive them. Keep that order. The mode is set in the
    // body, when the engine already exists.
    explicit Fixture(ProjectMode mode = editorMode) { project.setMode(mode); }

    FakeProject project{1000, 32};
    FakeOwner owner{&project};
    DateTime engine{&owner};
};

}

class TestDateTime : public QObject
{
    Q_OBJECT

private slots:
    // The numbers in the last column are the enum values, so reordering an enum breaks these rows.
    // Texts are matched with regard to case, and a text that is not recognised gives value 0, the
    // first choice, in each of the three classes.
    void valueClassesReadTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");

        const QString calendar = QStringLiteral("CalendarType");
        const QString data = QStringLiteral("DataFormat");
        const QString part = QStringLiteral("DateTimeFormat");
        QTest::newRow("calendar Gregorian") << calendar << "Gregorian" << true << 0;
        QTest::newRow("calendar Julian") << calendar << "Julian" << true << 1;
        QTest::newRow("calendar Hijri") << calendar << "Hijri" << true << 2;
        QTest::newRow("calendar hijri in lower case -> Gregorian") << calendar << "hijri" << false << 0;
        QTest::newRow("calendar empty -> Gregorian") << calendar << "" << false << 0;
        QTest::newRow("data DateTime") << data << "DateTime" << true << 0;
        QTest::newRow("data TimeDate") << data << "TimeDate" << true << 1;
        QTest::newRow("data Time") << data << "Time" << true << 2;
        QTest::newRow("data Date") << data << "Date" << true << 3;
        QTest::newRow("data User") << data << "User" << true << 4;
        QTest::newRow("data Weekday -> DateTime") << data << "Weekday" << false << 0;
        QTest::newRow("part ByLanguageDefault") << part << "ByLanguageDefault" << true << 0;
        QTest::newRow("part ByLanguageShort") << part << "ByLanguageShort" << true << 1;
        QTest::newRow("part ByLanguageLong") << part << "ByLanguageLong" << true << 2;
        QTest::newRow("part User") << part << "User" << true << 3;
        QTest::newRow("part user in lower case -> ByLanguageDefault") << part << "user" << false << 0;
    }

    void valueClassesReadTexts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);

        // The kind column picks the class under test, and the enums are compared as int so that
        // three types can share one column. Validity is checked apart from the value, because
        // "Gregorian" and "hijri" both give 0 and only isStringValid() tells them apart.
        if (kind == QLatin1String("CalendarType")) {
            QCOMPARE(DateTime::CalendarType::isStringValid(text), valid);
            QCOMPARE(int(DateTime::CalendarType(text).type()), value);
        } else if (kind == QLatin1String("DataFormat")) {
            QCOMPARE(DateTime::DataFormat::isStringValid(text), valid);
            QCOMPARE(int(DateTime::DataFormat(text).format()), value);
        } else {
            QCOMPARE(DateTime::DateTimeFormat::isStringValid(text), valid);
            QCOMPARE(int(DateTime::DateTimeFormat(text).format()), value);
        }
    }

    void valueClassesWriteTexts()
    {
        QCOMPARE(DateTime::CalendarType(Calendar::Julian).toString(), QStringLiteral("Julian"));
        QCOMPARE(DateTime::CalendarType(Calendar::Hijri).toString(), QStringLiteral("Hijri"));
        // A value cast from outside the enum writes an empty text and not the name of the default.
        // Calendar ends at 2 and Data at 4, so 3 and 5 lie just past the end, and Part(-1) lies
        // below the start.
        QCOMPARE(DateTime::CalendarType(Calendar(3)).toString(), QString());
        QCOMPARE(DateTime::DataFormat(Data::TimeDate).toString(), QStringLiteral("TimeDate"));
        QCOMPARE(DateTime::DataFormat(Data(5)).toString(), QString());
        QCOMPARE(DateTime::DataFormat().format(), Data::DateTime);
        QCOMPARE(DateTime::DateTimeFormat(Part::ByLanguageLong).toString(), QStringLiteral("ByLanguageLong"));
        QCOMPARE(DateTime::DateTimeFormat(Part(-1)).toString(), QString());
        QCOMPARE(DateTime::DateTimeFormat().format(), Part::ByLanguageDefault);
    }

    void newEngine()
    {
        Fixture fixture;
        DateTime& engine = fixture.engine;

        QCOMPARE(engine.variableType(), ObjectInterface::PrintoutsObjectVariableType::DateTime);
        QCOMPARE(engine.toJson(), newEngineJson());
        QCOMPARE(engine.toJson().size(), 12);
        // Lists compare element by element, so the order in which the patterns are offered is
        // fixed here too.
        QCOMPARE(engine.supportedDateFormats(),
                 (QList<QString>{"DD:MM:YY", "MM:DD:YY", "DD:MM:YYYY", "YYYY:DD:MM", "YYYY:MM:DD", "YY:DD:MM", "YY:MM:DD"}));
        QCOMPARE(engine.supportedTimeFormats(), (QList<QString>{"HH:MM:SS", "HH:MM"}));
        QVERIFY(engine.getState().isEmpty());
        QVERIFY(engine.validate().isEmpty());

        const QDateTime now = local(2025, 3, 9, 7, 5);
        pinClock(now);
        // The expected text is computed because the default locale differs between machines. No
        // locale has been set on the engine yet, and it is expected to print with the short forms
        // of a default-constructed QLocale.
        const QLocale byDefault;
        QCOMPARE(engine.refreshContent(), now.toString(byDefault.dateFormat(QLocale::ShortFormat)) + QLatin1Char(' ')
                                              + now.toString(byDefault.timeFormat(QLocale::ShortFormat)));
        QCOMPARE(fixture.owner.status(), Status::Ok);
    }

    void madeByTheFactory()
    {
        Fixture fixture;
        // Declared after the fixture, so the engine is destroyed before the owner it was given.
        // The cast checks that the object behind the VariableContent pointer also offers the
        // DateTime interface.
        const std::unique_ptr<VariableContent> engine =
            makeVariableEngine(ObjectInterface::PrintoutsObjectVariableType::DateTime, &fixture.owner);
        QVERIFY(engine);
        QCOMPARE(engine->variableType(), ObjectInterface::PrintoutsObjectVariableType::DateTime);
        QVERIFY(dynamic_cast<DateTimeInterface*>(engine.get()));
    }

    // Crosses four data formattings with four date parts and four time parts, 64 rows for pl_PL,
    // then adds a few rows for locales with other forms. Data::User is left out because it builds
    // no string.
    void builtFormattingString_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Data>("data");
        QTest::addColumn<Part>("date");
        QTest::addColumn<Part>("time");
        QTest::addColumn<QString>("expected");

        // pl_PL: short date d.MM.yyyy, long date dddd, d MMMM yyyy, short time HH:mm, long time HH:mm:ss t.
        // The user patterns are YYYY:MM:DD with '-' and HH:MM with '.'.
        const QList<std::pair<Part, QString>> parts{{Part::ByLanguageDefault, QStringLiteral("ByLanguageDefault")},
                                                    {Part::ByLanguageShort, QStringLiteral("ByLanguageShort")},
                                                    {Part::ByLanguageLong, QStringLiteral("ByLanguageLong")},
                                                    {Part::User, QStringLiteral("User")}};
        // Runs parallel to parts: index d picks both the choice and the text expected for it, so
        // the lists must keep the same order and length. ByLanguageDefault gives %x, which leaves
        // the form to the locale when printing, while ByLanguageShort spells it out: d.MM.yyyy
        // becomes %d.%m.%Y.
        const QList<QString> dateParts{QStringLiteral("%x"), QStringLiteral("%d.%m.%Y"), QStringLiteral("%A, %d %B %Y"),
                                       QStringLiteral("%Y-%m-%d")};
        const QList<QString> timeParts{QStringLiteral("%X"), QStringLiteral("%H:%M"), QStringLiteral("%H:%M:%S %Z"),
                                       QStringLiteral("%H.%M")};
        const QList<std::pair<Data, QString>> datas{{Data::DateTime, QStringLiteral("DateTime")},
                                                    {Data::TimeDate, QStringLiteral("TimeDate")},
                                                    {Data::Time, QStringLiteral("Time")},
                                                    {Data::Date, QStringLiteral("Date")}};
        for (const auto& [data, dataName] : datas) {
            for (qsizetype d = 0; d < parts.size(); ++d) {
                for (qsizetype t = 0; t < parts.size(); ++t) {
                    QString expected;
                    // Time and Date leave out the other part entirely, without a stray space. The
                    // loop still varies the unused part, which proves that it has no effect.
                    switch (data) {
                    case Data::DateTime: expected = dateParts[d] + QLatin1Char(' ') + timeParts[t]; break;
                    case Data::TimeDate: expected = timeParts[t] + QLatin1Char(' ') + dateParts[d]; break;
                    case Data::Time: expected = timeParts[t]; break;
                    default: expected = dateParts[d]; break;
                    }
                    const QString name =
                        QStringLiteral("pl_PL %1, date %2, time %3").arg(dataName, parts[d].second, parts[t].second);
                    QTest::newRow(qPrintable(name))
                        << QStringLiteral("pl_PL") << data << parts[d].first << parts[t].first << expected;
                }
            }
        }

        QTest::newRow("en_US short, 12-hour") << QStringLiteral("en_US") << Data::DateTime << Part::ByLanguageShort
                                              << Part::ByLanguageShort << QStringLiteral("%m/%d/%y %l:%M %p");
        // TimeDate puts the time first, so the zone from the long time form lands in the middle,
        // before the weekday.
        QTest::newRow("en_US long") << QStringLiteral("en_US") << Data::TimeDate << Part::ByLanguageLong
                                    << Part::ByLanguageLong << QStringLiteral("%l:%M:%S %p %Z %A, %B %d, %Y");
        QTest::newRow("de_DE short") << QStringLiteral("de_DE") << Data::DateTime << Part::ByLanguageShort
                                     << Part::ByLanguageShort << QStringLiteral("%d.%m.%y %H:%M");
        QTest::newRow("de_DE long") << QStringLiteral("de_DE") << Data::Date << Part::ByLanguageLong
                                    << Part::ByLanguageDefault << QStringLiteral("%A, %d. %B %Y");
    }

    void builtFormattingString()
    {
        QFETCH(QString, locale);
        QFETCH(Data, data);
        QFETCH(Part, date);
        QFETCH(Part, time);
        QFETCH(QString, expected);

        Fixture fixture;
        DateTime& engine = fixture.engine;
        // The choices are set after the locale, patterns and separators they draw on. The user
        // patterns and separators are set in each row, even when no part is User, and must then
        // leave no trace in the string.
        engine.setLocale(locale);
        engine.setDateFormattingString(QStringLiteral("YYYY:MM:DD"));
        engine.setDateSeparator(QLatin1Char('-'));
        engine.setTimeFormattingString(QStringLiteral("HH:MM"));
        engine.setTimeSeparator(QLatin1Char('.'));
        engine.setDateFormatting(date);
        engine.setTimeFormatting(time);
        engine.setDataFormatting(data);
        QCOMPARE(engine.formattingString(), expected);

        // Reading the choices from JSON builds the same string, whatever string the JSON holds.
        QJsonObject json = engine.toJson();
        // %q is a string the choices never build, so finding the expected one afterwards shows
        // that setProperties() rebuilt it. The reader is in editor mode; a printer would keep %q.
        json.insert(QStringLiteral("DataFormattingString"), QStringLiteral("%q"));
        Fixture reader;
        QVERIFY(reader.engine.setProperties(json));
        QCOMPARE(reader.engine.formattingString(), expected);
    }

    // The colons in a pattern only mark where the separator goes and are replaced by the chosen
    // character. MM depends on which pattern it stands in: %m for the month in a date, %M for the
    // minutes in a time.
    void userPatterns_data()
    {
        QTest::addColumn<QString>("datePattern");
        QTest::addColumn<QChar>("dateSeparator");
        QTest::addColumn<QString>("timePattern");
        QTest::addColumn<QChar>("timeSeparator");
        QTest::addColumn<QString>("expected");

        QTest::newRow("DD:MM:YYYY '.' and HH:MM:SS ':'") << "DD:MM:YYYY" << QChar('.') << "HH:MM:SS" << QChar(':')
                                                        << "%d.%m.%Y %H:%M:%S";
        QTest::newRow("DD:MM:YY '/'") << "DD:MM:YY" << QChar('/') << "HH:MM" << QChar(':') << "%d/%m/%y %H:%M";
        // The separator may be a letter. In "%Hh%M" the conversion ends at the H, so the h prints
        // as itself, as in 07h05.
        QTest::newRow("MM:DD:YY '/'") << "MM:DD:YY" << QChar('/') << "HH:MM" << QChar('h') << "%m/%d/%y %Hh%M";
        QTest::newRow("YYYY:DD:MM") << "YYYY:DD:MM" << QChar(' ') << "HH:MM:SS" << QChar('-') << "%Y %d %m %H-%M-%S";
        QTest::newRow("YYYY:MM:DD") << "YYYY:MM:DD" << QChar('-') << "HH:MM" << QChar(':') << "%Y-%m-%d %H:%M";
        QTest::newRow("YY:DD:MM") << "YY:DD:MM" << QChar('.') << "HH:MM" << QChar(':') << "%y.%d.%m %H:%M";
        QTest::newRow("YY:MM:DD") << "YY:MM:DD" << QChar(':') << "HH:MM" << QChar(':') << "%y:%m:%d %H:%M";
    }

    void userPatterns()
    {
        QFETCH(QString, datePattern);
        QFETCH(QChar, dateSeparator);
        QFETCH(QString, timePattern);
        QFETCH(QChar, timeSeparator);
        QFETCH(QString, expected);

        Fixture fixture;
        DateTime& engine = fixture.engine;
        // The reverse order of builtFormattingString(): the choices come first and the patterns
        // and separators after them, so these later setters have to reach the built string as
        // well. The data formatting stays at its default, DateTime.
        engine.setDateFormatting(Part::User);
        engine.setTimeFormatting(Part::User);
        engine.setDateFormattingString(datePattern);
        engine.setDateSeparator(dateSeparator);
        engine.setTimeFormattingString(timePattern);
        engine.setTimeSeparator(timeSeparator);
        QCOMPARE(engine.formattingString(), expected);
    }

    // Covers both conditions for keeping a string set by hand: User formatting in either mode, or
    // the printer with any other formatting tried here. Only the editor with Date replaces "%d/%m"
    // by the string built from pl_PL and the short form.
    void userFormattingString_data()
    {
        QTest::addColumn<ProjectMode>("mode");
        QTest::addColumn<Data>("data");
        QTest::addColumn<QString>("expected");

        QTest::newRow("User in the editor keeps it") << editorMode << Data::User << "%d/%m";
        QTest::newRow("User in the printer keeps it") << printerMode << Data::User << "%d/%m";
        QTest::newRow("Date in the editor undoes it") << editorMode << Data::Date << "%d.%m.%Y";
        QTest::newRow("Date in the printer keeps it") << printerMode << Data::Date << "%d/%m";
    }

    void userFormattingString()
    {
        QFETCH(ProjectMode, mode);
        QFETCH(Data, data);
        QFETCH(QString, expected);

        Fixture fixture(mode);
        DateTime& engine = fixture.engine;
        // Must come before setFormattingString(), since in the editor a choice other than User
        // makes the engine build its own string.
        engine.setDataFormatting(data);
        engine.setFormattingString(QStringLiteral("%d/%m"));
        // Further choices rebuild nothing either, unless the editor builds the string.
        engine.setLocale(QStringLiteral("pl_PL"));
        engine.setDateFormatting(Part::ByLanguageShort);
        QCOMPARE(engine.formattingString(), expected);
    }

    // The JSON contradicts itself on purpose: its string says %H while its choices ask for a short
    // Polish date. At 07:05 on 9 March the printer follows the string and prints 07, and the
    // editor follows the choices and prints 09.03.2025.
    void storedStringInPrinterMode_data()
    {
        QTest::addColumn<ProjectMode>("mode");
        QTest::addColumn<QString>("expected");

        QTest::newRow("printer prints the stored string") << printerMode << "07";
        QTest::newRow("editor rebuilds it from the choices") << editorMode << "09.03.2025";
    }

    void storedStringInPrinterMode()
    {
        QFETCH(ProjectMode, mode);
        QFETCH(QString, expected);

        Fixture fixture(mode);
        QJsonObject json = newEngineJson();
        json.insert(QStringLiteral("DataFormatting"), QStringLiteral("Date"));
        json.insert(QStringLiteral("DateFormatting"), QStringLiteral("ByLanguageShort"));
        json.insert(QStringLiteral("DataFormattingString"), QStringLiteral("%H"));
        json.insert(QStringLiteral("LocaleSet"), QStringLiteral("pl_PL"));
        QVERIFY(fixture.engine.setProperties(json));

        pinClock(local(2025, 3, 9, 7, 5));
        QCOMPARE(fixture.engine.refreshContent(), expected);
    }

    // With no owner there is no project to ask for a mode, so the choices leave the string at its
    // initial "%x %X". Reading bad JSON must still return false, although there is nobody to
    // report a status to, and validate() must still name the locale.
    void engineWithoutOwner()
    {
        DateTime engine(nullptr);
        engine.setDataFormatting(Data::Date);
        engine.setDateFormatting(Part::User);
        QCOMPARE(engine.formattingString(), QStringLiteral("%x %X"));

        QJsonObject json = newEngineJson();
        json.insert(QStringLiteral("LocaleSet"), QStringLiteral("de"));
        QVERIFY(!engine.setProperties(json));
        QCOMPARE(engine.validate(), QList<Parameter>{Parameter::Locale});
    }

    // A locale needs both language and country, or is plain C. Only the exact lower-case suffix
    // .utf8 is removed, as often as it occurs; other spellings stay in the code and make it
    // invalid. An invalid code is stored as given, so the user's entry is not lost.
    void locales_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("valid");

        QTest::newRow("pl_PL") << "pl_PL" << "pl_PL" << true;
        QTest::newRow("C") << "C" << "C" << true;
        QTest::newRow("de_DE.utf8 loses its suffix") << "de_DE.utf8" << "de_DE" << true;
        QTest::newRow("every .utf8 removed") << "en_US.utf8.utf8" << "en_US" << true;
        QTest::newRow("de_DE.UTF-8 keeps its suffix") << "de_DE.UTF-8" << "de_DE.UTF-8" << false;
        QTest::newRow("de_DE.UTF8, other case, kept") << "de_DE.UTF8" << "de_DE.UTF8" << false;
        QTest::newRow("language only") << "de" << "de" << false;
        QTest::newRow("country only") << "PL" << "PL" << false;
        QTest::newRow("no such locale") << "xx_YY" << "xx_YY" << false;
        QTest::newRow("empty") << "" << "" << false;
    }

    void locales()
    {
        QFETCH(QString, code);
        QFETCH(QString, stored);
        QFETCH(bool, valid);

        // The date matters little here, because the printed text is only tested for being empty.
        pinClock(local(2025, 3, 10, 7, 5));
        Fixture fixture;
        DateTime& engine = fixture.engine;
        engine.setLocale(code);
        QCOMPARE(engine.locale(), stored);
        QCOMPARE(engine.localeValidation(), valid);
        QCOMPARE(engine.validate().contains(Parameter::Locale), !valid);
        QCOMPARE(engine.refreshContent().isEmpty(), !valid);
        // Setting a bad locale leaves the owner's status at Ok. The fault shows in validate() and
        // in the empty text, whereas the same code read from JSON below sets DataCorruption.
        QCOMPARE(fixture.owner.status(), Status::Ok);

        QJsonObject json = newEngineJson();
        json.insert(QStringLiteral("LocaleSet"), code);
        Fixture reader;
        QCOMPARE(reader.engine.setProperties(json), valid);
        QCOMPARE(reader.owner.status(), valid ? Status::Ok : Status::DataCorruption);
        // The refused code is still stored and written back, so saving the engine again does not
        // replace it by a default.
        QCOMPARE(reader.engine.toJson().value(QStringLiteral("LocaleSet")).toString(), stored);
        QCOMPARE(reader.engine.refreshContent().isEmpty(), !valid);
    }

    // An invalid code blocks printing but does not touch the formatting string. The string can
    // tell which locale built it: the short form has a four-digit year (%Y) in pl_PL and a
    // two-digit one (%y) in de_DE.
    void invalidLocaleKeepsThePreviousOne()
    {
        pinClock(local(2025, 3, 10, 7, 5));
        Fixture fixture;
        DateTime& engine = fixture.engine;
        engine.setLocale(QStringLiteral("pl_PL"));
        engine.setDateFormatting(Part::ByLanguageShort);
        engine.setDataFormatting(Data::Date);
        QCOMPARE(engine.formattingString(), QStringLiteral("%d.%m.%Y"));

        engine.setLocale(QStringLiteral("de"));
        QCOMPARE(engine.formattingString(), QStringLiteral("%d.%m.%Y"));
        QVERIFY(engine.refreshContent().isEmpty());

        // A valid code after the bad one brings the engine back at once: the string is rebuilt and
        // text is printed again, with no other setter called in between.
        engine.setLocale(QStringLiteral("de_DE"));
        QCOMPARE(engine.formattingString(), QStringLiteral("%d.%m.%y"));
        QCOMPARE(engine.refreshContent(), QStringLiteral("10.03.25"));
    }

    void namesComeFromTheLocale()
    {
        pinClock(local(2025, 3, 10, 7, 5));
        Fixture fixture;
        DateTime& engine = fixture.engine;
        // User keeps "%A %B" through both changes of locale, so the differing texts can come only
        // from the names looked up when printing.
        engine.setDataFormatting(Data::User);
        engine.setFormattingString(QStringLiteral("%A %B"));
        engine.setLocale(QStringLiteral("pl_PL"));
        QCOMPARE(engine.refreshContent(), QStringLiteral("poniedziałek marca"));
        engine.setLocale(QStringLiteral("de_DE"));
        QCOMPARE(engine.refreshContent(), QStringLiteral("Montag März"));
    }

    // The order of steps is hours, then days, then calendar. For example, 22:30 on 10 March plus 5
    // hours is 03:30 on the 11th, and minus 1 day is 03:30 on the 10th.
    void offsetsAndCalendars_data()
    {
        QTest::addColumn<QDateTime>("clock");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("days");
        QTest::addColumn<Calendar>("calendar");
        QTest::addColumn<QString>("expected");

        const Calendar gregorian = Calendar::Gregorian;
        QTest::newRow("no offset") << local(2025, 3, 10, 22, 30) << 0 << 0 << gregorian << "2025-03-10 22:30";
        QTest::newRow("hours first, then days") << local(2025, 3, 10, 22, 30) << 5 << -1 << gregorian << "2025-03-10 03:30";
        QTest::newRow("+2 h past midnight") << local(2025, 3, 10, 23, 0) << 2 << 0 << gregorian << "2025-03-11 01:00";
        QTest::newRow("-1 h before midnight") << local(2025, 3, 10, 0, 30) << -1 << 0 << gregorian << "2025-03-09 23:30";
        QTest::newRow("+1 h past the year end") << local(2024, 12, 31, 23, 30) << 1 << 0 << gregorian << "2025-01-01 00:30";
        QTest::newRow("-1 h before the month start") << local(2025, 4, 1, 0, 15) << -1 << 0 << gregorian << "2025-03-31 23:15";
        QTest::newRow("+1 day past January") << local(2025, 1, 31, 12, 0) << 0 << 1 << gregorian << "2025-02-01 12:00";
        QTest::newRow("+1 day onto 29 February") << local(2024, 2, 28, 12, 0) << 0 << 1 << gregorian << "2024-02-29 12:00";
        QTest::newRow("-1 day from 1 March") << local(2025, 3, 1, 12, 0) << 0 << -1 << gregorian << "2025-02-28 12:00";
        // 24 hours and 7301 days lie just outside what the validators accept, yet the engine
        // applies them as they are. Limits are the business of validate(), not of printing.
        QTest::newRow("24 h out of range moves a day") << local(2025, 3, 10, 10, 0) << 24 << 0 << gregorian << "2025-03-11 10:00";
        // The 20 years from 2025 to 2044 have 7305 days with five leap days, so 7301 days end four
        // days short of 1 January 2045.
        QTest::newRow("7301 days out of range applied") << local(2025, 1, 1, 10, 0) << 0 << 7301 << gregorian << "2044-12-28 10:00";
        QTest::newRow("Julian 14 March -> 1 March") << local(2025, 3, 14, 8, 0) << 0 << 0 << Calendar::Julian << "2025-03-01 08:00";
        // The Julian date is 13 days behind: day 10 minus 13 is 3 days before the end of February,
        // which has 28 days in 2025, hence the 25th.
        QTest::newRow("Julian across the month") << local(2025, 3, 10, 8, 0) << 0 << 0 << Calendar::Julian << "2025-02-25 08:00";
        // One hour back from 00:30 on 1 March gives 28 February 23:30, and 13 days back from there
        // the 15th.
        QTest::newRow("Julian after the offsets") << local(2025, 3, 1, 0, 30) << -1 << 0 << Calendar::Julian << "2025-02-15 23:30";
        QTest::newRow("Hijri 2025-01-01") << local(2025, 1, 1, 12, 0) << 0 << 0 << Calendar::Hijri << "1446-07-01 12:00";
        QTest::newRow("Hijri after +1 h past the year end") << local(2024, 12, 31, 23, 30) << 1 << 0 << Calendar::Hijri
                                                            << "1446-07-01 00:30";
        // Month 7 of 1446 has 30 days and ends on 30 January 2025. The day is added to the real
        // date first, and only the sum is converted.
        QTest::newRow("Hijri after +1 day past month 7") << local(2025, 1, 30, 12, 0) << 0 << 1 << Calendar::Hijri
                                                         << "1446-08-01 12:00";
        QTest::newRow("Hijri 29th of month 2") << local(2024, 9, 4, 12, 0) << 0 << 0 << Calendar::Hijri << "1446-02-29 12:00";
    }

    void offsetsAndCalendars()
    {
        QFETCH(QDateTime, clock);
        QFETCH(int, hours);
        QFETCH(int, days);
        QFETCH(Calendar, calendar);
        QFETCH(QString, expected);

        pinClock(clock);
        Fixture fixture;
        DateTime& engine = fixture.engine;
        engine.setDataFormatting(Data::User);
        // A fixed User format keeps the text the same on machines with other default locales,
        // because these conversions print digits 0 to 9 whatever the locale.
        engine.setFormattingString(QStringLiteral("%Y-%m-%d %H:%M"));
        engine.setTimeOffset(hours);
        engine.setDateOffset(days);
        engine.setCalendarType(calendar);
        QCOMPARE(engine.refreshContent(), expected);
        QCOMPARE(fixture.owner.status(), Status::Ok);
    }

    void hoursBeforeDaysAcrossDaylightSaving()
    {
        // A missing zone file would leave the process without the clock change the test rests on,
        // so the test is skipped instead of failing.
        if (!QFile::exists(QStringLiteral("/usr/share/zoneinfo/Europe/Berlin")))
            QSKIP("no time-zone data for Europe/Berlin");
        // Has to come before local() is called, since that call works out its instant in the zone
        // then in force. It is also the first object in the scope and so restores the old zone
        // last.
        const TimeZoneScope berlin("Europe/Berlin");
        // 24 hours from noon on 29 March 2025 end at 13:00 on the 30th (clocks go forward);
        // then one calendar day back. Days first would give 12:00.
        pinClock(local(2025, 3, 29, 12, 0));
        Fixture fixture;
        fixture.engine.setDataFormatting(Data::User);
        fixture.engine.setFormattingString(QStringLiteral("%Y-%m-%d %H:%M"));
        fixture.engine.setTimeOffset(24);
        fixture.engine.setDateOffset(-1);
        QCOMPARE(fixture.engine.refreshContent(), QStringLiteral("2025-03-29 13:00"));
    }

    void jsonRoundTrip_data()
    {
        QTest::addColumn<ProjectMode>("mode");

        QTest::newRow("editor") << editorMode;
        QTest::newRow("printer") << printerMode;
    }

    // The data formatting in customJson() is User, so both modes must return the same object, with
    // "%d/%m/%Y" untouched by the other choices. The second engine reads what the first one wrote,
    // which shows that the output is accepted as input.
    void jsonRoundTrip()
    {
        QFETCH(ProjectMode, mode);

        Fixture first(mode);
        QVERIFY(first.engine.setProperties(customJson()));
        QCOMPARE(first.engine.toJson(), customJson());
        // The getters are read as well, since an engine that merely stored the JSON and handed it
        // back would pass the comparison above.
        QCOMPARE(first.engine.calendarType(), Calendar::Hijri);
        QCOMPARE(first.engine.dateSeparator(), QLatin1Char('-'));
        QCOMPARE(first.engine.timeOffset(), -3);
        QCOMPARE(first.engine.dateOffset(), 400);

        Fixture second(mode);
        QVERIFY(second.engine.setProperties(first.engine.toJson()));
        QCOMPARE(second.engine.toJson(), customJson());
        QCOMPARE(second.owner.status(), Status::Ok);
    }

    // Three outcomes are told apart. A missing key or wrong type is refused and the old value
    // stays; an unknown name is refused and the default taken; a separator that is missing, empty
    // or no text is accepted and the old one stays. The expected value in "written" shows which of
    // them applies.
    void refusedKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QJsonValue>("written");

        // The engine holds customJson(); the JSON read is newEngineJson() with one key changed.
        const QJsonValue missing(QJsonValue::Undefined);
        // Gives the value the engine held before the second read, the one expected when a key is
        // refused without a replacement.
        const auto old = [](const char* key) { return customJson().value(QLatin1String(key)); };
        QTest::newRow("TimeOffset missing") << "TimeOffset" << missing << false << old("TimeOffset");
        // A JSON number with a fraction is no valid offset and is refused, not rounded to 1 or 2.
        QTest::newRow("TimeOffset 1.5") << "TimeOffset" << QJsonValue(1.5) << false << old("TimeOffset");
        QTest::newRow("TimeOffset as text") << "TimeOffset" << QJsonValue("5") << false << old("TimeOffset");
        // Reading checks only that the offset is a whole number. Its range is left to validate(),
        // so stored data with 24 hours loads and is reported there.
        QTest::newRow("TimeOffset 24 is no JSON error") << "TimeOffset" << QJsonValue(24) << true << QJsonValue(24);
        QTest::newRow("DateOffset null") << "DateOffset" << QJsonValue(QJsonValue::Null) << false << old("DateOffset");
        QTest::newRow("DataFormattingString number") << "DataFormattingString" << QJsonValue(5) << false
                                                     << old("DataFormattingString");
        QTest::newRow("DateFormattingString missing") << "DateFormattingString" << missing << false
                                                      << old("DateFormattingString");
        QTest::newRow("TimeFormattingString bool") << "TimeFormattingString" << QJsonValue(true) << false
                                                   << old("TimeFormattingString");
        QTest::newRow("LocaleSet missing") << "LocaleSet" << missing << false << old("LocaleSet");
        // Unlike the other refused texts, a bad locale is kept as it stands and neither the
        // previous nor the default one takes its place.
        QTest::newRow("LocaleSet de stored, invalid") << "LocaleSet" << QJsonValue("de") << false << QJsonValue("de");
        QTest::newRow("CalendarType julian -> Gregorian") << "CalendarType" << QJsonValue("julian") << false
                                                          << QJsonValue("Gregorian");
        QTest::newRow("CalendarType number") << "CalendarType" << QJsonValue(1) << false << old("CalendarType");
        QTest::newRow("DataFormatting Weekday -> DateTime") << "DataFormatting" << QJsonValue("Weekday") << false
                                                            << QJsonValue("DateTime");
        QTest::newRow("DateFormatting user -> ByLanguageDefault") << "DateFormatting" << QJsonValue("user") << false
                                                                  << QJsonValue("ByLanguageDefault");
        QTest::newRow("TimeFormatting missing") << "TimeFormatting" << missing << false << old("TimeFormatting");
        QTest::newRow("DateSeparator empty keeps it") << "DateSeparator" << QJsonValue("") << true << old("DateSeparator");
        QTest::newRow("DateSeparator number keeps it") << "DateSeparator" << QJsonValue(7) << true << old("DateSeparator");
        QTest::newRow("DateSeparator missing keeps it") << "DateSeparator" << missing << true << old("DateSeparator");
        QTest::newRow("TimeSeparator takes the first character") << "TimeSeparator" << QJsonValue("ab") << true
                                                                 << QJsonValue("a");
    }

    void refusedKeys()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(bool, accepted);
        QFETCH(QJsonValue, written);

        // The printer never rebuilds the formatting string, so every key reads back as it was applied.
        Fixture fixture(printerMode);
        // Fills the engine with values that differ from newEngineJson() in each key, so a value
        // left over from before can be told from one newly read or set to a default.
        QVERIFY(fixture.engine.setProperties(customJson()));

        QJsonObject json = newEngineJson();
        // An undefined value stands for a key that is absent from the JSON, which is a different
        // case from a key holding null.
        if (value.isUndefined())
            json.remove(key);
        else
            json.insert(key, value);
        QCOMPARE(fixture.engine.setProperties(json), accepted);
        QCOMPARE(fixture.owner.status(), accepted ? Status::Ok : Status::DataCorruption);

        // The other keys are applied all the same.
        QJsonObject expected = newEngineJson();
        // One refused key makes setProperties() return false but does not stop it or undo the
        // rest, so the expected object is the new JSON with only the tested key different.
        expected.insert(key, written);
        QCOMPARE(fixture.engine.toJson(), expected);
    }

    void validators()
    {
        DateTime engine(nullptr);
        // The caller owns the validator it gets. The limits are the same ones the rows of
        // validate_data() test from both sides.
        const std::unique_ptr<QIntValidator> time = engine.timeOffsetValidator();
        QCOMPARE(time->bottom(), -23);
        QCOMPARE(time->top(), 23);
        const std::unique_ptr<QIntValidator> date = engine.dateOffsetValidator();
        QCOMPARE(date->bottom(), -7300);
        QCOMPARE(date->top(), 7300);

        const std::unique_ptr<QRegularExpressionValidator> formatting = engine.formattingStringValidator();
        // The text is taken by value because QValidator::validate() wants a string and a position
        // that it may change.
        const auto state = [&formatting](QString text) {
            int position = 0;
            return formatting->validate(text, position);
        };
        QCOMPARE(state(QStringLiteral("%d/%m")), QValidator::Acceptable);
        QCOMPARE(state(QString(100, QLatin1Char('x'))), QValidator::Acceptable);
        // Only Acceptable is ruled out, because the validator may answer Intermediate for an input
        // that could still be completed, such as an empty one.
        QVERIFY(state(QString(101, QLatin1Char('x'))) != QValidator::Acceptable);
        QVERIFY(state(QString()) != QValidator::Acceptable);
        QVERIFY(state(QStringLiteral("%d\n%m")) != QValidator::Acceptable);
    }

    // Sets each limit against the first value beyond it: 23 and 24 hours, 7300 and 7301 days, 100
    // and 101 characters. The list returned by validate() has a fixed order, which the last row
    // checks with four faults at once.
    void validate_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("days");
        QTest::addColumn<Data>("data");
        QTest::addColumn<QString>("formatting");
        QTest::addColumn<QList<Parameter>>("invalid");

        const QString pl = QStringLiteral("pl_PL");
        const QString fine = QStringLiteral("%d/%m");
        QTest::newRow("all fine") << pl << 0 << 0 << Data::DateTime << fine << QList<Parameter>{};
        QTest::newRow("offsets at their limits") << pl << -23 << 7300 << Data::User << fine << QList<Parameter>{};
        QTest::newRow("offsets at the other limits") << pl << 23 << -7300 << Data::User << fine << QList<Parameter>{};
        QTest::newRow("24 hours") << pl << 24 << 0 << Data::DateTime << fine << QList<Parameter>{Parameter::TimeOffset};
        QTest::newRow("-24 hours") << pl << -24 << 0 << Data::DateTime << fine << QList<Parameter>{Parameter::TimeOffset};
        QTest::newRow("-7301 days") << pl << 0 << -7301 << Data::DateTime << fine << QList<Parameter>{Parameter::DateOffset};
        QTest::newRow("User, empty string") << pl << 0 << 0 << Data::User << "" << QList<Parameter>{Parameter::FormattingString};
        QTest::newRow("User, 100 characters") << pl << 0 << 0 << Data::User << QString(100, QLatin1Char('x'))
                                              << QList<Parameter>{};
        QTest::newRow("User, 101 characters") << pl << 0 << 0 << Data::User << QString(101, QLatin1Char('x'))
                                              << QList<Parameter>{Parameter::FormattingString};
        QTest::newRow("User, line break") << pl << 0 << 0 << Data::User << "%d\n%m"
                                          << QList<Parameter>{Parameter::FormattingString};
        // An empty string passes here because outside User it is the engine's own product and not
        // an entry of the user.
        QTest::newRow("string not tested unless User") << pl << 0 << 0 << Data::Date << "" << QList<Parameter>{};
        QTest::newRow("all at once, in order")
            << "de" << 24 << 7301 << Data::User << ""
            << QList<Parameter>{Parameter::Locale, Parameter::TimeOffset, Parameter::DateOffset, Parameter::FormattingString};
    }

    void validate()
    {
        QFETCH(QString, locale);
        QFETCH(int, hours);
        QFETCH(int, days);
        QFETCH(Data, data);
        QFETCH(QString, formatting);
        QFETCH(QList<Parameter>, invalid);

        // In the printer the string stays as set, so an empty one reaches the validation.
        Fixture fixture(printerMode);
        DateTime& engine = fixture.engine;
        engine.setLocale(locale);
        engine.setTimeOffset(hours);
        engine.setDateOffset(days);
        engine.setDataFormatting(data);
        // The string is set after the data formatting, as in userFormattingString(), so no later
        // choice could replace it.
        engine.setFormattingString(formatting);
        QCOMPARE(engine.validate(), invalid);
        // validate() only returns what it found and leaves the owner's status alone, even with
        // four faults. In these tests the status changes when refused JSON is read.
        QCOMPARE(fixture.owner.status(), Status::Ok);
    }
};

QTEST_MAIN(TestDateTime)
#include "tst_datetime.moc"
