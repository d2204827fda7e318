#pragma once
// The typed face of an image object, reached by a dynamic cast from ObjectInterface.

#include "objectinterface.h"
#include "tessenexport.h"

class TESSEN_EXPORT ImageObjectInterface : public virtual ObjectInterface
{
public:
    virtual QString imageFile() = 0;
    virtual void setImageFile(QString fileName) = 0;
    virtual void setContent(QString base64Png) = 0;

protected:
    ~ImageObjectInterface() = default;
};
