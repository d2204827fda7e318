/*
 * Checks the pictures text objects draw, pixel by pixel, and the frame, status and recorded size
 * they leave behind. A Scene describes one text, draw() builds a fresh project and object from it
 * and renders into a grey picture, and the slots compare the result with golden files, with a
 * second drawing or with numbers. Some slots drive an object directly because they need more than
 * draw() returns. To check the pixel cap, the C allocation functions are replaced for the whole
 * process and note the largest block while a flag is set.
 */
#include "interfaces/counterinterface.h"
#include "interfaces/countersectioninterface.h"
#include "interfaces/libraryconstants.h"
#include "interfaces/variablecontentinterface.h"
#include "objects/textobject.h"
#include "project/projectmanager.h"
#include "support/fakeproject.h"
#include "support/pictures.h"
#include "support/scripttimelimit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <memory>

using Status = ObjectInterface::ObjectStatus;
using Fit = ObjectInterface::AutosizeOption;

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// The largest single heap block asked for while `tracking` is set, so the tests can see that no
// picture outgrows the cap. Under a sanitizer its own allocator must stay in place.
namespace {
// Tells hugeValues() whether largestBlock means anything. The sanitizer branch defines the same
// three names with false here, so the test compiles the same way in both builds.
constexpr bool allocationsTracked = true;
// Set only around the render() call in hugeValues(), so blocks asked for by the set-up, by Qt Test
// and by the other slots are not counted.
std::atomic<bool> tracking{false};
std::atomic<std::size_t> largestBlock{0};

// Raises largestBlock to size if that is larger. It runs inside malloc() itself, so it must not
// allocate: a string or a log message here would call malloc() again.
void noteBlock(std::size_t size)
{
    if (!tracking.load(std::memory_order_relaxed))
        return;
    std::size_t largest = largestBlock.load(std::memory_order_relaxed);
    // When another thread gets in between, the failed exchange loads the newer value into largest
    // and the test runs again. With 300 stored and a size of 500, a thread that writes 600 first
    // makes the exchange fail; 500 is not above 600, so the loop ends and 600 stays.
    while (size > largest && !largestBlock.compare_exchange_weak(largest, size, std::memory_order_relaxed)) {
    }
}
}

extern "C" {
// The allocation functions of glibc under their internal names. The replacements below hand each
// request on to them, and since free() is not replaced, the blocks have to come from glibc's own
// heap.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

// A definition in the program itself is found before the one in the C library, so requests made
// inside the Qt libraries, such as the pixels of a QImage, pass through here too.
void* malloc(std::size_t size) noexcept
{
    noteBlock(size);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    // The size noted is that of the whole block: 100 items of 4 bytes count as 400.
    noteBlock(count * size);
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept
{
    // The full new size is noted, not the growth, as the block may have to exist at that size in
    // one piece.
    noteBlock(size);
    return __libc_realloc(block, size);
}
}
#else
namespace {
constexpr bool allocationsTracked = false;
std::atomic<bool> tracking{false};
std::atomic<std::size_t> largestBlock{0};
}
#endif

namespace {

// Opaque, and neither the black of ink nor the white of an opaque background, so a pixel the text
// did not touch can be told from both.
constexpr QRgb canvasGrey = 0xFF808080u;

// One text object drawn into a grey print area.
struct Scene
{
    // The scenes below use designated initialisers, which C++ accepts only in the order of
    // declaration. A new member has to be placed where the existing rows still compile, and its
    // default applies to each row that does not name it.
    QString text = QStringLiteral("AB");
    QString font = QStringLiteral("Font_7x5.pcf");
    // Where the project's own fonts are; none by default.
    QString fontsFolder;
    // 0 keeps the font's own size.
    int fontSize = 0;
    bool transparent = true;
    bool bold = false;
    int letterSpacing = 0;
    // One pixel between lines. The value 0 is a case of its own, in which Qt lays out the lines
    // together.
    int lineSpacing = 1;
    int rowMultiply = 1;
    int stretch = 100;
    int angle = 0;
    Fit autosize = Fit::FitFrameToContent;
    // With the default fitting only the position counts, as the 5 x 5 size is replaced by that of
    // the drawn text. The other two fittings use the size as well.
    QRect frame{1, 1, 5, 5};
    ProjectMode mode = ProjectMode::Editor;
    QSize area{30, 10};
    PrinterTypes printer = PrinterTypes::Halvar;
};

// What is left after one drawing. The frame is the object's width and height afterwards, which
// fitting may have changed; recorded is the size noted for the current buffer, 1 x 1 as long as
// nothing was recorded.
struct Drawn
{
    QImage picture;
    Status status;
    QSize frame;
    std::pair<int, int> recorded;
};

// Makes a new project and object for each call, so a drawing depends on its scene alone. The order
// of the setters counts: a font brings its own size, so it is set before the size, and the status
// comes last because other setters can change it.
Drawn draw(const Scene& scene, Status before = Status::Ok, QRgb canvas = canvasGrey)
{
    FakeProject project(scene.area.width(), scene.area.height());
    project.setMode(scene.mode);
    project.setPrinterType(scene.printer);
    project.setFontsDirectoryPath(scene.fontsFolder);
    TextObject object(&project);
    object.setFontFile(scene.font);
    // Without a size in the scene the one that came with the font is kept.
    if (scene.fontSize > 0)
        object.setFontSize(scene.fontSize);
    object.setContent(scene.text);
    object.setTransparency(scene.transparent);
    object.setFontBold(scene.bold);
    object.setLetterSpacing(scene.letterSpacing);
    object.setLineSpacing(scene.lineSpacing);
    object.setRowMultiply(scene.rowMultiply);
    object.setFontStretch(scene.stretch);
    object.setRotationAngle(scene.angle);
    object.setAutosizeOption(scene.autosize);
    object.setPosition(scene.frame.x(), scene.frame.y());
    object.setWidth(scene.frame.width());
    object.setHeight(scene.frame.height());
    // Setting the content clears statuses such as NoContent, and an unacceptable value can give
    // ValidationError, so the starting status is put in after all other settings.
    object.setStatus(before);

    QImage picture(scene.area, QImage::Format_ARGB32_Premultiplied);
    picture.fill(canvas);
    object.render(picture);
    return {picture, object.status(), QSize(object.width(), object.height()), object.objectSize()};
}

// '#' ink, '.' white, '-' untouched grey, '?' anything else.
QString grid(const QImage& picture)
{
    // Builds one line of characters for each row of pixels. The line break also follows the last
    // row, so a golden file has to end with one.
    QString text;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // The comparison is exact. A pixel of any other shade, from smoothing or a
            // half-transparent mix, shows as '?' and does not pass for ink.
            text += pixel == 0xFF000000u ? u'#' : pixel == 0xFFFFFFFFu ? u'.' : pixel == canvasGrey ? u'-' : u'?';
        }
        text += u'\n';
    }
    return text;
}

// Counts fully black pixels only, so on the grey or white of these pictures it gives the amount of
// ink. The comparison adds 1 or 0.
int inkCount(const QImage& picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) == 0xFF000000u;
    }
    return count;
}

