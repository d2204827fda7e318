#pragma once
// Row-by-row access to the 32-bit pixels of a picture, for loops over a region.

#include "interfaces/tessenexport.h"

#include <QImage>
#include <QRect>

// Marks a function whose loops run over pixels: on x86-64 it is built once more for processors with
// AVX2, chosen when the library loads, with everything it calls built in. Besides taking eight
// pixels at a time, that build escapes the stall that SSE code meets on some processors after
// Qt's drawing left the wide registers' upper halves in use, which made such loops several times
// slower than alone.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__) \
    && !defined(__SANITIZE_THREAD__)
#define TESSEN_PIXEL_LOOP __attribute__((target_clones("avx2", "default"), flatten))
#else
#define TESSEN_PIXEL_LOOP
#endif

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

// Puts the pixel into every pixel of the part of the region inside the 32-bit image.
TESSEN_EXPORT void fillPixels(QImage& image, const QRect& region, QRgb pixel);

// The part of the 32-bit picture into result, whose memory serves again when it has the part's
// size and format and nothing shares it: a picture redrawn at every render asks the allocator for
// nothing.
TESSEN_EXPORT void copyIntoKept(const QImage& picture, const QRect& part, QImage& result);

// Draws the premultiplied 32-bit picture scaled to the frame over the target of that format,
// pixel for pixel as QPainter draws it, with the frame's part inside the target as its clip, but
// without a painter's set-up. False, having drawn nothing, where QPainter takes another way than
// its nearest-pixel 16.16 fixed-point scaling: other formats, coordinates beyond 15 bits, or a
// side grown 512 times or more.
TESSEN_EXPORT bool drawScaledInto(const QImage& picture, QImage& target, const QRect& frame);
