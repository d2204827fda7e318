
/*
 * Runs a FileSystemManager against real temporary files and compares three things with what is
 * expected: the messages posted, the files left on disk and the state of the renderer.
 * initTestCase makes two template projects once. Before a test or data row, init builds a new work
 * folder, workspace, manager and renderer, which cleanup destroys again. Messages arrive through
 * one connection to the shared MessageEngine and gather in lists that the tests clear between
 * steps. Imports and mends end through the event loop, so helpers wait for them, and a test that
 * forks a killed import first lets such work end.
 */
#include "coreconstants.h"
#include "filesystemmanager.h"
#include "globalvariableeditors.h"
#include "imageobjectinterfacewrapper.h"
#include "messageengine.h"
#include "rendererwrapper.h"
#include "packagetransfer.h"
#include "support/fulldisk.h"
#include "support/importgate.h"
#include "support/killedat.h"
#include "support/parametertranslator.h"
#include "support/scratchhome.h"
#include "support/specialfiles.h"
#include "support/treesnapshot.h"

#include "interfaces/libraryconstants.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

using MessageId = MessageEngineInterface::MessageId;
using BridgePrinterType = RendererInterface::PrinterType;

// Qt Test carries table columns as meta types. MessageId is a column by itself in
// conflictQuestionThenAnswer_data and sits inside QList in other tables; ImportOptions is the
// answer column there.
Q_DECLARE_METATYPE(MessageId)
Q_DECLARE_METATYPE(FileSystemManager::ImportOptions)

namespace {

// manual() lays files under these exact names in the documentation folder, and the warning it
// expects when no PDF is there contains the English one. A new edition of the manual therefore has
// to be renamed here as well.
const QString englishManual = u"Tarvello_User_Manual_[G2025_01_99_1EN]_(20250128).pdf"_s;
const QString polishManual = u"Tarvello_User_Manual_[G2025_01_99_1PL]_(20250128).pdf"_s;

// The real bridge, remembering what the core hands to the library.
class RecordingRenderer : public RendererWrapper
{
public:
    // As in the other overrides, the argument is stored first and then passed to the base class,
    // so the renderer goes on working as the real one while a test can read back the last path
    // handed over.
    void setFontsDirectoryPath(const QString& path) override
    {
        fonts = path;
        RendererWrapper::setFontsDirectoryPath(path);
    }
    void setImagesDirectoryPath(const QString& path) override
    {
        images = path;
        RendererWrapper::setImagesDirectoryPath(path);
    }
    void setScriptsFilesDirectoryPath(const QString& path) override
    {
        scripts = path;
        RendererWrapper::setScriptsFilesDirectoryPath(path);
    }
    void setTextFilesDirectoryPath(const QString& path) override
    {
        textFiles = path;
        RendererWrapper::setTextFilesDirectoryPath(path);
    }
    void setPhpInterpreterPath(const QString& path) override
    {
        php = path;
        // The path alone cannot show that the same interpreter was handed over twice. The count
        // can, and reopeningTheOpenProjectReloadsIt relies on it to see that a second open in the
        // same library sets the folders again.
        ++interpreterCalls;
        RendererWrapper::setPhpInterpreterPath(path);
    }

    // These stay empty until the matching setter is called, and a later call overwrites the
    // earlier path.
    QString fonts;
    QString images;
    QString scripts;
    QString textFiles;
    QString php;
    int interpreterCalls = 0;
};

// The bridge stamps the time whenever it writes its JSON; a second may pass between the file and a comparison.
QJsonObject unstamped(QJsonObject project)
{
    // The parameter is a copy, so the caller's object keeps its stamp. Both sides of a comparison
    // have to pass through here, or the key is missing on one of them.
    project.remove(u"ModificationDate"_s);
    return project;
}

// A file that cannot be opened gives the same empty result as an empty file, and so does a folder
// standing in the file's place. Where that difference matters, a test has to check the kind of the
// path as well.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Replaces what the file held, since WriteOnly truncates it in place. A failed check marks the
// test as failed but returns from this helper alone, so the calling test runs on to its next
// statement.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Loads the file into a renderer of its own, so the width is the one the program would read from
// disk and the editor state in m_renderer is left alone.
int widthIn(const QString& projectPath)
{
    RendererWrapper reader;
    reader.loadProjectData(QJsonDocument::fromJson(readBytes(projectPath)).object(), {});
    return reader.width()->value();
}

QStringList entries(const QString& folder)
{
    // Hidden takes in names with a leading dot, and System takes in dangling links, which Qt
    // otherwise leaves out on Unix. Sorting by name lets two listings be compared as lists.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

QString native(const QString& path)
{
    // Changes nothing on Unix and turns slashes into backslashes on Windows. The recent list and
    // several message texts hold paths in this form, so expected values are passed through here.
    return QDir::toNativeSeparators(path);
}

// The limit a size message names, in bytes, as read back from its text in MiB.
qint64 namedLimit(const QString& text)
{
    // Takes what follows the first '|', so "first.pro|1.5" gives 1.5 * 1048576 = 1572864. Rounding
    // removes the small error of the decimal text, so a limit can be compared to the byte. A text
    // that is no number gives 0.
    return qRound64(text.section(u'|', 1).toDouble() * (1 << 20));
}

// A project's file with the given text in place of the elements of its "Objects".
QByteArray withObjectsText(const QJsonObject& project, const QByteArray& elements)
{
    // The array is emptied first, so that its place in the compact text is the fixed sequence
    // searched for below. Splicing in raw text avoids building a million JSON values and allows
    // elements the editor would not write.
    QJsonObject empty = project;
    empty.insert(u"Objects"_s, QJsonArray());
    QByteArray file = QJsonDocument(empty).toJson(QJsonDocument::Compact);
    const QByteArray key = "\"Objects\":[]";
    const qsizetype at = file.indexOf(key);
    // The key is 12 characters long, so at + 11 is the closing bracket and the elements land
    // between the two brackets. If the key is not found the result is empty, which the caller has
    // to check before writing the file.
    return at < 0 ? QByteArray() : file.insert(at + key.size() - 1, elements);
}

// `count` copies of the element, separated by commas.
QByteArray repeated(const QByteArray& element, qsizetype count)
{
    // Three copies of "0" first become "0,0,0,", and chop(1) then removes the last comma, which
    // JSON does not allow. With a count of 0 the text is empty and chop leaves it so.
    QByteArray elements = (element + ',').repeated(count);
    elements.chop(1);
    return elements;
}

// What an import left in a library, running or cut short.
QStringList stagingFolders(const QString& library)
{
    // The names begin with a dot, so without Hidden the list would be empty even with a leftover
    // in place. The tests read an empty list as a library that is mended or was never touched.
    return QDir(library).entryList({u".import-*"_s}, QDir::Dirs | QDir::Hidden);
}

QStringList recentPaths(FileSystemManager& manager)
{
    // Goes through the list model's path role, as a view does, so the rows come in the order the
    // user sees them. The tests expect the project opened last in the first row.
    QStringList paths;
    RecentProjectsListModel* model = manager.recentProjectsListModel();
    for (int row = 0; row < model->rowCount(); ++row)
        paths.append(model->data(model->index(row), RecentProjectsListModel::PathRole).toString());
    return paths;
}

// One entry laid out below a test's work folder: a file and its bytes, a folder, or a link to a target
// (relative to the work folder). "{outside}" in a file's bytes stands for the work folder's "outside".
struct Laid
{
    // layOut looks at folder first, then at linkTo, and takes what remains for a file. Empty bytes
    // thus still make a file, which the row with an empty journal needs.
    QString path;
    QByteArray bytes;
    QString linkTo;
    bool folder = false;
};
using Layout = QList<Laid>;

// This helper and the two below fill the fields by position, in the order path, bytes, linkTo,
// folder, so a change to the order of the members of Laid has to be made in them too.
Laid laidFile(const QString& path, const QByteArray& bytes)
{
    return {path, bytes, {}, false};
}

Laid laidLink(const QString& path, const QString& target)
{
    // The target need not exist, and layOut turns it into an absolute path below the work folder
    // before it makes the link.
    return {path, {}, target, false};
}

Laid laidFolder(const QString& path)
{
    return {path, {}, {}, true};
}

// Shows the library a message about an import that cannot be mended names, so the tests can read it.
} // namespace

// The macro specialises a Qt template, so it has to stand outside the unnamed namespace that holds
// the type, and ahead of the addColumn<Layout> call that needs it.
Q_DECLARE_METATYPE(Layout)

class TestFileSystemManager : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds its tests among the private slots. initTestCase runs once, init and cleanup
    // run around each test or data row, and a slot ending in _data fills the table of the test it
    // is named after. A helper placed in this section would be run as a test.
    void initTestCase();
    void init();
    void cleanup();

    void nameFilters_data();
    void nameFilters();
    void filterAndFolderProperties();

    void open_data();
    void open();
    void specialFileIsNotOpened_data();
    void specialFileIsNotOpened();
    void reopeningTheOpenProjectReloadsIt();
    void openFromRecentNativePath_data();
    void openFromRecentNativePath();
    void interpreter_data();
    void interpreter();

    void create_data();
    void create();
    void createRefused_data();
    void createRefused();
    void createFailureForgetsThePreviousFile_data();
    void createFailureForgetsThePreviousFile();

    void saveWritesAndClearsTheMark();
    void saveFailureKeepsTheMark();
    void saveOnAFullDiskKeepsTheFile_data();
    void saveOnAFullDiskKeepsTheFile();
    void saveKeepsTheFileOpenable_data();
    void saveKeepsTheFileOpenable();
    void openRefusesTooManyObjects_data();
    void openRefusesTooManyObjects();
    void noSavedProjectHasTooManyObjects();
    void saveAsksBeforeReplacingAFileChangedOnDisk_data();
    void saveAsksBeforeReplacingAFileChangedOnDisk();
    void twoCopiesOfTheProgramProtectEachOthersSaves();
    void changeByAnotherProgramIsToldAtOnce_data();
    void changeByAnotherProgramIsToldAtOnce();
    void ownSavesAreNotToldAsChanges();
    void mendedLoadIsToldAndSaved_data();
    void mendedLoadIsToldAndSaved();

    void createLibrary();
    void createLibraryRefused_data();
    void createLibraryRefused();
    void removeLibrary();
    void removeLibraryRefused_data();
    void removeLibraryRefused();
    void removeLibraryOnceItsProjectIsClosed();
    void pathKind_data();
    void pathKind();

    void importFilesNeverOverwrites();
    void importVariableFileIsCheckedAsOpening_data();
    void importVariableFileIsCheckedAsOpening();

    void manual_data();
    void manual();

    void savedSettingsFilterTheRecentList();

    void exportOpenedProjectPacksTheEditorStateWithoutSaving_data();
    void exportOpenedProjectPacksTheEditorStateWithoutSaving();
    void exportOpenedProjectTakesResourcesFromTheProjectsLibrary();
    void exportWithoutOpenProjectDoesNothing();
    void importNeverReplacesTheOpenProject();
    void killedImportIsMendedBeforeTheLibraryIsRead_data();
    void killedImportIsMendedBeforeTheLibraryIsRead();
    void startMendsOnlyWhatTheImportMade_data();
    void startMendsOnlyWhatTheImportMade();
    void libraryOutsideTheWorkspaceIsNamedOnceWhenOpened();
    void namesBeginningWithAColonStayInTheLibrary();
    void importLeavesTheEventLoopRunning();
    void importProgressGoesFromNothingToTheWhole();
    void cancelledImportLeavesTheLibraryAsItWas();
    void conflictQuestionThenAnswer_data();
    void conflictQuestionThenAnswer();
    void startMendsAfterConstructionReturns();

private:
    // The work folder has a new name in each run of init, so paths are built when needed and
    // cannot be kept from one row to the next.
    QString path(const QString& relative) const { return m_work.filePath(relative); }
    // Joins text and creates nothing, so it can also name a library that is meant to be missing.
    // makeLibrary creates the folders.
    QString library(const QString& name) const { return m_workspace + u'/' + name; }
    QString makeLibrary(const QString& name);
    // Writes a Halvar project of the given width.
    QString writeProject(const QString& filePath, int width);
    void openFirstProject();
    void layOut(const Layout& layout);
    // Leaves the program's own import of "package.zip" into the library, laid out anew for each try,
    // killed after it set the library's first.pro aside; false when no step did.
    bool killImportAfterSettingAside(const QString& library, const std::function<void()>& layBase);
    // By default waits until the start's mend has ended, so that no thread runs when a test forks.
    void makeManager(bool waitForTheMend = true);
    // As the import action does: starts the import, then waits for its end.
    void importPackage(const QString& package, const QString& library, FileSystemManager::ImportOptions option);
    // A package of two projects of width 300 and two pictures, exported from the library "Source".
    QString packageOfTwoProjects();
    // A library in which an import of the package was killed at its first step.
    QString libraryWithALeftover(const QString& name, const QString& package);

    // Work folders are made inside this one, and the scratch home points to it as well, so
    // whatever a run leaves behind goes when the test object is destroyed.
    QTemporaryDir m_root;
    // Both templates are filled in initTestCase and only read afterwards; tests that need a
    // variation change a copy.
    QJsonObject m_project200;
    QJsonObject m_project300;
    // Owns the folder on disk, while m_work is merely a QDir pointing into it. Resetting this
    // pointer removes the folder, after which m_work is stale until the next init.
    std::unique_ptr<QTemporaryDir> m_workDir;
    QDir m_work;
    QString m_workspace;
    QString m_firstProject;
    // m_posted and m_texts grow together, one entry in each per message. Many tests clear m_posted
    // alone, so before m_texts is compared as a whole it has to be cleared too.
    QList<MessageId> m_posted;
    QStringList m_texts;
    // The texts of the messages about imports that cannot be mended: the libraries they name.
    QStringList m_unmendable;
    // The number beside a key is how many parts of the message the tests read from its text. Two
    // parts arrive joined by '|', as in "second.pro|" followed by the limit, while a single part
    // stands alone, as in "mended.pro".
    ParameterTranslator m_translator{
        {{"FILE_TOO_LARGE_TO_SAVE", 2}, {"PROJECT_TOO_MANY_OBJECTS", 2}, {"IMPORT_CANNOT_BE_MENDED", 1},
         {"PROJECT_CHANGED_ON_DISK", 1}, {"PROJECT_OBJECT_IDS_MENDED", 1}, {"PROJECT_ID_MENDED", 1}}};
    // The URLs handed to the opener that makeManager installs. They are recorded here in place of
    // being shown.
    QList<QUrl> m_opened;
    // Declared before the manager, so it is destroyed after it. The manager is given this object's
    // raw address whenever a project is opened.
    std::unique_ptr<RecordingRenderer> m_renderer;
    std::unique_ptr<FileSystemManager> m_manager;
};

