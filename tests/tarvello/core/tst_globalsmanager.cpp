/*
 * Drives a GlobalsManager against real variable files in a temporary directory and checks its
 * lists, the files, the shared variable registry and the messages shown. Before each test row,
 * init() makes two library folders and a new manager; the test then writes ".egv" files, points
 * the manager at a folder and calls it as the user interface would. The registry and the message
 * engine are singletons that outlive a single test, so messages are recorded through one
 * connection made at the start, and cleanup() empties the registry. Much of what the manager does
 * arrives through the event loop, so tests either wait for it or assert that it has not happened
 * yet.
 */
#include "globalsmanager.h"

#include "counterinterfacewrapper.h"
#include "globalvariableeditors.h"
#include "messageengine.h"
#include "variablecontentinterfacewrapper.h"
#include "support/fulldisk.h"
#include "support/parametertranslator.h"
#include "support/specialfiles.h"

#include "interfaces/variablecontentinterface.h"
#include "project/globalvariablemanager.h"
#include "variables/variablecontent.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSaveFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

using MessageId = MessageEngineInterface::MessageId;
using EngineType = ObjectInterface::PrintoutsObjectVariableType;
using Types = GlobalsManager::GlobalVariableTypes;

namespace {

// Runs before the application object exists, so no test can reach a real user's settings.
const bool settingsIsolated = [] {
    // Static, so that the directory lasts until the process ends; a plain local would be deleted
    // when the lambda returns and the variables below would name a folder that is gone.
    static QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + u"/config"_s).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + u"/data"_s).toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + u"/cache"_s).toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    return true;
}();

// One instance serves the whole process. Whatever a test leaves in it would be seen by the next,
// which is why cleanup() empties it.
GlobalVariableManager& registry()
{
    return GlobalVariableManager::instance();
}

// Keeps the order in which the registry hands its variables out. Tests compare the whole list with
// names in sorted order, so a registry that iterated differently would fail them.
QStringList registryNames()
{
    QStringList names;
    for (const auto& [name, variable] : registry().globalVariables())
        names.append(name);
    return names;
}

// A variable file as the library writes it, with the engine's default settings.
QJsonObject defaultJson(EngineType type)
{
    // The settings are read from a short-lived registry entry that is removed again, so the set of
    // names is the same before and after the call. That lets tests call this while an edit is open
    // without disturbing a snapshot of the names.
    const QString seed = u"__seed__"_s;
    registry().createVariable(seed, type);
    const QJsonObject json = registry().variableProperties(seed);
    registry().removeVariable(seed);
    return json;
}

// A missing key counts as false at each level, so the empty object that readJson() gives for an
// unreadable file also reads as not reversed.
bool reversedIn(const QJsonObject& json)
{
    return json.value(u"Counter"_s).toObject().value(u"ReversedSectionSequence"_s).toBool();
}

// A file that cannot be opened, text that does not parse and JSON whose top level is no object all
// come back as an empty object.
QJsonObject readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The marker keeps a missing file apart from an empty one, so a before-and-after comparison also
// notices a file that vanished.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Truncates and rewrites the file in place. The QFile closes on return, so the bytes are written
// out before the caller goes on.
void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Goes through defaultJson() and therefore touches the registry for a moment, even when the file
// is meant for a folder nobody has loaded.
void writeVariable(const QString& path, EngineType type)
{
    writeText(path, QJsonDocument(defaultJson(type)).toJson());
}

// The names the registry gained since `before`.
QStringList addedNames(const QStringList& before)
{
    // Needed for variables of a library that is not the current one: they are registered under a
    // name the test cannot foretell, so it is found by comparing with an earlier snapshot.
    QStringList added = registryNames();
    added.removeIf([&before](const QString& name) { return before.contains(name); });
    return added;
}

void processDeferredDeletes()
{
    // Carries out pending deleteLater() calls for all objects at once, as a return to the event
    // loop would. A test can thus check an object both before and after its deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Qt Test runs a slot that has a "_data" partner once for each row, with init() and cleanup()
// around each run, so rows share neither files nor a manager.
class TestGlobalsManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void load_data();
    void load();
    void filesOfOneName_data();
    void filesOfOneName();
    void changeOfFolder();
    void watch_data();
    void watch();
    void unreadableFileToldOnceByName();
    void create_data();
    void create();
    void createFailures();
    void createOverExistingFile_data();
    void createOverExistingFile();
    void refusedNames_data();
    void refusedNames();
    void edit_data();
    void edit();
    void saveFailure_data();
    void saveFailure();
    void changeByAnotherProgramIsToldAtOnce_data();
    void changeByAnotherProgramIsToldAtOnce();
    void unreadableFile_data();
    void unreadableFile();
    void saveOnAFullDiskKeepsTheFile_data();
    void saveOnAFullDiskKeepsTheFile();
    void saveKeepsTheFileReadable_data();
    void saveKeepsTheFileReadable();
    void specialFile_data();
    void specialFile();
    void typeWithoutWrapper_data();
    void typeWithoutWrapper();
    void wrapperLifetime();
    void retiredWrapperWritesNothing_data();
    void retiredWrapperWritesNothing();

private:
    // Nearly all tests take A as the library that is open and B as another one. The manager is
    // given the "GlobalVariables" folder to watch, but a creation is given the library folder
    // above it, as libraryUrl() builds it.
    QString folderA() const { return m_dir->path() + u"/LibA/GlobalVariables"_s; }
    QString folderB() const { return m_dir->path() + u"/LibB/GlobalVariables"_s; }
    QUrl libraryUrl(const QString& library) const { return QUrl::fromLocalFile(m_dir->path() + u'/' + library); }
    QStringList filesUnderTemp() const;

    // Rebuilt by init() for each row. The manager works on files inside the directory, so it has
    // to go first.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<GlobalsManager> m_manager;
    // Ids in the order shown. Tests mostly compare the whole list, so an unexpected extra message
    // fails them just as a missing one does.
    QList<MessageId> m_messages;
    // Filled together with m_messages. Tests that clear only m_messages halfway do not read the
    // texts, as the two lists no longer match by index then.
    QStringList m_texts;
    // Each number is how many parameters that text takes. The recorded text then consists of the
    // parameters joined by '|' instead of wording: a shared name gives Lot|Lot.egv|- "Lot.a.egv",
    // so tests do not depend on the phrasing.
    ParameterTranslator m_translator{
        {{"GLOBAL_VAR_NAME_SHARED", 3}, {"GLOBAL_VAR_FILES_NOT_LOADED", 1}, {"GLOBAL_VAR_CHANGED_ON_DISK", 1}}};
};

void TestGlobalsManager::initTestCase()
{
    QVERIFY(settingsIsolated);
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
    // Connected once for the whole run, because the engine is a singleton; connecting in init()
    // would record each message several times from the second test on.
    connect(&MessageEngine::instance(), &MessageEngine::display, this, [this](MessageId id, const Message& message) {
        m_messages.append(id);
        m_texts.append(message.message());
    });
    MessageEngine::instance().setEnabled(true);
}

