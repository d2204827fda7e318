#include "partialredraw.h"

#include "objectcolumns.h"
#include "objects/pixelrows.h"

#include <algorithm>
#include <utility>

namespace {

// A drawn object may change its size; one pass more takes in where it now draws, and sizes
// follow from content, so the pass after that finds nothing new.
constexpr int maximumPasses = 3;

void paste(QImage& target, const QImage& piece, QPoint at)
{
    for (int row = 0; row < piece.height(); ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(piece.constScanLine(row));
        std::copy(from, from + piece.width(), reinterpret_cast<QRgb*>(target.scanLine(at.y() + row)) + at.x());
    }
}

bool isCovered(const QRect& rectangle, const std::vector<QRect>& dirty)
{
    if (rectangle.isEmpty())
        return true;
    return std::any_of(dirty.begin(), dirty.end(), [&](const QRect& d) { return d.contains(rectangle); });
}

}

PartialRedraw::PartialRedraw(QImage& picture, std::vector<QRect> rectangles, std::function<QRect(int)> rectangle,
                             std::function<void(int)> draw)
    : m_picture(picture)
    , m_rectangles(std::move(rectangles))
    , m_rectangle(std::move(rectangle))
    , m_draw(std::move(draw))
{
}

std::vector<int> PartialRedraw::objectsMeeting(const std::vector<QRect>& dirty, const std::vector<int>& changed) const
{
    const ObjectColumns columns(m_rectangles, m_picture.width());
    std::vector<char> taken(m_rectangles.size(), 0);
    std::vector<int> found;
    for (const int index : changed) {
        if (!taken[std::size_t(index)]) {
            taken[std::size_t(index)] = 1;
            found.push_back(index);
        }
    }
    for (const QRect& rectangle : dirty)
        columns.collectMeeting(rectangle, taken, found);
    std::sort(found.begin(), found.end());
    return found;
}

bool PartialRedraw::isWorthIt(const QRect& region) const
{
    // Beyond half the picture, saving and restoring the neighbours' pixels costs more than it saves.
    const qint64 whole = qint64(m_picture.width()) * m_picture.height();
    return qint64(region.width()) * region.height() * 2 <= whole;
}

void PartialRedraw::clearRegion(QImage& image, const QRect& region)
{
    forEachPixelRow(image, region, [](QRgb* pixels, int, int width) { std::fill(pixels, pixels + width, QRgb(0)); });
}

bool PartialRedraw::run(const std::vector<int>& changed)
{
    const QRect whole = m_picture.rect();
    std::vector<QRect> dirty;
    for (const int index : changed) {
        if (!m_rectangles[std::size_t(index)].isEmpty())
            dirty.push_back(m_rectangles[std::size_t(index)]);
    }

    for (int pass = 0; pass < maximumPasses; ++pass) {
        const std::vector<int> drawn = objectsMeeting(dirty, changed);
        QRect region;
        for (const QRect& rectangle : dirty)
            region |= rectangle & whole;
        for (const int index : drawn)
            region |= m_rectangles[std::size_t(index)] & whole;
        if (!isWorthIt(region))
            return false;

        const QImage saved = m_picture.copy(region);
        // Transparent, as a whole redraw starts.
        for (const QRect& rectangle : dirty)
            clearRegion(m_picture, rectangle);
        for (const int index : drawn)
            m_draw(index);

        bool moved = false;
        for (const int index : drawn) {
            const QRect before = m_rectangles[std::size_t(index)];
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
            m_rectangles[std::size_t(index)] = now;
        }

        if (!moved) {
            // Keeps the redrawn dirty pixels; what the neighbours drew beyond them goes back.
            std::vector<std::pair<QPoint, QImage>> redrawn;
            for (const QRect& rectangle : dirty) {
                if (const QRect inside = rectangle & whole; !inside.isEmpty())
                    redrawn.emplace_back(inside.topLeft(), m_picture.copy(inside));
            }
            if (!region.isEmpty())
                paste(m_picture, saved, region.topLeft());
            for (const auto& [at, piece] : redrawn)
                paste(m_picture, piece, at);
            return true;
        }
        // Outside the region only the moved objects drew, and where they drew is dirty now.
        if (!region.isEmpty())
            paste(m_picture, saved, region.topLeft());
    }
    return false;
}
