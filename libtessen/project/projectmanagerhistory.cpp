// The undo and redo of ProjectManager: snapshots of the project and its trash, brought back by difference.
#include "projectmanager.h"

#include "interfaces/isint.h"
#include "interfaces/objecttype.h"
#include "objects/objectfactory.h"

#include <QJsonArray>

#include <algorithm>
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

// Each uid's index in the list.
std::unordered_map<int, std::size_t> placesOf(const std::vector<int>& uids)
{
    std::unordered_map<int, std::size_t> places;
    for (std::size_t index = 0; index < uids.size(); ++index)
        places.emplace(uids[index], index);
    return places;
}

// An object the list does not name (one given a new uid as it came back) goes last.
std::size_t placeOf(const std::unordered_map<int, std::size_t>& places, int uid)
{
    const auto place = places.find(uid);
    return place == places.end() ? places.size() : place->second;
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
    return {projectJson(false), trashObjectsToJson()};
}

void ProjectManager::snapshot()
{
    m_open->history.save(currentState());
}

bool ProjectManager::snapshotCancel()
{
    std::optional<SnapShotData> state = m_open->history.cancel();
    if (!state)
        return false;
    loadSnapshot(*state);
    return true;
}

bool ProjectManager::isUndoEnabled()
{
    return m_open->history.canUndo();
}

bool ProjectManager::undo()
{
    if (!m_open->history.canUndo())
        return false;
    std::optional<SnapShotData> state = m_open->history.undo(currentState());
    loadSnapshot(*state);
    return true;
}

bool ProjectManager::isRedoEnabled()
{
    return m_open->history.canRedo();
}

bool ProjectManager::redo()
{
    if (!m_open->history.canRedo())
        return false;
    std::optional<SnapShotData> state = m_open->history.redo(currentState());
    loadSnapshot(*state);
    return true;
}

std::vector<int> ProjectManager::restoredObjects()
{
    return m_open->restoredObjects;
}

void ProjectManager::clearUndoRedoHistory()
{
    m_open->history.clear();
}

bool ProjectManager::areDifferencesInObject(QJsonObject first, QJsonObject second)
{
    return first != second;
}

void ProjectManager::loadSnapshot(SnapShotData& snapshot)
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

    m_open->restoredObjects.clear();
    const QJsonValue objects = project.value(keyObjects);
    if (objects.isArray()) {
        std::vector<int> previousUids;
        for (const auto& object : m_open->objects)
            previousUids.push_back(object->uid());

        std::vector<int> seen;
        const QJsonArray elements = objects.toArray();
        for (qsizetype index = 0; index < elements.size(); ++index) {
            const QJsonObject element = elements.at(index).toObject();
            // Mostly the object at the same place holds that JSON still: the kept JSON and the
            // snapshot's element then share their data and compare at once.
            if (std::size_t(index) < previousUids.size()) {
                Object* inPlace = m_open->objects[std::size_t(index)].get();
                if (inPlace->toJson() == element) {
                    seen.push_back(inPlace->uid());
                    continue;
                }
            }
            const int uid = element.value(keyUid).toInt(-1);
            seen.push_back(uid);
            if (Object* existing = dynamic_cast<Object*>(object(uid))) {
                if (areDifferencesInObject(existing->toJson(), element)) {
                    restoreObject(existing, element);
                    m_open->restoredObjects.push_back(uid);
                }
                continue;
            }
            std::unique_ptr<Object> created = objectFor(element, this);
            if (!created)
                continue;
            restoreObject(created.get(), element);
            m_open->restoredObjects.push_back(addObjectToProject(std::move(created))->uid());
        }
        const std::unordered_map<int, std::size_t> places = placesOf(seen);
        for (int uid : previousUids) {
            if (places.count(uid))
                continue;
            const auto position = findIn(m_open->objects, uid);
            if (position != m_open->objects.end())
                deleteObjectFromProject(position, uid);
        }
        // The snapshot's order is its layer order: objects brought back were appended, and go back to
        // their places with the layers they had, not numbered anew.
        const auto byPlace = [&places](const auto& first, const auto& second) {
            return placeOf(places, first->uid()) < placeOf(places, second->uid());
        };
        if (!std::is_sorted(m_open->objects.begin(), m_open->objects.end(), byPlace)) {
            std::stable_sort(m_open->objects.begin(), m_open->objects.end(), byPlace);
            m_open->editorDamage.noteOrderChange();
        }
    }
    setTrashObjects(snapshot.trash);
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
