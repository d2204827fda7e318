/*
 * Paints Ruler and SceneGrid items into images, without a window, and checks the result pixel by
 * pixel. The data slots supply zooms, start points and sizes together with the expected steps,
 * labels or line positions. The matching tests paint through paintItem or paintRuler and compare
 * the picture with computed tick positions, with text drawn separately or with the listed lines.
 * The remaining tests count the notify signals of the setters. Every test builds its own items, so
 * no state passes from one to the next.
 */
#include "ruler.h"
#include "scenegrid.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMetaProperty>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

using Positions = QList<int>;

namespace {

// qRgb sets alpha to 255, so a pixel equal to one of these colours is also fully opaque. The
// checks compare exactly: a blended edge would match neither Tick nor Background.
const QRgb Background = qRgb(217, 217, 217);
const QRgb Tick = qRgb(255, 255, 255);
const QRgb GridLine = qRgb(160, 160, 160);
// Divisible by three, so the border between the label part and the minor ticks falls on a whole
// pixel: 2 * 30 / 3 = 20.
constexpr int Across = 30;
// A multiple of 10, so with start 0 and step 10 a tick falls exactly on the end at 450, where just
// its first pixel line, 449, is visible.
constexpr int Length = 450;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Calls paint() directly on an image. The scale enlarges the drawing without changing the item's
// own size, so positions between whole pixels can be told apart.
QImage paintItem(QQuickPaintedItem& item, qreal scale = 1.0)
{
    // Rounded up so that a fractional edge still has pixels to inspect: 20.7 x 10.5 gives an image
    // of 21 x 11.
    QImage image(qCeil(item.width() * scale), qCeil(item.height() * scale), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Starting transparent lets the tests recognise what the
    // item left unpainted by its alpha of 0.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    item.paint(&painter);
    return image;
}

// The long side is Length in either orientation, so the scanning helpers can use the same "along"
// and "across" for both.
QImage paintRuler(double zoom, Qt::Orientation orientation, int startPoint = 0)
{
    Ruler ruler;
    ruler.setZoom(zoom);
    ruler.setStartPoint(startPoint);
    ruler.setOrientation(orientation);
    if (orientation == Qt::Horizontal)
        ruler.setSize(QSizeF(Length, Across));
    else
        ruler.setSize(QSizeF(Across, Length));
    return paintItem(ruler);
}

// The pixel "along" the ruler at the given depth "across" it.
QRgb pixelAt(const QImage& image, Qt::Orientation orientation, int along, int across)
{
    return orientation == Qt::Horizontal ? image.pixel(along, across) : image.pixel(across, along);
}

// Scans one pixel line parallel to the ruler and returns the tick pixels in ascending order, the
// order tickPixels also produces, so the two lists can be compared directly.
Positions whitePositions(const QImage& image, Qt::Orientation orientation, int across)
{
    Positions positions;
    for (int along = 0; along < Length; ++along) {
        if (pixelAt(image, orientation, along, across) == Tick)
            positions.append(along);
    }
    return positions;
}

// Ticks start at the picture's origin; each tick at q covers the pixel lines q - 1 and q.
Positions tickPixels(int startPoint, int step)
{
    Positions positions;
    // The remainder takes the sign of startPoint. A start of -1000000003 with step 100 leaves -3,
    // so the first tick on the strip is at 97, found without stepping through the distance before
    // it. A positive start is kept as it is, because no tick comes before the origin: start 37
    // gives 37, 137, 237 and so on.
    int first = startPoint % step;
    if (first < 0)
        first += step;
    else
        first = startPoint;
    // The end is included because a tick at q = Length still covers pixel Length - 1. The two
    // checks inside cut ticks at the borders: q = 0 gives pixel 0 alone, q = 450 gives pixel 449
    // alone.
    for (int q = first; q <= Length; q += step) {
        if (q - 1 >= 0)
            positions.append(q - 1);
        if (q < Length)
            positions.append(q);
    }
    return positions;
}

// Returns the smallest rectangle around all label pixels in the area, or a null rectangle if there
// are none. Tick pixels are not counted as ink. The area must lie inside the image, since it is
// not clipped here.
QRect inkRect(const QImage& image, const QRect& area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel != Background && pixel != Tick)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

bool isBackgroundOnly(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != Background)
                return false;
        }
    }
    return true;
}

