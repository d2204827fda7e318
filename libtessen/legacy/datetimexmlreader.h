#pragma once
// Reads a legacy date-time variable element into the date-time JSON with a user-defined format.

#include "interfaces/tessenexport.h"

#include <QDomElement>
#include <QJsonObject>

class TESSEN_EXPORT DateTimeXmlReader
{
public:
    // Empty when the calendar type is outside 0 to 2 or an offset does not parse.
    static QJsonObject convertXml(QDomElement variable);
};
