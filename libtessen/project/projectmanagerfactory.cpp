#include "projectmanagerfactory.h"

#include "objects/imagebuffersmanager.h"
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
    ImageBuffersManager::instance().setNumberOfBuffers(buffers);
    auto* manager = new ProjectManager();
    manager->m_mode = 1;
    return manager;
}

EditorInterface* ProjectManagerFactory::createScratchProjectManager()
{
    return new ProjectManager(ProjectManager::Standing::Beside);
}
