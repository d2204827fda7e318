#pragma once
// Reads the legacy "PrintingParams" element into the printing parameters JSON common to all printers.

#include "interfaces/tessenexport.h"

#include <QDomElement>
#include <QJsonObject>

class TESSEN_EXPORT ProjectParametersXmlReader
{
public:
    // Without "DotSize"; empty when an integer does not parse. Ranges are left to the project's validation.
    static QJsonObject convertXml(QDomElement parameters);
};