void TestGlobalsManager::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(folderA()));
    QVERIFY(QDir().mkpath(folderB()));
    m_manager = std::make_unique<GlobalsManager>();
    // The editors are handed over with their ownership, before any test opens a variable for
    // editing.
    m_manager->setVariableEditors(std::make_unique<GlobalVariableEditors>());
    // Cleared last, so that each test counts from zero even if setting up the manager or the
    // previous teardown showed something.
    m_messages.clear();
    m_texts.clear();
}

void TestGlobalsManager::cleanup()
{
    // The order matters: the manager goes first, then the wrappers still waiting for deletion,
    // while the registry variables they refer to still exist, then those variables, and last the
    // folder on disk. In wrapperLifetime() the manager is already gone, and resetting an empty
    // pointer does nothing.
    m_manager.reset();
    processDeferredDeletes();
    registry().removeAll();
    m_dir.reset();
}

QStringList TestGlobalsManager::filesUnderTemp() const
{
    QStringList files;
    // Folders and hidden entries are listed too, so a stray temporary file or a newly made
    // subfolder shows up in a comparison.
    QDirIterator it(m_dir->path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    // The iterator promises no order, so two listings of an unchanged tree are comparable only
    // once sorted.
    files.sort();
    return files;
}

void TestGlobalsManager::load_data()
{
    // Each file entry is "name:kind"; kinds are variable types or broken contents.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("counters");
    QTest::addColumn<QStringList>("calendars");
    QTest::addColumn<QStringList>("shiftCodes");
    QTest::addColumn<QStringList>("registered");
    QTest::addColumn<int>("failureMessages");

    QTest::newRow("empty folder") << QStringList{} << QStringList{} << QStringList{} << QStringList{}
                                  << QStringList{} << 0;
    // The suffix has to come last: "b.egv.bak" contains ".egv" but does not end in it.
    QTest::newRow("other files only") << QStringList{u"a.txt:counter"_s, u"b.egv.bak:counter"_s} << QStringList{}
                                      << QStringList{} << QStringList{} << QStringList{} << 0;
    QTest::newRow("upper-case suffix is not loaded")
        << QStringList{u"a.EGV:counter"_s, u"B.egv:counter"_s} << QStringList{u"B"_s} << QStringList{}
        << QStringList{} << QStringList{u"B"_s} << 0;
    // "A.x.egv" becomes plain A. Because the rest of the file name is dropped, several files can
    // claim one registry name, which filesOfOneName() covers.
    QTest::newRow("name up to the first dot") << QStringList{u"A.x.egv:counter"_s} << QStringList{u"A"_s}
                                              << QStringList{} << QStringList{} << QStringList{u"A"_s} << 0;
    QTest::newRow("hidden file is not loaded") << QStringList{u".Hidden.egv:counter"_s} << QStringList{}
                                               << QStringList{} << QStringList{} << QStringList{} << 0;
    // The files are written with Zed first and Alpha last, yet the lists are expected sorted.
    // Clock, a date and time, has no list of its own but must still be in the registry.
    QTest::newRow("each type into its list, others into none")
        << QStringList{u"Zed.egv:counter"_s, u"Cal.egv:calendar"_s, u"Shift.egv:shiftcode"_s,
                       u"Clock.egv:datetime"_s, u"Alpha.egv:counter"_s}
        << QStringList{u"Alpha"_s, u"Zed"_s} << QStringList{u"Cal"_s} << QStringList{u"Shift"_s}
        << QStringList{u"Alpha"_s, u"Cal"_s, u"Clock"_s, u"Shift"_s, u"Zed"_s} << 0;
    // Failures are gathered over the whole folder, and Good.egv loads although unusable files come
    // before it in name order.
    QTest::newRow("two bad files give one message")
        << QStringList{u"Bad.egv:garbage"_s, u"Empty.egv:emptyobject"_s, u"Good.egv:counter"_s}
        << QStringList{u"Good"_s} << QStringList{} << QStringList{} << QStringList{u"Good"_s} << 1;
    QTest::newRow("array is a failure") << QStringList{u"List.egv:array"_s} << QStringList{} << QStringList{}
                                        << QStringList{} << QStringList{} << 1;
    // The file is valid JSON with an engine part but does not say which type it is. It stays out
    // of the registry without a message, unlike the array above.
    QTest::newRow("no variable type is skipped silently")
        << QStringList{u"Odd.egv:untyped"_s} << QStringList{} << QStringList{} << QStringList{} << QStringList{}
        << 0;
}

void TestGlobalsManager::load()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, counters);
    QFETCH(QStringList, calendars);
    QFETCH(QStringList, shiftCodes);
    QFETCH(QStringList, registered);
    QFETCH(int, failureMessages);

    for (const QString& entry : files) {
        // For "a.txt:counter" the first section is the file name "a.txt" and what follows the
        // colon is the kind "counter".
        const QString name = entry.section(u':', 0, 0);
        const QString kind = entry.section(u':', 1);
        const QString path = folderA() + u'/' + name;
        if (kind == u"counter")
            writeVariable(path, EngineType::Counter);
        else if (kind == u"calendar")
            writeVariable(path, EngineType::Calendar);
        else if (kind == u"shiftcode")
            writeVariable(path, EngineType::ShiftCode);
        else if (kind == u"datetime")
            writeVariable(path, EngineType::DateTime);
        else if (kind == u"garbage")
            writeText(path, "{ not json");
        else if (kind == u"emptyobject")
            writeText(path, "{}");
        else if (kind == u"array")
            writeText(path, "[1, 2]");
        else if (kind == u"untyped")
            writeText(path, R"({"Counter": {}})");
    }

    // The spy has to exist before the folder is set, as the load happens inside that call and its
    // signal would be missed.
    QSignalSpy countersSpy(m_manager.get(), &GlobalsManager::globalCountersChanged);
    m_manager->setGlobalVariablesFolder(folderA());

    QCOMPARE(m_manager->globalCounters(), counters);
    QCOMPARE(m_manager->globalCalendars(), calendars);
    QCOMPARE(m_manager->globalShiftCodes(), shiftCodes);
    QCOMPARE(registryNames(), registered);
    // One load announces the counter list once, however many counters it holds: two for Alpha and
    // Zed still give one signal, and a list that stays empty gives none.
    QCOMPARE(countersSpy.count(), counters.isEmpty() ? 0 : 1);
    QCOMPARE(m_messages.count(MessageId::GlobalVariableFilesNotLoaded), failureMessages);
    // Together with the count above, this shows that no message of another kind was given.
    QCOMPARE(m_messages.size(), failureMessages);
}

