/*
 * Binds a shape's line width, filling and inversion to the library object through closures, each
 * property reading, writing and asking its rules there.
 */
#include "shapeobjectinterfacewrapper.h"

#include "interfaces/shapeobjectinterface.h"

ShapeObjectInterfaceWrapper::ShapeObjectInterfaceWrapper(ObjectInterface* object)
    : ObjectInterfaceWrapper(object)
    , m_shape(dynamic_cast<ShapeObjectInterface*>(object))
{
    // The closures hold this pointer and call through it unchecked, so the object must be a shape:
    // for another kind the cast gives null.
    ShapeObjectInterface* s = m_shape;

    m_lineWidth.setGetter([s] { return s->lineWidth(); });
    m_lineWidth.setSetter([s](int value) { s->setLineWidth(value); });
    m_lineWidth.setValidator([s] { return s->lineWidthValidator(); });

    // A line has no inside to fill.
    m_isFilled.setGetter([s] { return s->isFilled(); });
    m_isFilled.setSetter([s](bool value) { s->setFilled(value); });
    m_isFilled.setEnabledRule([s] { return s->shapeType() != ShapeObjectInterface::ShapeType::Line; });

    // Inverting clears dots under the shape, which only a transparent shape lets through.
    m_isInverted.setGetter([s] { return s->isInverted(); });
    m_isInverted.setSetter([s](bool value) { s->setInverted(value); });
    m_isInverted.setEnabledRule([s] { return s->transparency(); });

    // Placed after the common binding so that all three properties, once bound, report through
    // this wrapper.
    forwardNotices(m_lineWidth);
    forwardNotices(m_isFilled);
    forwardNotices(m_isInverted);
}

void ShapeObjectInterfaceWrapper::reloadProperties()
{
    // Common properties are re-read first, then the shape's own.
    ObjectInterfaceWrapper::reloadProperties();
    m_lineWidth.reload();
    m_isFilled.reload();
    m_isInverted.reload();
}
