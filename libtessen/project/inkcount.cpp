/*
 * Counts opaque black pixels by keeping the drawn picture, the area of each object and a subtotal
 * per strip of columns. `count` picks the cheapest way that works: nothing to redraw, a partial
 * redraw of the same objects, a partial redraw after objects came or went, or a whole redraw. The
 * partial ways return false to ask for the whole one, which rebuilds all the kept data and so
 * needs nothing undone. After drawing, `recount` renews the strips touched, and the result is the
 * sum of the strips.
 */
#include "inkcount.h"

#include "objects/object.h"
#include "partialredraw.h"

#include <QColor>

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace {

// Only this exact value counts: black with full alpha. Partly transparent or dark grey pixels,
// such as those at smoothed edges, do not.
constexpr QRgb ink = 0xff000000;
constexpr int stripWidth = 64;

// Where the object drew: drawing may fit its frame to the content, after drawing in the old frame.
// The flag of things changed since is cleared first. Counting is a reading: the object keeps the
// frame and status it had.
QRect draw(Object* object, QImage& picture)
{
    object->clearDrawingChanged();
    const QRect before = object->area();
    const int width = object->width();
    const int height = object->height();
    const ObjectInterface::ObjectStatus status = object->status();
    object->render(picture);
    // Joined before the old size is put back, since the area afterwards would no longer tell how
    // far a frame that grew while drawing has reached.
    const QRect drawn = before | object->area();
    object->resizeFrame(width, height);
    object->setStatus(status);
    return drawn;
}

// An object that draws from outside its state cannot be judged by its flag, so it counts as
// changed at each count.
bool hasChanged(Object* object)
{
    return object->hasDrawingChanged() || object->drawsOutsideState();
}

}

unsigned int InkCount::count(const std::vector<Object*>& objects, QSize size)
{
    if (size.isEmpty()) {
        // With a null picture, the next size that is not empty differs from the kept one and leads
        // to a whole redraw.
        m_picture = QImage();
        m_drawn.clear();
        m_columns.reset();
        return 0;
    }
    if (m_picture.size() != size) {
        // The pixels of a new picture are uninitialised; `redrawWhole` fills them before anything
        // is drawn.
        m_picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
        redrawWhole(objects);
    } else if (!redrawChanged(objects)) {
        redrawWhole(objects);
    }
    return std::accumulate(m_stripCounts.begin(), m_stripCounts.end(), 0U);
}

void InkCount::redrawWhole(const std::vector<Object*>& objects)
{
    m_picture.fill(Qt::transparent);
    m_drawn.clear();
    m_columns.reset();
    for (Object* object : objects)
        m_drawn.push_back({object, draw(object, m_picture)});
    // Rounded up, so that a narrower last strip is counted too: a width of 200 gives (200 + 63) /
    // 64 = 4 strips, the last one 8 pixels wide.
    m_stripCounts.assign(std::size_t((m_picture.width() + stripWidth - 1) / stripWidth), 0U);
    recount(m_picture.rect());
}

// Compares the list with the one last drawn. Example: A, B, C became A, D, C. The rectangles are
// then A's, an empty one for D, C's, and B's old one at index 3; changed holds at least 1 and 3.
// Indexes from objects.size() upwards therefore stand for gone objects.
bool InkCount::redrawChanged(const std::vector<Object*>& objects)
{
    const bool sameObjects = objects.size() == m_drawn.size()
        && std::equal(objects.begin(), objects.end(), m_drawn.begin(),
                      [](Object* object, const Drawn& drawn) { return object == drawn.object; });
    if (sameObjects) {
        m_changed.clear();
        for (std::size_t index = 0; index < objects.size(); ++index) {
            if (hasChanged(objects[index]))
                m_changed.push_back(int(index));
        }
        return m_changed.empty() || redrawSame(objects, m_changed);
    }
    // The kept columns no longer match what is drawn.
    m_columns.reset();

    // Objects that stay keep their order; the gone ones take part with nothing to draw.
    std::unordered_map<Object*, std::size_t> before;
    for (std::size_t index = 0; index < m_drawn.size(); ++index)
        before.emplace(m_drawn[index].object, index);

    std::vector<QRect> rectangles;
    std::vector<int> changed;
    std::vector<char> staying(m_drawn.size(), 0);
    std::size_t lastKept = 0;
    bool first = true;
    for (std::size_t index = 0; index < objects.size(); ++index) {
        Object* object = objects[index];
        const auto found = before.find(object);
        if (found == before.end()) {
            // A new object stood nowhere before, so its old rectangle is empty.
            rectangles.push_back(QRect());
            changed.push_back(int(index));
            continue;
        }
        // Old positions must rise strictly. If A, B, C became A, C, B, then B's position 1 follows
        // C's 2, and the stacking order has changed, which calls for a whole redraw. A kept object
        // listed twice ends here too.
        if (!first && found->second <= lastKept)
            return false;
        first = false;
        lastKept = found->second;
        staying[found->second] = 1;
        rectangles.push_back(m_drawn[found->second].area);
        if (hasChanged(object))
            changed.push_back(int(index));
    }
    std::vector<QRect> gone;
    for (std::size_t index = 0; index < m_drawn.size(); ++index) {
        if (!staying[index]) {
            // The index is taken before the push, so it names the rectangle added next.
            changed.push_back(int(rectangles.size()));
            rectangles.push_back(m_drawn[index].area);
            gone.push_back(m_drawn[index].area);
        }
    }
    if (changed.empty())
        return true;
    if (!redraw(objects, std::move(rectangles), changed))
        return false;
    // A gone object drew nothing this time, so its old frame was not yet recounted.
    for (const QRect& area : gone)
        recount(area);
    return true;
}