void TestFileSystemManager::initTestCase()
{
    QVERIFY(m_root.isValid());
    // Has to come before the first QSettings object, because init clears the settings as a whole
    // for each test.
    useScratchHome(m_root.path());

    QCoreApplication::installTranslator(&m_translator);
    MessageEngine::instance().setEnabled(true);
    // The engine is one instance for the whole process, so messages caused by a second manager
    // made inside a test land in the same lists. This connection is made once and serves all the
    // tests.
    connect(&MessageEngine::instance(), &MessageEngine::display, this, [this](MessageId id, const Message& message) {
        m_posted.append(id);
        m_texts.append(message.message());
        if (id == MessageId::ImportCannotBeMended)
            m_unmendable.append(message.message());
    });

    // Project files as the bridge writes them; made before any test points the library at its folders.
    RendererWrapper scratch;
    QVERIFY(scratch.createNewProject(BridgePrinterType::Halvar, 200, 32));
    // The width marks where a project came from. 200 stands for the library's own or first
    // project, 300 for the other or imported one, and edits use further values such as 250, so a
    // width read back tells which state was loaded or saved.
    m_project200 = scratch.toJson();
    QVERIFY(scratch.createNewProject(BridgePrinterType::Halvar, 300, 32));
    m_project300 = scratch.toJson();
}

void TestFileSystemManager::init()
{
    // Qt replaces the six X characters, so two rows do not share a folder even if removing the
    // earlier one failed.
    m_workDir = std::make_unique<QTemporaryDir>(m_root.filePath(u"work-XXXXXX"_s));
    QVERIFY(m_workDir->isValid());
    m_work = QDir(m_workDir->path());
    m_workspace = path(u"workspace"_s);
    QVERIFY(m_work.mkdir(u"workspace"_s));
    QVERIFY(m_work.mkdir(u"app"_s));
    QSettings settings;
    settings.clear();
    // The workspace has to be in the settings, and synced, before makeManager runs: the manager
    // takes its library path from there and mends the libraries below it as it starts.
    settings.setValue(CoreConstants::libraryPathSettingsKey, m_workspace);
    settings.sync();
    makeManager();
    m_renderer = std::make_unique<RecordingRenderer>();
    // Cleared after the manager has started, so that whatever the start or its mend said is not
    // counted against the test.
    m_posted.clear();
    m_texts.clear();
    m_unmendable.clear();
    m_opened.clear();
}

void TestFileSystemManager::cleanup()
{
    // The manager goes first because it was given the renderer's address and works inside the
    // folder. The folder goes last, when neither object is left to use it.
    m_manager.reset();
    m_renderer.reset();
    m_workDir.reset();
}

void TestFileSystemManager::makeManager(bool waitForTheMend)
{
    // Assigning a new manager directly would construct it while the old one still lives. The old
    // one stores its recent list as it is destroyed, which would then happen after the new one had
    // read the settings.
    m_manager.reset();
    m_manager = std::make_unique<FileSystemManager>();
    m_manager->globalsManager()->setVariableEditors(std::make_unique<GlobalVariableEditors>());
    m_manager->setApplicationFolder(path(u"app"_s));
    // Returning true reports that the URL was opened, so the manager has no failure to tell.
    m_manager->setUrlOpener([this](const QUrl& url) {
        m_opened.append(url);
        return true;
    });
    // The wait handles events, and the mend ends through them. With false the caller gets the
    // manager as it is right after construction, before any event has been handled.
    if (waitForTheMend)
        QTRY_VERIFY(!m_manager->isMending());
}

void TestFileSystemManager::importPackage(const QString& package, const QString& library,
                                          FileSystemManager::ImportOptions option)
{
    // The spy has to exist before the import starts, or an early end would be missed and the wait
    // below would run into its timeout. The wait handles events, which the import needs in order
    // to report its end. The result is left to the caller, who reads it from m_posted and the
    // disk.
    QSignalSpy finished(m_manager->packageImport(), &PackageImportJob::finished);
    m_manager->onImportZipClicked(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library), option);
    QTRY_COMPARE(finished.count(), 1);
}

QString TestFileSystemManager::packageOfTwoProjects()
{
    const QString source = makeLibrary(u"Source"_s);
    QJsonObject first = m_project300;
    QJsonArray objects;
    // The objects are written as bare JSON, with just enough in them to name a picture, so the
    // export has two pictures to find and pack. Each picture repeats the first letter of its name,
    // 'o' or 't', 65536 times, so their contents differ.
    for (const QString& picture : {u"one.png"_s, u"two.png"_s}) {
        objects.append(QJsonObject{{u"Image"_s, QJsonObject{{u"Content"_s, picture}}}});
        // Large enough for the progress to pass through steps between its ends.
        writeBytes(source + u"/Images/"_s + picture, QByteArray(64 * 1024, picture.at(0).toLatin1()));
    }
    first.insert(u"Objects"_s, objects);
    writeBytes(source + u"/first.pro"_s, QJsonDocument(first).toJson());
    writeProject(source + u"/second.pro"_s, 300);
    const QString package = path(u"package.zip"_s);
    m_manager->onExportClicked({QUrl::fromLocalFile(source + u"/first.pro"_s), QUrl::fromLocalFile(source + u"/second.pro"_s)},
                               QUrl::fromLocalFile(package));
    // Removes what the export posted, so a caller can compare the whole list with the messages of
    // its own import.
    m_posted.clear();
    return package;
}

QString TestFileSystemManager::libraryWithALeftover(const QString& name, const QString& package)
{
    // The library holds its own first.pro of width 200, which clashes with the one of width 300 in
    // the package. A rollback can therefore be told from a finished import by the width.
    const QString lib = makeLibrary(name);
    writeProject(lib + u"/first.pro"_s, 200);
#ifdef Q_OS_LINUX
    // Uses a PackageTransfer of its own rather than the manager's import job, so the import runs
    // directly inside the call. Its result is not looked at; the callers check that one staging
    // folder was left. Elsewhere than on Linux the library stays without a leftover.
    ranToTheEnd(0, [&] {
        PackageTransfer().importZip(QUrl::fromLocalFile(package), QUrl::fromLocalFile(lib),
                                    PackageTransfer::ImportOptions::Replace);
    });
#endif
    return lib;
}

QString TestFileSystemManager::makeLibrary(const QString& name)
{
    // Calling it again for a library that exists keeps the files in it, since making a folder that
    // is already there changes nothing. Tests use this to get the path as well as to create the
    // library.
    const QString folder = library(name);
    QDir().mkpath(folder);
    for (const QString& sub : CoreConstants::librarySubfolders)
        QDir(folder).mkdir(sub);
    return folder;
}

QString TestFileSystemManager::writeProject(const QString& filePath, int width)
{
    // Only 300 selects the wide template, and any other number writes the project of width 200.
    // The 100 passed in openFromRecentNativePath thus also gives a file 200 wide, which still
    // differs from the 300 expected there.
    const QJsonObject& project = width == 300 ? m_project300 : m_project200;
    QFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The file is closed as the function returns, so the text is on disk before the caller opens
    // the path. An empty return value means that the file could not be opened.
    file.write(QJsonDocument(project).toJson());
    return filePath;
}

void TestFileSystemManager::openFirstProject()
{
    // The common starting point: first.pro of width 200 open in library "First" with no messages
    // pending. A check that fails in here does not stop the calling test, which then goes on with
    // a renderer that has no project.
    makeLibrary(u"First"_s);
    m_firstProject = writeProject(library(u"First/first.pro"_s), 200);
    QVERIFY(!m_firstProject.isEmpty());
    m_manager->onOpenProjectClicked(m_renderer.get(), QUrl::fromLocalFile(m_firstProject));
    QVERIFY(m_renderer->isProjectOpened());
    QCOMPARE(m_renderer->openedProject(), m_firstProject);
    m_posted.clear();
    m_texts.clear();
}

void TestFileSystemManager::nameFilters_data()
{
    QTest::addColumn<QStringList>("suffixes");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no suffix -> empty") << QStringList() << QStringList();
    // A single suffix gets no joined entry, since that would repeat its own pattern. From two on,
    // the joined pattern comes first, so png and jpg give three entries.
    QTest::newRow("one suffix -> its pattern alone") << QStringList{u"pro"_s} << QStringList{u"*.pro"_s};
    QTest::newRow("two suffixes -> joined first")
        << QStringList{u"png"_s, u"jpg"_s} << QStringList{u"*.png *.jpg"_s, u"*.png"_s, u"*.jpg"_s};
}

void TestFileSystemManager::nameFilters()
{
    QFETCH(QStringList, suffixes);
    QFETCH(QStringList, expected);
    QCOMPARE(FileSystemManager::nameFilters(suffixes), expected);
}

void TestFileSystemManager::filterAndFolderProperties()
{
    QCOMPARE(m_manager->fontNameFilters(),
             QStringList({u"*.pcf *.bdf *.ttf"_s, u"*.pcf"_s, u"*.bdf"_s, u"*.ttf"_s}));
    QCOMPARE(m_manager->projectNameFilters(), QStringList{u"*.pro"_s});
    QCOMPARE(m_manager->globalVariableNameFilters(), QStringList{u"*.egv"_s});
    QCOMPARE(m_manager->textFileNameFilters(), QStringList{u"*.txt"_s});
    QCOMPARE(m_manager->scriptNameFilters(), QStringList{u"*.php"_s});

    // The image list comes from the platform's image reader, once, however many managers are built.
    const QStringList images = m_manager->imageNameFilters();
    // Which formats the image reader knows depends on the plugins installed, so the list is
    // checked by its form: PNG is in it, and the first entry equals the others joined by blanks,
    // as nameFilters builds it.
    QVERIFY(images.contains(u"*.png"_s));
    QCOMPARE(images.first(), images.mid(1).join(u' '));
    makeManager();
    QCOMPARE(m_manager->imageNameFilters(), images);

    QCOMPARE(m_manager->property("fontsDirectory").toString(), u"Fonts"_s);
    QCOMPARE(m_manager->property("imagesDirectory").toString(), u"Images"_s);
    QCOMPARE(m_manager->property("scriptsDirectory").toString(), u"Scripts"_s);
    QCOMPARE(m_manager->property("textFilesDirectory").toString(), u"TextFiles"_s);
    QCOMPARE(m_manager->property("globalVariablesDirectory").toString(), u"GlobalVariables"_s);
    // Until a project is opened or created there is no root, which shows as an empty URL.
    QCOMPARE(m_manager->rootPath(), QUrl());
}

void TestFileSystemManager::open_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<MessageId>>("messages");
    QTest::addColumn<bool>("opens");

    // The rows separate the ways a file can fail. A missing file gives an opening error; broken
    // JSON and JSON that is not an object give a parsing error; an empty object opens nothing and
    // says nothing.
    QTest::newRow("project -> opened") << true << QJsonDocument(m_project300).toJson() << QList<MessageId>{} << true;
    QTest::newRow("empty object -> nothing at all") << true << QByteArray("{}") << QList<MessageId>{} << false;
    QTest::newRow("array -> parsing error") << true << QByteArray("[1, 2]") << QList<MessageId>{MessageId::FileParsingError}
                                            << false;
    QTest::newRow("not JSON -> parsing error") << true << QByteArray("{ nope") << QList<MessageId>{MessageId::FileParsingError}
                                               << false;
    QTest::newRow("missing file -> opening error") << false << QByteArray() << QList<MessageId>{MessageId::FileOpeningError}
                                                   << false;
}

void TestFileSystemManager::open()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(QList<MessageId>, messages);
    QFETCH(bool, opens);

    openFirstProject();
    const QString second = makeLibrary(u"Second"_s) + u"/second.pro"_s;
    if (present)
        writeBytes(second, content);
    // An expected debug message has to be registered before the call that prints it, and Qt Test
    // fails a test whose registered message does not come. It is therefore registered for the
    // array row alone.
    if (content == "[1, 2]")
        QTest::ignoreMessage(QtDebugMsg, "JSON document is not an object.");
    // Created after the first project was opened, so the change of root that this open caused is
    // not counted.
    QSignalSpy rootSpy(m_manager.get(), &FileSystemManager::rootPathChanged);

    m_manager->onOpenProjectClicked(m_renderer.get(), QUrl::fromLocalFile(second));

    QCOMPARE(m_posted, messages);
    QVERIFY(m_renderer->isProjectOpened());
    if (opens) {
        const QString folder = library(u"Second"_s);
        QCOMPARE(m_renderer->openedProject(), second);
        QCOMPARE(m_renderer->width()->value(), 300);
        QCOMPARE(m_renderer->isProjectModified(), false);
        QCOMPARE(m_manager->rootPath(), QUrl::fromLocalFile(folder));
        // The root is announced once for the whole switch, although four folders are handed to the
        // renderer.
        QCOMPARE(rootSpy.size(), 1);
        QCOMPARE(rootSpy.first().first().toUrl(), QUrl::fromLocalFile(folder));
        QCOMPARE(m_renderer->fonts, folder + u"/Fonts"_s);
        QCOMPARE(m_renderer->images, folder + u"/Images"_s);
        QCOMPARE(m_renderer->scripts, folder + u"/Scripts"_s);
        QCOMPARE(m_renderer->textFiles, folder + u"/TextFiles"_s);
        // The project just opened goes to the front, and the one opened before stays behind it.
        QCOMPARE(recentPaths(*m_manager), QStringList({native(second), native(m_firstProject)}));
    } else {
        // The project that was open stays open and untouched.
        QCOMPARE(m_renderer->openedProject(), m_firstProject);
        QCOMPARE(m_renderer->width()->value(), 200);
        QCOMPARE(m_manager->rootPath(), QUrl::fromLocalFile(library(u"First"_s)));
        QCOMPARE(rootSpy.size(), 0);
        QCOMPARE(recentPaths(*m_manager), QStringList{native(m_firstProject)});
    }
}

