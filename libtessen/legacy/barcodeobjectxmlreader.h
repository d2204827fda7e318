#pragma once
// Reads a legacy barcode object element, with its variable, into the object JSON of a barcode object.

#include "interfaces/tessenexport.h"

#include <QDomElement>
#include <QJsonObject>

class TESSEN_EXPORT BarcodeObjectXmlReader
{
public:
    // Empty on a refused attribute, an unsupported symbology or a variable that converts to nothing.
    static QJsonObject convertXml(QDomElement element, int uid, QDomElement variable);
};
