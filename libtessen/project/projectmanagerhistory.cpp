// The undo and redo of ProjectManager: snapshots of the project and its trash, brought back by difference.
#include "projectmanager.h"

#include "interfaces/isint.h"
#include "interfaces/objecttype.h"
#include "objects/objectfactory.h"

#include <QJsonArray>

#include <algorithm>
#include <iterator>
#include <set>
#include <unordered_map>

namespace {
const QString keyObjects = QStringLiteral("Objects");
const QString keyUid = QStringLiteral("UID");
const QString keyType = QStringLiteral("Type");
const QString keyWidth = QStringLiteral("Width");
const QString keyHeight = QStringLiteral("Height");
const QString keyDropsCount = QStringLiteral("DropsCount");
const QString keyProjectParameters = QStringLiteral("ProjectParameters");
const QString keyZ = QStringLiteral("Z");

// Whether two JSON objects that differ do so in the layer alone. Compared as wholes, whose
// unchanged parts both share, rather than key by key, which would copy every key and text.
bool differInLayerAlone(QJsonObject first, const QJsonObject& second)
{
    const QJsonValue layer = second.value(keyZ);
    if (layer.isUndefined() || !first.contains(keyZ))
        return false;
    first.insert(keyZ, layer);
    return first == second;
}

// The positions of the values that form a longest increasing run of them, in order.
std::vector<bool> longestIncreasing(const std::vector<std::size_t>& values)
{
    std::vector<std::size_t> tails;
    std::vector<std::ptrdiff_t> previous(values.size(), -1);
    std::vector<std::size_t> tailAt;
    for (std::size_t index = 0; index < values.size(); ++index) {
        const auto place = std::lower_bound(tails.begin(), tails.end(), values[index]);
        const auto length = std::size_t(place - tails.begin());
        if (length > 0)
            previous[index] = std::ptrdiff_t(tailAt[length - 1]);
        if (place == tails.end()) {
            tails.push_back(values[index]);
            tailAt.push_back(index);
        } else {
            *place = values[index];
            tailAt[length] = index;
        }
    }
    std::vector<bool> inRun(values.size(), false);
    for (auto index = tailAt.empty() ? std::ptrdiff_t(-1) : std::ptrdiff_t(tailAt.back()); index >= 0;
         index = previous[std::size_t(index)])
        inRun[std::size_t(index)] = true;
    return inRun;
}

// The class an element names, or null when it names none that exists.
std::unique_ptr<Object> objectFor(const QJsonObject& element, ObjectToProjectInterface* project)
{
    const QJsonValue type = element.value(keyType);
    if (!type.isString())
        return nullptr;
    return ObjectFactory::makeObject(ObjectType(type.toString()).type(), project);
}
}

ProjectManager::SnapShotData ProjectManager::currentState()
{
    // Only a written file needs the ink counted, which draws every object changed since the last count.
    return {projectJsonApartFromObjects(false), trashObjectsToJson(), objectsJson()};
}

void ProjectManager::snapshot()
{
    m_open->history.save(currentState());
}

bool ProjectManager::snapshotCancel()
{
    // A step not taken changes nothing.
    m_open->historyChanges = {};
    std::optional<SnapShotData> state = m_open->history.cancel();
    if (!state)
        return false;
    loadSnapshot(*state, objectsJson());
    return true;
}

bool ProjectManager::isUndoEnabled()
{
    return m_open->history.canUndo();
}

bool ProjectManager::undo()
{
    m_open->historyChanges = {};
    if (!m_open->history.canUndo())
        return false;
    SnapShotData current = currentState();
    // Shared with the state kept for the way back, not copied.
    const ObjectsJson currentObjects = current.objects;
    std::optional<SnapShotData> state = m_open->history.undo(std::move(current));
    loadSnapshot(*state, currentObjects);
    return true;
}

bool ProjectManager::isRedoEnabled()
{
    return m_open->history.canRedo();
}

bool ProjectManager::redo()
{
    m_open->historyChanges = {};
    if (!m_open->history.canRedo())
        return false;
    SnapShotData current = currentState();
    // Shared with the state kept for the way back, not copied.
    const ObjectsJson currentObjects = current.objects;
    std::optional<SnapShotData> state = m_open->history.redo(std::move(current));
    loadSnapshot(*state, currentObjects);
    return true;
}

const EditorInterface::HistoryChanges& ProjectManager::historyChanges()
{
    return m_open->historyChanges;
}

void ProjectManager::clearUndoRedoHistory()
{
    m_open->history.clear();
}

bool ProjectManager::areDifferencesInObject(QJsonObject first, QJsonObject second)
{
    return first != second;
}

