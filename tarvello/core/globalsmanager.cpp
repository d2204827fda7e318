#include "globalsmanager.h"

#include "coreconstants.h"
#include "corefilehelpers.h"
#include "globalvariableeditorsinterface.h"
#include "globalvariablefiles.h"
#include "importmender.h"
#include "messageengine.h"
#include "stagedimport.h"

#include "interfaces/variablecontentinterface.h"
#include "project/globalvariablesmanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QUuid>

namespace {

using VariableType = ObjectInterface::PrintoutsObjectVariableType;
using MessageEngineInterface::MessageId;

QString freshTemporaryName()
{
    QString name;
    do {
        name = QUuid::createUuid().toString(QUuid::WithoutBraces);
    } while (GlobalVariablesManager::variable(name));
    return name;
}

// Long enough to take in the notices of one copy, short enough to go unnoticed.
constexpr int ReloadDelayMs = 100;

} // namespace

GlobalsManager::GlobalsManager()
{
    m_reloadDelay.setSingleShot(true);
    m_reloadDelay.setInterval(ReloadDelayMs);
    connect(&m_reloadDelay, &QTimer::timeout, this, &GlobalsManager::reloadGlobalVariables);
    connect(this, &QFileSystemWatcher::directoryChanged, &m_reloadDelay, qOverload<>(&QTimer::start));
    // A file rewritten in place leaves its folder's entries as they were.
    connect(this, &QFileSystemWatcher::fileChanged, &m_reloadDelay, qOverload<>(&QTimer::start));
    connect(&m_editedWatch, &FileChangeWatcher::changedChanged, this, &GlobalsManager::onEditedFileChanged);
}

GlobalsManager::~GlobalsManager() = default;

void GlobalsManager::setVariableEditors(std::unique_ptr<GlobalVariableEditorsInterface> editors)
{
    m_editors = std::move(editors);
}

void GlobalsManager::setGlobalVariablesFolder(const QString& folder)
{
    if (folder == m_watchedFolder)
        return;
    if (directories().contains(m_watchedFolder))
        removePath(m_watchedFolder);
    m_watchedFolder = folder;
    m_toldUnreadable.clear();
    m_reloadDelay.stop();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        addPath(folder);
    reloadGlobalVariables();
}

void GlobalsManager::reloadGlobalVariables()
{
    // Replacing the registry under the open editor would leave its wrapper on freed engines.
    if (isEditing()) {
        m_reloadPending = true;
        return;
    }
    m_reloadPending = false;

    GlobalVariablesManager::removeAll();
    QSet<QString> unreadable;
    QStringList untold;
    const QMap<QString, QStringList> files = GlobalVariableFiles::byRegistryName(m_watchedFolder);
    watchVariableFiles(files);
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // One file per name; the others are named, never loaded over it.
        const QString& used = it->first();
        if (it->size() > 1)
            MessageEngine::post(MessageId::GlobalVariableFilesShareName, {it.key(), used, listedNames(it->mid(1))});
        const QJsonObject json = readJsonFile(QStringLiteral("%1/%2").arg(m_watchedFolder, used), false, m_fileSizeLimit);
        if (json.isEmpty()) {
            unreadable.insert(used);
            if (!m_toldUnreadable.contains(used))
                untold.append(used);
            continue;
        }
        GlobalVariablesManager::setVariable(it.key(), json);
    }
    // A file still unreadable was told of before; one that comes back after being read or removed is again.
    m_toldUnreadable = unreadable;
    if (!untold.isEmpty())
        MessageEngine::post(MessageId::GlobalVariableFilesNotLoaded, {listedNames(untold)});

    QStringList calendars;
    QStringList counters;
    QStringList shiftCodes;
    for (const auto& [name, variable] : GlobalVariablesManager::globalVariables()) {
        switch (variable->variableType()) {
        case VariableType::Calendar:
            calendars.append(name);
            break;
        case VariableType::Counter:
            counters.append(name);
            break;
        case VariableType::ShiftCode:
            shiftCodes.append(name);
            break;
        default:
            break;
        }
    }
    setGlobalCalendars(calendars);
    setGlobalCounters(counters);
    setGlobalShiftCodes(shiftCodes);
    emit globalVariablesReloaded();
}

QObject* GlobalsManager::getGlobalVariableInterfaceWrapper(const QUrl& filePath)
{
    return getGlobalVariableInterfaceWrapper(filePath, QString());
}

