/*
 * Checks that the pictures and the drawing buffer a ProjectManager produces stay right through
 * edits, repeated renders, previews, loading and closing. Helpers at the top build small JSON
 * projects, count pixels and make seeded random edits. The usual path is to load a project, render
 * it, change an object through its interface, render again and look at the result. Where no exact
 * pixel count is known, the reference is a second manager loaded from the first one's saved JSON,
 * or a stored PNG. The damage tests also read what the manager reports about its last render, so
 * that report has to be read before the same manager renders again.
 */
#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/shapeobjectinterface.h"
#include "interfaces/textobjectinterface.h"
#include "objects/shapeobject.h"
#include "project/projectmanager.h"
#include "support/freshload.h"
#include "support/pictures.h"
#include "support/variedprojects.h"

#include <QBuffer>
#include <QList>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <iterator>

using Status = ObjectInterface::ObjectStatus;

namespace {

using namespace variedprojects;

// Aggregate filled by position, so the order of the members is part of every call: {2, frame,
// "Rectangle", true, true, true, 2} means filled, inverted, transparent, layer 2. A new member
// belongs at the end, or the existing calls change meaning. Calls give at least the uid and the
// frame; the rest falls back to a filled, transparent rectangle on layer 1.
struct ShapeSpec
{
    int uid;
    QRect frame;
    QString type = QStringLiteral("Rectangle");
    bool filled = true;
    bool inverted = false;
    bool transparent = true;
    int layer = 1;
};

// The line width is fixed at 1, and the ink counts expected of outlined shapes rest on it. Tests
// that need a wider line set it on the loaded object instead.
QJsonObject shape(const ShapeSpec& spec)
{
    QJsonObject json = commonKeys(spec.uid, spec.frame, QStringLiteral("Shape"), spec.layer, spec.transparent);
    json[QStringLiteral("Shape")] = QJsonObject{
        {"Type", spec.type}, {"LineWidth", 1}, {"IsFilled", spec.filled}, {"IsInvert", spec.inverted}};
    return json;
}

// Counts exact matches, alpha included, so an almost black pixel is not black. The area must lie
// inside the image, since QImage::pixel gives no meaningful value outside it.
int countColour(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    // QRect's bottom and right are the last row and column inside the rectangle, hence <= here:
    // QRect(2, 3, 10, 6) covers x 2 to 11 and y 3 to 8, which is 60 pixels.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

// Writes into the current working directory and replaces an earlier picture of the same name. The
// result of saving is ignored, so a directory that cannot be written does not fail a test.
void keepForInspection(const QImage& image, const char* name)
{
    image.save(QStringLiteral("%1.png").arg(QLatin1String(name)));
}

// Both constants carry full alpha, because QImage::pixel reports opaque pixels with alpha 255 and
// the comparison covers all four channels.
constexpr QRgb black = 0xff000000;
constexpr QRgb white = 0xffffffff;

// The picture of the project saved and loaded fresh; both are kept for inspection when they differ.
QImage freshPicture(ProjectManager& live, const QImage& livePicture, const char* name)
{
    ProjectManager fresh;
    fresh.loadProject(live.toJson(), {});
    const QImage expected = fresh.render();
    // A difference is only recorded here, not reported: the caller compares the returned picture
    // itself, so that the failure appears in the test that asked.
    if (livePicture != expected) {
        keepForInspection(livePicture, qPrintable(QStringLiteral("%1-live").arg(QLatin1String(name))));
        keepForInspection(expected, qPrintable(QStringLiteral("%1-fresh").arg(QLatin1String(name))));
    }
    return expected;
}

// Buffer 0 of the project saved and loaded fresh, after one render.
QImage freshBuffer(ProjectManager& live)
{
    // The separate manager has no earlier render behind it, so its buffer shows what one
    // composition from a clear start leaves. The live manager is saved but not rendered, which
    // keeps its own buffer as the test left it.
    ProjectManager fresh;
    fresh.loadProject(live.toJson(), {});
    fresh.render();
    // Returned by value, so the caller's image is made before the local manager is destroyed; a
    // pointer to its buffer would dangle.
    return *fresh.getImage(0);
}

using Kind = ObjectInterface::PrintoutsObject;

// Gives null for a project without objects and then draws no number from the generator. Otherwise
// bounded(n) yields 0 to n - 1, so std::next stays short of the end.
ObjectInterface* randomObject(ProjectManager& live, QRandomGenerator& random)
{
    const std::list<ObjectInterface*> objects = live.objects();
    if (objects.empty())
        return nullptr;
    return *std::next(objects.begin(), random.bounded(int(objects.size())));
}

// One seeded edit as the program makes it, a snapshot before each; returns what was done.
QString damagingEdit(ProjectManager& live, QRandomGenerator& random)
{
    // Of the 20 choices, 0 to 4 need no existing object, 5 to 12 are edits common to all objects,
    // and 13 to 19 fall through to the edits special to the object's kind, which so come up in 7
    // of 20 steps. The same seed has to give the same series, so adding or reordering draws
    // changes what every seed tests.
    const int choice = random.bounded(20);
    switch (choice) {
    case 0:
        // Undo and redo may find nothing to do, which is a valid step too: the next render then
        // has to cope with an unchanged project.
        return live.undo() ? QStringLiteral("undo") : QStringLiteral("no undo");
    case 1:
        return live.redo() ? QStringLiteral("redo") : QStringLiteral("no redo");
    case 2:
        // Leaves the project alone on purpose, so that the series also contains renders with no
        // edit before them.
        return QStringLiteral("nothing");
    case 3:
        live.snapshot();
        // The upper bound is exclusive, giving widths from 120 to 259. The area starts at 200 in
        // the test, so it both grows and shrinks, and objects can end up beyond its right edge.
        live.setWidth(random.bounded(120, 260));
        return QStringLiteral("print area width %1").arg(live.width());
    case 4: {
        live.snapshot();
        const Kind kind = QList<Kind>{Kind::Shape, Kind::Text, Kind::Barcode}.at(random.bounded(3));
        ObjectInterface* added = live.addObject(kind, ObjectInterface::PrintoutsObjectVariableType::None);
        if (!added)
            return QStringLiteral("nothing added");
        // The margins of 10 and 4 keep the top left corner inside the area, though the object may
        // still reach over the right or lower edge. At 200 by 32, x runs from 0 to 189 and y from
        // 0 to 27. Both ranges need an area larger than the margins.
        added->setPosition(random.bounded(0, live.width() - 10), random.bounded(0, live.height() - 4));
        if (auto* text = dynamic_cast<TextObjectInterface*>(added))
            text->setContent(QStringLiteral("New %1").arg(added->uid()));
        // The code type is chosen before the content is set, so the content is given to a barcode
        // that already has its final type.
        if (auto* barcode = dynamic_cast<BarcodeObjectInterface*>(added)) {
            barcode->setBarcodeID(BarcodeObjectInterface::BarcodeType::DataMatrixECC200);
            barcode->setContent(QStringLiteral("N%1").arg(added->uid()));
        }
        added->validate();
        return QStringLiteral("added uid %1").arg(added->uid());
    }
    default:
        break;
    }
    ObjectInterface* object = randomObject(live, random);
    if (!object)
        return QStringLiteral("nothing to edit");
    // The description is put together before the edit, so the branch that deletes the object has
    // no need to ask it for its uid afterwards.
    const QString which = QStringLiteral(" of uid %1").arg(object->uid());
    // Showing and hiding is what selecting does, without a snapshot.
    if (choice == 5) {
        object->setVisibility(!object->isVisible());
        // Read after the switch, so the text names the new state and not the old one.
        return (object->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden")) + which;
    }
    // One snapshot here serves every remaining branch. It has to come before the change, so that a
    // later undo step has the earlier state to go back to.
    live.snapshot();
    switch (choice) {
    case 6:
        live.deleteObject(object->uid());
        return QStringLiteral("deleted") + which;
    case 7:
        // Yields a layer from 1 to the number of objects: with 5 objects, bounded(1, 6) gives 1 to
        // 5.
        object->setLayer(random.bounded(1, int(live.objects().size()) + 1));
        return QStringLiteral("layer %1").arg(object->layer()) + which;
    case 8:
    case 9:
    case 10:
        // The exclusive upper bounds make the ranges symmetric: -12 to 12 across and -6 to 6 down.
        // Nothing clamps the result, so objects also wander over the edges of the area.
        object->setPosition(object->x() + random.bounded(-12, 13), object->y() + random.bounded(-6, 7));
        object->validate();
        return QStringLiteral("moved") + which;
    case 11:
        // Widths change by -6 to 6 and heights by -4 to 4. The lower limit of 1 keeps a small
        // frame from becoming empty or negative: width 3 with a draw of -5 gives 1, not -2.
        object->setWidth(std::max(1, object->width() + random.bounded(-6, 7)));
        object->setHeight(std::max(1, object->height() + random.bounded(-4, 5)));
        object->validate();
        return QStringLiteral("resized") + which;
    case 12:
        object->setTransparency(!object->transparency());
        return QStringLiteral("transparency") + which;
    default:
        break;
    }
    // Reached with choices 13 to 19. The kind of the object, found by the casts, decides which
    // edit it gets, and a shape draws a second number to pick among three.
    if (auto* shape = dynamic_cast<ShapeObjectInterface*>(object)) {
        switch (random.bounded(3)) {
        case 0:
            shape->setInverted(random.bounded(2) == 0);
            return QStringLiteral("inversion") + which;
        case 1:
            // Line widths from 1 to 4; a wide line can change more of the picture than the shape's
            // thin outline did.
            shape->setLineWidth(random.bounded(1, 5));
            return QStringLiteral("line width") + which;
        default:
            // The number is cast straight to the enum, so this relies on 0, 1 and 2 being shape
            // types.
            shape->setShapeType(ShapeObjectInterface::ShapeType(random.bounded(3)));
            return QStringLiteral("shape type") + which;
        }
    }
    if (auto* text = dynamic_cast<TextObjectInterface*>(object)) {
        // The texts differ in length, and the last one adds leading spaces and a second line, so
        // both the width and the height of the drawn text can change between steps.
        text->setContent(QStringList{"AB 12", "Lot 4711", "W", "  Hg\nqy "}.at(random.bounded(4)));
        object->validate();
        return QStringLiteral("text") + which;
    }
    if (auto* barcode = dynamic_cast<BarcodeObjectInterface*>(object)) {
        barcode->setContent(QStringList{"4711", "LOT 2025-06 A", "X"}.at(random.bounded(3)));
        object->validate();
        return QStringLiteral("code") + which;
    }
    // Objects that are neither shape, text nor barcode still get a change that has to show: one
    // pixel to the right.
    object->setX(object->x() + 1);
    return QStringLiteral("nudged") + which;
}

// The picture of the same project drawn whole: loaded fresh, with the same objects hidden.
QImage wholePicture(ProjectManager& live)
{
    ProjectManager fresh;
    fresh.loadProject(live.toJson(), {});
    for (ObjectInterface* object : live.objects()) {
        // Visibility is copied over by uid before the render, since the reference must leave out
        // the same objects. A uid missing from the reloaded project is skipped here and would show
        // up as a difference between the pictures.
        if (ObjectInterface* same = fresh.object(object->uid()))
            same->setVisibility(object->isVisible());
    }
    return fresh.render();
}

// The first pixel that differs between the two pictures outside the rectangles; empty when none.
QString changedOutside(const QImage& before, const QImage& after, const std::vector<QRect>& rectangles)
{
    // Walks the later picture and reads the earlier one at the same points, so both must have the
    // same size; the caller checks that first.
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y))
                continue;
            const QPoint point(x, y);
            // With no rectangles at all none_of is true, so a render that reports no damage must
            // not have changed a single pixel.
            if (std::none_of(rectangles.begin(), rectangles.end(), [&point](const QRect& r) { return r.contains(point); }))
                return QStringLiteral("pixel %1,%2 changed outside the damage").arg(x).arg(y);
        }
    }
    return {};
}

