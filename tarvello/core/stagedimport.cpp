#include "stagedimport.h"

#include "coreconstants.h"
#include "corefilehelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QSet>

#include <utility>

namespace {

const QString StagingPattern = QStringLiteral("/.import-XXXXXX");
const QString ReplacedFolder = QStringLiteral(".replaced");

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
    m_folder.emplace(library + StagingPattern);
    if (m_folder->isValid())
        createStandardFolders(m_folder->path());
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

std::optional<qsizetype> StagedImport::commit(bool replaceExisting, const QString& keptFile)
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

    RenameLog log;
    for (const Move& move : std::as_const(moves)) {
        if ((!move.replaced.isEmpty() && !log.move(move.target, move.replaced)) || !log.move(move.staged, move.target)) {
            log.undo();
            removeMade();
            return std::nullopt;
        }
    }
    return moves.size();
}
