#include "editorprogram.h"

#include "mainwindowloader.h"
#include "rendererwrapper.h"

#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

EditorProgram::EditorProgram()
{
    loadMainWindow(m_engine, m_fileSystemManager, m_versionInfo, m_legalInfo);
    if (m_engine.rootObjects().isEmpty())
        return;
    m_window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().first());
    m_renderer = m_window ? m_window->findChild<RendererWrapper*>() : nullptr;
    // Found once: searching the window's items is the benchmark's work, not the program's.
    m_issuesButton = m_window ? m_window->findChild<QObject*>(QStringLiteral("errorsButton")) : nullptr;
    settle();
}

void EditorProgram::openProject(const QString& path)
{
    m_fileSystemManager.onOpenProjectClicked(m_renderer, QUrl::fromLocalFile(path));
    if (m_issuesButton)
        m_issuesButton->setProperty("checked", true);
}

void EditorProgram::closeProject()
{
    m_renderer->setIsProjectOpened(false);
}

QRectF EditorProgram::shownPartOfPrintArea() const
{
    // The print area's picture holds the changed part's picture; the nearest clipping item around
    // it is the canvas's view.
    const auto* part = m_window ? m_window->findChild<QQuickItem*>(QStringLiteral("changedPart")) : nullptr;
    const QQuickItem* picture = part ? part->parentItem() : nullptr;
    if (!picture || !picture->isVisible())
        return {};
    const QQuickItem* view = picture->parentItem();
    while (view && !view->clip())
        view = view->parentItem();
    if (!view)
        return {};
    const QRectF shownInWindow = view->mapRectToScene(view->boundingRect());
    return picture->mapRectFromScene(shownInWindow).intersected(picture->boundingRect());
}

void EditorProgram::idle()
{
    QEventLoop loop;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    settle();
}
