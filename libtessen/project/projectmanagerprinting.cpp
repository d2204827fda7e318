// The printer face of ProjectManager: refresh by mode, full and incremental renders, print events,
// parameter changes, the stretched preview and the buffer accessors.
#include "projectmanager.h"

#include "filelookup.h"
#include "interfaces/libraryconstants.h"
#include "objects/textobject.h"
#include "objects/variableobject.h"
#include "partialredraw.h"
#include "variables/variablecontent.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <unordered_map>

namespace {

using Mode = PrinterInterface::RenderMode;
using Status = ObjectInterface::ObjectStatus;
using VariableKind = ObjectInterface::PrintoutsObjectVariableType;

bool isClockDependent(VariableKind kind)
{
    return kind == VariableKind::DateTime || kind == VariableKind::ShiftCode || kind == VariableKind::Calendar;
}

bool isWaiting(Status status)
{
    return status == Status::CommunicationPortDataNotReceived;
}

// Draws the object as a full render does: a missing datum stays reported until a refresh looks
// for data again, every other status starts anew.
void drawFrom(Object* object, Status before, QImage& buffer)
{
    if (isWaiting(before))
        object->setStatus(before);
    else
        object->resetStatus();
    object->render(buffer);
}

// Text and barcode objects are the variable objects; their type says so without a cross cast.
VariableObject* asVariableObject(Object* object)
{
    return VariableObject::of(object);
}

// Marks the thread as the one drawing a printout, from when it holds the render lock until it lets go.
class DrawingThread
{
public:
    explicit DrawingThread(std::atomic<std::thread::id>& mark)
        : m_mark(mark)
    {
        m_mark.store(std::this_thread::get_id(), std::memory_order_relaxed);
    }
    ~DrawingThread() { m_mark.store(std::thread::id(), std::memory_order_relaxed); }
    DrawingThread(const DrawingThread&) = delete;
    DrawingThread& operator=(const DrawingThread&) = delete;

private:
    std::atomic<std::thread::id>& m_mark;
};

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

void ProjectManager::collectPrintItems(const Objects& objects, std::vector<PrintItem>& items, std::vector<int>& variables)
{
    items.clear();
    variables.clear();
    items.reserve(objects.size());
    for (const auto& object : objects) {
        VariableObject* variableObject = asVariableObject(object.get());
        if (variableObject)
            variables.push_back(int(items.size()));
        items.push_back({object.get(), variableObject, object->identity()});
    }
}

const std::vector<ProjectManager::PrintItem>& ProjectManager::printItems()
{
    const bool same = m_open->printouts.items.size() == m_open->objects.size()
        && std::equal(m_open->objects.begin(), m_open->objects.end(), m_open->printouts.items.begin(),
                      [](const auto& object, const PrintItem& item) { return object->identity() == item.identity; });
    if (!same) {
        markBuffersUndrawn();
        collectPrintItems(m_open->objects, m_open->printouts.items, m_open->printouts.variables);
    }
    return m_open->printouts.items;
}

void ProjectManager::refreshObjectsContent(const std::list<RenderMode>& modes)
{
    // Not the printer face's kept lists, which belong to its renders, under their lock.
    OpenProject::RefreshLists& lists = m_open->refreshLists;
    if (m_mode != ProjectMode::Editor) {
        collectPrintItems(m_open->objects, lists.items, lists.variables);
        for (const PrintItem& item : lists.items)
            item.object->clearNeedsToBeRenderedFlag();
        refreshVariables(modes, lists.items, lists.variables);
        return;
    }
    // A text fits its frame to its content here, with the files it uses as they are now: those
    // whose files changed, and those that changed since, look again; the others' files are as
    // they were. The editor draws what its damage notes name, not by the printer face's flags.
    {
        const FileLookupBatch lookups;
        const FollowedFiles::Quiet quiet(m_open->followedFiles);
        m_open->editorDamage.addFollowed(m_open->followedFiles.follow(m_open->objects));
    }
    const std::vector<int> refreshed = editorVariablesToRefresh();
    refreshVariables(modes, lists.items, refreshed);
    // What the refresh itself changed is drawn by the damage notes; it needs no refresh again.
    lists.noted.looked();
}

std::vector<int> ProjectManager::editorVariablesToRefresh()
{
    OpenProject::RefreshLists& lists = m_open->refreshLists;
    const auto takeLive = [&lists] {
        lists.live.clear();
        for (const int index : lists.variables) {
            if (lists.items[std::size_t(index)].variableObject->changesOnItsOwn())
                lists.live.push_back(index);
        }
    };
    if (lists.noted.whole()) {
        collectPrintItems(m_open->objects, lists.items, lists.variables);
        lists.itemOf.clear();
        lists.itemOf.reserve(lists.variables.size());
        for (const int index : lists.variables)
            lists.itemOf.emplace(lists.items[std::size_t(index)].identity, index);
        takeLive();
        lists.noted.looked();
        return lists.variables;
    }
    std::vector<int> changed;
    for (const quint64 identity : lists.noted.noted()) {
        if (const auto found = lists.itemOf.find(identity); found != lists.itemOf.end())
            changed.push_back(found->second);
    }
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    // A changed object may have come to change on its own, or ceased to.
    const bool liveChanged = std::any_of(changed.begin(), changed.end(), [&lists](int index) {
        const bool live = lists.items[std::size_t(index)].variableObject->changesOnItsOwn();
        return live != std::binary_search(lists.live.begin(), lists.live.end(), index);
    });
    if (liveChanged)
        takeLive();
    // In the project's order, as a refresh of every variable goes.
    std::vector<int> refreshed;
    refreshed.reserve(changed.size() + lists.live.size());
    std::set_union(changed.begin(), changed.end(), lists.live.begin(), lists.live.end(), std::back_inserter(refreshed));
    return refreshed;
}

void ProjectManager::refreshVariables(const std::list<RenderMode>& modes, const std::vector<PrintItem>& items,
                                      const std::vector<int>& variables)
{
    // Only text and barcode objects are ever marked, so a printout walks only them. The editor, whose
    // objects are never drawn into a printout, draws what its damage notes name instead.
    const bool marks = m_mode != ProjectMode::Editor;
    if (marks) {
        for (const int index : variables) {
            VariableObject* variableObject = items[std::size_t(index)].variableObject;
            variableObject->clearNeedsToBeRenderedFlag();
            if (variableObject->isContentChanged())
                variableObject->setNeedsToBeRenderedFlag();
        }
    }

    for (const RenderMode mode : modes) {
        for (const int index : variables) {
            VariableObject* variableObject = items[std::size_t(index)].variableObject;
            bool refresh = false;
            switch (mode) {
            case RenderMode::Full:
            case RenderMode::AllVariables:
            case RenderMode::ReceivedData:
                // Every printout that looks at the received data again waits anew: a port still
                // without data waits once more, one whose data came prints it, whichever printout.
                if (isWaiting(variableObject->status()))
                    variableObject->resetStatus();
                refresh = mode != RenderMode::ReceivedData
                    || variableObject->variableType() == VariableKind::CommunicationPort;
                break;
            case RenderMode::ClockDependent:
                refresh = isClockDependent(variableObject->variableType());
                break;
            }
            if (refresh && variableObject->refreshContent() && marks)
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
    // The shared frame follows the last drawing into any buffer; what this buffer holds was drawn
    // at the size recorded for it.
    if (item.variableObject && item.variableObject->drawsRefreshedContent()) {
        const auto [width, height] = item.variableObject->objectSize();
        rectangle.setSize(QSize(width, height));
    }
    return rectangle;
}

PrintedBuffer ProjectManager::redrawWhole(const std::vector<PrintItem>& items, QImage& buffer)
{
    buffer.fill(Qt::transparent);
    m_open->printouts.faults.clear();
    std::vector<PrintedBuffer::Drawn> drawn;
    drawn.reserve(items.size());
    for (std::size_t index = 0; index < items.size(); ++index) {
        Object* object = items[index].object;
        const Status before = object->status();
        drawFrom(object, before, buffer);
        drawn.push_back({isWaiting(before), object->status()});
        noteDrawnStatus(items[index], int(index));
    }
    std::vector<QRect> rectangles;
    rectangles.reserve(items.size());
    for (const PrintItem& item : items)
        rectangles.push_back(renderRectangle(item));
    return {ObjectColumns(std::move(rectangles), buffer.width()), std::move(drawn), {}};
}

bool ProjectManager::redrawMarked(const std::vector<PrintItem>& items, const std::vector<int>& variables, QImage& buffer,
                                  PrintedBuffer& printed)
{
    std::vector<int> changed;
    for (const int index : variables) {
        Object* object = items[std::size_t(index)].object;
        // A barcode that waits draws nothing, so a wait that began or ended changes the picture.
        if (object->needsToBeRendered() || isWaiting(object->status()) != printed.drawn[std::size_t(index)].waiting)
            changed.push_back(index);
    }
    if (changed.empty())
        return true;

    // The status each drawn object had before its first drawing in this printout.
    std::unordered_map<int, Status> before;
    PartialRedraw redraw(
        buffer, printed.rectangles, [&items](int index) { return renderRectangle(items[std::size_t(index)]); },
        [&](int index) {
            Object* object = items[std::size_t(index)].object;
            const auto [found, first] = before.try_emplace(index, object->status());
            drawFrom(object, found->second, buffer);
        },
        printed.workspace);
    const bool done = redraw.run(changed);
    for (const auto& [index, status] : before) {
        Object* object = items[std::size_t(index)].object;
        if (done) {
            printed.drawn[std::size_t(index)] = {isWaiting(status), object->status()};
            noteDrawnStatus(items[std::size_t(index)], index);
        } else {
            object->setStatus(status);
        }
    }
    return done;
}

void ProjectManager::noteDrawnStatus(const PrintItem& item, int index)
{
    if (item.variableObject)
        return;
    if (item.object->status() == Status::Ok)
        m_open->printouts.faults.erase(index);
    else
        m_open->printouts.faults.insert(index);
}

Status ProjectManager::settledStatus(const PrintItem& item, const PrintedBuffer::Drawn& drawn)
{
    // An object left as it was would draw the same again, and leave the same status, as a full
    // render draws it; a status set since by a refresh goes as the full render drops it. Only
    // text and barcode objects are refreshed, and only their engines report.
    if (item.variableObject) {
        item.object->setStatus(drawn.status);
        item.object->applyReportedStatus();
    }
    return item.object->status();
}

std::list<std::pair<int, ObjectInterface::ObjectStatus>> ProjectManager::printStatuses(const std::vector<PrintItem>& items,
                                                                                       const PrintedBuffer& printed)
{
    std::list<std::pair<int, ObjectInterface::ObjectStatus>> statuses;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (const Status status = settledStatus(items[index], printed.drawn[index]); status != Status::Ok)
            statuses.emplace_back(items[index].object->uid(), status);
    }
    return statuses;
}

std::list<std::pair<int, ObjectInterface::ObjectStatus>>
ProjectManager::printKeptStatuses(const std::vector<PrintItem>& items, const std::vector<int>& variables,
                                  const PrintedBuffer& printed)
{
    std::list<std::pair<int, ObjectInterface::ObjectStatus>> statuses;
    // Both lists hold indexes in ascending order; merged, the statuses come in the objects' order.
    auto variable = variables.begin();
    auto fault = m_open->printouts.faults.begin();
    while (variable != variables.end() || fault != m_open->printouts.faults.end()) {
        const bool isVariable
            = fault == m_open->printouts.faults.end() || (variable != variables.end() && *variable < *fault);
        const std::size_t index = std::size_t(isVariable ? *variable++ : *fault++);
        if (const Status status = settledStatus(items[index], printed.drawn[index]); status != Status::Ok)
            statuses.emplace_back(items[index].object->uid(), status);
    }
    return statuses;
}

void ProjectManager::markBuffersUndrawn()
{
    m_open->printouts = {};
}

std::list<std::pair<int, ObjectInterface::ObjectStatus>> ProjectManager::render(int buffer)
{
    std::lock_guard lock(m_renderMutex);
    const DrawingThread drawing(m_renderingThread);
    if (buffer < 0 || buffer >= m_open->imageBuffers.size())
        return {};
    m_imageBuffers.setCurrentBuffer(buffer);

    if (m_open->objects.empty()) {
        for (QImage& image : m_open->imageBuffers)
            image.fill(Qt::white);
        return {};
    }

    const std::vector<PrintItem>& items = printItems();
    refreshVariables({RenderMode::Full}, items, m_open->printouts.variables);
    QImage& target = m_open->imageBuffers[buffer];
    const PrintedBuffer printed = redrawWhole(items, target);
    // Every buffer now shows this content, so no buffer has anything left to redraw.
    for (const int index : m_open->printouts.variables) {
        VariableObject* variableObject = items[std::size_t(index)].variableObject;
        variableObject->initializeObjectSize(variableObject->objectSize());
    }
    for (qsizetype other = 0; other < m_open->imageBuffers.size(); ++other) {
        if (other != buffer)
            m_open->imageBuffers[other] = target.copy();
    }
    m_open->printouts.buffers.assign(std::size_t(m_open->imageBuffers.size()), printed);
    return printStatuses(items, printed);
}

std::list<std::pair<int, ObjectInterface::ObjectStatus>> ProjectManager::render(std::list<RenderMode> modes, int buffer)
{
    std::lock_guard lock(m_renderMutex);
    const DrawingThread drawing(m_renderingThread);
    if (buffer < 0 || buffer >= m_open->imageBuffers.size())
        return {};
    m_imageBuffers.setCurrentBuffer(buffer);

    QImage& target = m_open->imageBuffers[buffer];
    if (m_open->objects.empty()) {
        target.fill(Qt::white);
        return {};
    }

    const std::vector<PrintItem>& items = printItems();
    refreshVariables(modes, items, m_open->printouts.variables);
    m_open->printouts.buffers.resize(std::size_t(m_open->imageBuffers.size()));
    // A buffer that holds no printout yet has nothing to keep.
    std::optional<PrintedBuffer>& printed = m_open->printouts.buffers[std::size_t(buffer)];
    if (!printed || !redrawMarked(items, m_open->printouts.variables, target, *printed))
        printed = redrawWhole(items, target);

    for (const int index : m_open->printouts.variables)
        items[std::size_t(index)].variableObject->renderedContent();
    return printKeptStatuses(items, m_open->printouts.variables, *printed);
}

void ProjectManager::onPrintStart()
{
    std::lock_guard lock(m_renderMutex);
    forEachEngine(m_open->objects, [](VariableContent* engine) { engine->onPrintStart(); });
}

void ProjectManager::onPrintStop()
{
    std::lock_guard lock(m_renderMutex);
    forEachEngine(m_open->objects, [](VariableContent* engine) { engine->onPrintStop(); });
}

void ProjectManager::onNextPrintout()
{
    forEachEngine(m_open->objects, [](VariableContent* engine) { engine->onNextPrintout(); });
}

void ProjectManager::onPrintoutFinish()
{
    forEachEngine(m_open->objects, [](VariableContent* engine) { engine->onPrintoutFinish(); });
}

bool ProjectManager::changeProjectParameters(QJsonObject parameters)
{
    std::lock_guard lock(m_parametersMutex);
    const QJsonValue value = parameters.value(QStringLiteral("ProjectParameters"));
    const PrinterTypes type = getPrinterType();
    if (!m_open->parameters || !value.isObject() || (type != PrinterTypes::Halvar && type != PrinterTypes::Merrin))
        return false;
    // Keys the object lacks keep their values, so the parameters' own verdict does not matter here.
    m_open->parameters->set(value.toObject());
    return true;
}

QImage ProjectManager::printoutPreviewData(int buffer)
{
    if (buffer < 0 || buffer >= m_open->imageBuffers.size())
        return {};
    std::lock_guard lock(m_parametersMutex);
    const QImage& source = m_open->imageBuffers[buffer];
    const int multiply = m_open->parameters ? m_open->parameters->rowMultiply() : 1;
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
    return m_open->imageBuffers.isEmpty() ? -1 : int(m_open->imageBuffers.first().sizeInBytes());
}

QImage* ProjectManager::getImage(int buffer)
{
    return buffer >= 0 && buffer < m_open->imageBuffers.size() ? &m_open->imageBuffers[buffer] : nullptr;
}

int ProjectManager::getPrintoutWidth(int buffer)
{
    return buffer >= 0 && buffer < m_open->imageBuffers.size() ? m_open->imageBuffers[buffer].width() : -1;
}

std::list<ObjectInterface*> ProjectManager::objects(std::function<bool(ObjectInterface*)> filter)
{
    std::list<ObjectInterface*> chosen;
    // An empty filter would throw when called; it accepts nothing instead.
    if (!filter)
        return chosen;
    for (const auto& object : m_open->objects) {
        if (filter(object.get()))
            chosen.push_back(object.get());
    }
    return chosen;
}
