/*
 * Keeps three separate choices, each stored before its signal goes out and silent when set to the
 * value it already has; resetting runs through the same setters.
 */
#include "newobjecttype.h"

void NewObjectType::setSelectedVariableType(ObjectInterfaceWrapper::VariableType variableType)
{
    if (variableType == m_selectedVariableType)
        return;
    m_selectedVariableType = variableType;
    emit selectedVariableTypeChanged(variableType);
}

void NewObjectType::setSelectedObjectType(ObjectInterfaceWrapper::ObjectType objectType)
{
    if (objectType == m_selectedObjectType)
        return;
    m_selectedObjectType = objectType;
    emit selectedObjectTypeChanged(objectType);
}

void NewObjectType::setSelectedShapeType(ShapeObjectInterfaceWrapper::Type shapeType)
{
    if (shapeType == m_selectedShapeType)
        return;
    m_selectedShapeType = shapeType;
    emit selectedShapeTypeChanged(shapeType);
}

void NewObjectType::reset()
{
    // Each setter signals on its own, so a listener to this first change can still read the old
    // variable and shape types.
    setSelectedObjectType(ObjectInterfaceWrapper::ObjectType::None);
    setSelectedVariableType(ObjectInterfaceWrapper::VariableType::None);
    setSelectedShapeType(ShapeObjectInterfaceWrapper::Type::None);
}