// Keeps a picture that failed a check beside the test binary, for a person to look at.
void keepPicture(const QImage& image, const QString& name)
{
    QString fileName = QStringLiteral("%1/tst_ruler_%2.png").arg(QCoreApplication::applicationDirPath(), name);
    fileName.replace(QLatin1Char(' '), QLatin1Char('_'));
    image.save(fileName);
}

} // namespace

// Qt Test runs a slot once for each row added by the slot of the same name ending in _data, so
// each such pair must keep matching names and column types.
class TestRuler : public QObject
{
    Q_OBJECT

private slots:
    void drawsMajorAndMinorTicks_data();
    void drawsMajorAndMinorTicks();
    void labelsHorizontalTicksWithPictureCoordinates_data();
    void labelsHorizontalTicksWithPictureCoordinates();
    void stacksVerticalLabelDigits();
    void anyOrientationButHorizontalIsVertical_data();
    void anyOrientationButHorizontalIsVertical();
    void paintsOnlyTheBackgroundWithoutAUsableZoom_data();
    void paintsOnlyTheBackgroundWithoutAUsableZoom();
    void settersSignalOnlyChanges_data();
    void settersSignalOnlyChanges();
    void nanZoomAlwaysCountsAsAChange();

    void gridDrawsOneLinePerPicturePixel_data();
    void gridDrawsOneLinePerPicturePixel();
    void gridPaintsNothingAtLowOrUnusableZoom_data();
    void gridPaintsNothingAtLowOrUnusableZoom();
    void gridZoomSignalsOnlyChanges();
};

void TestRuler::drawsMajorAndMinorTicks_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("startPoint");
    QTest::addColumn<int>("majorStep");
    QTest::addColumn<int>("minorStep");

    struct Row
    {
        const char* name;
        double zoom;
        int startPoint;
        int major;
        int minor;
    };
    // Steps are in item pixels and divide by the zoom into whole picture pixels: at zoom 3, 105 /
    // 3 = 35 and 21 / 3 = 7. Each major step is a multiple of its minor step. The last two rows
    // put the origin far before the strip: the lowest int leaves -48 for step 100, so the first
    // major tick is expected at 52.
    const Row rows[] = {
        {"zoom 1 -> 100 / 10", 1.0, 0, 100, 10},
        {"zoom 2 -> 100 / 10", 2.0, 0, 100, 10},
        {"zoom 4 -> 100 / 20", 4.0, 0, 100, 20},
        {"zoom 3 -> 105 / 21", 3.0, 0, 105, 21},
        {"zoom 25 -> 100 / 25", 25.0, 0, 100, 25},
        {"zoom 100 -> 200 / 100", 100.0, 0, 200, 100},
        {"zoom 0.5 -> 100 / 10", 0.5, 0, 100, 10},
        {"zoom 8 -> 120 / 24", 8.0, 0, 120, 24},
        {"zoom 1, start 37", 1.0, 37, 100, 10},
        {"zoom 3, start 400", 3.0, 400, 105, 21},
        {"zoom 1, start far before the strip", 1.0, -1000000003, 100, 10},
        {"zoom 1, lowest start", 1.0, std::numeric_limits<int>::min(), 100, 10},
    };
    // The 12 rows run once per orientation, giving 24 tests whose tags start with the orientation.
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        const char* prefix = orientation == Qt::Horizontal ? "horizontal" : "vertical";
        for (const Row& row : rows) {
            QTest::addRow("%s %s", prefix, row.name) << orientation << row.zoom << row.startPoint << row.major << row.minor;
        }
    }
}