void TestFileSystemManager::specialFileIsNotOpened_data()
{
    // The shared rows fill a column named "kind", which the test hands to makeSpecialFile to build
    // that sort of file.
    addSpecialFileRows();
}

// Neither waits for a writer nor reads without end: the open is refused at once and the open project stays.
void TestFileSystemManager::specialFileIsNotOpened()
{
    QFETCH(QString, kind);
    openFirstProject();
    const QString second = makeLibrary(u"Second"_s) + u"/second.pro"_s;
    QVERIFY(makeSpecialFile(kind, second));

    m_manager->onOpenProjectClicked(m_renderer.get(), QUrl::fromLocalFile(second));

    // The same message as for a missing file, so the user sees one kind of refusal for a path that
    // cannot be read as a file.
    QCOMPARE(m_posted, QList<MessageId>{MessageId::FileOpeningError});
    QVERIFY(m_renderer->isProjectOpened());
    QCOMPARE(m_renderer->openedProject(), m_firstProject);
    QCOMPARE(m_renderer->width()->value(), 200);
}

void TestFileSystemManager::reopeningTheOpenProjectReloadsIt()
{
    openFirstProject();
    const QString other = writeProject(library(u"First/other.pro"_s), 300);
    m_manager->onOpenProjectClicked(m_renderer.get(), QUrl::fromLocalFile(other));
    // The edit is made to other.pro. Opening first.pro then drops it without a question: the width
    // ends at the 200 of the file and the modified mark is gone.
    m_renderer->width()->setValue(250, true);
    QVERIFY(m_renderer->isProjectModified());
    const int calls = m_renderer->interpreterCalls;
    QSignalSpy rootSpy(m_manager.get(), &FileSystemManager::rootPathChanged);

    m_manager->onOpenProjectClicked(m_renderer.get(), QUrl::fromLocalFile(m_firstProject));

    QCOMPARE(m_renderer->width()->value(), 200);
    QVERIFY(!m_renderer->isProjectModified());
    QCOMPARE(m_renderer->interpreterCalls, calls + 1); // the folders are handed over again
    QCOMPARE(rootSpy.size(), 0);                       // same library, no change announced
    // Before the last open the list was other.pro, first.pro. Opening first.pro moves its entry to
    // the front and adds no second one.
    QCOMPARE(recentPaths(*m_manager), QStringList({native(m_firstProject), native(other)}));
    QVERIFY(m_posted.isEmpty());
}

void TestFileSystemManager::openFromRecentNativePath_data()
{
    // These names change their meaning when read as URL text. "a%41b.pro" decodes to "aAb.pro",
    // "a%2541b.pro" decodes to "a%41b.pro", '#' starts a fragment and '?' a query.
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain name") << u"plain.pro"_s;
    QTest::newRow("name with blanks") << u"my project.pro"_s;
    QTest::newRow("name with percent sign") << u"100%.pro"_s;
    QTest::newRow("name with non-ASCII letters") << u"Łódź.pro"_s;
    QTest::newRow("percent-encoded letter") << u"a%41b.pro"_s;
    QTest::newRow("percent-encoded percent sign") << u"a%2541b.pro"_s;
    QTest::newRow("hash") << u"a#b.pro"_s;
    QTest::newRow("question mark") << u"a?b.pro"_s;
}

// The list shows native paths; the file opened is the one named, never one its text decodes to.
void TestFileSystemManager::openFromRecentNativePath()
{
    QFETCH(QString, fileName);
    const QString folder = makeLibrary(u"Recent"_s);
    const QString project = writeProject(folder + u'/' + fileName, 300);
    // Where decoding gives another name, a real project is put there too. Opening the wrong file
    // would then succeed, and the checks on path and width catch it.
    const QString decoded = QUrl::fromPercentEncoding(fileName.toUtf8());
    if (decoded != fileName)
        writeProject(folder + u'/' + decoded, 100);
    // How the QML layer turns the recent list's native path into a URL.
    const QUrl url = FileSystemManager::localFileUrl(native(project));
    QVERIFY(url.isLocalFile());

    m_manager->onOpenProjectClicked(m_renderer.get(), url);

    QVERIFY(m_posted.isEmpty());
    QCOMPARE(m_renderer->openedProject(), project);
    QCOMPARE(m_renderer->width()->value(), 300);
}

void TestFileSystemManager::interpreter_data()
{
    QTest::addColumn<bool>("bundled");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("expectBundled");

    QTest::newRow("bundled interpreter -> it") << true << true << true;
    // A bundled interpreter that cannot be run gives an empty path and does not fall back to the
    // system's. The executable column has no effect when nothing is bundled.
    QTest::newRow("bundled but not executable -> none") << true << false << false;
    QTest::newRow("none bundled -> the system's") << false << false << false;
}

void TestFileSystemManager::interpreter()
{
    QFETCH(bool, bundled);
    QFETCH(bool, executable);
    QFETCH(bool, expectBundled);

    // makeManager set "app" as the application folder, and the interpreter is looked up below it
    // under this fixed path, on Linux too. It has to be laid before the open, because the path is
    // handed to the renderer during the open.
    const QString interpreter = path(u"app/interpreters/php7.4.9/php.exe"_s);
    if (bundled) {
        QVERIFY(QDir().mkpath(QFileInfo(interpreter).path()));
        writeBytes(interpreter, "#!/bin/sh\n");
        // The permissions are set in full rather than added to, so the row without the execute bit
        // does not depend on how the system creates files.
        QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (executable)
            permissions |= QFileDevice::ExeOwner;
        QVERIFY(QFile::setPermissions(interpreter, permissions));
    }
    openFirstProject();

    // On a machine without PHP the search in the last branch returns an empty text, and the
    // manager is expected to hand over the same, so the test does not need PHP installed.
    if (expectBundled)
        QCOMPARE(m_renderer->php, interpreter);
    else if (bundled)
        QCOMPARE(m_renderer->php, QString());
    else
        QCOMPARE(m_renderer->php, QStandardPaths::findExecutable(u"php"_s));
}

void TestFileSystemManager::create_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");

    // The suffix is added unless the name already ends in ".pro" in lower case, so "Label.PRO"
    // becomes "Label.PRO.pro". Another dot in the name, as in "my label.v2", is not taken for a
    // suffix.
    QTest::newRow("Label -> Label.pro") << u"Label"_s << u"Label.pro"_s;
    QTest::newRow("Label.pro -> Label.pro") << u"Label.pro"_s << u"Label.pro"_s;
    QTest::newRow("Label.PRO -> Label.PRO.pro") << u"Label.PRO"_s << u"Label.PRO.pro"_s;
    QTest::newRow("name with blank and dot") << u"my label.v2"_s << u"my label.v2.pro"_s;
}

void TestFileSystemManager::create()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    openFirstProject();
    const QString folder = makeLibrary(u"New"_s);
    const QString expected = folder + u'/' + fileName;

    // The printer type and the width of 400 both differ from the project that is open, so the
    // checks below cannot pass on values left over from it.
    m_manager->onCreateProjectClicked(m_renderer.get(), QUrl::fromLocalFile(folder), name, BridgePrinterType::Merrin,
                                      400, 32);

    QVERIFY(m_posted.isEmpty());
    QVERIFY(m_renderer->isProjectOpened());
    QVERIFY(!m_renderer->isProjectModified());
    QCOMPARE(m_renderer->openedProject(), expected);
    QCOMPARE(m_renderer->printerType(), BridgePrinterType::Merrin);
    QCOMPARE(m_manager->rootPath(), QUrl::fromLocalFile(folder));
    QCOMPARE(m_renderer->fonts, folder + u"/Fonts"_s);
    QCOMPARE(recentPaths(*m_manager).first(), native(expected));
    QCOMPARE(unstamped(QJsonDocument::fromJson(readBytes(expected)).object()), unstamped(m_renderer->toJson()));
    QCOMPARE(widthIn(expected), 400);
}

void TestFileSystemManager::createRefused_data()
{
    QTest::addColumn<QString>("name");

    // Two groups of names. The first seven are refused for their form: empty, with a separator, or
    // starting with a dot. The last four are well formed, but the file they lead to, such as
    // first.pro or folder.pro, has its place taken.
    QTest::newRow("empty name") << QString();
    QTest::newRow("slash") << u"a/b"_s;
    QTest::newRow("backslash") << u"a\\b"_s;
    QTest::newRow("dot") << u"."_s;
    QTest::newRow("dot dot") << u".."_s;
    QTest::newRow("climbing out") << u"../escape"_s;
    QTest::newRow("leading dot") << u".hidden"_s;
    QTest::newRow("existing project, bare name") << u"first"_s;
    QTest::newRow("existing project, full name") << u"first.pro"_s;
    QTest::newRow("folder in the file's place") << u"folder"_s;
    QTest::newRow("dangling link in the file's place") << u"link"_s;
}

void TestFileSystemManager::createRefused()
{
    QFETCH(QString, name);
    openFirstProject();
    const QString folder = library(u"First"_s);
    QVERIFY(QDir(folder).mkdir(u"folder.pro"_s));
    // QFileInfo::exists follows links and calls a dangling one missing, so a check with it alone
    // would take this place for free. Creating the file would then go through the link to a path
    // outside the library.
    QVERIFY(QFile::link(path(u"nowhere/target.pro"_s), folder + u"/link.pro"_s));
    m_renderer->width()->setValue(250, true);
    // The listings are taken after the folder and the link were laid and the edit was made, so
    // what differs later can only come from the refused call.
    const QByteArray before = readBytes(m_firstProject);
    const QStringList workBefore = entries(m_work.path());
    const QStringList libraryBefore = entries(folder);

    m_manager->onCreateProjectClicked(m_renderer.get(), QUrl::fromLocalFile(folder), name, BridgePrinterType::Halvar,
                                      200, 32);

    QCOMPARE(m_posted, QList<MessageId>{MessageId::FileOrFolderInaccessible});
    // The open project with its unsaved edit stays open; no file anywhere changed.
    QVERIFY(m_renderer->isProjectOpened());
    QVERIFY(m_renderer->isProjectModified());
    QCOMPARE(m_renderer->width()->value(), 250);
    QCOMPARE(m_renderer->openedProject(), m_firstProject);
    QCOMPARE(readBytes(m_firstProject), before);
    QCOMPARE(entries(folder), libraryBefore);
    QCOMPARE(entries(m_work.path()), workBefore);
    QVERIFY(!QFileInfo::exists(path(u"nowhere"_s)));
}

void TestFileSystemManager::createFailureForgetsThePreviousFile_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<int>("width");
    QTest::addColumn<qint64>("sizeLimit");
    QTest::addColumn<QList<MessageId>>("messages");

    const qint64 usual = CoreConstants::maxLibraryFileSize;
    // The width of 0 is turned down by the bridge without a message here. The limit of 100 bytes
    // is smaller than the new project's JSON, so that row gets as far as writing before it is
    // refused.
    QTest::newRow("bridge refuses the size") << true << 0 << usual << QList<MessageId>{};
    QTest::newRow("library folder missing") << false << 200 << usual << QList<MessageId>{MessageId::FileOpeningError};
    QTest::newRow("file larger than the program reads")
        << true << 200 << qint64(100) << QList<MessageId>{MessageId::FileTooLargeToSave};
}

void TestFileSystemManager::createFailureForgetsThePreviousFile()
{
    QFETCH(bool, folderExists);
    QFETCH(int, width);
    QFETCH(qint64, sizeLimit);
    QFETCH(QList<MessageId>, messages);
    openFirstProject();
    // Lowered after the first project is open, as that file would not fit within 100 bytes either.
    m_manager->setFileSizeLimit(sizeLimit);
    const QByteArray before = readBytes(m_firstProject);
    const QString folder = folderExists ? makeLibrary(u"New"_s) : library(u"Missing"_s);

    m_manager->onCreateProjectClicked(m_renderer.get(), QUrl::fromLocalFile(folder), u"Label"_s,
                                      BridgePrinterType::Halvar, width, 32);

    QCOMPARE(m_posted, messages);
    // By the time the creation fails the previous project is closed and the root already points to
    // the new folder, but the recent list has gained nothing.
    QVERIFY(!m_renderer->isProjectOpened());
    QCOMPARE(m_renderer->openedProject(), QString());
    QCOMPARE(m_manager->rootPath(), QUrl::fromLocalFile(folder));
    QCOMPARE(recentPaths(*m_manager), QStringList{native(m_firstProject)});

    // A save now has no file to write into: the previous project's file keeps its content.
    m_posted.clear();
    // With the opened path empty, a save has no target and has to fail. Were the old path kept, it
    // would write the new editor state over first.pro.
    QVERIFY(!m_manager->onSaveClicked(m_renderer.get()));
    QCOMPARE(m_posted, QList<MessageId>{MessageId::FileOpeningError});
    QCOMPARE(readBytes(m_firstProject), before);
    QVERIFY(!QFileInfo::exists(folder + u"/Label.pro"_s));
}

void TestFileSystemManager::saveWritesAndClearsTheMark()
{
    openFirstProject();
    m_renderer->width()->setValue(250, true);
    QVERIFY(m_renderer->isProjectModified());

    QVERIFY(m_manager->onSaveClicked(m_renderer.get()));

    QVERIFY(m_posted.isEmpty());
    QVERIFY(!m_renderer->isProjectModified());
    // The file on disk is compared with the editor's state as a whole, not just by the width that
    // was edited, so other content lost in writing would show.
    QCOMPARE(unstamped(QJsonDocument::fromJson(readBytes(m_firstProject)).object()), unstamped(m_renderer->toJson()));
    // Round trip: the saved file opens with the edit.
    m_manager->onOpenProjectClicked(m_renderer.get(), QUrl::fromLocalFile(m_firstProject));
    QCOMPARE(m_renderer->width()->value(), 250);
}

void TestFileSystemManager::saveFailureKeepsTheMark()
{
    openFirstProject();
    m_renderer->width()->setValue(250, true);
    QVERIFY(QFile::remove(m_firstProject));
    // A folder in the file's place makes writing fail on every platform and for every user, which
    // taking away the write permission does not do for root.
    QVERIFY(QDir().mkdir(m_firstProject));

    QVERIFY(!m_manager->onSaveClicked(m_renderer.get()));

    QCOMPARE(m_posted.size(), 1);
    // Either message is accepted, since the failure may show when the file is opened or when the
    // finished text is put in its place.
    QVERIFY(m_posted.first() == MessageId::FileOpeningError || m_posted.first() == MessageId::FileSavingError);
    QVERIFY(m_renderer->isProjectModified());
    // The failed save must leave what stands at the path, even though that is not a file.
    QVERIFY(QFileInfo(m_firstProject).isDir());
}

