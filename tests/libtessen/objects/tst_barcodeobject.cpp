/*
 * Tests a barcode object by drawing it into an image in memory and comparing that image, pixel by
 * pixel, with one built from text rasters or plain image operations. Around that core it checks
 * the status left behind by refused or odd values, the JSON form, the validators, and content that
 * comes from an engine or a script. Functions ending in _data fill a table, and Qt Test then runs
 * the slot of the same name once per row; several tables carry Setup functions, which change the
 * object before it is checked. Tests that need an object build a fresh project and object, and
 * settings are applied before the render, because drawing is what sets the frame size and the
 * status.
 */
#include "interfaces/variablecontentinterface.h"
#include "objects/barcodeobject.h"
#include "project/projectmanager.h"
#include "support/fakeproject.h"
#include "support/jsonedit.h"
#include "support/pictures.h"
#include "support/scripttimelimit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <limits>
#include <utility>
#include <vector>

using Status = ObjectInterface::ObjectStatus;
using Parameter = ObjectInterface::ObjectParameters;
using Autosize = ObjectInterface::AutosizeOption;
using Symbology = BarcodeObjectInterface::BarcodeType;
using BorderType = BarcodeObjectInterface::BorderType;
using Setup = std::function<void(BarcodeObject&)>;

namespace {

using namespace pictures;
// A ground that is neither ink nor white: after a render, a pixel still grey was left alone, while
// a white one was painted by the object.
constexpr QRgb grey = 0xff808080;
// The largest int, for values where a sum or product with a scale, border or frame would leave the
// int range.
constexpr int maxInt = std::numeric_limits<int>::max();

// Symbols at scale 1: '#' ink, 'o' white. A linear symbol is one row, the same at every height.
const QStringList qrTarvello{
    "#######o#o#ooo#######", "#ooooo#oo#oo#o#ooooo#", "#o###o#o#####o#o###o#", "#o###o#o####oo#o###o#",
    "#o###o#oo#oooo#o###o#", "#ooooo#o##oo#o#ooooo#", "#######o#o#o#o#######", "oooooooo##oo#oooooooo",
    "o#o#o####o#o####o##o#", "#o##oooo#ooo#o####o##", "#o##o####o###oo#o##o#", "oo###oo#o#oo####o#o##",
    "o###o##ooo##oo##o#o##", "oooooooo##o#o###o#o#o", "#######o#ooooo####o#o", "#ooooo#o#o###o##ooo#o",
    "#o###o#ooo#oo#####o#o", "#o###o#o###oo#####o##", "#o###o#oo###o####ooo#", "#ooooo#o##o##ooo#oooo",
    "#######oo#ooo#o###o#o",
};
// The left column and the bottom row are solid ink and the top row alternates, so a turned or
// mirrored drawing differs from this raster at once.
const QStringList dataMatrixTarvello{
    "#o#o#o#o#o#o#o", "#o#o####oo##o#", "##ooo#######oo", "#o#o#oo#oo#oo#", "#oo###oooo#ooo",
    "###o#o##ooooo#", "###o#o##o###oo", "#o#o#oo##o#o##", "#o##o###oo#o#o", "#o###oo#####o#",
    "##oo##oooooooo", "##o##ooo#o####", "#o###oo##oo##o", "##############",
};
// One row of 96 modules, 46 of them ink. It begins with a white module, which the inverted DataBar
// row of hugeValues_data() relies on.
const QStringList dataBarOmnidirectional{
    "o#o###o#oo#oooooo#oo###oooooooo#o#oooo#o#####o#o##o#ooo##oo##oo#o#########ooo#o##o##ooo###ooo#o#"};
// One row of 79 modules, 33 of them ink; at scale 2 that gives the 158 pixels expected in
// encodesEachSymbology_data().
const QStringList dataBarLimited{
    "o#o#oooooo###oo#o#oooo#o#oo#o#oo#o#o##o#oo##o#ooo###oo##o#o#o#o####oooo#o#ooooo"};
// The two literals have no comma between them, so they join into a single row of 134 modules. A
// comma would turn them into two rows of unequal length.
const QStringList dataBarExpanded{
    "o#o####o#ooo#ooooo#o########oooo#o#oo###ooo#oo####o##o#oooooo##ooo#o#o####oooooo###o#oo###oooooo#oo#o#oo#####"
    "o###oo##ooo######oooo#o#o"};

// Each module of a scale-1 symbol becomes scale pixels wide; a linear symbol takes the bar height.
QImage scaled(const QImage& symbol, int scale, int barHeight)
{
    // A bar height of 0 asks for square modules: a 21 by 21 symbol at scale 3 becomes 63 by 63.
    // With a bar height, only the width follows the scale: a row of 96 modules at scale 3 and
    // height 7 becomes 288 by 7.
    const int height = barHeight > 0 ? barHeight : symbol.height() * scale;
    // The aspect ratio must be ignored to stretch a one-row picture to its bar height. The fast
    // transformation repeats pixels; a smooth one would mix greys at the module edges and break
    // the exact comparison.
    return symbol.scaled(symbol.width() * scale, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}


// A barcode in an editor project, by default 200 by 100.
struct Fixture
{
    // The project has to stand before the object: members are built in this order and destroyed in
    // reverse, so the project exists before its address is handed over and outlives the object
    // that received it.
    FakeProject project;
    BarcodeObject object;

    // The area is both the project's size and the size of the image render() draws into. Tests
    // with large or turned symbols must pass a bigger one, or the symbol is clipped.
    Fixture(Symbology type, const QString& content, int scale = 1, QSize area = QSize(200, 100))
        : project(area.width(), area.height())
        , object(&project)
    {
        object.setBarcodeID(type);
        object.setScale(scale);
        object.setContent(content);
    }

    // Each call draws on a new image, so a second render shows just what that second call drew,
    // while the object keeps its status and frame from the first. The default ground 0 is fully
    // transparent.
    QImage render(QRgb background = 0)
    {
        QImage target = blank(project.width(), project.height(), background);
        object.render(target);
        return target;
    }

    // The symbol alone, drawn at the corner with its frame fitted to it.
    QImage symbol()
    {
        // These two settings stay in force after the call, so a later render() of the same fixture
        // also draws at the corner with a fitted frame.
        object.setAutosizeOption(Autosize::FitFrameToContent);
        object.setPosition(0, 0);
        // The frame gets its fitted size during the render, so width and height must be read after
        // it. The language guarantees this since C++17: render() is evaluated before the arguments
        // of copy(). A frame larger than the project would give transparent pixels beyond the
        // edge, hence the larger areas some callers choose.
        return render().copy(0, 0, object.width(), object.height());
    }
};

// The expected picture for content "Tarvello" at scale 1, upright, without border or inversion: 21
// by 21 pixels, 242 of them ink.
QImage qrSymbol()
{
    return fromPicture(qrTarvello);
}

// A complete saved object. Scale, Type, BorderType, BorderSize, IsInvert and Content differ from
// what newObject() finds in a new object, so a key the reader skipped shows up as a difference.
// Tests break one key at a time in a copy.
QJsonObject barcodeJson()
{
    return QJsonObject{
        {"UID", 9},
        {"X", 3},
        {"Y", 4},
        {"Z", 2},
        {"Height", 30},
        {"Width", 40},
        {"Transparency", false},
        {"AutoSize", "WithoutScaling"},
        {"Name", "Lot code"},
        {"Type", "Barcode"},
        {"RotationAngle", 90},
        {"IsLocked", true},
        {"IsEditableByAll", true},
        {"EditBeforeStartPrinting", true},
        {"Barcode",
         QJsonObject{
             {"Scale", 3},
             {"Type", "QRCode"},
             {"BorderType", "Box"},
             {"BorderSize", 2},
             {"IsInvert", true},
             {"Height", 17},
             {"Content", "Tarvello"},
             {"IsLinked", 4},
             {"Script", ""},
             {"Tags", QJsonArray{"lot", "line 2"}},
         }},
    };
}

}

// Test table columns store their values through Qt's metatype system, which has to know this
// std::function type before a column of it is added. The macro must stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Setup)

class TestBarcodeObject : public QObject
{
    Q_OBJECT

private slots:
    // The library never logs, not even through a warning it provokes in Qt.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    // In the rows marked invalid, the type column holds the fallback instead of a match: a text
    // that is not recognised still gives a usable type.
    void symbologyTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Symbology>("type");
        QTest::addColumn<bool>("valid");

        QTest::newRow("GS1DataBar14") << "GS1DataBar14" << Symbology::GS1DataBar14 << true;
        QTest::newRow("GS1DataBarLimited") << "GS1DataBarLimited" << Symbology::GS1DataBarLimited << true;
        QTest::newRow("GS1DataBarExpanded") << "GS1DataBarExpanded" << Symbology::GS1DataBarExpanded << true;
        QTest::newRow("QRCode") << "QRCode" << Symbology::QRCode << true;
        QTest::newRow("DataMatrixECC200") << "DataMatrixECC200" << Symbology::DataMatrixECC200 << true;
        QTest::newRow("EAN13 -> Data Matrix") << "EAN13" << Symbology::DataMatrixECC200 << false;
        // Matching is case-sensitive, so "qrcode" is as unknown as "EAN13".
        QTest::newRow("lower case -> Data Matrix") << "qrcode" << Symbology::DataMatrixECC200 << false;
        QTest::newRow("empty -> Data Matrix") << "" << Symbology::DataMatrixECC200 << false;
    }

