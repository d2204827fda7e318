// The program's editor as its user meets it: every row runs in processes of its own, started for it,
// with the program's scene graph backend (as the program chooses it) and with the software one, in a
// maximized window on a full-HD screen. Each action's program time stands beside the library's own
// part of it and full redraws of a minimal Qt Quick window of the same size, measured between the
// row's iterations.
#include "bench_editorprogram.h"

#include "benchprojects.h"
#include "measuringprocess.h"
#include "rowfigures.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Backend
{
    const char* name;
    bool software;
};
const Backend chosenBackend{"chosen", false};
const Backend softwareBackend{"software", true};

struct Projects
{
    QTemporaryDir folder;
    QString texts = writeBenchmarkProject(folder.path(), ProjectMix::Texts, 500);
    QString shapes = writeBenchmarkProject(folder.path(), ProjectMix::Shapes, 500);
    QString large = writeBenchmarkProject(folder.path(), ProjectMix::Shapes, 5000);
    QString huge = writeBenchmarkProject(folder.path(), ProjectMix::Shapes, 20000);
};

const Projects& projects()
{
    static const Projects written;
    return written;
}

double value(const Line& line, const QString& name)
{
    const auto found = line.find(name);
    return found == line.end() ? 0.0 : found->second;
}

std::vector<double> column(const std::vector<Line>& lines, const QString& name)
{
    std::vector<double> values;
    for (const Line& line : lines)
        values.push_back(value(line, name));
    return values;
}

constexpr int steadyIterations = 10;
constexpr int freshIterations = 5;
// Redraws of the minimal window after each iteration of a row.
constexpr int redrawsBeside = 3;

// A row's iterations, each with the redraws of the minimal window measured right after it.
struct RowRun
{
    std::vector<Line> lines;
    std::vector<std::vector<double>> redraws;
};

bool sameWindow(const Line& row, const Line& minimal)
{
    for (const QString& name : {QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("software")}) {
        if (!row.count(name) || value(row, name) != value(minimal, name))
            return false;
    }
    return true;
}

// Runs iterations of a row in a new process beside a minimal window in another, started for it on the
// same backend and drawn and redrawn once before the row's process starts; after each iteration of the
// row the minimal window is redrawn, so a slow moment of the machine finds both alike. Appends to the
// run; a fault, or nothing.
std::optional<std::string> measureBeside(const QString& action, const QString& project, int iterations,
                                         const Backend& backend, RowRun& run)
{
    MeasuringProcess minimal(QStringLiteral("minimalWindowRedraw"), QString(), 1 + redrawsBeside * iterations,
                             backend.software);
    const std::optional<Line> firstRedraw = minimal.next();
    if (!firstRedraw) {
        minimal.finish();
        return "the minimal window was not drawn";
    }
    MeasuringProcess row(action, project, iterations, backend.software);
    for (int iteration = 0; iteration < iterations; ++iteration) {
        const std::optional<Line> line = row.next();
        if (!line)
            break;
        if (!sameWindow(*line, *firstRedraw))
            return "the minimal window differs from the program's in size or backend";
        std::vector<double> redraws;
        for (int redraw = 0; redraw < redrawsBeside; ++redraw) {
            const std::optional<Line> drawn = minimal.next();
            if (!drawn || value(*drawn, QStringLiteral("frames")) < 1)
                return "the minimal window was not drawn";
            redraws.push_back(value(*drawn, QStringLiteral("redraw")));
        }
        run.lines.push_back(*line);
        run.redraws.push_back(redraws);
    }
    if (!row.finish() || !minimal.finish() || run.lines.size() % std::size_t(iterations) != 0)
        return "the measuring process failed";
    return std::nullopt;
}

// The run's iterations, each with the library's part of it.
std::vector<RowIteration> rowIterations(const RowRun& run, const std::vector<double>& library)
{
    const std::vector<double> program = column(run.lines, QStringLiteral("program"));
    const std::vector<double> handling = column(run.lines, QStringLiteral("handling"));
    std::vector<RowIteration> iterations;
    for (std::size_t index = 0; index < program.size() && index < library.size(); ++index)
        iterations.push_back({program[index], library[index], run.redraws[index], handling[index]});
    return iterations;
}

