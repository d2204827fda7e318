// The kind of object the next click on the scene adds, as the object palette chose it.
#pragma once

#include "objectinterfacewrapper.h"
#include "shapeobjectinterfacewrapper.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The three choices do not affect each other: picking another object type leaves the variable and
// shape types as they were until they are set or reset.
class NewObjectType : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ObjectInterfaceWrapper::VariableType selectedVariableType READ selectedVariableType WRITE
                   setSelectedVariableType NOTIFY selectedVariableTypeChanged FINAL)
    Q_PROPERTY(ObjectInterfaceWrapper::ObjectType selectedObjectType READ selectedObjectType WRITE setSelectedObjectType
                   NOTIFY selectedObjectTypeChanged FINAL)
    Q_PROPERTY(ShapeObjectInterfaceWrapper::Type selectedShapeType READ selectedShapeType WRITE setSelectedShapeType
                   NOTIFY selectedShapeTypeChanged FINAL)

public:
    NewObjectType() = default;

    ObjectInterfaceWrapper::VariableType selectedVariableType() const { return m_selectedVariableType; }
    ObjectInterfaceWrapper::ObjectType selectedObjectType() const { return m_selectedObjectType; }
    ShapeObjectInterfaceWrapper::Type selectedShapeType() const { return m_selectedShapeType; }
    void setSelectedVariableType(ObjectInterfaceWrapper::VariableType variableType);
    void setSelectedObjectType(ObjectInterfaceWrapper::ObjectType objectType);
    // Takes the shape type whatever the object type is, so keeping the two in step is up to the
    // caller.
    void setSelectedShapeType(ShapeObjectInterfaceWrapper::Type shapeType);

    // Back to "nothing chosen", so the next click selects.
    void reset();

signals:
    // Sent after the new value is stored, so the argument and the getter agree unless an earlier
    // listener has set it again.
    void selectedVariableTypeChanged(ObjectInterfaceWrapper::VariableType variableType);
    void selectedObjectTypeChanged(ObjectInterfaceWrapper::ObjectType objectType);
    void selectedShapeTypeChanged(ShapeObjectInterfaceWrapper::Type shapeType);

private:
    // These starting values are the ones reset goes back to, so resetting a fresh object emits
    // nothing.
    ObjectInterfaceWrapper::VariableType m_selectedVariableType = ObjectInterfaceWrapper::VariableType::None;
    // None is -1 here because 0 already means Text; for the variable type None is 0, so the two
    // cannot be tested by the same number.
    ObjectInterfaceWrapper::ObjectType m_selectedObjectType = ObjectInterfaceWrapper::ObjectType::None;
    ShapeObjectInterfaceWrapper::Type m_selectedShapeType = ShapeObjectInterfaceWrapper::Type::None;
};
