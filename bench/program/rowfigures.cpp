/*
 * Splits each iteration's time into the library's part and the program's own, then reduces every
 * series to its median, so a single outlier hardly moves a figure.
 */
#include "rowfigures.h"

#include <algorithm>

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::optional<RowFigures> rowFigures(const std::vector<RowIteration>& iterations)
{
    std::vector<double> library;
    std::vector<double> own;
    std::vector<double> redraws;
    std::vector<double> ratios;
    std::vector<double> handlingOwn;
    std::vector<double> frames;
    for (const RowIteration& iteration : iterations) {
        const double redraw = median(iteration.redraws);
        // An iteration without redraws has median 0 and ends here too, giving up the whole row.
        if (redraw <= 0)
            return std::nullopt;
        library.push_back(iteration.library);
        own.push_back(iteration.program - iteration.library);
        redraws.insert(redraws.end(), iteration.redraws.begin(), iteration.redraws.end());
        // With program 0.5, library 0.2 and redraws 0.1, 0.1 and 0.3, the own cost 0.3 over the
        // median 0.1 gives 3.
        ratios.push_back(own.back() / redraw);
        handlingOwn.push_back(iteration.handling - iteration.library);
        frames.push_back(iteration.program - iteration.handling);
    }
    if (iterations.empty())
        return std::nullopt;
    return RowFigures{median(library), median(own), median(redraws), median(ratios), median(handlingOwn), median(frames)};
}
