/*
 * Converts a legacy date-time element in two stages: first the values that can be refused, then
 * fixed format entries that do not depend on the element. The calendar type and the two offsets
 * decide success, while the texts are taken as they stand, even when empty.
 */
#include "datetimexmlreader.h"

#include "legacyxml.h"
#include "variables/datetime.h"

#include <optional>

QJsonObject DateTimeXmlReader::convertXml(QDomElement variable)
{
    using namespace legacyxml;
    using Calendar = DateTimeInterface::CalendarTypes;
    using Formatting = DateTimeInterface::DateTimeFormatting;

    const std::optional<int> calendar = integer(variable, QStringLiteral("TypeOfCalendar"));
    // An absent calendar reads as -1 and is refused here, before the number is cast to the enum.
    if (!calendar || *calendar < 0 || *calendar > 2)
        return {};
    QJsonObject json{
        {QStringLiteral("CalendarType"), DateTime::CalendarType(Calendar(*calendar)).toString()},
        {QStringLiteral("DataFormattingString"), text(variable, QStringLiteral("FormattingString"))},
        {QStringLiteral("LocaleSet"), text(variable, QStringLiteral("Locale"))},
    };
    // An absent offset does not refuse the element; it is stored as -1.
    if (!copyInteger(variable, QStringLiteral("TimeOffset"), json, QStringLiteral("TimeOffset"))
        || !copyInteger(variable, QStringLiteral("DateOffset"), json, QStringLiteral("DateOffset")))
        return {};

    // The legacy string formats the whole datum; the separate date and time formats stay empty.
    const QString user = DateTime::DateTimeFormat(Formatting::User).toString();
    json.insert(QStringLiteral("DataFormatting"), DateTime::DataFormat(DateTimeInterface::DataFormatting::User).toString());
    json.insert(QStringLiteral("DateFormatting"), user);
    json.insert(QStringLiteral("DateFormattingString"), QString());
    json.insert(QStringLiteral("DateSeparator"), QString());
    json.insert(QStringLiteral("TimeFormatting"), user);
    json.insert(QStringLiteral("TimeFormattingString"), QString());
    json.insert(QStringLiteral("TimeSeparator"), QString());
    return json;
}
