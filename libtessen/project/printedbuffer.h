#pragma once
// What the printer face last drew into one image buffer, kept for the next incremental render.

#include "interfaces/objectinterface.h"
#include "objectcolumns.h"
#include "partialredraw.h"

#include <vector>

struct PrintedBuffer
{
    // What drawing one object left behind.
    struct Drawn
    {
        // It waited for data when drawn; a barcode then draws nothing.
        bool waiting = false;
        // The status its drawing left, before any reported from other threads.
        ObjectInterface::ObjectStatus status = ObjectInterface::ObjectStatus::Ok;
    };

    // Where each object drew, in the project's order.
    ObjectColumns rectangles;
    std::vector<Drawn> drawn;
    PartialRedraw::Workspace workspace;
};
