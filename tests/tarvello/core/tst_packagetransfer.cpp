/*
 * Runs exports and imports of project packages on real folders and archives, and checks the
 * message shown, the files left and that the temporary folder ends up empty. Helpers build
 * archives with libarchive, also ones with names, sizes and formats meant to be refused, and read
 * packages back independently of the code under test. initTestCase() points settings and temporary
 * files into a scratch root and starts recording messages; init() then gives each test a new work
 * folder. The usual course is a snapshot of a library, one operation, and a comparison of message
 * and snapshot.
 */
#include "coreconstants.h"
#include "messageengine.h"
#include "packagetransfer.h"
#include "corefilehelpers.h"
#include "exportfolder.h"
#include "stagedimport.h"
#include "support/fulldisk.h"
#include "support/killedat.h"
#include "support/parametertranslator.h"
#include "support/scratchhome.h"
#include "support/treesnapshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <archive.h>
#include <archive_entry.h>

#include <clocale>
#include <optional>

#include <functional>
#include <random>

#ifdef Q_OS_LINUX
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using MessageEngineInterface::MessageId;
using Result = PackageTransfer::ImportExportResult;
using Option = PackageTransfer::ImportOptions;

namespace {

// Nested archives that the import is meant to open are encrypted with this. It has to match what
// the code uses while the settings hold no passphrase; an archive made with another one ends in a
// read error.
const QByteArray Passphrase = "kivoTramel";

// Makes missing parent folders and overwrites an older file. Its checks return from this helper
// alone, so after a failure the calling test runs on, already marked as failed.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(content), content.size());
}

// A file that cannot be opened gives a marker, so that a missing file and an empty one do not
// compare equal.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file below a folder, relative to it, sorted; links are listed, not followed.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    // With System, links whose target is missing are listed too, and with Hidden the names that
    // start with a dot, so that a working folder's files or a dangling link cannot go unnoticed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    // The iterator follows the file system's order, so the names are sorted, by character code:
    // "Fonts/a.ttf" comes before "c.pro", and a name starting with "Ł" comes last. The expected
    // lists in the tests are written in this order.
    files.sort();
    return files;
}

QByteArray projectJson(const QJsonArray& objects)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("Objects"), objects}}).toJson();
}

// Builds an object with a "Text" part. The variable's own settings go under a key named after its
// type: type "Counter" gives "VariableType": "Counter" and beside it a key "Counter" with the
// settings. An empty script or type leaves its keys out.
QJsonObject textObject(const QString& font, const QString& script = {}, const QString& variableType = {},
                       const QJsonObject& engine = {})
{
    QJsonObject text{{QStringLiteral("FontName"), font}};
    if (!script.isEmpty())
        text.insert(QStringLiteral("Script"), script);
    if (!variableType.isEmpty()) {
        text.insert(QStringLiteral("VariableType"), variableType);
        text.insert(variableType, engine);
    }
    return QJsonObject{{QStringLiteral("Text"), text}};
}

QJsonObject imageObject(const QString& file)
{
    return QJsonObject{{QStringLiteral("Image"), QJsonObject{{QStringLiteral("Content"), file}}}};
}

// One entry to pack. Only a File uses data, and only the two link kinds use link; the order of the
// constructor's parameters lets a plain file be written as a name and its bytes.
struct TestEntry
{
    enum Kind { File, Folder, Symlink, Hardlink };
    // The name is read as UTF-8 and copied, so the pointer has to be valid during the call only.
    TestEntry(const char* name, QByteArray data = {}, Kind kind = File, QString link = {})
        : name(QString::fromUtf8(name))
        , data(std::move(data))
        , kind(kind)
        , link(std::move(link))
    {
    }
    QString name;
    QByteArray data;
    Kind kind = File;
    QString link;
};

// Archives as a hostile or foreign packer would make them.
bool writeArchive(const QString& path, const QList<TestEntry>& entries, bool tar = false,
                  const QByteArray& passphrase = {})
{
    // No filter is added, so the file is a bare zip or, with tar set, a bare pax archive. After a
    // failed step the remaining entries are left out, but the writer is still closed and freed.
    archive* a = archive_write_new();
    archive_write_add_filter_none(a);
    if (tar)
        archive_write_set_format_pax_restricted(a);
    else
        archive_write_set_format_zip(a);
    bool ok = true;
    // Both are set before the file is opened, since they shape how the entries are written. Where
    // libarchive cannot encrypt this way, the call fails and the helper returns false.
    if (!passphrase.isEmpty()) {
        ok = archive_write_set_options(a, "encryption=aes128") == ARCHIVE_OK
            && archive_write_set_passphrase(a, passphrase.constData()) == ARCHIVE_OK;
    }
    ok = ok && archive_write_open_filename(a, QFile::encodeName(path).constData()) == ARCHIVE_OK;
    for (const TestEntry& entry : entries) {
        if (!ok)
            break;
        archive_entry* header = archive_entry_new();
        archive_entry_set_pathname_utf8(header, entry.name.toUtf8().constData());
        switch (entry.kind) {
        case TestEntry::File:
            archive_entry_set_filetype(header, AE_IFREG);
            // The size belongs to the header and must be known before the header is written.
            // Folders and links get none, as they carry no data here.
            archive_entry_set_size(header, entry.data.size());
            break;
        case TestEntry::Folder:
            archive_entry_set_filetype(header, AE_IFDIR);
            break;
        case TestEntry::Symlink:
            archive_entry_set_filetype(header, AE_IFLNK);
            archive_entry_set_symlink_utf8(header, entry.link.toUtf8().constData());
            break;
        case TestEntry::Hardlink:
            // A hard link has no file type of its own: it is a regular file entry that names a
            // target.
            archive_entry_set_filetype(header, AE_IFREG);
            archive_entry_set_hardlink_utf8(header, entry.link.toUtf8().constData());
            break;
        }
        archive_entry_set_perm(header, entry.kind == TestEntry::Folder ? 0755 : 0644);
        ok = archive_write_header(a, header) == ARCHIVE_OK;
        // The call returns the number of bytes it took, so a short write counts as a failure as
        // well.
        if (ok && entry.kind == TestEntry::File && !entry.data.isEmpty())
            ok = archive_write_data(a, entry.data.constData(), size_t(entry.data.size())) == entry.data.size();
        archive_entry_free(header);
    }
    // The close stands first on purpose: with ok in front, an earlier failure would skip it.
    // Closing a zip writes its central directory, so its result counts too.
    ok = archive_write_close(a) == ARCHIVE_OK && ok;
    archive_write_free(a);
    return ok;
}

// A zip whose entry names hold a NUL byte where they hold "|", as no archiver lets a name be written: in the
// local headers, which libarchive reads, and with inDirectory in the central directory too.
QByteArray zipWithNulNames(const QList<TestEntry>& entries, bool inDirectory)
{
    // Packs the names with "|" first and swaps the byte afterwards. Both are one byte long, so no
    // length or offset in the zip changes. An empty result means that something failed.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("names.zip"));
    if (!writeArchive(path, entries))
        return {};
    QByteArray zip = contentOf(path);
    for (const TestEntry& entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        if (!name.contains('|'))
            continue;
        QByteArray withNul = name;
        withNul.replace('|', '\0');
        // Each name stands twice in the file, first in the entry's local header and then in the
        // central directory, so a search from just behind the first finds the second. For this to
        // work, the name must not occur in the data of an entry.
        const qsizetype local = zip.indexOf(name);
        const qsizetype central = zip.indexOf(name, local + 1);
        if (local < 0 || central < 0)
            return {};
        zip.replace(local, name.size(), withNul);
        if (inDirectory)
            zip.replace(central, name.size(), withNul);
    }
    return zip;
}

// The entry names of an archive, as UTF-8, in archive order; an unreadable archive gives "<error>".
QStringList entryNames(const QString& path, const QByteArray& passphrase = {})
{
    archive* a = archive_read_new();
    archive_read_support_format_all(a);
    // An empty passphrase is not handed over at all; the archive is then read as one without
    // encryption.
    if (!passphrase.isEmpty())
        archive_read_add_passphrase(a, passphrase.constData());
    QStringList names;
    if (archive_read_open_filename(a, QFile::encodeName(path).constData(), 10240) != ARCHIVE_OK) {
        archive_read_free(a);
        return {QStringLiteral("<error>")};
    }
    archive_entry* entry = nullptr;
    int status = ARCHIVE_OK;
    while ((status = archive_read_next_header(a, &entry)) == ARCHIVE_OK) {
        names.append(QString::fromUtf8(archive_entry_pathname_utf8(entry)));
        char buffer[4096];
        la_ssize_t read = 0;
        // Reads the data and drops it. A missing or wrong passphrase shows itself here and not in
        // the header, so an encrypted entry read without one gives its name followed by "<error>".
        while ((read = archive_read_data(a, buffer, sizeof buffer)) > 0) {
        }
        if (read < 0) {
            names.append(QStringLiteral("<error>"));
            break;
        }
    }
    // After a failure in the data the status is still ARCHIVE_OK, so the marker is not added a
    // second time. An end other than the regular one adds it, even a mere warning.
    if (status != ARCHIVE_EOF && status != ARCHIVE_OK)
        names.append(QStringLiteral("<error>"));
    archive_read_free(a);
    return names;
}

// A zip of zeros (so it is small); with a declaredSize of 0 or more its headers say every entry holds that many bytes.
bool writeLyingZip(const QString& path, const QList<std::pair<QString, qint64>>& entries, qint64 declaredSize)
{
    // Writes the entries with their true sizes first. A size to be claimed instead is patched into
    // the finished file afterwards, because libarchive would not write a header that contradicts
    // the data.
    archive* a = archive_write_new();
    archive_write_add_filter_none(a);
    archive_write_set_format_zip(a);
    bool ok = archive_write_open_filename(a, QFile::encodeName(path).constData()) == ARCHIVE_OK;
    const QByteArray zeros(1 << 20, '\0');
    for (const auto& [name, size] : entries) {
        archive_entry* header = archive_entry_new();
        archive_entry_set_pathname_utf8(header, name.toUtf8().constData());
        archive_entry_set_filetype(header, AE_IFREG);
        archive_entry_set_size(header, size);
        archive_entry_set_perm(header, 0644);
        ok = ok && archive_write_header(a, header) == ARCHIVE_OK;
        // Writes in blocks of 1 MiB, the last one shorter where needed: 3 MiB takes three full
        // blocks, 800 KiB a single partial one.
        for (qint64 left = size; ok && left > 0; left -= zeros.size())
            ok = archive_write_data(a, zeros.constData(), size_t(qMin<qint64>(left, zeros.size()))) > 0;
        archive_entry_free(header);
    }
    ok = archive_write_close(a) == ARCHIVE_OK && ok;
    archive_write_free(a);
    if (declaredSize < 0)
        return ok;

    // The uncompressed sizes of the local headers, data descriptors and central directory.
    QByteArray zip = contentOf(path);
    // Stores a 32-bit number with its lowest byte first, as zip fields are: 100 becomes the bytes
    // 100, 0, 0, 0.
    const auto put = [&zip](qsizetype at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            zip[at + i] = char((value >> (8 * i)) & 0xffu);
    };
    // Looks for zip records by their signature: "PK" and then 3, 4 for a local header, 7, 8 for a
    // data descriptor, 1, 2 for an entry of the central directory. The uncompressed size lies 22,
    // 12 and 24 bytes into them. The bound of 30 keeps the patch inside the file, since the
    // furthest field ends at 24 + 4 = 28.
    for (qsizetype i = 0; i + 30 < zip.size(); ++i) {
        if (zip.at(i) != 'P' || zip.at(i + 1) != 'K')
            continue;
        if (zip.at(i + 2) == 3 && zip.at(i + 3) == 4)
            put(i + 22, quint32(declaredSize));
        else if (zip.at(i + 2) == 7 && zip.at(i + 3) == 8)
            put(i + 12, quint32(declaredSize));
        else if (zip.at(i + 2) == 1 && zip.at(i + 3) == 2)
            put(i + 24, quint32(declaredSize));
    }
    writeFile(path, zip);
    return ok;
}

