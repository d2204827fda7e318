// A date-and-time variable of the open project as the date-time page edits it, its locale as
// a language and a territory of the printer's locale list.
#pragma once

#include "intobjectproperty.h"
#include "listobjectproperty.h"
#include "stringobjectproperty.h"
#include "variablecontentinterfacewrapper.h"

#include <QtQml/qqmlregistration.h>

class DateTimeInterface;

// The bindings reach the engine through a reference to m_engine, so follow() can switch to a new
// engine without binding again. Language and territory have no stored setting of their own: both
// are positions found by looking up the engine's locale code in the current printer lists, and
// choosing either one writes a whole locale code back.
class DateTimeInterfaceWrapper : public VariableContentInterfaceWrapper
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // QML names the enumerators with their enumeration, as DateTimeInterfaceWrapper.DataFormatting.User.
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
    Q_PROPERTY(IntObjectProperty* calendarType READ calendarType CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* dataFormatting READ dataFormatting CONSTANT FINAL)
    Q_PROPERTY(StringObjectProperty* formattingString READ formattingString CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* dateFormatting READ dateFormatting CONSTANT FINAL)
    Q_PROPERTY(ListObjectProperty* dateFormattingString READ dateFormattingString CONSTANT FINAL)
    Q_PROPERTY(StringObjectProperty* dateSeparator READ dateSeparator CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* timeFormatting READ timeFormatting CONSTANT FINAL)
    Q_PROPERTY(ListObjectProperty* timeFormattingString READ timeFormattingString CONSTANT FINAL)
    Q_PROPERTY(StringObjectProperty* timeSeparator READ timeSeparator CONSTANT FINAL)
    Q_PROPERTY(ListObjectProperty* languages READ languages CONSTANT FINAL)
    Q_PROPERTY(ListObjectProperty* territories READ territories CONSTANT FINAL)
    // The stored locale code, for a locale that the lists do not hold (their indices are then -1).
    Q_PROPERTY(QString localeCode READ localeCode NOTIFY localeCodeChanged FINAL)
    Q_PROPERTY(IntObjectProperty* timeOffset READ timeOffset CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* dateOffset READ dateOffset CONSTANT FINAL)

public:
    // The library's numbers; the Int properties carry them as plain integers.
    enum class CalendarTypes { Gregorian = 0, Julian = 1, Hijri = 2 };
    Q_ENUM(CalendarTypes)
    enum class DataFormatting { DateTime = 0, TimeDate = 1, Time = 2, Date = 3, User = 4 };
    // The choice decides which settings are enabled: the first three use the time settings,
    // DateTime, TimeDate and Date use the date settings, and User uses the formatting string,
    // along with calendar, offsets and locale.
    Q_ENUM(DataFormatting)
    enum class DateTimeFormatting { ByLanguageDefault = 0, ByLanguageShort = 1, ByLanguageLong = 2, User = 3 };
    // User enables the pattern list and separator of its part. With Time as output and User as
    // time formatting, no part is formatted by language, so the language and territory are
    // disabled.
    Q_ENUM(DateTimeFormatting)

    // The engine must be a date-and-time variable; it is not owned and must outlive the wrapper.
    explicit DateTimeInterfaceWrapper(VariableContentInterface* variable);
    ~DateTimeInterfaceWrapper() override = default;

    IntObjectProperty* calendarType() { return &m_calendarType; }
    IntObjectProperty* dataFormatting() { return &m_dataFormatting; }
    StringObjectProperty* formattingString() { return &m_formattingString; }
    IntObjectProperty* dateFormatting() { return &m_dateFormatting; }
    ListObjectProperty* dateFormattingString() { return &m_dateFormattingString; }
    StringObjectProperty* dateSeparator() { return &m_dateSeparator; }
    IntObjectProperty* timeFormatting() { return &m_timeFormatting; }
    ListObjectProperty* timeFormattingString() { return &m_timeFormattingString; }
    StringObjectProperty* timeSeparator() { return &m_timeSeparator; }
    ListObjectProperty* languages() { return &m_languages; }
    ListObjectProperty* territories() { return &m_territories; }
    IntObjectProperty* timeOffset() { return &m_timeOffset; }
    IntObjectProperty* dateOffset() { return &m_dateOffset; }
    // Returns the code as last noted by readLocaleCode(), not a fresh read of the engine.
    QString localeCode() const { return m_localeCode; }

    // Reloads the language before the territory, since the territories offered depend on the
    // language index.
    void reloadProperties() override;
    bool follow(VariableContentInterface* variable) override;

signals:
    void localeCodeChanged();

private:
    // Replaces only an empty or "C" locale. The constructor calls it before bindLocale(), so the
    // first m_localeCode already holds the result.
    void startFromUserLocale();
    void bindFormatting();
    void bindLocale();
    void showTerritoriesOfLanguage();
    void showReorderedLists();
    // Writes the code of the language's first territory, so choosing language 2 stores the code at
    // position (2, 0) and the earlier territory is not kept.
    void selectLanguage(int language);
    // Combines the given territory with the language index shown, which must therefore be current.
    // A pair without a code leaves the engine's locale as it is.
    void selectTerritory(int territory);
    void readLocaleCode();

    IntObjectProperty m_timeOffset;
    IntObjectProperty m_dateOffset;
    StringObjectProperty m_formattingString;
    // A separator is one character: of a longer text only the last character is stored, so "/."
    // becomes ".".
    StringObjectProperty m_dateSeparator;
    StringObjectProperty m_timeSeparator;
    // The value is a position in the library's pattern list: a stored pattern that is not listed
    // reads as -1, and a written position outside the list is ignored.
    ListObjectProperty m_dateFormattingString;
    ListObjectProperty m_timeFormattingString;
    ListObjectProperty m_languages;
    ListObjectProperty m_territories;
    IntObjectProperty m_calendarType;
    IntObjectProperty m_dataFormatting;
    IntObjectProperty m_dateFormatting;
    IntObjectProperty m_timeFormatting;
    // Must stay a member, because the lambdas refer to this variable itself and not to a copy of
    // the pointer.
    DateTimeInterface* m_engine;
    QString m_localeCode;
};
