#include "scenegrid.h"

#include <QPainter>

namespace {

const QPen& gridPen()
{
    static const QPen pen(QBrush(QColor(160, 160, 160)), 0.25, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

} // namespace

SceneGrid::SceneGrid(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
}

void SceneGrid::setZoom(double zoom)
{
    // A NaN never equals itself, so it always counts as a change.
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    update();
    emit zoomChanged();
}

void SceneGrid::paint(QPainter* painter)
{
    // Lines closer than two screen pixels would only darken the picture; the negated test
    // also keeps a NaN zoom from reaching the divisions below.
    if (!(m_zoom > 2.0))
        return;
    painter->setPen(gridPen());
    const int columns = static_cast<int>(width() / m_zoom);
    const int rows = static_cast<int>(height() / m_zoom);
    for (int i = 1; i < columns; ++i)
        painter->drawLine(QLineF(i * m_zoom, 0.0, i * m_zoom, height()));
    for (int i = 1; i < rows; ++i)
        painter->drawLine(QLineF(0.0, i * m_zoom, width(), i * m_zoom));
}
