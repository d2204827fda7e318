/*
 * Holds the manager's process-wide paths and file names, its simple queries on the open project,
 * and the notes that keep its derived data current. Paths are statics shared by all managers,
 * while sizes, objects and load errors live in the open project. Objects report changes to their
 * JSON or drawing, and each report goes to the keepers that depend on it, which catch up later. A
 * change to the list or its order instead invalidates the JSON, the refresh lists and the names as
 * a whole.
 */
#include "projectmanager.h"

#include "filelookup.h"

#include <QUuid>

#include <algorithm>

namespace {
// A random UUID makes a clash with the names of another running process practically impossible;
// without braces it is plain hex digits and hyphens.
QString freshFileName()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}
}

QString ProjectManager::cFontsDirectoryPath;
QString ProjectManager::cImagesDirectoryPath;
QString ProjectManager::cTextFilesDirectoryPath;
QString ProjectManager::cScriptsFilesDirectoryPath;
QString ProjectManager::cTmpPath;
QString ProjectManager::cPhpInterpreterPath;
// Both names are made once at program start and stay the same for the whole run, whichever manager
// is asked. Static objects of other source files must not read them while they are constructed, as
// the order of initialisation between files is not fixed.
const QString ProjectManager::cFilenameForProcessingReceivedData = freshFileName();
const QString ProjectManager::cFilenameForProcessingDataBeforePrinting = freshFileName();

ProjectManager::ProjectManager(Standing standing) : m_standing(standing) {}

ProjectManager::~ProjectManager() = default;

void ProjectManager::setFontsDirectoryPath(QString path)
{
    cFontsDirectoryPath = std::move(path);
}

QString ProjectManager::fontsDirectoryPath()
{
    return cFontsDirectoryPath;
}

void ProjectManager::setImagesDirectoryPath(QString path)
{
    cImagesDirectoryPath = std::move(path);
}

QString ProjectManager::imagesDirectoryPath()
{
    return cImagesDirectoryPath;
}

void ProjectManager::setTextFilesDirectoryPath(QString path)
{
    cTextFilesDirectoryPath = std::move(path);
}

QString ProjectManager::textFilesDirectoryPath()
{
    return cTextFilesDirectoryPath;
}

void ProjectManager::setScriptsFilesDirectoryPath(QString path)
{
    cScriptsFilesDirectoryPath = std::move(path);
}

QString ProjectManager::scriptsFilesDirectoryPath()
{
    return cScriptsFilesDirectoryPath;
}

QString ProjectManager::scriptsFilesDirectoryPathStatic()
{
    return cScriptsFilesDirectoryPath;
}

void ProjectManager::setTmpPath(QString path)
{
    cTmpPath = std::move(path);
}

QString ProjectManager::tmpPath()
{
    return cTmpPath;
}

void ProjectManager::setPhpInterpreterPath(QString path)
{
    cPhpInterpreterPath = std::move(path);
}

QString ProjectManager::phpInterpreterPath()
{
    return cPhpInterpreterPath;
}

QString ProjectManager::filenameForProcessingReceivedData()
{
    return cFilenameForProcessingReceivedData;
}

QString ProjectManager::filenameForProcessingDataBeforePrinting()
{
    return cFilenameForProcessingDataBeforePrinting;
}

ShapePictures* ProjectManager::shapePictures()
{
    // The printer face's objects keep pictures of their own: its renders may run on other threads.
    return m_mode == ProjectMode::Editor ? &m_open->shapePictures : nullptr;
}

// The answer holds for the calling thread at the time of the call: in printer mode, one thread may
// get the surfaces while another gets null.
DrawingSurfaces* ProjectManager::drawingSurfaces()
{
    // The editor draws on one thread. The printer face's renders may run on other threads, each
    // under the render lock: only the thread holding it draws on the project's surfaces.
    if (m_mode == ProjectMode::Editor || m_renderingThread.load(std::memory_order_relaxed) == std::this_thread::get_id())
        return &m_open->surfaces;
    return nullptr;
}

int ProjectManager::numberOfBuffers()
{
    return m_imageBuffers.numberOfBuffers();
}

int ProjectManager::currentBuffer()
{
    // Set and read by the renders under the render lock, or by the editor's one thread.
    return m_imageBuffers.currentBuffer();
}

