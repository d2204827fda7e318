/*
 * Builds one class, ProjectManager, for both interfaces; the callers differ only in the mode,
 * buffers, clock and standing set here.
 */
#include "projectmanagerfactory.h"

#include "projectmanager.h"
#include "projectmanagertimeengine.h"

template <>
EditorInterface* ProjectManagerFactory::createProjectManager<EditorInterface*>(int)
{
    ProjectManagerTimeEngine::instance().setTimeToNow();
    return new ProjectManager();
}

template <>
PrinterInterface* ProjectManagerFactory::createProjectManager<PrinterInterface*>(int buffers)
{
    auto* manager = new ProjectManager();
    // In this mode loadProject answers true or false, not nullopt, and keeps the file's object
    // order.
    manager->m_mode = ProjectMode::Printer;
    manager->m_imageBuffers = ImageBuffersManager(buffers);
    return manager;
}

EditorInterface* ProjectManagerFactory::createScratchProjectManager()
{
    return new ProjectManager(ProjectManager::Standing::Beside);
}
