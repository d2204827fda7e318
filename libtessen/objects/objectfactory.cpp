/*
 * Builds objects by type in makeObject, which the other two functions share: createObject adds a
 * variable engine and a fresh uid, while copyObject fills the new object from the source's JSON. A
 * type that makeObject does not know comes back as null from all three.
 */
#include "objectfactory.h"

#include "barcodeobject.h"
#include "imageobject.h"
#include "object.h"
#include "shapeobject.h"
#include "specialobject.h"
#include "textobject.h"

std::unique_ptr<Object> ObjectFactory::makeObject(ObjectInterface::PrintoutsObject type,
                                                  ObjectToProjectInterface* project)
{
    switch (type) {
    case ObjectInterface::PrintoutsObject::Text:
        return std::make_unique<TextObject>(project);
    case ObjectInterface::PrintoutsObject::Barcode:
        return std::make_unique<BarcodeObject>(project);
    case ObjectInterface::PrintoutsObject::Shape:
        return std::make_unique<ShapeObject>(project);
    case ObjectInterface::PrintoutsObject::Image:
        return std::make_unique<ImageObject>(project);
    case ObjectInterface::PrintoutsObject::Special:
        return std::make_unique<SpecialObject>(project);
    default:
        return nullptr;
    }
}

Object* ObjectFactory::createObject(ObjectInterface::PrintoutsObject type,
                                    ObjectInterface::PrintoutsObjectVariableType variableType,
                                    ObjectToProjectInterface* project)
{
    std::unique_ptr<Object> object = makeObject(type, project);
    // Leaving before takeObjectUID means an unknown type uses up no uid: with the highest at 7,
    // the next object made still gets 8.
    if (!object)
        return nullptr;
    // For a class not derived from VariableObject, variableType is ignored.
    if (auto* variableObject = dynamic_cast<VariableObject*>(object.get()))
        variableObject->createVariableEngine(variableType);
    object->setUID(takeObjectUID());
    return object.release();
}

std::unique_ptr<Object> ObjectFactory::copyObject(Object* source, ObjectToProjectInterface* project, bool resetUid)
{
    if (!source)
        return nullptr;
    std::unique_ptr<Object> copy = makeObject(source->type(), project);
    if (!copy)
        return nullptr;
    // A refused JSON still gives a copy; its status tells.
    copy->setProperties(source->toJson());
    // Comes after setProperties, because the JSON brings the source's uid along and would replace
    // the -1.
    if (resetUid)
        copy->setUID(-1);
    return copy;
}
