/*
 * Tests how a project is drawn into a printer's image buffers. Helpers build project JSON from the
 * editor's own defaults, `printer` loads it into a manager, and the tests compare buffers pixel by
 * pixel along with the reported statuses. The core idea is to give two or three managers the same
 * project, data and clock, draw with chosen refresh modes in one and whole in another, and expect
 * the same result. A printout is rendered first; `onNextPrintout` and then `onPrintoutFinish` move
 * the counters and received data on. The clock and the script paths are shared by the managers of
 * the process, so the tests set the clock before rendering and restore the paths afterwards.
 */
#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/communicationportinterface.h"
#include "interfaces/textobjectinterface.h"
#include "objects/variableobject.h"
#include "project/projectmanager.h"
#include "project/projectmanagerfactory.h"
#include "project/projectmanagertimeengine.h"
#include "support/scripttimelimit.h"
#include "variables/variablecontent.h"

#include <QFile>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <thread>

using Status = ObjectInterface::ObjectStatus;
using Kind = ObjectInterface::PrintoutsObject;
using VariableKind = ObjectInterface::PrintoutsObjectVariableType;
using Mode = PrinterInterface::RenderMode;
using Statuses = std::list<std::pair<int, Status>>;

// Lets a mode list travel through QVariant, which `QTest::addColumn` and `QFETCH` need. The macro
// specialises a Qt template, so it has to stand at global scope, before the first use of the type
// in a test table.
Q_DECLARE_METATYPE(std::list<PrinterInterface::RenderMode>)

