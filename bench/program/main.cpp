// The program's benchmark. Run plainly, it drives the rows: each measurement runs in a new process of
// this program, started with "--measure", which loads the program as the program loads itself
// (its scene graph backend chosen as the program chooses it) in a scratch home of its own.
#include "bench_editorprogram.h"
#include "measurement.h"
#include "scenebackendchoice.h"
#include "support/scratchhome.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

// What the driver found, handed to its measuring processes: "1" where they open their windows on the
// desktop's display.
constexpr const char* onDesktopVariable = "TARVELLO_BENCH_ON_DESKTOP";

bool isFullHdDesktop()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return QGuiApplication::platformName() == QLatin1String("xcb") && screen && screen->size() == QSize(1920, 1080);
}

// As for a user who started the program before: the library folder is chosen, so no first-start
// message about it stands over the main window, taking the clicks.
void startedBefore(const QString& home)
{
    const QString folder = QDir(home).filePath(QStringLiteral("Documents/Tarvello"));
    QDir().mkpath(folder);
    QSettings().setValue(CoreConstants::libraryPathSettingsKey, folder);
}

} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir scratch;
    // Windows open maximized on a full-HD screen, whatever platform the environment names: the
    // desktop's, where an X display of that size is at hand, so that they pay what drawing to it
    // costs the user's program, under its window manager; otherwise an offscreen one, which draws
    // through OpenGL where a display is at hand.
    const QString screens = scratch.filePath(QStringLiteral("screens.json"));
    if (QFile file(screens); file.open(QIODevice::WriteOnly))
        file.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920, "height": 1080}]})");
    const QByteArray offscreen = QByteArray("offscreen:configfile=") + QFile::encodeName(screens);
    const bool measuring = argc > 1 && std::strcmp(argv[1], "--measure") == 0;
    if (measuring)
        qputenv("QT_QPA_PLATFORM", qgetenv(onDesktopVariable) == "1" ? QByteArray("xcb") : offscreen);
    else
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? offscreen : "xcb;" + offscreen);
    const QString home = useScratchHome(scratch.path());

    QGuiApplication application(argc, argv);
    if (!measuring) {
        const bool onDesktop = isFullHdDesktop();
        qputenv(onDesktopVariable, onDesktop ? "1" : "0");
        benchmark::AddCustomContext("screen", onDesktop ? "the desktop's X display" : "offscreen");
    }
    if (measuring) {
        startedBefore(home);
        SceneBackendChoice::apply(QStringLiteral(TARVELLO_RENDERER_PROBE_DIR),
                                  SceneBackendChoice::probeTimeLimitMs);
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
