/*
 * Turns a variable type into a new engine of the matching class and hands its ownership to the
 * caller.
 */
#include "variableenginefactory.h"

#include "calendar.h"
#include "communicationport.h"
#include "counter.h"
#include "datetime.h"
#include "shiftcode.h"
#include "textfile.h"
#include "variablecontent.h"

std::unique_ptr<VariableContent> makeVariableEngine(ObjectInterface::PrintoutsObjectVariableType type,
                                                    VariableContentToObjectInterface* owner)
{
    switch (type) {
    // The engine is later deleted through VariableContent, whose virtual destructor lets the
    // derived part be destroyed too.
    case ObjectInterface::PrintoutsObjectVariableType::Counter: return std::make_unique<Counter>(owner);
    case ObjectInterface::PrintoutsObjectVariableType::ShiftCode: return std::make_unique<ShiftCode>(owner);
    case ObjectInterface::PrintoutsObjectVariableType::Calendar: return std::make_unique<Calendar>(owner);
    case ObjectInterface::PrintoutsObjectVariableType::DateTime: return std::make_unique<DateTime>(owner);
    case ObjectInterface::PrintoutsObjectVariableType::TextFile: return std::make_unique<TextFile>(owner);
    case ObjectInterface::PrintoutsObjectVariableType::CommunicationPort: return std::make_unique<CommunicationPort>(owner);
    // A type added to the enum without a case here still builds and yields null, so callers must
    // test the result.
    default:
        return nullptr;
    }
}
