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

ObjectsListModel::ObjectsListModel()
{
    m_alertedObjects.setSourceModel(this);
}

ObjectsListModel::Row ObjectsListModel::makeRow(ObjectInterface* object)
{
    Row row{object, object->uid(), AllertType::None, {}};
    readAlert(row);
    return row;
}

bool ObjectsListModel::readAlert(Row& row)
{
    const AllertType alert = alertType(row.object->status());
    QVariantList messages = alertMessages(row.object);
    if (alert == row.alert && messages == row.messages)
        return false;
    row.alert = alert;
    row.messages = std::move(messages);
    return true;
}

int ObjectsListModel::rowCount(const QModelIndex&) const
{
    return int(m_rows.size());
}

ObjectInterface* ObjectsListModel::objectAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    return m_rows[std::size_t(row)].object;
}

int ObjectsListModel::rowOf(int uid) const
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [uid](const Row& row) { return row.uid == uid; });
    return found == m_rows.end() ? -1 : int(std::distance(m_rows.begin(), found));
}

void ObjectsListModel::countAlerted()
{
    const auto alerted =
        std::count_if(m_rows.begin(), m_rows.end(), [](const Row& row) { return row.alert != AllertType::None; });
    if (int(alerted) == m_alertedCount)
        return;
    m_alertedCount = int(alerted);
    emit alertedCountChanged();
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
        return QVariant::fromValue(m_rows[std::size_t(index.row())].alert);
    case alertMessagesRole:
        return m_rows[std::size_t(index.row())].messages;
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

void ObjectsListModel::resetObjects(const std::list<ObjectInterface*>& objects)
{
    std::vector<Row> rows;
    rows.reserve(objects.size());
    for (auto object = objects.rbegin(); object != objects.rend(); ++object)
        rows.push_back({*object, (*object)->uid(), AllertType::None, {}});
    // The library keeps its list in layer order only from its next render on (after a load, undo,
    // redo or paste it may still hold restored objects at its end); the rows show that order at once.
    sortByLayer(rows);

    const bool sameUids = std::equal(rows.begin(), rows.end(), m_rows.begin(), m_rows.end(),
                                     [](const Row& a, const Row& b) { return a.uid == b.uid; });
    if (!sameUids) {
        for (Row& row : rows)
            readAlert(row);
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        countAlerted();
        return;
    }
    // The alerts stay as last read until the next refresh: restored objects have not been
    // rendered yet, so their statuses say nothing so far.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row].alert = m_rows[row].alert;
        rows[row].messages = std::move(m_rows[row].messages);
    }
    // Swapped before anyone hears of it: the old objects may be gone already.
    m_rows = std::move(rows);
    // Every role: a restored object may differ in anything but its uid.
    emitForAllRows({});
}

void ObjectsListModel::sortByLayer(std::vector<Row>& rows)
{
    // Stable on the reversed list, so objects of one layer stand as the library's stable sort puts them.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.object->layer() > b.object->layer(); });
}

void ObjectsListModel::prependObject(ObjectInterface* object)
{
    beginInsertRows(QModelIndex(), 0, 0);
    m_rows.insert(m_rows.begin(), makeRow(object));
    endInsertRows();
    countAlerted();
}

void ObjectsListModel::emitForAllRows(const QList<int>& roles)
{
    if (m_rows.empty())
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
    // Only the rows whose alerts changed are told, in runs of neighbouring rows.
    const int rows = rowCount();
    int first = -1;
    for (int row = 0; row <= rows; ++row) {
        const bool changed = row < rows && readAlert(m_rows[std::size_t(row)]);
        if (changed && first < 0)
            first = row;
        if (!changed && first >= 0) {
            emit dataChanged(index(first), index(row - 1), {alertTypeRole, alertMessagesRole});
            first = -1;
        }
    }
    countAlerted();
}

void ObjectsListModel::refreshName(int uid)
{
    const int row = rowOf(uid);
    if (row >= 0)
        emit dataChanged(index(row), index(row), {nameRole});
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
    sortByLayer(m_rows);
    endMoveRows();
    emit itemMoved();
}

void ObjectsListModel::changeSelectedItemLayer(LayerChangeDirection layerChangeDirection)
{
    if (m_selectedUids.size() != 1)
        return;
    const int row = rowOf(m_selectedUids.first());
    if (row < 0)
        return;
    onItemMoved(row, layerChangeDirection == LayerChangeDirection::Up ? row - 1 : row + 1);
}
