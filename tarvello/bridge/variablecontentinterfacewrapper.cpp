/*
 * Holds what the variable wrappers share: the link to a global variable, the isGlobal flag and the
 * forwarding of property notices. It also decides, after an object's engine was replaced, whether
 * the existing wrapper can go on with the new one. In that case the order is follow(), startOver()
 * and then a reload by the caller.
 */
#include "variablecontentinterfacewrapper.h"

#include "objectvariables.h"

#include "interfaces/variablecontentinterface.h"

#include <QJSEngine>

VariableContentInterfaceWrapper::VariableContentInterfaceWrapper(VariableContentInterface* variable)
    : m_variable(variable)
{
    // QML receives wrappers as values and results; its engine must never delete them.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    // Kept as a copy so that reloadProperties() can tell whether the engine's answer has changed
    // since.
    m_isGlobal = m_variable->isGlobal();
    m_globalObjectName.setGetter([this] { return m_variable->globalObjectName(); });
    // Only the kinds that a global variable can stand for take a link.
    if (isGlobalVariableType(variable->variableType()))
        m_globalObjectName.setSetter([this](const QString& name) { linkToGlobalVariable(m_variable, name); });
    // A virtual call through the slot, so the most derived wrapper rebuilds what the new link replaced.
    connect(&m_globalObjectName, &ObjectProperty::edited, this, &VariableContentInterfaceWrapper::onGlobalObjectChanged);
    // These two connections match forwardNotices(); only the edited notice takes another way,
    // through the slot, where a derived wrapper can act on the new link.
    connect(&m_globalObjectName, &ObjectProperty::valueChanged, this, &VariableContentInterfaceWrapper::shownChanged);
    connect(&m_globalObjectName, &ObjectProperty::valueAboutToBeModified, this,
            &VariableContentInterfaceWrapper::propertyAboutToBeModified);
}

bool VariableContentInterfaceWrapper::isGlobalObjectDefinition() const
{
    return m_variable->isGlobalObjectDefinition();
}

ObjectInterfaceWrapper::VariableType VariableContentInterfaceWrapper::variableType() const
{
    return ObjectInterfaceWrapper::VariableType(m_variable->variableType());
}

void VariableContentInterfaceWrapper::reloadProperties()
{
    m_globalObjectName.reload();
    const bool isGlobal = m_variable->isGlobal();
    if (isGlobal != m_isGlobal) {
        // Stored before the signal, so that a listener reading isGlobal gets the new value.
        m_isGlobal = isGlobal;
        emit isGlobalChanged();
    }
}

bool VariableContentInterfaceWrapper::follow(VariableContentInterface*)
{
    // Refuses by default; a wrapper that can change engines overrides this, usually through
    // followAs().
    return false;
}

void VariableContentInterfaceWrapper::onGlobalObjectChanged()
{
    // An override has to emit this too, or call the base, for the owning object to learn of the
    // edit.
    emit propertyChanged();
}

void VariableContentInterfaceWrapper::applyValidation(const QList<ObjectInterface::ObjectParameters>& invalidParameters)
{
    m_globalObjectName.setIsValid(!invalidParameters.contains(ObjectInterface::ObjectParameters::GlobalObject));
}

void VariableContentInterfaceWrapper::forwardNotices(ObjectProperty& property)
{
    connect(&property, &ObjectProperty::edited, this, &VariableContentInterfaceWrapper::propertyChanged);
    connect(&property, &ObjectProperty::valueChanged, this, &VariableContentInterfaceWrapper::shownChanged);
    connect(&property, &ObjectProperty::valueAboutToBeModified, this,
            &VariableContentInterfaceWrapper::propertyAboutToBeModified);
}

bool followVariableEngine(VariableContentInterfaceWrapper* wrapper, VariableContentInterface* engine)
{
    // Without a wrapper and without an engine there is nothing to follow, which counts as success;
    // with just one of them the two do not match.
    if (!wrapper || !engine)
        return !wrapper && !engine;
    // The engine replaced is gone: only its address is compared.
    if (wrapper->variable() != engine && !wrapper->follow(engine))
        return false;
    // Runs even when the engine is still the same one, so choices made in the pages are dropped in
    // both cases.
    wrapper->startOver();
    return true;
}
