#pragma once
// A text-file variable: a window of lines of a text file, read printout by printout.

#include "interfaces/tessenexport.h"

#include <QString>

class TESSEN_EXPORT TextFile
{
public:
    // A "txt" file of at most 1 MiB that opens for reading.
    static bool filenameValidation(const QString& path);
};
