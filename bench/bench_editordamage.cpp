// The editor's picture after one object changed, and after a selection, among 500, 5,000 and 20,000
// objects: 60 % shapes, 30 % texts and 10 % Data Matrix codes, the first 40 the same in every size.
#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/editorinterface.h"
#include "interfaces/shapeobjectinterface.h"
#include "interfaces/textobjectinterface.h"
#include "project/projectmanagerfactory.h"

#include <QJsonArray>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Kind = ObjectInterface::PrintoutsObject;
using Shape = ShapeObjectInterface::ShapeType;

constexpr int areaWidth = 4000;
constexpr int areaHeight = 64;
// The objects on screen, which the edits and selections take in turn.
constexpr int shownObjects = 40;

struct Entry
{
    Kind kind;
    Shape shape = Shape::Rectangle;
    bool filled = false;
};

// Ten objects in a row: six shapes, three texts, one Data Matrix code.
const Entry cycle[] = {
    {Kind::Shape, Shape::Rectangle}, {Kind::Text},  {Kind::Shape, Shape::Ellipse},       {Kind::Shape, Shape::Line},
    {Kind::Text},                    {Kind::Shape, Shape::Rectangle, true}, {Kind::Barcode}, {Kind::Shape, Shape::Ellipse},
    {Kind::Text},                    {Kind::Shape, Shape::Line},
};

// One row of ten objects made through the editor, as JSON to be copied along the area.
QJsonArray templateObjects()
{
    std::unique_ptr<EditorInterface> editor(ProjectManagerFactory::createProjectManager<EditorInterface*>(1));
    editor->createProject(PrinterTypes::Halvar, areaWidth, areaHeight);
    for (const Entry& entry : cycle) {
        ObjectInterface* object = editor->addObject(entry.kind, ObjectInterface::PrintoutsObjectVariableType::None);
        if (auto* shape = dynamic_cast<ShapeObjectInterface*>(object)) {
            shape->setShapeType(entry.shape);
            shape->setFilled(entry.filled);
        } else if (auto* text = dynamic_cast<TextObjectInterface*>(object)) {
            text->setContent(object->name());
        } else if (auto* code = dynamic_cast<BarcodeObjectInterface*>(object)) {
            code->setBarcodeID(BarcodeObjectInterface::BarcodeType::DataMatrixECC200);
            code->setContent(object->name());
        }
    }
    editor->render();
    return editor->toJson().value(QStringLiteral("Objects")).toArray();
}

QJsonObject mixedProject(int count)
{
    static const QJsonArray row = templateObjects();
    static const QJsonObject project = [] {
        std::unique_ptr<EditorInterface> editor(ProjectManagerFactory::createProjectManager<EditorInterface*>(1));
        editor->createProject(PrinterTypes::Halvar, areaWidth, areaHeight);
        return editor->toJson();
    }();
    QJsonArray objects;
    for (int index = 0; index < count; ++index) {
        QJsonObject object = row.at(index % row.size()).toObject();
        const int uid = index + 1;
        object[QStringLiteral("UID")] = uid;
        object[QStringLiteral("Z")] = uid;
        object[QStringLiteral("Name")] = QStringLiteral("Object %1").arg(uid);
        object[QStringLiteral("X")] = (index * 37) % (areaWidth - 80);
        object[QStringLiteral("Y")] = (index * 5) % (areaHeight / 2);
        objects.append(object);
    }
    QJsonObject json = project;
    json[QStringLiteral("Objects")] = objects;
    return json;
}

std::unique_ptr<EditorInterface> openMixedProject(int count)
{
    std::unique_ptr<EditorInterface> editor(ProjectManagerFactory::createProjectManager<EditorInterface*>(1));
    editor->loadProject(mixedProject(count), {});
    editor->render();
    return editor;
}

// One object on screen moved by a dot, back and forth, then the picture.
void editorOneChangedAmong(benchmark::State& state)
{
    std::unique_ptr<EditorInterface> editor = openMixedProject(int(state.range(0)));
    int turn = 0;
    for (auto _ : state) {
        ObjectInterface* object = editor->object(1 + turn % shownObjects);
        object->setX(object->x() + (turn / shownObjects % 2 == 0 ? 1 : -1));
        ++turn;
        benchmark::DoNotOptimize(editor->render());
    }
}
BENCHMARK(editorOneChangedAmong)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The next object on screen selected: the program leaves it out of the picture and shows it on its own.
void editorSelectionAmong(benchmark::State& state)
{
    std::unique_ptr<EditorInterface> editor = openMixedProject(int(state.range(0)));
    int turn = 0;
    for (auto _ : state) {
        editor->object(1 + turn % shownObjects)->setVisibility(true);
        ++turn;
        editor->object(1 + turn % shownObjects)->setVisibility(false);
        benchmark::DoNotOptimize(editor->render());
    }
}
BENCHMARK(editorSelectionAmong)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// Nothing changed since the last picture.
void editorUnchangedAmong(benchmark::State& state)
{
    std::unique_ptr<EditorInterface> editor = openMixedProject(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(editor->render());
}
BENCHMARK(editorUnchangedAmong)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}
