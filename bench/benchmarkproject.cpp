#include "benchmarkproject.h"

#include <QJsonArray>
#include <QStringList>

std::vector<BenchmarkShape> mixedShapes(int count, int areaWidth)
{
    const QStringList types{QStringLiteral("Rectangle"), QStringLiteral("Ellipse"), QStringLiteral("Line")};
    std::vector<BenchmarkShape> shapes;
    for (int index = 0; index < count; ++index)
        shapes.push_back({QRect((index * 39) % (areaWidth - 40), (index * 7) % 32, 30 + index % 10,
                                20 + index % 12),
                          types[index % 3], index % 2 == 0});
    return shapes;
}

QJsonObject projectJson(const std::vector<BenchmarkShape>& shapes, int areaWidth)
{
    QJsonArray objects;
    int uid = 0;
    for (const BenchmarkShape& shape : shapes) {
        ++uid;
        objects.append(QJsonObject{
            {"UID", uid}, {"X", shape.frame.x()}, {"Y", shape.frame.y()}, {"Z", uid},
            {"Width", shape.frame.width()}, {"Height", shape.frame.height()}, {"Transparency", true},
            {"AutoSize", "FitContentToFrame"}, {"Name", QStringLiteral("Shape %1").arg(uid)}, {"Type", "Shape"},
            {"RotationAngle", 0}, {"IsLocked", false}, {"IsEditableByAll", false}, {"EditBeforeStartPrinting", false},
            {"Shape", QJsonObject{{"Type", shape.type}, {"LineWidth", 2}, {"IsFilled", shape.filled}, {"IsInvert", false}}},
        });
    }
    return QJsonObject{{"Version", "1.0"}, {"UID", 1}, {"Width", areaWidth}, {"Height", benchmarkAreaHeight},
                       {"PrinterType", "Halvar"}, {"DropsCount", 0}, {"Objects", objects}};
}
