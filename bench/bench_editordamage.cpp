// The editor's picture after one object changed, and after a selection, among 500, 5,000 and 20,000
// objects: 60 % shapes, 30 % texts and 10 % Data Matrix codes, the first 40 the same in every size.
#include "benchmarkproject.h"
#include "interfaces/editorinterface.h"
#include "interfaces/textobjectinterface.h"
#include "project/projectmanagerfactory.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

// The objects on screen, which the edits and selections take in turn.
constexpr int shownObjects = mixedShownObjects;

std::unique_ptr<EditorInterface> openMixedProject(int count)
{
    std::unique_ptr<EditorInterface> editor(ProjectManagerFactory::createProjectManager<EditorInterface*>(1));
    editor->loadProject(mixedProjectJson(count), {});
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

// The library's whole part of an edit as the program makes it: the snapshot for undo, the change,
// the refresh of what the variables show, the picture and the changed object's own picture.
void editLikeTheProgram(EditorInterface& editor, ObjectInterface& object, const std::function<void()>& change)
{
    editor.snapshot();
    change();
    editor.refreshObjectsContent();
    benchmark::DoNotOptimize(editor.render());
    object.preview();
}

// An object on screen moved by a dot, the objects taken in turn.
void editorEditAmong(benchmark::State& state)
{
    std::unique_ptr<EditorInterface> editor = openMixedProject(int(state.range(0)));
    int turn = 0;
    for (auto _ : state) {
        ObjectInterface* object = editor->object(1 + turn % shownObjects);
        const int step = turn / shownObjects % 2 == 0 ? 1 : -1;
        ++turn;
        editLikeTheProgram(*editor, *object, [&] { object->setX(object->x() + step); });
    }
}
BENCHMARK(editorEditAmong)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// A new content handed on to a plain text on screen, the texts taken in turn.
void editorTextEditAmong(benchmark::State& state)
{
    std::unique_ptr<EditorInterface> editor = openMixedProject(int(state.range(0)));
    std::vector<TextObjectInterface*> texts;
    for (int uid = 1; uid <= shownObjects; ++uid) {
        auto* text = dynamic_cast<TextObjectInterface*>(editor->object(uid));
        if (text && text->variableType() == ObjectInterface::PrintoutsObjectVariableType::None)
            texts.push_back(text);
    }
    int turn = 0;
    for (auto _ : state) {
        TextObjectInterface* text = texts[std::size_t(turn) % texts.size()];
        const QString content = turn / int(texts.size()) % 2 == 0 ? QStringLiteral("Edited text") : QStringLiteral("Text edited");
        ++turn;
        editLikeTheProgram(*editor, *text, [&] { text->setContent(content); });
    }
}
BENCHMARK(editorTextEditAmong)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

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
