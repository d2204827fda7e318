// One state, one status: an object reached through the editor's setters, pastes and the files
// it uses changing must agree with a fresh load of the project's own JSON in its status, its
// frame and its picture; and writing the JSON must leave the project as it was.
#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/calendarinterface.h"
#include "interfaces/counterinterface.h"
#include "interfaces/countersectioninterface.h"
#include "interfaces/imageobjectinterface.h"
#include "interfaces/shapeobjectinterface.h"
#include "interfaces/shiftcodeinterface.h"
#include "interfaces/textfileinterface.h"
#include "interfaces/textobjectinterface.h"
#include "project/globalvariablemanager.h"
#include "project/projectmanager.h"
#include "support/editseries.h"
#include "support/freshload.h"
#include "support/scripttimelimit.h"
#include "support/variedprojects.h"
#include "variables/variablecontent.h"

#include <QImage>
#include <QJsonArray>
#include <QMap>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QTime>

#include <functional>

using Kind = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;
using Status = ObjectInterface::ObjectStatus;
using editseries::EditSeries;
using editseries::Workspace;

namespace {

// Fully opaque black: QImage::pixel() returns the alpha byte too and countPixels compares the
// whole value, so a tinted or greyed pixel does not count as ink.
constexpr QRgb ink = 0xff000000;

// The ways the state of the rows is reached.
enum class Scenario {
    MissingImageAfterSetter,
    MissingImageAfterLoad,
    ImageGrownBeyondLimits,
    MissingFont,
    MissingFontAfterLoad,
    DamagedFont,
    // In the rows of an object already open, it is drawn once with good files before the file
    // under it changes. What it kept from that first drawing is what could disagree with a fresh
    // load.
    FontRemovedUnderText,
    FontDamagedUnderText,
    TextFileTextNew,
    TextFileTextPasted,
    TextFileCodeNew,
    TextFileCodePasted,
    PastedQrIntoLowerProject,
    TextFrameStretchedByRender,
    ShapeWhollyOutsideAboveRight,
    // Here the order is good, broken, good again: the error is drawn before the good font is set,
    // so the row fails if anything of the error stays behind.
    GoodFontAfterRemovedFont,
    GoodFontAfterDamagedFont,
    TextFileRemovedUnderText,
    TextFileRewrittenUnderText,
    TextFileGrownUnderText,
    TextFileRemovedUnderCode,
    TextFileBackUnderCode,
    ScriptRemovedUnderText,
    ScriptFoundFurtherDownUnderText,
    // The refused rows start from a load that ends in DataCorruption and then change one thing,
    // the content or a file the text uses. They expect Ok afterwards, in the open project as well
    // as in a fresh load of its JSON.
    RefusedTextEdited,
    RefusedTextFontFileReplaced,
    RefusedTextFileTextRewritten,
    // The global rows change the GlobalVariableManager registry and leave the project itself
    // alone, so the linked text has to notice the change when it is next drawn.
    GlobalCounterRemoved,
    GlobalCounterRewritten,
    GlobalCounterRetyped,
    GlobalCounterBack,
    GlobalCalendarRemoved,
    GlobalShiftCodeRemoved,
};

// The row that loads this fetches its object with live.object(1), so the common keys must go on
// giving it uid 1.
QJsonObject imageJson(const QString& content)
{
    QJsonObject json = variedprojects::commonKeys(1, QRect(4, 4, 9, 7), QStringLiteral("Image"), 1, true);
    json[QStringLiteral("Image")] = QJsonObject{{"Content", content}};
    return json;
}

// Holds the same content and position as addText, so the missing font rows differ in their route,
// load or setters, and not in the text. Keep the set of keys whole: refusedTextJson takes a single
// one away to get a text that the load refuses.
QJsonObject textJson(const QString& font)
{
    QJsonObject json = variedprojects::commonKeys(1, QRect(4, 4, 30, 10), QStringLiteral("Text"), 1, true);
    json[QStringLiteral("Text")] = QJsonObject{
        {"Content", "AB 12"}, {"FontName", font}, {"FontSize", -1},    {"FontStretch", 100},
        {"IsFontBold", false}, {"IsLinked", -1}, {"LetterSpacing", 0}, {"LineSpacing", 1},
        {"RowMultiply", 1},   {"Script", ""},   {"Tags", QJsonArray{}}};
    return json;
}

// The project keeps the object and the caller gets a plain pointer to it, which must not be used
// once the project has deleted the object or loaded another project.
TextObjectInterface* addText(ProjectManager& manager, const QString& font)
{
    auto* text = dynamic_cast<TextObjectInterface*>(manager.addObject(Kind::Text, Variable::None));
    text->setContent(QStringLiteral("AB 12"));
    text->setPosition(4, 4);
    text->setFontFile(font);
    return text;
}

// The font the library holds of its own (no built-in font has its name).
const QString libraryFont = QStringLiteral("Library_9x7.pcf");

// A text of the lines of the library's text file, drawn once before the file changes.
TextObjectInterface* addTextFileText(ProjectManager& live)
{
    auto* text = dynamic_cast<TextObjectInterface*>(live.addObject(Kind::Text, Variable::TextFile));
    text->setPosition(4, 4);
    text->setFontFile(QStringLiteral("Font_7x5.pcf"));
    editseries::engineOf<TextFileInterface>(text)->setFilename(QStringLiteral("lines.txt"));
    // Makes the text read the file while it is still the first version. Without this drawing the
    // row's change would come before the first read, and the row would test a new text instead of
    // an open one.
    freshload::editorPicture(live);
    return text;
}

// A text whose JSON misses a key: the load applies the rest and refuses it.
QJsonObject refusedTextJson(const QString& font)
{
    // QJsonObject::value() gives a copy of the inner object, so taking the key out of the copy
    // changes nothing until it is put back under "Text".
    QJsonObject json = textJson(font);
    QJsonObject text = json.value(QStringLiteral("Text")).toObject();
    text.remove(QStringLiteral("FontStretch"));
    json[QStringLiteral("Text")] = text;
    return json;
}

// The order matters: the stash is emptied so that the last entry is this object, the copy is taken
// while the uid still exists, and the original is deleted before the paste so the project ends
// with the copy alone. The pointer passed in is dead afterwards; callers go on with the returned
// one.
ObjectInterface* pasteCopyOf(ProjectManager& manager, ObjectInterface* object)
{
    manager.emptyStash();
    manager.stashObject(object->uid());
    manager.deleteObject(object->uid());
    return manager.pasteLastStashObject();
}

// The library's global variables as the program's reload of their folder gives them: the registry
// emptied, then each file's JSON set under its name.
void reloadGlobals(const QMap<QString, QJsonObject>& files)
{
    // The registry is one instance for the whole process. Emptying it first is what makes a name
    // missing from the files disappear; setting variables alone would leave the old ones in place.
    GlobalVariableManager& registry = GlobalVariableManager::instance();
    registry.removeAll();
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        registry.setVariable(it.key(), it.value());
}

// The file of a global variable made and set up through the registry, as the program writes it.
QJsonObject globalFile(Variable type, const std::function<void(VariableContentInterface*)>& setUp = {})
{
    // Works in the shared registry under a scratch name, which is removed before and after. The
    // variable pointer ends with the second removal, so setUp must not keep it.
    GlobalVariableManager& registry = GlobalVariableManager::instance();
    const QString scratch = QStringLiteral("scratch");
    registry.removeVariable(scratch);
    VariableContentInterface* variable = registry.createVariable(scratch, type);
    if (setUp)
        setUp(variable);
    // Read after setUp and before the removal: the JSON is a value of its own and outlives the
    // variable it describes.
    const QJsonObject json = registry.variableProperties(scratch);
    registry.removeVariable(scratch);
    return json;
}

// Section i gets value + i, so rows can tell the versions of the file apart: (1, 42) holds 42, (2,
// 7) holds 7 and 8, and (3, 5) holds 5, 6 and 7.
QJsonObject globalCounterFile(int sections, int value)
{
    return globalFile(Variable::Counter, [sections, value](VariableContentInterface* variable) {
        auto* counter = dynamic_cast<CounterInterface*>(variable);
        // The number of sections is set before the loop asks for section(i), so each index it uses
        // exists by then.
        counter->setNumberOfSections(sections);
        for (int i = 0; i < sections; ++i) {
            // The maximum goes up before the value is set, so the value is below it when it
            // arrives.
            counter->section(i)->setMax(9999);
            counter->section(i)->setValue(value + i);
        }
    });
}

// The entries give the variable something to show, so that the linked text can be Ok before its
// global variable is taken away; reach checks that status first.
QJsonObject globalShiftCodeFile()
{
    return globalFile(Variable::ShiftCode, [](VariableContentInterface* variable) {
        auto* shiftCode = dynamic_cast<ShiftCodeInterface*>(variable);
        shiftCode->addEntry(QTime(0, 0), QStringLiteral("N"));
        shiftCode->addEntry(QTime(12, 0), QStringLiteral("D"));
    });
}

// A text of a variable of the type, linked to the library's global variable of the name and drawn
// once before the global variables change.
ObjectInterface* addGlobalText(ProjectManager& live, Variable type, const QString& global)
{
    auto* text = dynamic_cast<TextObjectInterface*>(live.addObject(Kind::Text, type));
    text->setPosition(4, 4);
    text->setFontFile(QStringLiteral("Font_7x5.pcf"));
    // The type of the text's variable decides which cast gives a result, so one branch at most
    // sets the link. A type without a branch here would leave the text unlinked, and the status
    // check in reach would then end the row.
    if (auto* counter = editseries::engineOf<CounterInterface>(text))
        counter->setGlobalObjectName(global);
    else if (auto* calendar = editseries::engineOf<CalendarInterface>(text))
        calendar->setGlobalObjectName(global);
    else if (auto* shiftCode = editseries::engineOf<ShiftCodeInterface>(text))
        shiftCode->setGlobalObjectName(global);
    // The first drawing takes up the global variable while it is there. The callers read the
    // status right after it and expect Ok.
    freshload::editorPicture(live);
    return text;
}

// Brings the live project into the row's state; returns the object the row is about.
ObjectInterface* reach(Scenario scenario, ProjectManager& live, Workspace& library)
{
    // A project for the rows that need no special size. The rows that load a project or depend on
    // the exact height replace it in their own case.
    live.createProject(PrinterTypes::Halvar, 100, 32);
    switch (scenario) {
    case Scenario::MissingImageAfterSetter: {
        auto* image = dynamic_cast<ImageObjectInterface*>(live.addObject(Kind::Image, Variable::None));
        // Nothing is drawn here: the missing file has to show in the status through the setter and
        // the test's own first picture.
        image->setImageFile(QStringLiteral("nothere.png"));
        return image;
    }
    case Scenario::MissingImageAfterLoad:
        live.loadProject(variedprojects::project({imageJson(QStringLiteral("nothere.png"))}), {});
        return live.object(1);
    case Scenario::ImageGrownBeyondLimits: {
        auto* image = dynamic_cast<ImageObjectInterface*>(live.addObject(Kind::Image, Variable::None));
        image->setImageFile(QStringLiteral("logo.png"));
        // Draws the good picture before the file is overwritten with one of 1001 x 1000, that is
        // 1,001,000 pixels, for which the row expects TooBigImage.
        freshload::editorPicture(live);
        library.writePicture(QStringLiteral("logo.png"), QSize(1001, 1000));
        return image;
    }
    case Scenario::MissingFont:
        return addText(live, QStringLiteral("Missing.pcf"));
    case Scenario::MissingFontAfterLoad:
        live.loadProject(variedprojects::project({textJson(QStringLiteral("Missing.pcf"))}), {});
        return live.object(1);
    case Scenario::DamagedFont:
        // The font file is damaged before the text names it, so this text meets the damage on its
        // first read, unlike the row where a drawn text has its font damaged later.
        library.damageFont(QStringLiteral("Broken.pcf"));
        return addText(live, QStringLiteral("Broken.pcf"));
    case Scenario::FontRemovedUnderText:
    case Scenario::FontDamagedUnderText: {
        TextObjectInterface* text = addText(live, libraryFont);
        // The text has to be drawn with the intact font first. Otherwise this would be the missing
        // or damaged font row over again.
        freshload::editorPicture(live);
        if (scenario == Scenario::FontRemovedUnderText)
            library.removeFont(libraryFont);
        else
            library.damageFont(libraryFont);
        return text;
    }
    case Scenario::TextFileTextNew:
        return live.addObject(Kind::Text, Variable::TextFile);
    case Scenario::TextFileTextPasted:
        // The paste must carry the variable over, although no file was ever chosen: the copy is
        // expected to report NoTextFile just as the new object does.
        return pasteCopyOf(live, live.addObject(Kind::Text, Variable::TextFile));
    case Scenario::TextFileCodeNew:
        return live.addObject(Kind::Barcode, Variable::TextFile);
    case Scenario::TextFileCodePasted:
        return pasteCopyOf(live, live.addObject(Kind::Barcode, Variable::TextFile));
    case Scenario::PastedQrIntoLowerProject: {
        // The code is made and drawn in a project 64 high and pasted into one 19 high. The row
        // relies on the stash outliving createProject; the pointer to the first code is not used
        // after it.
        live.createProject(PrinterTypes::Halvar, 200, 64);
        auto* code = dynamic_cast<BarcodeObjectInterface*>(live.addObject(Kind::Barcode, Variable::None));
        code->setBarcodeID(BarcodeObjectInterface::BarcodeType::QRCode);
        code->setContent(QStringLiteral("HELLO"));
        code->setPosition(10, 2);
        freshload::editorPicture(live);
        live.emptyStash();
        live.stashObject(code->uid());
        live.createProject(PrinterTypes::Halvar, 200, 19);
        // Returned without drawing or validating it, so the ValidationError has to come from the
        // paste and the test's own picture.
        return live.pasteLastStashObject();
    }
    case Scenario::TextFrameStretchedByRender: {
        TextObjectInterface* text = addText(live, QStringLiteral("Font_7x5.pcf"));
        // In a project 32 high, y = -40 puts the text's top edge above the printing area. Drawing
        // may change the frame, and the test then checks that toJson saves the drawn frame and not
        // an earlier one.
        text->setPosition(10, -40);
        return text;
    }
    case Scenario::ShapeWhollyOutsideAboveRight: {
        // In an area of 200 x 32 the shape of 32 x 32 at (203, -40) covers columns 203 to 234 and
        // rows -40 to -9. It is past the right edge and above the top edge at once, so no pixel of
        // it lies inside.
        live.createProject(PrinterTypes::Halvar, 200, 32);
        auto* shape = dynamic_cast<ShapeObjectInterface*>(live.addObject(Kind::Shape, Variable::None));
        shape->setShapeType(ShapeObjectInterface::ShapeType::Rectangle);
        shape->setWidth(32);
        shape->setHeight(32);
        shape->setPosition(203, -40);
        return shape;
    }
    case Scenario::GoodFontAfterRemovedFont:
    case Scenario::GoodFontAfterDamagedFont: {
        TextObjectInterface* text = addText(live, libraryFont);
        freshload::editorPicture(live);
        if (scenario == Scenario::GoodFontAfterRemovedFont)
            library.removeFont(libraryFont);
        else
            library.damageFont(libraryFont);
        // This second drawing puts the text into the error state. Without it the good font would
        // be set on a text that had not yet noticed its font was gone or damaged.
        freshload::editorPicture(live);
        text->setFontFile(QStringLiteral("Font_7x5.pcf"));
        return text;
    }
    case Scenario::TextFileRemovedUnderText: {
        TextObjectInterface* text = addTextFileText(live);
        library.removeTextFile(QStringLiteral("lines.txt"));
        return text;
    }
    case Scenario::TextFileRewrittenUnderText: {
        TextObjectInterface* text = addTextFileText(live);
        // Same size and time would hide nothing either: the file is another one now.
        library.writeTextFile(QStringLiteral("lines.txt"), "a new line\nsecond\n", false);
        return text;
    }
    case Scenario::TextFileGrownUnderText: {
        TextObjectInterface* text = addTextFileText(live);
        // The text stays linked to the same name while the file grows past the limit, so the
        // status has to come from reading the file again.
        library.writeTextFile(QStringLiteral("lines.txt"), Workspace::oversizedLines());
        return text;
    }
    case Scenario::TextFileRemovedUnderCode:
    case Scenario::TextFileBackUnderCode: {
        ObjectInterface* code = live.addObject(Kind::Barcode, Variable::TextFile);
        code->setPosition(4, 2);
        editseries::engineOf<TextFileInterface>(code)->setFilename(QStringLiteral("codes.txt"));
        freshload::editorPicture(live);
        library.removeTextFile(QStringLiteral("codes.txt"));
        if (scenario == Scenario::TextFileBackUnderCode) {
            // Shows the code without its file before the file returns. Without this drawing the
            // removal and the new file would look like one rewrite, and the way back from
            // NoTextFile would go untested.
            freshload::editorPicture(live);
            library.writeTextFile(QStringLiteral("codes.txt"), "ZZ9\n");
        }
        return code;
    }
    case Scenario::ScriptRemovedUnderText:
    case Scenario::ScriptFoundFurtherDownUnderText: {
        TextObjectInterface* text = addText(live, QStringLiteral("Font_7x5.pcf"));
        // Lower case on purpose for the script: the one written further down turns "ab" into
        // "[AB]", so the result differs visibly from the plain content.
        text->setContent(QStringLiteral("ab"));
        text->setScript(QStringLiteral("upper.php"));
        freshload::editorPicture(live);
        library.removeScript(QStringLiteral("upper.php"));
        // The text still names "upper.php", while the file now lies in the folder "more". The row
        // expects Ok, so the script must be found there by its name. It is called with the content
        // as first argument and writes its result to the file named by the second.
        if (scenario == Scenario::ScriptFoundFurtherDownUnderText)
            library.writeScript(QStringLiteral("more/upper.php"),
                                "<?php file_put_contents($argv[2], '[' . strtoupper($argv[1]) . ']');");
        return text;
    }
    case Scenario::RefusedTextEdited: {
        live.loadProject(variedprojects::project({refusedTextJson(QStringLiteral("Font_7x5.pcf"))}), {});
        auto* text = dynamic_cast<TextObjectInterface*>(live.object(1));
        freshload::editorPicture(live);
        // A guard on the starting point: if the load did not refuse the text, the row would prove
        // nothing. The null pointer makes QVERIFY(object) fail the row.
        if (text->status() != Status::DataCorruption)
            return nullptr;
        text->setContent(QStringLiteral("CD 34"));
        return text;
    }
    case Scenario::RefusedTextFontFileReplaced: {
        live.loadProject(variedprojects::project({refusedTextJson(libraryFont)}), {});
        ObjectInterface* text = live.object(1);
        freshload::editorPicture(live);
        if (text->status() != Status::DataCorruption)
            return nullptr;
        // Changes a font file of the library and touches nothing in the project. The refused text
        // is expected to become Ok by this alone, as the fresh load of its JSON does.
        library.changeFonts(2);
        return text;
    }
    case Scenario::RefusedTextFileTextRewritten: {
        // The returned pointer is dropped because the load below replaces the objects; the loaded
        // one is fetched again from the project.
        addTextFileText(live);
        // The saved project with a key of the text file's settings left out.
        QJsonObject project = live.toJson();
        QJsonArray objects = project.value(QStringLiteral("Objects")).toArray();
        QJsonObject object = objects.first().toObject();
        QJsonObject text = object.value(QStringLiteral("Text")).toObject();
        QJsonObject settings = text.value(QStringLiteral("TextFile")).toObject();
        settings.remove(QStringLiteral("LineStep"));
        // Each level read above is a copy, so the shortened settings are put back from the inside
        // out: settings into text, text into object, object into the list, list into project.
        // Leaving out one step would load the complete project.
        text[QStringLiteral("TextFile")] = settings;
        object[QStringLiteral("Text")] = text;
        objects[0] = object;
        project[QStringLiteral("Objects")] = objects;
        live.loadProject(project, {});
        ObjectInterface* loaded = live.objects().front();
        freshload::editorPicture(live);
        if (loaded->status() != Status::DataCorruption)
            return nullptr;
        library.writeTextFile(QStringLiteral("lines.txt"), "a new line\nsecond\n");
        return loaded;
    }
    case Scenario::GlobalCounterRemoved:
    case Scenario::GlobalCounterRewritten:
    case Scenario::GlobalCounterRetyped:
    case Scenario::GlobalCounterBack: {
        // Made before the first reload because globalFile itself works in the registry that
        // reloadGlobals empties.
        const QJsonObject calendar = globalFile(Variable::Calendar);
        // "Lot" is part of every set in this case, so the registry is not empty when "Batch" goes.
        // The text must miss its own counter by name and must not settle for another variable.
        reloadGlobals({{QStringLiteral("Batch"), globalCounterFile(1, 42)}, {QStringLiteral("Lot"), calendar}});
        ObjectInterface* text = addGlobalText(live, Variable::Counter, QStringLiteral("Batch"));
        // The link has to work before it is broken, or the expected error could have been there
        // from the start. Null fails the row.
        if (text->status() != Status::Ok)
            return nullptr;
        // Rewritten swaps the one section of 42 for two of 7 and 8; Retyped keeps the name "Batch"
        // but makes it a calendar, which a counter cannot link to. Removed and Back share the last
        // branch, which drops the name.
        if (scenario == Scenario::GlobalCounterRewritten)
            reloadGlobals({{QStringLiteral("Batch"), globalCounterFile(2, 7)}, {QStringLiteral("Lot"), calendar}});
        else if (scenario == Scenario::GlobalCounterRetyped)
            reloadGlobals({{QStringLiteral("Batch"), calendar}, {QStringLiteral("Lot"), calendar}});
        else
            reloadGlobals({{QStringLiteral("Lot"), calendar}});
        if (scenario == Scenario::GlobalCounterBack) {
            // The text is drawn while the counter is missing, so that its return, now with
            // sections of 5, 6 and 7, has an error state to undo.
            freshload::editorPicture(live);
            reloadGlobals({{QStringLiteral("Batch"), globalCounterFile(3, 5)}, {QStringLiteral("Lot"), calendar}});
        }
        return text;
    }
    case Scenario::GlobalCalendarRemoved:
    case Scenario::GlobalShiftCodeRemoved: {
        const QJsonObject counter = globalCounterFile(1, 42);
        const bool calendar = scenario == Scenario::GlobalCalendarRemoved;
        reloadGlobals({{QStringLiteral("Batch"), counter},
                       {QStringLiteral("Shift"), calendar ? globalFile(Variable::Calendar) : globalShiftCodeFile()}});
        ObjectInterface* text =
            addGlobalText(live, calendar ? Variable::Calendar : Variable::ShiftCode, QStringLiteral("Shift"));
        if (text->status() != Status::Ok)
            return nullptr;
        // "Shift" goes and the counter "Batch" stays, so one variable is missing and the registry
        // as a whole is not.
        reloadGlobals({{QStringLiteral("Batch"), counter}});
        return text;
    }
    }
    // The switch has no default. A scenario added to the enum without a case ends here, and the
    // null pointer fails its row.
    return nullptr;
}

// The match is exact, with no tolerance. The callers use it for "no ink at all" and "some ink", so
// the size of the count does not matter to them.
int countPixels(const QImage& picture, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

// Red tint over white, as the editor shows an object in error.
bool hasErrorTint(const QImage& picture)
{
    // Full red with less green and blue picks out tinted paper: (255, 150, 150) counts, while
    // white (255, 255, 255) and black (0, 0, 0) do not. One such pixel is enough.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qRed(pixel) == 255 && qGreen(pixel) < 200 && qBlue(pixel) < 200)
                return true;
        }
    }
    return false;
}

