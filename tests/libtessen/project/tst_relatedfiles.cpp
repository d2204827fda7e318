/*
 * Checks which related files and names a project yields: fonts, scripts, global variables, text
 * files and images. Hand-built JSON goes straight into ProjectExport::relatedFiles, row by row, so
 * that odd shapes and the order of results can be pinned down. A second path builds objects with
 * real ProjectManager instances, loads them into one project, and compares the live object list
 * with the list read from the saved JSON. The two differ on purpose: the JSON list keeps repeats
 * and embedded images, the live one drops both. Global variables sit in a process-wide singleton,
 * which is emptied after every test.
 */
#include "project/globalvariablemanager.h"
#include "project/projectexport.h"
#include "project/projectmanager.h"

#include <QBuffer>
#include <QJsonArray>
#include <QTest>

using Kind = ObjectInterface::PrintoutsObject;
using VariableKind = ObjectInterface::PrintoutsObjectVariableType;
using Names = std::list<QString>;
using Utf8Names = std::list<std::string>;

namespace {

QJsonObject objects(const QJsonArray& list)
{
    return QJsonObject{{"Objects", list}};
}

// Holds just the given keys and none of the defaults an editor would save, so a row can leave out
// or mistype a key.
QJsonObject text(const QJsonObject& keys)
{
    return QJsonObject{{"Type", "Text"}, {"Text", keys}};
}

QJsonObject barcode(const QJsonObject& keys)
{
    return QJsonObject{{"Type", "Barcode"}, {"Barcode", keys}};
}

// Takes a QJsonValue rather than a string so that a row can pass content of the wrong type, such
// as a number.
QJsonObject image(const QJsonValue& content)
{
    return QJsonObject{{"Type", "Image"}, {"Image", QJsonObject{{"Content", content}}}};
}

QString pngAsBase64()
{
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save needs a device open for writing; without this the result would be an empty
    // string.
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// An object as the editor saves it, with its type sub-object changed by `keys`.
QJsonObject editorObject(int uid, Kind type, VariableKind variableType, const QJsonObject& keys)
{
    ProjectManager editor;
    editor.createProject(PrinterTypes::Halvar, 100, 16);
    editor.addObject(type, variableType);
    // toJson() is read after addObject() because first() must not be called on an empty array.
    QJsonObject json = editor.toJson().value(QStringLiteral("Objects")).toArray().first().toObject();
    // Every object comes from its own fresh editor, so the caller's number is what tells them
    // apart once they share a project.
    json[QStringLiteral("UID")] = uid;
    json[QStringLiteral("Name")] = QStringLiteral("Object %1").arg(uid);
    const QString typeKey = json.value(QStringLiteral("Type")).toString();
    QJsonObject typeObject = json.value(typeKey).toObject();
    // Merges one level deep. A plain value replaces the saved one, while an object value changes
    // only the keys it names: {"Counter": {"GlobalObjectName": "Lot"}} sets that one key and keeps
    // the rest of the saved counter, so that the result still has a full set of settings to load.
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        if (it.value().isObject()) {
            QJsonObject engine = typeObject.value(it.key()).toObject();
            const QJsonObject changes = it.value().toObject();
            for (auto change = changes.begin(); change != changes.end(); ++change)
                engine[change.key()] = change.value();
            // toObject() returned a copy, so the changed engine has to be stored back; the same
            // holds for the type object after the loop.
            typeObject[it.key()] = engine;
        } else {
            typeObject[it.key()] = it.value();
        }
    }
    json[typeKey] = typeObject;
    return json;
}

}

