/*
 * Converts a legacy variable element by looking up its type text, which yields both the JSON
 * variable type and the reader function to call. The reader's result is stored under a key equal
 * to the type text, so whoever reads the JSON takes "VariableType" first and finds the rest with
 * it. Stored state takes a separate path, which starts from the converted type text and handles
 * counters and text files.
 */
#include "variableobjectxmlreader.h"

#include "calendarxmlreader.h"
#include "communicationportxmlreader.h"
#include "counterxmlreader.h"
#include "datetimexmlreader.h"
#include "interfaces/variabletype.h"
#include "legacyxml.h"
#include "shiftcodexmlreader.h"
#include "textfilexmlreader.h"

#include <QJsonArray>

#include <optional>

namespace {

using Type = ObjectInterface::PrintoutsObjectVariableType;

// Keeps the JSON type beside its reader, so one lookup settles both.
struct Engine
{
    Type type;
    QJsonObject (*convert)(QDomElement);
};

// Matching is exact and case-sensitive. A further legacy type needs a branch here, and its reader
// must take a single element.
std::optional<Engine> engineOf(const QString& legacyType)
{
    if (legacyType == QLatin1String("UnivDateTime"))
        return Engine{Type::DateTime, &DateTimeXmlReader::convertXml};
    if (legacyType == QLatin1String("Calendar"))
        return Engine{Type::Calendar, &CalendarXmlReader::convertXml};
    if (legacyType == QLatin1String("ShiftCode"))
        return Engine{Type::ShiftCode, &ShiftCodeXmlReader::convertXml};
    if (legacyType == QLatin1String("TxtFile"))
        return Engine{Type::TextFile, &TextFileXmlReader::convertXml};
    if (legacyType == QLatin1String("Counter"))
        return Engine{Type::Counter, &CounterXmlReader::convertXml};
    if (legacyType == QLatin1String("ComPort"))
        return Engine{Type::CommunicationPort, &CommunicationPortXmlReader::convertXml};
    return std::nullopt;
}

}

QJsonObject VariableObjectXmlReader::convertXml(QDomElement variable)
{
    // The "-1" matches no name in engineOf, so a variable read as that converts to nothing.
    const std::optional<Engine> engine =
        engineOf(legacyxml::text(variable, QStringLiteral("VarFManType"), QStringLiteral("-1")));
    if (!engine)
        return {};
    const QJsonObject engineJson = engine->convert(variable);
    if (engineJson.isEmpty())
        return {};
    const QString typeText = VariableType(engine->type).toString();
    return QJsonObject{{QStringLiteral("VariableType"), typeText}, {typeText, engineJson}};
}

QJsonObject VariableObjectXmlReader::convertXmlObjectState(QString variableType, QDomElement state)
{
    using legacyxml::integer;

    switch (VariableType(variableType).type()) {
    case Type::Counter: {
        QJsonArray values;
        // The order of the names fixes the positions in the array. One value that does not parse
        // discards all three.
        for (const QString& name : {QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3")}) {
            const std::optional<int> value = integer(state, name);
            if (!value)
                return {};
            values.append(*value);
        }
        return QJsonObject{{QStringLiteral("CounterValues"), values}};
    }
    case Type::TextFile: {
        const std::optional<int> line = integer(state, QStringLiteral("Val"));
        if (!line)
            return {};
        return QJsonObject{{QStringLiteral("LastReadLine"), *line}};
    }
    default:
        return {};
    }
}
