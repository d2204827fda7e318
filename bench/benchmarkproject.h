#pragma once
// Projects of many shapes for the benchmarks.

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
