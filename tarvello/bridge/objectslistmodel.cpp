#include "objectslistmodel.h"

#include "objectinterfacewrapper.h"
#include "objectvariables.h"
#include "shapeobjectinterfacewrapper.h"

#include "interfaces/shapeobjectinterface.h"

#include <algorithm>
#include <iterator>

using Kind = ObjectInterface::PrintoutsObject;
using Status = ObjectInterface::ObjectStatus;

namespace {

ObjectsListModel::AllertType alertType(Status status)
{
    if (status == Status::Ok)
        return ObjectsListModel::AllertType::None;
    if (int(status) > 0)
        return ObjectsListModel::AllertType::Warning;
    if (status == Status::ValidationError)
        return ObjectsListModel::AllertType::ValidationError;
    return ObjectsListModel::AllertType::Error;
}

ShapeObjectInterfaceWrapper::Type shapeType(ObjectInterface* object)
{
    if (object->type() == Kind::Shape) {
        if (auto* shape = dynamic_cast<ShapeObjectInterface*>(object))
            return ShapeObjectInterfaceWrapper::Type(shape->shapeType());
    }
    return ShapeObjectInterfaceWrapper::Type::None;
}

} // namespace

int ObjectsListModel::rowCount(const QModelIndex&) const
{
    return int(m_objects.size());
}

ObjectInterface* ObjectsListModel::objectAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    return *std::next(m_objects.begin(), row);
}

QVariantList ObjectsListModel::alertMessages(ObjectInterface* object)
{
    QVariantList messages;
    const Status status = object->status();
    if (status == Status::ValidationError) {
        const QList<ObjectInterface::ObjectParameters> invalid = object->validate();
        for (ObjectInterface::ObjectParameters parameter : invalid)
            messages.append(QVariant::fromValue(parameter));
    } else if (status != Status::Ok) {
        messages.append(QVariant::fromValue(status));
    }
    return messages;
}

QVariant ObjectsListModel::data(const QModelIndex& index, int role) const
{
    if (index.model() != this || index.column() < 0)
        return {};
    ObjectInterface* object = objectAt(index.row());
    if (!object)
        return {};
    switch (role) {
    case nameRole:
        return object->name();
    case idRole:
        return object->uid();
    case isSelectedRole:
        return m_selectedUids.contains(object->uid());
    case alertTypeRole:
        return QVariant::fromValue(alertType(object->status()));
    case alertMessagesRole:
        return alertMessages(object);
    case isAlertSelectedRole:
        return m_selectedUids.size() == 1 && m_selectedUids.first() == object->uid();
    case objectTypeRole:
        return QVariant::fromValue(ObjectInterfaceWrapper::ObjectType(object->type()));
    case variableTypeRole:
        return QVariant::fromValue(ObjectInterfaceWrapper::VariableType(variableTypeOf(object)));
    case shapeTypeRole:
        return QVariant::fromValue(shapeType(object));
    default:
        return {};
    }
}

QHash<int, QByteArray> ObjectsListModel::roleNames() const
{
    static const QHash<int, QByteArray> names{
        {nameRole, "nameRole"},
        {idRole, "idRole"},
        {isSelectedRole, "isSelectedRole"},
        {alertTypeRole, "alertTypeRole"},
        {alertMessagesRole, "alertMessagesRole"},
        {isAlertSelectedRole, "isAlertSelectedRole"},
        {objectTypeRole, "objectTypeRole"},
        {variableTypeRole, "variableTypeRole"},
        {shapeTypeRole, "shapeTypeRole"},
    };
    return names;
}

void ObjectsListModel::resetObjects(std::list<ObjectInterface*>& objects)
{
    beginResetModel();
    objects.reverse();
    m_objects = objects;
    // The library keeps its list in layer order only from its next render on (after a load, undo,
    // redo or paste it may still hold restored objects at its end); the rows show that order at once.
    sortByLayer();
    endResetModel();
}

void ObjectsListModel::sortByLayer()
{
    // Stable on the reversed list, so objects of one layer stand as the library's stable sort puts them.
    m_objects.sort([](ObjectInterface* a, ObjectInterface* b) { return a->layer() > b->layer(); });
}

void ObjectsListModel::prependObject(ObjectInterface* object)
{
    beginInsertRows(QModelIndex(), 0, 0);
    m_objects.push_front(object);
    endInsertRows();
}

void ObjectsListModel::emitForAllRows(const QList<int>& roles)
{
    if (m_objects.empty())
        return;
    emit dataChanged(index(0), index(rowCount() - 1), roles);
}

void ObjectsListModel::setSelectedUids(QList<int> uids)
{
    m_selectedUids = std::move(uids);
    emitForAllRows({isSelectedRole, isAlertSelectedRole});
}

void ObjectsListModel::refreshAlerts()
{
    emitForAllRows({alertTypeRole, alertMessagesRole});
}

void ObjectsListModel::refreshName(int uid)
{
    int row = 0;
    for (ObjectInterface* object : m_objects) {
        if (object->uid() == uid) {
            emit dataChanged(index(row), index(row), {nameRole});
            return;
        }
        ++row;
    }
}

void ObjectsListModel::updateSelection(int index, bool appendingMode)
{
    // Rows that name nothing change nothing.
    ObjectInterface* object = objectAt(index);
    if (!object)
        return;
    const int uid = object->uid();
    if (appendingMode) {
        if (!m_selectedUids.removeOne(uid))
            m_selectedUids.append(uid);
        emit dataChanged(this->index(index), this->index(index), {isSelectedRole});
    } else {
        m_selectedUids = {uid};
        emitForAllRows({isSelectedRole});
    }
    emitForAllRows({isAlertSelectedRole});
    emit selectedObjectsChanged(m_selectedUids);
}

void ObjectsListModel::onItemMoved(int movedItemIndex, int newPositionIndex)
{
    const int rows = rowCount();
    if (movedItemIndex < 0 || movedItemIndex >= rows || newPositionIndex < 0 || newPositionIndex >= rows
        || movedItemIndex == newPositionIndex)
        return;

    // Row 0 is the top layer, so one row up is one layer up.
    ObjectInterface* object = objectAt(movedItemIndex);
    object->setLayer(object->layer() + movedItemIndex - newPositionIndex);

    const int destination = newPositionIndex < movedItemIndex ? newPositionIndex : newPositionIndex + 1;
    beginMoveRows(QModelIndex(), movedItemIndex, movedItemIndex, QModelIndex(), destination);
    // The project renumbered every layer; the rows follow its order, top layer first.
    sortByLayer();
    endMoveRows();
    emit itemMoved();
}

void ObjectsListModel::changeSelectedItemLayer(LayerChangeDirection layerChangeDirection)
{
    if (m_selectedUids.size() != 1)
        return;
    const int uid = m_selectedUids.first();
    const auto found = std::find_if(m_objects.begin(), m_objects.end(),
                                    [uid](ObjectInterface* object) { return object->uid() == uid; });
    if (found == m_objects.end())
        return;
    const int row = int(std::distance(m_objects.begin(), found));
    onItemMoved(row, layerChangeDirection == LayerChangeDirection::Up ? row - 1 : row + 1);
}
