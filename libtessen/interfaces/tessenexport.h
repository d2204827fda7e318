#pragma once
// Marks the classes and functions that libtessen exports to its users.

#include <QtCore/qcompilerdetection.h>

#if defined(TESSEN_LIBRARY)
#define TESSEN_EXPORT Q_DECL_EXPORT
#else
#define TESSEN_EXPORT Q_DECL_IMPORT
#endif
