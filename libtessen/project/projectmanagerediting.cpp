// The editing operations of ProjectManager: creation, size, objects, names, layers, hit test,
// the edit copy, the stash and the trash.
#include "projectmanager.h"

#include "objects/fontdatabase.h"
#include "electromagneticprinterprojectparameters.h"
#include "interfaces/isint.h"
#include "interfaces/libraryconstants.h"
#include "interfaces/objecttype.h"
#include "interfaces/variabletype.h"
#include "objects/fontdatabase.h"
#include "objects/objectfactory.h"
#include "objects/variableobject.h"

#include <QJsonArray>
#include <QSet>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>

namespace {

using Type = ObjectInterface::PrintoutsObject;
using VarType = ObjectInterface::PrintoutsObjectVariableType;

}

ProjectManager::ObjectPosition ProjectManager::findIn(Objects& objects, int uid)
{
    return std::find_if(objects.begin(), objects.end(), [uid](const auto& object) { return object->uid() == uid; });
}

bool ProjectManager::createProject(PrinterTypes type, int width, int height)
{
    if ((type != PrinterTypes::Halvar && type != PrinterTypes::Merrin) || width <= 0 || height <= 0)
        return false;
    // Texts beside the open project register no fonts: the one a new text of this height draws with
    // is registered here as an open project's texts register it, or they would stand, and warm the
    // program, as texts of a damaged font.
    if (m_standing == Standing::Beside)
        FontDataBase::instance()->setupFont(
            FontDataBase::findFontFile(fontsDirectoryPath(), FontDataBase::defaultFontFile(height)));

    ElectromagneticPrinterProjectParameters defaults(this);
    const QJsonObject project{
        {QStringLiteral("Version"), projectFileVersion.toString()},
        {QStringLiteral("UID"), qint64(QRandomGenerator::system()->generate())},
        {QStringLiteral("PrinterType"), PrinterType(type).toString()},
        {QStringLiteral("Width"), width},
        {QStringLiteral("Height"), height},
        {QStringLiteral("DropsCount"), qint64(m_open->dropsCount)},
        {QStringLiteral("Objects"), QJsonArray()},
        {QStringLiteral("ProjectParameters"), defaults.toJson()},
    };
    loadProject(project, {});
    return m_open->loadErrors.objects.isEmpty() && m_open->loadErrors.parameters.isEmpty();
}

void ProjectManager::generateNewProjectUID()
{
    m_open->uid = QRandomGenerator::system()->generate();
}

void ProjectManager::setWidth(int width)
{
    if (m_mode == ProjectMode::Printer)
        return;
    m_open->width = width;
    // The objects are judged against the project they stand in.
    for (const auto& object : m_open->objects) {
        object->adjustPosition();
        object->settle();
    }
    markBuffersUndrawn();

    if (!isDrawablePrintArea(m_open->width, m_open->height)) {
        m_open->imageBuffers.clear();
        return;
    }
    QImage resized(m_open->width, m_open->height, QImage::Format_ARGB32_Premultiplied);
    resized.fill(Qt::transparent);
    if (m_open->imageBuffers.isEmpty()) {
        m_open->imageBuffers.append(resized);
        return;
    }
    {
        QPainter painter(&resized);
        painter.drawImage(0, 0, m_open->imageBuffers.first());
    }
    m_open->imageBuffers.first() = resized;
}

std::unique_ptr<QIntValidator> ProjectManager::widthValidator()
{
    const auto range = projectWidthRanges.find(m_printerType.type());
    if (range == projectWidthRanges.end())
        return std::make_unique<QIntValidator>(30, 30000);

    const auto [bottom, largest] = range->second;
    // The printed width, width times row multiplicity, and the picture size stay bounded.
    const int rowMultiply = m_open->parameters ? m_open->parameters->rowMultiply() : 1;
    int top = largest;
    if (m_open->height != 0)
        top = int(std::min<qint64>(top, maximumPrintAreaPixels / m_open->height));
    if (rowMultiply != 0)
        top = std::min(top, largest / rowMultiply);
    return std::make_unique<QIntValidator>(bottom, top);
}

std::list<int> ProjectManager::objectsUID()
{
    std::list<int> uids;
    for (const auto& object : m_open->objects)
        uids.push_back(object->uid());
    return uids;
}

int ProjectManager::objectInGivenPoint(int x, int y, int currentUid)
{
    std::vector<int> hits;
    for (const auto& object : m_open->objects) {
        if (object->area().contains(x, y))
            hits.push_back(object->uid());
    }
    if (hits.empty())
        return -1;
    const auto current = std::find(hits.begin(), hits.end(), currentUid);
    if (currentUid == -1 || current == hits.end() || std::next(current) == hits.end())
        return hits.front();
    return *std::next(current);
}

