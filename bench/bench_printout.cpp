// A next printout that changes one counter among many shapes and texts, against a full render of
// the same printout, for projects of 50, 500 and 5,000 objects on a print area that grows with them.
#include "benchmarkproject.h"
#include "interfaces/printerinterface.h"
#include "project/projectmanager.h"
#include "project/projectmanagerfactory.h"

#include <QJsonArray>
#include <QSize>

#include <algorithm>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int rows = 4;
constexpr QSize cell(24, 16);
constexpr QSize frame(22, 14);

QJsonObject editorDefaults(ObjectInterface::PrintoutsObject type, ObjectInterface::PrintoutsObjectVariableType variable)
{
    ProjectManager editor;
    editor.createProject(PrinterTypes::Halvar, 100, benchmarkAreaHeight);
    editor.addObject(type, variable);
    return editor.toJson().value(QStringLiteral("Objects")).toArray().first().toObject();
}

// Shapes and plain texts side by side on a grid of four rows, one counter text in the middle.
std::unique_ptr<PrinterInterface> printerWithOneCounter(int objects, benchmark::State& state)
{
    using Type = ObjectInterface::PrintoutsObject;
    using Variable = ObjectInterface::PrintoutsObjectVariableType;
    const int width = std::max((objects + rows - 1) / rows * cell.width(), 100);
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
    for (int index = 0; index < objects; ++index) {
        QJsonObject object = index == objects / 2 ? counter : index % 3 == 0 ? text : shape;
        object[QStringLiteral("UID")] = index + 1;
        object[QStringLiteral("Name")] = QStringLiteral("Object %1").arg(index + 1);
        object[QStringLiteral("X")] = index / rows * cell.width();
        object[QStringLiteral("Y")] = index % rows * cell.height();
        object[QStringLiteral("Z")] = index + 1;
        object[QStringLiteral("Width")] = frame.width();
        object[QStringLiteral("Height")] = frame.height();
        object[QStringLiteral("AutoSize")] = QStringLiteral("FitContentToFrame");
        all.append(object);
    }
    json[QStringLiteral("Objects")] = all;

    std::unique_ptr<PrinterInterface> printer(ProjectManagerFactory::createProjectManager<PrinterInterface*>(1));
    if (printer->loadProject(json, {}) != true || printer->objects().size() != std::size_t(objects))
        state.SkipWithError("the project did not load");
    printer->onPrintStart();
    printer->render(0);
    return printer;
}

void printerFullRender(benchmark::State& state)
{
    auto printer = printerWithOneCounter(int(state.range(0)), state);
    for (auto _ : state) {
        printer->onNextPrintout();
        benchmark::DoNotOptimize(printer->render(0));
    }
}
BENCHMARK(printerFullRender)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

void printerNextPrintout(benchmark::State& state)
{
    auto printer = printerWithOneCounter(int(state.range(0)), state);
    for (auto _ : state) {
        printer->onNextPrintout();
        benchmark::DoNotOptimize(printer->render({PrinterInterface::RenderMode::AllVariables}, 0));
    }
}
BENCHMARK(printerNextPrintout)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

}