// Bytes this process has handed to write() so far; -1 where the system does not tell.
qint64 bytesWrittenByProcess()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        // This counter also grows with writes into files that are deleted afterwards, so it
        // reveals data that a later look at the folders would miss.
        if (line.startsWith("wchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// A folder that no entry may enter or leave for the time the object lives; for root only where the file system
// can mark it immutable.
class LockedFolder
{
public:
    explicit LockedFolder(const QString& path)
        : m_path(path)
    {
        // An empty path makes an object that does nothing, so that a test can create one in each
        // of its rows and lock a folder in some.
        if (path.isEmpty())
            return;
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
#ifdef Q_OS_LINUX
        // Without write permission the folder is closed to an ordinary user. Root is not held back
        // by permissions, so the immutable flag is tried as well, and isLocked() then tells
        // whether the file system accepted it.
        if (geteuid() != 0) {
            m_locked = true;
            return;
        }
        setImmutable(true);
        m_locked = m_immutable;
#endif
    }
    // A copy would open the folder again at its own end while the first object still counts on the
    // lock.
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;
    ~LockedFolder()
    {
        if (m_path.isEmpty())
            return;
#ifdef Q_OS_LINUX
        // The flag has to go first: the permissions of an immutable folder cannot be changed, and
        // the work folder could not be deleted either.
        if (m_immutable)
            setImmutable(false);
#endif
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Stays false for an empty path and on systems other than Linux, where the permissions alone
    // are changed. A test that needs the lock has to ask and skip itself.
    bool isLocked() const { return m_locked; }

private:
#ifdef Q_OS_LINUX
    // Reads the flags before writing them, so that the folder's other flags stay as they are. A
    // failure raises nothing and leaves m_immutable as it was, so the destructor clears only what
    // was really set.
    void setImmutable(bool on)
    {
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return;
        int flags = 0;
        if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            if (ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0)
                m_immutable = on;
        }
        ::close(fd);
    }
    bool m_immutable = false;
#endif
    QString m_path;
    bool m_locked = false;
};

// Bytes that hardly compress, so an archive of them is about as large as they are, and a limited
// disk can be filled. The start value is fixed: the same size gives the same bytes in every run,
// and a shorter result is the beginning of a longer one.
QByteArray noise(qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    quint32 state = 2463534242u;
    for (char& c : data) {
        // Three shift and xor steps make the next number, and its lowest byte is used. A state of
        // zero would stay zero for good, so the start value must be another one.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        c = char(state);
    }
    return data;
}


} // namespace

// Every message shown adds its id to m_posted and its text to m_texts at the same position.
// Comparing m_posted with a list of one id therefore also proves that no second message came;
// tests clear it between their steps.
class TestPackageTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void relatedFilesAreSortedUniqueAndWithoutBuiltInFonts();
    void exportImportRoundTrip();
    void exportOfProjectWithoutResources();
    void exportStopsAtFailingNestedArchive();
    void importConflictsAskThenSkipOrReplace();
    void foldersInTheWayOfImport_data();
    void foldersInTheWayOfImport();
    void globalVariableUnderAnotherFileNameIsAConflict_data();
    void globalVariableUnderAnotherFileNameIsAConflict();
    void importNamesTheScriptsItAdded();
    void wrongPassphraseWritesNothing();
    void foreignArchivesAndPlacement();
    void missingFolderIsMadeButAFileInItsPlaceFails();
    void failedImportLeavesTheLibraryAsItWas_data();
    void failedImportLeavesTheLibraryAsItWas();
    void lyingPackageIsStoppedAtTheLimit_data();
    void lyingPackageIsStoppedAtTheLimit();
    void folderEntriesPastTheLimitInAZip64();
    void failedExportLeavesTheDestinationAsItWas_data();
    void failedExportLeavesTheDestinationAsItWas();
    void exportOnAFullDiskKeepsTheOldPackage_data();
    void exportOnAFullDiskKeepsTheOldPackage();
    void exportAndImportAgreeOnTheLimits();
    void killedImportLeavesTheLibraryBeforeOrAfter();
    void cancelledImportLeavesTheLibraryAsItWas_data();
    void cancelledImportLeavesTheLibraryAsItWas();
    void killedExportLeavesTheOldPackageAndNoFolder();
    void namesSurviveTheCLocale();
    void openProjectIsKept();
    void writeZipResults_data();
    void writeZipResults();
    void classifyEntry_data();
    void classifyEntry();
    void resultMessages_data();
    void resultMessages();
    void hostileArchives_data();
    void hostileArchives();
    void temporaryFoldersArePrivateAndNew();

private:
    QString makeLibrary(const QString& name);
    QString path(const QString& relative) const { return m_work.filePath(relative); }
    // What still lies in the temporary folder of the run. cleanup() and the tests that kill or
    // starve an export demand that there is nothing.
    QStringList temporaryLeftovers() const { return QDir(m_tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    QTemporaryDir m_root;
    QString m_tmp;
    // A pointer, so that init() can make a folder for each row and cleanup() can delete it again.
    // m_work is the same folder as a QDir and is good for no longer than that.
    std::unique_ptr<QTemporaryDir> m_workDir;
    QDir m_work;
    QList<MessageId> m_posted;
    QStringList m_texts;
    // Replaces the wording of these messages by their parameters, joined with "|"; the number is
    // how many there are. A conflict message with four reads "bundle.zip|My Library|2|" and then
    // the list of files, so the tests do not depend on the catalogues.
    ParameterTranslator m_translator{{{"DESTINATION_FILE_CONFLICT", 4},
                                      {"PACKAGE_FILE_TOO_LARGE", 4},
                                      {"IMPORT_SUCCESS_KEPT_FILES", 2},
                                      {"IMPORT_SUCCESS_ADDED_SCRIPTS", 2},
                                      {"IMPORT_SUCCESS_KEPT_FILES_ADDED_SCRIPTS", 4},
                                      {"IMPORT_TOO_MANY_ENTRIES", 2},
                                      {"IMPORT_PACKAGE_TOO_LARGE", 2},
                                      {"DESTINATION_FOLDER_CONFLICT", 6},
                                      {"IMPORT_FOLDER_LINK_OUTSIDE", 1}}};
    // Built without limits of its own. Tests about the limits make another object with small ones.
    PackageTransfer m_transfer;
};

void TestPackageTransfer::initTestCase()
{
    QVERIFY(m_root.isValid());
    // Settings and temporary folders of this run only.
    m_tmp = m_root.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir(m_root.path()).mkdir(QStringLiteral("tmp")));
    // Set before the code under test makes its first temporary file. The comparison two lines on
    // proves that Qt really uses the folder; otherwise the check for leftovers would look in the
    // wrong place.
    qputenv("TMPDIR", QFile::encodeName(m_tmp));
    useScratchHome(m_root.path());
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::TempLocation), m_tmp);

    // What the file system manager takes from the image reader at start.
    CoreConstants::imageSuffixes = {QStringLiteral("png"), QStringLiteral("jpg")};

    QVERIFY(QCoreApplication::installTranslator(&m_translator));
    // A disabled engine would hold the messages back, and the tests read them straight after the
    // call that posts them.
    MessageEngine::instance().setEnabled(true);
    connect(&MessageEngine::instance(), &MessageEngine::display, this, [this](MessageId id, const Message& message) {
        m_posted.append(id);
        m_texts.append(message.message());
    });
}

void TestPackageTransfer::init()
{
    // A new folder below the root of the run, so that no row can find files of the row before it.
    m_workDir = std::make_unique<QTemporaryDir>(m_root.filePath(QStringLiteral("work-XXXXXX")));
    QVERIFY(m_workDir->isValid());
    m_work = QDir(m_workDir->path());
    m_posted.clear();
    m_texts.clear();
}

void TestPackageTransfer::cleanup()
{
    // Some tests store a passphrase. Left in place, it would be used for the archives of the next
    // test, which counts on none being stored.
    QSettings().remove(PackageTransfer::PassphraseSettingsKey);
    // Applies to each test, whatever it did: an export or import must remove its temporary folders
    // after a failure too.
    QVERIFY2(temporaryLeftovers().isEmpty(), qPrintable(temporaryLeftovers().join(u' ')));
    m_workDir.reset();
}

QString TestPackageTransfer::makeLibrary(const QString& name)
{
    const QString library = path(name);
    QDir().mkpath(library);
    // The subfolders come from the program's own list. Tests that want a library without them make
    // a bare folder instead.
    for (const QString& folder : CoreConstants::librarySubfolders)
        QDir(library).mkdir(folder);
    return library;
}

void TestPackageTransfer::relatedFilesAreSortedUniqueAndWithoutBuiltInFonts()
{
    const QString library = makeLibrary(QStringLiteral("lib"));
    const QJsonObject counter{{QStringLiteral("GlobalObjectName"), QStringLiteral("Counter1")}};
    // The name already ends in ".egv" and must not get the suffix twice: Counter1 becomes
    // "Counter1.egv", while "Shift.egv" stays as it is.
    const QJsonObject textFile{{QStringLiteral("Filename"), QStringLiteral("b.txt")},
                               {QStringLiteral("GlobalObjectName"), QStringLiteral("Shift.egv")}};
    writeFile(library + "/one.pro",
              projectJson({textObject(QStringLiteral("Zeta.ttf"), QStringLiteral("s.php"), QStringLiteral("Counter"), counter),
                           textObject(QStringLiteral("Font_5x5.pcf")), imageObject(QStringLiteral("logo.png"))}));
    // Shares Zeta.ttf, Counter1 and logo.png with the first project, to show that each is listed
    // once. The two built-in fonts, Font_5x5.pcf and NotoSans-Regular.ttf, must not turn up.
    writeFile(library + "/two.pro",
              projectJson({textObject(QStringLiteral("Alpha.ttf"), {}, QStringLiteral("TextFile"), textFile),
                           textObject(QStringLiteral("Zeta.ttf"), {}, QStringLiteral("Counter"), counter),
                           textObject(QStringLiteral("NotoSans-Regular.ttf")), imageObject(QStringLiteral("logo.png")),
                           imageObject(QStringLiteral("a.png"))}));
    writeFile(library + "/broken.pro", "{ not json");

    // The broken project stands between the two good ones and the absent one at the end. Both add
    // nothing and post no message, and the project behind the broken one is still read.
    const ProjectExport::filesStruct files = PackageTransfer::collectRelatedFiles(
        {QUrl::fromLocalFile(library + "/one.pro"), QUrl::fromLocalFile(library + "/broken.pro"),
         QUrl::fromLocalFile(library + "/two.pro"), QUrl::fromLocalFile(library + "/absent.pro")});
    const auto list = [](const std::list<QString>& names) { return QStringList(names.begin(), names.end()); };
    QCOMPARE(list(files.fonts), QStringList({"Alpha.ttf", "Zeta.ttf"}));
    QCOMPARE(list(files.scripts), QStringList({"s.php"}));
    QCOMPARE(list(files.globalVariables), QStringList({"Counter1.egv", "Shift.egv"}));
    QCOMPARE(list(files.textFiles), QStringList({"b.txt"}));
    QCOMPARE(list(files.images), QStringList({"a.png", "logo.png"}));
    QVERIFY(m_posted.isEmpty());
}

