/*
 * Turns the clock's date into the text a date variable prints. In generateContent, periodStart
 * finds the day on which the date's period begins, the day, month and year offsets move that day,
 * and the display format writes it. The result is cached in m_currentContent and rebuilt when the
 * clock's date or a setting changes, which is why the setters end in updateProperties. A calendar
 * can instead take its settings from a calendar of the global registry, and in editor mode its own
 * are then kept in m_ownProperties. The number setters take values outside the allowed ranges, and
 * validate reports them.
 */
#include "calendar.h"

#include "interfaces/enumtexts.h"
#include "interfaces/isacceptable.h"
#include "interfaces/isint.h"
#include "interfaces/libraryconstants.h"
#include "project/globalvariablemanager.h"
#include "project/projectmanagertimeengine.h"

#include <QCalendar>
#include <QJsonValue>
#include <QLocale>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {
using Frequency = CalendarInterface::DateChangeFrequency;
using Round = CalendarInterface::DateRound;
using Day = CalendarInterface::DayOfWeek;
using Parameter = ObjectInterface::ObjectParameters;
using Status = ObjectInterface::ObjectStatus;

// These texts are both written to and read from the JSON, so changing one would make stored
// settings fall back to the default.
constexpr EnumTextTable<Frequency, 4> frequencyTexts{{
    {Frequency::Day, QLatin1String("Day")},
    {Frequency::Week, QLatin1String("Week")},
    {Frequency::Month, QLatin1String("Month")},
    {Frequency::Year, QLatin1String("Year")},
}};

constexpr EnumTextTable<Round, 4> roundTexts{{
    {Round::None, QLatin1String("None")},
    {Round::ToPrevious, QLatin1String("ToPrevious")},
    {Round::ToClosest, QLatin1String("ToClosest")},
    {Round::ToNext, QLatin1String("ToNext")},
}};

constexpr EnumTextTable<Day, 7> dayTexts{{
    {Day::Monday, QLatin1String("Monday")},
    {Day::Tuesday, QLatin1String("Tuesday")},
    {Day::Wednesday, QLatin1String("Wednesday")},
    {Day::Thursday, QLatin1String("Thursday")},
    {Day::Friday, QLatin1String("Friday")},
    {Day::Saturday, QLatin1String("Saturday")},
    {Day::Sunday, QLatin1String("Sunday")},
}};

const QString globalObjectNameKey = QStringLiteral("GlobalObjectName");
const QString dataFormattingKey = QStringLiteral("DataFormatting");
const QString dateSeparatorKey = QStringLiteral("DateSeparator");
const QString daysOffsetKey = QStringLiteral("DaysOffset");
const QString monthsOffsetKey = QStringLiteral("MonthsOffset");
const QString yearsOffsetKey = QStringLiteral("YearsOffset");
const QString dateChangeFrequencyKey = QStringLiteral("DateChangeFrequency");
const QString roundDateWeekDayKey = QStringLiteral("RoundDateWeekDay");
const QString changeDateOffsetKey = QStringLiteral("ChangeDateOffset");
const QString dateRoundKey = QStringLiteral("DateRound");

// A frequency outside the four acts as Day everywhere: the offset is not used.
bool usesChangeDateOffset(Frequency frequency)
{
    return frequency != Frequency::Day && changeDateOffsetRanges.contains(frequency);
}

// The pair {0, 0} gives a validator that accepts 0 alone. validate does not apply it to a
// frequency without an entry, since usesChangeDateOffset is false there.
std::pair<int, int> changeDateOffsetRange(Frequency frequency)
{
    const auto found = changeDateOffsetRanges.find(frequency);
    return found != changeDateOffsetRanges.end() ? found->second : std::pair<int, int>{0, 0};
}

// A value that is not an integer leaves the field alone and gives false. toInt gets the current
// value as its default, so a number too large for an int changes nothing either.
bool readInt(const QJsonObject& json, const QString& key, int& field)
{
    const QJsonValue value = json.value(key);
    if (!isInt(value))
        return false;
    field = value.toInt(field);
    return true;
}

bool readString(const QJsonObject& json, const QString& key, QString& field)
{
    const QJsonValue value = json.value(key);
    if (!value.isString())
        return false;
    field = value.toString();
    return true;
}

// A known text is applied as such, an unknown one gives the value class's fallback.
template <typename ValueClass>
bool readEnumeration(const QJsonObject& json, const QString& key, ValueClass& field)
{
    const QJsonValue value = json.value(key);
    if (!value.isString())
        return false;
    const QString text = value.toString();
    // Set before the text is judged, so an unknown text does replace the old value, while a
    // missing or non-string one leaves it.
    field = ValueClass(text);
    return ValueClass::isStringValid(text);
}
}

