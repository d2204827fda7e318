/*
 * Ignores its element and gives an empty object for any input.
 */
#include "communicationportxmlreader.h"

QJsonObject CommunicationPortXmlReader::convertXml(QDomElement)
{
    return {};
}