// The files of a row differ in type, so the type found in the registry tells which of them was
// used.
void TestGlobalsManager::filesOfOneName_data()
{
    // Each file entry is "name:kind"; all give the registry name Lot.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("used");
    QTest::addColumn<QString>("leftOut");
    QTest::addColumn<EngineType>("type");

    QTest::newRow("Lot.egv before Lot.zz.egv") << QStringList{u"Lot.zz.egv:calendar"_s, u"Lot.egv:counter"_s}
                                               << u"Lot.egv"_s << u"- \"Lot.zz.egv\""_s << EngineType::Counter;
    // By plain sorting "Lot.a.egv" would win, since 'a' comes before 'e'. The file named exactly
    // after the variable has to win all the same.
    QTest::newRow("Lot.egv before Lot.a.egv, which sorts first")
        << QStringList{u"Lot.a.egv:calendar"_s, u"Lot.egv:counter"_s} << u"Lot.egv"_s << u"- \"Lot.a.egv\""_s
        << EngineType::Counter;
    QTest::newRow("without Lot.egv by code point") << QStringList{u"Lot.b.egv:counter"_s, u"Lot.a.egv:calendar"_s}
                                                   << u"Lot.a.egv"_s << u"- \"Lot.b.egv\""_s << EngineType::Calendar;
    // The files left out are listed one to a line and sorted: b is written before a, yet a is
    // expected first.
    QTest::newRow("three files, two left out")
        << QStringList{u"Lot.b.egv:calendar"_s, u"Lot.egv:shiftcode"_s, u"Lot.a.egv:counter"_s} << u"Lot.egv"_s
        << u"- \"Lot.a.egv\"\n- \"Lot.b.egv\""_s << EngineType::ShiftCode;
}

// Which file gives the variable never rests on the order the file system lists them in, and the user learns
// of the others.
void TestGlobalsManager::filesOfOneName()
{
    QFETCH(QStringList, files);
    QFETCH(QString, used);
    QFETCH(QString, leftOut);
    QFETCH(EngineType, type);

    for (const QString& entry : files) {
        const QString kind = entry.section(u':', 1);
        writeVariable(folderA() + u'/' + entry.section(u':', 0, 0),
                      kind == u"counter" ? EngineType::Counter
                                         : kind == u"calendar" ? EngineType::Calendar : EngineType::ShiftCode);
    }
    m_manager->setGlobalVariablesFolder(folderA());

    QCOMPARE(registryNames(), QStringList{u"Lot"_s});
    // Stands for the check of which file was read. For Lot.egv as a counter beside Lot.a.egv as a
    // calendar, Counter means that Lot.egv was used.
    QCOMPARE(registry().variable(u"Lot"_s)->variableType(), type);
    QCOMPARE(m_messages, QList<MessageId>{MessageId::GlobalVariableFilesShareName});
    QCOMPARE(m_texts, QStringList{u"Lot|"_s + used + u'|' + leftOut});
}

void TestGlobalsManager::changeOfFolder()
{
    writeVariable(folderA() + u"/InA.egv"_s, EngineType::Counter);
    writeVariable(folderB() + u"/InB.egv"_s, EngineType::Counter);
    m_manager->setGlobalVariablesFolder(folderA());
    QCOMPARE(registryNames(), QStringList{u"InA"_s});

    // The same folder again reloads nothing: an entry dropped meanwhile stays dropped.
    registry().removeVariable(u"InA"_s);
    m_manager->setGlobalVariablesFolder(folderA());
    QVERIFY(registryNames().isEmpty());

    // Moving to another folder drops the variables of the old one from the registry and the lists
    // before those of the new one count.
    m_manager->setGlobalVariablesFolder(folderB());
    QCOMPARE(registryNames(), QStringList{u"InB"_s});
    QCOMPARE(m_manager->globalCounters(), QStringList{u"InB"_s});

    // A library without such a folder is an ordinary case: it leaves everything empty and gives no
    // message.
    m_manager->setGlobalVariablesFolder(m_dir->path() + u"/Missing/GlobalVariables"_s);
    QVERIFY(registryNames().isEmpty());
    QVERIFY(m_manager->globalCounters().isEmpty());
    QVERIFY(m_messages.isEmpty());
}

// The save column matters only to rows that edit; the first row never reads it.
void TestGlobalsManager::watch_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("save");

    QTest::newRow("no edit -> loaded at once") << false << false;
    QTest::newRow("during an edit, then save -> loaded after") << true << true;
    QTest::newRow("during an edit, then cancel -> loaded after") << true << false;
}

void TestGlobalsManager::watch()
{
    QFETCH(bool, editing);
    QFETCH(bool, save);

    writeVariable(folderA() + u"/Edited.egv"_s, EngineType::Counter);
    m_manager->setGlobalVariablesFolder(folderA());
    if (editing)
        QVERIFY(m_manager->getGlobalVariableInterfaceWrapper(QUrl::fromLocalFile(folderA() + u"/Edited.egv"_s)));

    // The manager is itself a QFileSystemWatcher, so its own signal can be spied on. The spy is
    // set up before the file arrives, or the notice could be missed.
    QSignalSpy changed(m_manager.get(), &QFileSystemWatcher::directoryChanged);
    writeVariable(folderA() + u"/Arrived.egv"_s, EngineType::Counter);
    QVERIFY(changed.wait());

    if (editing) {
        // The notice of the new file has come by now, so lists without Arrived mean that the
        // reload is held back by the edit, not that the change went unseen.
        QCOMPARE(m_manager->globalCounters(), QStringList{u"Edited"_s});
        QCOMPARE(registryNames(), QStringList{u"Edited"_s});
        if (save)
            m_manager->onSaveGlobalVariableClicked();
        else
            m_manager->onRejectGlobalVariableClicked();
        // Not under the caller that is still closing its editor.
        QCOMPARE(registryNames(), QStringList{u"Edited"_s});
    }
    // The reload runs from the event loop, so this keeps the loop turning until the list fits or
    // the time is up. The extra parentheses keep the comma in the braces from splitting the
    // macro's arguments.
    QTRY_COMPARE(m_manager->globalCounters(), (QStringList{u"Arrived"_s, u"Edited"_s}));
    QCOMPARE(registryNames(), (QStringList{u"Arrived"_s, u"Edited"_s}));
}


// One change of the folder gives one warning, naming the file; later changes do not repeat it.
void TestGlobalsManager::unreadableFileToldOnceByName()
{
    writeVariable(folderA() + u"/Good.egv"_s, EngineType::Counter);
    m_manager->setGlobalVariablesFolder(folderA());
    QVERIFY(m_messages.isEmpty());

    // Made as an outside copy makes it: first empty, then written.
    writeText(folderA() + u"/Bad.egv"_s, "");
    writeText(folderA() + u"/Bad.egv"_s, "{ not json");
    // The file changed twice, but both writes have to end in a single warning, which is why the
    // count is compared with exactly one.
    QTRY_COMPARE(m_messages.count(MessageId::GlobalVariableFilesNotLoaded), 1);
    QCOMPARE(m_texts.last(), u"- \"Bad.egv\""_s);

    // Each later change shows itself by the variable it brings; the bad file is still there, then gone.
    writeVariable(folderA() + u"/Later.egv"_s, EngineType::Counter);
    QTRY_COMPARE(m_manager->globalCounters(), (QStringList{u"Good"_s, u"Later"_s}));
    QVERIFY(QFile::remove(folderA() + u"/Bad.egv"_s));
    writeVariable(folderA() + u"/Last.egv"_s, EngineType::Counter);
    // Sorted as a whole after the reload: Last comes before Later because 's' precedes 't'.
    QTRY_COMPARE(m_manager->globalCounters(), (QStringList{u"Good"_s, u"Last"_s, u"Later"_s}));
    // Two more reloads have run since the warning, the first of them with the bad file still in
    // the folder, and neither added a message.
    QCOMPARE(m_messages, QList<MessageId>{MessageId::GlobalVariableFilesNotLoaded});
}

