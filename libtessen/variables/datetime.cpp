/*
 * Keeps the settings of a date-time variable, builds one %-conversion string from them and prints
 * the current time through it. The setters and setProperties() store raw values and then call
 * updateProperties(), which checks the locale and, in editor mode, joins datePart() and timePart()
 * into m_formattingString. refreshContent() reads only the results: that string, the checked
 * locale, the offsets and the calendar. A new setting that affects the text must therefore pass
 * through updateProperties() before the next refresh. Values out of range are stored as they come,
 * and validate() reports them afterwards.
 */
#include "datetime.h"

#include "dateformatter.h"
#include "interfaces/enumtexts.h"
#include "interfaces/isacceptable.h"
#include "interfaces/isint.h"
#include "interfaces/libraryconstants.h"
#include "project/projectmanagertimeengine.h"

#include <QRegularExpression>

#include <locale>
#include <utility>

namespace {
using Calendar = DateTimeInterface::CalendarTypes;
using Data = DateTimeInterface::DataFormatting;
using Part = DateTimeInterface::DateTimeFormatting;
using Parameter = ObjectInterface::ObjectParameters;

// These texts are the stored form of the values: toJson() writes them and setProperties() looks
// them up again. Changing one makes setProperties() refuse projects saved with the old text.
constexpr EnumTextTable<Calendar, 3> calendarTexts{{
    {Calendar::Gregorian, QLatin1String("Gregorian")},
    {Calendar::Julian, QLatin1String("Julian")},
    {Calendar::Hijri, QLatin1String("Hijri")},
}};

constexpr EnumTextTable<Data, 5> dataTexts{{
    {Data::DateTime, QLatin1String("DateTime")},
    {Data::TimeDate, QLatin1String("TimeDate")},
    {Data::Time, QLatin1String("Time")},
    {Data::Date, QLatin1String("Date")},
    {Data::User, QLatin1String("User")},
}};

constexpr EnumTextTable<Part, 4> partTexts{{
    {Part::ByLanguageDefault, QLatin1String("ByLanguageDefault")},
    {Part::ByLanguageShort, QLatin1String("ByLanguageShort")},
    {Part::ByLanguageLong, QLatin1String("ByLanguageLong")},
    {Part::User, QLatin1String("User")},
}};

// The keys are shared by toJson() and setProperties(), so both sides change together. A missing
// key makes setProperties() return false, except for the two separator keys, which are optional.
const QString keyCalendarType = QStringLiteral("CalendarType");
const QString keyDataFormatting = QStringLiteral("DataFormatting");
const QString keyDataFormattingString = QStringLiteral("DataFormattingString");
const QString keyDateFormatting = QStringLiteral("DateFormatting");
const QString keyDateFormattingString = QStringLiteral("DateFormattingString");
const QString keyDateSeparator = QStringLiteral("DateSeparator");
const QString keyTimeFormatting = QStringLiteral("TimeFormatting");
const QString keyTimeFormattingString = QStringLiteral("TimeFormattingString");
const QString keyTimeSeparator = QStringLiteral("TimeSeparator");
const QString keyLocaleSet = QStringLiteral("LocaleSet");
const QString keyTimeOffset = QStringLiteral("TimeOffset");
const QString keyDateOffset = QStringLiteral("DateOffset");

void replaceAll(QString& text, const char* from, const QString& to)
{
    text.replace(QLatin1String(from), to);
}

// A missing, non-string or empty value keeps the current separator. Of a longer text only the
// first character counts, so "--" gives '-'.
QChar separatorFrom(const QJsonValue& value, QChar current)
{
    const QString text = value.toString();
    return text.isEmpty() ? current : text.front();
}
}

// Left implicit so that setCalendarType() can assign a plain enum value to m_calendarType.
DateTime::CalendarType::CalendarType(CalendarTypes type)
    : m_type(type)
{
}

DateTime::CalendarType::CalendarType(const QString& text)
    : m_type(enumFromText(calendarTexts, text).value_or(Calendar::Gregorian))
{
}

QString DateTime::CalendarType::toString() const
{
    return textFromEnum(calendarTexts, m_type).value_or(QString());
}

// Tells an unknown text from a real one, which the text constructor cannot do: "Gregorian" and
// "abc" both end as Gregorian there. setProperties() asks here first and so can refuse "abc".
bool DateTime::CalendarType::isStringValid(const QString& text)
{
    return isEnumText(calendarTexts, text);
}

