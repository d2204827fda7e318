#include "packagetransfer.h"

#include "coreconstants.h"
#include "corefilehelpers.h"
#include "exportfolder.h"
#include "globalvariablefiles.h"
#include "messageengine.h"
#include "project/filelookup.h"
#include "stagedimport.h"
#include "zipdirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

#include <archive.h>
#include <archive_entry.h>

#include <limits>
#include <memory>
#include <optional>

#ifndef Q_OS_WIN
#include <locale.h>
#endif

using MessageEngineInterface::MessageId;
using Result = PackageTransfer::ImportExportResult;
namespace C = CoreConstants;

namespace {

const QString DefaultPassphrase = QStringLiteral("kivoTramel");
constexpr qint64 CopyChunkSize = 8192;
constexpr qint64 ExtractChunkSize = 65536;
constexpr size_t ReadBlockSize = 10240;
// The archives a package may carry at its top besides its files; they are not counted as entries.
constexpr int PackedArchiveCount = 2;
const QStringList BuiltInFontFolders = {QStringLiteral(":/fonts/pcf/fonts"), QStringLiteral(":/fonts/ttf/fonts")};

using ArchiveWriter = std::unique_ptr<archive, int (*)(archive*)>;
using ArchiveReader = std::unique_ptr<archive, int (*)(archive*)>;
using ArchiveEntry = std::unique_ptr<archive_entry, void (*)(archive_entry*)>;

QString passphrase()
{
    return QSettings().value(PackageTransfer::PassphraseSettingsKey, DefaultPassphrase).toString();
}

QString joined(const QString& first, const QString& second)
{
    return QStringLiteral("%1/%2").arg(first, second);
}

// libarchive converts names through the C library's character set; in a locale that cannot hold them
// (the C locale) names of other letters are lost. Within this scope the thread's character set is UTF-8.
class Utf8Names
{
public:
    Utf8Names()
    {
#ifndef Q_OS_WIN
        for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
            m_locale = newlocale(LC_CTYPE_MASK, name, locale_t(nullptr));
            if (m_locale) {
                m_previous = uselocale(m_locale);
                break;
            }
        }
#endif
    }
    Utf8Names(const Utf8Names&) = delete;
    Utf8Names& operator=(const Utf8Names&) = delete;
    ~Utf8Names()
    {
#ifndef Q_OS_WIN
        if (m_locale) {
            uselocale(m_previous);
            freelocale(m_locale);
        }
#endif
    }

private:
#ifndef Q_OS_WIN
    locale_t m_locale = nullptr;
    locale_t m_previous = nullptr;
#endif
};

// The archive's file. A failed write is remembered, not handed to libarchive: an archive that has failed
// no longer closes its open entry, and the compressor's state of that entry would never be freed.
struct ArchiveSink
{
    explicit ArchiveSink(const QString& path)
        : file(path)
    {
    }
    QSaveFile file;
    bool failed = false;
};

la_ssize_t writeToSink(archive*, void* client, const void* buffer, size_t length)
{
    auto* sink = static_cast<ArchiveSink*>(client);
    if (!sink->failed && sink->file.write(static_cast<const char*>(buffer), qint64(length)) != qint64(length))
        sink->failed = true;
    return la_ssize_t(length);
}

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

QString entryFileName(const QString& entryName)
{
    qsizetype start = entryName.size();
    while (start > 0 && !isSeparator(entryName.at(start - 1)))
        --start;
    return entryName.mid(start);
}

// Files as the messages about an import list them: by file name, or by the registry name given for them.
QString listedFiles(const QStringList& files, const QHash<QString, QString>& registryNames = {})
{
    QStringList names;
    for (const QString& file : files)
        names.append(registryNames.value(file, QFileInfo(file).fileName()));
    return listedNames(names);
}

QString suffixOf(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.mid(dot + 1);
}

