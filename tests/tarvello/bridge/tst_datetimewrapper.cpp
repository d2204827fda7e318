/*
 * Checks the wrapper that shows a date-and-time engine's settings as editable properties: the
 * locale as a language list and a territory list, the patterns, separators, offsets and enabled
 * states. The locale lists come from one shared PrinterLocaleTable, which holds the lists of the
 * printer type it was last built for, so it must be built before a wrapper is made. Edits are
 * written to a property as a user's choice, then checked in the engine and by counting the
 * wrapper's two signals. Changes made straight in the engine are checked after reloadProperties().
 */
#include "datetimeinterfacewrapper.h"
#include "printerlocaletable.h"

#include "interfaces/datetimeinterface.h"
#include "support/fakeowner.h"
#include "support/fakeproject.h"
#include "variables/datetime.h"
#include "variables/variableenginefactory.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <limits>
#include <memory>

using Data = DateTimeInterface::DataFormatting;
using Part = DateTimeInterface::DateTimeFormatting;
using Position = QPair<int, int>;
using EngineValue = std::function<int(DateTimeInterface&)>;
// QTest keeps the cells of a data table by meta-type, so a std::function and the two enums have to
// be declared before they can be columns. Position needs no line here, since Qt knows a QPair of
// two ints by itself.
Q_DECLARE_METATYPE(EngineValue)
Q_DECLARE_METATYPE(Data)
Q_DECLARE_METATYPE(Part)

namespace {

// Printer types as the plain numbers the table is built with. Lists exist for Halvar and Merrin;
// the rows below expect empty ones for 0 and for 3.
constexpr int Unknown = 0;
constexpr int Halvar = 1;
constexpr int Merrin = 2;

// No entry of the lists: a stored locale that they do not hold.
const Position NotListed(-1, -1);

// As positions count from 0, this is also the first language index past the end.
constexpr int LanguageCount = 148;

// The order matters to enabledSettings(), which collects both the shown and the expected names in
// this order before comparing them.
const QByteArrayList propertyNames{
    "calendarType",  "dataFormatting", "formattingString",     "dateFormatting", "dateFormattingString",
    "dateSeparator", "timeFormatting", "timeFormattingString", "timeSeparator",  "languages",
    "territories",   "timeOffset",     "dateOffset"};

template <typename T>
T* propertyObject(QObject& wrapper, const char* name)
{
    // The result is null if the wrapper has no such property or if it is of another type, so
    // callers check it before use.
    return qobject_cast<T*>(wrapper.property(name).value<QObject*>());
}

const LocaleLists& currentLists()
{
    // Asked for anew at each use, because buildLocaleTable() changes which lists are current.
    return PrinterLocaleTable::instance().currentLists();
}

// Languages of the built-in locale list, found by their shown texts: the list is in reading order.
int languageNamed(const QString& text)
{
    // The _data functions call this before any Fixture of their test exists, so the table is built
    // here. Rows for other printer types use the position too, which therefore has to be the same
    // in Merrin's list.
    PrinterLocaleTable::instance().buildLocaleTable(Halvar);
    // A text that is not in the list gives -1, the same number that stands for no entry.
    return currentLists().languages.indexOf(text);
}

int arabic()
{
    return languageNamed(QStringLiteral("Arabic [العربية]"));
}

int azerbaijani()
{
    // The territories of this language hold az_AZ twice, at positions 0 and 1, which
    // choosingATerritory() makes use of.
    return languageNamed(QStringLiteral("Azerbaijani [azərbaycan]"));
}

int german()
{
    return languageNamed(QStringLiteral("German [Deutsch]"));
}

int spanish()
{
    // Bolivia's es_BO is found under this entry as well, at territory position 2, although the
    // text names Spain.
    return languageNamed(QStringLiteral("Spanish [español de España]"));
}

// A date-and-time engine of an object in a project of the given printer type.
struct Fixture
{
    // The engine already exists when this body runs, since member initialisers come first. The
    // wrapper is left to each test, so that a test can still change the engine before its settings
    // are first shown.
    explicit Fixture(int printerType = Halvar, const QString& locale = QStringLiteral("de_DE"))
    {
        PrinterLocaleTable::instance().buildLocaleTable(printerType);
        dateTime().setLocale(locale);
    }