// Ticks are drawn on the full strip for major ticks and on the third farthest from the
// labels for minor ticks; the middle line holds the major ticks alone.
void TestRuler::drawsMajorAndMinorTicks()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(double, zoom);
    QFETCH(int, startPoint);
    QFETCH(int, majorStep);
    QFETCH(int, minorStep);

    const QImage image = paintRuler(zoom, orientation, startPoint);
    // Depths 0 and 19 are the first and last pixel lines of the label part, 20 and 29 those of the
    // minor ticks. Testing both ends of each part catches a tick that is too short or too long.
    // Major ticks need no separate check at 20 and 29, as they coincide with minor ones.
    const bool ok = whitePositions(image, orientation, 0) == tickPixels(startPoint, majorStep)
        && whitePositions(image, orientation, 19) == tickPixels(startPoint, majorStep)
        && whitePositions(image, orientation, 20) == tickPixels(startPoint, minorStep)
        && whitePositions(image, orientation, Across - 1) == tickPixels(startPoint, minorStep);
    // The picture is saved before QVERIFY2, which leaves the function when it fails.
    if (!ok)
        keepPicture(image, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY2(ok, qPrintable(QStringLiteral("major %1, minor %2").arg(majorStep).arg(minorStep)));

    // Beside the minor ticks, only the background.
    for (int along = 0; along < Length; ++along) {
        const QRgb pixel = pixelAt(image, orientation, along, Across - 1);
        QVERIFY(pixel == Tick || pixel == Background);
    }
}

void TestRuler::labelsHorizontalTicksWithPictureCoordinates_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("startPoint");
    QTest::addColumn<int>("majorStep");
    QTest::addColumn<QStringList>("labels");

    // Label k stands at startPoint + k * majorStep and reads k * majorStep / zoom: at zoom 3 the
    // second tick, at 105, reads 35. The start point moves the labels but does not change their
    // numbers.
    QTest::newRow("zoom 1 -> 0, 100, 200") << 1.0 << 0 << 100 << QStringList{"0", "100", "200", "300", "400"};
    QTest::newRow("zoom 2 -> steps of 50") << 2.0 << 0 << 100 << QStringList{"0", "50", "100", "150", "200"};
    QTest::newRow("zoom 4 -> steps of 25") << 4.0 << 0 << 100 << QStringList{"0", "25", "50", "75", "100"};
    QTest::newRow("zoom 3 -> steps of 35") << 3.0 << 0 << 105 << QStringList{"0", "35", "70", "105", "140"};
    QTest::newRow("zoom 25 -> steps of 4") << 25.0 << 0 << 100 << QStringList{"0", "4", "8", "12", "16"};
    QTest::newRow("zoom 100 -> steps of 2") << 100.0 << 0 << 200 << QStringList{"0", "2", "4"};
    QTest::newRow("zoom 1/1024 -> six digits")
        << 1.0 / 1024 << 0 << 100 << QStringList{"0", "102400", "204800", "307200", "409600"};
    // 100 / 1e-4 is 1000000, which has seven digits and so is expected in exponent form, while
    // 409600 in the row above still fits in six.
    QTest::newRow("zoom 1e-4 -> exponent")
        << 1e-4 << 0 << 100 << QStringList{"0", "1e+06", "2e+06", "3e+06", "4e+06"};
    QTest::newRow("zoom 2, start 130 -> origin moves") << 2.0 << 130 << 100 << QStringList{"0", "50", "100", "150"};
    QTest::newRow("zoom 2, start -150 -> negative origin")
        << 2.0 << -150 << 100 << QStringList{"0", "50", "100", "150", "200", "250"};
}