// Two enums are in play: the manager's own type, which the caller asks with, and the registry's
// type, which the created variable has to report.
void TestGlobalsManager::create_data()
{
    QTest::addColumn<bool>("currentLibrary");
    QTest::addColumn<Types>("type");
    QTest::addColumn<EngineType>("engineType");

    QTest::newRow("counter in the current library") << true << Types::Counter << EngineType::Counter;
    QTest::newRow("calendar in the current library") << true << Types::Calendar << EngineType::Calendar;
    QTest::newRow("shift code in the current library") << true << Types::ShiftCode << EngineType::ShiftCode;
    QTest::newRow("counter in another library") << false << Types::Counter << EngineType::Counter;
}

void TestGlobalsManager::create()
{
    QFETCH(bool, currentLibrary);
    QFETCH(Types, type);
    QFETCH(EngineType, engineType);

    // Names that sort after the new one show that it is appended, not sorted in.
    writeVariable(folderA() + u"/Zed.egv"_s, EngineType::Counter);
    writeVariable(folderA() + u"/ZedCal.egv"_s, EngineType::Calendar);
    writeVariable(folderA() + u"/ZedShift.egv"_s, EngineType::ShiftCode);
    m_manager->setGlobalVariablesFolder(folderA());
    const QStringList before = registryNames();
    const QStringList countersBefore = m_manager->globalCounters();
    const QStringList calendarsBefore = m_manager->globalCalendars();
    const QStringList shiftCodesBefore = m_manager->globalShiftCodes();
    // Set up before the creation, so the count checked at the end covers the creation and the save
    // together.
    QSignalSpy announced(m_manager.get(), &GlobalsManager::globalVariableChanged);

    QObject* result = m_manager->onCreateGlobalVariableClicked(libraryUrl(currentLibrary ? u"LibA"_s : u"LibB"_s),
                                                               u"Batch"_s, type);
    auto* wrapper = qobject_cast<VariableContentInterfaceWrapper*>(result);
    QVERIFY(wrapper);
    QCOMPARE(wrapper->variable()->variableType(), engineType);
    QVERIFY(m_manager->isEditing());
    QVERIFY(m_messages.isEmpty());

    const QString file = (currentLibrary ? folderA() : folderB()) + u"/Batch.egv"_s;
    const QJsonObject written = readJson(file);
    // The file is on disk with default settings as soon as the creation returns, before any save.
    // Building the expected value adds and removes a registry entry of its own, so the search for
    // added names below is not affected.
    QCOMPARE(written, defaultJson(engineType));

    const QStringList added = addedNames(before);
    QCOMPARE(added.size(), 1);
    if (currentLibrary) {
        QCOMPARE(added.first(), u"Batch"_s);
        QStringList expected = type == Types::Counter ? countersBefore
                               : type == Types::Calendar ? calendarsBefore
                                                          : shiftCodesBefore;
        // The list before is ["Zed"] for a counter, and ["Zed", "Batch"] is expected, not sorted
        // order. Sorting comes with the next load of the folder.
        expected.append(u"Batch"_s);
        const QStringList actual = type == Types::Counter ? m_manager->globalCounters()
                                   : type == Types::Calendar ? m_manager->globalCalendars()
                                                              : m_manager->globalShiftCodes();
        QCOMPARE(actual, expected);
    } else {
        // A variable of another library gets a different registry name, so it cannot collide with
        // a Batch of the open library, and it stays out of the lists offered to the user.
        QVERIFY(added.first() != u"Batch"_s);
        QCOMPARE(m_manager->globalCounters(), countersBefore);
        QCOMPARE(m_manager->globalCalendars(), calendarsBefore);
        QCOMPARE(m_manager->globalShiftCodes(), shiftCodesBefore);
    }
    // Compares pointers: the wrapper works directly on the registry's variable, not on a copy.
    QCOMPARE(wrapper->variable(), registry().variable(added.first()));

    m_manager->onSaveGlobalVariableClicked();
    QVERIFY(!m_manager->isEditing());
    QCOMPARE(readJson(file), written);
    if (currentLibrary) {
        // One signal since before the creation: making the variable is not announced by itself in
        // addition to saving it.
        QCOMPARE(announced.size(), 1);
        QCOMPARE(announced.first().first().toString(), u"Batch"_s);
        QVERIFY(registryNames().contains(u"Batch"_s));
    } else {
        QCOMPARE(announced.size(), 0);
        // The entry for a variable of another library lasts as long as its edit and is gone once
        // it is saved.
        QCOMPARE(registryNames(), before);
    }
}

void TestGlobalsManager::createFailures()
{
    m_manager->setGlobalVariablesFolder(folderA());

    // A library without its "GlobalVariables" folder makes the write fail.
    QVERIFY(QDir().mkpath(m_dir->path() + u"/Bare"_s));
    QVERIFY(!m_manager->onCreateGlobalVariableClicked(libraryUrl(u"Bare"_s), u"Blocked"_s, Types::Counter));
    QVERIFY(!m_manager->isEditing());
    QCOMPARE(m_messages.size(), 1);
    // Either error will do, as it depends on which step of the writing first meets the missing
    // folder.
    QVERIFY(m_messages.first() == MessageId::FileOpeningError || m_messages.first() == MessageId::FileSavingError);
    QVERIFY(!QFile::exists(m_dir->path() + u"/Bare/GlobalVariables/Blocked.egv"_s));

    // A name the registry already holds (from Taken.old.egv) would show another variable's settings.
    m_messages.clear();
    writeVariable(folderA() + u"/Taken.old.egv"_s, EngineType::Calendar);
    // Setting the folder that is already current reloads nothing, so the test goes by way of B to
    // have the new file read.
    m_manager->setGlobalVariablesFolder(folderB());
    m_manager->setGlobalVariablesFolder(folderA());
    QVERIFY(registryNames().contains(u"Taken"_s));
    // No file Taken.egv exists, so a check of the disk alone would let this pass. The refusal has
    // to come from the name, which the calendar in Taken.old.egv already holds.
    QVERIFY(!m_manager->onCreateGlobalVariableClicked(libraryUrl(u"LibA"_s), u"Taken"_s, Types::Counter));
    QCOMPARE(m_messages, QList<MessageId>{MessageId::FileOrFolderInaccessible});
    QVERIFY(!QFile::exists(folderA() + u"/Taken.egv"_s));
    QVERIFY(!m_manager->isEditing());
    QVERIFY(m_manager->globalCounters().isEmpty());

    // A file larger than the program reads is not made.
    m_messages.clear();
    // No variable fits into 10 bytes: the key "Counter" with its quotes and colon already takes
    // that many.
    m_manager->setFileSizeLimit(10);
    QVERIFY(!m_manager->onCreateGlobalVariableClicked(libraryUrl(u"LibA"_s), u"Large"_s, Types::Counter));
    QCOMPARE(m_messages, QList<MessageId>{MessageId::FileTooLargeToSave});
    QVERIFY(!QFile::exists(folderA() + u"/Large.egv"_s));
    QVERIFY(!m_manager->isEditing());
}

