#include "exportfolder.h"

#include "packagetransfer.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

namespace {

const QString LockName = QStringLiteral(".export.lock");

} // namespace

ExportFolder::ExportFolder()
    : m_path(PackageTransfer::createTemporaryFolder())
{
    if (!QFileInfo(m_path).isDir())
        return;
    m_lock = std::make_unique<QLockFile>(QDir(m_path).filePath(LockName));
    m_lock->setStaleLockTime(0); // only the owner's end frees it, however long the export takes
    if (!m_lock->tryLock(0))
        m_lock.reset();
}

ExportFolder::~ExportFolder()
{
    if (m_lock)
        m_lock->unlock();
    if (!m_path.isEmpty())
        QDir(m_path).removeRecursively(); // does not follow links
}

void ExportFolder::removeLeftovers()
{
    const QDir temporary(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
    for (const QString& name : temporary.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        // Only folders this program makes: a bare UUID name with the program's lock inside.
        if (QUuid::fromString(name).isNull() || name.startsWith(u'{'))
            continue;
        const QString folder = temporary.filePath(name);
        const QString lockPath = QDir(folder).filePath(LockName);
        if (!QFileInfo(lockPath).isFile())
            continue;
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);
        // Held only while the process that made it runs; a crashed run's lock is taken over.
        if (!lock.tryLock(0))
            continue;
        lock.unlock();
        QDir(folder).removeRecursively();
    }
}
