#include "objectslistmodel.h"

#include "objectinterfacewrapper.h"
#include "objectvariables.h"
#include "shapeobjectinterfacewrapper.h"

#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/imageobjectinterface.h"
#include "interfaces/shapeobjectinterface.h"
#include "interfaces/textfileinterface.h"
#include "interfaces/textobjectinterface.h"
#include "interfaces/variablecontentinterface.h"

#include <QSet>

#include <algorithm>
#include <iterator>
#include <utility>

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

// The name of the file or global variable whose fault the status is, as the object holds it; null for
// other statuses.
QString faultyFile(ObjectInterface* object, Status status)
{
    auto* text = dynamic_cast<TextObjectInterface*>(object);
    auto* barcode = text ? nullptr : dynamic_cast<BarcodeObjectInterface*>(object);
    VariableContentInterface* engine = text ? text->variableEngine() : barcode ? barcode->variableEngine() : nullptr;
    switch (status) {
    case Status::NoFont:
    case Status::DamagedFont:
        return text ? text->fontFile() : QString();
    case Status::NoImage:
    case Status::TooBigImage:
        if (auto* image = dynamic_cast<ImageObjectInterface*>(object))
            return image->imageFile();
        return {};
    case Status::NoTextFile:
    case Status::TooBigTextFile:
    case Status::CannotOpenFile:
        if (auto* textFile = dynamic_cast<TextFileInterface*>(engine))
            return textFile->filename();
        return {};
    case Status::NoScript:
    case Status::InvalidScript:
        return text ? text->script() : barcode ? barcode->script() : QString();
    case Status::NoExternalCounter:
    case Status::NoExternalCalendar:
    case Status::NoExternalShiftCode:
        return engine ? engine->globalObjectName() : QString();
    default:
        return {};
    }
}

} // namespace

ObjectsListModel::ObjectsListModel()
{
    m_alertedObjects.setSourceModel(this);
    m_validationErrorRows.setSourceModel(this);
}

ObjectsListModel::Row ObjectsListModel::makeRow(ObjectInterface* object)
{
    Row row{object, object->uid(), AllertType::None, {}, readShown(object)};
    readAlert(row);
    return row;
}

ObjectsListModel::Shown ObjectsListModel::readShown(ObjectInterface* object)
{
    return {object->name(), object->type(), variableTypeOf(object), int(shapeType(object))};
}

QList<int> ObjectsListModel::rereadShown(Row& row)
{
    Shown shown = readShown(row.object);
    if (shown == row.shown)
        return {};
    QList<int> roles;
    if (shown.name != row.shown.name)
        roles.append(nameRole);
    if (shown.type != row.shown.type)
        roles.append(objectTypeRole);
    if (shown.variable != row.shown.variable)
        roles.append(variableTypeRole);
    if (shown.shape != row.shown.shape)
        roles.append(shapeTypeRole);
    row.shown = std::move(shown);
    return roles;
}

void ObjectsListModel::announce(const std::vector<QList<int>>& rolesByRow)
{
    const int rows = int(rolesByRow.size());
    int first = 0;
    for (int row = 1; row <= rows; ++row) {
        if (row < rows && rolesByRow[std::size_t(row)] == rolesByRow[std::size_t(first)])
            continue;
        if (!rolesByRow[std::size_t(first)].isEmpty())
            emit dataChanged(index(first), index(row - 1), rolesByRow[std::size_t(first)]);
        first = row;
    }
}

bool ObjectsListModel::readAlert(Row& row)
{
    const Status status = row.object->status();
    // The messages follow from the status, but for validation errors, whose invalid values may change
    // under the same status with every picture drawn (an edit, or a script or image file changed behind
    // the program's back), for missing glyphs, whose characters change with the content, and for a
    // file's fault, whose file another edit may name: most rows, without an alert now as before,
    // gather nothing.
    if (status == row.status && status != Status::ValidationError && status != Status::MissingGlyphs
        && faultyFile(row.object, status).isNull())
        return false;
    row.status = status;
    const AllertType alert = alertType(status);
    QVariantList messages = alertMessages(row.object, status);
    QVariantList details = alertDetails(row.object, status);
    if (alert == row.alert && messages == row.messages && details == row.details)
        return false;
    row.alert = alert;
    row.messages = std::move(messages);
    row.details = std::move(details);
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
    // Uids are unique: a row found holding the uid is its row, whatever changed since.
    const auto isRowOf = [this, uid](int row) { return row >= 0 && row < rowCount() && m_rows[std::size_t(row)].uid == uid; };
    if (const auto known = m_rowOfUid.find(uid); known != m_rowOfUid.end() && isRowOf(known->second))
        return known->second;
    m_rowOfUid.clear();
    m_rowOfUid.reserve(m_rows.size());
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        m_rowOfUid.emplace(m_rows[row].uid, int(row));
    const auto found = m_rowOfUid.find(uid);
    return found == m_rowOfUid.end() ? -1 : found->second;
}