namespace {

// Colours are ARGB with full alpha, so they never equal the value 0, a fully transparent pixel,
// which the tests read as "nothing drawn here". Filled shapes come out black, and an empty project
// white.
constexpr QRgb black = 0xff000000;
constexpr QRgb white = 0xffffffff;
// Red appears in no drawing of these tests. A marker pixel that survives a render therefore proves
// that its place was not drawn again, and one that is gone proves that it was.
constexpr QRgb marker = 0xffff0000;

// Takes the JSON by value, so one default object can be placed several times under different UIDs.
// The UID has to be unique within a project, because the tests find objects and match statuses by
// it.
QJsonObject placed(QJsonObject json, int uid, const QRect& frame, const QString& autoSize = QStringLiteral("FitContentToFrame"))
{
    json[QStringLiteral("UID")] = uid;
    json[QStringLiteral("X")] = frame.x();
    json[QStringLiteral("Y")] = frame.y();
    json[QStringLiteral("Width")] = frame.width();
    json[QStringLiteral("Height")] = frame.height();
    json[QStringLiteral("Name")] = QStringLiteral("Object %1").arg(uid);
    json[QStringLiteral("AutoSize")] = autoSize;
    return json;
}

// A valid object JSON with the editor's defaults for the type and engine.
QJsonObject defaults(Kind type, VariableKind variableType = VariableKind::None)
{
    // A throwaway project holding just this object. Its JSON is a copy, so it outlives the editor;
    // `first()` relies on `addObject` having added exactly one object.
    ProjectManager editor;
    editor.createProject(PrinterTypes::Halvar, 100, 16);
    editor.addObject(type, variableType);
    return editor.toJson().value(QStringLiteral("Objects")).toArray().first().toObject();
}

struct ShapeLook
{
    QString type = QStringLiteral("Rectangle");
    bool filled = true;
    bool inverted = false;
    bool transparent = true;
};

// Builds on the defaults of a shape and replaces the whole "Shape" sub-object, so the keys "Type",
// "LineWidth", "IsFilled" and "IsInvert" must be given together.
QJsonObject shape(int uid, const QRect& frame, const ShapeLook& look)
{
    QJsonObject json = placed(defaults(Kind::Shape), uid, frame);
    json[QStringLiteral("Transparency")] = look.transparent;
    json[QStringLiteral("Shape")] = QJsonObject{
        {"Type", look.type}, {"LineWidth", 1}, {"IsFilled", look.filled}, {"IsInvert", look.inverted}};
    return json;
}

// With `filled` false this gives a one pixel wide outline, whose inside lets the objects below it
// show.
QJsonObject filledRectangle(int uid, const QRect& frame, bool filled = true)
{
    return shape(uid, frame, {QStringLiteral("Rectangle"), filled});
}

// Sets the engine's JSON inside the type sub-object ("Text" or "Barcode").
QJsonObject withEngine(QJsonObject json, const QString& engineKey, const QJsonObject& engine)
{
    // The type name is also the key of the sub-object, so the same code serves texts and barcodes.
    // `toObject` returns a copy, which is why the changed sub-object has to be written back into
    // the JSON.
    const QString typeKey = json.value(QStringLiteral("Type")).toString();
    QJsonObject typeObject = json.value(typeKey).toObject();
    typeObject[engineKey] = engine;
    json[typeKey] = typeObject;
    return json;
}

// One section counting up by 1 from `start`. Without fill-in the value has as many characters as
// digits: 9 is followed by 10, one digit wider, which the tests use to make a text grow between
// two printouts.
QJsonObject counterEngine(int start, int max = 99)
{
    const QJsonObject section{{"Min", 0},           {"Max", max},        {"StartValue", start},
                              {"Step", 1},          {"Direction", "Up"}, {"StartMode", "StartValue"},
                              {"FillIn", "Without"}, {"Visible", true},  {"Suffix", ""}};
    return {{"GlobalObjectName", ""}, {"Sections", QJsonArray{section}}, {"ReversedSectionSequence", false}};
}

// A counter text with one section 0..99 that starts at `start` on every print start.
QJsonObject counterText(int uid, const QRect& frame, int start, const QString& autoSize = QStringLiteral("FitContentToFrame"))
{
    return withEngine(placed(defaults(Kind::Text, VariableKind::Counter), uid, frame, autoSize),
                      QStringLiteral("Counter"), counterEngine(start));
}

// A received-data text that keeps up to 50 data and prints nothing while none waits.
QJsonObject portText(int uid, const QRect& frame, const QString& script = {}, bool buffering = true)
{
    QJsonObject json = placed(defaults(Kind::Text, VariableKind::CommunicationPort), uid, frame);
    // Starts from the engine's default JSON and changes four keys, so the other settings stay
    // valid. `withEngine` then puts the engine back as a whole.
    QJsonObject engine = json.value(QStringLiteral("Text")).toObject().value(QStringLiteral("CommunicationPort")).toObject();
    engine[QStringLiteral("IsDataBufferingOn")] = buffering;
    engine[QStringLiteral("BufferSize")] = 50;
    engine[QStringLiteral("NoDataAction")] = QStringLiteral("PrintBlankField");
    engine[QStringLiteral("Script")] = script;
    return withEngine(json, QStringLiteral("CommunicationPort"), engine);
}

// A received-data text or barcode that keeps up to 50 data and does `action` while none waits.
QJsonObject portObject(Kind type, int uid, const QRect& frame, const QString& action)
{
    QJsonObject json = placed(defaults(type, VariableKind::CommunicationPort), uid, frame);
    // Unlike `portText`, reads the sub-object's name from the JSON, since the object may be a
    // barcode. The script is left at its default.
    const QString typeKey = json.value(QStringLiteral("Type")).toString();
    QJsonObject engine = json.value(typeKey).toObject().value(QStringLiteral("CommunicationPort")).toObject();
    engine[QStringLiteral("IsDataBufferingOn")] = true;
    engine[QStringLiteral("BufferSize")] = 50;
    engine[QStringLiteral("NoDataAction")] = action;
    return withEngine(json, QStringLiteral("CommunicationPort"), engine);
}

// A text or barcode without a variable whose script appends the word of the printout.
QJsonObject scriptedObject(Kind type, int uid, const QRect& frame, const QString& content, const QString& autoSize)
{
    QJsonObject json = placed(defaults(type), uid, frame, autoSize);
    const QString typeKey = json.value(QStringLiteral("Type")).toString();
    QJsonObject typeObject = json.value(typeKey).toObject();
    // Must be the name that `ScriptFolder::name` gives its file, or the library finds no script
    // for the object.
    typeObject[QStringLiteral("Script")] = QStringLiteral("script.php");
    typeObject[QStringLiteral("Content")] = content;
    json[typeKey] = typeObject;
    return json;
}

// A project as the editor saves it, with valid parameters, holding the objects.
QJsonObject project(const QJsonArray& objects, int width = 100, int height = 16,
                    const QString& printer = QStringLiteral("Halvar"))
{
    // The project is created for a known printer, and the printer name is replaced in the JSON
    // afterwards. That way a test can ask for a name the editor could not create, such as
    // "Unknown".
    ProjectManager editor;
    editor.createProject(PrinterTypes::Halvar, width, height);
    QJsonObject json = editor.toJson();
    json[QStringLiteral("PrinterType")] = printer;
    json[QStringLiteral("Objects")] = objects;
    return json;
}

// The caller owns the manager. `buffers` is the number of images it keeps, so valid buffer indexes
// run from 0 to `buffers` - 1. Nothing is drawn yet: after loading, the buffers are still
// transparent.
std::unique_ptr<PrinterInterface> printer(int buffers, const QJsonObject& json)
{
    std::unique_ptr<PrinterInterface> manager(ProjectManagerFactory().createProjectManager<PrinterInterface*>(buffers));
    manager->loadProject(json, {});
    return manager;
}

// The next printout into buffer 0 drawn where it changed, and the same printout drawn whole.
std::pair<QImage, QImage> nextPrintoutBothWays(PrinterInterface& manager)
{
    // The printout moves on once, before both renders. A second call between them would advance
    // the counters and the two images would show different values.
    manager.onNextPrintout();
    manager.render({Mode::AllVariables}, 0);
    // Has to be a copy: the whole render that follows draws into the same buffer, and a reference
    // would then compare that drawing with itself.
    const QImage incremental = *manager.getImage(0);
    manager.render(0);
    return {incremental, *manager.getImage(0)};
}

// Compares alpha too, so colour 0 counts the transparent pixels and not the opaque black ones.
int countColour(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

// Returns null for an unknown UID. The helpers below use the result without a check, so they must
// be given a UID the project holds.
ObjectInterface* objectWithUid(PrinterInterface& manager, int uid)
{
    for (ObjectInterface* object : manager.objects())
        if (object->uid() == uid)
            return object;
    return nullptr;
}

// Gives the text as of the last refresh, which may lag behind the engine: after `onNextPrintout`
// the old value remains until a render refreshes the object. The UID must belong to a text or
// barcode, as the cast gives null for a shape.
QString refreshedContent(PrinterInterface& manager, int uid)
{
    return dynamic_cast<VariableObject*>(objectWithUid(manager, uid))->refreshedContent();
}

// The engine belongs to the object, so the pointer must not be used after the object is deleted or
// another project is loaded. For an object with another kind of engine the result is null.
CommunicationPortInterface* port(PrinterInterface& manager, int uid)
{
    return dynamic_cast<CommunicationPortInterface*>(dynamic_cast<VariableObject*>(objectWithUid(manager, uid))->variableEngine());
}

// The width a counter text that fits its frame to its content has with the given value.
int counterWidth(int value)
{
    // The 5 pixel frame is just a start; rendering fits it to the content. The width is measured
    // rather than written down because it depends on the font.
    auto manager = printer(1, project({counterText(1, QRect(0, 0, 5, 16), value, QStringLiteral("FitFrameToContent"))}, 200));
    manager->render(0);
    return objectWithUid(*manager, 1)->width();
}

// What a random project holds beside its counters, clocks, ports, plain texts and shapes.
struct Extras
{
    // Texts and barcodes without a variable whose script gives each printout its content.
    int scripted = 0;
    // Texts and barcodes whose port skips a printout without data or prints a blank or the last datum.
    bool waitingPorts = false;
};

// A project of varied objects over two to four layers, all drawn from the seed.
QJsonObject randomProject(quint32 seed, const Extras& extras = {})
{
    // The seed alone decides the project, so a row named after its seed can be run again. Adding,
    // removing or moving a draw changes what every seed stands for from that point on.
    QRandomGenerator random(seed);
    const auto pick = [&random](const QStringList& texts) { return texts.at(random.bounded(int(texts.size()))); };
    const QStringList autoSizes{"FitContentToFrame", "FitFrameToContent", "WithoutScaling"};
    QJsonArray objects;
    // The upper bound is exclusive: 6 to 25 objects, enough for both objects that
    // `Extras::scripted` asks for in these tests.
    const int count = random.bounded(6, 26);
    for (int uid = 1; uid <= count; ++uid) {
        // The frames go beyond the 240 x 32 project on every side, so some objects are cut off or
        // lie outside and report a status, which the comparison then covers as well.
        const QRect frame(random.bounded(-10, 230), random.bounded(-4, 28), random.bounded(4, 60), random.bounded(4, 32));
        QJsonObject json;
        // Out of a hundred objects about 25 are counter texts, 10 clocks, 10 ports, 7 counter
        // barcodes, 6 plain texts and 42 shapes.
        const int kind = random.bounded(100);
        if (kind < 25) {
            // Near a change of digit count, so counters grow and, at 99, shrink again.
            const int start = QList<int>{7, 8, 9, 97, 98, 99}.at(random.bounded(6));
            // With a maximum of 999 a counter past 99 goes on to three digits; with 99 it starts
            // over with one digit. So frames both grow and shrink within the 30 printouts of a
            // row.
            json = withEngine(placed(defaults(Kind::Text, VariableKind::Counter), uid, frame, pick(autoSizes)),
                              QStringLiteral("Counter"), counterEngine(start, random.bounded(2) ? 99 : 999));
        } else if (kind < 35) {
            json = placed(defaults(Kind::Text, VariableKind::DateTime), uid, frame, pick(autoSizes));
        } else if (kind < 45) {
            json = portText(uid, frame);
            json[QStringLiteral("AutoSize")] = pick(autoSizes);
        } else if (kind < 52) {
            // Starts from 95 to 99, so the content goes from two to three digits within the first
            // five printouts.
            json = withEngine(placed(defaults(Kind::Barcode, VariableKind::Counter), uid, frame, pick(autoSizes)),
                              QStringLiteral("Counter"), counterEngine(random.bounded(95, 100), 999));
        } else if (kind < 58) {
            json = placed(defaults(Kind::Text), uid, frame, pick(autoSizes));
        } else {
            ShapeLook look{pick({"Rectangle", "Ellipse", "Line"}), random.bounded(2) == 0, false, random.bounded(3) != 0};
            // Inversion is drawn only for transparent shapes; an opaque inverted shape never
            // occurs in a random project.
            look.inverted = look.transparent && random.bounded(2) == 0;
            json = shape(uid, frame, look);
        }
        // Replaces the object made above but keeps its UID and frame. The draws already made for
        // the dropped object still count, so `kind` no longer tells what the object is from here
        // on.
        if (uid <= extras.scripted) {
            // Most fit their frame to the content, which changes its width with the word.
            const Kind type = uid == 1 || random.bounded(2) == 0 ? Kind::Text : Kind::Barcode;
            json = scriptedObject(type, uid, frame, QString::number(random.bounded(10)),
                                  random.bounded(3) == 0 ? pick(autoSizes) : QStringLiteral("FitFrameToContent"));
        } else if (extras.waitingPorts && random.bounded(3) == 0) {
            const Kind type = random.bounded(3) == 0 ? Kind::Text : Kind::Barcode;
            // Listing "SkipPrintout" twice gives it half of the picks, so that printouts which
            // wait for data are common.
            json = portObject(type, uid, frame, pick({"SkipPrintout", "SkipPrintout", "PrintBlankField", "PrintLastMessage"}));
            json[QStringLiteral("AutoSize")] = pick(autoSizes);
        }
        json[QStringLiteral("Z")] = random.bounded(1, 5);
        // A shape keeps the transparency of its `ShapeLook`, since changing it here could give an
        // opaque inverted one. The type is looked up as well as `kind` because a scripted or port
        // object may have replaced a shape.
        if (kind < 58 || json.value(QStringLiteral("Type")).toString() != QStringLiteral("Shape"))
            json[QStringLiteral("Transparency")] = random.bounded(3) != 0;
        // One object in four is turned by 90, 180 or 270 degrees, which swaps or mirrors the area
        // a change of width affects.
        if (random.bounded(4) == 0)
            json[QStringLiteral("RotationAngle")] = 90 * random.bounded(1, 4);
        objects.append(json);
    }
    return project(objects, 240, 32);
}

// A PHP script made the library's scripts folder while the fixture lives; without an interpreter
// the library finds the script but cannot run it.
class ScriptFolder
{
public:
    // The old paths are read in the initialiser list, before the body overwrites them. The paths
    // are set through a short-lived ProjectManager yet hold for managers made later, so the
    // fixture has to be created before the managers of a test and, as a local variable, is then
    // destroyed after them.
    ScriptFolder(const QByteArray& script, bool runnable)
        : m_scripts(ProjectManager::scriptsFilesDirectoryPathStatic())
        , m_interpreter(ProjectManager().phpInterpreterPath())
        , m_tmp(ProjectManager().tmpPath())
    {
        // Closed explicitly, so that the whole script is on disk before the library is pointed at
        // the folder.
        QFile file(m_folder.filePath(name()));
        file.open(QIODevice::WriteOnly);
        file.write(script);
        file.close();
        ProjectManager manager;
        manager.setScriptsFilesDirectoryPath(m_folder.path());
        // The path for the case that cannot run names a file that is never created in the new
        // folder, so starting it fails on every machine, with or without PHP installed.
        manager.setPhpInterpreterPath(runnable ? QStandardPaths::findExecutable(QStringLiteral("php"))
                                               : m_folder.filePath(QStringLiteral("no-interpreter")));
        manager.setTmpPath(m_folder.path());
    }
    // The body runs before the members are destroyed, so the library gets its old paths back
    // before the temporary folder is removed.
    ~ScriptFolder()
    {
        ProjectManager manager;
        manager.setScriptsFilesDirectoryPath(m_scripts);
        manager.setPhpInterpreterPath(m_interpreter);
        manager.setTmpPath(m_tmp);
    }
    // A copy would restore the paths while the other object still needs its own.
    ScriptFolder(const ScriptFolder&) = delete;
    ScriptFolder& operator=(const ScriptFolder&) = delete;

    QString name() const { return QStringLiteral("script.php"); }
    // The word the script appends to the content, read by every run until the next word.
    void setWord(const QString& word)
    {
        // Opening for writing alone empties the file, so nothing of a longer earlier word stays
        // behind. The file is closed when the function returns, which makes the word complete for
        // the next render.
        QFile file(m_folder.filePath(QStringLiteral("word.txt")));
        file.open(QIODevice::WriteOnly);
        file.write(word.toUtf8());
    }

private:
    // Declared first and so destroyed last: the time limit covers the whole life of the folder and
    // the paths.
    const ScriptTimeLimit m_timeLimit;
    QTemporaryDir m_folder;
    QString m_scripts;
    QString m_interpreter;
    QString m_tmp;
};

// The fixture cannot be copied; returning it works because C++17 builds the object directly in the
// caller's variable. The script's text does not matter here, as no interpreter ever reads it.
ScriptFolder failingScript()
{
    return ScriptFolder("<?php\n", false);
}

// The first argument is the content and the second the file for the result. With content "7" and
// word "33" the result is "733"; without a word file the content passes through as it is. The word
// file is looked up beside the script, where `setWord` writes it.
const QByteArray wordScript
    = "<?php $w = @file_get_contents(__DIR__ . '/word.txt'); file_put_contents($argv[2], $argv[1] . ($w === false ? '' : $w));";

// Whether every scripted object without a variable holds its content with the word appended: a
// run that took longer than the time limit leaves the content alone, which the other face may not.
bool scriptsRan(PrinterInterface& manager, const QString& word)
{
    for (ObjectInterface* object : manager.objects()) {
        auto* variableObject = dynamic_cast<VariableObject*>(object);
        // Objects with an engine are left out because their text comes from a counter, clock or
        // datum, not from the fixed content.
        if (!variableObject || variableObject->variableEngine() || variableObject->script().isEmpty())
            continue;
        auto* text = dynamic_cast<TextObjectInterface*>(object);
        // An object that gets here is a text or a barcode; the second cast relies on that.
        const QString content = text ? text->content() : dynamic_cast<BarcodeObjectInterface*>(object)->content();
        // With an empty word a script that ran and one that did not give the same text, so such a
        // printout passes either way and is harmless to the comparison of the two managers.
        if (variableObject->refreshedContent() != content + word)
            return false;
    }
    return true;
}

// Every port object gets the same datum. Whoever compares managers must feed each of them the same
// data before rendering, or their buffers drift apart.
void feed(PrinterInterface& manager, const QString& datum)
{
    for (ObjectInterface* object : manager.objects()) {
        auto* variableObject = dynamic_cast<VariableObject*>(object);
        // The type is checked before `port` is called, so its casts succeed for each object that
        // reaches it.
        if (variableObject && variableObject->variableType() == VariableKind::CommunicationPort)
            port(manager, object->uid())->addToBuffer(datum);
    }
}

// Finds the topmost differing pixel, and the leftmost one in that row. The colours are printed as
// hexadecimal ARGB, so ffffffff instead of 0 means white where the whole render left the pixel
// transparent.
QString firstDifference(const QImage& incremental, const QImage& full)
{
    for (int y = 0; y < full.height(); ++y) {
        for (int x = 0; x < full.width(); ++x) {
            if (incremental.pixel(x, y) != full.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(incremental.pixel(x, y), 8, 16)
                    .arg(full.pixel(x, y), 8, 16);
        }
    }
    // Reached when no pixel covered by `full` differs. That is also so for equal images, whose
    // message is built but not shown.
    return QStringLiteral("sizes differ");
}

}

// Qt Test runs each private slot as a test; a slot ending in `_data` fills a table first, and the
// test of that name then runs once per row. Each test makes its own managers, so no drawn state
// passes from one to the next.
class TestPrinterFace : public QObject
{
    Q_OBJECT

private slots:
    void badBufferIndexes_data()
    {
        // The managers of this test have two buffers, so 2 is the first index past the end.
        QTest::addColumn<int>("buffer");
        QTest::newRow("negative") << -1;
        QTest::newRow("one past the last") << 2;
        QTest::newRow("far beyond") << 5;
    }

    void badBufferIndexes()
    {
        QFETCH(int, buffer);
        auto manager = printer(2, project({filledRectangle(1, QRect(2, 2, 10, 10))}));
        // A bad index gives an empty result of the matching kind: null, -1, a null image or no
        // statuses. Since a successful render without trouble also returns no statuses, the pixel
        // counts below are what shows that nothing was drawn.
        QCOMPARE(manager->getImage(buffer), nullptr);
        QCOMPARE(manager->getPrintoutWidth(buffer), -1);
        QVERIFY(manager->printoutPreviewData(buffer).isNull());
        QVERIFY(manager->render(buffer).empty());
        QVERIFY(manager->render({Mode::Full}, buffer).empty());
        // Nothing was drawn into any buffer.
        QCOMPARE(countColour(*manager->getImage(0), 0), 100 * 16);
        QCOMPARE(countColour(*manager->getImage(1), 0), 100 * 16);
    }

    // A render without modes draws one buffer and passes the picture to the others, here from the
    // middle one to both neighbours. The filled 10 x 10 rectangle gives the 100 black pixels.
    void fullRenderCopiesIntoEveryBuffer()
    {
        auto manager = printer(3, project({filledRectangle(1, QRect(2, 2, 10, 10))}));
        QVERIFY(manager->render(1).empty());
        const QImage drawn = *manager->getImage(1);
        QCOMPARE(countColour(drawn, black), 100);
        QCOMPARE(*manager->getImage(0), drawn);
        QCOMPARE(*manager->getImage(2), drawn);
        QCOMPARE(manager->getPrintoutWidth(2), 100);
    }

    void emptyProjectIsWhite()
    {
        auto full = printer(2, project({}));
        QVERIFY(full->render(1).empty());
        QCOMPARE(countColour(*full->getImage(0), white), 100 * 16);
        QCOMPARE(countColour(*full->getImage(1), white), 100 * 16);

        // A render with modes touches just the buffer it is given. Buffer 1 was never drawn, so it
        // is drawn whole and turns white even without any object, while buffer 0 keeps its 1600
        // transparent pixels.
        auto incremental = printer(2, project({}));
        QVERIFY(incremental->render({Mode::AllVariables}, 1).empty());
        QCOMPARE(countColour(*incremental->getImage(1), white), 100 * 16);
        QCOMPARE(countColour(*incremental->getImage(0), 0), 100 * 16);
    }

    void incrementalRedraw_data()
    {
        // `redrawn` lists the marker points expected to vanish. An empty list also means that the
        // counter is expected to keep its old text.
        QTest::addColumn<std::list<Mode>>("modes");
        QTest::addColumn<QList<QPoint>>("redrawn");

        // Counter 1 meets outline 3, which meets outline 5; date-time 2 and rectangle 4 stand alone.
        // Only the counter's frame is drawn again: a marker there goes, every other one stays.
        const QList<QPoint> counterFrame{QPoint(1, 15), QPoint(27, 1)};
        QTest::newRow("all variables: the counter's frame") << std::list{Mode::AllVariables} << counterFrame;
        QTest::newRow("full is the same") << std::list{Mode::Full} << counterFrame;
        // The date-time object is expected to stay as it is too, marker included; the test sets no
        // new time between the two renders.
        QTest::newRow("clock dependent leaves the counter") << std::list{Mode::ClockDependent} << QList<QPoint>{};
        QTest::newRow("received data leaves the counter") << std::list{Mode::ReceivedData} << QList<QPoint>{};
        // An empty mode list is passed on as it is and refreshes nothing; it does not stand for a
        // full render.
        QTest::newRow("no modes refresh nothing") << std::list<Mode>{} << QList<QPoint>{};
    }

    void incrementalRedraw()
    {
        QFETCH(std::list<Mode>, modes);
        QFETCH(QList<QPoint>, redrawn);

        QJsonObject dateTime = placed(defaults(Kind::Text, VariableKind::DateTime), 2, QRect(50, 0, 40, 16));
        auto manager = printer(2, project({counterText(1, QRect(0, 0, 30, 16), 5), dateTime,
                                           filledRectangle(3, QRect(25, 0, 10, 8), false),
                                           filledRectangle(4, QRect(92, 0, 6, 16)),
                                           filledRectangle(5, QRect(33, 4, 10, 8), false)}));
        // Both buffers must have been drawn before the markers go in. A buffer that was never
        // drawn is drawn whole, which would wipe out every marker whatever the modes are.
        manager->render(0);
        // The points lie, in turn, in the counter alone, where counter and outline 3 overlap, in
        // the date-time, in outline 3 beyond the counter's last column 29, in rectangle 4 and in
        // outline 5.
        const QList<QPoint> markers{QPoint(1, 15), QPoint(27, 1), QPoint(70, 15), QPoint(31, 1), QPoint(95, 8),
                                    QPoint(40, 10)};
        for (const QPoint& point : markers) {
            manager->getImage(0)->setPixel(point, marker);
            manager->getImage(1)->setPixel(point, marker);
        }

        manager->onNextPrintout();
        manager->render(modes, 0);
        for (const QPoint& point : markers) {
            // Checks both directions at once: a listed point must have lost its marker and any
            // other must still have it. Buffer 1 is not rendered again, so it has to keep all
            // markers.
            QVERIFY2((manager->getImage(0)->pixel(point) != marker) == redrawn.contains(point),
                     qPrintable(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y())));
            QCOMPARE(manager->getImage(1)->pixel(point), marker);
        }
        // `onNextPrintout` moves the engine from 5 to 6 in each row; the object shows the 6 only
        // if the modes refreshed the counter.
        QCOMPARE(refreshedContent(*manager, 1), redrawn.isEmpty() ? QStringLiteral("5") : QStringLiteral("6"));
    }

    void incrementalRenderEqualsFullRender_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<int>("buffers");
        QTest::addColumn<int>("printouts");
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("scriptsRun");

        // A counter at 9 gains a digit at the first printout and grows into its neighbour.
        const int narrow = counterWidth(9);
        // The neighbours start at `narrow` + 1. The one-digit counter ends at column `narrow` - 1,
        // so they do not touch until the counter shows 10.
        const QJsonObject growing = counterText(1, QRect(0, 0, 5, 16), 9, QStringLiteral("FitFrameToContent"));
        QJsonObject inverted = shape(2, QRect(narrow + 1, 0, 12, 16), {QStringLiteral("Rectangle"), true, true, true});
        inverted[QStringLiteral("Z")] = 2;
        QJsonObject opaque = shape(2, QRect(narrow + 1, 2, 12, 12), {QStringLiteral("Ellipse"), false, false, false});
        // Lies one layer below the counter of `above`, so the grown text has to be drawn over a
        // neighbour that also needs drawing again. In the row with the inverted shape the
        // neighbour has layer 2 instead.
        opaque[QStringLiteral("Z")] = 1;
        QJsonObject above = growing;
        above[QStringLiteral("Z")] = 2;
        // With more buffers each one is drawn less often, so a buffer may have to catch up on
        // several printouts at once.
        for (int buffers = 1; buffers <= 3; ++buffers) {
            QTest::addRow("inverted shape beside a growing counter, %d buffers", buffers)
                << project({growing, inverted}) << buffers << 30 << quint32(buffers) << true;
            QTest::addRow("opaque lower neighbour beside a growing counter, %d buffers", buffers)
                << project({opaque, above}) << buffers << 30 << quint32(buffers) << true;
        }
        // The number of buffers follows the seed: 1 + seed % 3 gives 2, 3, 1, 2 and so on.
        for (quint32 seed = 1; seed <= 24; ++seed)
            QTest::addRow("random project %u", seed) << randomProject(seed) << int(1 + seed % 3) << 30 << seed << true;
        // Their scripts cannot run, so the objects keep their content and fail at every refresh.
        for (quint32 seed = 1; seed <= 12; ++seed) {
            // The offset of 100 keeps these projects apart from the plain random ones. The last
            // column is false, so the check that the scripts ran is left out.
            QTest::addRow("ports that wait for data, failing scripts %u", seed)
                << randomProject(seed + 100, {2, true}) << int(1 + seed % 3) << 30 << seed + 100 << false;
        }
        // Each run of a script starts the interpreter, so these take few printouts.
        for (quint32 seed = 1; seed <= 3; ++seed) {
            QTest::addRow("scripted objects without a variable %u", seed)
                << randomProject(seed + 200, {2, false}) << int(2 + seed % 2) << 8 << seed + 200 << true;
        }
    }