// Gives a new object what the program's pages give it first: a font, a content, a file.
void furnish(EditSeries& series, ObjectInterface* added, Variable variable)
{
    // The picks come from the series' own random numbers, so adding, dropping or reordering one
    // changes everything that follows for the same seed. Content is set just where there is no
    // variable to supply it.
    if (auto* text = dynamic_cast<TextObjectInterface*>(added)) {
        text->setFontFile(series.pickText(editseries::fontNames));
        if (variable == Variable::None)
            text->setContent(QStringLiteral("Text %1").arg(added->uid()));
    }
    if (auto* barcode = dynamic_cast<BarcodeObjectInterface*>(added); barcode && variable == Variable::None)
        barcode->setContent(QStringLiteral("CODE%1").arg(added->uid()));
    if (auto* image = dynamic_cast<ImageObjectInterface*>(added))
        image->setImageFile(QStringLiteral("logo.png"));
    if (auto* textFile = editseries::engineOf<TextFileInterface>(added))
        textFile->setFilename(series.pickText({QStringLiteral("lines.txt"), QStringLiteral("codes.txt")}));
    // Some texts and codes pass their content through a script of the library.
    if (series.number(0, 3) == 0) {
        // About a quarter of the objects come here. The script is picked before the kind is known,
        // so shapes and images use up the same random numbers although no script is set on them.
        const QString script = series.pickText({QStringLiteral("upper.php"), QStringLiteral("twice.php")});
        if (auto* text = dynamic_cast<TextObjectInterface*>(added))
            text->setScript(script);
        else if (auto* barcode = dynamic_cast<BarcodeObjectInterface*>(added))
            barcode->setScript(script);
    }
}

