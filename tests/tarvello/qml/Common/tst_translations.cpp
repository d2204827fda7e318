// The translation ids of the QML screens against the seven built-in catalogues.
#include <QFile>
#include <QHash>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QtEndian>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

// Links in the static plugin of the module that declares the Translations singleton; the snippets
// below import it.
Q_IMPORT_QML_PLUGIN(CommonPlugin)

namespace {

// Each name serves both as a test row and as a catalogue's file name. English is also the
// reference that the other catalogues are compared with.
const QStringList languages = {QStringLiteral("pl_PL"), QStringLiteral("en_US"), QStringLiteral("fr_FR"),
    QStringLiteral("es_ES"), QStringLiteral("it_IT"), QStringLiteral("de_DE"), QStringLiteral("ru_RU")};

// The application core's message table, looked up with qtTrId.
const QStringList coreIds = {QStringLiteral("DEFAULT_PROJECT_PATH"), QStringLiteral("FILE_OPEN_ERROR"),
    QStringLiteral("FILE_PARSING_ERROR"), QStringLiteral("FILE_SAVE_ERROR"), QStringLiteral("GLOBAL_VAR_INIT_ERROR"),
    QStringLiteral("FILE_ACCESS_ERROR"), QStringLiteral("IMPORT_SUCCESS"), QStringLiteral("EXPORT_SUCCESS"),
    QStringLiteral("INTERNAL_ERROR_PASSPHRASE"), QStringLiteral("ARCHIVE_ACCESS_ERROR"),
    QStringLiteral("FILE_ACCESS_GENERAL_ERROR"), QStringLiteral("ARCHIVE_READ_ERROR"),
    QStringLiteral("ARCHIVE_WRITE_ERROR"), QStringLiteral("EXTRACTION_ERROR"), QStringLiteral("READ_ERROR"),
    QStringLiteral("DESTINATION_FILE_CONFLICT"), QStringLiteral("DELETE_LIBRARY_CONFIRM"),
    QStringLiteral("SAVE_CHANGES_CONFIRM"), QStringLiteral("WORKSPACE_PATH_ERROR"),
    QStringLiteral("LIBRARY_IN_USE_ERROR"), QStringLiteral("IMPORT_NOTHING_WRITTEN"), QStringLiteral("NAME_IS_FOLDER_ERROR"),
    QStringLiteral("PACKAGE_FILE_TOO_LARGE"), QStringLiteral("IMPORT_SUCCESS_KEPT_FILES"),
    QStringLiteral("FILE_TOO_LARGE_TO_SAVE"), QStringLiteral("PROJECT_TOO_MANY_OBJECTS"),
    QStringLiteral("IMPORT_TOO_MANY_ENTRIES"), QStringLiteral("IMPORT_PACKAGE_TOO_LARGE"),
    QStringLiteral("GLOBAL_VAR_NAME_SHARED"), QStringLiteral("IMPORT_SUCCESS_ADDED_SCRIPTS"),
    QStringLiteral("IMPORT_SUCCESS_KEPT_FILES_ADDED_SCRIPTS"),
    QStringLiteral("IMPORT_CANNOT_BE_MENDED"), QStringLiteral("DESTINATION_FOLDER_CONFLICT"),
    QStringLiteral("IMPORT_FOLDER_LINK_OUTSIDE"), QStringLiteral("GLOBAL_VAR_FILES_NOT_LOADED"),
    QStringLiteral("PROJECT_CHANGED_ON_DISK"), QStringLiteral("GLOBAL_VAR_CHANGED_ON_DISK"),
    QStringLiteral("PROJECT_OBJECT_IDS_MENDED"), QStringLiteral("PROJECT_ID_MENDED")};

// "pl_PL" gives ":/languages/languages/qm/pl_PL.qm", a path in the resources built into the test.
QString cataloguePath(const QString& language)
{
    return QStringLiteral(":/languages/languages/qm/%1.qm").arg(language);
}

// The property names that do not follow the lower-camel-case rule (reserved words, digit groups).
const QHash<QString, QString> irregularNames = {{QStringLiteral("DELETE"), QStringLiteral("deleteString")},
    {QStringLiteral("CODE_1D_2D"), QStringLiteral("code1D2D")}, {QStringLiteral("EXPORT"), QStringLiteral("exportLabel")},
    {QStringLiteral("IMPORT"), QStringLiteral("importLabel")}, {QStringLiteral("CODES_1D_2D"), QStringLiteral("codes1D2D")},
    {QStringLiteral("STRING"), QStringLiteral("stringType")},
    {QStringLiteral("START_TIME_HHMM"), QStringLiteral("startTimeHHMM")}};

// Puts the first word in lower case and capitalises the others: "SAVE_AS" gives "saveAs". The
// table is asked first, because the rule would turn "START_TIME_HHMM" into "startTimeHhmm" and
// "DELETE" into a reserved word.
QString propertyNameOf(const QString& id)
{
    if (irregularNames.contains(id))
        return irregularNames.value(id);
    const QStringList words = id.split(u'_');
    QString name = words.first().toLower();
    for (qsizetype i = 1; i < words.size(); ++i)
        name += words[i].left(1) + words[i].mid(1).toLower();
    return name;
}

// The result is sorted, so a translation may use its placeholders in another order: "%2 of %1" and
// "%1 of %2" compare equal. Repeats are kept, so using "%1" twice differs from using it once.
QStringList placeholdersOf(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

// One message as the catalogue file holds it. Its id is not a member, since it becomes the key of
// the hash.
struct QmMessage
{
    QString text;
    QByteArray context;
    QByteArray comment;
    // Counts the translation fields met, so that a message with several forms can be told from one
    // with a single text.
    int translations = 0;
};

// Reads the messages block of a compiled catalogue: QTranslator cannot list what it holds.
bool readMessages(const QString& path, QHash<QString, QmMessage>& messages)
{
    // Returns false for a file that can't be opened, a length that runs past its bounds, an
    // unknown tag or a catalogue without messages. Entries read before a failure stay in the hash,
    // so a caller should use it only after true.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype size = data.size();
    constexpr qsizetype magicLength = 16;
    constexpr uchar messagesTag = 0x69;

    // Reads four bytes, the highest first, and moves the position past them. If fewer than four
    // are left it changes nothing and returns false.
    auto readLength = [&](qsizetype& at, quint32& length) {
        if (at + 4 > size)
            return false;
        length = qFromBigEndian<quint32>(bytes + at);
        at += 4;
        return true;
    };

    qsizetype at = magicLength;
    // Behind the magic the file is a row of blocks, each with one tag byte, four length bytes and
    // its content. The five is the size of that head, so fewer bytes at the end stop the loop.
    while (at + 5 <= size) {
        const uchar blockTag = bytes[at++];
        quint32 blockLength = 0;
        if (!readLength(at, blockLength) || at + blockLength > size)
            return false;
        const qsizetype blockEnd = at + blockLength;
        // Other blocks are stepped over by their length, without a look at their content.
        if (blockTag != messagesTag) {
            at = blockEnd;
            continue;
        }
        // Both live outside the loop because a message arrives as separate fields, which gather
        // here until the end tag.
        QmMessage message;
        QByteArray key;
        while (at < blockEnd) {
            const uchar tag = bytes[at++];
            // This tag has no length behind it, so it must be handled before readLength, which
            // would take the next message's bytes for one. Message and key are emptied so that no
            // context or comment carries over to the next message.
            if (tag == 1) { // end of message
                messages.insert(QString::fromUtf8(key), message);
                message = QmMessage();
                key.clear();
                continue;
            }
            quint32 length = 0;
            if (!readLength(at, length))
                return false;
            // This value marks a field without content. Taken as a real length it would reach
            // about 4 GB ahead and fail the check below.
            if (length == 0xFFFFFFFF)
                length = 0;
            // The limit is the end of the block, not of the file, so a damaged field can't read on
            // into the next block.
            if (at + length > blockEnd)
                return false;
            const QByteArray field(data.constData() + at, length);
            at += length;
            switch (tag) {
            case 3: // translation, UTF-16 big endian
                // Each UTF-16 unit takes two bytes: "Save As" is stored in 14 bytes and gives 7
                // characters.
                message.text.resize(length / 2);
                for (qsizetype i = 0; i < message.text.size(); ++i)
                    message.text[i] = QChar(qFromBigEndian<quint16>(field.constData() + 2 * i));
                // A second translation field would overwrite the text, and only this count would
                // tell. The catalogue test insists on exactly one.
                ++message.translations;
                break;
            case 6: key = field; break;
            case 7: message.context = field; break;
            case 8: message.comment = field; break;
            // The length would allow stepping over an unknown field, but failing makes the test
            // report content that this reader does not understand.
            default: return false;
            }
        }
    }
    return !messages.isEmpty();
}

} // namespace

// Compares three things: the ids held by the QML singleton Translations, the list of core ids and
// the catalogues. initTestCase loads the singleton once and collects its ids in m_qmlIds, and the
// other tests read them from there. What a translator returns is checked through QTranslator,
// while readMessages lists what a file really contains, which is needed to find entries that
// nobody asks for.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void declarationsNameTheirIds();
    void cataloguesHoldExactlyTheIds_data();
    void cataloguesHoldExactlyTheIds();
    void englishTexts_data();
    void englishTexts();
    void otherLanguagesTranslateTheQmlTexts_data();
    void otherLanguagesTranslateTheQmlTexts();
    void bindingsFollowTheInstalledCatalogue();

private:
    // Declared before m_holder so that it is destroyed after it: a QML object must not outlive its
    // engine.
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_holder;
    // Borrowed, not owned: the singleton belongs to the engine.
    QObject* m_translations = nullptr;
    QStringList m_qmlIds;
};