// The counters of an action: the library's part, the program's own cost (program less library), the
// minimal window's full redraw and that own cost in such redraws, each iteration against the redraws
// beside it, and the own cost's two parts; all medians of the iterations.
void reportAction(benchmark::State& state, const RowRun& run, const std::vector<double>& library)
{
    const std::vector<double> program = column(run.lines, QStringLiteral("program"));
    const std::vector<RowIteration> iterations = rowIterations(run, library);
    const std::optional<RowFigures> figures = rowFigures(iterations);
    if (!figures || iterations.size() != program.size() || program.size() != std::size_t(state.max_iterations)) {
        state.SkipWithError("the measuring process failed");
        return;
    }
    std::size_t index = 0;
    for (auto _ : state)
        state.SetIterationTime(program[index++]);
    state.counters["library_ms"] = figures->library * 1000.0;
    state.counters["own_ms"] = figures->own * 1000.0;
    state.counters["redraw_ms"] = figures->redraw * 1000.0;
    state.counters["redraws"] = figures->redraws;
    state.counters["handling_own_ms"] = figures->handlingOwn * 1000.0;
    state.counters["frames_ms"] = figures->frames * 1000.0;
}

// The library's part of first opens, each in a new process.
std::vector<double> libraryFirstOpens(const QString& project, const Backend& backend)
{
    std::vector<double> seconds;
    for (int iteration = 0; iteration < freshIterations; ++iteration) {
        const std::vector<Line> lines = measure(QStringLiteral("libraryFirstOpen"), project, 1, backend.software);
        if (lines.empty())
            return {};
        seconds.push_back(value(lines.front(), QStringLiteral("library")));
    }
    return seconds;
}

void registerAction(const std::string& name, const QString& action, const QString& project, const Backend& backend)
{
    const bool fresh = action.startsWith(QLatin1String("first"));
    const int iterations = fresh ? freshIterations : steadyIterations;
    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
        // The "first" rows take a new process for each iteration, and so does the minimal window beside them.
        RowRun run;
        for (int process = 0; process < (fresh ? iterations : 1); ++process) {
            if (const std::optional<std::string> fault = measureBeside(action, project, fresh ? 1 : iterations, backend, run)) {
                state.SkipWithError(fault->c_str());
                return;
            }
        }
        // A first open's library part is the library's own first load, in a new process too.
        reportAction(state, run, action == QLatin1String("firstOpen") ? libraryFirstOpens(project, backend)
                                                                      : column(run.lines, QStringLiteral("library")));
    })->UseManualTime()->Iterations(iterations)->Unit(benchmark::kMillisecond);
}

// What the editor's making ahead saves a first selection: the first selection of a row as `first` times
// it, in new processes of a program that made ahead all it makes while it waits (before the open, and
// after it where the user looked a while first) and of one that makes nothing ahead, taken in turns,
// beside a later selection (`select`). The program's time, its own cost in redraws of the minimal
// window, and each first selection's time over a later one's.
void registerMadeAhead(const std::string& name, const QString& first, const QString& project, const Backend& backend)
{
    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
        RowRun with;
        RowRun without;
        RowRun later;
        for (int process = 0; process < freshIterations; ++process) {
            for (auto& [action, run] : {std::pair{first, &with}, std::pair{first + QStringLiteral("NothingAhead"), &without}}) {
                if (const std::optional<std::string> fault = measureBeside(action, project, 1, backend, *run)) {
                    state.SkipWithError(fault->c_str());
                    return;
                }
            }
        }
        if (const std::optional<std::string> fault = measureBeside(QStringLiteral("select"), project, steadyIterations, backend, later)) {
            state.SkipWithError(fault->c_str());
            return;
        }
        std::map<std::string, std::pair<double, RowFigures>> figures;
        for (const auto& [part, run] : {std::pair{"with", &with}, std::pair{"without", &without}, std::pair{"later", &later}}) {
            const std::optional<RowFigures> partFigures = rowFigures(rowIterations(*run, column(run->lines, QStringLiteral("library"))));
            if (!partFigures) {
                state.SkipWithError("the measuring process failed");
                return;
            }
            figures[part] = {median(column(run->lines, QStringLiteral("program"))), *partFigures};
        }
        for (auto _ : state)
            state.SetIterationTime(figures["without"].first);
        for (const auto& [part, programAndFigures] : figures) {
            state.counters[part + "_ms"] = programAndFigures.first * 1000.0;
            state.counters[part + "_redraws"] = programAndFigures.second.redraws;
        }
        const double laterTime = figures["later"].first;
        state.counters["with_over_later"] = figures["with"].first / laterTime;
        state.counters["without_over_later"] = figures["without"].first / laterTime;
    })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