DateTime::DataFormat::DataFormat(DataFormatting format)
    : m_format(format)
{
}

DateTime::DataFormat::DataFormat(const QString& text)
    : m_format(enumFromText(dataTexts, text).value_or(Data::DateTime))
{
}

QString DateTime::DataFormat::toString() const
{
    return textFromEnum(dataTexts, m_format).value_or(QString());
}

bool DateTime::DataFormat::isStringValid(const QString& text)
{
    return isEnumText(dataTexts, text);
}

DateTime::DateTimeFormat::DateTimeFormat(DateTimeFormatting format)
    : m_format(format)
{
}

DateTime::DateTimeFormat::DateTimeFormat(const QString& text)
    : m_format(enumFromText(partTexts, text).value_or(Part::ByLanguageDefault))
{
}

QString DateTime::DateTimeFormat::toString() const
{
    return textFromEnum(partTexts, m_format).value_or(QString());
}

bool DateTime::DateTimeFormat::isStringValid(const QString& text)
{
    return isEnumText(partTexts, text);
}

// The starting string "%x %X" is what updateProperties() would build from the default choices,
// DateTime with both parts ByLanguageDefault, so the members agree before the first call to it. In
// the date and time patterns ':' is a placeholder that datePart() and timePart() replace with the
// chosen separator.
DateTime::DateTime(VariableContentToObjectInterface* owner)
    : VariableContent(owner)
    , m_formattingString(QStringLiteral("%x %X"))
    , m_dateFormattingString(QStringLiteral("DD:MM:YY"))
    , m_dateSeparator(QLatin1Char(':'))
    , m_supportedDateFormats{QStringLiteral("DD:MM:YY"),   QStringLiteral("MM:DD:YY"), QStringLiteral("DD:MM:YYYY"),
                             QStringLiteral("YYYY:DD:MM"), QStringLiteral("YYYY:MM:DD"), QStringLiteral("YY:DD:MM"),
                             QStringLiteral("YY:MM:DD")}
    , m_timeFormattingString(QStringLiteral("HH:MM:SS"))
    , m_timeSeparator(QLatin1Char(':'))
    , m_supportedTimeFormats{QStringLiteral("HH:MM:SS"), QStringLiteral("HH:MM")}
    // The process's standard-library locale, which the library never changes from "C".
    , m_locale(QString::fromStdString(std::locale().name()))
{
    setVariableType(ObjectInterface::PrintoutsObjectVariableType::DateTime);
}

DateTime::~DateTime() = default;

// Collects every invalid parameter instead of stopping at the first; an empty list means that the
// settings hold. Nothing is changed or corrected here.
QList<ObjectInterface::ObjectParameters> DateTime::validate()
{
    QList<Parameter> invalid;
    if (!localeValidation())
        invalid.append(Parameter::Locale);
    if (!isAcceptable(*timeOffsetValidator(), m_timeOffset))
        invalid.append(Parameter::TimeOffset);
    if (!isAcceptable(*dateOffsetValidator(), m_dateOffset))
        invalid.append(Parameter::DateOffset);
    // Only a User string is typed by hand. For the other choices the string is built from the
    // parts, so it is not checked.
    if (m_dataFormatting.format() == Data::User && !isAcceptable(*formattingStringValidator(), m_formattingString))
        invalid.append(Parameter::FormattingString);
    return invalid;
}

