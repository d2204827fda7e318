// Rendering a project of 50 shapes through the editor face, against drawing the same shapes with QPainter.
#include "interfaces/editorinterface.h"
#include "project/projectmanagerfactory.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int areaWidth = 2000;
constexpr int areaHeight = 64;
constexpr int shapeCount = 50;

struct Shape
{
    QRect frame;
    QString type;
    bool filled;
};

std::vector<Shape> mixedShapes()
{
    const QStringList types{QStringLiteral("Rectangle"), QStringLiteral("Ellipse"), QStringLiteral("Line")};
    std::vector<Shape> shapes;
    for (int index = 0; index < shapeCount; ++index)
        shapes.push_back({QRect(index * 39, (index * 7) % 32, 30 + index % 10, 20 + index % 12),
                          types[index % 3], index % 2 == 0});
    return shapes;
}

QJsonObject projectJson(const std::vector<Shape>& shapes)
{
    QJsonArray objects;
    int uid = 0;
    for (const Shape& shape : shapes) {
        ++uid;
        objects.append(QJsonObject{
            {"UID", uid}, {"X", shape.frame.x()}, {"Y", shape.frame.y()}, {"Z", uid},
            {"Width", shape.frame.width()}, {"Height", shape.frame.height()}, {"Transparency", true},
            {"AutoSize", "FitContentToFrame"}, {"Name", QStringLiteral("Shape %1").arg(uid)}, {"Type", "Shape"},
            {"RotationAngle", 0}, {"IsLocked", false}, {"IsEditableByAll", false}, {"EditBeforeStartPrinting", false},
            {"Shape", QJsonObject{{"Type", shape.type}, {"LineWidth", 2}, {"IsFilled", shape.filled}, {"IsInvert", false}}},
        });
    }
    return QJsonObject{{"Version", "1.0"}, {"UID", 1}, {"Width", areaWidth}, {"Height", areaHeight},
                       {"PrinterType", "Halvar"}, {"DropsCount", 0}, {"Objects", objects}};
}

void editorRender(benchmark::State& state)
{
    std::unique_ptr<EditorInterface> editor(ProjectManagerFactory::createProjectManager<EditorInterface*>(1));
    editor->loadProject(projectJson(mixedShapes()), {});
    for (auto _ : state)
        benchmark::DoNotOptimize(editor->render());
}
BENCHMARK(editorRender)->Unit(benchmark::kMicrosecond);

// The floor: the same shapes painted straight into one picture.
void painterBaseline(benchmark::State& state)
{
    const std::vector<Shape> shapes = mixedShapes();
    for (auto _ : state) {
        QImage picture(areaWidth, areaHeight, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::black, 2));
        for (const Shape& shape : shapes) {
            painter.setBrush(shape.filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
            if (shape.type == QLatin1String("Rectangle"))
                painter.drawRect(shape.frame);
            else if (shape.type == QLatin1String("Ellipse"))
                painter.drawEllipse(shape.frame);
            else
                painter.drawLine(shape.frame.topLeft(), shape.frame.bottomRight());
        }
        painter.end();
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(painterBaseline)->Unit(benchmark::kMicrosecond);

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
