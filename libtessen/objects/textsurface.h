#pragma once
// The surface a text is drawn on, kept between drawings so that a text drawn again reuses its memory
// and clears only what the last drawing inked.

#include "inkbox.h"
#include "interfaces/tessenexport.h"

#include <QImage>
#include <QSize>

#include <memory>

class TESSEN_EXPORT TextSurface
{
public:
    // A fresh picture of this size, once the allocator has handed its memory back, costs more than
    // the drawing; a surface larger than this is made for the one drawing only.
    static constexpr qint64 keptPixels = qint64(1) << 20;

    explicit TextSurface(quint32 background);
    TextSurface(const TextSurface&) = delete;
    TextSurface& operator=(const TextSurface&) = delete;

    // A picture of the size holding only the background; its rows hold exactly its width. It is
    // the surface's own until the next make or letGo: the same picture made again keeps the
    // paint engine Qt set up for it, which costs a text drawing more than it draws.
    QImage& make(QSize size);
    // A picture made for one drawing only is given back at once.
    void letGo();
    // After drawing into the last picture made: every pixel that is not background lies in the box.
    void inkedWithin(const InkBox& box);
    // Puts the background back where the last picture made was inked; best done while those
    // pixels are still in the cache.
    void clean();

private:
    const quint32 m_background;
    std::unique_ptr<quint32[]> m_pixels;
    QImage m_picture;
    qint64 m_capacity = 0;
    qint64 m_width = 0;
    InkBox m_inked;
    bool m_lent = false;
};