ObjectInterface* ProjectManager::addObject(Type type, VarType variableType)
{
    std::unique_ptr<Object> object(m_open->factory.createObject(type, variableType, this));
    if (!object)
        return nullptr;
    // Past the counter's top the factory gives none, and the project finds a free one.
    if (object->uid() == -1)
        object->setUID(newObjectUid());

    QString base = ObjectType(type).toString();
    if (variableType != VarType::None) {
        if (addVariableType(object.get(), variableType) == -1)
            return nullptr;
        base = VariableType(variableType).toString();
    }

    for (int number = 1;; ++number) {
        const QString name = QStringLiteral("%1 %2").arg(base).arg(number);
        if (!holdsObjectName(name)) {
            object->setName(name);
            break;
        }
    }
    if (!m_open->objects.empty())
        object->changeLayer(m_open->objects.back()->layer() + 1);
    Object* added = object.get();
    ObjectInterface* result = addObjectToProject(std::move(object));
    added->settle();
    return result;
}

int ProjectManager::addVariableType(Object* object, VarType variableType)
{
    auto* variableObject = dynamic_cast<VariableObject*>(object);
    if (!variableObject)
        return -1;
    variableObject->createVariableEngine(variableType);
    // A type that makes no engine leaves the object without the variable it was asked for.
    return variableObject->variableType() == variableType ? object->uid() : -1;
}

void ProjectManager::giveUniqueUid(Object* object)
{
    const auto indexed = m_open->objectIndex.find(object->uid());
    if (!ObjectFactory::isUsableUid(object->uid())
        || (indexed != m_open->objectIndex.end() && indexed->second != object))
        object->setUID(newObjectUid());
    else
        m_open->factory.recordObjectUID(object->uid());
}

int ProjectManager::newObjectUid()
{
    if (const int next = m_open->factory.takeObjectUID(); next != -1)
        return next;
    // The counter reached the top (a file held an id near it): the lowest id free in the project
    // and its trash. Ids of objects gone for good come back, so adding never fails, while every
    // object held keeps its id, as a printing client's stored states name them.
    std::vector<int> held;
    held.reserve(m_open->objects.size() + m_open->trash.size());
    for (const Objects* list : {&m_open->objects, &m_open->trash}) {
        for (const auto& object : *list)
            held.push_back(object->uid());
    }
    std::sort(held.begin(), held.end());
    int candidate = 1;
    for (int uid : held) {
        if (uid > candidate)
            break;
        if (uid == candidate)
            ++candidate;
    }
    return candidate;
}

ObjectInterface* ProjectManager::addObjectToProject(std::unique_ptr<Object> object)
{
    Object* added = object.get();
    giveUniqueUid(added);
    m_open->objects.push_back(std::move(object));
    m_open->objectIndex[added->uid()] = added;
    noteObjectsOrderChange();
    m_open->followedFiles.noteAdded(added);
    for (const QJsonValue& entry : m_open->objectsState) {
        const QJsonValue uid = entry.toObject().value(QStringLiteral("UID"));
        if (isInt(uid) && uid.toInt(-1) == added->uid())
            applyObjectState(added, entry.toObject());
    }
    return added;
}

ProjectManager::ObjectPosition ProjectManager::deleteObjectFromProject(ObjectPosition position, int uid)
{
    m_open->objectIndex.erase(*position ? (*position)->uid() : uid);
    noteObjectsOrderChange();
    if (*position) {
        m_open->followedFiles.forget(position->get());
        m_open->keptInk.erase((*position)->identity());
    } else
        m_open->followedFiles.noteListChange();
    return m_open->objects.erase(position);
}

void ProjectManager::deleteObject(int uid)
{
    const auto position = findIn(m_open->objects, uid);
    if (position == m_open->objects.end())
        return;
    m_open->trash.push_back(std::move(*position));
    deleteObjectFromProject(position, uid);
    // The layers close up over the gap.
    checkObjectsLayer();
}

void ProjectManager::changeObjectLayer(int uid, int layer)
{
    Object* moved = dynamic_cast<Object*>(object(uid));
    if (!moved)
        return;
    // A printer's project stands in the order it was loaded in, with the file's layers.
    checkObjectsLayer();
    const int current = moved->layer();
    if (layer > current) {
        ++layer;
        for (const auto& other : m_open->objects) {
            if (other->layer() > layer)
                other->changeLayer(other->layer() + 1);
        }
    } else {
        for (const auto& other : m_open->objects) {
            if (other->layer() >= layer)
                other->changeLayer(other->layer() + 1);
        }
    }
    moved->changeLayer(layer);
    checkObjectsLayer();
}

