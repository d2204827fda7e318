/*
 * Checks the behaviour that printable objects share, mostly through a stand-alone subclass that
 * inks a single column: sizes, position ranges, JSON loading, names, status and previews. A test
 * builds a fake project with a print area of given size, attaches objects to it, changes them
 * through setters or setProperties(), then compares getters, status or pixels. Table-driven tests
 * take their rows from the slot of the same name ending in _data, which Qt Test runs first. The
 * project holds the names and layer requests the objects consult, so it is declared before them
 * and outlives their pointers to it.
 */
#include "interfaces/libraryconstants.h"
#include "objects/barcodeobject.h"
#include "objects/imageobject.h"
#include "objects/object.h"
#include "objects/shapeobject.h"
#include "objects/textobject.h"
#include "support/fakeproject.h"

#include <memory>

#include <QJsonArray>
#include <QRandomGenerator>
#include <QTest>

#include <limits>

using Status = ObjectInterface::ObjectStatus;
using Parameter = ObjectInterface::ObjectParameters;
using Range = QPair<int, int>;

namespace {

// Inks the left column of its frame, so a preview shows where the object was drawn.
class InkBox : public Object
{
public:
    // The type given here is the one toJson() writes as "Text", so validJson() has to name the
    // same type for the round trip to match.
    explicit InkBox(ObjectToProjectInterface* project)
        : Object(project, PrintoutsObject::Text)
    {
    }

    // Draws into whatever picture it gets and leaves the status alone, so a test can set a status
    // and still find it after a preview.
    void render(QImage& target) override
    {
        // Clipping the rows to the picture keeps setPixel() inside it when the frame lies partly
        // or wholly outside. With y 10 and height 3 in a picture 32 high, rows 10 to 12 are inked;
        // a null picture has height 0 and gets none.
        for (int row = std::max(0, y()); row < std::min(target.height(), y() + height()); ++row) {
            if (x() >= 0 && x() < target.width())
                target.setPixel(x(), row, 0xff000000);
        }
        // Counted even when the frame missed the picture and nothing was inked.
        ++renders;
    }

    // Total since construction, not reset between previews; previewTint() expects 2 after one
    // preview.
    int renders = 0;
};

// Inks its frame and reports whether the print-area picture it was handed to settle its size was a
// fresh one: all transparent, of the area's size.
class ScratchReader : public InkBox
{
public:
    using InkBox::InkBox;

    // A preview renders more than once, and the pictures are told apart by size alone: one as
    // large as the frame is taken for the preview itself, another size for the print-area picture.
    // The frame must therefore differ in size from the print area, or the check is skipped.
    void render(QImage& target) override
    {
        if (!target.isNull() && target.size() != area().size()) {
            // A fully transparent pixel reads as 0. Another format counts as not clean, and the
            // loops then stop before their first pixel.
            bool clean = target.format() == QImage::Format_ARGB32_Premultiplied;
            for (int row = 0; clean && row < target.height(); ++row) {
                for (int column = 0; clean && column < target.width(); ++column)
                    clean = target.pixel(column, row) == 0;
            }
            // One entry per print-area picture, so the list tells both how many there were and how
            // large.
            scratchSizes.append(target.size());
            // Once false it stays false, so a later clean picture can't hide an earlier stained
            // one.
            scratchesClean = scratchesClean && clean;
            // Stains the picture after the check: if it were handed out again without being
            // cleared, the next check would find blue pixels.
            target.fill(Qt::blue);
        }
        InkBox::render(target);
    }

    QList<QSize> scratchSizes;
    bool scratchesClean = true;
};

// Baseline for the loading tests. jsonRoundTrip() compares it whole with toJson(), so it must hold
// exactly the keys toJson() writes; a key added there has to be added here too.
QJsonObject validJson()
{
    return QJsonObject{
        {QStringLiteral("UID"), 12},
        {QStringLiteral("X"), 3},
        {QStringLiteral("Y"), 4},
        {QStringLiteral("Z"), 2},
        {QStringLiteral("Height"), 5},
        {QStringLiteral("Width"), 6},
        {QStringLiteral("Transparency"), false},
        {QStringLiteral("AutoSize"), QStringLiteral("WithoutScaling")},
        {QStringLiteral("Name"), QStringLiteral("Batch")},
        {QStringLiteral("Type"), QStringLiteral("Text")},
        {QStringLiteral("RotationAngle"), 90},
        {QStringLiteral("IsLocked"), true},
        {QStringLiteral("IsEditableByAll"), true},
        {QStringLiteral("EditBeforeStartPrinting"), true},
    };
}

// Copies both ends into one comparable value, so a single QCOMPARE covers the whole range and
// nothing refers to the validator afterwards.
Range range(const QIntValidator& validator)
{
    return {validator.bottom(), validator.top()};
}

}

