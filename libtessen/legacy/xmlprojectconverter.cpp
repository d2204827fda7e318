/*
 * Forwards its calls unchanged to ProjectManagerXmlReader, so that code using the library can
 * depend on this class alone and need not include the reader that does the work.
 */
#include "xmlprojectconverter.h"

#include "projectmanagerxmlreader.h"

std::pair<QJsonObject, QJsonObject> XmlProjectConverter::convertProject(QDomElement project, QDomElement storedState,
                                                                        PrinterTypes printerType)
{
    return ProjectManagerXmlReader::convertXmlProject(project, storedState, printerType);
}

quint32 XmlProjectConverter::getProjectUid(QJsonObject project)
{
    return ProjectManagerXmlReader::getProjectUid(project);
}

QJsonObject XmlProjectConverter::convertGlobalVariable(QDomElement variable, QDomElement storedState)
{
    return ProjectManagerXmlReader::convertGlobalVariable(variable, storedState);
}