void TestTranslations::initTestCase()
{
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&m_engine);
    // A singleton type can't be created like an ordinary component, so a small object hands it out
    // through a property.
    component.setData("import QtQml\nimport Common\nQtObject { readonly property QtObject ids: Translations }", QUrl());
    m_holder.reset(component.create());
    QVERIFY2(m_holder, qPrintable(component.errorString()));
    m_translations = m_holder->property("ids").value<QObject*>();
    QVERIFY(m_translations);

    const QMetaObject* meta = m_translations->metaObject();
    // Starting at the offset leaves out what is inherited, such as objectName, which holds no id.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        m_qmlIds.append(meta->property(i).read(m_translations).toString());
}

void TestTranslations::declarationsNameTheirIds()
{
    // Words of capitals and digits joined by single underscores: "CODE_1D_2D" fits, while
    // "SAVE__AS", "_OK" and "saveAs" do not.
    static const QRegularExpression idPattern(QStringLiteral("^[A-Z0-9]+(_[A-Z0-9]+)*$"));
    const QMetaObject* meta = m_translations->metaObject();
    // No functions: the only methods are the properties' change signals.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        QCOMPARE(meta->method(i).methodType(), QMetaMethod::Signal);
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString id = property.read(m_translations).toString();
        QVERIFY2(idPattern.match(id).hasMatch(), property.name());
        // Ties the two names together: a property saveAs has to hold "SAVE_AS", so an id pasted
        // under the wrong property is caught here.
        QCOMPARE(QString::fromLatin1(property.name()), propertyNameOf(id));
        QVERIFY2(!property.isWritable(), property.name());
    }
    // The set drops repeats and the list does not. Both having 335 entries means that no id is
    // declared twice. Adding or removing a text means changing both numbers.
    QCOMPARE(QSet<QString>(m_qmlIds.cbegin(), m_qmlIds.cend()).size(), 335);
    QCOMPARE(m_qmlIds.size(), 335);
    // The two lists must not overlap, because the catalogue test joins them and compares the sum
    // with the number of messages in the file.
    for (const QString& id : coreIds)
        QVERIFY2(!m_qmlIds.contains(id), qPrintable(id));
}