void TestFileSystemManager::saveOnAFullDiskKeepsTheFile_data()
{
    FullDisk::addSizeRows();
}

void TestFileSystemManager::saveOnAFullDiskKeepsTheFile()
{
    QFETCH(qint64, diskBytes);
    // A project whose file is a little larger than the room the disk has left, made as the user makes one.
    openFirstProject();
    const QString file = m_firstProject;
    // Places one shape per round until the indented JSON is larger than the disk's room. The
    // remainder keeps the click within the width of 200, so object 205 lands at x = 5. The bound
    // of 4096 and the count check below end the test if clicks stop adding objects.
    while (QJsonDocument(m_renderer->toJson()).toJson().size() <= diskBytes) {
        const int count = int(m_renderer->toJson().value(u"Objects"_s).toArray().size());
        QVERIFY(count < 4096);
        m_renderer->newObjectType()->setSelectedObjectType(ObjectInterfaceWrapper::ObjectType::Shape);
        m_renderer->onSceneClicked(count % 200, 0, false);
        QCOMPARE(m_renderer->toJson().value(u"Objects"_s).toArray().size(), count + 1);
    }
    // This save puts the large project on disk while there is room. The edit after it marks the
    // project as modified and gives the next save a text of about the same size that does not fit.
    QVERIFY(m_manager->onSaveClicked(m_renderer.get()));
    m_renderer->width()->setValue(250, true);
    const QByteArray before = readBytes(file);
    m_posted.clear();

    bool written = true;
    {
        // The object limits the disk for as long as it lives, so the block holds nothing but the
        // save, and the checks run after the room is back. The result is declared outside for that
        // reason.
        const FullDisk fullDisk(diskBytes);
        written = m_manager->onSaveClicked(m_renderer.get());
    }
    QVERIFY(!written);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::FileSavingError});
    QVERIFY(m_renderer->isProjectModified());
    QCOMPARE(readBytes(file), before);
    // Nothing may stay beside the project, not even a partly written temporary file with a hidden
    // name.
    QCOMPARE(QDir(library(u"First"_s)).entryList(QDir::Files | QDir::Hidden), QStringList{u"first.pro"_s});

    // With room again the same save succeeds, so the failure left the editor able to write.
    QVERIFY(m_manager->onSaveClicked(m_renderer.get()));
    QVERIFY(!m_renderer->isProjectModified());
}

void TestFileSystemManager::saveKeepsTheFileOpenable_data()
{
    QTest::addColumn<QString>("limitAt");
    QTest::addColumn<bool>("saved");

    QTest::newRow("between compact and indented -> compact") << u"between"_s << true;
    QTest::newRow("exactly the compact size -> compact") << u"compact"_s << true;
    QTest::newRow("one byte under the compact size -> refused") << u"under"_s << false;
}

// A save never writes a file the program then refuses to open: it writes the same JSON compact when
// indented would be too large, and refuses when even compact would be, keeping the file and the mark.
void TestFileSystemManager::saveKeepsTheFileOpenable()
{
    QFETCH(QString, limitAt);
    QFETCH(bool, saved);
    openFirstProject();
    m_renderer->width()->setValue(250, true);
    const QByteArray before = readBytes(m_firstProject);
    // The bridge stamps the time in a text of fixed length, so these are the sizes the save writes.
    const qint64 compact = QJsonDocument(m_renderer->toJson()).toJson(QJsonDocument::Compact).size();
    const qint64 indented = QJsonDocument(m_renderer->toJson()).toJson(QJsonDocument::Indented).size();
    // With a compact size of 900 and an indented size of 1500 bytes, say, the limits are 1200, 900
    // and 899. At 1200 the indented text is too large and the compact one fits; 900 is still
    // allowed; 899 is refused.
    const qint64 limit = limitAt == u"between"_s   ? (compact + indented) / 2
                         : limitAt == u"compact"_s ? compact
                                                   : compact - 1;
    m_manager->setFileSizeLimit(limit);

    QCOMPARE(m_manager->onSaveClicked(m_renderer.get()), saved);

    if (!saved) {
        QCOMPARE(m_posted, QList<MessageId>{MessageId::FileTooLargeToSave});
        QCOMPARE(m_texts.first().section(u'|', 0, 0), u"first.pro"_s);
        // The limit in the message has to come back exact to the byte, so the text must carry
        // enough decimals and not a rounded number of MiB.
        QCOMPARE(namedLimit(m_texts.first()), limit);
        QVERIFY(m_renderer->isProjectModified());
        QCOMPARE(readBytes(m_firstProject), before);
        QCOMPARE(QDir(library(u"First"_s)).entryList(QDir::Files | QDir::Hidden), QStringList{u"first.pro"_s});
        return;
    }
    QVERIFY(m_posted.isEmpty());
    QVERIFY(!m_renderer->isProjectModified());
    const QByteArray written = readBytes(m_firstProject);
    // In both saved rows the file has exactly the compact size, which shows that the indented form
    // was not written and nothing was added.
    QCOMPARE(qint64(written.size()), compact);
    const QJsonObject savedJson = unstamped(QJsonDocument::fromJson(written).object());
    QCOMPARE(savedJson, unstamped(m_renderer->toJson()));

    // Opened again by the same program, it is the project that was saved.
    m_renderer->width()->setValue(270, true);
    // The editor stood at 270 just before, so the 250 found afterwards must have come from the
    // file.
    m_manager->onOpenProjectClicked(m_renderer.get(), QUrl::fromLocalFile(m_firstProject));
    QVERIFY(m_posted.isEmpty());
    QVERIFY(m_renderer->isProjectOpened());
    QVERIFY(!m_renderer->isProjectModified());
    QCOMPARE(m_renderer->width()->value(), 250);
    QCOMPARE(unstamped(m_renderer->toJson()), savedJson);
}

void TestFileSystemManager::openRefusesTooManyObjects_data()
{
    QTest::addColumn<QByteArray>("elements");
    QTest::addColumn<bool>("opens");

    // One of these shapes and maximumProjectObjects - 1 zeros make exactly the limit, while the
    // second row has one element more than the limit.
    const QByteArray shape = R"({"Type":"Shape"})";
    // Elements that are no objects cost the library nothing, so the row at the limit opens quickly.
    QTest::newRow("exactly the limit -> opened") << shape + ',' + repeated("0", maximumProjectObjects - 1) << true;
    QTest::newRow("one more -> refused") << repeated(shape, maximumProjectObjects + 1) << false;
    // A shape takes 16 bytes and a comma, so this row's elements come to 16,999,999 bytes. The
    // file still has to be refused for its number of objects, as the expected message shows, and
    // not for its size.
    QTest::newRow("a million tiny shapes -> refused") << repeated(shape, 1000000) << false;
}

// Refused on reading, before the open project is closed, as an unreadable file is.
void TestFileSystemManager::openRefusesTooManyObjects()
{
    QFETCH(QByteArray, elements);
    QFETCH(bool, opens);
    openFirstProject();
    const QString second = makeLibrary(u"Second"_s) + u"/second.pro"_s;
    // The file is written as text around the project of width 300, so in the row that opens, the
    // width shows that the second project was taken.
    const QByteArray file = withObjectsText(m_project300, elements);
    QVERIFY(!file.isEmpty());
    writeBytes(second, file);

    m_manager->onOpenProjectClicked(m_renderer.get(), QUrl::fromLocalFile(second));

    QVERIFY(m_renderer->isProjectOpened());
    if (opens) {
        // The shape's missing uid is mended, and the user told.
        QCOMPARE(m_posted, QList<MessageId>{MessageId::ProjectObjectIdsMended});
        QCOMPARE(m_renderer->openedProject(), second);
        QCOMPARE(m_renderer->width()->value(), 300);
        return;
    }
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ProjectHasTooManyObjects});
    // The message carries the file's name without its folder, and the limit rather than the number
    // of objects found.
    QCOMPARE(m_texts, QStringList{u"second.pro|%1"_s.arg(maximumProjectObjects)});
    QCOMPARE(m_renderer->openedProject(), m_firstProject);
    QCOMPARE(m_renderer->width()->value(), 200);
    QCOMPARE(m_manager->rootPath(), QUrl::fromLocalFile(library(u"First"_s)));
    QCOMPARE(recentPaths(*m_manager), QStringList{native(m_firstProject)});
}

// Every object the editor adds is written as more JSON than a file within the size limit can hold
// maximumProjectObjects of, even with the shortest name: the object limit never refuses a saved project.
void TestFileSystemManager::noSavedProjectHasTooManyObjects()
{
    using Type = ObjectInterfaceWrapper::ObjectType;
    openFirstProject();
    // One click places one object of the selected type, so the project ends with five objects, one
    // of each type listed.
    for (const Type type : {Type::Text, Type::Barcode, Type::Shape, Type::Image, Type::Special}) {
        m_renderer->newObjectType()->setSelectedObjectType(type);
        m_renderer->onSceneClicked(5, 0, false);
    }
    QJsonObject project = m_renderer->toJson();
    QJsonArray objects = project.value(u"Objects"_s).toArray();
    QCOMPARE(objects.size(), 5);
    for (qsizetype index = 0; index < objects.size(); ++index) {
        QJsonObject object = objects.at(index).toObject();
        // A one-letter name makes the JSON of an object as short as a user can get it. Loading the
        // project back and writing it again gives the text a save would produce, with whatever the
        // bridge adds.
        object.insert(u"Name"_s, u"N"_s);
        objects.replace(index, object);
    }
    project.insert(u"Objects"_s, objects);
    m_renderer->loadProjectData(project, {});

    const QJsonArray written = m_renderer->toJson().value(u"Objects"_s).toArray();
    QCOMPARE(written.size(), 5);
    for (const QJsonValue& object : written) {
        const qint64 size = QJsonDocument(object.toObject()).toJson(QJsonDocument::Compact).size();
        // If one object's size times the object limit exceeds the file limit, a file that fits has
        // to hold fewer objects than the limit. With limits of 1000 objects and 100,000 bytes, an
        // object of 101 bytes gives 101,000 and passes. A new type of object belongs in the loop
        // above.
        QVERIFY2(size * maximumProjectObjects > CoreConstants::maxLibraryFileSize,
                 qPrintable(object.toObject().value(u"Type"_s).toString()));
    }
}

void TestFileSystemManager::saveAsksBeforeReplacingAFileChangedOnDisk_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("changed");
    // The rows settle what counts as a change. Writing the same bytes again does not, so the
    // file's time is not enough; one changed byte does, though the length is equal; a removed file
    // does not, and the save simply writes it anew.
    QTest::newRow("written by another program") << u"other bytes"_s << true;
    QTest::newRow("written again with the same bytes") << u"same bytes"_s << false;
    QTest::newRow("one byte changed in place") << u"one byte"_s << true;
    QTest::newRow("removed") << u"removed"_s << false;
}

void TestFileSystemManager::saveAsksBeforeReplacingAFileChangedOnDisk()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, changed);
    openFirstProject();
    m_renderer->width()->setValue(250, true);
    const QString file = m_firstProject;
    if (meanwhile == u"removed"_s)
        QVERIFY(QFile::remove(file));
    else if (meanwhile == u"one byte"_s) {
        // A space turned into a tab: the same length, still the same project.
        QByteArray bytes = readBytes(file);
        // The file was written indented, so its first blank is indentation between two tokens.
        // JSON takes a tab there just as well, which keeps the file a valid project.
        const qsizetype space = bytes.indexOf(' ');
        QVERIFY(space >= 0);
        bytes[space] = '\t';
        writeBytes(file, bytes);
    }
    else
        writeBytes(file, meanwhile == u"same bytes"_s ? readBytes(file) : QJsonDocument(m_project300).toJson());
    const QByteArray onDisk = readBytes(file);

    // Asked directly, without handling events first, so the answer has to come from looking at the
    // disk at this moment.
    QCOMPARE(m_manager->openProjectChangedOnDisk(m_renderer.get()), changed);
    if (changed) {
        // Refused unless asked to replace: the other program's file stays and the project stays unsaved.
        QVERIFY(!m_manager->onSaveClicked(m_renderer.get()));
        QCOMPARE(readBytes(file), onDisk);
        QVERIFY(m_renderer->isProjectModified());
        QVERIFY(m_posted.isEmpty());
    }
    // The second argument asks to replace the file. It is true only in the rows with a change; the
    // others show that a plain save goes through.
    QVERIFY(m_manager->onSaveClicked(m_renderer.get(), changed));
    QCOMPARE(widthIn(file), 250);
    QVERIFY(!m_renderer->isProjectModified());
    // What this program wrote is what it knows of the file now.
    QVERIFY(!m_manager->openProjectChangedOnDisk(m_renderer.get()));
    // A further plain save must work after a replacement. This fails if the manager keeps
    // comparing with the content it knew before its own write.
    m_renderer->width()->setValue(260, true);
    QVERIFY(m_manager->onSaveClicked(m_renderer.get()));
    QCOMPARE(widthIn(file), 260);
}

// Two copies of the program over one project: whichever saves second is asked, both ways round.
void TestFileSystemManager::twoCopiesOfTheProgramProtectEachOthersSaves()
{
    openFirstProject();
    // The renderer is declared before the manager that receives its address, so it outlives that
    // manager at the end of the test.
    RecordingRenderer otherRenderer;
    FileSystemManager other;
    other.onOpenProjectClicked(&otherRenderer, QUrl::fromLocalFile(m_firstProject));
    QCOMPARE(otherRenderer.openedProject(), m_firstProject);

    m_renderer->width()->setValue(250, true);
    QVERIFY(m_manager->onSaveClicked(m_renderer.get()));
    otherRenderer.width()->setValue(270, true);
    QVERIFY(other.openProjectChangedOnDisk(&otherRenderer));
    QVERIFY(!other.onSaveClicked(&otherRenderer));
    QCOMPARE(widthIn(m_firstProject), 250);

    // The replacement turns the situation round. The file goes from 250 to 270 behind the first
    // copy's back, so its save of 280 is refused and the file stays at 270.
    QVERIFY(other.onSaveClicked(&otherRenderer, true));
    QCOMPARE(widthIn(m_firstProject), 270);
    m_renderer->width()->setValue(280, true);
    QVERIFY(m_manager->openProjectChangedOnDisk(m_renderer.get()));
    QVERIFY(!m_manager->onSaveClicked(m_renderer.get()));
    QCOMPARE(widthIn(m_firstProject), 270);
}