QObject* GlobalsManager::getGlobalVariableInterfaceWrapper(const QUrl& filePath, const QString& loadedName)
{
    const QString path = filePath.toLocalFile();
    const QFileInfo file(path);
    const bool inWatchedFolder = isWatchedFolder(file.absolutePath());
    // A manager made without the program's mender (QML, tests) mends without telling.
    if (loadedName.isEmpty() && m_importMender)
        m_importMender->mendLibraryOf(path);
    else if (loadedName.isEmpty())
        StagedImport::recoverLibraryOf(path);

    if (!loadedName.isEmpty()) {
        m_editedName = loadedName;
        m_isTemporary = !inWatchedFolder;
    } else if (inWatchedFolder) {
        m_editedName = GlobalVariableFiles::registryName(file.fileName());
        m_isTemporary = false;
        // A file the registry could not take (a FIFO, a link to a device, one too large) says why now.
        if (!GlobalVariablesManager::variable(m_editedName)) {
            const QJsonObject json = readVariableFile(path);
            if (json.isEmpty()) {
                endEdit();
                return nullptr;
            }
            GlobalVariablesManager::setVariable(m_editedName, json);
        }
    } else {
        const QJsonObject json = readVariableFile(path);
        if (json.isEmpty()) {
            endEdit();
            return nullptr;
        }
        m_editedName = freshTemporaryName();
        m_isTemporary = true;
        GlobalVariablesManager::setVariable(m_editedName, json);
    }

    m_loadedProperties = GlobalVariablesManager::variableProperties(m_editedName);
    m_editedFilePath = path;
    m_editedOnDisk.rememberFromDisk(path);
    m_editedWatch.follow();

    std::unique_ptr<EditedVariableInterface> wrapper;
    VariableContentInterface* variable = GlobalVariablesManager::variable(m_editedName);
    if (variable && m_editors)
        wrapper = m_editors->makeEditor(variable);
    if (!wrapper) {
        // No edit begins, so an entry made only for it would never be removed.
        if (m_isTemporary)
            GlobalVariablesManager::removeVariable(m_editedName);
        endEdit();
        return nullptr;
    }

    retireWrapper();
    m_editedWrapper = std::move(wrapper);
    // An entry added or taken away, as a snapshot of the project would, first takes what was typed.
    connect(m_editedWrapper.get(), &EditedVariableInterface::propertyAboutToBeModified, this,
            &GlobalsManager::handOnTypedText);
    return m_editedWrapper.get();
}

QObject* GlobalsManager::onCreateGlobalVariableClicked(const QUrl& folderPath, const QString& variableName,
                                                       GlobalsManager::GlobalVariableTypes variableType)
{
    const QString libraryPath = folderPath.toLocalFile();
    const QString folder = QStringLiteral("%1/%2").arg(libraryPath, CoreConstants::globalVariablesFolder);
    const QString filePath =
        childPath(folder, QStringLiteral("%1.%2").arg(variableName, CoreConstants::globalVariableSuffix));
    // Whichever library it is: an existing file keeps its variable, as an existing project keeps its own.
    if (libraryPath.isEmpty() || filePath.isEmpty() || isTakenPath(filePath)) {
        MessageEngine::post(MessageId::FileOrFolderInaccessible);
        return nullptr;
    }

    const bool inWatchedFolder = isWatchedFolder(folder);
    const QString name = inWatchedFolder ? variableName : freshTemporaryName();
    // A taken name would make the file and the editor show another variable's settings.
    VariableContentInterface* created =
        GlobalVariablesManager::createVariable(name, static_cast<VariableType>(variableType));
    if (!created) {
        MessageEngine::post(MessageId::FileOrFolderInaccessible);
        return nullptr;
    }

    if (!writeJsonFile(filePath, GlobalVariablesManager::variableProperties(name), true, m_fileSizeLimit))
        return nullptr;

    if (inWatchedFolder) {
        switch (created->variableType()) {
        case VariableType::Calendar:
            setGlobalCalendars(m_globalCalendars + QStringList{name});
            break;
        case VariableType::Counter:
            setGlobalCounters(m_globalCounters + QStringList{name});
            break;
        case VariableType::ShiftCode:
            setGlobalShiftCodes(m_globalShiftCodes + QStringList{name});
            break;
        default:
            break;
        }
    }

    return getGlobalVariableInterfaceWrapper(QUrl::fromLocalFile(filePath), name);
}

QJsonObject GlobalsManager::readVariableFile(const QString& path, QByteArray* bytes) const
{
    const std::optional<QByteArray> data = readLibraryFile(path, true, m_fileSizeLimit);
    if (!data)
        return {};
    if (bytes)
        *bytes = *data;
    return parseJsonObject(*data, true);
}

bool GlobalsManager::importVariableFile(const QString& source, const QString& folder) const
{
    QByteArray bytes;
    if (folder.isEmpty() || readVariableFile(source, &bytes).isEmpty())
        return false;
    // The bytes checked are the bytes written: the source may change meanwhile.
    QFile target(QStringLiteral("%1/%2").arg(folder, QFileInfo(source).fileName()));
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    if (target.write(bytes) != bytes.size() || !flushToDisk(target)) {
        target.remove();
        return false;
    }
    return true;
}

