#include "stagedimport.h"

#include "coreconstants.h"
#include "corefilehelpers.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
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
// A lock file holds a process id, a host and an application name.
constexpr qint64 MaxLockFileSize = 4096;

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

// Joined as text: QDir::filePath takes a name that begins with ":" for a resource path and returns it
// alone, and the platform's rename then finds it in the working folder.
QString inFolder(const QString& folder, const QString& name)
{
    return folder + u'/' + name;
}

bool isLink(const QFileInfo& info)
{
    return info.isSymLink() || info.isJunction();
}

// What an import makes for itself is a real folder or a plain file, never reached through a link.
bool isOwnFolder(const QFileInfo& info)
{
    return info.isDir() && !isLink(info);
}

bool isOwnFile(const QFileInfo& info)
{
    return info.isFile() && !isLink(info);
}

// A name as commit writes it: a plain file name at the library's top level or in one of its standard
// folders, checked as a package's entry names are.
bool isLibraryFileName(const QString& name)
{
    if (!isSafeEntryName(name) || name.contains(u'\\'))
        return false;
    const QStringList parts = name.split(u'/');
    const QString& file = parts.constLast();
    if (file.isEmpty() || file == u'.')
        return false;
    return parts.size() == 1 || (parts.size() == 2 && CoreConstants::librarySubfolders.contains(parts.constFirst()));
}

// A library folder an import writes into: a real folder, or a link that leads to a folder of the library.
bool isFolderWithin(const QString& root, const QFileInfo& info)
{
    return isOwnFolder(info) || (isLink(info) && info.isDir() && leadsWithin(root, info.filePath()));
}

// A place recovery may rename from or to: every folder on the way below the root is a folder of the root,
// the place is no link, and its folder, links resolved, lies in the root. A missing folder takes no rename.
bool isOwnPlace(const QString& root, const QString& relative)
{
    QString folder = root;
    const QStringList parts = relative.split(u'/');
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        folder += u'/' + parts.at(i);
        const QFileInfo info(folder);
        if (isTaken(info) && !isFolderWithin(root, info))
            return false;
    }
    const QString place = inFolder(root, relative);
    return !QFileInfo(place).dir().exists() || isInside(root, place);
}

// One rename recovery makes: the file at current goes back to back, where back is free.
struct Rename
{
    QString back;
    QString current;
    // Set for files set aside without a journal: one that cannot go back keeps the staging folder.
    bool mustMove = false;
};

// A journal entry as commit writes it: a library file set aside under the same name in .replaced, or a
// staged file moved to the same name in the library; what moves back must be a plain file.
std::optional<Rename> ownRename(const QDir& library, const QDir& staging, const QString& from, const QString& to)
{
    const QString stagedPrefix = staging.dirName() + u'/';
    const QString replacedPrefix = stagedPrefix + ReplacedFolder + u'/';
    QString file;
    QString stagedSide;
    if (to.startsWith(replacedPrefix) && QStringView(to).mid(replacedPrefix.size()) == from) {
        file = from;
        stagedSide = ReplacedFolder + u'/' + file;
    } else if (from.startsWith(stagedPrefix) && QStringView(from).mid(stagedPrefix.size()) == to) {
        file = to;
        stagedSide = file;
    } else {
        return std::nullopt;
    }
    if (!isLibraryFileName(file) || !isOwnPlace(library.path(), file) || !isOwnPlace(staging.path(), stagedSide))
        return std::nullopt;
    const QFileInfo moved(inFolder(library.path(), to));
    if (isTaken(moved) && !isOwnFile(moved))
        return std::nullopt;
    return Rename{inFolder(library.path(), from), inFolder(library.path(), to)};
}

