#pragma once
// What the project parameters may ask of their project.

#include "printertype.h"
#include "tessenexport.h"

class TESSEN_EXPORT ProjectParametersToProjectInterface
{
public:
    virtual int width() = 0;
    virtual PrinterTypes printerType() = 0;

protected:
    ~ProjectParametersToProjectInterface() = default;
};
