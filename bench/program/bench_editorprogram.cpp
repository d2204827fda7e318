// The program's editor at scale: opening a 500-object project, selecting an object and undoing and
// redoing a move, each in CPU time beside the library's own part of the same action, measured in
// turn in the same iterations; the first open and the first selection after start-up as well.
// "ratio" is the program's time over the library's.
#include "editorprogram.h"

#include "coreconstants.h"
#include "objectslistmodel.h"
#include "rendererwrapper.h"

#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/editorinterface.h"
#include "interfaces/shapeobjectinterface.h"
#include "interfaces/textobjectinterface.h"
#include "project/projectmanagerfactory.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <memory>
#include <vector>

EditorProgram& editorProgram();

namespace {

using Kind = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;
using Shape = ShapeObjectInterface::ShapeType;

constexpr int projectObjects = 500;
constexpr int areaWidth = 4000;
constexpr int areaHeight = 64;

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double cpuSecondsOf(const std::function<void()>& action)
{
    const double start = cpuSeconds();
    action();
    return cpuSeconds() - start;
}

std::unique_ptr<EditorInterface> newEditor()
{
    return std::unique_ptr<EditorInterface>(ProjectManagerFactory::createProjectManager<EditorInterface*>(1));
}

// Kinds in the mix of a real project: plain texts most, shapes, variables, codes, a few images
// whose files are missing and a few objects beyond the print area, so the issues panel has rows.
struct Entry
{
    Kind kind;
    Variable variable;
    Shape shape;
};

Entry entryFor(int index)
{
    static const std::vector<Entry> cycle{
        {Kind::Text, Variable::None, Shape::Rectangle},      {Kind::Shape, Variable::None, Shape::Rectangle},
        {Kind::Text, Variable::Counter, Shape::Rectangle},   {Kind::Text, Variable::None, Shape::Rectangle},
        {Kind::Shape, Variable::None, Shape::Line},          {Kind::Barcode, Variable::None, Shape::Rectangle},
        {Kind::Text, Variable::DateTime, Shape::Rectangle},  {Kind::Shape, Variable::None, Shape::Ellipse},
        {Kind::Text, Variable::None, Shape::Rectangle},      {Kind::Text, Variable::ShiftCode, Shape::Rectangle},
    };
    if (index % 50 == 49)
        return {Kind::Image, Variable::None, Shape::Rectangle};
    return cycle[std::size_t(index) % cycle.size()];
}

void addObject(EditorInterface& editor, int index)
{
    const Entry entry = entryFor(index);
    ObjectInterface* object = editor.addObject(entry.kind, entry.variable);
    if (!object)
        return;
    const bool outside = index % 40 == 39;
    object->setX(outside ? areaWidth - 8 : (index * 37) % (areaWidth - 80));
    object->setY((index * 5) % (areaHeight / 2));
    // As the program makes them: a new plain text or code shows its name.
    if (entry.kind == Kind::Shape) {
        if (auto* shape = dynamic_cast<ShapeObjectInterface*>(object))
            shape->setShapeType(entry.shape);
    } else if (auto* text = dynamic_cast<TextObjectInterface*>(object); text && entry.variable == Variable::None) {
        text->setContent(object->name());
    } else if (auto* code = dynamic_cast<BarcodeObjectInterface*>(object); code && entry.variable == Variable::None) {
        code->setContent(object->name());
    }
}

// A library folder with the project file in it, as the program keeps projects.
class ProjectOnDisk
{
public:
    ProjectOnDisk()
    {
        const QDir root(m_root.path());
        for (const QString& folder : CoreConstants::librarySubfolders)
            root.mkpath(folder);
        std::unique_ptr<EditorInterface> editor = newEditor();
        setFolders(*editor);
        editor->createProject(PrinterTypes::Halvar, areaWidth, areaHeight);
        for (int index = 0; index < projectObjects; ++index)
            addObject(*editor, index);
        m_json = editor->toJson();
        QSaveFile file(path());
        file.open(QIODevice::WriteOnly);
        file.write(QJsonDocument(m_json).toJson(QJsonDocument::Indented));
        file.commit();
    }

    QString path() const { return QDir(m_root.path()).filePath(QStringLiteral("mixed.pro")); }
    const QJsonObject& json() const { return m_json; }