void TestGlobalsManager::createOverExistingFile_data()
{
    QTest::addColumn<bool>("currentLibrary");
    QTest::addColumn<QString>("existing");

    QTest::newRow("variable file in the current library") << true << u"file"_s;
    QTest::newRow("variable file in another library") << false << u"file"_s;
    QTest::newRow("folder in another library") << false << u"folder"_s;
    // QFile::exists() follows links and says no for this one, so a check by that call alone would
    // find the name free, and a write through the link could create its target.
    QTest::newRow("link to nowhere in another library") << false << u"dangling link"_s;
}

// An existing entry of the new file's name keeps what it is, whichever library is asked for.
void TestGlobalsManager::createOverExistingFile()
{
    QFETCH(bool, currentLibrary);
    QFETCH(QString, existing);

    const QString folder = currentLibrary ? folderA() : folderB();
    const QString target = folder + u"/Batch.egv"_s;
    // The stored variable is a calendar while a counter is asked for, so even an overwrite with
    // default settings would change the bytes.
    const QByteArray stored = QJsonDocument(defaultJson(EngineType::Calendar)).toJson();
    if (existing == u"file"_s)
        writeText(target, stored);
    else if (existing == u"folder"_s)
        QVERIFY(QDir().mkpath(target));
    else
        QVERIFY(QFile::link(m_dir->path() + u"/nowhere.egv"_s, target));
    m_manager->setGlobalVariablesFolder(folderA());
    const QStringList before = registryNames();
    // Taken after the load and compared after the refusal, so the attempt may leave neither a new
    // file nor a temporary one anywhere below the test directory.
    const QStringList filesBefore = filesUnderTemp();

    QVERIFY(!m_manager->onCreateGlobalVariableClicked(libraryUrl(currentLibrary ? u"LibA"_s : u"LibB"_s),
                                                      u"Batch"_s, Types::Counter));

    QCOMPARE(m_messages, QList<MessageId>{MessageId::FileOrFolderInaccessible});
    QVERIFY(!m_manager->isEditing());
    QCOMPARE(registryNames(), before);
    QCOMPARE(filesUnderTemp(), filesBefore);
    if (existing == u"file"_s) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), stored);
    }
    // Shows that nothing was written through the dangling link.
    QVERIFY(!QFile::exists(m_dir->path() + u"/nowhere.egv"_s));
    QVERIFY(m_manager->globalCounters().isEmpty());
}

void TestGlobalsManager::refusedNames_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("empty") << QString();
    QTest::newRow("dot") << u"."_s;
    QTest::newRow("dot dot") << u".."_s;
    // Its file would be hidden, and hidden files are not loaded, so the variable would be missing
    // the next time the folder is read.
    QTest::newRow("leading dot") << u".hidden"_s;
    QTest::newRow("slash") << u"sub/Batch"_s;
    // On Unix a backslash is an ordinary character in a file name, so this has to be refused
    // explicitly and not as a path.
    QTest::newRow("backslash") << u"sub\\Batch"_s;
    QTest::newRow("parent folder") << u"../Batch"_s;
    // Counted from LibA/GlobalVariables this is Batch.egv directly in the test directory, which
    // the listing of the whole tree would show.
    QTest::newRow("two levels up") << u"../../Batch"_s;
    QTest::newRow("absolute") << u"/tmp/Batch"_s;
}

void TestGlobalsManager::refusedNames()
{
    QFETCH(QString, name);

    m_manager->setGlobalVariablesFolder(folderA());
    const QStringList filesBefore = filesUnderTemp();

    QVERIFY(!m_manager->onCreateGlobalVariableClicked(libraryUrl(u"LibA"_s), name, Types::Counter));
    QCOMPARE(m_messages, QList<MessageId>{MessageId::FileOrFolderInaccessible});
    // Compares the whole tree, not just the library folder, because some of these names point
    // outside that folder.
    QCOMPARE(filesUnderTemp(), filesBefore);
    QVERIFY(registryNames().isEmpty());
    QVERIFY(m_manager->globalCounters().isEmpty());
    QVERIFY(!m_manager->isEditing());
}

// The edited file is in A in each row, so it belongs to the current library exactly when A is
// watched. An empty value means that no folder is set at all before the edit.
void TestGlobalsManager::edit_data()
{
    QTest::addColumn<QString>("watched");
    QTest::addColumn<bool>("currentLibrary");
    QTest::addColumn<bool>("save");

    QTest::newRow("current library, save") << u"A"_s << true << true;
    QTest::newRow("current library, cancel") << u"A"_s << true << false;
    QTest::newRow("another library, save") << u"B"_s << false << true;
    QTest::newRow("another library, cancel") << u"B"_s << false << false;
    QTest::newRow("no library open yet, save") << QString() << false << true;
}

void TestGlobalsManager::edit()
{
    QFETCH(QString, watched);
    QFETCH(bool, currentLibrary);
    QFETCH(bool, save);

    const QString file = folderA() + u"/Batch.egv"_s;
    writeVariable(file, EngineType::Counter);
    writeVariable(folderB() + u"/Other.egv"_s, EngineType::Counter);
    if (!watched.isEmpty())
        m_manager->setGlobalVariablesFolder(watched == u"A" ? folderA() : folderB());
    // Holds Batch when A is watched, Other when B is watched and nothing when no folder is set.
    // The edit has to end with this same list.
    const QStringList before = registryNames();
    QSignalSpy announced(m_manager.get(), &GlobalsManager::globalVariableChanged);

    auto* wrapper = qobject_cast<CounterInterfaceWrapper*>(
        m_manager->getGlobalVariableInterfaceWrapper(QUrl::fromLocalFile(file)));
    QVERIFY(wrapper);
    QVERIFY(m_manager->isEditing());
    QVERIFY(wrapper->isGlobalObjectDefinition());
    // value(0) gives an empty string if no name was added, which the next line catches, where
    // first() on an empty list would be an error.
    const QString editedName = currentLibrary ? u"Batch"_s : addedNames(before).value(0);
    QVERIFY(!editedName.isEmpty());
    QCOMPARE(wrapper->variable(), registry().variable(editedName));

    QVERIFY(!wrapper->reversedSectionSequence()->value());
    wrapper->reversedSectionSequence()->setValue(true, true);
    // An edit reaches the registry at once but the file only with the save, so the two differ for
    // as long as the edit lasts.
    QVERIFY(reversedIn(registry().variableProperties(editedName)));
    QVERIFY(!reversedIn(readJson(file)));

    if (save)
        m_manager->onSaveGlobalVariableClicked();
    else
        m_manager->onRejectGlobalVariableClicked();

    QVERIFY(!m_manager->isEditing());
    QCOMPARE(reversedIn(readJson(file)), save);
    QCOMPARE(registryNames(), before);
    // For the current library the variable stays registered after the edit, so a cancel has to put
    // the old value back. For another library the entry is gone and there is nothing to compare.
    if (currentLibrary)
        QCOMPARE(reversedIn(registry().variableProperties(editedName)), save);
    // A signal is due only when a variable of the open library was really saved; a cancel and a
    // variable from elsewhere give none.
    QCOMPARE(announced.size(), currentLibrary && save ? 1 : 0);
    if (!announced.isEmpty())
        QCOMPARE(announced.first().first().toString(), editedName);
    QVERIFY(m_messages.isEmpty());
}

