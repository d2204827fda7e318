/*
 * Checks the message engine by driving its one process-wide instance and recording what its
 * display signal carries. Posts wait while the engine is disabled and are shown in order once it
 * is switched on; getMessage() builds a message without showing it. Each test starts from init(),
 * which leaves the engine disabled with nothing waiting and an empty record, and installs a
 * catalogue itself when it needs real text. cleanup() takes that catalogue away, because tests
 * that expect bare ids would otherwise see translations. The table of translation ids is indexed
 * by message number and so ties the enum to the catalogues.
 */
#include "messageengine.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

using MessageEngineInterface::MessageId;

namespace {

// The catalogues' ids in the order of the message numbers.
const char* const translationIds[] = {
    "DEFAULT_PROJECT_PATH", "FILE_OPEN_ERROR", "FILE_PARSING_ERROR", "FILE_SAVE_ERROR",
    "GLOBAL_VAR_INIT_ERROR", "FILE_ACCESS_ERROR", "IMPORT_SUCCESS", "EXPORT_SUCCESS",
    "INTERNAL_ERROR_PASSPHRASE", "ARCHIVE_ACCESS_ERROR", "FILE_ACCESS_GENERAL_ERROR",
    "ARCHIVE_READ_ERROR", "ARCHIVE_WRITE_ERROR", "EXTRACTION_ERROR", "READ_ERROR",
    "DESTINATION_FILE_CONFLICT", "DELETE_LIBRARY_CONFIRM", "SAVE_CHANGES_CONFIRM", "WORKSPACE_PATH_ERROR",
    "LIBRARY_IN_USE_ERROR", "IMPORT_NOTHING_WRITTEN", "NAME_IS_FOLDER_ERROR",
    "PACKAGE_FILE_TOO_LARGE", "IMPORT_SUCCESS_KEPT_FILES", "FILE_TOO_LARGE_TO_SAVE", "PROJECT_TOO_MANY_OBJECTS",
    "IMPORT_TOO_MANY_ENTRIES", "IMPORT_PACKAGE_TOO_LARGE",
    "GLOBAL_VAR_NAME_SHARED", "IMPORT_SUCCESS_ADDED_SCRIPTS", "IMPORT_SUCCESS_KEPT_FILES_ADDED_SCRIPTS",
    "IMPORT_CANNOT_BE_MENDED", "DESTINATION_FOLDER_CONFLICT", "IMPORT_FOLDER_LINK_OUTSIDE",
    "GLOBAL_VAR_FILES_NOT_LOADED",
    "PROJECT_CHANGED_ON_DISK", "GLOBAL_VAR_CHANGED_ON_DISK", "PROJECT_OBJECT_IDS_MENDED",
    "PROJECT_ID_MENDED",
};

QString cataloguePath(const QString& locale)
{
    // A Qt resource path, so the catalogues must be registered as resources of the test program:
    // "de_DE" gives ":/languages/languages/qm/de_DE.qm".
    return QStringLiteral(":/languages/languages/qm/%1.qm").arg(locale);
}

// Collects the numbered placeholders of a text, repeats included. Sorting them lets two
// translations compare equal when their word order differs: "%2 of %1" and "%1 of %2" both give
// "%1", "%2".
QStringList placeholdersOf(const QString& text)
{
    // Takes all digits that follow the sign, so "%12" is one placeholder and not "%1" with a 2
    // behind it.
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

// One display signal, copied out when it arrives, so a later change of catalogue does not alter
// what was recorded.
struct Shown
{
    MessageId id;
    QString text;
    Message::MessageType type;
};

} // namespace

// Slots ending in _data feed rows to the test of the same name. Qt Test calls init() and cleanup()
// around every row, not once for a whole table.
class TestMessageEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void queuedMessagesShowInPostingOrderOnce();
    void settingTheCurrentValueDoesNothing();
    void disablingQueuesAgain();
    void queuedMessageIsTranslatedWhenShown();
    void getMessageNeitherQueuesNorEmits();
    void textWithoutCatalogueIsTheId();
    void textOfMessage_data();
    void textOfMessage();
    void identifierOutsideTheTable_data();
    void identifierOutsideTheTable();
    void catalogueTranslatesEveryId_data();
    void catalogueTranslatesEveryId();

private:
    void installCatalogue(const QString& locale);

