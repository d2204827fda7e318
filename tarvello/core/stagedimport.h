// A private folder inside a library that receives a whole import before any of it enters the library.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

class StagedImport
{
public:
    // Made inside the library, so moving its files in is a rename on the same file system.
    explicit StagedImport(const QString& library);

    bool isValid() const { return m_folder && m_folder->isValid(); }
    QString path() const { return isValid() ? m_folder->path() : QString(); }

    // The library's files that staged files would take the place of, in native notation:
    // the library's top level first, then each subfolder. keptFile, which commit never writes, is no conflict.
    QStringList conflicts(const QString& keptFile = {}) const;

    // Moves every staged file to its place in the library. A file already there is replaced only with
    // replaceExisting, and keptFile never. All or nothing: without a value the library is as it was;
    // the value counts the files written.
    std::optional<qsizetype> commit(bool replaceExisting, const QString& keptFile);

private:
    // Staged files relative to the staging folder, in the order of conflicts().
    QStringList stagedFiles() const;

    QString m_library;
    std::optional<QTemporaryDir> m_folder;
};
