#pragma once
// Size limits of the library's input files, and the file checks, for the library's users.

#include "tessenexport.h"

#include <QString>

class TESSEN_EXPORT Limitations
{
public:
    static int maximumTextFileSize();
    static int maximumImageWidth();
    static int maximumImageHeight();
    // Pixels in all: far less than the two side limits alone allow.
    static int maximumImageSize();
    static bool imageFileValidation(QString path);
    // A regular "txt" file of at most maximumTextFileSize bytes that opens for reading.
    static bool textFileValidation(QString path);
    static bool scriptValidation(QString path);
};
