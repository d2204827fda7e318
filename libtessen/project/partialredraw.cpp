#include "partialredraw.h"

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

// The parts of the picture with their pixels, to be put back later.
std::vector<std::pair<QPoint, QImage>> copies(const QImage& picture, const std::vector<QRect>& rectangles)
{
    std::vector<std::pair<QPoint, QImage>> pieces;
    pieces.reserve(rectangles.size());
    for (const QRect& rectangle : rectangles) {
        if (const QRect inside = rectangle & picture.rect(); !inside.isEmpty())
            pieces.emplace_back(inside.topLeft(), picture.copy(inside));
    }
    return pieces;
}

void pasteAll(QImage& picture, const std::vector<std::pair<QPoint, QImage>>& pieces)
{
    for (const auto& [at, piece] : pieces)
        paste(picture, piece, at);
}

}

PartialRedraw::PartialRedraw(QImage& picture, std::vector<QRect> rectangles, std::function<QRect(int)> rectangle,
                             std::function<void(int)> draw)
    : m_picture(picture)
    , m_ownColumns(std::in_place, std::move(rectangles), picture.width())
    , m_columns(*m_ownColumns)
    , m_rectangle(std::move(rectangle))
    , m_draw(std::move(draw))
{
}

PartialRedraw::PartialRedraw(QImage& picture, ObjectColumns& drawnAt, std::function<QRect(int)> rectangle,
                             std::function<void(int)> draw)
    : m_picture(picture)
    , m_columns(drawnAt)
    , m_rectangle(std::move(rectangle))
    , m_draw(std::move(draw))
{
}

std::vector<int> PartialRedraw::objectsMeeting(const std::vector<QRect>& dirty, const std::vector<int>& changed) const
{
    std::vector<int> found(changed);
    for (const QRect& rectangle : dirty)
        m_columns.collectMeeting(rectangle, found);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::vector<QRect> PartialRedraw::bands(const std::vector<QRect>& dirty, const std::vector<int>& drawn) const
{
    const QRect whole = m_picture.rect();
    std::vector<QRect> parts;
    parts.reserve(dirty.size() + drawn.size());
    for (const QRect& rectangle : dirty)
        parts.push_back(rectangle & whole);
    for (const int index : drawn)
        parts.push_back(m_columns.rectangle(index) & whole);
    parts.erase(std::remove_if(parts.begin(), parts.end(), [](const QRect& r) { return r.isEmpty(); }), parts.end());
    std::sort(parts.begin(), parts.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });

    std::vector<QRect> merged;
    for (const QRect& part : parts) {
        if (!merged.empty() && part.left() <= merged.back().right())
            merged.back() |= part;
        else
            merged.push_back(part);
    }
    return merged;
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
    forEachPixelRow(image, region, [](QRgb* pixels, int, int width) { std::fill(pixels, pixels + width, QRgb(0)); });
}

bool PartialRedraw::run(const std::vector<int>& changed)
{
    std::vector<QRect> dirty;
    for (const int index : changed) {
        if (const QRect& rectangle = m_columns.rectangle(index); !rectangle.isEmpty())
            dirty.push_back(rectangle);
    }

    for (int pass = 0; pass < maximumPasses; ++pass) {
        const std::vector<int> drawn = objectsMeeting(dirty, changed);
        const std::vector<QRect> saving = bands(dirty, drawn);
        if (!isWorthIt(saving))
            return false;

        // Each band apart, so that far apart changes cost no more than each alone.
        const std::vector<std::pair<QPoint, QImage>> saved = copies(m_picture, saving);
        // Transparent, as a whole redraw starts.
        for (const QRect& rectangle : dirty)
            clearRegion(m_picture, rectangle);
        for (const int index : drawn)
            m_draw(index);

        bool moved = false;
        for (const int index : drawn) {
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
            const std::vector<std::pair<QPoint, QImage>> redrawn = copies(m_picture, dirty);
            pasteAll(m_picture, saved);
            pasteAll(m_picture, redrawn);
            return true;
        }
        // Outside the bands only the moved objects drew, and where they drew is dirty now.
        pasteAll(m_picture, saved);
    }
    return false;
}