void TestTranslations::cataloguesHoldExactlyTheIds_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::cataloguesHoldExactlyTheIds()
{
    QFETCH(QString, language);

    QTranslator catalogue;
    QVERIFY(catalogue.load(cataloguePath(language)));
    QTranslator english;
    QVERIFY(english.load(cataloguePath(QStringLiteral("en_US"))));

    // Each catalogue has to hold the texts of both users, the QML screens and the application
    // core.
    const QStringList ids = m_qmlIds + coreIds;
    for (const QString& id : ids) {
        const QByteArray key = id.toLatin1();
        // A missing id gives an empty text here, not the id.
        const QString text = catalogue.translate(nullptr, key.constData());
        QVERIFY2(!text.isEmpty(), key.constData());
        // A placeholder that is missing or added in one language would leave a value out or a bare
        // "%2" on the screen.
        QCOMPARE(placeholdersOf(text), placeholdersOf(english.translate(nullptr, key.constData())));
    }

    // The loop above proves that no wanted id is missing, but a translator can't be asked for the
    // others. The file is therefore read directly.
    QHash<QString, QmMessage> messages;
    QVERIFY(readMessages(cataloguePath(language), messages));
    QSet<QString> extra(messages.keyBegin(), messages.keyEnd());
    // What is left after taking out the wanted ids is in the catalogue without being in either
    // list, and the failure message names it.
    extra.subtract(QSet<QString>(ids.cbegin(), ids.cend()));
    QVERIFY2(extra.isEmpty(), qPrintable(QStringList(extra.cbegin(), extra.cend()).join(u' ')));
    QCOMPARE(messages.size(), ids.size());
    for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
        // The texts are looked up by id alone, as translate(nullptr, id) does above, so an entry
        // should carry neither a context nor a comment.
        QVERIFY2(it->context.isEmpty() && it->comment.isEmpty(), qPrintable(it.key()));
        // One translation field means that the message has a single form, without separate plural
        // texts.
        QVERIFY2(it->translations == 1 && !it->text.isEmpty(), qPrintable(it.key()));
    }

    // Unit words keep their brackets and prompts their closing colon in every language.
    for (const char* unit : {"HOURS", "DAYS", "MONTHS", "YEARS", "CHARACTERS", "STRING_BRACKETS", "HEX_VALUES"}) {
        const QString text = catalogue.translate(nullptr, unit);
        QVERIFY2(text.startsWith(u'[') && text.endsWith(u']'), unit);
    }
    for (const QString& id : ids) {
        const QByteArray key = id.toLatin1();
        // The English text decides which ids are prompts: "Package destination:" ends in a colon,
        // so PACKAGE_DESTINATION must end in one in each catalogue.
        if (english.translate(nullptr, key.constData()).endsWith(u':'))
            QVERIFY2(catalogue.translate(nullptr, key.constData()).endsWith(u':'), key.constData());
    }
}

