// The project JSON of ProjectManager: saving, loading and the objects' run-time state.
#include "projectmanager.h"
#include "filelookup.h"

#include "electromagneticprinterprojectparameters.h"
#include "interfaces/isint.h"
#include "interfaces/libraryconstants.h"
#include "interfaces/objecttype.h"
#include "objects/objectfactory.h"
#include "objects/variableobject.h"
#include "variables/variablecontent.h"

#include <QDateTime>
#include <QJsonArray>

#include <utility>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace {

const QString keyVersion = QStringLiteral("Version");
const QString keyUid = QStringLiteral("UID");
const QString keyWidth = QStringLiteral("Width");
const QString keyHeight = QStringLiteral("Height");
const QString keyPrinterType = QStringLiteral("PrinterType");
const QString keyDropsCount = QStringLiteral("DropsCount");
const QString keyModificationDate = QStringLiteral("ModificationDate");
const QString keyProjectParameters = QStringLiteral("ProjectParameters");
const QString keyObjects = QStringLiteral("Objects");
const QString keyType = QStringLiteral("Type");

using Error = ProjectParametersInterface::projectParameters;

// A number must be whole and fit 32 bits unsigned: a wrapped negative or oversized number
// would silently name another project. Texts convert as numbers, a text that is none giving 0.
std::optional<unsigned int> projectUid(const QJsonValue& value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (!isInt(value) || number < 0 || number > double(std::numeric_limits<unsigned int>::max()))
            return std::nullopt;
        return static_cast<unsigned int>(std::llround(number));
    }
    if (value.isBool())
        return value.toBool() ? 1U : 0U;
    if (value.isString())
        return value.toString().toUInt();
    return std::nullopt;
}

bool isIntInIntRange(const QJsonValue& value)
{
    return isInt(value) && value.toDouble() >= std::numeric_limits<int>::min()
        && value.toDouble() <= std::numeric_limits<int>::max();
}

bool isModel(PrinterTypes type)
{
    return type == PrinterTypes::Halvar || type == PrinterTypes::Merrin;
}

}

const QVersionNumber ProjectManager::projectFileVersion(1, 0);

QJsonObject ProjectManager::toJson()
{
    QJsonObject json = projectJsonApartFromObjects(true);
    json.insert(keyObjects, objectsJson().toArray());
    return json;
}

