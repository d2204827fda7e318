#pragma once
// Finds a file by its plain name anywhere below a folder, never outside it.

#include "interfaces/filelookupbatch.h"
#include "interfaces/tessenexport.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

class TESSEN_EXPORT FileLookup
{
public:
    // The absolute path of the first match, or "" when there is none. Letter case is ignored;
    // the walk is breadth-first and sorted, so shallower files win and the result is repeatable.
    static QString find(const QString& folder, const QString& fileName);

    // The path as the standard library's file system functions take it.
    static std::filesystem::path fileSystemPath(const QString& path);

    // The size, times of change and identity (device and inode) of a file or folder, read straight
    // from the file system: what tells a file replaced or rewritten under the same name from the
    // earlier one, even when its time of change was set back. Empty for built-in resources, which
    // never change, and for a file that cannot be read.
    static QByteArray fileStamp(const QString& path);
    // The path with its file's stamp: what tells a file found elsewhere, gone, replaced or rewritten
    // from the one a look-up found before.
    static QByteArray fileSource(const QString& path);

    // A bare file name: no folder part, no "." or "..", no wildcard character.
    static bool isPlainFileName(const QString& fileName);

    // Every file below the folder in the order `find` meets them, folders and links that lead out
    // left aside.
    static void walk(const QString& folder, const std::function<void(const QString& folder)>& onFolder,
                     const std::function<bool(const QFileInfo& file)>& onFile);
};

// `FileLookup::find` for folders that are asked again and again: one walk answers every name
// until a folder of the tree changes.
class TESSEN_EXPORT CachedFileLookup
{
public:
    CachedFileLookup();
    ~CachedFileLookup();

    QString find(const QString& folder, const QString& fileName);

private:
    struct Index;

    static bool isCurrent(const QString& folder, const Index& index);
    static std::unique_ptr<Index> walk(const QString& folder);

    std::mutex m_mutex;
    std::map<QString, std::unique_ptr<Index>> m_indexes;
};
