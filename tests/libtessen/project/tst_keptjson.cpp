// What objects keep between calls, their JSON and the counted ink, must always equal what a fresh
// computation gives: after each kind of edit the kept JSON is compared with one written anew and the
// kept ink count with a count that draws every object again.
#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/calendarinterface.h"
#include "interfaces/counterinterface.h"
#include "interfaces/countersectioninterface.h"
#include "interfaces/datetimeinterface.h"
#include "interfaces/imageobjectinterface.h"
#include "interfaces/shapeobjectinterface.h"
#include "interfaces/shiftcodeentryinterface.h"
#include "interfaces/shiftcodeinterface.h"
#include "interfaces/textfileinterface.h"
#include "interfaces/textobjectinterface.h"
#include "interfaces/variablecontentinterface.h"
#include "objects/object.h"
#include "objects/variableobject.h"
#include "project/inkcount.h"
#include "project/projectmanager.h"
#include "project/projectmanagertimeengine.h"

#include <QBuffer>
#include <QDate>
#include <QHash>
#include <QImage>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <deque>
#include <functional>
#include <random>

using Kind = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;
using Shape = ShapeObjectInterface::ShapeType;

namespace {

// The content refresh of the program, at one fixed clock so that date-time texts never depend on
// when a step ran.
void refreshContent(ProjectManager& manager)
{
    using namespace std::chrono;
    // The time engine is one shared instance, so the time set here outlives the fixture that set
    // it; setting it again at each refresh keeps a row from seeing the clock of an earlier one.
    ProjectManagerTimeEngine::instance().setTime(
        ProjectManagerTimeEngine::TimePoint(sys_days(year(2026) / 3 / 14) + hours(10) + minutes(20)));
    manager.refreshObjectsContent({PrinterInterface::RenderMode::Full});
}

// Gives the engine of a text object as the wanted interface. The inner cast is used unchecked, so
// the object must be a text object; an engine of another kind comes back as null.
template<typename Engine>
Engine* engine(ObjectInterface* object)
{
    return dynamic_cast<Engine*>(dynamic_cast<TextObjectInterface*>(object)->variableEngine());
}

// The objects every row may edit, one of each kind the edits need.
struct Fixture
{
    // Declared before the manager and therefore destroyed after it, so the folder with the text
    // file exists for as long as the manager does.
    QTemporaryDir folder;
    ProjectManager manager;
    // These pointers come from the manager and are never deleted here. They are filled once in the
    // constructor, so they stand for the objects as first added, not for what an undo or redo
    // leaves.
    ObjectInterface* text = nullptr;
    ObjectInterface* counterText = nullptr;
    ObjectInterface* dateTimeText = nullptr;
    ObjectInterface* calendarText = nullptr;
    ObjectInterface* shiftCodeText = nullptr;
    ObjectInterface* textFileText = nullptr;
    ObjectInterface* barcode = nullptr;
    ObjectInterface* shape = nullptr;
    ObjectInterface* image = nullptr;

    Fixture()
    {
        QFile lines(folder.filePath(QStringLiteral("lines.txt")));
        lines.open(QIODevice::WriteOnly);
        lines.write("one\ntwo\nthree\nfour\n");
        lines.close();
        manager.setTextFilesDirectoryPath(folder.path());
        manager.createProject(PrinterTypes::Halvar, 360, 32);
        text = manager.addObject(Kind::Text, Variable::None);
        dynamic_cast<TextObjectInterface*>(text)->setContent(QStringLiteral("Text"));
        counterText = manager.addObject(Kind::Text, Variable::Counter);
        dateTimeText = manager.addObject(Kind::Text, Variable::DateTime);
        calendarText = manager.addObject(Kind::Text, Variable::Calendar);
        shiftCodeText = manager.addObject(Kind::Text, Variable::ShiftCode);
        // At the fixed time of 10:20 this entry, which starts at 06:00, has begun, so the refresh
        // below has a shift to show.
        engine<ShiftCodeInterface>(shiftCodeText)->addEntry(QTime(6, 0), QStringLiteral("Day"));
        textFileText = manager.addObject(Kind::Text, Variable::TextFile);
        engine<TextFileInterface>(textFileText)->setFilename(QStringLiteral("lines.txt"));
        barcode = manager.addObject(Kind::Barcode, Variable::None);
        dynamic_cast<BarcodeObjectInterface*>(barcode)->setContent(QStringLiteral("12345"));
        shape = manager.addObject(Kind::Shape, Variable::None);
        image = manager.addObject(Kind::Image, Variable::None);
        // Spreads the objects in the order the manager lists them: the nine added above land at x
        // 2, 38, 74 and so on up to 290, inside the width of 360.
        int x = 2;
        for (ObjectInterface* object : manager.objects()) {
            object->setPosition(x, 2);
            x += 36;
        }
        // Content goes before the picture, the same order the tests use later, so that each row
        // starts from a project that is already filled and drawn.
        refreshContent(manager);
        manager.render();
    }