// The value is kept as given, even one outside the table. toString and periodStart then both treat
// it as Day.
Calendar::ChangeFrequency::ChangeFrequency(DateChangeFrequency frequency)
    : m_frequency(frequency)
{
}

Calendar::ChangeFrequency::ChangeFrequency(const QString& text)
    : m_frequency(enumFromText(frequencyTexts, text).value_or(Frequency::Day))
{
}

QString Calendar::ChangeFrequency::toString() const
{
    return textFromEnum(frequencyTexts, m_frequency).value_or(QStringLiteral("Day"));
}

bool Calendar::ChangeFrequency::isStringValid(const QString& text)
{
    return isEnumText(frequencyTexts, text);
}

Calendar::DateRounding::DateRounding(DateRound round)
    : m_round(round)
{
}

Calendar::DateRounding::DateRounding(const QString& text)
    : m_round(enumFromText(roundTexts, text).value_or(Round::None))
{
}

QString Calendar::DateRounding::toString() const
{
    return textFromEnum(roundTexts, m_round).value_or(QStringLiteral("None"));
}

bool Calendar::DateRounding::isStringValid(const QString& text)
{
    return isEnumText(roundTexts, text);
}

Calendar::Week::Week(DayOfWeek day)
    : m_day(day)
{
}

// An unknown text gives Sunday, whereas a default-constructed value starts at Monday.
Calendar::Week::Week(const QString& text)
    : m_day(enumFromText(dayTexts, text).value_or(Day::Sunday))
{
}

QString Calendar::Week::toString() const
{
    return textFromEnum(dayTexts, m_day).value_or(QStringLiteral("Sunday"));
}

bool Calendar::Week::isStringValid(const QString& text)
{
    return isEnumText(dayTexts, text);
}

Calendar::Calendar(VariableContentToObjectInterface* owner)
    : VariableContent(owner)
{
    setVariableType(ObjectInterface::PrintoutsObjectVariableType::Calendar);
    // Builds m_displayFormat as well as the text; generateCurrentContent alone never sets the
    // format.
    updateProperties();
}

Calendar::~Calendar() = default;

QString Calendar::globalObjectName()
{
    return VariableContent::globalObjectName();
}

ObjectInterface::ObjectStatus Calendar::fault()
{
    return globalObjectNameValidation(globalObjectName()) ? ObjectInterface::ObjectStatus::Ok
                                                          : ObjectInterface::ObjectStatus::NoExternalCalendar;
}

// An empty name means no link and is valid. Otherwise the registry must hold a variable of that
// name, and it must be a calendar: a global of another type fails like a missing one.
bool Calendar::globalObjectNameValidation(QString name)
{
    if (name.isEmpty())
        return true;
    VariableContent* global = GlobalVariableManager::instance().variable(name);
    return global && global->variableType() == ObjectInterface::PrintoutsObjectVariableType::Calendar;
}

// Collects every parameter out of range instead of stopping at the first, and changes nothing. The
// setters do not check, so this is where a value such as 400 days is found.
QList<ObjectInterface::ObjectParameters> Calendar::validate()
{
    QList<ObjectInterface::ObjectParameters> invalid;
    if (!isAcceptable(*daysOffsetValidator(), m_daysOffset))
        invalid.append(Parameter::DaysOffset);
    if (!isAcceptable(*monthsOffsetValidator(), m_monthsOffset))
        invalid.append(Parameter::MonthsOffset);
    if (!isAcceptable(*yearsOffsetValidator(), m_yearsOffset))
        invalid.append(Parameter::YearsOffset);
    // An offset the frequency does not use is not reported, whatever its value.
    if (usesChangeDateOffset(m_dateChangeFrequency.frequency())
        && !isAcceptable(*changeDateOffsetValidator(), m_changeDateOffset))
        invalid.append(Parameter::ChangeDateOffset);
    if (!globalObjectNameValidation(globalObjectName()))
        invalid.append(Parameter::GlobalObject);
    return invalid;
}