    DateTimeInterface& dateTime() { return *dynamic_cast<DateTimeInterface*>(engine.get()); }

    // The declaration order is needed: owner takes the address of project, and engine that of
    // owner. In reverse order the engine is destroyed first.
    FakeProject project{1000, 32};
    FakeOwner owner{&project};
    std::unique_ptr<VariableContent> engine =
        makeVariableEngine(ObjectInterface::PrintoutsObjectVariableType::DateTime, &owner);
};

// The engine drops an encoding ending whenever it stores a code, so only a stand-in shows one.
class EncodedLocaleDateTime : public DateTime
{
public:
    using DateTime::DateTime;
    // Overriding the getter leaves the stored code alone, so the wrapper is handed shownLocale
    // exactly as the test wrote it, ending included.
    QString locale() override { return shownLocale; }
    QString shownLocale;
};

// Counts the two signals around an edit: the announcement before it and the notice after a real
// change. Counting starts when the object is made, so it has to be created after the set-up and
// before the edit.
struct Notices
{
    explicit Notices(VariableContentInterfaceWrapper& wrapper)
        : aboutToBeModified(&wrapper, &VariableContentInterfaceWrapper::propertyAboutToBeModified)
        , changed(&wrapper, &VariableContentInterfaceWrapper::propertyChanged)
    {
    }
    QSignalSpy aboutToBeModified;
    QSignalSpy changed;
};

// Language and territory index as one pair; when nothing is shown, both are -1 and the pair equals
// NotListed.
Position shownLocale(DateTimeInterfaceWrapper& wrapper)
{
    return {wrapper.languages()->index(), wrapper.territories()->index()};
}

} // namespace

// The locale table outlives a single test, so each test builds it for the printer type it needs,
// through Fixture or directly, and does not depend on the order in which the tests run.
class TestDateTimeWrapper : public QObject
{
    Q_OBJECT

private slots:
    void unsetLocaleBecomesTheSystemLocale_data()
    {
        QTest::addColumn<QString>("engineLocale");
        QTest::addColumn<bool>("switched");
        // Used only by rows whose locale is kept. The switched rows carry an empty Position() as a
        // filler, and the test looks up the system locale's position itself.
        QTest::addColumn<Position>("keptPosition");

        QTest::newRow("C -> system locale") << "C" << true << Position();
        QTest::newRow("empty -> system locale") << "" << true << Position();
        // Only the capital "C" counts as unset: the lower-case one stays in the engine and is
        // merely not found in the lists.
        QTest::newRow("lower-case c kept, not listed") << "c" << false << NotListed;
        QTest::newRow("de_AT kept") << "de_AT" << false << Position(german(), 0);
    }

    void unsetLocaleBecomesTheSystemLocale()
    {
        QFETCH(QString, engineLocale);
        QFETCH(bool, switched);
        QFETCH(Position, keptPosition);

        Fixture fixture(Halvar, engineLocale);
        // Creating the wrapper is the step under test: its constructor writes the system locale
        // into an engine whose locale is unset, without any edit or reload.
        DateTimeInterfaceWrapper wrapper(fixture.engine.get());

        // The test environment makes the system locale pl_PL, which the list holds.
        const QString expected = switched ? QLocale::system().name() : engineLocale;
        QCOMPARE(fixture.dateTime().locale(), expected);
        QCOMPARE(wrapper.localeCode(), expected);
        QCOMPARE(shownLocale(wrapper), switched ? currentLists().positionOf(expected) : keptPosition);
        // For a locale that is not listed the language index is -1, so this also checks what the
        // territory list holds when no language is shown.
        QCOMPARE(wrapper.territories()->data(), currentLists().territoriesOf(wrapper.languages()->index()));
    }

