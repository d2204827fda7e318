// A private folder inside a library that receives a whole import before any of it enters the library.
#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <optional>

class StagedImport
{
public:
    // Made inside the library, so moving its files in is a rename on the same file system. Folders that an
    // interrupted import left there are mended first.
    explicit StagedImport(const QString& library);

    bool isValid() const { return m_folder && m_folder->isValid() && m_lock && m_lock->isLocked(); }
    QString path() const { return isValid() ? m_folder->path() : QString(); }

    // The library's files that staged files would take the place of, in native notation:
    // the library's top level first, then each subfolder. keptFile, which commit never writes, is no conflict.
    QStringList conflicts(const QString& keptFile = {}) const;
    // The folders (or links to folders) of the library that stand where staged files would go, in native
    // notation: no file ever replaces them, so commit leaves them as they are.
    QStringList folderConflicts() const;
    // The first library folder staged files go into that is a link leading out of the library, or to
    // nothing, in native notation; empty when there is none. Imports go only through links within it.
    QString linkLeadingOutside() const;

    // Moves every staged file to its place in the library. A file already there is replaced only with
    // replaceExisting, and keptFile never. All or nothing: without a value the library is as it was, and a
    // crash on the way is undone by recover(); the value counts the files written. Once cancelled is set
    // it stops, the library as it was, unless it has begun to move files in, which it then finishes.
    std::optional<qsizetype> commit(bool replaceExisting, const QString& keptFile,
                                    const std::atomic<bool>* cancelled = nullptr);

    // Brings the library back to its state before or after each import that a crash interrupted, and
    // removes what those imports left; imports that still run are left alone. A staging folder whose
    // records name anything the import never makes, or cannot be read, is left as it is: false then.
    static bool recover(const QString& library);
    // recover(), never while another thread mends the same library: it waits for that mend to end.
    static bool mend(const QString& library);
    // mend() for the library that holds the file: the folder it lies in and, for a file of a library's
    // subfolder (fonts, global variables), the folder above. Gives the libraries recover() refused.
    static QStringList recoverLibraryOf(const QString& file);
    // Whether the library holds what an import left, running or interrupted.
    static bool needsMending(const QString& library);

    // Keeps every mend of the library waiting while it lives; made while one runs, it waits for its end.
    class LibraryHold
    {
    public:
        explicit LibraryHold(const QString& library);
        ~LibraryHold();
        LibraryHold(const LibraryHold&) = delete;
        LibraryHold& operator=(const LibraryHold&) = delete;

    private:
        QString m_key;
    };

private:
    // Staged files relative to the staging folder, in the order of conflicts().
    QStringList stagedFiles() const;

    QString m_library;
    std::optional<QTemporaryDir> m_folder;
    std::unique_ptr<QLockFile> m_lock;
};
