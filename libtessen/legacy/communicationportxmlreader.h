#pragma once
// Stands for the legacy communication-port variable, which has no conversion: its result is always empty.

#include "interfaces/tessenexport.h"

#include <QDomElement>
#include <QJsonObject>

class TESSEN_EXPORT CommunicationPortXmlReader
{
public:
    static QJsonObject convertXml(QDomElement variable);
};
