#include "filechangewatcher.h"

#include <QFileInfo>

FileChangeWatcher::FileChangeWatcher(const KnownFileContent& known, QObject* parent)
    : QObject(parent)
    , m_known(known)
{
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &FileChangeWatcher::check);
    // A save that writes a new file and renames it over the old one (as this program's own saves
    // do) ends the watch of the old file; the folder tells of the new one.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &FileChangeWatcher::check);
}

void FileChangeWatcher::follow()
{
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    m_filePath = m_known.filePath();
    if (!m_filePath.isEmpty()) {
        const QFileInfo file(m_filePath);
        m_watcher.addPath(file.absolutePath());
        if (file.exists())
            m_watcher.addPath(m_filePath);
    }
    if (m_changed) {
        m_changed = false;
        emit changedChanged(false);
    }
}

void FileChangeWatcher::check()
{
    if (m_filePath.isEmpty())
        return;
    if (!m_watcher.files().contains(m_filePath) && QFileInfo::exists(m_filePath))
        m_watcher.addPath(m_filePath);
    // This program's own saves leave the file as it remembers it, so they never count.
    const bool changed = m_known.filePath() == m_filePath && m_known.changedOnDisk();
    if (changed == m_changed)
        return;
    m_changed = changed;
    emit changedChanged(changed);
}
