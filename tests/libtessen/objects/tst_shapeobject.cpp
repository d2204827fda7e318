/*
 * Checks the shape object mostly by drawing it and comparing pixels with hand-made pictures,
 * QPainter's own drawing or a second shape in other surroundings. A Look describes a shape,
 * shapeJson turns it into the JSON that setProperties loads, and render draws the loaded shape.
 * FakeProject supplies the print area and the mode: in the editor, render brings the shape's
 * picture up to date, while in printer mode it shows the picture built last. Results therefore
 * depend on the order of loads, setters, mode changes and renders.
 */
#include "objects/objectfactory.h"
#include "objects/shapeobject.h"
#include "support/fakeproject.h"
#include "support/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <optional>
#include <vector>

using Status = ObjectInterface::ObjectStatus;
using Parameter = ObjectInterface::ObjectParameters;
using ShapeType = ShapeObjectInterface::ShapeType;

namespace {

using namespace pictures;

// The tests fill this by position, as in {"Line", frame, 3, false, false, false, 90}, so a field
// moved or inserted among the bools would change the meaning of rows without a compile error. Rows
// that stop early get the defaults: a transparent outline of width 1, not turned.
struct Look
{
    QString type;
    QRect frame;
    int lineWidth = 1;
    bool filled = false;
    bool inverted = false;
    bool transparent = true;
    int rotation = 0;
};

// Carries the full set of properties. The round trip test compares this object with toJson for
// equality, so a property added to the shape's JSON has to be added here too.
QJsonObject shapeJson(const Look& look)
{
    return QJsonObject{
        {"UID", 5},
        {"X", look.frame.x()},
        {"Y", look.frame.y()},
        {"Z", 1},
        {"Height", look.frame.height()},
        {"Width", look.frame.width()},
        {"Transparency", look.transparent},
        {"AutoSize", "FitContentToFrame"},
        {"Name", "Shape"},
        {"Type", "Shape"},
        {"RotationAngle", look.rotation},
        {"IsLocked", false},
        {"IsEditableByAll", false},
        {"EditBeforeStartPrinting", false},
        {"Shape",
         QJsonObject{{"Type", look.type},
                     {"LineWidth", look.lineWidth},
                     {"IsFilled", look.filled},
                     {"IsInvert", look.inverted}}},
    };
}

// Rendered alone, in the editor, over the background.
// Drawn in the project, on the surfaces it keeps or on ones of its own.
QImage renderOver(const Look& look, QImage background, FakeProject& project)
{
    // The shape lives only for this call, so nothing it keeps can reach the next picture; only the
    // project can carry something over. The background is taken by value and the caller's picture
    // stays as it was.
    ShapeObject shape(&project);
    shape.setProperties(shapeJson(look));
    shape.render(background);
    return background;
}

QImage renderOver(const Look& look, QImage background)
{
    // The print area gets the size of the picture. Both sizes are read before the picture is moved
    // away in the next statement.
    FakeProject project(background.width(), background.height());
    return renderOver(look, std::move(background), project);
}

// Rendered alone, in the editor, into a transparent print area.
QImage renderAlone(const Look& look, QSize area)
{
    return renderOver(look, blank(area.width(), area.height()));
}

// Sparse ink for shapes to invert, laid out from origin so that pictures showing the same
// print area at different places match.
QImage stripes(QSize size, QPoint origin)
{
    QImage image = blank(size.width(), size.height());
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Ink falls where x + 2y, counted from origin, is a multiple of 7: at (0, 0), (7, 0),
            // (5, 1) and (3, 2). Left of or above the origin the sum may be negative, but a
            // negative multiple of 7 also leaves 0, so the pattern runs on unbroken.
            if (((x - origin.x()) + 2 * (y - origin.y())) % 7 == 0)
                image.setPixel(x, y, ink);
        }
    }
    return image;
}

}

using Change = std::function<void(ShapeObject&)>;

Q_DECLARE_METATYPE(Look)
Q_DECLARE_METATYPE(Change)

class TestShapeObject : public QObject
{
    Q_OBJECT

private slots:
    // The library never logs, not even through a warning it provokes in Qt.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void shapeTypeTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ShapeType>("type");
        QTest::addColumn<bool>("valid");