    // Draws the same sequence of printouts in two managers, one with modes and one whole, and
    // compares image and statuses after each. Everything random comes from the row's seed and is
    // applied to both managers alike; a draw made for one of them alone would make them differ for
    // no good reason.
    void incrementalRenderEqualsFullRender()
    {
        QFETCH(QJsonObject, json);
        QFETCH(int, buffers);
        QFETCH(int, printouts);
        QFETCH(quint32, seed);
        QFETCH(bool, scriptsRun);

        // Scripted objects append the word of the printout to their content.
        ScriptFolder script(wordScript, scriptsRun);
        QRandomGenerator random(seed);
        auto incremental = printer(buffers, json);
        auto full = printer(buffers, json);
        // Each list contains AllVariables or Full. With ReceivedData or ClockDependent alone the
        // counters would keep their old text, while the whole render refreshes them, and the
        // images would rightly differ.
        const QList<std::list<Mode>> modeLists{
            {Mode::AllVariables}, {Mode::Full}, {Mode::ReceivedData, Mode::AllVariables}, {Mode::ClockDependent, Mode::Full}};
        auto now = std::chrono::system_clock::now();
        incremental->onPrintStart();
        full->onPrintStart();
        for (int printout = 0; printout < printouts; ++printout) {
            // The time moves on by 0 to 2 seconds and never back. Both managers read the one
            // shared time engine, so it is set before either of them renders.
            now += std::chrono::seconds(random.bounded(3));
            ProjectManagerTimeEngine::instance().setTime(now);
            // One digit repeated zero to four times, such as "777", so the scripted contents
            // change their width from printout to printout.
            const QString word(random.bounded(5), QLatin1Char('0' + random.bounded(10)));
            script.setWord(word);
            // Up to two data arrive per printout, more than the single one it uses, so some wait
            // in the port's buffer and are printed later.
            for (int datum = random.bounded(3); datum > 0; --datum) {
                const QString text = QString(random.bounded(1, 9), QLatin1Char('0' + random.bounded(10)));
                feed(*incremental, text);
                feed(*full, text);
            }
            // The buffer is drawn at random, so it may be several printouts behind or be the same
            // as last time. The render with modes has to bring it up to date in either case.
            const int buffer = random.bounded(buffers);
            const std::list<Mode> modes = modeLists.at(random.bounded(int(modeLists.size())));
            // Each manager is rendered once per round with the same data waiting; a further render
            // of one of them could change what it holds.
            const Statuses drawnStatuses = incremental->render(modes, buffer);
            const Statuses expectedStatuses = full->render(buffer);
            if (scriptsRun)
                QVERIFY2(scriptsRan(*incremental, word) && scriptsRan(*full, word),
                         qPrintable(QStringLiteral("printout %1: a script did not run").arg(printout)));
            const QImage& drawn = *incremental->getImage(buffer);
            const QImage& expected = *full->getImage(buffer);
            QVERIFY2(drawn == expected, qPrintable(QStringLiteral("printout %1, buffer %2: %3")
                                                       .arg(printout)
                                                       .arg(buffer)
                                                       .arg(firstDifference(drawn, expected))));
            // Compares the order of the entries as well, so both ways of rendering must list the
            // objects in the same sequence.
            QCOMPARE(drawnStatuses, expectedStatuses);
            // A printout that waits for data is mostly not printed: the next render draws it again.
            const bool waiting = std::any_of(drawnStatuses.begin(), drawnStatuses.end(), [](const auto& entry) {
                return entry.second == Status::CommunicationPortDataNotReceived;
            });
            // Three out of four waiting printouts stay where they are, without the events that
            // move counters and data on. The fourth moves on, as a client may do that gives up
            // waiting.
            if (waiting && random.bounded(4) != 0)
                continue;
            // Both managers get both events in the same order, since the next round compares them
            // again.
            incremental->onNextPrintout();
            full->onNextPrintout();
            incremental->onPrintoutFinish();
            full->onPrintoutFinish();
        }
    }