    // A reference, so that the tests switch the same engine that the static post() calls reach.
    MessageEngine& m_engine = MessageEngine::instance();
    QList<Shown> m_shown;
    // Qt does not take ownership of an installed translator; this pointer keeps it alive as long
    // as it is in use. It is null while a test has no catalogue.
    std::unique_ptr<QTranslator> m_translator;
};

void TestMessageEngine::initTestCase()
{
    // Connected once for the whole run. A connection made in init() would record each message
    // twice from the second test on.
    connect(&m_engine, &MessageEngine::display, this, [this](MessageId id, const Message& message) {
        m_shown.append({id, message.message(), message.messageType()});
    });
}

void TestMessageEngine::init()
{
    // One engine per process: every test starts disabled with an empty queue.
    m_engine.setEnabled(true);
    // Enabling and then disabling flushes what an earlier test left waiting. Those messages are
    // shown in between and land in m_shown, which is why it is cleared last.
    m_engine.setEnabled(false);
    m_shown.clear();
}

void TestMessageEngine::cleanup()
{
    // Tests that install no catalogue leave the pointer null, so there is nothing to remove.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

void TestMessageEngine::installCatalogue(const QString& locale)
{
    // A failing check below returns from this helper alone. The calling test is marked as failed
    // but still runs on.
    m_translator = std::make_unique<QTranslator>();
    QVERIFY(m_translator->load(cataloguePath(locale)));
    QVERIFY(QCoreApplication::installTranslator(m_translator.get()));
}

void TestMessageEngine::queuedMessagesShowInPostingOrderOnce()
{
    installCatalogue(QStringLiteral("en_US"));
    MessageEngine::post(MessageId::ImportOperationSuccess);
    MessageEngine::post(MessageId::ProjectPathInformation, {QStringLiteral("/data/Tarvello")});
    MessageEngine::post(MessageId::FileOpeningError);
    QVERIFY(m_shown.isEmpty());

    // The queue is shown before setEnabled() returns: the record is complete on the next line
    // without an event loop having run.
    m_engine.setEnabled(true);
    QCOMPARE(m_shown.size(), 3);
    QCOMPARE(m_shown.at(0).id, MessageId::ImportOperationSuccess);
    QCOMPARE(m_shown.at(0).text, QStringLiteral("Imported successfully."));
    QCOMPARE(m_shown.at(0).type, Message::MessageType::Information);
    QCOMPARE(m_shown.at(1).id, MessageId::ProjectPathInformation);
    QVERIFY(m_shown.at(1).text.contains(QStringLiteral("\n \"/data/Tarvello\"\n")));
    QCOMPARE(m_shown.at(2).id, MessageId::FileOpeningError);
    QCOMPARE(m_shown.at(2).type, Message::MessageType::Error);

    // The queue was emptied: enabling again shows nothing old.
    m_engine.setEnabled(false);
    m_engine.setEnabled(true);
    QCOMPARE(m_shown.size(), 3);

    // Once enabled, a post is shown at once.
    MessageEngine::post(MessageId::ExportOperationSuccess);
    QCOMPARE(m_shown.size(), 4);
    QCOMPARE(m_shown.at(3).id, MessageId::ExportOperationSuccess);
}

void TestMessageEngine::settingTheCurrentValueDoesNothing()
{
    QSignalSpy changed(&m_engine, &MessageEngine::enabledChanged);
    MessageEngine::post(MessageId::FileSavingError);

    // init() has left the engine disabled, so this repeats the current value: no signal is sent
    // and the waiting message goes on waiting.
    m_engine.setEnabled(false);
    QCOMPARE(changed.count(), 0);
    QVERIFY(m_shown.isEmpty());

    m_engine.setEnabled(true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_shown.size(), 1);
    // A second true must neither signal nor show the message again, so both counts stay at 1.
    m_engine.setEnabled(true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_shown.size(), 1);
    QVERIFY(m_engine.enabled());
}

void TestMessageEngine::disablingQueuesAgain()
{
    m_engine.setEnabled(true);
    // Made after the engine was enabled, so that it counts the change to disabled and not the one
    // before it.
    QSignalSpy changed(&m_engine, &MessageEngine::enabledChanged);
    m_engine.setEnabled(false);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!m_engine.enabled());

    MessageEngine::post(MessageId::FileParsingError);
    MessageEngine::post(MessageId::ImportExportFileReadError);
    QVERIFY(m_shown.isEmpty());

    m_engine.setEnabled(true);
    QCOMPARE(m_shown.size(), 2);
    QCOMPARE(m_shown.at(0).id, MessageId::FileParsingError);
    QCOMPARE(m_shown.at(1).id, MessageId::ImportExportFileReadError);
}

