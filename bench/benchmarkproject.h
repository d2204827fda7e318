#pragma once
// Projects of many objects for the benchmarks.

#include <QJsonObject>
#include <QRect>
#include <QString>

#include <vector>

struct BenchmarkShape
{
    QRect frame;
    QString type;
    bool filled;
};

inline constexpr int benchmarkAreaWidth = 2000;
inline constexpr int benchmarkAreaHeight = 64;

// Rectangles, ellipses and lines in turn, spread over a print area of the given width.
std::vector<BenchmarkShape> mixedShapes(int count, int areaWidth = benchmarkAreaWidth);
QJsonObject projectJson(const std::vector<BenchmarkShape>& shapes, int areaWidth = benchmarkAreaWidth);

inline constexpr int mixedAreaWidth = 4000;
inline constexpr int mixedAreaHeight = 64;

// The first objects lie in the part of the area the program's canvas shows as a project opens, the
// others beyond it, as `bench/program` places them: every size shows the same objects there.
inline constexpr int mixedShownObjects = 40;
inline constexpr int mixedShownWidth = 600;
// Where the others begin: far enough beyond the shown part that no edit there, a text grown by a
// longer content included, meets one of them, so that an edit changes as much at every size.
inline constexpr int mixedLaterFrom = 1000;

// A project of 60 % shapes, 30 % texts (one in three a counter) and 10 % Data Matrix codes along a
// 4000 x 64 area, each object on its own layer, with the frames a picture gave them, as a saved file
// holds it. The first objects are the same in every size.
QJsonObject mixedProjectJson(int count);
