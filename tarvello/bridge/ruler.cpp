#include "ruler.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <optional>

namespace {

const QColor BackgroundColor(217, 217, 217);
const QColor TickColor(Qt::white);
constexpr int TickThickness = 2;
constexpr int SmallestMajorStep = 100;
// A major step wider than this is wider than any screen; the search gives up there.
constexpr int LargestMajorStep = 100000;

struct Steps
{
    int major;
    int minor;
};

// The smallest major step of at least 100 screen pixels that stands for a round number of
// picture pixels (2, 4 or a multiple of 5), and its subdivision.
std::optional<Steps> findSteps(double zoom)
{
    if (!(zoom > 0.0) || !std::isfinite(zoom))
        return std::nullopt;
    for (int major = SmallestMajorStep; major <= LargestMajorStep; ++major) {
        const double units = major / zoom;
        const double whole = std::trunc(units);
        if (std::abs(units - whole) >= 1e-6)
            continue;
        if (whole == 2.0)
            return Steps{major, major / 2};
        if (whole == 4.0)
            return Steps{major, major / 4};
        if (whole > 4.0 && std::fmod(whole, 5.0) == 0.0)
            return Steps{major, std::fmod(whole, 10.0) == 0.0 ? major / 10 : major / 5};
    }
    return std::nullopt;
}

} // namespace

Ruler::Ruler(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
}

void Ruler::setZoom(double zoom)
{
    // A NaN never equals itself, so it always counts as a change.
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    update();
    emit zoomChanged();
}

void Ruler::setStartPoint(int startPoint)
{
    if (startPoint == m_startPoint)
        return;
    m_startPoint = startPoint;
    update();
    emit startPointChanged();
}

void Ruler::setOrientation(Qt::Orientation orientation)
{
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    update();
    emit orientationChanged();
}

void Ruler::paint(QPainter* painter)
{
    const int itemWidth = static_cast<int>(width());
    const int itemHeight = static_cast<int>(height());
    painter->fillRect(QRect(0, 0, itemWidth, itemHeight), BackgroundColor);

    const std::optional<Steps> steps = findSteps(m_zoom);
    if (!steps)
        return;

    const bool horizontal = m_orientation == Qt::Horizontal;
    const int digitWidth = painter->fontMetrics().horizontalAdvance(QLatin1Char('9'));
    const qint64 length = horizontal ? itemWidth : itemHeight;
    const int across = horizontal ? itemHeight : itemWidth;
    const int minorOffset = 2 * across / 3;
    const int minorLength = across / 3;

    // A strip along the ruler at position "at", "size" pixels deep from "offset" across it.
    const auto tick = [&](qint64 at, int offset, int size) {
        const int along = static_cast<int>(at) - 1;
        const QRect rect = horizontal ? QRect(along, offset, TickThickness, size)
                                      : QRect(offset, along, size, TickThickness);
        painter->fillRect(rect, TickColor);
    };

    // Ticks more than two steps before the strip cannot show; skipping them keeps a far
    // negative start point from costing a loop over the invisible ones.
    qint64 k = 0;
    if (m_startPoint < -2 * steps->major)
        k = (-static_cast<qint64>(m_startPoint)) / steps->major - 2;

    for (;; ++k) {
        const qint64 p = m_startPoint + k * steps->major;
        if (p > length)
            break;
        tick(p, 0, across);

        const QString label = QString::number(k * steps->major / m_zoom, 'g', 6);
        if (horizontal) {
            painter->drawText(QPointF(p + 4, 10.0), label);
        } else {
            const int top = static_cast<int>(p) + 4;
            painter->drawText(QRect(QPoint(2, top), QPoint(digitWidth + 1, top + 49)),
                              Qt::TextWordWrap | Qt::TextWrapAnywhere, label);
        }

        for (qint64 q = p + steps->minor; q < p + steps->major; q += steps->minor)
            tick(q, minorOffset, minorLength);
    }
}
