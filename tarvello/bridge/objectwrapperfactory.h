// Picks the object wrapper class that matches an object's type.
#pragma once

#include "objectinterfacewrapper.h"

#include <memory>

// A wrapper of the object's own kind; the plain one for special objects.
std::unique_ptr<ObjectInterfaceWrapper> makeObjectWrapper(ObjectInterface* object);
