#pragma once
// The library's editor face: one open project as the program edits it.

#include "objectinterface.h"
#include "printertype.h"
#include "projectparametersinterface.h"
#include "renderdamage.h"
#include "tessenexport.h"

#include <QImage>
#include <QIntValidator>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TESSEN_EXPORT EditorInterface
{
public:
    virtual ~EditorInterface() = default;

    virtual void setFontsDirectoryPath(QString path) = 0;
    virtual QString fontsDirectoryPath() = 0;
    virtual void setImagesDirectoryPath(QString path) = 0;
    virtual QString imagesDirectoryPath() = 0;
    virtual void setTextFilesDirectoryPath(QString path) = 0;
    virtual QString textFilesDirectoryPath() = 0;
    virtual void setScriptsFilesDirectoryPath(QString path) = 0;
    virtual QString scriptsFilesDirectoryPath() = 0;
    virtual void setTmpPath(QString path) = 0;
    virtual QString tmpPath() = 0;
    virtual void setPhpInterpreterPath(QString path) = 0;
    virtual QString phpInterpreterPath() = 0;
    virtual void setPrinterType(PrinterTypes type) = 0;
    virtual bool createProject(PrinterTypes type, int width, int height) = 0;
    virtual std::optional<bool> loadProject(const QJsonObject& project, const QJsonObject& objectsState) = 0;
    // Lets go of the open project: its objects, history, kept JSON and pictures. The stash stays.
    virtual void closeProject() = 0;
    virtual void generateNewProjectUID() = 0;
    virtual QJsonObject toJson() = 0;
    virtual unsigned int uid(const QJsonObject& project) = 0;
    virtual unsigned int uid() = 0;
    virtual PrinterTypes printerType() = 0;
    virtual ProjectParametersInterface* parameters() = 0;
    virtual int width() = 0;
    virtual void setWidth(int width) = 0;
    virtual std::unique_ptr<QIntValidator> widthValidator() = 0;
    virtual int height() = 0;
    virtual void setHeight(int height) = 0;
    virtual void refreshObjectsContent() = 0;
    virtual QImage render() = 0;
    // Where the picture of the last render() differs from the one of the render before it.
    virtual const RenderDamage& lastRenderDamage() const = 0;
    virtual std::list<std::pair<int, ObjectInterface::ObjectStatus>> objectsStatus() = 0;
    virtual std::list<ObjectInterface*> objects() = 0;
    virtual std::list<ObjectInterface*> objects(std::function<bool(ObjectInterface*)> filter) = 0;
    virtual std::list<int> objectsUID() = 0;
    virtual int objectInGivenPoint(int x, int y, int currentUid) = 0;
    virtual ObjectInterface* addObject(ObjectInterface::PrintoutsObject type,
                                       ObjectInterface::PrintoutsObjectVariableType variableType)
        = 0;
    virtual ObjectInterface* object(int uid) = 0;
    // Whether an object of the project holds the name.
    virtual bool holdsObjectName(const QString& name) = 0;
    virtual QImage preview(std::list<int> uids) = 0;
    // Makes ahead, on the calling thread, the memory the objects' own pictures are drawn in, so that
    // the first of them costs what later ones cost.
    virtual void prepareObjectPictures() = 0;
    virtual void snapshot() = 0;
    virtual bool snapshotCancel() = 0;
    virtual bool isUndoEnabled() = 0;
    virtual bool undo() = 0;
    virtual bool isRedoEnabled() = 0;
    virtual bool redo() = 0;
    // What the last undo or redo changed; every object it names nowhere holds what it held before
    // the step and keeps its place in the layer order.
    struct HistoryChanges
    {
        // An object made anew or moved to another place in the layer order, with the uid of the
        // object that now stands just above it (-1 when it stands on top).
        struct Placed
        {
            int uid;
            int above;
            bool operator==(const Placed&) const = default;
        };
        // Objects kept whose values the step restored, a change of layer alone aside.
        std::vector<int> changed;
        // Objects the step took away.
        std::vector<int> removed;
        // Objects the step made anew, top first.
        std::vector<Placed> added;
        // Objects kept whose place among the kept objects changed, top first.
        std::vector<Placed> moved;
    };
    virtual const HistoryChanges& historyChanges() = 0;
    virtual void clearUndoRedoHistory() = 0;
    virtual ObjectInterface* createObjectCopyForEditing(int uid) = 0;
    virtual void applyObjectCopy() = 0;
    virtual void stashObject(int uid) = 0;
    virtual int stashSize() = 0;
    virtual ObjectInterface* objectOnStash(int index) = 0;
    virtual ObjectInterface* pasteLastStashObject() = 0;
    virtual ObjectInterface* pasteStashObject(int index) = 0;
    virtual void deleteStashObject(int index) = 0;
    virtual void emptyStash() = 0;
    virtual void deleteObject(int uid) = 0;
    virtual std::list<ObjectInterface*> objectsInTrash() = 0;
    virtual ObjectInterface* restoreLastObjectFromTrash() = 0;
    virtual ObjectInterface* restoreFromTrash(int uid) = 0;
    virtual void deleteFromTrash(int uid) = 0;
    virtual void emptyTrash() = 0;
    virtual QMap<int, QList<ObjectInterface::ObjectParameters>> objectsErrors() = 0;
    virtual QList<ProjectParametersInterface::projectParameters> parametersErrors() = 0;
};