    void localeListsFollowThePrinterType_data()
    {
        QTest::addColumn<int>("printerType");
        QTest::addColumn<int>("languageCount");
        QTest::addColumn<Position>("position");
        QTest::addColumn<int>("territoryCount");

        QTest::newRow("Halvar") << Halvar << LanguageCount << Position(german(), 0) << 5;
        QTest::newRow("Merrin") << Merrin << LanguageCount << Position(german(), 0) << 5;
        QTest::newRow("Unknown -> no locales") << Unknown << 0 << NotListed << 0;
        QTest::newRow("other type 3 -> no locales") << 3 << 0 << NotListed << 0;
    }

    void localeListsFollowThePrinterType()
    {
        QFETCH(int, printerType);
        QFETCH(int, languageCount);
        QFETCH(Position, position);
        QFETCH(int, territoryCount);

        Fixture fixture(printerType, QStringLiteral("de_AT"));
        DateTimeInterfaceWrapper wrapper(fixture.engine.get());

        QCOMPARE(wrapper.languages()->data().size(), languageCount);
        QCOMPARE(shownLocale(wrapper), position);
        QCOMPARE(wrapper.territories()->data().size(), territoryCount);
        // Even with empty lists, or with a code that they lack, showing the locale must not
        // overwrite it: de_AT stays in the engine for all four printer types.
        QCOMPARE(fixture.dateTime().locale(), QStringLiteral("de_AT"));
    }

    void encodingEndingIsLookedUpAsThePlainCode_data()
    {
        QTest::addColumn<QString>("engineLocale");
        QTest::addColumn<Position>("position");

        QTest::newRow("de_AT") << "de_AT" << Position(german(), 0);
        // Just this spelling of the ending is dropped for the lookup. With ".UTF8" or ".UTF-8" the
        // code is searched for as it stands and not found.
        QTest::newRow("de_AT.utf8 -> de_AT") << "de_AT.utf8" << Position(german(), 0);
        QTest::newRow("de_AT.UTF8 not listed") << "de_AT.UTF8" << NotListed;
        QTest::newRow("de_AT.UTF-8 not listed") << "de_AT.UTF-8" << NotListed;
    }

    void encodingEndingIsLookedUpAsThePlainCode()
    {
        QFETCH(QString, engineLocale);
        QFETCH(Position, position);

        // No Fixture is used in this test, so the table has to be built here.
        PrinterLocaleTable::instance().buildLocaleTable(Halvar);
        FakeProject project(1000, 32);
        FakeOwner owner(&project);
        EncodedLocaleDateTime engine(&owner);
        // Set before the wrapper is made, because the wrapper reads the locale in its constructor
        // and this test does not reload it.
        engine.shownLocale = engineLocale;
        DateTimeInterfaceWrapper wrapper(&engine);

        QCOMPARE(shownLocale(wrapper), position);
    }

    void choosingALanguage_data()
    {
        QTest::addColumn<QString>("engineLocale");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("locale");
        // The last two columns are the expected numbers of announcements and of changes. Choosing
        // the language already shown gives 0 and 0, and the territory stays as it was.
        QTest::addColumn<int>("aboutToBeModified");
        QTest::addColumn<int>("changed");

        // One choice, one edit: the territory follows the language as part of it, whichever it showed.
        QTest::newRow("Bolivia shown -> Arabic, Algeria first") << "es_BO" << arabic() << "ar_DZ" << 1 << 1;
        QTest::newRow("Germany shown -> Arabic") << "de_DE" << arabic() << "ar_DZ" << 1 << 1;
        QTest::newRow("Austria shown -> German again") << "de_AT" << german() << "de_AT" << 0 << 0;
        // Nothing shown: the territory moves from no entry to the first.
        QTest::newRow("not listed -> Arabic") << "xx_YY" << arabic() << "ar_DZ" << 1 << 1;
    }