// A seeded series of every editing operation of the program, compared after each step with a
// fresh load of the project's own JSON.
class AgreementSeries
{
public:
    // The workspace is held by reference and must outlive the series. The test declares it first,
    // so it is destroyed last.
    AgreementSeries(unsigned seed, Workspace& workspace)
        : m_series(seed, workspace, true)
        , m_workspace(workspace)
    {
    }

    bool create()
    {
        if (!m_series.createProject(140, 32))
            return false;
        for (int i = 0; i < 6; ++i)
            add();
        // The six first objects are the ground the series stands on: with the history emptied, an
        // undo cannot go back behind them.
        live().clearUndoRedoHistory();
        return true;
    }

    ProjectManager& live() { return m_series.live(); }

    // One random step; returns what it did.
    QString step()
    {
        ProjectManager& manager = live();
        // Read as percentages: undo 0 to 7, redo 8 to 11, add 12 to 17, delete 18 to 21, restore
        // 22 to 24, paste 25 to 30, load 31 and 32, layers 33 to 35, pictures 36 to 38, fonts 39
        // to 42, images 43 and 44, text files and scripts 45 to 47, common edits 48 to 69, and
        // edits of the object's kind from 70 on. Moving a limit changes what every seed does.
        const int choice = m_series.number(0, 99);
        if (choice < 8)
            return manager.undo() ? QStringLiteral("undo") : QStringLiteral("undo with nothing to undo");
        if (choice < 12)
            return manager.redo() ? QStringLiteral("redo") : QStringLiteral("redo with nothing to redo");
        // Null when the project holds no object; the step then adds one. Every branch after the
        // add can therefore use the object without a check.
        ObjectInterface* object = m_series.randomObject();
        if (!object || choice < 18) {
            manager.snapshot();
            return add();
        }
        if (choice < 22) {
            // Described before the deletion, because the pointer must not be used after it.
            const QString what = freshload::describe(object);
            manager.snapshot();
            manager.deleteObject(object->uid());
            return QStringLiteral("delete %1").arg(what);
        }
        if (choice < 25) {
            // The snapshot is taken even if the trash turns out to be empty, so an undo that
            // changes nothing is part of the series as well.
            manager.snapshot();
            ObjectInterface* restored = manager.restoreLastObjectFromTrash();
            return restored ? QStringLiteral("restore %1").arg(freshload::describe(restored))
                            : QStringLiteral("restore from an empty trash");
        }
        if (choice < 31)
            return paste(object);
        if (choice < 33)
            return loadAnother();
        if (choice < 36) {
            // Layers run from 1 to the number of objects, so with six objects a move goes to 1 to
            // 6, the object's own layer included.
            const int layer = m_series.number(1, int(manager.objects().size()));
            return m_series.editObject(object, [layer](ObjectInterface* moved) {
                moved->setLayer(layer);
                return QStringLiteral("setLayer(%1)").arg(layer);
            });
        }
        if (choice < 39) {
            // Selecting shows the objects' own pictures; showing is no edit.
            ObjectInterface* another = m_series.randomObject();
            // The second pick may be the same object, so the preview also gets lists with one uid
            // twice. No snapshot is taken, as the project must come out unchanged.
            manager.preview({object->uid(), another->uid()});
            object->preview();
            return QStringLiteral("pictures of %1 and %2").arg(freshload::describe(object), freshload::describe(another));
        }
        if (choice < 43) {
            // The editor finds changed font files by itself.
            if (m_series.number(0, 2) == 0)
                return m_workspace.damageFont(m_series.coin() ? QStringLiteral("Font_12x7.pcf") : libraryFont);
            // About one font step in three damages a file and the others come here. No snapshot is
            // taken for changed files: they lie outside the project, and an undo does not bring
            // them back.
            return m_workspace.changeFonts(m_series.number(0, 4));
        }
        if (choice < 45) {
            // The editor finds a changed picture by itself; the history starts anew.
            const QString change = m_workspace.changeImages(m_series.number(0, 3));
            manager.clearUndoRedoHistory();
            return change;
        }
        if (choice < 48) {
            // The editor finds changed text files and scripts by itself.
            if (m_series.coin())
                return m_workspace.changeScripts(m_series.number(0, 1));
            return m_workspace.changeTextFiles(m_series.number(0, 2));
        }
        if (choice < 70)
            return m_series.editObject(object, [this](ObjectInterface* edited) {
                return editseries::commonEdit(m_series, edited);
            });
        return m_series.editObject(object, [this](ObjectInterface* edited) {
            return editseries::kindEdit(m_series, edited);
        });
    }

private:
    QString add()
    {
        // Kind and variable are picked together as one fixture, so that the series draws from the
        // listed pairs and not from any mix of the two.
        const editseries::Fixture& fixture = m_series.pick(editseries::everyKind);
        ObjectInterface* added = live().addObject(fixture.kind, fixture.variable);
        if (!added)
            return QStringLiteral("add kind %1 variable %2, refused").arg(int(fixture.kind)).arg(int(fixture.variable));
        // Positions run from just outside the top left to near the far edges: in a project of 140
        // x 32, x goes from -4 to 132 and y from -4 to 28. Many objects thus cross an edge.
        added->setPosition(m_series.number(-4, live().width() - 8), m_series.number(-4, live().height() - 4));
        // About one object in four stays as addObject made it, so the series also holds unfinished
        // objects, such as a text file text with no file chosen.
        if (m_series.number(0, 3) != 0)
            furnish(m_series, added, fixture.variable);
        // Comes last, so that it judges the object with its final position, font and content.
        added->validate();
        return QStringLiteral("add %1").arg(freshload::describe(added));
    }

