// The open project as QML and the application core see it: lifecycle, edits with undo, selection and pictures.
#pragma once

#include "intobjectproperty.h"
#include "newobjecttype.h"
#include "objectinterfacewrapper.h"
#include "objectslistmodel.h"
#include "projectparametersinterfacewrapper.h"
#include "rendererinterface.h"
#include "retiredwrappers.h"
#include "shownobjectpictures.h"
#include "shownpicture.h"

#include <QList>
#include <QPointer>
#include <QQuickImageProvider>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>

class EditorInterface;
class QQmlEngine;
class VariableContentInterface;
class VariableContentInterfaceWrapper;

class RendererWrapper : public RendererInterface
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString openedProject READ openedProject NOTIFY openedProjectChanged FINAL)
    Q_PROPERTY(bool isProjectOpened READ isProjectOpened WRITE setIsProjectOpened NOTIFY isProjectOpenedChanged FINAL)
    Q_PROPERTY(NewObjectType* newObjectType READ newObjectType CONSTANT FINAL)
    Q_PROPERTY(ObjectsListModel* objectsListModel READ objectsListModel CONSTANT FINAL)
    Q_PROPERTY(ProjectParametersInterfaceWrapper* projectParametersInterfaceWrapper READ
                   projectParametersInterfaceWrapper NOTIFY projectParametersInterfaceWrapperChanged FINAL)
    Q_PROPERTY(QList<ObjectInterfaceWrapper*> selectedObjects READ selectedObjects NOTIFY selectedObjectsChanged FINAL)
    Q_PROPERTY(PrinterType printerType READ printerType NOTIFY printerTypeChanged FINAL)
    Q_PROPERTY(IntObjectProperty* width READ width CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* height READ height CONSTANT FINAL)
    Q_PROPERTY(bool isUndoEnabled READ isUndoEnabled NOTIFY isUndoEnabledChanged FINAL)
    Q_PROPERTY(bool isRedoEnabled READ isRedoEnabled NOTIFY isRedoEnabledChanged FINAL)
    Q_PROPERTY(bool isPasteEnabled READ isPasteEnabled NOTIFY isPasteEnabledChanged FINAL)
    Q_PROPERTY(bool isProjectModified READ isProjectModified NOTIFY isProjectModifiedChanged FINAL)

public:
    class ImageProvider;

    RendererWrapper();
    ~RendererWrapper() override;

    // Set once by main before the QML engine loads anything.
    static void setSnapshotsSuppressed(int suppressed);
    static void setQmlEngine(QQmlEngine* engine);

    // What the application core uses.
    QJsonObject toJson() override;
    void loadProjectData(const QJsonObject& project, const QJsonObject& state) override;
    LoadMends loadMends() const override { return m_loadMends; }
    bool createNewProject(PrinterType printerType, int width, int height) override;
    void markSaved() override;
    QPixmap projectPreview() override;
    QString openedProject() const override { return m_openedProject; }
    void setOpenedProject(const QString& path) override;
    void setIsProjectOpened(bool isProjectOpened) override;
    bool isProjectOpened() const override { return m_isProjectOpened; }
    void setFontsDirectoryPath(const QString& path) override;
    void setImagesDirectoryPath(const QString& path) override;
    void setTextFilesDirectoryPath(const QString& path) override;
    void setScriptsFilesDirectoryPath(const QString& path) override;
    void setTmpPath(const QString& path) override;
    void setPhpInterpreterPath(const QString& path) override;
    void followLibraryFiles() override;

    NewObjectType* newObjectType() { return &m_newObjectType; }
    ObjectsListModel* objectsListModel() const { return m_objectsListModel.get(); }
    ProjectParametersInterfaceWrapper* projectParametersInterfaceWrapper() const { return m_parametersWrapper.get(); }
    QList<ObjectInterfaceWrapper*> selectedObjects() const { return m_selectedObjects; }
    PrinterType printerType() const { return m_printerType; }
    IntObjectProperty* width() { return &m_width; }
    IntObjectProperty* height() { return &m_height; }
    bool isUndoEnabled() const { return m_isUndoEnabled; }
    bool isRedoEnabled() const { return m_isRedoEnabled; }
    bool isPasteEnabled() const { return m_isPasteEnabled; }
    bool isProjectModified() const { return m_isProjectModified; }

    // The wrapper of one object, made on first use, showing what the library holds now; null for -1
    // and for uids the project does not hold.
    ObjectInterfaceWrapper* objectWrapper(int uid);
    void setSelectedObjects(const QList<ObjectInterfaceWrapper*>& selection);
    void selectObjectsByUid(const QList<int>& uids);
    QList<int> selectedUids() const;

    Q_INVOKABLE void globalVariableChanged(QString name);
    // While a project is open and nothing is selected, makes ahead what the first selection draws into:
    // the canvas's copy of the picture and the memory of the objects' own pictures. Made at the first
    // selection instead, their pages are faulted in while the user waits.
    Q_INVOKABLE void prepareSelectionPictures();
    // Text typed into the project's fields and not yet handed on goes to the project now, as every
    // command does before it acts: through aboutToChange.
    Q_INVOKABLE void handOnTypedText();

