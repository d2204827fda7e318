#pragma once
// What every variable engine offers; the engine's own face is reached by a dynamic cast.

#include "objectinterface.h"
#include "tessenexport.h"

#include <QList>
#include <QString>

class TESSEN_EXPORT VariableContentInterface
{
public:
    virtual ObjectInterface::PrintoutsObjectVariableType variableType() = 0;
    virtual bool isGlobal() = 0;
    virtual QString globalObjectName() = 0;
    virtual bool globalObjectNameValidation(QString name) = 0;
    virtual bool isGlobalObjectDefinition() = 0;
    virtual QList<ObjectInterface::ObjectParameters> validate() = 0;

protected:
    ~VariableContentInterface() = default;
};
