// Makes and lets go of what QML edits the registry's global variables through: the core holds the
// edit, the layer below provides the editors.
#pragma once

#include "editedvariableinterface.h"

#include <memory>

class QObject;
class VariableContentInterface;

class GlobalVariableEditorsInterface
{
public:
    // What it retired and the event loop has not deleted yet goes with it.
    virtual ~GlobalVariableEditorsInterface() = default;

    // Null for a kind of variable that has no editor. The variable must outlive the editor.
    virtual std::unique_ptr<EditedVariableInterface> makeEditor(VariableContentInterface* variable) = 0;
    // QML may still hold the editor until its handler returns: it is cut off from its owner and from
    // the variable now, and deleted once the event loop is back.
    virtual void retire(std::unique_ptr<EditedVariableInterface> editor, const QObject* owner) = 0;
};