// The frames of a first open, each in a new process: their time, their number, and their time in full
// redraws of the minimal window measured beside them.
void registerFirstOpenFrames(const std::string& name, const QString& project, const Backend& backend)
{
    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
        RowRun run;
        for (int process = 0; process < freshIterations; ++process) {
            if (const std::optional<std::string> fault =
                    measureBeside(QStringLiteral("firstOpenFrames"), project, 1, backend, run)) {
                state.SkipWithError(fault->c_str());
                return;
            }
        }
        std::vector<RowIteration> iterations;
        for (std::size_t index = 0; index < run.lines.size(); ++index) {
            iterations.push_back({value(run.lines[index], QStringLiteral("program")), 0.0, run.redraws[index],
                                  value(run.lines[index], QStringLiteral("handling"))});
        }
        const std::optional<RowFigures> figures = rowFigures(iterations);
        if (!figures || iterations.size() != std::size_t(state.max_iterations)) {
            state.SkipWithError("the measuring process failed");
            return;
        }
        std::size_t index = 0;
        for (auto _ : state) {
            const RowIteration& iteration = iterations[index++];
            state.SetIterationTime(iteration.program - iteration.handling);
        }
        state.counters["frames_ms"] = figures->frames * 1000.0;
        state.counters["frame_count"] = median(column(run.lines, QStringLiteral("frameCount")));
        state.counters["redraw_ms"] = figures->redraw * 1000.0;
        state.counters["frames_over_redraw"] = figures->frames / figures->redraw;
    })->UseManualTime()->Iterations(freshIterations)->Unit(benchmark::kMillisecond);
}

// A large project's first open and first edit in a program just started against later ones
// (each after closing, of the file changed since), as medians over new processes.
void registerFirstUse(const char* name, const QString& action, const Backend& backend)
{
    benchmark::RegisterBenchmark(name, [=](benchmark::State& state) {
        std::vector<Line> first;
        std::vector<Line> later;
        for (int process = 0; process < 3; ++process) {
            const std::vector<Line> lines = measure(action, projects().large, 4, backend.software);
            if (lines.size() < 2) {
                state.SkipWithError("the measuring process failed");
                return;
            }
            first.push_back(lines.front());
            later.insert(later.end(), lines.begin() + 1, lines.end());
        }
        for (auto _ : state)
            state.SetIterationTime(median(column(first, QStringLiteral("open"))));
        for (const char* part : {"open", "edit"}) {
            const double firstTime = median(column(first, QLatin1String(part)));
            const double laterTime = median(column(later, QLatin1String(part)));
            state.counters[std::string(part) + "_first_ms"] = firstTime * 1000.0;
            state.counters[std::string(part) + "_later_ms"] = laterTime * 1000.0;
            state.counters[std::string(part) + "_first_over_later"] = laterTime > 0 ? firstTime / laterTime : 0.0;
        }
    })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

// The program's resident memory at start, with a large project open and after closing it, against
// the memory the library alone takes for the project; in megabytes, and per object in kilobytes.
void registerMemory(const std::string& name, const QString& project, int objectCount, const Backend& backend)
{
    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
        const std::vector<Line> program = measure(QStringLiteral("memory"), project, 1, backend.software);
        const std::vector<Line> library = measure(QStringLiteral("libraryMemory"), project, 1, backend.software);
        if (program.empty() || library.empty()) {
            state.SkipWithError("the measuring process failed");
            return;
        }
        for (auto _ : state)
            state.SetIterationTime(0);
        constexpr double megabyte = 1024.0 * 1024.0;
        const Line& figures = program.front();
        const double libraryBytes = library.front().at(QStringLiteral("library"));
        const double openedBytes = figures.at(QStringLiteral("open")) - figures.at(QStringLiteral("start"));
        state.counters["start_MB"] = figures.at(QStringLiteral("start")) / megabyte;
        state.counters["open_MB"] = figures.at(QStringLiteral("open")) / megabyte;
        state.counters["closed_MB"] = figures.at(QStringLiteral("closed")) / megabyte;
        state.counters["closed_trimmed_MB"] = figures.at(QStringLiteral("closedTrimmed")) / megabyte;
        state.counters["start_heap_MB"] = figures.at(QStringLiteral("startHeap")) / megabyte;
        state.counters["closed_heap_MB"] = figures.at(QStringLiteral("closedHeap")) / megabyte;
        state.counters["library_MB"] = libraryBytes / megabyte;
        state.counters["open_over_budget"] = figures.at(QStringLiteral("open")) / (figures.at(QStringLiteral("start")) + libraryBytes);
        state.counters["opened_KB_per_object"] = openedBytes / 1024.0 / objectCount;
        state.counters["library_KB_per_object"] = libraryBytes / 1024.0 / objectCount;
    })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

} // namespace

