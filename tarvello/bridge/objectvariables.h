// An object's variable seen from the bridge: its engine and type, and its link to a global variable.
#pragma once

#include "interfaces/objectinterface.h"

#include <QString>

class VariableContentInterface;

// The engine of a text or barcode object's variable; null for other objects and fixed contents.
VariableContentInterface* variableEngineOf(ObjectInterface* object);
// The variable type of a text or barcode object; None for every other object.
ObjectInterface::PrintoutsObjectVariableType variableTypeOf(ObjectInterface* object);

// Only counters, shift codes and calendars can stand for a global variable.
bool isGlobalVariableType(ObjectInterface::PrintoutsObjectVariableType type);
// Names the global variable the engine takes its settings from; an empty name unlinks it.
void linkToGlobalVariable(VariableContentInterface* engine, const QString& name);
