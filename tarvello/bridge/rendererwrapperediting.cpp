// Undo snapshots, refresh after edits, the object wrapper cache, undo and redo, saved global variables.
#include "rendererwrapper.h"

#include "canvaspicture.h"
#include "objectnamevalidator.h"
#include "objectvariables.h"
#include "objectwrapperfactory.h"
#include "variablecontentinterfacewrapper.h"

#include "interfaces/editorinterface.h"
#include "interfaces/filelookupbatch.h"
#include "interfaces/variablecontentinterface.h"

#include <algorithm>

void RendererWrapper::handOnTypedText()
{
    // What is handed on takes its own snapshots and may change the selection on the way.
    if (m_handingOnTypedText)
        return;
    m_handingOnTypedText = true;
    emit aboutToChange();
    m_handingOnTypedText = false;
}

void RendererWrapper::createSnapshot()
{
    handOnTypedText();
    // A new snapshot drops the redo steps, and with them a saved state that lay ahead.
    if (m_savedPosition && *m_savedPosition > m_historyPosition)
        m_savedPosition.reset();
    ++m_historyPosition;
    m_projectManager->snapshot();
    updateRedoEnabled();
    updateUndoEnabled();
}

void RendererWrapper::takeEditSnapshot()
{
    if (s_snapshotsSuppressed == 0)
        createSnapshot();
}

void RendererWrapper::refresh(ObjectInterfaceWrapper* edited)
{
    if (edited) {
        edited->applyValidation();
        markModified();
        redraw(ObjectsListModel::Reading::EditedObject, edited->uid());
        return;
    }
    redraw(ObjectsListModel::Reading::Everything);
}

void RendererWrapper::followLibraryFiles()
{
    // The render follows the files; what it changes of a row is its alert.
    if (m_isProjectOpened)
        redraw(ObjectsListModel::Reading::AlertsOnly);
}

void RendererWrapper::redraw(ObjectsListModel::Reading reading, int editedUid)
{
    if (m_refreshSuspended)
        return;
    // One moment: the content refresh, the renders and the rows ask the same folders for every text's font.
    const FileLookupBatch lookups;
    if (!isSelectionDrawnOnItsOwn()) {
        // Rendering re-evaluates every object's status, the selected ones included.
        setSelectionVisible(true);
        renderProject();
        m_objectsListModel->refreshRows(reading, editedUid, m_projectManager->lastRenderDamage());
        // The scene draws selected objects from their own pictures, over a project picture without them.
        setSelectionVisible(false);
        // The scene draws this picture itself, through the provider.
        m_shown.forget();
        emit refreshProjectPreview(true, {}, selectedUids());
        return;
    }
    // One render serves the statuses and the scene: the project without the selection, whose objects
    // settle their statuses as their own pictures are drawn. The scene fetches the pictures while it
    // hears of the refresh, and gets these, made from the content of this moment.
    m_projectManager->refreshObjectsContent();
    setSelectionVisible(false);
    ScenePictures pictures{m_projectManager->render(), {}, {}};
    // Where this picture changed, taken before anything else may render.
    const RenderDamage damage = m_projectManager->lastRenderDamage();
    for (ObjectInterfaceWrapper* wrapper : std::as_const(m_selectedObjects))
        pictures.objects.emplace(wrapper->uid(), canvasPicture(wrapper->object()));
    // Once, after the selected objects' own pictures too.
    rereadKeptWrappers();
    m_objectsListModel->refreshRows(reading, editedUid, damage);
    const std::optional<QRect> changedPart
        = m_shown.project.changedPart(pictures.project, damage);
    pictures.changedPart = changedPart.value_or(QRect());
    const QList<int> redrawnObjects = m_shown.objects.show(pictures.objects);
    m_scenePictures = std::move(pictures);
    emit refreshProjectPreview(!changedPart, m_scenePictures->changedPart, redrawnObjects);
    m_scenePictures.reset();
}

QImage RendererWrapper::renderProject()
{
    QImage picture = m_projectManager->render();
    rereadKeptWrappers();
    return picture;
}