bool ProjectManager::registersFonts()
{
    return m_standing == Standing::Open;
}

void ProjectManager::setPrinterType(PrinterTypes type)
{
    m_printerType = PrinterType(type);
}

PrinterTypes ProjectManager::printerType()
{
    return getPrinterType();
}

PrinterTypes ProjectManager::getPrinterType() const
{
    return m_printerType.type();
}

ProjectMode ProjectManager::mode()
{
    return m_mode;
}

unsigned int ProjectManager::uid()
{
    return m_open->uid;
}

int ProjectManager::width()
{
    return m_open->width;
}

int ProjectManager::height()
{
    return m_open->height;
}

void ProjectManager::setHeight(int height)
{
    m_open->height = height;
    // The editor judges the objects against the project they stand in.
    if (m_mode == ProjectMode::Editor) {
        for (const auto& object : m_open->objects)
            object->settle();
    }
}

// Returned by value: Qt's containers share their data until one side writes, so the copy is cheap
// and a later load does not alter what the caller holds.
QMap<int, QList<ObjectInterface::ObjectParameters>> ProjectManager::objectsErrors()
{
    return m_open->loadErrors.objects;
}

QList<ProjectParametersInterface::projectParameters> ProjectManager::parametersErrors()
{
    return m_open->loadErrors.parameters;
}

// Names come in the objects' order, with repeats kept.
QList<QString> ProjectManager::objectNames() const
{
    QList<QString> names;
    names.reserve(qsizetype(m_open->objects.size()));
    for (const auto& object : m_open->objects)
        names.append(object->name());
    return names;
}

// One cache, made at the first call, serves every manager of the process.
QString ProjectManager::absolutePath(QString folder, QString fileName)
{
    // Pictures, text files and scripts are looked up again at every editor render; the walks are
    // remembered until a folder of the tree changes.
    static CachedFileLookup files;
    return files.find(folder, fileName);
}

// Searches the whole list, so the first occurrence keeps its place: adding b, a, b leaves b, a.
void ProjectManager::addToListIfDoesntExists(std::list<std::string>& list, const std::string& text)
{
    if (std::find(list.begin(), list.end(), text) == list.end())
        list.push_back(text);
}

// Strictly less, as sorting requires: objects on the same layer count as equal, and the stable
// sort then keeps their order.
bool ProjectManager::compareLayers(const std::unique_ptr<Object>& first, const std::unique_ptr<Object>& second)
{
    return first->layer() < second->layer();
}

// Closes gaps and splits ties: layers 5, 2, 2 sort to 2, 2, 5 and become 1, 2, 3, with the two
// equal ones in the order they had.
void ProjectManager::normaliseLayers(Objects& objects)
{
    std::stable_sort(objects.begin(), objects.end(), compareLayers);
    int layer = 1;
    for (const auto& object : objects)
        object->changeLayer(layer++);
}

// The order change is noted even when the sort moved nothing, so each call costs the editor a full
// renewal of what it keeps.
void ProjectManager::checkObjectsLayer()
{
    normaliseLayers(m_open->objects);
    noteObjectsOrderChange();
}

void ProjectManager::objectJsonChanged(ObjectInterface* object)
{
    // Outside the editor the call records nothing.
    if (m_mode != ProjectMode::Editor)
        return;
    // The pointer is only recorded here, not followed, since the object may not be in the
    // project's list.
    m_open->jsonChanges.changed.note(object, m_open->objects.size());
    m_open->names.noteChange(object);
}

// Must follow every change to the list or its order: the JSON is kept by place and the refresh
// lists by index, so stale ones would stand for the wrong objects.
void ProjectManager::noteObjectsOrderChange()
{
    m_open->editorDamage.noteOrderChange();
    m_open->jsonChanges.changed.noteWhole();
    m_open->refreshLists.noted.noteWhole();
    m_open->names.noteListChange();
}

void ProjectManager::objectDrawingChanged(quint64 identity)
{
    if (m_mode == ProjectMode::Editor) {
        m_open->editorDamage.noteChange(identity);
        m_open->followedFiles.noteChange(identity);
        // Measured against the kept refresh items, not the project's objects, because these notes
        // are looked up in those items.
        m_open->refreshLists.noted.note(identity, m_open->refreshLists.items.size());
    }
}
