#pragma once
// Makes the variable engine of a variable type; the one place that knows every engine class.

#include "interfaces/objectinterface.h"
#include "interfaces/tessenexport.h"

#include <memory>

class VariableContent;
class VariableContentToObjectInterface;

// Null for None and values outside the six engine types. The owner may be null (a global variable).
TESSEN_EXPORT std::unique_ptr<VariableContent> makeVariableEngine(ObjectInterface::PrintoutsObjectVariableType type,
                                                                  VariableContentToObjectInterface* owner);
