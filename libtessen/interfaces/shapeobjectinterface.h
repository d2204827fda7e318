/*
 * Gives access to the settings of a shape: its kind, line width, filling and inversion. The
 * virtual base keeps a single ObjectInterface in a class that joins several faces.
 */
#pragma once
// The typed face of a shape object, reached by a dynamic cast from ObjectInterface.

#include "objectinterface.h"
#include "tessenexport.h"

#include <cstdint>

class TESSEN_EXPORT ShapeObjectInterface : public virtual ObjectInterface
{
public:
    // None is -1, so the underlying type must stay signed.
    enum class ShapeType : std::int8_t { None = -1, Rectangle = 0, Ellipse = 1, Line = 2, Polygon = 3 };

    virtual ShapeType shapeType() = 0;
    virtual void setShapeType(ShapeType type) = 0;
    virtual int lineWidth() = 0;
    virtual void setLineWidth(int width) = 0;
    virtual std::unique_ptr<QIntValidator> lineWidthValidator() = 0;
    virtual bool isFilled() = 0;
    virtual void setFilled(bool filled) = 0;
    virtual bool isInverted() = 0;
    virtual void setInverted(bool inverted) = 0;

protected:
    // Protected, so no shape can be deleted through this face.
    ~ShapeObjectInterface() = default;
};
