/*
 * Builds the part of the object JSON that does not depend on the kind of object. The image and
 * shape readers call it first, stop if it is empty, and then add their own sub-object under the
 * type text it stored. The type must be known before the autosize is handled, since shapes do not
 * read that attribute.
 */
#include "objectxmlreader.h"

#include "interfaces/objecttype.h"
#include "legacyxml.h"
#include "objects/objectautosize.h"

#include <optional>

namespace {

using Type = ObjectInterface::PrintoutsObject;
using Autosize = ObjectInterface::AutosizeOption;

std::optional<Type> objectType(const QString& legacyType)
{
    if (legacyType == QLatin1String("TextObject"))
        return Type::Text;
    if (legacyType == QLatin1String("BarcodeObject"))
        return Type::Barcode;
    if (legacyType == QLatin1String("ShapeObject"))
        return Type::Shape;
    if (legacyType == QLatin1String("ImageObject"))
        return Type::Image;
    if (legacyType == QLatin1String("SpecialObject"))
        return Type::Special;
    return std::nullopt;
}

}

QJsonObject ObjectXmlReader::convertXml(QDomElement element, int uid)
{
    using namespace legacyxml;

    QJsonObject json{{QStringLiteral("UID"), uid}};
    if (!copyInteger(element, QStringLiteral("x"), json, QStringLiteral("X"))
        || !copyInteger(element, QStringLiteral("y"), json, QStringLiteral("Y")))
        return {};
    // The uid doubles as the stacking value, so a caller that numbers objects in document order
    // gives later ones a higher Z.
    json.insert(QStringLiteral("Z"), uid);
    if (!copyInteger(element, QStringLiteral("h"), json, QStringLiteral("Height"))
        || !copyInteger(element, QStringLiteral("w"), json, QStringLiteral("Width"))
        || !copyFlag(element, QStringLiteral("Transparent"), json, QStringLiteral("Transparency")))
        return {};
    json.insert(QStringLiteral("Name"), text(element, QStringLiteral("ObjectName")));

    const std::optional<Type> type = objectType(text(element, QStringLiteral("ObjectType")));
    if (!type)
        return {};
    json.insert(QStringLiteral("Type"), ObjectType(*type).toString());

    // A legacy shape had no autosize of its own.
    if (*type == Type::Shape) {
        json.insert(QStringLiteral("AutoSize"), ObjectAutosize(Autosize::FitFrameToContent).toString());
    } else {
        // An absent autosize reads as -1 and is refused, so objects other than shapes need the
        // attribute.
        const std::optional<int> autosize = integer(element, QStringLiteral("AutoSize"));
        if (!autosize || *autosize < 0 || *autosize > 2)
            return {};
        json.insert(QStringLiteral("AutoSize"), ObjectAutosize(Autosize(*autosize)).toString());
    }

    if (!copyInteger(element, QStringLiteral("ObjectRotate"), json, QStringLiteral("RotationAngle")))
        return {};
    // The lock and the edit-before-printing entry are fixed, not read from the element, while an
    // absent "Editable" counts as true.
    json.insert(QStringLiteral("IsLocked"), false);
    if (!copyFlag(element, QStringLiteral("Editable"), json, QStringLiteral("IsEditableByAll")))
        return {};
    json.insert(QStringLiteral("EditBeforeStartPrinting"), false);
    return json;
}