void TestMessageEngine::queuedMessageIsTranslatedWhenShown()
{
    // Posted while no catalogue is installed. If the text were fixed on posting, it would be the
    // bare id; the German text below proves that it is looked up when the message is shown.
    MessageEngine::post(MessageId::ProjectSaveChangesConfirmation);
    installCatalogue(QStringLiteral("de_DE"));

    m_engine.setEnabled(true);
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_shown.at(0).text, QStringLiteral("Möchten Sie die am Projekt vorgenommenen Änderungen speichern?"));
    QCOMPARE(m_shown.at(0).type, Message::MessageType::Question);
}

void TestMessageEngine::getMessageNeitherQueuesNorEmits()
{
    installCatalogue(QStringLiteral("en_US"));
    const Message message = m_engine.getMessage(MessageId::ProjectSaveChangesConfirmation);
    QCOMPARE(message.message(), QStringLiteral("Do you want to save the changes you made to the project?"));
    QCOMPARE(message.messageType(), Message::MessageType::Question);

    // Called once while disabled and once while enabled: a queued message would appear on
    // enabling, an emitted one at once.
    m_engine.getMessage(MessageId::DirectoryDeletionConfirmation, {});
    m_engine.setEnabled(true);
    m_engine.getMessage(MessageId::DirectoryDeletionConfirmation);
    QVERIFY(m_shown.isEmpty());
}

void TestMessageEngine::textWithoutCatalogueIsTheId()
{
    // Walks the numbers from 0 through the table and so pins the enum's order: 0 must give
    // "DEFAULT_PROJECT_PATH", 1 "FILE_OPEN_ERROR". A bare id holds no placeholder, so the
    // parameter leaves it alone.
    for (int number = 0; number < int(std::size(translationIds)); ++number) {
        const Message message = m_engine.getMessage(MessageId(number), {QStringLiteral("ignored")});
        QCOMPARE(message.message(), QString::fromLatin1(translationIds[number]));
    }
}

void TestMessageEngine::textOfMessage_data()
{
    QTest::addColumn<MessageId>("id");
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QString>("expected");

    QTest::newRow("message 0 with a folder") << MessageId::ProjectPathInformation
                                             << QStringList{QStringLiteral("/home/anna/Documents/Tarvello")}
                                             << QStringLiteral("Default path for the projects has been set to:\n"
                                                               " \"/home/anna/Documents/Tarvello\"\n"
                                                               "You can change it from the application settings window.");
    QTest::newRow("message 15 with four parameters")
        << MessageId::ImportFilesConflict
        << QStringList{QStringLiteral("/tmp/package"), QStringLiteral("/lib"), QStringLiteral("2"),
                       QStringLiteral("/lib/a.pro\n/lib/b.pro")}
        << QStringLiteral("Moving items from /tmp/package to /lib\n\n"
                          "The destination already has 2 files with the same names:\n/lib/a.pro\n/lib/b.pro");
    // A "%2" inside the first parameter must survive. If the placeholders were replaced one after
    // another in the growing text, the second parameter would be put in there too.
    QTest::newRow("placeholder typed in a parameter stays")
        << MessageId::ImportFilesConflict
        << QStringList{QStringLiteral("/tmp/50%2 off"), QStringLiteral("/lib %1"), QStringLiteral("1"),
                       QStringLiteral("x.pro")}
        << QStringLiteral("Moving items from /tmp/50%2 off to /lib %1\n\n"
                          "The destination already has 1 files with the same names:\nx.pro");
    QTest::newRow("fewer parameters leave placeholders")
        << MessageId::ImportFilesConflict << QStringList{QStringLiteral("/a"), QStringLiteral("/b")}
        << QStringLiteral("Moving items from /a to /b\n\nThe destination already has %3 files with the same names:\n%4");
    QTest::newRow("surplus parameters change nothing")
        << MessageId::ProjectSaveChangesConfirmation << QStringList{QStringLiteral("extra")}
        << QStringLiteral("Do you want to save the changes you made to the project?");
}

