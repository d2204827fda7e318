#pragma once
// The number of ink pixels with every object drawn in order into one picture, kept between
// counts: a count redraws only where objects changed since the last one.

#include "interfaces/tessenexport.h"
#include "objectcolumns.h"
#include "partialredraw.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

class Object;

class TESSEN_EXPORT InkCount
{
public:
    // The ink pixels of the objects drawn in order, on transparent, into a picture of the size;
    // 0 for an empty size.
    unsigned int count(const std::vector<Object*>& objects, QSize size);

private:
    struct Drawn
    {
        Object* object;
        QRect area;
    };

    void redrawWhole(const std::vector<Object*>& objects);
    // False when the changes are better met by a whole redraw.
    bool redrawChanged(const std::vector<Object*>& objects);
    // Redraws the changed objects and their neighbours; rectangles: where each stood when last drawn.
    bool redraw(const std::vector<Object*>& objects, std::vector<QRect> rectangles, const std::vector<int>& changed);
    // Redraws the changed objects among the same objects as last drawn, filed in the kept columns.
    bool redrawSame(const std::vector<Object*>& objects, const std::vector<int>& changed);
    void recount(const QRect& region);

    QImage m_picture;
    // Where each object stood when last drawn, in drawing order.
    std::vector<Drawn> m_drawn;
    // Ink pixels per strip of columns, so that a change recounts only the strips it touched.
    std::vector<unsigned int> m_stripCounts;
    // The rectangles of m_drawn filed by columns, when they are known to match it.
    std::optional<ObjectColumns> m_columns;
    // Working storage kept between counts, so that a count allocates nothing once grown.
    std::vector<int> m_changed;
    PartialRedraw::Workspace m_workspace;
};