void ProjectManager::loadSnapshot(const SnapShotData& snapshot, const ObjectsJson& current)
{
    const QJsonObject& project = snapshot.project;

    const int width = project.value(keyWidth).toInt(m_open->width);
    const int height = project.value(keyHeight).toInt(m_open->height);
    if (width != m_open->width || height != m_open->height) {
        m_open->width = width;
        m_open->height = height;
        rebuildImageBuffers();
    }
    const QJsonValue dropsCount = project.value(keyDropsCount);
    if (isInt(dropsCount) && dropsCount.toInt(-1) >= 0)
        m_open->dropsCount = unsigned(dropsCount.toInt());

    // Every part of the snapshot comes back, whatever the printer type and whether the restored
    // parameters pass their own checks: stopping half-way would leave a project no step ever had.
    const QJsonValue parameters = project.value(keyProjectParameters);
    if (parameters.isObject() && m_open->parameters
        && areDifferencesInObject(m_open->parameters->toJson(), parameters.toObject()))
        m_open->parameters->set(parameters.toObject());

    if (current.size() == qsizetype(m_open->objects.size()))
        restoreObjectsByDifference(snapshot.objects, current);
    else
        restoreObjectsByDifference(snapshot.objects, objectsJson());
    setTrashObjects(snapshot.trash);
}

void ProjectManager::restoreObjectsByDifference(const ObjectsJson& target, const ObjectsJson& current)
{
    HistoryChanges& changes = m_open->historyChanges;
    Objects& objects = m_open->objects;
    // An object unchanged between the two states holds the same JSON in both, whose stamps tell so
    // without reading it, and pieces both states share are passed whole; only the part between the
    // equal ends is looked at.
    const auto same = [&](qsizetype inCurrent, qsizetype inTarget) {
        const quint64 stamp = current.stamp(inCurrent).json;
        if (stamp != 0 && stamp == target.stamp(inTarget).json)
            return true;
        return current.text(inCurrent) == target.text(inTarget);
    };
    // Whether the two differ in the layer at most, told by their stamps.
    const auto apartFromLayer = [&](qsizetype inCurrent, qsizetype inTarget) {
        const quint64 stamp = current.stamp(inCurrent).apartFromLayer;
        return stamp != 0 && stamp == target.stamp(inTarget).apartFromLayer;
    };
    const qsizetype count = current.size();
    qsizetype first = 0;
    while (first < count && first < target.size()) {
        if (const qsizetype shared = current.sharedFrom(target, first))
            first += shared;
        else if (same(first, first))
            ++first;
        else
            break;
    }
    qsizetype currentEnd = count;
    qsizetype targetEnd = target.size();
    while (currentEnd > first && targetEnd > first) {
        if (const qsizetype shared = current.sharedBefore(target, currentEnd); shared > 0 && currentEnd - shared >= first) {
            currentEnd -= shared;
            targetEnd -= shared;
        } else if (same(currentEnd - 1, targetEnd - 1)) {
            --currentEnd;
            --targetEnd;
        } else {
            break;
        }
    }
    if (first == currentEnd && first == targetEnd)
        return;

    std::unordered_map<int, qsizetype> currentPlaces;
    for (qsizetype index = first; index < currentEnd; ++index)
        currentPlaces.emplace(objects[std::size_t(index)]->uid(), index);
    // The objects of the part in the target's order, and where each kept one stood.
    std::vector<Object*> placed;
    std::vector<bool> made;
    std::vector<std::size_t> keptAt;
    std::vector<bool> kept(std::size_t(currentEnd - first), false);
    for (qsizetype index = first; index < targetEnd; ++index) {
        const QJsonObject element = target.at(index);
        const int uid = element.value(keyUid).toInt(-1);
        const auto place = currentPlaces.find(uid);
        if (place != currentPlaces.end() && !kept[std::size_t(place->second - first)]) {
            kept[std::size_t(place->second - first)] = true;
            Object* object = objects[std::size_t(place->second)].get();
            if (!same(place->second, index)) {
                if (apartFromLayer(place->second, index)) {
                    object->takeLayerFrom(element, target.text(index), target.stamp(index));
                } else if (differInLayerAlone(current.at(place->second), element)) {
                    object->takeLayerFrom(element, target.text(index));
                } else {
                    restoreObject(object, element);
                    changes.changed.push_back(object->uid());
                }
            }
            keptAt.push_back(std::size_t(place->second));
            placed.push_back(object);
            made.push_back(false);
            continue;
        }
        std::unique_ptr<Object> created = objectFor(element, this);
        if (!created)
            continue;
        restoreObject(created.get(), element);
        placed.push_back(created.get());
        made.push_back(true);
        addObjectToProject(std::move(created));
    }
    const std::size_t madeCount = std::size_t(std::count(made.begin(), made.end(), true));

    // Objects the target lacks go, from the last, so the places before them hold.
    for (qsizetype index = currentEnd - 1; index >= first; --index) {
        if (kept[std::size_t(index - first)])
            continue;
        const int uid = objects[std::size_t(index)]->uid();
        changes.removed.push_back(uid);
        deleteObjectFromProject(objects.begin() + index, uid);
    }

    // The kept objects that keep their order among themselves stay; the others moved.
    std::vector<std::size_t> keptOrder(keptAt.size());
    for (std::size_t index = 0; index < keptAt.size(); ++index)
        keptOrder[index] = index;
    std::sort(keptOrder.begin(), keptOrder.end(),
              [&keptAt](std::size_t one, std::size_t other) { return keptAt[one] < keptAt[other]; });
    const std::vector<bool> staying = longestIncreasing(keptOrder);
    std::vector<bool> moved(placed.size(), false);
    {
        // keptOrder lists, in the old order, each kept object's rank among the kept in the new one.
        std::vector<std::size_t> placeOfRank;
        for (std::size_t index = 0; index < placed.size(); ++index) {
            if (!made[index])
                placeOfRank.push_back(index);
        }
        for (std::size_t old = 0; old < keptOrder.size(); ++old) {
            if (!staying[old])
                moved[placeOfRank[keptOrder[old]]] = true;
        }
    }

    // The part in the target's order: the kept objects stand where they stood, the new ones last.
    if (madeCount > 0 || std::find(moved.begin(), moved.end(), true) != moved.end()) {
        const std::size_t keptCount = placed.size() - madeCount;
        std::unordered_map<Object*, std::unique_ptr<Object>> loose;
        for (std::size_t index = std::size_t(first); index < std::size_t(first) + keptCount; ++index)
            loose.emplace(objects[index].get(), std::move(objects[index]));
        for (std::size_t index = objects.size() - madeCount; index < objects.size(); ++index)
            loose.emplace(objects[index].get(), std::move(objects[index]));
        objects.resize(objects.size() - madeCount);
        Objects blanks(madeCount);
        objects.insert(objects.begin() + first + qsizetype(keptCount), std::make_move_iterator(blanks.begin()),
                       std::make_move_iterator(blanks.end()));
        for (std::size_t index = 0; index < placed.size(); ++index)
            objects[std::size_t(first) + index] = std::move(loose.at(placed[index]));
        noteObjectsOrderChange();
    }

    // Top first, each with the object just above it: among all for a new one, among the kept for
    // a moved one, as a list that takes the moves before the new ones places them.
    const std::size_t after = std::size_t(first) + placed.size();
    int keptAbove = after < objects.size() ? objects[after]->uid() : -1;
    for (std::size_t index = placed.size(); index-- > 0;) {
        const std::size_t at = std::size_t(first) + index;
        const int above = at + 1 < objects.size() ? objects[at + 1]->uid() : -1;
        const int uid = placed[index]->uid();
        if (made[index]) {
            changes.added.push_back({uid, above});
            continue;
        }
        if (moved[index])
            changes.moved.push_back({uid, keptAbove});
        keptAbove = uid;
    }
}