    // Turns the target name of a data row into the object of this fixture. The data rows are built
    // before any fixture exists, so they can hold only a name. A name not in the table gives null,
    // which the edits do not check for.
    ObjectInterface* pick(const QString& name) const
    {
        const QHash<QString, ObjectInterface*> byName{
            {QStringLiteral("text"), text},         {QStringLiteral("counter"), counterText},
            {QStringLiteral("datetime"), dateTimeText}, {QStringLiteral("calendar"), calendarText},
            {QStringLiteral("shiftcode"), shiftCodeText}, {QStringLiteral("textfile"), textFileText},
            {QStringLiteral("barcode"), barcode},
            {QStringLiteral("shape"), shape},       {QStringLiteral("image"), image},
        };
        return byName.value(name);
    }
};

// Takes the project by value, so the removal touches only this copy and the caller's JSON keeps
// its date. Without the removal, two JSONs of equal content could differ by the moment they were
// written.
QJsonObject withoutClock(QJsonObject project)
{
    project.remove(QStringLiteral("ModificationDate"));
    return project;
}

// Every object whose kept JSON differs from its JSON written anew, by uid.
QList<int> staleObjects(ProjectManager& manager)
{
    // An object with nothing kept writes its JSON at this call and compares equal, so the check
    // proves something only if the JSON was asked for before the edit.
    QList<int> stale;
    std::list<ObjectInterface*> all = manager.objects();
    // Objects in the trash are checked too, so that a deletion does not take an object out of the
    // comparison.
    all.splice(all.end(), manager.objectsInTrash());
    for (ObjectInterface* object : all) {
        auto* kept = dynamic_cast<Object*>(object);
        if (kept->toJson() != kept->writeJson())
            stale.append(object->uid());
    }
    return stale;
}

// The ink of every object drawn anew; what the objects note about their changes stays as it was.
unsigned int freshInk(ProjectManager& manager)
{
    // The two vectors run side by side by index: the change note at position i belongs to the
    // object at position i. The objects stay in the order in which the manager lists them.
    std::vector<Object*> objects;
    std::vector<bool> changed;
    for (ObjectInterface* object : manager.objects()) {
        objects.push_back(dynamic_cast<Object*>(object));
        changed.push_back(objects.back()->hasDrawingChanged());
    }
    // A counter made for this one call has no earlier result to build on, so it must draw each
    // object.
    InkCount fresh;
    const unsigned int count = fresh.count(objects, QSize(manager.width(), manager.height()));
    // Puts the change notes back after counting. QCOMPARE does not fix which of its two arguments
    // is worked out first, so this function may run before the manager's own count; a note lost
    // here would hide a change from that count.
    for (std::size_t index = 0; index < objects.size(); ++index) {
        if (changed[index])
            objects[index]->drawingChanged();
        else
            objects[index]->clearDrawingChanged();
    }
    return count;
}

// Makes a white picture with a black diagonal and gives its PNG file as bare base64 text. The
// diagonal stops at the shorter side, so setPixel stays in range for sizes that are not square; a
// 20 by 20 picture gets pixels (0, 0) to (19, 19).
QString pngBase64(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    for (int i = 0; i < std::min(size.width(), size.height()); ++i)
        picture.setPixel(i, i, qRgb(0, 0, 0));
    QByteArray bytes;
    // The buffer writes straight into the byte array, which has to outlive it and so is declared
    // first.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

using Edit = std::function<void(Fixture&, ObjectInterface*)>;

// Gives null when the object does not have the interface. The random tests use that to tell texts
// from shapes, while the rows below rely on their target being of the right kind.
template<typename Interface>
Interface* as(ObjectInterface* object)
{
    return dynamic_cast<Interface*>(object);
}

// Works only for a text object with a counter engine: neither cast is checked before use. The
// section returned belongs to the counter, and a caller must not hold it across a change in the
// number of sections.
CounterSectionInterface* firstSection(ObjectInterface* object)
{
    auto* engine = dynamic_cast<CounterInterface*>(as<TextObjectInterface>(object)->variableEngine());
    return engine->section(0);
}

}

// Lets an edit be stored in a test data column and fetched again. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Edit)

class TestKeptJson : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds this function by its _data ending and then runs the test of the same name once
    // for each row. The edits are only stored here; they run later, against the fixture of their
    // own row.
    void keptJsonAndInkFollowEveryEdit_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<Edit>("edit");
        // False for edits of what a snapshot does not hold or of what a redo makes anew.
        QTest::addColumn<bool>("undoable");

