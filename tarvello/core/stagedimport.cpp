#include "stagedimport.h"

#include "coreconstants.h"
#include "corefilehelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QWaitCondition>

#include <utility>

namespace {

const QString StagingPattern = QStringLiteral("/.import-XXXXXX");
const QString StagingFilter = QStringLiteral(".import-*");
const QString ReplacedFolder = QStringLiteral(".replaced");
// The import's own files, apart from the staged ones.
const QString ControlFolder = QStringLiteral(".control");
// The renames a commit is about to make, written whole before the first; a crash is undone from it.
const QString JournalName = QStringLiteral(".control/journal");
// The journal's name once every rename is made: what a crash leaves is then only the staging folder.
const QString DoneName = QStringLiteral(".control/done");
const QString LockName = QStringLiteral(".control/lock");
const QString FromKey = QStringLiteral("from");
const QString ToKey = QStringLiteral("to");
const QString RenamesKey = QStringLiteral("renames");

bool isTaken(const QFileInfo& info)
{
    return info.exists() || info.isSymLink();
}

bool isSameFile(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    const QString canonical = QFileInfo(first).canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical == QFileInfo(second).canonicalFilePath();
    return QDir::cleanPath(QFileInfo(first).absoluteFilePath()) == QDir::cleanPath(QFileInfo(second).absoluteFilePath());
}

// The libraries that holds keep now, each by its folder's canonical path.
struct Holds
{
    QMutex mutex;
    QWaitCondition released;
    QSet<QString> libraries;
};

Holds& holds()
{
    static Holds all;
    return all;
}

// Renames that can be taken back, newest first, when a later step fails.
class RenameLog
{
public:
    bool move(const QString& from, const QString& to)
    {
        // Never onto an existing name: the platform's rename refuses to replace here.
        if (!QDir().rename(from, to))
            return false;
        m_done.append({to, from});
        crashPoint();
        return true;
    }
    void undo()
    {
        for (auto it = m_done.crbegin(); it != m_done.crend(); ++it)
            QDir().rename(it->first, it->second);
        m_done.clear();
    }

private:
    QList<std::pair<QString, QString>> m_done;
};

}

StagedImport::StagedImport(const QString& library)
    : m_library(library)
{
    if (library.isEmpty())
        return;
    mend(library);
    m_folder.emplace(library + StagingPattern);
    if (!m_folder->isValid())
        return;
    // Held while this import runs, so that another run's recovery leaves the folder alone.
    QDir(m_folder->path()).mkdir(ControlFolder);
    m_lock = std::make_unique<QLockFile>(QDir(m_folder->path()).filePath(LockName));
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0))
        m_lock.reset();
    createStandardFolders(m_folder->path());
}

void StagedImport::recover(const QString& library)
{
    const QDir root(library);
    const auto filter = QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    for (const QString& name : root.entryList({StagingFilter}, filter)) {
        const QDir staging(root.filePath(name));
        staging.mkdir(ControlFolder);
        QLockFile lock(staging.filePath(LockName));
        lock.setStaleLockTime(0);
        // A live import holds its lock; one that ended by a crash does not.
        if (!lock.tryLock(0))
            continue;
        bool mended = true;
        if (QFileInfo::exists(staging.filePath(JournalName))) {
            // Not every rename was made: each one made is taken back, newest first.
            const QJsonArray renames = readJsonFile(staging.filePath(JournalName), false).value(RenamesKey).toArray();
            for (qsizetype i = renames.size() - 1; i >= 0; --i) {
                const QJsonObject rename = renames.at(i).toObject();
                const QString from = root.filePath(rename.value(FromKey).toString());
                const QString to = root.filePath(rename.value(ToKey).toString());
                if (!isTaken(QFileInfo(from)) && isTaken(QFileInfo(to)) && !QDir().rename(to, from))
                    mended = false;
            }
        } else if (!QFileInfo::exists(staging.filePath(DoneName))) {
            // No list of moves: only files set aside can be put back where their place is free. A folder that
            // still holds any is kept, so no file of the library is ever lost with it.
            const QDir replaced(staging.filePath(ReplacedFolder));
            for (const QString& file : QDir(replaced).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
                if (isTaken(QFileInfo(root.filePath(file))) || !QDir().rename(replaced.filePath(file), root.filePath(file)))
                    mended = false;
            }
            for (const QString& folder : replaced.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                const QDir set(replaced.filePath(folder));
                for (const QString& file : set.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
                    const QString place = root.filePath(folder + u'/' + file);
                    if (isTaken(QFileInfo(place)) || !QDir().rename(set.filePath(file), place))
                        mended = false;
                }
            }
        }
        if (!mended)
            continue; // kept for the next try
        lock.unlock();
        QDir(staging.path()).removeRecursively();
    }
}

void StagedImport::mend(const QString& library)
{
    const LibraryHold hold(library);
    recover(library);
}

void StagedImport::recoverLibraryOf(const QString& file)
{
    if (file.isEmpty())
        return;
    // A library may itself bear a subfolder's name: the folder is mended as well as the one above.
    QDir folder = QFileInfo(file).absoluteDir();
    mend(folder.path());
    if (CoreConstants::librarySubfolders.contains(folder.dirName()) && folder.cdUp())
        mend(folder.path());
}