    // Copies one or two objects and pastes them; or pastes what was copied before, maybe in
    // another project.
    QString paste(ObjectInterface* object)
    {
        ProjectManager& manager = live();
        QString what = QStringLiteral("what was copied before");
        // An empty stash forces a fresh copy; otherwise a coin decides. Pasting the old stash is
        // how objects get from one project into another after loadAnother.
        if (manager.stashSize() == 0 || m_series.coin()) {
            ObjectInterface* another = m_series.randomObject();
            what = freshload::describe(object) + QStringLiteral(" and ") + freshload::describe(another);
            manager.emptyStash();
            manager.stashObject(object->uid());
            // Both picks may be the same object; it is then stashed once, not twice.
            if (another != object)
                manager.stashObject(another->uid());
        }
        // One snapshot before the loop makes all the pastes a single undo step. The stash itself
        // is not emptied, so a later step can paste it again.
        manager.snapshot();
        for (int i = 0; i < manager.stashSize(); ++i) {
            if (ObjectInterface* pasted = manager.pasteStashObject(i))
                pasted->validate();
        }
        return QStringLiteral("copy and paste %1").arg(what);
    }

    // Opens another project of another size; what was copied stays for pasting.
    QString loadAnother()
    {
        static const QList<QSize> sizes{QSize(140, 32), QSize(120, 19), QSize(100, 16), QSize(160, 24)};
        const QSize size = sizes.at(m_series.number(0, int(sizes.size()) - 1));
        // The seed of the varied project comes from the series and is named in the returned text,
        // so a failing load can be built again by itself. Its upper limit, 1 << 30 or
        // 1,073,741,824, still fits an int.
        const auto seed = quint32(m_series.number(1, 1 << 30));
        live().loadProject(variedprojects::variedProject(seed, size, QStringLiteral("Halvar")), {});
        return QStringLiteral("load of varied project %1 of %2x%3").arg(seed).arg(size.width()).arg(size.height());
    }

