/*
 * Converts between object types and their JSON names. Reading, writing and the validity check
 * share one table, so they cannot disagree.
 */
#include "objecttype.h"

#include "enumtexts.h"

namespace {
using Type = ObjectInterface::PrintoutsObject;

constexpr EnumTextTable<Type, 5> texts{{
    {Type::Text, QLatin1String("Text")},
    {Type::Barcode, QLatin1String("Barcode")},
    {Type::Shape, QLatin1String("Shape")},
    {Type::Image, QLatin1String("Image")},
    {Type::Special, QLatin1String("Special")},
}};
}

ObjectType::ObjectType(ObjectInterface::PrintoutsObject type)
    : m_type(type)
{
}

// An unknown text ends up the same as "Text"; isStringValid tells the two apart.
ObjectType::ObjectType(const QString& text)
    : m_type(enumFromText(texts, text).value_or(Type::Text))
{
}

QString ObjectType::toString() const
{
    // The constructor stores its type unchecked, so a value without a row gets here.
    return textFromEnum(texts, m_type).value_or(QString());
}

bool ObjectType::isStringValid(const QString& text)
{
    return isEnumText(texts, text);
}
