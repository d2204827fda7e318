#pragma once
// The library's version text, part of its exported surface.

#include "interfaces/tessenexport.h"

#include <QString>

TESSEN_EXPORT QString rendererLibraryVersion();