void ObjectsListModel::countAlerted()
{
    const auto alerted =
        std::count_if(m_rows.begin(), m_rows.end(), [](const Row& row) { return row.alert != AllertType::None; });
    setAlertedCount(int(alerted));
}

void ObjectsListModel::setAlertedCount(int count)
{
    if (count == m_alertedCount)
        return;
    m_alertedCount = count;
    emit alertedCountChanged();
}

QVariantList ObjectsListModel::alertMessages(ObjectInterface* object, Status status)
{
    QVariantList messages;
    if (status == Status::ValidationError) {
        const QList<ObjectInterface::ObjectParameters> invalid = object->validate();
        for (ObjectInterface::ObjectParameters parameter : invalid)
            messages.append(QVariant::fromValue(parameter));
    } else if (status != Status::Ok) {
        messages.append(QVariant::fromValue(status));
    }
    return messages;
}

QVariantList ObjectsListModel::alertDetails(ObjectInterface* object, Status status)
{
    if (const QString file = faultyFile(object, status); !file.isNull())
        return {QStringList{file}};
    if (status != Status::MissingGlyphs)
        return {};
    auto* text = dynamic_cast<TextObjectInterface*>(object);
    if (!text)
        return {};
    return {QStringList{text->missingGlyphs(), text->fontFile()}};
}

QVariant ObjectsListModel::data(const QModelIndex& index, int role) const
{
    if (index.model() != this || index.column() < 0)
        return {};
    if (!objectAt(index.row()))
        return {};
    const Row& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case nameRole:
        return row.shown.name;
    case idRole:
        return row.uid;
    case isSelectedRole:
        return m_selectedUids.contains(row.uid);
    case alertTypeRole:
        return QVariant::fromValue(row.alert);
    case alertMessagesRole:
        return row.messages;
    case alertDetailsRole:
        return row.details;
    case isAlertSelectedRole:
        return m_selectedUids.size() == 1 && m_selectedUids.first() == row.uid;
    case objectTypeRole:
        return QVariant::fromValue(ObjectInterfaceWrapper::ObjectType(row.shown.type));
    case variableTypeRole:
        return QVariant::fromValue(ObjectInterfaceWrapper::VariableType(row.shown.variable));
    case shapeTypeRole:
        return QVariant::fromValue(ShapeObjectInterfaceWrapper::Type(row.shown.shape));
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
        {alertDetailsRole, "alertDetailsRole"},
    };
    return names;
}

void ObjectsListModel::resetObjects(const std::list<ObjectInterface*>& objects)
{
    takeObjects(objects, [](const Row&) { return true; });
}

