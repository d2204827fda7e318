#include "editorprogram.h"

#include "mainwindowloader.h"
#include "rendererwrapper.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include <ctime>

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

void EditorProgram::idle()
{
    QEventLoop loop;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    settle();
}

namespace {

// Objects that frames and bindings let go of are deleted on the way back to the event loop.
void deleteWhatWasLetGo()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

double quietWait = 0;

} // namespace

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double quietWaitCpuSeconds()
{
    return quietWait;
}

void settleWindow(QQuickWindow* window)
{
    // How long the window must draw nothing more: Qt draws the frames an action asks for a few
    // milliseconds apart, and a layout settled while a frame is drawn asks for one more.
    constexpr int quietMilliseconds = 50;
    constexpr int longestMilliseconds = 2000;

    QEventLoop frame;
    QObject::connect(window, &QQuickWindow::frameSwapped, &frame, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer::singleShot(1000, &frame, &QEventLoop::quit);
    window->update();
    frame.exec();
    deleteWhatWasLetGo();

    // The action is done once the window stays quiet: what it left for later turns of the event
    // loop, and the frames that draws, are the action's as much as its first frame is. Waiting to
    // see it stay quiet is not: the time from the last frame's end is told apart.
    double lastFrameDone = processCpuSeconds();
    QEventLoop quiet;
    QTimer calm;
    calm.setSingleShot(true);
    calm.setInterval(quietMilliseconds);
    QObject::connect(&calm, &QTimer::timeout, &quiet, &QEventLoop::quit);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &calm,
        [&] {
            deleteWhatWasLetGo();
            lastFrameDone = processCpuSeconds();
            calm.start();
        },
        Qt::QueuedConnection);
    QTimer::singleShot(longestMilliseconds, &quiet, &QEventLoop::quit);
    calm.start();
    quiet.exec();
    quietWait += processCpuSeconds() - lastFrameDone;
}
