#pragma once
// Where one editor picture differs from the one before it.

#include <QRect>
#include <QtGlobal>

#include <cstddef>
#include <vector>

struct RenderDamage
{
    // The number of the render, unique in the process, and of the render of the same project whose
    // picture this one is told against; 0 when there was none.
    quint64 render = 0;
    quint64 follows = 0;
    // Every pixel may have changed: the first picture of a project, another size, most of it redrawn.
    bool whole = true;
    // Otherwise every pixel that differs from the picture before lies in one of these.
    std::vector<QRect> rectangles;
    // How many objects the render followed the files of: those whose files changed, and those that
    // changed themselves.
    std::size_t followed = 0;
    // Where not whole, the uids of the objects the render drew anew, whose statuses it set: every
    // other object keeps the status it had.
    std::vector<int> drawnUids;
};
