// One variable engine of the library as QML edits it; the base of the six engine wrappers.
#pragma once

#include "fileobjectproperty.h"
#include "objectinterfacewrapper.h"

#include "interfaces/objectinterface.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class VariableContentInterface;

class VariableContentInterfaceWrapper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isGlobal READ isGlobal NOTIFY isGlobalChanged FINAL)
    Q_PROPERTY(bool isGlobalObjectDefinition READ isGlobalObjectDefinition CONSTANT FINAL)
    Q_PROPERTY(FileObjectProperty* globalObjectName READ globalObjectName CONSTANT FINAL)
    Q_PROPERTY(ObjectInterfaceWrapper::VariableType variableType READ variableType CONSTANT FINAL)

public:
    // The engine is not owned and must outlive the wrapper.
    explicit VariableContentInterfaceWrapper(VariableContentInterface* variable);
    ~VariableContentInterfaceWrapper() override = default;

    bool isGlobal() const { return m_isGlobal; }
    bool isGlobalObjectDefinition() const;
    FileObjectProperty* globalObjectName() { return &m_globalObjectName; }
    ObjectInterfaceWrapper::VariableType variableType() const;

    virtual void reloadProperties();
    // The engine's link to a global variable, or that variable itself, changed.
    virtual void onGlobalObjectChanged();
    // Marks the file properties from the owning object's list of unacceptable properties.
    virtual void applyValidation(const QList<ObjectInterface::ObjectParameters>& invalidParameters);

    VariableContentInterface* variable() const { return m_variable; }

signals:
    void isGlobalChanged();
    void propertyChanged();
    void propertyAboutToBeModified();

protected:
    // Makes the property's notices the wrapper's own.
    void forwardNotices(ObjectProperty& property);

private:
    bool m_isGlobal = false;
    FileObjectProperty m_globalObjectName;
    VariableContentInterface* m_variable;
};