        QTest::newRow("Rectangle") << "Rectangle" << ShapeType::Rectangle << true;
        QTest::newRow("Ellipse") << "Ellipse" << ShapeType::Ellipse << true;
        QTest::newRow("Line") << "Line" << ShapeType::Line << true;
        QTest::newRow("Polygon") << "Polygon" << ShapeType::Polygon << true;
        QTest::newRow("unknown text -> Line") << "Circle" << ShapeType::Line << false;
        QTest::newRow("lower case -> Line") << "rectangle" << ShapeType::Line << false;
        QTest::newRow("empty -> Line") << "" << ShapeType::Line << false;
    }

    void shapeTypeTexts()
    {
        QFETCH(QString, text);
        QFETCH(ShapeType, type);
        QFETCH(bool, valid);

        QCOMPARE(ShapeObject::ObjectType(text).type(), type);
        QCOMPARE(ShapeObject::ObjectType::isStringValid(text), valid);
        // Refused texts cannot come back: "Circle" is held as Line and would give "Line".
        if (valid)
            QCOMPARE(ShapeObject::ObjectType(type).toString(), text);
    }

    void shapeTypeWithoutText()
    {
        // A text that names no shape becomes Line, but a value without a text does not become
        // "Line": it gives an empty text.
        QCOMPARE(ShapeObject::ObjectType(ShapeType::None).toString(), QString());
        QCOMPARE(ShapeObject::ObjectType(ShapeType(7)).toString(), QString());
    }

    void newShapeIsADiagonalLine()
    {
        FakeProject project(1000, 32);
        ShapeObject shape(&project);

        QCOMPARE(shape.type(), ObjectInterface::PrintoutsObject::Shape);
        QCOMPARE(shape.area(), QRect(0, 0, 32, 32));
        QCOMPARE(shape.shapeType(), ShapeType::Line);
        QCOMPARE(shape.lineWidth(), 1);
        QVERIFY(!shape.isFilled());
        QVERIFY(!shape.isInverted());
        QVERIFY(shape.transparency());
        QCOMPARE(shape.autosizeOption(), ObjectInterface::AutosizeOption::FitContentToFrame);
        QCOMPARE(shape.status(), Status::Ok);

        QImage target = blank(1000, 32);
        shape.render(target);
        QImage expected = blank(1000, 32);
        // In a square frame a line of width 1 inks one pixel in each row, from (0, 0) to (31, 31).
        for (int i = 0; i < 32; ++i)
            expected.setPixel(i, i, ink);
        COMPARE_PICTURE(target, expected);
        QCOMPARE(shape.status(), Status::Ok);
    }

    void madeByTheFactory()
    {
        FakeProject project(1000, 32);
        ObjectFactory factory;
        std::unique_ptr<Object> object(factory.createObject(
            ObjectInterface::PrintoutsObject::Shape, ObjectInterface::PrintoutsObjectVariableType::Counter, &project));
        QVERIFY(object);
        QCOMPARE(object->type(), ObjectInterface::PrintoutsObject::Shape);

        // The program reaches the typed face from the plain one.
        ObjectInterface* face = object.get();
        auto* shape = dynamic_cast<ShapeObjectInterface*>(face);
        QVERIFY(shape);
        // A new shape is a line, so the ellipse shows in the comparison below whether the copy
        // took over the type.
        shape->setShapeType(ShapeType::Ellipse);

        // The copy must again be a ShapeObject and not just an object with equal properties.
        const std::unique_ptr<Object> copy = ObjectFactory::copyObject(object.get(), &project, false);
        QVERIFY(dynamic_cast<ShapeObject*>(copy.get()));
        QCOMPARE(copy->toJson(), object->toJson());
    }

    void rectangle_data()
    {
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QStringList>("picture");

        const QStringList solid{
            "##########",
            "##########",
            "##########",
            "##########",
            "##########",
            "##########",
        };
        QTest::newRow("width 1") << 1 << false
                                 << QStringList{
                                        "##########",
                                        "#........#",
                                        "#........#",
                                        "#........#",
                                        "#........#",
                                        "##########",
                                    };
        // The border takes 2 pixels on each side: 10 - 4 = 6 columns and 6 - 4 = 2 rows stay open.
        QTest::newRow("width 2 leaves a 6x2 hole") << 2 << false
                                                   << QStringList{
                                                          "##########",
                                                          "##########",
                                                          "##......##",
                                                          "##......##",
                                                          "##########",
                                                          "##########",
                                                      };
        // The upper and lower borders meet: 6 - 2 * 3 = 0 rows are left. Any greater width must
        // give the same full frame and not reach beyond it.
        QTest::newRow("width 3 fills the frame") << 3 << false << solid;
        QTest::newRow("width 30 fills the frame") << 30 << false << solid;
        QTest::newRow("filled") << 1 << true << solid;
    }

    void rectangle()
    {
        QFETCH(int, lineWidth);
        QFETCH(bool, filled);
        QFETCH(QStringList, picture);

        Look look{"Rectangle", QRect(2, 1, 10, 6), lineWidth, filled};
        const QImage target = renderAlone(look, QSize(14, 8));
        COMPARE_PICTURE(target.copy(2, 1, 10, 6), fromPicture(picture));
        // The frame's own pixels already match, so an equal count over the whole 14x8 picture
        // means that no ink fell outside the frame.
        QCOMPARE(inkCount(target), inkCount(fromPicture(picture)));
    }

    void ellipse_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<bool>("filled");
        // The rectangle to give QPainter so that the outline stays inside the frame. It is inset
        // by half the line width rounded down: width 4 gives 2 and 10 - 4 = 6, width 3 gives 1 and
        // 10 - 2 = 8. Width 1 has no inset, yet the size drops to 9, because a one-pixel outline
        // around 9 columns covers 10.
        QTest::addColumn<QRect>("bounds");

        QTest::newRow("10x10 width 1 -> (0, 0, 9, 9)") << QSize(10, 10) << 1 << false << QRect(0, 0, 9, 9);
        QTest::newRow("10x10 width 4 -> (2, 2, 6, 6)") << QSize(10, 10) << 4 << false << QRect(2, 2, 6, 6);
        QTest::newRow("10x10 width 3 -> (1, 1, 8, 8)") << QSize(10, 10) << 3 << false << QRect(1, 1, 8, 8);
        QTest::newRow("15x9 width 2 -> (1, 1, 13, 7)") << QSize(15, 9) << 2 << false << QRect(1, 1, 13, 7);
        QTest::newRow("filled 10x10 width 1 -> (0, 0, 9, 9)") << QSize(10, 10) << 1 << true << QRect(0, 0, 9, 9);
    }

    void ellipse()
    {
        QFETCH(QSize, size);
        QFETCH(int, lineWidth);
        QFETCH(bool, filled);
        QFETCH(QRect, bounds);

        Look look{"Ellipse", QRect(QPoint(0, 0), size), lineWidth, filled};
        const QImage target = renderAlone(look, size);

        QImage expected = blank(size.width(), size.height());
        // Drawn without antialiasing, the painter's default, so the shape must use hard edges as
        // well for the pictures to match.
        QPainter painter(&expected);
        QPen pen;
        pen.setWidth(lineWidth);
        painter.setPen(pen);
        if (filled)
            painter.setBrush(Qt::black);
        painter.drawEllipse(bounds);
        painter.end();
        COMPARE_PICTURE(target, expected);
    }

    void thinEllipseTouchesItsFrame()
    {
        // The table test takes QPainter as its measure; this one fixes the pixels themselves. Ink
        // reaches row and column 0 and 9, so the ellipse uses the full 10x10 frame.
        const QImage target = renderAlone(Look{"Ellipse", QRect(0, 0, 10, 10)}, QSize(10, 10));
        COMPARE_PICTURE(target,
                        fromPicture({
                            "..######..",
                            ".#......#.",
                            ".#......#.",
                            "#........#",
                            "#........#",
                            "#........#",
                            "#........#",
                            ".#......#.",
                            ".#......#.",
                            "..######..",
                        }));
    }

    void thickLineGrowsItsFrame_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<QSize>("grown");

        // Each side is raised to at least the line width: 3 is enough for width 3, while width 5
        // turns 100x3 into 100x5 and 3x20 into 5x20. The longer side stays as it is.
        QTest::newRow("100x3 width 3 stays a 100x3 bar") << QSize(100, 3) << 3 << QSize(100, 3);
        QTest::newRow("100x3 width 5 grows to 100x5") << QSize(100, 3) << 5 << QSize(100, 5);
        QTest::newRow("3x20 width 5 grows to 5x20") << QSize(3, 20) << 5 << QSize(5, 20);
    }

    void thickLineGrowsItsFrame()
    {
        QFETCH(QSize, frame);
        QFETCH(int, lineWidth);
        QFETCH(QSize, grown);

        FakeProject project(120, 32);
        ShapeObject shape(&project);
        // Loading already builds the shape's picture and grows the frame with it, so the new size
        // can be read before anything is rendered.
        QVERIFY(shape.setProperties(shapeJson(Look{"Line", QRect(QPoint(0, 0), frame), lineWidth})));
        QCOMPARE(shape.area().size(), grown);
        QCOMPARE(shape.status(), Status::Ok);

        // The printer shows the picture of that same rebuild, which already fills the grown frame.
        project.setMode(ProjectMode::Printer);
        QImage target = blank(120, 32);
        shape.render(target);
        // For 100x5 both counts must be 500: the first is over the whole picture and the second
        // over the grown frame, so the bar is full and nothing lies beside it.
        QCOMPARE(inkCount(target), grown.width() * grown.height());
        QCOMPARE(inkCount(target.copy(QRect(QPoint(0, 0), grown))), grown.width() * grown.height());

        // Back in the editor, where the picture may be built again, the frame that has already
        // grown must not grow a second time.
        project.setMode(ProjectMode::Editor);
        target = blank(120, 32);
        shape.render(target);
        QCOMPARE(inkCount(target), grown.width() * grown.height());
        QCOMPARE(inkCount(target.copy(QRect(QPoint(0, 0), grown))), grown.width() * grown.height());
    }

    void rotatedLine_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<bool>("rising");

        QTest::newRow("0 falls") << 0 << false;
        QTest::newRow("90 rises") << 90 << true;
        QTest::newRow("180 falls") << 180 << false;
        QTest::newRow("270 rises") << 270 << true;
    }

    void rotatedLine()
    {
        QFETCH(int, rotation);
        QFETCH(bool, rising);

        Look look{"Line", QRect(0, 0, 20, 10), 2};
        // The angle arrives with the loaded properties, so the frame stays 20x10 and only the
        // diagonal changes. Setting the angle on a loaded shape is different: that swaps width and
        // height at the next rebuild.
        look.rotation = rotation;
        const QImage target = renderAlone(look, QSize(20, 10));

        // A falling line inks (0, 0) and (19, 9), a rising one (0, 9) and (19, 0). Comparing with
        // rising also checks that the other two corners stay free.
        QCOMPARE(target.pixel(0, 9) == ink, rising);
        QCOMPARE(target.pixel(19, 0) == ink, rising);
        QCOMPARE(target.pixel(0, 0) == ink, !rising);
        QCOMPARE(target.pixel(19, 9) == ink, !rising);
        // The middle is crossed either way.
        QCOMPARE(target.pixel(10, 5), ink);
    }

    void rotationSwapsTheSizeAtTheNextRebuild_data()
    {
        QTest::addColumn<QList<int>>("angles");
        QTest::addColumn<QSize>("size");

        // The frame starts as 40x10. A change by an odd number of quarter turns swaps its sides,
        // one by a half or full turn does not.
        QTest::newRow("0 -> 90") << QList<int>{90} << QSize(10, 40);
        QTest::newRow("0 -> 90 -> 180") << QList<int>{90, 180} << QSize(40, 10);
        QTest::newRow("0 -> 180") << QList<int>{180} << QSize(40, 10);
        QTest::newRow("0 -> 270") << QList<int>{270} << QSize(10, 40);
        QTest::newRow("0 -> 270 -> 0") << QList<int>{270, 0} << QSize(40, 10);
        QTest::newRow("0 -> 360") << QList<int>{360} << QSize(40, 10);
    }

    void rotationSwapsTheSizeAtTheNextRebuild()
    {
        QFETCH(QList<int>, angles);
        QFETCH(QSize, size);

        FakeProject project(100, 50);
        ShapeObject shape(&project);
        QVERIFY(shape.setProperties(shapeJson(Look{"Rectangle", QRect(0, 0, 40, 10)})));
        // Rendering after each angle gives each turn its own rebuild: 90 makes the frame 10x40,
        // and going on to 180 swaps it back to 40x10. Only the size changes; the corner stays at
        // (0, 0).
        for (int angle : angles) {
            shape.setRotationAngle(angle);
            QImage target = blank(100, 50);
            shape.render(target);
        }
        QCOMPARE(shape.area(), QRect(QPoint(0, 0), size));
        QCOMPARE(shape.status(), Status::Ok);
    }

    void rotationWaitsForTheRebuild()
    {
        FakeProject project(100, 50);
        ShapeObject shape(&project);
        QVERIFY(shape.setProperties(shapeJson(Look{"Rectangle", QRect(0, 0, 40, 10)})));
        shape.setRotationAngle(90);
        // The setter stores the angle but leaves the frame alone, so until a rebuild the size
        // still belongs to the earlier angle.
        QCOMPARE(shape.area().size(), QSize(40, 10));

        // The printer does not rebuild, so neither does it turn the frame.
        project.setMode(ProjectMode::Printer);
        QImage target = blank(100, 50);
        shape.render(target);
        QCOMPARE(shape.area().size(), QSize(40, 10));

        // A direct call rebuilds even in printer mode, and the pending turn is applied now.
        shape.createShapeImage();
        QCOMPARE(shape.area().size(), QSize(10, 40));
    }

    void transparencyAndInversion()
    {
        FakeProject project(100, 32);
        ShapeObject shape(&project);
        shape.setInverted(true);
        // Switching transparency on leaves the inversion as it is; switching it off clears it. To
        // get an opaque inverted shape through setters, transparency has to be set first and the
        // inversion second.
        shape.setTransparency(true);
        QVERIFY(shape.isInverted());
        shape.setTransparency(false);
        QVERIFY(!shape.isInverted());

        // An opaque shape may still be inverted on purpose, and rendering keeps it so.
        shape.setInverted(true);
        QVERIFY(shape.isInverted());
        QImage target = blank(100, 32);
        shape.render(target);
        shape.preview();
        QVERIFY(shape.isInverted());
        QVERIFY(!shape.transparency());

        // setInversion changes the same flag that isInverted reads, and like setInverted it also
        // works on an opaque shape.
        shape.setInversion(false);
        QVERIFY(!shape.isInverted());
        shape.setInversion(true);
        QVERIFY(shape.isInverted());
    }

    void invertedShape_data()
    {
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QStringList>("under");
        QTest::addColumn<QStringList>("expected");

        // Where the shape inverts, # becomes o, and both o and . become #. The last row is there
        // for the clear pixels: under the shape they turn into ink, beside it they stay clear.
        const QStringList text{
            "oooooooooooo",
            "o##o##o##ooo",
            "o##o##o##ooo",
            "o##o##o##ooo",
            "oooooooooooo",
            "............",
        };
        // The rectangle's frame is (1, 1, 10, 5).
        QTest::newRow("transparent: only the outline inverts") << true << text
                                                               << QStringList{
                                                                      "oooooooooooo",
                                                                      "ooo#oo#oo##o",
                                                                      "oo#o##o##o#o",
                                                                      "oo#o##o##o#o",
                                                                      "o#oooooooo#o",
                                                                      ".##########.",
                                                                  };
        QTest::newRow("opaque: the whole frame inverts") << false << text
                                                         << QStringList{
                                                                "oooooooooooo",
                                                                "ooo#oo#oo##o",
                                                                "ooo#oo#oo##o",
                                                                "ooo#oo#oo##o",
                                                                "o##########o",
                                                                ".##########.",
                                                            };
    }

    void invertedShape()
    {
        QFETCH(bool, transparent);
        QFETCH(QStringList, under);
        QFETCH(QStringList, expected);

        FakeProject project(12, 6);
        ShapeObject shape(&project);
        Look look{"Rectangle", QRect(1, 1, 10, 5)};
        look.inverted = true;
        look.transparent = transparent;
        // Loading sets both properties without the side effect of setTransparency(false): an
        // opaque shape loaded with IsInvert stays inverted.
        QVERIFY(shape.setProperties(shapeJson(look)));
        QVERIFY(shape.isInverted());

        QImage target = fromPicture(under);
        shape.render(target);
        COMPARE_PICTURE(target, fromPicture(expected));
        QVERIFY(shape.isInverted());
    }

    void outsidePrintingArea_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<Status>("before");
        QTest::addColumn<Status>("after");

        // The shape is 10x10 in a 100x32 area.
        QTest::newRow("inside") << QPoint(0, 0) << Status::Ok << Status::Ok;
        // From x 90 the 10 columns end at 99 and from y 22 the 10 rows end at 31, the last ones of
        // the area. One pixel further, 91 + 10 = 101 exceeds the width of 100.
        QTest::newRow("touching the right edge") << QPoint(90, 22) << Status::Ok << Status::Ok;
        QTest::newRow("x -1") << QPoint(-1, 5) << Status::Ok << Status::OutsidePrintingArea;
        QTest::newRow("1 px beyond the right edge") << QPoint(91, 5) << Status::Ok << Status::OutsidePrintingArea;
        QTest::newRow("y -1") << QPoint(5, -1) << Status::Ok << Status::OutsidePrintingArea;
        QTest::newRow("1 px beyond the bottom") << QPoint(5, 23) << Status::Ok << Status::OutsidePrintingArea;
        QTest::newRow("wholly beyond the right") << QPoint(500, 5) << Status::Ok << Status::OutsidePrintingArea;
        // An invalid property outranks the position: being outside the area does not replace a
        // ValidationError.
        QTest::newRow("ValidationError stays") << QPoint(-1, 5) << Status::ValidationError << Status::ValidationError;
    }

    // The status before drawing comes from the shape's properties: a line width beyond its limits
    // gives ValidationError.

    void outsidePrintingArea()
    {
        QFETCH(QPoint, position);
        QFETCH(Status, before);
        QFETCH(Status, after);

        FakeProject project(100, 32);
        ShapeObject shape(&project);
        QVERIFY(shape.setProperties(shapeJson(Look{"Rectangle", QRect(position, QSize(10, 10))})));
        // 31 is one above the greatest valid line width. The setter alone brings the status to
        // ValidationError, without a call to validate.
        if (before == Status::ValidationError)
            shape.setLineWidth(31);
        QCOMPARE(shape.status(), before);
        QImage target = blank(100, 32);
        shape.render(target);
        // The area is checked while rendering and not while loading, which is why the status still
        // had its earlier value just before.
        QCOMPARE(shape.status(), after);

        // Moving back inside clears the warning and the next rendering keeps it clear.
        shape.setPosition(0, 0);
        shape.render(target);
        QCOMPARE(shape.status(), before);
    }

    void nullTargetIsLeftAlone()
    {
        FakeProject project(100, 32);
        ShapeObject shape(&project);
        QImage target;
        // Painting on a null picture would make Qt warn, and init turns any warning into a
        // failure, so this also checks that no painter is opened on it.
        shape.render(target);
        QVERIFY(target.isNull());
    }

    void jsonRoundTrip_data()
    {
        QTest::addColumn<Look>("look");

        QTest::newRow("filled ellipse") << Look{"Ellipse", QRect(3, 4, 20, 12), 3, true};
        QTest::newRow("inverted rectangle turned 90")
            << Look{"Rectangle", QRect(-2, 1, 7, 30), 2, false, true, true, 90};
        QTest::newRow("opaque line") << Look{"Line", QRect(1, 1, 40, 9), 1, false, false, false};
        QTest::newRow("polygon is kept") << Look{"Polygon", QRect(0, 0, 8, 8), 4, true};
    }

    void jsonRoundTrip()
    {
        QFETCH(Look, look);

        FakeProject project(100, 32);
        ShapeObject first(&project);
        const QJsonObject json = shapeJson(look);
        QVERIFY(first.setProperties(json));
        // Loading does not look at the print area: the rectangle at x -2 is still Ok, as nothing
        // has been rendered.
        QCOMPARE(first.status(), Status::Ok);
        QCOMPARE(first.toJson(), json);

        // The second shape loads what the first one wrote, so a property lost in writing or
        // reading shows up in its JSON or in its getters.
        ShapeObject second(&project);
        QVERIFY(second.setProperties(first.toJson()));
        QCOMPARE(second.toJson(), json);
        QCOMPARE(second.shapeType(), ShapeObject::ObjectType(look.type).type());
        QCOMPARE(second.lineWidth(), look.lineWidth);
        QCOMPARE(second.isFilled(), look.filled);
        QCOMPARE(second.isInverted(), look.inverted);
    }

    void refusedShapeJson_data()
    {
        // The value placed under "Shape". An undefined one stands for a missing key, which the
        // test makes by removing it.
        QTest::addColumn<QJsonValue>("shape");
        QTest::addColumn<ShapeType>("type");
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<bool>("filled");

        // Starting from a filled rectangle of width 2.
        QTest::newRow("unknown type -> Line")
            << QJsonValue(QJsonObject{{"Type", "Circle"}, {"LineWidth", 4}, {"IsFilled", false}, {"IsInvert", false}})
            << ShapeType::Line << 4 << false;
        // A type that is missing or not a string leaves the old one in place, whereas a string
        // that names no shape turns it into Line.
        QTest::newRow("type missing keeps Rectangle")
            << QJsonValue(QJsonObject{{"LineWidth", 4}, {"IsFilled", false}, {"IsInvert", false}})
            << ShapeType::Rectangle << 4 << false;
        QTest::newRow("type not a string keeps Rectangle")
            << QJsonValue(QJsonObject{{"Type", 1}, {"LineWidth", 4}, {"IsFilled", false}, {"IsInvert", false}})
            << ShapeType::Rectangle << 4 << false;
        // Each member is judged on its own: 2.5 is no whole number, so the width stays 2, while
        // Ellipse next to it is taken over.
        QTest::newRow("line width 2.5 keeps 2")
            << QJsonValue(
                   QJsonObject{{"Type", "Ellipse"}, {"LineWidth", 2.5}, {"IsFilled", false}, {"IsInvert", false}})
            << ShapeType::Ellipse << 2 << false;
        QTest::newRow("IsFilled not a bool keeps it")
            << QJsonValue(QJsonObject{{"Type", "Ellipse"}, {"LineWidth", 4}, {"IsFilled", 0}, {"IsInvert", false}})
            << ShapeType::Ellipse << 4 << true;
        // The members that are present are all taken over, yet the missing one still makes the
        // load fail.
        QTest::newRow("IsInvert missing")
            << QJsonValue(QJsonObject{{"Type", "Ellipse"}, {"LineWidth", 4}, {"IsFilled", false}})
            << ShapeType::Ellipse << 4 << false;
        // Without an object there is nothing to take members from, so type, width and filling all
        // stay as first loaded.
        QTest::newRow("not an object") << QJsonValue("Ellipse") << ShapeType::Rectangle << 2 << true;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << ShapeType::Rectangle << 2 << true;
    }

    void refusedShapeJson()
    {
        QFETCH(QJsonValue, shape);
        QFETCH(ShapeType, type);
        QFETCH(int, lineWidth);
        QFETCH(bool, filled);

        FakeProject project(100, 32);
        ShapeObject object(&project);
        QJsonObject json = shapeJson(Look{"Rectangle", QRect(0, 0, 10, 10), 2, true});
        QVERIFY(object.setProperties(json));

        if (shape.isUndefined())
            json.remove("Shape");
        else
            json["Shape"] = shape;
        // X changes as well, so that the last check shows what a failed load does: it returns
        // false and sets DataCorruption, but the usable properties, here x = 7, are already in
        // place. A failed load is not undone.
        json["X"] = 7;
        QVERIFY(!object.setProperties(json));
        QCOMPARE(object.status(), Status::DataCorruption);
        QCOMPARE(object.shapeType(), type);
        QCOMPARE(object.lineWidth(), lineWidth);
        QCOMPARE(object.isFilled(), filled);
        QCOMPARE(object.x(), 7);
    }

    void validate_data()
    {
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<Parameter>>("invalid");

        QTest::newRow("width 1") << 1 << 10 << QList<Parameter>{};
        QTest::newRow("width 30") << 30 << 10 << QList<Parameter>{};
        QTest::newRow("width 31") << 31 << 10 << QList<Parameter>{Parameter::LineWidth};
        QTest::newRow("width 0") << 0 << 10 << QList<Parameter>{Parameter::LineWidth};
        QTest::newRow("width -3") << -3 << 10 << QList<Parameter>{Parameter::LineWidth};
        // The comparison includes the order of the list: the frame's Width comes before the
        // shape's own LineWidth.
        QTest::newRow("frame width 0 too") << 31 << 0 << QList<Parameter>{Parameter::Width, Parameter::LineWidth};
    }

    void validate()
    {
        QFETCH(int, lineWidth);
        QFETCH(int, width);
        QFETCH(QList<Parameter>, invalid);

        FakeProject project(100, 32);
        ShapeObject shape(&project);
        shape.setLineWidth(lineWidth);
        shape.setWidth(width);
        QCOMPARE(shape.validate(), invalid);
        QCOMPARE(shape.status(), invalid.isEmpty() ? Status::Ok : Status::ValidationError);

        // Valid values bring the status back to Ok, so a ValidationError lasts no longer than its
        // cause.
        shape.setLineWidth(1);
        shape.setWidth(10);
        QVERIFY(shape.validate().isEmpty());
        QCOMPARE(shape.status(), Status::Ok);
    }

    void lineWidth31IsLoadedAndDrawn()
    {
        FakeProject project(80, 80);
        ShapeObject shape(&project);
        QVERIFY(shape.setProperties(shapeJson(Look{"Rectangle", QRect(0, 0, 70, 70), 31})));
        // The upper limit of 30 is not applied on loading. The width is kept and drawn as given,
        // with status Ok, until validate reports it.
        QCOMPARE(shape.lineWidth(), 31);
        QCOMPARE(shape.status(), Status::Ok);

        QImage target = blank(80, 80);
        shape.render(target);
        // A 31-pixel frame leaves an 8x8 hole.
        QCOMPARE(inkCount(target), 70 * 70 - 8 * 8);
        // The hole is 70 - 2 * 31 = 8 pixels wide and spans columns and rows 31 to 38, so 30 and
        // 39 are the last and first inked ones on the diagonal.
        QCOMPARE(target.pixel(30, 30), ink);
        QCOMPARE(qAlpha(target.pixel(31, 31)), 0);
        QCOMPARE(qAlpha(target.pixel(38, 38)), 0);
        QCOMPARE(target.pixel(39, 39), ink);

        QCOMPARE(shape.validate(), QList<Parameter>{Parameter::LineWidth});
        QCOMPARE(shape.status(), Status::ValidationError);
    }

    void absurdLineWidthFromAFile_data()
    {
        QTest::addColumn<Look>("look");
        QTest::addColumn<int>("ink");
        QTest::addColumn<QList<Parameter>>("invalid");

        const QList<Parameter> lineWidth{Parameter::LineWidth};
        // -1: anything may show, as long as nothing breaks or logs.
        QTest::newRow("rectangle width 2147483647 fills the frame")
            << Look{"Rectangle", QRect(0, 0, 40, 16), 2147483647} << 40 * 16 << lineWidth;
        // Both sides of a line's frame are raised to the line width. That makes the frame
        // 40000x40000, so Width and Height fail validation too, and the visible 40x16 pixels are
        // all ink.
        QTest::newRow("line width 40000 grows into a bar")
            << Look{"Line", QRect(0, 0, 40, 16), 40000} << 40 * 16
            << QList<Parameter>{Parameter::Width, Parameter::Height, Parameter::LineWidth};
        QTest::newRow("ellipse width 40000") << Look{"Ellipse", QRect(0, 0, 40, 16), 40000} << -1 << lineWidth;
        QTest::newRow("ellipse width -7") << Look{"Ellipse", QRect(0, 0, 40, 16), -7, true} << -1 << lineWidth;
    }

    void absurdLineWidthFromAFile()
    {
        QFETCH(Look, look);
        QFETCH(int, ink);
        QFETCH(QList<Parameter>, invalid);

        FakeProject project(40, 16);
        ShapeObject shape(&project);
        // Any whole number is loaded as it stands, so drawing has to cope with it. Twice
        // 2147483647 already exceeds an int, which matters wherever the border is taken off both
        // sides.
        QVERIFY(shape.setProperties(shapeJson(look)));
        QImage target = blank(40, 16);
        shape.render(target);
        if (ink >= 0)
            QCOMPARE(inkCount(target), ink);
        QCOMPARE(shape.validate(), invalid);
    }

    void printerUsesThePictureOfTheLastLoad()
    {
        FakeProject project(20, 10);
        project.setMode(ProjectMode::Printer);
        ShapeObject shape(&project);

        // Nothing was built yet.
        QImage target = blank(20, 10);
        // A shape that was neither loaded nor rebuilt has no picture, and printer mode does not
        // make one: nothing is drawn.
        shape.render(target);
        QCOMPARE(inkCount(target), 0);

        QVERIFY(shape.setProperties(shapeJson(Look{"Rectangle", QRect(0, 0, 10, 6)})));
        // The border of a 10x6 rectangle: two rows of 10 and, between them, two columns of 4,
        // together 28 pixels.
        const int outline = 2 * 10 + 2 * 4;
        // These setters change the properties but not the picture already built, so in printer
        // mode the thin outline of the load still shows.
        shape.setFilled(true);
        shape.setLineWidth(3);
        target = blank(20, 10);
        shape.render(target);
        QCOMPARE(inkCount(target), outline);

        // Setting the type rebuilds the picture at once, even with the type it already has. The
        // filling and width set earlier take effect with it, and all 60 pixels are inked.
        shape.setShapeType(ShapeType::Rectangle);
        target = blank(20, 10);
        shape.render(target);
        QCOMPARE(inkCount(target), 10 * 6);
    }

    void transparentPolygonDrawsNothing()
    {
        FakeProject project(20, 10);
        ShapeObject shape(&project);
        // The type loads without complaint and is kept, but a transparent polygon leaves no ink,
        // not even with IsFilled set.
        QVERIFY(shape.setProperties(shapeJson(Look{"Polygon", QRect(0, 0, 10, 6), 2, true})));
        QImage target = blank(20, 10);
        shape.render(target);
        COMPARE_PICTURE(target, blank(20, 10));
    }

    // The shape picture covers only the visible part of the frame; what shows must be what the
    // whole frame would show there.
    void clippedFrameDrawsTheVisiblePart_data()
    {
        QTest::addColumn<Look>("look");

        QTest::newRow("rectangle width 2 left of the area") << Look{"Rectangle", QRect(-5, 3, 20, 12), 2};
        QTest::newRow("rectangle width 3 above the area") << Look{"Rectangle", QRect(10, -4, 20, 12), 3};
        QTest::newRow("filled rectangle beyond the right edge") << Look{"Rectangle", QRect(50, 5, 20, 8), 1, true};
        QTest::newRow("opaque rectangle across the bottom left")
            << Look{"Rectangle", QRect(-3, 18, 12, 10), 1, false, false, false};
        QTest::newRow("ellipse width 1 across the top left") << Look{"Ellipse", QRect(-5, -3, 20, 14), 1};
        QTest::newRow("ellipse width 4 left of the area") << Look{"Ellipse", QRect(-7, 2, 21, 17), 4};
        QTest::newRow("ellipse width 5 beyond the bottom") << Look{"Ellipse", QRect(20, 10, 30, 20), 5};
        QTest::newRow("filled ellipse beyond the bottom right") << Look{"Ellipse", QRect(50, 15, 16, 13), 1, true};
        QTest::newRow("line width 1 left of the area") << Look{"Line", QRect(-6, 2, 20, 10), 1};
        QTest::newRow("line width 3 across the top left") << Look{"Line", QRect(-11, -4, 37, 13), 3};
        QTest::newRow("line turned 90 beyond the right edge")
            << Look{"Line", QRect(45, 3, 25, 15), 2, false, false, true, 90};
        QTest::newRow("bar beyond the right edge") << Look{"Line", QRect(50, 4, 30, 3), 3};
        QTest::newRow("inverted rectangle left of the area")
            << Look{"Rectangle", QRect(-4, 2, 14, 10), 2, false, true};
        QTest::newRow("inverted filled ellipse above the area")
            << Look{"Ellipse", QRect(5, -6, 20, 16), 1, true, true};
    }

    void clippedFrameDrawsTheVisiblePart()
    {
        QFETCH(Look, look);

        const QSize area(60, 24);
        // Further than any frame of the table reaches out of the 60x24 area; the bar goes
        // furthest, with 50 + 30 - 60 = 20 columns. Moved by 100, each frame lies wholly inside
        // the larger 260x224 area.
        const int margin = 100;
        FakeProject small(area.width(), area.height());
        ShapeObject clipped(&small);
        QVERIFY(clipped.setProperties(shapeJson(look)));
        const QImage background = stripes(area, QPoint(0, 0));
        QImage target = background;
        clipped.render(target);
        // Without this, two shapes that both drew nothing would pass as equal.
        QVERIFY(target != background);

        // The same shape wholly inside a larger area, cut back to the small one.
        FakeProject large(area.width() + 2 * margin, area.height() + 2 * margin);
        ShapeObject whole(&large);
        Look moved = look;
        moved.frame.translate(margin, margin);
        QVERIFY(whole.setProperties(shapeJson(moved)));
        // The stripes start at (margin, margin), so the part cut out later has the same background
        // as the small area. Inverted shapes would differ otherwise.
        QImage reference = stripes(QSize(large.width(), large.height()), QPoint(margin, margin));
        whole.render(reference);
        // Confirms that the reference was not clipped itself; a frame reaching out of the large
        // area would give OutsidePrintingArea.
        QCOMPARE(whole.status(), Status::Ok);

        COMPARE_PICTURE(target, reference.copy(QRect(QPoint(margin, margin), area)));
    }

    void hugeFrame_data()
    {
        QTest::addColumn<Look>("huge");
        // A frame of ordinary size that shows the same within the 100x32 area. Its visible edges
        // must fall in the same places: -29950 + 30000 and -150 + 200 both put the right edge at
        // 50, -29990 + 30000 and -190 + 200 both put the bottom at 10. Edges out of sight may
        // differ. Both frames are square, so a diagonal has the same slope.
        QTest::addColumn<QRect>("smallFrame");

        QTest::newRow("rectangle 30000x30000 from the corner")
            << Look{"Rectangle", QRect(0, 0, 30000, 30000), 2} << QRect(0, 0, 200, 200);
        QTest::newRow("rectangle 30000x30000 reaching in from the top left")
            << Look{"Rectangle", QRect(-29950, -29990, 30000, 30000), 3} << QRect(-150, -190, 200, 200);
        QTest::newRow("filled rectangle 30000x30000")
            << Look{"Rectangle", QRect(-1000, -1000, 30000, 30000), 1, true} << QRect(-10, -10, 200, 200);
        QTest::newRow("opaque inverted rectangle 30000x30000")
            << Look{"Rectangle", QRect(-1000, -1000, 30000, 30000), 1, false, true, false} << QRect(-10, -10, 200, 200);
        QTest::newRow("diagonal line 30000x30000")
            << Look{"Line", QRect(0, 0, 30000, 30000), 1} << QRect(0, 0, 200, 200);
        QTest::newRow("thick diagonal line 30000x30000")
            << Look{"Line", QRect(0, 0, 30000, 30000), 3} << QRect(0, 0, 200, 200);
        // No image that large can even exist.
        QTest::newRow("rectangle 100000x100000")
            << Look{"Rectangle", QRect(0, 0, 100000, 100000), 2} << QRect(0, 0, 200, 200);
    }

    void hugeFrame()
    {
        QFETCH(Look, huge);
        QFETCH(QRect, smallFrame);

        FakeProject project(100, 32);
        ShapeObject large(&project);
        QVERIFY(large.setProperties(shapeJson(huge)));
        const QImage background = stripes(QSize(100, 32), QPoint(0, 0));
        QImage target = background;
        large.render(target);
        // The frame is judged by its full size although only the visible part is drawn.
        QCOMPARE(large.status(), Status::OutsidePrintingArea);

        Look small = huge;
        small.frame = smallFrame;
        ShapeObject reference(&project);
        QVERIFY(reference.setProperties(shapeJson(small)));
        QImage expected = background;
        reference.render(expected);

        // Makes sure the small frame shows something, since comparing two untouched backgrounds
        // would prove nothing.
        QVERIFY(expected != background);
        COMPARE_PICTURE(target, expected);
    }

    // Previews move objects into pictures of their own size, which may be larger than the print area.
    void largerTargetShowsTheWholeFrame_data()
    {
        QTest::addColumn<Look>("look");

        // Columns 105 to 124 lie outside the 30 wide print area but inside the 130 wide target, so
        // limiting the drawing to the print area would lose the whole rectangle.
        QTest::newRow("rectangle beyond the area's right edge") << Look{"Rectangle", QRect(105, 2, 20, 12), 2};
        QTest::newRow("ellipse width 3 three areas wide") << Look{"Ellipse", QRect(5, 2, 90, 45), 3};
        QTest::newRow("line width 3 three areas wide") << Look{"Line", QRect(1, 3, 97, 41), 3};
        QTest::newRow("opaque rectangle below the area")
            << Look{"Rectangle", QRect(10, 20, 30, 25), 1, false, false, false};
        QTest::newRow("inverted filled ellipse three areas wide")
            << Look{"Ellipse", QRect(5, 2, 90, 45), 1, true, true};
    }

    void largerTargetShowsTheWholeFrame()
    {
        QFETCH(Look, look);

        const QSize targetSize(130, 50);
        // The print area is much smaller than the target. What is drawn must follow the target's
        // size, not the project's.
        FakeProject small(30, 16);
        ShapeObject shape(&small);
        QVERIFY(shape.setProperties(shapeJson(look)));
        const QImage background = stripes(targetSize, QPoint(0, 0));
        QImage target = background;
        shape.render(target);

        // In the reference project the area equals the target, so print area and picture bounds
        // cut the frame in the same places.
        FakeProject large(targetSize.width(), targetSize.height());
        ShapeObject reference(&large);
        QVERIFY(reference.setProperties(shapeJson(look)));
        QImage expected = background;
        reference.render(expected);

        QVERIFY(expected != background);
        COMPARE_PICTURE(target, expected);
    }

    void previewOfAShapeLargerThanTheArea()
    {
        FakeProject project(40, 16);
        ShapeObject shape(&project);
        // The frame is larger than the 40x16 area in both directions, yet the preview must have
        // the frame's full 60x20 pixels.
        QVERIFY(shape.setProperties(shapeJson(Look{"Rectangle", QRect(0, 0, 60, 20), 1, false, true, false})));

        QImage expected(60, 20, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        painter.setPen(QColor(Qt::black));
        // With a one-pixel pen a rectangle of 59x19 covers 60 columns and 20 rows, the whole
        // picture.
        painter.drawRect(0, 0, 59, 19);
        painter.end();
        // The expected picture is a plain black outline on white: the inversion does not show in
        // the preview, but the shape itself keeps it, as the next check confirms.
        COMPARE_PICTURE(shape.preview(true), expected);
        QVERIFY(shape.isInverted());
        QVERIFY(!shape.transparency());
    }

    // The editor keeps a shape's picture while nothing it depends on changes: after any change
    // the next render draws what a shape loaded with the changed values draws.
    void keptPictureFollowsEveryChange_data()
    {
        QTest::addColumn<Look>("look");
        QTest::addColumn<Change>("change");

        const Look outline{"Rectangle", QRect(10, 5, 30, 14), 2};
        const Look inverted{"Ellipse", QRect(10, 5, 30, 14), 1, true, true};
        const Look line{"Line", QRect(10, 5, 30, 14), 3};
        QTest::newRow("type") << outline << Change([](ShapeObject& s) { s.setShapeType(ShapeType::Ellipse); });
        QTest::newRow("line width") << outline << Change([](ShapeObject& s) { s.setLineWidth(4); });
        QTest::newRow("filled") << outline << Change([](ShapeObject& s) { s.setFilled(true); });
        QTest::newRow("opaque") << outline << Change([](ShapeObject& s) { s.setTransparency(false); });
        // One call changes two things the picture depends on, as switching transparency off also
        // clears the inversion.
        QTest::newRow("opaque, inversion dropped") << inverted << Change([](ShapeObject& s) { s.setTransparency(false); });
        QTest::newRow("inverted") << outline << Change([](ShapeObject& s) { s.setInverted(true); });
        QTest::newRow("width") << outline << Change([](ShapeObject& s) { s.setWidth(23); });
        QTest::newRow("height") << inverted << Change([](ShapeObject& s) { s.setHeight(9); });
        QTest::newRow("rotation of a line") << line << Change([](ShapeObject& s) { s.setRotationAngle(90); });
        QTest::newRow("rotation of a rectangle") << outline << Change([](ShapeObject& s) { s.setRotationAngle(270); });
        QTest::newRow("moved inside") << inverted << Change([](ShapeObject& s) { s.setPosition(40, 12); });
        // The size stays the same, but the picture covers only the visible part of the frame, so
        // at x -7 the one kept from x 10 no longer fits.
        QTest::newRow("moved partly past the left edge") << outline << Change([](ShapeObject& s) { s.setX(-7); });
        // From y 24 the 14 rows would end at 37, past the last row 31, so the lower part is cut
        // off.
        QTest::newRow("moved partly past the bottom") << line << Change([](ShapeObject& s) { s.setY(24); });
    }

    void keptPictureFollowsEveryChange()
    {
        QFETCH(Look, look);
        QFETCH(Change, change);

        FakeProject project(80, 32);
        ShapeObject kept(&project);
        QVERIFY(kept.setProperties(shapeJson(look)));
        QImage target = stripes(QSize(80, 32), QPoint(0, 0));
        // This render gives the shape a picture to keep. Without it there would be nothing
        // outdated for the second one to show by mistake.
        kept.render(target);
        change(kept);
        // A new background is needed, as the first drawing would otherwise lie under the second
        // and an inverted shape would invert its own traces.
        target = stripes(QSize(80, 32), QPoint(0, 0));
        kept.render(target);

        ShapeObject fresh(&project);
        // The JSON is read after the second render. A frame turned there, for instance from 30x14
        // to 14x30, is loaded in its new size with its angle and is not turned again.
        fresh.setProperties(kept.toJson());
        QImage expected = stripes(QSize(80, 32), QPoint(0, 0));
        fresh.render(expected);
        COMPARE_PICTURE(target, expected);
    }

    // Shapes are drawn on surfaces their project keeps from one picture to the next, and within a
    // drawing session with one painter: whatever was drawn before must not show in the next picture.
    // Each picture of a series is compared with the same shape drawn on surfaces made for it alone.
    void pictureIgnoresEarlierPictures_data()
    {
        QTest::addColumn<bool>("session");
        QTest::newRow("a painter for each picture") << false;
        QTest::newRow("one drawing session") << true;
    }

    void pictureIgnoresEarlierPictures()
    {
        QFETCH(bool, session);

        const QSize area(90, 40);
        // The surface grows on the way.
        const std::vector<Look> series{
            {"Ellipse", QRect(5, 3, 30, 20), 2},
            {"Line", QRect(-10, 2, 120, 50), 5},
            {"Rectangle", QRect(0, 0, 90, 40), 1, true, false, false},
            {"Rectangle", QRect(2, 2, 12, 8), 2, false, false, false},
            {"Ellipse", QRect(40, 10, 60, 35), 4, true},
            {"Ellipse", QRect(-5, -5, 20, 20), 1},
            {"Line", QRect(3, 4, 40, 3), 3, false, false, false, 90},
            {"Rectangle", QRect(20, 5, 30, 20), 3, false, true},
            {"Polygon", QRect(0, 0, 50, 30), 1, false, false, false},
        };
        FakeProject keeping(area.width(), area.height());
        FakeProject alone(area.width(), area.height());
        // This project gives each picture surfaces of its own, which makes it the measure for the
        // one that keeps them.
        alone.setKeepsSurfaces(false);
        // Declared after the project whose board it uses, so it is closed before that project is
        // destroyed. When filled, it stays open for the whole series.
        std::optional<ShapeBoard::Session> open;
        if (session)
            open.emplace(keeping.drawingSurfaces()->shapeBoard());
        // The order of the series matters: the filled 90x40 rectangle comes just before a 12x8
        // outline, and ink left on a kept surface would show around or inside it.
        for (const Look& look : series) {
            // renderOver makes a new shape for each picture, so differences can come only from the
            // surfaces or the session.
            const QImage drawn = renderOver(look, stripes(area, QPoint(0, 0)), keeping);
            COMPARE_PICTURE(drawn, renderOver(look, stripes(area, QPoint(0, 0)), alone));
        }
    }

    void frameWhollyOutsideDrawsNothing()
    {
        FakeProject project(100, 32);
        ShapeObject shape(&project);
        // From x -50 the 50 columns end at -1, directly beside the area. Filled, opaque and
        // inverted, the shape would leave a clear trace if it were placed even one pixel too far
        // right.
        QVERIFY(shape.setProperties(shapeJson(Look{"Rectangle", QRect(-50, 0, 50, 10), 1, true, true, false})));
        QImage target = stripes(QSize(100, 32), QPoint(0, 0));
        const QImage before = target;
        shape.render(target);
        COMPARE_PICTURE(target, before);
        QCOMPARE(shape.status(), Status::OutsidePrintingArea);
    }
};

QTEST_MAIN(TestShapeObject)
#include "tst_shapeobject.moc"