bool DateTime::setProperties(QJsonObject json)
{
    settingsChanged();
    const QJsonValue timeOffset = json.value(keyTimeOffset);
    const QJsonValue dateOffset = json.value(keyDateOffset);
    const QJsonValue formattingString = json.value(keyDataFormattingString);
    const QJsonValue dateFormattingString = json.value(keyDateFormattingString);
    const QJsonValue timeFormattingString = json.value(keyTimeFormattingString);
    const QJsonValue locale = json.value(keyLocaleSet);
    const QJsonValue calendarType = json.value(keyCalendarType);
    const QJsonValue dataFormatting = json.value(keyDataFormatting);
    const QJsonValue dateFormatting = json.value(keyDateFormatting);
    const QJsonValue timeFormatting = json.value(keyTimeFormatting);

    // Type and text checks come before anything is stored, and their outcome is only remembered in
    // accepted. The separators are left out, so a project without them still loads.
    bool accepted = isInt(timeOffset) && isInt(dateOffset) && formattingString.isString()
                    && dateFormattingString.isString() && timeFormattingString.isString() && locale.isString()
                    && calendarType.isString() && CalendarType::isStringValid(calendarType.toString())
                    && dataFormatting.isString() && DataFormat::isStringValid(dataFormatting.toString())
                    && dateFormatting.isString() && DateTimeFormat::isStringValid(dateFormatting.toString())
                    && timeFormatting.isString() && DateTimeFormat::isStringValid(timeFormatting.toString());

    // Every usable key is applied, also when another one was refused.
    m_timeOffset = timeOffset.toInt(m_timeOffset);
    // The current value is the fallback: a missing key or a value such as 1.5 leaves the offset as
    // it was.
    m_dateOffset = dateOffset.toInt(m_dateOffset);
    m_formattingString = formattingString.toString(m_formattingString);
    m_dateFormattingString = dateFormattingString.toString(m_dateFormattingString);
    m_timeFormattingString = timeFormattingString.toString(m_timeFormattingString);
    m_locale = locale.toString(m_locale);
    // An unknown text is still applied here and gives the constructor's fallback, Gregorian,
    // although accepted is already false. Only a value that is no string leaves the old calendar
    // in place.
    if (calendarType.isString())
        m_calendarType = CalendarType(calendarType.toString());
    if (dataFormatting.isString())
        m_dataFormatting = DataFormat(dataFormatting.toString());
    if (dateFormatting.isString())
        m_dateFormatting = DateTimeFormat(dateFormatting.toString());
    if (timeFormatting.isString())
        m_timeFormatting = DateTimeFormat(timeFormatting.toString());
    m_dateSeparator = separatorFrom(json.value(keyDateSeparator), m_dateSeparator);
    m_timeSeparator = separatorFrom(json.value(keyTimeSeparator), m_timeSeparator);

    // Has to follow all the assignments above, because it builds the formatting string from them
    // and sets m_localeInvalid, which the next test reads.
    updateProperties();
    if (m_localeInvalid)
        accepted = false;
    if (!accepted)
        setOwnerStatus(ObjectInterface::ObjectStatus::DataCorruption);
    return accepted;
}

// Writes the built formatting string next to the choices it came from, because outside editor mode
// it is not rebuilt and is used as loaded. The separators are written as one-character strings,
// the form separatorFrom() reads.
QJsonObject DateTime::toJson()
{
    return {
        {keyCalendarType, m_calendarType.toString()},
        {keyDataFormatting, m_dataFormatting.toString()},
        {keyDataFormattingString, m_formattingString},
        {keyDateFormatting, m_dateFormatting.toString()},
        {keyDateFormattingString, m_dateFormattingString},
        {keyDateSeparator, QString(m_dateSeparator)},
        {keyTimeFormatting, m_timeFormatting.toString()},
        {keyTimeFormattingString, m_timeFormattingString},
        {keyTimeSeparator, QString(m_timeSeparator)},
        {keyLocaleSet, m_locale},
        {keyTimeOffset, m_timeOffset},
        {keyDateOffset, m_dateOffset},
    };
}

// Takes the clock's time anew at each call, so the text follows the clock without any change of
// settings. Only local copies are shifted; the stored offsets stay as they are.
QString DateTime::refreshContent()
{
    if (m_localeInvalid)
        return {};
    // The hour shift may cross midnight before the days are added: 01:30 on 10 May with offsets of
    // -2 hours and +1 day becomes 23:30 on 9 May, then 23:30 on 10 May. The product is computed in
    // 64 bits because the setter does not limit the hours.
    QDateTime now = ProjectManagerTimeEngine::instance().time();
    // Hours first, then calendar days that keep the time of day.
    if (m_timeOffset != 0)
        now = now.addSecs(qint64(m_timeOffset) * 3600);
    if (m_dateOffset != 0)
        now = now.addDays(m_dateOffset);

    const DateFormatter formatter(m_formattingLocale);
    switch (m_calendarType.type()) {
    // The Julian date is reached by moving the date back 13 days: 14 January 2024 prints as 1
    // January 2024. That gap between the calendars holds from March 1900 to February 2100.
    case Calendar::Julian:
        return formatter.formatDateTime(now.addDays(-13), m_formattingString);
    case Calendar::Hijri:
        return formatter.formatHijriDateTime(now, m_formattingString);
    default:
        return formatter.formatDateTime(now, m_formattingString);
    }
}