void TestPackageTransfer::exportImportRoundTrip()
{
    const QString source = makeLibrary(QStringLiteral("source"));
    const QJsonObject counter{{QStringLiteral("GlobalObjectName"), QStringLiteral("Counter1")}};
    const QJsonObject textFile{{QStringLiteral("Filename"), QStringLiteral("list.txt")}};
    const QString firstName = QStringLiteral("Łódź etykieta.pro");
    // Besides files that exist, the project names an image that is missing and one that lies above
    // the library. Neither gets into the package, and the export is a success all the same.
    const QByteArray first = projectJson(
        {textObject(QStringLiteral("Custom.ttf"), QStringLiteral("calc.php"), QStringLiteral("Counter"), counter),
         textObject(QStringLiteral("Font_5x5.pcf"), {}, QStringLiteral("TextFile"), textFile),
         imageObject(QStringLiteral("Łąka.png")), imageObject(QStringLiteral("missing.png")),
         imageObject(QStringLiteral("../outside.png"))});
    const QByteArray second = projectJson({textObject(QStringLiteral("Custom.ttf")), imageObject(QStringLiteral("Łąka.png"))});
    writeFile(source + '/' + firstName, first);
    writeFile(source + "/second.pro", second);
    // The font lies in a subfolder of Fonts. It is found by its name and packed as
    // "Fonts/Custom.ttf", so the subfolder does not come back on import.
    writeFile(source + "/Fonts/extra/Custom.ttf", "font");
    writeFile(source + "/Scripts/calc.php", "<?php echo 1;");
    writeFile(source + "/TextFiles/list.txt", "a\nb\n");
    writeFile(source + "/Images/Łąka.png", "png");
    writeFile(source + "/GlobalVariables/Counter1.egv", "{}");
    writeFile(path(QStringLiteral("outside.png")), "not part of the library");

    const QString package = path(QStringLiteral("package.zip"));
    m_transfer.exportZip({QUrl::fromLocalFile(source + '/' + firstName), QUrl::fromLocalFile(source + "/second.pro")},
                         QUrl::fromLocalFile(package));
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ExportOperationSuccess});
    // Scripts and text files share CustomData in a package, while projects and global variables
    // travel in archives of their own. The list is compared in archive order, so the order of
    // packing is pinned as well.
    QCOMPARE(entryNames(package), QStringList({"Fonts/Custom.ttf", "CustomData/calc.php", "CustomData/list.txt",
                                               "Images/Łąka.png", "Projects.data", "GlobalVariables.data"}));

    const QString destination = path(QStringLiteral("Destination"));
    // A folder without the library's subfolders: the import has to make them.
    QVERIFY(QDir().mkdir(destination));
    m_posted.clear();
    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(destination), Option::None);
    // The script is code that came with the package: the import names it.
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportAddedScripts});
    QCOMPARE(m_texts.last(), QStringLiteral("1|- \"calc.php\""));
    // What shared CustomData is apart again, by suffix: calc.php lies in Scripts and list.txt in
    // TextFiles. The missing image and the one from outside are in neither list.
    QCOMPARE(filesBelow(destination), QStringList({"Fonts/Custom.ttf", "GlobalVariables/Counter1.egv",
                                                   "Images/Łąka.png", "Scripts/calc.php", "TextFiles/list.txt",
                                                   "second.pro", firstName}));
    QCOMPARE(contentOf(destination + '/' + firstName), first);
    QCOMPARE(contentOf(destination + "/second.pro"), second);
    QCOMPARE(contentOf(destination + "/Fonts/Custom.ttf"), QByteArray("font"));
    QCOMPARE(contentOf(destination + "/TextFiles/list.txt"), QByteArray("a\nb\n"));
    QCOMPARE(contentOf(destination + "/GlobalVariables/Counter1.egv"), QByteArray("{}"));
    // Export and import worked with the passphrase without writing one into the settings.
    QVERIFY(!QSettings().contains(PackageTransfer::PassphraseSettingsKey));
}

void TestPackageTransfer::exportOfProjectWithoutResources()
{
    const QString library = makeLibrary(QStringLiteral("lib"));
    writeFile(library + "/plain.pro", projectJson({textObject(QStringLiteral("Font_7x5.pcf"))}));
    const QString package = path(QStringLiteral("plain.zip"));
    writeFile(package, "an older file that is replaced");

    m_transfer.exportZip({QUrl::fromLocalFile(library + "/plain.pro")}, QUrl::fromLocalFile(package));
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ExportOperationSuccess});
    // There is no global variable, so no empty archive for them is added.
    QCOMPARE(entryNames(package), QStringList{"Projects.data"});

    // The nested archive is encrypted: it opens with the passphrase only.
    const QString unpacked = path(QStringLiteral("unpacked"));
    QVERIFY(QDir().mkdir(unpacked));
    // Extraction goes on into the nested archive: what lies in the folder afterwards is the
    // project, not Projects.data.
    QVERIFY(PackageTransfer().extractZip(package, unpacked, false) == Result::ImportSuccess);
    QCOMPARE(filesBelow(unpacked), QStringList{"plain.pro"});

    m_posted.clear();
    // Without projects there is no export: no message, and no empty package.
    m_transfer.exportZip({}, QUrl::fromLocalFile(path(QStringLiteral("none.zip"))));
    QVERIFY(m_posted.isEmpty());
    QVERIFY(!QFile::exists(path(QStringLiteral("none.zip"))));
}

void TestPackageTransfer::exportStopsAtFailingNestedArchive()
{
    const QString library = makeLibrary(QStringLiteral("lib"));
    writeFile(library + "/plain.pro", projectJson({}));
    // A passphrase that is stored but empty differs from none at all, with which exports succeed.
    // It cannot encrypt the projects' archive, so the export stops there and never gets to the
    // package.
    QSettings().setValue(PackageTransfer::PassphraseSettingsKey, QString());
    const QString package = path(QStringLiteral("p.zip"));

    m_transfer.exportZip({QUrl::fromLocalFile(library + "/plain.pro")}, QUrl::fromLocalFile(package));
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportExportPassphraseError});
    QVERIFY(!QFile::exists(package));
}

void TestPackageTransfer::importConflictsAskThenSkipOrReplace()
{
    const QString package = path(QStringLiteral("bundle.zip"));
    QVERIFY(writeArchive(package, {{"Fonts/a.ttf", "font"}, {"Images/b.png", "image"}, {"c.pro", "project"}}));
    const QString library = makeLibrary(QStringLiteral("My Library"));
    writeFile(library + "/Fonts/a.ttf", "changed font");
    writeFile(library + "/c.pro", "changed project");

    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::None);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportFilesConflict});
    // The parts are the package's file name, the library's folder name, the number of conflicts
    // and the files by their names without folders.
    QCOMPARE(m_texts.first(), QStringLiteral("bundle.zip|My Library|2|- \"c.pro\"\n- \"a.ttf\""));
    // Asking has written nothing: b.png is in nobody's way, and yet it is not there.
    QCOMPARE(filesBelow(library), QStringList({"Fonts/a.ttf", "c.pro"}));

    // Skipping says which files it kept.
    m_posted.clear();
    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::Skip);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportKeptFiles});
    QCOMPARE(m_texts.last(), QStringLiteral("2|- \"c.pro\"\n- \"a.ttf\""));
    QCOMPARE(contentOf(library + "/Fonts/a.ttf"), QByteArray("changed font"));
    QCOMPARE(contentOf(library + "/c.pro"), QByteArray("changed project"));
    // The image was new to the library, so Skip brings it in, and from now on it is in conflict
    // too.
    QCOMPARE(contentOf(library + "/Images/b.png"), QByteArray("image"));

    m_posted.clear();
    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::Replace);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportOperationSuccess});
    QCOMPARE(contentOf(library + "/Fonts/a.ttf"), QByteArray("font"));
    QCOMPARE(contentOf(library + "/c.pro"), QByteArray("project"));

    // Skipping every file writes nothing, and says so instead of announcing an import.
    m_posted.clear();
    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::Skip);
    // By now the library holds all three files, so nothing is left to write.
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportNothingWritten});

    // The open project's file, which the import never writes, is not offered for replacement.
    m_posted.clear();
    // The last argument is the path of the open project. The library holds c.pro as well, yet the
    // count is 2.
    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::None, library + "/c.pro");
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportFilesConflict});
    QCOMPARE(m_texts.last(), QStringLiteral("bundle.zip|My Library|2|- \"a.ttf\"\n- \"b.png\""));

    // Replacing the others keeps the open project's file, and says so.
    writeFile(library + "/c.pro", "changed project");
    m_posted.clear();
    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::Replace, library + "/c.pro");
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportKeptFiles});
    QCOMPARE(m_texts.last(), QStringLiteral("1|- \"c.pro\""));
    QCOMPARE(contentOf(library + "/c.pro"), QByteArray("changed project"));
    QCOMPARE(contentOf(library + "/Fonts/a.ttf"), QByteArray("font"));

    // The conflict list holds native paths of the destination's files; asking moves nothing in.
    writeFile(library + "/c.pro", "changed again");
    // Returns the outcome for the caller to look at or to report. With Option::None and files in
    // the way the result still reads ImportSuccess; it is the filled conflict list that says that
    // nothing was moved in and that an answer is needed.
    const PackageTransfer::ImportCheckResult check =
        m_transfer.importPackage(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::None);
    QVERIFY(check.result == Result::ImportSuccess);
    QCOMPARE(contentOf(library + "/c.pro"), QByteArray("changed again"));
    QCOMPARE(check.conflicts, QStringList({QDir::toNativeSeparators(library + "/c.pro"),
                                           QDir::toNativeSeparators(library + "/Fonts/a.ttf"),
                                           QDir::toNativeSeparators(library + "/Images/b.png")}));
}


void TestPackageTransfer::foldersInTheWayOfImport_data()
{
    QTest::addColumn<QString>("setup");
    // The message of the first try, and of the answer Replace when the first one asked.
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<int>("replaced");
    QTest::addColumn<QString>("replacedText");
    // Where the package's image is once imported, relative to the library; empty when nowhere.
    QTest::addColumn<QString>("image");

    // Six parts: package, library, and then twice a count with a list. The one file b.png stands
    // in both pairs.
    const QString asked = QStringLiteral("p.zip|lib|1|- \"b.png\"|1|- \"b.png\"");
    const QString kept = QStringLiteral("1|- \"b.png\"");
    const int question = int(MessageId::ImportFilesConflictFolders);
    const int keptFiles = int(MessageId::ImportKeptFiles);
    // In these three rows a folder, or a link to one, lies where b.png must go. Even Replace does
    // not remove it: the image is left out and named as kept.
    QTest::newRow("plain folder") << "folder" << question << asked << keptFiles << kept << QString();
    QTest::newRow("link to folder inside") << "link inside" << question << asked << keptFiles << kept << QString();
    QTest::newRow("link to folder outside") << "link outside" << question << asked << keptFiles << kept << QString();
    // Here Images itself is a link. Pointing inside the library it is followed, and the image
    // lands in pictures; pointing outside it stops the import in the next row. The -1 says that
    // there is no question and so no second try.
    QTest::newRow("Images as link inside") << "Images inside" << int(MessageId::ImportOperationSuccess) << QString()
                                           << -1 << QString() << "pictures/b.png";
    QTest::newRow("Images as link outside") << "Images outside" << int(MessageId::ImportFolderLinkOutside)
                                            << "<Images>" << -1 << QString() << QString();
}

void TestPackageTransfer::foldersInTheWayOfImport()
{
    QFETCH(QString, setup);
    QFETCH(int, first);
    QFETCH(QString, firstText);
    QFETCH(int, replaced);
    QFETCH(QString, replacedText);
    QFETCH(QString, image);

    const QString package = path(QStringLiteral("p.zip"));
    QVERIFY(writeArchive(package, {{"Images/b.png", "image"}, {"c.pro", "project"}}));
    const QString library = makeLibrary(QStringLiteral("lib"));
    const QString elsewhere = path(QStringLiteral("elsewhere"));
    writeFile(elsewhere + "/own.txt", "own");
    // Both folders a link can point to hold a file and are part of a snapshot, so anything written
    // through a link would be noticed.
    writeFile(library + "/inner/own.txt", "own");
    const QString imageName = library + "/Images/b.png";
    if (setup == u"folder") {
        writeFile(imageName + "/own.txt", "own");
    } else if (setup == u"link inside") {
        QVERIFY(QFile::link(library + "/inner", imageName));
    } else if (setup == u"link outside") {
        QVERIFY(QFile::link(elsewhere, imageName));
    } else {
        // The folder can be removed because a new library's subfolders are empty; the link then
        // takes its name.
        QVERIFY(QDir(library).rmdir(QStringLiteral("Images")));
        QVERIFY(QDir(library).mkdir(QStringLiteral("pictures")));
        const QString target = setup == u"Images inside" ? library + "/pictures" : elsewhere;
        QVERIFY(QFile::link(target, library + "/Images"));
    }
    // The path depends on the work folder, which does not exist yet when the rows are made. The
    // row therefore holds a marker that is filled in here.
    firstText.replace(QStringLiteral("<Images>"), nativeLocalPathName(library + "/Images"));
    const auto libraryBefore = snapshotOf(library);
    const auto elsewhereBefore = snapshotOf(elsewhere);

    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::None);
    QCOMPARE(m_posted, QList<MessageId>{MessageId(first)});
    if (!firstText.isEmpty())
        QCOMPARE(m_texts.last(), firstText);
    if (replaced >= 0) {
        // Asking changes nothing; the answer leaves the folder as it is and brings the rest.
        QCOMPARE(snapshotOf(library), libraryBefore);
        m_posted.clear();
        m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::Replace);
        QCOMPARE(m_posted, QList<MessageId>{MessageId(replaced)});
        QCOMPARE(m_texts.last(), replacedText);
        // Replace may add c.pro and nothing else. Comparing whole snapshots also shows that the
        // folder in the way kept its contents.
        auto expected = libraryBefore;
        expected.insert(QStringLiteral("c.pro"), "project");
        QCOMPARE(snapshotOf(library), expected);
    } else if (image.isEmpty()) {
        QCOMPARE(snapshotOf(library), libraryBefore);
    } else {
        QCOMPARE(contentOf(library + u'/' + image), QByteArray("image"));
        QCOMPARE(contentOf(library + "/c.pro"), QByteArray("project"));
        QVERIFY(QFileInfo(library + "/Images").isSymLink());
    }
    QCOMPARE(snapshotOf(elsewhere), elsewhereBefore);
    // Whatever the outcome, the import must not leave behind anything that StagedImport would have
    // to mend.
    QVERIFY(!StagedImport::needsMending(library));
}