QString golden(const QString& name)
{
    // A file that cannot be opened gives an empty text. The grid of a picture with pixels is never
    // empty, so a missing golden file fails the comparison and leaves the actual picture behind.
    QFile file(QStringLiteral(TESSEN_TEST_DATA_DIR "/textrendering/%1.txt").arg(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Leaves the picture beside the test program, as a picture and as a grid, for a person to compare.
void keepFailure(const QString& name, const QImage& picture)
{
    // The text file has the same form as a golden file, and its name carries the golden name, so
    // the two can be compared directly.
    const QDir folder(QCoreApplication::applicationDirPath());
    picture.save(folder.filePath(QStringLiteral("textrendering-%1-actual.png").arg(name)));
    QFile file(folder.filePath(QStringLiteral("textrendering-%1-actual.txt").arg(name)));
    if (file.open(QIODevice::WriteOnly | QIODevice::Text))
        file.write(grid(picture).toUtf8());
}

// Only a difference writes files. They stay in place when a later run succeeds, so an old file
// beside the program does not mean that the last run failed.
bool matchesGolden(const QString& name, const QImage& picture)
{
    if (grid(picture) == golden(name))
        return true;
    keepFailure(name, picture);
    return false;
}

}

namespace {

// The text's own picture: drawn with the frame fitted to it over a clear area of the frame's size,
// where every pixel of the picture shows as it is.
QImage ownPicture(Scene scene)
{
    // The scene is a copy, so the caller's frame and fitting are untouched. Fitting the frame to
    // the text makes the frame exactly as large as the picture sought.
    scene.autosize = Fit::FitFrameToContent;
    scene.frame = {0, 0, 1, 1};
    scene.area = {1, 1};
    // The first drawing only finds out the size. The 1 x 1 area is far too small, but the frame is
    // fitted all the same, and the second drawing then gets an area that holds the picture
    // exactly. The canvas value 0 is fully transparent, so transparent pixels stay as they are.
    const QSize size = draw(scene, Status::Ok, 0u).frame;
    // A text that leaves nothing to draw has an empty frame, and an area of that size could not
    // hold a picture.
    if (size.isEmpty())
        return {};
    scene.area = size;
    return draw(scene, Status::Ok, 0u).picture;
}

QStringList shippedFonts(const QString& folder)
{
    // Sorted by name, so that a fixed seed meets the fonts in the same order on each run.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Texts that reach what shaping and layout treat apart.
const QStringList fittedTexts{
    QStringLiteral("0001"),
    QStringLiteral("LOT 42"),
    QStringLiteral("  A b  "),
    QStringLiteral("A\nbq"),
    QStringLiteral("A\r\nB\rC"),
    QStringLiteral("\n\nTop\n\n"),
    QStringLiteral("a\tb\t\tc"),
    QStringLiteral("\u05E9\u05DC\u05D5\u05DD 12"),
    QStringLiteral("e\u0301a\u0308o\u0323\u0302"),
    QStringLiteral("\U0001F600x\uFFFF\u4E2D"),
    QString(990, u'W'),
};

}

// A macro and not a function, because QVERIFY2 returns from the function it stands in: here that
// must be the test slot. The name is evaluated a second time for the message, so it should have no
// side effects.
#define COMPARE_GOLDEN(name, picture)                                                                                  \
    QVERIFY2(matchesGolden(name, picture),                                                                             \
             qPrintable(QStringLiteral("see textrendering-%1-actual.txt beside the test program").arg(name)))

// Lets a Scene travel through a QVariant, which addColumn() and QFETCH use for the test data.
Q_DECLARE_METATYPE(Scene)

class TestTextRendering : public QObject
{
    Q_OBJECT

private slots:
    void goldenPictures_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<Status>("status");

        const QSize wide{40, 12};
        // Two glyphs 5 wide with a gap of one pixel make 5 + 1 + 5 = 11, and the font is 7 high.
        // Most of the sizes below follow from these numbers.
        QTest::newRow("plain: frame hugs the ink") << Scene{} << "plain" << QSize(11, 7) << Status::Ok;
        QTest::newRow("opaque background") << Scene{.transparent = false} << "opaque" << QSize(11, 7) << Status::Ok;
        // Each space takes 6 pixels, the 5 of a glyph and the gap. Four of them and the A make 4 *
        // 6 + 5 = 29.
        QTest::newRow("edge spaces count as space widths")
            << Scene{.text = "  A  ", .area = wide} << "edge-spaces" << QSize(29, 7) << Status::Ok;
        // The B starts at the left edge and the A after two spaces, so the ink reaches 2 * 6 + 5 =
        // 17 pixels. Two lines and the gap make 7 + 1 + 7 = 15.
        QTest::newRow("leading spaces only on the first line keep none")
            << Scene{.text = "  A\nB", .area = {40, 18}} << "leading-spaces-first-line" << QSize(17, 15) << Status::Ok;
        // A line holding only spaces adds neither its width nor its height here, so the frame is
        // that of the A alone.
        QTest::newRow("a line of spaces wider than the text")
            << Scene{.text = "      \nA", .area = wide} << "spaces-line" << QSize(5, 7) << Status::Ok;
        // Empty lines do count: three lines of 7 and two gaps of 1 make 23, although only the last
        // line has ink.
        QTest::newRow("two blank lines above")
            << Scene{.text = "\n\nA", .lineSpacing = 1, .frame = {1, 0, 5, 5}, .area = {10, 25}}
            << "blank-lines" << QSize(5, 23) << Status::Ok;
        // The spacing is added to the font's own gap: 5 + 1 + 2 + 5 = 13.
        QTest::newRow("letter spacing 2") << Scene{.letterSpacing = 2} << "letter-spacing" << QSize(13, 7) << Status::Ok;
        // The line spacing is the gap between the lines: 7 + 3 + 7 = 17.
        QTest::newRow("line spacing 3")
            << Scene{.text = "A\nB", .lineSpacing = 3, .area = {10, 20}} << "line-spacing" << QSize(5, 17) << Status::Ok;
        // Without a gap the two lines touch, 7 + 7 = 14. The CRLF must count as one break, or an
        // empty line would add to the height.
        QTest::newRow("line spacing 0 lets Qt lay out the lines")
            << Scene{.text = "A\r\nB", .lineSpacing = 0, .area = {10, 20}} << "line-spacing-0" << QSize(5, 14)
            << Status::Ok;
        // Bold makes each glyph one pixel wider and keeps the gap: 6 + 1 + 6 = 13.
        QTest::newRow("bold") << Scene{.bold = true} << "bold" << QSize(13, 7) << Status::Ok;
        QTest::newRow("bold on opaque")
            << Scene{.transparent = false, .bold = true} << "bold-opaque" << QSize(13, 7) << Status::Ok;
        // Each column of the picture is repeated three times, so the 5 wide glyph becomes 15 wide
        // while its height stays 7.
        QTest::newRow("row multiplicity 3") << Scene{.text = "A", .rowMultiply = 3} << "row-multiply" << QSize(15, 7)
                                            << Status::Ok;
        // The bitmap glyphs keep their width of 5 and only the second one moves. It starts at 7
        // instead of 6, which gives 12; at 80 percent it starts at 4, which gives 9.
        QTest::newRow("stretch 120") << Scene{.stretch = 120} << "stretch-120" << QSize(12, 7) << Status::Ok;
        QTest::newRow("stretch 80") << Scene{.stretch = 80} << "stretch-80" << QSize(9, 7) << Status::Ok;
        // A quarter turn swaps the sides, 11 x 7 to 7 x 11, so the area is made higher to hold it.
        QTest::newRow("rotation 90") << Scene{.angle = 90, .area = {10, 14}} << "rotate-90" << QSize(7, 11) << Status::Ok;
        QTest::newRow("rotation 180") << Scene{.angle = 180} << "rotate-180" << QSize(11, 7) << Status::Ok;
        QTest::newRow("rotation 270") << Scene{.angle = 270, .area = {10, 14}} << "rotate-270" << QSize(7, 11)
                                      << Status::Ok;
        // Without scaling the frame keeps its 14 x 9 although the text needs only 11 x 7. An
        // opaque text fills the rest of the frame with white, and a transparent one leaves it
        // alone, as the next row shows.
        QTest::newRow("without scaling, opaque, frame larger: rest white")
            << Scene{.transparent = false, .autosize = Fit::WithoutScaling, .frame = {1, 1, 14, 9}}
            << "without-scaling-opaque" << QSize(14, 9) << Status::Ok;
        QTest::newRow("without scaling, transparent, frame larger: rest untouched")
            << Scene{.autosize = Fit::WithoutScaling, .frame = {1, 1, 14, 9}} << "without-scaling-transparent"
            << QSize(14, 9) << Status::Ok;
        // The frame itself lies inside the print area, but the text is 11 wide and the frame 8.
        // The cut alone is enough for OutsidePrintingArea.
        QTest::newRow("without scaling, frame narrower: cut and outside")
            << Scene{.autosize = Fit::WithoutScaling, .frame = {1, 1, 8, 7}} << "without-scaling-narrow" << QSize(8, 7)
            << Status::OutsidePrintingArea;
        QTest::newRow("without scaling, rotation 90")
            << Scene{.transparent = false, .angle = 90, .autosize = Fit::WithoutScaling, .frame = {1, 1, 9, 12},
                     .area = {12, 14}}
            << "without-scaling-rotate-90" << QSize(9, 12) << Status::Ok;
        // The frame given, 30 x 3, is neither the size nor the shape of the turned text, so the
        // result shows that both sides are replaced.
        QTest::newRow("fit frame to content, rotation 270")
            << Scene{.angle = 270, .autosize = Fit::FitFrameToContent, .frame = {2, 1, 30, 3}, .area = {12, 14}}
            << "fit-frame-rotate-270" << QSize(7, 11) << Status::Ok;
        // Exactly twice the 11 x 7 of the text, so each pixel of it becomes a block of 2 x 2.
        QTest::newRow("fit content to frame, doubled")
            << Scene{.autosize = Fit::FitContentToFrame, .frame = {1, 1, 22, 14}, .area = {24, 16}}
            << "fit-content-double" << QSize(22, 14) << Status::Ok;
        // The text is turned before it is scaled: at 7 x 11 it fills the frame of 14 x 11 by
        // doubling its width only.
        QTest::newRow("fit content to frame, rotation 90")
            << Scene{.transparent = false, .angle = 90, .autosize = Fit::FitContentToFrame, .frame = {1, 1, 14, 11},
                     .area = {16, 13}}
            << "fit-content-rotate-90" << QSize(14, 11) << Status::Ok;
        QTest::newRow("fit content to frame, shrunk")
            << Scene{.autosize = Fit::FitContentToFrame, .frame = {1, 1, 6, 4}, .area = {8, 6}} << "fit-content-shrunk"
            << QSize(6, 4) << Status::Ok;
        // The frame starts at 24 and becomes 11 wide, so it ends at 35 in an area 30 wide. It is
        // reported, but not made smaller.
        QTest::newRow("past the right edge") << Scene{.frame = {24, 1, 5, 5}} << "past-right-edge" << QSize(11, 7)
                                             << Status::OutsidePrintingArea;
        QTest::newRow("negative position") << Scene{.frame = {-3, -2, 5, 5}} << "negative-position" << QSize(11, 7)
                                           << Status::OutsidePrintingArea;
        QTest::newRow("printer mode draws the same")
            << Scene{.bold = true, .frame = {3, 2, 5, 5}, .mode = ProjectMode::Printer} << "printer-mode" << QSize(13, 7) << Status::Ok;
    }

    void goldenPictures()
    {
        QFETCH(Scene, scene);
        QFETCH(QString, golden);
        QFETCH(QSize, frame);
        QFETCH(Status, status);

        const Drawn drawn = draw(scene);
        COMPARE_GOLDEN(golden, drawn.picture);
        QCOMPARE(drawn.frame, frame);
        QCOMPARE(drawn.status, status);
        // The size recorded for the buffer is that of the frame, also where the text inside is
        // smaller, cut or scaled.
        QCOMPARE(drawn.recorded, (std::pair{frame.width(), frame.height()}));
    }

    // Large outline text, as a build known to be right drew it, on grey so that white and
    // untouched pixels differ.
    void largeOutlineTextKeepsItsPicture_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QString>("golden");

        const QString sans = QStringLiteral("DejaVuSans.ttf");
        // The printer type whose font sizes reach 192 points.
        const Scene large{.text = "Ag", .font = sans, .fontSize = 144, .frame = {6, 4, 5, 5}, .area = {480, 320},
                          .printer = PrinterTypes::Merrin};
        // Takes a copy of the large scene, lets the row change it and returns it, so no row can
        // influence the next.
        const auto with = [&large](auto change) {
            Scene scene = large;
            change(scene);
            return scene;
        };
        QTest::newRow("144 pt") << large << "outline-144";
        QTest::newRow("144 pt, opaque") << with([](Scene& s) { s.transparent = false; }) << "outline-144-opaque";
        QTest::newRow("180 pt, bold") << with([](Scene& s) { s.fontSize = 180; s.bold = true; }) << "outline-180-bold";
        // The largest size for this printer type is 192 points, so 280 has to give the picture of
        // 192.
        QTest::newRow("280 pt drawn at the largest size, serif, opaque")
            << with([](Scene& s) { s.text = "W"; s.font = "DejaVuSerif-Bold.ttf"; s.fontSize = 280; s.transparent = false; })
            << "outline-280-serif";
        QTest::newRow("144 pt, rotation 90") << with([](Scene& s) { s.angle = 90; }) << "outline-144-rotate-90";
        QTest::newRow("144 pt, rotation 180, opaque")
            << with([](Scene& s) { s.angle = 180; s.transparent = false; }) << "outline-144-rotate-180";
        QTest::newRow("144 pt, stretch 130") << with([](Scene& s) { s.stretch = 130; }) << "outline-144-stretch-130";
        QTest::newRow("144 pt, stretch 70") << with([](Scene& s) { s.stretch = 70; }) << "outline-144-stretch-70";
        QTest::newRow("144 pt, row multiplicity 2") << with([](Scene& s) { s.rowMultiply = 2; s.text = "g"; })
                                                    << "outline-144-row-multiply";
        QTest::newRow("144 pt, edge spaces, opaque")
            << with([](Scene& s) { s.text = " A "; s.transparent = false; }) << "outline-144-edge-spaces";
        QTest::newRow("72 pt, blank line above, two lines")
            << with([](Scene& s) { s.text = "\nA\nj"; s.fontSize = 72; s.lineSpacing = 6; }) << "outline-72-lines";
        QTest::newRow("144 pt, letter spacing 9") << with([](Scene& s) { s.letterSpacing = 9; }) << "outline-144-letter-spacing";
        QTest::newRow("144 pt, fit content into a smaller frame")
            << with([](Scene& s) { s.autosize = Fit::FitContentToFrame; s.frame = {20, 30, 150, 90}; })
            << "outline-144-fit-content";
        QTest::newRow("144 pt, without scaling, opaque, frame larger")
            << with([](Scene& s) { s.autosize = Fit::WithoutScaling; s.transparent = false; s.frame = {10, 10, 440, 300}; })
            << "outline-144-without-scaling-larger";
        QTest::newRow("144 pt, without scaling, frame narrower")
            << with([](Scene& s) { s.autosize = Fit::WithoutScaling; s.frame = {10, 10, 90, 120}; })
            << "outline-144-without-scaling-narrower";
        // Only the part up to the corner of the 480 x 320 area can be seen, so this row checks the
        // clipping on two sides at once.
        QTest::newRow("144 pt, past the bottom right corner")
            << with([](Scene& s) { s.frame = {330, 200, 5, 5}; s.transparent = false; }) << "outline-144-past-corner";
        QTest::newRow("144 pt, printer mode") << with([](Scene& s) { s.mode = ProjectMode::Printer; s.bold = true; })
                                              << "outline-144-printer";
        QTest::newRow("20 pt, other face") << with([](Scene& s) { s.text = "Lot 4711"; s.font = "NotoSans-Regular.ttf"; s.fontSize = 20; })
                                           << "outline-20";
    }

    void largeOutlineTextKeepsItsPicture()
    {
        QFETCH(Scene, scene);
        QFETCH(QString, golden);

        const Drawn drawn = draw(scene);
        // These golden files are pictures, not character grids, so shades that grid() would show
        // as '?' can be compared as well.
        COMPARE_GOLDEN_PNG(drawn.picture, QStringLiteral(TESSEN_TEST_DATA_DIR "/textrendering/%1.png").arg(golden));
    }

    // A text fitted to its frame shows its own picture scaled into the frame exactly as a painter
    // scales it, on seeded scenes over every shipped font and the settings that shape the picture.
    void fittedTextIsItsPictureScaledByAPainter_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("seed");

        QTest::newRow("bitmap fonts") << QStringLiteral(":/fonts/pcf/fonts") << 11;
        QTest::newRow("outline fonts") << QStringLiteral(":/fonts/ttf/fonts") << 12;
    }

    void fittedTextIsItsPictureScaledByAPainter()
    {
        QFETCH(QString, folder);
        QFETCH(int, seed);

        const QStringList fonts = shippedFonts(folder);
        QVERIFY(!fonts.isEmpty());
        // One generator serves the whole run. A font added, or one more random value taken in the
        // loop, changes the scenes that follow it, so a failure can move to another round or
        // vanish without any change to the drawing.
        QRandomGenerator random(seed);
        for (const QString& font : fonts) {
            for (int round = 0; round < 8; ++round) {
                Scene scene{.text = fittedTexts.at(random.bounded(fittedTexts.size())), .font = font,
                            .printer = PrinterTypes::Merrin};
                // Picks out the text of 990 letters, the only one above 100. It gets sizes up to
                // 12 points and no row multiplicity, which keeps its picture from growing far
                // beyond those of the short texts.
                const bool longText = scene.text.size() > 100;
                // Sizes from 1 to 200, so some lie below the lower limit of 4 or above the upper
                // one of 192. Bitmap fonts keep their own size whatever is drawn here.
                scene.fontSize = longText ? 1 + random.bounded(12) : 1 + random.bounded(200);
                scene.transparent = random.bounded(2) == 0;
                scene.bold = random.bounded(3) == 0;
                // The upper bound is not included: this gives -3 to 5, and the next line -4 to 5.
                scene.letterSpacing = random.bounded(-3, 6);
                scene.lineSpacing = random.bounded(-4, 6);
                // The list holds 100 twice, so about a third of the rounds are not stretched. The
                // other values lie on both sides of the range that validates.
                scene.stretch = QList<int>{40, 75, 100, 100, 130, 250}.at(random.bounded(6));
                scene.rowMultiply = longText ? 1 : 1 + random.bounded(3);
                scene.angle = 90 * random.bounded(4);
                scene.mode = random.bounded(2) ? ProjectMode::Printer : ProjectMode::Editor;
                scene.autosize = Fit::FitContentToFrame;
                scene.area = {120 + random.bounded(120), 60 + random.bounded(80)};
                // The frame may start left of or above the area and may be larger than it, so
                // scaling together with clipping is covered on all four sides.
                scene.frame = QRect(random.bounded(-40, scene.area.width()), random.bounded(-30, scene.area.height()),
                                    1 + random.bounded(300), 1 + random.bounded(200));

                // The expected picture is made independently of the fitting: the text's own
                // picture is painted into the frame over the same grey, and drawing the scene
                // itself has to give the same pixels.
                const QImage picture = ownPicture(scene);
                QImage expected(scene.area, QImage::Format_ARGB32_Premultiplied);
                expected.fill(canvasGrey);
                pictures::paintScaled(picture, expected, scene.frame);
                const Drawn drawn = draw(scene);
                // The message names the font, round, text and size, because the slot runs hundreds
                // of scenes under only two row names.
                QVERIFY2(drawn.picture == expected,
                         qPrintable(QStringLiteral("%1, round %2: \"%3\" at %4 pt").arg(font).arg(round)
                                        .arg(scene.text.left(20)).arg(scene.fontSize)));
                // Fitting the content to the frame must never change the frame.
                QCOMPARE(drawn.frame, scene.frame.size());
            }
        }
    }

    // The drawing surface is kept between drawings: each of a series of varied texts draws after
    // the one before it exactly what it draws after itself, where nothing left over could show.
    void keptSurfaceNeverShowsAnEarlierText()
    {
        const QString sans = QStringLiteral("DejaVuSans.ttf");
        const QSize area{320, 240};
        const PrinterTypes merrin = PrinterTypes::Merrin;
        // The order is part of the test. Large texts come before small ones, and opaque ones
        // alternate with transparent ones, so that remains of an earlier text would lie where the
        // next one is cut out or left clear.
        const QList<Scene> series{
            {.text = "Ag", .font = sans, .fontSize = 144, .frame = {6, 4, 5, 5}, .area = area, .printer = merrin},
            {.text = "i", .font = sans, .fontSize = 40, .frame = {2, 2, 5, 5}, .area = area, .printer = merrin},
            {.text = "Ag", .font = sans, .fontSize = 144, .transparent = false, .frame = {6, 4, 5, 5}, .area = area,
             .printer = merrin},
            {.text = "W\nW", .font = sans, .fontSize = 60, .bold = true, .frame = {0, 0, 5, 5}, .area = area,
             .printer = merrin},
            {.text = ".", .font = sans, .fontSize = 20, .transparent = false, .frame = {30, 30, 5, 5}, .area = area,
             .printer = merrin},
            {.text = "Lot 4711", .font = "Font_16x10.pcf", .rowMultiply = 3, .frame = {1, 1, 5, 5}, .area = area},
            {.text = "  x  ", .font = sans, .fontSize = 100, .angle = 90, .frame = {3, 3, 5, 5}, .area = area,
             .printer = merrin},
            {.text = QString(120, u'M'), .font = sans, .fontSize = 192, .frame = {0, 0, 5, 5}, .area = area,
             .printer = merrin},
            {.text = "q", .font = sans, .fontSize = 48, .frame = {9, 9, 5, 5}, .area = area, .printer = merrin},
        };
        for (const Scene& scene : series) {
            // This drawing follows the scene before it in the list, and the next one follows the
            // same scene. Only the first can show something left by another text, so any
            // difference between the two is such a remainder.
            const QImage afterTheOther = draw(scene).picture;
            const QImage afterItself = draw(scene).picture;
            COMPARE_PICTURE(afterTheOther, afterItself);
        }
    }

    // Every built-in bitmap font prints at the dot height and width its name states: the
    // tallest glyphs fill the height, the widest the width, and no glyph leaves that cell.
    void bitmapFontPrintsAtItsStatedSize_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("width");
        // The height comes before the width, in the same order as in the file names:
        // "Font_7x5.pcf" is 7 high and 5 wide.
        const QList<std::tuple<const char*, int, int>> fonts{
            {"Font_5x5.pcf", 5, 5},        {"Font_7x5.pcf", 7, 5},          {"Font_9x7.pcf", 9, 7},
            {"Font_10x7.pcf", 10, 7},      {"Font_11x8.pcf", 11, 8},        {"Font_12x7.pcf", 12, 7},
            {"Font_14x9.pcf", 14, 9},      {"Font_16x10.pcf", 16, 10},      {"Font_19x13.pcf", 19, 13},
            {"Font_24x16.pcf", 24, 16},    {"Font_25x18.pcf", 25, 18},      {"Font_32x24.pcf", 32, 24},
            {"Font_7x6_Bold.pcf", 7, 6},   {"Font_9x8_Bold.pcf", 9, 8},     {"Font_12x8_Bold.pcf", 12, 8},
            {"Font_16x12_Bold.pcf", 16, 12}, {"Font_32x26_Bold.pcf", 32, 26},
        };
        for (const auto& [font, height, width] : fonts)
            QTest::newRow(font) << QString::fromLatin1(font) << height << width;
    }

    void bitmapFontPrintsAtItsStatedSize()
    {
        QFETCH(QString, font);
        QFETCH(int, height);
        QFETCH(int, width);

        // The frame hugs the ink: a glyph alone shows its own ink box, a line of every glyph
        // shows how far the glyphs reach together.
        const QSize area(2 * width + 2, 2 * height + 2);
        int widest = 0;
        QString all;
        // All printable ASCII characters except the space, which has no ink. Each one must lie
        // within the cell, and together they form the line measured further down.
        for (char16_t c = u'!'; c <= u'~'; ++c) {
            const QString glyph(QChar{c});
            all += glyph;
            const Drawn drawn = draw(Scene{.text = glyph, .font = font, .area = area});
            QCOMPARE(drawn.status, Status::Ok);
            QVERIFY2(inkCount(drawn.picture) > 0, qPrintable(glyph));
            QVERIFY2(drawn.frame.width() <= width && drawn.frame.height() <= height, qPrintable(glyph));
            // Single glyphs such as '!' are narrower than the cell. Only the widest has to reach
            // the stated width exactly, which is checked after the loop.
            widest = std::max(widest, drawn.frame.width());
        }
        QCOMPARE(widest, width);
        // Two cell widths for each character leave room for the gaps, so the line is not cut. Its
        // height is that of all glyphs together and must equal the stated height even if no single
        // glyph fills it.
        const Drawn line = draw(Scene{.text = all, .font = font, .area = {int(all.size()) * 2 * width, 2 * height}});
        QCOMPARE(line.status, Status::Ok);
        QCOMPARE(line.frame.height(), height);
        // The letter M alone has to fill the whole cell, in width and in height.
        QCOMPARE(draw(Scene{.text = QStringLiteral("M"), .font = font, .area = area}).frame, QSize(width, height));
    }

    void boldInksTheSameOnAnyBackground()
    {
        const Drawn transparent = draw(Scene{.text = "Hg4&", .bold = true});
        const Drawn opaque = draw(Scene{.text = "Hg4&", .transparent = false, .bold = true});
        const Drawn thin = draw(Scene{.text = "Hg4&"});
        // Equal counts mean that the background changes nothing in the bold ink. The comparison
        // with the thin text below makes sure that bold had an effect at all.
        QCOMPARE(inkCount(opaque.picture), inkCount(transparent.picture));
        QVERIFY(inkCount(transparent.picture) > inkCount(thin.picture));
    }

    // Outline glyphs follow the stretch (bitmap glyphs only move, see the goldens); a narrowing
    // leaves the surface partly empty and the crop takes that away.
    void stretchScalesOutlineText_data()
    {
        QTest::addColumn<int>("stretch");

        QTest::newRow("stretch 80") << 80;
        QTest::newRow("stretch 120") << 120;
    }

    void stretchScalesOutlineText()
    {
        QFETCH(int, stretch);

        // Upright letters of an outline font, in an area wide enough that neither stretch reaches
        // its edge.
        const Scene plain{.text = "HIH", .font = "NotoSans-Regular.ttf", .area = {200, 60}};
        Scene stretched = plain;
        stretched.stretch = stretch;
        const Drawn normal = draw(plain);
        const Drawn drawn = draw(stretched);
        QCOMPARE(drawn.status, Status::Ok);
        // The stretch works on the width only, so the height must be the same to the pixel.
        QCOMPARE(drawn.frame.height(), normal.frame.height());
        // Glyph edges fall on whole pixels, so two pixels of difference are allowed: if the plain
        // text is 50 wide, 80 percent may give 38 to 42.
        QVERIFY2(qAbs(drawn.frame.width() - normal.frame.width() * stretch / 100.0) <= 2.0,
                 qPrintable(QStringLiteral("%1 wide, unstretched %2").arg(drawn.frame.width()).arg(normal.frame.width())));
    }

    void blankText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ProjectMode>("mode");
        QTest::addColumn<Fit>("autosize");
        QTest::addColumn<Status>("before");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QSize>("frame");

        // The default size in a project 10 high is 5 x 5.
        QTest::newRow("editor, empty, fit frame") << "" << ProjectMode::Editor << Fit::FitFrameToContent << Status::Ok << Status::NoContent
                                                  << QSize(5, 5);
        // NoContent replaces an earlier warning such as OutsidePrintingArea, while the NoFont row
        // below shows that an error is kept.
        QTest::newRow("editor, spaces, fit frame")
            << "   " << ProjectMode::Editor << Fit::FitFrameToContent << Status::OutsidePrintingArea << Status::NoContent << QSize(5, 5);
        // Without scaling the frame keeps the 20 x 8 it was given. It falls back to the default
        // size only when it is fitted to the text.
        QTest::newRow("editor, line breaks, without scaling")
            << "\n\r\n" << ProjectMode::Editor << Fit::WithoutScaling << Status::Ok << Status::NoContent << QSize(20, 8);
        QTest::newRow("editor keeps an error") << " " << ProjectMode::Editor << Fit::FitFrameToContent << Status::NoFont << Status::NoFont
                                               << QSize(5, 5);
        // U+200B has no width and no ink. The text is neither empty nor made of plain spaces, yet
        // it has to end like one that is.
        QTest::newRow("editor, no ink") << QStringLiteral("\u200B") << ProjectMode::Editor << Fit::FitFrameToContent << Status::Ok
                                        << Status::NoContent << QSize(5, 5);
        // In the printer a text of spaces leaves everything as it was: the status, the frame and
        // the record.
        QTest::newRow("printer, spaces: nothing at all")
            << "   " << ProjectMode::Printer << Fit::FitFrameToContent << Status::Ok << Status::Ok << QSize(20, 8);
    }

    void blankText()
    {
        QFETCH(QString, text);
        QFETCH(ProjectMode, mode);
        QFETCH(Fit, autosize);
        QFETCH(Status, before);
        QFETCH(Status, status);
        QFETCH(QSize, frame);

        const Drawn drawn
            = draw(Scene{.text = text, .transparent = false, .autosize = autosize, .frame = {2, 1, 20, 8}, .mode = mode},
                   before);
        QCOMPARE(drawn.status, status);
        QCOMPARE(drawn.frame, frame);
        // The starting value of the record: a blank text notes no size for the buffer.
        QCOMPARE(drawn.recorded, (std::pair{1, 1}));
        QImage untouched(drawn.picture.size(), drawn.picture.format());
        untouched.fill(canvasGrey);
        // The scene is opaque, so this also shows that no white background was painted.
        QCOMPARE(drawn.picture, untouched);
    }

    // In the printer an inkless text still runs through placement, with an empty picture.
    void printerDrawsAnEmptyPicture()
    {
        // Differs from the text of spaces in blankText(): there the frame stays 20 x 8 and nothing
        // is recorded, while here the empty picture goes through fitting, so both the frame and
        // the record become 0 x 0.
        const Drawn fitted
            = draw(Scene{.text = QStringLiteral("\u200B"), .transparent = false, .frame = {2, 1, 20, 8}, .mode = ProjectMode::Printer});
        QCOMPARE(fitted.status, Status::Ok);
        QCOMPARE(fitted.frame, QSize(0, 0));
        QCOMPARE(fitted.recorded, (std::pair{0, 0}));

        // Without scaling the frame of 3 x 2 stays, so an opaque text still has an area to treat
        // although its picture is empty.
        const Drawn kept = draw(Scene{.text = QStringLiteral("\u200B"), .transparent = false,
                                      .autosize = Fit::WithoutScaling, .frame = {2, 1, 3, 2}, .mode = ProjectMode::Printer});
        QCOMPARE(kept.frame, QSize(3, 2));
        COMPARE_GOLDEN(QStringLiteral("printer-empty-picture"), kept.picture);
    }

    void tooLongText_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<Status>("before");
        QTest::addColumn<Status>("status");

        QTest::newRow("1000 characters") << 1000 << Status::Ok << Status::Ok;
        QTest::newRow("1001 characters") << 1001 << Status::Ok << Status::TextDataTooLong;
        // A warning gives way to TextDataTooLong, whereas NoFont in the next row is an error and
        // stays.
        QTest::newRow("1001 characters over a warning") << 1001 << Status::NoContent << Status::TextDataTooLong;
        QTest::newRow("1001 characters keep an error") << 1001 << Status::NoFont << Status::NoFont;
    }

    void tooLongText()
    {
        QFETCH(int, length);
        QFETCH(Status, before);
        QFETCH(Status, status);

        // The area is wider than the 5999 pixels of the longest drawing, so the status is not
        // changed to OutsidePrintingArea.
        const Drawn drawn = draw(Scene{.text = QString(length, u'A'), .area = {6100, 9}}, before);
        QCOMPARE(drawn.status, status);
        // 1000 glyphs 5 wide, each followed by a one-pixel gap.
        QCOMPARE(drawn.frame, QSize(5999, 7));
        // The same ink for 1000 and for 1001 characters: a text that is too long is still printed,
        // cut after its first 1000 characters.
        QCOMPARE(inkCount(drawn.picture), 1000 * inkCount(draw(Scene{.text = "A"}).picture));
    }

    void missingGlyphs_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<Status>("before");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("missing");

        // The default font of a project 16 high, which has Latin and Cyrillic letters and no Greek.
        const Scene bitmap{.font = "Font_16x10.pcf", .frame = {0, 0, 1, 1}, .area = {600, 40}};
        Scene greek = bitmap;
        greek.text = QStringLiteral("Ανάλωση 13 Σεπτεμβρίου 2027");
        // The list names each missing character once, in the order of its first use: the letters
        // repeated in the second word do not appear again, and the digits and spaces, which the
        // font has, are not listed.
        QTest::newRow("Greek date in default bitmap font")
            << greek << Status::Ok << Status::MissingGlyphs << QStringLiteral("ΑνάλωσηΣεπτμβρίου");
        Scene friday = bitmap;
        friday.text = QStringLiteral("пʼятниця");
        // Only the apostrophe U+02BC is missing, as the font has the Cyrillic letters around it.
        QTest::newRow("Ukrainian Friday with U+02BC")
            << friday << Status::Ok << Status::MissingGlyphs << QStringLiteral("\u02BC");
        // A no-break space, a tab, a line break and the zero-width U+200B print nothing, so they
        // must not be reported as missing glyphs.
        Scene latin = bitmap;
        latin.text = QStringLiteral("Best before\u00A013.09.2027\tLOT 42\r\nп'ятниця\u200B");
        QTest::newRow("Latin text has no warning") << latin << Status::Ok << Status::Ok << QString();
        Scene outline = greek;
        outline.font = QStringLiteral("DejaVuSans.ttf");
        outline.fontSize = 12;
        outline.text += QStringLiteral(" пʼятниця");
        QTest::newRow("font with the glyphs has no warning") << outline << Status::Ok << Status::Ok << QString();
        // U+1F600 takes two 16-bit units in a QString. It must be reported as one whole character,
        // and only once although the text has it twice.
        Scene surrogates = bitmap;
        surrogates.text = QStringLiteral("A\U0001F600B\U0001F600");
        QTest::newRow("a character beyond 16 bits counts once")
            << surrogates << Status::Ok << Status::MissingGlyphs << QStringLiteral("\U0001F600");
        // The list of missing characters is filled even where an earlier status keeps
        // MissingGlyphs from being set. That holds for the error here and for the warning in the
        // next row.
        QTest::newRow("an error stays") << greek << Status::NoScript << Status::NoScript << QStringLiteral("ΑνάλωσηΣεπτμβρίου");
        QTest::newRow("an earlier warning stays")
            << greek << Status::TextDataTooLong << Status::TextDataTooLong << QStringLiteral("ΑνάλωσηΣεπτμβρίου");
    }

    // A character the font lacks prints as the font's replacement box, as before, and the text tells.
    void missingGlyphs()
    {
        QFETCH(Scene, scene);
        QFETCH(Status, before);
        QFETCH(Status, status);
        QFETCH(QString, missing);

        // Builds the object itself because a Drawn does not carry the list of missing characters.
        // The order is that of draw(): font, size, content and then the status.
        FakeProject project(scene.area.width(), scene.area.height());
        TextObject object(&project);
        object.setFontFile(scene.font);
        if (scene.fontSize > 0)
            object.setFontSize(scene.fontSize);
        object.setContent(scene.text);
        object.setStatus(before);
        QImage picture(scene.area, QImage::Format_ARGB32_Premultiplied);
        picture.fill(canvasGrey);
        object.render(picture);
        QCOMPARE(object.status(), status);
        QCOMPARE(object.missingGlyphs(), missing);
        // The scene drawn through draw() must give the same picture, which ties this set-up to the
        // one the other slots use.
        QCOMPARE(draw(scene, before).picture, picture);

        // Each missing character draws the box a lone one draws.
        if (!missing.isEmpty() && scene.font == QStringLiteral("Font_16x10.pcf")) {
            Scene box = scene;
            // Takes one 16-bit unit. For U+1F600 that is half of a pair, which must draw the
            // replacement box as well.
            box.text = QString(missing.at(0));
            const int boxInk = inkCount(draw(box).picture);
            QVERIFY(boxInk > 0);
            box.text = QStringLiteral("ΑΩ");
            // Both letters are Greek, so the font has neither, and the two boxes hold exactly
            // twice the ink of one.
            QCOMPARE(inkCount(draw(box).picture), 2 * boxInk);
        }
    }

    // The check follows what the text draws: another content or another font is looked at anew,
    // and a change of either takes the warning back until the next drawing.
    void missingGlyphsFollowTheContentAndTheFont()
    {
        FakeProject project(600, 20);
        TextObject object(&project);
        object.setFontFile(QStringLiteral("Font_16x10.pcf"));
        QImage picture(600, 20, QImage::Format_ARGB32_Premultiplied);
        // Draws on a clean canvas and returns the status the drawing left, so each step below is
        // one line.
        const auto render = [&] {
            picture.fill(canvasGrey);
            object.render(picture);
            return object.status();
        };

        object.setContent(QStringLiteral("Ω 1"));
        QCOMPARE(render(), Status::MissingGlyphs);
        object.setContent(QStringLiteral("LOT 1"));
        // Checked before the next drawing: changing the content takes the warning back at once.
        QCOMPARE(object.status(), Status::Ok);
        QCOMPARE(render(), Status::Ok);
        QCOMPARE(object.missingGlyphs(), QString());
        // The first content again. The result of the drawing in between, with nothing missing,
        // must not be reused for it.
        object.setContent(QStringLiteral("Ω 1"));
        QCOMPARE(render(), Status::MissingGlyphs);
        QCOMPARE(object.missingGlyphs(), QStringLiteral("Ω"));

        object.setFontFile(QStringLiteral("DejaVuSans.ttf"));
        // A new font takes the warning back just as new content does, before anything is drawn.
        QCOMPARE(object.status(), Status::Ok);
        QCOMPARE(render(), Status::Ok);
        QCOMPARE(object.missingGlyphs(), QString());
        // This bitmap font lacks the Ω too, so the same content must give the warning again after
        // a font that had it.
        object.setFontFile(QStringLiteral("Font_7x5.pcf"));
        QCOMPARE(render(), Status::MissingGlyphs);
    }

    void refreshedContentIsDrawn()
    {
        const QString php = QStandardPaths::findExecutable(QStringLiteral("php"));
        QVERIFY2(!php.isEmpty(), "the PHP command-line interpreter (Debian package php-cli) is not installed");
        const ScriptTimeLimit scriptTime;
        QTemporaryDir scripts;
        QFile script(scripts.filePath(QStringLiteral("twice.php")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script writes its first argument twice into the file named by the second, so the
        // text "A" becomes "AA".
        script.write("<?php file_put_contents($argv[2], $argv[1] . $argv[1]);");
        script.close();
        ProjectManager().setScriptsFilesDirectoryPath(scripts.path());

        FakeProject project(30, 10);
        project.setPhpInterpreterPath(php);
        project.setTmpPath(scripts.path());
        TextObject object(&project);
        object.setFontFile(QStringLiteral("Font_7x5.pcf"));
        object.setContent(QStringLiteral("A"));
        object.setScript(QStringLiteral("twice.php"));
        // Refreshing has to come before render(), which draws the result and does not run the
        // script for it here.
        QVERIFY(object.refreshContent());

        QImage picture(30, 10, QImage::Format_ARGB32_Premultiplied);
        picture.fill(canvasGrey);
        object.render(picture);
        // Two glyphs and the gap, 5 + 1 + 5. The object's own content "A" would give 5.
        QCOMPARE(object.width(), 11);
        QCOMPARE(inkCount(picture), 2 * inkCount(draw(Scene{.text = "A"}).picture));
    }

    // A bitmap font of digits alone, as counters print with: Qt cannot work out its side bearings,
    // and warned at each size a text in it was laid out in.
    void fontWithoutLettersDrawsWithoutWarnings_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QString>("golden");
        // The font comes from a folder of the project, not from the built-in ones, so the scene
        // has to name that folder too.
        const Scene digits{.text = "2024", .font = "Digits_7x5.bdf", .fontsFolder = TESSEN_TEST_DATA_DIR "/digitsfont",
                           .area = {40, 30}};
        QTest::newRow("one line") << digits << "digits-one-line";
        Scene lines = digits;
        lines.text = QStringLiteral("12\n34");
        // With 0 the lines are laid out as one text, with 2 they are set apart by two pixels. Both
        // ways have to stay free of warnings.
        lines.lineSpacing = 0;
        QTest::newRow("lines laid out together") << Scene(lines) << "digits-lines-together";
        lines.lineSpacing = 2;
        QTest::newRow("lines spaced apart") << lines << "digits-lines-spaced";
        Scene bold = digits;
        bold.bold = true;
        bold.stretch = 150;
        bold.letterSpacing = 1;
        QTest::newRow("bold, stretched, spaced") << bold << "digits-bold-stretched";
    }

    void fontWithoutLettersDrawsWithoutWarnings()
    {
        QFETCH(Scene, scene);
        QFETCH(QString, golden);
        // The pattern matches any message of at least one character, so each warning fails the
        // test. It has to be set before the drawing, as it has no effect on messages already
        // written.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        const Drawn drawn = draw(scene);
        QCOMPARE(drawn.status, Status::Ok);
        COMPARE_GOLDEN(golden, drawn.picture);
    }

    void fontPreviewShowsTheNameAndRestores()
    {
        FakeProject project(200, 10);
        TextObject object(&project);
        // The content stays empty, so the preview has only the object's name to show.
        QVERIFY(object.setName(QStringLiteral("LOT")));
        object.setFontFile(QStringLiteral("Font_5x5.pcf"));
        object.setPosition(150, 4);
        object.setRotationAngle(90);
        object.setEditableByAll(true);
        // A status, a position and a rotation that differ from the starting values show whether
        // the preview puts back what was there or merely resets it.
        object.setStatus(Status::NoContent);
        const QSize frame(object.width(), object.height());

        const QImage preview = object.fontPreview();
        // The golden picture shows "LOT"; the checks that follow are about the object and not the
        // preview.
        COMPARE_GOLDEN(QStringLiteral("font-preview-name"), preview);

        QCOMPARE(object.content(), QString());
        QCOMPARE(object.status(), Status::NoContent);
        QCOMPARE(object.rotationAngle(), 90);
        QVERIFY(object.isEditableByAll());
        QCOMPARE(QSize(object.width(), object.height()), frame);
        QCOMPARE(QPoint(object.x(), object.y()), QPoint(150, 4));
    }

    void fontPreviewOfACounterShowsDigitsAndVisibleSuffixes()
    {
        FakeProject project(400, 10);
        TextObject counterText(&project);
        counterText.createVariableEngine(ObjectInterface::PrintoutsObjectVariableType::Counter);
        // variableEngine() does not give the counter type, so a cast is needed to reach the
        // sections; a null result means that another engine was created.
        auto* counter = dynamic_cast<CounterInterface*>(counterText.variableEngine());
        QVERIFY(counter);
        counter->setNumberOfSections(2);
        counter->section(0)->setSuffix(QStringLiteral("A"));
        counter->section(1)->setSuffix(QStringLiteral("B"));
        // The second section is hidden, so its suffix "B" must not turn up in the preview.
        counter->section(1)->setVisible(false);

        TextObject plain(&project);
        // What a counter's preview shows: the ten digits and then the suffix of the visible
        // section, with spaces between. A plain text with this content gives the picture to
        // compare with.
        plain.setContent(QStringLiteral("0 1 2 3 4 5 6 7 8 9 A"));
        const QImage expected = plain.fontPreview();
        QCOMPARE(counterText.fontPreview(), expected);
        QCOMPARE(counterText.status(), Status::Ok);
    }

    void fontPreviewWithAnotherFont()
    {
        FakeProject project(200, 32);
        TextObject object(&project);
        object.setFontFile(QStringLiteral("NotoSans-Regular.ttf"));
        QVERIFY(object.setFontSize(20));
        object.setContent(QStringLiteral("12"));
        // Set after the content, because setContent() could otherwise take this warning away.
        object.setStatus(Status::OutsidePrintingArea);
        const int fontId = object.fontId();

        // The font named here counts for this one picture only.
        const QImage preview = object.fontPreview(QStringLiteral("Font_7x5.pcf"));
        COMPARE_GOLDEN(QStringLiteral("font-preview-other-font"), preview);

        // The bitmap font has a size of 7. Getting 20 back shows that the outline font's size is
        // restored together with its id and file name.
        QCOMPARE(object.fontSize(), 20);
        QCOMPARE(object.fontId(), fontId);
        QCOMPARE(object.fontFile(), QStringLiteral("NotoSans-Regular.ttf"));
        QCOMPARE(object.status(), Status::OutsidePrintingArea);
        QCOMPARE(object.content(), QStringLiteral("12"));
    }

    // A preview, with the text's own font or another, leaves the text as the project has it: nothing
    // to draw again, the same JSON and the same picture.
    void fontPreviewLeavesTheTextUntouched_data()
    {
        QTest::addColumn<QString>("previewFont");
        // A null text stands for a call without a font name; the test picks the overload by it.
        QTest::newRow("own font") << QString();
        QTest::newRow("another font") << QStringLiteral("Font_7x5.pcf");
        QTest::newRow("a missing font") << QStringLiteral("Missing.pcf");
    }

    void fontPreviewLeavesTheTextUntouched()
    {
        QFETCH(QString, previewFont);
        FakeProject project(200, 32);
        TextObject object(&project);
        object.setFontFile(QStringLiteral("Font_16x10.pcf"));
        object.setContent(QStringLiteral("LOT 42"));
        object.setPosition(20, 3);
        QImage before(200, 32, QImage::Format_ARGB32_Premultiplied);
        before.fill(Qt::transparent);
        object.render(before);
        // The first drawing may have set the mark. Cleared here, it can only be set again by the
        // preview.
        object.clearDrawingChanged();
        // Taken after the first drawing, which fits the frame to the text, so the frame in the
        // JSON is already the final one.
        const QJsonObject json = object.toJson();
        const int fontId = object.fontId();

        const QImage preview = previewFont.isNull() ? object.fontPreview() : object.fontPreview(previewFont);
        // Even a font file that does not exist gives a picture, in the third row.
        QVERIFY(!preview.isNull());

        // Has to be asked before the second render() below, which draws the object itself.
        QVERIFY2(!object.hasDrawingChanged(), "a preview marks the text as drawn anew");
        QCOMPARE(object.toJson(), json);
        QCOMPARE(object.fontId(), fontId);
        QImage after(200, 32, QImage::Format_ARGB32_Premultiplied);
        after.fill(Qt::transparent);
        object.render(after);
        QCOMPARE(after, before);
    }

    // Serial devices and old files break lines with a lone CR: it breaks a line as LF and CRLF do,
    // at every line spacing and on both faces.
    void everyLineBreakBreaksTheLine_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QString>("lineBreak");

        const QString outline = QStringLiteral("NotoSans-Regular.ttf");
        // Two modes, four spacings, two fonts and two kinds of break make 32 rows. The spacing 0
        // is in the list because Qt lays out the lines itself there, and -2 because it moves the
        // lines into each other.
        for (const ProjectMode mode : {ProjectMode::Editor, ProjectMode::Printer}) {
            for (const int spacing : {0, 1, 4, -2}) {
                for (const QString& font : {QStringLiteral("Font_7x5.pcf"), outline}) {
                    for (const auto& [name, lineBreak] : {std::pair{"CR", "\r"}, std::pair{"CRLF", "\r\n"}}) {
                        // arg() replaces all three markers, so the CR rows hold "AB\rC\r\rD": four
                        // lines, of which the third is empty. A CRLF counted as two breaks would
                        // give more lines than that.
                        const Scene scene{.text = QStringLiteral("AB%1C%1%1D").arg(QLatin1String(lineBreak)),
                                          .font = font, .fontSize = font == outline ? 12 : 0,
                                          .lineSpacing = spacing, .mode = mode, .area = {60, 90}};
                        QTest::addRow("%s, spacing %d, %s, %s", name, spacing, qPrintable(font),
                                      mode == ProjectMode::Printer ? "printer" : "editor")
                            << scene << QString::fromLatin1(lineBreak);
                    }
                }
            }
        }
    }

    void everyLineBreakBreaksTheLine()
    {
        QFETCH(Scene, scene);
        QFETCH(QString, lineBreak);

        Scene withLineFeeds = scene;
        // The same text with line feeds alone gives the expected drawing, so no golden files are
        // needed.
        withLineFeeds.text.replace(lineBreak, QStringLiteral("\n"));
        const Drawn drawn = draw(scene);
        const Drawn expected = draw(withLineFeeds);
        QCOMPARE(drawn.frame, expected.frame);
        QCOMPARE(drawn.status, expected.status);
        QCOMPARE(drawn.picture, expected.picture);
        // Guards against both drawings ignoring the breaks and agreeing by mistake. In the bitmap
        // font one line would be 23 x 7, and 7 is not above 3 * 23 / 4 = 17; four lines without a
        // gap are 11 x 28, and 28 is above 8.
        QVERIFY(expected.frame.height() > 3 * expected.frame.width() / 4);
    }

    // Below its range a stretch or a letter spacing is drawn as set, as the printer prints it:
    // only the values that make a picture grow are drawn at their range's limit.
    void valuesBelowTheirRangeDrawAsSet_data()
    {
        QTest::addColumn<Scene>("below");
        QTest::addColumn<Scene>("atLimit");

        // The two scenes differ in the stretch alone, and 80 is the lower limit of its range.
        QTest::newRow("stretch 50") << Scene{.text = "ABCD", .stretch = 50, .area = {60, 10}}
                                    << Scene{.text = "ABCD", .stretch = 80, .area = {60, 10}};
        QTest::newRow("letter spacing -1") << Scene{.text = "ABCD", .letterSpacing = -1, .area = {60, 10}}
                                           << Scene{.text = "ABCD", .letterSpacing = 0, .area = {60, 10}};
    }

    void valuesBelowTheirRangeDrawAsSet()
    {
        QFETCH(Scene, below);
        QFETCH(Scene, atLimit);

        const Drawn narrower = draw(below);
        const Drawn limit = draw(atLimit);
        // If 50 percent were drawn at the limit of 80, both frames would be equally wide, so only
        // a smaller width shows that the value was used as set.
        QVERIFY2(narrower.frame.width() < limit.frame.width(),
                 qPrintable(QStringLiteral("%1 against %2").arg(narrower.frame.width()).arg(limit.frame.width())));
    }

    // A value beyond its range, as a project file may hold it, keeps its status and its stored
    // value, but is drawn as the range's limit: it never costs more than the limit would.
    void outOfRangeValuesDrawAsTheirLimit_data()
    {
        // The name of the setting chooses the setter, the validator and the JSON key in the test,
        // so a new name needs a branch in each of the three.
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("font");
        QTest::addColumn<ObjectInterface::ObjectParameters>("reported");

        using P = ObjectInterface::ObjectParameters;
        const QString bitmap = QStringLiteral("Font_7x5.pcf");
        const QString outline = QStringLiteral("NotoSans-Regular.ttf");
        QTest::newRow("row multiply 2^31 - 1") << QByteArray("rowMultiply") << 2147483647 << bitmap << P::RowMultiply;
        // One above the validator's limit for rows, beside the largest int: the smallest excess
        // must be treated like the greatest.
        QTest::newRow("row multiply 11") << QByteArray("rowMultiply") << 11 << bitmap << P::RowMultiply;
        QTest::newRow("letter spacing 2^31 - 1")
            << QByteArray("letterSpacing") << 2147483647 << bitmap << P::LetterSpacing;
        QTest::newRow("line spacing 2^31 - 1") << QByteArray("lineSpacing") << 2147483647 << bitmap << P::LineSpacing;
        // Written as a subtraction because 2147483648 does not fit an int, so the literal with a
        // minus sign would have a larger type than the int column.
        QTest::newRow("line spacing -2^31") << QByteArray("lineSpacing") << -2147483647 - 1 << bitmap << P::LineSpacing;
        // Needs an outline font, since a bitmap font refuses any other size.
        QTest::newRow("font size 2^31 - 1") << QByteArray("fontSize") << 2147483647 << outline << P::FontSize;
        // The stretch is kept as a factor, so a percentage this large still reads back whole.
        QTest::newRow("stretch 100000 percent") << QByteArray("stretch") << 100000 << outline << P::FontStretch;
    }

    void outOfRangeValuesDrawAsTheirLimit()
    {
        QFETCH(QByteArray, setting);
        QFETCH(int, stored);
        QFETCH(QString, font);
        QFETCH(ObjectInterface::ObjectParameters, reported);

        FakeProject project(3000, 64);
        // Gives two objects that are equal in all but the setting under test. The text has two
        // lines with two letters each, so line spacing and letter spacing both have an effect.
        // Bitmap fonts ignore the size of 20.
        const auto makeObject = [&] {
            auto object = std::make_unique<TextObject>(&project);
            object->setFontFile(font);
            object->setFontSize(20);
            object->setContent(QStringLiteral("AB\nCD"));
            object->setAutosizeOption(Fit::FitFrameToContent);
            return object;
        };
        // Reaches the last branch for "stretch". A QVERIFY inside leaves only the lambda and not
        // the slot, but the failure is still recorded.
        const auto set = [&](TextObject& object, int value) {
            if (setting == "rowMultiply")
                object.setRowMultiply(value);
            else if (setting == "letterSpacing")
                object.setLetterSpacing(value);
            else if (setting == "lineSpacing")
                object.setLineSpacing(value);
            else if (setting == "fontSize")
                QVERIFY(object.setFontSize(value));
            else
                object.setFontStretch(value);
        };
        // Asks the object for the range and does not repeat the numbers, because the line spacing
        // limit depends on the font and its size.
        const auto limitOf = [&](TextObject& object) {
            std::unique_ptr<QIntValidator> validator;
            if (setting == "rowMultiply")
                validator = object.rowMultiplyValidator();
            else if (setting == "letterSpacing")
                validator = object.letterSpacingValidator();
            else if (setting == "lineSpacing")
                validator = object.lineSpacingValidator();
            else if (setting == "fontSize")
                validator = object.fontSizeValidator();
            else
                validator = object.fontStretchValidator();
            // A value below the range is drawn at the lower limit and one above it at the upper:
            // -2^31 as a line spacing becomes the bottom, 11 rows become the top.
            return stored < validator->bottom() ? validator->bottom() : validator->top();
        };
        const auto drawn = [&](TextObject& object) {
            QImage picture(project.width(), project.height(), QImage::Format_ARGB32_Premultiplied);
            picture.fill(canvasGrey);
            object.render(picture);
            return picture;
        };

        const std::unique_ptr<TextObject> atLimit = makeObject();
        set(*atLimit, limitOf(*atLimit));
        // The limit itself has to be acceptable, or the comparison would be between two values
        // outside the range.
        QVERIFY(atLimit->validate().isEmpty());
        const std::unique_ptr<TextObject> beyond = makeObject();
        set(*beyond, stored);

        // Both objects are drawn here, and the sizes compared next are those the drawings left.
        QCOMPARE(drawn(*beyond), drawn(*atLimit));
        QCOMPARE(QSize(beyond->width(), beyond->height()), QSize(atLimit->width(), atLimit->height()));
        QCOMPARE(beyond->objectSize(), atLimit->objectSize());
        // Checked after the drawing: using the limit must not write it back into the object, which
        // would make the value acceptable.
        QVERIFY(beyond->validate().contains(reported));
        QCOMPARE(beyond->status(), Status::ValidationError);
        // The value is kept as it was read.
        const QJsonObject text = beyond->toJson().value(QStringLiteral("Text")).toObject();
        const QString key = setting == "rowMultiply"     ? QStringLiteral("RowMultiply")
            : setting == "letterSpacing"                  ? QStringLiteral("LetterSpacing")
            : setting == "lineSpacing"                    ? QStringLiteral("LineSpacing")
            : setting == "fontSize"                       ? QStringLiteral("FontSize")
                                                          : QStringLiteral("FontStretch");
        // Compared as doubles because JSON numbers are doubles, and these hold each 32-bit number
        // exactly.
        QCOMPARE(text.value(key).toDouble(), double(stored));
    }

    // A stored whole number that does not fit 32 bits keeps its warning and is saved as it was
    // stored, through any number of loads and saves, and is drawn as the range's limit; a value
    // set afterwards replaces it.
    void valuesBeyond32BitsKeepTheirValueAndWarning_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("font");
        QTest::addColumn<ObjectInterface::ObjectParameters>("reported");

        using P = ObjectInterface::ObjectParameters;
        const QString bitmap = QStringLiteral("Font_7x5.pcf");
        const QString outline = QStringLiteral("NotoSans-Regular.ttf");
        // The largest int is 2147483647, so this is the first whole number above it; -2147483649
        // in the rows below is the first one beneath the smallest int.
        QTest::newRow("row multiply 2^31") << "RowMultiply" << 2147483648.0 << bitmap << P::RowMultiply;
        // Up to 2^53 a double holds each whole number exactly, so the value can be saved and
        // loaded without a change.
        QTest::newRow("row multiply 2^53") << "RowMultiply" << 9007199254740992.0 << bitmap << P::RowMultiply;
        QTest::newRow("letter spacing 2^31") << "LetterSpacing" << 2147483648.0 << bitmap << P::LetterSpacing;
        QTest::newRow("letter spacing -2^31 - 1") << "LetterSpacing" << -2147483649.0 << bitmap << P::LetterSpacing;
        QTest::newRow("line spacing 10^12") << "LineSpacing" << 1e12 << bitmap << P::LineSpacing;
        QTest::newRow("line spacing -2^31 - 1") << "LineSpacing" << -2147483649.0 << bitmap << P::LineSpacing;
        QTest::newRow("font size 2^31") << "FontSize" << 2147483648.0 << outline << P::FontSize;
        QTest::newRow("font size -2^40") << "FontSize" << -1099511627776.0 << outline << P::FontSize;
        QTest::newRow("stretch 2^31") << "FontStretch" << 2147483648.0 << outline << P::FontStretch;
        QTest::newRow("stretch -2^31 - 1") << "FontStretch" << -2147483649.0 << outline << P::FontStretch;
    }

    void valuesBeyond32BitsKeepTheirValueAndWarning()
    {
        QFETCH(QString, key);
        QFETCH(double, stored);
        QFETCH(QString, font);
        QFETCH(ObjectInterface::ObjectParameters, reported);

        FakeProject project(3000, 64);
        TextObject source(&project);
        source.setFontFile(font);
        source.setContent(QStringLiteral("AB"));
        // The setters take an int, so a number this large can only reach the object through its
        // JSON. The text object is taken out, changed and put back, since QJsonObject hands out
        // copies.
        QJsonObject json = source.toJson();
        QJsonObject text = json.value(QStringLiteral("Text")).toObject();
        text.insert(key, stored);
        json.insert(QStringLiteral("Text"), text);

        // Reads the value from what would be saved, as the int getters could not return it.
        const auto storedIn = [&](TextObject& object) {
            return object.toJson().value(QStringLiteral("Text")).toObject().value(key);
        };
        TextObject loaded(&project);
        // The load succeeds: a number that is too large is an unacceptable value, reported by
        // validate(), and not damaged data.
        QVERIFY(loaded.setProperties(json));
        QVERIFY(loaded.validate().contains(reported));
        QCOMPARE(loaded.status(), Status::ValidationError);
        QCOMPARE(storedIn(loaded).toDouble(), stored);

        // The second load starts from what the first one saved. A value cut to 32 bits on the way
        // would come back changed here.
        TextObject again(&project);
        QVERIFY(again.setProperties(loaded.toJson()));
        QVERIFY(again.validate().contains(reported));
        QCOMPARE(storedIn(again).toDouble(), stored);

        // Drawn as the limit of its range, as a value of the same sign just inside 32 bits is.
        TextObject inside(&project);
        // The neighbour that fits an int and has the same sign. Both lie beyond the same end of
        // the range, so they have to give the same picture.
        text.insert(key, stored < 0 ? -2147483647.0 - 1.0 : 2147483647.0);
        json.insert(QStringLiteral("Text"), text);
        QVERIFY(inside.setProperties(json));
        QImage picture(project.width(), project.height(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(canvasGrey);
        QImage insidePicture = picture;
        // The object that went through two loads is drawn, not the source, so the kept value has
        // to reach the drawing as well.
        again.render(picture);
        inside.render(insidePicture);
        QCOMPARE(picture, insidePicture);

        if (key == QStringLiteral("RowMultiply")) {
            // An ordinary set must drop the kept large number, or the next save would bring it
            // back in place of 2.
            again.setRowMultiply(2);
            QCOMPARE(storedIn(again).toInt(), 2);
        }
    }

    // Values far beyond the validators, as a project file may hold them: drawn only as far as
    // the pixel cap allows.
    void hugeValues_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<int>("fontSize");

        // A thousand characters is the longest text drawn in full, so the rows with it reach the
        // greatest width the text length allows.
        const QString thousand = QString(1000, u'W');
        const QSize area{30000, 40};
        QTest::newRow("font size 100000, outline")
            << Scene{.text = "Wide", .font = "NotoSans-Regular.ttf", .area = area} << 100000;
        QTest::newRow("font size 2^31 - 1, outline")
            << Scene{.text = "Wide", .font = "NotoSans-Regular.ttf", .area = area} << 2147483647;
        // A thousand gaps of a thousand pixels would make a line about a million pixels wide, with
        // 16 in height, before the cap is applied.
        QTest::newRow("letter spacing 1000, 1000 characters")
            << Scene{.text = thousand, .font = "Font_16x10.pcf", .letterSpacing = 1000, .area = area} << 0;
        QTest::newRow("letter spacing 1000, 1000 characters, outline 192")
            << Scene{.text = thousand, .font = "NotoSans-Regular.ttf", .letterSpacing = 1000, .area = area} << 192;
        QTest::newRow("letter spacing 2^31 - 1, bold")
            << Scene{.text = thousand, .bold = true, .letterSpacing = 2147483647, .area = area} << 0;
        QTest::newRow("letter spacing -2^31")
            << Scene{.text = thousand, .letterSpacing = -2147483647 - 1, .area = area} << 0;
        QTest::newRow("row multiply 10, wide text")
            << Scene{.text = thousand, .font = "Font_32x24.pcf", .rowMultiply = 10, .area = area} << 0;
        QTest::newRow("row multiply 2^31 - 1")
            << Scene{.text = "AB", .rowMultiply = 2147483647, .area = area} << 0;
        // 500 + 1 + 499 = 1000 characters, just within the allowed length, so the text is not cut
        // and each of its breaks counts. The rows with 1 + 999 and with 500 times two characters
        // reach the same length.
        QTest::newRow("line spacing 2^31 - 1, many lines")
            << Scene{.text = QString(500, u'\n') + "A" + QString(499, u'\n'), .lineSpacing = 2147483647, .area = area}
            << 0;
        QTest::newRow("line spacing 2^31 - 1, blank lines below the ink")
            << Scene{.text = "A" + QString(999, u'\n'), .lineSpacing = 2147483647, .area = area} << 0;
        // A negative spacing moves the lines upwards, so the position of the last line goes
        // towards the other end of the number range.
        QTest::newRow("line spacing -2^31, many lines")
            << Scene{.text = QStringLiteral("A\n").repeated(500), .lineSpacing = -2147483647 - 1, .area = area} << 0;
        QTest::newRow("stretch 2^31 - 1 percent")
            << Scene{.text = thousand, .font = "NotoSans-Regular.ttf", .stretch = 2147483647, .area = area} << 40;
        // A frame starting at -5 with the largest possible size covers the whole area, though only
        // the part inside it can be shown.
        QTest::newRow("fit content into a frame of 2^31 - 1")
            << Scene{.autosize = Fit::FitContentToFrame, .frame = {-5, -5, 2147483647, 2147483647}, .area = area}
            << 0;
        // Opaque without scaling means that the whole frame has to become white, so the amount of
        // work must follow the area and not the frame.
        QTest::newRow("without scaling, frame of 2^31 - 1, opaque")
            << Scene{.transparent = false, .autosize = Fit::WithoutScaling, .frame = {0, 0, 2147483647, 2147483647},
                     .area = area}
            << 0;
    }

    void hugeValues()
    {
        QFETCH(Scene, scene);
        QFETCH(int, fontSize);

        FakeProject project(scene.area.width(), scene.area.height());
        // Set up here and not through draw(), so that only the call of render() lies inside the
        // tracked stretch.
        TextObject object(&project);
        object.setFontFile(scene.font);
        // Rows with 0 keep the size of their font. For the others the outline font has to accept
        // the value, or the row would not test it.
        if (fontSize > 0)
            QVERIFY(object.setFontSize(fontSize));
        object.setContent(scene.text);
        object.setTransparency(scene.transparent);
        object.setFontBold(scene.bold);
        object.setLetterSpacing(scene.letterSpacing);
        object.setLineSpacing(scene.lineSpacing);
        object.setRowMultiply(scene.rowMultiply);
        object.setFontStretch(scene.stretch);
        object.setAutosizeOption(scene.autosize);
        object.setPosition(scene.frame.x(), scene.frame.y());
        object.setWidth(scene.frame.width());
        object.setHeight(scene.frame.height());
        QImage picture(scene.area, QImage::Format_ARGB32_Premultiplied);
        picture.fill(canvasGrey);

        // Values beyond the limits give ValidationError, which drawing keeps; drawing adds no error.
        const Status settled = object.status();
        largestBlock = 0;
        // Set as late and cleared as early as possible. The canvas already exists, so the blocks
        // counted are those the drawing asks for.
        tracking = true;
        object.render(picture);
        tracking = false;

        // Four bytes for each pixel of the format used, so no picture of more than the capped
        // number of pixels can have been made in one block. Under a sanitizer nothing is counted
        // and the check is left out.
        if (allocationsTracked)
            QVERIFY2(largestBlock <= std::size_t(maximumPrintAreaPixels) * 4,
                     qPrintable(QStringLiteral("largest block %1 bytes").arg(largestBlock.load())));
        // The product is worked out in 64 bits, as two int sides could give more than an int
        // holds. The other two fittings keep the frame they were given, which may be as large as
        // 2^31 - 1.
        if (scene.autosize == Fit::FitFrameToContent)
            QVERIFY(qint64(object.width()) * object.height() <= maximumPrintAreaPixels);
        // Errors have negative numbers. One that was there before the drawing has to remain;
        // otherwise the drawing may end with Ok or a warning, but not with an error.
        if (int(settled) < 0)
            QCOMPARE(object.status(), settled);
        else
            QVERIFY(int(object.status()) >= 0);
    }
};

QTEST_MAIN(TestTextRendering)
#include "tst_textrendering.moc"
