#pragma once
// The part of an object's frame that lies inside the print area.

#include <QRect>

#include <algorithm>

// In the frame's own coordinates; empty when frame and area do not meet. Sizes from files can be
// anything, so the sums are 64-bit.
inline QRect visiblePart(qint64 x, qint64 y, qint64 width, qint64 height, qint64 areaWidth, qint64 areaHeight)
{
    const qint64 left = std::max<qint64>(x, 0);
    const qint64 top = std::max<qint64>(y, 0);
    const qint64 right = std::min(x + width, areaWidth);
    const qint64 bottom = std::min(y + height, areaHeight);
    if (right <= left || bottom <= top)
        return {};
    return QRect(int(left - x), int(top - y), int(right - left), int(bottom - top));
}