void TestPackageTransfer::globalVariableUnderAnotherFileNameIsAConflict_data()
{
    // Every file gives the registry name Lot.
    QTest::addColumn<QStringList>("libraryFiles");
    QTest::addColumn<QString>("packageFile");
    // The library's file that the registry takes Lot from, which the package's variable replaces.
    QTest::addColumn<QString>("taken");

    // What stands between the first dot and ".egv" does not count for the registry name, so
    // Lot.zz.egv and Lot.egv are the same variable.
    QTest::newRow("Lot.zz.egv beside Lot.egv") << QStringList{"Lot.egv"} << "Lot.zz.egv" << "Lot.egv";
    QTest::newRow("Lot.egv beside Lot.old.egv") << QStringList{"Lot.old.egv"} << "Lot.egv" << "Lot.old.egv";
    // The library already has two files for Lot, of which Lot.egv is the one in use. That one is
    // replaced although the package's file is called Lot.a.egv, and the library's own Lot.a.egv
    // stays as it is.
    QTest::newRow("Lot.a.egv where Lot.egv is taken") << QStringList{"Lot.a.egv", "Lot.egv"} << "Lot.a.egv"
                                                      << "Lot.egv";
}

// A global variable is one name in the registry, whatever its file is called: the import asks before the
// package's takes the place of the library's, and never leaves two files of one name behind.
void TestPackageTransfer::globalVariableUnderAnotherFileNameIsAConflict()
{
    QFETCH(QStringList, libraryFiles);
    QFETCH(QString, packageFile);
    QFETCH(QString, taken);

    const QString library = makeLibrary(QStringLiteral("lib"));
    const QString globals = library + "/GlobalVariables/";
    for (const QString& file : libraryFiles)
        writeFile(globals + file, "library's " + file.toUtf8());
    const QString package = path(QStringLiteral("globals.zip"));
    // The byte array made for the name lives until the end of the statement, and TestEntry copies
    // the name at once, so the pointer does not outlive it.
    QVERIFY(writeArchive(package, {{QByteArray("GlobalVariables/" + packageFile.toUtf8()).constData(), "package's"},
                                   {"c.pro", "project"}}));
    const QMap<QString, QByteArray> before = snapshotOf(library);

    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::None);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportFilesConflict});
    // The question gives the registry name, not a file name, because the two files may be called
    // differently.
    QCOMPARE(m_texts.last(), QStringLiteral("globals.zip|lib|1|- \"Lot\""));
    QCOMPARE(snapshotOf(library), before);

    m_posted.clear();
    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::Skip);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportKeptFiles});
    QCOMPARE(m_texts.last(), QStringLiteral("1|- \"Lot\""));
    QCOMPARE(contentOf(library + "/c.pro"), QByteArray("project"));
    QMap<QString, QByteArray> expected = before;
    expected.insert(QStringLiteral("c.pro"), "project");
    QCOMPARE(snapshotOf(library), expected);

    m_posted.clear();
    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::Replace);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportOperationSuccess});
    // The package's content goes into the library's file under the name that file had. insert()
    // overwrites the entry of that path, so the number of files must not grow.
    expected.insert("GlobalVariables/" + taken, "package's");
    QCOMPARE(snapshotOf(library), expected);
}

// Scripts run as programs when a project uses them: the import names every one it wrote.
void TestPackageTransfer::importNamesTheScriptsItAdded()
{
    const QString package = path(QStringLiteral("scripts.zip"));
    // The text file comes out of CustomData just as the scripts do, but it is no script: none of
    // the messages below names it as added.
    QVERIFY(writeArchive(package, {{"CustomData/a.php", "<?php echo 'a';"},
                                   {"CustomData/b.php", "<?php echo 'b';"},
                                   {"CustomData/t.txt", "text"},
                                   {"c.pro", "project"}}));
    const QString library = makeLibrary(QStringLiteral("lib"));
    writeFile(library + "/Scripts/b.php", "library's b");

    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::None);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportFilesConflict});

    // One message still: the files kept and the scripts written.
    m_posted.clear();
    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::Skip);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportKeptFilesAddedScripts});
    // Two pairs of a count and a list: first the files kept, then the scripts written. b.php was
    // kept and so is not among the scripts.
    QCOMPARE(m_texts.last(), QStringLiteral("1|- \"b.php\"|1|- \"a.php\""));
    QCOMPARE(contentOf(library + "/Scripts/b.php"), QByteArray("library's b"));

    m_posted.clear();
    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::Replace);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportAddedScripts});
    // The Skip before it has brought in a.php, and Replace writes it once more, so both scripts
    // are named.
    QCOMPARE(m_texts.last(), QStringLiteral("2|- \"a.php\"\n- \"b.php\""));
    QCOMPARE(contentOf(library + "/Scripts/b.php"), QByteArray("<?php echo 'b';"));
}

void TestPackageTransfer::wrongPassphraseWritesNothing()
{
    const QString library = makeLibrary(QStringLiteral("lib"));
    writeFile(library + "/p.pro", projectJson({}));
    const QString package = path(QStringLiteral("p.zip"));
    m_transfer.exportZip({QUrl::fromLocalFile(library + "/p.pro")}, QUrl::fromLocalFile(package));
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ExportOperationSuccess});

    // The package was encrypted while no passphrase was stored; from here on the import takes this
    // one, which does not fit.
    QSettings().setValue(PackageTransfer::PassphraseSettingsKey, QStringLiteral("another one"));
    const QString destination = path(QStringLiteral("dest"));
    QVERIFY(QDir().mkdir(destination));
    m_posted.clear();
    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(destination), Option::Replace);
    // A passphrase that does not fit shows itself on reading. The message about the passphrase
    // itself belongs to an empty one, which cannot encrypt.
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportExportReadFromArchiveError});
    // Folders are listed too: not even the library's subfolders may have been made.
    QCOMPARE(QDir(destination).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestPackageTransfer::foreignArchivesAndPlacement()
{
    // A zip of another packer: folders in names are dropped, upper-case suffixes and unknown files are not taken,
    // text files and images inside a nested archive are not taken either.
    const QString nested = path(QStringLiteral("Projects.data"));
    // Of these four only p.pro and G.egv are taken. The text file and the image would be welcome
    // in the package itself, but not in an archive inside it.
    QVERIFY(writeArchive(nested, {{"projects/p.pro", "p"}, {"note.txt", "n"}, {"pic.png", "i"}, {"G.egv", "g"}},
                         false, Passphrase));
    const QString package = path(QStringLiteral("foreign.zip"));
    QByteArray nestedData = contentOf(nested);
    // A file's place follows from its suffix: w.bdf goes to Fonts although no such folder is in
    // its name, with the backslashes read as separators. B.PRO and readme.md are passed over, and
    // the import is a success without naming them.
    QVERIFY(writeArchive(package,
                         {{"./", {}, TestEntry::Folder},
                          {"./deep/folder/a.pro", "a"},
                          {"B.PRO", "upper"},
                          {"readme.md", "unknown"},
                          {"win\\style\\w.bdf", "bdf"},
                          {"CustomData/empty.txt", {}},
                          {"Projects.data", nestedData}}));

    const QString library = makeLibrary(QStringLiteral("lib"));
    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::None);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportOperationSuccess});
    QCOMPARE(filesBelow(library), QStringList({"Fonts/w.bdf", "GlobalVariables/G.egv", "TextFiles/empty.txt",
                                               "a.pro", "p.pro"}));
    // An entry without any data still makes its file.
    QCOMPARE(QFileInfo(library + "/TextFiles/empty.txt").size(), 0);
}

void TestPackageTransfer::missingFolderIsMadeButAFileInItsPlaceFails()
{
    const QString package = path(QStringLiteral("p.zip"));
    QVERIFY(writeArchive(package, {{"Fonts/a.ttf", "font"}, {"Images/b.png", "image"}, {"c.pro", "project"}}));

    // The library lacks its folders: they are made before extracting.
    const QString bare = path(QStringLiteral("bare"));
    QVERIFY(QDir().mkdir(bare));
    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(bare), Option::None);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportOperationSuccess});
    QCOMPARE(filesBelow(bare), QStringList({"Fonts/a.ttf", "Images/b.png", "c.pro"}));

    // A file where the "Images" folder belongs stops the whole import: not even the folders are left made.
    const QString blocked = path(QStringLiteral("blocked"));
    QVERIFY(QDir().mkdir(blocked));
    writeFile(blocked + "/Images", "a file");
    m_posted.clear();
    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(blocked), Option::None);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportExportOpenFileError});
    // Hidden entries are listed as well, so that a working folder of the import left behind would
    // show.
    QCOMPARE(QDir(blocked).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"Images"});

    // A destination that does not exist takes nothing.
    m_posted.clear();
    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(path(QStringLiteral("nowhere"))),
                         Option::None);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportExportOpenFileError});
    // The destination itself is not created, unlike the subfolders of a library that exists.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("nowhere"))));

    m_posted.clear();
    m_transfer.importZip(QUrl::fromLocalFile(path(QStringLiteral("absent.zip"))), QUrl::fromLocalFile(bare),
                         Option::None);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportExportOpenArchiveError});
}

void TestPackageTransfer::failedImportLeavesTheLibraryAsItWas_data()
{
    QTest::addColumn<QList<TestEntry>>("entries");
    // From there on 1 KiB of the package's bytes is turned over.
    QTest::addColumn<qsizetype>("damageFrom");
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QString>("locked");
    // How much room the disk has during the import; rows that are not about the disk pass 0.
    QTest::addColumn<qint64>("diskBytes");
    QTest::addColumn<int>("expected");

    // Makes an archive and returns its bytes, to be packed into another one. Data functions run
    // before init() has made the work folder, so it uses a temporary folder of its own, which is
    // gone when it returns.
    const auto nested = [](const QList<TestEntry>& entries, const QByteArray& passphrase) {
        QTemporaryDir dir;
        const QString archive = dir.filePath(QStringLiteral("Projects.data"));
        return writeArchive(archive, entries, false, passphrase) ? contentOf(archive) : QByteArray();
    };
    // The library has both files with other contents, so a failing import that had already
    // replaced one would change the snapshot.
    const QList<TestEntry> replacing{{"c.pro", "new project"}, {"Fonts/a.ttf", "new font"}};
    const int readError = int(Result::ReadFromArchiveError);

    // Replaced files go first, so taking them back is part of what is shown.
    QTest::newRow("a file where a folder must go") << (replacing + QList<TestEntry>{{"Images/b.png", "image"}})
                                                   << qsizetype(0) << "Images" << QString() << qint64(0)
                                                   << int(Result::OpenFileError);
    QTest::newRow("a folder that takes nothing") << (replacing + QList<TestEntry>{{"Images/b.png", "image"}})
                                                 << qsizetype(0) << QString() << "Images" << qint64(0)
                                                 << int(Result::OpenFileError);
    if (FullDisk::isSupported()) {
        // 256 KiB that hardly compress against 64 KiB of room: the image cannot be written whole.
        QTest::newRow("the disk fills up") << (replacing + QList<TestEntry>{{"Images/big.png", noise(256 * 1024)}})
                                           << qsizetype(0) << QString() << QString() << qint64(64 * 1024)
                                           << int(Result::FileWriteError);
    }
    // Folders in entry names do not count, so "Other/a.ttf" and "Fonts/a.ttf" both mean
    // Fonts/a.ttf in the library. The package is refused instead of letting the later one win.
    QTest::newRow("one name twice") << (replacing + QList<TestEntry>{{"Other/a.ttf", "other font"}})
                                    << qsizetype(0) << QString() << QString() << qint64(0) << readError;
    // The same clash across two archives: c.pro lies in the package and again in its
    // Projects.data.
    QTest::newRow("a project beside the projects archive")
        << (replacing + QList<TestEntry>{{"Projects.data", nested({{"projects/c.pro", "nested"}}, Passphrase)}})
        << qsizetype(0) << QString() << QString() << qint64(0) << readError;
    QTest::newRow("wrong passphrase")
        << (replacing + QList<TestEntry>{{"Projects.data", nested({{"projects/d.pro", "d"}}, "another one")}})
        << qsizetype(0) << QString() << QString() << qint64(0) << readError;
    // The two small files at the front end long before byte 4000, so they are read without trouble
    // and the damage is met in the large image.
    QTest::newRow("damaged after the first entries")
        << (replacing + QList<TestEntry>{{"Images/big.png", noise(64 * 1024)}}) << qsizetype(4000)
        << QString() << QString() << qint64(0) << readError;
}

