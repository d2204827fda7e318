#include "inkbox.h"

#include "pixelrows.h"

#include <algorithm>

namespace {

// Whether any pixel from `from` up to `to` differs from the background; no early exit, so the
// compiler reads many pixels at once.
TESSEN_PIXEL_LOOP bool anyInk(const quint32* from, const quint32* to, quint32 background)
{
    quint32 difference = 0;
    for (; from < to; ++from)
        difference |= *from ^ background;
    return difference != 0;
}

}

// The rows above the first ink and below the last are read whole; between them only the columns
// outside the box found so far, since ink inside it cannot move its edges.
InkBox findInkBox(const QImage& picture, quint32 background)
{
    const int width = picture.width();
    const int height = picture.height();
    const auto row = [&picture](qint64 y) { return reinterpret_cast<const quint32*>(picture.constScanLine(int(y))); };

    InkBox box;
    box.top = 0;
    while (box.top < height && !anyInk(row(box.top), row(box.top) + width, background))
        ++box.top;
    if (box.top == height)
        return {};
    box.bottom = height - 1;
    while (!anyInk(row(box.bottom), row(box.bottom) + width, background))
        --box.bottom;

    box.left = width;
    box.right = -1;
    for (qint64 y = box.top; y <= box.bottom; ++y) {
        const quint32* pixels = row(y);
        if (anyInk(pixels, pixels + box.left, background)) {
            box.left = 0;
            while (pixels[box.left] == background)
                ++box.left;
        }
        if (anyInk(pixels + box.right + 1, pixels + width, background)) {
            box.right = width - 1;
            while (pixels[box.right] == background)
                --box.right;
        }
    }
    return box;
}

TESSEN_PIXEL_LOOP void fillBox(quint32* pixels, qint64 width, const InkBox& box, quint32 value)
{
    for (qint64 y = box.top; y <= box.bottom; ++y) {
        quint32* row = pixels + y * width;
        std::fill(row + box.left, row + box.right + 1, value);
    }
}
