#pragma once
// One measured action of the program's benchmark, run in a process of its own so that a first use is
// a first use: prints one line per iteration of name=value pairs (seconds of CPU, bytes of memory,
// the shown window's size and backend) on standard output for the driver to read, then waits for a
// line on standard input (or its end) before it goes on.

#include <QStringList>

// Arguments: the action's name, the project file and the number of iterations. Returns the exit code.
int runMeasurement(const QStringList& arguments);