// Each test slot creates its own project and objects and the class has no fields, so the tests can
// run alone or in any order.
class TestObject : public QObject
{
    Q_OBJECT

private slots:
    // The rows stand on both sides of two steps. At 7 the side is the full height, at 8 and 16 it
    // is half, and from 17 on a quarter rounded down: 17 / 4 gives 4, 100 / 4 gives 25.
    void defaultSizeFollowsTheAreaHeight_data()
    {
        QTest::addColumn<int>("areaHeight");
        QTest::addColumn<int>("side");

        QTest::newRow("7 high -> 7x7") << 7 << 7;
        QTest::newRow("8 high -> 4x4") << 8 << 4;
        QTest::newRow("16 high -> 8x8") << 16 << 8;
        QTest::newRow("17 high -> 4x4") << 17 << 4;
        QTest::newRow("32 high -> 8x8") << 32 << 8;
        QTest::newRow("100 high -> 25x25") << 100 << 25;
    }

    // Nothing is resized first: the constructor alone must give the frame its default side and
    // place it at 0, 0.
    void defaultSizeFollowsTheAreaHeight()
    {
        QFETCH(int, areaHeight);
        QFETCH(int, side);

        FakeProject project(1000, areaHeight);
        InkBox object(&project);
        QCOMPARE(object.defaultSize(), side);
        QCOMPARE(object.width(), side);
        QCOMPARE(object.height(), side);
        QCOMPARE(object.area(), QRect(0, 0, side, side));
    }

    void positionValidators_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("objectSize");
        QTest::addColumn<Range>("xRange");
        QTest::addColumn<Range>("yRange");