void TestTranslations::englishTexts_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    // A sample of ids from both lists, among them texts with quotes, line breaks and up to four
    // placeholders, which are easily spoilt on the way into a catalogue.
    const QList<std::pair<const char*, const char*>> rows = {
        {"NEW_GLOBAL_VARIABLE", "New global variable"},
        {"CREATE_NEW_LIBRARY", "Create new library"},
        {"OK", "OK"},
        {"LOCALE", "locale"},
        {"SCRIPT", "script"},
        {"BUILD_DATE", "build date: %1"},
        {"SAVE_AS", "Save As"},
        {"WITHOUT_SCALING", "Without scalling"},
        {"HOURS", "[hours]"},
        {"CODE_1D_2D", "1D/2D code"},
        {"PACKAGE_DESTINATION", "Package destination:"},
        {"MIN_MAX_VALUE_MSG", "Minimum value: %1. Maximum value: %2."},
        {"START_TIME_HHMM", "Start time [HH:MM]"},
        {"VALIDATION_ERROR", "Validation error - invalid property: \"%1.\""},
        {"SELECT_OBJECT_PROMPT",
            "Select an object in the project editing area or from the object list to view its properties."},
        {"DEFAULT_PROJECT_PATH",
            "Default path for the projects has been set to:\n \"%1\"\nYou can change it from the application settings window."},
        {"DESTINATION_FILE_CONFLICT",
            "Moving items from %1 to %2\n\nThe destination already has %3 files with the same names:\n%4"},
    };
    // The id also names the row, so a failure shows at once which text differs.
    for (const auto& [id, text] : rows)
        QTest::newRow(id) << QString::fromLatin1(id) << QString::fromUtf8(text);
}

void TestTranslations::englishTexts()
{
    QFETCH(QString, id);
    QFETCH(QString, text);

    QTranslator english;
    QVERIFY(english.load(cataloguePath(QStringLiteral("en_US"))));
    // Compared letter for letter, so a change to one of these English texts has to be made in the
    // table as well.
    QCOMPARE(english.translate(nullptr, id.toLatin1().constData()), text);
}