bool StagedImport::needsMending(const QString& library)
{
    const auto filter = QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    return !QDir(library).entryList({StagingFilter}, filter).isEmpty();
}

StagedImport::LibraryHold::LibraryHold(const QString& library)
{
    // One folder by any of its names.
    const QFileInfo info(library);
    m_key = info.canonicalFilePath();
    if (m_key.isEmpty())
        m_key = QDir::cleanPath(info.absoluteFilePath());
    Holds& all = holds();
    QMutexLocker locker(&all.mutex);
    while (all.libraries.contains(m_key))
        all.released.wait(&all.mutex);
    all.libraries.insert(m_key);
}

StagedImport::LibraryHold::~LibraryHold()
{
    Holds& all = holds();
    QMutexLocker locker(&all.mutex);
    all.libraries.remove(m_key);
    all.released.wakeAll();
}

QStringList StagedImport::stagedFiles() const
{
    const QDir staging(path());
    QStringList files = staging.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& folder : staging.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!CoreConstants::librarySubfolders.contains(folder))
            continue;
        for (const QString& file : QDir(staging.filePath(folder)).entryList(QDir::Files | QDir::Hidden | QDir::System))
            files.append(folder + u'/' + file);
    }
    return files;
}

QStringList StagedImport::conflicts(const QString& keptFile) const
{
    QStringList conflicts;
    for (const QString& file : stagedFiles()) {
        const QString target = QDir(m_library).filePath(file);
        if (isTaken(QFileInfo(target)) && !isSameFile(target, keptFile))
            conflicts.append(nativeLocalPathName(target));
    }
    return conflicts;
}

std::optional<qsizetype> StagedImport::commit(bool replaceExisting, const QString& keptFile,
                                             const std::atomic<bool>* cancelled)
{
    struct Move
    {
        QString staged;
        QString target;
        QString replaced;
    };
    const QDir library(m_library);
    const QDir staging(path());
    QList<Move> moves;
    QSet<QString> folders;
    for (const QString& file : stagedFiles()) {
        const QString target = library.filePath(file);
        if (isSameFile(target, keptFile))
            continue;
        const QFileInfo info(target);
        const bool taken = isTaken(info);
        if (taken && !replaceExisting)
            continue;
        // A link would carry the file elsewhere, and a folder is not ours to replace.
        if (taken && (info.isSymLink() || !info.isFile()))
            return std::nullopt;
        const QString folder = QFileInfo(file).path();
        if (folder != u'.')
            folders.insert(folder);
        moves.append({staging.filePath(file), target,
                      taken ? staging.filePath(ReplacedFolder + u'/' + file) : QString()});
    }

    if (!staging.mkpath(ReplacedFolder))
        return std::nullopt;
    QStringList made;
    const auto removeMade = [&made, &library] {
        for (auto it = made.crbegin(); it != made.crend(); ++it)
            library.rmdir(*it);
    };
    for (const QString& folder : std::as_const(folders)) {
        const QFileInfo info(library.filePath(folder));
        const bool usable = info.isDir() && !info.isSymLink() && !info.isJunction();
        const bool madeNow = !usable && !isTaken(info) && library.mkdir(folder);
        if (madeNow)
            made.append(folder);
        if ((!usable && !madeNow) || !staging.mkpath(ReplacedFolder + u'/' + folder)) {
            removeMade();
            return std::nullopt;
        }
    }

    // The staged files were written without a flush each: they reach the disk together now, before the
    // journal names them, so every rename it lists moves a whole file. Until the journal is written a
    // cancel leaves the library as it was.
    const auto stopped = [cancelled] { return cancelled && cancelled->load(); };
    if (stopped() || !syncFolderTree(staging.path()) || stopped()) {
        removeMade();
        return std::nullopt;
    }

    QJsonArray renames;
    const auto journal = [&renames, &library](const QString& from, const QString& to) {
        renames.append(QJsonObject{{FromKey, library.relativeFilePath(from)}, {ToKey, library.relativeFilePath(to)}});
    };
    for (const Move& move : std::as_const(moves)) {
        if (!move.replaced.isEmpty())
            journal(move.target, move.replaced);
        journal(move.staged, move.target);
    }
    if (!writeJsonFile(staging.filePath(JournalName), QJsonObject{{RenamesKey, renames}}, false)) {
        removeMade();
        return std::nullopt;
    }

    RenameLog log;
    QSet<QString> renamedIn;
    if (!made.isEmpty())
        renamedIn.insert(library.path());
    for (const Move& move : std::as_const(moves)) {
        if ((!move.replaced.isEmpty() && !log.move(move.target, move.replaced)) || !log.move(move.staged, move.target)) {
            log.undo();
            removeMade();
            return std::nullopt;
        }
        for (const QString& path : {move.staged, move.target, move.replaced}) {
            if (!path.isEmpty())
                renamedIn.insert(QFileInfo(path).path());
        }
    }
    // Every folder a rename touched, once: the renames reach the disk before the journal says they are done.
    for (const QString& folder : std::as_const(renamedIn)) {
        if (!syncFolderEntries(folder)) {
            log.undo();
            removeMade();
            return std::nullopt;
        }
    }
    // From here a crash leaves the import made; the staging folder goes with the object or the next recovery.
    QDir().rename(staging.filePath(JournalName), staging.filePath(DoneName));
    crashPoint();
    return moves.size();
}
