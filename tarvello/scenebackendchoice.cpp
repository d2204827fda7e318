/*
 * Picks the scene graph from what a short-lived probe process prints. The environment is checked
 * first, so no probe starts where a backend is named there. Otherwise the probe's answer is either
 * a failure, which is logged and leaves the default, or a renderer name that is matched against
 * known software rasterizers. Only such a match changes the graphics API, which Qt Quick needs set
 * before the first window exists.
 */
#include "scenebackendchoice.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QStringList>

Q_LOGGING_CATEGORY(sceneBackendLog, "tarvello.scenebackend", QtInfoMsg)

namespace {

// What the probe answered: the renderer's name (empty where there is no OpenGL), or why it did not.
struct ProbeAnswer
{
    QString renderer;
    QString failure;
};

// Asked in a process of its own: the OpenGL driver that a context loads stays loaded for the rest
// of the process that made it.
ProbeAnswer askRenderer(const QString& probeDirectory, int timeLimitMs)
{
    // With a folder given, only that folder is searched, not PATH.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("tarvello-renderer-probe"), {probeDirectory});
    if (program.isEmpty())
        return {{}, QStringLiteral("no renderer probe in %1").arg(probeDirectory)};
    QProcess probe;
    // What the driver writes to standard error passes through to the program's own; standard
    // output stays captured for the name.
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(program, {});
    if (!probe.waitForFinished(timeLimitMs)) {
        // The wait fails both for a probe that could not start and for one still running at the
        // limit; the state tells them apart.
        if (probe.state() == QProcess::NotRunning)
            return {{}, probe.errorString()};
        probe.kill();
        // The QProcess must not be destroyed while its process still runs.
        probe.waitForFinished();
        return {{}, QStringLiteral("no answer within %1 ms").arg(timeLimitMs)};
    }
    if (probe.exitStatus() != QProcess::NormalExit)
        return {{}, probe.errorString()};
    if (probe.exitCode() != 0)
        return {{}, QStringLiteral("the probe ended with exit code %1").arg(probe.exitCode())};
    // Trimming drops the line end that the probe prints. Empty output still counts as an answer,
    // since failure stays empty.
    return {QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed(), {}};
}

} // namespace

SceneBackendChoice::Backend SceneBackendChoice::decide(const QString& openGlRenderer, bool userNamedBackend)
{
    if (userNamedBackend)
        return Backend::Default;
    // Mesa's rasterizers on the processor; "Software Rasterizer" is what swrast calls itself.
    static const QStringList rasterizers{QStringLiteral("llvmpipe"), QStringLiteral("softpipe"),
                                         QStringLiteral("swrast"), QStringLiteral("Software Rasterizer")};
    // "LLVMPIPE (256 bits)" contains "llvmpipe" when case is ignored, so it gives Software; an
    // empty name contains none of them and gives Default.
    for (const QString& rasterizer : rasterizers) {
        if (openGlRenderer.contains(rasterizer, Qt::CaseInsensitive))
            return Backend::Software;
    }
    return Backend::Default;
}

SceneBackendChoice::Backend SceneBackendChoice::apply()
{
    return apply(QCoreApplication::applicationDirPath(), probeTimeLimitMs);
}

SceneBackendChoice::Backend SceneBackendChoice::apply(const QString& probeDirectory, int timeLimitMs)
{
    if (userNamedBackend()) {
        qCInfo(sceneBackendLog, "Scene graph: the backend named in the environment");
        return Backend::Default;
    }
    const ProbeAnswer answer = askRenderer(probeDirectory, timeLimitMs);
    if (!answer.failure.isEmpty()) {
        qCInfo(sceneBackendLog, "Scene graph: default (OpenGL renderer unknown: %s)", qPrintable(answer.failure));
        return Backend::Default;
    }
    const Backend backend = decide(answer.renderer, false);
    if (backend == Backend::Software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qCInfo(sceneBackendLog, "Scene graph: %s (OpenGL renderer: %s)",
           backend == Backend::Software ? "software" : "default",
           answer.renderer.isEmpty() ? "none" : qPrintable(answer.renderer));
    return backend;
}

bool SceneBackendChoice::userNamedBackend()
{
    // A variable that is set but empty counts as not set.
    return !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND");
}