        // The values are streamed in the order of the columns above: target, edit, undoable. Rows
        // that leave out the last argument count as undoable.
        const auto row = [](const char* name, const char* target, Edit edit, bool undoable = true) {
            QTest::newRow(name) << QString::fromLatin1(target) << edit << undoable;
        };
        // Fills the kept JSON halfway through an edit of several steps.
        const auto keep = [](ObjectInterface* o) { dynamic_cast<Object*>(o)->toJson(); };
        row("name", "shape", [](Fixture&, ObjectInterface* o) { o->setName(QStringLiteral("Renamed")); });
        // Moves relative to the present place, as several rows do, so the value surely changes
        // wherever the fixture put the object. The test rejects an edit that leaves the project's
        // JSON as it was.
        row("x", "shape", [](Fixture&, ObjectInterface* o) { o->setX(o->x() + 3); });
        row("y", "text", [](Fixture&, ObjectInterface* o) { o->setY(o->y() + 3); });
        row("position", "barcode", [](Fixture&, ObjectInterface* o) { o->setPosition(o->x() + 1, 5); });
        row("position and layer", "shape", [](Fixture&, ObjectInterface* o) { o->setPosition(o->x(), 4, 1); });
        row("layer", "image", [](Fixture&, ObjectInterface* o) { o->setLayer(1); });
        row("width", "shape", [](Fixture&, ObjectInterface* o) { o->setWidth(o->width() + 5); });
        row("height", "shape", [](Fixture&, ObjectInterface* o) { o->setHeight(o->height() - 2); });
        row("autosize", "text", [](Fixture&, ObjectInterface* o) {
            o->setAutosizeOption(ObjectInterface::AutosizeOption::FitContentToFrame);
        });
        row("transparency", "shape", [](Fixture&, ObjectInterface* o) { o->setTransparency(false); });
        row("rotation", "shape", [](Fixture&, ObjectInterface* o) { o->setRotationAngle(90); });
        row("editable by all", "text", [](Fixture&, ObjectInterface* o) { o->setEditableByAll(true); });
        row("edit before printing", "text", [](Fixture&, ObjectInterface* o) { o->setEditBeforeStartPrinting(true); });
        // Goes through the whole JSON of the object with only X replaced, not through a setter.
        // The fixture places objects at 2 plus multiples of 36, such as 110 and 146, so 120 is a
        // new place.
        row("properties", "shape", [](Fixture&, ObjectInterface* o) {
            QJsonObject json = dynamic_cast<Object*>(o)->toJson();
            json.insert(QStringLiteral("X"), 120);
            dynamic_cast<Object*>(o)->setProperties(json);
        });
        // The object is first put at 190 in a project 360 wide; narrowing to 100 leaves that place
        // outside. The second change comes from the manager, so the kept JSON must also follow a
        // move that no caller asked of the object.
        row("project width moves an object back", "image", [](Fixture& f, ObjectInterface* o) {
            o->setX(190);
            f.manager.setWidth(100);
        });
        row("shape type", "shape", [](Fixture&, ObjectInterface* o) { as<ShapeObjectInterface>(o)->setShapeType(Shape::Ellipse); });
        row("line width", "shape", [](Fixture&, ObjectInterface* o) { as<ShapeObjectInterface>(o)->setLineWidth(4); });
        row("filled", "shape", [](Fixture&, ObjectInterface* o) { as<ShapeObjectInterface>(o)->setFilled(true); });
        row("inverted", "shape", [](Fixture&, ObjectInterface* o) { as<ShapeObjectInterface>(o)->setInverted(true); });
        // The JSON is kept while the inversion is on, so only the last call can make it stale: it
        // has to account for the inversion it drops as well as the transparency. The helper is
        // captured by value because this function has returned when the edit runs.
        row("opaque shape drops its inversion", "shape", [keep](Fixture&, ObjectInterface* o) {
            as<ShapeObjectInterface>(o)->setInverted(true);
            keep(o);
            o->setTransparency(false);
        });
        row("text content", "text", [](Fixture&, ObjectInterface* o) { as<TextObjectInterface>(o)->setContent("Other"); });
        // The font is set and kept first, so that the size is the one change left to notice.
        // QVERIFY leaves only this lambda on failure; the test body goes on, but the row is still
        // marked as failed.
        row("font size", "text", [keep](Fixture&, ObjectInterface* o) {
            as<TextObjectInterface>(o)->setFontFile(QStringLiteral("DejaVuSans.ttf"));
            keep(o);
            QVERIFY(as<TextObjectInterface>(o)->setFontSize(20));
        });
        row("font stretch", "text", [](Fixture&, ObjectInterface* o) { as<TextObjectInterface>(o)->setFontStretch(110); });
        row("bold", "text", [](Fixture&, ObjectInterface* o) { as<TextObjectInterface>(o)->setFontBold(true); });
        row("line spacing", "text", [](Fixture&, ObjectInterface* o) { as<TextObjectInterface>(o)->setLineSpacing(3); });
        row("letter spacing", "text", [](Fixture&, ObjectInterface* o) { as<TextObjectInterface>(o)->setLetterSpacing(2); });
        row("row multiply", "text", [](Fixture&, ObjectInterface* o) { as<TextObjectInterface>(o)->setRowMultiply(2); });
        row("linked to", "text", [](Fixture&, ObjectInterface* o) { as<TextObjectInterface>(o)->setLinkedTo(7); });
        row("script", "text", [](Fixture&, ObjectInterface* o) { as<TextObjectInterface>(o)->setScript("upper.php"); });
        row("tag added", "text", [](Fixture&, ObjectInterface* o) { dynamic_cast<VariableObject*>(o)->addTag("Lot"); });
        // Adding Batch after removing Lot leaves one tag, as in the kept JSON, but with another
        // name, so a comparison of tag counts would not notice it. It also keeps the row from
        // ending without tags, just as it began, which would leave the project's JSON unchanged.
        row("tag removed", "text", [keep](Fixture&, ObjectInterface* o) {
            dynamic_cast<VariableObject*>(o)->addTag("Lot");
            keep(o);
            dynamic_cast<VariableObject*>(o)->removeTag("Lot");
            dynamic_cast<VariableObject*>(o)->addTag("Batch");
        });
        // The edit reaches the object through a section of its engine, two levels below it. The
        // refresh then brings the shown text in line with the new start value.
        row("counter section", "counter", [](Fixture& f, ObjectInterface* o) {
            firstSection(o)->setStartValue(7);
            refreshContent(f.manager);
        });
        row("counter sections", "counter", [](Fixture& f, ObjectInterface* o) {
            dynamic_cast<CounterInterface*>(as<TextObjectInterface>(o)->variableEngine())->setNumberOfSections(2);
            refreshContent(f.manager);
        });
        row("date-time offset", "datetime", [](Fixture& f, ObjectInterface* o) {
            engine<DateTimeInterface>(o)->setDateOffset(3);
            refreshContent(f.manager);
        });
        // No refresh follows here, so the kept JSON has to be dropped by the setter of the engine
        // itself.
        row("date-time separator", "datetime", [](Fixture&, ObjectInterface* o) {
            engine<DateTimeInterface>(o)->setDateSeparator(u'/');
        });
        // Forty days after 14 March 2026 is 23 April, so the month changes together with the day.
        row("calendar offset", "calendar", [](Fixture& f, ObjectInterface* o) {
            engine<CalendarInterface>(o)->setDaysOffset(40);
            refreshContent(f.manager);
        });
        // At 10:20 an entry that starts at 14:00 has not begun, so this row checks that the list
        // of entries is followed even if the shown shift stays the same.
        row("shift code entry added", "shiftcode", [](Fixture& f, ObjectInterface* o) {
            engine<ShiftCodeInterface>(o)->addEntry(QTime(14, 0), QStringLiteral("Late"));
            refreshContent(f.manager);
        });
        // Changes the entry itself, without a call on the engine or the object, so the news of the
        // change has to travel up from the entry. The fixture's own entry makes sure the list is
        // not empty.
        row("shift code entry content", "shiftcode", [](Fixture& f, ObjectInterface* o) {
            engine<ShiftCodeInterface>(o)->entries().front()->setContent(QStringLiteral("Early"));
            refreshContent(f.manager);
        });
        // Without a content refresh, so that no new frame size drops the kept JSON instead.
        row("text file start line", "textfile", [](Fixture&, ObjectInterface* o) {
            engine<TextFileInterface>(o)->setStartLine(2);
        });
        row("text file entire file", "textfile", [](Fixture&, ObjectInterface* o) {
            engine<TextFileInterface>(o)->setPrintEntireFile(true);
        });
        row("barcode scale", "barcode", [](Fixture&, ObjectInterface* o) { as<BarcodeObjectInterface>(o)->setScale(2); });
        row("barcode type", "barcode", [](Fixture&, ObjectInterface* o) {
            as<BarcodeObjectInterface>(o)->setBarcodeID(BarcodeObjectInterface::BarcodeType::QRCode);
        });
        row("barcode height", "barcode", [](Fixture&, ObjectInterface* o) { as<BarcodeObjectInterface>(o)->setBarcodeHeight(12); });
        row("barcode content", "barcode", [](Fixture&, ObjectInterface* o) { as<BarcodeObjectInterface>(o)->setContent("987"); });
        row("barcode inverted", "barcode", [](Fixture&, ObjectInterface* o) { as<BarcodeObjectInterface>(o)->setInverted(true); });
        row("barcode border", "barcode", [](Fixture&, ObjectInterface* o) {
            as<BarcodeObjectInterface>(o)->setBorderType(BarcodeObjectInterface::BorderType::Box);
        });
        row("barcode border size", "barcode", [](Fixture&, ObjectInterface* o) { as<BarcodeObjectInterface>(o)->setBorderSize(3); });
        // The picture set shows only once the JSON is applied again, as a redo does.
        row("picture", "image", [](Fixture&, ObjectInterface* o) { as<ImageObjectInterface>(o)->setContent(pngBase64({20, 20})); },
            false);
        // A status the validation keeps (as reading a refused JSON leaves it): a code in error draws nothing.
        row("status", "barcode", [](Fixture&, ObjectInterface* o) {
            dynamic_cast<Object*>(o)->setStatus(ObjectInterface::ObjectStatus::DataCorruption);
        }, false);
        // The test still validates this object after the edit, so it relies on the deletion moving
        // the object to the trash and leaving it alive.
        row("deleted", "shape", [](Fixture& f, ObjectInterface* o) { f.manager.deleteObject(o->uid()); });
        // The target stays as it is; what changes is the project, which gains a second text. The
        // copy is moved to a place of its own so that it does not lie on the original.
        row("pasted", "text", [](Fixture& f, ObjectInterface* o) {
            f.manager.stashObject(o->uid());
            f.manager.pasteLastStashObject()->setPosition(150, 10);
        });
    }

    void keptJsonAndInkFollowEveryEdit()
    {
        QFETCH(QString, target);
        QFETCH(Edit, edit);
        // Each row gets a fixture of its own, so no edit carries over into the next row.
        Fixture fixture;
        ProjectManager& manager = fixture.manager;
        ObjectInterface* object = fixture.pick(target);
        // Asked for before the edit so that there is a kept JSON that the edit can make stale, as
        // well as something to compare the result with.
        const QJsonObject before = withoutClock(manager.toJson());
        // Also gives the manager a count to keep, so that the count after the edit starts from an
        // earlier one.
        QCOMPARE(manager.countPrintingDrops(), freshInk(manager));

        edit(fixture, object);
        // As the program follows an edit: the object's validation and the editor's picture.
        object->validate();
        manager.render();

        // Compares the objects one by one before the project's JSON is asked for again, so a
        // failure names the uids of the objects whose kept JSON is out of date.
        QCOMPARE(staleObjects(manager), QList<int>());
        // Guards the row itself: an edit that changed nothing would pass the stale check without
        // testing anything.
        const QJsonObject after = withoutClock(manager.toJson());
        QVERIFY2(after != before, "the edit must change the project's JSON");
        QCOMPARE(manager.countPrintingDrops(), freshInk(manager));
    }

    void undoAndRedoBringBackTheJsonThatStood_data()
    {
        // Both tests run over the same rows, so a row added there is tested here too, unless it is
        // marked as not undoable.
        keptJsonAndInkFollowEveryEdit_data();
    }

    void undoAndRedoBringBackTheJsonThatStood()
    {
        QFETCH(QString, target);
        QFETCH(Edit, edit);
        QFETCH(bool, undoable);
        if (!undoable)
            QSKIP("not an edit that a snapshot holds");
        Fixture fixture;
        ProjectManager& manager = fixture.manager;
        const QJsonObject before = withoutClock(manager.toJson());

        // As the program shows each state: its content refreshed, then its picture.
        const auto refreshed = [](ProjectManager& project) {
            refreshContent(project);
            project.render();
        };
        // Taken before the edit, because a snapshot holds the state that the undo is to return to.
        manager.snapshot();
        // The object is picked for this one call and not held any longer, so nothing below depends
        // on it being the same object after an undo or redo.
        edit(fixture, fixture.pick(target));
        refreshed(manager);
        // Taken after the refresh, since the state after the redo is refreshed as well before the
        // two are compared.
        const QJsonObject edited = withoutClock(manager.toJson());

        QVERIFY(manager.undo());
        refreshed(manager);
        // Each step back or forward is checked in three ways: the objects against their JSON
        // written anew, the project against the state that stood, and the ink against a full
        // count. Matching objects alone would not show that the right state came back.
        QCOMPARE(staleObjects(manager), QList<int>());
        QCOMPARE(withoutClock(manager.toJson()), before);
        QCOMPARE(manager.countPrintingDrops(), freshInk(manager));

        QVERIFY(manager.redo());
        refreshed(manager);
        QCOMPARE(staleObjects(manager), QList<int>());
        QCOMPARE(withoutClock(manager.toJson()), edited);
        QCOMPARE(manager.countPrintingDrops(), freshInk(manager));
    }

    // Overlapping shapes, some inverted or opaque, moved, resized, restacked, added and deleted at
    // random: the kept count must always be the count of everything drawn anew.
    void keptInkCountEqualsAWholeRedraw_data()
    {
        // The seed decides the whole run, so a failing row can be repeated. This holds for one
        // standard library: the engine's numbers are fixed by the standard, but those of
        // uniform_int_distribution are not.
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 42") << 42u;
        QTest::newRow("seed 20261214") << 20261214u;
    }

    void keptInkCountEqualsAWholeRedraw()
    {
        QFETCH(unsigned, seed);
        std::mt19937 random(seed);
        // Both ends are included, so number(0, 2) gives 0, 1 or 2. The generator is captured by
        // reference and moves on with each call; adding or reordering calls therefore changes
        // everything a seed does afterwards.
        const auto number = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        ProjectManager manager;
        QVERIFY(manager.createProject(PrinterTypes::Halvar, 160, 32));
        // Half of the shapes are filled and a quarter inverted on average. What an inverted shape
        // gives depends on what lies beneath it, so a change to one shape can alter the ink of
        // others.
        const auto addShape = [&] {
            auto* added = as<ShapeObjectInterface>(manager.addObject(Kind::Shape, Variable::None));
            added->setShapeType(std::vector<Shape>{Shape::Rectangle, Shape::Ellipse, Shape::Line}[number(0, 2)]);
            added->setFilled(number(0, 1) == 1);
            added->setInverted(number(0, 3) == 0);
        };
        for (int i = 0; i < 12; ++i)
            addShape();

        for (int step = 0; step < 150; ++step) {
            // Read anew at each step, since the step before may have added, deleted or restacked
            // objects.
            std::vector<ObjectInterface*> objects;
            for (ObjectInterface* object : manager.objects())
                objects.push_back(object);
            ObjectInterface* object = objects[std::size_t(number(0, int(objects.size()) - 1))];
            // Seven equally likely edits, with 6 falling to the default. The ranges for position
            // reach past the edges of the 160 by 32 project on purpose, so that shapes cut off at
            // a border are counted too.
            switch (number(0, 6)) {
            case 0:
                object->setPosition(number(-20, 150), number(-10, 30));
                break;
            case 1:
                object->setWidth(number(1, 60));
                break;
            case 2:
                object->setLayer(number(1, int(objects.size())));
                break;
            case 3:
                object->setTransparency(number(0, 1) == 1);
                break;
            case 4:
                // Leaves at least three shapes, so the pick above always has an object to choose
                // and overlaps remain possible.
                if (objects.size() > 3)
                    manager.deleteObject(object->uid());
                break;
            case 5:
                addShape();
                break;
            default:
                as<ShapeObjectInterface>(object)->setInverted(number(0, 1) == 1);
                break;
            }
            // Draws in about one step of three, so the count is asked for both straight after a
            // picture and with the changes of several steps not yet drawn.
            if (number(0, 2) == 0)
                manager.render();
            QCOMPARE(manager.countPrintingDrops(), freshInk(manager));
        }
    }

    // The project's JSON is written over what the last call wrote, in pieces that snapshots share:
    // whether a caller still holds an earlier JSON or not, every JSON must list the objects as
    // written anew, in their order, a JSON held from before must stay as it was, and each step
    // through the history must bring back the objects as they stood. The names the project counts
    // for its checks of a free name must be those its objects hold. Projects of several pieces
    // change in any piece, and gain and lose objects across their pieces' ends.
    void keptProjectJsonEqualsOneWrittenAnew_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("objectCount");
        QTest::newRow("8 objects, seed 5") << 5u << 8;
        QTest::newRow("8 objects, seed 31") << 31u << 8;
        QTest::newRow("8 objects, seed 20261215") << 20261215u << 8;
        QTest::newRow("600 objects, seed 7") << 7u << 600;
        QTest::newRow("600 objects, seed 20261218") << 20261218u << 600;
    }

    void keptProjectJsonEqualsOneWrittenAnew()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, objectCount);
        std::mt19937 random(seed);
        const auto number = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        ProjectManager manager;
        QVERIFY(manager.createProject(PrinterTypes::Halvar, 200, 32));
        const auto add = [&] {
            ObjectInterface* added = manager.addObject(number(0, 1) ? Kind::Text : Kind::Shape, Variable::None);
            added->setPosition(number(0, 180), number(0, 24));
        };
        for (int i = 0; i < objectCount; ++i)
            add();

        // Uses writeJson and not toJson, so the expected list never comes from what the objects
        // keep. The order is that of the manager, which the project's JSON must match.
        const auto writtenAnew = [&] {
            QJsonArray objects;
            for (ObjectInterface* object : manager.objects())
                objects.append(dynamic_cast<Object*>(object)->writeJson());
            return objects;
        };
        // The objects as each snapshot took them, and as each undo left them, oldest first.
        std::vector<QJsonArray> undoSteps;
        std::vector<QJsonArray> redoSteps;
        // Keeps a model of the manager's history beside the real one. The state is noted before
        // the edit, the oldest falls out once there are more than depth, and a new snapshot ends
        // what could be redone.
        const auto snapshot = [&] {
            undoSteps.push_back(writtenAnew());
            if (undoSteps.size() > SnapshotHistory::depth)
                undoSteps.erase(undoSteps.begin());
            redoSteps.clear();
            manager.snapshot();
        };
        // Takes one step through the history and checks it against the model. The present state is
        // noted first, since the step replaces it, and goes to the opposite stack. An undo or redo
        // must succeed exactly when its stack has an entry. Moving entries between stacks keeps
        // their sum, so no trimming to the depth is needed here.
        const auto step = [&](std::vector<QJsonArray>& from, std::vector<QJsonArray>& to, bool back) {
            const QJsonArray current = writtenAnew();
            const bool taken = back ? manager.undo() : manager.redo();
            QCOMPARE(taken, !from.empty());
            if (!taken)
                return;
            to.push_back(current);
            // Compares before the entry is popped, since the last entry is the state this step
            // must bring back.
            QCOMPARE(manager.toJson().value(QStringLiteral("Objects")).toArray(), from.back());
            from.pop_back();
        };
        // JSON taken at the last few earlier steps beside its text at that time.
        std::deque<std::pair<QJsonObject, QByteArray>> held;
        for (int round = 0; round < 150; ++round) {
            const std::list<ObjectInterface*> listed = manager.objects();
            const std::vector<ObjectInterface*> objects(listed.begin(), listed.end());
            ObjectInterface* object = objects.empty() ? nullptr : objects[std::size_t(number(0, int(objects.size()) - 1))];
            // Out of ten values, 0 and 1 add, 2 deletes, 3 undoes, 4 redoes, 5 restacks, 6 pastes,
            // 7 renames, and 8 and 9 move. With two objects or fewer a 2 falls through to the undo
            // branch.
            const int choice = number(0, 9);
            if (choice < 2 || !object) {
                snapshot();
                add();
            } else if (choice < 3 && objects.size() > 2) {
                snapshot();
                manager.deleteObject(object->uid());
            } else if (choice < 4) {
                step(undoSteps, redoSteps, true);
            } else if (choice < 5) {
                step(redoSteps, undoSteps, false);
            } else if (choice < 6) {
                // Takes no snapshot, like the moves below, so the state an undo leaves can differ
                // from the one just after the last snapshot. That is why each step through the
                // history notes the present state itself.
                object->setLayer(number(1, int(objects.size())));
            } else if (choice < 7) {
                // Emptied first, so the paste can bring back only the object stashed now. The
                // snapshot stands between stash and paste, because the paste is what an undo has
                // to take back.
                manager.emptyStash();
                manager.stashObject(object->uid());
                snapshot();
                manager.pasteLastStashObject();
            } else if (choice < 8) {
                // A name another object may hold already, which the object then refuses.
                snapshot();
                // With six names for eight or more objects, clashes are common. A refused name
                // leaves a snapshot with no change after it, and stepping over that one must work
                // too.
                object->setName(QStringLiteral("Name %1").arg(number(1, 6)));
            } else {
                // Moves without a snapshot, as a drag makes them between its first and last step.
                object->setPosition(number(-10, 195), number(-4, 30));
            }
            // The checks inside the step lambda leave only the lambda when they fail, so the test
            // has to stop here by itself.
            if (QTest::currentTestFailed())
                return;
            const QJsonObject json = manager.toJson();
            QCOMPARE(json.value(QStringLiteral("Objects")).toArray(), writtenAnew());
            // The names the project counts are those its objects hold now.
            QSet<QString> names;
            for (ObjectInterface* each : manager.objects())
                names.insert(each->name());
            // Asks about the names in use and about some that may be free, so that both a name
            // forgotten after a rename or deletion and one never counted show up.
            QStringList asked = names.values();
            for (int name = 1; name <= 6; ++name)
                asked.append(QStringLiteral("Name %1").arg(name));
            asked.append({QStringLiteral("Shape 1"), QStringLiteral("Text 1"), QStringLiteral("Text 2(1)")});
            for (const QString& name : std::as_const(asked))
                QVERIFY2(manager.holdsObjectName(name) == names.contains(name), qPrintable(name));
            // About one JSON in three is held on, while the others go at the end of the round, so
            // the next write meets both shared and unshared data. The text is a separate copy in
            // bytes and cannot change with the JSON.
            if (number(0, 2) == 0)
                held.emplace_back(json, QJsonDocument(json).toJson());
            // At most six are held, so the comparison below stays short while still reaching back
            // over several rounds.
            if (held.size() > 6)
                held.pop_front();
            for (const auto& [earlier, text] : held)
                QCOMPARE(QJsonDocument(earlier).toJson(), text);
        }
    }

    // Texts over shapes and each other, edited at random in what their pictures depend on and in
    // what they do not, with counters, inverted and rotated shapes, and steps back and forth through
    // the history: the editor's picture, drawn with the pictures texts keep,
    // must equal the picture of the same JSON loaded anew, and the kept ink count a count that
    // draws all anew.
    void keptTextPicturesAndInkEqualAFreshProject_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("seed 3") << 3u;
        QTest::newRow("seed 77") << 77u;
        QTest::newRow("seed 1024") << 1024u;
    }

    void keptTextPicturesAndInkEqualAFreshProject()
    {
        QFETCH(unsigned, seed);
        std::mt19937 random(seed);
        const auto number = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        ProjectManager manager;
        QVERIFY(manager.createProject(PrinterTypes::Halvar, 200, 32));
        for (int i = 0; i < 12; ++i) {
            // Of the twelve objects, 2, 5, 8 and 11 become shapes and the others texts. Among the
            // texts 1 and 9 are counters; 5 would be one too, but is already a shape.
            const Kind kind = i % 3 == 2 ? Kind::Shape : Kind::Text;
            const bool counter = kind == Kind::Text && i % 4 == 1;
            ObjectInterface* added = manager.addObject(kind, counter ? Variable::Counter : Variable::None);
            QVERIFY(added);
            // A counter's text comes from its engine, so only plain texts are given content here.
            if (auto* text = as<TextObjectInterface>(added); text && !counter)
                text->setContent(QStringLiteral("AB %1").arg(i));
            added->setPosition(number(0, 180), number(0, 24));
        }
        // The words cover different sizes of picture: a single letter, a longer line, blanks that
        // leave no ink, and a text of two lines.
        const QStringList words{QStringLiteral("X"), QStringLiteral("LOT 12"), QStringLiteral("  "),
                                QStringLiteral("two\nlines")};
        for (int step = 0; step < 160; ++step) {
            const std::list<ObjectInterface*> listed = manager.objects();
            const std::vector<ObjectInterface*> objects(listed.begin(), listed.end());
            ObjectInterface* object = objects[std::size_t(number(0, int(objects.size()) - 1))];
            // Just one of the two is set, as the project holds only texts and shapes. Cases with
            // an edit for each kind use this to choose between them.
            auto* text = as<TextObjectInterface>(object);
            auto* shape = as<ShapeObjectInterface>(object);
            // Some edits are taken back or done again later, as undo and redo do.
            const int action = number(0, 17);
            // Actions 0 to 13 edit, 14 and 15 undo, 16 and 17 redo. Only about one edit in four is
            // preceded by a snapshot, so a single undo can take back several edits at once.
            if (action < 14 && number(0, 3) == 0)
                manager.snapshot();
            switch (action) {
            case 0:
                object->setPosition(number(-10, 195), number(-4, 30));
                break;
            case 1:
                // Gives 0, 90, 180 or 270 degrees; a quarter turn swaps the sides of a picture, so
                // one kept from before the turn no longer fits.
                object->setRotationAngle(90 * number(0, 3));
                break;
            case 2:
                object->setTransparency(number(0, 1) == 1);
                break;
            case 3:
                object->setAutosizeOption(ObjectInterface::AutosizeOption(number(0, 2)));
                break;
            case 4:
                object->setLayer(number(1, int(objects.size())));
                break;
            case 5:
                if (text)
                    text->setContent(words[number(0, int(words.size()) - 1)]);
                else if (shape)
                    shape->setInverted(number(0, 1) == 1);
                break;
            case 6:
                if (text)
                    text->setFontBold(number(0, 1) == 1);
                else if (shape)
                    shape->setShapeType(Shape(number(0, 3)));
                break;
            case 7:
                if (text)
                    text->setRowMultiply(number(1, 3));
                else if (shape)
                    shape->setLineWidth(number(1, 4));
                break;
            case 8:
                if (text)
                    text->setLetterSpacing(number(0, 2));
                else if (shape)
                    shape->setFilled(number(0, 1) == 1);
                break;
            case 9:
                if (text)
                    text->setLineSpacing(number(0, 3));
                else if (shape) // inverted twice as often: it changes what lies beneath it
                    shape->setInverted(number(0, 1) == 1);
                break;
            case 10:
                // What a counter shows changes with its first value and its sections.
                if (text && text->variableEngine()) {
                    // Fetched anew each time and not used once the number of sections has changed,
                    // as that change may replace the sections.
                    CounterSectionInterface* section = firstSection(object);
                    if (number(0, 1) == 0)
                        section->setStartValue(number(0, 9));
                    else
                        dynamic_cast<CounterInterface*>(text->variableEngine())->setNumberOfSections(number(1, 3));
                }
                break;
            case 11:
                if (text)
                    text->setFontStretch(number(50, 150));
                break;
            case 12:
                object->setHeight(number(1, 30));
                break;
            case 13:
                object->setWidth(number(1, 60));
                break;
            case 14:
            case 15:
                // The result is ignored here and for the redo: with nothing in the history the
                // step changes nothing, and the comparison below must hold all the same.
                manager.undo();
                break;
            default:
                manager.redo();
                break;
            }
            // An undo or redo may have replaced the objects, so the pointer picked at the start
            // must not be used any more. The same goes for text and shape; the loop below asks the
            // manager for the present objects.
            object = nullptr;
            for (ObjectInterface* present : manager.objects())
                present->validate();
            // As the editor draws: the variables' content first.
            manager.refreshObjectsContent();
            const QImage kept = manager.render();
            // A new manager holds no pictures from earlier steps, so what it draws comes from the
            // JSON alone. A difference means that a kept picture missed an edit, or that the JSON
            // did.
            ProjectManager fresh;
            fresh.loadProject(manager.toJson(), {});
            QVERIFY2(kept == fresh.render(), qPrintable(QStringLiteral("step %1, action %2").arg(step).arg(action)));
            QCOMPARE(manager.countPrintingDrops(), freshInk(manager));
        }
    }

    // The refresh that goes before each picture looks again at what changes on its own (dates,
    // calendars, shift codes) whatever else changed: after the clock moved on, the editor's picture
    // equals that of its JSON loaded anew at the same clock.
    void clockFollowedWhileAnotherObjectChanges_data()
    {
        QTest::addColumn<int>("hoursLater");
        QTest::addColumn<bool>("shapeMoved");
        // Twenty-four hours later is 10:20 on 15 March, where the date changes but the time of day
        // does not. Eight hours later is 18:20 on the same day, where only the time of day can
        // make the difference.
        QTest::newRow("a day later, a shape moved") << 24 << true;
        QTest::newRow("eight hours later, into the night shift, a shape moved") << 8 << true;
        QTest::newRow("a day later, nothing edited") << 24 << false;
    }

    void clockFollowedWhileAnotherObjectChanges()
    {
        QFETCH(int, hoursLater);
        QFETCH(bool, shapeMoved);
        using namespace std::chrono;
        Fixture fixture;
        ProjectManager& manager = fixture.manager;
        // Together with the fixture's entry at 06:00 this gives two shifts. At 10:20 the day shift
        // stands; at 18:20 the night shift has begun.
        engine<ShiftCodeInterface>(fixture.shiftCodeText)->addEntry(QTime(18, 0), QStringLiteral("Night"));
        const auto refreshAt = [](ProjectManager& project, int later) {
            // Hours past midnight carry over into the date: with 24 hours added, the sum of 34
            // hours and 20 minutes from the start of 14 March is 10:20 on 15 March.
            ProjectManagerTimeEngine::instance().setTime(ProjectManagerTimeEngine::TimePoint(
                sys_days(year(2026) / 3 / 14) + hours(10 + later) + minutes(20)));
            project.refreshObjectsContent({PrinterInterface::RenderMode::Full});
        };
        // Drawn until nothing is left to draw, as the program stands before the clock moves.
        refreshAt(manager, 0);
        manager.render();
        refreshAt(manager, 0);
        const QImage before = manager.render();

        // Gives the refresh one object known to have changed. The objects that follow the clock
        // are not touched, and the refresh must not pass over them for that.
        if (shapeMoved)
            fixture.shape->setX(fixture.shape->x() + 1);
        refreshAt(manager, hoursLater);
        const QImage kept = manager.render();
        // Guards the row: if the picture stayed the same, a refresh that ignored the clock would
        // pass the comparison below as well.
        QVERIFY2(kept != before, "the clock must change what the dates and shift codes show");

        ProjectManager fresh;
        // Set before loading, since the project has a text file object and its file is found only
        // through this folder.
        fresh.setTextFilesDirectoryPath(fixture.folder.path());
        fresh.loadProject(manager.toJson(), {});
        // The loaded project is refreshed at the same hour as the kept one, so the two pictures
        // can differ only in how they came about.
        refreshAt(fresh, hoursLater);
        QVERIFY(kept == fresh.render());
    }
};

QTEST_MAIN(TestKeptJson)
#include "tst_keptjson.moc"