// Zip only, read through its directory as the export writes it, and with no filter: libarchive's other
// filters and formats hand data to programs found on the PATH or read files the archive names.
ArchiveReader openReader(const QString& archivePath, bool encrypted, qsizetype maxEntries, Result& result)
{
    ArchiveReader reader(archive_read_new(), archive_read_free);
    archive_read_support_format_zip_seekable(reader.get());
    result = Result::ImportSuccess;
    if (encrypted && archive_read_add_passphrase(reader.get(), passphrase().toUtf8().constData()) != ARCHIVE_OK) {
        result = Result::PassphraseError;
        return reader;
    }
    if (archive_read_open_filename(reader.get(), QFile::encodeName(archivePath).constData(), ReadBlockSize)
        != ARCHIVE_OK) {
        result = Result::OpenArchiveError;
        return reader;
    }
    // Before the first header, at which libarchive reads the whole directory and cuts names at a NUL.
    switch (ZipDirectory::inspect(archivePath, maxEntries)) {
    case ZipDirectory::Verdict::Sound:
        break;
    case ZipDirectory::Verdict::TooManyEntries:
        result = Result::TooManyEntries;
        break;
    case ZipDirectory::Verdict::Unreadable:
    case ZipDirectory::Verdict::NameWithNul:
        result = Result::ReadFromArchiveError;
        break;
    }
    return reader;
}

// The entries an archive's directory may list: those left in the budget, and at the package's top its archives.
qsizetype directoryLimit(int entries, bool nested)
{
    return qsizetype(qMax(entries, 0)) + (nested ? 0 : PackedArchiveCount);
}

// The next entry of an archive, or the end (a null entry); refuses what no sane packer writes.
Result nextEntry(archive* reader, archive_entry*& entry, QString& name)
{
    entry = nullptr;
    const int status = archive_read_next_header(reader, &entry);
    if (status == ARCHIVE_EOF) {
        entry = nullptr;
        return Result::ImportSuccess;
    }
    if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
        return Result::ReadFromArchiveError;
    const char* rawName = archive_entry_pathname_utf8(entry);
    name = rawName ? QString::fromUtf8(rawName) : QString();
    if (!isSafeEntryName(name))
        return Result::ReadFromArchiveError;
    const auto type = archive_entry_filetype(entry);
    if (type == AE_IFDIR)
        return Result::ImportSuccess;
    if (type != AE_IFREG || archive_entry_hardlink(entry) || entryFileName(name).isEmpty())
        return Result::ReadFromArchiveError;
    return Result::ImportSuccess;
}

bool existsOrIsLink(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

void sortUnique(std::list<QString>& names)
{
    names.sort();
    names.unique();
}

void appendAll(std::list<QString>& to, std::list<QString>& from)
{
    to.splice(to.end(), from);
}

// Resources are found as the library finds them: by plain name anywhere below their folder, never outside.
void appendResources(QList<PackageTransfer::PackageEntry>& entries, const std::list<QString>& names,
                     const QString& packageFolder, const QString& libraryFolder)
{
    QSet<QString> taken;
    for (const QString& name : names) {
        const QString source = FileLookup::find(libraryFolder, name);
        if (source.isEmpty())
            continue;
        const QString entryName = joined(packageFolder, QFileInfo(source).fileName());
        if (taken.contains(entryName))
            continue;
        taken.insert(entryName);
        entries.append({entryName, source});
    }
}

}

PackageTransfer::PackageTransfer(Limits limits)
    : m_limits(limits)
{
}

void PackageTransfer::exportZip(const QList<QUrl>& projects, const QUrl& destination) const
{
    if (projects.isEmpty())
        return;
    exportZip(projects, destination, QFileInfo(projects.first().toLocalFile()).path());
}