// Each label must look exactly like its text drawn at the tick's label origin.
void TestRuler::labelsHorizontalTicksWithPictureCoordinates()
{
    QFETCH(double, zoom);
    QFETCH(int, startPoint);
    QFETCH(int, majorStep);
    QFETCH(QStringList, labels);

    const QImage image = paintRuler(zoom, Qt::Horizontal, startPoint);
    const int minorTop = 2 * Across / 3;

    for (int k = 0; k < labels.size(); ++k) {
        const int p = startPoint + k * majorStep;
        // Ticks before the strip are not compared. With start -150 the ticks at -150 and -50 are
        // skipped, and the first label checked is "100" at 50.
        if (p < 0)
            continue;
        QImage expected(image.size(), QImage::Format_ARGB32);
        expected.fill(Background);
        {
            // The inner block ends the painter before the expected picture is read. It uses the
            // default font and pen, so the ruler's labels must match those too.
            QPainter painter(&expected);
            painter.drawText(QPointF(p + 4, 10.0), labels.at(k));
        }
        // Leaves out both neighbouring ticks, which the expected picture lacks. For p = 100 and
        // step 100 it spans 101 to 198, between the ticks on 99, 100 and 199, 200. Its height
        // stops above the minor ticks.
        const QRect area = QRect(p + 1, 0, majorStep - 2, minorTop).intersected(image.rect());
        // Without this check, two empty areas would compare equal and a missing label could pass.
        QVERIFY(!inkRect(expected, area).isEmpty());
        const bool same = image.copy(area) == expected.copy(area);
        if (!same)
            keepPicture(image, QStringLiteral("%1_label_%2").arg(QString::fromLatin1(QTest::currentDataTag())).arg(k));
        QVERIFY2(same, qPrintable(labels.at(k)));
    }
}

void TestRuler::stacksVerticalLabelDigits()
{
    const QImage image = paintRuler(1.0, Qt::Vertical);
    QImage probe(1, 1, QImage::Format_ARGB32);
    // The painter serves to obtain the metrics of the default font on an image of the same format
    // as the one the ruler is painted on.
    QPainter painter(&probe);
    const QFontMetrics metrics = painter.fontMetrics();
    const int digitWidth = metrics.horizontalAdvance(QLatin1Char('9'));

    // Stops at the tick at 300. For 400 the search area would reach down to 498, beyond the
    // strip's 450 pixels.
    for (int k = 0; k < 4; ++k) {
        const int p = k * 100;
        // The label's box, from (2, p + 4) to (w + 1, p + 53).
        const QRect labelBox(QPoint(2, p + 4), QPoint(digitWidth + 1, p + 53));
        // Covers the label part between two ticks, p + 1 to p + 98, so ink that strays outside the
        // label's box is found as well.
        const QRect wider(0, p + 1, 2 * Across / 3, 98);
        const QRect ink = inkRect(image, wider);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(labelBox.contains(ink), qPrintable(QStringLiteral("tick %1").arg(p)));
        if (k == 0) {
            QVERIFY(ink.height() < metrics.lineSpacing());
        } else {
            // "100", "200", "300": three digits one below the other.
            QVERIFY(ink.height() > 2 * metrics.lineSpacing());
            // Digits placed side by side would be wider than this.
            QVERIFY(ink.width() <= digitWidth);
        }
    }
}

void TestRuler::anyOrientationButHorizontalIsVertical_data()
{
    QTest::addColumn<bool>("setOrientation");
    QTest::addColumn<int>("orientation");

    QTest::newRow("never set") << false << 0;
    // The two flags together give 3, which is no single orientation, so the value travels as an
    // int and is cast back in the test.
    QTest::newRow("both flags") << true << int(Qt::Horizontal | Qt::Vertical);
}

void TestRuler::anyOrientationButHorizontalIsVertical()
{
    QFETCH(bool, setOrientation);
    QFETCH(int, orientation);

    Ruler ruler;
    ruler.setZoom(3.0);
    ruler.setSize(QSizeF(Across, Length));
    if (setOrientation)
        ruler.setOrientation(static_cast<Qt::Orientation>(orientation));
    // Compares whole pictures, so ticks, labels and background must all match a ruler explicitly
    // set to vertical.
    QCOMPARE(paintItem(ruler), paintRuler(3.0, Qt::Vertical));
}