bool Calendar::setProperties(QJsonObject json)
{
    settingsChanged();
    // An old link error is dropped first; setGlobalObject sets it again if the name still finds no
    // calendar.
    clearOwnerStatus(Status::NoExternalCalendar);
    const QString name = json.value(globalObjectNameKey).toString();

    bool accepted = true;
    // In printer mode a linked calendar prints with the global's settings only.
    if (name.isEmpty() || ownerIsInEditorMode()) {
        // The &= operator does not short-circuit, so one bad value fails the whole call but the
        // remaining keys are still read and applied.
        accepted &= readString(json, dataFormattingKey, m_dateFormat);

        const QJsonValue separator = json.value(dateSeparatorKey);
        if (separator.isString()) {
            const QString text = separator.toString();
            // An empty separator text is accepted and keeps the current separator, because there
            // is no first character to take. Of a longer text only the first character counts.
            if (!text.isEmpty())
                m_dateSeparator = text.front();
        } else {
            accepted = false;
        }

        accepted &= readInt(json, daysOffsetKey, m_daysOffset);
        accepted &= readInt(json, monthsOffsetKey, m_monthsOffset);
        accepted &= readInt(json, yearsOffsetKey, m_yearsOffset);
        accepted &= readEnumeration(json, dateChangeFrequencyKey, m_dateChangeFrequency);
        accepted &= readEnumeration(json, roundDateWeekDayKey, m_roundDateWeekDay);
        accepted &= readInt(json, changeDateOffsetKey, m_changeDateOffset);
        accepted &= readEnumeration(json, dateRoundKey, m_dateRound);
        updateProperties();
    }

    // Comes after the own settings are read, so that setGlobalObject can put them aside before the
    // global's settings overwrite the fields.
    if (!name.isEmpty())
        setGlobalObject(name);

    if (!accepted)
        setOwnerStatus(Status::DataCorruption);
    return accepted;
}

QJsonObject Calendar::toJson()
{
    // While linked, the fields hold the global's settings. Writing them out would lose the own
    // ones, so the kept copy is written together with the link's name.
    if (isGlobal()) {
        QJsonObject json = m_ownProperties;
        json.insert(globalObjectNameKey, globalObjectName());
        return json;
    }
    // Every setting is written, default or not, because setProperties counts a missing one as a
    // failure.
    return QJsonObject{
        {globalObjectNameKey, QString()},
        {dataFormattingKey, m_dateFormat},
        {dateSeparatorKey, QString(m_dateSeparator)},
        {daysOffsetKey, m_daysOffset},
        {monthsOffsetKey, m_monthsOffset},
        {yearsOffsetKey, m_yearsOffset},
        {dateChangeFrequencyKey, m_dateChangeFrequency.toString()},
        {roundDateWeekDayKey, m_roundDateWeekDay.toString()},
        {changeDateOffsetKey, m_changeDateOffset},
        {dateRoundKey, m_dateRound.toString()},
    };
}

QString Calendar::refreshContent()
{
    // No force is needed: a change of settings has already rebuilt the text, so only a new date is
    // left to notice.
    generateCurrentContent(false);
    return m_currentContent;
}

void Calendar::setGlobalObjectName(QString name)
{
    settingsChanged();
    clearOwnerStatus(Status::NoExternalCalendar);
    setGlobalObject(std::move(name));
}

QString Calendar::dateFormat()
{
    return m_dateFormat;
}

void Calendar::setDateFormat(QString format)
{
    settingsChanged();
    m_dateFormat = std::move(format);
    updateProperties();
}

QChar Calendar::dateSeparator()
{
    return m_dateSeparator;
}

void Calendar::setDateSeparator(QChar separator)
{
    settingsChanged();
    m_dateSeparator = separator;
    updateProperties();
}

int Calendar::daysOffset()
{
    return m_daysOffset;
}

// Takes any integer; the range is applied only through daysOffsetValidator and validate. The
// months and years setters work the same way.
void Calendar::setDaysOffset(int days)
{
    settingsChanged();
    m_daysOffset = days;
    updateProperties();
}

std::unique_ptr<QIntValidator> Calendar::daysOffsetValidator()
{
    return std::make_unique<QIntValidator>(-365, 365);
}

int Calendar::monthsOffset()
{
    return m_monthsOffset;
}

void Calendar::setMonthsOffset(int months)
{
    settingsChanged();
    m_monthsOffset = months;
    updateProperties();
}

std::unique_ptr<QIntValidator> Calendar::monthsOffsetValidator()
{
    return std::make_unique<QIntValidator>(-12, 12);
}

int Calendar::yearsOffset()
{
    return m_yearsOffset;
}

void Calendar::setYearsOffset(int years)
{
    settingsChanged();
    m_yearsOffset = years;
    updateProperties();
}

std::unique_ptr<QIntValidator> Calendar::yearsOffsetValidator()
{
    return std::make_unique<QIntValidator>(-100, 100);
}

