// Runs the program's benchmarks offscreen, in a scratch home, with the program's style and modules.
#include "editorprogram.h"
#include "support/scratchhome.h"

#include <QFile>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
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
    const QTemporaryDir scratch;
    // A full-HD screen, on which the main window opens maximized as on a user's desktop.
    const QString screens = scratch.filePath(QStringLiteral("screens.json"));
    if (QFile file(screens); file.open(QIODevice::WriteOnly))
        file.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920, "height": 1080}]})");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(screens));
    // Frames drawn on the CPU, counted with the rest, and no GPU needed.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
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
    const QSize window = program->window()->size();
    benchmark::AddCustomContext("window", QStringLiteral("%1 x %2").arg(window.width()).arg(window.height()).toStdString());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    s_program = nullptr;
    return 0;
}
