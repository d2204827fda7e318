#pragma once
// Reads a legacy shape object element into the object JSON of a shape object.

#include "interfaces/tessenexport.h"

#include <QDomElement>
#include <QJsonObject>

class TESSEN_EXPORT ShapeObjectXmlReader
{
public:
    // Empty on a refused attribute or a shape type outside rectangle, ellipse and line.
    static QJsonObject convertXml(QDomElement element, int uid);
};
