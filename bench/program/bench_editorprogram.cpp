// The program's editor as its user meets it: every row runs in processes of its own, started for it,
// with the program's scene graph backend (as the program chooses it) and with the software one, in a
// maximized window on a full-HD screen. Each action's program time stands beside the library's own
// part of it and a full redraw of a minimal Qt Quick window of the same size, measured in the same run.
#include "bench_editorprogram.h"

#include "benchprojects.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

using Line = std::map<QString, double>;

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
};

const Projects& projects()
{
    static const Projects written;
    return written;
}

// Runs one measurement in a new process; its lines, or none when it failed.
std::vector<Line> measure(const QString& action, const QString& project, int iterations, const Backend& backend)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (backend.software)
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--measure"), action, project, QString::number(iterations)});
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed:\n%s\n", qPrintable(action), process.readAllStandardError().constData());
        return {};
    }
    std::vector<Line> lines;
    for (const QByteArray& text : process.readAllStandardOutput().split('\n')) {
        Line line;
        for (const QByteArray& pair : text.simplified().split(' ')) {
            const qsizetype equals = pair.indexOf('=');
            if (equals > 0)
                line[QString::fromLatin1(pair.left(equals))] = pair.mid(equals + 1).toDouble();
        }
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

// The same measurement in a new process per iteration.
std::vector<Line> measureFresh(const QString& action, const QString& project, int iterations, const Backend& backend)
{
    std::vector<Line> lines;
    for (int iteration = 0; iteration < iterations; ++iteration) {
        const std::vector<Line> one = measure(action, project, 1, backend);
        if (one.empty())
            return {};
        lines.push_back(one.front());
    }
    return lines;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::vector<double> column(const std::vector<Line>& lines, const QString& name, std::size_t from = 0)
{
    std::vector<double> values;
    for (std::size_t index = from; index < lines.size(); ++index)
        values.push_back(lines[index].count(name) ? lines[index].at(name) : 0.0);
    return values;
}

// Seconds of a full redraw of the minimal window, per backend, measured before the rows.
std::map<bool, double> s_redraw;

constexpr int steadyIterations = 10;
constexpr int freshIterations = 5;

// The counters of an action: the library's part, the program's own cost (program less library) and
// that cost in full redraws of the minimal window; all medians of the iterations.
void reportAction(benchmark::State& state, const std::vector<Line>& lines, const std::vector<double>& library,
                  const Backend& backend)
{
    if (lines.size() != library.size() || lines.size() != std::size_t(state.max_iterations)) {
        state.SkipWithError("the measuring process failed");
        return;
    }
    const std::vector<double> program = column(lines, QStringLiteral("program"));
    std::vector<double> own;
    std::size_t index = 0;
    for (auto _ : state) {
        state.SetIterationTime(program[index]);
        own.push_back(program[index] - library[index]);
        ++index;
    }
    const double redraw = s_redraw[backend.software];
    state.counters["library_ms"] = median(library) * 1000.0;
    state.counters["own_ms"] = median(own) * 1000.0;
    state.counters["redraw_ms"] = redraw * 1000.0;
    state.counters["redraws"] = redraw > 0 ? median(own) / redraw : 0.0;
}

void registerAction(const QString& action, const char* projectName, const QString& project, const Backend& backend)
{
    const std::string name = QStringLiteral("%1/%2/%3").arg(action, QLatin1String(projectName), QLatin1String(backend.name)).toStdString();
    const bool fresh = action.startsWith(QLatin1String("first"));
    const int iterations = fresh ? freshIterations : steadyIterations;
    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
        if (!fresh) {
            const std::vector<Line> lines = measure(action, project, iterations, backend);
            reportAction(state, lines, column(lines, QStringLiteral("library")), backend);
            return;
        }
        const std::vector<Line> lines = measureFresh(action, project, iterations, backend);
        // A first open's library part is the library's own first load, in a new process too.
        const std::vector<double> library = action == QLatin1String("firstOpen")
            ? column(measureFresh(QStringLiteral("libraryFirstOpen"), project, iterations, backend), QStringLiteral("library"))
            : column(lines, QStringLiteral("library"));
        reportAction(state, lines, library, backend);
    })->UseManualTime()->Iterations(iterations)->Unit(benchmark::kMillisecond);
}

