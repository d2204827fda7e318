#include "applicationsettings.h"

#include "coreconstants.h"
#include "corefilehelpers.h"
#include "messageengine.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>

using MessageEngineInterface::MessageId;

namespace {

// File system types that live on another machine; Qt tells a mount's type but not whether it is remote.
const QList<QByteArray> networkFileSystemTypes = {
    "nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "coda", "ceph", "fuse.sshfs", "fuse.glusterfs",
};

// The path itself, or the closest folder above it that exists: a folder yet to be made lands on that mount.
QString nearestExistingPath(const QString& path)
{
    QString probe = QFileInfo(path).absoluteFilePath();
    while (!QFileInfo::exists(probe)) {
        const QString parent = QFileInfo(probe).path();
        if (parent == probe)
            break;
        probe = parent;
    }
    return probe;
}

// The "Tarvello" folder of the first Documents location that has or can make it.
QString defaultWorkspaceFolder()
{
    QDir dir(QDir::currentPath());
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    for (const QString& location : locations) {
        if (!isLocalPath(location))
            continue;
        dir.setPath(location);
        if (dir.mkpath(CoreConstants::defaultWorkspaceFolderName)) {
            dir.setPath(dir.filePath(CoreConstants::defaultWorkspaceFolderName));
            break;
        }
    }
    return dir.absolutePath();
}

} // namespace

bool isLocalPath(const QString& path)
{
    if (path.startsWith(QLatin1String("//")) || path.startsWith(QLatin1String("\\\\")))
        return false;
    if (path.isEmpty())
        return true;
    const QStorageInfo storage(nearestExistingPath(path));
    return !storage.isValid() || !networkFileSystemTypes.contains(storage.fileSystemType());
}

ApplicationSettings::ApplicationSettings(QObject* parent)
    : QObject(parent)
{
    const QString stored = QSettings().value(CoreConstants::libraryPathSettingsKey).toString();
    if (stored.isEmpty()) {
        const QString folder = defaultWorkspaceFolder();
        setLibraryPath(QUrl::fromLocalFile(folder));
        QSettings().setValue(CoreConstants::libraryPathSettingsKey, folder);
        MessageEngine::post(MessageId::ProjectPathInformation, {nativeLocalPathName(folder)});
    } else {
        applyStoredLibraryPath(stored);
    }
    applyStoredMetricSystem();
}

void ApplicationSettings::setLibraryPath(const QUrl& libraryPath)
{
    if (libraryPath == m_libraryPath)
        return;
    if (!isLocalPath(libraryPath.toLocalFile()))
        MessageEngine::post(MessageId::InvalidWorkspacePathError);
    m_libraryPath = libraryPath;
    emit libraryPathChanged();
}

void ApplicationSettings::setMetricSystem(bool metricSystem)
{
    if (metricSystem == m_metricSystem)
        return;
    m_metricSystem = metricSystem;
    emit metricSystemChanged();
}

void ApplicationSettings::saveSettings()
{
    m_languageManager.saveLanguage();
    QSettings settings;
    settings.setValue(CoreConstants::libraryPathSettingsKey, m_libraryPath.toLocalFile());
    settings.setValue(CoreConstants::metricSystemSettingsKey, m_metricSystem);
    settings.sync();
    // The store keeps its old file when the new one cannot be written whole.
    if (settings.status() != QSettings::NoError)
        MessageEngine::post(MessageId::FileSavingError);
    emit settingsHaveBeenSaved();
}

void ApplicationSettings::loadSettings()
{
    m_languageManager.loadLanguage();
    applyStoredLibraryPath(QSettings().value(CoreConstants::libraryPathSettingsKey).toString());
    applyStoredMetricSystem();
}

void ApplicationSettings::applyStoredLibraryPath(const QString& storedPath)
{
    if (!storedPath.isEmpty() && QDir().mkpath(storedPath)) {
        setLibraryPath(QUrl::fromLocalFile(storedPath));
        return;
    }
    // The stored choice stays in the store (the folder may be back next time, say on a drive plugged in
    // again); this run works in the default folder, and the user is told.
    setLibraryPath(QUrl::fromLocalFile(defaultWorkspaceFolder()));
    MessageEngine::post(MessageId::FileOrFolderInaccessible);
}

void ApplicationSettings::applyStoredMetricSystem()
{
    const QSettings settings;
    if (settings.contains(CoreConstants::metricSystemSettingsKey))
        setMetricSystem(settings.value(CoreConstants::metricSystemSettingsKey).toBool());
    else
        setMetricSystem(QLocale::system().measurementSystem() == QLocale::MetricSystem);
}
