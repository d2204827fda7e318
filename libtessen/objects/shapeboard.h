#pragma once
// The board shapes are drawn on, kept between pictures: its paint engine, with the buffers that
// stroking grows, stays ready from one picture to the next.

#include "interfaces/tessenexport.h"

#include <QImage>
#include <QPainter>
#include <QSize>

#include <optional>

class TESSEN_EXPORT ShapeBoard
{
public:
    // While one lives, the shapes drawn on the board share one painter: a render of many shapes
    // opens one around them, so that the painter's own setup is paid once for many shapes.
    class TESSEN_EXPORT Session
    {
    public:
        explicit Session(ShapeBoard& board);
        ~Session();
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;

    private:
        ShapeBoard& m_board;
    };

    ShapeBoard() = default;
    ShapeBoard(const ShapeBoard&) = delete;
    ShapeBoard& operator=(const ShapeBoard&) = delete;

    // A surface for a picture of the size, its top-left part of that size to be drawn on; what lies
    // beyond that part is left over from earlier pictures. Pictures larger than the board may grow
    // to are drawn on `own`, made for them.
    QImage& surface(QSize size, QImage& own);
    // A painter on the surface as a new one starts: the board's own while a session lasts and the
    // surface is the board, else `own`, made for it.
    QPainter& painter(QImage& surface, std::optional<QPainter>& own);

private:
    QImage m_image;
    std::optional<QPainter> m_painter;
    int m_sessions = 0;
};