QString goldenPath(const QString& name)
{
    // The data directory is a macro set by the build. It has to expand to a string literal,
    // because it is joined to the rest of the path at compile time.
    return QStringLiteral(TESSEN_TEST_DATA_DIR "/editorpictures/%1.png").arg(name);
}

}

// Each test makes its own managers, so no picture or kept buffer passes from one test to the next
// through the class. Qt Test pairs a slot with the one of the same name ending in _data, which
// supplies its rows; renaming one means renaming both.
class TestProjectRendering : public QObject
{
    Q_OBJECT

private slots:
    // A picture drawn again only where objects changed equals the whole picture after every edit
    // of a seeded series, and every pixel it changed lies where it says it changed.
    void damagedPictureEqualsWholePicture_data()
    {
        QTest::addColumn<quint32>("firstSeed");
        QTest::addColumn<quint32>("seeds");

        // Four rows of 50 seeds, starting at 1, 51, 101 and 151, cover seeds 1 to 200. The first
        // failure ends its own row, while the other rows still run.
        for (quint32 first = 1; first <= 200; first += 50)
            QTest::addRow("seeds %u to %u", first, first + 49) << first << 50u;
    }

    void damagedPictureEqualsWholePicture()
    {
        QFETCH(quint32, firstSeed);
        QFETCH(quint32, seeds);

        for (quint32 seed = firstSeed; seed < firstSeed + seeds; ++seed) {
            ProjectManager live;
            live.loadProject(variedProject(seed, QSize(200, 32), QStringLiteral("Halvar")), {});
            QRandomGenerator random(seed);
            // A deep copy keeps the earlier picture apart from the one the manager holds, so the
            // next render cannot alter it and finds no extra holder of its own picture.
            QImage before = live.render().copy();
            // The number of this render. The next damage report must name it as the picture it
            // follows, otherwise its rectangles would describe a change from some other picture.
            quint64 render = live.lastRenderDamage().render;
            for (int step = 1; step <= 60; ++step) {
                // The edit is made before the context is put together, so a failure message names
                // the seed, the step and what was just done, enough to repeat the case.
                const QString edit = damagingEdit(live, random);
                const QString context = QStringLiteral("seed %1, step %2, after %3: ").arg(seed).arg(step).arg(edit);
                const QImage picture = live.render().copy();
                const RenderDamage& damage = live.lastRenderDamage();
                QVERIFY2(damage.follows == render, qPrintable(context + QStringLiteral("told against another picture")));
                // Rectangles mean something only for a partial render. A render reported as whole
                // may change any pixel and even the size, as after a new print area width, so both
                // checks are left out for it.
                if (!damage.whole) {
                    QVERIFY2(picture.size() == before.size(), qPrintable(context + QStringLiteral("size changed")));
                    const QString outside = changedOutside(before, picture, damage.rectangles);
                    QVERIFY2(outside.isEmpty(), qPrintable(context + outside));
                }
                // The damage check finds pixels changed where none were announced; this one finds
                // pixels that should have changed and did not. The reference is drawn by another
                // manager, so the live one's chain of render numbers is not disturbed.
                const QString difference = freshload::firstPixelDifference(picture, wholePicture(live));
                QVERIFY2(difference.isEmpty(), qPrintable(context + difference));
                before = picture;
                // Picture and number move on together, since the next step compares against both.
                render = damage.render;
            }
        }
    }

