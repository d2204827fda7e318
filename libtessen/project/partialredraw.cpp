#include "partialredraw.h"

#include "objects/pixelrows.h"

#include <algorithm>
#include <utility>

namespace {

// A drawn object may change its size; one pass more takes in where it now draws, and sizes
// follow from content, so the pass after that finds nothing new.
constexpr int maximumPasses = 3;

bool isCovered(const QRect& rectangle, const std::vector<QRect>& dirty)
{
    if (rectangle.isEmpty())
        return true;
    return std::any_of(dirty.begin(), dirty.end(), [&](const QRect& d) { return d.contains(rectangle); });
}

// The pixels of the parts of the rectangles inside the picture, row after row, to be put back later.
void copy(QImage& picture, const std::vector<QRect>& rectangles, std::vector<QRgb>& pixels)
{
    pixels.clear();
    for (const QRect& rectangle : rectangles)
        forEachPixelRow(picture, rectangle,
                        [&](const QRgb* row, int, int width) { pixels.insert(pixels.end(), row, row + width); });
}

void paste(QImage& picture, const std::vector<QRect>& rectangles, const std::vector<QRgb>& pixels)
{
    auto from = pixels.begin();
    for (const QRect& rectangle : rectangles) {
        forEachPixelRow(picture, rectangle, [&](QRgb* row, int, int width) {
            std::copy(from, from + width, row);
            from += width;
        });
    }
}

}

PartialRedraw::PartialRedraw(QImage& picture, std::vector<QRect> rectangles, std::function<QRect(int)> rectangle,
                             std::function<void(int)> draw, Workspace& workspace)
    : m_picture(picture)
    , m_ownColumns(std::in_place, std::move(rectangles), picture.width())
    , m_columns(*m_ownColumns)
    , m_rectangle(std::move(rectangle))
    , m_draw(std::move(draw))
    , m_workspace(workspace)
{
}

PartialRedraw::PartialRedraw(QImage& picture, ObjectColumns& drawnAt, std::function<QRect(int)> rectangle,
                             std::function<void(int)> draw, Workspace& workspace)
    : m_picture(picture)
    , m_columns(drawnAt)
    , m_rectangle(std::move(rectangle))
    , m_draw(std::move(draw))
    , m_workspace(workspace)
{
}

void PartialRedraw::findObjectsMeeting(const std::vector<int>& changed)
{
    std::vector<int>& found = m_workspace.drawn;
    found.assign(changed.begin(), changed.end());
    for (const QRect& rectangle : m_workspace.dirty)
        m_columns.collectMeeting(rectangle, found);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

void PartialRedraw::findBands()
{
    const QRect whole = m_picture.rect();
    std::vector<QRect>& parts = m_workspace.parts;
    parts.clear();
    for (const QRect& rectangle : m_workspace.dirty)
        parts.push_back(rectangle & whole);
    for (const int index : m_workspace.drawn)
        parts.push_back(m_columns.rectangle(index) & whole);
    parts.erase(std::remove_if(parts.begin(), parts.end(), [](const QRect& r) { return r.isEmpty(); }), parts.end());
    std::sort(parts.begin(), parts.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });

    std::vector<QRect>& merged = m_workspace.saving;
    merged.clear();
    for (const QRect& part : parts) {
        if (!merged.empty() && part.left() <= merged.back().right())
            merged.back() |= part;
        else
            merged.push_back(part);
    }
}

bool PartialRedraw::isWorthIt(const std::vector<QRect>& bands) const
{
    // Beyond half the picture, saving and restoring the neighbours' pixels costs more than it saves.
    const qint64 whole = qint64(m_picture.width()) * m_picture.height();
    qint64 saved = 0;
    for (const QRect& band : bands)
        saved += qint64(band.width()) * band.height();
    return saved * 2 <= whole;
}

void PartialRedraw::clearRegion(QImage& image, const QRect& region)
{
    fillPixels(image, region, 0);
}

bool PartialRedraw::run(const std::vector<int>& changed, const std::vector<QRect>& alsoDirty)
{
    std::vector<QRect>& dirty = m_workspace.dirty;
    dirty.clear();
    for (const int index : changed) {
        if (const QRect& rectangle = m_columns.rectangle(index); !rectangle.isEmpty())
            dirty.push_back(rectangle);
    }
    for (const QRect& rectangle : alsoDirty) {
        if (const QRect inside = rectangle & m_picture.rect(); !isCovered(inside, dirty))
            dirty.push_back(inside);
    }

    for (int pass = 0; pass < maximumPasses; ++pass) {
        findObjectsMeeting(changed);
        findBands();
        if (!isWorthIt(m_workspace.saving))
            return false;

        // Each band apart, so that far apart changes cost no more than each alone.
        copy(m_picture, m_workspace.saving, m_workspace.saved);
        // Transparent, as a whole redraw starts.
        for (const QRect& rectangle : dirty)
            clearRegion(m_picture, rectangle);
        for (const int index : m_workspace.drawn)
            m_draw(index);

        bool moved = false;
        for (const int index : m_workspace.drawn) {
            const QRect before = m_columns.rectangle(index);
            const QRect now = m_rectangle(index);
            if (now == before)
                continue;
            // Where it drew before and where it draws now must both be redrawn.
            for (const QRect& rectangle : {before, now}) {
                if (!isCovered(rectangle, dirty)) {
                    dirty.push_back(rectangle);
                    moved = true;
                }
            }
            m_columns.move(index, now);
        }

        if (!moved) {
            // Keeps the redrawn dirty pixels; what the neighbours drew beyond them goes back.
            copy(m_picture, dirty, m_workspace.redrawn);
            paste(m_picture, m_workspace.saving, m_workspace.saved);
            paste(m_picture, dirty, m_workspace.redrawn);
            return true;
        }
        // Outside the bands only the moved objects drew, and where they drew is dirty now.
        paste(m_picture, m_workspace.saving, m_workspace.saved);
    }
    return false;
}