DateTimeInterface::CalendarTypes DateTime::calendarType()
{
    return m_calendarType.type();
}

// Follows the order shared by the setters: announce the change, store the value, then let
// updateProperties() derive the rest. The calendar does not enter the formatting string; it only
// picks the branch in refreshContent().
void DateTime::setCalendarType(CalendarTypes type)
{
    settingsChanged();
    m_calendarType = type;
    updateProperties();
}

DateTimeInterface::DataFormatting DateTime::dataFormatting()
{
    return m_dataFormatting.format();
}

// Switching to User leaves the last built string in place, so it becomes the starting point for
// editing by hand. Switching away from User in editor mode overwrites the hand-written string at
// once.
void DateTime::setDataFormatting(DataFormatting formatting)
{
    settingsChanged();
    m_dataFormatting = formatting;
    updateProperties();
}

QString DateTime::formattingString()
{
    return m_formattingString;
}

void DateTime::setFormattingString(QString formattingString)
{
    settingsChanged();
    m_formattingString = std::move(formattingString);
    updateProperties();
}

// Each call makes a new validator that belongs to the caller; validate() uses one just for the
// length of its test.
std::unique_ptr<QRegularExpressionValidator> DateTime::formattingStringValidator()
{
    return std::make_unique<QRegularExpressionValidator>(QRegularExpression(formattingStringRegex));
}

DateTimeInterface::DateTimeFormatting DateTime::dateFormatting()
{
    return m_dateFormatting.format();
}

void DateTime::setDateFormatting(DateTimeFormatting formatting)
{
    settingsChanged();
    m_dateFormatting = formatting;
    updateProperties();
}

QList<QString> DateTime::supportedDateFormats()
{
    return m_supportedDateFormats;
}

QString DateTime::dateFormattingString()
{
    return m_dateFormattingString;
}

// The pattern is not compared with supportedDateFormats(). Any text is stored, and datePart()
// replaces the tokens it finds and leaves the rest as it is.
void DateTime::setDateFormattingString(QString pattern)
{
    settingsChanged();
    m_dateFormattingString = std::move(pattern);
    updateProperties();
}

QChar DateTime::dateSeparator()
{
    return m_dateSeparator;
}

// Shows only while the date formatting is User; for the other choices it is stored and saved but
// datePart() does not use it.
void DateTime::setDateSeparator(QChar separator)
{
    settingsChanged();
    m_dateSeparator = separator;
    updateProperties();
}

DateTimeInterface::DateTimeFormatting DateTime::timeFormatting()
{
    return m_timeFormatting.format();
}

void DateTime::setTimeFormatting(DateTimeFormatting formatting)
{
    settingsChanged();
    m_timeFormatting = formatting;
    updateProperties();
}

QList<QString> DateTime::supportedTimeFormats()
{
    return m_supportedTimeFormats;
}

QString DateTime::timeFormattingString()
{
    return m_timeFormattingString;
}

void DateTime::setTimeFormattingString(QString pattern)
{
    settingsChanged();
    m_timeFormattingString = std::move(pattern);
    updateProperties();
}

QChar DateTime::timeSeparator()
{
    return m_timeSeparator;
}

void DateTime::setTimeSeparator(QChar separator)
{
    settingsChanged();
    m_timeSeparator = separator;
    updateProperties();
}

QString DateTime::locale()
{
    return m_locale;
}

// An invalid code is stored too, and locale() returns it. Until a valid one follows,
// refreshContent() gives an empty text and validate() lists Locale.
void DateTime::setLocale(QString locale)
{
    settingsChanged();
    m_locale = std::move(locale);
    updateProperties();
}

int DateTime::timeOffset()
{
    return m_timeOffset;
}

void DateTime::setTimeOffset(int hours)
{
    settingsChanged();
    m_timeOffset = hours;
    updateProperties();
}

// Less than a day either way; whole days belong to the date offset. The setter does not clamp, so
// 24 is stored and then reported by validate().
std::unique_ptr<QIntValidator> DateTime::timeOffsetValidator()
{
    return std::make_unique<QIntValidator>(-23, 23);
}

int DateTime::dateOffset()
{
    return m_dateOffset;
}

void DateTime::setDateOffset(int days)
{
    settingsChanged();
    m_dateOffset = days;
    updateProperties();
}

