#pragma once
// Makes project managers: editor managers for the program, printer managers for a printing client.

#include "interfaces/editorinterface.h"
#include "interfaces/printerinterface.h"
#include "interfaces/tessenexport.h"

class TESSEN_EXPORT ProjectManagerFactory
{
public:
    // The caller owns the result. Only the two instances below exist.
    template <typename T>
    static T createProjectManager(int value);

    // An editor manager for a project made beside the open one (the program's rehearsals): it never
    // sets the library clock, its texts register no fonts and its object ids are its own, so the open
    // project's state and the process-wide state stay as they were.
    static EditorInterface* createScratchProjectManager();
};

// Sets the library clock to now; the argument is not used.
template <>
TESSEN_EXPORT EditorInterface* ProjectManagerFactory::createProjectManager<EditorInterface*>(int value);

// A manager with its own number of image buffers; the clock is not touched.
template <>
TESSEN_EXPORT PrinterInterface* ProjectManagerFactory::createProjectManager<PrinterInterface*>(int buffers);
