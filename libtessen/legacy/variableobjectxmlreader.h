#pragma once
// Reads a legacy variable element into the variable part of an object, and a variable's stored state.

#include "interfaces/tessenexport.h"

#include <QDomElement>
#include <QJsonObject>
#include <QString>

class TESSEN_EXPORT VariableObjectXmlReader
{
public:
    // {"VariableType": type text, type text: engine JSON}; empty for an unknown type or an empty engine JSON.
    static QJsonObject convertXml(QDomElement variable);
    // {"CounterValues": [...]} or {"LastReadLine": n} by the JSON variable type text; empty otherwise.
    static QJsonObject convertXmlObjectState(QString variableType, QDomElement state);
};