void RendererWrapper::rereadKeptWrappers()
{
    // One change reaches beyond the edited value: a render fits frames to new content (a date to
    // the second it was drawn at), a name added or gone changes the names every other object may
    // take, a value enables or disables others. Each wrapper announces only what changed, as no edit.
    // Only the selected wrappers are shown; the others re-read once handed out again.
    for (const auto& [uid, wrapper] : m_objectWrappers) {
        if (m_selectedObjects.contains(wrapper.get())) {
            wrapper->reloadProperties();
            m_unreadWrappers.erase(uid);
        } else {
            m_unreadWrappers.insert(uid);
        }
    }
}

void RendererWrapper::prepareSelectionPictures()
{
    if (!m_isProjectOpened || !m_selectedObjects.isEmpty())
        return;
    m_projectManager->prepareObjectPictures();
    m_shown.project.prepare(QSize(m_projectManager->width(), m_projectManager->height()));
}

bool RendererWrapper::isSelectionDrawnOnItsOwn() const
{
    // The full render stretches an object lying wholly before the left or top edge back into the
    // area; only objects that cannot lie there take their statuses from their own pictures.
    return std::all_of(m_selectedObjects.cbegin(), m_selectedObjects.cend(), [](ObjectInterfaceWrapper* wrapper) {
        ObjectInterface* object = wrapper->object();
        return object->x() >= 0 && object->y() >= 0;
    });
}

void RendererWrapper::setSelectionVisible(bool visible)
{
    for (ObjectInterfaceWrapper* wrapper : std::as_const(m_selectedObjects))
        wrapper->object()->setVisibility(visible);
}

ObjectInterfaceWrapper* RendererWrapper::objectWrapper(int uid)
{
    if (uid == -1)
        return nullptr;
    if (auto cached = m_objectWrappers.find(uid); cached != m_objectWrappers.end()) {
        if (m_unreadWrappers.erase(uid) > 0)
            cached->second->reread();
        return cached->second.get();
    }
    ObjectInterface* object = m_projectManager->object(uid);
    return object ? createObjectWrapper(object) : nullptr;
}

ObjectInterfaceWrapper* RendererWrapper::createObjectWrapper(ObjectInterface* object)
{
    std::unique_ptr<ObjectInterfaceWrapper> wrapper = makeObjectWrapper(object);
    wrapper->name()->setFieldValidator(std::make_unique<ObjectNameValidator>(
        object, [this](const QString& name) { return m_projectManager->holdsObjectName(name); }));
    ObjectInterfaceWrapper* edited = wrapper.get();
    connect(edited, &ObjectInterfaceWrapper::propertyChanged, this, [this, edited] { refresh(edited); });
    connect(edited, &ObjectInterfaceWrapper::propertyAboutToBeModified, this, &RendererWrapper::takeEditSnapshot);
    connect(edited, &ObjectInterfaceWrapper::nameChanged, this, [this, edited] { onObjectNameChanged(edited); });
    wrapper->applyValidation();
    m_unreadWrappers.erase(object->uid());
    std::unique_ptr<ObjectInterfaceWrapper>& slot = m_objectWrappers[object->uid()];
    slot = std::move(wrapper);
    return slot.get();
}

void RendererWrapper::dropObjectWrappers()
{
    for (auto& [uid, wrapper] : m_objectWrappers)
        retire(std::move(wrapper));
    m_objectWrappers.clear();
    m_unreadWrappers.clear();
}

void RendererWrapper::updateUndoEnabled()
{
    const bool enabled = m_projectManager->isUndoEnabled();
    if (enabled == m_isUndoEnabled)
        return;
    m_isUndoEnabled = enabled;
    emit isUndoEnabledChanged(enabled);
}

void RendererWrapper::updateRedoEnabled()
{
    const bool enabled = m_projectManager->isRedoEnabled();
    if (enabled == m_isRedoEnabled)
        return;
    m_isRedoEnabled = enabled;
    emit isRedoEnabledChanged(enabled);
}

void RendererWrapper::updatePasteEnabled()
{
    const bool enabled = m_projectManager->stashSize() > 0;
    if (enabled == m_isPasteEnabled)
        return;
    m_isPasteEnabled = enabled;
    emit isPasteEnabledChanged(enabled);
}

