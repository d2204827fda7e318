#pragma once
// The figures of a row of the program's benchmark, from its iterations and the full redraws of the
// minimal window measured beside each of them.

#include <optional>
#include <vector>

double median(std::vector<double> values);

// One iteration of a row: seconds of the program and of the library's part, the redraws measured
// right after it, and seconds of the action's call itself, in which the program handled the action
// (the library's part included) before its event loop ran again.
struct RowIteration
{
    double program = 0;
    double library = 0;
    std::vector<double> redraws;
    double handling = 0;
};

// Seconds, and the program's own cost in redraws; medians over the iterations.
struct RowFigures
{
    double library = 0;
    // The program less the library.
    double own = 0;
    // Of every redraw beside the row.
    double redraw = 0;
    // Each iteration's own cost over the median of the redraws beside it: a slow moment of the
    // machine that slows both does not move it.
    double redraws = 0;
    // Where the own cost goes: the call less the library's part, and what follows the call until
    // the window is quiet (the frames showing the action, the work left for the event loop).
    double handlingOwn = 0;
    double frames = 0;
};

// Nothing when an iteration has no redraw to divide by.
std::optional<RowFigures> rowFigures(const std::vector<RowIteration>& iterations);