bool InkCount::redraw(const std::vector<Object*>& objects, std::vector<QRect> rectangles,
                      const std::vector<int>& changed)
{
    QRect touched;
    const std::size_t present = objects.size();
    // Where each object drew this time; the others stand where they were.
    std::vector<QRect> drawnNow(rectangles.begin(), rectangles.begin() + qsizetype(present));
    PartialRedraw redraw(
        m_picture, rectangles,
        [&](int index) { return std::size_t(index) < present ? drawnNow[std::size_t(index)] : QRect(); },
        [&](int index) {
            if (std::size_t(index) >= present)
                return;
            const QRect drawn = draw(objects[std::size_t(index)], m_picture);
            drawnNow[std::size_t(index)] = drawn;
            // Both the old and the new place count, because ink may have vanished from one and
            // appeared in the other. Neighbours that are redrawn pass through here as well.
            touched |= rectangles[std::size_t(index)] | drawn;
        },
        m_workspace);
    if (!redraw.run(changed))
        return false;

    // Rebuilt only after success and from the present objects alone, so the gone ones drop out and
    // the order matches the next comparison.
    m_drawn.clear();
    for (std::size_t index = 0; index < present; ++index)
        m_drawn.push_back({objects[index], drawnNow[index]});
    recount(touched);
    return true;
}

bool InkCount::redrawSame(const std::vector<Object*>& objects, const std::vector<int>& changed)
{
    // Filed at the first change among unchanged objects and then kept, so later counts need not
    // file all rectangles again.
    if (!m_columns) {
        std::vector<QRect> rectangles;
        rectangles.reserve(m_drawn.size());
        for (const Drawn& drawn : m_drawn)
            rectangles.push_back(drawn.area);
        m_columns.emplace(std::move(rectangles), m_picture.width());
    }
    QRect touched;
    // Each object drawn is filed under where it drew, as the columns follow.
    PartialRedraw redraw(
        m_picture, *m_columns, [&](int index) { return m_drawn[std::size_t(index)].area; },
        [&](int index) {
            // A reference on purpose: the assignment below updates m_drawn at once, and the
            // callback above then reports the new area.
            QRect& area = m_drawn[std::size_t(index)].area;
            const QRect drawn = draw(objects[std::size_t(index)], m_picture);
            touched |= area | drawn;
            area = drawn;
        },
        m_workspace);
    if (!redraw.run(changed)) {
        // After a run that gave up, the columns may no longer agree with m_drawn, so they must not
        // be used again.
        m_columns.reset();
        return false;
    }
    recount(touched);
    return true;
}

// Only the horizontal extent of the region matters, as strips are counted over the full height. A
// region from x = 100 to 140 covers strips 1 and 2, that is columns 64 to 191. Each subtotal is
// replaced, not added to, so recounting a strip twice does no harm.
void InkCount::recount(const QRect& region)
{
    // Clipping also keeps the strip indexes within m_stripCounts when an object reaches beyond the
    // picture.
    const QRect inside = region.intersected(m_picture.rect());
    if (inside.isEmpty())
        return;
    const int firstStrip = inside.left() / stripWidth;
    const int lastStrip = inside.right() / stripWidth;
    for (int strip = firstStrip; strip <= lastStrip; ++strip) {
        const int left = strip * stripWidth;
        const int right = std::min(left + stripWidth, m_picture.width());
        unsigned int count = 0;
        for (int row = 0; row < m_picture.height(); ++row) {
            const auto* pixels = reinterpret_cast<const QRgb*>(m_picture.constScanLine(row));
            for (int column = left; column < right; ++column)
                count += pixels[column] == ink ? 1 : 0;
        }
        m_stripCounts[std::size_t(strip)] = count;
    }
}
