/*
 * Builds barcode JSON from a legacy element in steps: the common object part first, then the
 * barcode's own settings, then its variable. Each step that fails returns an empty object, so a
 * caller gets a whole conversion or nothing, not a half-filled one.
 */
#include "barcodeobjectxmlreader.h"

#include "legacyxml.h"
#include "objects/barcodeobject.h"
#include "objectxmlreader.h"

#include <QJsonArray>

#include <optional>

namespace {

using Border = BarcodeObjectInterface::BorderType;

// Only the symbologies the library draws, named "Ex:" and their number.
std::optional<QString> symbology(QString legacyId)
{
    // "Ex:20" leaves "20", which is then checked against the known symbologies.
    const QString prefix = QStringLiteral("Ex:");
    if (!legacyId.contains(prefix))
        return std::nullopt;
    bool ok = false;
    const int number = legacyId.remove(prefix).toInt(&ok, 10);
    // toInt returns 0 on failure, so ok is needed to tell bad text from a real 0.
    if (!ok || !BarcodeObject::Type::isIntValid(number))
        return std::nullopt;
    return BarcodeObject::Type(BarcodeObjectInterface::BarcodeType(number)).toString();
}

// The legacy autosize doubles as the border; left and right alone did not exist.
std::optional<Border> border(int legacyAutosize)
{
    switch (legacyAutosize) {
    case 0:
        return Border::None;
    case 1:
        return Border::TopAndBottom;
    case 2:
        return Border::Box;
    default:
        return std::nullopt;
    }
}

}

QJsonObject BarcodeObjectXmlReader::convertXml(QDomElement element, int uid, QDomElement variable)
{
    using namespace legacyxml;

    // The common part also supplies the "Type" text that names the barcode block at the end.
    QJsonObject json = ObjectXmlReader::convertXml(element, uid);
    if (json.isEmpty())
        return {};

    QJsonObject barcode;
    if (!copyInteger(element, QStringLiteral("Scale"), barcode, QStringLiteral("Scale")))
        return {};
    const std::optional<QString> type = symbology(text(element, QStringLiteral("BarcodeID")));
    if (!type)
        return {};
    barcode.insert(QStringLiteral("Type"), *type);

    const std::optional<int> autosize = integer(element, QStringLiteral("AutoSize"));
    // An unreadable AutoSize and an unknown one such as 3 both end without a border and are
    // refused below.
    const std::optional<Border> borderType = autosize ? border(*autosize) : std::nullopt;
    if (!borderType)
        return {};
    barcode.insert(QStringLiteral("BorderType"), BarcodeObject::Border(*borderType).toString());

    if (!copyInteger(element, QStringLiteral("BorderSize"), barcode, QStringLiteral("BorderSize"))
        || !copyFlag(element, QStringLiteral("Invert"), barcode, QStringLiteral("IsInvert"))
        || !copyInteger(element, QStringLiteral("BarcodeHeight"), barcode, QStringLiteral("Height")))
        return {};
    // The content is taken as it is; no text is refused here.
    barcode.insert(QStringLiteral("Content"), text(element, QStringLiteral("Text")));
    // The link and the tags are not read from the element: they get the same values for every
    // converted barcode.
    barcode.insert(QStringLiteral("IsLinked"), -1);
    barcode.insert(QStringLiteral("Tags"), QJsonArray());

    // Must run before the insert below, which stores a copy: anything added to barcode afterwards
    // would be missing from the result.
    if (!addVariable(variable, barcode))
        return {};
    // The settings go under a key equal to the object's own type text, beside the common
    // properties.
    json.insert(json.value(QStringLiteral("Type")).toString(), barcode);
    return json;
}