    void neverDrawnBufferIsDrawnWhole()
    {
        auto manager = printer(2, project({counterText(1, QRect(0, 0, 30, 16), 5), filledRectangle(2, QRect(60, 0, 10, 16))}));
        auto full = printer(2, project({counterText(1, QRect(0, 0, 30, 16), 5), filledRectangle(2, QRect(60, 0, 10, 16))}));
        // ClockDependent alone refreshes neither the counter nor the rectangle. Both must be drawn
        // nevertheless, because buffer 1 holds no earlier picture to build on.
        manager->render({Mode::ClockDependent}, 1);
        full->render(1);
        QCOMPARE(*manager->getImage(1), *full->getImage(1));
    }

    void grownTextRedrawsWhatItNowMeets()
    {
        auto manager = printer(1, project({counterText(1, QRect(0, 0, 5, 16), 9, QStringLiteral("FitFrameToContent")),
                                           filledRectangle(2, QRect(90, 0, 3, 16)),
                                           filledRectangle(3, QRect(96, 0, 3, 16))}));
        // The first render fits the frame to the digit 9; before it the width would still be the 5
        // pixels given above.
        manager->render(0);
        ObjectInterface* counter = objectWithUid(*manager, 1);
        const int narrow = counter->width();
        // Just right of the one-digit text, well inside the two-digit one.
        objectWithUid(*manager, 2)->setX(narrow + 1);
        // Draws the moved rectangle, so that the next printout starts from a buffer showing its
        // new place.
        manager->render(0);
        // The middle column of the moved rectangle, which covers `narrow` + 1 to `narrow` + 3. The
        // other point lies in rectangle 3, far from the counter, and shows that the redraw stays
        // local.
        const QPoint inside(narrow + 2, 8);
        const QPoint apart(97, 8);
        manager->getImage(0)->setPixel(inside, marker);
        manager->getImage(0)->setPixel(apart, marker);

        manager->onNextPrintout();
        manager->render({Mode::AllVariables}, 0);
        // Makes sure that the grown counter really reaches the marked column; otherwise the next
        // check would test nothing about the overlap.
        QVERIFY(counter->width() > narrow + 2);
        QCOMPARE(manager->getImage(0)->pixel(inside), black);
        QCOMPARE(manager->getImage(0)->pixel(apart), marker);
    }

