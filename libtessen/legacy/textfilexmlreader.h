#pragma once
// Reads a legacy text-file variable element into the text-file JSON.

#include "interfaces/tessenexport.h"

#include <QDomElement>
#include <QJsonObject>

class TESSEN_EXPORT TextFileXmlReader
{
public:
    // Empty when a line number does not parse or the start mode is neither 0 nor 1.
    static QJsonObject convertXml(QDomElement variable);
};
