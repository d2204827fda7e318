/*
 * Gives variable engines their shared behaviour: the link to a global variable, the reports to an
 * owner and empty print hooks for engines that need none. Linking by name stores the registry's
 * generation and the global's settings; following later compares the generation first, then the
 * settings, and applies them again only when both differ. The setters end in settingsChanged,
 * which tells the owner, if there is one.
 */
#include "variablecontent.h"

#include "interfaces/objecttoprojectinterface.h"
#include "interfaces/variablecontenttoobjectinterface.h"
#include "project/globalvariablemanager.h"

VariableContent::VariableContent(VariableContentToObjectInterface* owner)
    : m_owner(owner)
{
}

VariableContent::~VariableContent() = default;

ObjectInterface::PrintoutsObjectVariableType VariableContent::variableType()
{
    return m_variableType.type();
}

bool VariableContent::isGlobal()
{
    return !m_globalName.isEmpty();
}

QString VariableContent::globalObjectName()
{
    return m_globalName;
}

bool VariableContent::globalObjectNameValidation(QString name)
{
    // An empty name passes because it means no link, as isGlobal reads it.
    return name.isEmpty() || GlobalVariableManager::instance().variable(name) != nullptr;
}

bool VariableContent::isGlobalObjectDefinition()
{
    return m_isGlobalObjectDefinition;
}

QList<ObjectInterface::ObjectParameters> VariableContent::validate()
{
    return {};
}

void VariableContent::setIsGlobalObjectDefinition(bool definition)
{
    m_isGlobalObjectDefinition = definition;
    settingsChanged();
}

void VariableContent::settingsChanged()
{
    if (m_owner)
        m_owner->engineSettingsChanged();
}

void VariableContent::onPrintStart()
{
}

void VariableContent::onNextPrintout()
{
}

void VariableContent::onPrintoutFinish()
{
}

void VariableContent::onPrintStop()
{
}

void VariableContent::setState(QJsonObject)
{
}

QJsonObject VariableContent::getState()
{
    return {};
}

void VariableContent::setVariableType(ObjectInterface::PrintoutsObjectVariableType type)
{
    m_variableType = VariableType(type);
    settingsChanged();
}

void VariableContent::setGlobalName(QString name)
{
    m_globalName = std::move(name);
    // Each engine takes the global's settings right after naming it, so they are what it takes.
    m_linkedGeneration = GlobalVariableManager::instance().generation();
    // A name the registry does not hold still links, with no settings stored; once a reload brings
    // that variable, the comparison in followGlobalVariable differs and the link is made again.
    m_linkedGlobal = m_globalName.isEmpty() ? std::nullopt : globalVariableJson(m_globalName);
    settingsChanged();
}

bool VariableContent::followGlobalVariable()
{
    if (!isGlobal())
        return false;
    const quint64 generation = GlobalVariableManager::instance().generation();
    if (generation == m_linkedGeneration)
        return false;
    // Stored before the settings are compared, so an unchanged global costs one comparison per
    // reload. Linked at generation 4 and now at 5 with equal settings, this stores 5 and returns
    // false; the next call stops at the generation test.
    m_linkedGeneration = generation;
    // A reload that gives the variable back as it was changes nothing.
    if (globalVariableJson(m_globalName) == m_linkedGlobal)
        return false;
    // The engine's own settings first, then the global's as the registry holds it now, or the
    // status of a global gone: what a load of the project's JSON gives.
    setProperties(toJson());
    return true;
}

QString VariableContent::followedFile()
{
    // Linked engines share one name whichever global they use, because the stamp belongs to the
    // whole registry.
    return isGlobal() ? QStringLiteral("global") : QString();
}

QByteArray VariableContent::followedStamp()
{
    // Any reload of the registry may change any linked engine.
    return isGlobal() ? QByteArray::number(GlobalVariableManager::instance().generation()) : QByteArray();
}

bool VariableContent::ownerIsInEditorMode() const
{
    // Having no owner, or an owner without a project, counts as not being in the editor.
    if (!m_owner)
        return false;
    ObjectToProjectInterface* project = m_owner->project();
    return project && project->mode() == ProjectMode::Editor;
}

void VariableContent::setOwnerStatus(ObjectInterface::ObjectStatus status)
{
    if (m_owner)
        m_owner->setStatus(status);
}

void VariableContent::clearOwnerStatus(ObjectInterface::ObjectStatus status)
{
    if (m_owner && m_owner->status() == status)
        m_owner->setStatus(ObjectInterface::ObjectStatus::Ok);
}

QJsonObject VariableContent::jsonWithoutGlobalName()
{
    QJsonObject json = toJson();
    json.remove(QStringLiteral("GlobalObjectName"));
    return json;
}

std::optional<QJsonObject> VariableContent::globalVariableJson(const QString& name)
{
    VariableContent* global = GlobalVariableManager::instance().variable(name);
    if (!global)
        return std::nullopt;
    return global->toJson();
}