    void choosingALanguage()
    {
        QFETCH(QString, engineLocale);
        QFETCH(int, language);
        QFETCH(QString, locale);
        QFETCH(int, aboutToBeModified);
        QFETCH(int, changed);

        Fixture fixture(Halvar, engineLocale);
        DateTimeInterfaceWrapper wrapper(fixture.engine.get());
        Notices notices(wrapper);
        // These two spies watch the territory property itself. The wrapper moves it along with the
        // language, and if that counted as an edit of its own, one choice would be reported twice.
        QSignalSpy territoryNotices(wrapper.territories(), &ObjectProperty::valueAboutToBeModified);
        QSignalSpy territoryEdits(wrapper.territories(), &ObjectProperty::edited);

        // The second argument marks the choice as the user's. From es_BO, where territory 2 is
        // shown, choosing Arabic moves the territory to 0, and the engine gets ar_DZ in one step.
        wrapper.languages()->setIndex(language, true);

        QCOMPARE(fixture.dateTime().locale(), locale);
        QCOMPARE(shownLocale(wrapper), currentLists().positionOf(locale));
        QCOMPARE(wrapper.territories()->data(), currentLists().territoriesOf(language));
        QCOMPARE(notices.aboutToBeModified.size(), aboutToBeModified);
        QCOMPARE(notices.changed.size(), changed);
        QCOMPARE(wrapper.localeCode(), locale);
        QCOMPARE(territoryNotices.size(), 0);
        QCOMPARE(territoryEdits.size(), 0);
    }

    void choosingATerritory_data()
    {
        QTest::addColumn<QString>("engineLocale");
        QTest::addColumn<int>("territory");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Position>("position");
        QTest::addColumn<int>("changed");

        QTest::newRow("Germany -> Austria") << "de_DE" << 0 << "de_AT" << Position(german(), 0) << 1;
        // Position 1 stands for the same code as position 0, so the engine's locale stays az_AZ
        // and no change is reported. The lookup finds the first of the two entries, and the list
        // goes back to 0.
        QTest::newRow("az_AZ at its second position shows the first")
            << "az_AZ" << 1 << "az_AZ" << Position(azerbaijani(), 0) << 0;
        QTest::newRow("Iran -> az_AZ at its second position")
            << "az_IR" << 1 << "az_AZ" << Position(azerbaijani(), 0) << 1;
    }

    void choosingATerritory()
    {
        QFETCH(QString, engineLocale);
        QFETCH(int, territory);
        QFETCH(QString, locale);
        QFETCH(Position, position);
        QFETCH(int, changed);

        Fixture fixture(Halvar, engineLocale);
        DateTimeInterfaceWrapper wrapper(fixture.engine.get());
        Notices notices(wrapper);

        wrapper.territories()->setIndex(territory, true);

        QCOMPARE(fixture.dateTime().locale(), locale);
        QCOMPARE(shownLocale(wrapper), position);
        // One announcement in every row, even where the locale stays the same: the chosen index
        // differs from the shown one, and the announcement comes before the engine's locale is
        // compared.
        QCOMPARE(notices.aboutToBeModified.size(), 1);
        QCOMPARE(notices.changed.size(), changed);
    }

    void indexesOutsideTheListsChangeNothing_data()
    {
        QTest::addColumn<int>("printerType");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("fromUser");

        // The same index is tried as a user's choice and as a plain write, since both ways into
        // setIndex() have to refuse it.
        QTest::newRow("language past the end, by the user") << Halvar << QByteArray("languages") << LanguageCount << true;
        QTest::newRow("language past the end") << Halvar << QByteArray("languages") << LanguageCount << false;
        QTest::newRow("language -1") << Halvar << QByteArray("languages") << -1 << false;
        // Austria belongs to German, which has five territories at positions 0 to 4, so 5 is the
        // first one outside.
        QTest::newRow("territory past Austria's list") << Halvar << QByteArray("territories") << 5 << false;
        QTest::newRow("territory -1") << Halvar << QByteArray("territories") << -1 << false;
        QTest::newRow("no locales: language -1, by the user") << Unknown << QByteArray("languages") << -1 << true;
        QTest::newRow("no locales: language -1") << Unknown << QByteArray("languages") << -1 << false;
        QTest::newRow("no locales: territory 1") << Unknown << QByteArray("territories") << 1 << false;
        // There are seven date patterns, at positions 0 to 6.
        QTest::newRow("date pattern past the end") << Halvar << QByteArray("dateFormattingString") << 7 << false;
        QTest::newRow("time pattern -1") << Halvar << QByteArray("timeFormattingString") << -1 << false;
    }

