#pragma once
// Reads a legacy counter variable element into the counter JSON, three sections in cascade order.

#include "interfaces/tessenexport.h"

#include <QDomElement>
#include <QJsonObject>

class TESSEN_EXPORT CounterXmlReader
{
public:
    class TESSEN_EXPORT Section
    {
    public:
        // One section from the attributes suffixed "_<number>"; empty when one of them is refused.
        static QJsonObject convertXml(QDomElement variable, int number);
    };

    // Empty when "CascadeDir" does not parse or any section is empty.
    static QJsonObject convertXml(QDomElement variable);
};
