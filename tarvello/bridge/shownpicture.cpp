#include "shownpicture.h"

#include <algorithm>
#include <cstring>

namespace {

// The smallest zoom of the canvas is one eighth.
constexpr int block = 8;

int blockStart(int dot)
{
    return dot / block * block;
}

} // namespace

bool ShownPicture::isOpaqueCopyable(const QImage& picture)
{
    const QImage::Format format = picture.format();
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32;
}

void ShownPicture::copyOpaque(const QImage& picture, const QRect& rect, QImage& into)
{
    const std::size_t rowBytes = std::size_t(rect.width()) * 4;
    for (int row = 0; row < rect.height(); ++row)
        std::memcpy(into.scanLine(row), picture.constScanLine(rect.y() + row) + std::size_t(rect.x()) * 4, rowBytes);
    into.setDevicePixelRatio(picture.devicePixelRatio());
}

std::optional<QRect> ShownPicture::changedPart(const QImage& picture, const RenderDamage& damage)
{
    const bool follows = !m_shown.isNull() && !damage.whole && damage.follows == m_render && damage.follows != 0;
    m_render = damage.render;
    if (!follows || m_shown.size() != picture.size() || !isOpaqueCopyable(picture) || picture.devicePixelRatio() != 1.0) {
        // Until the scene takes the whole picture, no part is told against the one it shows.
        m_shown = QImage();
        return std::nullopt;
    }
    for (const QRect& rectangle : damage.rectangles)
        m_changed |= rectangle & picture.rect();
    if (m_changed.isEmpty())
        return QRect();
    const QPoint topLeft(blockStart(m_changed.left()), blockStart(m_changed.top()));
    const QPoint bottomRight(std::min(picture.width(), blockStart(m_changed.right()) + block) - 1,
                             std::min(picture.height(), blockStart(m_changed.bottom()) + block) - 1);
    const QRect part(topLeft, bottomRight);
    // Past half the picture, the whole one costs the scene no more.
    if (2 * qint64(part.width()) * part.height() > qint64(picture.width()) * picture.height()) {
        m_shown = QImage();
        return std::nullopt;
    }
    return part;
}

QPixmap ShownPicture::show(const QImage& picture)
{
    if (!isOpaqueCopyable(picture)) {
        m_shown = QImage();
        return QPixmap::fromImage(picture);
    }
    QImage& kept = freeCopy(picture.size());
    copyOpaque(picture, picture.rect(), kept);
    m_shown = kept;
    m_changed = QRect();
    return QPixmap::fromImage(kept);
}

QImage& ShownPicture::freeCopy(const QSize& size)
{
    auto kept = std::find_if(m_copies.begin(), m_copies.end(), [&size](const QImage& held) {
        return held.size() == size && held.isDetached();
    });
    if (kept != m_copies.end())
        return *kept;
    // In place of the oldest, which the scene most likely let go of first.
    std::rotate(m_copies.begin(), m_copies.begin() + 1, m_copies.end());
    QImage& made = m_copies.back();
    made = QImage(size, QImage::Format_RGB32);
    return made;
}

void ShownPicture::prepare(const QSize& size)
{
    if (size.isEmpty())
        return;
    // Written once, so that every page of it is in memory before a picture is.
    freeCopy(size).fill(Qt::white);
}

QPixmap ShownPicture::part(const QImage& picture, const QRect& rect)
{
    const QRect within = rect.intersected(picture.rect());
    if (within.isEmpty())
        return {};
    if (!isOpaqueCopyable(picture))
        return QPixmap::fromImage(picture.copy(within));
    QImage copy(within.size(), QImage::Format_RGB32);
    copyOpaque(picture, within, copy);
    return QPixmap::fromImage(std::move(copy));
}
