#include "twotonepicture.h"

#include <optional>

namespace {

// The picture's two colours, the top-left pixel's first; none where it holds more than two, or a
// colour that the table's unpremultiplied form cannot give back exactly.
std::optional<std::pair<QRgb, QRgb>> twoColours(const QImage& picture)
{
    const QRgb first = reinterpret_cast<const QRgb*>(picture.constScanLine(0))[0];
    std::optional<QRgb> second;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (row[x] == first || row[x] == second)
                continue;
            if (second)
                return std::nullopt;
            second = row[x];
        }
    }
    const QRgb other = second.value_or(first);
    const auto exact = [](QRgb pixel) { return qPremultiply(qUnpremultiply(pixel)) == pixel; };
    if (!exact(first) || !exact(other))
        return std::nullopt;
    return std::pair{first, other};
}

// The premultiplied 32-bit picture in one bit per pixel; null where that cannot hold it.
QImage packed(const QImage& picture)
{
    if (picture.isNull() || picture.format() != QImage::Format_ARGB32_Premultiplied)
        return {};
    const std::optional<std::pair<QRgb, QRgb>> colours = twoColours(picture);
    if (!colours)
        return {};
    QImage packed(picture.size(), QImage::Format_Mono);
    if (packed.isNull())
        return {};
    packed.setColorTable({qUnpremultiply(colours->first), qUnpremultiply(colours->second)});
    packed.fill(0);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* to = packed.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            if (from[x] != colours->first)
                to[x >> 3] |= uchar(0x80 >> (x & 7));
        }
    }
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
