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
    // rectangles: where each object was last drawn into the picture; rectangle(i): where object i
    // draws now; draw(i): draws object i into the picture. Objects are drawn in index order.
    PartialRedraw(QImage& picture, std::vector<QRect> rectangles, std::function<QRect(int)> rectangle,
                  std::function<void(int)> draw);
    // The same with the rectangles kept by the caller between runs: each redrawn object is filed
    // there under where it draws now.
    PartialRedraw(QImage& picture, ObjectColumns& drawnAt, std::function<QRect(int)> rectangle,
                  std::function<void(int)> draw);

    // Clears every pixel that a changed object covered or covers now, draws there every object that
    // meets those pixels and keeps every other pixel as it was. False when that part is too large
    // to be worth it; the caller then redraws the whole picture.
    bool run(const std::vector<int>& changed);

    // Makes the part of the region inside the picture fully transparent.
    static void clearRegion(QImage& image, const QRect& region);

private:
    // The objects to draw: the changed ones and every one that meets a dirty rectangle, in order.
    std::vector<int> objectsMeeting(const std::vector<QRect>& dirty, const std::vector<int>& changed) const;
    // Disjoint bands of columns holding the rectangles, each as high as the rectangles in it.
    std::vector<QRect> bands(const std::vector<QRect>& dirty, const std::vector<int>& drawn) const;
    bool isWorthIt(const std::vector<QRect>& bands) const;

    QImage& m_picture;
    std::optional<ObjectColumns> m_ownColumns;
    ObjectColumns& m_columns;
    std::function<QRect(int)> m_rectangle;
    std::function<void(int)> m_draw;
};
