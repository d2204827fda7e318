#pragma once
// Reads a legacy image object element into the object JSON of an image object.

#include "interfaces/tessenexport.h"

#include <QDomElement>
#include <QJsonObject>

class TESSEN_EXPORT ImageObjectXmlReader
{
public:
    // Empty when the common attributes are refused.
    static QJsonObject convertXml(QDomElement element, int uid);
};
