// One variable engine of the library as QML edits it; the base of the six engine wrappers.
#pragma once

#include "editedvariableinterface.h"
#include "fileobjectproperty.h"
#include "objectinterfacewrapper.h"

#include "interfaces/objectinterface.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class VariableContentInterface;

class VariableContentInterfaceWrapper : public EditedVariableInterface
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

    void reloadProperties() override;
    // Points the wrapper at the engine that took its engine's place in the same object (undo and
    // redo make an object's engine anew); the caller then reloads. False for the kinds whose
    // wrappers cannot follow and are made anew instead.
    virtual bool follow(VariableContentInterface* variable);
    // After undo or redo: forgets what the pages chose in the wrapper, which a new one would not hold.
    virtual void startOver() {}
    // The engine's link to a global variable, or that variable itself, changed.
    virtual void onGlobalObjectChanged();
    // Marks the file properties from the owning object's list of unacceptable properties.
    virtual void applyValidation(const QList<ObjectInterface::ObjectParameters>& invalidParameters);

    VariableContentInterface* variable() const { return m_variable; }

signals:
    void isGlobalChanged();
    // An edit changed the variable, as for the object's own propertyChanged.
    void propertyChanged();
    // A value shown changed, by an edit or by a re-read: views made from several values follow it.
    void shownChanged();

protected:
    // Makes the property's notices the wrapper's own.
    void forwardNotices(ObjectProperty& property);
    // Follows an engine of the kind the typed pointer names, setting both; false for another kind.
    template <typename Engine>
    bool followAs(VariableContentInterface* variable, Engine*& typed)
    {
        // The engine classes derive from both interfaces side by side: a cross-cast.
        auto* engine = dynamic_cast<Engine*>(variable);
        if (!engine)
            return false;
        m_variable = variable;
        typed = engine;
        return true;
    }

private:
    bool m_isGlobal = false;
    FileObjectProperty m_globalObjectName;
    VariableContentInterface* m_variable;
};

// Whether an object's variable wrapper (null for none) shows its engine (null for none) now, following
// it to a new engine of the same kind where it can.
bool followVariableEngine(VariableContentInterfaceWrapper* wrapper, VariableContentInterface* engine);
