// Runs the program's benchmarks offscreen, in a scratch home, with the program's style and modules.
#include "editorprogram.h"
#include "support/scratchhome.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {
EditorProgram* s_program = nullptr;
}

EditorProgram& editorProgram()
{
    return *s_program;
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Frames drawn on the CPU, counted with the rest, and no GPU needed.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    const QTemporaryDir scratch;
    useScratchHome(scratch.path());

    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("CustomStyle"));
    QQuickStyle::setFallbackStyle(QStringLiteral("Fusion"));
    benchmark::Initialize(&argc, argv);

    auto program = std::make_unique<EditorProgram>();
    if (!program->isReady()) {
        std::fprintf(stderr, "The program's main window did not load.\n");
        return 1;
    }
    s_program = program.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    s_program = nullptr;
    return 0;
}
