// The program's benchmark. Run plainly, it drives the rows: each measurement runs in a new process of
// this program, started with "--measure", which loads the program as the program loads itself
// (its scene graph backend chosen as the program chooses it) in a scratch home of its own.
#include "bench_editorprogram.h"
#include "measurement.h"
#include "scenebackendchoice.h"
#include "support/scratchhome.h"

#include <QFile>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const QTemporaryDir scratch;
    // A full-HD screen, whatever platform the environment names, on which windows open maximized as on
    // a user's desktop. The offscreen platform draws through OpenGL where a display is at hand.
    const QString screens = scratch.filePath(QStringLiteral("screens.json"));
    if (QFile file(screens); file.open(QIODevice::WriteOnly))
        file.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920, "height": 1080}]})");
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(screens));
    useScratchHome(scratch.path());

    const bool measuring = argc > 1 && std::strcmp(argv[1], "--measure") == 0;
    QGuiApplication application(argc, argv);
    if (measuring) {
        SceneBackendChoice::apply(QStringLiteral(TARVELLO_RENDERER_PROBE_DIR));
        QQuickStyle::setStyle(QStringLiteral("CustomStyle"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Fusion"));
        return runMeasurement(QCoreApplication::arguments().mid(2));
    }

    benchmark::Initialize(&argc, argv);
    if (!registerProgramBenchmarks()) {
        std::fprintf(stderr, "The minimal window could not be drawn.\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