void ObjectsListModel::applyHistoryChanges(const EditorInterface::HistoryChanges& changes, EditorInterface& project)
{
    int alerted = m_alertedCount;
    // The objects taken away may be gone already: their rows are found by uid alone.
    for (int uid : changes.removed) {
        const int row = rowOf(uid);
        if (row < 0)
            continue;
        alerted -= m_rows[std::size_t(row)].alert != AllertType::None;
        beginRemoveRows({}, row, row);
        m_rows.erase(m_rows.begin() + row);
        endRemoveRows();
    }
    // Top first, each under the row just above it, which stands where it belongs by then.
    const auto destination = [this](int above) { return above == -1 ? 0 : rowOf(above) + 1; };
    for (const EditorInterface::HistoryChanges::Placed& moved : changes.moved) {
        const int row = rowOf(moved.uid);
        const int target = destination(moved.above);
        if (row < 0 || target < 0 || target == row || target == row + 1)
            continue;
        beginMoveRows({}, row, row, {}, target);
        if (target < row)
            std::rotate(m_rows.begin() + target, m_rows.begin() + row, m_rows.begin() + row + 1);
        else
            std::rotate(m_rows.begin() + row, m_rows.begin() + row + 1, m_rows.begin() + target);
        endMoveRows();
    }
    for (const EditorInterface::HistoryChanges::Placed& added : changes.added) {
        ObjectInterface* object = project.object(added.uid);
        const int target = destination(added.above);
        if (!object || target < 0)
            continue;
        Row row = makeRow(object);
        alerted += row.alert != AllertType::None;
        beginInsertRows({}, target, target);
        m_rows.insert(m_rows.begin() + target, std::move(row));
        endInsertRows();
    }
    // The alerts stay as last read until the next refresh: restored objects have not been
    // rendered yet, so their statuses say nothing so far.
    for (int uid : changes.changed) {
        const int row = rowOf(uid);
        if (row < 0)
            continue;
        const QList<int> roles = rereadShown(m_rows[std::size_t(row)]);
        if (!roles.isEmpty())
            emit dataChanged(index(row), index(row), roles);
    }
    setAlertedCount(alerted);
}

void ObjectsListModel::takeObjects(const std::list<ObjectInterface*>& objects,
                                   const std::function<bool(const Row&)>& reread)
{
    std::vector<Row> rows;
    rows.reserve(objects.size());
    // The project keeps its objects in layer order, bottom first.
    for (auto object = objects.rbegin(); object != objects.rend(); ++object)
        rows.push_back({*object, (*object)->uid(), AllertType::None, {}, {}});
    const bool sameUids = std::equal(rows.begin(), rows.end(), m_rows.begin(), m_rows.end(),
                                     [](const Row& a, const Row& b) { return a.uid == b.uid; });
    if (!sameUids) {
        for (Row& row : rows) {
            readAlert(row);
            row.shown = readShown(row.object);
        }
        // Rows that come into an empty list, or that all leave it (a project closed), are announced
        // as inserted or removed rather than as a reset: a view that keeps its rows for reuse keeps
        // those that leave and shows the next project's in them, where a reset destroys them.
        if (m_rows.empty() && !rows.empty()) {
            beginInsertRows({}, 0, int(rows.size()) - 1);
            m_rows = std::move(rows);
            endInsertRows();
        } else if (!m_rows.empty() && rows.empty()) {
            beginRemoveRows({}, 0, int(m_rows.size()) - 1);
            m_rows.clear();
            endRemoveRows();
        } else {
            beginResetModel();
            m_rows = std::move(rows);
            endResetModel();
        }
        countAlerted();
        return;
    }
    // The alerts stay as last read until the next refresh: restored objects have not been
    // rendered yet, so their statuses say nothing so far.
    std::vector<bool> rereading(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rereading[row] = rows[row].object != m_rows[row].object || reread(rows[row]);
        rows[row].alert = m_rows[row].alert;
        rows[row].status = m_rows[row].status;
        rows[row].messages = std::move(m_rows[row].messages);
        rows[row].details = std::move(m_rows[row].details);
        rows[row].shown = std::move(m_rows[row].shown);
    }
    // Swapped before anyone hears of it: the old objects may be gone already.
    m_rows = std::move(rows);
    // A restored object may differ in anything but its uid; the views hear of what does.
    std::vector<QList<int>> changed(m_rows.size());
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (rereading[row])
            changed[row] = rereadShown(m_rows[row]);
    }
    announce(changed);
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

void ObjectsListModel::announceSelection(const QList<int>& before, const QList<int>& after)
{
    const auto alertSelected = [](const QList<int>& uids) { return uids.size() == 1 ? uids.first() : -1; };
    const int alertBefore = alertSelected(before);
    const int alertAfter = alertSelected(after);
    QSet<int> candidates(before.cbegin(), before.cend());
    candidates.unite(QSet<int>(after.cbegin(), after.cend()));
    if (candidates.isEmpty())
        return;
    std::vector<QList<int>> changed(m_rows.size());
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        const int uid = m_rows[row].uid;
        if (!candidates.contains(uid))
            continue;
        if (before.contains(uid) != after.contains(uid))
            changed[row].append(isSelectedRole);
        if ((uid == alertBefore) != (uid == alertAfter))
            changed[row].append(isAlertSelectedRole);
    }
    announce(changed);
}

