#pragma once
// One open project behind the editor face, the printer face and the faces its objects and parameters see.

#include "interfaces/editorinterface.h"
#include "interfaces/objecttoprojectinterface.h"
#include "interfaces/printerinterface.h"
#include "interfaces/printertype.h"
#include "interfaces/projectparameterstoprojectinterface.h"
#include "interfaces/tessenexport.h"
#include "objects/drawingsurfaces.h"
#include "objects/imagebuffersmanager.h"
#include "objects/object.h"
#include "objects/objectfactory.h"
#include "objects/projectdrawingstore.h"
#include "objects/shapepictures.h"
#include "changenotes.h"
#include "editordamage.h"
#include "followedfiles.h"
#include "inkcount.h"
#include "objectnames.h"
#include "printedbuffer.h"
#include "projectexport.h"
#include "projectparameters.h"
#include "snapshothistory.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QVersionNumber>

#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

class QPainter;
class ShapeObject;

class VariableObject;

class TESSEN_EXPORT ProjectManager : public PrinterInterface,
                                     public EditorInterface,
                                     public ObjectToProjectInterface,
                                     public ProjectParametersToProjectInterface,
                                     public ProjectDrawingStore
{
public:
    using SnapShotData = ProjectSnapshot;
    using Objects = std::vector<std::unique_ptr<Object>>;
    using ObjectPosition = Objects::iterator;

    // What the last load found wrong, per object uid and in the project keys and parameters.
    struct ProjectErrors
    {
        QMap<int, QList<ObjectInterface::ObjectParameters>> objects;
        QList<ProjectParametersInterface::projectParameters> parameters;
    };

    // An open project sets the library clock to now at loads and refreshes, and its texts register
    // the fonts they draw with. A project made beside the open one (the program's rehearsals) leaves
    // the process-wide state to it: the open project's dates do not move and Qt's fonts stay as they are.
    enum class Standing { Open, Beside };

    explicit ProjectManager(Standing standing = Standing::Open);
    ~ProjectManager() override;

    ProjectManager(const ProjectManager&) = delete;
    ProjectManager& operator=(const ProjectManager&) = delete;

    // Folders and the interpreter are process-wide: setting them on one manager sets them for all.
    void setFontsDirectoryPath(QString path) override;
    QString fontsDirectoryPath() override;
    void setImagesDirectoryPath(QString path) override;
    QString imagesDirectoryPath() override;
    void setTextFilesDirectoryPath(QString path) override;
    QString textFilesDirectoryPath() override;
    void setScriptsFilesDirectoryPath(QString path) override;
    QString scriptsFilesDirectoryPath() override;
    void setTmpPath(QString path) override;
    QString tmpPath() override;
    void setPhpInterpreterPath(QString path) override;
    QString phpInterpreterPath() override;
    QString filenameForProcessingReceivedData() override;
    QString filenameForProcessingDataBeforePrinting() override;
    ShapePictures* shapePictures() override;
    bool registersFonts() override;
    DrawingSurfaces* drawingSurfaces() override;
    int numberOfBuffers() override;
    int currentBuffer() override;
    void objectDrawingChanged(quint64 identity) override;
    void objectJsonChanged(ObjectInterface* object) override;

    void setPrinterType(PrinterTypes type) override;
    PrinterTypes printerType() override;
    PrinterTypes getPrinterType() const;
    ProjectMode mode() override;

    bool createProject(PrinterTypes type, int width, int height) override;
    std::optional<bool> loadProject(const QJsonObject& project, const QJsonObject& objectsState) override;
    void generateNewProjectUID() override;
    QJsonObject toJson() override;
    unsigned int uid(const QJsonObject& project) override;
    unsigned int uid() override;
    ProjectParametersInterface* parameters() override;

    int width() override;
    void setWidth(int width) override;
    std::unique_ptr<QIntValidator> widthValidator() override;
    int height() override;
    void setHeight(int height) override;

    void refreshObjectsContent() override;
    QImage render() override;
    const RenderDamage& lastRenderDamage() const override;
    std::list<std::pair<int, ObjectInterface::ObjectStatus>> objectsStatus() override;
    std::list<ObjectInterface*> objects() override;
    std::list<ObjectInterface*> objects(std::function<bool(ObjectInterface*)> filter) override;
    std::list<int> objectsUID() override;
    int objectInGivenPoint(int x, int y, int currentUid) override;
    ObjectInterface* addObject(ObjectInterface::PrintoutsObject type,
                               ObjectInterface::PrintoutsObjectVariableType variableType) override;
    ObjectInterface* object(int uid) override;
    QImage preview(std::list<int> uids) override;
    void prepareObjectPictures() override;

    void snapshot() override;
    bool snapshotCancel() override;
    bool isUndoEnabled() override;
    bool undo() override;
    bool isRedoEnabled() override;
    bool redo() override;
    const HistoryChanges& historyChanges() override;
    void clearUndoRedoHistory() override;

    ObjectInterface* createObjectCopyForEditing(int uid) override;
    void applyObjectCopy() override;
    void stashObject(int uid) override;
    int stashSize() override;
    ObjectInterface* objectOnStash(int index) override;
    ObjectInterface* pasteLastStashObject() override;
    ObjectInterface* pasteStashObject(int index) override;
    void deleteStashObject(int index) override;
    void emptyStash() override;
    void deleteObject(int uid) override;
    std::list<ObjectInterface*> objectsInTrash() override;
    ObjectInterface* restoreLastObjectFromTrash() override;
    ObjectInterface* restoreFromTrash(int uid) override;
    void deleteFromTrash(int uid) override;
    void emptyTrash() override;
    QMap<int, QList<ObjectInterface::ObjectParameters>> objectsErrors() override;
    QList<ProjectParametersInterface::projectParameters> parametersErrors() override;

    bool changeProjectParameters(QJsonObject parameters) override;
    Files relatedFiles() override;
    int previewDataSize() override;
    QImage* getImage(int buffer) override;
    int getPrintoutWidth(int buffer) override;
    void onPrintStart() override;
    void onPrintStop() override;
    void onNextPrintout() override;
    void onPrintoutFinish() override;
    QJsonObject getObjectsState() override;
    std::list<std::pair<int, ObjectInterface::ObjectStatus>> render(int buffer) override;
    std::list<std::pair<int, ObjectInterface::ObjectStatus>> render(std::list<RenderMode> modes, int buffer) override;
    QImage printoutPreviewData(int buffer) override;

    // Refreshes the text and barcode objects the modes select, marking those whose content changed.
    void refreshObjectsContent(const std::list<RenderMode>& modes);
    // The indexes of the variables among the refresh lists that the editor refreshes now.
    std::vector<int> editorVariablesToRefresh();
    // The object's frame, sized as last drawn into the current buffer when it draws refreshed content.
    QRect bufferDependentObjectSize(Object* object);

    // The files a saved project refers to, read from its JSON with repeats kept.
    static ProjectExport::filesStruct relatedFiles(QJsonObject project);
    static QString relatedGlobalVariable(QJsonObject engine);
    static QString relatedTextFile(QJsonObject engine);

    bool checkIfObjectNameIsUnique(QString name) override;
    bool holdsObjectName(const QString& name) override;
    QString generateUniqueName(QString name) override;
    void changeObjectLayer(int uid, int layer) override;
    QList<QString> objectNames() const override;

    // Resolves a file name from a project below one of the library's folders; "" when not found.
    static QString absolutePath(QString folder, QString fileName);
    static QString scriptsFilesDirectoryPathStatic();
    static void addToListIfDoesntExists(std::list<std::string>& list, const std::string& text);
    static bool compareLayers(const std::unique_ptr<Object>& first, const std::unique_ptr<Object>& second);

    // Puts the objects in drawing order, bottom first, and numbers their layers 1, 2, 3, ...
    static void normaliseLayers(Objects& objects);
    // The one keeper of the editor's layer order: a load and every edit that changes layers call it
    // (undo and redo bring back the order they saved); writing and drawing only read the order.
    void checkObjectsLayer();

    // The file-format version "toJson" writes as "Version"; a loaded file's version is only checked.
    static const QVersionNumber projectFileVersion;

    // Lets go of everything of the open project; the manager is then as a fresh one, but for what
    // outlives projects (the stash, the printer type).
    void closeProject() override;
    // What a load replaces: the whole open project, but for the size and drops count a file without
    // usable ones keeps, and the image buffers, whose memory serves again.
    void clearProject();
    // Load steps for the project keys and parameters; true when no error was recorded.
    static bool loadProjectParameters(QJsonObject project, ProjectManager* manager);
    // Load step for the objects; false when "Objects" was unusable or an object refused its JSON.
    static bool loadObjects(QJsonObject project, ProjectManager* manager);
    void setObjectsState(QJsonObject objectsState);

    // The number of ink pixels with every object drawn; also stored as the drops count.
    unsigned int countPrintingDrops();

    ObjectInterface* addObjectToProject(std::unique_ptr<Object> object);
    ObjectPosition deleteObjectFromProject(ObjectPosition position, int uid);
    // Gives a text or barcode object a new engine of the type; the object's uid, or -1.
    int addVariableType(Object* object, ObjectInterface::PrintoutsObjectVariableType variableType);

    // Brings a snapshot back by difference from the current objects' JSON: objects present before
    // and in it keep their identity, and only those whose JSON differs are touched.
    void loadSnapshot(const SnapShotData& snapshot, const ObjectsJson& current);
    // The objects of the target JSON brought back over those of the current JSON, in their order.
    void restoreObjectsByDifference(const ObjectsJson& target, const ObjectsJson& current);
    static void restoreObject(Object* object, const QJsonObject& json);
    QJsonObject trashObjectsToJson();
    // The objects' JSON in their order, written over that of the last call.
    const ObjectsJson& objectsJson();
    // Writes the object's JSON at the index again if its stamp tells that it changed.
    void rewriteObjectJson(qsizetype index);
    // The objects were added, removed or put in another order.
    void noteObjectsOrderChange();
    void setTrashObjects(QJsonObject trash);
    static bool areDifferencesInObject(QJsonObject first, QJsonObject second);

private:
    friend class ProjectManagerFactory;

    static QString cFontsDirectoryPath;
    static QString cImagesDirectoryPath;
    static QString cTextFilesDirectoryPath;
    static QString cScriptsFilesDirectoryPath;
    static QString cTmpPath;
    static QString cPhpInterpreterPath;
    static const QString cFilenameForProcessingReceivedData;
    static const QString cFilenameForProcessingDataBeforePrinting;

    // The library clock set to now, unless the project stands beside the open one.
    void setClockToNow();
    // Gives an object that comes into the project a uid none of its objects holds.
    void giveUniqueUid(Object* object);
    // A uid no object of the project or its trash holds.
    int newObjectUid();
    // Records every uid of the objects, then gives each whose uid is not usable or is held by one
    // before it a new one; true when any was given.
    bool renumberUnusableUids();

    const Standing m_standing;
    ProjectMode m_mode = ProjectMode::Editor;
    // This manager's own: the printer factory gives it its count, its renders choose the current one.
    ImageBuffersManager m_imageBuffers;
    // Outlives projects: the machine's type, which a load takes from its file only while unset.
    PrinterType m_printerType;
    void rebuildImageBuffers();
    // Hands a stored run-time state entry to the object's variable engine, when it has one.
    static void applyObjectState(Object* object, const QJsonObject& entry);
    SnapShotData currentState();
    // The project's JSON but for its objects; without countDrops, with the drops count last
    // counted or loaded.
    QJsonObject projectJsonApartFromObjects(bool countDrops);
    // The first object of the list with the uid, or the list's end.
    static ObjectPosition findIn(Objects& objects, int uid);
    // A transparent picture of buffer 0's size; null when there are no buffers.
    QImage blankBufferImage() const;
    // The kept drawing surface at buffer 0's size, transparent.
    QImage& editorScratch();
    // The kept picture render() returns, at buffer 0's size; a fresh one while a caller holds the last.
    QImage& editorPicture();
    // The editor's picture drawn anew from every visible object.
    QImage renderWhole(QImage& buffer);
    // The editor's picture drawn again only where objects changed since the last one; none, having
    // left the picture to a whole render, where that is not worth it.
    std::optional<QImage> renderDamaged(QImage& buffer);
    // Draws one object into buffer 0 as the editor's picture shows it, leaving the scratch picture
    // clear; returns the part of buffer 0 it drew on.
    // With ink given, a text or code leaves there what it drew in that part, 255 where it inked.
    QRect composeObject(Object* object, QImage& scratch, QImage& buffer, QPainter& composer, QImage* ink = nullptr);
    // Composes a text or code unchanged since its ink was kept from that ink, as drawing it again
    // would; false, having drawn nothing, where none is kept for the object as it stands.
    bool composeKeptInk(Object* object, QImage& scratch, QImage& buffer, QPainter& composer);
    // Draws the visible objects below an inverted shape that meet it; returns where they drew.
    QRect drawLowerLayersUnder(Object* shape, QImage& scratch);
    // Turns the object's frame on the scratch picture into its tinted tile and composes that into
    // buffer 0, which the composer paints on, leaving the frame clear on the scratch picture;
    // returns the part of buffer 0 it drew on.
    QRect composeIntoBuffer(Object* object, QImage& scratch, QImage& buffer, QPainter& composer);
    // Composes an uninverted shape from its own picture into buffer 0, with the pixels that drawing
    // it onto the scratch picture and composing that gives; returns the part of buffer 0 it drew
    // on, or nothing, having drawn nothing, where only the way over the scratch picture serves.
    std::optional<QRect> composeShapeIntoBuffer(ShapeObject* shape, QImage& buffer);
    // An object as the printer face walks it: a text or barcode object also as VariableObject.
    struct PrintItem
    {
        Object* object;
        VariableObject* variableObject;
        // The object's identity, which tells whether the item still stands for it.
        quint64 identity;
    };
    // The objects as the printer face walks them; a changed object list forgets what the buffers hold.
    const std::vector<PrintItem>& printItems();
    // Lists the objects and, apart, the indexes of the text and barcode objects among them.
    static void collectPrintItems(const Objects& objects, std::vector<PrintItem>& items, std::vector<int>& variables);
    // The refresh by modes of the text and barcode objects at the indexes; other objects keep their marks.
    void refreshVariables(const std::list<RenderMode>& modes, const std::vector<PrintItem>& items,
                          const std::vector<int>& variables);
    static QRect renderRectangle(const PrintItem& item);
    // Draws every object into the buffer, on transparent; returns what each left there.
    PrintedBuffer redrawWhole(const std::vector<PrintItem>& items, QImage& buffer);
    // Redraws where objects changed or stopped or started waiting for data since the buffer's last
    // printout; false when the whole buffer is better redrawn.
    bool redrawMarked(const std::vector<PrintItem>& items, const std::vector<int>& variables, QImage& buffer,
                      PrintedBuffer& printed);
    // Files the status the object's drawing left among the faults when it is neither text nor barcode.
    void noteDrawnStatus(const PrintItem& item, int index);
    // Gives a text or barcode object the status its drawing into the buffer left, then takes over
    // a status reported from another thread; returns the object's status.
    static ObjectInterface::ObjectStatus settledStatus(const PrintItem& item, const PrintedBuffer::Drawn& drawn);
    // Settles every object's status and lists each that is not Ok, in the objects' order.
    static std::list<std::pair<int, ObjectInterface::ObjectStatus>> printStatuses(const std::vector<PrintItem>& items,
                                                                                  const PrintedBuffer& printed);
    // The same from the text and barcode objects and the kept faults of the others, without
    // walking every object.
    std::list<std::pair<int, ObjectInterface::ObjectStatus>> printKeptStatuses(const std::vector<PrintItem>& items,
                                                                               const std::vector<int>& variables,
                                                                               const PrintedBuffer& printed);
    // Forgets that the buffers hold a printout and the objects it was drawn from, so the next
    // incremental render lists the objects anew and draws the buffers whole.
    void markBuffersUndrawn();

    // Everything that belongs to the open project and to no other, kept between calls. Made whole
    // for each project created, loaded or closed, so nothing of one project passes to the next.
    struct OpenProject
    {
        unsigned int uid = 0;
        int width = 0;
        int height = 0;
        unsigned int dropsCount = 0;
        std::unique_ptr<ProjectParameters> parameters;
        Objects objects;
        std::map<int, Object*> objectIndex;
        // Hands out this project's object ids.
        ObjectFactory factory;
        Objects trash;
        std::unique_ptr<Object> editCopy;
        // The entries of the objects state the project was loaded with, for objects that come back.
        QJsonArray objectsState;
        SnapshotHistory history;
        // What the last step through the history changed.
        HistoryChanges historyChanges;
        ProjectErrors loadErrors;
        QList<QImage> imageBuffers;
        // The editor render's drawing surface, kept between renders and left transparent by each:
        // a fresh picture of the print area's size costs more than most renders.
        QImage editorScratch;
        QImage editorPicture;
        // Where the last render composed objects; the kept picture is white everywhere else. None
        // while the kept picture is new.
        std::optional<std::vector<QRect>> editorPictureDrawn;
        // Buffer 0 as the editor's render left it: any later writing into it changes its key.
        std::optional<qint64> editorBufferKey;
        // Working storage of the editor's render, kept between renders.
        std::vector<QRect> editorComposed;
        // What changed since the editor's last picture, and where that picture holds each object.
        EditorDamage editorDamage;
        // What texts and codes drawn again for a damaged part inked, while each stays as it was:
        // drawing one again for a neighbour's change costs only its composition.
        struct KeptInk
        {
            quint64 changes = 0;
            QRect region;
            QImage ink;
        };
        std::unordered_map<quint64, KeptInk> keptInk;
        // The files the objects read, with the objects that read each.
        FollowedFiles followedFiles;
        // What the printer face keeps of the printouts the buffers hold, forgotten whole with them.
        struct Printouts
        {
            // Per buffer: what the printer face drew into it, none while it holds no printout.
            std::vector<std::optional<PrintedBuffer>> buffers;
            std::vector<PrintItem> items;
            // The indexes of the text and barcode objects among them.
            std::vector<int> variables;
            // The indexes of the other objects whose last drawing left a status that is not Ok: only
            // their drawing changes it, so a printout lists them without walking every object.
            std::set<int> faults;
        } printouts;
        // The content refresh's lists. The editor keeps them while the objects and their order
        // stand, and refreshes only the variables whose content changes on their own and those
        // whose object changed since its last refresh; a printer takes them anew each time.
        struct RefreshLists
        {
            std::vector<PrintItem> items;
            // The indexes of the text and barcode objects among the items.
            std::vector<int> variables;
            // The editor's: those of them that change on their own, and the item of each identity.
            std::vector<int> live;
            std::unordered_map<quint64, int> itemOf;
            // The identities of the objects whose drawing changed since the editor's last refresh;
            // whole where the lists are taken anew.
            ChangeNotes<quint64> noted;
        } refreshLists;
        ShapePictures shapePictures;
        DrawingSurfaces surfaces;
        InkCount inkCount;
        // The objects' JSON as the last snapshot or file took it.
        ObjectsJson objectsJson;
        // What objectsJson() must write again: the objects whose kept JSON went or changed since,
        // and those that keep none; or every object, after a change to the list or its order.
        struct JsonChanges
        {
            ChangeNotes<const ObjectInterface*> changed;
            std::vector<const ObjectInterface*> unkept;
            // Where each object stood at the last walk of them all. Noted objects are looked up
            // here, never read: one noted from the trash or the stash may be gone since.
            std::unordered_map<const ObjectInterface*, qsizetype> places;
        } jsonChanges;
        // The editor's objects' names, for the checks that a name is free.
        ObjectNames names;
    };
    std::unique_ptr<OpenProject> m_open = std::make_unique<OpenProject>();
    // Outlives projects: what is copied in one can be pasted into the next.
    Objects m_stash;
    std::mutex m_renderMutex;
    std::mutex m_parametersMutex;
    // The thread that holds the render lock while a printer render draws: the one thread that may
    // draw on the project's surfaces in printer mode.
    std::atomic<std::thread::id> m_renderingThread;
};
