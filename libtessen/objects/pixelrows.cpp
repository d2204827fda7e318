#include "pixelrows.h"

#include <algorithm>

TESSEN_PIXEL_LOOP void fillPixels(QImage& image, const QRect& region, QRgb pixel)
{
    forEachPixelRow(image, region, [pixel](QRgb* pixels, int, int width) { std::fill(pixels, pixels + width, pixel); });
}