void TestPackageTransfer::failedImportLeavesTheLibraryAsItWas()
{
    QFETCH(QList<TestEntry>, entries);
    QFETCH(qsizetype, damageFrom);
    QFETCH(QString, blocker);
    QFETCH(QString, locked);
    QFETCH(qint64, diskBytes);
    QFETCH(int, expected);

    const QString package = path(QStringLiteral("p.pkg"));
    QVERIFY(writeArchive(package, entries));
    if (damageFrom > 0) {
        QByteArray bytes = contentOf(package);
        QVERIFY(damageFrom + 1024 < bytes.size());
        // Inverting the bits gives another byte in each place, whatever was there.
        for (qsizetype i = damageFrom; i < damageFrom + 1024; ++i)
            bytes[i] = char(~bytes.at(i));
        writeFile(package, bytes);
    }
    const QString library = makeLibrary(QStringLiteral("lib"));
    writeFile(library + "/c.pro", "old project");
    writeFile(library + "/Fonts/a.ttf", "old font");
    writeFile(library + "/GlobalVariables/G.egv", "old global");
    writeFile(library + "/Images/b.png", "old image");
    if (!blocker.isEmpty()) {
        // The folder goes with the image in it, and a file takes its name. This happens before the
        // snapshot, which holds the state the library must have afterwards.
        QVERIFY(QDir(library + '/' + blocker).removeRecursively());
        writeFile(library + '/' + blocker, "a file");
    }
    const QMap<QString, QByteArray> before = snapshotOf(library);

    {
        // The lock and the disk limit end with this block, so that the snapshot below and the
        // deletion of the work folder are not hindered by them.
        const LockedFolder lock(locked.isEmpty() ? QString() : library + '/' + locked);
        if (!locked.isEmpty() && !lock.isLocked())
            QSKIP("No folder can be closed to this process here.");
        const FullDisk fullDisk(diskBytes);
        m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::Replace);
    }
    // Result codes 0 to 8 and the messages from ImportOperationSuccess on follow the same order,
    // so adding the code gives the message: OpenFileError, 4, is the one four places further.
    // resultMessages_data() pins this order.
    QCOMPARE(m_posted, QList<MessageId>{MessageId(int(MessageId::ImportOperationSuccess) + expected)});
    QCOMPARE(snapshotOf(library), before);
}

void TestPackageTransfer::lyingPackageIsStoppedAtTheLimit_data()
{
    using Entries = QList<std::pair<QString, qint64>>;
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<qint64>("declared");
    QTest::addColumn<qint64>("maxEntrySize");
    QTest::addColumn<qint64>("maxTotalSize");
    QTest::addColumn<int>("maxEntries");
    // The most bytes that may be written before the import gives up. It is 0 where the headers
    // alone already show that a limit is passed.
    QTest::addColumn<qint64>("mayWrite");
    QTest::addColumn<MessageId>("expected");

    constexpr qint64 MiB = 1 << 20;
    const MessageId readError = MessageId::ImportExportReadFromArchiveError;
    // Makes entries p0.pro, p1.pro and so on of one size, so that their names do not clash and the
    // limits alone can be the reason to refuse them.
    const auto many = [](int count, qint64 size) {
        Entries entries;
        for (int i = 0; i < count; ++i)
            entries.append({QStringLiteral("p%1.pro").arg(i), size});
        return entries;
    };
    // A negative size leaves the headers as libarchive wrote them.
    const qint64 honest = -1;
    // 3 MiB are declared where an entry may have 1 MiB, so the package is refused before a byte is
    // unpacked.
    QTest::newRow("declares an entry past its limit") << Entries{{"big.pro", 3 * MiB}} << honest << MiB << 8 * MiB
                                                      << 100 << qint64(0) << readError;
    // Each entry of 800 KiB is within its own limit of 1 MiB, but three make 2400 KiB against a
    // total of 2048 KiB.
    QTest::newRow("declares more than the total") << many(3, 800 * 1024) << honest << MiB << 2 * MiB << 100
                                                  << qint64(0) << readError;
    // Five tiny entries where four are allowed. This limit has a message of its own instead of the
    // general read error.
    QTest::newRow("declares too many entries") << many(5, 10) << honest << MiB << 2 * MiB << 4 << qint64(0)
                                               << MessageId::ImportTooManyEntries;
    // The headers claim 100 bytes for 16 MiB, so only counting while unpacking can find out. Up to
    // the entry's limit of 1 MiB may be written by then.
    QTest::newRow("lies about one entry") << Entries{{"big.pro", 16 * MiB}} << qint64(100) << MiB << 4 * MiB << 100
                                          << MiB << readError;
    // An entry may have 16 MiB here, more than the 8 MiB it holds, so it is the total of 2 MiB
    // that must stop the unpacking.
    QTest::newRow("lies past the total") << Entries{{"big.pro", 8 * MiB}} << qint64(100) << 16 * MiB << 2 * MiB << 100
                                         << 2 * MiB << readError;
}

void TestPackageTransfer::lyingPackageIsStoppedAtTheLimit()
{
    using Entries = QList<std::pair<QString, qint64>>;
    QFETCH(Entries, entries);
    QFETCH(qint64, declared);
    QFETCH(qint64, maxEntrySize);
    QFETCH(qint64, maxTotalSize);
    QFETCH(int, maxEntries);
    QFETCH(qint64, mayWrite);
    QFETCH(MessageId, expected);

    const QString package = path(QStringLiteral("bomb.zip"));
    QVERIFY(writeLyingZip(package, entries, declared));
    const QString library = makeLibrary(QStringLiteral("lib"));
    const QMap<QString, QByteArray> before = snapshotOf(library);

    // Read after the package and the library were written, as their bytes would otherwise be
    // counted as the import's.
    const qint64 writtenBefore = bytesWrittenByProcess();
    if (writtenBefore < 0)
        QSKIP("The system does not count the bytes a process writes.");
    PackageTransfer(PackageTransfer::Limits{maxEntrySize, maxTotalSize, maxEntries})
        .importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::Replace);
    const qint64 written = bytesWrittenByProcess() - writtenBefore;

    QCOMPARE(m_posted, QList<MessageId>{expected});
    // A little room for what is not the package's data.
    QVERIFY2(written <= mayWrite + 4096, qPrintable(QString::number(written)));
    QCOMPARE(snapshotOf(library), before);
}

// More folder entries than a zip's own count can hold: the package is refused by the limit it passes, as
// one of a few entries too many is.
void TestPackageTransfer::folderEntriesPastTheLimitInAZip64()
{
    QList<TestEntry> folders;
    // A zip counts its entries in 16 bits, at most 65535, so 70000 of them need the Zip64 records.
    for (int i = 0; i < 70000; ++i)
        folders.append({QByteArray("d" + QByteArray::number(i) + '/').constData(), {}, TestEntry::Folder});
    const QString package = path(QStringLiteral("folders.zip"));
    QVERIFY(writeArchive(package, folders));
    const QString library = makeLibrary(QStringLiteral("lib"));
    const QMap<QString, QByteArray> before = snapshotOf(library);

    // 64 MiB in total leave plenty of room, so that the number of entries is the limit that is
    // passed. The message carries that limit, 100, and not the number found.
    PackageTransfer(PackageTransfer::Limits{1024, 64 << 20, 100})
        .importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::None);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportTooManyEntries});
    QCOMPARE(m_texts.last(), QStringLiteral("folders.zip|100"));
    QCOMPARE(snapshotOf(library), before);
}

void TestPackageTransfer::failedExportLeavesTheDestinationAsItWas_data()
{
    QTest::addColumn<bool>("unreadableSource");
    QTest::addColumn<qint64>("diskBytes");
    QTest::addColumn<bool>("encrypt");
    QTest::addColumn<int>("expected");

    QTest::newRow("a source cannot be read") << true << qint64(0) << false << int(Result::OpenFileError);
    if (FullDisk::isSupported()) {
        QTest::newRow("the disk fills up") << false << qint64(64 * 1024) << false << int(Result::WriteToArchiveError);
        QTest::newRow("the disk fills up while encrypting") << false << qint64(64 * 1024) << true
                                                            << int(Result::WriteToArchiveError);
    }
}

void TestPackageTransfer::failedExportLeavesTheDestinationAsItWas()
{
    QFETCH(bool, unreadableSource);
    QFETCH(qint64, diskBytes);
    QFETCH(bool, encrypt);
    QFETCH(int, expected);

    writeFile(path(QStringLiteral("small.txt")), "small");
    writeFile(path(QStringLiteral("big.bin")), noise(512 * 1024));
    // Used as the source that cannot be read. A folder exists but cannot be read as a file by any
    // user, whereas a file without read permission would still be open to root.
    QVERIFY(m_work.mkdir(QStringLiteral("folder")));
    const QString out = path(QStringLiteral("out"));
    writeFile(out + "/package.zip", "the package that was there");
    // Covers the folder of the package, so a partly written file beside the old package would be
    // noticed as well as a change to the package.
    const QMap<QString, QByteArray> before = snapshotOf(out);

    const QList<PackageTransfer::PackageEntry> entries{
        {QStringLiteral("CustomData/small.txt"), path(QStringLiteral("small.txt"))},
        {QStringLiteral("Images/big.png"), path(unreadableSource ? QStringLiteral("folder") : QStringLiteral("big.bin"))}};
    Result result = Result::ExportSuccess;
    {
        // The limit holds for this block only. 512 KiB of noise cannot fit into 64 KiB, whether
        // encrypted or not.
        const FullDisk fullDisk(diskBytes);
        result = PackageTransfer::writeZip(out + "/package.zip", entries, encrypt);
    }
    QCOMPARE(int(result), expected);
    QCOMPARE(snapshotOf(out), before);

    // With room enough the same entries replace the package whole.
    if (!unreadableSource) {
        // The same call with room enough also shows that the failed one left nothing in its way.
        QVERIFY(PackageTransfer::writeZip(out + "/package.zip", entries, encrypt) == Result::ExportSuccess);
        QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"package.zip"});
        QCOMPARE(entryNames(out + "/package.zip", encrypt ? Passphrase : QByteArray()),
                 QStringList({"CustomData/small.txt", "Images/big.png"}));
    }
}

void TestPackageTransfer::exportOnAFullDiskKeepsTheOldPackage_data()
{
    // Supplies the rows and with them the column diskBytes that the test fetches.
    FullDisk::addSizeRows();
}

// Whichever archive fills the disk, the projects' inside the temporary folder or the package itself, the
// export says so and the package that was there stays as it was.
void TestPackageTransfer::exportOnAFullDiskKeepsTheOldPackage()
{
    QFETCH(qint64, diskBytes);
    const QString package = path(QStringLiteral("out/package.zip"));
    writeFile(package, "the package that was there");
    // First the project is too large for the disk, so its own archive already fills it. Then the
    // project is small and the font is too large, so it is the package that does.
    for (const bool largeProject : {true, false}) {
        const QString library = makeLibrary(largeProject ? QStringLiteral("large") : QStringLiteral("small"));
        QJsonObject project{{QStringLiteral("Objects"), QJsonArray{textObject(QStringLiteral("Big.ttf"))}}};
        // Base64 turns the bytes into text that JSON can hold, 4 characters for every 3 bytes.
        // Packing can win back about that third, but the bytes below are still more than the disk
        // takes.
        if (largeProject)
            project.insert(QStringLiteral("Note"), QString::fromLatin1(noise(diskBytes + 1024).toBase64()));
        writeFile(library + "/p.pro", QJsonDocument(project).toJson());
        writeFile(library + "/Fonts/Big.ttf", largeProject ? QByteArray("font") : noise(diskBytes + 1024));
        const QMap<QString, QByteArray> before = snapshotOf(path(QStringLiteral("out")));

        m_posted.clear();
        {
            // Set up after the source files are written, as they are larger than the room it
            // leaves.
            const FullDisk fullDisk(diskBytes);
            m_transfer.exportZip({QUrl::fromLocalFile(library + "/p.pro")}, QUrl::fromLocalFile(package));
        }
        // With a byte of room not even the export's lock can be written.
        const QList<MessageId> expected{diskBytes < 64 ? MessageId::ImportExportOpenFileError
                                                       : MessageId::ImportExportWriteToArchiveError};
        QCOMPARE(m_posted, expected);
        QCOMPARE(snapshotOf(path(QStringLiteral("out"))), before);
        QVERIFY2(temporaryLeftovers().isEmpty(), qPrintable(temporaryLeftovers().join(u' ')));
    }
}

