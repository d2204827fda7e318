#include "objectfactory.h"

#include "object.h"
#include "shapeobject.h"
#include "specialobject.h"

namespace {
// A plain object of the class for the type: uid -1, no variable engine.
std::unique_ptr<Object> newObjectOfType(ObjectInterface::PrintoutsObject type, ObjectToProjectInterface* project)
{
    switch (type) {
    case ObjectInterface::PrintoutsObject::Shape:
        return std::make_unique<ShapeObject>(project);
    case ObjectInterface::PrintoutsObject::Special:
        return std::make_unique<SpecialObject>(project);
    default:
        return nullptr;
    }
}
}

std::unique_ptr<Object> ObjectFactory::makeObject(ObjectInterface::PrintoutsObject type,
                                                  ObjectToProjectInterface* project)
{
    return newObjectOfType(type, project);
}

ObjectFactory& ObjectFactory::instance()
{
    static ObjectFactory factory;
    return factory;
}

Object* ObjectFactory::createObject(ObjectInterface::PrintoutsObject type,
                                    ObjectInterface::PrintoutsObjectVariableType,
                                    ObjectToProjectInterface* project)
{
    std::unique_ptr<Object> object = newObjectOfType(type, project);
    if (!object)
        return nullptr;
    object->setUID(++m_highestObjectUid);
    return object.release();
}

std::unique_ptr<Object> ObjectFactory::copyObject(Object* source, ObjectToProjectInterface* project, bool resetUid)
{
    if (!source)
        return nullptr;
    std::unique_ptr<Object> copy = newObjectOfType(source->type(), project);
    if (!copy)
        return nullptr;
    // A refused JSON still gives a copy; its status tells.
    copy->setProperties(source->toJson());
    if (resetUid)
        copy->setUID(-1);
    return copy;
}