    EditSeries m_series;
    Workspace& m_workspace;
};

}

// Both tests judge in the same way: they draw the live project first, then let FreshLoad::compare
// set that picture and the project's JSON against a second project loaded from it. An empty string
// means they agree; any other text says what differs.
class TestLoadAgreement : public QObject
{
    Q_OBJECT

private slots:
    void editorAgreesWithALoad_data()
    {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<Status>("status");

        // The expected status is checked three times for each row: after drawing, after writing
        // the JSON, and on the freshly loaded object. A row for a new scenario needs its case in
        // reach too.
        QTest::newRow("missing image after setter") << Scenario::MissingImageAfterSetter << Status::NoImage;
        QTest::newRow("missing image after load") << Scenario::MissingImageAfterLoad << Status::NoImage;
        QTest::newRow("image file grown beyond the limits") << Scenario::ImageGrownBeyondLimits << Status::TooBigImage;
        QTest::newRow("missing font") << Scenario::MissingFont << Status::NoFont;
        QTest::newRow("missing font after load") << Scenario::MissingFontAfterLoad << Status::NoFont;
        QTest::newRow("damaged font") << Scenario::DamagedFont << Status::DamagedFont;
        QTest::newRow("font removed under an open text") << Scenario::FontRemovedUnderText << Status::NoFont;
        QTest::newRow("font damaged under an open text") << Scenario::FontDamagedUnderText << Status::DamagedFont;
        QTest::newRow("text file text new") << Scenario::TextFileTextNew << Status::NoTextFile;
        QTest::newRow("text file text pasted") << Scenario::TextFileTextPasted << Status::NoTextFile;
        QTest::newRow("text file code new") << Scenario::TextFileCodeNew << Status::NoTextFile;
        QTest::newRow("text file code pasted") << Scenario::TextFileCodePasted << Status::NoTextFile;
        QTest::newRow("pasted QR into lower project") << Scenario::PastedQrIntoLowerProject << Status::ValidationError;
        QTest::newRow("toJson keeps render frame") << Scenario::TextFrameStretchedByRender
                                                   << Status::OutsidePrintingArea;
        QTest::newRow("shape wholly outside above-right") << Scenario::ShapeWhollyOutsideAboveRight
                                                          << Status::OutsidePrintingArea;
        QTest::newRow("good font after removed font") << Scenario::GoodFontAfterRemovedFont << Status::Ok;
        QTest::newRow("good font after damaged font") << Scenario::GoodFontAfterDamagedFont << Status::Ok;
        QTest::newRow("text file removed under an open text") << Scenario::TextFileRemovedUnderText
                                                              << Status::NoTextFile;
        QTest::newRow("text file rewritten under an open text") << Scenario::TextFileRewrittenUnderText << Status::Ok;
        QTest::newRow("text file grown past the limit under an open text") << Scenario::TextFileGrownUnderText
                                                                           << Status::TooBigTextFile;
        QTest::newRow("text file removed under an open code") << Scenario::TextFileRemovedUnderCode
                                                              << Status::NoTextFile;
        QTest::newRow("text file back under an open code") << Scenario::TextFileBackUnderCode << Status::Ok;
        QTest::newRow("script removed under an open text") << Scenario::ScriptRemovedUnderText << Status::NoScript;
        QTest::newRow("script found further down under an open text")
            << Scenario::ScriptFoundFurtherDownUnderText << Status::Ok;
        QTest::newRow("refused text edited") << Scenario::RefusedTextEdited << Status::Ok;
        QTest::newRow("refused text, its font file replaced") << Scenario::RefusedTextFontFileReplaced << Status::Ok;
        QTest::newRow("refused text, its text file rewritten") << Scenario::RefusedTextFileTextRewritten << Status::Ok;
        QTest::newRow("global counter file removed under an open text")
            << Scenario::GlobalCounterRemoved << Status::NoExternalCounter;
        QTest::newRow("global counter file rewritten with other values under an open text")
            << Scenario::GlobalCounterRewritten << Status::Ok;
        QTest::newRow("global counter file rewritten as a calendar under an open text")
            << Scenario::GlobalCounterRetyped << Status::NoExternalCounter;
        QTest::newRow("global counter file back with other values under an open text")
            << Scenario::GlobalCounterBack << Status::Ok;
        QTest::newRow("global calendar file removed under an open text")
            << Scenario::GlobalCalendarRemoved << Status::NoExternalCalendar;
        QTest::newRow("global shift code file removed under an open text")
            << Scenario::GlobalShiftCodeRemoved << Status::NoExternalShiftCode;
    }