QJsonObject ProjectManager::projectJsonApartFromObjects(bool countDrops)
{
    QJsonObject json{
        {keyVersion, projectFileVersion.toString()},
        {keyUid, qint64(m_open->uid)},
        {keyWidth, m_open->width},
        {keyHeight, m_open->height},
        {keyPrinterType, m_printerType.toString()},
        {keyDropsCount, qint64(countDrops ? countPrintingDrops() : m_open->dropsCount)},
        {keyModificationDate, QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy_hh:mm:ss"))},
    };
    // A model set after a load that made no parameters has none to write.
    if (isModel(m_printerType.type()) && m_open->parameters)
        json.insert(keyProjectParameters, m_open->parameters->toJson());
    return json;
}

const ObjectsJson& ProjectManager::objectsJson()
{
    // Written over the last one, whose pieces a snapshot may share: only the elements whose object
    // keeps other JSON now are replaced, found by its stamp without reading the JSON, so only the
    // pieces of changed objects are copied. While the list and its order stand, only the objects
    // noted as changed since, and those that keep no JSON, are looked at.
    ObjectsJson& objects = m_open->objectsJson;
    OpenProject::JsonChanges& changes = m_open->jsonChanges;
    const qsizetype count = qsizetype(m_open->objects.size());
    if (m_mode == ProjectMode::Editor && !changes.changed.whole() && objects.size() == count) {
        std::vector<const ObjectInterface*> noted = changes.changed.take();
        noted.insert(noted.end(), changes.unkept.begin(), changes.unkept.end());
        // An object noted again, or noted while it keeps no JSON, is written once.
        std::sort(noted.begin(), noted.end());
        noted.erase(std::unique(noted.begin(), noted.end()), noted.end());
        changes.unkept.clear();
        for (const ObjectInterface* object : noted) {
            const auto place = changes.places.find(object);
            if (place == changes.places.end() || m_open->objects[std::size_t(place->second)].get() != object)
                continue;
            rewriteObjectJson(place->second);
            if (objects.stamp(place->second).json == 0)
                changes.unkept.push_back(object);
        }
        // Writing kept JSON noted the objects written.
        changes.changed.looked();
        return objects;
    }

    objects.truncate(count);
    changes.unkept.clear();
    changes.places.clear();
    changes.places.reserve(std::size_t(count));
    for (qsizetype index = 0; index < count; ++index) {
        rewriteObjectJson(index);
        const ObjectInterface* object = m_open->objects[std::size_t(index)].get();
        changes.places.emplace(object, index);
        if (objects.stamp(index).json == 0)
            changes.unkept.push_back(object);
    }
    // Only the editor notes changes; a printer's objects keep no JSON.
    changes.changed.looked();
    if (m_mode != ProjectMode::Editor)
        changes.changed.noteWhole();
    return objects;
}

void ProjectManager::rewriteObjectJson(qsizetype index)
{
    ObjectsJson& objects = m_open->objectsJson;
    Object* object = m_open->objects[std::size_t(index)].get();
    const quint64 stamp = object->keptJsonStamp().json;
    if (index < objects.size() && stamp != 0 && stamp == objects.stamp(index).json)
        return;
    const QByteArray text = object->toJsonText();
    if (index == objects.size())
        objects.append(text, object->keptJsonStamp());
    else
        objects.replace(index, text, object->keptJsonStamp());
}

std::optional<bool> ProjectManager::loadProject(const QJsonObject& project, const QJsonObject& objectsState)
{
    clearProject();
    if (m_mode == ProjectMode::Editor)
        setClockToNow();
    // Every text asks the fonts folder twice (load and validation): once is enough for all.
    const FileLookupBatch lookups;

    const bool parametersLoaded = loadProjectParameters(project, this);
    const bool objectsLoaded = loadObjects(project, this);
    // A file may hold any layers. The editor puts its objects in drawing order once, here, and keeps
    // that order as it edits; a printer prints the objects in the order it loaded them.
    if (m_mode == ProjectMode::Editor)
        checkObjectsLayer();

    for (const auto& object : m_open->objects)
        m_open->objectIndex[object->uid()] = object.get();

    if (!objectsState.isEmpty())
        setObjectsState(objectsState);

    for (const auto& object : m_open->objects) {
        const QList<ObjectInterface::ObjectParameters> invalid = object->validate();
        if (!invalid.isEmpty())
            m_open->loadErrors.objects[object->uid()] = invalid;
    }

    if (m_mode == ProjectMode::Editor) {
        rebuildImageBuffers();
        // The objects' JSON of the first edit's snapshot, made now: that edit then costs what later ones do.
        objectsJson();
        return std::nullopt;
    }
    if (parametersLoaded && objectsLoaded) {
        rebuildImageBuffers();
        return true;
    }
    return false;
}

void ProjectManager::closeProject()
{
    m_open = std::make_unique<OpenProject>();
}

void ProjectManager::clearProject()
{
    auto next = std::make_unique<OpenProject>();
    next->width = m_open->width;
    next->height = m_open->height;
    next->dropsCount = m_open->dropsCount;
    // A printer whose load fails keeps printing from these; every other load clears them.
    next->imageBuffers = std::move(m_open->imageBuffers);
    // The last project goes before the next one is loaded: the two never take memory together.
    m_open = std::move(next);
}

bool ProjectManager::loadProjectParameters(QJsonObject project, ProjectManager* manager)
{
    QList<Error>& errors = manager->m_open->loadErrors.parameters;
    errors.clear();

    if (const std::optional<unsigned int> uid = projectUid(project.value(keyUid)))
        manager->m_open->uid = *uid;
    else {
        errors.append(Error::InvalidUID);
        manager->m_open->uid = QRandomGenerator::system()->generate();
    }

    const QJsonValue version = project.value(keyVersion);
    if (!version.isString()
        || QVersionNumber::fromString(version.toString()).segmentCount() != projectFileVersion.segmentCount())
        errors.append(Error::InvalidVersion);

    if (!PrinterType::isStringValid(project.value(keyPrinterType).toString()))
        errors.append(Error::InvalidPrinterType);
    // A size that cannot be applied is an error too: the project would keep the previous one.
    if (!isIntInIntRange(project.value(keyWidth)))
        errors.append(Error::InvalidWidth);
    if (!isIntInIntRange(project.value(keyHeight)))
        errors.append(Error::InvalidHeight);
    if (!isInt(project.value(keyDropsCount)))
        errors.append(Error::InvalidDropsCount);
    const QJsonValue objects = project.value(keyObjects);
    if (!objects.isArray())
        errors.append(Error::InvalidObjects);
    // Counted before anything is made: a file of tiny objects would otherwise cost gigabytes.
    else if (objects.toArray().size() > maximumProjectObjects)
        errors.append(Error::TooManyObjects);

    manager->m_open->width = project.value(keyWidth).toInt(manager->m_open->width);
    manager->m_open->height = project.value(keyHeight).toInt(manager->m_open->height);
    const int dropsCount = project.value(keyDropsCount).toInt(-1);
    if (dropsCount >= 0)
        manager->m_open->dropsCount = unsigned(dropsCount);

    if (manager->m_printerType.type() == PrinterTypes::Unknown)
        manager->m_printerType = PrinterType(project.value(keyPrinterType).toString());

    const QJsonValue parameters = project.value(keyProjectParameters);
    const bool model = isModel(manager->m_printerType.type());
    if (parameters.isObject()) {
        if (model) {
            manager->m_open->parameters = std::make_unique<ElectromagneticPrinterProjectParameters>(manager);
            if (!manager->m_open->parameters->set(parameters.toObject()))
                errors.append(Error::InvalidProjectParameters);
            errors.append(manager->m_open->parameters->validateParameters());
        }
    } else {
        if (model)
            manager->m_open->parameters = std::make_unique<ElectromagneticPrinterProjectParameters>(manager);
        errors.append(Error::NoProjectParameters);
    }
    return errors.isEmpty();
}

bool ProjectManager::loadObjects(QJsonObject project, ProjectManager* manager)
{
    auto& errors = manager->m_open->loadErrors.objects;
    errors.clear();
    const QList<Error>& loadErrors = manager->m_open->loadErrors.parameters;
    if (loadErrors.contains(Error::InvalidObjects) || loadErrors.contains(Error::TooManyObjects))
        return false;

    bool accepted = true;
    std::vector<Object*> refused;
    const QJsonArray elements = project.value(keyObjects).toArray();
    for (const QJsonValue& element : elements) {
        const QJsonObject json = element.toObject();
        const QString typeText = json.value(keyType).toString();
        std::unique_ptr<Object> object;
        if (ObjectType::isStringValid(typeText))
            object = ObjectFactory::makeObject(ObjectType(typeText).type(), manager);
        if (!object) {
            errors[-1] = {ObjectInterface::ObjectParameters::DataCorruption};
            continue;
        }
        if (!object->setProperties(json)) {
            refused.push_back(object.get());
            accepted = false;
        }
        manager->m_open->objects.push_back(std::move(object));
    }
    // A file may hold one uid twice (as an older program wrote them), or one no object may hold:
    // those objects get new ones, so each object can be reached and edited.
    if (manager->renumberUnusableUids())
        manager->m_open->loadErrors.parameters.append(Error::RepeatedObjectUID);
    for (Object* object : refused)
        errors[object->uid()] = {ObjectInterface::ObjectParameters::DataCorruption};
    return accepted;
}

bool ProjectManager::renumberUnusableUids()
{
    std::set<int> taken;
    // Every uid is recorded first, so a new one repeats none of them.
    for (const auto& object : m_open->objects)
        m_open->factory.recordObjectUID(object->uid());
    bool renumbered = false;
    for (const auto& object : m_open->objects) {
        if (ObjectFactory::isUsableUid(object->uid()) && taken.insert(object->uid()).second)
            continue;
        object->setUID(newObjectUid());
        taken.insert(object->uid());
        renumbered = true;
    }
    return renumbered;
}

void ProjectManager::setObjectsState(QJsonObject objectsState)
{
    const QJsonValue entries = objectsState.value(keyObjects);
    if (!entries.isArray())
        return;
    m_open->objectsState = entries.toArray();
    for (const QJsonValue& value : m_open->objectsState) {
        const QJsonObject entry = value.toObject();
        const QJsonValue uid = entry.value(keyUid);
        if (!isInt(uid) || uid.toInt(-1) == -1)
            continue;
        if (Object* target = dynamic_cast<Object*>(object(uid.toInt())))
            applyObjectState(target, entry);
    }
}

void ProjectManager::applyObjectState(Object* object, const QJsonObject& entry)
{
    auto* variableObject = dynamic_cast<VariableObject*>(object);
    if (variableObject && variableObject->variableEngine())
        variableObject->variableEngine()->setState(entry);
}

QJsonObject ProjectManager::getObjectsState()
{
    QJsonArray entries;
    for (const auto& object : m_open->objects) {
        auto* variableObject = dynamic_cast<VariableObject*>(object.get());
        if (!variableObject || !variableObject->variableEngine())
            continue;
        QJsonObject state = variableObject->variableEngine()->getState();
        if (state.isEmpty())
            continue;
        state.insert(keyUid, object->uid());
        state.insert(QStringLiteral("VariableType"), variableObject->variableTypeToString());
        entries.append(state);
    }
    return entries.isEmpty() ? QJsonObject() : QJsonObject{{keyObjects, entries}};
}

unsigned int ProjectManager::uid(const QJsonObject& project)
{
    return projectUid(project.value(keyUid)).value_or(std::numeric_limits<unsigned int>::max());
}

ProjectParametersInterface* ProjectManager::parameters()
{
    return m_open->parameters.get();
}

std::list<ObjectInterface*> ProjectManager::objects()
{
    std::list<ObjectInterface*> objects;
    for (const auto& object : m_open->objects)
        objects.push_back(object.get());
    return objects;
}

ObjectInterface* ProjectManager::object(int uid)
{
    const auto found = m_open->objectIndex.find(uid);
    return found == m_open->objectIndex.end() ? nullptr : found->second;
}

void ProjectManager::rebuildImageBuffers()
{
    markBuffersUndrawn();
    if (!isDrawablePrintArea(m_open->width, m_open->height)) {
        m_open->imageBuffers.clear();
        return;
    }
    // A buffer of the size that no caller holds is cleared, not made again: a fresh picture of the
    // print area costs more than clearing one.
    const QSize size(m_open->width, m_open->height);
    m_open->imageBuffers.resize(std::max(m_imageBuffers.numberOfBuffers(), 0));
    for (QImage& image : m_open->imageBuffers) {
        if (image.size() != size || image.format() != QImage::Format_ARGB32_Premultiplied || !image.isDetached())
            image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
}