void TestRuler::paintsOnlyTheBackgroundWithoutAUsableZoom_data()
{
    QTest::addColumn<double>("zoom");

    QTest::newRow("initial zoom 0") << 0.0;
    QTest::newRow("negative zoom") << -2.0;
    QTest::newRow("NaN zoom") << NaN;
    QTest::newRow("infinite zoom") << Infinity;
    QTest::newRow("negative infinite zoom") << -Infinity;
    QTest::newRow("zoom too large for any step") << 1e9;
}

void TestRuler::paintsOnlyTheBackgroundWithoutAUsableZoom()
{
    QFETCH(double, zoom);

    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        const QImage image = paintRuler(zoom, orientation, 10);
        QVERIFY(isBackgroundOnly(image));
    }

    // The background covers the item's size truncated to whole pixels.
    Ruler ruler;
    ruler.setZoom(zoom);
    ruler.setSize(QSizeF(20.7, 10.5));
    const QImage image = paintItem(ruler);
    QCOMPARE(image.size(), QSize(21, 11));
    // With size 20.7 x 10.5 the background covers 20 x 10 pixels: (19, 9) is its last pixel, while
    // column 20 and row 10 stay transparent.
    QCOMPARE(image.pixel(19, 9), Background);
    QCOMPARE(qAlpha(image.pixel(20, 5)), 0);
    QCOMPARE(qAlpha(image.pixel(5, 10)), 0);
}

void TestRuler::settersSignalOnlyChanges_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    // Each value must differ from the property's initial one, or the first write would send no
    // signal.
    QTest::newRow("zoom") << QByteArray("zoom") << QVariant(2.5);
    QTest::newRow("startPoint") << QByteArray("startPoint") << QVariant(-40);
    QTest::newRow("orientation") << QByteArray("orientation") << QVariant::fromValue(Qt::Horizontal);
}

void TestRuler::settersSignalOnlyChanges()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    Ruler ruler;
    const QMetaObject* meta = ruler.metaObject();
    const QMetaProperty metaProperty = meta->property(meta->indexOfProperty(property.constData()));
    // An unknown property name gives an invalid QMetaProperty, which is not writable, so a
    // misspelt row stops here.
    QVERIFY(metaProperty.isWritable());
    QVERIFY(metaProperty.hasNotifySignal());
    QSignalSpy spy(&ruler, metaProperty.notifySignal());

    QVERIFY(ruler.setProperty(property.constData(), value));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(ruler.property(property.constData()), value);
    // Writing the same value again still succeeds; just the signal is left out.
    QVERIFY(ruler.setProperty(property.constData(), value));
    QCOMPARE(spy.count(), 1);
}

void TestRuler::nanZoomAlwaysCountsAsAChange()
{
    Ruler ruler;
    QSignalSpy spy(&ruler, &Ruler::zoomChanged);
    // NaN is unequal to itself, so a setter that compares old and new values sees a change each
    // time. The count goes to 2 with the two NaNs, to 3 with the first 0.0, and stays there for
    // the second.
    ruler.setZoom(NaN);
    ruler.setZoom(NaN);
    QCOMPARE(spy.count(), 2);
    ruler.setZoom(0.0);
    ruler.setZoom(0.0);
    QCOMPARE(spy.count(), 3);
}

void TestRuler::gridDrawsOneLinePerPicturePixel_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QList<double>>("columns");
    QTest::addColumn<QList<double>>("rows");

    // Lines are expected between the whole picture pixels that fit, at k * zoom for k from 1 to
    // one less than their number. On 10 x 7 at zoom 3, three fit across and two down, giving
    // columns 3 and 6 and row 3, but no line at 9 or at row 6.
    QTest::newRow("zoom 2.5 on 10x10") << 2.5 << QSizeF(10, 10) << QList<double>{2.5, 5, 7.5}
                                       << QList<double>{2.5, 5, 7.5};
    QTest::newRow("zoom 3 on 10x7") << 3.0 << QSizeF(10, 7) << QList<double>{3, 6} << QList<double>{3};
    // At height 4.5 one whole picture pixel fits, so there is no row to separate.
    QTest::newRow("zoom 4 on 8x4.5: no line on the edges") << 4.0 << QSizeF(8, 4.5) << QList<double>{4}
                                                          << QList<double>{};
}

