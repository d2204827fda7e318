#pragma once
// The library's entry for converting legacy XML projects and global variables into their JSON forms.

#include "interfaces/printertype.h"
#include "interfaces/tessenexport.h"

#include <QDomElement>
#include <QJsonObject>

#include <utility>

class TESSEN_EXPORT XmlProjectConverter
{
public:
    // The project JSON and the objects-state JSON, both empty on failure; storedState may be null.
    static std::pair<QJsonObject, QJsonObject> convertProject(QDomElement project, QDomElement storedState,
                                                              PrinterTypes printerType);
    // 0 when the project JSON has no usable "UID".
    static quint32 getProjectUid(QJsonObject project);
    // The global-variable JSON, empty on failure; storedState may be null.
    static QJsonObject convertGlobalVariable(QDomElement variable, QDomElement storedState);
};