// A large project's first open and first edit in a program just started against later ones
// (each after closing, of the file changed since), as medians over new processes.
void registerFirstUse(const char* name, const QString& action, const Backend& backend)
{
    benchmark::RegisterBenchmark(name, [=](benchmark::State& state) {
        std::vector<Line> first;
        std::vector<Line> later;
        for (int process = 0; process < 3; ++process) {
            const std::vector<Line> lines = measure(action, projects().large, 4, backend);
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

// The program's resident memory at start, with the large project open and after closing it, against
// the memory the library alone takes for the project; in megabytes.
void registerMemory(const Backend& backend)
{
    const std::string name = std::string("memoryLarge/") + backend.name;
    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
        const std::vector<Line> program = measure(QStringLiteral("memory"), projects().large, 1, backend);
        const std::vector<Line> library = measure(QStringLiteral("libraryMemory"), projects().large, 1, backend);
        if (program.empty() || library.empty()) {
            state.SkipWithError("the measuring process failed");
            return;
        }
        for (auto _ : state)
            state.SetIterationTime(0);
        constexpr double megabyte = 1024.0 * 1024.0;
        const Line& figures = program.front();
        const double libraryBytes = library.front().at(QStringLiteral("library"));
        state.counters["start_MB"] = figures.at(QStringLiteral("start")) / megabyte;
        state.counters["open_MB"] = figures.at(QStringLiteral("open")) / megabyte;
        state.counters["closed_MB"] = figures.at(QStringLiteral("closed")) / megabyte;
        state.counters["closed_trimmed_MB"] = figures.at(QStringLiteral("closedTrimmed")) / megabyte;
        state.counters["library_MB"] = libraryBytes / megabyte;
        state.counters["open_over_budget"] = figures.at(QStringLiteral("open")) / (figures.at(QStringLiteral("start")) + libraryBytes);
    })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

} // namespace

bool registerProgramBenchmarks()
{
    for (const Backend& backend : {chosenBackend, softwareBackend}) {
        const std::vector<Line> redraws = measure(QStringLiteral("minimalWindowRedraw"), QString(), 21, backend);
        if (redraws.size() < 2)
            return false;
        // The first redraw builds what later ones reuse.
        s_redraw[backend.software] = median(column(redraws, QStringLiteral("redraw"), 1));
        const Line& last = redraws.back();
        const std::string prefix = std::string(backend.name) + " backend";
        benchmark::AddCustomContext(prefix, last.at(QStringLiteral("software")) > 0 ? "software" : "OpenGL (RHI)");
        benchmark::AddCustomContext(prefix + " window", QStringLiteral("%1 x %2").arg(last.at(QStringLiteral("width"))).arg(last.at(QStringLiteral("height"))).toStdString());
        benchmark::AddCustomContext(prefix + " full redraw ms", std::to_string(s_redraw[backend.software] * 1000.0));
    }
    for (const Backend& backend : {chosenBackend, softwareBackend}) {
        for (const auto& [projectName, project] : {std::pair{"texts", projects().texts}, std::pair{"shapes", projects().shapes}}) {
            for (const char* action : {"open", "openChanged", "select", "undo", "redo", "drag", "textEdit", "firstOpen",
                                       "firstSelectAfterOpen", "firstSelectAfterIdle"})
                registerAction(QLatin1String(action), projectName, project, backend);
        }
        registerFirstUse(backend.software ? "firstUseLarge/software" : "firstUseLarge/chosen", QStringLiteral("largeFirstUse"), backend);
        registerMemory(backend);
    }
    registerFirstUse("libraryFirstUseLarge", QStringLiteral("libraryLargeFirstUse"), softwareBackend);
    return true;
}
