#pragma once
// What a variable engine or a script may ask of the object that owns it.

#include "objectinterface.h"
#include "tessenexport.h"

#include <QString>

class ObjectToProjectInterface;

class TESSEN_EXPORT VariableContentToObjectInterface
{
public:
    virtual void setStatus(ObjectInterface::ObjectStatus status) = 0;
    virtual ObjectInterface::ObjectStatus status() = 0;
    virtual ObjectToProjectInterface* project() = 0;
    virtual QString name() = 0;
    // For a thread that feeds the engine while another renders: safe at any time; the status
    // shows from the owner's next printer-face render on.
    virtual void reportStatus(ObjectInterface::ObjectStatus status) = 0;
    // The engine's settings, which the owner's JSON holds, changed.
    virtual void engineSettingsChanged() {}

protected:
    ~VariableContentToObjectInterface() = default;
};
