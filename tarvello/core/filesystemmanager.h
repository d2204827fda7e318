// The core's face towards the file system: the workspace and its libraries, project files, single files, packages and the manual.
#pragma once

#include "applicationsettings.h"
#include "coreconstants.h"
#include "filechangewatcher.h"
#include "globalsmanager.h"
#include "importmender.h"
#include "knownfilecontent.h"
#include "libraryfileswatcher.h"
#include "packageimportjob.h"
#include "recentprojectslistmodel.h"
#include "rendererinterface.h"
#include "workspacemend.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class FileSystemManager : public QObject
{
    Q_OBJECT
    // QML names the import options with their enumeration, as FileSystemManager.ImportOptions.Replace.
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
    Q_PROPERTY(QString fontsDirectory READ fontsDirectory CONSTANT FINAL)
    Q_PROPERTY(QString imagesDirectory READ imagesDirectory CONSTANT FINAL)
    Q_PROPERTY(QString scriptsDirectory READ scriptsDirectory CONSTANT FINAL)
    Q_PROPERTY(QString textFilesDirectory READ textFilesDirectory CONSTANT FINAL)
    Q_PROPERTY(QString globalVariablesDirectory READ globalVariablesDirectory CONSTANT FINAL)
    Q_PROPERTY(QStringList projectNameFilters READ projectNameFilters CONSTANT FINAL)
    Q_PROPERTY(QStringList globalVariableNameFilters READ globalVariableNameFilters CONSTANT FINAL)
    Q_PROPERTY(QStringList imageNameFilters READ imageNameFilters CONSTANT FINAL)
    Q_PROPERTY(QStringList fontNameFilters READ fontNameFilters CONSTANT FINAL)
    Q_PROPERTY(QStringList textFileNameFilters READ textFileNameFilters CONSTANT FINAL)
    Q_PROPERTY(QStringList scriptNameFilters READ scriptNameFilters CONSTANT FINAL)
    Q_PROPERTY(QUrl rootPath READ rootPath NOTIFY rootPathChanged FINAL)
    Q_PROPERTY(RecentProjectsListModel* recentProjectsListModel READ recentProjectsListModel CONSTANT FINAL)
    Q_PROPERTY(ApplicationSettings* applicationSettings READ applicationSettings CONSTANT FINAL)
    Q_PROPERTY(GlobalsManager* globalsManager READ globalsManager CONSTANT FINAL)
    // The package import that runs, if any: busy, progress and cancel.
    Q_PROPERTY(PackageImportJob* packageImport READ packageImport CONSTANT FINAL)
    // While libraries that imports cut short by a crash left half done are mended, after start or a
    // change of workspace; the folder name of the one being mended.
    Q_PROPERTY(bool mending READ isMending NOTIFY mendingChanged FINAL)
    Q_PROPERTY(QString libraryBeingMended READ libraryBeingMended NOTIFY libraryBeingMendedChanged FINAL)
    // Whether another program changed the open project's file since this program read or wrote it,
    // as the file system last told.
    Q_PROPERTY(bool openProjectChangedElsewhere READ isOpenProjectChangedElsewhere NOTIFY
                   openProjectChangedElsewhereChanged FINAL)

public:
    enum class ImportOptions { None = 0, Skip = 1, Replace = 2 };
    Q_ENUM(ImportOptions)
    // What a path names on disk, as the file system itself finds names.
    enum class PathKind { Missing = 0, File = 1, Folder = 2 };
    Q_ENUM(PathKind)

    using UrlOpener = std::function<bool(const QUrl&)>;

    explicit FileSystemManager(QObject* parent = nullptr);

    QString fontsDirectory() const;
    QString imagesDirectory() const;
    QString scriptsDirectory() const;
    QString textFilesDirectory() const;
    QString globalVariablesDirectory() const;
    QStringList projectNameFilters() const;
    QStringList globalVariableNameFilters() const;
    QStringList imageNameFilters() const;
    QStringList fontNameFilters() const;
    QStringList textFileNameFilters() const;
    QStringList scriptNameFilters() const;
    QUrl rootPath() const;
    RecentProjectsListModel* recentProjectsListModel() { return &m_recentProjectsListModel; }
    ApplicationSettings* applicationSettings() { return &m_applicationSettings; }
    GlobalsManager* globalsManager() { return &m_globalsManager; }
    PackageImportJob* packageImport() { return &m_packageImport; }
    bool isMending() const { return m_workspaceMend.isRunning(); }
    QString libraryBeingMended() const { return m_workspaceMend.library(); }
    bool isOpenProjectChangedElsewhere() const { return m_projectWatch.isChanged(); }

    // One "*.suffix" pattern per suffix, preceded by all of them joined when there are several.
    static QStringList nameFilters(const QStringList& suffixes);

    // Seams for tests: how a file is shown to the user, and the program's own folder (manual, interpreter).
    void setUrlOpener(UrlOpener opener);
    void setApplicationFolder(const QString& folder);
    // Seam for tests: the largest project or global-variable file read or written.
    void setFileSizeLimit(qint64 bytes);

public slots:
    static QString nativeLocalPathName(const QString& path);
    static QString nativeLocalPathName(const QUrl& path);
    // The URL QML hands back for a path it shows, such as a latest project's.
    static QUrl localFileUrl(const QString& path);
    // Asked when a name is accepted, not from a listing that may be late or hide files.
    static FileSystemManager::PathKind pathKind(const QUrl& path);
    // The library folder given, after an import into it that a crash interrupted is mended: a listing
    // bound to the answer never shows a file the mend replaces or removes.
    QUrl mendedLibrary(const QUrl& library);
    void onOpenProjectClicked(RendererInterface* rendererInterface, const QUrl& path);
    // Writes the open project into its file; a file changed on disk since it was read or written
    // here is replaced only when asked to, else nothing is written and false returned.
    bool onSaveClicked(RendererInterface* rendererInterface, bool replaceChangedFile = false);
    // Whether the open project's file changed on disk since this program read or wrote it.
    bool openProjectChangedOnDisk(RendererInterface* rendererInterface) const;
    // Takes the open project's file as it is now, in place of what the editor holds.
    void onReloadProjectClicked(RendererInterface* rendererInterface);
    void onCreateProjectClicked(RendererInterface* rendererInterface, const QUrl& folderPath,
                                const QString& projectName, RendererInterface::PrinterType printerType,
                                int projectWidth, int projectHeight);
    // Starts the import on its own thread; packageImport tells its progress and its end. Refused while
    // one runs.
    void onImportZipClicked(const QUrl& selectedZipFile, const QUrl& destinationPath,
                            FileSystemManager::ImportOptions option);
    void onImportFileClicked(const QList<QUrl>& selectedFiles, const QUrl& destinationPath);
    void onExportClicked(const QList<QUrl>& paths, const QUrl& destinationPath);
    void onExportOpenedProjectClicked(RendererInterface* rendererInterface, const QUrl& destinationPath);
    void onRemoveFolderClicked(const QUrl& folderPath);
    void onCreateFolderClicked(const QString& folderName);
    void openDocumentation();

signals:
    void rootPathChanged(QUrl Path);
    void mendingChanged();
    void libraryBeingMendedChanged();
    void openProjectChangedElsewhereChanged();

private:
    void setRootPath(const QString& path);
    void prepareProjectFolders(RendererInterface* rendererInterface, const QString& projectPath);
    // The library of the project open in the editor now; empty while none is open.
    QString openProjectLibrary() const;
    void markProjectOpened(RendererInterface* rendererInterface, const QString& projectPath);
    void openProject(RendererInterface* rendererInterface, const QString& projectPath);
    void onSettingsSaved();
    void onProjectFileChanged(bool changed);
    void reportLoadMends(RendererInterface* rendererInterface, const QString& projectPath);
    QString workspacePath() const;
    QString applicationFolder() const;
    // The interpreter handed to the library: the bundled one where it exists, else the system's; empty when unusable.
    QString phpInterpreterPath() const;

    QString m_rootPath;
    ApplicationSettings m_applicationSettings;
    RecentProjectsListModel m_recentProjectsListModel;
    // Built before the global-variable manager, which mends through it, and so destroyed after it.
    ImportMender m_importMender;
    GlobalsManager m_globalsManager;
    UrlOpener m_urlOpener;
    QString m_applicationFolder;
    // The bridge of the open project, asked which file an import must leave alone.
    QPointer<RendererInterface> m_renderer;
    // The open project's file as read or written here last.
    KnownFileContent m_projectOnDisk;
    FileChangeWatcher m_projectWatch{m_projectOnDisk};
    // The fonts, images, scripts and text files of the open project's library, which the editor
    // follows as they change.
    LibraryFilesWatcher m_libraryFiles;
    qint64 m_fileSizeLimit = CoreConstants::maxLibraryFileSize;
    // Last, so their threads end before anything they reach goes.
    PackageImportJob m_packageImport;
    WorkspaceMend m_workspaceMend;
};