void TestFileSystemManager::changeByAnotherProgramIsToldAtOnce_data()
{
    QTest::addColumn<QString>("writer");
    QTest::newRow("another copy saves") << u"another copy"_s;
    QTest::newRow("another copy saves anyway over this one's save") << u"another copy anyway"_s;
    QTest::newRow("another program writes in place") << u"in place"_s;
}

// Two copies of the program over one project: the one whose file another changes says so at once, and
// can take the file as it is now.
void TestFileSystemManager::changeByAnotherProgramIsToldAtOnce()
{
    QFETCH(QString, writer);
    openFirstProject();
    RecordingRenderer otherRenderer;
    FileSystemManager other;
    // Another program that writes in place is no second copy, which would be told of its own.
    if (writer != u"in place"_s)
        other.onOpenProjectClicked(&otherRenderer, QUrl::fromLocalFile(m_firstProject));
    QVERIFY(!m_manager->isOpenProjectChangedElsewhere());
    // Created once both copies have opened the file, so the signal it counts belongs to the change
    // made below.
    QSignalSpy told(m_manager.get(), &FileSystemManager::openProjectChangedElsewhereChanged);

    int expectedWidth = 270;
    if (writer == u"in place"_s) {
        // Truncating and writing keeps the same file on disk, while a save by the program puts a
        // new file in its place. The change has to be noticed both ways.
        QFile file(m_firstProject);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(m_project300).toJson());
        file.close();
        expectedWidth = 300;
    } else {
        if (writer == u"another copy anyway"_s) {
            m_renderer->width()->setValue(250, true);
            QVERIFY(m_manager->onSaveClicked(m_renderer.get()));
            // The other copy is told of this one's save; this one is not.
            QTRY_VERIFY(other.isOpenProjectChangedElsewhere());
            QVERIFY(!m_manager->isOpenProjectChangedElsewhere());
            // Both managers post to the one engine, so the other copy's notice about this save is
            // in the lists and has to go before the message for this window is awaited.
            m_posted.clear();
            m_texts.clear();
            otherRenderer.width()->setValue(270, true);
            QVERIFY(!other.onSaveClicked(&otherRenderer));
        } else {
            otherRenderer.width()->setValue(270, true);
        }
        // Passing true lets the save through in both rows. The other copy's width of 270 replaces
        // 200 in the first row and this window's saved 250 in the second.
        QVERIFY(other.onSaveClicked(&otherRenderer, true));
    }

    QTRY_VERIFY(m_manager->isOpenProjectChangedElsewhere());
    // The message may come a little after the flag, so it is awaited too. The whole list is
    // compared, so a second notice for the same change would show.
    QTRY_COMPARE(m_posted, QList<MessageId>{MessageId::ProjectFileChangedOnDisk});
    QCOMPARE(m_texts, QStringList{native(m_firstProject)});
    QVERIFY(!told.isEmpty());
    // This window keeps its own version until the user chooses.
    QCOMPARE(m_renderer->width()->value(), writer == u"another copy anyway"_s ? 250 : 200);

    // Drops the editor's state for the file's: 270 from the other copy or 300 from the write in
    // place.
    m_manager->onReloadProjectClicked(m_renderer.get());
    QCOMPARE(m_renderer->width()->value(), expectedWidth);
    QVERIFY(!m_renderer->isProjectModified());
    QVERIFY(m_renderer->isProjectOpened());
    QCOMPARE(m_renderer->openedProject(), m_firstProject);
    QVERIFY(!m_manager->isOpenProjectChangedElsewhere());
    QVERIFY(!m_manager->openProjectChangedOnDisk(m_renderer.get()));
    // The file as reloaded is this window's own: the next save asks nothing.
    m_renderer->width()->setValue(280, true);
    QVERIFY(m_manager->onSaveClicked(m_renderer.get()));
    QCOMPARE(widthIn(m_firstProject), 280);
    // Still the one message from before: neither the reload nor this window's own save was told as
    // a change from elsewhere.
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ProjectFileChangedOnDisk});
}

// The window's own saves replace the file too; they are never told as another program's change.
void TestFileSystemManager::ownSavesAreNotToldAsChanges()
{
    openFirstProject();
    // No events are handled between these saves, so notices of them can still be waiting when the
    // loop ends. They are then handled in the waits below and must not add a message.
    for (int width : {210, 220, 230}) {
        m_renderer->width()->setValue(width, true);
        QVERIFY(m_manager->onSaveClicked(m_renderer.get()));
    }
    // A change by another program after them is told, and is the only thing told.
    writeBytes(m_firstProject, QJsonDocument(m_project300).toJson());
    QTRY_VERIFY(m_manager->isOpenProjectChangedElsewhere());
    QTRY_COMPARE(m_posted, QList<MessageId>{MessageId::ProjectFileChangedOnDisk});
}

void TestFileSystemManager::mendedLoadIsToldAndSaved_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QList<MessageId>>("told");

    // The first row repeats one object together with its id, and the second removes the id of the
    // project itself. The third changes nothing and shows that a sound file is neither reported
    // nor marked.
    QTest::newRow("one object id twice") << u"id twice"_s << QList{MessageId::ProjectObjectIdsMended};
    QTest::newRow("no project id") << u"no project id"_s << QList{MessageId::ProjectIdMended};
    QTest::newRow("nothing to mend") << u"none"_s << QList<MessageId>{};
}

// A load that mends the file's project says what it mended, and the project counts as modified, so
// Save writes the mended file; opened again, nothing is left to mend.
void TestFileSystemManager::mendedLoadIsToldAndSaved()
{
    QFETCH(QString, fault);
    QFETCH(QList<MessageId>, told);

    // The project is built by a separate renderer, so its object has the form the bridge writes,
    // and m_renderer meets the file for the first time when it is opened.
    RendererWrapper maker;
    maker.loadProjectData(m_project200, {});
    maker.newObjectType()->setSelectedObjectType(ObjectInterfaceWrapper::ObjectType::Shape);
    maker.onSceneClicked(5, 0, false);
    QJsonObject project = maker.toJson();
    QJsonArray objects = project.value(u"Objects"_s).toArray();
    QCOMPARE(objects.size(), 1);
    if (fault == u"id twice"_s)
        objects.append(objects.first());
    project.insert(u"Objects"_s, objects);
    if (fault == u"no project id"_s)
        project.remove(u"UID"_s);
    makeLibrary(u"First"_s);
    const QString file = library(u"First/mended.pro"_s);
    writeBytes(file, QJsonDocument(project).toJson());

    m_manager->onOpenProjectClicked(m_renderer.get(), QUrl::fromLocalFile(file));
    QVERIFY(m_renderer->isProjectOpened());
    QCOMPARE(m_posted, told);
    if (!told.isEmpty())
        QCOMPARE(m_texts, QStringList{u"mended.pro"_s});
    // The modified mark follows the mend: set when something was mended, so the user is led to
    // save, and clear for a file that was sound.
    QCOMPARE(m_renderer->isProjectModified(), !told.isEmpty());
    // Undo cannot take the project back to what the file holds.
    QVERIFY(!m_renderer->isUndoEnabled());

    // The save runs in the sound row too, where nothing is marked as modified, and has to succeed
    // there as well.
    QVERIFY(m_manager->onSaveClicked(m_renderer.get()));
    const QJsonObject saved = QJsonDocument::fromJson(readBytes(file)).object();
    QVERIFY(saved.contains(u"UID"_s));
    const QJsonArray savedObjects = saved.value(u"Objects"_s).toArray();
    QCOMPARE(savedObjects.size(), objects.size());
    // Both objects are kept and have to differ in their ids; dropping the repeated one would
    // already have failed the count above.
    if (savedObjects.size() == 2)
        QVERIFY(savedObjects.at(0).toObject().value(u"UID"_s) != savedObjects.at(1).toObject().value(u"UID"_s));

    m_posted.clear();
    m_manager->onOpenProjectClicked(m_renderer.get(), QUrl::fromLocalFile(file));
    QVERIFY(m_posted.isEmpty());
    QVERIFY(!m_renderer->isProjectModified());
}

void TestFileSystemManager::createLibrary()
{
    m_manager->onCreateFolderClicked(u"Library"_s);

    QVERIFY(m_posted.isEmpty());
    const QString folder = library(u"Library"_s);
    QCOMPARE(entries(folder), QStringList({u"Fonts"_s, u"GlobalVariables"_s, u"Images"_s, u"Scripts"_s, u"TextFiles"_s}));
    const QString scripts = folder + u"/Scripts"_s;
    const QStringList names{u"ORVIKFunctions.inc"_s, u"ToLower.php"_s, u"ToUpper.php"_s};
    QCOMPARE(entries(scripts), names);
    for (const QString& name : names) {
        // The scripts of a new library are copies of the built-in ones, compared byte for byte.
        QCOMPARE(readBytes(scripts + u'/' + name), readBytes(CoreConstants::builtInScriptsFolder + u'/' + name));
        const QFileDevice::Permissions permissions = QFile::permissions(scripts + u'/' + name);
        // Masked, because Qt may also report bits for the current user, which depend on who runs
        // the test. The owner and the group may read and write, others may read; writing by others
        // and running by the owner are ruled out below.
        const QFileDevice::Permissions wanted = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                | QFileDevice::WriteGroup | QFileDevice::ReadOther;
        QCOMPARE(permissions & wanted, wanted);
        QVERIFY(!(permissions & (QFileDevice::WriteOther | QFileDevice::ExeOwner)));
    }

    // A second creation changes nothing, not even an edited script copy.
    writeBytes(scripts + u"/ToLower.php"_s, "edited");
    // The library exists by now, so the call is refused before any script is copied over the
    // edited one.
    m_manager->onCreateFolderClicked(u"Library"_s);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::FileOrFolderInaccessible});
    QCOMPARE(readBytes(scripts + u"/ToLower.php"_s), QByteArray("edited"));
    QCOMPARE(entries(m_workspace), QStringList{u"Library"_s});
}

void TestFileSystemManager::createLibraryRefused_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("empty name") << QString();
    QTest::newRow("dot") << u"."_s;
    QTest::newRow("dot dot") << u".."_s;
    QTest::newRow("leading dot") << u".hidden"_s;
    QTest::newRow("slash") << u"a/b"_s;
    QTest::newRow("backslash") << u"a\\b"_s;
    QTest::newRow("climbing out") << u"../escape"_s;
    QTest::newRow("absolute path") << u"/tmp/escape"_s;
}

void TestFileSystemManager::createLibraryRefused()
{
    QFETCH(QString, name);
    // With a folder "a" in the workspace, the name "a/b" would be a path that can be created. The
    // check that "a" stays empty shows it was refused for its form and did not just fail.
    QVERIFY(QDir(m_workspace).mkdir(u"a"_s));
    const QStringList workBefore = entries(m_work.path());

    m_manager->onCreateFolderClicked(name);

    QCOMPARE(m_posted, QList<MessageId>{MessageId::FileOrFolderInaccessible});
    QCOMPARE(entries(m_workspace), QStringList{u"a"_s});
    QCOMPARE(entries(library(u"a"_s)), QStringList());
    QCOMPARE(entries(m_work.path()), workBefore);
}

void TestFileSystemManager::removeLibrary()
{
    const QString folder = makeLibrary(u"Old"_s);
    writeProject(folder + u"/old.pro"_s, 200);
    writeBytes(folder + u"/Images/logo.png"_s, "png");

    // The URL ends with a slash, which must still count as the library itself.
    m_manager->onRemoveFolderClicked(QUrl::fromLocalFile(folder + u'/'));

    QVERIFY(m_posted.isEmpty());
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(QFileInfo(m_workspace).isDir());
}

void TestFileSystemManager::removeLibraryRefused_data()
{
    QTest::addColumn<QString>("target");

    QTest::newRow("empty URL") << QString();
    QTest::newRow("the workspace itself") << u"workspace"_s;
    QTest::newRow("folder outside the workspace") << u"outside"_s;
    // The path begins with the workspace and a real library, but the dots lead from Kept up to the
    // workspace, on to the work folder and then into "outside". Comparing the beginning of the
    // text would not be enough.
    QTest::newRow("climbing out through dots") << u"workspace/Kept/../../outside"_s;
    QTest::newRow("subfolder of a library") << u"workspace/Kept/Images"_s;
    QTest::newRow("link in the workspace") << u"workspace/Link"_s;
    QTest::newRow("file in the workspace") << u"workspace/file.txt"_s;
    QTest::newRow("missing library") << u"workspace/Missing"_s;
}

void TestFileSystemManager::removeLibraryRefused()
{
    QFETCH(QString, target);
    openFirstProject();
    makeLibrary(u"Kept"_s);
    writeBytes(library(u"Kept/Images/logo.png"_s), "png");
    QVERIFY(m_work.mkpath(u"outside/inner"_s));
    // Removing through this link would empty the folder it points to, which is why "outside/inner"
    // is checked at the end.
    QVERIFY(QFile::link(path(u"outside"_s), library(u"Link"_s)));
    writeBytes(library(u"file.txt"_s), "text");
    const QStringList workspaceBefore = entries(m_workspace);

    // The empty row needs an empty URL; passing its text through path() would give a location
    // below the work folder instead.
    m_manager->onRemoveFolderClicked(target.isEmpty() ? QUrl() : QUrl::fromLocalFile(path(target)));

    QCOMPARE(m_posted, QList<MessageId>{MessageId::FileOrFolderInaccessible});
    QCOMPARE(entries(m_workspace), workspaceBefore);
    QVERIFY(QFileInfo::exists(library(u"Kept/Images/logo.png"_s)));
    QVERIFY(QFileInfo::exists(path(u"outside/inner"_s)));
    QVERIFY(QFileInfo::exists(m_firstProject));
}