std::unique_ptr<QIntValidator> DateTime::dateOffsetValidator()
{
    return std::make_unique<QIntValidator>(-7300, 7300);
}

// The steps depend on each other: the code is cleaned, then checked, then turned into
// m_formattingLocale, from which the two parts take their short and long forms.
void DateTime::updateProperties()
{
    settingsChanged();
    // Must come before the check, which compares whole names: "pl_PL.utf8" would fail against Qt's
    // "pl_PL". Only this exact spelling is removed, so "pl_PL.UTF-8" stays and counts as invalid.
    m_locale.remove(QLatin1String(".utf8"));
    m_localeInvalid = !localeValidation();
    // An invalid code keeps the previous locale's names and forms.
    if (!m_localeInvalid)
        m_formattingLocale = QLocale(m_locale);

    // A printer prints the string the editor last built and stored in the project.
    if (!ownerIsInEditorMode() || m_dataFormatting.format() == Data::User)
        return;
    // With TimeDate, the time pattern "HH:MM", the date pattern "DD:MM:YY" and '.' as date
    // separator, the result is "%H:%M %d.%m.%y". User has already returned above, so a
    // hand-written string never gets here.
    switch (m_dataFormatting.format()) {
    case Data::DateTime:
        m_formattingString = datePart() + QLatin1Char(' ') + timePart();
        break;
    case Data::TimeDate:
        m_formattingString = timePart() + QLatin1Char(' ') + datePart();
        break;
    case Data::Time:
        m_formattingString = timePart();
        break;
    case Data::Date:
        m_formattingString = datePart();
        break;
    default:
        break;
    }
}

// QLocale does not fail on a code it cannot match but falls back to another locale, "C" for an
// unknown one. Comparing the name it reports with the text given is what reveals this.
bool DateTime::localeValidation() const
{
    return QLocale(m_locale).name() == m_locale;
}

// "%x" is left for DateFormatter to resolve with the locale at printing time, while the short and
// long forms are written out now. Outside editor mode a change of locale thus reaches "%x" but not
// a form already built.
QString DateTime::datePart() const
{
    switch (m_dateFormatting.format()) {
    case Part::ByLanguageDefault:
        return QStringLiteral("%x");
    case Part::ByLanguageShort:
        return DateFormatter::QtDate2Strftime(m_formattingLocale.dateFormat(QLocale::ShortFormat), m_formattingLocale);
    case Part::ByLanguageLong:
        return DateFormatter::QtDate2Strftime(m_formattingLocale.dateFormat(QLocale::LongFormat), m_formattingLocale);
    case Part::User: {
        QString part = m_dateFormattingString;
        replaceAll(part, "DD", QStringLiteral("%d"));
        replaceAll(part, "MM", QStringLiteral("%m"));
        // The four-letter year must be replaced before the two-letter one; otherwise "YYYY" would
        // turn into "%y%y" and print the short year twice.
        replaceAll(part, "YYYY", QStringLiteral("%Y"));
        replaceAll(part, "YY", QStringLiteral("%y"));
        // The separator goes in last, so that a letter such as 'D' chosen as separator cannot be
        // taken for part of a token.
        return part.replace(QLatin1Char(':'), m_dateSeparator);
    }
    }
    // Reached only by a value outside the enumeration, which adds an empty part to the string.
    return {};
}

// Kept apart from datePart() because "MM" means minutes here and months there: "HH:MM" becomes
// "%H:%M", while "DD:MM" becomes "%d:%m". The three tokens share no letters, so the order of their
// replacement does not matter.
QString DateTime::timePart() const
{
    switch (m_timeFormatting.format()) {
    case Part::ByLanguageDefault:
        return QStringLiteral("%X");
    case Part::ByLanguageShort:
        return DateFormatter::QtTime2Strftime(m_formattingLocale.timeFormat(QLocale::ShortFormat));
    case Part::ByLanguageLong:
        return DateFormatter::QtTime2Strftime(m_formattingLocale.timeFormat(QLocale::LongFormat));
    case Part::User: {
        QString part = m_timeFormattingString;
        replaceAll(part, "SS", QStringLiteral("%S"));
        replaceAll(part, "MM", QStringLiteral("%M"));
        replaceAll(part, "HH", QStringLiteral("%H"));
        return part.replace(QLatin1Char(':'), m_timeSeparator);
    }
    }
    return {};
}