// The journal's renames, newest first; nothing when it is not a journal exactly as commit writes it.
std::optional<QList<Rename>> journalRenames(const QDir& library, const QDir& staging)
{
    const QString path = staging.filePath(JournalName);
    if (!isOwnFile(QFileInfo(path)))
        return std::nullopt;
    const std::optional<QByteArray> data = readLibraryFile(path, false);
    if (!data)
        return std::nullopt;
    const QJsonObject journal = parseJsonObject(*data, false);
    if (journal.keys() != QStringList{RenamesKey} || !journal.value(RenamesKey).isArray())
        return std::nullopt;
    QList<Rename> renames;
    for (const QJsonValue& value : journal.value(RenamesKey).toArray()) {
        const QJsonObject entry = value.toObject();
        if (!value.isObject() || entry.size() != 2 || !entry.value(FromKey).isString() || !entry.value(ToKey).isString())
            return std::nullopt;
        const std::optional<Rename> rename
            = ownRename(library, staging, entry.value(FromKey).toString(), entry.value(ToKey).toString());
        if (!rename)
            return std::nullopt;
        renames.prepend(*rename);
    }
    return renames;
}

// Without a journal only files set aside can be put back: plain files at the top of .replaced or in
// its standard folders, and nothing else there.
std::optional<QList<Rename>> setAsideRenames(const QDir& library, const QDir& staging)
{
    const QFileInfo replacedInfo(staging.filePath(ReplacedFolder));
    if (!isTaken(replacedInfo))
        return QList<Rename>();
    if (!isOwnFolder(replacedInfo))
        return std::nullopt;
    const auto all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    QList<std::pair<QString, QFileInfo>> files;
    for (const QFileInfo& entry : QDir(replacedInfo.filePath()).entryInfoList(all, QDir::Name)) {
        if (!isOwnFolder(entry)) {
            files.append({entry.fileName(), entry});
            continue;
        }
        if (!CoreConstants::librarySubfolders.contains(entry.fileName()))
            return std::nullopt;
        for (const QFileInfo& file : QDir(entry.filePath()).entryInfoList(all, QDir::Name))
            files.append({entry.fileName() + u'/' + file.fileName(), file});
    }
    QList<Rename> renames;
    for (const auto& [name, file] : std::as_const(files)) {
        if (!isOwnFile(file) || !isLibraryFileName(name) || !isOwnPlace(library.path(), name))
            return std::nullopt;
        renames.append({inFolder(library.path(), name), file.filePath(), true});
    }
    return renames;
}

// Removing the folder must only ever remove what lies in it: an import makes no link anywhere there.
bool holdsNoLink(const QDir& staging)
{
    QDirIterator it(staging.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (isLink(it.fileInfo()))
            return false;
    }
    return true;
}

