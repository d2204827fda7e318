#pragma once
// An image object: a picture from the images folder, or inline PNG data, at a position.

#include "interfaces/tessenexport.h"

#include <QString>

class TESSEN_EXPORT ImageObject
{
public:
    // False for an empty path and for a picture beyond the image limits; an unreadable file passes.
    static bool imageFileValidation(const QString& path);
};
