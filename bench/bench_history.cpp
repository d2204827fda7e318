// Undo and redo of one change among many objects, and the first snapshot after an open beside a
// later one: both must cost what the change costs, not what the project holds.
#include "benchmarkproject.h"
#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/editorinterface.h"
#include "interfaces/shapeobjectinterface.h"
#include "interfaces/textobjectinterface.h"
#include "project/projectmanagerfactory.h"

#include <QJsonArray>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

namespace {

using Kind = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;
using Shape = ShapeObjectInterface::ShapeType;

// The calling thread's processor time: the figures do not depend on what else the machine runs.
struct Clock
{
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock, duration>;
    static time_point now()
    {
        timespec spec{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spec);
        return time_point(duration(std::int64_t(spec.tv_sec) * 1000000000 + spec.tv_nsec));
    }
};

constexpr int baselineObjects = 500;

std::unique_ptr<EditorInterface> newEditor()
{
    return std::unique_ptr<EditorInterface>(ProjectManagerFactory::createProjectManager<EditorInterface*>(1));
}

const QJsonObject& projectOf(int count)
{
    static std::map<int, QJsonObject> projects;
    auto found = projects.find(count);
    if (found == projects.end())
        found = projects.emplace(count, mixedProjectJson(count)).first;
    return found->second;
}

enum class Change { Edit, Add, Remove, LayerMove };

// Opens the project, draws it once and makes one change of the kind after a snapshot.
std::unique_ptr<EditorInterface> changedEditor(int count, Change change)
{
    std::unique_ptr<EditorInterface> editor = newEditor();
    editor->loadProject(projectOf(count), {});
    editor->render();
    ObjectInterface* middle = editor->object(count / 2);
    editor->snapshot();
    switch (change) {
    case Change::Edit:
        middle->setX(middle->x() + 3);
        break;
    case Change::Add:
        editor->addObject(Kind::Shape, Variable::None);
        break;
    case Change::Remove:
        editor->deleteObject(middle->uid());
        break;
    case Change::LayerMove:
        middle->setLayer(count);
        break;
    }
    return editor;
}

struct StepTimes
{
    double undo = 0;
    double redo = 0;
};

// The median undo and redo of the change, over the rounds.
StepTimes stepTimes(EditorInterface& editor, int rounds)
{
    std::vector<double> undos;
    std::vector<double> redos;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        editor.undo();
        const auto middle = Clock::now();
        editor.redo();
        const auto end = Clock::now();
        undos.push_back(std::chrono::duration<double, std::milli>(middle - start).count());
        redos.push_back(std::chrono::duration<double, std::milli>(end - middle).count());
    }
    const auto median = [](std::vector<double>& values) {
        std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
        return values[values.size() / 2];
    };
    return {median(undos), median(redos)};
}

// Undo and redo of one change among the objects; counters as ratios to the same change among 500
// objects, measured in the same run.
void historyStep(benchmark::State& state)
{
    const auto change = Change(state.range(0));
    const int count = int(state.range(1));
    std::unique_ptr<EditorInterface> baseline = changedEditor(baselineObjects, change);
    std::unique_ptr<EditorInterface> editor = changedEditor(count, change);
    StepTimes measured;
    for (auto _ : state) {
        const auto start = Clock::now();
        measured = stepTimes(*editor, 9);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count() / 9);
    }
    const StepTimes base = stepTimes(*baseline, 9);
    state.counters["undo_ms"] = measured.undo;
    state.counters["redo_ms"] = measured.redo;
    state.counters["undo_over_500"] = measured.undo / base.undo;
    state.counters["redo_over_500"] = measured.redo / base.redo;
}
BENCHMARK(historyStep)
    ->ArgNames({"change", "objects"})
    ->ArgsProduct({{int(Change::Edit), int(Change::Add), int(Change::Remove), int(Change::LayerMove)},
                   {500, 5000, 20000}})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The first snapshot after an open beside a later one, after one edit.
void historyFirstSnapshot(benchmark::State& state)
{
    const int count = int(state.range(0));
    double first = 0;
    double later = 0;
    double open = 0;
    int rounds = 0;
    for (auto _ : state) {
        std::unique_ptr<EditorInterface> editor = newEditor();
        const auto opening = Clock::now();
        editor->loadProject(projectOf(count), {});
        editor->render();
        const auto start = Clock::now();
        editor->snapshot();
        const auto end = Clock::now();
        editor->object(count / 2)->setX(7);
        const auto again = Clock::now();
        editor->snapshot();
        const auto done = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        open += std::chrono::duration<double, std::milli>(start - opening).count();
        first += std::chrono::duration<double, std::milli>(end - start).count();
        later += std::chrono::duration<double, std::milli>(done - again).count();
        ++rounds;
    }
    state.counters["open_ms"] = open / rounds;
    state.counters["first_ms"] = first / rounds;
    state.counters["later_ms"] = later / rounds;
    state.counters["first_over_later"] = first / later;
}
BENCHMARK(historyFirstSnapshot)
    ->Arg(500)
    ->Arg(5000)
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}
