#include "filelookup.h"

#include <QFile>
#include <QDir>
#include <QHash>
#include <QFileInfo>
#include <QList>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

bool isResourcePath(const QString& path)
{
    return path.startsWith(QLatin1Char(':'));
}

// Links may point anywhere; only what really lies below the folder counts.
class Containment
{
public:
    explicit Containment(const QString& folder)
        : m_resource(isResourcePath(folder))
        , m_root(m_resource ? QString() : QFileInfo(folder).canonicalFilePath())
    {
        if (!m_root.endsWith(QLatin1Char('/')))
            m_root += QLatin1Char('/');
    }

    // The canonical path of an entry below the folder, or "" when it leads out or nowhere.
    QString canonicalInside(const QFileInfo& entry) const
    {
        if (m_resource)
            return entry.absoluteFilePath();
        const QString canonical = entry.canonicalFilePath();
        if (canonical.isEmpty() || !(canonical + QLatin1Char('/')).startsWith(m_root))
            return {};
        return canonical;
    }

private:
    bool m_resource;
    QString m_root;
};

QFileInfoList sortedEntries(const QString& folder)
{
    QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    // Code-unit order, not the locale's collation, so every machine finds the same file.
    std::sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.fileName() < b.fileName();
    });
    return entries;
}

}

bool FileLookup::isPlainFileName(const QString& fileName)
{
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return false;
    for (const QChar c : fileName) {
        switch (c.unicode()) {
        case '/':
        case '\\':
        case '*':
        case '?':
        case '[':
        case ']':
        case 0:
            return false;
        default:
            break;
        }
    }
    return true;
}

// Breadth-first and sorted within each folder, so shallower files win and every machine walks alike.
// `onFolder` hears of every folder entered, the top one first; `onFile` ends the walk by returning true.
void FileLookup::walk(const QString& folder, const std::function<void(const QString&)>& onFolder,
                      const std::function<bool(const QFileInfo&)>& onFile)
{
    if (!QFileInfo(folder).isDir())
        return;

    const Containment containment(folder);
    QSet<QString> visitedFolders;
    QStringList level{folder};
    while (!level.isEmpty()) {
        QStringList nextLevel;
        for (const QString& current : level) {
            onFolder(current);
            for (const QFileInfo& entry : sortedEntries(current)) {
                const QString canonical = containment.canonicalInside(entry);
                if (canonical.isEmpty())
                    continue;
                if (entry.isDir()) {
                    // A link back up the tree must not make the walk endless.
                    if (!visitedFolders.contains(canonical)) {
                        visitedFolders.insert(canonical);
                        nextLevel.append(entry.absoluteFilePath());
                    }
                } else if (onFile(entry)) {
                    return;
                }
            }
        }
        level = std::move(nextLevel);
    }
}

std::filesystem::path FileLookup::fileSystemPath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QByteArray FileLookup::fileSource(const QString& path)
{
    return path.toUtf8() + '\0' + fileStamp(path);
}

QByteArray FileLookup::fileStamp(const QString& path)
{
    if (isResourcePath(path))
        return {};
#ifdef Q_OS_WIN
    const std::filesystem::path file = fileSystemPath(path);
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return {};
    const auto changed = std::filesystem::last_write_time(file, error);
    if (error)
        return {};
    return QByteArray::number(quint64(size)) + ':' + QByteArray::number(qint64(changed.time_since_epoch().count()));
#else
    // One call for both: every text's font is checked at each load and validation.
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    // The time of change can be set back; the inode and the status change time cannot, and a
    // file rewritten in place or a folder changed and set back in time changes the latter.
    const auto time = [](const timespec& at) {
        return QByteArray::number(qint64(at.tv_sec)) + '.' + QByteArray::number(qint64(at.tv_nsec));
    };
    return QByteArray::number(qint64(status.st_size)) + ':' + time(status.st_mtim) + ':' + time(status.st_ctim) + ':'
        + QByteArray::number(quint64(status.st_dev)) + ':' + QByteArray::number(quint64(status.st_ino));
#endif
}

