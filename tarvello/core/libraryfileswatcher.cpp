#include "libraryfileswatcher.h"

#include "coreconstants.h"

#include "project/filelookup.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

namespace {

// The folders whose files the library reads while a project is open; the global variables are the
// global-variable manager's.
const QStringList assetFolders{CoreConstants::fontsFolder, CoreConstants::imagesFolder, CoreConstants::scriptsFolder,
                               CoreConstants::textFilesFolder};

} // namespace

LibraryFilesWatcher::LibraryFilesWatcher(QObject* parent)
    : QObject(parent)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(quietPeriodMs);
    connect(&m_quiet, &QTimer::timeout, this, &LibraryFilesWatcher::tellChange);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &LibraryFilesWatcher::noteChange);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &LibraryFilesWatcher::noteChange);
}

void LibraryFilesWatcher::watchLibrary(const QString& library)
{
    if (library == m_library)
        return;
    m_library = library;
    m_quiet.stop();
    rewatch();
}

void LibraryFilesWatcher::noteChange()
{
    m_quiet.start();
}

void LibraryFilesWatcher::tellChange()
{
    rewatch();
    emit filesChanged();
}

void LibraryFilesWatcher::rewatch()
{
    QSet<QString> wanted;
    if (!m_library.isEmpty()) {
        for (const QString& folder : assetFolders) {
            // Only what the library's look-up reaches: links that lead out of the folder are left aside.
            FileLookup::walk(
                QDir(m_library).filePath(folder), [&wanted](const QString& found) { wanted.insert(found); },
                [&wanted](const QFileInfo& file) {
                    wanted.insert(file.absoluteFilePath());
                    return false;
                });
        }
    }
    // Every path anew: a file replaced under its name is another file, which the old watch never sees.
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    if (!wanted.isEmpty())
        m_watcher.addPaths(QStringList(wanted.cbegin(), wanted.cend()));
}