// What recovery is to do in a staging folder a crash left, read without trusting it: a library may have
// been copied from elsewhere, so its records are outside input. Nothing when they name anything an import
// never makes, or cannot be read; recovery then leaves the folder as it is.
std::optional<QList<Rename>> plannedRenames(const QDir& library, const QDir& staging)
{
    const QFileInfo control(staging.filePath(ControlFolder));
    const QFileInfo lock(staging.filePath(LockName));
    // The lock file a crash left is read by the lock: only a small plain file is.
    if (isLink(QFileInfo(staging.path())) || (isTaken(control) && !isOwnFolder(control))
        || (isTaken(lock) && (!isOwnFile(lock) || lock.size() > MaxLockFileSize)) || !holdsNoLink(staging))
        return std::nullopt;
    const QFileInfo journal(staging.filePath(JournalName));
    const QFileInfo done(staging.filePath(DoneName));
    // Commit renames the one into the other, so both at once are no import's.
    if (isTaken(journal) && isTaken(done))
        return std::nullopt;
    if (isTaken(journal))
        return journalRenames(library, staging);
    if (isTaken(done))
        return isOwnFile(done) ? std::optional(QList<Rename>()) : std::nullopt;
    return setAsideRenames(library, staging);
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

bool StagedImport::recover(const QString& library)
{
    const QDir root(library);
    bool ownRecords = true;
    const auto filter = QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    for (const QString& name : root.entryList({StagingFilter}, filter)) {
        const QDir staging(root.filePath(name));
        // Read before anything is made there, so a folder that is no import's own gets not even a lock;
        // read again when refused, as an import still running elsewhere may just be renaming its journal.
        if (!plannedRenames(root, staging) && !plannedRenames(root, staging)) {
            ownRecords = false;
            continue;
        }
        staging.mkdir(ControlFolder);
        QLockFile lock(staging.filePath(LockName));
        lock.setStaleLockTime(0);
        // A live import holds its lock; one that ended by a crash does not.
        if (!lock.tryLock(0))
            continue;
        // Read again under the lock: an import that was still running may have moved on meanwhile.
        const std::optional<QList<Rename>> renames = plannedRenames(root, staging);
        if (!renames) {
            ownRecords = false;
            continue;
        }
        bool mended = true;
        for (const Rename& rename : *renames) {
            // A journal's rename that was never made is passed over; a file set aside that cannot go back
            // keeps the folder, so no file of the library is ever lost with it.
            if (isTaken(QFileInfo(rename.back)) || !isTaken(QFileInfo(rename.current))) {
                mended = mended && !rename.mustMove;
                continue;
            }
            if (!QDir().rename(rename.current, rename.back))
                mended = false;
        }
        if (!mended)
            continue; // kept for the next try
        lock.unlock();
        QDir(staging.path()).removeRecursively();
    }
    return ownRecords;
}

bool StagedImport::mend(const QString& library)
{
    const LibraryHold hold(library);
    return recover(library);
}

QStringList StagedImport::recoverLibraryOf(const QString& file)
{
    if (file.isEmpty())
        return {};
    // A library may itself bear a subfolder's name: the folder is mended as well as the one above.
    QDir folder = QFileInfo(file).absoluteDir();
    QStringList untouched;
    if (!mend(folder.path()))
        untouched.append(folder.path());
    if (CoreConstants::librarySubfolders.contains(folder.dirName()) && folder.cdUp() && !mend(folder.path()))
        untouched.append(folder.path());
    return untouched;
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
        const QString target = inFolder(QDir(m_library).path(), file);
        const QFileInfo info(target);
        if (isTaken(info) && !info.isDir() && !isSameFile(target, keptFile))
            conflicts.append(nativeLocalPathName(target));
    }
    return conflicts;
}

QStringList StagedImport::folderConflicts() const
{
    QStringList folders;
    for (const QString& file : stagedFiles()) {
        const QString target = inFolder(QDir(m_library).path(), file);
        if (QFileInfo(target).isDir())
            folders.append(nativeLocalPathName(target));
    }
    return folders;
}

QString StagedImport::linkLeadingOutside() const
{
    const QDir library(m_library);
    for (const QString& file : stagedFiles()) {
        const QString folder = QFileInfo(file).path();
        if (folder == u'.')
            continue;
        const QFileInfo info(library.filePath(folder));
        if (isLink(info) && !isFolderWithin(library.path(), info))
            return nativeLocalPathName(info.filePath());
    }
    return {};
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
        const QString target = inFolder(library.path(), file);
        if (isSameFile(target, keptFile))
            continue;
        const QFileInfo info(target);
        const bool taken = isTaken(info);
        // A folder of the file's name is never replaced, whatever the answer.
        if ((taken && !replaceExisting) || info.isDir())
            continue;
        // A link would carry the file elsewhere, and a folder is not ours to replace.
        if (taken && (info.isSymLink() || !info.isFile()))
            return std::nullopt;
        const QString folder = QFileInfo(file).path();
        if (folder != u'.')
            folders.insert(folder);
        moves.append({inFolder(staging.path(), file), target,
                      taken ? inFolder(staging.path(), ReplacedFolder + u'/' + file) : QString()});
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
        const bool usable = isFolderWithin(library.path(), info);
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
