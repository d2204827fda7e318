/*
 * Finds the rectangles that meet a query without testing all of them, by filing the index of each
 * under the vertical columns it spans. The constructor picks a column width from the rectangles;
 * `move` keeps the filing in step afterwards, and `collectMeeting` tests only the entries in the
 * query's columns. Empty rectangles keep their index but are not filed.
 */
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
    if (filed == 0) {
        m_columnWidth = int(width);
    } else {
        // Both divisions round up. Four rectangles 100 wide in an area of 1000 give an average of
        // 100 and 250 per rectangle, hence four columns of 250.
        const qint64 average = (spanned + filed - 1) / filed;
        const qint64 perRectangle = (width + filed - 1) / filed;
        m_columnWidth = int(std::max<qint64>({average, perRectangle, 1}));
    }
    m_columnCount = int((width + m_columnWidth - 1) / m_columnWidth);
    m_columns.resize(std::size_t(m_columnCount));
    for (std::size_t index = 0; index < m_rectangles.size(); ++index)
        file(int(index));
}

// Positions outside the area fall into the first or last column. Rectangles and queries are both
// mapped this way, so they still meet there.
int ObjectColumns::column(int x) const
{
    if (x < 0)
        return 0;
    return std::min(x / m_columnWidth, m_columnCount - 1);
}

void ObjectColumns::file(int index)
{
    const QRect& rectangle = m_rectangles[std::size_t(index)];
    if (rectangle.isEmpty())
        return;
    for (int c = column(rectangle.left()); c <= column(rectangle.right()); ++c)
        m_columns[std::size_t(c)].push_back(index);
}

void ObjectColumns::unfile(int index)
{
    const QRect& rectangle = m_rectangles[std::size_t(index)];
    if (rectangle.isEmpty())
        return;
    for (int c = column(rectangle.left()); c <= column(rectangle.right()); ++c) {
        std::vector<int>& filed = m_columns[std::size_t(c)];
        // The order within a column does not matter: finders sort what they collect.
        const auto found = std::find(filed.begin(), filed.end(), index);
        // Filling the gap with the last entry avoids shifting the rest.
        if (found != filed.end()) {
            *found = filed.back();
            filed.pop_back();
        }
    }
}

void ObjectColumns::move(int index, const QRect& now)
{
    if (m_rectangles[std::size_t(index)] == now)
        return;
    // `unfile` reads the stored rectangle to find the columns, so it must run before the new one
    // is stored.
    unfile(index);
    m_rectangles[std::size_t(index)] = now;
    file(index);
}

// Appends to `found` without clearing it. A rectangle is added once for each column it shares with
// the query: with columns of 250, one from 200 to 300 is found twice by a query from 240 to 260
// that meets it.
void ObjectColumns::collectMeeting(const QRect& query, std::vector<int>& found) const
{
    if (query.isEmpty())
        return;
    for (int c = column(query.left()); c <= column(query.right()); ++c) {
        for (const int index : m_columns[std::size_t(c)]) {
            if (m_rectangles[std::size_t(index)].intersects(query))
                found.push_back(index);
        }
    }
}
