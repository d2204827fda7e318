// Rendering a project of 50 shapes through the editor face, unchanged and with every shape changed,
// against drawing the same shapes with QPainter.
#include "benchmarkproject.h"
#include "interfaces/editorinterface.h"
#include "interfaces/shapeobjectinterface.h"
#include "project/projectmanagerfactory.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int shapeCount = 50;

void editorRender(benchmark::State& state)
{
    std::unique_ptr<EditorInterface> editor(ProjectManagerFactory::createProjectManager<EditorInterface*>(1));
    editor->loadProject(projectJson(mixedShapes(shapeCount)), {});
    for (auto _ : state)
        benchmark::DoNotOptimize(editor->render());
}
BENCHMARK(editorRender)->Unit(benchmark::kMicrosecond);

// Every shape changed since the last render, so none of their kept pictures serves: moved by one
// dot, right and back in turn, and its line widened or narrowed.
void editorRenderEveryShapeChanged(benchmark::State& state)
{
    std::unique_ptr<EditorInterface> editor(ProjectManagerFactory::createProjectManager<EditorInterface*>(1));
    editor->loadProject(projectJson(mixedShapes(shapeCount)), {});
    int lineWidth = 2;
    int step = -1;
    for (auto _ : state) {
        lineWidth = lineWidth == 2 ? 3 : 2;
        step = -step;
        for (ObjectInterface* object : editor->objects()) {
            auto* shape = dynamic_cast<ShapeObjectInterface*>(object);
            shape->setX(shape->x() + step);
            shape->setLineWidth(lineWidth);
        }
        benchmark::DoNotOptimize(editor->render());
    }
}
BENCHMARK(editorRenderEveryShapeChanged)->Unit(benchmark::kMicrosecond);

// The same outlines and fills painted with QPainter straight into one picture: 2-dot black pens on
// white, no picture per object: a measure of the drawing work, not the editor's pixels.
void painterPlainShapes(benchmark::State& state)
{
    const std::vector<BenchmarkShape> shapes = mixedShapes(shapeCount);
    // Kept between renders, as the editor keeps its picture.
    QImage picture(benchmarkAreaWidth, benchmarkAreaHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::black, 2));
        for (const BenchmarkShape& shape : shapes) {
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
BENCHMARK(painterPlainShapes)->Unit(benchmark::kMicrosecond);

}
