#pragma once
// The pictures objects draw on, kept between drawings: one set per open project, let go with it.

#include "interfaces/tessenexport.h"
#include "shapeboard.h"

#include <QImage>
#include <QSize>

#include <memory>
#include <optional>

class ProjectDrawingStore;
class TextSurface;

class TESSEN_EXPORT DrawingSurfaces
{
public:
    DrawingSurfaces();
    ~DrawingSurfaces();
    DrawingSurfaces(const DrawingSurfaces&) = delete;
    DrawingSurfaces& operator=(const DrawingSurfaces&) = delete;

    // The surfaces the store keeps, or, where there is none or it keeps none, `own`, made for the one
    // drawing.
    static DrawingSurfaces& of(ProjectDrawingStore* store, std::optional<DrawingSurfaces>& own);

    // A transparent picture of the size, which an object's preview draws into to settle the size and
    // status drawing in the print area gives it: kept and cleared for each, since a fresh one costs an
    // allocation and a first touch of every page, more than the object's own drawing.
    QImage& previewPicture(QSize size);
    ShapeBoard& shapeBoard() { return m_shapeBoard; }
    // The surface for texts drawn over the background pixel (transparent or white).
    TextSurface& textSurface(quint32 background);

private:
    QImage m_preview;
    ShapeBoard m_shapeBoard;
    // Made when a text first draws over the background.
    std::unique_ptr<TextSurface> m_transparentText;
    std::unique_ptr<TextSurface> m_whiteText;
};