void TestFileSystemManager::removeLibraryOnceItsProjectIsClosed()
{
    openFirstProject();
    makeLibrary(u"Other"_s);

    // While the project is open its library stays, and the message says why.
    m_manager->onRemoveFolderClicked(QUrl::fromLocalFile(library(u"First"_s)));
    // A message of its own, different from the one for folders that are refused as targets, and
    // the open project is not closed for the user.
    QCOMPARE(m_posted, QList<MessageId>{MessageId::LibraryHoldsOpenProject});
    QVERIFY(QFileInfo::exists(m_firstProject));
    QVERIFY(m_renderer->isProjectOpened());

    // Another project opened elsewhere frees it as well as closing does.
    const QString other = writeProject(library(u"Other/other.pro"_s), 300);
    m_manager->onOpenProjectClicked(m_renderer.get(), QUrl::fromLocalFile(other));
    // Drops the refusal from above, so the empty list after the next call speaks for that call
    // alone.
    m_posted.clear();
    m_manager->onRemoveFolderClicked(QUrl::fromLocalFile(library(u"First"_s)));
    QVERIFY(m_posted.isEmpty());
    QVERIFY(!QFileInfo::exists(library(u"First"_s)));

    // Closed through the renderer alone, with no call to the manager, which still has to know
    // afterwards that the library is free.
    m_renderer->setIsProjectOpened(false);
    m_manager->onRemoveFolderClicked(QUrl::fromLocalFile(library(u"Other"_s)));
    QVERIFY(m_posted.isEmpty());
    QVERIFY(!QFileInfo::exists(library(u"Other"_s)));
}

void TestFileSystemManager::pathKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<FileSystemManager::PathKind>("expected");

    QTest::newRow("file") << u"old.zip"_s << FileSystemManager::PathKind::File;
    QTest::newRow("other letter case") << u"OLD.ZIP"_s << FileSystemManager::PathKind::Missing;
    QTest::newRow("hidden file") << u".hidden.zip"_s << FileSystemManager::PathKind::File;
    QTest::newRow("folder") << u"d.zip"_s << FileSystemManager::PathKind::Folder;
    // A link is classed by what it points to. A dangling one counts as a file, since the name is
    // taken although nothing can be read there.
    QTest::newRow("link to a folder") << u"folderlink.zip"_s << FileSystemManager::PathKind::Folder;
    QTest::newRow("link to a file") << u"filelink.zip"_s << FileSystemManager::PathKind::File;
    QTest::newRow("dangling link") << u"dangling.zip"_s << FileSystemManager::PathKind::File;
    QTest::newRow("missing") << u"new.zip"_s << FileSystemManager::PathKind::Missing;
}

void TestFileSystemManager::pathKind()
{
    QFETCH(QString, name);
    QFETCH(FileSystemManager::PathKind, expected);
    writeBytes(path(u"old.zip"_s), "zip");
    writeBytes(path(u".hidden.zip"_s), "zip");
    QVERIFY(m_work.mkdir(u"d.zip"_s));
    QVERIFY(QFile::link(path(u"nowhere"_s), path(u"dangling.zip"_s)));
    QVERIFY(QFile::link(path(u"d.zip"_s), path(u"folderlink.zip"_s)));
    QVERIFY(QFile::link(path(u"old.zip"_s), path(u"filelink.zip"_s)));

    // The lookup works as a test of the file system because old.zip was written just above. Only
    // the row about letter case is skipped; the others hold on such a system too.
    const bool caseBlind = QFileInfo::exists(path(u"OLD.ZIP"_s)) && name == u"OLD.ZIP"_s;
    if (caseBlind)
        QSKIP("This file system ignores letter case.");
    QCOMPARE(FileSystemManager::pathKind(QUrl::fromLocalFile(path(name))), expected);
}

void TestFileSystemManager::importFilesNeverOverwrites()
{
    const QString destination = makeLibrary(u"Lib"_s) + u"/TextFiles"_s;
    QVERIFY(m_work.mkdir(u"source"_s));
    writeBytes(path(u"source/a.txt"_s), "new a");
    writeBytes(path(u"source/b.txt"_s), "new b");
    writeBytes(destination + u"/a.txt"_s, "old a");

    // The missing file comes first and the one whose name is taken second, so b.txt arrives only
    // if the import goes on past both. Neither case is told to the user.
    m_manager->onImportFileClicked({QUrl::fromLocalFile(path(u"source/missing.txt"_s)),
                                    QUrl::fromLocalFile(path(u"source/a.txt"_s)),
                                    QUrl::fromLocalFile(path(u"source/b.txt"_s))},
                                   QUrl::fromLocalFile(destination));

    QVERIFY(m_posted.isEmpty());
    QCOMPARE(entries(destination), QStringList({u"a.txt"_s, u"b.txt"_s}));
    QCOMPARE(readBytes(destination + u"/a.txt"_s), QByteArray("old a"));
    QCOMPARE(readBytes(destination + u"/b.txt"_s), QByteArray("new b"));
}


void TestFileSystemManager::importVariableFileIsCheckedAsOpening_data()
{
    // Fills the same "kind" column that the row below adds "good" to, so one test covers the
    // refused kinds and the accepted file.
    addSpecialFileRows();
    QTest::newRow("good file") << u"good"_s;
}

// Every file the registry would read is refused as File > Open refuses it, and nothing is copied.
void TestFileSystemManager::importVariableFileIsCheckedAsOpening()
{
    QFETCH(QString, kind);
    const QString library = makeLibrary(u"Lib"_s);
    const QString destination = library + u"/GlobalVariables"_s;
    QVERIFY(m_work.mkdir(u"source"_s));
    const QString source = path(u"source/Batch.egv"_s);
    const QByteArray good = R"({"VariableType": "Counter", "Counter": {}})";
    if (kind == u"good")
        writeBytes(source, good);
    else
        QVERIFY(makeSpecialFile(kind, source));
    // Taken of the whole library, so that a file copied anywhere in it would show, not just one in
    // GlobalVariables.
    const auto before = snapshotOf(library);

    m_manager->onImportFileClicked({QUrl::fromLocalFile(source)}, QUrl::fromLocalFile(destination));

    if (kind == u"good") {
        QVERIFY(m_posted.isEmpty());
        QCOMPARE(readBytes(destination + u"/Batch.egv"_s), good);
        return;
    }
    QCOMPARE(m_posted, QList<MessageId>{MessageId::FileOpeningError});
    QCOMPARE(snapshotOf(library), before);
    // The message is the one opening the same file gives.
    m_posted.clear();
    // Opens the source in its original place and expects no wrapper and the same message, which
    // ties the import's refusal to the registry's own.
    QVERIFY(!m_manager->globalsManager()->getGlobalVariableInterfaceWrapper(QUrl::fromLocalFile(source)));
    QCOMPARE(m_posted, QList<MessageId>{MessageId::FileOpeningError});
}

void TestFileSystemManager::manual_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");

    const QString other = u"Other.pdf"_s;
    // The language is given by the name of its translation file. Without a manual in that language
    // another PDF in the folder is taken, while a text file is not, even when it is alone.
    QTest::newRow("English, both there -> English") << u"en_US.qm"_s << QStringList{englishManual, polishManual}
                                                    << englishManual;
    QTest::newRow("Polish, both there -> Polish") << u"pl_PL.qm"_s << QStringList{englishManual, polishManual}
                                                  << polishManual;
    QTest::newRow("German, only Polish -> the first PDF") << u"de_DE.qm"_s << QStringList{polishManual} << polishManual;
    QTest::newRow("Polish, only English -> English") << u"pl_PL.qm"_s << QStringList{englishManual} << englishManual;
    QTest::newRow("Polish, only another PDF -> it") << u"pl_PL.qm"_s << QStringList{other, u"notes.txt"_s} << other;
    QTest::newRow("English, only another PDF -> it") << u"en_US.qm"_s << QStringList{other} << other;
    QTest::newRow("no PDF -> nothing opened") << u"en_US.qm"_s << QStringList{u"notes.txt"_s} << QString();
}

void TestFileSystemManager::manual()
{
    QFETCH(QString, language);
    QFETCH(QStringList, files);
    QFETCH(QString, expected);

    QSettings().setValue(CoreConstants::languageSettingsKey, language);
    QQmlEngine engine;
    m_manager->applicationSettings()->languageManager()->setEngine(&engine);
    const QString documentation = path(u"app/documentation"_s);
    QVERIFY(QDir().mkpath(documentation));
    for (const QString& file : files)
        writeBytes(documentation + u'/' + file, "%PDF");
    // The warning has to be registered before the call that prints it. It names the path of the
    // English manual even though no such file was laid.
    if (expected.isEmpty()) {
        const QString missing = path(u"app/documentation/"_s) + englishManual;
        QTest::ignoreMessage(QtWarningMsg, qPrintable(u"Cannot open: %1, file does not exist!"_s.arg(missing)));
    }

    m_manager->openDocumentation();

    if (expected.isEmpty()) {
        // Said on screen, not only on standard error.
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(m_posted, QList<MessageId>{MessageId::FileOpeningError});
    } else {
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(documentation + u'/' + expected)});
        QVERIFY(m_posted.isEmpty());
    }
}

void TestFileSystemManager::savedSettingsFilterTheRecentList()
{
    const QString oldWorkspace = path(u"old"_s);
    const QString inOld = native(oldWorkspace + u"/Lib/a.pro"_s);
    const QString inNew = native(m_workspace + u"/Lib/b.pro"_s);
    // With the manager gone first, the list written below is not overwritten by the one it stores
    // on its way out.
    m_manager.reset(); // it stores its own list when it goes
    {
        // The block ends the life of the settings object, so its values are in place before the
        // new manager reads them.
        QSettings settings;
        settings.setValue(CoreConstants::libraryPathSettingsKey, oldWorkspace);
        settings.setValue(u"recentProjects"_s, QStringList{inOld, inNew});
    }
    makeManager();
    // Both entries survive the start, though neither file exists and one lies outside the
    // workspace set at this point. The list is filtered when new settings are saved, not when it
    // is read.
    QCOMPARE(recentPaths(*m_manager), QStringList({inOld, inNew}));

    m_manager->applicationSettings()->setLibraryPath(QUrl::fromLocalFile(m_workspace));
    m_manager->applicationSettings()->saveSettings();

    // Just the entry below the new workspace is left.
    QCOMPARE(recentPaths(*m_manager), QStringList{inNew});
}

void TestFileSystemManager::exportOpenedProjectPacksTheEditorStateWithoutSaving_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("unwritableFile");

    QTest::newRow("unchanged editor, file changed behind its back") << false << false;
    QTest::newRow("unsaved edit, as after DISCARD") << true << false;
    QTest::newRow("unsaved edit, project file cannot be written") << true << true;
}

void TestFileSystemManager::exportOpenedProjectPacksTheEditorStateWithoutSaving()
{
    QFETCH(bool, edited);
    QFETCH(bool, unwritableFile);
    openFirstProject();
    // The width expected in the package. The file is made to hold 300 or is replaced by a folder,
    // so a package built from the file rather than the editor would be noticed.
    int editorWidth = 200;
    if (edited) {
        editorWidth = 250;
        m_renderer->width()->setValue(editorWidth, true);
        QVERIFY(m_renderer->isProjectModified());
    }
    if (unwritableFile) {
        QVERIFY(QFile::remove(m_firstProject));
        QVERIFY(QDir().mkdir(m_firstProject));
    } else {
        // The file no longer holds what the editor shows.
        writeProject(m_firstProject, 300);
    }
    // Empty when a folder stands in the file's place, so the comparison further down says nothing
    // there. That is why the kind of the path is checked as well.
    const QByteArray fileBefore = readBytes(m_firstProject);
    const QString package = path(u"first.zip"_s);

    m_manager->onExportOpenedProjectClicked(m_renderer.get(), QUrl::fromLocalFile(package));

    // Compared before events are handled: the notice about the file changed on disk comes later
    // and would otherwise be in the list too.
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ExportOperationSuccess});
    // Nothing was saved: the file and the unsaved mark are as they were.
    QCOMPARE(readBytes(m_firstProject), fileBefore);
    QCOMPARE(QFileInfo(m_firstProject).isDir(), unwritableFile);
    QCOMPARE(m_renderer->isProjectModified(), edited);
    QCOMPARE(m_renderer->openedProject(), m_firstProject);

    // The file changed behind the editor's back is told as soon as the events are handled.
    if (!unwritableFile)
        QTRY_VERIFY(m_manager->isOpenProjectChangedElsewhere());

    // The package brings the editor's state into another library, under the project's file name.
    const QString target = makeLibrary(u"Target"_s);
    m_posted.clear();
    importPackage(package, target, FileSystemManager::ImportOptions::None);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportOperationSuccess});
    // The rows end at 200, 250 and 250, always the editor's width and not the 300 on disk.
    QCOMPARE(widthIn(target + u"/first.pro"_s), editorWidth);
}

// The editor's state is packed from elsewhere, yet what it uses still comes from the project's own library.
void TestFileSystemManager::exportOpenedProjectTakesResourcesFromTheProjectsLibrary()
{
    openFirstProject();
    const QByteArray picture = "not really a picture";
    writeBytes(library(u"First/Images/picture.png"_s), picture);
    m_renderer->newObjectType()->setSelectedObjectType(ObjectInterfaceWrapper::ObjectType::Image);
    m_renderer->onSceneClicked(5, 5, false);
    QCOMPARE(m_renderer->selectedObjects().size(), 1);
    // Placing an object by a click also selects it, so it can be fetched from the selection in
    // order to set its picture.
    auto* image = qobject_cast<ImageObjectInterfaceWrapper*>(m_renderer->selectedObjects().first());
    QVERIFY(image);
    image->imageFile()->setValue(u"picture.png"_s, true);
    const QString package = path(u"image.zip"_s);

    m_manager->onExportOpenedProjectClicked(m_renderer.get(), QUrl::fromLocalFile(package));
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ExportOperationSuccess});

    const QString target = makeLibrary(u"Target"_s);
    importPackage(package, target, FileSystemManager::ImportOptions::None);
    QCOMPARE(readBytes(target + u"/Images/picture.png"_s), picture);
    // The package has the project with the picture in it, while the file in the first library,
    // checked next, does not mention it: the edit was exported without being saved.
    QVERIFY(readBytes(target + u"/first.pro"_s).contains("picture.png"));
    QVERIFY(!readBytes(m_firstProject).contains("picture.png"));
}