void TestGlobalsManager::saveFailure_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("currentLibrary");

    QTest::newRow("a folder in the file's place, current library") << u"folder"_s << true;
    QTest::newRow("a folder in the file's place, another library") << u"folder"_s << false;
    // The rows exist only where a full disk can be imitated, so the list of rows differs between
    // systems.
    if (FullDisk::isSupported()) {
        QTest::newRow("full disk, current library") << u"full disk"_s << true;
        QTest::newRow("full disk, another library") << u"full disk"_s << false;
    }
}

// A save that writes nothing says so and keeps the edit with the user's values; cancelled then, the
// registry holds what the file holds, and no project took up the unsaved values.
void TestGlobalsManager::saveFailure()
{
    QFETCH(QString, failure);
    QFETCH(bool, currentLibrary);
    const QString file = (currentLibrary ? folderA() : folderB()) + u"/Batch.egv"_s;
    writeVariable(file, EngineType::Counter);
    const QJsonObject inFile = readJson(file);
    m_manager->setGlobalVariablesFolder(folderA());
    const QStringList before = registryNames();
    QSignalSpy announced(m_manager.get(), &GlobalsManager::globalVariableChanged);

    auto* wrapper = qobject_cast<CounterInterfaceWrapper*>(
        m_manager->getGlobalVariableInterfaceWrapper(QUrl::fromLocalFile(file)));
    QVERIFY(wrapper);
    const QString editedName = currentLibrary ? u"Batch"_s : addedNames(before).value(0);
    wrapper->reversedSectionSequence()->setValue(true, true);
    bool saved = true;
    if (failure == u"folder"_s) {
        // A folder under the file's own name blocks the write whatever rights the user running the
        // test has.
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file));
        saved = m_manager->onSaveGlobalVariableClicked();
    } else {
        // The shortage lasts as long as this object, so the save has to run inside the block and
        // everything after it works on a normal disk again.
        const FullDisk fullDisk(1);
        saved = m_manager->onSaveGlobalVariableClicked();
    }

    QVERIFY(!saved);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages.first() == MessageId::FileOpeningError || m_messages.first() == MessageId::FileSavingError);
    QCOMPARE(announced.size(), 0);
    QVERIFY(m_manager->isEditing());
    // The same wrapper is still the edited one, so an editor bound to it can go on and try the
    // save again.
    QCOMPARE(m_manager->editedVariable(), wrapper);
    QVERIFY(wrapper->reversedSectionSequence()->value());
    // Skipped for the folder case, where the file was removed by the test itself and there is
    // nothing left to read.
    if (failure == u"full disk"_s)
        QCOMPARE(readJson(file), inFile);

    m_manager->onRejectGlobalVariableClicked();
    QVERIFY(!m_manager->isEditing());
    QCOMPARE(announced.size(), 0);
    QCOMPARE(registryNames(), before);
    // Also holds in the folder case, where the file can no longer be read at this point. The
    // values put back therefore cannot come from reading it again at the cancel.
    if (currentLibrary)
        QCOMPARE(registry().variableProperties(editedName), inFile);
}

void TestGlobalsManager::changeByAnotherProgramIsToldAtOnce_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("currentLibrary");

    QTest::newRow("replaced by a new file, current library") << true << true;
    QTest::newRow("written in place, current library") << false << true;
    QTest::newRow("replaced by a new file, another library") << true << false;
}

// The file of the variable being edited, changed by another program, is told at once; reloaded, the
// editor and the registry hold the file as it is now, and saving asks nothing.
void TestGlobalsManager::changeByAnotherProgramIsToldAtOnce()
{
    QFETCH(bool, replaced);
    QFETCH(bool, currentLibrary);
    const QString file = (currentLibrary ? folderA() : folderB()) + u"/Batch.egv"_s;
    writeVariable(file, EngineType::Counter);
    m_manager->setGlobalVariablesFolder(folderA());
    QSignalSpy announced(m_manager.get(), &GlobalsManager::globalVariableChanged);
    const QStringList before = registryNames();
    auto* wrapper = qobject_cast<CounterInterfaceWrapper*>(
        m_manager->getGlobalVariableInterfaceWrapper(QUrl::fromLocalFile(file)));
    QVERIFY(wrapper);
    const QString editedName = currentLibrary ? u"Batch"_s : addedNames(before).value(0);
    QVERIFY(!m_manager->isEditedFileChangedElsewhere());

    QJsonObject elsewhere = readJson(file);
    // Qt's JSON objects are values, so the inner object taken out here is a copy. It has to be
    // inserted again below, or the change would be lost.
    QJsonObject counter = elsewhere.value(u"Counter"_s).toObject();
    counter.insert(u"ReversedSectionSequence"_s, true);
    elsewhere.insert(u"Counter"_s, counter);
    const QByteArray written = QJsonDocument(elsewhere).toJson();
    if (replaced) {
        // QSaveFile writes a temporary file and renames it over the old one, so the path then
        // leads to a different file. QFileSystemWatcher stops watching a file that was replaced
        // like this, which makes it a case apart from writing in place.
        QSaveFile save(file);
        QVERIFY(save.open(QIODevice::WriteOnly));
        save.write(written);
        QVERIFY(save.commit());
    } else {
        writeText(file, written);
    }

    // The notice comes through the event loop, so both the flag and the message are waited for,
    // each on its own.
    QTRY_VERIFY(m_manager->isEditedFileChangedElsewhere());
    QTRY_COMPARE(m_messages, QList<MessageId>{MessageId::GlobalVariableFileChangedOnDisk});
    QCOMPARE(m_texts, QStringList{QDir::toNativeSeparators(file)});
    // The editor keeps its own version until the user chooses.
    QVERIFY(!wrapper->reversedSectionSequence()->value());

    QVERIFY(m_manager->onReloadGlobalVariableClicked());
    QVERIFY(m_manager->isEditing());
    QCOMPARE(m_manager->editedVariable(), wrapper);
    QVERIFY(wrapper->reversedSectionSequence()->value());
    QVERIFY(!m_manager->isEditedFileChangedElsewhere());
    // After a reload the file's content is the new starting point: the value differs from the one
    // first opened but does not count as a change by the user.
    QVERIFY(!m_manager->isEditedVariableModified());
    QVERIFY(reversedIn(registry().variableProperties(editedName)));
    // The save has not run yet, so this signal comes from the reload: the registry's variable
    // changed, and whoever uses it has to hear of it.
    QCOMPARE(announced.size(), currentLibrary ? 1 : 0);

    QVERIFY(m_manager->onSaveGlobalVariableClicked());
    QVERIFY(reversedIn(readJson(file)));
    // Still the one message from before: saving after a reload raises no second one.
    QCOMPARE(m_messages, QList<MessageId>{MessageId::GlobalVariableFileChangedOnDisk});
}