// Seeded libraries near the limits: what the export writes, the import with the same limits reads back
// whole; what it refuses, it names.
void TestPackageTransfer::exportAndImportAgreeOnTheLimits()
{
    // 4 KiB for a file, 12 KiB in total and 6 files: small enough for random libraries to fall on
    // either side of each limit.
    const PackageTransfer::Limits limits{4 * 1024, 12 * 1024, 6};
    const PackageTransfer transfer(limits);
    int exported = 0;
    int fileRefused = 0;
    int packageRefused = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        // The loop's number is the seed, so a failure reported as "seed 17" can be repeated with
        // the same library.
        std::mt19937 random(seed);
        const auto number = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        const QString library = makeLibrary(QStringLiteral("source%1").arg(seed));
        // What the package has to hold. Each file counts once however many projects use it, just
        // as the export packs it once.
        QMap<QString, qint64> packed; // file below the library -> size
        QList<QUrl> projects;
        const int projectCount = number(1, 4);
        for (int p = 0; p < projectCount; ++p) {
            QJsonArray objects;
            for (int k = number(0, 2); k > 0; --k) {
                const QString font = QStringLiteral("f%1.ttf").arg(number(1, 3));
                // Up to 5 KiB where 4 KiB are allowed, so that some fonts are too large by
                // themselves.
                const QByteArray data = noise(number(1, 5 * 1024));
                // A font drawn again keeps its first contents; writing the new ones would make the
                // size noted here wrong.
                if (!packed.contains("Fonts/" + font)) {
                    writeFile(library + "/Fonts/" + font, data);
                    packed.insert("Fonts/" + font, data.size());
                }
                objects.append(textObject(font));
            }
            // True for one draw in three, so that libraries with and without global variables come
            // up.
            if (number(0, 2) == 0) {
                const QString name = QStringLiteral("G%1").arg(number(1, 2));
                const QString file = "GlobalVariables/" + name + ".egv";
                if (!packed.contains(file)) {
                    const QByteArray data = QJsonDocument(QJsonObject{{"Pad", QString(number(1, 2048), u'g')}}).toJson();
                    writeFile(library + '/' + file, data);
                    packed.insert(file, data.size());
                }
                objects.append(textObject(QStringLiteral("Font_5x5.pcf"), {}, QStringLiteral("Counter"),
                                          QJsonObject{{QStringLiteral("GlobalObjectName"), name}}));
            }
            QJsonObject project{{QStringLiteral("Objects"), objects},
                                {QStringLiteral("Note"), QString(number(1, 5 * 1024), u'p')}};
            const QString file = QStringLiteral("p%1.pro").arg(p);
            writeFile(library + '/' + file, QJsonDocument(project).toJson());
            // The size is read from the disk, because the JSON around the text adds to it.
            packed.insert(file, QFileInfo(library + '/' + file).size());
            projects.append(QUrl::fromLocalFile(library + '/' + file));
        }
        qint64 total = 0;
        QString tooLarge;
        // Adds up the sizes and keeps the first file over the limit in the order of the map's
        // keys. That file decides which kind of refusal is expected.
        for (auto it = packed.cbegin(); it != packed.cend(); ++it) {
            total += it.value();
            if (it.value() > limits.maxEntrySize && tooLarge.isEmpty())
                tooLarge = QFileInfo(it.key()).fileName();
        }
        const QString package = path(QStringLiteral("package%1.zip").arg(seed));
        // The test's own sum, which the export has to agree with. Sizes and counts equal to a
        // limit still fit.
        const bool fits = tooLarge.isEmpty() && packed.size() <= limits.maxEntries && total <= limits.maxTotalSize;

        m_posted.clear();
        m_texts.clear();
        transfer.exportZip(projects, QUrl::fromLocalFile(package));
        const QString row = QStringLiteral("seed %1").arg(seed);
        if (!fits) {
            QVERIFY2(m_posted == QList<MessageId>{MessageId::PackageFileTooLarge}, qPrintable(row));
            // The first file past the size, else the package as a whole.
            const QString named = m_texts.value(0).section(u'|', 0, 0);
            // Several files may be too large, and the export need not meet them in the map's
            // order, so any packed file is accepted as the one named. When no single file is too
            // large, the name must be the package's own.
            QVERIFY2(tooLarge.isEmpty() ? named == QFileInfo(package).fileName() : packed.contains(named)
                             || packed.contains("Fonts/" + named) || packed.contains("GlobalVariables/" + named),
                     qPrintable(row + ": " + named));
            QVERIFY2(!QFileInfo::exists(package), qPrintable(row));
            ++(tooLarge.isEmpty() ? packageRefused : fileRefused);
            continue;
        }
        ++exported;
        QVERIFY2(m_posted == QList<MessageId>{MessageId::ExportOperationSuccess}, qPrintable(row));
        const QString destination = makeLibrary(QStringLiteral("destination%1").arg(seed));
        m_posted.clear();
        transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(destination), Option::None);
        QVERIFY2(m_posted == QList<MessageId>{MessageId::ImportOperationSuccess}, qPrintable(row));
        // Everything noted as packed must arrive, and nothing else, with the same bytes as in the
        // source library.
        QStringList expected = packed.keys();
        expected.sort();
        QCOMPARE(filesBelow(destination), expected);
        for (const QString& file : std::as_const(expected))
            QCOMPARE(contentOf(destination + '/' + file), contentOf(library + '/' + file));
    }
    // The seeds reach each outcome.
    QVERIFY(exported > 0 && fileRefused > 0 && packageRefused > 0);
}

void TestPackageTransfer::killedImportLeavesTheLibraryBeforeOrAfter()
{
#ifdef Q_OS_LINUX
    const QString package = path(QStringLiteral("p.zip"));
    QVERIFY(writeArchive(package, {{"a.pro", "new a"}, {"b.pro", "new b"}, {"Fonts/f.ttf", "new font"},
                                   {"Images/i.png", "new image"}, {"Scripts/s.php", "new script"}}));
    // Sets up the same state under another name for each run, so that a library changed by one
    // kill has no part in the next. kept.png is not in the package and must come through in every
    // case.
    const auto fill = [this](const QString& name) {
        const QString library = makeLibrary(name);
        writeFile(library + "/a.pro", "old a");
        writeFile(library + "/Fonts/f.ttf", "old font");
        writeFile(library + "/Images/kept.png", "kept");
        return library;
    };
    // An undisturbed import gives the second of the two states allowed. Checking that it differs
    // from the first keeps the test from passing on an import that does nothing.
    const QString reference = fill(QStringLiteral("reference"));
    const QMap<QString, QByteArray> before = snapshotOf(reference);
    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(reference), Option::Replace);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportAddedScripts});
    const QMap<QString, QByteArray> after = snapshotOf(reference);
    QVERIFY(after != before);

    bool sawBefore = false;
    bool sawAfter = false;
    // Kills the import one step later on each pass, until a pass runs to its end. The bound of 100
    // ends the test if that never happens.
    for (int step = 0;; ++step) {
        QVERIFY(step < 100);
        const QString library = fill(QStringLiteral("lib%1").arg(step));
        const bool ended = ranToTheEnd(step, [&] {
            m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::Replace);
        });
        // What opening the library or the next import into it does first.
        StagedImport::recover(library);
        const QMap<QString, QByteArray> found = snapshotOf(library);
        // A mixture of old and new files fails here, and so does a working folder left over, since
        // the snapshot would hold its files too.
        QVERIFY2(found == before || found == after, qPrintable(QStringLiteral("killed at step %1: %2").arg(step)
                                                                  .arg(QStringList(found.keys()).join(u' '))));
        // Both states must have been met by the end; kills that all led to the same state would
        // say little about the moment between them.
        sawBefore = sawBefore || found == before;
        sawAfter = sawAfter || found == after;
        if (ended)
            break;
    }
    QVERIFY(sawBefore && sawAfter);
#else
    QSKIP("Needs fork.");
#endif
}

void TestPackageTransfer::cancelledImportLeavesTheLibraryAsItWas_data()
{
    // The number of the crash point at which the import is cancelled, counted from 0.
    QTest::addColumn<int>("cancelAtStep");
    QTest::addColumn<bool>("imported");

    // The steps between two writes: the two files, the packed projects, each of its two projects, then
    // the commit's journal.
    QTest::newRow("after the first file") << 0 << false;
    QTest::newRow("after the packed projects, before their contents") << 2 << false;
    QTest::newRow("among the packed projects") << 3 << false;
    QTest::newRow("after the last file, before moving in") << 4 << false;
    QTest::newRow("with the journal being written: the import finishes") << 5 << true;
}

// A cancel, whenever it comes before the commit has begun to move files in, leaves the library byte for
// byte as it was and no folder of the import; later it lets the import finish.
void TestPackageTransfer::cancelledImportLeavesTheLibraryAsItWas()
{
    QFETCH(int, cancelAtStep);
    QFETCH(bool, imported);

    // Two projects in the nested archive give two steps while it is unpacked, so a cancel can fall
    // between them. a.pro replaces a file of the library, b.pro is new.
    const QString nested = path(QStringLiteral("Projects.data"));
    QVERIFY(writeArchive(nested, {{"projects/a.pro", "new a"}, {"projects/b.pro", "new b"}}, false, Passphrase));
    const QString package = path(QStringLiteral("p.zip"));
    QVERIFY(writeArchive(package, {{"Fonts/f.ttf", "new font"}, {"Images/i.png", "new image"},
                                   {"Projects.data", contentOf(nested)}}));
    const auto fill = [this](const QString& name) {
        const QString library = makeLibrary(name);
        writeFile(library + "/a.pro", "old a");
        writeFile(library + "/Fonts/f.ttf", "old font");
        return library;
    };
    // Imports the same package without a cancel, to have the finished state for the row in which
    // the cancel comes too late.
    const QString reference = fill(QStringLiteral("reference"));
    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(reference), Option::Replace);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportOperationSuccess});
    const QMap<QString, QByteArray> after = snapshotOf(reference);

    const QString library = fill(QStringLiteral("lib"));
    const QMap<QString, QByteArray> before = snapshotOf(library);
    // The handler captures nothing, so what it works with has to be static. Both variables are set
    // again in each row before the handler is installed.
    static ImportProgress* cancelled = nullptr;
    static int remaining = 0;
    ImportProgress progress;
    cancelled = &progress;
    remaining = cancelAtStep;
    setCrashPointHandler([] {
        // Counts down with each crash point: starting from 2, the calls see 2, 1 and 0, and the
        // third one cancels. Later calls see negative numbers and do nothing.
        if (remaining-- == 0)
            cancelled->cancel();
    });
    // The handler uses progress, which ends with this function. The guard removes the handler on
    // every way out, a failed check included, so that no later test runs into it.
    const auto unset = qScopeGuard([] { setCrashPointHandler(nullptr); });
    const PackageTransfer::ImportCheckResult outcome =
        m_transfer.importPackage(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::Replace, {},
                                 &progress);
    // Shows that the import really got as far as the chosen step; with fewer steps the row would
    // test nothing.
    QVERIFY(progress.isCancelled());

    QCOMPARE(int(outcome.result), int(imported ? Result::ImportSuccess : Result::Cancelled));
    QCOMPARE(snapshotOf(library), imported ? after : before);
    // Cancelled, nothing is told.
    m_posted.clear();
    // Telling the user is a separate call that takes the outcome. For a cancelled import it must
    // post no message at all.
    PackageTransfer().reportImport(outcome, QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::Replace);
    QCOMPARE(m_posted, imported ? QList<MessageId>{MessageId::ImportOperationSuccess} : QList<MessageId>{});
}

void TestPackageTransfer::killedExportLeavesTheOldPackageAndNoFolder()
{
#ifdef Q_OS_LINUX
    const QString library = makeLibrary(QStringLiteral("lib"));
    writeFile(library + "/p.pro", projectJson({textObject(QStringLiteral("F.ttf"), {}, QStringLiteral("Counter"),
                                                          QJsonObject{{QStringLiteral("GlobalObjectName"), "G"}})}));
    writeFile(library + "/Fonts/F.ttf", "font");
    writeFile(library + "/GlobalVariables/G.egv", "{}");
    const QString out = path(QStringLiteral("out"));
    const QString package = out + "/package.zip";
    const QByteArray old = "the package that was there";
    // The complete new package, in archive order.
    const QStringList entries{"Fonts/F.ttf", "Projects.data", "GlobalVariables.data"};

    bool sawOld = false;
    bool sawNew = false;
    for (int step = 0;; ++step) {
        QVERIFY(step < 100);
        // Put back before each pass, since the export of the pass before may have replaced it.
        writeFile(package, old);
        const bool ended = ranToTheEnd(step, [&] {
            m_transfer.exportZip({QUrl::fromLocalFile(library + "/p.pro")}, QUrl::fromLocalFile(package));
        });
        // What the next start does first.
        ExportFolder::removeLeftovers();
        QVERIFY2(temporaryLeftovers().isEmpty(), qPrintable(temporaryLeftovers().join(u' ')));
        // Hidden entries included, so a half-written package under another name would show.
        QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"package.zip"});
        const bool isOld = contentOf(package) == old;
        // Either the old bytes or a package that can be read to its end with all three entries.
        // One that was cut off would give "<error>" or fewer names.
        QVERIFY2(isOld || entryNames(package) == entries, qPrintable(QStringLiteral("killed at step %1").arg(step)));
        sawOld = sawOld || isOld;
        sawNew = sawNew || !isOld;
        if (ended)
            break;
    }
    QVERIFY(sawOld && sawNew);
