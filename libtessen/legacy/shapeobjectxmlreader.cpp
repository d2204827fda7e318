#include "shapeobjectxmlreader.h"

#include "legacyxml.h"
#include "objects/shapeobject.h"
#include "objectxmlreader.h"

#include <optional>

QJsonObject ShapeObjectXmlReader::convertXml(QDomElement element, int uid)
{
    using namespace legacyxml;

    QJsonObject json = ObjectXmlReader::convertXml(element, uid);
    if (json.isEmpty())
        return {};

    // Polygons did not exist in the legacy format.
    const std::optional<int> type = integer(element, QStringLiteral("ShapeType"));
    if (!type || *type < 0 || *type > 2)
        return {};
    QJsonObject shape{
        {QStringLiteral("Type"), ShapeObject::ObjectType(ShapeObjectInterface::ShapeType(*type)).toString()},
    };
    if (!copyInteger(element, QStringLiteral("LineWidth"), shape, QStringLiteral("LineWidth"))
        || !copyFlag(element, QStringLiteral("Filled"), shape, QStringLiteral("IsFilled"))
        || !copyFlag(element, QStringLiteral("Invert"), shape, QStringLiteral("IsInvert")))
        return {};
    // The drawing direction has no counterpart; it only has to be a valid integer.
    if (!integer(element, QStringLiteral("DravingDir")))
        return {};

    json.insert(json.value(QStringLiteral("Type")).toString(), shape);
    return json;
}
