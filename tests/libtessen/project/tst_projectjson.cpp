/*
 * Feeds project JSON into ProjectManager and checks the errors it records, the objects it ends up
 * with and the JSON it writes back. The helpers in the anonymous namespace build one valid
 * project, and the data rows change keys of it through withKey, so an expected error list can be
 * traced to that change. Several tests load the same JSON through a PrinterInterface from the
 * factory too, because its result separates a failed load from one that merely warns. Managers are
 * local to each run, while ProjectManagerTimeEngine is one shared instance.
 */
#include "interfaces/libraryconstants.h"
#include "project/projectmanager.h"
#include "project/projectmanagerfactory.h"
#include "project/projectmanagertimeengine.h"
#include "support/jsonedit.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <chrono>
#include <set>

using Error = ProjectParametersInterface::projectParameters;
using Errors = QList<Error>;
using ObjectErrors = QMap<int, QList<ObjectInterface::ObjectParameters>>;

namespace {

// Just the uid, x and shape type vary, and the uid also goes into the name. The 10 by 6 size is
// fixed, so objects at x 0, 20 and 40 stay clear of each other.
QJsonObject shape(int uid, int x, const QString& type = QStringLiteral("Rectangle"))
{
    return QJsonObject{
        {"UID", uid}, {"X", x}, {"Y", 2}, {"Z", 1}, {"Width", 10}, {"Height", 6}, {"Transparency", true},
        {"AutoSize", "FitContentToFrame"}, {"Name", QStringLiteral("Shape %1").arg(uid)}, {"Type", "Shape"},
        {"RotationAngle", 0}, {"IsLocked", false}, {"IsEditableByAll", false}, {"EditBeforeStartPrinting", false},
        {"Shape", QJsonObject{{"Type", type}, {"LineWidth", 1}, {"IsFilled", true}, {"IsInvert", false}}},
    };
}

// Starts from shape() to keep the keys common to all objects, then swaps the nested "Shape" part
// for a "Special" one. "Type" has to change together with that part.
QJsonObject special(int uid)
{
    QJsonObject json = shape(uid, 40);
    json.remove(QStringLiteral("Shape"));
    json[QStringLiteral("Type")] = QStringLiteral("Special");
    json[QStringLiteral("AutoSize")] = QStringLiteral("FitFrameToContent");
    json[QStringLiteral("Special")] = QJsonObject{{"Type", 1}, {"Content", 7}};
    return json;
}

// roundTrip compares the saved parameters with this object for equality, so a key added here must
// also be one that the manager writes back, with the same JSON type.
QJsonObject parameters()
{
    return QJsonObject{{"ParametersFilePath", ""}, {"PrintDistance", 10}, {"TextRepetitions", 2},
                       {"RepetitionDistance", 5}, {"RowMultiply", 1}, {"UpsideDownPrint", true},
                       {"ReversePrint", false}, {"DotSize", 3}};
}

// The uid 4000000000 is above the int maximum of 2147483647 but fits 32 unsigned bits, so handling
// it as a signed int would show. The highest object uid, 17, is deliberately not the last: a new
// object must get 18, which neither the last uid (9) nor the object count (3) would give.
QJsonObject project()
{
    return QJsonObject{
        {"Version", "1.0"},       {"UID", 4000000000.0}, {"Width", 200},
        {"Height", 32},           {"PrinterType", "Halvar"}, {"DropsCount", 0},
        {"ModificationDate", ""}, {"ProjectParameters", parameters()},
        {"Objects", QJsonArray{shape(4, 0), shape(17, 20, QStringLiteral("Ellipse")), special(9)}},
    };
}

// Saving writes a new modification date with a resolution of one second, so two saves can differ
// in that key alone. The parameter is a copy, and the caller's object keeps its date.
QJsonObject withoutDate(QJsonObject json)
{
    json.remove(QStringLiteral("ModificationDate"));
    return json;
}

// The factory hands out a raw pointer, and the unique_ptr takes ownership of it, so a manager made
// inside a QCOMPARE expression is deleted when that statement ends.
std::unique_ptr<PrinterInterface> printerManager()
{
    return std::unique_ptr<PrinterInterface>(ProjectManagerFactory::createProjectManager<PrinterInterface*>(1));
}

}

