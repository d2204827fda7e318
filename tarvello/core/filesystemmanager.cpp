#include "filesystemmanager.h"

#include "coreconstants.h"
#include "corefilehelpers.h"
#include "exportfolder.h"
#include "messageengine.h"
#include "packagetransfer.h"
#include "stagedimport.h"

#include "interfaces/libraryconstants.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QLocale>
#include <QStandardPaths>

using MessageEngineInterface::MessageId;

namespace {

const QString englishManual = QStringLiteral("documentation/Tarvello_User_Manual_[G2025_01_99_1EN]_(20250128).pdf");
const QString polishManual = QStringLiteral("documentation/Tarvello_User_Manual_[G2025_01_99_1PL]_(20250128).pdf");

// Owner and group may edit the copies of the read-only built-in scripts, others may read them.
constexpr QFileDevice::Permissions scriptCopyPermissions = QFileDevice::Permissions::fromInt(0x6064);

QString joined(const QString& folder, const QString& name)
{
    return QStringLiteral("%1/%2").arg(folder, name);
}

QString canonicalPath(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

bool isLink(const QFileInfo& info)
{
    return info.isSymLink() || info.isJunction();
}

PackageTransfer::ImportOptions toPackageOption(FileSystemManager::ImportOptions option)
{
    return PackageTransfer::ImportOptions(int(option));
}

} // namespace

FileSystemManager::FileSystemManager(QObject* parent)
    : QObject(parent)
    , m_urlOpener([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
    // One shared list for the whole run; a second manager (tests) must not repeat its entries.
    if (CoreConstants::imageSuffixes.isEmpty()) {
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        for (const QByteArray& format : formats)
            CoreConstants::imageSuffixes.append(QString::fromLatin1(format));
    }
    connect(&m_applicationSettings, &ApplicationSettings::settingsHaveBeenSaved, this,
            &FileSystemManager::onSettingsSaved);
    m_globalsManager.setImportMender(&m_importMender);
    connect(&m_projectWatch, &FileChangeWatcher::changedChanged, this, &FileSystemManager::onProjectFileChanged);
    connect(&m_workspaceMend, &WorkspaceMend::runningChanged, this, &FileSystemManager::mendingChanged);
    connect(&m_workspaceMend, &WorkspaceMend::libraryChanged, this, &FileSystemManager::libraryBeingMendedChanged);
    connect(&m_workspaceMend, &WorkspaceMend::refused, this,
            [this](const QStringList& libraries) { m_importMender.report(libraries); });
    // The open project follows the files it uses, global variables' included, as a load would take them now.
    const auto followLibraryFiles = [this] {
        if (m_renderer)
            m_renderer->followLibraryFiles();
    };
    connect(&m_libraryFiles, &LibraryFilesWatcher::filesChanged, this, followLibraryFiles);
    connect(&m_globalsManager, &GlobalsManager::globalVariablesReloaded, this, followLibraryFiles);
    // Imports that a killed run left half done are mended in the background; whatever reads a library
    // first mends it, or waits for its mend to end.
    m_workspaceMend.start(workspacePath());
}

QString FileSystemManager::fontsDirectory() const
{
    return CoreConstants::fontsFolder;
}

QString FileSystemManager::imagesDirectory() const
{
    return CoreConstants::imagesFolder;
}

QString FileSystemManager::scriptsDirectory() const
{
    return CoreConstants::scriptsFolder;
}

QString FileSystemManager::textFilesDirectory() const
{
    return CoreConstants::textFilesFolder;
}

QString FileSystemManager::globalVariablesDirectory() const
{
    return CoreConstants::globalVariablesFolder;
}

QStringList FileSystemManager::projectNameFilters() const
{
    return nameFilters({CoreConstants::projectSuffix});
}

QStringList FileSystemManager::globalVariableNameFilters() const
{
    return nameFilters({CoreConstants::globalVariableSuffix});
}

QStringList FileSystemManager::imageNameFilters() const
{
    return nameFilters(CoreConstants::imageSuffixes);
}

QStringList FileSystemManager::fontNameFilters() const
{
    return nameFilters(CoreConstants::fontSuffixes);
}

QStringList FileSystemManager::textFileNameFilters() const
{
    return nameFilters({CoreConstants::textFileSuffix});
}

QStringList FileSystemManager::scriptNameFilters() const
{
    return nameFilters(CoreConstants::scriptSuffixes);
}

QUrl FileSystemManager::rootPath() const
{
    return QUrl::fromLocalFile(m_rootPath);
}

QStringList FileSystemManager::nameFilters(const QStringList& suffixes)
{
    QStringList filters;
    for (const QString& suffix : suffixes)
        filters.append(QStringLiteral("*.%1").arg(suffix));
    if (filters.size() >= 2)
        filters.prepend(filters.join(u' '));
    return filters;
}

void FileSystemManager::setUrlOpener(UrlOpener opener)
{
    m_urlOpener = std::move(opener);
}

void FileSystemManager::setApplicationFolder(const QString& folder)
{
    m_applicationFolder = folder;
}

void FileSystemManager::setFileSizeLimit(qint64 bytes)
{
    m_fileSizeLimit = bytes;
    m_globalsManager.setFileSizeLimit(bytes);
}

QString FileSystemManager::nativeLocalPathName(const QString& path)
{
    return ::nativeLocalPathName(path);
}

QString FileSystemManager::nativeLocalPathName(const QUrl& path)
{
    return ::nativeLocalPathName(path);
}

QUrl FileSystemManager::localFileUrl(const QString& path)
{
    return ::localFileUrl(path);
}

FileSystemManager::PathKind FileSystemManager::pathKind(const QUrl& path)
{
    if (!path.isLocalFile())
        return PathKind::Missing;
    const QString local = path.toLocalFile();
    const QFileInfo info(local);
    // A link to a folder cannot be replaced by a file either.
    if (info.isDir())
        return PathKind::Folder;
    return isTakenPath(local) ? PathKind::File : PathKind::Missing;
}

void FileSystemManager::onOpenProjectClicked(RendererInterface* rendererInterface, const QUrl& path)
{
    if (!rendererInterface)
        return;
    // The recent list's native paths reach here as URLs that are no local-file URLs.
    const QString filePath = path.isLocalFile() ? path.toLocalFile() : QUrl::fromPercentEncoding(path.toString().toUtf8());
    openProject(rendererInterface, filePath);
}

QUrl FileSystemManager::mendedLibrary(const QUrl& library)
{
    if (library.isLocalFile())
        m_importMender.mend(library.toLocalFile());
    return library;
}

void FileSystemManager::openProject(RendererInterface* rendererInterface, const QString& projectPath)
{
    // The project read must be the one the mend leaves, or a save would bring the package's back.
    m_importMender.mendLibraryOf(projectPath);
    // Nothing of the file is kept beyond its fingerprint: once its project closes, no copy stays.
    const std::optional<QByteArray> bytes = readLibraryFile(projectPath, true, m_fileSizeLimit);
    if (!bytes)
        return;
    const QJsonObject project = parseJsonObject(*bytes, true);
    if (project.isEmpty())
        return;
    // Refused here, before the open project closes, as the library would refuse it after.
    if (project.value(QStringLiteral("Objects")).toArray().size() > maximumProjectObjects) {
        MessageEngine::post(MessageId::ProjectHasTooManyObjects,
                            {QFileInfo(projectPath).fileName(), QString::number(maximumProjectObjects)});
        return;
    }
    m_projectOnDisk.remember(projectPath, *bytes);
    m_projectWatch.follow();
    prepareProjectFolders(rendererInterface, projectPath);
    rendererInterface->loadProjectData(project, QJsonObject());
    markProjectOpened(rendererInterface, projectPath);
    reportLoadMends(rendererInterface, projectPath);
}

void FileSystemManager::reportLoadMends(RendererInterface* rendererInterface, const QString& projectPath)
{
    const RendererInterface::LoadMends mends = rendererInterface->loadMends();
    const QString name = QFileInfo(projectPath).fileName();
    if (mends.testFlag(RendererInterface::LoadMend::ObjectIds))
        MessageEngine::post(MessageId::ProjectObjectIdsMended, {name});
    if (mends.testFlag(RendererInterface::LoadMend::ProjectId))
        MessageEngine::post(MessageId::ProjectIdMended, {name});
}

void FileSystemManager::onReloadProjectClicked(RendererInterface* rendererInterface)
{
    if (!rendererInterface || !rendererInterface->isProjectOpened() || rendererInterface->openedProject().isEmpty())
        return;
    openProject(rendererInterface, rendererInterface->openedProject());
}

void FileSystemManager::onProjectFileChanged(bool changed)
{
    emit openProjectChangedElsewhereChanged();
    // Told once per change, and only while the file is the open project's.
    if (changed && m_renderer && m_renderer->isProjectOpened()
        && m_renderer->openedProject() == m_projectOnDisk.filePath())
        MessageEngine::post(MessageId::ProjectFileChangedOnDisk, {::nativeLocalPathName(m_projectOnDisk.filePath())});
}

bool FileSystemManager::onSaveClicked(RendererInterface* rendererInterface, bool replaceChangedFile)
{
    if (!rendererInterface)
        return false;
    // No recorded file (nothing opened yet, or a creation that failed): there is nothing to write into.
    const QString path = rendererInterface->openedProject();
    if (path.isEmpty()) {
        MessageEngine::post(MessageId::FileOpeningError);
        return false;
    }
    if (!replaceChangedFile && openProjectChangedOnDisk(rendererInterface))
        return false;
    const std::optional<QByteArray> content =
        writeJsonObject(path, rendererInterface->toJson(), true, m_fileSizeLimit);
    if (!content)
        return false;
    m_projectOnDisk.remember(path, *content);
    m_projectWatch.follow();
    rendererInterface->markSaved();
    return true;
}

bool FileSystemManager::openProjectChangedOnDisk(RendererInterface* rendererInterface) const
{
    return rendererInterface && !rendererInterface->openedProject().isEmpty()
           && m_projectOnDisk.filePath() == rendererInterface->openedProject() && m_projectOnDisk.changedOnDisk();
}

void FileSystemManager::onCreateProjectClicked(RendererInterface* rendererInterface, const QUrl& folderPath,
                                               const QString& projectName, RendererInterface::PrinterType printerType,
                                               int projectWidth, int projectHeight)
{
    if (!rendererInterface)
        return;
    QString filePath = childPath(folderPath.toLocalFile(), projectName);
    if (!filePath.isEmpty() && !projectName.endsWith(QStringLiteral(".%1").arg(CoreConstants::projectSuffix)))
        filePath += QStringLiteral(".%1").arg(CoreConstants::projectSuffix);
    // Checked before the open project is closed, so a refusal leaves it open. A dangling link counts as
    // taken: writing through it would put the file elsewhere.
    if (filePath.isEmpty() || isTakenPath(filePath)) {
        MessageEngine::post(MessageId::FileOrFolderInaccessible);
        return;
    }

    prepareProjectFolders(rendererInterface, filePath);
    // From here on the previous project is closed; its path must not stay recorded, or a later save
    // would write whatever the bridge holds over the previous project's file.
    if (!rendererInterface->createNewProject(printerType, projectWidth, projectHeight)) {
        rendererInterface->setOpenedProject(QString());
        return;
    }
    const std::optional<QByteArray> content =
        writeJsonObject(filePath, rendererInterface->toJson(), true, m_fileSizeLimit);
    if (!content) {
        rendererInterface->setOpenedProject(QString());
        return;
    }
    m_projectOnDisk.remember(filePath, *content);
    m_projectWatch.follow();
    markProjectOpened(rendererInterface, filePath);
}

void FileSystemManager::onImportZipClicked(const QUrl& selectedZipFile, const QUrl& destinationPath,
                                           FileSystemManager::ImportOptions option)
{
    // The editor holds the open project; replacing its file would be undone by the next save.
    const QString openProject = openProjectLibrary().isEmpty() ? QString() : m_renderer->openedProject();
    m_packageImport.start(PackageTransfer(), selectedZipFile, destinationPath, toPackageOption(option), openProject);
}

void FileSystemManager::onImportFileClicked(const QList<QUrl>& selectedFiles, const QUrl& destinationPath)
{
    const QString destination = destinationPath.toLocalFile();
    // A variable file enters a library only as opening would take it: the registry reads every file there.
    const bool variables = !destination.isEmpty()
                           && QDir(destination).dirName() == CoreConstants::globalVariablesFolder;
    for (const QUrl& url : selectedFiles) {
        const QString source = url.toLocalFile();
        if (variables) {
            m_globalsManager.importVariableFile(source, destination);
            continue;
        }
        // The platform's copy refuses an existing target, so nothing in the library is replaced.
        QFile::copy(source, joined(destination, QFileInfo(source).fileName()));
    }
}

void FileSystemManager::onExportClicked(const QList<QUrl>& paths, const QUrl& destinationPath)
{
    for (const QUrl& path : paths)
        m_importMender.mendLibraryOf(path.toLocalFile());
    PackageTransfer().exportZip(paths, destinationPath);
}

void FileSystemManager::onExportOpenedProjectClicked(RendererInterface* rendererInterface, const QUrl& destinationPath)
{
    if (!rendererInterface)
        return;
    const QString project = rendererInterface->openedProject();
    if (project.isEmpty())
        return;
    m_importMender.mendLibraryOf(project);
    // The package carries what the editor holds, saved or not; the project file and the unsaved mark
    // stay as they are, so an export after DISCARD keeps the file as it was.
    const ExportFolder state;
    const QString stateFile = joined(state.path(), QFileInfo(project).fileName());
    if (!state.isValid() || !writeJsonFile(stateFile, rendererInterface->toJson(), false)) {
        PackageTransfer::reportZipResult(PackageTransfer::ImportExportResult::OpenFileError);
        return;
    }
    PackageTransfer().exportZip({QUrl::fromLocalFile(stateFile)}, destinationPath, QFileInfo(project).path());
}

void FileSystemManager::onRemoveFolderClicked(const QUrl& folderPath)
{
    const QString local = folderPath.toLocalFile();
    const QString path = local.isEmpty() ? QString() : QDir::cleanPath(local);
    const QFileInfo info(path);
    const QString workspace = canonicalPath(workspacePath());
    const QString parent = canonicalPath(info.absolutePath());
    // Only a real library folder of the workspace goes.
    const bool isLibrary = !path.isEmpty() && info.isDir() && !isLink(info) && !workspace.isEmpty()
                           && parent == workspace && canonicalPath(path) != workspace;
    if (!isLibrary) {
        MessageEngine::post(MessageId::FileOrFolderInaccessible);
        return;
    }
    // The editor would go on writing into the folder of its project.
    const QString inUse = openProjectLibrary();
    if (!inUse.isEmpty() && canonicalPath(path) == canonicalPath(inUse)) {
        MessageEngine::post(MessageId::LibraryHoldsOpenProject, {info.fileName()});
        return;
    }
    // Not while the library is being mended.
    const StagedImport::LibraryHold hold(path);
    if (!QDir(path).removeRecursively())
        MessageEngine::post(MessageId::FileOrFolderInaccessible);
}

void FileSystemManager::onCreateFolderClicked(const QString& folderName)
{
    const QString workspace = workspacePath();
    const QString library = childPath(workspace, folderName);
    if (library.isEmpty() || !QDir(workspace).mkdir(folderName)) {
        MessageEngine::post(MessageId::FileOrFolderInaccessible);
        return;
    }
    createStandardFolders(library);

    const QString scripts = joined(library, CoreConstants::scriptsFolder);
    const QStringList builtIn = QDir(CoreConstants::builtInScriptsFolder).entryList(QDir::Files);
    for (const QString& name : builtIn) {
        const QString copy = joined(scripts, name);
        if (QFile::copy(joined(CoreConstants::builtInScriptsFolder, name), copy))
            QFile::setPermissions(copy, scriptCopyPermissions);
    }
}

void FileSystemManager::openDocumentation()
{
    const QString folder = applicationFolder();
    const QString english = joined(folder, englishManual);
    const QString polish = joined(folder, polishManual);
    const bool isPolish = m_applicationSettings.languageManager()->installedLanguage() == QLocale::Polish;
    QString chosen = isPolish ? polish : english;
    if (!QFileInfo::exists(chosen)) {
        if (chosen == polish && QFileInfo::exists(english)) {
            chosen = english;
        } else {
            const QDir documentation(folder + QStringLiteral("/documentation"));
            const QStringList pdfs =
                documentation.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Unsorted);
            if (!pdfs.isEmpty())
                chosen = documentation.absoluteFilePath(pdfs.first());
        }
    }
    if (QFileInfo::exists(chosen)) {
        m_urlOpener(QUrl::fromLocalFile(chosen));
        return;
    }
    // Told on screen: a program started from a desktop shows no standard error.
    qWarning().noquote() << QStringLiteral("Cannot open: %1, file does not exist!").arg(chosen);
    MessageEngine::post(MessageId::FileOpeningError);
}

void FileSystemManager::setRootPath(const QString& path)
{
    if (path == m_rootPath)
        return;
    m_rootPath = path;
    emit rootPathChanged(rootPath());
}

void FileSystemManager::prepareProjectFolders(RendererInterface* rendererInterface, const QString& projectPath)
{
    m_renderer = rendererInterface;
    rendererInterface->setIsProjectOpened(false);
    setRootPath(QFileInfo(projectPath).absolutePath());
    m_importMender.mend(m_rootPath);
    rendererInterface->setFontsDirectoryPath(joined(m_rootPath, CoreConstants::fontsFolder));
    rendererInterface->setImagesDirectoryPath(joined(m_rootPath, CoreConstants::imagesFolder));
    rendererInterface->setScriptsFilesDirectoryPath(joined(m_rootPath, CoreConstants::scriptsFolder));
    rendererInterface->setTextFilesDirectoryPath(joined(m_rootPath, CoreConstants::textFilesFolder));
    rendererInterface->setPhpInterpreterPath(phpInterpreterPath());
    m_globalsManager.setGlobalVariablesFolder(joined(m_rootPath, CoreConstants::globalVariablesFolder));
    m_libraryFiles.watchLibrary(m_rootPath);
}

QString FileSystemManager::openProjectLibrary() const
{
    if (!m_renderer || !m_renderer->isProjectOpened() || m_renderer->openedProject().isEmpty())
        return QString();
    return QFileInfo(m_renderer->openedProject()).absolutePath();
}

void FileSystemManager::markProjectOpened(RendererInterface* rendererInterface, const QString& projectPath)
{
    rendererInterface->setIsProjectOpened(true);
    rendererInterface->setOpenedProject(projectPath);
    m_recentProjectsListModel.addProject(::nativeLocalPathName(projectPath));
}

void FileSystemManager::onSettingsSaved()
{
    m_workspaceMend.start(workspacePath());
    m_recentProjectsListModel.filterByLibraryPath(::nativeLocalPathName(workspacePath()));
}

QString FileSystemManager::workspacePath() const
{
    return m_applicationSettings.libraryPath().toLocalFile();
}

QString FileSystemManager::applicationFolder() const
{
    return m_applicationFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_applicationFolder;
}

QString FileSystemManager::phpInterpreterPath() const
{
    return ::phpInterpreterPath(applicationFolder());
}
