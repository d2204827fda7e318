#pragma once
// Converts legacy projects and global variables into their JSON forms and checks a converted project.

#include "interfaces/printertype.h"
#include "interfaces/tessenexport.h"

#include <QDomElement>
#include <QJsonObject>

#include <utility>

class TESSEN_EXPORT ProjectManagerXmlReader
{
public:
    // The project JSON and the objects-state JSON; both empty when anything is refused, the converted
    // project included. The XML does not name the printer model, so the caller does.
    static std::pair<QJsonObject, QJsonObject> convertXmlProject(QDomElement project, QDomElement storedState,
                                                                 PrinterTypes printerType);
    // "UID" as an unsigned 32-bit number; 0 when it is absent or no such number.
    static quint32 getProjectUid(QJsonObject project);
    // The global-variable JSON with its stored state; empty when refused. A null state element is allowed.
    static QJsonObject convertGlobalVariable(QDomElement variable, QDomElement storedState);
    // Whether the project loads into a scratch project manager with no errors but missing files and scripts.
    static bool validateConvertedProject(QJsonObject project);
};
