#pragma once
// One moment of the library's work, as a caller sees it: while one lives on a thread, the library
// reads each folder it looks files up in from the file system once there. A caller that asks for
// several renders or reads together, as after one edit, holds one across them.

#include "tessenexport.h"

#include <QtGlobal>

class TESSEN_EXPORT FileLookupBatch
{
public:
    FileLookupBatch();
    ~FileLookupBatch();
    FileLookupBatch(const FileLookupBatch&) = delete;
    FileLookupBatch& operator=(const FileLookupBatch&) = delete;

    // The number of the outermost batch living on this thread, unique in the process; 0 when none.
    static quint64 current();

private:
    bool m_outermost;
};
