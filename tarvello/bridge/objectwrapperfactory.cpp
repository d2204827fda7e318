/*
 * Chooses a wrapper class by the object's type alone, without a cast, and hands the new wrapper to
 * the caller, who owns it.
 */
#include "objectwrapperfactory.h"

#include "barcodeobjectinterfacewrapper.h"
#include "imageobjectinterfacewrapper.h"
#include "shapeobjectinterfacewrapper.h"
#include "textobjectinterfacewrapper.h"

using Kind = ObjectInterface::PrintoutsObject;

std::unique_ptr<ObjectInterfaceWrapper> makeObjectWrapper(ObjectInterface* object)
{
    switch (object->type()) {
    case Kind::Text:
        return std::make_unique<TextObjectInterfaceWrapper>(object);
    case Kind::Barcode:
        return std::make_unique<BarcodeObjectInterfaceWrapper>(object);
    case Kind::Shape:
        return std::make_unique<ShapeObjectInterfaceWrapper>(object);
    case Kind::Image:
        return std::make_unique<ImageObjectInterfaceWrapper>(object);
    // A kind added without its own case lands here and gets the base wrapper.
    default:
        return std::make_unique<ObjectInterfaceWrapper>(object);
    }
}