    void indexesOutsideTheListsChangeNothing()
    {
        QFETCH(int, printerType);
        QFETCH(QByteArray, property);
        QFETCH(int, index);
        QFETCH(bool, fromUser);

        Fixture fixture(printerType, QStringLiteral("de_AT"));
        DateTimeInterface& engine = fixture.dateTime();
        DateTimeInterfaceWrapper wrapper(fixture.engine.get());
        Notices notices(wrapper);
        // A language outside the list must not exchange or empty the territory list on its way to
        // being refused, so its data signal is watched as well.
        QSignalSpy territoryData(wrapper.territories(), &ListObjectProperty::dataChanged);
        auto* list = propertyObject<ListObjectProperty>(wrapper, property.constData());
        QVERIFY(list);
        // Taken from the property rather than written as a number, because it differs by row: with
        // no locales it is -1, otherwise the position of de_AT or of the default pattern.
        const int shown = list->index();

        list->setIndex(index, fromUser);

        QCOMPARE(list->index(), shown);
        QCOMPARE(engine.locale(), QStringLiteral("de_AT"));
        QCOMPARE(engine.dateFormattingString(), QStringLiteral("DD:MM:YY"));
        QCOMPARE(engine.timeFormattingString(), QStringLiteral("HH:MM:SS"));
        QCOMPARE(notices.aboutToBeModified.size(), 0);
        QCOMPARE(notices.changed.size(), 0);
        QCOMPARE(territoryData.size(), 0);
    }

    void reloadShowsTheEngineLocale_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("engineLocale");
        QTest::addColumn<Position>("position");

