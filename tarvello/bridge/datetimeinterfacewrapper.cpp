#include "datetimeinterfacewrapper.h"

#include "printerlocaletable.h"

#include "interfaces/datetimeinterface.h"
#include "interfaces/variablecontentinterface.h"

#include <QLocale>

#include <initializer_list>

using Data = DateTimeInterface::DataFormatting;
using Part = DateTimeInterface::DateTimeFormatting;

namespace {

bool usesTime(DateTimeInterface* e)
{
    const Data data = e->dataFormatting();
    return data == Data::DateTime || data == Data::TimeDate || data == Data::Time;
}

bool usesDate(DateTimeInterface* e)
{
    const Data data = e->dataFormatting();
    return data == Data::DateTime || data == Data::TimeDate || data == Data::Date;
}

bool isUserOutput(DateTimeInterface* e)
{
    return e->dataFormatting() == Data::User;
}

// The lists name plain codes; a code with an encoding ending stands for the plain one.
QString lookupCode(DateTimeInterface* e)
{
    QString code = e->locale();
    const qsizetype end = code.indexOf(QLatin1String(".utf8"));
    if (end >= 0)
        code.truncate(end);
    return code;
}

const LocaleLists& localeLists()
{
    return PrinterLocaleTable::instance().currentLists();
}

// A code that the lists do not hold has no position: -1 for both, so that no entry claims it.
QPair<int, int> listedPosition(DateTimeInterface* e)
{
    const LocaleLists& lists = localeLists();
    const QString code = lookupCode(e);
    const QPair<int, int> position = lists.positionOf(code);
    if (code.isEmpty() || lists.codeAt(position.first, position.second) != code)
        return {-1, -1};
    return position;
}

QString separatorText(QChar separator)
{
    return QString(separator);
}

// The character with code 0 stands for no separator.
QChar separatorOf(const QString& text)
{
    return text.isEmpty() ? QChar() : text.back();
}

} // namespace

DateTimeInterfaceWrapper::DateTimeInterfaceWrapper(VariableContentInterface* variable)
    : VariableContentInterfaceWrapper(variable)
    // The engine classes derive from both interfaces side by side: a cross-cast.
    , m_engine(dynamic_cast<DateTimeInterface*>(variable))
{
    startFromUserLocale();
    bindFormatting();
    bindLocale();

    for (ObjectProperty* property : std::initializer_list<ObjectProperty*>{
             &m_calendarType, &m_dataFormatting, &m_formattingString, &m_dateFormatting, &m_dateFormattingString,
             &m_dateSeparator, &m_timeFormatting, &m_timeFormattingString, &m_timeSeparator, &m_timeOffset,
             &m_dateOffset, &m_languages, &m_territories})
        forwardNotices(*property);
}

bool DateTimeInterfaceWrapper::follow(VariableContentInterface* variable)
{
    if (!followAs(variable, m_engine))
        return false;
    startFromUserLocale();
    return true;
}

void DateTimeInterfaceWrapper::startFromUserLocale()
{
    // A new variable carries the process's C locale, which names no language; the user's locale is
    // the better start. Not an edit, so no notice and no snapshot.
    const QString locale = m_engine->locale();
    if (locale.isEmpty() || locale == QLatin1String("C"))
        m_engine->setLocale(QLocale::system().name());
}

void DateTimeInterfaceWrapper::bindFormatting()
{
    // By reference: the wrapper may follow the object to a new engine.
    DateTimeInterface* const& e = m_engine;
    // A setting is offered only while the chosen output uses it.
    const auto userDate = [&e] { return usesDate(e) && e->dateFormatting() == Part::User; };
    const auto userTime = [&e] { return usesTime(e) && e->timeFormatting() == Part::User; };

    m_calendarType.setGetter([&e] { return int(e->calendarType()); });
    m_calendarType.setSetter([&e](int type) { e->setCalendarType(DateTimeInterface::CalendarTypes(type)); });
    m_calendarType.setEnabledRule([&e] { return usesDate(e) || isUserOutput(e); });

    m_dataFormatting.setGetter([&e] { return int(e->dataFormatting()); });
    m_dataFormatting.setSetter([&e](int formatting) { e->setDataFormatting(Data(formatting)); });

    m_formattingString.setGetter([&e] { return e->formattingString(); });
    m_formattingString.setSetter([&e](const QString& pattern) { e->setFormattingString(pattern); });
    m_formattingString.setValidator([&e] { return e->formattingStringValidator(); });
    m_formattingString.setEnabledRule([&e] { return isUserOutput(e); });

    m_dateFormatting.setGetter([&e] { return int(e->dateFormatting()); });
    m_dateFormatting.setSetter([&e](int formatting) { e->setDateFormatting(Part(formatting)); });
    m_dateFormatting.setEnabledRule([&e] { return usesDate(e); });

    // The patterns never change, so the list is read once; its position is the index.
    m_dateFormattingString.setData(e->supportedDateFormats());
    m_dateFormattingString.setGetter(
        [this, &e] { return int(m_dateFormattingString.data().indexOf(e->dateFormattingString())); });
    m_dateFormattingString.setSetter([this, &e](int index) {
        const QStringList patterns = m_dateFormattingString.data();
        if (index >= 0 && index < patterns.size())
            e->setDateFormattingString(patterns.at(index));
    });
    m_dateFormattingString.setEnabledRule(userDate);

    m_dateSeparator.setGetter([&e] { return separatorText(e->dateSeparator()); });
    m_dateSeparator.setSetter([&e](const QString& text) { e->setDateSeparator(separatorOf(text)); });
    m_dateSeparator.setEnabledRule(userDate);

    m_timeFormatting.setGetter([&e] { return int(e->timeFormatting()); });
    m_timeFormatting.setSetter([&e](int formatting) { e->setTimeFormatting(Part(formatting)); });
    m_timeFormatting.setEnabledRule([&e] { return usesTime(e); });

    m_timeFormattingString.setData(e->supportedTimeFormats());
    m_timeFormattingString.setGetter(
        [this, &e] { return int(m_timeFormattingString.data().indexOf(e->timeFormattingString())); });
    m_timeFormattingString.setSetter([this, &e](int index) {
        const QStringList patterns = m_timeFormattingString.data();
        if (index >= 0 && index < patterns.size())
            e->setTimeFormattingString(patterns.at(index));
    });
    m_timeFormattingString.setEnabledRule(userTime);

    m_timeSeparator.setGetter([&e] { return separatorText(e->timeSeparator()); });
    m_timeSeparator.setSetter([&e](const QString& text) { e->setTimeSeparator(separatorOf(text)); });
    m_timeSeparator.setEnabledRule(userTime);

    m_timeOffset.setGetter([&e] { return e->timeOffset(); });
    m_timeOffset.setSetter([&e](int hours) { e->setTimeOffset(hours); });
    m_timeOffset.setValidator([&e] { return e->timeOffsetValidator(); });
    m_timeOffset.setEnabledRule([&e] { return usesTime(e) || isUserOutput(e); });

    m_dateOffset.setGetter([&e] { return e->dateOffset(); });
    m_dateOffset.setSetter([&e](int days) { e->setDateOffset(days); });
    m_dateOffset.setValidator([&e] { return e->dateOffsetValidator(); });
    m_dateOffset.setEnabledRule([&e] { return usesDate(e) || isUserOutput(e); });
}