    void symbologyTexts()
    {
        QFETCH(QString, text);
        QFETCH(Symbology, type);
        QFETCH(bool, valid);

        QCOMPARE(BarcodeObject::Type(text).type(), type);
        QCOMPARE(BarcodeObject::Type::isStringValid(text), valid);
        // This holds for the invalid texts as well, since the fallback is itself a type from the
        // list.
        QVERIFY(BarcodeObject::Type::isIntValid(int(type)));
        // The way back works for valid texts alone: "EAN13" was read as Data Matrix, whose text is
        // "DataMatrixECC200".
        if (valid)
            QCOMPARE(BarcodeObject::Type(type).toString(), text);
    }

    // Covers enum values made by a cast from a number that is not in the list, as opposed to
    // unknown texts.
    void valuesOutsideTheLists()
    {
        // The number goes into the failure message, because every pass of the loop fails on the
        // same source line.
        for (int number : {0, 13, 28, 32, 57, 70, 72, -1})
            QVERIFY2(!BarcodeObject::Type::isIntValid(number), QByteArray::number(number));
        // The two directions differ: an unknown text falls back to a default type, but an unknown
        // type gives an empty text and not the default's name.
        QCOMPARE(BarcodeObject::Type(Symbology(13)).toString(), QString());
        QCOMPARE(BarcodeObject::Border(BorderType(9)).toString(), QString());
    }

    // None is both a real border type and the fallback. "None" and "Frame" therefore read as the
    // same type, and isStringValid() is what tells them apart.
    void borderTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<BorderType>("type");
        QTest::addColumn<bool>("valid");

