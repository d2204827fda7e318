// Moves projects between libraries as packages: writes them with what they use and reads them back into a library.
#pragma once

#include "coreconstants.h"
#include "importprogress.h"
#include "project/projectexport.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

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
        FileReadError = 8,
        // Import only: a limit of Limits is passed; the import names it instead of a result message.
        TooManyEntries = 9,
        PackageTooLarge = 10,
        // Stopped at the user's word; the library is as it was. Told to nobody.
        Cancelled = 11,
        // A library folder the import would write into is a link leading out of the library; it is named.
        FolderLinkOutside = 12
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
        // Folders of the library bearing names the package gives files (native paths): never replaced.
        QStringList folders;
        // The link of FolderLinkOutside (native path).
        QString outsideLink;
        // Files of the package left as they were in the library (native paths), once committed.
        QStringList kept;
        qsizetype written = 0;
        // Conflicts and kept files that are global variables the package gives under another file name,
        // by native path: they are named by their registry name.
        QHash<QString, QString> registryNames;
        // The scripts the import wrote into the library, by file name: code that came with the package.
        QStringList addedScripts;
    };

    // What one import may write; a package beyond them is refused rather than filling the disk.
    static constexpr qint64 DefaultMaxEntrySize = CoreConstants::maxLibraryFileSize;
    static constexpr qint64 DefaultMaxTotalSize = Q_INT64_C(256) << 20;
    static constexpr int DefaultMaxEntries = 10000;
    struct Limits
    {
        qint64 maxEntrySize;
        qint64 maxTotalSize;
        int maxEntries = DefaultMaxEntries;
    };

    // Read only; the program never writes it.
    static inline const QString PassphraseSettingsKey = QStringLiteral("packagePassphrase");

    PackageTransfer() = default;
    explicit PackageTransfer(Limits limits);

    // The projects' resources and global variables come from `library` rather than from the first project's folder.
    void exportZip(const QList<QUrl>& projects, const QUrl& destination, const QString& library) const;
    void exportZip(const QList<QUrl>& projects, const QUrl& destination) const;
    // keptFile (the open project's file) is never replaced by the import.
    void importZip(const QUrl& package, const QUrl& destination, ImportOptions option,
                   const QString& keptFile = {}) const;

    // Extracts the whole package into a private folder of the library and moves it in only when every entry
    // succeeded. With None and files already in the library nothing moves and the conflicts are returned.
    // Posts nothing, so it may run on any thread; progress, when given, counts the package's bytes read
    // and stops the import once cancelled.
    ImportCheckResult importPackage(const QUrl& package, const QUrl& destination, ImportOptions option,
                                    const QString& keptFile = {}, ImportProgress* progress = nullptr) const;
    // Tells the user how an import ended: the conflict question, what was kept, or the result's message.
    void reportImport(const ImportCheckResult& outcome, const QUrl& package, const QUrl& destination,
                      ImportOptions option) const;

    static ProjectExport::filesStruct collectRelatedFiles(const QList<QUrl>& projects);
    // Written beside the archive's path and put in its place only when complete.
    static ImportExportResult writeZip(const QString& archivePath, const QList<PackageEntry>& entries, bool encrypt);
    // Extracts into a folder that holds none of the archive's files yet; an entry that would land on a name
    // already taken is refused. On failure part of the archive may be there.
    ImportExportResult extractZip(const QString& archivePath, const QString& folder, bool encrypted) const;
    static ZipEntryTarget classifyZipEntry(const QString& containingArchivePath, const QString& entryName);
    static QString createTemporaryFolder();
    static void reportZipResult(ImportExportResult result);

private:
    struct Budget
    {
        qint64 bytes;
        int entries;
        // The registry names of the global variables extracted so far: each may come once.
        QSet<QString> globalVariables;
    };

    ImportExportResult extractArchive(const QString& archivePath, const QString& folder, bool nested,
                                      Budget& budget, ImportProgress* progress) const;
    // Within the limits an import applies; else the user is told which file (or the package) is too large.
    bool fitsLimits(const QList<QList<PackageEntry>>& packed, const QString& package) const;
    // The largest archive of packed files a package may carry.
    qint64 containerLimit() const;
    ImportExportResult checkDeclaredSizes(const QString& archivePath, bool nested, const Budget& budget) const;
    static ZipEntryTarget classify(const QString& entryName, bool insideNestedArchive, bool containerIsData);
    // A staged global variable whose registry name the library gives to a file of another name takes that
    // file's name, so the import asks about it and a replacement takes that file's place. Gives the registry
    // names by the native path of the library's file, or nothing when a staged file cannot be renamed.
    static std::optional<QHash<QString, QString>> settleGlobalVariableNames(const QString& staging,
                                                                            const QString& library);

    Limits m_limits{DefaultMaxEntrySize, DefaultMaxTotalSize, DefaultMaxEntries};
};