    // The folders the core hands the library for a project of this library.
    void setFolders(EditorInterface& editor) const
    {
        const QDir root(m_root.path());
        editor.setFontsDirectoryPath(root.filePath(CoreConstants::fontsFolder));
        editor.setImagesDirectoryPath(root.filePath(CoreConstants::imagesFolder));
        editor.setScriptsFilesDirectoryPath(root.filePath(CoreConstants::scriptsFolder));
        editor.setTextFilesDirectoryPath(root.filePath(CoreConstants::textFilesFolder));
    }

private:
    QTemporaryDir m_root;
    QJsonObject m_json;
};

const ProjectOnDisk& project()
{
    static const ProjectOnDisk onDisk;
    return onDisk;
}

// The library's own editor over the same project.
std::unique_ptr<EditorInterface> libraryEditor()
{
    std::unique_ptr<EditorInterface> editor = newEditor();
    project().setFolders(*editor);
    editor->loadProject(project().json(), {});
    editor->render();
    return editor;
}

EditorProgram& openedProgram()
{
    EditorProgram& program = editorProgram();
    program.openProject(project().path());
    program.settle();
    return program;
}

// Program and library times of one action, iteration by iteration.
class Ratio
{
public:
    explicit Ratio(benchmark::State& state) : m_state(state) {}
    ~Ratio()
    {
        m_state.counters["library_ms"] = benchmark::Counter(m_library * 1000.0, benchmark::Counter::kAvgIterations);
        m_state.counters["ratio"] = m_library > 0 ? m_program / m_library : 0.0;
    }

