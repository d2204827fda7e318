/*
 * Lends out pictures that are kept and reused between drawings, so a caller must be finished with
 * one before asking for it again.
 */
#include "drawingsurfaces.h"

#include "projectdrawingstore.h"
#include "textsurface.h"

DrawingSurfaces::DrawingSurfaces() = default;

// Defined here because the header only declares TextSurface, and deleting the text surfaces needs
// its full type.
DrawingSurfaces::~DrawingSurfaces() = default;

DrawingSurfaces& DrawingSurfaces::of(ProjectDrawingStore* store, std::optional<DrawingSurfaces>& own)
{
    if (DrawingSurfaces* kept = store ? store->drawingSurfaces() : nullptr)
        return *kept;
    return own.emplace();
}

QImage& DrawingSurfaces::previewPicture(QSize size)
{
    if (m_preview.size() != size || m_preview.format() != QImage::Format_ARGB32_Premultiplied)
        m_preview = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_preview.fill(Qt::transparent);
    return m_preview;
}

TextSurface& DrawingSurfaces::textSurface(quint32 background)
{
    std::unique_ptr<TextSurface>& surface = background == 0x00000000u ? m_transparentText : m_whiteText;
    if (!surface)
        surface = std::make_unique<TextSurface>(background);
    return *surface;
}
