/*
 * Adds a type and a content number to what the base object loads and saves, and draws nothing.
 * Loading judges each number by itself: an unusable one leaves the current value in place, while
 * the load as a whole returns false and sets the corruption status.
 */
#include "specialobject.h"

#include "interfaces/isint.h"

namespace {
const QString keySpecial = QStringLiteral("Special");
const QString keyType = QStringLiteral("Type");
const QString keyContent = QStringLiteral("Content");

constexpr int lowestSpecialType = -1;
constexpr int highestSpecialType = 2;
}

SpecialObject::SpecialObject(ObjectToProjectInterface* project)
    : Object(project, PrintoutsObject::Special)
{
}

SpecialObject::~SpecialObject() = default;

bool SpecialObject::setProperties(QJsonObject json)
{
    bool accepted = Object::setProperties(json);

    const QJsonObject special = json.value(keySpecial).toObject();
    const QJsonValue type = special.value(keyType);
    const QJsonValue content = special.value(keyContent);
    const int typeValue = type.toInt(m_specialType);
    const bool typeInRange = typeValue >= lowestSpecialType && typeValue <= highestSpecialType;
    // A missing type falls back to the current one, which is in range, so isInt has to reject it;
    // a type of 3 is whole but fails the range.
    accepted = isInt(content) && isInt(type) && typeInRange && accepted;

    m_content = content.toInt(m_content);
    // A type outside its range would not fit the small field; the current one stays.
    if (typeInRange)
        m_specialType = std::int8_t(typeValue);

    if (!accepted)
        setStatus(ObjectStatus::DataCorruption);
    return accepted;
}

QJsonObject SpecialObject::writeJson()
{
    QJsonObject json = Object::writeJson();
    json.insert(keySpecial, QJsonObject{{keyType, int(m_specialType)}, {keyContent, m_content}});
    return json;
}

void SpecialObject::render(QImage&)
{
}