void PackageTransfer::exportZip(const QList<QUrl>& projects, const QUrl& destination, const QString& library) const
{
    if (projects.isEmpty())
        return;

    const ProjectExport::filesStruct related = collectRelatedFiles(projects);

    QList<PackageEntry> projectEntries;
    for (const QUrl& project : projects) {
        const QString path = project.toLocalFile();
        projectEntries.append({joined(C::packageProjectsFolder, QFileInfo(path).fileName()), path});
    }

    QList<PackageEntry> globalEntries;
    QSet<QString> globalNames;
    for (const QString& name : related.globalVariables) {
        // A name from a project file must stay a file name inside the folder.
        if (!FileLookup::isPlainFileName(name) || globalNames.contains(name))
            continue;
        globalNames.insert(name);
        globalEntries.append({joined(C::globalVariablesFolder, name),
                              QStringLiteral("%1/%2/%3").arg(library, C::globalVariablesFolder, name)});
    }

    QList<PackageEntry> packageEntries;
    appendResources(packageEntries, related.fonts, C::fontsFolder, joined(library, C::fontsFolder));
    appendResources(packageEntries, related.scripts, C::packageCustomDataFolder, joined(library, C::scriptsFolder));
    appendResources(packageEntries, related.textFiles, C::packageCustomDataFolder, joined(library, C::textFilesFolder));
    appendResources(packageEntries, related.images, C::imagesFolder, joined(library, C::imagesFolder));

    if (!fitsLimits({projectEntries, globalEntries, packageEntries}, destination.toLocalFile()))
        return;

    const ExportFolder folder;
    if (!folder.isValid()) {
        reportZipResult(Result::OpenFileError);
        return;
    }
    const QString temporary = folder.path();

    const QString projectsArchive = joined(temporary, C::packageProjectsArchive);
    Result result = writeZip(projectsArchive, projectEntries, true);
    if (result != Result::ExportSuccess) {
        reportZipResult(result);
        return;
    }
    packageEntries.append({C::packageProjectsArchive, projectsArchive});

    if (!globalEntries.isEmpty()) {
        const QString globalsArchive = joined(temporary, C::packageGlobalVariablesArchive);
        result = writeZip(globalsArchive, globalEntries, true);
        if (result != Result::ExportSuccess) {
            reportZipResult(result);
            return;
        }
        packageEntries.append({C::packageGlobalVariablesArchive, globalsArchive});
    }

    reportZipResult(writeZip(destination.toLocalFile(), packageEntries, false));
}

void PackageTransfer::importZip(const QUrl& package, const QUrl& destination, ImportOptions option,
                                const QString& keptFile) const
{
    reportImport(importPackage(package, destination, option, keptFile), package, destination, option);
}

void PackageTransfer::reportImport(const ImportCheckResult& outcome, const QUrl& package, const QUrl& destination,
                                   ImportOptions option) const
{
    const QString packageName = QFileInfo(package.toLocalFile()).fileName();
    switch (outcome.result) {
    case Result::ImportSuccess:
        break;
    case Result::TooManyEntries:
        MessageEngine::post(MessageId::ImportTooManyEntries, {packageName, QString::number(m_limits.maxEntries)});
        return;
    case Result::PackageTooLarge:
        MessageEngine::post(MessageId::ImportPackageTooLarge,
                            {packageName, QLocale().formattedDataSize(containerLimit())});
        return;
    case Result::FolderLinkOutside:
        MessageEngine::post(MessageId::ImportFolderLinkOutside, {outcome.outsideLink});
        return;
    default:
        reportZipResult(outcome.result);
        return;
    }

    if (!outcome.folders.isEmpty() && option == ImportOptions::None) {
        const QStringList all = outcome.conflicts + outcome.folders;
        MessageEngine::post(MessageId::ImportFilesConflictFolders,
                            {packageName, QFileInfo(destination.toLocalFile()).baseName(),
                             QString::number(all.size()), listedFiles(all, outcome.registryNames),
                             QString::number(outcome.folders.size()), listedFiles(outcome.folders)});
        return;
    }
    if (!outcome.conflicts.isEmpty() && option == ImportOptions::None) {
        MessageEngine::post(MessageId::ImportFilesConflict,
                            {packageName, QFileInfo(destination.toLocalFile()).baseName(),
                             QString::number(outcome.conflicts.size()),
                             listedFiles(outcome.conflicts, outcome.registryNames)});
        return;
    }
    const QString kept = listedFiles(outcome.kept, outcome.registryNames);
    const QString scripts = listedNames(outcome.addedScripts);
    // Every file kept as it was is no import to announce; code that came with the package always is.
    if (outcome.written == 0)
        MessageEngine::post(MessageId::ImportNothingWritten);
    else if (!outcome.kept.isEmpty() && !outcome.addedScripts.isEmpty())
        MessageEngine::post(MessageId::ImportKeptFilesAddedScripts,
                            {QString::number(outcome.kept.size()), kept,
                             QString::number(outcome.addedScripts.size()), scripts});
    else if (!outcome.kept.isEmpty())
        MessageEngine::post(MessageId::ImportKeptFiles, {QString::number(outcome.kept.size()), kept});
    else if (!outcome.addedScripts.isEmpty())
        MessageEngine::post(MessageId::ImportAddedScripts, {QString::number(outcome.addedScripts.size()), scripts});
    else
        reportZipResult(outcome.result);
}

