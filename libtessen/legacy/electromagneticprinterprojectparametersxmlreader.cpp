/*
 * Builds on the common parameters and adds the dot size last, so an absent "DotSize" is stored as
 * -1 rather than refused.
 */
#include "electromagneticprinterprojectparametersxmlreader.h"

#include "legacyxml.h"
#include "projectparametersxmlreader.h"

QJsonObject ElectromagneticPrinterProjectParametersXmlReader::convertXml(QDomElement parameters)
{
    QJsonObject json = ProjectParametersXmlReader::convertXml(parameters);
    if (json.isEmpty() || !legacyxml::copyInteger(parameters, QStringLiteral("DotSize"), json, QStringLiteral("DotSize")))
        return {};
    return json;
}