void TestFileSystemManager::exportWithoutOpenProjectDoesNothing()
{
    const QString package = path(u"none.zip"_s);
    const QStringList before = entries(m_work.path());

    m_manager->onExportOpenedProjectClicked(m_renderer.get(), QUrl::fromLocalFile(package));

    QVERIFY(m_posted.isEmpty());
    // No package may be left either, not even an empty one.
    QCOMPARE(entries(m_work.path()), before);
}

void TestFileSystemManager::importNeverReplacesTheOpenProject()
{
    openFirstProject();
    const QString other = makeLibrary(u"Other"_s);
    // Has the same file name as the open project, so the import into "First" meets it; second.pro
    // meets nothing there.
    writeProject(other + u"/first.pro"_s, 300);
    writeProject(other + u"/second.pro"_s, 300);
    const QString package = path(u"other.zip"_s);
    m_manager->onExportClicked({QUrl::fromLocalFile(other + u"/first.pro"_s), QUrl::fromLocalFile(other + u"/second.pro"_s)},
                               QUrl::fromLocalFile(package));
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ExportOperationSuccess});

    // The editor would write its own state over the imported file at the next save: the file stays.
    const QString first = library(u"First"_s);
    m_posted.clear();
    importPackage(package, first, FileSystemManager::ImportOptions::Replace);
    // Replace was asked for, yet the open project's file is kept and the user is told so. The
    // other file is still imported, so the open project does not hold up the whole package.
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportKeptFiles});
    QCOMPARE(widthIn(m_firstProject), 200);
    QCOMPARE(widthIn(first + u"/second.pro"_s), 300);

    // Once the project is closed its file is an ordinary one.
    m_renderer->setIsProjectOpened(false);
    m_posted.clear();
    importPackage(package, first, FileSystemManager::ImportOptions::Replace);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportOperationSuccess});
    QCOMPARE(widthIn(m_firstProject), 300);
}

void TestFileSystemManager::killedImportIsMendedBeforeTheLibraryIsRead_data()
{
    QTest::addColumn<QString>("firstUse");

    QTest::newRow("opening a project") << u"open"_s;
    QTest::newRow("the next start") << u"start"_s;
    QTest::newRow("opening a project as the next start begins") << u"start, then open at once"_s;
    QTest::newRow("listing the library") << u"list"_s;
    QTest::newRow("opening a global variable") << u"global variable"_s;
    QTest::newRow("exporting a project") << u"export"_s;
}

// An import killed at each step of moving its files in, then the library used first in each way the
// program reads it, then its project opened and saved: the editor shows the file the mend leaves, and
// the save keeps it.
void TestFileSystemManager::killedImportIsMendedBeforeTheLibraryIsRead()
{
#ifdef Q_OS_LINUX
    QFETCH(QString, firstUse);
    const QString source = makeLibrary(u"Source"_s);
    writeProject(source + u"/first.pro"_s, 300);
    writeProject(source + u"/second.pro"_s, 300);
    const QString package = path(u"package.zip"_s);
    m_manager->onExportClicked({QUrl::fromLocalFile(source + u"/first.pro"_s), QUrl::fromLocalFile(source + u"/second.pro"_s)},
                               QUrl::fromLocalFile(package));
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ExportOperationSuccess});

    bool sawOwn = false;
    bool sawImported = false;
    // The step counts how far the import gets before it is killed, and the loop ends with the
    // first import that runs to its end. The bound of 100 fails the test if that does not happen.
    // Each step has a library of its own, so leftovers do not mix.
    for (int step = 0;; ++step) {
        QVERIFY(step < 100);
        const QString lib = makeLibrary(u"Lib%1"_s.arg(step));
        const QString project = writeProject(lib + u"/first.pro"_s, 200);
        // The import runs in a forked child, whose memory is separate from this process. Messages
        // and manager state from it do not come back; what it did to the files does.
        const bool ended = ranToTheEnd(step, [&] { importPackage(package, lib, FileSystemManager::ImportOptions::Replace); });

        // For "open" there is no branch, since the open further down is itself the first use.
        // "start, then open at once" does not wait for the mend, so the open can meet a library
        // that is still to be mended.
        if (firstUse == u"start")
            makeManager();
        else if (firstUse == u"start, then open at once")
            makeManager(false);
        else if (firstUse == u"list")
            QCOMPARE(m_manager->mendedLibrary(QUrl::fromLocalFile(lib)), QUrl::fromLocalFile(lib));
        else if (firstUse == u"global variable")
            m_manager->globalsManager()->getGlobalVariableInterfaceWrapper(
                QUrl::fromLocalFile(lib + u"/GlobalVariables/Any.egv"_s));
        else if (firstUse == u"export")
            m_manager->onExportClicked({QUrl::fromLocalFile(project)}, QUrl::fromLocalFile(path(u"out%1.zip"_s.arg(step))));
        const QString context = u"killed at step %1"_s.arg(step);
        const auto mendedAlready = [&lib] { return stagingFolders(lib).isEmpty(); };
        // The two ways that contain "open" are checked after the project has been opened. In the
        // others the use itself must already have mended the library.
        if (!firstUse.contains(u"open"))
            QVERIFY2(mendedAlready(), qPrintable(context));

        m_manager->onOpenProjectClicked(m_renderer.get(), QUrl::fromLocalFile(project));
        QVERIFY2(m_renderer->isProjectOpened(), qPrintable(context));
        QVERIFY2(mendedAlready(), qPrintable(context));
        const int mended = widthIn(project);
        // Either the old file or the imported one, whole; nothing in between is allowed. The
        // editor has to show the same one, and a save must not bring back the other.
        QVERIFY2(mended == 200 || mended == 300, qPrintable(context));
        QCOMPARE(m_renderer->width()->value(), mended);
        QVERIFY(m_manager->onSaveClicked(m_renderer.get()));
        QCOMPARE(widthIn(project), mended);
        sawOwn = sawOwn || mended == 200;
        sawImported = sawImported || mended == 300;
        // No thread may run when the next step forks.
        QTRY_VERIFY(!m_manager->isMending());
        if (ended)
            break;
    }
    // Over all the steps both outcomes must occur. If one is missing, the kills fell on one side
    // only of the point where an import is completed rather than undone.
    QVERIFY(sawOwn && sawImported);
#else
    QSKIP("Needs fork.");
#endif
}

void TestFileSystemManager::layOut(const Layout& layout)
{
    const QString outside = path(u"outside"_s);
    // Folder, link and file are told apart in this order. "{outside}" is replaced by the absolute
    // path of the folder "outside", which is not known when the data rows are written. The parent
    // folders are made first, so a row need not list them.
    for (const Laid& laid : layout) {
        const QString target = path(laid.path);
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        if (laid.folder)
            QVERIFY(QDir().mkpath(target));
        else if (!laid.linkTo.isEmpty())
            QVERIFY2(QFile::link(path(laid.linkTo), target), qPrintable(target));
        else
            writeBytes(target, QByteArray(laid.bytes).replace("{outside}", QFile::encodeName(outside)));
    }
}

bool TestFileSystemManager::killImportAfterSettingAside(const QString& library, const std::function<void()>& layBase)
{
#ifdef Q_OS_LINUX
    const QString package = path(u"package.zip"_s);
    for (int step = 0; step < 200; ++step) {
        // A try changes the library, so the next starts from an empty place and lays the base
        // again, which keeps the content the same for each step.
        QDir(library).removeRecursively();
        layBase();
        const bool ended = ranToTheEnd(step, [&] { importPackage(package, library, FileSystemManager::ImportOptions::Replace); });
        const QStringList staging = QDir(library).entryList({u".import-*"_s}, QDir::Dirs | QDir::Hidden);
        // The wanted moment is after the journal was written and first.pro was moved aside, so
        // there is both a record and something to put back. Earlier steps lack one of the two, and
        // the loop then tries one step more.
        if (staging.size() == 1 && QFile::exists(library + u'/' + staging.first() + u"/.control/journal"_s)
            && QFile::exists(library + u'/' + staging.first() + u"/.replaced/first.pro"_s))
            return true;
        if (ended)
            break;
    }
#else
    Q_UNUSED(library);
    Q_UNUSED(layBase);
#endif
    return false;
}

void TestFileSystemManager::startMendsOnlyWhatTheImportMade_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<bool>("ownImport");

    const QString staging = u"workspace/Lib/.import-x/"_s;
    const auto journal = [&staging](const QByteArray& bytes) { return laidFile(staging + u".control/journal"_s, bytes); };
    // Goes with journals that cannot be used. With no readable record of where the file belongs,
    // it has to stay where it is.
    const Laid setAside = laidFile(staging + u".replaced/first.pro"_s, "the library's own first.pro");

    // The only row whose leftover comes from the program's own import, so the only one where the
    // library is changed back and nothing is told.
    QTest::newRow("own import killed midway is rolled back") << Layout{} << true;
    // To undo a rename, the file at "to" goes back to "from". This record would carry the
    // library's first.pro to an absolute path outside the library.
    QTest::newRow("journal: absolute path")
        << Layout{laidFolder(u"outside/autostart"_s),
                  journal(R"({"renames":[{"from":"{outside}/autostart/run.desktop","to":"first.pro"}]})")}
        << false;
    // Two steps up from workspace/Lib is the work folder, so undoing this would move first.pro to
    // outside/stolen.pro.
    QTest::newRow("journal: '..' out of the library")
        << Layout{journal(R"({"renames":[{"from":"../../outside/stolen.pro","to":"first.pro"}]})")} << false;
    // The other direction: undoing it would fetch outside/secret.txt into the library as
    // brought.txt.
    QTest::newRow("journal: '..' into the library")
        << Layout{journal(R"({"renames":[{"from":"brought.txt","to":"../../outside/secret.txt"}]})")} << false;
    QTest::newRow("journal: into another staging folder")
        << Layout{journal(R"({"renames":[{"from":".import-y/first.pro","to":"first.pro"}]})"),
                  laidFile(u"workspace/Lib/.import-y/.control/journal"_s, "garbage")}
        << false;
    // Undoing this would put the old font where first.pro is and so lose the project.
    QTest::newRow("journal: the project file as from")
        << Layout{journal(R"({"renames":[{"from":"first.pro","to":".import-x/.replaced/Fonts/f.ttf"}]})"),
                  laidFile(staging + u".replaced/Fonts/f.ttf"_s, "the library's older font")}
        << false;
    // Both names lie in the library and neither in the staging folder. Undoing the record would
    // move the project into Fonts.
    QTest::newRow("journal: a library folder as the staged side")
        << Layout{journal(R"({"renames":[{"from":"Fonts/first.pro","to":"first.pro"}]})")} << false;
    QTest::newRow("journal: a library folder as the staged file")
        << Layout{journal(R"({"renames":[{"from":".import-x/Fonts","to":"Fonts"}]})")} << false;
    // The text of the path stays inside the staging folder, but Images is a link there, so
    // kept.png would end up in "outside".
    QTest::newRow("journal: a link on the staged side")
        << Layout{laidLink(staging + u"Images"_s, u"outside"_s),
                  journal(R"({"renames":[{"from":".import-x/Images/kept.png","to":"Images/kept.png"}]})")}
        << false;
    // The record itself has the form an import writes; what rules it out is that the journal is
    // reached through a link.
    QTest::newRow("journal is a link")
        << Layout{laidFile(u"outside/journal.json"_s, R"({"renames":[{"from":".import-x/first.pro","to":"first.pro"}]})"),
                  laidLink(staging + u".control/journal"_s, u"outside/journal.json"_s)}
        << false;
    // The length of 11 is given because the bytes begin with a zero, at which a plain C string
    // would end and leave the journal empty.
    QTest::newRow("journal: garbage bytes") << Layout{journal(QByteArray("\x00\xff{not json", 11)), setAside} << false;
    QTest::newRow("journal: empty file") << Layout{journal(""), setAside} << false;
    QTest::newRow("journal: a JSON array")
        << Layout{journal(R"([{"from":".import-x/first.pro","to":"first.pro"}])"), setAside} << false;
    QTest::newRow("journal: no renames") << Layout{journal("{}"), setAside} << false;
    QTest::newRow("journal: renames not a list")
        << Layout{journal(R"({"renames":{"from":".import-x/first.pro","to":"first.pro"}})"), setAside} << false;
    QTest::newRow("journal: names not texts")
        << Layout{journal(R"({"renames":[{"from":1,"to":["first.pro"]}]})"), setAside} << false;
    QTest::newRow("journal: a name missing")
        << Layout{journal(R"({"renames":[{"to":"first.pro"}]})"), setAside} << false;
    // No journal here, only a link among the files set aside. It must neither be moved into the
    // library nor followed.
    QTest::newRow("set aside: a link to a file outside")
        << Layout{laidLink(staging + u".replaced/stolen.pro"_s, u"outside/secret.txt"_s)} << false;
    QTest::newRow("control folder is a link")
        << Layout{laidLink(staging + u".control"_s, u"outside"_s)} << false;
    QTest::newRow("done marker is a link")
        << Layout{laidLink(staging + u".control/done"_s, u"outside/secret.txt"_s), setAside} << false;
}

