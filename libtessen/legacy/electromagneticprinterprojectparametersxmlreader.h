#pragma once
// Reads the legacy "PrintingParams" element into the parameters JSON of an electromagnetic printer.

#include "interfaces/tessenexport.h"

#include <QDomElement>
#include <QJsonObject>

class TESSEN_EXPORT ElectromagneticPrinterProjectParametersXmlReader
{
public:
    // The common parameters plus "DotSize"; empty when either part is refused.
    static QJsonObject convertXml(QDomElement parameters);
};