public slots:
    // Renders and shows the project again. An edit through an object's wrapper names that wrapper:
    // the object is validated, the project marked modified and its row read anew; a re-read names none.
    void refresh(ObjectInterfaceWrapper* edited = nullptr);
    void onCopyClicked();
    void onPasteClicked();
    void onDeleteClicked();
    void onObjectNameChanged(ObjectInterfaceWrapper* renamed);
    void onObjectsMoved(int x, int y);
    void onSceneClicked(int x, int y, bool appendingMode);
    void onOutsideSceneClicked();
    void createSnapshot();
    void onUndoClicked();
    void onRedoClicked();

signals:
    void openedProjectChanged();
    void isProjectOpenedChanged();
    // A new picture of the project for the scene: the whole one, or only the part of it that differs
    // from the one the scene shows (none when nothing does); and the selected objects whose own
    // pictures differ from those the scene shows, which it fetches again (a move changes none).
    void refreshProjectPreview(bool wholePicture, QRect changedPart, QList<int> redrawnObjects);
    void selectedObjectsChanged(QList<ObjectInterfaceWrapper*> selectedObjects);
    // A command is about to take an undo snapshot, change the selection (closing the project lets
    // the selection go), step through the history, copy or read the whole project, or any other
    // command of the menus, tool bar and keys runs: text typed and not yet handed on belongs to the
    // project before it. Emitted once per command, not again while it is handled.
    void aboutToChange();
    // Undo or redo kept the selected wrappers, which re-read their objects.
    void selectionRestored();
    void projectParametersInterfaceWrapperChanged();
    void printerTypeChanged();
    void isUndoEnabledChanged(bool isUndoEnabled);
    void isRedoEnabledChanged(bool isRedoEnabled);
    void isPasteEnabledChanged(bool isPasteEnabled);
    void isProjectModifiedChanged();