CalendarInterface::DateChangeFrequency Calendar::dateChangeFrequency()
{
    return m_dateChangeFrequency.frequency();
}

void Calendar::setDateChangeFrequency(DateChangeFrequency frequency)
{
    settingsChanged();
    m_dateChangeFrequency = frequency;
    updateProperties();
}

CalendarInterface::DayOfWeek Calendar::roundDateWeekDay()
{
    return m_roundDateWeekDay.day();
}

void Calendar::setRoundDateWeekDay(DayOfWeek day)
{
    settingsChanged();
    m_roundDateWeekDay = day;
    updateProperties();
}

int Calendar::changeDateOffset()
{
    return m_changeDateOffset;
}

void Calendar::setChangeDateOffset(int offset)
{
    settingsChanged();
    m_changeDateOffset = offset;
    updateProperties();
}

// The range follows the frequency at the time of the call, so a validator fetched before
// setDateChangeFrequency still holds the old limits.
std::unique_ptr<QIntValidator> Calendar::changeDateOffsetValidator()
{
    const auto [lowest, highest] = changeDateOffsetRange(m_dateChangeFrequency.frequency());
    return std::make_unique<QIntValidator>(lowest, highest);
}

CalendarInterface::DateRound Calendar::dateRound()
{
    return m_dateRound.round();
}

void Calendar::setDateRound(DateRound round)
{
    settingsChanged();
    m_dateRound = round;
    updateProperties();
}

QStringList Calendar::dataPreview(int month, int year)
{
    // Checked before the date is built, so an impossible month gives an empty list and not a list
    // of empty texts.
    if (month < 1 || month > 12 || year < 1900 || year > 2100)
        return {};
    QStringList texts;
    const QDate first(year, month, 1);
    for (int day = 0; day < first.daysInMonth(); ++day) {
        // generateContent does not touch m_lastDate. An unforced refresh after the loop would
        // therefore see an unchanged date and leave the text of the month's last day in the cache.
        generateContent(first.addDays(day));
        texts.append(m_currentContent);
    }
    // The preview borrowed the cache; give it back the clock's date.
    generateCurrentContent(true);
    return texts;
}

void Calendar::setGlobalObject(QString name)
{
    settingsChanged();
    // Only the step from unlinked to linked takes the copy. When one global replaces another, the
    // fields hold the first global's settings, and copying them would overwrite the own ones.
    if (!isGlobal() && ownerIsInEditorMode())
        m_ownProperties = jsonWithoutGlobalName();
    setGlobalName(name);

    if (name.isEmpty()) {
        // Without kept settings (printer mode, a global calendar) the current ones stay.
        if (!m_ownProperties.isEmpty())
            setProperties(m_ownProperties);
    } else if (globalObjectNameValidation(name)) {
        // Only the global's settings: following a link of the global itself could loop forever.
        QJsonObject global = GlobalVariableManager::instance().variable(name)->toJson();
        // setProperties calls back into this method only for a non-empty name, so removing the key
        // ends the mutual recursion after one round.
        global.remove(globalObjectNameKey);
        setProperties(global);
    } else {
        // The fields are not touched here, so the calendar goes on printing with the settings it
        // had, and the owner's status shows that the link failed.
        setOwnerStatus(Status::NoExternalCalendar);
    }
    updateProperties();
}

void Calendar::updateProperties()
{
    settingsChanged();
    m_displayFormat = m_dateFormat;
    for (QChar& character : m_displayFormat) {
        // With the separator '-', "dd.MM.yyyy" becomes "dd-MM-yyyy". Spaces and quotes are
        // replaced too, while m_dateFormat keeps what the user typed, so a later separator starts
        // from the original again.
        if (!character.isLetterOrNumber())
            character = m_dateSeparator;
    }
    generateCurrentContent(true);
}

void Calendar::generateCurrentContent(bool force)
{
    const QDate today = ProjectManagerTimeEngine::instance().time().date();
    if (!force && today == m_lastDate)
        return;
    // m_lastDate starts out invalid and so differs from any real date; the first call always
    // generates.
    m_lastDate = today;
    generateContent(today);
}

void Calendar::generateContent(QDate date)
{
    QDate d = periodStart(date);
    // Days go first, and the order matters because addMonths shortens to the month's last day.
    // From 30 January 2024, one day and one month give 31 January and then 29 February; months
    // first would give 29 February and then 1 March.
    if (m_daysOffset != 0)
        d = d.addDays(m_daysOffset);
    if (m_monthsOffset != 0)
        d = d.addMonths(m_monthsOffset);
    if (m_yearsOffset != 0)
        d = d.addYears(m_yearsOffset);
    // Gregorian, with English day and month names whatever the locale.
    m_currentContent = d.toString(m_displayFormat, QCalendar());
}