bool ProjectManager::checkIfObjectNameIsUnique(QString name)
{
    return !holdsObjectName(name);
}

bool ProjectManager::holdsObjectName(const QString& name)
{
    // Only the editor counts its names: a printer's objects change from other threads.
    if (m_mode == ProjectMode::Editor)
        return m_open->names.holds(name, m_open->objects);
    return std::any_of(m_open->objects.begin(), m_open->objects.end(),
                       [&name](const auto& object) { return object->name() == name; });
}

QString ProjectManager::generateUniqueName(QString name)
{
    if (checkIfObjectNameIsUnique(name))
        return name;
    if (name.isEmpty())
        name = QStringLiteral("Unknown object");
    if (name.endsWith(QLatin1Char(')'))) {
        const qsizetype open = name.lastIndexOf(QLatin1Char('('));
        if (open >= 0)
            name.truncate(open);
    }
    for (int number = 1;; ++number) {
        const QString candidate = QStringLiteral("%1(%2)").arg(name).arg(number);
        if (!holdsObjectName(candidate))
            return candidate;
    }
}

ObjectInterface* ProjectManager::createObjectCopyForEditing(int uid)
{
    Object* original = dynamic_cast<Object*>(object(uid));
    m_open->editCopy = original ? ObjectFactory::copyObject(original, this, false) : nullptr;
    if (m_open->editCopy)
        m_open->editCopy->settle();
    return m_open->editCopy.get();
}

void ProjectManager::applyObjectCopy()
{
    if (!m_open->editCopy)
        return;
    if (Object* original = dynamic_cast<Object*>(object(m_open->editCopy->uid()))) {
        original->setProperties(m_open->editCopy->toJson());
        original->settle();
        // The copy may carry a layer the project has left since.
        checkObjectsLayer();
    }
}

void ProjectManager::stashObject(int uid)
{
    if (Object* original = dynamic_cast<Object*>(object(uid)))
        m_stash.push_back(ObjectFactory::copyObject(original, this, true));
}

int ProjectManager::stashSize()
{
    return int(m_stash.size());
}

ObjectInterface* ProjectManager::objectOnStash(int index)
{
    if (index < 0 || index >= stashSize())
        return nullptr;
    return m_stash[std::size_t(index)].get();
}

ObjectInterface* ProjectManager::pasteLastStashObject()
{
    return m_stash.empty() ? nullptr : pasteStashObject(stashSize() - 1);
}

ObjectInterface* ProjectManager::pasteStashObject(int index)
{
    if (index < 0 || index >= stashSize())
        return nullptr;
    Object* entry = m_stash[std::size_t(index)].get();
    const QString name = generateUniqueName(entry->name());
    ObjectInterface* pasted = addObject(entry->type(), VarType::None);
    Object* object = dynamic_cast<Object*>(pasted);
    if (!object)
        return nullptr;
    // Takes the entry's place, size, layer and settings; its uid -1 is not taken. Of the objects on
    // that layer it goes on top, just over the one it was copied from. It is judged, as a load judges
    // it, in the project it enters.
    object->setProperties(entry->toJson());
    object->setName(name);
    object->settle();
    checkObjectsLayer();
    return pasted;
}

void ProjectManager::deleteStashObject(int index)
{
    if (index >= 0 && index < stashSize())
        m_stash.erase(m_stash.begin() + index);
}

void ProjectManager::emptyStash()
{
    m_stash.clear();
}

std::list<ObjectInterface*> ProjectManager::objectsInTrash()
{
    std::list<ObjectInterface*> trashed;
    for (const auto& object : m_open->trash)
        trashed.push_back(object.get());
    return trashed;
}

ObjectInterface* ProjectManager::restoreLastObjectFromTrash()
{
    return m_open->trash.empty() ? nullptr : restoreFromTrash(m_open->trash.back()->uid());
}

ObjectInterface* ProjectManager::restoreFromTrash(int uid)
{
    const auto position = findIn(m_open->trash, uid);
    if (position == m_open->trash.end())
        return nullptr;
    std::unique_ptr<Object> object = std::move(*position);
    m_open->trash.erase(position);

    if (!checkIfObjectNameIsUnique(object->name()))
        object->setName(generateUniqueName(object->name()));
    object->changeLayer(m_open->objects.empty() ? 1 : m_open->objects.back()->layer() + 1);
    Object* restored = object.get();
    ObjectInterface* result = addObjectToProject(std::move(object));
    restored->settle();
    return result;
}

void ProjectManager::deleteFromTrash(int uid)
{
    const auto position = findIn(m_open->trash, uid);
    if (position != m_open->trash.end())
        m_open->trash.erase(position);
}

void ProjectManager::emptyTrash()
{
    m_open->trash.clear();
}