void ObjectsListModel::setSelectedUids(QList<int> uids)
{
    const QList<int> before = std::exchange(m_selectedUids, std::move(uids));
    announceSelection(before, m_selectedUids);
}

void ObjectsListModel::refreshRows(Reading reading, int editedUid)
{
    m_readAfterRender = 0;
    // Only the rows whose alerts or other values changed are told, in runs of neighbouring rows.
    std::vector<QList<int>> changed(m_rows.size());
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        changed[row] = reread(m_rows[row], reading, editedUid);
    announce(changed);
    countAlerted();
}

QList<int> ObjectsListModel::reread(Row& row, Reading reading, int editedUid)
{
    QList<int> roles;
    if (reading == Reading::Everything || (reading == Reading::EditedObject && row.uid == editedUid))
        roles = rereadShown(row);
    if (readAlert(row))
        roles << alertTypeRole << alertMessagesRole << alertDetailsRole;
    return roles;
}

void ObjectsListModel::refreshRows(Reading reading, int editedUid, const RenderDamage& damage)
{
    const bool followsTheRowsRead = m_readAfterRender != 0 && damage.follows == m_readAfterRender;
    if (damage.whole || reading == Reading::Everything || !followsTheRowsRead) {
        refreshRows(reading, editedUid);
        m_readAfterRender = damage.render;
        return;
    }
    m_readAfterRender = damage.render;
    // Every other row's object kept its status. Its alert follows from the status alone but for a
    // validation error, whose invalid values a validation of its own may change without a picture;
    // missing glyphs and a file's fault change with what the object draws.
    std::vector<int> rows;
    const auto take = [this, &rows](int uid) {
        // No object has a negative uid: -1 names no edited object, and is not looked for.
        if (const int row = uid < 0 ? -1 : rowOf(uid); row >= 0)
            rows.push_back(row);
    };
    for (const int uid : damage.drawnUids)
        take(uid);
    for (const int uid : std::as_const(m_selectedUids))
        take(uid);
    take(editedUid);
    for (int invalid = 0; invalid < m_validationErrorRows.rowCount(); ++invalid) {
        if (const int row = m_validationErrorRows.sourceRow(invalid); row >= 0)
            rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    bool alertsChanged = false;
    for (const int row : rows) {
        const QList<int> roles = reread(m_rows[std::size_t(row)], reading, editedUid);
        if (roles.isEmpty())
            continue;
        alertsChanged = alertsChanged || roles.contains(alertTypeRole);
        emit dataChanged(index(row), index(row), roles);
    }
    if (alertsChanged)
        countAlerted();
}

void ObjectsListModel::refreshName(int uid)
{
    const int row = rowOf(uid);
    if (row < 0)
        return;
    Row& named = m_rows[std::size_t(row)];
    QString name = named.object->name();
    if (name == named.shown.name)
        return;
    named.shown.name = std::move(name);
    emit dataChanged(index(row), index(row), {nameRole});
}

void ObjectsListModel::updateSelection(int index, bool appendingMode)
{
    // Rows that name nothing change nothing.
    ObjectInterface* object = objectAt(index);
    if (!object)
        return;
    emit aboutToChange();
    const int uid = object->uid();
    QList<int> selection = m_selectedUids;
    if (!appendingMode)
        selection = {uid};
    else if (!selection.removeOne(uid))
        selection.append(uid);
    setSelectedUids(std::move(selection));
    emit selectedObjectsChanged(m_selectedUids);
}

void ObjectsListModel::onItemMoved(int movedItemIndex, int newPositionIndex)
{
    const int rows = rowCount();
    if (movedItemIndex < 0 || movedItemIndex >= rows || newPositionIndex < 0 || newPositionIndex >= rows
        || movedItemIndex == newPositionIndex)
        return;

    emit aboutToChange();
    if (!m_dragging || !m_dragMoved)
        emit layerMoveAboutToStart();
    m_dragMoved = m_dragging;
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

void ObjectsListModel::onItemDragStarted()
{
    m_dragging = true;
    m_dragMoved = false;
}

void ObjectsListModel::onItemDragFinished()
{
    m_dragging = false;
    m_dragMoved = false;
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
