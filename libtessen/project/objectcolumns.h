#pragma once
// Finds the objects whose rectangles meet a given rectangle without comparing it with every object:
// the print area is long, so the rectangles are filed by the columns of the area they span.

#include <QRect>

#include <vector>

class ObjectColumns
{
public:
    // Rectangle i stands for object i; empty rectangles meet nothing and are not filed.
    ObjectColumns(std::vector<QRect> rectangles, int areaWidth);

    // Appends to found every index whose rectangle meets the query and whose taken flag is still
    // clear, and sets that flag; taken holds one flag per rectangle.
    void collectMeeting(const QRect& query, std::vector<char>& taken, std::vector<int>& found) const;

private:
    int column(int x) const;

    std::vector<QRect> m_rectangles;
    int m_columnWidth = 1;
    int m_columnCount = 0;
    // Column c holds the indexes m_filed[m_starts[c]] up to before m_filed[m_starts[c + 1]].
    std::vector<int> m_starts;
    std::vector<int> m_filed;
};
