#include "pixelrows.h"

#include <algorithm>
#include <cmath>

namespace {

// QPainter's fixed-point scaling takes only coordinates and sizes below this.
constexpr qint64 fixedPointReach = 0x7fff;
constexpr qint64 fixedPointGrowth = 512;

// The pixel drawn over the background as the painter blends it: the background's channels are
// scaled by the pixel's transparency with its rounding.
QRgb blendOver(QRgb pixel, QRgb background)
{
    if (pixel >= 0xFF000000u)
        return pixel;
    if (pixel == 0)
        return background;
    const quint32 clear = 255 - qAlpha(pixel);
    quint32 redBlue = (background & 0xFF00FFu) * clear;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
    quint32 alphaGreen = ((background >> 8) & 0xFF00FFu) * clear;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
    return pixel + (alphaGreen | redBlue);
}

// The first source position, in 16.16 fixed point, that the painter samples for the target's
// `first` pixel: the pixel's centre mapped into the picture, rounded up and less one.
quint32 firstSample(int first, qint64 origin, qreal step)
{
    return quint32(int(std::ceil((first + qreal(0.5) - qreal(origin)) * step * 65536)) - 1);
}

} // namespace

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

TESSEN_PIXEL_LOOP bool drawScaledInto(const QImage& picture, QImage& target, const QRect& frame)
{
    constexpr QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    if (picture.isNull() || picture.format() != format || target.format() != format || frame.isEmpty())
        return false;
    const qint64 pictureWidth = picture.width();
    const qint64 pictureHeight = picture.height();
    const qint64 left = frame.left();
    const qint64 top = frame.top();
    const qint64 width = frame.width();
    const qint64 height = frame.height();
    if (pictureWidth >= fixedPointReach || pictureHeight >= fixedPointReach || width >= fixedPointReach
        || height >= fixedPointReach || left <= -fixedPointReach || top <= -fixedPointReach
        || left + width >= fixedPointReach || top + height >= fixedPointReach
        || width >= fixedPointGrowth * pictureWidth || height >= fixedPointGrowth * pictureHeight)
        return false;
    const QRect shown = frame.intersected(target.rect());
    if (shown.isEmpty())
        return true;
    // The painter maps the picture's far corner through its scale and offset, which may miss the
    // frame's far edge in the last bit, and steps through the picture by the ratio of the sizes.
    const auto step = [](qint64 pictureSide, qint64 origin, qint64 frameSide) {
        const qreal scale = qreal(frameSide) / qreal(pictureSide);
        return qreal(pictureSide) / ((qreal(pictureSide) * scale + qreal(origin)) - qreal(origin));
    };
    const qreal stepX = step(pictureWidth, left, width);
    const qreal stepY = step(pictureHeight, top, height);
    const quint32 fixedStepX = quint32(int(0x10000 * stepX));
    const quint32 fixedStepY = quint32(int(0x10000 * stepY));
    const quint32 firstX = firstSample(shown.left(), left, stepX);
    quint32 sourceY = firstSample(shown.top(), top, stepY);
    int columns = shown.width();
    int rows = shown.height();
    // Rounding may take the last shown column or row one past the picture; the painter leaves it out.
    if (((qint64(firstX) + qint64(fixedStepX) * (columns - 1)) >> 16) >= pictureWidth)
        --columns;
    if (((qint64(sourceY) + qint64(fixedStepY) * (rows - 1)) >> 16) >= pictureHeight)
        --rows;

    const uchar* const source = picture.constBits();
    const qsizetype sourceStride = picture.bytesPerLine();
    uchar* const bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    for (int row = 0; row < rows; ++row, sourceY += fixedStepY) {
        const auto* from = reinterpret_cast<const QRgb*>(source + (sourceY >> 16) * sourceStride);
        auto* to = reinterpret_cast<QRgb*>(bits + (shown.top() + row) * stride) + shown.left();
        quint32 sourceX = firstX;
        for (int column = 0; column < columns; ++column, sourceX += fixedStepX) {
            const QRgb pixel = from[sourceX >> 16];
            if (pixel != 0)
                to[column] = blendOver(pixel, to[column]);
        }
    }
    return true;
}
