// The printer face of ProjectManager: refresh by mode, full and incremental renders, print events,
// parameter changes, the stretched preview and the buffer accessors.
#include "projectmanager.h"

#include "interfaces/libraryconstants.h"
#include "objects/imagebuffersmanager.h"
#include "objects/variableobject.h"
#include "partialredraw.h"
#include "variables/variablecontent.h"

#include <QPainter>
#include <QTransform>

namespace {

using Mode = PrinterInterface::RenderMode;
using Status = ObjectInterface::ObjectStatus;
using VariableKind = ObjectInterface::PrintoutsObjectVariableType;

bool isClockDependent(VariableKind kind)
{
    return kind == VariableKind::DateTime || kind == VariableKind::ShiftCode || kind == VariableKind::Calendar;
}

// A missing datum stays reported until a received-data refresh looks again.
void resetStatusUnlessWaiting(Object* object)
{
    if (object->status() != Status::CommunicationPortDataNotReceived)
        object->resetStatus();
}

// Text and barcode objects are the variable objects; their type says so without a cross cast.
VariableObject* asVariableObject(Object* object)
{
    const ObjectInterface::PrintoutsObject type = object->type();
    return type == ObjectInterface::PrintoutsObject::Text || type == ObjectInterface::PrintoutsObject::Barcode
        ? static_cast<VariableObject*>(object)
        : nullptr;
}

template<typename Hook>
void forEachEngine(const ProjectManager::Objects& objects, Hook hook)
{
    for (const auto& object : objects) {
        VariableObject* variableObject = asVariableObject(object.get());
        if (variableObject && variableObject->variableType() != VariableKind::None)
            hook(variableObject->variableEngine());
    }
}

}

std::vector<ProjectManager::PrintItem> ProjectManager::printItems() const
{
    std::vector<PrintItem> items;
    items.reserve(m_objects.size());
    for (const auto& object : m_objects)
        items.push_back({object.get(), asVariableObject(object.get())});
    return items;
}

void ProjectManager::refreshObjectsContent(const std::list<RenderMode>& modes)
{
    refreshObjectsContent(modes, printItems());
}

void ProjectManager::refreshObjectsContent(const std::list<RenderMode>& modes, const std::vector<PrintItem>& items)
{
    if (items.empty())
        return;
    for (const PrintItem& item : items) {
        item.object->clearNeedsToBeRenderedFlag();
        if (item.variableObject && item.variableObject->isContentChanged())
            item.object->setNeedsToBeRenderedFlag();
    }

    for (const RenderMode mode : modes) {
        for (const PrintItem& item : items) {
            VariableObject* variableObject = item.variableObject;
            if (!variableObject)
                continue;
            bool refresh = false;
            switch (mode) {
            case RenderMode::Full:
            case RenderMode::AllVariables:
                refresh = true;
                break;
            case RenderMode::ClockDependent:
                refresh = isClockDependent(variableObject->variableType());
                break;
            case RenderMode::ReceivedData:
                if (variableObject->status() == Status::CommunicationPortDataNotReceived)
                    variableObject->resetStatus();
                refresh = variableObject->variableType() == VariableKind::CommunicationPort;
                break;
            }
            if (refresh && variableObject->refreshContent())
                variableObject->setNeedsToBeRenderedFlag();
        }
    }
}

QRect ProjectManager::bufferDependentObjectSize(Object* object)
{
    return renderRectangle({object, asVariableObject(object)});
}

QRect ProjectManager::renderRectangle(const PrintItem& item)
{
    QRect rectangle = item.object->area();
    if (item.variableObject && item.variableObject->variableType() != VariableKind::None) {
        const auto [width, height] = item.variableObject->objectSize();
        rectangle.setSize(QSize(width, height));
    }
    return rectangle;
}

void ProjectManager::redrawWhole(const std::vector<PrintItem>& items, QImage& buffer)
{
    buffer.fill(Qt::transparent);
    for (const PrintItem& item : items) {
        resetStatusUnlessWaiting(item.object);
        item.object->render(buffer);
    }
}

bool ProjectManager::redrawMarked(const std::vector<PrintItem>& items, QImage& buffer)
{
    std::vector<QRect> rectangles;
    rectangles.reserve(items.size());
    std::vector<int> marked;
    for (std::size_t index = 0; index < items.size(); ++index) {
        rectangles.push_back(renderRectangle(items[index]));
        if (items[index].object->needsToBeRendered())
            marked.push_back(int(index));
    }
    if (marked.empty())
        return true;
    PartialRedraw redraw(
        buffer, std::move(rectangles), [&items](int index) { return renderRectangle(items[std::size_t(index)]); },
        [&items, &buffer](int index) {
            Object* object = items[std::size_t(index)].object;
            resetStatusUnlessWaiting(object);
            object->render(buffer);
        });
    return redraw.run(marked);
}

std::list<std::pair<int, ObjectInterface::ObjectStatus>> ProjectManager::printStatuses(const std::vector<PrintItem>& items)
{
    for (const PrintItem& item : items)
        item.object->applyReportedStatus();
    return objectsStatus();
}

void ProjectManager::markBuffersUndrawn()
{
    m_printedBuffers.clear();
}