// A library copied from elsewhere may hold a staging folder with any records: the next start puts back
// only what the library's own import moved, touches nothing else inside or outside the library, and
// names a library whose import it must leave alone once, however often the library is opened.
void TestFileSystemManager::startMendsOnlyWhatTheImportMade()
{
    QFETCH(Layout, layout);
    QFETCH(bool, ownImport);
    const QString lib = library(u"Lib"_s);
    // Kept as a function because killImportAfterSettingAside removes the library and lays it again
    // for each try. It writes the same bytes every time, so the snapshot taken once remains valid.
    const auto layBase = [this, &lib] {
        makeLibrary(u"Lib"_s);
        writeProject(lib + u"/first.pro"_s, 200);
        writeBytes(lib + u"/Fonts/f.ttf"_s, "font");
        writeBytes(lib + u"/Images/kept.png"_s, "image");
        QDir().mkpath(path(u"outside"_s));
        writeBytes(path(u"outside/secret.txt"_s), "secret");
    };
    if (ownImport) {
#ifndef Q_OS_LINUX
        QSKIP("Needs fork.");
#endif
        // A package that brings another first.pro and a second.pro.
        const QString source = makeLibrary(u"Source"_s);
        writeProject(source + u"/first.pro"_s, 300);
        writeProject(source + u"/second.pro"_s, 300);
        m_manager->onExportClicked({QUrl::fromLocalFile(source + u"/first.pro"_s), QUrl::fromLocalFile(source + u"/second.pro"_s)},
                                   QUrl::fromLocalFile(path(u"package.zip"_s)));
    }
    layBase();
    layOut(layout);
    // Covers the whole work folder, so a change outside the library shows too. The package is made
    // before it and is therefore part of it.
    const QMap<QString, QByteArray> before = snapshotOf(m_work.path());
    if (ownImport) {
        QVERIFY(killImportAfterSettingAside(lib, layBase));
        // Makes sure that the killed import did change something; otherwise the later comparison
        // would hold without a mend.
        QVERIFY(snapshotOf(m_work.path()) != before);
    }
    m_unmendable.clear();

    // Stands for the next start of the program, and waits until its mend has ended.
    makeManager();
    QCOMPARE(snapshotOf(m_work.path()), before);
    const QStringList named = ownImport ? QStringList() : QStringList{native(lib)};
    QCOMPARE(m_unmendable, named);

    // Opening its project and a global variable mends the library again, and says nothing more.
    m_manager->onOpenProjectClicked(m_renderer.get(), QUrl::fromLocalFile(lib + u"/first.pro"_s));
    QVERIFY(m_renderer->isProjectOpened());
    // The library's own first.pro, not the 300 from the package, and the project opens even where
    // the leftover cannot be mended.
    QCOMPARE(m_renderer->width()->value(), 200);
    m_manager->onOpenProjectClicked(m_renderer.get(), QUrl::fromLocalFile(lib + u"/first.pro"_s));
    m_manager->globalsManager()->getGlobalVariableInterfaceWrapper(QUrl::fromLocalFile(lib + u"/GlobalVariables/Any.egv"_s));
    QCOMPARE(m_manager->mendedLibrary(QUrl::fromLocalFile(lib)), QUrl::fromLocalFile(lib));
    QCOMPARE(m_unmendable, named);
    QCOMPARE(snapshotOf(m_work.path()), before);
}

// A library the start does not mend, as one outside the workspace, is named when its project or a global
// variable of it is first opened, and never again in the run.
void TestFileSystemManager::libraryOutsideTheWorkspaceIsNamedOnceWhenOpened()
{
    const QString lib = path(u"elsewhere/Lib"_s);
    QVERIFY(QDir().mkpath(lib + u"/GlobalVariables"_s));
    writeProject(lib + u"/first.pro"_s, 200);
    // A journal that cannot be read, with a file set aside, so the mend has to leave the folder
    // alone and name the library.
    layOut({laidFile(u"elsewhere/Lib/.import-x/.control/journal"_s, "garbage"),
            laidFile(u"elsewhere/Lib/.import-x/.replaced/first.pro"_s, "the library's own first.pro")});
    const QMap<QString, QByteArray> before = snapshotOf(m_work.path());

    // The variable need not exist: asking for it is enough to have its library looked at and
    // named. The two opens below must add nothing to the list.
    m_manager->globalsManager()->getGlobalVariableInterfaceWrapper(QUrl::fromLocalFile(lib + u"/GlobalVariables/Any.egv"_s));
    QCOMPARE(m_unmendable, QStringList{native(lib)});
    m_manager->onOpenProjectClicked(m_renderer.get(), QUrl::fromLocalFile(lib + u"/first.pro"_s));
    QVERIFY(m_renderer->isProjectOpened());
    m_manager->onOpenProjectClicked(m_renderer.get(), QUrl::fromLocalFile(lib + u"/first.pro"_s));
    QCOMPARE(m_unmendable, QStringList{native(lib)});
    QCOMPARE(snapshotOf(m_work.path()), before);
}

// Qt's folder helpers take a name that begins with ":" for a resource path, which the platform then finds
// in the working folder: the mend and the import put such files in the library all the same.
void TestFileSystemManager::namesBeginningWithAColonStayInTheLibrary()
{
    const QString lib = makeLibrary(u"Lib"_s);
    const QString source = makeLibrary(u"Source"_s);
    writeProject(source + u"/:colon.pro"_s, 300);
    const QString package = path(u"colon.zip"_s);
    m_manager->onExportClicked({QUrl::fromLocalFile(source + u"/:colon.pro"_s)}, QUrl::fromLocalFile(package));
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ExportOperationSuccess});
    // The record says that the library's file was moved aside, so the mend has to move it back
    // from .replaced to its place beside the projects.
    layOut({laidFile(u"workspace/Lib/.import-x/.control/journal"_s,
                     R"({"renames":[{"from":":set aside.pro","to":".import-x/.replaced/:set aside.pro"}]})"),
            laidFile(u"workspace/Lib/.import-x/.replaced/:set aside.pro"_s, "set aside")});
    const QString workingFolder = path(u"working"_s);
    QVERIFY(QDir().mkpath(workingFolder));
    const QString previous = QDir::currentPath();
    // An empty working folder makes a misplaced file easy to see. The guard below restores the old
    // one even when a failed check leaves the function early, which keeps later tests unaffected.
    QVERIFY(QDir::setCurrent(workingFolder));
    const auto restore = qScopeGuard([&previous] { QDir::setCurrent(previous); });

    makeManager();
    QCOMPARE(entries(workingFolder), QStringList());
    QCOMPARE(readBytes(lib + u"/:set aside.pro"_s), QByteArray("set aside"));
    QCOMPARE(QDir(lib).entryList({u".import-*"_s}, QDir::Dirs | QDir::Hidden), QStringList());
    QCOMPARE(m_unmendable, QStringList());

    m_posted.clear();
    importPackage(package, lib, FileSystemManager::ImportOptions::None);
    QCOMPARE(entries(workingFolder), QStringList());
    // Either result is accepted for such a name, but it has to be consistent: the file is in the
    // library exactly when success was reported.
    QCOMPARE(QFile::exists(lib + u"/:colon.pro"_s), m_posted.contains(MessageId::ImportOperationSuccess));
}

// While the import stands between two of its steps, the GUI thread goes on handling events; then it ends
// as before, with its message.
void TestFileSystemManager::importLeavesTheEventLoopRunning()
{
    const QString package = packageOfTwoProjects();
    const QString target = makeLibrary(u"Target"_s);
    PackageImportJob* job = m_manager->packageImport();
    // A timer of interval 0 fires whenever the event loop has nothing else to do. Counting its
    // ticks only while the job is busy shows that the GUI thread was not blocked by the import.
    int ticksWhileImporting = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] {
        if (job->isBusy())
            ++ticksWhileImporting;
    });
    ticker.start(0);
    // The gate is closed before the import starts, so the import is sure to stop between two steps
    // and the checks do not depend on its speed.
    ImportGate gate;
    gate.hold();

    QSignalSpy finished(job, &PackageImportJob::finished);
    m_manager->onImportZipClicked(QUrl::fromLocalFile(package), QUrl::fromLocalFile(target),
                                  FileSystemManager::ImportOptions::None);
    // From here on the import stands still. Ticks after that, with the job still busy and no
    // message posted, belong to a running import.
    QTRY_VERIFY(gate.reached());
    QTRY_VERIFY(ticksWhileImporting > 0);
    QVERIFY(job->isBusy());
    QVERIFY(m_posted.isEmpty());

    // Without this the import would stay at the gate and the wait for its end would time out.
    gate.release();
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!job->isBusy());
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportOperationSuccess});
    QCOMPARE(widthIn(target + u"/second.pro"_s), 300);
}

void TestFileSystemManager::importProgressGoesFromNothingToTheWhole()
{
    const QString package = packageOfTwoProjects();
    const QString target = makeLibrary(u"Target"_s);
    PackageImportJob* job = m_manager->packageImport();
    QList<std::pair<qint64, qint64>> told;
    connect(job, &PackageImportJob::progressChanged, this, [&] { told.append({job->done(), job->total()}); });

    importPackage(package, target, FileSystemManager::ImportOptions::None);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportOperationSuccess});

    // Progress is measured in bytes of the package file, so the total is known from its size on
    // disk and stays the same throughout.
    const qint64 size = QFileInfo(package).size();
    QVERIFY(told.size() >= 3);
    QCOMPARE(told.first(), std::make_pair(qint64(0), size));
    QCOMPARE(told.last(), std::make_pair(size, size));
    for (qsizetype i = 1; i < told.size(); ++i) {
        QCOMPARE(told.at(i).second, size);
        // Strictly growing, so a step that brings nothing new is not announced. Together with the
        // first and last values this leaves at least one report in between.
        QVERIFY2(told.at(i).first > told.at(i - 1).first, qPrintable(QString::number(i)));
    }
}

// Cancelled while it runs, the import leaves the library byte for byte as it was, its own folder gone,
// and tells the user nothing.
void TestFileSystemManager::cancelledImportLeavesTheLibraryAsItWas()
{
    const QString package = packageOfTwoProjects();
    const QString target = makeLibrary(u"Target"_s);
    writeProject(target + u"/first.pro"_s, 200);
    writeBytes(target + u"/Images/one.png"_s, "the library's own picture");
    const QMap<QString, QByteArray> before = snapshotOf(target);
    PackageImportJob* job = m_manager->packageImport();
    ImportGate gate;
    gate.hold();

    QSignalSpy finished(job, &PackageImportJob::finished);
    m_manager->onImportZipClicked(QUrl::fromLocalFile(package), QUrl::fromLocalFile(target),
                                  FileSystemManager::ImportOptions::Replace);
    QTRY_VERIFY(gate.reached());
    // The staging folder is there at the gate, so the cancel has something to clear away and the
    // comparison below is not met by an import that had not begun.
    QCOMPARE(stagingFolders(target).size(), 1);
    // Cancelled while the import is held and released afterwards: it has to go on to find out that
    // it was cancelled. Its end is signalled in this case as well.
    job->cancel();
    gate.release();
    QTRY_COMPARE(finished.count(), 1);

    QVERIFY(!job->isBusy());
    QCOMPARE(snapshotOf(target), before);
    QVERIFY(m_posted.isEmpty());
    // The next import runs as any.
    importPackage(package, target, FileSystemManager::ImportOptions::Replace);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportOperationSuccess});
    QCOMPARE(widthIn(target + u"/first.pro"_s), 300);
}

void TestFileSystemManager::conflictQuestionThenAnswer_data()
{
    QTest::addColumn<FileSystemManager::ImportOptions>("answer");
    QTest::addColumn<int>("width");
    QTest::addColumn<MessageId>("told");

    // first.pro is in both the library and the package. Replace brings the package's 300 and
    // reports success, while skip keeps the library's 200 and tells that files were kept.
    QTest::newRow("replace") << FileSystemManager::ImportOptions::Replace << 300 << MessageId::ImportOperationSuccess;
    QTest::newRow("skip") << FileSystemManager::ImportOptions::Skip << 200 << MessageId::ImportKeptFiles;
}

// The question comes once the first import has ended, and the answer imports again.
void TestFileSystemManager::conflictQuestionThenAnswer()
{
    QFETCH(FileSystemManager::ImportOptions, answer);
    QFETCH(int, width);
    QFETCH(MessageId, told);
    const QString package = packageOfTwoProjects();
    const QString target = makeLibrary(u"Target"_s);
    writeProject(target + u"/first.pro"_s, 200);
    const QMap<QString, QByteArray> before = snapshotOf(target);

    importPackage(package, target, FileSystemManager::ImportOptions::None);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::ImportFilesConflict});
    // The conflict over first.pro holds back the whole package: second.pro, which meets nothing,
    // is not brought in either until the user has answered.
    QCOMPARE(snapshotOf(target), before);

    m_posted.clear();
    importPackage(package, target, answer);
    QCOMPARE(m_posted, QList<MessageId>{told});
    QCOMPARE(widthIn(target + u"/first.pro"_s), width);
    QCOMPARE(widthIn(target + u"/second.pro"_s), 300);
}

// A start after imports were killed returns at once; the libraries they left half done are mended
// afterwards, one after the other, and only those.
void TestFileSystemManager::startMendsAfterConstructionReturns()
{
#ifdef Q_OS_LINUX
    const QString package = packageOfTwoProjects();
    const QString first = libraryWithALeftover(u"A"_s, package);
    const QString second = libraryWithALeftover(u"B"_s, package);
    makeLibrary(u"Clean"_s);
    // Checks that the kills did leave something; otherwise the manager would have nothing to mend
    // and the test would prove nothing.
    QCOMPARE(stagingFolders(first).size(), 1);
    QCOMPARE(stagingFolders(second).size(), 1);

    // Built without waiting, so no events are handled between the construction and the checks that
    // follow. They see the mend announced for library A but neither folder changed.
    makeManager(false);
    QVERIFY(m_manager->isMending());
    QCOMPARE(m_manager->libraryBeingMended(), u"A"_s);
    QCOMPARE(stagingFolders(first).size(), 1);
    QCOMPARE(stagingFolders(second).size(), 1);

    QStringList named;
    // Connected after the name was already A, so the list begins with the next change: B, then the
    // empty name once the last library is done. "Clean" has no leftover and does not appear.
    connect(m_manager.get(), &FileSystemManager::libraryBeingMendedChanged, this,
            [&] { named.append(m_manager->libraryBeingMended()); });
    QSignalSpy mending(m_manager.get(), &FileSystemManager::mendingChanged);
    QTRY_VERIFY(!m_manager->isMending());
    // Announced once, for the end of the mend, and not again between the two libraries.
    QCOMPARE(mending.count(), 1);
    QCOMPARE(named, QStringList({u"B"_s, QString()}));
    QVERIFY(stagingFolders(first).isEmpty());
    QVERIFY(stagingFolders(second).isEmpty());
    // The import was killed at its first step, so the mend undoes it and the library keeps its own
    // project.
    QCOMPARE(widthIn(first + u"/first.pro"_s), 200);
#else
    QSKIP("Needs fork.");
#endif
}

// Creates the application object, which the event loop and the timers need, and runs the tests.
// The moc output is included after it because the class with Q_OBJECT is defined in a source file
// and not in a header.
QTEST_MAIN(TestFileSystemManager)
#include "tst_filesystemmanager.moc"