void DateTimeInterfaceWrapper::bindLocale()
{
    // By reference: the wrapper may follow the object to a new engine.
    DateTimeInterface* const& e = m_engine;
    // The locale matters wherever some part is formatted by language, and for user patterns.
    const auto localeIsUsed = [&e] {
        return isUserOutput(e) || (usesTime(e) && e->timeFormatting() != Part::User)
               || (usesDate(e) && e->dateFormatting() != Part::User);
    };

    m_languages.setData(localeLists().languages);
    m_languages.setGetter([&e] { return listedPosition(e).first; });
    m_languages.setSetter([this](int language) { selectLanguage(language); });
    m_languages.setEnabledRule(localeIsUsed);

    showTerritoriesOfLanguage();
    m_territories.setGetter([&e] { return listedPosition(e).second; });
    m_territories.setSetter([this](int territory) { selectTerritory(territory); });
    m_territories.setEnabledRule(localeIsUsed);

    m_localeCode = e->locale();
    // The territories offered are those of the language shown, chosen or read back.
    connect(&m_languages, &ObjectProperty::valueChanged, this, &DateTimeInterfaceWrapper::showTerritoriesOfLanguage);
    connect(&m_languages, &ObjectProperty::valueChanged, this, &DateTimeInterfaceWrapper::readLocaleCode);
    connect(&m_territories, &ObjectProperty::valueChanged, this, &DateTimeInterfaceWrapper::readLocaleCode);
    connect(&PrinterLocaleTable::instance(), &PrinterLocaleTable::listsReordered, this,
            &DateTimeInterfaceWrapper::showReorderedLists);
}

void DateTimeInterfaceWrapper::showReorderedLists()
{
    // Each index first: the rows take the current entry as their entries are replaced.
    m_languages.reload();
    m_languages.setData(localeLists().languages);
    m_territories.reload();
    showTerritoriesOfLanguage();
}

void DateTimeInterfaceWrapper::readLocaleCode()
{
    const QString code = m_engine->locale();
    if (code == m_localeCode)
        return;
    m_localeCode = code;
    emit localeCodeChanged();
}

void DateTimeInterfaceWrapper::showTerritoriesOfLanguage()
{
    m_territories.setData(localeLists().territoriesOf(m_languages.index()));
}

void DateTimeInterfaceWrapper::selectLanguage(int language)
{
    const LocaleLists& lists = localeLists();
    const QString firstCode = lists.codeAt(language, 0);
    // A position outside the lists names no locale; the engine keeps its own.
    if (firstCode.isEmpty())
        return;
    // Part of the language's edit, announced once: the territory shown follows, as no edit of its own.
    m_territories.setData(lists.territoriesOf(language));
    m_engine->setLocale(firstCode);
    m_territories.reload();
}

void DateTimeInterfaceWrapper::selectTerritory(int territory)
{
    const QString code = localeLists().codeAt(m_languages.index(), territory);
    if (!code.isEmpty())
        m_engine->setLocale(code);
}

void DateTimeInterfaceWrapper::reloadProperties()
{
    VariableContentInterfaceWrapper::reloadProperties();

    m_languages.reload();
    m_territories.reload();
    readLocaleCode();
    m_timeOffset.reload();
    m_dateOffset.reload();
    m_formattingString.reload();
    m_calendarType.reload();
    m_dataFormatting.reload();
    m_dateFormatting.reload();
    m_dateFormattingString.reload();
    m_dateSeparator.reload();
    m_timeFormatting.reload();
    m_timeFormattingString.reload();
    m_timeSeparator.reload();
}
