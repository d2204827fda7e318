/*
 * Makes editors for variables of the global types and hands finished ones to the holder of retired
 * wrappers.
 */
#include "globalvariableeditors.h"

#include "objectvariables.h"
#include "variablecontentinterfacewrapper.h"
#include "variablewrapperfactory.h"

#include "interfaces/variablecontentinterface.h"

std::unique_ptr<EditedVariableInterface> GlobalVariableEditors::makeEditor(VariableContentInterface* variable)
{
    // An empty pointer tells the caller that this type has no editor here.
    if (!isGlobalVariableType(variable->variableType()))
        return {};
    std::unique_ptr<VariableContentInterfaceWrapper> wrapper = makeVariableWrapper(variable);
    // No project and no undo here: every change simply re-reads the whole variable.
    if (wrapper) {
        VariableContentInterfaceWrapper* raw = wrapper.get();
        // The wrapper is both sender and receiver, so the connection ends with it and needs no
        // cleanup after ownership passes to the caller.
        QObject::connect(raw, &VariableContentInterfaceWrapper::propertyChanged, raw,
                         &VariableContentInterfaceWrapper::reloadProperties);
    }
    return wrapper;
}

void GlobalVariableEditors::retire(std::unique_ptr<EditedVariableInterface> editor, const QObject* owner)
{
    m_retiredEditors.retire(std::move(editor), owner);
}
