/*
 * Holds the global variables as engines in a sorted map and translates between them and JSON.
 * `setVariable` finds an engine or makes one through `createVariable`, then loads and validates
 * it; `variableProperties` writes the same layout back. Pointers handed out stay owned by the map
 * and end with the removal of their variable. Operations that alter the map or load JSON raise
 * m_generation, which readers can compare with a value they kept.
 */
#include "globalvariablemanager.h"

#include "interfaces/variabletype.h"
#include "variables/variablecontent.h"
#include "variables/variableenginefactory.h"

#include <QJsonValue>

namespace {
using Type = ObjectInterface::PrintoutsObjectVariableType;
}

GlobalVariableManager& GlobalVariableManager::instance()
{
    static GlobalVariableManager manager;
    return manager;
}

GlobalVariableManager::GlobalVariableManager() = default;

GlobalVariableManager::~GlobalVariableManager() = default;

std::list<std::pair<QString, VariableContentInterface*>> GlobalVariableManager::globalVariables()
{
    std::list<std::pair<QString, VariableContentInterface*>> variables;
    for (const auto& [name, engine] : m_variables)
        variables.emplace_back(name, engine.get());
    return variables;
}

// The type's text is also the key of the engine's own properties: {"VariableType": T, T: {...}}.
// If the object under T is missing, the engine is given an empty one.
int GlobalVariableManager::setVariable(QString name, QJsonObject json)
{
    const QString typeKey = QStringLiteral("VariableType");
    if (!json.contains(typeKey))
        return 2;

    // A new name raises the counter twice, here and in `createVariable`, so only a difference
    // between two readings has meaning, not its size.
    ++m_generation;
    const QString typeText = json.value(typeKey).toString();
    const Type type = VariableType(typeText).type();
    const QJsonObject engineJson = json.value(typeText).toObject();
    int result = 0;

    VariableContent* engine = variable(name);
    // For a held name of another type the JSON is not applied, and the result then rests on
    // validating the engine as it stands.
    if (engine) {
        // The registry never changes a variable's type.
        if (engine->variableType() == type) {
            if (!engine->setProperties(engineJson))
                result = 1;
            // The state is set even when the properties reported an error, so result 1 still means
            // that the JSON was handed over in full.
            engine->setState(engineJson);
        }
    } else {
        engine = createVariable(name, type);
        // A type without engine stores nothing, so there is nothing to validate either.
        if (!engine)
            return 2;
        if (!engine->setProperties(engineJson))
            result = 1;
        engine->setState(engineJson);
    }

    if (!engine->validate().isEmpty())
        result = 1;
    return result;
}

QJsonObject GlobalVariableManager::variableProperties(QString name)
{
    VariableContent* engine = variable(name);
    if (!engine)
        return {};
    const QString typeText = VariableType(engine->variableType()).toString();
    return QJsonObject{{QStringLiteral("VariableType"), typeText}, {typeText, engine->toJson()}};
}

VariableContent* GlobalVariableManager::createVariable(QString name, ObjectInterface::PrintoutsObjectVariableType type)
{
    if (m_variables.contains(name))
        return nullptr;
    // Registry engines have no owner: they report nothing.
    std::unique_ptr<VariableContent> engine = makeVariableEngine(type, nullptr);
    if (!engine)
        return nullptr;
    engine->setIsGlobalObjectDefinition(true);
    ++m_generation;
    // The plain pointer is taken before the move, after which `engine` is null.
    VariableContent* created = engine.get();
    m_variables.emplace(std::move(name), std::move(engine));
    return created;
}

bool GlobalVariableManager::renameVariable(QString oldName, QString newName)
{
    // Tested before the extraction, because a node taken out and then refused by the insert would
    // destroy its engine. Renaming a variable to its own name also ends here with false.
    if (m_variables.contains(newName))
        return false;
    auto node = m_variables.extract(oldName);
    if (node.empty())
        return false;
    // Only the key of the extracted node changes; the engine keeps its address, so pointers to it
    // remain valid.
    node.key() = std::move(newName);
    m_variables.insert(std::move(node));
    ++m_generation;
    return true;
}

VariableContent* GlobalVariableManager::variable(QString name)
{
    const auto found = m_variables.find(name);
    return found == m_variables.end() ? nullptr : found->second.get();
}

bool GlobalVariableManager::removeVariable(QString name)
{
    if (m_variables.erase(name) == 0)
        return false;
    ++m_generation;
    return true;
}

void GlobalVariableManager::removeAll()
{
    // Destroys the engines, so pointers obtained earlier from `variable`, `createVariable` or
    // `globalVariables` must not be used afterwards.
    m_variables.clear();
    ++m_generation;
}