std::list<std::pair<int, ObjectInterface::ObjectStatus>> ProjectManager::render(int buffer)
{
    std::lock_guard lock(m_renderMutex);
    if (buffer < 0 || buffer >= m_imageBuffers.size())
        return {};
    ImageBuffersManager::instance().setCurrentBuffer(buffer);

    if (m_objects.empty()) {
        for (QImage& image : m_imageBuffers)
            image.fill(Qt::white);
        return {};
    }

    const std::vector<PrintItem> items = printItems();
    refreshObjectsContent({RenderMode::Full}, items);
    QImage& target = m_imageBuffers[buffer];
    redrawWhole(items, target);
    // Every buffer now shows this content, so no buffer has anything left to redraw.
    for (const PrintItem& item : items) {
        if (item.variableObject)
            item.variableObject->initializeObjectSize(item.variableObject->objectSize());
    }
    for (qsizetype other = 0; other < m_imageBuffers.size(); ++other) {
        if (other != buffer)
            m_imageBuffers[other] = target.copy();
    }
    m_printedBuffers.assign(std::size_t(m_imageBuffers.size()), true);
    return printStatuses(items);
}

std::list<std::pair<int, ObjectInterface::ObjectStatus>> ProjectManager::render(std::list<RenderMode> modes, int buffer)
{
    std::lock_guard lock(m_renderMutex);
    if (buffer < 0 || buffer >= m_imageBuffers.size())
        return {};
    ImageBuffersManager::instance().setCurrentBuffer(buffer);

    QImage& target = m_imageBuffers[buffer];
    if (m_objects.empty()) {
        target.fill(Qt::white);
        return {};
    }

    const std::vector<PrintItem> items = printItems();
    refreshObjectsContent(modes, items);
    // A buffer that holds no printout yet has nothing to keep.
    const auto index = std::size_t(buffer);
    const bool printed = index < m_printedBuffers.size() && m_printedBuffers[index];
    if (!printed || !redrawMarked(items, target))
        redrawWhole(items, target);
    m_printedBuffers.resize(std::size_t(m_imageBuffers.size()), false);
    m_printedBuffers[index] = true;

    for (const PrintItem& item : items) {
        if (item.variableObject)
            item.variableObject->renderedContent();
    }
    return printStatuses(items);
}

void ProjectManager::onPrintStart()
{
    std::lock_guard lock(m_renderMutex);
    forEachEngine(m_objects, [](VariableContent* engine) { engine->onPrintStart(); });
}

void ProjectManager::onPrintStop()
{
    std::lock_guard lock(m_renderMutex);
    forEachEngine(m_objects, [](VariableContent* engine) { engine->onPrintStop(); });
}

void ProjectManager::onNextPrintout()
{
    forEachEngine(m_objects, [](VariableContent* engine) { engine->onNextPrintout(); });
}

void ProjectManager::onPrintoutFinish()
{
    forEachEngine(m_objects, [](VariableContent* engine) { engine->onPrintoutFinish(); });
}

bool ProjectManager::changeProjectParameters(QJsonObject parameters)
{
    std::lock_guard lock(m_parametersMutex);
    const QJsonValue value = parameters.value(QStringLiteral("ProjectParameters"));
    const PrinterTypes type = getPrinterType();
    if (!m_parameters || !value.isObject() || (type != PrinterTypes::Halvar && type != PrinterTypes::Merrin))
        return false;
    // Keys the object lacks keep their values, so the parameters' own verdict does not matter here.
    m_parameters->set(value.toObject());
    return true;
}

QImage ProjectManager::printoutPreviewData(int buffer)
{
    if (buffer < 0 || buffer >= m_imageBuffers.size())
        return {};
    std::lock_guard lock(m_parametersMutex);
    const QImage& source = m_imageBuffers[buffer];
    const int multiply = m_parameters ? m_parameters->rowMultiply() : 1;
    // The stretched picture obeys the same memory cap as the buffers themselves.
    if (!isDrawablePrintArea(qint64(source.width()) * multiply, source.height()))
        return {};

    QImage preview(source.width() * multiply, source.height(), QImage::Format_ARGB32_Premultiplied);
    preview.fill(Qt::white);
    QPainter painter(&preview);
    if (multiply > 1)
        painter.setTransform(QTransform(multiply, 0, 0, 1, 0, 0));
    painter.drawImage(0, 0, source);
    return preview;
}

int ProjectManager::previewDataSize()
{
    return m_imageBuffers.isEmpty() ? -1 : int(m_imageBuffers.first().sizeInBytes());
}

QImage* ProjectManager::getImage(int buffer)
{
    return buffer >= 0 && buffer < m_imageBuffers.size() ? &m_imageBuffers[buffer] : nullptr;
}

int ProjectManager::getPrintoutWidth(int buffer)
{
    return buffer >= 0 && buffer < m_imageBuffers.size() ? m_imageBuffers[buffer].width() : -1;
}

std::list<ObjectInterface*> ProjectManager::objects(std::function<bool(ObjectInterface*)> filter)
{
    std::list<ObjectInterface*> chosen;
    // An empty filter would throw when called; it accepts nothing instead.
    if (!filter)
        return chosen;
    for (const auto& object : m_objects) {
        if (filter(object.get()))
            chosen.push_back(object.get());
    }
    return chosen;
}
