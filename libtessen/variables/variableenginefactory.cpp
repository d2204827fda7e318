#include "variableenginefactory.h"

#include "variablecontent.h"

std::unique_ptr<VariableContent> makeVariableEngine(ObjectInterface::PrintoutsObjectVariableType type,
                                                    VariableContentToObjectInterface*)
{
    switch (type) {
    default:
        return nullptr;
    }
}
