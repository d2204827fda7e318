#include "scenebackendchoice.h"

#include <QLoggingCategory>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QStringList>

Q_LOGGING_CATEGORY(sceneBackendLog, "tarvello.scenebackend", QtInfoMsg)

SceneBackendChoice::Backend SceneBackendChoice::decide(const QString& openGlRenderer, bool userNamedBackend)
{
    if (userNamedBackend)
        return Backend::Default;
    // Mesa's rasterizers on the processor; "Software Rasterizer" is what swrast calls itself.
    static const QStringList rasterizers{QStringLiteral("llvmpipe"), QStringLiteral("softpipe"),
                                         QStringLiteral("swrast"), QStringLiteral("Software Rasterizer")};
    for (const QString& rasterizer : rasterizers) {
        if (openGlRenderer.contains(rasterizer, Qt::CaseInsensitive))
            return Backend::Software;
    }
    return Backend::Default;
}

SceneBackendChoice::Backend SceneBackendChoice::apply()
{
    if (userNamedBackend()) {
        qCInfo(sceneBackendLog, "Scene graph: the backend named in the environment");
        return Backend::Default;
    }
    const QString renderer = openGlRenderer();
    const Backend backend = decide(renderer, false);
    if (backend == Backend::Software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qCInfo(sceneBackendLog, "Scene graph: %s (OpenGL renderer: %s)",
           backend == Backend::Software ? "software" : "default",
           renderer.isEmpty() ? "none" : qPrintable(renderer));
    return backend;
}

bool SceneBackendChoice::userNamedBackend()
{
    return !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND");
}

QString SceneBackendChoice::openGlRenderer()
{
    QOpenGLContext context;
    if (!context.create())
        return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return {};
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const QString renderer = name ? QString::fromLatin1(name) : QString();
    context.doneCurrent();
    return renderer;
}
