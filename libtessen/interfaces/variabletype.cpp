/*
 * Converts between variable types and their JSON names through one shared table. Unlike an object
 * type, a value without a row is written as "None", not as an empty text.
 */
#include "variabletype.h"

#include "enumtexts.h"

namespace {
using Type = ObjectInterface::PrintoutsObjectVariableType;

// A new engine needs a row here and a higher count.
constexpr EnumTextTable<Type, 7> texts{{
    {Type::None, QLatin1String("None")},
    {Type::Counter, QLatin1String("Counter")},
    {Type::DateTime, QLatin1String("DateTime")},
    {Type::CommunicationPort, QLatin1String("CommunicationPort")},
    {Type::TextFile, QLatin1String("TextFile")},
    {Type::ShiftCode, QLatin1String("ShiftCode")},
    {Type::Calendar, QLatin1String("Calendar")},
}};
}

VariableType::VariableType(ObjectInterface::PrintoutsObjectVariableType type)
    : m_type(type)
{
}

VariableType::VariableType(const QString& text)
    : m_type(enumFromText(texts, text).value_or(Type::None))
{
}

QString VariableType::toString() const
{
    // Such a value does not survive a round trip: its text reads back as None.
    return textFromEnum(texts, m_type).value_or(QStringLiteral("None"));
}

bool VariableType::isStringValid(const QString& text)
{
    return isEnumText(texts, text);
}