    // Shapes are not drawn again by a next printout unless a change meets them: their statuses are
    // kept from their last drawing, in whichever buffer, until another project is loaded.
    void keptShapeStatusesFollowRedrawsAndLoads()
    {
        // Rectangle 1 sticks out on the left under the counter, which redraws it; 4 sticks out alone.
        auto manager = printer(2, project({filledRectangle(1, QRect(-5, 0, 10, 16)), counterText(2, QRect(0, 0, 30, 16), 5),
                                           filledRectangle(3, QRect(60, 0, 10, 16)), filledRectangle(4, QRect(95, 0, 10, 16))}));
        // Rectangle 1 covers columns -5 to 4 and rectangle 4 columns 95 to 104 of a project 100
        // wide.
        const Statuses outside{{1, Status::OutsidePrintingArea}, {4, Status::OutsidePrintingArea}};
        QCOMPARE(manager->render(0), outside);
        // Buffer 1 is filled by the copy of the full render, then each buffer is drawn again, once
        // directly after itself and once after the other. The four printouts take the counter from
        // 5 to 9.
        for (const int buffer : {1, 0, 0, 1}) {
            manager->onNextPrintout();
            QCOMPARE(manager->render({Mode::AllVariables}, buffer), outside);
        }
        QCOMPARE(refreshedContent(*manager, 2), QStringLiteral("9"));

        // The other project has fewer objects, none of them outside.
        QVERIFY(manager->loadProject(project({counterText(1, QRect(0, 0, 30, 16), 5)}), {}).value_or(false));
        // UID 1 now belongs to the counter and UID 4 to nothing. A status kept from the old
        // project would show up here as an entry for one of them.
        for (const int buffer : {0, 1, 0}) {
            manager->onNextPrintout();
            QCOMPARE(manager->render({Mode::AllVariables}, buffer), Statuses{});
        }
    }

    // A load that fails keeps the buffers; an object it made may even take the address of the
    // one it dropped. The next printout is drawn from the objects the load left.
    void printoutAfterAFailedLoadDrawsTheNewObjects()
    {
        // The old rectangle covers columns 0 to 9 and the new one 60 to 69, so a single pixel in
        // each tells which project was drawn.
        auto manager = printer(1, project({filledRectangle(1, QRect(0, 0, 10, 16))}));
        manager->render(0);
        QJsonObject broken = project({filledRectangle(1, QRect(60, 0, 10, 16))});
        broken[QStringLiteral("Version")] = QStringLiteral("x");
        // The result is an optional: it must hold false, which differs from holding nothing.
        QCOMPARE(manager->loadProject(broken, {}), std::optional<bool>(false));

        const auto [incremental, whole] = nextPrintoutBothWays(*manager);
        QCOMPARE(incremental, whole);
        // In a project with objects the uncovered background is transparent, not white as in an
        // empty one, so 0 means that the old rectangle is gone.
        QCOMPARE(incremental.pixel(5, 8), 0u);
        QCOMPARE(incremental.pixel(65, 8), black);
    }