    void editorAgreesWithALoad()
    {
        QFETCH(Scenario, scenario);
        QFETCH(Status, status);

        // Declared before the projects and lambdas that use it, so the files exist until all of
        // them are gone.
        Workspace library;
        ProjectManager live;
        library.apply(live);
        // Scripts run only where the row needs their result.
        const QString php = QStandardPaths::findExecutable(QStringLiteral("php"));
        if (scenario == Scenario::ScriptFoundFurtherDownUnderText) {
            if (php.isEmpty())
                QSKIP("No PHP interpreter to run the script");
            live.setPhpInterpreterPath(php);
        }
        // A failing QVERIFY or QCOMPARE returns from the test at once, so the clean-up sits in
        // guards and not at the end. They refer to live and must be declared after it.
        const auto noInterpreter = qScopeGuard([&live] { live.setPhpInterpreterPath(QString()); });
        // The registry is shared by the whole process; global variables left in it would still be
        // there for the next row.
        const auto noGlobals = qScopeGuard([] { GlobalVariableManager::instance().removeAll(); });
        ScriptTimeLimit lenient;
        ObjectInterface* object = reach(scenario, live, library);
        QVERIFY(object);
        // The fresh project holds objects of its own, so the uid, not the pointer, finds the
        // counterpart there.
        const int uid = object->uid();

        // Drawing comes before the frame and status are read: it can change the frame, and it is
        // where the open object meets the files changed by reach.
        const QImage picture = freshload::editorPicture(live);
        const QSize frame(object->width(), object->height());
        QCOMPARE(object->status(), status);
        // Writing the file changes nothing: the frame the picture was drawn with is the one saved.
        const QJsonObject saved = live.toJson();
        QCOMPARE(QSize(object->width(), object->height()), frame);
        QCOMPARE(object->status(), status);
        // The last entry is the row's object, since reach leaves it as the newest or sole object
        // of the project.
        const QJsonObject savedObject = saved.value(QStringLiteral("Objects")).toArray().last().toObject();
        QCOMPARE(QSize(savedObject.value(QStringLiteral("Width")).toInt(), savedObject.value(QStringLiteral("Height")).toInt()),
                 frame);

        // The fresh project gets the same library in its present state, with files already removed
        // or damaged. With other files a difference would say nothing about the editor.
        freshload::FreshLoad fresh([&library](ProjectManager& manager) { library.apply(manager); });
        QJsonObject liveJson;
        const QString difference = fresh.compare(live, picture, liveJson);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(fresh.fresh().object(uid)->status(), status);

        // An object in error is drawn in the error tint, a good one without it.
        QCOMPARE(hasErrorTint(picture), int(status) < 0);
        // A code that cannot be built for the lower project must leave no ink and use no drops,
        // not part of a symbol.
        if (scenario == Scenario::PastedQrIntoLowerProject) {
            QCOMPARE(countPixels(picture, ink), 0);
            QCOMPARE(liveJson.value(QStringLiteral("DropsCount")).toInt(), 0);
        }
        // Two empty pictures would agree with each other, so a good object must also have printed
        // something.
        if (status == Status::Ok)
            QVERIFY(countPixels(picture, ink) > 0);
    }

