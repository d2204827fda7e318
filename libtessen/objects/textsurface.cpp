/*
 * Lends pictures backed by one reused pixel buffer: make hands out a background-only picture,
 * inkedWithin narrows the area to restore, and clean refills that area; oversized pictures bypass
 * the buffer.
 */
#include "textsurface.h"

#include <algorithm>

TextSurface::TextSurface(quint32 background)
    : m_background(background)
{
}

QImage& TextSurface::make(QSize size)
{
    const qint64 pixels = qint64(size.width()) * size.height();
    m_lent = pixels <= keptPixels;
    if (!m_lent) {
        m_picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
        if (!m_picture.isNull())
            m_picture.fill(m_background);
        return m_picture;
    }
    if (pixels > m_capacity) {
        // Dropped first, as it may point into the buffer freed next.
        m_picture = QImage();
        m_pixels = std::make_unique<quint32[]>(std::size_t(pixels));
        m_capacity = pixels;
        std::fill(m_pixels.get(), m_pixels.get() + pixels, m_background);
    } else {
        // Must run before m_width changes: the inked box refers to rows of the previous width.
        clean();
    }
    // Until told otherwise, the whole picture may be inked.
    m_width = size.width();
    m_inked = {0, 0, size.width() - 1, size.height() - 1};
    const auto* memory = reinterpret_cast<const uchar*>(m_pixels.get());
    // A picture still shared with a copy would detach when painted on, putting the ink outside the
    // buffer that clean() refills.
    if (m_picture.size() != size || m_picture.constBits() != memory || !m_picture.isDetached())
        m_picture = QImage(reinterpret_cast<uchar*>(m_pixels.get()), size.width(), size.height(),
                           qsizetype(size.width()) * 4, QImage::Format_ARGB32_Premultiplied);
    return m_picture;
}

void TextSurface::letGo()
{
    if (!m_lent)
        m_picture = QImage();
}

void TextSurface::inkedWithin(const InkBox& box)
{
    // Ignored for a one-off picture, since m_inked keeps describing the buffer.
    if (m_lent)
        m_inked = box;
}

void TextSurface::clean()
{
    if (!m_lent) {
        letGo();
        return;
    }
    fillBox(m_pixels.get(), m_width, m_inked, m_background);
    m_inked = {};
}
