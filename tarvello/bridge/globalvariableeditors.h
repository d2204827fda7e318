// The editors of the registry's global variables that the core's edit drives: counters, shift codes
// and calendars, each edited on its own, without a project.
#pragma once

#include "globalvariableeditorsinterface.h"
#include "retiredwrappers.h"

class GlobalVariableEditors : public GlobalVariableEditorsInterface
{
public:
    std::unique_ptr<EditedVariableInterface> makeEditor(VariableContentInterface* variable) override;
    void retire(std::unique_ptr<EditedVariableInterface> editor, const QObject* owner) override;

private:
    RetiredWrappers m_retiredEditors;
};