// Changes the date in place and leaves it alone when it already falls on the wanted weekday or
// when no rounding rule is set.
void Calendar::roundDate(QDate& date) const
{
    const int a = date.dayOfWeek();
    // The subtractions below need DayOfWeek to number its days as Qt does, from Monday as 1 to
    // Sunday as 7.
    const int r = static_cast<int>(m_roundDateWeekDay.day());
    if (a == r)
        return;

    int days = 0;
    switch (m_dateRound.round()) {
    case Round::ToNext:
        // From Saturday (6) to Monday (1) this gives 7 - 5 = 2 days ahead; from Monday to
        // Saturday, 5.
        days = a < r ? r - a : 7 - (a - r);
        break;
    case Round::ToPrevious:
        // From Wednesday (3) to Friday (5) this gives 5 - 3 - 7 = -5, the Friday of the week
        // before.
        days = a < r ? r - a - 7 : r - a;
        break;
    // From Monday (1) to Saturday (6) the distance of 5 is over 3, so the result is 5 - 7 = -2,
    // the Saturday just past.
    case Round::ToClosest:
        // Never more than three days away, so there is no tie.
        if (std::abs(r - a) > 3)
            days = r > a ? r - a - 7 : 7 - (a - r);
        else
            days = r - a;
        break;
    default:
        return;
    }
    date = date.addDays(days);
}

QDate Calendar::changeDayOfMonth(QDate dayInMonth) const
{
    // An offset past the month's end means its last day: 31 gives 29 in February 2024.
    const int day = std::min(m_changeDateOffset, dayInMonth.daysInMonth());
    return QDate(dayInMonth.year(), dayInMonth.month(), day);
}

// Gives the first day of the period that holds the date. For months and years the rounded start
// days only decide which period that is; the day returned is the one before rounding.
QDate Calendar::periodStart(QDate date) const
{
    const int c = m_changeDateOffset;
    QDate d = date;
    switch (m_dateChangeFrequency.frequency()) {
    case Frequency::Week: {
        // With an offset of 3, a Friday (5) goes back two days to that week's Wednesday. A Monday
        // (1) comes before the change day, so it goes back a week first and ends on the Wednesday
        // before.
        const int w = d.dayOfWeek();
        if (w < c)
            d = d.addDays(-7);
        // 64 bits: any integer offset is accepted.
        return d.addDays(qint64(c) - w);
    }
    case Frequency::Month: {
        // An invalid date stays invalid through the offsets and prints as an empty text.
        if (c < 1)
            return {};
        QDate current = changeDayOfMonth(d);
        roundDate(current);
        // With offset 1 and rounding to the next Monday, June 2024 starts on the 3rd. Saturday 1
        // June is still in the May period, so the result is 1 May.
        if (d < current) {
            // The outer call sets the day again after addMonths: with offset 31, 30 April goes
            // back to 30 March and only then to 31 March.
            QDate previous = changeDayOfMonth(changeDayOfMonth(d).addMonths(-1));
            roundDate(previous);
            // Forward rounding can push even the previous start past the date. With offset 31 and
            // the next Monday, 29 February 2024 rounds to 4 March, so 3 March belongs to the
            // period of 31 January.
            d = d.addMonths(d < previous ? -2 : -1);
        } else {
            QDate next = changeDayOfMonth(changeDayOfMonth(d).addMonths(1));
            // Backward rounding can start the next period early. With offset 1 and the previous
            // Monday, June 2024 starts on 27 May, so 30 May already gives 1 June.
            roundDate(next);
            if (d >= next)
                d = d.addMonths(1);
        }
        return changeDayOfMonth(d);
    }
    case Frequency::Year: {
        // The offset is a month number here, and the period begins on the first day of that month.
        if (c < 1 || c > 12)
            return {};
        QDate start(d.year(), c, 1);
        roundDate(start);
        // One year back is enough: rounding moves a start by at most six days, so the start of the
        // year before cannot lie after the date.
        if (d < start) {
            d = d.addYears(-1);
        } else {
            QDate next = QDate(d.year(), c, 1).addYears(1);
            roundDate(next);
            // With offset 1 and the previous Monday, the 2025 period starts on 30 December 2024,
            // so that day already gives 1 January 2025.
            if (d >= next)
                d = d.addYears(1);
        }
        return QDate(d.year(), c, 1);
    }
    default:
        return d;
    }
}
