// Undo and redo of one change among many objects, and the first snapshot after an open beside a
// later one: both must cost what the change costs, not what the project holds.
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

constexpr int areaWidth = 4000;
constexpr int areaHeight = 64;
constexpr int baselineObjects = 500;

std::unique_ptr<EditorInterface> newEditor()
{
    return std::unique_ptr<EditorInterface>(ProjectManagerFactory::createProjectManager<EditorInterface*>(1));
}

// Ten objects in a row: six shapes, three texts (one a counter), one Data Matrix code.
std::vector<QJsonObject> cycleJson()
{
    std::unique_ptr<EditorInterface> editor = newEditor();
    editor->createProject(PrinterTypes::Halvar, areaWidth, areaHeight);
    const auto shape = [&editor](Shape type, bool filled) {
        auto* added = dynamic_cast<ShapeObjectInterface*>(editor->addObject(Kind::Shape, Variable::None));
        added->setShapeType(type);
        added->setFilled(filled);
    };
    const auto text = [&editor](Variable variable) {
        auto* added = dynamic_cast<TextObjectInterface*>(editor->addObject(Kind::Text, variable));
        if (variable == Variable::None)
            added->setContent(QStringLiteral("LOT 4711"));
    };
    shape(Shape::Rectangle, false);
    text(Variable::None);
    shape(Shape::Ellipse, true);
    shape(Shape::Line, false);
    text(Variable::Counter);
    shape(Shape::Rectangle, true);
    auto* code = dynamic_cast<BarcodeObjectInterface*>(editor->addObject(Kind::Barcode, Variable::None));
    code->setBarcodeID(BarcodeObjectInterface::BarcodeType::DataMatrixECC200);
    code->setContent(QStringLiteral("0123456789"));
    shape(Shape::Ellipse, false);
    text(Variable::None);
    shape(Shape::Line, false);
    // Drawn once, as a saved project's frames were.
    editor->render();
    std::vector<QJsonObject> objects;
    for (const QJsonValue& object : editor->toJson().value(QStringLiteral("Objects")).toArray())
        objects.push_back(object.toObject());
    return objects;
}

// A project of the mix: 60 % shapes, 30 % texts, 10 % Data Matrix codes, on their own layers.
QJsonObject mixedProject(int count)
{
    static const std::vector<QJsonObject> cycle = cycleJson();
    std::unique_ptr<EditorInterface> editor = newEditor();
    editor->createProject(PrinterTypes::Halvar, areaWidth, areaHeight);
    QJsonObject project = editor->toJson();
    QJsonArray objects;
    for (int index = 0; index < count; ++index) {
        QJsonObject object = cycle[std::size_t(index) % cycle.size()];
        object[QStringLiteral("UID")] = index + 1;
        object[QStringLiteral("Name")] = QStringLiteral("Object %1").arg(index + 1);
        object[QStringLiteral("X")] = (index * 37) % (areaWidth - 80);
        object[QStringLiteral("Y")] = (index * 5) % (areaHeight / 2);
        object[QStringLiteral("Z")] = index + 1;
        objects.append(object);
    }
    project[QStringLiteral("Objects")] = objects;
    // As a saved file holds it: with the frames a picture gave the objects.
    std::unique_ptr<EditorInterface> saving = newEditor();
    saving->loadProject(project, {});
    saving->render();
    return saving->toJson();
}

const QJsonObject& projectOf(int count)
{
    static std::map<int, QJsonObject> projects;
    auto found = projects.find(count);
    if (found == projects.end())
        found = projects.emplace(count, mixedProject(count)).first;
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
