/*
 * Chooses the wrapper class by the type the engine reports and hands the new wrapper to the
 * caller, who owns it. The engine itself is only pointed to.
 */
#include "variablewrapperfactory.h"

#include "calendarinterfacewrapper.h"
#include "communicationportinterfacewrapper.h"
#include "counterinterfacewrapper.h"
#include "datetimeinterfacewrapper.h"
#include "shiftcodeinterfacewrapper.h"
#include "textfileinterfacewrapper.h"

#include "interfaces/variablecontentinterface.h"

using Variable = ObjectInterface::PrintoutsObjectVariableType;

std::unique_ptr<VariableContentInterfaceWrapper> makeVariableWrapper(VariableContentInterface* variable)
{
    if (!variable)
        return nullptr;
    // The reported type must agree with the engine's class: TextFileInterfaceWrapper, for one,
    // casts the engine to its own interface and uses the result at once.
    switch (variable->variableType()) {
    case Variable::Counter:
        return std::make_unique<CounterInterfaceWrapper>(variable);
    case Variable::DateTime:
        return std::make_unique<DateTimeInterfaceWrapper>(variable);
    case Variable::CommunicationPort:
        return std::make_unique<CommunicationPortInterfaceWrapper>(variable);
    case Variable::TextFile:
        return std::make_unique<TextFileInterfaceWrapper>(variable);
    case Variable::ShiftCode:
        return std::make_unique<ShiftCodeInterfaceWrapper>(variable);
    case Variable::Calendar:
        return std::make_unique<CalendarInterfaceWrapper>(variable);
    // A variable type added to the library gets no wrapper until it has a case here.
    default:
        return nullptr;
    }
}
