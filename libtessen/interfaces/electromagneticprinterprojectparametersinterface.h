#pragma once
// The parameters of both printer models: the common ones and the dot size.

#include "projectparametersinterface.h"
#include "tessenexport.h"

class TESSEN_EXPORT ElectromagneticPrinterProjectParametersInterface : public virtual ProjectParametersInterface
{
public:
    virtual int dotSize() = 0;
    virtual void setDotSize(int size) = 0;
    virtual std::unique_ptr<QIntValidator> dotSizeValidator() = 0;

protected:
    ~ElectromagneticPrinterProjectParametersInterface() = default;
};
