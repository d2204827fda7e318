#pragma once
// The process-wide registry of global variables: one engine per name, owned here.

#include "interfaces/objectinterface.h"
#include "interfaces/tessenexport.h"

#include <QJsonObject>
#include <QString>

#include <list>
#include <map>
#include <memory>
#include <utility>

class VariableContent;
class VariableContentInterface;

class TESSEN_EXPORT GlobalVariableManager
{
public:
    static GlobalVariableManager& instance();

    GlobalVariableManager(const GlobalVariableManager&) = delete;
    GlobalVariableManager& operator=(const GlobalVariableManager&) = delete;

    // In the order of QString comparison, so upper-case names come first.
    std::list<std::pair<QString, VariableContentInterface*>> globalVariables();
    // 0 applied and valid, 1 applied with an error or not valid, 2 no "VariableType" or, for a new
    // name, no engine of that type (nothing is stored). A held name never changes its type.
    int setVariable(QString name, QJsonObject json);
    // Empty for a name the registry does not hold.
    QJsonObject variableProperties(QString name);
    // Null when the name is taken or the type has no engine.
    VariableContent* createVariable(QString name, ObjectInterface::PrintoutsObjectVariableType type);
    // Moves the same engine; false when the old name is missing or the new one taken.
    bool renameVariable(QString oldName, QString newName);
    VariableContent* variable(QString name);
    bool removeVariable(QString name);
    void removeAll();
    // Counts the changes of what the registry holds through these operations (not the in-place edits
    // of a variable being edited), so that a linked engine notices a reload cheaply.
    quint64 generation() const { return m_generation; }

private:
    GlobalVariableManager();
    ~GlobalVariableManager();

    std::map<QString, std::unique_ptr<VariableContent>> m_variables;
    quint64 m_generation = 0;
};
