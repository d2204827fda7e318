/*
 * Refuses each special object, so a project holding one is refused.
 */
#include "specialobjectxmlreader.h"

QJsonObject SpecialObjectXmlReader::convertXml(QDomElement, int)
{
    return {};
}
