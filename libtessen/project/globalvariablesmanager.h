/*
 * Exposes engines as VariableContentInterface pointers, so that callers do not depend on the
 * engine class or the registry's own header.
 */
#pragma once
// The program's entry to the global-variable registry: static functions with the registry's results.

#include "interfaces/objectinterface.h"
#include "interfaces/tessenexport.h"

#include <QJsonObject>
#include <QString>

#include <list>
#include <utility>

class VariableContentInterface;

class TESSEN_EXPORT GlobalVariablesManager
{
public:
    // The list is a snapshot: later additions or removals do not alter it, and its pointers do not
    // own the engines.
    static std::list<std::pair<QString, VariableContentInterface*>> globalVariables();
    static int setVariable(QString name, QJsonObject json);
    static QJsonObject variableProperties(QString name);
    static VariableContentInterface* createVariable(QString name, ObjectInterface::PrintoutsObjectVariableType type);
    static bool renameVariable(QString oldName, QString newName);
    static VariableContentInterface* variable(QString name);
    static bool removeVariable(QString name);
    static void removeAll();
};