void TestMessageEngine::textOfMessage()
{
    QFETCH(MessageId, id);
    QFETCH(QStringList, parameters);
    QFETCH(QString, expected);

    installCatalogue(QStringLiteral("en_US"));
    QCOMPARE(m_engine.getMessage(id, parameters).message(), expected);

    // A posted message carries the same text.
    m_engine.setEnabled(true);
    MessageEngine::post(id, parameters);
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_shown.at(0).text, expected);
}

void TestMessageEngine::identifierOutsideTheTable_data()
{
    QTest::addColumn<int>("number");
    // The table's size is one past its last index. If the engine learns a number that the table
    // here lacks, this row shows a message and fails.
    QTest::newRow("cast from one past the last") << int(std::size(translationIds));
    QTest::newRow("cast from -1") << -1;
}

void TestMessageEngine::identifierOutsideTheTable()
{
    QFETCH(int, number);
    const auto id = static_cast<MessageId>(number);

    // Posted while disabled and again while enabled, so that an unknown number is shown neither
    // from the queue nor directly.
    MessageEngine::post(id, {QStringLiteral("x")});
    m_engine.setEnabled(true);
    QVERIFY(m_shown.isEmpty());
    MessageEngine::post(id);
    QVERIFY(m_shown.isEmpty());

    const Message message = m_engine.getMessage(id);
    QVERIFY(message.message().isEmpty());
    QCOMPARE(message.messageType(), Message::MessageType::Information);
}

void TestMessageEngine::catalogueTranslatesEveryId_data()
{
    QTest::addColumn<QString>("locale");
    // Whether the text of message 0 holds line breaks differs between the catalogues, so it is
    // pinned for each one.
    QTest::addColumn<bool>("pathMessageHasLineBreaks");
    QTest::newRow("Polish") << QStringLiteral("pl_PL") << true;
    QTest::newRow("English") << QStringLiteral("en_US") << true;
    QTest::newRow("French") << QStringLiteral("fr_FR") << false;
    QTest::newRow("Spanish") << QStringLiteral("es_ES") << false;
    QTest::newRow("Italian") << QStringLiteral("it_IT") << false;
    QTest::newRow("German") << QStringLiteral("de_DE") << true;
    QTest::newRow("Russian") << QStringLiteral("ru_RU") << false;
}

void TestMessageEngine::catalogueTranslatesEveryId()
{
    QFETCH(QString, locale);
    QFETCH(bool, pathMessageHasLineBreaks);

    // Both translators are loaded but not installed. Asked directly, a catalogue cannot have its
    // gaps filled by another one.
    QTranslator english;
    QVERIFY(english.load(cataloguePath(QStringLiteral("en_US"))));
    QTranslator catalogue;
    QVERIFY(catalogue.load(cataloguePath(locale)));

    for (const char* id : translationIds) {
        // An id that the catalogue lacks gives an empty text, and a text equal to its id is one
        // left untranslated. The third check finds white space at either end.
        const QString text = catalogue.translate(nullptr, id);
        QVERIFY2(!text.isEmpty(), id);
        QVERIFY2(text != QLatin1String(id), id);
        QVERIFY2(text.trimmed() == text, id);
        // English is the measure: a translation that drops a placeholder would lose a parameter,
        // and one that adds a placeholder would show it unfilled.
        QCOMPARE(placeholdersOf(text), placeholdersOf(english.translate(nullptr, id)));
    }
    QCOMPARE(catalogue.translate(nullptr, "DEFAULT_PROJECT_PATH").contains(u'\n'), pathMessageHasLineBreaks);
}

// Runs with a core application and without a window system, which is enough for translators,
// resources and signals.
QTEST_GUILESS_MAIN(TestMessageEngine)
#include "tst_messageengine.moc"
