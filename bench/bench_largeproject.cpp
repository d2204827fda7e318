// A long layout of 5,000 mixed objects whose texts overlap shapes and codes: the JSON after one
// object moved beside the JSON with nothing changed, and an undo with the picture that follows it
// beside one render. Both must cost in proportion to what changed, not to the project.
#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/editorinterface.h"
#include "interfaces/shapeobjectinterface.h"
#include "interfaces/textobjectinterface.h"
#include "project/projectmanagerfactory.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Kind = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;

constexpr int objectCount = 5000;
constexpr int layoutWidth = 20000;
constexpr int layoutHeight = 64;

// Texts of their own words, counters, date-times, shapes and codes in turn, four pixels apart, so
// that each text lies over the shapes and codes before it.
std::unique_ptr<EditorInterface> longLayout()
{
    std::unique_ptr<EditorInterface> editor(ProjectManagerFactory::createProjectManager<EditorInterface*>(1));
    editor->createProject(PrinterTypes::Halvar, layoutWidth, layoutHeight);
    for (int index = 0; index < objectCount; ++index) {
        ObjectInterface* object = nullptr;
        switch (index % 6) {
        case 0:
        case 3:
            object = editor->addObject(Kind::Text, Variable::None);
            dynamic_cast<TextObjectInterface*>(object)->setContent(QStringLiteral("LOT %1").arg(index));
            break;
        case 1:
            object = editor->addObject(Kind::Shape, Variable::None);
            dynamic_cast<ShapeObjectInterface*>(object)->setShapeType(
                index % 4 == 1 ? ShapeObjectInterface::ShapeType::Rectangle : ShapeObjectInterface::ShapeType::Ellipse);
            break;
        case 2:
            object = editor->addObject(Kind::Text, Variable::Counter);
            break;
        case 4:
            object = editor->addObject(Kind::Barcode, Variable::None);
            dynamic_cast<BarcodeObjectInterface*>(object)->setContent(QStringLiteral("%1").arg(index));
            break;
        default:
            object = editor->addObject(Kind::Text, Variable::DateTime);
            break;
        }
        object->setPosition((index * 4) % (layoutWidth - 100), (index * 7) % (layoutHeight / 2));
    }
    editor->render();
    editor->toJson();
    return editor;
}

// The object in the middle of the layout, a text.
ObjectInterface* middleText(EditorInterface& editor)
{
    int index = 0;
    for (ObjectInterface* object : editor.objects()) {
        if (index++ >= objectCount / 2 && object->type() == Kind::Text)
            return object;
    }
    return editor.objects().front();
}

void largeJsonUnchanged(benchmark::State& state)
{
    std::unique_ptr<EditorInterface> editor = longLayout();
    for (auto _ : state)
        benchmark::DoNotOptimize(editor->toJson());
}
BENCHMARK(largeJsonUnchanged)->Unit(benchmark::kMillisecond);

// One text moved back and forth by a pixel before each JSON.
void largeJsonAfterMove(benchmark::State& state)
{
    std::unique_ptr<EditorInterface> editor = longLayout();
    ObjectInterface* moved = middleText(*editor);
    const int x = moved->x();
    int turn = 0;
    for (auto _ : state) {
        moved->setX(x + (turn++ % 2));
        benchmark::DoNotOptimize(editor->toJson());
    }
}
BENCHMARK(largeJsonAfterMove)->Unit(benchmark::kMillisecond);

void largeRender(benchmark::State& state)
{
    std::unique_ptr<EditorInterface> editor = longLayout();
    for (auto _ : state)
        benchmark::DoNotOptimize(editor->render());
}
BENCHMARK(largeRender)->Unit(benchmark::kMillisecond);

// The undo of a move and the picture after it; the redo that leads back is not timed.
void largeUndoAndRender(benchmark::State& state)
{
    std::unique_ptr<EditorInterface> editor = longLayout();
    ObjectInterface* moved = middleText(*editor);
    editor->snapshot();
    moved->setX(moved->x() + 5);
    editor->render();
    for (auto _ : state) {
        editor->undo();
        benchmark::DoNotOptimize(editor->render());
        state.PauseTiming();
        editor->redo();
        editor->render();
        state.ResumeTiming();
    }
}
BENCHMARK(largeUndoAndRender)->Unit(benchmark::kMillisecond);

}
