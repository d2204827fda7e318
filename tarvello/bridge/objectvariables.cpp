/*
 * Reaches the variable inside a text or barcode object and ties it to a global variable by name.
 * The object's type picks the interface to cast to; the engine found that way can then go to the
 * linking function, which picks its own cast by the engine's variable type. No state is kept
 * between calls.
 */
#include "objectvariables.h"

#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/calendarinterface.h"
#include "interfaces/counterinterface.h"
#include "interfaces/shiftcodeinterface.h"
#include "interfaces/textobjectinterface.h"
#include "interfaces/variablecontentinterface.h"

using Kind = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;

namespace {

template <typename Typed>
void link(VariableContentInterface* engine, const QString& name)
{
    // An engine that lacks this interface casts to null and is left as it was.
    if (auto* typed = dynamic_cast<Typed*>(engine))
        typed->setGlobalObjectName(name);
}

} // namespace

VariableContentInterface* variableEngineOf(ObjectInterface* object)
{
    if (object->type() == Kind::Text) {
        if (auto* text = dynamic_cast<TextObjectInterface*>(object))
            return text->variableEngine();
    } else if (object->type() == Kind::Barcode) {
        if (auto* barcode = dynamic_cast<BarcodeObjectInterface*>(object))
            return barcode->variableEngine();
    }
    // Reached also by a text or barcode object whose cast gave null.
    return nullptr;
}

ObjectInterface::PrintoutsObjectVariableType variableTypeOf(ObjectInterface* object)
{
    if (object->type() == Kind::Text) {
        if (auto* text = dynamic_cast<TextObjectInterface*>(object))
            return text->variableType();
    } else if (object->type() == Kind::Barcode) {
        if (auto* barcode = dynamic_cast<BarcodeObjectInterface*>(object))
            return barcode->variableType();
    }
    return Variable::None;
}

bool isGlobalVariableType(ObjectInterface::PrintoutsObjectVariableType type)
{
    return type == Variable::Counter || type == Variable::ShiftCode || type == Variable::Calendar;
}

void linkToGlobalVariable(VariableContentInterface* engine, const QString& name)
{
    // The engine is dereferenced at once, so callers must stop a null from variableEngineOf before
    // this call.
    switch (engine->variableType()) {
    case Variable::Counter:
        link<CounterInterface>(engine, name);
        break;
    case Variable::ShiftCode:
        link<ShiftCodeInterface>(engine, name);
        break;
    case Variable::Calendar:
        link<CalendarInterface>(engine, name);
        break;
    // The cases match isGlobalVariableType; for a type outside them the name is ignored.
    default:
        break;
    }
}
