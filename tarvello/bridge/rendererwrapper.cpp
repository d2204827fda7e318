#include "rendererwrapper.h"

#include "electromagneticprinterprojectparametersinterfacewrapper.h"
#include "freedmemory.h"
#include "objectvariables.h"
#include "printerlocaletable.h"
#include "variablecontentinterfacewrapper.h"
#include "variablewrapperfactory.h"

#include "interfaces/editorinterface.h"
#include "interfaces/electromagneticprinterprojectparametersinterface.h"
#include "interfaces/variablecontentinterface.h"
#include "project/projectmanagerfactory.h"

#include <QQmlEngine>
#include <QScopedValueRollback>
#include <QTimer>

RendererWrapper::RendererWrapper()
    : m_objectsListModel(std::make_unique<ObjectsListModel>())
    , m_projectManager(ProjectManagerFactory::createProjectManager<EditorInterface*>(1))
{
    m_projectManager->setTmpPath(m_tmpDir.isValid() ? m_tmpDir.path() + QLatin1Char('/') : QString());
    m_projectManager->setPhpInterpreterPath(QString());
    m_projectManager->setFontsDirectoryPath(QString());
    m_projectManager->setImagesDirectoryPath(QString());
    m_projectManager->setTextFilesDirectoryPath(QString());
    m_projectManager->setScriptsFilesDirectoryPath(QString());

    EditorInterface* editor = m_projectManager.get();
    m_width.setGetter([editor] { return editor->width(); });
    m_width.setSetter([editor](int value) { editor->setWidth(value); });
    m_width.setValidator([editor] { return editor->widthValidator(); });
    // The height is shown read-only; it takes no snapshot and no refresh.
    m_height.setGetter([editor] { return editor->height(); });
    m_height.setSetter([editor](int value) { editor->setHeight(value); });

    // Every change of the project's content counts as unsaved, so closing always asks.
    // The snapshot first: it is what lets undo come back to the saved state.
    connect(&m_width, &ObjectProperty::valueAboutToBeModified, this, &RendererWrapper::createSnapshot);
    connect(&m_width, &ObjectProperty::valueAboutToBeModified, this, &RendererWrapper::markModified);
    connect(&m_width, &ObjectProperty::edited, this, [this] { refresh(); });
    // Choosing a kind in the palette means the next click adds rather than selects.
    connect(&m_newObjectType, &NewObjectType::selectedObjectTypeChanged, this,
            [this](ObjectInterfaceWrapper::ObjectType type) {
                if (type != ObjectInterfaceWrapper::ObjectType::None)
                    setSelectedObjects({});
            });
    connect(this, &RendererWrapper::selectedObjectsChanged, this, &RendererWrapper::onSelectionChanged);
    connect(m_objectsListModel.get(), &ObjectsListModel::selectedObjectsChanged, this,
            &RendererWrapper::selectObjectsByUid);
    connect(m_objectsListModel.get(), &ObjectsListModel::aboutToChange, this, &RendererWrapper::handOnTypedText);
    // A layer move is an edit as any other: undone on its own, and unsaved until saved.
    connect(m_objectsListModel.get(), &ObjectsListModel::layerMoveAboutToStart, this, &RendererWrapper::createSnapshot);
    connect(m_objectsListModel.get(), &ObjectsListModel::itemMoved, this, &RendererWrapper::markModified);
    connect(m_objectsListModel.get(), &ObjectsListModel::itemMoved, this, [this] { refresh(); });

    // Without an engine (tests, tools) there is nobody to serve pictures to.
    if (ImageProvider* provider = ImageProvider::of(s_qmlEngine))
        provider->serve(this);
}

RendererWrapper::~RendererWrapper()
{
    setSelectedObjects({});
}

void RendererWrapper::setSnapshotsSuppressed(int suppressed)
{
    s_snapshotsSuppressed = suppressed;
}

QJsonObject RendererWrapper::toJson()
{
    // Saving and packing write what the fields show.
    handOnTypedText();
    return m_projectManager->toJson();
}

void RendererWrapper::loadProjectData(const QJsonObject& project, const QJsonObject& state)
{
    clearProject();
    m_projectManager->loadProject(project, state);
    m_loadMends = {};
    const QList<ProjectParametersInterface::projectParameters> errors = m_projectManager->parametersErrors();
    if (errors.contains(ProjectParametersInterface::projectParameters::RepeatedObjectUID))
        m_loadMends |= LoadMend::ObjectIds;
    if (errors.contains(ProjectParametersInterface::projectParameters::InvalidUID))
        m_loadMends |= LoadMend::ProjectId;
    finishProjectSetup();
    // The file does not hold what the editor shows: the next save writes the mended project.
    if (m_loadMends)
        markModified();
}

bool RendererWrapper::createNewProject(PrinterType printerType, int width, int height)
{
    clearProject();
    m_loadMends = {};
    const bool created = m_projectManager->createProject(PrinterTypes(int(printerType)), width, height);
    if (created)
        finishProjectSetup();
    return created;
}