void RendererWrapper::setProjectModified(bool modified)
{
    if (modified == m_isProjectModified)
        return;
    m_isProjectModified = modified;
    emit isProjectModifiedChanged();
}

void RendererWrapper::markModified()
{
    if (m_savedPosition == m_historyPosition)
        m_savedPosition.reset();
    setProjectModified(true);
}

void RendererWrapper::onUndoClicked()
{
    stepThroughHistory(&EditorInterface::undo);
}

void RendererWrapper::onRedoClicked()
{
    stepThroughHistory(&EditorInterface::redo);
}

void RendererWrapper::stepThroughHistory(bool (EditorInterface::*step)())
{
    // Before the selection is read: what was typed may rename, and is part of the state undo leaves.
    handOnTypedText();
    const QList<int> selected = selectedUids();
    const QList<ObjectInterfaceWrapper*> shown = m_selectedObjects;
    // One render at the end, whatever the selection does on the way.
    m_refreshSuspended = true;
    const bool stepped = (m_projectManager.get()->*step)();
    // The library restores in place the objects it keeps: their wrappers stay and re-read them, so the
    // pages showing them stay too; wrappers shown nowhere re-read once handed out again. Wrappers of
    // objects taken away or made anew point at ones that are gone.
    std::vector<std::unique_ptr<ObjectInterfaceWrapper>> gone;
    for (auto entry = m_objectWrappers.begin(); entry != m_objectWrappers.end();) {
        ObjectInterfaceWrapper* wrapper = entry->second.get();
        if (m_projectManager->object(entry->first) == wrapper->object() && wrapper->followRestoredObject()) {
            if (shown.contains(wrapper))
                wrapper->reread();
            else
                m_unreadWrappers.insert(entry->first);
            ++entry;
            continue;
        }
        gone.push_back(std::move(entry->second));
        entry = m_objectWrappers.erase(entry);
    }
    m_objectsListModel->applyHistoryChanges(m_projectManager->historyChanges(), *m_projectManager);
    if (!gone.empty()) {
        QList<ObjectInterfaceWrapper*> staying = m_selectedObjects;
        staying.removeIf([&gone](ObjectInterfaceWrapper* wrapper) {
            return std::any_of(gone.cbegin(), gone.cend(), [wrapper](const auto& left) { return left.get() == wrapper; });
        });
        // No page keeps a wrapper that goes.
        setSelectedObjects(staying);
        for (std::unique_ptr<ObjectInterfaceWrapper>& wrapper : gone)
            retire(std::move(wrapper));
    }
    if (stepped) {
        m_historyPosition += step == &EditorInterface::undo ? -1 : 1;
        setProjectModified(m_savedPosition != m_historyPosition);
    }
    selectObjectsByUid(selected);
    m_objectsListModel->setSelectedUids(selectedUids());
    updateRedoEnabled();
    updateUndoEnabled();
    reloadParametersWrapper();
    m_width.reload();
    m_refreshSuspended = false;
    // The same wrappers: the pages showing them re-read only what changed, and start over as after a selection.
    if (!shown.isEmpty() && m_selectedObjects == shown)
        emit selectionRestored();
    // The rows of the restored objects read all they show anew above; the render changes the alerts.
    redraw(ObjectsListModel::Reading::AlertsOnly);
}

void RendererWrapper::globalVariableChanged(QString name)
{
    const std::list<ObjectInterface*> objects = m_projectManager->objects();
    for (ObjectInterface* object : objects) {
        VariableContentInterface* engine = variableEngineOf(object);
        if (!engine || engine->globalObjectName() != name)
            continue;
        // Naming the global again makes the engine take the registry's current settings.
        linkToGlobalVariable(engine, name);
        const auto cached = m_objectWrappers.find(object->uid());
        if (cached == m_objectWrappers.end())
            continue;
        ObjectInterfaceWrapper* wrapper = cached->second.get();
        if (m_selectedObjects.contains(wrapper))
            setSelectedObjects({});
        // A global saved elsewhere is no edit of this project, whose file names the global only:
        // the object shows it by a re-read, which lets go of the settings the link replaced.
        wrapper->reloadProperties();
    }
    if (!objects.empty())
        refresh();
}