    // With nothing changed, the render hands back the picture it kept, having drawn nothing.
    void unchangedProjectDrawsNothing()
    {
        ProjectManager manager;
        manager.loadProject(variedProject(3, QSize(200, 32), QStringLiteral("Halvar")), {});
        // Only the key is kept, not the image. Equal keys mean that both calls returned the same
        // image data, which is stronger than equal pixels.
        const qint64 first = manager.render().cacheKey();
        QVERIFY(manager.lastRenderDamage().whole);
        const qint64 second = manager.render().cacheKey();
        QCOMPARE(second, first);
        QVERIFY(!manager.lastRenderDamage().whole);
        QVERIFY(manager.lastRenderDamage().rectangles.empty());
    }

    // A render follows the files of the objects that changed, not of every object: the same few
    // among 40 objects as among 2,000.
    void followsOnlyTheChangedObjects_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<std::size_t>("followed");
        for (const int count : {40, 400, 2000}) {
            const QByteArray objects = QByteArray::number(count) + " objects, ";
            // The expected number depends on the edit alone: 0 without one and 1 for a single
            // changed object, the same for every count.
            QTest::newRow(objects + "nothing changed") << count << QStringLiteral("none") << std::size_t(0);
            QTest::newRow(objects + "a shape moved") << count << QStringLiteral("shape") << std::size_t(1);
            QTest::newRow(objects + "a text edited") << count << QStringLiteral("text") << std::size_t(1);
        }
    }

    void followsOnlyTheChangedObjects()
    {
        QFETCH(int, count);
        QFETCH(QString, edit);
        QFETCH(std::size_t, followed);
        ProjectManager manager;
        // The area is 4000 wide to leave room for 2,000 objects, whose x stays below 3900 and
        // whose y stays below 16.
        manager.createProject(PrinterTypes::Halvar, 4000, 32);
        ObjectInterface* lastShape = nullptr;
        TextObjectInterface* lastText = nullptr;
        for (int index = 0; index < count; ++index) {
            // Every third object is a text, starting with the first: 40 objects give 14 texts and
            // 26 shapes. Both kinds occur in every row, so lastShape and lastText are set before
            // they are used.
            const bool isText = index % 3 == 0;
            ObjectInterface* added = manager.addObject(isText ? Kind::Text : Kind::Shape,
                                                       ObjectInterface::PrintoutsObjectVariableType::None);
            added->setPosition((index * 37) % 3900, (index * 5) % 16);
            if (auto* text = dynamic_cast<TextObjectInterface*>(added)) {
                text->setContent(QStringLiteral("T%1").arg(index));
                lastText = text;
            } else {
                lastShape = added;
            }
        }
        manager.render();
        // The figure checked below belongs to the third render. Rendering twice first takes the
        // cost of the newly added objects out of it, leaving the edit as the one change in
        // between.
        manager.render();
        if (edit == QStringLiteral("shape"))
            lastShape->setX(lastShape->x() + 3);
        else if (edit == QStringLiteral("text"))
            lastText->setContent(QStringLiteral("Edited"));
        manager.render();
        QCOMPARE(manager.lastRenderDamage().followed, followed);
    }

    // One object changed among many: only the rectangles it covered before and after are drawn again.
    void damageIsWhereTheObjectWasAndIs()
    {
        ProjectManager manager;
        manager.loadProject(project({shape({1, QRect(2, 3, 10, 6)}), shape({2, QRect(40, 3, 12, 8), "Ellipse"}),
                                     shape({3, QRect(70, 2, 8, 8)})},
                                    100, 32),
                            {});
        manager.render();
        // Moves the ellipse from x 40 to 51 onto x 55 to 66. Its two neighbours end at x 11 and
        // start at x 70, so neither the old nor the new frame touches them.
        manager.object(2)->setX(55);
        manager.render();
        const RenderDamage& damage = manager.lastRenderDamage();
        QVERIFY(!damage.whole);
        // Unites the rectangles into one bounding box; uniting with the empty rectangle gives the
        // other one. The box also takes in the gap between the old and the new place, which is
        // fine because no other object lies there.
        QRect covered;
        for (const QRect& rectangle : damage.rectangles)
            covered |= rectangle;
        QVERIFY(covered.contains(QRect(40, 3, 12, 8)));
        QVERIFY(covered.contains(QRect(55, 3, 12, 8)));
        QVERIFY(!covered.intersects(QRect(2, 3, 10, 6)));
        QVERIFY(!covered.intersects(QRect(70, 2, 8, 8)));
    }

    // Without a loaded project every question still gets an answer: null pictures and a count of
    // zero, also in the JSON and for a preview of a uid that does not exist.
    void neverLoadedManager()
    {
        ProjectManager manager;
        QVERIFY(manager.render().isNull());
        QCOMPARE(manager.countPrintingDrops(), 0u);
        QCOMPARE(manager.toJson()[QStringLiteral("DropsCount")].toInt(), 0);
        QVERIFY(manager.preview({1}).isNull());
    }

    void emptyProjectIsWhite()
    {
        ProjectManager manager;
        manager.loadProject(project({}), {});
        const QImage picture = manager.render();
        QCOMPARE(picture.size(), QSize(100, 32));
        // Every one of the 3,200 pixels must be exactly white, so a buffer left transparent or
        // uninitialised would fail.
        QCOMPARE(countColour(picture, picture.rect(), white), 100 * 32);
    }

    void filledAndOutlinedShapes()
    {
        ProjectManager manager;
        manager.loadProject(project({shape({1, QRect(2, 3, 10, 6)}),
                                     shape({2, QRect(20, 3, 10, 6), QStringLiteral("Rectangle"), false})}),
                            {});
        const QImage picture = manager.render();
        keepForInspection(picture, "filledAndOutlinedShapes");
        QCOMPARE(countColour(picture, QRect(2, 3, 10, 6), black), 60);
        // An outline one pixel wide around 10 by 6 has two rows of 10 and two columns of the
        // remaining 4, so 20 + 8 = 28. With the 60 pixels of the filled rectangle that makes the
        // 88 expected of the whole picture and of the drop count.
        QCOMPARE(countColour(picture, QRect(20, 3, 10, 6), black), 28);
        QCOMPARE(countColour(picture, picture.rect(), black), 88);
        QCOMPARE(manager.countPrintingDrops(), 88u);
    }

    // An opaque object also covers the white inside its outline. The frame holds 60 pixels, but
    // just the 28 of the outline are printed.
    void opaqueOutlineCountsOnlyItsInk()
    {
        ProjectManager manager;
        manager.loadProject(project({shape({1, QRect(2, 3, 10, 6), QStringLiteral("Rectangle"), false, false, false})}),
                            {});
        QCOMPARE(manager.countPrintingDrops(), 28u);
    }

    void tints_data()
    {
        QTest::addColumn<Status>("status");
        QTest::addColumn<bool>("editableByAll");
        QTest::addColumn<QColor>("tint");

        // Both conditions hold in this row, which settles their order: the red of the error must
        // hide the green.
        QTest::newRow("error wins over editable") << Status::NoFont << true << QColor(255, 128, 128);
        QTest::newRow("editable by all is green") << Status::Ok << true << QColor(128, 255, 128);
        QTest::newRow("untinted") << Status::Ok << false << QColor(Qt::white);
    }

    void tints()
    {
        QFETCH(Status, status);
        QFETCH(bool, editableByAll);
        QFETCH(QColor, tint);

        ProjectManager manager;
        manager.loadProject(project({special(5, QRect(10, 10, 8, 8))}), {});
        ObjectInterface* object = manager.object(5);
        object->setEditableByAll(editableByAll);
        // The status is set by hand through the concrete Object class, which spares the test from
        // having to provoke a real font error.
        dynamic_cast<Object*>(object)->setStatus(status);

        // The point 12,12 lies within the frame, which covers 10 to 17 both ways.
        const QColor seen = manager.render().pixelColor(12, 12);
        // Blending half-transparent colours rounds, so each channel may be off by one.
        QVERIFY2(qAbs(seen.red() - tint.red()) <= 1 && qAbs(seen.green() - tint.green()) <= 1
                     && qAbs(seen.blue() - tint.blue()) <= 1,
                 qPrintable(seen.name()));
    }

    // An untinted transparent text adds its ink over a tinted object and keeps the tint around it.
    void transparentTextOverATintedObject()
    {
        ProjectManager manager;
        manager.loadProject(project({special(5, QRect(0, 0, 60, 16))}), {});
        dynamic_cast<Object*>(manager.object(5))->setStatus(Status::NoImage);
        auto* text = dynamic_cast<TextObjectInterface*>(
            manager.addObject(ObjectInterface::PrintoutsObject::Text, ObjectInterface::PrintoutsObjectVariableType::None));
        QVERIFY(text);
        text->setFontFile(QStringLiteral("Font_7x5.pcf"));
        text->setContent(QStringLiteral("HH"));
        text->setPosition(2, 2);

        const QImage picture = manager.render();
        keepForInspection(picture, "transparentTextOverATintedObject");
        // Added to the half-transparent red below, the ink shows dark red.
        int inked = 0;
        // Searches the text's whole frame, because the exact place of the letters depends on the
        // font. White has green 255 and the tint a green well above 0, so requiring green 0 leaves
        // only pixels that carry ink.
        for (int y = text->y(); y < text->y() + text->height(); ++y) {
            for (int x = text->x(); x < text->x() + text->width(); ++x)
                inked += qGreen(picture.pixel(x, y)) == 0 && qRed(picture.pixel(x, y)) < 160 ? 1 : 0;
        }
        QVERIFY(inked > 0);
        // Outside the text's ink the red tint of the object below still shows.
        const QColor around = picture.pixelColor(50, 12);
        QCOMPARE(around.red(), 255);
        QVERIFY(around.green() < 200);
    }

    void warningsAreResetByRendering()
    {
        ProjectManager manager;
        manager.loadProject(project({special(5, QRect(10, 10, 8, 8)), special(6, QRect(30, 10, 8, 8))}), {});
        dynamic_cast<Object*>(manager.object(5))->setStatus(Status::TextDataTooLong);
        dynamic_cast<Object*>(manager.object(6))->setStatus(Status::NoImage);
        manager.render();
        // Both statuses are set before the render, and just the NoImage of object 6 is left after
        // it: the warning on object 5 is dropped while the error stays.
        QCOMPARE(manager.objectsStatus(), (std::list<std::pair<int, Status>>{{6, Status::NoImage}}));
    }

    void invisibleObjectsAreCountedButNotShown()
    {
        ProjectManager manager;
        manager.loadProject(project({shape({1, QRect(2, 3, 10, 6)})}), {});
        manager.object(1)->setVisibility(false);
        QCOMPARE(countColour(manager.render(), QRect(0, 0, 100, 32), black), 0);
        // Hiding affects the picture on screen, not the print: all 60 pixels of the filled
        // rectangle still count as drops.
        QCOMPARE(manager.countPrintingDrops(), 60u);
    }

    void invertedShapeInvertsLowerLayersOnly()
    {
        ProjectManager manager;
        // The inverted rectangle covers x 10 to 29 and y 5 to 14. It overlaps the lower one in x
        // 10 to 19, y 5 to 9 and the higher one in x 25 to 29, y 5 to 9, and the four points below
        // test each region once.
        manager.loadProject(project({shape({1, QRect(0, 0, 20, 10), "Rectangle", true, false, true, 1}),
                                     shape({2, QRect(10, 5, 20, 10), "Rectangle", true, true, true, 2}),
                                     shape({3, QRect(25, 0, 10, 10), "Rectangle", true, false, true, 3})}),
                            {});
        const QImage picture = manager.render();
        keepForInspection(picture, "invertedShapeInvertsLowerLayersOnly");
        QCOMPARE(picture.pixel(5, 2), black);
        // Under the inverted shape the lower rectangle's ink turns white, the empty area black.
        QCOMPARE(picture.pixel(15, 7), white);
        QCOMPARE(picture.pixel(12, 12), black);
        // The higher rectangle is drawn over the inverted shape, not inverted by it.
        QCOMPARE(picture.pixel(27, 7), black);
    }

    // Drawing or previewing an opaque shape must not write back into it: the inversion flag has to
    // reach the saved JSON as it was loaded, and the shape must still be opaque.
    void renderingKeepsAnOpaqueShapesInversion()
    {
        ProjectManager manager;
        manager.loadProject(project({shape({1, QRect(0, 0, 20, 10), "Rectangle", true, true, false})}), {});
        manager.render();
        manager.preview({1});
        QCOMPARE(manager.toJson()[QStringLiteral("Objects")][0][QStringLiteral("Shape")][QStringLiteral("IsInvert")],
                 QJsonValue(true));
        QVERIFY(!manager.object(1)->transparency());
    }

    void frameWhollyBeforeTheEdgeIsStretchedBack()
    {
        ProjectManager manager;
        manager.loadProject(project({special(5, QRect(-500, 4, 100, 8)), special(6, QRect(4, -40, 8, 8))}), {});
        manager.render();
        // The frame keeps its start at -500 and grows until 8 pixels lie inside the area: 500 + 8
        // = 508. In the same way the other one becomes 40 + 8 = 48 high.
        QCOMPARE(manager.object(5)->width(), 508);
        QCOMPARE(manager.object(6)->height(), 48);
    }

    // The render that stretches such a frame already shows it at the edge, as the project now
    // holds it, prints it and shows it after saving and loading.
    void stretchedFrameShowsAtOnce_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::newRow("before the left edge") << QRect(-20, 4, 6, 6);
        QTest::newRow("before the top edge") << QRect(30, -15, 6, 6);
    }

    void stretchedFrameShowsAtOnce()
    {
        QFETCH(QRect, frame);
        ProjectManager manager;
        manager.loadProject(project({shape({1, frame})}), {});
        const QImage first = manager.render();
        // Both rows show 48 pixels after stretching. The frame at x -20 shows 8 columns of its 6
        // rows, and the one at y -15 shows 8 rows of its 6 columns.
        QCOMPARE(countColour(first, first.rect(), black), 8 * 6);

        ProjectManager reloaded;
        reloaded.loadProject(manager.toJson(), {});
        QCOMPARE(reloaded.render(), first);
        // The second render has to agree as well, so the stretching happens once and does not go
        // on growing the frame.
        QCOMPARE(manager.render(), first);
    }

    void renderingTwiceGivesTheSamePicture()
    {
        ProjectManager manager;
        manager.loadProject(project({shape({1, QRect(2, 3, 10, 6), "Ellipse"}), shape({2, QRect(30, 3, 30, 20), "Line"}),
                                     special(3, QRect(50, 5, 8, 8))}),
                            {});
        const QImage first = manager.render();
        // The first picture is still held during the second render, so the comparison is between
        // two results and not one picture overwritten in place.
        QCOMPARE(manager.render(), first);
    }

    // The render keeps its result picture too: a picture a caller still holds never changes.
    void heldPictureStaysAsItWas()
    {
        ProjectManager manager;
        manager.loadProject(project({shape({1, QRect(2, 3, 10, 6)})}), {});
        const QImage held = manager.render();
        // The held image may share its data with the manager, so the deep copy is the independent
        // witness of what it showed before the next render.
        const QImage copy = held.copy();
        manager.object(1)->setX(40);
        const QImage next = manager.render();
        QCOMPARE(held, copy);
        // Shows that the edit reached the new picture; without it the test would also pass if the
        // render had simply returned the old one.
        QVERIFY(next != held);
        QCOMPARE(next.pixel(45, 5), black);
    }

    // The render clears only what it composed last time when nothing else wrote into the buffer
    // since; the printer face or a caller writing there makes it start from a clear buffer again.
    void bufferWrittenBetweenRenders_data()
    {
        QTest::addColumn<bool>("byPrinterFace");

        QTest::newRow("printout drawn into the buffer") << true;
        QTest::newRow("caller inked the buffer") << false;
    }

    void bufferWrittenBetweenRenders()
    {
        QFETCH(bool, byPrinterFace);

        ProjectManager manager;
        manager.loadProject(project({shape({1, QRect(2, 3, 10, 6)}), shape({2, QRect(40, 3, 12, 8), "Ellipse"})}), {});
        const QImage first = manager.render().copy();
        // Moved with no plain render in between, so in the first row the printout is drawn from a
        // state the last composed picture does not show.
        manager.object(2)->setX(60);
        if (byPrinterFace)
            manager.render(0);
        else
            manager.getImage(0)->fill(Qt::black);
        // Back at its first place, the project is again the one rendered at the start, so the
        // first picture is the right answer whatever was written into the buffer meanwhile.
        manager.object(2)->setX(40);
        const QImage second = manager.render();
        QCOMPARE(second, first);
        // The buffer is checked apart from the picture, since leftovers could remain in it without
        // showing in the picture.
        QCOMPARE(*manager.getImage(0), freshBuffer(manager));
    }

    // The render keeps its drawing surface between calls: what one render drew there must never show
    // in the next, which draws what a manager that never rendered draws of the same project.
    void keptSurfaceLeavesNothingBehind_data()
    {
        QTest::addColumn<QJsonArray>("objects");
        QTest::addColumn<int>("moved");

        // The number in each row is the uid of the shape that moves, which lets the same pair of
        // shapes test both the inverted and the lower one.
        QTest::newRow("filled rectangle moved") << QJsonArray{shape({1, QRect(2, 3, 10, 6)})} << 1;
        QTest::newRow("inverted shape moved off a lower one")
            << QJsonArray{shape({1, QRect(20, 2, 30, 20)}), shape({2, QRect(25, 5, 10, 10), "Rectangle", true, true, true, 2})}
            << 2;
        QTest::newRow("lower shape moved from under an inverted one")
            << QJsonArray{shape({1, QRect(20, 2, 30, 20)}), shape({2, QRect(25, 5, 10, 10), "Rectangle", true, true, true, 2})}
            << 1;
        QTest::newRow("opaque ellipse moved")
            << QJsonArray{shape({1, QRect(20, 2, 30, 20), "Line"}), shape({2, QRect(25, 5, 10, 10), "Ellipse", false, false, false, 2})}
            << 2;
    }

    void keptSurfaceLeavesNothingBehind()
    {
        QFETCH(QJsonArray, objects);
        QFETCH(int, moved);

        ProjectManager kept;
        kept.loadProject(project(objects), {});
        kept.render();
        // At x 70 even the widest shape, 30 pixels, ends exactly at the right edge of the 100
        // pixel area, so nothing is cut off and the old place is left entirely.
        kept.object(moved)->setX(70);
        const QImage picture = kept.render();
        QCOMPARE(picture, freshPicture(kept, picture, "keptSurface"));
    }

    // The first picture after an edit that the shape's own drawing turns into another frame (a
    // quarter turn, a wider line, a frame turned wholly above the area) is the picture of the
    // saved project loaded fresh: the objects under an inverted shape are chosen in the new frame.
    void firstPictureAfterAFrameChangingEdit_data()
    {
        QTest::addColumn<QJsonArray>("objects");
        QTest::addColumn<QString>("edit");

        // Starts at y 20. In the first three rows the inverted shape ends above that before the
        // edit, at y 5, 9 and 14, so the lower shape is not yet under it when the first render
        // picks what to invert.
        const QJsonObject lower = shape({1, QRect(2, 20, 12, 8)});
        QTest::newRow("quarter turn of an inverted shape over a lower one")
            << QJsonArray{lower, shape({2, QRect(0, 0, 30, 6), "Rectangle", true, true, true, 2})} << "turn";
        QTest::newRow("three quarter turn of an inverted ellipse")
            << QJsonArray{lower, shape({2, QRect(4, 0, 26, 10), "Ellipse", true, true, true, 2})} << "turn back";
        QTest::newRow("wider line of an inverted line over a lower one")
            << QJsonArray{lower, shape({2, QRect(0, 14, 30, 1), "Line", false, true, true, 2})} << "line";
        // The frame from y -6 to 2 still shows three rows before the turn, so it is the edit and
        // not the load that takes it out of the area.
        QTest::newRow("quarter turn moving a frame wholly above the area")
            << QJsonArray{lower, shape({2, QRect(20, -6, 4, 9), "Rectangle", true, false, true, 2})} << "turn";
    }

    void firstPictureAfterAFrameChangingEdit()
    {
        QFETCH(QJsonArray, objects);
        QFETCH(QString, edit);

        ProjectManager live;
        live.loadProject(project(objects), {});
        live.render();
        auto* edited = dynamic_cast<ShapeObject*>(live.object(2));
        QVERIFY(edited);
        // The render just before matters: it leaves behind the choices made for the old frame,
        // which the render after the edit must not reuse.
        if (edit == QStringLiteral("line"))
            edited->setLineWidth(12);
        else
            edited->setRotationAngle(edit == QStringLiteral("turn") ? 90 : 270);
        const QImage picture = live.render();
        QCOMPARE(picture, freshPicture(live, picture, "frameChangingEdit"));
    }

    void previewOfObjects_data()
    {
        QTest::addColumn<std::list<int>>("uids");
        QTest::addColumn<QSize>("size");

        QTest::newRow("one object") << std::list<int>{1} << QSize(20, 5);
        // The preview is as large as the bounding box of its objects: x 10 to 59 and y 10 to 39
        // give 50 by 30. It is not cut at the area, whose height is only 32.
        QTest::newRow("two objects") << std::list<int>{1, 2} << QSize(50, 30);
        QTest::newRow("unknown uid skipped") << std::list<int>{99, 2} << QSize(10, 10);
        // When no uid is known there is no bounding box, and the preview takes the size of the
        // print area.
        QTest::newRow("nothing found") << std::list<int>{99} << QSize(100, 32);
    }

    void previewOfObjects()
    {
        QFETCH(std::list<int>, uids);
        QFETCH(QSize, size);

        ProjectManager manager;
        manager.loadProject(
            project({shape({1, QRect(10, 10, 20, 5)}), special(2, QRect(50, 30, 10, 10))}, 100, 32), {});
        const QImage preview = manager.preview(uids);
        QCOMPARE(preview.size(), size);
        // The preview starts at the objects' own corner, but the objects themselves must still
        // stand where they were afterwards.
        QCOMPARE(manager.object(1)->x(), 10);
        QCOMPARE(manager.object(1)->y(), 10);
        // The rows that start with uid 1 have the black rectangle in the top left corner of the
        // preview, so its first pixel must be ink.
        if (uids.front() == 1)
            QCOMPARE(preview.pixel(0, 0), black);
    }

    void objectPicturesPreparedAheadAreTheSame_data()
    {
        QTest::addColumn<QSize>("preparedFor");

        QTest::newRow("prepared for this area") << QSize(120, 40);
        QTest::newRow("prepared for a larger area") << QSize(400, 96);
        QTest::newRow("prepared for a smaller area") << QSize(30, 8);
    }

    // What a project makes ahead for its objects' own pictures, made for its own print area or
    // another project's before, changes neither the pictures nor the statuses they settle.
    void objectPicturesPreparedAheadAreTheSame()
    {
        QFETCH(QSize, preparedFor);
        const QJsonObject json = variedProject(64, {120, 40}, QStringLiteral("Halvar"));
        ProjectManager expected;
        expected.loadProject(json, {});
        expected.render();
        // A different manager with a different project prepares first. If anything it made is
        // reused for the project under test, its area may be of the right size, too large or too
        // small.
        ProjectManager other;
        other.loadProject(project({shape({1, QRect(0, 0, 8, 4)})}, preparedFor.width(), preparedFor.height()), {});
        other.prepareObjectPictures();
        ProjectManager prepared;
        prepared.loadProject(json, {});
        prepared.render();
        // Just the row with the project's own area also prepares within the project itself; the
        // other two depend on what the other manager made.
        if (preparedFor == QSize(120, 40))
            prepared.prepareObjectPictures();
        for (ObjectInterface* object : expected.objects()) {
            ObjectInterface* same = prepared.object(object->uid());
            QVERIFY(same);
            const QString which = QStringLiteral("object %1").arg(object->uid());
            // The preview is asked for before the status, because making an object's picture can
            // settle its status.
            QVERIFY2(same->preview() == object->preview(), qPrintable(which));
            QVERIFY2(same->status() == object->status(), qPrintable(which));
        }
    }

    // The composed pictures of varied projects, and the buffer they are composed in, stay what a
    // build known to be right drew, on the first render and on the next, which draws over what the
    // first left behind.
    void variedProjectsKeepTheirPictures_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QString>("printer");

        for (quint32 seed = 1; seed <= 6; ++seed)
            QTest::addRow("seed %u, 240 x 64", seed) << seed << QSize(240, 64) << "Halvar";
        // A printer type whose texts reach 144 points.
        for (quint32 seed = 7; seed <= 8; ++seed)
            QTest::addRow("seed %u, 640 x 200", seed) << seed << QSize(640, 200) << "Merrin";
    }

    void variedProjectsKeepTheirPictures()
    {
        QFETCH(quint32, seed);
        QFETCH(QSize, area);
        QFETCH(QString, printer);

        ProjectManager manager;
        const QJsonObject project = variedProject(seed, area, printer);
        manager.loadProject(project, {});
        // Some objects are hidden, chosen in the file's order: they must neither show nor act under an
        // inverted shape.
        QRandomGenerator random(seed);
        // Draws one number for each object in the order of the file, hiding about one in eight.
        // The stored pictures depend on that order, so going through the manager's list, which is
        // sorted by layer, could hide other objects.
        for (const QJsonValue& element : project.value(QStringLiteral("Objects")).toArray()) {
            if (random.bounded(8) == 0)
                manager.object(element[QStringLiteral("UID")].toInt())->setVisibility(false);
        }
        const QString path = goldenPath(QStringLiteral("seed-%1").arg(seed));
        const QString bufferPath = goldenPath(QStringLiteral("seed-%1-buffer").arg(seed));
        // The buffer is read straight after each render, because it holds what the latest one
        // composed. The second pair uses the same files, so the repeated render has to give
        // exactly the same result.
        COMPARE_GOLDEN_PNG(manager.render(), path);
        COMPARE_GOLDEN_PNG(*manager.getImage(0), bufferPath);
        COMPARE_GOLDEN_PNG(manager.render(), path);
        COMPARE_GOLDEN_PNG(*manager.getImage(0), bufferPath);
    }

    // One editor opening project after project, as the program's does, clears the buffers it keeps
    // instead of making them again: each picture must be what an editor that loaded only that
    // project draws, whether the area's size stays or changes and whether a caller still holds the
    // last buffer.
    void projectsOpenedOneAfterAnotherDrawAsInAFreshEditor_data()
    {
        QTest::addColumn<QList<QSize>>("areas");
        QTest::addColumn<bool>("holdBuffer");

        const QList<QSize> same{QSize(240, 64), QSize(240, 64), QSize(240, 64)};
        // The steps change both sides, go back to an earlier size and finally change the height
        // alone from 64 to 32 at the same width of 240.
        const QList<QSize> changing{QSize(240, 64), QSize(160, 32), QSize(240, 64), QSize(240, 32)};
        QTest::newRow("same area") << same << false;
        QTest::newRow("same area, last buffer held") << same << true;
        QTest::newRow("area changing") << changing << false;
        QTest::newRow("area changing, last buffer held") << changing << true;
    }

    void projectsOpenedOneAfterAnotherDrawAsInAFreshEditor()
    {
        QFETCH(QList<QSize>, areas);
        QFETCH(bool, holdBuffer);

        ProjectManager manager;
        QImage held;
        quint32 seed = 1;
        for (const QSize& area : areas) {
            const QJsonObject json = variedProject(seed, area, QStringLiteral("Halvar"));
            const QString context = QStringLiteral("seed %1, %2 x %3").arg(seed).arg(area.width()).arg(area.height());
            // On the first round both are null images, which compare equal. Later the deep copy
            // records what the held buffer shows before the next project is loaded.
            const QImage heldBefore = held.copy();
            manager.loadProject(json, {});
            const QImage picture = manager.render();
            // Lives for this round only, so when holdBuffer is false no image from the test still
            // refers to the buffer when the next project loads.
            const QImage buffer = *manager.getImage(0);
            ProjectManager fresh;
            fresh.loadProject(json, {});
            QVERIFY2(picture == fresh.render(), qPrintable(context));
            QVERIFY2(buffer == *fresh.getImage(0), qPrintable(context));
            // Clearing a buffer for reuse must not reach the image held here, which still has to
            // show the previous project.
            QVERIFY2(held == heldBefore, qPrintable(context));
            if (holdBuffer)
                held = *manager.getImage(0);
            // A new seed for each area gives a different project each time, so remains of the last
            // one would be seen.
            ++seed;
        }
    }

    // Shapes drawn alike share one picture; an edit gives a shape a picture of its own and leaves
    // the others' as they were: every picture stays what a fresh editor draws.
    void alikeShapesShareOnePicture_data()
    {
        QTest::addColumn<QString>("edit");

        QTest::newRow("line width") << "line";
        QTest::newRow("filled") << "filled";
        QTest::newRow("resized") << "resized";
        QTest::newRow("moved past the edge") << "edge";
        QTest::newRow("made like the ellipse") << "ellipse";
    }

    void alikeShapesShareOnePicture()
    {
        QFETCH(QString, edit);
        // Returns the image by value but shares its data, and constBits does not detach, so equal
        // addresses mean that two shapes use the same memory. The cast is not checked: the uid
        // must belong to a shape.
        const auto pictureOf = [](ProjectManager& manager, int uid) {
            return dynamic_cast<ShapeObject*>(manager.object(uid))->preparedPicture();
        };
        ProjectManager manager;
        // Shapes 1 and 2 differ in position alone, which does not stop them from sharing; shape 3
        // has the same size but another type.
        manager.loadProject(project({shape({1, QRect(2, 3, 10, 6), "Rectangle", false}),
                                     shape({2, QRect(30, 3, 10, 6), "Rectangle", false}),
                                     shape({3, QRect(50, 3, 10, 6), "Ellipse", false})}),
                            {});
        manager.render();
        QCOMPARE(pictureOf(manager, 1).constBits(), pictureOf(manager, 2).constBits());
        QVERIFY(pictureOf(manager, 1).constBits() != pictureOf(manager, 3).constBits());

        auto* first = dynamic_cast<ShapeObjectInterface*>(manager.object(1));
        // The position matters in just one case: at x 95 the 10 pixel wide shape reaches 5 pixels
        // past the right edge of the area, and its picture then has to differ from that of shape
        // 2.
        if (edit == u"line")
            first->setLineWidth(2);
        else if (edit == u"filled")
            first->setFilled(true);
        else if (edit == u"resized")
            first->setWidth(12);
        else if (edit == u"edge")
            first->setX(95);
        else if (edit == u"ellipse")
            first->setShapeType(ShapeObjectInterface::ShapeType::Ellipse);
        const QImage edited = manager.render();

        ProjectManager fresh;
        fresh.loadProject(manager.toJson(), {});
        QCOMPARE(edited, fresh.render());
        for (int uid : {1, 2, 3})
            QCOMPARE(pictureOf(manager, uid), pictureOf(fresh, uid));
        QVERIFY(pictureOf(manager, 1).constBits() != pictureOf(manager, 2).constBits());
        // Turned into an ellipse, shape 1 equals shape 3 in type, size, line and filling, so it
        // must join that picture instead of getting one of its own.
        if (edit == u"ellipse")
            QCOMPARE(pictureOf(manager, 1).constBits(), pictureOf(manager, 3).constBits());
    }

    // A shape drawn anew at the same size whose picture no other shape shares draws into that
    // picture's memory rather than a new one; a picture another shape shares stays that shape's.
    void redrawnShapeDrawsIntoItsOwnPicture_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("shared");

        QTest::newRow("ellipse alone") << "Ellipse" << false;
        QTest::newRow("line alone") << "Line" << false;
        QTest::newRow("outlined rectangle alone") << "Rectangle" << false;
        QTest::newRow("ellipse drawn like another") << "Ellipse" << true;
    }

    void redrawnShapeDrawsIntoItsOwnPicture()
    {
        QFETCH(QString, type);
        QFETCH(bool, shared);
        const auto pictureOf = [](ProjectManager& manager, int uid) {
            return dynamic_cast<ShapeObject*>(manager.object(uid))->preparedPicture();
        };
        QJsonArray shapes{shape({1, QRect(2, 3, 14, 9), type, false})};
        // The second shape is equal in all but its position, so both start with one shared
        // picture.
        if (shared)
            shapes.append(shape({2, QRect(40, 3, 14, 9), type, false}));
        ProjectManager manager;
        manager.loadProject(project(shapes), {});
        manager.render();
        // Keeps just the address. Holding the image itself would add a second user of the data,
        // and the shape could then no longer draw into it alone.
        const uchar* const before = pictureOf(manager, 1).constBits();
        const QImage other = shared ? pictureOf(manager, 2) : QImage();

        auto* first = dynamic_cast<ShapeObjectInterface*>(manager.object(1));
        // Neither the wider line nor the move changes the 14 by 9 frame, so the old memory still
        // fits the new picture.
        first->setLineWidth(3);
        first->setX(3);
        const QImage edited = manager.render();

        // Alone, the shape must keep its address; with a second shape on the same picture it must
        // get another one, and the picture of the second shape must stay as it was.
        QCOMPARE(pictureOf(manager, 1).constBits() == before, !shared);
        if (shared)
            QCOMPARE(pictureOf(manager, 2), other);
        ProjectManager fresh;
        fresh.loadProject(manager.toJson(), {});
        QCOMPARE(edited, fresh.render());
        QCOMPARE(pictureOf(manager, 1), pictureOf(fresh, 1));
    }

    // A closed project leaves no picture behind: the pictures a caller still holds are theirs alone,
    // and the next project draws as in a fresh editor.
    void closingLetsGoOfEveryPicture()
    {
        ProjectManager manager;
        manager.loadProject(variedProject(3, QSize(240, 64), QStringLiteral("Halvar")), {});
        QImage picture = manager.render();
        QImage buffer = *manager.getImage(0);
        QImage preview = manager.preview(manager.objectsUID());
        manager.closeProject();
        // An image is detached when nothing else refers to its data, so a reference kept by the
        // manager would fail here. A null image is not detached either, so this also shows that
        // the three pictures exist.
        QVERIFY(picture.isDetached());
        QVERIFY(buffer.isDetached());
        QVERIFY(preview.isDetached());
        QVERIFY(manager.objects().empty());
        QVERIFY(!manager.getImage(0));

        const QJsonObject next = variedProject(4, QSize(160, 32), QStringLiteral("Halvar"));
        manager.loadProject(next, {});
        ProjectManager fresh;
        fresh.loadProject(next, {});
        QCOMPARE(manager.render(), fresh.render());
        // The saved project is compared too, so that nothing of the closed one lives on in the
        // data while the picture looks right.
        QCOMPARE(manager.toJson(), fresh.toJson());
    }

    // A file's layers are put in drawing order as it loads; drawing then changes none of them.
    void layersAreOrderedByTheLoadNotByRendering()
    {
        ProjectManager manager;
        // Layers 9 and 2 become 2 and 1: the gap closes, the order between them stays, and the
        // object listed second in the file comes first in the manager's list.
        manager.loadProject(project({shape({1, QRect(0, 0, 5, 5), "Rectangle", true, false, true, 9}),
                                     shape({2, QRect(0, 0, 5, 5), "Rectangle", true, false, true, 2})}),
                            {});
        // The first pass checks the order before any render and the second after one, so a change
        // made by drawing would be noticed.
        for (int render = 0; render < 2; ++render) {
            QCOMPARE(manager.object(2)->layer(), 1);
            QCOMPARE(manager.object(1)->layer(), 2);
            QCOMPARE(manager.objects().front(), manager.object(2));
            manager.render();
        }
    }
};

// Provides main with the application object the tests run under. The moc include after it is
// needed because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestProjectRendering)
#include "tst_projectrendering.moc"
