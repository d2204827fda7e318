#include "twotonepicture.h"

#include "pixelrows.h"

#include <optional>

namespace {

// Whether a table of unpremultiplied colours gives the premultiplied pixel back exactly.
bool tableHolds(QRgb pixel)
{
    return qPremultiply(qUnpremultiply(pixel)) == pixel;
}

// The premultiplied 32-bit picture in one bit per pixel, the top-left pixel's colour as 0 and the
// other as 1, in one pass; null where it holds more than two colours or one that the table cannot
// hold.
TESSEN_PIXEL_LOOP QImage packed(const QImage& picture)
{
    if (picture.isNull() || picture.format() != QImage::Format_ARGB32_Premultiplied)
        return {};
    QImage packed(picture.size(), QImage::Format_Mono);
    if (packed.isNull())
        return {};
    packed.fill(0);
    const QRgb first = reinterpret_cast<const QRgb*>(picture.constScanLine(0))[0];
    std::optional<QRgb> second;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* to = packed.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            if (from[x] == first)
                continue;
            if (!second)
                second = from[x];
            else if (from[x] != *second)
                return {};
            to[x >> 3] |= uchar(0x80 >> (x & 7));
        }
    }
    const QRgb other = second.value_or(first);
    if (!tableHolds(first) || !tableHolds(other))
        return {};
    packed.setColorTable({qUnpremultiply(first), qUnpremultiply(other)});
    return packed;
}

} // namespace

TwoTonePicture::TwoTonePicture(QImage picture)
    : m_kept(packed(picture))
{
    if (!m_kept.isNull())
        return;
    // A picture that shows another's memory is copied: the other may be drawn over.
    m_kept = std::move(picture);
    m_kept.detach();
}

QImage TwoTonePicture::picture() const
{
    if (m_kept.format() != QImage::Format_Mono)
        return m_kept;
    return m_kept.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