// Drawn eight times enlarged, each grid line is a grey band at its position.
void TestRuler::gridDrawsOneLinePerPicturePixel()
{
    QFETCH(double, zoom);
    QFETCH(QSizeF, size);
    QFETCH(QList<double>, columns);
    QFETCH(QList<double>, rows);

    constexpr double Scale = 8.0;
    SceneGrid grid;
    grid.setZoom(zoom);
    grid.setSize(size);
    const QImage image = paintItem(grid, Scale);

    const auto nearLine = [](int pixel, const QList<double>& lines) {
        for (double line : lines) {
            // Measures from the pixel's centre and allows two enlarged pixels on either side. A
            // line at 2.5 has its centre at 20, so pixels 18 to 21 are accepted.
            if (std::abs(pixel + 0.5 - line * Scale) <= 2.0)
                return true;
        }
        return false;
    };

    // Every pixel is either grey on a line or untouched.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            // Exact equality requires opaque grey, so a half-covered, blended pixel fails as well.
            QCOMPARE(pixel, GridLine);
            QVERIFY2(nearLine(x, columns) || nearLine(y, rows), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
    // Each line runs across the whole item.
    for (double column : columns) {
        // The line's position is a border between two enlarged pixels, so either neighbour may
        // carry the grey: for 2.5 that is pixel 19 or 20.
        const int x = qRound(column * Scale);
        for (int y : {0, image.height() / 2, image.height() - 1})
            QVERIFY(image.pixel(x, y) == GridLine || image.pixel(x - 1, y) == GridLine);
    }
    for (double row : rows) {
        const int y = qRound(row * Scale);
        for (int x : {0, image.width() / 2, image.width() - 1})
            QVERIFY(image.pixel(x, y) == GridLine || image.pixel(x, y - 1) == GridLine);
    }
}

void TestRuler::gridPaintsNothingAtLowOrUnusableZoom_data()
{
    QTest::addColumn<double>("zoom");

    QTest::newRow("initial zoom 0") << 0.0;
    QTest::newRow("zoom 1") << 1.0;
    // Zoom 2 must still give no grid, while the drawing test expects one at 2.5, so the limit has
    // to stay between the two.
    QTest::newRow("zoom 2") << 2.0;
    QTest::newRow("negative zoom") << -5.0;
    QTest::newRow("NaN zoom") << NaN;
    QTest::newRow("infinite zoom") << Infinity;
}

void TestRuler::gridPaintsNothingAtLowOrUnusableZoom()
{
    QFETCH(double, zoom);

    SceneGrid grid;
    grid.setZoom(zoom);
    grid.setSize(QSizeF(40, 40));
    const QImage image = paintItem(grid);
    QImage empty(image.size(), image.format());
    empty.fill(Qt::transparent);
    QCOMPARE(image, empty);
}

void TestRuler::gridZoomSignalsOnlyChanges()
{
    SceneGrid grid;
    QSignalSpy spy(&grid, &SceneGrid::zoomChanged);
    QVERIFY(grid.setProperty("zoom", 4.0));
    QVERIFY(grid.setProperty("zoom", 4.0));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(grid.property("zoom").toDouble(), 4.0);
    grid.setZoom(NaN);
    grid.setZoom(NaN);
    // One signal from the first write of 4.0 and one from each NaN.
    QCOMPARE(spy.count(), 3);
}

// Drawing text needs a GUI application object, which this macro creates when the test is built
// with Qt Gui.
QTEST_MAIN(TestRuler)
#include "tst_ruler.moc"