    void add(double program, double library)
    {
        m_program += program;
        m_library += library;
        m_state.SetIterationTime(program);
    }

private:
    benchmark::State& m_state;
    double m_program = 0;
    double m_library = 0;
};

// Opening over a closed project, as after start-up or closing; baseline: loading and one render.
void programOpenProject(benchmark::State& state)
{
    EditorProgram& program = openedProgram();
    std::unique_ptr<EditorInterface> library = newEditor();
    project().setFolders(*library);
    Ratio ratio(state);
    for (auto _ : state) {
        program.closeProject();
        program.settle();
        const double programTime = cpuSecondsOf([&] {
            program.openProject(project().path());
            program.settle();
        });
        const double libraryTime = cpuSecondsOf([&] {
            library->loadProject(project().json(), {});
            benchmark::DoNotOptimize(library->render());
        });
        ratio.add(programTime, libraryTime);
    }
}
BENCHMARK(programOpenProject)->UseManualTime()->Unit(benchmark::kMillisecond);

// One click on an object of the list with nothing selected. Baseline: what the selection asks of the
// library, the same calls the bridge makes: the content refresh, the object taken out of the project
// picture, one render and the object's own picture; the deselection before it, untimed in both, puts
// the object back. The objects taken in turn are of different kinds, so every kind of property panel
// is built.
void programSelectObject(benchmark::State& state)
{
    EditorProgram& program = openedProgram();
    std::unique_ptr<EditorInterface> library = libraryEditor();
    ObjectsListModel* list = program.renderer()->objectsListModel();
    const std::vector<int> rows{100, 101, 102, 103, 104, 105, 106, 107, 108, 109};
    std::size_t turn = 0;
    ObjectInterface* librarySelected = nullptr;
    Ratio ratio(state);
    for (auto _ : state) {
        program.renderer()->onOutsideSceneClicked();
        program.settle();
        if (librarySelected) {
            librarySelected->setVisibility(true);
            library->refreshObjectsContent();
            library->render();
        }
        const int row = rows[turn++ % rows.size()];
        const double programTime = cpuSecondsOf([&] {
            list->updateSelection(row, false);
            program.settle();
        });
        librarySelected = library->object(program.renderer()->selectedUids().value(0, -1));
        const double libraryTime = cpuSecondsOf([&] {
            library->refreshObjectsContent();
            if (librarySelected)
                librarySelected->setVisibility(false);
            benchmark::DoNotOptimize(library->render());
            if (librarySelected)
                benchmark::DoNotOptimize(librarySelected->preview());
        });
        ratio.add(programTime, libraryTime);
    }
    program.renderer()->onOutsideSceneClicked();
    program.settle();
}
BENCHMARK(programSelectObject)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first open after start-up: a program just started, left idle a moment, then given the project;
// baseline: loading and one render in a new library editor.
void programFirstOpenProject(benchmark::State& state)
{
    // Written to disk before anything is timed: run alone, this benchmark is the first to ask for it.
    const QString path = project().path();
    Ratio ratio(state);
    for (auto _ : state) {
        EditorProgram program;
        program.idle();
        const double programTime = cpuSecondsOf([&] {
            program.openProject(path);
            program.settle();
        });
        std::unique_ptr<EditorInterface> library = newEditor();
        project().setFolders(*library);
        const double libraryTime = cpuSecondsOf([&] {
            library->loadProject(project().json(), {});
            benchmark::DoNotOptimize(library->render());
        });
        ratio.add(programTime, libraryTime);
    }
}
BENCHMARK(programFirstOpenProject)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The first selection after start-up, in a program that opened the project and was left idle;
// the kinds taken in turn as in programSelectObject. Baseline: what the selection asks of the
// library, the content refresh and one render, in a library editor that drew its last picture when
// the program opened the project: the clock has moved on for both, so both draw the date-time texts
// again.
void programFirstSelectObject(benchmark::State& state)
{
    std::unique_ptr<EditorInterface> library = libraryEditor();
    const std::vector<int> rows{100, 101, 102, 103, 104, 105, 106, 107, 108, 109};
    std::size_t turn = 0;
    Ratio ratio(state);
    for (auto _ : state) {
        EditorProgram program;
        program.idle();
        program.openProject(project().path());
        library->refreshObjectsContent();
        library->render();
        program.idle();
        const int row = rows[turn++ % rows.size()];
        const double programTime = cpuSecondsOf([&] {
            program.renderer()->objectsListModel()->updateSelection(row, false);
            program.settle();
        });
        const double libraryTime = cpuSecondsOf([&] {
            library->refreshObjectsContent();
            benchmark::DoNotOptimize(library->render());
        });
        ratio.add(programTime, libraryTime);
    }
}
BENCHMARK(programFirstSelectObject)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// A text object selected and dragged five pixels to the right, in the program and in the library.
struct MovedText
{
    std::unique_ptr<EditorInterface> library;
    ObjectInterface* libraryObject = nullptr;
};

MovedText moveOneText(EditorProgram& program)
{
    MovedText moved{libraryEditor()};
    const int row = 103;
    program.renderer()->objectsListModel()->updateSelection(row, false);
    program.settle();
    program.renderer()->onObjectsMoved(5, 0);
    program.settle();
    const int uid = program.renderer()->selectedUids().value(0, -1);
    moved.libraryObject = moved.library->object(uid);
    moved.library->snapshot();
    if (moved.libraryObject)
        moved.libraryObject->setX(moved.libraryObject->x() + 5);
    moved.library->render();
    return moved;
}

// Baseline: the library's undo (or redo) and one render of the project.
void historyStep(benchmark::State& state, bool undo)
{
    EditorProgram& program = openedProgram();
    MovedText moved = moveOneText(program);
    EditorInterface& library = *moved.library;
    RendererWrapper* renderer = program.renderer();
    const auto programStep = [&](bool back) {
        if (back)
            renderer->onUndoClicked();
        else
            renderer->onRedoClicked();
        program.settle();
    };
    const auto libraryStep = [&](bool back) {
        if (back)
            library.undo();
        else
            library.redo();
        benchmark::DoNotOptimize(library.render());
    };
    if (!undo) {
        programStep(true);
        libraryStep(true);
    }
    Ratio ratio(state);
    for (auto _ : state) {
        const double programTime = cpuSecondsOf([&] { programStep(undo); });
        const double libraryTime = cpuSecondsOf([&] { libraryStep(undo); });
        ratio.add(programTime, libraryTime);
        // Back to where the measured step starts.
        programStep(!undo);
        libraryStep(!undo);
    }
    renderer->onOutsideSceneClicked();
    program.settle();
}

void programUndoMove(benchmark::State& state)
{
    historyStep(state, true);
}
BENCHMARK(programUndoMove)->UseManualTime()->Unit(benchmark::kMillisecond);

void programRedoMove(benchmark::State& state)
{
    historyStep(state, false);
}
BENCHMARK(programRedoMove)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
