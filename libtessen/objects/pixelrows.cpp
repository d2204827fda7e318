#include "pixelrows.h"

#include <algorithm>

TESSEN_PIXEL_LOOP void fillPixels(QImage& image, const QRect& region, QRgb pixel)
{
    forEachPixelRow(image, region, [pixel](QRgb* pixels, int, int width) { std::fill(pixels, pixels + width, pixel); });
}

void copyIntoKept(const QImage& picture, const QRect& part, QImage& result)
{
    if (result.size() != part.size() || result.format() != picture.format() || !result.isDetached()
        || picture.depth() != 32) {
        result = picture.copy(part);
        return;
    }
    forEachPixelRow(result, QRect(QPoint(0, 0), part.size()), [&](QRgb* pixels, int row, int width) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(part.top() + row)) + part.left();
        std::copy(from, from + width, pixels);
    });
}