void TestTranslations::otherLanguagesTranslateTheQmlTexts_data()
{
    // English texts that read the same in the language (shared words, abbreviations), so that an
    // entry left in English is caught everywhere else.
    using namespace Qt::StringLiterals;
    QTest::addColumn<QString>("language");
    // Holds texts, not ids, so one entry covers all ids that share the text. English gets no row,
    // because it would be compared with itself.
    QTest::addColumn<QStringList>("sameAsEnglish");
    QTest::newRow("pl_PL") << QStringLiteral("pl_PL") << QStringList{u"OK"_s, u"Min"_s, u"Hex"_s};
    QTest::newRow("fr_FR") << QStringLiteral("fr_FR")
                           << QStringList{u"OK"_s, u"Min"_s, u"Max"_s, u"Hex"_s, u"Documentation"_s,
                                  u"Contact"_s, u"Service"_s, u"Section"_s, u"Section %1"_s, u"Sections"_s,
                                  u"Visible"_s, u"Question"_s, u"Image"_s, u"Images"_s, u"Rectangle"_s,
                                  u"Ellipse"_s, u"Scripts"_s, u"script"_s, u"Normal"_s, u"Date"_s, u"Style"_s};
    QTest::newRow("es_ES") << QStringLiteral("es_ES")
                           << QStringList{u"Hex"_s, u"Visible"_s, u"Error"_s, u"General"_s, u"Editor"_s,
                                  u"Scripts"_s, u"script"_s, u"Normal"_s, u"No"_s};
    QTest::newRow("it_IT") << QStringLiteral("it_IT")
                           << QStringList{u"OK"_s, u"Min"_s, u"Max"_s, u"Hex"_s, u"File"_s, u"Editor"_s,
                                  u"script"_s, u"No"_s};
    QTest::newRow("de_DE") << QStringLiteral("de_DE")
                           << QStringList{u"OK"_s, u"Min"_s, u"Max"_s, u"Hex"_s, u"April"_s, u"August"_s,
                                  u"September"_s, u"November"_s, u"Suffix"_s, u"Service"_s, u"Ellipse"_s,
                                  u"Editor"_s, u"Name"_s, u"Normal"_s};
    QTest::newRow("ru_RU") << QStringLiteral("ru_RU") << QStringList{u"Hex"_s};
}

void TestTranslations::otherLanguagesTranslateTheQmlTexts()
{
    QFETCH(QString, language);
    QFETCH(QStringList, sameAsEnglish);

    QTranslator catalogue;
    QVERIFY(catalogue.load(cataloguePath(language)));
    QTranslator english;
    QVERIFY(english.load(cataloguePath(QStringLiteral("en_US"))));

    QStringList untranslated;
    // Goes through the QML ids alone; texts of the core that equal the English ones are not
    // reported here.
    for (const QString& id : std::as_const(m_qmlIds)) {
        const QByteArray key = id.toLatin1();
        const QString englishText = english.translate(nullptr, key.constData());
        // Equal texts count as untranslated unless the row lists them: "Editor" passes in German,
        // where it is listed, but would be reported in Polish.
        if (catalogue.translate(nullptr, key.constData()) == englishText && !sameAsEnglish.contains(englishText))
            untranslated.append(id);
    }
    // The ids are gathered first and checked once, so a failure names all of them and not just the
    // first.
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u' ')));
}

void TestTranslations::bindingsFollowTheInstalledCatalogue()
{
    QQmlComponent component(&m_engine);
    // Translations.saveAs holds the id "SAVE_AS", and qsTrId looks the text up inside a binding,
    // as a screen would.
    component.setData("import QtQml\nimport Common\nQtObject { property string text: qsTrId(Translations.saveAs) }",
        QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    // With no catalogue installed, qsTrId gives the id itself back.
    QCOMPARE(object->property("text").toString(), QStringLiteral("SAVE_AS"));

    QTranslator english;
    QVERIFY(english.load(cataloguePath(QStringLiteral("en_US"))));
    QVERIFY(QCoreApplication::installTranslator(&english));
    // Installing a translator does not by itself refresh texts already shown by QML. This call
    // evaluates the bindings again, and without it the property would still hold the id.
    m_engine.retranslate();
    QCOMPARE(object->property("text").toString(), QStringLiteral("Save As"));

    // Taking the catalogue out and refreshing again has to bring the id back, which shows that the
    // text follows in both directions and is not kept from the first refresh.
    QCoreApplication::removeTranslator(&english);
    m_engine.retranslate();
    QCOMPARE(object->property("text").toString(), QStringLiteral("SAVE_AS"));
}

// A core application is enough here, since the snippets import QtQml and show no window.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
