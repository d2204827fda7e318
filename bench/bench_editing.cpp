// The cost of one edit as the program makes it, and of snapshot plus undo as projects grow.
#include "benchmarkproject.h"
#include "interfaces/editorinterface.h"
#include "project/projectmanagerfactory.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<EditorInterface> loadedEditor(int shapes)
{
    std::unique_ptr<EditorInterface> editor(ProjectManagerFactory::createProjectManager<EditorInterface*>(1));
    editor->loadProject(projectJson(mixedShapes(shapes)), {});
    return editor;
}

// Snapshot, one setter, validation and the new picture: what one property edit costs.
void editRoundTrip(benchmark::State& state)
{
    std::unique_ptr<EditorInterface> editor = loadedEditor(50);
    ObjectInterface* object = editor->objects().front();
    int x = 0;
    for (auto _ : state) {
        editor->snapshot();
        object->setX(x++ % 100);
        benchmark::DoNotOptimize(object->validate());
        benchmark::DoNotOptimize(editor->render());
    }
}
BENCHMARK(editRoundTrip)->Unit(benchmark::kMicrosecond);

void bareRender(benchmark::State& state)
{
    std::unique_ptr<EditorInterface> editor = loadedEditor(50);
    for (auto _ : state)
        benchmark::DoNotOptimize(editor->render());
}
BENCHMARK(bareRender)->Unit(benchmark::kMicrosecond);

void snapshotAndUndo(benchmark::State& state)
{
    std::unique_ptr<EditorInterface> editor = loadedEditor(int(state.range(0)));
    for (auto _ : state) {
        editor->snapshot();
        editor->objects().front()->setY(1);
        editor->undo();
    }
}
BENCHMARK(snapshotAndUndo)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same with texts that each count: their JSON holds their engine's settings as well.
void snapshotAndUndoCounters(benchmark::State& state)
{
    std::unique_ptr<EditorInterface> editor(ProjectManagerFactory::createProjectManager<EditorInterface*>(1));
    editor->createProject(PrinterTypes::Halvar, benchmarkAreaWidth, benchmarkAreaHeight);
    for (int index = 0; index < int(state.range(0)); ++index) {
        ObjectInterface* text = editor->addObject(ObjectInterface::PrintoutsObject::Text,
                                                  ObjectInterface::PrintoutsObjectVariableType::Counter);
        text->setPosition((index * 39) % (benchmarkAreaWidth - 40), (index * 7) % 32);
    }
    editor->render();
    for (auto _ : state) {
        editor->snapshot();
        editor->objects().front()->setY(1);
        editor->undo();
    }
}
BENCHMARK(snapshotAndUndoCounters)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}