QString FileLookup::find(const QString& folder, const QString& fileName)
{
    if (!isPlainFileName(fileName))
        return {};
    QString found;
    walk(folder, [](const QString&) {}, [&](const QFileInfo& file) {
        if (file.fileName().compare(fileName, Qt::CaseInsensitive) != 0)
            return false;
        found = file.absoluteFilePath();
        return true;
    });
    return found;
}

namespace {

using ChangeTime = std::optional<std::filesystem::file_time_type>;

// Straight from the file system: Qt's times are local and cost a time-zone look-up each.
ChangeTime changeTime(const std::filesystem::path& folder)
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(folder, error);
    return error ? ChangeTime() : ChangeTime(time);
}

// Longer than the coarsest time stamps of the file systems a library may lie on.
constexpr std::chrono::milliseconds settling(2500);

}

struct CachedFileLookup::Index
{
    QHash<QString, QString> firstByName;
    // The answers given, by the name as asked: every text asks for its font at each render.
    QHash<QString, QString> answers;
    // Every folder of the walk with its stamp; the top folder first, empty when missing.
    QList<std::pair<QString, QByteArray>> folders;
    // A folder changed just before or during the walk may change again within its clock's
    // resolution, unseen: such a walk serves once and is then made again.
    bool settled = false;
    // The batch in which the walk was last found current.
    quint64 checkedInBatch = 0;
};

CachedFileLookup::CachedFileLookup() = default;
CachedFileLookup::~CachedFileLookup() = default;

QString CachedFileLookup::find(const QString& folder, const QString& fileName)
{
    if (!FileLookup::isPlainFileName(fileName))
        return {};

    const std::lock_guard lock(m_mutex);
    std::unique_ptr<Index>& index = m_indexes[folder];
    const quint64 batch = FileLookupBatch::current();
    if (!index || ((batch == 0 || index->checkedInBatch != batch) && !isCurrent(folder, *index)))
        index = walk(folder);
    index->checkedInBatch = batch;
    const auto answered = index->answers.constFind(fileName);
    if (answered != index->answers.constEnd())
        return *answered;
    const QString found = index->firstByName.value(fileName.toCaseFolded());
    index->answers.insert(fileName, found);
    return found;
}

bool CachedFileLookup::isCurrent(const QString& folder, const Index& index)
{
    if (!index.settled)
        return false;
    // What the program was built with does not change while it runs.
    if (isResourcePath(folder))
        return true;
    return std::all_of(index.folders.cbegin(), index.folders.cend(),
                       [](const auto& entry) { return FileLookup::fileStamp(entry.first) == entry.second; });
}

std::unique_ptr<CachedFileLookup::Index> CachedFileLookup::walk(const QString& folder)
{
    auto index = std::make_unique<Index>();
    const auto started = std::filesystem::file_time_type::clock::now();
    // Settled: no folder changed shortly before the walk.
    bool settled = true;
    const auto enter = [&](const QString& path) {
        const ChangeTime time = changeTime(FileLookup::fileSystemPath(path));
        settled = settled && (!time || started - *time > settling);
        index->folders.append({path, FileLookup::fileStamp(path)});
    };
    enter(folder);
    FileLookup::walk(
        folder,
        [&](const QString& current) {
            if (current != folder)
                enter(current);
        },
        [&](const QFileInfo& file) {
            const QString name = file.fileName().toCaseFolded();
            if (!index->firstByName.contains(name))
                index->firstByName.insert(name, file.absoluteFilePath());
            return false;
        });
    index->settled = settled;
    return index;
}

namespace {

std::atomic<quint64> lastBatch{0};
thread_local quint64 currentBatch = 0;

}

FileLookupBatch::FileLookupBatch()
    : m_outermost(currentBatch == 0)
{
    if (m_outermost)
        currentBatch = ++lastBatch;
}

FileLookupBatch::~FileLookupBatch()
{
    if (m_outermost)
        currentBatch = 0;
}

quint64 FileLookupBatch::current()
{
    return currentBatch;
}