        QTest::newRow("None") << "None" << BorderType::None << true;
        QTest::newRow("LeftAndRight") << "LeftAndRight" << BorderType::LeftAndRight << true;
        QTest::newRow("TopAndBottom") << "TopAndBottom" << BorderType::TopAndBottom << true;
        QTest::newRow("Box") << "Box" << BorderType::Box << true;
        QTest::newRow("unknown text -> None") << "Frame" << BorderType::None << false;
        QTest::newRow("lower case -> None") << "box" << BorderType::None << false;
    }

    void borderTexts()
    {
        QFETCH(QString, text);
        QFETCH(BorderType, type);
        QFETCH(bool, valid);

        QCOMPARE(BarcodeObject::Border(text).type(), type);
        QCOMPARE(BarcodeObject::Border::isStringValid(text), valid);
        if (valid)
            QCOMPARE(BarcodeObject::Border(type).toString(), text);
    }

    void newObject()
    {
        // Width and height differ so that the bar height of 48 below can be traced to the
        // project's height and not its width.
        FakeProject project(300, 48);
        BarcodeObject object(&project);

        QCOMPARE(object.type(), ObjectInterface::PrintoutsObject::Barcode);
        QCOMPARE(object.barcodeID(), Symbology::DataMatrixECC200);
        QCOMPARE(object.codeType(), BarcodeObjectInterface::CodeType::TwoDimensional);
        QCOMPARE(object.scale(), 1);
        QCOMPARE(object.borderType(), BorderType::None);
        QCOMPARE(object.borderSize(), 1);
        QVERIFY(!object.isInverted());
        QVERIFY(!object.transparency());
        QCOMPARE(object.barcodeHeight(), 48);
        QCOMPARE(object.content(), QString());
        QCOMPARE(object.status(), Status::Ok);

        // Moves away from the default type first. The refused value below must then leave DataBar
        // in place; a fallback to Data Matrix would be noticed.
        object.setBarcodeID(Symbology::GS1DataBar14);
        QCOMPARE(object.codeType(), BarcodeObjectInterface::CodeType::Linear);
        object.setBarcodeID(Symbology(13));
        QCOMPARE(object.barcodeID(), Symbology::GS1DataBar14);
    }

    // Sizes and ink counts are written out apart from the rasters, so a slip in a raster fails
    // against the count instead of passing as the expected picture.
    void encodesEachSymbology_data()
    {
        QTest::addColumn<Symbology>("type");
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("barHeight");
        QTest::addColumn<QStringList>("golden");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("inkPixels");

        const QString omni = QStringLiteral("1234567890123");
        // For a linear symbol the ink is the ink modules of one row times scale times bar height.
        // Here that is 46 * 1 * 7 = 322 pixels.
        QTest::newRow("DataBar Omnidirectional, scale 1") << Symbology::GS1DataBar14 << omni << 1 << 7
                                                           << dataBarOmnidirectional << QSize(96, 7) << 46 * 7;
        // The scale widens the bars and leaves their height alone: 96 * 3 = 288 pixels wide and
        // still 7 high, with 46 * 3 * 7 = 966 ink pixels.
        QTest::newRow("DataBar Omnidirectional, scale 3") << Symbology::GS1DataBar14 << omni << 3 << 7
                                                           << dataBarOmnidirectional << QSize(288, 7) << 46 * 3 * 7;
        QTest::newRow("DataBar Limited, scale 2") << Symbology::GS1DataBarLimited << "0123456789012" << 2 << 7
                                                  << dataBarLimited << QSize(158, 7) << 33 * 2 * 7;
        // The number in brackets is the application identifier that the Expanded symbology needs
        // in front of its data; zintErrors_data() has a row without one.
        QTest::newRow("DataBar Expanded, scale 2") << Symbology::GS1DataBarExpanded << "[01]98898765432106" << 2 << 7
                                                   << dataBarExpanded << QSize(268, 7) << 65 * 2 * 7;
        // The bar height of 7 is passed here too, but a two-dimensional symbol does not use it:
        // the size stays 21 by 21.
        QTest::newRow("QR Code, scale 1") << Symbology::QRCode << "Tarvello" << 1 << 7 << qrTarvello << QSize(21, 21)
                                          << 242;
        QTest::newRow("QR Code, scale 3") << Symbology::QRCode << "Tarvello" << 3 << 7 << qrTarvello << QSize(63, 63)
                                          << 242 * 9;
        QTest::newRow("Data Matrix, scale 1") << Symbology::DataMatrixECC200 << "Tarvello" << 1 << 7
                                              << dataMatrixTarvello << QSize(14, 14) << 113;
        // Both directions grow with the scale, so 113 ink modules become 113 * 16 = 1808 pixels in
        // a square of 14 * 4 = 56.
        QTest::newRow("Data Matrix, scale 4") << Symbology::DataMatrixECC200 << "Tarvello" << 4 << 7
                                              << dataMatrixTarvello << QSize(56, 56) << 113 * 16;
    }

    void encodesEachSymbology()
    {
        QFETCH(Symbology, type);
        QFETCH(QString, content);
        QFETCH(int, scale);
        QFETCH(int, barHeight);
        QFETCH(QStringList, golden);
        QFETCH(QSize, size);
        QFETCH(int, inkPixels);

        // 300 wide, because the widest row of the table is 288 pixels. The fixture's default of
        // 200 would cut it off.
        Fixture fixture(type, content, scale, QSize(300, 100));
        fixture.object.setBarcodeHeight(barHeight);
        const QImage symbol = fixture.symbol();

        QCOMPARE(fixture.object.status(), Status::Ok);
        QCOMPARE(symbol.size(), size);
        // objectSize() must report the fitted frame, the same numbers as the copied picture.
        QCOMPARE(fixture.object.objectSize(), std::pair(size.width(), size.height()));
        QCOMPARE(inkCount(symbol), inkPixels);
        // The object itself says which rule applies to its symbol: a linear one is stretched to
        // the bar height, a two-dimensional one gets square modules.
        const bool linear = fixture.object.codeType() == BarcodeObjectInterface::CodeType::Linear;
        COMPARE_PICTURE(symbol, scaled(fromPicture(golden), scale, linear ? barHeight : 0));
    }

    // Each row makes zint refuse a code, names the status expected from that, and gives the change
    // that must make the code drawable again.
    void zintErrors_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Status>("status");
        QTest::addColumn<Setup>("repair");

        // The captures are copies because the table keeps the function and the test calls it after
        // this data function has returned.
        const auto symbol = [](Symbology type, QString content) {
            return Setup([type, content](BarcodeObject& object) {
                object.setBarcodeID(type);
                object.setContent(content);
            });
        };
        const auto validContent = [](QString content) {
            return Setup([content](BarcodeObject& object) { object.setContent(content); });
        };
        // Settings errors stay until a setting zint sees changes.
        const auto repairSettings = Setup([](BarcodeObject& object) {
            // One repair serves the three settings rows. Each of them has one wrong value among
            // angle, bar height and scale, and the other two calls set values that are acceptable
            // anyway.
            object.setRotationAngle(0);
            object.setBarcodeHeight(10);
            object.setScale(1);
        });

        QTest::newRow("DataBar 15 digits -> too long")
            << symbol(Symbology::GS1DataBar14, "123456789012345") << Status::BarcodeDataTooLong
            << validContent("1234567890123");
        // The text must exceed the largest symbol and not just a small one, since the symbol grows
        // with its content. A QR Code holds at most 4296 characters of this kind, so 8000 cannot
        // fit.
        QTest::newRow("QR Code beyond version 40 -> too long")
            << symbol(Symbology::QRCode, QString(8000, u'A')) << Status::BarcodeDataTooLong << validContent("A");
        // The same idea for Data Matrix, which ends at 3116 digits.
        QTest::newRow("Data Matrix beyond 144 x 144 -> too long")
            << symbol(Symbology::DataMatrixECC200, QString(3500, u'1')) << Status::BarcodeDataTooLong
            << validContent("1");
        QTest::newRow("DataBar letters -> invalid data") << symbol(Symbology::GS1DataBar14, "12345abc")
                                                         << Status::BarcodeDataInvalid << validContent("1234567890123");
        // The length is right at 13 digits, so it is the value that is refused: the first digit
        // may be 0 or 1 here.
        QTest::newRow("DataBar Limited above its range -> invalid data")
            << symbol(Symbology::GS1DataBarLimited, "2234567890123") << Status::BarcodeDataInvalid
            << validContent("1234567890123");
        QTest::newRow("DataBar Expanded without an AI -> invalid data")
            << symbol(Symbology::GS1DataBarExpanded, "1234") << Status::BarcodeDataInvalid
            << validContent("[01]98898765432106");
        // The check digit of 1234567890123 is 1: weights 3 and 1 in turn give 109, and 1 is
        // missing to reach 110. The final 2 is therefore wrong, while the length of 14 is accepted
        // by zint.
        QTest::newRow("DataBar wrong check digit -> invalid check")
            << symbol(Symbology::GS1DataBar14, "12345678901232") << Status::BarcodeDataInvalidCheck
            << validContent("1234567890123");
        // zint turns a symbol by right angles, so 45 is refused as an option although the content
        // is valid.
        QTest::newRow("rotation 45 -> invalid option")
            << Setup([](BarcodeObject& object) {
                   object.setContent("Tarvello");
                   object.setRotationAngle(45);
               })
            << Status::BarcodeInvalidOption << repairSettings;
        QTest::newRow("scale 0 -> invalid option") << Setup([](BarcodeObject& object) {
            object.setContent("Tarvello");
            object.setScale(0);
        }) << Status::BarcodeInvalidOption << repairSettings;
        // One above the height of 2000 that hugeValues_data() still sees drawn.
        QTest::newRow("bar height 2001 -> invalid option") << Setup([](BarcodeObject& object) {
            object.setBarcodeID(Symbology::GS1DataBar14);
            object.setContent("1234567890123");
            object.setBarcodeHeight(2001);
        }) << Status::BarcodeInvalidOption << repairSettings;
    }

    void zintErrors()
    {
        QFETCH(Setup, setup);
        QFETCH(Status, status);
        QFETCH(Setup, repair);

        // Starts without content; the row's setup supplies it, so nothing has been drawn or
        // refused before the setup runs.
        Fixture fixture(Symbology::QRCode, {});
        setup(fixture.object);
        // Taken before the first render, to show that a refusal leaves the frame's size alone. An
        // empty content is different: emptyContent() sees a fitting frame go to its default size.
        const QSize frame(fixture.object.width(), fixture.object.height());
        QCOMPARE(inkCount(fixture.render(grey)), 0);
        QCOMPARE(fixture.object.status(), status);
        QCOMPARE(QSize(fixture.object.width(), fixture.object.height()), frame);

        // Drawing again does not draw what zint refused.
        QCOMPARE(inkCount(fixture.render(grey)), 0);
        // The second render must neither clear the error nor replace it with another one.
        QCOMPARE(fixture.object.status(), status);

        repair(fixture.object);
        // The repaired symbols differ from row to row, so this asks for some ink and not for a
        // fixed count.
        QVERIFY(inkCount(fixture.render()) > 0);
        QCOMPARE(fixture.object.status(), Status::Ok);
    }

    // An option error is not final, though drawing again does not lift it: the setting that caused
    // it has to change first.
    void optionErrorEndsWithItsCause()
    {
        Fixture fixture(Symbology::QRCode, "Tarvello");
        fixture.object.setRotationAngle(45);
        fixture.render();
        QCOMPARE(fixture.object.status(), Status::BarcodeInvalidOption);
        QCOMPARE(inkCount(fixture.render()), 0);

        // The angle back as it was draws the symbol, as a load of the object would.
        fixture.object.setRotationAngle(0);
        // 242 is the ink of the whole symbol, so the code is back complete and not just in part.
        QCOMPARE(inkCount(fixture.render()), 242);
        QCOMPARE(fixture.object.status(), Status::Ok);
    }

    // With an error already set, render() draws nothing even though content and settings are
    // valid, and it keeps the error. Reporting Ok here would hide that the content may not be what
    // the script should have given.
    void earlierErrorSuppressesDrawing()
    {
        Fixture fixture(Symbology::QRCode, "Tarvello");
        fixture.object.setStatus(Status::ScriptExecutionError);
        QCOMPARE(inkCount(fixture.render()), 0);
        QCOMPARE(fixture.object.status(), Status::ScriptExecutionError);
    }

    // The first column is the status set beforehand. The other three give what is left after
    // clearContentDependentStatus(), after setContent() and after updateProperties(), each
    // starting from that status.
    void contentDependentStatus_data()
    {
        QTest::addColumn<Status>("before");
        QTest::addColumn<Status>("afterContent");
        QTest::addColumn<Status>("afterNewContent");
        QTest::addColumn<Status>("afterSettings");

        // The three data errors depend on the content as well as on the settings: the same digits
        // may suit another symbology. Each of the three calls therefore clears them.
        QTest::newRow("too long") << Status::BarcodeDataTooLong << Status::Ok << Status::Ok << Status::Ok;
        QTest::newRow("invalid data") << Status::BarcodeDataInvalid << Status::Ok << Status::Ok << Status::Ok;
        QTest::newRow("invalid check") << Status::BarcodeDataInvalidCheck << Status::Ok << Status::Ok << Status::Ok;
        // New content ends this status, but a changed setting cannot supply content, so the last
        // column keeps it.
        QTest::newRow("no content") << Status::NoContent << Status::Ok << Status::Ok << Status::NoContent;
        // The reverse of the row above: a refused option is not cured by other content, only by
        // the settings.
        QTest::newRow("invalid option") << Status::BarcodeInvalidOption << Status::BarcodeInvalidOption
                                        << Status::BarcodeInvalidOption << Status::Ok;
        // A refused JSON lasts until the object changes: new content is JSON of its own, which a load accepts.
        QTest::newRow("data corruption") << Status::DataCorruption << Status::DataCorruption << Status::Ok
                                         << Status::DataCorruption;
        // This one depends on neither route, so all three calls leave it standing.
        QTest::newRow("outside") << Status::OutsidePrintingArea << Status::OutsidePrintingArea
                                 << Status::OutsidePrintingArea << Status::OutsidePrintingArea;
        QTest::newRow("text too long") << Status::TextDataTooLong << Status::TextDataTooLong
                                       << Status::TextDataTooLong << Status::TextDataTooLong;
    }

    void contentDependentStatus()
    {
        QFETCH(Status, before);
        QFETCH(Status, afterContent);
        QFETCH(Status, afterNewContent);
        QFETCH(Status, afterSettings);

        FakeProject project(200, 100);
        BarcodeObject object(&project);
        object.setStatus(before);
        object.clearContentDependentStatus();
        QCOMPARE(object.status(), afterContent);

        // The status is set again before each of the three calls, so that one call's result does
        // not become the next one's starting point.
        object.setStatus(before);
        // The object was created with empty content, so this is a real change of content.
        object.setContent("new");
        QCOMPARE(object.status(), afterNewContent);

        object.setStatus(before);
        object.updateProperties();
        QCOMPARE(object.status(), afterSettings);
    }

    // An empty content is handled according to the project's mode, the autosize option and the
    // status already there. The rows vary these one at a time against the first.
    void emptyContent_data()
    {
        QTest::addColumn<ProjectMode>("mode");
        QTest::addColumn<Autosize>("autosize");
        QTest::addColumn<Status>("before");
        QTest::addColumn<Status>("after");
        QTest::addColumn<QSize>("frame");

        // The default size in a project 100 high is 25.
        QTest::newRow("editor, fitting frame -> no content, default size")
            << ProjectMode::Editor << Autosize::FitFrameToContent << Status::Ok << Status::NoContent << QSize(25, 25);
        // A warning gives way to NoContent, whereas the error in the row with DataCorruption
        // stays.
        QTest::newRow("editor, warning -> no content")
            << ProjectMode::Editor << Autosize::FitFrameToContent << Status::OutsidePrintingArea << Status::NoContent << QSize(25, 25);
        // Without a fitting frame the user's 60 by 40 is kept; the status changes all the same.
        QTest::newRow("editor, fixed frame keeps its size")
            << ProjectMode::Editor << Autosize::WithoutScaling << Status::Ok << Status::NoContent << QSize(60, 40);
        // Status and frame are independent here: the error is kept, yet the fitting frame still
        // goes to its default size.
        QTest::newRow("editor keeps an error")
            << ProjectMode::Editor << Autosize::FitFrameToContent << Status::DataCorruption << Status::DataCorruption << QSize(25, 25);
        // In printer mode neither the status nor the frame is touched, even with the fitting
        // option set.
        QTest::newRow("printer does nothing")
            << ProjectMode::Printer << Autosize::FitFrameToContent << Status::Ok << Status::Ok << QSize(60, 40);
    }

    void emptyContent()
    {
        QFETCH(ProjectMode, mode);
        QFETCH(Autosize, autosize);
        QFETCH(Status, before);
        QFETCH(Status, after);
        QFETCH(QSize, frame);

        Fixture fixture(Symbology::QRCode, {});
        fixture.project.setMode(mode);
        fixture.object.setAutosizeOption(autosize);
        // 60 by 40 differs from the default of 25 by 25 in both directions, so a resize and its
        // absence can be told apart.
        fixture.object.setWidth(60);
        fixture.object.setHeight(40);
        fixture.object.setStatus(before);

        QCOMPARE(inkCount(fixture.render(grey)), 0);
        QCOMPARE(fixture.object.status(), after);
        QCOMPARE(QSize(fixture.object.width(), fixture.object.height()), frame);
    }

    // A bordered direction grows by twice the border size, and the symbol moves in by one: left
    // and right 2 gives 21 + 2 * 2 = 25 wide and leaves the height at 21, with the symbol at x 2.
    void borders_data()
    {
        QTest::addColumn<BorderType>("type");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<QPoint>("symbolAt");
        QTest::addColumn<QSize>("framed");

        // The size of 3 must have no effect while the type is None.
        QTest::newRow("none") << BorderType::None << 3 << false << QPoint(0, 0) << QSize(21, 21);
        QTest::newRow("left and right 2") << BorderType::LeftAndRight << 2 << false << QPoint(2, 0) << QSize(25, 21);
        QTest::newRow("top and bottom 3") << BorderType::TopAndBottom << 3 << false << QPoint(0, 3) << QSize(21, 27);
        QTest::newRow("box 4") << BorderType::Box << 4 << false << QPoint(4, 4) << QSize(29, 29);
        QTest::newRow("box 10") << BorderType::Box << 10 << false << QPoint(10, 10) << QSize(41, 41);
        QTest::newRow("box 0 draws no bars") << BorderType::Box << 0 << false << QPoint(0, 0) << QSize(21, 21);
        // The two routes part here: drawBorder() treats -3 like 0, while the object as a whole
        // counts as invalid and is not rendered. The test body handles both.
        QTest::newRow("box -3 counts as 0") << BorderType::Box << -3 << false << QPoint(0, 0) << QSize(21, 21);
        // Inversion applies to the symbol and not to its frame: the bars stay black.
        QTest::newRow("inverted, black bars") << BorderType::Box << 2 << true << QPoint(2, 2) << QSize(25, 25);
    }

    void borders()
    {
        QFETCH(BorderType, type);
        QFETCH(int, size);
        QFETCH(bool, inverted);
        QFETCH(QPoint, symbolAt);
        QFETCH(QSize, framed);

        Fixture fixture(Symbology::QRCode, "Tarvello");
        fixture.object.setInverted(inverted);
        fixture.object.setBorderType(type);
        fixture.object.setBorderSize(size);
        const QImage drawn = fixture.symbol();

        QImage symbol = qrSymbol();
        // The default mode of invertPixels() changes the colours and leaves alpha alone, so the
        // symbol stays opaque.
        if (inverted)
            symbol.invertPixels();
        // The expected picture starts as solid ink of the framed size. Placing the symbol on it
        // leaves just the border showing, whichever sides it has.
        QImage expected = blank(framed.width(), framed.height(), ink);
        // The painter is a temporary that is destroyed at the end of this statement, so painting
        // has finished before the image is compared.
        QPainter(&expected).drawImage(symbolAt, symbol);
        // A border size beyond the limits leaves the code undrawn, as a load of it does.
        if (size < 0) {
            QCOMPARE(fixture.object.status(), Status::ValidationError);
            QCOMPARE(inkCount(fixture.render()), 0);
        } else {
            COMPARE_PICTURE(drawn, expected);
        }

        // The same border is now put on a picture directly, without the object's rendering and
        // status. This part also runs for the negative size.
        QImage bordered = symbol;
        fixture.object.drawBorder(bordered);
        COMPARE_PICTURE(bordered, expected);
    }

    // drawBorder() replaces the picture it is given with a larger one, or leaves it as it was when
    // there is no border or the result would be too large.
    void drawBorderFramesAPicture()
    {
        FakeProject project(200, 100);
        BarcodeObject object(&project);
        QImage picture = blank(30, 30, white);

        // A new object has border type None, so the first call must not change the size although
        // the border size is 1.
        object.drawBorder(picture);
        QCOMPARE(picture.size(), QSize(30, 30));

        object.setBorderType(BorderType::Box);
        object.setBorderSize(4);
        object.drawBorder(picture);
        QCOMPARE(picture.size(), QSize(38, 38));
        // The frame adds 4 pixels on each side: 38 * 38 - 30 * 30 = 544 ink pixels. The next check
        // shows that none of them lies over the original picture.
        QCOMPARE(inkCount(picture), 38 * 38 - 30 * 30);
        QCOMPARE(inkCount(picture.copy(4, 4, 30, 30)), 0);

        // A framed picture beyond the pixel bound is not made.
        object.setBorderSize(5000);
        // The result would be 38 + 2 * 5000 = 10038 pixels square, some 100 million pixels. The
        // picture must keep its earlier content size and not come back empty.
        object.drawBorder(picture);
        QCOMPARE(picture.size(), QSize(38, 38));
    }

    // Heights such as 33 at scale 5 or 5 at scale 3 are no multiple of the scale: the drawn bar
    // height must be the one set, not one rounded to whole modules.
    void scaleAndBarHeight_data()
    {
        QTest::addColumn<Symbology>("type");
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("barHeight");

        QTest::newRow("QR Code, scale 3") << Symbology::QRCode << "Tarvello" << 3 << 50;
        // 20 is the top of the scale validator's range; the symbol is then 21 * 20 = 420 pixels
        // square.
        QTest::newRow("QR Code, scale 20") << Symbology::QRCode << "Tarvello" << 20 << 50;
        QTest::newRow("Data Matrix ignores the bar height") << Symbology::DataMatrixECC200 << "Tarvello" << 2 << 5;
        QTest::newRow("DataBar, scale 2, height 20") << Symbology::GS1DataBar14 << "1234567890123" << 2 << 20;
        QTest::newRow("DataBar, scale 1, height 5") << Symbology::GS1DataBar14 << "1234567890123" << 1 << 5;
        QTest::newRow("DataBar Limited, scale 5, height 33")
            << Symbology::GS1DataBarLimited << "1234567890123" << 5 << 33;
        QTest::newRow("DataBar Expanded, scale 3, height 5")
            << Symbology::GS1DataBarExpanded << "[01]98898765432106" << 3 << 5;
    }

    // The expected picture comes from the object's own drawing at scale 1, enlarged by repeating
    // pixels. Whether that small drawing is right is settled by encodesEachSymbology(); here it is
    // about size and clean module edges.
    void scaleAndBarHeight()
    {
        QFETCH(Symbology, type);
        QFETCH(QString, content);
        QFETCH(int, scale);
        QFETCH(int, barHeight);

        // One module wide: a linear symbol's rows are all alike, one row of them stands for it.
        Fixture one(type, content, 1);
        one.object.setBarcodeHeight(5);
        QImage module = one.symbol();
        if (one.object.codeType() == BarcodeObjectInterface::CodeType::Linear)
            module = module.copy(0, 0, module.width(), 1);

        // Large enough for the 420 pixel square of the biggest row, which the default 200 by 100
        // would clip.
        Fixture fixture(type, content, scale, QSize(2000, 800));
        fixture.object.setBarcodeHeight(barHeight);
        const QImage symbol = fixture.symbol();
        QCOMPARE(fixture.object.status(), Status::Ok);
        // The bar height is passed on for linear symbols and replaced by 0 for the others, which
        // selects square modules in scaled().
        COMPARE_PICTURE(symbol, scaled(module, scale, fixture.object.codeType() == BarcodeObjectInterface::CodeType::Linear ? barHeight : 0));
    }

    // Frames are given after the turn: a DataBar of 96 modules at scale 2 is 192 by 9 upright and
    // 9 by 192 at 90 or 270 degrees.
    void rotation_data()
    {
        QTest::addColumn<Symbology>("type");
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("angle");
        QTest::addColumn<QSize>("frame");

        QTest::newRow("QR Code 90") << Symbology::QRCode << "Tarvello" << 90 << QSize(42, 42);
        QTest::newRow("QR Code 180") << Symbology::QRCode << "Tarvello" << 180 << QSize(42, 42);
        QTest::newRow("QR Code 270") << Symbology::QRCode << "Tarvello" << 270 << QSize(42, 42);
        QTest::newRow("DataBar 90 keeps the bar height across") << Symbology::GS1DataBar14 << "1234567890123" << 90
                                                                 << QSize(9, 192);
        QTest::newRow("DataBar 180") << Symbology::GS1DataBar14 << "1234567890123" << 180 << QSize(192, 9);
        QTest::newRow("DataBar 270") << Symbology::GS1DataBar14 << "1234567890123" << 270 << QSize(9, 192);
    }

    void rotation()
    {
        QFETCH(Symbology, type);
        QFETCH(QString, content);
        QFETCH(int, angle);
        QFETCH(QSize, frame);

        Fixture upright(type, content, 2);
        upright.object.setBarcodeHeight(9);
        // The expected picture is the upright drawing turned by Qt. With y pointing down a
        // positive angle turns clockwise, so this also fixes the direction: 90 and 270 must not be
        // swapped. Right angles move whole pixels and need no blending.
        const QImage expected = upright.symbol().transformed(QTransform().rotate(angle));

        // 200 high, because the turned DataBar is 192 pixels high and would not fit the default
        // 100.
        Fixture fixture(type, content, 2, QSize(300, 200));
        fixture.object.setBarcodeHeight(9);
        fixture.object.setRotationAngle(angle);
        const QImage turned = fixture.symbol();
        QCOMPARE(QSize(fixture.object.width(), fixture.object.height()), frame);
        COMPARE_PICTURE(turned, expected);
    }

    // A code drawn again keeps zint's last encoding while content, angle and settings stay; after each
    // change, one after another, it draws what a new code with the same settings draws.
    void drawnAgainAfterEachChangeAsANewCode()
    {
        // The order counts, since changes pile up: the angle of 90 stays through the following
        // steps until "upright", and scale 3 and the inversion stay to the end. The last two steps
        // go through a refused content and back, so that neither an old symbol shows up in place
        // of the error nor the error outlives its cause.
        const std::vector<std::pair<const char*, Setup>> changes{
            {"unchanged", [](BarcodeObject&) {}},
            {"content", [](BarcodeObject& code) { code.setContent(QStringLiteral("Lot 42")); }},
            {"rotation", [](BarcodeObject& code) { code.setRotationAngle(90); }},
            {"scale", [](BarcodeObject& code) { code.setScale(3); }},
            {"inverted", [](BarcodeObject& code) { code.setInverted(true); }},
            {"symbology", [](BarcodeObject& code) { code.setBarcodeID(Symbology::DataMatrixECC200); }},
            {"content back", [](BarcodeObject& code) { code.setContent(QStringLiteral("Tarvello")); }},
            {"upright", [](BarcodeObject& code) { code.setRotationAngle(0); }},
            {"linear", [](BarcodeObject& code) {
                 // Symbology and content change together, because "Tarvello" is not valid DataBar
                 // data.
                 code.setBarcodeID(Symbology::GS1DataBar14);
                 code.setContent(QStringLiteral("0123456789012"));
             }},
            {"bar height", [](BarcodeObject& code) { code.setBarcodeHeight(12); }},
            {"invalid content", [](BarcodeObject& code) { code.setContent(QStringLiteral("letters")); }},
            {"valid again", [](BarcodeObject& code) { code.setContent(QStringLiteral("0123456789012")); }},
        };
        // 300 wide for the DataBar steps, which run at scale 3 and need 96 * 3 = 288 pixels.
        const QSize area(300, 200);
        Fixture kept(Symbology::QRCode, QStringLiteral("Tarvello"), 2, area);
        // Drawn once before the first change, so that there is an encoding to keep. Without it the
        // "unchanged" step would be a first drawing.
        kept.render();
        std::vector<Setup> applied;
        for (const auto& [name, change] : changes) {
            change(kept.object);
            applied.push_back(change);
            // The new code goes through all changes so far before its first render, so its picture
            // cannot rest on an encoding from an earlier step.
            Fixture fresh(Symbology::QRCode, QStringLiteral("Tarvello"), 2, area);
            for (const Setup& step : applied)
                step(fresh.object);
            const QImage expected = fresh.render();
            // The step's name is the failure message; the loop would otherwise not tell which
            // change went wrong.
            QVERIFY2(kept.render() == expected, name);
            QCOMPARE(kept.object.status(), fresh.object.status());
        }
    }

    // All four combinations, since the two flags interact: inversion decides which modules are
    // dark, and transparency leaves out the light ones.
    void inversionAndTransparency_data()
    {
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<bool>("transparent");

        QTest::newRow("opaque") << false << false;
        QTest::newRow("opaque, inverted") << true << false;
        QTest::newRow("drawn transparent: only the bars") << false << true;
        QTest::newRow("drawn transparent, inverted: only the dark ground") << true << true;
    }

    // A code holds no transparency: the setter refuses it, as a load does, and only the
    // previews draw a code transparent (through setTransparencyForDrawing).

    void inversionAndTransparency()
    {
        QFETCH(bool, inverted);
        QFETCH(bool, transparent);

        Fixture fixture(Symbology::QRCode, "Tarvello");
        fixture.object.setInverted(inverted);
        // Sets the transparency for drawing alone. The ordinary setter would not do, as it keeps
        // the code opaque.
        fixture.object.setTransparencyForDrawing(transparent);
        // Different x and y, so that swapped coordinates would show.
        fixture.object.setPosition(5, 6);
        const QImage drawn = fixture.render(grey);

        const QImage symbol = qrSymbol();
        QImage expected = blank(200, 100, grey);
        for (int y = 0; y < symbol.height(); ++y) {
            for (int x = 0; x < symbol.width(); ++x) {
                // The comparison acts as an exclusive or: a module is dark if it is ink and not
                // inverted, or white and inverted.
                const bool dark = (symbol.pixel(x, y) == ink) != inverted;
                // When drawn transparent, the light modules are skipped and the grey ground must
                // still be there.
                if (dark || !transparent)
                    expected.setPixel(x + 5, y + 6, dark ? ink : white);
            }
        }
        COMPARE_PICTURE(drawn, expected);
        QCOMPARE(fixture.object.status(), Status::Ok);
    }

    void autosize_data()
    {
        QTest::addColumn<Autosize>("autosize");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QSize>("frameAfter");
        QTest::addColumn<Status>("status");

        // The frame is too narrow in one direction and too high in the other, so fitting has to
        // widen it and lower it at once.
        QTest::newRow("fit frame to content") << Autosize::FitFrameToContent << QSize(5, 60) << false << QSize(21, 21)
                                              << Status::Ok;
        QTest::newRow("without scaling, larger frame, white rest")
            << Autosize::WithoutScaling << QSize(30, 25) << false << QSize(30, 25) << Status::Ok;
        // Despite the option's name the symbol stays at 21 by 21 inside the larger frame.
        // Stretching to 30 by 25 would make modules of uneven width.
        QTest::newRow("fit content to frame does not scale")
            << Autosize::FitContentToFrame << QSize(30, 25) << false << QSize(30, 25) << Status::Ok;
        QTest::newRow("without scaling, drawn transparent, rest untouched")
            << Autosize::WithoutScaling << QSize(30, 25) << true << QSize(30, 25) << Status::Ok;
        QTest::newRow("wider frame only") << Autosize::WithoutScaling << QSize(26, 21) << false << QSize(26, 21)
                                          << Status::Ok;
        // The frame at 10, 20 lies well inside the project. The status comes from the symbol being
        // cut by its own frame.
        QTest::newRow("smaller frame cuts the symbol")
            << Autosize::WithoutScaling << QSize(15, 10) << false << QSize(15, 10) << Status::OutsidePrintingArea;
        // One direction that is too small is enough for the warning, even with room to spare in
        // the other.
        QTest::newRow("narrower, higher frame") << Autosize::FitContentToFrame << QSize(15, 30) << false
                                                << QSize(15, 30) << Status::OutsidePrintingArea;
    }

    void autosize()
    {
        QFETCH(Autosize, autosize);
        QFETCH(QSize, frame);
        QFETCH(bool, transparent);
        QFETCH(QSize, frameAfter);
        QFETCH(Status, status);

        Fixture fixture(Symbology::QRCode, "Tarvello");
        fixture.object.setAutosizeOption(autosize);
        fixture.object.setPosition(10, 20);
        fixture.object.setWidth(frame.width());
        fixture.object.setHeight(frame.height());
        fixture.object.setTransparencyForDrawing(transparent);
        const QImage drawn = fixture.render(grey);

        QCOMPARE(QSize(fixture.object.width(), fixture.object.height()), frameAfter);
        // The reported size must follow the frame and not the symbol, also where the two differ.
        QCOMPARE(fixture.object.objectSize(), std::pair(frameAfter.width(), frameAfter.height()));
        QCOMPARE(fixture.object.status(), status);

        QImage expected = blank(200, 100, grey);
        {
            // The block ends the painter before the expected picture is compared.
            QPainter painter(&expected);
            const QRect frameRect(QPoint(10, 20), frameAfter);
            // An opaque code fills its whole frame with white, including the part the symbol does
            // not reach. A transparent one leaves the grey there.
            if (!transparent)
                painter.fillRect(frameRect, Qt::white);
            // Cuts the symbol at the frame, which matters for the 15 by 10 and 15 by 30 frames.
            painter.setClipRect(frameRect);
            QStringList picture = qrTarvello;
            // Light modules must let the grey ground through when drawn transparent, so they are
            // marked '.' here in place of the white 'o'.
            if (transparent)
                picture.replaceInStrings(QStringLiteral("o"), QStringLiteral("."));
            painter.drawImage(10, 20, fromPicture(picture));
        }
        COMPARE_PICTURE(drawn, expected);
    }

    void outsidePrintingArea_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<Status>("status");

        QTest::newRow("inside") << QPoint(10, 5) << Status::Ok;
        // The symbol ends exactly on the edges: 179 + 21 = 200 and 79 + 21 = 100. Touching the
        // edge still counts as inside.
        QTest::newRow("touching the corner") << QPoint(179, 79) << Status::Ok;
        QTest::newRow("left of the area") << QPoint(-3, 5) << Status::OutsidePrintingArea;
        QTest::newRow("above the area") << QPoint(10, -1) << Status::OutsidePrintingArea;
        QTest::newRow("past the right edge") << QPoint(190, 5) << Status::OutsidePrintingArea;
        // One pixel too low: 80 + 21 = 101 in a project 100 high.
        QTest::newRow("past the bottom edge") << QPoint(10, 80) << Status::OutsidePrintingArea;
        QTest::newRow("wholly outside") << QPoint(500, 500) << Status::OutsidePrintingArea;
    }

    void outsidePrintingArea()
    {
        QFETCH(QPoint, position);
        QFETCH(Status, status);

        Fixture fixture(Symbology::QRCode, "Tarvello");
        fixture.object.setPosition(position.x(), position.y());
        const QImage drawn = fixture.render();
        QCOMPARE(fixture.object.status(), status);

        // Qt clips the expected symbol at the image's edge, so the part inside the area must be
        // drawn even when the status warns.
        QImage expected = blank(200, 100);
        QPainter(&expected).drawImage(position, qrSymbol());
        COMPARE_PICTURE(drawn, expected);

        // Only over Ok.
        fixture.object.setStatus(Status::TextDataTooLong);
        fixture.render();
        // A warning that was there before the render is kept, including at the positions outside
        // the area, where OutsidePrintingArea would otherwise be set.
        QCOMPARE(fixture.object.status(), Status::TextDataTooLong);
    }

    void preview_data()
    {
        QTest::addColumn<Status>("status");
        QTest::addColumn<QRgb>("ground");

        QTest::newRow("ok on white") << Status::Ok << white;
        // TextDataTooLong is a warning and not an error, so the symbol is still drawn and only the
        // ground changes colour.
        QTest::newRow("warning on yellow") << Status::TextDataTooLong << QColor(Qt::yellow).rgba();
    }

    // The editor's preview draws the symbol alone, transparent, on a ground that tells the status.
    void preview()
    {
        QFETCH(Status, status);
        QFETCH(QRgb, ground);

        Fixture fixture(Symbology::QRCode, "Tarvello");
        // A position far from the corner: the preview must be the symbol's 21 by 21 pixels and not
        // a cut-out of the project at that place.
        fixture.object.setPosition(150, 70);
        fixture.object.setStatus(status);
        const QImage preview = fixture.object.preview();

        QImage expected = fromPicture(qrTarvello);
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                // Light pixels take the ground's colour, as a transparent symbol lets it show
                // through.
                if (expected.pixel(x, y) != ink)
                    expected.setPixel(x, y, ground);
            }
        }
        COMPARE_PICTURE(preview, expected);
        // The preview must leave the object as it was: the position is unchanged and the
        // transparency used for the drawing has not stuck.
        QCOMPARE(fixture.object.x(), 150);
        QVERIFY(!fixture.object.transparency());
    }

    void jsonRoundTrip()
    {
        FakeProject project(200, 100);
        BarcodeObject object(&project);
        const QJsonObject json = barcodeJson();
        QVERIFY(object.setProperties(json));
        QCOMPARE(object.status(), Status::Ok);
        QCOMPARE(object.scale(), 3);
        QCOMPARE(object.barcodeID(), Symbology::QRCode);
        QCOMPARE(object.borderType(), BorderType::Box);
        QCOMPARE(object.borderSize(), 2);
        QVERIFY(object.isInverted());
        QCOMPARE(object.barcodeHeight(), 17);
        QCOMPARE(object.content(), QStringLiteral("Tarvello"));
        QCOMPARE(object.tags(), QList<QString>({"lot", "line 2"}));
        // Comparing the whole JSON also catches a key that is written in addition or left out,
        // which the single checks above would miss.
        QCOMPARE(object.toJson(), json);

        // A second object loads what the first one wrote, so the output is itself an acceptable
        // input and a further save changes nothing.
        BarcodeObject copy(&project);
        QVERIFY(copy.setProperties(object.toJson()));
        QCOMPARE(copy.toJson(), json);
    }

    // A saved transparency is not an error for a code: the load succeeds, the value is dropped,
    // and other keys such as IsInvert are still read.
    void readAsOpaque()
    {
        FakeProject project(200, 100);
        BarcodeObject object(&project);
        QJsonObject json = barcodeJson();
        json["Transparency"] = true;
        QVERIFY(object.setProperties(json));
        QVERIFY(!object.transparency());
        QVERIFY(object.isInverted());
    }

    // The request is made both of a new object and of a loaded one, because the answer must not
    // depend on how the object came about.
    void transparencyAsALoadKeepsIt_data()
    {
        QTest::addColumn<bool>("loadedFirst");
        QTest::addColumn<bool>("asked");

        QTest::newRow("new code asked for transparency: stays opaque") << false << true;
        QTest::newRow("loaded code asked for transparency: stays opaque") << true << true;
        QTest::newRow("new code asked for opacity: opaque") << false << false;
    }

    // What the editor holds after the setter is what a save and a load give back.
    void transparencyAsALoadKeepsIt()
    {
        QFETCH(bool, loadedFirst);
        QFETCH(bool, asked);

        FakeProject project(200, 100);
        BarcodeObject object(&project);
        if (loadedFirst)
            QVERIFY(object.setProperties(barcodeJson()));
        object.setTransparency(asked);
        QVERIFY(!object.transparency());
        // The key is written out as false and not left away.
        QCOMPARE(object.toJson().value("Transparency"), QJsonValue(false));

        BarcodeObject loaded(&project);
        QVERIFY(loaded.setProperties(object.toJson()));
        QCOMPARE(loaded.transparency(), object.transparency());
        QCOMPARE(loaded.toJson(), object.toJson());
    }

    // Each row replaces one key inside the "Barcode" part. Undefined stands for a key that is
    // absent.
    void refusedKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<Status>("status");

        QTest::newRow("Scale missing") << "Scale" << QJsonValue(QJsonValue::Undefined) << Status::DataCorruption;
        // A whole number is required; 2.5 is refused and not cut to 2.
        QTest::newRow("Scale 2.5") << "Scale" << QJsonValue(2.5) << Status::DataCorruption;
        QTest::newRow("Type EAN13 -> Data Matrix") << "Type" << QJsonValue("EAN13") << Status::DataCorruption;
        QTest::newRow("BorderType Circle -> None") << "BorderType" << QJsonValue("Circle") << Status::DataCorruption;
        // Values are not converted between JSON types: the text "2" is no number, and the number 1
        // in the next row is no bool.
        QTest::newRow("BorderSize as text") << "BorderSize" << QJsonValue("2") << Status::DataCorruption;
        QTest::newRow("IsInvert as number") << "IsInvert" << QJsonValue(1) << Status::DataCorruption;
        QTest::newRow("Height missing") << "Height" << QJsonValue(QJsonValue::Undefined) << Status::DataCorruption;
        QTest::newRow("Content as number") << "Content" << QJsonValue(12) << Status::DataCorruption;
        QTest::newRow("IsLinked 1.5") << "IsLinked" << QJsonValue(1.5) << Status::DataCorruption;
        QTest::newRow("Tags missing") << "Tags" << QJsonValue(QJsonValue::Undefined) << Status::DataCorruption;
        // One bad entry makes the whole list of tags unacceptable.
        QTest::newRow("Tags with an empty text") << "Tags" << QJsonValue(QJsonArray{"lot", ""})
                                                 << Status::DataCorruption;
        QTest::newRow("VariableType unknown") << "VariableType" << QJsonValue("Clock") << Status::DataCorruption;
        // The text is a known one, so the JSON is not at fault; the missing engine gives
        // InternalError in place of DataCorruption.
        QTest::newRow("VariableType None without engine")
            << "VariableType" << QJsonValue("None") << Status::InternalError;
        // The one key in this table that may be absent without the load being refused.
        QTest::newRow("Script missing is accepted") << "Script" << QJsonValue(QJsonValue::Undefined) << Status::Ok;
    }

    void refusedKeys()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(Status, status);

        FakeProject project(200, 100);
        BarcodeObject object(&project);
        const QJsonObject json = withSubKey(barcodeJson(), QStringLiteral("Barcode"), key, value);
        // The return value and the status must agree: true goes with Ok and false with the others.
        QCOMPARE(object.setProperties(json), status == Status::Ok);
        QCOMPARE(object.status(), status);

        // Every acceptable key is applied all the same.
        const QJsonObject written = object.toJson().value("Barcode").toObject();
        const QJsonObject read = json.value("Barcode").toObject();
        // The key under test is skipped, as its value was refused; the remaining ones must have
        // been read in spite of it.
        for (const char* name : {"Scale", "BorderSize", "IsInvert", "Height", "Content", "IsLinked"}) {
            const QString other = QLatin1String(name);
            if (other != key)
                QCOMPARE(written.value(other), read.value(other));
        }
        // A refused type text leaves the fallback, here and for the border, and does not disturb
        // the other of the two.
        QCOMPARE(object.barcodeID(), key == "Type" ? Symbology::DataMatrixECC200 : Symbology::QRCode);
        QCOMPARE(object.borderType(), key == "BorderType" ? BorderType::None : BorderType::Box);
        QCOMPARE(object.x(), 3);
        // A refused scale, whether missing or 2.5, leaves the default of 1.
        if (key == "Scale")
            QCOMPARE(object.scale(), 1);
    }

    void missingBarcodeObject()
    {
        FakeProject project(200, 100);
        BarcodeObject object(&project);
        QJsonObject json = barcodeJson();
        // The key exists but holds a number where an object is needed. The common properties, such
        // as the name, must still be read, while the barcode part keeps its defaults.
        json["Barcode"] = 5;
        QVERIFY(!object.setProperties(json));
        QCOMPARE(object.status(), Status::DataCorruption);
        QCOMPARE(object.name(), QStringLiteral("Lot code"));
        QCOMPARE(object.barcodeID(), Symbology::DataMatrixECC200);
    }

    void contentValidator_data()
    {
        QTest::addColumn<Symbology>("type");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("acceptable");

        QTest::newRow("DataBar 13 digits") << Symbology::GS1DataBar14 << "1234567890123" << true;
        // The 1 at the end is the right check digit, and the text is refused all the same: the
        // validator wants the 13 digits without it.
        QTest::newRow("DataBar 14 digits") << Symbology::GS1DataBar14 << "12345678901231" << false;
        QTest::newRow("DataBar 12 digits") << Symbology::GS1DataBar14 << "123456789012" << false;
        QTest::newRow("DataBar letter") << Symbology::GS1DataBar14 << "123456789012a" << false;
        // With the next row this marks the upper end of the range: 1999999999999 is the last
        // accepted value and 2000000000000 is the first refused one.
        QTest::newRow("Limited from 1") << Symbology::GS1DataBarLimited << "1999999999999" << true;
        QTest::newRow("Limited from 2") << Symbology::GS1DataBarLimited << "2000000000000" << false;
        QTest::newRow("Expanded with AI") << Symbology::GS1DataBarExpanded << "[01]98898765432106" << true;
        QTest::newRow("Expanded punctuation") << Symbology::GS1DataBarExpanded << "!\"%'()*+,-./:;<>?_^ aZ" << true;
        // 74 and 75 characters stand on either side of the length limit.
        QTest::newRow("Expanded 74 characters") << Symbology::GS1DataBarExpanded << QString(74, u'7') << true;
        QTest::newRow("Expanded 75 characters") << Symbology::GS1DataBarExpanded << QString(75, u'7') << false;
        QTest::newRow("Expanded hash") << Symbology::GS1DataBarExpanded << "[91]#1" << false;
        QTest::newRow("Expanded empty") << Symbology::GS1DataBarExpanded << "" << false;
        // Space and tilde are the first and last printable ASCII characters, so both ends of the
        // accepted range are covered.
        QTest::newRow("QR printable ASCII") << Symbology::QRCode << " ~Lot 7/#" << true;
        QTest::newRow("QR accent") << Symbology::QRCode << "Café" << false;
        QTest::newRow("QR line break") << Symbology::QRCode << "a\nb" << false;
        QTest::newRow("QR empty") << Symbology::QRCode << "" << false;
        QTest::newRow("Data Matrix printable ASCII") << Symbology::DataMatrixECC200 << "{Lot}~" << true;
        QTest::newRow("Data Matrix tab") << Symbology::DataMatrixECC200 << "a\tb" << false;
    }

    void contentValidator()
    {
        QFETCH(Symbology, type);
        QFETCH(QString, content);
        QFETCH(bool, acceptable);

        FakeProject project(200, 100);
        BarcodeObject object(&project);
        object.setBarcodeID(type);
        // validate() takes the text and the cursor position by non-const reference, so both have
        // to be variables.
        int position = 0;
        // An intermediate result counts as not acceptable, the same as an invalid one: a text that
        // could still become valid is not valid yet.
        QCOMPARE(object.contentValidator()->validate(content, position) == QValidator::Acceptable, acceptable);
    }

    void numberValidators()
    {
        // 64 high, to show that the upper limit of the bar height follows the project and is not a
        // constant.
        FakeProject project(200, 64);
        BarcodeObject object(&project);
        const auto range = [](const std::unique_ptr<QIntValidator>& validator) {
            return std::pair(validator->bottom(), validator->top());
        };
        QCOMPARE(range(object.scaleValidator()), std::pair(1, 20));
        QCOMPARE(range(object.borderSizeValidator()), std::pair(0, 10));
        QCOMPARE(range(object.barcodeHeightValidator()), std::pair(5, 64));
    }

    // Each setup starts from a Data Matrix code with content "Lot 7", which is valid, so the list
    // holds just what the setup broke.
    void validate_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QList<Parameter>>("invalid");

        QTest::newRow("all valid") << Setup([](BarcodeObject&) {}) << QList<Parameter>();
        // "Lot 7" is left in place and becomes wrong through the change of symbology alone.
        QTest::newRow("content for another symbology")
            << Setup([](BarcodeObject& object) { object.setBarcodeID(Symbology::GS1DataBar14); })
            << QList<Parameter>{Parameter::Content};
        // zint would take the 14th digit as the check digit; the object asks for 13 digits.
        QTest::newRow("DataBar with its own check digit") << Setup([](BarcodeObject& object) {
            object.setBarcodeID(Symbology::GS1DataBar14);
            object.setContent("12345678901231");
        }) << QList<Parameter>{Parameter::Content};
        // The size is checked even though the border type is None and no border would be drawn.
        QTest::newRow("border 11") << Setup([](BarcodeObject& object) { object.setBorderSize(11); })
                                   << QList<Parameter>{Parameter::BorderSize};
        // 5 is the smallest height. The check applies to Data Matrix too, although its drawing
        // ignores the value.
        QTest::newRow("bar height 4") << Setup([](BarcodeObject& object) { object.setBarcodeHeight(4); })
                                      << QList<Parameter>{Parameter::BarcodeHeight};
        // One above the project's height of 100.
        QTest::newRow("bar height above the project") << Setup([](BarcodeObject& object) {
            object.setBarcodeHeight(101);
        }) << QList<Parameter>{Parameter::BarcodeHeight};
        QTest::newRow("missing script") << Setup([](BarcodeObject& object) { object.setScript("none.php"); })
                                        << QList<Parameter>{Parameter::Script};
        QTest::newRow("scale 21") << Setup([](BarcodeObject& object) { object.setScale(21); })
                                  << QList<Parameter>{Parameter::Scale};
        // Several faults at once: all of them are reported, and the comparison of the lists also
        // fixes their order.
        QTest::newRow("all wrong, in order") << Setup([](BarcodeObject& object) {
            object.setWidth(0);
            object.setContent("");
            object.setBorderSize(-1);
            object.setBarcodeHeight(0);
            object.setScript("none.php");
            object.setScale(0);
        }) << QList<Parameter>{Parameter::Width, Parameter::Content, Parameter::BorderSize, Parameter::BarcodeHeight,
                               Parameter::Script, Parameter::Scale};
    }

    void validate()
    {
        QFETCH(Setup, setup);
        QFETCH(QList<Parameter>, invalid);

        FakeProject project(200, 100);
        BarcodeObject object(&project);
        // Set before the row's setup, so that a setup can replace it with a content of its own.
        object.setContent("Lot 7");
        setup(object);
        QCOMPARE(object.validate(), invalid);
        // A script not found has its own status; other unacceptable values give ValidationError.
        if (invalid.contains(Parameter::Script))
            QCOMPARE(object.status(), Status::NoScript);
        else
            QCOMPARE(object.status(), invalid.isEmpty() ? Status::Ok : Status::ValidationError);
    }

    // Once an object has a variable engine, its own content counts neither for validation nor for
    // drawing.
    void variableEngineReplacesTheOwnContent()
    {
        // The accent makes this content unacceptable for a QR Code. If the object still checked
        // it, the problem list would differ from the engine's.
        Fixture fixture(Symbology::QRCode, "Café");
        fixture.object.createVariableEngine(ObjectInterface::PrintoutsObjectVariableType::Counter);
        VariableContentInterface* engine = fixture.object.variableEngine();
        // The engine may be missing in a build, and the checks below dereference the pointer, so
        // the test is skipped in that case.
        if (!engine)
            QSKIP("this build makes no counter engine");

        // The engine's problems stand in for the content's.
        QCOMPARE(fixture.object.validate(), engine->validate());
        // Clears what validate() may have left behind, since an error would suppress the drawing
        // for a reason other than the one tested next.
        fixture.object.resetStatus();

        // Until the first refresh there is nothing to draw, whatever the own content.
        fixture.object.setContent("Tarvello");
        QCOMPARE(inkCount(fixture.render()), 0);
        QCOMPARE(fixture.object.status(), Status::NoContent);
    }

    // Runs a real PHP script on the content and checks that the drawing shows the script's result
    // and not the content typed in.
    void drawsTheScriptResult()
    {
        const QString php = QStandardPaths::findExecutable(QStringLiteral("php"));
        QVERIFY2(!php.isEmpty(), "the PHP command-line interpreter (Debian package php-cli) is not installed");
        const ScriptTimeLimit scriptTime;
        // Removed with its files when it goes out of scope. It holds both the script and the
        // temporary files, and stands before the fixture so that it outlives it.
        QTemporaryDir scripts;
        QFile script(scripts.filePath(QStringLiteral("upper.php")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Shows the agreement with a script: the content arrives as the first argument, and the
        // result goes into the file named by the second.
        script.write("<?php file_put_contents($argv[2], strtoupper($argv[1]));");
        // Closing writes out the buffered text; without it the interpreter could find an empty
        // file.
        script.close();
        ProjectManager().setScriptsFilesDirectoryPath(scripts.path());

        Fixture fixture(Symbology::QRCode, "tarvello");
        fixture.project.setPhpInterpreterPath(php);
        fixture.project.setTmpPath(scripts.path());
        fixture.object.setScript(QStringLiteral("upper.php"));
        // The script runs here and not during the render, so this call must come before the first
        // drawing.
        QVERIFY(fixture.object.refreshContent());

        Fixture upper(Symbology::QRCode, "TARVELLO");
        COMPARE_PICTURE(fixture.symbol(), upper.symbol());
        // Guards the check above. If both spellings gave the same symbol, an unrun script would
        // pass unnoticed.
        QVERIFY(fixture.symbol() != Fixture(Symbology::QRCode, "tarvello").symbol());
    }

    // Values a file may hold: each finishes at once and stays within the pixel bound.
    void hugeValues_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Status>("status");
        QTest::addColumn<int>("inkPixels");

        // The project in this test is 10 by 10, so of an upright QR Code at scale 1 just this
        // corner is visible.
        const int qrCorner = inkCount(qrSymbol().copy(0, 0, 10, 10));
        QTest::newRow("QR scale 100 -> refused") << Setup([](BarcodeObject& object) { object.setScale(100); })
                                                 << Status::BarcodeInvalidOption << 0;
        QTest::newRow("QR scale max int -> refused") << Setup([](BarcodeObject& object) { object.setScale(maxInt); })
                                                     << Status::BarcodeInvalidOption << 0;
        // The largest Data Matrix, 144 modules of 28 pixels, stays within the bound; of 29 it does not.
        QTest::newRow("Data Matrix scale 28 -> drawn") << Setup([](BarcodeObject& object) {
            // The top left module is ink and 28 pixels wide, so it alone fills the 10 by 10 area:
            // 100 ink pixels.
            object.setBarcodeID(Symbology::DataMatrixECC200);
            object.setScale(28);
        }) << Status::OutsidePrintingArea << 10 * 10;
        // "Tarvello" itself would need just 14 * 29 = 406 pixels a side. The limit goes by the
        // largest symbol of the symbology, 144 * 29 = 4176 against 144 * 28 = 4032, and so does
        // not depend on the content.
        QTest::newRow("Data Matrix scale 29 -> refused") << Setup([](BarcodeObject& object) {
            object.setBarcodeID(Symbology::DataMatrixECC200);
            object.setScale(29);
        }) << Status::BarcodeInvalidOption << 0;
        QTest::newRow("DataBar scale 10, height 2000 -> drawn from a low raster") << Setup([](BarcodeObject& object) {
            object.setBarcodeID(Symbology::GS1DataBar14);
            object.setContent("1234567890123");
            // The symbol starts with a white module. Inverted, it is ink and 10 pixels wide at
            // scale 10, which fills the visible area; otherwise nothing would show there to prove
            // the drawing.
            object.setInverted(true);
            object.setScale(10);
            object.setBarcodeHeight(2000);
        }) << Status::OutsidePrintingArea << 10 * 10;
        QTest::newRow("DataBar scale 10, height 2001 -> zint refuses the height") << Setup([](BarcodeObject& object) {
            object.setBarcodeID(Symbology::GS1DataBar14);
            object.setContent("1234567890123");
            object.setScale(10);
            object.setBarcodeHeight(2001);
        }) << Status::BarcodeInvalidOption << 0;
        QTest::newRow("DataBar height max int -> refused") << Setup([](BarcodeObject& object) {
            object.setBarcodeID(Symbology::GS1DataBar14);
            object.setContent("1234567890123");
            object.setScale(2);
            object.setBarcodeHeight(maxInt);
        }) << Status::BarcodeInvalidOption << 0;
        // The full frame would be 21 + 2 * maxInt wide, which no int can hold. The visible corner
        // lies wholly within the border, hence 100 ink pixels.
        QTest::newRow("border max int -> black area") << Setup([](BarcodeObject& object) {
            object.setBorderType(BorderType::Box);
            object.setBorderSize(maxInt);
        }) << Status::OutsidePrintingArea << 10 * 10;
        // The symbol sits at the frame's corner and shows as usual; the white rest must be limited
        // to the project before it is painted.
        QTest::newRow("huge frame -> white rest, clipped") << Setup([](BarcodeObject& object) {
            object.setAutosizeOption(Autosize::WithoutScaling);
            object.setWidth(maxInt);
            object.setHeight(maxInt);
        }) << Status::OutsidePrintingArea << qrCorner;
        // Leaves 100 to spare below the largest int, so that x plus the symbol's width of 21 still
        // fits.
        QTest::newRow("far right") << Setup([](BarcodeObject& object) { object.setX(maxInt - 100); })
                                   << Status::OutsidePrintingArea << 0;
        QTest::newRow("far left") << Setup([](BarcodeObject& object) {
            object.setX(std::numeric_limits<int>::min());
        }) << Status::OutsidePrintingArea << 0;
    }

    void hugeValues()
    {
        QFETCH(Setup, setup);
        QFETCH(Status, status);
        QFETCH(int, inkPixels);

        // Smaller than the 21 pixel symbol, so even a code that is drawn properly ends with
        // OutsidePrintingArea.
        FakeProject project(10, 10);
        BarcodeObject object(&project);
        object.setBarcodeID(Symbology::QRCode);
        object.setContent("Tarvello");
        setup(object);
        // Most of these values lie beyond the limits, where nothing is drawn (ValidationError); the
        // drawing is asked for all the same, to show that it copes with them.
        object.setStatus(Status::Ok);
        QImage target = blank(10, 10);
        object.render(target);
        QCOMPARE(object.status(), status);
        QCOMPARE(inkCount(target), inkPixels);
    }

    // Checks that a linear symbol much larger than usual comes out the same as one low row
    // repeated, upright and turned.
    void tallLinearSymbolDrawsLikeALowOne()
    {
        // 543 modules of 20 pixels and 300 rows of 20 pixels are far beyond the pixel bound, yet
        // what is drawn is the bottom 300 rows, all alike.
        const QSize area(3000, 3000);
        Fixture low(Symbology::GS1DataBarExpanded, "[01]98898765432106", 20, area);
        low.object.setBarcodeHeight(5);
        const QImage low5 = low.symbol();
        // 134 modules of 20 pixels are 2680 wide, which is why the project is 3000 in both
        // directions: the turned symbol needs that length as height.
        QCOMPARE(low5.size(), QSize(134 * 20, 5));
        const QImage row = low5.copy(0, 0, low5.width(), 1);

        Fixture tall(Symbology::GS1DataBarExpanded, "[01]98898765432106", 20, area);
        tall.object.setBarcodeHeight(300);
        // The same object is drawn upright and then turned, so the second pass also covers a
        // change of angle after a drawing.
        for (int angle : {0, 90}) {
            tall.object.setRotationAngle(angle);
            const QImage symbol = tall.symbol();
            QCOMPARE(tall.object.status(), Status::Ok);
            // The width is unchanged and the scaling merely repeats the one row 300 times; no new
            // pixel values arise.
            COMPARE_PICTURE(symbol, row.scaled(row.width(), 300).transformed(QTransform().rotate(angle)));
        }
    }
};

// The test class is declared in a source file, so its moc output has to be included here, below
// the class; without it the class's meta-object would be undefined at link time.
QTEST_MAIN(TestBarcodeObject)
#include "tst_barcodeobject.moc"
