#pragma once
// Names an object's kept JSON without reading it.

#include <QtGlobal>

struct JsonStamp
{
    // Equal stamps name the very same JSON; 0 names none.
    quint64 json = 0;
    // Equal stamps name JSON that differs in the layer at most.
    quint64 apartFromLayer = 0;
};
