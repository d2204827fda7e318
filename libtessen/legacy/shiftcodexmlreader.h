#pragma once
// Reads a legacy shift-code variable element and its shift elements into the shift-code JSON.

#include "interfaces/tessenexport.h"

#include <QDomElement>
#include <QJsonObject>

class TESSEN_EXPORT ShiftCodeXmlReader
{
public:
    // Empty when a shift's start time does not parse; an impossible time gives an empty time text.
    static QJsonObject convertXml(QDomElement variable);
};