#else
    QSKIP("Needs fork.");
#endif
}

void TestPackageTransfer::namesSurviveTheCLocale()
{
    // With a null pointer the call only asks for the current locale. The name is copied into a
    // byte array because the next call may overwrite the returned string.
    const QByteArray previous = std::setlocale(LC_ALL, nullptr);
    // In the C locale the C library cannot convert these letters from or to the locale's encoding,
    // so a name that took that way anywhere would be lost or changed.
    std::setlocale(LC_ALL, "C");
    // The locale belongs to the whole process, so it is put back even when a check fails and
    // returns early.
    const auto restore = qScopeGuard([&previous] { std::setlocale(LC_ALL, previous.constData()); });

    const QString source = makeLibrary(QStringLiteral("Źródło"));
    const QString project = QStringLiteral("Łódź żółw.pro");
    const QJsonObject counter{{QStringLiteral("GlobalObjectName"), QStringLiteral("Zażółć")}};
    writeFile(source + '/' + project,
              projectJson({textObject(QStringLiteral("Font_5x5.pcf"), {}, QStringLiteral("Counter"), counter),
                           imageObject(QStringLiteral("Żaba.png"))}));
    writeFile(source + "/Images/Żaba.png", "png");
    writeFile(source + "/GlobalVariables/Zażółć.egv", "{}");

    const QString package = path(QStringLiteral("Paczka ęą.zip"));
    m_transfer.exportZip({QUrl::fromLocalFile(source + '/' + project)}, QUrl::fromLocalFile(package));
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ExportOperationSuccess});

    const QString destination = makeLibrary(QStringLiteral("Cel"));
    m_posted.clear();
    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(destination), Option::None);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportOperationSuccess});
    QCOMPARE(filesBelow(destination), QStringList({"GlobalVariables/Zażółć.egv", "Images/Żaba.png", project}));
    // The list of names could match while a file came out wrong, so the project's bytes are
    // compared too.
    QCOMPARE(contentOf(destination + '/' + project), contentOf(source + '/' + project));
}

void TestPackageTransfer::openProjectIsKept()
{
    const QString package = path(QStringLiteral("p.zip"));
    QVERIFY(writeArchive(package, {{"c.pro", "imported c"}, {"d.pro", "imported d"}, {"Fonts/a.ttf", "font"}}));
    const QString library = makeLibrary(QStringLiteral("lib"));
    writeFile(library + "/c.pro", "open c");
    writeFile(library + "/d.pro", "old d");
    // The open project's path as the editor may spell it.
    const QString open = library + "/Fonts/../c.pro";

    // A plain comparison of strings would not see that "Fonts/../c.pro" is the library's c.pro.
    // The file would then be treated as replaceable, and Replace would overwrite the open project.
    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::None, open);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportFilesConflict});
    QCOMPARE(contentOf(library + "/d.pro"), QByteArray("old d"));

    m_posted.clear();
    m_transfer.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::Replace, open);
    // It says which file it kept.
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportKeptFiles});
    QCOMPARE(m_texts.last(), QStringLiteral("1|- \"c.pro\""));
    QCOMPARE(contentOf(library + "/c.pro"), QByteArray("open c"));
    QCOMPARE(contentOf(library + "/d.pro"), QByteArray("imported d"));
    QCOMPARE(contentOf(library + "/Fonts/a.ttf"), QByteArray("font"));
}

void TestPackageTransfer::writeZipResults_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("encrypt");
    QTest::addColumn<QString>("passphrase");
    QTest::addColumn<int>("expected");

    QTest::newRow("plain") << "out.zip" << "file.txt" << false << "kivoTramel" << int(Result::ExportSuccess);
    QTest::newRow("encrypted") << "out.zip" << "file.txt" << true << "kivoTramel" << int(Result::ExportSuccess);
    QTest::newRow("missing source skipped") << "out.zip" << "absent.txt" << true << "kivoTramel"
                                            << int(Result::ExportSuccess);
    // An empty passphrase matters only with encryption, as the next row shows: the same one does
    // no harm to a plain archive.
    QTest::newRow("empty passphrase refused") << "out.zip" << "file.txt" << true << "" << int(Result::PassphraseError);
    QTest::newRow("empty passphrase unused when plain") << "out.zip" << "file.txt" << false << ""
                                                        << int(Result::ExportSuccess);
    // The folder of the archive is not made, unlike the missing folders of a library.
    QTest::newRow("archive folder missing") << "missing/out.zip" << "file.txt" << false << "kivoTramel"
                                            << int(Result::OpenArchiveError);
    // A source that exists but cannot be read is an error, whereas one that does not exist is
    // passed over.
    QTest::newRow("source is a folder") << "out.zip" << "folder" << false << "kivoTramel"
                                        << int(Result::OpenFileError);
}

void TestPackageTransfer::writeZipResults()
{
    QFETCH(QString, archive);
    QFETCH(QString, source);
    QFETCH(bool, encrypt);
    QFETCH(QString, passphrase);
    QFETCH(int, expected);

    writeFile(path(QStringLiteral("file.txt")), "content");
    QVERIFY(m_work.mkdir(QStringLiteral("folder")));
    QSettings().setValue(PackageTransfer::PassphraseSettingsKey, passphrase);
    const QString archivePath = archive.startsWith(u'/') ? archive : path(archive);

    // The entry's name holds a letter outside ASCII, so the names read back also show that it was
    // stored as UTF-8.
    const Result result = PackageTransfer::writeZip(archivePath, {{QStringLiteral("entry/ż.txt"), path(source)}}, encrypt);
    QCOMPARE(int(result), expected);
    QVERIFY(m_posted.isEmpty());
    if (result == Result::ExportSuccess) {
        // A source that does not exist is left out, and the archive is then expected to hold no
        // entry. The row with the folder does not get here, as it fails.
        const QStringList expectedNames = QFile::exists(path(source)) ? QStringList{"entry/ż.txt"} : QStringList{};
        QCOMPARE(entryNames(archivePath, passphrase.toUtf8()), expectedNames);
        // Read without a passphrase, the name can still be seen but the data cannot, which proves
        // that the entry was really encrypted.
        if (encrypt && !expectedNames.isEmpty())
            QCOMPARE(entryNames(archivePath).last(), QStringLiteral("<error>"));
    }
}

void TestPackageTransfer::classifyEntry_data()
{
    // The archive the entry comes from. Its name alone decides, as no such file exists here:
    // "p.zip" stands for the package, a name ending in ".data" for an archive inside it.
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("nested");
    // The place below the library. It is also set for entries that are not accepted, so it must
    // not be read as a sign that the file will be written.
    QTest::addColumn<QString>("target");

    QTest::newRow("project at top") << "p.zip" << "projects/x.pro" << true << false << "x.pro";
    QTest::newRow("project in nested") << "/t/Projects.data" << "projects/x.pro" << true << false << "x.pro";
    // The suffix is compared with its case, so "X.PRO" is an unknown file and not a project.
    QTest::newRow("upper-case suffix") << "p.zip" << "X.PRO" << false << false << "X.PRO";
    QTest::newRow("no suffix") << "p.zip" << "pro" << false << false << "pro";
    QTest::newRow("global variable") << "p.zip" << "GlobalVariables/C.egv" << true << false << "GlobalVariables/C.egv";
    QTest::newRow("script") << "p.zip" << "CustomData/s.php" << true << false << "Scripts/s.php";
    QTest::newRow("font ttf") << "p.zip" << "Fonts/f.ttf" << true << false << "Fonts/f.ttf";
    QTest::newRow("font pcf in nested") << "/t/x.data" << "f.pcf" << true << false << "Fonts/f.pcf";
    QTest::newRow("text file") << "p.zip" << "CustomData/t.txt" << true << false << "TextFiles/t.txt";
    QTest::newRow("text file in nested") << "/t/Projects.data" << "t.txt" << false << false << "TextFiles/t.txt";
    QTest::newRow("image") << "p.zip" << "Images/i.png" << true << false << "Images/i.png";
    QTest::newRow("image in nested") << "/t/Projects.data" << "i.png" << false << false << "Images/i.png";
    // A backslash separates folders as a slash does, so only the last part of the name is left.
    QTest::newRow("backslash folders dropped") << "p.zip" << "a\\b\\i.jpg" << true << false << "Images/i.jpg";
    QTest::newRow("unknown") << "p.zip" << "notes.md" << false << false << "notes.md";
    QTest::newRow("nested projects") << "p.zip" << "Projects.data" << true << true << "Projects.data";
    QTest::newRow("nested globals") << "p.zip" << "GlobalVariables.data" << true << true << "GlobalVariables.data";
    // An archive by its suffix, but with neither of the two names allowed: it is marked as nested
    // and not accepted.
    QTest::newRow("nested of another name") << "p.zip" << "Other.data" << false << true << "Other.data";
    QTest::newRow("nested in a folder") << "p.zip" << "x/Projects.data" << false << true << "Projects.data";
    // Nesting goes one level deep. The name that is accepted in the package is not accepted within
    // a nested archive.
    QTest::newRow("nested inside nested") << "/t/Projects.data" << "Projects.data" << false << true << "Projects.data";
}

void TestPackageTransfer::classifyEntry()
{
    QFETCH(QString, container);
    QFETCH(QString, entry);
    QFETCH(bool, accepted);
    QFETCH(bool, nested);
    QFETCH(QString, target);

    const PackageTransfer::ZipEntryTarget result = PackageTransfer::classifyZipEntry(container, entry);
    QCOMPARE(result.accepted, accepted);
    QCOMPARE(result.nestedArchive, nested);
    QCOMPARE(result.targetPath, target);
    // Separates an archive in the wrong place, which stops the whole import, from a file that is
    // merely unknown and passed over: Projects.data inside Projects.data is refused, notes.md is
    // not.
    QCOMPARE(result.refused, nested && !accepted);
}

void TestPackageTransfer::resultMessages_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<MessageId>>("expected");

    const auto one = [](MessageId id) { return QList<MessageId>{id}; };
    // The codes are written as numbers on purpose: they pin the values of the result enum, on
    // which the test of failed imports relies when it adds a code to a message number.
    QTest::newRow("0 import success") << 0 << one(MessageId::ImportOperationSuccess);
    QTest::newRow("1 export success") << 1 << one(MessageId::ExportOperationSuccess);
    QTest::newRow("2 passphrase") << 2 << one(MessageId::ImportExportPassphraseError);
    QTest::newRow("3 open archive") << 3 << one(MessageId::ImportExportOpenArchiveError);
    QTest::newRow("4 open file") << 4 << one(MessageId::ImportExportOpenFileError);
    QTest::newRow("5 read from archive") << 5 << one(MessageId::ImportExportReadFromArchiveError);
    QTest::newRow("6 write to archive") << 6 << one(MessageId::ImportExportWriteToArchiveError);
    QTest::newRow("7 file write") << 7 << one(MessageId::ImportExportFileWriteError);
    QTest::newRow("8 file read") << 8 << one(MessageId::ImportExportFileReadError);
    // The limits carry their figures, so the import names them itself.
    QTest::newRow("9 too many entries: the import's own message") << 9 << QList<MessageId>{};
    QTest::newRow("10 package too large: the import's own message") << 10 << QList<MessageId>{};
    QTest::newRow("11 nothing") << 11 << QList<MessageId>{};
    QTest::newRow("-1 nothing") << -1 << QList<MessageId>{};
}

void TestPackageTransfer::resultMessages()
{
    QFETCH(int, code);
    QFETCH(QList<MessageId>, expected);
    // The cast also lets through numbers such as -1, for which no message may be posted.
    PackageTransfer::reportZipResult(Result(code));
    QCOMPARE(m_posted, expected);
}