// Qt Test finds the tests through the private slots and runs a slot once per row of the slot with
// the same name plus _data. A QFETCH must repeat the column's name and exact type, or the run
// aborts.
class TestProjectJson : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip()
    {
        ProjectManager first;
        // A plain ProjectManager returns an empty optional even for a good project, so its outcome
        // has to be read from the two error lists. The printer manager fills the optional with
        // true or false.
        QVERIFY(!first.loadProject(project(), {}).has_value());
        QCOMPARE(first.parametersErrors(), Errors{});
        QCOMPARE(first.objectsErrors(), ObjectErrors{});
        const QJsonObject saved = first.toJson();
        // Read as a double because toInt() returns its default, 0, for a number that does not fit
        // an int.
        QCOMPARE(saved[QStringLiteral("UID")].toDouble(), 4000000000.0);
        QCOMPARE(saved[QStringLiteral("ProjectParameters")].toObject(), parameters());
        // The input says 0 drops, so the number must have been worked out from the picture. The
        // filled 10 by 6 rectangle accounts for 60 by itself, and the other objects add to it.
        QVERIFY(saved[QStringLiteral("DropsCount")].toInt() > 60);
        // Text that does not follow the format gives an invalid QDateTime, so this checks the
        // layout of the stamp and not the moment it names.
        QCOMPARE(QDateTime::fromString(saved[QStringLiteral("ModificationDate")].toString(),
                                       QStringLiteral("dd.MM.yyyy_hh:mm:ss"))
                     .isValid(),
                 true);

        // The comparison is between two saves and not with the input, since the first save already
        // replaces the drops count and the date. From then on, loading and saving must change
        // nothing but the date.
        ProjectManager second;
        second.loadProject(saved, {});
        QCOMPARE(second.parametersErrors(), Errors{});
        QCOMPARE(second.objectsErrors(), ObjectErrors{});
        QCOMPARE(withoutDate(second.toJson()), withoutDate(saved));
        QCOMPARE(second.printerType(), PrinterTypes::Halvar);
        QCOMPARE(second.width(), 200);
    }

    // Every kind of object and variable the editor can add survives a save and a load unchanged.
    void roundTripOfEveryObjectKind()
    {
        using Type = ObjectInterface::PrintoutsObject;
        using Variable = ObjectInterface::PrintoutsObjectVariableType;

        ProjectManager first;
        QVERIFY(first.createProject(PrinterTypes::Merrin, 300, 32));
        // Each pair is a type and the variable it carries; shapes, images and specials take None.
        // The loop stops at the first pair that cannot be added, and the message gives both enum
        // values as numbers.
        for (const auto& [type, variable] : std::vector<std::pair<Type, Variable>>{
                 {Type::Text, Variable::None},
                 {Type::Text, Variable::Counter},
                 {Type::Text, Variable::DateTime},
                 {Type::Text, Variable::Calendar},
                 {Type::Text, Variable::ShiftCode},
                 {Type::Barcode, Variable::None},
                 {Type::Barcode, Variable::Counter},
                 {Type::Shape, Variable::None},
                 {Type::Image, Variable::None},
                 {Type::Special, Variable::None},
             })
            QVERIFY2(first.addObject(type, variable), qPrintable(QStringLiteral("type %1, variable %2").arg(int(type)).arg(int(variable))));
        // As the editor does before a save: contents refreshed and drawn, so frames fit them.
        // Both managers see one frozen "now", or a second ticking over between them changes the date texts.
        const auto frozenNow = std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now());
        ProjectManagerTimeEngine::instance().setTime(frozenNow);
        first.refreshObjectsContent({PrinterInterface::RenderMode::Full});
        first.render();
        const QJsonObject saved = first.toJson();

        ProjectManager second;
        second.loadProject(saved, {});
        // The time engine is shared by both managers, so the same instant is set again after the
        // load and before the refresh that builds the date texts.
        ProjectManagerTimeEngine::instance().setTime(frozenNow);
        second.refreshObjectsContent({PrinterInterface::RenderMode::Full});
        second.render();
        // Other problems are let through here, as they concern an object's own values.
        // DataCorruption would mean that the load refused something the save had just written.
        for (const auto& [uid, problems] : second.objectsErrors().asKeyValueRange())
            QVERIFY2(!problems.contains(ObjectInterface::ObjectParameters::DataCorruption), qPrintable(QString::number(uid)));
        QCOMPARE(second.parametersErrors(), Errors{});
        QCOMPARE(withoutDate(second.toJson()), withoutDate(saved));
    }

    // With nothing usable in the JSON, each check reports its own error and the load still runs to
    // its end. QList equality includes the order, so the order in which errors are recorded is
    // fixed here as well.
    void emptyJsonRecordsEveryError()
    {
        ProjectManager manager;
        // Set before the load, so that the height check below can show that an invalid height
        // leaves the current one in place.
        manager.setHeight(32);
        manager.loadProject(QJsonObject(), {});
        QCOMPARE(manager.parametersErrors(),
                 (Errors{Error::InvalidUID, Error::InvalidVersion, Error::InvalidPrinterType, Error::InvalidWidth,
                         Error::InvalidHeight, Error::InvalidDropsCount, Error::InvalidObjects,
                         Error::NoProjectParameters}));
        QVERIFY(manager.objects().empty());
        QCOMPARE(manager.height(), 32);
        QVERIFY(manager.parameters() == nullptr);

        // The printer manager answers with a definite false here, not with an empty optional.
        QCOMPARE(printerManager()->loadProject(QJsonObject(), {}), std::optional<bool>(false));
    }

    // Each row replaces one top-level key of the valid project and lists the complete set of
    // errors expected, so an extra error fails the row just as an absent one does.
    void keyChecks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<Errors>("errors");

        // A different minor number under major 1 is accepted, while a third part, another major
        // number or a JSON number in place of text is refused.
        QTest::newRow("version 1.0.0") << "Version" << QJsonValue("1.0.0") << Errors{Error::InvalidVersion};
        QTest::newRow("version 2") << "Version" << QJsonValue("2") << Errors{Error::InvalidVersion};
        QTest::newRow("version 1.5") << "Version" << QJsonValue("1.5") << Errors{};
        QTest::newRow("version as a number") << "Version" << QJsonValue(1.0) << Errors{Error::InvalidVersion};
        // Undefined stands for an absent key: QJsonObject removes a key that is set to Undefined.
        QTest::newRow("uid missing") << "UID" << QJsonValue(QJsonValue::Undefined) << Errors{Error::InvalidUID};
        QTest::newRow("uid negative") << "UID" << QJsonValue(-5) << Errors{Error::InvalidUID};
        // 4294967296 is 2 to the power of 32, one more than the largest unsigned 32-bit value; a
        // plain cast could turn it into 0.
        QTest::newRow("uid beyond 32 bits") << "UID" << QJsonValue(4294967296.0) << Errors{Error::InvalidUID};
        QTest::newRow("uid as an array") << "UID" << QJsonValue(QJsonArray{1}) << Errors{Error::InvalidUID};
        // The uid may be given as text, unlike the height, for which the text "32" is an error
        // further down.
        QTest::newRow("uid as a text") << "UID" << QJsonValue("12") << Errors{};
        QTest::newRow("width not whole") << "Width" << QJsonValue(30.5) << Errors{Error::InvalidWidth};
        QTest::newRow("width beyond int") << "Width" << QJsonValue(1e12) << Errors{Error::InvalidWidth};
        // 1e300 has no fractional part, so a test for whole numbers lets it through. The range has
        // to be checked before the conversion, because casting an out-of-range double to int is
        // undefined behaviour.
        QTest::newRow("width 1e300") << "Width" << QJsonValue(1e300) << Errors{Error::InvalidWidth};
        // The limits of int are tested from both sides: 2147483647 is the largest int and is
        // accepted, while -2147483649 is one below the smallest and is refused.
        QTest::newRow("height int maximum") << "Height" << QJsonValue(2147483647.0) << Errors{};
        QTest::newRow("height 1e300") << "Height" << QJsonValue(1e300) << Errors{Error::InvalidHeight};
        QTest::newRow("height below int") << "Height" << QJsonValue(-2147483649.0) << Errors{Error::InvalidHeight};
        QTest::newRow("height as a text") << "Height" << QJsonValue("32") << Errors{Error::InvalidHeight};
        QTest::newRow("drops count missing") << "DropsCount" << QJsonValue(QJsonValue::Undefined)
                                             << Errors{Error::InvalidDropsCount};
        QTest::newRow("printer type Unknown") << "PrinterType" << QJsonValue("Unknown")
                                             << Errors{Error::InvalidPrinterType};
        QTest::newRow("objects as an object") << "Objects" << QJsonValue(QJsonObject{}) << Errors{Error::InvalidObjects};
        QTest::newRow("parameters missing") << "ProjectParameters" << QJsonValue(QJsonValue::Undefined)
                                            << Errors{Error::NoProjectParameters};
        QTest::newRow("parameters as an array") << "ProjectParameters" << QJsonValue(QJsonArray{})
                                                << Errors{Error::NoProjectParameters};
        // A wrong type inside the parameters gives one general error, whereas values of the right
        // type but out of range are reported by name, as in the next row.
        QTest::newRow("parameters with a mistyped key")
            << "ProjectParameters" << QJsonValue(withKey(parameters(), "DotSize", "3"))
            << Errors{Error::InvalidProjectParameters};
        // DotSize is changed first, yet PrintDistance is expected first: the errors follow the
        // order of the manager's checks, not that of the edits.
        QTest::newRow("parameters out of range")
            << "ProjectParameters" << QJsonValue(withKey(withKey(parameters(), "DotSize", 9), "PrintDistance", 6000))
            << Errors{Error::PrintDistance, Error::DotSize};
    }

    void keyChecks()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(Errors, errors);

        ProjectManager manager;
        manager.loadProject(withKey(project(), key, value), {});
        QCOMPARE(manager.parametersErrors(), errors);
        // The written version is always the library's own.
        QCOMPARE(manager.toJson()[QStringLiteral("Version")].toString(), QStringLiteral("1.0"));
    }

    // A size that cannot be applied fails the printer's load, which would otherwise have no pictures.
    void printerLoadFailsForUnusableSize_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("loaded");

        // The control row: it sets the width the project already has, so the false results below
        // come from the size and not from the rest of the JSON.
        QTest::newRow("usable size") << "Width" << QJsonValue(200) << true;
        QTest::newRow("width 1e300") << "Width" << QJsonValue(1e300) << false;
        QTest::newRow("height 1e300") << "Height" << QJsonValue(1e300) << false;
        QTest::newRow("width 30.5") << "Width" << QJsonValue(30.5) << false;
        QTest::newRow("height missing") << "Height" << QJsonValue(QJsonValue::Undefined) << false;
    }

    void printerLoadFailsForUnusableSize()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(bool, loaded);

        const std::unique_ptr<PrinterInterface> printer = printerManager();
        QCOMPARE(printer->loadProject(withKey(project(), key, value), {}), std::optional<bool>(loaded));
    }

    void unusableValuesKeepTheCurrentOnes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");

        // Cutting 30.5 down to 30 would be a wrong result too; the value has to be ignored as a
        // whole.
        QTest::newRow("width 30.5") << "Width" << QJsonValue(30.5);
        QTest::newRow("width 1e12") << "Width" << QJsonValue(1e12);
        QTest::newRow("width missing") << "Width" << QJsonValue(QJsonValue::Undefined);
    }

    void unusableValuesKeepTheCurrentOnes()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);

        ProjectManager manager;
        // The first load sets a width of 321, which differs from the 200 in project(), so finding
        // 321 after the second load proves that the earlier value was kept.
        manager.loadProject(withKey(project(), "Width", 321), {});
        manager.loadProject(withKey(project(), key, value), {});
        QCOMPARE(manager.width(), 321);
    }

    // An unusable uid reads as 4294967295, which is also the largest valid uid. The returned
    // number cannot tell the two apart, so the valid column is checked against the recorded errors
    // instead.
    void uidOfAJson_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<unsigned int>("uid");
        QTest::addColumn<bool>("valid");

        QTest::newRow("number") << QJsonValue(77) << 77u << true;
        QTest::newRow("largest") << QJsonValue(4294967295.0) << 4294967295u << true;
        QTest::newRow("text") << QJsonValue("12") << 12u << true;
        // Text and booleans are converted rather than refused: "abc" becomes 0 and true becomes 1,
        // both without an error.
        QTest::newRow("text that is no number") << QJsonValue("abc") << 0u << true;
        QTest::newRow("true") << QJsonValue(true) << 1u << true;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << 4294967295u << false;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << 4294967295u << false;
        QTest::newRow("negative") << QJsonValue(-5) << 4294967295u << false;
        QTest::newRow("not whole") << QJsonValue(2.5) << 4294967295u << false;
    }

    void uidOfAJson()
    {
        QFETCH(QJsonValue, value);
        QFETCH(unsigned int, uid);
        QFETCH(bool, valid);

        ProjectManager manager;
        const QJsonObject json = withKey(project(), "UID", value);
        QCOMPARE(manager.uid(json), uid);
        // Asking for the uid of a JSON must only read it; the manager's own uid stays 0 until
        // loadProject runs.
        QCOMPARE(manager.uid(), 0u);

        manager.loadProject(json, {});
        QCOMPARE(!manager.parametersErrors().contains(Error::InvalidUID), valid);
        if (valid)
            QCOMPARE(manager.uid(), uid);
    }

    // The first load sets Merrin on a manager that has no type yet. The second JSON says Halvar,
    // and the type stays as it was.
    void printerTypeIsTakenOnlyWhileUnknown()
    {
        ProjectManager manager;
        manager.loadProject(withKey(project(), "PrinterType", "Merrin"), {});
        QCOMPARE(manager.printerType(), PrinterTypes::Merrin);
        manager.loadProject(project(), {});
        QCOMPARE(manager.printerType(), PrinterTypes::Merrin);
    }

    void unknownPrinterType_data()
    {
        QTest::addColumn<QJsonValue>("parameters");
        QTest::addColumn<Errors>("errors");

        // Parameters that are present cause no error of their own under an unknown type, although
        // they are not loaded either: parameters() stays null in both rows.
        QTest::newRow("parameters present") << QJsonValue(parameters()) << Errors{Error::InvalidPrinterType};
        QTest::newRow("parameters missing") << QJsonValue(QJsonValue::Undefined)
                                            << Errors{Error::InvalidPrinterType, Error::NoProjectParameters};
    }

    void unknownPrinterType()
    {
        // This local variable hides the parameters() helper for the rest of the function, so the
        // helper cannot be called here.
        QFETCH(QJsonValue, parameters);
        QFETCH(Errors, errors);

        ProjectManager manager;
        manager.loadProject(withKey(withKey(project(), "PrinterType", "Unknown"), "ProjectParameters", parameters),
                            {});
        QCOMPARE(manager.parametersErrors(), errors);
        QCOMPARE(manager.printerType(), PrinterTypes::Unknown);
        QVERIFY(manager.parameters() == nullptr);

        const QJsonObject saved = manager.toJson();
        QCOMPARE(saved[QStringLiteral("PrinterType")].toString(), QStringLiteral("Unknown"));
        // With no parameters object there is nothing to write, and the key is left out of the JSON
        // rather than saved empty.
        QVERIFY(!saved.contains(QStringLiteral("ProjectParameters")));
    }

    void modelWithoutParametersGetsDefaults()
    {
        ProjectManager manager;
        manager.loadProject(withKey(project(), "ProjectParameters", QJsonValue::Undefined), {});
        QCOMPARE(manager.parametersErrors(), Errors{Error::NoProjectParameters});
        QVERIFY(manager.parameters());
        // The project used here normally asks for 2 repetitions, so 1 shows that the parameters
        // hold defaults for the known printer type.
        QCOMPARE(manager.parameters()->textRepetitions(), 1);

        // The defaults do not make the load a success for the printer: it still returns false. The
        // unchanged project on the next check returns true, which ties the failure to the
        // parameters.
        QCOMPARE(printerManager()->loadProject(withKey(project(), "ProjectParameters", QJsonValue::Undefined), {}),
                 std::optional<bool>(false));
        QCOMPARE(printerManager()->loadProject(project(), {}), std::optional<bool>(true));
    }

    void unusableObjects_data()
    {
        QTest::addColumn<QJsonArray>("objects");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<ObjectErrors>("errors");
        QTest::addColumn<bool>("printerResult");

        // Elements that never became objects have no uid, so their problem is filed under -1. The
        // entry does not grow with their number: the row with 7 and "text" drops two elements and
        // still expects a single DataCorruption.
        const ObjectErrors dropped{{-1, {ObjectInterface::ObjectParameters::DataCorruption}}};
        QTest::newRow("unknown type is skipped")
            << QJsonArray{withKey(shape(4, 0), "Type", "Circle"), shape(5, 0)} << 1 << dropped << true;
        QTest::newRow("type missing") << QJsonArray{withKey(shape(4, 0), "Type", QJsonValue::Undefined)} << 0
                                      << dropped << true;
        QTest::newRow("element that is no object") << QJsonArray{7, "text"} << 0 << dropped << true;
        // An object with an unreadable property is kept and the problem filed under its uid. This
        // fails the printer's load, while elements dropped altogether do not.
        QTest::newRow("refused properties stay")
            << QJsonArray{withKey(shape(4, 0), "X", 1.5)} << 1
            << ObjectErrors{{4, {ObjectInterface::ObjectParameters::DataCorruption}}} << false;
        // X of 1.5 would leave DataCorruption, but the width of 0 is found by the object's own
        // validation, whose result overwrites the entry, so only Width remains.
        QTest::newRow("own validation replaces the entry")
            << QJsonArray{withKey(withKey(shape(4, 0), "X", 1.5), "Width", 0)} << 1
            << ObjectErrors{{4, {ObjectInterface::ObjectParameters::Width}}} << false;
    }

    void unusableObjects()
    {
        QFETCH(QJsonArray, objects);
        QFETCH(int, loaded);
        QFETCH(ObjectErrors, errors);
        QFETCH(bool, printerResult);

        const QJsonObject json = withKey(project(), "Objects", objects);
        ProjectManager manager;
        manager.loadProject(json, {});
        QCOMPARE(int(manager.objects().size()), loaded);
        QCOMPARE(manager.objectsErrors(), errors);
        QCOMPARE(printerManager()->loadProject(json, {}), std::optional<bool>(printerResult));
    }

    // A project of more elements than maximumProjectObjects is refused before any object is made, so a
    // file of tiny objects cannot take gigabytes; exactly that many are read.
    void objectLimit_data()
    {
        QTest::addColumn<qsizetype>("elements");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<Errors>("errors");
        QTest::addColumn<int>("nextUid");
        QTest::addColumn<bool>("printerResult");

        // Loading just 2 objects is right at the limit, as the remaining elements are fillers, and
        // skipping them adds nothing to the project's own errors. The next uid is 18, after the 17
        // in the file. The elements column is a qsizetype, so the constant streamed into it must
        // have that type.
        QTest::newRow("exactly the limit -> read") << maximumProjectObjects << 2 << Errors{} << 18 << true;
        QTest::newRow("one more -> refused, no object made")
            << maximumProjectObjects + 1 << 0 << Errors{Error::TooManyObjects} << 1 << false;
    }

    void objectLimit()
    {
        QFETCH(qsizetype, elements);
        QFETCH(int, loaded);
        QFETCH(Errors, errors);
        QFETCH(int, nextUid);
        QFETCH(bool, printerResult);

        // Two objects, then elements that are no objects: each is skipped at no cost, so the array stays cheap.
        QJsonArray objects{shape(4, 0), shape(17, 20)};
        while (objects.size() < elements)
            objects.append(0);
        const QJsonObject json = withKey(project(), "Objects", objects);

        ProjectManager manager;
        manager.loadProject(json, {});
        QCOMPARE(manager.parametersErrors(), errors);
        QCOMPARE(int(manager.objects().size()), loaded);
        // No uid of the file was ever taken when nothing was made.
        QCOMPARE(manager.addObject(ObjectInterface::PrintoutsObject::Shape, {})->uid(), nextUid);

        const std::unique_ptr<PrinterInterface> printer = printerManager();
        QCOMPARE(printer->loadProject(json, {}), std::optional<bool>(printerResult));
        QCOMPARE(int(printer->objects().size()), loaded);
    }

    // The earlier object keeps the uid, the later ones get new uids above every uid of the file, and
    // the load warns without failing.
    void sameUidTwice()
    {
        // The highest uid in the file is 9, so numbering goes on at 10. The second 4 becomes 10, 9
        // is kept, the third 4 becomes 11, and the object added afterwards gets 12. The x values
        // tell which object received which uid, and the list keeps the file's order.
        const QJsonArray objects{shape(4, 0), shape(4, 50), shape(9, 30), shape(4, 70)};
        const QJsonObject json = withKey(project(), "Objects", objects);
        ProjectManager manager;
        manager.loadProject(json, {});
        QCOMPARE(manager.objectsUID(), (std::list<int>{4, 10, 9, 11}));
        QCOMPARE(manager.object(4)->x(), 0);
        QCOMPARE(manager.object(10)->x(), 50);
        QCOMPARE(manager.object(11)->x(), 70);
        QCOMPARE(manager.parametersErrors(), Errors{Error::RepeatedObjectUID});
        QCOMPARE(manager.addObject(ObjectInterface::PrintoutsObject::Shape, {})->uid(), 12);
        QCOMPARE(printerManager()->loadProject(json, {}), std::optional<bool>(true));
    }

    // A file as the program wrote it when a rehearsal between the load and an edit had set the uids
    // back: the added rectangle holds uid 3 beside the text that held it first.
    void fileWithRepeatedUidIsMended()
    {
        QFile file(QStringLiteral(TESSEN_TEST_DATA_DIR "/repeated-uid.pro"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A file that does not parse gives an empty object here, which would then fail the
        // comparison of errors below.
        const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
        ProjectManager manager;
        manager.loadProject(stored, {});
        QCOMPARE(manager.parametersErrors(), Errors{Error::RepeatedObjectUID});

        const std::list<ObjectInterface*> objects = manager.objects();
        // Mending changes uids only; no object of the file may be lost.
        QCOMPARE(int(objects.size()), stored.value(QStringLiteral("Objects")).toArray().size());
        std::set<int> uids;
        for (ObjectInterface* object : objects) {
            // insert() returns false in second when the uid was already in the set, so a repeat
            // fails and names the object. The lookup after it checks that the uid leads back to
            // the very same object.
            QVERIFY2(uids.insert(object->uid()).second, qPrintable(object->name()));
            QCOMPARE(manager.object(object->uid()), object);
        }
        // The new uids must be part of what is saved, so that opening the saved project gives no
        // warning and the same uids in the same order.
        const QJsonObject saved = manager.toJson();
        ProjectManager reopened;
        reopened.loadProject(saved, {});
        QCOMPARE(reopened.parametersErrors(), Errors{});
        QCOMPARE(reopened.objectsUID(), manager.objectsUID());
    }

    void objectUidsOutsideTheRange_data()
    {
        QTest::addColumn<QJsonValue>("uid");
        QTest::addColumn<std::list<int>>("loaded");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<bool>("corrupt");
        QTest::addColumn<std::list<int>>("added");

        // The odd object sits between uids 4 and 17. A refused id is replaced by 18, one above the
        // highest usable uid, and the next two additions get 19 and 20.
        const std::list<int> renumbered{4, 18, 17};
        QTest::newRow("-1") << QJsonValue(-1) << renumbered << true << false << std::list<int>{19, 20};
        QTest::newRow("0") << QJsonValue(0) << renumbered << true << false << std::list<int>{19, 20};
        QTest::newRow("3000000000") << QJsonValue(3000000000.0) << renumbered << true << false
                                    << std::list<int>{19, 20};
        // The largest int is itself not allowed as an object uid; the highest usable one is
        // 2147483646.
        QTest::newRow("2147483647") << QJsonValue(2147483647.0) << renumbered << true << false
                                    << std::list<int>{19, 20};
        // The highest usable id is kept; past it the lowest free ids are given.
        QTest::newRow("2147483646 then add") << QJsonValue(2147483646.0) << std::list<int>{4, 2147483646, 17}
                                             << false << false << std::list<int>{1, 2};
        // A value that is not a whole number counts as corrupt data besides being renumbered,
        // whereas whole numbers outside the range bring the warning alone.
        QTest::newRow("1.5") << QJsonValue(1.5) << renumbered << true << true << std::list<int>{19, 20};
        QTest::newRow("\"7\"") << QJsonValue(QStringLiteral("7")) << renumbered << true << true
                               << std::list<int>{19, 20};
    }

    // An id no object may hold is given a new one, as a repeated id is, with the same warning;
    // adding afterwards never gives an id outside the range nor one an object holds.
    void objectUidsOutsideTheRange()
    {
        QFETCH(QJsonValue, uid);
        QFETCH(std::list<int>, loaded);
        QFETCH(bool, warned);
        QFETCH(bool, corrupt);
        QFETCH(std::list<int>, added);

        const QJsonObject odd = withKey(shape(5, 50), "UID", uid);
        const QJsonObject json = withKey(project(), "Objects", QJsonArray{shape(4, 0), odd, shape(17, 20)});
        ProjectManager manager;
        manager.loadProject(json, {});
        QCOMPARE(manager.objectsUID(), loaded);
        // The second uid in the list must belong to the object placed at x 50, which shows that
        // the odd object was renumbered and not one of its neighbours.
        QCOMPARE(manager.object(*std::next(loaded.begin()))->x(), 50);
        QCOMPARE(manager.parametersErrors(), warned ? Errors{Error::RepeatedObjectUID} : Errors{});
        ObjectErrors errors;
        // The problem is filed under the new uid, 18, which is the one the odd object gets in both
        // corrupt rows.
        if (corrupt)
            errors.insert(18, {ObjectInterface::ObjectParameters::DataCorruption});
        QCOMPARE(manager.objectsErrors(), errors);

        // Each addition sees the objects added before it. With 2147483646 taken there is no higher
        // uid left, so the search starts from the bottom and gives 1, then 2, as only 4 and 17 are
        // held there.
        std::list<int> given;
        for (std::size_t i = 0; i < added.size(); ++i)
            given.push_back(manager.addObject(ObjectInterface::PrintoutsObject::Shape, {})->uid());
        QCOMPARE(given, added);
        std::set<int> uids;
        for (ObjectInterface* object : manager.objects()) {
            QVERIFY(object->uid() >= 1 && object->uid() <= 2147483646);
            QVERIFY(uids.insert(object->uid()).second);
            QCOMPARE(manager.object(object->uid()), object);
        }

        ProjectManager reopened;
        reopened.loadProject(manager.toJson(), {});
        QCOMPARE(reopened.parametersErrors(), Errors{});
        QCOMPARE(reopened.objectsUID(), manager.objectsUID());
    }

    void uidsContinueAfterTheHighestLoaded()
    {
        ProjectManager manager;
        manager.loadProject(project(), {});
        QCOMPARE(manager.addObject(ObjectInterface::PrintoutsObject::Special, {})->uid(), 18);
    }

    // These rows name no expected errors; what counts is that loading, drawing and saving all come
    // to an end.
    void malformedProjectsLoadWithoutHarm_data()
    {
        QTest::addColumn<QJsonObject>("json");

        QTest::newRow("negative size") << withKey(withKey(project(), "Width", -5), "Height", -7);
        QTest::newRow("zero size") << withKey(withKey(project(), "Width", 0), "Height", 0);
        // Each side fits an int and passes the check on the number, but the area is 4 times 10 to
        // the power of 18, far beyond 32 bits.
        QTest::newRow("huge print area") << withKey(withKey(project(), "Width", 2000000000), "Height", 2000000000);
        QTest::newRow("huge object")
            << withKey(project(), "Objects", QJsonArray{withKey(withKey(shape(4, 0), "Width", 2000000000), "Height", 2000000000)});
        QTest::newRow("object far away")
            << withKey(project(), "Objects", QJsonArray{withKey(shape(4, 0), "X", -2000000000)});
        QTest::newRow("everything mistyped")
            << QJsonObject{{"Version", QJsonArray{}}, {"UID", QJsonObject{}}, {"Width", "wide"}, {"Height", true},
                           {"PrinterType", 1}, {"DropsCount", -3}, {"ProjectParameters", "none"}, {"Objects", 5}};
    }

    void malformedProjectsLoadWithoutHarm()
    {
        QFETCH(QJsonObject, json);

        ProjectManager manager;
        manager.loadProject(json, {});
        // Drawing is part of the test, since sizes and positions that load without trouble are
        // first turned into pixels here.
        manager.render();
        const QJsonObject saved = manager.toJson();
        // Even where "Objects" was the number 5, the saved project has the key again.
        QVERIFY(saved.contains(QStringLiteral("Objects")));
    }
};

// Supplies main(). The class with Q_OBJECT is defined in a .cpp file, so its generated moc code
// has to be included after the definition for the test to link.
QTEST_MAIN(TestProjectJson)
#include "tst_projectjson.moc"