PackageTransfer::ImportCheckResult PackageTransfer::importPackage(const QUrl& package, const QUrl& destination,
                                                                  ImportOptions option, const QString& keptFile,
                                                                  ImportProgress* progress) const
{
    ImportCheckResult outcome;
    // Settled before the package is opened. It carries every packed file once, in itself or in one of its
    // archives, and so has the bound of one such archive.
    if (QFileInfo(package.toLocalFile()).size() > containerLimit()) {
        outcome.result = Result::PackageTooLarge;
        return outcome;
    }
    const auto cancelled = [progress] { return progress && progress->isCancelled(); };
    const QString library = destination.toLocalFile();
    StagedImport staged(library);
    if (!staged.isValid()) {
        outcome.result = Result::OpenFileError;
        return outcome;
    }
    const QString archive = package.toLocalFile();
    if (progress)
        progress->start(QFileInfo(archive).size());
    Budget budget{m_limits.maxTotalSize, m_limits.maxEntries, {}};
    outcome.result = extractArchive(archive, staged.path(), false, budget, progress);
    if (outcome.result == Result::ImportSuccess && cancelled())
        outcome.result = Result::Cancelled;
    if (outcome.result != Result::ImportSuccess)
        return outcome;
    const std::optional<QHash<QString, QString>> registryNames = settleGlobalVariableNames(staged.path(), library);
    if (!registryNames) {
        outcome.result = Result::OpenFileError;
        return outcome;
    }
    outcome.registryNames = *registryNames;
    // Nothing goes through a link to elsewhere, and the user learns which link stands in the way.
    outcome.outsideLink = staged.linkLeadingOutside();
    if (!outcome.outsideLink.isEmpty()) {
        outcome.result = Result::FolderLinkOutside;
        return outcome;
    }
    // The open project's file is never written, so the question does not offer it.
    outcome.conflicts = staged.conflicts(keptFile);
    outcome.folders = staged.folderConflicts();
    if ((!outcome.conflicts.isEmpty() || !outcome.folders.isEmpty()) && option == ImportOptions::None) {
        if (progress)
            progress->finish();
        return outcome;
    }
    // Left as they were: the open project's file, and with SKIP every other file already there.
    outcome.kept = staged.conflicts();
    if (option == ImportOptions::Replace)
        outcome.kept.removeIf([&outcome](const QString& file) { return outcome.conflicts.contains(file); });
    outcome.kept.append(outcome.folders);

    QStringList scripts;
    const QDir stagedScripts(joined(staged.path(), C::scriptsFolder));
    for (const QString& name : stagedScripts.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString target = nativeLocalPathName(QDir(library).filePath(joined(C::scriptsFolder, name)));
        if (C::scriptSuffixes.contains(suffixOf(name)) && !outcome.kept.contains(target))
            scripts.append(name);
    }
    const std::optional<qsizetype> written =
        staged.commit(option == ImportOptions::Replace, keptFile, progress ? progress->cancelFlag() : nullptr);
    if (!written) {
        // Either way nothing of the package is in the library.
        outcome.result = cancelled() ? Result::Cancelled : Result::OpenFileError;
        return outcome;
    }
    outcome.written = *written;
    outcome.addedScripts = scripts;
    if (progress)
        progress->finish();
    return outcome;
}

