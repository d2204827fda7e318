#pragma once
// Row-by-row access to the 32-bit pixels of a picture, for loops over a region.

#include <QImage>
#include <QRect>

// Calls rowAction(pixels, row, width) for every row of the part of the region inside the 32-bit
// image; pixels points at the region's first column in that row.
template<typename RowAction>
void forEachPixelRow(QImage& image, const QRect& region, RowAction rowAction)
{
    const QRect clipped = region.intersected(image.rect());
    if (clipped.isEmpty())
        return;
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int width = clipped.width();
    for (int row = clipped.top(); row <= clipped.bottom(); ++row)
        rowAction(reinterpret_cast<QRgb*>(bits + row * stride) + clipped.left(), row, width);
}
