/*
 * Lends out one reusable image and, while a session is open, one painter that stays active on it.
 * Call surface() first and pass its result to painter(), which compares addresses to tell the
 * board from a caller's own image.
 */
#include "shapeboard.h"

#include <QPen>

namespace {
// The most pixels the board grows to.
constexpr qint64 boardPixels = qint64(1) << 20;

qint64 pixels(qint64 width, qint64 height)
{
    return width * height;
}
}

ShapeBoard::Session::Session(ShapeBoard& board)
    : m_board(board)
{
    ++m_board.m_sessions;
}

ShapeBoard::Session::~Session()
{
    // Sessions may overlap; the last one to end closes the painter.
    if (--m_board.m_sessions == 0)
        m_board.m_painter.reset();
}

QImage& ShapeBoard::surface(QSize size, QImage& own)
{
    if (pixels(size.width(), size.height()) > boardPixels) {
        own = QImage(size, QImage::Format_ARGB32_Premultiplied);
        return own;
    }
    if (m_image.width() < size.width() || m_image.height() < size.height()) {
        QSize grown = size.expandedTo(m_image.size());
        // A 2000x100 board asked for 100x2000 would become 2000x2000, above the 1048576 pixels
        // allowed, so it takes just the asked size.
        if (pixels(grown.width(), grown.height()) > boardPixels)
            grown = size;
        // A picture being painted must not be dropped.
        m_painter.reset();
        m_image = QImage(grown, QImage::Format_ARGB32_Premultiplied);
    }
    return m_image;
}

QPainter& ShapeBoard::painter(QImage& surface, std::optional<QPainter>& own)
{
    if (&surface != &m_image || m_sessions == 0)
        return own.emplace(&surface);
    if (!m_painter)
        m_painter.emplace(&m_image);
    m_painter->resetTransform();
    m_painter->setPen(QPen());
    m_painter->setBrush(Qt::NoBrush);
    return *m_painter;
}