std::optional<QHash<QString, QString>> PackageTransfer::settleGlobalVariableNames(const QString& staging,
                                                                                   const QString& library)
{
    QHash<QString, QString> registryNames;
    const QDir stagedFolder(joined(staging, C::globalVariablesFolder));
    const QMap<QString, QStringList> inLibrary =
        GlobalVariableFiles::byRegistryName(QDir(library).filePath(C::globalVariablesFolder));
    const QMap<QString, QStringList> staged = GlobalVariableFiles::byRegistryName(stagedFolder.path());
    for (auto it = staged.cbegin(); it != staged.cend(); ++it) {
        const QStringList taken = inLibrary.value(it.key());
        // The extraction lets one file of each registry name through.
        const QString& file = it->first();
        if (taken.isEmpty() || taken.first() == file)
            continue;
        if (!QDir().rename(stagedFolder.filePath(file), stagedFolder.filePath(taken.first())))
            return std::nullopt;
        const QString target = QDir(library).filePath(joined(C::globalVariablesFolder, taken.first()));
        registryNames.insert(nativeLocalPathName(target), it.key());
    }
    return registryNames;
}

ProjectExport::filesStruct PackageTransfer::collectRelatedFiles(const QList<QUrl>& projects)
{
    ProjectExport::filesStruct files;
    for (const QUrl& project : projects) {
        const QJsonObject json = readJsonFile(project.toLocalFile(), false);
        if (json.isEmpty())
            continue;
        ProjectExport::filesStruct one = ProjectExport::relatedFiles(json);
        appendAll(files.fonts, one.fonts);
        appendAll(files.scripts, one.scripts);
        appendAll(files.globalVariables, one.globalVariables);
        appendAll(files.textFiles, one.textFiles);
        appendAll(files.images, one.images);
    }
    for (std::list<QString>* names : {&files.fonts, &files.scripts, &files.globalVariables, &files.textFiles, &files.images})
        sortUnique(*names);

    // Every installation carries the built-in fonts.
    QSet<QString> builtInFonts;
    for (const QString& folder : BuiltInFontFolders) {
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            builtInFonts.insert(name);
    }
    files.fonts.remove_if([&builtInFonts](const QString& name) { return builtInFonts.contains(name); });

    const QString dottedSuffix = u'.' + C::globalVariableSuffix;
    for (QString& name : files.globalVariables) {
        if (!name.endsWith(dottedSuffix))
            name += dottedSuffix;
    }
    return files;
}

bool PackageTransfer::fitsLimits(const QList<QList<PackageEntry>>& packed, const QString& package) const
{
    // What the user packs is counted, never the archives that carry it: the limits an import applies.
    qint64 total = 0;
    int count = 0;
    QString tooLarge;
    for (const QList<PackageEntry>& entries : packed) {
        for (const PackageEntry& entry : entries) {
            const QFileInfo info(entry.sourcePath);
            if (!info.exists())
                continue; // left out by the writing too
            ++count;
            total += info.size();
            if (info.size() > m_limits.maxEntrySize && tooLarge.isEmpty())
                tooLarge = info.fileName();
        }
    }
    if (tooLarge.isEmpty() && (count > m_limits.maxEntries || total > m_limits.maxTotalSize))
        tooLarge = QFileInfo(package).fileName();
    if (tooLarge.isEmpty())
        return true;
    constexpr qint64 MiB = 1 << 20;
    MessageEngine::post(MessageId::PackageFileTooLarge,
                        {tooLarge, QString::number(m_limits.maxEntries), QString::number(m_limits.maxEntrySize / MiB),
                         QString::number(m_limits.maxTotalSize / MiB)});
    return false;
}