void TestGlobalsManager::unreadableFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<MessageId>>("messages");

    // Empty content means that the test writes no file at all, so this row opens a path that does
    // not exist.
    QTest::newRow("missing file") << u"Missing.egv"_s << QByteArray() << QList{MessageId::FileOpeningError};
    QTest::newRow("not JSON") << u"Broken.egv"_s << QByteArray("{ nope") << QList{MessageId::FileParsingError};
    QTest::newRow("array") << u"List.egv"_s << QByteArray("[]") << QList{MessageId::FileParsingError};
    // Reads without complaint, but holds nothing to edit.
    QTest::newRow("empty object") << u"Empty.egv"_s << QByteArray("{}") << QList<MessageId>{};
}

void TestGlobalsManager::unreadableFile()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QList<MessageId>, messages);

    m_manager->setGlobalVariablesFolder(folderA());
    const QString file = folderB() + u'/' + fileName;
    if (!content.isEmpty())
        writeText(file, content);

    QVERIFY(!m_manager->getGlobalVariableInterfaceWrapper(QUrl::fromLocalFile(file)));
    QVERIFY(!m_manager->isEditing());
    // The watched folder A is empty, so a name here could only be an entry left over from the
    // failed opening.
    QVERIFY(registryNames().isEmpty());
    QCOMPARE(m_messages, messages);
}

void TestGlobalsManager::saveOnAFullDiskKeepsTheFile_data()
{
    FullDisk::addSizeRows();
}