void GlobalsManager::handOnTypedText()
{
    // What is handed on changes the variable again.
    if (!isEditing() || m_handingOnTypedText)
        return;
    m_handingOnTypedText = true;
    emit aboutToChangeEditedVariable();
    m_handingOnTypedText = false;
}

bool GlobalsManager::isEditedVariableModified()
{
    handOnTypedText();
    return isEditing() && GlobalVariablesManager::variableProperties(m_editedName) != m_loadedProperties;
}

bool GlobalsManager::editedFileChangedOnDisk() const
{
    return isEditing() && m_editedOnDisk.changedOnDisk();
}

QObject* GlobalsManager::editedVariable() const
{
    return m_editedWrapper.get();
}

bool GlobalsManager::onSaveGlobalVariableClicked(bool replaceChangedFile)
{
    if (!isEditing())
        return true;
    handOnTypedText();
    if (!replaceChangedFile && editedFileChangedOnDisk())
        return false;
    // Unwritten, the values stay in the editor for another try, and leave the registry with a cancel:
    // no project may take up settings that no file holds.
    if (!writeJsonFile(m_editedFilePath, GlobalVariablesManager::variableProperties(m_editedName), true,
                       m_fileSizeLimit))
        return false;
    if (m_isTemporary)
        GlobalVariablesManager::removeVariable(m_editedName);
    else
        emit globalVariableChanged(m_editedName);
    endEdit();
    return true;
}

bool GlobalsManager::onReloadGlobalVariableClicked()
{
    if (!isEditing())
        return false;
    const std::optional<QByteArray> bytes = readLibraryFile(m_editedFilePath, true, m_fileSizeLimit);
    if (!bytes)
        return false;
    const QJsonObject json = parseJsonObject(*bytes, true);
    if (json.isEmpty())
        return false;
    GlobalVariablesManager::setVariable(m_editedName, json);
    m_loadedProperties = GlobalVariablesManager::variableProperties(m_editedName);
    m_editedOnDisk.remember(m_editedFilePath, *bytes);
    m_editedWatch.follow();
    m_editedWrapper->reloadProperties();
    // The open project takes up the variable as its file now holds it, as after a save.
    if (!m_isTemporary)
        emit globalVariableChanged(m_editedName);
    return true;
}

void GlobalsManager::onEditedFileChanged(bool changed)
{
    emit editedFileChangedElsewhereChanged();
    if (changed && isEditing())
        MessageEngine::post(MessageId::GlobalVariableFileChangedOnDisk, {nativeLocalPathName(m_editedFilePath)});
}

void GlobalsManager::onRejectGlobalVariableClicked()
{
    if (!isEditing())
        return;
    if (m_isTemporary)
        GlobalVariablesManager::removeVariable(m_editedName);
    else
        GlobalVariablesManager::setVariable(m_editedName, m_loadedProperties);
    endEdit();
}

void GlobalsManager::endEdit()
{
    m_loadedProperties = QJsonObject();
    m_editedName.clear();
    m_editedFilePath.clear();
    m_editedOnDisk.forget();
    m_editedWatch.follow();
    m_isTemporary = false;
    retireWrapper();
    // Queued, so that the editor has dropped its wrapper before the registry's engines are replaced.
    if (m_reloadPending) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_reloadPending)
                    reloadGlobalVariables();
            },
            Qt::QueuedConnection);
    }
}

void GlobalsManager::retireWrapper()
{
    // The QML caller still holds the wrapper until its handler returns, and the registry may already
    // have let go of the variable behind it.
    if (m_editedWrapper)
        m_editors->retire(std::move(m_editedWrapper), this);
}

void GlobalsManager::watchVariableFiles(const QMap<QString, QStringList>& filesByName)
{
    // Every path anew: a file replaced under its name is another file, which the old watch never sees.
    const QStringList watched = files();
    if (!watched.isEmpty())
        removePaths(watched);
    QStringList wanted;
    for (const QStringList& names : filesByName) {
        for (const QString& name : names)
            wanted.append(QStringLiteral("%1/%2").arg(m_watchedFolder, name));
    }
    if (!wanted.isEmpty())
        addPaths(wanted);
}

bool GlobalsManager::isWatchedFolder(const QString& folder) const
{
    if (m_watchedFolder.isEmpty())
        return false;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(m_watchedFolder).canonicalFilePath();
}

void GlobalsManager::setGlobalCalendars(const QStringList& calendars)
{
    if (calendars == m_globalCalendars)
        return;
    m_globalCalendars = calendars;
    emit globalCalendarsChanged();
}

void GlobalsManager::setGlobalCounters(const QStringList& counters)
{
    if (counters == m_globalCounters)
        return;
    m_globalCounters = counters;
    emit globalCountersChanged();
}

void GlobalsManager::setGlobalShiftCodes(const QStringList& shiftCodes)
{
    if (shiftCodes == m_globalShiftCodes)
        return;
    m_globalShiftCodes = shiftCodes;
    emit globalShiftCodesChanged();
}