PackageTransfer::ImportExportResult PackageTransfer::writeZip(const QString& archivePath,
                                                               const QList<PackageEntry>& entries, bool encrypt)
{
    const Utf8Names utf8Names;
    // Written beside the destination and renamed into place when complete: a failure leaves what was there.
    ArchiveSink sink(archivePath);
    QSaveFile& file = sink.file;
    // Declared after the file, so the writer is closed while the file is still open.
    const ArchiveWriter writer(archive_write_new(), archive_write_free);
    archive* const a = writer.get();
    archive_write_add_filter_none(a);
    archive_write_set_format_zip(a);
    archive_write_set_bytes_in_last_block(a, 1);
    // Names travel as UTF-8 whatever the locale.
    if (archive_write_set_options(a, "hdrcharset=UTF-8") != ARCHIVE_OK)
        return Result::WriteToArchiveError;
    if (encrypt) {
        // Never fall back to writing the archive in the clear.
        if (archive_write_set_options(a, "encryption=aes128") != ARCHIVE_OK)
            return Result::WriteToArchiveError;
        if (archive_write_set_passphrase(a, passphrase().toUtf8().constData()) != ARCHIVE_OK)
            return Result::PassphraseError;
    }
    if (!file.open(QIODevice::WriteOnly)
        || archive_write_open(a, &sink, nullptr, writeToSink, nullptr) != ARCHIVE_OK)
        return Result::OpenArchiveError;

    Result result = Result::ExportSuccess;
    QByteArray buffer(CopyChunkSize, Qt::Uninitialized);
    for (const PackageEntry& entry : entries) {
        if (!QFileInfo::exists(entry.sourcePath))
            continue;
        QFile source(entry.sourcePath);
        if (!openRegularFile(source, std::numeric_limits<qint64>::max()))
            return Result::OpenFileError;

        const ArchiveEntry header(archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname_utf8(header.get(), entry.entryName.toUtf8().constData());
        archive_entry_set_size(header.get(), source.size());
        archive_entry_set_filetype(header.get(), AE_IFREG);
        archive_entry_set_perm(header.get(), 0644);
        if (archive_write_header(a, header.get()) != ARCHIVE_OK)
            return Result::WriteToArchiveError;

        for (;;) {
            const qint64 read = source.read(buffer.data(), buffer.size());
            if (read < 0)
                return Result::FileReadError;
            if (read == 0)
                break;
            if (archive_write_data(a, buffer.constData(), size_t(read)) < read || sink.failed) {
                result = Result::WriteToArchiveError;
                break;
            }
        }
        if (result != Result::ExportSuccess)
            break;
    }
    // The archive's directory is written only now; a failure here is a failed export.
    if (archive_write_close(a) != ARCHIVE_OK || sink.failed || result != Result::ExportSuccess || !commitWhole(file))
        return result == Result::ExportSuccess ? Result::WriteToArchiveError : result;
    return result;
}

PackageTransfer::ImportExportResult PackageTransfer::extractZip(const QString& archivePath, const QString& folder,
                                                                 bool encrypted) const
{
    Budget budget{m_limits.maxTotalSize, m_limits.maxEntries, {}};
    return extractArchive(archivePath, folder, encrypted, budget, nullptr);
}

// Costs no writing: a package that says it is too big is refused before anything is extracted.
PackageTransfer::ImportExportResult PackageTransfer::checkDeclaredSizes(const QString& archivePath, bool nested,
                                                                         const Budget& budget) const
{
    Result result = Result::ImportSuccess;
    const ArchiveReader reader = openReader(archivePath, nested, directoryLimit(budget.entries, nested), result);
    if (result != Result::ImportSuccess)
        return result;
    qint64 declared = 0;
    int entries = 0;
    for (;;) {
        archive_entry* entry = nullptr;
        QString name;
        result = nextEntry(reader.get(), entry, name);
        if (result != Result::ImportSuccess || !entry)
            return result;
        // Folders are written nowhere, but each costs reading as much as a file does.
        const bool folder = archive_entry_filetype(entry) == AE_IFDIR;
        const bool container = !folder && classify(name, nested, false).nestedArchive;
        if (!container && ++entries > budget.entries)
            return Result::TooManyEntries;
        if (folder)
            continue;
        if (!archive_entry_size_is_set(entry))
            continue;
        const qint64 size = archive_entry_size(entry);
        if (container) {
            if (size < 0 || size > containerLimit())
                return Result::ReadFromArchiveError;
            continue;
        }
        declared += size;
        if (size < 0 || size > m_limits.maxEntrySize || declared > budget.bytes)
            return Result::ReadFromArchiveError;
    }
}

PackageTransfer::ImportExportResult PackageTransfer::extractArchive(const QString& archivePath, const QString& folder,
                                                                     bool nested, Budget& budget,
                                                                     ImportProgress* progress) const
{
    const Utf8Names utf8Names;
    Result result = checkDeclaredSizes(archivePath, nested, budget);
    if (result != Result::ImportSuccess)
        return result;
    ArchiveReader reader = openReader(archivePath, nested, directoryLimit(budget.entries, nested), result);
    if (result != Result::ImportSuccess)
        return result;

    const bool containerIsData = QFileInfo(archivePath).suffix() == C::packageDataSuffix;
    // Nested archives wait beside the extraction, on the same disk and in the same budget.
    std::optional<QTemporaryDir> nestedFolder;
    QStringList nestedArchives;
    QByteArray buffer(ExtractChunkSize, Qt::Uninitialized);
    // The package's bytes read so far; those of a packed archive count when its own are read.
    qint64 counted = 0;
    const auto count = [&reader, &counted, progress](bool packedArchive) {
        const qint64 read = archive_filter_bytes(reader.get(), -1);
        if (progress && !packedArchive)
            progress->advance(read - counted);
        counted = qMax(counted, read);
    };
    for (;;) {
        if (progress && progress->isCancelled())
            return Result::Cancelled;
        archive_entry* entry = nullptr;
        QString name;
        result = nextEntry(reader.get(), entry, name);
        if (result != Result::ImportSuccess)
            return result;
        if (!entry)
            break;
        if (archive_entry_filetype(entry) == AE_IFDIR) {
            if (--budget.entries < 0)
                return Result::TooManyEntries;
            continue;
        }

        const ZipEntryTarget target = classify(name, nested, containerIsData);
        if (target.refused)
            return Result::ReadFromArchiveError;
        if (!target.accepted)
            continue;

        QString targetPath;
        if (target.nestedArchive) {
            if (!nestedFolder)
                nestedFolder.emplace(folder + QStringLiteral("/.nested-XXXXXX"));
            if (!nestedFolder->isValid())
                return Result::OpenFileError;
            targetPath = joined(nestedFolder->path(), target.targetPath);
        } else {
            targetPath = joined(folder, target.targetPath);
            if (!existsOrIsLink(targetPath) && !isInside(folder, targetPath))
                return Result::OpenFileError;
        }
        // Two entries that land on one name, or give the registry one variable twice: neither may silently win.
        if (existsOrIsLink(targetPath))
            return Result::ReadFromArchiveError;
        if (suffixOf(target.targetPath) == C::globalVariableSuffix) {
            const QString registryName = GlobalVariableFiles::registryName(target.targetPath);
            if (budget.globalVariables.contains(registryName))
                return Result::ReadFromArchiveError;
            budget.globalVariables.insert(registryName);
        }
        if (!target.nestedArchive && --budget.entries < 0)
            return Result::TooManyEntries;

        // A plain new file: the staging folder reaches the disk as a whole before the commit names any of it,
        // and a failed import takes the folder away with whatever it holds.
        QFile file(targetPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return Result::OpenFileError;
        // Headers can lie: the data is counted as it comes and never written past the limits. The archives
        // that carry the packed files have a bound of their own and leave the budget to their contents.
        const qint64 entryLimit = target.nestedArchive ? containerLimit() : m_limits.maxEntrySize;
        qint64 entrySize = 0;
        for (;;) {
            const la_ssize_t read = archive_read_data(reader.get(), buffer.data(), size_t(buffer.size()));
            if (read == 0)
                break;
            entrySize += read;
            if (read < 0 || entrySize > entryLimit || (!target.nestedArchive && read > budget.bytes))
                return Result::ReadFromArchiveError; // the unfinished file goes with the folder
            if (!target.nestedArchive)
                budget.bytes -= read;
            if (file.write(buffer.constData(), read) != read)
                return Result::FileWriteError;
        }
        if (!file.flush())
            return Result::FileWriteError;
        file.close();
        if (file.error() != QFileDevice::NoError)
            return Result::FileWriteError;
        if (target.nestedArchive)
            nestedArchives.append(targetPath);
        count(target.nestedArchive);
        crashPoint();
    }
    reader.reset();

    // Each nested archive is read even when an earlier one failed; the last failure decides.
    for (const QString& nestedArchive : std::as_const(nestedArchives)) {
        const Result nestedResult = extractArchive(nestedArchive, folder, true, budget, progress);
        if (nestedResult == Result::Cancelled)
            return nestedResult;
        if (nestedResult != Result::ImportSuccess)
            result = nestedResult;
    }
    return result;
}

qint64 PackageTransfer::containerLimit() const
{
    // Every packed file at most, with room for its header, its encryption and a little compression overhead.
    constexpr qint64 OverheadPerEntry = 1024;
    return m_limits.maxTotalSize + m_limits.maxTotalSize / 64 + qint64(m_limits.maxEntries) * OverheadPerEntry;
}

PackageTransfer::ZipEntryTarget PackageTransfer::classifyZipEntry(const QString& containingArchivePath,
                                                                  const QString& entryName)
{
    const bool containerIsData = QFileInfo(containingArchivePath).suffix() == C::packageDataSuffix;
    return classify(entryName, containerIsData, containerIsData);
}

PackageTransfer::ZipEntryTarget PackageTransfer::classify(const QString& entryName, bool insideNestedArchive,
                                                           bool containerIsData)
{
    ZipEntryTarget target;
    const QString fileName = entryFileName(entryName);
    const QString suffix = suffixOf(fileName);
    target.targetPath = fileName;

    const auto inFolder = [&fileName](const QString& folder) { return joined(folder, fileName); };
    if (suffix == C::projectSuffix) {
        // the library's top level
    } else if (suffix == C::globalVariableSuffix) {
        target.targetPath = inFolder(C::globalVariablesFolder);
    } else if (C::scriptSuffixes.contains(suffix)) {
        target.targetPath = inFolder(C::scriptsFolder);
    } else if (C::fontSuffixes.contains(suffix)) {
        target.targetPath = inFolder(C::fontsFolder);
    } else if (suffix == C::textFileSuffix) {
        target.targetPath = inFolder(C::textFilesFolder);
        target.accepted = !containerIsData;
    } else if (suffix == C::packageDataSuffix) {
        target.nestedArchive = true;
        // Only the two archives a package is made of, and only at its top.
        const bool known = entryName == C::packageProjectsArchive || entryName == C::packageGlobalVariablesArchive;
        if (insideNestedArchive || !known) {
            target.accepted = false;
            target.refused = true;
        }
    } else if (!suffix.isEmpty() && C::imageSuffixes.contains(suffix)) {
        target.targetPath = inFolder(C::imagesFolder);
        target.accepted = !containerIsData;
    } else {
        target.accepted = false;
    }
    return target;
}

QString PackageTransfer::createTemporaryFolder()
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Private: decrypted package contents pass through it.
    QDir(location).mkdir(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return joined(location, name);
}

void PackageTransfer::reportZipResult(ImportExportResult result)
{
    const int code = int(result);
    if (code < 0 || code > int(Result::FileReadError))
        return;
    MessageEngine::post(MessageId(int(MessageId::ImportOperationSuccess) + code));
}
