#pragma once
// The program's main window with its core objects, made as the program's main function makes them,
// offscreen; the benchmarks act on it through the bridge and the core as its QML does.

#include "filesystemmanager.h"
#include "legalinfo.h"
#include "settling.h"
#include "versioninfoprovider.h"

#include <QQmlApplicationEngine>
#include <QRectF>

class QQuickWindow;
class RendererWrapper;

class EditorProgram
{
public:
    EditorProgram();

    bool isReady() const { return m_window && m_renderer; }
    QQuickWindow* window() const { return m_window; }
    RendererWrapper* renderer() const { return m_renderer; }
    FileSystemManager& fileSystemManager() { return m_fileSystemManager; }

    // Opens the project as the library explorer does and shows the issues panel, as users keep it.
    void openProject(const QString& path);
    void closeProject();
    // The part of the print area, in its own dots, that the canvas shows; empty without an open project.
    QRectF shownPartOfPrintArea() const;
    // Runs the event loop until the window has drawn the action's frames and what it posted is done.
    void settle() { settleWindow(m_window); }
    // Runs the event loop for a while with nothing to do, as a user who only looks: the program's
    // work for idle moments is done.
    void idle();

private:
    VersionInfoProvider m_versionInfo;
    LegalInfo m_legalInfo;
    FileSystemManager m_fileSystemManager;
    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
    RendererWrapper* m_renderer = nullptr;
    QObject* m_issuesButton = nullptr;
};
