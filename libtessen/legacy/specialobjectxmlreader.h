#pragma once
// Stands for the legacy special object, which has no conversion: its result is always empty.

#include "interfaces/tessenexport.h"

#include <QDomElement>
#include <QJsonObject>

class TESSEN_EXPORT SpecialObjectXmlReader
{
public:
    static QJsonObject convertXml(QDomElement element, int uid);
};
