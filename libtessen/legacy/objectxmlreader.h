#pragma once
// Reads the attributes every legacy object element shares into the common object JSON keys.

#include "interfaces/tessenexport.h"

#include <QDomElement>
#include <QJsonObject>

class TESSEN_EXPORT ObjectXmlReader
{
public:
    // Empty when an integer does not parse, the object type is unknown or the autosize is out of range.
    static QJsonObject convertXml(QDomElement element, int uid);
};