void ProjectManager::restoreObject(Object* object, const QJsonObject& json)
{
    object->setProperties(json);
    // Applying JSON clears the status; the validation gives back the one a load of the same
    // JSON ends with.
    object->validate();
}

QJsonObject ProjectManager::trashObjectsToJson()
{
    if (m_open->trash.empty())
        return {};
    QJsonArray objects;
    for (const auto& object : m_open->trash)
        objects.append(object->toJson());
    return QJsonObject{{keyObjects, objects}};
}

void ProjectManager::setTrashObjects(QJsonObject trash)
{
    const QJsonValue objects = trash.value(keyObjects);
    if (!objects.isArray()) {
        emptyTrash();
        return;
    }

    std::vector<int> previousUids;
    for (const auto& object : m_open->trash)
        previousUids.push_back(object->uid());

    std::set<int> seen;
    for (const QJsonValue& value : objects.toArray()) {
        const QJsonObject element = value.toObject();
        const QJsonValue uidValue = element.value(keyUid);
        const int uid = uidValue.toInt(-1);
        if (isInt(uidValue))
            seen.insert(uid);
        if (findIn(m_open->trash, uid) != m_open->trash.end())
            continue;
        if (std::unique_ptr<Object> created = objectFor(element, this)) {
            created->setProperties(element);
            m_open->factory.recordObjectUID(created->uid());
            m_open->trash.push_back(std::move(created));
        }
    }
    for (int uid : previousUids) {
        if (!seen.count(uid))
            deleteFromTrash(uid);
    }
}