bool registerProgramBenchmarks()
{
    for (const Backend& backend : {chosenBackend, softwareBackend}) {
        const std::vector<Line> redraws = measure(QStringLiteral("minimalWindowRedraw"), QString(), 1, backend.software);
        if (redraws.empty())
            return false;
        const Line& window = redraws.front();
        const std::string prefix = std::string(backend.name) + " backend";
        benchmark::AddCustomContext(prefix, value(window, QStringLiteral("software")) > 0 ? "software" : "OpenGL (RHI)");
        benchmark::AddCustomContext(prefix + " window", QStringLiteral("%1 x %2").arg(value(window, QStringLiteral("width"))).arg(value(window, QStringLiteral("height"))).toStdString());
    }
    for (const Backend& backend : {chosenBackend, softwareBackend}) {
        for (const auto& [projectName, project] : {std::pair{"texts", projects().texts}, std::pair{"shapes", projects().shapes}}) {
            for (const char* action : {"open", "openChanged", "select", "undo", "redo", "drag", "textEdit", "firstOpen",
                                       "firstSelectAfterOpen", "firstSelectAfterIdle"})
                registerAction(std::string(action) + "/" + projectName + "/" + backend.name, QLatin1String(action), project, backend);
        }
        for (const auto& [projectName, project] : {std::pair{"texts", projects().texts}, std::pair{"shapes", projects().shapes}})
            registerFirstOpenFrames(std::string("firstOpenFrames/") + projectName + "/" + backend.name, project, backend);
        // The mixed project at 5,000 and 20,000 objects, beside `shapes` at 500: the same objects on the canvas.
        for (const auto& [projectName, project] : {std::pair{"shapes5000", projects().large}, std::pair{"shapes20000", projects().huge}}) {
            for (const char* action : {"open", "firstOpen", "select", "firstSelectAfterOpen", "drag", "undo", "redo", "textEdit"})
                registerAction(std::string(action) + "/" + projectName + "/" + backend.name, QLatin1String(action), project, backend);
        }
        for (const auto& [projectName, project] : {std::pair{"texts", projects().texts}, std::pair{"shapes", projects().shapes}}) {
            for (const char* first : {"firstSelectAfterOpen", "firstSelectAfterIdle"})
                registerMadeAhead(std::string("rehearsals/") + first + "/" + projectName + "/" + backend.name, QLatin1String(first), project, backend);
        }
        // What a window with no more than a list of 200 rows and a panel of 21 controls pays for the
        // same change: in Qt Quick Controls' Basic style, the floor, and in the program's.
        for (const auto& [styleName, style] : {std::pair{"basicStyle", "Basic"}, std::pair{"programStyle", ""}}) {
            for (const auto& [rowName, action] : {std::pair{"rowClick", "Select"}, std::pair{"shownValues", "Values"}})
                registerAction(std::string("panelFloor/200rows21controls/") + rowName + "/" + styleName + "/" + backend.name,
                               QStringLiteral("panelFloor%1%2").arg(QLatin1String(style), QLatin1String(action)), QString(), backend);
        }
        registerFirstUse(backend.software ? "firstUseLarge/software" : "firstUseLarge/chosen", QStringLiteral("largeFirstUse"), backend);
        for (const auto& [projectName, project, objectCount] :
             {std::tuple{"shapes5000", projects().large, 5000}, std::tuple{"shapes20000", projects().huge, 20000}})
            registerMemory(std::string("memory/") + projectName + "/" + backend.name, project, objectCount, backend);
    }
    registerFirstUse("libraryFirstUseLarge", QStringLiteral("libraryLargeFirstUse"), softwareBackend);
    return true;
}
