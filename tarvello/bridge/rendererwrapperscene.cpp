// The scene's clicks, the selection and how it shows, new objects, moves, copy, paste and delete.
#include "rendererwrapper.h"

#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/editorinterface.h"
#include "interfaces/shapeobjectinterface.h"
#include "interfaces/textobjectinterface.h"

#include <algorithm>

using Kind = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;

void RendererWrapper::setSelectedObjects(const QList<ObjectInterfaceWrapper*>& selection)
{
    // Not QList's ==: Qt 6.4 compares two empty lists by handing memcmp a null pointer.
    if (std::equal(selection.cbegin(), selection.cend(), m_selectedObjects.cbegin(), m_selectedObjects.cend()))
        return;
    handOnTypedText();
    m_selectedObjects = selection;
    emit selectedObjectsChanged(m_selectedObjects);
}

void RendererWrapper::onSelectionChanged()
{
    // Selected objects leave the project picture; the scene draws them on their own.
    for (const auto& [uid, wrapper] : m_objectWrappers)
        wrapper->object()->setVisibility(!m_selectedObjects.contains(wrapper.get()));
    m_objectsListModel->setSelectedUids(selectedUids());
    if (!m_selectedObjects.isEmpty())
        m_newObjectType.reset();
    // Every edit refreshed the rows in full as it was made; selecting changes only their alerts.
    redraw(ObjectsListModel::Reading::AlertsOnly);
}

void RendererWrapper::selectObjectsByUid(const QList<int>& uids)
{
    QList<ObjectInterfaceWrapper*> selection;
    for (int uid : uids) {
        if (ObjectInterfaceWrapper* wrapper = objectWrapper(uid))
            selection.append(wrapper);
    }
    setSelectedObjects(selection);
}

QList<int> RendererWrapper::selectedUids() const
{
    QList<int> uids;
    for (ObjectInterfaceWrapper* wrapper : m_selectedObjects)
        uids.append(wrapper->object()->uid());
    return uids;
}

void RendererWrapper::onSceneClicked(int x, int y, bool appendingMode)
{
    if (m_newObjectType.selectedObjectType() == ObjectInterfaceWrapper::ObjectType::None) {
        selectObjectAt(x, y, appendingMode);
        return;
    }
    // A kind the library cannot make adds nothing, and nothing is called on a missing object.
    if (ObjectInterface* added = addObjectAt(x, y))
        selectObjectsByUid({added->uid()});
}

void RendererWrapper::selectObjectAt(int x, int y, bool appendingMode)
{
    const int current = m_selectedObjects.isEmpty() ? -1 : m_selectedObjects.last()->object()->uid();
    // Repeated clicks at one point step up through the objects stacked there.
    ObjectInterfaceWrapper* wrapper = objectWrapper(m_projectManager->objectInGivenPoint(x, y, current));
    if (!wrapper) {
        setSelectedObjects({});
        return;
    }
    if (!appendingMode) {
        setSelectedObjects({wrapper});
        return;
    }
    QList<ObjectInterfaceWrapper*> selection = m_selectedObjects;
    if (!selection.removeOne(wrapper))
        selection.append(wrapper);
    setSelectedObjects(selection);
}

ObjectInterface* RendererWrapper::addObjectAt(int x, int y)
{
    createSnapshot();
    ObjectInterface* object = m_projectManager->addObject(Kind(int(m_newObjectType.selectedObjectType())),
                                                          Variable(int(m_newObjectType.selectedVariableType())));
    if (!object)
        return nullptr;
    object->setX(x);
    object->setY(y);
    // A new plain text or code shows its own name, so it is visible at once.
    switch (object->type()) {
    case Kind::Shape:
        if (auto* shape = dynamic_cast<ShapeObjectInterface*>(object))
            shape->setShapeType(ShapeObjectInterface::ShapeType(int(m_newObjectType.selectedShapeType())));
        break;
    case Kind::Text:
        if (auto* text = dynamic_cast<TextObjectInterface*>(object); text && text->variableType() == Variable::None)
            text->setContent(object->name());
        break;
    case Kind::Barcode:
        if (auto* barcode = dynamic_cast<BarcodeObjectInterface*>(object);
            barcode && barcode->variableType() == Variable::None)
            barcode->setContent(object->name());
        break;
    default:
        break;
    }
    m_objectsListModel->prependObject(object);
    markModified();
    return object;
}

void RendererWrapper::onOutsideSceneClicked()
{
    setSelectedObjects({});
    m_newObjectType.reset();
}

void RendererWrapper::onObjectsMoved(int x, int y)
{
    createSnapshot();
    // One render for the whole move; each object is still validated as it moves.
    m_refreshSuspended = true;
    for (ObjectInterfaceWrapper* wrapper : std::as_const(m_selectedObjects))
        wrapper->moveBy(x, y);
    m_refreshSuspended = false;
    // A move changes no row's name, kind or shape, only what the render tells of the objects.
    redraw(ObjectsListModel::Reading::AlertsOnly);
}

void RendererWrapper::onCopyClicked()
{
    if (m_selectedObjects.isEmpty())
        return;
    // The copy is of the objects as their fields show them.
    handOnTypedText();
    m_projectManager->emptyStash();
    for (int uid : selectedUids())
        m_projectManager->stashObject(uid);
    updatePasteEnabled();
}

void RendererWrapper::onPasteClicked()
{
    createSnapshot();
    QList<int> pasted;
    for (int i = 0; i < m_projectManager->stashSize(); ++i) {
        if (ObjectInterface* object = m_projectManager->pasteStashObject(i))
            pasted.append(object->uid());
    }
    if (pasted.isEmpty())
        return;
    // The list first: selecting renders and reports every row's alerts, and a row read later could
    // see the statuses of the canvas's picture, which leaves the selection out.
    reloadObjectsList();
    selectObjectsByUid(pasted);
    markModified();
}

void RendererWrapper::onDeleteClicked()
{
    if (m_selectedObjects.isEmpty())
        return;
    createSnapshot();
    const QList<int> uids = selectedUids();
    setSelectedObjects({});
    for (int uid : uids) {
        if (const auto cached = m_objectWrappers.find(uid); cached != m_objectWrappers.end()) {
            retire(std::move(cached->second));
            m_objectWrappers.erase(cached);
        }
    }
    for (int uid : uids)
        m_projectManager->deleteObject(uid);
    // Before anything else runs: the rows point at the deleted objects.
    reloadObjectsList();
    markModified();
    refresh();
}

void RendererWrapper::onObjectNameChanged(ObjectInterfaceWrapper* renamed)
{
    if (renamed)
        m_objectsListModel->refreshName(renamed->uid());
}