    // A shape dropped for good and another made between two printouts; the new one likely takes
    // the dropped one's address. The next printout draws the objects the project now holds.
    void printoutAfterAnObjectWasReplacedDrawsTheNewOne()
    {
        auto manager = printer(1, project({filledRectangle(1, QRect(0, 0, 10, 16)), counterText(2, QRect(30, 0, 20, 16), 5)}));
        manager->render(0);
        // Editing is done on the very manager that renders, through its other interface. The cast
        // to a reference throws if the manager is not a ProjectManager.
        auto& editing = dynamic_cast<ProjectManager&>(*manager);
        editing.deleteObject(1);
        // Deleting moves the object to the trash; emptying it destroys the object, and its address
        // becomes free for the one added next.
        editing.emptyTrash();
        ObjectInterface* added = editing.addObject(Kind::Shape, VariableKind::None);
        added->setPosition(70, 0);
        // The project keeps its objects in layer order: the new one goes first, as the dropped one was.
        editing.changeObjectLayer(added->uid(), 1);

        // Both images come from the same state of the project, so a difference can only stem from
        // what the render with modes kept of the dropped object.
        const auto [incremental, whole] = nextPrintoutBothWays(*manager);
        QCOMPARE(incremental, whole);
        QCOMPARE(incremental.pixel(5, 8), 0u);
    }

    void waitingStatusIsClearedByEveryPrintoutThatLooksForData_data()
    {
        QTest::addColumn<std::list<Mode>>("modes");
        QTest::addColumn<bool>("cleared");

        // The empty list marks the render without modes; the test turns it into a call of
        // `render(0)`.
        QTest::newRow("full render") << std::list<Mode>{} << true;
        QTest::newRow("all variables") << std::list{Mode::AllVariables} << true;
        QTest::newRow("full mode") << std::list{Mode::Full} << true;
        // Clears the status although the project has no port, and although this mode would not
        // refresh the counter.
        QTest::newRow("received data") << std::list{Mode::ReceivedData} << true;
        QTest::newRow("clock dependent keeps it") << std::list{Mode::ClockDependent} << false;
    }

    void waitingStatusIsClearedByEveryPrintoutThatLooksForData()
    {
        QFETCH(std::list<Mode>, modes);
        QFETCH(bool, cleared);

        auto manager = printer(1, project({counterText(1, QRect(0, 0, 30, 16), 5)}));
        ObjectInterface* counter = objectWithUid(*manager, 1);
        // Sets the status by hand on a counter, which never waits for data itself. Only the render
        // can therefore change it, and the rows show which modes do.
        dynamic_cast<Object*>(counter)->setStatus(Status::CommunicationPortDataNotReceived);
        const Statuses waiting{{1, Status::CommunicationPortDataNotReceived}};

        // The buffer has never been drawn, so the counter is drawn in each row. In the clock
        // dependent row the status survives even that.
        const Statuses statuses = modes.empty() ? manager->render(0) : manager->render(modes, 0);
        QCOMPARE(statuses, cleared ? Statuses{} : waiting);
        QCOMPARE(counter->status(), cleared ? Status::Ok : Status::CommunicationPortDataNotReceived);
    }

    void everyPrintoutWaitsForDataAlike_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<int>("buffers");
        QTest::addColumn<QString>("arrivals");
        QTest::addColumn<quint32>("seed");

