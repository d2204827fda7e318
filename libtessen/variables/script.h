#pragma once
// Passes a text through a PHP script of the scripts folder.

#include "interfaces/tessenexport.h"

#include <QString>

class TESSEN_EXPORT Script
{
public:
    // A path whose complete suffix is exactly "php".
    static bool scriptValidation(const QString& path);
};
