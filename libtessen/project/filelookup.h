#pragma once
// Finds a file by its plain name anywhere below a folder, never outside it.

#include "interfaces/tessenexport.h"

#include <QString>

class TESSEN_EXPORT FileLookup
{
public:
    // The absolute path of the first match, or "" when there is none. Letter case is ignored;
    // the walk is breadth-first and sorted, so shallower files win and the result is repeatable.
    static QString find(const QString& folder, const QString& fileName);

    // A bare file name: no folder part, no "." or "..", no wildcard character.
    static bool isPlainFileName(const QString& fileName);
};
