// A next printout that changes one counter among many shapes, against a full render of the same
// printout, for projects of 50, 500 and 5,000 objects on a print area that grows with them.
#include "benchmarkproject.h"
#include "interfaces/printerinterface.h"
#include "project/projectmanager.h"
#include "project/projectmanagerfactory.h"

#include <QJsonArray>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int areaWidthPerObject = 40;

// The objects' count less one shapes and one counter text, as the editor makes it, among them.
std::unique_ptr<PrinterInterface> printerWithOneCounter(int objects)
{
    const int width = objects * areaWidthPerObject;
    QJsonObject json = projectJson(mixedShapes(objects - 1, width), width);

    ProjectManager editor;
    editor.createProject(PrinterTypes::Halvar, width, benchmarkAreaHeight);
    editor.addObject(ObjectInterface::PrintoutsObject::Text, ObjectInterface::PrintoutsObjectVariableType::Counter);
    QJsonObject counter = editor.toJson().value(QStringLiteral("Objects")).toArray().first().toObject();
    counter[QStringLiteral("UID")] = objects;
    counter[QStringLiteral("X")] = width / 2;
    counter[QStringLiteral("Y")] = 10;
    counter[QStringLiteral("Z")] = objects;
    QJsonArray all = json.value(QStringLiteral("Objects")).toArray();
    all.append(counter);
    json[QStringLiteral("Objects")] = all;

    std::unique_ptr<PrinterInterface> printer(ProjectManagerFactory::createProjectManager<PrinterInterface*>(1));
    printer->loadProject(json, {});
    printer->onPrintStart();
    printer->render(0);
    return printer;
}

void printerFullRender(benchmark::State& state)
{
    auto printer = printerWithOneCounter(int(state.range(0)));
    for (auto _ : state) {
        printer->onNextPrintout();
        benchmark::DoNotOptimize(printer->render(0));
    }
}
BENCHMARK(printerFullRender)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

void printerNextPrintout(benchmark::State& state)
{
    auto printer = printerWithOneCounter(int(state.range(0)));
    for (auto _ : state) {
        printer->onNextPrintout();
        benchmark::DoNotOptimize(printer->render({PrinterInterface::RenderMode::AllVariables}, 0));
    }
}
BENCHMARK(printerNextPrintout)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

}
