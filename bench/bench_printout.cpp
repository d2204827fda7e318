// Printouts on the printer face: a next printout that changes a few counters among many shapes and
// texts, against a full render of the same printout and against fewer objects or counters.
#include "benchmarkproject.h"
#include "interfaces/printerinterface.h"
#include "project/projectmanager.h"
#include "project/projectmanagerfactory.h"

#include <QJsonArray>
#include <QSize>

#include <algorithm>
#include <set>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Type = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;

constexpr int rows = 4;
constexpr QSize cell(24, 16);
constexpr QSize frame(22, 14);

QJsonObject editorDefaults(Type type, Variable variable)
{
    ProjectManager editor;
    editor.createProject(PrinterTypes::Halvar, 100, benchmarkAreaHeight);
    editor.addObject(type, variable);
    return editor.toJson().value(QStringLiteral("Objects")).toArray().first().toObject();
}

struct Layout
{
    int objects = 0;
    // The objects that are counter texts; every other is a shape or a plain text.
    std::set<int> counters;
    // Every third object a plain text, or shapes only.
    bool texts = true;
    // The print area's width; 0 makes it as wide as the grid of cells.
    int width = 0;
};

// The objects side by side on a grid of four rows spread over the print area.
std::unique_ptr<PrinterInterface> printer(const Layout& layout, benchmark::State& state)
{
    const int columns = (layout.objects + rows - 1) / rows;
    const int width = layout.width > 0 ? layout.width : std::max(columns * cell.width(), 100);
    const int step = std::max(width / std::max(columns, 1), 1);
    ProjectManager editor;
    editor.createProject(PrinterTypes::Halvar, width, benchmarkAreaHeight);
    // The editor's project keeps its valid parameters; its objects are replaced.
    QJsonObject json = editor.toJson();

    const QJsonObject shape = editorDefaults(Type::Shape, Variable::None);
    QJsonObject text = editorDefaults(Type::Text, Variable::None);
    QJsonObject textContent = text.value(QStringLiteral("Text")).toObject();
    textContent[QStringLiteral("Content")] = QStringLiteral("LOT 42");
    text[QStringLiteral("Text")] = textContent;
    const QJsonObject counter = editorDefaults(Type::Text, Variable::Counter);
    QJsonArray all;
    for (int index = 0; index < layout.objects; ++index) {
        QJsonObject object = layout.counters.count(index) ? counter : layout.texts && index % 3 == 0 ? text : shape;
        object[QStringLiteral("UID")] = index + 1;
        object[QStringLiteral("Name")] = QStringLiteral("Object %1").arg(index + 1);
        object[QStringLiteral("X")] = index / rows * step;
        object[QStringLiteral("Y")] = index % rows * cell.height();
        object[QStringLiteral("Z")] = index + 1;
        object[QStringLiteral("Width")] = std::min(frame.width(), step);
        object[QStringLiteral("Height")] = frame.height();
        object[QStringLiteral("AutoSize")] = QStringLiteral("FitContentToFrame");
        all.append(object);
    }
    json[QStringLiteral("Objects")] = all;

    std::unique_ptr<PrinterInterface> printer(ProjectManagerFactory::createProjectManager<PrinterInterface*>(1));
    if (printer->loadProject(json, {}) != true || printer->objects().size() != std::size_t(layout.objects))
        state.SkipWithError("the project did not load");
    printer->onPrintStart();
    printer->render(0);
    return printer;
}

void fullRenders(benchmark::State& state, const Layout& layout)
{
    auto manager = printer(layout, state);
    for (auto _ : state) {
        manager->onNextPrintout();
        benchmark::DoNotOptimize(manager->render(0));
    }
}

void nextPrintouts(benchmark::State& state, const Layout& layout)
{
    auto manager = printer(layout, state);
    for (auto _ : state) {
        manager->onNextPrintout();
        benchmark::DoNotOptimize(manager->render({PrinterInterface::RenderMode::AllVariables}, 0));
    }
}

Layout oneCounterAmong(int objects, bool texts = true)
{
    return {objects, {objects / 2}, texts};
}

void printerFullRender(benchmark::State& state)
{
    fullRenders(state, oneCounterAmong(int(state.range(0))));
}
BENCHMARK(printerFullRender)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

void printerNextPrintout(benchmark::State& state)
{
    nextPrintouts(state, oneCounterAmong(int(state.range(0))));
}
BENCHMARK(printerNextPrintout)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// One counter among 200 or 2,000 shapes: what the other objects cost a next printout.
void printerNextPrintoutAmongShapes(benchmark::State& state)
{
    nextPrintouts(state, oneCounterAmong(int(state.range(0)), false));
}
BENCHMARK(printerNextPrintoutAmongShapes)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// A 2,000-dot label of 80 objects with a counter at its left end (1) or at both ends (2); without
// a counter (0) it shows what a printout costs beside drawing its counters.
void printerCountersAtTheEnds(benchmark::State& state)
{
    constexpr int objects = 80;
    Layout layout{objects, {}, true, 2000};
    if (state.range(0) >= 1)
        layout.counters.insert(0);
    if (state.range(0) == 2)
        layout.counters.insert(objects - 1);
    nextPrintouts(state, layout);
}
BENCHMARK(printerCountersAtTheEnds)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Ten counters spread among 2,000 objects on a 20,000-dot area: a next printout (0) and a full
// render of it (1).
void printerTenChangingAmong2000(benchmark::State& state)
{
    Layout layout{2000, {}, true, 20000};
    for (int counter = 0; counter < 10; ++counter)
        layout.counters.insert(100 + counter * 200);
    if (state.range(0) == 1)
        fullRenders(state, layout);
    else
        nextPrintouts(state, layout);
}
BENCHMARK(printerTenChangingAmong2000)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}
