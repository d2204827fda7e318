#pragma once
// Stands for the legacy calendar variable, which has no conversion: its result is always empty.

#include "interfaces/tessenexport.h"

#include <QDomElement>
#include <QJsonObject>

class TESSEN_EXPORT CalendarXmlReader
{
public:
    static QJsonObject convertXml(QDomElement variable);
};
