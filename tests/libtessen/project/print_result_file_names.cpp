// Prints the two script result-file names of this process, one a line.
#include "project/projectmanager.h"

#include <cstdio>

int main()
{
    ProjectManager manager;
    std::printf("%s\n%s\n", qPrintable(manager.filenameForProcessingReceivedData()),
                qPrintable(manager.filenameForProcessingDataBeforePrinting()));
    return 0;
}