void RendererWrapper::markSaved()
{
    m_savedPosition = m_historyPosition;
    setProjectModified(false);
}

void RendererWrapper::setOpenedProject(const QString& path)
{
    if (path == m_openedProject)
        return;
    m_openedProject = path;
    emit openedProjectChanged();
}

void RendererWrapper::setIsProjectOpened(bool isProjectOpened)
{
    if (isProjectOpened == m_isProjectOpened)
        return;
    m_isProjectOpened = isProjectOpened;
    emit isProjectOpenedChanged();
    if (!isProjectOpened)
        unloadProject();
}

void RendererWrapper::setFontsDirectoryPath(const QString& path)
{
    m_projectManager->setFontsDirectoryPath(path);
}

void RendererWrapper::setImagesDirectoryPath(const QString& path)
{
    m_projectManager->setImagesDirectoryPath(path);
}

void RendererWrapper::setTextFilesDirectoryPath(const QString& path)
{
    m_projectManager->setTextFilesDirectoryPath(path);
}

void RendererWrapper::setScriptsFilesDirectoryPath(const QString& path)
{
    m_projectManager->setScriptsFilesDirectoryPath(path);
}

void RendererWrapper::setTmpPath(const QString& path)
{
    m_projectManager->setTmpPath(path);
}

void RendererWrapper::setPhpInterpreterPath(const QString& path)
{
    m_projectManager->setPhpInterpreterPath(path);
}

void RendererWrapper::clearProject()
{
    setSelectedObjects({});
    dropObjectWrappers();
    m_projectManager->setPrinterType(PrinterTypes::Unknown);
    m_historyPosition = 0;
    m_savedPosition = 0;
    setProjectModified(false);
}

void RendererWrapper::finishProjectSetup()
{
    // First: the rows still point at the objects of the project just replaced. The new rows come
    // after the first render, with the alerts it gives: objects not drawn yet have statuses that
    // say nothing, and rows made with them would bring and drop rows of the issues panel at once.
    m_objectsListModel->resetObjects({});
    rebuildParametersWrapper();
    updateUndoEnabled();
    updateRedoEnabled();
    // The stash outlives loads, so copies from one project can be pasted into the next.
    updatePasteEnabled();
    m_height.reload();
    // A new length would refresh on its own; the one refresh at the end serves it too.
    m_refreshSuspended = true;
    m_width.reload();
    m_refreshSuspended = false;
    const auto printerType = PrinterType(int(m_projectManager->printerType()));
    if (printerType != m_printerType) {
        m_printerType = printerType;
        emit printerTypeChanged();
    }
    PrinterLocaleTable::instance().buildLocaleTable(int(printerType));
    refresh();
    reloadObjectsList();
}

void RendererWrapper::unloadProject()
{
    {
        // A project let go is drawn no more: the scene would only fetch its picture again and keep it.
        const QScopedValueRollback<bool> suspended(m_refreshSuspended, true);
        clearProject();
    }
    m_objectsListModel->resetObjects({});
    // Nothing of a closed project stays: the library's objects and pictures, and the scene's copies.
    m_projectManager->closeProject();
    m_shown = ShownPictures();
    // Once the event loop is back, unless a project took the freed memory again: opening one lowers
    // the flag and loads at once, and would only fault the same memory in anew.
    QTimer::singleShot(0, this, [this] {
        if (!m_isProjectOpened)
            handFreedMemoryBack();
    });
}

void RendererWrapper::rebuildParametersWrapper()
{
    ProjectParametersInterface* parameters = m_projectManager->parameters();
    const PrinterTypes type = m_projectManager->printerType();
    auto* electromagnetic = dynamic_cast<ElectromagneticPrinterProjectParametersInterface*>(parameters);
    retire(std::move(m_parametersWrapper));
    if ((type != PrinterTypes::Halvar && type != PrinterTypes::Merrin) || !electromagnetic) {
        emit projectParametersInterfaceWrapperChanged();
        return;
    }
    m_parametersWrapper = std::make_unique<ElectromagneticPrinterProjectParametersInterfaceWrapper>(parameters, electromagnetic);
    m_parametersWrapper->reloadProperties();
    // A parameter edit is undoable and unsaved, but does not change the picture.
    connect(m_parametersWrapper.get(), &ProjectParametersInterfaceWrapper::propertyAboutToBeModified, this,
            &RendererWrapper::createSnapshot);
    connect(m_parametersWrapper.get(), &ProjectParametersInterfaceWrapper::propertyAboutToBeModified, this,
            &RendererWrapper::markModified);
    emit projectParametersInterfaceWrapperChanged();
}

void RendererWrapper::reloadParametersWrapper()
{
    // The same library object under the same wrapper: only the values that changed are announced,
    // so the printing-parameters window does not let go of every row and bind it again.
    if (m_parametersWrapper && m_parametersWrapper->parameters() == m_projectManager->parameters()) {
        m_parametersWrapper->reloadProperties();
        return;
    }
    rebuildParametersWrapper();
}

void RendererWrapper::reloadObjectsList()
{
    m_objectsListModel->resetObjects(m_projectManager->objects());
}
