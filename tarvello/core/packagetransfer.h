// Moves projects between libraries as packages: writes them with what they use and reads them back into a library.
#pragma once

#include "project/projectexport.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class PackageTransfer
{
public:
    enum class ImportOptions { None = 0, Skip = 1, Replace = 2 };

    enum class ImportExportResult {
        ImportSuccess = 0,
        ExportSuccess = 1,
        PassphraseError = 2,
        OpenArchiveError = 3,
        OpenFileError = 4,
        ReadFromArchiveError = 5,
        WriteToArchiveError = 6,
        FileWriteError = 7,
        FileReadError = 8
    };

    struct PackageEntry
    {
        QString entryName;
        QString sourcePath;
    };

    struct ZipEntryTarget
    {
        bool accepted = true;
        bool nestedArchive = false;
        // Unsafe or out of place: the whole extraction fails instead of passing the entry over.
        bool refused = false;
        QString targetPath;
    };

    struct ImportCheckResult
    {
        ImportExportResult result = ImportExportResult::ImportSuccess;
        QStringList conflicts;
    };

    // What one import may write; a package beyond them is refused rather than filling the disk.
    struct Limits
    {
        qint64 maxEntrySize;
        qint64 maxTotalSize;
    };
    static constexpr qint64 DefaultMaxEntrySize = Q_INT64_C(1) << 30;
    static constexpr qint64 DefaultMaxTotalSize = Q_INT64_C(4) << 30;

    // Read only; the program never writes it.
    static inline const QString PassphraseSettingsKey = QStringLiteral("packagePassphrase");

    PackageTransfer() = default;
    explicit PackageTransfer(Limits limits);

    // The projects' resources and global variables come from `library` rather than from the first project's folder.
    void exportZip(const QList<QUrl>& projects, const QUrl& destination, const QString& library) const;
    void exportZip(const QList<QUrl>& projects, const QUrl& destination) const;
    void importZip(const QUrl& package, const QUrl& destination, ImportOptions option) const;

    static ProjectExport::filesStruct collectRelatedFiles(const QList<QUrl>& projects);
    static ImportExportResult writeZip(const QString& archivePath, const QList<PackageEntry>& entries, bool encrypt);
    ImportCheckResult checkZipImport(const QUrl& package, const QUrl& destination) const;
    static void collectConflicts(const QString& folder, const QString& destination, QStringList& conflicts);
    ImportExportResult extractZip(const QString& archivePath, const QString& destination, ImportOptions option,
                                  bool encrypted) const;
    static ZipEntryTarget classifyZipEntry(const QString& containingArchivePath, const QString& entryName);
    static QString createTemporaryFolder();
    static void reportZipResult(ImportExportResult result);

private:
    struct Budget
    {
        qint64 remaining;
    };

    ImportExportResult extractArchive(const QString& archivePath, const QString& destination, ImportOptions option,
                                      bool nested, Budget& budget) const;
    static ZipEntryTarget classify(const QString& entryName, bool insideNestedArchive, bool containerIsData,
                                   bool makeNestedFolder);

    Limits m_limits{DefaultMaxEntrySize, DefaultMaxTotalSize};
};