        // One character per printout: A data arrives for every port, . none; empty: drawn from the seed.
        const auto portsBesideShapes = [](Kind type) {
            // Outline 1 covers columns 20 to 25, inside the 30 pixels of the port object, so it
            // has to be drawn again with it. Rectangle 3 stands alone from column 60 on.
            return project({filledRectangle(1, QRect(20, 0, 6, 16), false), portObject(type, 2, QRect(0, 0, 30, 16), "SkipPrintout"),
                            filledRectangle(3, QRect(60, 2, 10, 12))});
        };
        QTest::newRow("code: arriving") << portsBesideShapes(Kind::Barcode) << 1 << "AAAA" << 1u;
        QTest::newRow("code: absent") << portsBesideShapes(Kind::Barcode) << 1 << "...." << 2u;
        QTest::newRow("code: arriving after absence") << portsBesideShapes(Kind::Barcode) << 1 << "A..A.AA" << 3u;
        QTest::newRow("text: arriving after absence") << portsBesideShapes(Kind::Text) << 1 << "..AA.A" << 4u;
        QTest::newRow("code: arriving after absence, two buffers") << portsBesideShapes(Kind::Barcode) << 2 << ".A.A" << 5u;
        for (quint32 seed = 1; seed <= 10; ++seed) {
            QRandomGenerator random(seed);
            QJsonArray objects;
            // The limit is drawn anew before each object. It is 3 at the least and 8 at the most,
            // so a project gets three to eight objects; the extra draws are part of what a seed
            // stands for.
            for (int uid = 1; uid <= int(random.bounded(3, 9)); ++uid) {
                const QRect frame(random.bounded(-4, 90), random.bounded(-2, 8), random.bounded(6, 40), random.bounded(6, 16));
                QJsonObject json;
                // About half of the objects are ports that skip the printout, a quarter plain
                // texts and a quarter shapes.
                if (random.bounded(2) == 0) {
                    json = portObject(random.bounded(2) ? Kind::Text : Kind::Barcode, uid, frame, "SkipPrintout");
                    json[QStringLiteral("AutoSize")] = QStringList{"FitContentToFrame", "FitFrameToContent", "WithoutScaling"}.at(random.bounded(3));
                } else if (random.bounded(2) == 0) {
                    json = placed(defaults(Kind::Text), uid, frame);
                } else {
                    json = filledRectangle(uid, frame, random.bounded(2) == 0);
                }
                json[QStringLiteral("Z")] = random.bounded(1, 4);
                objects.append(json);
            }
            // The empty arrivals string makes the test draw the arrivals itself, over 16
            // printouts, with one buffer for even seeds and two for odd ones.
            QTest::addRow("ports that skip printouts, seed %u", seed) << project(objects) << int(1 + seed % 2) << QString() << seed;
        }
    }

    // A received-data printout, a printout of every variable and a full render draw the same pixels
    // and report the same statuses for the same data, whether it arrives, stays away or comes back.
    void everyPrintoutWaitsForDataAlike()
    {
        QFETCH(QJsonObject, json);
        QFETCH(int, buffers);
        QFETCH(QString, arrivals);
        QFETCH(quint32, seed);

        QRandomGenerator random(seed);
        // Shared pointers, because the initialiser list of a QList copies its elements, which a
        // unique pointer does not allow.
        const QList<std::shared_ptr<PrinterInterface>> managers{printer(buffers, json), printer(buffers, json),
                                                               printer(buffers, json)};
        const QStringList ways{QStringLiteral("received data"), QStringLiteral("all variables"), QStringLiteral("full")};
        // The UIDs are read from the first manager and hold for the others, as all three load the
        // same JSON.
        std::list<int> ports;
        for (ObjectInterface* object : managers.first()->objects()) {
            auto* variableObject = dynamic_cast<VariableObject*>(object);
            if (variableObject && variableObject->variableType() == VariableKind::CommunicationPort)
                ports.push_back(object->uid());
        }
        // Without a port no printout could wait, and the row would prove nothing.
        QVERIFY(!ports.empty());
        for (const auto& manager : managers)
            manager->onPrintStart();

        const int printouts = arrivals.isEmpty() ? 16 : int(arrivals.size());
        // Becomes true once a port that lacked data in some earlier printout has data again.
        // `waited` collects such ports and is never emptied.
        bool waitedThenPrinted = false;
        std::set<int> waited;
        for (int printout = 0; printout < printouts; ++printout) {
            for (int uid : ports) {
                const bool arrives = arrivals.isEmpty() ? random.bounded(2) == 0 : arrivals.at(printout) == QLatin1Char('A');
                if (!arrives)
                    continue;
                // Drawn once and then given to all three managers; a draw inside the loop would
                // feed each of them something else.
                const QString datum = QString::number(random.bounded(1, 100000));
                for (const auto& manager : managers)
                    port(*manager, uid)->addToBuffer(datum);
            }
            const int buffer = random.bounded(buffers);
            // ReceivedData alone is enough for the first manager, since these projects hold no
            // counter, clock or script whose text could change in another way. The full render is
            // the measure for the other two.
            const QList<Statuses> statuses{managers[0]->render({Mode::ReceivedData}, buffer),
                                           managers[1]->render({Mode::AllVariables}, buffer),
                                           managers[2]->render(buffer)};
            const QImage& expected = *managers[2]->getImage(buffer);
            // Ways 0 and 1 are each compared with the full render at index 2, so agreement between
            // those two follows.
            for (int way = 0; way < 2; ++way) {
                const QImage& drawn = *managers[way]->getImage(buffer);
                QVERIFY2(drawn == expected, qPrintable(QStringLiteral("printout %1, %2: %3")
                                                           .arg(printout)
                                                           .arg(ways.at(way), firstDifference(drawn, expected))));
                QVERIFY2(statuses[way] == statuses[2], qPrintable(QStringLiteral("printout %1, %2").arg(printout).arg(ways.at(way))));
            }
            for (int uid : ports) {
                const bool waiting = objectWithUid(*managers[2], uid)->status() == Status::CommunicationPortDataNotReceived;
                if (waiting)
                    waited.insert(uid);
                else if (waited.count(uid))
                    waitedThenPrinted = true;
            }
            // A client mostly moves on after a printout that waits; sometimes it tries the same again.
            if (!statuses[2].empty() && random.bounded(4) == 0)
                continue;
            // The three managers move on together, or stay together when the round ends early
            // above; otherwise they would use up their data at different times.
            for (const auto& manager : managers) {
                manager->onNextPrintout();
                manager->onPrintoutFinish();
            }
        }
        // The rows spelled out hold what they say; most seeded ones do too.
        if (arrivals.contains(QStringLiteral(".A")))
            QVERIFY(waitedThenPrinted);
    }

    void portWithoutDataWaitsAgain()
    {
        // The variable hides the helper `port` within this test, so the engine's JSON is edited
        // here step by step and written back level by level.
        QJsonObject port = placed(defaults(Kind::Text, VariableKind::CommunicationPort), 1, QRect(0, 0, 30, 16));
        QJsonObject text = port.value(QStringLiteral("Text")).toObject();
        QJsonObject engine = text.value(QStringLiteral("CommunicationPort")).toObject();
        engine[QStringLiteral("NoDataAction")] = QStringLiteral("SkipPrintout");
        text[QStringLiteral("CommunicationPort")] = engine;
        port[QStringLiteral("Text")] = text;
        auto manager = printer(1, project({port}));
        const Statuses waiting{{1, Status::CommunicationPortDataNotReceived}};
        // The second render follows without a next printout and without data. It must report the
        // waiting object again, not treat it as already handled.
        QCOMPARE(manager->render(0), waiting);
        QCOMPARE(manager->render({Mode::ReceivedData}, 0), waiting);
    }

    void receivedDataPrintedExactlyOnce_data()
    {
        QTest::addColumn<bool>("buffering");
        QTest::addColumn<bool>("incremental");
        QTest::addColumn<int>("mostPerPrintout");

        // Three data at most per printout, while a printout uses one, so the buffer fills up while
        // data keep arriving.
        QTest::newRow("buffering, full renders") << true << false << 3;
        QTest::newRow("buffering, incremental renders") << true << true << 3;
        // Without buffering a newer datum replaces a waiting one, so at most one comes per printout.
        QTest::newRow("no buffering, full renders") << false << false << 1;
        QTest::newRow("no buffering, incremental renders") << false << true << 1;
    }

    // Numbers the data as they are fed and collects what each printout shows. Comparing the two
    // lists at the end reveals a lost, doubled or swapped datum alike.
    void receivedDataPrintedExactlyOnce()
    {
        QFETCH(bool, buffering);
        QFETCH(bool, incremental);
        QFETCH(int, mostPerPrintout);

        auto manager = printer(1, project({portText(1, QRect(0, 0, 60, 16), {}, buffering)}));
        // The engine belongs to the text in the manager and stays valid as long as no other
        // project is loaded.
        CommunicationPortInterface* engine = port(*manager, 1);
        QRandomGenerator random(7);
        QStringList fed;
        QStringList printed;
        manager->onPrintStart();
        // Fifty printouts take data, the rest print what still waits.
        for (int printout = 0; printout < 200; ++printout) {
            if (incremental)
                manager->render({Mode::ReceivedData}, 0);
            else
                manager->render(0);
            // A blank text means that no datum was waiting, as the port prints a blank field then.
            // It is no printed datum and must not enter the list.
            if (const QString content = refreshedContent(*manager, 1); !content.isEmpty())
                printed.append(content);
            // Data arriving while the printout is on its way belong to the next ones.
            if (printout < 50) {
                // At most 3 x 50 = 150 data come in, and 150 printouts follow the last feeding
                // one, so the loop is long enough to print them all.
                for (int datum = random.bounded(mostPerPrintout + 1); datum > 0; --datum) {
                    fed.append(QStringLiteral("d%1").arg(fed.size()));
                    engine->addToBuffer(fed.last());
                }
            }
            // Tells the port that its datum was used. Data fed just before must stay, though they
            // arrived after the render that belongs to this printout.
            manager->onNextPrintout();
            manager->onPrintoutFinish();
        }
        QCOMPARE(printed, fed);
    }

    void receivedDataFromAnotherThreadPrintedExactlyOnce()
    {
        constexpr int count = 300;
        auto manager = printer(1, project({portText(1, QRect(0, 0, 60, 16))}));
        CommunicationPortInterface* engine = port(*manager, 1);
        // Never more data waiting than the buffer holds.
        QSemaphore room(40);
        // Feeds from a second thread while the main one renders. The lambda works on variables of
        // this function by reference, so the thread has to be joined before the function ends.
        std::thread feeder([&] {
            for (int datum = 0; datum < count; ++datum) {
                // Blocks while 40 fed data are not yet printed. That stays below the buffer size
                // of 50, so no datum is pushed out for lack of room.
                room.acquire();
                engine->addToBuffer(QStringLiteral("d%1").arg(datum));
            }
        });
        QStringList printed;
        // Ends the loop if a datum gets lost: `printed` would then never reach 300.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (printed.size() < count && std::chrono::steady_clock::now() < deadline) {
            manager->render({Mode::ReceivedData}, 0);
            // Rendering may be faster than feeding, and such a printout is blank. Room for a new
            // datum is given only once one was really printed.
            if (const QString content = refreshedContent(*manager, 1); !content.isEmpty()) {
                printed.append(content);
                room.release();
            }
            manager->onNextPrintout();
        }
        // Joined before the first check, since a failing check returns at once, and destroying a
        // thread that is still joinable ends the program.
        feeder.join();
        QCOMPARE(printed.size(), count);
        for (int datum = 0; datum < count; ++datum)
            QCOMPARE(printed.at(datum), QStringLiteral("d%1").arg(datum));
    }

    void scriptFailureOfAFeedReachesTheNextRender_data()
    {
        QTest::addColumn<bool>("incremental");
        QTest::newRow("full render") << false;
        QTest::newRow("incremental render") << true;
    }

    void scriptFailureOfAFeedReachesTheNextRender()
    {
        QFETCH(bool, incremental);
        // Created before the manager, so the paths without an interpreter are in force when the
        // datum runs the script.
        const ScriptFolder script = failingScript();
        auto manager = printer(1, project({portText(1, QRect(0, 0, 60, 16), script.name()),
                                           filledRectangle(2, QRect(70, 0, 10, 16))}));
        const auto render = [&] { return incremental ? manager->render({Mode::AllVariables}, 0) : manager->render(0); };
        // No datum, no failure. This render also fills the buffer, so the next one with modes no
        // longer draws everything as if for the first time.
        QCOMPARE(render(), Statuses{});

        // The failure arises from this call and not from a render, so the object has to keep it
        // until the next render reports it.
        port(*manager, 1)->addToBuffer(QStringLiteral("x"));
        const Statuses failed{{1, Status::ScriptExecutionError}};
        QCOMPARE(render(), failed);
        manager->onNextPrintout();
        // Reported once, shown once: the object drawn again is Ok.
        QCOMPARE(render(), Statuses{});
    }

    void scriptFailuresWhileRenderingAreNeverLost()
    {
        const ScriptFolder script = failingScript();
        auto manager = printer(1, project({portText(1, QRect(0, 0, 60, 16), script.name()),
                                           filledRectangle(2, QRect(30, 0, 10, 16))}));
        CommunicationPortInterface* engine = port(*manager, 1);
        // Atomic, because the feeder sets it while the main thread reads it in the loop condition.
        std::atomic<bool> fed = false;
        std::thread feeder([&] {
            for (int datum = 0; datum < 20; ++datum)
                engine->addToBuffer(QStringLiteral("d%1").arg(datum));
            fed = true;
        });
        int failures = 0;
        // Renders as often as the feeder leaves time for, so failures arrive before, during and
        // between renders.
        while (!fed) {
            for (const auto& [uid, status] : manager->render(0))
                failures += uid == 1 && status == Status::ScriptExecutionError ? 1 : 0;
            manager->onNextPrintout();
        }
        feeder.join();
        // Catches a failure that came after the last render of the loop but before the flag was
        // set.
        for (const auto& [uid, status] : manager->render({Mode::AllVariables}, 0))
            failures += uid == 1 && status == Status::ScriptExecutionError ? 1 : 0;
        // The exact number depends on the timing, since several failures may fall into one render,
        // and each render reports an object's status once. What is certain is at least one.
        QVERIFY(failures >= 1);
    }

    void printEventsReachTheEngines()
    {
        auto manager = printer(1, project({counterText(1, QRect(0, 0, 30, 16), 5)}));
        manager->onPrintStart();
        manager->render(0);
        QCOMPARE(refreshedContent(*manager, 1), QStringLiteral("5"));
        // Two next printouts without a render between them count twice, from 5 to 7, so the engine
        // advances by events and not by drawing. `onPrintoutFinish` does not count.
        manager->onNextPrintout();
        manager->onPrintoutFinish();
        manager->onNextPrintout();
        manager->render(0);
        QCOMPARE(refreshedContent(*manager, 1), QStringLiteral("7"));
        // Stopping applies the start value again.
        manager->onPrintStop();
        manager->render(0);
        QCOMPARE(refreshedContent(*manager, 1), QStringLiteral("5"));
    }

    void stretchedPreview()
    {
        // A rectangle one column wide and ten rows high. Stretched three times it covers preview
        // columns 30 to 32, which gives the 30 black pixels counted at the end.
        auto manager = printer(1, project({filledRectangle(1, QRect(10, 2, 1, 10))}));
        QVERIFY(manager->changeProjectParameters({{"ProjectParameters", QJsonObject{{"RowMultiply", 3}}}}));
        manager->render(0);
        const QImage& buffer = *manager->getImage(0);
        const QImage preview = manager->printoutPreviewData(0);
        QCOMPARE(preview.size(), QSize(300, 16));
        QCOMPARE(preview.format(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < preview.height(); ++y) {
            for (int x = 0; x < preview.width(); ++x) {
                // Whole-number division maps each group of three preview columns to one buffer
                // column: 30, 31 and 32 all come from column 10. Transparent pixels are expected
                // as white, since a preview shows the bare background.
                const QRgb source = buffer.pixel(x / 3, y);
                QCOMPARE(preview.pixel(x, y), qAlpha(source) == 0 ? white : source);
            }
        }
        QCOMPARE(countColour(preview, black), 30);
    }

    void stretchedPreviewBeyondThePixelCap()
    {
        // The buffer itself has 10 million pixels and is made. Doubling the columns would need 20
        // million for the preview, which is refused with a null image while the buffer stays
        // available.
        auto manager = printer(1, project({}, 10000, 1000));
        QVERIFY(manager->changeProjectParameters({{"ProjectParameters", QJsonObject{{"RowMultiply", 2}}}}));
        QVERIFY(manager->getImage(0));
        QVERIFY(manager->printoutPreviewData(0).isNull());
    }

    void previewDataSize()
    {
        // 100 x 16 pixels at 4 bytes each give 6400. The size is that of one image, whatever the
        // number of buffers, and -1 without a project.
        QCOMPARE(printer(2, project({}))->previewDataSize(), 6400);
        std::unique_ptr<PrinterInterface> unloaded(ProjectManagerFactory().createProjectManager<PrinterInterface*>(1));
        QCOMPARE(unloaded->previewDataSize(), -1);
    }

    void changeProjectParameters_data()
    {
        QTest::addColumn<QString>("printerType");
        QTest::addColumn<QJsonObject>("argument");
        QTest::addColumn<bool>("applied");

        // Names a single parameter, so the rows that apply it also show that the parameters left
        // out keep their values.
        const QJsonObject rowMultiplyOnly{{"ProjectParameters", QJsonObject{{"RowMultiply", 2}}}};
        QTest::newRow("empty argument") << QStringLiteral("Halvar") << QJsonObject{} << false;
        QTest::newRow("parameters not an object") << QStringLiteral("Halvar") << QJsonObject{{"ProjectParameters", 2}} << false;
        QTest::newRow("row multiply only, Halvar") << QStringLiteral("Halvar") << rowMultiplyOnly << true;
        QTest::newRow("row multiply only, Merrin") << QStringLiteral("Merrin") << rowMultiplyOnly << true;
        QTest::newRow("unknown printer has no parameters") << QStringLiteral("Unknown") << rowMultiplyOnly << false;
    }

    void changeProjectParameters()
    {
        QFETCH(QString, printerType);
        QFETCH(QJsonObject, argument);
        QFETCH(bool, applied);

        auto manager = printer(1, project({}, 100, 16, printerType));
        // Null for the unknown printer, as casting a null pointer gives null again. There is then
        // nothing to compare after the refused change.
        auto* parameters = dynamic_cast<ProjectParameters*>(manager->parameters());
        // Taken before the change. On success it may differ in RowMultiply alone, and after a
        // refused argument not at all.
        QJsonObject expected = parameters ? parameters->toJson() : QJsonObject{};

        QCOMPARE(manager->changeProjectParameters(argument), applied);
        if (!parameters)
            return;
        if (applied)
            expected[QStringLiteral("RowMultiply")] = 2;
        // Read through the pointer fetched before the change, so the parameters have to be altered
        // in place and not replaced by a new object.
        QCOMPARE(parameters->toJson(), expected);
    }

    void objectsFilter()
    {
        const QJsonObject barcode = defaults(Kind::Barcode);
        auto manager = printer(1, project({placed(barcode, 4, QRect(60, 0, 30, 16)),
                                           filledRectangle(1, QRect(0, 0, 5, 5)),
                                           placed(barcode, 2, QRect(10, 0, 30, 16))}));
        std::list<int> uids;
        // The filter keeps the project's order: UID 4 comes before 2 because it stands first in
        // the JSON, not sorted by UID.
        for (ObjectInterface* object : manager->objects([](ObjectInterface* o) { return o->type() == Kind::Barcode; }))
            uids.push_back(object->uid());
        QCOMPARE(uids, (std::list<int>{4, 2}));
        QVERIFY(manager->objects([](ObjectInterface*) { return false; }).empty());
        // A missing filter selects nothing; it does not mean "all objects".
        QVERIFY(manager->objects(nullptr).empty());
    }
};

// Creates the application object that drawing text needs and runs the slots. The moc file is
// included below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestPrinterFace)
#include "tst_printerface.moc"