        QTest::newRow("Bolivia shown, Austria set") << "es_BO" << "de_AT" << Position(german(), 0);
        QTest::newRow("Germany shown, Bolivia set") << "de_DE" << "es_BO" << Position(spanish(), 2);
        QTest::newRow("Germany shown, unlisted set") << "de_DE" << "xx_YY" << NotListed;
        QTest::newRow("unlisted shown, Bolivia set") << "xx_YY" << "es_BO" << Position(spanish(), 2);
    }

    void reloadShowsTheEngineLocale()
    {
        QFETCH(QString, shown);
        QFETCH(QString, engineLocale);
        QFETCH(Position, position);

        Fixture fixture(Halvar, shown);
        DateTimeInterfaceWrapper wrapper(fixture.engine.get());
        Notices notices(wrapper);
        // The engine is changed directly, so the wrapper still shows the old locale until the
        // reload. The spies already exist and cover both steps.
        fixture.dateTime().setLocale(engineLocale);

        wrapper.reloadProperties();

        // A reload shows the library and never edits it.
        QCOMPARE(fixture.dateTime().locale(), engineLocale);
        QCOMPARE(shownLocale(wrapper), position);
        // For an unlisted code position.first is -1, and the territories of the language shown
        // before must not remain in the list.
        QCOMPARE(wrapper.territories()->data(), currentLists().territoriesOf(position.first));
        QCOMPARE(wrapper.localeCode(), engineLocale);
        QCOMPARE(notices.aboutToBeModified.size(), 0);
    }

    void patternListsShowPositions()
    {
        Fixture fixture;
        DateTimeInterface& engine = fixture.dateTime();
        DateTimeInterfaceWrapper wrapper(fixture.engine.get());

        QCOMPARE(wrapper.dateFormattingString()->data(),
                 (QStringList{"DD:MM:YY", "MM:DD:YY", "DD:MM:YYYY", "YYYY:DD:MM", "YYYY:MM:DD", "YY:DD:MM", "YY:MM:DD"}));
        QCOMPARE(wrapper.dateFormattingString()->index(), 0);
        QCOMPARE(wrapper.timeFormattingString()->data(), (QStringList{"HH:MM:SS", "HH:MM"}));
        QCOMPARE(wrapper.timeFormattingString()->index(), 0);

        Notices notices(wrapper);
        wrapper.dateFormattingString()->setIndex(4, true);
        wrapper.timeFormattingString()->setIndex(1, true);
        QCOMPARE(engine.dateFormattingString(), QStringLiteral("YYYY:MM:DD"));
        QCOMPARE(engine.timeFormattingString(), QStringLiteral("HH:MM"));
        QCOMPARE(notices.aboutToBeModified.size(), 2);
        QCOMPARE(notices.changed.size(), 2);

        // A project file may hold a pattern of its own.
        engine.setDateFormattingString(QStringLiteral("DD/MM"));
        wrapper.reloadProperties();
        // A pattern that is not in the list shows as -1. The reload must leave the engine's text
        // as it is instead of moving it to a listed pattern.
        QCOMPARE(wrapper.dateFormattingString()->index(), -1);
        QCOMPARE(engine.dateFormattingString(), QStringLiteral("DD/MM"));
    }

    void separators_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("separator");

        QTest::newRow("date \"-\"") << QByteArray("dateSeparator") << "-" << QChar(u'-');
        // Of two characters the second is kept: "/." stores '.' in the engine, and the property
        // then shows "." alone.
        QTest::newRow("date, two characters -> the second") << QByteArray("dateSeparator") << "/." << QChar(u'.');
        QTest::newRow("date, empty -> code 0") << QByteArray("dateSeparator") << "" << QChar();
        QTest::newRow("time \".\"") << QByteArray("timeSeparator") << "." << QChar(u'.');
        QTest::newRow("time, empty -> code 0") << QByteArray("timeSeparator") << "" << QChar();
    }

    void separators()
    {
        QFETCH(QByteArray, property);
        QFETCH(QString, text);
        QFETCH(QChar, separator);

        Fixture fixture;
        DateTimeInterface& engine = fixture.dateTime();
        DateTimeInterfaceWrapper wrapper(fixture.engine.get());
        auto* shown = propertyObject<StringObjectProperty>(wrapper, property.constData());
        QVERIFY(shown);
        // Both separators start as ':', which none of the rows writes, so a write that got lost
        // would be noticed.
        QCOMPARE(shown->value(), QStringLiteral(":"));

        shown->setValue(text, true);

        const bool date = property == "dateSeparator";
        QCOMPARE(date ? engine.dateSeparator() : engine.timeSeparator(), separator);
        QCOMPARE(shown->value(), QString(separator));
        // A string made from QChar() holds one null character and is not empty. The size is
        // therefore 1 even after an empty input, the same as for a visible separator.
        QCOMPARE(shown->value().size(), 1);
    }

    void writesReachTheEngine_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<int>("value");
        // Each row brings its own function for reading the setting back from the engine, with
        // enums cast to int, so that one test body serves settings with different getters and
        // types.
        QTest::addColumn<EngineValue>("read");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");

        // The enum settings carry no limits of their own, so their properties are expected to show
        // the full range of int. The two offsets do have limits, 23 hours and 7300 days either
        // way.
        constexpr int intMin = std::numeric_limits<int>::min();
        constexpr int intMax = std::numeric_limits<int>::max();
        QTest::newRow("time offset -5 h") << QByteArray("timeOffset") << -5
                                          << EngineValue([](DateTimeInterface& e) { return e.timeOffset(); }) << -23 << 23;
        QTest::newRow("date offset 400 days")
            << QByteArray("dateOffset") << 400 << EngineValue([](DateTimeInterface& e) { return e.dateOffset(); })
            << -7300 << 7300;
        QTest::newRow("calendar Hijri")
            << QByteArray("calendarType") << 2 << EngineValue([](DateTimeInterface& e) { return int(e.calendarType()); })
            << intMin << intMax;
        QTest::newRow("data User")
            << QByteArray("dataFormatting") << 4
            << EngineValue([](DateTimeInterface& e) { return int(e.dataFormatting()); }) << intMin << intMax;
        QTest::newRow("date User")
            << QByteArray("dateFormatting") << 3
            << EngineValue([](DateTimeInterface& e) { return int(e.dateFormatting()); }) << intMin << intMax;
        QTest::newRow("time ByLanguageLong")
            << QByteArray("timeFormatting") << 2
            << EngineValue([](DateTimeInterface& e) { return int(e.timeFormatting()); }) << intMin << intMax;
    }

    void writesReachTheEngine()
    {
        QFETCH(QByteArray, property);
        QFETCH(int, value);
        QFETCH(EngineValue, read);
        QFETCH(int, min);
        QFETCH(int, max);

        Fixture fixture;
        DateTimeInterfaceWrapper wrapper(fixture.engine.get());
        Notices notices(wrapper);
        auto* shown = propertyObject<IntObjectProperty>(wrapper, property.constData());
        QVERIFY(shown);
        // The limits are checked before the write: they have to be in place as soon as the wrapper
        // is made.
        QCOMPARE(shown->min(), min);
        QCOMPARE(shown->max(), max);

        shown->setValue(value, true);
        QCOMPARE(read(fixture.dateTime()), value);
        QCOMPARE(shown->value(), value);
        QCOMPARE(notices.aboutToBeModified.size(), 1);
        QCOMPARE(notices.changed.size(), 1);
    }

    void formattingStringShowsWhatTheEngineKeeps()
    {
        Fixture fixture;
        DateTimeInterface& engine = fixture.dateTime();
        DateTimeInterfaceWrapper wrapper(fixture.engine.get());
        // The input rule asks for 1 to 100 characters, so an empty pattern does not match it.
        QCOMPARE(wrapper.formattingString()->regex().pattern(), QStringLiteral(".{1,100}"));

        // Outside user output the engine derives the pattern from the other settings.
        const QString derived = engine.formattingString();
        wrapper.formattingString()->setValue(QStringLiteral("%d.%m"), true);
        // The engine did not keep the text, and the property has to return to what the engine
        // holds instead of showing the rejected input.
        QCOMPARE(wrapper.formattingString()->value(), derived);

        // With user output the engine keeps a written pattern, so the same text as before is now
        // stored and shown.
        wrapper.dataFormatting()->setValue(int(Data::User), true);
        wrapper.formattingString()->setValue(QStringLiteral("%d.%m"), true);
        QCOMPARE(engine.formattingString(), QStringLiteral("%d.%m"));
        QCOMPARE(wrapper.formattingString()->value(), QStringLiteral("%d.%m"));
    }

    void enabledSettings_data()
    {
        QTest::addColumn<Data>("data");
        QTest::addColumn<Part>("date");
        QTest::addColumn<Part>("time");
        QTest::addColumn<QByteArrayList>("enabled");

        QTest::newRow("Date by language")
            << Data::Date << Part::ByLanguageShort << Part::ByLanguageDefault
            << QByteArrayList{"calendarType", "dataFormatting", "dateFormatting", "languages", "territories", "dateOffset"};
        // The languages are off although the time goes by language, because a pure date does not
        // show the time. Only the parts that the chosen output shows decide about the locale
        // lists.
        QTest::newRow("Date by user pattern")
            << Data::Date << Part::User << Part::ByLanguageDefault
            << QByteArrayList{"calendarType", "dataFormatting", "dateFormatting", "dateFormattingString",
                              "dateSeparator", "dateOffset"};
        // With user output the date and time formats have no effect: both are User here, yet their
        // pattern lists and separators are off, while the formatting string and the locale lists
        // are on.
        QTest::newRow("User output")
            << Data::User << Part::User << Part::User
            << QByteArrayList{"calendarType", "dataFormatting", "formattingString", "languages", "territories",
                              "timeOffset", "dateOffset"};
        QTest::newRow("Time by user pattern")
            << Data::Time << Part::ByLanguageDefault << Part::User
            << QByteArrayList{"dataFormatting", "timeFormatting", "timeFormattingString", "timeSeparator", "timeOffset"};
        QTest::newRow("Time by language short")
            << Data::Time << Part::User << Part::ByLanguageShort
            << QByteArrayList{"dataFormatting", "timeFormatting", "languages", "territories", "timeOffset"};
        QTest::newRow("DateTime, both by user pattern")
            << Data::DateTime << Part::User << Part::User
            << QByteArrayList{"calendarType", "dataFormatting", "dateFormatting", "dateFormattingString",
                              "dateSeparator", "timeFormatting", "timeFormattingString", "timeSeparator",
                              "timeOffset", "dateOffset"};
        // One part that goes by language is enough to enable the locale lists, and the date's
        // pattern and separator stay enabled beside them.
        QTest::newRow("TimeDate, user date, time by language")
            << Data::TimeDate << Part::User << Part::ByLanguageLong
            << QByteArrayList{"calendarType", "dataFormatting", "dateFormatting", "dateFormattingString",
                              "dateSeparator", "timeFormatting", "languages", "territories", "timeOffset",
                              "dateOffset"};
    }

    void enabledSettings()
    {
        QFETCH(Data, data);
        QFETCH(Part, date);
        QFETCH(Part, time);
        QFETCH(QByteArrayList, enabled);

        Fixture fixture;
        DateTimeInterface& engine = fixture.dateTime();
        // All three are set before the wrapper is made, since it works out the enabled states when
        // it is created and at a reload, not when the engine changes.
        engine.setDataFormatting(data);
        engine.setDateFormatting(date);
        engine.setTimeFormatting(time);
        DateTimeInterfaceWrapper wrapper(fixture.engine.get());

        // Every property is asked, not just those expected to be enabled, so one that is enabled
        // too many fails the test as surely as a missing one.
        QByteArrayList shownEnabled;
        for (const QByteArray& name : propertyNames) {
            auto* property = propertyObject<ObjectProperty>(wrapper, name.constData());
            QVERIFY2(property, name.constData());
            if (property->isEnabled())
                shownEnabled.append(name);
        }
        QByteArrayList expected;
        for (const QByteArray& name : propertyNames)
            if (enabled.contains(name))
                expected.append(name);
        QCOMPARE(shownEnabled, expected);
    }

    void enabledStatesFollowAtReload()
    {
        Fixture fixture;
        DateTimeInterfaceWrapper wrapper(fixture.engine.get());
        QSignalSpy timeOffsetEnabled(wrapper.timeOffset(), &ObjectProperty::isEnabledChanged);
        QSignalSpy dateOffsetEnabled(wrapper.dateOffset(), &ObjectProperty::isEnabledChanged);

        wrapper.dataFormatting()->setValue(int(Data::Date), true);
        // The edit has reached the engine, but the enabled state still belongs to the old output
        // until the reload below.
        QVERIFY(wrapper.timeOffset()->isEnabled());
        QCOMPARE(timeOffsetEnabled.size(), 0);

        wrapper.reloadProperties();
        QVERIFY(!wrapper.timeOffset()->isEnabled());
        QCOMPARE(timeOffsetEnabled.size(), 1);
        QVERIFY(wrapper.dateOffset()->isEnabled());
        // The date offset is enabled before and after the reload, so no signal may be sent for it:
        // isEnabledChanged stands for a real change of state.
        QCOMPARE(dateOffsetEnabled.size(), 0);
    }
};

QTEST_MAIN(TestDateTimeWrapper)
#include "tst_datetimewrapper.moc"
