#pragma once
// What a project keeps for its objects' drawings from one render to the next; a project without one
// lets each drawing make its own.

#include "interfaces/objecttoprojectinterface.h"
#include "interfaces/tessenexport.h"

class DrawingSurfaces;
class ShapePictures;

class TESSEN_EXPORT ProjectDrawingStore
{
public:
    // Where the editor's shapes drawn alike share their picture; none where each keeps its own.
    virtual ShapePictures* shapePictures() { return nullptr; }
    // The project's surfaces an object draws on, kept between drawings; none where an object draws on
    // surfaces of its own, made for the drawing.
    virtual DrawingSurfaces* drawingSurfaces() { return nullptr; }

    // The store of the project, null for none: the public face of a project names none.
    static ProjectDrawingStore* of(ObjectToProjectInterface* project)
    {
        return dynamic_cast<ProjectDrawingStore*>(project);
    }

protected:
    ~ProjectDrawingStore() = default;
};