// Qt Test runs a slot ending in _data first and then calls the slot of the same name once per row.
class TestRelatedFiles : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and each data row, so the "Lot" variable registered by one
    // test can't reach another.
    void cleanup() { GlobalVariableManager::instance().removeAll(); }

    void fromProjectJson_data()
    {
        QTest::addColumn<QJsonObject>("project");
        QTest::addColumn<Names>("fonts");
        QTest::addColumn<Names>("scripts");
        QTest::addColumn<Names>("globalVariables");
        QTest::addColumn<Names>("textFiles");
        QTest::addColumn<Names>("images");

        QTest::newRow("no objects") << QJsonObject{} << Names{} << Names{} << Names{} << Names{} << Names{};
        // "Objects" holds an object here, and the font inside it must not be picked up.
        QTest::newRow("objects not an array")
            << QJsonObject{{"Objects", QJsonObject{{"Text", QJsonObject{{"FontName", "A.pcf"}}}}}} << Names{} << Names{}
            << Names{} << Names{} << Names{};
        QTest::newRow("same font twice is listed twice")
            << objects({text({{"FontName", "A.pcf"}}), text({{"FontName", "A.pcf"}})}) << Names{"A.pcf", "A.pcf"}
            << Names{} << Names{} << Names{} << Names{};
        // Also covers an array entry that is a number and a text object that lacks its "Text"
        // sub-object.
        QTest::newRow("empty, missing or mistyped names add nothing")
            << objects({text({{"FontName", ""}, {"Script", ""}}), text({{"FontName", 3}}), barcode({{"Script", true}}),
                        image(""), image(5), QJsonValue(7), QJsonObject{{"Type", "Text"}}})
            << Names{} << Names{} << Names{} << Names{} << Names{};
        QTest::newRow("counter with a global name")
            << objects({text({{"VariableType", "Counter"}, {"Counter", QJsonObject{{"GlobalObjectName", "Lot"}}}})})
            << Names{} << Names{} << Names{"Lot"} << Names{} << Names{};
        QTest::newRow("counter without a global name")
            << objects({text({{"VariableType", "Counter"}, {"Counter", QJsonObject{{"GlobalObjectName", ""}}}}),
                        text({{"VariableType", "Counter"}})})
            << Names{} << Names{} << Names{} << Names{} << Names{};
        // The second row object has a valid "Counter" engine, but a numeric VariableType selects
        // nothing, so "B" stays out.
        QTest::newRow("unknown or mistyped variable type reads no engine")
            << objects({text({{"VariableType", "Clock"}, {"Clock", QJsonObject{{"GlobalObjectName", "A"}}}}),
                        text({{"VariableType", 1}, {"Counter", QJsonObject{{"GlobalObjectName", "B"}}}})})
            << Names{} << Names{} << Names{} << Names{} << Names{};
        QTest::newRow("text file adds its file only")
            << objects({text({{"VariableType", "TextFile"}, {"TextFile", QJsonObject{{"Filename", "lines.txt"}}}})})
            << Names{} << Names{} << Names{} << Names{"lines.txt"} << Names{};
        // The engine is read for both names whatever its type: this text file engine yields
        // "codes.txt" and also the global name "Codes".
        QTest::newRow("barcode adds script and engine, never a font")
            << objects({barcode({{"FontName", "A.pcf"},
                                 {"Script", "code.php"},
                                 {"VariableType", "TextFile"},
                                 {"TextFile", QJsonObject{{"Filename", "codes.txt"}, {"GlobalObjectName", "Codes"}}}})})
            << Names{} << Names{"code.php"} << Names{"Codes"} << Names{"codes.txt"} << Names{};
        // An engine's "Script" counts only for a communication port, so "not-a-port.php" is
        // ignored, as is the empty port script.
        QTest::newRow("port variable adds its own script after the object's")
            << objects({text({{"Script", "object.php"},
                               {"VariableType", "CommunicationPort"},
                               {"CommunicationPort", QJsonObject{{"Script", "received.php"}}}}),
                        barcode({{"VariableType", "CommunicationPort"},
                                 {"CommunicationPort", QJsonObject{{"Script", "codes.php"}}}}),
                        text({{"VariableType", "CommunicationPort"},
                              {"CommunicationPort", QJsonObject{{"Script", ""}}}}),
                        text({{"VariableType", "Counter"}, {"Counter", QJsonObject{{"Script", "not-a-port.php"}}}})})
            << Names{} << Names{"object.php", "received.php", "codes.php"} << Names{} << Names{} << Names{};
        const QString png = pngAsBase64();
        QTest::newRow("image names, embedded data included")
            << objects({image("logo.png"), image(png)}) << Names{} << Names{} << Names{} << Names{}
            << Names{"logo.png", png};
        // The middle object has no "Type" yet all three sub-objects are read, so their presence
        // decides. Its text script comes before its barcode script although the image is written
        // first, giving b, t, c, a.
        QTest::newRow("object order, sub-objects in text, barcode, image order")
            << objects({barcode({{"Script", "b.php"}}),
                        QJsonObject{{"Image", QJsonObject{{"Content", "both.png"}}},
                                    {"Text", QJsonObject{{"Script", "t.php"}, {"FontName", "T.pcf"}}},
                                    {"Barcode", QJsonObject{{"Script", "c.php"}}}},
                        text({{"Script", "a.php"}, {"FontName", "A.pcf"}})})
            << Names{"T.pcf", "A.pcf"} << Names{"b.php", "t.php", "c.php", "a.php"} << Names{} << Names{}
            << Names{"both.png"};
    }

    void fromProjectJson()
    {
        QFETCH(QJsonObject, project);
        const ProjectExport::filesStruct files = ProjectExport::relatedFiles(project);
        // QTEST reads the column using the type of the actual value, so the Names columns must
        // match the types of these fields.
        QTEST(files.fonts, "fonts");
        QTEST(files.scripts, "scripts");
        QTEST(files.globalVariables, "globalVariables");
        QTEST(files.textFiles, "textFiles");
        QTEST(files.images, "images");
    }

    void engineNames_data()
    {
        QTest::addColumn<QJsonObject>("engine");
        QTest::addColumn<QString>("globalVariable");
        QTest::addColumn<QString>("textFile");

        QTest::newRow("both present") << QJsonObject{{"GlobalObjectName", "Lot"}, {"Filename", "a.txt"}}
                                      << QStringLiteral("Lot") << QStringLiteral("a.txt");
        // QString comparison treats null and empty as equal, so these rows accept either.
        QTest::newRow("mistyped") << QJsonObject{{"GlobalObjectName", 1}, {"Filename", false}} << QString()
                                  << QString();
        QTest::newRow("missing") << QJsonObject{} << QString() << QString();
    }

    void engineNames()
    {
        QFETCH(QJsonObject, engine);
        QTEST(ProjectManager::relatedGlobalVariable(engine), "globalVariable");
        QTEST(ProjectManager::relatedTextFile(engine), "textFile");
    }

    void liveObjectsHaveNoRepeats()
    {
        const QJsonObject lotCounter{{"GlobalObjectName", "Lot"}};
        // Registers "Lot" before the project that refers to it is loaded, using a complete counter
        // engine taken from a throwaway text object. A result of 0 is required to go on.
        QCOMPARE(GlobalVariableManager::instance().setVariable(
                     QStringLiteral("Lot"),
                     {{"VariableType", "Counter"},
                      {"Counter", editorObject(9, Kind::Text, VariableKind::Counter, {})
                                      .value(QStringLiteral("Text"))
                                      .toObject()
                                      .value(QStringLiteral("Counter"))}}),
                 0);

        ProjectManager editor;
        editor.createProject(PrinterTypes::Halvar, 100, 16);
        QJsonObject project = editor.toJson();
        // Repeats are spread over object types: "a.php" is in objects 1 and 6, "b.php" is a
        // barcode's own script in 3 and a port script in 8, and "Lot" is shared by a text and a
        // barcode.
        project[QStringLiteral("Objects")] = QJsonArray{
            editorObject(1, Kind::Text, VariableKind::Counter,
                         {{"FontName", "Font_7x5.pcf"}, {"Script", "a.php"}, {"Counter", lotCounter}}),
            editorObject(2, Kind::Text, VariableKind::TextFile,
                         {{"FontName", "Font_7x5.pcf"}, {"TextFile", QJsonObject{{"Filename", "lines.txt"}}}}),
            editorObject(3, Kind::Barcode, VariableKind::Counter, {{"Script", "b.php"}, {"Counter", lotCounter}}),
            editorObject(4, Kind::Image, VariableKind::None, {{"Content", "logo.png"}}),
            editorObject(5, Kind::Image, VariableKind::None, {{"Content", pngAsBase64()}}),
            editorObject(6, Kind::Text, VariableKind::None, {{"FontName", "Font_16x10.pcf"}, {"Script", "a.php"}}),
            editorObject(7, Kind::Barcode, VariableKind::CommunicationPort,
                         {{"CommunicationPort", QJsonObject{{"Script", "received.php"}}}}),
            editorObject(8, Kind::Text, VariableKind::CommunicationPort,
                         {{"FontName", "Font_7x5.pcf"}, {"CommunicationPort", QJsonObject{{"Script", "b.php"}}}}),
        };
        editor.loadProject(project, {});

        const PrinterInterface::Files files = static_cast<PrinterInterface&>(editor).relatedFiles();
        QCOMPARE(files.globalVariables, Utf8Names{"Lot"});
        // Object 5 carries its picture as base64 data, which names no file, so only object 4
        // counts.
        QCOMPARE(files.images, Utf8Names{"logo.png"});
        QCOMPARE(files.textFiles, Utf8Names{"lines.txt"});
        // The first occurrence fixes the position: a, b, a, received, b becomes a, b, received.
        QCOMPARE(files.scripts, (Utf8Names{"a.php", "b.php", "received.php"}));
        QCOMPARE(files.fonts, (Utf8Names{"Font_7x5.pcf", "Font_16x10.pcf"}));

        // The saved JSON of the same objects keeps every repeat.
        const ProjectExport::filesStruct saved = ProjectExport::relatedFiles(editor.toJson());
        QCOMPARE(saved.globalVariables, (Names{"Lot", "Lot"}));
        QCOMPARE(saved.fonts, (Names{"Font_7x5.pcf", "Font_7x5.pcf", "Font_16x10.pcf", "Font_7x5.pcf"}));
        QCOMPARE(saved.scripts, (Names{"a.php", "b.php", "a.php", "received.php", "b.php"}));
        QCOMPARE(saved.textFiles, Names{"lines.txt"});
        // Both the file name and the embedded data are listed here; only the count is compared.
        QCOMPARE(saved.images.size(), std::size_t(2));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestRelatedFiles)
#include "tst_relatedfiles.moc"