    // Seeded series of every operation of the program: objects of every kind and variable added,
    // copied and pasted within and between projects, deleted, restored, moved between layers,
    // edited, undone and redone; font files removed, damaged and replaced, pictures changed, text
    // files and scripts removed, rewritten and replaced, other projects opened. After each step the project agrees with a fresh load of its JSON.
    void seededSeriesAgreeWithALoad_data()
    {
        QTest::addColumn<unsigned>("firstSeed");
        QTest::addColumn<int>("seeds");
        QTest::addColumn<int>("steps");

        // Splits 400 seeds into eight rows, from "seeds 1 to 50" to "seeds 351 to 400", so that
        // each can be run alone by its name. The first value must stay unsigned and the other two
        // int, to match the columns.
        for (unsigned part = 0; part < 8; ++part)
            QTest::addRow("seeds %u to %u", part * 50 + 1, part * 50 + 50) << part * 50 + 1 << 50 << 100;
    }

    void seededSeriesAgreeWithALoad()
    {
        QFETCH(unsigned, firstSeed);
        QFETCH(int, seeds);
        QFETCH(int, steps);

        for (unsigned seed = firstSeed; seed < firstSeed + unsigned(seeds); ++seed) {
            // A new workspace for each seed: files damaged or removed by one series do not reach
            // the next, and a failing seed gives the same result when run alone.
            Workspace workspace;
            AgreementSeries series(seed, workspace);
            QVERIFY(series.create());
            // One FreshLoad serves all steps of a seed. Its lambda refers to the workspace, so
            // every comparison sees the files as the steps so far have left them.
            freshload::FreshLoad fresh([&workspace](ProjectManager& manager) { workspace.apply(manager); });
            QString done = QStringLiteral("the objects added");
            // Step 0 compares the project as create() left it, before any random step, so 100
            // steps make 101 comparisons for each seed.
            for (int step = 0; step <= steps; ++step) {
                if (step > 0) {
                    // The clock of the last picture, for what the step itself refreshes.
                    freshload::setFixedTime();
                    done = series.step();
                }
                // Drawn before the comparison, as the editor does after an edit, so that changes
                // to files and frames have been taken in when the JSON is written.
                const QImage picture = freshload::editorPicture(series.live());
                QJsonObject json;
                const QString difference = fresh.compare(series.live(), picture, json);
                // The seed and step name the exact point to run again. The last two texts go in
                // through one arg() call, so a percent sign with a digit in the step's description
                // is not taken for a placeholder.
                QVERIFY2(difference.isEmpty(),
                         qPrintable(QStringLiteral("seed %1, step %2, after %3: %4").arg(seed).arg(step).arg(done, difference)));
            }
        }
    }
};

QTEST_MAIN(TestLoadAgreement)
#include "tst_loadagreement.moc"
