// Picks the variable wrapper class that matches an engine's variable type.
#pragma once

#include "variablecontentinterfacewrapper.h"

#include <memory>

class VariableContentInterface;

// A wrapper of the engine's own kind; null for no engine or a type without a wrapper.
std::unique_ptr<VariableContentInterfaceWrapper> makeVariableWrapper(VariableContentInterface* variable);
