/*
 * Passes each call on to the single GlobalVariableManager, which is created by the first call that
 * reaches it. No state is kept here, so changes made through either class are seen by both.
 */
#include "globalvariablesmanager.h"

#include "globalvariablemanager.h"
#include "variables/variablecontent.h"

std::list<std::pair<QString, VariableContentInterface*>> GlobalVariablesManager::globalVariables()
{
    return GlobalVariableManager::instance().globalVariables();
}

int GlobalVariablesManager::setVariable(QString name, QJsonObject json)
{
    return GlobalVariableManager::instance().setVariable(std::move(name), std::move(json));
}

QJsonObject GlobalVariablesManager::variableProperties(QString name)
{
    return GlobalVariableManager::instance().variableProperties(std::move(name));
}

VariableContentInterface* GlobalVariablesManager::createVariable(QString name,
                                                                 ObjectInterface::PrintoutsObjectVariableType type)
{
    // The registry returns a VariableContent pointer, which converts to its interface base here;
    // that conversion needs the full class definition, hence the include of variablecontent.h.
    // Null passes through as null.
    return GlobalVariableManager::instance().createVariable(std::move(name), type);
}

bool GlobalVariablesManager::renameVariable(QString oldName, QString newName)
{
    return GlobalVariableManager::instance().renameVariable(std::move(oldName), std::move(newName));
}

VariableContentInterface* GlobalVariablesManager::variable(QString name)
{
    return GlobalVariableManager::instance().variable(std::move(name));
}

bool GlobalVariablesManager::removeVariable(QString name)
{
    // Ends the life of the engine, so interface pointers to it obtained earlier dangle after a
    // true result.
    return GlobalVariableManager::instance().removeVariable(std::move(name));
}

void GlobalVariablesManager::removeAll()
{
    GlobalVariableManager::instance().removeAll();
}
