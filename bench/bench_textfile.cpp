// Opening a text file and reading its next lines: a sparse 2 GiB file against a file of three lines.
#include "support/fakeowner.h"
#include "support/fakeproject.h"
#include "variables/textfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Argument 0: three short lines; 1: the same lines at the start of a sparse 2 GiB file.
void textFileOpenAndPrint(benchmark::State& state)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("lines.txt")));
    if (!file.open(QIODevice::WriteOnly))
        return state.SkipWithError("no temporary file");
    file.write("a\nb\nc\n");
    if (state.range(0) == 1 && !file.resize(qint64(2) << 30))
        return state.SkipWithError("no sparse file");
    file.close();

    FakeProject project(100, 32);
    project.setMode(ProjectMode::Printer);
    project.setTextFilesDirectoryPath(folder.path());
    FakeOwner owner(&project);
    for (auto _ : state) {
        TextFile engine(&owner);
        engine.setFilename(QStringLiteral("lines.txt"));
        for (int printout = 0; printout < 3; ++printout) {
            engine.onNextPrintout();
            benchmark::DoNotOptimize(engine.refreshContent());
        }
    }
}
BENCHMARK(textFileOpenAndPrint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}
