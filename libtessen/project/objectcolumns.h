#pragma once
// Finds the objects whose rectangles meet a given rectangle without comparing it with every object:
// the print area is long, so the rectangles are filed by the columns of the area they span.

#include <QRect>

#include <cstddef>
#include <vector>

class ObjectColumns
{
public:
    // Rectangle i stands for object i; empty rectangles meet nothing and are not filed.
    ObjectColumns(std::vector<QRect> rectangles, int areaWidth);

    std::size_t size() const { return m_rectangles.size(); }
    const QRect& rectangle(int index) const { return m_rectangles[std::size_t(index)]; }
    // Files object index under its new rectangle; the columns stay as they were made.
    void move(int index, const QRect& now);

    // Appends to found every index whose rectangle meets the query; an index filed in several
    // columns the query spans may come more than once.
    void collectMeeting(const QRect& query, std::vector<int>& found) const;

private:
    int column(int x) const;
    void file(int index);
    void unfile(int index);

    std::vector<QRect> m_rectangles;
    int m_columnWidth = 1;
    int m_columnCount = 1;
    std::vector<std::vector<int>> m_columns;
};