void TestPackageTransfer::hostileArchives_data()
{
    QTest::addColumn<QList<TestEntry>>("entries");
    QTest::addColumn<bool>("tar");
    // When not empty, the package file holds these bytes instead of the entries.
    QTest::addColumn<QByteArray>("raw");
    // What the library holds before: "link:<name>=<target below outside>" makes a link, "<name>" a folder.
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<MessageId>("expected");

    const MessageId readError = MessageId::ImportExportReadFromArchiveError;
    const MessageId openError = MessageId::ImportExportOpenFileError;
    const MessageId notAnArchive = MessageId::ImportExportOpenArchiveError;
    // Encrypted with the passphrase that the import will use, so that a row is refused for what it
    // is about and not for its encryption.
    const auto nested = [](const char* name, const QList<TestEntry>& entries) {
        QTemporaryDir dir;
        const QString archive = dir.filePath(QString::fromUtf8(name));
        return writeArchive(archive, entries, false, Passphrase) ? contentOf(archive) : QByteArray();
    };
    // Built from the inside out: an archive of global variables becomes an entry of the projects'
    // archive. Each has an allowed name, so the depth of nesting is the reason for refusing it.
    const QByteArray nestedInNested =
        nested("Projects.data", {{"projects/p.pro", "p"},
                                 {"GlobalVariables.data", nested("GlobalVariables.data", {{"GlobalVariables/g.egv", "g"}})}});
    QVERIFY(!nestedInNested.isEmpty());
    const auto row = [](const char* name, const QList<TestEntry>& entries, MessageId expected, bool tar = false,
                        const QStringList& setup = {}) {
        QTest::newRow(name) << entries << tar << QByteArray() << setup << expected;
    };
    const auto rawRow = [](const char* name, const QByteArray& raw, MessageId expected) {
        // An empty array would send the test down the other way, building an archive from an empty
        // list of entries, so a helper that failed is caught here.
        QVERIFY(!raw.isEmpty());
        QTest::newRow(name) << QList<TestEntry>() << false << raw << QStringList() << expected;
    };
    // Puts 64 zero bytes behind a format's first bytes, so that the file does not end right after
    // its signature.
    const auto padded = [](QByteArray magic) { return magic + QByteArray(64, '\0'); };
    const auto folders = [](int count) {
        QList<TestEntry> entries;
        for (int i = 0; i < count; ++i)
            entries.append({QByteArray("d" + QByteArray::number(i) + '/').constData(), {}, TestEntry::Folder});
        return entries;
    };

    // A good font in front of a bad entry: as the package is refused as a whole, the font must not
    // be written either.
    const QList<TestEntry> ok{{"Fonts/ok.ttf", "ok"}};
    row("traversal ../x", ok + QList<TestEntry>{{"../x.pro", "x"}}, readError);
    row("traversal inside a name", {{"Fonts/../../x.pro", "x"}}, readError);
    // The test replaces "/outside/" by the path of the real folder next to the library, so a file
    // written there would be found.
    row("absolute name", {{"/outside/abs.pro", "x"}}, readError);
    row("drive letter", {{"C:/x.pro", "x"}}, readError);
    // Backslashes separate folders, so this climbs out of the library just as "../x.pro" does.
    row("backslash traversal", {{"..\\x.pro", "x"}}, readError);
    row("backslash absolute", {{"\\x.pro", "x"}}, readError);
    row("control character", {{"x\n.pro", "x"}}, readError);
    row("dot name", {{"Fonts/.", "x"}}, readError);
    row("hidden project .pro", {{".pro", "x"}}, readError);
    row("hidden font in a folder", ok + QList<TestEntry>{{"Fonts/.f.ttf", "x"}}, readError);
    // These characters change the direction in which a name is shown: this one is a .pro file, but
    // on the screen it seems to end in "png".
    row("right-to-left override U+202E", {{"Images/photo\u202Egnp.pro", "x"}}, readError);
    row("right-to-left mark U+200F", {{"a\u200F.pro", "x"}}, readError);
    row("right-to-left isolate U+2067", {{"CustomData/b\u2067.php", "x"}}, readError);
    row("Arabic letter mark U+061C", {{"c\u061C.pro", "x"}}, readError);
    // Read up to the NUL byte this is evil.pro, read in full it ends in ".txt". Code that takes
    // the name once in one way and once in the other would check one file and write another.
    rawRow("NUL in the name evil.pro|.txt", zipWithNulNames(ok + QList<TestEntry>{{"evil.pro|.txt", "x"}}, true),
           readError);
    rawRow("NUL only in the local header's name",
           zipWithNulNames(ok + QList<TestEntry>{{"evil.pro|.txt", "x"}}, false), readError);
    row("symlink entry zip", {{"x.pro", {}, TestEntry::Symlink, "../outside/new.pro"}}, readError);
    // The library's folder Fonts is a link to the folder outside, so writing a.ttf would leave the
    // library.
    row("through a folder linked outside", {{"Fonts/a.ttf", "font"}}, MessageId::ImportFolderLinkOutside, false,
        {"link:Fonts=."});
    // The link's target does not exist yet, so a check for an existing file would find none, while
    // opening the link for writing would create new.pro outside.
    row("through a dangling file link", {{"x.pro", "x"}}, openError, false, {"link:x.pro=new.pro"});
    // One byte more than the 1024 that the test allows for an entry.
    row("entry over the cap", {{"big.pro", QByteArray(1025, 'x')}}, readError);
    // Each file is within the limit for an entry, but together they make 3000 bytes where 2500 are
    // allowed.
    row("entries over the total", {{"a.pro", QByteArray(1000, 'a')}, {"b.pro", QByteArray(1000, 'b')},
                                   {"c.pro", QByteArray(1000, 'c')}}, readError);
    // The limit is 8 entries: folders count as files do.
    row("folder entries past the entry limit", folders(9), MessageId::ImportTooManyEntries);
    // Five folders and four files make nine, while neither kind alone would pass the limit of 8.
    row("folders and files past the entry limit", folders(5) + QList<TestEntry>{{"a.pro", "a"}, {"b.pro", "b"},
                                                                               {"c.pro", "c"}, {"d.pro", "d"}},
        MessageId::ImportTooManyEntries);
    // Not even opened: the package file is larger than any package within the limits.
    rawRow("package file past its limit", noise(16 * 1024), MessageId::ImportPackageTooLarge);
    // Both files stand for the variable Lot, and the package gives no reason to prefer one of
    // them.
    row("two global variables of one registry name",
        {{"GlobalVariables/Lot.egv", "{}"}, {"GlobalVariables/Lot.zz.egv", "{}"}}, readError);
    // The same clash, but the second file shows up only when the nested archive is opened.
    row("one registry name in the package and in its archive",
        {{"GlobalVariables/Lot.egv", "{}"},
         {"GlobalVariables.data", nested("GlobalVariables.data", {{"GlobalVariables/Lot.x.egv", "{}"}})}},
        readError);
    row("nested of another name", {{"Other.data", "x"}}, readError);
    row("nested in a folder", {{"sub/Projects.data", "x"}}, readError);
    row("nested inside nested", {{"Projects.data", nestedInNested}}, readError);
    // Zip only, and no filter: none of these formats is read, and no program is started for them.
    row("tar archive", {{"a.pro", "a"}}, notAnArchive, true);
    // The links do not get a chance to be judged: the format is refused before an entry is read.
    row("symlink entry tar", {{"Fonts/l.ttf", {}, TestEntry::Symlink, "/etc/passwd"}}, notAnArchive, true);
    row("hard link entry tar", {{"a.pro", "a"}, {"b.pro", {}, TestEntry::Hardlink, "a.pro"}}, notAnArchive, true);
    // The length is given because the bytes hold a NUL, at which a plain string would end.
    rawRow("lrzip", padded(QByteArray("LRZI\x00\x06", 6)), notAnArchive);
    rawRow("lzop", padded(QByteArray("\x89LZO\x00\r\n\x1a\n", 9)), notAnArchive);
    rawRow("grzip", padded(QByteArray("GRZipII\x00\x02\x04:)", 12)), notAnArchive);
    // A text in this format lists files and can name where their contents lie. A reader that
    // accepted it would copy a file of this computer into the library; the test program itself
    // serves as one that surely exists.
    rawRow("mtree naming a file of this computer",
           "#mtree\n./TextFiles/copied.txt type=file size=16 contents="
               + QFile::encodeName(QCoreApplication::applicationFilePath()) + '\n',
           notAnArchive);
}

void TestPackageTransfer::hostileArchives()
{
    QFETCH(QList<TestEntry>, entries);
    QFETCH(bool, tar);
    QFETCH(QByteArray, raw);
    QFETCH(QStringList, setup);
    QFETCH(MessageId, expected);

    // Made without subfolders, so that a link can take the place of one such as Fonts.
    const QString library = path(QStringLiteral("lib"));
    const QString outside = path(QStringLiteral("outside"));
    QVERIFY(QDir().mkdir(library));
    QVERIFY(QDir().mkdir(outside));
    for (const QString& item : setup) {
        // Dropping the five characters of "link:" leaves "Fonts=.": what stands before the sign is
        // the name of the link, what stands behind it the target below the outside folder.
        const QString link = item.mid(5).section(u'=', 0, 0);
        const QString target = item.section(u'=', 1);
        QVERIFY(QFile::link(QDir(outside).absoluteFilePath(target), library + '/' + link));
    }
    const QStringList libraryBefore = filesBelow(library);

    // The rows are made before the work folder exists, so the absolute path can only be put in
    // here.
    QList<TestEntry> absolute = entries;
    for (TestEntry& entry : absolute)
        entry.name.replace(QStringLiteral("/outside/"), outside + '/');
    const QString package = path(QStringLiteral("hostile.pkg"));
    if (raw.isEmpty())
        QVERIFY(writeArchive(package, absolute, tar));
    else
        writeFile(package, raw);

#ifdef Q_OS_UNIX
    // The programs libarchive starts for some compressed formats, first on the PATH; each leaves a mark.
    const QString programs = m_root.filePath(QStringLiteral("programs"));
    const QString started = programs + QStringLiteral("/started");
    // Emptied for each row, because this folder lies below the root of the run and a mark from an
    // earlier row would be blamed on this one.
    QVERIFY(QDir(started).removeRecursively() && QDir().mkpath(started));
    for (const char* program : {"lrzip", "lzop", "grzip"}) {
        const QString file = programs + '/' + QLatin1String(program);
        writeFile(file, "#!/bin/sh\ntouch '" + QFile::encodeName(started) + '/' + program + "'\ncat > /dev/null\n");
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const QByteArray path = qgetenv("PATH");
    // The old path stays behind the new folder, since the scripts themselves need touch and cat.
    qputenv("PATH", QFile::encodeName(programs) + ':' + path);
    const auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });
#endif

    // 1024 bytes for an entry, 2500 in total and 8 entries; the sizes and counts in the rows are
    // chosen around these figures.
    const PackageTransfer small(PackageTransfer::Limits{1024, 2500, 8});
    // With Replace no question about conflicts can stand between the package and the library, so
    // the refusal alone keeps the files out.
    small.importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), Option::Replace);
    QCOMPARE(m_posted, QList<MessageId>{expected});

#ifdef Q_OS_UNIX
    QCOMPARE(QDir(started).entryList(QDir::Files), QStringList());
#endif
    // A name that climbs one folder up would land here, beside the library.
    QCOMPARE(m_work.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"hostile.pkg", "lib", "outside"}));
    QCOMPARE(filesBelow(outside), QStringList());
    QCOMPARE(filesBelow(library), libraryBefore);
    // Looks one level above the work folder as well, for a name that climbs further.
    QVERIFY(!QFileInfo::exists(m_root.filePath(QStringLiteral("x.pro"))));
}

void TestPackageTransfer::temporaryFoldersArePrivateAndNew()
{
    const QString first = PackageTransfer::createTemporaryFolder();
    const QString second = PackageTransfer::createTemporaryFolder();
    QVERIFY(first != second);
    for (const QString& folder : {first, second}) {
        const QFileInfo info(folder);
        QVERIFY(info.isDir());
        QCOMPARE(info.path(), m_tmp);
        // None of the six permissions for group and others may be set, so what is unpacked there
        // can be read by its owner alone.
        QCOMPARE(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther
                                       | QFile::ExeGroup | QFile::ExeOther),
                 QFile::Permissions());
        QVERIFY(!info.fileName().contains(u'{'));
        // The caller has to remove the folder; left here, it would fail the check in cleanup().
        QVERIFY(QDir(folder).removeRecursively());
    }
}

QTEST_MAIN(TestPackageTransfer)
#include "tst_packagetransfer.moc"