void TestGlobalsManager::saveOnAFullDiskKeepsTheFile()
{
    QFETCH(qint64, diskBytes);
    // A shift code whose file is a little larger than the room the disk has left.
    const QString file = folderA() + u"/Shifts.egv"_s;
    QJsonObject json = defaultJson(EngineType::ShiftCode);
    const QString engineKey = u"ShiftCode"_s;
    QVERIFY(json.value(engineKey).isObject());
    QJsonObject engine = json.value(engineKey).toObject();
    QJsonArray entries;
    // Adds entries until the indented JSON exceeds the free room by more than 512 bytes. Each
    // starts one minute after the last: entry 0 at 00:00, entry 61 at 01:01. The limit of 1440
    // entries is one day in minutes; beyond it QTime would wrap to 00:00 and repeat start times.
    while (QJsonDocument(json).toJson().size() <= diskBytes + 512 && entries.size() < 24 * 60) {
        const QTime start = QTime(0, 0).addSecs(60 * entries.size());
        entries.append(QJsonObject{{u"StartTime"_s, start.toString(u"hh:mm"_s)},
                                   {u"Content"_s, u"Shift %1"_s.arg(entries.size())}});
        // Array and engine object are copies, so both have to be put back before the loop measures
        // the size again.
        engine.insert(u"ShiftCodeData"_s, entries);
        json.insert(engineKey, engine);
    }
    writeText(file, QJsonDocument(json).toJson());
    const QByteArray before = readBytes(file);
    m_manager->setGlobalVariablesFolder(folderA());
    QVERIFY(m_manager->getGlobalVariableInterfaceWrapper(QUrl::fromLocalFile(file)));
    // Checks the premise: what the registry would write, not just the file made above, has to be
    // larger than the disk's free room, or the save could succeed.
    QVERIFY(QJsonDocument(registry().variableProperties(u"Shifts"_s)).toJson().size() > diskBytes);

    {
        const FullDisk fullDisk(diskBytes);
        m_manager->onSaveGlobalVariableClicked();
    }
    QCOMPARE(m_messages, QList<MessageId>{MessageId::FileSavingError});
    QCOMPARE(readBytes(file), before);
    // Hidden files are listed too, so a temporary file left behind by the broken save would be
    // found.
    QCOMPARE(QDir(folderA()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Shifts.egv"_s});
}

void TestGlobalsManager::saveKeepsTheFileReadable_data()
{
    QTest::addColumn<bool>("saved");

    QTest::newRow("only compact within the limit -> compact") << true;
    QTest::newRow("even compact over the limit -> refused, file kept") << false;
}

// A save never writes a variable file the program then refuses to read.
void TestGlobalsManager::saveKeepsTheFileReadable()
{
    QFETCH(bool, saved);
    const QString file = folderA() + u"/Batch.egv"_s;
    writeVariable(file, EngineType::Counter);
    m_manager->setGlobalVariablesFolder(folderA());
    QSignalSpy announced(m_manager.get(), &GlobalsManager::globalVariableChanged);
    auto* wrapper = qobject_cast<CounterInterfaceWrapper*>(
        m_manager->getGlobalVariableInterfaceWrapper(QUrl::fromLocalFile(file)));
    QVERIFY(wrapper);
    wrapper->reversedSectionSequence()->setValue(true, true);
    // Read before the limit changes and the save runs; the refused row has to find these same
    // bytes afterwards.
    const QByteArray before = readBytes(file);
    const QJsonObject edited = registry().variableProperties(u"Batch"_s);
    const qint64 compact = QJsonDocument(edited).toJson(QJsonDocument::Compact).size();
    const qint64 indented = QJsonDocument(edited).toJson(QJsonDocument::Indented).size();
    // Sizes are taken from the edited settings, since those are what is saved. If compact were 400
    // bytes and indented 600, a limit of 500 would leave room for the compact form alone, and 399
    // for neither. The limit is set after opening, so that it does not get in the way of reading
    // the indented file.
    m_manager->setFileSizeLimit(saved ? (compact + indented) / 2 : compact - 1);

    QCOMPARE(m_manager->onSaveGlobalVariableClicked(), saved);

    // Refused, the edit goes on with the user's values.
    QCOMPARE(m_manager->isEditing(), !saved);
    if (!saved) {
        QCOMPARE(m_messages, QList<MessageId>{MessageId::FileTooLargeToSave});
        QCOMPARE(readBytes(file), before);
        QCOMPARE(QDir(folderA()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Batch.egv"_s});
        QCOMPARE(announced.size(), 0);
        return;
    }
    QVERIFY(m_messages.isEmpty());
    // Indented JSON has line breaks and compact JSON has none; breaks inside strings are written
    // as escapes. This shows which form was chosen.
    QVERIFY(!readBytes(file).contains('\n'));
    QCOMPARE(readJson(file), edited);
    QCOMPARE(announced.size(), 1);
    // Read again from the folder, it is the variable that was saved.
    m_manager->setGlobalVariablesFolder(folderB());
    // Going by way of B forces a real reload with the tight limit still in force, so the file just
    // saved has to pass it.
    m_manager->setGlobalVariablesFolder(folderA());
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(registry().variableProperties(u"Batch"_s), edited);
}

void TestGlobalsManager::specialFile_data()
{
    // These rows supply the "kind" column that the test fetches and passes on to
    // makeSpecialFile().
    addSpecialFileRows();
}

// Opened from another library it is refused at once; in the watched folder it is left out of the registry,
// and opening it there shows the same refusal.
void TestGlobalsManager::specialFile()
{
    QFETCH(QString, kind);
    const QString file = folderB() + u"/Odd.egv"_s;
    QVERIFY(makeSpecialFile(kind, file));
    // An ordinary neighbour, to show that the load goes on past the special file.
    writeVariable(folderB() + u"/Batch.egv"_s, EngineType::Counter);
    m_manager->setGlobalVariablesFolder(folderA());

    QVERIFY(!m_manager->getGlobalVariableInterfaceWrapper(QUrl::fromLocalFile(file)));
    QVERIFY(!m_manager->isEditing());
    QCOMPARE(m_messages, QList<MessageId>{MessageId::FileOpeningError});

    // The reload passes it over (a FIFO is no plain file to it; a link is read and refused) and goes on.
    m_manager->setGlobalVariablesFolder(folderB());
    QCOMPARE(registryNames(), QStringList{u"Batch"_s});

    // The reload may have given a message of its own, depending on the kind, so the list starts
    // afresh for the second opening.
    m_messages.clear();
    QVERIFY(!m_manager->getGlobalVariableInterfaceWrapper(QUrl::fromLocalFile(file)));
    QVERIFY(!m_manager->isEditing());
    QCOMPARE(m_messages, QList<MessageId>{MessageId::FileOpeningError});
    QCOMPARE(registryNames(), QStringList{u"Batch"_s});
}

void TestGlobalsManager::typeWithoutWrapper_data()
{
    QTest::addColumn<bool>("currentLibrary");

    QTest::newRow("current library") << true;
    QTest::newRow("another library") << false;
}

void TestGlobalsManager::typeWithoutWrapper()
{
    QFETCH(bool, currentLibrary);

    const QString file = (currentLibrary ? folderA() : folderB()) + u"/Clock.egv"_s;
    // A date and time is a valid variable that the registry accepts, but the manager offers no
    // wrapper to edit it.
    writeVariable(file, EngineType::DateTime);
    m_manager->setGlobalVariablesFolder(folderA());
    const QStringList before = registryNames();

    QVERIFY(!m_manager->getGlobalVariableInterfaceWrapper(QUrl::fromLocalFile(file)));
    QVERIFY(!m_manager->isEditing());
    // Another library's variable has to be registered before a wrapper can be sought for it, and
    // that entry must be gone after the refusal. In the current library Clock simply stays.
    QCOMPARE(registryNames(), before);
}

void TestGlobalsManager::wrapperLifetime()
{
    const QString first = folderA() + u"/First.egv"_s;
    const QString second = folderA() + u"/Second.egv"_s;
    writeVariable(first, EngineType::Counter);
    writeVariable(second, EngineType::Calendar);
    m_manager->setGlobalVariablesFolder(folderA());

    // A QPointer turns null when its object is deleted, so the checks below can ask about a
    // wrapper that may be gone without touching freed memory.
    QPointer<QObject> firstWrapper = m_manager->getGlobalVariableInterfaceWrapper(QUrl::fromLocalFile(first));
    QVERIFY(firstWrapper);
    // Without this setting the JavaScript engine may take over a parentless object returned to it
    // and collect it while the manager still holds it.
    QCOMPARE(QJSEngine::objectOwnership(firstWrapper), QJSEngine::CppOwnership);

    // Ending the edit leaves the wrapper to the caller until control returns to the event loop.
    m_manager->onSaveGlobalVariableClicked();
    QVERIFY(firstWrapper);
    processDeferredDeletes();
    QVERIFY(!firstWrapper);

    // A wrapper replaced during an edit goes the same way.
    QPointer<QObject> replaced = m_manager->getGlobalVariableInterfaceWrapper(QUrl::fromLocalFile(first));
    // Opened while First is still being edited, without a save or cancel between; this replaces
    // the first wrapper.
    QPointer<QObject> current = m_manager->getGlobalVariableInterfaceWrapper(QUrl::fromLocalFile(second));
    QVERIFY(replaced && current);
    processDeferredDeletes();
    QVERIFY(!replaced);
    QVERIFY(current);

    // The manager deletes what it still holds, and what is still waiting for the event loop.
    m_manager->onRejectGlobalVariableClicked();
    QPointer<QObject> held = m_manager->getGlobalVariableInterfaceWrapper(QUrl::fromLocalFile(first));
    // Deferred deletions were not run since the cancel, so `current` is still waiting while `held`
    // is in use. The manager thus goes away with one wrapper in each state.
    QVERIFY(current && held);
    m_manager.reset();
    QVERIFY(!current);
    QVERIFY(!held);
}

void TestGlobalsManager::retiredWrapperWritesNothing_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("rejected") << false;
    QTest::newRow("saved") << true;
}

// A variable of another library is in the registry only while it is edited; a field of the closing
// editor may still hand its text on to the wrapper after that.
void TestGlobalsManager::retiredWrapperWritesNothing()
{
    QFETCH(bool, saved);
    const QString path = folderB() + u"/Elsewhere.egv"_s;
    writeVariable(path, EngineType::Counter);
    m_manager->setGlobalVariablesFolder(folderA());
    const QStringList before = registryNames();
    QPointer<QObject> wrapper = m_manager->getGlobalVariableInterfaceWrapper(QUrl::fromLocalFile(path));
    auto* counter = qobject_cast<CounterInterfaceWrapper*>(wrapper.data());
    QVERIFY(counter);
    // Read while the edit is open; once it has ended, the wrapper is expected to go on giving this
    // value.
    const int sections = counter->numberOfSections()->value();
    QSignalSpy changed(counter, &VariableContentInterfaceWrapper::propertyChanged);

    if (saved)
        QVERIFY(m_manager->onSaveGlobalVariableClicked());
    else
        m_manager->onRejectGlobalVariableClicked();
    QCOMPARE(registryNames(), before);
    // Read after the edit has ended, because a save may rewrite the file. The comparison below is
    // thus about the late change alone.
    const QByteArray file = readBytes(path);

    QVERIFY(wrapper);
    // Imitates the closing field: the wrapper still exists, but its variable has left the
    // registry. With 4 sections this would set 5, and reading back has to give 4, with no signal,
    // no new registry entry and no write to the file.
    counter->numberOfSections()->setValue(sections + 1, true);
    QCOMPARE(counter->numberOfSections()->value(), sections);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(registryNames(), before);
    QCOMPARE(readBytes(path), file);
    processDeferredDeletes();
    QVERIFY(!wrapper);
}

// The test class is declared in a source file, so the code moc generates for it has to be included
// here, or its Q_OBJECT functions would be undefined when linking.
QTEST_MAIN(TestGlobalsManager)
#include "tst_globalsmanager.moc"
