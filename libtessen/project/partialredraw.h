#pragma once
// Redraws only where objects changed, so that the picture ends up as a redraw of every object.

#include "objectcolumns.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <optional>
#include <vector>

class PartialRedraw
{
public:
    // Working storage kept by the caller between runs: once grown, a run allocates nothing, so
    // its cost does not depend on whether the allocator gave the memory back in between.
    struct Workspace
    {
        std::vector<QRect> dirty;
        std::vector<int> drawn;
        std::vector<QRect> parts;
        std::vector<QRect> saving;
        // Pixels of the saved bands and of the redrawn dirty rectangles, row after row.
        std::vector<QRgb> saved;
        std::vector<QRgb> redrawn;
    };

    // rectangles: where each object was last drawn into the picture; rectangle(i): where object i
    // draws now; draw(i): draws object i into the picture. Objects are drawn in index order.
    PartialRedraw(QImage& picture, std::vector<QRect> rectangles, std::function<QRect(int)> rectangle,
                  std::function<void(int)> draw, Workspace& workspace);
    // The same with the rectangles kept by the caller between runs: each redrawn object is filed
    // there under where it draws now.
    PartialRedraw(QImage& picture, ObjectColumns& drawnAt, std::function<QRect(int)> rectangle,
                  std::function<void(int)> draw, Workspace& workspace);
    // A copy would refer to the rectangles of this one, which may be gone by the time it runs.
    PartialRedraw(const PartialRedraw&) = delete;
    PartialRedraw& operator=(const PartialRedraw&) = delete;

    // Clears every pixel that a changed object covered or covers now, draws there every object that
    // meets those pixels and keeps every other pixel as it was. False when that part is too large
    // to be worth it; the caller then redraws the whole picture. alsoDirty: more pixels to redraw,
    // such as where objects that are gone drew. After a true run, the workspace's dirty holds every
    // rectangle redrawn.
    bool run(const std::vector<int>& changed, const std::vector<QRect>& alsoDirty = {});

    // Makes the part of the region inside the picture fully transparent.
    static void clearRegion(QImage& image, const QRect& region);

private:
    // Into the workspace's drawn: the changed objects and every one that meets a dirty rectangle, in order.
    void findObjectsMeeting(const std::vector<int>& changed);
    // Into the workspace's saving: disjoint bands of columns holding the dirty rectangles and the
    // drawn objects, each as high as the rectangles in it.
    void findBands();
    bool isWorthIt(const std::vector<QRect>& bands) const;

    QImage& m_picture;
    std::optional<ObjectColumns> m_ownColumns;
    ObjectColumns& m_columns;
    std::function<QRect(int)> m_rectangle;
    std::function<void(int)> m_draw;
    Workspace& m_workspace;
};
