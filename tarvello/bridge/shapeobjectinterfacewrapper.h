// A shape of the open project as QML edits it: the common properties plus line width, filling and inversion.
#pragma once

#include "boolobjectproperty.h"
#include "intobjectproperty.h"
#include "objectinterfacewrapper.h"

class ShapeObjectInterface;

class ShapeObjectInterfaceWrapper : public ObjectInterfaceWrapper
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(IntObjectProperty* lineWidth READ lineWidth CONSTANT FINAL)
    Q_PROPERTY(BoolObjectProperty* isFilled READ isFilled CONSTANT FINAL)
    Q_PROPERTY(BoolObjectProperty* isInverted READ isInverted CONSTANT FINAL)

public:
    // The library's shape numbers; the shape is chosen when the object is made, not edited here.
    enum class Type { None = -1, Rectangle = 0, Ellipse = 1, Line = 2, Polygon = 3 };
    Q_ENUM(Type)

    explicit ShapeObjectInterfaceWrapper(ObjectInterface* object);
    ~ShapeObjectInterfaceWrapper() override = default;

    IntObjectProperty* lineWidth() { return &m_lineWidth; }
    BoolObjectProperty* isFilled() { return &m_isFilled; }
    BoolObjectProperty* isInverted() { return &m_isInverted; }

    void reloadProperties() override;

private:
    IntObjectProperty m_lineWidth;
    BoolObjectProperty m_isFilled;
    BoolObjectProperty m_isInverted;
    ShapeObjectInterface* m_shape;
};