        // Low ends are 7 - 50 = -43 and 7 - 10 = -3; high ends are 1000 - 7 = 993 and 32 - 7 = 25.
        QTest::newRow("wide object keeps 7 px inside")
            << QSize(1000, 32) << QSize(50, 10) << Range(-43, 993) << Range(-3, 25);
        // The low ends are 0 and the high ends area minus object: 1000 - 5 = 995 and 32 - 5 = 27.
        QTest::newRow("small object stays wholly inside")
            << QSize(1000, 32) << QSize(5, 5) << Range(0, 995) << Range(0, 27);
        // 30 - 40 gives a top of -10 below the bottom of 0, an empty range that accepts no number.
        // Vertically the object fits, and 200 - 40 gives 160.
        QTest::newRow("object too wide for a narrow area has no x")
            << QSize(30, 200) << QSize(40, 40) << Range(0, -10) << Range(0, 160);
    }

    void positionValidators()
    {
        QFETCH(QSize, area);
        QFETCH(QSize, objectSize);
        // The alias is needed here: the comma in QPair<int, int> would split the macro's
        // arguments.
        QFETCH(Range, xRange);
        QFETCH(Range, yRange);

        FakeProject project(area.width(), area.height());
        InkBox object(&project);
        object.setWidth(objectSize.width());
        object.setHeight(objectSize.height());
        QCOMPARE(range(*object.xValidator()), xRange);
        QCOMPARE(range(*object.yValidator()), yRange);
    }

    // Subtracting the object height from the area height gives 4,000,000,000, past the int maximum
    // of 2,147,483,647. Wrapped, it would turn negative and put the top below the bottom.
    void hugeSizesDoNotOverflowTheValidators()
    {
        FakeProject project(30000, 2000000000);
        InkBox object(&project);
        object.setWidth(-2000000000);
        object.setHeight(-2000000000);
        QVERIFY(object.xValidator()->top() >= object.xValidator()->bottom());
        QVERIFY(object.yValidator()->top() >= object.yValidator()->bottom());
    }

    // An object 50 wide in an area 1000 wide may start at 993 at most, as in
    // positionValidators_data(), so 995 is pulled back by 2 and 990 is left alone.
    void adjustPosition_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("adjustedX");

        QTest::newRow("995 moves to 993") << 995 << 993;
        QTest::newRow("990 stays") << 990 << 990;
    }

    void adjustPosition()
    {
        QFETCH(int, x);
        QFETCH(int, adjustedX);

        FakeProject project(1000, 32);
        InkBox object(&project);
        object.setWidth(50);
        // The y of 40 lies below the 32-high area on purpose of the last check: adjustPosition()
        // corrects x and leaves y as it is.
        object.setPosition(x, 40);
        object.adjustPosition();
        QCOMPARE(object.x(), adjustedX);
        QCOMPARE(object.y(), 40);
    }

    void jsonRoundTrip()
    {
        FakeProject project(1000, 32);
        InkBox object(&project);
        // Starting from an error shows that a successful load resets the status to Ok.
        object.setStatus(Status::NoFont);

        QVERIFY(object.setProperties(validJson()));
        QCOMPARE(object.status(), Status::Ok);
        QCOMPARE(object.toJson(), validJson());
    }

    // One key spoiled at a time: the result is false, the key keeps its value, the others apply.
    void mistypedKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");

        QTest::newRow("X not whole") << "X" << QJsonValue(5.5);
        QTest::newRow("Y as text") << "Y" << QJsonValue(QStringLiteral("4"));
        QTest::newRow("Z null") << "Z" << QJsonValue(QJsonValue::Null);
        QTest::newRow("Height as bool") << "Height" << QJsonValue(true);
        // An undefined value is this table's sign for a missing key; the test removes the key
        // instead of assigning it.
        QTest::newRow("Width missing") << "Width" << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("RotationAngle not whole") << "RotationAngle" << QJsonValue(1.5);
        QTest::newRow("Transparency as number") << "Transparency" << QJsonValue(1);
        QTest::newRow("IsLocked as text") << "IsLocked" << QJsonValue(QStringLiteral("yes"));
        QTest::newRow("IsEditableByAll as number") << "IsEditableByAll" << QJsonValue(0);
        QTest::newRow("EditBeforeStartPrinting missing") << "EditBeforeStartPrinting" << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("Name as number") << "Name" << QJsonValue(5);
        QTest::newRow("Type unknown") << "Type" << QJsonValue(QStringLiteral("Line"));
        QTest::newRow("AutoSize as array") << "AutoSize" << QJsonValue(QJsonArray{});
    }

    void mistypedKey()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);

        FakeProject project(1000, 32);
        InkBox object(&project);
        // Taken before loading, as it supplies the value the spoiled key must keep.
        const QJsonObject before = object.toJson();

        QJsonObject json = validJson();
        if (value.isUndefined())
            json.remove(key);
        else
            json[key] = value;

        QVERIFY(!object.setProperties(json));
        QCOMPARE(object.status(), Status::DataCorruption);

        // A bad key doesn't stop the load. With Height given as true, the height stays at the
        // default 8 while the width still becomes 6, as do all the other keys that were well
        // formed.
        QJsonObject expected = validJson();
        expected[key] = before[key];
        QCOMPARE(object.toJson(), expected);
    }

    // The whole-number test does not check the range; such a number is accepted but not applied.
    void numberBeyondIntKeepsTheValue()
    {
        FakeProject project(1000, 32);
        InkBox object(&project);
        QJsonObject json = validJson();
        json[QStringLiteral("Width")] = 1e12;

        QVERIFY(object.setProperties(json));
        // 8 is the default side for an area 32 high, so the width is as built, while the height of
        // 5 came from the JSON.
        QCOMPARE(object.width(), 8);
        QCOMPARE(object.height(), 5);
    }

    void unknownAutoSizeTextFallsBack()
    {
        FakeProject project(1000, 32);
        InkBox object(&project);
        // Starting from a different option proves that the fallback is written by the load and
        // isn't just the old value left in place.
        object.setAutosizeOption(ObjectInterface::AutosizeOption::FitContentToFrame);
        QJsonObject json = validJson();
        json[QStringLiteral("AutoSize")] = QStringLiteral("Stretch");

        QVERIFY(!object.setProperties(json));
        QCOMPARE(object.autosizeOption(), ObjectInterface::AutosizeOption::FitFrameToContent);
    }

    void uidIsTakenOnlyOnce()
    {
        FakeProject project(1000, 32);
        InkBox fresh(&project);
        QVERIFY(fresh.setProperties(validJson()));
        QCOMPARE(fresh.uid(), 12);

        // An object that already has a number keeps it, and the load still counts as successful
        // although the file's UID of 12 was not used.
        InkBox numbered(&project);
        numbered.setUID(7);
        QVERIFY(numbered.setProperties(validJson()));
        QCOMPARE(numbered.uid(), 7);
    }

    void typeStaysThatOfTheClass()
    {
        FakeProject project(1000, 32);
        InkBox object(&project);
        QJsonObject json = validJson();
        // A known type name, unlike the "Line" of mistypedKey_data(), but not the one this object
        // was built with. Only the type is checked, not the result of the load.
        json[QStringLiteral("Type")] = QStringLiteral("Barcode");
        object.setProperties(json);
        QCOMPARE(object.type(), ObjectInterface::PrintoutsObject::Text);
    }

    void validate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<Parameter>>("invalid");

        QTest::newRow("all fine") << "Batch" << QSize(10, 10) << QList<Parameter>{};
        QTest::newRow("name of 101 characters") << QString(101, QLatin1Char('n')) << QSize(10, 10)
                                                << QList<Parameter>{Parameter::Name};
        QTest::newRow("empty name") << "" << QSize(10, 10) << QList<Parameter>{Parameter::Name};
        QTest::newRow("name with a line break") << "a\nb" << QSize(10, 10) << QList<Parameter>{Parameter::Name};
        QTest::newRow("width 0") << "Batch" << QSize(0, 10) << QList<Parameter>{Parameter::Width};
        // The lists are compared in order, so validate() has to report Width before Height.
        QTest::newRow("width 30001, height 0") << "Batch" << QSize(30001, 0)
                                               << QList<Parameter>{Parameter::Width, Parameter::Height};
    }

    void validate()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(QList<Parameter>, invalid);

        FakeProject project(1000, 32);
        InkBox object(&project);
        // setName() takes even the empty and the 101-character name here: it leaves the pattern to
        // validate() and the project has no names to clash with.
        QVERIFY(object.setName(name));
        object.setWidth(size.width());
        object.setHeight(size.height());
        // Set after the size, because the size setters can change the status themselves.
        object.setStatus(Status::NoContent);

        // Unacceptable values give ValidationError; acceptable ones leave what drawing found.
        QCOMPARE(object.validate(), invalid);
        QCOMPARE(object.status(), invalid.isEmpty() ? Status::NoContent : Status::ValidationError);
    }

    void extendedNameValidator_data()
    {
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("acceptable");

        // The parentheses of "A(1)" are special in a regular expression. Unescaped, the name would
        // match "A1" and not itself, which the first and third rows would show; "B2" checks that a
        // taken name blocks only the whole text, not a beginning.
        const QStringList others{"A(1)", "B", "Self"};
        QTest::newRow("A(1) is taken") << others << "A(1)" << false;
        QTest::newRow("B is taken") << others << "B" << false;
        QTest::newRow("A1 is free") << others << "A1" << true;
        QTest::newRow("B2 is free") << others << "B2" << true;
        QTest::newRow("its own name is free") << others << "Self" << true;
        QTest::newRow("pattern still applies") << others << "" << false;
        QTest::newRow("alone: any valid name") << QStringList{"Self"} << "B" << true;
        QTest::newRow("alone: pattern applies") << QStringList{"Self"} << QString(101, QLatin1Char('n')) << false;
        // A file may hold names the rule refuses; they never reach the pattern, and need not.
        const QStringList withLong{"B", "Self", QString(30000, QLatin1Char('n')), QString(100, QLatin1Char('m'))};
        QTest::newRow("beside a 30,000-character name: B is taken") << withLong << "B" << false;
        QTest::newRow("beside a 30,000-character name: a prefix of it is free")
            << withLong << QString(100, QLatin1Char('n')) << true;
        QTest::newRow("beside a 30,000-character name: the longest valid name is taken")
            << withLong << QString(100, QLatin1Char('m')) << false;
        // NUL before a digit in a name file-borne: the name stays taken, and no other becomes so.
        const QStringList withNul{"Self", QString(QChar(0)) + QStringLiteral("1"), QStringLiteral("B")};
        // If NUL were written as a backslash and 0, the digit after it would join the escape: \01
        // means U+0001. The taken name would then pass and U+0001 would be refused, the two cases
        // these rows tell apart.
        QTest::newRow("NUL and a digit: taken") << withNul << QString(QChar(0)) + QStringLiteral("1") << false;
        QTest::newRow("NUL and a digit: U+0001 is free") << withNul << QString(QChar(1)) << true;
    }

    void extendedNameValidator()
    {
        QFETCH(QStringList, others);
        QFETCH(QString, name);
        QFETCH(bool, acceptable);

        FakeProject project(1000, 32);
        InkBox object(&project);
        // The name comes first: once the project's list contains "Self", setName() would be
        // refused as already taken.
        QVERIFY(object.setName(QStringLiteral("Self")));
        project.setNames(others);

        // validate() takes the text and the position by reference, so both must be variables. An
        // Intermediate result counts as not acceptable.
        int position = 0;
        QCOMPARE(object.extendedNameValidator()->validate(name, position) == QValidator::Acceptable, acceptable);
    }

    // The pattern kept between calls follows every change of the project's names and of the
    // object's own name: over a seeded series of both, each name of a pool is accepted exactly when
    // the rule takes it and no other object holds it.
    void extendedNameValidatorFollowsTheNames()
    {
        FakeProject project(1000, 32);
        InkBox object(&project);
        InkBox other(&project);
        QStringList pool;
        for (int i = 0; i < 8; ++i)
            pool.append(QStringLiteral("Text %1").arg(i));
        // One character too long for the rule, so it must be refused whether or not it is among
        // the project's names.
        pool.append(QString(101, QLatin1Char('n')));
        // The fixed seed repeats the same series on each run, so a failing round can be
        // reproduced.
        QRandomGenerator random(48);
        for (int round = 0; round < 80; ++round) {
            QStringList names;
            for (const QString& name : pool) {
                if (random.bounded(3) == 0)
                    names.append(name);
            }
            // Emptied first, so that setName() can't be refused because of names left from the
            // round before.
            project.setNames({});
            // Picks from the first eight entries only, leaving out the overlong last one, so the
            // object's own name always fits the rule.
            QVERIFY(object.setName(pool.at(random.bounded(8))));
            // The draw above may already have chosen this name, which then stands in the list
            // twice; it must still be accepted as the object's own.
            names.append(object.name());
            project.setNames(names);
            // Another object asking in between must not leave its pattern to this one.
            if (random.bounded(2) == 1)
                other.extendedNameValidator();
            const std::unique_ptr<QRegularExpressionValidator> validator = object.extendedNameValidator();
            // Copied in each pass, since validate() wants a text it may change.
            for (QString name : pool) {
                int position = 0;
                const bool taken = name != object.name() && names.contains(name);
                const bool ruled = object.nameValidator()->validate(name, position) == QValidator::Acceptable;
                // Compares both ways: a free valid name that is refused fails just like a taken
                // one that is accepted. The message cuts the name to 10 characters to keep the
                // long one readable.
                QVERIFY2((validator->validate(name, position) == QValidator::Acceptable) == (ruled && !taken),
                         qPrintable(QStringLiteral("round %1, %2").arg(round).arg(name.left(10))));
            }
        }
    }

    // The kept pattern follows single changes, a rename among unchanged names included.
    void extendedNameValidatorFollowsEachChange()
    {
        FakeProject project(1000, 32);
        InkBox object(&project);
        QVERIFY(object.setName(QStringLiteral("Self")));
        // Asks for a new validator on each call, so each check sees the names as they are at that
        // moment.
        const auto acceptable = [&object](QString name) {
            int position = 0;
            return object.extendedNameValidator()->validate(name, position) == QValidator::Acceptable;
        };
        project.setNames({QStringLiteral("Self"), QStringLiteral("B")});
        QVERIFY(!acceptable(QStringLiteral("B")));
        QVERIFY(acceptable(QStringLiteral("C")));
        project.setNames({QStringLiteral("Self"), QStringLiteral("C")});
        QVERIFY(acceptable(QStringLiteral("B")));
        QVERIFY(!acceptable(QStringLiteral("C")));
        project.setNames({QStringLiteral("Self")});
        QVERIFY(acceptable(QStringLiteral("C")));
        // Renamed while the names the project reports stay the same: the old name is another's now.
        project.setNames({QStringLiteral("Self"), QStringLiteral("C")});
        QVERIFY(!acceptable(QStringLiteral("C")));
        // The project still reports "Self" and "C", so only the object's own name has changed. A
        // pattern kept by looking at the project's list alone would go on accepting "Self".
        QVERIFY(object.setName(QStringLiteral("Other")));
        QVERIFY(!acceptable(QStringLiteral("Self")));
        QVERIFY(acceptable(QStringLiteral("Other")));
    }

    void setNameAsksTheProject()
    {
        FakeProject project(1000, 32);
        project.setNames({QStringLiteral("Taken")});
        InkBox object(&project);

        QVERIFY(!object.setName(QStringLiteral("Taken")));
        // A refused name leaves the old one in place, here the default "Object".
        QCOMPARE(object.name(), QStringLiteral("Object"));
        QVERIFY(object.setName(QStringLiteral("Free")));
        QCOMPARE(object.name(), QStringLiteral("Free"));
    }

    void setLayerAsksTheProject()
    {
        FakeProject project(1000, 32);
        InkBox object(&project);
        object.setUID(5);

        // Both calls only pass a request to the project, the three-argument setPosition()
        // included. The object's layer stays 1 until changeLayer() sets it directly.
        object.setLayer(3);
        object.setPosition(1, 2, 4);
        // Each pair is the object's UID and the layer asked for, in call order. The outer
        // parentheses keep the commas in the braces from splitting the macro's arguments.
        QCOMPARE(project.layerRequests, (QList<std::pair<int, int>>{{5, 3}, {5, 4}}));
        QCOMPARE(object.layer(), 1);
        object.changeLayer(3);
        QCOMPARE(object.layer(), 3);
    }

    void outsidePrintingAreaIsClearedByPositionAndSize_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<Status>("after");

        // Moving along one axis leaves the warning standing, while setPosition() and either size
        // setter lift it.
        QTest::newRow("setX keeps it") << "setX" << Status::OutsidePrintingArea;
        QTest::newRow("setY keeps it") << "setY" << Status::OutsidePrintingArea;
        QTest::newRow("setPosition clears it") << "setPosition" << Status::Ok;
        QTest::newRow("setWidth clears it") << "setWidth" << Status::Ok;
        QTest::newRow("setHeight clears it") << "setHeight" << Status::Ok;
    }

    void outsidePrintingAreaIsClearedByPositionAndSize()
    {
        QFETCH(QString, change);
        QFETCH(Status, after);

        FakeProject project(1000, 32);
        InkBox object(&project);
        object.setStatus(Status::OutsidePrintingArea);
        // The row's text selects the setter. The last branch takes any other text as setHeight, so
        // a row for a new setter needs its own branch here.
        if (change == QLatin1String("setX"))
            object.setX(10);
        else if (change == QLatin1String("setY"))
            object.setY(10);
        else if (change == QLatin1String("setPosition"))
            object.setPosition(10, 10);
        else if (change == QLatin1String("setWidth"))
            object.setWidth(10);
        else
            object.setHeight(10);
        QCOMPARE(object.status(), after);
    }

    void statusOperations_data()
    {
        QTest::addColumn<Status>("before");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<Status>("after");

        QTest::newRow("invalid sets ValidationError") << Status::Ok << false << Status::ValidationError;
        QTest::newRow("invalid overrides an error") << Status::NoFont << false << Status::ValidationError;
        QTest::newRow("valid clears ValidationError") << Status::ValidationError << true << Status::Ok;
        QTest::newRow("valid keeps other errors") << Status::NoFont << true << Status::NoFont;
    }

    // A valid result lifts only ValidationError, so a problem found by drawing survives; an
    // invalid one replaces whatever status was there.
    void statusOperations()
    {
        QFETCH(Status, before);
        QFETCH(bool, valid);
        QFETCH(Status, after);

        FakeProject project(1000, 32);
        InkBox object(&project);
        object.setStatus(before);
        object.setValidationDependingStatus(valid);
        QCOMPARE(object.status(), after);
    }

    void previewTint_data()
    {
        QTest::addColumn<Status>("status");
        QTest::addColumn<bool>("editableByAll");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QColor>("background");

        QTest::newRow("error is red") << Status::NoFont << false << false << QColor(Qt::red);
        // Editable by all as well, so the row also shows that a warning takes precedence over
        // green. The plain row likewise combines an error with that flag and still expects white.
        QTest::newRow("warning is yellow") << Status::OutsidePrintingArea << true << false << QColor(Qt::yellow);
        QTest::newRow("ok and editable by all is green") << Status::Ok << true << false << QColor(Qt::green);
        QTest::newRow("ok is white") << Status::Ok << false << false << QColor(Qt::white);
        QTest::newRow("plain is always white") << Status::NoFont << true << true << QColor(Qt::white);
    }

    void previewTint()
    {
        QFETCH(Status, status);
        QFETCH(bool, editableByAll);
        QFETCH(bool, plain);
        QFETCH(QColor, background);

        FakeProject project(100, 32);
        InkBox object(&project);
        object.setPosition(20, 10);
        object.setWidth(6);
        object.setHeight(3);
        object.setTransparency(false);
        object.setEditableByAll(editableByAll);
        object.setStatus(status);

        const QImage preview = object.preview(plain);
        QCOMPARE(preview.size(), QSize(6, 3));
        // The ink is in column 0 although the object stands at x 20, so the preview is drawn from
        // the frame's own corner. Column 5 has no ink and shows the background.
        QCOMPARE(preview.pixelColor(0, 1), QColor(Qt::black));
        QCOMPARE(preview.pixelColor(5, 1), background);
        // One render goes to the print-area picture and one to the preview. Afterwards the frame
        // must be back at 20, 10 and the transparency setting unchanged.
        QCOMPARE(object.renders, 2);
        QCOMPARE(object.area(), QRect(20, 10, 6, 3));
        QVERIFY(!object.transparency());
    }

    void previewStaysWithinThePixelCap_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        for (const char* kind : {"shape", "barcode", "text", "image"}) {
            // 100000 x 100000 is 10,000,000,000 pixels, and 32 x 100000000 is 3,200,000,000. Both
            // exceed int, so a product formed in int would wrap and could slip under the cap.
            QTest::addRow("%s 100000 x 100000", kind) << QString::fromLatin1(kind) << QSize(100000, 100000);
            QTest::addRow("%s 30000 x 30000", kind) << QString::fromLatin1(kind) << QSize(30000, 30000);
            QTest::addRow("%s 100000 x 32, within the cap", kind) << QString::fromLatin1(kind) << QSize(100000, 32);
            QTest::addRow("%s 32 x 100000000", kind) << QString::fromLatin1(kind) << QSize(32, 100000000);
        }
    }

    // However large the object a file gives, its preview is no larger than the print area may be: its top
    // left part, or the whole object where that fits. Its status is the one the print area gives it.
    void previewStaysWithinThePixelCap()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);

        FakeProject project(200, 32);
        std::unique_ptr<Object> object;
        if (kind == u"shape") {
            object = std::make_unique<ShapeObject>(&project);
        } else if (kind == u"barcode") {
            auto barcode = std::make_unique<BarcodeObject>(&project);
            barcode->setContent(QStringLiteral("Tarvello"));
            object = std::move(barcode);
        } else if (kind == u"text") {
            object = std::make_unique<TextObject>(&project);
        } else {
            object = std::make_unique<ImageObject>(&project);
        }
        object->setPosition(0, 0);
        object->setWidth(size.width());
        object->setHeight(size.height());
        QImage area(200, 32, QImage::Format_ARGB32_Premultiplied);
        area.fill(Qt::transparent);
        // Drawn once at print-area size to get the status that the preview must leave unchanged.
        object->render(area);
        const Status settled = object->status();

        const QImage preview = object->preview(false);
        QVERIFY(!preview.isNull());
        QVERIFY(qint64(preview.width()) * preview.height() <= maximumPrintAreaPixels);
        // Read back from the object instead of the row, as drawing may have settled another size,
        // and held in 64 bits so that the product below can't overflow.
        const qint64 width = object->width();
        const qint64 height = object->height();
        if (width * height <= maximumPrintAreaPixels)
            QCOMPARE(preview.size(), QSize(int(width), int(height)));
        else
            QVERIFY(preview.width() <= width && preview.height() <= height);
        QCOMPARE(object->status(), settled);
        QCOMPARE(object->area().topLeft(), QPoint(0, 0));
    }

    // Previews one after another, of objects in projects of different sizes: each object draws into
    // a fresh print area and its preview is the same as the first time.
    void previewScratchIsFreshEachTime()
    {
        FakeProject wide(100, 32);
        FakeProject narrow(40, 16);
        ScratchReader first(&wide);
        ScratchReader second(&wide);
        ScratchReader third(&narrow);
        for (ScratchReader* object : {&first, &second, &third}) {
            object->setPosition(3, 2);
            object->setWidth(6);
            object->setHeight(3);
        }
        // The first object is previewed again after the others have stained their pictures, and
        // the narrow project puts a 40 x 16 picture between two of 100 x 32. Neither leftover
        // colour nor a leftover size may reach a later preview.
        const QImage firstPreview = first.preview(true);
        second.preview(true);
        third.preview(true);
        QCOMPARE(first.preview(true), firstPreview);
        second.preview(true);

        // Two entries for two previews; the third object was previewed once and has a single entry
        // of its own project's size.
        QCOMPARE(first.scratchSizes, (QList<QSize>{QSize(100, 32), QSize(100, 32)}));
        QCOMPARE(second.scratchSizes, (QList<QSize>{QSize(100, 32), QSize(100, 32)}));
        QCOMPARE(third.scratchSizes, QList<QSize>{QSize(40, 16)});
        QVERIFY(first.scratchesClean);
        QVERIFY(second.scratchesClean);
        QVERIFY(third.scratchesClean);
    }

    // A file can hold edges past the ends of int; the rectangle stops there instead of wrapping.
    void framesReachingPastTheEndOfInt()
    {
        FakeProject project(100, 32);
        InkBox object(&project);
        // The right edge would be 2,000,000,000 + 2,000,000,000 - 1, past the end of int, so the
        // rectangle stops at the maximum. The bottom is -1, which fits but lies above the print
        // area, so the common area is empty.
        object.setPosition(2000000000, -2000000000);
        object.setWidth(2000000000);
        object.setHeight(2000000000);
        // Only the rectangle is cut short; the stored position and width keep the values given,
        // and toJson() writes them unchanged.
        QCOMPARE(object.x(), 2000000000);
        QCOMPARE(object.width(), 2000000000);
        QCOMPARE(object.area().right(), std::numeric_limits<int>::max());
        QCOMPARE(object.area().top(), -2000000000);
        QVERIFY(object.commonArea(QRect(0, 0, 100, 32)).isEmpty());
        QCOMPARE(object.toJson()[QStringLiteral("Width")].toInt(), 2000000000);
    }

    void areas()
    {
        FakeProject project(100, 32);
        InkBox object(&project);
        object.setPosition(10, 5);
        QCOMPARE(object.area(), QRect(10, 5, 8, 8));
        // The default 8 x 8 frame covers columns 10 to 17 and rows 5 to 12. The other rectangle
        // ends at column 11 and row 6, which leaves 2 x 2 pixels at 10, 5.
        QCOMPARE(object.commonArea(QRect(0, 0, 12, 7)), QRect(10, 5, 2, 2));
        QVERIFY(object.commonArea(QRect(50, 50, 5, 5)).isEmpty());
    }
};

// Runs the slots under a QCoreApplication, without a GUI application. The moc include has to
// follow because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestObject)
#include "tst_object.moc"
