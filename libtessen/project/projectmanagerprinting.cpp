// The printer face of ProjectManager: refresh by mode, full and incremental renders, print events,
// parameter changes, the stretched preview and the buffer accessors.
#include "projectmanager.h"

#include "interfaces/libraryconstants.h"
#include "objects/imagebuffersmanager.h"
#include "objects/variableobject.h"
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

template<typename Hook>
void forEachEngine(const ProjectManager::Objects& objects, Hook hook)
{
    for (const auto& object : objects) {
        auto* variableObject = dynamic_cast<VariableObject*>(object.get());
        if (variableObject && variableObject->variableType() != VariableKind::None)
            hook(variableObject->variableEngine());
    }
}

}

void ProjectManager::refreshObjectsContent(const std::list<RenderMode>& modes)
{
    if (m_objects.empty())
        return;
    for (const auto& object : m_objects)
        object->clearNeedsToBeRenderedFlag();
    for (const auto& object : m_objects) {
        if (auto* variableObject = dynamic_cast<VariableObject*>(object.get()); variableObject && variableObject->isContentChanged())
            object->setNeedsToBeRenderedFlag();
    }

    for (const RenderMode mode : modes) {
        for (const auto& object : m_objects) {
            auto* variableObject = dynamic_cast<VariableObject*>(object.get());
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
                if (object->status() == Status::CommunicationPortDataNotReceived)
                    object->resetStatus();
                refresh = variableObject->variableType() == VariableKind::CommunicationPort;
                break;
            }
            if (refresh && variableObject->refreshContent())
                object->setNeedsToBeRenderedFlag();
        }
    }
}

QRect ProjectManager::bufferDependentObjectSize(Object* object)
{
    QRect rectangle = object->area();
    if (auto* variableObject = dynamic_cast<VariableObject*>(object);
        variableObject && variableObject->variableType() != VariableKind::None) {
        const auto [width, height] = variableObject->objectSize();
        rectangle.setSize(QSize(width, height));
    }
    return rectangle;
}

std::vector<Object*> ProjectManager::spreadRenderMarks()
{
    std::vector<Object*> newlyMarked;
    bool markedAny = true;
    while (markedAny) {
        markedAny = false;
        for (const auto& marked : m_objects) {
            if (!marked->needsToBeRendered())
                continue;
            const QRect markedRectangle = bufferDependentObjectSize(marked.get());
            for (const auto& other : m_objects) {
                if (other->needsToBeRendered() || !bufferDependentObjectSize(other.get()).intersects(markedRectangle))
                    continue;
                other->setNeedsToBeRenderedFlag();
                newlyMarked.push_back(other.get());
                markedAny = true;
            }
        }
    }
    return newlyMarked;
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

    refreshObjectsContent({RenderMode::Full});
    QImage& target = m_imageBuffers[buffer];
    target.fill(Qt::transparent);
    for (const auto& object : m_objects) {
        resetStatusUnlessWaiting(object.get());
        object->render(target);
        // Every buffer now shows this content, so no buffer has anything left to redraw.
        if (auto* variableObject = dynamic_cast<VariableObject*>(object.get()))
            variableObject->initializeObjectSize(variableObject->objectSize());
    }
    for (qsizetype other = 0; other < m_imageBuffers.size(); ++other) {
        if (other != buffer)
            m_imageBuffers[other] = target.copy();
    }
    return objectsStatus();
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

    refreshObjectsContent(modes);
    spreadRenderMarks();
    {
        QPainter painter(&target);
        for (const auto& object : m_objects) {
            if (object->needsToBeRendered())
                painter.eraseRect(bufferDependentObjectSize(object.get()));
        }
    }
    for (const auto& object : m_objects) {
        if (!object->needsToBeRendered())
            continue;
        resetStatusUnlessWaiting(object.get());
        object->render(target);
    }
    // Drawing may have grown an object onto neighbours that were not redrawn yet.
    for (Object* object : spreadRenderMarks()) {
        resetStatusUnlessWaiting(object);
        object->render(target);
    }

    for (const auto& object : m_objects) {
        if (auto* variableObject = dynamic_cast<VariableObject*>(object.get()))
            variableObject->renderedContent();
    }
    return objectsStatus();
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
