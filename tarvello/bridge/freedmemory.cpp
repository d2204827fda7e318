/*
 * Asks glibc to release free heap memory; elsewhere it does nothing.
 */
#include "freedmemory.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void handFreedMemoryBack()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
