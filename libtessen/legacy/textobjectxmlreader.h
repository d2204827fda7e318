#pragma once
// Reads a legacy text object element, with its variable, into the object JSON of a text object.

#include "interfaces/tessenexport.h"

#include <QDomElement>
#include <QJsonObject>
#include <QList>
#include <QString>

class TESSEN_EXPORT TextObjectXmlReader
{
public:
    // objectNames lists every object's name in document order, for resolving a link to a UID.
    // Empty on a refused attribute, a link to no object or a variable that converts to nothing.
    static QJsonObject convertXml(QDomElement element, int uid, const QList<QString>& objectNames,
                                  QDomElement variable);
};
