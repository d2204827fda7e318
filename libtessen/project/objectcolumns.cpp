#include "objectcolumns.h"

#include <algorithm>

ObjectColumns::ObjectColumns(std::vector<QRect> rectangles, int areaWidth)
    : m_rectangles(std::move(rectangles))
{
    const qint64 width = std::max(areaWidth, 1);
    // Columns at least as wide as the average rectangle keep the filed entries below twice the
    // number of rectangles; no more columns than rectangles keep the empty ones few.
    qint64 spanned = 0;
    qint64 filed = 0;
    for (const QRect& rectangle : m_rectangles) {
        if (rectangle.isEmpty())
            continue;
        const qint64 left = std::clamp<qint64>(rectangle.left(), 0, width - 1);
        const qint64 right = std::clamp<qint64>(rectangle.right(), 0, width - 1);
        spanned += right - left + 1;
        ++filed;
    }
    if (filed == 0)
        return;
    const qint64 average = (spanned + filed - 1) / filed;
    const qint64 perRectangle = (width + filed - 1) / filed;
    m_columnWidth = int(std::max<qint64>({average, perRectangle, 1}));
    m_columnCount = int((width + m_columnWidth - 1) / m_columnWidth);

    m_starts.assign(std::size_t(m_columnCount) + 1, 0);
    for (const QRect& rectangle : m_rectangles) {
        if (rectangle.isEmpty())
            continue;
        for (int c = column(rectangle.left()); c <= column(rectangle.right()); ++c)
            ++m_starts[std::size_t(c) + 1];
    }
    for (std::size_t c = 1; c < m_starts.size(); ++c)
        m_starts[c] += m_starts[c - 1];
    m_filed.resize(std::size_t(m_starts.back()));
    std::vector<int> next(m_starts.begin(), m_starts.end() - 1);
    for (std::size_t index = 0; index < m_rectangles.size(); ++index) {
        const QRect& rectangle = m_rectangles[index];
        if (rectangle.isEmpty())
            continue;
        for (int c = column(rectangle.left()); c <= column(rectangle.right()); ++c)
            m_filed[std::size_t(next[std::size_t(c)]++)] = int(index);
    }
}

int ObjectColumns::column(int x) const
{
    if (x < 0)
        return 0;
    return std::min(x / m_columnWidth, m_columnCount - 1);
}

void ObjectColumns::collectMeeting(const QRect& query, std::vector<char>& taken, std::vector<int>& found) const
{
    if (query.isEmpty() || m_columnCount == 0)
        return;
    for (int c = column(query.left()); c <= column(query.right()); ++c) {
        for (int at = m_starts[std::size_t(c)]; at < m_starts[std::size_t(c) + 1]; ++at) {
            const int index = m_filed[std::size_t(at)];
            if (taken[std::size_t(index)] || !m_rectangles[std::size_t(index)].intersects(query))
                continue;
            taken[std::size_t(index)] = 1;
            found.push_back(index);
        }
    }
}