private:
    void clearProject();
    void finishProjectSetup();
    void unloadProject();
    void rebuildParametersWrapper();
    // After undo or redo, which restore the library's parameters in place: the wrapper re-reads them.
    void reloadParametersWrapper();
    void reloadObjectsList();

    ObjectInterfaceWrapper* createObjectWrapper(ObjectInterface* object);
    void dropObjectWrappers();
    void updateUndoEnabled();
    void updateRedoEnabled();
    void updatePasteEnabled();
    void setProjectModified(bool modified);
    // A change of the project: the saved state can no longer be reached by stepping through the
    // history from here unless a snapshot of it was taken.
    void markModified();
    void takeEditSnapshot();
    void stepThroughHistory(bool (EditorInterface::*step)());
    void setSelectionVisible(bool visible);
    bool isSelectionDrawnOnItsOwn() const;
    void onSelectionChanged();
    // The render of a refresh, the rows reading anew what the change can have changed.
    void redraw(ObjectsListModel::Reading reading, int editedUid = -1);
    // Every render of the project: the kept wrappers then show their objects as new ones would.
    QImage renderProject();
    void rereadKeptWrappers();

    // Wrappers the scene or a page may still hold go once the event loop is back.
    template <typename Wrapper>
    void retire(std::unique_ptr<Wrapper> wrapper)
    {
        m_retiredWrappers.retire(std::move(wrapper), this);
    }

    ObjectInterface* addObjectAt(int x, int y);
    void selectObjectAt(int x, int y, bool appendingMode);

    // Declared first so the wrappers, which never touch the library as they go, are deleted last.
    RetiredWrappers m_retiredWrappers;
    std::map<int, std::unique_ptr<ObjectInterfaceWrapper>> m_objectWrappers;
    // Uids of kept wrappers that renders passed by while they were not selected: shown nowhere, they
    // re-read their objects when handed out again.
    std::set<int> m_unreadWrappers;
    std::unique_ptr<ProjectParametersInterfaceWrapper> m_parametersWrapper;
    std::unique_ptr<ObjectsListModel> m_objectsListModel;
    std::unique_ptr<EditorInterface> m_projectManager;
    bool m_handingOnTypedText = false;
    QString m_openedProject;
    bool m_isProjectOpened = false;
    NewObjectType m_newObjectType;
    IntObjectProperty m_width;
    IntObjectProperty m_height;
    PrinterType m_printerType = PrinterType::Unknown;
    QList<ObjectInterfaceWrapper*> m_selectedObjects;
    bool m_isUndoEnabled = false;
    bool m_isRedoEnabled = false;
    bool m_isPasteEnabled = false;
    bool m_refreshSuspended = false;
    bool m_isProjectModified = false;
    LoadMends m_loadMends;
    // Snapshots taken minus steps undone, and its value when the project was last saved or loaded;
    // none once the saved state has left the history. Undo and redo compare the two.
    int m_historyPosition = 0;
    std::optional<int> m_savedPosition = 0;
    // The pictures of the last refresh, held only while the scene fetches them.
    struct ScenePictures
    {
        QImage project;
        std::map<int, QImage> objects;
        QRect changedPart;
    };
    std::optional<ScenePictures> m_scenePictures;
    // What the scene shows of the project's and the selected objects' pictures, forgotten or let go
    // of together.
    struct ShownPictures
    {
        ShownPicture project;
        ShownObjectPictures objects;

        void forget()
        {
            project.forget();
            objects.forget();
        }
    };
    ShownPictures m_shown;
    // Script results of this run go here, never into the working folder.
    QTemporaryDir m_tmpDir;

    static inline int s_snapshotsSuppressed = 0;
    // Tests outlive their engines.
    static inline QPointer<QQmlEngine> s_qmlEngine;
};

// Serves the scene's pictures: the project without its selection, each selected object, previews.
// Owned by the engine, which may outlive the bridge it serves: a request then gets a null picture.
class RendererWrapper::ImageProvider : public QQuickImageProvider
{
public:
    explicit ImageProvider(RendererWrapper* renderer = nullptr);

    // The provider installed in the engine, if any.
    static ImageProvider* of(QQmlEngine* engine);
    // The bridge whose pictures are served from now on.
    void serve(RendererWrapper* renderer) { m_renderer = renderer; }

    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    // What the last refresh drew, while the scene fetches it; null for any other request.
    QPixmap scenePicture(const QString& id);
    // The uid an "objects" id names; 0 for digits out of range, -1 for an id that names none.
    static int objectUid(const QString& id);
    QPixmap fontPreview(const QString& id);
    QPixmap objectPicture(const QString& id);

    QPointer<RendererWrapper> m_renderer;
};
